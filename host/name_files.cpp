// The name files of a run folder as the host writes and reads them: NAMES.DAT and the curve names.
#include "host/name_files.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/platform.hpp"
#include "host/run_checks.hpp"
#include "host/run_names.hpp"

namespace {

constexpr int kMphi_Names = 100;  // names of M_vs_EI_report_names.txt

// One name file of the run folder and its new text.
struct Name_File {
  std::string Path;       // in the run folder
  std::string Text;       // the whole new text
  bool b_Change = false;  // the file does not hold the text yet
  bool b_Exists = false;  // a file of this name is there
  std::string Temporary;  // the new text, until renamed over Path; "" when none
};

// Sets `File.b_Exists` and `File.b_Change` from what the file holds now. A
// symbolic link of the name is not followed: it is replaced by the new file,
// and its target is neither read, written nor created. A file of another
// kind than a regular file is refused. Returns false with `Error` set.
bool Compare_Held_Text(Name_File& File, std::string& Error) {
  struct stat Link;
  if (::lstat(File.Path.c_str(), &Link) == 0 && S_ISLNK(Link.st_mode)) {
    File.b_Exists = true;
    File.b_Change = true;
    return true;
  }
  std::string Reason;
  int i_Open_Errno = 0;
  const int Descriptor = Open_Regular_File(File.Path, O_RDONLY, 0, Reason, i_Open_Errno);
  File.b_Exists = i_Open_Errno != ENOENT;
  File.b_Change = true;
  if (!File.b_Exists) return true;
  if (Descriptor < 0) {
    Error = "cannot replace " + Shown_Name(File.Path) + ": " + Reason;
    return false;
  }
  // One byte more than the text: a longer file differs.
  std::string Held(File.Text.size() + 1, '\0');
  std::size_t n = 0;
  while (n < Held.size()) {
    const ssize_t i_Read = ::read(Descriptor, Held.data() + n, Held.size() - n);
    if (i_Read < 0 && errno == EINTR) continue;
    if (i_Read <= 0) break;
    n += static_cast<std::size_t>(i_Read);
  }
  ::close(Descriptor);
  File.b_Change = n != File.Text.size() || Held.compare(0, n, File.Text) != 0;
  return true;
}

// Writes `File.Text` to a new temporary file beside `File.Path`, named after
// it and this process ("NAMES.DAT.1234-0.tmp"); the name is taken only when
// no file has it, so no other file is written through. Returns false with
// errno set; a temporary file that was made is removed again.
bool Write_Temporary(Name_File& File) {
  constexpr int kTries = 100;
  int Descriptor = -1;
  for (int k = 0; k < kTries && Descriptor < 0; ++k) {
    File.Temporary =
        File.Path + "." + std::to_string(::getpid()) + "-" + std::to_string(k) + ".tmp";
    Descriptor = ::open(File.Temporary.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (Descriptor < 0 && errno != EEXIST) break;
  }
  if (Descriptor < 0) {
    File.Temporary.clear();
    return false;
  }
  std::size_t n = 0;
  int i_Errno = 0;
  while (n < File.Text.size()) {
    const ssize_t i_Written = ::write(Descriptor, File.Text.data() + n, File.Text.size() - n);
    if (i_Written < 0 && errno == EINTR) continue;
    if (i_Written <= 0) {
      i_Errno = i_Written < 0 ? errno : EIO;
      break;
    }
    n += static_cast<std::size_t>(i_Written);
  }
  if (::close(Descriptor) != 0 && i_Errno == 0) i_Errno = errno;
  if (i_Errno == 0) return true;
  ::unlink(File.Temporary.c_str());
  File.Temporary.clear();
  errno = i_Errno;
  return false;
}

void Remove_Temporaries(Name_File* Files, int n) {
  for (int k = 0; k < n; ++k) {
    if (!Files[k].Temporary.empty()) ::unlink(Files[k].Temporary.c_str());
    Files[k].Temporary.clear();
  }
}

// What was done to the curve-name file when it was put in place, so that it
// can be undone when NAMES.DAT cannot follow.
enum class Put_In_Place { Nothing, Exchanged, Created, Replaced };

// Puts the curve names in place. When NAMES.DAT is still to follow and a
// previous curve-name file is there, the two are exchanged in one step
// (renameat2 RENAME_EXCHANGE), so the previous text waits under the
// temporary name until NAMES.DAT is in place too; a file system that cannot
// exchange gets a plain rename. Returns what was done, or nothing with errno
// set.
bool Put_Curve_Names_In_Place(Name_File& File, bool b_Names_Follow, Put_In_Place& Done) {
  Done = Put_In_Place::Nothing;
  if (b_Names_Follow && File.b_Exists) {
    if (::renameat2(AT_FDCWD, File.Temporary.c_str(), AT_FDCWD, File.Path.c_str(),
                    RENAME_EXCHANGE) == 0) {
      Done = Put_In_Place::Exchanged;
      return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  }
  if (::rename(File.Temporary.c_str(), File.Path.c_str()) != 0) return false;
  File.Temporary.clear();
  Done = File.b_Exists ? Put_In_Place::Replaced : Put_In_Place::Created;
  return true;
}

// Takes the curve-name file back to what it was before Put_Curve_Names_In_Place.
// A plain rename over a previous file (a file system that cannot exchange)
// cannot be taken back.
void Undo_Curve_Names(Name_File& File, Put_In_Place Done) {
  if (Done == Put_In_Place::Exchanged) {
    ::renameat2(AT_FDCWD, File.Temporary.c_str(), AT_FDCWD, File.Path.c_str(), RENAME_EXCHANGE);
  } else if (Done == Put_In_Place::Created) {
    ::unlink(File.Path.c_str());
  }
}

// Reads NAMES.DAT a buffer at a time, as far as its lines are asked for.
class Names_Reader {
 public:
  explicit Names_Reader(int Descriptor) : Descriptor(Descriptor) {}
  // The next byte, -1 at the end of the file, -2 on a read error.
  int Next() {
    if (i_At == i_Held && !Fill()) return b_Error ? -2 : -1;
    return static_cast<unsigned char>(Buffer[i_At++]);
  }
  // The next byte without taking it, as Next answers.
  int Peek() {
    if (i_At == i_Held && !Fill()) return b_Error ? -2 : -1;
    return static_cast<unsigned char>(Buffer[i_At]);
  }

 private:
  bool Fill() {
    for (;;) {
      const ssize_t n = ::read(Descriptor, Buffer, sizeof Buffer);
      if (n < 0 && errno == EINTR) continue;
      b_Error = n < 0;
      i_At = 0;
      i_Held = n > 0 ? static_cast<std::size_t>(n) : 0;
      return n > 0;
    }
  }
  int Descriptor;
  char Buffer[4096];
  std::size_t i_At = 0, i_Held = 0;
  bool b_Error = false;
};

// A name file of a run folder opened for reading, a regular file only; -1
// with `Error` set ("cannot read NAME: reason") otherwise.
int Open_Name_File_To_Read(const std::string& Path, std::string& Error) {
  std::string Reason;
  int i_Open_Errno = 0;
  const int Descriptor = Open_Regular_File(Path, O_RDONLY, 0, Reason, i_Open_Errno);
  if (Descriptor < 0) Error = "cannot read " + Shown_Name(Path) + ": " + Reason;
  return Descriptor;
}

// The first characters of a refused line, shown on one line.
std::string Beginning_Of(const std::string& Line) {
  constexpr std::size_t kShown = 40;
  return "\"" + Shown_Name(Line.substr(0, kShown)) + (Line.size() > kShown ? "...\"" : "\"");
}

}  // namespace

bool Write_Run_Name_Files(const Host_Run_Paths& Paths, std::string& Error) {
  Name_File Files[2];  // the curve names first, NAMES.DAT last
  Name_File& Mphi = Files[0];
  Name_File& Names = Files[1];
  Mphi.Path = Path_In_Folder(Paths.Run_Folder, MPHI_NAMES_FILE);
  for (int i = 1; i <= kMphi_Names; ++i) Mphi.Text += Mphi_File_Name(Paths.Input, i) + '\n';
  Names.Path = Path_In_Folder(Paths.Run_Folder, NAMES_FILE);
  Names.Text = Paths.Input + '\n' + Paths.Report + '\n' + Paths.Plot + '\n' + Paths.Messages + '\n';
  for (Name_File& File : Files) {
    if (!Compare_Held_Text(File, Error)) return false;
  }
  for (Name_File& File : Files) {
    if (!File.b_Change || Write_Temporary(File)) continue;
    Error = "cannot write " + Shown_Name(File.Path) + ": " + std::strerror(errno);
    Remove_Temporaries(Files, 2);
    return false;
  }
  Put_In_Place Done = Put_In_Place::Nothing;
  if (Mphi.b_Change && !Put_Curve_Names_In_Place(Mphi, Names.b_Change, Done)) {
    Error = "cannot replace " + Shown_Name(Mphi.Path) + ": " + std::strerror(errno);
    Remove_Temporaries(Files, 2);
    return false;
  }
  if (Names.b_Change && ::rename(Names.Temporary.c_str(), Names.Path.c_str()) != 0) {
    Error = "cannot replace " + Shown_Name(Names.Path) + ": " + std::strerror(errno);
    Undo_Curve_Names(Mphi, Done);
    Remove_Temporaries(Files, 2);
    return false;
  }
  Names.Temporary.clear();
  // After an exchange the temporary name holds the previous curve names.
  Remove_Temporaries(Files, 2);
  return true;
}

bool Read_Names_File(const std::string& Folder, Host_Run_Paths& Paths, std::string& Error) {
  Paths.Run_Folder = Folder;
  const std::string Names_Path = Path_In_Folder(Folder, NAMES_FILE);
  const int Descriptor = Open_Name_File_To_Read(Names_Path, Error);
  if (Descriptor < 0) return false;
  Names_Reader Names(Descriptor);
  std::string* Targets[] = {&Paths.Input, &Paths.Report, &Paths.Plot, &Paths.Messages};
  std::string Line;
  int i_Line = 0;
  for (std::string* Target : Targets) {
    ++i_Line;
    Line.clear();
    bool b_Any = false;
    long i_Length = 0;  // characters of the line so far, its end excluded
    int c = 0;
    while ((c = Names.Next()) >= 0) {
      b_Any = true;
      if (c == '\n') break;
      if (c == '\r') {
        if (Names.Peek() == '\n') Names.Next();
        break;
      }
      ++i_Length;
      if (i_Length > static_cast<long>(MAX_RUN_NAME_LENGTH)) {
        if (c == ' ' && i_Length <= MAX_NAME_LINE) continue;
        ::close(Descriptor);
        Error = "cannot use " + Shown_Name(Names_Path) + ": its line " + std::to_string(i_Line) +
                " is longer than " + std::to_string(MAX_RUN_NAME_LENGTH) +
                " characters, which the engine cannot read (it begins " + Beginning_Of(Line) + ")";
        return false;
      }
      Line.push_back(static_cast<char>(c));
      // A byte-order mark opening the file is not part of the first name.
      if (i_Line == 1 && i_Length == 3 && Line == "\xEF\xBB\xBF") {
        Line.clear();
        i_Length = 0;
      }
    }
    if (c == -2) {
      Error = "cannot read " + Shown_Name(Names_Path) + ": " + std::strerror(errno);
      ::close(Descriptor);
      return false;
    }
    if (!b_Any) break;
    while (!Line.empty() && Line.back() == ' ') Line.pop_back();
    *Target = Line;
  }
  ::close(Descriptor);
  return true;
}

bool Check_Mphi_Names_File(const std::string& Folder, std::string& Error) {
  const int Descriptor = Open_Name_File_To_Read(Path_In_Folder(Folder, MPHI_NAMES_FILE), Error);
  if (Descriptor < 0) return false;
  ::close(Descriptor);
  return true;
}
