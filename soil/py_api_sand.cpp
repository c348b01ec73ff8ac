// API sand p-y criterion ("API Sand"): p = A pu tanh(k x y / (A pu)), static and cyclic, with sloping ground and the default k.
#include <cmath>
#include <string_view>

#include "base/errors.hpp"
#include "base/math_constants.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/sand_resistance.hpp"
#include "soil/soil_state.hpp"
#include "soil/soil_values.hpp"

namespace {

constexpr PY_Plot_Texts kPlotTexts = {
    "API sand p-y curve depth (in), no. p-y points on curve no. ",
    "API sand p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for API sand",
    "): y(m),  p(kN/m),  for API sand",
};

constexpr double ABOVE_HEAD_BOUND = -1.0e-8;  // layer 1 or 2 ends above the pile head, in / m
constexpr double MIN_PHI = 1.0e-10;           // rad: no friction angle
constexpr double LEVEL_GROUND = 1.0e-10;      // rad
constexpr double DIRECTION_TOLERANCE = 1.0e-14;
constexpr double SMALL_DEFLECTION = 1.0e-14;  // in / m: below it Es is the initial modulus
constexpr double MIN_DEPTH = 1.0e-10;         // in / m below the ground: no resistance above
// Report deflection step: tanh's argument runs from 0 to 2 pi over 16 steps.
constexpr double REPORT_STEP_FACTOR = 0.39269908169872414;  // pi / 8
// The step when the curve has no initial slope: 0.05 in, in in and in m.
constexpr double REPORT_STEP_US = 0.05;
constexpr double REPORT_STEP_SI = 0.00127;

struct API_Sand_Point {
  double gamma;      // average effective unit weight, pci / kN/m3
  double phi_deg;    // friction angle, degrees
  Sand_Angle_Terms T;
  double k;          // subgrade modulus, pci / kN/m3
  bool b_Default_k;  // the layer has no k: the printed curve says so
  double x;          // true depth below the ground, in / m
  double H;          // curve depth, in / m
  double C1, C2, C3;
  double pus, pud, pu;
  double A;
  double kx;         // initial modulus k x, lb/in^2 / kN/m^2
};

// Input error 1: no friction angle at a point after the first of the layer.
void Report_No_Friction_Angle(int L) {
  for (Output_Unit* Unit : {&Messages(), &Report()}) {
    Output_Unit& Out = *Unit;
    Out.Line_Of("**** Input Data Error No. 1 ****").Blank_Line();
    Out.Line_Of("An error was detected in the input data when computing a p-y.");
    Out.A("curve using the API sand criteria for layer ").I(L, 0).A(".").End_Line().Blank_Line();
    Write_Lines(Out, {"Problem:  A zero was input for the friction angle for sand.", "",
                      "Solution:  Check the friction angle values and revise the ",
                      "data to correct this problem.", ""});
  }
  Report_Error("INP00001", 101);
}

// Input error 2: the slope is steeper than the friction angle.
void Report_Unstable_Slope(int L, double phi_deg) {
  for (Output_Unit* Unit : {&Messages(), &Report()}) {
    Output_Unit& Out = *Unit;
    Out.Line_Of("**** Input Data Error No. 2 ****").Blank_Line();
    Out.Line_Of("An error was detected in the input data when computing a p-y curve using the ");
    Out.A("API criteria for sand for layer ").I(L, 0).A(".").End_Line().Blank_Line();
    Write_Lines(Out, {"Problem:  The combined angles of pile batter and ground slope can not be ",
                      "          greater than the internal friction angle of the sand.", "",
                      "Solution: Set the combined values for pile batter and ground slope angle to ",
                      "          be less than the angle of friction.", ""});
  }
  const double rd_Slope = Pile_Batter_And_Slope.rd_Ground_Slope_Angle * 180.0 / Pi;
  if (rd_Slope > phi_deg) {
    for (Output_Unit* Unit : {&Report(), &Messages()})
      Write_Slope_Above_Friction_Lines(*Unit, L, rd_Slope, phi_deg);
  }
  Report_Error("INP00002", 102);
}

// C3 = Kp^2 (Kp + K0 tan(phi)) - K with K the level or the sloping Ka.
double Deep_Coefficient(const Sand_Angle_Terms& T, double K) {
  return T.Kp * T.Kp * (T.Kp + T.K0 * std::tan(T.phi)) - K;
}

// Ultimate resistance of the point. False when an error stops the layer.
bool Ultimate_Resistance(const PY_Point& P, API_Sand_Point& S) {
  const double theta = Pile_Batter_And_Slope.rd_Slope_Minus_Batter;
  const double t = std::fabs(theta);
  const double b = P.b;
  S.C1 = Sand_Wedge_Coefficient(S.T);
  if (t <= LEVEL_GROUND) {
    S.C2 = S.T.Kp - S.T.Ka;
    S.C3 = Deep_Coefficient(S.T, S.T.Ka);
    S.pus = (S.C1 * S.H + S.C2 * b) * S.H * S.gamma;
    S.pud = S.C3 * b * S.gamma * S.x;
  } else {
    if (!Sand_Slope_Is_Stable(S.T.phi, t)) {
      Report_Unstable_Slope(P.L, S.phi_deg);
      return false;
    }
    const double Kas = Sloping_Ground_Ka(S.T, t);
    // The wedge grows when the pile moves in the slope's sense; a deflection
    // within 1e-14 of 0 counts as positive.
    const double rd_T = std::tan(t) * std::tan(S.T.beta);
    const bool b_Positive = !(PY_Direction_Value(P) < -DIRECTION_TOLERANCE);
    const double Factor = b_Positive == (theta > 0.0) ? 1.0 + rd_T : 1.0 - rd_T;
    S.pus = Factor > 1.0e-20
                ? Reese_Sloping_Wedge_Resistance(S.T, Kas, S.gamma, S.H, b, Factor, rd_T)
                : Reese_Wedge_Resistance(S.T, Kas, S.gamma, S.H, b);
    S.pud = Reese_Flow_Resistance(S.T, S.gamma, S.x, b);
    if (Factor <= 1.0e-10) S.pus = S.pud;
    S.C2 = S.T.Kp - Kas;
    S.C3 = Deep_Coefficient(S.T, Kas);
  }
  S.pu = S.pud < S.pus ? S.pud : S.pus;
  return true;
}

bool Evaluate_Point(const PY_Point& P, API_Sand_Point& S) {
  S.gamma = fn_Avg_Unit_Weight_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  S.phi_deg = fn_Phi_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  if (S.phi_deg < 20.0 || S.phi_deg > 48.0) Record_Warning(-303);
  S.k = Sand_Layer_Modulus(P.L, P.z, S.b_Default_k);
  const double phi = S.phi_deg * Pi / 180.0;
  if (P.i != Pile_Solution_State.i_Layer_First_Node && phi < MIN_PHI) {
    Report_No_Friction_Angle(P.L);
    return false;
  }
  S.T = Make_Sand_Angle_Terms(phi);
  S.x = P.rd_Depth_Below_Ground;
  S.H = Resistance_Depth(P, Layering_Correction.rd_Equivalent_Depth(P.L), ABOVE_HEAD_BOUND);
  if (!Ultimate_Resistance(P, S)) return false;
  S.A = API_Sand_A(S.x, P.b, Analysis_Options.Loading);
  S.k = Sand_k_Or_Default(S.k, phi, S.gamma);
  if (i_Error_Number > 0) return false;
  S.kx = S.k * S.x;
  return true;
}

// p at deflection y; no resistance above the ground or without an ultimate
// resistance (A pu = 0 would make tanh's argument 0/0).
double Curve_p(const API_Sand_Point& S, double y) {
  const double rd_Apu = S.A * S.pu;
  if (S.x < MIN_DEPTH || rd_Apu == 0.0) return 0.0;
  return rd_Apu * std::tanh(S.kx * y / rd_Apu);
}

void Store_Modulus(const PY_Point& P, const API_Sand_Point& S) {
  const double y = Relative_Deflection(P);
  const double rd_Es = y >= SMALL_DEFLECTION ? P.pmult * Curve_p(S, y) / (y * P.ymult) : S.kx;
  Store_Soil_Modulus(P, rd_Es);
}

void Write_Report_Block(const PY_Point& P, const API_Sand_Point& S) {
  const bool b_US = Unit_System.b_US;  // the two systems print other lines
  const std::string_view Force = Unit_System.Pick("lb/in", "kN/m");
  Write_PY_Title(Analysis_Options.Loading
                     ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                     : "p-y Curve Computed Using API Sand Criteria for Static Loading");
  Write_PY_Integer_Line("Soil Layer Number", P.L, 12);
  Write_PY_Depth_Lines(P);
  Write_PY_Depth_Line(b_US ? "Equiv. depth of p-y curve below ground surface"
                           : "Equivalent depth of p-y curve below ground surface",
                      S.H);
  Write_PY_Width_Line("Pile diameter", P.b);
  if (b_US) {
    Write_PY_Value_Line("Average effective unit weight",
                        S.gamma * Unit_System.rd_Input_Unit_Weight_Per_Unit_Weight, 12, 3, "pcf");
  } else {
    Write_PY_Value_Line("Average effective unit weight", S.gamma, 12, 5, "kN/m3");
  }
  Write_PY_Slope_Angle_Lines();
  Write_PY_Direction_Line(P);
  Write_PY_Value_Line("Angle of friction", S.phi_deg, 12, 3, "degrees");
  Write_PY_Value_Line("A", S.A, 12, 5);
  Write_PY_Value_Line("k_py", S.k, 12, 3, Unit_System.Pick("pci", "kN/m3"));
  Write_PY_Value_Line("C1", S.C1, 12, 5);
  Write_PY_Value_Line("C2", S.C2, 12, 5);
  Write_PY_Value_Line("C3", S.C3, 12, 5);
  Write_PY_Value_Line("Pus", S.pus, 12, 3, Force);
  Write_PY_Value_Line("Pud", S.pud, 12, 3, Force);
  Write_PY_Value_Line("Pu", S.pu, 12, 3, Force);
  Write_PY_Multiplier_Lines(P, 5);
  Output_Unit& Out = Report();
  Out.Blank_Line();
  if (Soil_Run_State.i_Rock_Layer_Count != 0) {
    Write_Lines(Out, {"This layer is below one or more layers of rock. In this case, the ",
                      "layering correction is not used and the true depth below the ground ",
                      "surface is used when computing the p-y curve. "});
  } else {
    Out.Line_Of("This p-y curve is computed using the equivalent depth.");
  }

  // Even steps that carry tanh's argument to 2 pi; a curve without an initial
  // slope or an ultimate resistance takes the fixed step.
  double dy = REPORT_STEP_FACTOR * S.A * S.pu / S.kx;
  if (!(std::isfinite(dy) && dy > 0.0)) dy = Unit_System.Pick(REPORT_STEP_US, REPORT_STEP_SI);
  PY_Curve_Points Curve;
  for (int i = 1; i <= PY_CURVE_POINTS; ++i) {
    Curve.y(i) = (i - 1) * dy;
    Curve.p(i) = Curve_p(S, Curve.y(i));
  }
  Write_PY_Curve(P, kPlotTexts, Curve);
  if (S.b_Default_k) {
    Write_Lines(Out, {"", "The above p-y curve was computed using the internal default value of k.", ""});
  }
}

}  // namespace

void Compute_PY_API_Sand(int L) {
  Walk_PY_Layer_Points<API_Sand_Point>(L, Evaluate_Point, Store_Modulus, Write_Report_Block);
}
