// A scope in which the run leaves no trace: its files drop what they are given, and warnings and errors are put back.
#pragma once

// While an object of this class lives, the report, the plot file and the
// run-message file drop every field and line (Output_Unit::Hold); when it
// ends, they write again, and the warning log, the warning blocks of the
// current case and i_Error_Number are as they were when it began. What
// happened in between (warnings counted, blocks remembered, an error raised)
// is forgotten.
//
// For a solution made only to decide what a failure blames: it must not
// count its warnings twice in the summary, write its own lines or leave its
// own error. Whether it raised one is Raised_Error() before the end.
//
// One at a time: the saved records have one home. Allocates nothing.
class Run_Trace_Hold {
 public:
  Run_Trace_Hold();
  ~Run_Trace_Hold();
  Run_Trace_Hold(const Run_Trace_Hold&) = delete;
  Run_Trace_Hold& operator=(const Run_Trace_Hold&) = delete;

  // An error was raised since the hold began.
  bool Raised_Error() const;

 private:
  int i_Saved_Error_Number;
};
