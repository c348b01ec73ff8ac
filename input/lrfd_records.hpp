// LRFD input records: the unfactored load groups and the load combinations of an LRFD run.
#pragma once

#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

constexpr int LRFD_LOAD_TYPES = 13;            // dead, live, ... special; the load factors' order
constexpr int MAX_LRFD_LOADS = 100;            // load groups
constexpr int MAX_LRFD_COMBINATIONS = 100;     // load combinations
// Distributed-load points of one group: every count that the reader accepts
// (0 or 2..100) is stored whole.
constexpr int MAX_LRFD_DISTRIBUTED_POINTS = 100;
constexpr int MIN_LRFD_DISTRIBUTED_POINTS = 2;
constexpr int LRFD_NAME_LENGTH = 256;          // characters of a combination name
constexpr double LRFD_DEFAULT_PHI = 0.75;      // resistance factor given as 0 or less

// Load types of i_LRFD_Load_Type, in the order of the load factors.
constexpr int LRFD_DEAD_LOAD = 1;              // the type whose term opens the factored-load line

// The unfactored LRFD load groups (LRFD LOADS block), in input units; never
// converted: lbs, in-lbs, in (US) or kN, kN-m, m (SI).
struct LRFD_Unfactored_Load_Record {
  int i_Number_of_LRFD_Loads;                                    // groups, 1..100 once read
  Fixed_Array<int, 1, MAX_LRFD_LOADS> i_LRFD_Load_Type;          // 1..13, from 1
  Fixed_Array<double, 1, MAX_LRFD_LOADS> rd_LRFD_Horizontal_Force;  // lbs or kN, from 1
  Fixed_Array<double, 1, MAX_LRFD_LOADS> rd_LRFD_Moment;         // in-lbs or kN-m, from 1
  Fixed_Array<double, 1, MAX_LRFD_LOADS> rd_LRFD_Axial_Force;    // vertical, lbs or kN, from 1
  // 0 (no distributed load) or 2..100; from 1.
  Fixed_Array<int, 1, MAX_LRFD_LOADS> i_Number_of_LRFD_Distributed_Points;
  // Depth below the pile head (in or m, as read) and distributed lateral load
  // (lb/in or kN/m) of each point; indexed (group)(point), both from 1.
  Fixed_Array<Fixed_Array<double, 1, MAX_LRFD_DISTRIBUTED_POINTS>, 1, MAX_LRFD_LOADS>
      rd_LRFD_Distributed_Depth;
  Fixed_Array<Fixed_Array<double, 1, MAX_LRFD_DISTRIBUTED_POINTS>, 1, MAX_LRFD_LOADS>
      rd_LRFD_Distributed_Load;
  // Highest group number written since the last reset: Reset clears only these.
  int i_Groups_Written;
  void Reset();
};
extern LRFD_Unfactored_Load_Record LRFD_Unfactored_Load;

// The LRFD load combinations (LRFD FACTORS AND CASES block).
struct LRFD_Load_Combination_Record {
  int i_Number_of_LRFD_Combinations;                             // 1..100 once read
  // Load factor of each load type; indexed (combination)(type), both from 1.
  Fixed_Array<Fixed_Array<double, 1, LRFD_LOAD_TYPES>, 1, MAX_LRFD_COMBINATIONS>
      rd_LRFD_Load_Factor;
  // Structural resistance factors for flexure and for shear; a value given as
  // 0 or less is stored as 0.75. From 1.
  Fixed_Array<double, 1, MAX_LRFD_COMBINATIONS> rd_Phi_Flexure;
  Fixed_Array<double, 1, MAX_LRFD_COMBINATIONS> rd_Phi_Shear;
  // The name line of each combination, leading blanks kept; from 1.
  Fixed_Array<Fixed_Text<LRFD_NAME_LENGTH>, 1, MAX_LRFD_COMBINATIONS> LRFD_Combination_Name;
  // Highest combination number written since the last reset: Reset clears only these.
  int i_Combinations_Written;
  void Reset();
};
extern LRFD_Load_Combination_Record LRFD_Load_Combination;
