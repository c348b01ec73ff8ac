// Report-writing primitives: headings, run-time-width number fields, labels, p-y rows.
#include "base/report_lines.hpp"

#include <cmath>
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/run_files.hpp"

namespace {

constexpr std::string_view DASHES_80 =
    "--------------------------------------------------------------------------------";

// Magnitudes below this print as 0; the caller's value is left alone.
constexpr double PRINT_ZERO_BELOW = 1.0e-12;

// Width of one p-y table value.
constexpr int PY_FIELD_WIDTH = 12;

// 10.0 raised to n by repeated multiplication (exact up to 10^22); a negative
// n gives the reciprocal.
double Power_Of_Ten(int n) {
  double rd_Power = 1.0;
  for (int i = 0; i < (n < 0 ? -n : n); ++i) rd_Power *= 10.0;
  return n < 0 ? 1.0 / rd_Power : rd_Power;
}

// The printed value: magnitudes below 1e-12 (and -0.0) become +0.0, so the
// field shows no minus sign.
double Printed_Value(double rd_Value) {
  return std::fabs(rd_Value) < PRINT_ZERO_BELOW ? 0.0 : rd_Value;
}

std::string_view Trim_Trailing_Blanks(std::string_view Text) {
  std::size_t n = Text.size();
  while (n > 0 && Text[n - 1] == ' ') --n;
  return Text.substr(0, n);
}

// The field of Write_Real_Field, w characters, appended to Out. Widths below 2
// leave no room for the blank and a descriptor: the field is w asterisks.
void Append_Real_Field(std::string& Out, double rd_Value, int w, Decimal_Symbol Symbol) {
  if (w < 2) {
    Out.append(static_cast<std::size_t>(w < 1 ? 0 : w), '*');
    return;
  }
  if (std::isnan(rd_Value)) {
    Append_Aw(Out, "  Not-a-Number", w);
    return;
  }
  const double v = Printed_Value(rd_Value);
  const double a = std::fabs(v);
  const int i_Sub = w - 1;                              // descriptor width
  const int i_E_Digits = w - 8 < 1 ? 1 : w - 8;         // E(w-1).(w-8)
  const int i_Zero_Digits = w - 8 < 0 ? 0 : w - 8;      // F(w-1).(w-8)

  Out.push_back(' ');
  if (a == 0.0 || a < 1.0e-25) {
    Append_Fw_d(Out, 0.0, i_Sub, i_Zero_Digits, Symbol);
    return;
  }
  int i_Digits;
  if (a > Power_Of_Ten(w - 3) - 1.0) {
    // Also infinities: the E descriptor prints them as "Infinity".
    Append_Ew_d(Out, v, i_Sub, i_E_Digits, Symbol);
    return;
  } else if (a > 1000.0) {
    i_Digits = 0;
  } else if (a > Power_Of_Ten(9 - w)) {
    i_Digits = w - 6;
  } else if (a >= Power_Of_Ten(7 - w)) {
    i_Digits = w - 5;
  } else {
    Append_Ew_d(Out, v, i_Sub, i_E_Digits, Symbol);
    return;
  }
  // A negative value next to a bound (-1000.0, or -1e16 where 10^(w-3) - 1
  // rounds up) does not fit its form: fewer decimals, then the E form.
  if (!Append_Fw_d_That_Fits(Out, v, i_Sub, i_Digits, Symbol))
    Append_Ew_d(Out, v, i_Sub, i_E_Digits, Symbol);
}

// One 12-character value of a p-y table row, appended to Out.
void Append_PY_Field(std::string& Out, double rd_Value, Decimal_Symbol Symbol) {
  if (std::isnan(rd_Value)) {
    Append_Aw(Out, "Not-a-Number", PY_FIELD_WIDTH);
    return;
  }
  const double v = Printed_Value(rd_Value);
  const double a = std::fabs(v);
  if (a == 0.0 || a < 1.0e-25) {
    Out.push_back(' ');
    Append_Fw_d(Out, 0.0, PY_FIELD_WIDTH - 1, 5, Symbol);
    return;
  }
  int i_Digits;
  if (a > 99999999.99) {
    // Also infinities: the E descriptor prints them as "Infinity".
    Append_Ew_d(Out, v, PY_FIELD_WIDTH, 5, Symbol);
    return;
  } else if (a > 99999.99999) {
    i_Digits = 0;
  } else if (a > 0.001) {
    i_Digits = 5;
  } else if (a >= 0.00001) {
    i_Digits = 8;
  } else {
    Append_Ew_d(Out, v, PY_FIELD_WIDTH, 5, Symbol);
    return;
  }
  // F11.5 cannot hold a negative value of 10000 or more: fewer decimals.
  Out.push_back(' ');
  if (!Append_Fw_d_That_Fits(Out, v, PY_FIELD_WIDTH - 1, i_Digits, Symbol)) {
    Out.pop_back();
    Append_Ew_d(Out, v, PY_FIELD_WIDTH, 5, Symbol);
  }
}

// A text of at most 10 characters as a 10-character text: longer keeps its
// first 10, shorter is padded with blanks on the right.
void Write_Ten_Characters(std::string_view Text) {
  const std::string_view Head = Text.substr(0, Text.size() < 10 ? Text.size() : 10);
  Report().A(Head).X(static_cast<int>(10 - Head.size()));
}

}  // namespace

void Print_Section_Heading(std::string_view Title) {
  const int n = static_cast<int>(Title.size());
  int i_Column = 41 - n / 2;
  if (i_Column < 1) i_Column = 1;  // a title of more than 81 characters
  Output_Unit& Out = Report();
  Out.Blank_Line();
  Out.Line_Of(DASHES_80);
  Out.X(i_Column - 1).A(Title).End_Line();
  Out.Line_Of(DASHES_80);
  Out.Blank_Line();
}

void Write_Real_Field(double rd_Value, int i_Width) {
  std::string& Field = Scratch_Field();
  Append_Real_Field(Field, rd_Value, i_Width, Report().Decimal());
  Report().A(Field);
}

void Write_Integer_Field(int i_Value, int i_Width) {
  Report().I(i_Value, (i_Width < 1 || i_Width > 16) ? 10 : i_Width);
}

void Write_Label_Field(std::string_view Label, int i_Width) {
  if (i_Width < 10 || i_Width > 20) return;
  const int i_Spare = i_Width - 10;
  Report().X((i_Spare + 1) / 2);
  Write_Ten_Characters(Label);
  Report().X(i_Spare / 2);
}

void Write_Blank_Line() { Report().Blank_Line(); }

void Write_Text(std::string_view Text) { Report().Line_Of(Text); }

void Write_Indented_Text(std::string_view Text) {
  Report().X(1).A(Trim_Trailing_Blanks(Text)).End_Line();
}

void Write_Blanks(int n) { Report().X(n); }

void Write_Table_Cell10(std::string_view Text) { Write_Ten_Characters(Text); }

void Write_PY_Table_Header(int i_Units) {
  Output_Unit& Out = Report();
  if (i_Units == 1) {
    Out.Blank_Line();
    Out.Line_Of("   y, inches         p, lbs/in   ");
  } else if (i_Units == 2) {
    Out.Blank_Line();
    Out.Line_Of("   y, meters          p, kN/m    ");
  }
  Out.Line_Of("---------------   ---------------");
}

void Write_PY_Table_Row(double rd_Y, double rd_P) {
  std::string& Field = Scratch_Field();
  const Decimal_Symbol Symbol = Report().Decimal();
  Field.append(2, ' ');
  Append_PY_Field(Field, rd_Y, Symbol);
  Field.append(6, ' ');
  Append_PY_Field(Field, rd_P, Symbol);
  Report().A(Field).End_Line();
}

void Write_Labeled_Lines(std::string_view Label, double rd_Value,
                         std::string_view Text1, std::string_view Text2,
                         std::string_view Text3, std::string_view Text4,
                         std::string_view Text5) {
  Report().A(Trim_Trailing_Blanks(Label)).T(56).A("= ");
  Write_Real_Field(rd_Value, 12);
  Report()
      .X(1)
      .A(Trim_Trailing_Blanks(Text1))
      .A(Trim_Trailing_Blanks(Text2))
      .A(Trim_Trailing_Blanks(Text3))
      .A(Trim_Trailing_Blanks(Text4))
      .A(Trim_Trailing_Blanks(Text5))
      .End_Line();
}

void Write_PY_Value(double rd_Value) {
  std::string& Field = Scratch_Field();
  Append_PY_Field(Field, rd_Value, Report().Decimal());
  Report().A(Field);
}

void Write_Two_Texts(std::string_view Text, int i_Width) {
  // A width below 1 gives an empty field.
  if (i_Width >= 1) Report().A(Text, i_Width);
  Report().End_Line();
}

void Write_Dash_Line(int n, int m) {
  Output_Unit& Out = Report();
  for (int i_Left = n; i_Left > 0; i_Left -= 80)
    Out.A(DASHES_80.substr(0, i_Left < 80 ? i_Left : 80));
  Out.X(m);
}
