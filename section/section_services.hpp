// Section analysis services the run calls: section properties and nonlinear bending stiffness.
#pragma once

// Analyses pile section s (1..20), which becomes Run_State.i_Section_Number:
// moment-curvature tables, capacities, report part and moment-curvature files.
// May set i_Error_Number.
void Compute_Section_Properties(int s);

// For a lateral run that analyses no section: puts on the nodes of every
// elastic-plastic section the plastic moments and shear capacities its record
// gives (Node_Plastic_Moment, Node_Shear_Capacity), which the LRFD checks read.
// Needs the nodes assigned to the sections (Pile_Nodes). No output, no error.
void Set_Given_Section_Capacities();

// Sets every node's bending stiffness from its section's curve for the given
// thrust (index into the axial-thrust list, and the thrust in kips or kN).
void Update_Nonlinear_EI(int& i_Thrust_Index, double& rd_Thrust);

// Whether this run's section analysis computed the capacities of pile section
// s (from 1): true once the section's analysis has stored its table of thrusts
// and moment capacities. A lateral run without a ComputeEIOnly line analyses
// no section, so none of its capacities is computed. The LRFD checks and the
// buckling analysis check only against capacities computed (or given by the
// input).
bool Section_Capacities_Computed(int s);

// Capacities of pile section s (from 1) as the section analysis leaves them,
// for the buckling analysis; 0 for a section or thrust outside the tables or
// one the section analysis has not computed (elastic sections).
double Section_Axial_Compression_Capacity(int s);      // lb or kN, compression positive
double Section_Nominal_Moment_Capacity(int s, int t);  // in-lb or kN-m, for thrust t of the list

// Whether two thrusts (kips or kN) are the same thrust of a list: equal within
// a relative 1e-9 (at least 1e-9 absolute), the difference that input curves
// and computed thrusts may show for one load.
bool Is_Same_Thrust(double a, double b);
