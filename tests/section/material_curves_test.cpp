// Tests of the concrete, bar, strand and plain steel stress-strain curves at single strains.
#include "section/material_curves.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the stress functions for concrete, bars, strands and plain steel one strain at a time,
// against worked values and at the ends of the branches. The functions are called directly with
// their parameters, so no run state has to be set up; the concrete tests first derive the
// parameters from the strength and hand the peak strain on to the curves. Compression is positive
// and tension negative, for strains and stresses alike. Points just past a branch end show which
// side a limit strain belongs to.
constexpr double kFc = 4.0;              // ksi
// This is half a unit in the sixth digit for a number that starts with 1.00000, and somewhat wider
// than that for larger leading digits.
constexpr double kPrintedRelTol = 5e-6;  // the worked values carry six significant digits

// The tolerance scales with the expected value, so an expected 0 would demand an exact match.
void Expect_Printed(double rd_Expected, double rd_Actual) {
  EXPECT_NEAR(rd_Actual, rd_Expected, std::fabs(rd_Expected) * kPrintedRelTol);
}

TEST(ConcreteParameters, MatchTheWorkedValuesForBarsAndStrands) {
  const Concrete_Parameter_Set Bars = Derive_Concrete_Parameters(kFc, true);
  Expect_Printed(3604.997, Bars.Ec);
  Expect_Printed(-0.474342, Bars.Fr);
  Expect_Printed(0.00188627, Bars.Eps0);
  // With r = 0.000115370 / 0.00188627 = 0.061163 the parabola gives 4 (2r - r^2) = 0.47434, the
  // size of Fr; in tension it is mirrored, so the stress is negative.
  Expect_Printed(-0.000115370, Bars.EpsTensileFracture);
  const Concrete_Parameter_Set Strands = Derive_Concrete_Parameters(kFc, false);
  Expect_Printed(3604.997, Strands.Ec);
  // The flag changes the tensile strength and with it the fracture strain, but not the modulus.
  Expect_Printed(-0.252982, Strands.Fr);
  Expect_Printed(-0.0000606233, Strands.EpsTensileFracture);
  // The tension parabola reaches Fr exactly at the fracture strain.
  EXPECT_NEAR(fn_Concrete_Parabola_Stress(Bars.EpsTensileFracture, kFc, Bars.Eps0), Bars.Fr,
              1e-12);
}

TEST(ConcreteCurve, FollowsParabolaLineAndCrushedResidual) {
  const Concrete_Parameter_Set p = Derive_Concrete_Parameters(kFc, true);
  Expect_Printed(3.11695, fn_Concrete_Compression_Stress(0.001, kFc, p.Eps0));
  // The line falls from kFc at Eps0 to 0.85 kFc at 0.0038. At 0.003 it has covered 0.58197 of that
  // way: 4 (1 - 0.15 x 0.58197) = 3.65082.
  Expect_Printed(3.65082, fn_Concrete_Compression_Stress(0.003, kFc, p.Eps0));
  EXPECT_DOUBLE_EQ(fn_Concrete_Compression_Stress(p.Eps0, kFc, p.Eps0), kFc);
  EXPECT_NEAR(fn_Concrete_Compression_Stress(0.0038, kFc, p.Eps0), 0.85 * kFc, 1e-12);
  // A strain of exactly 0.0038 still lies on the line; just beyond it the stress drops to a small
  // residual, not to 0.
  EXPECT_EQ(fn_Concrete_Compression_Stress(0.0038000001, kFc, p.Eps0), 0.001);
  EXPECT_EQ(fn_Concrete_Compression_Stress(0.02, kFc, p.Eps0), 0.001);
}

TEST(CoreConcreteCurve, ContinuesTheParabolaPastThePeak) {
  // Eps0 = 0.002: e = 0.003 is r = 1.5, 2r - r^2 = 0.75; e = 0.0038 gives 0.19.
  EXPECT_NEAR(fn_Core_Concrete_Compression_Stress(0.003, kFc, 0.002), 0.75 * kFc, 1e-12);
  EXPECT_NEAR(fn_Core_Concrete_Compression_Stress(0.0038, kFc, 0.002), 0.19 * kFc, 1e-12);
  // Here r = 2 and the parabola has come down to 0, so the residual 0.001 is returned instead.
  EXPECT_EQ(fn_Core_Concrete_Compression_Stress(0.004, kFc, 0.002), 0.001);
  // The section's concrete at the same strain is on its descending line.
  EXPECT_NEAR(fn_Concrete_Compression_Stress(0.003, kFc, 0.002), kFc * (1 - 0.15 / 1.8),
              1e-12);
}

TEST(ElasticPlasticSteel, ClampsAtYieldAndSaysSo) {
  // The flag starts as true, so the first check proves that an elastic strain clears it.
  bool b_Clamped = true;
  EXPECT_DOUBLE_EQ(fn_Elastic_Plastic_Stress(0.001, 29000.0, 60.0, b_Clamped), 29.0);
  EXPECT_FALSE(b_Clamped);
  EXPECT_EQ(fn_Elastic_Plastic_Stress(0.003, 29000.0, 60.0, b_Clamped), 60.0);
  EXPECT_TRUE(b_Clamped);
  EXPECT_EQ(fn_Elastic_Plastic_Stress(-0.003, 29000.0, 60.0, b_Clamped), -60.0);
  EXPECT_TRUE(b_Clamped);
}

// One strain on one steel. A tolerance of 0 demands the exact stress, as on a plateau or for a
// code that gives no stress.
struct Steel_Case {
  int i_Code;
  double rd_Strain;
  double rd_Stress;  // ksi
  double rd_Tol;
};

// The worked values and the branch ends of every prestressing steel.
const Steel_Case kSteelCases[] = {
    {4, 0.005, 142.5, 1e-9},
    {4, 0.01, 250.0 - 0.04 / 0.0036, 1e-9},          // 238.8889
    {4, -0.01, -(250.0 - 0.04 / 0.0036), 1e-9},
    {4, 0.0076, 216.6, 1e-9},                          // elastic end
    {4, 0.0076000001, 250.0 - 0.04 / 0.0012000001, 1e-9},  // 216.67 just above
    {4, -0.0076, -(250.0 - 0.04 / 0.0012), 1e-9},      // tension end is plastic
    {5, 0.01, 270.0 - 0.04 / 0.003, 1e-9},            // 256.6667
    {5, 0.0086, 245.1, 1e-9},
    {5, -0.0086, -245.1, 1e-9},                        // tension end is elastic
    {5, 0.0086000001, 270.0 - 0.04 / 0.0016000001, 1e-9},  // 245.0
    {6, 0.01, 300.0 - 0.0835 / 0.0029, 1e-9},         // 271.2069
    {6, 0.0088846, 28500.0 * 0.0088846, 1e-9},         // 253.2111
    {6, 0.0088847, 300.0 - 0.0835 / 0.0017847, 1e-9},  // 253.21
    {7, -0.005, -145.0, 1e-9},
    {7, -0.0051, -145.0, 0.0},
    {7, 0.004, 116.0, 1e-9},
    {8, -0.006, -160.0, 0.0},
    {8, 160.0 / 29000.0, 160.0, 1e-9},
    {1, 0.01, 0.0, 0.0},
    {10, 0.01, 0.0, 0.0},
};

TEST(PrestressingSteel, FollowsEachCurve) {
  for (const Steel_Case& c : kSteelCases) {
    SCOPED_TRACE(testing::Message() << "code " << c.i_Code << " strain " << c.rd_Strain);
    // The branches do not meet exactly: for code 4 the elastic line ends at 216.6 and the curve
    // starts at 216.67, so 1e-9 tells them apart. The yield argument of 150 appears in no expected
    // stress, as codes 7 and 8 level off at 145 and 160.
    EXPECT_NEAR(fn_Prestressing_Steel_Stress(c.i_Code, c.rd_Strain, 150.0), c.rd_Stress, c.rd_Tol);
  }
  // The worked values as printed.
  Expect_Printed(238.8889, fn_Prestressing_Steel_Stress(4, 0.01, 150.0));
  Expect_Printed(256.6667, fn_Prestressing_Steel_Stress(5, 0.01, 150.0));
  Expect_Printed(271.2069, fn_Prestressing_Steel_Stress(6, 0.01, 150.0));
  Expect_Printed(253.2111, fn_Prestressing_Steel_Stress(6, 0.0088846, 150.0));
}

TEST(PrestressingSteel, StrandsNeverPassTheirStrength) {
  for (int i_Code : {4, 5, 6}) {
    const double rd_Fpu = i_Code == 4 ? 250.0 : i_Code == 5 ? 270.0 : 300.0;
    for (double e : {0.02, 0.1, 1.0, -1.0}) {
      SCOPED_TRACE(testing::Message() << "code " << i_Code << " strain " << e);
      // The curve subtracts a shrinking term from the strength: at a strain of 1.0 code 4 gives
      // 250 - 0.04 / 0.9936, about 249.96. The absolute value covers the tension side.
      EXPECT_LE(std::fabs(fn_Prestressing_Steel_Stress(i_Code, e, 150.0)), rd_Fpu);
    }
  }
}

TEST(DeformedBars, YieldBySizeIndex) {
  const double kYield[] = {150.0, 157.0, 150.0, 160.0, 150.0, 160.0, 150.0, 150.0};
  for (int i = 0; i <= 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fn_Deformed_Bar_Yield_Stress(i), kYield[i]);
  }
  // Index 1 yields at 157 / 29000 = 0.005413793.
  const double fy = fn_Deformed_Bar_Yield_Stress(1);
  // This strain is rounded down, so 29000 times it stays just under 157 and the elastic value is
  // expected.
  EXPECT_NEAR(fn_Prestressing_Steel_Stress(9, 0.005413793, fy), 29000.0 * 0.005413793, 1e-9);
  // The elastic stress would be 159.5, so the bar is held at the yield stress passed in.
  EXPECT_EQ(fn_Prestressing_Steel_Stress(9, 0.0055, fy), 157.0);
}

}  // namespace
