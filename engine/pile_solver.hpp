// Finite-difference beam-column solution of the pile on springs, with its head-equation solver.
#pragma once

#include "base/fixed_array.hpp"
#include "model/pile_state.hpp"

constexpr int HEAD_EQUATIONS = 5;                // largest head system (types 1-3)
constexpr double SMALL_PIVOT_LIMIT = 1.0e-50;    // a pivot below this in magnitude is error 11

// A dense matrix of the head equations, indexed (row, column) from 1, held
// column by column.
struct Head_Matrix {
  Fixed_Array<Fixed_Array<double, 1, HEAD_EQUATIONS>, 1, HEAD_EQUATIONS> Column;
  double& operator()(int i, int j) { return Column(j)(i); }
  const double& operator()(int i, int j) const { return Column(j)(i); }
};
using Head_Vector = Fixed_Array<double, 1, HEAD_EQUATIONS>;

// Working arrays of a solution pass. The recursion coefficients are rebuilt
// by every pass; the head matrix, its right-hand side and its solution keep
// the values of the last pass that used them (the error-11 dump shows them).
struct Beam_Column_Work_Record {
  // Recursion y(m) = a(m) y(m-1) - b(m) y(m-2) + c(m) from the tip upward,
  // and the diagonal D(m) it was divided by; from 1. a, b, D dimensionless
  // ratios of stiffness terms; c in or m.
  Fixed_Array<double, 1, MAX_NODES> a;
  Fixed_Array<double, 1, MAX_NODES> b;
  Fixed_Array<double, 1, MAX_NODES> c;
  Fixed_Array<double, 1, MAX_NODES> D;   // lb-in^2 or kN-m^2 (scaled stiffness)
  Head_Matrix A_Head;                    // head equations, dimensionless
  Head_Vector b_Head;                    // their right-hand side, in or m
  Head_Vector x_Head;                    // their solution, in or m
  void Reset();
};
extern Beam_Column_Work_Record Beam_Column_Work;

// One pass of the pile solution. i_Pass is the iteration number; 1 marks the
// first pass of a solution (the previous largest change is taken as 0).
//
// Reads Pile_Nodes (i_Number_of_Nodes n, rd_Increment_Length h),
// Node_Bending_Stiffness.EI, Node_Soil_Springs.Es and .Soil_Force,
// Pile_Head_Condition (type, its two values, thrust, whether the tip-shear
// curve applies), Node_Results.Y of the pass before and Tip_Shear_Curve. Sets
// EI(2) := EI(1) (the head stiffness holds over the first increment).
//
// Writes Node_Results.Y(-1 .. n + 1), Pile_Head_Condition.rd_Tip_Shear and, in
// Pile_Solution_State, rd_dYmax (NaN when the change at any node is NaN),
// i_Node_dYmax, rd_Delta_dYmax, rd_dYmax_Previous.
//
// Errors: 264 (n outside 41..501 or h not a positive finite number) and 265
// (i_Type_BC outside 1..5) before anything is written; 211 (runtime error 11,
// a small pivot of the head equations) leaves Y untouched. Allocates nothing
// unless it reports an error.
void Solve_Pile_Deflections(int i_Pass);

// Gauss elimination without pivoting of the k x k system (k = 4 or 5) in the
// upper left of A: A and b are overwritten, x receives the solution. A pivot
// of columns 1 .. k - 1 below SMALL_PIVOT_LIMIT in magnitude writes the
// runtime error 11 block with the dumps of A, b and x to the report and the
// run-message file, sets i_Error_Number := 211 and leaves x unchanged. The
// last pivot is not tested (a zero gives an infinite or NaN solution).
void Solve_Gauss_Elimination(Head_Matrix& A, Head_Vector& b, Head_Vector& x, int k);
