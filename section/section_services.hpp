// Section analysis services the run calls: section properties and nonlinear bending stiffness.
#pragma once

// Analyses the pile section Run_State.i_Section_Number: moment-curvature tables,
// capacities, report part and moment-curvature files. May set i_Error_Number.
void Compute_Section_Properties();

// Sets every node's bending stiffness from its section's curve for the given
// thrust (index into the axial-thrust list, and the thrust in kips or kN).
void Update_Nonlinear_EI(int& i_Thrust_Index, double& rd_Thrust);

// Capacities of pile section s (from 1) as the section analysis leaves them,
// for the buckling analysis; 0 when the section analysis has not computed
// them (it is not built yet, so both give 0 for now).
double Section_Axial_Compression_Capacity(int s);      // lb or kN, compression positive
double Section_Nominal_Moment_Capacity(int s, int t);  // in-lb or kN-m, for thrust t of the list
