// The run names the host writes or reads for the engine, and the names the engine could not use.
#pragma once

#include <cstddef>
#include <string>

#include "host/host_files.hpp"

// Longest file name the engine reads from NAMES.DAT or M_vs_EI_report_names.txt.
constexpr std::size_t MAX_RUN_NAME_LENGTH = MAX_NAME_LENGTH;

// `Name` as the host prints it on one line: a line feed, a carriage return, a
// tab and the other control characters (below 0x20, and 0x7F) as the escapes
// \n, \r, \t and \xHH, a byte-order mark (which a terminal does not show) as
// \xEF\xBB\xBF, every other byte as it is.
std::string Shown_Name(const std::string& Name);

// Refuses a name that the engine would not read back byte for byte from the
// name file the host writes it into: a name holding a line feed or a carriage
// return (which end its line there, so the rest becomes the next name),
// another control character, or ending in a blank (which the engine drops);
// and, as the first line of NAMES.DAT, an input name beginning with a UTF-8
// byte-order mark (which the engine skips). Checks the four names of `Paths`
// (as Names_As_Written gives them) and the hundred moment-curvature names.
// Returns false with `Error` set, the name shown in quotes by Shown_Name.
bool Check_Names_Read_Back(const Host_Run_Paths& Paths, std::string& Error);

// Refuses the run names that the engine would refuse or cut, or that the file
// system would refuse: a name of the four run files (or, when the host writes
// the name files, of the moment-curvature files it names) longer than
// MAX_RUN_NAME_LENGTH characters; one whose last name is longer than its
// folder's file system takes (pathconf _PC_NAME_MAX, asked of the nearest
// folder that exists); and an output that would replace NAMES.DAT or
// M_vs_EI_report_names.txt of the run folder: when the host writes them
// (`b_Host_Writes_Name_Files`), an output whose name leads there (Name_File_Reached),
// since the host replaces the file a stale link or a second name shares;
// otherwise an output that is the name file (Same_Held_File). `Paths` holds
// the names as they stand in the name files (Names_As_Written), reached as
// Reached_Path gives them. Returns false with `Error` set.
bool Check_Run_Names(const Host_Run_Paths& Paths, bool b_Host_Writes_Name_Files,
                     std::string& Error);

// Refuses run files of which one would overwrite another, as the engine
// would refuse them (runtime error 62): an output that is the input, or an
// output that is another output (Same_Held_File: names of one file, links
// followed; any number of outputs may be /dev/null); an output, a
// moment-curvature file of `Paths.Curves` included, that is the file of the
// host's standard output or standard error, which the host's own lines would
// overwrite; and a standard output or error that is the input file or a
// name file of the run folder (Stream_Is_Kept_Run_File), which the host's
// lines would write into. Blank names are left to the engine. Returns false
// with `Error` set.
bool Check_Distinct_Run_Files(const Host_Run_Paths& Paths, std::string& Error);

// Whether the file of the standard stream `Stream` (1 or 2) is the input of
// `Paths` (links followed, as the engine opens it) or NAMES.DAT or
// M_vs_EI_report_names.txt of its run folder (by that very name, a symbolic
// link not followed), reached as Reached_Path gives them: a file the host
// must write none of its lines into, not even a refusal. A terminal,
// /dev/null or a pipe is none of them; so is any stream while `Paths`
// holds no input and no run folder yet.
bool Stream_Is_Kept_Run_File(const Host_Run_Paths& Paths, int Stream);
