// Massive rock strength: Hoek-Brown constants, the equivalent Mohr-Coulomb strength, wedge and deep resistance, initial modulus.
#include "soil/massive_rock_strength.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.141592653589793;

double Square(double v) { return v * v; }

}  // namespace

// GSI = 100 gives m_b = mi and s = 1, and both shrink exponentially below it. The exponent a stays
// at 0.5 down to GSI = 30 and rises from there, as 0.65 - 10 / 200 = 0.6 at GSI = 10.
Hoek_Brown_Constants Make_Hoek_Brown_Constants(double mi, double GSI) {
  Hoek_Brown_Constants HB;
  HB.m_b = mi * std::exp((GSI - 100.0) / 28.0);
  HB.s = std::exp((GSI - 100.0) / 9.0);
  HB.a = std::max(0.5, 0.65 - GSI / 200.0);
  return HB;
}

// Needs qu above 0; s above 0 then keeps D positive even at sigma_3 = 0, so D can divide. With D =
// 2, m_b qu = 12 and sigma_3 = 0: sigma_n = 4 / 10 = 0.4, tau = 0.4 * 2 = 0.8, phi = pi/2 -
// asin(0.8) = 36.9 degrees and c = 0.8 - 0.4 * 0.75 = 0.5.
Equivalent_Mohr_Coulomb Hoek_Brown_To_Mohr_Coulomb(const Hoek_Brown_Constants& HB, double qu,
                                                   double sigma_3) {
  Equivalent_Mohr_Coulomb M;
  M.sigma_3 = sigma_3;
  M.sigma_1 = sigma_3 + qu * std::pow(HB.m_b * sigma_3 / qu + HB.s, HB.a);
  const double D = M.sigma_1 - sigma_3;
  M.sigma_n = sigma_3 + D * D / (2.0 * D + 0.5 * HB.m_b * qu);
  M.tau = (M.sigma_n - sigma_3) * std::sqrt(1.0 + HB.m_b * qu / (2.0 * D));
  M.phi = PI / 2.0 - std::asin(std::min(1.0, 2.0 * M.tau / D));
  M.c = M.tau - M.sigma_n * std::tan(M.phi);
  return M;
}

void Compute_Massive_Rock_Resistance(const Hoek_Brown_Constants& HB,
                                     const Massive_Rock_Strength_Input& In,
                                     Massive_Rock_Resistance& R) {
  const double b = In.b;
  const double H = In.H;
  const double gamma = In.gamma;
  const double sigma_rs = In.sigma_rs;
  // The wedge near the rock surface.
  R.Shallow = Hoek_Brown_To_Mohr_Coulomb(HB, In.qu, In.sigma_3);
  const double phi = R.Shallow.phi;
  const double c = R.Shallow.c;
  R.theta = phi / 2.0;
  R.beta = PI / 4.0 + phi / 2.0;
  R.Ka = Square(std::tan(PI / 4.0 - phi / 2.0));
  R.K0 = 1.0 - std::sin(phi);
  const double sigma_mid = sigma_rs + 0.5 * gamma * H;
  const double tan_beta = std::tan(R.beta);
  const double tan_theta = std::tan(R.theta);
  const double cos_theta = std::cos(R.theta);
  const double cos_beta = std::cos(R.beta);
  const double sin_beta = std::sin(R.beta);
  const double tan_phi = std::tan(phi);
  R.C1 = H * tan_beta / cos_theta * (sigma_mid * R.K0 * tan_phi + c);
  const double F = c * (b + 2.0 * H * tan_beta * tan_theta);
  // The divisor equals sin(beta - phi) / cos(phi), above 0 while phi is below pi/2. C1 and F go
  // into C2, and C2 into C3, so this order is fixed.
  R.C2 = (((sigma_rs + gamma * H) * b + (2.0 * sigma_rs + gamma * H) * H * tan_beta * tan_theta) *
              tan_beta +
          2.0 * R.C1 * cos_theta * cos_beta + F) /
         (sin_beta - tan_phi * cos_beta);
  R.C3 = F / cos_beta + tan_phi * R.C2;
  R.C4 = H * tan_beta * R.K0 * sigma_mid / cos_theta;
  R.Zo = 2.0 * c / (gamma * std::sqrt(R.Ka)) - sigma_rs / gamma;
  // Above the crack depth Zo the product is negative; held at 0, it cannot add to p_us, from which
  // C5 is subtracted.
  R.C5 = std::max(0.0, (H - R.Zo) * R.K0 * b * gamma);
  R.p_us = (2.0 * R.C1 * cos_theta + R.C3) * sin_beta + R.C2 * cos_beta -
           2.0 * R.C4 * std::sin(R.theta) - R.C5;
  // Flow around the pile at depth.
  R.Deep = Hoek_Brown_To_Mohr_Coulomb(HB, In.qu, In.sigma_3d);
  R.Ka_d = Square(std::tan(PI / 4.0 - R.Deep.phi / 2.0));
  // Cohesion can outweigh the confining stress; a negative value here would raise p_ud.
  R.P_active = std::max(0.0, In.sigma_3d * R.Ka_d - 2.0 * R.Deep.c * std::sqrt(R.Ka_d));
  // The constant changes with the units because stress enters under a square root: 100 psi gives
  // 54.2 psi, and the same 689.5 kPa gives 373.7 kPa.
  R.tau_max = (In.b_US ? 5.4194 : 14.23025) * std::sqrt(In.qu);
  R.p_ud = (PI / 4.0 * R.Deep.sigma_1 - R.P_active + 2.0 * R.tau_max / 3.0) * b;
  R.p_u = std::min(R.p_ud, R.p_us);
}

// b and E_rm must be above 0, as both divide. The width enters as b^(1 - 4 * 0.284) = b^-0.136, so
// doubling b alone lowers the modulus by about 9%.
double Massive_Rock_Initial_Modulus(double b, double E_rm, double nu, double EI, bool b_US) {
  const double b_ref = b_US ? 12.0 : 0.3048;
  return b / b_ref * E_rm * std::exp(-2.0 * nu) * std::pow(EI / (E_rm * std::pow(b, 4)), 0.284);
}
