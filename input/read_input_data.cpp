// Reader of the input data file: keyword dispatch, TITLE, and the checks made after END.
#include "input/input_reader.hpp"

#include <span>
#include <string>
#include <string_view>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/axial_thrust_list.hpp"
#include "input/block_reading.hpp"
#include "input/input_model.hpp"
#include "input/lrfd_records.hpp"
#include "input/section_reader.hpp"
#include "input/section_records.hpp"
#include "input/soil_reader.hpp"
#include "input/soil_records.hpp"

namespace {

// How far above the pile head the ground surface may lie, in pile lengths. A
// ground higher than that leaves the pile hanging in air, and it would send
// the equivalent-depth searches of the layering correction that far down.
constexpr double MAX_GROUND_HEIGHT_IN_PILE_LENGTHS = 10.0;

// Compared in this order; the first keyword equal to the whole line selects
// the block. "END" is handled by the loop.
constexpr Keyword_Entry kKeywords[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Analysis_Options},
    {"SECTIONS", Read_Section_Data},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_PY_Multipliers},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors},
    {"LOADING", Read_Pile_Head_Loads},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_PY_Multipliers},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness_Data},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data},
};

// A lateral analysis: the ground surface (the top of layer 1, in the units of
// the file like the pile length) at most MAX_GROUND_HEIGHT_IN_PILE_LENGTHS
// pile lengths above the pile head; else input error 137.
bool Check_Ground_Height() {
  if (Soil_Layer.i_Number_of_Layers < 1) return true;
  const double G = Soil_Layer.XGroundSurface;
  const double rd_Highest = -MAX_GROUND_HEIGHT_IN_PILE_LENGTHS * Pile_Property_Profile.PileLength;
  if (G >= rd_Highest) return true;
  Raise_Input_Error(ERROR_INPUT_INCONSISTENT,
                    "SOIL LAYERS block, layer 1: the top depth " + Value_Text(G) +
                        " puts the ground surface more than 10 pile lengths (" +
                        Value_Text(-rd_Highest) + ") above the pile head.");
  return false;
}

// Options that only the whole file settles, in this order: the unit system;
// the limits of a lateral analysis (a missing limit line leaves 0, which fails
// its range test) and its ground surface; a section that needs the section
// analysis while no ComputeEIOnly line chose one; the interaction option, which builds no list
// of thrusts, together with a section analysis; a lateral LRFD run without
// load combinations, which would analyse nothing (its loads are the
// combinations; a LOADING block is not used).
void Check_Input_After_End() {
  const Analysis_Options_Record& O = Analysis_Options;
  if (O.IUNITS != UNITS_US && O.IUNITS != UNITS_SI) {
    Raise_Input_Error(ERROR_INPUT_INCONSISTENT,
                      "The OPTIONS block has no valid Units line: add \"Units USCS\" or "
                      "\"Units SI\".");
    return;
  }
  if (O.i_Analysis_Type != ANALYSIS_EI_ONLY) {
    if (!Check_Number_Pile_Increments(O.NumberPileIncrements)) return;
    if (!Check_Iterations_Limit(O.IterationsLimit)) return;
    if (!Check_Max_Deflection_Limit(O.MaxDeflectionLimit)) return;
    if (!Check_Ground_Height()) return;
  }
  if (O.i_Analysis_Type != ANALYSIS_EI_ONLY && O.i_Analysis_Type != ANALYSIS_LATERAL) {
    for (int s = 1; s <= Pile_Section.i_Number_of_Sections && s <= MAX_SECTIONS; ++s) {
      if (!Section_Type_Needs_Section_Analysis(Pile_Section.Section(s).i_Section_Type)) continue;
      Raise_Input_Error(
          ERROR_INPUT_INCONSISTENT,
          "Pile section " + std::to_string(s) +
              " needs the nonlinear section analysis, but the OPTIONS block has no "
              "ComputeEIOnly line: add \"ComputeEIOnly NO\".");
      return;
    }
  }
  if (O.ComputeInteraction &&
      (O.i_Analysis_Type == ANALYSIS_EI_ONLY || O.i_Analysis_Type == ANALYSIS_LATERAL)) {
    Raise_Input_Error(ERROR_INPUT_NOT_SUPPORTED,
                      "ComputeInteraction YES cannot be combined with ComputeEIOnly YES or NO: "
                      "the interaction option builds no list of axial thrusts for the section "
                      "analysis.");
    return;
  }
  if (O.UseLRFD && O.i_Analysis_Type != ANALYSIS_EI_ONLY &&
      LRFD_Load_Combination.i_Number_of_LRFD_Combinations < 1) {
    Raise_Input_Error(ERROR_INPUT_NO_LRFD_COMBINATION,
                      "The LRFD FACTORS AND CASES block is missing.");
  }
}

}  // namespace

std::span<const Keyword_Entry> Input_Keywords() { return kKeywords; }

std::string Input_Line_Place(long long i_Line, bool b_Blank) {
  std::string Place = "Line ";
  Append_Iw(Place, i_Line, 0);
  Place += b_Blank ? " of the input file; the line is blank." : " of the input file.";
  return Place;
}

namespace {

// The block of input error 99, to the report and then to the run-message
// file, and the error: the heading, `Sentence`, the line as a 256-character
// field when one is shown (`Line` not null), and where the line stands.
void Raise_Error_99(std::string_view Sentence, const std::string_view* Line, long long i_Line) {
  Fixed_Text<Text_Input_File::MAX_LINE> Field;
  bool b_Blank = false;
  if (Line != nullptr) {
    Field.Assign(*Line);
    b_Blank = Line->find_first_not_of(" \t") == std::string_view::npos;
  }
  const std::string Place = Input_Line_Place(i_Line, b_Blank);
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Write_Lines(*Unit, {"", "", "***** Input Error No. 99 *****", "", Sentence});
    if (Line != nullptr) Unit->Blank_Line().Line_Of(Field.View());
    Write_Lines(*Unit, {Place, "", ""});
  }
  Report_Error("INP00099", 199);
}

}  // namespace

void Raise_Unrecognized_Line(std::string_view Line, long long i_Line) {
  Raise_Error_99("The following line is unrecognized or is out-of-order", &Line, i_Line);
}

void Raise_Out_Of_Order_Line(long long i_Line) {
  Raise_Error_99("The input line was unrecognized or is out-of-order", nullptr, i_Line);
}

void Read_Title() {
  Messages().Line_Of("Reading title data");
  for (int i = 1; i <= TITLE_LINES; ++i)
    if (!Read_Text_Record(Problem_Title.Line(i), "TITLE block")) return;
}

void Read_Input_Data() {
  Messages().Line_Of("Input of data begun").Blank_Line();
  std::string Line;
  for (;;) {
    if (!Read_Keyword_Line(Line, "the keyword blocks (the line END is missing)")) return;
    if (Line == "END") break;
    const Keyword_Entry* Match = nullptr;
    for (const Keyword_Entry& Entry : Input_Keywords()) {
      if (Line == Entry.Keyword) {
        Match = &Entry;
        break;
      }
    }
    if (Match == nullptr) {
      Raise_Unrecognized_Line(Line, Run_Files.Input.Line_Number());
      return;
    }
    Match->Read_Block();
    if (i_Error_Number > 0) return;
  }

  Check_Input_After_End();
  if (i_Error_Number > 0) return;
  // The interaction option analyses no section for a list of thrusts, and
  // without a pile section there is nothing to analyse.
  if (Analysis_Options.ComputeInteraction) return;
  if (Pile_Section.i_Number_of_Sections < 1) return;
  if (Analysis_Options.UseLRFD) {
    Build_LRFD_Axial_List();
  } else {
    Build_Axial_Thrust_List();
  }
}
