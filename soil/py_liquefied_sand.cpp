// Liquefied sand p-y criterion ("Liq Sand"): the power law of the normalized depth, capped by the diameter factor times 15 kN/m; its texts.
#include <cmath>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "soil/liquefied_sand_curve.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_values.hpp"

namespace {

constexpr double METRES_PER_INCH = 0.0254;
constexpr double KN_PER_M_TO_LB_PER_IN = 5.710147152;
constexpr double TEN_KN_PER_M3_IN_PCI = 0.0368396;

// Everything of one point that does not depend on the deflection.
struct Liquefied_Point {
  double b_m;      // pile width, m
  double gamma;    // average effective unit weight, pci / kN/m3
  double zn;       // normalized depth, m
  double Pd;       // diameter factor
  Liquefied_Sand_Law K;
  double cap;      // Pd times the limit, lb/in / kN/m
  double Yu;       // end of the rising curve, in / m
  double rd_Force; // kN/m to the run's force per length
  double rd_mm;    // the run's length to mm
};

// p at deflection y >= 0 in the run's units.
double Liquefied_p(const Liquefied_Point& S, double y) {
  const double p = S.rd_Force * S.Pd * S.K.A * std::pow(S.rd_mm * S.K.B * y, S.K.C);
  return p < S.cap ? p : S.cap;
}

bool Evaluate_Point(const PY_Point& P, Liquefied_Point& S) {
  const bool b_US = Unit_System.b_US;
  S.b_m = Unit_System.rd_Metres_Per_Length * P.b;
  S.gamma = fn_Avg_Unit_Weight_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  S.Pd = S.b_m > 0.3 ? 3.81 * std::log(S.b_m) + 5.6 : S.b_m / 0.3;
  const double H = P.rd_Depth_Below_Ground;
  if (P.L <= 1) {
    S.zn = Unit_System.rd_Metres_Per_Length * H;
  } else {
    // Below the first layer the depth is the vertical effective stress over 10 kN/m3.
    S.zn = b_US ? METRES_PER_INCH * (S.gamma * H / TEN_KN_PER_M3_IN_PCI) : S.gamma * H / 10.0;
  }
  Make_Liquefied_Sand_Law(S.zn, S.K);
  S.rd_Force = b_US ? KN_PER_M_TO_LB_PER_IN : 1.0;
  S.rd_mm = b_US ? 25.4 : 1000.0;
  S.Yu = S.K.Yu_mm / S.rd_mm;
  S.cap = S.Pd * S.rd_Force * S.K.rd_Limit;
  return true;
}

void Store_Modulus(const PY_Point& P, const Liquefied_Point& S) {
  const double y = Relative_Deflection(P);
  // The curve starts flat, so its secant at y = 0 is 0: the node keeps the
  // modulus it has rather than lose its spring.
  const double rd_Es = y == 0.0 ? Node_Soil_Springs.Es(P.i) : P.pmult / P.ymult * (Liquefied_p(S, y) / y);
  Store_Soil_Modulus(P, rd_Es);
}

// Report deflections when the curve runs to 150 mm (in / m).
constexpr double kReportY_US[PY_CURVE_POINTS] = {0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5,
                                                 3.0, 3.5,   4.0,  4.5,   5.0, 5.5, 5.905511811023622,
                                                 6.200787401574804};
constexpr double kReportY_SI[PY_CURVE_POINTS] = {0.0,  0.003, 0.0065, 0.01, 0.0125, 0.015,
                                                 0.03, 0.045, 0.06,   0.075, 0.09,  0.1,
                                                 0.115, 0.125, 0.14,  0.15,  0.1575};

constexpr PY_Plot_Texts kPlotTexts = {
    "p-y curve depth in liquefied sand, no. p-y points on curve no. ",
    "p-y curve depth in liquefied sand, no. p-y points on curve no. ",
    "): y(in), p(lb/in), for liquefied sand",
    "): y(m),  p(kN/m),  for liquefied sand",
};

void Write_Report_Block(const PY_Point& P, const Liquefied_Point& S) {
  const bool b_US = Unit_System.b_US;
  Write_PY_Title("p-y Curve Computed Using Liquefied Sand Criteria");
  Report().Blank_Line();
  Write_PY_Depth_Lines(P);
  if (P.L > 1) Write_PY_Value_Line("Normalized depth below ground surface in meters*", S.zn, 12, 3, "m");
  Write_PY_Width_Line("Pile diameter", P.b);
  Write_PY_Value_Line("Pile diameter in meters", S.b_m, 12, 3, "m");
  if (b_US) {
    Write_PY_Value_Line("Average effective unit weight",
                        S.gamma * Unit_System.rd_Input_Unit_Weight_Per_Unit_Weight, 12, 3, "pcf");
  } else {
    Write_PY_Value_Line("Average effective unit weight", S.gamma, 12, 5, "kN/m3");
  }
  Write_PY_Value_Line("A", S.K.A, 12, 5);
  Write_PY_Value_Line("B", S.K.B, 12, 5);
  Write_PY_Value_Line("C", S.K.C, 12, 5);
  Write_PY_Value_Line("Pd", S.Pd, 12, 5);
  Write_PY_Value_Line("Upper limit on P", S.cap, 12, 3, Unit_System.Pick("lb/in", "kN/m"));
  Write_PY_Value_Line("Yu", S.Yu, 12, 5, Unit_System.Pick("in", "m"));
  Write_PY_Multiplier_Lines(P, 5);
  Output_Unit& Out = Report();
  Out.Blank_Line();
  if (P.L > 1) {
    Out.Line_Of("The depth of the p-y curve was equated to the initial vertical stress divided ");
    Out.Line_Of("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
  }
  if (S.zn > 6.0) {
    Out.Line_Of("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
    Out.Line_Of("6.0 meters recommended by Rollins, et al. (2005)");
  }
  PY_Curve_Points Curve;
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) {
    if (S.K.b_Capped) {
      Curve.y(j) = (j == PY_CURVE_POINTS ? 1.05 * 15.0 : j - 1.0) * S.Yu / 15.0;
    } else {
      Curve.y(j) = Unit_System.Pick(kReportY_US[j - 1], kReportY_SI[j - 1]);
    }
    Curve.p(j) = Liquefied_p(S, Curve.y(j));
  }
  Write_PY_Curve(P, kPlotTexts, Curve);
  Out.Blank_Line();
}

}  // namespace

void Compute_PY_Liquefied_Sand(int L) {
  // The criterion counts at least one cycle of loading, and so do the
  // criteria evaluated after it.
  double& N = Analysis_Options.rd_Number_of_Cycles;
  if (N <= 0.0) N = 1.0;
  Walk_PY_Layer_Points<Liquefied_Point>(L, Evaluate_Point, Store_Modulus, Write_Report_Block);
}
