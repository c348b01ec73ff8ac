// Soil-side run state: rock-layer bookkeeping of the p-y pass, slope directions, interface flag.
#pragma once

#include "base/fixed_array.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "model/pile_state.hpp"

// What a p-y criterion does when it is called.
enum class PY_Mode {
  Solve,   // write Es (and the soil-force term) of every node of the layer
  Report,  // print the p-y curve of every output depth of the layer
};

// State the p-y criteria share with the pass that calls them and with the soil
// value functions. It lives for the whole call of the engine; Reset clears it
// at the start of every call so that nothing carries over between runs.
struct Soil_Run_State_Record {
  // Layers already evaluated in the current pass whose code counts as rock
  // ("WeakRock", "Vuggy LS", "MassRock", "Piedmont", "Elast SG"). The pass
  // sets it to 0 first; the rock pre-pass of a load case goes on from the
  // value the last pass left.
  int i_Rock_Layer_Count;
  // The rock pre-pass of a load case is running: it comes before the case
  // sets the bending stiffness of the nodes of nonlinear sections, which
  // then still hold 0.
  bool b_In_Rock_Pre_Pass;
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
  // Solve mode, except while the p-y curves at the requested output depths
  // are printed. The input switch PrintPYCurves only asks for that output.
  PY_Mode Mode;
  // The positions report mode walks instead of the solution's nodes, written
  // by the p-y output at requested depths; Pile_Nodes keeps the solution.
  int i_Number_Of_Report_Depths;  // output depths placed, 0..MAX_PY_OUTPUT_DEPTHS
  // Vertical depth below the pile head of output depth i (in / m), from 1.
  Fixed_Array<double, 1, MAX_PY_OUTPUT_DEPTHS> rd_Report_Depth;
  // Depth of output depth i along the battered pile axis (in / m), from 1:
  // where the pile properties are taken.
  Fixed_Array<double, 1, MAX_PY_OUTPUT_DEPTHS> rd_Report_Depth_Along_Pile;
  // First and last output depth in soil layer L, from 1; 0 when the layer
  // holds none (slots as Pile_Nodes' node ranges).
  Layer_Ranges i_First_Report_Depth_In_Layer;
  Layer_Ranges i_Last_Report_Depth_In_Layer;
  // Report mode: the curve whose block is being written, for the error that
  // a parameter line or a point that is not finite raises: its layer (0
  // before the first), vertical depth (in / m) and direction (0, or 1 "(+)"
  // and 2 "(-)" of a pair).
  int i_Report_Curve_Layer;
  double rd_Report_Curve_Depth;
  int i_Report_Curve_Direction;
  void Reset();
};
extern Soil_Run_State_Record Soil_Run_State;
