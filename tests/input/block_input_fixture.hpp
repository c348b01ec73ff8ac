// Test support: one input block in a temporary file, read by a block reader with the run files open.
#pragma once

#include <string>

#include "engine/errors.hpp"
#include "engine/run_files.hpp"
#include "engine/run_state.hpp"
#include "input/input_model.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace block_input_fixture {

// Writes `Input_Text` (the keyword line first, then the block's records) to a
// temporary file, resets the engine as a call of QGO does, opens the input file
// with the report and run-message files, and reads the keyword line, so a
// block reader called next starts at the line after the keyword, as the
// dispatcher leaves it.
class Block_Input {
 public:
  explicit Block_Input(const std::string& Input_Text, int i_Units = UNITS_US) {
    Folder.Write_File("block.inp", Input_Text);
    Reset_Run_State();
    Build_Soil_Code_Table();
    Analysis_Options.IUNITS = i_Units;
    Run_Files.Input.Open((Folder.Path() / "block.inp").string());
    Run_Files.Report.Open((Folder.Path() / "block.out").string(), Decimal_Symbol::Point);
    Run_Files.Messages.Open((Folder.Path() / "block.msg").string(), Decimal_Symbol::Point);
    std::string Keyword;
    Run_Files.Input.Read_Line(Keyword);
  }
  ~Block_Input() { Run_Files.Close_All(); }

  // The next line of the input file after the reader returned ("<end of file>"
  // when there is none): shows that the reader took exactly its records.
  std::string Next_Line() {
    std::string Line;
    if (!Run_Files.Input.Read_Line(Line)) return "<end of file>";
    return Line;
  }

  // Closes the run files and returns what the report / message file holds.
  std::string Report_Text() {
    Run_Files.Close_All();
    return Folder.Read_File("block.out");
  }
  std::string Message_Text() {
    Run_Files.Close_All();
    return Folder.Read_File("block.msg");
  }

 private:
  Temp_Run_Folder Folder;
};

inline bool Contains(const std::string& Text, const std::string& Part) {
  return Text.find(Part) != std::string::npos;
}

// The detail line that an input error of the registry writes under "Problem:".
inline std::string Detail_Line(const std::string& Detail) {
  return "\n          " + Detail + "\n";
}

}  // namespace block_input_fixture
