// Tests of the LRFD LOADS and LRFD FACTORS AND CASES blocks: their records, errors and progress lines.
#include <gtest/gtest.h>

#include <string>

#include "input/input_model.hpp"
#include "input/lrfd_records.hpp"
#include "run/reset_list.hpp"
#include "tests/input/reader_fixture.hpp"
#include "tests/support/qgo_run.hpp"

namespace {

// Feeds small input texts through the reader and checks how LRFD load groups and load combinations
// are stored, and how bad ones end the run. The error tests wrap a text in a full input with
// Lrfd_Input, run it with Run_QGO and compare the result code, the report and the run-message
// file. The storage tests read with Reader_Fixture instead and then look into the shared records
// LRFD_Unfactored_Load, LRFD_Load_Combination and Axial_Thrust_List. These outlive the read, and
// the last test checks that Reset_Run_State clears the load record.
const std::string kPipeSection =
    "SECTIONS\n1\n1\n4\n50.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";

// A whole lateral LRFD input in US units with `Blocks` before END.
std::string Lrfd_Input(const std::string& Blocks) {
  // Blocks is joined directly to the closing END, so it must be empty or end with a newline. The
  // options, section and soil layer stay the same in each input, so a change of result comes from
  // Blocks.
  return "QUARNP9\nTITLE\nLRFD reader test\n\n\n\n\n"
         "OPTIONS\nUnits USCS\nUseLRFD YES\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
         "MaxDeflectionLimit\n100.0\nEND OPTIONS\n" +
         kPipeSection + "SOIL LAYERS\n1\n16 0.0 60.0\n110 100\n110 100\n" + Blocks + "END\n";
}

// A group line gives its number, load type, horizontal force, moment, axial force and count of
// distributed points. With a count above 0, that many point lines follow it.
const std::string kOneLoad = "LRFD LOADS\n1\n1 1 10.0 0.0 0.0 0\n";
// A combination takes two lines: first its number, 13 load factors and the resistance factors for
// flexure and shear, then its name.
const std::string kOneCombination = "LRFD FACTORS AND CASES\n1\n1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nC1\n";

// The message block of input error N as the report shows it.
std::string Error_Block(int N, const std::string& Body) {
  // Body comes without a final newline, because the three added here belong to the block as it is
  // compared.
  return "\n\n***** Input Data Error No. " + std::to_string(N) + " *****\n\n" + Body + "\n\n\n";
}

struct Error_Case {
  const char* Name;
  std::string Blocks;
  // The result code is the input error number plus 100, so error 98 gives 198.
  int i_Result;
  std::string Block;         // the error's text in the report
  bool b_Registered = false; // our own error: its block stands in both files
};

TEST(ReadLrfdBlocks, InputErrorsStopTheRunWithTheirTextsAndCodes) {
  // The counts lie just outside their ranges: 0 and 101 for groups and combinations, 1 and 101 for
  // distributed points, where 0 or 2 to 100 are allowed. Types 0 and 14 enclose the valid codes 1
  // to 13. Group and point numbers must run 1, 2, 3 without a gap, so a 3 in second place is
  // refused.
  const Error_Case kCases[] = {
      {"no load groups", "LRFD LOADS\n0\n" + kOneCombination, 198,
       Error_Block(98, "Number of LRFD loads specified is 0\n"
                       "This is outside of the valid range to 1 to 100")},
      {"101 load groups", "LRFD LOADS\n101\n", 198,
       Error_Block(98, "Number of LRFD loads specified is 101\n"
                       "This is outside of the valid range to 1 to 100")},
      {"negative count of groups", "LRFD LOADS\n-1\n", 198,
       Error_Block(98, "Number of LRFD loads specified is -1\n"
                       "This is outside of the valid range to 1 to 100")},
      {"load 3 in the place of load 2", "LRFD LOADS\n2\n1 1 10 0 0 0\n3 1 10 0 0 0\n", 197,
       Error_Block(97, "Input appears to be out-of-order for LRFD loading\n\n"
                       "Input load number is 3 and the expected load number is 2")},
      {"one distributed point", "LRFD LOADS\n2\n1 1 10 0 0 0\n2 1 10 0 0 1\n1 0.0 5.0\n", 195,
       Error_Block(95, "Number of distributed load points for LRFD load number 2 is outside of "
                       "the valid range of 0 or 2 to 100.\n\n"
                       "The input number of distributed load points is 1")},
      {"101 distributed points", "LRFD LOADS\n1\n1 1 10 0 0 101\n", 195,
       Error_Block(95, "Number of distributed load points for LRFD load number 1 is outside of "
                       "the valid range of 0 or 2 to 100.\n\n"
                       "The input number of distributed load points is 101")},
      {"points numbered 1, 3", "LRFD LOADS\n1\n1 1 10 0 0 2\n1 0.0 5.0\n3 10.0 5.0\n", 196,
       Error_Block(96, "Input appears to be out-of-order for LRFD distributed load 1\n\n"
                       "Input distributed load point is 3\n"
                       " and the expected point number is 2")},
      {"no combinations", kOneLoad + "LRFD FACTORS AND CASES\n0\n", 194,
       Error_Block(94, "Number of LRFD load combinations outside of the valid range of 1 to 100.\n\n"
                       "Number of LRFD load combinations input is 0")},
      {"101 combinations", kOneLoad + "LRFD FACTORS AND CASES\n101\n", 194,
       Error_Block(94, "Number of LRFD load combinations outside of the valid range of 1 to 100.\n\n"
                       "Number of LRFD load combinations input is 101")},
      {"load type 14", "LRFD LOADS\n2\n1 1 10 0 0 0\n2 14 10 0 0 0\n" + kOneCombination, 135,
       "LRFD LOADS block, load type of load group 2: code 14 is not valid.", true},
      {"load type 0", "LRFD LOADS\n1\n1 0 10 0 0 0\n" + kOneCombination, 135,
       "LRFD LOADS block, load type of load group 1: code 0 is not valid.", true},
      {"no LRFD FACTORS AND CASES block", kOneLoad, 138,
       "**** Input Data Error No. 38 ****\n\n"
       "Problem:  UseLRFD YES asks for an analysis of LRFD load combinations, but the\n"
       "          input data file gives no load combination:\n"
       "          The LRFD FACTORS AND CASES block is missing.\n",
       true},
  };
  for (const Error_Case& c : kCases) {
    // Names the failing case, since the same checks run for each row.
    SCOPED_TRACE(c.Name);
    const QGO_Run Run = Run_QGO(Lrfd_Input(c.Blocks));
    EXPECT_EQ(Run.i_Result, c.i_Result);
    EXPECT_TRUE(Contains(Run.Report, c.Block)) << Run.Report;
    // For the other errors the table leaves open whether the message file shows the block.
    if (c.b_Registered) {
      EXPECT_TRUE(Contains(Run.Messages, c.Block)) << Run.Messages;
    }
    // Turns the result code back into the error number: 198 gives "98", which completes INP000 to
    // INP00098 below.
    const std::string Code = std::to_string(c.i_Result - 100);
    // The block and the closing line are searched as one text, so nothing may stand between them
    // in the report.
    if (!c.b_Registered) {
      EXPECT_TRUE(Contains(Run.Report, c.Block + "\n\nQuarn ended prematurely due to input error "
                                                 "number INP000" + Code + "\n"));
    }
    Expect_In_Both_Files(Run, "The analysis ended due to input error No. " + Code + ".\n");
    // The run must end before it starts to write out the input data.
    EXPECT_FALSE(Contains(Run.Messages, "Output of input data begun"));
  }
}

TEST(ReadLrfdBlocks, EveryCombinationWhoseFactorsSumToZeroOrLessIsReported) {
  // Factors 1.25 and -1.25 sum to 0; -0.5 alone is below 0; the third is sound.
  const std::string Factors =
      "LRFD FACTORS AND CASES\n3\n"
      "1 1.25 -1.25 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nFirst\n"
      "2 0 0 0 0 0 0 0 0 0 0 0 0 -0.5 0.9 0.9\nSecond\n"
      "3 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nThird\n";
  // One run covers all three combinations: the check may not stop at the first bad one, yet the
  // run ends with the single code 172.
  const QGO_Run Run = Run_QGO(Lrfd_Input(kOneLoad + Factors));
  EXPECT_EQ(Run.i_Result, 172);
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Contains(Run.Report,
                         Error_Block(72, "All input load factors for LRFD analysis are zero.\n\n"
                                         "The number of the LRFD load combination in error is " +
                                             std::to_string(i)) +
                             "\n\nQuarn ended prematurely due to input error number INP00072\n"))
        << Run.Report;
  }
  // Guards against a check that reports a sound combination along with the bad ones.
  EXPECT_FALSE(Contains(Run.Report, "combination in error is 3"));
  // The whole block was read: the third combination's name is stored.
  EXPECT_EQ(LRFD_Load_Combination.LRFD_Combination_Name(3).Trimmed(), "Third");
  Expect_In_Both_Files(Run, "The analysis ended due to input error No. 72.\n");
}

TEST(ReadLrfdBlocks, StoresGroupsCombinationsAndTheThrustsOfTheGroups) {
  // Group 2 has the largest point count the check admits; its last point must
  // be stored.
  std::string Loads = "LRFD LOADS\n3\n1 1 10.0 20.0 200.0 0\n2 10 -5.0 0.0 100.0 100\n";
  // Point k gets depth 0.5 k and load k, so point 100 must come back as depth 50 and load 100. A
  // slip by one place in storing would show as another value.
  for (int k = 1; k <= 100; ++k) {
    Loads += std::to_string(k) + " " + std::to_string(0.5 * k) + " " + std::to_string(k) + "\n";
  }
  // Type 13 is the highest code accepted; the error cases above refuse 14.
  Loads += "3 13 1.0 2.0 100.0 0\n";
  // The second combination carries the number 7 but is expected at place 2: combinations are
  // stored in the order they are read, and unlike load groups their numbers need not follow on.
  // Its factors 1 to 13 equal their own places, which shows up a shifted column.
  const std::string Factors =
      "LRFD FACTORS AND CASES\n2\n"
      "1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0 -1\n   Strength I, leading blanks\n"
      "7 1 2 3 4 5 6 7 8 9 10 11 12 13 0.9 0.85\nSecond\n";
  Reader_Fixture Run("OPTIONS\nUnits SI\nUseLRFD YES\nComputeEIOnly YES\nEND OPTIONS\n" +
                     kPipeSection + Loads + Factors + "END\n");
  ASSERT_EQ(Run.Read_All(), 0) << Run.Report_Text();

  const LRFD_Unfactored_Load_Record& L = LRFD_Unfactored_Load;
  EXPECT_EQ(L.i_Number_of_LRFD_Loads, 3);
  EXPECT_EQ(L.i_LRFD_Load_Type(2), 10);
  // The sign of the force is kept.
  EXPECT_EQ(L.rd_LRFD_Horizontal_Force(2), -5.0);
  EXPECT_EQ(L.rd_LRFD_Moment(1), 20.0);
  EXPECT_EQ(L.i_Number_of_LRFD_Distributed_Points(1), 0);
  EXPECT_EQ(L.i_Number_of_LRFD_Distributed_Points(2), 100);
  EXPECT_EQ(L.rd_LRFD_Distributed_Depth(2)(100), 50.0);  // metres, as read
  EXPECT_EQ(L.rd_LRFD_Distributed_Load(2)(100), 100.0);
  EXPECT_EQ(L.i_LRFD_Load_Type(3), 13);

  const LRFD_Load_Combination_Record& C = LRFD_Load_Combination;
  EXPECT_EQ(C.i_Number_of_LRFD_Combinations, 2);
  EXPECT_EQ(C.rd_LRFD_Load_Factor(1)(1), 1.25);
  EXPECT_EQ(C.rd_LRFD_Load_Factor(2)(13), 13.0);
  // A resistance factor of 0 or below is replaced by 0.75, while the 0.9 and 0.85 of the second
  // combination stay as given.
  EXPECT_EQ(C.rd_Phi_Flexure(1), 0.75);  // given 0
  EXPECT_EQ(C.rd_Phi_Shear(1), 0.75);    // given -1
  EXPECT_EQ(C.rd_Phi_Flexure(2), 0.9);
  EXPECT_EQ(C.rd_Phi_Shear(2), 0.85);
  // The name keeps its leading blanks and is filled with blanks to 256 characters, so it is
  // compared through View and not through Trimmed.
  const std::string Name = "   Strength I, leading blanks";
  EXPECT_EQ(C.LRFD_Combination_Name(1).View(), Name + std::string(256 - Name.size(), ' '));

  // Axial forces 200, 100, 100 kN give the list 100, 200.
  EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 2);
  // The list is in ascending order and holds a repeated force once, although the largest force
  // came first in the input.
  EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(1), 100.0);
  EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(2), 200.0);

  // The progress lines follow the order of the blocks in the input, and the last one ends with a
  // blank before its newline.
  EXPECT_TRUE(Contains(Run.Message_Text(),
                       "Reading section properties for Section 1\n"
                       "Reading LRFD unfactored load data\n"
                       "Reading LRFD load and resistance factor data \n"))
      << Run.Message_Text();
}

TEST(ReadLrfdBlocks, ABlockReadAgainReplacesTheCountAndResetClearsWhatWasWritten) {
  {
    // The second LRFD LOADS block has fewer groups than the first. Group 1 also loses its two
    // distributed points, so its point count must fall back to 0.
    Reader_Fixture Run("OPTIONS\nUnits USCS\nUseLRFD YES\nComputeEIOnly YES\nEND OPTIONS\n"
                       "LRFD LOADS\n2\n1 1 10 0 0 2\n1 0 5\n2 10 5\n2 2 20 0 0 0\n"
                       "LRFD LOADS\n1\n1 3 30 0 0 0\nEND\n");
    ASSERT_EQ(Run.Read_All(), 0) << Run.Report_Text();
    EXPECT_EQ(LRFD_Unfactored_Load.i_Number_of_LRFD_Loads, 1);
    EXPECT_EQ(LRFD_Unfactored_Load.i_LRFD_Load_Type(1), 3);
    EXPECT_EQ(LRFD_Unfactored_Load.i_Number_of_LRFD_Distributed_Points(1), 0);
  }
  // Called once the fixture's scope has ended, so that the values checked below are the work of
  // the reset.
  Reset_Run_State();
  const LRFD_Unfactored_Load_Record& L = LRFD_Unfactored_Load;
  EXPECT_EQ(L.i_Number_of_LRFD_Loads, 0);
  // Group 2 was written by the first block but lies beyond the final count of 1, so a reset that
  // cleared no more than the counted groups would fail here.
  for (int g = 1; g <= 2; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(L.i_LRFD_Load_Type(g), 0);
    EXPECT_EQ(L.rd_LRFD_Horizontal_Force(g), 0.0);
    // Point 2 is looked at because its depth was 10 in group 1; the depth of point 1 was 0 already
    // and would prove nothing.
    EXPECT_EQ(L.rd_LRFD_Distributed_Depth(g)(2), 0.0);
    EXPECT_EQ(L.rd_LRFD_Distributed_Load(g)(1), 0.0);
  }
}

}  // namespace
