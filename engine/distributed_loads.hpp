// Distributed lateral loads at the nodes: tributary averages of load-versus-depth profiles.
#pragma once

// The distributed load per unit length (lb/in or kN/m) that node depth X (in
// or m, along the pile) carries from profile p (0 the single profile, c that of
// load case c): the integral of the piecewise-linear profile over the node's
// interval [X - h/2, X + h/2], clipped to the pile, divided by h (by h/2 at
// the pile head and at the tip). Two points at one depth are a step in the
// load. 0 for an empty profile, a profile outside the interval, or no nodal
// model. Reads Pile_Nodes.rd_Increment_Length and .rd_Pile_Length (the pile
// of the current solution). No error.
double fn_Distributed_Load_at_Depth_X(double X, int p);

// LRFD nodal loads of the 13 load types. The LRFD load input is not read yet:
// this does nothing.
void Compute_LRFD_Distributed_Loads();

// Factored distributed load of node i under LRFD combination c. The LRFD load
// input is not read yet: always 0.
double fn_Factored_Distributed_Load(int i, int c);
