// Test support: a body run in a child process that an alarm ends, so a test finishes even when the body would wait for ever.
#include "tests/support/child_process.hpp"

#include <cerrno>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

// Forks, runs the body in the child and brings its int back through a pipe. The parent waits first
// and reads afterwards, which cannot block the child because one int fits in the pipe's buffer. An
// early end shows in the wait status, and that status decides which fields of the outcome are
// filled.
Child_Outcome Run_In_Child(const std::function<int()>& Body, unsigned i_Alarm_Seconds) {
  Child_Outcome Outcome;
  int Pipe[2];
  if (::pipe(Pipe) != 0) {
    Outcome.Ending = "no pipe";
    return Outcome;
  }
  const pid_t Child = ::fork();
  if (Child < 0) {
    ::close(Pipe[0]);
    ::close(Pipe[1]);
    Outcome.Ending = "no child process";
    return Outcome;
  }
  if (Child == 0) {
    ::close(Pipe[0]);
    // An inherited handler or ignored SIGALRM would let a waiting body outlive its alarm.
    std::signal(SIGALRM, SIG_DFL);
    ::alarm(i_Alarm_Seconds);
    const int i_Value = Body();
    const bool b_Sent = ::write(Pipe[1], &i_Value, sizeof i_Value) == sizeof i_Value;
    ::_exit(b_Sent ? 0 : 1);
  }
  ::close(Pipe[1]);
  int i_Status = 0;
  while (::waitpid(Child, &i_Status, 0) < 0) {
    if (errno != EINTR) {
      Outcome.Ending = "lost the child process";
      return Outcome;
    }
  }
  int i_Value = 0;
  // A child that died before writing gives end of file here, so the size test fails.
  const bool b_Received = ::read(Pipe[0], &i_Value, sizeof i_Value) == sizeof i_Value;
  ::close(Pipe[0]);
  if (WIFEXITED(i_Status) && WEXITSTATUS(i_Status) == 0 && b_Received) {
    Outcome.b_Finished = true;
    Outcome.i_Value = i_Value;
  } else if (WIFSIGNALED(i_Status)) {
    Outcome.Ending = "ended by signal " + std::to_string(WTERMSIG(i_Status)) +
                     (WTERMSIG(i_Status) == SIGALRM ? " (the alarm: it waited)" : "");
  } else {
    Outcome.Ending = "exited with status " + std::to_string(WEXITSTATUS(i_Status));
  }
  return Outcome;
}
