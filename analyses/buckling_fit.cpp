// Hyperbolic fit of pile-head deflection against axial thrust, and the buckling capacity it gives.
#include "analyses/buckling_fit.hpp"

#include <algorithm>
#include <cmath>

#include "base/error_registry.hpp"

Buckling_Fit Fit_Buckling_Hyperbola(const Buckling_Series& P, const Buckling_Series& y, int m,
                                    int i_Stable_Trials) {
  Buckling_Fit Fit{m, false, 0.0, 0.0, 0.0, 0.0, false};
  if (m > 2) {
    for (int j = 2; j <= m; ++j) {
      if (y(j) * y(1) <= 0.0) {
        Fit.i_Points = j - 1;
        break;
      }
    }
  }
  // The trials from the first one past buckling on are equilibria the pile
  // cannot hold: their deflections say nothing of the curve below buckling.
  Fit.i_Points = std::clamp(std::min(Fit.i_Points, i_Stable_Trials), 0, m);
  const int m_Cut = Fit.i_Points;
  const int c = m_Cut - 1;
  // One point (or none) after the cut gives no line.
  if (c < 2) return Fit;
  double rd_Mean_x = 0.0;
  double rd_Mean_z = 0.0;
  for (int j = 2; j <= m_Cut; ++j) {
    const double x = y(j) - y(1);
    rd_Mean_x += x;
    rd_Mean_z += x / P(j);
  }
  rd_Mean_x /= c;
  rd_Mean_z /= c;
  double Sxz = 0.0;
  double Sxx = 0.0;
  double Szz = 0.0;
  for (int j = 2; j <= m_Cut; ++j) {
    const double dx = (y(j) - y(1)) - rd_Mean_x;
    const double dz = (y(j) - y(1)) / P(j) - rd_Mean_z;
    Sxz += dx * dz;
    Sxx += dx * dx;
    Szz += dz * dz;
  }
  Fit.b_Fitted = true;
  Fit.a = Sxz / Sxx;
  Fit.b = rd_Mean_z - Fit.a * rd_Mean_x;
  Fit.rd_Fitted_Capacity = 1.0 / Fit.a;
  if (std::isnan(Fit.a)) {
    Fit.a = 0.0;
    Fit.rd_Fitted_Capacity = 0.0;
  }
  if (std::isnan(Fit.b)) Fit.b = 1.0;
  const double r = Sxz / (c * std::sqrt(Sxx / c) * std::sqrt(Szz / c));
  Fit.rd_R_Squared = std::isnan(r) ? 0.0 : r * r;
  Fit.b_Usable = std::isfinite(Fit.rd_Fitted_Capacity) && Fit.rd_Fitted_Capacity > 0.0;
  return Fit;
}

bool Check_Buckling_Fit_Finite(const Buckling_Fit& Fit) {
  const struct {
    const char* Quantity;
    double rd_Value;
  } kValues[] = {
      {"fitted buckling capacity 1/a", Fit.rd_Fitted_Capacity},
      {"fitting parameter a", Fit.a},
      {"fitting parameter b", Fit.b},
      {"R-squared of the fit", Fit.rd_R_Squared},
  };
  for (const auto& Each : kValues) {
    if (std::isfinite(Each.rd_Value)) continue;
    Raise_Result_Not_Finite("Pile buckling analysis", Each.Quantity, "hyperbolic fit",
                            Each.rd_Value);
    return false;
  }
  return true;
}

double Buckling_Capacity(const Buckling_Fit& Fit, double rd_Max_Load, double rd_Last_Thrust) {
  if (rd_Max_Load > rd_Last_Thrust) return rd_Last_Thrust;
  if (!Fit.b_Usable) return rd_Last_Thrust;
  return std::min(rd_Max_Load, Fit.rd_Fitted_Capacity);
}
