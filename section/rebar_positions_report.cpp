// Rebar positions report of drilled shafts: every bar used, who placed it, and the least clear spacing.
#include "section/rebar_positions_report.hpp"

#include <cmath>
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/unit_labels.hpp"
#include "section/section_state.hpp"

namespace {

// Prints the table of reinforcing bars from Section_Analysis_State and finds the pair with the
// least gap between bar surfaces. Print_Rebar_Positions writes one row per bar, then calls
// fn_Min_Bar_Spacing, which measures every pair with Clear_Spacing. Both take the bar count from
// Bars_Used, so the search covers the same bars as the table.
constexpr double ZERO_COORDINATE = 9.9999e-6;  // a coordinate this small prints as 0.00000
constexpr double TOUCHING = 1.0e-4;            // clear spacings up to this count as touching

// Caps the count at MAX_SECTION_BARS; a zero or negative count passes through and is left to the
// callers.
int Bars_Used() {
  const int n = Section_Analysis_State.NumBars;
  return n > MAX_SECTION_BARS ? MAX_SECTION_BARS : n;
}

// Centre distance less both radii: offsets of 3 and 4 with diameters 1.0 and 1.5 give 5 - 1.25 =
// 3.75. Overlapping bars give a negative value.
double Clear_Spacing(int a, int b) {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  const double dx = S.BarX(a) - S.BarX(b);
  const double dy = S.BarY(a) - S.BarY(b);
  return std::sqrt(dx * dx + dy * dy) - 0.5 * (S.BarDiameter(a) + S.BarDiameter(b));
}

void Write_Coordinate(double rd_Value) {
  if (std::fabs(rd_Value) <= ZERO_COORDINATE) {
    Report().F(0.0, 12, 5);
  } else {
    Write_Real_Field(rd_Value, 12);
  }
}

// Fw.d, or where w is too narrow for the value, the least wider field that holds it.
void Write_Spacing(double rd_Value, int i_Width, int i_Digits) {
  constexpr int WIDEST = 40;
  for (int w = i_Width; w < WIDEST; ++w) {
    // A field that is too narrow comes back as asterisks: 123.456 with 3 digits fails at width 6
    // and fits at 7.
    const std::string Field = Format_F(rd_Value, w, i_Digits, Report().Decimal());
    if (Field.find('*') == std::string::npos) {
      Report().A(Field);
      return;
    }
  }
  Report().F(rd_Value, WIDEST, i_Digits);
}

}  // namespace

void fn_Min_Bar_Spacing(double& rd_Spacing, int& i, int& j) {
  const int n = Bars_Used();
  if (n < 2) {
    rd_Spacing = 0.0;
    i = j = Section_Analysis_State.NumBars;
    return;
  }
  bool b_Found = false;
  for (int a = 1; a < n; ++a) {
    for (int b = a + 1; b <= n; ++b) {
      const double rd_Clear = Clear_Spacing(a, b);
      if (!(rd_Clear > TOUCHING)) continue;
      // Until a pair is found rd_Spacing holds whatever the caller passed, so b_Found is tested
      // before the comparison.
      if (b_Found && !(rd_Clear < rd_Spacing)) continue;
      rd_Spacing = rd_Clear;
      i = a;
      j = b;
      b_Found = true;
    }
  }
  if (b_Found) return;
  // No pair is further apart than TOUCHING, so the spacing returned here can be zero or negative.
  rd_Spacing = Clear_Spacing(1, 2);
  i = 1;
  j = 2;
}

void Print_Rebar_Positions() {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  const int n = Bars_Used();
  if (n <= 0) return;
  Output_Unit& Out = Report();
  Out.Line_Of("Reinforcing Bar Dimensions and Positions Used in Computations:");
  Out.Blank_Line();
  Out.Line_Of("     Bar          Bar Diam.      Bar Area          X              Y     ");
  Out.Line_Of(
      Unit_System.Pick("    Number         inches         sq. in.        inches         inches  ",
                       "    Number         meters         sq. m.         meters         meters  "));
  Out.Line_Of("  ----------     ----------     ----------     ----------     ----------");
  for (int k = 1; k <= n; ++k) {
    Write_Integer_Field(k, 7);
    Write_Blanks(8);
    Write_Real_Field(S.BarDiameter(k), 12);
    Write_Blanks(3);
    // Computed positions go with a single bar size, kept in SingleBarArea; listed bars each have
    // their own area.
    Write_Real_Field(S.b_BarPositionsComputed ? S.SingleBarArea : S.BarAreas(k), 12);
    Write_Blanks(3);
    Write_Coordinate(S.BarX(k));
    Write_Blanks(3);
    Write_Coordinate(S.BarY(k));
    Write_Blank_Line();
  }
  Out.Blank_Line().Blank_Line();
  Out.Line_Of(S.b_BarPositionsComputed
                  ? "NOTE: The positions of the above rebars were computed by Quarn"
                  : "NOTE: The positions of the above rebars were input by the user");
  Out.Blank_Line();
  if (n < 2) return;
  double rd_Spacing = 0.0;
  int i = 0, j = 0;
  fn_Min_Bar_Spacing(rd_Spacing, i, j);
  Out.A("Minimum spacing between any two bars not equal to zero = ");
  // Scaled for printing alone: rd_Spacing itself stays in the section's length unit for the ratio
  // below.
  Write_Spacing(rd_Spacing * Unit_System.rd_Small_Length_Per_Length, 6, Unit_System.Pick(3, 2));
  Out.A(Unit_System.Pick(" inches", " millimeters")).End_Line();
  Out.A("between bars ").I(i, 0).A(" and ").I(j, 0).A(".").End_Line();
  Out.Blank_Line();
  // An aggregate size of 0 would make the ratio a division by zero, so its line is left out.
  if (S.AggregateSize != 0.0) {
    Out.A("Ratio of bar spacing to maximum aggregate size = ")
        .F(rd_Spacing / S.AggregateSize, 0, 2).End_Line();
    Out.Blank_Line();
  }
}
