// The run frame through QGO: name files, run files, tag, end step, result codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/platform.hpp"
#include "run/quarn.h"
#include "tests/support/minimal_input.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// Runs QGO and returns its result with what it wrote to standard error.
int Run_Capturing_Stderr(int b, std::string& Stderr) {
  testing::internal::CaptureStderr();
  const int i_Result = QGO(0, b);
  Stderr = testing::internal::GetCapturedStderr();
  return i_Result;
}

// Prepares the least run in `Folder`, puts `Names` in place of its NAMES.DAT
// and runs it as Run_Capturing_Stderr does.
int Run_With_Names(const Temp_Run_Folder& Folder, const std::string& Names, std::string& Stderr) {
  Folder.Prepare_Run(kMinimalInput);
  Folder.Write_File("NAMES.DAT", Names);
  return Run_Capturing_Stderr(0, Stderr);
}

TEST(RunFrame, NormalRunEndsNormallyInBothFiles) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(kMinimalInput);
  EXPECT_EQ(QGO(0, 0), 0);
  const std::string Messages = Folder.Read_File("run.msg");
  EXPECT_TRUE(Contains(Messages, "Input of data begun\n\nReading title data\n"
                                 "Reading analysis options\n"));
  EXPECT_TRUE(Contains(Messages, "Reading soil layering data\nReading of input data completed\n\n"));
  EXPECT_TRUE(Contains(Messages, "Completed Analysis of All Pile Loading Cases\n"));
  EXPECT_TRUE(Contains(Messages, "\nThe analysis ended normally. \n\n"));
  EXPECT_TRUE(Contains(Folder.Read_File("run.out"), "\nThe analysis ended normally. \n\n"));
  // Run times close the message file, with a decimal point and no leading blanks.
  const auto Lines = Folder.Read_Lines("run.msg");
  ASSERT_GE(Lines.size(), 2u);
  EXPECT_TRUE(Is_Run_Time_Line(Lines[Lines.size() - 2], kMPhiTimeLead)) << Lines[Lines.size() - 2];
  EXPECT_TRUE(Is_Run_Time_Line(Lines.back(), kTotalTimeLead)) << Lines.back();
  // No section is analysed, so the moment-curvature time is not measured but
  // written as 0: exact on any machine.
  EXPECT_EQ(Lines[Lines.size() - 2], "Runtime in moment-curvature computations = 0.000 seconds");
}

TEST(RunFrame, BendingPropertiesOnlyAnalysesEverySectionAndNoLoadCase) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(
      "QUARNP9\nTITLE\nEI only\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n"
      "SECTIONS\n2\n1\n4\n30.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
      "2\n4\n30.0\n0.0\n24.0\n0.375\n36000.0\n29000000.0\nEND\n");
  ASSERT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
  const std::string Messages = Folder.Read_File("run.msg");
  // The progress lines of each section, in order.
  std::size_t i_At = 0;
  for (const char* Line :
       {"Start computing nonlinear bending stiffness of EI only section 1\n",
        "Completed computing nonlinear bending stiffness of EI only section 1\n\n",
        "Start computing nonlinear bending stiffness of EI only section 2\n",
        "Completed computing nonlinear bending stiffness of EI only section 2\n\n"}) {
    SCOPED_TRACE(Line);
    i_At = Messages.find(Line, i_At);
    ASSERT_NE(i_At, std::string::npos);
  }
  EXPECT_FALSE(Contains(Messages, "Computing lateral response"));
  const std::string Report = Folder.Read_File("run.out");
  const std::string Dashes(80, '-');
  EXPECT_TRUE(Contains(Report, "\n" + Dashes + "\n" + std::string(5, ' ') +
                                   "Computations of Nominal Moment Capacity and Nonlinear "
                                   "Bending Stiffness\n" + Dashes + "\n\n"
                                   "Axial thrust force values were determined from pile-head "
                                   "loading conditions\n\n"
                                   "Number of Pile Sections Analyzed = 2\n\n"
                                   "Pile Section No. 1:\n-------------------\n"));
  EXPECT_TRUE(Contains(Report, "Pile Section No. 2:\n-------------------\n"));
  const auto Plot = Folder.Read_Lines("run.plot");
  ASSERT_GE(Plot.size(), 2u);
  EXPECT_EQ(Plot[0].substr(0, 15), "    2    1    0");
  EXPECT_EQ(Plot[1].substr(0, 5), "    2");
  // The sections write their own records; no load case, pushover or buckling record.
  for (const std::string& Record : Plot) {
    const std::string Tag = Record.size() > 104 ? Record.substr(104) : "";
    for (const char* Case_Tag : {"Line 9", "Line 10", "Line 11", "Line 16", "Line 18"})
      EXPECT_NE(Tag.rfind(Case_Tag, 0), 0u) << Record;
  }
}

TEST(RunFrame, PlotFileHoldsTheRunRecordsWithTagsFromColumn105) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(kMinimalInput);
  ASSERT_EQ(QGO(0, 2), 0);  // the plot file keeps points with the decimal comma
  const auto Lines = Folder.Read_Lines("run.plot");
  ASSERT_EQ(Lines.size(), 4u);
  const std::string Pad104(104, ' ');
  EXPECT_EQ(Lines[0], "    0    1    0" + Pad104.substr(15) +
                          "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
  EXPECT_EQ(Lines[1], "    1" + Pad104.substr(5) + "Line 2 : Total number of sections");
  EXPECT_EQ(Lines[2], "    0    0    0" + Pad104.substr(15) +
                          "Line 16: Number pushover steps computed, pushover BC type");
  EXPECT_EQ(Lines[3], "    0  0.0000000E+00  0.0000000E+00" + Pad104.substr(35) +
                          "Line 18: Number of buckling points computed, Vtop, Mtop");
}

TEST(RunFrame, DecimalCommaLeavesRunTimesWithAPoint) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(kMinimalInput);
  ASSERT_EQ(QGO(0, 2), 0);
  const auto Lines = Folder.Read_Lines("run.msg");
  ASSERT_GE(Lines.size(), 2u);
  EXPECT_TRUE(Is_Run_Time_Line(Lines[Lines.size() - 2], kMPhiTimeLead)) << Lines[Lines.size() - 2];
  EXPECT_TRUE(Is_Run_Time_Line(Lines.back(), kTotalTimeLead)) << Lines.back();
}

TEST(RunFrame, TwoCallsInOneProcessWriteIdenticalFiles) {
  const Local_Date_Time Fixed{2026, 12, 12, 10, 30, 0};
  Set_Local_Date_Time_Override(&Fixed);
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(kMinimalInput);
  ASSERT_EQ(QGO(0, 0), 0);
  const std::string Report = Folder.Read_File("run.out");
  const std::string Plot = Folder.Read_File("run.plot");
  const std::string Messages = Without_Run_Times(Folder.Read_File("run.msg"));
  ASSERT_EQ(QGO(0, 0), 0);
  EXPECT_EQ(Folder.Read_File("run.out"), Report);
  EXPECT_EQ(Folder.Read_File("run.plot"), Plot);
  EXPECT_EQ(Without_Run_Times(Folder.Read_File("run.msg")), Messages);
  Set_Local_Date_Time_Override(nullptr);
}

// The three files of a run, run times left out.
struct Run_Files_Text {
  std::string Report, Plot, Messages;
  bool operator==(const Run_Files_Text&) const = default;
};

Run_Files_Text Run_Once(Temp_Run_Folder& Folder, const std::string& Input, int& i_Result) {
  Folder.Prepare_Run(Input);
  i_Result = QGO(0, 0);
  return {Folder.Read_File("run.out"), Folder.Read_File("run.plot"),
          Without_Run_Times(Folder.Read_File("run.msg"))};
}

// A large run between two small ones and a small run between two large ones:
// state a larger run leaves (more nodes, layers, cases, output depths,
// warnings) must not show in the next. The examples are the large runs.
TEST(RunFrame, LargeSmallLargeCallsWriteTheSameFilesEachTime) {
  const Local_Date_Time Fixed{2026, 12, 12, 10, 30, 0};
  Set_Local_Date_Time_Override(&Fixed);
  int i_Examples = 0;
  for (const std::filesystem::directory_entry& Entry :
       std::filesystem::directory_iterator(Examples_Folder())) {
    if (Entry.path().extension() != ".inp") continue;
    ++i_Examples;
    SCOPED_TRACE(Entry.path().filename().string());
    const std::string Large = Read_Whole_File(Entry.path());
    Temp_Run_Folder Folder;
    int r_Small_1 = 0, r_Large_1 = 0, r_Small_2 = 0, r_Large_2 = 0;
    const Run_Files_Text Small_1 = Run_Once(Folder, kMinimalInput, r_Small_1);
    const Run_Files_Text Large_1 = Run_Once(Folder, Large, r_Large_1);
    const Run_Files_Text Small_2 = Run_Once(Folder, kMinimalInput, r_Small_2);
    const Run_Files_Text Large_2 = Run_Once(Folder, Large, r_Large_2);
    EXPECT_EQ(r_Small_1, 0);
    EXPECT_LE(r_Large_1, 0);
    EXPECT_EQ(r_Small_2, r_Small_1);
    EXPECT_EQ(r_Large_2, r_Large_1);
    EXPECT_EQ(Small_2.Report, Small_1.Report);
    EXPECT_EQ(Small_2.Plot, Small_1.Plot);
    EXPECT_EQ(Small_2.Messages, Small_1.Messages);
    EXPECT_EQ(Large_2.Report, Large_1.Report);
    EXPECT_EQ(Large_2.Plot, Large_1.Plot);
    EXPECT_EQ(Large_2.Messages, Large_1.Messages);
  }
  EXPECT_GE(i_Examples, 3);
  Set_Local_Date_Time_Override(nullptr);
}

TEST(RunFrame, MissingNamesFileIsRuntimeErrorTwoOnStandardError) {
  Temp_Run_Folder Folder;
  std::string Stderr;
  EXPECT_EQ(Run_Capturing_Stderr(0, Stderr), 202);
  EXPECT_TRUE(Contains(Stderr, "**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted.\n"));
  EXPECT_TRUE(Contains(Stderr, "Quarn ended prematurely due to runtime error number RUN00002"));
}

TEST(RunFrame, BlankOrMissingNamesAreRuntimeErrorSeventeen) {
  struct Case {
    const char* Names;
    const char* Text;
  };
  const Case kCases[] = {
      {"run.inp\nrun.out\nrun.plot\n",
       "Run message filename information is corrupted. No analysis performed."},
      {"run.inp\nrun.out\nrun.plot\n   \n",
       "Run message filename information is corrupted. No analysis performed."},
      {"\nrun.out\nrun.plot\nrun.msg\n",
       "Input data filename information corrupted. No analysis was performed."},
      {"run.inp\n\nrun.plot\nrun.msg\n",
       "Output filename information is corrupted. No analysis was performed."},
      {"run.inp\nrun.out\n\nrun.msg\n",
       "Plot output filename information is corrupted. No analysis was performed."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Names);
    Temp_Run_Folder Folder;
    std::string Stderr;
    EXPECT_EQ(Run_With_Names(Folder, c.Names, Stderr), 217);
    EXPECT_TRUE(Contains(Stderr, std::string("**** Runtime Error No. 17 ****\n\n") + c.Text));
  }
}

TEST(RunFrame, NamesWrittenOnWindowsReadTheSame) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(kMinimalInput);
  Folder.Write_File("NAMES.DAT", "run.inp\r\nrun.out\r\nrun.plot\r\nrun.msg\r\n");
  EXPECT_EQ(QGO(0, 0), 0);
  EXPECT_TRUE(Folder.Exists("run.msg"));
}

TEST(RunFrame, MissingInputFileIsAnErrorNamingTheFile) {
  Temp_Run_Folder Folder;
  std::string Stderr;
  EXPECT_EQ(Run_With_Names(Folder, "absent.inp\nrun.out\nrun.plot\nrun.msg\n", Stderr), 260);
  EXPECT_TRUE(Contains(Stderr, "absent.inp"));
  const std::string Messages = Folder.Read_File("run.msg");
  EXPECT_TRUE(Contains(Messages, "**** Runtime Error No. 60 ****"));
  EXPECT_TRUE(Contains(Messages, "absent.inp"));
  EXPECT_TRUE(Contains(Messages, "The analysis ended due to runtime error No. 60."));
}

TEST(RunFrame, OutputFolderMissingIsAnError) {
  Temp_Run_Folder Folder;
  std::string Stderr;
  EXPECT_EQ(Run_With_Names(Folder, "run.inp\nno_such_dir/run.out\nrun.plot\nrun.msg\n", Stderr),
            260);
  EXPECT_TRUE(Contains(Stderr, "no_such_dir/run.out"));
  EXPECT_TRUE(Contains(Folder.Read_File("run.msg"), "no_such_dir/run.out"));
}

TEST(RunFrame, InputNamedAsAnOutputIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* Names;
  };
  const Case kCases[] = {
      {"run.inp\nrun.inp\nrun.plot\nrun.msg\n"},
      {"run.inp\nrun.out\n./run.inp\nrun.msg\n"},
      {"run.inp\nrun.out\nrun.plot\nrun.out\n"},
      // The name files are read by the run too.
      {"run.inp\nNAMES.DAT\nrun.plot\nrun.msg\n"},
      {"run.inp\nrun.out\n./M_vs_EI_report_names.txt\nrun.msg\n"},
      {"run.inp\nrun.out\nrun.plot\nM_vs_EI_report_names.txt\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Names);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kMinimalInput);
    const std::string Mphi_Names = Folder.Read_File("M_vs_EI_report_names.txt");
    std::string Stderr;
    EXPECT_EQ(Run_With_Names(Folder, c.Names, Stderr), 262);
    EXPECT_EQ(Folder.Read_File("run.inp"), kMinimalInput);
    EXPECT_EQ(Folder.Read_File("NAMES.DAT"), c.Names);
    EXPECT_EQ(Folder.Read_File("M_vs_EI_report_names.txt"), Mphi_Names);
    EXPECT_FALSE(Folder.Exists("run.msg") && Folder.Read_File("run.msg").size() > 0);
    EXPECT_TRUE(Contains(Stderr, "**** Runtime Error No. 62 ****"));
  }
}

// Two outputs not yet created, one named from the run folder and one by its
// absolute name, are one file: the run refuses them rather than writing both
// into it.
TEST(RunFrame, OutputsNamedRelativeAndAbsoluteAreOneFile) {
  Temp_Run_Folder Folder;
  const std::string Absolute_Out = (Folder.Path() / "sub" / ".." / "run.out").string();
  for (const std::string& Names :
       {"run.inp\nrun.out\n" + Absolute_Out + "\nrun.msg\n",
        "run.inp\n" + Absolute_Out + "\nrun.plot\n./run.out\n"}) {
    SCOPED_TRACE(Names);
    std::string Stderr;
    EXPECT_EQ(Run_With_Names(Folder, Names, Stderr), 262);
    EXPECT_FALSE(Folder.Exists("run.out"));
    EXPECT_TRUE(Contains(Stderr, "**** Runtime Error No. 62 ****"));
  }
}

// An output that is a symbolic link to a file not yet made stands for that
// file: a link run.out -> run.plot and the plot file run.plot are one file,
// refused before anything is written. Outputs that are one character device
// (/dev/null) lose nothing to each other, and the run goes on.
TEST(RunFrame, OutputsAreOneFileByWhatTheyWouldWriteNotByTheirNames) {
  {
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kMinimalInput);
    std::filesystem::create_symlink("run.plot", Folder.Path() / "run.out");
    std::string Stderr;
    EXPECT_EQ(Run_With_Names(Folder, "run.inp\nrun.out\nrun.plot\nrun.msg\n", Stderr), 262);
    EXPECT_TRUE(Contains(Stderr, "**** Runtime Error No. 62 ****"));
    EXPECT_FALSE(Folder.Exists("run.plot"));
  }
  {
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kMinimalInput);
    std::string Stderr;
    EXPECT_EQ(Run_With_Names(Folder, "run.inp\n/dev/null\n/dev/null\nrun.msg\n", Stderr), 0)
        << Stderr;
    EXPECT_TRUE(Contains(Folder.Read_File("run.msg"), "The analysis ended normally."));
  }
}

// A name longer than the 256 characters of its field would be cut to the
// name of another file (".////run.out" to ".////run.ou"): it is the runtime
// error of its line, before any file is opened. A name of exactly 256
// characters is read whole.
TEST(RunFrame, NameLongerThanItsFieldIsTheErrorOfItsLine) {
  // `Name` in the working folder, written with i_Length characters.
  auto Padded = [](const std::string& Name, std::size_t i_Length) {
    return "." + std::string(i_Length - 1 - Name.size(), '/') + Name;
  };
  const std::string kNames[4] = {"run.inp", "run.out", "run.plot", "run.msg"};
  const char* const kTexts[4] = {"The name of the input data file is corrupted.",
                                 "The name of the output report file is corrupted.",
                                 "The name of the plot output file is corrupted.",
                                 "Name of runtime message file is corrupted"};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(kNames[k]);
    std::string Names;
    for (int j = 0; j < 4; ++j) Names += (j == k ? Padded(kNames[j], 257 + 2 * j) : kNames[j]) + "\n";
    Temp_Run_Folder Folder;
    std::string Stderr;
    EXPECT_EQ(Run_With_Names(Folder, Names, Stderr), 203 + k);
    EXPECT_TRUE(Contains(Stderr, "**** Runtime Error No. " + std::to_string(3 + k) + " ****\n\n" +
                                     kTexts[k] + "\n"));
    for (const char* Cut : {"run.in", "run.ou", "run.plo", "run.ms", "run.msg", "run.out"}) {
      EXPECT_FALSE(Folder.Exists(Cut)) << Cut;
    }
  }
  Temp_Run_Folder Folder;
  std::string Stderr;
  EXPECT_EQ(Run_With_Names(Folder, "run.inp\n" + Padded("run.out", 256) + "\nrun.plot\nrun.msg\n",
                           Stderr),
            0);
  EXPECT_TRUE(Folder.Exists("run.out"));
}

// A name line of megabytes is the same error as a name one character too long:
// the run reads a few kilobytes of it, and neither standard error nor any file
// receives the line, so what is written stays small whatever its length.
TEST(RunFrame, NameLineOfMegabytesIsTheErrorOfItsLineWithoutAnEcho) {
  constexpr std::size_t kLineBytes = 8u << 20;      // 8 MB, far past any bound of a line
  constexpr std::size_t kMostStderrBytes = 1024;    // the error block and its one-line report
  const std::string kHuge(kLineBytes, 'x');
  const std::string kNames[4] = {"run.inp", "run.out", "run.plot", "run.msg"};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(kNames[k]);
    std::string Names;
    for (int j = 0; j < 4; ++j) Names += (j == k ? kNames[j] + kHuge : kNames[j]) + "\n";
    Temp_Run_Folder Folder;
    std::string Stderr;
    EXPECT_EQ(Run_With_Names(Folder, Names, Stderr), 203 + k);
    EXPECT_TRUE(Contains(Stderr, "**** Runtime Error No. " + std::to_string(3 + k) + " ****\n"))
        << Stderr.substr(0, kMostStderrBytes);
    EXPECT_LE(Stderr.size(), kMostStderrBytes);
    EXPECT_FALSE(Contains(Stderr, "xxxxxxxx"));
    for (const char* Output : {"run.out", "run.plot", "run.msg"}) {
      EXPECT_FALSE(Folder.Exists(Output)) << Output;
    }
  }
}

TEST(RunFrame, EmptyInputFileIsInputErrorTwentyFive) {
  const QGO_Run Run = Run_QGO("");
  EXPECT_EQ(Run.i_Result, 125);
  EXPECT_TRUE(Contains(Run.Messages,
                       "\n\n**** Input Data Error No. 25 ****\n\n"
                       "Size of the input data file is 0 bytes. No analysis could be performed.\n\n"));
  EXPECT_TRUE(Contains(Run.Report, "Quarn ended prematurely due to input error number INP00025\n"
                                   "\n**** Input Data Error No. 25 ****\n"));
  Expect_In_Both_Files(Run, "\nThe analysis ended due to input error No. 25.\n\n");
  EXPECT_FALSE(Contains(Run.Messages, "Reading of input data completed"));
}

// A file without the tag (in lower case, missing, or another tag) is not read: the run goes on with the empty model, whose echo
// finds no pile, and ends with input error 17. The first lines of the report and
// of the run-message file say why, and show the record read in place of the
// tag: its line (blank lines are passed over), at most its first 40
// characters, control characters escaped.
TEST(RunFrame, WrongTagReadsNothingButSaysWhyFirst) {
  const std::string kLine =
      "The input file does not begin with the tag \"QUARNP9\" and was not read.";
  struct Tag_Case {
    const char* Name;
    std::string Input;
    std::string Shown;  // the line after kLine
  };
  const std::string kRest = std::string(kMinimalInput).substr(8);  // from TITLE
  const std::string k50 = "0123456789abcdefghijABCDEFGHIJ0123456789abcdefghij";
  const Tag_Case kCases[] = {
      {"lower case", "quarnp9\n" + kRest, "First record (line 1): \"quarnp9\""},
      {"missing", kRest, "First record (line 1): \"TITLE\""},
      {"another tag", "QUARNP8\n" + kRest, "First record (line 1): \"QUARNP8\""},
      {"after blank lines, trailing blanks dropped", "\n  \nQUARNP8   \n" + kRest,
       "First record (line 3): \"QUARNP8\""},
      {"a line of 40 characters", k50.substr(0, 40) + "\n" + kRest,
       "First record (line 1): \"" + k50.substr(0, 40) + "\""},
      {"a line of 50 characters", k50 + "\n" + kRest,
       "First record (line 1), its first 40 characters: \"" + k50.substr(0, 40) + "\""},
      {"a file saved as UTF-16", std::string("\xFF\xFEQ\0U\0A\0R\0N\0P\09\0\r\0\n\0", 20) + kRest,
       "First record (line 1): \"\\xFF\\xFEQ\\x00U\\x00A\\x00R\\x00N\\x00P\\x009\\x00\""},
      {"control characters and a backslash", std::string("QUARN\x1B[2J\tP9\\\x7F\n") + kRest,
       "First record (line 1): \"QUARN\\x1B[2J\\x09P9\\\\\\x7F\""},
      {"blank lines only", "\n \n\t\n", "First record: none, the file holds only blank lines."},
  };
  for (const Tag_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const QGO_Run Run = Run_QGO(c.Input);
    EXPECT_EQ(Run.i_Result, 117);
    const std::string Notice = kLine + "\n" + c.Shown + "\n";
    EXPECT_EQ(Run.Messages.rfind(Notice + "Reading of input data completed\n", 0), 0u)
        << Run.Messages;
    EXPECT_EQ(Run.Report.rfind(Notice + std::string(80, '='), 0), 0u) << Run.Report;
    // Said once, before the error block the empty model leads to.
    EXPECT_EQ(Run.Report.find(kLine, 1), std::string::npos);
    EXPECT_LT(Run.Messages.find(kLine), Run.Messages.find("**** Input Data Error No. 17 ****"));
    EXPECT_FALSE(Contains(Run.Messages, "Input of data begun"));
    Expect_In_Both_Files(Run, "\nThe analysis ended due to input error No. 17.\n");
  }
  // A file that begins with the tag says nothing of it.
  const QGO_Run Run = Run_QGO(kMinimalInput);
  EXPECT_EQ(Run.i_Result, 0);
  EXPECT_FALSE(Contains(Run.Messages, "does not begin with the tag"));
  EXPECT_FALSE(Contains(Run.Report, "does not begin with the tag"));
  EXPECT_FALSE(Contains(Run.Report, "First record"));
}

TEST(RunFrame, TagMayBeQuotedOrFollowedByOtherValues) {
  for (const char* First : {"'QUARNP9'", "QUARNP9, 1, 2", "  \"QUARNP9\" x"}) {
    SCOPED_TRACE(First);
    const QGO_Run Run = Run_QGO(std::string(First) + std::string(kMinimalInput).substr(7));
    EXPECT_EQ(Run.i_Result, 0);
    EXPECT_TRUE(Contains(Run.Messages, "Input of data begun"));
  }
}

TEST(RunFrame, MomentCurvatureNamesFileMustExist) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(kMinimalInput);
  std::filesystem::remove(Folder.Path() / "M_vs_EI_report_names.txt");
  std::string Stderr;
  EXPECT_EQ(Run_Capturing_Stderr(0, Stderr), 263);
  EXPECT_TRUE(Contains(Folder.Read_File("run.msg"), "M_vs_EI_report_names.txt"));
}

// The list is read up to its hundredth name and one line more, only to say
// that names are left out; exactly a hundred names say nothing.
TEST(RunFrame, MoreThanOneHundredMomentCurvatureNamesKeepTheFirstHundred) {
  const std::string kLeftOut =
      "M_vs_EI_report_names.txt holds more than 100 names; the first 100 are used.\n";
  struct Count_Case {
    int i_Names;
    bool b_Left_Out;
  };
  for (const Count_Case& c : {Count_Case{99, false}, Count_Case{100, false},
                              Count_Case{101, true}, Count_Case{103, true}}) {
    SCOPED_TRACE(c.i_Names);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kMinimalInput, c.i_Names);
    EXPECT_EQ(QGO(0, 0), 0);
    EXPECT_EQ(Contains(Folder.Read_File("run.msg"), kLeftOut), c.b_Left_Out);
  }
}

}  // namespace
