// Stiff clay with free water p-y criterion ("StfClyBW"): static and cyclic curves capped by the initial line k x; its texts.
#include <algorithm>
#include <cmath>

#include "base/errors.hpp"
#include "base/report_lines.hpp"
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

constexpr Stiff_Clay_SI_Bounds kSIBounds = {{47.88025898033334, 95.76051796066668, 191.52103592133335}};
constexpr Stiff_Clay_Default_k kDefault_k = {
    {250.0, 500.0, 1000.0, 2000.0},
    {100.0, 200.0, 400.0, 800.0},
    {67861.775, 135723.55, 271447.1, 542894.2},
    {27144.71, 54289.42, 108578.84, 217157.68},
};
// Layer 1 or 2 ends above the pile head when its bottom lies below this.
constexpr double ABOVE_HEAD_BOUND = -1.0e-8;
// Below this deflection the modulus is the initial line's k x.
constexpr double SMALL_DEFLECTION = 1.0e-14;

// Everything of one point that does not depend on the deflection.
struct Free_Water_Point {
  bool b_Cyclic;
  double c;      // cohesion at the point, psi / kPa
  double ca;     // average cohesion above the point
  double gamma;  // average effective unit weight, pci / kN/m3
  double k;      // p-y modulus, pci / kN/m3
  double kx;     // k times the depth below ground: the initial line's slope
  double eps50;
  double H;      // depth that enters the resistance
  double As, Ac;
  double pct, pcd, pc, pu;
  double y50;    // eps50 b
  Stiff_Clay_Slope Slope;
};

// p at deflection y >= 0 (lb/in / kN/m), at most the initial line kx y.
double Free_Water_p(const Free_Water_Point& S, double y) {
  const double pc = S.pc;
  const double y50 = S.y50;
  double p = 0.0;
  if (!S.b_Cyclic) {
    const double Ay = S.As * y50;
    if (y <= Ay) {
      p = 0.5 * pc * std::sqrt(y / y50);
    } else if (y <= 6.0 * Ay) {
      p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow((y - Ay) / Ay, 1.25);
    } else if (y <= 18.0 * Ay) {
      p = 0.5 * pc * std::sqrt(6.0 * S.As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * Ay) / y50;
    } else {
      p = S.pu;
    }
  } else {
    const double yp = 4.1 * S.As * y50;
    if (y <= 0.6 * yp) {
      p = S.Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
    } else if (y <= 1.8 * yp) {
      p = 0.936 * S.Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
    } else {
      p = 0.936 * S.Ac * pc - 0.102 * pc * yp / y50;
    }
  }
  const double rd_Line = S.kx * y;
  return rd_Line < p ? rd_Line : p;
}

// Es at relative deflection y: the initial line's kx (no multipliers) below
// 1e-14, the secant pmult p / (ymult y) from there.
double Free_Water_Es(const Free_Water_Point& S, double pmult, double ymult, double y) {
  if (y < SMALL_DEFLECTION) return S.kx;
  return pmult * Free_Water_p(S, y) / (std::fabs(y) * ymult);
}

void Write_No_Cohesion_Lines(Output_Unit& Unit) {
  Write_Lines(Unit, {"**** Input Data Error No. 14 ****", "",
                     "An error was detected in the input data used to compute p-y curves in ",
                     "stiff clay with free water.", "",
                     "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
                     "Solution:  Check and compare the values of shear strength and revise the ",
                     "input so that the strength values are correct for the soil type specified.",
                     ""});
}

bool Evaluate_Point(const PY_Point& P, Free_Water_Point& S) {
  S.b_Cyclic = Analysis_Options.Loading;
  S.c = fn_c(P.z);
  if (i_Error_Number > 0) return false;
  const bool b_On_Interface = Soil_Run_State.b_AtNode;
  const bool b_First = P.i == Pile_Solution_State.i_Layer_First_Node;
  if (!b_First && S.c < STIFF_CLAY_MIN_STRENGTH) {
    Write_No_Cohesion_Lines(Report());
    Write_No_Cohesion_Lines(Messages());
    Report_Error("INP00014", 114);
    return false;
  }
  if (!b_On_Interface) Check_Stiff_Clay_Cohesion(S.c, -3051, 23.940129, 383.04206667);
  S.gamma = fn_Avg_Unit_Weight_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  // The shallow wedge mobilises the cohesion above the point: the mean of the
  // layer's top strength and the strength at the point, or in layer 1 the
  // average from the ground down.
  S.ca = b_First ? S.c : 0.5 * (Soil_Layer.Soil_Strength(2 * P.L - 1) + S.c);
  if (P.L == 1) {
    S.ca = fn_Avg_c_at_Depth_X(P.z);
    if (i_Error_Number > 0) return false;
  }
  const int i_Class = Stiff_Clay_Class(S.c, kSIBounds);
  S.k = Stiff_Clay_Layer_k(P.L, P.z, i_Class, kDefault_k);
  S.kx = S.k * P.rd_Depth_Below_Ground;
  S.eps50 = fn_Eps50_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  if (S.eps50 <= 0.0 && i_Class > 0) S.eps50 = Stiff_Clay_Default_Eps50(i_Class);

  const double b = P.b;
  S.H = Resistance_Depth(P, Layering_Correction.rd_Equivalent_Depth(P.L), ABOVE_HEAD_BOUND);
  S.As = fn_As_Stiff_Clay(S.H / b);
  S.Ac = fn_Ac_Stiff_Clay(S.H / b);
  S.pct = 2.0 * S.ca * b + S.gamma * b * S.H + 2.83 * S.ca * S.H;
  if (!Stiff_Clay_Slope_Factor(P, 0.7071067811865476, 0.0, S.Slope))
    return false;
  if (S.Slope.b_Applied) S.pct *= S.Slope.rd_Factor;
  S.pcd = 11.0 * S.c * b;
  S.y50 = S.eps50 * b;
  S.pc = std::min(S.pct, S.pcd);
  S.pu = S.b_Cyclic ? S.pc * (0.936 * S.Ac - 0.4182 * S.As)
                    : S.pc * (0.5 * std::sqrt(6.0 * S.As) - 0.411 - 0.75 * S.As);
  return true;
}

void Store_Modulus(const PY_Point& P, const Free_Water_Point& S) {
  const double rd_Es = Free_Water_Es(S, P.pmult, P.ymult, Relative_Deflection(P));
  if (std::isnan(rd_Es)) {
    if (!S.b_Cyclic) Messages().Line_Of("Not-a-Number error in stiff clay with water at line 502");
    Node_Soil_Springs.Es(P.i) = rd_Es;
    Report_Stiff_Clay_Modulus_Not_A_Number(P.L, P.i, "StfClyBW");
    return;
  }
  Store_Soil_Modulus(P, rd_Es);
}

// Cyclic rows: 3 blanks, y, 5 blanks, p.
void Write_Cyclic_Row(double rd_Y, double rd_P) {
  Write_Blanks(3);
  Write_Real_Field(rd_Y, 12);
  Write_Blanks(5);
  Write_Real_Field(rd_P, 12);
  Write_Blank_Line();
}

constexpr PY_Plot_Texts kStaticPlotTexts = {
    "Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
    "Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for static stiff clay w/free water",
    "): y(m),  p(kN/m),  for static stiff clay w/free water",
};
constexpr PY_Plot_Texts kCyclicPlotTexts = {
    kStaticPlotTexts.Line7_US,
    kStaticPlotTexts.Line7_SI,
    "): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "): y(m),  p(kN/m),  for cyclic stiff clay w/free water",
};

// Report deflection j (1..17) in multiples of As y50 (static) or yp (cyclic).
double Report_Multiple(int j, bool b_Cyclic) {
  constexpr double STATIC_TAIL[4] = {10.0, 14.0, 18.0, 19.0};
  constexpr double CYCLIC_TAIL[4] = {1.0, 1.4, 1.8, 1.9};
  if (j <= 13) return (j - 1) * (b_Cyclic ? 0.05 : 0.5);
  return b_Cyclic ? CYCLIC_TAIL[j - 14] : STATIC_TAIL[j - 14];
}

void Write_Report_Block(const PY_Point& P, const Free_Water_Point& S) {
  const bool b_Cyclic = S.b_Cyclic;
  const bool b_US = Unit_System.b_US;
  const std::string_view Force = Unit_System.Pick("lb/in", "kN/m");
  const std::string_view Strength = Unit_System.Pick("psf", "kPa");
  const double rd_Strength_Scale = Unit_System.rd_Soil_Stress_Per_Stress;
  Write_PY_Title(b_Cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                          : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
  Write_PY_Integer_Line("Soil Layer Number", P.L, 12);
  Write_PY_Depth_Lines(P);
  Write_PY_Depth_Line(b_Cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                      S.H);
  Write_PY_Width_Line("Pile diameter", P.b);
  Write_PY_Value_Line(b_Cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth",
                      S.c * rd_Strength_Scale, 12, 3, Strength);
  Write_PY_Value_Line("Average cohesion between ground surface and depth",
                      S.ca * rd_Strength_Scale, 12, b_Cyclic && !b_US ? 3 : 5, Strength);
  if (b_US) {
    Write_PY_Value_Line("Average Eff. Unit Weight", S.gamma * Unit_System.rd_Input_Unit_Weight_Per_Unit_Weight, 12, 3, "pcf");
  } else {
    Write_PY_Value_Line("Average Eff. Unit Weight", S.gamma, 12, 5, "kN/m3");
  }
  Write_PY_Slope_Angle_Lines();
  Write_PY_Direction_Line(P);
  Write_PY_Value_Line("k", S.k, 12, 3, Unit_System.Pick("pci", "kN/m3"));
  Write_PY_Value_Line("Epsilon50", S.eps50, 12, 5);
  Write_PY_Value_Line("y50", S.y50, 12, 3, Unit_System.Pick("in", "m"));
  Write_PY_Value_Line("As", S.As, 12, b_Cyclic ? 3 : 5);
  Write_PY_Value_Line(b_Cyclic ? "Ac" : "Ac (not used)", S.Ac, 12, 5);
  Write_PY_Value_Line("pct", S.pct, 12, 3, Force);
  Write_PY_Value_Line("pcd", S.pcd, 12, 3, Force);
  Write_PY_Value_Line("pc", S.pc, 12, 3, Force);
  Write_PY_Value_Line("pu", S.pu, 12, 3, Force);
  Write_PY_Multiplier_Lines(P, 5);
  Write_PY_Value_Line("Sloping Ground Factor", S.Slope.rd_Factor, 12, 3);
  if (b_Cyclic) {
    Write_PY_Value_Line("Number of Cycles of Loading",
                        std::trunc(Analysis_Options.rd_Number_of_Cycles), 12, 0, "cycles");
  }
  const double rd_Unit = b_Cyclic ? 4.1 * S.As * S.y50 : S.As * S.y50;
  PY_Curve_Points Curve;
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) {
    Curve.y(j) = Report_Multiple(j, b_Cyclic) * rd_Unit;
    Curve.p(j) = Free_Water_p(S, Curve.y(j));
  }
  Write_PY_Curve(P, b_Cyclic ? kCyclicPlotTexts : kStaticPlotTexts, Curve,
                 b_Cyclic ? Write_Cyclic_Row : nullptr);
}

}  // namespace

void Compute_PY_Stiff_Clay_With_Free_Water(int L) {
  Walk_PY_Layer_Points<Free_Water_Point>(L, Evaluate_Point, Store_Modulus, Write_Report_Block);
}
