// The run folder's lock: runs of the host that share a folder take turns.
#pragma once

#include <string>

// Takes an exclusive lock (flock) on the run folder `Folder` itself, through a
// descriptor of the folder opened for reading, waiting while another run
// holds it, and enters the folder locked (fchdir through the descriptor). The
// name files of a folder are written and read only under this lock, so a
// run's engine call sees its own names. No file is made for the lock, so
// nothing in the folder that a user may delete or that another user's file
// mode shuts off can let two runs of one folder overlap. The lock lasts until
// the process ends; the kernel releases it then however the process ends, so
// a killed run never leaves it held. Once the lock is held, `Folder` must
// still name the folder locked (one renamed or replaced while the run waited
// is refused, as is one whose name then leads nowhere, with the system's
// reason); that is the last time the host goes by the folder's name until
// the run ends. Returns the descriptor, or -1 with `Error` set, naming the
// folder and the reason.
int Lock_And_Enter_Run_Folder(const std::string& Folder, std::string& Error);

// What the run folder's name leads to after the run.
enum class Folder_After_Run {
  Named,      // the folder locked
  Moved,      // another folder, or nothing (the folder was moved or removed)
  Unchecked,  // cannot be told: a call failed for another reason (EIO, EACCES)
};

// After the run: whether `Folder` still names the folder locked on
// `Locked_Folder`. When it does not (the folder was moved or removed, or
// another took its name), `Where` is the locked folder's name now, as the
// kernel knows it, or empty when that cannot be told, and `Reason` says why
// `Folder` does not lead to it (empty when it leads to another folder). When
// a call fails otherwise, the answer is Unchecked with `Reason` the system's.
Folder_After_Run Run_Folder_After_Run(const std::string& Folder, int Locked_Folder,
                                      std::string& Where, std::string& Reason);
