// Test support: one call of QGO on an input text in a fresh run folder, its result and its files.
#include "tests/support/qgo_run.hpp"

#include <gtest/gtest.h>

#include "run/quarn.h"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

QGO_Run Run_QGO(const std::string& Input_Text) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Input_Text);
  QGO_Run Run;
  Run.i_Result = QGO(0, 0);
  Run.Report = Folder.Read_File("run.out");
  Run.Messages = Folder.Read_File("run.msg");
  Run.Plot = Folder.Read_File("run.plot");
  return Run;
}

void Expect_In_Both_Files(const QGO_Run& Run, const std::string& Text) {
  EXPECT_TRUE(Contains(Run.Report, Text)) << Run.Report;
  EXPECT_TRUE(Contains(Run.Messages, Text)) << Run.Messages;
}
