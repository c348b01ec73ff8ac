// Weak rock p-y criterion ("WeakRock"): a straight start, a quarter-power rise and the ultimate resistance; its texts.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/errors.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/rock_values.hpp"
#include "soil/soil_state.hpp"
#include "soil/soil_values.hpp"

namespace {

constexpr double SMALL_DEFLECTION = 1.0e-14;
constexpr double MISSING_STRENGTH = 1.0e-10;
constexpr double MAX_K_RM = 0.01;
constexpr double LOW_K_RM = 0.00005;   // below: warning -316
constexpr double HIGH_K_RM = 0.0005;   // above: warning -317

// Everything of one point that does not depend on the deflection.
struct Weak_Rock_Point {
  double qu;       // uniaxial compressive strength, psi / kPa
  double RQD;      // percent
  double Eir;      // initial rock modulus at the point, psi / kPa
  double alpha_r;  // strength reduction 1 - RQD / 150
  double gamma;    // average effective unit weight, pci / kN/m3 (report only)
  double k_rm;     // strain factor
  double x_r;      // depth into the rock mass, in / m
  double k_ir;     // dimensionless modulus factor
  double K_ir;     // initial slope k_ir Eir
  double p_u;      // ultimate resistance, lb/in / kN/m
  double y_rm;     // k_rm b
  double y_A;      // end of the straight start
};

// p at deflection y >= 0: the straight start, never above p_u, then
// 0.5 p_u (y / y_rm)^0.25 up to p_u.
double Weak_Rock_p(const Weak_Rock_Point& S, double y) {
  if (y < S.y_A) return std::min(S.K_ir * y, S.p_u);
  return std::min(S.p_u, 0.5 * S.p_u * std::pow(y / S.y_rm, 0.25));
}

// Es at relative deflection y: the secant pmult p / (ymult y); at y = 0 its
// limit pmult K_ir / ymult, so the multipliers act on the straight start too.
double Weak_Rock_Es(const Weak_Rock_Point& S, double pmult, double ymult, double y) {
  if (y < SMALL_DEFLECTION) return pmult * S.K_ir / ymult;
  return pmult * Weak_Rock_p(S, y) / (y * ymult);
}

void Report_No_Strength(int L) {
  for (Output_Unit* Unit : {&Messages(), &Report()}) {
    Unit->Line_Of("**** Input Data Error No. 62 ****").Blank_Line();
    Unit->Line_Of("Problem:   The input value for compressive strength is less than or equal to zero.");
    Unit->Blank_Line();
    Unit->A("Solution:  Check the input values for layer ").I(L, 0).End_Line();
  }
  Report_Error("INP00062", 162);
}

void Report_Zero_Strength_Below_Top() {
  for (Output_Unit* Unit : {&Messages(), &Report()}) {
    Write_Lines(*Unit, {"**** Input Data Error No. 16 ****", "",
                        "An error was detected when computing the p-y curve for weak rock.",
                        "Problem:   The input value for the compressive strength of a weak rock was ",
                        "           input as negative or zero (0).", "",
                        "Solution:  Check the depth values for soil layering and soil shear strength ",
                        "           values and correct the input data.", ""});
  }
  Report_Error("INP00016", 116);
}

void Report_Bad_k_rm(int L, double Z) {
  const std::string_view Length = Unit_System.Pick("in", "m");
  for (Output_Unit* Unit : {&Messages(), &Report()}) {
    Unit->Line_Of("**** Input Data Error No. 63 ****").Blank_Line();
    Unit->Line_Of("Problem:  The input value for k_rm for weak rock is less than or equal to zero ");
    Unit->A("          or greater than 0.01 at depth = ").F(Z, 0, 3).X(1).A(Length).End_Line();
  }
  Output_Unit& Out = Report();
  Out.A("Solution: Check the input values for layer ").I(L, 0).End_Line().Blank_Line();
  Out.Line_Of("The input data are:").Blank_Line();
  Out.Line_Of("   Depth        k_rm   ");
  Out.X(3).A(Length).End_Line();
  Out.Line_Of("----------   ----------");
  const int N = std::min(Soil_Layer.i_Number_of_Soil_Points, MAX_SOIL_POINTS);
  for (int j = 1; j <= N; ++j) {
    Write_Real_Field(Soil_Layer.XSoilPoint(j), 10);
    Write_Blanks(3);
    Write_Real_Field(Soil_Layer.Soil_k_rm(j), 10);
    Write_Blank_Line();
  }
  Out.Blank_Line();
  Report_Error("INP00063", 163);
}

void Report_No_Reference_Deflection(int L) {
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Unit->Line_Of("**** Runtime Error No. 22 ****").Blank_Line();
    Unit->Line_Of("An error was detected when computing the p-y curve for weak rock. ");
    Unit->Line_Of("Problem:  The input value for k_rm is less than or equal to zero. ");
    Unit->A("Solution: Check the input values for weak rock properties in soil layer ").I(L, 0)
        .End_Line().Blank_Line();
  }
  Report_Error("RUN00022", 222);
}

// The strength warnings of a point off the layer interfaces: the US ones come
// before the test for a strength of zero or less, the SI ones after it, so a
// rock without strength in an SI run records no warning before its error.
void Check_Strength_US(double qu) {
  if (!Unit_System.b_US) return;
  if (qu < 100.0) Record_Warning(-3071);
  if (qu > 500.0) Record_Warning(-3072);
}

void Check_Strength_SI(double qu) {
  if (!Unit_System.b_SI) return;
  if (qu < 689.5) Record_Warning(-3073);
  if (qu > 3447.5) Record_Warning(-3074);
}

bool Evaluate_Point(const PY_Point& P, Weak_Rock_Point& S) {
  const int L = P.L;
  const double b = P.b;
  S.qu = fn_c(P.z);
  if (i_Error_Number > 0) return false;
  if (!Soil_Run_State.b_AtNode) Check_Strength_US(S.qu);
  // Rock without strength has no curve, on an interface as well.
  if (S.qu <= 0.0) {
    Report_No_Strength(L);
    return false;
  }
  if (!Soil_Run_State.b_AtNode) Check_Strength_SI(S.qu);
  S.RQD = fn_RQD_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  S.Eir = fn_Eir_at_Depth_X(L, P.z);
  if (i_Error_Number > 0) return false;
  S.alpha_r = 1.0 - 0.006666666667 * S.RQD;
  if (P.i != Pile_Solution_State.i_Layer_First_Node && S.qu < MISSING_STRENGTH) {
    Report_Zero_Strength_Below_Top();
    return false;
  }
  S.gamma = fn_Avg_Unit_Weight_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  S.k_rm = fn_krm_at_Depth_X(P.z, L);
  if (!(S.k_rm > 0.0) || S.k_rm > MAX_K_RM) {
    Report_Bad_k_rm(L, P.z);
    return false;
  }
  if (S.k_rm < LOW_K_RM) Record_Warning(-316);
  else if (S.k_rm > HIGH_K_RM) Record_Warning(-317);
  // A straight start of zero or negative slope never reaches the curve.
  if (!(S.Eir > 0.0)) {
    return Reject_Rock_Value(
        L, P.z, "the initial rock modulus Eir is " + Format_F(S.Eir, 0, 3, Run_Decimal_Symbol()),
        "Eir must be above 0");
  }
  S.x_r = Depth_Into_Rock_Mass(L, P.z);
  if (S.x_r > 3.0 * b) {
    S.k_ir = 500.0;
    S.p_u = 5.2 * S.qu * S.alpha_r * b;
  } else {
    S.k_ir = 100.0 + 400.0 * S.x_r / (3.0 * b);
    S.p_u = S.qu * S.alpha_r * b * (1.0 + 1.4 * S.x_r / b);
  }
  S.K_ir = S.k_ir * S.Eir;
  S.y_rm = S.k_rm * b;
  if (S.y_rm <= 0.0) {
    Report_No_Reference_Deflection(L);
    return false;
  }
  S.y_A = std::pow(S.p_u / (2.0 * std::pow(S.y_rm, 0.25) * S.K_ir), 1.333);
  return true;
}

void Store_Modulus(const PY_Point& P, const Weak_Rock_Point& S) {
  Store_Soil_Modulus(P, Weak_Rock_Es(S, P.pmult, P.ymult, Relative_Deflection(P)));
}

constexpr PY_Plot_Texts kPlotTexts = {
    "Weak rock p-y curve depth (in), no. p-y points on curve no. ",
    "Weak rock p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for weak rock",
    "): y(m),  p(kN/m),  for weak rock",
};

void Write_Report_Block(const PY_Point& P, const Weak_Rock_Point& S) {
  const bool b_US = Unit_System.b_US;
  const std::string_view Stress = Unit_System.Pick("psi", "kPa");
  const std::string_view Length = Unit_System.Pick("in", "m");
  const double b = P.b;
  Write_PY_Title("p-y Curve Computed Using Weak Rock Criteria");
  Write_PY_Integer_Line("Soil Layer Number", P.L, 12);
  Write_PY_Depth_Lines(P);
  Write_PY_Width_Line("Pile diameter", b);
  if (b_US) {
    Write_PY_Value_Line("Average effective unit weight", Unit_System.rd_Input_Unit_Weight_Per_Unit_Weight * S.gamma, 12, 3, "pcf");
  } else {
    Write_PY_Value_Line("Average effective unit weight", S.gamma, 12, 5, "kN/m3");
  }
  Write_PY_Value_Line("Unconfined compressive strength", S.qu, 12, 3, Stress);
  Write_PY_Value_Line("Eir", S.Eir, 12, 0, Stress);
  Write_PY_Value_Line("RQD", S.RQD, 12, 3, "%");
  Write_PY_Value_Line("k_rm", S.k_rm, 12, 5);
  Write_PY_Value_Line("Alpha_r", S.alpha_r, 12, 3);
  Write_PY_Value_Line("Xr", S.x_r, 12, 3, Length);
  Write_PY_Value_Line("kir", S.k_ir, 12, 0);
  Write_PY_Exponent_Line("Mir", S.K_ir, 12, 5, Stress);
  Write_PY_Value_Line("Yu", 3.0 * b / 80.0, 12, 5, Length);
  Write_PY_Value_Line("Yrm", S.y_rm, 12, 5, Length);
  Write_PY_Exponent_Line("Y_A", S.y_A, 12, 5, Length);
  Write_PY_Value_Line("Pu", S.p_u, 12, 3, Unit_System.Pick("lb/in", "kN/m"));
  Write_PY_Multiplier_Lines(P, 5);
  constexpr double kFractions[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3,
                                     0.4,  0.5,  0.6,  0.7,  0.8, 0.9};
  const double d = 16.0 * S.y_rm - S.y_A;
  PY_Curve_Points Curve;
  Curve.y(1) = 0.0;
  Curve.y(2) = S.y_A;
  for (int j = 3; j <= 15; ++j) Curve.y(j) = S.y_A + kFractions[j - 3] * d;
  Curve.y(16) = 16.0 * S.y_rm;
  Curve.y(17) = 20.0 * S.y_rm;
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) Curve.p(j) = Weak_Rock_p(S, Curve.y(j));
  Write_PY_Curve(P, kPlotTexts, Curve);
  Write_Blank_Line();
}

}  // namespace

void Compute_PY_Weak_Rock(int L) {
  if (Analysis_Options.rd_Number_of_Cycles <= 0.0) Analysis_Options.rd_Number_of_Cycles = 1.0;
  Walk_PY_Layer_Points<Weak_Rock_Point>(L, Evaluate_Point, Store_Modulus,
                                        Write_Report_Block);
}
