// Soil-side run state: rock-layer bookkeeping of the p-y pass, slope directions, interface flag.
#pragma once

#include "engine/fixed_array.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"

// State the p-y criteria share with the pass that calls them and with the soil
// value functions. It lives for the whole call of the engine; Reset clears it
// at the start of every call so that nothing carries over between runs.
struct Soil_Run_State_Record {
  // Layers already evaluated in the current pass whose code counts as rock
  // ("WeakRock", "Vuggy LS", "MassRock", "Piedmont", "Elast SG"). The pass
  // sets it to 0 first; the rock pre-pass of a load case goes on from the
  // value the last pass left.
  int i_Rock_Layer_Count;
  // Per layer L, from 1: a counted layer lies above L. Only ever set during a
  // run; every pass walks the same layers, so it holds the same values after
  // every pass.
  Fixed_Array<bool, 1, MAX_LAYERS> b_Below_Rock_Layer;
  // Direction of ground movement a sloping-ground criterion is evaluating:
  // 0 in solve mode, 1 "(+)" and 2 "(-)" in report mode.
  int i_Slope_Direction;
  int i_Number_Of_Slope_Directions;   // 1 in solve mode; 1 or 2 in report mode
  double rd_Pile_Diameter;            // in / m, pile width at the node evaluated last
  // Set by fn_c and fn_HB_qu_at_Depth_X: the depth asked for lies on a layer
  // interface (within 1e-6 of a soil point other than the first and the last).
  bool b_AtNode;
  // Vertical depth below the pile head of output depth i (in / m), from 1;
  // written by the p-y output at requested depths, read in report mode.
  Fixed_Array<double, 1, MAX_PY_OUTPUT_DEPTHS> rd_Report_Depth;
  void Reset();
};
extern Soil_Run_State_Record Soil_Run_State;
