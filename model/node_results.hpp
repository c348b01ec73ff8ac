// Nodal results of a solution: moment, slope, shear and combined stress of one node.
#pragma once

// Computes the results of node i (1 .. n) from the deflections of the last
// solution pass. Callers go through i = 1, 2, .. n in order: the shear of node
// i uses the moment that the call for node i - 1 stored.
//
// Reads Node_Results.Y(-1 .. n + 1), Node_Bending_Stiffness.EI, Pile_Nodes (n,
// h, X, the section of the node), Pile_Head_Condition (type, thrust P, tip
// shear, the given slope of type 5) and, through Get_Pile_Properties_at_Depth_X,
// the section at the node's depth (left in Pile_Properties_at_Depth).
// At nodes 1 and 2 it first sets EI(2) := EI(1), as the solution does.
//
// Writes Node_Results: Moment(i), Moment_Copy(i), Shear(i), Slope(i),
// Stress(i), the current rd_Moment, rd_Shear, rd_Slope, rd_Stress, at node 1
// rd_Head_Slope, and raises rd_Max_Stress when |stress| exceeds its
// magnitude. At node 1 it completes the head condition: the computed head
// shear into Pile_Head_Condition.rd_Head_Shear for types 4 and 5, the computed
// head moment into rd_Head_Moment for types 2, 3 and 5.
//
// Sets no error, except internal error 999 for i outside 1 .. n.
void Compute_Node_Results(int i);

// Compute_Node_Results for nodes 1 .. n in order: the stored results of every
// node of the last solution pass, with what node 1 completes of the head
// condition and the stress maximum raised over them all.
void Compute_All_Node_Results();

// The moment of node i alone, for callers that need no shear, slope or stress:
// the same EI(2) := EI(1) at nodes 1 and 2, then Moment(i), Moment_Copy(i) and
// rd_Moment as Compute_Node_Results writes them. Looks up no pile properties.
void Compute_Node_Moment(int i);
