// Soft-clay criteria: point evaluation, modulus storage, error blocks and report block shared by "SoftClay" and "SoftClyJ".
#include "soil/soft_clay_criterion.hpp"

#include <cmath>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "soil/layering_correction.hpp"
#include "soil/soil_state.hpp"
#include "soil/soil_values.hpp"

namespace {

// Layer 1 or 2 ends above the pile head when its bottom lies below this (in / m).
constexpr double ABOVE_HEAD_BOUND_US = -1.0e-8;
constexpr double ABOVE_HEAD_BOUND_SI = -2.54e-10;

void Report_No_Strength(const Soft_Clay_Variant& V) {
  V.Write_No_Strength_Lines(Messages(), true);
  V.Write_No_Strength_Lines(Report(), false);
  Report_Error(V.No_Strength_Code, V.i_No_Strength_Error);
}

void Report_Modulus_Not_A_Number(const Soft_Clay_Variant& V, int i_Node, bool b_Straight_Start) {
  const int k = b_Straight_Start ? 0 : 1;
  Output_Unit& Out = Report();
  Out.Line_Of(V.Not_A_Number_Heading[k]);
  Out.Blank_Line();
  Out.A(V.Not_A_Number_Text[k]).I(i_Node, 0).End_Line();
  Out.Blank_Line();
  Out.Line_Of("This problem is usually due to a required soil property or a y-multiplier equal to zero.");
  i_Error_Number = V.i_Not_A_Number_Error[k];
}

// Epsilon-50 at the point, or the default of its strength class. False (with
// V's error) when no class applies.
bool Take_Eps50(const Soft_Clay_Variant& V, const PY_Point& P, Soft_Clay_Point& S) {
  S.eps50 = fn_Eps50_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  if (S.eps50 <= 0.0 && !Default_Soft_Clay_Eps50(S.c, S.eps50)) {
    i_Error_Number = V.i_No_Eps50_Class_Error;
    return false;
  }
  return true;
}

// Soil values, resistance and curve of point P. False when an error stops
// the layer.
bool Evaluate_Point(const Soft_Clay_Variant& V, const PY_Point& P, Soft_Clay_Point& S) {
  S.c = fn_c(P.z);
  if (i_Error_Number > 0) return false;
  const bool b_On_Interface = Soil_Run_State.b_AtNode;
  S.gamma = fn_Avg_Unit_Weight_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  if (V.J_Source == Soft_Clay_J_Source::Soil_Profile) {
    S.J = fn_J_at_Depth_X(P.z);
    if (i_Error_Number > 0) return false;
  } else {
    S.J = Run_State.rd_Default_Soft_Clay_J;
  }
  if (!V.b_Eps50_After_Strength_Checks && !Take_Eps50(V, P, S)) return false;
  if (!b_On_Interface) Check_Soft_Clay_Strength(S.c);
  if (P.i != Pile_Solution_State.i_Layer_First_Node && S.c < SOFT_CLAY_MIN_STRENGTH) {
    Report_No_Strength(V);
    return false;
  }
  if (V.b_Eps50_After_Strength_Checks && !Take_Eps50(V, P, S)) return false;

  const double b = P.b;
  S.Xr = Matlock_Transition_Depth(S.c, b, S.gamma, S.J);
  const double rd_Bound = Unit_System.Pick(ABOVE_HEAD_BOUND_US, ABOVE_HEAD_BOUND_SI);
  S.zeq = Resistance_Depth(P, Layering_Correction.rd_Equivalent_Depth(P.L), rd_Bound);
  // Below the transition depth the flow-around resistance governs, and it
  // depends on the true depth only.
  if (V.b_True_Depth_Below_Transition && P.L != 1 && P.rd_Depth_Below_Ground > S.Xr)
    S.zeq = P.rd_Depth_Below_Ground;

  S.rd_pu_Flat = Matlock_Flat_Resistance(S.c, b, S.gamma, S.J, S.zeq);
  S.rd_pu_Deep = Matlock_Deep_Resistance(S.c, b);
  // In solve mode the direction of movement only picks the slope factor of
  // pu; on level ground it is not asked for, so that one evaluation of the
  // node serves both directions.
  const bool b_Needs_Direction = P.Mode != PY_Mode::Solve || Soft_Clay_Slope_Applied();
  const double s = b_Needs_Direction ? PY_Direction_Value(P) : 0.0;
  if (!Soft_Clay_Slope_Factors(P.L, s, S.Slope)) return false;
  const double pu = Matlock_Ultimate_Resistance(S.rd_pu_Flat, S.c, b, S.Slope);
  Build_Soft_Clay_Curve(pu, 2.5 * b * S.eps50, S.zeq, S.Xr, Analysis_Options.Loading, S.Curve);
  return true;
}

void Store_Modulus(const Soft_Clay_Variant& V, const PY_Point& P, const Soft_Clay_Point& S) {
  const double y = Relative_Deflection(P);
  const Soft_Clay_Curve& C = S.Curve;
  const bool b_Straight_Start = std::fabs(y) < C.y_lim;
  // The straight start takes no multipliers, and a zero deflection needs no
  // division.
  const double rd_Es =
      b_Straight_Start ? C.k_lim : P.pmult * Soft_Clay_p(C, y) / (P.ymult * y);
  if (std::isnan(rd_Es)) {
    Node_Soil_Springs.Es(P.i) = rd_Es;
    Report_Modulus_Not_A_Number(V, P.i, b_Straight_Start);
    return;
  }
  Store_Soil_Modulus(P, rd_Es);
}

void Write_Report_Block(const Soft_Clay_Variant& V, const PY_Point& P, const Soft_Clay_Point& S) {
  const bool b_Cycles = Analysis_Options.rd_Number_of_Cycles >= 2.0;
  const std::string_view Force = Unit_System.Pick("lb/in", "kN/m");
  Write_PY_Title(b_Cycles ? V.Cyclic_Title : V.Static_Title);
  Write_PY_Depth_And_Slope_Lines(P, S.zeq);
  Write_PY_Width_Line("Pile diameter", P.b);
  V.Write_Soil_Lines(S);
  Write_PY_Value_Line("y_50", S.Curve.y50, 12, 5, Unit_System.Pick("in", "m"));
  Write_PY_Multiplier_Lines(P, 3);
  if (b_Cycles) {
    Write_PY_Integer_Line("Number of cycles of loading", Whole_Number_Of_Cycles(), 12,
                          V.Cycles_Unit);
  }
  Write_PY_Value_Line("Positive-y Sloping Ground Factor", S.Slope.rd_Positive, 12, 3);
  Write_PY_Value_Line("Negative-y Sloping Ground Factor", S.Slope.rd_Negative, 12, 3);
  Write_PY_Value_Line("Sloping Ground Factor", S.Slope.rd_Used, 12, 3);
  Write_PY_Value_Line(V.Static_pu_Label, S.Curve.pu, 12, 3, Force);
  if (b_Cycles) Write_PY_Value_Line(V.Cyclic_pu_Label, S.Curve.p_cyc, 12, 3, Force);

  PY_Curve_Points Curve;
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) {
    const double rd_Multiple = Analysis_Options.Loading ? V.Cyclic_Report_Deflection(j)
                                                        : Soft_Clay_Static_Report_Deflection(j);
    Curve.y(j) = rd_Multiple * S.Curve.y50;
    Curve.p(j) = Soft_Clay_p(S.Curve, Curve.y(j));
  }
  Write_PY_Curve(P, P.b_Two_Directions ? V.Pair_Plot_Texts : V.Plot_Texts, Curve);
}

}  // namespace

void Compute_Soft_Clay_Layer(int L, const Soft_Clay_Variant& V) {
  Walk_PY_Layer_Points<Soft_Clay_Point>(
      L, [&V](const PY_Point& P, Soft_Clay_Point& S) { return Evaluate_Point(V, P, S); },
      [&V](const PY_Point& P, const Soft_Clay_Point& S) { Store_Modulus(V, P, S); },
      [&V](const PY_Point& P, const Soft_Clay_Point& S) { Write_Report_Block(V, P, S); });
}
