// Shared trial solution of the supplementary analyses: one pile-head case solved under its driver's rules.
#pragma once

#include "engine/case_solver.hpp"

// The four analyses that re-solve the pile; each solves its cases with its own rules.
enum class Supplementary_Driver { Stiffness_Matrix, Pushover, Length_Study, Buckling };

// One pile-head case of a supplementary analysis, in the units of the
// computation (in, lb or m, kN).
struct Supplementary_Case {
  int i_Type_BC;           // 1..5, as Case_Record
  double rd_Condition_1;   // shear or deflection
  double rd_Condition_2;   // moment, slope or rotational stiffness
  double rd_Axial_Thrust;  // lb or kN
  int i_Number;            // case, step or trial of the progress line; the load case of a study
  int i_Trial;             // length study: trial length number t (1..20)
  double rd_Pile_Length;   // length study: the trial length; ignored by the others
};

// Solves one case with the case solver, set up as the driver needs it:
// - stiffness matrix and pushover: the nodes of the full pile, the lateral load
//   and soil movement that the last analysed load case applied (its profiles,
//   or its factored loads in LRFD runs), no first p-y pass, give-up after more
//   than 5 (stiffness) or 10 (pushover) iterations;
// - length study: load case i_Number as the load-case loop defines it, on the
//   trial length, with a first p-y pass, give-up after more than 10 iterations;
// - buckling: as the stiffness matrix but with a first p-y pass, give-up after
//   more than 10 iterations and no lateral load in LRFD runs.
// Each writes its own progress line and no iteration lines; the rock pre-pass
// runs only the "Vuggy LS" layers. No failure raises an error here: a
// solution that gives up or is not a number only tells by its outcome, and
// the driver decides; a converged one is handed on whatever its deflection
// (the stiffness matrix and pushover keep it, the length study and buckling
// test it with Is_Trial_Kept), and so is one past buckling with the outcome
// Unstable (the buckling analysis lists it as a marked trial and cuts its fit
// there, the length study gives it a row without a response and goes on, the
// stiffness matrix and pushover end there).
// Errors of the called routines stay set (outcome Error), and so does runtime
// error 88 of a converged solution with a value that is not a finite number,
// which names the driver's case.
// Outside the length study the case's warning blocks are written once with
// a count of their repeats.
Case_Result Solve_Supplementary_Case(Supplementary_Driver Driver, const Supplementary_Case& Case);

// A converged length or buckling trial is kept only when its largest
// deflection is within MaxDeflectionLimit and its last change of deflection
// is below ConvergenceTolerance. A trial past buckling (outcome Unstable)
// counts as converged here: the buckling analysis stores it to list it, and
// the length study gives it its row before it asks.
bool Is_Trial_Kept(const Case_Result& Result);

// Extremes of the solved pile over all its nodes, after Compute_Node_Results
// has been called for every node in order (which this routine does).
struct Pile_Extremes {
  double rd_Head_Shear;           // shear of node 1, lb or kN
  double rd_Moment;               // signed moment of largest |M|, the first node of equal ones
  double rd_Shear;                // signed shear of largest |V|, the first node of equal ones
  double rd_Abs_Moment;           // largest |M|
  double rd_Abs_Moment_Depth;     // X of its node, the deepest of equal ones, in or m
  double rd_Abs_Shear;            // largest |V|
  double rd_Abs_Shear_Depth;      // X of its node, the deepest of equal ones, in or m
};
Pile_Extremes Compute_Pile_Extremes();

// True when v is a number and not infinite.
bool Is_Finite_Value(double v);
