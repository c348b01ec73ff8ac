// LRFD factored pile-head loads: per combination shear, moment and thrust, and the distinct factored thrusts.
#pragma once

#include "base/fixed_array.hpp"
#include "input/input_model.hpp"
#include "input/lrfd_records.hpp"

// A pile battered by no more than this (radians) takes its loads untransformed.
constexpr double LRFD_BATTER_TOLERANCE = 1.0e-6;
// Factored thrusts closer than this (lbs or kN) count as one distinct thrust.
constexpr double LRFD_THRUST_TOLERANCE = 1.0e-15;

// The factored pile-head loads of every LRFD combination, in input units (lbs
// and in-lbs in US runs, kN and kN-m in SI). The load-case loop applies
// combination c as a shear-and-moment case with these values.
struct LRFD_Factored_Loads_Record {
  // Factored horizontal force; the transverse shear when the pile is
  // battered. lbs or kN, from 1.
  Fixed_Array<double, 1, MAX_LRFD_COMBINATIONS> rd_Factored_Shear;
  Fixed_Array<double, 1, MAX_LRFD_COMBINATIONS> rd_Factored_Moment;  // in-lbs or kN-m, from 1
  // Factored vertical force; the axial force along the pile when the pile is
  // battered. lbs or kN, from 1.
  Fixed_Array<double, 1, MAX_LRFD_COMBINATIONS> rd_Factored_Axial_Thrust;
  // The distinct factored thrusts, ascending; kips (US) or kN; 0 past the
  // count; from 1. The same list replaces Axial_Thrust_List.
  Fixed_Array<double, 1, MAX_THRUSTS> rd_Unique_Factored_Thrust;
  int i_Number_of_Unique_Factored_Thrusts;
  // Position of combination c's thrust in rd_Unique_Factored_Thrust: the last
  // exactly equal entry, else the nearest one; from 1.
  Fixed_Array<int, 1, MAX_LRFD_COMBINATIONS> i_Factored_Thrust_Index;
  void Reset();
};
extern LRFD_Factored_Loads_Record LRFD_Factored_Loads;

// Sums of the unfactored pile-head loads of the load groups of each load type
// (lbs, in-lbs or kN, kN-m), and the number of groups; indexed by type from 1.
struct LRFD_Load_Type_Totals_Record {
  Fixed_Array<double, 1, LRFD_LOAD_TYPES> rd_Total_Horizontal_Force;
  Fixed_Array<double, 1, LRFD_LOAD_TYPES> rd_Total_Moment;
  Fixed_Array<double, 1, LRFD_LOAD_TYPES> rd_Total_Axial_Force;
  Fixed_Array<int, 1, LRFD_LOAD_TYPES> i_Number_of_Loads_of_Type;
  void Reset();
};
extern LRFD_Load_Type_Totals_Record LRFD_Load_Type_Totals;

// Computes LRFD_Factored_Loads from LRFD_Unfactored_Load, LRFD_Load_Combination
// and the pile batter angle, replaces Axial_Thrust_List by the distinct
// factored thrusts (kips in US runs), and writes the LRFD loads to the report:
// the load groups, their totals by load type, the factors, each combination's
// factored loads, their totals, the batter transformation (only when the
// batter exceeds LRFD_BATTER_TOLERANCE) and the distinct thrusts. Every factor
// enters the sums, negative and zero ones included; the distributed loads do
// not. Called by the input echo, before the US unit conversion. Sets no error.
void Compute_LRFD_Factored_Loads();
