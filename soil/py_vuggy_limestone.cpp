// Vuggy limestone p-y criterion ("Vuggy LS"): two straight lines to 0.0024 b, then a small residual resistance; its texts.
#include <cmath>
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/errors.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/rock_values.hpp"
#include "soil/soil_values.hpp"

namespace {

constexpr double SMALL_DEFLECTION = 1.0e-14;

// Everything of one point that does not depend on the deflection.
struct Vuggy_Point {
  double su;     // half the uniaxial compressive strength, psi / kPa
  double gamma;  // average effective unit weight, pci / kN/m3
  double z;      // depth below the ground, in / m
  double b;      // pile width
  double y_A;    // 0.0004 b: end of the first line
  double p_A;    // 0.8 b su
  double y_B;    // 0.0024 b: end of the second line, where p reaches b su
  double K;      // 2000 su, the initial slope
};

double Vuggy_p(const Vuggy_Point& S, double y) {
  if (y < S.y_A) return S.K * y;
  if (y <= S.y_B) return S.p_A + 100.0 * S.su * (y - S.y_A);
  return 0.5 * S.gamma * S.b * S.z;  // the rock has failed
}

// Es at deflection y (the pile's own, without soil movement): K / ymult below
// 1e-14, the secant pmult p / (ymult y) from there.
double Vuggy_Es(const Vuggy_Point& S, double pmult, double ymult, double y) {
  if (y < SMALL_DEFLECTION) return S.K / ymult;
  return Vuggy_p(S, y) / y * pmult / ymult;
}

// Warning -308: a strength outside the range of the field tests.
void Check_Strength(double su) {
  if (Unit_System.b_US) {
    if (su < 500.0 || 2.0 * su > 2500.0) Record_Warning(-308);
  } else if (Unit_System.b_SI) {
    if (su < 3447.38 || 2.0 * su > 17236.89) Record_Warning(-308);
  }
}

bool Evaluate_Point(const PY_Point& P, Vuggy_Point& S) {
  const double qu = fn_c(P.z);
  if (i_Error_Number > 0) return false;
  S.su = 0.5 * qu;
  S.gamma = fn_Avg_Unit_Weight_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  const bool b_Below_Top = P.z > Soil_Layer.XLayerTop(P.L);
  if (b_Below_Top) Check_Strength(S.su);
  // Rock without strength resists nothing, and a negative one pulls: only
  // the top of the layer may meet a neighbour without strength.
  if (qu < 0.0 || (qu == 0.0 && b_Below_Top) || std::isnan(qu)) {
    return Reject_Rock_Value(
        P.L, P.z,
        "the uniaxial compressive strength qu is " + Format_F(qu, 0, 3, Run_Decimal_Symbol()),
        "qu must be above 0 below the top of the layer");
  }
  S.z = P.rd_Depth_Below_Ground;
  S.b = P.b;
  S.y_A = 0.0004 * P.b;
  S.p_A = 0.8 * P.b * S.su;
  S.y_B = 0.0024 * P.b;
  S.K = 2000.0 * S.su;
  return true;
}

void Store_Modulus(const PY_Point& P, const Vuggy_Point& S) {
  const double y = std::fabs(Node_Results.Y(P.i)) / P.ymult;
  Store_Soil_Modulus_Only(P, Vuggy_Es(S, P.pmult, P.ymult, y));
}

constexpr PY_Plot_Texts kPlotTexts = {
    "Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
    "Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for vuggy limestone rock",
    "): y(m),  p(kN/m),  for vuggy limestone rock",
};

void Write_Report_Block(const PY_Point& P, const Vuggy_Point& S) {
  Write_PY_Title("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
  Write_PY_Integer_Line("Soil Layer Number", P.L, 12);
  Write_PY_Depth_Lines(P);
  Write_PY_Width_Line("Pile diameter", P.b);
  Write_PY_Value_Line("Uniaxial compressive strength", 2.0 * S.su, 12, 3, Unit_System.Pick("psi", "kPa"));
  Write_PY_Multiplier_Lines(P, 5);
  PY_Curve_Points Curve;
  Curve.y(1) = 0.0;
  Curve.y(2) = S.y_A;
  for (int j = 3; j <= 16; ++j) Curve.y(j) = Curve.y(j - 1) + (S.y_B - S.y_A) / 15.0;
  Curve.y(17) = S.y_B;
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) Curve.p(j) = Vuggy_p(S, Curve.y(j));
  Write_PY_Curve(P, kPlotTexts, Curve);
}

}  // namespace

void Compute_PY_Vuggy_Limestone(int L) {
  Walk_PY_Layer_Points<Vuggy_Point>(L, Evaluate_Point, Store_Modulus, Write_Report_Block);
}
