// Test support: the command-line host, or another program, run as a process under a time limit.
#include "tests/support/host_process.hpp"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Starts a program in its own process group, gathers what it writes through a pipe, and ends it
// when its deadline passes. The constructor prepares everything that needs memory, forks, and
// leaves the child to redirect its streams and exec. Finish then drains the pipe and reaps the
// process, while the Run functions only fill in options and go through the same path. The process
// id, the reaped flag and the wait status are shared by the methods, so the status is collected
// once.
constexpr uid_t kNobody = 65534;  // uid and gid of the user nobody

double Monotonic_Seconds() {
  timespec Now;
  ::clock_gettime(CLOCK_MONOTONIC, &Now);
  return static_cast<double>(Now.tv_sec) + 1e-9 * static_cast<double>(Now.tv_nsec);
}

// In the child, between fork and exec: only calls that are safe there.
// `Closed_Pipe` is the writing end of a pipe with no reader, for standard
// output; -1 when standard output goes as Options.Output_Path says.
[[noreturn]] void Exec_Child(const Process_Options& Options, char* const* Argv,
                             char* const* Environment, int Write_End, int Read_End,
                             int Closed_Pipe) {
  ::setpgid(0, 0);
  // SIGPIPE at its default, as a shell starts a program, whatever the test
  // program does with it: a host that did not ignore it itself would die of it.
  ::signal(SIGPIPE, SIG_DFL);
  const int Null = ::open("/dev/null", O_RDONLY);
  if (Null >= 0) ::dup2(Null, 0);
  // When the test itself runs with a standard stream closed, open may return 0, 1 or 2; only a
  // descriptor above those is a spare copy to close.
  if (Null > 2) ::close(Null);
  ::dup2(Write_End, 1);
  ::dup2(Write_End, 2);
  if (Closed_Pipe >= 0) {
    ::dup2(Closed_Pipe, 1);
  } else if (!Options.Output_Path.empty()) {
    const int Output = ::open(Options.Output_Path.c_str(), O_WRONLY);
    if (Output < 0 || ::dup2(Output, 1) != 1) ::_exit(126);
    if (Output != 1) ::close(Output);
  }
  ::close(Write_End);
  ::close(Read_End);
  // Comes after the redirections, so a stream listed here ends up closed whatever was set up for
  // it above.
  for (const int Stream : Options.Closed_Streams) ::close(Stream);
  // A limit of 0 is a real limit, under which no file can grow; only negative values leave the
  // inherited one.
  if (Options.i_File_Size_Limit >= 0) {
    const rlimit Limit{static_cast<rlim_t>(Options.i_File_Size_Limit),
                       static_cast<rlim_t>(Options.i_File_Size_Limit)};
    if (::setrlimit(RLIMIT_FSIZE, &Limit) != 0) ::_exit(126);
  }
  // The order matters: once setuid has given up root, the process may no longer change its groups
  // or gid. A test that does not run as root skips the whole step.
  if (Options.b_Unprivileged && ::geteuid() == 0 &&
      (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
    ::_exit(EXIT_NO_UNPRIVILEGED_USER);
  }
  ::execve(Argv[0], Argv, Environment);
  ::_exit(127);
}

}  // namespace

Test_Process::Test_Process(const Process_Options& Options) : i_Time_Limit(Options.i_Time_Limit) {
  // The clock starts before the fork, so the time needed to start the process counts towards its
  // limit.
  rd_Deadline = Monotonic_Seconds() + Options.i_Time_Limit;
  // Built before the fork: the child only executes.
  std::vector<char*> Argv;
  // The pointers borrow the strings in Options, and the child execs from its own copy of that
  // memory. The cast is needed only for execve's signature, which does not modify the strings.
  for (const std::string& Argument : Options.Argv) {
    Argv.push_back(const_cast<char*>(Argument.c_str()));
  }
  Argv.push_back(nullptr);
  std::vector<char*> Environment;
  for (char** Entry = environ; *Entry != nullptr; ++Entry) Environment.push_back(*Entry);
  for (const std::string& Entry : Options.Extra_Environment) {
    Environment.push_back(const_cast<char*>(Entry.c_str()));
  }
  Environment.push_back(nullptr);
  int Ends[2];
  // Returning here leaves Process at -1, which Finish reports as a process that could not be
  // started. O_CLOEXEC drops the original pipe ends at exec, while the copies dup2 makes on 1 and
  // 2 do not carry the flag and stay open.
  if (Options.Argv.empty() || ::pipe2(Ends, O_CLOEXEC) != 0) return;
  int Closed_Pipe = -1;
  if (Options.b_Output_To_Closed_Pipe) {
    int Pipe[2];
    if (::pipe2(Pipe, O_CLOEXEC) != 0) {
      ::close(Ends[0]);
      ::close(Ends[1]);
      return;
    }
    ::close(Pipe[0]);  // no reader, before the process starts
    Closed_Pipe = Pipe[1];
  }
  Process = ::fork();
  if (Process == 0) {
    Exec_Child(Options, Argv.data(), Environment.data(), Ends[1], Ends[0], Closed_Pipe);
  }
  ::close(Ends[1]);
  // The parent must give up its own writing ends: while it held one, the output pipe would never
  // reach end of file.
  if (Closed_Pipe >= 0) ::close(Closed_Pipe);
  if (Process < 0) {
    ::close(Ends[0]);
    return;
  }
  ::setpgid(Process, Process);  // also here, so a kill cannot come before the child's own
  Read_End = Ends[0];
}

Test_Process::~Test_Process() {
  // The test for a positive id also guards the negation below, since kill with a negative number
  // addresses a whole group. The wait after the kill leaves no zombie behind.
  if (Process > 0 && !b_Reaped) {
    ::kill(-Process, SIGKILL);
    ::waitpid(Process, &i_Status, 0);
  }
  if (Read_End >= 0) ::close(Read_End);
}

bool Test_Process::Is_Running() {
  if (Process <= 0 || b_Reaped) return false;
  // With WNOHANG waitpid returns 0 while the process lives, and its id once, when it has ended.
  // That call also stores the status Finish evaluates, so b_Reaped must stop a second one.
  if (::waitpid(Process, &i_Status, WNOHANG) == Process) b_Reaped = true;
  return !b_Reaped;
}

bool Test_Process::Is_Stopped() const {
  if (Process <= 0 || b_Reaped) return false;
  // /proc/PID/stat: "PID (NAME) STATE ...", the state after the last ')'.
  std::FILE* Stat = std::fopen(("/proc/" + std::to_string(Process) + "/stat").c_str(), "r");
  if (Stat == nullptr) return false;
  char Line[512] = {};
  const bool b_Read = std::fgets(Line, sizeof Line, Stat) != nullptr;
  std::fclose(Stat);
  // The name may itself hold blanks and parentheses, so the last ')' is the one that counts: in
  // "71 (a) b) T 1" the state is T.
  const char* Close = b_Read ? std::strrchr(Line, ')') : nullptr;
  return Close != nullptr && Close[1] == ' ' && Close[2] == 'T';
}

void Test_Process::Signal(int i_Signal) const {
  // After reaping, the system may give the id to another process, so nothing is sent any more.
  if (Process > 0 && !b_Reaped) ::kill(Process, i_Signal);
}

Host_Result Test_Process::Finish() {
  Host_Result Result{-1, ""};
  if (Process <= 0) {
    Result.Output = "(test support: the process could not be started)\n";
    return Result;
  }
  bool b_Timed_Out = false;
  // The output until its pipe closes, then the exit, both within the limit.
  while (Read_End >= 0 || !b_Reaped) {
    // Worked out anew in each round, so output that keeps trickling in cannot extend the limit.
    const double rd_Left = rd_Deadline - Monotonic_Seconds();
    if (rd_Left <= 0.0) {
      b_Timed_Out = true;
      break;
    }
    if (Read_End >= 0) {
      pollfd Wait{Read_End, POLLIN, 0};
      // The cast cuts off fractions: 0.0004 s left would become a timeout of 0 and a busy loop,
      // and the added 1 makes it 1 ms.
      const int i_Ready = ::poll(&Wait, 1, static_cast<int>(rd_Left * 1000.0) + 1);
      // A timeout or an interrupted poll goes back to the deadline test.
      if (i_Ready <= 0) continue;
      char Buffer[4096];
      const ssize_t n = ::read(Read_End, Buffer, sizeof Buffer);
      if (n > 0) {
        Output.append(Buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(Read_End);
        Read_End = -1;
      }
    } else if (Is_Running()) {
      ::usleep(10000);
    }
  }
  // The group is killed even if the process itself was already reaped, because a descendant may
  // still hold the pipe open. The exit status stays at -1.
  if (b_Timed_Out) {
    ::kill(-Process, SIGKILL);
    if (!b_Reaped) ::waitpid(Process, &i_Status, 0);
    b_Reaped = true;
    Output += "(test support: killed after the time limit of " + std::to_string(i_Time_Limit) +
              " s)\n";
  } else if (WIFEXITED(i_Status)) {
    Result.i_Exit = WEXITSTATUS(i_Status);
  } else if (WIFSIGNALED(i_Status)) {
    Output += "(test support: ended by signal " + std::to_string(WTERMSIG(i_Status)) + ")\n";
  }
  Result.Output = Output;
  return Result;
}

Host_Result Run_Process(const Process_Options& Options) {
  Test_Process Process(Options);
  return Process.Finish();
}

Process_Options Seams_Host_Options(const std::vector<std::string>& Arguments,
                                   const std::vector<std::string>& Seams) {
  Process_Options Options;
  Options.Argv = {QUARN_HOST_SEAMS_PATH};
  Options.Argv.insert(Options.Argv.end(), Arguments.begin(), Arguments.end());
  Options.Extra_Environment = Seams;
  return Options;
}

bool Wait_Until_Stopped(Test_Process& Process) {
  while (Monotonic_Seconds() < Process.Deadline()) {
    // A stopped process still counts as running, because Is_Running does not ask waitpid for
    // stops. Hence the stop is looked for first, and an end is the only other way out before the
    // deadline.
    if (Process.Is_Stopped()) return true;
    if (!Process.Is_Running()) return false;
    ::usleep(10000);
  }
  return false;
}

Host_Result Run_Host(const std::string& Arguments, const std::string& Host,
                     unsigned i_Time_Limit) {
  Process_Options Options;
  // The shell splits and expands Arguments, so quoting is up to the caller. Shell and host share
  // the process group, so the time limit reaches both.
  Options.Argv = {"/bin/sh", "-c", Host + " " + Arguments};
  Options.i_Time_Limit = i_Time_Limit;
  return Run_Process(Options);
}

Host_Result Run_Host_Arguments(const std::vector<std::string>& Arguments,
                               long long i_File_Size_Limit) {
  Process_Options Options;
  Options.Argv = {QUARN_HOST_PATH};
  Options.Argv.insert(Options.Argv.end(), Arguments.begin(), Arguments.end());
  Options.i_File_Size_Limit = i_File_Size_Limit;
  return Run_Process(Options);
}

Host_Result Run_Host_Unprivileged(const std::string& Arguments, unsigned i_Time_Limit) {
  Process_Options Options;
  Options.i_Time_Limit = i_Time_Limit;
  // The shell already runs as the unprivileged user, so redirections within Arguments are opened
  // with that user's rights too.
  Options.Argv = {"/bin/sh", "-c", std::string(QUARN_HOST_PATH) + " " + Arguments};
  Options.b_Unprivileged = true;
  return Run_Process(Options);
}
