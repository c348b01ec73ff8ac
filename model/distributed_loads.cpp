// Distributed lateral loads at the nodes: tributary averages of load-versus-depth profiles.
#include "model/distributed_loads.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "model/pile_state.hpp"

LRFD_Nodal_Loads_Record LRFD_Nodal_Loads;

namespace {

// Names of the LRFD load types in the report, indexed by type from 1.
constexpr std::string_view kLRFD_Type_Names[LRFD_LOAD_TYPES] = {
    "Dead Loads",        "Live Loads", "Earthquake Loads", "Impact Loads",
    "Wind Loads",        "Water Loads", "Ice Loads",       "Horizontal Soil Pressures",
    "Live Roof Loads",   "Rain Loads", "Snow Loads",       "Temperature Loads",
    "Special Loads"};
constexpr int LRFD_TYPE_NAME_LENGTH = 30;  // the names are printed blank-padded to this

// Integral of the piecewise-linear profile (z, q) of N points over [lo, hi];
// the profile is 0 outside its first and last points. Where two points share a
// depth (a step in the load) the part of the interval above the step sees the
// load above it and the part below the load below it, also when the step lies
// at an end of the interval or of the profile. No point past N is read.
template <typename Profile_Column>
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

// The interval [lo, hi] of node depth X, clipped to the pile of length L.
struct Node_Interval {
  double lo;
  double hi;
};
Node_Interval Interval_Of(double X, double h, double L) {
  return {std::max(0.0, X - h / 2.0), std::min(L, X + h / 2.0)};
}

// The head and tip nodes carry half an increment.
double Tributary_Length(double X, double h, double L) {
  return X == 0.0 || X == L ? h / 2.0 : h;
}

void Write_LRFD_Type_Block(int t, int n) {
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("Distributed Lateral Loads for LRFD:");
  Out.Line_Of(std::string(35, '-')).Blank_Line();
  Out.Blank_Line();
  const std::string_view Name = kLRFD_Type_Names[t - 1];
  Out.A("Sums of Distributed Lateral Load Per Unit Length due to ").A(Name)
      .X(LRFD_TYPE_NAME_LENGTH - static_cast<int>(Name.size())).End_Line().Blank_Line();
  Out.Line_Of("   Depth     Distributed Load");
  Out.X(4).A(Unit_Labels.Unit_Length.View()).T(19).A(Unit_Labels.Unit_Line_Load.Trimmed())
      .End_Line();
  Out.Line_Of("----------   ----------------");
  const auto& q = LRFD_Nodal_Loads.rd_Nodal_Load(t);
  for (int i = 1; i <= n; ++i) {
    if (q(i) == 0.0) continue;
    Out.F(Pile_Nodes.X(i), 10, 2).X(3).F(q(i), 10, 2).End_Line();
  }
  Out.Blank_Line().Blank_Line();
}

}  // namespace

void LRFD_Nodal_Loads_Record::Reset() {
  const int n = std::min(i_Nodes_Used, static_cast<int>(MAX_NODES));
  for (int t = 1; t <= LRFD_LOAD_TYPES; ++t) {
    for (int i = 1; i <= n; ++i) rd_Nodal_Load(t)(i) = 0.0;
  }
  i_Nodes_Used = 0;
}

double fn_Distributed_Load_at_Depth_X(double X, int p) {
  if (p < 0 || p + 1 > MAX_PROFILES) return 0.0;
  const double h = Pile_Nodes.rd_Increment_Length;
  if (!(h > 0.0)) return 0.0;
  const double L = Pile_Nodes.rd_Pile_Length;
  const Distributed_Load_Profile_Record& D = Distributed_Load_Profile;
  const int N = std::min(D.i_Number_of_Distributed_Load_Points(p + 1),
                         MAX_DISTRIBUTED_LOAD_POINTS);
  const Node_Interval I = Interval_Of(X, h, L);
  const double F = Integrate_Profile(D.rd_Distributed_Load_Depth(p + 1),
                                     D.rd_Distributed_Load(p + 1), N, I.lo, I.hi);
  return F / Tributary_Length(X, h, L);
}

void Compute_LRFD_Distributed_Loads() {
  LRFD_Nodal_Loads.Reset();
  const int n = std::min(Pile_Nodes.i_Number_of_Nodes, static_cast<int>(MAX_NODES));
  const double h = Pile_Nodes.rd_Increment_Length;
  if (n < 1 || !(h > 0.0)) return;
  LRFD_Nodal_Loads.i_Nodes_Used = n;
  const double L = Pile_Property_Profile.PileLength;
  const LRFD_Unfactored_Load_Record& G = LRFD_Unfactored_Load;
  const int i_Groups = std::clamp(G.i_Number_of_LRFD_Loads, 0, MAX_LRFD_LOADS);
  for (int t = 1; t <= LRFD_LOAD_TYPES; ++t) {
    auto& q = LRFD_Nodal_Loads.rd_Nodal_Load(t);
    for (int g = 1; g <= i_Groups; ++g) {
      if (G.i_LRFD_Load_Type(g) != t) continue;
      const int N = std::min(G.i_Number_of_LRFD_Distributed_Points(g), MAX_LRFD_DISTRIBUTED_POINTS);
      for (int i = 1; i <= n; ++i) {
        const Node_Interval I = Interval_Of(Pile_Nodes.X(i), h, L);
        q(i) += Integrate_Profile(G.rd_LRFD_Distributed_Depth(g), G.rd_LRFD_Distributed_Load(g),
                                  N, I.lo, I.hi);
      }
    }
    // The first and last node carry half an increment.
    for (int i = 1; i <= n; ++i) q(i) /= i == 1 || i == n ? h / 2.0 : h;
  }
  for (int t = 1; t <= LRFD_LOAD_TYPES; ++t) {
    const auto& q = LRFD_Nodal_Loads.rd_Nodal_Load(t);
    bool b_Loaded = false;
    for (int i = 1; i <= n && !b_Loaded; ++i) b_Loaded = q(i) != 0.0;  // NaN counts as loaded
    if (b_Loaded) Write_LRFD_Type_Block(t, n);
  }
}

double fn_Factored_Distributed_Load(int i, int c) {
  if (i < 1 || i > MAX_NODES || c < 1 || c > MAX_LRFD_COMBINATIONS) return 0.0;
  double rd_Load = 0.0;
  for (int t = 1; t <= LRFD_LOAD_TYPES; ++t) {
    rd_Load += LRFD_Load_Combination.rd_LRFD_Load_Factor(c)(t) *
               LRFD_Nodal_Loads.rd_Nodal_Load(t)(i);
  }
  return rd_Load;
}
