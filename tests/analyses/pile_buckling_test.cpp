// Pile buckling through QGO and its hyperbolic fit: long pile under thrust, Euler column, failure path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/buckling_fit.hpp"
#include "analyses/supplementary_results.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "run/reset_list.hpp"
#include "tests/analyses/supplementary_fixture.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// Finite-difference error at 400 increments, also near 0.9 of the critical thrust.
constexpr double kClosedFormTol = 1e-3;

std::string Buckling_Block(int i_Condition, int N, double V, double rd_Max_Load) {
  return "PILE BUCKLING ANALYSIS DATA\n" + std::to_string(i_Condition) + "\n" + std::to_string(N) +
         "\n" + Num(V) + "\n0.0\n0.0\n0.0\n" + Num(rd_Max_Load) + "\n";
}

// The head of a long beam on springs with zero slope under shear V and thrust
// P: y = V / (4 EI b^2 sqrt(b^2 - P / 4EI)), up to the critical 4 EI b^2.
TEST(PileBuckling, FixedHeadLongPileFollowsTheBeamColumnClosedForm) {
  Supplementary_Pile p;
  p.Options = "ComputePileBuckling YES\n";
  const double b = Beta(p);
  const double EI = p.rd_EI;
  const double rd_Critical = 4.0 * EI * b * b;
  EXPECT_NEAR(rd_Critical, 2.0 * std::sqrt(Subgrade_Es(p) * EI), 1e-9 * rd_Critical);
  const double V = 10000.0;
  p.Blocks = Buckling_Block(1, 10, V, 0.9 * rd_Critical);
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  EXPECT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  const auto Trials = Run.Plot.Of_Kind("18");
  ASSERT_EQ(Trials.size(), 10u);
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    const double P = (k - 1) * 0.9 * rd_Critical / 9.0;
    EXPECT_NEAR(Trials[k - 1]->Values[0], P, 1e-6 * rd_Critical);
    const double y = V / (4.0 * EI * b * b * std::sqrt(b * b - P / (4.0 * EI)));
    EXPECT_NEAR(Trials[k - 1]->Values[1], y, kClosedFormTol * y);
  }
  EXPECT_TRUE(Contains(Run.Messages, "Computing lateral response of pile buckling trial 10\n"));
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 1);
}

// The value after "= " on the report line that starts with `Label`.
double Report_Value(const std::string& Report, const std::string& Label) {
  for (const std::string& Line : Lines_Of(Report)) {
    if (Line.rfind(Label, 0) != 0) continue;
    const std::size_t i_At = Line.find("= ");
    std::istringstream In(Line.substr(i_At + 2));
    double v = NAN;
    In >> v;
    return v;
  }
  ADD_FAILURE() << "no line " << Label;
  return NAN;
}

// The rows of the trial table: thrust and head deflection.
void Read_Trial_Table(const std::string& Report, std::vector<double>& P, std::vector<double>& y) {
  const std::vector<std::string> Lines = Lines_Of(Report);
  const std::size_t i_Dashes = Find_Line(Lines, "------------   ------------");
  ASSERT_LT(i_Dashes, Lines.size());
  for (std::size_t i = i_Dashes + 1; i < Lines.size() && !Lines[i].empty(); ++i) {
    std::istringstream In(Lines[i]);
    double n, p_k, y_k;
    In >> n >> p_k >> y_k;
    P.push_back(p_k);
    y.push_back(y_k);
  }
}

// A column of free length Lf over nearly rigid ground with a free head: the
// fit of the trials up to 0.9 Pe estimates Pe = pi^2 EI / (4 Lf^2).
TEST(PileBuckling, FreeStandingColumnGivesTheEulerLoad) {
  Supplementary_Pile p;
  p.Options = "ComputePileBuckling YES\n";
  p.rd_Ground = 75.0;
  p.rd_k_Top = p.rd_k_Bottom = 1.0e8 / 24.0;  // Es = 1e8 lb/in^2
  p.Loading = "LOADING\n1\n1 1 100.0 0.0 0.0 1\n";
  const double Lf = 75.0 * 12.0;
  const double Pe = kPi * kPi * p.rd_EI / (4.0 * Lf * Lf);
  p.Blocks = Buckling_Block(0, 10, 100.0, 0.9 * Pe);
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  const double rd_Fitted =
      Report_Value(Run.Report, "Pile buckling capacity estimated from hyperbolic curve");
  EXPECT_NEAR(rd_Fitted, Pe, 0.02 * Pe);

  // The fit again, from the printed table: z = x / P against x = y - y(1).
  std::vector<double> P, y;
  Read_Trial_Table(Run.Report, P, y);
  ASSERT_EQ(P.size(), 10u);
  const int c = 9;
  double mx = 0, mz = 0;
  for (int j = 1; j <= c; ++j) {
    mx += (y[j] - y[0]) / c;
    mz += (y[j] - y[0]) / P[j] / c;
  }
  double Sxz = 0, Sxx = 0, Szz = 0;
  for (int j = 1; j <= c; ++j) {
    const double dx = y[j] - y[0] - mx, dz = (y[j] - y[0]) / P[j] - mz;
    Sxz += dx * dz;
    Sxx += dx * dx;
    Szz += dz * dz;
  }
  const double a = Sxz / Sxx;
  // The table prints six digits or so: the recomputed fit agrees to 1e-3.
  EXPECT_NEAR(Report_Value(Run.Report, "Fitting parameter a (slope)"), a, 1e-3 * a);
  EXPECT_NEAR(rd_Fitted, 1.0 / a, 1e-3 / a);
  EXPECT_NEAR(Report_Value(Run.Report, "R-squared for fitted curve"), Sxz * Sxz / (Sxx * Szz),
              1e-4);
  // Pmax is below the fitted capacity: Pmax is the capacity, also the last thrust.
  const auto Line_17a = Run.Plot.Of_Kind("17a");
  ASSERT_EQ(Line_17a.size(), 1u);
  EXPECT_EQ(Line_17a[0]->Values[0], 10.0);
  EXPECT_NEAR(Line_17a[0]->Values[1], 0.9 * Pe, 1e-6 * Pe);
  EXPECT_TRUE(Contains(Run.Report, "Axial Buckling capacity is limited by the peak axial thrust "));
}

// One axial load would need the thrust 0/0: no trial, runtime error 47.
TEST(PileBuckling, NoStoredTrialIsRuntimeErrorFortySeven) {
  Supplementary_Pile p;
  p.Options = "ComputePileBuckling YES\n";
  p.Blocks = Buckling_Block(0, 1, 100.0, 1.0e6);
  const Supplementary_Run Run = Run_Supplementary(p);
  EXPECT_EQ(Run.i_Result, 247) << Run.Report;
  EXPECT_TRUE(Contains(Run.Report, "\n\n**** Runtime Error No. 47 ****\n\nProblem: No computations "
                                   "for pile buckling were successful.\n"));
  EXPECT_FALSE(Contains(Run.Messages, "buckling trial"));
  EXPECT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  const auto Line_18 = Run.Plot.Of_Kind("18");
  ASSERT_EQ(Line_18.size(), 1u);
  EXPECT_EQ(Line_18[0]->Values, (std::vector<double>{0, 0.0, 0.0}));
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 20);  // not restored on the error
}

TEST(PileBuckling, ConditionOutsideItsRangeIsInputErrorNinetyThree) {
  Supplementary_Pile p;
  p.Options = "ComputePileBuckling YES\n";
  p.Blocks = Buckling_Block(3, 4, 100.0, 1.0e6);
  const Supplementary_Run Run = Run_Supplementary(p);
  EXPECT_EQ(Run.i_Result, 193) << Run.Report;
  EXPECT_TRUE(Contains(Run.Report, "PILE BUCKLING ANALYSIS DATA block, head condition = 3"));
}

// Row 1 of the report's summary of nominal moment capacities of section 1
// (the first thrust of the list): the capacity in in-kips.
double First_Nominal_Capacity(const std::string& Report) {
  const std::vector<std::string> L = Lines_Of(Report);
  std::size_t i = Find_Line(L, "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1");
  while (i < L.size() && L[i].rfind("----  ", 0) != 0) ++i;
  if (i + 1 >= L.size()) {
    ADD_FAILURE() << "no summary of nominal moment capacities";
    return NAN;
  }
  std::istringstream Row(L[i + 1]);
  int i_Number = 0;
  double P = NAN, Mn = NAN;
  Row >> i_Number >> P >> Mn;
  EXPECT_EQ(i_Number, 1);
  return Mn;
}

// A steel pipe analysed by the section analysis (24 in x 0.5 in, Fy 36 ksi):
// a Pmax above its axial compression capacity Fy As is cut to it with warning
// -356, and the largest trial moment is reported against the nominal moment
// capacity at the first thrust of the list (case thrusts 300 and 0 kips).
TEST(PileBuckling, ASectionWithCapacitiesLimitsTheThrustAndReportsTheMomentPercentage) {
  Supplementary_Pile p;
  p.Options = "ComputeEIOnly NO\nComputePileBuckling YES\n";
  p.Loading = "LOADING\n2\n1 1 10000.0 0.0 300000.0 1\n2 1 10000.0 0.0 0.0 1\n";
  constexpr int N = 6;
  p.Blocks = Buckling_Block(1, N, 100000.0, 2.0e6);
  const double Pn = kPi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0) * 36000.0;  // lb
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, -356) << Run.Report;
  EXPECT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  EXPECT_EQ(Warning_Log.i_Warning_Count(356), 1);
  EXPECT_TRUE(Contains(Run.Report,
                       "\n\n\nWARNING:  The maximum compression loading specified for the pile "
                       "buckling \n          analysis exceeds the structural capacity of the pile. "
                       "The maximum \n          compression loading has been reduced to the axial "
                       "compression \n          capacity of the pile.\n\n"));
  EXPECT_NEAR(Report_Value(Run.Report, "Maximum Compression Loading for Pile Buckling Analysis"),
              Pn, 1e-6 * Pn);
  // The trials run up to the capacity in N equal steps.
  const auto Trials = Run.Plot.Of_Kind("18");
  ASSERT_EQ(Trials.size(), static_cast<std::size_t>(N));
  for (int k = 1; k <= N; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(Trials[k - 1]->Values[0], (k - 1) * Pn / (N - 1), 1e-6 * Pn);
  }
  // The percentage from the printed trial table and the printed capacity
  // (whole in-kips: 0.5 in about 9900).
  const std::vector<std::string> L = Lines_Of(Run.Report);
  const std::size_t i_Dashes = Find_Line(L, "------------   ------------");
  ASSERT_LT(i_Dashes, L.size());
  double rd_Largest = 0.0;
  int i_Rows = 0;
  for (std::size_t i = i_Dashes + 1; i < L.size() && !L[i].empty(); ++i, ++i_Rows) {
    std::istringstream Row(L[i]);
    double n, P, y, M;
    Row >> n >> P >> y >> M;
    rd_Largest = std::max(rd_Largest, std::fabs(M));
  }
  EXPECT_EQ(i_Rows, N);
  const double Mn = 1000.0 * First_Nominal_Capacity(Run.Report);  // in-lb
  const double rd_Percent = 100.0 * rd_Largest / Mn;
  EXPECT_GT(rd_Percent, 10.0);  // a figure the rounding below cannot hide
  const std::size_t i_Line = Find_Line(L, "Maximum moment is ");
  ASSERT_LT(i_Line, L.size());
  EXPECT_EQ(L[i_Line].substr(24), "% of the plastic moment capacity of pile section 1");
  EXPECT_NEAR(std::stod(L[i_Line].substr(18, 6)), rd_Percent, 0.005 + 1e-4 * rd_Percent);
  EXPECT_EQ(L[i_Line - 1], "");
  EXPECT_EQ(L[i_Line + 1], "");
}

// The same pile without a ComputeEIOnly line: no section is analysed, so the
// capacities of section 1 are not computed and neither check is made (the
// LRFD checks pass over a capacity not computed alike).
TEST(PileBuckling, CapacitiesTheRunDidNotComputeAreNotCheckedAgainst) {
  Supplementary_Pile p;
  p.Options = "ComputePileBuckling YES\n";
  p.Loading = "LOADING\n2\n1 1 10000.0 0.0 300000.0 1\n2 1 10000.0 0.0 0.0 1\n";
  constexpr int N = 6;
  constexpr double kMax_Load = 2.0e6;  // lb, above the pipe's Fy As of 1.33e6
  p.Blocks = Buckling_Block(1, N, 100000.0, kMax_Load);
  const Supplementary_Run Run = Run_Supplementary(p);
  EXPECT_EQ(Warning_Log.i_Warning_Count(356), 0);
  EXPECT_EQ(Run.i_Result, 0) << Run.Report;
  EXPECT_FALSE(Contains(Run.Report, "exceeds the structural capacity of the pile"));
  EXPECT_EQ(Report_Value(Run.Report, "Maximum Compression Loading for Pile Buckling Analysis"),
            kMax_Load);
  EXPECT_FALSE(Contains(Run.Report, "Maximum moment is "));
  EXPECT_FALSE(Contains(Run.Report, "Summary of Results for Nominal (Unfactored) Moment Capacity"));
  // The trials are those of the thrusts as given, not cut to a capacity.
  const auto Trials = Run.Plot.Of_Kind("18");
  ASSERT_GE(Trials.size(), 2u);
  EXPECT_NEAR(Trials[1]->Values[0], kMax_Load / (N - 1), 1e-6 * kMax_Load);
}

Buckling_Series Series_Of(std::initializer_list<double> Values) {
  Buckling_Series s;
  s.Fill(0.0);
  int j = 1;
  for (double v : Values) s(j++) = v;
  return s;
}

// Deflections y1 / (1 - P/Pc) lie on the hyperbola with a = 1/Pc, b = y1/Pc.
TEST(BucklingFit, HyperbolicDataGiveTheirCapacity) {
  const double Pc = 5000.0, y1 = 0.25;
  Buckling_Series P, y;
  for (int j = 1; j <= 6; ++j) {
    P(j) = (j - 1) * 800.0;
    y(j) = y1 / (1.0 - P(j) / Pc);
  }
  const Buckling_Fit Fit = Fit_Buckling_Hyperbola(P, y, 6);
  EXPECT_TRUE(Fit.b_Usable);
  EXPECT_EQ(Fit.i_Points, 6);
  EXPECT_NEAR(Fit.a, 1.0 / Pc, 1e-12 / Pc);
  EXPECT_NEAR(Fit.b, y1 / Pc, 1e-12 * y1 / Pc);
  EXPECT_NEAR(Fit.rd_Fitted_Capacity, Pc, 1e-9 * Pc);
  EXPECT_NEAR(Fit.rd_R_Squared, 1.0, 1e-12);
  EXPECT_EQ(Buckling_Capacity(Fit, 4000.0, 4000.0), 4000.0);  // Pmax below Pc
  EXPECT_EQ(Buckling_Capacity(Fit, 9000.0, 9000.0), Fit.rd_Fitted_Capacity);
  EXPECT_EQ(Buckling_Capacity(Fit, 9000.0, 3200.0), 3200.0);  // stopped short of Pmax
}

TEST(BucklingFit, SeriesIsCutAtTheFirstChangeOfSign) {
  const Buckling_Series P = Series_Of({0.0, 100.0, 200.0, 300.0, 400.0, 500.0});
  const Buckling_Series y = Series_Of({1.0, 1.1, 1.25, -3.0, 2.0, 2.5});
  const Buckling_Fit Fit = Fit_Buckling_Hyperbola(P, y, 6);
  EXPECT_EQ(Fit.i_Points, 3);
  EXPECT_TRUE(Fit.b_Fitted);
}

// Deflections that grow in proportion to the thrust lie on a line through
// z = x/P = const: the slope a is exactly 0 and 1/a is infinite. Neither is
// reported or plotted: runtime error 88 names the fitted capacity. (No input
// gives such a series through QGO: the thrust bends every pile more than in
// proportion, so the routine is tested on its own.)
TEST(BucklingFit, AFittedCapacityThatIsNotFiniteIsRuntimeError88) {
  Reset_Run_State();
  Temp_Run_Folder Folder;
  ASSERT_TRUE(Run_Files.Report.Open((Folder.Path() / "run.out").string(), Decimal_Symbol::Point));
  ASSERT_TRUE(Run_Files.Messages.Open((Folder.Path() / "run.msg").string(), Decimal_Symbol::Point));
  const Buckling_Series P = Series_Of({0.0, 1000.0, 2000.0, 3000.0});
  const Buckling_Series y = Series_Of({1.0, 1.5, 2.0, 2.5});
  const Buckling_Fit Fit = Fit_Buckling_Hyperbola(P, y, 4);
  EXPECT_EQ(Fit.a, 0.0);
  EXPECT_TRUE(std::isinf(Fit.rd_Fitted_Capacity));
  EXPECT_FALSE(Check_Buckling_Fit_Finite(Fit));
  EXPECT_EQ(i_Error_Number, 288);
  Run_Files.Close_All();
  for (const char* Name : {"run.out", "run.msg"}) {
    SCOPED_TRACE(Name);
    EXPECT_TRUE(Contains(Folder.Read_File(Name),
                         "**** Runtime Error No. 88 ****\n\nProblem:  A value that is not a finite "
                         "number reached the results of the analysis:\n          Pile buckling "
                         "analysis, hyperbolic fit: the fitted buckling capacity 1/a is Infinity.\n"));
  }
  Reset_Run_State();
  // A fit of hyperbolic data passes and raises nothing.
  Buckling_Series P_2, y_2;
  for (int j = 1; j <= 6; ++j) {
    P_2(j) = (j - 1) * 800.0;
    y_2(j) = 0.25 / (1.0 - P_2(j) / 5000.0);
  }
  EXPECT_TRUE(Check_Buckling_Fit_Finite(Fit_Buckling_Hyperbola(P_2, y_2, 6)));
  EXPECT_EQ(i_Error_Number, 0);
}

// Too few points after the cut, or a falling curve (a <= 0): the fitted
// capacity is not used and the last thrust with a solution is the capacity.
TEST(BucklingFit, UnusableFitFallsBackToTheLastThrust) {
  struct Fit_Case {
    const char* Name;
    Buckling_Series P, y;
    int m;
  };
  const Fit_Case kCases[] = {
      {"two trials", Series_Of({0.0, 1000.0}), Series_Of({1.0, 1.5}), 2},
      {"cut to two", Series_Of({0.0, 1000.0, 2000.0}), Series_Of({1.0, 1.5, -1.0}), 3},
      {"falling", Series_Of({0.0, 1000.0, 2000.0, 3000.0}), Series_Of({1.0, 1.3, 1.5, 1.6}), 4},
  };
  for (const Fit_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const Buckling_Fit Fit = Fit_Buckling_Hyperbola(c.P, c.y, c.m);
    EXPECT_FALSE(Fit.b_Usable);
    const double rd_Last = c.P(Fit.i_Points);
    EXPECT_EQ(Buckling_Capacity(Fit, rd_Last, rd_Last), rd_Last);
  }
}

}  // namespace
