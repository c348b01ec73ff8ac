// Test fixture of the p-y criterion tests: a pile in a two-layer profile, one-point report runs and plot parsing.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/errors.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "soil/layering_correction.hpp"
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

  // Report mode of criterion `Criterion` for layer L at one output depth d
  // (vertical, along the pile as well), with one or two slope directions.
  template <typename Criterion>
  void Print_One_Depth(Criterion Routine, int L, double d, int i_Directions) {
    Analysis_Options.PrintPYCurves = 1;
    PY_Output_Depth.i_Number_of_PY_Output_Depths = 1;
    PY_Output_Depth.rd_PY_Output_Depth(1) = d;
    Soil_Run_State.rd_Report_Depth(1) = d;
    Soil_Run_State.i_Number_Of_Slope_Directions = i_Directions;
    Pile_Nodes.X(1) = d;
    Pile_Nodes.Z(1) = d;
    Pile_Solution_State.i_Layer_First_Node = 1;
    Pile_Solution_State.i_Layer_Last_Node = 1;
    Routine(L);
  }

  // The "Line 8" records of a plot file's text, in order.
  static std::vector<Plot_Point> Plot_Points(const std::string& Plot) {
    std::vector<Plot_Point> Points;
    for (const std::string& Line : Split_Lines(Plot)) {
      if (Line.find("Line 8(") == std::string::npos) continue;
      Points.push_back({std::strtod(Line.substr(0, 15).c_str(), nullptr),
                        std::strtod(Line.substr(15, 15).c_str(), nullptr)});
    }
    return Points;
  }
};

// A parameter line: the label, "= " at column 56, the value text.
inline std::string Parameter(const std::string& Label, const std::string& Value) {
  return Label + std::string(Label.size() < 55 ? 55 - Label.size() : 0, ' ') + "= " + Value;
}

// True when `Line` is a whole line of `Text`.
inline bool Has_Line(const std::string& Text, const std::string& Line) {
  return ("\n" + Text).find("\n" + Line + "\n") != std::string::npos;
}

// E15.7 keeps seven significant digits.
constexpr double kPlotRelTol = 6e-7;

inline void Expect_Plot_Near(double Actual, double Expected) {
  EXPECT_NEAR(Actual, Expected, kPlotRelTol * std::fabs(Expected) + 1e-30);
}
