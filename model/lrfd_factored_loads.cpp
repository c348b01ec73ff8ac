// LRFD factored pile-head loads: per combination shear, moment and thrust, and the distinct factored thrusts.
#include "model/lrfd_factored_loads.hpp"

#include <algorithm>
#include <cmath>

#include "input/axial_thrust_list.hpp"

LRFD_Factored_Loads_Record LRFD_Factored_Loads;
LRFD_Load_Type_Totals_Record LRFD_Load_Type_Totals;

namespace {

// Every combination's thrust has a slot of the distinct-thrust list.
static_assert(MAX_LRFD_COMBINATIONS <= MAX_THRUSTS);

void Clear_Factored_Loads() {
  LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  F.rd_Factored_Horizontal_Force.Fill(0.0);
  F.rd_Factored_Vertical_Force.Fill(0.0);
  F.rd_Factored_Shear.Fill(0.0);
  F.rd_Factored_Moment.Fill(0.0);
  F.rd_Factored_Axial_Thrust.Fill(0.0);
  F.b_Transformed_For_Batter = false;
}

void Sum_Load_Types() {
  const LRFD_Unfactored_Load_Record& L = LRFD_Unfactored_Load;
  LRFD_Load_Type_Totals_Record& T = LRFD_Load_Type_Totals;
  const int n = std::clamp(L.i_Number_of_LRFD_Loads, 0, MAX_LRFD_LOADS);
  for (int g = 1; g <= n; ++g) {
    const int t = L.i_LRFD_Load_Type(g);
    // The reader admits only types 1..13; another has no totals to join.
    if (t < 1 || t > LRFD_LOAD_TYPES) continue;
    T.rd_Total_Horizontal_Force(t) += L.rd_LRFD_Horizontal_Force(g);
    T.rd_Total_Moment(t) += L.rd_LRFD_Moment(g);
    T.rd_Total_Axial_Force(t) += L.rd_LRFD_Axial_Force(g);
    ++T.i_Number_of_Loads_of_Type(t);
  }
}

void Factor_Combination(int c) {
  LRFD_Load_Combination_Record& C = LRFD_Load_Combination;
  const LRFD_Load_Type_Totals_Record& T = LRFD_Load_Type_Totals;
  LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  if (!(C.rd_Phi_Flexure(c) > 0.0)) C.rd_Phi_Flexure(c) = LRFD_DEFAULT_PHI;
  if (!(C.rd_Phi_Shear(c) > 0.0)) C.rd_Phi_Shear(c) = LRFD_DEFAULT_PHI;
  double rd_Shear = 0.0;
  double rd_Moment = 0.0;
  double rd_Thrust = 0.0;
  for (int t = 1; t <= LRFD_LOAD_TYPES; ++t) {
    const double rd_Factor = C.rd_LRFD_Load_Factor(c)(t);
    rd_Shear += rd_Factor * T.rd_Total_Horizontal_Force(t);
    rd_Moment += rd_Factor * T.rd_Total_Moment(t);
    rd_Thrust += rd_Factor * T.rd_Total_Axial_Force(t);
  }
  F.rd_Factored_Horizontal_Force(c) = rd_Shear;
  F.rd_Factored_Vertical_Force(c) = rd_Thrust;
  F.rd_Factored_Shear(c) = rd_Shear;
  F.rd_Factored_Moment(c) = rd_Moment;
  F.rd_Factored_Axial_Thrust(c) = rd_Thrust;
}

// Horizontal force H and vertical force V become the shear across the pile
// and the force along it; the moment is unchanged.
void Transform_For_Batter(int n, double rd_Batter) {
  LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  const double rd_Cos = std::cos(rd_Batter);
  const double rd_Sin = std::sin(rd_Batter);
  for (int c = 1; c <= n; ++c) {
    const double H = F.rd_Factored_Horizontal_Force(c);
    const double V = F.rd_Factored_Vertical_Force(c);
    F.rd_Factored_Shear(c) = rd_Cos * H + rd_Sin * V;
    F.rd_Factored_Axial_Thrust(c) = -rd_Sin * H + rd_Cos * V;
  }
  F.b_Transformed_For_Batter = true;
}

// The factored thrusts of combinations 1..n, ascending, with every thrust
// closer than LRFD_THRUST_TOLERANCE to an earlier kept one removed; lbs or kN.
void Build_Unique_Thrusts(int n) {
  LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  auto& U = F.rd_Unique_Factored_Force;
  U.Fill(0.0);
  for (int c = 1; c <= n; ++c) U(c) = F.rd_Factored_Axial_Thrust(c);
  std::sort(U.Data(), U.Data() + n);
  int i_Count = n;
  for (int i = 1; i <= i_Count; ++i) {
    int j = i + 1;
    while (j <= i_Count) {
      if (std::fabs(U(j) - U(i)) < LRFD_THRUST_TOLERANCE) {
        for (int k = j; k < i_Count; ++k) U(k) = U(k + 1);
        U(i_Count) = 0.0;
        --i_Count;
      } else {
        ++j;
      }
    }
  }
  F.i_Number_of_Unique_Factored_Thrusts = i_Count;
}

// The last entry exactly equal to the combination's thrust; when the
// tolerance merged it into a neighbour so that none is equal, the nearest
// entry (the last of equally near ones), so that every combination points at
// a thrust of the list.
int Find_Unique_Thrust_Index(double rd_Thrust) {
  const LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  const int n = F.i_Number_of_Unique_Factored_Thrusts;
  int i_Exact = 0;
  int i_Nearest = 0;
  double rd_Nearest = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double rd_Entry = F.rd_Unique_Factored_Force(k);
    if (rd_Entry == rd_Thrust) i_Exact = k;
    const double rd_Distance = std::fabs(rd_Entry - rd_Thrust);
    if (i_Nearest == 0 || rd_Distance <= rd_Nearest) {
      i_Nearest = k;
      rd_Nearest = rd_Distance;
    }
  }
  return i_Exact != 0 ? i_Exact : i_Nearest;
}

}  // namespace

void LRFD_Factored_Loads_Record::Reset() {
  rd_Factored_Horizontal_Force.Fill(0.0);
  rd_Factored_Vertical_Force.Fill(0.0);
  rd_Factored_Shear.Fill(0.0);
  rd_Factored_Moment.Fill(0.0);
  rd_Factored_Axial_Thrust.Fill(0.0);
  b_Transformed_For_Batter = false;
  rd_Unique_Factored_Force.Fill(0.0);
  rd_Unique_Factored_Thrust.Fill(0.0);
  i_Number_of_Unique_Factored_Thrusts = 0;
  i_Factored_Thrust_Index.Fill(0);
}

void LRFD_Load_Type_Totals_Record::Reset() {
  rd_Total_Horizontal_Force.Fill(0.0);
  rd_Total_Moment.Fill(0.0);
  rd_Total_Axial_Force.Fill(0.0);
  i_Number_of_Loads_of_Type.Fill(0);
}

void Compute_LRFD_Factored_Loads() {
  LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  Clear_Factored_Loads();
  LRFD_Load_Type_Totals.Reset();
  Sum_Load_Types();

  const int n = std::clamp(LRFD_Load_Combination.i_Number_of_LRFD_Combinations, 0,
                           MAX_LRFD_COMBINATIONS);
  for (int c = 1; c <= n; ++c) Factor_Combination(c);
  const double rd_Batter = Pile_Batter_And_Slope.rd_Pile_Batter_Angle;
  if (std::fabs(rd_Batter) > LRFD_BATTER_TOLERANCE) Transform_For_Batter(n, rd_Batter);

  Build_Unique_Thrusts(n);
  F.i_Factored_Thrust_Index.Fill(0);
  for (int c = 1; c <= n; ++c) {
    F.i_Factored_Thrust_Index(c) = Find_Unique_Thrust_Index(F.rd_Factored_Axial_Thrust(c));
  }
  const int i_Count = F.i_Number_of_Unique_Factored_Thrusts;
  F.rd_Unique_Factored_Thrust.Fill(0.0);
  for (int k = 1; k <= i_Count; ++k) {
    F.rd_Unique_Factored_Thrust(k) = Convert_Force_To_List_Thrust(F.rd_Unique_Factored_Force(k));
  }
  Replace_Thrust_List(std::span<const double>(F.rd_Unique_Factored_Thrust.Data(), i_Count));
}
