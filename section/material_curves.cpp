// Stress-strain curves of concrete, bars, prestressing steel and plain steel at one strain.
#include "section/material_curves.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr double STEEL_BAR_MODULUS = 29000.0;    // ksi, smooth and deformed prestressing bars
constexpr double STRAND_MODULUS = 28500.0;       // ksi, seven-wire strands

// A strand past its proportional limit: fpu - a / (|e| - b), never above fpu,
// with the sign of the strain.
double Strand_Plastic_Stress(double rd_Strain, double rd_Fpu, double a, double b) {
  const double rd_Magnitude = std::min(rd_Fpu, rd_Fpu - a / (std::fabs(rd_Strain) - b));
  return rd_Strain < 0.0 ? -rd_Magnitude : rd_Magnitude;
}

// A bar of yield stress fy on the 29000 ksi modulus, yielding at fy / 29000.
double Bar_Stress(double rd_Strain, double rd_Fy) {
  const double rd_Yield_Strain = rd_Fy / STEEL_BAR_MODULUS;
  if (rd_Strain > rd_Yield_Strain) return rd_Fy;
  if (rd_Strain < -rd_Yield_Strain) return -rd_Fy;
  return STEEL_BAR_MODULUS * rd_Strain;
}

}  // namespace

Concrete_Parameter_Set Derive_Concrete_Parameters(double rd_Fc, bool b_Reinforcing_Bars) {
  Concrete_Parameter_Set p{};
  const double rd_Root_Psi = std::sqrt(1000.0 * rd_Fc);  // sqrt(f'c in psi)
  p.Ec = 57.0 * rd_Root_Psi;
  p.Fr = (b_Reinforcing_Bars ? -0.0075 : -0.004) * rd_Root_Psi;
  p.Eps0 = CONCRETE_PEAK_FACTOR * rd_Fc / p.Ec;
  // The strain at which the tension parabola reaches Fr.
  p.EpsTensileFracture = -p.Eps0 * (1.0 - std::sqrt(1.0 + p.Fr / rd_Fc));
  return p;
}

double fn_Concrete_Parabola_Stress(double rd_Strain, double rd_Fc, double rd_Eps0) {
  const double r = std::fabs(rd_Strain) / rd_Eps0;
  const double rd_Magnitude = rd_Fc * (2.0 * r - r * r);
  return rd_Strain < 0.0 ? -rd_Magnitude : rd_Magnitude;
}

double fn_Concrete_Compression_Stress(double rd_Strain, double rd_Fc, double rd_Eps0) {
  if (rd_Strain > CONCRETE_CRUSHING_STRAIN) return CRUSHED_CONCRETE_STRESS;
  if (std::fabs(rd_Strain) / rd_Eps0 < 1.0)
    return fn_Concrete_Parabola_Stress(rd_Strain, rd_Fc, rd_Eps0);
  return rd_Fc - 0.15 * rd_Fc * (rd_Strain - rd_Eps0) / (CONCRETE_CRUSHING_STRAIN - rd_Eps0);
}

double fn_Core_Concrete_Compression_Stress(double rd_Strain, double rd_Fc, double rd_Eps0) {
  if (rd_Strain > CONCRETE_CRUSHING_STRAIN) return CRUSHED_CONCRETE_STRESS;
  return fn_Concrete_Parabola_Stress(rd_Strain, rd_Fc, rd_Eps0);
}

double fn_Deformed_Bar_Yield_Stress(int i_Size_Index) {
  switch (i_Size_Index) {
    case 1: return 157.0;
    case 3:
    case 5: return 160.0;
    default: return 150.0;
  }
}

double fn_Prestressing_Steel_Stress(int i_Code, double e, double rd_Deformed_Fy) {
  switch (i_Code) {
    case 4:  // 250 ksi seven-wire low-relaxation strand
      if (e > 0.0076 || e <= -0.0076) return Strand_Plastic_Stress(e, 250.0, 0.04, 0.0064);
      return STRAND_MODULUS * e;
    case 5:  // 270 ksi seven-wire low-relaxation strand
      if (e > 0.0086 || e < -0.0086) return Strand_Plastic_Stress(e, 270.0, 0.04, 0.007);
      return STRAND_MODULUS * e;
    case 6:  // grade 300 strand
      if (e > 0.0088846 || e <= -0.0088846)
        return Strand_Plastic_Stress(e, 300.0, 0.0835, 0.0071);
      return STRAND_MODULUS * e;
    case 7: return Bar_Stress(e, 145.0);  // smooth bars
    case 8: return Bar_Stress(e, 160.0);
    case 9: return Bar_Stress(e, rd_Deformed_Fy);
    default: return 0.0;
  }
}
