// Load-case loop: every load case (or LRFD combination) solved to convergence.
#pragma once

// Runs every load case of the run: fills a case record from each load case,
// solves it with Solve_Case (engine/case_solver.hpp) and writes the converged
// case's results, the p-y output curves after case 1 and the pile-length
// study. No input record is changed. Sets
// i_Error_Number on the first failure (runtime errors 9, 10, 28, the errors of
// the criteria and the solution), and the cases after it are not analysed.
void Run_Load_Case_Loop();
