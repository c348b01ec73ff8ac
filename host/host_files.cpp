// Files the command-line host prepares for a run: NAMES.DAT and the moment-curvature names.
#include "host/host_files.hpp"

#include <cstdio>
#include <fstream>
#include <utility>

#include "engine/platform.hpp"

namespace fs = std::filesystem;

namespace {

// Each path of a run is looked up once (Identify_File) and compared with
// several others.
File_Identity Identify(const fs::path& Path) { return Identify_File(Path.string()); }

constexpr const char* kNameFiles[] = {"NAMES.DAT", "M_vs_EI_report_names.txt"};

// Name of moment-curvature file i (1 .. 100) of the run.
fs::path Mphi_File_Path(const Host_Run_Paths& Paths, int i) {
  char Number[8];
  std::snprintf(Number, sizeof Number, "%03d", i);
  return Paths.Run_Folder / (Paths.Input.stem().string() + "_M_vs_EI_" + Number + ".txt");
}

}  // namespace

bool Check_Run_Names(const Host_Run_Paths& Paths, bool b_Mphi_Names, std::string& Error) {
  auto Too_Long = [&Error](const fs::path& Name) {
    if (Name.string().size() <= MAX_RUN_NAME_LENGTH) return false;
    Error = "the file name " + Name.string() + " is longer than " +
            std::to_string(MAX_RUN_NAME_LENGTH) +
            " characters, which the engine cannot read; use a shorter folder or name";
    return true;
  };
  for (const fs::path* Name : {&Paths.Input, &Paths.Report, &Paths.Plot, &Paths.Messages}) {
    if (Too_Long(*Name)) return false;
  }
  // The longest moment-curvature name is the last one.
  if (b_Mphi_Names && Too_Long(Mphi_File_Path(Paths, 100))) return false;
  const File_Identity Name_Files[] = {Identify(Paths.Run_Folder / kNameFiles[0]),
                                      Identify(Paths.Run_Folder / kNameFiles[1])};
  for (const fs::path* Output : {&Paths.Report, &Paths.Plot, &Paths.Messages}) {
    const File_Identity Output_Id = Identify(Paths.Run_Folder / *Output);
    for (int k = 0; k < 2; ++k) {
      if (!Same_File(Output_Id, Name_Files[k])) continue;
      Error = "the output file " + Output->string() + " would replace " + kNameFiles[k] +
              ", which the engine reads; give the outputs other names";
      return false;
    }
  }
  return true;
}

bool Plan_Run_Paths(const fs::path& Input, const fs::path& Out_Dir, Host_Run_Paths& Paths,
                    std::string& Error) {
  std::error_code ec;
  Paths.Input = fs::absolute(Input, ec).lexically_normal();
  if (ec) {
    Error = "cannot resolve the input file name " + Input.string();
    return false;
  }
  Paths.Run_Folder = Out_Dir.empty() ? Paths.Input.parent_path() : fs::absolute(Out_Dir, ec).lexically_normal();
  const std::string Stem = Paths.Input.stem().string();
  Paths.Report = Paths.Run_Folder / (Stem + ".out");
  Paths.Plot = Paths.Run_Folder / (Stem + ".plot");
  Paths.Messages = Paths.Run_Folder / (Stem + ".msg");
  const File_Identity Input_Id = Identify(Paths.Input);
  for (const fs::path* Output : {&Paths.Report, &Paths.Plot, &Paths.Messages}) {
    if (Same_File(Identify(*Output), Input_Id)) {
      Error = "the output file " + Output->string() +
              " would replace the input file; rename the input or use --out DIR";
      return false;
    }
  }
  for (const char* Name : kNameFiles) {
    if (Same_File(Identify(Paths.Run_Folder / Name), Input_Id)) {
      Error = std::string("the input file must not be named ") + Name;
      return false;
    }
  }
  return true;
}

bool Write_Run_Name_Files(const Host_Run_Paths& Paths, std::string& Error) {
  std::error_code ec;
  fs::create_directories(Paths.Run_Folder, ec);
  {
    std::ofstream Names(Paths.Run_Folder / "NAMES.DAT", std::ios::binary | std::ios::trunc);
    Names << Paths.Input.string() << '\n'
          << Paths.Report.string() << '\n'
          << Paths.Plot.string() << '\n'
          << Paths.Messages.string() << '\n';
    if (!Names.flush()) {
      Error = "cannot write " + (Paths.Run_Folder / "NAMES.DAT").string();
      return false;
    }
  }
  std::ofstream Mphi(Paths.Run_Folder / "M_vs_EI_report_names.txt",
                     std::ios::binary | std::ios::trunc);
  for (int i = 1; i <= 100; ++i) Mphi << Mphi_File_Path(Paths, i).string() << '\n';
  if (!Mphi.flush()) {
    Error = "cannot write " + (Paths.Run_Folder / "M_vs_EI_report_names.txt").string();
    return false;
  }
  return true;
}

void Read_Names_File(const fs::path& Folder, Host_Run_Paths& Paths) {
  Paths.Run_Folder = Folder;
  std::ifstream Names(Folder / "NAMES.DAT", std::ios::binary);
  fs::path* Targets[] = {&Paths.Input, &Paths.Report, &Paths.Plot, &Paths.Messages};
  std::string Line;
  for (fs::path* Target : Targets) {
    if (!std::getline(Names, Line)) break;
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    while (!Line.empty() && Line.back() == ' ') Line.pop_back();
    *Target = Line;
  }
}
