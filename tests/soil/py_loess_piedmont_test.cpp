// Loess and Piedmont residual soil criteria: moduli against their published curves, anchor values, errors and mends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "soil/py_criteria.hpp"
#include "soil/py_dispatch.hpp"
#include "tests/soil/py_criterion_fixture.hpp"

namespace {

constexpr double kRelTol = 1e-12;
constexpr double kQc1 = 200.0;  // psi, loess layer 1 (constant)
constexpr double kQc2 = 300.0;  // psi, loess layer 2 (constant)

class Loess : public PY_Criterion_Test {
 protected:
  void Build_Loess() {
    Build(SOIL_LOESS, SOIL_LOESS, 0.0, 0.0, 0.0);
    Set_Points(Soil_Layer.Soil_qc, {kQc1, kQc1, kQc2, kQc2});
    Set_Points(Soil_Layer.Soil_Unit_Weight, {0.05, 0.05, 0.05, 0.05});
  }
};

// p = Ei y / (1 + (1 + 0.1 e^(-y/yref)) y / yref), Ei = pu / yref, pu = b
// 0.409 qc / (1 + 0.24 ln N), qc scaled by x / (2 b) + 0.5 above 2 b.
double Loess_p(double z, double y, double N) {
  const double b = 24.0, yref = 0.117;
  double qc = z <= kLayerBreak ? kQc1 : kQc2;
  if (z < 2.0 * b) qc *= z / (2.0 * b) + 0.5;
  const double pu = b * 0.409 * qc / (1.0 + 0.24 * std::log(N));
  return pu / yref * y / (1.0 + (1.0 + 0.1 * std::exp(-y / yref)) * y / yref);
}

TEST_F(Loess, ModulusFollowsTheCurve) {
  struct Case {
    double N_Input, N_Used, Y;
  };
  // A static run without cycles counts one cycle (not ln 0 = minus infinity).
  const Case kCases[] = {{5.0, 5.0, 0.1}, {10.05, 10.05, 1.0}, {0.0, 1.0, 0.3}, {-3.0, 3.0, 0.05}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.N_Input);
    Build_Loess();
    Analysis_Options.rd_Number_of_Cycles = c.N_Input;
    const Modulus_Case Row{"", SOIL_LOESS, false, 0.0, 0.0, c.Y};
    ASSERT_NO_FATAL_FAILURE(Expect_Modulus_At_Nodes(Row, 1e-12, [&](double z, double y) {
      return Loess_p(z, y, c.N_Used);
    }));
  }
}

// At zero deflection every node gets the curve's initial slope Ei (times
// pmult / ymult), so a pile in loess alone is not singular in its first pass;
// with soil movement the soil-force term adds sm Es of that modulus to the
// node's load.
TEST_F(Loess, ZeroDeflectionGivesTheInitialSlope) {
  Build_Loess();
  Analysis_Options.rd_Number_of_Cycles = 1.0;
  Analysis_Options.UseSoilMovement_ALL = true;
  Set_Multipliers(kPileLength, 0.5, 2.0);
  Move_Soil(0.4, 0.4, 7.0);
  for (int i = 1; i <= kIncrements + 1; ++i) Node_Soil_Springs.Soil_Force(i) = 7.0;
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  const double Ei = 24.0 * 0.409 * kQc2 / 0.117;
  EXPECT_NEAR(Node_Soil_Springs.Es(21), 0.25 * Ei, kRelTol * Ei);
  EXPECT_NEAR(Node_Soil_Springs.Soil_Force(21), 7.0 + 0.4 * 0.25 * Ei, kRelTol * Ei);
}

TEST_F(Loess, MoreThanTenCyclesIsInputError70) {
  Build_Loess();
  Analysis_Options.rd_Number_of_Cycles = 10.2;
  Deflect_All(0.1);
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 170);
  const std::string Text = Report_Text();
  Expect_Lines(Text, {"**** Input Data Error No. 70 ****",
                      "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading = " +
                          F(10.2, 12, 1)});
}

class Piedmont : public PY_Criterion_Test {
 protected:
  void Build_Piedmont(int i_Test) {
    Build(SOIL_PIEDMONT, SOIL_PIEDMONT, 0.0, 0.0, 0.0);
    Soil_Layer.i_Field_Test_Type(1) = i_Test;  // read at each layer's top point
    Soil_Layer.i_Field_Test_Type(3) = i_Test;
    Set_Points(Soil_Layer.Soil_SPT_N, {10.0, 10.0, 10.0, 10.0});
    Set_Points(Soil_Layer.Soil_qc, {400.0, 400.0, 400.0, 800.0});
    Set_Points(Soil_Layer.Soil_E_DMT, {3000.0, 3000.0, 3000.0, 3000.0});
    Set_Points(Soil_Layer.Soil_E_PMT, {1000.0, 1000.0, 1000.0, 1000.0});
  }
};

// SPT with N60 = 10 and b = 24 in: k = 22 N60 = 220 pci; p = k b y to 0.001 b,
// k b y (1 - ln(1000 y / b) / (1 + ln 37.5)) to 0.0375 b, then the plateau
// 0.00811202840151955 k b^2 = 1027.96 lb/in.
TEST_F(Piedmont, ModulusFollowsTheCurve) {
  const double b = 24.0;
  struct Case {
    int i_Test;
    double Y;
  };
  const Case kCases[] = {{1, 0.01}, {1, 0.5}, {1, 1.5}, {2, 0.3}, {3, 0.3}, {4, 0.3}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.i_Test * 10 + c.Y);
    Build_Piedmont(c.i_Test);
    const Modulus_Case Row{"", SOIL_PIEDMONT, false, 0.0, 0.0, c.Y};
    ASSERT_NO_FATAL_FAILURE(Expect_Modulus_At_Nodes(Row, 1e-12, [&](double z, double y) {
      const double qc = z <= kLayerBreak ? 400.0 : 400.0 + 400.0 * (z - kLayerBreak) / (kPileLength - kLayerBreak);
      const double k = c.i_Test == 1 ? 22.0 * 10.0
                       : c.i_Test == 2 ? 0.118 * 6.894757293168 * qc
                       : c.i_Test == 3 ? 0.076 * 3000.0
                                       : 0.235 * 1000.0;
      if (y < 0.001 * b) return k * b * y;
      if (y < 0.0375 * b) return k * b * y * (1.0 - std::log(1000.0 * y / b) / (1.0 + std::log(37.5)));
      return 0.00811202840151955 * k * b * b;
    }));
  }
  EXPECT_NEAR(0.00811202840151955 * 220.0 * 576.0, 1027.96, 0.005);
}

TEST_F(Piedmont, ZeroDeflectionGivesKbOverYMultiplier) {
  Build_Piedmont(1);
  Set_Multipliers(kPileLength, 0.5, 2.0);
  Deflect_All(0.0);
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_DOUBLE_EQ(Node_Soil_Springs.Es(11), 220.0 * 24.0 / 2.0);
}

// A field-test code outside 1..4 and a k below 0 are input errors, never a
// stale or negative modulus.
TEST_F(Piedmont, BadFieldTestOrNegativeModulusIsAnInputError) {
  Build_Piedmont(5);
  Deflect_All(0.1);
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 135);

  i_Error_Number = 0;
  Build_Piedmont(2);
  Set_Points(Soil_Layer.Soil_qc, {400.0, 400.0, 400.0, -800.0});
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 137);
  const std::string Text = Report_Text();
  EXPECT_NE(Text.find("Soil layer 1 (Piedmont): the field-test code 5 is not 1 (SPT)"), std::string::npos);
  EXPECT_NE(Text.find("Soil layer 2 (Piedmont): its field-test values give k = -"), std::string::npos);
}

}  // namespace
