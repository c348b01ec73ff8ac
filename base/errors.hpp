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

constexpr int MAX_WARNING_DETAILS = 20;      // detail lines the summary keeps per run
constexpr int WARNING_DETAIL_LENGTH = 320;   // characters kept of one detail line

// A line that the warning summary prints after the text of its warning, to
// name what this occurrence concerns. Zero bytes past i_Length.
struct Warning_Detail {
  int i_Warning;                      // negative
  int i_Length;                       // characters of Text in use
  char Text[WARNING_DETAIL_LENGTH];   // as given, printed with Append_Printable
};

struct Warning_Log_Record {
  // Occurrences of warning -k in this run, k from 1, at most WARNING_COUNT_LIMIT.
  // Tracked: counts past Used() are 0.
  Tracked_Array<int, 1, MAX_WARNING_NUMBER> i_Warning_Count;
  // After a recording: the count of the number just recorded; after the summary:
  // the number of distinct warning numbers recorded.
  int i_Warning_Indicator;
  // Slot j holds the warning number whose count last became j.
  Tracked_Array<int, 1, WARNING_COUNT_LIMIT> i_Warning_List;
  // Index faults dumped to the run-message file in this call; past ten none
  // is dumped, so a loop that keeps hitting a bad index cannot flood the file.
  int i_Index_Faults_Dumped;
  // Detail lines in the order recorded (Record_Warning_Detail), from 1; the
  // first MAX_WARNING_DETAILS of the run. Tracked: entries past Used() are 0.
  Tracked_Array<Warning_Detail, 1, MAX_WARNING_DETAILS> Detail;
  // Detail lines given for warning -k in this run, k from 1, kept in Detail
  // or not, counted past WARNING_COUNT_LIMIT: the summary counts the lines it
  // leaves out from it. Tracked: counts past Used() are 0.
  Tracked_Array<long long, 1, MAX_WARNING_NUMBER> i_Details_Given;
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

// Records warning w as Record_Warning does and keeps `Detail` (its first
// WARNING_DETAIL_LENGTH characters) for the warning summary, while fewer than
// MAX_WARNING_DETAILS details are kept. No error.
void Record_Warning_Detail(int w, std::string_view Detail);

// Writes the warning summary to the report and sets i_Warning_Indicator to the
// number of distinct warning numbers recorded. For each number: "The following
// warning was reported K times", an empty line and its text; then its kept
// detail lines, each with control characters shown as Append_Printable does,
// "... and N more not listed here." when more of its detail lines were given
// than kept (N counts every one left out, also past the limit of the count K),
// and an empty line.
void Write_Warning_Summary();

// The run's result code: the error number when positive; otherwise the single
// warning number recorded, -300 for two or more, else 0.
int Run_Result_Code();

// Writes each line of a message block to `Unit`, one line each ("" is an empty line).
void Write_Lines(Output_Unit& Unit, std::initializer_list<std::string_view> Lines);
