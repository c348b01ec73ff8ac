// p-y output depths echo: the requested depths checked against the embedded pile, and their table.
#include <cmath>
#include <string>
#include <string_view>

#include "base/errors.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"
#include "input/unit_labels.hpp"
#include "report/input_echo_parts.hpp"

namespace {

// Error 30: a depth below the tip of the battered pile.
void Report_Depth_Below_Tip(int i, double d, double T) {
  // One trimmed label serves both depths. The finished sentence goes last in the list below, after
  // the fixed problem and solution lines.
  const std::string_view Length = Trimmed(Unit_Labels.Unit_Input_Length);
  std::string Detail = "Input Point " + I0(i) + " at " + Minimal_F(Report(), d, 2) + " ";
  Detail.append(Length);
  Detail.append(" was not printed because it is below the pile tip, at ");
  Detail.append(Minimal_F(Report(), T, 2)).append(" ").append(Length);
  Write_To_Messages_And_Report(
      {"**** Input Data Error No. 30 ****", "", "",
       "Problem:  Printing of a p-y curve was specified below the pile tip.", "", "",
       "Solution:  Specify printing depths only for depths above the pile tip.", "", "", Detail});
  Report_Error("INP00030", 130);
}

// Error 29: a depth above the ground surface or above the pile head.
void Report_Depth_Above_Ground() {
  // The two texts differ in blanks and indents, so the outputs get separate lists instead of the
  // shared writer that error 30 uses.
  Write_Lines(Messages(),
              {"**** Input Data Error No. 29 ****", "",
               "Problem:  A depth above the ground surface was specified for the printing",
               "of a p-y curve.", "",
               "Solution:  Specify a depth between the ground surface and pile tip.", ""});
  Write_Lines(Report(),
              {"**** Input Data Error No. 29 ****", "",
               "Problem:  A depth above the ground surface was specified for the printing ",
               "          of a p-y curve.", "",
               "Solution: Specify a depth between the ground surface and pile tip.", ""});
  Report_Error("INP00029", 129);
}

}  // namespace

// Checks the depths in input order and prints the table when every one of them passes. The first
// bad depth writes its error and ends the routine, leaving the record with the count and print
// flags of the depths accepted before it.
void Print_PY_Output_Depths() {
  PY_Output_Depth_Record& D = PY_Output_Depth;
  Output_Unit& Out = Report();
  const std::string_view Length = Trimmed(Unit_Labels.Unit_Input_Length);
  const double G = Soil_Layer.XGroundSurface;
  // The vertical depth of the tip of the battered pile.
  const double T =
      std::cos(Pile_Batter_And_Slope.rd_Pile_Batter_Angle) * Pile_Property_Profile.PileLength;
  Print_Section_Heading("Specified Depths for Output of p-y Curves");

  // The entered count must be read before the record's own count is reset below. A count above the
  // array limit is cut to it, and zero or less skips the loop, which leaves printing off.
  int n = D.i_Number_of_PY_Output_Depths;
  n = n > MAX_PY_OUTPUT_DEPTHS ? MAX_PY_OUTPUT_DEPTHS : n;
  D.i_Number_of_PY_Output_Depths = 0;
  Analysis_Options.PrintPYCurves = 0;
  Analysis_Options.b_PrintPYCurves = false;
  for (int i = 1; i <= n; ++i) {
    const double d = D.rd_PY_Output_Depth(i);
    // Both ends are included. With ground at 2 and the tip at 49.75, depths 2 and 49.75 pass, 60
    // gives error 30 and 1 gives error 29.
    if (G <= d && 0.0 <= d && d <= T) {
      // Each earlier depth was accepted, otherwise the loop would have ended, so k equals i here.
      const int k = ++D.i_Number_of_PY_Output_Depths;
      D.rd_PY_Output_Depth(k) = d;
      Analysis_Options.PrintPYCurves = 1;
      Analysis_Options.b_PrintPYCurves = true;
    } else if (d > T) {
      Report_Depth_Below_Tip(i, d, T);
      return;
    } else {
      Report_Depth_Above_Ground();
      return;
    }
  }

  const int i_Accepted = D.i_Number_of_PY_Output_Depths;
  Out.A("Lateral load-transfer (p-y) curves are computed and output at ")
      .I(i_Accepted, 0)
      .A(" depths.")
      .End_Line();
  Out.Line_Of("(Note that load-transfer values are computeded at the specified depths and ");
  Out.Line_Of("may differ from values computed at nodal points )");
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("Depth      Depth Below Pile Head      Depth Below Ground Surface");
  Out.A(" No.").T(22).A(Length).T(49).A(Length).End_Line();
  Out.Line_Of("-----      ---------------------      --------------------------");
  // d - G turns a depth below the pile head into one below ground: 10 with ground at 2 prints 8.
  for (int j = 1; j <= i_Accepted; ++j) {
    const double d = D.rd_PY_Output_Depth(j);
    Out.I(j, 3).F(d, 22, 3).F(d - G, 27, 3).End_Line();
  }
  Out.Blank_Line();
  Out.A("Depth of ground surface below top of pile = ")
      .A(Left_Adjusted_F(Out, G, 4))
      .X(1)
      .A(Length)
      .End_Line();
  Out.Blank_Line().Blank_Line().Blank_Line();
}
