// One row per soil code: its text, class, reader records, echo text and pass flags.
#pragma once

#include <span>
#include <string_view>

#include "base/run_state.hpp"
#include "input/soil_records.hpp"

// The rows are facts of a code that the reader, the echo, the p-y pass and the
// layering correction read, so they live on the input floor
// (input/soil_code_traits.cpp). The routines a code runs (its p-y criterion,
// F1 integrand and equivalent-depth search) belong to soil/ and are the
// code's row in soil/soil_code_routines.hpp.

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

// Widths of the report fields of a soil type: each line of the summary
// table's heading, and the type name.
constexpr int SOIL_SUMMARY_HEADING_WIDTH = 19;
constexpr int SOIL_TYPE_NAME_WIDTH = 34;

// A text in a report field, after a number of blanks; the field is filled
// with blanks after it.
struct Soil_Type_Text {
  int i_Blanks_Before;
  std::string_view Text;
};

// The property lines of a layer's block in the input echo, in the order the
// row lists them; each writes the value at the top and at the bottom of the
// layer.
enum class Soil_Echo_Line : int {
  Undrained_Cohesion,        // Soil_Strength, soil stress
  Friction_Angle,            // Soil_Phi, deg.
  Epsilon_50,                // Soil_Eps50
  J_Factor,                  // Soil_J
  Subgrade_k,                // Soil_k_Top / Soil_k_Bottom, subgrade modulus
  Residual_Strength_Or_SPT,  // Soil_Residual_Strength when either is given, else Soil_SPT_N
  Rock_Strength,             // Soil_Strength, "Uniaxial compressive strength", rock stress
  Initial_Rock_Modulus,      // Soil_k_Top / Soil_k_Bottom, rock stress
  RQD,                       // Soil_RQD, %
  k_rm,                      // Soil_k_rm
  Cone_Tip_Resistance,       // Soil_qc, rock stress
  Field_Test,                // the test of i_Field_Test_Type and its value
  Elastic_Subgrade,          // Soil_k_Elastic, subgrade modulus
};

// The notes and warnings after the property lines of a plain block, in the
// order the row lists them; each is written only when its condition holds.
enum class Soil_Echo_Note : int {
  Default_Epsilon_50,             // Soil_Eps50 of the top not given
  Default_Epsilon_50_Then_Blank,  // the same note followed by a blank line
  Default_Subgrade_k,             // neither Soil_k_Top nor Soil_k_Bottom given
  Liquefied_Depth_Limit,          // the layer ends deeper than 6 m below the ground surface
  Hybrid_Depth_Limit,             // the same, with the hybrid model's text
  Hybrid_Input_Notes,             // which of SPT, residual strength and epsilon-50 is used
};

// The kind of a layer's block in the input echo.
enum class Soil_Echo_Block : int {
  Plain,         // property lines (Echo_Lines), then notes (Echo_Notes)
  Massive_Rock,  // strength, Poisson's ratio, the two modulus options and the rock type
  User_Curves,   // the two p-y curves of the layer
};

// A value of the summary table of soil properties; the number is its column
// (1..15). A column is shown when a layer's row lists a value in it.
enum class Soil_Summary_Cell : int {
  Cohesion,           // 1: Soil_Strength
  Friction_Angle,     // 2: Soil_Phi
  Rock_Strength,      // 3: Soil_Strength
  Massive_Rock_qu,    // 3: Soil_qu_Rock
  RQD,                // 4: Soil_RQD
  Epsilon_50,         // 5: Soil_Eps50, "default" where 0
  k_rm,               // 5: Soil_k_rm
  J_Factor,           // 6: Soil_J
  Subgrade_k,         // 7: Soil_k_Top / Soil_k_Bottom, "default" where 0
  Rock_Modulus_k,     // 8: Soil_k_Top / Soil_k_Bottom, "default" where 0
  Rock_Mass_Modulus,  // 8: Soil_Em of the top, or "Internally Computed"
  GSI,                // 9: Soil_GSI
  Piedmont_Test,      // 10 and 11: the test of i_Field_Test_Type and its value
  Loess_CPT,          // 10 and 11: "CPT" and Soil_qc
  Hybrid_SPT,         // 10 and 11: "(N1)60-cs" and Soil_SPT_N
  Elastic_k,          // 12: Soil_k_Elastic
  Intact_Modulus,     // 13: Soil_Ei
  Hoek_Brown_mi,      // 14: Soil_HB_mi
  Poisson_Ratio,      // 15: Soil_Poisson
};

// When a code's criterion runs in the rock pre-pass of a case, before its
// first p-y pass.
enum class Soil_Pre_Pass : int {
  None,             // never
  Every_Case,       // every case: load cases, LRFD combinations, supplementary analyses
  Load_Cases_Only,  // load cases and LRFD combinations, not the supplementary analyses
};

// The facts of one soil code. The rows live in one table indexed by the code
// (input/soil_code_traits.cpp); every reader, echo, pass and correction reads
// its row instead of testing codes. A field that does not apply is false or
// empty.
struct Soil_Code_Traits {
  int i_Code;             // SOIL_* code; equals the row's index (checked at compile time)
  std::string_view Text;  // entry of Soil_Code_Table (at most SOIL_CODE_LENGTH characters)
  Soil_Class Class;
  // Echo line after "Layer " and the layer number; empty: the echo writes no
  // block for the layer and the summary treats it as a layer without code.
  std::string_view Echo_Description;
  // The kind of the echo's block, and the property lines and notes of a
  // plain block (after the depths and unit weights).
  Soil_Echo_Block Echo_Block;
  std::span<const Soil_Echo_Line> Echo_Lines;
  std::span<const Soil_Echo_Note> Echo_Notes;
  // The values the summary table of soil properties shows for the layer.
  std::span<const Soil_Summary_Cell> Summary_Cells;
  // The soil type of the summary table over two lines of
  // SOIL_SUMMARY_HEADING_WIDTH characters, and its name in a field of
  // SOIL_TYPE_NAME_WIDTH; empty (blanks) for a code without criterion.
  Soil_Type_Text Summary_Heading1, Summary_Heading2, Type_Name;
  // Values of the layer's top and of its bottom property record, in order;
  // empty for "User p-y" (reads curves, Class User) and "Frz Soil".
  std::span<const Soil_Property_Value> Property_Records;
  // Values the layer has once, at its top: after reading, its bottom point
  // takes them from the top point whatever the bottom record gave. Real or
  // integer point columns only.
  std::span<const Soil_Property_Value> Top_Values_For_Layer;
  // Soil_Strength holds a rock strength in psi: the US conversion leaves it.
  bool b_Strength_In_psi;
  // Raises the rock-layer count of the p-y pass for the layers below it (they
  // take their true depth instead of the equivalent depth).
  bool b_Rock_In_Pass;
  // Whether its criterion runs in the rock pre-pass of a case.
  Soil_Pre_Pass Rock_Pre_Pass;
  // The layering correction gives this layer and every layer below it the
  // true depth, and writes no integrals for them.
  bool b_Rock_For_Layering;
  // The criterion is evaluated for the (+) and (-) direction on sloping
  // ground in report mode: Walk_PY_Layer and the "Line 6" count read it.
  bool b_Sloping_Ground;
};

// The row of soil code i_Code (1 .. SOIL_CODE_COUNT); for any other number a
// row that is off in every field (Class Other, no text, no record).
const Soil_Code_Traits& Soil_Code_Row(int i_Code);

// The row of the code of soil layer L (from 1).
const Soil_Code_Traits& Soil_Code_Row_Of_Layer(int L);

// Builds Run_State.Soil_Code_Table from the texts of the rows: "SoftClay" ..
// "Frz Soil", then two "Undefined".
void Build_Soil_Code_Table();

// The soil type of code k in the report, from its row: the two 19-character
// heading lines of the summary table and the 34-character type name. Blanks
// for a code without criterion or outside the table.
void Write_Soil_Type_Heading1(int k);
void Write_Soil_Type_Heading2(int k);
void Write_Soil_Type_Name(int k);  // not called by the run
