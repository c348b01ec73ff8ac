// Pile-head loading echo: the conventional load cases with their conditions, thrusts and legend.
#include <string>
#include <string_view>

#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "report/input_echo_parts.hpp"

namespace {

// Prints the column heading for the rows of Print_Pile_Head_Loading. Both must work with the same
// b_Narrow, since the narrow form drops the last column. Without a known unit system the line with
// the force unit is left out and the dashes follow the titles directly.
void Write_Heading(bool b_Narrow) {
  Output_Unit& Out = Report();
  if (b_Narrow) {
    Out.Line_Of("Load    Load         Condition               Condition            Axial Thrust  ");
    if (Unit_System.b_Known) {
      Out.Line_Of(Unit_System.Pick(
          " No.    Type             1                       2                 Force, lbs   ",
          " No.    Type             1                       2                 Force, kN    "));
    }
    Out.Line_Of("-----   ----   --------------------   -----------------------   ----------------");
    return;
  }
  Out.Line_Of(
      "Load    Load         Condition               Condition            Axial Thrust      "
      "Compute Top y ");
  if (Unit_System.b_Known) {
    Out.Line_Of(Unit_System.Pick(
        " No.    Type             1                       2                 Force, lbs      "
        "vs. Pile Length",
        " No.    Type             1                       2                 Force, kN       "
        "vs. Pile Length"));
  }
  Out.Line_Of(
      "-----   ----   --------------------   -----------------------   ----------------   "
      "---------------");
}

// One blank and the unit after a value, padded with blanks to w characters
// in all, so that the next condition and the thrust fall under their dashes.
void Write_Unit(std::string_view Unit, int w) {
  Output_Unit& Out = Report();
  Out.X(1).A(Unit);
  // The leading blank counts in w: the unit lbs in a field of 7 is followed by 7 - 1 - 3 = 3
  // blanks.
  Out.X(w - 1 - static_cast<int>(Unit.size()));
}

}  // namespace

void Print_Pile_Head_Loading() {
  const Load_Case_Record& C = Load_Case;
  const bool b_Narrow = Analysis_Options.PrintNarrowReport;
  Output_Unit& Out = Report();
  const std::string Force(Trimmed(Unit_Labels.Unit_Force));
  const std::string Length(Trimmed(Unit_Labels.Unit_Length));
  const std::string Moment = Length + std::string(Trimmed(Unit_Labels.Unit_Dash)) + Force;
  const std::string Slope = Length + std::string(Trimmed(Unit_Labels.Unit_Slash)) + Length;

  Print_Section_Heading("Pile-head Loading and Pile-head Fixity Conditions");
  Out.A("Number of loads specified = ").I(C.i_Number_of_Load_Cases, 0).End_Line();
  Out.Blank_Line();
  Write_Heading(b_Narrow);

  int N = C.i_Number_of_Load_Cases;
  // The count line above shows the number as entered; the rows stop at the stored cases. A
  // negative number gives no rows.
  N = N > LOAD_CASE_STORAGE ? LOAD_CASE_STORAGE : N;
  for (int c = 1; c <= N; ++c) {
    const int t = C.i_Load_Type(c);
    // A case of unknown type gets no row, but c still advances, so the following rows keep their
    // own case numbers.
    if (t < LOAD_TYPE_FIRST || t > LOAD_TYPE_LAST) continue;
    // Types 1 to 3 give the shear as first condition, types 4 and 5 the deflection; type 5, for
    // example, prints y with the length unit and S with the slope unit.
    const bool b_Shear = t <= 3;
    // The widths here match the dashes of Write_Heading: 4 + 5 + 1 + 5 = 15 characters stand
    // before the first condition, which takes 4 + 12 + 7 = 23, and the second takes 4 + 12 + 10 =
    // 26. A changed width must be changed in the heading too.
    Out.I(c, 4).X(5).I(t, 1).X(5).A(b_Shear ? "V = " : "y = ");
    Write_Real_Field(C.rd_Load_Condition_1(c), 12);
    Write_Unit(b_Shear ? Force : Length, 7);
    Out.A(t == 2 || t == 5 ? "S = " : t == 3 ? "R = " : "M = ");
    Write_Real_Field(C.rd_Load_Condition_2(c), 12);
    // The rotational stiffness of type 3 takes the moment unit, as the radian in it has no
    // dimension.
    Write_Unit(t == 2 || t == 5 ? Slope : Moment, 10);
    Write_Real_Field(C.rd_Axial_Thrust(c), 15);
    if (!b_Narrow) {
      Out.X(9);
      // The flag is read for shear types alone, so a value stored with type 4 or 5 has no effect
      // on the row.
      if (b_Shear) {
        Out.A(C.b_Compute_Ytop_vs_Length(c) ? " Yes" : " No");
      } else {
        Out.A(" N.A.");
      }
    }
    Out.End_Line();
  }

  Out.Blank_Line();
  Out.Line_Of("V = shear force applied normal to pile axis");
  Out.Line_Of("M = bending moment applied to pile head");
  Out.Line_Of("y = lateral deflection normal to pile axis");
  Out.Line_Of("S = pile slope relative to original pile batter angle");
  Out.Line_Of("R = rotational stiffness applied to pile head");
  Out.Line_Of("Values of top y vs. pile lengths can be computed only for load types with");
  Out.Line_Of("specified shear loading (Load Types 1, 2, and 3).");
  Out.Line_Of("Thrust force is assumed to be acting axially for all pile batter angles.");
  Out.Blank_Line().Blank_Line();
}
