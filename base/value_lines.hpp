// Value lines of the report: a label, "= " from column 56, the value and its unit.
#pragma once

#include <string_view>

#include "base/fixed_text.hpp"

// Every value line has its label from column 1 and "= " from column 56.
constexpr int VALUE_COLUMN = 56;

// The text without its trailing blanks.
std::string_view Trimmed(std::string_view Text);
template <int N>
std::string_view Trimmed(const Fixed_Text<N>& Text) {
  return Text.Trimmed();
}

// These write one line to the report.
// Label, "= ", the value by Write_Real_Field in 12 characters, one blank and
// the unit (an empty unit leaves the blank at the end of the line).
void Write_Value_Line(std::string_view Label, double rd_Value, std::string_view Unit);
// Label, "= ", the value in 12 characters, then `Suffix` as it stands.
void Write_Value_Line_Suffix(std::string_view Label, double rd_Value, std::string_view Suffix);
// Label, "= " and the integer in Iw.
void Write_Integer_Value_Line(std::string_view Label, long long i_Value, int i_Width);
