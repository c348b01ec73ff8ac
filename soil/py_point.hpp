// The point a p-y criterion evaluates: layer, node or output depth, positions, width and multipliers.
#pragma once

#include "soil/soil_state.hpp"

// One place a criterion evaluates: a node in solve mode, an output depth (and
// one slope direction) in report mode. Depths in in (US) or m (SI).
struct PY_Point {
  int L;                  // soil layer, from 1
  int i;                  // node number (solve) or output-depth number (report)
  PY_Mode Mode;
  // Slope direction in report mode of a sloping-ground criterion: 1 "(+)" or
  // 2 "(-)"; 0 otherwise. b_Two_Directions: the curve is one of a (+)/(-) pair.
  int i_Direction;
  bool b_Two_Directions;
  double x;                      // depth along the pile axis: pile properties, loads
  double z;                      // vertical depth below the pile head: soil values
  double rd_Depth_Below_Ground;  // z - XGroundSurface
  double b;                      // pile width; set by Take_Pile_Properties
  double pmult;                  // p-multiplier at z; set by Take_Multipliers
  double ymult;                  // y-multiplier at z; set by Take_Multipliers
  // Solve mode: a value of the sense class of the node's deflection
  // (PY_Sense_Class), which PY_Direction_Value gives the criterion; 0 in
  // report mode.
  double rd_Direction_Sense;
};
