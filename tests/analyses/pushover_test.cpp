// Pushover analysis through QGO: free- and fixed-head stiffness of a long elastic pile, table, records, failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/supplementary_results.hpp"
#include "input/input_model.hpp"
#include "tests/analyses/supplementary_fixture.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// Finite-difference error at 400 increments against the continuous beam.
constexpr double kClosedFormTol = 2e-3;

Supplementary_Pile Pushover_Pile(const std::string& Block, const std::string& Options = "") {
  Supplementary_Pile p;
  p.Options = "ComputePushover YES\n" + Options;
  p.Blocks = Block;
  return p;
}

// Both heads, logarithmic deflections 0.1 .. 1 in, no thrust: free-head steps
// need V/y = 2 EI b^3, fixed-head steps 4 EI b^3.
TEST(Pushover, LongElasticPileGivesTheFreeAndFixedHeadStiffness) {
  const Supplementary_Pile p = Pushover_Pile("PILE PUSHOVER ANALYSIS DATA\n2\n0\n3\n1.0\n0.1\n0.0\n");
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  EXPECT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  const double b = Beta(p);
  const double K_Free = 2.0 * p.rd_EI * b * b * b;
  const double K_Fixed = 2.0 * K_Free;
  const auto Line_16 = Run.Plot.Of_Kind("16");
  ASSERT_EQ(Line_16.size(), 1u);
  EXPECT_EQ(Line_16[0]->Values, (std::vector<double>{3, 3, 2}));
  const auto Steps = Run.Plot.Of_Kind("17");
  ASSERT_EQ(Steps.size(), 6u);
  const double kDeflections[] = {0.1, 0.1 + 0.9 * std::log(2.0) / std::log(3.0), 1.0};
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    const std::vector<double>& v = Steps[i - 1]->Values;
    EXPECT_EQ(v[0], i);
    EXPECT_EQ(v[1], i <= 3 ? 4 : 5);
    EXPECT_NEAR(v[2], kDeflections[(i - 1) % 3], 1e-7);
    EXPECT_NEAR(v[3] / v[2], i <= 3 ? K_Free : K_Fixed, kClosedFormTol * (i <= 3 ? K_Free : K_Fixed));
  }
  EXPECT_TRUE(Contains(Run.Report, "\n    3     Free-head "));
  EXPECT_TRUE(Contains(Run.Report, "\n    4    Fixed-head "));
  EXPECT_TRUE(Contains(Run.Report, " - Computations use both free-head and fixed-head conditions\n"
                                   " - Computations use a logarithmic distribution of pile-head "
                                   "deflections\n"));
  EXPECT_TRUE(Contains(Run.Messages, "Computing pile response for pushover case 6\n"));
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 1);
}

// The narrow report leaves the depth columns out of the table, not out of
// the plot records; a US report gives the depths in feet, the records in inches.
TEST(Pushover, NarrowReportDropsTheDepthColumnsOnly) {
  const Supplementary_Pile p =
      Pushover_Pile("PILE PUSHOVER ANALYSIS DATA\n0\n1\n1\n0.5\n0.5\n0.0\n", "PrintNarrowReport YES\n");
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  EXPECT_TRUE(Contains(Run.Report, "--------    ----------    ----------    ----------    "
                                   "----------    ----------\n"));
  EXPECT_FALSE(Contains(Run.Report, " Depth to "));
  const auto Steps = Run.Plot.Of_Kind("17");
  ASSERT_EQ(Steps.size(), 1u);
  // The largest moment of a free head under shear lies at pi/(4 b) below it.
  const double rd_Depth = kPi / (4.0 * Beta(p));
  EXPECT_NEAR(Steps[0]->Values[6], rd_Depth, 2.0 * 3.0);  // within two increments (3 in)
  EXPECT_EQ(Steps[0]->Values[7], 0.0);                    // the shear is largest at the head
}

TEST(Pushover, UserDeflectionsAreSolvedInTheirOrder) {
  const Supplementary_Pile p =
      Pushover_Pile("PILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.3\n0.1\n0.2\n0.0\n");
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  const auto Steps = Run.Plot.Of_Kind("17");
  ASSERT_EQ(Steps.size(), 3u);
  const double kExpected[] = {0.3, 0.1, 0.2};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Steps[i]->Values[2], kExpected[i], 1e-9);
  EXPECT_EQ(Run.Plot.Of_Kind("16")[0]->Values, (std::vector<double>{0, 3, 1}));
}

// A sand pile pushed 4 in against a limit of 1 in has not converged after
// ten iterations: runtime error 48 and no pushover section.
TEST(Pushover, GiveUpIsRuntimeErrorFortyEightWithoutAReport) {
  Supplementary_Pile p = Pushover_Pile("PILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n4.0\n4.0\n0.0\n");
  p.rd_Length = 60.0;
  p.rd_Deflection_Limit = 1.0;
  p.Tolerance = "1.0E-10";
  p.i_Iterations = 30;
  p.Soil = "SOIL LAYERS\n1\n6 0.0 70.0\n115.0 32.0 90.0\n115.0 32.0 90.0\n";
  p.Loading = "LOADING\n0\n";
  const Supplementary_Run Run = Run_Supplementary(p);
  EXPECT_EQ(Run.i_Result, 248) << Run.Report;
  EXPECT_TRUE(Contains(Run.Report, "\n\n\n**** Runtime Error No. 248 ****\n\nThe limit on "
                                   "iterations has been reached in computing pile pushover "
                                   "analysis. \n"));
  EXPECT_FALSE(Contains(Run.Report, "Results of Push-over Analysis"));
  EXPECT_TRUE(Run.Plot.Of_Kind("16").empty());
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 2);  // left at the step count
}

// A 6 ft pipe (EI 7.39E10 lb-in^2) on Es = 2400 psi under a thrust of 1.5
// times Es L^2 / 3: a free-head step (deflection held, moment free) turns
// the rigid pile about its head past buckling and ends the analysis with
// runtime error 48 and the reason; fixed-head steps hold the thrust. A step
// whose deflection lies beyond MaxDeflectionLimit is kept by the pushover
// like any converged step, and is tested all the same.
TEST(Pushover, AStepPastBucklingIsRuntimeErrorFortyEightWithItsReason) {
  struct Row {
    const char* Fixity;
    double rd_Deflection_Limit;  // in; the steps impose 0.1 and 0.2 in
    int i_Result;
  };
  constexpr double Es = 100.0 * 24.0;  // psi: the fixture's k of 100 pci on the 24 in pipe
  const double P = 1.5 * Es * 72.0 * 72.0 / 3.0;
  for (const Row r : {Row{"0", 100.0, 248}, Row{"1", 100.0, 0}, Row{"0", 0.05, 248}}) {
    SCOPED_TRACE(testing::Message() << r.Fixity << ", limit " << r.rd_Deflection_Limit);
    Supplementary_Pile p = Pushover_Pile(std::string("PILE PUSHOVER ANALYSIS DATA\n") + r.Fixity +
                                         "\n1\n2\n0.2\n0.1\n" + Num(P) + "\n");
    p.rd_Deflection_Limit = r.rd_Deflection_Limit;
    p.rd_Length = 6.0;
    p.rd_EI = 29.0e6 * kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    ASSERT_EQ(Subgrade_Es(p), Es);
    p.Loading = "LOADING\n0\n";
    const Supplementary_Run Run = Run_Supplementary(p);
    EXPECT_EQ(Run.i_Result, r.i_Result) << Run.Report;
    if (r.i_Result == 0) {
      EXPECT_EQ(Run.Plot.Of_Kind("17").size(), 2u);
      continue;
    }
    EXPECT_TRUE(Contains(Run.Report,
                         "\n\n\n**** Runtime Error No. 248 ****\n\nThe axial thrust for the "
                         "pushover analysis exceeds the buckling load of the\npile in this soil "
                         "at the computed deflections of pushover step 1, so the\nstep has no "
                         "response. Reduce the axial thrust for the pushover analysis and\n"
                         "repeat the analysis.\n"));
    EXPECT_FALSE(Contains(Run.Report, "The limit on iterations"));
    EXPECT_FALSE(Contains(Run.Report, "Results of Push-over Analysis"));
  }
}

TEST(Pushover, CodesOutsideTheirRangesAreInputErrorNinetyThree) {
  const char* kBlocks[] = {"PILE PUSHOVER ANALYSIS DATA\n3\n0\n2\n1.0\n0.1\n0.0\n",
                           "PILE PUSHOVER ANALYSIS DATA\n0\n3\n2\n0.0\n"};
  for (const char* Block : kBlocks) {
    SCOPED_TRACE(Block);
    const Supplementary_Run Run = Run_Supplementary(Pushover_Pile(Block));
    EXPECT_EQ(Run.i_Result, 193) << Run.Report;
    EXPECT_TRUE(Contains(Run.Report, "PILE PUSHOVER ANALYSIS DATA block"));
  }
}

}  // namespace
