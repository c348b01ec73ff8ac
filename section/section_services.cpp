// Capacities of a pile section as the section analysis left them, for the buckling analysis.
#include "section/section_services.hpp"

#include <algorithm>
#include <cmath>

#include "input/section_records.hpp"
#include "section/section_state.hpp"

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
