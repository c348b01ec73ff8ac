// Finite-difference beam-column solution of the pile on springs, with its head-equation solver.
#pragma once

#include <array>

#include "base/fixed_array.hpp"
#include "model/pile_state.hpp"

constexpr int HEAD_EQUATIONS = 5;                // largest head system (types 1-3)
// The row of the second head condition (moment, slope or rotational
// restraint) in the head system of types 1-3; it takes out y(0).
constexpr int HEAD_MOMENT_ROW = 4;
constexpr int HEAD_MOMENT_PIVOT = -1;            // Head_Pivot::i_Node of that row under types 1 and 3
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

// One step of closing the pile at the head: row i_Row of the head equations
// takes out the unknown of column i_Column. i_Node is 0 for a row that only
// substitutes (the head shear, a held slope, the recursion of node 3, a held
// head deflection); HEAD_MOMENT_PIVOT for the moment row of a free or
// restrained head (types 1 and 3), a positive multiple of the energy's row
// of the ghost node y(0), whose pivot 1 + h R / (2 EI(1)) counts as a node's;
// otherwise it is the node (2 or 1) whose own equation the row is, the
// recursion of that node divided by its diagonal D(i_Node).
struct Head_Pivot {
  int i_Row;
  int i_Column;
  int i_Node;
};

// The order in which the head equations of a head type take out their
// unknowns so that what stays is the system of the pile's own nodes: first
// the ghost nodes above the head (and a held head deflection), then node 2,
// then node 1 when the head deflection is free. Eliminated in this order
// after the elimination from the tip, the pivots of the node rows, times
// D(i_Node), continue the pivots D(n) .. D(3) of the pile's nodes.
struct Head_Closure {
  int i_Order;   // k: the rows and unknowns of the head equations
  int i_Pivots;  // steps used, from the first
  std::array<Head_Pivot, HEAD_EQUATIONS> Pivot;
};

// The head equations of the last elimination, closed with the head condition
// of Pile_Head_Condition, as Solve_Pile_Deflections builds them: the k x k
// system in the upper left of A with its right-hand side in r, from the
// recursion coefficients a, b, c of Beam_Column_Work and EI(1), and the
// closure that goes with these very rows (k is its i_Order). Types 1-3:
// k = 5, unknowns (y3, y2, y1, y0, y-1); types 4 and 5: k = 4, unknowns (y2,
// y1, y0, y-1). Type 5 is solved from these rows in closed form. Entries of A
// and r outside the k x k system are left as they are.
const Head_Closure& Build_Head_Equations(double h, double P, Head_Matrix& A, Head_Vector& r);
