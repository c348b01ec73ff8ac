// Finite-difference beam-column solution: a dense reference solve, closed forms of a long pile, errors.
#include "engine/pile_solver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "model/node_results.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "run/reset_list.hpp"
#include "tests/support/heap_allocations.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

using Profile = std::function<double(double)>;  // a value against depth x

// A pile of i_Increments equal increments over rd_Length, with bending
// stiffness, soil modulus and lateral load term sampled at the nodes. Clears
// every record first, so Y of the "previous pass" is 0.
void Build_Pile(int i_Increments, double rd_Length, const Profile& EI, const Profile& Es,
                const Profile& F) {
  Reset_Run_State();
  const int n = i_Increments + 1;
  const double h = rd_Length / i_Increments;
  Pile_Nodes.i_Number_of_Nodes = n;
  Pile_Nodes.rd_Increment_Length = h;
  for (int i = 1; i <= n; ++i) {
    const double x = (i - 1) * h;
    Pile_Nodes.X(i) = x;
    Node_Bending_Stiffness.EI(i) = EI(x);
    Node_Soil_Springs.Es(i) = Es(x);
    Node_Soil_Springs.Soil_Force(i) = F(x);
  }
}

// The pile-head condition: the two values go into the slots of the type.
void Set_Head(int i_Type, double rd_Value_1, double rd_Value_2, double P) {
  Pile_Head_Condition_Record& BC = Pile_Head_Condition;
  BC.i_Type_BC = i_Type;
  BC.rd_Axial_Thrust = P;
  BC.rd_Tip_Shear = 0.0;
  switch (i_Type) {
    case 1: BC.rd_Head_Shear = rd_Value_1; BC.rd_Head_Moment = rd_Value_2; break;
    case 2: BC.rd_Head_Shear = rd_Value_1; BC.rd_Head_Slope = rd_Value_2; break;
    case 3: BC.rd_Head_Shear = rd_Value_1; BC.rd_Rotational_Stiffness = rd_Value_2; break;
    case 4: BC.rd_Head_Deflection = rd_Value_1; BC.rd_Head_Moment = rd_Value_2; break;
    case 5: BC.rd_Head_Deflection = rd_Value_1; BC.rd_Head_Slope = rd_Value_2; break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Reference: the beam-column difference equations of the pile written out as
// one dense system in y(-1), y(0), y(1) .. y(n) and solved by Gaussian
// elimination with partial pivoting.
//
// Node m, with R = EI, Q = P h^2, K = Es h^4, W = F h^4 (R(0) = R(1) above the
// head and R(2) = R(1): the head stiffness holds over the first increment):
//   R(m-1) y(m-2) - (2R(m-1) + 2R(m) - Q) y(m-1) + (R(m-1) + 4R(m) + R(m+1) - 2Q + K) y(m)
//     - (2R(m) + 2R(m+1) - Q) y(m+1) + R(m+1) y(m+2) = W(m)            m = 1 .. n - 2
//   R(n-2) y(n-3) - (2R(n-2) + 2R(n-1) - Q) y(n-2) + (R(n-2) + 4R(n-1) + K - 2Q) y(n-1)
//     - (2R(n-1) - Q) y(n) = W(n-1)
//   (R(n) + R(n-1)) y(n-2) - 2(R(n) + R(n-1) - Q) y(n-1) + (R(n) + R(n-1) + K - 2Q) y(n)
//     = W(n) - 2 Vt h^3                                                 tip
// Head, central differences at node 1:
//   moment M = R(1) (y0 - 2y1 + y2) / h^2;  slope S = (y2 - y0) / (2h);
//   shear  V = R(1) (y3 - 2y2 + 2y0 - y-1) / (2h^3) + P (y2 - y0) / (2h);
//   rotational restraint M = R_rot S.
// ---------------------------------------------------------------------------
std::vector<double> Solve_Dense(std::vector<double> A, std::vector<double> b, int N) {
  for (int j = 0; j < N; ++j) {
    int p = j;
    for (int i = j + 1; i < N; ++i)
      if (std::fabs(A[i * N + j]) > std::fabs(A[p * N + j])) p = i;
    if (p != j) {
      for (int l = 0; l < N; ++l) std::swap(A[j * N + l], A[p * N + l]);
      std::swap(b[j], b[p]);
    }
    for (int i = j + 1; i < N; ++i) {
      const double f = A[i * N + j] / A[j * N + j];
      if (f == 0.0) continue;
      for (int l = j; l < N; ++l) A[i * N + l] -= f * A[j * N + l];
      b[i] -= f * b[j];
    }
  }
  std::vector<double> x(N);
  for (int i = N - 1; i >= 0; --i) {
    double s = b[i];
    for (int l = i + 1; l < N; ++l) s -= A[i * N + l] * x[l];
    x[i] = s / A[i * N + i];
  }
  return x;
}

// Deflections y(-1) .. y(n) (element m + 1 holds y(m)) of the pile as built,
// for the condition in Pile_Head_Condition and a tip shear Vt.
std::vector<double> Reference_Deflections(double Vt) {
  const int n = Pile_Nodes.i_Number_of_Nodes;
  const double h = Pile_Nodes.rd_Increment_Length;
  const Pile_Head_Condition_Record& BC = Pile_Head_Condition;
  const double P = BC.rd_Axial_Thrust;
  const double Q = P * h * h;
  const int N = n + 2;
  std::vector<double> A(N * N, 0.0), b(N, 0.0);
  // The head's stiffness holds over the first increment, and the stiffness
  // of the node above the tip over the last.
  auto R = [&](int m) {
    if (m <= 2) return Node_Bending_Stiffness.EI(1);
    if (m >= n) return Node_Bending_Stiffness.EI(n - 1);
    return Node_Bending_Stiffness.EI(m);
  };
  auto K = [&](int m) { return Node_Soil_Springs.Es(m) * h * h * h * h; };
  auto W = [&](int m) { return Node_Soil_Springs.Soil_Force(m) * h * h * h * h; };
  auto Put = [&](int row, int m, double v) { A[row * N + (m + 1)] += v; };

  int row = 0;
  for (int m = 1; m <= n - 2; ++m, ++row) {
    Put(row, m - 2, R(m - 1));
    Put(row, m - 1, -(2 * R(m - 1) + 2 * R(m) - Q));
    Put(row, m, R(m - 1) + 4 * R(m) + R(m + 1) - 2 * Q + K(m));
    Put(row, m + 1, -(2 * R(m) + 2 * R(m + 1) - Q));
    Put(row, m + 2, R(m + 1));
    b[row] = W(m);
  }
  {
    const int m = n - 1;
    Put(row, m - 2, R(m - 1));
    Put(row, m - 1, -(2 * R(m - 1) + 2 * R(m) - Q));
    Put(row, m, R(m - 1) + 4 * R(m) + K(m) - 2 * Q);
    Put(row, m + 1, -(2 * R(m) - Q));
    b[row] = W(m);
    ++row;
  }
  {
    const double Rt = R(n) + R(n - 1);
    Put(row, n - 2, Rt);
    Put(row, n - 1, -2 * (Rt - Q));
    Put(row, n, Rt + K(n) - 2 * Q);
    b[row] = W(n) - 2 * Vt * h * h * h;
    ++row;
  }
  const double R1 = R(1);
  auto Shear_Row = [&](int r, double V) {
    Put(r, 3, R1 / (2 * h * h * h));
    Put(r, 2, -2 * R1 / (2 * h * h * h) + P / (2 * h));
    Put(r, 0, 2 * R1 / (2 * h * h * h) - P / (2 * h));
    Put(r, -1, -R1 / (2 * h * h * h));
    b[r] = V;
  };
  auto Moment_Row = [&](int r, double M) {
    Put(r, 0, R1 / (h * h));
    Put(r, 1, -2 * R1 / (h * h));
    Put(r, 2, R1 / (h * h));
    b[r] = M;
  };
  auto Slope_Row = [&](int r, double S) {
    Put(r, 2, 1 / (2 * h));
    Put(r, 0, -1 / (2 * h));
    b[r] = S;
  };
  auto Deflection_Row = [&](int r, double y) {
    Put(r, 1, 1.0);
    b[r] = y;
  };
  switch (BC.i_Type_BC) {
    case 1: Shear_Row(row, BC.rd_Head_Shear); Moment_Row(row + 1, BC.rd_Head_Moment); break;
    case 2: Shear_Row(row, BC.rd_Head_Shear); Slope_Row(row + 1, BC.rd_Head_Slope); break;
    case 3:
      Shear_Row(row, BC.rd_Head_Shear);
      Moment_Row(row + 1, 0.0);
      Put(row + 1, 2, -BC.rd_Rotational_Stiffness / (2 * h));
      Put(row + 1, 0, BC.rd_Rotational_Stiffness / (2 * h));
      break;
    case 4: Deflection_Row(row, BC.rd_Head_Deflection); Moment_Row(row + 1, BC.rd_Head_Moment); break;
    case 5: Deflection_Row(row, BC.rd_Head_Deflection); Slope_Row(row + 1, BC.rd_Head_Slope); break;
  }
  return Solve_Dense(std::move(A), std::move(b), N);
}

// ---------------------------------------------------------------------------
// Dense reference against the solver.
// ---------------------------------------------------------------------------

struct Head_Case {
  const char* Name;
  int i_Type;
  double rd_Value_1, rd_Value_2;  // the two values of the type
};
const Head_Case kHeadCases[] = {
    {"shear and moment", 1, 5.0e3, 2.0e5},
    {"shear and slope", 2, 5.0e3, -2.0e-3},
    {"shear and rotational stiffness", 3, 5.0e3, 5.0e8},
    {"deflection and moment", 4, 0.4, -3.0e5},
    {"deflection and slope", 5, 0.4, -4.0e-3},
};

// A 600 in pile of 60 increments: stiffness dropping at mid-length and rising
// with depth, soil modulus 0 above a ground surface at 50 in and growing below,
// a lateral load decaying with depth, node 2 given a stiffness of its own (the
// solution must replace it with the head's) and the tip node one that takes
// no part (the last increment bends with the node above the tip).
void Build_Varying_Pile() {
  Build_Pile(
      60, 600.0,
      [](double x) { return (x < 300.0 ? 2.0e10 : 1.2e10) * (1.0 + 0.4 * x / 600.0); },
      [](double x) { return x < 50.0 ? 0.0 : 40.0 + 4.0 * (x - 50.0); },
      [](double x) { return 20.0 * std::exp(-x / 200.0); });
  Node_Bending_Stiffness.EI(2) = 3.3e10;
  Node_Bending_Stiffness.EI(Pile_Nodes.i_Number_of_Nodes) = 2.5e11;
}

TEST(SolvePileDeflections, MatchesDenseSolveOfTheDifferenceEquations) {
  constexpr double kRelTol = 1e-9;  // two direct solves of one system, double precision
  const double kThrusts[] = {0.0, 1.2e5, -8.0e4};  // lb: none, compression, tension
  for (const Head_Case& c : kHeadCases) {
    for (double P : kThrusts) {
      for (bool b_Tip_Shear : {false, true}) {
        SCOPED_TRACE(std::string(c.Name) + ", P = " + std::to_string(P) +
                     (b_Tip_Shear ? ", with tip shear" : ""));
        Build_Varying_Pile();
        Set_Head(c.i_Type, c.rd_Value_1, c.rd_Value_2, P);
        const int n = Pile_Nodes.i_Number_of_Nodes;
        double Vt = 0.0;
        if (b_Tip_Shear) {
          // Previous tip deflection -0.05 in on a curve (0, 0), (0.1, 300),
          // (1, 800): 150 lb against the deflection.
          Pile_Head_Condition.b_Tip_Shear_Curve = true;
          Tip_Shear_Curve.i_Number_of_Tip_Shear_Points = 3;
          Tip_Shear_Curve.rd_Tip_Displacement(2) = 0.1;
          Tip_Shear_Curve.rd_Tip_Displacement(3) = 1.0;
          Tip_Shear_Curve.rd_Tip_Shear_Force(2) = 300.0;
          Tip_Shear_Curve.rd_Tip_Shear_Force(3) = 800.0;
          Node_Results.Y(n) = -0.05;
          Vt = -150.0;
        }
        const std::vector<double> Expected = Reference_Deflections(Vt);
        Solve_Pile_Deflections(1);
        ASSERT_EQ(i_Error_Number, 0);
        EXPECT_DOUBLE_EQ(Pile_Head_Condition.rd_Tip_Shear, Vt);
        EXPECT_EQ(Node_Bending_Stiffness.EI(2), Node_Bending_Stiffness.EI(1));
        double rd_Scale = 0.0;
        for (double y : Expected) rd_Scale = std::max(rd_Scale, std::fabs(y));
        ASSERT_GT(rd_Scale, 0.0);
        for (int m = -1; m <= n; ++m) {
          SCOPED_TRACE("node " + std::to_string(m));
          EXPECT_NEAR(Node_Results.Y(m), Expected[m + 1], kRelTol * rd_Scale);
        }
        // The node below the tip lies on the line through the last two.
        EXPECT_DOUBLE_EQ(Node_Results.Y(n + 1), 2.0 * Node_Results.Y(n) - Node_Results.Y(n - 1));
      }
    }
  }
}

// ---------------------------------------------------------------------------
// A long pile on a constant elastic subgrade against the closed forms of a
// semi-infinite beam on an elastic foundation (Hetenyi): with k = Es and
// beta = (k / 4EI)^(1/4),
//   y(x) = exp(-beta x) (C1 cos(beta x) + C2 sin(beta x)),
//   y'(0) = beta (C2 - C1), M(0) = EI y''(0) = -2 EI beta^2 C2,
//   V(0) = EI y'''(0) = 2 EI beta^3 (C1 + C2),
// C1 and C2 fixed by the two head conditions.
// ---------------------------------------------------------------------------

constexpr double kLongEI = 3.0e10;   // lb-in^2
constexpr double kLongK = 1000.0;    // lb/in^2
constexpr double kBetaL = 9.0;       // long pile: the tip is far from the head
constexpr int kLongIncrements = 400;

double Beta() { return std::pow(kLongK / (4.0 * kLongEI), 0.25); }

struct Closed_Form {
  double C1, C2;  // in
  double y(double x) const {
    const double b = Beta();
    return std::exp(-b * x) * (C1 * std::cos(b * x) + C2 * std::sin(b * x));
  }
  double Slope(double x) const {
    const double b = Beta();
    return b * std::exp(-b * x) * ((C2 - C1) * std::cos(b * x) - (C1 + C2) * std::sin(b * x));
  }
  double Moment(double x) const {
    const double b = Beta();
    return kLongEI * 2 * b * b * std::exp(-b * x) * (C1 * std::sin(b * x) - C2 * std::cos(b * x));
  }
  double Shear(double x) const {
    const double b = Beta();
    return kLongEI * 2 * b * b * b * std::exp(-b * x) *
           ((C1 + C2) * std::cos(b * x) + (C2 - C1) * std::sin(b * x));
  }
  // Depth of the largest |moment|: the head, or the first interior extremum,
  // where tan(beta x) = (C1 + C2) / (C1 - C2).
  double Depth_Of_Largest_Moment() const {
    const double b = Beta();
    double t = std::atan2(C1 + C2, C1 - C2);
    while (t <= 0.0) t += std::numbers::pi;
    const double x = t / b;
    return std::fabs(Moment(x)) > std::fabs(Moment(0.0)) ? x : 0.0;
  }
};

struct Long_Pile_Case {
  const char* Name;
  int i_Type;
  double rd_Value_1, rd_Value_2;
  Closed_Form (*Constants)(double, double);
};

double Unit_Shear_Deflection() {  // V / (2 EI beta^3), in per lb
  const double b = Beta();
  return 1.0 / (2.0 * kLongEI * b * b * b);
}

const Long_Pile_Case kLongPileCases[] = {
    {"free head", 1, 1.0e4, 0.0,
     [](double V, double) { return Closed_Form{V * Unit_Shear_Deflection(), 0.0}; }},
    {"shear and moment", 1, 1.0e4, 2.0e6,
     [](double V, double M) {
       const double C2 = -M / (2 * kLongEI * Beta() * Beta());
       return Closed_Form{V * Unit_Shear_Deflection() - C2, C2};
     }},
    {"fixed head", 2, 1.0e4, 0.0,
     [](double V, double) {
       const double C1 = V * Unit_Shear_Deflection() / 2;
       return Closed_Form{C1, C1};
     }},
    {"shear and slope", 2, 1.0e4, -2.0e-3,
     [](double V, double S) {
       const double C1 = (V * Unit_Shear_Deflection() - S / Beta()) / 2;
       return Closed_Form{C1, C1 + S / Beta()};
     }},
    {"rotational restraint", 3, 1.0e4, 1.0e9,
     [](double V, double R) {
       const double r = R / (2 * kLongEI * Beta() + R);
       const double C1 = V * Unit_Shear_Deflection() / (1 + r);
       return Closed_Form{C1, r * C1};
     }},
    {"imposed deflection and moment", 4, 0.5, -1.0e6,
     [](double yt, double M) {
       return Closed_Form{yt, -M / (2 * kLongEI * Beta() * Beta())};
     }},
    {"imposed deflection and slope", 5, 0.5, -2.0e-3,
     [](double yt, double S) { return Closed_Form{yt, yt + S / Beta()}; }},
};

TEST(SolvePileDeflections, LongElasticPileMatchesClosedForms) {
  constexpr double kRelTol = 1e-3;  // 0.1 %: difference error at beta h = 0.0225, tip at beta L = 9
  const double L = kBetaL / Beta();
  for (const Long_Pile_Case& c : kLongPileCases) {
    SCOPED_TRACE(c.Name);
    Build_Pile(
        kLongIncrements, L, [](double) { return kLongEI; }, [](double) { return kLongK; },
        [](double) { return 0.0; });
    Set_Head(c.i_Type, c.rd_Value_1, c.rd_Value_2, 0.0);
    const Closed_Form Exact = c.Constants(c.rd_Value_1, c.rd_Value_2);
    Solve_Pile_Deflections(1);
    ASSERT_EQ(i_Error_Number, 0);
    const int n = Pile_Nodes.i_Number_of_Nodes;
    for (int i = 1; i <= n; ++i) Compute_Node_Results(i);

    EXPECT_NEAR(Node_Results.Y(1), Exact.y(0), kRelTol * std::fabs(Exact.y(0)));
    const double rd_Slope_Scale = std::max(std::fabs(Exact.Slope(0)), Exact.C1 * Beta());
    EXPECT_NEAR(Node_Results.rd_Head_Slope, Exact.Slope(0), kRelTol * rd_Slope_Scale);

    // Moments and shears along the pile, against the largest of each.
    double rd_Moment_Scale = 0.0, rd_Shear_Scale = 0.0;
    for (int i = 1; i <= n; ++i) {
      rd_Moment_Scale = std::max(rd_Moment_Scale, std::fabs(Exact.Moment(Pile_Nodes.X(i))));
      rd_Shear_Scale = std::max(rd_Shear_Scale, std::fabs(Exact.Shear(Pile_Nodes.X(i))));
    }
    for (int i = 1; i < n; ++i) {
      SCOPED_TRACE("node " + std::to_string(i));
      EXPECT_NEAR(Node_Results.Moment(i), Exact.Moment(Pile_Nodes.X(i)),
                  kRelTol * rd_Moment_Scale);
      EXPECT_NEAR(Node_Results.Shear(i), Exact.Shear(Pile_Nodes.X(i)), kRelTol * rd_Shear_Scale);
    }
    // The head values that complete the condition.
    EXPECT_NEAR(Pile_Head_Condition.rd_Head_Moment, Exact.Moment(0), kRelTol * rd_Moment_Scale);
    EXPECT_NEAR(Pile_Head_Condition.rd_Head_Shear, Exact.Shear(0), kRelTol * rd_Shear_Scale);

    // Largest moment and its depth: the node of largest |M|, refined by the
    // parabola through it and its neighbours when it lies below the head.
    int k = 1;
    for (int i = 2; i < n; ++i)
      if (std::fabs(Node_Results.Moment(i)) > std::fabs(Node_Results.Moment(k))) k = i;
    const double x_Exact = Exact.Depth_Of_Largest_Moment();
    double x_Max = Pile_Nodes.X(k), M_Max = Node_Results.Moment(k);
    if (k > 1) {
      const double Ma = Node_Results.Moment(k - 1), Mb = Node_Results.Moment(k),
                   Mc = Node_Results.Moment(k + 1);
      const double t = (Ma - Mc) / (2.0 * (Ma - 2.0 * Mb + Mc));
      x_Max += t * Pile_Nodes.rd_Increment_Length;
      M_Max = Mb - (Ma - Mc) * t / 4.0;
    }
    EXPECT_NEAR(M_Max, Exact.Moment(x_Exact), kRelTol * std::fabs(Exact.Moment(x_Exact)));
    if (x_Exact == 0.0) {
      EXPECT_EQ(k, 1);
    } else {
      EXPECT_NEAR(x_Max, x_Exact, kRelTol * x_Exact);
    }
  }
}

TEST(SolvePileDeflections, FreeHeadDeflectionIsTwoHBetaOverK) {
  // The textbook form of the first row above, written out on its own.
  constexpr double kRelTol = 1e-3;
  const double H = 2.5e4;  // lb
  Build_Pile(
      kLongIncrements, kBetaL / Beta(), [](double) { return kLongEI; },
      [](double) { return kLongK; }, [](double) { return 0.0; });
  Set_Head(1, H, 0.0, 0.0);
  Solve_Pile_Deflections(1);
  ASSERT_EQ(i_Error_Number, 0);
  const double y_Head = 2.0 * H * Beta() / kLongK;
  EXPECT_NEAR(Node_Results.Y(1), y_Head, kRelTol * y_Head);
}

// ---------------------------------------------------------------------------
// A uniform lateral load w on constant springs.
// ---------------------------------------------------------------------------

TEST(SolvePileDeflections, UniformLoadOnConstantSpringsGivesWOverEs) {
  constexpr double kW = 25.0;  // lb/in
  const double y_Far = kW / kLongK;
  const double L = kBetaL / Beta();
  struct Case {
    const char* Name;
    int i_Type;
    double v1, v2;
    double rd_Tolerance;  // relative to w/Es
  };
  const Case kCases[] = {
      // A free pile translates without bending: exact at every node.
      {"free head", 1, 0.0, 0.0, 1e-9},
      {"fixed head", 2, 0.0, 0.0, 1e-9},
      // A head held in place: y = (w/k)(1 - exp(-beta x) cos(beta x)).
      {"head held, no moment", 4, 0.0, 0.0, 1e-3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Build_Pile(
        kLongIncrements, L, [](double) { return kLongEI; }, [](double) { return kLongK; },
        [](double) { return kW; });
    Set_Head(c.i_Type, c.v1, c.v2, 0.0);
    Solve_Pile_Deflections(1);
    ASSERT_EQ(i_Error_Number, 0);
    const double b = Beta();
    for (int i = 1; i <= Pile_Nodes.i_Number_of_Nodes; ++i) {
      const double x = Pile_Nodes.X(i);
      double y = y_Far;
      if (c.i_Type == 4) y = y_Far * (1.0 - std::exp(-b * x) * std::cos(b * x));
      EXPECT_NEAR(Node_Results.Y(i), y, c.rd_Tolerance * y_Far) << "node " << i;
      // Away from the head the pile follows the springs alone (exp(-7) < 1e-3).
      if (b * x > 7.0) {
        EXPECT_NEAR(Node_Results.Y(i), y_Far, 1e-3 * y_Far) << "node " << i;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Tip shear: equilibrium of the whole pile and the curve lookup.
// ---------------------------------------------------------------------------

TEST(SolvePileDeflections, TipShearResistsTheTipAndBalancesTheHeadShear) {
  // A short stiff pile, free head: the head shear is carried by the springs
  // (trapezoidal sum of Es y) and the tip shear together.
  constexpr double kRelTol = 2e-3;  // trapezoid rule over 100 increments
  const double H = 1.0e4;
  Build_Pile(
      100, 240.0, [](double) { return 1.0e11; }, [](double) { return 500.0; },
      [](double) { return 0.0; });
  Pile_Head_Condition.b_Tip_Shear_Curve = true;
  Tip_Shear_Curve.i_Number_of_Tip_Shear_Points = 2;
  Tip_Shear_Curve.rd_Tip_Displacement(2) = 1.0;
  Tip_Shear_Curve.rd_Tip_Shear_Force(2) = 2.0e4;  // 20000 lb/in against the tip
  Set_Head(1, H, 0.0, 0.0);
  const int n = Pile_Nodes.i_Number_of_Nodes;
  for (int k = 1; k <= 60; ++k) Solve_Pile_Deflections(k);  // tip shear follows the tip
  ASSERT_EQ(i_Error_Number, 0);
  const double Vt = Pile_Head_Condition.rd_Tip_Shear;
  EXPECT_NEAR(Vt, 2.0e4 * Node_Results.Y(n), 1e-6 * std::fabs(Vt));
  const double h = Pile_Nodes.rd_Increment_Length;
  double rd_Springs = 0.0;
  for (int i = 1; i <= n; ++i)
    rd_Springs += (i == 1 || i == n ? 0.5 : 1.0) * h * 500.0 * Node_Results.Y(i);
  EXPECT_GT(Vt * Node_Results.Y(n), 0.0);  // with the tip deflection: it resists
  EXPECT_NEAR(rd_Springs + Vt, H, kRelTol * H);
}

TEST(SolvePileDeflections, TipShearFollowsTheCurve) {
  struct Point { double t, v; };
  struct Case {
    const char* Name;
    std::vector<Point> Curve;
    double y_Tip;     // tip deflection of the pass before, in
    double Expected;  // lb
  };
  const std::vector<Point> Curve = {{0.0, 0.0}, {1.0, 100.0}, {2.0, 150.0}};
  const Case kCases[] = {
      {"no point", {}, 0.5, 0.0},
      {"one point, with the sign of y", {{0.1, 50.0}}, -0.3, -50.0},
      {"first interval", Curve, 0.5, 50.0},
      {"second interval, negative y", Curve, -1.5, -125.0},
      {"on a point", Curve, 1.0, 100.0},
      {"beyond the last point", Curve, 3.0, 150.0},
      {"beyond the last point, negative y", Curve, -3.0, -150.0},
      {"below the first point: line through the first two", {{0.2, 10.0}, {1.0, 90.0}}, 0.15, 5.0},
      {"interval of zero width: its end value", {{0.5, 20.0}, {0.5, 40.0}, {1.0, 60.0}}, 0.2, 40.0},
      {"curve from the origin, undeflected tip", Curve, 0.0, 0.0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Build_Varying_Pile();
    Set_Head(1, 1.0e3, 0.0, 0.0);
    Pile_Head_Condition.b_Tip_Shear_Curve = true;
    Tip_Shear_Curve.i_Number_of_Tip_Shear_Points = static_cast<int>(c.Curve.size());
    for (std::size_t k = 0; k < c.Curve.size(); ++k) {
      Tip_Shear_Curve.rd_Tip_Displacement(static_cast<long>(k) + 1) = c.Curve[k].t;
      Tip_Shear_Curve.rd_Tip_Shear_Force(static_cast<long>(k) + 1) = c.Curve[k].v;
    }
    Node_Results.Y(Pile_Nodes.i_Number_of_Nodes) = c.y_Tip;
    Solve_Pile_Deflections(1);
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_DOUBLE_EQ(Pile_Head_Condition.rd_Tip_Shear, c.Expected);
  }
  // Without the option the curve is ignored.
  Build_Varying_Pile();
  Set_Head(1, 1.0e3, 0.0, 0.0);
  Tip_Shear_Curve.i_Number_of_Tip_Shear_Points = 3;
  Tip_Shear_Curve.rd_Tip_Displacement(2) = 1.0;
  Tip_Shear_Curve.rd_Tip_Shear_Force(2) = 100.0;
  Node_Results.Y(Pile_Nodes.i_Number_of_Nodes) = 0.5;
  Solve_Pile_Deflections(1);
  EXPECT_EQ(Pile_Head_Condition.rd_Tip_Shear, 0.0);
}

// ---------------------------------------------------------------------------
// Change of deflection between passes.
// ---------------------------------------------------------------------------

TEST(SolvePileDeflections, MeasuresTheLargestChangeAndItsChange) {
  Build_Varying_Pile();
  Set_Head(1, 5.0e3, 0.0, 0.0);
  const int n = Pile_Nodes.i_Number_of_Nodes;
  Solve_Pile_Deflections(1);
  ASSERT_EQ(i_Error_Number, 0);
  // From an undeflected pile the change is the largest |y|; node 1 counts as node 2.
  double rd_Largest = 0.0;
  for (int i = 1; i <= n; ++i) rd_Largest = std::max(rd_Largest, std::fabs(Node_Results.Y(i)));
  EXPECT_EQ(Pile_Solution_State.rd_dYmax, rd_Largest);
  EXPECT_EQ(std::fabs(Node_Results.Y(1)), rd_Largest);
  EXPECT_EQ(Pile_Solution_State.i_Node_dYmax, 2);
  EXPECT_EQ(Pile_Solution_State.rd_Delta_dYmax, rd_Largest);

  // Second pass with the deeper soil halved: change measured against pass 1.
  std::vector<double> Y_Before(n + 1);
  for (int i = 1; i <= n; ++i) Y_Before[i] = Node_Results.Y(i);
  for (int i = 30; i <= n; ++i) Node_Soil_Springs.Es(i) *= 0.5;
  Solve_Pile_Deflections(2);
  double d = 0.0;
  int i_Node = 2;
  for (int i = 1; i <= n; ++i) {
    const double di = std::fabs(Node_Results.Y(i) - Y_Before[i]);
    if (di > d) {
      d = di;
      i_Node = std::max(i, 2);
    }
  }
  EXPECT_EQ(Pile_Solution_State.rd_dYmax, d);
  EXPECT_EQ(Pile_Solution_State.i_Node_dYmax, i_Node);
  EXPECT_DOUBLE_EQ(Pile_Solution_State.rd_Delta_dYmax, std::fabs(d - rd_Largest));

  // A new solution (pass 1) forgets the pass before.
  Solve_Pile_Deflections(1);
  EXPECT_EQ(Pile_Solution_State.rd_Delta_dYmax, Pile_Solution_State.rd_dYmax);
}

TEST(SolvePileDeflections, NaNDeflectionAnywhereReachesTheLargestChange) {
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    int i_Node;           // node whose previous deflection is NaN
    int i_Expected_Node;  // where the largest change is reported
  };
  const Case kCases[] = {{1, 2}, {2, 2}, {20, 20}, {61, 61}};
  for (const Case& c : kCases) {
    SCOPED_TRACE("NaN at node " + std::to_string(c.i_Node));
    Build_Varying_Pile();
    Set_Head(1, 5.0e3, 0.0, 0.0);
    Node_Results.Y(c.i_Node) = NaN;
    Node_Results.Y(c.i_Node + 10) = NaN;  // a later NaN does not move the node
    Solve_Pile_Deflections(1);
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_TRUE(std::isnan(Pile_Solution_State.rd_dYmax));
    EXPECT_EQ(Pile_Solution_State.i_Node_dYmax, c.i_Expected_Node);
  }
}

// ---------------------------------------------------------------------------
// Errors.
// ---------------------------------------------------------------------------

// Opens the report and the run-message file in a temporary folder, runs
// `Body`, and returns the two texts.
template <typename F>
std::pair<std::string, std::string> Run_Texts_Of(F Body) {
  Temp_Run_Folder Folder;
  EXPECT_TRUE(Run_Files.Report.Open("run.out", Decimal_Symbol::Point));
  EXPECT_TRUE(Run_Files.Messages.Open("run.msg", Decimal_Symbol::Point));
  Body();
  Run_Files.Report.Close();
  Run_Files.Messages.Close();
  return {Folder.Read_File("run.out"), Folder.Read_File("run.msg")};
}

TEST(SolvePileDeflections, SingularHeadSystemIsRuntimeError11) {
  // No soil, no thrust, a free head: nothing holds the pile, the head system
  // has no unique solution.
  Build_Pile(
      40, 400.0, [](double) { return 1.0e10; }, [](double) { return 0.0; },
      [](double) { return 0.0; });
  Set_Head(1, 1.0e3, 0.0, 0.0);
  const int n = Pile_Nodes.i_Number_of_Nodes;
  for (int i = -1; i <= n + 1; ++i) Node_Results.Y(i) = 0.01 * i;
  auto [Report_Text, Message_Text] = Run_Texts_Of([] { Solve_Pile_Deflections(1); });
  EXPECT_EQ(i_Error_Number, 211);
  for (int i = -1; i <= n + 1; ++i) EXPECT_EQ(Node_Results.Y(i), 0.01 * i) << "node " << i;

  const std::string kHeading = "\n\n**** Runtime Error No. 11 ****\n\n";
  const std::string kSolution =
      "Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n"
      "          Reduce the load on the pile and repeat the analysis.\n"
      "          You may also consider increasing pile diameter or pile length.\n\n\n"
      "[A] matrix \n\nA[1,1] = ";
  EXPECT_EQ(Report_Text.rfind(kHeading + "Problem:  Solution failed due to small pivot value "
                                         "in Gauss solver.\n          Node number = ", 0),
            0u)
      << Report_Text;
  EXPECT_EQ(Message_Text.rfind(kHeading + "Problem:  Solution failed due to small pivot value."
                                          "\n          Node number = ", 0),
            0u)
      << Message_Text;
  for (const std::string& Text : {Report_Text, Message_Text}) {
    EXPECT_NE(Text.find("          Pivot value = "), std::string::npos);
    EXPECT_NE(Text.find(kSolution), std::string::npos) << Text;
    EXPECT_NE(Text.find("\n\n\n{b} vector \n\nb{1} = "), std::string::npos);
    EXPECT_NE(Text.find("\n\n\n{x} vector \n\nx{1} = "), std::string::npos);
    EXPECT_NE(Text.find("     A[1,2] = "), std::string::npos);
  }
  EXPECT_NE(Report_Text.find("Quarn ended prematurely due to runtime error number RUN00011"),
            std::string::npos);
}

TEST(SolveGaussElimination, ReportsThePivotRowAndDumpsTheSystem) {
  Reset_Run_State();
  Head_Matrix A;
  Head_Vector b, x;
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 5; ++j) A(i, j) = 0.0;
    A(i, i) = 1.0;
    b(i) = i;
    x(i) = -i;
  }
  // Row 3 repeats row 2 after the first elimination step: pivot 3 is zero.
  A(2, 1) = 2.0; A(2, 3) = 1.0;
  A(3, 1) = 4.0; A(3, 2) = 2.0; A(3, 3) = 2.0;
  auto [Report_Text, Message_Text] = Run_Texts_Of([&] { Solve_Gauss_Elimination(A, b, x, 5); });
  EXPECT_EQ(i_Error_Number, 211);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(x(i), -i);  // x keeps the last solution
  const std::string kExpected_Start =
      "\n\n**** Runtime Error No. 11 ****\n\n"
      "Problem:  Solution failed due to small pivot value in Gauss solver.\n"
      "          Node number = 3\n"
      "          Pivot value =  0.00000E+00\n\n";
  EXPECT_EQ(Report_Text.substr(0, kExpected_Start.size()), kExpected_Start);
  // The dump shows the matrix as the elimination left it.
  EXPECT_NE(Report_Text.find("A[3,1] =   0.4000E+01     A[3,2] =   0.2000E+01     A[3,3] =   "
                             "0.0000E+00     A[3,4] =   0.0000E+00     A[3,5] =   0.0000E+00     \n"),
            std::string::npos)
      << Report_Text;
  EXPECT_NE(Report_Text.find("b{3} =  -0.1000E+01\n"), std::string::npos);
  EXPECT_NE(Report_Text.find("x{5} =  -0.5000E+01\n\n"), std::string::npos);

  // A regular system is solved in place.
  Reset_Run_State();
  Head_Matrix B;
  Head_Vector r, y;
  const double kB[4][4] = {{4, 1, 0, 2}, {1, 5, 1, 0}, {0, 1, 6, 1}, {2, 0, 1, 7}};
  const double kSolution[4] = {1.0, -2.0, 0.5, 3.0};
  for (int i = 1; i <= 4; ++i) {
    r(i) = 0.0;
    for (int j = 1; j <= 4; ++j) {
      B(i, j) = kB[i - 1][j - 1];
      r(i) += kB[i - 1][j - 1] * kSolution[j - 1];
    }
  }
  y(5) = 42.0;
  Solve_Gauss_Elimination(B, r, y, 4);
  EXPECT_EQ(i_Error_Number, 0);
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(y(i), kSolution[i - 1], 1e-14);
  EXPECT_EQ(y(5), 42.0);  // outside the 4 x 4 system
}

TEST(SolvePileDeflections, RefusesNodeCountsAndConditionsItCannotSolve) {
  struct Case {
    const char* Name;
    int i_Increments;
    double rd_Length;
    int i_Type;
    int i_Expected_Error;
    const char* Detail;
  };
  const Case kCases[] = {
      {"39 increments", 39, 400.0, 1, ERROR_SOLVER_NODE_COUNT, "Number of nodes = 40"},
      {"501 increments", 501, 400.0, 1, ERROR_SOLVER_NODE_COUNT, "Number of nodes = 502"},
      {"zero length", 40, 0.0, 1, ERROR_SOLVER_NODE_COUNT, "increment length =  0.0000E+00"},
      {"type 0", 40, 400.0, 0, ERROR_SOLVER_HEAD_CONDITION, "Pile-head condition type = 0"},
      {"type 6", 40, 400.0, 6, ERROR_SOLVER_HEAD_CONDITION, "Pile-head condition type = 6"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Build_Pile(
        c.i_Increments, c.rd_Length, [](double) { return 1.0e10; },
        [](double) { return 100.0; }, [](double) { return 0.0; });
    Set_Head(c.i_Type, 1.0e3, 0.0, 0.0);
    Node_Results.Y(1) = 0.25;
    auto [Report_Text, Message_Text] = Run_Texts_Of([] { Solve_Pile_Deflections(1); });
    EXPECT_EQ(i_Error_Number, c.i_Expected_Error);
    EXPECT_EQ(Node_Results.Y(1), 0.25);
    const std::string kHeading =
        "**** Runtime Error No. " + std::to_string(c.i_Expected_Error - 200) + " ****";
    for (const std::string& Text : {Report_Text, Message_Text}) {
      EXPECT_NE(Text.find(kHeading), std::string::npos) << Text;
      EXPECT_NE(Text.find(c.Detail), std::string::npos) << Text;
    }
  }
  // 41 and 501 nodes are solved.
  for (int i_Increments : {40, 500}) {
    Build_Pile(
        i_Increments, 400.0, [](double) { return 1.0e10; }, [](double) { return 100.0; },
        [](double) { return 0.0; });
    Set_Head(1, 1.0e3, 0.0, 0.0);
    Solve_Pile_Deflections(1);
    EXPECT_EQ(i_Error_Number, 0) << i_Increments;
    EXPECT_GT(Node_Results.Y(1), 0.0);
  }
}

TEST(SolvePileDeflections, AllocatesNothing) {
  Build_Pile(
      500, 1200.0, [](double x) { return 3.0e10 + 1.0e7 * x; },
      [](double x) { return 10.0 * x; }, [](double) { return 5.0; });
  Pile_Head_Condition.b_Tip_Shear_Curve = true;
  Tip_Shear_Curve.i_Number_of_Tip_Shear_Points = 2;
  Tip_Shear_Curve.rd_Tip_Displacement(2) = 1.0;
  Tip_Shear_Curve.rd_Tip_Shear_Force(2) = 100.0;
  for (int i_Type = 1; i_Type <= 5; ++i_Type) {
    Set_Head(i_Type, 0.1, 0.0, 1.0e5);
    const long i_Before = Heap_Allocations();
    for (int k = 1; k <= 3; ++k) Solve_Pile_Deflections(k);
    for (int i = 1; i <= Pile_Nodes.i_Number_of_Nodes; ++i) Compute_Node_Results(i);
    EXPECT_EQ(Heap_Allocations(), i_Before) << "type " << i_Type;
    EXPECT_EQ(i_Error_Number, 0);
  }
}

}  // namespace
