// Files the command-line host prepares for a run: NAMES.DAT and the moment-curvature names.
#include "host/host_files.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/platform.hpp"
#include "host/run_checks.hpp"

namespace {

constexpr const char* kNameFiles[] = {"NAMES.DAT", "M_vs_EI_report_names.txt"};

// The last name of a path without its last extension ("pile" of "a/pile.inp").
std::string Stem_Of(const std::string& Path) {
  const std::string Name = Path.substr(Path.rfind('/') + 1);
  if (Name == "." || Name == "..") return Name;
  const std::size_t Dot = Name.rfind('.');
  return Dot == std::string::npos || Dot == 0 ? Name : Name.substr(0, Dot);
}

// The folder of an absolute path ("/" for a name in the root folder).
std::string Folder_Of(const std::string& Path) {
  const std::size_t Slash = Path.rfind('/');
  return Slash == 0 || Slash == std::string::npos ? "/" : Path.substr(0, Slash);
}

// Name of moment-curvature file i (1 .. 100) of the run as the name file holds
// it: in the run folder, relative to it, named after the input.
std::string Mphi_File_Name(const Host_Run_Paths& Paths, int i) {
  char Number[8];
  std::snprintf(Number, sizeof Number, "%03d", i);
  return Stem_Of(Paths.Input) + "_M_vs_EI_" + Number + ".txt";
}

// True when the file at `Path` holds exactly `Text`.
bool File_Holds(const std::string& Path, const std::string& Text) {
  std::FILE* File = std::fopen(Path.c_str(), "rb");
  if (File == nullptr) return false;
  std::string Held(Text.size() + 1, '\0');
  const std::size_t n = std::fread(Held.data(), 1, Held.size(), File);
  const bool b_Error = std::ferror(File) != 0;
  std::fclose(File);
  return !b_Error && n == Text.size() && Held.compare(0, n, Text) == 0;
}

// Writes `Text` as the whole of the file at `Path`. A file holding that text
// already is not rewritten: a run in the same folder again leaves it alone.
bool Write_Whole_File(const std::string& Path, const std::string& Text, std::string& Error) {
  if (File_Holds(Path, Text)) return true;
  errno = 0;
  std::FILE* File = std::fopen(Path.c_str(), "wb");
  bool b_Written = File != nullptr && std::fwrite(Text.data(), 1, Text.size(), File) == Text.size();
  if (File != nullptr && std::fclose(File) != 0) b_Written = false;
  if (!b_Written) {
    Error = "cannot write " + Path + (errno != 0 ? std::string(": ") + std::strerror(errno) : "");
  }
  return b_Written;
}

}  // namespace

std::string Path_In_Folder(const std::string& Folder, const std::string& Name) {
  if (!Name.empty() && Name.front() == '/') return Name;
  if (!Folder.empty() && Folder.back() == '/') return Folder + Name;
  return Folder + "/" + Name;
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

bool Check_Run_Names(const Host_Run_Paths& Paths, bool b_Mphi_Names, std::string& Error) {
  auto Too_Long = [&Error](const std::string& Name) {
    if (Name.size() <= MAX_RUN_NAME_LENGTH) return false;
    Error = "the file name " + Name + " is longer than " + std::to_string(MAX_RUN_NAME_LENGTH) +
            " characters, which the engine cannot read; use a shorter folder or name";
    return true;
  };
  for (const std::string* Name : {&Paths.Input, &Paths.Report, &Paths.Plot, &Paths.Messages}) {
    if (Too_Long(*Name)) return false;
  }
  // The longest moment-curvature name is the last one.
  if (b_Mphi_Names && Too_Long(Mphi_File_Name(Paths, 100))) return false;
  // Each path is looked up once and compared with several others.
  const File_Identity Name_Files[] = {
      Identify_File(Path_In_Folder(Paths.Run_Folder, kNameFiles[0])),
      Identify_File(Path_In_Folder(Paths.Run_Folder, kNameFiles[1]))};
  for (const std::string* Output : {&Paths.Report, &Paths.Plot, &Paths.Messages}) {
    const File_Identity Output_Id = Identify_File(Path_In_Folder(Paths.Run_Folder, *Output));
    for (int k = 0; k < 2; ++k) {
      if (!Same_File(Output_Id, Name_Files[k])) continue;
      Error = "the output file " + *Output + " would replace " + kNameFiles[k] +
              ", which the engine reads; give the outputs other names";
      return false;
    }
  }
  return true;
}

bool Plan_Run_Paths(const std::string& Input, const std::string& Out_Dir, Host_Run_Paths& Paths,
                    std::string& Error) {
  Paths.Input = Absolute_Path_By_Name(Input);
  Paths.Run_Folder = Out_Dir.empty() ? Folder_Of(Paths.Input) : Absolute_Path_By_Name(Out_Dir);
  if (Paths.Input.empty() || Paths.Run_Folder.empty()) {
    Error = "cannot resolve the input file name " + Input;
    return false;
  }
  const std::string Stem = Stem_Of(Paths.Input);
  Paths.Report = Path_In_Folder(Paths.Run_Folder, Stem + ".out");
  Paths.Plot = Path_In_Folder(Paths.Run_Folder, Stem + ".plot");
  Paths.Messages = Path_In_Folder(Paths.Run_Folder, Stem + ".msg");
  const File_Identity Input_Id = Identify_File(Paths.Input);
  for (const std::string* Output : {&Paths.Report, &Paths.Plot, &Paths.Messages}) {
    if (Same_File(Identify_File(*Output), Input_Id)) {
      Error = "the output file " + *Output +
              " would replace the input file; rename the input or use --out DIR";
      return false;
    }
  }
  for (const char* Name : kNameFiles) {
    if (Same_File(Identify_File(Path_In_Folder(Paths.Run_Folder, Name)), Input_Id)) {
      Error = std::string("the input file must not be named ") + Name;
      return false;
    }
  }
  return true;
}

bool Create_Run_Folder(const std::string& Folder, std::string& Error) {
  for (std::size_t Slash = Folder.find('/', 1);; Slash = Folder.find('/', Slash + 1)) {
    const std::string Part = Folder.substr(0, Slash);
    if (!Part.empty() && ::mkdir(Part.c_str(), 0777) != 0 && errno != EEXIST) {
      Error = "cannot create the run folder " + Part + ": " + std::strerror(errno);
      return false;
    }
    if (Slash == std::string::npos) return true;
  }
}

bool Write_Run_Name_Files(const Host_Run_Paths& Paths, std::string& Error) {
  const std::string Names =
      Paths.Input + '\n' + Paths.Report + '\n' + Paths.Plot + '\n' + Paths.Messages + '\n';
  if (!Write_Whole_File(Path_In_Folder(Paths.Run_Folder, kNameFiles[0]), Names, Error)) {
    return false;
  }
  std::string Mphi_Names;
  for (int i = 1; i <= 100; ++i) Mphi_Names += Mphi_File_Name(Paths, i) + '\n';
  return Write_Whole_File(Path_In_Folder(Paths.Run_Folder, kNameFiles[1]), Mphi_Names, Error);
}

bool Read_Names_File(const std::string& Folder, Host_Run_Paths& Paths, std::string& Error) {
  Paths.Run_Folder = Folder;
  const std::string Names_Path = Path_In_Folder(Folder, kNameFiles[0]);
  const std::string Reason = Reason_Not_Readable(Names_Path);
  std::FILE* Names = Reason.empty() ? std::fopen(Names_Path.c_str(), "rb") : nullptr;
  if (Names == nullptr) {
    Error = "cannot read " + Names_Path + ": " +
            (Reason.empty() ? std::string(std::strerror(errno)) : Reason);
    return false;
  }
  std::string* Targets[] = {&Paths.Input, &Paths.Report, &Paths.Plot, &Paths.Messages};
  std::string Line;
  int c = 0;
  for (std::string* Target : Targets) {
    Line.clear();
    while ((c = std::fgetc(Names)) != EOF && c != '\n') Line.push_back(static_cast<char>(c));
    if (c == EOF && Line.empty()) break;
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    while (!Line.empty() && Line.back() == ' ') Line.pop_back();
    *Target = Line;
  }
  std::fclose(Names);
  return true;
}
