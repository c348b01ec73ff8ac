// Cube root: equal to the C library's to the last bit, across every class of double.
#include "base/cube_root.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

void Expect_Same_Bits(double x) {
  const double Expected = std::cbrt(x);
  const double Got = Cube_Root(x);
  if (std::isnan(Expected)) {
    EXPECT_TRUE(std::isnan(Got)) << std::hexfloat << x;
  } else {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Got), std::bit_cast<std::uint64_t>(Expected))
        << std::hexfloat << "x " << x << " cbrt " << Expected << " got " << Got;
  }
}

TEST(CubeRoot, SpecialAndBoundaryValues) {
  constexpr double kMin = std::numeric_limits<double>::min();
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kDenorm = std::numeric_limits<double>::denorm_min();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double kValues[] = {0.0, 1.0, 8.0, 27.0, 0.125, 1e-5, 3.0, 8.5, 2.0, 4.0,
                            0.5, std::nextafter(1.0, 0.0), std::nextafter(1.0, 2.0),
                            kMin, std::nextafter(kMin, 0.0), kDenorm, kMax, kInf,
                            std::numeric_limits<double>::quiet_NaN()};
  for (const double x : kValues) {
    Expect_Same_Bits(x);
    Expect_Same_Bits(-x);
  }
  // Every exponent, so every remainder of the exponent by 3 and each scaling.
  for (int e = -1074; e <= 1023; ++e) {
    Expect_Same_Bits(std::ldexp(1.0, e));
    Expect_Same_Bits(-std::ldexp(1.37, e));
  }
}

TEST(CubeRoot, RandomBitPatternsAndTheRangeOfTheCurves) {
  std::mt19937_64 Generator(20261212);
  for (int k = 0; k < 1000000; ++k) {
    Expect_Same_Bits(std::bit_cast<double>(Generator()));
    if (HasFailure()) return;
  }
  // Deflection ratios y / y50 of the p-y curves.
  std::uniform_real_distribution<double> Ratio(0.0, 16.0);
  for (int k = 0; k < 1000000; ++k) {
    Expect_Same_Bits(Ratio(Generator));
    if (HasFailure()) return;
  }
}

}  // namespace
