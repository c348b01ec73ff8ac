// Stiff clay without free water p-y criteria ("StfClyAW" and, with the initial line k x, "StfClyAK"); their texts.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_state.hpp"
#include "soil/soil_values.hpp"
#include "soil/stiff_clay_coefficients.hpp"

namespace {

constexpr Stiff_Clay_SI_Bounds kSIBounds = {{47.88025694, 95.76051388, 191.5210278}};
constexpr Stiff_Clay_Default_k kDefault_k = {
    {250.0, 500.0, 1000.0, 2000.0},
    {100.0, 200.0, 400.0, 800.0},
    {67861.8, 135723.6, 271447.2, 542894.4},
    {27144.71, 54289.4, 108578.9, 217157.7},
};
constexpr double ABOVE_HEAD_BOUND = -1.0e-8;  // layer 1 or 2 ends above the pile head
constexpr double SMALL_DEFLECTION = 1.0e-14;  // with k: below it the modulus is k x

// Everything of one point that does not depend on the deflection.
struct Dry_Point {
  bool b_Cyclic;
  bool b_With_k;      // "StfClyAK": the initial line k x caps the curve
  double c;           // cohesion at the point, psi / kPa
  double gamma;       // average effective unit weight, pci / kN/m3
  double eps50;
  double H;           // depth that enters the resistance
  double H_Report;    // the equivalent depth as reported
  double pct, pcd, pu;
  double y50;         // 2.5 eps50 b
  double rd_Stretch;  // 1 + 0.6 log10 N, N at least 1: the cyclic stretch of y
  double k, kx;       // with k: modulus and its slope k x at the point
  double ys;          // without k: end of the small-deflection modulus, 2e-5 b
  double Es0;         // without k: the modulus below ys, multipliers included
  Stiff_Clay_Slope Slope;
};

// What sets the two criteria apart.
struct Dry_Variant {
  bool b_With_k;
  int i_Warning;  // first of the four cohesion warnings
  void (*Report_No_Cohesion)();
  void (*Write_Report_Block)(const PY_Point& P, const Dry_Point& S);
  const char* Code;
};

// p at deflection y >= 0 (lb/in / kN/m): 0.5 pu (y / y50)^0.25 up to pu at
// 16 y50 (static) or the same curve stretched in y (cyclic); with k, at most
// the initial line kx y.
double Dry_p(const Dry_Point& S, double y) {
  double p = 0.0;
  if (!S.b_Cyclic) {
    p = y <= 16.0 * S.y50 ? 0.5 * S.pu * std::pow(y / S.y50, 0.25) : S.pu;
  } else {
    p = std::min(S.pu, 0.5 * S.pu * std::pow(y / (S.rd_Stretch * S.y50), 0.25));
  }
  if (!S.b_With_k) return p;
  const double rd_Line = S.kx * y;
  return rd_Line < p ? rd_Line : p;
}

// Es at relative deflection y: below the small-deflection limit Es0 (or kx
// with k, no multipliers), then pmult p / (ymult y).
double Dry_Es(const Dry_Point& S, double pmult, double ymult, double y) {
  if (S.b_With_k) {
    if (y < SMALL_DEFLECTION) return S.kx;
  } else if (y < S.ys) {
    return S.Es0;
  }
  return Dry_p(S, y) / std::fabs(y) * (pmult / ymult);
}

bool Evaluate_Point(const Dry_Variant& V, const PY_Point& P, Dry_Point& S) {
  S.b_Cyclic = Analysis_Options.Loading;
  S.b_With_k = V.b_With_k;
  S.c = fn_c(P.z);
  if (i_Error_Number > 0) return false;
  const bool b_On_Interface = Soil_Run_State.b_AtNode;
  if (P.i != Pile_Solution_State.i_Layer_First_Node && S.c < STIFF_CLAY_MIN_STRENGTH) {
    V.Report_No_Cohesion();
    return false;
  }
  if (!b_On_Interface) Check_Stiff_Clay_Cohesion(S.c, V.i_Warning, 23.94, 383.04);
  if (P.L == 1) {
    fn_Avg_c_at_Depth_X(P.z);  // only its errors count
    if (i_Error_Number > 0) return false;
  }
  S.gamma = fn_Avg_Unit_Weight_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  S.eps50 = fn_Eps50_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  const int i_Class = Stiff_Clay_Class(S.c, kSIBounds);
  if (S.eps50 <= 0.0 && i_Class > 0) S.eps50 = Stiff_Clay_Default_Eps50(i_Class);
  S.k = 0.0;
  S.kx = 0.0;
  if (V.b_With_k) {
    S.k = Stiff_Clay_Layer_k(P.L, P.z, i_Class, kDefault_k);
    S.kx = S.k * P.rd_Depth_Below_Ground;
  }

  const double b = P.b;
  S.H = Resistance_Depth(P, Layering_Correction.rd_Equivalent_Depth(P.L), ABOVE_HEAD_BOUND);
  S.pct = (3.0 * b + 0.5 * S.H) * S.c + S.gamma * S.H * b;
  if (!Stiff_Clay_Slope_Factor(P, 0.70710678119, V.b_With_k ? 1.0 : 0.0,
                               S.Slope))
    return false;
  if (S.Slope.b_Applied) S.pct *= S.Slope.rd_Factor;
  S.pcd = 9.0 * S.c * b;
  S.pu = std::min(S.pct, S.pcd);
  // Where the flow-around resistance governs, the true depth is reported.
  S.H_Report = !V.b_With_k && S.pu == S.pcd ? P.rd_Depth_Below_Ground : S.H;
  S.y50 = 2.5 * S.eps50 * b;
  S.ys = 2.0e-5 * b;
  S.Es0 = P.pmult / P.ymult * 0.5 * S.pu * std::pow(S.y50 / S.ys, 0.75) / S.y50;
  // Fewer than one cycle cannot make the clay stiffer than static loading.
  S.rd_Stretch = 1.0 + 0.6 * std::log10(std::max(1.0, Analysis_Options.rd_Number_of_Cycles));
  return true;
}

void Store_Modulus(const Dry_Variant& V, const PY_Point& P, const Dry_Point& S) {
  const double rd_Es = Dry_Es(S, P.pmult, P.ymult, Relative_Deflection(P));
  if (std::isnan(rd_Es)) {
    Node_Soil_Springs.Es(P.i) = rd_Es;
    Report_Stiff_Clay_Modulus_Not_A_Number(P.L, P.i, V.Code);
    return;
  }
  Store_Soil_Modulus(P, rd_Es);
}

// The 17 report deflections: ((j - 1) / 15)^4 F y50 to j = 16 and 1.25 F y50,
// F = 16 times the cyclic stretch; p on the criterion's curve.
void Write_Dry_Curve(const PY_Point& P, const Dry_Point& S, const PY_Plot_Texts& Texts) {
  const double F = 16.0 * S.rd_Stretch;
  PY_Curve_Points Curve;
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) {
    const double r = (j - 1) / 15.0;
    Curve.y(j) = (j == PY_CURVE_POINTS ? 1.25 : r * r * r * r) * F * S.y50;
    Curve.p(j) = Dry_p(S, Curve.y(j));
  }
  Write_PY_Curve(P, Texts, Curve);
}

void Write_Force_Lines(const Dry_Point& S) {
  const std::string_view Force = Unit_System.Pick("lb/in", "kN/m");
  Write_PY_Value_Line("Pct", S.pct, 12, 3, Force);
  Write_PY_Value_Line("Pcd", S.pcd, 12, 3, Force);
  Write_PY_Value_Line("Pu", S.pu, 12, 3, Force);
}

// ---- "StfClyAW" ----

void Report_No_Cohesion_AW() {
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Write_Lines(*Unit, {"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
                        "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                        "Solution: Please check the values of soil shear strength and revise the input data.",
                        ""});
  }
  Report_Error("INP00013", 113);
}

constexpr PY_Plot_Texts kPlotTextsAW = {
    "Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
    "Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for stiff clay w/o water",
    "): y(m),  p(kN/m),  for stiff clay w/o water",
};

void Write_Report_Block_AW(const PY_Point& P, const Dry_Point& S) {
  const bool b_US = Unit_System.b_US;
  Write_PY_Title(S.b_Cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                            : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
  Write_PY_Integer_Line("Soil Layer Number", P.L, 12);
  Write_PY_Depth_Line("Depth of p-y curve below pile head", P.z);
  Write_PY_Depth_Line("Depth of p-y curve below ground surface", P.rd_Depth_Below_Ground);
  const std::string Top = "Depth of top of layer " + std::to_string(P.L) + " below pile head";
  Write_PY_Depth_Line(Top, Soil_Layer.XLayerTop(P.L));
  Write_PY_Depth_Line("Equiv. depth of p-y curve below ground surface", S.H_Report);
  Write_PY_Width_Line("Pile diameter", P.b);
  Write_PY_Slope_Angle_Lines();
  Write_PY_Direction_Line(P);
  Write_PY_Value_Line("Undrained cohesion", S.c, 12, 3, Unit_System.Pick("psi", "kPa"));
  if (b_US) Write_PY_Value_Line("Undrained cohesion", S.c * Unit_System.rd_Soil_Stress_Per_Stress, 12, 3, "psf");
  Write_PY_Value_Line("Average effective unit weight", S.gamma, 12, 5, Unit_System.Pick("pci", "kN/m3"));
  if (b_US) Write_PY_Value_Line("Average effective unit weight", S.gamma * Unit_System.rd_Input_Unit_Weight_Per_Unit_Weight, 12, 3, "pcf");
  Write_PY_Value_Line("Epsilon-50", S.eps50, 12, 5);
  Write_Force_Lines(S);
  Write_PY_Value_Line("y50", S.y50, 12, 5, Unit_System.Pick("in", "m"));
  Write_PY_Multiplier_Lines(P, 5);
  Write_PY_Value_Line("Sloping Ground Factor", S.Slope.rd_Factor, 12, 3);
  if (S.b_Cyclic) {
    Write_PY_Value_Line("Number of cycles of loading", Analysis_Options.rd_Number_of_Cycles, 12, 0,
                        "cycles");
  }
  Write_Dry_Curve(P, S, kPlotTextsAW);
}

constexpr Dry_Variant kWithoutFreeWater = {false, -3061, Report_No_Cohesion_AW,
                                           Write_Report_Block_AW, "StfClyAW"};

// ---- "StfClyAK" ----

void Report_No_Cohesion_AK() {
  for (Output_Unit* Unit : {&Messages(), &Report()}) {
    Write_Lines(*Unit, {"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
                        "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                        "Solution:  Please check the values of soil shear strength and revise ",
                        "the input data.", ""});
  }
  Report_Error("INP00013", 113);
}

constexpr PY_Plot_Texts kPlotTextsAK = {
    "Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
    "Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for stiff clay w/o water with k",
    "): y(m),  p(kN/m),  for stiff clay w/o water with k",
};

void Write_Report_Block_AK(const PY_Point& P, const Dry_Point& S) {
  const bool b_US = Unit_System.b_US;
  const bool b_Cyclic = S.b_Cyclic;
  Output_Unit& Out = Report();
  Out.Blank_Line();
  Out.Blank_Line();
  Out.Line_Of(b_Cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                       : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
  Out.Line_Of("with Option of Defining Initial k");
  Out.Blank_Line();
  Write_PY_Integer_Line("Soil Layer Number", P.L, 12);
  Write_PY_Depth_Lines(P);
  Write_PY_Depth_Line(b_Cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                      S.H_Report);
  Write_PY_Width_Line("Pile diameter", P.b);
  Write_PY_Value_Line("Undrained cohesion", S.c * Unit_System.rd_Soil_Stress_Per_Stress, 12, 3, Unit_System.Pick("psf", "kPa"));
  const std::string_view Weight = b_Cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight";
  if (b_US) {
    Write_PY_Value_Line(Weight, S.gamma * Unit_System.rd_Input_Unit_Weight_Per_Unit_Weight, 12, 3, "pcf");
  } else {
    Write_PY_Value_Line(Weight, S.gamma, 12, 5, "kN/m3");
  }
  Write_PY_Slope_Angle_Lines();
  Write_PY_Direction_Line(P);
  Write_PY_Value_Line(b_Cyclic ? "kpy" : "k_py", S.k, 12, 0, Unit_System.Pick("pci", "kN/m3"));
  Write_PY_Value_Line(b_Cyclic ? "Epsilon-50" : "Epsilon_50", S.eps50, 12, 5);
  Write_Force_Lines(S);
  Write_PY_Value_Line("y50", S.y50, 12, 3, Unit_System.Pick("in", "m"));
  Write_PY_Multiplier_Lines(P, 5);
  Write_PY_Value_Line("Sloping Ground Factor", S.Slope.rd_Factor, 12, 3);
  if (b_Cyclic) {
    Write_PY_Value_Line("Number of Cycles of Loading",
                        std::trunc(Analysis_Options.rd_Number_of_Cycles), 12, 0, "cycles");
  }
  Write_Dry_Curve(P, S, kPlotTextsAK);
}

constexpr Dry_Variant kWithoutFreeWaterK = {true, -3261, Report_No_Cohesion_AK,
                                            Write_Report_Block_AK, "StfClyAK"};

void Compute_Dry_Layer(int L, const Dry_Variant& V) {
  Walk_PY_Layer_Points<Dry_Point>(
      L, [&V](const PY_Point& P, Dry_Point& S) { return Evaluate_Point(V, P, S); },
      [&V](const PY_Point& P, const Dry_Point& S) { Store_Modulus(V, P, S); },
      [&V](const PY_Point& P, const Dry_Point& S) { V.Write_Report_Block(P, S); });
}

}  // namespace

void Compute_PY_Stiff_Clay_Without_Free_Water(int L) {
  // The criterion counts at least one cycle of loading, and so do the
  // criteria evaluated after it.
  double& N = Analysis_Options.rd_Number_of_Cycles;
  N = std::max(1.0, N);
  Compute_Dry_Layer(L, kWithoutFreeWater);
}

void Compute_PY_Stiff_Clay_Without_Free_Water_k(int L) {
  double& N = Analysis_Options.rd_Number_of_Cycles;
  if (N == 0.0) N = 1.0;
  Compute_Dry_Layer(L, kWithoutFreeWaterK);
}
