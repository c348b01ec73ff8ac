// Cemented c-phi soil criterion: moduli against the published curve on level and sloping ground, default k, report block, mends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/errors.hpp"
#include "soil/cemented_silt_curve.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_dispatch.hpp"
#include "tests/soil/py_criterion_fixture.hpp"

namespace {

constexpr double kB = 24.0;
constexpr double kC = 10.416666666666666;  // psi, 1500 psf
constexpr double kGamma = 0.07;            // pci
constexpr double kEqTop2 = 100.0;          // in, equivalent top of layer 2
constexpr double kDeg = kPi / 180.0;

// One evaluation: friction angle, loading, effective slope (degrees) and
// direction of movement (the deflection's sign).
struct Setting {
  double phi_deg;
  bool b_Cyclic;
  double theta_deg;
};

// Linear in x/b over the sand tables, the last value beyond 6.
double Table(double r, const double (&V)[10]) {
  const double XB[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
  if (r >= 6.0) return V[9];
  int k = 1;
  while (k < 9 && XB[k] <= r) ++k;
  return V[k - 1] + (V[k] - V[k - 1]) * (r - XB[k - 1]) / (XB[k] - XB[k - 1]);
}

// The cemented c-phi curve written out from its published equations: Reese
// sand wedge (with Ka and the direction factor of sloping ground) and flow,
// a Matlock clay term with the clay slope factor, Pu = A Pu,phi, Pm = 1.5
// Pu,phi + Pu,c, ym = b/60, yu = 3b/80, and the shape the initial line k zeq
// cuts out of it. z the vertical depth (ground at the head), y >= 0, k the
// subgrade modulus at the point, s the direction value.
double Published_p(const Setting& S, double z, double k, double y, double s) {
  const double phi = S.phi_deg * kDeg;
  const double beta = (45.0 + S.phi_deg / 2.0) * kDeg;
  const double alpha = S.phi_deg / 2.0 * kDeg;
  const double K0 = 0.4;
  const double theta = S.theta_deg * kDeg;
  const double t = std::fabs(theta);
  const double H = z;
  const double zeq = z <= kLayerBreak ? z : kEqTop2 + z - kLayerBreak;
  const double Ka0 = std::pow(std::tan((45.0 - S.phi_deg / 2.0) * kDeg), 2);
  double Ka = Ka0;
  if (t > 1e-10) {
    const double R = std::sqrt(std::cos(t) * std::cos(t) - std::cos(phi) * std::cos(phi));
    Ka = std::cos(t) * (std::cos(t) - R) / (std::cos(t) + R);
  }
  const double T = std::tan(beta) * std::tan(t);
  double f = 1.0;
  if (t > 1e-20) f = (s > 0.0) == (theta > 0.0) ? 1.0 + T : 1.0 - T;
  if (f <= 1e-20) f = 1.0;  // no wedge against a steep slope: the level form
  const double Tp = f == 1.0 ? 0.0 : T / f;
  const double Q = K0 * zeq * (1.0 - 3.0 * Tp * Tp + 4.0 * Tp * Tp * Tp);
  const double pst =
      kGamma * H *
      (Q * std::tan(phi) * std::sin(beta) / (std::tan(beta - phi) * std::cos(alpha)) +
       std::tan(beta) / std::tan(beta - phi) * (kB + zeq * std::tan(beta) * std::tan(alpha) / f) / f +
       Q * std::tan(beta) * (std::tan(phi) * std::sin(beta) - std::tan(alpha)) - Ka * kB);
  const double psd = kGamma * kB * H *
                     (K0 * std::tan(phi) * std::pow(std::tan(beta), 4) + Ka0 * (std::pow(std::tan(beta), 8) - 1.0));
  const double Pu_phi = std::min(pst, psd);
  double Np = 3.0 + kGamma * H / kC + 0.5 * zeq / kB;
  if (t > 1e-20) {
    Np *= (s > 0.0) == (theta > 0.0) ? 1.0 / (1.0 + std::tan(t))
                                     : 1.0 / (1.0 - std::tan(t));  // cos t / (sqrt 2 cos(t + 45))
  }
  const double Pu_c = std::min(kC * kB * Np, 9.0 * kC * kB);
  const double A_Static[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
  const double A_Cyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
  const double A = Table(zeq / kB, S.b_Cyclic ? A_Cyclic : A_Static);
  const double Pu = A * Pu_phi;
  const double Pm = 1.5 * Pu_phi + Pu_c;
  const double ym = kB / 60.0, yu = 3.0 * kB / 80.0;
  const double kx = k * zeq;
  const double m = (Pu - Pm) / (yu - ym);
  // Bi-linear when the initial line reaches Pu beyond yu.
  if (Pu / kx >= yu) return std::min(kx * y, Pu);
  const double Ymu = (Pm - m * ym) / (kx - m);
  if (ym <= Ymu && Ymu < yu) {  // tri-linear
    if (y < Ymu) return kx * y;
    return y < yu ? kx * Ymu + m * (y - Ymu) : Pu;
  }
  const double n = Pm / (std::fabs(m) * ym);
  const double C = Pm / std::pow(ym, 1.0 / n);
  const double yk = std::pow(C / kx, n / (n - 1.0));
  EXPECT_LT(yk, ym);
  if (y < yk) return kx * y;
  if (y <= ym) return C * std::pow(y, 1.0 / n);
  return y <= yu ? Pm + m * (y - ym) : Pu;
}

class Cemented_Silt : public PY_Criterion_Test {
 protected:
  // Two cemented c-phi layers of cohesion kC: layer 1 with k 500 to 800
  // pci, layer 2 without k (the default of its classes).
  void Build_Silt(const Setting& S) {
    Build(SOIL_CEMENTED_SILT, SOIL_CEMENTED_SILT, S.theta_deg, 0.0, kEqTop2);
    Set_Points(Soil_Layer.Soil_Strength, {kC, kC, kC, kC});
    Set_Points(Soil_Layer.Soil_Phi, {S.phi_deg, S.phi_deg, S.phi_deg, S.phi_deg});
    Set_Points(Soil_Layer.Soil_Unit_Weight, {kGamma, kGamma, kGamma, kGamma});
    Set_Points(Soil_Layer.Soil_k_Top, {500.0, 0.0});
    Set_Points(Soil_Layer.Soil_k_Bottom, {800.0, 0.0});
    Analysis_Options.Loading = S.b_Cyclic;
  }
  static double k_At(const Setting& S, double z) {
    if (z <= kLayerBreak) return 500.0 + 300.0 * z / kLayerBreak;
    const double k_phi = S.phi_deg <= 30.0 ? 25.0 : (S.phi_deg <= 36.0 ? 90.0 : 225.0);
    return (S.b_Cyclic ? 200.0 : 500.0) + k_phi;  // c of 1500 psf, gamma above 0.045 pci
  }
};

TEST_F(Cemented_Silt, ModulusFollowsThePublishedCurve) {
  struct Case {
    const char* Name;
    Setting S;
    double Y;
  };
  const Case kCases[] = {
      {"level, static, small", {32.0, false, 0.0}, 0.002},
      {"level, static, large", {32.0, false, 0.0}, 0.6},
      {"level, cyclic", {32.0, true, 0.0}, 0.3},
      {"slope 10, with it", {32.0, false, 10.0}, 0.3},
      {"slope 10, against it", {32.0, false, 10.0}, -0.3},
      {"slope -12, against it", {36.0, true, -12.0}, 0.05},
      {"steep slope 30 against it: level wedge", {40.0, false, 30.0}, -0.3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Build_Silt(c.S);
    const Modulus_Case Row{"", SOIL_CEMENTED_SILT, c.S.b_Cyclic, c.S.theta_deg, 0.0, c.Y};
    ASSERT_NO_FATAL_FAILURE(Expect_Modulus_At_Nodes(Row, 1e-9, [&](double z, double y) {
      return Published_p(c.S, z, k_At(c.S, z), y, c.Y);
    }));
  }
}

TEST(CementedSiltDefault_k, FollowsTheCohesionAndFrictionClasses) {
  struct Case {
    double c, phi, gamma;
    bool b_Cyclic, b_US;
    double k;
  };
  const Case kCases[] = {
      {10.416666666666666, 32.0, 0.07, false, true, 590.0},
      {6.944444444444445, 30.0, 0.07, false, true, 525.0},   // class 2 from its bound; phi 30 in class 1
      {6.9444, 36.0, 0.04, true, true, 160.0},               // below the bound; light soil
      {27.77777777777778, 37.0, 0.05, true, true, 1025.0},
      {191.5212, 36.0, 12.3, false, false, 542894.4 + 24430.24},
      {47.88, 20.0, 12.225, true, false, 27144.71 + 5428.94},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.k);
    EXPECT_DOUBLE_EQ(Cemented_Silt_Default_k(c.c, c.phi, c.gamma, c.b_Cyclic, c.b_US), c.k);
  }
}

// A bottom k of exactly 0 takes the top value for the rest of the run.
TEST_F(Cemented_Silt, BottomModulusOfZeroTakesTheTopValue) {
  Build_Silt({32.0, false, 0.0});
  Soil_Layer.Soil_k_Bottom(1) = 0.0;
  Deflect_All(0.01);
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Soil_Layer.Soil_k_Bottom(1), 500.0);
}

// At the ground surface the initial line has no slope (kx = 0): the curve
// is of type 1 from yk = 0, the parabola S y^(1/n) of the cohesion alone.
TEST_F(Cemented_Silt, ZeroEquivalentDepthStartsOnTheParabola) {
  Build_Silt({32.0, false, 0.0});
  const double y = 0.2;
  Deflect_All(y);
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  const double Pm = 3.0 * kC * kB;
  const double ym = kB / 60.0, yu = 3.0 * kB / 80.0;
  const double n = (yu - ym) / ym;
  const double S = Pm / std::pow(ym, 1.0 / n);
  EXPECT_NEAR(Node_Soil_Springs.Es(1), S * std::pow(y, 1.0 / n) / y, 1e-9 * Pm);
}

// A negative p-multiplier would give a negative modulus: it becomes 0 with
// warning -507 and the run's message.
TEST_F(Cemented_Silt, NegativeModulusIsClampedWithAWarning) {
  Build_Silt({32.0, false, 0.0});
  Set_Multipliers(kPileLength, -0.5, 1.0);
  Deflect_All(0.1);
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Node_Soil_Springs.Es(21), 0.0);
  EXPECT_GT(Warning_Log.i_Warning_Count(507), 0);
  EXPECT_TRUE(Has_Line(Message_Text(), "An error ocurred"));
}

TEST_F(Cemented_Silt, SlopeErrors) {
  struct Case {
    const char* Name;
    double phi, theta, c;
    int i_Error;
  };
  const Case kCases[] = {
      {"slope above phi", 30.0, 31.0, kC, 223},
      {"above phi and 45 degrees", 40.0, 46.0, kC, 223},
      // Refused as the clay criteria refuse it: the clay factor has no value.
      {"45 degrees and more below phi", 50.0, 46.0, kC, 137},
      {"45 degrees below phi", 50.0, 45.0, kC, 137},
      {"cohesionless at phi", 30.0, 30.0, 0.0, 111},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    i_Error_Number = 0;
    Build_Silt({c.phi, false, c.theta});
    Set_Points(Soil_Layer.Soil_Strength, {c.c, kC, kC, kC});
    Deflect_All(0.01);
    Compute_All_Layer_PY_Curves(1);
    EXPECT_EQ(i_Error_Number, c.i_Error);
  }
  Expect_Lines(Report_Text(), {"**** Runtime Error No. 23 ****",
                               "than the angle of friction for cemented silt for layer 1.",
                               "**** Input Data Error No. 37 ****",
                               "curve using the criteria for silt for layer 1."});
}

// Movement or slope exactly at 1e-20 lies on neither side: the clay factor
// of movement with the slope applies.
TEST(CementedSiltCurve, DirectionAtTheBoundUsesTheSameSideClayFactor) {
  Cemented_Silt_Input In{kC, 32.0 * kDeg, kGamma, 500.0, kB, 60.0, 60.0, 0.2, 1e-20, 0.5, false};
  Cemented_Silt_Curve C;
  Build_Cemented_Silt_Curve(In, C);
  EXPECT_DOUBLE_EQ(C.Fc, 1.0 / (1.0 + std::tan(0.2)));
  In.s = -1.0;
  Build_Cemented_Silt_Curve(In, C);
  EXPECT_NEAR(C.Fc, 1.0 / (1.0 - std::tan(0.2)), 1e-12);
}

// No cohesion at the ground surface: no friction (gamma H = 0), no
// cohesion and no initial slope (k zeq = 0), so the curve carries no
// resistance at any deflection, on level and sloping ground, also where the
// parabola's range passes y = 1 (b = 72 in gives ym = 1.2 in).
TEST(CementedSiltCurve, NoCohesionAtTheGroundSurfaceCarriesNoResistance) {
  for (double b : {24.0, 72.0}) {
    for (double theta : {0.0, 0.2}) {
      SCOPED_TRACE(b + theta);
      const Cemented_Silt_Input In{0.0, 32.0 * kDeg, kGamma, 500.0, b, 0.0, 0.0, theta, 1.0, 0.5, false};
      Cemented_Silt_Curve C;
      Build_Cemented_Silt_Curve(In, C);
      EXPECT_EQ(C.Pm, 0.0);
      EXPECT_EQ(C.Pu, 0.0);
      EXPECT_EQ(C.n, 0.0);
      EXPECT_EQ(C.S, 0.0);
      EXPECT_NE(C.Type, CEMENTED_SILT_NO_SHAPE);
      for (double y : {0.0, 0.01, 0.5, 1.1, 3.0, 10.0}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(Cemented_Silt_p(C, y), 0.0);
      }
    }
  }
}

TEST_F(Cemented_Silt, ReportGivesBothDirectionsOnSlopingGround) {
  const Setting S{32.0, false, 10.0};
  Build_Silt(S);
  Print_One_Depth(Compute_PY_Cemented_Silt, 2, 300.0, 2);
  ASSERT_EQ(i_Error_Number, 0);
  const std::string Report = Report_Text();
  Expect_Lines(Report, {"p-y Curve Computed Using the Static Criteria for Cemented Silt",
                        Parameter("Soil Layer Number", "           2"),
                        Parameter("Equiv. depth of top of Layer 2 below ground surface", F(kEqTop2 / 12.0, 12, 3) + " ft"),
                        Parameter("Equiv. depth of p-y curve below ground surface", F((kEqTop2 + 180.0) / 12.0, 12, 3) + " ft"),
                        Parameter("Angle of friction, phi", F(32.0, 12, 3) + "  deg."),
                        Parameter("k (interp. from input)", F(590.0, 12, 3) + " pci"),
                        Parameter("Direction of movement", "    Positive"),
                        Parameter("Direction of movement", "    Negative")});
  const std::string Plot = Plot_Text();
  EXPECT_NE(Plot.find("Line 7:  (+) Cemented silt p-y curve depth (in), no. p-y points on curve no. 1"),
            std::string::npos);
  EXPECT_NE(Plot.find("Line 7:  (-) Cemented silt p-y curve depth (in), no. p-y points on curve no. 2"),
            std::string::npos);
  EXPECT_NE(Plot.find("Line 8(17): y(in), p(lb/in), for cemented c-phi"), std::string::npos);
  const auto Points = Plot_Points(Plot);
  ASSERT_EQ(Points.size(), 34u);
  for (std::size_t j = 0; j < Points.size(); ++j) {
    SCOPED_TRACE(j);
    const double s = j < 17 ? 1.0 : -1.0;
    const double p = Published_p(S, 300.0, 590.0, Points[j].y, s);
    EXPECT_NEAR(Points[j].p, p, 2e-6 * std::fabs(p) + 1e-9);
  }
}

}  // namespace
