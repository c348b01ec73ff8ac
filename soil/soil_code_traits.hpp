// One row per soil code: its text, class, reader records, echo text, pass flags and routines.
#pragma once

#include <span>
#include <string_view>

#include "engine/run_state.hpp"
#include "input/soil_records.hpp"
#include "soil/layering_routines.hpp"
#include "soil/py_criteria.hpp"

// What decides the value at a layer interface, and which unit-weight limits
// the echo checks. The numbers are those the soil-value error dumps print.
enum class Soil_Class : int {
  Other = 0,         // "Frz Soil" and the spare codes
  Cohesive = 1,      // the clays
  Cohesionless = 2,  // the sands, loess, Piedmont
  Rock = 3,          // weak rock, vuggy limestone, massive rock (rock unit-weight limits)
  User = 4,          // "User p-y": the reader takes two p-y curves instead of records
  Elastic = 5,       // "Elast SG"
  // "Cem Silt": cohesive where its own strength is above 0, cohesionless
  // where it is not; never a class of its own at an interface.
  Cohesive_If_Strength = 6,
};

// One value of a property record of the SOIL LAYERS block: a real point
// column, an integer point column, or (neither) the layer's modulus
// Soil_k_Top / Soil_k_Bottom.
struct Soil_Property_Value {
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_Layer_Record::*Real;
  Fixed_Array<int, 1, MAX_SOIL_POINTS> Soil_Layer_Record::*Integer;
};

// Everything the engine knows about one soil code. The rows live in one table
// indexed by the code (soil/soil_code_traits.cpp); every reader, echo, pass
// and correction reads its row instead of testing codes. Adding a p-y
// criterion is its routine file plus its row's Criterion (and, if it has
// them, F1 and Equivalent_Depth); a field that does not apply is false or
// nullptr.
struct Soil_Code_Traits {
  int i_Code;             // SOIL_* code; equals the row's index (checked at compile time)
  std::string_view Text;  // entry of Soil_Code_Table (at most SOIL_CODE_LENGTH characters)
  Soil_Class Class;
  // Echo line after "Layer " and the layer number; empty: the echo writes no
  // block for the layer and the summary treats it as a layer without code.
  std::string_view Echo_Description;
  // Values of the layer's top and of its bottom property record, in order;
  // empty for "User p-y" (reads curves, Class User) and "Frz Soil".
  std::span<const Soil_Property_Value> Property_Records;
  // Soil_Strength holds a rock strength in psi: the US conversion leaves it.
  bool b_Strength_In_psi;
  // Raises the rock-layer count of the p-y pass for the layers below it (they
  // take their true depth instead of the equivalent depth).
  bool b_Rock_In_Pass;
  // Its criterion runs in the rock pre-pass of every load case.
  bool b_Rock_Pre_Pass;
  // The layering correction gives this layer and every layer below it the
  // true depth, and writes no integrals for them.
  bool b_Rock_For_Layering;
  // The criterion is evaluated for the (+) and (-) direction on sloping
  // ground in report mode: Walk_PY_Layer and the "Line 6" count read it.
  bool b_Sloping_Ground;
  PY_Criterion Criterion;                    // nullptr: nodes keep their modulus
  F1_Routine F1;                             // nullptr: no resistance counted in F1
  Equivalent_Depth_Search Equivalent_Depth;  // nullptr: the layer keeps its true depth
};

// The row of soil code i_Code (1 .. SOIL_CODE_COUNT); for any other number a
// row that is off in every field (Class Other, no text, no routine).
const Soil_Code_Traits& Soil_Code_Row(int i_Code);

// The row of the code of soil layer L (from 1).
const Soil_Code_Traits& Soil_Code_Row_Of_Layer(int L);
