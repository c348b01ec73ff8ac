// p-y output depths echo: depths kept within the embedded pile, input errors 29 and 30.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/section_records.hpp"
#include "input/soil_records.hpp"
#include "tests/report/echo_fixture.hpp"

namespace {

// Checks the echo of the depths at which p-y curves are to be printed: which depths pass, what the
// table shows and what is written when one is refused. The tests fill the shared input records
// through Set_Up_Pile, call Print_PY_Output_Depths, then read the error number, the report and the
// message text. That order matters, since the call reads the records and may change the print
// option in them. A depth equal to the ground surface or to the tip is accepted.
constexpr double kPi = 3.141592653589793;

class PYOutputDepths : public EchoFixture {
 protected:
  // A pile of `rd_Length` ft with its ground surface `rd_Ground` ft below the
  // head, battered `rd_Batter_Degrees`, and the requested depths.
  static void Set_Up_Pile(double rd_Length, double rd_Ground, double rd_Batter_Degrees,
                          const std::vector<double>& Depths) {
    Pile_Property_Profile.PileLength = rd_Length;
    Soil_Layer.XGroundSurface = rd_Ground;
    // The record holds the angle in radians, so 20 degrees is stored as about 0.349.
    Pile_Batter_And_Slope.rd_Pile_Batter_Angle = rd_Batter_Degrees * kPi / 180.0;
    // Switched on beforehand, so that a 0 found afterwards must come from the printing call.
    Analysis_Options.PrintPYCurves = 1;
    PY_Output_Depth.i_Number_of_PY_Output_Depths = static_cast<int>(Depths.size());
    for (std::size_t i = 0; i < Depths.size(); ++i)
      PY_Output_Depth.rd_PY_Output_Depth(static_cast<int>(i) + 1) = Depths[i];
  }
};

TEST_F(PYOutputDepths, DepthsWithinThePileAreListedBelowBothReferences) {
  Set_Up_Pile(50.0, 2.0, 0.0, {2.0, 10.0, 50.0});
  Print_PY_Output_Depths();
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(PY_Output_Depth.i_Number_of_PY_Output_Depths, 3);
  EXPECT_EQ(Analysis_Options.PrintPYCurves, 1);
  // Depth below ground is the depth below the head less the 2 ft ground offset, so 50 gives 48.
  // Numbers end in columns 22 and 27 characters wide, so the padding loses a blank when a number
  // gains a digit.
  const std::string Expected =
      "Lateral load-transfer (p-y) curves are computed and output at 3 depths.\n"
      "(Note that load-transfer values are computeded at the specified depths and \n"
      "may differ from values computed at nodal points )\n\n\n"
      "Depth      Depth Below Pile Head      Depth Below Ground Surface\n"
      " No." +
      std::string(17, ' ') + "ft" + std::string(25, ' ') + "ft\n" +
      "-----      ---------------------      --------------------------\n"
      "  1" +
      std::string(17, ' ') + "2.000" + std::string(22, ' ') + "0.000\n" + "  2" +
      std::string(16, ' ') + "10.000" + std::string(22, ' ') + "8.000\n" + "  3" +
      std::string(16, ' ') + "50.000" + std::string(21, ' ') + "48.000\n" +
      "\nDepth of ground surface below top of pile = 2.0000 ft\n\n\n\n";
  const std::string Report = Report_Text();
  EXPECT_TRUE(Contains(Report, Expected)) << Report;
}

TEST_F(PYOutputDepths, DepthBelowTheBatteredTipIsInputError30) {
  // cos(20 degrees) x 50 ft = 46.985 ft.
  Set_Up_Pile(50.0, 2.0, 20.0, {2.0, 10.0, 50.0});
  Print_PY_Output_Depths();
  // The error number is the message number plus 100. Only the third depth fails, because the limit
  // is the vertical depth of the tip and not the 50 ft pile length.
  EXPECT_EQ(i_Error_Number, 130);
  const std::string Block =
      "**** Input Data Error No. 30 ****\n\n\n"
      "Problem:  Printing of a p-y curve was specified below the pile tip.\n\n\n"
      "Solution:  Specify printing depths only for depths above the pile tip.\n\n\n"
      "Input Point 3 at 50.00 ft was not printed because it is below the pile tip, at 46.98 ft\n";
  EXPECT_EQ(Message_Text(), Block);
  const std::string Report = Report_Text();
  EXPECT_TRUE(Contains(Report, Block + "\n\nQuarn ended prematurely due to input error number "
                                       "INP00030\n"))
      << Report;
  // A refused depth must leave no part of the table heading in the report.
  EXPECT_FALSE(Contains(Report, "Lateral load-transfer")) << Report;
}

TEST_F(PYOutputDepths, DepthAboveTheGroundIsInputError29) {
  struct Case {
    const char* Name;
    double rd_Length, rd_Ground, rd_Depth;
    int i_Error;
  };
  // In the second row -1 lies below the ground at -3 but above the head, and is still error 29. In
  // the third, 55 is both above the ground at 60 and below the tip at 50, so the tip check has to
  // win.
  const Case kCases[] = {
      {"above the ground surface", 50.0, 2.0, 1.0, 129},
      {"above the pile head", 50.0, -3.0, -1.0, 129},
      {"below a tip that is above the ground: error 30", 50.0, 60.0, 55.0, 130},
      {"at the ground surface", 50.0, 2.0, 2.0, 0},
      {"at the tip", 50.0, 2.0, 50.0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    Set_Up_Pile(c.rd_Length, c.rd_Ground, 0.0, {c.rd_Depth});
    Print_PY_Output_Depths();
    EXPECT_EQ(i_Error_Number, c.i_Error);
    if (c.i_Error != 129) continue;
    // The message and the report word this error alike but break and indent the lines differently,
    // so each text needs its own expected string.
    EXPECT_EQ(Message_Text(),
              "**** Input Data Error No. 29 ****\n\n"
              "Problem:  A depth above the ground surface was specified for the printing\n"
              "of a p-y curve.\n\n"
              "Solution:  Specify a depth between the ground surface and pile tip.\n\n");
    EXPECT_TRUE(Contains(Report_Text(),
                         "**** Input Data Error No. 29 ****\n\n"
                         "Problem:  A depth above the ground surface was specified for the "
                         "printing \n"
                         "          of a p-y curve.\n\n"
                         "Solution: Specify a depth between the ground surface and pile tip.\n\n"
                         "\n\nQuarn ended prematurely due to input error number INP00029\n"));
  }
}

TEST_F(PYOutputDepths, NoDepthsTurnThePrintingOff) {
  Set_Up_Pile(50.0, 0.0, 0.0, {});
  Print_PY_Output_Depths();
  EXPECT_EQ(Analysis_Options.PrintPYCurves, 0);
  EXPECT_EQ(i_Error_Number, 0);
  const std::string Report = Report_Text();
  EXPECT_TRUE(Contains(Report, "output at 0 depths.\n")) << Report;
  // The ground line follows the dashes with no depth row between them.
  EXPECT_TRUE(Contains(Report,
                       "-----      ---------------------      --------------------------\n"
                       "\nDepth of ground surface below top of pile = 0.0000 ft\n"))
      << Report;
}

}  // namespace
