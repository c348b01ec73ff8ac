// Tests of the moment-curvature analysis of plain, reinforced and steel sections against closed forms and fine integrations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "run/reset_list.hpp"
#include "section/section_forces.hpp"
#include "tests/support/heap_allocations.hpp"
#include "tests/section/section_fixture.hpp"

namespace {

// ---- An independent integration of the section at a given top strain ----
// The curves as written for the section analysis: concrete f'c (2r - r^2) up
// to eps0 = 1.7 f'c / Ec, Ec = 57000 sqrt(f'c psi), then a line to 0.85 f'c
// at 0.0038; cracked concrete carries no tension; bars elastic-perfectly
// plastic. The section is cut into fine strips of its true width.

double Concrete_Stress(double e, double fc) {
  const double Ec = 57.0 * std::sqrt(1000.0 * fc);
  const double e0 = 1.7 * fc / Ec;
  if (e <= 0.0) return 0.0;
  if (e > 0.0038) return 0.001;
  if (e < e0) return fc * (2.0 * e / e0 - (e / e0) * (e / e0));
  return fc * (1.0 - 0.15 * (e - e0) / (0.0038 - e0));
}

double Bar_Stress(double e, const Test_Concrete& m) {
  return std::clamp(m.rd_Es * e, -m.rd_Fy, m.rd_Fy);
}

struct Fine_Result {
  double rd_NA;      // in below the top
  double rd_Moment;  // in-kips about mid-depth
};

// Width of the section at depth z below the top (in), section depth h.
using Width_Function = std::function<double(double)>;

// Neutral axis and moment at the top strain e_top for thrust P (kips).
Fine_Result Integrate_Section(double h, const Width_Function& Width,
                              const std::vector<Test_Bar>& Bars, const Test_Concrete& m,
                              double e_top, double P) {
  constexpr int kStrips = 20000;
  auto Force_And_Moment = [&](double c, double& F, double& M) {
    const double phi = e_top / c;
    F = 0.0;
    M = 0.0;
    const double dz = h / kStrips;
    for (int i = 0; i < kStrips; ++i) {
      const double z = (i + 0.5) * dz;
      const double f = Concrete_Stress(phi * (c - z), m.rd_Fc) * Width(z) * dz;
      F += f;
      M += f * (h / 2.0 - z);
    }
    for (const Test_Bar& b : Bars) {
      const double z = h / 2.0 - b.y;
      const double e = phi * (c - z);
      // A bar takes the place of the concrete it displaces.
      const double f = (Bar_Stress(e, m) - Concrete_Stress(e, m.rd_Fc)) * b.rd_Area;
      F += f;
      M += f * (h / 2.0 - z);
    }
  };
  double lo = 0.01 * h, hi = 3.0 * h;
  double F = 0.0, M = 0.0;
  for (int k = 0; k < 100; ++k) {
    const double c = 0.5 * (lo + hi);
    Force_And_Moment(c, F, M);
    if (F > P) hi = c; else lo = c;
  }
  Force_And_Moment(0.5 * (lo + hi), F, M);
  return {0.5 * (lo + hi), M};
}

std::vector<Test_Bar> Rectangle_Bars() {
  // Four bars of 1.0 in2 at d = 21 in of a 24-in section.
  return {{-9.0, -9.0, 1.0, 1.128}, {-3.0, -9.0, 1.0, 1.128}, {3.0, -9.0, 1.0, 1.128},
          {9.0, -9.0, 1.0, 1.128}};
}

std::vector<Test_Bar> Shaft_Bars() {
  // Twelve bars of 0.79 in2 (1.0 in) on a circle of radius 14.5 in, first at the top.
  std::vector<Test_Bar> Bars;
  for (int k = 0; k < 12; ++k) {
    const double a = k * kTestPi / 6.0;
    Bars.push_back({14.5 * std::sin(a), 14.5 * std::cos(a), 0.79, 1.0});
  }
  return Bars;
}

double Circle_Width(double D, double z) {
  const double r = D / 2.0, y = r - z;
  return 2.0 * std::sqrt(std::max(0.0, r * r - y * y));
}

const Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;

class MomentCurvature : public SectionFixture {
 protected:
  // The round shaft at three thrusts, analysed once so that the report's
  // buffers have grown.
  void Fill_Round_Shaft_Run() {
    Fill_Circle(36.0, Shaft_Bars());
    Use_Thrusts({-100.0, 0.0, 500.0});
    Run_Moment_Curvature();
    ASSERT_EQ(i_Error_Number, 0);
    Fill_Circle(36.0, Shaft_Bars());
    Use_Thrusts({-100.0, 0.0, 500.0});
  }

  // The section force at the stored neutral axis of step s of thrust t less
  // the thrust, as a fraction of the squash load.
  static double Balance_Error(int s, int t, double rd_Squash) {
    Section_Analysis_State_Record& S = Section_Analysis_State;
    S.CurStep = s;
    S.CurThrust = t;
    double x = C.MC_NA_Depth(s, t);
    S.NA_Depth = x;
    Compute_Axial_Thrust_Force(x);
    return std::fabs(S.TotalAxialForce - C.MC_Thrust(t)) / rd_Squash;
  }

  // Every stored step of thrust t but the first cracked one balances the thrust.
  static void Expect_Balanced_Steps(int t, double rd_Squash) {
    constexpr double kBalanceTol = 1e-6;  // of the squash load
    bool b_Seen_C = false;
    for (int s = 1; s <= C.MC_StepsUsed(t); ++s) {
      const bool b_First_C = C.MC_RunCodeC(s, t) == 'C' && !b_Seen_C;
      b_Seen_C = b_Seen_C || C.MC_RunCodeC(s, t) == 'C';
      if (b_First_C) continue;
      SCOPED_TRACE(testing::Message() << "thrust " << t << " step " << s);
      EXPECT_LE(Balance_Error(s, t, rd_Squash), kBalanceTol);
    }
  }
};

TEST_F(MomentCurvature, PlainSquareFollowsTheUncrackedClosedForm) {
  const double h = 24.0, b = 24.0, fc = 4.0;
  Fill_Rectangle(h, b, {});
  Section_Analysis_State.TotalBarArea = 0.0;
  Use_Thrusts({0.0});
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  const double e0 = 1.7 * fc / (57.0 * std::sqrt(1000.0 * fc));
  constexpr double kClosedFormTol = 5e-4;  // 100 slices against the integral
  for (int s = 1; s <= 7; ++s) {
    SCOPED_TRACE(s);
    const double k = C.MC_Curvature(s, 1) / e0;
    const double M = b * fc * (k * h * h * h / 6.0 - k * k * h * h * h * h / 32.0);
    EXPECT_NEAR(C.MC_NA_Depth(s, 1), 12.0, 5e-7);
    EXPECT_NEAR(C.MC_Moment(s, 1), M, kClosedFormTol * M);
    EXPECT_EQ(C.MC_RunCodeC(s, 1), ' ');
  }
  EXPECT_NEAR(C.MC_Moment(1, 1), 146.138, 146.138 * kClosedFormTol);
  EXPECT_EQ(C.MC_RunCodeC(8, 1), 'C');
  EXPECT_DOUBLE_EQ(C.MC_Curvature(1, 1), 1.25e-6);
  Expect_Balanced_Steps(1, 0.85 * fc * h * b);
}

TEST_F(MomentCurvature, ReinforcedRectangleReachesItsNominalMoment) {
  const Test_Concrete m;
  Fill_Rectangle(24.0, 24.0, Rectangle_Bars(), m);
  Use_Thrusts({0.0});
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  const Fine_Result Fine = Integrate_Section(
      24.0, [](double) { return 24.0; }, Rectangle_Bars(), m, 0.003, 0.0);
  EXPECT_NEAR(Fine.rd_Moment, 4718.0, 4718.0 * 1e-3);
  // Whitney's block: a = As fy / (0.85 f'c b), Mn = As fy (d - a/2).
  const double a = 4.0 * 60.0 / (0.85 * 4.0 * 24.0);
  const double rd_Whitney = 4.0 * 60.0 * (21.0 - a / 2.0);
  EXPECT_NEAR(rd_Whitney, 4687.0, 1.0);
  EXPECT_NEAR(C.MC_NominalMoment(1), Fine.rd_Moment, 0.01 * Fine.rd_Moment);
  EXPECT_NEAR(C.MC_NominalMoment(1), rd_Whitney, 0.02 * rd_Whitney);
  EXPECT_EQ(C.MC_MaxCompStrain(1), 0.003);
  // Only round sections with bars are tested for tension control.
  for (int s = 1; s <= C.MC_StepsUsed(1); ++s) EXPECT_EQ(C.MC_RunCodeT(s, 1), ' ');
  Expect_Balanced_Steps(1, 0.85 * 4.0 * 576.0 + 60.0 * 4.0);
  // The run-wide tables hold the curve in in-lb capacity and in-kip points.
  EXPECT_EQ(Section_EI_Tables.EIT_NumPoints(1, 1), C.MC_StepsUsed(1));
  EXPECT_DOUBLE_EQ(Section_Moment_Capacities(1, 1), 1000.0 * C.MC_NominalMoment(1));
  EXPECT_EQ(Section_EI_Tables.EIT_Moment(5, 1, 1), C.MC_Moment(5, 1));
}

TEST_F(MomentCurvature, RoundShaftReachesItsNominalMomentAndTensionControl) {
  const Test_Concrete m;
  const double D = 36.0;
  Fill_Circle(D, Shaft_Bars(), m);
  Use_Thrusts({0.0, 500.0});
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  const Width_Function Width = [D](double z) { return Circle_Width(D, z); };
  const double kExpected[] = {8031.0, 13211.0};
  for (int t = 1; t <= 2; ++t) {
    SCOPED_TRACE(t);
    const Fine_Result Fine = Integrate_Section(D, Width, Shaft_Bars(), m, 0.003, C.MC_Thrust(t));
    EXPECT_NEAR(Fine.rd_Moment, kExpected[t - 1], 2e-3 * kExpected[t - 1]);
    EXPECT_NEAR(C.MC_NominalMoment(t), Fine.rd_Moment, 0.015 * Fine.rd_Moment);
    Expect_Balanced_Steps(t, 0.85 * 4.0 * kTestPi * D * D / 4.0 + 60.0 * 12 * 0.79);
  }
  // At P = 0 the bars pass -0.005 while the concrete reaches 0.003.
  bool b_T = false;
  for (int s = 1; s <= C.MC_StepsUsed(1); ++s) b_T = b_T || C.MC_RunCodeT(s, 1) == 'T';
  EXPECT_TRUE(b_T);
}

TEST_F(MomentCurvature, SteelPipeFollowsEIAndReachesNearlyThePlasticMoment) {
  const double D = 24.0, t = 0.5, Fy = 36.0, E = 29000.0;
  Fill_Pipe(D, t, Fy, E);
  Use_Thrusts({0.0});
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  const double d = D - 2.0 * t;
  const double I = kTestPi / 64.0 * (D * D * D * D - d * d * d * d);
  const double Z = (D * D * D - d * d * d) / 6.0;
  EXPECT_NEAR(E * I, 7.3931e7, 0.0001e7);
  EXPECT_NEAR(C.MC_EI(1, 1), E * I, 1e-4 * E * I);
  EXPECT_NEAR(Z * Fy, 9942.0, 1.0);
  EXPECT_EQ(C.MC_StepsUsed(1), 94);
  EXPECT_NEAR(C.MC_NominalMoment(1), 9874.0, 0.002 * 9874.0);
  // d0: 1/80 of the curvature at 1.7 times the yield strain.
  EXPECT_DOUBLE_EQ(C.MC_Curvature(1, 1), 1.7 * Fy / E / (D / 2.0) / 80.0);
  Expect_Balanced_Steps(1, Fy * kTestPi / 4.0 * (D * D - d * d));
}

TEST_F(MomentCurvature, SIRunEqualsTheUSRunAfterConversion) {
  // The reinforced rectangle in US customary units, kept, then again in SI.
  Fill_Rectangle(24.0, 24.0, Rectangle_Bars());
  Use_Thrusts({0.0, -50.0, 300.0});
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  struct Point { double phi, M, EI, x; };
  std::vector<std::vector<Point>> US(4);
  std::vector<double> US_Mn(4);
  for (int t = 1; t <= 3; ++t) {
    US_Mn[t] = C.MC_NominalMoment(t);
    for (int s = 1; s <= C.MC_StepsUsed(t); ++s)
      US[t].push_back({C.MC_Curvature(s, t), C.MC_Moment(s, t), C.MC_EI(s, t), C.MC_NA_Depth(s, t)});
  }
  // The increments: d0, then 2, 8 and 48 d0 from steps 40, 80 and 120.
  const double d0 = 1.25e-6;
  EXPECT_NEAR(US[1][38].phi, 39 * d0, 1e-15);
  EXPECT_NEAR(US[1][39].phi - US[1][38].phi, 2 * d0, 1e-15);
  EXPECT_NEAR(US[1][79].phi - US[1][78].phi, 8 * d0, 1e-15);
  EXPECT_NEAR(US[1][119].phi - US[1][118].phi, 48 * d0, 1e-15);

  Reset_Run_State();
  Run_State.i_Section_Number = 1;
  Analysis_Options.i_Analysis_Type = ANALYSIS_LATERAL;
  Use_Units(UNITS_SI);
  Fill_Rectangle(24.0, 24.0, Rectangle_Bars());
  Use_Thrusts({0.0, -50.0, 300.0});
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  constexpr double kUnitsTol = 1e-6;  // relative, after conversion
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    ASSERT_EQ(C.MC_StepsUsed(t), static_cast<int>(US[t].size()));
    EXPECT_NEAR(C.MC_NominalMoment(t) / kKilonewtonMetresPerKipInch, US_Mn[t],
                kUnitsTol * US_Mn[t]);
    for (int s = 1; s <= C.MC_StepsUsed(t); ++s) {
      const Point& u = US[t][s - 1];
      EXPECT_NEAR(C.MC_Curvature(s, t) * kMetresPerInch, u.phi, kUnitsTol * u.phi);
      EXPECT_NEAR(C.MC_Moment(s, t) / kKilonewtonMetresPerKipInch, u.M, kUnitsTol * std::fabs(u.M));
      EXPECT_NEAR(C.MC_EI(s, t) / (kKilonewtonsPerKip * kMetresPerInch * kMetresPerInch), u.EI,
                  kUnitsTol * std::fabs(u.EI));
      // At the last step the top slice passes the crushing strain and its
      // stress drops, so the force has two balancing depths there.
      if (s < C.MC_StepsUsed(t)) {
        EXPECT_NEAR(C.MC_NA_Depth(s, t) / kMetresPerInch, u.x, kUnitsTol * 24.0);
      }
    }
  }
  // SI capacities are stored in kN-m as computed.
  EXPECT_DOUBLE_EQ(Section_Moment_Capacities(1, 1), C.MC_NominalMoment(1));
}

TEST_F(MomentCurvature, SectionAfterAPrestressedOneStartsWithoutPrestrain) {
  Fill_Rectangle(24.0, 24.0, Rectangle_Bars());
  Use_Thrusts({0.0, 100.0});
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  const double rd_Alone = C.MC_NominalMoment(2);
  const int i_Steps_Alone = C.MC_StepsUsed(2);

  // What a prestressed section leaves behind.
  Section_Analysis_State.PrestressingStrainInConcrete = 0.0004;
  Section_Analysis_State.SteelInitialStrain = -0.006;
  Fill_Rectangle(24.0, 24.0, Rectangle_Bars());
  Use_Thrusts({0.0, 100.0});
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Section_Analysis_State.PrestressingStrainInConcrete, 0.0);
  EXPECT_EQ(C.MC_StepsUsed(2), i_Steps_Alone);
  EXPECT_EQ(C.MC_NominalMoment(2), rd_Alone);
}

TEST_F(MomentCurvature, TensileThrustBeyondCrackingStartsCracked) {
  // Eight bars of 1 in2 crack at about -264 kips and fail at -480 kips.
  std::vector<Test_Bar> Bars = Rectangle_Bars();
  for (Test_Bar b : Rectangle_Bars()) Bars.push_back({b.x, -b.y, b.rd_Area, b.rd_Diameter});
  Fill_Rectangle(24.0, 24.0, Bars);
  ASSERT_LT(Section_Analysis_State.P_Cracking, -250.0);
  Use_Thrusts({-300.0});
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(C.MC_RunCodeC(1, 1), 'C');
  EXPECT_DOUBLE_EQ(Section_Analysis_State.SteelInitialStrain, -300.0 / (8.0 * 29000.0));
  // Cracked concrete carries nothing: the bars alone hold the thrust.
  EXPECT_LE(Balance_Error(1, 1, 480.0), 1e-6);
  EXPECT_NEAR(Section_Analysis_State.ConcreteForceSum, 0.0, 1e-9);
}

TEST_F(MomentCurvature, ACurveOfOneStepTakesItsOwnPointAsCapacity) {
  // Eight bars near the top only, and a tensile thrust that cracks the
  // section: the bars pull 9 in above mid-depth, so the first step's moment
  // is negative and the curve ends at once.
  std::vector<Test_Bar> Bars;
  for (int i = 0; i < 8; ++i) Bars.push_back({-10.5 + 3.0 * i, 9.0, 1.0, 1.128});
  Fill_Rectangle(24.0, 24.0, Bars);
  Use_Thrusts({-400.0});
  // Stale values of an earlier section at step 2.
  Moment_Curvature_Curves.MC_Moment(2, 1) = 1.0e6;
  Moment_Curvature_Curves.MC_CompStrain(2, 1) = 0.01;
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  ASSERT_EQ(C.MC_StepsUsed(1), 1);
  EXPECT_LT(C.MC_Moment(1, 1), 0.0);
  EXPECT_EQ(C.MC_NominalMoment(1), C.MC_Moment(1, 1));
  EXPECT_EQ(C.MC_MaxCompStrain(1), C.MC_CompStrain(1, 1));
  EXPECT_EQ(Section_EI_Tables.EIT_NumPoints(1, 1), 1);
}

TEST_F(MomentCurvature, AnalysisAllocatesNoHeapMemory) {
  Fill_Round_Shaft_Run();
  // Names for the section's curve files, as a run reads them: writing the
  // files allocates nothing either.
  Moment_Curvature_File_Names.i_Number_of_MPhi_Files = MAX_MPHI_FILES;
  for (int i = 1; i <= MAX_MPHI_FILES; ++i)
    Moment_Curvature_File_Names.Name(i).Assign("curve_file_" + std::to_string(i) + ".txt");
  const long i_Before = Heap_Allocations();
  Run_Moment_Curvature();
  EXPECT_EQ(Heap_Allocations(), i_Before);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_TRUE(Folder.Exists("curve_file_1.txt"));
}

}  // namespace
