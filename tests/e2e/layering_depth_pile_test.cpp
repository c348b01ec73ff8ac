// The layering correction through QGO: an equivalent depth far below the pile tip comes from the soil alone, not the pile length.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "soil/layering_correction.hpp"
#include "tests/support/pile_input.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// 8 ft of dense sand (phi = 40 deg, 125 pcf) over cyclic stiff clay with free
// water (c = 400 psf) down to 50 ft, a 48 in pipe pile of `rd_Length_ft`.
Pile_Spec Sand_Over_Weak_Clay(double rd_Length_ft) {
  Pile_Spec Pile;
  Pile.Title = "sand over stiff clay with free water";
  Pile.b_Cyclic = true;
  Pile.b_Layering = true;
  Pile.Sections = {{rd_Length_ft, 48.0, 1.0}};
  Soil_Layer_Spec Sand = Make_Layer(6, 0.0, 8.0, 125.0);
  Sand.rd_Strength[0] = Sand.rd_Strength[1] = 40.0;  // friction angle, degrees
  Sand.rd_k[0] = Sand.rd_k[1] = 225.0;
  Soil_Layer_Spec Clay = Make_Layer(3, 8.0, 50.0, 60.0);
  Clay.rd_Strength[0] = Clay.rd_Strength[1] = 400.0;
  Clay.rd_Eps50[0] = Clay.rd_Eps50[1] = 0.007;
  Clay.rd_k[0] = Clay.rd_k[1] = 500.0;
  Pile.Layers = {Sand, Clay};
  Pile.Cases = {{1, 10000.0, 0.0, 0.0}};
  return Pile;
}

// The row of layer `L` in the report's table of equivalent depths, up to the
// end of its equivalent-depth cell (layer number, top, equivalent top).
std::string Depth_Cells_Of_Layer(const std::string& Report, int L) {
  const std::size_t i_Table = Report.find("Layering Correction Equivalent Depths of Soil & Rock Layers");
  if (i_Table == std::string::npos) return {};
  const std::string Start = "\n  " + std::to_string(L) + " ";
  const std::size_t i_Row = Report.find(Start, i_Table);
  if (i_Row == std::string::npos) return {};
  return Report.substr(i_Row + 1, 3 + 4 + 10 + 2 + 10);
}

// The sand's integral of resistance is matched by the clay, which keeps about
// 3 % of its ultimate resistance at depth, only 348.878 ft down (the
// independent computation of the soil test). The pile lengths differ while
// both layers start above the tip: the equivalent depth of layer 2 and its
// cells in the report are the same, also for the pile of 30 ft, a tenth of
// which lies above that depth.
TEST(LayeringDepthPile, EquivalentDepthFarBelowTheTipDoesNotDependOnThePileLength) {
  const double kExpected_ft = 348.878;  // rounded to the report's digits
  std::string First_Cells;
  for (const double rd_Length_ft : {40.0, 30.0}) {
    SCOPED_TRACE(rd_Length_ft);
    const QGO_Run Run = Run_QGO(Pile_Input_Text(Sand_Over_Weak_Clay(rd_Length_ft), false));
    ASSERT_LE(Run.i_Result, 0) << Run.Messages;
    const double E_ft = Layering_Correction.rd_Equivalent_Depth(2) / 12.0;
    EXPECT_NEAR(E_ft, kExpected_ft, 0.0005);
    const std::string Cells = Depth_Cells_Of_Layer(Run.Report, 2);
    EXPECT_TRUE(Contains(Cells, "    8.0000    348.878")) << Cells;
    if (First_Cells.empty()) First_Cells = Cells;
    EXPECT_EQ(Cells, First_Cells);

    // SI gives the same depth.
    const QGO_Run SI = Run_QGO(Pile_Input_Text(Sand_Over_Weak_Clay(rd_Length_ft), true));
    ASSERT_LE(SI.i_Result, 0) << SI.Messages;
    EXPECT_NEAR(Layering_Correction.rd_Equivalent_Depth(2), E_ft * 0.3048, 1e-6 * E_ft * 0.3048);
  }
}

// "UseLRFD NO" is not the same as no UseLRFD line: it switches the layering
// correction on. The sand-over-clay pile without a UseLayeringCorrection
// line: with "UseLRFD NO" the report says the correction is used and gives
// the equivalent depths; without the line it does neither, and the clay
// below the sand, taken at its own depth instead of the deeper equivalent
// depth, gives another pile-head deflection.
TEST(LayeringDepthPile, UseLrfdNoSwitchesTheCorrectionOnAndNoLineLeavesItOff) {
  const std::string kCorrectionLine = " - Analysis uses layering correction (Method of Georgiadis)";
  const std::string kDepthTable = "Layering Correction Equivalent Depths of Soil & Rock Layers";
  Pile_Spec Pile = Sand_Over_Weak_Clay(40.0);
  Pile.b_Layering = false;
  const std::string Text = Pile_Input_Text(Pile, false);
  const std::string kLine = "UseLayeringCorrection NO\n";
  const std::size_t i_Line = Text.find(kLine);
  ASSERT_NE(i_Line, std::string::npos);
  const std::string Without = Text.substr(0, i_Line) + Text.substr(i_Line + kLine.size());
  const std::string With_No = Text.substr(0, i_Line) + "UseLRFD NO\n" + Text.substr(i_Line + kLine.size());

  const QGO_Run Plain = Run_QGO(Without);
  const QGO_Run Lrfd_No = Run_QGO(With_No);
  ASSERT_LE(Plain.i_Result, 0) << Plain.Messages;
  ASSERT_LE(Lrfd_No.i_Result, 0) << Lrfd_No.Messages;
  EXPECT_FALSE(Contains(Plain.Report, kCorrectionLine));
  EXPECT_FALSE(Contains(Plain.Report, kDepthTable));
  EXPECT_TRUE(Contains(Lrfd_No.Report, kCorrectionLine));
  EXPECT_TRUE(Contains(Lrfd_No.Report, kDepthTable));
  const std::string kHead = "Pile-head deflection             =";
  const std::size_t i_Plain = Plain.Report.find(kHead), i_Lrfd = Lrfd_No.Report.find(kHead);
  ASSERT_NE(i_Plain, std::string::npos);
  ASSERT_NE(i_Lrfd, std::string::npos);
  EXPECT_NE(Plain.Report.substr(i_Plain, 60), Lrfd_No.Report.substr(i_Lrfd, 60));
}

}  // namespace
