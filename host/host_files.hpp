// Files the command-line host prepares for a run: NAMES.DAT and the moment-curvature names.
#pragma once

#include <cstddef>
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

// Longest file name the engine reads from NAMES.DAT or M_vs_EI_report_names.txt.
constexpr std::size_t MAX_RUN_NAME_LENGTH = 256;

// Refuses the run names that the engine would refuse or cut: a name of the
// four run files (or, when `b_Mphi_Names`, of the moment-curvature files the
// host writes) longer than MAX_RUN_NAME_LENGTH characters, and an output named
// NAMES.DAT or M_vs_EI_report_names.txt of the run folder. Returns false with
// `Error` set.
bool Check_Run_Names(const Host_Run_Paths& Paths, bool b_Mphi_Names, std::string& Error);

// Writes NAMES.DAT and M_vs_EI_report_names.txt (100 numbered names) into the run
// folder. Returns false with `Error` set when a file cannot be written.
bool Write_Run_Name_Files(const Host_Run_Paths& Paths, std::string& Error);

// Reads the first four names of NAMES.DAT in `Folder` (for -C); blank when missing.
void Read_Names_File(const std::filesystem::path& Folder, Host_Run_Paths& Paths);
