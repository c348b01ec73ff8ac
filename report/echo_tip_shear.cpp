// Tip shear curve echo: the table of tip shear against tip displacement and its checks.
#include <string>
#include <string_view>

#include "base/errors.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "report/input_echo_parts.hpp"

namespace {

// Error 50 at point k.
void Report_Tip_Shear_Error(int k) {
  const std::string Point = "           error at point " + I0(k) + ".";
  Write_To_Messages_And_Report(
      {"**** Input Data Error No. 50 ****", "",
       "Problem:   The input data for shear resistance at the pile tip appears to be in ", Point,
       "", "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
       "           increase in deflection and magnitude."});
  Report_Error("INP00050", 150);
}

}  // namespace

void Print_Tip_Shear_Curve() {
  const Tip_Shear_Curve_Record& C = Tip_Shear_Curve;
  Output_Unit& Out = Report();
  Print_Section_Heading("Shear Resistance Curve at Pile Tip");
  Out.Line_Of("Point     Displacement     Tip Shear Force");
  Out.A(" No.")
      .T(16)
      .A(Trimmed(Unit_Labels.Unit_Length))
      .T(36)
      .A(Trimmed(Unit_Labels.Unit_Force))
      .End_Line();
  Out.Line_Of("-----     ------------     ---------------");
  int n = C.i_Number_of_Tip_Shear_Points;
  n = n < 0 ? 0 : n > MAX_TIP_SHEAR_POINTS ? MAX_TIP_SHEAR_POINTS : n;
  for (int i = 1; i <= n; ++i) {
    Out.I(i, 4)
        .X(5)
        .F(C.rd_Tip_Displacement(i), 10, 3)
        .X(10)
        .F(C.rd_Tip_Shear_Force(i), 10, 3)
        .End_Line();
  }
  // A curve without points writes one empty line in place of its rows and
  // has no first point to check.
  if (n == 0) {
    Out.Blank_Line();
  } else {
    // A NaN displacement fails here (it is not 0) but passes the order test.
    if (C.rd_Tip_Displacement(1) != 0.0) {
      Report_Tip_Shear_Error(1);
      return;
    }
    for (int i = 2; i <= n; ++i) {
      if (C.rd_Tip_Displacement(i - 1) >= C.rd_Tip_Displacement(i)) {
        Report_Tip_Shear_Error(i);
        return;
      }
    }
  }
  Out.Blank_Line().Blank_Line().Blank_Line();
}
