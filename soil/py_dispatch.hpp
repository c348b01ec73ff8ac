// Dispatch of the p-y criteria: the pass over all layers and the rock pre-pass, by the soil code rows.
#pragma once

#include "input/soil_code_traits.hpp"

// The row of the code of layer L when it has a criterion, or nullptr ("Frz
// Soil" and the spare codes: such a layer gets no criterion and its nodes keep
// the modulus they had). A soil code outside Soil_Code_Table raises internal
// error 999 (and gives nullptr).
const Soil_Code_Traits* Find_PY_Criterion(int L);

// The solve-mode pass over all soil layers: resets i_Rock_Layer_Count, runs
// the criterion of every layer that holds a node (range and slope directions
// set first), sets b_Below_Rock_Layer of a layer that has a counted layer
// above it, and counts the rock layers. Returns at once when a criterion
// leaves i_Error_Number positive. For i_Pass 1 a modulus that is not a number
// becomes 0 at the end. Passes other than 1 keep and take back the
// deflection-independent values of the nodes while a case is open
// (soil/py_point_cache.hpp).
void Compute_All_Layer_PY_Curves(int i_Pass);

// The rock pre-pass of a case, before its first pass: runs the criteria of
// the layers that hold a node and whose row's Rock_Pre_Pass is Every_Case
// ("Vuggy LS"), or Load_Cases_Only ("MassRock") when b_Load_Case (a load case
// or LRFD combination rather than a supplementary analysis), with the rock
// bookkeeping of the pass but without resetting i_Rock_Layer_Count first.
// Returns at once on an error. Soil_Run_State.b_In_Rock_Pre_Pass is set while
// it runs.
void Compute_Rock_Layer_Pre_Pass(bool b_Load_Case);
