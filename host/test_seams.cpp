// Points where a test build of the host stops, fails or counts on purpose, to show what each step does.
#include "host/test_seams.hpp"

#ifdef QUARN_HOST_TEST_SEAMS

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The error number named `Name` (for a failing step), 0 for an unknown one.
int Errno_Named(const char* Name, std::size_t i_Length) {
  static const struct {
    const char* Name;
    int i_Errno;
  } kNames[] = {{"EIO", EIO}, {"EINVAL", EINVAL}, {"ENOTSUP", ENOTSUP}, {"ENOSPC", ENOSPC}};
  for (const auto& Entry : kNames) {
    if (std::strlen(Entry.Name) == i_Length && std::strncmp(Entry.Name, Name, i_Length) == 0) {
      return Entry.i_Errno;
    }
  }
  return 0;
}

// Whether the comma-separated list in the environment variable `Variable`
// names `Step`, as "STEP" or "STEP:ERRNO"; `i_Errno` is then the error
// number named, EIO when none is.
bool Listed(const char* Variable, const char* Step, int& i_Errno) {
  const char* List = std::getenv(Variable);
  const std::size_t n = std::strlen(Step);
  for (const char* At = List; At != nullptr && *At != '\0';) {
    const char* Comma = std::strchr(At, ',');
    const std::size_t i_Length = Comma == nullptr ? std::strlen(At) : Comma - At;
    if (i_Length >= n && std::strncmp(At, Step, n) == 0 &&
        (i_Length == n || At[n] == ':')) {
      i_Errno = i_Length == n ? EIO : Errno_Named(At + n + 1, i_Length - n - 1);
      if (i_Errno == 0) i_Errno = EIO;
      return true;
    }
    At = Comma == nullptr ? nullptr : Comma + 1;
  }
  return false;
}

}  // namespace

bool Seam_Fails(const char* Step) {
  int i_Errno = 0;
  if (Listed("QUARN_RUN_SEAM_STOP", Step, i_Errno)) ::kill(::getpid(), SIGKILL);
  if (Listed("QUARN_RUN_SEAM_PAUSE", Step, i_Errno)) ::kill(::getpid(), SIGSTOP);
  if (!Listed("QUARN_RUN_SEAM_FAIL", Step, i_Errno)) return false;
  errno = i_Errno;
  return true;
}

void Seam_Reached(const char* Step) {
  const char* Count_File = std::getenv("QUARN_RUN_SEAM_COUNT");
  if (Count_File == nullptr || *Count_File == '\0') return;
  const int File = ::open(Count_File, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (File < 0) return;
  const std::string Line = std::string(Step) + "\n";
  // One write of the whole line; one that fails shows in the test as a count too small.
  [[maybe_unused]] const ssize_t i_Written = ::write(File, Line.data(), Line.size());
  ::close(File);
}

#else

bool Seam_Fails(const char*) { return false; }

void Seam_Reached(const char*) {}

#endif
