// Rock values at depth for the weak rock criterion (Eir, k_rm, depth into the rock mass) and the texts of rejected rock input.
#include "soil/rock_values.hpp"

#include <algorithm>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/block_reading.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_code_traits.hpp"
#include "input/soil_records.hpp"
#include "input/unit_labels.hpp"
#include "soil/soil_values.hpp"

namespace {

// Interpolates rock properties over depth and words the detail text of rejected rock input. The
// depth functions read the shared Soil_Layer records without changing them, and layers and points
// count from 1. Equal layer elevations put the same block in both the report and the messages,
// while Reject_Rock_Value joins the layer and depth texts into one detail for the input error.
void Write_Equal_Depths_Lines(Output_Unit& Out) {
  Out.Line_Of("**** Runtime Error No. 20 ****").Blank_Line();
  Out.Line_Of("Problem:  The top and bottom elevations for weak rock layer are equal.");
  Out.Line_Of("Solution: Correct the input data for elevations defining weak rock layer.");
  Out.Blank_Line();
}

bool Is_Rock_Mass_Code(int i_Code) { return Soil_Code_Row(i_Code).Class == Soil_Class::Rock; }

}  // namespace

double fn_Eir_at_Depth_X(int L, double X) {
  const double rd_Top = Soil_Layer.XLayerTop(L);
  const double rd_Bottom = Soil_Layer.XLayerBottom(L);
  // The exact comparison keeps the divisor below from being zero. A modulus of 1000 at depth 100
  // and 3000 at depth 200 gives 2000 at depth 150.
  if (rd_Top != rd_Bottom) {
    const double k_Top = Soil_Layer.Soil_k_Top(L);
    return k_Top + (X - rd_Top) * (Soil_Layer.Soil_k_Bottom(L) - k_Top) / (rd_Bottom - rd_Top);
  }
  Report_Error("RUN00020", 220);
  Write_Equal_Depths_Lines(Report());
  Write_Equal_Depths_Lines(Messages());
  return 0.0;
}

double fn_krm_at_Depth_X(double X, int L) {
  const int N = std::min(Soil_Layer.i_Number_of_Soil_Points, MAX_SOIL_POINTS);
  const auto& D = Soil_Layer.XSoilPoint;
  const auto& K = Soil_Layer.Soil_k_rm;
  if (N < 1) return 0.0;
  // Compared before X is moved onto a nearby point, since the moved depth may no longer equal the
  // pile length exactly. At the tip the upper layer's value is kept.
  const bool b_At_Tip = X == Pile_Property_Profile.PileLength;
  X = Soil_Point_Depth_Near(X);  // a node a rounding error off an interface is on it
  int J = N;
  for (int j = 2; j <= N; ++j) {
    // Open above and closed below, so an interface matches the upper point of its pair. With
    // depths 0, 10, 10, 20, X = 10 gives J = 2 and K(3) is the lower layer's value; X = 0 matches
    // nothing and is left to the line of layer L.
    if (D(j - 1) < X && X <= D(j)) {
      J = j;
      break;
    }
  }
  if (X == D(N)) return K(N);
  if (X == D(J)) {
    if (J >= N || b_At_Tip || D(J + 1) != D(J)) return K(J);
    // An interface: the lower layer's value when it has one.
    return K(J + 1) > 0.0 ? K(J + 1) : K(J);
  }
  // Each layer owns two consecutive points, so layer 2 uses points 3 and 4.
  const double D1 = D(2 * L - 1);
  const double D2 = D(2 * L);
  if (D2 == D1) return K(2 * L - 1);
  return K(2 * L - 1) + (X - D1) * (K(2 * L) - K(2 * L - 1)) / (D2 - D1);
}

double Depth_Into_Rock_Mass(int L, double Z) {
  double x_r = 1.0e-8 + Z - Soil_Layer.XLayerTop(L);
  // Stops at the first layer of another class, so rock higher up, beyond a soil layer, adds
  // nothing.
  for (int K = L - 1; K >= 1; --K) {
    if (!Is_Rock_Mass_Code(Soil_Layer.i_SoilLayer_py_Type(K))) break;
    x_r += Soil_Layer.XLayerBottom(K) - Soil_Layer.XLayerTop(K);
  }
  return x_r;
}

std::string Rock_Layer_Text(int L) {
  std::string Text = "Soil layer " + std::to_string(L) + " (";
  Text += Run_State.Soil_Code_Table(Soil_Layer.i_SoilLayer_py_Type(L)).Trimmed();
  return Text + "): ";
}

std::string Rock_Depth_Text(double z) {
  return Format_F(z / Unit_System.rd_Length_Per_Input_Length, 0, 3, Run_Decimal_Symbol()) +
         std::string(Unit_System.Pick(" ft", " m"));
}

bool Reject_Rock_Value(int L, double z, const std::string& What, const std::string& Rule) {
  Raise_Input_Error(ERROR_INPUT_INCONSISTENT, Rock_Layer_Text(L) + What + " at " +
                                                  Rock_Depth_Text(z) + " below the pile head; " +
                                                  Rule + ".");
  return false;
}
