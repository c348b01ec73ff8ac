// Run files that cannot be rewritten, opened or read, through QGO in a child process: the error names the file and the system's reason, and no output keeps an earlier run's lines.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "run/quarn.h"
#include "tests/support/child_process.hpp"
#include "tests/support/minimal_input.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;            // uid and gid of the user nobody
constexpr int kNoUnprivilegedUser = -1000;  // the child could not become nobody
constexpr int kNoSetUp = -1001;             // the child could not set its limits
// The file of the run folder that takes the child's standard error.
const char* const kStderrFile = "stderr.txt";

// The conditions a child process runs QGO under.
struct Child_Conditions {
  long long i_File_Size_Limit = -1;  // bytes a file may reach; -1: no limit
  int i_Free_Descriptors = -1;       // descriptors the run may open; -1: no limit
  bool b_Unprivileged = false;       // as root, whom file modes do not bind: as nobody
};

// Lowers the soft limit of open files so that exactly `k` descriptor numbers
// below it are free: the run's (k + 1)-th open at a time fails with EMFILE.
bool Limit_Free_Descriptors(int k) {
  rlimit Current{};
  if (::getrlimit(RLIMIT_NOFILE, &Current) != 0) return false;
  const int i_End = static_cast<int>(std::min<rlim_t>(Current.rlim_cur, 65536));
  int i_Free = 0;
  for (int fd = 0; fd < i_End; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) continue;
    if (i_Free == k) {
      const rlimit Limit{static_cast<rlim_t>(fd), Current.rlim_max};
      return ::setrlimit(RLIMIT_NOFILE, &Limit) == 0;
    }
    ++i_Free;
  }
  return false;
}

// Calls QGO in the run folder (the working folder) in a child process under
// `Conditions`, its standard error into kStderrFile, and returns its result
// (or kNoUnprivilegedUser, kNoSetUp).
Child_Outcome Run_QGO_Under(const Child_Conditions& Conditions) {
  return Run_In_Child([&Conditions] {
    const int i_Stderr = ::open(kStderrFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (i_Stderr < 0 || ::dup2(i_Stderr, 2) < 0) return kNoSetUp;
    ::close(i_Stderr);
    // As the host: a write past the file-size limit fails instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    if (Conditions.b_Unprivileged && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      return kNoUnprivilegedUser;
    }
    if (Conditions.i_File_Size_Limit >= 0) {
      const rlimit Limit{static_cast<rlim_t>(Conditions.i_File_Size_Limit),
                         static_cast<rlim_t>(Conditions.i_File_Size_Limit)};
      if (::setrlimit(RLIMIT_FSIZE, &Limit) != 0) return kNoSetUp;
    }
    if (Conditions.i_Free_Descriptors >= 0 && !Limit_Free_Descriptors(Conditions.i_Free_Descriptors))
      return kNoSetUp;
    return QGO(0, 0);
  });
}

// A report, plot or run-message file of an earlier run of `i_Bytes` bytes or
// a little more: numbered lines that name it, then its normal end.
std::string Earlier_Output(std::size_t i_Bytes) {
  std::string Text;
  for (int k = 1; Text.size() < i_Bytes; ++k) Text += "EARLIER RUN line " + std::to_string(k) + "\n";
  return Text + "\nThe analysis ended normally. \n\n";
}

// An output that exists and is larger than the file-size limit cannot be
// overwritten in place: it is emptied and written as a new file. The run's
// own files within the limit end normally; a report beyond it ends the run
// with runtime error 61 naming the file and "File too large", as a new file
// would. No output keeps a line of the earlier run.
TEST(RunFileFailures, OutputsLargerThanTheFileSizeLimitKeepNoEarlierLine) {
  // The run of kMinimalInput writes a report of about 10 kB, a plot file and a
  // run-message file below 1 kB.
  constexpr std::size_t kEarlierBytes = 65536;
  struct Limit_Case {
    const char* Name;
    long long i_Limit;      // bytes
    int i_Result;
    const char* Reason;     // the detail line of runtime error 61; "" for none
  };
  const Limit_Case kCases[] = {
      {"the run's files within the limit", 16384, 0, ""},
      {"the run's report beyond the limit", 4096, 261, "run.out: File too large"},
  };
  for (const Limit_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kMinimalInput);
    for (const char* Output : {"run.out", "run.plot", "run.msg"}) {
      Folder.Write_File(Output, Earlier_Output(kEarlierBytes));
    }
    Child_Conditions Conditions;
    Conditions.i_File_Size_Limit = c.i_Limit;
    const Child_Outcome Outcome = Run_QGO_Under(Conditions);
    ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
    ASSERT_NE(Outcome.i_Value, kNoSetUp);
    EXPECT_EQ(Outcome.i_Value, c.i_Result);
    for (const char* Output : {"run.out", "run.plot", "run.msg"}) {
      SCOPED_TRACE(Output);
      const std::string Text = Folder.Read_File(Output);
      EXPECT_FALSE(Contains(Text, "EARLIER RUN")) << Text;
      EXPECT_LE(Text.size(), static_cast<std::size_t>(c.i_Limit));
    }
    const std::string Report = Folder.Read_File("run.out");
    const std::string Messages = Folder.Read_File("run.msg");
    if (c.i_Result == 0) {
      EXPECT_TRUE(Contains(Report, "\nThe analysis ended normally. \n\n"));
      EXPECT_TRUE(Contains(Messages, "\nThe analysis ended normally. \n\n"));
      continue;
    }
    EXPECT_FALSE(Contains(Report, "ended normally"));
    EXPECT_FALSE(Contains(Messages, "ended normally")) << Messages;
    const std::string Detail = std::string("          ") + c.Reason + "\n";
    EXPECT_TRUE(Contains(Messages, "**** Runtime Error No. 61 ****\n")) << Messages;
    EXPECT_TRUE(Contains(Messages, Detail)) << Messages;
    EXPECT_TRUE(Contains(Messages, "The analysis ended due to runtime error No. 61.")) << Messages;
    EXPECT_TRUE(Contains(Folder.Read_File(kStderrFile), Detail));
  }
}

// Sets the mode of a file or folder of the run folder.
void Set_Mode(const Temp_Run_Folder& Folder, const std::string& Name, fs::perms Mode) {
  fs::permissions(Folder.Path() / Name, Mode, fs::perm_options::replace);
}

// A run file or a file of names that cannot be opened (or, for the list of
// moment-curvature names, read) ends the run with its error, and the text
// names the file with the system's reason: NAMES.DAT
// with runtime error 2, whose fixed text is followed by that line (on
// standard error: no run file is open); an input, report or plot file with
// runtime error 60, the list of moment-curvature names with runtime error 63,
// in the block on standard error and in the run-message file when it is open.
TEST(RunFileFailures, FileThatCannotBeOpenedSaysWhy) {
  struct Open_Case {
    const char* Name;
    std::function<void(const Temp_Run_Folder&)> Prepare;
    Child_Conditions Conditions;
    int i_Result;
    const char* Reason;         // the line with the file's name and the reason
    bool b_In_Messages;         // the run-message file was open
  };
  auto Unreadable = [](const char* Name) {
    return [Name](const Temp_Run_Folder& f) { Set_Mode(f, Name, fs::perms::none); };
  };
  Child_Conditions Unprivileged;
  Unprivileged.b_Unprivileged = true;
  auto Free_Descriptors = [](int k) {
    Child_Conditions Conditions;
    Conditions.i_Free_Descriptors = k;
    return Conditions;
  };
  auto Nothing = [](const Temp_Run_Folder&) {};
  const Open_Case kCases[] = {
      // The name file, the run-message file, the report, the plot file, the
      // input and the list of names are opened in this order; the files
      // opened before stay open.
      {"no descriptor for NAMES.DAT", Nothing, Free_Descriptors(0), 202,
       "NAMES.DAT: Too many open files", false},
      {"no descriptor for the report", Nothing, Free_Descriptors(1), 260,
       "run.out: Too many open files", true},
      {"no descriptor for the plot file", Nothing, Free_Descriptors(2), 260,
       "run.plot: Too many open files", true},
      {"no descriptor for the input", Nothing, Free_Descriptors(3), 260,
       "run.inp: Too many open files", true},
      {"no descriptor for the list of names", Nothing, Free_Descriptors(4), 263,
       "M_vs_EI_report_names.txt: Too many open files", true},
      // Opened, but its reading fails.
      {"a folder as the list of names",
       [](const Temp_Run_Folder& f) {
         fs::remove(f.Path() / "M_vs_EI_report_names.txt");
         fs::create_directory(f.Path() / "M_vs_EI_report_names.txt");
       },
       Child_Conditions{}, 263, "M_vs_EI_report_names.txt: Is a directory", true},
      // Files the user may not read or write (the cases that need the user
      // nobody come last: without it the test is skipped from there on).
      {"an unreadable input", Unreadable("run.inp"), Unprivileged, 260,
       "run.inp: Permission denied", true},
      {"a report that may not be written",
       [](const Temp_Run_Folder& f) {
         f.Write_File("run.out", "old\n");
         Set_Mode(f, "run.out", fs::perms::owner_read | fs::perms::others_read);
       },
       Unprivileged, 260, "run.out: Permission denied", true},
      {"an unreadable list of moment-curvature names", Unreadable("M_vs_EI_report_names.txt"),
       Unprivileged, 263, "M_vs_EI_report_names.txt: Permission denied", true},
      {"an unreadable NAMES.DAT", Unreadable("NAMES.DAT"), Unprivileged, 202,
       "NAMES.DAT: Permission denied", false},
  };
  for (const Open_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    // Open to the unprivileged user where the case does not close it.
    Set_Mode(Folder, ".", fs::perms::all);
    Folder.Prepare_Run(kMinimalInput);
    c.Prepare(Folder);
    const Child_Outcome Outcome = Run_QGO_Under(c.Conditions);
    ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
    if (Outcome.i_Value == kNoUnprivilegedUser) GTEST_SKIP() << "cannot run as user nobody";
    ASSERT_NE(Outcome.i_Value, kNoSetUp);
    EXPECT_EQ(Outcome.i_Value, c.i_Result);
    const std::string Stderr = Folder.Read_File(kStderrFile);
    const std::string Messages = Folder.Read_File("run.msg");
    if (c.i_Result == 202) {
      EXPECT_TRUE(Contains(Stderr, std::string("**** Runtime Error No. 2 ****\n\n"
                                               "Contents of file NAMES.DAT is corrupted.\n") +
                                       c.Reason + "\n"))
          << Stderr;
      continue;
    }
    const std::string Detail = std::string("          ") + c.Reason + "\n";
    EXPECT_TRUE(Contains(Stderr, Detail)) << Stderr;
    if (c.b_In_Messages) {
      const std::string Heading =
          "**** Runtime Error No. " + std::to_string(c.i_Result - 200) + " ****\n";
      EXPECT_TRUE(Contains(Messages, Heading + "\nProblem:  ")) << Messages;
      EXPECT_TRUE(Contains(Messages, Detail)) << Messages;
    }
    EXPECT_FALSE(Contains(Messages, "ended normally")) << Messages;
  }
}

// A report whose last lines the system refuses (here a file-size limit that
// cuts the line "The analysis ended normally.") is found when it is closed,
// before the run-message file is complete: that file holds the block of
// runtime error 61 naming the report and its reason, and its end line names
// the error instead of saying that the analysis ended normally.
TEST(RunFileFailures, ReportWhoseLastLinesAreRefusedIsNamedInTheMessageFile) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(kMinimalInput);
  // The same run without a limit gives the report's size and where its last
  // line starts; the run folder's name, in the report, is the same in both.
  const Child_Outcome Free = Run_QGO_Under(Child_Conditions{});
  ASSERT_TRUE(Free.b_Finished) << Free.Ending;
  ASSERT_EQ(Free.i_Value, 0);
  const std::string Full_Report = Folder.Read_File("run.out");
  const std::size_t i_Last_Line = Full_Report.rfind("The analysis ended normally. \n");
  ASSERT_NE(i_Last_Line, std::string::npos);
  for (const char* Output : {"run.out", "run.plot", "run.msg"}) fs::remove(Folder.Path() / Output);

  // Ten characters of the last line fit: its write is refused part way. The
  // plot and run-message files are far below the limit.
  const std::size_t i_Limit = i_Last_Line + 10;
  Child_Conditions Conditions;
  Conditions.i_File_Size_Limit = static_cast<long long>(i_Limit);
  const Child_Outcome Outcome = Run_QGO_Under(Conditions);
  ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
  ASSERT_NE(Outcome.i_Value, kNoSetUp);
  EXPECT_EQ(Outcome.i_Value, 261);
  // Cut at the limit, inside its last line. (Not compared byte for byte with
  // the first run's: the time of the analysis in its heading may differ.)
  const std::string Report = Folder.Read_File("run.out");
  EXPECT_EQ(Report.size(), i_Limit);
  EXPECT_FALSE(Contains(Report, "The analysis ended normally. \n")) << Report;
  const std::string Messages = Folder.Read_File("run.msg");
  const std::string Detail = "          run.out: File too large\n";
  EXPECT_TRUE(Contains(Messages, "**** Runtime Error No. 61 ****\n")) << Messages;
  EXPECT_TRUE(Contains(Messages, Detail)) << Messages;
  EXPECT_TRUE(Contains(Messages, "\nThe analysis ended due to runtime error No. 61.\n")) << Messages;
  EXPECT_FALSE(Contains(Messages, "ended normally")) << Messages;
  const std::string Stderr = Folder.Read_File(kStderrFile);
  EXPECT_TRUE(Contains(Stderr, Detail)) << Stderr;
  // Named once: not again as a file found failing after the close.
  EXPECT_FALSE(Contains(Stderr, "Run file not written completely")) << Stderr;
}

// A terminal whose other end the test holds. A run whose input file is the
// terminal reads only what the test types into it, and waits until then,
// with its outputs open: the test can act on them at that point and then let
// the run go on, without a race.
class Held_Terminal {
 public:
  Held_Terminal() {
    i_Controller = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (i_Controller < 0 || ::grantpt(i_Controller) != 0 || ::unlockpt(i_Controller) != 0) return;
    const char* Name = ::ptsname(i_Controller);
    if (Name == nullptr) return;
    Device_Path = Name;
    // Held open here, so that lines typed before the run opens it wait for it.
    i_Device = ::open(Name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios Modes{};
    if (i_Device < 0 || ::tcgetattr(i_Device, &Modes) != 0) return;
    // Whole lines, not echoed back: nothing is read from the test's end.
    Modes.c_lflag |= ICANON;
    Modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ISIG | IEXTEN);
    Modes.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    c_End_Of_File = static_cast<char>(Modes.c_cc[VEOF]);
    b_Ready = ::tcsetattr(i_Device, TCSANOW, &Modes) == 0;
  }
  ~Held_Terminal() {
    if (i_Device >= 0) ::close(i_Device);
    if (i_Controller >= 0) ::close(i_Controller);
  }
  Held_Terminal(const Held_Terminal&) = delete;
  Held_Terminal& operator=(const Held_Terminal&) = delete;

  bool Is_Ready() const { return b_Ready; }
  const std::string& Path() const { return Device_Path; }
  // Types `Text` (whole lines) and then an end of file, which the reader
  // sees as often as it asks.
  bool Type(const std::string& Text) const {
    std::string All = Text;
    All.append(8, c_End_Of_File);
    for (std::size_t i_Done = 0; i_Done < All.size();) {
      const ssize_t n = ::write(i_Controller, All.data() + i_Done, All.size() - i_Done);
      if (n <= 0) return false;
      i_Done += static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int i_Controller = -1;
  int i_Device = -1;
  std::string Device_Path;
  char c_End_Of_File = 4;
  bool b_Ready = false;
};

// Runs QGO in a child process (as Run_QGO_Under) on the input `Input_Text`
// typed into a held terminal: once the run has opened its three outputs (the
// plot file, opened last, exists), and before it reads a line, `Act` is
// called in a second child process, which then types the input. Returns the
// run's outcome; `b_Acted` says whether `Act` ran and the input was typed.
Child_Outcome Run_QGO_Acting_On_Open_Outputs(const Temp_Run_Folder& Folder,
                                             const Held_Terminal& Terminal,
                                             const std::string& Input_Text,
                                             const std::function<void()>& Act, bool& b_Acted) {
  Folder.Write_File("NAMES.DAT", Terminal.Path() + "\nrun.out\nrun.plot\nrun.msg\n");
  constexpr unsigned kActorSeconds = 30;  // the actor gives up after this
  const pid_t Actor = ::fork();
  if (Actor == 0) {
    ::alarm(kActorSeconds);
    // The run creates the plot file after the other two outputs and before
    // it opens the input.
    std::error_code Error;
    while (!fs::exists(Folder.Path() / "run.plot", Error)) ::usleep(2000);
    Act();
    ::_exit(Terminal.Type(Input_Text) ? 0 : 1);
  }
  Child_Outcome Outcome;
  if (Actor < 0) {
    Outcome.Ending = "no actor process";
    b_Acted = false;
    return Outcome;
  }
  Outcome = Run_QGO_Under(Child_Conditions{});
  // An actor that typed the input ends at once; one still waiting (the run
  // ended before it opened its outputs) is ended here after a grace time.
  constexpr int kGraceSteps = 500;  // of 10 ms
  int i_Status = 0;
  pid_t i_Ended = 0;
  for (int i = 0; i < kGraceSteps && i_Ended == 0; ++i) {
    i_Ended = ::waitpid(Actor, &i_Status, WNOHANG);
    if (i_Ended < 0 && errno == EINTR) i_Ended = 0;
    if (i_Ended == 0) ::usleep(10000);
  }
  if (i_Ended == 0) {
    ::kill(Actor, SIGKILL);
    while (::waitpid(Actor, &i_Status, 0) < 0 && errno == EINTR) {
    }
  }
  b_Acted = i_Ended > 0 && WIFEXITED(i_Status) && WEXITSTATUS(i_Status) == 0;
  return Outcome;
}

// An output whose last name is removed while the run writes it (rm of the
// report, plot or run-message file during the run) is a run file not
// written completely: runtime error 61 naming the file "removed during the
// run", its block on standard error and in the outputs that are left, whose
// end lines then name the error; a second file removed is named on a line
// of its own. Renamed outputs keep their text, and the run ends normally.
TEST(RunFileFailures, OutputRemovedDuringTheRunIsNotASuccess) {
  struct Removal_Case {
    const char* Name;
    std::vector<std::string> Removed;   // outputs removed while open
    bool b_Renamed;                     // the three are renamed to moved.* instead
    int i_Result;
    std::vector<std::string> Messages_Hold;  // texts of run.msg (when it is kept)
    std::vector<std::string> Report_Holds;   // texts of run.out (when it is kept)
    std::vector<std::string> Stderr_Holds;
  };
  const std::string kBlock = "**** Runtime Error No. 61 ****\n";
  const std::string kEnd61 = "\nThe analysis ended due to runtime error No. 61.\n";
  const std::string kNormal = "\nThe analysis ended normally. \n";
  const std::string kLater = "Run file not written completely: ";
  const Removal_Case kCases[] = {
      {"the three outputs removed", {"run.out", "run.plot", "run.msg"}, false, 261, {}, {},
       {kBlock, "          run.out: removed during the run\n",
        kLater + "run.plot: removed during the run\n", kLater + "run.msg: removed during the run\n"}},
      {"the report and the plot file removed", {"run.out", "run.plot"}, false, 261,
       {kBlock, "          run.out: removed during the run\n",
        kLater + "run.plot: removed during the run\n", kEnd61},
       {},
       {"          run.out: removed during the run\n"}},
      {"the plot file removed", {"run.plot"}, false, 261,
       {kBlock, "          run.plot: removed during the run\n", kEnd61},
       {kBlock, "          run.plot: removed during the run\n", kEnd61},
       {"          run.plot: removed during the run\n"}},
      {"the run-message file removed", {"run.msg"}, false, 261, {},
       {kBlock, "          run.msg: removed during the run\n", kEnd61},
       {kBlock, "          run.msg: removed during the run\n"}},
      {"the three outputs renamed", {}, true, 0, {kNormal}, {kNormal}, {}},
  };
  // The outputs guide quotes both texts as a run with the host's names writes them.
  const std::string Guide = Read_Whole_File(fs::path(QUARN_SOURCE_DIR) / "docs" / "outputs.md");
  EXPECT_TRUE(Contains(Guide, "`pile.out: removed during the run`"));
  EXPECT_TRUE(Contains(Guide, "`" + kLater + "pile.plot: removed during the run`"));
  for (const Removal_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Held_Terminal Terminal;
    if (!Terminal.Is_Ready()) GTEST_SKIP() << "no terminal device to hold the input";
    Folder.Prepare_Run(kMinimalInput);
    auto Act = [&c, &Folder] {
      for (const std::string& Name : c.Removed) ::unlink((Folder.Path() / Name).c_str());
      if (!c.b_Renamed) return;
      for (const char* Kind : {"out", "plot", "msg"}) {
        ::rename((Folder.Path() / (std::string("run.") + Kind)).c_str(),
                 (Folder.Path() / (std::string("moved.") + Kind)).c_str());
      }
    };
    bool b_Acted = false;
    const Child_Outcome Outcome =
        Run_QGO_Acting_On_Open_Outputs(Folder, Terminal, kMinimalInput, Act, b_Acted);
    ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
    ASSERT_TRUE(b_Acted);
    EXPECT_EQ(Outcome.i_Value, c.i_Result);
    const std::string Messages_Name = c.b_Renamed ? "moved.msg" : "run.msg";
    const std::string Report_Name = c.b_Renamed ? "moved.out" : "run.out";
    const std::string Messages = Folder.Read_File(Messages_Name);
    const std::string Report = Folder.Read_File(Report_Name);
    const std::string Stderr = Folder.Read_File(kStderrFile);
    for (const std::string& Name : c.Removed) EXPECT_FALSE(Folder.Exists(Name)) << Name;
    for (const std::string& Text : c.Messages_Hold) EXPECT_TRUE(Contains(Messages, Text)) << Messages;
    for (const std::string& Text : c.Report_Holds) EXPECT_TRUE(Contains(Report, Text)) << Report;
    for (const std::string& Text : c.Stderr_Holds) EXPECT_TRUE(Contains(Stderr, Text)) << Stderr;
    if (c.i_Result != 0) {
      EXPECT_FALSE(Contains(Messages, "ended normally")) << Messages;
      EXPECT_FALSE(Contains(Report, "ended normally")) << Report;
    }
  }
}

}  // namespace
