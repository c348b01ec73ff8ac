// Input error 99 blocks name the line of the input file they are about, and say when it is blank.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/input/reader_fixture.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// One input that ends with input error 99. `Input` marks with '@' the start of
// the line the block is about (the marker is removed before the run); the
// test counts that line's number from the text itself.
struct Place_Case {
  const char* Name;
  std::string Input;
  bool b_Shows_Line;  // the block shows the line as a 256-character field
  bool b_Bom_Crlf;    // written with a byte-order mark and CR LF line ends
};

const std::string kTitle = "TITLE\nPile A\nsoft clay over sand\n\n\nfifth title line\n";
const std::string kPipe = "1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";
const std::string kShaft = "SECTIONS\n1\n1\n1\n60.0\n0.0\n36.0\n4000.0\n0.75\n";
const std::string kDefaultTensile = "Use default concrete tensile strength\n";
const std::string kSand = "SOIL LAYERS\n1\n6 0.0 70.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n";
// The load record runs over four lines, one of them empty.
const std::string kLoading = "LOADING\n1\n1 1\n20000.0\n\n0.0 0.0 1\n";

std::string Head() { return "QUARNP9\n" + kTitle + kOptionsUS; }

const Place_Case kCases[] = {
    {"empty line after a five-line title", "QUARNP9\n" + kTitle + "@\n" + kOptionsUS + "END\n",
     true, false},
    {"blanks and a tab after a five-line title",
     "QUARNP9\n" + kTitle + "@  \t  \n" + kOptionsUS + "END\n", true, false},
    {"stray value after a load record over several lines",
     Head() + "SECTIONS\n1\n" + kPipe + kSand + kLoading + "@0.5\nEND\n", true, false},
    {"misspelt keyword deep in the file",
     Head() + "SECTIONS\n1\n" + kPipe + "@SOIL LAYER\n1\n", true, false},
    {"misspelt keyword, byte-order mark and CR LF line ends",
     Head() + "SECTIONS\n1\n" + kPipe + "@SOIL LAYER\n1\n", true, true},
    {"section out of order", Head() + "SECTIONS\n2\n" + kPipe + "\n@3\n4\n", false, false},
    {"concrete tensile-strength line", Head() + kShaft + "@Use default tensile strength\n", true,
     false},
    {"concrete stress-strain line", Head() + kShaft + kDefaultTensile + "@Use internal curve\n",
     true, false},
    {"concrete curve point out of order: the option line",
     Head() + kShaft + kDefaultTensile +
         "@Input stress-strain curve for concrete\n3\n1 0.0 0.0\n\n3 0.002\n4000.0\n",
     true, false},
    {"interaction code two lines below its option line",
     "QUARNP9\nOPTIONS\nUnits USCS\n@ComputeInteraction YES\n\naci318\nEND OPTIONS\nEND\n", true,
     false},
};

// `Text` with LF line ends turned into CR LF, after a UTF-8 byte-order mark.
std::string With_Bom_And_Crlf(const std::string& Text) {
  std::string Out = "\xEF\xBB\xBF";
  for (char c : Text) {
    if (c == '\n') Out += '\r';
    Out += c;
  }
  return Out;
}

TEST(UnrecognizedLinePlace, Error99BlockNamesTheLineInBothFiles) {
  for (const Place_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const std::size_t i_Mark = c.Input.find('@');
    ASSERT_NE(i_Mark, std::string::npos);
    ASSERT_EQ(c.Input.find('@', i_Mark + 1), std::string::npos);
    const int i_Line = 1 + static_cast<int>(std::count(c.Input.begin(),
                                                        c.Input.begin() + i_Mark, '\n'));
    const std::string Line = c.Input.substr(i_Mark + 1, c.Input.find('\n', i_Mark) - i_Mark - 1);
    const bool b_Blank = Line.find_first_not_of(" \t") == std::string::npos;
    const std::string Input = c.Input.substr(0, i_Mark) + c.Input.substr(i_Mark + 1);

    const QGO_Run Run = Run_QGO(c.b_Bom_Crlf ? With_Bom_And_Crlf(Input) : Input);
    ASSERT_EQ(Run.i_Result, 199) << Run.Messages;
    const std::string Place = "Line " + std::to_string(i_Line) + " of the input file" +
                              (b_Blank ? "; the line is blank." : ".");
    std::string Block = "\n\n***** Input Error No. 99 *****\n\n";
    if (c.b_Shows_Line) {
      std::string Field = Line;
      while (!Field.empty() && Field.back() == ' ') Field.pop_back();
      Field.resize(256, ' ');
      Block += "The following line is unrecognized or is out-of-order\n\n" + Field + "\n";
    } else {
      Block += "The input line was unrecognized or is out-of-order\n";
    }
    Block += Place + "\n\n\n";
    EXPECT_TRUE(Contains(Run.Report, Block)) << Run.Report;
    EXPECT_TRUE(Contains(Run.Messages, Block)) << Run.Messages;
  }
}

}  // namespace
