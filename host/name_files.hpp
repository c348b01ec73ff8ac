// The name files of a run folder as the host writes and reads them: NAMES.DAT and the curve names.
#pragma once

#include <array>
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

// Lines 1 to 4 of a NAMES.DAT as the engine reads them.
struct Names_Dat_Lines {
  // The name each line gives: the line's first MAX_RUN_NAME_LENGTH characters
  // without the blanks that end them. "" for a missing line, for a line the
  // engine refuses, and for the lines not read after reading stopped.
  std::array<std::string, 4> Name;
  // The first line the engine refuses for its length, from 1, and its first
  // MAX_RUN_NAME_LENGTH characters as read; 0 when none is. The engine
  // refuses a line that holds a character other than a blank past
  // MAX_RUN_NAME_LENGTH characters, and a line longer than MAX_NAME_LINE
  // characters, blanks included, which it reads no further.
  int i_Refused = 0;
  std::string Refused_Line;
  // Whether lines 1 to 4 were read to their ends, or to the end of the file.
  // Reading stops at a line longer than MAX_NAME_LINE characters, as the
  // engine's does, and at a read error: the lines after it, which only a
  // read without bound could reach, are unknown.
  bool b_Whole = true;
  int i_Read_Errno = 0;  // the read error that stopped reading; 0 when none did
};

// Reads lines 1 to 4 of the NAMES.DAT open for reading on `Descriptor`
// (a regular file; taken over and closed) into `Lines` with the engine's own
// reader and the engine's bound on a line, so exactly as the engine reads
// them: a line ends at a line feed, a carriage return and line feed, or a
// carriage return; one byte-order mark opening the file is skipped; the
// blanks that end a line are dropped; a missing line leaves its name blank.
// The lines after a refused line are read too. No more is read than those
// four lines of at most MAX_NAME_LINE characters each, whatever the file
// holds after them or however it grows: a few kilobytes.
void Read_Names_Dat_Lines(int Descriptor, Names_Dat_Lines& Lines);

// Reads the first four names of NAMES.DAT in the run folder of `Paths`
// (for -C, reached as Reached_Path gives it) into `Paths`, as
// Read_Names_Dat_Lines reads them, and refuses a line the engine refuses,
// only its beginning shown. NAMES.DAT must be a regular file (opened as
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
// Reached_Path gives it: the four names of NAMES.DAT as
// Read_Names_Dat_Lines reads them, a line the engine refuses left blank and
// the lines after it read; and the curve names as Read_Mphi_Names_File reads
// them. When reading stopped before line 4 ended (a line past MAX_NAME_LINE
// characters, a read error), the names after it are unknown:
// `Paths.b_Names_Unknown` is set, and the curve names are not read. A name
// file that cannot be read (missing, no regular file, a symbolic link) gives
// no names; nothing is refused. The names only tell which files of the run
// the host's streams are, so that the refusal goes into none of them.
void Read_Readable_Names(Host_Run_Paths& Paths);
