// Paths of a run of the command-line host: the run folder, the four run files and the curve names.
#pragma once

#include <string>
#include <vector>

#include "base/run_files.hpp"

// The four run files; a name is absolute, or relative to the run folder.
struct Host_Run_Paths {
  std::string Run_Folder;   // the run folder's name, absolute, links resolved
  std::string Input;        // input data file
  std::string Report;       // FILE.out
  std::string Plot;         // FILE.plot
  std::string Messages;     // FILE.msg
  // The moment-curvature files the run may write, as the curve names hold
  // them (relative to the run folder, or absolute): the MAX_MPHI_FILES names
  // the host writes after the input, or with -C those the folder holds.
  std::vector<std::string> Curves;
  // The names above are not all known: with -C, a refusal's reading of
  // NAMES.DAT stopped before its line 4 ended (Read_Readable_Names), so any
  // file that a standard stream keeps may be a file of the run.
  bool b_Names_Unknown = false;
  // Descriptor of the locked run folder, which the host has entered (its
  // working folder); -1 until then. From then on the files named relative to
  // the run folder are reached through it, not through Run_Folder, whose
  // name may have come to lead to another folder.
  int Locked_Folder = -1;
};

// The two name files of a run folder, which the engine reads: NAMES_FILE and
// MPHI_NAMES_FILE, by the engine's own names.
constexpr const char* NAMES_FILE = RUN_NAMES_FILE;

// `Name` in `Folder`; a name that is absolute already stands as it is.
std::string Path_In_Folder(const std::string& Folder, const std::string& Name);

// The path by which the host reaches the run file `Name` (absolute, or
// relative to the run folder): before the run folder is locked, in
// Run_Folder by its name; once it is locked and entered, relative to the
// working folder, which is the folder locked, so the file is reached through
// the lock's descriptor whatever Run_Folder's name now leads to.
std::string Reached_Path(const Host_Run_Paths& Paths, const std::string& Name);

// The run file `Name` as the host names it to the user: in Run_Folder.
std::string Shown_Path(const Host_Run_Paths& Paths, const std::string& Name);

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

// The name file of the run folder (NAMES_FILE or MPHI_NAMES_FILE) at which
// an open of `Path` arrives, nullptr when it arrives elsewhere: the name's
// folder is looked up as the kernel looks it up and, while the name there is
// a symbolic link, the link is followed (a relative target from the link's
// folder), no name made absolute on the way, so that a name relative to the
// working folder goes by that folder, not by its name. The chase
// ends at a name file, which the host replaces by a regular file before the
// engine opens anything; the run folder is known by its identity (device and
// file number) as `Run_Folder` leads to it, so that the answer holds however
// the folder is named (Reached_Path(Paths, ".")). `b_Link` tells whether the
// chase followed a symbolic link to get there.
const char* Name_File_Reached(const std::string& Path, const std::string& Run_Folder,
                              bool& b_Link);

// Why the host cannot work with a path whose call failed with `i_Errno`: the
// system's text, or for a name too long for the system's calls (ERANGE,
// ENAMETOOLONG) a sentence that says so.
std::string Path_Failure_Reason(int i_Errno);

// The paths of a run on `Input` by the names the command line gives, before
// anything is looked at or resolved: the run folder as given (`Out_Dir` when
// not empty, else the input's folder part, "." for a bare name), the input,
// its outputs and its hundred moment-curvature names, all reached from the
// working folder (Reached_Path), as the host reaches them until it locks the
// run folder. An input name that ends in slashes or in "/." ("pile.inp/",
// "pile.inp/.") names what the name before them names, as a folder: its
// outputs are those of pile.inp. A refusal made before the paths are planned
// (Plan_Run_Paths) tells by them which files of the run the host's streams
// are; no name is written from them.
Host_Run_Paths Given_Run_Paths(const std::string& Input, const std::string& Out_Dir);

// Paths of a run on `Input` (a file that exists), the outputs beside it or in
// `Out_Dir` when not empty. The input's folder and the run folder are resolved
// once as the kernel resolves them, and the names written for the engine are
// relative to the resolved run folder, so the file the host checks is the file
// the engine opens. Returns false with `Error` set when a folder cannot be
// resolved, `Paths` then left as it was, or when the input leads to a name
// file of the run folder (Check_Input_Not_Name_File), `Paths` then planned.
bool Plan_Run_Paths(const std::string& Input, const std::string& Out_Dir,
                    Host_Run_Paths& Paths, std::string& Error);

// Refuses an input that is, or leads to, a name file of the run folder, which
// the host replaces: the input would be gone when the engine reads it. The
// files are reached as Reached_Path gives them. Returns false with `Error` set.
bool Check_Input_Not_Name_File(const Host_Run_Paths& Paths, std::string& Error);

// Creates the run folder and the folders above it that are missing. Returns
// false with `Error` set, naming the folder and the system's reason.
bool Create_Run_Folder(const std::string& Folder, std::string& Error);
