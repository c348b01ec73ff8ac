// Matlock soft-clay curve shared by the soft-clay criteria and the layering correction: default epsilon-50, resistance, sloping ground and p(y).
#include "soil/soft_clay_curve.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/cube_root.hpp"
#include "base/errors.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "soil/py_frame.hpp"

namespace {

// Strength class bounds of the default epsilon-50: 500, 1000, 2000 and 4000
// psf, in psi and in kPa.
constexpr double EPS50_BOUNDS_US[4] = {3.4722222222222223, 6.944444444444445, 13.88888888888889,
                                       27.77777777777778};
constexpr double EPS50_BOUNDS_SI[4] = {23.94012949016667, 47.88025898033334, 95.76051796066668,
                                       191.52103592133335};

// The straight start: k_lim = 0.5 (1e-5)^(1/3) pu / (3e-5 y50).
constexpr double LIMIT_P_FACTOR = 0.010772173450159421;
// This is three times LIMIT_Y_FRACTION, which makes k_lim the tangent of 0.5 pu (y / y50)^(1/3) at
// y_lim, a third of the secant there. Change the two together with LIMIT_P_FACTOR.
constexpr double LIMIT_Y_FACTOR = 3.0000000000000004e-05;
constexpr double LIMIT_Y_FRACTION = 1.0e-5;  // y_lim / y50
// One tolerance serves two quantities: the effective slope angle and the direction value s.
constexpr double DIRECTION_TOLERANCE = 1.0e-20;

}  // namespace

bool Default_Soft_Clay_Eps50(double c, double& rd_Eps50) {
  const double* Bounds = nullptr;
  if (Unit_System.b_US) Bounds = EPS50_BOUNDS_US;
  if (Unit_System.b_SI) Bounds = EPS50_BOUNDS_SI;
  // A NaN strength has to leave here, because it fails every comparison below and would end in the
  // last class with 0.004. On false, rd_Eps50 keeps the caller's value.
  if (Bounds == nullptr || std::isnan(c)) return false;
  // A strength equal to a bound belongs to the class above it. In US units, 5 psi gives 0.01 and
  // 10 psi gives 0.005.
  if (c < Bounds[0]) rd_Eps50 = 0.02;
  else if (c < Bounds[1]) rd_Eps50 = 0.01;
  else if (c < Bounds[3]) rd_Eps50 = 0.005;
  else rd_Eps50 = 0.004;
  return true;
}

void Check_Soft_Clay_Strength(double c) {
  if (Unit_System.b_US && c > SOFT_CLAY_STRENGTH_LIMIT_US) Record_Warning(-3041);
  if (Unit_System.b_SI && c > SOFT_CLAY_STRENGTH_LIMIT_SI) Record_Warning(-3042);
}

double Matlock_Transition_Ratio(double c, double b, double gamma, double J) {
  const double rd_Numerator = 6.0 * c * b;
  // The zero test comes before the division so that zero strength over a zero denominator yields 0
  // instead of NaN.
  return rd_Numerator == 0.0 ? 0.0 : rd_Numerator / (c * J + b * gamma);
}

double Matlock_Transition_Depth(double c, double b, double gamma, double J) {
  const double rd_Ratio = Matlock_Transition_Ratio(c, b, gamma, J);
  const double rd_Minimum = 2.5 * b;
  // For c = 5 psi, b = 24 in, gamma = 0.03 pci and J = 0.5 the ratio is 720 / 3.22 = 223.6 in,
  // above the minimum of 60 in. A NaN ratio fails the comparison and gives the minimum.
  return rd_Ratio > rd_Minimum ? rd_Ratio : rd_Minimum;
}

bool Is_Usable_Transition_Depth(double Xr) { return Xr > 0.0 && std::isfinite(Xr); }

double Matlock_Flat_Resistance(double c, double b, double gamma, double J, double z) {
  return 3.0 * c * b + gamma * b * z + J * c * z;
}

double Matlock_Deep_Resistance(double c, double b) { return 9.0 * c * b; }

double Matlock_Level_Ground_Resistance(double c, double b, double gamma, double J, double z) {
  return std::min(Matlock_Flat_Resistance(c, b, gamma, J, z), Matlock_Deep_Resistance(c, b));
}

bool Soft_Clay_Slope_Factors(int L, double s, Soft_Clay_Slope& F) {
  const double theta = Pile_Batter_And_Slope.rd_Slope_Minus_Batter;
  double rd_Same = 1.0;
  double rd_Opposite = 1.0;
  if (!Clay_Sloping_Ground_Factors(L, rd_Same, rd_Opposite)) return false;
  // Deflection in the sense of the slope meets the smaller factor.
  F.rd_Positive = theta > DIRECTION_TOLERANCE ? rd_Same : rd_Opposite;
  // With theta = 0.1 and s = -1 the factor used is rd_Opposite; with theta = -0.1 and s = -1 it is
  // rd_Same.
  F.rd_Negative = theta > DIRECTION_TOLERANCE ? rd_Opposite : rd_Same;
  F.rd_Used = 1.0;
  if (s > DIRECTION_TOLERANCE) F.rd_Used = F.rd_Positive;
  if (s < -DIRECTION_TOLERANCE) F.rd_Used = F.rd_Negative;
  F.b_Applied = std::fabs(theta) > DIRECTION_TOLERANCE;
  return true;
}

bool Soft_Clay_Slope_Applied() {
  return std::fabs(Pile_Batter_And_Slope.rd_Slope_Minus_Batter) > DIRECTION_TOLERANCE;
}

double Matlock_Ultimate_Resistance(double rd_pu_Flat, double c, double b, const Soft_Clay_Slope& F) {
  const double rd_Shallow = (F.b_Applied ? F.rd_Used : 1.0) * rd_pu_Flat;
  const double rd_Deep = Matlock_Deep_Resistance(c, b);
  // The cap is taken after the slope factor, so the slope matters only where the factored value
  // stays below the deep one: 1500 x 0.8 = 1200 against 1080 gives 1080, as on level ground.
  return rd_Shallow < rd_Deep ? rd_Shallow : rd_Deep;
}

void Build_Soft_Clay_Curve(double pu, double y50, double zeq, double Xr, bool b_Cyclic,
                           Soft_Clay_Curve& C) {
  C.b_Cyclic = b_Cyclic;
  C.pu = pu;
  C.y50 = y50;
  C.p_cyc = SOFT_CLAY_CYCLIC_PLATEAU * pu;
  // Above Xr the residual falls with depth; a transition depth that cannot
  // scale it leaves the curve at its plateau.
  const bool b_Usable_Xr = Is_Usable_Transition_Depth(Xr);
  // The minimum keeps the residual from rising above the plateau once zeq exceeds Xr. With zeq =
  // 50 and Xr = 200, p_res is a quarter of p_cyc, about 0.18 pu.
  C.p_res = b_Usable_Xr ? std::min(C.p_cyc, C.p_cyc * zeq / Xr) : C.p_cyc;
  C.b_Deep = b_Usable_Xr && !(zeq < Xr);
  C.k_lim = LIMIT_P_FACTOR * pu / (LIMIT_Y_FACTOR * y50);
  C.y_lim = LIMIT_Y_FRACTION * y50;
}

double Soft_Clay_p(const Soft_Clay_Curve& C, double y) {
  if (std::fabs(y) < C.y_lim) return C.k_lim * y;
  if (y <= 3.0 * C.y50) return 0.5 * C.pu * Cube_Root(y / C.y50);
  if (C.b_Cyclic) {
    if (C.b_Deep) return C.p_cyc;
    if (y > 15.0 * C.y50) return C.p_res;
    // Linear over the 12 y50 between 3 y50 and 15 y50; at y = 9 y50 the result is midway between
    // p_cyc and p_res.
    return C.p_cyc + (y - 3.0 * C.y50) * (C.p_res - C.p_cyc) / (12.0 * C.y50);
  }
  // At 8 y50 the cube root is 2, so this branch reaches exactly pu and meets the constant part
  // without a step.
  if (y <= 8.0 * C.y50) return 0.5 * C.pu * Cube_Root(y / C.y50);
  return C.pu;
}

double Soft_Clay_Static_Report_Deflection(int j) {
  if (j <= 1) return 0.0;
  if (j >= 17) return 8.5;
  // Cubing r undoes the cube root of the curve, so the report points are evenly spaced in p: p /
  // pu = (j - 1) / 15. For j = 10, r = 1.2, y = 1.728 y50 and p = 0.6 pu.
  const double r = 2.0 * (j - 1) / 15.0;
  return r * r * r;
}

int Whole_Number_Of_Cycles() {
  const double rd_Whole = std::trunc(Analysis_Options.rd_Number_of_Cycles);
  constexpr int LARGEST = std::numeric_limits<int>::max();
  // The negated comparison also catches NaN, and it must precede the cast, which is undefined for
  // a value that int cannot hold.
  if (!(rd_Whole < static_cast<double>(LARGEST))) return LARGEST;
  return static_cast<int>(rd_Whole);
}
