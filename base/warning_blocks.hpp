// Warning blocks of a case: an identical block is written once per case, its repeats counted.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/fixed_array.hpp"

class Output_Unit;

// Distinct blocks a case remembers; a block past this many is written every time.
constexpr int MAX_CASE_WARNING_BLOCKS = 64;

// The warning blocks written since the current case began. A criterion that
// warns at every node of every iteration would otherwise fill the run-message
// file without bound.
struct Case_Warning_Blocks_Record {
  bool b_In_Case;  // between Begin_Case_Warning_Blocks and Write_Case_Warning_Repeats
  int i_Number_of_Blocks;                                     // entries used
  Fixed_Array<Output_Unit*, 1, MAX_CASE_WARNING_BLOCKS> Unit;  // file the block went to, from 1
  Fixed_Array<int, 1, MAX_CASE_WARNING_BLOCKS> i_Warning;      // its warning number (negative)
  Fixed_Array<std::uint64_t, 1, MAX_CASE_WARNING_BLOCKS> u_Text_Hash;  // of its lines
  Fixed_Array<int, 1, MAX_CASE_WARNING_BLOCKS> i_Line_Count;
  Fixed_Array<long, 1, MAX_CASE_WARNING_BLOCKS> i_Repeats;    // identical blocks not written
  void Reset();
};
extern Case_Warning_Blocks_Record Case_Warning_Blocks;

// Records warning w (Record_Warning, every time) and writes its block of
// lines ("" an empty line) to `Unit`. Within a case a block identical to one
// already written there (same unit, warning and lines) is only counted.
// Outside a case every block is written. Allocates nothing. No error.
void Write_Warning_Block(Output_Unit& Unit, int w, std::initializer_list<std::string_view> Lines);

// Starts a case: no block has been written in it yet.
void Begin_Case_Warning_Blocks();

// ---- Capture and replay ----
// A caller that keeps what an evaluation computed (the p-y pass keeps the
// deflection-independent values of every node for the rest of a case) keeps
// the warnings it recorded too, and records them again each time it reuses
// the values instead of evaluating again: the counts, the summary and the
// repeat lines stay those of an evaluation every time.

constexpr int MAX_CAPTURED_WARNINGS = 8;  // warnings one capture holds

// One recorded warning: its number and, for a block, the entry of
// Case_Warning_Blocks that counted or wrote it (0 for Record_Warning alone)
// with what identifies that entry.
struct Warning_Event {
  int i_Warning;
  int j_Block;
  const Output_Unit* Unit;
  std::uint64_t u_Text_Hash;
  int i_Line_Count;
};

struct Warning_Capture_Record {
  int i_Count;  // events captured, 0..MAX_CAPTURED_WARNINGS
  // False when the events cannot be recorded again: more than
  // MAX_CAPTURED_WARNINGS, or a block written in full without an entry of
  // its own (outside a case, or past MAX_CASE_WARNING_BLOCKS).
  bool b_Replayable;
  Fixed_Array<Warning_Event, 1, MAX_CAPTURED_WARNINGS> Event;  // from 1
  void Reset();
};

// From here to End_Warning_Capture every Record_Warning and
// Write_Warning_Block is also noted in Capture (reset first). Captures do not
// nest: a second Begin replaces the first.
void Begin_Warning_Capture(Warning_Capture_Record& Capture);
void End_Warning_Capture();

// Called by Record_Warning for every warning it is asked to record.
void Capture_Recorded_Warning(int w);

// True when every block event of Events[0 .. n) still names its entry of the
// open case, so that Replay_Warnings has the effect of writing the blocks
// again.
bool Warnings_Replayable(const Warning_Event* Events, int n);

// Records each event again, in order: Record_Warning, and for a block one
// more repeat of its entry. Call only after Warnings_Replayable.
void Replay_Warnings(const Warning_Event* Events, int n);

// Both: false (recording nothing) when Events are not replayable.
bool Replay_Warnings_If_Replayable(const Warning_Event* Events, int n);

// Ends the case: for every block that recurred, one line on the block's unit,
// "Warning <w> recurred <N> more times in <Case_Text> <i_Case>; its message is
// written above once." ("time" for N = 1), in the order the blocks were first
// written. Then no case is open until the next Begin_Case_Warning_Blocks.
void Write_Case_Warning_Repeats(std::string_view Case_Text, int i_Case);
