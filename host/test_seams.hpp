// Points where a test build of the host stops, fails or counts on purpose, to show what each step does.
#pragma once

// Called before each step named `Step` whose failure or interruption the
// tests must see ("names-aside", "curves", ...). In the host that is built
// for the tests only (quarn-run-seams, compiled with QUARN_HOST_TEST_SEAMS),
// the environment chooses: QUARN_RUN_SEAM_STOP=STEP ends the process there by
// SIGKILL, as a killed run ends; QUARN_RUN_SEAM_PAUSE=STEP stops it there by
// SIGSTOP until a SIGCONT (or a kill), as a slow run would wait; and
// QUARN_RUN_SEAM_FAIL=STEP[,STEP...] makes each step listed fail, with
// errno EIO, or with the error named after a colon ("flush-names-in:EINVAL";
// EIO, EINVAL, ENOTSUP, ENOSPC). In quarn-run it does nothing. Returns true
// when the step is to fail, with errno set.
bool Seam_Fails(const char* Step);

// Called at each step named `Step` that the tests count ("curve-look-up", a
// moment-curvature name looked up to tell whether a standard stream is that
// file). In quarn-run-seams, QUARN_RUN_SEAM_COUNT=FILE appends the step's
// name and a line feed to FILE at each call; in quarn-run it does nothing.
void Seam_Reached(const char* Step);
