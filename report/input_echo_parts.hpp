// The sections of the input echo and the line helpers they share (internal to report/).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/fixed_text.hpp"
#include "base/value_lines.hpp"

class Output_Unit;

// ---------------------------------------------------------------------------
// Sections of the echo, in the order Print_Input_Data calls them. Each writes
// the report (and, where said, the runtime message file) and reads the input
// model in the units of the input file, before the US conversion.

// Banner and run-file names (report and runtime message file).
void Print_Report_Header();
// The trimmed name in lines of at most 80 characters (narrow report layout).
void Print_Long_Name(std::string_view Name);
// "Date and Time of Analysis" from Current_Local_Date_Time.
void Print_Date_And_Time();

// "Program Options and Settings". Sets ConvergenceTolerance to its default
// (1e-6 in, or 2.54e-8 m) when it is not above 0.
void Print_Program_Options();

// "Pile Structural Properties and Geometry". Completes the curve column of
// type-13 sections that the input did not give; may raise input error 27.
void Print_Pile_Properties();

// "Soil and Rock Layering Information", then the checks and summary table.
// Sets XLayerTop(L + 1) from XLayerBottom(L) and the Hoek-Brown mi of
// massive-rock layers; may record warning -354. Sets no error.
void Print_Soil_Profile();
// The closing steps of Print_Soil_Profile: depth below the tip, unit-weight
// range warnings, "Summary of Input Soil Properties".
void Print_Soil_Checks_And_Summary();
// The SOIL_* code of layer L when its row has an echo block; 0 for a
// "Frz Soil" layer or any code without one.
int Soil_Echo_Code(int L);

// "Pile-head Loading and Pile-head Fixity Conditions" of the conventional cases.
void Print_Pile_Head_Loading();

// "Specified Depths for Output of p-y Curves": keeps the depths between the
// ground surface and the tip, sets PrintPYCurves; input errors 29 and 30.
void Print_PY_Output_Depths();

// "Shear Resistance Curve at Pile Tip"; input error 50.
void Print_Tip_Shear_Curve();

// ---------------------------------------------------------------------------
// Line helpers. The value lines (label, "= " from column 56, value, unit) and
// Trimmed are base/value_lines.hpp's, shared with the section reports.

// The value in Fw.d with the decimal symbol of `Unit`, leading blanks removed
// (a "left-adjusted" number keeps its leading zero: 0.500).
std::string Left_Adjusted_F(const Output_Unit& Unit, double rd_Value, int i_Digits);
// The value in F0.d / E12.4 / I0 with the decimal symbol of `Unit`.
std::string Minimal_F(const Output_Unit& Unit, double rd_Value, int i_Digits);
std::string E12_4(const Output_Unit& Unit, double rd_Value);
std::string I0(long long i_Value);

// The number of cycles of cyclic loading truncated toward zero; a NaN gives 0
// and a value beyond the 32-bit range its nearest bound, so no non-finite
// value is ever converted.
long long Truncated_Cycles(double rd_Cycles);
// Cycles that error 22 rejects: below 2, not a number, or beyond the integer range.
bool Cycles_Below_Range(double rd_Cycles);

// Writes the lines to the runtime message file, then the same lines to the
// report ("" is an empty line).
void Write_To_Messages_And_Report(std::initializer_list<std::string_view> Lines);

// ---------------------------------------------------------------------------
// Run-file names split for the header.

struct File_Name_Parts {
  std::string Drive;      // letter and colon, or empty
  std::string Directory;  // up to and including the last separator, or empty
  std::string Base;       // after the last separator, up to the last period
  std::string Extension;  // from the last period on, at most 5 characters
};
// Splits a name (trailing blanks ignored) at "/" or "\" separators.
File_Name_Parts Split_File_Name(std::string_view Name);
