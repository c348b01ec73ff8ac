// A scope in which the run leaves no trace: its files drop what they are given, and warnings and errors are put back.
#include "base/run_trace_hold.hpp"

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/warning_blocks.hpp"

namespace {

// The records as the hold found them. Touched only while a hold lives (a
// failure path), so a run that never holds faults in none of their pages.
Warning_Log_Record Saved_Warning_Log;
Case_Warning_Blocks_Record Saved_Case_Warning_Blocks;

void Hold_Run_Files(bool b_On) {
  Report().Hold(b_On);
  Plot().Hold(b_On);
  Messages().Hold(b_On);
}

}  // namespace

Run_Trace_Hold::Run_Trace_Hold() : i_Saved_Error_Number(i_Error_Number) {
  Saved_Warning_Log = Warning_Log;
  Saved_Case_Warning_Blocks = Case_Warning_Blocks;
  Hold_Run_Files(true);
}

Run_Trace_Hold::~Run_Trace_Hold() {
  Hold_Run_Files(false);
  Warning_Log = Saved_Warning_Log;
  Case_Warning_Blocks = Saved_Case_Warning_Blocks;
  i_Error_Number = i_Saved_Error_Number;
}

bool Run_Trace_Hold::Raised_Error() const { return i_Error_Number != i_Saved_Error_Number; }
