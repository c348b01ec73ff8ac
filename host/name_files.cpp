// The name files of a run folder as the host writes and reads them: NAMES.DAT and the curve names.
#include "host/name_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/platform.hpp"
#include "host/run_checks.hpp"
#include "host/run_names.hpp"
#include "host/test_seams.hpp"

namespace {

// One name file of the run folder and its new text.
struct Name_File {
  std::string Path;       // as the host reaches it (Reached_Path)
  std::string Shown;      // as the host names it to the user (Shown_Path)
  std::string Text;       // the whole new text
  bool b_Change = false;  // the file does not hold the text yet
  bool b_Exists = false;  // a file of this name is there
  std::string Temporary;  // suffix of the new text's file beside Path, until
                          // renamed over it (Take_Step_File_Suffix); "" when none
  const char* Flush_Step = "";  // the step that flushes the new text to the disk
  const char* In_Step = "";     // the step that renames the new text over Path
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

// The mark of the files that the host keeps beside a name file while it
// replaces it: its own name, so that no user's file ("NAMES.DAT.2024-01.old",
// a backup) is taken for one.
constexpr std::string_view kStep_File_Mark = ".quarn-run-";

// The suffix of a file that the host keeps beside the name file `Path` while
// it replaces it, ".quarn-run-1234-0.tmp" (a new text) or
// ".quarn-run-1234-0.old" (the previous file), named after this process and
// the first `k` from 0 on for which `Take(Path + suffix)` succeeds: it returns
// true when it took the name, or false with errno set, EEXIST for a name in
// use, which the next `k` tries. Returns the suffix, or "" with errno set.
template <typename Take_Name>
std::string Take_Step_File_Suffix(const std::string& Path, const char* Kind, Take_Name Take) {
  constexpr int kTries = 100;
  for (int k = 0; k < kTries; ++k) {
    std::string Suffix = std::string(kStep_File_Mark) + std::to_string(::getpid()) + "-" +
                         std::to_string(k) + "." + Kind;
    if (Take(Path + Suffix)) return Suffix;
    if (errno != EEXIST) return {};
  }
  errno = EEXIST;
  return {};
}

// Whether `Name` is one the host gives a file that it keeps beside a name
// file while it replaces it: "NAMES.DAT.quarn-run-1234-0.tmp", ".old", and
// the same beside M_vs_EI_report_names.txt; no other name.
bool Is_Step_File_Name(std::string_view Name) {
  for (const std::string_view Name_File : {NAMES_FILE, MPHI_NAMES_FILE}) {
    if (Name.substr(0, Name_File.size()) != Name_File) continue;
    std::string_view Rest = Name.substr(Name_File.size());
    if (Rest.substr(0, kStep_File_Mark.size()) != kStep_File_Mark) continue;
    Rest.remove_prefix(kStep_File_Mark.size());
    // Digits, a dash, digits, then the kind.
    for (const char End : {'-', '.'}) {
      std::size_t n = 0;
      while (n < Rest.size() && Rest[n] >= '0' && Rest[n] <= '9') ++n;
      if (n == 0 || n == Rest.size() || Rest[n] != End) return false;
      Rest.remove_prefix(End == '-' ? n + 1 : n);
    }
    return Rest == ".tmp" || Rest == ".old";
  }
  return false;
}

// fsync(2) of `Descriptor` as the step `Step`: false with errno set when the
// file system could not write what it holds (EIO, ENOSPC, ...). A file system
// that keeps no data to flush (EINVAL, ENOTSUP) has nothing to lose and is no
// failure.
bool Flushed(const char* Step, int Descriptor) {
  for (;;) {
    if (!Seam_Fails(Step) && ::fsync(Descriptor) == 0) return true;
    if (errno == EINVAL || errno == ENOTSUP) return true;
    if (errno != EINTR) return false;
  }
}

// Writes `File.Text` to a new temporary file beside `File.Path`, named after
// it and this process ("NAMES.DAT.quarn-run-1234-0.tmp"); the name is taken
// only when no file has it, so no other file is written through. The text is
// flushed to the disk before the file is closed, so that once renamed over
// the name file it is there after a power cut too. Returns false with errno
// set; a temporary file that was made is removed again.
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
  if (i_Errno == 0 && !Flushed(File.Flush_Step, Descriptor)) i_Errno = errno;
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

// Flushes the run folder's names to the disk as the step `Step`, so that the
// renames before it are there, after a power cut too, before any step after
// it; false with errno set.
bool Flush_Folder(const char* Step, const Host_Run_Paths& Paths) {
  return Flushed(Step, Paths.Locked_Folder);
}

// Whether a call failed with `i_Errno` because the file system does not offer it.
bool Not_Offered(int i_Errno) {
  return i_Errno == EINVAL || i_Errno == ENOSYS || i_Errno == ENOTSUP || i_Errno == EPERM;
}

// Gives the file `From` the new name `To` only when no file has that name,
// so that a file that appeared there since the host chose the name is never
// replaced: a rename that refuses to replace (RENAME_NOREPLACE) or, where the
// file system has none, a second name made (which fails on a name in use) and
// the first removed. Only where the file system takes neither is the name
// looked at and then renamed to. 0, or -1 with errno set (EEXIST for a name
// in use).
int Rename_Without_Replacing(const std::string& From, const std::string& To) {
  if (::renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (!Not_Offered(errno)) return -1;
  if (::link(From.c_str(), To.c_str()) == 0) {
    if (::unlink(From.c_str()) == 0) return 0;
    const int i_Errno = errno;
    ::unlink(To.c_str());
    errno = i_Errno;
    return -1;
  }
  if (!Not_Offered(errno)) return -1;
  struct stat Status;
  if (::lstat(To.c_str(), &Status) == 0) {
    errno = EEXIST;
    return -1;
  }
  if (errno != ENOENT) return -1;
  return ::rename(From.c_str(), To.c_str());
}

// Moves the name file `File` (which exists) aside to a free name beside it
// ("NAMES.DAT.quarn-run-1234-0.old"), its suffix kept in `Aside`, as the
// step `Step`; false with errno set.
bool Move_Aside(const char* Step, const Name_File& File, std::string& Aside) {
  Aside.clear();
  if (Seam_Fails(Step)) return false;
  Aside = Take_Step_File_Suffix(File.Path, "old", [&File](const std::string& Name) {
    return Rename_Without_Replacing(File.Path, Name) == 0;
  });
  return !Aside.empty();
}

// Removes the files that runs killed while they replaced the name files left
// in the run folder ("NAMES.DAT.quarn-run-1234-0.tmp", ".old"): under the
// folder's lock no run is in those steps, and nothing reads those files. The
// folder locked is listed, and its files removed, through the lock's
// descriptor. No other file is touched, a folder of such a name neither.
void Remove_Leftover_Step_Files(const Host_Run_Paths& Paths) {
  Seam_Fails("leftovers");
  // The listing takes a descriptor of its own, so that closing it leaves the lock.
  const int Listed = ::openat(Paths.Locked_Folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Listed < 0) return;
  DIR* Folder = ::fdopendir(Listed);
  if (Folder == nullptr) {
    ::close(Listed);
    return;
  }
  while (const dirent* Entry = ::readdir(Folder)) {
    if (Is_Step_File_Name(Entry->d_name)) ::unlinkat(Paths.Locked_Folder, Entry->d_name, 0);
  }
  ::closedir(Folder);
}

// Replaces both name files, which both change. NAMES.DAT goes aside first, so
// that until the new NAMES.DAT is in place the folder holds no NAMES.DAT,
// which a run on the folder (quarn-run -C) refuses: at no moment, a kill
// included, does the folder pair one run's NAMES.DAT with another run's
// curve names. The folder is flushed after NAMES.DAT goes aside, after the
// new curve names come in and after the new NAMES.DAT comes in, so that a
// power cut keeps the steps in that order and the previous files go only
// once the new pair is on the disk. A step that fails puts back what the
// steps before it did, the last first, and the previous pair stands again;
// when even that fails, NAMES.DAT stays aside rather than pair with curve
// names it does not belong to, and the error names every file left aside.
// Returns false with `Error` set.
bool Replace_Pair(const Host_Run_Paths& Paths, Name_File& Mphi, Name_File& Names,
                  std::string& Error) {
  std::string Names_Aside, Mphi_Aside;
  bool b_Curves_In = false;  // the new curve names are in place
  bool b_Names_In = false;   // the new NAMES.DAT is in place
  // The steps forward; the name file of the step that failed, or nullptr.
  auto Forward = [&]() -> const Name_File* {
    if (Names.b_Exists && !(Move_Aside("names-aside", Names, Names_Aside) &&
                            Flush_Folder("flush-names-aside", Paths))) {
      return &Names;
    }
    if (Mphi.b_Exists && !Move_Aside("curves-aside", Mphi, Mphi_Aside)) return &Mphi;
    if (Rename_Step(Mphi.In_Step, Mphi.Path + Mphi.Temporary, Mphi.Path) != 0) return &Mphi;
    Mphi.Temporary.clear();
    b_Curves_In = true;
    if (!Flush_Folder("flush-curves-in", Paths)) return &Mphi;
    if (Rename_Step(Names.In_Step, Names.Path + Names.Temporary, Names.Path) != 0) return &Names;
    Names.Temporary.clear();
    b_Names_In = true;
    if (!Flush_Folder("flush-names-in", Paths)) return &Names;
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
  // Back, the last step first: the new NAMES.DAT goes (the folder then holds
  // none), the previous curve names give way to the new ones again (new ones
  // that came in where there were none are removed), and the previous
  // NAMES.DAT comes back last.
  if (b_Names_In && (Seam_Fails("undo-names-in") || ::unlink(Names.Path.c_str()) != 0)) {
    // The new pair stands: the previous files go as after a success.
    Error += "; the new name files stay in place";
    for (const Name_File* File : {&Names, &Mphi}) {
      const std::string& Aside = File == &Names ? Names_Aside : Mphi_Aside;
      if (!Aside.empty()) ::unlink((File->Path + Aside).c_str());
    }
    return false;
  }
  bool b_Curves_Back = true;
  if (b_Curves_In && Mphi_Aside.empty()) {
    b_Curves_Back = !Seam_Fails("undo-curves") && ::unlink(Mphi.Path.c_str()) == 0;
  } else if (!Mphi_Aside.empty()) {
    b_Curves_Back = Rename_Step("undo-curves", Mphi.Path + Mphi_Aside, Mphi.Path) == 0;
  }
  if (b_Curves_Back && (Names_Aside.empty() ||
                        Rename_Step("undo-names", Names.Path + Names_Aside, Names.Path) == 0)) {
    return false;
  }
  // What could not go back: the folder is left without NAMES.DAT, and every
  // file left aside is named. The files left aside are one pair: put back
  // alone, NAMES.DAT would name the outputs of one input beside the curve
  // names of another.
  Error += "; the previous name files could not be put back: the folder has no " +
           std::string(NAMES_FILE) + " until a run writes one";
  const bool b_Names_Left = !Names_Aside.empty();  // (it did not go back)
  const bool b_Curves_Left = !b_Curves_Back && !Mphi_Aside.empty();
  if (b_Names_Left) {
    Error += "; the previous " + std::string(NAMES_FILE) + " is " +
             Shown_Name(Names.Shown + Names_Aside);
  }
  if (b_Curves_Left) {
    Error += std::string(b_Names_Left ? " and" : ";") + " the previous " + MPHI_NAMES_FILE +
             " is " + Shown_Name(Mphi.Shown + Mphi_Aside);
  }
  if (b_Names_Left && b_Curves_Left) {
    Error += ", which go back together";
  } else if (b_Names_Left && !b_Curves_Back) {
    Error += ", which had no " + std::string(MPHI_NAMES_FILE) +
             " beside it: remove the new one when it goes back";
  } else if (b_Curves_Left) {
    Error += ", which had no " + std::string(NAMES_FILE) + " beside it";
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
  for (const std::string& Curve : Paths.Curves) Mphi.Text += Curve + '\n';
  Names.Path = Reached_Path(Paths, NAMES_FILE);
  Names.Shown = Shown_Path(Paths, NAMES_FILE);
  Names.Text = Paths.Input + '\n' + Paths.Report + '\n' + Paths.Plot + '\n' + Paths.Messages + '\n';
  Mphi.Flush_Step = "flush-new-curves";
  Mphi.In_Step = "curves";
  Names.Flush_Step = "flush-new-names";
  Names.In_Step = "names";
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
    // pair to the new one, and the folder is flushed after it. A failed flush
    // leaves the new file in place, which pairs with the other as the
    // previous one did; the run is refused, since the disk may not hold it.
    for (Name_File& File : Files) {
      if (!File.b_Change) continue;
      const bool b_In = Rename_Step(File.In_Step, File.Path + File.Temporary, File.Path) == 0;
      if (b_In) File.Temporary.clear();
      if (!b_In || !Flush_Folder(&File == &Mphi ? "flush-curves-in" : "flush-names-in", Paths)) {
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

namespace {

// Opens the name file `Name` of the run folder for reading (as
// Open_Regular_File does) with the engine's own reader and the engine's
// bound on a line, so that the host reads the very names the engine will
// use. `Shown` is the name to show. Returns false with `Error` set.
bool Open_Name_File_Reader(const Host_Run_Paths& Paths, const char* Name, Text_Input_File& Reader,
                           std::string& Shown, std::string& Error) {
  Shown = Shown_Path(Paths, Name);
  const int Descriptor = Open_Name_File_To_Read(Reached_Path(Paths, Name), Shown, Error);
  if (Descriptor < 0) return false;
  if (Reader.Open_Descriptor(Descriptor)) return true;
  Error = "cannot read " + Shown_Name(Shown) + ": " + std::strerror(errno);
  return false;
}

// The blanks that end a line are no part of the name, as for the engine.
void Drop_Ending_Blanks(std::string& Line) {
  while (!Line.empty() && Line.back() == ' ') Line.pop_back();
}

// The names of `Paths` that lines 1 to 4 of NAMES.DAT give.
std::array<std::string*, 4> Names_Dat_Names(Host_Run_Paths& Paths) {
  return {&Paths.Input, &Paths.Report, &Paths.Plot, &Paths.Messages};
}

}  // namespace

void Read_Names_Dat_Lines(int Descriptor, Names_Dat_Lines& Lines) {
  Lines = Names_Dat_Lines{};
  Text_Input_File Names(MAX_NAME_LINE);
  if (!Names.Open_Descriptor(Descriptor)) {
    Lines.b_Whole = false;
    Lines.i_Read_Errno = Names.Failure_Errno();
    return;
  }
  std::string Line;
  for (int i_Line = 1; i_Line <= 4; ++i_Line) {
    const bool b_Read = Names.Read_Line(Line);
    if (Names.Has_Read_Error()) {
      Lines.b_Whole = false;
      Lines.i_Read_Errno = Names.Failure_Errno();
      return;
    }
    if (!b_Read) return;  // a missing line leaves its name blank
    if (Names.Last_Line_Was_Cut()) {
      if (Lines.i_Refused == 0) {
        Lines.i_Refused = i_Line;
        Lines.Refused_Line = Line;
      }
      // Past MAX_NAME_LINE characters the engine's reader reads no further,
      // and neither does the host: the line's end may be a terabyte on, or
      // never come in a file that grows, so the lines after it are unknown,
      // and so is the name of the line itself, line 4's as any other's (a
      // name padded with blanks past the bound may be the run's).
      if (Names.Last_Line_Was_Overlong()) {
        Lines.b_Whole = false;
        return;
      }
      continue;
    }
    Drop_Ending_Blanks(Line);
    Lines.Name[i_Line - 1] = Line;
  }
}

bool Read_Names_File(Host_Run_Paths& Paths, std::string& Error) {
  const std::string Names_Path = Shown_Path(Paths, NAMES_FILE);
  const int Descriptor = Open_Name_File_To_Read(Reached_Path(Paths, NAMES_FILE), Names_Path, Error);
  if (Descriptor < 0) return false;
  Names_Dat_Lines Lines;
  Read_Names_Dat_Lines(Descriptor, Lines);
  // As the engine reads them: a refused line before a read error that came
  // after it, which ended the reading.
  if (Lines.i_Refused != 0) {
    Error = "cannot use " + Shown_Name(Names_Path) + ": its line " +
            std::to_string(Lines.i_Refused) + " is longer than " +
            std::to_string(MAX_RUN_NAME_LENGTH) +
            " characters, which the engine cannot read (it begins " +
            Beginning_Of(Lines.Refused_Line) + ")";
    return false;
  }
  if (!Lines.b_Whole) {
    Error = "cannot read " + Shown_Name(Names_Path) + ": " + std::strerror(Lines.i_Read_Errno);
    return false;
  }
  const std::array<std::string*, 4> Targets = Names_Dat_Names(Paths);
  for (int i = 0; i < 4; ++i) *Targets[i] = Lines.Name[i];
  return true;
}

bool Read_Mphi_Names_File(Host_Run_Paths& Paths, std::string& Error) {
  Text_Input_File Names(MAX_NAME_LINE);
  std::string Shown;
  if (!Open_Name_File_Reader(Paths, MPHI_NAMES_FILE, Names, Shown, Error)) return false;
  Paths.Curves.clear();
  std::string Line;
  // A read error is the engine's to report, when it reads the file itself.
  for (int i = 0; i < MAX_MPHI_FILES && Names.Read_Line(Line); ++i) {
    Drop_Ending_Blanks(Line);
    if (!Line.empty() && !Names.Last_Line_Was_Cut()) Paths.Curves.push_back(Line);
  }
  return true;
}

void Read_Readable_Names(Host_Run_Paths& Paths) {
  std::string Unused;  // what cannot be read names no file
  const int Descriptor = Open_Name_File_To_Read(Reached_Path(Paths, NAMES_FILE),
                                                Shown_Path(Paths, NAMES_FILE), Unused);
  if (Descriptor >= 0) {
    Names_Dat_Lines Lines;
    Read_Names_Dat_Lines(Descriptor, Lines);
    const std::array<std::string*, 4> Targets = Names_Dat_Names(Paths);
    for (int i = 0; i < 4; ++i) *Targets[i] = Lines.Name[i];
    if (!Lines.b_Whole) {
      // Any held stream is then taken for a file of the run: no curve name
      // could tell more.
      Paths.b_Names_Unknown = true;
      return;
    }
  }
  Read_Mphi_Names_File(Paths, Unused);
}
