// Nodal model: node placement, and the sections, soil layers and soil movement of the nodes.
#pragma once

#include "input/input_model.hpp"
#include "model/pile_state.hpp"

// Places the nodes of a pile of length rd_Pile_Length (in or m) cut into
// i_Increments equal increments: i_Number_of_Nodes = increments + 1,
// rd_Pile_Length, h = length / increments, X(i) = (i - 1) h, Z(i) = X(i) cos(batter angle);
// the last node's X is set to the pile length exactly (its Z keeps the
// product's value). An increment count outside 40 .. 500 places no node
// (i_Number_of_Nodes = 0) and raises internal error 999, so a model the
// solution cannot handle never reaches it.
void Place_Pile_Nodes(double rd_Pile_Length, int i_Increments);

// Soil movement sm(1 .. n) of the nodes from profile p (0 the single profile,
// c that of load case c), interpolated linearly in the depth X along the pile;
// 0 above the first and below the last point, the mean of two points at one
// depth. A profile of fewer than two points leaves sm as it is. No error.
void Interpolate_Soil_Movement(int n, int p);

// Pile section of nodes 1 .. n and the first and last node of every section.
// A node on the boundary of two sections, or within SECTION_DEPTH_TOLERANCE of
// it, belongs to the upper one; a node that lies in no section takes the
// section of the node above (node 1: section 1).
// No error.
void Assign_Nodes_To_Sections(int n);

// Node range of every soil layer (i_TopNodeInLayer, i_BottomNodeInLayer; 0 for
// a layer that holds no node) from the vertical depths Z(1 .. n), and the soil
// layer of every node in a range. A node on a layer boundary (or within
// SOIL_DEPTH_TOLERANCE above it) belongs to the lower layer, except the tip
// node: a layer whose bottom reaches the tip (within SOIL_DEPTH_TOLERANCE)
// holds it; nodes above the ground surface keep their layer; the last layer
// that holds a node runs to node n. A range that cannot be closed gets a
// diagnostic block in the report; no error number is set.
void Assign_Nodes_To_Layers(int Num_Nodes_To_Assign);

// The same ranges for the p-y output depths whose vertical depths are in
// Z(1 .. n), into First and Last (output depth numbers; the nodal model is not
// touched). Output depths below the last layer leave the last layer that holds
// one with an empty range and a diagnostic block.
void Assign_PY_Output_Depths_To_Layers(const Fixed_Array<double, 1, MAX_PY_OUTPUT_DEPTHS>& Z,
                                       int Num_Nodes_To_Assign, Layer_Ranges& First,
                                       Layer_Ranges& Last);

// The first node (1 .. 505) whose depth X differs from x by less than h / 1000,
// or 0 when there is none.
int fn_Node_at_Depth_X(double x);
