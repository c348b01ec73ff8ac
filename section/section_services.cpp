// Section analysis services the run calls: section properties and nonlinear bending stiffness.
#include "section/section_services.hpp"

#include <string>

#include "engine/error_registry.hpp"
#include "engine/run_files.hpp"
#include "engine/run_state.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"

namespace {

// The concrete types, whose property profile carries no bending stiffness.
bool Is_Concrete_Type(int i_Type) {
  return (i_Type >= SECTION_RECTANGULAR_CONCRETE && i_Type <= SECTION_CASED_SHAFT_WITH_CORE) ||
         (i_Type >= SECTION_ROUND_PRESTRESSED && i_Type <= SECTION_OCTAGONAL_PRESTRESSED_VOID);
}

}  // namespace

// The section analysis is not built yet. Each section says so in the report
// and the run-message file, so nobody takes the elastic bending stiffness of
// the property profile, which the pile keeps, for a moment-curvature result.
// A concrete section has no such stiffness: a lateral run stops at it with
// runtime error 81 rather than solving a pile without bending stiffness.
void Compute_Section_Properties() {
  const int k = Run_State.i_Section_Number;
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Unit->A("Moment-curvature analysis is not available in this version: pile section ")
        .I(k, 0)
        .A(" keeps the elastic bending stiffness of its property profile.")
        .End_Line();
  }
  if (Analysis_Options.i_Analysis_Type != ANALYSIS_LATERAL) return;
  if (k < 1 || k > MAX_SECTIONS) return;
  const int i_Type = Pile_Section.Section(k).i_Section_Type;
  if (!Is_Concrete_Type(i_Type)) return;
  Raise_Registered_Error(ERROR_CONCRETE_SECTION_NOT_ANALYSED,
                         "Pile section " + std::to_string(k) + " is of section type " +
                             std::to_string(i_Type) + ".",
                         &Report(), &Messages(), false);
}

void Update_Nonlinear_EI(int&, double&) {}

double Section_Axial_Compression_Capacity(int) { return 0.0; }
double Section_Nominal_Moment_Capacity(int, int) { return 0.0; }
