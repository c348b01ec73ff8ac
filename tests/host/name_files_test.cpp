// The name files as the host writes and reads them: replaced as a pair, read as the engine does.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/host_process.hpp"
#include "tests/support/minimal_input.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names_In(const fs::path& Folder) {
  std::set<std::string> Names;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Folder)) {
    Names.insert(Entry.path().filename().string());
  }
  return Names;
}

// A run that cannot write the new pair of name files (here a file-size limit
// of 1000 bytes: NAMES.DAT fits, the 2100 bytes of curve names do not) is
// refused and leaves the previous pair whole, with no temporary file: a
// later -C run still analyses the previous input and writes its curve
// files, never the new input's under the previous input's curve names.
TEST(NameFiles, AFailedWriteLeavesThePreviousPair) {
  Temp_Run_Folder Folder;
  Folder.Write_File("first.inp", kMinimalInput);
  Folder.Write_File("second.inp", kMinimalInput);
  ASSERT_EQ(Run_Host_Arguments({(Folder.Path() / "first.inp").string()}).i_Exit, 0);
  const std::string Names = Folder.Read_File("NAMES.DAT");
  const std::string Mphi_Names = Folder.Read_File("M_vs_EI_report_names.txt");
  ASSERT_EQ(Names, "first.inp\nfirst.out\nfirst.plot\nfirst.msg\n");
  const std::set<std::string> Before = Names_In(Folder.Path());

  constexpr long long kLimit = 1000;  // bytes, between the two name files' sizes
  const Host_Result r =
      Run_Host_Arguments({(Folder.Path() / "second.inp").string()}, kLimit);
  EXPECT_EQ(r.i_Exit, 4) << r.Output;
  EXPECT_EQ(r.Output, "quarn-run: cannot write " +
                          (Folder.Path() / "M_vs_EI_report_names.txt").string() +
                          ": File too large\n");
  EXPECT_EQ(Folder.Read_File("NAMES.DAT"), Names);
  EXPECT_EQ(Folder.Read_File("M_vs_EI_report_names.txt"), Mphi_Names);
  EXPECT_EQ(Names_In(Folder.Path()), Before);

  const Host_Result Again = Run_Host("-C " + Folder.Path().string());
  EXPECT_EQ(Again.i_Exit, 0) << Again.Output;
  EXPECT_TRUE(Contains(Again.Output, "Input:        " + (Folder.Path() / "first.inp").string() +
                                          "\n")) << Again.Output;
  EXPECT_FALSE(Folder.Exists("second.out"));
  EXPECT_FALSE(Folder.Exists("second_M_vs_EI_001.txt"));
}

// The name files are replaced, not written through: a name file that is a
// second name of another file (a hard link) leaves that file as it was, and
// a read-only name file is replaced like any other. A run whose names are
// already there leaves the files alone (the same file, not a copy).
TEST(NameFiles, NameFilesAreReplacedNotWrittenThrough) {
  Temp_Run_Folder Folder;
  Folder.Write_File("pile.inp", kMinimalInput);
  Folder.Write_File("kept.txt", "kept\n");
  Folder.Write_File("kept_too.txt", "kept too\n");
  fs::create_hard_link(Folder.Path() / "kept.txt", Folder.Path() / "NAMES.DAT");
  fs::create_hard_link(Folder.Path() / "kept_too.txt", Folder.Path() / "M_vs_EI_report_names.txt");
  fs::permissions(Folder.Path() / "kept_too.txt", fs::perms::owner_read, fs::perm_options::replace);

  const Host_Result r = Run_Host_Arguments({(Folder.Path() / "pile.inp").string()});
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_EQ(Folder.Read_File("kept.txt"), "kept\n");
  EXPECT_EQ(Folder.Read_File("kept_too.txt"), "kept too\n");
  EXPECT_EQ(Folder.Read_File("NAMES.DAT"), "pile.inp\npile.out\npile.plot\npile.msg\n");
  EXPECT_EQ(Lines_Of(Folder.Read_File("M_vs_EI_report_names.txt"))[99], "pile_M_vs_EI_100.txt");

  struct stat Status;
  ASSERT_EQ(::stat((Folder.Path() / "NAMES.DAT").c_str(), &Status), 0);
  const ino_t Names_File = Status.st_ino;
  EXPECT_EQ(Run_Host_Arguments({(Folder.Path() / "pile.inp").string()}).i_Exit, 0);
  ASSERT_EQ(::stat((Folder.Path() / "NAMES.DAT").c_str(), &Status), 0);
  EXPECT_EQ(Status.st_ino, Names_File);
  // No temporary file stays behind.
  EXPECT_EQ(Names_In(Folder.Path()),
            (std::set<std::string>{"M_vs_EI_report_names.txt", "NAMES.DAT", "kept.txt",
                                   "kept_too.txt", "pile.inp", "pile.msg", "pile.out",
                                   "pile.plot"}));
}

// A symbolic link named NAMES.DAT or M_vs_EI_report_names.txt is replaced by
// the new name file, not written through: the file it points to keeps its
// text, and a link to no file does not make one.
TEST(NameFiles, LinksByTheNamesOfTheNameFilesAreReplacedNotFollowed) {
  Temp_Run_Folder Folder;
  Folder.Write_File("pile.inp", kMinimalInput);
  Folder.Write_File("kept.txt", "kept\n");
  fs::create_symlink("kept.txt", Folder.Path() / "NAMES.DAT");
  fs::create_symlink("made.txt", Folder.Path() / "M_vs_EI_report_names.txt");

  const Host_Result r = Run_Host_Arguments({(Folder.Path() / "pile.inp").string()});
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_EQ(Folder.Read_File("kept.txt"), "kept\n");
  EXPECT_FALSE(fs::exists(Folder.Path() / "made.txt"));
  for (const char* Name : {"NAMES.DAT", "M_vs_EI_report_names.txt"}) {
    SCOPED_TRACE(Name);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Folder.Path() / Name)));
  }
  EXPECT_EQ(Folder.Read_File("NAMES.DAT"), "pile.inp\npile.out\npile.plot\npile.msg\n");
  EXPECT_EQ(Lines_Of(Folder.Read_File("M_vs_EI_report_names.txt"))[0], "pile_M_vs_EI_001.txt");
  // No temporary file, nor the link moved aside, stays behind.
  EXPECT_EQ(Names_In(Folder.Path()),
            (std::set<std::string>{"M_vs_EI_report_names.txt", "NAMES.DAT", "kept.txt",
                                   "pile.inp", "pile.msg", "pile.out", "pile.plot"}));
}

// A name file left as a second name (a hard link) or a symbolic link of a
// run file is replaced, not refused and not written through: the input or
// output it shared keeps its text, and the run goes on. So too a NAMES.DAT
// that is a symbolic link to the file that the host's standard output is
// appended to: that file is not the name file the host replaces, and it
// keeps its text, followed by the host's lines.
TEST(NameFiles, StaleLinksOfRunFilesByTheNamesOfTheNameFilesAreReplaced) {
  struct Case {
    const char* Name;
    const char* Target;  // in the folder
    bool b_Symbolic;
    bool b_Output_Appended;  // the host's standard output appended to the target
  };
  const Case kCases[] = {
      {"NAMES.DAT a symbolic link to the input", "pile.inp", true, false},
      {"NAMES.DAT a second name of the input", "pile.inp", false, false},
      {"NAMES.DAT a symbolic link to the report", "pile.out", true, false},
      {"NAMES.DAT a second name of the report", "pile.out", false, false},
      {"NAMES.DAT a symbolic link to the file standard output is appended to", "notes.txt",
       true, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Write_File("pile.inp", kMinimalInput);
    Folder.Write_File("pile.out", "an old report\n");
    Folder.Write_File("notes.txt", "notes\n");
    const fs::path Names = Folder.Path() / "NAMES.DAT";
    if (c.b_Symbolic) {
      fs::create_symlink(c.Target, Names);
    } else {
      fs::create_hard_link(Folder.Path() / c.Target, Names);
    }
    const std::string In = Folder.Path().string() + "/";
    const Host_Result r =
        c.b_Output_Appended ? Run_Host(In + "pile.inp >>" + In + c.Target)
                            : Run_Host_Arguments({In + "pile.inp"});
    EXPECT_EQ(r.i_Exit, 0) << r.Output;
    EXPECT_EQ(Folder.Read_File("pile.inp"), kMinimalInput);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Names)));
    EXPECT_EQ(Folder.Read_File("NAMES.DAT"), "pile.inp\npile.out\npile.plot\npile.msg\n");
    EXPECT_TRUE(Contains(Folder.Read_File("pile.out"), "The analysis ended normally."));
    if (c.b_Output_Appended) {
      EXPECT_EQ(Folder.Read_File(c.Target), "notes\nInput:        " + In +
                                                "pile.inp\nReport:       " + In +
                                                "pile.out\nPlot file:    " + In +
                                                "pile.plot\nRun messages: " + In +
                                                "pile.msg\nQGO result: 0\n");
    }
  }
}

// With -C the host reads NAMES.DAT line by line as the engine does (a line
// ends at a line feed, a carriage return and line feed, or a carriage
// return alone; one byte-order mark opening the file and the blanks ending a
// line are not part of a name), so the input it checks is the input the
// engine reads: after two byte-order marks, a file whose name begins with
// one. The host prints each name as an absolute name, escaped.
TEST(NameFiles, FolderRunReadsNamesAsTheEngineDoes) {
  const std::string kMark = "\xEF\xBB\xBF";
  struct Case {
    const char* Name;
    std::string Names;
    std::string Input;  // the input file the engine is to read
    std::string Shown;  // its name as the host prints it, in the folder
  };
  const Case kCases[] = {
      {"carriage returns alone", "run.inp\rrun.out\rrun.plot\rrun.msg\r", "run.inp", "run.inp"},
      {"a byte-order mark and trailing blanks",
       kMark + "run.inp   \r\nrun.out \nrun.plot\nrun.msg", "run.inp", "run.inp"},
      {"two byte-order marks", kMark + kMark + "run.inp\nrun.out\nrun.plot\nrun.msg\n",
       kMark + "run.inp", "\\xEF\\xBB\\xBFrun.inp"},
      {"a name padded with blanks to the engine's 1024 characters of a line",
       "run.inp\nrun.out" + std::string(1017, ' ') + "\nrun.plot\nrun.msg\n", "run.inp",
       "run.inp"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run("");  // an empty run.inp: input error 25 if the engine read it
    Folder.Write_File(c.Input, kMinimalInput);
    Folder.Write_File("NAMES.DAT", c.Names);
    const Host_Result r = Run_Host_Arguments({"-C", Folder.Path().string()});
    EXPECT_EQ(r.i_Exit, 0) << r.Output;
    const std::string In = Folder.Path().string() + "/";
    EXPECT_TRUE(Contains(r.Output, "Input:        " + In + c.Shown + "\nReport:       " + In +
                                       "run.out\n")) << r.Output;
    EXPECT_TRUE(Contains(Folder.Read_File("run.msg"), "The analysis ended normally."));
  }
}

// A name that NAMES.DAT leaves blank (a file of three lines, a line of
// blanks) names no file: the host prints it as none, not as the run folder
// (which a blank name joined to it would give), and the engine ends with
// runtime error 17.
TEST(NameFiles, BlankNamesOfAFolderRunArePrintedAsNone) {
  const std::string kNone = "(NAMES.DAT names none)";
  struct Case {
    const char* Name;
    const char* Names;
    std::string Printed;  // the lines printed from the report's on; {} the folder
  };
  const Case kCases[] = {
      {"three lines", "run.inp\nrun.out\nrun.plot\n",
       "Report:       {}run.out\nPlot file:    {}run.plot\nRun messages: " + kNone +
           "\nQGO result: 217\n"},
      {"a report line of blanks", "run.inp\n   \nrun.plot\nrun.msg\n",
       "Report:       " + kNone + "\nPlot file:    {}run.plot\nRun messages: {}run.msg\n"
       "QGO result: 217\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kMinimalInput);
    Folder.Write_File("NAMES.DAT", c.Names);
    const Host_Result r = Run_Host_Arguments({"-C", Folder.Path().string()});
    EXPECT_EQ(r.i_Exit, 3) << r.Output;
    std::string Printed = c.Printed;
    const std::string In = Folder.Path().string() + "/";
    for (std::size_t At; (At = Printed.find("{}")) != std::string::npos;) {
      Printed.replace(At, 2, In);
    }
    EXPECT_TRUE(Contains(r.Output, Printed)) << r.Output;
    EXPECT_TRUE(Contains(r.Output, "**** Runtime Error No. 17 ****")) << r.Output;
  }
}

// Outputs that are one character device (/dev/null) lose nothing to each
// other: the engine and the host take them as they take one.
TEST(NameFiles, OutputsNamedDevNullAreWrittenAsOneIs) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(kMinimalInput);
  Folder.Write_File("NAMES.DAT", "run.inp\n/dev/null\n/dev/null\nrun.msg\n");
  const Host_Result r = Run_Host_Arguments({"-C", Folder.Path().string()});
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_TRUE(Contains(r.Output, "Report:       /dev/null\nPlot file:    /dev/null\n")) << r.Output;
  EXPECT_TRUE(Contains(Folder.Read_File("run.msg"), "The analysis ended normally."));
}

}  // namespace
