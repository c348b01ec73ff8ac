// User-input p-y curves: moduli against an independent interpolation by vertical depth, and the checks of the input curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "soil/py_dispatch.hpp"
#include "tests/soil/soil_fixture.hpp"
#include "tests/soil/user_curve_fixture.hpp"

namespace {

class UserCurves : public Soil_Test {
 protected:
  void SetUp() override {
    Soil_Test::SetUp();
    Set_Layers({{SOIL_USER_PY, 0.0, 480.0}});
    Set_User_Curve(1, 0.0, kTopCurve);
    Set_User_Curve(2, 480.0, kBottomCurve);
  }
};

// A pile battered 0.3 rad, 600 in long: its nodes reach 573 in vertically,
// below the bottom curve at 480 in. Node 34 lies 495 in along the pile but
// 472.9 in deep, so it is inside the curves' depth range.
TEST_F(UserCurves, ModulusFollowsTheCurvesInterpolatedByVerticalDepth) {
  const double rd_Batter = 0.3;
  Pile_Batter_And_Slope.rd_Pile_Batter_Angle = rd_Batter;
  Set_Pile(600.0, 40, 24.0, 24.0);
  for (int i = 1; i <= 41; ++i) Node_Results.Y(i) = (i % 2 == 0 ? 0.15 : -0.15) * (i - 1);

  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  for (int i = 1; i <= 41; ++i) {
    SCOPED_TRACE(i);
    const double z = (i - 1) * 15.0 * std::cos(rd_Batter);
    const double y = 0.15 * (i - 1);
    double Expected = 0.0;
    if (z <= 480.0) {
      const double w = z / 480.0;
      Expected = y == 0.0 ? (1.0 - w) * (100.0 / 0.5) + w * (400.0 / 1.0)
                          : ((1.0 - w) * Polyline_P(kTopCurve, y) + w * Polyline_P(kBottomCurve, y)) / y;
    }
    EXPECT_NEAR(Node_Soil_Springs.Es(i), Expected, 1e-12 * (1.0 + Expected));
  }
  EXPECT_GT(Node_Soil_Springs.Es(34), 0.0);
}

// The curves are checked before any is used: at least two points, the first
// at y = 0, deflections strictly ascending (no segment of zero width).
TEST_F(UserCurves, BadCurvesAreInputErrors) {
  struct Case {
    const char* Name;
    int j;  // curve: 1 top, 2 bottom
    std::vector<std::pair<double, double>> Points;
    const char* Problem;
  };
  const Case kCases[] = {
      {"one point", 1, {{0.0, 0.0}}, "its top p-y curve has 1 point;"},
      {"no point", 2, {}, "its bottom p-y curve has 0 points;"},
      {"starts above 0", 1, {{0.1, 0.0}, {1.0, 100.0}}, "its top p-y curve starts at y =   0.1000E+00;"},
      {"zero-width segment", 2, {{0.0, 0.0}, {1.0, 400.0}, {1.0, 500.0}},
       "its bottom p-y curve has point 3 at a deflection not above that of point 2;"},
      {"descending", 1, {{0.0, 0.0}, {2.0, 100.0}, {1.0, 150.0}},
       "its top p-y curve has point 3 at a deflection not above that of point 2;"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    i_Error_Number = 0;
    Set_User_Curve(1, 0.0, kTopCurve);
    Set_User_Curve(2, 480.0, kBottomCurve);
    Set_User_Curve(c.j, c.j == 1 ? 0.0 : 480.0, c.Points);
    Set_Pile(480.0, 40, 24.0, 24.0);
    for (int i = 1; i <= 41; ++i) Node_Soil_Springs.Es(i) = -1.0;
    Compute_All_Layer_PY_Curves(1);
    EXPECT_EQ(i_Error_Number, 137);
    EXPECT_EQ(Node_Soil_Springs.Es(1), -1.0);  // no node is evaluated
    Run_Files.Report.Close();
    const std::string Text = Folder.Read_File("run.out");
    EXPECT_NE(Text.find(std::string("Soil layer 1 (User p-y): ") + c.Problem), std::string::npos)
        << Text;
    ASSERT_TRUE(Run_Files.Report.Open((Folder.Path() / "run.out").string(), Decimal_Symbol::Point));
  }
}

// Multipliers: Es = pmult p(y) / (ymult y) with y = |Y - sm| / ymult.
TEST_F(UserCurves, MultipliersAndSoilMovementEnterTheModulus) {
  Set_Pile(480.0, 40, 24.0, 24.0);
  Set_Multipliers(480.0, 0.5, 2.0);
  Node_Results.Y(11) = 1.3;  // z = 120 in
  Pile_Nodes.sm(11) = 0.3;
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  const double y = (1.3 - 0.3) / 2.0;
  const double p = 0.75 * Polyline_P(kTopCurve, y) + 0.25 * Polyline_P(kBottomCurve, y);
  EXPECT_NEAR(Node_Soil_Springs.Es(11), 0.5 * p / (2.0 * y), 1e-12 * p);
}

}  // namespace
