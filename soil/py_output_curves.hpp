// p-y curves printed at the requested output depths after the first load case.
#pragma once

// Prints the p-y curve of every requested output depth through the criteria's
// report mode, with the plot records. May set i_Error_Number.
void Compute_Output_PY_Curves();
