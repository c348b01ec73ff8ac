// Points where a test build of the host stops or fails on purpose, to show what each step leaves.
#include "host/test_seams.hpp"

#ifdef QUARN_HOST_TEST_SEAMS

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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

#else

bool Seam_Fails(const char*) { return false; }

#endif
