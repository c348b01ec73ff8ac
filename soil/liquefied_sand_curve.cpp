// Liquefied-sand curve pieces shared by "Liq Sand", "HyLiqSnd" and the layering correction: power-law coefficients, diameter factor, residual strength.
#include "soil/liquefied_sand_curve.hpp"

#include <algorithm>
#include <cmath>

void Make_Liquefied_Sand_Law(double zn, Liquefied_Sand_Law& K) {
  const double u = zn + 1.0;
  K.A = 3.0e-7 * std::pow(u, 6.05);
  K.B = 2.8 * std::pow(u, 0.11);
  K.C = 2.85 * std::pow(u, -0.41);
  K.P150 = K.A * std::pow(150.0 * K.B, K.C);
  K.rd_Limit = std::min(K.P150, 15.0);
  K.b_Capped = !(K.P150 < 15.0);
  K.Yu_mm = K.b_Capped ? std::exp(std::log(15.0 / K.A) / K.C - std::log(K.B)) : 150.0;
}

double Hybrid_Diameter_Factor(double b_m) {
  return b_m >= 0.3 ? 3.81 * std::log(b_m) + 5.6 : 1.0128636155181834 * b_m / 0.3;
}

void Residual_Strength_From_Blow_Count(double N, double& rd_psi, double& rd_kPa) {
  if (N > 16.0) {
    rd_psi = 5.15614817361111;
    rd_kPa = 35.55038871304321;
    return;
  }
  const double rd_psf =
      N < 5.0 ? 87.928907 * N / 5.0 : ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
  rd_psi = rd_psf / 144.0;
  rd_kPa = rd_psf / 20.8854351212083;
}

double Residual_Ultimate_Resistance(double S, double b, double gamma, double z) {
  return std::min(3.0 * S * b + gamma * b * z + 0.5 * S * z, 9.0 * S * b);
}

// The combinations without a case of their own take the case whose curve
// they describe, never the previous depth's. F1 false, F2 true, F3 false: the
// dilative curve up to the parabola and the residual curve beyond (2) when
// the power law meets the parabola before its end; when it meets it only
// beyond yu_res it first reaches the flat pu_res there, so the curve is the
// dilative curve up to y_3 and pu_res (3), and (y_int, p_int), above pu_res,
// lies on neither curve. All true, which needs equal values, is the dilative
// curve up to pu_res (3); all false the dilative curve, the parabola and the
// cap (4).
int Hybrid_Report_Case(bool F1, bool F2, bool F3, bool b_Crossing_Beyond_Parabola) {
  if (F1) {
    if (F2) return F3 ? 3 : 2;
    return F3 ? 1 : 4;
  }
  if (F2) return F3 || b_Crossing_Beyond_Parabola ? 3 : 2;
  return F3 ? 5 : 4;
}
