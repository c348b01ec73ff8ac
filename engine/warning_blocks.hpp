// Warning blocks of a case: an identical block is written once per case, its repeats counted.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/fixed_array.hpp"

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

// Ends the case: for every block that recurred, one line on the block's unit,
// "Warning <w> recurred <N> more times in <Case_Text> <i_Case>; its message is
// written above once." ("time" for N = 1), in the order the blocks were first
// written. Then no case is open until the next Begin_Case_Warning_Blocks.
void Write_Case_Warning_Repeats(std::string_view Case_Text, int i_Case);
