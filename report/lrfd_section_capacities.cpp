// Section capacities the LRFD performance table checks: moment capacity per section and thrust, node plastic moments and shear capacities.
#include "report/lrfd_section_capacities.hpp"

#include <cmath>

#include "engine/lrfd_factored_loads.hpp"
#include "input/unit_labels.hpp"

// Shared by the functions below: Set_Elastic_Plastic_Capacities fills the moment, node plastic
// moment and shear values, and Capacity_Thrust_Position reads only the thrust lists and their
// counts.
LRFD_Section_Capacities_Record LRFD_Section_Capacities;

// A thrust count of 0 means no list is stored, which sends Capacity_Thrust_Position to the
// combination's own thrust index.
void LRFD_Section_Capacities_Record::Reset() {
  for (long s = 1; s <= MAX_SECTIONS; ++s) {
    rd_Moment_Capacity(s).Fill(0.0);
    rd_Thrust(s).Fill(0.0);
  }
  i_Number_of_Thrusts.Fill(0);
  rd_Node_Plastic_Moment.Fill(0.0);
  rd_Node_Shear_Capacity.Fill(0.0);
}

namespace {

constexpr double PI = 3.141592653589793;
// The last point of an elastic-plastic curve lies 50 steps of 2e-8 above the
// plastic moment.
constexpr double LAST_POINT_FACTOR = 1.0 + 2.0e-8 * 50.0;

// v at depth X on the line through (xt, top) and (xb, bottom), L = xb - xt.
double Along_Section(double rd_Top, double rd_Bottom, double L, double xb, double X) {
  // Measured from the bottom end, so L must not be 0. With 10 at the top, 20 at the bottom, L =
  // 100 and xb = 150, depth 100 gives 20 + 0.1 * (-50) = 15.
  return rd_Bottom + (rd_Bottom - rd_Top) / L * (X - xb);
}

// Plastic moment at depth X of an elastic-plastic section: the top section's
// extreme-fibre stress times the section modulus at X.
double Plastic_Moment_At(const Pile_Section_Data& S, double X) {
  const double Mt = S.PlasticMomentTop;
  const double L = S.SectionLength;
  const double xb = S.SectionBottomDepth;
  auto At = [&](double rd_Top, double rd_Bottom) {
    return Along_Section(rd_Top, rd_Bottom, L, xb, X);
  };
  switch (S.i_Elastic_Shape) {
    case SHAPE_RECTANGULAR: {
      // Without taper the input moment is returned unchanged, free of rounding from the stress and
      // modulus steps.
      if (S.ElasticDepthTop == S.ElasticDepthBottom && S.ElasticWidthTop == S.ElasticWidthBottom)
        return Mt;
      const double sigma = Mt * (S.ElasticDepthTop / 2.0) / S.InertiaTop;
      const double D = At(S.ElasticDepthTop, S.ElasticDepthBottom);
      const double w = At(S.ElasticWidthTop, S.ElasticWidthBottom);
      // Inertia over half depth. With Mt = 1000, top depth 10, width 12 and inertia 1000, sigma is
      // 5; where the depth reaches 20 the result is 5 * 8000 / 10 = 4000.
      return sigma * w * D * D * D / 12.0 / (D / 2.0);
    }
    case SHAPE_CIRCULAR:
    case SHAPE_EMBEDDED_POLE: {
      if (S.ElasticWidthTop == S.ElasticWidthBottom) return Mt;
      const double sigma = Mt * (S.ElasticWidthTop / 2.0) / S.InertiaTop;
      const double D = At(S.ElasticWidthTop, S.ElasticWidthBottom);
      return sigma * (PI / 64.0) * std::pow(D, 4) / (D / 2.0);
    }
    case SHAPE_PIPE: {
      // The depth fields hold the wall thickness here, so a pipe of constant diameter can still
      // taper.
      if (S.ElasticWidthTop == S.ElasticWidthBottom && S.ElasticDepthTop == S.ElasticDepthBottom)
        return Mt;
      const double sigma = Mt * (S.ElasticWidthTop / 2.0) / S.InertiaTop;
      const double D = At(S.ElasticWidthTop, S.ElasticWidthBottom);
      const double t = At(S.ElasticDepthTop, S.ElasticDepthBottom);
      return sigma * (PI / 64.0) * (std::pow(D, 4) - std::pow(D - 2.0 * t, 4)) / (D / 2.0);
    }
    case SHAPE_H_STRONG_AXIS:
    case SHAPE_H_WEAK_AXIS: return Mt;
    // Other shapes interpolate the plastic moment itself, the one case that reads the bottom
    // value.
    default: return At(S.PlasticMomentTop, S.PlasticMomentBottom);
  }
}

void Set_Section_Capacities(int s) {
  LRFD_Section_Capacities_Record& C = LRFD_Section_Capacities;
  const Pile_Section_Data& S = Pile_Section.Section(s);
  // The curve's last moment, in kip-in in US runs, as the capacity in in-lb.
  const double rd_Kip = Unit_System.rd_Force_Per_Table_Force;
  const double rd_Curve_Moment = S.PlasticMomentTop * LAST_POINT_FACTOR / rd_Kip;
  // The capacity does not vary with thrust, so every position gets it: a plastic moment of
  // 5,000,000 is stored as about 5,000,005.
  C.rd_Moment_Capacity(s).Fill(rd_Kip * rd_Curve_Moment);
  const int i_First = Pile_Nodes.i_Section_First_Node(s);
  const int i_Last = Pile_Nodes.i_Section_Last_Node(s);
  for (int i = i_First; i >= 1 && i <= i_Last && i <= Pile_Nodes.i_Number_of_Nodes; ++i) {
    // Node 1 takes the top values without a depth test, since the strict comparison below would
    // reject a node lying exactly at the section top.
    if (i == 1) {
      C.rd_Node_Plastic_Moment(1) = S.PlasticMomentTop;
      C.rd_Node_Shear_Capacity(1) = S.ShearCapacity;
      continue;
    }
    const double X = Pile_Nodes.X(i);
    // A node on the boundary of two sections belongs to the upper one. Skipped nodes keep the
    // values they had.
    if (!(X > S.SectionTopDepth && X <= S.SectionBottomDepth)) continue;
    C.rd_Node_Shear_Capacity(i) =
        S.b_Varying_Stiffness ? Along_Section(S.ShearCapacity, S.ShearCapacityBottom,
                                              S.SectionLength, S.SectionBottomDepth, X)
                              : S.ShearCapacity;
    C.rd_Node_Plastic_Moment(i) = Plastic_Moment_At(S, X);
  }
}

}  // namespace

void Set_Elastic_Plastic_Capacities() {
  for (int s = 1; s <= Pile_Section.i_Number_of_Sections && s <= MAX_SECTIONS; ++s) {
    if (Pile_Section.Section(s).i_Section_Type == SECTION_ELASTIC_PLASTIC) {
      Set_Section_Capacities(s);
    }
  }
}

int Capacity_Thrust_Position(int s, int c) {
  if (s < 1 || s > MAX_SECTIONS || c < 1 || c > MAX_LRFD_COMBINATIONS) return 1;
  const LRFD_Section_Capacities_Record& C = LRFD_Section_Capacities;
  const int N = C.i_Number_of_Thrusts(s) > MAX_THRUSTS ? MAX_THRUSTS : C.i_Number_of_Thrusts(s);
  if (N < 1) {
    const int i_Index = LRFD_Factored_Loads.i_Factored_Thrust_Index(c);
    return i_Index >= 1 && i_Index <= MAX_THRUSTS ? i_Index : 1;
  }
  const double rd_Thrust =
      LRFD_Factored_Loads.rd_Factored_Axial_Thrust(c) / Unit_System.rd_Force_Per_Table_Force;
  const auto& T = C.rd_Thrust(s);
  // Searching from the end returns the last of equal entries: 50 in the list 0, 50, 50 gives 3.
  for (int t = N; t >= 1; --t) {
    if (T(t) == rd_Thrust) return t;
  }
  // This walk relies on ascending thrusts: in 0, 50, 100 a thrust of 70 gives 2, -10 gives 1 and
  // 120 gives 3.
  int k = 1;
  while (k < N && T(k + 1) <= rd_Thrust) ++k;
  return k;
}
