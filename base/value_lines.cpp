// Value lines of the report: a label, "= " from column 56, the value and its unit.
#include "base/value_lines.hpp"

#include "base/output_unit.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"

// Each writer fills one line of the shared report unit from left to right and ends it; only a unit
// text passes through Trimmed.
std::string_view Trimmed(std::string_view Text) {
  std::size_t n = Text.size();
  while (n > 0 && Text[n - 1] == ' ') --n;
  return Text.substr(0, n);
}

// Suffix follows the 12-character value directly and untrimmed, so a separating blank must be part
// of it.
void Write_Value_Line_Suffix(std::string_view Label, double rd_Value, std::string_view Suffix) {
  Report().A(Label).T(VALUE_COLUMN).A("= ");
  Write_Real_Field(rd_Value, 12);
  Report().A(Suffix).End_Line();
}

void Write_Value_Line(std::string_view Label, double rd_Value, std::string_view Unit) {
  Report().A(Label).T(VALUE_COLUMN).A("= ");
  Write_Real_Field(rd_Value, 12);
  Report().X(1).A(Trimmed(Unit)).End_Line();
}

// i_Width reaches the unit unchanged, without the fallback to 10 that Write_Integer_Field applies
// outside 1..16.
void Write_Integer_Value_Line(std::string_view Label, long long i_Value, int i_Width) {
  Report().A(Label).T(VALUE_COLUMN).A("= ").I(i_Value, i_Width).End_Line();
}
