// Checks the host makes before it calls the engine: run files readable, outputs writable.
#pragma once

#include <string>

// Each check answers "" when the file will do, otherwise the reason it will
// not: the system's text for the failing call ("No such file or directory",
// "Is a directory", "Permission denied", ...) or the kind of file that will
// not do ("a named pipe, not a regular file").

// Why the file at `Path` cannot be read as a run's input file: it is missing,
// a folder or some other non-regular file, or it does not open for reading.
// Opening never waits (a named pipe is refused before it is opened).
std::string Reason_Not_Readable(const std::string& Path);

// Why no file can be created in `Folder`: it is missing or not a folder, or
// this process may not write in it or enter it.
std::string Reason_Folder_Not_Writable(const std::string& Folder);

// Why the output file at `Path` cannot be written: it exists as a folder, a
// named pipe or a socket (which the engine refuses to open, as a run would
// wait on it) or may not be written; or it does not exist and its folder
// takes no new file, or it is a symbolic link to a file in a folder that is
// missing or takes no new file (the file it leads to named in the reason, in
// `Shown_Folder` when the link's name is relative to the working folder). A
// character device such as /dev/null will do.
std::string Reason_Output_Not_Writable(const std::string& Path, const std::string& Shown_Folder);

// Opens a file that the host itself reads or writes (the name files) with
// `i_Flags` and `i_Mode` as open(2) does, adding O_NOFOLLOW, O_NONBLOCK and
// O_CLOEXEC: a symbolic link in the last name is refused, not
// followed, and no open waits (a named pipe opens at once and is then
// refused). Only a regular file is kept. Returns the descriptor, or -1 with
// `Reason` set and `i_Open_Errno` the open's errno (ENOENT for a file that
// does not exist and was not created), 0 when the file opened but is not a
// regular file.
int Open_Regular_File(const std::string& Path, int i_Flags, unsigned i_Mode, std::string& Reason,
                      int& i_Open_Errno);

// What the host knows of the input it checked, to tell after the run whether
// the name still leads to it unchanged: its device and file number, which a
// file made after a removal may take again, and its size and time of last
// change, which a file written since then does not keep by chance.
struct Input_Identity {
  bool b_Exists = false;
  unsigned long long i_Device = 0, i_File_Number = 0;
  long long i_Size = 0;
  long long i_Changed_Seconds = 0, i_Changed_Nanoseconds = 0;  // modification time

  bool operator==(const Input_Identity&) const = default;
};

// The identity of the file `Path` leads to (links followed); not existing
// when there is none.
Input_Identity Identify_Input(const std::string& Path);
