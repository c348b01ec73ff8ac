// Files the command-line host prepares for a run: NAMES.DAT and the moment-curvature names.
#pragma once

#include <cstddef>
#include <string>

// The four run files; a name is absolute, or relative to the run folder.
struct Host_Run_Paths {
  std::string Run_Folder;   // working directory of the run, absolute
  std::string Input;        // input data file
  std::string Report;       // FILE.out
  std::string Plot;         // FILE.plot
  std::string Messages;     // FILE.msg
};

// `Name` in `Folder`; a name that is absolute already stands as it is.
std::string Path_In_Folder(const std::string& Folder, const std::string& Name);

// The name under which the run files are written into the name files: an
// absolute name inside `Folder` (in it or below it) relative to it, so that a
// copied run folder names its own files; any other name as it is.
std::string Name_In_Run_Folder(const std::string& Folder, const std::string& Path);

// `Paths` with the four names as Name_In_Run_Folder writes them.
Host_Run_Paths Names_As_Written(const Host_Run_Paths& Paths);

// Paths of a run on `Input`, the outputs beside it or in `Out_Dir` when not empty.
// Returns false with `Error` set when an output would replace the input file.
bool Plan_Run_Paths(const std::string& Input, const std::string& Out_Dir,
                    Host_Run_Paths& Paths, std::string& Error);

// Longest file name the engine reads from NAMES.DAT or M_vs_EI_report_names.txt.
constexpr std::size_t MAX_RUN_NAME_LENGTH = 256;

// Refuses the run names that the engine would refuse or cut: a name of the
// four run files (or, when `b_Mphi_Names`, of the moment-curvature files the
// host writes) longer than MAX_RUN_NAME_LENGTH characters, and an output named
// NAMES.DAT or M_vs_EI_report_names.txt of the run folder. `Paths` holds the
// names as they stand in the name files (Names_As_Written). Returns false
// with `Error` set.
bool Check_Run_Names(const Host_Run_Paths& Paths, bool b_Mphi_Names, std::string& Error);

// Creates the run folder and the folders above it that are missing. Returns
// false with `Error` set, naming the folder and the system's reason.
bool Create_Run_Folder(const std::string& Folder, std::string& Error);

// Writes NAMES.DAT and M_vs_EI_report_names.txt (100 numbered names, beside
// the input's name in the run folder) into the run folder, the names as
// `Paths` holds them. A name file that holds the same text already is left
// as it is. Returns false with `Error` set, naming the file and the system's
// reason, when a file cannot be written.
bool Write_Run_Name_Files(const Host_Run_Paths& Paths, std::string& Error);

// Reads the first four names of NAMES.DAT in `Folder` (for -C) as they stand;
// a missing line leaves its name blank. Returns false with `Error` set,
// naming the file and the system's reason, when NAMES.DAT cannot be read.
bool Read_Names_File(const std::string& Folder, Host_Run_Paths& Paths, std::string& Error);
