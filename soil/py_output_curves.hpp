// p-y curves printed at the requested output depths after the first load case.
#pragma once

// Prints the p-y curve of every requested output depth through the report
// mode of each layer's criterion, with the plot records: the section heading,
// "Line 6" with the number of curves, then per layer that holds an output
// depth its criterion's blocks and three empty lines. While it runs, X and Z
// of Pile_Nodes hold the output depths (X along the battered pile, Z
// vertical), Soil_Run_State.rd_Report_Depth their vertical depths, and the
// layer ranges count output depths (the count and spacing of the solution's
// nodes stay, so Solution_Deflection_at_Depth still reads the solution);
// afterwards the nodal model of the solution is placed again. An error of a
// criterion returns at once and leaves the output depths in place. Error
// numbers: those of the criteria, and internal error 999 for a soil code
// outside the code table.
void Compute_Output_PY_Curves();
