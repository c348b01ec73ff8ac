// Tests of the thrust list of a section: capacity errors of a lateral run and the range of a bending-only run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/section/section_fixture.hpp"
#include "tests/support/text_lines.hpp"

namespace {

const Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;

std::vector<Test_Bar> Four_Bars() {
  return {{-9.0, -9.0, 1.0, 1.128}, {-3.0, -9.0, 1.0, 1.128}, {3.0, -9.0, 1.0, 1.128},
          {9.0, -9.0, 1.0, 1.128}};
}

class ThrustList : public SectionFixture {};

// The first entry of Lines locates the message in the report; the others must follow it line by
// line, so the empty strings stand for blank lines that count.
struct Error_Case {
  bool b_LRFD;
  double rd_Thrust;  // kips; the section holds 2184.8 in compression, -240 in tension
  int i_Error;
  std::vector<std::string> Lines;
};

TEST_F(ThrustList, ThrustBeyondACapacityEndsALateralRun) {
  // The sign of the thrust selects compression or tension and the LRFD flag selects the wording,
  // giving four separate codes. The stored code is 200 above the number printed, as in 224 for No.
  // 24.
  const Error_Case kCases[] = {
      {false, 3000.0, 224,
       {"**** Runtime Error No. 24 ****", "",
        "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural "
        "capacity in compression.",
        "          Axial thrust load                  =        3000.000 kips    ",
        "          Nominal axial compressive capacity =        2184.800 kips    ", "",
        "Solution: Change the properties of the section to increase the axial structural "
        "capacity.",
        ""}},
      {false, -300.0, 225,
       {"**** Runtime Error No. 25 ****", "",
        "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural "
        "capacity in tension.",
        "          Axial thrust load              =        -300.000 kips    ",
        "          Nominal axial tensile capacity =        -240.000 kips    "}},
      {true, 3000.0, 226,
       {"**** Runtime Error No. 26 ****", "",
        "Problem:  The axial thrust loading for LRFD load case no. 2 exceeds the nominal axial "
        "compression capacity.",
        "          Factored axial thrust loading      =        3000.000 kips    ",
        "          Nominal axial compression capacity =        2184.800 kips    "}},
      {true, -300.0, 227,
       {"**** Runtime Error No. 27 ****", "",
        "Problem:  The axial thrust load for LRFD load case no. 2 exceeds the nominal axial "
        "tension capacity.",
        "          Factored axial thrust load     =        -300.000 kips    ",
        "          Nominal axial tensile capacity =        -240.000 kips    "}},
  };
  for (const Error_Case& c : kCases) {
    SCOPED_TRACE(c.i_Error);
    // Each case needs a fresh run and report. GoogleTest also calls SetUp before the body and
    // TearDown after it, so both must tolerate running twice in a row.
    SetUp();
    Analysis_Options.UseLRFD = c.b_LRFD;
    Fill_Rectangle(24.0, 24.0, Four_Bars());
    // The bad thrust stands second between two acceptable ones, which is why the messages name
    // load case no. 2.
    Use_Thrusts({0.0, c.rd_Thrust, 100.0});
    Run_Moment_Curvature();
    EXPECT_EQ(i_Error_Number, c.i_Error);
    const std::vector<std::string> Lines = Lines_Of(Report_Text());
    const std::size_t i = Find_Line(Lines, c.Lines[0]);
    ASSERT_LT(i, Lines.size());
    // Guards the two look-backs below, since the index is unsigned and would wrap around.
    ASSERT_GE(i, 2u);
    EXPECT_EQ(Lines[i - 1], "");
    EXPECT_EQ(Lines[i - 2], "");
    for (std::size_t k = 1; k < c.Lines.size(); ++k) EXPECT_EQ(Lines[i + k], c.Lines[k]);
    // No curve is computed for any thrust.
    EXPECT_EQ(Section_EI_Tables.EIT_NumPoints(1, 1), 0);
    TearDown();
  }
}

TEST_F(ThrustList, ThrustEqualToACapacityIsKeptOnlyInALateralRun) {
  Fill_Rectangle(24.0, 24.0, Four_Bars());
  // Taken from the filled section instead of typed as 2184.8, so that the thrust equals the
  // capacity to the last bit.
  const double Pn = Section_Analysis_State.Pn_Compression;
  Use_Thrusts({0.0, Pn});
  Run_Moment_Curvature();
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(C.MC_NumThrusts, 2);
  EXPECT_TRUE(Contains(Report_Text(),
                       "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 2"));
}

TEST_F(ThrustList, BendingOnlyRunKeepsTheThrustsStrictlyInsideTheCapacities) {
  Analysis_Options.i_Analysis_Type = ANALYSIS_EI_ONLY;
  Fill_Rectangle(24.0, 24.0, Four_Bars());
  const double Pn = Section_Analysis_State.Pn_Compression;
  // The first and last thrusts lie exactly on the capacities and are dropped here, while a lateral
  // run keeps a thrust equal to its compression limit.
  Use_Thrusts({-240.0, -100.0, 0.0, 500.0, Pn});
  Run_Moment_Curvature();
  EXPECT_EQ(i_Error_Number, 0);
  ASSERT_EQ(C.MC_NumThrusts, 3);
  // The input list itself is cut down to the kept thrusts, in their original order, so it stays in
  // step with the curves.
  EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 3);
  const double kKept[] = {-100.0, 0.0, 500.0};
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(C.MC_Thrust(t), kKept[t - 1]);
    EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(t), kKept[t - 1]);
    EXPECT_EQ(Section_EI_Tables.EIT_NumPoints(1, t), C.MC_StepsUsed(t));
    EXPECT_GE(C.MC_StepsUsed(t), 1);
  }
  // The slot after the last kept thrust must be zero, so no dropped value lingers there.
  EXPECT_EQ(C.MC_Thrust(4), 0.0);
  const std::vector<std::string> Lines = Lines_Of(Report_Text());
  const std::size_t i = Find_Line(Lines, "The following computations were performed only for");
  ASSERT_LT(i + 7, Lines.size());
  EXPECT_EQ(Lines[i - 1], "");
  EXPECT_EQ(Lines[i + 1], "");
  EXPECT_EQ(Lines[i + 2], "");
  EXPECT_EQ(Lines[i + 3], "Input Axial Thrust Forces:");
  // The dashes match the 26 characters of the title above them.
  EXPECT_EQ(Lines[i + 4], std::string(26, '-'));
  EXPECT_EQ(Lines[i + 5], "");
  // The report gives the number kept, not the five supplied.
  EXPECT_EQ(Lines[i + 6], "Number of Axial Thrust Force Values Determined from Input Data = 3");
}

TEST_F(ThrustList, BendingOnlyRunWithNoThrustInRangeComputesNothing) {
  Analysis_Options.i_Analysis_Type = ANALYSIS_EI_ONLY;
  Fill_Rectangle(24.0, 24.0, Four_Bars());
  // One thrust lies below -240 and the other above 2184.8. In a lateral run either would stop with
  // an error; here both are dropped and the run ends normally with an empty list.
  Use_Thrusts({-1000.0, 5000.0});
  Run_Moment_Curvature();
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(C.MC_NumThrusts, 0);
  EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 0);
  EXPECT_EQ(Section_EI_Tables.EIT_NumPoints(1, 1), 0);
}

}  // namespace
