// p-y curves printed at the requested output depths after the first load case.
#pragma once

// Prints the p-y curve of every requested output depth through the report
// mode of each layer's criterion, with the plot records: the section heading,
// "Line 6" with the number of curves, then per layer that holds an output
// depth its criterion's blocks and three empty lines. The output depths, their
// depths along the battered pile and their layer ranges go to Soil_Run_State,
// which is in report mode while the criteria print; Pile_Nodes keeps the
// solution's nodes throughout. An error of a criterion returns at once (in
// solve mode again). Error numbers: those of the criteria, and internal error
// 999 for a soil code outside the code table.
void Compute_Output_PY_Curves();
