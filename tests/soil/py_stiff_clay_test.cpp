// Stiff-clay criteria: moduli against the published curves of stiff clay with and without free water, the k option, and the mended faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "soil/py_criteria.hpp"
#include "soil/py_dispatch.hpp"
#include "tests/soil/py_criterion_fixture.hpp"

namespace {

constexpr double kRelTol = 1e-10;
constexpr double kGamma = 60.0 / 1728.0;  // pci
constexpr double kC1 = 1500.0 / 144.0;    // psi, layer 1
constexpr double kC2 = 2500.0 / 144.0;    // psi, layer 2
constexpr double kEps50 = 0.006;
constexpr double kK1 = 300.0;             // pci, layer 1
constexpr double kK2 = 800.0;             // pci, layer 2
constexpr double kB = 24.0;
constexpr double kEqTop2 = 200.0;         // in

// The clay at vertical depth z of the fixture's two layers: strength,
// resistance depth and k.
struct Clay_At {
  double c, H, k;
};
Clay_At Clay_At_Depth(double z) {
  if (z <= kLayerBreak) return {kC1, z, kK1};
  return {kC2, kEqTop2 + (z - kLayerBreak), kK2};
}

// Stiff clay with free water (Reese, Cox and Koop 1975): pc = min(2 c b + gamma
// b H + 2.83 c H, 11 c b) (c constant in each layer, so the average above the
// point is c); y50 = eps50 b; the static curve in its four parts and the
// cyclic curve on yp = 4.1 As y50, each at most k x y.
double Free_Water_p(double z, double y, bool b_Cyclic, double rd_SGF) {
  const Clay_At C = Clay_At_Depth(z);
  const double r = C.H / kB;
  const double As = r > 3.3 ? 0.6 : std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
  const double Ac = r > 1.5 ? 0.3 : std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r);
  const double pc = std::min(rd_SGF * (2.0 * C.c * kB + kGamma * kB * C.H + 2.83 * C.c * C.H), 11.0 * C.c * kB);
  const double y50 = kEps50 * kB;
  double p = 0.0;
  if (!b_Cyclic) {
    if (y <= As * y50) p = 0.5 * pc * std::sqrt(y / y50);
    else if (y <= 6.0 * As * y50)
      p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow((y - As * y50) / (As * y50), 1.25);
    else if (y <= 18.0 * As * y50)
      p = 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * As * y50) / y50;
    else p = pc * (0.5 * std::sqrt(6.0 * As) - 0.75 * As - 0.411);
  } else {
    const double yp = 4.1 * As * y50;
    if (y <= 0.6 * yp) p = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
    else if (y <= 1.8 * yp) p = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
    else p = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
  }
  return std::min(p, C.k * z * y);
}

// Stiff clay without free water (Welch and Reese 1972): pu = min((3 + gamma H
// / c + 0.5 H / b) c b, 9 c b); y50 = 2.5 eps50 b; p = 0.5 pu (y / (S
// y50))^(1/4) up to pu, S = 1 (static) or 1 + 0.6 log10 N; with k at most k x y.
double Dry_p(double z, double y, double N, bool b_With_k, double rd_SGF) {
  const Clay_At C = Clay_At_Depth(z);
  const double pu = std::min(rd_SGF * (3.0 + kGamma * C.H / C.c + 0.5 * C.H / kB) * C.c * kB, 9.0 * C.c * kB);
  const double y50 = 2.5 * kEps50 * kB;
  const double S = 1.0 + 0.6 * std::log10(std::max(N, 1.0));
  const double p = std::min(pu, 0.5 * pu * std::pow(y / (S * y50), 0.25));
  return b_With_k ? std::min(p, C.k * z * y) : p;
}

class StiffClay : public PY_Criterion_Test {
 protected:
  void Build_Clay(int i_Code, double rd_Slope_Deg = 0.0) {
    Build(i_Code, i_Code, rd_Slope_Deg, 0.0, kEqTop2);
    Set_Points(Soil_Layer.Soil_Strength, {kC1, kC1, kC2, kC2});
    Set_Points(Soil_Layer.Soil_Unit_Weight, {kGamma, kGamma, kGamma, kGamma});
    Set_Points(Soil_Layer.Soil_Eps50, {kEps50, kEps50, kEps50, kEps50});
    Soil_Layer.Soil_k_Top(1) = kK1;
    Soil_Layer.Soil_k_Bottom(1) = kK1;
    Soil_Layer.Soil_k_Top(2) = kK2;
    Soil_Layer.Soil_k_Bottom(2) = 0.0;  // taken as the top value
  }
};

const Modulus_Case kModulusCases[] = {
    {"free water, static, small y", SOIL_STIFF_CLAY_BW, false, 0.0, 0.0, 0.001},
    {"free water, static, 2.5 y50", SOIL_STIFF_CLAY_BW, false, 0.0, 0.0, 0.36},
    {"free water, static, plateau", SOIL_STIFF_CLAY_BW, false, 0.0, 0.0, 4.0},
    {"free water, cyclic, rising", SOIL_STIFF_CLAY_BW, true, 0.0, 0.0, 0.2},
    {"free water, cyclic, falling", SOIL_STIFF_CLAY_BW, true, 0.0, 0.0, 1.0},
    {"free water, cyclic, residual", SOIL_STIFF_CLAY_BW, true, 0.0, 0.0, 3.0},
    {"free water, static, 12 deg slope, down", SOIL_STIFF_CLAY_BW, false, 12.0, 0.0, 0.5},
    {"free water, static, 12 deg slope, up", SOIL_STIFF_CLAY_BW, false, 12.0, 0.0, -0.5},
    {"without water, static", SOIL_STIFF_CLAY_AW, false, 0.0, 0.0, 0.3},
    {"without water, static, plateau", SOIL_STIFF_CLAY_AW, false, 0.0, 0.0, 6.0},
    {"without water, cyclic", SOIL_STIFF_CLAY_AW, true, 0.0, 0.0, 1.0},
    {"without water, -10 deg slope, down", SOIL_STIFF_CLAY_AW, false, -10.0, 0.0, 0.8},
    {"with k, static", SOIL_STIFF_CLAY_AK, false, 0.0, 0.0, 0.3},
    {"with k, static, small y: k governs", SOIL_STIFF_CLAY_AK, false, 0.0, 0.0, 0.002},
    {"with k, cyclic", SOIL_STIFF_CLAY_AK, true, 0.0, 0.0, 1.5},
};

TEST_F(StiffClay, ModulusFollowsThePublishedCurves) {
  for (const Modulus_Case& Row : kModulusCases) {
    SCOPED_TRACE(Row.Name);
    Build_Clay(Row.i_Code, Row.rd_Slope_Deg);
    Analysis_Options.rd_Number_of_Cycles = Row.b_Cyclic ? 50.0 : 0.0;
    const double t = std::fabs(Row.rd_Slope_Deg) * kPi / 180.0;
    double SGF = 1.0;
    if (t > 0.0) SGF = (Row.Y > 0.0) == (Row.rd_Slope_Deg > 0.0) ? 1.0 / (1.0 + std::tan(t)) : 1.0 / (1.0 - std::tan(t));
    const auto Expected_p = [&](double z, double y) {
      if (Row.i_Code == SOIL_STIFF_CLAY_BW) return Free_Water_p(z, y, Row.b_Cyclic, SGF);
      return Dry_p(z, y, Row.b_Cyclic ? 50.0 : 1.0, Row.i_Code == SOIL_STIFF_CLAY_AK, SGF);
    };
    ASSERT_NO_FATAL_FAILURE(Expect_Modulus_At_Nodes(Row, kRelTol, Expected_p));
  }
  // The stored bottom k of layer 2 became its top value.
  EXPECT_EQ(Soil_Layer.Soil_k_Bottom(2), kK2);
}

// The number of cycles each criterion leaves for the criteria after it.
TEST_F(StiffClay, NumberOfCyclesIsRaisedAsEachCriterionSays) {
  struct Case {
    int i_Code;
    double N, Expected;
  };
  const Case kCases[] = {{SOIL_STIFF_CLAY_AW, 0.0, 1.0}, {SOIL_STIFF_CLAY_AW, 0.5, 1.0},
                         {SOIL_STIFF_CLAY_AK, 0.0, 1.0}, {SOIL_STIFF_CLAY_AK, 0.5, 0.5},
                         {SOIL_STIFF_CLAY_BW, 0.0, 0.0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.i_Code * 10 + c.N);
    Build_Clay(c.i_Code);
    Analysis_Options.rd_Number_of_Cycles = c.N;
    Deflect_All(0.5);
    Compute_All_Layer_PY_Curves(1);
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Analysis_Options.rd_Number_of_Cycles, c.Expected);
  }
}

// Mends of the clay with k: beyond 16 y50 the initial line still caps the
// curve (no jump up to pu); fewer than one cycle stretches like one (not
// stiffer than static, and no NaN below 0.0215 cycles); a k not above 0 takes
// the class default.
TEST_F(StiffClay, ClayWithKMends) {
  const double y50 = 2.5 * kEps50 * kB;
  Build_Clay(SOIL_STIFF_CLAY_AK);
  Soil_Layer.Soil_k_Top(1) = 2.0;  // so small that k x y < pu far beyond 16 y50
  Soil_Layer.Soil_k_Bottom(1) = 2.0;
  Analysis_Options.Loading = false;
  Deflect_All(20.0 * y50);
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_NEAR(Node_Soil_Springs.Es(3), 2.0 * 30.0, 1e-12);  // k x, not pu / y

  for (double N : {0.5, 0.01}) {
    SCOPED_TRACE(N);
    Build_Clay(SOIL_STIFF_CLAY_AK);
    Analysis_Options.Loading = true;
    Analysis_Options.rd_Number_of_Cycles = N;
    Deflect_All(1.5);
    Compute_All_Layer_PY_Curves(1);
    ASSERT_EQ(i_Error_Number, 0);
    const double Expected = Dry_p(150.0, 1.5, 1.0, true, 1.0) / 1.5;
    EXPECT_NEAR(Node_Soil_Springs.Es(11), Expected, kRelTol * Expected);
  }

  // US static, c = 20 psi: class 3, k = 1000 pci, whether k is 0 or negative.
  for (double k_Top : {0.0, -50.0}) {
    SCOPED_TRACE(k_Top);
    Build_Clay(SOIL_STIFF_CLAY_AK);
    Set_Points(Soil_Layer.Soil_Strength, {20.0, 20.0, kC2, kC2});
    Soil_Layer.Soil_k_Top(1) = k_Top;
    Soil_Layer.Soil_k_Bottom(1) = 0.0;
    Analysis_Options.Loading = false;
    Deflect_All(1.0e-15);
    Compute_All_Layer_PY_Curves(1);
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_NEAR(Node_Soil_Springs.Es(3), 1000.0 * 30.0, 1e-9);
  }
}

// Below layer 1 the free-water clay's average cohesion is the mean of the
// layer's top strength and the strength at the point (at the layer's first
// point, the point's own strength).
TEST_F(StiffClay, FreeWaterAverageCohesionBelowLayerOne) {
  Build_Clay(SOIL_STIFF_CLAY_BW);
  const double c_Bottom = 4000.0 / 144.0;
  Set_Points(Soil_Layer.Soil_Strength, {kC1, kC1, kC2, c_Bottom});
  Analysis_Options.Loading = false;
  const double y = 4.0;  // on the plateau: p = pu, linear in pc
  Deflect_All(y);
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  const double z = 300.0;
  const double c = kC2 + (c_Bottom - kC2) * (z - kLayerBreak) / (kPileLength - kLayerBreak);
  const double ca = 0.5 * (kC2 + c);
  const double H = kEqTop2 + (z - kLayerBreak);
  const double As = 0.6;  // H / b > 3.3
  const double pc = std::min(2.0 * ca * kB + kGamma * kB * H + 2.83 * ca * H, 11.0 * c * kB);
  const double pu = pc * (0.5 * std::sqrt(6.0 * As) - 0.411 - 0.75 * As);
  EXPECT_NEAR(Node_Soil_Springs.Es(21), std::min(pu, kK2 * z * y) / y, kRelTol * pu / y);
}

// A modulus that is not a number (a zero y-multiplier) stops the pass with
// runtime error 79 in each stiff clay; the free-water clay's static curve also
// writes its one-line message.
TEST_F(StiffClay, ModulusNotANumberIsRuntimeError79) {
  for (int i_Code : {SOIL_STIFF_CLAY_BW, SOIL_STIFF_CLAY_AW, SOIL_STIFF_CLAY_AK}) {
    SCOPED_TRACE(i_Code);
    Build_Clay(i_Code);
    Set_Multipliers(kPileLength, 1.0, 0.0);
    Analysis_Options.Loading = false;
    Deflect_All(0.0);
    Compute_All_Layer_PY_Curves(1);
    EXPECT_EQ(i_Error_Number, 279);
  }
  EXPECT_NE(Report_Text().find("**** Runtime Error No. 79 ****"), std::string::npos);
  EXPECT_NE(Message_Text().find("Not-a-Number error in stiff clay with water at line 502\n"),
            std::string::npos);
}

// Zero cohesion after the first point of a layer: input error 14 (free
// water) or 13 (without free water) with their texts.
TEST_F(StiffClay, NoCohesionIsAnInputError) {
  struct Case {
    int i_Code, i_Error;
    const char* Line;
  };
  const Case kCases[] = {
      {SOIL_STIFF_CLAY_BW, 114, "Problem:  A zero was input for the cohesion of a stiff clay. "},
      {SOIL_STIFF_CLAY_AW, 113, "Solution: Please check the values of soil shear strength and revise the input data."},
      {SOIL_STIFF_CLAY_AK, 113, "Solution:  Please check the values of soil shear strength and revise "},
  };
  std::string Lines;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.i_Code);
    Build_Clay(c.i_Code);
    Set_Points(Soil_Layer.Soil_Strength, {0.0, 0.0, kC2, kC2});
    Deflect_All(0.5);
    Compute_All_Layer_PY_Curves(1);
    EXPECT_EQ(i_Error_Number, c.i_Error);
  }
  const std::string Text = Report_Text();
  for (const Case& c : kCases) EXPECT_TRUE(Has_Line(Text, c.Line)) << c.Line;
}

// Report mode: the static curve of stiff clay without free water prints p =
// pu (j - 1) / 15 at 16 ((j - 1) / 15)^4 y50 and pu at 20 y50, with its tags.
TEST_F(StiffClay, WithoutFreeWaterReportCurve) {
  Build_Clay(SOIL_STIFF_CLAY_AW);
  Analysis_Options.Loading = false;
  Print_One_Depth(Compute_PY_Stiff_Clay_Without_Free_Water, 2, 300.0, 1);
  ASSERT_EQ(i_Error_Number, 0);
  const double H = kEqTop2 + 180.0;
  const double pu = std::min((3.0 + kGamma * H / kC2 + 0.5 * H / kB) * kC2 * kB, 9.0 * kC2 * kB);
  const double y50 = 2.5 * kEps50 * kB;
  const auto Points = Plot_Points(Plot_Text());
  ASSERT_EQ(Points.size(), 17u);
  for (int j = 1; j <= 16; ++j) {
    SCOPED_TRACE(j);
    const double r = (j - 1) / 15.0;
    Expect_Plot_Near(Points[j - 1].y, 16.0 * r * r * r * r * y50);
    Expect_Plot_Near(Points[j - 1].p, pu * r);
  }
  Expect_Plot_Near(Points[16].y, 20.0 * y50);
  Expect_Plot_Near(Points[16].p, pu);
  const std::string Text = Report_Text();
  Expect_Lines(Text, {"p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
                      Parameter("Depth of top of layer 2 below pile head", F(10.0, 12, 3) + " ft"),
                      Parameter("Pu", F(pu, 12, 3) + " lb/in"),
                      Parameter("Sloping Ground Factor", F(0.0, 12, 3))});
}

}  // namespace
