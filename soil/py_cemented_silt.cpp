// Cemented c-phi soil p-y criterion ("Cem Silt"): frictional and cohesive resistance, default k, sloping ground; its texts.
#include <cmath>
#include <string>

#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "base/warning_blocks.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "soil/cemented_silt_curve.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_values.hpp"

namespace {

constexpr double PI = 3.141592653589793;
// One tolerance serves two quantities, cohesion in the run's stress unit and the friction angle in
// radians. For the angle, 1e-10 rad is about 5.7e-9 degrees, so in practice only a zero or
// negative input falls below it.
constexpr double MISSING_VALUE = 1.0e-10;     // cohesion, friction angle (rad)
constexpr double ABOVE_HEAD_BOUND = -1.0e-8;  // layer 1 or 2 ends above the pile head
constexpr double SMALL_DEFLECTION = 1.0e-14;

// Everything of one point that does not depend on the deflection.
struct Cemented_Silt_Point {
  // The angle is kept in degrees here for Layer_k and the report, and in radians as In.phi for the
  // curve. Evaluate_Point must set both from the same lookup.
  double phi_deg;  // friction angle, degrees
  double k;        // subgrade modulus, pci / kN/m3
  Cemented_Silt_Input In;
  // Valid only after Build_Cemented_Silt_Curve has run on a completely filled In.
  Cemented_Silt_Curve C;
};

// Secant modulus of the curve with both multipliers applied. With p = 50 lb/in at y = 0.1 in,
// pmult = 0.8 and ymult = 2, Es = 0.8 * 50 / (0.1 * 2) = 200 lb/in^2.
double Cemented_Silt_Es(const Cemented_Silt_Point& S, double pmult, double ymult, double y) {
  // At zero deflection the secant would be 0/0, so the initial slope kx stands in for it.
  if (std::fabs(y) < SMALL_DEFLECTION) return S.C.kx;
  return pmult * Cemented_Silt_p(S.C, y) / (std::fabs(y) * ymult);
}

// Raised only for points below the layer top. The depth and the cohesion found there are printed
// because cohesion is looked up by depth, so one end of a layer can fail while the other passes.
void Report_No_Cohesion(const PY_Point& P, double c) {
  for (Output_Unit* Unit : {&Messages(), &Report()}) {
    Output_Unit& Out = *Unit;
    Out.Line_Of("**** Input Data Error No. 48 ****").Blank_Line();
    Out.A("Problem:  A negative or zero value of cohesion was input for Layer ").I(P.L, 0).A(",")
        .End_Line();
    Out.Line_Of("          a soil defined as cemented silt.").Blank_Line();
    Out.A("          Layer = ").I(P.L, 0).A(", Depth = ").F(P.z, 0, 3).X(1)
        .A(Unit_System.Pick("in ", "m  ")).A(", c = ").F(c, 0, 4).X(1)
        .A(Unit_System.Pick("psi ", "kPa ")).End_Line();
    Out.Blank_Line();
    Out.Line_Of("Solution: Please revise and correct the input data. ");
    Out.Line_Of("          Both cohesion and friction angle should be non-zero for cemented silt.");
  }
  Report_Error("INP00048", 148);
}

void Report_No_Friction_Angle() {
  for (Output_Unit* Unit : {&Messages(), &Report()}) {
    Write_Lines(*Unit, {"**** Input Data Error No. 10 ****", "",
                        "Problem:  A negative or zero value was input for the friction angle for a silt.",
                        "", "Solution:  Please revise and correct the input data. ",
                        "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
  }
  Report_Error("INP00010", 110);
}

// Reached when the magnitude of slope minus batter exceeds phi, so pile batter can trigger it as
// well as the ground slope named in the text.
void Report_Slope_Above_Friction(int L) {
  for (Output_Unit* Unit : {&Messages(), &Report()}) {
    Output_Unit& Out = *Unit;
    Out.Line_Of("**** Runtime Error No. 23 ****").Blank_Line();
    Out.Line_Of("A runtime error occurred due to the input ground slope angle being greater ");
    Out.A("than the angle of friction for cemented silt for layer ").I(L, 0).A(".").End_Line();
    Write_Lines(Out, {"", "Problem:  The angle of the ground slope can not be greater than the angle of ",
                      "          friction for cemented silt.", "",
                      "Solution: Set the value for slope angle to be less than the angle of friction ",
                      "          or convert the layer into an equivalent strength clay layer.", ""});
  }
  Report_Error("RUN00023", 223);
}

// Covers the limit that Report_Slope_Above_Friction lets through: a slope equal to phi at a point
// that has no cohesion either.
void Report_Unstable_Cohesionless_Slope(int L) {
  for (Output_Unit* Unit : {&Messages(), &Report()}) {
    Output_Unit& Out = *Unit;
    Write_Lines(Out, {"**** Input Data Error No. 11 ****", "",
                      "An error was detected in the input data when computing a p-y."});
    Out.A("curve using the criteria for silt for layer ").I(L, 0).A(".").End_Line();
    Write_Lines(Out, {"", "Problem:  The angle of the ground slope can not be greater ",
                      "than the internal friction angle of cohesionless silt.", "",
                      "Solution:  Set the value for slope angle to be less than ",
                      "the angle of friction.", ""});
  }
  Report_Error("INP00011", 111);
}

// k of layer L at z: the input line from top to bottom (a bottom of exactly 0
// takes the top value for the rest of the run), or the default of the point.
double Layer_k(const PY_Point& P, double c, double phi_deg, double gamma) {
  const int L = P.L;
  const double k_Top = Soil_Layer.Soil_k_Top(L);
  // Written as a negated comparison so that a NaN takes the default as well as zero and negative
  // values.
  if (!(k_Top > 0.0)) {
    return Cemented_Silt_Default_k(c, phi_deg, gamma, Analysis_Options.Loading, Unit_System.b_US);
  }
  // This writes to the shared soil record, so later points and later passes see the filled-in
  // bottom value.
  if (Soil_Layer.Soil_k_Bottom(L) == 0.0) Soil_Layer.Soil_k_Bottom(L) = k_Top;
  const double k_Bottom = Soil_Layer.Soil_k_Bottom(L);
  // Equal ends return before the division below, so a constant k does not depend on the layer's
  // thickness.
  if (k_Bottom == k_Top) return k_Top;
  const double rd_Top = Soil_Layer.XLayerTop(L);
  // With k = 100 at a top of 0 in and 200 at a bottom of 120 in, a point at z = 30 in gets 100 +
  // 30 * 100 / 120 = 125 pci.
  return k_Top + (P.z - rd_Top) * (k_Bottom - k_Top) / (Soil_Layer.XLayerBottom(L) - rd_Top);
}

// Declared ahead because the error block of Report_No_Curve_Shape prints the same parameter lines,
// while the definition stands with the report code further down.
void Write_Report_Lines(const PY_Point& P, const Cemented_Silt_Point& S, bool b_Error_Block);

// Called after Build_Cemented_Silt_Curve, since the lines it prints include curve values such as
// A, B, ym and Pu. The report gets these parameters; the message file gets the problem text only.
void Report_No_Curve_Shape(const PY_Point& P, const Cemented_Silt_Point& S) {
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line();
  Write_Lines(Out, {"**** Runtime Error No. 46 ****", "",
                    "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                    "Solution: Check the input data for the cemented c-phi soil layers.", ""});
  Write_Report_Lines(P, S, true);
  Write_Lines(Messages(), {"", "", "**** Runtime Error No. 46 ****", "",
                           "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                           "Solution: Check the input data for the cemented c-phi soil layers.", ""});
  Report_Error("RUN00046", 246);
}

// Fills S in dependency order: soil values, k, slope checks, then the curve. Each lookup is
// followed by a test of i_Error_Number, so a failed value is not used in a later step. A false
// return means the error has already been reported and S must not be used.
bool Evaluate_Point(const PY_Point& P, Cemented_Silt_Point& S) {
  const int L = P.L;
  Cemented_Silt_Input& In = S.In;
  In.gamma = fn_Avg_Unit_Weight_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  In.c = fn_c(P.z);
  if (i_Error_Number > 0) return false;
  // A point exactly at the layer top may have zero cohesion and goes on; the slope check further
  // down therefore still has to handle c <= 0.
  if (In.c < MISSING_VALUE && P.z > Soil_Layer.XLayerTop(L)) {
    Report_No_Cohesion(P, In.c);
    return false;
  }
  S.phi_deg = fn_Phi_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  In.phi = S.phi_deg * PI / 180.0;
  // Unlike cohesion, the friction angle is required at the layer top too.
  if (In.phi < MISSING_VALUE) {
    Report_No_Friction_Angle();
    return false;
  }
  S.k = Layer_k(P, In.c, S.phi_deg, In.gamma);
  In.k = S.k;
  In.theta = Pile_Batter_And_Slope.rd_Slope_Minus_Batter;
  const double t = std::fabs(In.theta);
  // A slope equal to phi passes here. The order matters for the message: with phi = 30 degrees and
  // a slope of 50, this error is reported rather than the 45-degree refusal of the clay factors.
  if (t > In.phi) {
    Report_Slope_Above_Friction(L);
    return false;
  }
  // The cohesive part takes the clay sloping-ground factors, whose wedge
  // against the slope closes at 45 degrees: such a slope is refused as it is
  // in the clay criteria, whatever the friction angle.
  double rd_Clay_Same = 0.0, rd_Clay_Opposite = 0.0;
  // The two factors are not read afterwards; the call is made for its refusal. With phi = 48
  // degrees and a slope of 46, the friction check passes and this one stops the layer.
  if (!Clay_Sloping_Ground_Factors(L, rd_Clay_Same, rd_Clay_Opposite)) return false;
  const double c_t = std::cos(t);
  const double c_p = std::cos(In.phi);
  // The difference vanishes as the slope reaches phi: at 30 degrees for both it is 0.75 - 0.75 =
  // 0, while a slope of 20 degrees leaves about 0.13. Cohesion above zero lets the point continue.
  if (c_t * c_t - c_p * c_p < 1.0e-10 && In.c <= 0.0) {
    Report_Unstable_Cohesionless_Slope(L);
    return false;
  }
  In.b = P.b;
  // H is the true depth below the ground and zeq the depth corrected for layering. The report's
  // x/B ratio uses zeq.
  In.H = P.rd_Depth_Below_Ground;
  In.zeq = Resistance_Depth(P, Layering_Correction.rd_Equivalent_Depth(L), ABOVE_HEAD_BOUND);
  In.s = PY_Direction_Value(P);
  // J comes from the run-wide default, not from the soil layer.
  In.J = Run_State.rd_Default_Soft_Clay_J;
  In.b_Cyclic = Analysis_Options.Loading;
  // Every field of In has to be set before this call, because the curve is built from In alone.
  Build_Cemented_Silt_Curve(In, S.C);
  if (S.C.Type == CEMENTED_SILT_NO_SHAPE) {
    Report_No_Curve_Shape(P, S);
    return false;
  }
  return true;
}

// A negative modulus would pull the pile towards the load: it is taken as 0
// and the run warns.
void Store_Modulus(const PY_Point& P, const Cemented_Silt_Point& S) {
  // The divisor holds the magnitude of y, so with positive multipliers the sign of Es is the sign
  // of the curve's p.
  double rd_Es = Cemented_Silt_Es(S, P.pmult, P.ymult, Relative_Deflection(P));
  if (rd_Es < 0.0) {
    Write_Warning_Block(Messages(), WARNING_CEMENTED_SILT_NEGATIVE_MODULUS, {"An error ocurred"});
    rd_Es = 0.0;
  }
  Store_Soil_Modulus(P, rd_Es);
}

// The order is the point-count text in US and SI units, then the column text in US and SI units.
// All four are plain strings, so a swap would compile and print the wrong units.
constexpr PY_Plot_Texts kPlotTexts = {
    "Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
    "Cemented silt p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for cemented c-phi",
    "): y(m),  p(kN/m),  for cemented c-phi",
};

// The parameter lines of the report block; the error block of runtime error
// 46 repeats the soil lines without the equivalent-top, slope and curve lines.
void Write_Report_Lines(const PY_Point& P, const Cemented_Silt_Point& S, bool b_Error_Block) {
  const bool b_US = Unit_System.b_US;
  const std::string_view Force = Unit_System.Pick("lb/in", "kN/m");
  const std::string_view Length = Unit_System.Pick("in", "m");
  const Cemented_Silt_Input& In = S.In;
  const Cemented_Silt_Curve& C = S.C;
  const double rd_Eq_Top = Layering_Correction.rd_Equivalent_Depth(P.L);
  Write_PY_Integer_Line("Soil Layer Number", P.L, 12);
  Write_PY_Depth_Lines(P);
  if (!b_Error_Block) {
    const std::string L_Text = std::to_string(P.L);
    // The equivalent depth counts from the ground, so the ground surface is added to count from
    // the pile head: 60 in with the ground at 24 in gives 84 in.
    Write_PY_Depth_Line("Equiv. depth of top of Layer " + L_Text + " below pile head",
                        Soil_Layer.XGroundSurface + rd_Eq_Top);
    Write_PY_Depth_Line("Equiv. depth of top of Layer " + L_Text + " below ground surface",
                        rd_Eq_Top);
  }
  Write_PY_Depth_Line("Equiv. depth of p-y curve below ground surface", In.zeq);
  Write_PY_Width_Line("Pile diameter", In.b);
  Write_PY_Value_Line("Avg. eff. unit weight to depth", In.gamma, 12, 5, Unit_System.Pick("pci", "kN/m3"));
  // US runs print the weight twice, per cubic inch and then per cubic foot: 0.07 pci is about 121
  // pcf.
  if (b_US) {
    Write_PY_Value_Line("Average Effective Unit Weight",
                        In.gamma * Unit_System.rd_Input_Unit_Weight_Per_Unit_Weight, 12, 3, "pcf");
  }
  Write_PY_Value_Line("Undrained cohesion", In.c, 12, 3, Unit_System.Pick("psi", "kPa"));
  if (b_US) {
    Write_PY_Value_Line("Undrained cohesion", In.c * Unit_System.rd_Soil_Stress_Per_Stress, 12, 3,
                        "psf");
  }
  Write_PY_Value_Line("Angle of friction, phi", S.phi_deg, 12, 3, " deg.");
  Write_PY_Value_Line("k (interp. from input)", S.k, 12, 3, Unit_System.Pick("pci", "kN/m3"));
  if (!b_Error_Block) {
    Write_PY_Slope_Angle_Lines();
    Write_PY_Direction_Line(P);
  }
  Write_PY_Value_Line("x/B ratio", In.zeq / In.b, 12, 3);
  Write_PY_Value_Line("A parameter = fn(x/B)", C.A, 12, 5);
  Write_PY_Value_Line("B parameter = fn(x/B)", C.B, 12, 5);
  Write_PY_Value_Line("ym = b/60", C.ym, 12, 5, Length);
  Write_PY_Value_Line("yu = 3b/80", C.yu, 12, 5, Length);
  Write_PY_Value_Line("Pu,phi", C.Pu_phi, 12, 3, Force);
  Write_PY_Value_Line("Pu,c", C.Pu_c, 12, 3, Force);
  Write_PY_Value_Line("Pm = 1.5 Pu,phi + 1.0 Pu,c", C.Pm, 12, 3, Force);
  Write_PY_Value_Line("Pu = A Pu,phi", C.Pu, 12, 3, Force);
  // Without a curve shape the switch below would fall to its default and label the failed curve
  // bi-linear.
  if (b_Error_Block) return;
  Output_Unit& Out = Report();
  switch (C.Type) {
    case CEMENTED_SILT_PARABOLIC:
      Out.Line_Of("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
      Write_PY_Value_Line("Slope m from point m to point u", C.m, 12, 5);
      Write_PY_Value_Line("Parabola exponent n", C.n, 12, 5);
      Write_PY_Value_Line("S", C.S, 12, 5);
      Write_PY_Value_Line("yk", C.yk, 12, 5, Length);
      // The initial straight line ends at yk, so its resistance there is simply kx * yk.
      Write_PY_Value_Line("Pk", C.kx * C.yk, 12, 3, Force);
      break;
    case CEMENTED_SILT_TRILINEAR:
      Out.Line_Of("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
      Write_PY_Value_Line("Ymu", C.Ymu, 12, 5, Length);
      Write_PY_Value_Line("Pmu", C.Pmu, 12, 5, Force);
      break;
    // The default stands for the bi-linear type alone, since Evaluate_Point has already refused a
    // curve without a shape.
    default:
      Out.Line_Of("This is a type 3 (bi-linear) curve with Yu < Yur.");
      Write_PY_Value_Line("Yur", C.Yur, 12, 5, Length);
      // The bi-linear curve reaches the ultimate resistance at Yur, so Pu is printed as Pur.
      Write_PY_Value_Line("Pur", C.Pu, 12, 5, Force);
      break;
  }
  Write_PY_Multiplier_Lines(P, 5);
}

// The 17 report deflections by curve type.
void Fill_Report_Deflections(const Cemented_Silt_Curve& C, PY_Curve_Points& Curve) {
  auto& y = Curve.y;
  y(1) = 0.0;
  switch (C.Type) {
    case CEMENTED_SILT_PARABOLIC:
      y(2) = C.yk;
      // Twelve steps of a thirteenth stop one step short of ym, which y(15) sets exactly. With yk
      // = 0.1 and ym = 0.75 the step is 0.05 and y(14) = 0.70.
      for (int j = 3; j <= 14; ++j) y(j) = y(j - 1) + (C.ym - C.yk) / 13.0;
      y(15) = C.ym;
      y(16) = C.yu;
      // The last point lies 5 percent beyond yu so that the printed curve shows what follows the
      // final break.
      y(17) = 1.05 * C.yu;
      break;
    case CEMENTED_SILT_TRILINEAR:
      // For Ymu = 0.7 the step is 0.05 and y(14) = 0.65, leaving the break itself to y(15).
      for (int j = 2; j <= 14; ++j) y(j) = (j - 1) * C.Ymu / 14.0;
      y(15) = C.Ymu;
      y(16) = C.yu;
      y(17) = 1.05 * C.yu;
      break;
    default:
      // This shape has one break, so the even steps run one point further: Yur = 1.5 gives steps
      // of 0.1, y(15) = 1.4, y(16) = 1.5 and y(17) = 1.575.
      for (int j = 2; j <= 15; ++j) y(j) = (j - 1) * C.Yur / 15.0;
      y(16) = C.Yur;
      y(17) = 1.05 * C.Yur;
      break;
  }
}

void Write_Report_Block(const PY_Point& P, const Cemented_Silt_Point& S) {
  Write_PY_Title(S.In.b_Cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                               : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
  Write_Report_Lines(P, S, false);
  PY_Curve_Points Curve;
  Fill_Report_Deflections(S.C, Curve);
  // These are values of the bare curve; pmult and ymult are not applied in this loop, unlike in
  // Cemented_Silt_Es.
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) Curve.p(j) = Cemented_Silt_p(S.C, Curve.y(j));
  Write_PY_Curve(P, kPlotTexts, Curve);
}

}  // namespace

// The walker takes the three steps as callbacks: Evaluate_Point prepares a point, then
// Store_Modulus serves solve mode and Write_Report_Block report mode. Both work from the same
// Cemented_Silt_Point, so the printed curve and the one used in the solution come from the same
// code.
void Compute_PY_Cemented_Silt(int L) {
  Walk_PY_Layer_Points<Cemented_Silt_Point>(L, Evaluate_Point, Store_Modulus,
                                            Write_Report_Block);
}
