// Tests of the keyword dispatch, TITLE, the end of the file and the checks made after END.
#include <gtest/gtest.h>

#include <string>

#include "base/platform.hpp"
#include "input/input_model.hpp"
#include "run/quarn.h"
#include "tests/input/reader_fixture.hpp"
#include "tests/support/minimal_input.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

const std::string kTitle = "TITLE\nline 1\nline 2\nline 3\nline 4\nline 5\n";

// A steel pipe and an elastic section carry their own bending stiffness; a
// section of user curves needs the section analysis.
const std::string kUserCurveSection =
    "SECTIONS\n1\n1\n13\n50.0\n0.0\n24.0\n1\n100.0\n2\n1000.0\n1.0e9\n2000.0\n1.0e9\n";
// The 50.0 after the type code 4 is the section length, which is also the pile length in the
// ground-surface test: ten lengths give the 500 quoted in its messages.
const std::string kPipeSection =
    "SECTIONS\n1\n1\n4\n50.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";
const std::string kElasticSection =
    "SECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n24.0\n24.0\n37.7\n37.7\n2500.0\n2500.0\n";

// `Line` must hold at most 256 characters. The subtraction is unsigned, so a longer line would
// wrap to a huge count and the string constructor would throw.
std::string Padded_256(const std::string& Line) { return Line + std::string(256 - Line.size(), ' '); }

// The line under the shown line that says where it stands in the input file.
std::string Place_Line(int i_Line, bool b_Blank) {
  return "Line " + std::to_string(i_Line) + " of the input file" +
         (b_Blank ? "; the line is blank." : ".");
}

// The unrecognised-line block as the report and the message file show it, for
// `Line` standing on line i_Line of the input file.
std::string Unrecognized_Block(const std::string& Line, int i_Line) {
  // An empty line counts as blank too, since find_first_not_of finds nothing in it. Blanks and
  // tabs are the only characters that are looked past.
  const bool b_Blank = Line.find_first_not_of(" \t") == std::string::npos;
  // The offending line is shown filled up to 256 columns, so its trailing blanks are part of the
  // expected text and a match on the bare line followed by a newline would fail.
  return "\n\n***** Input Error No. 99 *****\n\n"
         "The following line is unrecognized or is out-of-order\n\n" +
         Padded_256(Line) + "\n" + Place_Line(i_Line, b_Blank) + "\n\n\n";
}

struct Keyword_Case {
  const char* Name;
  std::string Line;
  // The code that Read_All returns, with 0 for a line taken as the TITLE keyword. Refused lines
  // give 199, while the texts print the same error as 99, the code less 100.
  int i_Expected_Error;
};

// Trailing blanks are the only difference from the keyword that is accepted. A leading blank,
// lower case, a trailing tab or further text each make the line unrecognised, and blank lines
// between blocks are not skipped either.
TEST(ReadInputData, KeywordMatchesTheWholeLineUpToTrailingBlanks) {
  const Keyword_Case kCases[] = {
      {"trailing blanks", "TITLE   ", 0},
      {"leading blank", " TITLE", 199},
      {"lower case", "title", 199},
      {"tab after", "TITLE\t", 199},
      {"empty line", "", 199},
      {"blanks and a tab", " \t ", 199},
      {"keyword with text after", "TITLE 2", 199},
  };
  for (const Keyword_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Reader_Fixture Run(c.Line + "\na\nb\nc\nd\ne\n" + kOptionsUS + "END\n");
    EXPECT_EQ(Run.Read_All(), c.i_Expected_Error);
    if (c.i_Expected_Error == 0) continue;
    const std::string Block = Unrecognized_Block(c.Line, 1);
    EXPECT_TRUE(Contains(Run.Report_Text(),
                         Block + "\n\nQuarn ended prematurely due to input error number INP00099\n"));
    // The block must follow the opening message directly, which shows that no block announced
    // itself with a progress line before the refusal.
    EXPECT_TRUE(Contains(Run.Message_Text(), "Input of data begun\n\n" + Block));
  }
}

TEST(ReadInputData, UnrecognizedLineEndsTheRunWithInputError99) {
  // The tag, then the ten lines of kOptionsUS: the line is line 12.
  const QGO_Run Run = Run_QGO("QUARNP9\n" + std::string(kOptionsUS) + "LOADING CASES\nEND\n");
  EXPECT_EQ(Run.i_Result, 199);
  EXPECT_TRUE(Contains(Run.Messages, "Reading analysis options\n" +
                                         Unrecognized_Block("LOADING CASES", 12) +
                                         "\nThe analysis ended due to input error No. 99.\n"));
  EXPECT_FALSE(Contains(Run.Messages, "Reading of input data completed"));
  EXPECT_TRUE(Contains(Run.Report, Unrecognized_Block("LOADING CASES", 12)));
  EXPECT_TRUE(Contains(Run.Report, "Quarn ended prematurely due to input error number INP00099\n"));
}

TEST(ReadInputData, TitleTakesTheNextFiveLinesWhole) {
  // The five lines are taken as text and not interpreted: the empty third line uses up a title
  // line instead of being skipped, and the quotes around the last one stay. The leading blanks of
  // the first survive Trimmed, the trailing blanks of the fourth do not.
  Reader_Fixture Run("TITLE\n  Pile A, leading blanks kept\nsecond\n\nfourth  \n'fifth'\n" +
                     std::string(kOptionsUS) + "END\n");
  ASSERT_EQ(Run.Read_All(), 0);
  EXPECT_EQ(Problem_Title.Line(1).Trimmed(), "  Pile A, leading blanks kept");
  EXPECT_EQ(Problem_Title.Line(2).Trimmed(), "second");
  EXPECT_TRUE(Problem_Title.Line(3).Is_Blank());
  EXPECT_EQ(Problem_Title.Line(4).Trimmed(), "fourth");
  EXPECT_EQ(Problem_Title.Line(5).Trimmed(), "'fifth'");
}

TEST(ReadInputData, ShortTitleSwallowsTheNextKeyword) {
  // The fifth title line is "OPTIONS", so its first option line is read as a keyword.
  Reader_Fixture Run("TITLE\na\nb\nc\nd\n" + std::string(kOptionsUS) + "END\n");
  EXPECT_EQ(Run.Read_All(), 199);
  EXPECT_EQ(Problem_Title.Line(5).Trimmed(), "OPTIONS");
  // With OPTIONS gone into the title, its first option line reaches the keyword dispatch, and that
  // is the line the report quotes. A title one line short is therefore reported at a place after
  // the real mistake.
  EXPECT_TRUE(Contains(Run.Report_Text(), Padded_256("Units USCS")));
}

TEST(ReadInputData, LinesAfterEndAreNeverRead) {
  // The first line after END would give error 199 if it were read, and the LOADING block after it
  // would fail on "x". A result of 0 with no load case shows that neither was reached.
  Reader_Fixture Run(kTitle + kOptionsUS + "END\nnot a keyword\nLOADING\nx\n");
  EXPECT_EQ(Run.Read_All(), 0);
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 0);
}

struct Premature_End_Case {
  const char* Name;
  std::string Text;
  // The text without the ten blanks that the message file puts in front of it; the check adds
  // them.
  const char* Detail;
};

TEST(ReadInputData, FileEndingEarlyIsPrematureEndNamingWhere) {
  const Premature_End_Case kCases[] = {
      {"no END line", kTitle + kOptionsUS,
       "The file ends in the keyword blocks (the line END is missing) after line 16."},
      {"inside TITLE", "TITLE\na\nb\n", "The file ends in TITLE block after line 3."},
      {"OPTIONS not closed", "OPTIONS\nUnits SI\nEND\n",
       "The file ends in OPTIONS block (END OPTIONS is missing) after line 3."},
      {"inside a load case", std::string(kOptionsUS) + "LOADING\n2\n1 1 100.0 0.0 0.0 1\n2 1 ",
       "LOADING block, case 2: the file ends before the record is complete."},
  };
  for (const Premature_End_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Reader_Fixture Run(c.Text);
    // The four places where a file can break off share one result code, 133; only the detail line
    // tells them apart.
    EXPECT_EQ(Run.Read_All(), 133);
    const std::string Messages = Run.Message_Text();
    EXPECT_TRUE(Contains(Messages, "**** Input Data Error No. 33 ****"));
    EXPECT_TRUE(Contains(Messages, std::string("          ") + c.Detail + "\n")) << Messages;
  }
}

TEST(ReadInputData, PrematureEndThroughQgoGivesResult133) {
  const QGO_Run Run = Run_QGO("QUARNP9\n" + kTitle);
  EXPECT_EQ(Run.i_Result, 133);
  EXPECT_TRUE(Contains(Run.Report, "**** Input Data Error No. 33 ****"));
  EXPECT_TRUE(Contains(Run.Report, "The file ends in the keyword blocks (the line END is missing) "
                                   "after line 7."));
  EXPECT_TRUE(Contains(Run.Messages, "The analysis ended due to input error No. 33.\n"));
}

TEST(ReadInputData, BothMultiplierKeywordsFillOneStoreAndTheLaterWins) {
  Reader_Fixture Run(
      "OPTIONS\nUnits USCS\nUsePYModifiers YES\nComputeEIOnly YES\nEND OPTIONS\n"
      "GROUPEFF\n2\n1 0.0 0.8 1.0\n2 10.0 0.7 1.0\n"
      "GROUP EFFECT FACTORS\n1\n1 5.0 0.5 1.5\nEND\n");
  ASSERT_EQ(Run.Read_All(), 0);
  // The count is replaced, not added to: two rows from GROUPEFF followed by one row from GROUP
  // EFFECT FACTORS give 1, not 3. Code that uses the multipliers must stop at this count, because
  // row 2 still holds the values of the earlier block.
  EXPECT_EQ(PY_Multiplier.i_Number_of_PY_Multipliers, 1);
  EXPECT_EQ(PY_Multiplier.rd_PY_Multiplier_Depth(1), 5.0);
  EXPECT_EQ(PY_Multiplier.rd_p_Multiplier(1), 0.5);
  EXPECT_EQ(PY_Multiplier.rd_y_Multiplier(1), 1.5);
  EXPECT_EQ(PY_Multiplier.rd_PY_Multiplier_Depth(2), 10.0);  // untouched by the later block
}

TEST(ReadInputData, ProgressLinesFollowTheBlocksInFileOrder) {
  Reader_Fixture Run(kTitle +
                     "OPTIONS\nUnits USCS\nComputeEIOnly YES\nUsePYModifiers YES\n"
                     "PrintPYCurves YES\nEND OPTIONS\n"
                     "AXIAL THRUST LOADS\n1\n1 100.0\n"
                     "TIP SHEAR\n1\n1 0.1 10.0\n"
                     "PILE BATTER AND SLOPE\n0.0\n0.0\n"
                     "GROUPEFF\n1\n1 0.0 1.0 1.0\n"
                     "LOADING\n1\n1 1 0.0 0.0 0.0 1\n"
                     "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\n"
                     "FOUNDATION STIFFNESS\n0\n10\n0\n"
                     "END\n");
  ASSERT_EQ(Run.Read_All(), 0);
  // The whole text is compared, so a line too many or too few fails the test as well as a wrong
  // order. The FOUNDATION STIFFNESS block given here leaves no progress line, and the line about
  // completed reading is not written by Read_All.
  EXPECT_EQ(Run.Message_Text(),
            "Input of data begun\n\n"
            "Reading title data\n"
            "Reading analysis options\n"
            "Reading axial thrust force data for EI-only computations\n"
            "Reading tip shear data\n"
            "Reading pile batter and ground slope angles\n"
            "Reading p-y multiplier data\n"
            "Reading pile head loading data\n"
            "Reading p-y output depths and optional y-values data\n");
}

struct After_End_Case {
  const char* Name;
  std::string Text;
  int i_Expected_Error;
  const char* Text_Shown;  // a line of the report, "" for none
};

// The cases leave out one more requirement at a time and so fix the order of the checks: Units
// (137), then pile increments (155), iterations limit (181) and deflection limit (175). A file
// that lacks several of them gets the code of the first.
TEST(ReadInputData, ChecksAfterEndSettleTheWholeFile) {
  // Values that pass all three lateral checks: 100 increments against a minimum of 40, 100
  // iterations against a minimum of 30, and a deflection limit above zero. A case using them can
  // fail only for the reason it is named after.
  const std::string Lateral_Limits =
      "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n";
  // A ComputeEIOnly line that says NO is different from having no such line. With NO, the
  // interaction option is refused and a user-curve section is allowed; without the line it is the
  // other way round. Pipe and elastic sections pass without it.
  const After_End_Case kCases[] = {
      {"no OPTIONS block", "END\n", 137,
       "          The OPTIONS block has no valid Units line: add \"Units USCS\" or \"Units SI\"."},
      {"Units line misspelt", "OPTIONS\nUnits US\n" + Lateral_Limits + "END OPTIONS\nEND\n", 137,
       "          The OPTIONS block has no valid Units line: add \"Units USCS\" or \"Units SI\"."},
      {"lateral without increments", "OPTIONS\nUnits USCS\nEND OPTIONS\nEND\n", 155,
       "Problem:  The number of pile increments is less than 40."},
      {"lateral without iterations limit",
       "OPTIONS\nUnits SI\nNumberPileIncrements\n100\nEND OPTIONS\nEND\n", 181,
       "Problem: Input value for iterations limit = 0 and is less than 30 iteractions"},
      {"lateral without deflection limit",
       "OPTIONS\nUnits SI\nNumberPileIncrements\n100\nIterationsLimit\n50\nEND OPTIONS\nEND\n", 175,
       "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero."},
      {"EI only needs no lateral limits", "OPTIONS\nUnits SI\nComputeEIOnly YES\nEND OPTIONS\nEND\n",
       0, ""},
      {"user-curve section without ComputeEIOnly",
       "OPTIONS\nUnits USCS\n" + Lateral_Limits + "END OPTIONS\n" + kUserCurveSection + "END\n",
       137,
       "          Pile section 1 needs the nonlinear section analysis, but the OPTIONS block has no "
       "ComputeEIOnly line: add \"ComputeEIOnly NO\"."},
      {"pipe section without ComputeEIOnly",
       "OPTIONS\nUnits USCS\n" + Lateral_Limits + "END OPTIONS\n" + kPipeSection + "END\n", 0, ""},
      {"elastic section without ComputeEIOnly",
       "OPTIONS\nUnits USCS\n" + Lateral_Limits + "END OPTIONS\n" + kElasticSection + "END\n", 0, ""},
      {"interaction with ComputeEIOnly NO",
       "OPTIONS\nUnits USCS\nComputeEIOnly NO\nComputeInteraction YES\nAASHTO\n" + Lateral_Limits +
           "END OPTIONS\nEND\n",
       136,
       "          ComputeInteraction YES cannot be combined with ComputeEIOnly YES or NO: the "
       "interaction option builds no list of axial thrusts for the section analysis."},
      {"interaction with ComputeEIOnly YES",
       "OPTIONS\nUnits USCS\nComputeEIOnly YES\nComputeInteraction YES\nACI318\nEND OPTIONS\nEND\n",
       136, ""},
      {"interaction without ComputeEIOnly",
       "OPTIONS\nUnits USCS\nComputeInteraction YES\nEurocode2\n" + Lateral_Limits +
           "END OPTIONS\nEND\n",
       0, ""},
      {"the Units check comes first", "OPTIONS\nComputeEIOnly NO\nEND OPTIONS\nEND\n", 137, ""},
  };
  for (const After_End_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Reader_Fixture Run(c.Text);
    EXPECT_EQ(Run.Read_All(), c.i_Expected_Error);
    // An empty text means that the return code alone is checked. Some failing cases use this too,
    // where another case already covers the wording.
    if (*c.Text_Shown != '\0') {
      const std::string Report = Run.Report_Text();
      EXPECT_TRUE(Contains(Report, std::string(c.Text_Shown) + "\n")) << Report;
    }
  }
}

struct Qgo_Case {
  const char* Name;
  std::string Text;       // after the tag
  // The value returned by the run: the printed error number plus 100.
  int i_Result;
  const char* Shown;      // a text of the error block in the report and the message file
};

// Repeats a selection of the checks made after END through a complete run, to show that the code
// reaches the caller and that the error block reaches both the report and the message file.
TEST(ReadInputData, ErrorsOfTheWholeFileEndTheRunWithTheirResultCodes) {
  const std::string Limits =
      "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n";
  // The case without a deflection limit has exactly 40 increments and 30 iterations, the lowest
  // values accepted. It gets past those two checks and stops at 175; one less of either would give
  // 155 or 181 instead.
  const Qgo_Case kCases[] = {
      {"no Units line", kTitle + "END\n", 137, "The OPTIONS block has no valid Units line"},
      {"no increments", "OPTIONS\nUnits USCS\nEND OPTIONS\nEND\n", 155,
       "**** Input Data Error No. 55 ****\n\n"
       "Problem:  The number of pile increments is less than 40.\n"},
      {"no deflection limit",
       "OPTIONS\nUnits SI\nNumberPileIncrements\n40\nIterationsLimit\n30\nEND OPTIONS\nEND\n", 175,
       "**** Input Data Error No. 75 ****"},
      {"user curves without ComputeEIOnly",
       "OPTIONS\nUnits USCS\n" + Limits + "END OPTIONS\n" + kUserCurveSection + "END\n", 137,
       "add \"ComputeEIOnly NO\"."},
      {"interaction with a section analysis",
       "OPTIONS\nUnits USCS\nComputeEIOnly YES\nComputeInteraction YES\nAASHTO\nEND OPTIONS\nEND\n",
       136, "ComputeInteraction YES cannot be combined with ComputeEIOnly YES or NO"},
      {"LRFD run without combinations",
       "OPTIONS\nUnits USCS\nUseLRFD YES\n" + Limits + "END OPTIONS\n" +
           "LRFD LOADS\n1\n1 1 10.0 0.0 0.0 0\nEND\n",
       138, "The LRFD FACTORS AND CASES block is missing."},
  };
  for (const Qgo_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const QGO_Run Run = Run_QGO("QUARNP9\n" + c.Text);
    EXPECT_EQ(Run.i_Result, c.i_Result);
    Expect_In_Both_Files(Run, c.Shown);
    // The closing line prints the result less 100, so a result of 155 must appear as "No. 55".
    Expect_In_Both_Files(Run, "The analysis ended due to input error No. " +
                                  std::to_string(c.i_Result - 100) + ".\n");
  }
}

struct Thrust_List_Case {
  const char* Name;
  std::string Text;
  int i_Expected_Count;
  // Expected first entry of the list, in kips for these US inputs; 0.0 where the list must be
  // empty.
  double rd_First;
};

// The list needs a section and load cases, and stays empty with the interaction option or in an
// LRFD run. The first case gives 50000 lbs and then 20000 lbs; sorted upwards and divided by 1000,
// the list starts with 20.0.
TEST(ReadInputData, ThrustListIsBuiltAfterEndOnlyWithASectionAndWithoutInteraction) {
  const std::string Loading = "LOADING\n2\n1 1 100.0 0.0 50000.0 1\n2 1 200.0 0.0 20000.0 1\n";
  const Thrust_List_Case kCases[] = {
      {"section and load cases", std::string(kOptionsUS) + kPipeSection + Loading + "END\n", 2,
       20.0},
      {"no section", std::string(kOptionsUS) + Loading + "END\n", 0, 0.0},
      {"interaction option",
       "OPTIONS\nUnits USCS\nComputeInteraction YES\nAASHTO\n"
       "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n1.0\n"
       "END OPTIONS\n" + kElasticSection + Loading + "END\n",
       0, 0.0},
      {"LRFD run", "OPTIONS\nUnits USCS\nComputeEIOnly YES\nUseLRFD YES\nEND OPTIONS\n" +
                       kPipeSection + Loading + "END\n",
       0, 0.0},
  };
  for (const Thrust_List_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Reader_Fixture Run(c.Text);
    ASSERT_EQ(Run.Read_All(), 0) << Run.Report_Text();
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, c.i_Expected_Count);
    // Entry 1 is looked at even when the count is 0, so an empty list must also hold zero there
    // and not a thrust left by the case before.
    EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(1), c.rd_First);
  }
}

TEST(ReadInputData, MinimalLateralInputReachesReadingCompleted) {
  // The echo then finds no pile: only the reading is checked here.
  const QGO_Run Run = Run_QGO("QUARNP9\n" + kTitle + kOptionsUS + "END\n");
  EXPECT_TRUE(Contains(Run.Messages,
                       "Reading analysis options\nReading of input data completed\n\n"));
}

// A file written with a UTF-8 byte-order mark, or with carriage returns alone
// as line ends, is the same file: the run writes the same report and messages.
TEST(ReadInputData, ByteOrderMarkAndCarriageReturnLineEndsReadAsThePlainFile) {
  // One fixed time for all the runs in this test. Without it the reports could differ in date and
  // time alone and the exact comparisons below would fail.
  const Local_Date_Time When = {2026, 12, 31, 23, 59, 58};
  Set_Local_Date_Time_Override(&When);
  // The last four characters of the text are the line END with its line feed. The LOADING block
  // must go in front of them, because nothing after END is read.
  const std::string Plain =
      std::string(kMinimalInput).insert(std::string(kMinimalInput).size() - 4,
                                        "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n");
  auto With_Line_End = [&](const std::string& End) {
    std::string Text;
    // Each line feed is exchanged for `End` and other characters are copied as they are, so "a\nb"
    // becomes "a\r\nb" for CR LF. Plain itself must hold line feeds only.
    for (char c : Plain) Text += c == '\n' ? End : std::string(1, c);
    return Text;
  };
  const std::string Mark = "\xEF\xBB\xBF";
  struct Variant {
    const char* Name;
    std::string Text;
  };
  const Variant kVariants[] = {
      {"byte-order mark", Mark + Plain},
      {"CR line ends", With_Line_End("\r")},
      {"byte-order mark and CR line ends", Mark + With_Line_End("\r")},
      {"byte-order mark and CR LF line ends", Mark + With_Line_End("\r\n")},
  };
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Plain);
  ASSERT_EQ(QGO(0, 0), 0);
  // Both files of the plain run are read before the loop starts, because the runs share one folder
  // and write to the same file names.
  const std::string Report = Folder.Read_File("run.out");
  const std::string Messages = Without_Run_Times(Folder.Read_File("run.msg"));
  // Makes sure that the plain run got as far as the loading table and the computed responses.
  // Otherwise two equally short reports could match and the comparison would prove little.
  ASSERT_TRUE(Contains(Report, "Pile-head Loading and Pile-head Fixity Conditions"));
  ASSERT_TRUE(Contains(Report, "Summary of Pile-head Responses"));
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.Name);
    Folder.Prepare_Run(v.Text);
    EXPECT_EQ(QGO(0, 0), 0);
    EXPECT_EQ(Folder.Read_File("run.out"), Report);
    EXPECT_EQ(Without_Run_Times(Folder.Read_File("run.msg")), Messages);
  }
  // Takes the fixed time away again so that it does not carry over into the tests that run later.
  Set_Local_Date_Time_Override(nullptr);
}

// A line longer than the reader takes (a file that never ends a line, such as
// a device of endless zero bytes) ends the run at once with input error 32
// naming the line, whichever reading meets it.
TEST(ReadInputData, OverlongLineIsInputError32NamingTheLine) {
  // One character above the limit, the shortest line that is refused. The parentheses matter: with
  // braces the two values would become a list of two characters instead of a count and a fill
  // character.
  const std::string kLong(Text_Input_File::MAX_PHYSICAL_LINE + 1, 'x');
  struct Overlong_Case {
    const char* Name;
    std::string Text;
    const char* Detail;
  };
  const Overlong_Case kCases[] = {
      {"tag line of zero bytes", std::string(300000, '\0'),
       "Input file, line 1: the line is longer than 65536 characters; the file is read no "
       "further."},
      {"tag followed by an endless line", "QUARNP9 " + kLong,
       "Input file, line 1: the line is longer than 65536 characters; the file is read no "
       "further."},
      {"keyword line", "QUARNP9\n" + kTitle + kLong + "\nEND\n",
       "Input file, line 8: the line is longer than 65536 characters; the file is read no "
       "further."},
      {"option line", "QUARNP9\nOPTIONS\n" + std::string(70000, ' ') + "\nEND OPTIONS\nEND\n",
       "Input file, line 3: the line is longer than 65536 characters; the file is read no "
       "further."},
      {"value record", "QUARNP9\n" + std::string(kOptionsUS) + "SECTIONS\n" +
                           std::string(100000, '1'),
       "SECTIONS block, number of sections, line 13: the line is longer than 65536 "
       "characters; the file is read no further."},
  };
  for (const Overlong_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const QGO_Run Run = Run_QGO(c.Text);
    EXPECT_EQ(Run.i_Result, 132);
    Expect_In_Both_Files(Run, "**** Input Data Error No. 32 ****");
    Expect_In_Both_Files(Run, std::string("\n          ") + c.Detail + "\n");
    EXPECT_TRUE(Contains(Run.Report, "Quarn ended prematurely due to input error number INP00032"));
  }
}

// A ground surface far above the pile head is refused before any analysis:
// the layering correction would search for equivalent depths as far down
// (1e25 ft never ended). Ten pile lengths above the head is still read.
TEST(ReadInputData, GroundMoreThanTenPileLengthsAboveTheHeadIsInputError37) {
  // `Top` goes into the first soil layer as text, so the reader sees the number just as the case
  // writes it. The rest of the input stays the same, and the section length of 50 sets the limit
  // at -500.
  auto Input = [](const std::string& Top) {
    return "QUARNP9\n" + kTitle + kOptionsUS + kPipeSection + "SOIL LAYERS\n2\n16 " + Top +
           " 1.0\n110 100\n110 100\n7 1.0 60.0\n62 30 25\n62 30 25\n"
           "LOADING\n1\n1 1 1000.0 0.0 0.0 1\nEND\n";
  };
  struct Case {
    const char* Top;
    const char* Detail;
  };
  // The bound is tried at its edge as well as far beyond it: -500.001 is refused here, while -500
  // is accepted at the end of the test. The message prints the number in its own form, so "-1e25"
  // comes back as "-1e+25".
  const Case kCases[] = {
      {"-1e25", "SOIL LAYERS block, layer 1: the top depth -1e+25 puts the ground surface more "
                "than 10 pile lengths (500) above the pile head."},
      {"-1e20", "SOIL LAYERS block, layer 1: the top depth -1e+20 puts the ground surface more "
                "than 10 pile lengths (500) above the pile head."},
      {"-500.001", "SOIL LAYERS block, layer 1: the top depth -500.001 puts the ground surface "
                   "more than 10 pile lengths (500) above the pile head."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Top);
    const QGO_Run Run = Run_QGO(Input(c.Top));
    EXPECT_EQ(Run.i_Result, 137);
    Expect_In_Both_Files(Run, std::string("\n          ") + c.Detail + "\n");
    // The refusal comes while the input is still being read, before the line that announces
    // completed reading.
    EXPECT_FALSE(Contains(Run.Messages, "Reading of input data completed"));
  }
  // Dropping eight characters removes the tag line, seven letters and a line feed, since the
  // fixture's text starts at the first keyword. Exactly ten pile lengths above the head must still
  // be accepted.
  Reader_Fixture Highest(Input("-500").substr(8));
  EXPECT_EQ(Highest.Read_All(), 0) << Highest.Report_Text();
}

}  // namespace
