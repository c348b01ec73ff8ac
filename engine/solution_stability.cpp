// Stability of a converged pile solution: its secant system, in symmetric (energy) form, positive definite.
#include "engine/solution_stability.hpp"

#include <cmath>
#include <limits>

#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"

namespace {

// The secant system of the last converged solution; rebuilt by every test.
Symmetric_Band Secant_System;

// Adds the bending term R (y(j-1) - 2 y(j) + y(j+1))^2 / 2 of node j.
void Add_Bending(Symmetric_Band& S, int j, double R) {
  S.Diagonal(j - 1) += R;
  S.Diagonal(j) += 4.0 * R;
  S.Diagonal(j + 1) += R;
  S.Next(j - 1) -= 2.0 * R;
  S.Next(j) -= 2.0 * R;
  S.Second(j - 1) += R;
}

// Adds c (y(j+1) - y(j))^2 / 2: the thrust with c = -Q, a head term with c > 0.
void Add_Difference(Symmetric_Band& S, int j, double c) {
  S.Diagonal(j) += c;
  S.Diagonal(j + 1) += c;
  S.Next(j) -= c;
}

// The head's term in (y(2) - y(1))^2, scaled as the bending terms: a held
// slope (y(0) = y(2)) gives the half curvature term of node 1, 2 R(1); a
// rotational restraint M = kr S gives h kr / (1 + h kr / (2 R(1))), which is
// 0 for kr = 0 (the free head) and tends to 2 R(1) as kr grows; a free
// moment or a held deflection with a free moment gives none.
double Head_Term(double R1, double h) {
  const Pile_Head_Condition_Record& BC = Pile_Head_Condition;
  switch (BC.i_Type_BC) {
    case HEAD_SHEAR_AND_SLOPE:
    case HEAD_DEFLECTION_AND_SLOPE: return 2.0 * R1;
    case HEAD_SHEAR_AND_ROTATIONAL_STIFFNESS: {
      const double rd_Ratio = h * BC.rd_Rotational_Stiffness / (2.0 * R1);
      return h * BC.rd_Rotational_Stiffness / (1.0 + rd_Ratio);
    }
    default: return 0.0;
  }
}

// The tip shear as the secant spring it is at the tip deflection, lb/in or
// kN/m: the shear of the last pass over the deflection. A tip that has not
// moved has no secant, and no spring is counted.
double Tip_Spring() {
  const Pile_Head_Condition_Record& BC = Pile_Head_Condition;
  const double y = Node_Results.Y(Pile_Nodes.i_Number_of_Nodes);
  if (!BC.b_Tip_Shear_Curve || y == 0.0) return 0.0;
  return BC.rd_Tip_Shear / y;
}

// The energy form of the solution's rows, nodes 1..n (each row of the
// solution is a positive multiple of the matching row here: the head and tip
// rows by 2). Every stiffness term scaled by h^4 as the solution scales it.
void Assemble_Secant_System(Symmetric_Band& S) {
  const int n = Pile_Nodes.i_Number_of_Nodes;
  const double h = Pile_Nodes.rd_Increment_Length;
  const double h3 = h * h * h;
  const double h4 = h3 * h;
  const double Q = Pile_Head_Condition.rd_Axial_Thrust * h * h;
  const auto& EI = Node_Bending_Stiffness.EI;
  const auto& Es = Node_Soil_Springs.Es;
  for (int i = 1; i <= n; ++i) {
    S.Diagonal(i) = 0.0;
    S.Next(i) = 0.0;
    S.Second(i) = 0.0;
  }
  // The head stiffness holds over the first increment: R(2) = R(1).
  const double R1 = EI(1);
  Add_Bending(S, 2, R1);
  for (int j = 3; j <= n - 1; ++j) Add_Bending(S, j, EI(j));
  Add_Difference(S, 1, Head_Term(R1, h));
  for (int j = 1; j <= n - 1; ++j) Add_Difference(S, j, -Q);
  S.Diagonal(1) += 0.5 * Es(1) * h4;
  for (int j = 2; j <= n - 1; ++j) S.Diagonal(j) += Es(j) * h4;
  S.Diagonal(n) += 0.5 * Es(n) * h4 + Tip_Spring() * h3;
}

}  // namespace

int Count_Negative_Pivots(const Symmetric_Band& S, int i_First, int i_Last) {
  int i_Negative = 0;
  // Pivots d of the last two columns and L(i-1, i-2) of the one before.
  double d_1 = 0.0, d_2 = 0.0, L_12 = 0.0;
  for (int i = i_First; i <= i_Last; ++i) {
    const double L_i2 = i - 2 >= i_First ? S.Second(i - 2) / d_2 : 0.0;
    const double L_i1 = i - 1 >= i_First ? (S.Next(i - 1) - L_i2 * d_2 * L_12) / d_1 : 0.0;
    double d = S.Diagonal(i) - L_i2 * L_i2 * d_2 - L_i1 * L_i1 * d_1;
    if (d < 0.0) ++i_Negative;
    if (d == 0.0) {
      const double rd_Scale = std::fabs(S.Diagonal(i));
      d = rd_Scale > 0.0 ? rd_Scale * std::numeric_limits<double>::epsilon()
                         : std::numeric_limits<double>::min();
    }
    d_2 = d_1;
    d_1 = d;
    L_12 = L_i1;
  }
  return i_Negative;
}

bool Is_Solution_Stable() {
  if (!(Pile_Head_Condition.rd_Axial_Thrust > 0.0)) return true;
  Assemble_Secant_System(Secant_System);
  const int i_Type = Pile_Head_Condition.i_Type_BC;
  // A held head deflection takes node 1 out of the unknowns.
  const bool b_Held_Head = i_Type == HEAD_DEFLECTION_AND_MOMENT || i_Type == HEAD_DEFLECTION_AND_SLOPE;
  return Count_Negative_Pivots(Secant_System, b_Held_Head ? 2 : 1,
                               Pile_Nodes.i_Number_of_Nodes) == 0;
}
