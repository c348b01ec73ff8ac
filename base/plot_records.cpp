// The record builder of the plot output file: fixed-width values, then the tag from column 105.
#include "base/plot_records.hpp"

#include <string>

#include "base/edit_descriptors.hpp"

Plot_Record& Plot_Record::I5(long long i_Value) {
  std::string& Field = Scratch_Field();
  Append_Iw(Field, i_Value, PLOT_INTEGER_WIDTH);
  Out.A(Field);
  return *this;
}

Plot_Record& Plot_Record::E15(double rd_Value) {
  std::string& Field = Scratch_Field();
  // The plot file is read by machine: always a decimal point.
  Append_Ew_d(Field, rd_Value, PLOT_REAL_WIDTH, PLOT_REAL_DIGITS, Decimal_Symbol::Point);
  Out.A(Field);
  return *this;
}

Plot_Record& Plot_Record::Blanks(int n) {
  Out.X(n);
  return *this;
}

Plot_Record& Plot_Record::Tag(std::string_view Text) {
  if (!b_In_Tag) {
    b_In_Tag = true;
    if (Out.Open_Line_Length() < PLOT_TAG_COLUMN) Out.T(PLOT_TAG_COLUMN);
  }
  Out.A(Text);
  return *this;
}

Plot_Record& Plot_Record::Tag_Number(long long i_Value, int i_Width) {
  if (!b_In_Tag) Tag({});
  Out.I(i_Value, i_Width);
  return *this;
}

void Plot_Record::End() {
  Out.End_Line();
  b_In_Tag = false;
}
