// Piedmont residual soil p-y criterion ("Piedmont"): the initial modulus from the layer's field test and a softening curve; its texts.
#include <cmath>
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/block_reading.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_values.hpp"

namespace {

constexpr double SMALL_DEFLECTION = 1.0e-14;
constexpr double LINEAR_END = 0.001;    // times b: end of the straight start
constexpr double SOFTENING_END = 0.0375; // times b: start of the plateau

// Everything of one point that does not depend on the deflection.
struct Piedmont_Point {
  int i_Test;  // 1 SPT, 2 CPT, 3 DMT, 4 PMT
  double V;    // field value at the point
  double k;    // initial p-y modulus, pci / kN/m3
  double b;    // pile width
};

double Piedmont_p(const Piedmont_Point& S, double y) {
  const double b = S.b;
  if (y < LINEAR_END * b) return S.k * b * y;
  if (y < SOFTENING_END * b) return S.k * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b));
  return 0.00811202840151955 * S.k * b * b;
}

// Es at relative deflection y: k b / ymult (no p-multiplier) below 1e-14, the
// secant from there.
double Piedmont_Es(const Piedmont_Point& S, double pmult, double ymult, double y) {
  if (y < SMALL_DEFLECTION) return S.k * S.b / ymult;
  return Piedmont_p(S, y) / y * pmult / ymult;
}

// The value column of a field test.
const Fixed_Array<double, 1, MAX_SOIL_POINTS>& Test_Column(int i_Test) {
  switch (i_Test) {
    case 1: return Soil_Layer.Soil_SPT_N;
    case 2: return Soil_Layer.Soil_qc;
    case 3: return Soil_Layer.Soil_E_DMT;
    default: return Soil_Layer.Soil_E_PMT;
  }
}

// k (pci / kN/m3) from the field value of test i_Test.
double Initial_Modulus(int i_Test, double V) {
  // The correlations are written for each system.
  const bool b_US = Unit_System.b_US;
  switch (i_Test) {
    case 1: return b_US ? 22.0 * V : 151.684660449696 * V / 0.0254;
    case 2: return b_US ? 0.813581360593824 * V : 0.813581360593824 * V / 0.0254;
    case 3: return b_US ? 0.076 * V : V / 6.894757293168 * 0.52400155404 / 0.0254;
    default: return b_US ? 0.235 * V : V / 6.894757293168 * 1.6202679631499999 / 0.0254;
  }
}

std::string Layer_Text(int L) { return "Soil layer " + std::to_string(L) + " (Piedmont): "; }

bool Evaluate_Point(const PY_Point& P, Piedmont_Point& S) {
  const int L = P.L;
  S.i_Test = Soil_Layer.i_Field_Test_Type(2 * L - 1);
  if (S.i_Test < 1 || S.i_Test > 4) {
    Raise_Input_Error(ERROR_INPUT_INVALID_CODE,
                      Layer_Text(L) + "the field-test code " + std::to_string(S.i_Test) +
                          " is not 1 (SPT), 2 (CPT), 3 (DMT) or 4 (PMT).");
    return false;
  }
  const Fixed_Array<double, 1, MAX_SOIL_POINTS>& Column = Test_Column(S.i_Test);
  S.V = Interpolate_Linear(P.z, Soil_Layer.XSoilPoint(2 * L - 1), Soil_Layer.XSoilPoint(2 * L),
                           Column(2 * L - 1), Column(2 * L));
  S.k = Initial_Modulus(S.i_Test, S.V);
  S.b = P.b;
  if (S.k < 0.0) {
    // A spring cannot pull the pile towards the load.
    std::string Detail = Layer_Text(L) + "its field-test values give k = " + Format_F(S.k, 0, 3);
    Detail += Unit_System.Pick(" pci at ", " kN/m3 at ");
    Detail += Format_F(P.z / Unit_System.rd_Length_Per_Input_Length, 0, 3);
    Detail += Unit_System.Pick(" ft", " m");
    Detail += " below the pile head; k must not be negative.";
    Raise_Input_Error(ERROR_INPUT_INCONSISTENT, Detail);
    return false;
  }
  return true;
}

// The relative deflection gives Es; the soil-force term follows from the same
// Es, so the spring and the load of a moving soil agree.
void Store_Modulus(const PY_Point& P, const Piedmont_Point& S) {
  Store_Soil_Modulus(P, Piedmont_Es(S, P.pmult, P.ymult, Relative_Deflection(P)));
}

constexpr PY_Plot_Texts kPlotTexts = {
    "Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
    "Piedmont residual p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for Piedmont residual soil",
    "): y(m),  p(kN/m),  for Piedmont residual soil",
};

void Write_Report_Block(const PY_Point& P, const Piedmont_Point& S) {
  constexpr const char* TEST_NAMES[4] = {"Standard Penetration Test", "Cone Penetration Test",
                                         "Dilatometer Test", "Pressuremeter Test"};
  constexpr const char* VALUE_LABELS[4] = {"SPT  N60-value", "CPT qc", "DMT Edmt", "DMT Epmt"};
  Write_PY_Title("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
  Write_PY_Integer_Line("Soil Layer Number", P.L, 10);
  Write_PY_Depth_Lines(P);
  Write_PY_Width_Line("Pile diameter", P.b);
  Report().A("Type of Field Test").T(56).A("= ").A(TEST_NAMES[S.i_Test - 1]).End_Line();
  const std::string_view Value_Unit =
      S.i_Test == 1 ? Unit_System.Pick(" blows/ft", " blows/0.3 m") : Unit_System.Pick(" psi", " kPa");
  Write_PY_Value_Line(VALUE_LABELS[S.i_Test - 1], S.V, 12, 3, Value_Unit);
  Write_PY_Value_Line("Initial p-y Modulus from Field Tests", S.k, 12, 3, Unit_System.Pick("psi/in", "kPa/m"));
  Write_PY_Multiplier_Lines(P, 5);
  const double b = P.b;
  const double rd_Step = (SOFTENING_END * b - LINEAR_END * b) / 14.0;
  PY_Curve_Points Curve;
  Curve.y(1) = 0.0;
  Curve.y(2) = LINEAR_END * b;
  for (int j = 3; j <= 15; ++j) Curve.y(j) = Curve.y(j - 1) + rd_Step;
  Curve.y(16) = SOFTENING_END * b;
  Curve.y(17) = 1.05 * SOFTENING_END * b;
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) Curve.p(j) = Piedmont_p(S, Curve.y(j));
  Write_PY_Curve(P, kPlotTexts, Curve);
}

}  // namespace

void Compute_PY_Piedmont(int L) {
  Walk_PY_Layer_Points<Piedmont_Point>(L, Evaluate_Point, Store_Modulus, Write_Report_Block);
}
