// Capacities of the pile sections as the section analysis left them or the input gives them, for the buckling analysis and the LRFD checks.
#include "section/section_services.hpp"

#include <algorithm>
#include <cmath>

#include "input/section_records.hpp"
#include "section/elastic_sections.hpp"
#include "section/section_state.hpp"

void Set_Given_Section_Capacities() {
  for (int s = 1; s <= Pile_Section.i_Number_of_Sections && s <= MAX_SECTIONS; ++s) {
    if (Pile_Section.Section(s).i_Section_Type == SECTION_ELASTIC_PLASTIC)
      Set_Elastic_Plastic_Node_Capacities(s);
  }
}

bool Section_Capacities_Computed(int s) {
  if (s < 1 || s > MAX_SECTIONS) return false;
  return Section_Moment_Capacities.i_Number_of_Thrusts(s) > 0;
}

double Section_Axial_Compression_Capacity(int s) {
  if (s < 1 || s > Pile_Section.i_Number_of_Sections) return 0.0;
  return Pile_Section.Section(s).Axial_Capacity_Compression;
}

double Section_Nominal_Moment_Capacity(int s, int t) {
  if (s < 1 || s > MAX_SECTIONS || t < 1 || t > MAX_SECTION_THRUSTS) return 0.0;
  return Section_Moment_Capacities(s, t);
}

bool Is_Same_Thrust(double a, double b) {
  constexpr double SAME_THRUST_TOLERANCE = 1e-9;
  return std::fabs(a - b) <= SAME_THRUST_TOLERANCE * std::max({1.0, std::fabs(a), std::fabs(b)});
}
