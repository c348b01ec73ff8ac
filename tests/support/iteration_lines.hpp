// Test support: the iteration lines a load case writes to the run-message file, read back.
#pragma once

#include <cmath>
#include <string>

struct QGO_Run;

// One line "Iteration k,   Y(top) = y, dYmax = d at node ..., Delta dYmax = ...".
struct Iteration_Line {
  int k = 0;              // the iteration, from 1; 0 when there is no line
  double rd_Head = NAN;   // Y(top), in or m
  double rd_dYmax = NAN;  // largest change of deflection, in or m
};

// The last iteration line of a run-message file's text.
Iteration_Line Last_Iteration_Line(const std::string& Messages);

// The run ended with runtime error 9, not 68, and the block's pile-head
// deflection in each file is that of the last iteration line, to its four
// digits: the block reports the case's own last solution.
void Expect_Error_Nine_Of_The_Last_Iteration(const QGO_Run& Run);
