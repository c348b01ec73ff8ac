// Frame services of the sloping-ground criteria: the solution's deflection at a report depth and the clay slope factors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "input/soil_code_traits.hpp"
#include "run/reset_list.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/py_frame.hpp"
#include "soil/py_point_cache.hpp"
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
// output depth; a pair takes +1 and -1; solve mode a value of the sense of the
// node's deflection.
TEST_F(PYFrame, DirectionValueFollowsTheMode) {
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 600.0}});
  Set_Pile(600.0, 40, 24.0, 24.0);
  for (int i = 1; i <= 41; ++i) Node_Results.Y(i) = -0.1 * i;
  PY_Point P{};
  Begin_PY_Point(1, 2, PY_Mode::Solve, 0, false, P);
  EXPECT_LT(PY_Direction_Value(P), -1.0e-14);
  Node_Results.Y(2) = 0.0;
  Begin_PY_Point(1, 2, PY_Mode::Solve, 0, false, P);
  EXPECT_EQ(PY_Direction_Value(P), 0.0);
  P.i = 2;
  P.z = 45.0;  // node 4
  P.Mode = PY_Mode::Report;
  EXPECT_DOUBLE_EQ(PY_Direction_Value(P), -0.4);
  P.b_Two_Directions = true;
  P.i_Direction = 2;
  EXPECT_EQ(PY_Direction_Value(P), -1.0);
  P.i_Direction = 1;
  EXPECT_EQ(PY_Direction_Value(P), 1.0);
}

// The sense classes: a class's value compares with every bound the criteria
// use (<, ==, >) as each of its members does, and two deflections share a
// class exactly when they compare alike.
TEST(PYSenseClass, MembersCompareWithEveryBoundLikeTheClassValue) {
  constexpr double kBounds[] = {-1.0e-14, -1.0e-20, 0.0, 1.0e-20, 1.0e-14};
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double kInf = std::numeric_limits<double>::infinity();
  const double kValues[] = {-kInf, -1.0e300, -2.0, -1.0e-14, -9.0e-15, -1.0e-20, -5.0e-21,
                            -4.9e-324, -0.0, 0.0, 4.9e-324, 1.0e-21, 1.0e-20, 2.0e-20,
                            9.99e-15, 1.0e-14, 1.1e-14, 0.3, kInf, kNaN};
  // -1, 0 or 1 against each bound; 2 throughout for not-a-number.
  auto Pattern = [&](double D) {
    std::string s;
    for (double B : kBounds) s += std::isnan(D) ? '2' : D < B ? '0' : D == B ? '1' : '3';
    return s;
  };
  for (double D : kValues) {
    SCOPED_TRACE(D);
    double rd_Value = 0.5;
    const int c = PY_Sense_Class(D, rd_Value);
    EXPECT_GE(c, 1);
    EXPECT_LE(c, PY_SENSE_CLASSES);
    EXPECT_EQ(Pattern(rd_Value), Pattern(D));
    for (double D2 : kValues) {
      double rd_Value_2 = 0.0;
      EXPECT_EQ(PY_Sense_Class(D2, rd_Value_2) == c, Pattern(D2) == Pattern(D)) << D2;
    }
  }
}

// Within an open case an iteration's pass takes the values its criterion
// kept at the last one; elastic subgrade does not ask for the direction of
// movement, so even the first pass of a case keeps its values. They are
// dropped when the case closes or the equivalent depths change.
TEST_F(PYFrame, PassesOfACaseTakeTheKeptValues) {
  Set_Layers({{SOIL_ELASTIC_SUBGRADE, 0.0, 600.0}});
  Set_Points(Soil_Layer.Soil_k_Elastic, {50.0, 50.0});
  Set_Pile(600.0, 40, 24.0, 24.0);
  for (int i = 1; i <= 41; ++i) Node_Results.Y(i) = 0.01 * i;
  Open_PY_Point_Cache();
  Compute_All_Layer_PY_Curves(1);
  EXPECT_DOUBLE_EQ(Node_Soil_Springs.Es(21), 50.0 * 24.0);
  Set_Points(Soil_Layer.Soil_k_Elastic, {100.0, 100.0});
  Compute_All_Layer_PY_Curves(2);
  EXPECT_DOUBLE_EQ(Node_Soil_Springs.Es(21), 50.0 * 24.0);  // kept by the first pass
  Clear_PY_Point_Cache();
  Compute_All_Layer_PY_Curves(2);
  EXPECT_DOUBLE_EQ(Node_Soil_Springs.Es(21), 100.0 * 24.0);
  Set_Points(Soil_Layer.Soil_k_Elastic, {200.0, 200.0});
  Compute_All_Layer_PY_Curves(2);
  EXPECT_DOUBLE_EQ(Node_Soil_Springs.Es(21), 100.0 * 24.0);  // kept
  Clear_PY_Point_Cache();
  Compute_All_Layer_PY_Curves(2);
  EXPECT_DOUBLE_EQ(Node_Soil_Springs.Es(21), 200.0 * 24.0);
  Close_PY_Point_Cache();
  Set_Points(Soil_Layer.Soil_k_Elastic, {300.0, 300.0});
  Compute_All_Layer_PY_Curves(2);
  EXPECT_DOUBLE_EQ(Node_Soil_Springs.Es(21), 300.0 * 24.0);  // no case: evaluated
  EXPECT_EQ(i_Error_Number, 0);
}

// A point whose evaluation does not ask for the direction of movement is
// kept from the first pass of the case (every node at zero deflection) for
// both senses of the deflection; one that does (soft clay on a slope) is
// kept per sense, not from the first pass. The soil changes before every
// pass, so a new evaluation shows.
TEST_F(PYFrame, KeptValuesFollowTheSenseOnlyWhereTheDirectionCounts) {
  struct Case {
    const char* Name;
    int i_Code;
    double rd_Slope;  // radians, ground slope minus batter
    bool b_Kept_Across_Senses;
  };
  const Case kCases[] = {
      {"elastic subgrade", SOIL_ELASTIC_SUBGRADE, 0.0, true},
      {"soft clay, level ground", SOIL_SOFT_CLAY, 0.0, true},
      {"soft clay, 10 degree slope", SOIL_SOFT_CLAY, 0.17453292519943295, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Reset_Run_State();
    Soil_Run_State.Reset();
    Build_Soil_Code_Table();
    Analysis_Options.IUNITS = UNITS_US;
    Set_Unit_Labels(UNITS_US);
    Set_Layers({{c.i_Code, 0.0, 600.0}});
    Pile_Batter_And_Slope.rd_Slope_Minus_Batter = c.rd_Slope;
    Set_Pile(600.0, 40, 24.0, 24.0);
    // A pass with the soil scaled by k and every deflection Y; Es at node 21.
    auto Pass = [](int i_Pass, double k, double Y) {
      Set_Points(Soil_Layer.Soil_k_Elastic, {k, k});
      Set_Points(Soil_Layer.Soil_Strength, {k / 50.0, k / 50.0});
      Set_Points(Soil_Layer.Soil_Unit_Weight, {0.04, 0.04});
      Set_Points(Soil_Layer.Soil_Eps50, {0.01, 0.01});
      for (int i = 1; i <= 41; ++i) Node_Results.Y(i) = Y;
      Compute_All_Layer_PY_Curves(i_Pass);
      return Node_Soil_Springs.Es(21);
    };
    // The moduli at deflections 0.1 and -0.1 of soil k = 50, evaluated anew.
    const double rd_Plus_50 = Pass(2, 50.0, 0.1);
    const double rd_Minus_50 = Pass(2, 50.0, -0.1);
    Open_PY_Point_Cache();
    Pass(1, 50.0, 0.0);
    const double rd_Plus = Pass(2, 100.0, 0.1);
    const double rd_Minus = Pass(2, 200.0, -0.1);
    if (c.b_Kept_Across_Senses) {
      EXPECT_DOUBLE_EQ(rd_Plus, rd_Plus_50);
      EXPECT_DOUBLE_EQ(rd_Minus, rd_Minus_50);
    } else {
      EXPECT_NE(rd_Plus, rd_Plus_50);
      EXPECT_NE(rd_Minus, rd_Minus_50);
      EXPECT_DOUBLE_EQ(Pass(2, 400.0, 0.1), rd_Plus);  // kept for its sense
    }
    Close_PY_Point_Cache();
    EXPECT_EQ(i_Error_Number, 0);
  }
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

namespace {

// A parameter line of a printed curve's block whose value is not a finite
// number is not written: runtime error 88 names the curve (layer, depth in ft
// in a US run, direction of a pair) and the line's label. A finite value
// before it is written as usual, and a second one raises nothing more.
TEST_F(PYFrame, ParameterLineThatIsNotFiniteIsRuntimeError88NamingTheCurve) {
  Set_Layers({{SOIL_SAND, 0.0, 600.0}});
  Soil_Run_State.Mode = PY_Mode::Report;
  PY_Point P;
  Begin_PY_Point(1, 1, PY_Mode::Report, 2, true, P);  // output depth 1, the (-) curve
  ASSERT_EQ(Soil_Run_State.i_Report_Curve_Layer, 1);
  Soil_Run_State.rd_Report_Curve_Depth = 30.0;  // in: 2.5 ft
  Write_PY_Value_Line("K active", 0.25, 12, 3);
  Write_PY_Value_Line("Yk = [c/(kx)]^(n/(n-1))", std::numeric_limits<double>::quiet_NaN(), 12, 4,
                      "in");
  Write_PY_Value_Line("Pk", std::numeric_limits<double>::infinity(), 12, 3, "lbs/in");
  EXPECT_EQ(i_Error_Number, 288);
  const std::string Report = Report_Text();
  EXPECT_NE(Report.find("K active                                               =        0.250\n"),
            std::string::npos)
      << Report;
  EXPECT_NE(Report.find("**** Runtime Error No. 88 ****"), std::string::npos);
  EXPECT_NE(Report.find("\n          p-y curve of soil layer 1 at a depth of 2.5 ft (-): the "
                        "Yk = [c/(kx)]^(n/(n-1)) is NaN.\n"),
            std::string::npos)
      << Report;
  EXPECT_EQ(Report.find("Pk"), std::string::npos);
  EXPECT_EQ(Report.find("Runtime Error No. 88", Report.find("Runtime Error No. 88") + 1),
            std::string::npos);
}

// The parameter lines of the blocks whose values take another form (E12.5 of
// weak rock, Write_Real_Field of massive rock) go through the same check:
// a finite value is written in its form, one that is not is runtime error 88
// naming the curve and the label, and writes nothing.
TEST_F(PYFrame, EveryFormOfParameterLineRefusesAValueThatIsNotFinite) {
  using Line_Writer = void (*)(std::string_view, double);
  struct Form {
    const char* Name;
    Line_Writer Write;
    const char* Finite_Line;  // 1234.5 psi after the "="
  };
  const Form kForms[] = {
      {"F12.3", [](std::string_view L, double v) { Write_PY_Value_Line(L, v, 12, 3, "psi"); },
       "     1234.500 psi"},
      {"E12.5", [](std::string_view L, double v) { Write_PY_Exponent_Line(L, v, 12, 5, "psi"); },
       "  0.12345E+04 psi"},
      {"real field of 12",
       [](std::string_view L, double v) { Write_PY_Real_Field_Line(L, v, 12, "psi"); },
       "        1234. psi"},
  };
  Set_Layers({{SOIL_WEAK_ROCK, 0.0, 600.0}});
  Soil_Run_State.Mode = PY_Mode::Report;
  PY_Point P;
  Begin_PY_Point(1, 1, PY_Mode::Report, 0, false, P);
  Soil_Run_State.rd_Report_Curve_Depth = 30.0;  // in: 2.5 ft
  for (const Form& f : kForms) {
    SCOPED_TRACE(f.Name);
    i_Error_Number = 0;  // each form raises its own error
    f.Write("Mir", 1234.5);
    EXPECT_EQ(i_Error_Number, 0);
    f.Write("Y_A", std::numeric_limits<double>::infinity());
    EXPECT_EQ(i_Error_Number, 288);
  }
  const std::string Report = Report_Text();
  for (const Form& f : kForms) {
    SCOPED_TRACE(f.Name);
    EXPECT_NE(Report.find("Mir                                                    =" +
                          std::string(f.Finite_Line) + "\n"),
              std::string::npos)
        << Report;
  }
  const std::string Detail =
      "\n          p-y curve of soil layer 1 at a depth of 2.5 ft: the Y_A is Infinity.\n";
  std::size_t i_Count = 0;
  for (std::size_t i = Report.find(Detail); i != std::string::npos; i = Report.find(Detail, i + 1))
    ++i_Count;
  EXPECT_EQ(i_Count, 3u) << Report;
  EXPECT_EQ(Report.find("Y_A  "), std::string::npos);
}

}  // namespace
