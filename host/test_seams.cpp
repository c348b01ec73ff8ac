// Points where a test build of the host stops or fails on purpose, to show what each step leaves.
#include "host/test_seams.hpp"

#ifdef QUARN_HOST_TEST_SEAMS

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// True when the comma-separated list in the environment variable `Variable`
// names `Step`.
bool Listed(const char* Variable, const char* Step) {
  const char* List = std::getenv(Variable);
  const std::size_t n = std::strlen(Step);
  for (const char* At = List; At != nullptr && *At != '\0';) {
    const char* Comma = std::strchr(At, ',');
    const std::size_t i_Length = Comma == nullptr ? std::strlen(At) : Comma - At;
    if (i_Length == n && std::strncmp(At, Step, n) == 0) return true;
    At = Comma == nullptr ? nullptr : Comma + 1;
  }
  return false;
}

}  // namespace

bool Seam_Fails(const char* Step) {
  if (Listed("QUARN_RUN_SEAM_STOP", Step)) ::kill(::getpid(), SIGKILL);
  if (Listed("QUARN_RUN_SEAM_PAUSE", Step)) ::kill(::getpid(), SIGSTOP);
  if (!Listed("QUARN_RUN_SEAM_FAIL", Step)) return false;
  errno = EIO;
  return true;
}

#else

bool Seam_Fails(const char*) { return false; }

#endif
