// Test support: exact factors from US customary units to SI and a round-trip number text, for runs made in both systems.
#pragma once

#include <cstdio>
#include <string>

constexpr double kFoot = 0.3048;                          // m
constexpr double kInch = 0.0254;                          // m
constexpr double kPound = 4.4482216152605e-3;             // kN
constexpr double kPsi = kPound / (kInch * kInch);         // kPa
constexpr double kPsf = kPound / (kFoot * kFoot);         // kPa
constexpr double kPcf = kPound / (kFoot * kFoot * kFoot); // kN/m3
constexpr double kPci = kPsi / kInch;                     // kN/m3

// The deflections of a converged run are the same equations in scaled units:
// rounding differs, and the convergence test stops both runs after the same
// pass, a change below 1e-9 in of the deflections.
constexpr double kSameRelTol = 1e-6;

// v with every digit an input file needs to read it back exactly.
inline std::string Number(double v) {
  char Text[40];
  std::snprintf(Text, sizeof Text, "%.17g", v);
  return Text;
}
