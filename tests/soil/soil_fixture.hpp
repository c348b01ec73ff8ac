// Test fixture of the soil tests: a clean engine, open run files and a small soil profile and pile.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/soil_code_traits.hpp"
#include "input/soil_records.hpp"
#include "input/unit_labels.hpp"
#include "model/nodal_model.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "run/reset_list.hpp"
#include "soil/soil_state.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

struct Test_Layer {
  int i_Code;     // SOIL_*
  double Top;     // in (US) or m, below the pile head
  double Bottom;
};

class Soil_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Run_State();
    Soil_Run_State.Reset();
    Build_Soil_Code_Table();
    Analysis_Options.IUNITS = UNITS_US;
    Set_Unit_Labels(UNITS_US);
    ASSERT_TRUE(Run_Files.Report.Open((Folder.Path() / "run.out").string(), Decimal_Symbol::Point));
    ASSERT_TRUE(Run_Files.Plot.Open((Folder.Path() / "run.plot").string(), Decimal_Symbol::Point));
    ASSERT_TRUE(Run_Files.Messages.Open((Folder.Path() / "run.msg").string(), Decimal_Symbol::Point));
  }

  void TearDown() override {
    Run_Files.Close_All();
    Reset_Run_State();
    Soil_Run_State.Reset();
  }

  // A contiguous profile in the units of computation: layer L from its top to
  // its bottom, points 2L - 1 and 2L at those depths, the ground at the top of
  // layer 1. Unit-weight points follow the soil points.
  static void Set_Layers(std::initializer_list<Test_Layer> Layers) {
    int L = 0;
    for (const Test_Layer& Layer : Layers) {
      ++L;
      Soil_Layer.i_SoilLayer_py_Type(L) = Layer.i_Code;
      Soil_Layer.XLayerTop(L) = Layer.Top;
      Soil_Layer.XLayerBottom(L) = Layer.Bottom;
      Soil_Layer.XSoilPoint(2 * L - 1) = Layer.Top;
      Soil_Layer.XSoilPoint(2 * L) = Layer.Bottom;
      Soil_Layer.XUnitWeightPoint(2 * L - 1) = Layer.Top;
      Soil_Layer.XUnitWeightPoint(2 * L) = Layer.Bottom;
    }
    Soil_Layer.i_Number_of_Layers = L;
    Soil_Layer.i_Number_of_Soil_Points = 2 * L;
    Soil_Layer.i_Number_of_Unit_Weight_Points = 2 * L;
    Soil_Layer.XGroundSurface = Soil_Layer.XLayerTop(1);
  }

  // Point values of one column, from point 1.
  template <typename Column>
  static void Set_Points(Column& Values, std::initializer_list<double> Points) {
    int j = 0;
    for (double v : Points) Values(++j) = v;
  }

  // One pile section of length rd_Length whose width runs linearly from
  // rd_Width_Top to rd_Width_Bottom; the nodes of i_Increments increments
  // assigned to the layers.
  static void Set_Pile(double rd_Length, int i_Increments, double rd_Width_Top,
                       double rd_Width_Bottom) {
    Pile_Section.i_Number_of_Sections = 1;
    Pile_Property_Profile.i_Number_of_Profile_Points = 2;
    Pile_Property_Profile.Profile_Depth(1) = 0.0;
    Pile_Property_Profile.Profile_Depth(2) = rd_Length;
    Pile_Property_Profile.Profile_Width(1) = rd_Width_Top;
    Pile_Property_Profile.Profile_Width(2) = rd_Width_Bottom;
    Pile_Property_Profile.PileLength = rd_Length;
    Place_Pile_Nodes(rd_Length, i_Increments);
    Assign_Nodes_To_Layers(Pile_Nodes.i_Number_of_Nodes);
  }

  // One p-multiplier and one y-multiplier over the whole pile, from the head
  // to rd_Bottom (in / m).
  static void Set_Multipliers(double rd_Bottom, double rd_p_Multiplier, double rd_y_Multiplier) {
    Analysis_Options.UsePYModifiers = true;
    PY_Multiplier.i_Number_of_PY_Multipliers = 2;
    Set_Points(PY_Multiplier.rd_PY_Multiplier_Depth, {0.0, rd_Bottom});
    Set_Points(PY_Multiplier.rd_p_Multiplier, {rd_p_Multiplier, rd_p_Multiplier});
    Set_Points(PY_Multiplier.rd_y_Multiplier, {rd_y_Multiplier, rd_y_Multiplier});
  }

  // Report mode of criterion `Criterion` for layer L at one output depth d
  // (vertical, along the pile as well), with one or two slope directions.
  template <typename Criterion>
  static void Print_One_Depth(Criterion Routine, int L, double d, int i_Directions) {
    Soil_Run_State.Mode = PY_Mode::Report;
    PY_Output_Depth.i_Number_of_PY_Output_Depths = 1;
    PY_Output_Depth.rd_PY_Output_Depth(1) = d;
    Soil_Run_State.rd_Report_Depth(1) = d;
    Soil_Run_State.rd_Report_Depth_Along_Pile(1) = d;
    Soil_Run_State.i_Number_Of_Slope_Directions = i_Directions;
    Pile_Solution_State.i_Layer_First_Node = 1;
    Pile_Solution_State.i_Layer_Last_Node = 1;
    Routine(L);
  }

  std::string Report_Text() {
    Run_Files.Report.Close();
    return Folder.Read_File("run.out");
  }
  std::string Plot_Text() {
    Run_Files.Plot.Close();
    return Folder.Read_File("run.plot");
  }
  std::string Message_Text() {
    Run_Files.Messages.Close();
    return Folder.Read_File("run.msg");
  }

  Temp_Run_Folder Folder;
};

// A parameter line of a p-y curve's report block: the label, "= " at column
// 56, the value text.
inline std::string Parameter(const std::string& Label, const std::string& Value) {
  return Label + std::string(Label.size() < 55 ? 55 - Label.size() : 0, ' ') + "= " + Value;
}
