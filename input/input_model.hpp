// Input data model: options, title, loads, analysis controls and thrusts read from the input file.
#pragma once

#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"
#include "base/math_constants.hpp"
#include "input/axial_thrust_list.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"

constexpr int TITLE_LINES = 5;        // lines of the problem title
constexpr int TITLE_LENGTH = 256;     // characters of a title line

// Unit-system codes of IUNITS.
constexpr int UNITS_US = 1;
constexpr int UNITS_SI = 2;
// Analysis-type codes of i_Analysis_Type.
constexpr int ANALYSIS_EI_ONLY = 2;   // "ComputeEIOnly YES": bending properties only
constexpr int ANALYSIS_LATERAL = 3;   // "ComputeEIOnly NO": lateral with nonlinear EI

// The switches and limits of the OPTIONS block. An option that the block does
// not name keeps its start-up value. The limits keep the unit they are read in
// for the whole run: the unit conversion leaves this record alone.
struct Analysis_Options_Record {
  int IUNITS;                    // 1 US customary, 2 SI, 0 no Units line
  bool UseLRFD;                  // LRFD load combinations instead of load cases
  bool UseLayeringCorrection;    // equivalent-depth layering correction
  bool UseinSoilsofSameType;     // layering correction also between layers of one type
  int i_Analysis_Type;           // 2 EI only, 3 lateral with nonlinear EI, 0 no line
  bool Loading;                  // true cyclic, false static
  double rd_Number_of_Cycles;    // cycles of cyclic loading
  bool UsePYModifiers;           // p- and y-multipliers of the GROUPEFF block
  bool UseTipShear;              // tip shear resistance from Tip_Shear_Curve
  bool UseDistributedLoading_ONE;  // one distributed-load profile for all cases
  bool UseDistributedLoading_ALL;  // one distributed-load profile per case
  bool UseSoilMovement_ONE;      // one soil-movement profile for all cases
  bool UseSoilMovement_ALL;      // one soil-movement profile per case
  bool ComputeKmatrix;           // pile-head stiffness matrix after the cases
  bool ComputePushover;          // pushover analysis; gates its block
  bool ComputePileBuckling;      // buckling analysis; gates its block
  int NumberPileIncrements;      // 40..500
  int IterationsLimit;           // 30..1000
  double MaxDeflectionLimit;     // in (US) or m (SI), above 0
  double ConvergenceTolerance;   // in (US) or m (SI)
  int PrintPYCurves;             // 1 print p-y curves at output depths, 0 not
  bool b_PrintPYCurves;          // logical copy of PrintPYCurves
  bool PrintSummaryOnly;         // summary report only
  bool b_Print_Full_Report;      // the opposite of PrintSummaryOnly
  int i_Print_Increment;         // printing increment of node rows
  bool PrintNarrowReport;        // narrow report layout
  bool ComputeShearCapacity;     // stored, read by nothing
  bool ComputeInteraction;       // interaction option: no thrust list is built
  int i_Interaction_Code;        // 1 AASHTO, 2 ACI318, 3 Eurocode2; stored only
  void Reset();
};
extern Analysis_Options_Record Analysis_Options;

// The five lines of the TITLE block, blank-padded, leading blanks kept.
struct Problem_Title_Record {
  Fixed_Array<Fixed_Text<TITLE_LENGTH>, 1, TITLE_LINES> Line;  // from 1
  void Reset();
};
extern Problem_Title_Record Problem_Title;

constexpr int MAX_LOAD_CASES = 100;       // cases the rest of the engine analyses
constexpr int LOAD_CASE_STORAGE = 204;    // slots, also used by the supplementary analyses

// Pile-head condition types of i_Load_Type (i_Type_BC of the solution).
constexpr int LOAD_TYPE_FIRST = 1;        // shear and moment
constexpr int LOAD_TYPE_LAST = 5;         // deflection and slope

// Conventional pile-head load cases, in input units; never converted.
struct Load_Case_Record {
  int i_Number_of_Load_Cases;     // cases read, at most MAX_LOAD_CASES; <= 0 none
  // 1 shear and moment, 2 shear and slope, 3 shear and rotational stiffness,
  // 4 deflection and moment, 5 deflection and slope; from 1.
  Fixed_Array<int, 1, LOAD_CASE_STORAGE> i_Load_Type;
  // The two values of the condition: shear lbs or kN, moment in-lbs or kN-m,
  // deflection in or m, slope in/in or m/m, rotational stiffness in-lbs/rad or
  // kN-m/rad; from 1.
  Fixed_Array<double, 1, LOAD_CASE_STORAGE> rd_Load_Condition_1;
  Fixed_Array<double, 1, LOAD_CASE_STORAGE> rd_Load_Condition_2;
  Fixed_Array<double, 1, LOAD_CASE_STORAGE> rd_Axial_Thrust;      // lbs (US) or kN, from 1
  // The case asks for the pile-head deflection versus pile length study
  // (an input study code other than 1); from 1.
  Fixed_Array<bool, 1, LOAD_CASE_STORAGE> b_Compute_Ytop_vs_Length;
  void Reset();
};
extern Load_Case_Record Load_Case;

// Profiles of the per-case blocks: profile 1 serves all load cases (option ONE),
// profile c + 1 load case c (option ALL).
constexpr int MAX_PROFILES = MAX_LOAD_CASES + 1;
constexpr int MAX_DISTRIBUTED_LOAD_POINTS = 50;   // points of one distributed-load profile

// Distributed lateral load against depth, from the LOADING block.
struct Distributed_Load_Profile_Record {
  // Points of each profile, from 1; 0 or less means none.
  Fixed_Array<int, 1, MAX_PROFILES> i_Number_of_Distributed_Load_Points;
  // Depth below the pile head: ft in the input, in once read (US: scaled
  // while read, so the unit conversion leaves it) / m; indexed
  // (profile)(point), both from 1.
  Tracked_Array<Fixed_Array<double, 1, MAX_DISTRIBUTED_LOAD_POINTS>, 1, MAX_PROFILES>
      rd_Distributed_Load_Depth;
  // Distributed lateral load at that depth, lb/in (US) or kN/m, never
  // converted; (profile)(point).
  Tracked_Array<Fixed_Array<double, 1, MAX_DISTRIBUTED_LOAD_POINTS>, 1, MAX_PROFILES>
      rd_Distributed_Load;
  void Reset();
};
extern Distributed_Load_Profile_Record Distributed_Load_Profile;

constexpr int MIN_SOIL_MOVEMENT_POINTS = 2;     // points of one soil-movement profile
constexpr int MAX_SOIL_MOVEMENT_POINTS = 100;

// Lateral soil movement against depth, from the SOIL MOVEMENTS block.
struct Soil_Movement_Profile_Record {
  // Points of each profile, 2..100 once read; from 1.
  Fixed_Array<int, 1, MAX_PROFILES> i_Number_of_Soil_Movement_Points;
  // Depth below the pile head: ft as read, in after the unit conversion (US)
  // / m; indexed (profile)(point), both from 1.
  Tracked_Array<Fixed_Array<double, 1, MAX_SOIL_MOVEMENT_POINTS>, 1, MAX_PROFILES>
      rd_Soil_Movement_Depth;
  // Lateral soil movement: in (US, as read) or m (SI, read in mm and divided
  // while read); never converted afterwards; (profile)(point).
  Tracked_Array<Fixed_Array<double, 1, MAX_SOIL_MOVEMENT_POINTS>, 1, MAX_PROFILES>
      rd_Soil_Movement;
  void Reset();
};
extern Soil_Movement_Profile_Record Soil_Movement_Profile;

constexpr int MAX_PY_MULTIPLIERS = 80;

// p- and y-multipliers against depth, from the GROUPEFF block.
struct PY_Multiplier_Record {
  // Points; "UsePYModifiers YES" sets 1 and "NO" 0, the block overwrites it.
  int i_Number_of_PY_Multipliers;
  // Depth below the pile head: ft as read, in after the unit conversion (US)
  // / m; from 1.
  Fixed_Array<double, 1, MAX_PY_MULTIPLIERS> rd_PY_Multiplier_Depth;
  Fixed_Array<double, 1, MAX_PY_MULTIPLIERS> rd_p_Multiplier;         // from 1
  Fixed_Array<double, 1, MAX_PY_MULTIPLIERS> rd_y_Multiplier;         // from 1
  void Reset();
};
extern PY_Multiplier_Record PY_Multiplier;

constexpr int MAX_PY_OUTPUT_DEPTHS = 100;
constexpr int PY_OUTPUT_Y_VALUES = 50;       // optional deflections of one output depth
constexpr double PY_OUTPUT_DEPTH_TOLERANCE = 1.0e-6;  // ft or m, as read: closer depths are one

// Depths at which p-y curves are printed, ascending and distinct after reading.
// A record is one index across the columns; sorting moves whole records.
struct PY_Output_Depth_Record {
  int i_Number_of_PY_Output_Depths;
  // Depth below the pile head: ft as read, in after the unit conversion (US,
  // the first i_Number_of_PY_Output_Depths) / m; from 1.
  Fixed_Array<double, 1, MAX_PY_OUTPUT_DEPTHS> rd_PY_Output_Depth;
  // Optional deflections of each record, all zero after reading; (record)(value).
  Tracked_Array<Fixed_Array<double, 1, PY_OUTPUT_Y_VALUES>, 1, MAX_PY_OUTPUT_DEPTHS>
      rd_PY_Output_Y;
  // Two integers of each record, zero after reading; from 1.
  Fixed_Array<int, 1, MAX_PY_OUTPUT_DEPTHS> i_PY_Output_Integer_1;
  Fixed_Array<int, 1, MAX_PY_OUTPUT_DEPTHS> i_PY_Output_Integer_2;
  void Reset();
};
extern PY_Output_Depth_Record PY_Output_Depth;

constexpr int MAX_TIP_SHEAR_POINTS = 52;

// Tip shear force against tip displacement, from the TIP SHEAR block; never converted.
struct Tip_Shear_Curve_Record {
  int i_Number_of_Tip_Shear_Points;
  Fixed_Array<double, 1, MAX_TIP_SHEAR_POINTS> rd_Tip_Displacement;  // in (US) or m, from 1
  Fixed_Array<double, 1, MAX_TIP_SHEAR_POINTS> rd_Tip_Shear_Force;   // lbs or kN, from 1
  void Reset();
};
extern Tip_Shear_Curve_Record Tip_Shear_Curve;

// Ground slope and pile batter, read in degrees. Each is taken only when its
// size is below SLOPE_ANGLE_LIMIT_DEGREES (input error 40 otherwise); their
// difference, the effective slope angle, may then reach 180 degrees in size.
constexpr double SLOPE_ANGLE_LIMIT_DEGREES = 90.0;
// 90 degrees in radians. Below it the tangent and the cosine that the p-y
// criteria compare with their limits grow or fall with the size of the
// angle; an effective slope angle of this size or more lies beyond every such
// limit (45 degrees for clays, a friction angle below 90 for sands), whatever
// its tangent or cosine says.
constexpr double RIGHT_ANGLE = Pi / 2.0;
struct Pile_Batter_And_Slope_Record {
  double rd_Ground_Slope_Angle;   // radians
  double rd_Pile_Batter_Angle;    // radians
  double rd_Slope_Minus_Batter;   // ground slope minus batter, radians
  void Reset();
};
extern Pile_Batter_And_Slope_Record Pile_Batter_And_Slope;

// Points, steps or loads that one supplementary analysis generates at most.
constexpr int MAX_SUPPLEMENTARY_POINTS = 101;
constexpr int PUSHOVER_USER_STORAGE = 204;    // slots of user pushover deflections

// Controls of the pile-head stiffness matrix (FOUNDATION STIFFNESS block);
// never converted.
struct Stiffness_Matrix_Control_Record {
  // 0 loads of load case 1, 1 largest displacements of load case 1,
  // 2 the user's largest displacement and rotation.
  int i_K_Method;
  int i_Number_of_K_Points;       // points to generate, at most 101
  int i_K_Distribution;           // 0 logarithmic, 1 arithmetic
  double rd_K_Max_Displacement;   // in (US) or m, method 2
  double rd_K_Max_Rotation;       // radians, method 2
  void Reset();
};
extern Stiffness_Matrix_Control_Record Stiffness_Matrix_Control;

// Controls of the pushover analysis (PILE PUSHOVER ANALYSIS DATA block); never
// converted.
struct Pushover_Control_Record {
  int i_Pushover_Head_Fixity;       // 0 free, 1 fixed, 2 free and fixed head
  int i_Pushover_Distribution;      // 0 logarithmic, 1 arithmetic, 2 user deflections
  int i_Number_of_Pushover_Points;  // steps, at most 101
  double rd_Pushover_Max_Deflection;  // in (US) or m, distributions 0 and 1
  double rd_Pushover_Min_Deflection;  // in (US) or m, distributions 0 and 1
  // The user's pile-head deflections, in (US) or m, distribution 2; from 1.
  Fixed_Array<double, 1, PUSHOVER_USER_STORAGE> rd_Pushover_User_Deflection;
  double rd_Pushover_Axial_Thrust;  // lbs (US) or kN
  void Reset();
};
extern Pushover_Control_Record Pushover_Control;

// Controls of the buckling analysis (PILE BUCKLING ANALYSIS DATA block); never
// converted.
struct Buckling_Control_Record {
  // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness.
  int i_Buckling_Head_Condition;
  int i_Number_of_Buckling_Loads;           // axial loads, at most 101
  double rd_Buckling_Shear;                 // lbs (US) or kN
  double rd_Buckling_Moment;                // in-lb (US) or kN-m
  double rd_Buckling_Slope;                 // radians
  double rd_Buckling_Rotational_Stiffness;  // in-lb/rad (US) or kN-m/rad
  double rd_Buckling_Max_Load;              // largest compression load, lbs or kN
  void Reset();
};
extern Buckling_Control_Record Buckling_Control;

// Clears the whole input data model, as at the first call after loading.
void Reset_Input_Model();
