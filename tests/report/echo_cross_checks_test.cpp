// Echo cross-checks that no input file reaches, and the truncated cycle count.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "report/report_services.hpp"
#include "tests/report/echo_soil_fixture.hpp"

namespace {

// Runs Print_Input_Data over models written straight into the global records, then checks the
// error number, the message text and the report text. The fixture tests start from one consistent
// model and then change the parts that a cross-check looks at. The error number is 100 above the
// one printed, so 119 appears as No. 19. The last test needs no model: it passes cycle counts
// directly to the functions that truncate and range-check them.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The base SetUp runs first and the consistent model is written on top of it. Tests that loop over
// cases call SetUp again, because gtest runs it once per test and not once per case.
class CrossChecks : public SoilEchoFixture {
 protected:
  void SetUp() override {
    SoilEchoFixture::SetUp();
    Set_Up_Consistent_Lateral_Model();
  }
};

TEST_F(CrossChecks, ConsistentModelCompletesTheEcho) {
  Print_Input_Data();
  EXPECT_EQ(i_Error_Number, 0);
  // The whole message text is compared, so a message added by a cross-check would fail here.
  EXPECT_EQ(Message_Text(),
            "Output of input data begun\n\nFile Path and Names Used for Analysis:\n"
            "\nPath to file locations:       \n\n"
            "\nName of input data file:      \n\n"
            "\nName of output report file:  \n\n"
            "\nName of plot output file:     \n\n"
            "\nName of runtime message file: \n\n\n\n"
            "Output of input data completed\n\n");
}

// The reader puts the first unit-weight point at the ground surface, so only
// a model written directly reaches errors 19 and 20.
TEST_F(CrossChecks, UnitWeightDataMustStartAtTheGroundSurface) {
  struct Case {
    double rd_First_Depth;  // ft below the head; the ground is at 2 ft
    int i_Error;
    const char* Block;
  };
  // With the ground at 2 ft, a first point at 3 is too deep (119), one at 1 lies above the ground
  // (120), and one at 2 matches and lets the echo complete.
  const Case kCases[] = {
      {3.0, 119,
       "**** Input Data Error No. 19 ****\n\n"
       "The depth of the first point of the data for effective unit\n"
       "is located at       3.0000 below the top of the pile.\n"
       "The ground surface is located at       2.0000.\n"
       "The first point for the effective unit weight should be located\n"
       "at the same elevation as the ground surface.\n\n"},
      {1.0, 120,
       "**** Input Data Error No. 20 ****\n\n"
       "Problem:  The first depth of the soil profile is located at 1.0000\n"
       "          below the top of the pile.\n"
       "          The ground surface is elevation is located at 2.0000.\n"
       "Solution: Correct the input data so that the first depth of the soil profile \n"
       "          data is be located at the same elevation as the ground surface.\n\n"},
      {2.0, 0, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rd_First_Depth);
    SetUp();
    Soil_Layer.XUnitWeightPoint(1) = c.rd_First_Depth;
    Print_Input_Data();
    EXPECT_EQ(i_Error_Number, c.i_Error);
    const std::string Messages = Message_Text();
    EXPECT_EQ(Contains(Messages, "Output of input data completed"), c.i_Error == 0);
    // The accepted case has no error block to look for, and its printed number would come out as 0
    // - 100 = -100 below.
    if (c.i_Error == 0) continue;
    EXPECT_TRUE(Contains(Messages, c.Block)) << Messages;
    // The report carries the same block as the messages, followed directly by the closing line;
    // 119 - 100 = 19 gives INP00019.
    EXPECT_TRUE(Contains(Report_Text(), std::string(c.Block) +
                                            "\n\nQuarn ended prematurely due to input error "
                                            "number INP000" +
                                            std::to_string(c.i_Error - 100) + "\n"));
  }
}

TEST_F(CrossChecks, ProfilePointsOutsideTwoToFortyAreInputError17) {
  struct Case {
    int i_Points;
    bool b_Tip_Note;
  };
  // The two counts lie just outside either end of the range; only the single point brings the
  // extra note about the tip.
  for (const Case c : {Case{1, true}, Case{41, false}}) {
    SCOPED_TRACE(c.i_Points);
    SetUp();
    Pile_Property_Profile.i_Number_of_Profile_Points = c.i_Points;
    Print_Input_Data();
    EXPECT_EQ(i_Error_Number, 117);
    std::string Block =
        "\n\n**** Input Data Error No. 17 ****\n\n"
        "The number of points to define the pile properties is 2 to 40, not the input value of " +
        std::to_string(c.i_Points) + "\n\n";
    if (c.b_Tip_Note) {
      Block +=
          "The number of input values for pile diameter = 1 \n"
          "Please add the properties for the tip of the pile.\n\n";
    }
    EXPECT_TRUE(Contains(Message_Text(), Block));
    EXPECT_TRUE(Contains(Report_Text(), Block + "\n\nQuarn ended prematurely due to input error "
                                                "number INP00017\n"));
  }
}

// Error 28 does not stop the echo; a later cross-check still reports its own
// error, which is the one the run ends with.
TEST_F(CrossChecks, LaterCrossCheckOverridesTheCycleError) {
  Analysis_Options.Loading = true;
  // NaN truncates to 0, the count that error 28 prints. It also counts as below range, which error
  // 22 rejects, so the run ends with 122 although the text of error 28 is already in the report.
  Analysis_Options.rd_Number_of_Cycles = kNaN;
  Print_Input_Data();
  EXPECT_EQ(i_Error_Number, 122);
  const std::string Report = Report_Text();
  EXPECT_TRUE(
      Contains(Report, "Number of cycles of loading = 0\n\n\n\n**** Input Data Error No. 28"))
      << Report;
  EXPECT_TRUE(Contains(Report,
                       "loading was specified as            0 (must range from 2 to "
                       "5000).\n"))
      << Report;
}

// Counts that a written model may hold beyond their arrays: every table of
// the echo stops at its array's end, and no index goes outside it.
TEST_F(CrossChecks, CountsBeyondTheirArraysReadOnlyTheArrays) {
  Analysis_Options_Record& O = Analysis_Options;
  O.UseSoilMovement_ALL = O.UseDistributedLoading_ALL = true;
  O.UsePYModifiers = O.UseTipShear = O.ComputePushover = true;
  O.PrintPYCurves = 1;
  Load_Case.i_Number_of_Load_Cases = 500;
  PY_Multiplier.i_Number_of_PY_Multipliers = MAX_PY_MULTIPLIERS + 10;
  PY_Multiplier.rd_PY_Multiplier_Depth(1) = 2.0;
  Tip_Shear_Curve.i_Number_of_Tip_Shear_Points = MAX_TIP_SHEAR_POINTS + 5;
  for (int i = 1; i <= MAX_TIP_SHEAR_POINTS; ++i) Tip_Shear_Curve.rd_Tip_Displacement(i) = i - 1;
  Pushover_Control.i_Pushover_Distribution = 2;
  Pushover_Control.i_Number_of_Pushover_Points = PUSHOVER_USER_STORAGE + 1;
  PY_Output_Depth.i_Number_of_PY_Output_Depths = MAX_PY_OUTPUT_DEPTHS + 1;
  for (int i = 1; i <= MAX_PY_OUTPUT_DEPTHS; ++i) PY_Output_Depth.rd_PY_Output_Depth(i) = 10.0;
  // The returned index picks curve 2 L - 1 (layer 2 would give curve 3) before the layer count is
  // overwritten with a value past the array.
  const int L = Add_Layer(SOIL_USER_PY, 50.0, 60.0);
  User_PY_Curve.i_Number_of_Points(2 * L - 1) = MAX_USER_PY_POINTS + 3;
  Soil_Layer.i_Number_of_Layers = MAX_LAYERS + 5;
  Pile_Section.i_Number_of_Sections = MAX_SECTIONS + 5;
  Pile_Section.Section(1).i_Section_Type = SECTION_USER_CURVES;
  Pile_Section.Section(1).b_Input_M_Curvature = true;
  Pile_Section.Section(1).i_Number_of_Curves = MAX_USER_CURVES + 1;
  Pile_Section.Section(1).i_Curve_Points(1) = MAX_USER_CURVE_POINTS + 1;
  Pile_Property_Profile.i_Number_of_Profile_Points = MAX_PROFILE_POINTS + 5;
  Print_Input_Data();
  // Error 17 is the expected end of this run; the bounds themselves are tested by the next check,
  // which wants no internal error among the messages.
  EXPECT_EQ(i_Error_Number, 117);  // 45 profile points
  EXPECT_FALSE(Contains(Message_Text(), "Internal error")) << Message_Text();
}

TEST(CycleCount, TruncationNeverConvertsANonFiniteValue) {
  struct Case {
    double rd_Cycles;
    long long i_Truncated;
    bool b_Below_Range;  // rejected by error 22
  };
  // Fractions are dropped towards zero, so -3.5 becomes -3. Values beyond a 32-bit integer are
  // held at its limits, because converting them directly is undefined in C++. Infinity and 1e300
  // are flagged below range although their truncated value is far above 2, so the flag cannot be
  // derived from that value alone.
  const Case kCases[] = {
      {50.7, 50, false},
      {1.999, 1, true},
      {2.0, 2, false},
      {6000.0, 6000, false},  // error 28 only
      {-3.5, -3, true},
      {kNaN, 0, true},
      {kInf, 2147483647, true},
      {1.0e300, 2147483647, true},
      {-kInf, -2147483648LL, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rd_Cycles);
    EXPECT_EQ(Truncated_Cycles(c.rd_Cycles), c.i_Truncated);
    EXPECT_EQ(Cycles_Below_Range(c.rd_Cycles), c.b_Below_Range);
  }
}

}  // namespace
