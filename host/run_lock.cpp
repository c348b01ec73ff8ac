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
  } else {
    // Entered through the descriptor, never by the name, which may lead
    // elsewhere by now.
    Seam_Fails("enter");
    if (::fchdir(Descriptor) == 0) {
      // The descriptor stays open for the rest of the process: closing it
      // would release the lock.
      return Descriptor;
    }
    Error = "cannot enter the run folder " + Shown_Name(Folder) + ": " + std::strerror(errno);
  }
  ::close(Descriptor);
  return -1;
}

Folder_After_Run Run_Folder_After_Run(const std::string& Folder, int Locked_Folder,
                                      std::string& Where, std::string& Reason) {
  Where.clear();
  Reason.clear();
  struct stat Locked, Named;
  if (::fstat(Locked_Folder, &Locked) != 0 || Seam_Fails("check-folder") ||
      ::stat(Folder.c_str(), &Named) != 0) {
    const int i_Errno = errno;
    Reason = Path_Failure_Reason(i_Errno);
    // Only these say that nothing is under the name now; any other failure
    // (EIO, EACCES, ...) leaves it unknown.
    if (i_Errno != ENOENT && i_Errno != ENOTDIR && i_Errno != ELOOP) {
      return Folder_After_Run::Unchecked;
    }
  } else if (Locked.st_dev == Named.st_dev && Locked.st_ino == Named.st_ino) {
    return Folder_After_Run::Named;
  }
  // The working folder is the folder locked: the kernel knows its name now,
  // unless it was removed or lies outside what this process can name.
  char Buffer[PATH_MAX];
  if (::getcwd(Buffer, sizeof Buffer) != nullptr) Where = Buffer;
  return Folder_After_Run::Moved;
}
