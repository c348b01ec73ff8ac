// The command-line host: run folders, name files, printed paths and exit statuses.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/minimal_input.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

struct Host_Result {
  int i_Exit;
  std::string Output;
};

Host_Result Run_Host(const std::string& Arguments) {
  const std::string Command = std::string(QUARN_HOST_PATH) + " " + Arguments + " 2>&1";
  Host_Result Result{-1, ""};
  FILE* Pipe = ::popen(Command.c_str(), "r");
  if (Pipe == nullptr) return Result;
  char Buffer[4096];
  std::size_t n;
  while ((n = std::fread(Buffer, 1, sizeof Buffer, Pipe)) > 0) Result.Output.append(Buffer, n);
  const int i_Status = ::pclose(Pipe);
  Result.i_Exit = WIFEXITED(i_Status) ? WEXITSTATUS(i_Status) : -1;
  return Result;
}

// A free pile with no soil springs under a lateral load: runtime error 11.
const char* const kSingularInput =
    "QUARNP9\nTITLE\nsingular\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\n"
    "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
    "SOIL LAYERS\n1\n16 0.0 70.0\n110 0\n110 0\nLOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";

// Soft clay stronger than 1250 psf: the run converges with warning -3041.
const char* const kWarningInput =
    "QUARNP9\nTITLE\nwarning\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\n"
    "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
    "END OPTIONS\n"
    "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
    "SOIL LAYERS\n1\n1 0.0 70.0\n110 2000 0.02\n110 2000 0.02\n"
    "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";

TEST(QuarnRun, HelpExplainsBothForms) {
  const Host_Result r = Run_Host("--help");
  EXPECT_EQ(r.i_Exit, 0);
  EXPECT_TRUE(Contains(r.Output, "quarn-run FILE.inp [--comma] [--out DIR]"));
  EXPECT_TRUE(Contains(r.Output, "quarn-run -C DIR"));
}

TEST(QuarnRun, ExitStatusFollowsTheResultCode) {
  struct Case {
    const char* Input;
    int i_Exit;
    const char* Result_Line;
  };
  const Case kCases[] = {
      {kMinimalInput, 0, "QGO result: 0\n"},
      {"", 2, "QGO result: 125\n"},
      {kSingularInput, 3, "QGO result: 211\n"},
      {kWarningInput, 1, "QGO result: -3041\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Result_Line);
    Temp_Run_Folder Folder;
    Folder.Write_File("pile.inp", c.Input);
    const Host_Result r = Run_Host((Folder.Path() / "pile.inp").string());
    EXPECT_EQ(r.i_Exit, c.i_Exit) << r.Output;
    EXPECT_TRUE(Contains(r.Output, c.Result_Line)) << r.Output;
    EXPECT_TRUE(Contains(r.Output, (Folder.Path() / "pile.out").string()));
    EXPECT_TRUE(Folder.Exists("pile.msg"));
    EXPECT_TRUE(Folder.Exists("pile.plot"));
    const auto Names = Folder.Read_Lines("NAMES.DAT");
    ASSERT_EQ(Names.size(), 4u);
    EXPECT_EQ(Names[0], (Folder.Path() / "pile.inp").string());
    EXPECT_EQ(Folder.Read_Lines("M_vs_EI_report_names.txt").size(), 100u);
    EXPECT_EQ(Folder.Read_File("pile.inp"), c.Input);
  }
}

TEST(QuarnRun, OutFolderReceivesTheNameFilesAndResults) {
  Temp_Run_Folder Folder;
  Folder.Write_File("pile.inp", kMinimalInput);
  const Host_Result r = Run_Host((Folder.Path() / "pile.inp").string() + " --comma --out " +
                                 (Folder.Path() / "results" / "deep").string());
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_TRUE(Folder.Exists("results/deep/NAMES.DAT"));
  EXPECT_TRUE(Folder.Exists("results/deep/pile.out"));
  EXPECT_TRUE(Contains(r.Output, "Report:       " + (Folder.Path() / "results/deep/pile.out").string() + "\n"));
  EXPECT_FALSE(Folder.Exists("NAMES.DAT"));
}

// A second run in the same folder finds the name files as it would write
// them and leaves them alone; a run of another input rewrites them.
TEST(QuarnRun, NameFilesAreRewrittenOnlyWhenTheirTextChanges) {
  Temp_Run_Folder Folder;
  Folder.Write_File("pile.inp", kMinimalInput);
  Folder.Write_File("other.inp", kMinimalInput);
  const std::string Pile = (Folder.Path() / "pile.inp").string();
  ASSERT_EQ(Run_Host(Pile).i_Exit, 0);
  const std::string Names = Folder.Read_File("NAMES.DAT");
  const std::string Mphi_Names = Folder.Read_File("M_vs_EI_report_names.txt");
  EXPECT_EQ(Names, Pile + "\n" + (Folder.Path() / "pile.out").string() + "\n" +
                       (Folder.Path() / "pile.plot").string() + "\n" +
                       (Folder.Path() / "pile.msg").string() + "\n");
  EXPECT_EQ(Lines_Of(Mphi_Names).size(), 100u);
  EXPECT_TRUE(Contains(Mphi_Names, (Folder.Path() / "pile_M_vs_EI_100.txt").string() + "\n"));
  // Marked with an old time: a rewrite would give them the time of the run.
  const auto Old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
  for (const char* Name : {"NAMES.DAT", "M_vs_EI_report_names.txt"}) {
    std::filesystem::last_write_time(Folder.Path() / Name, Old);
  }
  ASSERT_EQ(Run_Host(Pile).i_Exit, 0);
  for (const char* Name : {"NAMES.DAT", "M_vs_EI_report_names.txt"}) {
    EXPECT_EQ(std::filesystem::last_write_time(Folder.Path() / Name), Old) << Name;
  }
  EXPECT_EQ(Folder.Read_File("NAMES.DAT"), Names);
  ASSERT_EQ(Run_Host((Folder.Path() / "other.inp").string()).i_Exit, 0);
  EXPECT_TRUE(Contains(Folder.Read_File("NAMES.DAT"), "other.out"));
  EXPECT_TRUE(Contains(Folder.Read_File("M_vs_EI_report_names.txt"), "other_M_vs_EI_001.txt"));
  EXPECT_FALSE(Contains(Folder.Read_File("M_vs_EI_report_names.txt"), "pile_M_vs_EI"));
}

TEST(QuarnRun, RunsOnAnExistingNamesFile) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(kMinimalInput);
  const Host_Result r = Run_Host("-C " + Folder.Path().string());
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_TRUE(Contains(r.Output, "Report:       run.out\n"));
  EXPECT_TRUE(Folder.Exists("run.out"));
}

TEST(QuarnRun, NeverOverwritesTheInputFile) {
  Temp_Run_Folder Folder;
  Folder.Write_File("pile.out", kMinimalInput);
  const Host_Result r = Run_Host((Folder.Path() / "pile.out").string());
  EXPECT_EQ(r.i_Exit, 4) << r.Output;
  EXPECT_TRUE(Contains(r.Output, "would replace the input file"));
  EXPECT_EQ(Folder.Read_File("pile.out"), kMinimalInput);
}

// Names the engine would cut to 256 characters, or outputs that would
// replace a name file, are refused before the engine is called: nothing is
// written and the name files stay as they were.
TEST(QuarnRun, RefusesNamesTheEngineWouldCutOrOverwrite) {
  {
    SCOPED_TRACE("a run folder whose names pass 256 characters");
    Temp_Run_Folder Folder;
    const std::string Deep(240, 'd');
    std::filesystem::create_directory(Folder.Path() / Deep);
    Folder.Write_File(Deep + "/pile.inp", kMinimalInput);
    const Host_Result r = Run_Host((Folder.Path() / Deep / "pile.inp").string());
    EXPECT_EQ(r.i_Exit, 4) << r.Output;
    EXPECT_TRUE(Contains(r.Output, "is longer than 256 characters")) << r.Output;
    EXPECT_FALSE(Folder.Exists(Deep + "/NAMES.DAT"));
    EXPECT_FALSE(Contains(r.Output, "QGO result"));
  }
  struct Case {
    const char* Name;
    std::string Names;
    const char* Text;
  };
  const Case kCases[] = {
      {"report named NAMES.DAT", "run.inp\nNAMES.DAT\nrun.plot\nrun.msg\n",
       "would replace NAMES.DAT"},
      {"messages named M_vs_EI_report_names.txt",
       "run.inp\nrun.out\nrun.plot\n./M_vs_EI_report_names.txt\n",
       "would replace M_vs_EI_report_names.txt"},
      {"a plot name of 300 characters",
       "run.inp\nrun.out\n." + std::string(291, '/') + "run.plot\nrun.msg\n",
       "is longer than 256 characters"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kMinimalInput);
    Folder.Write_File("NAMES.DAT", c.Names);
    const std::string Mphi_Names = Folder.Read_File("M_vs_EI_report_names.txt");
    const Host_Result r = Run_Host("-C " + Folder.Path().string());
    EXPECT_EQ(r.i_Exit, 4) << r.Output;
    EXPECT_TRUE(Contains(r.Output, c.Text)) << r.Output;
    EXPECT_FALSE(Contains(r.Output, "QGO result"));
    EXPECT_EQ(Folder.Read_File("NAMES.DAT"), c.Names);
    EXPECT_EQ(Folder.Read_File("M_vs_EI_report_names.txt"), Mphi_Names);
    EXPECT_FALSE(Folder.Exists("run.msg"));
  }
}

TEST(QuarnRun, MissingInputOrBadArgumentsFailToStart) {
  Temp_Run_Folder Folder;
  EXPECT_EQ(Run_Host((Folder.Path() / "absent.inp").string()).i_Exit, 4);
  EXPECT_EQ(Run_Host("").i_Exit, 4);
  EXPECT_EQ(Run_Host("--bogus x.inp").i_Exit, 4);
}

}  // namespace
