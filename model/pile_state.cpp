// Nodal model of the current pile solution: nodes, bending stiffness and soil springs.
#include "model/pile_state.hpp"

#include "model/pile_properties.hpp"
#include "model/pile_solution.hpp"

// Holds the nodal model in three shared records and clears it together with the solution state and
// the depth properties, so that no deflection or head condition of an earlier model stays beside
// empty nodes.
Pile_Nodes_Record Pile_Nodes;
Node_Bending_Stiffness_Record Node_Bending_Stiffness;
Node_Soil_Springs_Record Node_Soil_Springs;

void Pile_Nodes_Record::Reset() {
  i_Number_of_Nodes = 0;
  rd_Increment_Length = 0.0;
  rd_Pile_Length = 0.0;
  X.Fill(0.0);
  Z.Fill(0.0);
  sm.Fill(0.0);
  // Layers and sections count from 1, so 0 marks a node or a range that is not assigned.
  i_Node_Layer.Fill(0);
  i_Node_Section.Fill(0);
  i_Section_First_Node.Fill(0);
  i_Section_Last_Node.Fill(0);
  i_TopNodeInLayer.Fill(0);
  i_BottomNodeInLayer.Fill(0);
}

void Node_Bending_Stiffness_Record::Reset() {
  EI.Fill(0.0);
  EI_First_Point.Fill(0.0);
}

void Node_Soil_Springs_Record::Reset() {
  Es.Fill(0.0);
  Soil_Force.Fill(0.0);
  Distributed_Load.Fill(0.0);
}

void Reset_Pile_State() {
  Reset_Pile_Solution();
  Pile_Nodes.Reset();
  Node_Bending_Stiffness.Reset();
  Node_Soil_Springs.Reset();
  Pile_Properties_at_Depth.Reset();
}
