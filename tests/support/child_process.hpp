// Test support: a body run in a child process that an alarm ends, so a test finishes even when the body would wait for ever.
#pragma once

#include <functional>
#include <string>

// How a child process ended.
struct Child_Outcome {
  bool b_Finished = false;  // the body returned within the time allowed
  int i_Value = 0;          // what it returned, when it finished
  std::string Ending;       // otherwise: how the child ended ("ended by signal 14")
};

// Runs `Body` in a forked child process whose alarm ends it after
// `i_Alarm_Seconds`, and waits for it. The child shares the parent's open
// files and working folder as they stand at the call, leaves through _exit
// (no exit handler of the test program runs in it, and no temporary folder is
// removed twice) and reports the body's result through a pipe. Checks belong
// in the parent, on the result and on the files the child left.
Child_Outcome Run_In_Child(const std::function<int()>& Body, unsigned i_Alarm_Seconds = 60);
