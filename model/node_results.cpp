// Nodal results of a solution: moment, slope, shear and combined stress of one node.
#include "model/node_results.hpp"

#include <cmath>

#include "base/fixed_array.hpp"
#include "input/section_records.hpp"
#include "model/pile_properties.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"

namespace {

// Combined axial and bending stress |P|/A + |M| c/I at depth X, psi or kPa;
// 0 when the section has no area or no inertia. c is half the width, or half
// the pole diameter of an embedded pole (the hole diameter is the p-y width).
double Combined_Stress(int i, double P, double M) {
  Get_Pile_Properties_at_Depth_X(Pile_Nodes.X(i));
  const Pile_Properties_at_Depth_Record& Props = Pile_Properties_at_Depth;
  if (Props.rd_Inertia == 0.0 || Props.rd_Area == 0.0) return 0.0;
  double c = Props.rd_Width / 2.0;
  const int s = Pile_Nodes.i_Node_Section(i);
  if (s >= 1 && s <= Pile_Section.i_Number_of_Sections) {
    const Pile_Section_Data& Section = Pile_Section.Section(s);
    if (fn_Is_Elastic_Section(s) && Section.i_Elastic_Shape == SHAPE_EMBEDDED_POLE)
      c = Props.rd_Pole_Diameter / 2.0;
  }
  return std::fabs(P) / Props.rd_Area + std::fabs(M) * c / Props.rd_Inertia;
}

// Moment of node i from the deflections: 0 at the tip, EI(i) times the
// central second difference elsewhere (node 1 reaches the imaginary node 0).
double Node_Moment(int i, int n, double h2) {
  if (i == n) return 0.0;
  const auto& Y = Node_Results.Y;
  return Node_Bending_Stiffness.EI(i) * (Y(i - 1) - 2.0 * Y(i) + Y(i + 1)) / h2;
}

}  // namespace

void Compute_Node_Moment(int i) {
  const int n = Pile_Nodes.i_Number_of_Nodes;
  if (i < 1 || i > n) {
    Report_Index_Out_Of_Range(i, 1, n);
    return;
  }
  auto& EI = Node_Bending_Stiffness.EI;
  if (i <= 2) EI(2) = EI(1);
  const double h = Pile_Nodes.rd_Increment_Length;
  const double M = Node_Moment(i, n, h * h);
  Node_Results.Moment(i) = M;
  Node_Results.Moment_Copy(i) = M;
  Node_Results.rd_Moment = M;
}

void Compute_Node_Results(int i) {
  const int n = Pile_Nodes.i_Number_of_Nodes;
  if (i < 1 || i > n) {
    Report_Index_Out_Of_Range(i, 1, n);
    return;
  }
  const double h = Pile_Nodes.rd_Increment_Length;
  const double h2 = h * h;
  auto& EI = Node_Bending_Stiffness.EI;
  if (i <= 2) EI(2) = EI(1);
  const auto& Y = Node_Results.Y;
  Pile_Head_Condition_Record& BC = Pile_Head_Condition;
  const double P = BC.rd_Axial_Thrust;

  double M = 0.0;
  double V = 0.0;
  double S = 0.0;
  if (i == n) {
    // Zero moment at the tip; the shear is what the tip-shear curve gave.
    M = 0.0;
    V = BC.rd_Tip_Shear;
    S = (Y(n) - Y(n - 1)) / h;
  } else if (i == 1) {
    M = Node_Moment(1, n, h2);
    // The given slope of type 5; the central slope otherwise. The shear is
    // the central difference through the imaginary nodes for every type:
    // the difference equation of the head node uses it, so it is the shear
    // that balances the forces on the pile (a one-sided difference of the
    // moments misses the balance by an amount of the order of h).
    S = BC.i_Type_BC == HEAD_DEFLECTION_AND_SLOPE ? BC.rd_Head_Slope : (Y(2) - Y(0)) / (2.0 * h);
    V = EI(1) * (Y(3) - 2.0 * Y(2) + 2.0 * Y(0) - Y(-1)) / (2.0 * h2 * h) + P * S;
    Node_Results.rd_Head_Slope = S;
    const int i_Type = BC.i_Type_BC;
    if (i_Type == HEAD_DEFLECTION_AND_MOMENT || i_Type == HEAD_DEFLECTION_AND_SLOPE)
      BC.rd_Head_Shear = V;
    if (i_Type == HEAD_SHEAR_AND_SLOPE || i_Type == HEAD_SHEAR_AND_ROTATIONAL_STIFFNESS ||
        i_Type == HEAD_DEFLECTION_AND_SLOPE)
      BC.rd_Head_Moment = M;
  } else {
    M = Node_Moment(i, n, h2);
    S = (Y(i + 1) - Y(i - 1)) / (2.0 * h);
    // Central difference of the moment; below node n - 1 it is the tip's,
    // zero by the tip condition whatever the tip node's own EI.
    const double M_Below = Node_Moment(i + 1, n, h2);
    V = (M_Below - Node_Results.Moment(i - 1)) / (2.0 * h) + P * S;
  }

  Node_Results.Moment(i) = M;
  Node_Results.Moment_Copy(i) = M;
  Node_Results.Shear(i) = V;
  Node_Results.Slope(i) = S;
  Node_Results.rd_Moment = M;
  Node_Results.rd_Shear = V;
  Node_Results.rd_Slope = S;

  const double rd_Stress = Combined_Stress(i, P, M);
  Node_Results.Stress(i) = rd_Stress;
  Node_Results.rd_Stress = rd_Stress;
  if (std::fabs(rd_Stress) > std::fabs(Node_Results.rd_Max_Stress))
    Node_Results.rd_Max_Stress = rd_Stress;
}

void Compute_All_Node_Results() {
  const int n = Pile_Nodes.i_Number_of_Nodes;
  for (int i = 1; i <= n; ++i) Compute_Node_Results(i);
}
