// p-y curves printed at the requested output depths after the first load case.
#include "soil/py_output_curves.hpp"

#include "engine/run_files.hpp"

// The curves at output depths are not printed yet: the plot file says that no
// curve follows.
void Compute_Output_PY_Curves() {
  Plot().A("    0").T(105).A("Line 6 : number of output p-y curves").End_Line();
}
