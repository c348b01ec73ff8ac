// Test support: the command-line host, or another program, run as a process under a time limit.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct Host_Result {
  int i_Exit;          // exit status; -1 when the process did not exit normally
  std::string Output;  // standard output and standard error, as written; a
                       // process ended by the time limit gets a last line saying so
};

// Time a process may take before it is killed and its run fails, in seconds:
// a host that hangs (a named pipe, a lock never freed) fails its test instead
// of stopping the suite.
constexpr unsigned kProcessTimeLimit = 120;

// How a process is started.
struct Process_Options {
  std::vector<std::string> Argv;      // the program (a path) and its arguments
  unsigned i_Time_Limit = kProcessTimeLimit;  // seconds
  long long i_File_Size_Limit = -1;   // RLIMIT_FSIZE in bytes; -1 leaves it
  bool b_Unprivileged = false;        // as root, run as the user nobody
  // "NAME=VALUE" entries added to the test's own environment for the process.
  std::vector<std::string> Extra_Environment;
  // Standard streams (0, 1, 2) the process starts with closed, as a shell's
  // ">&-" leaves them; what it would write there is then not collected.
  std::vector<int> Closed_Streams;
  // Standard output a pipe whose reading end is closed before the process
  // starts, as "| true" leaves it once true has ended: every write to it
  // fails (EPIPE, or the signal SIGPIPE). Standard error is still collected.
  bool b_Output_To_Closed_Pipe = false;
  // Else, when not empty, the file that standard output is opened on for
  // writing (such as /dev/full, where every write fails with ENOSPC).
  std::string Output_Path;
};

// A process started with its standard output and error into one pipe, in a
// process group of its own, its standard input /dev/null. The process group
// is killed when the time limit passes or the object goes before Finish.
class Test_Process {
 public:
  explicit Test_Process(const Process_Options& Options);
  ~Test_Process();
  Test_Process(const Test_Process&) = delete;
  Test_Process& operator=(const Test_Process&) = delete;

  // True while the process has not ended (it is not reaped).
  bool Is_Running();
  // True once the process is stopped by a signal (SIGSTOP), as /proc shows it.
  bool Is_Stopped() const;
  // Sends `i_Signal` to the process (SIGCONT, SIGKILL).
  void Signal(int i_Signal) const;
  // The process's id (the names of its step files hold it); -1 when it did not start.
  pid_t Id() const { return Process; }
  // The end of its time limit, in seconds on the monotonic clock.
  double Deadline() const { return rd_Deadline; }
  // Waits, up to the time limit counted from the start, for the process to
  // end, and collects its output and exit status; past the limit the process
  // group is killed and the result has exit status -1.
  Host_Result Finish();

 private:
  pid_t Process = -1;
  int Read_End = -1;
  double rd_Deadline = 0.0;  // seconds on the monotonic clock
  unsigned i_Time_Limit = 0;
  bool b_Reaped = false;
  int i_Status = 0;
  std::string Output;
};

// Runs a process to its end under the options' time limit.
Host_Result Run_Process(const Process_Options& Options);

// Options that run the host built with its test seams (quarn-run-seams) with
// `Arguments` and the seam settings `Seams` ("QUARN_RUN_SEAM_PAUSE=engine").
Process_Options Seams_Host_Options(const std::vector<std::string>& Arguments,
                                   const std::vector<std::string>& Seams);

// Waits, up to the process's time limit, until `Process` is stopped (a
// QUARN_RUN_SEAM_PAUSE step reached); false when it ended or the time passed.
bool Wait_Until_Stopped(Test_Process& Process);

// Runs `Host` (the built quarn-run by default) with `Arguments`, a shell
// command line after the program's name; standard error joins the output.
Host_Result Run_Host(const std::string& Arguments, const std::string& Host = QUARN_HOST_PATH,
                     unsigned i_Time_Limit = kProcessTimeLimit);

// Runs the built quarn-run with `Arguments` as they are, one argument each
// (no shell: an argument may hold blanks, line feeds or nothing).
Host_Result Run_Host_Arguments(const std::vector<std::string>& Arguments,
                               long long i_File_Size_Limit = -1);

// Exit status of Run_Host_Unprivileged when the process could not take the
// unprivileged user.
constexpr int EXIT_NO_UNPRIVILEGED_USER = 125;

// Runs the host like Run_Host as a user whom file permissions bind: the test's
// own user, or, when the test runs as root (whom they do not bind), the user
// nobody (65534). The files the host is to reach must then be open to others.
Host_Result Run_Host_Unprivileged(const std::string& Arguments,
                                  unsigned i_Time_Limit = kProcessTimeLimit);
