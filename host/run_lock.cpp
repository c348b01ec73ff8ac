// The run folder's lock: runs of the host that share a folder take turns.
#include "host/run_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/host_files.hpp"

bool Lock_Run_Folder(const std::string& Folder, std::string& Error) {
  const std::string Lock_Path = Path_In_Folder(Folder, RUN_LOCK_FILE);
  int File = ::open(Lock_Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // A lock file that another user created may be read-only to this one; a
  // lock on a file open for reading excludes the same.
  if (File < 0 && errno == EACCES) File = ::open(Lock_Path.c_str(), O_RDONLY | O_CLOEXEC);
  int i_Status = -1;
  if (File >= 0) {
    // A wait cut short by a signal that the process survives starts again.
    while ((i_Status = ::flock(File, LOCK_EX)) != 0 && errno == EINTR) {
    }
  }
  if (i_Status != 0) {
    Error = "cannot lock the run folder with " + Lock_Path + ": " + std::strerror(errno);
    if (File >= 0) ::close(File);
    return false;
  }
  // The descriptor stays open for the rest of the process: closing it would
  // release the lock.
  return true;
}
