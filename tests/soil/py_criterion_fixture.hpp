// Test fixture of the p-y criterion tests: a pile in a two-layer profile, modulus and report-line checks, plot parsing.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/edit_descriptors.hpp"
#include "base/errors.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py_dispatch.hpp"
#include "tests/soil/soil_fixture.hpp"

constexpr double kPi = 3.141592653589793;
constexpr double kPileLength = 600.0;   // in (or m in the SI fixtures)
constexpr int kIncrements = 40;         // nodes every 15 in
constexpr double kLayerBreak = 120.0;   // layer 1 from 0 to 120, layer 2 to the tip

// One row of the plot file's curve: deflection and resistance after the multipliers.
struct Plot_Point {
  double y;
  double p;
};

// A row of a criterion's modulus table: the soil code of both layers, the
// loading, the slope and batter, and the deflection of every node.
struct Modulus_Case {
  const char* Name;
  int i_Code;
  bool b_Cyclic;
  double rd_Slope_Deg, rd_Batter_Deg;
  double Y;  // deflection of every node, in
};

class PY_Criterion_Test : public Soil_Test {
 protected:
  // Two layers of code i_Code (or i_Code_2 below), 0..120 and 120..600, a
  // pile 24 wide; the ground slope and batter in degrees. Every soil column
  // the caller fills afterwards; the equivalent top of layer 2 is rd_Eq_Top_2.
  void Build(int i_Code, int i_Code_2, double rd_Slope_Deg, double rd_Batter_Deg,
             double rd_Eq_Top_2) {
    i_Error_Number = 0;
    Set_Layers({{i_Code, 0.0, kLayerBreak}, {i_Code_2, kLayerBreak, kPileLength}});
    Pile_Batter_And_Slope.rd_Ground_Slope_Angle = rd_Slope_Deg * kPi / 180.0;
    Pile_Batter_And_Slope.rd_Pile_Batter_Angle = rd_Batter_Deg * kPi / 180.0;
    Pile_Batter_And_Slope.rd_Slope_Minus_Batter = (rd_Slope_Deg - rd_Batter_Deg) * kPi / 180.0;
    Set_Pile(kPileLength, kIncrements, 24.0, 24.0);
    Layering_Correction.rd_Equivalent_Depth(1) = 0.0;
    Layering_Correction.rd_Equivalent_Depth(2) = rd_Eq_Top_2;
  }

  // Every node deflects by Y.
  static void Deflect_All(double Y) {
    for (int i = 1; i <= kIncrements + 1; ++i) Node_Results.Y(i) = Y;
  }

  // Every node deflects by Y and carries the distributed load `Load`; the
  // soil moves by sm at every node.
  static void Move_Soil(double Y, double sm, double Load) {
    Deflect_All(Y);
    for (int i = 1; i <= kIncrements + 1; ++i) {
      Pile_Nodes.sm(i) = sm;
      Node_Soil_Springs.Distributed_Load(i) = Load;
    }
  }

  // Solves the springs of the layers the caller built under the loading and
  // deflection of `Row`, which must raise no error, and checks the modulus at
  // nodes 3, 11 and 21 (30, 150 and 300 in along the pile: layer 1 and two
  // depths of layer 2) against Expected_p(z, y) / y, where z is the node's
  // vertical depth and y = |Y|, within rd_Rel_Tol relative. Wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop the test where the solve fails.
  template <typename Expected_P>
  static void Expect_Modulus_At_Nodes(const Modulus_Case& Row, double rd_Rel_Tol,
                                      Expected_P Expected_p) {
    Analysis_Options.Loading = Row.b_Cyclic;
    Deflect_All(Row.Y);
    Compute_All_Layer_PY_Curves(1);
    ASSERT_EQ(i_Error_Number, 0);
    const double y = std::fabs(Row.Y);
    for (int i : {3, 11, 21}) {
      SCOPED_TRACE(i);
      const double z = (i - 1) * 15.0 * std::cos(Row.rd_Batter_Deg * kPi / 180.0);
      const double Expected = Expected_p(z, y) / y;
      EXPECT_NEAR(Node_Soil_Springs.Es(i), Expected, rd_Rel_Tol * Expected);
    }
  }

  // The "Line 8" records of a plot file's text, in order.
  static std::vector<Plot_Point> Plot_Points(const std::string& Plot) {
    std::vector<Plot_Point> Points;
    for (const std::string& Line : Lines_Of(Plot)) {
      if (Line.find("Line 8(") == std::string::npos) continue;
      Points.push_back({std::strtod(Line.substr(0, 15).c_str(), nullptr),
                        std::strtod(Line.substr(15, 15).c_str(), nullptr)});
    }
    return Points;
  }
};

// True when `Line` is a whole line of `Text`.
inline bool Has_Line(const std::string& Text, const std::string& Line) {
  return ("\n" + Text).find("\n" + Line + "\n") != std::string::npos;
}

// Checks that each of `Lines` is a whole line of `Text`.
inline void Expect_Lines(const std::string& Text, std::initializer_list<std::string> Lines) {
  for (const std::string& Line : Lines) {
    SCOPED_TRACE(Line);
    EXPECT_TRUE(Has_Line(Text, Line));
  }
}

// A value as an Fw.d field writes it.
inline std::string F(double v, int w, int d) { return Format_F(v, w, d); }

// E15.7 keeps seven significant digits.
constexpr double kPlotRelTol = 6e-7;

inline void Expect_Plot_Near(double Actual, double Expected) {
  EXPECT_NEAR(Actual, Expected, kPlotRelTol * std::fabs(Expected) + 1e-30);
}
