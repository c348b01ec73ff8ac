// Files the command-line host prepares for a run: NAMES.DAT and the moment-curvature names.
#pragma once

#include <filesystem>
#include <string>

struct Host_Run_Paths {
  std::filesystem::path Run_Folder;   // working directory of the run
  std::filesystem::path Input;        // input data file
  std::filesystem::path Report;       // FILE.out
  std::filesystem::path Plot;         // FILE.plot
  std::filesystem::path Messages;     // FILE.msg
};

// Paths of a run on `Input`, the outputs beside it or in `Out_Dir` when not empty.
// Returns false with `Error` set when an output would replace the input file.
bool Plan_Run_Paths(const std::filesystem::path& Input, const std::filesystem::path& Out_Dir,
                    Host_Run_Paths& Paths, std::string& Error);

// Writes NAMES.DAT and M_vs_EI_report_names.txt (100 numbered names) into the run
// folder. Returns false with `Error` set when a file cannot be written.
bool Write_Run_Name_Files(const Host_Run_Paths& Paths, std::string& Error);

// Reads the first four names of NAMES.DAT in `Folder` (for -C); blank when missing.
void Read_Names_File(const std::filesystem::path& Folder, Host_Run_Paths& Paths);
