// Run files that cannot be rewritten, opened or read, through QGO in a child process: the error names the file and the system's reason, and no output keeps an earlier run's lines.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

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

}  // namespace
