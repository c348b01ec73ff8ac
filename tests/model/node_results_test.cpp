// Nodal results: moments, slopes, shears and combined stress against hand counts and given head values.
#include "model/node_results.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/errors.hpp"
#include "base/run_state.hpp"
#include "engine/pile_solver.hpp"
#include "input/section_records.hpp"
#include "model/pile_properties.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "run/reset_list.hpp"

namespace {

constexpr int kIncrements = 40;
constexpr double kLength = 400.0;  // in
constexpr double kH = kLength / kIncrements;

// Deflections on a cubic y = a0 + a1 x + a2 x^2 + a3 x^3 (x in in), for which
// the central differences of the moment and the shear are exact: a hand count
// of every result.
constexpr double a0 = 0.3, a1 = -4.0e-3, a2 = 2.0e-5, a3 = -3.0e-8;
double Cubic(double x) { return a0 + x * (a1 + x * (a2 + x * a3)); }
double Curvature(double x) { return 2.0 * a2 + 6.0 * a3 * x; }
double EI_At(double x) { return 2.0e10 + 5.0e7 * x; }  // lb-in^2, varying along the pile

// Nodes, stiffness and the cubic deflections (Y(-1) .. Y(n + 1)), with the
// head condition of type i_Type and thrust P; the head slots hold markers that
// show whether they were overwritten.
void Build_Cubic_Pile(int i_Type, double P) {
  Reset_Run_State();
  const int n = kIncrements + 1;
  Pile_Nodes.i_Number_of_Nodes = n;
  Pile_Nodes.rd_Increment_Length = kH;
  for (int i = 1; i <= n; ++i) {
    Pile_Nodes.X(i) = (i - 1) * kH;
    Node_Bending_Stiffness.EI(i) = EI_At((i - 1) * kH);
  }
  Node_Bending_Stiffness.EI(2) = 9.9e10;  // replaced by EI(1) at the head
  for (int i = -1; i <= n + 1; ++i) Node_Results.Y(i) = Cubic((i - 1) * kH);
  Pile_Head_Condition.i_Type_BC = i_Type;
  Pile_Head_Condition.rd_Axial_Thrust = P;
  Pile_Head_Condition.rd_Head_Shear = 111.0;
  Pile_Head_Condition.rd_Head_Moment = 222.0;
  Pile_Head_Condition.rd_Head_Slope = -0.0123;
  Pile_Head_Condition.rd_Tip_Shear = -75.0;
}

TEST(ComputeNodeResults, MatchesHandCountOnACubicDeflection) {
  constexpr double kRelTol = 1e-9;  // rounding of the differences only
  const double P = 1.5e5;           // lb
  for (int i_Type = 1; i_Type <= 5; ++i_Type) {
    SCOPED_TRACE("type " + std::to_string(i_Type));
    Build_Cubic_Pile(i_Type, P);
    const int n = Pile_Nodes.i_Number_of_Nodes;
    for (int i = 1; i <= n; ++i) Compute_Node_Results(i);
    EXPECT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Node_Bending_Stiffness.EI(2), Node_Bending_Stiffness.EI(1));

    // The head node uses EI(1) over the first increment, the others their own.
    // The tip's moment is zero by the tip condition, also in the shear of the
    // node above it, whatever the deflections beyond the tip.
    auto EI_Of = [](int i) { return i <= 2 ? EI_At(0.0) : EI_At((i - 1) * kH); };
    auto Moment_Of = [&](int i) { return i == n ? 0.0 : EI_Of(i) * Curvature((i - 1) * kH); };
    for (int i = 1; i < n; ++i) {
      SCOPED_TRACE("node " + std::to_string(i));
      const double x = (i - 1) * kH;
      const double M = Moment_Of(i);
      EXPECT_NEAR(Node_Results.Moment(i), M, kRelTol * std::fabs(M));
      EXPECT_EQ(Node_Results.Moment_Copy(i), Node_Results.Moment(i));
      // Central slope of a cubic: y'(x) + a3 h^2.
      double S = a1 + 2 * a2 * x + 3 * a3 * x * x + a3 * kH * kH;
      double V = (Moment_Of(i + 1) - Moment_Of(i - 1)) / (2 * kH) + P * S;
      if (i == 1) {
        // y''' of the cubic, exact, for every type; type 5 takes the thrust
        // term with the given slope.
        if (i_Type == 5) S = -0.0123;
        V = EI_Of(1) * 6 * a3 + P * S;
        if (i_Type == 5) {
          EXPECT_EQ(Node_Results.rd_Head_Slope, S);
        } else {
          EXPECT_NEAR(Node_Results.rd_Head_Slope, S, kRelTol * std::fabs(S));
        }
      }
      EXPECT_NEAR(Node_Results.Slope(i), S, kRelTol * std::fabs(S));
      EXPECT_NEAR(Node_Results.Shear(i), V, kRelTol * std::fabs(V));
    }
    // Tip: no moment, the tip shear, a backward slope.
    EXPECT_EQ(Node_Results.Moment(n), 0.0);
    EXPECT_EQ(Node_Results.Shear(n), -75.0);
    const double S_Tip = (Cubic(kLength) - Cubic(kLength - kH)) / kH;
    EXPECT_NEAR(Node_Results.Slope(n), S_Tip, kRelTol * std::fabs(S_Tip));
    // The current values are those of the last node.
    EXPECT_EQ(Node_Results.rd_Moment, 0.0);
    EXPECT_EQ(Node_Results.rd_Shear, -75.0);
    EXPECT_EQ(Node_Results.rd_Slope, Node_Results.Slope(n));

    // The head slots that the condition did not give receive the results.
    const bool b_Shear_Computed = i_Type == 4 || i_Type == 5;
    const bool b_Moment_Computed = i_Type == 2 || i_Type == 3 || i_Type == 5;
    EXPECT_EQ(Pile_Head_Condition.rd_Head_Shear,
              b_Shear_Computed ? Node_Results.Shear(1) : 111.0);
    EXPECT_EQ(Pile_Head_Condition.rd_Head_Moment,
              b_Moment_Computed ? Node_Results.Moment(1) : 222.0);
  }
}

// The moment alone: the closed-form moments of the cubic, EI(2) := EI(1), and
// nothing of the shear, slope, stress or head condition touched.
TEST(ComputeNodeMoment, GivesTheMomentsAndNothingElse) {
  constexpr double kRelTol = 1e-9;
  for (int i_Type : {2, 5}) {
    SCOPED_TRACE("type " + std::to_string(i_Type));
    Build_Cubic_Pile(i_Type, 1.5e5);
    const int n = Pile_Nodes.i_Number_of_Nodes;
    for (int i = 1; i <= n; ++i) {
      Node_Results.Shear(i) = 7.0;
      Node_Results.Slope(i) = 8.0;
    }
    Node_Results.rd_Max_Stress = 9.0;
    Node_Results.rd_Stress = 9.5;
    Pile_Properties_at_Depth.rd_Width = 4.25;
    for (int i = 1; i <= n; ++i) Compute_Node_Moment(i);
    EXPECT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Node_Bending_Stiffness.EI(2), EI_At(0.0));
    for (int i = 1; i < n; ++i) {
      SCOPED_TRACE("node " + std::to_string(i));
      const double M = (i <= 2 ? EI_At(0.0) : EI_At((i - 1) * kH)) * Curvature((i - 1) * kH);
      EXPECT_NEAR(Node_Results.Moment(i), M, kRelTol * std::fabs(M));
      EXPECT_EQ(Node_Results.Moment_Copy(i), Node_Results.Moment(i));
      EXPECT_EQ(Node_Results.Shear(i), 7.0);
      EXPECT_EQ(Node_Results.Slope(i), 8.0);
    }
    EXPECT_EQ(Node_Results.Moment(n), 0.0);
    EXPECT_EQ(Node_Results.rd_Moment, 0.0);
    EXPECT_EQ(Node_Results.rd_Max_Stress, 9.0);
    EXPECT_EQ(Node_Results.rd_Stress, 9.5);
    EXPECT_EQ(Pile_Properties_at_Depth.rd_Width, 4.25);
    EXPECT_EQ(Pile_Head_Condition.rd_Head_Shear, 111.0);
    EXPECT_EQ(Pile_Head_Condition.rd_Head_Moment, 222.0);
  }
}

// A solved pile returns the head values that its condition gave.
TEST(ComputeNodeResults, HeadResultsReturnTheGivenCondition) {
  struct Case {
    int i_Type;
    double v1, v2;
  };
  const Case kCases[] = {{1, 8.0e3, 4.0e5}, {2, 8.0e3, -1.0e-3}, {4, 0.3, -2.5e5}, {5, 0.3, -1.0e-3}};
  constexpr double kRelTol = 1e-9;  // the head rows hold to rounding
  for (const Case& c : kCases) {
    SCOPED_TRACE("type " + std::to_string(c.i_Type));
    Reset_Run_State();
    const int n = 61;
    Pile_Nodes.i_Number_of_Nodes = n;
    Pile_Nodes.rd_Increment_Length = 10.0;
    for (int i = 1; i <= n; ++i) {
      Pile_Nodes.X(i) = (i - 1) * 10.0;
      Node_Bending_Stiffness.EI(i) = 2.0e10 + 1.0e7 * i;
      Node_Soil_Springs.Es(i) = 30.0 * i;
      Node_Soil_Springs.Soil_Force(i) = 5.0;
    }
    Pile_Head_Condition.i_Type_BC = c.i_Type;
    Pile_Head_Condition.rd_Axial_Thrust = 1.0e5;
    if (c.i_Type <= 3) {
      Pile_Head_Condition.rd_Head_Shear = c.v1;
    } else {
      Pile_Head_Condition.rd_Head_Deflection = c.v1;
    }
    if (c.i_Type == 1 || c.i_Type == 4) {
      Pile_Head_Condition.rd_Head_Moment = c.v2;
    } else {
      Pile_Head_Condition.rd_Head_Slope = c.v2;
    }
    Solve_Pile_Deflections(1);
    ASSERT_EQ(i_Error_Number, 0);
    Compute_Node_Results(1);
    if (c.i_Type == 1 || c.i_Type == 4) {
      EXPECT_NEAR(Node_Results.Moment(1), c.v2, kRelTol * std::fabs(c.v2));
      EXPECT_EQ(Pile_Head_Condition.rd_Head_Moment, c.v2);  // not overwritten
    } else if (c.i_Type == 5) {
      EXPECT_EQ(Node_Results.rd_Head_Slope, c.v2);  // exactly the given slope
    } else {
      EXPECT_NEAR(Node_Results.rd_Head_Slope, c.v2, kRelTol * std::fabs(c.v2));
    }
    if (c.i_Type <= 3) {
      EXPECT_NEAR(Node_Results.Shear(1), c.v1, kRelTol * std::fabs(c.v1));
    } else {
      EXPECT_NEAR(Node_Results.Y(1), c.v1, kRelTol * std::fabs(c.v1));
    }
  }
}

// A solved pile is in equilibrium: the tip shear less the head shear equals
// the lateral forces on the nodes, F - Es y per length, summed by the
// trapezoid rule (the head and tip nodes carry half an increment), which is
// what the difference equations sum to. The head shear of every condition
// type closes it, type 5 (deflection and slope) included.
TEST(ComputeNodeResults, HeadShearOfEveryTypeBalancesTheNodeForces) {
  constexpr double kRelTol = 1e-9;  // rounding of the solution and the differences
  for (int i_Type = 1; i_Type <= 5; ++i_Type) {
    SCOPED_TRACE("type " + std::to_string(i_Type));
    Reset_Run_State();
    const int n = 61;
    const double h = 10.0;
    Pile_Nodes.i_Number_of_Nodes = n;
    Pile_Nodes.rd_Increment_Length = h;
    for (int i = 1; i <= n; ++i) {
      Pile_Nodes.X(i) = (i - 1) * h;
      // EI varies, except over the last increments: the tip rows take the
      // mean of the last two stiffnesses, which balances only where they agree.
      Node_Bending_Stiffness.EI(i) = 2.0e10 + 1.0e8 * std::min(i, 40);
      Node_Soil_Springs.Es(i) = 30.0 * i;
      Node_Soil_Springs.Soil_Force(i) = i < 20 ? 5.0 : 0.0;
    }
    Pile_Head_Condition_Record& Head = Pile_Head_Condition;
    Head.i_Type_BC = i_Type;
    Head.rd_Axial_Thrust = 1.0e5;
    Head.rd_Head_Shear = 8.0e3;
    Head.rd_Head_Moment = 4.0e5;
    Head.rd_Head_Slope = -2.0e-3;
    Head.rd_Rotational_Stiffness = 1.0e9;
    Head.rd_Head_Deflection = 0.25;
    Solve_Pile_Deflections(1);
    ASSERT_EQ(i_Error_Number, 0);
    for (int i = 1; i <= n; ++i) Compute_Node_Results(i);
    double rd_Forces = 0.0;
    double rd_Scale = 0.0;
    for (int i = 1; i <= n; ++i) {
      const double w = (i == 1 || i == n) ? h / 2.0 : h;
      const double f = Node_Soil_Springs.Soil_Force(i) - Node_Soil_Springs.Es(i) * Node_Results.Y(i);
      rd_Forces += w * f;
      rd_Scale = std::max(rd_Scale, std::fabs(Node_Results.Shear(i)));
    }
    EXPECT_NEAR(Node_Results.Shear(n) - Node_Results.Shear(1), rd_Forces, kRelTol * rd_Scale);
  }
}

// One section over the whole pile with its profile points at the head and tip.
void Set_One_Section(int i_Section_Type, int i_Shape, double rd_Width, double rd_Pole,
                     double rd_Inertia, double rd_Area) {
  Pile_Section.i_Number_of_Sections = 1;
  Pile_Section_Data& S = Pile_Section.Section(1);
  S.i_Section_Type = i_Section_Type;
  S.i_Elastic_Shape = i_Shape;
  S.SectionDiameter = rd_Width;  // the drilled hole of an embedded pole
  S.ElasticModulus = 4.0e6;
  S.ElasticWidthTop = S.ElasticWidthBottom = rd_Pole;
  S.InertiaTop = S.InertiaBottom = rd_Inertia;
  S.AreaTop = S.AreaBottom = rd_Area;
  Pile_Property_Profile_Record& Prof = Pile_Property_Profile;
  Prof.i_Number_of_Profile_Points = 2;
  for (int k = 1; k <= 2; ++k) {
    Prof.Profile_Depth(k) = k == 1 ? 0.0 : kLength;
    Prof.Profile_Width(k) = rd_Width;
    Prof.Profile_Pole_Diameter(k) = rd_Pole;
    Prof.Profile_Inertia(k) = rd_Inertia;
    Prof.Profile_Modulus(k) = 4.0e6;
    Prof.Profile_Area(k) = rd_Area;
  }
  for (int i = 1; i <= kIncrements + 1; ++i) Pile_Nodes.i_Node_Section(i) = 1;
}

TEST(ComputeNodeResults, CombinedStressAndItsRunningMaximum) {
  struct Case {
    const char* Name;
    int i_Section_Type, i_Shape;
    double rd_Width, rd_Pole, rd_Inertia, rd_Area;
    double rd_c;  // distance of the extreme fibre, in
  };
  const Case kCases[] = {
      {"steel pipe: half the width", SECTION_STEEL_PIPE, 0, 24.0, 0.0, 2000.0, 40.0, 12.0},
      {"embedded pole: half the pole, not the hole", SECTION_ELASTIC, SHAPE_EMBEDDED_POLE, 36.0,
       14.0, 1900.0, 150.0, 7.0},
      {"no area: no stress", SECTION_STEEL_PIPE, 0, 24.0, 0.0, 2000.0, 0.0, 0.0},
      {"no inertia: no stress", SECTION_STEEL_PIPE, 0, 24.0, 0.0, 0.0, 40.0, 0.0},
  };
  const double P = -6.0e4;  // lb, tension: |P| counts
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Build_Cubic_Pile(1, P);
    Set_One_Section(c.i_Section_Type, c.i_Shape, c.rd_Width, c.rd_Pole, c.rd_Inertia, c.rd_Area);
    Node_Results.rd_Max_Stress = 1.0e-3;  // left from an earlier pass
    Clear_Node_Result_Maxima();
    EXPECT_EQ(Node_Results.rd_Max_Stress, 0.0);
    double rd_Largest = 0.0;
    for (int i = 1; i <= Pile_Nodes.i_Number_of_Nodes; ++i) {
      Compute_Node_Results(i);
      double rd_Expected = 0.0;
      if (c.rd_Area != 0.0 && c.rd_Inertia != 0.0)
        rd_Expected = 6.0e4 / c.rd_Area + std::fabs(Node_Results.Moment(i)) * c.rd_c / c.rd_Inertia;
      EXPECT_NEAR(Node_Results.rd_Stress, rd_Expected, 1e-12 * rd_Expected) << "node " << i;
      rd_Largest = std::fmax(rd_Largest, rd_Expected);
    }
    EXPECT_EQ(i_Error_Number, 0);
    EXPECT_NEAR(Node_Results.rd_Max_Stress, rd_Largest, 1e-12 * rd_Largest);
    // The largest stress does not lie at the last node: the maximum held.
    EXPECT_LT(Node_Results.rd_Stress, Node_Results.rd_Max_Stress + (rd_Largest == 0.0 ? 1.0 : 0.0));
  }
}

}  // namespace
