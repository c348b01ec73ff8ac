// Platform layer: text files by name, file size, clock and calendar, standard error.
#include "base/platform.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/test_seams.hpp"

namespace {
constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
}  // namespace

int Open_File_Without_Waiting(const char* Path, int i_Flags, unsigned i_Mode) {
  const int fd = ::open(Path, i_Flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(i_Mode));
  if (fd < 0) return -1;
  struct stat Status;
  int i_Error = 0;
  if (::fstat(fd, &Status) != 0) {
    i_Error = errno;
  } else if (S_ISFIFO(Status.st_mode) || S_ISSOCK(Status.st_mode)) {
    i_Error = ENXIO;  // as an open without anything at the other end
  } else {
    const int i_Status_Flags = ::fcntl(fd, F_GETFL);
    if (i_Status_Flags == -1 || ::fcntl(fd, F_SETFL, i_Status_Flags & ~O_NONBLOCK) != 0) {
      i_Error = errno;
    }
  }
  if (i_Error == 0) return fd;
  ::close(fd);
  errno = i_Error;
  return -1;
}

bool Text_Input_File::Open(const std::string& Path) {
  return Open_Descriptor(Open_File_Without_Waiting(Path.c_str(), O_RDONLY, 0));
}

bool Text_Input_File::Open_Descriptor(int fd) {
  // The reason of a failed open (fd -1), taken before a close can change errno.
  const int i_Open_Errno = errno;
  Close();
  i_Failure_Errno = fd < 0 ? i_Open_Errno : 0;
  if (fd >= 0) {
    File = ::fdopen(fd, "rb");
    if (File == nullptr) {
      i_Failure_Errno = errno;
      ::close(fd);
    }
  }
  // The tests' engine may start the count of a file far on (base/test_seams.hpp).
  i_Line_Number = File != nullptr ? Seam_Lines_Before_Text_File() : 0;
  b_Last_Line_Cut = false;
  b_Last_Line_Overlong = false;
  b_Read_Error = false;
  b_Stopped = false;
  return File != nullptr;
}

void Text_Input_File::Close() {
  if (File != nullptr) std::fclose(File);
  File = nullptr;
}

bool Text_Input_File::Read_Line(std::string& Line) {
  Line.clear();
  b_Last_Line_Cut = false;
  b_Last_Line_Overlong = false;
  if (File == nullptr || b_Stopped) return false;
  bool b_At_File_Start = i_Line_Number == 0;  // a byte-order mark may still come
  bool b_Any = false;
  long i_Length = 0;  // characters of the physical line so far, line end excluded
  for (;;) {
    const int c = std::fgetc(File);
    if (c == EOF) break;
    b_Any = true;
    if (c == '\n') break;
    if (c == '\r') {
      const int c_Next = std::fgetc(File);
      if (c_Next != '\n' && c_Next != EOF) std::ungetc(c_Next, File);
      break;
    }
    if (++i_Length > i_Physical_Line_Bound) {
      b_Last_Line_Overlong = true;
      b_Last_Line_Cut = true;
      b_Stopped = true;
      break;
    }
    if (i_Length <= MAX_LINE) {
      Line.push_back(static_cast<char>(c));
      if (b_At_File_Start && i_Length == 3) {
        b_At_File_Start = false;
        if (Line == UTF8_BYTE_ORDER_MARK) {
          Line.clear();
          i_Length = 0;
        }
      }
    } else if (c != ' ') {
      b_Last_Line_Cut = true;
    }
  }
  if (std::ferror(File)) {
    if (!b_Read_Error) i_Failure_Errno = errno;
    b_Read_Error = true;
  }
  if (!b_Any) return false;
  ++i_Line_Number;
  return true;
}

std::string File_Failure_Reason(const std::string& Path, int i_Errno) {
  struct stat Status;
  if (i_Errno == ENXIO && stat(Path.c_str(), &Status) == 0) {
    if (S_ISFIFO(Status.st_mode)) return "a named pipe, not a regular file";
    if (S_ISSOCK(Status.st_mode)) return "a socket, not a regular file";
  }
  return std::strerror(i_Errno);
}

long long File_Size_Bytes(const std::string& Path) {
  // Only a regular file (after symbolic links) has a size; a folder has none.
  struct stat Status;
  if (stat(Path.c_str(), &Status) != 0 || !S_ISREG(Status.st_mode)) return -1;
  return static_cast<long long>(Status.st_size);
}

bool Same_File(const std::string& Path_A, const std::string& Path_B) {
  return Same_File(Identify_File(Path_A), Identify_File(Path_B));
}

File_Identity Identify_File(const std::string& Path) {
  File_Identity Id;
  Id.Path = Path;
  struct stat Status;
  if (stat(Path.c_str(), &Status) == 0) {
    Id.b_Exists = true;
    Id.b_Character_Device = S_ISCHR(Status.st_mode);
    Id.i_Device = Status.st_dev;
    Id.i_File_Number = Status.st_ino;
    return Id;
  }
  // A symbolic link to no file yet: an open that creates it creates the
  // file the link leads to, so that is the name it stands for. The links
  // are followed as the kernel follows them (at most 40, a relative target
  // from the link's folder).
  constexpr int MAX_LINKS = 40;
  for (int i = 0; i < MAX_LINKS; ++i) {
    if (lstat(Id.Path.c_str(), &Status) != 0 || !S_ISLNK(Status.st_mode)) break;
    std::string Target = Link_Target(Id.Path);
    if (Target.empty()) break;
    Id.Path = std::move(Target);
  }
  return Id;
}

std::string Link_Target(const std::string& Link) {
  char Target[PATH_MAX];
  const ssize_t n = readlink(Link.c_str(), Target, sizeof Target);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof Target) return {};
  const std::string Name(Target, static_cast<std::size_t>(n));
  const std::size_t Slash = Link.rfind('/');
  if (Name.front() == '/' || Slash == std::string::npos) return Name;
  return Link.substr(0, Slash + 1) + Name;
}

namespace {

// The current folder, or an empty text when it cannot be read.
std::string Current_Folder() {
  char Buffer[PATH_MAX];
  if (getcwd(Buffer, sizeof Buffer) == nullptr) return {};
  return Buffer;
}

// The names of a path between its slashes, empty ones left out.
void Split_Path_Names(std::string_view Path, std::vector<std::string>& Names) {
  while (!Path.empty()) {
    const std::size_t Slash = Path.find('/');
    if (Slash != 0) Names.emplace_back(Path.substr(0, Slash));
    if (Slash == std::string_view::npos) break;
    Path.remove_prefix(Slash + 1);
  }
}

// Appends a name to a resolved path: "." adds nothing and ".." takes back the
// name before it (none at the root).
void Append_Resolved_Name(const std::string& Name, std::vector<std::string>& Names) {
  if (Name == ".") return;
  if (Name != "..") {
    Names.push_back(Name);
  } else if (!Names.empty()) {
    Names.pop_back();
  }
}

std::string Joined_Path(const std::vector<std::string>& Names, std::size_t i_Count) {
  std::string Path;
  for (std::size_t i = 0; i < i_Count; ++i) Path += "/" + Names[i];
  return Path.empty() ? "/" : Path;
}

// The names of the absolute form of `Path` (from the current folder when it
// is relative), none resolved; false when the current folder cannot be read.
bool Absolute_Path_Names(const std::string& Path, std::vector<std::string>& Names) {
  if (Path.front() != '/') {
    const std::string Folder = Current_Folder();
    if (Folder.empty()) return false;
    Split_Path_Names(Folder, Names);
  }
  Split_Path_Names(Path, Names);
  return true;
}

}  // namespace

std::string Absolute_Path_By_Name(const std::string& Path) {
  std::vector<std::string> Names;
  if (Path.empty() || !Absolute_Path_Names(Path, Names)) return {};
  std::vector<std::string> Resolved;
  for (const std::string& Name : Names) Append_Resolved_Name(Name, Resolved);
  return Joined_Path(Resolved, Resolved.size());
}

namespace {

// The absolute name of a path whose last names may not exist yet: the longest
// leading part that exists with its symbolic links, "." and ".." resolved, the
// names after it resolved by name alone (a folder not yet created has no links
// to follow). Empty when the current folder or the existing part cannot be read.
std::string Resolved_Path(const std::string& Path) {
  if (Path.empty()) return {};
  std::vector<std::string> Names;
  if (!Absolute_Path_Names(Path, Names)) return {};
  std::size_t i_Existing = 0;
  std::string Probe;
  for (const std::string& Name : Names) {
    Probe += "/" + Name;
    struct stat Status;
    if (stat(Probe.c_str(), &Status) != 0) break;
    ++i_Existing;
  }
  std::vector<std::string> Resolved;
  if (i_Existing > 0) {
    char Real[PATH_MAX];
    if (realpath(Joined_Path(Names, i_Existing).c_str(), Real) == nullptr) return {};
    Split_Path_Names(Real, Resolved);
  }
  for (std::size_t i = i_Existing; i < Names.size(); ++i) Append_Resolved_Name(Names[i], Resolved);
  return Joined_Path(Resolved, Resolved.size());
}

}  // namespace

bool Same_File(const File_Identity& A, const File_Identity& B) {
  if (A.b_Exists && B.b_Exists) return A.i_Device == B.i_Device && A.i_File_Number == B.i_File_Number;
  // A file not yet created: by its absolute path, symbolic links of the
  // folders above it resolved.
  const std::string a = Resolved_Path(A.Path);
  if (a.empty()) return A.Path == B.Path;
  const std::string b = Resolved_Path(B.Path);
  if (b.empty()) return A.Path == B.Path;
  return a == b;
}

bool Same_Held_File(const File_Identity& A, const File_Identity& B) {
  return Same_File(A, B) && !(A.b_Exists && A.b_Character_Device);
}

bool Same_Existing_File(const char* Path_A, const char* Path_B) {
  struct stat A, B;
  if (stat(Path_A, &A) != 0 || stat(Path_B, &B) != 0) return false;
  return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

double Wall_Clock_Seconds() {
  timespec Now{};
  clock_gettime(CLOCK_REALTIME, &Now);
  return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) * 1e-9;
}

namespace {
// The clock a test fixes for the report header. Process state, not run state:
// Reset_Run_State leaves it, so a fixed date holds over every call of a test.
struct Test_Clock_Override_Record {
  bool b_Fixed = false;
  Local_Date_Time Fixed{};
};
Test_Clock_Override_Record Test_Clock_Override;
}  // namespace

void Set_Local_Date_Time_Override(const Local_Date_Time* Fixed) {
  Test_Clock_Override.b_Fixed = Fixed != nullptr;
  if (Fixed != nullptr) Test_Clock_Override.Fixed = *Fixed;
}

Local_Date_Time Current_Local_Date_Time() {
  if (Test_Clock_Override.b_Fixed) return Test_Clock_Override.Fixed;
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour, parts.tm_min, parts.tm_sec};
}

void Write_Standard_Error_Line(std::string_view Text) {
  std::fwrite(Text.data(), 1, Text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}
