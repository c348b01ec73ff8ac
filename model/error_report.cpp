// Error report: the nodal state of the pile written after an input or runtime error.
#include "model/error_report.hpp"

#include "base/output_unit.hpp"
#include "base/run_files.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"

// Prints the shared node records as they stand and recomputes nothing, so the table shows the
// state at the moment of the call.
void Write_Error_Report(int i_Condition, int n) {
  Output_Unit& Out = Report();
  Out.Blank_Line();
  // The offset in n selects the heading: 107 prints as input error 7, 204 as runtime error 4.
  if (n <= 199) {
    Out.A("Error Report After Input Error ").I(n - 100, 0).End_Line();
  } else {
    Out.A("Error Report After Runtime Error ").I(n - 200, 0).End_Line();
  }
  Out.Blank_Line();
  Out.A("Pile-head loading condition = ").I(i_Condition, 0).End_Line();
  Out.Blank_Line();
  // Six headings of 10 + 4 columns make 84, the width of a node row, so change both together.
  for (const char* Label : {"Node", "Depth", "Layer", "y", "EI", "Es"}) Out.A(Label, 10).X(4);
  Out.End_Line();
  const int i_Nodes = Pile_Nodes.i_Number_of_Nodes;
  // The second bound keeps the indices inside the node arrays if the count exceeds MAX_NODES; a
  // count of 0 leaves only the headings.
  for (int i = 1; i <= i_Nodes && i <= MAX_NODES; ++i) {
    Out.I(i, 10).X(2).E(Pile_Nodes.X(i), 12, 3).X(2).I(Pile_Nodes.i_Node_Layer(i), 10).X(4);
    Out.E(Node_Results.Y(i), 12, 3).X(2);
    Out.E(Node_Bending_Stiffness.EI(i), 12, 3).X(2);
    Out.E(Node_Soil_Springs.Es(i), 12, 3).X(2);
    Out.End_Line();
  }
}
