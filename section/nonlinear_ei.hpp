// Nonlinear bending stiffness of the pile nodes from the sections' moment-curvature curves.
#pragma once

// Update_Nonlinear_EI(t, P), declared in section/section_services.hpp, sets
// Node_Bending_Stiffness of every node but those of elastic (type 11)
// sections: the secant stiffness of the node's curve at the node's curvature,
// blended in thrust between curves t and t + 1, or the plastic-moment rule of
// a type-12 section. It computes each node's results (Compute_Node_Results)
// from the last deflections; the node moments stay in in-lb or kN-m. Runtime
// error 86 (286) when t lies outside 1..(count of Axial_Thrust_List) or a
// section's curve for the thrust has no point; then no node is changed.

// Bending stiffness of node i (lb-in^2 or kN-m^2) from curve t of section s at
// the node's moment (Node_Results.Moment, in-lb or kN-m) and curvature (from
// the deflections of the last pass): the first point's stiffness while the
// node is below the first point in moment or in curvature, else the curve's
// moment at that curvature divided by the curvature (the last point's moment
// beyond the last point). Writes EI_First_Point(i), the first point's
// stiffness. The caller makes sure the curve has a point.
double fn_EI_From_Moment_Curvature(int i, int s, int t);
