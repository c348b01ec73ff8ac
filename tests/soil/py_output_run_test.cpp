// p-y curves at output depths through QGO: the printed and plotted curves of a user-curve soil, and a solution left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "run/quarn.h"
#include "tests/soil/soil_fixture.hpp"
#include "tests/soil/user_curve_fixture.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

// A 24 in pipe pile, 40 ft long, free head under 10 kips, in one "User p-y"
// layer from 0 to 50 ft with the sample curves at its top and bottom.
std::string Input(bool b_Print_Curves) {
  std::string s =
      "QUARNP9\nTITLE\nPipe pile in a user-curve soil\n\n\n\n\nOPTIONS\nUnits USCS\n"
      "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n"
      "100.0\nConvergenceTolerance\n1.0E-6\n";
  s += b_Print_Curves ? "PrintPYCurves YES\n" : "PrintPYCurves NO\n";
  s += "END OPTIONS\nSECTIONS\n1\n1\n4\n40.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";
  s += "SOIL LAYERS\n1\n17 0.0 50.0\n";
  for (const Test_Curve* C : {&kTopCurve, &kBottomCurve}) {
    s += "110.0 " + std::to_string(C->size()) + "\n";
    for (const auto& [y, p] : *C) s += std::to_string(y) + " " + std::to_string(p) + "\n";
  }
  s += "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n";
  if (b_Print_Curves) s += "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5.0\n2 20.0\n";
  s += "END\n";
  return s;
}

// The 17 (y, p) rows after the n-th p-y table header of the report.
std::vector<std::pair<double, double>> Rows_After_Header(const std::vector<std::string>& Lines, int n) {
  std::vector<std::pair<double, double>> Rows;
  int i_Seen = 0;
  for (std::size_t k = 0; k < Lines.size(); ++k) {
    if (Lines[k] != "---------------   ---------------" || ++i_Seen != n) continue;
    for (std::size_t r = k + 1; r < k + 18 && r < Lines.size(); ++r)
      Rows.emplace_back(std::stod(Lines[r].substr(0, 14)), std::stod(Lines[r].substr(14)));
  }
  return Rows;
}

TEST(PYOutputRun, CurvesAtOutputDepthsMatchTheCriterionAndLeaveTheSolution) {
  Temp_Run_Folder Plain;
  Plain.Prepare_Run(Input(false));
  ASSERT_EQ(QGO(0, 0), 0) << Plain.Read_File("run.msg");
  const int n = Pile_Nodes.i_Number_of_Nodes;
  ASSERT_EQ(n, 101);
  std::vector<double> Y_Plain;
  for (int i = 1; i <= n; ++i) Y_Plain.push_back(Node_Results.Y(i));

  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Input(true));
  ASSERT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
  // The same solution, on the same nodes.
  ASSERT_EQ(Pile_Nodes.i_Number_of_Nodes, n);
  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Node_Results.Y(i), Y_Plain[i - 1]);
    EXPECT_DOUBLE_EQ(Pile_Nodes.X(i), (i - 1) * 4.8);
  }

  // The curves at 5 and 20 ft: the sample curves 60 / 600 and 240 / 600 of
  // the way to the bottom one, at deflections that are fractions of 24 in.
  const double kFractions[17] = {0.0,     0.0002, 0.00125, 0.0025, 0.00375, 0.005,
                                 0.00625, 0.0075, 0.00875, 0.01,   0.01125, 0.0125,
                                 0.01375, 0.015,  0.04,    0.075,  0.1};
  const std::string Report = Folder.Read_File("run.out");
  const auto Lines = Lines_Of(Report);
  const double kDepths[2] = {60.0, 240.0};
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    const double w = kDepths[k - 1] / 600.0;
    const auto Rows = Rows_After_Header(Lines, k);
    ASSERT_EQ(Rows.size(), 17u);
    for (int j = 0; j < 17; ++j) {
      const double y = kFractions[j] * 24.0;
      const double p = (1.0 - w) * Polyline_P(kTopCurve, y) + w * Polyline_P(kBottomCurve, y);
      EXPECT_NEAR(Rows[j].first, y, 5.1e-6);
      EXPECT_NEAR(Rows[j].second, p, 5.1e-6);
    }
  }
  EXPECT_NE(Report.find("p-y Curves Reported for Specified Depths"), std::string::npos);

  const auto Plot = Folder.Read_Lines("run.plot");
  int i_Line_6 = -1;
  for (std::size_t k = 0; k < Plot.size(); ++k) {
    if (Plot[k].find("Line 6 : number of output p-y curves") != std::string::npos) i_Line_6 = int(k);
  }
  ASSERT_GE(i_Line_6, 0);
  EXPECT_EQ(Plot[i_Line_6].substr(0, 5), "    2");
  ASSERT_GT(Plot.size(), std::size_t(i_Line_6) + 36);
  EXPECT_EQ(Plot[i_Line_6 + 1].substr(0, 20), "  0.6000000E+02   17");
  EXPECT_EQ(Plot[i_Line_6 + 19].substr(0, 20), "  0.2400000E+03   17");
  EXPECT_NE(Plot[i_Line_6 + 36].find("Line 8(17): y(in), p(lb/in), for user-input p-y curve"),
            std::string::npos);
}

}  // namespace
