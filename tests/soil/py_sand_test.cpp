// Sand criteria: moduli against the published Reese and API sand curves, the default k, warnings, errors and report blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "soil/py_criteria.hpp"
#include "soil/py_dispatch.hpp"
#include "tests/soil/py_criterion_fixture.hpp"

namespace {

constexpr double kRelTol = 1e-11;  // powers with exponents near 1 amplify rounding

constexpr double kGamma = 64.0 / 1728.0;  // pci (64 pcf)
constexpr double kPhi = 35.0;             // degrees
constexpr double kB = 24.0;               // in
constexpr double kEqTop2 = 150.0;         // in, equivalent top of layer 2
// k of layer 1 is constant, of layer 2 it rises linearly through the layer.
constexpr double kK1 = 60.0;              // pci
constexpr double kK2Top = 90.0;
constexpr double kK2Bottom = 150.0;

double Rad(double d) { return d * kPi / 180.0; }

// Published terms of a sand of friction angle phi (degrees): API RP 2A's C1,
// C2, C3 for level ground, and the Rankine active coefficient of a slope.
struct Sand_Terms {
  double phi, alpha, beta, K0, Ka, C1, C2, C3;
};
Sand_Terms Terms_Of(double rd_Phi_Deg) {
  Sand_Terms s;
  s.phi = Rad(rd_Phi_Deg);
  s.alpha = s.phi / 2.0;
  s.beta = Rad(45.0 + rd_Phi_Deg / 2.0);
  s.K0 = 0.4;
  s.Ka = std::pow(std::tan(Rad(45.0 - rd_Phi_Deg / 2.0)), 2);
  const double tb = std::tan(s.beta), ta = std::tan(s.alpha), tp = std::tan(s.phi);
  const double tbp = std::tan(s.beta - s.phi), sb = std::sin(s.beta), ca = std::cos(s.alpha);
  s.C1 = tb * tb * ta / tbp + s.K0 * (tp * sb / (ca * tbp) + tb * (tp * sb - ta));
  s.C2 = tb / tbp - s.Ka;
  s.C3 = s.Ka * (std::pow(tb, 8) - 1.0) + s.K0 * tp * std::pow(tb, 4);
  return s;
}

double Rankine_Ka(const Sand_Terms& s, double t) {
  const double R = std::sqrt(std::cos(t) * std::cos(t) - std::cos(s.phi) * std::cos(s.phi));
  return std::cos(t) * (std::cos(t) - R) / (std::cos(t) + R);
}

// Wedge resistance at curve depth H. Level ground: (C1 H + C2 b) gamma H. On
// a slope with signed tan(theta) in the sense of the movement: the factor
// S = 1 + tan(theta) tan(beta), D1 = tan|theta| tan(beta) / S and D2 = 1 / S;
// the K0 terms times 4 D1^3 - 3 D1^2 + 1, the width times D2 and the
// H tan(beta) tan(alpha) term times D2^2, with the slope's Ka.
double Wedge(const Sand_Terms& s, double H, double tan_theta, double Kas) {
  if (tan_theta == 0.0) return (s.C1 * H + s.C2 * kB) * kGamma * H;
  const double tb = std::tan(s.beta), ta = std::tan(s.alpha), tp = std::tan(s.phi);
  const double tbp = std::tan(s.beta - s.phi), sb = std::sin(s.beta), ca = std::cos(s.alpha);
  const double S = 1.0 + tan_theta * tb;
  const double D1 = std::fabs(tan_theta) * tb / S;
  const double D2 = 1.0 / S;
  const double G = 4.0 * D1 * D1 * D1 - 3.0 * D1 * D1 + 1.0;
  return kGamma * H *
         (s.K0 * H * tp * sb / (tbp * ca) * G + tb / tbp * (kB * D2 + H * tb * ta * D2 * D2) +
          s.K0 * H * tb * (tp * sb - ta) * G - Kas * kB);
}

// Reese, Cox and Koop's coefficients against x / b, beyond 6 the last.
const double kXB[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
const double kAStatic[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
const double kBStatic[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
const double kACyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
const double kBCyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};
double Table(const double (&v)[10], double r) {
  if (r >= 6.0) return v[9];
  int k = 1;
  while (kXB[k] <= r) ++k;
  return v[k - 1] + (v[k] - v[k - 1]) * (r - kXB[k - 1]) / (kXB[k] - kXB[k - 1]);
}

// A point of the profile: true depth x, curve depth H, k, the loading and
// the signed tan(theta) of the slope in the sense of the movement.
struct Sand_Point {
  double x, H, k;
  bool b_Cyclic;
  double tan_theta;
  double t;  // |theta|
};

// Reese sand: ps = min(wedge, C3 b gamma x); pu = A ps at 3b/80, pm = B ps at
// b/60; a parabola C y^(1/n) through (ym, pm) with the slope m of the line to
// (yu, pu); the initial line k x y cuts the curve.
double Reese_p(const Sand_Point& P, double y) {
  const Sand_Terms s = Terms_Of(kPhi);
  const double Kas = P.t == 0.0 ? s.Ka : Rankine_Ka(s, P.t);
  const double ps = std::min(Wedge(s, P.H, P.tan_theta, Kas), s.C3 * kB * kGamma * P.x);
  const double r = P.H / kB;
  const double pu = Table(P.b_Cyclic ? kACyclic : kAStatic, r) * ps;
  const double pm = Table(P.b_Cyclic ? kBCyclic : kBStatic, r) * ps;
  const double ym = kB / 60.0, yu = 3.0 * kB / 80.0;
  const double m = (pu - pm) / (yu - ym);
  const double n = pm / (m * ym);
  const double C = pm / std::pow(ym, 1.0 / n);
  double f = pu;
  if (y <= ym) f = C * std::pow(y, 1.0 / n);
  else if (y <= yu) f = pm + m * (y - ym);
  return std::min(P.k * P.x * y, f);
}

// API sand: pu = min((C1 H + C2 b) gamma H, C3 b gamma x) on level ground, the
// sloping wedge on a slope; A = max(0.9, 3 - 0.8 x / b) static, 0.9 cyclic;
// p = A pu tanh(k x y / (A pu)).
double API_p(const Sand_Point& P, double y) {
  const Sand_Terms s = Terms_Of(kPhi);
  const double Kas = P.t == 0.0 ? s.Ka : Rankine_Ka(s, P.t);
  const double pu = std::min(Wedge(s, P.H, P.tan_theta, Kas), s.C3 * kB * kGamma * P.x);
  const double A = P.b_Cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * P.x / kB);
  return A * pu * std::tanh(P.k * P.x * y / (A * pu));
}

class Sand : public PY_Criterion_Test {
 protected:
  void Build_Sand(int i_Code, double rd_Slope_Deg = 0.0, double rd_Batter_Deg = 0.0) {
    Build(i_Code, i_Code, rd_Slope_Deg, rd_Batter_Deg, kEqTop2);
    Set_Points(Soil_Layer.Soil_Phi, {kPhi, kPhi, kPhi, kPhi});
    Set_Points(Soil_Layer.Soil_Unit_Weight, {kGamma, kGamma, kGamma, kGamma});
    Set_Points(Soil_Layer.Soil_k_Top, {kK1, kK2Top});
    Set_Points(Soil_Layer.Soil_k_Bottom, {kK1, kK2Bottom});
  }
};

const Modulus_Case kModulusCases[] = {
    {"sand, static, initial line", SOIL_SAND, false, 0.0, 0.0, 0.002},
    {"sand, static, below ym", SOIL_SAND, false, 0.0, 0.0, 0.05},
    {"sand, static, ym to yu", SOIL_SAND, false, 0.0, 0.0, 0.6},
    {"sand, static, beyond yu", SOIL_SAND, false, 0.0, 0.0, 2.0},
    {"sand, cyclic, below ym", SOIL_SAND, true, 0.0, 0.0, 0.2},
    {"sand, cyclic, beyond yu", SOIL_SAND, true, 0.0, 0.0, 1.5},
    {"sand, 10 deg slope, down", SOIL_SAND, false, 10.0, 0.0, 0.6},
    {"sand, 10 deg slope, up", SOIL_SAND, false, 10.0, 0.0, -0.6},
    {"sand, 10 deg batter", SOIL_SAND, true, 0.0, 10.0, 1.5},
    {"API sand, static", SOIL_API_SAND, false, 0.0, 0.0, 0.3},
    {"API sand, cyclic", SOIL_API_SAND, true, 0.0, 0.0, 1.2},
    {"API sand, 15 deg slope, down", SOIL_API_SAND, false, 15.0, 0.0, 0.3},
    {"API sand, 15 deg slope, up", SOIL_API_SAND, false, 15.0, 0.0, -0.3},
    {"API sand, -8 deg slope and 4 deg batter", SOIL_API_SAND, true, -8.0, 4.0, 0.8},
};

TEST_F(Sand, ModulusFollowsThePublishedCurves) {
  for (const Modulus_Case& Row : kModulusCases) {
    SCOPED_TRACE(Row.Name);
    Build_Sand(Row.i_Code, Row.rd_Slope_Deg, Row.rd_Batter_Deg);
    const double theta = Rad(Row.rd_Slope_Deg - Row.rd_Batter_Deg);
    const double t = std::fabs(theta);
    // The wedge grows when the pile moves down the slope's sense.
    const double tan_theta = (Row.Y > 0.0) == (theta > 0.0) ? std::tan(t) : -std::tan(t);
    const auto Expected_p = [&](double z, double y) {
      Sand_Point P{z, z, kK1, Row.b_Cyclic, t == 0.0 ? 0.0 : tan_theta, t};
      if (z > kLayerBreak) {
        P.H = kEqTop2 + (z - kLayerBreak);
        P.k = kK2Top + (kK2Bottom - kK2Top) * (z - kLayerBreak) / (kPileLength - kLayerBreak);
      }
      return Row.i_Code == SOIL_SAND ? Reese_p(P, y) : API_p(P, y);
    };
    ASSERT_NO_FATAL_FAILURE(Expect_Modulus_At_Nodes(Row, kRelTol, Expected_p));
  }
  EXPECT_EQ(Warning_Log.i_Warning_Count(302), 0);
  EXPECT_EQ(Warning_Log.i_Warning_Count(303), 0);
}

// The curves take y = |Y - sm| / ymult and give Es = pmult p(y) / (ymult y);
// with soil movement the load term adds sm Es to the node's load.
TEST_F(Sand, MultipliersAndSoilMovementShapeTheModulus) {
  for (int i_Code : {SOIL_SAND, SOIL_API_SAND}) {
    SCOPED_TRACE(i_Code);
    Build_Sand(i_Code);
    Analysis_Options.UseSoilMovement_ALL = true;
    Set_Multipliers(kPileLength, 0.7, 1.5);
    Move_Soil(-0.4, 0.2, -1.0);
    Compute_All_Layer_PY_Curves(1);
    ASSERT_EQ(i_Error_Number, 0);
    const double y = 0.6 / 1.5;
    const Sand_Point P{30.0, 30.0, kK1, false, 0.0, 0.0};
    const double p = i_Code == SOIL_SAND ? Reese_p(P, y) : API_p(P, y);
    const double Es = 0.7 * p / (1.5 * y);
    EXPECT_NEAR(Node_Soil_Springs.Es(3), Es, kRelTol * Es);
    EXPECT_NEAR(Node_Soil_Springs.Soil_Force(3), -1.0 + 0.2 * Es, kRelTol * Es);
  }
}

// No deflection: the initial modulus k x, without multipliers; 0 at the ground.
TEST_F(Sand, ZeroDeflectionGivesTheInitialModulus) {
  for (int i_Code : {SOIL_SAND, SOIL_API_SAND}) {
    SCOPED_TRACE(i_Code);
    Build_Sand(i_Code);
    Compute_All_Layer_PY_Curves(1);
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Node_Soil_Springs.Es(1), 0.0);
    EXPECT_NEAR(Node_Soil_Springs.Es(3), kK1 * 30.0, 1e-12 * kK1 * 30.0);
  }
}

// Default k (pci) of the friction angle and the unit weight, by the fits.
double Default_k(double rd_Phi, double rd_Gamma) {
  const bool b_Light = rd_Gamma <= 0.045;
  if (rd_Phi > 45.0) return b_Light ? 228.76571999999987 : 394.71299999999997;
  if (b_Light) return ((0.0166 * rd_Phi - 1.55262) * rd_Phi + 58.42955) * rd_Phi - 769.18353;
  return (0.4168 * rd_Phi - 8.1254) * rd_Phi - 83.664;
}

TEST_F(Sand, LayerWithoutKTakesTheDefaultAndKeepsItsValuesAtZero) {
  struct Case {
    int i_Code;
    double rd_Phi, rd_Gamma;
  };
  const Case kCases[] = {{SOIL_SAND, 35.0, 0.04},     {SOIL_SAND, 35.0, 0.07},
                         {SOIL_API_SAND, 35.0, 0.04}, {SOIL_API_SAND, 50.0, 0.04},
                         {SOIL_API_SAND, 30.0, 0.07}};
  for (const Case& Row : kCases) {
    SCOPED_TRACE(std::to_string(Row.i_Code) + " " + std::to_string(Row.rd_Phi) + " " +
                 std::to_string(Row.rd_Gamma));
    Build_Sand(Row.i_Code);
    Set_Points(Soil_Layer.Soil_Phi, {Row.rd_Phi, Row.rd_Phi, Row.rd_Phi, Row.rd_Phi});
    Set_Points(Soil_Layer.Soil_Unit_Weight, {Row.rd_Gamma, Row.rd_Gamma, Row.rd_Gamma, Row.rd_Gamma});
    Set_Points(Soil_Layer.Soil_k_Top, {0.0, -5.0});
    Set_Points(Soil_Layer.Soil_k_Bottom, {80.0, 80.0});
    Compute_All_Layer_PY_Curves(1);
    ASSERT_EQ(i_Error_Number, 0);
    const double k = Default_k(Row.rd_Phi, Row.rd_Gamma);
    EXPECT_NEAR(Node_Soil_Springs.Es(3), k * 30.0, 1e-12 * k * 30.0);
    EXPECT_NEAR(Node_Soil_Springs.Es(21), k * 300.0, 1e-12 * k * 300.0);
    for (int L : {1, 2}) {
      EXPECT_EQ(Soil_Layer.Soil_k_Top(L), 0.0);
      EXPECT_EQ(Soil_Layer.Soil_k_Bottom(L), 0.0);
    }
  }
}

// k = 100 pci at the top of layer 2 and -100 at its bottom passes 0 at 360 in;
// below it the default takes over, as at a layer without k, and the stored
// values stay.
TEST_F(Sand, KThatFallsToZeroNearTheLayerBottomTakesTheDefault) {
  for (int i_Code : {SOIL_SAND, SOIL_API_SAND}) {
    SCOPED_TRACE(i_Code);
    Build_Sand(i_Code);
    Set_Points(Soil_Layer.Soil_k_Top, {kK1, 100.0});
    Set_Points(Soil_Layer.Soil_k_Bottom, {kK1, -100.0});
    Compute_All_Layer_PY_Curves(1);
    ASSERT_EQ(i_Error_Number, 0);
    const double k_Default = Default_k(kPhi, kGamma);
    EXPECT_NEAR(Node_Soil_Springs.Es(31), k_Default * 450.0, 1e-12 * k_Default * 450.0);
    const double k_Above = 100.0 - 200.0 * (270.0 - 120.0) / 480.0;  // 270 in: still positive
    EXPECT_NEAR(Node_Soil_Springs.Es(19), k_Above * 270.0, 1e-12 * k_Above * 270.0);
    EXPECT_EQ(Soil_Layer.Soil_k_Bottom(2), -100.0);
  }
}

// No unit weight gives no resistance: the Reese curve's yk is 0/0 and the
// API curve's A pu is 0. Both give p = 0 rather than a modulus that is not a
// number.
TEST_F(Sand, NoResistanceGivesZeroModulusNotAnError) {
  for (int i_Code : {SOIL_SAND, SOIL_API_SAND}) {
    SCOPED_TRACE(i_Code);
    Build_Sand(i_Code);
    Set_Points(Soil_Layer.Soil_Unit_Weight, {0.0, 0.0, 0.0, 0.0});
    Deflect_All(0.5);
    Compute_All_Layer_PY_Curves(1);
    EXPECT_EQ(i_Error_Number, 0);
    for (int i : {3, 21}) EXPECT_EQ(Node_Soil_Springs.Es(i), 0.0) << i;
  }
}

TEST_F(Sand, FrictionAngleOutsideTwentyToFortyEightWarns) {
  struct Case {
    int i_Code;
    double rd_Phi;
    int i_Warning;
    bool b_Warns;
  };
  const Case kCases[] = {{SOIL_SAND, 19.0, 302, true},     {SOIL_SAND, 20.0, 302, false},
                         {SOIL_SAND, 48.0, 302, false},    {SOIL_SAND, 49.0, 302, true},
                         {SOIL_API_SAND, 19.5, 303, true}, {SOIL_API_SAND, 48.0, 303, false},
                         {SOIL_API_SAND, 48.5, 303, true}};
  for (const Case& Row : kCases) {
    SCOPED_TRACE(std::to_string(Row.i_Code) + " " + std::to_string(Row.rd_Phi));
    Warning_Log.Reset();
    Build_Sand(Row.i_Code);
    Set_Points(Soil_Layer.Soil_Phi, {Row.rd_Phi, Row.rd_Phi, Row.rd_Phi, Row.rd_Phi});
    Compute_All_Layer_PY_Curves(1);
    ASSERT_EQ(i_Error_Number, 0);
    // Every node of the pile records it, each pass.
    EXPECT_EQ(Warning_Log.i_Warning_Count(Row.i_Warning), Row.b_Warns ? 41 : 0);
  }
  const std::string Messages = Message_Text();
  EXPECT_TRUE(Has_Line(Messages, "An unreasonable value for friction angle was input for a Reese sand layer. "));
  EXPECT_TRUE(Has_Line(Messages, "The input value for friction angle was used in computations."));
}

TEST_F(Sand, NoFrictionAngleIsAnInputError) {
  // Sand: at any node, the first included; message file only.
  Build_Sand(SOIL_SAND);
  Set_Points(Soil_Layer.Soil_Phi, {0.0, 0.0, kPhi, kPhi});
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 108);
  // API sand: the first node of the layer is exempt.
  Build_Sand(SOIL_API_SAND);
  Set_Points(Soil_Layer.Soil_Phi, {0.0, 0.0, kPhi, kPhi});
  Pile_Solution_State.i_Layer_First_Node = 1;
  Pile_Solution_State.i_Layer_Last_Node = 1;
  Compute_PY_API_Sand(1);
  EXPECT_EQ(i_Error_Number, 0);
  Pile_Solution_State.i_Layer_Last_Node = 2;
  Compute_PY_API_Sand(1);
  EXPECT_EQ(i_Error_Number, 101);
  const std::string Messages = Message_Text();
  EXPECT_TRUE(Has_Line(Messages, "**** Input Data Error No. 8 ****"));
  EXPECT_TRUE(Has_Line(Messages, "          a p-y curve using the Reese et al. criteria."));
  EXPECT_TRUE(Has_Line(Messages, "curve using the API sand criteria for layer 1."));
  const std::string Report = Report_Text();
  EXPECT_EQ(Report.find("Input Data Error No. 8 "), std::string::npos);
  EXPECT_TRUE(Has_Line(Report, "An error was detected in the input data when computing a p-y."));
}

TEST_F(Sand, SlopeSteeperThanTheFrictionAngleIsAnInputError) {
  struct Case {
    int i_Code;
    int i_Error;
    const char* Line;
    const char* Extra;
  };
  const Case kCases[] = {
      {SOIL_SAND, 109, "Reese sand criteria for layer 1.",
       "In this case, the ground slope angle for layer 1 is 40.00 degrees "},
      {SOIL_API_SAND, 102, "API criteria for sand for layer 1.",
       "In this case, for layer 1 the ground slope angle is 40.00 degrees "},
  };
  for (const Case& Row : kCases) {
    SCOPED_TRACE(Row.i_Error);
    Build_Sand(Row.i_Code, 40.0);
    Compute_All_Layer_PY_Curves(1);
    EXPECT_EQ(i_Error_Number, Row.i_Error);
    const std::string Report = Report_Text();
    const std::string Messages = Message_Text();
    for (const std::string& Text : {Report, Messages}) {
      EXPECT_TRUE(Has_Line(Text, Row.Line));
      EXPECT_TRUE(Has_Line(Text, Row.Extra));
      EXPECT_TRUE(Has_Line(Text, "and is greater than the " +
                                     std::string(Row.i_Code == SOIL_SAND ? "sand's " : "") +
                                     "friction angle of 35.00 degrees. "));
    }
    TearDown();
    SetUp();
  }
}

// ---- Report blocks ----

TEST_F(Sand, ReportBlockOfReeseSand) {
  Build_Sand(SOIL_SAND);
  const double d = 60.0;  // in, layer 1: normal shape
  Print_One_Depth(Compute_PY_Reese_Sand, 1, d, 1);
  ASSERT_EQ(i_Error_Number, 0);
  const Sand_Terms s = Terms_Of(kPhi);
  const double pst = Wedge(s, d, 0.0, s.Ka);
  const double psd = s.C3 * kB * kGamma * d;
  const std::string Text = Report_Text();
  Expect_Lines(Text, {
      std::string("p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria"),
      Parameter("Soil Layer Number", "           1"),
      Parameter("Equiv. depth of p-y curve below ground surface", "       5.000 ft"),
      Parameter("Pile Diameter", "      24.000 in"),
      Parameter("Angle of Friction", "      35.000 degrees"),
      Parameter("Average Effective Unit Weight", "      64.000 pcf"),
      Parameter("k_py", "      60.000 pci"),
      Parameter("K active", F(s.Ka, 12, 3)),
      Parameter("K0", "       0.400"),
      Parameter("Pst", F(pst, 12, 3) + " lb/in"),
      Parameter("Psd", F(psd, 12, 3) + " lb/in"),
      Parameter("Ps = Pst (shallow controls)", F(std::min(pst, psd), 12, 3) + " lb/in"),
      Parameter("A (static)", F(Table(kAStatic, d / kB), 12, 4)),
      Parameter("Ym = b/60", "      0.4000 in"),
      Parameter("Yu = 3b/80", "      0.9000 in"),
      Parameter("Maximum Es value", F(kK1 * d, 12, 3) + " lb/in/in"),
      Parameter("y-multiplier", "     1.00000"),
      std::string("This p-y curve is computed using the equivalent depth."),
      std::string("This curve has the normal shape where Yk < Ym < Yu."),
  });
  EXPECT_EQ(Text.substr(Text.size() - 2), "\n\n");  // input k: two empty lines end the block
  const std::string Plot = Plot_Text();
  EXPECT_NE(Plot.find("Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1\n"),
            std::string::npos);
  EXPECT_NE(Plot.find("Line 8(17): y(in), p(lb/in), for sand\n"), std::string::npos);
  const auto Points = Plot_Points(Plot);
  ASSERT_EQ(Points.size(), 17u);
  Sand_Point P{d, d, kK1, false, 0.0, 0.0};
  for (int j = 2; j <= 17; ++j) {
    SCOPED_TRACE(j);
    Expect_Plot_Near(Points[j - 1].p, Reese_p(P, Points[j - 1].y));
  }
  // The normal shape ends at ym, 13 b / 480, yu, 1.2 yu and 1.4 yu.
  Expect_Plot_Near(Points[12].y, kB / 60.0);
  Expect_Plot_Near(Points[13].y, 13.0 * kB / 480.0);
  Expect_Plot_Near(Points[14].y, 0.9);
  Expect_Plot_Near(Points[16].y, 1.4 * 0.9);
}

// A stiffer or softer initial line moves yk past ym and yu: each shape
// prints its line, and its 17 points lie on the curve.
TEST_F(Sand, EveryCurveShapePrintsPointsOnTheCurve) {
  struct Case {
    double k;  // pci
    const char* Shape_Line;
  };
  const Case kCases[] = {
      {60.0, "This curve has the normal shape where Yk < Ym < Yu."},
      {15.0, "This curve has a tri-linear shape because Ym < Yk < Yu."},
      {1.0, "This curve has a bi-linear shape because Ym < Yu < Yk."},
  };
  const double d = 60.0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Shape_Line);
    Build_Sand(SOIL_SAND);
    Set_Points(Soil_Layer.Soil_k_Top, {c.k, c.k});
    Set_Points(Soil_Layer.Soil_k_Bottom, {c.k, c.k});
    Print_One_Depth(Compute_PY_Reese_Sand, 1, d, 1);
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_TRUE(Has_Line(Report_Text(), c.Shape_Line));
    const auto Points = Plot_Points(Plot_Text());
    ASSERT_EQ(Points.size(), 17u);
    Sand_Point P{d, d, c.k, false, 0.0, 0.0};
    for (int j = 2; j <= 17; ++j) {
      SCOPED_TRACE(j);
      EXPECT_GT(Points[j - 1].y, Points[j - 2].y);
      Expect_Plot_Near(Points[j - 1].p, Reese_p(P, Points[j - 1].y));
    }
    TearDown();
    SetUp();
  }
}

TEST_F(Sand, ReportBlockOfAPISandOnSlopingGround) {
  Build_Sand(SOIL_API_SAND, 10.0);
  Set_Points(Soil_Layer.Soil_k_Top, {0.0, 0.0});
  const double d = 90.0;
  Print_One_Depth(Compute_PY_API_Sand, 1, d, 2);
  ASSERT_EQ(i_Error_Number, 0);
  const std::string Text = Report_Text();
  const Sand_Terms s = Terms_Of(kPhi);
  const double Kas = Rankine_Ka(s, Rad(10.0));
  const double A = std::max(0.9, 3.0 - 0.8 * d / kB);
  Expect_Lines(Text, {
      std::string("p-y Curve Computed Using API Sand Criteria for Static Loading"),
      Parameter("Average effective unit weight", "      64.000 pcf"),
      Parameter("Ground slope angle", "      10.000 degrees"),
      Parameter("Direction of movement", "    Positive"),
      Parameter("Direction of movement", "    Negative"),
      Parameter("A", F(A, 12, 5)),
      Parameter("C2", F(std::pow(std::tan(s.beta), 2) - Kas, 12, 5)),
      Parameter("Pud", F(s.C3 * kB * kGamma * d, 12, 3) + " lb/in"),
      std::string("This p-y curve is computed using the equivalent depth."),
      std::string("The above p-y curve was computed using the internal default value of k."),
  });
  const std::string Plot = Plot_Text();
  EXPECT_NE(Plot.find("Line 7:  (-) API sand p-y curve depth (in), no. p-y points on curve no. 2\n"),
            std::string::npos);
  const auto Points = Plot_Points(Plot);
  ASSERT_EQ(Points.size(), 34u);
  const double k = Default_k(kPhi, kGamma);
  for (int d_i = 0; d_i < 2; ++d_i) {
    const double tan_theta = d_i == 0 ? std::tan(Rad(10.0)) : -std::tan(Rad(10.0));
    Sand_Point P{d, d, k, false, tan_theta, Rad(10.0)};
    const double pu = API_p(P, 1e300);  // tanh saturates: A pu
    for (int j = 2; j <= 17; ++j) {
      SCOPED_TRACE(std::to_string(d_i) + " " + std::to_string(j));
      // tanh's argument runs in 16 steps of pi / 8 to 2 pi.
      const double y = (j - 1) * (kPi / 8.0) * pu / (k * d);
      Expect_Plot_Near(Points[d_i * 17 + j - 1].y, y);
      Expect_Plot_Near(Points[d_i * 17 + j - 1].p, API_p(P, y));
    }
  }
}

// At the ground surface k x is 0: the fixed step of 0.05 in.
TEST_F(Sand, APISandAtTheGroundStepsByAFixedDeflection) {
  Build_Sand(SOIL_API_SAND);
  Print_One_Depth(Compute_PY_API_Sand, 1, 0.0, 1);
  ASSERT_EQ(i_Error_Number, 0);
  const auto Points = Plot_Points(Plot_Text());
  ASSERT_EQ(Points.size(), 17u);
  for (int j = 1; j <= 17; ++j) {
    Expect_Plot_Near(Points[j - 1].y, 0.05 * (j - 1));
    EXPECT_EQ(Points[j - 1].p, 0.0);
  }
}

}  // namespace
