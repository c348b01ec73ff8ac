// Elastic (type 11) and elastic-plastic (type 12) sections: their curves, capacities and node values.
#pragma once

// Both build one curve of 150 points for every thrust of Axial_Thrust_List
// (which holds the distinct factored thrusts in an LRFD run) in
// Section_EI_Tables of section s, set Section_Moment_Capacities (in-lb in US
// customary runs, kN-m in SI), write the plot records and one report line.
// They read the section record of s and, for type 12, Pile_Nodes.

// Elastic section: curvature 10 p, EI = E I(top), moment 10 p EI (p = 1..150).
// No error.
void Compute_Elastic_Section(int s);

// Elastic-plastic section: elastic up to Mp(top) at curvature Mp / EI, then
// nearly flat to 11 times that curvature; the plastic moment and shear capacity
// of every node of the section (Node_Plastic_Moment, Node_Shear_Capacity),
// logged to the run-message file. An Mp or E I at the top of 0 or less (or
// not a number) is our runtime error 82 (282), before anything is written.
void Compute_Elastic_Plastic_Section(int s);

// The plastic moment and shear capacity of every node of type-12 section s as
// its record gives them (Node_Plastic_Moment, Node_Shear_Capacity), the values
// Compute_Elastic_Plastic_Section sets, without its curves, checks, report,
// plot records or log lines. For a lateral run that analyses no section: the
// LRFD checks still take these capacities, which the input gives. Reads the
// nodes of the section (Pile_Nodes); no error.
void Set_Elastic_Plastic_Node_Capacities(int s);
