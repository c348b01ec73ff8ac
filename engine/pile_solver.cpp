// Finite-difference beam-column solution of the pile on springs, with its head-equation solver.
#include "engine/pile_solver.hpp"

#include <cmath>
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "model/pile_solution.hpp"

Beam_Column_Work_Record Beam_Column_Work;

void Beam_Column_Work_Record::Reset() {
  a.Fill(0.0);
  b.Fill(0.0);
  c.Fill(0.0);
  D.Fill(0.0);
  for (int j = 1; j <= HEAD_EQUATIONS; ++j) A_Head.Column(j).Fill(0.0);
  b_Head.Fill(0.0);
  x_Head.Fill(0.0);
}

namespace {

// The small-pivot block of runtime error 11 on one unit, with the dumps of the
// head system as it stood when the elimination stopped.
void Write_Small_Pivot_Block(Output_Unit& Out, std::string_view Problem, const Head_Matrix& A,
                             const Head_Vector& b, const Head_Vector& x, int j) {
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("**** Runtime Error No. 11 ****");
  Out.Blank_Line();
  Out.Line_Of(Problem);
  Out.A("          Node number = ").I(j, 0).End_Line();
  Out.A("          Pivot value = ").E(A(j, j), 12, 5).End_Line();
  Out.Blank_Line();
  Out.Line_Of("Solution: This error usually occurs when a lateral bearing capacity failure occurs. ");
  Out.Line_Of("          Reduce the load on the pile and repeat the analysis.");
  Out.Line_Of("          You may also consider increasing pile diameter or pile length.");
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("[A] matrix ");
  Out.Blank_Line();
  for (int i = 1; i <= HEAD_EQUATIONS; ++i) {
    for (int l = 1; l <= HEAD_EQUATIONS; ++l)
      Out.A("A[").I(i, 0).A(",").I(l, 0).A("] = ").E(A(i, l), 12, 4).X(5);
    Out.End_Line();
  }
  Out.Blank_Line();
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("{b} vector ");
  Out.Blank_Line();
  for (int i = 1; i <= HEAD_EQUATIONS; ++i) Out.A("b{").I(i, 0).A("} = ").E(b(i), 12, 4).End_Line();
  Out.Blank_Line();
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("{x} vector ");
  Out.Blank_Line();
  for (int i = 1; i <= HEAD_EQUATIONS; ++i) Out.A("x{").I(i, 0).A("} = ").E(x(i), 12, 4).End_Line();
  Out.Blank_Line();
}

// Tip shear, lb or kN, for the tip deflection y of the pass before, from the
// tip-shear curve (|y| against shear, deflections ascending), with the sign of
// y. No point gives 0, one point its shear; beyond the last point the last
// shear holds, below the second point the line through the first two is
// extended; an interval of zero width gives its end value.
double Tip_Shear_At(double y) {
  int N = Tip_Shear_Curve.i_Number_of_Tip_Shear_Points;
  if (N > MAX_TIP_SHEAR_POINTS) N = MAX_TIP_SHEAR_POINTS;
  if (N <= 0) return 0.0;
  const auto& t = Tip_Shear_Curve.rd_Tip_Displacement;
  const auto& v = Tip_Shear_Curve.rd_Tip_Shear_Force;
  const double rd_A = std::fabs(y);
  double rd_V = v(1);
  if (N >= 2) {
    if (rd_A > t(N)) {
      rd_V = v(N);
    } else {
      int k = 2;
      while (k < N && !(rd_A <= t(k))) ++k;
      const double rd_Width = t(k) - t(k - 1);
      rd_V = rd_Width == 0.0 ? v(k) : v(k - 1) + (rd_A - t(k - 1)) * (v(k) - v(k - 1)) / rd_Width;
    }
  }
  return y < 0.0 ? -rd_V : rd_V;
}

// The guards that keep the index arithmetic and the head rows meaningful.
bool Check_Solution_Input() {
  const int n = Pile_Nodes.i_Number_of_Nodes;
  const double h = Pile_Nodes.rd_Increment_Length;
  if (n < MIN_SOLUTION_NODES || n > MAX_SOLUTION_NODES || !(h > 0.0) || !std::isfinite(h)) {
    std::string Detail = "Number of nodes = " + Format_I(n, 0) + ", increment length =" +
                         Format_E(h, 12, 4, Run_Decimal_Symbol());
    Raise_Registered_Error(ERROR_SOLVER_NODE_COUNT, Detail, &Report(), &Messages(), false);
    return false;
  }
  const int i_Type = Pile_Head_Condition.i_Type_BC;
  if (i_Type < HEAD_SHEAR_AND_MOMENT || i_Type > HEAD_DEFLECTION_AND_SLOPE) {
    std::string Detail = "Pile-head condition type = " + Format_I(i_Type, 0);
    Raise_Registered_Error(ERROR_SOLVER_HEAD_CONDITION, Detail, &Report(), &Messages(), false);
    return false;
  }
  return true;
}

// Eliminates the node equations from the tip upward into the recursion
// y(m) = a(m) y(m-1) - b(m) y(m-2) + c(m), m = n .. 1. The tip rows already
// hold zero moment at the tip (y(n+1) = 2 y(n) - y(n-1)) and the tip shear.
// Stiffness terms are scaled by h^4: R = EI, Q = P h^2, K = Es h^4, W = F h^4.
//
// The tip row is twice the tip node's share of one symmetric system: its
// last increment bends with the stiffness of the node above the tip, R(n-1),
// as the first increment bends with the head's (EI(2) := EI(1)). The tip
// node's own EI would make the row no positive multiple of that system, and
// the solution's stability (its pivot signs) would then hang on the stiffness
// of half an increment of pile.
void Eliminate_From_Tip(int n, double h, double P, double Vt) {
  const auto& EI = Node_Bending_Stiffness.EI;
  const auto& Es = Node_Soil_Springs.Es;
  const auto& F = Node_Soil_Springs.Soil_Force;
  auto& a = Beam_Column_Work.a;
  auto& b = Beam_Column_Work.b;
  auto& c = Beam_Column_Work.c;
  auto& D = Beam_Column_Work.D;
  const double h3 = h * h * h;
  const double h4 = h3 * h;
  const double Q = P * h * h;

  {  // tip, m = n
    const double R_Tip = 2.0 * EI(n - 1);
    D(n) = R_Tip + Es(n) * h4 - 2.0 * Q;
    a(n) = 2.0 * (R_Tip - Q) / D(n);
    b(n) = R_Tip / D(n);
    c(n) = (F(n) * h4 - 2.0 * Vt * h3) / D(n);
  }
  {  // m = n - 1
    const int m = n - 1;
    const double R_m = EI(m), R_mm1 = EI(m - 1);
    const double g = 2.0 * R_m - Q;
    D(m) = R_mm1 + 4.0 * R_m + Es(m) * h4 - 2.0 * Q - a(n) * g;
    a(m) = (2.0 * R_m * (1.0 - b(n)) + 2.0 * R_mm1 - (1.0 - b(n)) * Q) / D(m);
    b(m) = R_mm1 / D(m);
    c(m) = (F(m) * h4 + g * c(n)) / D(m);
  }
  // The rows above m = n - 1 walk the arrays linearly: raw storage, element
  // m at [m - 1]. Check_Solution_Input keeps n within every array.
  const double* const EIs = EI.Data();
  const double* const Ess = Es.Data();
  const double* const Fs = F.Data();
  double* const as = a.Data();
  double* const bs = b.Data();
  double* const cs = c.Data();
  double* const Ds = D.Data();
  for (int m = n - 2; m >= 1; --m) {
    const int k = m - 1;  // storage index of node m
    const double R_m = EIs[k];
    const double R_mm1 = m == 1 ? EIs[0] : EIs[k - 1];  // R(0) = R(1) above the head
    const double R_mp1 = EIs[k + 1];
    const double G = 2.0 * R_m + (2.0 - as[k + 2]) * R_mp1;  // coupling to y(m+1), without Q
    Ds[k] = (2.0 * R_m - Q) * (2.0 - as[k + 1]) + Ess[k] * h4 + R_mm1 +
            (1.0 - bs[k + 2] - as[k + 1] * (2.0 - as[k + 2])) * R_mp1;
    as[k] = (2.0 * (R_m + R_mm1) - (1.0 - bs[k + 1]) * Q - G * bs[k + 1]) / Ds[k];
    bs[k] = R_mm1 / Ds[k];
    cs[k] = (Fs[k] * h4 + (G - Q) * cs[k + 1] - R_mp1 * cs[k + 2]) / Ds[k];
  }
}

// Closes the system at the head: Y(2), Y(1), Y(0), Y(-1) into the four
// outputs. Returns false after error 11.
bool Solve_Head(double h, double P, double& y2, double& y1, double& y0, double& ym1) {
  const auto& a = Beam_Column_Work.a;
  const auto& b = Beam_Column_Work.b;
  const auto& c = Beam_Column_Work.c;
  Head_Matrix& A = Beam_Column_Work.A_Head;
  Head_Vector& r = Beam_Column_Work.b_Head;
  Head_Vector& x = Beam_Column_Work.x_Head;
  const Pile_Head_Condition_Record& BC = Pile_Head_Condition;
  switch (BC.i_Type_BC) {
    case HEAD_SHEAR_AND_MOMENT:
    case HEAD_SHEAR_AND_SLOPE:
    case HEAD_SHEAR_AND_ROTATIONAL_STIFFNESS:
      Solve_Gauss_Elimination(A, r, x, Build_Head_Equations(h, P, A, r).i_Order);
      if (i_Error_Number > 0) return false;
      y2 = x(2);
      y1 = x(3);
      y0 = x(4);
      ym1 = x(5);
      return true;
    case HEAD_DEFLECTION_AND_MOMENT:
      // Row 5 and column 5 keep their old values.
      Solve_Gauss_Elimination(A, r, x, Build_Head_Equations(h, P, A, r).i_Order);
      if (i_Error_Number > 0) return false;
      y2 = x(1);
      y1 = x(2);
      y0 = x(3);
      ym1 = x(4);
      return true;
    default: {  // HEAD_DEFLECTION_AND_SLOPE: the four rows solved directly
      const double yt = BC.rd_Head_Deflection;
      const double S = BC.rd_Head_Slope;
      y1 = yt;
      y2 = (c(2) + a(2) * yt + 2.0 * h * S * b(2)) / (1.0 + b(2));
      y0 = y2 - 2.0 * h * S;
      ym1 = (a(1) * y0 + c(1) - yt) / b(1);
      return true;
    }
  }
}

// Larger of the running largest change and d, where a NaN wins and stays:
// a NaN deflection anywhere must reach rd_dYmax.
inline bool Replaces_Largest(double d, double rd_Largest) {
  return d > rd_Largest || (std::isnan(d) && !std::isnan(rd_Largest));
}

}  // namespace

void Solve_Gauss_Elimination(Head_Matrix& A, Head_Vector& b, Head_Vector& x, int k) {
  for (int j = 1; j <= k - 1; ++j) {
    if (std::fabs(A(j, j)) < SMALL_PIVOT_LIMIT) {
      Write_Small_Pivot_Block(Report(),
                              "Problem:  Solution failed due to small pivot value in Gauss solver.",
                              A, b, x, j);
      Write_Small_Pivot_Block(Messages(), "Problem:  Solution failed due to small pivot value.", A,
                              b, x, j);
      Report_Error("RUN00011", 211);
      return;
    }
    for (int i = j + 1; i <= k; ++i) {
      if (A(i, j) == 0.0) continue;
      const double f = A(i, j) / A(j, j);
      for (int l = j + 1; l <= k; ++l) A(i, l) -= f * A(j, l);
      b(i) -= f * b(j);
    }
  }
  x(k) = b(k) / A(k, k);
  for (int i = k - 1; i >= 1; --i) {
    double rd_Sum = b(i);
    for (int l = i + 1; l <= k; ++l) rd_Sum -= A(i, l) * x(l);
    x(i) = rd_Sum / A(i, i);
  }
}

const Head_Closure& Build_Head_Equations(double h, double P, Head_Matrix& A, Head_Vector& r) {
  const auto& a = Beam_Column_Work.a;
  const auto& b = Beam_Column_Work.b;
  const auto& c = Beam_Column_Work.c;
  const Pile_Head_Condition_Record& BC = Pile_Head_Condition;
  const double R1 = Node_Bending_Stiffness.EI(1);
  const double h2 = h * h;
  const double h3 = h2 * h;

  auto Set_Row = [&](int i, double c1, double c2, double c3, double c4, double c5) {
    A(i, 1) = c1;
    A(i, 2) = c2;
    A(i, 3) = c3;
    A(i, 4) = c4;
    A(i, 5) = c5;
  };

  switch (BC.i_Type_BC) {
    case HEAD_SHEAR_AND_MOMENT:
    case HEAD_SHEAR_AND_SLOPE:
    case HEAD_SHEAR_AND_ROTATIONAL_STIFFNESS: {
      // Unknowns y3, y2, y1, y0, y-1 (columns 1-5).
      // Row 1, the head shear: takes out y-1 first.
      const double e = 2.0 - P * h2 / R1;
      Set_Row(1, 1.0, -e, 0.0, e, -1.0);
      r(1) = 2.0 * BC.rd_Head_Shear * h3 / R1;
      // Row 2, the recursion of node 3: takes out y3.
      Set_Row(2, 1.0, -a(3), b(3), 0.0, 0.0);
      r(2) = c(3);
      // Row 3, the recursion of node 2: node 2's own equation, takes out y2.
      Set_Row(3, 0.0, 1.0, -a(2), b(2), 0.0);
      r(3) = c(2);
      // Row 4, the second condition: takes out y0. The moment and the
      // restraint rows are the energy's own row of y0, times 2 h^3 / EI(1);
      // a held slope only substitutes.
      static_assert(HEAD_MOMENT_ROW == 4);
      if (BC.i_Type_BC == HEAD_SHEAR_AND_MOMENT) {
        Set_Row(4, 0.0, 1.0, -2.0, 1.0, 0.0);
        r(4) = BC.rd_Head_Moment * h2 / R1;
      } else if (BC.i_Type_BC == HEAD_SHEAR_AND_SLOPE) {
        Set_Row(4, 0.0, 1.0, 0.0, -1.0, 0.0);
        r(4) = 2.0 * h * BC.rd_Head_Slope;
      } else {
        const double rd_Ratio = h * BC.rd_Rotational_Stiffness / (2.0 * R1);
        Set_Row(4, 0.0, 1.0 - rd_Ratio, -2.0, 1.0 + rd_Ratio, 0.0);
        r(4) = 0.0;
      }
      // Row 5, the recursion of node 1: node 1's own equation, takes out y1.
      Set_Row(5, 0.0, 0.0, 1.0, -a(1), b(1));
      r(5) = c(1);
      static constexpr Head_Closure kMoment_Closure{
          5, 5, {{{1, 5, 0}, {4, 4, HEAD_MOMENT_PIVOT}, {2, 1, 0}, {3, 2, 2}, {5, 3, 1}}}};
      static constexpr Head_Closure kSlope_Closure{
          5, 5, {{{1, 5, 0}, {4, 4, 0}, {2, 1, 0}, {3, 2, 2}, {5, 3, 1}}}};
      return BC.i_Type_BC == HEAD_SHEAR_AND_SLOPE ? kSlope_Closure : kMoment_Closure;
    }
    default: {
      // Unknowns y2, y1, y0, y-1 (columns 1-4).
      // Row 1, the moment (type 4) or the slope (type 5): takes out y0.
      if (BC.i_Type_BC == HEAD_DEFLECTION_AND_MOMENT) {
        A(1, 1) = 1.0; A(1, 2) = -2.0;  A(1, 3) = 1.0;   A(1, 4) = 0.0;
        r(1) = BC.rd_Head_Moment * h2 / R1;
      } else {
        A(1, 1) = 1.0; A(1, 2) = 0.0;   A(1, 3) = -1.0;  A(1, 4) = 0.0;
        r(1) = 2.0 * h * BC.rd_Head_Slope;
      }
      // Row 2, the held head deflection: takes out y1.
      A(2, 1) = 0.0; A(2, 2) = 1.0;   A(2, 3) = 0.0;   A(2, 4) = 0.0;
      r(2) = BC.rd_Head_Deflection;
      // Row 3, the recursion of node 2: node 2's own equation, takes out y2.
      A(3, 1) = 1.0; A(3, 2) = -a(2); A(3, 3) = b(2);  A(3, 4) = 0.0;
      r(3) = c(2);
      // Row 4, the recursion of node 1: it only gives y-1 once the head
      // deflection is held, and takes no part in closing the pile.
      A(4, 1) = 0.0; A(4, 2) = 1.0;   A(4, 3) = -a(1); A(4, 4) = b(1);
      r(4) = c(1);
      static constexpr Head_Closure kClosure{4, 3, {{{2, 2, 0}, {1, 3, 0}, {3, 1, 2}}}};
      return kClosure;
    }
  }
}

void Solve_Pile_Deflections(int i_Pass) {
  if (!Check_Solution_Input()) return;
  const int n = Pile_Nodes.i_Number_of_Nodes;
  const double h = Pile_Nodes.rd_Increment_Length;
  const double P = Pile_Head_Condition.rd_Axial_Thrust;
  auto& Y = Node_Results.Y;

  Node_Bending_Stiffness.EI(2) = Node_Bending_Stiffness.EI(1);

  const double Vt = Pile_Head_Condition.b_Tip_Shear_Curve ? Tip_Shear_At(Y(n)) : 0.0;
  Pile_Head_Condition.rd_Tip_Shear = Vt;

  Eliminate_From_Tip(n, h, P, Vt);

  double y2 = 0.0, y1 = 0.0, y0 = 0.0, ym1 = 0.0;
  if (!Solve_Head(h, P, y2, y1, y0, ym1)) return;

  // New deflections replace the old ones node by node; the change is measured
  // on the way. A change at node 1 is reported at node 2.
  const auto& a = Beam_Column_Work.a;
  const auto& b = Beam_Column_Work.b;
  const auto& c = Beam_Column_Work.c;
  const double d1 = std::fabs(Y(1) - y1);
  const double d2 = std::fabs(Y(2) - y2);
  double rd_Largest = Replaces_Largest(d1, d2) ? d1 : d2;
  int i_Node = 2;
  Y(-1) = ym1;
  Y(0) = y0;
  Y(1) = y1;
  Y(2) = y2;
  // Linear walk over raw storage: Y's element m at [m + 1], a's at [m - 1].
  static_assert(decltype(Node_Results.Y)::Lower == -1 && MAX_SOLUTION_NODES + 1 <= MAX_NODES);
  double* const Ys = Y.Data();
  const double* const as = a.Data();
  const double* const bs = b.Data();
  const double* const cs = c.Data();
  for (int m = 3; m <= n; ++m) {
    const double y = as[m - 1] * Ys[m] - bs[m - 1] * Ys[m - 1] + cs[m - 1];
    const double d = std::fabs(Ys[m + 1] - y);
    if (Replaces_Largest(d, rd_Largest)) {
      rd_Largest = d;
      i_Node = m;
    }
    Ys[m + 1] = y;
  }
  Y(n + 1) = 2.0 * Y(n) - Y(n - 1);

  Pile_Solution_State_Record& State = Pile_Solution_State;
  if (i_Pass == 1) State.rd_dYmax_Previous = 0.0;
  State.rd_dYmax = rd_Largest;
  State.i_Node_dYmax = i_Node;
  State.rd_Delta_dYmax = std::fabs(rd_Largest - State.rd_dYmax_Previous);
  State.rd_dYmax_Previous = rd_Largest;
}
