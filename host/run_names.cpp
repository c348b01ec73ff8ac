// The run names the host writes or reads for the engine, and the names the engine could not use.
#include "host/run_names.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/platform.hpp"
#include "host/test_seams.hpp"

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// What the engine would make of the byte `c` of a name, when it would not
// keep it as it is; nullptr when it would.
const char* Unreadable_Byte(unsigned char c) {
  if (c == '\n') return "a line feed, where the engine would end the name";
  if (c == '\r') return "a carriage return, where the engine would end the name";
  if (c < 0x20 || c == 0x7F) {
    return "a control character, which the name of a run file may not hold";
  }
  return nullptr;
}

// Why the engine would not read `Name` back byte for byte; "" when it would.
std::string Reason_Not_Read_Back(const std::string& Name, bool b_First_Line) {
  for (const char c : Name) {
    if (const char* Reason = Unreadable_Byte(static_cast<unsigned char>(c))) {
      return std::string("holds ") + Reason;
    }
  }
  if (!Name.empty() && Name.back() == ' ') {
    return "ends in a blank, which the engine would drop";
  }
  if (b_First_Line && Name.compare(0, 3, kByteOrderMark) == 0) {
    return "begins with a byte-order mark, which the engine would skip";
  }
  return {};
}

// Longest last name the file system of `Folder` takes; the nearest folder
// above it that exists answers for a folder still to be created. 0 when
// there is no limit or none can be learnt.
long Name_Limit_Of(std::string Folder) {
  for (;;) {
    struct stat Status;
    if (::stat(Folder.c_str(), &Status) == 0) break;
    const std::string Above = Folder_Of_Name(Folder);
    if (Above == Folder) return 0;
    Folder = Above;
  }
  errno = 0;
  const long i_Limit = ::pathconf(Folder.c_str(), _PC_NAME_MAX);
  return i_Limit > 0 ? i_Limit : 0;
}

// The identity of an existing file of status `Status`, named `Path`.
File_Identity Identity_Of(const struct stat& Status, const std::string& Path) {
  File_Identity Id;
  Id.Path = Path;
  Id.b_Exists = true;
  Id.b_Character_Device = S_ISCHR(Status.st_mode);
  Id.i_Device = Status.st_dev;
  Id.i_File_Number = Status.st_ino;
  return Id;
}

// The identity of the file that the standard stream `Stream` (1 or 2)
// writes into and keeps, which a file of the run can be: a regular file, or
// a block device. A terminal and /dev/null (character devices), a pipe or a
// socket keep nothing at a place where a run file's text is, and are no file
// of the run: for them, as for a closed stream, the identity is of no file,
// and no name need be looked up.
File_Identity Held_File_Of_Stream(int Stream) {
  struct stat Status;
  if (::fstat(Stream, &Status) != 0) return File_Identity{};
  if (!S_ISREG(Status.st_mode) && !S_ISBLK(Status.st_mode)) return File_Identity{};
  return Identity_Of(Status, {});
}

// The identity of the existing file by the name `Path`, by one look-up; of
// no file when there is none. A stream's file exists, so a name that leads
// to no file is none of the streams'. `b_Follow_Link`: the file a symbolic
// link leads to (an output or a curve file, as the engine opens it), or the
// file of that very name (a name file: a link by its name is replaced or
// refused, never written through, so only the file of that name is it).
File_Identity Identify_Existing(const std::string& Path, bool b_Follow_Link) {
  struct stat Status;
  if ((b_Follow_Link ? ::stat(Path.c_str(), &Status) : ::lstat(Path.c_str(), &Status)) != 0) {
    File_Identity Id;
    Id.Path = Path;
    return Id;
  }
  return Identity_Of(Status, Path);
}

// Same_Held_File for run files reached through the folder locked: two files
// that exist by their device and file number; an existing file and a name
// of none are not one file; two names of files not yet made (links
// followed, as Identify_File gives them) by their last names and the
// identity of their folders, so that no name is made absolute from the
// working folder's name.
bool Same_Run_File(const File_Identity& A, const File_Identity& B) {
  if (A.b_Exists != B.b_Exists) return false;
  if (A.b_Exists) return Same_Held_File(A, B);
  auto Last_Of = [](const std::string& Path) { return Path.substr(Path.rfind('/') + 1); };
  if (Last_Of(A.Path) != Last_Of(B.Path)) return false;
  struct stat Folder_A, Folder_B;
  if (::stat(Folder_Of_Name(A.Path).c_str(), &Folder_A) != 0 ||
      ::stat(Folder_Of_Name(B.Path).c_str(), &Folder_B) != 0) {
    return A.Path == B.Path;
  }
  return Folder_A.st_dev == Folder_B.st_dev && Folder_A.st_ino == Folder_B.st_ino;
}

// What the standard stream `Stream` (1 or 2) is where the host writes its lines.
const char* Stream_Text(int Stream) {
  return Stream == STDOUT_FILENO
             ? "standard output, where quarn-run prints the run's files and result"
             : "standard error, where quarn-run writes its messages";
}

// Find_Run_Files_Of_Streams with `Ids` the identities of the input and the
// three outputs (of no file for a blank name) when the caller has them, else
// nullptr; the moment-curvature files compared when `b_Curves`. Every name is
// looked up at most once, whatever number of streams keep what is written to
// them, and none when neither does; the look stops once each such stream is
// found.
Run_Files_Of_Streams Find_Run_Files(const Host_Run_Paths& Paths, const File_Identity* Ids,
                                    bool b_Curves) {
  Run_Files_Of_Streams Found;
  Found.b_Complete = b_Curves;
  Stream_Run_File* const Of[2] = {&Found.Output, &Found.Error};
  const File_Identity Streams[2] = {Held_File_Of_Stream(STDOUT_FILENO),
                                    Held_File_Of_Stream(STDERR_FILENO)};
  int i_Left = Streams[0].b_Exists + Streams[1].b_Exists;  // streams not yet found
  if (i_Left == 0) return Found;
  if (Paths.b_Names_Unknown) {
    // Names that could not be read may be those of the files the streams keep.
    for (int k = 0; k < 2; ++k) {
      if (Streams[k].b_Exists) *Of[k] = Stream_Run_File{"a file that NAMES.DAT may name", true};
    }
    return Found;
  }
  const std::string* const Files[] = {&Paths.Input, &Paths.Report, &Paths.Plot, &Paths.Messages};
  File_Identity Own_Ids[4];
  if (Ids == nullptr) {
    for (int i = 0; i < 4; ++i) {
      if (!Files[i]->empty()) Own_Ids[i] = Identify_File(Reached_Path(Paths, *Files[i]));
    }
    Ids = Own_Ids;
  }
  // Marks each stream still to be found that is the file `File`, as `Named`
  // gives its name (made only for a stream that is it).
  auto Match = [&](const File_Identity& File, bool b_Output, auto Named) {
    for (int k = 0; k < 2; ++k) {
      if (!Streams[k].b_Exists || !Of[k]->Named.empty() || !Same_Run_File(File, Streams[k])) {
        continue;
      }
      *Of[k] = Stream_Run_File{Named(), b_Output};
      --i_Left;
    }
  };
  for (int j = 1; j < 4 && i_Left > 0; ++j) {
    if (Files[j]->empty()) continue;
    Match(Ids[j], true, [&] { return "the output file " + Shown_Name(*Files[j]); });
  }
  for (std::size_t j = 0; b_Curves && j < Paths.Curves.size() && i_Left > 0; ++j) {
    const std::string& Curve = Paths.Curves[j];
    Seam_Reached("curve-look-up");
    Match(Identify_Existing(Reached_Path(Paths, Curve), true), true,
          [&] { return "the output file " + Shown_Name(Curve); });
  }
  if (!Paths.Input.empty() && i_Left > 0) {
    Match(Ids[0], false, [&] { return "the input file " + Shown_Name(Paths.Input); });
  }
  if (Paths.Run_Folder.empty()) return Found;
  for (const char* Name_File : {NAMES_FILE, MPHI_NAMES_FILE}) {
    if (i_Left == 0) break;
    Match(Identify_Existing(Reached_Path(Paths, Name_File), false), false,
          [&] { return std::string("the name file ") + Name_File; });
  }
  return Found;
}

// Why the standard stream `Stream` (1 or 2), the file `Found` of the run,
// may not take the host's lines; "" when it is no file of the run.
std::string Stream_Refusal(const Stream_Run_File& Found, int Stream) {
  if (Found.Named.empty()) return {};
  return Found.Named + " is the host's " + Stream_Text(Stream) +
         (Found.b_Output ? "; give the outputs other names or send that stream elsewhere"
                         : "; send that stream elsewhere");
}

}  // namespace

std::string Shown_Name(const std::string& Name) {
  std::string Shown;
  Shown.reserve(Name.size());
  for (std::size_t i = 0; i < Name.size(); ++i) {
    const char c = Name[i];
    const unsigned char u = static_cast<unsigned char>(c);
    if (Name.compare(i, 3, kByteOrderMark) == 0) {
      // Invisible on a terminal, yet part of the name.
      Shown += "\\xEF\\xBB\\xBF";
      i += 2;
    } else if (u >= 0x20 && u != 0x7F) {
      Shown.push_back(c);
    } else if (c == '\n') {
      Shown += "\\n";
    } else if (c == '\r') {
      Shown += "\\r";
    } else if (c == '\t') {
      Shown += "\\t";
    } else {
      char Escape[8];
      std::snprintf(Escape, sizeof Escape, "\\x%02X", u);
      Shown += Escape;
    }
  }
  return Shown;
}

bool Check_Names_Read_Back(const Host_Run_Paths& Paths, std::string& Error) {
  auto Refused = [&Error](const std::string& Name, bool b_First_Line) {
    const std::string Reason = Reason_Not_Read_Back(Name, b_First_Line);
    if (Reason.empty()) return false;
    Error = "the file name \"" + Shown_Name(Name) + "\" " + Reason + "; rename the file or folder";
    return true;
  };
  bool b_First_Line = true;
  for (const std::string* Name : {&Paths.Input, &Paths.Report, &Paths.Plot, &Paths.Messages}) {
    if (Refused(*Name, b_First_Line)) return false;
    b_First_Line = false;
  }
  for (const std::string& Curve : Paths.Curves) {
    if (Refused(Curve, false)) return false;
  }
  return true;
}

bool Check_Run_Names(const Host_Run_Paths& Paths, bool b_Host_Writes_Name_Files,
                     std::string& Error) {
  auto Too_Long = [&Error, &Paths](const std::string& Name) {
    if (Name.size() > MAX_RUN_NAME_LENGTH) {
      Error = "the file name " + Shown_Name(Name) + " is longer than " +
              std::to_string(MAX_RUN_NAME_LENGTH) +
              " characters, which the engine cannot read; use a shorter folder or name";
      return true;
    }
    const std::string Path = Reached_Path(Paths, Name);
    const std::size_t i_Last = Path.size() - Path.rfind('/') - 1;
    const long i_Limit = Name_Limit_Of(Folder_Of_Name(Path));
    if (i_Limit == 0 || i_Last <= static_cast<std::size_t>(i_Limit)) return false;
    Error = "the file name " + Shown_Name(Name) + " ends in a name of " + std::to_string(i_Last) +
            " characters, longer than the " + std::to_string(i_Limit) +
            " its file system takes; use a shorter name";
    return true;
  };
  for (const std::string* Name : {&Paths.Input, &Paths.Report, &Paths.Plot, &Paths.Messages}) {
    if (Too_Long(*Name)) return false;
  }
  // The moment-curvature names differ only in their number: the last one
  // stands for them all.
  if (b_Host_Writes_Name_Files && !Paths.Curves.empty() && Too_Long(Paths.Curves.back())) {
    return false;
  }
  const char* const kNameFiles[] = {NAMES_FILE, MPHI_NAMES_FILE};
  for (const std::string* Output : {&Paths.Report, &Paths.Plot, &Paths.Messages}) {
    const std::string Path = Reached_Path(Paths, *Output);
    bool b_Link = false;
    // A name file the host writes is replaced by a new file, so only an
    // output whose name leads to that name matters, not one that shares
    // the file it replaces; one the host reads (-C) is the file it is.
    const char* Reached =
        b_Host_Writes_Name_Files ? Name_File_Reached(Path, Reached_Path(Paths, "."), b_Link)
                                 : nullptr;
    for (const char* Name_File : kNameFiles) {
      const bool b_Same =
          b_Host_Writes_Name_Files
              ? Reached == Name_File
              : Same_Run_File(Identify_File(Path),
                              Identify_File(Reached_Path(Paths, Name_File)));
      if (!b_Same) continue;
      Error = "the output file " + Shown_Name(*Output) + " would replace " + Name_File +
              ", which the engine reads; give the outputs other names";
      return false;
    }
  }
  return true;
}

const Stream_Run_File& Run_Files_Of_Streams::Of(int Stream) const {
  return Stream == STDOUT_FILENO ? Output : Error;
}

bool A_Stream_Is_Held_File() {
  return Held_File_Of_Stream(STDOUT_FILENO).b_Exists || Held_File_Of_Stream(STDERR_FILENO).b_Exists;
}

Run_Files_Of_Streams Find_Run_Files_Of_Streams(const Host_Run_Paths& Paths) {
  return Find_Run_Files(Paths, nullptr, true);
}

bool Check_Distinct_Run_Files(const Host_Run_Paths& Paths, bool b_Host_Writes_Name_Files,
                              bool b_Curves, Run_Files_Of_Streams& Streams, std::string& Error) {
  const std::string* const Files[] = {&Paths.Input, &Paths.Report, &Paths.Plot, &Paths.Messages};
  File_Identity Ids[4];
  for (int i = 0; i < 4; ++i) {
    // A blank name is left to the engine, which reports it.
    if (!Files[i]->empty()) Ids[i] = Identify_File(Reached_Path(Paths, *Files[i]));
  }
  for (int j = 1; j < 4; ++j) {
    for (int i = 0; i < j; ++i) {
      if (Files[i]->empty() || Files[j]->empty() || !Same_Run_File(Ids[i], Ids[j])) continue;
      Error = "the output file " + Shown_Name(*Files[j]) + " would replace " +
              (i == 0 ? "the input file" : "the output file " + Shown_Name(*Files[i]));
      if (i != 0) {
        Error += "; give the outputs other names";
      } else if (b_Host_Writes_Name_Files) {
        Error += "; rename the input or use --out DIR";
      } else {
        // -C takes its outputs' names from NAMES.DAT, and no --out.
        Error += "; give it another name on line " + std::to_string(j + 1) + " of " + NAMES_FILE;
      }
      return false;
    }
  }
  // The host's own lines go to its standard output and error after the
  // engine has written the outputs: an output that is one of those files
  // would have its beginning overwritten by them, and the input or a name
  // file would take them as its own lines.
  Streams = Find_Run_Files(Paths, Ids, b_Curves);
  for (const int Stream : {STDOUT_FILENO, STDERR_FILENO}) {
    const std::string Refusal = Stream_Refusal(Streams.Of(Stream), Stream);
    if (Refusal.empty()) continue;
    Error = Refusal;
    return false;
  }
  return true;
}
