// The command-line host: run folders, name files, printed paths, arguments and exit statuses.
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/host_process.hpp"
#include "tests/support/minimal_input.hpp"
#include "tests/support/project_version.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

TEST(QuarnRun, HelpExplainsBothForms) {
  const Host_Result r = Run_Host("--help");
  EXPECT_EQ(r.i_Exit, 0);
  EXPECT_TRUE(Contains(r.Output, "quarn-run FILE.inp [--comma] [--out DIR]"));
  EXPECT_TRUE(Contains(r.Output, "quarn-run -C DIR"));
  EXPECT_TRUE(Contains(r.Output, "  --version"));
}

// The version is the project's, as CMakeLists.txt gives it.
TEST(QuarnRun, VersionIsTheProjectVersion) {
  const std::string Version = Project_Version();
  ASSERT_FALSE(Version.empty());
  const Host_Result r = Run_Host("--version");
  EXPECT_EQ(r.i_Exit, 0);
  EXPECT_EQ(r.Output, "quarn-run " + Version + "\n");
}

// A command line the host cannot use gets one line that names the fault and
// points to --help, and exit status 4. The arguments go to the host as they
// are, so an empty one reaches it.
TEST(QuarnRun, BadArgumentsGetOneLineAndFailToStart) {
  struct Case {
    std::vector<std::string> Arguments;
    const char* Line;
  };
  const Case kCases[] = {
      {{"--bogus", "x.inp"}, "quarn-run: unknown argument --bogus; see quarn-run --help\n"},
      {{"a.inp", "b.inp"}, "quarn-run: unknown argument b.inp; see quarn-run --help\n"},
      {{"x.inp", "--out"}, "quarn-run: --out needs a folder; see quarn-run --help\n"},
      {{"-C"}, "quarn-run: -C needs a folder; see quarn-run --help\n"},
      {{}, "quarn-run: give either an input file or -C DIR; see quarn-run --help\n"},
      {{"x.inp", "-C", "."},
       "quarn-run: give either an input file or -C DIR; see quarn-run --help\n"},
      {{"-C", ".", "--out", "x"}, "quarn-run: -C DIR takes no --out; see quarn-run --help\n"},
      {{"--out", "x", "-C", "."}, "quarn-run: -C DIR takes no --out; see quarn-run --help\n"},
      {{"x.inp", "--out", "a", "--out", "b"},
       "quarn-run: --out is given twice; see quarn-run --help\n"},
      {{"-C", ".", "-C", "."}, "quarn-run: -C is given twice; see quarn-run --help\n"},
      {{""}, "quarn-run: an argument is empty; see quarn-run --help\n"},
      {{"x.inp", ""}, "quarn-run: an argument is empty; see quarn-run --help\n"},
      {{"x.inp", "--out", ""},
       "quarn-run: the folder given to --out is empty; see quarn-run --help\n"},
      {{"-C", ""}, "quarn-run: the folder given to -C is empty; see quarn-run --help\n"},
      {{"x.inp", "-\n"}, "quarn-run: unknown argument -\\n; see quarn-run --help\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Line);
    Temp_Run_Folder Folder;
    Folder.Write_File("x.inp", kMinimalInput);
    const Host_Result r = Run_Host_Arguments(c.Arguments);
    EXPECT_EQ(r.i_Exit, 4);
    EXPECT_EQ(r.Output, c.Line);
    // Nothing ran: the folder holds the input alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
  }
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
    EXPECT_EQ(Names[0], "pile.inp");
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
  EXPECT_EQ(Names, "pile.inp\npile.out\npile.plot\npile.msg\n");
  const std::vector<std::string> Mphi_Lines = Lines_Of(Mphi_Names);
  ASSERT_EQ(Mphi_Lines.size(), 100u);
  EXPECT_EQ(Mphi_Lines[0], "pile_M_vs_EI_001.txt");
  EXPECT_EQ(Mphi_Lines[99], "pile_M_vs_EI_100.txt");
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
  EXPECT_TRUE(Contains(r.Output, "Report:       " + (Folder.Path() / "run.out").string() + "\n"))
      << r.Output;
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

// The host tells whether a standard stream is a moment-curvature file by
// looking up each curve name once in a run, for both streams together, and
// only when a stream is a file: a terminal, /dev/null or a pipe keeps
// nothing that a run file could be, and costs no look-up. A run refused
// after the streams were looked at does not look again to route its
// refusal; one refused before that looks once. Counted through the host
// with its test seams, which notes each look-up in a file.
TEST(QuarnRun, CurveNamesAreLookedUpOnceAndOnlyForAStreamThatIsAFile) {
  struct Case {
    const char* Name;
    const char* Arguments;  // the shell's redirections included; {} the folder
    int i_Exit;
    std::size_t i_Look_Ups;
  };
  const Case kCases[] = {
      {"-C, standard error a file", "-C {} 2>>{}/host.txt", 0, 100},
      {"-C, both streams files", "-C {} >>{}/host.txt 2>>{}/errors.txt", 0, 100},
      {"-C, both streams one file", "-C {} >>{}/host.txt 2>&1", 0, 100},
      {"-C, standard output /dev/null, standard error the test's pipe", "-C {} >/dev/null", 0,
       0},
      {"-C, both streams the test's pipe", "-C {}", 0, 0},
      {"an input, standard error a file", "{}/run.inp 2>>{}/host.txt", 0, 100},
      {"an input, standard output a file", "{}/run.inp >>{}/host.txt", 0, 100},
      {"an input, both streams the test's pipe", "{}/run.inp", 0, 0},
      // Refused for its report, a folder, after the look.
      {"-C refused after the streams were looked at", "-C {} 2>>{}/host.txt", 4, 100},
      // Refused before the look, with standard output the input.
      {"an input refused before the look", "{}/run.inp >>{}/run.inp 2>>{}/host.txt", 4, 100},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kMinimalInput);  // 100 curve names, of files that do not exist
    if (c.i_Exit == 4) std::filesystem::create_directory(Folder.Path() / "run.out");
    std::string Arguments = c.Arguments;
    for (std::size_t At; (At = Arguments.find("{}")) != std::string::npos;) {
      Arguments.replace(At, 2, Folder.Path().string());
    }
    const std::string Count_File = (Folder.Path() / "look-ups.txt").string();
    Process_Options Options;
    Options.Argv = {"/bin/sh", "-c", std::string(QUARN_HOST_SEAMS_PATH) + " " + Arguments};
    Options.Extra_Environment = {"QUARN_RUN_SEAM_COUNT=" + Count_File};
    const Host_Result r = Run_Process(Options);
    EXPECT_EQ(r.i_Exit, c.i_Exit) << r.Output << Folder.Read_File("host.txt");
    const std::vector<std::string> Look_Ups = Folder.Read_Lines("look-ups.txt");
    EXPECT_EQ(Look_Ups.size(), c.i_Look_Ups);
    for (const std::string& Line : Look_Ups) EXPECT_EQ(Line, "curve-look-up");
  }
}

// The 256-character limit applies to the names as the name files hold them:
// names inside the run folder are relative to it, so a long folder does not
// count, while a name outside it stands whole. The last name of each file
// must also fit the file system (its NAME_MAX, 255 on the usual ones): the
// curve files, named after the input with "_M_vs_EI_100.txt" (16 characters)
// added, are the longest.
TEST(QuarnRun, NameLengthLimitAppliesToTheNamesAsWritten) {
  Temp_Run_Folder Probe;
  const long i_Name_Max = ::pathconf(Probe.Path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(i_Name_Max, 20);
  ASSERT_LE(i_Name_Max, 255) << "a file system whose names may pass 256 characters";
  const std::size_t i_Fitting_Stem = static_cast<std::size_t>(i_Name_Max) - 16;
  struct Case {
    const char* Name;
    std::string Input_Folder;  // below the test folder, "" for the folder itself
    std::string Stem;          // of the input file
    bool b_Out_Folder;         // the run folder is a folder "out" beside the input's
    int i_Exit;
    const char* Text;          // in the refusal
  };
  const Case kCases[] = {
      {"a run folder of 240 characters", std::string(240, 'd'), "pile", false, 0, ""},
      {"the 100th curve name as long as the file system takes", "",
       std::string(i_Fitting_Stem, 'p'), false, 0, ""},
      {"the 100th curve name one character longer than the file system takes", "",
       std::string(i_Fitting_Stem + 1, 'p'), false, 4,
       " characters, longer than the "},
      {"the 100th curve name at 257 characters", "", std::string(241, 'p'), false, 4,
       "is longer than 256 characters"},
      {"an input outside the run folder, its name past 256 characters",
       std::string(250, 'd'), "pile", true, 4, "is longer than 256 characters"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    const std::filesystem::path Input_Folder = Folder.Path() / c.Input_Folder;
    std::filesystem::create_directories(Input_Folder);
    const std::filesystem::path Input = Input_Folder / (c.Stem + ".inp");
    Folder.Write_File(Input.lexically_relative(Folder.Path()).string(), kMinimalInput);
    const std::filesystem::path Run_Folder = c.b_Out_Folder ? Folder.Path() / "out" : Input_Folder;
    const Host_Result r =
        Run_Host(Input.string() + (c.b_Out_Folder ? " --out " + Run_Folder.string() : ""));
    EXPECT_EQ(r.i_Exit, c.i_Exit) << r.Output;
    const std::string Mphi_Names = Read_Whole_File(Run_Folder / "M_vs_EI_report_names.txt");
    if (c.i_Exit == 0) {
      EXPECT_EQ(Read_Whole_File(Run_Folder / "NAMES.DAT"),
                c.Stem + ".inp\n" + c.Stem + ".out\n" + c.Stem + ".plot\n" + c.Stem + ".msg\n");
      EXPECT_TRUE(Contains(Mphi_Names, "\n" + c.Stem + "_M_vs_EI_100.txt\n"));
      EXPECT_TRUE(std::filesystem::exists(Run_Folder / (c.Stem + ".out")));
    } else {
      EXPECT_TRUE(Contains(r.Output, c.Text)) << r.Output;
      EXPECT_EQ(Lines_Of(r.Output).size(), 1u) << r.Output;
      EXPECT_FALSE(Contains(r.Output, "QGO result"));
      EXPECT_FALSE(std::filesystem::exists(Run_Folder / "NAMES.DAT"));
      EXPECT_FALSE(std::filesystem::exists(Run_Folder / (c.Stem + ".msg")));
    }
  }
}

// Outputs that would replace a name file, or names the engine would cut to
// 256 characters, are refused before the engine is called: nothing is
// written and the name files stay as they were.
TEST(QuarnRun, RefusesNamesTheEngineWouldCutOrOverwrite) {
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

// A file named NAMES.DAT or M_vs_EI_report_names.txt outside the run folder
// is a run file like any other: an input of that name in another folder runs
// with --out, and so does -C with outputs of those names in a folder below
// the run folder; the run folder's own name files are left as the run
// writes them.
TEST(QuarnRun, NameFilesOfAnotherFolderAreRunFilesLikeAnyOther) {
  namespace fs = std::filesystem;
  {
    Temp_Run_Folder Folder;
    fs::create_directory(Folder.Path() / "data");
    Folder.Write_File("data/NAMES.DAT", kMinimalInput);
    const std::string Input = (Folder.Path() / "data" / "NAMES.DAT").string();
    const Host_Result r =
        Run_Host_Arguments({Input, "--out", (Folder.Path() / "run").string()});
    EXPECT_EQ(r.i_Exit, 0) << r.Output;
    EXPECT_EQ(Folder.Read_File("run/NAMES.DAT"),
              Input + "\nNAMES.out\nNAMES.plot\nNAMES.msg\n");
    EXPECT_TRUE(Folder.Exists("run/NAMES.out"));
    EXPECT_EQ(Folder.Read_File("data/NAMES.DAT"), kMinimalInput);
  }
  {
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kMinimalInput);
    fs::create_directory(Folder.Path() / "data");
    const std::string Names = "run.inp\ndata/NAMES.DAT\ndata/M_vs_EI_report_names.txt\nrun.msg\n";
    Folder.Write_File("NAMES.DAT", Names);
    const Host_Result r = Run_Host_Arguments({"-C", Folder.Path().string()});
    EXPECT_EQ(r.i_Exit, 0) << r.Output;
    EXPECT_TRUE(Contains(Folder.Read_File("data/NAMES.DAT"), "Name of input data file:"));
    EXPECT_FALSE(Folder.Read_File("data/M_vs_EI_report_names.txt").empty());
    EXPECT_EQ(Folder.Read_File("NAMES.DAT"), Names);
  }
}

// A current folder whose absolute name is longer than the system's calls
// take (PATH_MAX) cannot be resolved: the refusal says so, rather than give
// the system's bare "Numerical result out of range". Its run files, known by
// the names given (relative to the current folder) and those NAMES.DAT
// holds, take no line of it when a standard stream is one of them.
TEST(QuarnRun, CurrentFolderPastThePathLimitIsRefusedSayingSo) {
  Temp_Run_Folder Folder;
  const std::string Level(200, 'd');
  const int i_Levels = PATH_MAX / 200 + 1;
  int i_Made = 0;
  for (; i_Made < i_Levels; ++i_Made) {
    if (::mkdir(Level.c_str(), 0777) != 0 || ::chdir(Level.c_str()) != 0) break;
  }
  ASSERT_EQ(i_Made, i_Levels);
  // Written and read by names relative to the deep folder.
  auto Write = [](const char* Name, const std::string& Text) {
    std::FILE* File = std::fopen(Name, "w");
    ASSERT_NE(File, nullptr) << Name;
    std::fputs(Text.c_str(), File);
    std::fclose(File);
  };
  auto Read = [](const char* Name) {
    std::string Text;
    std::FILE* File = std::fopen(Name, "r");
    if (File == nullptr) return Text;
    for (int c; (c = std::fgetc(File)) != EOF;) Text.push_back(static_cast<char>(c));
    std::fclose(File);
    return Text;
  };
  const char* const kFiles[] = {"pile.inp", "pile.out", "NAMES.DAT"};
  const std::string kEarlier = "an earlier pile.out\n";
  const std::string kNames = "pile.inp\npile.out\npile.plot\npile.msg\n";
  Write("pile.inp", kMinimalInput);
  Write("pile.out", kEarlier);
  Write("NAMES.DAT", kNames);

  const std::string kReason =
      ": its absolute name is longer than the " + std::to_string(PATH_MAX) +
      " characters the system's calls take; run from a folder with a shorter name\n";
  const Host_Result In_File = Run_Host_Arguments({"pile.inp"});
  const Host_Result In_Folder = Run_Host_Arguments({"-C", "."});
  // Standard error a file of the run: the refusal goes to standard output.
  const Host_Result In_File_Report = Run_Host("pile.inp 2>>pile.out");
  const Host_Result In_File_Out_Input = Run_Host("pile.inp --out out 2>>pile.inp");
  const Host_Result In_Folder_Report = Run_Host("-C . 2>>pile.out");
  const std::string Input_After = Read("pile.inp");
  const std::string Report_After = Read("pile.out");
  // Out of the deep folder again, level by level, removing it.
  for (const char* Name : kFiles) ::unlink(Name);
  for (int i = 0; i < i_Made; ++i) {
    EXPECT_EQ(::chdir(".."), 0);
    EXPECT_EQ(::rmdir(Level.c_str()), 0);
  }
  const std::string kFile_Refusal =
      "quarn-run: cannot resolve the folder of the input file pile.inp" + kReason;
  const std::string kFolder_Refusal = "quarn-run: cannot read the current folder" + kReason;
  for (const Host_Result* r : {&In_File, &In_File_Report, &In_File_Out_Input}) {
    EXPECT_EQ(r->i_Exit, 4);
    EXPECT_EQ(r->Output, kFile_Refusal);
  }
  for (const Host_Result* r : {&In_Folder, &In_Folder_Report}) {
    EXPECT_EQ(r->i_Exit, 4);
    EXPECT_EQ(r->Output, kFolder_Refusal);
  }
  EXPECT_EQ(Input_After, kMinimalInput);
  EXPECT_EQ(Report_After, kEarlier);
}

// The host cannot stop another process from putting another file in the
// input's place, or writing into it, between its checks and the engine's
// open, but it notices afterwards that the input's name no longer leads to
// the file it checked as it was (its device and file number, size and time
// of last change), and ends with exit status 3 and that reason rather than
// 0. The input is changed while the run (the host with its test seams)
// stands just before the engine call: replaced by another file, or written
// anew in place, which keeps its device and file number as a file made after
// a removal may.
TEST(QuarnRun, InputChangedDuringTheRunIsNotASuccess) {
  namespace fs = std::filesystem;
  struct Case {
    const char* Name;
    std::function<void(const Temp_Run_Folder&)> Change;  // nullptr leaves the input
    int i_Exit;
  };
  auto Rewrite = [](const Temp_Run_Folder& f, const std::string& Text) {
    std::FILE* File = std::fopen((f.Path() / "pile.inp").c_str(), "r+");
    ASSERT_NE(File, nullptr);
    std::fputs(Text.c_str(), File);
    std::fclose(File);
  };
  const Case kCases[] = {
      {"left as it is", nullptr, 0},
      {"replaced by another file",
       [](const Temp_Run_Folder& f) {
         f.Write_File("other.inp", kMinimalInput);
         fs::rename(f.Path() / "other.inp", f.Path() / "pile.inp");
       },
       3},
      {"written anew in place, longer",
       [&Rewrite](const Temp_Run_Folder& f) { Rewrite(f, std::string(kMinimalInput) + "\n"); }, 3},
      {"written anew in place at another time, as long",
       [&Rewrite](const Temp_Run_Folder& f) {
         const fs::file_time_type Before = fs::last_write_time(f.Path() / "pile.inp");
         Rewrite(f, kMinimalInput);
         fs::last_write_time(f.Path() / "pile.inp", Before + std::chrono::seconds(5));
       },
       3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Write_File("pile.inp", kMinimalInput);
    Test_Process Run(Seams_Host_Options({(Folder.Path() / "pile.inp").string()},
                                        {"QUARN_RUN_SEAM_PAUSE=engine"}));
    ASSERT_TRUE(Wait_Until_Stopped(Run)) << Run.Finish().Output;
    if (c.Change) c.Change(Folder);
    Run.Signal(SIGCONT);
    const Host_Result r = Run.Finish();
    EXPECT_EQ(r.i_Exit, c.i_Exit) << r.Output;
    EXPECT_TRUE(Contains(r.Output, "QGO result: 0\n")) << r.Output;
    EXPECT_EQ(Contains(r.Output, "quarn-run: the input file " +
                                     (Folder.Path() / "pile.inp").string() +
                                     " was changed, replaced or removed during the run: the "
                                     "results may be of another file; run again\n"),
              c.i_Exit != 0)
        << r.Output;
  }
}

// The host's own lines that cannot be written (standard output on a full
// device, or a pipe whose reader has gone, as "| true" leaves it) are no
// success: the run goes on to its last checks (the input compared, the run
// folder looked at once more), whose messages and statuses stand, and then
// says on standard error that standard output could not be written. A run
// that would end 0 or 1, and --version and --help, end 3; an input error
// keeps its 2 and a runtime error its 3. Standard error is collected alone,
// so its whole text shows the order of the messages.
TEST(QuarnRun, AFailedWriteOfItsOwnLinesIsNoSuccess) {
  namespace fs = std::filesystem;
  enum class Output { Full, Closed_Pipe };
  struct Case {
    const char* Name;
    Output To;
    std::vector<std::string> Arguments;  // "{}" stands for the input; empty for a run of it
    const char* Input;
    const char* Pause;   // the step the run is held at while `Change` is made; "" for none
    const char* Change;  // "input": rewritten; "folder": the run folder moved away
    int i_Exit;
    const char* Said;    // standard error before the failed write's line; "{R}" the run folder
    const char* Ended;   // what the run-message file says; nullptr when no run
  };
  const Case kCases[] = {
      {"a normal end", Output::Full, {}, kMinimalInput, "", "", 3, "",
       "The analysis ended normally."},
      {"a normal end", Output::Closed_Pipe, {}, kMinimalInput, "", "", 3, "",
       "The analysis ended normally."},
      {"-C", Output::Closed_Pipe, {"-C", "{R}"}, kMinimalInput, "", "", 3, "",
       "The analysis ended normally."},
      {"warnings only", Output::Full, {}, kWarningInput, "", "", 3, "",
       "The analysis ended with one or more warning messages."},
      {"an input error", Output::Full, {}, "", "", "", 2, "", "input error No. 25."},
      {"a runtime error", Output::Closed_Pipe, {}, kSingularInput, "", "", 3, "",
       "runtime error No. 11."},
      {"--version", Output::Full, {"--version"}, kMinimalInput, "", "", 3, "", nullptr},
      {"--help", Output::Closed_Pipe, {"--help"}, kMinimalInput, "", "", 3, "", nullptr},
      {"the input changed during the run", Output::Closed_Pipe, {}, kMinimalInput, "engine",
       "input", 3,
       "quarn-run: the input file {R}/pile.inp was changed, replaced or removed during the run: "
       "the results may be of another file; run again\n",
       "The analysis ended normally."},
      {"the run folder moved before the paths are printed", Output::Closed_Pipe, {},
       kMinimalInput, "paths", "folder", 3,
       "quarn-run: the run folder {R} was moved during the run and its name now leads nowhere "
       "(No such file or directory); the run's files are in {R}.moved\n",
       "The analysis ended normally."},
  };
  const bool b_Full_Device = ::access("/dev/full", W_OK) == 0;
  int i_Skipped = 0;
  for (const Case& c : kCases) {
    const std::string Reason = c.To == Output::Full ? "No space left on device" : "Broken pipe";
    SCOPED_TRACE(std::string(c.Name) + ", standard output " +
                 (c.To == Output::Full ? "/dev/full" : "a closed pipe"));
    if (c.To == Output::Full && !b_Full_Device) {
      ++i_Skipped;
      continue;
    }
    Temp_Run_Folder Folder;
    const fs::path Run = Folder.Path() / "run";
    fs::create_directories(Run);
    Folder.Write_File("run/pile.inp", c.Input);
    std::vector<std::string> Arguments = c.Arguments;
    if (Arguments.empty()) Arguments = {(Run / "pile.inp").string()};
    if (Arguments[0] == "-C") {
      Arguments[1] = Run.string();
      ASSERT_EQ(Run_Host_Arguments({(Run / "pile.inp").string()}).i_Exit, 0);
      fs::remove(Run / "pile.msg");
    }
    Process_Options Options = Seams_Host_Options(
        Arguments, {std::string("QUARN_RUN_SEAM_PAUSE=") + c.Pause});
    Options.b_Output_To_Closed_Pipe = c.To == Output::Closed_Pipe;
    if (c.To == Output::Full) Options.Output_Path = "/dev/full";
    Test_Process Host(Options);
    const std::string Change = c.Change;
    if (!Change.empty()) {
      ASSERT_TRUE(Wait_Until_Stopped(Host)) << Host.Finish().Output;
      if (Change == "input") Folder.Write_File("run/pile.inp", std::string(c.Input) + "\n");
      if (Change == "folder") fs::rename(Run, Run.string() + ".moved");
      Host.Signal(SIGCONT);
    }
    const Host_Result r = Host.Finish();
    std::string Said = c.Said;
    for (std::size_t At; (At = Said.find("{R}")) != std::string::npos;) {
      Said.replace(At, 3, Run.string());
    }
    EXPECT_EQ(r.i_Exit, c.i_Exit) << r.Output;
    EXPECT_EQ(r.Output, Said + "quarn-run: cannot write to standard output: " + Reason + "\n");
    if (c.Ended == nullptr) continue;
    // The run's files are complete, wherever the folder went.
    const fs::path Now = Change == "folder" ? fs::path(Run.string() + ".moved") : Run;
    EXPECT_TRUE(Contains(Read_Whole_File(Now / "pile.msg"), c.Ended));
    EXPECT_TRUE(Contains(Read_Whole_File(Now / "pile.msg"), "Total runtime for analysis"));
  }
  if (i_Skipped > 0) GTEST_SKIP() << "no /dev/full: " << i_Skipped << " cases not run";
}

// Under a file-size limit (ulimit -f, here 4096 bytes) the host is not
// ended by the file-size signal: the write past the limit fails, and the
// engine reports the report it could not write completely with the system's
// reason (runtime error 61, on standard error and in the run-message file,
// whose end lines then say so rather than "ended normally"), exit status 3,
// with the report cut at the limit.
TEST(QuarnRun, FileSizeLimitEndsWithTheEnginesWriteError) {
  constexpr long long kLimit = 4096;  // bytes: the name files fit, the report does not
  Temp_Run_Folder Folder;
  Folder.Write_File("pile.inp", kMinimalInput);
  const Host_Result r = Run_Host_Arguments({(Folder.Path() / "pile.inp").string()}, kLimit);
  EXPECT_EQ(r.i_Exit, 3) << r.Output;
  EXPECT_TRUE(Contains(r.Output, "QGO result: 261\n")) << r.Output;
  EXPECT_TRUE(Contains(r.Output,
                       "A run file could not be written completely (its name and the "
                       "system's reason follow):\n"
                       "          pile.out: File too large\n")) << r.Output;
  // Named once: the file the error block names is not named again after the close.
  EXPECT_FALSE(Contains(r.Output, "Run file not written completely: pile.out")) << r.Output;
  const std::string Messages = Folder.Read_File("pile.msg");
  EXPECT_TRUE(Contains(Messages, "pile.out: File too large\n")) << Messages;
  EXPECT_TRUE(Contains(Messages, "The analysis ended due to runtime error No. 61.")) << Messages;
  EXPECT_FALSE(Contains(Messages, "ended normally")) << Messages;
  EXPECT_EQ(std::filesystem::file_size(Folder.Path() / "pile.out"),
            static_cast<std::uintmax_t>(kLimit));
}

// A standard stream the host starts with closed (">&-") is opened on
// /dev/null before anything else, so no run file takes its number: what the
// engine writes to standard error (here the block of runtime error 61, under
// a file-size limit) goes nowhere, and the run-message file holds what it
// holds when the streams are open.
TEST(QuarnRun, ClosedStandardStreamsTakeNoRunFile) {
  constexpr long long kLimit = 4096;  // bytes: the report does not fit
  const std::vector<std::vector<int>> kClosed = {{1, 2}, {0, 1, 2}, {2}, {0}};
  for (const std::vector<int>& Closed : kClosed) {
    std::string Name = "closed:";
    for (const int Stream : Closed) Name += " " + std::to_string(Stream);
    SCOPED_TRACE(Name);
    Temp_Run_Folder Folder;
    Folder.Write_File("pile.inp", kMinimalInput);
    Process_Options Options;
    Options.Argv = {QUARN_HOST_PATH, (Folder.Path() / "pile.inp").string()};
    Options.i_File_Size_Limit = kLimit;
    const Host_Result Open = Run_Process(Options);
    EXPECT_EQ(Open.i_Exit, 3) << Open.Output;
    const std::string Reference = Without_Run_Times(Folder.Read_File("pile.msg"));
    ASSERT_TRUE(Contains(Reference, "**** Runtime Error No. 61 ****")) << Reference;
    for (const char* Output : {"pile.out", "pile.plot", "pile.msg"}) {
      std::filesystem::remove(Folder.Path() / Output);
    }

    Options.Closed_Streams = Closed;
    const Host_Result r = Run_Process(Options);
    EXPECT_EQ(r.i_Exit, 3) << r.Output;
    EXPECT_EQ(Without_Run_Times(Folder.Read_File("pile.msg")), Reference);
    EXPECT_EQ(Folder.Read_File("pile.inp"), kMinimalInput);
  }
}

}  // namespace
