// Nodal model of the current pile solution: nodes, bending stiffness, soil springs, results.
#include "engine/pile_state.hpp"

// Keeps the node arrays of one solution in four global records that share a node index, and clears
// them together so that values of different solutions do not mix.
Pile_Nodes_Record Pile_Nodes;
Node_Results_Record Node_Results;
Node_Bending_Stiffness_Record Node_Bending_Stiffness;
Node_Soil_Springs_Record Node_Soil_Springs;

void Pile_Nodes_Record::Reset() {
  // With a count of 0, a loop over nodes 1 .. n does nothing.
  i_Number_of_Nodes = 0;
  rd_Increment_Length = 0.0;
  X.Fill(0.0);
  i_Node_Layer.Fill(0);
  i_Node_Section.Fill(0);
}

void Node_Results_Record::Reset() { Y.Fill(0.0); }

void Node_Bending_Stiffness_Record::Reset() {
  EI.Fill(0.0);
  EI_First_Point.Fill(0.0);
}

void Node_Soil_Springs_Record::Reset() {
  Es.Fill(0.0);
  Soil_Force.Fill(0.0);
}

void Reset_Pile_State() {
  Pile_Nodes.Reset();
  Node_Results.Reset();
  Node_Bending_Stiffness.Reset();
  Node_Soil_Springs.Reset();
}
