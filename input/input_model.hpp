// Input data model: options, pile sections, soil layers and loads read from the input file.
#pragma once

#include "engine/fixed_array.hpp"
#include "engine/fixed_text.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"

constexpr int MAX_THRUSTS = 100;      // distinct axial thrusts
constexpr int TITLE_LINES = 5;        // lines of the problem title
constexpr int TITLE_LENGTH = 256;     // characters of a title line

// Unit-system codes of IUNITS.
constexpr int UNITS_US = 1;
constexpr int UNITS_SI = 2;
// Analysis-type codes of i_Analysis_Type.
constexpr int ANALYSIS_EI_ONLY = 2;   // "ComputeEIOnly YES": bending properties only
constexpr int ANALYSIS_LATERAL = 3;   // "ComputeEIOnly NO": lateral with nonlinear EI

// The switches and limits of the OPTIONS block.
struct Analysis_Options_Record {
  int IUNITS;                    // 1 US customary, 2 SI, 0 no Units line
  bool UseLRFD;
  bool UseLayeringCorrection;
  bool UseinSoilsofSameType;
  int i_Analysis_Type;           // 2 EI only, 3 lateral with nonlinear EI, 0 no line
  bool Loading;                  // true cyclic, false static
  double rd_Number_of_Cycles;    // cycles of cyclic loading
  bool UsePYModifiers;
  bool UseTipShear;
  bool UseDistributedLoading_ONE;
  bool UseDistributedLoading_ALL;
  bool UseSoilMovement_ONE;
  bool UseSoilMovement_ALL;
  bool ComputeKmatrix;
  bool ComputePushover;
  bool ComputePileBuckling;
  int NumberPileIncrements;      // 40..500
  int IterationsLimit;           // 30..1000
  double MaxDeflectionLimit;     // in (US) or m (SI)
  double ConvergenceTolerance;   // in (US) or m (SI)
  int PrintPYCurves;             // 1 print p-y curves at output depths, 0 not
  bool b_PrintPYCurves;          // logical copy of PrintPYCurves
  bool PrintSummaryOnly;
  bool b_Print_Full_Report;      // the opposite of PrintSummaryOnly
  int i_Print_Increment;         // printing increment of node rows
  bool PrintNarrowReport;
  bool ComputeShearCapacity;     // stored, read by nothing
  bool ComputeInteraction;
  int i_Interaction_Code;        // 1 AASHTO, 2 ACI318, 3 Eurocode2; stored only
  void Reset();
};
extern Analysis_Options_Record Analysis_Options;

struct Problem_Title_Record {
  Fixed_Array<Fixed_Text<TITLE_LENGTH>, 1, TITLE_LINES> Line;  // from 1
  void Reset();
};
extern Problem_Title_Record Problem_Title;



constexpr int MAX_LOAD_CASES = 100;       // cases the rest of the engine analyses
constexpr int LOAD_CASE_STORAGE = 204;    // slots, also used by the supplementary analyses

// Conventional pile-head load cases.
struct Load_Case_Record {
  int i_Number_of_Load_Cases;
  Fixed_Array<int, 1, LOAD_CASE_STORAGE> i_Load_Type;             // 1..5, from 1
  Fixed_Array<double, 1, LOAD_CASE_STORAGE> rd_Load_Condition_1;  // first pile-head value
  Fixed_Array<double, 1, LOAD_CASE_STORAGE> rd_Load_Condition_2;  // second pile-head value
  Fixed_Array<double, 1, LOAD_CASE_STORAGE> rd_Axial_Thrust;      // lbs (US) or kN
  Fixed_Array<bool, 1, LOAD_CASE_STORAGE> b_Compute_Ytop_vs_Length;
  void Reset();
};
extern Load_Case_Record Load_Case;


// The distinct axial thrusts of the run, ascending (kips in US units, kN in SI).
struct Axial_Thrust_List_Record {
  int i_Number_of_Thrusts;                           // 0..MAX_THRUSTS
  Fixed_Array<double, 1, MAX_THRUSTS> rd_Thrust;     // from 1
  void Reset();
};
extern Axial_Thrust_List_Record Axial_Thrust_List;

// Clears the whole input data model, as at the first call after loading.
void Reset_Input_Model();
