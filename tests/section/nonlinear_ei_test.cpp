// Nonlinear bending stiffness of the nodes: secant stiffness on a type-13 curve, thrust blend, plastic rule, refusals.
#include "section/nonlinear_ei.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/errors.hpp"
#include "engine/case_solver.hpp"
#include "model/pile_properties.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "section/section_services.hpp"
#include "tests/section/input_curve_fixture.hpp"

namespace {

constexpr int kNodes = 41;
constexpr double kH = 10.0;                 // in
constexpr double kStartEI = 1.0e10;         // lb-in^2, the stiffness of the previous pass

// The pile: kNodes nodes kH apart in the sections whose bottoms (in) are
// given, and deflections y = c x^2 / 2, whose second difference is c at every
// node above the tip (the head through the imaginary nodes above it).
void Build_Pile(const std::vector<double>& Bottoms, double c) {
  const int S = static_cast<int>(Bottoms.size());
  Pile_Section.i_Number_of_Sections = S;
  Pile_Property_Profile.i_Number_of_Profile_Points = 2 * S;
  for (int s = 1; s <= S; ++s) {
    Pile_Property_Profile.Profile_Depth(2 * s - 1) = s == 1 ? 0.0 : Bottoms[s - 2];
    Pile_Property_Profile.Profile_Depth(2 * s) = Bottoms[s - 1];
  }
  Pile_Nodes.i_Number_of_Nodes = kNodes;
  Pile_Nodes.rd_Increment_Length = kH;
  for (int i = 1; i <= kNodes; ++i) {
    const double X = (i - 1) * kH;
    Pile_Nodes.X(i) = X;
    int s = 1;
    while (s < S && X > Bottoms[s - 1]) ++s;
    Pile_Nodes.i_Node_Section(i) = s;
    Node_Bending_Stiffness.EI(i) = kStartEI;
    Node_Bending_Stiffness.EI_First_Point(i) = 0.0;
  }
  for (int i = -1; i <= kNodes + 1; ++i) {
    const double x = (i - 1) * kH;
    Node_Results.Y(i) = 0.5 * c * x * x;
  }
  Pile_Head_Condition.i_Type_BC = HEAD_SHEAR_AND_MOMENT;
  Pile_Head_Condition.rd_Axial_Thrust = 0.0;
}

void Update(int t, double P) { Update_Nonlinear_EI(t, P); }

// A curve of constant stiffness EI (lb-in^2) at a thrust (lbs).
Test_Curve Constant_Curve(double rd_Thrust, double EI) {
  return {rd_Thrust, {{0.0, EI}, {1.0e8, EI}}};
}

using NonlinearEI = InputCurveFixture;

// Curve (0, 1e10), (1e6, 1e10), (2e6, 2.5e9) in in-lb and lb-in^2: elastic up
// to 1e6 in-lb (curvature 1e-4), then the stiffness falls linearly in the
// moment to 2.5e9 at 2e6 in-lb (curvature 8e-4).
TEST_F(NonlinearEI, SecantStiffnessOnAnInputCurve) {
  Set_Curves(1, {{0.0, {{0.0, 1.0e10}, {1.0e6, 1.0e10}, {2.0e6, 2.5e9}}}});
  Compute_Input_MEI_Section(1);
  ASSERT_EQ(i_Error_Number, 0);
  // Between the last two input points the curve is M = 1e6 (1 + u), EI =
  // 1e10 - 7.5e9 u: the secant stiffness at curvature c solves M / EI = c.
  auto Expected = [](double c) {
    if (c <= 1.0e-4) return 1.0e10;
    if (c >= 8.0e-4) return 2.0e6 / c;
    const double u = (1.0e10 * c - 1.0e6) / (1.0e6 + 7.5e9 * c);
    return 1.0e10 - 7.5e9 * u;
  };
  constexpr double kRelTol = 1e-4;  // the table interpolates between 147 points
  for (const double c : {5.0e-5, 1.0e-4, 2.0e-4, 5.0e-4, 8.0e-4, 1.6e-3}) {
    SCOPED_TRACE("curvature " + std::to_string(c));
    Build_Pile({400.0}, c);
    Update(1, 0.0);
    ASSERT_EQ(i_Error_Number, 0);
    for (int i = 1; i < kNodes; ++i) {
      SCOPED_TRACE("node " + std::to_string(i));
      EXPECT_NEAR(Node_Bending_Stiffness.EI(i), Expected(c), kRelTol * Expected(c));
      EXPECT_EQ(Node_Bending_Stiffness.EI_First_Point(i), 1.0e10);
    }
    // The tip has no curvature: the first point's stiffness.
    EXPECT_EQ(Node_Bending_Stiffness.EI(kNodes), 1.0e10);
    // The node moments stay in in-lb (stiffness of the pass before times c;
    // node 2 takes the head's new stiffness).
    EXPECT_NEAR(Node_Results.Moment(5), kStartEI * c, 1e-9 * kStartEI * c);
    EXPECT_NEAR(Node_Results.Moment(2), Node_Bending_Stiffness.EI(1) * c, 1e-3);
  }
  EXPECT_NEAR(5.0e-4 * Expected(5.0e-4) / 1.0e6, 1.8421, 1e-4);  // the 3.6842e9
}

TEST_F(NonlinearEI, BlendsTheTwoNeighbouringThrusts) {
  Set_Curves(1, {Constant_Curve(0.0, 1.0e10), Constant_Curve(1.0e5, 2.0e10)});
  Compute_Input_MEI_Section(1);
  ASSERT_EQ(i_Error_Number, 0);
  struct Blend_Case {
    double P;  // kips
    double rd_Expected;
  };
  const Blend_Case kCases[] = {{25.0, 1.25e10}, {-10.0, 1.0e10}, {0.0, 1.0e10},
                               {100.0, 2.0e10}, {150.0, 2.0e10}, {75.0, 1.75e10}};
  for (const Blend_Case& b : kCases) {
    SCOPED_TRACE("thrust " + std::to_string(b.P));
    Build_Pile({400.0}, 3.0e-4);
    Update(Find_Thrust_Index(b.P), b.P);
    ASSERT_EQ(i_Error_Number, 0);
    for (int i = 1; i <= kNodes; ++i)
      EXPECT_NEAR(Node_Bending_Stiffness.EI(i), b.rd_Expected, 1e-6 * b.rd_Expected) << i;
  }
}

TEST_F(NonlinearEI, EqualNeighbourThrustsTakeTheFirstCurve) {
  // A list with two equal entries leaves nothing to blend over.
  Set_Curves(1, {Constant_Curve(-1.0e4, 1.0e10), Constant_Curve(2.0e4, 2.0e10),
                 Constant_Curve(3.0e4, 3.0e10)});
  Compute_Input_MEI_Section(1);
  ASSERT_EQ(i_Error_Number, 0);
  Axial_Thrust_List.rd_Axial_Thrust_List(3) = 20.0;
  Build_Pile({400.0}, 3.0e-4);
  Update(2, 20.0);
  ASSERT_EQ(i_Error_Number, 0);
  for (int i = 1; i <= kNodes; ++i) EXPECT_NEAR(Node_Bending_Stiffness.EI(i), 2.0e10, 1e2) << i;
}

TEST_F(NonlinearEI, NodeBelowTheLastBottomTakesTheLastSection) {
  // The last bottom a rounding above the tip node.
  Set_Curves(1, {Constant_Curve(0.0, 1.0e10)});
  Compute_Input_MEI_Section(1);
  Set_Curves(2, {Constant_Curve(0.0, 3.0e10)});
  Use_Thrust_List({0.0});
  Compute_Input_MEI_Section(2);
  ASSERT_EQ(i_Error_Number, 0);
  Build_Pile({200.0, 400.0 - 1e-9}, 3.0e-4);
  Update(1, 0.0);
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Node_Bending_Stiffness.EI(kNodes), 3.0e10);
  EXPECT_EQ(Node_Bending_Stiffness.EI(kNodes - 1), 3.0e10);
  EXPECT_EQ(Node_Bending_Stiffness.EI(2), 1.0e10);
}

TEST_F(NonlinearEI, ElasticSectionsKeepTheirStiffness) {
  Set_Curves(1, {Constant_Curve(0.0, 1.0e10)});
  Compute_Input_MEI_Section(1);
  Build_Pile({200.0, 400.0}, 3.0e-4);
  Pile_Section.Section(2).i_Section_Type = SECTION_ELASTIC;
  Update(1, 0.0);
  ASSERT_EQ(i_Error_Number, 0);
  for (int i = 1; i <= kNodes; ++i) {
    if (Pile_Nodes.i_Node_Section(i) == 2) {
      EXPECT_EQ(Node_Bending_Stiffness.EI(i), kStartEI) << i;
    } else {
      EXPECT_NEAR(Node_Bending_Stiffness.EI(i), 1.0e10, 1e2) << i;
    }
  }
}

TEST_F(NonlinearEI, ElasticPlasticSectionsFollowThePlasticMoment) {
  Set_Curves(1, {Constant_Curve(0.0, 1.0e10)});
  Compute_Input_MEI_Section(1);
  Pile_Section.Section(1).i_Section_Type = SECTION_ELASTIC_PLASTIC;
  const double Mp = 2.0e6;  // in-lb
  for (const double c : {1.0e-5, 1.0e-3}) {
    SCOPED_TRACE("curvature " + std::to_string(c));
    Build_Pile({400.0}, c);
    Pile_Property_Profile.Profile_Modulus(1) = Pile_Property_Profile.Profile_Modulus(2) = 29.0e6;
    Pile_Property_Profile.Profile_Inertia(1) = Pile_Property_Profile.Profile_Inertia(2) = 500.0;
    Pile_Property_Profile.Profile_Area(1) = Pile_Property_Profile.Profile_Area(2) = 20.0;
    for (int i = 1; i <= kNodes; ++i) Node_Plastic_Moment(i) = Mp;
    Update(1, 0.0);
    ASSERT_EQ(i_Error_Number, 0);
    for (int i = 1; i < kNodes; ++i) {
      SCOPED_TRACE("node " + std::to_string(i));
      // M = 1e10 c: below Mp the elastic stiffness of the depth, above it Mp / c.
      if (kStartEI * c < Mp) {
        Get_Pile_Properties_at_Depth_X(Pile_Nodes.X(i));
        EXPECT_EQ(Node_Bending_Stiffness.EI(i), Pile_Properties_at_Depth.rd_EI);
        EXPECT_EQ(Node_Bending_Stiffness.EI_First_Point(i), Pile_Properties_at_Depth.rd_EI);
      } else if (i != 2) {
        EXPECT_NEAR(Node_Bending_Stiffness.EI(i), Mp / c, 1e-9 * Mp / c);
      }
    }
  }
}

TEST_F(NonlinearEI, RefusesAThrustOrACurveThatDoesNotExist) {
  struct Refusal_Case {
    const char* Name;
    int t;
    double P;
    int i_Empty_Curve;  // a curve of section 1 cleared of its points; 0 none
    const char* Detail;
  };
  const Refusal_Case kCases[] = {
      {"index 0", 0, -5.0, 0, "Axial thrust index 0 of a list of 2 thrusts."},
      {"index past the list", 3, 500.0, 0, "Axial thrust index 3 of a list of 2 thrusts."},
      {"empty curve", 1, -5.0, 1, "Section 1 has no curve point for axial thrust 1 of 2."},
      {"empty curve to blend", 1, 50.0, 2, "Section 1 has no curve point for axial thrust 2 of 2."},
  };
  for (const Refusal_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    TearDown();
    SetUp();
    Set_Curves(1, {Constant_Curve(0.0, 1.0e10), Constant_Curve(1.0e5, 2.0e10)});
    Compute_Input_MEI_Section(1);
    ASSERT_EQ(i_Error_Number, 0);
    if (c.i_Empty_Curve > 0) Section_EI_Tables.EIT_NumPoints(1, c.i_Empty_Curve) = 0;
    Build_Pile({400.0}, 3.0e-4);
    Update(c.t, c.P);
    EXPECT_EQ(i_Error_Number, 286);
    for (int i = 1; i <= kNodes; ++i) EXPECT_EQ(Node_Bending_Stiffness.EI(i), kStartEI);
    EXPECT_NE(Report_Text().find(c.Detail), std::string::npos);
  }
}

}  // namespace
