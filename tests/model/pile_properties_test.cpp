// Pile properties at depth: profile interpolation and the closed forms of the elastic shapes.
#include "model/pile_properties.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/errors.hpp"
#include "base/run_state.hpp"
#include "input/section_records.hpp"
#include "run/reset_list.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRelTol = 1e-12;  // a handful of roundings in roots and powers

void Set_Point(int k, double rd_Depth, double rd_Width, double rd_Pole, double rd_Inertia,
               double rd_Modulus, double rd_Area) {
  Pile_Property_Profile_Record& P = Pile_Property_Profile;
  P.Profile_Depth(k) = rd_Depth;
  P.Profile_Width(k) = rd_Width;
  P.Profile_Pole_Diameter(k) = rd_Pole;
  P.Profile_Inertia(k) = rd_Inertia;
  P.Profile_Modulus(k) = rd_Modulus;
  P.Profile_Area(k) = rd_Area;
}

struct Expected {
  double b, A, I, EI;
};

void Expect_Properties(const Expected& e) {
  const Pile_Properties_at_Depth_Record& R = Pile_Properties_at_Depth;
  EXPECT_NEAR(R.rd_Width, e.b, kRelTol * std::fabs(e.b));
  EXPECT_NEAR(R.rd_Area, e.A, kRelTol * std::fabs(e.A));
  EXPECT_NEAR(R.rd_Inertia, e.I, kRelTol * std::fabs(e.I));
  EXPECT_NEAR(R.rd_EI, e.EI, kRelTol * std::fabs(e.EI));
}

// Two steel-pipe sections (not elastic): the first with E and I both varying,
// the second tapering from 18 to 12 in.
TEST(GetPilePropertiesAtDepthX, InterpolatesTheProfileAndTheProductEI) {
  struct Case {
    double X;
    Expected e;
  };
  const Case kCases[] = {
      // E I is interpolated as a product: (1000 x 10 + 3000 x 20) / 2 = 35000,
      // not E x I interpolated apart (2000 x 15 = 30000).
      {60.0, {24.0, 30.0, 15.0, 35000.0}},
      {-12.0, {24.0, 30.0, 9.0, 5000.0}},    // above the head: the first interval extended
      {120.0, {24.0, 30.0, 20.0, 60000.0}},  // on the boundary: the upper section's bottom
      // A rounding error off the boundary (a node depth (i - 1) h, a length
      // converted from feet) is still on it, on either side.
      {120.00000000000003, {24.0, 30.0, 20.0, 60000.0}},
      {119.99999999999997, {24.0, 30.0, 20.0, 60000.0}},
      {600.0 - 1e-9, {12.0, 14.0, 200.0, 29.0e6 * 200.0}},
      {360.0, {15.0, 17.0, 350.0, 29.0e6 * 350.0}},
      {600.0, {12.0, 14.0, 200.0, 29.0e6 * 200.0}},
      {700.0, {12.0, 14.0, 200.0, 29.0e6 * 200.0}},  // below the tip: no extrapolation
  };
  Reset_Run_State();
  Pile_Section.i_Number_of_Sections = 2;
  Pile_Section.Section(1).i_Section_Type = SECTION_STEEL_PIPE;
  Pile_Section.Section(2).i_Section_Type = SECTION_STEEL_PIPE;
  Pile_Property_Profile.i_Number_of_Profile_Points = 4;
  Set_Point(1, 0.0, 24.0, 0.0, 10.0, 1000.0, 30.0);
  Set_Point(2, 120.0, 24.0, 0.0, 20.0, 3000.0, 30.0);
  Set_Point(3, 120.0, 18.0, 0.0, 500.0, 29.0e6, 20.0);
  Set_Point(4, 600.0, 12.0, 0.0, 200.0, 29.0e6, 14.0);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.X);
    Get_Pile_Properties_at_Depth_X(c.X);
    Expect_Properties(c.e);
  }
  EXPECT_EQ(i_Error_Number, 0);
}

struct Elastic_Section {
  int i_Shape;
  double W_Top, W_Bottom;  // width, diameter, flange width or pole diameter
  double D_Top, D_Bottom;  // section depth or wall thickness
  double A_Top, A_Bottom;
  double I_Top, I_Bottom;
  double rd_Hole;          // drilled hole of an embedded pole
};

constexpr double kE = 29.0e6;  // psi

// Section 1 of type 11 from 0 to 120 in, its profile points as the reader
// fills them.
void Set_Elastic_Section(const Elastic_Section& S) {
  Reset_Run_State();
  Pile_Section.i_Number_of_Sections = 1;
  Pile_Section_Data& D = Pile_Section.Section(1);
  D.i_Section_Type = SECTION_ELASTIC;
  D.i_Elastic_Shape = S.i_Shape;
  D.ElasticModulus = kE;
  D.ElasticWidthTop = S.W_Top;
  D.ElasticWidthBottom = S.W_Bottom;
  D.ElasticDepthTop = S.D_Top;
  D.ElasticDepthBottom = S.D_Bottom;
  D.AreaTop = S.A_Top;
  D.AreaBottom = S.A_Bottom;
  D.InertiaTop = S.I_Top;
  D.InertiaBottom = S.I_Bottom;
  D.SectionDiameter = S.rd_Hole;
  const bool b_Pole = S.i_Shape == SHAPE_EMBEDDED_POLE;
  Pile_Property_Profile.i_Number_of_Profile_Points = 2;
  Set_Point(1, 0.0, b_Pole ? S.rd_Hole : S.W_Top, b_Pole ? S.W_Top : 0.0, S.I_Top, kE, S.A_Top);
  Set_Point(2, 120.0, b_Pole ? S.rd_Hole : S.W_Bottom, b_Pole ? S.W_Bottom : 0.0, S.I_Bottom, kE,
            S.A_Bottom);
}

double Circle_Area(double D) { return kPi / 4.0 * D * D; }
double Circle_Inertia(double D) { return kPi / 64.0 * D * D * D * D; }
double Pipe_Area(double D, double t) { return Circle_Area(D) - Circle_Area(D - 2.0 * t); }
double Pipe_Inertia(double D, double t) { return Circle_Inertia(D) - Circle_Inertia(D - 2.0 * t); }

struct Shape_Case {
  const char* Name;
  Elastic_Section S;
  double X;
  Expected e;
};

// Expected values from the closed forms of the cross-section at depth X,
// whose dimensions vary linearly along the section (0 to 120 in).
const Shape_Case kShapeCases[] = {
    {"rectangle, uniform",
     {SHAPE_RECTANGULAR, 12, 12, 24, 24, 288, 288, 13824, 13824, 0}, 60.0,
     {12.0, 288.0, 13824.0, kE * 13824.0}},
    {"rectangle, depth 24 to 12, at d = 18",
     {SHAPE_RECTANGULAR, 12, 12, 24, 12, 288, 144, 13824, 1728, 0}, 60.0,
     {12.0, 12.0 * 18.0, 12.0 * 18.0 * 18.0 * 18.0 / 12.0, kE * 5832.0}},
    {"rectangle, depth 24 to 12, at d = 21",
     {SHAPE_RECTANGULAR, 12, 12, 24, 12, 288, 144, 13824, 1728, 0}, 30.0,
     {12.0, 12.0 * 21.0, 21.0 * 21.0 * 21.0, kE * 9261.0}},
    {"circle, uniform",
     {SHAPE_CIRCULAR, 24, 24, 0, 0, Circle_Area(24), Circle_Area(24), Circle_Inertia(24),
      Circle_Inertia(24), 0},
     60.0, {24.0, Circle_Area(24), Circle_Inertia(24), kE * Circle_Inertia(24)}},
    {"circle, diameter 24 to 12, at 21",
     {SHAPE_CIRCULAR, 24, 12, 0, 0, Circle_Area(24), Circle_Area(12), Circle_Inertia(24),
      Circle_Inertia(12), 0},
     30.0, {21.0, Circle_Area(21), Circle_Inertia(21), kE * Circle_Inertia(21)}},
    {"pipe, uniform",
     {SHAPE_PIPE, 24, 24, 1, 1, Pipe_Area(24, 1), Pipe_Area(24, 1), Pipe_Inertia(24, 1),
      Pipe_Inertia(24, 1), 0},
     60.0, {24.0, Pipe_Area(24, 1), Pipe_Inertia(24, 1), kE * Pipe_Inertia(24, 1)}},
    {"pipe, wall 1 to 0.5, at 0.75",
     {SHAPE_PIPE, 24, 24, 1, 0.5, Pipe_Area(24, 1), Pipe_Area(24, 0.5), Pipe_Inertia(24, 1),
      Pipe_Inertia(24, 0.5), 0},
     60.0, {24.0, Pipe_Area(24, 0.75), Pipe_Inertia(24, 0.75), kE * Pipe_Inertia(24, 0.75)}},
    {"pipe, 24 x 1 to 12 x 0.5, at 18 x 0.75",
     {SHAPE_PIPE, 24, 12, 1, 0.5, Pipe_Area(24, 1), Pipe_Area(12, 0.5), Pipe_Inertia(24, 1),
      Pipe_Inertia(12, 0.5), 0},
     60.0, {18.0, Pipe_Area(18, 0.75), Pipe_Inertia(18, 0.75), kE * Pipe_Inertia(18, 0.75)}},
    {"pipe with a wall of half the diameter: a solid circle",
     {SHAPE_PIPE, 24, 12, 12, 6, Circle_Area(24), Circle_Area(12), Circle_Inertia(24),
      Circle_Inertia(12), 0},
     60.0, {18.0, Circle_Area(18), Circle_Inertia(18), kE * Circle_Inertia(18)}},
    {"H strong axis ignores the bottom",
     {SHAPE_H_STRONG_AXIS, 12, 20, 14, 30, 20, 99, 500, 999, 0}, 60.0,
     {12.0, 20.0, 500.0, kE * 500.0}},
    {"H weak axis: width is the section depth",
     {SHAPE_H_WEAK_AXIS, 12, 20, 14, 30, 20, 99, 500, 999, 0}, 60.0,
     {14.0, 20.0, 500.0, kE * 500.0}},
    {"embedded pole, uniform: the hole is the width",
     {SHAPE_EMBEDDED_POLE, 10, 10, 0, 0, Circle_Area(10), Circle_Area(10), Circle_Inertia(10),
      Circle_Inertia(10), 18},
     60.0, {18.0, Circle_Area(10), Circle_Inertia(10), kE * Circle_Inertia(10)}},
    // The pole keeps the linear interpolation of its area and inertia.
    {"embedded pole, 10 to 8",
     {SHAPE_EMBEDDED_POLE, 10, 8, 0, 0, Circle_Area(10), Circle_Area(8), Circle_Inertia(10),
      Circle_Inertia(8), 18},
     60.0,
     {18.0, (Circle_Area(10) + Circle_Area(8)) / 2.0, (Circle_Inertia(10) + Circle_Inertia(8)) / 2.0,
      kE * (Circle_Inertia(10) + Circle_Inertia(8)) / 2.0}},
    // A pipe of no wall or a wall as thick as the diameter has no closed form:
    // the profile values (area 10 to 6, inertia 100 to 60) are interpolated.
    {"pipe of zero wall thickness",
     {SHAPE_PIPE, 24, 12, 0, 0, 10, 6, 100, 60, 0}, 60.0, {18.0, 8.0, 80.0, kE * 80.0}},
    {"pipe whose wall is the diameter",
     {SHAPE_PIPE, 24, 12, 24, 12, 10, 6, 100, 60, 0}, 60.0, {18.0, 8.0, 80.0, kE * 80.0}},
};

TEST(GetPilePropertiesAtDepthX, ElasticShapesMatchTheirClosedForms) {
  for (const Shape_Case& c : kShapeCases) {
    SCOPED_TRACE(c.Name);
    Set_Elastic_Section(c.S);
    Get_Pile_Properties_at_Depth_X(c.X);
    Expect_Properties(c.e);
    EXPECT_TRUE(std::isfinite(Pile_Properties_at_Depth.rd_EI));
    EXPECT_EQ(i_Error_Number, 0);
  }
}

TEST(GetPilePropertiesAtDepthX, EmbeddedPoleReportsItsOwnDiameter) {
  Set_Elastic_Section({SHAPE_EMBEDDED_POLE, 10, 8, 0, 0, Circle_Area(10), Circle_Area(8),
                       Circle_Inertia(10), Circle_Inertia(8), 18});
  Get_Pile_Properties_at_Depth_X(30.0);
  EXPECT_DOUBLE_EQ(Pile_Properties_at_Depth.rd_Pole_Diameter, 9.5);
  EXPECT_DOUBLE_EQ(Pile_Properties_at_Depth.rd_Width, 18.0);
}

TEST(GetPilePropertiesAtDepthX, EmptyProfileGivesZeros) {
  Reset_Run_State();
  Pile_Properties_at_Depth.rd_Width = 5.0;
  Pile_Properties_at_Depth.rd_Inertia = 5.0;
  Pile_Properties_at_Depth.rd_Area = 5.0;
  Pile_Properties_at_Depth.rd_EI = 5.0;
  Pile_Properties_at_Depth.rd_Pole_Diameter = 5.0;
  Get_Pile_Properties_at_Depth_X(60.0);
  EXPECT_EQ(Pile_Properties_at_Depth.rd_Width, 0.0);
  EXPECT_EQ(Pile_Properties_at_Depth.rd_Inertia, 0.0);
  EXPECT_EQ(Pile_Properties_at_Depth.rd_Area, 0.0);
  EXPECT_EQ(Pile_Properties_at_Depth.rd_EI, 0.0);
  EXPECT_EQ(Pile_Properties_at_Depth.rd_Pole_Diameter, 0.0);
  EXPECT_EQ(i_Error_Number, 0);  // no point 0 was read
}

}  // namespace
