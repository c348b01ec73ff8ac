// User-input p-y curves: a layer's top and bottom curves interpolated by deflection and by vertical depth.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/run_state.hpp"
#include "input/block_reading.hpp"
#include "input/soil_records.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_values.hpp"

namespace {

constexpr PY_Plot_Texts kPlotTexts = {
    "User-input p-y curve depth (in), no. p-y points on curve no. ",
    "User-input p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for user-input p-y curve",
    "): y(m),  p(kN/m),  for user-input p-y curve",
};

// Report deflections as fractions of the pile width.
constexpr double REPORT_Y_FRACTIONS[PY_CURVE_POINTS] = {
    0.0,   0.0002, 0.00125, 0.0025, 0.00375, 0.005, 0.00625, 0.0075, 0.00875,
    0.01,  0.01125, 0.0125, 0.01375, 0.015,  0.04,  0.075,   0.1};

constexpr double SMALL_DEFLECTION = 1.0e-14;  // in / m: below it Es is the initial slope

// Curve j must hold at least two points, start at y = 0 and ascend strictly
// in y: then every segment has a width and the initial slope p_2 / y_2
// exists. Raises input error 137 naming the layer and the curve otherwise.
bool Check_User_Curve(int L, int j) {
  const char* Which = j == 2 * L - 1 ? "top" : "bottom";
  const int n = User_PY_Curve.i_Number_of_Points(j);
  const auto& Y = User_PY_Curve.rd_Y(j);
  std::string Problem;
  if (n < 2 || n > MAX_USER_PY_POINTS) {
    Problem = "has " + std::to_string(n) + (n == 1 ? " point" : " points");
  } else if (Y(1) != 0.0) {
    Problem = "starts at y = " + Format_E(Y(1), 12, 4, Run_Decimal_Symbol());
  } else {
    for (int k = 2; k <= n && Problem.empty(); ++k) {
      if (!(Y(k) > Y(k - 1))) {
        Problem = "has point " + std::to_string(k) + " at a deflection not above that of point " +
                  std::to_string(k - 1);
      }
    }
  }
  if (Problem.empty()) return true;
  std::string Detail = "Soil layer " + std::to_string(L) + " (User p-y): its " + Which +
                       " p-y curve " + Problem +
                       "; a p-y curve needs at least two points, the first at y = 0, with "
                       "deflections strictly ascending.";
  Raise_Input_Error(ERROR_INPUT_INCONSISTENT, Detail);
  return false;
}

// The layer's curve at vertical depth z: p at deflection y, and the initial
// slope k0, each linear in depth between the top curve (at zt) and the bottom
// curve (at zb); 0 outside zt .. zb. A depth within SOIL_DEPTH_TOLERANCE
// outside the range is on its end: a node depth formed as (i - 1) h misses a
// layer end by a rounding error (the tip node of a layer that ends at the
// tip would otherwise lose its spring). A layer of no thickness takes its top
// curve.
struct User_Curve_At_Depth {
  int j_Top;
  int j_Bottom;
  bool b_Inside;
  double rd_Weight;  // of the bottom curve, 0 at zt to 1 at zb

  User_Curve_At_Depth() = default;
  User_Curve_At_Depth(int L, double z) : j_Top(2 * L - 1), j_Bottom(2 * L) {
    const double zt = User_PY_Curve.rd_Curve_Depth(j_Top);
    const double zb = User_PY_Curve.rd_Curve_Depth(j_Bottom);
    b_Inside = zt - SOIL_DEPTH_TOLERANCE <= z && z <= zb + SOIL_DEPTH_TOLERANCE;
    const double rd_z = std::clamp(z, zt, std::max(zt, zb));
    rd_Weight = zb > zt ? (rd_z - zt) / (zb - zt) : 0.0;
  }

  double p(double y) const {
    if (!b_Inside) return 0.0;
    const double pt = fn_Table_Value_at_Depth_X(y, j_Top);
    const double pb = fn_Table_Value_at_Depth_X(y, j_Bottom);
    return pt + (pb - pt) * rd_Weight;
  }

  double k0() const {
    if (!b_Inside) return 0.0;
    auto Secant = [](int j) { return User_PY_Curve.rd_P(j)(2) / User_PY_Curve.rd_Y(j)(2); };
    const double kt = Secant(j_Top);
    const double kb = Secant(j_Bottom);
    return kt + (kb - kt) * rd_Weight;
  }
};

void Write_Report_Block(const PY_Point& P, const User_Curve_At_Depth& Curve_At_Depth) {
  Write_PY_Title("p-y Curve Computed by Interpolation Between User-input Curves");
  Write_PY_Integer_Line("Soil Layer Number", P.L, 12);
  Write_PY_Depth_Lines(P);
  Write_PY_Width_Line("Pile diameter", P.b);
  Write_PY_Multiplier_Lines(P, 3);
  PY_Curve_Points Curve;
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) {
    Curve.y(j) = REPORT_Y_FRACTIONS[j - 1] * P.b;
    Curve.p(j) = Curve_At_Depth.p(Curve.y(j));
  }
  Write_PY_Curve(P, kPlotTexts, Curve);
}

}  // namespace

void Compute_PY_User_Input(int L) {
  if (!Check_User_Curve(L, 2 * L - 1) || !Check_User_Curve(L, 2 * L)) return;
  Walk_PY_Layer_Points<User_Curve_At_Depth>(
      L,
      // The curves belong to depths of the soil profile: interpolate by the
      // vertical depth, also along a battered pile.
      [L](const PY_Point& P, User_Curve_At_Depth& S) {
        S = User_Curve_At_Depth(L, P.z);
        return true;
      },
      [](const PY_Point& P, const User_Curve_At_Depth& S) {
        const double y = Relative_Deflection(P);
        if (std::fabs(y) >= SMALL_DEFLECTION) {
          Store_Soil_Modulus(P, P.pmult * S.p(y) / (P.ymult * y));
        } else {
          Store_Soil_Modulus(P, S.k0());
        }
      },
      Write_Report_Block);
}
