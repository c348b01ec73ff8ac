// Dispatch of the p-y criteria: the criterion table, the pass over all layers and the rock pre-pass.
#pragma once

#include <array>
#include <string_view>

#include "soil/py_criteria.hpp"

// One entry of the criterion table.
struct PY_Criterion_Entry {
  std::string_view Soil_Code;  // as in Soil_Code_Table, compared padded with blanks
  PY_Criterion Routine;
  bool b_Counts_As_Rock;       // raises i_Rock_Layer_Count for the layers below
};

constexpr int PY_CRITERION_COUNT = 17;

// The seventeen soil codes in the order in which a layer's code is tested.
// "Frz Soil" and the spare codes have no entry: such a layer gets no criterion
// and its nodes keep the modulus they had. A criterion is added by writing its
// routine and pointing its entry at it.
extern const std::array<PY_Criterion_Entry, PY_CRITERION_COUNT> PY_Criterion_Table;

// The entry whose code matches the code of layer L, or nullptr. A soil code
// outside Soil_Code_Table raises internal error 999 (and gives nullptr).
const PY_Criterion_Entry* Find_PY_Criterion(int L);

// The solve-mode pass over all soil layers: resets i_Rock_Layer_Count, runs
// the criterion of every layer that holds a node (range and slope directions
// set first), sets b_Below_Rock_Layer of a layer that has a counted layer
// above it, and counts the rock layers. Returns at once when a criterion
// leaves i_Error_Number positive. For i_Pass 1 a modulus that is not a number
// becomes 0 at the end.
void Compute_All_Layer_PY_Curves(int i_Pass);

// The rock pre-pass of a case, before its first pass: runs the criteria of
// the "Vuggy LS" layers and, with b_Massive_Rock, the "MassRock" layers that
// hold a node, with the rock bookkeeping of the pass but without resetting
// i_Rock_Layer_Count first. Returns at once on an error.
void Compute_Rock_Layer_Pre_Pass(bool b_Massive_Rock);
