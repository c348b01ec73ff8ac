// Pile buckling through QGO and its hyperbolic fit: long pile under thrust, Euler column, failure path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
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
#include "tests/support/qgo_run.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// Finite-difference error at 400 increments, also near 0.9 of the critical thrust.
constexpr double kClosedFormTol = 1e-3;

std::string Buckling_Block(int i_Condition, int N, double V, double rd_Max_Load) {
  return "PILE BUCKLING ANALYSIS DATA\n" + std::to_string(i_Condition) + "\n" + std::to_string(N) +
         "\n" + Num(V) + "\n0.0\n0.0\n0.0\n" + Num(rd_Max_Load) + "\n";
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

// A 6 ft pipe with its capacities (free head, rigid on Es = 2400 psi, past
// buckling from about Es L^2 / 12 = 1.04E6 lb): the moments of the trials
// past buckling are no response of the pile, and the percentage of the
// plastic moment is that of the trials before them.
TEST(PileBuckling, MomentPercentageLeavesOutTheTrialsPastBuckling) {
  Supplementary_Pile p;
  p.rd_Length = 6.0;
  p.rd_EI = 29.0e6 * kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  p.Options = "ComputeEIOnly NO\nComputePileBuckling YES\n";
  p.Loading = "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n";
  p.Blocks = Buckling_Block(0, 5, 10000.0, 1.1e6);  // the last trial 6 % past
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  const std::vector<std::string> L = Lines_Of(Run.Report);
  const std::size_t i_Dashes = Find_Line(L, "------------   ------------");
  ASSERT_LT(i_Dashes, L.size());
  double rd_Largest_Held = 0.0, rd_Largest_Past = 0.0;
  int i_Marked = 0;
  for (std::size_t i = i_Dashes + 1; i < L.size() && !L[i].empty(); ++i) {
    std::istringstream Row(L[i]);
    double n, P, y, M;
    Row >> n >> P >> y >> M;
    const bool b_Past = L[i].size() > 72 && L[i].substr(72) == "   past buckling";
    i_Marked += b_Past;
    double& rd_Largest = b_Past ? rd_Largest_Past : rd_Largest_Held;
    rd_Largest = std::max(rd_Largest, std::fabs(M));
  }
  ASSERT_GT(i_Marked, 0) << Run.Report;
  // The trial past buckling bends the pile more: a percentage that took it
  // would be another.
  ASSERT_GT(rd_Largest_Past, 1.1 * rd_Largest_Held);
  const double Mn = 1000.0 * First_Nominal_Capacity(Run.Report);  // in-lb
  const double rd_Percent = 100.0 * rd_Largest_Held / Mn;
  const std::size_t i_Line = Find_Line(L, "Maximum moment is ");
  ASSERT_LT(i_Line, L.size());
  EXPECT_NEAR(std::stod(L[i_Line].substr(18, 6)), rd_Percent, 0.005 + 1e-4 * rd_Percent);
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

// The pile whose free tip buckles at about sqrt(Es EI) = 3.46E6 lb whatever
// its head: 100 ft of a 12 in circular elastic section of EI 1E10 lb-in^2 on
// ks = 100 pci (Es = 1200 psi), at 100 increments. `Loading` is its
// LOADING block, `Blocks` what follows it. The deflection limit of 1E6 in
// leaves the free head's deflection, which grows without bound towards the
// critical thrust, to the buckling test rather than runtime error 9.
Supplementary_Pile Tip_Buckling_Pile(const std::string& Loading, const std::string& Blocks) {
  Supplementary_Pile p;
  p.rd_Length = 100.0;
  p.i_Increments = 100;
  p.rd_Deflection_Limit = 1.0e6;
  const double I = kPi / 64.0 * std::pow(12.0, 4);  // in^4
  const double A = kPi / 4.0 * 12.0 * 12.0;         // in^2
  p.Section = "SECTIONS\n1\n1\n11\n100.0\n2\n" + Num(1.0e10 / I) + "\n12.0\n12.0\n" + Num(A) +
              "\n" + Num(A) + "\n" + Num(I) + "\n" + Num(I) + "\n";
  p.Loading = Loading;
  p.Blocks = Blocks;
  return p;
}

// A load case of that pile alone: head type, shear V (lb), value 2 and thrust P (lb).
std::string One_Case(int i_Type, double V, double rd_Value_2, double P) {
  return "LOADING\n1\n1 " + std::to_string(i_Type) + " " + Num(V) + " " + Num(rd_Value_2) + " " +
         Num(P) + " 1\n";
}

// The thrusts between which a load case of the tip-buckling pile under head
// type i_Type is first refused (runtime error 68), found by halving
// [rd_Accepted, rd_Refused] with load cases down to a width of rd_Width.
struct Refusal_Bracket {
  double rd_Accepted;  // lb, the load case converges and is reported
  double rd_Refused;   // lb, runtime error 68
};
Refusal_Bracket Find_Refusal(int i_Type, double V, double rd_Value_2, double rd_Accepted,
                             double rd_Refused, double rd_Width) {
  auto Result_At = [&](double P) {
    return Run_Supplementary(Tip_Buckling_Pile(One_Case(i_Type, V, rd_Value_2, P), "")).i_Result;
  };
  EXPECT_EQ(Result_At(rd_Accepted), 0);
  EXPECT_EQ(Result_At(rd_Refused), 268);
  while (rd_Refused - rd_Accepted > rd_Width) {
    const double P = 0.5 * (rd_Accepted + rd_Refused);
    const int i_Result = Result_At(P);
    EXPECT_TRUE(i_Result == 0 || i_Result == 268) << i_Result;
    (i_Result == 0 ? rd_Accepted : rd_Refused) = P;
  }
  return {rd_Accepted, rd_Refused};
}

// One row of the buckling trial table.
struct Trial_Row {
  double P;             // thrust, lb
  double y;             // head deflection, in
  bool b_Past_Buckling; // the row is marked
};

std::vector<Trial_Row> Trial_Rows(const std::string& Report) {
  std::vector<Trial_Row> Rows;
  const std::vector<std::string> Lines = Lines_Of(Report);
  const std::size_t i_Dashes = Find_Line(Lines, "------------   ------------");
  EXPECT_LT(i_Dashes, Lines.size());
  for (std::size_t i = i_Dashes + 1; i < Lines.size() && !Lines[i].empty(); ++i) {
    std::istringstream In(Lines[i]);
    double n, P, y, M, V;
    In >> n >> P >> y >> M >> V;
    // The columns stay where they are; a mark follows the last of them.
    const std::string After = Lines[i].size() > 72 ? Lines[i].substr(72) : "";
    EXPECT_TRUE(After.empty() || After == "   past buckling") << Lines[i];
    Rows.push_back({P, y, !After.empty()});
  }
  return Rows;
}

// The head of a long beam on springs with zero slope under shear V and thrust
// P: y = V / (4 EI b^2 sqrt(b^2 - P / 4EI)), up to the critical 4 EI b^2 =
// 2 sqrt(Es EI) of the head's mode. The pile's free tip buckles at half that,
// sqrt(Es EI): the trials from there on are past buckling. They are listed,
// marked, with the deflections of the closed form (the equilibrium exists,
// the pile cannot hold it), and only the trials before them are plotted.
TEST(PileBuckling, FixedHeadLongPileFollowsTheBeamColumnClosedForm) {
  Supplementary_Pile p;
  p.Options = "ComputePileBuckling YES\n";
  const double b = Beta(p);
  const double EI = p.rd_EI;
  const double rd_Critical = 4.0 * EI * b * b;
  const double rd_Tip_Critical = std::sqrt(Subgrade_Es(p) * EI);
  EXPECT_NEAR(rd_Critical, 2.0 * rd_Tip_Critical, 1e-9 * rd_Critical);
  const double V = 10000.0;
  p.Blocks = Buckling_Block(1, 10, V, 0.9 * rd_Critical);
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  EXPECT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  const std::vector<Trial_Row> Rows = Trial_Rows(Run.Report);
  ASSERT_EQ(Rows.size(), 10u);
  std::size_t i_Unmarked = 0;
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    const double P = (k - 1) * 0.9 * rd_Critical / 9.0;
    // The table prints seven digits or so.
    EXPECT_NEAR(Rows[k - 1].P, P, 1e-6 * rd_Critical);
    const double y = V / (4.0 * EI * b * b * std::sqrt(b * b - P / (4.0 * EI)));
    EXPECT_NEAR(Rows[k - 1].y, y, kClosedFormTol * y);
    // Trial 6 lies at the tip's critical thrust itself: either side.
    if (P < 0.9 * rd_Tip_Critical) {
      EXPECT_FALSE(Rows[k - 1].b_Past_Buckling);
    }
    if (P > 1.1 * rd_Tip_Critical) {
      EXPECT_TRUE(Rows[k - 1].b_Past_Buckling);
    }
    if (!Rows[k - 1].b_Past_Buckling) ++i_Unmarked;
  }
  const auto Trials = Run.Plot.Of_Kind("18");
  ASSERT_EQ(Trials.size(), i_Unmarked);
  for (std::size_t j = 0; j < Trials.size(); ++j) {
    SCOPED_TRACE(j);
    const double P = Trials[j]->Values[0];
    EXPECT_NEAR(P, j * 0.9 * rd_Critical / 9.0, 1e-6 * rd_Critical);
    const double y = V / (4.0 * EI * b * b * std::sqrt(b * b - P / (4.0 * EI)));
    EXPECT_NEAR(Trials[j]->Values[1], y, kClosedFormTol * y);
  }
  EXPECT_TRUE(Contains(Run.Messages, "Computing lateral response of pile buckling trial 10\n"));
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 1);
}

// The buckling analysis of the tip-buckling pile under head condition
// i_Condition (value 2 as given), 101 trials of a 10000 lb shear to 7E6 lb:
// the capacity reported (the largest thrust of the report and the capacity
// of Line 17a) is below the thrust from which a load case of the same pile
// under the same head is refused, by less than one step; the trials from
// there on are listed and marked, and take no part in the fit or the Line 18
// records.
// b_Fit_Beyond: set when the fit's own estimate lies at or beyond the first
// trial past buckling (it is then said not to be used).
void Check_Capacity_Against_Load_Cases(int i_Condition, double rd_Value_2, bool& b_Fit_Beyond) {
  constexpr int N = 101;
  constexpr double kMax_Load = 7.0e6;  // lb
  constexpr double kStep = kMax_Load / (N - 1);
  constexpr double V = 10000.0;  // lb
  // The refusal thrust is found to 1/20 of a step: no trial thrust falls
  // between its bounds, so each row is known to lie on one side.
  constexpr double kBracket = kStep / 20.0;
  const std::string Values = i_Condition == 2 ? "0.0\n0.0\n" + Num(rd_Value_2) + "\n"
                             : i_Condition == 1 ? "0.0\n" + Num(rd_Value_2) + "\n0.0\n"
                                                : Num(rd_Value_2) + "\n0.0\n0.0\n";
  Supplementary_Pile p = Tip_Buckling_Pile(
      One_Case(1, V, 0.0, 0.0), "PILE BUCKLING ANALYSIS DATA\n" + std::to_string(i_Condition) +
                                    "\n" + std::to_string(N) + "\n" + Num(V) + "\n" + Values +
                                    Num(kMax_Load) + "\n");
  p.Options = "ComputePileBuckling YES\n";
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  ASSERT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();

  const Refusal_Bracket R = Find_Refusal(i_Condition + 1, V, rd_Value_2, 0.0, kMax_Load, kBracket);
  ASSERT_LT(R.rd_Refused, kMax_Load);  // the analysis reaches past it

  // The capacity, in the report and in Line 17a: the last trial before the
  // refusal thrust.
  const double rd_Report = Report_Value(Run.Report, "Maximum axial thrust from analysis");
  const auto Line_17a = Run.Plot.Of_Kind("17a");
  ASSERT_EQ(Line_17a.size(), 1u);
  const double rd_Plot = Line_17a[0]->Values[1];
  for (double rd_Capacity : {rd_Report, rd_Plot}) {
    EXPECT_LT(rd_Capacity, R.rd_Refused);
    EXPECT_GT(rd_Capacity, R.rd_Refused - kStep);
  }
  EXPECT_TRUE(Contains(Run.Report, "Axial Buckling capacity is limited by the peak axial "
                                   "thrust reached in the \nbuckling analysis.\n"));

  // Every trial is listed; those at or above the refusal thrust are marked.
  const std::vector<Trial_Row> Rows = Trial_Rows(Run.Report);
  ASSERT_EQ(Rows.size(), static_cast<std::size_t>(N));
  std::vector<double> Unmarked;
  std::vector<double> Wrongly_Marked;  // thrusts whose mark is not that of the load cases
  double rd_First_Marked = 0.0;
  for (const Trial_Row& Row : Rows) {
    ASSERT_TRUE(Row.P <= R.rd_Accepted || Row.P >= R.rd_Refused) << Row.P;
    if (Row.b_Past_Buckling != (Row.P >= R.rd_Refused)) Wrongly_Marked.push_back(Row.P);
    if (!Row.b_Past_Buckling) Unmarked.push_back(Row.P);
    if (Row.b_Past_Buckling && rd_First_Marked == 0.0) rd_First_Marked = Row.P;
  }
  EXPECT_TRUE(Wrongly_Marked.empty())
      << Wrongly_Marked.size() << " rows from " << (Wrongly_Marked.empty() ? 0.0 : Wrongly_Marked[0])
      << " lb";
  EXPECT_GT(Rows.size() - Unmarked.size(), 40u);  // some fifty trials past buckling
  EXPECT_NEAR(Report_Value(Run.Report, "Series cut at the trial axial thrust"), rd_First_Marked,
              1e-9 * kMax_Load);
  EXPECT_TRUE(Contains(Run.Report,
                       "That axial thrust exceeds the buckling load of the pile in this soil at "
                       "the\ncomputed deflections: neither that trial nor any trial after it "
                       "takes part in\nthe fit, the maximum axial thrust from analysis or the "
                       "buckling capacity.\n\nPile buckling capacity estimated"));
  // The fit's estimate, from a series that cannot see the mode that buckles,
  // may lie beyond that thrust: it is then said not to be used.
  const double rd_Fitted =
      Report_Value(Run.Report, "Pile buckling capacity estimated from hyperbolic curve");
  b_Fit_Beyond = rd_Fitted >= rd_First_Marked;
  EXPECT_EQ(Contains(Run.Report,
                     " lbs\nThe fitted capacity is not below the axial thrust at which the series "
                     "is cut,\nwhere the pile buckles, and is not used.\nMaximum axial thrust"),
            b_Fit_Beyond)
      << rd_Fitted;

  // The plot records hold the trials before the first marked one, in order.
  EXPECT_EQ(Line_17a[0]->Values[0], static_cast<double>(Unmarked.size()));
  const auto Line_18 = Run.Plot.Of_Kind("18");
  ASSERT_EQ(Line_18.size(), Unmarked.size());
  for (std::size_t j = 0; j < Line_18.size(); ++j) {
    EXPECT_NEAR(Line_18[j]->Values[0], Unmarked[j], 1e-6 * kMax_Load);
    EXPECT_LT(Line_18[j]->Values[0], R.rd_Refused);
  }
}

// Free head, slope held, rotational restraint: all refused from about
// sqrt(Es EI), where the free tip buckles.
TEST(PileBuckling, CapacityIsBelowTheThrustALoadCaseUnderTheSameHeadIsRefusedAt) {
  struct Head_Case {
    int i_Condition;
    double rd_Value_2;  // moment (in-lb), slope or rotational stiffness (in-lb/rad)
  };
  const Head_Case kHeads[] = {{0, 0.0}, {1, 0.0}, {2, 1.0e10}};
  bool b_Any_Fit_Beyond = false;
  for (const Head_Case& h : kHeads) {
    SCOPED_TRACE(h.i_Condition);
    bool b_Fit_Beyond = false;
    Check_Capacity_Against_Load_Cases(h.i_Condition, h.rd_Value_2, b_Fit_Beyond);
    b_Any_Fit_Beyond = b_Any_Fit_Beyond || b_Fit_Beyond;
  }
  EXPECT_TRUE(b_Any_Fit_Beyond);  // the held slope's fit points to 8.8E6 lb
}

// Trial 1 (no thrust) deflects the head 0.110 in, beyond a limit of 0.105
// in, and is not stored; trial 2 (5E7 lb) is past buckling and not stored
// either (its largest deflection is beyond the limit too); trial 3 (1E8 lb)
// is past buckling and stored. The unstored trial 2 still cuts the series,
// before every stored trial: no fit, a capacity of 0, Line 17a with no
// Line 18 after it. In the decimal comma of the run.
TEST(PileBuckling, OnlyTrialsPastBucklingStoredGiveNoFitAndNoCapacity) {
  Supplementary_Pile p = Tip_Buckling_Pile(
      One_Case(1, 100.0, 0.0, 0.0),
      "PILE BUCKLING ANALYSIS DATA\n1\n3\n10000.0\n0.0\n0.0\n0.0\n100000000.0\n");
  p.Options = "ComputePileBuckling YES\n";
  p.rd_Deflection_Limit = 0.105;
  const Supplementary_Run Run = Run_Supplementary(p, 2);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  ASSERT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  EXPECT_TRUE(Contains(Run.Messages, "Computing lateral response of pile buckling trial 3\n"));
  const std::vector<std::string> L = Lines_Of(Run.Report);
  const std::size_t i_Dashes = Find_Line(L, "------------   ------------");
  ASSERT_LT(i_Dashes + 2, L.size());
  EXPECT_EQ(L[i_Dashes + 1].substr(0, 27), "       1         100000000,");
  EXPECT_EQ(L[i_Dashes + 1].substr(72), "   past buckling");
  EXPECT_EQ(L[i_Dashes + 2], "");
  EXPECT_TRUE(Contains(
      Run.Report,
      "Thrust Force = [y-y(1)]/(b+a[y-y(1)]\n\n"
      "Series cut at the trial axial thrust                   =    50000000, lbs\n"
      "That axial thrust exceeds the buckling load of the pile in this soil at the\n"
      "computed deflections: neither that trial nor any trial after it takes part in\n"
      "the fit, the maximum axial thrust from analysis or the buckling capacity.\n\n"
      "No trial below that axial thrust was stored, so no fit is made and the buckling\n"
      "capacity is 0.\n\n"));
  EXPECT_FALSE(Contains(Run.Report, "Maximum axial thrust from analysis"));
  EXPECT_FALSE(Contains(Run.Report, "Pile buckling capacity estimated"));
  const auto Line_17a = Run.Plot.Of_Kind("17a");
  ASSERT_EQ(Line_17a.size(), 1u);
  EXPECT_EQ(Line_17a[0]->Values, (std::vector<double>{0, 0.0, 0.0, 0.0}));
  EXPECT_TRUE(Run.Plot.Of_Kind("18").empty());
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 1);
}

// The pipe of the fixture, 100 ft long (EI 1E10 lb-in^2, Es = 2400 psi), its
// head under a shear of 10000 lb and a moment of -600000 in-lb that nearly
// cancels its deflection: a thrust of 2E6 lb (0.41 of sqrt(Es EI), where its
// free tip buckles) turns the head deflection over. With b_Buckling the
// buckling analysis of two trials, 0 and 2E6 lb, under that head; otherwise
// a load case of that head under the thrust P (lb) alone.
constexpr double kTurning_Max_Load = 2.0e6;  // lb
Supplementary_Pile Turning_Head_Pile(bool b_Buckling, double P) {
  Supplementary_Pile p;
  p.Loading = "LOADING\n1\n1 1 10000.0 -600000.0 " + Num(P) + " 1\n";
  if (b_Buckling) {
    p.Options = "ComputePileBuckling YES\n";
    p.Blocks = "PILE BUCKLING ANALYSIS DATA\n0\n2\n10000.0\n-600000.0\n0.0\n0.0\n" +
               Num(kTurning_Max_Load) + "\n";
  }
  return p;
}

// The example's buckling analysis under a head held by a negative rotational
// restraint of 8E8 in-lb/rad, which the pile cannot hold at any thrust of
// the series, not even none: every trial is marked with the restraint, and
// the series is cut at the first trial, of no thrust, by the restraint. No
// line blames a thrust, and no buckling capacity is claimed.
TEST(PileBuckling, ARestraintThePileCannotHoldCutsTheSeriesByName) {
  std::string Input = Read_Whole_File(Examples_Folder() / "supplementary_analyses_us.inp");
  const std::string kControl = "PILE BUCKLING ANALYSIS DATA\n0\n6\n20000.0\n0.0\n0.0\n0.0\n";
  const std::size_t i_Control = Input.find(kControl);
  ASSERT_NE(i_Control, std::string::npos);
  Input.replace(i_Control, kControl.size(),
                "PILE BUCKLING ANALYSIS DATA\n2\n6\n20000.0\n0.0\n0.0\n-8.0E8\n");
  const QGO_Run Run = Run_QGO(Input);
  const std::string& Report = Run.Report;
  ASSERT_EQ(Run.i_Result, 0) << Report;
  const std::vector<std::string> L = Lines_Of(Report);
  const std::size_t i_Dashes = Find_Line(L, "------------   ------------");
  ASSERT_LT(i_Dashes + 7, L.size());
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    ASSERT_GT(L[i_Dashes + k].size(), 72u);
    EXPECT_EQ(L[i_Dashes + k].substr(72), "   restraint not held");
  }
  EXPECT_EQ(L[i_Dashes + 7], "");
  EXPECT_TRUE(Contains(
      Report,
      "Thrust Force = [y-y(1)]/(b+a[y-y(1)]\n\n"
      "Series cut at the trial axial thrust                   =       0.0000 lbs\n"
      "At that axial thrust the pile cannot hold the negative pile-head rotational\n"
      "restraint in this soil at the computed deflections: neither that trial nor any\n"
      "trial after it takes part in the fit, the maximum axial thrust from analysis or\n"
      "the buckling capacity.\n\n"
      "No trial below that axial thrust was stored, so no fit is made and no buckling\n"
      "capacity is found under this restraint.\n\n"));
  // The outputs guide quotes the lines, folded as its paragraphs fold them.
  auto Folded = [](const std::string& Text) {
    std::string Out;
    for (const char c : Text) {
      const bool b_Blank = c == ' ' || c == '\n';
      if (b_Blank && (Out.empty() || Out.back() == ' ')) continue;
      Out += b_Blank ? ' ' : c;
    }
    return Out;
  };
  const std::string Guide = Folded(
      Read_Whole_File(std::filesystem::path(QUARN_SOURCE_DIR) / "docs" / "outputs.md"));
  for (const char* Quote :
       {"\"At that axial thrust the pile cannot hold the negative pile-head rotational\n"
        "restraint in this soil at the computed deflections: neither that trial nor any\n"
        "trial after it takes part in the fit, the maximum axial thrust from analysis or\n"
        "the buckling capacity.\"",
        "\"No trial below that axial thrust was stored, so no fit is made and no buckling\n"
        "capacity is found under this restraint.\"",
        "\"   restraint not held\""}) {
    EXPECT_TRUE(Contains(Guide, Folded(Quote))) << Quote;
  }
  // The example's length study has a row past buckling of its own.
  const std::string Buckling = Report.substr(Report.find("Results of Pile Buckling Analysis"));
  for (const char* Wrong : {"past buckling", "exceeds the buckling load", "capacity is 0."}) {
    EXPECT_FALSE(Contains(Buckling, Wrong)) << Wrong;
  }
}

// The line that says the buckling capacity is limited by the axial
// structural capacity of the pile stands only where the largest compression
// of the input was cut to that capacity. In every row the capacity equals
// the largest compression the trials run to (the fit lies above it), as the
// line once required alone: the steel pipe whose capacities the section
// analysis computes (Fy As = 1.33E6 lb), its compression above and below
// them, and elastic sections of types 11 and 12, which have no axial
// structural capacity at all.
TEST(PileBuckling, TheAxialStructuralLimitIsSaidOnlyOfACompressionCutToIt) {
  const double I = kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));  // in^4
  const double A = kPi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);                 // in^2
  const std::string Pipe_Shape =
      "3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n" + Num(A) + "\n" + Num(A) + "\n" + Num(I) + "\n" +
      Num(I) + "\n";
  struct Row {
    const char* Name;
    std::string Section;  // SECTIONS block; empty: the fixture's steel pipe
    double rd_Max_Load;   // lb
    bool b_Limited;
  };
  const Row kRows[] = {
      {"steel pipe, compression above its capacity", "", 2.0e6, true},
      {"steel pipe, compression below its capacity", "", 1.0e6, false},
      {"elastic section, type 11", "SECTIONS\n1\n1\n11\n100.0\n" + Pipe_Shape, 2.0e6, false},
      {"elastic section with a plastic moment, type 12",
       "SECTIONS\n1\n1\n12\n100.0\n300000.0\n300000.0\n" +
           Pipe_Shape.substr(0, Pipe_Shape.find('\n', 2) + 1) + "9000000.0\n9000000.0\n" +
           Pipe_Shape.substr(Pipe_Shape.find('\n', 2) + 1),
       2.0e6, false},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.Name);
    Supplementary_Pile p;
    p.rd_EI = 29.0e6 * I;
    p.Section = r.Section;
    p.Options = "ComputeEIOnly NO\nComputePileBuckling YES\n";
    p.Loading = "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n";
    p.Blocks = Buckling_Block(0, 5, 10000.0, r.rd_Max_Load);
    const Supplementary_Run Run = Run_Supplementary(p);
    ASSERT_GE(Run.i_Result, -356) << Run.Report;
    ASSERT_LE(Run.i_Result, 0) << Run.Report;
    const double rd_Max_Load =
        Report_Value(Run.Report, "Maximum Compression Loading for Pile Buckling Analysis");
    EXPECT_EQ(rd_Max_Load < r.rd_Max_Load, r.b_Limited);
    const auto Line_17a = Run.Plot.Of_Kind("17a");
    ASSERT_EQ(Line_17a.size(), 1u);
    ASSERT_NEAR(Line_17a[0]->Values[1], rd_Max_Load, 1e-6 * rd_Max_Load);
    EXPECT_EQ(Contains(Run.Report, "Axial Buckling capacity is limited by the axial structural "
                                   "capacity of the \npile.\n"),
              r.b_Limited);
  }
}

// Two stored trials whose head deflections have opposite signs, neither past
// buckling: a series of two is not cut at the change of sign, so both take
// part. No line is fitted through the one point after the first, so the
// fitted capacity, a, b and R-squared are 0 and the fit is not used; the
// capacity is the second trial's thrust, Pmax, and both trials are plotted,
// each with the head deflection of its load case alone.
TEST(PileBuckling, TwoTrialsWithAChangeOfSignBothTakePart) {
  double y_Alone[2];  // in, the load cases of thrust 0 and Pmax
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const Supplementary_Run Alone =
        Run_Supplementary(Turning_Head_Pile(false, k * kTurning_Max_Load));
    ASSERT_EQ(Alone.i_Result, 0) << Alone.Messages;
    ASSERT_EQ(Alone.Plot.Of_Kind("13").size(), 1u);
    y_Alone[k] = Alone.Plot.Of_Kind("13")[0]->Values[1];
  }
  ASSERT_GT(y_Alone[0], 0.0);
  ASSERT_LT(y_Alone[1], 0.0);  // the change of sign

  const Supplementary_Run Run = Run_Supplementary(Turning_Head_Pile(true, 0.0));
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  ASSERT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  const std::vector<Trial_Row> Rows = Trial_Rows(Run.Report);
  ASSERT_EQ(Rows.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Rows[k].P, k * kTurning_Max_Load);
    EXPECT_FALSE(Rows[k].b_Past_Buckling);
  }
  const auto Line_17a = Run.Plot.Of_Kind("17a");
  ASSERT_EQ(Line_17a.size(), 1u);
  EXPECT_EQ(Line_17a[0]->Values, (std::vector<double>{2, kTurning_Max_Load, 0.0, 0.0}));
  const auto Line_18 = Run.Plot.Of_Kind("18");
  ASSERT_EQ(Line_18.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Line_18[k]->Values[0], k * kTurning_Max_Load);
    // The plot files write seven digits of both.
    EXPECT_NEAR(Line_18[k]->Values[1], y_Alone[k], 1e-6 * std::fabs(y_Alone[k]));
  }
  EXPECT_TRUE(Contains(
      Run.Report,
      "\n\nHyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]\n\n"
      "Pile buckling capacity estimated from hyperbolic curve =       0.0000 lbs\n"
      "The fitted capacity is not a positive finite thrust and is not used; the buckling "
      "capacity is the last axial thrust with a solution.\n"
      "Maximum axial thrust from analysis                     =     2000000. lbs\n"));
  EXPECT_TRUE(Contains(
      Run.Report,
      "\nAxial Buckling capacity is limited by the peak axial thrust reached in the \n"
      "buckling analysis.\n\n"
      "Fitting parameter a (slope)                            =       0.0000 lbs\n"
      "Fitting parameter b (intercept)                        =       0.0000 lbs\n"
      "Lateral pile deflection at zero axial thrust, y(1)     =     "));
  // The report prints four digits of y(1).
  EXPECT_NEAR(Report_Value(Run.Report, "Lateral pile deflection at zero axial thrust, y(1)"),
              y_Alone[0], 1e-4 * y_Alone[0]);
  EXPECT_TRUE(Contains(
      Run.Report, "\nR-squared for fitted curve                             =       0.0000\n"));
  EXPECT_FALSE(Contains(Run.Report, "Series cut at the trial axial thrust"));
}

// A 5 ft steel pipe whose capacities the section analysis computes (24 in x
// 0.5 in, Fy 36 ksi, E 29E6 psi), nearly rigid on Es = 1200 psi: turning
// about its middle it buckles from about Es L^2 / 12 = 360000 lb. Buckling
// trials of 0, 650000 and 1300000 lb (below Fy As) under a free head with a
// 10000 lb shear: the first deflects its head 0.556 in; turning rigidly, the
// second (past buckling) would deflect its tip about 0.66 in and the third
// (past buckling) no node more than about 0.3 in. The load case (a 100 lb
// shear) stays within any limit below.
Supplementary_Pile Short_Pipe_With_Capacities(double rd_Deflection_Limit) {
  Supplementary_Pile p;
  p.rd_Length = 5.0;
  p.rd_EI = 29.0e6 * kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  p.rd_k_Top = p.rd_k_Bottom = 50.0;
  p.rd_Deflection_Limit = rd_Deflection_Limit;
  p.Options = "ComputeEIOnly NO\nComputePileBuckling YES\n";
  p.Loading = "LOADING\n1\n1 1 100.0 0.0 0.0 1\n";
  p.Blocks = Buckling_Block(0, 3, 10000.0, 1.3e6);
  return p;
}

// Under a limit of 0.45 in only the third trial is stored, and it is past
// buckling: no stored trial lies before the cut, so no moment is held
// against the plastic moment capacity and its line is left out (neither 0 %
// nor the third trial's moment, and nothing that is not a number); the fit's
// section says no trial below the cut was stored. Under a limit of 100 in
// the first trial is stored too and the same pile gives the line: its
// capacities are computed.
TEST(PileBuckling, NoMomentPercentageWhenEveryStoredTrialIsPastBuckling) {
  const std::string kPercentage = "% of the plastic moment capacity of pile section 1";
  const Supplementary_Run Held = Run_Supplementary(Short_Pipe_With_Capacities(100.0));
  ASSERT_EQ(Held.i_Result, 0) << Held.Report;
  ASSERT_TRUE(Contains(Held.Report, "\nMaximum moment is ")) << Held.Report;
  ASSERT_TRUE(Contains(Held.Report, kPercentage + "\n"));

  const Supplementary_Run Run = Run_Supplementary(Short_Pipe_With_Capacities(0.45));
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  ASSERT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  EXPECT_TRUE(Contains(
      Run.Report, "Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1"));
  EXPECT_TRUE(Contains(Run.Messages, "Computing lateral response of pile buckling trial 3\n"));
  const std::vector<Trial_Row> Rows = Trial_Rows(Run.Report);
  ASSERT_EQ(Rows.size(), 1u);
  EXPECT_EQ(Rows[0].P, 1.3e6);
  EXPECT_TRUE(Rows[0].b_Past_Buckling);
  // The table's one row is followed by the fit's section, nothing between.
  const std::vector<std::string> L = Lines_Of(Run.Report);
  const std::size_t i_Row = Find_Line(L, "------------   ------------") + 1;
  ASSERT_LT(i_Row + 3, L.size());
  EXPECT_EQ(L[i_Row + 1], "");
  EXPECT_EQ(L[i_Row + 2], "");
  EXPECT_EQ(L[i_Row + 3],
            "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
  EXPECT_FALSE(Contains(Run.Report, "Maximum moment is"));
  EXPECT_FALSE(Contains(Run.Report, kPercentage));
  EXPECT_EQ(Non_Finite_Word(Run.Report), "");
  EXPECT_TRUE(Contains(
      Run.Report,
      "Thrust Force = [y-y(1)]/(b+a[y-y(1)]\n\n"
      "Series cut at the trial axial thrust                   =      650000. lbs\n"
      "That axial thrust exceeds the buckling load of the pile in this soil at the\n"
      "computed deflections: neither that trial nor any trial after it takes part in\n"
      "the fit, the maximum axial thrust from analysis or the buckling capacity.\n\n"
      "No trial below that axial thrust was stored, so no fit is made and the buckling\n"
      "capacity is 0.\n\n"));
  const auto Line_17a = Run.Plot.Of_Kind("17a");
  ASSERT_EQ(Line_17a.size(), 1u);
  EXPECT_EQ(Line_17a[0]->Values, (std::vector<double>{0, 0.0, 0.0, 0.0}));
  EXPECT_TRUE(Run.Plot.Of_Kind("18").empty());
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
  const Buckling_Fit Fit = Fit_Buckling_Hyperbola(P, y, 6, 6);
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
  const Buckling_Fit Fit = Fit_Buckling_Hyperbola(P, y, 6, 6);
  EXPECT_EQ(Fit.i_Points, 3);
  EXPECT_TRUE(Fit.b_Fitted);
}

// Exactly two stored trials are not cut at a change of sign (the cut needs
// more than two): both take part, no line is fitted through the one point
// after the first, and the capacity is the second trial's thrust. From three
// trials on the series is cut before the first trial whose deflection is 0
// or has not the sign of y(1).
TEST(BucklingFit, TwoTrialsAreNotCutAtAChangeOfSign) {
  const Buckling_Series P = Series_Of({0.0, 1000.0, 2000.0});
  struct Sign_Case {
    const char* Name;
    Buckling_Series y;
    int m;
    int i_Points;  // the trials that take part
  };
  const Sign_Case kCases[] = {
      {"two, the second negative", Series_Of({1.0, -0.5}), 2, 2},
      {"two, the second 0", Series_Of({1.0, 0.0}), 2, 2},
      {"two, the first negative", Series_Of({-1.0, 0.5}), 2, 2},
      {"three, the second negative", Series_Of({1.0, -0.5, -0.8}), 3, 1},
      {"three, the second 0", Series_Of({1.0, 0.0, 2.0}), 3, 1},
      {"three, the third negative", Series_Of({1.0, 1.2, -0.5}), 3, 2},
  };
  for (const Sign_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const Buckling_Fit Fit = Fit_Buckling_Hyperbola(P, c.y, c.m, c.m);
    EXPECT_EQ(Fit.i_Points, c.i_Points);
    EXPECT_FALSE(Fit.b_Fitted);
    EXPECT_FALSE(Fit.b_Usable);
    EXPECT_EQ(Fit.a, 0.0);
    EXPECT_EQ(Fit.b, 0.0);
    EXPECT_EQ(Fit.rd_Fitted_Capacity, 0.0);
    EXPECT_EQ(Fit.rd_R_Squared, 0.0);
    // The trials ran up to Pmax = P(m); the capacity is the last thrust that
    // takes part, as pile_buckling.cpp hands it over.
    EXPECT_EQ(Buckling_Capacity(Fit, P(c.m), P(Fit.i_Points)), P(c.i_Points));
  }
}

// The cut past buckling: trials 1..i_Stable_Trials of hyperbolic data fit
// their capacity whatever follows them; the smaller of the two cuts holds.
TEST(BucklingFit, SeriesIsCutBeforeTheFirstTrialPastBuckling) {
  const double Pc = 5000.0, y1 = 0.25;
  Buckling_Series P, y;
  P.Fill(0.0);
  y.Fill(0.0);
  for (int j = 1; j <= 5; ++j) {
    P(j) = (j - 1) * 800.0;
    y(j) = y1 / (1.0 - P(j) / Pc);
  }
  // Trials past buckling: deflections of either sign, off the curve.
  P(6) = 4000.0, y(6) = 0.1;
  P(7) = 4800.0, y(7) = 3.0;
  P(8) = 5600.0, y(8) = -2.0;
  const Buckling_Fit Fit = Fit_Buckling_Hyperbola(P, y, 8, 5);
  EXPECT_EQ(Fit.i_Points, 5);
  EXPECT_TRUE(Fit.b_Usable);
  EXPECT_NEAR(Fit.rd_Fitted_Capacity, Pc, 1e-9 * Pc);
  // Without the cut the trials past buckling spoil the fit.
  EXPECT_EQ(Fit_Buckling_Hyperbola(P, y, 8, 8).i_Points, 7);
  struct Cut_Case {
    const char* Name;
    int m, i_Stable, i_Points;
    bool b_Fitted;
  };
  const Cut_Case kCuts[] = {
      {"sign cut first", 8, 8, 7, true},   // y(8) has not the sign of y(1)
      {"buckling cut first", 8, 3, 3, true},
      {"two left", 8, 2, 2, false},
      {"none left", 8, 0, 0, false},
      {"two stored, one before buckling", 2, 1, 1, false},
  };
  for (const Cut_Case& c : kCuts) {
    SCOPED_TRACE(c.Name);
    const Buckling_Fit Cut = Fit_Buckling_Hyperbola(P, y, c.m, c.i_Stable);
    EXPECT_EQ(Cut.i_Points, c.i_Points);
    EXPECT_EQ(Cut.b_Fitted, c.b_Fitted);
    if (!c.b_Fitted) {
      EXPECT_EQ(Cut.a, 0.0);
    }
  }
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
  const Buckling_Fit Fit = Fit_Buckling_Hyperbola(P, y, 4, 4);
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
  EXPECT_TRUE(Check_Buckling_Fit_Finite(Fit_Buckling_Hyperbola(P_2, y_2, 6, 6)));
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
    const Buckling_Fit Fit = Fit_Buckling_Hyperbola(c.P, c.y, c.m, c.m);
    EXPECT_FALSE(Fit.b_Usable);
    const double rd_Last = c.P(Fit.i_Points);
    EXPECT_EQ(Buckling_Capacity(Fit, rd_Last, rd_Last), rd_Last);
  }
}

}  // namespace
