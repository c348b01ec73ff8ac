// Lines past 2^31 of an input file: every message of the reader that names a line gives its true number.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/test_seams.hpp"
#include "tests/input/reader_fixture.hpp"

namespace {

// The reader's count starts here (the input file is the first text file the
// fixture opens), as if so many lines came before the text of a case: its
// first line is line 2^31 - 1, its third line 2^31 + 1, past what a 32-bit
// count holds. (Reading that many real lines would take minutes.)
constexpr long long kLinesBefore = (1LL << 31) - 2;

std::string Number(long long i_Line_Of_Case) { return std::to_string(kLinesBefore + i_Line_Of_Case); }

struct Far_Line_Case {
  const char* Name;
  const char* Input;  // the text read, from the line after the tag
  int i_Error;
  int i_Line;                // the line of the case's text the message names, from 1
  const char* Before, *After;  // the message: Before, the line's number, After
};

TEST(FarLineNumbers, MessagesNameLinesPastTwoToTheThirtyFirst) {
  const Far_Line_Case kCases[] = {
      {"unrecognised keyword line", "TITLE\n1\n2\n3\n4\n5\nBOGUS\n", 199, 7, "\nLine ",
       " of the input file.\n"},
      {"blank keyword line", "TITLE\n1\n2\n3\n4\n5\n   \n", 199, 7, "\nLine ",
       " of the input file; the line is blank.\n"},
      {"section out of order", "SECTIONS\n2\n\n\n3\n", 199, 5, "\nLine ",
       " of the input file.\n"},
      {"value that cannot be read", "OPTIONS\nUnits USCS\nNumberPileIncrements\n\nabc\n", 132, 5,
       "NumberPileIncrements, line ", ": \"abc\" cannot be read."},
      {"the file ends in a block", "OPTIONS\nUnits USCS\n\n", 133, 3, "after line ", "."},
  };
  for (const Far_Line_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Set_Lines_Before_Next_Text_File(kLinesBefore);
    Reader_Fixture Run(c.Input);
    EXPECT_EQ(Run.Read_All(), c.i_Error);
    const std::string Expected = c.Before + Number(c.i_Line) + c.After;
    EXPECT_TRUE(Contains(Run.Report_Text(), Expected)) << Expected;
    EXPECT_TRUE(Contains(Run.Message_Text(), Expected)) << Expected;
  }
}

// An option line passed over is named with its number in the warning summary.
TEST(FarLineNumbers, IgnoredOptionLineIsNamedWithItsNumber) {
  Set_Lines_Before_Next_Text_File(kLinesBefore);
  Reader_Fixture Run("Units USCS\n\nUnits usc\nEND OPTIONS\n");
  Read_Analysis_Options();
  ASSERT_EQ(Warning_Log.Detail.Used(), 1);
  const Warning_Detail& D = std::as_const(Warning_Log.Detail)(1);
  EXPECT_EQ(std::string(D.Text, static_cast<std::size_t>(D.i_Length)),
            "Line " + Number(3) + ": \"Units usc\"");
}

}  // namespace
