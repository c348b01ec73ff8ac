// Test support for input moment-curvature sections and the nonlinear EI: a fresh engine with open run files and type-13 curves.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.hpp"
#include "base/plot_records.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/unit_labels.hpp"
#include "run/reset_list.hpp"
#include "section/input_mei_sections.hpp"
#include "section/section_state.hpp"
#include "tests/support/plot_file_reader.hpp"
#include "tests/support/temp_run_folder.hpp"

// One input curve: thrust (lbs or kN) and points (moment, bending stiffness)
// in in-lb and lb-in^2 (US) or kN-m and kN-m^2 (SI).
struct Test_Curve {
  double rd_Thrust;
  std::vector<std::pair<double, double>> Points;
};

// Each test starts from a freshly loaded engine with the report, plot and
// message files open (the plot file begins with its Line 1), in a lateral run
// of US customary units.
class InputCurveFixture : public testing::Test {
 public:
  void SetUp() override {
    Reset_Run_State();
    Run_Files.Report.Open((Folder.Path() / "report.out").string(), Decimal_Symbol::Point);
    Run_Files.Messages.Open((Folder.Path() / "run.msg").string(), Decimal_Symbol::Point);
    Run_Files.Plot.Open((Folder.Path() / "run.plot").string(), Decimal_Symbol::Point);
    Use_Units(UNITS_US);
    Analysis_Options.i_Analysis_Type = ANALYSIS_LATERAL;
  }
  void TearDown() override { Run_Files.Reset(); }

  void Use_Units(int i_Units) {
    Analysis_Options.IUNITS = i_Units;
    Set_Unit_Labels(i_Units);
  }

  // Section s of type 13 with the given curves (moment against stiffness).
  static void Set_Curves(int s, const std::vector<Test_Curve>& Curves) {
    Pile_Section.i_Number_of_Sections = std::max(Pile_Section.i_Number_of_Sections, s);
    Pile_Section_Data& R = Pile_Section.Section(s);
    R.i_Section_Type = SECTION_USER_CURVES;
    R.b_User_EI_Curves = true;
    R.b_Input_M_EI = true;
    R.i_Number_of_Curves = static_cast<int>(Curves.size());
    for (int i = 1; i <= R.i_Number_of_Curves; ++i) {
      const Test_Curve& C = Curves[i - 1];
      R.CurveThrust(i) = C.rd_Thrust;
      R.i_Curve_Points(i) = static_cast<int>(C.Points.size());
      for (int j = 1; j <= R.i_Curve_Points(i); ++j) {
        R.CurveMoment(i)(j) = C.Points[j - 1].first;
        R.CurveEI(i)(j) = C.Points[j - 1].second;
        R.CurveCurvature(i)(j) = C.Points[j - 1].first / C.Points[j - 1].second;
      }
    }
  }

  // The thrust list that the driver copies into MC_Thrust before the section.
  static void Use_Thrust_List(const std::vector<double>& Thrusts) {
    Moment_Curvature_Curves.MC_NumThrusts = static_cast<int>(Thrusts.size());
    Axial_Thrust_List.i_Number_of_Axial_Thrusts = static_cast<int>(Thrusts.size());
    for (int t = 1; t <= static_cast<int>(Thrusts.size()); ++t) {
      Moment_Curvature_Curves.MC_Thrust(t) = Thrusts[t - 1];
      Axial_Thrust_List.rd_Axial_Thrust_List(t) = Thrusts[t - 1];
    }
  }

  void Write_Plot_Line_1() {
    Plot_Record().I5(Analysis_Options.i_Analysis_Type).I5(Analysis_Options.IUNITS).I5(0)
        .Tag("Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F").End();
  }

  std::string Report_Text() {
    Run_Files.Close_All();
    return Folder.Read_File("report.out");
  }
  Plot_File_Contents Plot_File() {
    Run_Files.Close_All();
    return Read_Plot_File(Folder.Path() / "run.plot");
  }

  Temp_Run_Folder Folder;
};
