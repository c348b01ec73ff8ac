// Error blocks of the soil value functions: the texts of input errors 3, 4, 5, 15, 31, 49, 60 and runtime error 30.
#pragma once

// Each routine writes its block to the report and/or the run-message file in
// the order the error prescribes, then sets i_Error_Number through
// Report_Error. Depths are in the units of computation.

// Input error 5 of fn_c: X lies below the deepest strength point D_N.
void Report_Strength_Below_Data(double X, double rd_Deepest);
// Input error 60 of fn_c: the two points bracketing X share a depth.
void Report_Zero_Strength_Interval(double X);

// What runtime error 30 prints about an interface that has no rule.
struct Interface_Failure {
  double X;            // depth asked for
  int i_Upper_Class;   // soil classes of the two layers (SOIL_CLASS_*)
  int i_Lower_Class;
  int i_Upper_Code;    // soil codes of the two layers (SOIL_*)
  int i_Lower_Code;
  int JBOT;            // first soil point at or below X
  bool b_AtTip;        // X is the pile tip
};
// Runtime error 30 of fn_c (report only).
void Report_No_Interface_Rule(const Interface_Failure& Failure);

// Input errors 5 and 60 and runtime error 30 of fn_HB_qu_at_Depth_X.
void Report_qu_Below_Data(double X, double rd_Deepest);
void Report_Zero_qu_Interval(double X);
void Report_No_qu_Interface_Rule(const Interface_Failure& Failure);

// Input error 3 of fn_Avg_c_at_Depth_X: X lies rd_Excess below the data.
void Report_Avg_Strength_Below_Data(double X, double rd_Excess);
// Input error 15 of fn_Avg_Unit_Weight_at_Depth_X.
void Report_Unit_Weight_Below_Data(double X);
// Input error 4 of fn_Phi_at_Depth_X.
void Report_Phi_Below_Data(double X);
// Input error 31 of fn_RQD_at_Depth_X.
void Report_RQD_Below_Data(double X);
// Input error 49 of fn_RQD_at_Depth_X: the interpolated RQD lies outside 0..100.
void Report_RQD_Out_Of_Range(double rd_RQD);
