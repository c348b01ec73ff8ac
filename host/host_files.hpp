// Paths of a run of the command-line host: the run folder, the four run files and the curve names.
#pragma once

#include <string>

#include "base/run_files.hpp"

// The four run files; a name is absolute, or relative to the run folder.
struct Host_Run_Paths {
  std::string Run_Folder;   // working directory of the run, absolute, links resolved
  std::string Input;        // input data file
  std::string Report;       // FILE.out
  std::string Plot;         // FILE.plot
  std::string Messages;     // FILE.msg
};

// The two name files of a run folder, which the engine reads: NAMES_FILE and
// MPHI_NAMES_FILE, by the engine's own names.
constexpr const char* NAMES_FILE = RUN_NAMES_FILE;

// `Name` in `Folder`; a name that is absolute already stands as it is.
std::string Path_In_Folder(const std::string& Folder, const std::string& Name);

// The folder part of a name: "." for a bare name, "/" for one in the root folder.
std::string Folder_Of_Name(const std::string& Path);

// The name under which the run files are written into the name files: an
// absolute name inside `Folder` (in it or below it) relative to it, so that a
// copied run folder names its own files; any other name as it is.
std::string Name_In_Run_Folder(const std::string& Folder, const std::string& Path);

// `Paths` with the four names as Name_In_Run_Folder writes them.
Host_Run_Paths Names_As_Written(const Host_Run_Paths& Paths);

// Name of moment-curvature file i (1 .. 100) of a run on the input `Input`, as
// the name file holds it: in the run folder, relative to it, named after the
// input ("pile_M_vs_EI_001.txt").
std::string Mphi_File_Name(const std::string& Input, int i);

// The absolute name of the folder `Folder` (from the current one when
// relative) as the kernel resolves it, symbolic links and ".." included: the
// longest leading part that exists is resolved by realpath, the names after
// it, which are still to be created, by name. Empty with `Error` set when the
// current folder cannot be read.
std::string Resolve_Folder(const std::string& Folder, std::string& Error);

// The name at which an open of `Path` arrives: its folder resolved as the
// kernel resolves it (realpath) and, while the name there is a symbolic link,
// the link followed in the same way. The chase ends at a name file of
// `Run_Folder` (NAMES.DAT, M_vs_EI_report_names.txt), which the host replaces
// by a regular file before the engine opens anything, and at a name whose
// folder does not exist (returned as it stands).
std::string Name_Opened(const std::string& Path, const std::string& Run_Folder);

// Why the host cannot work with a path whose call failed with `i_Errno`: the
// system's text, or for a name too long for the system's calls (ERANGE,
// ENAMETOOLONG) a sentence that says so.
std::string Path_Failure_Reason(int i_Errno);

// Paths of a run on `Input` (a file that exists), the outputs beside it or in
// `Out_Dir` when not empty. The input's folder and the run folder are resolved
// once as the kernel resolves them, and the names written for the engine are
// relative to the resolved run folder, so the file the host checks is the file
// the engine opens. Returns false with `Error` set when a folder cannot be
// resolved or the input leads to a name file of the run folder, which the
// host replaces.
bool Plan_Run_Paths(const std::string& Input, const std::string& Out_Dir,
                    Host_Run_Paths& Paths, std::string& Error);

// Creates the run folder and the folders above it that are missing. Returns
// false with `Error` set, naming the folder and the system's reason.
bool Create_Run_Folder(const std::string& Folder, std::string& Error);
