// The run folder's lock: runs of the host that share a folder take turns.
#pragma once

#include <string>

// Takes an exclusive lock (flock) on the run folder `Folder` itself, through a
// descriptor of the folder opened for reading, waiting while another run
// holds it. The name files of a folder are written and read only under this
// lock, so a run's engine call sees its own names. No file is made for the
// lock, so nothing in the folder that a user may delete or that another
// user's file mode shuts off can let two runs of one folder overlap. The lock
// lasts until the process ends; the kernel releases it then however the
// process ends, so a killed run never leaves it held. Once the lock is held,
// `Folder` must still name the folder locked (one renamed or replaced while
// the run waited is refused). Returns the descriptor (the run enters the
// folder through it), or -1 with `Error` set, naming the folder and the reason.
int Lock_Run_Folder(const std::string& Folder, std::string& Error);
