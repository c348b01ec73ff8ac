// Load-case loop: every load case (or LRFD combination) solved to convergence.
#pragma once

// Runs every load case of the run: sets up each case, iterates the
// beam-column solution with the p-y criteria until the change of deflection
// is within the tolerance, and writes the converged case's results. Sets
// i_Error_Number on the first failure (runtime errors 9, 10, 28, the errors of
// the criteria and the solution), and the cases after it are not analysed.
void Run_Load_Case_Loop();

// The entry of Axial_Thrust_List whose tables a thrust uses: 1 at or below
// the first entry, the last at or above the last, otherwise the largest entry
// not above the thrust (no interpolation).
int Find_Thrust_Index(double rd_Thrust);
