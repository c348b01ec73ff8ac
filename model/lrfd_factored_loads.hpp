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
// combination c as a shear-and-moment case with rd_Factored_Shear,
// rd_Factored_Moment and rd_Factored_Axial_Thrust.
struct LRFD_Factored_Loads_Record {
  // The factored sums of the load groups' horizontal and vertical forces, as
  // the combinations give them (before any batter transformation); lbs or
  // kN, from 1.
  Fixed_Array<double, 1, MAX_LRFD_COMBINATIONS> rd_Factored_Horizontal_Force;
  Fixed_Array<double, 1, MAX_LRFD_COMBINATIONS> rd_Factored_Vertical_Force;
  // Factored shear across the pile: the horizontal force, or on a battered
  // pile the transverse shear. lbs or kN, from 1.
  Fixed_Array<double, 1, MAX_LRFD_COMBINATIONS> rd_Factored_Shear;
  Fixed_Array<double, 1, MAX_LRFD_COMBINATIONS> rd_Factored_Moment;  // in-lbs or kN-m, from 1
  // Factored thrust along the pile: the vertical force, or on a battered pile
  // the axial force. lbs or kN, from 1.
  Fixed_Array<double, 1, MAX_LRFD_COMBINATIONS> rd_Factored_Axial_Thrust;
  // The batter exceeds LRFD_BATTER_TOLERANCE: shear and thrust are the
  // transformed horizontal and vertical forces.
  bool b_Transformed_For_Batter;
  // The distinct factored thrusts, ascending; lbs or kN; 0 past the count;
  // from 1.
  Fixed_Array<double, 1, MAX_THRUSTS> rd_Unique_Factored_Force;
  // The same thrusts in the units of Axial_Thrust_List (kips in US runs, kN
  // in SI); 0 past the count; from 1. They replace Axial_Thrust_List, and
  // every section of the run is analysed for them.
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

// Computes LRFD_Factored_Loads and LRFD_Load_Type_Totals from
// LRFD_Unfactored_Load, LRFD_Load_Combination and the pile batter angle, and
// replaces Axial_Thrust_List by the distinct factored thrusts (kips in US
// runs). Every factor enters the sums, negative and zero ones included; the
// distributed loads do not. A resistance factor of 0 or less becomes
// LRFD_DEFAULT_PHI. Writes nothing: the input echo writes the loads
// (report/lrfd_load_echo.hpp) after this call, before the US unit
// conversion. Sets no error.
void Compute_LRFD_Factored_Loads();
