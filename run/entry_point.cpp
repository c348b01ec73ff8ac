// The exported entry point QGO: one call runs one analysis.
#include "run/quarn.h"

#include <exception>

#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/platform.hpp"
#include "base/run_files.hpp"
#include "run/run_sequence.hpp"

extern "C" __attribute__((visibility("default"))) int QGO(int a, int b) {
  (void)a;
  try {
    return Run_Analysis(b);
  } catch (...) {
    // Nothing unexpected may leave the engine: it becomes internal error 999,
    // and the run still ends through its end step.
  }
  try {
    if (Messages().Is_Open()) Messages().End_Line().Line_Of(" Internal error: unexpected failure");
    Report_Error("RUN00999", ERROR_INTERNAL);
    return Run_End_Step();
  } catch (...) {
    Run_Files.Close_All();
    return ERROR_INTERNAL;
  }
}
