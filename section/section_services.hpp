// Section analysis services the run calls: section properties and nonlinear bending stiffness.
#pragma once

// Analyses pile section s (1..20), which becomes Run_State.i_Section_Number:
// moment-curvature tables, capacities, report part and moment-curvature files.
// May set i_Error_Number.
void Compute_Section_Properties(int s);

// Sets every node's bending stiffness from its section's curve for the given
// thrust (index into the axial-thrust list, and the thrust in kips or kN).
void Update_Nonlinear_EI(int& i_Thrust_Index, double& rd_Thrust);
