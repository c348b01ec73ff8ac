// Pile-head stiffness matrix through QGO: closed forms of a long elastic pile, symmetry, give-up paths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/supplementary_results.hpp"
#include "base/errors.hpp"
#include "input/input_model.hpp"
#include "report/results_records.hpp"
#include "tests/analyses/supplementary_fixture.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// Finite-difference error at 400 increments (beta h about 0.19) against the
// closed forms of the continuous beam.
constexpr double kClosedFormTol = 2e-3;
// Linear springs: every case of a series gives the same ratio up to rounding
// of the banded solution.
constexpr double kLinearTol = 1e-9;

struct Method_Case {
  const char* Name;
  bool b_SI;
  std::string Block;  // FOUNDATION STIFFNESS block
};

Supplementary_Pile Long_Pile(bool b_SI) {
  Supplementary_Pile p;
  p.Options = "ComputeKmatrix YES\n";
  if (b_SI) {
    p.b_SI = true;
    p.rd_Length = 30.5;
    p.rd_EI = 28700.0;     // kN-m^2
    p.rd_k_Top = p.rd_k_Bottom = 27579.0;  // kN/m^3
    p.rd_Deflection_Limit = 2.54;
    p.Tolerance = "2.54E-8";
    p.Loading = "LOADING\n1\n1 1 45.0 0.0 0.0 1\n";
  }
  return p;
}

// K[2,2] = 4 EI b^3, K[3,2] = K[2,3] = 2 EI b^2, K[3,3] = 2 EI b: the head of a
// long beam on springs held against rotation (first series) or deflection
// (second series).
// Method 0 closes the two series with types 2 and 4, whose head results come
// from the same central differences, so K[2,3] = K[3,2] to rounding; the
// type-5 series of methods 1 and 2 take the head shear from a one-sided
// difference and agree only to the discretisation error.
void Expect_Closed_Forms(const Supplementary_Pile& p, const Supplementary_Run& Run, int N,
                         bool b_Symmetric) {
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  EXPECT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  const double EI = p.rd_EI;
  const double b = Beta(p);
  ASSERT_GE(b * Internal_Length(p), 8.0);
  const double K22 = 4.0 * EI * b * b * b;
  const double K32 = 2.0 * EI * b * b;
  const double K33 = 2.0 * EI * b;
  const auto Line_14 = Run.Plot.Of_Kind("14");
  ASSERT_EQ(Line_14.size(), 1u);
  EXPECT_EQ(Line_14[0]->Values[0], N);
  const auto Rows = Run.Plot.Of_Kind("15");
  ASSERT_EQ(static_cast<int>(Rows.size()), N);
  for (const Plot_File_Record* Row : Rows) {
    EXPECT_NEAR(Row->Values[2], K22, kClosedFormTol * K22);
    EXPECT_NEAR(Row->Values[3], K32, kClosedFormTol * K32);
    EXPECT_NEAR(Row->Values[4], K32, kClosedFormTol * K32);
    EXPECT_NEAR(Row->Values[5], K33, kClosedFormTol * K33);
  }
  const Stiffness_Matrix_Results_Record& R = Stiffness_Matrix_Results;
  for (int i = 1; i <= N; ++i) {
    EXPECT_NEAR(R.K22(i), R.K22(1), kLinearTol * R.K22(1));
    EXPECT_NEAR(R.K33(N + i), R.K33(N + 1), kLinearTol * R.K33(N + 1));
    if (b_Symmetric) {
      EXPECT_NEAR(R.K23(N + i), R.K32(i), kLinearTol * R.K32(i));
    }
  }
}

TEST(StiffnessMatrix, LongElasticPileGivesTheRotationRestrainedHeadTerms) {
  const Method_Case kCases[] = {
      {"US method 0, logarithmic", false, "FOUNDATION STIFFNESS\n0\n4\n0\n"},
      {"US method 0, arithmetic", false, "FOUNDATION STIFFNESS\n0\n3\n1\n"},
      {"US method 1", false, "FOUNDATION STIFFNESS\n1\n3\n0\n"},
      {"US method 2", false, "FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.002\n"},
      {"SI method 0", true, "FOUNDATION STIFFNESS\n0\n4\n0\n"},
      {"SI method 2", true, "FOUNDATION STIFFNESS\n2\n2\n0\n0.01\n0.002\n"},
  };
  for (const Method_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Supplementary_Pile p = Long_Pile(c.b_SI);
    p.Blocks = c.Block;
    const Supplementary_Run Run = Run_Supplementary(p);
    Expect_Closed_Forms(p, Run, Stiffness_Matrix_Control.i_Number_of_K_Points,
                        Stiffness_Matrix_Control.i_K_Method == 0);
    // The run sees its own load case and count again.
    EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 1);
    EXPECT_EQ(Load_Case.i_Load_Type(1), 1);
    EXPECT_EQ(Load_Case.rd_Load_Condition_1(1), c.b_SI ? 45.0 : 10000.0);
  }
}

// Reciprocity holds for any linear spring profile, here Es growing with depth.
TEST(StiffnessMatrix, CrossTermsAreEqualForAnyLinearSpringProfile) {
  Supplementary_Pile p = Long_Pile(false);
  p.rd_k_Top = 10.0;
  p.rd_k_Bottom = 400.0;
  p.Blocks = "FOUNDATION STIFFNESS\n0\n3\n0\n";
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  const Stiffness_Matrix_Results_Record& R = Stiffness_Matrix_Results;
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(R.K23(3 + i), R.K32(i), kLinearTol * R.K32(i));
}

// Method 0 series towards load case 1's loads: logarithmic v(1) = V/N,
// v(i) = v(1) + (V - v(1)) ln i / ln N; a zero moment becomes 1 in-lb.
TEST(StiffnessMatrix, MethodZeroSeriesFollowsLoadCaseOne) {
  Supplementary_Pile p = Long_Pile(false);
  p.Blocks = "FOUNDATION STIFFNESS\n0\n4\n0\n";
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  const auto Rows = Run.Plot.Of_Kind("15");
  ASSERT_EQ(Rows.size(), 4u);
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const double f = i == 1 ? 0.25 : 0.25 + 0.75 * std::log(i) / std::log(4.0);
    EXPECT_NEAR(Rows[i - 1]->Values[0], 10000.0 * f, 1e-6 * 10000.0);  // |V|
    EXPECT_NEAR(Rows[i - 1]->Values[1], 1.0 * f, 1e-6);                // |M|
  }
  EXPECT_TRUE(Contains(Run.Report, "Computations are based on the pile-head loads defined in "
                                   "Load Case 1\n"));
  EXPECT_TRUE(Contains(Run.Messages, "Computing pile response for pile-head stiffness matrix "
                                     "case 8\n   i_Type_BC             =            4\n"));
}

TEST(StiffnessMatrix, NoPointsWritesTheHeadingsAndNoRows) {
  Supplementary_Pile p = Long_Pile(false);
  p.Blocks = "FOUNDATION STIFFNESS\n0\n0\n0\n";
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  EXPECT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  ASSERT_EQ(Run.Plot.Of_Kind("14").size(), 1u);
  EXPECT_EQ(Run.Plot.Of_Kind("14")[0]->Values[0], 0.0);
  EXPECT_TRUE(Run.Plot.Of_Kind("15").empty());
  EXPECT_TRUE(Contains(Run.Report, "  -----------  -----------  -----------  -----------  "
                                   "-----------  -----------\n\nThe K[2,3]"));
  EXPECT_FALSE(Contains(Run.Messages, "stiffness matrix case"));
}

// A sand pile without load cases, pushed by method 2 beyond what converges.
Supplementary_Pile Sand_Pile(const std::string& rd_Max_Deflection, const std::string& rd_Limit) {
  Supplementary_Pile p;
  p.rd_Length = 60.0;
  p.rd_EI = 29.0e6 * 2549.3;
  p.rd_Deflection_Limit = std::stod(rd_Limit);
  p.Tolerance = "1.0E-10";
  p.i_Iterations = 30;
  p.Options = "ComputeKmatrix YES\n";
  p.Soil = "SOIL LAYERS\n1\n6 0.0 70.0\n115.0 32.0 90.0\n115.0 32.0 90.0\n";
  p.Loading = "LOADING\n0\n";
  p.Blocks = "FOUNDATION STIFFNESS\n2\n2\n1\n" + rd_Max_Deflection + "\n0.001\n";
  return p;
}

TEST(StiffnessMatrix, GiveUpBeforeTheLimitListsOnlySolvedCasesWithAWarning) {
  // Case 1 imposes 2 in against a limit of 1 in and has not converged at
  // iteration 6: the series ends there.
  const Supplementary_Run Run = Run_Supplementary(Sand_Pile("4.0", "1.0"));
  EXPECT_EQ(Run.i_Result, -504) << Run.Report;
  EXPECT_TRUE(Contains(Run.Report, "\n\n\n\nA computational error occurred when computing the "
                                   "pile-head stiffness matrix\n\nLoading step = 1\n"
                                   "Iteration Count = 6\n\nShear Force =            2.00\n"
                                   "Moment      =            0.00\n\n"));
  EXPECT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  EXPECT_EQ(Run.Plot.Of_Kind("14")[0]->Values[0], 0.0);
  EXPECT_TRUE(Run.Plot.Of_Kind("15").empty());
  EXPECT_EQ(Stiffness_Matrix_Results.i_Solved_Cases, 0);
  EXPECT_EQ(Pile_Head_Results.rd_Deflection(1), 0.0);
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 0);  // restored
  EXPECT_TRUE(Contains(Run.Report, "The pile-head stiffness computations stopped before the last"));
}

TEST(StiffnessMatrix, GiveUpAtTheIterationLimitIsRuntimeErrorFortyFive) {
  const Supplementary_Run Run = Run_Supplementary(Sand_Pile("20.0", "100.0"));
  EXPECT_EQ(Run.i_Result, 245) << Run.Report;
  EXPECT_TRUE(Contains(Run.Report, "Loading step = 2\nIteration Count = 31\n\nThe analysis has "
                                   "reached the iterations limit. Please increase the maximum "
                                   "iterations allowed and repeat the analysis.\n"));
  EXPECT_TRUE(Contains(Run.Report, "RUN00045"));
  // Case 1 (10 in) converged; the report is still written with its row and
  // no complete pair; the count stays at 2N.
  EXPECT_TRUE(Contains(Run.Report, "Computed Pile-head Stiffness Matrix Values"));
  EXPECT_EQ(Run.Plot.Of_Kind("14")[0]->Values[0], 0.0);
  EXPECT_EQ(Stiffness_Matrix_Results.i_Solved_Cases, 1);
  EXPECT_TRUE(Contains(Run.Report, "   10.0000000      0.00000"));
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 4);
}

// A 6 ft pipe (EI 7.39E10 lb-in^2) on Es = 2400 psi under 1.5 times Es L^2 / 3,
// the thrust at which the rigid pile with its head deflection held turns
// about its head. Load case 1 holds the head deflection and slope, and holds
// the thrust; so do the cases of the first series (shear, slope held). Those
// of the second (deflection held, moment free) are past buckling: the
// series ends at its first case with the reason, as one that gives up.
TEST(StiffnessMatrix, ACasePastBucklingEndsTheSeriesWithItsReason) {
  Supplementary_Pile p;
  p.rd_Length = 6.0;
  p.rd_EI = 29.0e6 * kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  const double P = 1.5 * Subgrade_Es(p) * 72.0 * 72.0 / 3.0;
  p.Options = "ComputeKmatrix YES\n";
  p.Loading = "LOADING\n1\n1 5 0.1 0.0 " + Num(P) + " 1\n";
  p.Blocks = "FOUNDATION STIFFNESS\n0\n2\n0\n";
  const Supplementary_Run Run = Run_Supplementary(p);
  EXPECT_EQ(Run.i_Result, -504) << Run.Report;
  EXPECT_TRUE(Contains(Run.Report, "\n\n\n\nA computational error occurred when computing the "
                                   "pile-head stiffness matrix\n\nLoading step = 3\n"
                                   "Iteration Count = "));
  EXPECT_TRUE(Contains(Run.Report,
                       "\n\nThe axial thrust exceeds the buckling load of the pile in this soil "
                       "at the\ncomputed deflections of this loading step, so the step has no "
                       "response and\nthe stiffness series ends here.\n\nShear Force = "));
  EXPECT_FALSE(Contains(Run.Report, "iterations limit"));
  EXPECT_EQ(Stiffness_Matrix_Results.i_Solved_Cases, 2);
  EXPECT_TRUE(Run.Plot.Of_Kind("15").empty());
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 1);  // restored
}

// The analyses that a stiffness series may not keep from running: three
// free-head pushover steps of 0.5 to 2 in (0.0125 to 0.05 m) and three
// buckling trials of a fixed head under 10000 lb (45 kN), far below the
// buckling load of the long pile.
std::string Later_Analyses(bool b_SI) {
  return b_SI ? "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n0.05\n0.0125\n0.0\n"
                "PILE BUCKLING ANALYSIS DATA\n1\n3\n45.0\n0.0\n0.0\n0.0\n450.0\n"
              : "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n2.0\n0.5\n0.0\n"
                "PILE BUCKLING ANALYSIS DATA\n1\n3\n10000.0\n0.0\n0.0\n0.0\n100000.0\n";
}
const char* const kFirstNotComputed =
    "  -----------\n  K[2,2] and K[3,2] are not computed: the largest pile-head deflection is "
    "0.\n\nThe K[2,3] and K[3,3] stiffnesses";
const char* const kSecondNotComputed =
    "  -----------\n  K[2,3] and K[3,3] are not computed: the largest pile-head rotation is 0.\n";

// A series towards a largest deflection or rotation of exactly 0 imposes no
// displacement at all (its terms would be 0/0). It is not solved: its table
// says so and lists no case, its fields of the Line 15 records are 0, and
// warning -511 tells. The other series keeps the closed-form terms of the
// long pile, and the pushover and buckling analyses after it run.
TEST(StiffnessMatrix, ASeriesTowardsZeroIsNotComputedAndTheRestGoesOn) {
  struct Zero_Case {
    const char* Name;
    bool b_SI;
    std::string Loading;  // "" keeps the pile's own
    std::string Block;
    bool b_First_Zero, b_Second_Zero;
  };
  const Zero_Case kCases[] = {
      {"method 2 with a largest rotation of 0", false, "", "FOUNDATION STIFFNESS\n2\n2\n1\n0.5\n0.0\n",
       false, true},
      {"method 2 with a largest displacement of 0", false, "",
       "FOUNDATION STIFFNESS\n2\n2\n1\n0.0\n0.002\n", true, false},
      {"SI, method 2 with a largest rotation of 0", true, "",
       "FOUNDATION STIFFNESS\n2\n2\n0\n0.01\n0.0\n", false, true},
      // Type 5 gives the head its slope of 0 exactly.
      {"method 1 on a load case 1 of deflection and no slope", false,
       "LOADING\n1\n1 5 0.5 0.0 0.0 1\n", "FOUNDATION STIFFNESS\n1\n2\n0\n", false, true},
      {"method 1 on an unloaded load case 1", false, "LOADING\n1\n1 1 0.0 0.0 0.0 1\n",
       "FOUNDATION STIFFNESS\n1\n2\n0\n", true, true},
  };
  constexpr int N = 2;
  for (const Zero_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Supplementary_Pile p = Long_Pile(c.b_SI);
    if (!c.Loading.empty()) p.Loading = c.Loading;
    p.Options += "ComputePushover YES\nComputePileBuckling YES\n";
    p.Blocks = c.Block + Later_Analyses(c.b_SI);
    const Supplementary_Run Run = Run_Supplementary(p);
    EXPECT_EQ(Run.i_Result, -511) << Run.Report;
    const int i_Not_Computed = (c.b_First_Zero ? 1 : 0) + (c.b_Second_Zero ? 1 : 0);
    EXPECT_TRUE(Contains(Run.Report, "The following warning was reported " +
                                         std::to_string(i_Not_Computed) +
                                         " times\n\n\n**** Warning ****\n\nA series of the "
                                         "pile-head stiffness matrix was not computed"));
    EXPECT_EQ(Contains(Run.Report, kFirstNotComputed), c.b_First_Zero);
    EXPECT_EQ(Contains(Run.Report, kSecondNotComputed), c.b_Second_Zero);
    EXPECT_EQ(Stiffness_Matrix_Results.b_First_Series_Not_Computed, c.b_First_Zero);
    EXPECT_EQ(Stiffness_Matrix_Results.b_Second_Series_Not_Computed, c.b_Second_Zero);
    // The cases of a series not computed are not solved.
    for (int i = 1; i <= 2 * N; ++i) {
      SCOPED_TRACE(i);
      const bool b_Zero = i <= N ? c.b_First_Zero : c.b_Second_Zero;
      EXPECT_EQ(Contains(Run.Messages, "pile-head stiffness matrix case " + std::to_string(i) +
                                           "\n"),
                !b_Zero);
    }
    // No number that is not finite anywhere; a point per computed pair, with
    // the closed forms in the fields of a computed series and 0 in the others.
    EXPECT_EQ(Non_Finite_Word(Run.Report), "");
    EXPECT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
    const int i_Points = c.b_First_Zero && c.b_Second_Zero ? 0 : N;
    ASSERT_EQ(Run.Plot.Of_Kind("14").size(), 1u);
    EXPECT_EQ(Run.Plot.Of_Kind("14")[0]->Values[0], i_Points);
    const auto Rows = Run.Plot.Of_Kind("15");
    ASSERT_EQ(static_cast<int>(Rows.size()), i_Points);
    const double EI = p.rd_EI;
    const double b = Beta(p);
    for (const Plot_File_Record* Row : Rows) {
      for (double v : Row->Values) EXPECT_TRUE(std::isfinite(v));
      // V, K22, K32, y of the deflection series; M, K23, K33, theta of the rotation series.
      const int kFirst[] = {0, 2, 4, 6};
      const int kSecond[] = {1, 3, 5, 7};
      for (int k : kFirst) EXPECT_EQ(Row->Values[k] == 0.0, c.b_First_Zero) << k;
      for (int k : kSecond) EXPECT_EQ(Row->Values[k] == 0.0, c.b_Second_Zero) << k;
      if (!c.b_First_Zero) {
        EXPECT_NEAR(Row->Values[2], 4.0 * EI * b * b * b, kClosedFormTol * 4.0 * EI * b * b * b);
        EXPECT_NEAR(Row->Values[4], 2.0 * EI * b * b, kClosedFormTol * 2.0 * EI * b * b);
      }
      if (!c.b_Second_Zero) {
        EXPECT_NEAR(Row->Values[3], 2.0 * EI * b * b, kClosedFormTol * 2.0 * EI * b * b);
        EXPECT_NEAR(Row->Values[5], 2.0 * EI * b, kClosedFormTol * 2.0 * EI * b);
      }
    }
    // The pushover and the buckling analysis run after it.
    EXPECT_TRUE(Contains(Run.Report, "Results of Push-over Analysis"));
    EXPECT_TRUE(Contains(Run.Report, "Results of Pile Buckling Analysis"));
    ASSERT_EQ(Run.Plot.Of_Kind("16").size(), 1u);
    EXPECT_EQ(Run.Plot.Of_Kind("16")[0]->Values, (std::vector<double>{3, 0, 0}));
    EXPECT_EQ(Run.Plot.Of_Kind("18").size(), 3u);
    EXPECT_TRUE(Contains(Run.Report, "The analysis ended normally."));
  }
}

// A deflection series that gives up before its end (-504) beside a rotation
// series towards 0 (-511): the Line 14 count and the Line 15 records are those
// of the deflection cases solved before the give-up, each paired with the
// zeros of the series not computed. Arithmetic steps of X / N in the sand
// pile: the step of 1 in (the deflection limit) gives up at iteration 6.
TEST(StiffnessMatrix, AGiveUpBesideASeriesNotComputedKeepsTheCasesSolved) {
  struct Give_Up_Case {
    const char* Name;
    int N;
    const char* Max_Deflection;  // in
    int i_Solved;                // deflection cases solved before the give-up
  };
  const Give_Up_Case kCases[] = {
      {"0.4 and 0.8 in solved, 1.2 in gives up", 3, "1.2", 2},
      {"the first case, 1 in, gives up", 2, "2.0", 0},
  };
  for (const Give_Up_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Supplementary_Pile p = Sand_Pile(c.Max_Deflection, "1.0");
    p.Blocks = "FOUNDATION STIFFNESS\n2\n" + std::to_string(c.N) + "\n1\n" + c.Max_Deflection +
               "\n0.0\n";
    const Supplementary_Run Run = Run_Supplementary(p);
    // Two warnings of different numbers: -300.
    EXPECT_EQ(Run.i_Result, -300) << Run.Report;
    EXPECT_EQ(Warning_Log.i_Warning_Count(504), 1);
    EXPECT_EQ(Warning_Log.i_Warning_Count(511), 1);
    EXPECT_TRUE(Contains(Run.Report, "Loading step = " + std::to_string(c.i_Solved + 1) +
                                         "\nIteration Count = 6\n"));
    EXPECT_TRUE(Contains(Run.Report, kSecondNotComputed));
    EXPECT_EQ(Stiffness_Matrix_Results.i_Solved_Cases, c.i_Solved);
    EXPECT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
    ASSERT_EQ(Run.Plot.Of_Kind("14").size(), 1u);
    EXPECT_EQ(Run.Plot.Of_Kind("14")[0]->Values[0], c.i_Solved);
    const auto Rows = Run.Plot.Of_Kind("15");
    ASSERT_EQ(static_cast<int>(Rows.size()), c.i_Solved);
    const double X = std::stod(c.Max_Deflection);
    for (int i = 1; i <= c.i_Solved; ++i) {
      SCOPED_TRACE(i);
      const std::vector<double>& v = Rows[i - 1]->Values;
      // V, K22, K32, y of deflection case i: its step, and K22 = V / y to the
      // seven digits of the record.
      EXPECT_NEAR(v[6], i * X / c.N, 1e-6);
      EXPECT_GT(v[0], 0.0);
      EXPECT_NEAR(v[2], v[0] / v[6], 1e-6 * v[2]);
      EXPECT_GT(v[4], 0.0);
      // M, K23, K33, theta of the rotation series not computed.
      for (int k : {1, 3, 5, 7}) EXPECT_EQ(v[k], 0.0) << k;
    }
    // The deflection table lists the cases solved, one row each.
    const std::vector<std::string> L = Lines_Of(Run.Report);
    const std::size_t i_Table = Find_Line(L, "    Pile-Top     Pile-Top     Pile-Top");
    ASSERT_LT(i_Table + 4 + c.i_Solved, L.size());
    for (int i = 1; i <= c.i_Solved; ++i) {
      EXPECT_NEAR(std::stod(L[i_Table + 4 + i - 1]), i * X / c.N, 1e-7);
    }
    EXPECT_EQ(L[i_Table + 4 + c.i_Solved], "");
  }
}

// Method 1 on a fixed-head load case 1 (type 2, slope 0) runs the rotation
// series towards the head rotation the solution computed, a rounding of
// about 1e-17 rad: small, but not 0. Its cases are solved, and their secant
// terms are the initial (here the only) stiffness of the pile head.
TEST(StiffnessMatrix, ATinyButNonZeroLargestRotationGivesTheInitialStiffness) {
  Supplementary_Pile p = Long_Pile(false);
  p.Loading = "LOADING\n1\n1 2 10000.0 0.0 0.0 1\n";
  p.Blocks = "FOUNDATION STIFFNESS\n1\n2\n0\n";
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  const double rd_Rotation = Load_Case_Summary.rd_Head_Rotation(1);
  EXPECT_NE(rd_Rotation, 0.0);
  EXPECT_LT(std::fabs(rd_Rotation), 1e-12);
  EXPECT_FALSE(Stiffness_Matrix_Results.b_Second_Series_Not_Computed);
  EXPECT_FALSE(Contains(Run.Report, "are not computed"));
  const double EI = p.rd_EI;
  const double b = Beta(p);
  const auto Rows = Run.Plot.Of_Kind("15");
  ASSERT_EQ(Rows.size(), 2u);
  for (const Plot_File_Record* Row : Rows) {
    EXPECT_NEAR(Row->Values[3], 2.0 * EI * b * b, kClosedFormTol * 2.0 * EI * b * b);
    EXPECT_NEAR(Row->Values[5], 2.0 * EI * b, kClosedFormTol * 2.0 * EI * b);
    EXPECT_GT(Row->Values[7], 0.0);  // theta
  }
}

// A case of a series whose largest value is not 0 can still leave the head
// where it was: the first step of a series towards the smallest number there
// is, 4.9E-324 (logarithmic, N = 2: v(1) = max/2), rounds to 0. Its stiffness
// term is then not a finite number (0/0: the case has no load at all). The
// term is not written: runtime error 88 names the case, its divisor and the
// term, and its Solution names the stiffness block; the cases solved before
// it stand in the report, and no Line 15 pairs a term that is not finite.
TEST(StiffnessMatrix, ATermThatIsNotFiniteIsRuntimeError88NamingTheCaseAndTheTerm) {
  struct Term_Case {
    const char* Name;
    std::string Block;
    int i_Solved;        // cases solved before the one named
    const char* Detail;  // the block's detail line, after its ten blanks
  };
  const Term_Case kCases[] = {
      {"method 2: the first rotation of the series rounds to 0",
       "FOUNDATION STIFFNESS\n2\n2\n0\n0.5\n4.9E-324\n", 2,
       "Pile-head stiffness matrix case 3, pile-head rotation 0 radians: the stiffness term "
       "K[2,3] is NaN."},
      {"method 2: the first deflection of the series rounds to 0",
       "FOUNDATION STIFFNESS\n2\n2\n0\n4.9E-324\n0.002\n", 0,
       "Pile-head stiffness matrix case 1, pile-head deflection 0 in: the stiffness term K[2,2] "
       "is NaN."},
  };
  for (const Term_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Supplementary_Pile p = Long_Pile(false);
    p.Blocks = c.Block;
    const Supplementary_Run Run = Run_Supplementary(p);
    EXPECT_EQ(Run.i_Result, 288) << Run.Report;
    for (const std::string* Text : {&Run.Report, &Run.Messages}) {
      EXPECT_TRUE(Contains(*Text, "**** Runtime Error No. 88 ****\n\nProblem:  A value that is not "
                                  "a finite number reached the results of the analysis:\n          " +
                                      std::string(c.Detail) +
                                      "\n\nSolution: Check the FOUNDATION STIFFNESS block: every "
                                      "case of a stiffness\n          series must move the pile "
                                      "head (first series) or turn it (second\n"))
          << *Text;
      EXPECT_TRUE(Contains(*Text, "The analysis ended due to runtime error No. 88."));
    }
    EXPECT_EQ(Stiffness_Matrix_Results.i_Solved_Cases, c.i_Solved);
    // The section is written for the cases solved, as after the other errors
    // of the series; no value that is not finite stands outside the block.
    EXPECT_TRUE(Contains(Run.Report, "Computed Pile-head Stiffness Matrix Values"));
    std::string Report = Run.Report;
    for (std::size_t i = Report.find(c.Detail); i != std::string::npos; i = Report.find(c.Detail))
      Report.erase(i, std::string(c.Detail).size());
    EXPECT_EQ(Non_Finite_Word(Report), "");
    EXPECT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
    ASSERT_EQ(Run.Plot.Of_Kind("14").size(), 1u);
    EXPECT_EQ(Run.Plot.Of_Kind("14")[0]->Values[0], 0.0);
    EXPECT_TRUE(Run.Plot.Of_Kind("15").empty());
    EXPECT_FALSE(Contains(Run.Report, "A computed pile-head stiffness term is not a finite number"));
    EXPECT_FALSE(Contains(Run.Report, "are not computed"));
  }
}

// An error of the stiffness series ends the run: the pushover and buckling
// analyses asked for after it are entered but return at their first error
// test, before their first progress line, and write no section and no record.
// A term that is not finite (288) leaves them as the iteration limit (245) does.
TEST(StiffnessMatrix, AnErrorOfTheSeriesLeavesPushoverAndBucklingUnsolved) {
  Supplementary_Pile Limit = Sand_Pile("20.0", "100.0");
  Supplementary_Pile Lost_Rotation = Long_Pile(false);
  Lost_Rotation.Blocks = "FOUNDATION STIFFNESS\n2\n2\n0\n0.5\n4.9E-324\n";
  const struct {
    int i_Result;
    Supplementary_Pile* p;
  } kCases[] = {{245, &Limit}, {288, &Lost_Rotation}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.i_Result);
    c.p->Options += "ComputePushover YES\nComputePileBuckling YES\n";
    c.p->Blocks += Later_Analyses(false);
    const Supplementary_Run Run = Run_Supplementary(*c.p);
    EXPECT_EQ(Run.i_Result, c.i_Result) << Run.Report;
    EXPECT_TRUE(Contains(Run.Report, "Computed Pile-head Stiffness Matrix Values"));
    EXPECT_FALSE(Contains(Run.Messages, "pushover case"));
    EXPECT_FALSE(Contains(Run.Messages, "buckling trial"));
    EXPECT_FALSE(Contains(Run.Report, "Results of Push-over Analysis"));
    EXPECT_FALSE(Contains(Run.Report, "Results of Pile Buckling Analysis"));
    for (const char* Kind : {"16", "17", "17a", "18"}) {
      SCOPED_TRACE(Kind);
      EXPECT_TRUE(Run.Plot.Of_Kind(Kind).empty());
    }
  }
}

TEST(StiffnessMatrix, CodesOutsideTheirRangesAreInputErrorNinetyThree) {
  const char* kBlocks[] = {"FOUNDATION STIFFNESS\n3\n2\n0\n", "FOUNDATION STIFFNESS\n0\n2\n2\n"};
  for (const char* Block : kBlocks) {
    SCOPED_TRACE(Block);
    Supplementary_Pile p = Long_Pile(false);
    p.Blocks = Block;
    const Supplementary_Run Run = Run_Supplementary(p);
    EXPECT_EQ(Run.i_Result, 193);
    EXPECT_TRUE(Contains(Run.Report, "**** Input Data Error No. 93 ****"));
    EXPECT_TRUE(Contains(Run.Report, "FOUNDATION STIFFNESS block"));
    EXPECT_FALSE(Contains(Run.Messages, "Computing lateral response"));
  }
}

}  // namespace
