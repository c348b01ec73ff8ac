// Paths of a run of the command-line host: the run folder, the four run files and the curve names.
#include "host/host_files.hpp"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/platform.hpp"
#include "host/run_names.hpp"

namespace {

// The last name of a path without its last extension ("pile" of "a/pile.inp").
std::string Stem_Of(const std::string& Path) {
  const std::string Name = Path.substr(Path.rfind('/') + 1);
  if (Name == "." || Name == "..") return Name;
  const std::size_t Dot = Name.rfind('.');
  return Dot == std::string::npos || Dot == 0 ? Name : Name.substr(0, Dot);
}

// The names of a path between its slashes, empty ones left out.
std::vector<std::string> Names_Of(const std::string& Path) {
  std::vector<std::string> Names;
  std::size_t Start = 0;
  while (Start <= Path.size()) {
    std::size_t Slash = Path.find('/', Start);
    if (Slash == std::string::npos) Slash = Path.size();
    if (Slash > Start) Names.push_back(Path.substr(Start, Slash - Start));
    Start = Slash + 1;
  }
  return Names;
}

// The current folder as the kernel has it; empty when it cannot be read.
std::string Current_Folder() {
  char Buffer[PATH_MAX];
  return ::getcwd(Buffer, sizeof Buffer) == nullptr ? std::string() : std::string(Buffer);
}

// realpath(3) of `Path`; empty when it fails.
std::string Real_Path(const std::string& Path) {
  char Buffer[PATH_MAX];
  return ::realpath(Path.c_str(), Buffer) == nullptr ? std::string() : std::string(Buffer);
}

// `Name` without what names nothing else than the name before it: the
// slashes that end it and a "/." that ends it ("pile.inp/", "pile.inp/." and
// "pile.inp//./" are pile.inp, taken as a folder); the root folder stays "/".
std::string Name_Reached(std::string Name) {
  for (;;) {
    while (Name.size() > 1 && Name.back() == '/') Name.pop_back();
    // "x/." is "x" as a folder; "/." the root folder.
    if (Name.size() < 2 || Name.compare(Name.size() - 2, 2, "/.") != 0) return Name;
    Name.pop_back();
  }
}

}  // namespace

const char* Name_File_Reached(const std::string& Path, const std::string& Run_Folder,
                              bool& b_Link) {
  constexpr int kMaxLinks = 40;  // as the kernel follows at most
  b_Link = false;
  struct stat Folder_Status;
  if (::stat(Run_Folder.c_str(), &Folder_Status) != 0) return nullptr;
  // Each name is looked up as it stands, its folder part and a link's
  // relative target from the link's folder left for the kernel to resolve,
  // so that a relative name goes by the working folder, not by its name.
  std::string Name = Path;
  for (int i = 0; i < kMaxLinks; ++i) {
    const std::string Last = Name.substr(Name.rfind('/') + 1);
    const char* Name_File = Last == NAMES_FILE        ? NAMES_FILE
                            : Last == MPHI_NAMES_FILE ? MPHI_NAMES_FILE
                                                      : nullptr;
    struct stat Status;
    if (Name_File != nullptr && ::stat(Folder_Of_Name(Name).c_str(), &Status) == 0 &&
        Status.st_dev == Folder_Status.st_dev && Status.st_ino == Folder_Status.st_ino) {
      return Name_File;
    }
    if (::lstat(Name.c_str(), &Status) != 0 || !S_ISLNK(Status.st_mode)) return nullptr;
    Name = Link_Target(Name);
    if (Name.empty()) return nullptr;
    b_Link = true;
  }
  return nullptr;
}

std::string Path_Failure_Reason(int i_Errno) {
  if (i_Errno == ERANGE || i_Errno == ENAMETOOLONG) {
    return "its absolute name is longer than the " + std::to_string(PATH_MAX) +
           " characters the system's calls take; run from a folder with a shorter name";
  }
  return std::strerror(i_Errno);
}

std::string Path_In_Folder(const std::string& Folder, const std::string& Name) {
  if (!Name.empty() && Name.front() == '/') return Name;
  if (!Folder.empty() && Folder.back() == '/') return Folder + Name;
  return Folder + "/" + Name;
}

std::string Reached_Path(const Host_Run_Paths& Paths, const std::string& Name) {
  if (Paths.Locked_Folder < 0) return Path_In_Folder(Paths.Run_Folder, Name);
  // The working folder is the folder locked; "." keeps a name that begins
  // with a blank or a dash from reading as anything but a file.
  return Path_In_Folder(".", Name);
}

std::string Shown_Path(const Host_Run_Paths& Paths, const std::string& Name) {
  return Path_In_Folder(Paths.Run_Folder, Name);
}

std::string Folder_Of_Name(const std::string& Path) {
  const std::size_t Slash = Path.rfind('/');
  if (Slash == std::string::npos) return ".";
  return Slash == 0 ? "/" : Path.substr(0, Slash);
}

std::string Name_In_Run_Folder(const std::string& Folder, const std::string& Path) {
  if (Path.empty() || Path.front() != '/') return Path;
  // The folder without a final slash ("" for the root folder).
  const std::size_t n = !Folder.empty() && Folder.back() == '/' ? Folder.size() - 1 : Folder.size();
  if (Path.size() > n + 1 && Path.compare(0, n, Folder, 0, n) == 0 && Path[n] == '/') {
    return Path.substr(n + 1);
  }
  return Path;
}

Host_Run_Paths Names_As_Written(const Host_Run_Paths& Paths) {
  Host_Run_Paths Written = Paths;
  for (std::string* Name : {&Written.Input, &Written.Report, &Written.Plot, &Written.Messages}) {
    *Name = Name_In_Run_Folder(Paths.Run_Folder, *Name);
  }
  return Written;
}

std::string Mphi_File_Name(const std::string& Input, int i) {
  char Number[8];
  std::snprintf(Number, sizeof Number, "%03d", i);
  return Stem_Of(Input) + "_M_vs_EI_" + Number + ".txt";
}

std::string Resolve_Folder(const std::string& Folder, std::string& Error) {
  std::string Whole = Folder;
  if (Whole.empty() || Whole.front() != '/') {
    const std::string Current = Current_Folder();
    if (Current.empty()) {
      Error = "cannot read the current folder: " + Path_Failure_Reason(errno);
      return {};
    }
    Whole = Path_In_Folder(Current, Folder);
  }
  // The names are kept as given ("link/.." stays what the kernel makes of it)
  // up to the longest leading part that realpath resolves.
  const std::vector<std::string> Names = Names_Of(Whole);
  std::size_t i_Existing = Names.size();
  std::string Resolved;
  for (;; --i_Existing) {
    std::string Leading = "/";
    for (std::size_t i = 0; i < i_Existing; ++i) Leading += Names[i] + "/";
    Resolved = Real_Path(Leading);
    if (!Resolved.empty() || i_Existing == 0) break;
  }
  if (Resolved.empty()) Resolved = "/";
  // Folders still to be created hold no links: "." and ".." go by name.
  for (std::size_t i = i_Existing; i < Names.size(); ++i) {
    if (Names[i] == ".") continue;
    if (Names[i] == "..") {
      Resolved = Folder_Of_Name(Resolved);
      continue;
    }
    Resolved = Path_In_Folder(Resolved, Names[i]);
  }
  return Resolved;
}

namespace {

// Names the outputs and the hundred moment-curvature files of a run on
// `Paths.Input` in its run folder, by their names there, after the input's
// last name ("pile.out", "pile_M_vs_EI_001.txt").
void Name_Outputs_Of_Input(Host_Run_Paths& Paths) {
  const std::string Stem = Stem_Of(Paths.Input);
  Paths.Report = Stem + ".out";
  Paths.Plot = Stem + ".plot";
  Paths.Messages = Stem + ".msg";
  Paths.Curves.clear();
  for (int i = 1; i <= MAX_MPHI_FILES; ++i) {
    Paths.Curves.push_back(Mphi_File_Name(Paths.Input, i));
  }
}

}  // namespace

Host_Run_Paths Given_Run_Paths(const std::string& Given_Input, const std::string& Out_Dir) {
  const std::string Input = Name_Reached(Given_Input);
  Host_Run_Paths Paths;
  if (Out_Dir.empty()) {
    Paths.Run_Folder = Folder_Of_Name(Input);
    Paths.Input = Input.substr(Input.rfind('/') + 1);
  } else {
    Paths.Run_Folder = Out_Dir;
    // A name relative to the working folder is joined to the kernel's own
    // link to that folder, which leads there however long its name is (a
    // folder past PATH_MAX, whose name cannot be had, included) and costs no
    // call until it is looked up.
    const bool b_Absolute = !Input.empty() && Input.front() == '/';
    Paths.Input = b_Absolute ? Input : Path_In_Folder("/proc/self/cwd", Input);
  }
  Name_Outputs_Of_Input(Paths);
  return Paths;
}

bool Plan_Run_Paths(const std::string& Input, const std::string& Out_Dir, Host_Run_Paths& Paths,
                    std::string& Error) {
  // The input exists: its folder resolves whole, and its last name (a regular
  // file, or a link to one) is the name the engine opens there.
  const std::size_t Slash = Input.rfind('/');
  const std::string Input_Folder = Slash == std::string::npos ? "." : Input.substr(0, Slash + 1);
  const std::string Resolved_Folder = Real_Path(Input_Folder);
  if (Resolved_Folder.empty()) {
    Error = "cannot resolve the folder of the input file " + Shown_Name(Input) + ": " +
            Path_Failure_Reason(errno);
    return false;
  }
  // Planned apart, so that `Paths` keeps what it held until both folders
  // are resolved.
  Host_Run_Paths Planned;
  Planned.Input = Path_In_Folder(Resolved_Folder, Input.substr(Slash + 1));
  Planned.Run_Folder = Out_Dir.empty() ? Resolved_Folder : Resolve_Folder(Out_Dir, Error);
  if (Planned.Run_Folder.empty()) return false;
  Name_Outputs_Of_Input(Planned);
  Paths = Planned;
  return Check_Input_Not_Name_File(Paths, Error);
}

bool Check_Input_Not_Name_File(const Host_Run_Paths& Paths, std::string& Error) {
  // The host replaces the name files: an input that is one of them, or a
  // link to one, would be gone when the engine reads it. A stale link or a
  // second name of the input by a name file's name is replaced, and the
  // input keeps its text.
  bool b_Link = false;
  const char* Name_File =
      Name_File_Reached(Reached_Path(Paths, Paths.Input), Reached_Path(Paths, "."), b_Link);
  if (Name_File == nullptr) return true;
  Error = !b_Link ? std::string("the input file must not be named ") + Name_File
                  : "the input file " + Shown_Name(Shown_Path(Paths, Paths.Input)) +
                        " leads to " + Name_File +
                        " of the run folder, which the host replaces; give it another name";
  return false;
}

bool Create_Run_Folder(const std::string& Folder, std::string& Error) {
  for (std::size_t Slash = Folder.find('/', 1);; Slash = Folder.find('/', Slash + 1)) {
    const std::string Part = Folder.substr(0, Slash);
    if (!Part.empty() && ::mkdir(Part.c_str(), 0777) != 0 && errno != EEXIST) {
      Error = "cannot create the run folder " + Shown_Name(Part) + ": " + std::strerror(errno);
      return false;
    }
    if (Slash == std::string::npos) return true;
  }
}
