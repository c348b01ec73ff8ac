// Test support for the echo sections: a fresh model, open report and message files, and their text.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/soil_code_traits.hpp"
#include "input/unit_labels.hpp"
#include "report/input_echo_parts.hpp"
#include "run/reset_list.hpp"
#include "tests/support/temp_run_folder.hpp"

// Each test starts from the state of a freshly loaded engine with the soil
// code table built, a report and a message file open, and US units.
class EchoFixture : public testing::Test {
 protected:
  void SetUp() override {
    Reset_Run_State();
    Build_Soil_Code_Table();
    Open_Files(Decimal_Symbol::Point);
    Use_Units(UNITS_US);
  }
  void TearDown() override { Run_Files.Reset(); }

  void Open_Files(Decimal_Symbol Symbol) {
    Run_Files.Report.Open((Folder.Path() / "report.out").string(), Symbol);
    Run_Files.Messages.Open((Folder.Path() / "run.msg").string(), Symbol);
  }
  static void Use_Units(int i_Units) {
    Analysis_Options.IUNITS = i_Units;
    Set_Unit_Labels(i_Units);
  }

  // The files written so far (closed first).
  std::string Report_Text() {
    Run_Files.Close_All();
    return Folder.Read_File("report.out");
  }
  std::string Message_Text() {
    Run_Files.Close_All();
    return Folder.Read_File("run.msg");
  }
  std::vector<std::string> Report_Lines() {
    Run_Files.Close_All();
    return Folder.Read_Lines("report.out");
  }

 public:
  // Helpers of the echo tests, members so they cannot clash with helpers of
  // the same name in other test files of this program.
  static bool Contains(const std::string& Text, const std::string& Part) {
    return Text.find(Part) != std::string::npos;
  }

  // Occurrences of `Part` in `Text`.
  static int Count_Of(const std::string& Text, const std::string& Part) {
    int n = 0;
    for (std::size_t i = Text.find(Part); i != std::string::npos; i = Text.find(Part, i + 1)) ++n;
    return n;
  }

  // A value line as the echo writes it: the label padded to column 56, "= ",
  // the value field and the rest of the line.
  static std::string Value_Line(const std::string& Label, const std::string& Field,
                                const std::string& Rest) {
    std::string Line = Label;
    if (Line.size() < 55) Line.append(55 - Line.size(), ' ');
    return Line + "= " + Field + Rest;
  }

 protected:
  Temp_Run_Folder Folder;
};
