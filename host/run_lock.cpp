// The run folder's lock: runs of the host that share a folder take turns.
#include "host/run_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/host_files.hpp"
#include "host/run_checks.hpp"
#include "host/run_names.hpp"

bool Lock_Run_Folder(const std::string& Folder, std::string& Error) {
  const std::string Lock_Path = Path_In_Folder(Folder, RUN_LOCK_FILE);
  std::string Reason;
  int i_Open_Errno = 0;
  int File = Open_Regular_File(Lock_Path, O_RDWR | O_CREAT, 0666, Reason, i_Open_Errno);
  // A lock file that another user created may be read-only to this one; a
  // lock on a file open for reading excludes the same.
  if (File < 0 && i_Open_Errno == EACCES) {
    File = Open_Regular_File(Lock_Path, O_RDONLY, 0, Reason, i_Open_Errno);
  }
  int i_Status = -1;
  if (File >= 0) {
    // A wait cut short by a signal that the process survives starts again.
    // (The descriptor's O_NONBLOCK does not touch flock, which waits.)
    while ((i_Status = ::flock(File, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (i_Status != 0) Reason = std::strerror(errno);
  }
  if (i_Status != 0) {
    Error = "cannot lock the run folder with " + Shown_Name(Lock_Path) + ": " + Reason;
    if (File >= 0) ::close(File);
    return false;
  }
  // The descriptor stays open for the rest of the process: closing it would
  // release the lock.
  return true;
}
