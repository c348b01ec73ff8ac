// Section analysis services the run calls: section properties and nonlinear bending stiffness.
#include "section/section_services.hpp"

#include "engine/run_files.hpp"
#include "engine/run_state.hpp"

// The section analysis is not built yet. Each section says so in the report
// and the run-message file, so nobody takes the elastic bending stiffness of
// the property profile, which the pile keeps, for a moment-curvature result.
void Compute_Section_Properties() {
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Unit->A("Moment-curvature analysis is not available in this version: pile section ")
        .I(Run_State.i_Section_Number, 0)
        .A(" keeps the elastic bending stiffness of its property profile.")
        .End_Line();
  }
}

void Update_Nonlinear_EI(int&, double&) {}

double Section_Axial_Compression_Capacity(int) { return 0.0; }
double Section_Nominal_Moment_Capacity(int, int) { return 0.0; }
