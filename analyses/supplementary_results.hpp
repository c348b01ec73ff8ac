// Results of the supplementary analyses: stiffness terms, pushover steps, length-study and buckling trials.
#pragma once

#include "base/fixed_array.hpp"
#include "engine/solution_stability.hpp"
#include "input/input_model.hpp"

// Cases of a stiffness series or steps of a pushover: two series of up to 101.
constexpr int SUPPLEMENTARY_CASE_STORAGE = LOAD_CASE_STORAGE;  // 204
constexpr int LENGTH_STUDY_TRIALS = 20;        // trial lengths of one study
constexpr int LENGTH_STUDY_STORAGE = 100;      // stored trials of the current study
constexpr int BUCKLING_STORAGE = 104;          // stored buckling trials

// Units are those of the computation: in, lb, in-lb and radians (US) or m,
// kN, kN-m and radians (SI). Indices from 1.

// The pile-head stiffness series: 2N cases, the first N closing the head
// against rotation (or imposing deflections), the second N against deflection.
struct Stiffness_Matrix_Results_Record {
  bool b_Computed;      // the series was set up (requested, usable controls)
  int i_Points;         // N of the series; 0 when no case was built
  // A series whose largest deflection (cases 1 .. N) or rotation (cases N + 1
  // .. 2N) is exactly 0 is not computed: none of its cases is solved, and its
  // head results and terms stay 0.
  bool b_First_Series_Not_Computed;
  bool b_Second_Series_Not_Computed;
  // The series got through cases 1 .. i_Solved_Cases in order: each converged
  // with finite terms or belongs to a series not computed.
  int i_Solved_Cases;
  // K[2,2](i) = |V/y| and K[3,2](i) = |M/y| for i = 1 .. N, lb/in and in-lb/in.
  Fixed_Array<double, 1, SUPPLEMENTARY_CASE_STORAGE> K22;
  Fixed_Array<double, 1, SUPPLEMENTARY_CASE_STORAGE> K32;
  // K[2,3](i) = |V/theta| and K[3,3](i) = |M/theta| for i = N + 1 .. 2N, lb/rad and in-lb/rad.
  Fixed_Array<double, 1, SUPPLEMENTARY_CASE_STORAGE> K23;
  Fixed_Array<double, 1, SUPPLEMENTARY_CASE_STORAGE> K33;
  void Reset();
};
extern Stiffness_Matrix_Results_Record Stiffness_Matrix_Results;

// The pushover steps, by step number.
struct Pushover_Results_Record {
  int i_Number_of_Steps;         // S: N, or 2N with both head conditions
  int i_Free_Head_Steps;         // converged free-head steps
  int i_Fixed_Head_Steps;        // converged fixed-head steps
  Fixed_Array<int, 1, SUPPLEMENTARY_CASE_STORAGE> i_Type_BC;              // 4 free, 5 fixed head
  Fixed_Array<double, 1, SUPPLEMENTARY_CASE_STORAGE> rd_Step_Deflection;  // imposed y, in or m
  Fixed_Array<double, 1, SUPPLEMENTARY_CASE_STORAGE> rd_Head_Deflection;  // y(1) solved
  Fixed_Array<double, 1, SUPPLEMENTARY_CASE_STORAGE> rd_Head_Shear;       // lb or kN
  Fixed_Array<double, 1, SUPPLEMENTARY_CASE_STORAGE> rd_Max_Moment;       // largest |M|
  Fixed_Array<double, 1, SUPPLEMENTARY_CASE_STORAGE> rd_Max_Moment_Depth; // X of its node
  Fixed_Array<double, 1, SUPPLEMENTARY_CASE_STORAGE> rd_Max_Shear;        // largest |V|
  Fixed_Array<double, 1, SUPPLEMENTARY_CASE_STORAGE> rd_Max_Shear_Depth;  // X of its node
  void Reset();
};
extern Pushover_Results_Record Pushover_Results;

// The deflection versus pile length study.
struct Length_Study_Results_Record {
  // Stored trials of each load case's study; 0 for a case without one.
  Fixed_Array<int, 1, MAX_LOAD_CASES> i_Stored_Trials;
  // The stored trials of the current study, in order (reused by every case).
  Fixed_Array<double, 1, LENGTH_STUDY_STORAGE> rd_Pile_Length;      // in or m
  Fixed_Array<double, 1, LENGTH_STUDY_STORAGE> rd_Head_Deflection;  // y(1)
  Fixed_Array<double, 1, LENGTH_STUDY_STORAGE> rd_Max_Moment;       // signed, of largest |M|
  Fixed_Array<double, 1, LENGTH_STUDY_STORAGE> rd_Max_Shear;        // signed, of largest |V|
  // The rows of the current study's table, in trial order: the stored trials
  // and the trials the pile cannot hold, which have no response.
  int i_Rows;
  Fixed_Array<double, 1, LENGTH_STUDY_TRIALS> rd_Row_Length;  // trial length, in or m
  // The stored trial of the row (1 .. i_Stored_Trials), 0 for a trial the
  // pile cannot hold.
  Fixed_Array<int, 1, LENGTH_STUDY_TRIALS> i_Row_Trial;
  // What the trial of the row cannot hold (past buckling, or a negative
  // rotational restraint); None for a stored trial.
  Fixed_Array<Unheld_Load, 1, LENGTH_STUDY_TRIALS> Row_Unheld;
  void Reset();
};
extern Length_Study_Results_Record Length_Study_Results;

// The buckling trials that converged within the limits, and the hyperbolic fit.
struct Buckling_Results_Record {
  int i_Stored_Trials;   // m, before the cuts
  // m after the cuts (at a change of sign, at the first trial past buckling):
  // the trials of the fit, the maximum axial thrust and the plot records.
  int i_Fitted_Trials;
  // Stored trials before the first trial past buckling, stored or not
  // (i_Stored_Trials when no trial was past buckling).
  int i_Stable_Trials;
  // A trial was one the pile cannot hold (past buckling, or beyond a
  // negative rotational restraint): the series is cut there.
  bool b_Cut_Past_Buckling;
  // What the first trial the pile cannot hold could not hold; None when no
  // trial was cut.
  Unheld_Load Cut_Load;
  // Axial thrust of the first trial past buckling, stored or not, lb or kN;
  // 0 when no trial was.
  double rd_Past_Buckling_Thrust;
  Fixed_Array<double, 1, BUCKLING_STORAGE> rd_Axial_Thrust;     // P, lb or kN
  Fixed_Array<double, 1, BUCKLING_STORAGE> rd_Head_Deflection;  // y(1)
  Fixed_Array<double, 1, BUCKLING_STORAGE> rd_Max_Moment;       // signed, of largest |M|
  Fixed_Array<double, 1, BUCKLING_STORAGE> rd_Max_Shear;        // signed, of largest |V|
  // What the trial's converged solution cannot hold (outcome Unstable): the
  // thrust past the buckling load, or a negative rotational restraint; None
  // for a trial the pile holds.
  Fixed_Array<Unheld_Load, 1, BUCKLING_STORAGE> Unheld;
  double rd_Max_Load;          // Pmax after the capacity check, lb or kN
  // Pmax of the input was cut to the axial compression capacity of section 1.
  bool b_Max_Load_Reduced;
  double rd_Fit_a;             // slope a of (y - y1)/P = b + a (y - y1), 1/(lb or kN)
  double rd_Fit_b;             // intercept b, in/lb or m/kN
  double rd_Fitted_Capacity;   // 1/a, lb or kN; 0 without a fit
  double rd_R_Squared;         // of the fit; 0 without one
  bool b_Fit_Usable;           // 1/a is a positive finite thrust
  double rd_Capacity;          // the buckling capacity reported, lb or kN
  void Reset();
};
extern Buckling_Results_Record Buckling_Results;

// Resets the four records above.
void Reset_Supplementary_Results();
