// Frame services of the sloping-ground criteria: the solution's deflection at a report depth and the clay slope factors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "soil/py_frame.hpp"
#include "tests/soil/soil_fixture.hpp"

namespace {

class PYFrame : public Soil_Test {};

// A battered pile of 600 in in 40 increments: solution nodes every 15 cos(0.3)
// in of depth, Y(i) = i^2. The deflection at a depth follows the node
// spacing, whatever the depth arrays hold.
TEST_F(PYFrame, SolutionDeflectionIsInterpolatedOnTheSolutionNodes) {
  Set_Layers({{SOIL_ELASTIC_SUBGRADE, 0.0, 600.0}});
  Pile_Batter_And_Slope.rd_Pile_Batter_Angle = 0.3;
  Set_Pile(600.0, 40, 24.0, 24.0);
  for (int i = 1; i <= 41; ++i) Node_Results.Y(i) = double(i) * i;
  for (int i = 1; i <= 3; ++i) Pile_Nodes.X(i) = Pile_Nodes.Z(i) = 500.0;  // not read
  const double h = 15.0 * std::cos(0.3);
  struct Case {
    double z, Expected;
    const char* Name;
  };
  const Case kCases[] = {
      {0.0, 1.0, "pile head"},
      {2.5 * h, 9.0 + 0.5 * 7.0, "half way between nodes 3 and 4"},
      {10.0 * h, 121.0, "on node 11"},
      {-20.0, 1.0, "above the head: clamped"},
      {41.0 * h, 41.0 * 41.0, "below the tip: clamped"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    EXPECT_NEAR(Solution_Deflection_at_Depth(c.z), c.Expected, 1e-12 * c.Expected);
  }
}

// Report mode with one direction takes the solution's deflection at the
// output depth; a pair takes +1 and -1; solve mode the node's deflection.
TEST_F(PYFrame, DirectionValueFollowsTheMode) {
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 600.0}});
  Set_Pile(600.0, 40, 24.0, 24.0);
  for (int i = 1; i <= 41; ++i) Node_Results.Y(i) = -0.1 * i;
  PY_Point P{};
  P.i = 2;
  P.z = 45.0;  // node 4
  P.Mode = PY_Mode::Solve;
  EXPECT_DOUBLE_EQ(PY_Direction_Value(P), -0.2);
  P.Mode = PY_Mode::Report;
  EXPECT_DOUBLE_EQ(PY_Direction_Value(P), -0.4);
  P.b_Two_Directions = true;
  P.i_Direction = 2;
  EXPECT_EQ(PY_Direction_Value(P), -1.0);
  P.i_Direction = 1;
  EXPECT_EQ(PY_Direction_Value(P), 1.0);
}

TEST_F(PYFrame, ClaySlopeFactorsStopAtFortyFiveDegrees) {
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 600.0}});
  struct Case {
    double rd_Deg;
    bool b_Valid;
  };
  const Case kCases[] = {{0.0, true}, {-30.0, true}, {44.9, true}, {45.0, false}, {-45.0, false},
                         {70.0, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rd_Deg);
    i_Error_Number = 0;
    Pile_Batter_And_Slope.rd_Slope_Minus_Batter = c.rd_Deg * 3.141592653589793 / 180.0;
    double rd_Same = 0.0, rd_Opposite = 0.0;
    EXPECT_EQ(Clay_Sloping_Ground_Factors(1, rd_Same, rd_Opposite), c.b_Valid);
    EXPECT_EQ(i_Error_Number, c.b_Valid ? 0 : 137);
    if (!c.b_Valid) continue;
    const double t = std::fabs(Pile_Batter_And_Slope.rd_Slope_Minus_Batter);
    EXPECT_NEAR(rd_Same, 1.0 / (1.0 + std::tan(t)), 1e-15);
    // 0.70710678119 in place of 1/sqrt(2): 5e-12 relative.
    EXPECT_NEAR(rd_Opposite, 1.0 / (1.0 - std::tan(t)), 1e-11 * rd_Opposite);
  }
}

}  // namespace
