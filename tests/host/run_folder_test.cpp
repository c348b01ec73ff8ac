// The command-line host on shared and copied run folders: concurrent runs, the lock, relative names.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/host_process.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

// A steel pipe in soft clay (c = 1000 psf) under a head shear of `rd_Shear`
// lbs and no moment: it converges cleanly, and its report gives the shear back.
std::string Pile_Input(double rd_Shear) {
  char Load[64];
  std::snprintf(Load, sizeof Load, "1 1 %.1f 0.0 0.0 1\n", rd_Shear);
  return std::string(
             "QUARNP9\nTITLE\nshared folder\n\n\n\n\nOPTIONS\nUnits USCS\n"
             "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
             "ConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"
             "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
             "SOIL LAYERS\n1\n1 0.0 70.0\n110 1000 0.02\n110 1000 0.02\n"
             "LOADING\n1\n") +
         Load + "END\n";
}

// The pile-head shear of the report's load case, in lbs; -1 when the report has none.
double Pile_Head_Shear(const std::string& Report) {
  const std::string Key = "Shear force at pile head";
  const std::size_t At = Report.find(Key);
  if (At == std::string::npos) return -1.0;
  const std::size_t Equals = Report.find('=', At);
  return Equals == std::string::npos ? -1.0 : std::atof(Report.c_str() + Equals + 1);
}

// The last name of the input file that the report's "Name of input data
// file" block names.
std::string Reported_Input_Name(const std::string& Report) {
  const std::vector<std::string> Lines = Lines_Of(Report);
  const std::size_t i = Find_Line(Lines, "Name of input data file:");
  return i + 1 < Lines.size() ? fs::path(Lines[i + 1]).filename().string() : std::string();
}

// Runs of many inputs in one folder, several at a time, each give their own
// report with their own result: the name files of one run are never those
// of another when its engine call reads them.
TEST(RunFolder, ConcurrentRunsInOneFolderEachReportTheirOwnInput) {
  constexpr int kInputs = 20;
  constexpr int kAtOnce = 6;
  Temp_Run_Folder Folder;
  auto Stem = [](int i) {
    char Name[16];
    std::snprintf(Name, sizeof Name, "pile%02d", i);
    return std::string(Name);
  };
  auto Shear = [](int i) { return 1000.0 + 450.0 * i; };  // lbs, one per input
  for (int i = 0; i < kInputs; ++i) Folder.Write_File(Stem(i) + ".inp", Pile_Input(Shear(i)));

  // kAtOnce threads each run the next input not yet taken, each run under
  // the time limit of Run_Host_Arguments.
  std::vector<Host_Result> Results(kInputs, Host_Result{-1, ""});
  std::atomic<int> i_Next{0};
  std::vector<std::thread> Runners;
  for (int k = 0; k < kAtOnce; ++k) {
    Runners.emplace_back([&] {
      for (int i; (i = i_Next++) < kInputs;) {
        Results[i] = Run_Host_Arguments({(Folder.Path() / (Stem(i) + ".inp")).string()});
      }
    });
  }
  for (std::thread& Runner : Runners) Runner.join();

  for (int i = 0; i < kInputs; ++i) {
    SCOPED_TRACE(Stem(i));
    const std::string& Log = Results[i].Output;
    EXPECT_EQ(Results[i].i_Exit, 0) << Log;
    EXPECT_TRUE(Contains(Log, "Report:       " + (Folder.Path() / (Stem(i) + ".out")).string() +
                                  "\nPlot file:")) << Log;
    EXPECT_TRUE(Contains(Log, "QGO result: 0\n")) << Log;
    const std::string Report = Folder.Read_File(Stem(i) + ".out");
    EXPECT_EQ(Reported_Input_Name(Report), Stem(i) + ".inp");
    EXPECT_EQ(Pile_Head_Shear(Report), Shear(i));
    EXPECT_TRUE(Contains(Folder.Read_File(Stem(i) + ".msg"), "The analysis ended normally."));
  }
}

// A process that takes the run folder's lock as a run does and holds it until
// it is killed; its alarm ends it should the test never do so.
class Lock_Holder {
 public:
  explicit Lock_Holder(const std::string& Lock) {
    int Ends[2];
    if (::pipe(Ends) != 0) return;
    Process = ::fork();
    if (Process == 0) {
      ::close(Ends[0]);
      ::alarm(kProcessTimeLimit);
      const int File = ::open(Lock.c_str(), O_RDWR | O_CREAT, 0666);
      if (File < 0 || ::flock(File, LOCK_EX) != 0) ::_exit(1);
      const char Held = 'H';
      if (::write(Ends[1], &Held, 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(Ends[1]);
    // The lock is held once the child says so, within the time limit.
    pollfd Wait{Ends[0], POLLIN, 0};
    char Held = 0;
    b_Holding = Process > 0 && ::poll(&Wait, 1, 1000 * static_cast<int>(kProcessTimeLimit)) == 1 &&
                ::read(Ends[0], &Held, 1) == 1 && Held == 'H';
    ::close(Ends[0]);
  }
  ~Lock_Holder() { Kill(); }
  bool Holding() const { return b_Holding; }
  // Ends the holder as a run killed mid-way ends; true when it ended by the kill.
  bool Kill() {
    if (Process <= 0) return false;
    ::kill(Process, SIGKILL);
    int i_Status = 0;
    const bool b_Killed = ::waitpid(Process, &i_Status, 0) == Process && WIFSIGNALED(i_Status) &&
                          WTERMSIG(i_Status) == SIGKILL;
    Process = -1;
    return b_Killed;
  }

 private:
  pid_t Process = -1;
  bool b_Holding = false;
};

// The host waits for the run folder's lock: while another process holds it,
// the run writes nothing and does not end. The lock is the kernel's: killing
// the holder frees it, and the waiting run then goes ahead.
TEST(RunFolder, LockOfAKilledRunIsFree) {
  Temp_Run_Folder Folder;
  Folder.Write_File("pile.inp", Pile_Input(2000.0));
  Lock_Holder Holder((Folder.Path() / "quarn-run.lock").string());
  ASSERT_TRUE(Holder.Holding());

  Process_Options Options;
  Options.Argv = {QUARN_HOST_PATH, (Folder.Path() / "pile.inp").string()};
  Test_Process Run(Options);
  // Long enough for an unlocked run to have written its name files.
  constexpr int kWait_Ms = 1500;
  for (int i_Waited = 0; i_Waited < kWait_Ms && Run.Is_Running(); i_Waited += 50) ::usleep(50000);
  EXPECT_TRUE(Run.Is_Running()) << "the run did not wait for the lock";
  EXPECT_FALSE(Folder.Exists("NAMES.DAT"));
  EXPECT_FALSE(Folder.Exists("pile.out"));

  ASSERT_TRUE(Holder.Kill());
  const Host_Result r = Run.Finish();
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_EQ(Pile_Head_Shear(Folder.Read_File("pile.out")), 2000.0);
  // The run's lock ended with it: the folder is free again.
  const int Lock = ::open((Folder.Path() / "quarn-run.lock").c_str(), O_RDWR);
  ASSERT_GE(Lock, 0);
  EXPECT_EQ(::flock(Lock, LOCK_EX | LOCK_NB), 0);
  ::close(Lock);
}

// NAMES.DAT names the files of the run folder relative to it, so a copy of
// the folder run with -C analyses the copy's input and writes into the copy.
TEST(RunFolder, CopiedRunFolderRunsOnItsOwnFiles) {
  Temp_Run_Folder Folder;
  const fs::path Original = Folder.Path() / "original";
  const fs::path Copy = Folder.Path() / "copy";
  fs::create_directory(Original);
  Folder.Write_File("original/pile.inp", Pile_Input(3000.0));
  ASSERT_EQ(Run_Host((Original / "pile.inp").string()).i_Exit, 0);
  EXPECT_EQ(Read_Whole_File(Original / "NAMES.DAT"), "pile.inp\npile.out\npile.plot\npile.msg\n");
  EXPECT_EQ(Lines_Of(Read_Whole_File(Original / "M_vs_EI_report_names.txt"))[0],
            "pile_M_vs_EI_001.txt");

  fs::copy(Original, Copy, fs::copy_options::recursive);
  Folder.Write_File("copy/pile.inp", Pile_Input(7000.0));
  const std::string Original_Report = Read_Whole_File(Original / "pile.out");
  const std::string Original_Messages = Read_Whole_File(Original / "pile.msg");

  const Host_Result r = Run_Host("-C " + Copy.string());
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_EQ(Pile_Head_Shear(Read_Whole_File(Copy / "pile.out")), 7000.0);
  EXPECT_EQ(Read_Whole_File(Original / "pile.out"), Original_Report);
  EXPECT_EQ(Read_Whole_File(Original / "pile.msg"), Original_Messages);
  EXPECT_EQ(Pile_Head_Shear(Original_Report), 3000.0);
}

// A file outside the run folder is named by its absolute name, one in a
// folder below it relative to it; the outputs, inside, stay relative.
TEST(RunFolder, NamesAreRelativeOnlyInsideTheRunFolder) {
  struct Case {
    const char* Name;
    const char* Input;       // below the test folder
    const char* Run_Folder;  // --out, below the test folder
    bool b_Relative;         // the input is named relative to the run folder
  };
  const Case kCases[] = {
      {"an input beside the run folder", "pile.inp", "results", false},
      {"an input in a folder whose name begins with the run folder's", "run-data/pile.inp",
       "run", false},
      {"an input in a folder below the run folder", "run/data/pile.inp", "run", true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    fs::create_directories((Folder.Path() / c.Input).parent_path());
    Folder.Write_File(c.Input, Pile_Input(2500.0));
    const fs::path Out = Folder.Path() / c.Run_Folder;
    const Host_Result r =
        Run_Host((Folder.Path() / c.Input).string() + " --out " + Out.string());
    EXPECT_EQ(r.i_Exit, 0) << r.Output;
    const std::string Input_Name =
        c.b_Relative ? fs::path(c.Input).lexically_relative(c.Run_Folder).string()
                     : (Folder.Path() / c.Input).string();
    EXPECT_EQ(Read_Whole_File(Out / "NAMES.DAT"),
              Input_Name + "\npile.out\npile.plot\npile.msg\n");
    const std::string Report = Read_Whole_File(Out / "pile.out");
    EXPECT_EQ(Pile_Head_Shear(Report), 2500.0);
    // Relative or not, the report names the folder of the input as an
    // absolute name, in both of its layouts, and so does the run-message file.
    const std::vector<std::string> Lines = Lines_Of(Report);
    const std::size_t i_Path = Find_Line(Lines, "Path to file locations:");
    ASSERT_LT(i_Path + 1, Lines.size());
    const std::string& Path_Line = Lines[i_Path + 1];
    EXPECT_EQ(Path_Line.front(), '/') << Path_Line;
    EXPECT_EQ(Path_Line.back(), '/') << Path_Line;
    std::error_code ec;
    EXPECT_TRUE(fs::equivalent(Path_Line, (Folder.Path() / c.Input).parent_path(), ec))
        << Path_Line;
    EXPECT_TRUE(Contains(Read_Whole_File(Out / "pile.msg"),
                         "\nPath to file locations:       \n" + Path_Line + "\n"));
  }
}

// A symbolic link followed by ".." leads where the kernel goes, not where
// the name's text suggests: "run/link/../pile.inp", with run/link leading to
// else/sub, is else/pile.inp. The host resolves the input's folder, the
// --out folder and the -C folder as the kernel does and writes the names
// relative to the resolved run folder, so the engine analyses the file the
// host checked, not the run/pile.inp beside the link.
TEST(RunFolder, FoldersThroughLinksAreTheKernelsFolders) {
  Temp_Run_Folder Folder;
  fs::create_directories(Folder.Path() / "run");
  fs::create_directories(Folder.Path() / "else" / "sub");
  fs::create_directory_symlink(Folder.Path() / "else" / "sub", Folder.Path() / "run" / "link");
  Folder.Write_File("else/pile.inp", Pile_Input(2000.0));
  Folder.Write_File("run/pile.inp", Pile_Input(7000.0));
  const fs::path Link = Folder.Path() / "run" / "link";
  const fs::path Else = Folder.Path() / "else";

  const Host_Result r = Run_Host_Arguments({(Link / ".." / "pile.inp").string()});
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_TRUE(Contains(r.Output, "Input:        " + (Else / "pile.inp").string() + "\n"))
      << r.Output;
  EXPECT_EQ(Read_Whole_File(Else / "NAMES.DAT"), "pile.inp\npile.out\npile.plot\npile.msg\n");
  EXPECT_EQ(Pile_Head_Shear(Read_Whole_File(Else / "pile.out")), 2000.0);
  EXPECT_FALSE(Folder.Exists("run/pile.out"));
  EXPECT_FALSE(Folder.Exists("run/NAMES.DAT"));

  // --out through the link: the folder is made beside else/sub, and the
  // input, in else/, is named relative to neither.
  const Host_Result Out = Run_Host_Arguments(
      {(Link / ".." / "pile.inp").string(), "--out", (Link / ".." / "results").string()});
  EXPECT_EQ(Out.i_Exit, 0) << Out.Output;
  EXPECT_EQ(Read_Whole_File(Else / "results" / "NAMES.DAT"),
            (Else / "pile.inp").string() + "\npile.out\npile.plot\npile.msg\n");
  EXPECT_FALSE(Folder.Exists("run/results"));

  // -C through the link runs in else/.
  fs::remove(Else / "pile.out");
  const Host_Result In_Folder = Run_Host_Arguments({"-C", (Link / "..").string()});
  EXPECT_EQ(In_Folder.i_Exit, 0) << In_Folder.Output;
  EXPECT_EQ(Pile_Head_Shear(Read_Whole_File(Else / "pile.out")), 2000.0);
  EXPECT_FALSE(Folder.Exists("run/pile.out"));
}

}  // namespace
