// Errors and warnings of a run: the error number, the warning log and their reports.
#pragma once

#include <initializer_list>
#include <string_view>

#include "base/fixed_array.hpp"

class Output_Unit;

// The run's error state: 0 none, 100 + N input error N, 200 + N runtime error N,
// 999 internal error. Once positive it stays for the rest of the call.
extern int i_Error_Number;

constexpr int MAX_WARNING_NUMBER = 10000;  // warning numbers run from -1 to -10000
constexpr int WARNING_COUNT_LIMIT = 10000; // a counter saturates here

struct Warning_Log_Record {
  // Occurrences of warning -k in this run, k from 1, at most WARNING_COUNT_LIMIT.
  // Tracked: counts past Used() are 0.
  Tracked_Array<int, 1, MAX_WARNING_NUMBER> i_Warning_Count;
  // After a recording: the count of the number just recorded; after the summary:
  // the number of distinct warning numbers recorded.
  int i_Warning_Indicator;
  // Slot j holds the warning number whose count last became j.
  Tracked_Array<int, 1, WARNING_COUNT_LIMIT> i_Warning_List;
  // Index faults dumped to the run-message file in this call; after ten a loop
  // that keeps hitting a bad index no longer floods the file.
  int i_Index_Faults_Dumped;
  void Reset();
};
extern Warning_Log_Record Warning_Log;

// Writes Report_Error's line to the report and sets i_Error_Number := n.
// `Code` is the eight-character code ("INP00015", "RUN00011").
void Report_Error(std::string_view Code, int n);

// The usual code of error number n: "INP" + N for 100 + N, "RUN" + N otherwise.
void Make_Error_Code(int n, char (&Code)[9]);

// Records one occurrence of warning number w (negative, 1 <= |w| <= 10000).
void Record_Warning(int w);

// Writes the warning summary to the report and sets i_Warning_Indicator to the
// number of distinct warning numbers recorded.
void Write_Warning_Summary();

// The run's result code: the error number when positive; otherwise the single
// warning number recorded, -300 for two or more, else 0.
int Run_Result_Code();

// Writes each line of a message block to `Unit`, one line each ("" is an empty line).
void Write_Lines(Output_Unit& Unit, std::initializer_list<std::string_view> Lines);
