// Test fixture of the results report: a pile on constant springs solved in place, and report files to read back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "engine/pile_solver.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/unit_labels.hpp"
#include "model/nodal_model.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "run/reset_list.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

// A pile of kIncrements increments on springs of one modulus, elastic section,
// loaded at the head by shear H (and thrust P) as load case 1 of one case;
// solved by one pass of the solution, which is exact for constant springs.
// Report and run-message files are open in a temporary folder.
class Results_Fixture : public testing::Test {
 protected:
  static constexpr int kIncrements = 40;
  static constexpr int kNodes = kIncrements + 1;

  // US: 400 in pile, EI 7.4e10 lb-in^2, Es 2400 lb/in^2, H 10 kips.
  // SI: 10 m pile, EI 2e5 kN-m^2, Es 16000 kN/m^2, H 45 kN.
  // A length of 0 takes the long pile of the unit system.
  void Build(int i_Units, double P = 0.0, double rd_Pile_Length = 0.0,
             Decimal_Symbol Symbol = Decimal_Symbol::Point) {
    Reset_Run_State();
    const bool b_US = i_Units == UNITS_US;
    Analysis_Options.IUNITS = i_Units;
    Analysis_Options.i_Analysis_Type = ANALYSIS_LATERAL;
    Analysis_Options.i_Print_Increment = 1;
    Set_Unit_Labels(i_Units == UNITS_SI ? UNITS_SI : UNITS_US);
    Set_Unit_System(i_Units);  // the labels above are US for any other code
    Pile_Section.i_Number_of_Sections = 1;
    Pile_Section.Section(1).i_Section_Type = SECTION_ELASTIC;
    rd_Length = rd_Pile_Length > 0.0 ? rd_Pile_Length : (b_US ? 400.0 : 10.0);
    rd_Head_Shear = b_US ? 10000.0 : 45.0;
    Place_Pile_Nodes(rd_Length, kIncrements);
    Pile_Nodes.i_Node_Section.Fill(1);
    Node_Bending_Stiffness.EI.Fill(b_US ? 7.4e10 : 2.0e5);
    Node_Soil_Springs.Es.Fill(b_US ? 2400.0 : 16000.0);
    Node_Soil_Springs.Soil_Force.Fill(0.0);
    Load_Case.i_Number_of_Load_Cases = 1;
    Load_Case.i_Load_Type(1) = HEAD_SHEAR_AND_MOMENT;
    Load_Case.rd_Load_Condition_1(1) = rd_Head_Shear;
    Load_Case.rd_Load_Condition_2(1) = 0.0;
    Load_Case.rd_Axial_Thrust(1) = P;
    Pile_Solution_State.i_Number_of_Cases_Run = 1;
    Pile_Solution_State.i_Load_Case = 1;
    Set_Head(HEAD_SHEAR_AND_MOMENT, rd_Head_Shear, 0.0, P);
    Solve();
    Open_Files(Symbol);
  }

  void Set_Head(int i_Type, double rd_1, double rd_2, double P) {
    Pile_Head_Condition_Record& BC = Pile_Head_Condition;
    BC.i_Type_BC = i_Type;
    BC.rd_Head_Shear = rd_1;
    BC.rd_Head_Moment = rd_2;
    BC.rd_Axial_Thrust = P;
    BC.rd_Tip_Shear = 0.0;
  }

  void Solve() {
    Solve_Pile_Deflections(1);
    ASSERT_EQ(i_Error_Number, 0);
  }

  void Open_Files(Decimal_Symbol Symbol = Decimal_Symbol::Point) {
    ASSERT_TRUE(Run_Files.Report.Open((Folder.Path() / "run.out").string(), Symbol));
    ASSERT_TRUE(Run_Files.Messages.Open((Folder.Path() / "run.msg").string(), Symbol));
    ASSERT_TRUE(Run_Files.Plot.Open((Folder.Path() / "run.plot").string(), Decimal_Symbol::Point));
  }

  // Closes the files (once) and reads them back.
  void Close_Files() {
    Run_Files.Report.Close();
    Run_Files.Messages.Close();
    Run_Files.Plot.Close();
  }
  std::string Report_Text() { Close_Files(); return Folder.Read_File("run.out"); }
  std::string Message_Text() { Close_Files(); return Folder.Read_File("run.msg"); }
  std::string Plot_Text() { Close_Files(); return Folder.Read_File("run.plot"); }

  void TearDown() override { Run_Files.Reset(); }

  Temp_Run_Folder Folder;
  double rd_Length = 0.0;      // in or m
  double rd_Head_Shear = 0.0;  // lb or kN
};
