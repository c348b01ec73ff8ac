// Error report: the nodal state of the pile written after an input or runtime error.
#pragma once

// Writes to the report the heading of error n (100 + N input error N, 200 + N
// runtime error N), the pile-head loading condition i_Condition, and one line
// per node of Pile_Nodes: depth, layer, deflection (Node_Results.Y), EI and Es.
// Not called by the run sequence. Sets no error.
void Write_Error_Report(int i_Condition, int n);
