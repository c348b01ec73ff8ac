// Test support: one call of QGO on an input text in a fresh run folder, its result and its files.
#pragma once

#include <string>

// What one run left: the result of QGO and the report, run-message and plot files.
struct QGO_Run {
  int i_Result;
  std::string Report;
  std::string Messages;
  std::string Plot;
};

// Writes `Input_Text` as the input file of a fresh run folder, calls QGO with
// a decimal point and reads the files back. The model stays filled after the
// call; the folder is gone.
QGO_Run Run_QGO(const std::string& Input_Text);

// Checks that `Text` stands in the report and in the message file of the run.
void Expect_In_Both_Files(const QGO_Run& Run, const std::string& Text);
