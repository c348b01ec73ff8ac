// Section geometry primitives: circle segments, polygon clipping, slice lookup, rotation.
#include "section/section_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "section/section_state.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTol = 1e-12;  // exact arithmetic up to rounding

struct Polygon {
  Point_Array X, Y;
  int n = 0;
  Polygon(std::initializer_list<std::pair<double, double>> Points) {
    X.Fill(0.0);
    Y.Fill(0.0);
    for (const auto& [x, y] : Points) {
      ++n;
      X(n) = x;
      Y(n) = y;
    }
  }
};

class Geometry : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Section_State(); }
};

TEST_F(Geometry, CircularSegmentsOfOppositeDepthsMakeTheWholeCircle) {
  for (double D : {1.0, 36.0, 0.9144}) {
    const double Full = kPi * D * D / 4.0;
    double Previous = -1.0;
    for (int k = 0; k <= 40; ++k) {
      const double h = D * k / 40.0;
      SCOPED_TRACE(h);
      const double S = fn_Circular_Segment_Area(D, h);
      EXPECT_NEAR(S + fn_Circular_Segment_Area(D, D - h), Full, kTol * Full);
      EXPECT_GE(S, Previous);  // rises with depth
      Previous = S;
    }
    EXPECT_NEAR(fn_Circular_Segment_Area(D, D / 2.0), Full / 2.0, kTol * Full);
    // A chord at depth h cuts the segment R^2 acos(1 - h/R) - (R - h) sqrt(2Rh - h^2).
    const double R = D / 2.0, h = 0.3 * D;
    EXPECT_NEAR(fn_Circular_Segment_Area(D, h),
                R * R * std::acos(1.0 - h / R) - (R - h) * std::sqrt(2.0 * R * h - h * h),
                1e-12 * Full);
    EXPECT_EQ(fn_Circular_Segment_Area(D, -0.1 * D), 0.0);
    EXPECT_NEAR(fn_Circular_Segment_Area(D, 1.5 * D), Full, kTol * Full);
  }
}

TEST_F(Geometry, ACircleOfNoDiameterHasNoArea) {
  for (double D : {0.0, -2.0}) {
    SCOPED_TRACE(D);
    const double S = fn_Circular_Segment_Area(D, 0.0);
    EXPECT_EQ(S, 0.0);
    EXPECT_EQ(fn_Circular_Segment_Area(D, 1.0), 0.0);
  }
}

TEST_F(Geometry, UnitSquareClippedAtALevel) {
  const Polygon Ccw{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Polygon Cw{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  struct Level { double yc, Area; };
  const Level kLevels[] = {{-0.5, 0.0}, {0.0, 0.0}, {0.3, 0.3}, {0.999, 0.999},
                           {1.0, 1.0},  {1.7, 1.0}};
  for (const Level& c : kLevels) {
    SCOPED_TRACE(c.yc);
    EXPECT_NEAR(fn_Polygon_Area_Below_Y(Ccw.X, Ccw.Y, Ccw.n, c.yc), c.Area, kTol);
    EXPECT_NEAR(fn_Polygon_Area_Below_Y(Cw.X, Cw.Y, Cw.n, c.yc), -c.Area, kTol);
  }
}

TEST_F(Geometry, ALevelThroughAVertexKeepsTheArea) {
  // A diamond of diagonals 2: the level y = 0 passes through two vertices.
  const Polygon Diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  EXPECT_NEAR(fn_Polygon_Area_Below_Y(Diamond.X, Diamond.Y, Diamond.n, 0.0), 1.0, kTol);
  EXPECT_NEAR(fn_Polygon_Area_Below_Y(Diamond.X, Diamond.Y, Diamond.n, 1.0), 2.0, kTol);
  // Below the lower vertex: a triangle of height 0.5 and base 1.
  EXPECT_NEAR(fn_Polygon_Area_Below_Y(Diamond.X, Diamond.Y, Diamond.n, -0.5), 0.25, kTol);
}

TEST_F(Geometry, AreaBetweenLevelsOfAnOctagon) {
  // Regular octagon of width 2 (flats at +-1): half-side tan(22.5 deg).
  const double h = std::tan(kPi / 8.0);
  const Polygon Oct{{h, -1}, {1, -h}, {1, h}, {h, 1}, {-h, 1}, {-1, h}, {-1, -h}, {-h, -1}};
  const double Whole = 4.0 - 2.0 * (1.0 - h) * (1.0 - h);  // square less four corners
  EXPECT_NEAR(fn_Polygon_Area_Between_Y(Oct.X, Oct.Y, Oct.n, -1.0, 1.0), Whole, kTol);
  // The middle band |y| <= h is a rectangle 2 wide.
  EXPECT_NEAR(fn_Polygon_Area_Between_Y(Oct.X, Oct.Y, Oct.n, -h, h), 4.0 * h, kTol);
}

TEST_F(Geometry, FindSliceYAtEveryBound) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  const double D = 36.0, t = D / 100.0;
  for (int i = 1; i <= 101; ++i) S.SliceBound(i) = D / 2.0 - (i - 1) * t;
  for (int k = 1; k <= 100; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(fn_FindSliceY(S.SliceBound(k)), k);  // a slice holds its upper bound
    EXPECT_EQ(fn_FindSliceY(S.SliceBound(k) - 0.5 * t), k);
  }
  EXPECT_EQ(fn_FindSliceY(S.SliceBound(101)), 100);
  EXPECT_EQ(fn_FindSliceY(-D), 100);
  // Above the section: the top slice, so a circle reaching above keeps its area.
  EXPECT_EQ(fn_FindSliceY(D / 2.0 + 0.01), 1);
  EXPECT_EQ(fn_FindSliceY(1e30), 1);
}

TEST_F(Geometry, RotationAtAngleZeroCopiesThePointsAndClearsTheRest) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  S.RotationCoef(1) = 1.0;
  S.RotationCoef(2) = 0.0;
  S.RotationCoef(3) = -0.0;
  S.RotationCoef(4) = 1.0;
  const Polygon P{{1, 2}, {-3, 4}, {5, -6}};
  Point_Array Out_X, Out_Y;
  Out_X.Fill(9.0);
  Out_Y.Fill(9.0);
  Rotate_Section_Outline(P.X, P.Y, Out_X, Out_Y, 0);
  for (int i = 1; i <= MAX_SECTION_POINTS; ++i) ASSERT_EQ(Out_X(i) + Out_Y(i), 0.0);
  Rotate_Section_Outline(P.X, P.Y, Out_X, Out_Y, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Out_X(i), P.X(i));
    EXPECT_EQ(Out_Y(i), P.Y(i));
  }
  EXPECT_EQ(Out_X(4), 0.0);
  // A quarter turn: (x, y) -> (-y, x).
  S.RotationCoef(1) = 0.0;
  S.RotationCoef(2) = 1.0;
  S.RotationCoef(3) = -1.0;
  S.RotationCoef(4) = 0.0;
  Rotate_Section_Outline(P.X, P.Y, Out_X, Out_Y, 3);
  EXPECT_EQ(Out_X(2), -4.0);
  EXPECT_EQ(Out_Y(2), -3.0);
  double y_Min = 0.0, y_Max = 0.0;
  Get_Outline_Y_Range(P.Y, 3, y_Min, y_Max);
  EXPECT_EQ(y_Min, -6.0);
  EXPECT_EQ(y_Max, 4.0);
  Get_Outline_Y_Range(P.Y, 1, y_Min, y_Max);
  EXPECT_EQ(y_Min, 2.0);
  EXPECT_EQ(y_Max, 2.0);
}

}  // namespace
