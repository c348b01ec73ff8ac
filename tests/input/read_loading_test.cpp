// Tests of LOADING, AXIAL THRUST LOADS, the distributed-load profiles and the list of distinct thrusts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/input_model.hpp"
#include "tests/input/reader_fixture.hpp"
#include "tests/support/qgo_run.hpp"
#include "input/unit_labels.hpp"

namespace {

// Reads the open input file with `Read_Block` after setting the options that
// the block depends on.
int Read_Block_With(void (*Read_Block)(), int i_Units, bool b_One = false, bool b_All = false) {
  // The unit system is set in two places, the option and the unit tables, and both must agree
  // before the block is read. The block's reader is called directly, so the input text starts with
  // the count and not with a keyword, and a second call on the same fixture reads on where the
  // first one stopped.
  Analysis_Options.IUNITS = i_Units;
  Set_Unit_System(i_Units);
  Analysis_Options.UseDistributedLoading_ONE = b_One;
  Analysis_Options.UseDistributedLoading_ALL = b_All;
  Read_Block();
  return i_Error_Number;
}

// The three records cover the free format: blanks or commas between values, a D exponent (1.5D4 is
// 15000), and a record spread over several lines. The last value of a record asks for the study
// unless it is 1, so both 0 and 7 set the flag.
TEST(ReadLoading, CasesAreStoredAsReadWithTheStudyFlag) {
  Reader_Fixture Run(
      "3\n"
      "1 1 1000.0 50000.0 -20000.0 1\n"
      "2, 5, 0.5, 0.0, 1.5D4, 0\n"
      "3\n2\n  250.0 0.001\n30000 7\n");
  ASSERT_EQ(Read_Block_With(Read_Pile_Head_Loads, UNITS_US), 0);
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 3);
  const int kTypes[] = {1, 5, 2};
  const double kValue1[] = {1000.0, 0.5, 250.0};
  const double kValue2[] = {50000.0, 0.0, 0.001};
  const double kThrust[] = {-20000.0, 15000.0, 30000.0};  // lbs, not scaled while read
  const bool kStudy[] = {false, true, true};
  for (int c = 1; c <= 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Load_Case.i_Load_Type(c), kTypes[c - 1]);
    EXPECT_EQ(Load_Case.rd_Load_Condition_1(c), kValue1[c - 1]);
    EXPECT_EQ(Load_Case.rd_Load_Condition_2(c), kValue2[c - 1]);
    EXPECT_EQ(Load_Case.rd_Axial_Thrust(c), kThrust[c - 1]);
    EXPECT_EQ(Load_Case.b_Compute_Ytop_vs_Length(c), kStudy[c - 1]);
  }
  EXPECT_EQ(Run.Message_Text(), "Reading pile head loading data\n");
}

TEST(ReadLoading, SlashKeepsStoredValuesAndAsksForTheStudy) {
  Reader_Fixture Run("1\n1 2 10.0 20.0 30.0 1\n1\n1 3 /\n");
  ASSERT_EQ(Read_Block_With(Read_Pile_Head_Loads, UNITS_SI), 0);
  // The second record gives only its number and type 3 before the slash. The two load values and
  // the thrust therefore remain 10.0, 20.0 and 30.0 from the first call, while the flag does
  // change, from false to true.
  ASSERT_EQ(Read_Block_With(Read_Pile_Head_Loads, UNITS_SI), 0);
  EXPECT_EQ(Load_Case.i_Load_Type(1), 3);
  EXPECT_EQ(Load_Case.rd_Load_Condition_1(1), 10.0);
  EXPECT_EQ(Load_Case.rd_Axial_Thrust(1), 30.0);
  // The study code starts from 0 when the slash comes before it.
  EXPECT_TRUE(Load_Case.b_Compute_Ytop_vs_Length(1));
}

TEST(ReadLoading, CountOfZeroReadsNoCase) {
  // The second line would give a read error if it were taken as a record, so a result of 0 shows
  // that reading stopped after the count.
  Reader_Fixture Run("0\nnot a record\n");
  ASSERT_EQ(Read_Block_With(Read_Pile_Head_Loads, UNITS_US), 0);
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 0);
}

// Only the depths depend on the units: 10 ft becomes 120 in, while in SI the depth stays 10. The
// loads 5, 6 and 7 are stored as read in both systems, which is the 4.0 + k below.
TEST(ReadLoading, OneProfileDepthsAreScaledToInchesInUsUnitsOnly) {
  const std::string Text = "1\n1 1 100.0 0.0 0.0 1\n3\n1 0.0 5.0\n2 10.0 6.0\n3 20.0 7.0\n";
  const double kUS[] = {0.0, 120.0, 240.0};  // in: 0, 10 and 20 ft times 12
  const double kSI[] = {0.0, 10.0, 20.0};    // m as read
  for (int i_Units : {UNITS_US, UNITS_SI}) {
    SCOPED_TRACE(i_Units);
    Reader_Fixture Run(Text);
    ASSERT_EQ(Read_Block_With(Read_Pile_Head_Loads, i_Units, true), 0);
    EXPECT_EQ(Distributed_Load_Profile.i_Number_of_Distributed_Load_Points(1), 3);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(Distributed_Load_Profile.rd_Distributed_Load_Depth(1)(k),
                (i_Units == UNITS_US ? kUS : kSI)[k - 1]);
      EXPECT_EQ(Distributed_Load_Profile.rd_Distributed_Load(1)(k), 4.0 + k);
    }
  }
}

TEST(ReadLoading, OneProfileWithNoPointsClearsEveryProfile) {
  Reader_Fixture Run("1\n1 1 0 0 0 1\n2\n1 1.0 2.0\n2 3.0 4.0\n"
                     "1\n1 1 0 0 0 1\n0\n");
  ASSERT_EQ(Read_Block_With(Read_Pile_Head_Loads, UNITS_SI, true), 0);
  // Planted in the last point of the last profile, which the input never fills. Finding zero there
  // after the second call proves that the whole store was cleared and not just profile 1.
  Distributed_Load_Profile.rd_Distributed_Load(MAX_PROFILES)(MAX_DISTRIBUTED_LOAD_POINTS) = 9.0;
  ASSERT_EQ(Read_Block_With(Read_Pile_Head_Loads, UNITS_SI, true), 0);
  EXPECT_EQ(Distributed_Load_Profile.i_Number_of_Distributed_Load_Points(1), 0);
  // Held 3.0 after the first call, so this zero comes from the clearing too.
  EXPECT_EQ(Distributed_Load_Profile.rd_Distributed_Load_Depth(1)(2), 0.0);
  EXPECT_EQ(Distributed_Load_Profile.rd_Distributed_Load(1)(1), 0.0);
  EXPECT_EQ(Distributed_Load_Profile.rd_Distributed_Load(MAX_PROFILES)(MAX_DISTRIBUTED_LOAD_POINTS), 0.0);
}

// Load case c uses profile c + 1, and profile 1 stays empty. The two case records come first and
// the profiles follow: case 1 fills profile 2 with two points, the second at 5 ft or 60 in, and
// case 2 has none.
TEST(ReadLoading, AllProfilesAreOnePerCaseFromProfileTwo) {
  Reader_Fixture Run("2\n1 1 0 0 0 1\n2 1 0 0 0 1\n"
                     "2\n1 0.0 1.0\n2 5.0 2.0\n"
                     "0\n");
  // Two leftovers on either side of the boundary: point 2 must be cleared by the empty profile,
  // point 3 must survive. The point count, not the stored values, tells how much of a profile is
  // valid.
  Distributed_Load_Profile.rd_Distributed_Load_Depth(3)(2) = 8.0;
  Distributed_Load_Profile.rd_Distributed_Load_Depth(3)(3) = 9.0;
  ASSERT_EQ(Read_Block_With(Read_Pile_Head_Loads, UNITS_US, false, true), 0);
  EXPECT_EQ(Distributed_Load_Profile.i_Number_of_Distributed_Load_Points(1), 0);
  EXPECT_EQ(Distributed_Load_Profile.i_Number_of_Distributed_Load_Points(2), 2);
  EXPECT_EQ(Distributed_Load_Profile.rd_Distributed_Load_Depth(2)(2), 60.0);
  EXPECT_EQ(Distributed_Load_Profile.rd_Distributed_Load(2)(2), 2.0);
  // A case without points clears its points 1 and 2 only.
  EXPECT_EQ(Distributed_Load_Profile.i_Number_of_Distributed_Load_Points(3), 0);
  EXPECT_EQ(Distributed_Load_Profile.rd_Distributed_Load_Depth(3)(2), 0.0);
  EXPECT_EQ(Distributed_Load_Profile.rd_Distributed_Load_Depth(3)(3), 9.0);
}

struct Loading_Error_Case {
  const char* Name;
  std::string Text;
  int i_Expected_Error;
  const char* Detail;
};

TEST(ReadLoading, CountsAndTypesAreCheckedBeforeStoring) {
  // Exactly 100 records, the largest number accepted, to set against the 101 that is refused.
  std::string Cases_100 = "100\n";
  for (int c = 1; c <= 100; ++c) Cases_100 += std::to_string(c) + " 1 0 0 0 1\n";
  const Loading_Error_Case kCases[] = {
      {"101 load cases", "101\n", 134, "LOADING block, number of load cases = 101; the limit is 100."},
      {"type 0", "2\n1 1 0 0 0 1\n2 0 0 0 0 1\n", 135,
       "LOADING block, pile-head condition type of case 2: code 0 is not valid."},
      {"type 6", "1\n1 6 0 0 0 1\n", 135,
       "LOADING block, pile-head condition type of case 1: code 6 is not valid."},
      {"slash before the type", "1\n1 /\n", 135,
       "LOADING block, pile-head condition type of case 1: code 0 is not valid."},
      {"type written as a real", "2\n1 1 0 0 0 1\n2 1.0 0 0 0 1\n", 132,
       "LOADING block, case 2, line 3: \"1.0\" cannot be read."},
      {"value past column 256", "1\n1 1 0 0 0" + std::string(250, ' ') + "1\n", 132,
       "LOADING block, case 1, line 2: the line is longer than 256 characters."},
      {"51 profile points", "1\n1 1 0 0 0 1\n51\n", 134,
       "LOADING block, distributed-load profile 1, number of points = 51; the limit is 50."},
      {"bad profile point", "1\n1 1 0 0 0 1\n2\n1 0.0 1.0\n2 x 1.0\n", 132,
       "LOADING block, distributed-load profile 1, point 2, line 5: \"x\" cannot be read."},
      {"end inside a profile", "1\n1 1 0 0 0 1\n2\n1 0.0 1.0\n", 133,
       "LOADING block, distributed-load profile 1, point 2: the file ends before the record is "
       "complete."},
      {"100 load cases", Cases_100 + "0\n", 0, ""},
  };
  for (const Loading_Error_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Reader_Fixture Run(c.Text);
    // The single-profile option is on for all the cases, so the valid one needs the extra "0"
    // after its 100 records as the number of profile points.
    EXPECT_EQ(Read_Block_With(Read_Pile_Head_Loads, UNITS_US, true), c.i_Expected_Error);
    if (c.i_Expected_Error == 0) continue;
    EXPECT_TRUE(Contains(Run.Report_Text(), std::string("          ") + c.Detail + "\n"))
        << Run.Report_Text();
  }
}

// The second record has type 7 and a different value in each place. The old values must remain,
// and the flag must stay false although the refused record ends in 0, which would have set it.
TEST(ReadLoading, RefusedCaseLeavesItsSlotUntouched) {
  Reader_Fixture Run("1\n1 2 10.0 20.0 30.0 1\n1\n1 7 11.0 21.0 31.0 0\n");
  ASSERT_EQ(Read_Block_With(Read_Pile_Head_Loads, UNITS_US), 0);
  EXPECT_EQ(Read_Block_With(Read_Pile_Head_Loads, UNITS_US), 135);
  EXPECT_EQ(Load_Case.i_Load_Type(1), 2);
  EXPECT_EQ(Load_Case.rd_Load_Condition_1(1), 10.0);
  EXPECT_FALSE(Load_Case.b_Compute_Ytop_vs_Length(1));
}

TEST(ReadAxialThrustLoads, ThrustsAreSortedInPlace) {
  Reader_Fixture Run("3\n1 300.0\n2 100.0\n3 200.0\n");
  // Entry 5 lies beyond the three thrusts read, so it shows whether the rest of the list is
  // cleared to zero.
  Axial_Thrust_List.rd_Axial_Thrust_List(5) = 7.0;
  ASSERT_EQ(Read_Block_With(Read_Axial_Thrust_Loads, UNITS_SI), 0);
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 3);
  EXPECT_EQ(Load_Case.rd_Axial_Thrust(1), 100.0);
  EXPECT_EQ(Load_Case.rd_Axial_Thrust(2), 200.0);
  EXPECT_EQ(Load_Case.rd_Axial_Thrust(3), 300.0);
  EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(5), 0.0);
  EXPECT_EQ(Run.Message_Text(), "Reading axial thrust force data for EI-only computations\n");
}

// A count of 0 still makes one load case, whose thrust is whatever its slot held before, here
// 42.0. The next keyword stays unread and no progress line is written.
TEST(ReadAxialThrustLoads, CountOfZeroMakesOneCaseAndReadsNothingMore) {
  Reader_Fixture Run("0\nLOADING\n");
  Load_Case.rd_Axial_Thrust(1) = 42.0;
  ASSERT_EQ(Read_Block_With(Read_Axial_Thrust_Loads, UNITS_US), 0);
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 1);
  EXPECT_EQ(Load_Case.rd_Axial_Thrust(1), 42.0);
  EXPECT_EQ(Run.Message_Text(), "");
}

TEST(ReadAxialThrustLoads, MoreThanOneHundredThrustsIsACapacityError) {
  // No records follow the count. Getting 134 and not the 133 of a file that ends early shows that
  // the count is checked before the first record is read.
  Reader_Fixture Run("101\n");
  EXPECT_EQ(Read_Block_With(Read_Axial_Thrust_Loads, UNITS_US), 134);
  EXPECT_TRUE(Contains(Run.Report_Text(),
                       "AXIAL THRUST LOADS block, number of thrusts = 101; the limit is 100."));
}

struct Thrust_List_Case {
  const char* Name;
  int i_Units;
  std::vector<double> Thrusts;
  // Distinct thrusts in ascending order, in kips for US units; the test expects zeros in the
  // entries after them.
  std::vector<double> Expected;
};

TEST(BuildAxialThrustList, ListIsAscendingDistinctAndInKipsForUsUnits) {
  // The next double above 1.0. Only exactly equal thrusts are merged, so this one and 1.0 must
  // both stay in the list.
  const double rd_Just_Above_One = std::nextafter(1.0, 2.0);
  const Thrust_List_Case kCases[] = {
      {"US repeats", UNITS_US, {0.0, 0.0, 50000.0, 50000.0}, {0.0, 50.0}},
      {"SI repeats", UNITS_SI, {0.0, 0.0, 50.0}, {0.0, 50.0}},
      {"single case", UNITS_US, {12500.0}, {12.5}},
      {"unsorted with tension", UNITS_SI, {200.0, -100.0, 100.0, 200.0, -100.0}, {-100.0, 100.0, 200.0}},
      {"nearly equal values both kept", UNITS_SI, {rd_Just_Above_One, 1.0}, {1.0, rd_Just_Above_One}},
      {"no case", UNITS_SI, {}, {}},
  };
  for (const Thrust_List_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Reader_Fixture Run("");
    Analysis_Options.IUNITS = c.i_Units;
    Set_Unit_System(c.i_Units);
    // A value that no case expects, so an entry that is not written shows up. The check runs to
    // MAX_THRUSTS to prove that the tail is set to zero.
    Axial_Thrust_List.rd_Axial_Thrust_List.Fill(-1.0);
    Load_Case.i_Number_of_Load_Cases = static_cast<int>(c.Thrusts.size());
    for (std::size_t i = 0; i < c.Thrusts.size(); ++i) Load_Case.rd_Axial_Thrust(i + 1) = c.Thrusts[i];
    Build_Axial_Thrust_List();
    ASSERT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, static_cast<int>(c.Expected.size()));
    for (int i = 1; i <= MAX_THRUSTS; ++i) {
      const double rd_Expected = i <= static_cast<int>(c.Expected.size()) ? c.Expected[i - 1] : 0.0;
      ASSERT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(i), rd_Expected) << "entry " << i;
    }
  }
}

TEST(BuildAxialThrustList, NegativeCaseCountGivesAnEmptyList) {
  Reader_Fixture Run("");
  Analysis_Options.IUNITS = UNITS_US;
  Set_Unit_System(UNITS_US);
  // A negative count must act like zero: no entry is taken from the load cases and the resulting
  // count is 0, not -3.
  Load_Case.i_Number_of_Load_Cases = -3;
  Build_Axial_Thrust_List();
  EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 0);
}

TEST(ReadLoading, LoadingErrorsEndTheRunWithTheirResultCodes) {
  struct Qgo_Case {
    const char* Block;
    int i_Result;
    const char* Text;
  };
  const Qgo_Case kCases[] = {
      {"LOADING\n1\n1 9 0 0 0 1\n", 135, "LOADING block, pile-head condition type of case 1: code 9"},
      {"LOADING\n500\n", 134, "LOADING block, number of load cases = 500; the limit is 100."},
      {"AXIAL THRUST LOADS\n2\n1 100.0\n2 1e\n", 132, "AXIAL THRUST LOADS block, thrust 2, line 15: \"1e\" cannot be read."},
  };
  for (const Qgo_Case& c : kCases) {
    SCOPED_TRACE(c.Block);
    const QGO_Run Run = Run_QGO(std::string("QUARNP9\n") + kOptionsUS + c.Block + "END\n");
    EXPECT_EQ(Run.i_Result, c.i_Result);
    Expect_In_Both_Files(Run, c.Text);
  }
}

}  // namespace
