// Distributed lateral loads at the nodes: tributary averages of load-versus-depth profiles.
#include "engine/distributed_loads.hpp"

#include <algorithm>

#include "engine/pile_state.hpp"
#include "input/input_model.hpp"

namespace {

using Profile_Column = Fixed_Array<double, 1, MAX_DISTRIBUTED_LOAD_POINTS>;

// Integral of the piecewise-linear profile (z, q) of N points over [lo, hi];
// the profile is 0 outside its first and last points. Where two points share a
// depth (a step in the load) the part of the interval above the step sees the
// load above it and the part below the load below it, also when the step lies
// at an end of the interval or of the profile. No point past N is read.
double Integrate_Profile(const Profile_Column& z, const Profile_Column& q, int N, double lo,
                         double hi) {
  if (N <= 0 || !(lo < hi) || z(1) >= hi || lo > z(N)) return 0.0;

  // Lower end: the interval start, or the profile start inside the interval.
  const double a = std::max(lo, z(1));
  int l = 1;
  while (l < N && z(l) < a) ++l;
  double q_a;
  if (z(l) == a) {
    while (l < N && z(l + 1) == a) ++l;  // the last point at this depth
    q_a = q(l);
  } else {
    q_a = q(l - 1) + (a - z(l - 1)) * (q(l) - q(l - 1)) / (z(l) - z(l - 1));
  }

  // Upper end: the interval end, or the profile end inside the interval.
  const double b = std::min(hi, z(N));
  int v = 1;
  while (v < N && z(v) < b) ++v;
  double q_b;
  if (z(v) == b) {
    q_b = q(v);  // the first point at this depth
  } else {
    q_b = q(v - 1) + (b - z(v - 1)) * (q(v) - q(v - 1)) / (z(v) - z(v - 1));
  }

  // Trapezoids through the points strictly inside (a, b).
  double F = 0.0;
  double x_Previous = a;
  double q_Previous = q_a;
  for (int j = l; j <= N && z(j) < b; ++j) {
    if (z(j) <= a) continue;
    F += (z(j) - x_Previous) * (q_Previous + q(j)) / 2.0;
    x_Previous = z(j);
    q_Previous = q(j);
  }
  F += (b - x_Previous) * (q_Previous + q_b) / 2.0;
  return F;
}

}  // namespace

double fn_Distributed_Load_at_Depth_X(double X, int p) {
  if (p < 0 || p + 1 > MAX_PROFILES) return 0.0;
  const double h = Pile_Nodes.rd_Increment_Length;
  if (!(h > 0.0)) return 0.0;
  const double L = Pile_Nodes.rd_Pile_Length;
  const Distributed_Load_Profile_Record& D = Distributed_Load_Profile;
  const int N = std::min(D.i_Number_of_Distributed_Load_Points(p + 1),
                         MAX_DISTRIBUTED_LOAD_POINTS);
  const double lo = std::max(0.0, X - h / 2.0);
  const double hi = std::min(L, X + h / 2.0);
  const double F = Integrate_Profile(D.rd_Distributed_Load_Depth(p + 1),
                                     D.rd_Distributed_Load(p + 1), N, lo, hi);
  // The head and tip nodes carry half an increment.
  if (X == 0.0 || X == L) return F / (h / 2.0);
  return F / h;
}

void Compute_LRFD_Distributed_Loads() {}

double fn_Factored_Distributed_Load(int, int) { return 0.0; }
