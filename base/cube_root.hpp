// Cube root, bit for bit the C library's, without its calls to split and scale the argument.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

// The p-y curves take a cube root at every node of every pass. This is the
// C library's computation on the same operations in the same order (a
// polynomial first guess of the cube root of the mantissa in [0.5, 1), one
// rational refinement step, the cube root of 2 to the remainder of the
// exponent), so its results equal std::cbrt's to the last bit; the tests hold
// it to that. Only the splitting of x into mantissa and exponent and the
// final scaling are done on the bits, which is exact for every normal x;
// zeros, subnormals, infinities and NaN go to std::cbrt.
inline double Cube_Root(double x) {
  constexpr std::uint64_t EXPONENT_MASK = 0x7ff0000000000000ULL;
  constexpr std::uint64_t SIGN_MASK = 0x8000000000000000ULL;
  const std::uint64_t Bits = std::bit_cast<std::uint64_t>(x);
  const int i_Biased = static_cast<int>((Bits & EXPONENT_MASK) >> 52);
  if (i_Biased == 0 || i_Biased == 0x7ff) return std::cbrt(x);
  // |x| = xm 2^xe with xm in [0.5, 1).
  const int xe = i_Biased - 1022;
  const double xm = std::bit_cast<double>((Bits & ~(EXPONENT_MASK | SIGN_MASK)) | (1022ULL << 52));
  constexpr double CBRT2 = 1.2599210498948731648;      // 2^(1/3)
  constexpr double SQR_CBRT2 = 1.5874010519681994748;  // 2^(2/3)
  constexpr double FACTOR[5] = {1.0 / SQR_CBRT2, 1.0 / CBRT2, 1.0, CBRT2, SQR_CBRT2};
  const double u =
      (0.354895765043919860 +
       ((1.50819193781584896 +
         ((-2.11499494167371287 +
           ((2.44693122563534430 +
             ((-1.83469277483613086 + (0.784932344976639262 - 0.145263899385486377 * xm) * xm) *
              xm)) *
            xm)) *
          xm)) *
        xm));
  const double t2 = u * u * u;
  const double ym = u * (t2 + 2.0 * xm) / (2.0 * t2 + xm) * FACTOR[2 + xe % 3];
  // ym lies in [0.4, 1.6]: adding xe / 3 (at most 341 in size) to its
  // exponent gives a normal number, exactly what scaling by 2^(xe / 3) gives.
  const std::uint64_t Scaled =
      std::bit_cast<std::uint64_t>(ym) + (static_cast<std::uint64_t>(static_cast<std::int64_t>(xe / 3)) << 52);
  return std::bit_cast<double>(Scaled | (Bits & SIGN_MASK));
}
