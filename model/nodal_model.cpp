// Nodal model: node placement, and the sections, soil layers and soil movement of the nodes.
#include "model/nodal_model.hpp"

#include <cmath>
#include <string>

#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "model/pile_properties.hpp"
#include "model/pile_state.hpp"

void Place_Pile_Nodes(double rd_Pile_Length, int i_Increments) {
  Pile_Nodes_Record& P = Pile_Nodes;
  if (i_Increments < MIN_PILE_INCREMENTS || i_Increments > MAX_PILE_INCREMENTS) {
    // The difference equations index up to two nodes past the ends and assume
    // at least 41 nodes. The input checks the count when a case will be
    // solved; a model without one (a file that was not read) gets no nodes,
    // and the solution refuses a node count it cannot take.
    P.i_Number_of_Nodes = 0;
    P.rd_Increment_Length = 0.0;
    P.rd_Pile_Length = 0.0;
    return;
  }
  const int n = i_Increments + 1;
  const double h = rd_Pile_Length / i_Increments;
  const double rd_Cos_Batter = std::cos(Pile_Batter_And_Slope.rd_Pile_Batter_Angle);
  P.i_Number_of_Nodes = n;
  P.rd_Increment_Length = h;
  P.rd_Pile_Length = rd_Pile_Length;
  for (int i = 1; i <= n; ++i) {
    P.X(i) = (i - 1) * h;
    P.Z(i) = P.X(i) * rd_Cos_Batter;
  }
  if (P.X(n) != rd_Pile_Length) P.X(n) = rd_Pile_Length;
}

void Interpolate_Soil_Movement(int n, int p) {
  if (p < 0 || p + 1 > MAX_PROFILES) return;
  const Soil_Movement_Profile_Record& M = Soil_Movement_Profile;
  const auto& D = M.rd_Soil_Movement_Depth(p + 1);
  const auto& Movement = M.rd_Soil_Movement(p + 1);
  int N = M.i_Number_of_Soil_Movement_Points(p + 1);
  if (N > MAX_SOIL_MOVEMENT_POINTS) N = MAX_SOIL_MOVEMENT_POINTS;
  if (N < 2) return;
  if (n > MAX_NODES) n = MAX_NODES;
  int j = 2;  // moves only forward: the node depths ascend
  for (int i = 1; i <= n; ++i) {
    const double x = Pile_Nodes.X(i);
    if (x < D(1) || x > D(N)) {
      Pile_Nodes.sm(i) = 0.0;
      continue;
    }
    while (j < N && D(j) < x) ++j;
    const double dD = D(j) - D(j - 1);
    if (std::fabs(dD) < 1.0e-5) {
      Pile_Nodes.sm(i) = (Movement(j - 1) + Movement(j)) / 2.0;
    } else {
      Pile_Nodes.sm(i) =
          Movement(j - 1) + (x - D(j - 1)) * (Movement(j) - Movement(j - 1)) / dD;
    }
  }
}

void Assign_Nodes_To_Sections(int n) {
  Pile_Nodes_Record& P = Pile_Nodes;
  const Pile_Property_Profile_Record& Profile = Pile_Property_Profile;
  if (n > MAX_NODES) n = MAX_NODES;
  int S = Pile_Section.i_Number_of_Sections;
  if (S > MAX_SECTIONS) S = MAX_SECTIONS;
  if (S <= 1) {
    P.i_Node_Section.Fill(1);
    P.i_Section_First_Node(1) = 1;
    P.i_Section_Last_Node(1) = n;
    return;
  }
  P.i_Node_Section(1) = 1;
  for (int i = 2; i <= n; ++i) {
    // A node in no section (a gap in the profile, or below its last point)
    // continues the section above it rather than keeping a value of an
    // earlier model. Where sections overlap the last match wins. A node
    // within the tolerance of a boundary belongs to the upper section, as
    // its properties do (Get_Pile_Properties_at_Depth_X).
    int i_Section = P.i_Node_Section(i - 1);
    const double X = P.X(i) - SECTION_DEPTH_TOLERANCE;
    for (int s = 1; s <= S; ++s) {
      if (Profile.Profile_Depth(2 * s - 1) < X && X <= Profile.Profile_Depth(2 * s)) {
        i_Section = s;
      }
    }
    P.i_Node_Section(i) = i_Section;
  }
  P.i_Section_First_Node(1) = 1;
  P.i_Section_Last_Node(S) = n;
  for (int s = 2; s <= S; ++s) {
    for (int j = 1; j <= n; ++j) {
      if (P.i_Node_Section(j) == s) {
        P.i_Section_First_Node(s) = j;
        break;
      }
    }
  }
  if (n < 3) return;
  for (int s = 1; s <= S - 1; ++s) {
    for (int j = 2; j <= n - 1; ++j) {
      if (P.i_Node_Section(j) == s && P.i_Node_Section(j + 1) != s) {
        P.i_Section_Last_Node(s) = j;
        break;
      }
    }
  }
}

namespace {

void Write_Layer_Range_Diagnostic(bool b_Output_Depths, int n, int L, int k, int J,
                                  int i_Layers) {
  Output_Unit& Out = Report();
  if (b_Output_Depths) {
    Out.Line_Of("ERROR 3 in computing i_BottomNodeInLayer in subroutine "
                "Assign_PY_Output_Depths_To_Layers");
    Out.A("Num_Nodes_To_Assign = ").I(n, 0).End_Line();
    Out.A("ILAYER              = ").I(L, 0).End_Line();
    Out.A("KLAYER              = ").I(k, 0).End_Line();
    Out.A("Jlayer              = ").I(J, 0).End_Line();
  } else {
    Out.Line_Of("ERROR 2 in computing i_BottomNodeInLayer in subroutine Assign_Nodes_To_Layers");
    Out.A("Num_Nodes_To_Assign = ").I(n, 0).End_Line();
    Out.A("i_layer             = ").I(L, 0).End_Line();
    Out.A("k_layer             = ").I(k, 0).End_Line();
    Out.A("JLastLayer          = ").I(J, 0).End_Line();
  }
  Out.A("i_Number_of_Layers  = ").I(i_Layers, 0).End_Line();
}

// The layer ranges (First, Last) of positions 1 .. n (nodes, or p-y output
// depths) with ascending vertical depths Z(1 .. n). A position exactly on a
// layer boundary is the first of the lower layer.
template <typename Depths>
void Assign_Positions_To_Layers(const Depths& Z, int n, Layer_Ranges& First, Layer_Ranges& Last,
                                bool b_Output_Depths) {
  const Soil_Layer_Record& Soil = Soil_Layer;
  First.Fill(0);
  Last.Fill(0);
  int i_Layers = Soil.i_Number_of_Layers;
  if (i_Layers > MAX_LAYERS) i_Layers = MAX_LAYERS;
  if (n > Depths::Capacity) n = Depths::Capacity;
  if (i_Layers <= 0 || n < 1) return;

  const double Z_Deepest = Z(n);
  int i_Last_Holding = 0;         // last layer that holds a position
  int i_Stop = i_Layers + 1;      // layer at which the walk stopped
  for (int L = 1; L <= i_Layers; ++L) {
    // A position a rounding error above the layer top (a node depth formed
    // as (i - 1) h, a depth converted from feet) is on the top, so on a
    // boundary it belongs to the lower layer in either unit system.
    int i = 1;
    while (i <= n && Z(i) < Soil.XLayerTop(L) - SOIL_DEPTH_TOLERANCE) ++i;
    if (i > n) {
      // No position at or below the layer top: the nodes give the layer the
      // tip node; output depths give it none.
      if (b_Output_Depths) continue;
      i = n;
    }
    if (Z(i) > Soil.XLayerBottom(L)) continue;  // the layer lies between two positions
    First(L) = i;
    i_Last_Holding = L;
    // A layer that ends at the deepest position holds it, as the soil values
    // of an interface at the tip are the upper layer's; a bottom a rounding
    // error above that position ends there too, in either unit system.
    if (Soil.XLayerBottom(L) >= Z_Deepest - SOIL_DEPTH_TOLERANCE) {
      i_Stop = L;
      break;
    }
  }
  const int J = b_Output_Depths ? i_Stop : i_Last_Holding;
  if (J == 0) return;
  Last(J) = n;

  for (int L = 1; L <= J - 1; ++L) {
    if (First(L) == 0) continue;
    int k = L + 1;
    while (k <= i_Layers && First(k) == 0) ++k;
    Last(L) = First(k) - 1;
    if (Last(L) == -1) {
      Write_Layer_Range_Diagnostic(b_Output_Depths, n, L, k, J, i_Layers);
    }
  }
  if (b_Output_Depths) return;

  Pile_Nodes_Record& P = Pile_Nodes;

  int i_Nodes = P.i_Number_of_Nodes;
  if (i_Nodes > MAX_NODES) i_Nodes = MAX_NODES;
  for (int L = 1; L <= i_Layers; ++L) {
    const int i_First = P.i_TopNodeInLayer(L) > 1 ? P.i_TopNodeInLayer(L) : 1;
    const int i_Last = P.i_BottomNodeInLayer(L) < i_Nodes ? P.i_BottomNodeInLayer(L) : i_Nodes;
    if (P.i_TopNodeInLayer(L) > P.i_BottomNodeInLayer(L)) continue;
    for (int j = i_First; j <= i_Last; ++j) P.i_Node_Layer(j) = L;
  }
}

}  // namespace

void Assign_Nodes_To_Layers(int Num_Nodes_To_Assign) {
  Pile_Nodes_Record& P = Pile_Nodes;
  Assign_Positions_To_Layers(P.Z, Num_Nodes_To_Assign, P.i_TopNodeInLayer, P.i_BottomNodeInLayer,
                             false);
}

void Assign_PY_Output_Depths_To_Layers(const Fixed_Array<double, 1, MAX_PY_OUTPUT_DEPTHS>& Z,
                                       int Num_Nodes_To_Assign, Layer_Ranges& First,
                                       Layer_Ranges& Last) {
  Assign_Positions_To_Layers(Z, Num_Nodes_To_Assign, First, Last, true);
}

int fn_Node_at_Depth_X(double x) {
  const double rd_Tolerance = Pile_Nodes.rd_Increment_Length / 1000.0;
  for (int i = 1; i <= MAX_NODES; ++i) {
    if (std::fabs(Pile_Nodes.X(i) - x) < rd_Tolerance) return i;
  }
  return 0;
}
