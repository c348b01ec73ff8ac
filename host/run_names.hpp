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

// The file of the run that a standard stream is, as a refusal names it.
struct Stream_Run_File {
  // "the output file run.out", "the input file run.inp", "the name file
  // NAMES.DAT", "a file that NAMES.DAT may name" (names not all known); ""
  // when the stream is no file of the run.
  std::string Named;
  // Whether it is an output (a moment-curvature file included), whose
  // beginning the host's lines would overwrite, rather than the input or a
  // name file, whose own lines they would become.
  bool b_Output = false;
};

// What the host's standard output and standard error are among the files of
// a run, found by one look at the run's names.
struct Run_Files_Of_Streams {
  Stream_Run_File Output;  // standard output
  Stream_Run_File Error;   // standard error
  // Whether every file of the run was compared, the moment-curvature files
  // included; a look that left them out answers for the others only.
  bool b_Complete = false;

  // The file of the run that the stream `Stream` (1 or 2) is.
  const Stream_Run_File& Of(int Stream) const;
};

// Whether the host's standard output or standard error keeps what is written
// to it (a regular file or a block device): only such a stream can be a file
// of the run, so only then are the run's names worth reading or looking up
// to tell which file it is.
bool A_Stream_Is_Held_File();

// Which file of the run of `Paths` each standard stream is: an output (the
// report, the plot file, the run-message file, a moment-curvature file of
// `Paths.Curves`), the input (links followed, as the engine opens it), or
// NAMES.DAT or M_vs_EI_report_names.txt of the run folder (by that very
// name, a symbolic link not followed, as the host replaces it), reached as
// Reached_Path gives them; each name looked up once for both streams, and
// none when neither stream keeps what is written to it (a terminal,
// /dev/null, a pipe), nor while `Paths` holds no names yet. When the names
// are not all known (`Paths.b_Names_Unknown`), every stream that keeps what
// is written to it is taken for a file of the run, with no name looked up.
// The host writes none of its lines, not even a refusal, into such a file.
Run_Files_Of_Streams Find_Run_Files_Of_Streams(const Host_Run_Paths& Paths);

// Refuses run files of which one would overwrite another, as the engine
// would refuse them (runtime error 62): an output that is the input, or an
// output that is another output (Same_Held_File: names of one file, links
// followed; any number of outputs may be /dev/null); and a standard output or
// error that is a file of the run (Find_Run_Files_Of_Streams): an output,
// whose beginning the host's own lines would overwrite, the input or a name
// file, which would take them as its own lines. The moment-curvature files
// are compared with the streams when `b_Curves`. `Streams` is set to what
// the streams were found to be, once they were looked at. Blank names are
// left to the engine. An output that is the input is advised on as the run
// names its outputs: after the input when the host writes the name files
// (`b_Host_Writes_Name_Files`), else (-C) by a line of NAMES.DAT. Returns
// false with `Error` set.
bool Check_Distinct_Run_Files(const Host_Run_Paths& Paths, bool b_Host_Writes_Name_Files,
                              bool b_Curves, Run_Files_Of_Streams& Streams, std::string& Error);
