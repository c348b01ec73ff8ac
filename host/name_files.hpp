// The name files of a run folder as the host writes and reads them: NAMES.DAT and the curve names.
#pragma once

#include <string>

#include "host/host_files.hpp"

// Writes NAMES.DAT and M_vs_EI_report_names.txt (100 numbered names, beside
// the input's name in the run folder) into the run folder, which is locked
// and entered (Paths.Locked_Folder), the names as `Paths` holds them; every
// file is reached through the folder locked (Reached_Path). A name file that
// holds the same text already is left as it is. A name file that is there
// must be a regular file or a symbolic link (a named pipe or a folder of that
// name is refused, never opened in a way that waits). The files are replaced,
// never written through: each new text goes to a temporary file of the run
// folder ("NAMES.DAT.quarn-run-1234-0.tmp"), flushed to the disk, which is
// then renamed over the name file; a symbolic link by a name file's name is
// replaced, its target neither written nor created. When both files change,
// the previous NAMES.DAT is first moved aside
// ("NAMES.DAT.quarn-run-1234-0.old", by a rename that never replaces a file),
// then the curve names are put in place and NAMES.DAT last, the folder
// flushed after each of those three steps, so that at every moment, a kill or
// a power cut included, the folder holds the previous pair, the new pair, or
// no NAMES.DAT (which a run on the folder refuses), never one run's NAMES.DAT
// beside another's curve names. When one file changes, its one rename
// replaces it and the folder is flushed after it. A failure puts the previous
// pair back and leaves no temporary file; should even that fail, the folder
// is left without NAMES.DAT and the error names every file left aside. Once
// the new pair stands, the files that killed runs left on the way (named as
// above: ".quarn-run-", digits, "-", digits, ".tmp" or ".old", beside either
// name file) are removed, and no other file. Returns false with `Error` set,
// naming the file and the reason.
bool Write_Run_Name_Files(const Host_Run_Paths& Paths, std::string& Error);

// Reads the first four names of NAMES.DAT in the run folder of `Paths`
// (for -C, reached as Reached_Path gives it) into `Paths`, with the
// engine's own reader and bound on a line, so exactly as the engine reads
// them: a line ends at a line feed, a carriage return and line feed, or a
// carriage return; one byte-order mark opening the file is skipped; the
// blanks that end a line are dropped; a missing line leaves its name blank.
// No more is read than those four lines, and a line whose name runs past
// MAX_RUN_NAME_LENGTH characters is refused as the engine refuses it, only
// its beginning shown. NAMES.DAT must be a regular file (opened as
// Open_Regular_File does). Returns false with `Error` set.
bool Read_Names_File(Host_Run_Paths& Paths, std::string& Error);

// Reads, for -C, the run folder's M_vs_EI_report_names.txt, which must be a
// regular file that can be read (opened as Open_Regular_File does), into
// `Paths.Curves`: its first 100 names as the engine reads them (the engine's
// reader, blanks ending a line dropped; a blank or overlong line is no name).
// Returns false with `Error` set.
bool Read_Mphi_Names_File(Host_Run_Paths& Paths, std::string& Error);

// Reads, for a -C run refused before its name files were read whole, as
// much of them as can be read into `Paths`, by the folder's name as
// Reached_Path gives it: the four names of NAMES.DAT as Read_Names_File
// reads them, but each line read to its end whatever its length (where the
// engine's reader stops past MAX_NAME_LINE characters): a line whose name
// runs past MAX_RUN_NAME_LENGTH characters left blank and the lines after it
// read, a name padded with blanks past MAX_NAME_LINE kept; and the curve
// names as Read_Mphi_Names_File reads them. A name file that cannot be read
// (missing, no regular file, a symbolic link) gives no names; nothing is
// refused. The names only tell which files of the run the host's streams
// are, so that the refusal goes into none of them.
void Read_Readable_Names(Host_Run_Paths& Paths);
