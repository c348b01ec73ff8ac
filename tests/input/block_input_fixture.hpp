// Test support of the block readers: one block read directly or through QGO, stored-value tables, input errors.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_model.hpp"
#include "tests/input/reader_fixture.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"
#include "input/unit_labels.hpp"

namespace block_input_fixture {

// The detail line that an input error of the registry writes under "Problem:".
inline std::string Detail_Line(const std::string& Detail) {
  return "\n          " + Detail + "\n";
}

// `Input_Text` (the keyword line first, then the block's records) opened as
// Reader_Fixture opens it, in the unit system `i_Units`, with the keyword
// line read, so a block reader called next starts at the line after the
// keyword, as the dispatcher leaves it.
class Block_Input : public Reader_Fixture {
 public:
  explicit Block_Input(const std::string& Input_Text, int i_Units = UNITS_US)
      : Reader_Fixture(Input_Text) {
    Analysis_Options.IUNITS = i_Units;
    Set_Unit_System(i_Units);
    std::string Keyword;
    Run_Files.Input.Read_Line(Keyword);
  }

  // The next line of the input file after the reader returned ("<end of file>"
  // when there is none): shows that the reader took exactly its records.
  std::string Next_Line() {
    std::string Line;
    if (!Run_Files.Input.Read_Line(Line)) return "<end of file>";
    return Line;
  }

  // Checks that the message file and the report hold `Detail` as the detail
  // line of an input error; closes the run files.
  void Expect_Detail_In_Both_Files(const std::string& Detail) {
    const std::string Messages = Message_Text();
    EXPECT_TRUE(Contains(Messages, Detail_Line(Detail))) << Messages;
    EXPECT_TRUE(Contains(Report_Text(), Detail_Line(Detail)));
  }
};

// One stored value, read when the check runs, and what the test input wrote for it.
struct Expect {
  const char* Field;
  double (*Get)();
  double Value;
};

inline void Check_All(const std::vector<Expect>& Expected) {
  for (const Expect& e : Expected) {
    SCOPED_TRACE(e.Field);
    EXPECT_DOUBLE_EQ(e.Get(), e.Value);
  }
}

// An input error of a block read directly: its number and the detail line
// that names the record.
struct Input_Error_Case {
  const char* Name;
  const char* Input;  // after the keyword line
  int i_Error;
  const char* Detail;
};

// An input error reached through QGO: the block and what follows it, the
// result of QGO and the detail line ("" for an error with a block of its own).
struct Run_Error_Case {
  const char* Name;
  const char* Blocks;
  int i_Result;
  const char* Detail;
};

// Runs `Blocks` through QGO after an OPTIONS block of US units and checks how
// a run that an input error stops ends: QGO returns `i_Result` (100 plus the
// error's number), the report closes with the line that names the error, the
// reading never completes, and `Detail`, unless empty, stands as the detail
// line in both files. The run's files are returned for the caller's own checks.
inline QGO_Run Expect_Run_Stopped_By_Input_Error(const std::string& Blocks, int i_Result,
                                                 const std::string& Detail) {
  const QGO_Run Run = Run_QGO("QUARNP9\nOPTIONS\nUnits USCS\nEND OPTIONS\n" + Blocks);
  EXPECT_EQ(Run.i_Result, i_Result);
  const std::string Code = "INP000" + std::to_string(i_Result - 100);
  EXPECT_TRUE(Contains(Run.Report, "Quarn ended prematurely due to input error number " + Code));
  EXPECT_FALSE(Contains(Run.Messages, "Reading of input data completed"));
  if (!Detail.empty()) Expect_In_Both_Files(Run, Detail_Line(Detail));
  return Run;
}

}  // namespace block_input_fixture
