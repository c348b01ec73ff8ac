// Checks of the control data of the stiffness-matrix, pushover and buckling analyses.
#pragma once

// Each returns true when the analysis's codes and count are usable: stiffness
// method 0..2 and distribution 0..1, pushover fixity and distribution 0..2,
// buckling condition 0..2, and at most 101 points, steps or axial loads (a
// larger count would write past the case arrays). Otherwise it raises input
// error 93 (193) naming the block and the value, and returns false.
bool Check_Stiffness_Matrix_Control();
bool Check_Pushover_Control();
bool Check_Buckling_Control();

// The checks of every requested analysis, in the order they run; stops at
// the first error. Called before the load cases, so that no case is solved
// for a run whose analyses would be refused at the end.
void Check_Supplementary_Controls();
