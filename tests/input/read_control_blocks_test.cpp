// Tests of the analysis-control blocks: tip shear, batter, multipliers, soil movements, output depths, controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_model.hpp"
#include "tests/input/reader_fixture.hpp"
#include "tests/support/qgo_run.hpp"
#include "input/unit_labels.hpp"

namespace {

// Returns the global error number that the reader leaves behind, as readers have no result of
// their own. Nothing here clears it beforehand, so a test builds its Reader_Fixture first.
int Read_Block(void (*Reader)()) {
  Reader();
  return i_Error_Number;
}

// The first record is the ground slope and the second the batter: 10 and 5 degrees times pi/180,
// with their difference of 5 degrees. The comparison is exact, so a conversion that rounds
// differently in the last bit fails.
TEST(ReadBatterAndSlope, AnglesAreStoredInRadians) {
  Reader_Fixture Run("10\n5.0\n");
  ASSERT_EQ(Read_Block(Read_Batter_And_Slope), 0);
  EXPECT_EQ(Pile_Batter_And_Slope.rd_Ground_Slope_Angle, 0.17453292519943295);
  EXPECT_EQ(Pile_Batter_And_Slope.rd_Pile_Batter_Angle, 0.08726646259971647);
  EXPECT_EQ(Pile_Batter_And_Slope.rd_Slope_Minus_Batter, 0.08726646259971647);
  EXPECT_EQ(Run.Message_Text(), "Reading pile batter and ground slope angles\n");
}

// No option is switched on here, yet both points are stored. A point line holds its number,
// displacement and force, and the arrays are indexed from 1.
TEST(ReadTipShear, PointsAreReadWhateverTheOption) {
  Reader_Fixture Run("2\n1 0.0 0.0\n2 0.5 1200.0\n");
  ASSERT_EQ(Read_Block(Read_Tip_Shear), 0);
  EXPECT_EQ(Tip_Shear_Curve.i_Number_of_Tip_Shear_Points, 2);
  EXPECT_EQ(Tip_Shear_Curve.rd_Tip_Displacement(2), 0.5);
  EXPECT_EQ(Tip_Shear_Curve.rd_Tip_Shear_Force(2), 1200.0);
  EXPECT_EQ(Run.Message_Text(), "Reading tip shear data\n");
}

// With a count of zero the reader succeeds silently; the progress line belongs to the points, not
// to the block.
TEST(ReadTipShear, NoPointsWritesNoProgressLine) {
  Reader_Fixture Run("0\n");
  ASSERT_EQ(Read_Block(Read_Tip_Shear), 0);
  EXPECT_EQ(Run.Message_Text(), "");
}

// The count is stored although no multipliers follow from it. Had the reader gone on, it would
// have met GROUPEFF where a number is due.
TEST(ReadPYMultipliers, WithoutTheOptionOnlyTheCountIsRead) {
  Reader_Fixture Run("3\nGROUPEFF\n");
  ASSERT_EQ(Read_Block(Read_PY_Multipliers), 0);
  EXPECT_EQ(PY_Multiplier.i_Number_of_PY_Multipliers, 3);
  EXPECT_EQ(Run.Message_Text(), "");
}

TEST(ReadSoilMovements, OneProfileInSiIsStoredInMetres) {
  Reader_Fixture Run("3\n1 0.0 25.0\n2 3.0 10\n3 6.0 0\n");
  // The unit choice is held in two places, the option field and the state behind Set_Unit_System.
  // Both are given the same value before the reader runs.
  Analysis_Options.IUNITS = UNITS_SI;
  Set_Unit_System(UNITS_SI);
  Analysis_Options.UseSoilMovement_ONE = true;
  ASSERT_EQ(Read_Block(Read_Soil_Movements), 0);
  EXPECT_EQ(Soil_Movement_Profile.i_Number_of_Soil_Movement_Points(1), 3);
  // Movements are divided by 1000 in SI, so 25.0 becomes 0.025 and 10 becomes 0.01. Depths are the
  // second field of the line and are stored as read.
  EXPECT_EQ(Soil_Movement_Profile.rd_Soil_Movement(1)(1), 0.025);
  EXPECT_EQ(Soil_Movement_Profile.rd_Soil_Movement(1)(2), 0.01);
  EXPECT_EQ(Soil_Movement_Profile.rd_Soil_Movement_Depth(1)(3), 6.0);
  EXPECT_EQ(Run.Message_Text(), "Reading soil movement data\n");
}

// Profile 1 is the slot of the single common profile and stays empty here. The profile of load
// case k goes to slot k + 1, so the two blocks in the text land in slots 2 and 3.
TEST(ReadSoilMovements, ProfilesPerCaseKeepUsMovementsAsRead) {
  Reader_Fixture Run("2\n1 0.0 1.5\n2 10.0 0.0\n2\n1 0.0 2.5\n2 20.0 0.5\n");
  Analysis_Options.IUNITS = UNITS_US;
  Set_Unit_System(UNITS_US);
  Analysis_Options.UseSoilMovement_ALL = true;
  // Has to be set before the read: the text has no count of profiles, so the number of load cases
  // tells how many follow.
  Load_Case.i_Number_of_Load_Cases = 2;
  ASSERT_EQ(Read_Block(Read_Soil_Movements), 0);
  EXPECT_EQ(Soil_Movement_Profile.i_Number_of_Soil_Movement_Points(1), 0);
  EXPECT_EQ(Soil_Movement_Profile.rd_Soil_Movement(2)(1), 1.5);
  EXPECT_EQ(Soil_Movement_Profile.rd_Soil_Movement_Depth(2)(2), 10.0);  // ft until converted
  EXPECT_EQ(Soil_Movement_Profile.rd_Soil_Movement(3)(2), 0.5);
  EXPECT_EQ(Run.Message_Text(), "Reading multiple soil movement profile data\n");
}

// A count of 1 would be refused with error 53 if it were read, so the zero result also shows that
// the line was left alone.
TEST(ReadSoilMovements, NothingIsReadWithoutTheOption) {
  Reader_Fixture Run("1\n");
  ASSERT_EQ(Read_Block(Read_Soil_Movements), 0);
  EXPECT_EQ(Run.Message_Text(), "");
}

// i_Expected_Error is 0 or the error number plus 100, so error 53 is returned as 153.
struct Movement_Count_Case {
  int i_Count;
  bool b_All;      // the count belongs to the second profile of a per-case block
  int i_Expected_Error;
};

// Both limits are inclusive: 2 and 100 pass, 1 and 101 fail. The last row expects 0 after rows
// that failed, so an error number carried over from one row to the next would show up.
TEST(ReadSoilMovements, ProfileCountOutsideTwoToOneHundredIsError53) {
  const Movement_Count_Case kCases[] = {
      {2, false, 0}, {100, false, 0}, {1, false, 153}, {101, false, 153}, {-4, false, 153},
      {1, true, 153}, {101, true, 153}, {100, true, 0},
  };
  for (const Movement_Count_Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.i_Count) + (c.b_All ? " per case" : " one"));
    std::string Text;
    // A valid first profile of two points comes before the tested count, so that the count is met
    // in the second profile.
    if (c.b_All) Text = "2\n1 0 0\n2 1 0\n";
    Text += std::to_string(c.i_Count) + "\n";
    // Writes as many points as the count promises, with depths 1, 2, 3 and so on. For -4 the loop
    // doesn't run and the text ends with the count.
    for (int k = 1; k <= c.i_Count; ++k) Text += std::to_string(k) + " " + std::to_string(k) + " 0.1\n";
    // Built inside the loop so that each row has its own input and output; it is destroyed at the
    // end of the pass, also when `continue` leaves early.
    Reader_Fixture Run(Text);
    Analysis_Options.IUNITS = UNITS_US;
    Set_Unit_System(UNITS_US);
    // Exactly one of the two options is on in a row.
    Analysis_Options.UseSoilMovement_ONE = !c.b_All;
    Analysis_Options.UseSoilMovement_ALL = c.b_All;
    Load_Case.i_Number_of_Load_Cases = 2;
    EXPECT_EQ(Read_Block(Read_Soil_Movements), c.i_Expected_Error);
    if (c.i_Expected_Error == 0) continue;
    const std::string Block = "**** Input Data Error No. 53 ****\n\n"
                              "Number of lines specified for soil movement data = " +
                              std::to_string(c.i_Count) +
                              "\nThe number of lines of soil movement data cannot be less than 2 "
                              "or exceed 100.\n\n";
    EXPECT_TRUE(Contains(Run.Message_Text(), Block));
    // The report must also hold the closing line about the early end, straight after the same
    // block; for the messages only the block is checked.
    EXPECT_TRUE(Contains(Run.Report_Text(),
                         Block + "\n\nQuarn ended prematurely due to input error number INP00053\n"));
  }
}

// Sorted, the depths are 5.0, 5.0000005, 10.0 and 20.0. The second is 5e-7 from the first and is
// dropped, so the stored count is 3 and not the 4 in the file.
TEST(ReadPYOutputDepths, DepthsAreSortedAndNearRepeatsDropped) {
  Reader_Fixture Run("4\n1 10.0\n2 5.0\n3 5.0000005\n4 20.0\n");
  Analysis_Options.PrintPYCurves = 1;
  // Values planted far outside the three depths in use. They must be zero afterwards, which shows
  // that the reader clears its arrays and leaves nothing from an earlier run.
  PY_Output_Depth.rd_PY_Output_Y(2)(50) = 3.0;
  PY_Output_Depth.i_PY_Output_Integer_2(100) = 4;
  ASSERT_EQ(Read_Block(Read_PY_Output_Depths), 0);
  EXPECT_EQ(PY_Output_Depth.i_Number_of_PY_Output_Depths, 3);
  EXPECT_EQ(PY_Output_Depth.rd_PY_Output_Depth(1), 5.0);
  EXPECT_EQ(PY_Output_Depth.rd_PY_Output_Depth(2), 10.0);
  EXPECT_EQ(PY_Output_Depth.rd_PY_Output_Depth(3), 20.0);
  EXPECT_EQ(PY_Output_Depth.rd_PY_Output_Y(2)(50), 0.0);
  EXPECT_EQ(PY_Output_Depth.i_PY_Output_Integer_2(100), 0);
  EXPECT_EQ(Run.Message_Text(), "Reading p-y output depths and optional y-values data\n");
}

// Sorting gives 1.0, 1.0, 1.0000006, 1.0000012, 3.0. Each depth has to be compared with the last
// one kept; comparing neighbours would also drop 1.0000012 and leave two.
TEST(ReadPYOutputDepths, EveryLaterDepthWithinTheToleranceOfAKeptOneGoes) {
  // 1.0000006 lies within 1e-6 of 1.0 and goes; 1.0000012 lies within 1e-6 of
  // the dropped 1.0000006 but not of the kept 1.0, so it stays.
  Reader_Fixture Run("5\n1 1.0000012\n2 1.0\n3 1.0000006\n4 1.0\n5 3.0\n");
  Analysis_Options.PrintPYCurves = 1;
  ASSERT_EQ(Read_Block(Read_PY_Output_Depths), 0);
  ASSERT_EQ(PY_Output_Depth.i_Number_of_PY_Output_Depths, 3);
  EXPECT_EQ(PY_Output_Depth.rd_PY_Output_Depth(1), 1.0);
  EXPECT_EQ(PY_Output_Depth.rd_PY_Output_Depth(2), 1.0000012);
  EXPECT_EQ(PY_Output_Depth.rd_PY_Output_Depth(3), 3.0);
}

// Runs the whole input through Read_All, because the effect appears outside the block's reader:
// the count and depth lines stay unread and are then taken for keywords.
TEST(ReadPYOutputDepths, WithoutTheOptionTheRecordsBecomeUnrecognizedLines) {
  Reader_Fixture Run("OPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n"
                     "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5.0\n2 10.0\nEND\n");
  EXPECT_EQ(Run.Read_All(), 199);
  EXPECT_EQ(PY_Output_Depth.i_Number_of_PY_Output_Depths, 0);
  // The unrecognized line is reported at a width of 256 characters, here "2" and 255 blanks.
  EXPECT_TRUE(Contains(Run.Report_Text(), "\n2" + std::string(255, ' ') + "\n"));
}

// The records are method, number of points and distribution. Method 0 stops there, and "next"
// would fail as a number if a further record were read. Method 2 goes on to the largest
// displacement and rotation. Its 101 points are also the highest count accepted.
TEST(ReadFoundationStiffness, MethodDecidesHowManyRecordsAreRead) {
  {
    Reader_Fixture Run("0\n25\n1\nnext\n");
    ASSERT_EQ(Read_Block(Read_Foundation_Stiffness_Data), 0);
    EXPECT_EQ(Stiffness_Matrix_Control.i_Number_of_K_Points, 25);
    EXPECT_EQ(Stiffness_Matrix_Control.i_K_Distribution, 1);
    EXPECT_EQ(Stiffness_Matrix_Control.rd_K_Max_Displacement, 0.0);
  }
  {
    Reader_Fixture Run("2\n101\n0\n1.5\n0.01\n");
    ASSERT_EQ(Read_Block(Read_Foundation_Stiffness_Data), 0);
    EXPECT_EQ(Stiffness_Matrix_Control.i_K_Method, 2);
    EXPECT_EQ(Stiffness_Matrix_Control.i_Number_of_K_Points, 101);
    EXPECT_EQ(Stiffness_Matrix_Control.rd_K_Max_Displacement, 1.5);
    EXPECT_EQ(Stiffness_Matrix_Control.rd_K_Max_Rotation, 0.01);
  }
}

// Head fixity, distribution and number of points come first, and the axial thrust comes last. What
// lies between depends on the distribution: reading too many or too few records there would put a
// wrong value in the thrust, so each part checks it.
TEST(ReadPushoverData, DistributionDecidesTheDeflectionRecords) {
  {
    // Distribution 0 takes two deflections, the largest before the smallest.
    Reader_Fixture Run("1\n0\n20\n5.0\n0.01\n100.0\n");
    Analysis_Options.ComputePushover = true;
    ASSERT_EQ(Read_Block(Read_Pushover_Data), 0);
    EXPECT_EQ(Pushover_Control.i_Pushover_Head_Fixity, 1);
    EXPECT_EQ(Pushover_Control.i_Number_of_Pushover_Points, 20);
    EXPECT_EQ(Pushover_Control.rd_Pushover_Max_Deflection, 5.0);
    EXPECT_EQ(Pushover_Control.rd_Pushover_Min_Deflection, 0.01);
    EXPECT_EQ(Pushover_Control.rd_Pushover_Axial_Thrust, 100.0);
  }
  {
    // Distribution 2 takes one deflection per point, so three records come before the thrust of
    // -50.0.
    Reader_Fixture Run("2\n2\n3\n0.1\n0.5\n1.0\n-50.0\n");
    Analysis_Options.ComputePushover = true;
    ASSERT_EQ(Read_Block(Read_Pushover_Data), 0);
    EXPECT_EQ(Pushover_Control.rd_Pushover_User_Deflection(1), 0.1);
    EXPECT_EQ(Pushover_Control.rd_Pushover_User_Deflection(3), 1.0);
    EXPECT_EQ(Pushover_Control.rd_Pushover_Axial_Thrust, -50.0);
  }
  {
    // Distribution 7 takes no deflection records: the 250.0 right after the count is the thrust,
    // and the largest deflection stays 0.
    Reader_Fixture Run("0\n7\n20\n250.0\n");
    Analysis_Options.ComputePushover = true;
    ASSERT_EQ(Read_Block(Read_Pushover_Data), 0);
    EXPECT_EQ(Pushover_Control.rd_Pushover_Max_Deflection, 0.0);
    EXPECT_EQ(Pushover_Control.rd_Pushover_Axial_Thrust, 250.0);
  }
}

// The five values are read by position. The shear is first, the rotational stiffness fourth and
// the largest load fifth, so the two zeros have to be present to keep the later ones in place.
TEST(ReadBucklingData, FiveValuesFollowWhateverTheHeadCondition) {
  Reader_Fixture Run("1\n30\n10.0\n0.0\n0.0\n1.0E8\n5000.0\n");
  Analysis_Options.ComputePileBuckling = true;
  ASSERT_EQ(Read_Block(Read_Buckling_Data), 0);
  EXPECT_EQ(Buckling_Control.i_Buckling_Head_Condition, 1);
  EXPECT_EQ(Buckling_Control.i_Number_of_Buckling_Loads, 30);
  EXPECT_EQ(Buckling_Control.rd_Buckling_Shear, 10.0);
  EXPECT_EQ(Buckling_Control.rd_Buckling_Rotational_Stiffness, 1.0e8);
  EXPECT_EQ(Buckling_Control.rd_Buckling_Max_Load, 5000.0);
}

// With the option off, the "0" after the keyword stays in the input and comes back as an
// unrecognized line.
TEST(ReadSupplementaryBlocks, GatedBlocksReadNothingWithTheOptionOff) {
  for (const char* Keyword : {"PILE PUSHOVER ANALYSIS DATA", "PILE BUCKLING ANALYSIS DATA"}) {
    SCOPED_TRACE(Keyword);
    Reader_Fixture Run(std::string("OPTIONS\nUnits SI\nComputeEIOnly YES\nEND OPTIONS\n") +
                       Keyword + "\n0\nEND\n");
    EXPECT_EQ(Run.Read_All(), 199);
    EXPECT_TRUE(Contains(Run.Report_Text(), "\n0" + std::string(255, ' ') + "\n"));
  }
}

// Report_Text ends in its own line end where it isn't empty, which the test relies on when it
// joins it to the error block.
struct Capacity_Case {
  const char* Name;
  void (*Reader)();
  std::string Text;
  const char* Report_Text;  // the report lines before the capacity block, "" for none
  const char* Detail;
};

// In most rows the text ends with the refused count, so the reader has to stop before it stores a
// point; going on would run past the arrays or the input. The stiffness, pushover and buckling
// readers write a message of their own ahead of the common error block.
TEST(ReadControlBlocks, CountsAboveCapacityAreRefused) {
  const Capacity_Case kCases[] = {
      {"tip shear", Read_Tip_Shear, "53\n", "",
       "TIP SHEAR block, number of points = 53; the limit is 52."},
      {"multipliers", Read_PY_Multipliers, "81\n", "",
       "GROUPEFF block, number of p-y multipliers = 81; the limit is 80."},
      {"output depths", Read_PY_Output_Depths, "101\n", "",
       "DEPTHS OF PRINTED P-Y CURVES block, number of depths = 101; the limit is 100."},
      {"stiffness points", Read_Foundation_Stiffness_Data, "0\n102\n0\n",
       "**** INPUT ERROR ****\n\nProblem:  The number of point for K matrix  = 102 and exceeds "
       "the maximum of 101\n",
       "FOUNDATION STIFFNESS block, number of points = 102; the limit is 101."},
      {"pushover steps", Read_Pushover_Data, "0\n0\n102\n",
       "**** INPUT ERROR ****\n\nProblem:  The number of pushover steps = 102 and exceeds the "
       "maximum of 101\n",
       "PILE PUSHOVER ANALYSIS DATA block, number of steps = 102; the limit is 101."},
      {"buckling loads", Read_Buckling_Data, "0\n150\n",
       "**** INPUT ERROR ****\n\nProblem:  The number of pile buckling steps = 150 and exceeds "
       "the maximum of 101\n",
       "PILE BUCKLING ANALYSIS DATA block, number of axial loads = 150; the limit is 101."},
  };
  for (const Capacity_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Reader_Fixture Run(c.Text);
    // All four options are on for each row, since a reader whose option is off may return before
    // it compares the count with its limit.
    Analysis_Options.UsePYModifiers = true;
    Analysis_Options.PrintPYCurves = 1;
    Analysis_Options.ComputePushover = true;
    Analysis_Options.ComputePileBuckling = true;
    EXPECT_EQ(Read_Block(c.Reader), 134);
    const std::string Report = Run.Report_Text();
    // The added line end gives a blank line between the reader's own message and the error block.
    // With an empty Report_Text it just ties the block to the start of a line.
    EXPECT_TRUE(Contains(Report, std::string(c.Report_Text) + "\n**** Input Data Error No. 34 ****"))
        << Report;
    EXPECT_TRUE(Contains(Report, std::string("          ") + c.Detail + "\n")) << Report;
  }
}

// The limit itself is allowed. Displacement k is stored at index k, so finding 52.0 at index 52
// shows that the last place is filled with the right record.
TEST(ReadControlBlocks, CountsAtCapacityAreRead) {
  std::string Tip = "52\n";
  for (int k = 1; k <= 52; ++k) Tip += std::to_string(k) + " " + std::to_string(k) + " 1\n";
  Reader_Fixture Run(Tip);
  ASSERT_EQ(Read_Block(Read_Tip_Shear), 0);
  EXPECT_EQ(Tip_Shear_Curve.rd_Tip_Displacement(52), 52.0);
}

// Runs the whole program on a full input file, so that an error raised in a block reader is
// followed through to the result code and the output files.
TEST(ReadControlBlocks, ControlErrorsEndTheRunWithTheirResultCodes) {
  struct Qgo_Case {
    // Put inside the OPTIONS block, before the fixed settings, so a line here moves the block's
    // lines down by one.
    const char* Options;
    const char* Block;
    int i_Result;
    const char* Text;
  };
  const Qgo_Case kCases[] = {
      {"UseSoilMovement ONE\n", "SOIL MOVEMENTS\n1\n1 0.0 1.0\n", 153,
       "Number of lines specified for soil movement data = 1"},
      {"", "TIP SHEAR\n60\n", 134, "TIP SHEAR block, number of points = 60; the limit is 52."},
      {"", "PILE BATTER AND SLOPE\n1.0\nten\n", 132,
       "PILE BATTER AND SLOPE block, pile batter angle, line 14: \"ten\" cannot be read."},
  };
  for (const Qgo_Case& c : kCases) {
    SCOPED_TRACE(c.Block);
    const QGO_Run Run =
        Run_QGO(std::string("QUARNP9\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n") + c.Options +
                "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n1\n"
                "END OPTIONS\n" + c.Block + "END\n");
    EXPECT_EQ(Run.i_Result, c.i_Result);
    Expect_In_Both_Files(Run, c.Text);
  }
}

}  // namespace
