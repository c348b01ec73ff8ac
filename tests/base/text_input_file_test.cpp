// Tests of the line reader of text files: line ends, carriage returns, the 256-character cut.
#include "base/platform.hpp"

#include <gtest/gtest.h>

#include "tests/support/temp_text_file.hpp"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {


struct Expected_Line {
  std::string Text;
  bool b_Cut;
};

struct Line_Case {
  const char* Name;
  std::string File_Text;
  std::vector<Expected_Line> Lines;
};

const std::string k256(256, 'a');  // a line that fills the record exactly

const Line_Case kLineCases[] = {
    {"LF lines", "one\ntwo\n", {{"one", false}, {"two", false}}},
    {"last line without a line end", "one\ntwo", {{"one", false}, {"two", false}}},
    {"empty file", "", {}},
    {"one empty line", "\n", {{"", false}}},
    {"empty lines count", "\n\nx\n\n", {{"", false}, {"", false}, {"x", false}, {"", false}}},
    {"blanks kept", "  a b  \n", {{"  a b  ", false}}},
    {"CRLF lines", "one\r\ntwo\r\n", {{"one", false}, {"two", false}}},
    {"CR LF empty line", "\r\n", {{"", false}}},
    // A carriage return alone ends a line as a line feed does.
    {"CR-only lines", "one\rtwo\r", {{"one", false}, {"two", false}}},
    {"CR then CR LF", "a\r\r\n", {{"a", false}, {"", false}}},
    {"CR inside a line", "a\rb\n", {{"a", false}, {"b", false}}},
    {"CR ending the last line", "a\r", {{"a", false}}},
    {"LF CR is two line ends", "a\n\rb", {{"a", false}, {"", false}, {"b", false}}},
    {"CR-only lines with a cut line", k256 + "b\rz", {{k256, true}, {"z", false}}},
    // A UTF-8 byte-order mark opening the file is no part of the first line.
    {"byte-order mark", "\xEF\xBB\xBFQUARNP9\nx\n", {{"QUARNP9", false}, {"x", false}}},
    {"byte-order mark and CR-only lines", "\xEF\xBB\xBFone\rtwo", {{"one", false}, {"two", false}}},
    {"byte-order mark alone", "\xEF\xBB\xBF", {{"", false}}},
    {"byte-order mark then 256 characters", "\xEF\xBB\xBF" + k256 + "\n", {{k256, false}}},
    {"byte-order mark on the second line kept", "a\n\xEF\xBB\xBF\n", {{"a", false}, {"\xEF\xBB\xBF", false}}},
    {"two byte-order marks: the second kept", "\xEF\xBB\xBF\xEF\xBB\xBF\n", {{"\xEF\xBB\xBF", false}}},
    {"part of a byte-order mark kept", "\xEF\xBBx\n", {{"\xEF\xBBx", false}}},
    {"mixed line ends", "a\r\nb\nc", {{"a", false}, {"b", false}, {"c", false}}},
    {"exactly 256 characters", k256 + "\nz\n", {{k256, false}, {"z", false}}},
    {"256 characters and CRLF", k256 + "\r\n", {{k256, false}}},
    {"257 characters", k256 + "b\n", {{k256, true}}},
    {"257 characters without a line end", k256 + "b", {{k256, true}}},
    {"blanks beyond column 256", k256 + std::string(44, ' ') + "\n", {{k256, false}}},
    {"blanks beyond column 256 and CRLF", k256 + "   \r\n", {{k256, false}}},
    {"text after blanks beyond column 256", k256 + std::string(40, ' ') + "x\n", {{k256, true}}},
    {"tab beyond column 256", k256 + "\t\n", {{k256, true}}},
    {"300-character line then a short one",
     k256 + std::string(44, 'c') + "\nnext\n",
     {{k256, true}, {"next", false}}},
    {"longest line the reader takes", std::string(65536, 'x') + "\ny\n",
     {{std::string(256, 'x'), true}, {"y", false}}},
    {"longest line of blanks", "a" + std::string(65535, ' ') + "\r\ny\n",
     {{"a" + std::string(255, ' '), false}, {"y", false}}},
};

TEST(TextInputFile, ReadsLinesTable) {
  for (const Line_Case& c : kLineCases) {
    SCOPED_TRACE(c.Name);
    Temp_Text_File Temp(c.File_Text);
    Text_Input_File File;
    ASSERT_TRUE(File.Open(Temp.Name()));
    EXPECT_EQ(File.Line_Number(), 0);
    std::string Line = "stale";
    int i_Line = 0;
    for (const Expected_Line& Expected : c.Lines) {
      ++i_Line;
      SCOPED_TRACE(i_Line);
      ASSERT_TRUE(File.Read_Line(Line));
      EXPECT_EQ(Line, Expected.Text);
      EXPECT_EQ(File.Line_Number(), i_Line);
      EXPECT_EQ(File.Last_Line_Was_Cut(), Expected.b_Cut);
      EXPECT_FALSE(File.Last_Line_Was_Overlong());
    }
    // The end of the file: no line, no cut, the count stays; and again.
    for (int i = 0; i < 2; ++i) {
      Line = "stale";
      EXPECT_FALSE(File.Read_Line(Line));
      EXPECT_EQ(Line, "");
      EXPECT_FALSE(File.Last_Line_Was_Cut());
      EXPECT_EQ(File.Line_Number(), i_Line);
    }
  }
}

// A line longer than the bound is returned cut and marked overlong, and the
// file is read no further, so a file that never ends a line costs neither
// memory nor time beyond the bound.
TEST(TextInputFile, OverlongLineEndsTheReading) {
  struct Overlong_Case {
    const char* Name;
    std::string File_Text;
    int i_Line;  // number of the overlong line
  };
  const Overlong_Case kCases[] = {
      {"one character over, then more lines", std::string(65537, 'x') + "\ny\nz\n", 1},
      {"blanks over the bound", "a" + std::string(65536, ' ') + "\ny\n", 1},
      {"second line of NUL bytes without a line end",
       "QUARNP9\n" + std::string(200000, '\0'), 2},
  };
  for (const Overlong_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Text_File Temp(c.File_Text);
    Text_Input_File File;
    ASSERT_TRUE(File.Open(Temp.Name()));
    std::string Line;
    for (int i = 1; i < c.i_Line; ++i) {
      ASSERT_TRUE(File.Read_Line(Line));
      EXPECT_FALSE(File.Last_Line_Was_Overlong());
    }
    ASSERT_TRUE(File.Read_Line(Line));
    EXPECT_EQ(Line.size(), 256u);
    EXPECT_TRUE(File.Last_Line_Was_Overlong());
    EXPECT_TRUE(File.Last_Line_Was_Cut());
    EXPECT_EQ(File.Line_Number(), c.i_Line);
    EXPECT_FALSE(File.Read_Line(Line));
    EXPECT_EQ(Line, "");
    EXPECT_FALSE(File.Last_Line_Was_Overlong());
    EXPECT_EQ(File.Line_Number(), c.i_Line);
    // Opening the file again starts afresh.
    ASSERT_TRUE(File.Open(Temp.Name()));
    ASSERT_TRUE(File.Read_Line(Line));
    EXPECT_EQ(File.Line_Number(), 1);
  }
}

// A reader given its own bound (the name files') takes a line of exactly that
// many characters, blanks counted, and stops at the first line past it.
TEST(TextInputFile, ReaderWithItsOwnBoundStopsPastIt) {
  constexpr int kBound = 1024;
  struct Bound_Case {
    const char* Name;
    std::string File_Text;
    bool b_First_Cut;       // the first line holds more than 256 characters
    bool b_First_Overlong;  // and more than the bound: nothing after it is read
  };
  const Bound_Case kCases[] = {
      {"a line of the bound", std::string(kBound, 'x') + "\ny\n", true, false},
      {"blanks up to the bound", "a" + std::string(kBound - 1, ' ') + "\ny\n", false, false},
      {"a line one past the bound", std::string(kBound + 1, 'x') + "\ny\n", true, true},
      {"blanks one past the bound", "a" + std::string(kBound, ' ') + "\ny\n", true, true},
  };
  for (const Bound_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Text_File Temp(c.File_Text);
    Text_Input_File File(kBound);
    ASSERT_TRUE(File.Open(Temp.Name()));
    std::string Line;
    ASSERT_TRUE(File.Read_Line(Line));
    EXPECT_EQ(Line.size(), 256u);  // the record, blanks kept
    EXPECT_EQ(File.Last_Line_Was_Cut(), c.b_First_Cut);
    EXPECT_EQ(File.Last_Line_Was_Overlong(), c.b_First_Overlong);
    EXPECT_EQ(File.Read_Line(Line), !c.b_First_Overlong);
    EXPECT_EQ(Line, c.b_First_Overlong ? "" : "y");
  }
  // A device that never ends a line gives one overlong line and then nothing.
  Text_Input_File Zero(kBound);
  ASSERT_TRUE(Zero.Open("/dev/zero"));
  std::string Line;
  ASSERT_TRUE(Zero.Read_Line(Line));
  EXPECT_EQ(Line, std::string(256, '\0'));
  EXPECT_TRUE(Zero.Last_Line_Was_Overlong());
  EXPECT_FALSE(Zero.Read_Line(Line));
}

TEST(TextInputFile, MissingFileReadsNothing) {
  Text_Input_File File;
  EXPECT_FALSE(File.Is_Open());
  std::string Line = "stale";
  EXPECT_FALSE(File.Read_Line(Line));
  EXPECT_EQ(Line, "");
  const std::string Missing =
      (std::filesystem::temp_directory_path() / "quarn_no_such_folder" / "none.txt").string();
  EXPECT_FALSE(File.Open(Missing));
  EXPECT_FALSE(File.Is_Open());
  EXPECT_FALSE(File.Read_Line(Line));
}

TEST(TextInputFile, ReopenStartsAgainFromTheFirstLine) {
  Temp_Text_File First(k256 + "x\nsecond\n");
  Temp_Text_File Second("other\n");
  Text_Input_File File;
  std::string Line;
  ASSERT_TRUE(File.Open(First.Name()));
  ASSERT_TRUE(File.Read_Line(Line));
  EXPECT_TRUE(File.Last_Line_Was_Cut());
  ASSERT_TRUE(File.Open(Second.Name()));
  EXPECT_EQ(File.Line_Number(), 0);
  EXPECT_FALSE(File.Last_Line_Was_Cut());
  ASSERT_TRUE(File.Read_Line(Line));
  EXPECT_EQ(Line, "other");
  EXPECT_EQ(File.Line_Number(), 1);
  File.Close();
  EXPECT_FALSE(File.Is_Open());
  ASSERT_TRUE(File.Open(First.Name()));
  ASSERT_TRUE(File.Read_Line(Line));
  ASSERT_TRUE(File.Read_Line(Line));
  EXPECT_EQ(Line, "second");
  EXPECT_EQ(File.Line_Number(), 2);
}

}  // namespace
