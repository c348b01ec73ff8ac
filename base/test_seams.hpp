// Points where the engine built for the tests steps in on purpose, to reach states a test cannot time or afford to build.
#pragma once

// The engine calls these at chosen steps. In the libraries (libquarn.so, and
// the static library of the benchmarks and the fuzzer) and in the host they
// do nothing. In the engine the tests link (built with
// QUARN_ENGINE_TEST_SEAMS) they do what a test set with the setters below,
// which only that build declares.

// Called by Output_Unit::Open between the open of the file `Path` and the
// unit's first look at the open file (its type and link count).
void Seam_Output_Opened(const char* Path);

// Called by Output_Unit after each step with which it clears the old bytes
// of a file: the cut of an earlier file's end when it is opened, and each
// write of line feeds over old bytes (when opened, and at a rewind).
void Seam_Output_Clearing_Step();

// The lines a text input file counts as read before its first line, taken
// when it is opened: 0 in the library.
long long Seam_Lines_Before_Text_File();

#ifdef QUARN_ENGINE_TEST_SEAMS
// `Action` runs at each Seam_Output_Opened with the name opened, until it
// is set again; nullptr sets none.
void Set_Output_Opened_Seam(void (*Action)(const char* Path));

// `Action` runs at each Seam_Output_Clearing_Step, until it is set again;
// nullptr sets none.
void Set_Output_Clearing_Seam(void (*Action)());

// The next text input file opened counts its lines as if `i_Lines` lines
// had been read before its first (for what a reader writes about a line far
// into a file, without reading that far); the files opened after it count
// from 0 again.
void Set_Lines_Before_Next_Text_File(long long i_Lines);
#endif
