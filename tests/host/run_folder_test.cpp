// The command-line host on shared and copied run folders: concurrent runs, the lock, relative names.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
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

std::set<std::string> Names_In(const fs::path& Folder) {
  std::set<std::string> Names;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Folder)) {
    Names.insert(Entry.path().filename().string());
  }
  return Names;
}

// Polls `b_Done` every 50 ms for up to `i_Milliseconds`; its last answer.
template <typename Test>
bool Within(int i_Milliseconds, Test b_Done) {
  for (int i_Waited = 0; i_Waited < i_Milliseconds; i_Waited += 50) {
    if (b_Done()) return true;
    ::usleep(50000);
  }
  return b_Done();
}

// A run holds its folder until it ends, and nothing in the folder that a
// user may delete lets another run of the folder in meanwhile. Run A (the
// host with its test seams) stops just before its engine call, its name
// files written; every file of the folder but the inputs and A's name files
// is deleted (a lock file among them, were there one); run B of the same
// folder then waits, writing nothing, until A is killed, and then goes
// ahead with its own input. The lock is the kernel's: a killed run never
// leaves the folder locked.
TEST(RunFolder, ARunWaitsForTheFolderWhateverIsDeletedInIt) {
  Temp_Run_Folder Folder;
  Folder.Write_File("a.inp", Pile_Input(2000.0));
  Folder.Write_File("b.inp", Pile_Input(5000.0));
  Test_Process A(Seams_Host_Options({(Folder.Path() / "a.inp").string()},
                                    {"QUARN_RUN_SEAM_PAUSE=engine"}));
  ASSERT_TRUE(Wait_Until_Stopped(A)) << A.Finish().Output;
  ASSERT_EQ(Folder.Read_File("NAMES.DAT"), "a.inp\na.out\na.plot\na.msg\n");
  for (const fs::directory_entry& Entry : fs::directory_iterator(Folder.Path())) {
    const std::string Name = Entry.path().filename().string();
    if (Name != "a.inp" && Name != "b.inp" && Name != "NAMES.DAT" &&
        Name != "M_vs_EI_report_names.txt") {
      fs::remove_all(Entry.path());
    }
  }

  Process_Options Options;
  Options.Argv = {QUARN_HOST_PATH, (Folder.Path() / "b.inp").string()};
  Test_Process B(Options);
  // Long enough for a run that did not wait to have written its name files.
  constexpr int kWait_Ms = 1500;
  EXPECT_FALSE(Within(kWait_Ms, [&] { return !B.Is_Running(); })) << "B did not wait for A";
  EXPECT_EQ(Folder.Read_File("NAMES.DAT"), "a.inp\na.out\na.plot\na.msg\n");
  EXPECT_FALSE(Folder.Exists("b.out"));

  A.Signal(SIGKILL);
  EXPECT_EQ(A.Finish().i_Exit, -1);
  const Host_Result r = B.Finish();
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_EQ(Pile_Head_Shear(Folder.Read_File("b.out")), 5000.0);
  EXPECT_FALSE(Folder.Exists("a.out"));
  // No file is made for the lock, and the folder is free again.
  EXPECT_FALSE(Folder.Exists("quarn-run.lock"));
  const int Lock = ::open(Folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(Lock, 0);
  EXPECT_EQ(::flock(Lock, LOCK_EX | LOCK_NB), 0);
  ::close(Lock);
}

// The folder `Folder` renamed to `Moved`, and, when `b_Replace`, a new empty
// folder made under its name.
void Move_Folder(const fs::path& Folder, const fs::path& Moved, bool b_Replace) {
  fs::rename(Folder, Moved);
  if (b_Replace) fs::create_directory(Folder);
}

// A run folder moved while a run waits to lock it (the run held between its
// opening the folder and locking it) is refused once the lock is taken: the
// folder locked is compared with the folder that the name leads to now,
// which is another folder or none. The run writes nothing in either.
TEST(RunFolder, AFolderMovedWhileARunWaitsForItIsRefused) {
  struct Case {
    const char* Name;
    bool b_Replace;      // a new folder is made under the old name
    const char* Reason;  // after "quarn-run: " and the folder's name
  };
  const Case kCases[] = {
      {"another folder made under its name", true,
       " was moved or replaced while the run waited for it; run again\n"},
      {"nothing left under its name", false,
       " after waiting for it: No such file or directory\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    const fs::path Run = Folder.Path() / "run";
    const fs::path Moved = Folder.Path() / "moved";
    fs::create_directory(Run);
    Folder.Write_File("run/pile.inp", Pile_Input(2000.0));
    Test_Process Host(Seams_Host_Options({(Run / "pile.inp").string()},
                                         {"QUARN_RUN_SEAM_PAUSE=lock"}));
    ASSERT_TRUE(Wait_Until_Stopped(Host)) << Host.Finish().Output;
    Move_Folder(Run, Moved, c.b_Replace);
    Host.Signal(SIGCONT);
    const Host_Result r = Host.Finish();
    EXPECT_EQ(r.i_Exit, 4) << r.Output;
    const std::string Start = c.b_Replace ? "quarn-run: the run folder " + Run.string()
                                          : "quarn-run: cannot find the run folder " + Run.string();
    EXPECT_EQ(r.Output, Start + c.Reason);
    EXPECT_EQ(Names_In(Moved), std::set<std::string>{"pile.inp"});
    if (c.b_Replace) {
      EXPECT_EQ(Names_In(Run), std::set<std::string>{});
    }
  }
}

// A run folder moved once the run has locked it: the run goes on in the
// folder locked, which it reaches through the lock's descriptor, never by
// the folder's name. Its checks, its name files (the previous ones moved
// aside and removed), the engine and its outputs are all in the folder
// moved, nothing of the run is under the old name, and the host says where
// the files are and ends with exit status 3, its printed names leading to
// them. Held at each step from the lock's check on: between the check and
// the entry, just after it, while the previous name files are removed,
// before the leftovers of killed runs are removed (those of the folder
// locked go, the files of that name in the folder that took its name stay),
// and just before the engine; the input in another folder or in the run
// folder itself (named relative to it).
TEST(RunFolder, AFolderMovedAfterItIsLockedKeepsTheRunInTheFolderLocked) {
  struct Case {
    const char* Name;
    const char* Step;   // where the run is held while the folder moves
    bool b_Input_Beside;  // the input in the run folder, not in data/
    bool b_Replace;     // a new folder is made under the old name
  };
  const Case kCases[] = {
      {"moved between the lock's check and the entry", "enter", false, true},
      {"moved just after the lock", "locked", false, true},
      {"moved before the leftovers are removed", "leftovers", false, true},
      {"moved while the previous name files are removed", "clean", false, true},
      {"moved just before the engine", "engine", false, true},
      {"moved just before the engine, the input in the run folder", "engine", true, true},
      {"moved away just after the lock, nothing left under its name", "locked", true, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    const fs::path Run = Folder.Path() / "run";
    const fs::path Moved = Folder.Path() / "moved";
    const fs::path Inputs = c.b_Input_Beside ? Run : Folder.Path() / "data";
    fs::create_directories(Run);
    fs::create_directories(Inputs);
    const std::string Sub = c.b_Input_Beside ? "run/" : "data/";
    Folder.Write_File(Sub + "a.inp", Pile_Input(2000.0));
    Folder.Write_File(Sub + "b.inp", Pile_Input(5000.0));
    // A previous run of another input, so that both name files change.
    const Host_Result First = Run_Host_Arguments({(Inputs / "b.inp").string(), "--out", Run.string()});
    ASSERT_EQ(First.i_Exit, 0) << First.Output;
    // What a killed run left, and what the folder that takes the name holds.
    const std::string kLeftover = "NAMES.DAT.quarn-run-1-0.old";
    const std::string kOthers = "M_vs_EI_report_names.txt.quarn-run-2-0.tmp";
    Folder.Write_File("run/" + kLeftover, "left\n");

    Test_Process Host(Seams_Host_Options({(Inputs / "a.inp").string(), "--out", Run.string()},
                                         {std::string("QUARN_RUN_SEAM_PAUSE=") + c.Step}));
    ASSERT_TRUE(Wait_Until_Stopped(Host)) << Host.Finish().Output;
    Move_Folder(Run, Moved, c.b_Replace);
    if (c.b_Replace) Folder.Write_File("run/" + kOthers, "another folder's\n");
    // A step met more than once (a removal for each file) holds the run each time.
    do {
      Host.Signal(SIGCONT);
    } while (Wait_Until_Stopped(Host));
    const Host_Result r = Host.Finish();

    EXPECT_EQ(r.i_Exit, 3) << r.Output;
    EXPECT_TRUE(Contains(r.Output, "quarn-run: the run folder " + Run.string() +
                                       " was moved during the run and its name now leads " +
                                       (c.b_Replace ? std::string("to another folder")
                                                    : "nowhere (No such file or directory)") +
                                       "; the run's files are in " + Moved.string() + "\n"))
        << r.Output;
    EXPECT_TRUE(Contains(r.Output, "Report:       " + (Moved / "a.out").string() + "\n")) << r.Output;
    EXPECT_TRUE(Contains(r.Output, "QGO result: 0\n")) << r.Output;
    EXPECT_FALSE(Contains(r.Output, "was replaced or removed")) << r.Output;
    EXPECT_EQ(Pile_Head_Shear(Read_Whole_File(Moved / "a.out")), 2000.0);
    const std::string Input_Name = c.b_Input_Beside ? "a.inp" : (Inputs / "a.inp").string();
    EXPECT_EQ(Read_Whole_File(Moved / "NAMES.DAT"), Input_Name + "\na.out\na.plot\na.msg\n");
    std::set<std::string> Expected = {"NAMES.DAT", "M_vs_EI_report_names.txt", "b.out", "b.plot",
                                      "b.msg", "a.out", "a.plot", "a.msg"};
    if (c.b_Input_Beside) Expected.insert({"a.inp", "b.inp"});
    EXPECT_EQ(Names_In(Moved), Expected);
    if (c.b_Replace) {
      EXPECT_EQ(Names_In(Run), std::set<std::string>{kOthers});
    }
  }
}

// A run on the name files already in a folder (-C) reads them from the
// folder locked, never by the folder's name: moved between the lock's check
// and the entry, or just after the lock, and another folder made under its
// name with name files of its own, the run analyses the input of the folder
// locked and writes there, and the other folder keeps what it holds.
TEST(RunFolder, AFolderRunMovedAfterItIsLockedReadsTheFolderLocked) {
  for (const char* Step : {"enter", "locked"}) {
    SCOPED_TRACE(Step);
    Temp_Run_Folder Folder;
    const fs::path Run = Folder.Path() / "run";
    const fs::path Moved = Folder.Path() / "moved";
    fs::create_directory(Run);
    Folder.Write_File("run/a.inp", Pile_Input(2000.0));
    ASSERT_EQ(Run_Host_Arguments({(Run / "a.inp").string()}).i_Exit, 0);
    fs::remove(Run / "a.out");

    Test_Process Host(
        Seams_Host_Options({"-C", Run.string()}, {std::string("QUARN_RUN_SEAM_PAUSE=") + Step}));
    ASSERT_TRUE(Wait_Until_Stopped(Host)) << Host.Finish().Output;
    Move_Folder(Run, Moved, true);
    Folder.Write_File("run/c.inp", Pile_Input(7000.0));
    Folder.Write_File("run/NAMES.DAT", "c.inp\nc.out\nc.plot\nc.msg\n");
    Folder.Write_File("run/M_vs_EI_report_names.txt", "c_001.txt\n");
    const std::set<std::string> Other = Names_In(Run);
    Host.Signal(SIGCONT);
    const Host_Result r = Host.Finish();

    EXPECT_EQ(r.i_Exit, 3) << r.Output;
    EXPECT_TRUE(Contains(r.Output, "Report:       " + (Moved / "a.out").string() + "\n"))
        << r.Output;
    EXPECT_EQ(Pile_Head_Shear(Read_Whole_File(Moved / "a.out")), 2000.0);
    EXPECT_EQ(Names_In(Run), Other);
  }
}

// A run on the name files already in a folder (-C) reads them only once it
// holds the folder's lock: name files rewritten while it waits for the lock
// are the ones it checks, prints and runs on.
TEST(RunFolder, AFolderRunReadsTheNameFilesOnceLocked) {
  Temp_Run_Folder Folder;
  Folder.Write_File("a.inp", Pile_Input(2000.0));
  Folder.Write_File("b.inp", Pile_Input(5000.0));
  ASSERT_EQ(Run_Host_Arguments({(Folder.Path() / "a.inp").string()}).i_Exit, 0);
  Test_Process Host(
      Seams_Host_Options({"-C", Folder.Path().string()}, {"QUARN_RUN_SEAM_PAUSE=lock"}));
  ASSERT_TRUE(Wait_Until_Stopped(Host)) << Host.Finish().Output;
  ASSERT_EQ(Run_Host_Arguments({(Folder.Path() / "b.inp").string()}).i_Exit, 0);
  fs::remove(Folder.Path() / "b.out");
  Host.Signal(SIGCONT);
  const Host_Result r = Host.Finish();
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_TRUE(Contains(r.Output, "Input:        " + (Folder.Path() / "b.inp").string() + "\n"))
      << r.Output;
  EXPECT_EQ(Pile_Head_Shear(Folder.Read_File("b.out")), 5000.0);
}

// The end of a run whose folder is moved, removed or cannot be looked at
// after the engine: the host says so on standard error and prints no path
// that leads nowhere; the last look comes after the paths are printed, so a
// move just before they are is no success either; and an input error keeps
// its exit status 2, the move said beside it.
TEST(RunFolder, TheEndOfARunSaysWhereItsFilesAre) {
  struct Case {
    const char* Name;
    const char* Seams;
    bool b_Input_Error;  // an empty input: input error 25
    // What is done to the run folder `Run` while the run is held: moved to
    // `Moved` or removed; nothing when empty.
    const char* Action;
    int i_Exit;
    const char* Said;    // on standard error, "{R}" for the run folder, "{M}" for where it went
    const char* Report;  // the report's printed line, the same marks
  };
  const Case kCases[] = {
      {"moved just before the paths are printed", "QUARN_RUN_SEAM_PAUSE=paths", false, "move", 3,
       "quarn-run: the run folder {R} was moved during the run and its name now leads to another "
       "folder; the run's files are in {M}\n",
       "Report:       {R}/a.out\n"},
      {"moved during a run that ends with an input error", "QUARN_RUN_SEAM_PAUSE=engine", true,
       "move", 2,
       "quarn-run: the run folder {R} was moved during the run and its name now leads to another "
       "folder; the run's files are in {M}\n",
       "Report:       {M}/a.out\n"},
      {"removed after the engine", "QUARN_RUN_SEAM_PAUSE=look", false, "remove", 3,
       "quarn-run: the run folder {R} was moved or removed during the run and its name now leads "
       "nowhere (No such file or directory); where the run's files are cannot be told\n",
       "Report:       a.out (in the run folder, whose place cannot be told)\n"},
      {"a folder that cannot be looked at after the run", "QUARN_RUN_SEAM_FAIL=check-folder",
       false, "", 3,
       "quarn-run: the run folder {R} could not be checked after the run (Input/output error): "
       "whether its name still leads to the run's files cannot be told\n",
       "Report:       {R}/a.out\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    const fs::path Run = Folder.Path() / "run";
    const fs::path Moved = Folder.Path() / "moved";
    fs::create_directories(Folder.Path() / "data");
    Folder.Write_File("data/a.inp", c.b_Input_Error ? "" : Pile_Input(2000.0));
    Test_Process Host(Seams_Host_Options(
        {(Folder.Path() / "data" / "a.inp").string(), "--out", Run.string()}, {c.Seams}));
    const std::string Action = c.Action;
    if (!Action.empty()) {
      ASSERT_TRUE(Wait_Until_Stopped(Host)) << Host.Finish().Output;
      Move_Folder(Run, Moved, Action != "remove");
      if (Action == "remove") fs::remove_all(Moved);
      Host.Signal(SIGCONT);
    }
    const Host_Result r = Host.Finish();
    auto With_Folders = [&](std::string Text) {
      for (const auto& [Mark, Path] : {std::pair{"{R}", Run}, std::pair{"{M}", Moved}}) {
        for (std::size_t At; (At = Text.find(Mark)) != std::string::npos;) {
          Text.replace(At, 3, Path.string());
        }
      }
      return Text;
    };
    EXPECT_EQ(r.i_Exit, c.i_Exit) << r.Output;
    EXPECT_TRUE(Contains(r.Output, With_Folders(c.Said))) << r.Output;
    EXPECT_TRUE(Contains(r.Output, With_Folders(c.Report))) << r.Output;
    // The input, outside the run folder, is printed by its name.
    EXPECT_TRUE(Contains(r.Output,
                         "Input:        " + (Folder.Path() / "data" / "a.inp").string() + "\n"))
        << r.Output;
  }
}

// For a user who may not mount: a user namespace of its own, in which it
// may, its user and group mapped to themselves there.
bool Enter_User_And_Mount_Namespace() {
  const uid_t User = ::getuid();
  const gid_t Group = ::getgid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  auto Write = [](const char* Path, const std::string& Text) {
    std::FILE* File = std::fopen(Path, "w");
    if (File == nullptr) return false;
    const bool b_Written = std::fputs(Text.c_str(), File) >= 0;
    return std::fclose(File) == 0 && b_Written;
  };
  return Write("/proc/self/setgroups", "deny") &&
         Write("/proc/self/uid_map", std::to_string(User) + " " + std::to_string(User) + " 1") &&
         Write("/proc/self/gid_map", std::to_string(Group) + " " + std::to_string(Group) + " 1");
}

// Two file systems of their own (tmpfs), mounted on `A` and `B` in a mount
// namespace that this test process takes for itself, so that nothing of them
// is seen outside it; unmounted at the end. `b_Mounted` is false when the
// process may not take one.
struct Two_File_Systems {
  fs::path A, B;
  bool b_Mounted = false;
  Two_File_Systems(const fs::path& a, const fs::path& b) : A(a), B(b) {
    fs::create_directories(A);
    fs::create_directories(B);
    if (::unshare(CLONE_NEWNS) != 0 && !Enter_User_And_Mount_Namespace()) return;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
    if (::mount("tmpfs", A.c_str(), "tmpfs", 0, "mode=0777") != 0) return;
    if (::mount("tmpfs", B.c_str(), "tmpfs", 0, "mode=0777") != 0) {
      ::umount2(A.c_str(), MNT_DETACH);
      return;
    }
    b_Mounted = true;
  }
  ~Two_File_Systems() {
    if (!b_Mounted) return;
    ::umount2(A.c_str(), MNT_DETACH);
    ::umount2(B.c_str(), MNT_DETACH);
  }
};

// A folder is known by its device and its file number together: two
// folders on two file systems may have the same file number. The run folder
// is moved away and its name made to lead (by a symbolic link) to a folder
// of another file system with the file number of the folder locked: while
// the run waits for the lock that is refused, and during the run the host
// says that the folder moved.
TEST(RunFolder, AFolderOfAnotherFileSystemIsAnotherFolderWhateverItsNumber) {
  struct Case {
    const char* Name;
    const char* Step;
    int i_Exit;
    const char* Said;  // "{R}" for the run folder, "{M}" for where it went
  };
  const Case kCases[] = {
      {"while the run waits for the lock", "lock", 4,
       "quarn-run: the run folder {R} was moved or replaced while the run waited for it; run "
       "again\n"},
      {"during the run", "engine", 3,
       "quarn-run: the run folder {R} was moved during the run and its name now leads to another "
       "folder; the run's files are in {M}\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    const Two_File_Systems Systems(Folder.Path() / "a", Folder.Path() / "b");
    if (!Systems.b_Mounted) GTEST_SKIP() << "cannot mount file systems of the test's own";
    const fs::path Run = Systems.A / "run";
    const fs::path Moved = Systems.A / "moved";
    const fs::path Other = Systems.B / "run";
    fs::create_directory(Run);
    fs::create_directory(Other);
    struct stat Run_Status, Other_Status;
    ASSERT_EQ(::stat(Run.c_str(), &Run_Status), 0);
    ASSERT_EQ(::stat(Other.c_str(), &Other_Status), 0);
    ASSERT_NE(Run_Status.st_dev, Other_Status.st_dev);
    if (Run_Status.st_ino != Other_Status.st_ino) {
      GTEST_SKIP() << "the two file systems give their first folders different numbers";
    }
    Folder.Write_File("a/run/pile.inp", Pile_Input(2000.0));

    Test_Process Host(Seams_Host_Options({(Run / "pile.inp").string()},
                                         {std::string("QUARN_RUN_SEAM_PAUSE=") + c.Step}));
    ASSERT_TRUE(Wait_Until_Stopped(Host)) << Host.Finish().Output;
    fs::rename(Run, Moved);
    fs::create_directory_symlink(Other, Run);
    Host.Signal(SIGCONT);
    const Host_Result r = Host.Finish();
    std::string Said = c.Said;
    Said.replace(Said.find("{R}"), 3, Run.string());
    if (Said.find("{M}") != std::string::npos) Said.replace(Said.find("{M}"), 3, Moved.string());
    EXPECT_EQ(r.i_Exit, c.i_Exit) << r.Output;
    EXPECT_TRUE(Contains(r.Output, Said)) << r.Output;
    EXPECT_EQ(Names_In(Other), std::set<std::string>{});
  }
}

// Users share a run folder whatever their file-creation mask: a run made
// under umask 077 leaves nothing that shuts another user's run of the
// folder out. (Run as root, the second run is the user nobody's; a test
// user runs both, and the second shows only that the first left no bar.)
TEST(RunFolder, RunsUnderAClosedUmaskLeaveTheFolderToOtherUsers) {
  Temp_Run_Folder Folder;
  fs::permissions(Folder.Path(), fs::perms::all, fs::perm_options::replace);
  Folder.Write_File("a.inp", Pile_Input(2000.0));
  Folder.Write_File("b.inp", Pile_Input(5000.0));
  fs::permissions(Folder.Path() / "b.inp", fs::perms::all, fs::perm_options::replace);
  const mode_t Mask = ::umask(077);
  const Host_Result First = Run_Host((Folder.Path() / "a.inp").string());
  ::umask(Mask);
  EXPECT_EQ(First.i_Exit, 0) << First.Output;

  const Host_Result Second = Run_Host_Unprivileged((Folder.Path() / "b.inp").string());
  if (Second.i_Exit == EXIT_NO_UNPRIVILEGED_USER) GTEST_SKIP() << "cannot run as user nobody";
  EXPECT_EQ(Second.i_Exit, 0) << Second.Output;
  EXPECT_EQ(Pile_Head_Shear(Folder.Read_File("b.out")), 5000.0);
  EXPECT_EQ(Folder.Read_File("NAMES.DAT"), "b.inp\nb.out\nb.plot\nb.msg\n");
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
