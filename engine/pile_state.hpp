// Nodal model of the current pile solution: nodes, bending stiffness, soil springs, results.
#pragma once

#include "engine/fixed_array.hpp"

constexpr int MAX_NODES = 505;           // node arrays; a run uses at most 501 nodes
constexpr int MIN_PILE_INCREMENTS = 40;  // the solution needs at least 41 nodes
constexpr int MAX_PILE_INCREMENTS = 500;

struct Pile_Nodes_Record {
  int i_Number_of_Nodes;                          // increments + 1
  double rd_Increment_Length;                     // in (US) or m (SI)
  Fixed_Array<double, 1, MAX_NODES> X;            // depth below the pile head, from 1
  Fixed_Array<int, 1, MAX_NODES> i_Node_Layer;    // soil layer of the node, 0 above ground
  Fixed_Array<int, 1, MAX_NODES> i_Node_Section;  // pile section of the node
  void Reset();
};
extern Pile_Nodes_Record Pile_Nodes;

struct Node_Results_Record {
  Fixed_Array<double, 1, MAX_NODES> Y;            // deflection, in or m, from 1
  void Reset();
};
extern Node_Results_Record Node_Results;

struct Node_Bending_Stiffness_Record {
  Fixed_Array<double, 1, MAX_NODES> EI;           // lb-in^2 (US) or kN-m^2 (SI), from 1
  Fixed_Array<double, 1, MAX_NODES> EI_First_Point;  // first point of the section curve
  void Reset();
};
extern Node_Bending_Stiffness_Record Node_Bending_Stiffness;

struct Node_Soil_Springs_Record {
  Fixed_Array<double, 1, MAX_NODES> Es;           // secant soil modulus, lb/in^2 or kN/m^2
  Fixed_Array<double, 1, MAX_NODES> Soil_Force;   // lateral load term, lb/in or kN/m
  void Reset();
};
extern Node_Soil_Springs_Record Node_Soil_Springs;

// Clears the nodal model, as at the first call after loading.
void Reset_Pile_State();
