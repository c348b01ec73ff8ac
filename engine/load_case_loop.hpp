// Load-case loop: every load case (or LRFD combination) solved to convergence.
#pragma once

// Places the nodes of the full pile: NumberPileIncrements + 1 nodes, the last
// exactly at the pile length.
void Place_Pile_Nodes();

// Assigns every node to the pile section it lies in.
void Assign_Nodes_To_Sections();

// Runs the load cases of the run; sets i_Error_Number on a failure.
void Run_Load_Case_Loop();
