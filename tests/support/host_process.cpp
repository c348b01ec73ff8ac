// Test support: the command-line host run as a separate process.
#include "tests/support/host_process.hpp"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr uid_t kNobody = 65534;  // uid and gid of the user nobody

// Output and exit status of the child `Process`, which writes into `Read_End`.
Host_Result Collect(pid_t Process, int Read_End) {
  Host_Result Result{-1, ""};
  char Buffer[4096];
  ssize_t n;
  while ((n = ::read(Read_End, Buffer, sizeof Buffer)) != 0) {
    if (n > 0) Result.Output.append(Buffer, static_cast<std::size_t>(n));
  }
  ::close(Read_End);
  int i_Status = 0;
  if (::waitpid(Process, &i_Status, 0) == Process && WIFEXITED(i_Status)) {
    Result.i_Exit = WEXITSTATUS(i_Status);
  }
  return Result;
}

}  // namespace

Host_Result Run_Host(const std::string& Arguments, const std::string& Host) {
  const std::string Command = Host + " " + Arguments + " 2>&1";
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

Host_Result Run_Host_Unprivileged(const std::string& Arguments) {
  const std::string Command = std::string(QUARN_HOST_PATH) + " " + Arguments;
  const bool b_Root = ::geteuid() == 0;
  int Ends[2];
  if (::pipe(Ends) != 0) return {-1, ""};
  const pid_t Process = ::fork();
  if (Process == 0) {
    ::dup2(Ends[1], 1);
    ::dup2(Ends[1], 2);
    ::close(Ends[0]);
    ::close(Ends[1]);
    if (b_Root &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(EXIT_NO_UNPRIVILEGED_USER);
    }
    ::execl("/bin/sh", "sh", "-c", Command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(Ends[1]);
  if (Process < 0) {
    ::close(Ends[0]);
    return {-1, ""};
  }
  return Collect(Process, Ends[0]);
}
