// The routines each soil code runs: its p-y criterion, F1 integrand and equivalent-depth search.
#pragma once

struct F1_Point;

// A p-y criterion (soil/py_criteria.hpp), an F1 integrand and an
// equivalent-depth search (soil/layering_routines.hpp).
using PY_Criterion = void (*)(int L);
using F1_Routine = double (*)(const F1_Point& P, bool& b_Stop);
using Equivalent_Depth_Search = double (*)(int L, double z0, double F0);

// The routines of one soil code, beside the code's facts
// (Soil_Code_Traits, input/soil_code_traits.hpp). Adding a p-y criterion is
// its routine file plus its row's Criterion (and, if it has them, F1 and
// Equivalent_Depth).
struct Soil_Code_Routines {
  int i_Code;                                // SOIL_* code; equals the row's index
  PY_Criterion Criterion;                    // nullptr: nodes keep their modulus
  F1_Routine F1;                             // nullptr: no resistance counted in F1
  Equivalent_Depth_Search Equivalent_Depth;  // nullptr: the layer keeps its true depth
};

// The routines of soil code i_Code (1 .. SOIL_CODE_COUNT); none for any
// other number.
const Soil_Code_Routines& Soil_Code_Routines_Of(int i_Code);

// The routines of the code of soil layer L (from 1).
const Soil_Code_Routines& Soil_Code_Routines_Of_Layer(int L);
