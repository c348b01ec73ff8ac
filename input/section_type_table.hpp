// What the engine knows about each stored section type: one row per type, read by reader, echo, solution and section analysis.
#pragma once

#include <string_view>

#include "input/section_records.hpp"

// Groups of value records that follow the section type in the SECTIONS block,
// in the order of a row's Records; the reader maps each group to its records.
enum class Section_Record_Group {
  None,                   // ends the list
  Length_And_Shear,       // SectionLength, ShearCapacity
  Length,                 // SectionLength alone
  Rectangular,            // SectionDepth, SectionWidth (the depth is also the diameter)
  Diameter,               // SectionDiameter
  Casing,                 // SectionDiameter and the casing or pipe wall, Fy, E
  Core,                   // the steel core: diameter, wall, Fy, E
  Void,                   // VoidDiameter
  Chamfer,                // CornerChamfer
  Shear_Bottom,           // ShearCapacityBottom
  Elastic_Shape,          // shape code, modulus and the shape's records
  Elastic_Plastic_Shape,  // the same with the plastic moments
  User_Curves             // moment-EI or moment-curvature curves per thrust
};

// Sub-blocks read after the value records.
enum class Section_Sub_Blocks { None, Concrete_And_Rebar, Concrete_And_Strands };

// The analysis that builds the section's bending-stiffness curves.
enum class Section_Analysis_Route {
  Moment_Curvature,  // sliced section, curvature stepping
  Elastic,           // constant E I
  Elastic_Plastic,   // E I up to the plastic moment
  Input_Curves       // the user's moment-curvature curves
};

// The width the property profile takes from the section record.
enum class Profile_Width_Source { Section_Width, Section_Diameter, Elastic_Shape, None };

// One dimension line of the input echo.
struct Section_Echo_Line {
  std::string_view Label;
  double Pile_Section_Data::*Field = nullptr;  // nullptr: no line
};

// Composition kinds of a section (Section_Kind of the section analysis state,
// section/section_state.hpp), as the rows give them. 4 and 8 are assigned to no type.
constexpr int KIND_RECTANGLE = 1;             // solid square or rectangle
constexpr int KIND_RECTANGLE_VOID = 2;        // square with a circular hollow core
constexpr int KIND_CIRCLE = 3;                // solid circle
constexpr int KIND_CIRCLE_VOID = 5;           // circle with a circular hollow core
constexpr int KIND_CASED = 6;                 // circle in a permanent steel casing
constexpr int KIND_CASED_CORE = 7;            // casing with a steel core
constexpr int KIND_PIPE = 9;                  // steel pipe
constexpr int KIND_OUTLINE = 10;              // eight-point outline (octagon, chamfered square)
constexpr int KIND_OUTLINE_VOID = 11;         // eight-point outline with a circular hollow core

// Reinforcement codes of ReinforcementType (section/section_state.hpp).
constexpr int REINFORCEMENT_NONE = 1;       // steel pipe
constexpr int REINFORCEMENT_BARS = 2;       // reinforcing bars
constexpr int REINFORCEMENT_FIRST_STRAND = 4;
constexpr int REINFORCEMENT_LAST_STRAND = 9;
constexpr int REINFORCEMENT_PRESTRESSED = 3;  // this code and above mark a prestressed section

constexpr int MAX_SECTION_RECORD_GROUPS = 4;
constexpr int MAX_SECTION_ECHO_LINES = 3;
constexpr int KIND_NOT_SET = 0;  // the type sets no Section_Kind (the previous one stays)

struct Section_Type_Traits {
  int i_Type;  // the stored type, equal to the row's index
  // Heading of the dimensions block (types 0 to 10); for type 3 the filled
  // core's, Name_Void_Core the hollow core's. Empty: the type writes no block.
  std::string_view Name{};
  std::string_view Name_Void_Core{};
  // Input echo: text after "Section k" (type 3: filled core, then void core);
  // Echo_Type_Value, when not empty, is printed after "Section type" instead.
  std::string_view Identification{};
  std::string_view Identification_Void_Core{};
  std::string_view Echo_Type_Value{};
  Section_Echo_Line Echo_Lines[MAX_SECTION_ECHO_LINES]{};
  bool b_Echo_Shear{};  // the echo prints the shear capacity line
  // Reader.
  bool b_Readable{};    // the reader accepts the type
  Section_Record_Group Records[MAX_SECTION_RECORD_GROUPS]{};
  Section_Sub_Blocks Sub_Blocks{};
  // Property profile.
  Profile_Width_Source Profile_Width{};
  bool b_Pipe_Stiffness{};     // the profile gets E, I and A of a steel pipe
  bool b_Elastic{};            // E, I and A come from the elastic records (11, 12)
  bool b_Records_Depths{};     // the record keeps its top and bottom depths
  // Section analysis.
  bool b_Needs_Section_Analysis{};  // no bending stiffness without it
  Section_Analysis_Route Analysis{};
  int i_Kind{};                 // Section_Kind, or KIND_NOT_SET
  int i_Kind_Square_Corners{};  // Section_Kind with a corner chamfer of 0
  int i_Prestress_Shape_Code{}; // 0: not set
  int i_Concrete_Model{};       // 2 with concrete, 1 for the steel pipe
  int i_Core_Concrete_Model{};  // 0: not set
  int i_Reinforcement_Type{};   // 1 none, 2 bars; 0: set by the strand type or not set
};

// The row of stored type i_Type (0..14), or nullptr for any other value.
const Section_Type_Traits* Find_Section_Type(int i_Type);
