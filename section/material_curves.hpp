// Stress-strain curves of concrete, bars, prestressing steel and plain steel at one strain.
#pragma once

// Stresses of these curves are in ksi, strains dimensionless, compression
// positive. SI callers convert with KPA_PER_KSI.
constexpr double KPA_PER_KSI = 6894.757291;

constexpr double CONCRETE_CRUSHING_STRAIN = 0.0038;  // end of the descending branch
constexpr double CRUSHED_CONCRETE_STRESS = 0.001;    // ksi or kPa: residual past crushing
constexpr double CONCRETE_PEAK_FACTOR = 1.7;         // Eps0 = 1.7 f'c / Ec

// The concrete parameters that follow from f'c (ksi): Ec (ksi), Fr (ksi,
// negative), Eps0 and EpsTensileFracture (negative). The modulus of rupture is
// 7.5 sqrt(f'c psi) with reinforcing bars and 4 sqrt(f'c psi) otherwise. An f'c
// of 0 or below gives not-a-number strains; the concrete sub-block refuses it.
struct Concrete_Parameter_Set {
  double Ec;
  double Fr;
  double Eps0;
  double EpsTensileFracture;
};
Concrete_Parameter_Set Derive_Concrete_Parameters(double rd_Fc, bool b_Reinforcing_Bars);

// The parabola Fc (2r - r^2), r = |e| / Eps0, with the sign of e. The tension
// branch of both concrete curves and the whole compression branch of the
// concrete inside a steel core (up to the crushing strain) are this parabola.
double fn_Concrete_Parabola_Stress(double rd_Strain, double rd_Fc, double rd_Eps0);

// Compressive stress of the section's concrete for 0 < e: the parabola up to
// Eps0, then a line to 0.85 Fc at 0.0038, then the crushed residual 0.001.
double fn_Concrete_Compression_Stress(double rd_Strain, double rd_Fc, double rd_Eps0);

// Compressive stress of the concrete inside a steel core for 0 < e: the
// parabola continued past its peak up to 0.0038, then the crushed residual.
double fn_Core_Concrete_Compression_Stress(double rd_Strain, double rd_Fc, double rd_Eps0);

// Elastic-perfectly plastic steel: E e clamped to +-Fy; b_Clamped tells
// whether the clamp acted. Inline: the slice loops call it for every slice.
inline double fn_Elastic_Plastic_Stress(double rd_Strain, double rd_E, double rd_Fy,
                                        bool& b_Clamped) {
  const double rd_Stress = rd_E * rd_Strain;
  b_Clamped = true;
  if (rd_Stress > rd_Fy) return rd_Fy;
  if (rd_Stress < -rd_Fy) return -rd_Fy;
  b_Clamped = false;
  return rd_Stress;
}

// Yield stress (ksi) of deformed prestressing bars by strand size index 1..6
// (the size of the strand table plus one): 157, 150, 160, 150, 160, 150; any
// other index 150.
double fn_Deformed_Bar_Yield_Stress(int i_Size_Index);

// Stress (ksi) of prestressing steel code 4..9 at the total strain e (slice
// strain plus initial strain): 250, 270 and 300 ksi strands, 145 and 160 ksi
// smooth bars and deformed bars of yield rd_Deformed_Fy. Any other code gives 0.
double fn_Prestressing_Steel_Stress(int i_Code, double rd_Strain, double rd_Deformed_Fy);
