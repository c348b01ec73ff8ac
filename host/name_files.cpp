// The name files of a run folder as the host writes and reads them: NAMES.DAT and the curve names.
#include "host/name_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/platform.hpp"
#include "host/run_checks.hpp"
#include "host/run_names.hpp"
#include "host/test_seams.hpp"

namespace {

constexpr int kMphi_Names = 100;  // names of M_vs_EI_report_names.txt

// One name file of the run folder and its new text.
struct Name_File {
  std::string Path;       // as the host reaches it (Reached_Path)
  std::string Shown;      // as the host names it to the user (Shown_Path)
  std::string Text;       // the whole new text
  bool b_Change = false;  // the file does not hold the text yet
  bool b_Exists = false;  // a file of this name is there
  std::string Temporary;  // suffix of the new text's file beside Path, until
                          // renamed over it (Take_Step_File_Suffix); "" when none
};

// Sets `File.b_Exists` and `File.b_Change` from what the file holds now. A
// symbolic link of the name is not followed: it is replaced by the new file,
// and its target is neither read, written nor created; so is a regular file
// that may not be read. A file of another kind than a regular file is
// refused. Returns false with `Error` set.
bool Compare_Held_Text(Name_File& File, std::string& Error) {
  struct stat Link;
  const bool b_Seen = ::lstat(File.Path.c_str(), &Link) == 0;
  if (b_Seen && S_ISLNK(Link.st_mode)) {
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
  // Another user's name file that this one may not read (a shared folder) is
  // replaced all the same: replacing takes only the folder's permission.
  if (Descriptor < 0 && i_Open_Errno == EACCES && b_Seen && S_ISREG(Link.st_mode)) return true;
  if (Descriptor < 0) {
    Error = "cannot replace " + Shown_Name(File.Shown) + ": " + Reason;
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

// The suffix of a file that the host keeps beside the name file `Path` while
// it replaces it, ".1234-0.tmp" (a new text) or ".1234-0.old" (the previous
// file), named after this process and the first `k` from 0 on for which
// `Take(Path + suffix)` succeeds: it returns true when it took the name, or
// false with errno set, EEXIST for a name in use, which the next `k` tries.
// Returns the suffix, or "" with errno set.
template <typename Take_Name>
std::string Take_Step_File_Suffix(const std::string& Path, const char* Kind, Take_Name Take) {
  constexpr int kTries = 100;
  for (int k = 0; k < kTries; ++k) {
    std::string Suffix =
        "." + std::to_string(::getpid()) + "-" + std::to_string(k) + "." + Kind;
    if (Take(Path + Suffix)) return Suffix;
    if (errno != EEXIST) return {};
  }
  errno = EEXIST;
  return {};
}

// Whether `Name` is one the host gives a file that it keeps beside a name
// file while it replaces it: "NAMES.DAT.1234-0.tmp", ".old", and the same
// beside M_vs_EI_report_names.txt; no other name.
bool Is_Step_File_Name(const std::string& Name) {
  for (const std::string_view Name_File : {NAMES_FILE, MPHI_NAMES_FILE}) {
    if (Name.compare(0, Name_File.size(), Name_File) != 0) continue;
    std::size_t i = Name_File.size();
    auto Digits = [&Name, &i]() {
      const std::size_t i_First = i;
      while (i < Name.size() && Name[i] >= '0' && Name[i] <= '9') ++i;
      return i > i_First;
    };
    if (i < Name.size() && Name[i++] == '.' && Digits() && i < Name.size() && Name[i++] == '-' &&
        Digits()) {
      const std::string_view Kind = std::string_view(Name).substr(i);
      return Kind == ".tmp" || Kind == ".old";
    }
  }
  return false;
}

// fsync(2) of `Descriptor`: false with errno set when the file system could
// not write what it holds (EIO, ENOSPC, ...). A file system that keeps no
// data to flush (EINVAL, ENOTSUP) has nothing to lose and is no failure.
bool Flushed(int Descriptor) {
  while (::fsync(Descriptor) != 0) {
    if (errno == EINVAL || errno == ENOTSUP) return true;
    if (errno != EINTR) return false;
  }
  return true;
}

// Writes `File.Text` to a new temporary file beside `File.Path`, named after
// it and this process ("NAMES.DAT.1234-0.tmp"); the name is taken only when
// no file has it, so no other file is written through. The text is flushed
// to the disk before the file is closed, so that once renamed over the name
// file it is there after a power cut too. Returns false with errno set; a
// temporary file that was made is removed again.
bool Write_Temporary(Name_File& File) {
  int Descriptor = -1;
  File.Temporary = Take_Step_File_Suffix(File.Path, "tmp", [&Descriptor](const std::string& Name) {
    Descriptor = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    return Descriptor >= 0;
  });
  if (Descriptor < 0) return false;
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
  if (i_Errno == 0 && !Flushed(Descriptor)) i_Errno = errno;
  if (::close(Descriptor) != 0 && i_Errno == 0) i_Errno = errno;
  if (i_Errno == 0) return true;
  ::unlink((File.Path + File.Temporary).c_str());
  File.Temporary.clear();
  errno = i_Errno;
  return false;
}

void Remove_Temporaries(Name_File* Files, int n) {
  for (int k = 0; k < n; ++k) {
    if (!Files[k].Temporary.empty()) ::unlink((Files[k].Path + Files[k].Temporary).c_str());
    Files[k].Temporary.clear();
  }
}

// rename(2) of `From` to `To` as the step `Step` of replacing the name files;
// 0, or -1 with errno set.
int Rename_Step(const char* Step, const std::string& From, const std::string& To) {
  if (Seam_Fails(Step)) return -1;
  return ::rename(From.c_str(), To.c_str());
}

// Flushes the run folder's names to the disk, so that the renames before it
// are there, after a power cut too, before any rename after it; false with
// errno set.
bool Flush_Folder(const Host_Run_Paths& Paths) { return Flushed(Paths.Locked_Folder); }

// Moves the name file `File` (which exists) aside to a free name beside it
// ("NAMES.DAT.1234-0.old"), its suffix kept in `Aside`, as the step `Step`;
// false with errno set.
bool Move_Aside(const char* Step, const Name_File& File, std::string& Aside) {
  Aside = Take_Step_File_Suffix(File.Path, "old", [](const std::string& Name) {
    struct stat Status;
    if (::lstat(Name.c_str(), &Status) == 0) errno = EEXIST;
    return errno == ENOENT;
  });
  if (!Aside.empty() && Rename_Step(Step, File.Path, File.Path + Aside) == 0) return true;
  Aside.clear();
  return false;
}

// Removes the files that runs killed while they replaced the name files left
// in the run folder ("NAMES.DAT.1234-0.tmp", ".old"): under the folder's lock
// no run is in those steps, and nothing reads those files. No other file is
// touched.
void Remove_Leftover_Step_Files(const Host_Run_Paths& Paths) {
  DIR* Folder = ::opendir(Reached_Path(Paths, ".").c_str());
  if (Folder == nullptr) return;
  while (const dirent* Entry = ::readdir(Folder)) {
    if (Is_Step_File_Name(Entry->d_name)) ::unlink(Reached_Path(Paths, Entry->d_name).c_str());
  }
  ::closedir(Folder);
}

// Replaces both name files, which both change. NAMES.DAT goes aside first, so
// that until the new NAMES.DAT is in place the folder holds no NAMES.DAT,
// which a run on the folder (quarn-run -C) refuses: at no moment, a kill
// included, does the folder pair one run's NAMES.DAT with another run's
// curve names. The folder is flushed after NAMES.DAT goes aside and after the
// new curve names come in, so that a power cut keeps the steps in that order.
// A step that fails puts back what the steps before it did, the last first,
// and the previous pair stands again; when even that fails, NAMES.DAT stays
// aside rather than pair with curve names it does not belong to, and the
// error names every file left aside. Only plain renames are used, which every
// file system has. Returns false with `Error` set.
bool Replace_Pair(const Host_Run_Paths& Paths, Name_File& Mphi, Name_File& Names,
                  std::string& Error) {
  std::string Names_Aside, Mphi_Aside;
  bool b_Curves_In = false;  // the new curve names are in place
  // The steps forward; the name file of the step that failed, or nullptr.
  auto Forward = [&]() -> const Name_File* {
    if (Names.b_Exists &&
        !(Move_Aside("names-aside", Names, Names_Aside) && Flush_Folder(Paths))) {
      return &Names;
    }
    if (Mphi.b_Exists && !Move_Aside("curves-aside", Mphi, Mphi_Aside)) return &Mphi;
    if (Rename_Step("curves", Mphi.Path + Mphi.Temporary, Mphi.Path) != 0) return &Mphi;
    Mphi.Temporary.clear();
    b_Curves_In = true;
    if (!Flush_Folder(Paths)) return &Mphi;
    if (Rename_Step("names", Names.Path + Names.Temporary, Names.Path) != 0) return &Names;
    Names.Temporary.clear();
    return nullptr;
  };
  const Name_File* Failed = Forward();
  if (Failed == nullptr) {
    for (const Name_File* File : {&Names, &Mphi}) {
      const std::string& Aside = File == &Names ? Names_Aside : Mphi_Aside;
      if (!Aside.empty() && !Seam_Fails("clean")) ::unlink((File->Path + Aside).c_str());
    }
    return true;
  }
  Error = "cannot replace " + Shown_Name(Failed->Shown) + ": " + std::strerror(errno);
  // Back, the last step first.
  bool b_Curves_Back = true;
  if (b_Curves_In) {
    b_Curves_Back = Mphi_Aside.empty()
                        ? !Seam_Fails("undo-curves") && ::unlink(Mphi.Path.c_str()) == 0
                        : Rename_Step("undo-curves", Mphi.Path + Mphi_Aside, Mphi.Path) == 0;
  } else if (!Mphi_Aside.empty()) {
    b_Curves_Back = Rename_Step("undo-curves", Mphi.Path + Mphi_Aside, Mphi.Path) == 0;
  }
  if (b_Curves_Back && (Names_Aside.empty() ||
                        Rename_Step("undo-names", Names.Path + Names_Aside, Names.Path) == 0)) {
    return false;
  }
  Error += "; the previous name files could not be put back: the folder has no " +
           std::string(NAMES_FILE) + " until a run writes one";
  if (Names_Aside.empty()) return false;
  // The files left aside are one pair: put back alone, NAMES.DAT would name
  // the outputs of one input beside the curve names of another.
  Error += "; the previous " + std::string(NAMES_FILE) + " is " +
           Shown_Name(Names.Shown + Names_Aside);
  if (!b_Curves_Back && !Mphi_Aside.empty()) {
    Error += " and the previous " + std::string(MPHI_NAMES_FILE) + " is " +
             Shown_Name(Mphi.Shown + Mphi_Aside) + ", which go back together";
  } else if (!b_Curves_Back) {
    Error += ", which had no " + std::string(MPHI_NAMES_FILE) +
             " beside it: remove the new one when it goes back";
  }
  return false;
}

// A name file of a run folder, reached at `Path` and shown as `Shown`,
// opened for reading, a regular file only; -1 with `Error` set ("cannot read
// NAME: reason") otherwise.
int Open_Name_File_To_Read(const std::string& Path, const std::string& Shown, std::string& Error) {
  std::string Reason;
  int i_Open_Errno = 0;
  const int Descriptor = Open_Regular_File(Path, O_RDONLY, 0, Reason, i_Open_Errno);
  if (Descriptor < 0) Error = "cannot read " + Shown_Name(Shown) + ": " + Reason;
  return Descriptor;
}

// The first characters of a refused line, shown on one line.
std::string Beginning_Of(const std::string& Line) {
  constexpr std::size_t kShown = 40;
  return "\"" + Shown_Name(Line.substr(0, kShown)) + (Line.size() > kShown ? "...\"" : "\"");
}

}  // namespace

bool Write_Run_Name_Files(const Host_Run_Paths& Paths, std::string& Error) {
  Name_File Files[2];
  Name_File& Mphi = Files[0];
  Name_File& Names = Files[1];
  Mphi.Path = Reached_Path(Paths, MPHI_NAMES_FILE);
  Mphi.Shown = Shown_Path(Paths, MPHI_NAMES_FILE);
  for (int i = 1; i <= kMphi_Names; ++i) Mphi.Text += Mphi_File_Name(Paths.Input, i) + '\n';
  Names.Path = Reached_Path(Paths, NAMES_FILE);
  Names.Shown = Shown_Path(Paths, NAMES_FILE);
  Names.Text = Paths.Input + '\n' + Paths.Report + '\n' + Paths.Plot + '\n' + Paths.Messages + '\n';
  for (Name_File& File : Files) {
    if (!Compare_Held_Text(File, Error)) return false;
  }
  for (Name_File& File : Files) {
    if (!File.b_Change || Write_Temporary(File)) continue;
    Error = "cannot write " + Shown_Name(File.Shown) + ": " + std::strerror(errno);
    Remove_Temporaries(Files, 2);
    return false;
  }
  bool b_Replaced = true;
  if (Mphi.b_Change && Names.b_Change) {
    b_Replaced = Replace_Pair(Paths, Mphi, Names, Error);
  } else {
    // One file changes: its rename alone moves the folder from the previous
    // pair to the new one.
    for (Name_File& File : Files) {
      if (!File.b_Change) continue;
      if (Rename_Step(&File == &Mphi ? "curves" : "names", File.Path + File.Temporary,
                      File.Path) == 0) {
        File.Temporary.clear();
      } else {
        Error = "cannot replace " + Shown_Name(File.Shown) + ": " + std::strerror(errno);
        b_Replaced = false;
      }
    }
  }
  Remove_Temporaries(Files, 2);
  // The files of runs killed on the way go once a pair stands again; after a
  // failure they stay, the previous pair among them when it was left aside.
  if (b_Replaced) Remove_Leftover_Step_Files(Paths);
  return b_Replaced;
}

bool Read_Names_File(Host_Run_Paths& Paths, std::string& Error) {
  const std::string Names_Path = Shown_Path(Paths, NAMES_FILE);
  const int Descriptor =
      Open_Name_File_To_Read(Reached_Path(Paths, NAMES_FILE), Names_Path, Error);
  if (Descriptor < 0) return false;
  // The engine's own reader with the engine's bound on a line, so that the
  // host checks the very names the engine will use.
  Text_Input_File Names(MAX_NAME_LINE);
  if (!Names.Open_Descriptor(Descriptor)) {
    Error = "cannot read " + Shown_Name(Names_Path) + ": " + std::strerror(errno);
    return false;
  }
  std::string* Targets[] = {&Paths.Input, &Paths.Report, &Paths.Plot, &Paths.Messages};
  std::string Line;
  int i_Line = 0;
  for (std::string* Target : Targets) {
    ++i_Line;
    if (!Names.Read_Line(Line)) {
      if (!Names.Has_Read_Error()) break;  // a missing line leaves its name blank
      Error = "cannot read " + Shown_Name(Names_Path) + ": " + std::strerror(errno);
      return false;
    }
    if (Names.Last_Line_Was_Cut()) {
      Error = "cannot use " + Shown_Name(Names_Path) + ": its line " + std::to_string(i_Line) +
              " is longer than " + std::to_string(MAX_RUN_NAME_LENGTH) +
              " characters, which the engine cannot read (it begins " + Beginning_Of(Line) + ")";
      return false;
    }
    // The blanks that end a line are no part of the name, as for the engine.
    while (!Line.empty() && Line.back() == ' ') Line.pop_back();
    *Target = Line;
  }
  return true;
}

bool Check_Mphi_Names_File(const Host_Run_Paths& Paths, std::string& Error) {
  const int Descriptor = Open_Name_File_To_Read(Reached_Path(Paths, MPHI_NAMES_FILE),
                                                Shown_Path(Paths, MPHI_NAMES_FILE), Error);
  if (Descriptor < 0) return false;
  ::close(Descriptor);
  return true;
}
