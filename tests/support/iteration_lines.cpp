// Test support: the iteration lines a load case writes to the run-message file, read back.
#include "tests/support/iteration_lines.hpp"

#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

// Scans the messages for iteration lines and keeps the last complete one, which the second
// function compares with the deflection printed in the error block of both files. Without such a
// line k stays 0 and the values stay NaN, which equals nothing, so the comparison fails.
Iteration_Line Last_Iteration_Line(const std::string& Messages) {
  Iteration_Line Last;
  for (const std::string& Line : Lines_Of(Messages)) {
    if (Line.rfind("Iteration ", 0) != 0) continue;
    const std::size_t i_dY = Line.find("dYmax =");
    if (i_dY == std::string::npos) continue;
    // Skips the 10 characters of "Iteration "; from "12,   Y(top) = 0.5, dYmax" the stream then
    // takes 12, the comma, the label, the equals sign and 0.5.
    std::istringstream In(Line.substr(10));
    std::string Comma, Head_Label, Equals;
    Iteration_Line Read;
    In >> Read.k >> Comma >> Head_Label >> Equals >> Read.rd_Head;
    Read.rd_dYmax = std::stod(Line.substr(i_dY + 7));
    Last = Read;
  }
  return Last;
}

void Expect_Error_Nine_Of_The_Last_Iteration(const QGO_Run& Run) {
  const std::string kHeadLabel = "          The computed deflection of the pile head is ";
  Expect_In_Both_Files(Run, "**** Runtime Error No. 9 ****\n");
  EXPECT_FALSE(Contains(Run.Report, "Runtime Error No. 68"));
  const Iteration_Line Last = Last_Iteration_Line(Run.Messages);
  for (const std::string* Text : {&Run.Report, &Run.Messages}) {
    const std::size_t i = Text->find(kHeadLabel);
    ASSERT_NE(i, std::string::npos);
    EXPECT_EQ(std::stod(Text->substr(i + kHeadLabel.size())), Last.rd_Head);
  }
}
