// The run sequence of one call: start-up, run files, input, echo, analyses, end step.
#pragma once

// Runs one whole analysis; b = 2 selects the decimal comma. Returns the result code.
int Run_Analysis(int b);

// The end step, reached from every path: closing lines, warning summary, run
// times, closing the run files. Returns the result code.
int Run_End_Step();
