// Sand coefficients A and B: table interpolation against depth over pile width and the polynomial fits.
#include "soil/sand_coefficients.hpp"

double fn_Coef_at_xB(double x, double b, const Coef_Table& Coef, const Coef_Table& XB) {
  constexpr int N = COEF_TABLE_POINTS;
  const double r = x / b;
  // Point k of the tables (from 1) is element k - 1.
  auto C = [&Coef](int k) { return Coef[k - 1]; };
  auto R = [&XB](int k) { return XB[k - 1]; };
  if (r > R(N)) return C(N);
  int i = N;
  for (int k = 2; k <= N; ++k) {
    if (R(k) > r) {
      i = k;
      break;
    }
  }
  return C(i - 1) + (r - R(i - 1)) * (C(i) - C(i - 1)) / (R(i) - R(i - 1));
}

void Compute_Sand_A_B(double z, double b, bool b_Cyclic, double& A, double& B) {
  const double r = z / b;
  if (r > 4.5) {
    A = 0.88;
    B = b_Cyclic ? 0.55 : 0.5;
    return;
  }
  if (!b_Cyclic) {
    A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
    B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r +
        2.231503527;
  } else {
    A = (((0.085777777176 - 0.006414918343 * r) * r - 0.39451281907) * r + 0.66530380578) * r +
        0.69106991751;
    B = (((0.031137529453 - 0.00022843825948 * r) * r - 0.25846270511) * r + 0.56156876456) * r +
        0.51513983583;
  }
}
