// Checks the host makes before it calls the engine: run files readable, outputs writable.
#include "host/run_checks.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string System_Reason(int i_Errno) { return std::strerror(i_Errno); }

// The folder of a name ("." for a bare name, "/" for one in the root folder).
std::string Folder_Of_Name(const std::string& Path) {
  const std::size_t Slash = Path.rfind('/');
  if (Slash == std::string::npos) return ".";
  return Slash == 0 ? "/" : Path.substr(0, Slash);
}

}  // namespace

std::string Reason_Not_Readable(const std::string& Path) {
  struct stat Status;
  if (::stat(Path.c_str(), &Status) != 0) return System_Reason(errno);
  if (S_ISDIR(Status.st_mode)) return System_Reason(EISDIR);
  if (!S_ISREG(Status.st_mode)) return "not a regular file";
  const int File = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (File < 0) return System_Reason(errno);
  ::close(File);
  return {};
}

std::string Reason_Folder_Not_Writable(const std::string& Folder) {
  struct stat Status;
  if (::stat(Folder.c_str(), &Status) != 0) return System_Reason(errno);
  if (!S_ISDIR(Status.st_mode)) return System_Reason(ENOTDIR);
  // The kernel answers for this process's user, a read-only file system included.
  if (::access(Folder.c_str(), W_OK | X_OK) != 0) return System_Reason(errno);
  return {};
}

std::string Reason_Output_Not_Writable(const std::string& Path) {
  struct stat Status;
  if (::stat(Path.c_str(), &Status) != 0) {
    if (errno != ENOENT) return System_Reason(errno);
    return Reason_Folder_Not_Writable(Folder_Of_Name(Path));
  }
  if (S_ISDIR(Status.st_mode)) return System_Reason(EISDIR);
  if (::access(Path.c_str(), W_OK) != 0) return System_Reason(errno);
  return {};
}
