// Loess resistance pieces shared by the "KS Loess" criterion and the layering correction.
#include "soil/loess_curve.hpp"

#include <algorithm>
#include <cmath>

#include "input/input_model.hpp"

bool Loess_Depth_Adjusted(double x, double b) { return x < 2.0 * b; }

double Loess_Adjusted_qc(double qc, double x, double b) {
  return Loess_Depth_Adjusted(x, b) ? qc * (x / (2.0 * b) + 0.5) : qc;
}

double Loess_Cycle_Divisor() {
  const double N = std::max(1.0, std::fabs(Analysis_Options.rd_Number_of_Cycles));
  return 1.0 + 0.24 * std::log(N);
}

double Loess_Ultimate_Resistance(double qc_Adjusted, double b) {
  return b * (0.409 * qc_Adjusted) / Loess_Cycle_Divisor();
}
