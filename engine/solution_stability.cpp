// Stability of a converged pile solution: the inertia of the very system the solver solved.
#include "engine/solution_stability.hpp"

#include <cmath>

#include "engine/pile_solver.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"

namespace {

// The head equations of the solution under test; rebuilt by every test, so
// that the solver's own head system (whose values an error-11 dump shows) is
// left as the last pass left it.
Head_Matrix Head_Work;
Head_Vector Head_Right_Side;

// Takes the unknown of column j out of every other row of the k x k head
// system, with row i as the pivot row. A row that was a pivot row before is
// changed too and never read again.
void Eliminate_Column(Head_Matrix& A, int k, int i, int j) {
  const double rd_Pivot = A(i, j);
  for (int l = 1; l <= k; ++l) {
    if (l == i || A(l, j) == 0.0) continue;
    const double f = A(l, j) / rd_Pivot;
    for (int m = 1; m <= k; ++m) A(l, m) -= f * A(i, m);
  }
}

// True when the head equations close the pile with positive pivots of its
// nodes' own equations and of the head's moment row. With
// b_Without_Restraint, the moment row of a restrained head (type 3) is that
// of a restraint of 0; other heads have no restraint and keep their rows.
bool Head_Pivots_Positive(double h, double P, bool b_Without_Restraint) {
  const auto& D = Beam_Column_Work.D;
  Head_Matrix& A = Head_Work;
  const Head_Closure& Closure = Build_Head_Equations(h, P, A, Head_Right_Side);
  if (b_Without_Restraint &&
      Pile_Head_Condition.i_Type_BC == HEAD_SHEAR_AND_ROTATIONAL_STIFFNESS) {
    // The restraint's row (0, 1 - hR/2EI, -2, 1 + hR/2EI, 0) with R = 0: the
    // free head's moment row; only columns 2 and 4 carry R.
    A(HEAD_MOMENT_ROW, 2) = 1.0;
    A(HEAD_MOMENT_ROW, 4) = 1.0;
  }
  for (int s = 0; s < Closure.i_Pivots; ++s) {
    const Head_Pivot& Step = Closure.Pivot[s];
    const double rd_Pivot = A(Step.i_Row, Step.i_Column);
    if (Step.i_Node > 0) {
      // The node's own pivot: its recursion row was divided by D(node).
      if (!(rd_Pivot * D(Step.i_Node) > 0.0)) return false;
    } else if (Step.i_Node == HEAD_MOMENT_PIVOT) {
      if (!(rd_Pivot > 0.0)) return false;
    } else if (!(std::fabs(rd_Pivot) > 0.0) || !std::isfinite(rd_Pivot)) {
      return false;
    }
    Eliminate_Column(A, Closure.i_Order, Step.i_Row, Step.i_Column);
  }
  return true;
}

// The verdict with the case's restraint, or with a restraint of 0.
bool Holds(bool b_Without_Restraint) {
  const int n = Pile_Nodes.i_Number_of_Nodes;
  if (n < MIN_SOLUTION_NODES || n > MAX_SOLUTION_NODES) return false;
  // The pivots of the nodes below the head rows, as the solver divided by them.
  const auto& D = Beam_Column_Work.D;
  for (int m = n; m >= 3; --m) {
    if (!(D(m) > 0.0)) return false;
  }
  return Head_Pivots_Positive(Pile_Nodes.rd_Increment_Length,
                              Pile_Head_Condition.rd_Axial_Thrust, b_Without_Restraint);
}

}  // namespace

bool Is_Solution_Stable() { return Holds(false); }

bool Head_Has_Compression() { return Pile_Head_Condition.rd_Axial_Thrust > 0.0; }

bool Head_Has_Negative_Restraint() {
  const Pile_Head_Condition_Record& BC = Pile_Head_Condition;
  return BC.i_Type_BC == HEAD_SHEAR_AND_ROTATIONAL_STIFFNESS && BC.rd_Rotational_Stiffness < 0.0;
}

Unheld_Load Find_Unheld_Load() {
  if (Holds(false)) return Unheld_Load::None;
  if (Head_Has_Negative_Restraint() && (!Head_Has_Compression() || Holds(true))) {
    return Unheld_Load::Rotational_Restraint;
  }
  return Unheld_Load::Axial_Thrust;
}
