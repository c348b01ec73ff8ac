// State of the beam-column solution: pile-head condition, iteration state and nodal results.
#include "model/pile_solution.hpp"

// Holds the three shared records of the beam-column solution and returns them to zero. The full
// reset clears head condition, iteration state and nodal results together, while the clear of the
// maxima leaves deflections, nodal arrays and the head slope as they are, so it can run between
// solution passes.
Pile_Head_Condition_Record Pile_Head_Condition;
Pile_Solution_State_Record Pile_Solution_State;
Node_Results_Record Node_Results;

void Pile_Head_Condition_Record::Reset() {
  // Type 0 lies outside the HEAD_ conditions 1 to 5, so a cleared record selects no boundary
  // condition until a set-up writes one.
  i_Type_BC = 0;
  rd_Head_Deflection = 0.0;
  rd_Head_Shear = 0.0;
  rd_Head_Moment = 0.0;
  rd_Head_Slope = 0.0;
  rd_Rotational_Stiffness = 0.0;
  rd_Axial_Thrust = 0.0;
  b_Tip_Shear_Curve = false;
  rd_Tip_Shear = 0.0;
}

void Pile_Solution_State_Record::Reset() {
  i_Load_Case = 0;
  i_Number_of_Cases_Run = 0;
  i_Distributed_Load_Profile = 0;
  i_Iteration = 0;
  i_Thrust_Index = 0;
  rd_dYmax = 0.0;
  i_Node_dYmax = 0;
  rd_Delta_dYmax = 0.0;
  rd_dYmax_Previous = 0.0;
  rd_dYmax_Min = 0.0;
  i_Layer_First_Node = 0;
  i_Layer_Last_Node = 0;
}

void Node_Results_Record::Reset() {
  Y.Fill(0.0);
  Moment.Fill(0.0);
  Moment_Copy.Fill(0.0);
  Shear.Fill(0.0);
  Slope.Fill(0.0);
  Stress.Fill(0.0);
  rd_Moment = 0.0;
  rd_Shear = 0.0;
  rd_Slope = 0.0;
  rd_Stress = 0.0;
  rd_Head_Slope = 0.0;
  rd_Max_Stress = 0.0;
  rd_Max_Moment = 0.0;
  rd_Max_Moment_Depth = 0.0;
  rd_Max_Shear = 0.0;
  rd_Max_Shear_Depth = 0.0;
}

void Clear_Node_Result_Maxima() {
  Node_Results.rd_Max_Stress = 0.0;
  Node_Results.rd_Max_Moment = 0.0;
  Node_Results.rd_Max_Moment_Depth = 0.0;
  Node_Results.rd_Max_Shear = 0.0;
  Node_Results.rd_Max_Shear_Depth = 0.0;
}

void Reset_Pile_Solution() {
  Pile_Head_Condition.Reset();
  Pile_Solution_State.Reset();
  Node_Results.Reset();
}
