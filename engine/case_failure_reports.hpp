// Report blocks of a case that gives up or cannot hold its solution: runtime errors 9, 10, 28 and 68.
#pragma once

#include <string_view>

#include "engine/solution_stability.hpp"

// Runtime error 28: the head deflection Y(1) or the largest change of
// deflection of iteration k is not a finite number. Writes the block to the
// report, one run-message line per node value that is not finite (Y, Es,
// EI), and sets i_Error_Number := 228.
void Report_Non_Finite_Solution(int k);

// Runtime error 9: the deflection of node i_Node, the largest |Y| of the
// pile, stays at or beyond the limit rd_Limit (in or m), or the case
// converged there. Writes the block with the head deflection, the largest
// deflection with its node and depth (the head's own when i_Node is 1: with
// an imposed head deflection the head cannot show how far the pile went) and
// the limit to the report and to the run-message file, then
// Report_Error("RUN00009", 209).
void Report_Excess_Deflection(int i_Node, double rd_Limit);

// Runtime error 10: no convergence within i_Limit iterations for the
// tolerance rd_Tolerance (in or m), with the analysis of convergence
// performance of Pile_Solution_State and its recommendations; report only,
// then Report_Error("RUN00010", 210).
void Report_No_Convergence(int i_Limit, double rd_Tolerance);

// Runtime error 68 (ERROR_SOLUTION_PAST_BUCKLING): the case ended on an
// equilibrium the pile cannot hold (its secant system is not positive
// definite); `What` is the verdict on it, not None: the thrust, the
// restraint or both together to blame, or the lateral load (the case does
// not hold without them either). Each has its own Problem and Solution. The
// block, to the run-message file and the report, names the case (`Where`,
// "Load case 1") and the thrust of Pile_Head_Condition (lb or kN) with seven
// significant digits:
//   Load case 1, axial thrust = 0.1555000E+07 lbs.
// or, where a negative rotational restraint is blamed or the case did not
// hold without it either, the restraint (in-lb/rad or kN-m/rad), then the
// thrust when there is one:
//   Load case 1, pile-head rotational restraint = -0.8000000E+09 in-lb/rad.
// then Report_Error.
void Report_Solution_Not_Held(std::string_view Where, Unheld_Load What);
