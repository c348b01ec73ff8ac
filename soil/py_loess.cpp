// Loess p-y criterion ("KS Loess"): a hyperbolic curve whose ultimate resistance comes from the cone tip resistance and the number of cycles; its texts.
#include <cmath>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "soil/loess_curve.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/soft_clay_curve.hpp"
#include "soil/soil_values.hpp"

namespace {

constexpr double MOST_CYCLES = 10.1;

// Everything of one point that does not depend on the deflection.
struct Loess_Point {
  bool b_Depth_Adjusted;  // x < 2 b: qc scaled by x / (2 b) + 0.5
  double qc;              // cone tip resistance as used, psi / kPa
  double p_u0;            // 0.409 qc
  double p_u;             // ultimate resistance, lb/in / kN/m
  double Ei;              // initial slope p_u / yref
  double yref;            // reference deflection, in / m
};

double Loess_p(const Loess_Point& S, double y) {
  return S.Ei * y / (1.0 + (1.0 + 0.1 * std::exp(-y / S.yref)) * y / S.yref);
}

// Es at relative deflection y: the secant pmult p / (ymult y), written so that
// y = 0 gives the initial slope, its limit.
double Loess_Es(const Loess_Point& S, double pmult, double ymult, double y) {
  return pmult / ymult * S.Ei / (1.0 + (1.0 + 0.1 * std::exp(-y / S.yref)) * y / S.yref);
}

bool Evaluate_Point(const PY_Point& P, Loess_Point& S) {
  S.b_Depth_Adjusted = Loess_Depth_Adjusted(P.x, P.b);
  S.qc = Loess_Adjusted_qc(fn_qc_at_Depth_X(P.L, P.z), P.x, P.b);
  S.p_u0 = 0.409 * S.qc;
  S.p_u = Loess_Ultimate_Resistance(S.qc, P.b);
  S.yref = Unit_System.Pick(0.117, 0.0029718);
  S.Ei = S.p_u / S.yref;
  return true;
}

// The relative deflection gives Es; the soil-force term follows from the same
// Es, so the spring and the load of a moving soil agree.
void Store_Modulus(const PY_Point& P, const Loess_Point& S) {
  Store_Soil_Modulus(P, Loess_Es(S, P.pmult, P.ymult, Relative_Deflection(P)));
}

constexpr double kReportMultiples[PY_CURVE_POINTS] = {0.0, 0.25, 0.5, 0.75, 1.0,  1.5,  2.0,  3.0, 4.0,
                                                      6.0, 8.0,  12.0, 16.0, 23.0, 30.0, 40.0, 50.0};

constexpr PY_Plot_Texts kPlotTexts = {
    "Loess p-y curve depth (in), no. p-y points on curve no. ",
    "Loess p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for Loess",
    "): y(m),  p(kN/m),  for Loess",
};

void Write_Report_Block(const PY_Point& P, const Loess_Point& S) {
  const std::string_view Stress = Unit_System.Pick("psi", "kPa");
  Write_PY_Title("p-y Curve for Loess");
  Write_PY_Integer_Line("Soil Layer Number", P.L, 10);
  Write_PY_Depth_Lines(P);
  Write_PY_Width_Line("Pile diameter", P.b);
  Write_PY_Value_Line(S.b_Depth_Adjusted ? "Depth Adj. Cone tip resistance" : "Cone tip resistance",
                      S.qc, 12, 3, Stress);
  Write_PY_Value_Line("Initial Modulus, Ei", S.Ei, 12, 3, Stress);
  Write_PY_Value_Line("p_u0", S.p_u0, 12, 3, Stress);
  Write_PY_Value_Line("p_u", S.p_u, 12, 3, Unit_System.Pick("lb/in", "kN/m"));
  Write_PY_Integer_Line("Number of Cycles of Loading", Whole_Number_Of_Cycles(), 12, "cycles");
  Write_PY_Multiplier_Lines(P, 5);
  PY_Curve_Points Curve;
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) {
    Curve.y(j) = kReportMultiples[j - 1] * S.yref;
    Curve.p(j) = Loess_p(S, Curve.y(j));
  }
  Write_PY_Curve(P, kPlotTexts, Curve);
}

void Report_Too_Many_Cycles(int L) {
  Output_Unit& Out = Report();
  Out.Blank_Line();
  Out.Blank_Line();
  Out.Line_Of("**** Input Data Error No. 70 ****");
  Out.Blank_Line();
  Out.A("Problem: Soil layer ").I(L, 0)
      .A(" is a loess and the input value for the number of cycles of loading = ")
      .F(Analysis_Options.rd_Number_of_Cycles, 12, 1).End_Line();
  Out.Line_Of("This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ");
  Out.Line_Of("Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.");
  Out.Blank_Line();
  Report_Error("INP00070", 170);
}

}  // namespace

void Compute_PY_Loess(int L) {
  if (std::fabs(Analysis_Options.rd_Number_of_Cycles) > MOST_CYCLES) {
    Report_Too_Many_Cycles(L);
    return;
  }
  Walk_PY_Layer_Points<Loess_Point>(L, Evaluate_Point, Store_Modulus, Write_Report_Block);
}
