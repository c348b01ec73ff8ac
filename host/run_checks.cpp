// Checks the host makes before it calls the engine: run files readable, outputs writable.
#include "host/run_checks.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/platform.hpp"
#include "host/host_files.hpp"

namespace {

std::string System_Reason(int i_Errno) { return std::strerror(i_Errno); }

// Why a file of mode `Mode` is not a regular file, "" when it is one.
std::string Reason_Not_Regular(mode_t Mode) {
  if (S_ISREG(Mode)) return {};
  if (S_ISDIR(Mode)) return System_Reason(EISDIR);
  if (S_ISLNK(Mode)) return "a symbolic link, not a regular file";
  if (S_ISFIFO(Mode)) return "a named pipe, not a regular file";
  if (S_ISSOCK(Mode)) return "a socket, not a regular file";
  if (S_ISCHR(Mode)) return "a character device, not a regular file";
  if (S_ISBLK(Mode)) return "a block device, not a regular file";
  return "not a regular file";
}

// Why an output at `Path` that does not exist cannot be created: its folder
// takes no new file, or, when `Path` is a symbolic link that leads to no file,
// the folder of the file it leads to is missing or takes no new file (the
// engine's open follows the link and creates that file). A name relative to
// the working folder is shown in `Shown_Folder`.
std::string Reason_Not_Creatable(const std::string& Path, const std::string& Shown_Folder) {
  constexpr int kMaxLinks = 40;  // as the kernel follows at most
  std::string Name = Path;
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat Status;
    if (::lstat(Name.c_str(), &Status) != 0 || !S_ISLNK(Status.st_mode)) {
      const std::string Reason = Reason_Folder_Not_Writable(Folder_Of_Name(Name));
      if (Reason.empty() || Name == Path) return Reason;
      const std::string Shown =
          Path_In_Folder(Shown_Folder, Name.compare(0, 2, "./") == 0 ? Name.substr(2) : Name);
      return "a symbolic link to " + Shown + ", whose folder cannot take it (" + Reason + ")";
    }
    Name = Link_Target(Name);
    if (Name.empty()) return System_Reason(errno);
  }
  return System_Reason(ELOOP);
}

}  // namespace

std::string Reason_Not_Readable(const std::string& Path) {
  struct stat Status;
  if (::stat(Path.c_str(), &Status) != 0) return System_Reason(errno);
  const std::string Reason = Reason_Not_Regular(Status.st_mode);
  if (!Reason.empty()) return Reason;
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

std::string Reason_Output_Not_Writable(const std::string& Path, const std::string& Shown_Folder) {
  struct stat Status;
  if (::stat(Path.c_str(), &Status) != 0) {
    if (errno != ENOENT) return System_Reason(errno);
    return Reason_Not_Creatable(Path, Shown_Folder);
  }
  if (S_ISDIR(Status.st_mode)) return System_Reason(EISDIR);
  // The engine refuses these rather than wait on them.
  if (S_ISFIFO(Status.st_mode)) return "a named pipe, which the engine does not write";
  if (S_ISSOCK(Status.st_mode)) return "a socket, which the engine does not write";
  if (::access(Path.c_str(), W_OK) != 0) return System_Reason(errno);
  return {};
}

int Open_Regular_File(const std::string& Path, int i_Flags, unsigned i_Mode, std::string& Reason,
                      int& i_Open_Errno) {
  i_Open_Errno = 0;
  const int File = ::open(Path.c_str(), i_Flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          static_cast<mode_t>(i_Mode));
  struct stat Status;
  if (File < 0) {
    const int i_Errno = errno;
    i_Open_Errno = i_Errno;
    // O_NOFOLLOW answers ELOOP for a link in the last name: say what it is.
    const bool b_Link = i_Errno == ELOOP && ::lstat(Path.c_str(), &Status) == 0 &&
                        S_ISLNK(Status.st_mode);
    Reason = b_Link ? Reason_Not_Regular(S_IFLNK) : System_Reason(i_Errno);
    return -1;
  }
  if (::fstat(File, &Status) != 0) {
    Reason = System_Reason(errno);
  } else {
    Reason = Reason_Not_Regular(Status.st_mode);
  }
  if (Reason.empty()) return File;
  ::close(File);
  return -1;
}

Input_Identity Identify_Input(const std::string& Path) {
  Input_Identity Id;
  struct stat Status;
  if (::stat(Path.c_str(), &Status) != 0) return Id;
  Id.b_Exists = true;
  Id.i_Device = Status.st_dev;
  Id.i_File_Number = Status.st_ino;
  Id.i_Size = Status.st_size;
  Id.i_Changed_Seconds = Status.st_mtim.tv_sec;
  Id.i_Changed_Nanoseconds = Status.st_mtim.tv_nsec;
  return Id;
}
