// The run folder's lock: runs of the host that share a folder take turns.
#include "host/run_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/run_names.hpp"

int Lock_Run_Folder(const std::string& Folder, std::string& Error) {
  const int Descriptor = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int i_Status = -1;
  std::string Reason;
  if (Descriptor < 0) {
    Reason = std::strerror(errno);
  } else {
    // A wait cut short by a signal that the process survives starts again.
    while ((i_Status = ::flock(Descriptor, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (i_Status != 0) Reason = std::strerror(errno);
  }
  if (i_Status == 0) {
    // The name must still lead to the folder locked: one moved away while the
    // run waited would leave the lock on a folder the run no longer uses.
    struct stat Locked, Named;
    if (::fstat(Descriptor, &Locked) != 0 || ::stat(Folder.c_str(), &Named) != 0 ||
        Locked.st_dev != Named.st_dev || Locked.st_ino != Named.st_ino) {
      Error = "the run folder " + Shown_Name(Folder) +
              " was moved or replaced while the run waited for it; run again";
      ::close(Descriptor);
      return -1;
    }
    // The descriptor stays open for the rest of the process: closing it
    // would release the lock.
    return Descriptor;
  }
  Error = "cannot lock the run folder " + Shown_Name(Folder) + ": " + Reason;
  if (Descriptor >= 0) ::close(Descriptor);
  return -1;
}
