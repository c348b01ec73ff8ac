// p-y curves at output depths: the printed curves and plot records, the curve count, the restored nodes, and the report deflection.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "soil/py_frame.hpp"
#include "soil/py_output_curves.hpp"
#include "tests/soil/soil_fixture.hpp"
#include "tests/soil/user_curve_fixture.hpp"

namespace {

// Report deflections of the user-curve criterion, fractions of the width.
constexpr double kFractions[17] = {0.0,     0.0002, 0.00125, 0.0025, 0.00375, 0.005,
                                   0.00625, 0.0075, 0.00875, 0.01,   0.01125, 0.0125,
                                   0.01375, 0.015,  0.04,    0.075,  0.1};
// Rows print y and p with five decimals (F-format, rounded).
constexpr double kRowTol = 5.1e-6;

struct Row {
  double y, p;
};

// The 17 rows of the p-y table that follows the n-th table header.
std::vector<Row> Table_Rows(const std::vector<std::string>& Lines, int n) {
  std::vector<Row> Rows;
  int i_Seen = 0;
  for (std::size_t k = 0; k < Lines.size(); ++k) {
    if (Lines[k] != "---------------   ---------------") continue;
    if (++i_Seen != n) continue;
    for (std::size_t r = k + 1; r < k + 18 && r < Lines.size(); ++r)
      Rows.push_back({std::stod(Lines[r].substr(0, 14)), std::stod(Lines[r].substr(14))});
  }
  return Rows;
}

// A battered (0.2 rad), tapered pile 480 in long, 24 in wide at the head and
// 36 in at the tip; the user-curve layer from 0 to 360 in with its bottom
// curve at 360 in, frozen soil below it.
class OutputCurves : public Soil_Test {
 protected:
  static constexpr double kBatter = 0.2;
  void SetUp() override {
    Soil_Test::SetUp();
    Set_Layers({{SOIL_USER_PY, 0.0, 360.0}, {SOIL_FROZEN, 360.0, 480.0}});
    Set_User_Curve(1, 0.0, kTopCurve);
    Set_User_Curve(2, 360.0, kBottomCurve);
    Pile_Batter_And_Slope.rd_Pile_Batter_Angle = kBatter;
    Analysis_Options.NumberPileIncrements = 40;
    Set_Pile(480.0, 40, 24.0, 36.0);
    Analysis_Options.PrintPYCurves = 1;
    PY_Output_Depth.i_Number_of_PY_Output_Depths = 3;
    Set_Points(PY_Output_Depth.rd_PY_Output_Depth, {60.0, 240.0, 420.0});
  }
  // The width at vertical depth d: properties are taken along the pile.
  static double Width_At(double d) { return 24.0 + 12.0 * (d / std::cos(kBatter)) / 480.0; }
};

TEST_F(OutputCurves, PrintsTheCriterionCurveAtEachDepth) {
  const auto Top_Before = Pile_Nodes.i_TopNodeInLayer;
  const auto Bottom_Before = Pile_Nodes.i_BottomNodeInLayer;
  Compute_Output_PY_Curves();
  ASSERT_EQ(i_Error_Number, 0);

  const std::string Report = Report_Text();
  const auto Lines = Lines_Of(Report);
  EXPECT_EQ(Report.rfind("\n" + std::string(80, '-') + "\n" + std::string(20, ' ') +
                             "p-y Curves Reported for Specified Depths\n" + std::string(80, '-') +
                             "\n\n\n\np-y Curve Computed by Interpolation Between User-input Curves\n\n",
                         0),
            0u);
  // Two curves in the user-curve layer, none in the frozen soil.
  EXPECT_EQ(Table_Rows(Lines, 3).size(), 0u);
  const double kDepths[2] = {60.0, 240.0};
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    const double d = kDepths[n - 1];
    const double b = Width_At(d);
    const double w = d / 360.0;
    const auto Rows = Table_Rows(Lines, n);
    ASSERT_EQ(Rows.size(), 17u);
    for (int j = 0; j < 17; ++j) {
      const double y = kFractions[j] * b;
      const double p = (1.0 - w) * Polyline_P(kTopCurve, y) + w * Polyline_P(kBottomCurve, y);
      EXPECT_NEAR(Rows[j].y, y, kRowTol);
      EXPECT_NEAR(Rows[j].p, p, kRowTol);
    }
  }
  const std::string Block_2 =
      "Soil Layer Number" + std::string(38, ' ') + "=            1\n"
      "Depth of top of Layer 1 below pile head" + std::string(16, ' ') + "=        0.000 ft\n"
      "Depth of p-y curve below pile head" + std::string(21, ' ') + "=       20.000 ft\n"
      "Depth of p-y curve below ground surface" + std::string(16, ' ') + "=       20.000 ft\n"
      "Pile diameter" + std::string(42, ' ') + "=       30.122 in\n"
      "p-multiplier" + std::string(43, ' ') + "=        1.000\n"
      "y-multiplier" + std::string(43, ' ') + "=        1.000\n"
      "\n   y, inches         p, lbs/in   \n";
  EXPECT_NE(Report.find(Block_2), std::string::npos) << Report;
  // After each layer that holds an output depth, three empty lines.
  EXPECT_EQ(Report.substr(Report.size() - 4), "\n\n\n\n");

  const auto Plot_Lines = Lines_Of(Plot_Text());
  ASSERT_EQ(Plot_Lines.size(), 1u + 2u * 18u);
  EXPECT_EQ(Plot_Lines[0], "    2" + std::string(99, ' ') + "Line 6 : number of output p-y curves");
  EXPECT_EQ(Plot_Lines[19], "  0.2400000E+03   17" + std::string(84, ' ') +
                                "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. 2");
  EXPECT_EQ(Plot_Lines[20].substr(30), std::string(74, ' ') +
                                           "Line 8(1): y(in), p(lb/in), for user-input p-y curve");
  // The plot holds the unrounded values of the rows, in E15.7: seven
  // significant digits.
  const double b = Width_At(240.0);
  const double y17 = 0.1 * b;
  const double p17 = (1.0 / 3.0) * Polyline_P(kTopCurve, y17) + (2.0 / 3.0) * Polyline_P(kBottomCurve, y17);
  EXPECT_NEAR(std::stod(Plot_Lines[36].substr(0, 15)), y17, 5e-7 * y17);
  EXPECT_NEAR(std::stod(Plot_Lines[36].substr(15, 15)), p17, 5e-7 * p17);

  // The nodal model of the solution was never touched, and solve mode is back.
  EXPECT_EQ(Soil_Run_State.Mode, PY_Mode::Solve);
  ASSERT_EQ(Pile_Nodes.i_Number_of_Nodes, 41);
  for (int i = 1; i <= 41; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(Pile_Nodes.X(i), (i - 1) * 12.0);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Z(i), (i - 1) * 12.0 * std::cos(kBatter));
  }
  for (int L = 1; L <= 2; ++L) {
    EXPECT_EQ(Pile_Nodes.i_TopNodeInLayer(L), Top_Before(L));
    EXPECT_EQ(Pile_Nodes.i_BottomNodeInLayer(L), Bottom_Before(L));
  }
  EXPECT_EQ(Message_Text(), "\nComputing p-y curves for output at user-specified depths.\n");
}

// On sloping ground the criteria that print a (+) and a (-) curve count two
// per depth; the user curves still print one.
TEST_F(OutputCurves, SlopingGroundCountsTwoCurvesForSlopingCriteriaOnly) {
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 240.0}, {SOIL_USER_PY, 240.0, 480.0}});
  Set_Points(Soil_Layer.Soil_Strength, {5.0, 5.0, 0.0, 0.0});
  Set_Points(Soil_Layer.Soil_Eps50, {0.01, 0.01, 0.0, 0.0});
  Set_Points(Soil_Layer.Soil_Unit_Weight, {0.02, 0.02, 0.02, 0.02});
  Set_User_Curve(3, 240.0, kTopCurve);
  Set_User_Curve(4, 480.0, kBottomCurve);
  Assign_Nodes_To_Layers(41);
  Set_Points(PY_Output_Depth.rd_PY_Output_Depth, {60.0, 120.0, 300.0});
  Pile_Batter_And_Slope.rd_Slope_Minus_Batter = 0.1;
  Compute_Output_PY_Curves();
  EXPECT_EQ(Soil_Run_State.i_Number_Of_Slope_Directions, 2);
  const auto Plot_Lines = Lines_Of(Plot_Text());
  ASSERT_GE(Plot_Lines.size(), 1u);
  EXPECT_EQ(Plot_Lines[0], "    5" + std::string(99, ' ') + "Line 6 : number of output p-y curves");
}

// The report deflection at a depth comes from the solution's own node
// spacing: linear between the bracketing nodes, the head and tip values
// outside the pile.
TEST_F(OutputCurves, ReportDeflectionInterpolatesOnTheSolutionNodes) {
  const double h = 12.0 * std::cos(kBatter);  // vertical node spacing, in
  for (int i = 1; i <= 41; ++i) Node_Results.Y(i) = 0.001 * i * i;
  // Depth arrays that disagree with the spacing are not read.
  Set_Points(Pile_Nodes.Z, {60.0, 240.0, 420.0});
  Set_Points(Pile_Nodes.X, {61.0, 245.0, 429.0});
  struct Case {
    double z, Expected;
  };
  const Case kCases[] = {
      {-5.0, 0.001},                                     // above the head: node 1
      {0.0, 0.001},
      {6.0 * h, 0.001 * 49.0},                           // on node 7
      {6.25 * h, 0.001 * (49.0 + 0.25 * (64.0 - 49.0))}, // a quarter of the way to node 8
      {0.5 * h, 0.001 * 2.5},                            // between nodes 1 and 2
      {40.0 * h, 0.001 * 41.0 * 41.0},                   // the tip
      {600.0, 0.001 * 41.0 * 41.0},                      // below the tip
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.z);
    EXPECT_NEAR(Solution_Deflection_at_Depth(c.z), c.Expected, 1e-12);
  }
}

}  // namespace
