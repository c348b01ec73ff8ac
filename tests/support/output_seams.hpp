// Test support: the output seams of the engine the tests link, set for the life of an object.
#pragma once

#include "base/test_seams.hpp"

// Sets the clearing-step and opened seams (nullptr for none) and sets both
// back to none when it ends, so that no later test runs an action of this one.
class Output_Seams {
 public:
  Output_Seams(void (*Clearing_Step)(), void (*Opened)(const char* Path)) {
    Set_Output_Clearing_Seam(Clearing_Step);
    Set_Output_Opened_Seam(Opened);
  }
  ~Output_Seams() {
    Set_Output_Clearing_Seam(nullptr);
    Set_Output_Opened_Seam(nullptr);
  }
  Output_Seams(const Output_Seams&) = delete;
  Output_Seams& operator=(const Output_Seams&) = delete;
};
