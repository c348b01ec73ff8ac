// The run folder's lock: runs of the host that share a folder take turns.
#include "host/run_lock.hpp"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/host_files.hpp"
#include "host/run_names.hpp"
#include "host/test_seams.hpp"

namespace {

// Whether the name `Folder` leads to the folder open on `Descriptor`; when
// it does not, `Reason` says why: the system's reason when the name leads
// nowhere, else empty (it leads to another folder).
bool Leads_To(const std::string& Folder, int Descriptor, std::string& Reason) {
  struct stat Locked, Named;
  if (::fstat(Descriptor, &Locked) != 0 || ::stat(Folder.c_str(), &Named) != 0) {
    Reason = Path_Failure_Reason(errno);
    return false;
  }
  Reason.clear();
  return Locked.st_dev == Named.st_dev && Locked.st_ino == Named.st_ino;
}

}  // namespace

int Lock_And_Enter_Run_Folder(const std::string& Folder, std::string& Error) {
  const int Descriptor = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Descriptor < 0) {
    Error = "cannot lock the run folder " + Shown_Name(Folder) + ": " + std::strerror(errno);
    return -1;
  }
  Seam_Fails("lock");
  int i_Status;
  // A wait cut short by a signal that the process survives starts again.
  while ((i_Status = ::flock(Descriptor, LOCK_EX)) != 0 && errno == EINTR) {
  }
  std::string Reason;
  if (i_Status != 0) {
    Error = "cannot lock the run folder " + Shown_Name(Folder) + ": " + std::strerror(errno);
  } else if (!Leads_To(Folder, Descriptor, Reason)) {
    // One moved away while the run waited would leave the lock on a folder
    // the run no longer uses.
    Error = Reason.empty() ? "the run folder " + Shown_Name(Folder) +
                                 " was moved or replaced while the run waited for it; run again"
                           : "cannot find the run folder " + Shown_Name(Folder) +
                                 " after waiting for it: " + Reason;
  } else if (::fchdir(Descriptor) != 0) {
    Error = "cannot enter the run folder " + Shown_Name(Folder) + ": " + std::strerror(errno);
  } else {
    // The descriptor stays open for the rest of the process: closing it
    // would release the lock.
    return Descriptor;
  }
  ::close(Descriptor);
  return -1;
}

bool Run_Folder_Still_Named(const std::string& Folder, int Locked_Folder, std::string& Where,
                            std::string& Reason) {
  if (Leads_To(Folder, Locked_Folder, Reason)) return true;
  // The working folder is the folder locked: the kernel knows its name now,
  // unless it was removed or lies outside what this process can name.
  char Buffer[PATH_MAX];
  Where = ::getcwd(Buffer, sizeof Buffer) == nullptr ? std::string() : std::string(Buffer);
  return false;
}
