// Liquefied sand and hybrid liquefied sand criteria: moduli against the published power law and residual curve, anchor values, report lines and mends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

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

}  // namespace
