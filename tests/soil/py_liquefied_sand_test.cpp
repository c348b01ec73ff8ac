// Liquefied sand and hybrid liquefied sand criteria: moduli against the published power law and residual curve, anchor values, report lines and mends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "soil/liquefied_sand_curve.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_dispatch.hpp"
#include "tests/soil/py_criterion_fixture.hpp"

namespace {

constexpr double kRelTol = 1e-10;
constexpr double kGamma = 58.0 / 1728.0;  // pci
constexpr double kInch = 0.0254;          // m
constexpr double kLbPerInPerKNPerM = 5.710146660845636;

// Rollins et al. (2005): p = A (B y)^C kN/m for y in mm at depth zn (m), u =
// zn + 1, A = 3e-7 u^6.05, B = 2.8 u^0.11, C = 2.85 u^-0.41, at most 15 kN/m
// (the value at 150 mm when lower), times the diameter factor.
struct Power_Law {
  double A, B, C, Limit;
};
Power_Law Rollins(double zn) {
  const double u = zn + 1.0;
  Power_Law K{3e-7 * std::pow(u, 6.05), 2.8 * std::pow(u, 0.11), 2.85 * std::pow(u, -0.41), 0.0};
  K.Limit = std::min(15.0, K.A * std::pow(150.0 * K.B, K.C));
  return K;
}

// zn of a node of the fixture at vertical depth z (in): the depth in layer 1,
// the vertical effective stress over 10 kN/m3 below it; the two criteria
// write 10 kN/m3 in pci with different roundings.
double Normalized_Depth(double z, double rd_Ten_kN_per_m3_in_pci) {
  const double zn = z * kInch;
  return z <= kLayerBreak ? zn : kInch * (kGamma * z / rd_Ten_kN_per_m3_in_pci);
}

class LiquefiedSand : public PY_Criterion_Test {
 protected:
  void Build_Sand(int i_Code) {
    Build(i_Code, i_Code, 0.0, 0.0, 0.0);
    Set_Points(Soil_Layer.Soil_Unit_Weight, {kGamma, kGamma, kGamma, kGamma});
  }
};

TEST_F(LiquefiedSand, ModulusFollowsThePowerLaw) {
  const double b_m = 24.0 * kInch;
  const double Pd = 3.81 * std::log(b_m) + 5.6;
  for (double Y : {0.2, 1.0, 5.0}) {
    SCOPED_TRACE(Y);
    Build_Sand(SOIL_LIQUEFIED_SAND);
    const Modulus_Case Row{"", SOIL_LIQUEFIED_SAND, false, 0.0, 0.0, Y};
    ASSERT_NO_FATAL_FAILURE(Expect_Modulus_At_Nodes(Row, 2e-7, [&](double z, double y) {
      const Power_Law K = Rollins(Normalized_Depth(z, 0.0368396));
      const double p = Pd * std::min(K.Limit, K.A * std::pow(K.B * y * 25.4, K.C));
      return p * kLbPerInPerKNPerM;
    }));
  }
  // A static run without cycles leaves one cycle for the criteria after it.
  EXPECT_EQ(Analysis_Options.rd_Number_of_Cycles, 1.0);
}

// Both liquefied sands start flat (Es = 0 at y = 0): a node at zero
// deflection keeps the modulus it has, and with soil movement its load term.
TEST_F(LiquefiedSand, ZeroDeflectionKeepsTheNodesModulus) {
  for (int i_Code : {SOIL_LIQUEFIED_SAND, SOIL_HYBRID_LIQUEFIED}) {
    SCOPED_TRACE(i_Code);
    Build_Sand(i_Code);
    Set_Points(Soil_Layer.Soil_SPT_N, {10.0, 10.0, 10.0, 10.0});
    Analysis_Options.UseSoilMovement_ONE = true;
    Move_Soil(0.3, 0.3, 2.0);
    for (int i = 1; i <= kIncrements + 1; ++i) Node_Soil_Springs.Es(i) = 50000.0;
    Compute_All_Layer_PY_Curves(1);
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Node_Soil_Springs.Es(11), 50000.0);
    EXPECT_EQ(Node_Soil_Springs.Soil_Force(11), 2.0 + 0.3 * 50000.0);
  }
}

// The hybrid curve: the lower of the dilative power law (its own diameter
// factor, flat beyond its end) and the residual parabola 0.5 pu (y /
// y50)^(1/3) on pu = min(3 + gamma H / Sr + 0.5 H / b, 9) Sr b at the depth H
// below ground, with Sr and eps50 from the blow count.
TEST_F(LiquefiedSand, HybridModulusAtAnchorBlowCounts) {
  const double b_m = 24.0 * kInch;
  const double Pd = 3.81 * std::log(b_m) + 5.6;
  struct Case {
    double N, Sr_psf;
  };
  // Sr at the anchor blow counts: 87.928907 N / 5 psf below 5, the cubic to
  // 16 and its value at 16 above.
  const Case kCases[] = {{4.0, 70.3431256}, {10.0, 247.806937}, {16.0, 742.485337}, {20.0, 742.485337}};
  for (const Case& c : kCases) {
    for (double Y : {0.05, 0.6, 4.0}) {
      SCOPED_TRACE(c.N * 100 + Y);
      Build_Sand(SOIL_HYBRID_LIQUEFIED);
      Set_Points(Soil_Layer.Soil_SPT_N, {c.N, c.N, c.N, c.N});
      const double eps50 = std::clamp(0.1537 * std::exp(-0.229 * c.N), 0.0005, 0.05);
      const double Sr = c.Sr_psf / 144.0;
      const Modulus_Case Row{"", SOIL_HYBRID_LIQUEFIED, false, 0.0, 0.0, Y};
      ASSERT_NO_FATAL_FAILURE(Expect_Modulus_At_Nodes(Row, 1e-7, [&](double z, double y) {
        const double pu = std::min(3.0 + kGamma * z / Sr + 0.5 * z / 24.0, 9.0) * Sr * 24.0 / kLbPerInPerKNPerM;
        const double y50 = 2.5 * b_m * eps50;
        const double y_m = y * kInch;
        const double R = y_m <= 8.0 * y50 ? 0.5 * pu * std::cbrt(y_m / y50) : pu;
        const Power_Law K = Rollins(Normalized_Depth(z, 10.0 / 271.4471312));
        const double Yu = K.Limit < 15.0 ? 0.15 : std::pow(15.0 / K.A, 1.0 / K.C) / K.B / 1000.0;
        const double D = Pd * (y_m <= Yu ? K.A * std::pow(1000.0 * K.B * y_m, K.C) : K.Limit);
        return std::min(D, R) * kLbPerInPerKNPerM;
      }));
    }
  }
}

// The printed blow count, residual strength and epsilon-50 at the anchors,
// the report case's intersection count and its note after the block.
TEST_F(LiquefiedSand, HybridReportAtAnchorBlowCounts) {
  struct Case {
    double N, Sr_psf, eps50;
  };
  const Case kCases[] = {{4.0, 70.3431256, 0.05},  // 0.1537 exp(-0.229 N) above its upper limit
                         {5.0, 87.928907, 0.1537 * std::exp(-0.229 * 5.0)},
                         {10.0, 247.806937, 0.015564655186941879},
                         {30.0, 742.485337, 0.0005}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.N);
    Build_Sand(SOIL_HYBRID_LIQUEFIED);
    Set_Points(Soil_Layer.Soil_SPT_N, {c.N, c.N, c.N, c.N});
    Print_One_Depth(Compute_PY_Liquefied_Sand_Hybrid, 1, 60.0, 1);
    ASSERT_EQ(i_Error_Number, 0);
    const std::string Text = Report_Text();
    Expect_Lines(Text, {"p-y Curve Computed Using the Hybrid Model for Liquefied Sand",
                        Parameter("Input value for SPT blowcount (N1)60-cs", F(c.N, 12, 1) + " bl/ft"),
                        Parameter("Computed value for residual shear strength", F(c.Sr_psf, 12, 4) + " psf"),
                        Parameter("Value of Epsilon_50 computed from STP blowcount", F(c.eps50, 12, 4))});
    EXPECT_NE(Text.find("Number of intersection points between curves"), std::string::npos);
    ASSERT_TRUE(Run_Files.Report.Open((Folder.Path() / "run.out").string(), Decimal_Symbol::Point));
  }
}

// A negative residual strength is an input error; 0 at both points derives
// it from the blow count.
TEST_F(LiquefiedSand, NegativeResidualStrengthIsAnInputError) {
  Build_Sand(SOIL_HYBRID_LIQUEFIED);
  Set_Points(Soil_Layer.Soil_SPT_N, {10.0, 10.0, 10.0, 10.0});
  Set_Points(Soil_Layer.Soil_Residual_Strength, {1.0, -0.5, 0.0, 0.0});
  Deflect_All(0.5);
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 137);
  EXPECT_NE(Report_Text().find("Soil layer 1 (HyLiqSnd): a residual shear strength is negative"),
            std::string::npos);
}

// ---- Hybrid report cases ----

// The hybrid curves at one depth of layer 1 of the fixture, from the
// published equations, in m and kN/m: residual strength Sr (psi) and
// epsilon-50 as input, pile 24 in, depth z (in) below the ground.
struct Hybrid_Curves {
  double pu, y50, yu;  // residual curve
  double Pd, Cap, Yu_Dil;
  Power_Law K;
  double Dilative(double y) const { return y > Yu_Dil ? Cap : Pd * K.A * std::pow(1000.0 * K.B * y, K.C); }
  double Parabola(double y) const { return 0.5 * pu * std::cbrt(y / y50); }
  double Residual(double y) const { return y > yu ? pu : Parabola(y); }
  double p(double y) const { return std::min(Dilative(y), Residual(y)); }
};

Hybrid_Curves Hybrid_At(double Sr, double eps50, double z) {
  Hybrid_Curves H;
  const double b_m = 24.0 * kInch;
  H.pu = std::min(3.0 * Sr * 24.0 + kGamma * 24.0 * z + 0.5 * Sr * z, 9.0 * Sr * 24.0) / kLbPerInPerKNPerM;
  H.y50 = 2.5 * b_m * eps50;
  H.yu = 8.0 * H.y50;
  H.Pd = 3.81 * std::log(b_m) + 5.6;
  H.K = Rollins(z * kInch);
  H.Cap = H.Pd * H.K.Limit;
  H.Yu_Dil = H.K.Limit < 15.0 ? 0.15 : std::pow(15.0 / H.K.A, 1.0 / H.K.C) / H.K.B / 1000.0;
  return H;
}

// The root of f, increasing in y, between lo and hi (m), by bisection on log y.
template <typename F>
double Root(F f, double lo, double hi) {
  for (int k = 0; k < 200; ++k) {
    const double mid = std::sqrt(lo * hi);
    (f(mid) < 0.0 ? lo : hi) = mid;
  }
  return std::sqrt(lo * hi);
}

// Report mode at one depth: the case follows from where the curves cross,
// the 17 points lie where the case puts them and on the lower envelope, and
// the intersection lines and the note name the crossing of the printed curve.
// Sr and epsilon-50 are chosen so that the dilative curve ends at 150 mm
// above the cap, away from equalities: in the first two rows the residual
// curve ends before the dilative curve (no case of its own in the published
// table), in the last three the case-2 index trunc(17 p_int / pu) - 1 is 1,
// 0 and -1, and the list holds no point below the crossing but 0.
TEST_F(LiquefiedSand, HybridReportCaseAndPointsFollowTheCrossing) {
  struct Case {
    const char* Name;
    double Sr, eps50;
    int i_Case;
    int i_Index;  // trunc(17 p_int / pu) - 1 of case 2
  };
  const Case kCases[] = {
      {"residual curve ends first, crossing on the parabola", 0.3, 0.01, 2, 12},
      {"residual curve ends first, crossing beyond it", 0.3, 0.002, 3, 0},
      {"case 2, index 1", 0.3, 1.0, 2, 1},
      {"case 2, index 0", 0.3, 2.0, 2, 0},
      {"case 2, index -1", 0.3, 10.0, 2, -1},
  };
  constexpr double z = 60.0;  // in, layer 1, ground at the pile head
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Build_Sand(SOIL_HYBRID_LIQUEFIED);
    Set_Points(Soil_Layer.Soil_SPT_N, {10.0, 10.0, 10.0, 10.0});
    Set_Points(Soil_Layer.Soil_Residual_Strength, {c.Sr, c.Sr, c.Sr, c.Sr});
    Set_Points(Soil_Layer.Soil_Eps50, {c.eps50, c.eps50, c.eps50, c.eps50});
    Print_One_Depth(Compute_PY_Liquefied_Sand_Hybrid, 1, z, 1);
    ASSERT_EQ(i_Error_Number, 0);

    const Hybrid_Curves H = Hybrid_At(c.Sr, c.eps50, z);
    ASSERT_EQ(H.Yu_Dil, 0.15);
    ASSERT_GT(H.Cap, H.pu);
    const double y_Int = Root([&](double y) { return H.Dilative(y) - H.Parabola(y); }, 1e-9, H.Yu_Dil);
    const double p_Int = H.Parabola(y_Int);
    const double y_3 = Root([&](double y) { return H.Dilative(y) - H.pu; }, 1e-9, H.Yu_Dil);
    std::vector<double> y(17, 0.0);
    std::string Intersection_y, Intersection_p, Note;
    if (c.i_Case == 3) {
      ASSERT_GT(y_Int, H.yu);
      ASSERT_GT(p_Int, H.pu);  // the crossing of the two laws is not on the curve
      for (int j = 1; j <= 16; ++j) y[j - 1] = (j - 1) * y_3 / 15.0;
      y[16] = 1.5 * y_3;
      Intersection_y = F(y_3 / kInch, 12, 5);
      Intersection_p = F(H.pu * kLbPerInPerKNPerM, 12, 3);
      Note = "NOTE: The dilative curve for liquefied sand intercepts the residual stress ";
    } else {
      ASSERT_LT(y_Int, H.yu);
      ASSERT_EQ(static_cast<int>(std::trunc(17.0 * p_Int / H.pu)) - 1, c.i_Index);
      const int k = std::max(c.i_Index, 1);
      for (int j = 2; j <= std::min(k, 16); ++j) y[j - 1] = (j - 1) * y_Int / (k - 1);
      for (int j = k + 1; j <= 15; ++j) y[j - 1] = y_Int + (j - k) * (H.yu - y_Int) / (16 - k);
      y[15] = std::max(H.yu, H.Yu_Dil);
      y[16] = 1.5 * y[15];
      Intersection_y = F(y_Int / kInch, 12, 5);
      Intersection_p = F(p_Int * kLbPerInPerKNPerM, 12, 3);
      Note = "NOTE: The lower section of the p-y curve is defined by dilative curve for ";
    }
    const std::string Text = Report_Text();
    Expect_Lines(Text, {Parameter("Number of intersection points between curves", "           1"),
                        Parameter("Intersection point y_i", Intersection_y + " in"),
                        Parameter("Intersection point p_i", Intersection_p + " lb/in"), Note});
    const auto Points = Plot_Points(Plot_Text());
    ASSERT_EQ(Points.size(), 17u);
    for (std::size_t j = 0; j < Points.size(); ++j) {
      SCOPED_TRACE(j + 1);
      EXPECT_NEAR(Points[j].y, y[j] / kInch, kPlotRelTol * y[j] / kInch + 1e-300);
      const double p = H.p(Points[j].y * kInch) * kLbPerInPerKNPerM;
      EXPECT_NEAR(Points[j].p, p, 2e-6 * p + 1e-300);
    }
    ASSERT_TRUE(Run_Files.Report.Open((Folder.Path() / "run.out").string(), Decimal_Symbol::Point));
    ASSERT_TRUE(Run_Files.Plot.Open((Folder.Path() / "run.plot").string(), Decimal_Symbol::Point));
  }
}

// The two flag combinations that only equal values reach (they cannot be
// built from input): all three crossings beyond the other curve's end is the
// dilative curve up to pu_res (3), none of them the dilative curve, the
// parabola and the cap (4); the published five cases keep their numbers.
TEST(HybridReportCase, EveryFlagCombinationHasACase) {
  struct Case {
    bool F1, F2, F3, b_Beyond;
    int i_Case;
  };
  const Case kCases[] = {{true, false, true, false, 1},  {true, true, false, false, 2},
                         {false, true, true, false, 3},  {true, false, false, false, 4},
                         {false, false, true, false, 5}, {true, true, true, false, 3},
                         {false, false, false, false, 4}, {false, true, false, false, 2},
                         {false, true, false, true, 3}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.F1 << c.F2 << c.F3 << c.b_Beyond);
    EXPECT_EQ(Hybrid_Report_Case(c.F1, c.F2, c.F3, c.b_Beyond), c.i_Case);
  }
}

}  // namespace
