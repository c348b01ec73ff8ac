// Checks the host makes before it calls the engine: run files readable, outputs writable.
#pragma once

#include <string>

// Each check answers "" when the file will do, otherwise the reason it will
// not: the system's text for the failing call ("No such file or directory",
// "Is a directory", "Permission denied", ...) or "not a regular file".

// Why the file at `Path` cannot be read as a run's input or name file: it is
// missing, a folder or some other non-regular file, or it does not open for
// reading. Opening never waits (a named pipe is refused before it is opened).
std::string Reason_Not_Readable(const std::string& Path);

// Why no file can be created in `Folder`: it is missing or not a folder, or
// this process may not write in it or enter it.
std::string Reason_Folder_Not_Writable(const std::string& Folder);

// Why the output file at `Path` cannot be written: it exists as a folder or
// may not be written, or it does not exist and its folder takes no new file.
std::string Reason_Output_Not_Writable(const std::string& Path);
