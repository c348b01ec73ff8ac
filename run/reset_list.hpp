// The reset list: every record of the engine, reset at the start of a call.
#pragma once

// Resets every record of the engine, so that two calls in one process with the
// same files write byte-identical results.
void Reset_Run_State();
