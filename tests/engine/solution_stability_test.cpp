// The stability verdict against the solver's own pole: refusal begins where the solved response passes through infinity.
#include "engine/solution_stability.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/pile_solver.hpp"
#include "model/node_results.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "run/reset_list.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
// The steel pipe of 24 in outside diameter, 0.5 in wall, E 29E6 psi, on
// springs of soil code 16 with ks 100 pci: Es = ks b, the same at every node.
const double kEI = 29.0e6 * kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));  // lb-in^2
constexpr double kEs = 100.0 * 24.0;                                               // psi
constexpr int kIncrements = 100;

struct Pile_Row {
  const char* Name;
  int i_Type;          // head condition 1..5
  double rd_Value_2;   // moment in-lb (1, 4), slope (2, 5), rotational stiffness in-lb/rad (3)
  double rd_Length;    // in
  double rd_Tip_Ratio; // EI of the last node over the pile's
  double rd_Taper;     // EI grows by this fraction from head to tip
  // The response watched: the head deflection, or the tip's where the mode
  // that buckles first hardly shows at the head (a long pile whose head
  // rotation or deflection is held buckles at its free tip).
  bool b_Tip_Response = false;
};

// Sets the nodal model of the row: equal increments, Es at every node, EI
// of the profile; the head condition with a shear of 10 kips (types 1-3) or
// a head deflection of 0.1 in (types 4, 5) and the thrust P.
void Set_Up(const Pile_Row& r, double P) {
  const int n = kIncrements + 1;
  const double h = r.rd_Length / kIncrements;
  Pile_Nodes.i_Number_of_Nodes = n;
  Pile_Nodes.rd_Increment_Length = h;
  for (int i = 1; i <= n; ++i) {
    const double x = (i - 1) * h;
    Pile_Nodes.X(i) = x;
    Node_Bending_Stiffness.EI(i) = kEI * (1.0 + r.rd_Taper * x / r.rd_Length);
    Node_Soil_Springs.Es(i) = kEs;
    Node_Soil_Springs.Soil_Force(i) = 0.0;
  }
  Node_Bending_Stiffness.EI(n) *= r.rd_Tip_Ratio;
  Pile_Head_Condition_Record& BC = Pile_Head_Condition;
  BC.i_Type_BC = r.i_Type;
  BC.rd_Axial_Thrust = P;
  BC.b_Tip_Shear_Curve = false;
  BC.rd_Tip_Shear = 0.0;
  BC.rd_Head_Shear = 10000.0;
  BC.rd_Head_Deflection = 0.1;
  BC.rd_Head_Moment = r.rd_Value_2;
  BC.rd_Head_Slope = r.rd_Value_2;
  BC.rd_Rotational_Stiffness = r.rd_Value_2;
}

// The solver's response of the row under the thrust P, and the verdict on
// the same solution.
struct Solved {
  double rd_Response;  // in
  bool b_Stable;
};
Solved Solve_At(const Pile_Row& r, double P) {
  Set_Up(r, P);
  Solve_Pile_Deflections(1);
  const int i_Node = r.b_Tip_Response ? Pile_Nodes.i_Number_of_Nodes : 1;
  return {Node_Results.Y(i_Node), Is_Solution_Stable()};
}

// Bisects [lo, hi] to the thrust where Changes(P) turns true, to 1e-13 of it.
template <typename F>
double Bisect(double lo, double hi, F Changes) {
  for (int i = 0; i < 200 && hi - lo > 1.0e-13 * hi; ++i) {
    const double mid = 0.5 * (lo + hi);
    (Changes(mid) ? hi : lo) = mid;
  }
  return 0.5 * (lo + hi);
}

// Scans a load t from t0 up, 1 % apart, solving with Solve(t) (a thrust, or
// the size of a negative restraint); Solve(0) gives the response's first
// sign. The response changes sign at a zero or through infinity; the first
// change through infinity is the first pole of the system, where it becomes
// singular. Expects no load below that pole refused and refusal to begin at
// it; returns the pole, 0 when none is found within 2000 steps.
template <typename F>
double Expect_Refusal_Begins_At_The_Pole(F Solve, double t0) {
  double t_Below = 0.0;
  double t = t0;
  double rd_Sign = std::copysign(1.0, Solve(0.0).rd_Response);
  for (int j = 0; j < 2000; ++j, t_Below = t, t *= 1.01) {
    const Solved s = Solve(t);
    if (s.rd_Response * rd_Sign > 0.0) {
      // Nothing below the first pole is refused.
      if (!s.b_Stable) {
        ADD_FAILURE() << "refused at " << t << " below the pole";
        return 0.0;
      }
      continue;
    }
    const double rd_Before = Solve(t_Below).rd_Response;
    const double t_Change =
        Bisect(t_Below, t, [&](double u) { return Solve(u).rd_Response * rd_Sign <= 0.0; });
    // Through infinity: 1e-7 of the load away the response is about 1e5
    // times what it is 1 % away (a zero: far less); closer, the rounding
    // of a nearly singular elimination blurs it.
    constexpr double kPoleSize = 1.0e3;
    const double rd_Left = Solve(t_Change * (1.0 - 1.0e-7)).rd_Response;
    const double rd_Right = Solve(t_Change * (1.0 + 1.0e-7)).rd_Response;
    if (!(std::fabs(rd_Left) > kPoleSize * std::fabs(rd_Before) &&
          std::fabs(rd_Right) > kPoleSize * std::fabs(rd_Before))) {
      rd_Sign = -rd_Sign;  // a zero of the response: the search goes on
      if (!s.b_Stable) {
        ADD_FAILURE() << "refused at " << t << " below the pole";
        return 0.0;
      }
      continue;
    }
    // Where the verdict turns: the same load. Both come from the same
    // pivots; the bisections stop at 1e-13, and the response next to its
    // pole is found to a few rounding errors of the elimination.
    const double t_Refused = Bisect(t_Below, t, [&](double u) { return !Solve(u).b_Stable; });
    constexpr double kSameLoad = 1.0e-7;
    EXPECT_NEAR(t_Refused / t_Change, 1.0, kSameLoad) << "pole at " << t_Change;
    EXPECT_FALSE(Solve(1.001 * t_Change).b_Stable);
    return t_Change;
  }
  ADD_FAILURE() << "no pole found";
  return 0.0;
}

TEST(SolutionStability, RefusalBeginsWhereTheSolvedResponsePassesThroughInfinity) {
  constexpr double kShort = 72.0;   // 6 ft: rigid on its springs
  constexpr double kLong = 720.0;   // 60 ft: buckles at its free tip
  const double kRestraint = 4.0 * kEI / kShort;
  const Pile_Row kRows[] = {
      {"free head, short", 1, 0.0, kShort, 1.0, 0.0},
      {"free head, long", 1, 0.0, kLong, 1.0, 0.0},
      {"free head with a head moment, short", 1, 5.0e5, kShort, 1.0, 0.0},
      {"slope held, short", 2, 0.0, kShort, 1.0, 0.0},
      {"slope held, long", 2, 0.0, kLong, 1.0, 0.0, true},
      {"rotational restraint, short", 3, kRestraint, kShort, 1.0, 0.0},
      {"rotational restraint, long", 3, kRestraint, kLong, 1.0, 0.0, true},
      {"head deflection held, short", 4, 0.0, kShort, 1.0, 0.0, true},
      {"head deflection held, long", 4, 0.0, kLong, 1.0, 0.0, true},
      {"head deflection and slope held, short", 5, 0.0, kShort, 1.0, 0.0, true},
      {"head deflection and slope held, long", 5, 0.0, kLong, 1.0, 0.0, true},
      {"free head, last increment ten times stiffer", 1, 0.0, kShort, 10.0, 0.0},
      {"free head, last increment ten times softer", 1, 0.0, kShort, 0.1, 0.0},
      {"head deflection held, last increment ten times stiffer", 4, 0.0, kShort, 10.0, 0.0, true},
      {"head deflection held, last increment ten times softer", 4, 0.0, kShort, 0.1, 0.0, true},
      {"slope held, long, last increment ten times softer", 2, 0.0, kLong, 0.1, 0.0, true},
      {"free head, tapered", 1, 0.0, kShort, 1.0, 2.0},
      {"rotational restraint, tapered", 3, kRestraint, kShort, 1.0, 2.0},
  };
  Reset_Run_State();
  for (const Pile_Row& r : kRows) {
    SCOPED_TRACE(r.Name);
    EXPECT_GT(Expect_Refusal_Begins_At_The_Pole([&](double P) { return Solve_At(r, P); },
                                                1.0e-3 * std::sqrt(kEs * kEI)),
              0.0);
  }
}

// The first thrust the verdict refuses for the row, bisected to 1e-13 of it
// from the first refused thrust of a scan 1 % apart; 0 when none is refused
// below 2000 steps of the scan (about 4e8 times where it starts).
double First_Refused_Thrust(const Pile_Row& r) {
  double P_Below = 0.0;
  double P = 1.0e-3 * std::sqrt(kEs * kEI);
  for (int j = 0; j < 2000; ++j, P_Below = P, P *= 1.01) {
    if (Solve_At(r, P).b_Stable) continue;
    return Bisect(P_Below, P, [&](double Q) { return !Solve_At(r, Q).b_Stable; });
  }
  return 0.0;
}

// The stiffness of the tip node alone does not move the buckling load: the
// last increment bends with the stiffness of the node above the tip, so a
// tip node from 1/20 to 20 times as stiff refuses from the very thrust the
// uniform pile refuses from, under every head type.
TEST(SolutionStability, TheTipNodesOwnStiffnessDoesNotMoveTheRefusal) {
  Reset_Run_State();
  const double kRestraint = 4.0 * kEI / 72.0;
  for (int i_Type = 1; i_Type <= 5; ++i_Type) {
    for (const double rd_Length : {72.0, 720.0}) {
      const double rd_Value_2 = i_Type == 3 ? kRestraint : 0.0;
      const Pile_Row Uniform{"uniform", i_Type, rd_Value_2, rd_Length, 1.0, 0.0};
      const double P_Uniform = First_Refused_Thrust(Uniform);
      ASSERT_GT(P_Uniform, 0.0) << "type " << i_Type << ", length " << rd_Length;
      for (const double rd_Tip_Ratio : {0.05, 0.1, 10.0, 20.0}) {
        SCOPED_TRACE(testing::Message() << "type " << i_Type << ", length " << rd_Length
                                        << " in, tip node " << rd_Tip_Ratio << " x");
        const Pile_Row Tip{"tip", i_Type, rd_Value_2, rd_Length, rd_Tip_Ratio, 0.0};
        constexpr double kBisection = 1.0e-12;  // both bisections stop at 1e-13
        EXPECT_NEAR(First_Refused_Thrust(Tip) / P_Uniform, 1.0, kBisection);
      }
    }
  }
}

// Refusal holds past every pole: once a thrust is refused, every larger one
// is, up to 100 times the first, also where the tip node is much stiffer
// than the node above it or the pile stiffens along its length.
TEST(SolutionStability, EveryThrustAboveTheFirstRefusedIsRefused) {
  Reset_Run_State();
  const double kRestraint = 4.0 * kEI / 72.0;
  for (int i_Type = 1; i_Type <= 5; ++i_Type) {
    const double rd_Value_2 = i_Type == 3 ? kRestraint : 0.0;
    const Pile_Row kRows[] = {
        {"short, tip node 10 x", i_Type, rd_Value_2, 72.0, 10.0, 0.0},
        {"short, tip node 20 x", i_Type, rd_Value_2, 72.0, 20.0, 0.0},
        {"long, tip node 20 x", i_Type, rd_Value_2, 720.0, 20.0, 0.0},
        {"short, tapered", i_Type, rd_Value_2, 72.0, 1.0, 2.0},
        {"short, tapered, tip node 0.05 x", i_Type, rd_Value_2, 72.0, 0.05, 2.0},
    };
    for (const Pile_Row& r : kRows) {
      SCOPED_TRACE(testing::Message() << "type " << i_Type << ", " << r.Name);
      const double P_First = First_Refused_Thrust(r);
      ASSERT_GT(P_First, 0.0) << "no thrust refused";
      // 2000 thrusts 0.23 % apart from just above the first refused one.
      constexpr int kSteps = 2000;
      const double rd_Step = std::pow(100.0, 1.0 / kSteps);
      int i_Accepted = 0;
      double P = P_First * (1.0 + 1.0e-9);
      for (int j = 0; j <= kSteps; ++j, P *= rd_Step) {
        if (Solve_At(r, P).b_Stable && i_Accepted++ == 0)
          ADD_FAILURE() << "accepted at " << P << ", " << P / P_First << " x the first refused";
      }
      EXPECT_EQ(i_Accepted, 0);
    }
  }
}

// A head spring of negative stiffness takes stiffness away as a thrust does.
// Without a thrust, under a tension and under half the thrust the pile can
// carry unrestrained, the first negative restraint refused is the solver's
// own pole in the restraint; every smaller restraint is refused too, down to
// a million times it, far past -2 EI / h, where the moment row of the head
// changes sign; and no restraint of 0 or more is refused.
TEST(SolutionStability, ANegativeRestraintIsRefusedFromTheSolversOwnPoleDown) {
  constexpr double kShort = 72.0;
  constexpr double kLong = 720.0;
  struct Row {
    const char* Name;
    double rd_Length;      // in
    double rd_Tip_Ratio;
    double rd_Taper;
    double rd_Thrust;      // lb; a fraction of the free head's refused thrust when positive
  };
  const Row kRows[] = {
      {"long, no thrust", kLong, 1.0, 0.0, 0.0},
      {"short, no thrust", kShort, 1.0, 0.0, 0.0},
      {"long, tension", kLong, 1.0, 0.0, -2.0e6},
      {"short, tension", kShort, 1.0, 0.0, -2.0e6},
      {"long, half the free head's refused thrust", kLong, 1.0, 0.0, 0.5},
      {"short, half the free head's refused thrust", kShort, 1.0, 0.0, 0.5},
      {"short, tapered, no thrust", kShort, 1.0, 2.0, 0.0},
      {"long, tip node ten times stiffer, no thrust", kLong, 10.0, 0.0, 0.0},
  };
  Reset_Run_State();
  for (const Row& w : kRows) {
    SCOPED_TRACE(w.Name);
    double P = w.rd_Thrust;
    if (P > 0.0) {
      P *= First_Refused_Thrust({"free head", 1, 0.0, w.rd_Length, w.rd_Tip_Ratio, w.rd_Taper});
      ASSERT_GT(P, 0.0);
    }
    auto Solve_With_Restraint = [&](double R) {
      return Solve_At({"restrained", 3, R, w.rd_Length, w.rd_Tip_Ratio, w.rd_Taper}, P);
    };
    // The restraint's size is scanned from a thousandth of the pile's own
    // rotational stiffness at a shear-free head on these springs (beta EI
    // for a long pile) down.
    const double rd_Beta = std::pow(kEs / (4.0 * kEI), 0.25);
    const double R_Pole = Expect_Refusal_Begins_At_The_Pole(
        [&](double t) { return Solve_With_Restraint(-t); }, 1.0e-3 * rd_Beta * kEI);
    ASSERT_GT(R_Pole, 0.0);
    const double h = w.rd_Length / kIncrements;
    const double R_Row_Flips = 2.0 * kEI / h;
    // The scan below passes where the moment row flips, well inside its range.
    ASSERT_LT(R_Pole, 1.0e-1 * R_Row_Flips);
    constexpr int kSteps = 2000;
    const double rd_Step = std::pow(1.0e6, 1.0 / kSteps);
    int i_Accepted = 0;
    double t = R_Pole * 1.001;
    for (int j = 0; j <= kSteps; ++j, t *= rd_Step) {
      if (Solve_With_Restraint(-t).b_Stable && i_Accepted++ == 0)
        ADD_FAILURE() << "restraint " << -t << " accepted, " << t / R_Row_Flips
                      << " x 2 EI / h";
      // Every row's thrust the free head holds, and a positive restraint
      // only adds stiffness to it.
      if (!Solve_With_Restraint(t).b_Stable)
        ADD_FAILURE() << "restraint " << t << " refused where the free head holds";
    }
    EXPECT_EQ(i_Accepted, 0);
  }
}

// The load the refusal blames: the restraint where it is negative and the
// pile would hold the thrust without it (or there is no thrust); otherwise
// the thrust.
TEST(SolutionStability, TheRefusalBlamesWhatThePileCannotHold) {
  Reset_Run_State();
  const double P_Free = First_Refused_Thrust({"free head", 1, 0.0, 720.0, 1.0, 0.0});
  ASSERT_GT(P_Free, 0.0);
  const double rd_Beta_EI = std::pow(kEs / (4.0 * kEI), 0.25) * kEI;
  struct Row {
    const char* Name;
    int i_Type;
    double rd_Value_2;
    double rd_Thrust_Ratio;  // of P_Free
    Unheld_Load Expected;
  };
  const Row kRows[] = {
      {"restraint 10 beta EI, no thrust", 3, -10.0 * rd_Beta_EI, 0.0, Unheld_Load::Rotational_Restraint},
      {"restraint 10 beta EI, tension", 3, -10.0 * rd_Beta_EI, -1.0, Unheld_Load::Rotational_Restraint},
      {"restraint 10 beta EI, half the thrust", 3, -10.0 * rd_Beta_EI, 0.5, Unheld_Load::Rotational_Restraint},
      {"small negative restraint, twice the thrust", 3, -1.0e-3 * rd_Beta_EI, 2.0, Unheld_Load::Axial_Thrust},
      {"restraint 10 beta EI, twice the thrust", 3, -10.0 * rd_Beta_EI, 2.0, Unheld_Load::Axial_Thrust},
      {"positive restraint, twice the thrust", 3, 10.0 * rd_Beta_EI, 20.0, Unheld_Load::Axial_Thrust},
      {"positive restraint, no thrust", 3, 10.0 * rd_Beta_EI, 0.0, Unheld_Load::None},
      {"restraint beta EI / 2, no thrust", 3, -0.5 * rd_Beta_EI, 0.0, Unheld_Load::None},
      {"free head, twice the thrust", 1, 0.0, 2.0, Unheld_Load::Axial_Thrust},
      {"free head, half the thrust", 1, 0.0, 0.5, Unheld_Load::None},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.Name);
    Set_Up({r.Name, r.i_Type, r.rd_Value_2, 720.0, 1.0, 0.0}, r.rd_Thrust_Ratio * P_Free);
    Solve_Pile_Deflections(1);
    EXPECT_EQ(Find_Unheld_Load(), r.Expected);
    EXPECT_EQ(Is_Solution_Stable(), r.Expected == Unheld_Load::None);
  }
}

// A resisting tip shear takes no part in the verdict: whatever the shear of
// the last pass, even one against the tip's deflection, the same solution
// gets the same verdict as without it.
TEST(SolutionStability, TheTipShearTakesNoPart) {
  Reset_Run_State();
  const Pile_Row r{"free head, long", 1, 0.0, 720.0, 1.0, 0.0};
  const double P_Below = 0.9 * std::sqrt(kEs * kEI);
  for (double rd_Tip_Shear : {-1.0e6, -0.5, 0.0, 0.5, 1.0e6}) {
    SCOPED_TRACE(rd_Tip_Shear);
    Solve_At(r, P_Below);
    Pile_Head_Condition.b_Tip_Shear_Curve = true;
    Pile_Head_Condition.rd_Tip_Shear = rd_Tip_Shear;
    EXPECT_TRUE(Is_Solution_Stable());
  }
}

// What the test cannot decide refuses: a pivot that is not a number or
// zero, anywhere from the tip to the head.
TEST(SolutionStability, APivotThatIsNotAPositiveNumberRefuses) {
  Reset_Run_State();
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  for (int i_Type = 1; i_Type <= 5; ++i_Type) {
    const Pile_Row r{"short", i_Type, 0.0, 72.0, 1.0, 0.0};
    for (int m : {kIncrements + 1, 50, 3, 2, 1}) {
      for (double rd_Pivot : {kNaN, 0.0}) {
        SCOPED_TRACE(testing::Message() << "type " << i_Type << ", D(" << m << ") = " << rd_Pivot);
        ASSERT_TRUE(Solve_At(r, 1000.0).b_Stable);
        Beam_Column_Work.D(m) = rd_Pivot;
        // Node 1 takes no part in the verdict when the head deflection is held.
        EXPECT_EQ(Is_Solution_Stable(), i_Type >= 4 && m == 1);
      }
    }
  }
}

// The closed-form solution of a held head deflection and slope satisfies the
// head equations that the verdict eliminates.
TEST(SolutionStability, HeldDeflectionAndSlopeSolveTheHeadEquationsOfTheVerdict) {
  Reset_Run_State();
  const Pile_Row r{"head deflection and slope held", 5, 0.002, 72.0, 1.0, 0.0};
  Solve_At(r, 2.0e5);
  Head_Matrix A{};
  Head_Vector b{};
  const int k = Build_Head_Equations(Pile_Nodes.rd_Increment_Length, 2.0e5, A, b).i_Order;
  ASSERT_EQ(k, 4);
  const double x[] = {0.0, Node_Results.Y(2), Node_Results.Y(1), Node_Results.Y(0),
                      Node_Results.Y(-1)};
  for (int i = 1; i <= k; ++i) {
    double rd_Sum = 0.0;
    for (int j = 1; j <= k; ++j) rd_Sum += A(i, j) * x[j];
    constexpr double kRounding = 1.0e-12;  // in, deflections of about 0.1 in
    EXPECT_NEAR(rd_Sum, b(i), kRounding) << "row " << i;
  }
}

}  // namespace
