// Output equilibrium check: moment and lateral-force balance of every pile increment of a solved case.
#pragma once

#include "input/unit_labels.hpp"

// Memory and maxima of the check, carried from one node to the next within a
// case. Moments in in-lb or kN-m, forces in lb or kN.
struct Output_Equilibrium_State_Record {
  double rd_M2;       // moment two stations behind the current node
  double rd_M1;       // moment one station behind
  double rd_D;        // moment derivative at the first station of the increment, lb or kN
  double rd_S;        // slope at that station, radians
  // Largest moment and lateral-force imbalance of the case (signed value of
  // largest magnitude) and the node of the step that gave it. A not-a-number
  // imbalance takes the place of the maximum and keeps it for the case.
  double rd_RM_Max;
  int i_RM_Node;
  double rd_RV_Max;
  int i_RV_Node;
  void Reset();
};
extern Output_Equilibrium_State_Record Output_Equilibrium_State;

// The moment imbalance above which the warning is written is
// Unit_System.rd_Equilibrium_Tolerance (EQUILIBRIUM_TOLERANCE_US or _SI).

// Clears the maxima and their nodes, at the start of every case.
void Start_Output_Equilibrium_Check();

// Node 1 and node 2 (in that order): the moment just computed becomes the
// moment one station behind.
void Remember_Equilibrium_Moment(double rd_Moment);

// One step of the check, called right after Compute_Node_Results(i) for
// i = 3 .. n, then once with i = n + 1 to close the case. Step i checks the
// increment from node i - 2 to node i - 1 (the last step the increment from
// n - 1 to the tip) for
//   moment:  M(a) - M(b) + h V(a) + h^2 w(a) / 2 + P (y(a) - y(b))
//   force:   V(a) - V(b) + h (w(a) + w(b)) / 2   (minus the tip shear at the tip)
// where V = dM/dx + P dy/dx from central differences, w = lateral load term
// - Es y, P the axial thrust. The first step takes the head moment of
// Pile_Head_Condition and the head shear from the imaginary nodes.
//
// Reads Pile_Nodes (n, h), Node_Results (Y(-1..n+1), Moment(i)),
// Node_Bending_Stiffness.EI(1), Node_Soil_Springs (Es, Soil_Force),
// Pile_Head_Condition (thrust, head moment, tip shear), Analysis_Options
// (PrintSummaryOnly, ComputeKmatrix) and Unit_System.
//
// The closing step writes, for a US or SI run only: the "within specified
// convergence limits" line to the report (not with PrintSummaryOnly or
// ComputeKmatrix) when the largest moment imbalance is within the tolerance,
// or else the warning blocks to the report and the run-message file. A
// not-a-number imbalance of either kind always gives the warning blocks.
// Sets no error and records no warning. Needs at least 3 nodes; with fewer it
// does nothing.
void Verify_Output_Equilibrium(int i);
