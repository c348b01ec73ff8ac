// Weak rock, vuggy limestone and massive rock criteria: moduli against their published curves, report blocks, errors and mends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/errors.hpp"
#include "input/section_records.hpp"
#include "model/pile_state.hpp"
#include "soil/massive_rock_values.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/py_point_cache.hpp"
#include "soil/soil_state.hpp"
#include "soil/soil_values.hpp"
#include "tests/soil/py_criterion_fixture.hpp"

namespace {

constexpr double kB = 24.0;  // pile width of the fixture, in

// A plot point against the curve at its printed deflection: both values
// carry the seven digits of E15.7.
void Expect_Curve_Point(const Plot_Point& Point, double rd_Expected_p) {
  EXPECT_NEAR(Point.p, rd_Expected_p, 2e-6 * std::fabs(rd_Expected_p) + 1e-30);
}

// ---- Weak rock ----

constexpr double kQu = 300.0;       // psi
constexpr double kRQD = 50.0;       // percent
constexpr double kKrm = 0.0005;
constexpr double kEir1Top = 40000.0, kEir1Bottom = 60000.0;  // psi, layer 1
constexpr double kEir2Top = 80000.0, kEir2Bottom = 120000.0; // psi, layer 2

class Weak_Rock : public PY_Criterion_Test {
 protected:
  void Build_Weak_Rock() {
    Build(SOIL_WEAK_ROCK, SOIL_WEAK_ROCK, 0.0, 0.0, 0.0);
    Set_Points(Soil_Layer.Soil_Strength, {kQu, kQu, kQu, kQu});
    Set_Points(Soil_Layer.Soil_RQD, {kRQD, kRQD, kRQD, kRQD});
    Set_Points(Soil_Layer.Soil_k_rm, {kKrm, kKrm, kKrm, kKrm});
    Set_Points(Soil_Layer.Soil_Unit_Weight, {0.08, 0.08, 0.08, 0.08});
    Set_Points(Soil_Layer.Soil_k_Top, {kEir1Top, kEir2Top});
    Set_Points(Soil_Layer.Soil_k_Bottom, {kEir1Bottom, kEir2Bottom});
  }
};

// The published curve: K_ir y to y_A, then 0.5 p_u (y / y_rm)^(1/4) up to
// p_u. Depth into the rock from the top of layer 1 (both layers are rock);
// k_ir and p_u grow to 3 b and stay. Branch: 1, 2 or 3 for the caller.
double Weak_Rock_p(double z, double y, int* Branch = nullptr) {
  const double top = z <= kLayerBreak ? 0.0 : kLayerBreak;
  const double Eir = z <= kLayerBreak
                         ? kEir1Top + (kEir1Bottom - kEir1Top) * z / kLayerBreak
                         : kEir2Top + (kEir2Bottom - kEir2Top) * (z - top) / (kPileLength - kLayerBreak);
  const double xr = z;  // plus 1e-8
  const double ar = 1.0 - kRQD / 150.0;
  const double kir = xr <= 3.0 * kB ? 100.0 + 400.0 * xr / (3.0 * kB) : 500.0;
  const double pu = xr <= 3.0 * kB ? kQu * ar * kB * (1.0 + 1.4 * xr / kB) : 5.2 * kQu * ar * kB;
  const double yrm = kKrm * kB;
  const double yA = std::pow(pu / (2.0 * std::pow(yrm, 0.25) * kir * Eir), 1.333);
  if (y < yA) {
    if (Branch) *Branch = 1;
    return kir * Eir * y;
  }
  const double p = 0.5 * pu * std::pow(y / yrm, 0.25);
  if (Branch) *Branch = p < pu ? 2 : 3;
  return std::min(p, pu);
}

TEST_F(Weak_Rock, ModulusFollowsTheCurveOnAllThreeBranches) {
  const double kDeflections[] = {2e-5, 0.004, 0.02, 0.5};
  bool b_Seen[4] = {false, false, false, false};
  for (double Y : kDeflections) {
    SCOPED_TRACE(Y);
    Build_Weak_Rock();
    const Modulus_Case Row{"", SOIL_WEAK_ROCK, false, 0.0, 0.0, Y};
    ASSERT_NO_FATAL_FAILURE(Expect_Modulus_At_Nodes(Row, 1e-6, [&](double z, double y) {
      int Branch = 0;
      const double p = Weak_Rock_p(z, y, &Branch);
      b_Seen[Branch] = true;
      return p;
    }));
  }
  EXPECT_TRUE(b_Seen[1] && b_Seen[2] && b_Seen[3]);
}

// The straight start carries the multipliers like the rest of the curve:
// pmult K_ir / ymult at zero deflection.
TEST_F(Weak_Rock, MultipliersActOnTheStraightStart) {
  Build_Weak_Rock();
  Set_Multipliers(kPileLength, 0.5, 2.0);
  Deflect_All(0.0);
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  const double z = 300.0;
  const double Eir = kEir2Top + (kEir2Bottom - kEir2Top) * (z - kLayerBreak) / (kPileLength - kLayerBreak);
  EXPECT_NEAR(Node_Soil_Springs.Es(21), 0.5 * 500.0 * Eir / 2.0, 1e-9 * Eir);
}

// With a soft start (small Eir) y_A lies beyond 16 y_rm: the straight start
// stops at p_u instead of running past it.
TEST_F(Weak_Rock, StraightStartNeverExceedsTheUltimateResistance) {
  Build_Weak_Rock();
  Set_Points(Soil_Layer.Soil_k_Top, {10.0, 10.0});
  Set_Points(Soil_Layer.Soil_k_Bottom, {10.0, 10.0});
  const double Y = 8.0;  // beyond p_u / K_ir and 16 y_rm = 0.192 in, below y_A
  Deflect_All(Y);
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  const double pu = 5.2 * kQu * (1.0 - kRQD / 150.0) * kB;
  const double yA = std::pow(pu / (2.0 * std::pow(kKrm * kB, 0.25) * 5000.0), 1.333);
  ASSERT_GT(yA, Y);
  ASSERT_GT(5000.0 * Y, pu);
  EXPECT_NEAR(Node_Soil_Springs.Es(21), pu / Y, 1e-9 * pu);
}

TEST_F(Weak_Rock, RejectedInputStopsWithItsError) {
  struct Case {
    const char* Name;
    void (*Change)();
    int i_Error;
    const char* Text;
  };
  const Case kCases[] = {
      {"Eir of 0", [] { Soil_Layer.Soil_k_Top(2) = Soil_Layer.Soil_k_Bottom(2) = 0.0; }, 137,
       "Soil layer 2 (WeakRock): the initial rock modulus Eir is .000 at 10.000 ft below the pile head; Eir must be above 0."},
      {"qu of 0 at the interface", [] { Soil_Layer.Soil_Strength(2) = Soil_Layer.Soil_Strength(3) = 0.0; }, 162,
       "Problem:   The input value for compressive strength is less than or equal to zero."},
      {"k_rm of 0", [] { Set_Points(Soil_Layer.Soil_k_rm, {0.0, 0.0, 0.0, 0.0}); }, 163,
       "**** Input Data Error No. 63 ****"},
      {"no thickness", [] { Soil_Layer.XLayerBottom(1) = Soil_Layer.XLayerTop(1); }, 220,
       "Problem:  The top and bottom elevations for weak rock layer are equal."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    i_Error_Number = 0;
    Build_Weak_Rock();
    c.Change();
    Deflect_All(0.01);
    Compute_All_Layer_PY_Curves(1);
    EXPECT_EQ(i_Error_Number, c.i_Error);
  }
  const std::string Text = Report_Text();
  for (const Case& c : kCases) EXPECT_NE(Text.find(c.Text), std::string::npos) << c.Name;
}

TEST_F(Weak_Rock, KrmAtItsLimitWarnsAndAboveItIsAnError) {
  Build_Weak_Rock();
  Set_Points(Soil_Layer.Soil_k_rm, {0.01, 0.01, 0.01, 0.01});
  Deflect_All(0.01);
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_GT(Warning_Log.i_Warning_Count(317), 0);
  Set_Points(Soil_Layer.Soil_k_rm, {0.0100001, 0.0100001, 0.0100001, 0.0100001});
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 163);
}

TEST_F(Weak_Rock, ReportBlockAndCurve) {
  Build_Weak_Rock();
  Print_One_Depth(Compute_PY_Weak_Rock, 2, 300.0, 1);
  ASSERT_EQ(i_Error_Number, 0);
  const std::string Report = Report_Text();
  const double Eir = kEir2Top + (kEir2Bottom - kEir2Top) * 180.0 / 480.0;
  Expect_Lines(Report, {"p-y Curve Computed Using Weak Rock Criteria",
                        Parameter("Soil Layer Number", "           2"),
                        Parameter("Average effective unit weight", F(0.08 * 1728.0, 12, 3) + " pcf"),
                        Parameter("Eir", F(Eir, 12, 0) + " psi"),
                        Parameter("Alpha_r", F(1.0 - kRQD / 150.0, 12, 3)),
                        Parameter("kir", F(500.0, 12, 0)),
                        Parameter("Mir", Format_E(500.0 * Eir, 12, 5) + " psi"),
                        Parameter("Yrm", F(kKrm * kB, 12, 5) + " in")});
  const auto Points = Plot_Points(Plot_Text());
  ASSERT_EQ(Points.size(), 17u);
  EXPECT_EQ(Points[0].y, 0.0);
  Expect_Plot_Near(Points[15].y, 16.0 * kKrm * kB);
  Expect_Plot_Near(Points[16].y, 20.0 * kKrm * kB);
  // Point 2 lies on y_A, where the exponent 1.333 leaves a small step in the
  // curve: its printed deflection may fall on either side, while the point
  // itself is on the quarter-power part.
  for (std::size_t j = 0; j < Points.size(); ++j)
    if (j != 1) Expect_Curve_Point(Points[j], Weak_Rock_p(300.0, Points[j].y));
  const double pu = 5.2 * kQu * (1.0 - kRQD / 150.0) * kB;
  Expect_Curve_Point(Points[1], 0.5 * pu * std::pow(Points[1].y / (kKrm * kB), 0.25));
}

// An initial rock modulus so large that Mir = kir Eir (500 x 1e307 psi) is
// infinite: the block's Mir line (E12.5, not the shared F line) is not
// written, and runtime error 88 names the curve and the label. (Through QGO
// the same rock ends the load case first: its soil modulus is infinite.)
TEST_F(Weak_Rock, AnMirThatIsNotFiniteIsRuntimeError88NamingTheCurve) {
  Build_Weak_Rock();
  Set_Points(Soil_Layer.Soil_k_Top, {kEir1Top, 1.0e307});
  Set_Points(Soil_Layer.Soil_k_Bottom, {kEir1Bottom, 1.0e307});
  Print_One_Depth(Compute_PY_Weak_Rock, 2, 300.0, 1);
  EXPECT_EQ(i_Error_Number, 288);
  const std::string Report = Report_Text();
  const std::string Detail = "p-y curve of soil layer 2 at a depth of 25 ft: the Mir is Infinity.";
  EXPECT_NE(Report.find("**** Runtime Error No. 88 ****\n\nProblem:  A value that is not a finite "
                        "number reached the results of the analysis:\n          " + Detail + "\n"),
            std::string::npos)
      << Report;
  EXPECT_NE(Report.find(Parameter("kir", F(500.0, 12, 0))), std::string::npos);
  EXPECT_EQ(Report.find("Mir  "), std::string::npos);
  EXPECT_EQ(Report.find("Infinity"), Report.find(Detail) + Detail.size() - 9);
  EXPECT_EQ(Plot_Text().find("Line 8("), std::string::npos);
}

// ---- Vuggy limestone ----

class Vuggy_Limestone : public PY_Criterion_Test {
 protected:
  void Build_Vuggy(double qu) {
    Build(SOIL_VUGGY_LIMESTONE, SOIL_VUGGY_LIMESTONE, 0.0, 0.0, 0.0);
    Set_Points(Soil_Layer.Soil_Strength, {qu, qu, qu, qu});
    Set_Points(Soil_Layer.Soil_Unit_Weight, {0.09, 0.09, 0.09, 0.09});
  }
};

// K y to 0.0004 b, then 0.8 b su + 100 su (y - 0.0004 b) to 0.0024 b, then
// the residual 0.5 gamma b z.
double Vuggy_p(double qu, double z, double y) {
  const double su = qu / 2.0;
  if (y < 0.0004 * kB) return 2000.0 * su * y;
  if (y <= 0.0024 * kB) return 0.8 * kB * su + 100.0 * su * (y - 0.0004 * kB);
  return 0.5 * 0.09 * kB * z;
}

TEST_F(Vuggy_Limestone, ModulusFollowsTheCurveOnAllThreeBranches) {
  for (double Y : {0.005, 0.03, 0.2}) {
    SCOPED_TRACE(Y);
    Build_Vuggy(1500.0);
    const Modulus_Case Row{"", SOIL_VUGGY_LIMESTONE, false, 0.0, 0.0, Y};
    ASSERT_NO_FATAL_FAILURE(Expect_Modulus_At_Nodes(
        Row, 1e-12, [](double z, double y) { return Vuggy_p(1500.0, z, y); }));
  }
}

// The pile's own deflection sets Es; the soil movement neither enters it nor
// the soil-force term.
TEST_F(Vuggy_Limestone, SoilMovementIsNotSubtracted) {
  Build_Vuggy(1500.0);
  Analysis_Options.UseSoilMovement_ALL = true;
  Move_Soil(0.03, 0.02, 7.0);
  for (int i = 1; i <= kIncrements + 1; ++i) Node_Soil_Springs.Soil_Force(i) = 7.0;
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_NEAR(Node_Soil_Springs.Es(21), Vuggy_p(1500.0, 300.0, 0.03) / 0.03, 1e-9);
  EXPECT_EQ(Node_Soil_Springs.Soil_Force(21), 7.0);
}

// A strength of 0 at the layer top (a neighbour without strength) leaves a
// finite curve there, y_B = 0.0024 b; below the top it is an input error.
TEST_F(Vuggy_Limestone, NoStrengthOnlyAtTheTop) {
  Build_Vuggy(1500.0);
  Soil_Layer.i_SoilLayer_py_Type(1) = SOIL_LIQUEFIED_SAND;  // no strength above
  Soil_Layer.Soil_Strength(3) = 0.0;
  Print_One_Depth(Compute_PY_Vuggy_Limestone, 2, kLayerBreak, 1);
  ASSERT_EQ(i_Error_Number, 0);
  const auto Points = Plot_Points(Plot_Text());
  ASSERT_EQ(Points.size(), 17u);
  Expect_Plot_Near(Points[16].y, 0.0024 * kB);
  for (const Plot_Point& Point : Points) EXPECT_TRUE(std::isfinite(Point.p));

  Soil_Run_State.Mode = PY_Mode::Solve;
  Build_Vuggy(1500.0);
  Set_Points(Soil_Layer.Soil_Strength, {1500.0, 1500.0, 0.0, 0.0});
  Deflect_All(0.01);
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 137);
}

TEST_F(Vuggy_Limestone, StrengthWarningBelowTheTopOnly) {
  struct Case {
    double qu;
    bool b_Warns;
  };
  for (const Case& c : {Case{1000.0, false}, Case{999.0, true}, Case{2500.0, false}, Case{2501.0, true}}) {
    SCOPED_TRACE(c.qu);
    Build_Vuggy(c.qu);
    Warning_Log.Reset();
    Deflect_All(0.01);
    Compute_All_Layer_PY_Curves(1);
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Warning_Log.i_Warning_Count(308) > 0, c.b_Warns);
  }
}

// ---- Massive rock ----

constexpr double kQuRock = 5000.0;  // psi
constexpr double kNu = 0.25;
constexpr double kMi = 17.0;         // rock type 10, sandstones
constexpr double kGamma = 0.09;      // pci
constexpr double kEI = 1.45e11;      // lb-in^2: E = 29e6 psi, I = 5000 in^4

class Massive_Rock : public PY_Criterion_Test {
 protected:
  // Soil over massive rock: a 120 in elastic layer over the rock, GSI and
  // the moduli of the rock as given (Em > 0 selects option 2).
  void Build_Massive_Rock(double GSI, double Ei, double Em) {
    Build(SOIL_ELASTIC_SUBGRADE, SOIL_MASSIVE_ROCK, 0.0, 0.0, 0.0);
    Set_Points(Soil_Layer.Soil_k_Elastic, {100.0, 100.0, 0.0, 0.0});
    Set_Points(Soil_Layer.Soil_Unit_Weight, {kGamma, kGamma, kGamma, kGamma});
    Set_Points(Soil_Layer.Soil_qu_Rock, {0.0, 0.0, kQuRock, kQuRock});
    Set_Points(Soil_Layer.Soil_Poisson, {0.0, 0.0, kNu, kNu});
    Set_Points(Soil_Layer.Soil_GSI, {0.0, 0.0, GSI, GSI});
    Set_Points(Soil_Layer.Soil_Ei, {0.0, 0.0, Ei, Ei});
    Set_Points(Soil_Layer.Soil_Em, {0.0, 0.0, Em, Em});
    Set_Points(Soil_Layer.i_Rock_Type, {0, 0, 10, 10});
    Set_Points(Soil_Layer.Soil_HB_mi, {0.0, 0.0, kMi, kMi});
    Set_Points(Pile_Property_Profile.Profile_Modulus, {29.0e6, 29.0e6});
    Set_Points(Pile_Property_Profile.Profile_Inertia, {5000.0, 5000.0});
    for (int i = 1; i <= kIncrements + 1; ++i) Node_Bending_Stiffness.EI_First_Point(i) = kEI;
  }
};

// Liang et al. (2009) at vertical depth z in the rock below a 120 in layer
// of unit weight kGamma, written out from the published equations: the
// Hoek-Brown envelope turned into a tangent Mohr-Coulomb line at the wedge's
// and the deep confining stress, the wedge and flow resistances, and the
// hyperbola with the initial modulus of the pile's bending stiffness.
struct Liang_Curve {
  double pu, Ki;
  double p(double y) const { return y / (1.0 / Ki + y / pu); }
};

Liang_Curve Liang(double z, double GSI, double Ei, double Em, double EI) {
  const double pi = kPi;
  const double mb = kMi * std::exp((GSI - 100.0) / 28.0);
  const double s = std::exp((GSI - 100.0) / 9.0);
  const double a_used = GSI >= 30.0 ? 0.5 : 0.65 - GSI / 200.0;
  struct MC {
    double s1, phi, c;
  };
  auto Tangent = [&](double s3) {
    const double s1 = s3 + kQuRock * std::pow(mb * s3 / kQuRock + s, a_used);
    const double d = s1 - s3;
    const double sn = s3 + d * d / (2.0 * d + 0.5 * mb * kQuRock);
    const double tau = (sn - s3) * std::sqrt(1.0 + mb * kQuRock / (2.0 * d));
    const double phi = std::acos(std::min(1.0, 2.0 * tau / d));  // pi/2 - asin
    return MC{s1, phi, tau - sn * std::tan(phi)};
  };
  const double H = z - kLayerBreak;
  const double srs = kGamma * kLayerBreak;
  const MC w = Tangent(kGamma * (kLayerBreak + H / 3.0));
  const double th = w.phi / 2.0, be = pi / 4.0 + w.phi / 2.0;
  const double Ka = std::pow(std::tan(pi / 4.0 - w.phi / 2.0), 2), K0 = 1.0 - std::sin(w.phi);
  const double smid = srs + 0.5 * kGamma * H;
  const double C1 = H * std::tan(be) / std::cos(th) * (smid * K0 * std::tan(w.phi) + w.c);
  const double Fc = w.c * (kB + 2.0 * H * std::tan(be) * std::tan(th));
  const double C2 = (((srs + kGamma * H) * kB + (2.0 * srs + kGamma * H) * H * std::tan(be) * std::tan(th)) *
                         std::tan(be) +
                     2.0 * C1 * std::cos(th) * std::cos(be) + Fc) /
                    (std::sin(be) - std::tan(w.phi) * std::cos(be));
  const double C3 = Fc / std::cos(be) + std::tan(w.phi) * C2;
  const double C4 = H * std::tan(be) * K0 * smid / std::cos(th);
  const double Zo = 2.0 * w.c / (kGamma * std::sqrt(Ka)) - srs / kGamma;
  const double C5 = std::max(0.0, (H - Zo) * K0 * kB * kGamma);
  const double pus = (2.0 * C1 * std::cos(th) + C3) * std::sin(be) + C2 * std::cos(be) -
                     2.0 * C4 * std::sin(th) - C5;
  const double s3d = kGamma * z;
  const MC d = Tangent(s3d);
  const double Kad = std::pow(std::tan(pi / 4.0 - d.phi / 2.0), 2);
  const double Pa = std::max(0.0, s3d * Kad - 2.0 * d.c * std::sqrt(Kad));
  const double pud = (pi / 4.0 * d.s1 - Pa + 2.0 / 3.0 * 5.4194 * std::sqrt(kQuRock)) * kB;
  const double Erm = Em > 0.0 ? Em : Ei / 100.0 * std::exp(GSI / 21.7);
  const double Ki = kB / 12.0 * Erm * std::exp(-2.0 * kNu) * std::pow(EI / (Erm * std::pow(kB, 4)), 0.284);
  return {std::min(pus, pud), Ki};
}

TEST_F(Massive_Rock, ModulusFollowsTheCurveAtTwoGSI) {
  struct Case {
    double GSI, Ei, Em, Y;
  };
  const Case kCases[] = {{80.0, 2.0e6, 0.0, 0.01}, {80.0, 2.0e6, 0.0, 0.3},
                         {30.0, 0.0, 3.0e5, 0.01}, {30.0, 0.0, 3.0e5, 0.3}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.GSI * 10 + c.Y);
    Build_Massive_Rock(c.GSI, c.Ei, c.Em);
    Deflect_All(c.Y);
    Compute_All_Layer_PY_Curves(1);
    ASSERT_EQ(i_Error_Number, 0);
    for (int i : {11, 21, 41}) {
      SCOPED_TRACE(i);
      const double z = (i - 1) * 15.0;
      const double Expected = Liang(z, c.GSI, c.Ei, c.Em, kEI).p(c.Y) / c.Y;
      EXPECT_NEAR(Node_Soil_Springs.Es(i), Expected, 1e-9 * Expected);
    }
  }
}

// A first-point bending stiffness that is not a number or not above 0 gives
// way to the pile's elastic EI; at zero deflection Es is K_i / ymult; with
// soil movement the soil-force term follows from Es.
TEST_F(Massive_Rock, ElasticStiffnessStandsInAndSoilForceFollowsEs) {
  Build_Massive_Rock(60.0, 2.0e6, 0.0);
  Node_Bending_Stiffness.EI_First_Point(21) = std::numeric_limits<double>::quiet_NaN();
  Node_Bending_Stiffness.EI_First_Point(31) = 0.0;
  Node_Bending_Stiffness.EI_First_Point(41) = 2.0 * kEI;
  Set_Multipliers(kPileLength, 0.5, 2.0);
  Analysis_Options.UseSoilMovement_ALL = true;
  Move_Soil(0.1, 0.1, 3.0);
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_NEAR(Node_Soil_Springs.Es(21), Liang(300.0, 60.0, 2.0e6, 0.0, kEI).Ki / 2.0, 1e-9 * 1e6);
  EXPECT_NEAR(Node_Soil_Springs.Es(31), Liang(450.0, 60.0, 2.0e6, 0.0, kEI).Ki / 2.0, 1e-9 * 1e6);
  EXPECT_NEAR(Node_Soil_Springs.Es(41), Liang(600.0, 60.0, 2.0e6, 0.0, 2.0 * kEI).Ki / 2.0, 1e-9 * 1e6);
  EXPECT_NEAR(Node_Soil_Springs.Soil_Force(21), 3.0 + 0.1 * Node_Soil_Springs.Es(21), 1e-9 * 1e6);
}

// A section with nonlinear bending stiffness has no elastic EI: its nodes
// hold 0 until the case sets them, after the rock pre-pass. The pre-pass
// then gives the rock no resistance for now (K_i = 0, Es = 0) without an
// error; a pass with the stiffness still 0 is runtime error 284, and once
// the stiffness is set the curve takes it.
TEST_F(Massive_Rock, PrePassBeforeTheNonlinearStiffnessIsNoError) {
  Build_Massive_Rock(60.0, 2.0e6, 0.0);
  Set_Points(Pile_Property_Profile.Profile_Modulus, {0.0, 0.0});
  Set_Points(Pile_Property_Profile.Profile_Inertia, {0.0, 0.0});
  for (int i = 1; i <= kIncrements + 1; ++i) {
    Node_Bending_Stiffness.EI_First_Point(i) = 0.0;
    Node_Soil_Springs.Es(i) = 50000.0;
  }
  Compute_Rock_Layer_Pre_Pass(true);
  ASSERT_EQ(i_Error_Number, 0) << Report_Text();
  EXPECT_FALSE(Soil_Run_State.b_In_Rock_Pre_Pass);
  for (int i : {10, 21, 41}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Node_Soil_Springs.Es(i), 0.0);
  }
  EXPECT_EQ(Node_Soil_Springs.Es(8), 50000.0);  // the elastic layer above is not in the pre-pass

  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 284);
  EXPECT_NE(Report_Text().find("(pile bending stiffness   0.0000E+00) do not form a curve."),
            std::string::npos);

  i_Error_Number = 0;
  for (int i = 1; i <= kIncrements + 1; ++i) Node_Bending_Stiffness.EI_First_Point(i) = kEI;
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_NEAR(Node_Soil_Springs.Es(21), Liang(300.0, 60.0, 2.0e6, 0.0, kEI).Ki, 1e-9 * 1e6);
}

// The rock values are kept for the passes of a case, but K_i follows the
// pile's bending stiffness, which the iterations may change.
TEST_F(Massive_Rock, KeptPointsFollowTheBendingStiffness) {
  Build_Massive_Rock(60.0, 2.0e6, 0.0);
  Deflect_All(0.05);
  Open_PY_Point_Cache();
  Compute_All_Layer_PY_Curves(2);  // an iteration's pass keeps the points
  ASSERT_EQ(i_Error_Number, 0);
  for (int i = 1; i <= kIncrements + 1; ++i) Node_Bending_Stiffness.EI_First_Point(i) = 3.0 * kEI;
  Compute_All_Layer_PY_Curves(2);
  Close_PY_Point_Cache();
  ASSERT_EQ(i_Error_Number, 0);
  for (int i : {11, 21, 41}) {
    SCOPED_TRACE(i);
    const double z = (i - 1) * 15.0;
    const double Expected = Liang(z, 60.0, 2.0e6, 0.0, 3.0 * kEI).p(0.05) / 0.05;
    EXPECT_NEAR(Node_Soil_Springs.Es(i), Expected, 1e-9 * Expected);
  }
}

TEST_F(Massive_Rock, RejectedInputStopsWithItsError) {
  struct Case {
    const char* Name;
    void (*Change)();
    int i_Error;
  };
  const Case kCases[] = {
      {"both moduli 0", [] { Set_Points(Soil_Layer.Soil_Ei, {0.0, 0.0, 0.0, 0.0}); }, 182},
      {"Poisson's ratio 0", [] { Soil_Layer.Soil_Poisson(3) = Soil_Layer.Soil_Poisson(4) = 0.0; }, 185},
      {"Poisson's ratio above 0.5", [] { Soil_Layer.Soil_Poisson(4) = 0.5000001; }, 186},
      {"negative rock mass modulus", [] { Soil_Layer.Soil_Em(4) = -1.0; }, 189},
      {"qu of 0", [] { Soil_Layer.Soil_qu_Rock(3) = Soil_Layer.Soil_qu_Rock(4) = 0.0; }, 137},
      {"no unit weight", [] { Set_Points(Soil_Layer.Soil_Unit_Weight, {0.0, 0.0, 0.0, 0.0}); }, 137},
      {"rock type 72", [] { Soil_Layer.i_Rock_Type(3) = 72; }, 135},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    i_Error_Number = 0;
    Build_Massive_Rock(60.0, 2.0e6, 0.0);
    c.Change();
    Deflect_All(0.01);
    Compute_All_Layer_PY_Curves(1);
    EXPECT_EQ(i_Error_Number, c.i_Error);
  }
  const std::string Text = Report_Text();
  Expect_Lines(Text, {"***** Input Error No. 86 *****",
                      "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 2.",
                      "**** Input Data Error No. 82 ****",
                      "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "});
}

// A node a rounding error outside the rock's top or bottom point (the nodes
// are placed in the layers with a 1e-6 tolerance) takes the point's value;
// beyond the tolerance it is input error 83 / 87 as before.
TEST_F(Massive_Rock, ValuesARoundingErrorOutsideTheLayerAreAtItsPoints) {
  Build_Massive_Rock(60.0, 2.0e6, 3.0e5);
  Soil_Layer.Soil_Poisson(4) = 0.35;
  Soil_Layer.Soil_Em(4) = 5.0e5;
  Soil_Layer.Soil_Ei(4) = 4.0e6;
  const double Top = Soil_Layer.XSoilPoint(3);
  const double Bottom = Soil_Layer.XSoilPoint(4);
  struct Case {
    double X, nu, Em, Ei;
  };
  for (const Case& c : {Case{Top - 1e-12, kNu, 3.0e5, 2.0e6}, Case{Top - 9e-7, kNu, 3.0e5, 2.0e6},
                        Case{Bottom + 1e-12, 0.35, 5.0e5, 4.0e6}}) {
    SCOPED_TRACE(c.X);
    EXPECT_DOUBLE_EQ(fn_Poisson_Ratio_at_Depth_X(c.X, 2), c.nu);
    EXPECT_DOUBLE_EQ(fn_Rock_Mass_Modulus_at_Depth_X(2, c.X), c.Em);
    EXPECT_DOUBLE_EQ(fn_Intact_Rock_Modulus_at_Depth_X(2, c.X), c.Ei);
    ASSERT_EQ(i_Error_Number, 0);
  }
  fn_Poisson_Ratio_at_Depth_X(Top - 1e-5, 2);
  EXPECT_EQ(i_Error_Number, 183);
  i_Error_Number = 0;
  fn_Rock_Mass_Modulus_at_Depth_X(2, Bottom + 1e-5);
  EXPECT_EQ(i_Error_Number, 187);
}

// A massive rock layer under weak rock reads the weak rock's strength, which
// weak rock keeps in its own column: (qu_weak + qu_massive) / 2 at the top.
TEST_F(Massive_Rock, WeakRockNeighbourEntersWithItsStrength) {
  Build_Massive_Rock(60.0, 0.0, 3.0e5);
  Soil_Layer.i_SoilLayer_py_Type(1) = SOIL_WEAK_ROCK;
  Set_Points(Soil_Layer.Soil_Strength, {400.0, 400.0, 0.0, 0.0});
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(kLayerBreak), (400.0 + kQuRock) / 2.0);
}

TEST_F(Massive_Rock, ReportBlockAndCurve) {
  Build_Massive_Rock(30.0, 0.0, 3.0e5);
  Pile_Nodes.i_Section_First_Node(1) = 1;
  Print_One_Depth(Compute_PY_Massive_Rock, 2, 300.0, 1);
  ASSERT_EQ(i_Error_Number, 0);
  const Liang_Curve C = Liang(300.0, 30.0, 0.0, 3.0e5, kEI);
  const std::string Report = Report_Text();
  Expect_Lines(Report, {"p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009",
                        Parameter("Soil Layer Number", "         2"),
                        Parameter("Hoek-Brown Material Index, mi", "        17"),
                        Parameter("H_socket", F(180.0, 12, 3) + " in"),
                        Parameter("K_i", F(C.Ki, 12, 3) + " psi"),
                        "Computation Option 2: Input value for rock mass modulus used in computations."});
  const auto Points = Plot_Points(Plot_Text());
  ASSERT_EQ(Points.size(), 17u);
  Expect_Plot_Near(Points[5].p, C.pu / 2.0);  // y_6 = y_ref
  Expect_Plot_Near(Points[8].p, 0.8 * C.pu);  // y_9 = 4 y_ref
  for (const Plot_Point& Point : Points) Expect_Curve_Point(Point, C.p(Point.y));
}

}  // namespace
