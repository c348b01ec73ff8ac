// Sand p-y criterion ("Sand"): the static and cyclic curves of Reese, Cox and Koop with sloping ground and the default k.
#include <cmath>
#include <string_view>

#include "base/errors.hpp"
#include "base/math_constants.hpp"
#include "base/run_files.hpp"
#include "base/warning_blocks.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/sand_coefficients.hpp"
#include "soil/sand_resistance.hpp"
#include "soil/soil_state.hpp"
#include "soil/soil_values.hpp"

namespace {

constexpr PY_Plot_Texts kPlotTexts = {
    "Reese sand p-y curve depth (in), no. p-y points on curve no. ",
    "Reese sand p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for sand",
    "): y(m),  p(kN/m),  for sand",
};

constexpr double ABOVE_HEAD_BOUND = -1.0e-8;  // layer 1 or 2 ends above the pile head, in / m
constexpr double MIN_PHI = 1.0e-10;           // rad: no friction angle
constexpr double LEVEL_GROUND = 1.0e-10;      // rad
constexpr double FLAT_SLOPE = 1.0e-15;        // rad: below it S is 1
constexpr double DIRECTION_TOLERANCE = 1.0e-14;
constexpr double SMALL_DEFLECTION = 1.0e-14;  // in / m: below it Es is the initial modulus

// Shape of the curve by where yk falls against ym and yu.
enum Sand_Shape {
  SHAPE_NONE = 0,        // no curve: yk not a number, or a point above the ground
  SHAPE_NORMAL = 1,      // yk <= ym: line, parabola, line, plateau
  SHAPE_TRILINEAR = 2,   // ym < yk < yu: line, line, plateau
  SHAPE_BILINEAR = 3,    // yk >= yu: line, plateau
};

struct Sand_Point {
  double gamma;      // average effective unit weight, pci / kN/m3
  double phi_deg;    // friction angle, degrees
  Sand_Angle_Terms T;
  double Kas;        // active coefficient of the sloping ground
  double k;          // subgrade modulus, pci / kN/m3
  bool b_Default_k;  // k is the default of the friction angle
  double x;          // true depth below the ground, in / m
  double H;          // curve depth, in / m
  double pst, psd, ps;
  double A, B;
  double ym, yu, pm, pu, m, n, C, yk, pk;
  double kx;         // initial modulus k x, lb/in^2 / kN/m^2
  Sand_Shape Shape;
};

double Ground_Slope_Degrees() {
  return Pile_Batter_And_Slope.rd_Ground_Slope_Angle * DEGREES_PER_RADIAN;
}

// Input error 8: no friction angle (to the run-message file only).
void Report_No_Friction_Angle() {
  Write_Lines(Messages(),
              {"**** Input Data Error No. 8 ****", "",
               "An error was detected in the input data for friction angle.",
               "Problem:  Zero was input for the friction angle for a sand when computing ",
               "          a p-y curve using the Reese et al. criteria.", "",
               "Solution: Check values of soil strength values and revise the input data.", ""});
  Report_Error("INP00008", 108);
}

void Warn_Friction_Angle() {
  Write_Warning_Block(Messages(), -302,
                      {"", "**** Warning ****", "",
                       "An unreasonable value for friction angle was input for a Reese sand layer. ",
                       "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                       "The input data should be checked for correctness.", "",
                       "The input value for friction angle was used in computations.", ""});
}

// Input error 9: the slope is steeper than the friction angle.
void Report_Unstable_Slope(int L, double phi_deg) {
  for (Output_Unit* Unit : {&Messages(), &Report()}) {
    Output_Unit& Out = *Unit;
    Out.Line_Of("**** Input Data Error No. 9 ****").Blank_Line();
    Out.Line_Of("An error was found in the input data when computing a p-y curve using the ");
    Out.A("Reese sand criteria for layer ").I(L, 0).A(".").End_Line().Blank_Line();
    Out.Line_Of("Problem:  The angle of the ground slope can not be greater than the ");
    Out.Line_Of("          friction angle of the sand because the slope would be unstable.");
    Out.Blank_Line();
    Out.Line_Of("Solution: Set the value for slope angle to be less than the angle of friction.");
    Out.Blank_Line();
  }
  const double rd_Slope = Ground_Slope_Degrees();
  if (rd_Slope > phi_deg) {
    for (Output_Unit* Unit : {&Report(), &Messages()}) {
      Output_Unit& Out = *Unit;
      Out.A("In this case, the ground slope angle for layer ").I(L, 0).A(" is ").F(rd_Slope, 0, 2)
          .A(" degrees ").End_Line();
      Out.A("and is greater than the sand's friction angle of ").F(phi_deg, 0, 2).A(" degrees. ")
          .End_Line().Blank_Line();
      Out.Line_Of("The friction angle of this sand must be higher than the ground slope angle.");
    }
  }
  Report_Error("INP00009", 109);
}

// Runtime errors 31 (the curve) and 32 (the initial modulus): a modulus that
// is not a number.
void Report_Modulus_Not_A_Number(const PY_Point& P, double phi_deg, bool b_Curve) {
  Output_Unit& Out = Report();
  Out.Line_Of(b_Curve ? "**** Runtime Error No. 31 ****" : "**** Runtime Error No. 32 ****");
  Out.Blank_Line();
  Out.Line_Of("The computed value of soil modulus computed in Reese Sand is not-a-number for ");
  Out.A("node number ").I(P.i, 0)
      .A(b_Curve ? ". Depth of node below pile head = " : ". Nodal depth below pile head = ")
      .F(P.z / Unit_System.rd_Length_Per_Input_Length, 0, 3).X(1).A(Unit_System.Pick("ft", "m")).End_Line()
      .Blank_Line();
  Write_Lines(Out, {"This problem is usually due to a required soil property being left equal to zero ",
                    "or the combined effect of pile batter and ground slope exceeding the friction ",
                    "angle of one of the sand layers.", ""});
  const double rd_Slope = Ground_Slope_Degrees();
  if (rd_Slope > phi_deg) Write_Slope_Above_Friction_Lines(Out, P.L, rd_Slope, phi_deg);
  i_Error_Number = b_Curve ? 231 : 232;
}

// The sloping-ground factor S = 1 +- tan|theta| tan(beta): larger when the
// pile moves with the slope's sense; a deflection of exactly 0 counts as
// negative.
double Slope_Factor(const PY_Point& P, const Sand_Point& S, double& rd_T) {
  const double theta = Pile_Batter_And_Slope.rd_Slope_Minus_Batter;
  rd_T = std::tan(std::fabs(theta)) * std::tan(S.T.beta);
  const double D = PY_Direction_Value(P);
  const bool b_Same_Sense = (D > DIRECTION_TOLERANCE) == (theta > DIRECTION_TOLERANCE);
  return b_Same_Sense ? 1.0 + rd_T : 1.0 - rd_T;
}

// The curve's resistance and shape constants (steps 10 to 19 of a point).
void Build_Curve(const PY_Point& P, Sand_Point& S) {
  const double theta = Pile_Batter_And_Slope.rd_Slope_Minus_Batter;
  const double b = P.b;
  S.x = P.rd_Depth_Below_Ground;
  S.H = Resistance_Depth(P, Layering_Correction.rd_Equivalent_Depth(P.L), ABOVE_HEAD_BOUND);
  S.kx = S.k * S.x;

  S.pst = Reese_Wedge_Resistance(S.T, S.Kas, S.gamma, S.H, b);
  double Factor = 1.0;
  if (std::fabs(theta) > FLAT_SLOPE) {
    double rd_T = 0.0;
    Factor = Slope_Factor(P, S, rd_T);
    if (Factor > 1.0e-20)
      S.pst = Reese_Sloping_Wedge_Resistance(S.T, S.Kas, S.gamma, S.H, b, Factor, rd_T);
  }
  S.psd = Reese_Flow_Resistance(S.T, S.gamma, S.x, b);
  // A factor near 0 leaves no wedge to speak of: the flow resistance governs.
  if (Factor <= 1.0e-10 && std::fabs(theta) > LEVEL_GROUND) S.pst = S.psd;
  S.ps = S.psd <= S.pst ? S.psd : S.pst;

  const bool b_Cyclic = Analysis_Options.Loading;
  S.A = fn_Coef_at_xB(S.H, b, b_Cyclic ? SAND_A_CYCLIC : SAND_A_STATIC, SAND_XB_TABLE);
  S.B = fn_Coef_at_xB(S.H, b, b_Cyclic ? SAND_B_CYCLIC : SAND_B_STATIC, SAND_XB_TABLE);
  S.ym = b / 60.0;
  S.yu = 3.0 * b / 80.0;
  S.pu = S.A * S.ps;
  S.pm = S.B * S.ps;
  S.m = S.n = S.C = S.yk = S.pk = 0.0;
  if (S.x < 0.0) {
    // Above the ground no soil resists.
    S.yk = 2.0 * b;
    S.Shape = SHAPE_NONE;
    return;
  }
  S.m = (S.pu - S.pm) / (S.yu - S.ym);
  if (S.x != 0.0) {
    S.n = S.pm / (S.m * S.ym);
    S.C = S.pm / std::pow(S.ym, 1.0 / S.n);
    S.yk = std::pow(S.C / S.kx, S.n / (S.n - 1.0));
    S.pk = S.C * std::pow(S.yk, 1.0 / S.n);
  }
  // One ordered rule that places every yk, equal deflections included; a yk
  // that is not a number leaves no curve.
  if (std::isnan(S.yk)) S.Shape = SHAPE_NONE;
  else if (S.yk <= S.ym) S.Shape = SHAPE_NORMAL;
  else if (S.yk < S.yu) S.Shape = SHAPE_TRILINEAR;
  else S.Shape = SHAPE_BILINEAR;
}

// p at deflection y >= 0; b_Capped tells that the initial line k x y cut the
// curve.
double Curve_p(const Sand_Point& S, double y, bool& b_Capped) {
  b_Capped = false;
  if (S.Shape == SHAPE_NONE) return 0.0;
  double p;
  if (y <= S.yk && y < S.ym) {
    p = S.kx * y;
  } else if (y > S.ym) {
    p = y > S.yu ? S.pu : S.pm + S.m * (y - S.ym);
  } else {
    p = S.n == 0.0 ? 0.0 : S.C * std::pow(y, 1.0 / S.n);
  }
  if (S.kx * y < p) {
    p = S.kx * y;
    b_Capped = true;
  }
  return p;
}

// Soil values, k and the curve of point P. False when an error stops the layer.
bool Evaluate_Point(const PY_Point& P, Sand_Point& S) {
  S.gamma = fn_Avg_Unit_Weight_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  S.phi_deg = fn_Phi_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  const double phi = S.phi_deg * Pi / 180.0;
  bool b_Layer_Default = false;
  S.k = Sand_Layer_Modulus(P.L, P.z, b_Layer_Default);
  // A layer without k reads 0, so the note covers it and a k that the
  // layer's line brings to 0 or below alike.
  S.b_Default_k = !(S.k > 0.0);
  S.k = Sand_k_Or_Default(S.k, phi, S.gamma);
  if (i_Error_Number > 0) return false;
  if (phi < MIN_PHI) {
    Report_No_Friction_Angle();
    return false;
  }
  if (S.phi_deg < 20.0 || S.phi_deg > 48.0) Warn_Friction_Angle();
  S.T = Make_Sand_Angle_Terms(phi);
  const double rd_Abs_Theta = std::fabs(Pile_Batter_And_Slope.rd_Slope_Minus_Batter);
  if (!Sand_Slope_Is_Stable(phi, rd_Abs_Theta)) {
    Report_Unstable_Slope(P.L, S.phi_deg);
    return false;
  }
  S.Kas = Sloping_Ground_Ka(S.T, rd_Abs_Theta);
  Build_Curve(P, S);
  return true;
}

void Store_Modulus(const PY_Point& P, const Sand_Point& S) {
  const double y = Relative_Deflection(P);
  const bool b_Curve = y >= SMALL_DEFLECTION;
  bool b_Capped = false;
  const double rd_Es =
      b_Curve ? P.pmult * Curve_p(S, y, b_Capped) / (std::fabs(y) * P.ymult) : S.kx;
  if (std::isnan(rd_Es)) {
    Node_Soil_Springs.Es(P.i) = rd_Es;
    Report_Modulus_Not_A_Number(P, S.phi_deg, b_Curve);
    return;
  }
  Store_Soil_Modulus(P, rd_Es);
}

// The 17 report deflections by shape and the resistance at each.
void Fill_Report_Curve(const Sand_Point& S, double b, PY_Curve_Points& Curve) {
  const double y_t = S.pu / S.kx;  // where the initial line reaches pu
  auto& y = Curve.y;
  y(1) = 0.0;
  switch (S.Shape) {
    case SHAPE_NORMAL:
      y(2) = S.yk;
      for (int i = 3; i <= 12; ++i) y(i) = S.yk + (i - 2) * (S.ym - S.yk) / 11.0;
      y(13) = S.ym;
      y(14) = 13.0 * b / 480.0;
      y(15) = S.yu;
      break;
    case SHAPE_TRILINEAR: {
      const double m2 = (S.pu - S.pk) / (S.yu - S.yk);
      const double y2 = (S.pu - S.yu * m2) / (S.kx - m2);
      y(2) = y2;
      for (int i = 3; i <= 14; ++i) y(i) = y2 + (i - 2) * (S.yu - y2) / 13.0;
      y(15) = S.yu;
      break;
    }
    case SHAPE_BILINEAR:
      y(2) = y_t / 14.0;
      for (int i = 3; i <= 14; ++i) y(i) = (i - 1) * y_t / 14.0;
      y(15) = y_t;
      break;
    case SHAPE_NONE:
      // No curve: even steps to yu show the zero resistance.
      for (int i = 2; i <= 15; ++i) y(i) = (i - 1) * S.yu / 14.0;
      break;
  }
  const double y_End = S.Shape == SHAPE_BILINEAR ? y_t : S.yu;
  for (int i = 16; i <= 17; ++i) y(i) = y_End + 0.2 * (i - 15) * y_End;
  for (int i = 1; i <= PY_CURVE_POINTS; ++i) {
    bool b_Capped = false;
    Curve.p(i) = Curve_p(S, y(i), b_Capped);
    if (b_Capped && i == 16) {
      y(i) = y_t;
      Curve.p(i) = S.pu;
    }
    if (b_Capped && i == 17) {
      y(i) = 1.025 * S.yu + y_t;
      Curve.p(i) = S.pu;
    }
  }
}

void Write_Report_Block(const PY_Point& P, const Sand_Point& S) {
  const bool b_Cyclic = Analysis_Options.Loading;
  const std::string_view Force = Unit_System.Pick("lb/in", "kN/m");
  const std::string_view Length = Unit_System.Pick("in", "m");
  Write_PY_Title(b_Cyclic
                     ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                     : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
  Write_PY_Depth_And_Slope_Lines(P, S.H);
  Write_PY_Width_Line("Pile Diameter", P.b);
  Write_PY_Value_Line("Angle of Friction", S.phi_deg, 12, 3, "degrees");
  Write_PY_Value_Line("Average Effective Unit Weight", S.gamma * Unit_System.rd_Input_Unit_Weight_Per_Unit_Weight, 12, 3,
                      Unit_System.Pick("pcf", "kN/m3"));
  Write_PY_Value_Line("k_py", S.k, 12, 3, Unit_System.Pick("pci", "kN/m3"));
  Write_PY_Value_Line("K active", S.T.Ka, 12, 3);
  Write_PY_Value_Line("K passive", S.T.Kp, 12, 3);
  Write_PY_Value_Line("K0", S.T.K0, 12, 3);
  Write_PY_Value_Line("Pst", S.pst, 12, 3, Force);
  Write_PY_Value_Line("Psd", S.psd, 12, 3, Force);
  Write_PY_Value_Line(S.psd <= S.pst ? "Ps = Psd (deep controls)" : "Ps = Pst (shallow controls)",
                      S.ps, 12, 3, Force);
  Write_PY_Value_Line(b_Cyclic ? "A (cyclic)" : "A (static)", S.A, 12, 4);
  Write_PY_Value_Line(b_Cyclic ? "B (cyclic)" : "B (static)", S.B, 12, 4);
  Write_PY_Value_Line("C = Pm/(Ym^(1/n))", S.C, 12, 4);
  Write_PY_Value_Line("n = Pm/(m Ym)", S.n, 12, 4);
  Write_PY_Value_Line("m = (Pu-Pm)/(Yu-Ym)", S.m, 12, 4);
  Write_PY_Value_Line("Yk = [c/(kx)]^(n/(n-1))", S.yk, 12, 4, Length);
  Write_PY_Value_Line("Pk", S.pk, 12, 3, Force);
  Write_PY_Value_Line("Ym = b/60", S.ym, 12, 4, Length);
  Write_PY_Value_Line("Pm = B ps", S.pm, 12, 3, Force);
  Write_PY_Value_Line("Yu = 3b/80", S.yu, 12, 4, Length);
  Write_PY_Value_Line("Pu = A Ps", S.pu, 12, 3, Force);
  Write_PY_Value_Line("Maximum Es value", S.kx, 12, 3, Unit_System.Pick("lb/in/in", "kN/m/m"));
  Write_PY_Multiplier_Lines(P, 5);
  Output_Unit& Out = Report();
  Out.Blank_Line();
  if (Soil_Run_State.i_Rock_Layer_Count != 0) {
    Write_Lines(Out, {"This layer is below one or more layers of rock. In this case, the layering ",
                      "correction is not used and the true depth below the ground surface is used ",
                      "when computing the p-y curve. ", ""});
  } else {
    Write_Lines(Out, {"This p-y curve is computed using the equivalent depth.", ""});
  }
  if (S.Shape == SHAPE_NORMAL) Out.Line_Of("This curve has the normal shape where Yk < Ym < Yu.");
  if (S.Shape == SHAPE_TRILINEAR) Out.Line_Of("This curve has a tri-linear shape because Ym < Yk < Yu.");
  if (S.Shape == SHAPE_BILINEAR) Out.Line_Of("This curve has a bi-linear shape because Ym < Yu < Yk.");

  PY_Curve_Points Curve;
  Fill_Report_Curve(S, P.b, Curve);
  Write_PY_Curve(P, kPlotTexts, Curve);
  if (S.b_Default_k) {
    Write_Lines(Out, {"", "The above p-y curve was computed using internal default values of k.", ""});
  } else {
    Out.Blank_Line().Blank_Line();
  }
}

}  // namespace

void Compute_PY_Reese_Sand(int L) {
  Walk_PY_Layer_Points<Sand_Point>(L, Evaluate_Point, Store_Modulus, Write_Report_Block);
}
