// The load-case loop allocates no heap memory once a run has set up its records.
#include <gtest/gtest.h>

#include <string>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "model/pile_solution.hpp"
#include "run/load_case_loop.hpp"
#include "run/quarn.h"
#include "tests/support/heap_allocations.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

// Soft clay over sand and over API sand, 500 increments, ten cases of every
// pile-head condition type.
const char* const kInput =
    "QUARNP9\nTITLE\nallocations\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n500\n"
    "IterationsLimit\n200\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
    "END OPTIONS\nSECTIONS\n1\n1\n4\n100.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
    "SOIL LAYERS\n3\n1 0.0 15.0\n110 400 0.02\n110 600 0.02\n"
    "6 15.0 60.0\n62 34 60\n62 36 90\n7 60.0 110.0\n62 36 90\n62 38 125\n"
    "LOADING\n10\n"
    "1 1 10000.0 0.0 0.0 1\n2 1 20000.0 0.0 0.0 1\n3 2 10000.0 0.0 0.0 1\n"
    "4 1 5000.0 1.0E6 0.0 1\n5 3 10000.0 1.0E8 0.0 1\n6 4 0.5 0.0 0.0 1\n"
    "7 5 0.5 0.0 0.0 1\n8 1 30000.0 0.0 50000.0 1\n9 2 40000.0 0.0 0.0 1\n"
    "10 1 1000.0 0.0 0.0 1\nEND\n";

TEST(IterationAllocations, LoadCaseLoopAllocatesNothing) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(kInput);
  ASSERT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
  // The model stays set up after the call; its run files are closed, so the
  // loop's lines are dropped and only the computation is measured.
  const long i_Before = Heap_Allocations();
  Run_Load_Case_Loop();
  const long i_After = Heap_Allocations();
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(i_After - i_Before, 0);
}

}  // namespace
