// The record builder of the plot output file: fixed-width values, then the tag from column 105.
#pragma once

#include <string_view>

#include "base/run_files.hpp"

// First column of a record's tag. The values of every record end by column
// 104; values that reach past it (eight E15.7 fields) are followed by the tag
// at once.
constexpr int PLOT_TAG_COLUMN = 105;
constexpr int PLOT_INTEGER_WIDTH = 5;   // I5
constexpr int PLOT_REAL_WIDTH = 15;     // E15.7
constexpr int PLOT_REAL_DIGITS = 7;

// One record of the plot output file, built left to right and written by End:
//
//   Plot_Record().I5(n).Tag("Line 2 : Total number of sections").End();
//   Plot_Record().E15(X).E15(y).Tag("Line 10(").Tag_Number(i, 3).Tag(") : ...").End();
//
// Every value has its fixed width whatever it holds: I5 is an integer
// right-justified in 5 columns ("*****" when it needs more), E15 is
// 0.ddddddd E+xx in 15 columns with a decimal point whatever the run's decimal
// symbol; an exponent of three digits drops the letter (0.1234567+100),
// infinities and not-a-number print as "Infinity", "-Infinity" and "NaN",
// right-justified. The first Tag call moves to column 105 (or stays right
// after values that end past column 104); later Tag and Tag_Number calls
// append to the tag. Writes nothing when the unit is not open; allocates
// nothing once the unit's line buffer has grown.
class Plot_Record {
 public:
  explicit Plot_Record(Output_Unit& Unit = Plot()) : Out(Unit) {}
  Plot_Record(const Plot_Record&) = delete;
  Plot_Record& operator=(const Plot_Record&) = delete;

  Plot_Record& I5(long long i_Value);
  Plot_Record& E15(double rd_Value);
  Plot_Record& Blanks(int n);                   // n blank columns among the values
  Plot_Record& Tag(std::string_view Text);
  // A number of the tag: minimal width (I0) for 0, else right-justified in w columns.
  Plot_Record& Tag_Number(long long i_Value, int i_Width = 0);
  void End();

 private:
  Output_Unit& Out;
  bool b_In_Tag = false;
};
