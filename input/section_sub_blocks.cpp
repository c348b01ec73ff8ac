// Concrete, rebar and strand sub-blocks of a concrete pile section in the SECTIONS block.
#include "input/section_sub_blocks.hpp"

#include <string>
#include <string_view>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/bar_placement.hpp"
#include "input/block_reading.hpp"
#include "input/input_model.hpp"
#include "input/input_reader.hpp"
#include "input/section_records.hpp"
#include "input/strand_table.hpp"
#include "input/unit_labels.hpp"

namespace {

// Lowest f'c (psi) at which the tension branch of the concrete curve exists,
// 1 + Fr/f'c >= 0: Fr = -7.5 sqrt(f'c) with bars, -4 sqrt(f'c) with strands.
constexpr double LOWEST_FC_WITH_BARS = 56.25;
constexpr double LOWEST_FC_WITH_STRANDS = 16.0;

// Small dimensions are read in mm in SI runs and stored in m; areas in mm2.
double Small_Length_Divisor() { return Unit_System.rd_Small_Length_Per_Length; }
// Areas need the divisor twice: with mm stored as m it is 1000, so 500 mm2 is divided by 1,000,000
// and kept as 0.0005 m2.
double Small_Area_Divisor() { return Small_Length_Divisor() * Small_Length_Divisor(); }

// "SECTIONS block, section 2, " followed by `What`.
std::string Section_Label(int k, std::string_view What) {
  std::string Label = "SECTIONS block, section " + std::to_string(k) + ", ";
  Label += What;
  return Label;
}

// Reads one double or int by itself. Callers add no message when it returns false; they only stop,
// leaving in the section whatever was stored before.
template <typename T>
bool Read_One(T& Value, int k, std::string_view What) {
  return Read_Single_Value(Section_Label(k, What), Value);
}

// A count read as `What` and checked against i_Max (`Noun` names it in the
// error); stored in Count only when it is in range.
bool Read_Count(int& Count, int k, std::string_view What, int i_Max, std::string_view Noun) {
  // The count passes through a local because later loops use it to index fixed arrays. After a
  // failed read or check, Count still holds its former value.
  int n = 0;
  if (!Read_One(n, k, What)) return false;
  if (!Check_Count(n, i_Max, Section_Label(k, Noun))) return false;
  Count = n;
  return true;
}

// Callers compare the returned line as a whole with the option texts, so a difference in case or
// wording makes it another option.
bool Read_Option(std::string& Line, int k, std::string_view What) {
  return Read_Keyword_Line(Line, Section_Label(k, What));
}

// Each caller follows this with its own return, so that nothing more of the sub-block is read
// after the error.
void Raise_Out_Of_Range(int k, std::string_view Detail) {
  Raise_Input_Error(ERROR_INPUT_OUT_OF_RANGE, "Section " + std::to_string(k) + ": " +
                                                  std::string(Detail));
}

// f'c below which the concrete curve of the section's type has no tension branch.
bool Check_Concrete_Strength(const Pile_Section_Data& S, int k) {
  // This relies on the numbering of the stored types: the concrete types with bars are 0 to 3 and
  // the prestressed ones 5 to 10. A new concrete type with bars numbered above 4 would get the
  // strand limit.
  const bool b_Strands = S.i_Section_Type >= SECTION_ROUND_PRESTRESSED;
  const double rd_Lowest = b_Strands ? LOWEST_FC_WITH_STRANDS : LOWEST_FC_WITH_BARS;
  // The limits are in psi, so the strength is converted first. In an SI run 300 kPa is about 43.5
  // psi, which is refused for a section with bars, whose limit of 56.25 psi is about 388 kPa.
  const double rd_Fc_psi = S.ConcreteStrength / Unit_System.rd_Stress_Per_Psi;
  // The limit itself is accepted, since the tension factor is then exactly zero. A NaN fails the
  // comparison and goes on to the error.
  if (rd_Fc_psi >= rd_Lowest) return true;
  // The limit is turned back into the unit of the run, so that the message shows both strengths in
  // the same unit.
  const std::string Lowest = Value_Text(rd_Lowest * Unit_System.rd_Stress_Per_Psi) +
                             std::string(Unit_System.b_SI ? " kPa" : " psi");
  Raise_Out_Of_Range(k, "the concrete strength f'c = " + Value_Text(S.ConcreteStrength) +
                            " is below " + Lowest + ", the least for which the concrete curve " +
                            (b_Strands ? "of a prestressed section" : "of a section with bars") +
                            " is defined.");
  return false;
}

// The lines are views, so a text built at run time, such as Expecting in Read_Concrete_Curve, must
// stay alive until the call returns.
void Write_Both(std::initializer_list<std::string_view> Lines) {
  for (Output_Unit* Unit : {&Report(), &Messages()}) Write_Lines(*Unit, Lines);
}

// The input concrete curve: its point count and points (number, two values).
// A point out of order shows the option line, which stands on line
// i_Option_Line of the input file.
bool Read_Concrete_Curve(Pile_Section_Data& S, int k, const std::string& Option_Line,
                         long long i_Option_Line) {
  S.b_Input_Concrete_Curve = true;
  if (!Read_Count(S.i_Concrete_Curve_Points, k, "i_Concrete_Curve_Points",
                  MAX_CONCRETE_CURVE_POINTS, "number of concrete curve points"))
    return false;
  const int n = S.i_Concrete_Curve_Points;
  const std::string Name = Section_Label(k, "concrete curve point");
  for (int i = 1; i <= n; ++i) {
    int i_Point = 0;
    double rd_1 = 0.0, rd_2 = 0.0;
    Input_Record Record(Name, i);
    if (!Record.Integer(i_Point).Real(rd_1).Real(rd_2).Ok()) return false;
    // Points must be numbered 1, 2, 3 and so on without gaps. With points 1, 2, 4 the third record
    // stops the reading with "Expecting line no. 3 but line no. 4 was read". A record that gives
    // no number leaves 0 and is refused the same way.
    if (i_Point != i) {
      const std::string Expecting = "Expecting line no. " + std::to_string(i) +
                                    " but line no. " + std::to_string(i_Point) + " was read";
      Write_Both({"",
                  "INPUT ERROR - Sequence error encountered when reading concrete stress-strain "
                  "curve",
                  "", Expecting, "", ""});
      Raise_Unrecognized_Line(Option_Line, i_Option_Line);
      return false;
    }
    // The values are stored only after the point number has been accepted, so a record out of
    // order changes neither array.
    S.ConcreteCurveValue1(i) = rd_1;
    S.ConcreteCurveValue2(i) = rd_2;
  }
  return true;
}

// Bars placed on a circle, then moved by the cage offset.
void Read_Rebar_In_Circle(Pile_Section_Data& S, int k) {
  // The section diameter must already be stored, because the placement at the end measures the
  // circle from it. NumBars and the per-bar arrays are filled as for bars given one by one, so
  // loops over the bars need not know how they were arranged.
  S.b_Rebar_In_Circle = true;
  if (!Read_One(S.BarYieldStress, k, "BarYieldStress")) return;
  if (!Read_One(S.BarModulus, k, "BarModulus")) return;
  if (!Read_One(S.i_Number_of_Bundles, k, "i_Number_of_Bundles")) return;
  if (!Read_One(S.i_Bars_Per_Bundle, k, "i_Bars_Per_Bundle")) return;
  // The product is formed in 64 bits because two large int values can overflow: 100000 bundles of
  // 50000 bars make 5,000,000,000, beyond a 32-bit int.
  const long long Bars = static_cast<long long>(S.i_Number_of_Bundles) * S.i_Bars_Per_Bundle;
  if (Bars > MAX_SECTION_BARS) {
    // The limit is already known to be exceeded, so Check_Count is called for its error alone and
    // its answer is not used. The product is capped at the largest 32-bit int before the cast,
    // which could otherwise change its value.
    Check_Count(Bars > 2147483647LL ? 2147483647 : static_cast<int>(Bars), MAX_SECTION_BARS,
                Section_Label(k, "number of bars (bundles x bars per bundle)"));
    return;
  }
  // NumBars counts single bars, not bundles: 8 bundles of 2 give 16. It is set only after the
  // limit test, which keeps the loops below within the 300 slots of the bar arrays.
  S.NumBars = static_cast<int>(Bars);
  if (!Read_One(S.CircleBarDiameter, k, "CircleBarDiameter")) return;
  if (!Read_One(S.CircleBarArea, k, "CircleBarArea")) return;
  if (!Read_One(S.BarCover, k, "BarCover")) return;
  if (!Read_One(S.CageOffset, k, "CageOffset")) return;
  // The scaling has to come before the copies and the placement below. SectionDiameter is already
  // in the stored unit, and mixing it with a cover still in mm would put the bars in the wrong
  // place.
  S.CircleBarDiameter /= Small_Length_Divisor();
  S.CircleBarArea /= Small_Area_Divisor();
  S.BarCover /= Small_Length_Divisor();
  S.CageOffset /= Small_Length_Divisor();
  for (int i = 1; i <= S.NumBars; ++i) {
    S.BarDiameter(i) = S.CircleBarDiameter;
    S.BarArea(i) = S.CircleBarArea;
  }
  bool b_Placed = false;
  Position_Bars_In_Circle(S.BarX, S.BarY, S.SectionDiameter, S.BarCover, S.CircleBarDiameter,
                          S.i_Number_of_Bundles, S.i_Bars_Per_Bundle, b_Placed);
  // The offset is added only to positions computed just above; without a placement, BarY would
  // hold values that this call did not produce.
  if (b_Placed && S.CageOffset != 0.0)
    for (int i = 1; i <= S.NumBars; ++i) S.BarY(i) += S.CageOffset;
}

// Bars given one by one: number, index, diameter, area, x, y.
void Read_Rebar_One_By_One(Pile_Section_Data& S, int k) {
  S.b_Rebar_In_Circle = false;
  if (!Read_One(S.BarYieldStress, k, "BarYieldStress")) return;
  if (!Read_One(S.BarModulus, k, "BarModulus")) return;
  if (!Read_Count(S.NumBars, k, "NumBars", MAX_SECTION_BARS, "number of bars")) return;
  const int n = S.NumBars;
  const std::string Name = Section_Label(k, "bar");
  for (int i = 1; i <= n; ++i) {
    int i_Number = 0;  // not compared with i
    Input_Record Record(Name, i);
    // The values go straight into slot i, the position of the record in the list, whatever number
    // the record carries. The scaling waits for Ok, so a record that failed is not scaled.
    Record.Integer(i_Number).Integer(S.i_Bar_Index(i)).Real(S.BarDiameter(i));
    Record.Real(S.BarArea(i)).Real(S.BarX(i)).Real(S.BarY(i));
    if (!Record.Ok()) return;
    // In an SI run a bar of 25 mm and 491 mm2 becomes 0.025 m and 0.000491 m2. The coordinates are
    // lengths too and take the same divisor as the diameter.
    S.BarDiameter(i) /= Small_Length_Divisor();
    S.BarArea(i) /= Small_Area_Divisor();
    S.BarX(i) /= Small_Length_Divisor();
    S.BarY(i) /= Small_Length_Divisor();
  }
}

// A strand type outside the table: input error 135.
bool Check_Strand_Type(int k, int i_Type) {
  if (Find_Strand_Type(i_Type) != nullptr) return true;
  Raise_Invalid_Code(Section_Label(k, "strand type"), 0, i_Type);
  return false;
}

// A size index outside its type's column: input error 135 naming strand i.
bool Check_Strand_Size(int k, int i, int i_Type, int i_Size) {
  if (Is_Strand_Size(i_Type, i_Size)) return true;
  Raise_Invalid_Code(Section_Label(k, "size index of strand"), i, i_Size);
  return false;
}

// Strands placed by their pattern; false (with the error set) when the pattern
// cannot place them.
bool Place_Strands(Pile_Section_Data& S, int k) {
  const int n = S.i_Number_of_Strands;
  bool b_Placed = false;
  switch (S.i_Strand_Pattern) {
    case 0:
      // Strands on a circle are treated as bars in bundles of one: n bundles with 1 bar each.
      Position_Bars_In_Circle(S.BarX, S.BarY, S.SectionDiameter, S.StrandCover, S.StrandDiameter,
                              n, 1, b_Placed);
      return true;
    case 1:
    case 2: {
      // Counts of 0 and 1 pass both this test and the next one, which applies only from 4 strands
      // up.
      if (n == 2 || n == 3) {
        Raise_Out_Of_Range(k, "a square strand pattern needs 1 or at least 4 strands, not " +
                                  std::to_string(n) + ".");
        return false;
      }
      // Distance from the section centre to the strand centres on a side: a width of 14 in, a
      // strand of 0.5 in and a cover of 2 in give (14 - 0.5) / 2 - 2 = 4.75 in.
      const double rd_Half_Side = (S.SectionDiameter - S.StrandDiameter) / 2.0 - S.StrandCover;
      // With a width of 4 in the same strand and cover give -0.25 in, which is refused. The
      // negated form also refuses a NaN.
      if (n >= 4 && !(rd_Half_Side > 0.0)) {
        Raise_Out_Of_Range(k, "the strand square has a half-side of " + Value_Text(rd_Half_Side) +
                                  " (section width, strand diameter and cover).");
        return false;
      }
      if (S.i_Strand_Pattern == 1) {
        Position_Strands_Square_1(S.BarX, S.BarY, S.SectionDiameter, S.StrandCover,
                                  S.StrandDiameter, n, b_Placed);
      } else {
        Position_Strands_Square_2(S.BarX, S.BarY, S.SectionDiameter, S.StrandCover,
                                  S.StrandDiameter, n, b_Placed);
      }
      return true;
    }
    default:
      // No rule places them: the strands would all sit at stale positions.
      Raise_Invalid_Code(Section_Label(k, "strand pattern"), 0, S.i_Strand_Pattern);
      return false;
  }
}

// One type and one size serve all the strands, and the positions come from the pattern. The type
// and size are checked only after the last value has been read, so an unreadable later value is
// reported before an invalid type.
void Read_Autopositioned_Strands(Pile_Section_Data& S, int k) {
  S.b_Autoposition_Strands = true;
  if (!Read_One(S.i_Strand_Type, k, "i_Strand_Type")) return;
  if (!Read_One(S.i_Strand_Size, k, "i_Strand_Size")) return;
  if (!Read_Count(S.i_Number_of_Strands, k, "i_Number_of_Strands", MAX_SECTION_STRANDS,
                  "number of strands"))
    return;
  const int n = S.i_Number_of_Strands;
  if (!Read_One(S.InitialPrestressForce, k, "InitialPrestressForce")) return;
  if (!Read_One(S.PrestressLossFraction, k, "PrestressLossFraction")) return;
  if (!Read_One(S.StrandCover, k, "StrandCover")) return;
  // Scaled as soon as it is read, so that the cover is in the unit of SectionDiameter when
  // Place_Strands subtracts it.
  S.StrandCover /= Small_Length_Divisor();
  if (!Read_One(S.i_Strand_Pattern, k, "i_Strand_Pattern")) return;
  // The type is checked before the size, since a size index has a meaning only within the column
  // of its type.
  if (!Check_Strand_Type(k, S.i_Strand_Type)) return;
  if (!Check_Strand_Size(k, 1, S.i_Strand_Type, S.i_Strand_Size)) return;
  for (int i = 1; i <= n; ++i) {
    S.i_Strand_Size_Each(i) = S.i_Strand_Size;
    Assign_Strand_Properties(k, i, S.i_Strand_Type, S.i_Strand_Size);
  }
  // This must follow the loop, which supplies the properties of strand 1. With no strands nothing
  // has filled slot 1 here, so the two values are left as they were.
  if (n >= 1) {
    S.StrandDiameter = S.BarDiameter(1);
    S.StrandArea = S.BarArea(1);
  }
  // Placement comes last because it uses StrandDiameter, set just above. Its answer is not needed:
  // no step follows, and a pattern that cannot be placed has already raised its error.
  Place_Strands(S, k);
}

// Each strand brings its own size index and position, so no cover or pattern is read. The common
// type is checked before the loop because each size is looked up under it.
void Read_Manual_Strands(Pile_Section_Data& S, int k) {
  S.b_Autoposition_Strands = false;
  if (!Read_One(S.i_Strand_Type, k, "i_Strand_Type")) return;
  if (!Read_Count(S.i_Number_of_Strands, k, "i_Number_of_Strands", MAX_SECTION_STRANDS,
                  "number of strands"))
    return;
  const int n = S.i_Number_of_Strands;
  if (!Read_One(S.InitialPrestressForce, k, "InitialPrestressForce")) return;
  if (!Read_One(S.PrestressLossFraction, k, "PrestressLossFraction")) return;
  if (!Check_Strand_Type(k, S.i_Strand_Type)) return;
  const std::string Name = Section_Label(k, "strand");
  for (int i = 1; i <= n; ++i) {
    int i_Number = 0;
    int i_Size = -1;  // a record ended by a slash has no valid size
    Input_Record Record(Name, i);
    if (!Record.Integer(i_Number).Integer(i_Size).Real(S.BarX(i)).Real(S.BarY(i)).Ok()) return;
    S.BarX(i) /= Small_Length_Divisor();
    S.BarY(i) /= Small_Length_Divisor();
    // Unlike the bars, strands must be numbered in order. A record that gives no number leaves 0
    // and stops here; one that gives its number but no size passes this test and is stopped by the
    // size of -1.
    if (i_Number != i) {
      Report().Line_Of("INPUT ERROR - Input lines out-of-order for strand no. ");
      Report_Error("INP00095", 195);
      return;
    }
    // The size must be accepted before the properties are assigned from it. The coordinates are
    // already stored by then, so a refused strand keeps its position in the arrays but gets no
    // size.
    if (!Check_Strand_Size(k, i, S.i_Strand_Type, i_Size)) return;
    S.i_Strand_Size_Each(i) = i_Size;
    Assign_Strand_Properties(k, i, S.i_Strand_Type, i_Size);
  }
}

}  // namespace

// The section type must be stored before this call, because it selects the lowest strength
// allowed. The strength is read in the unit it is kept in and is not scaled, while the aggregate
// size is a small dimension and is. Nothing is returned: a failure shows only through the error
// raised.
void Read_Concrete_Properties(int k) {
  Messages().A("Reading concrete property data for Section ").I(k, 0).End_Line();
  Pile_Section_Data& S = Pile_Section.Section(k);
  if (!Read_One(S.ConcreteStrength, k, "ConcreteStrength")) return;
  if (!Check_Concrete_Strength(S, k)) return;
  if (!Read_One(S.AggregateSize, k, "AggregateSize")) return;
  S.AggregateSize /= Small_Length_Divisor();

  std::string Line;
  if (!Read_Option(Line, k, "concrete tensile strength option")) return;
  if (Line == "Use default concrete tensile strength") {
    // ConcreteTensileStrength is not touched on this branch and may hold an older value, so this
    // flag has to be consulted before that number is used.
    S.b_Default_Tensile_Strength = true;
  } else if (Line == "Override concrete tensile strength") {
    S.b_Default_Tensile_Strength = false;
    if (!Read_One(S.ConcreteTensileStrength, k, "ConcreteTensileStrength")) return;
  } else {
    Report().Blank_Line().Line_Of(
        "INPUT ERROR - Unrecognized command for concrete tensile strength option");
    Raise_Unrecognized_Line(Line, Run_Files.Input.Line_Number());
    return;
  }

  if (!Read_Option(Line, k, "concrete stress-strain option")) return;
  if (Line == "Input stress-strain curve for concrete") {
    // The line number is taken now, while the option line is the last one read; the curve records
    // would move it on before an error in them could be reported.
    Read_Concrete_Curve(S, k, Line, Run_Files.Input.Line_Number());
  } else if (Line == "Use internal stress-strain curve for concrete") {
    S.b_Input_Concrete_Curve = false;
  } else {
    Write_Both({"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"});
    Raise_Unrecognized_Line(Line, Run_Files.Input.Line_Number());
  }
}

// Takes up to two option lines: the first can end the sub-block with no bars, the second selects
// how the bars are given. The section type and diameter must be known by then, as a circular cage
// depends on both.
void Read_Rebar_Data(int k) {
  Messages().A("Reading rebar property data for Section ").I(k, 0).End_Line();
  Pile_Section_Data& S = Pile_Section.Section(k);
  std::string Line;
  if (!Read_Option(Line, k, "rebar continuation option")) return;
  if (Line == "No rebar") {
    // Only the count is cleared. The bar arrays may still hold values, so they must be read no
    // further than NumBars.
    S.NumBars = 0;
    return;
  }
  if (Line == "Rebar Arrangement Same As Section Above") {
    // Nothing is copied from the section above: the arrangement option and the bars themselves are
    // still expected and read after this line.
    S.b_Same_Rebar_As_Above = true;
  } else if (Line == "Rebar Arrangement Not Same As Section Above") {
    S.b_Same_Rebar_As_Above = false;
  } else {
    Report().Blank_Line().Line_Of(
        "INPUT ERROR - Unrecognized command for rebar continuation from section above option");
    Report_Error("INP00095", 195);
    return;
  }
  if (!Read_Option(Line, k, "rebar arrangement option")) return;
  if (Line == "Rebar in circle") {
    if (S.i_Section_Type == SECTION_RECTANGULAR_CONCRETE) {
      // Nothing places bars on a circle in a rectangle: its bars would have no positions.
      Raise_Out_Of_Range(k, "a rectangular section takes its bars one by one (\"Rebar in "
                            "noncircular pattern\"), not on a circle (\"Rebar in circle\").");
      return;
    }
    Read_Rebar_In_Circle(S, k);
  } else if (Line == "Rebar in noncircular pattern") {
    Read_Rebar_One_By_One(S, k);
  }
  // Any other line ends the sub-block with nothing more read.
}

// Strands share the arrays BarX, BarY, BarDiameter and BarArea with the bars, but are counted in
// i_Number_of_Strands. Reading both for the same section would let the later one overwrite the
// earlier. The limit of 150 strands fits within the 300 slots.
void Read_Prestressing_Strands(int k) {
  Messages().A("Reading prestressing strand data for Section ").I(k, 0).End_Line();
  Pile_Section_Data& S = Pile_Section.Section(k);
  std::string Line;
  if (!Read_Option(Line, k, "strand option")) return;
  if (Line == "Autoposition strands") {
    Read_Autopositioned_Strands(S, k);
  } else if (Line == "Manually-positioned strands") {
    Read_Manual_Strands(S, k);
  } else {
    // The number printed is the section's: the option line belongs to no strand.
    Report().A("INPUT ERROR - Unrecognized input for strand no. ").I(k, 0).End_Line();
    Report().Blank_Line();
    Report_Error("INP00095", 195);
  }
}
