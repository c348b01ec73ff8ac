// Elastic subgrade p-y criterion: a linear spring whose modulus k varies linearly with depth through the layer.
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/run_state.hpp"
#include "input/block_reading.hpp"
#include "input/soil_records.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_values.hpp"

namespace {

constexpr PY_Plot_Texts kPlotTexts = {
    "elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
    "elastic subgrade p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for elastic subgrade",
    "): y(m),  p(kN/m),  for elastic subgrade",
};

// Report deflections: 0 to 0.2 b in steps of 0.0125 b.
constexpr double REPORT_Y_STEP = 0.0125;  // fraction of the pile width

// k at vertical depth z (pci / kN/m3): the line through the layer's two soil
// points, extended outside them. A layer whose points share a depth holds no
// node; it takes its top value.
double Subgrade_Modulus(int L, double z) {
  return Interpolate_Linear(z, Soil_Layer.XSoilPoint(2 * L - 1), Soil_Layer.XSoilPoint(2 * L),
                            Soil_Layer.Soil_k_Elastic(2 * L - 1), Soil_Layer.Soil_k_Elastic(2 * L));
}

// A spring cannot pull the pile towards the load: a negative k is an input
// fault, not a modulus.
void Report_Negative_Modulus(const PY_Point& P, double k) {
  std::string Detail = "Soil layer " + std::to_string(P.L) + " (Elast SG): its subgrade moduli give k = ";
  Detail += Format_F(k, 0, 3, Run_Decimal_Symbol());
  Detail += Unit_System.Pick(" pci at ", " kN/m3 at ");
  Detail += Format_F(P.z / Unit_System.rd_Length_Per_Input_Length, 0, 3, Run_Decimal_Symbol());
  Detail += Unit_System.Pick(" ft", " m");
  Detail += " below the pile head; k must not be negative.";
  Raise_Input_Error(ERROR_INPUT_INCONSISTENT, Detail);
}

void Write_Report_Block(const PY_Point& P, double k) {
  Write_PY_Title("p-y Curve for Elastic Subgrade");
  Write_PY_Integer_Line("Soil Layer Number", P.L, 10);
  Write_PY_Depth_Lines(P);
  Write_PY_Value_Line("Pile diameter", P.b, 12, 3, Unit_System.Pick("in", "m"));
  Write_PY_Value_Line("Elastic subgrade modulus", k, 12, 3, Unit_System.Pick("pci", "kN/m3"));
  Write_PY_Multiplier_Lines(P, 5);
  PY_Curve_Points Curve;
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) {
    Curve.y(j) = (j - 1) * REPORT_Y_STEP * P.b;
    Curve.p(j) = k * P.b * Curve.y(j);
  }
  Write_PY_Curve(P, kPlotTexts, Curve);
}

}  // namespace

void Compute_PY_Elastic_Subgrade(int L) {
  struct Subgrade_Point {
    double k;  // pci / kN/m3
  };
  Walk_PY_Layer_Points<Subgrade_Point>(
      L,
      [L](const PY_Point& P, Subgrade_Point& S) {
        S.k = Subgrade_Modulus(L, P.z);
        if (S.k < 0.0) {
          Report_Negative_Modulus(P, S.k);
          return false;
        }
        return true;
      },
      // The spring is linear: Es does not depend on the deflection.
      [](const PY_Point& P, const Subgrade_Point& S) {
        Store_Soil_Modulus(P, P.pmult * S.k * P.b / P.ymult);
      },
      [](const PY_Point& P, const Subgrade_Point& S) { Write_Report_Block(P, S.k); });
}
