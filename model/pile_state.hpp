// Nodal model of the current pile solution: nodes, bending stiffness and soil springs.
#pragma once

#include "base/fixed_array.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"

constexpr int MAX_NODES = 505;           // node arrays; a run uses at most 501 nodes
constexpr int MIN_PILE_INCREMENTS = 40;  // the solution needs at least 41 nodes
constexpr int MAX_PILE_INCREMENTS = 500;
// Slots of the layer node ranges: twice the layer capacity, so the p-y output
// assignment can close its range at layer i_Number_of_Layers + 1.
constexpr int MAX_LAYER_SLOTS = 2 * MAX_LAYERS;
// First or last position (node or output depth) of every soil layer, from 1.
using Layer_Ranges = Fixed_Array<int, 1, MAX_LAYER_SLOTS>;

// The nodes of the pile from the head (node 1) to the tip (node
// i_Number_of_Nodes), rebuilt for every solution. Depths are in the internal
// length unit: in (US) or m (SI).
struct Pile_Nodes_Record {
  int i_Number_of_Nodes;                          // increments + 1; 0 before placement
  double rd_Increment_Length;                     // h = pile length / increments, in or m
  double rd_Pile_Length;                          // length of the modelled pile, in or m; 0 before placement
  Fixed_Array<double, 1, MAX_NODES> X;            // depth along the pile axis below the head, from 1
  Fixed_Array<double, 1, MAX_NODES> Z;            // vertical depth below the head, X cos(batter), from 1
  Fixed_Array<double, 1, MAX_NODES> sm;           // lateral soil movement at the node, in or m, from 1
  Fixed_Array<int, 1, MAX_NODES> i_Node_Layer;    // soil layer of the node; nodes above ground keep theirs
  Fixed_Array<int, 1, MAX_NODES> i_Node_Section;  // pile section of the node, from 1
  Fixed_Array<int, 1, MAX_SECTIONS> i_Section_First_Node;  // first node of section s, from 1
  Fixed_Array<int, 1, MAX_SECTIONS> i_Section_Last_Node;   // last node of section s, from 1
  // First and last node of soil layer L, from 1; 0 when the layer holds no node.
  Layer_Ranges i_TopNodeInLayer;
  Layer_Ranges i_BottomNodeInLayer;
  void Reset();
};
extern Pile_Nodes_Record Pile_Nodes;

struct Node_Bending_Stiffness_Record {
  Fixed_Array<double, 1, MAX_NODES> EI;              // used by the solution, lb-in^2 or kN-m^2, from 1
  // First-point bending stiffness of the node's section curve for the current
  // thrust; the elastic EI of the property profile until the section analysis
  // rewrites it. lb-in^2 or kN-m^2, from 1.
  Fixed_Array<double, 1, MAX_NODES> EI_First_Point;
  void Reset();
};
extern Node_Bending_Stiffness_Record Node_Bending_Stiffness;

struct Node_Soil_Springs_Record {
  Fixed_Array<double, 1, MAX_NODES> Es;           // secant soil modulus, lb/in^2 or kN/m^2, from 1
  // Lateral load term F of the difference equations, lb/in or kN/m, from 1:
  // Distributed_Load, plus Es times sm when the run has soil movement.
  Fixed_Array<double, 1, MAX_NODES> Soil_Force;
  // Distributed lateral load at the node as the case set-up leaves it
  // (conventional profile or factored LRFD loads), lb/in or kN/m, from 1. The
  // p-y criteria add Es sm to it and never replace it.
  Fixed_Array<double, 1, MAX_NODES> Distributed_Load;
  void Reset();
};
extern Node_Soil_Springs_Record Node_Soil_Springs;

// Clears the nodal model, as at the first call after loading.
void Reset_Pile_State();
