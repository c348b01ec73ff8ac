// Test support for the block readers: an input text read directly, its report and message files kept.
#pragma once

#include <string>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_reader.hpp"
#include "input/soil_code_traits.hpp"
#include "run/reset_list.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

// A fresh run state with `Input_Text` opened as the run's input file (the
// reader's position: the line after the tag), and a report and a message file
// in the same temporary folder.
class Reader_Fixture {
 public:
  explicit Reader_Fixture(const std::string& Input_Text) {
    Reset_Run_State();
    Build_Soil_Code_Table();
    Folder.Write_File("in.txt", Input_Text);
    Run_Files.Input.Open((Folder.Path() / "in.txt").string());
    Run_Files.Report.Open((Folder.Path() / "out.txt").string(), Decimal_Symbol::Point);
    Run_Files.Messages.Open((Folder.Path() / "msg.txt").string(), Decimal_Symbol::Point);
  }
  ~Reader_Fixture() { Run_Files.Reset(); }
  Reader_Fixture(const Reader_Fixture&) = delete;
  Reader_Fixture& operator=(const Reader_Fixture&) = delete;

  // Runs the whole reader and returns i_Error_Number.
  int Read_All() {
    Read_Input_Data();
    return i_Error_Number;
  }

  // The files written so far; the run files are closed first.
  std::string Report_Text() {
    Run_Files.Close_All();
    return Folder.Read_File("out.txt");
  }
  std::string Message_Text() {
    Run_Files.Close_All();
    return Folder.Read_File("msg.txt");
  }

 private:
  Temp_Run_Folder Folder;
};

// An OPTIONS block that passes every check made after END (US units, lateral analysis).
inline const char* const kOptionsUS =
    "OPTIONS\n"
    "Units USCS\n"
    "ComputeEIOnly NO\n"
    "NumberPileIncrements\n100\n"
    "IterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\n"
    "END OPTIONS\n";

// The same in SI units.
inline const char* const kOptionsSI =
    "OPTIONS\n"
    "Units SI\n"
    "ComputeEIOnly NO\n"
    "NumberPileIncrements\n100\n"
    "IterationsLimit\n100\n"
    "MaxDeflectionLimit\n2.54\n"
    "END OPTIONS\n";
