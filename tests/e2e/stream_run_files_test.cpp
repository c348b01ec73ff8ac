// Run files that are named pipes, sockets or character devices, through QGO: refused or warned at once, never waited on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "run/quarn.h"
#include "tests/support/child_process.hpp"
#include "tests/support/minimal_input.hpp"
#include "tests/support/stream_file.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// Calls QGO in a child process that an alarm ends, so that a run waiting on a
// pipe fails the test instead of holding it.
Child_Outcome Run_QGO_In_Child() {
  return Run_In_Child([] { return QGO(0, 0); });
}

// NAMES.DAT of the run folder with line `i_Line` (0 input, 1 report, 2 plot,
// 3 run messages) naming `Name`.
std::string Names_With(int i_Line, const std::string& Name) {
  const char* kNames[4] = {"run.inp", "run.out", "run.plot", "run.msg"};
  std::string Names;
  for (int i = 0; i < 4; ++i) Names += (i == i_Line ? Name : std::string(kNames[i])) + "\n";
  return Names;
}

// A run file, or a file of names, that is a named pipe or a socket is refused
// as a file that cannot be opened, with or without a process at the pipe's
// other end: the input, report, plot and message files with runtime error 60,
// the list of moment-curvature names with runtime error 63 and NAMES.DAT with
// runtime error 2. The block names the file and what it is where the message
// file is open.
TEST(StreamRunFiles, RunFileThatIsAPipeOrASocketIsRefusedAtOnce) {
  struct Run_File_Case {
    const char* Name;
    int i_Line;          // line of NAMES.DAT naming the stream; -1: a file of names is one
    const char* Names_File;  // with i_Line -1: the file of names that is the stream
    Stream_Kind Kind;
    int i_Result;
    bool b_Block_In_Messages;
  };
  const Run_File_Case kCases[] = {
      {"input, a pipe without writer", 0, nullptr, Stream_Kind::Pipe_Alone, 260, true},
      {"input, a pipe with a writer", 0, nullptr, Stream_Kind::Pipe_With_Other_End, 260, true},
      {"input, a socket", 0, nullptr, Stream_Kind::Socket, 260, true},
      {"report, a pipe without reader", 1, nullptr, Stream_Kind::Pipe_Alone, 260, true},
      {"report, a pipe with a reader", 1, nullptr, Stream_Kind::Pipe_With_Other_End, 260, true},
      {"plot, a pipe with a reader", 2, nullptr, Stream_Kind::Pipe_With_Other_End, 260, true},
      {"messages, a pipe with a reader", 3, nullptr, Stream_Kind::Pipe_With_Other_End, 260, false},
      {"moment-curvature names, a pipe with a writer", -1, "M_vs_EI_report_names.txt",
       Stream_Kind::Pipe_With_Other_End, 263, true},
      {"NAMES.DAT, a pipe with a writer", -1, "NAMES.DAT", Stream_Kind::Pipe_With_Other_End, 202,
       false},
  };
  for (const Run_File_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kMinimalInput);
    std::string Stream_Name = "stream";
    if (c.i_Line >= 0) {
      Folder.Write_File("NAMES.DAT", Names_With(c.i_Line, Stream_Name));
    } else {
      Stream_Name = c.Names_File;
      std::filesystem::remove(Folder.Path() / Stream_Name);
    }
    const std::string Path = (Folder.Path() / Stream_Name).string();
    // The run reads the input and the files of names, and writes the others.
    const bool b_Run_Reads = c.i_Line <= 0;
    const Stream_File Stream(Path, c.Kind, !b_Run_Reads);
    ASSERT_TRUE(Stream.Made()) << std::strerror(errno);

    const Child_Outcome Outcome = Run_QGO_In_Child();
    ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
    EXPECT_EQ(Outcome.i_Value, c.i_Result);
    if (c.b_Block_In_Messages) {
      const std::string Messages = Folder.Read_File("run.msg");
      const std::string Heading =
          "**** Runtime Error No. " + std::to_string(c.i_Result - 200) + " ****\n";
      EXPECT_TRUE(Contains(Messages, Heading)) << Messages;
      // The detail line names the file and what it is.
      const std::string What = c.Kind == Stream_Kind::Socket ? "a socket, not a regular file"
                                                             : "a named pipe, not a regular file";
      EXPECT_TRUE(Contains(Messages, "          " + Stream_Name + ": " + What + "\n")) << Messages;
    }
    EXPECT_FALSE(Contains(Folder.Read_File("run.out"), "The analysis ended normally"));
  }
}

// The bending properties of a pipe at two thrusts, written to the files named
// in M_vs_EI_report_names.txt.
const std::string kBendingPropertiesInput =
    "QUARNP9\nTITLE\nbending properties\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n"
    "END OPTIONS\nSECTIONS\n1\n1\n4\n10\n0\n24\n0.5\n36000\n29000000\n"
    "AXIAL THRUST LOADS\n2\n1 0.0\n2 500000.0\nEND\n";

// A moment-curvature file name that leads to a named pipe or a socket is
// passed over with warning -508, as a folder is, and the run goes on: the
// second curve's file, the report and the plot file are written.
TEST(StreamRunFiles, MomentCurvatureFileThatIsAPipeOrASocketIsPassedOverWithAWarning) {
  struct Curve_File_Case {
    const char* Name;
    Stream_Kind Kind;
  };
  const Curve_File_Case kCases[] = {
      {"a pipe without reader", Stream_Kind::Pipe_Alone},
      {"a pipe with a reader", Stream_Kind::Pipe_With_Other_End},
      {"a socket", Stream_Kind::Socket},
  };
  for (const Curve_File_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kBendingPropertiesInput);
    Folder.Write_File("M_vs_EI_report_names.txt", "stream\ntwo.txt\n");
    const Stream_File Stream((Folder.Path() / "stream").string(), c.Kind, true);
    ASSERT_TRUE(Stream.Made()) << std::strerror(errno);

    const Child_Outcome Outcome = Run_QGO_In_Child();
    ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
    EXPECT_EQ(Outcome.i_Value, -508);
    const std::string Warning =
        "The moment-curvature file of section 1, axial thrust 1 was not written:\n"
        "entry 1 of M_vs_EI_report_names.txt cannot be opened for writing.\n"
        "File name: stream\n";
    EXPECT_TRUE(Contains(Folder.Read_File("run.msg"), Warning)) << Folder.Read_File("run.msg");
    EXPECT_TRUE(Contains(Folder.Read_File("run.out"), Warning));
    EXPECT_FALSE(Folder.Read_Lines("two.txt").empty());
    EXPECT_TRUE(Contains(Folder.Read_File("run.out"), "Summary of Results for Nominal"));
  }
}

// A character device keeps working: /dev/null as the plot file of a lateral
// run or as a moment-curvature file ends the run normally.
TEST(StreamRunFiles, DevNullIsARunFileAndACurveFile) {
  {
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kMinimalInput);
    Folder.Write_File("NAMES.DAT", Names_With(2, "/dev/null"));
    const Child_Outcome Outcome = Run_QGO_In_Child();
    ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
    EXPECT_EQ(Outcome.i_Value, 0) << Folder.Read_File("run.msg");
    EXPECT_TRUE(Contains(Folder.Read_File("run.out"), "The analysis ended normally"));
  }
  {
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kBendingPropertiesInput);
    Folder.Write_File("M_vs_EI_report_names.txt", "/dev/null\ntwo.txt\n");
    const Child_Outcome Outcome = Run_QGO_In_Child();
    ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
    EXPECT_EQ(Outcome.i_Value, 0) << Folder.Read_File("run.msg");
    EXPECT_FALSE(Folder.Read_Lines("two.txt").empty());
  }
}

// A name file that is a link to a device that never ends is read no further
// than the run uses it, so the run ends as it would on a file of those lines:
// /dev/zero is one endless line of NUL bytes, a name past the line bound of a
// name file (NAMES.DAT: runtime error 3, nothing opened; the curve names: the
// one entry is longer than 256 characters and the second is missing, warning
// -508); /dev/urandom is endless lines of random bytes, of which the curve
// names take the first hundred and a run that writes no curve uses none. No
// file but the run's own is left in the folder.
TEST(StreamRunFiles, NameFileThatNeverEndsIsReadOnlyAsFarAsTheRunUsesIt) {
  struct Endless_Case {
    const char* Name_File;
    const char* Device;
    std::string Input;
    int i_Result;
    std::vector<std::string> Message_Lines;  // in the run-message file
    bool b_Run_Files_Written;
  };
  const Endless_Case kCases[] = {
      {"NAMES.DAT", "/dev/zero", kMinimalInput, 203, {}, false},
      {"M_vs_EI_report_names.txt", "/dev/zero", kBendingPropertiesInput, -508,
       {"entry 1 of M_vs_EI_report_names.txt is longer than 256 characters.",
        "entry 2 of M_vs_EI_report_names.txt does not exist (the file holds 1 names)."},
       true},
      {"M_vs_EI_report_names.txt", "/dev/urandom", kMinimalInput, 0, {}, true},
  };
  for (const Endless_Case& c : kCases) {
    SCOPED_TRACE(std::string(c.Name_File) + " -> " + c.Device);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(c.Input);
    std::filesystem::remove(Folder.Path() / c.Name_File);
    std::filesystem::create_symlink(c.Device, Folder.Path() / c.Name_File);

    const Child_Outcome Outcome = Run_In_Child([] { return QGO(0, 0); }, 20);
    ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
    EXPECT_EQ(Outcome.i_Value, c.i_Result) << Folder.Read_File("run.msg");
    const std::vector<std::string> Messages = Folder.Read_Lines("run.msg");
    for (const std::string& Line : c.Message_Lines) {
      EXPECT_NE(std::find(Messages.begin(), Messages.end(), Line), Messages.end()) << Line;
    }
    std::vector<std::string> Files;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder.Path()))
      Files.push_back(Entry.path().filename().string());
    std::vector<std::string> Expected = {"M_vs_EI_report_names.txt", "NAMES.DAT", "run.inp"};
    if (c.b_Run_Files_Written) Expected.insert(Expected.end(), {"run.msg", "run.out", "run.plot"});
    std::sort(Files.begin(), Files.end());
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(Files, Expected);
  }
}

}  // namespace
