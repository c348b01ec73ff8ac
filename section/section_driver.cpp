// Section analysis driver: the state of one pile section from its record, its report block and the analysis of its type.
#include <string>

#include "engine/error_registry.hpp"
#include "engine/run_files.hpp"
#include "engine/run_state.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "section/section_services.hpp"
#include "section/section_type_table.hpp"

// The section analysis is not built yet. Each section says so in the report
// and the run-message file, so nobody takes the elastic bending stiffness of
// the property profile, which the pile keeps, for a moment-curvature result.
// A concrete section has no such stiffness: a lateral run stops at it with
// runtime error 81 rather than solving a pile without bending stiffness.
void Compute_Section_Properties(int k) {
  Run_State.i_Section_Number = k;
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Unit->A("Moment-curvature analysis is not available in this version: pile section ")
        .I(k, 0)
        .A(" keeps the elastic bending stiffness of its property profile.")
        .End_Line();
  }
  if (Analysis_Options.i_Analysis_Type != ANALYSIS_LATERAL) return;
  if (k < 1 || k > MAX_SECTIONS) return;
  const int i_Type = Pile_Section.Section(k).i_Section_Type;
  const Section_Type_Traits* Type = Find_Section_Type(i_Type);
  if (Type == nullptr || Type->Sub_Blocks == Section_Sub_Blocks::None) return;
  Raise_Registered_Error(ERROR_CONCRETE_SECTION_NOT_ANALYSED,
                         "Pile section " + std::to_string(k) + " is of section type " +
                             std::to_string(i_Type) + ".",
                         &Report(), &Messages(), false);
}
