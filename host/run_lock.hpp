// The run folder's lock: runs of the host that share a folder take turns.
#pragma once

#include <string>

// File of the run folder on which the host takes its lock. Its contents are
// never read or written; it stays in the folder after the run.
constexpr const char* RUN_LOCK_FILE = "quarn-run.lock";

// Takes the exclusive lock on RUN_LOCK_FILE in `Folder` (creating the file),
// waiting while another run holds it. The name files of a folder are written
// and read only under this lock, so a run's engine call sees its own names.
// The lock file must be a regular file: a symbolic link by its name is not
// followed (nor its target created), and a named pipe is refused without
// waiting on it. The lock lasts until the process ends; the kernel releases it
// then however the process ends, so a killed run never leaves it held.
// Returns false with `Error` set, naming the lock file and the reason.
bool Lock_Run_Folder(const std::string& Folder, std::string& Error);
