// Distributed lateral loads at the nodes: tributary averages of load-versus-depth profiles.
#pragma once

#include "base/fixed_array.hpp"
#include "input/lrfd_records.hpp"
#include "model/pile_state.hpp"

// The distributed load of each LRFD load type at each node of the current
// nodal model: the sum over the load groups of that type of their tributary
// averages. Kept until the next Compute_LRFD_Distributed_Loads.
struct LRFD_Nodal_Loads_Record {
  // lb/in (US) or kN/m (SI); indexed (load type)(node), both from 1.
  Fixed_Array<Fixed_Array<double, 1, MAX_NODES>, 1, LRFD_LOAD_TYPES> rd_Nodal_Load;
  // Highest node count filled since the last reset: Reset clears only these.
  int i_Nodes_Used;
  void Reset();
};
extern LRFD_Nodal_Loads_Record LRFD_Nodal_Loads;

// The distributed load per unit length (lb/in or kN/m) that node depth X (in
// or m, along the pile) carries from profile p (0 the single profile, c that of
// load case c): the integral of the piecewise-linear profile over the node's
// interval [X - h/2, X + h/2], clipped to the pile, divided by h (by h/2 at
// the pile head and at the tip). Two points at one depth are a step in the
// load. 0 for an empty profile, a profile outside the interval, or no nodal
// model. Reads Pile_Nodes.rd_Increment_Length and .rd_Pile_Length (the pile
// of the current solution). No error.
double fn_Distributed_Load_at_Depth_X(double X, int p);

// Fills LRFD_Nodal_Loads for the current nodes (Pile_Nodes, the pile length)
// from the distributed-load points of the LRFD_Unfactored_Load groups, by the
// tributary rule of fn_Distributed_Load_at_Depth_X; groups of one type add
// up. Then writes, for every load type with a node load other than 0, its
// "Distributed Lateral Loads for LRFD:" block to the report (at every call).
// Without a nodal model it only clears the loads. No error.
void Compute_LRFD_Distributed_Loads();

// The factored distributed load (lb/in or kN/m) of node i under LRFD
// combination c: the sum over the 13 load types of the combination's load
// factor times the type's nodal load, negative and zero factors included.
// 0 for i or c outside the records. No error.
double fn_Factored_Distributed_Load(int i, int c);
