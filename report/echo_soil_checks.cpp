// Soil profile checks: depth below the tip, unit-weight warnings, soil summary table.
#include <optional>
#include <string>
#include <string_view>

#include "base/errors.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_code_traits.hpp"
#include "input/soil_records.hpp"
#include "input/unit_labels.hpp"
#include "report/input_echo_parts.hpp"

namespace {

// A layer of class rock: its unit weight is checked against the rock limits.
bool Is_Rock_Code(int i_Code) { return Soil_Code_Row(i_Code).Class == Soil_Class::Rock; }

// A layer without an echo block has echo code 0, so its class is that of whatever row
// Soil_Code_Row gives for 0.
bool Is_Rock_Layer(int L) { return Is_Rock_Code(Soil_Echo_Code(L)); }

// ---------------------------------------------------------------------------
// Unit-weight checks.

struct Unit_Weight_Range {
  double rd_Min, rd_Max;
  int i_Min_Layer, i_Max_Layer;
};

// Range of the top and bottom unit weights over the layers of one class from
// layer `First` down (ties keep the earlier layer).
Unit_Weight_Range Scan_Unit_Weights(int First, int N, bool b_Rock) {
  // First must be at least 1 and must itself belong to the wanted class, because its top weight
  // seeds both extremes without a class test. Print_Soil_Checks_And_Summary ensures this by
  // passing the first layer it found of that class.
  const Soil_Layer_Record& S = Soil_Layer;
  Unit_Weight_Range R{S.Soil_Unit_Weight(2 * First - 1), S.Soil_Unit_Weight(2 * First - 1), First,
                      First};
  for (int L = First; L <= N; ++L) {
    // Layers of the other class may lie in between and are passed over. Soil at 110, rock at 150
    // and soil at 60 give a soil range of 60 (layer 3) to 110 (layer 1).
    if (Is_Rock_Layer(L) != b_Rock) continue;
    for (int j = 2 * L - 1; j <= 2 * L; ++j) {
      const double w = S.Soil_Unit_Weight(j);
      if (w > R.rd_Max) {
        R.rd_Max = w;
        R.i_Max_Layer = L;
      }
      if (w < R.rd_Min) {
        R.rd_Min = w;
        R.i_Min_Layer = L;
      }
    }
  }
  return R;
}

// Limits and warning texts for one class in one unit system. The message-file and report wordings
// are held apart because they differ in places, such as "or" against "to" in the US limits.
struct Unit_Weight_Limits {
  double rd_Low, rd_High;
  std::string_view Subject_Messages;  // the line naming the class, message file
  std::string_view Subject_Report;    // the same line in the report
  std::string_view Limits_Messages;   // the line of limits, message file
  std::string_view Limits_Report;     // the same line in the report
};

// The first index is the unit system (0 US, 1 SI) and the second the class (0 soil, 1 rock);
// Check_Unit_Weights depends on this order. The numbers also stand inside the texts, so a changed
// limit must be changed in both places.
constexpr Unit_Weight_Limits kLimits[2][2] = {
    // US customary: soil, rock.
    {{20.0, 140.0, "Values entered for effective unit weights of soil were outside the limits of ",
      "Values entered for effective unit weights of soil were outside the limits of ",
      "20 pcf or 140 pcf.", "20 pcf to 140 pcf."},
     {50.0, 150.0, "Values entered for effective unit weight of rock were outside the limits of ",
      "Values entered for effective unit weight of rock were outside the limits of ",
      "50 pcf or 150 pcf.", "50 pcf to 150 pcf."}},
    // SI: soil, rock.
    {{3.15, 22.0, "Values entered for effective unit weight of soil were outside the limits of ",
      "Values entered for effective unit weights of soil were outside the limits of ",
      "3.15 kN/m3 to 22 kN/m3.", "3.15 kN/m3 to 22 kN/m3."},
     {7.9, 23.6, "Values entered for effective unit weight of rock were outside the limits of ",
      "Values entered for effective unit weight of rock were outside the limits of ",
      "7.9 kN/m3 to 23.6 kN/m3.", "7.9 kN/m3 to 23.6 kN/m3."}}};

constexpr std::string_view WARNING_HEADING = "**** Warning - Possible Input Data Error ****";

void Write_Extreme_Line(std::string_view Which, int L, double rd_Value, std::string_view Unit) {
  Output_Unit& Out = Report();
  Out.A("The ")
      .A(Which)
      .A(" input value, in layer ")
      .I(L, 3)
      .A(", for effective unit weight = ")
      .F(rd_Value, 0, 2)
      .A(Unit)
      .End_Line();
  Out.Blank_Line();
}

// First is 0 when the profile has no layer of the class, and then nothing is checked. Unknown
// units also end the check, since no set of limits applies.
void Check_Unit_Weights(int First, int N, bool b_Rock) {
  if (First < 1 || !Unit_System.b_Known) return;
  // The US and SI warnings differ in their lines, not only in their units.
  const bool b_US = Unit_System.b_US;
  const Unit_Weight_Limits& Limits = Unit_System.Pick(kLimits[0], kLimits[1])[b_Rock ? 1 : 0];
  const Unit_Weight_Range R = Scan_Unit_Weights(First, N, b_Rock);
  // A weight equal to a limit passes. US soil from 15 to 140 pcf sets the low flag but not the
  // high one, so the warning is followed by the minimum line alone.
  const bool b_Low = R.rd_Min < Limits.rd_Low;
  const bool b_High = R.rd_Max > Limits.rd_High;
  if (!b_Low && !b_High) return;
  // Besides the blank lines, the place of the closing request differs: SI writes it to the report
  // within this block, US writes it after the extreme lines at the end.
  if (b_US) {
    Write_Lines(Messages(),
                {"", WARNING_HEADING, "", Limits.Subject_Messages, Limits.Limits_Messages, "",
                 "This data may be erroneous. Please check your data.", ""});
    Write_Lines(Report(),
                {"", WARNING_HEADING, "", Limits.Subject_Report, Limits.Limits_Report, ""});
  } else {
    Write_Lines(Messages(),
                {"", WARNING_HEADING, "", Limits.Subject_Messages, Limits.Limits_Messages,
                 "The input data may be erroneous. Please check your data.", ""});
    Write_Lines(Report(), {"", WARNING_HEADING, "", Limits.Subject_Report, Limits.Limits_Report,
                           "The input data may be erroneous. Please check your data.", ""});
  }
  const std::string_view Unit = Unit_System.Pick(" pcf", " kN/m3");
  if (b_Low) Write_Extreme_Line("minimum", R.i_Min_Layer, R.rd_Min, Unit);
  if (b_High) Write_Extreme_Line("maximum", R.i_Max_Layer, R.rd_Max, Unit);
  if (b_US) Write_Lines(Report(), {"This data may be erroneous. Please check your data.", ""});
}

// ---------------------------------------------------------------------------
// Summary table.

constexpr int SUMMARY_COLUMNS = 15;

// A column of the table. A layer whose code shows no value in the column
// writes "--", except in the columns of massive rock's intact modulus,
// Hoek-Brown mi and Poisson's ratio, where every layer writes its value.
struct Summary_Column {
  // The heading texts and the cells below them are ten characters wide, which keeps the columns
  // aligned. The third line has one text for each unit system.
  std::string_view Line1, Line2, Line3_US, Line3_SI;
  std::optional<Soil_Summary_Cell> Every_Code;  // what every layer writes, or none
};

constexpr std::string_view BLANK10 = "          ";
constexpr std::string_view NOT_USED = "    --    ";
constexpr std::string_view DEFAULT_CELL = "  default ";

// Columns 1 to 15 (index 0 to 14).
constexpr Summary_Column kColumns[SUMMARY_COLUMNS] = {
    {" Undrained", " Cohesion ", "    psf   ", "    kPa   ", {}},
    {" Angle of ", " Friction ", "    deg.  ", "   deg.   ", {}},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   ", {}},
    {BLANK10, "   RQD %  ", BLANK10, BLANK10, {}},
    {"    E50   ", "    or    ", "    krm   ", "    krm   ", {}},
    {BLANK10, "     J    ", "  Factor  ", "  Factor  ", {}},
    {BLANK10, "    kpy   ", "    pci   ", "   kN/m3  ", {}},
    {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   ", {}},
    {" Geologic ", " Strength ", "   Index  ", "   Index  ", {}},
    {"  In-situ ", "   Test   ", "   Type   ", "   Type   ", {}},
    {"  In-situ ", "   Test   ", " Property ", " Property ", {}},
    {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3", {}},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   ", Soil_Summary_Cell::Intact_Modulus},
    {"Hoek-Brown", " Material ", " Index, mi", " Index, mi", Soil_Summary_Cell::Hoek_Brown_mi},
    {BLANK10, " Poisson's", "   Ratio  ", "   Ratio  ", Soil_Summary_Cell::Poisson_Ratio},
};

// Column 11 holds the value of the in-situ test whose name column 10 holds:
// both are written together, and shown together.
constexpr int TEST_TYPE_COLUMN = 10;
constexpr int TEST_PROPERTY_COLUMN = 11;

// The column (1..15) of a value of the summary.
int Column_Of(Soil_Summary_Cell Cell) {
  using Sc = Soil_Summary_Cell;
  // Some values share a column, such as Epsilon_50 and k_rm under the heading "E50 or krm". Column
  // 11 is returned by no case, since it follows column 10.
  switch (Cell) {
    case Sc::Cohesion: return 1;
    case Sc::Friction_Angle: return 2;
    case Sc::Rock_Strength:
    case Sc::Massive_Rock_qu: return 3;
    case Sc::RQD: return 4;
    case Sc::Epsilon_50:
    case Sc::k_rm: return 5;
    case Sc::J_Factor: return 6;
    case Sc::Subgrade_k: return 7;
    case Sc::Rock_Modulus_k:
    case Sc::Rock_Mass_Modulus: return 8;
    case Sc::GSI: return 9;
    case Sc::Piedmont_Test:
    case Sc::Loess_CPT:
    case Sc::Hybrid_SPT: return TEST_TYPE_COLUMN;
    case Sc::Elastic_k: return 12;
    case Sc::Intact_Modulus: return 13;
    case Sc::Hoek_Brown_mi: return 14;
    case Sc::Poisson_Ratio: return 15;
  }
  // Index 0 is a spare slot of the b_Shown array: marking it shows nothing, because the loops over
  // columns start at 1.
  return 0;
}

// Ten characters of number and three blanks make the 13-character pitch that the heading and the
// text cells share.
void Value_Cell(double rd_Value) {
  Write_Real_Field(rd_Value, 10);
  Write_Blanks(3);
}

void Text_Cell(std::string_view Text) {
  Write_Table_Cell10(Text);
  Write_Blanks(3);
}

// Zero stands for "not entered" in these columns. The test is for exact zero, so a tiny non-zero
// entry is written as a number.
void Value_Or_Default_Cell(double rd_Value) {
  if (rd_Value == 0.0) {
    Text_Cell(DEFAULT_CELL);
  } else {
    Value_Cell(rd_Value);
  }
}

// Columns 10 and 11 together: a 13-character test name and its value.
void Write_Test_Cells(std::string_view Test, double rd_Value) {
  Report().A(Test);
  Value_Cell(rd_Value);
}

// The Piedmont test of the layer's record j and its value; an unknown test
// writes the cells of a layer without test.
void Write_Piedmont_Test_Cells(int j) {
  const Soil_Layer_Record& S = Soil_Layer;
  // The test type is read at point j, so the top and bottom rows of a layer each follow their own
  // type.
  switch (S.i_Field_Test_Type(j)) {
    case 1:
      return Write_Test_Cells("    SPT      ", S.Soil_SPT_N(j));
    case 2:
      return Write_Test_Cells("    CPT      ", S.Soil_qc(j));
    case 3:
      return Write_Test_Cells("    DMT      ", S.Soil_E_DMT(j));
    case 4:
      return Write_Test_Cells("    PMT      ", S.Soil_E_PMT(j));
    default:
      // Two cells, because the caller skips column 11 and the rest of the row would otherwise move
      // 13 characters to the left.
      Text_Cell(NOT_USED);
      Text_Cell(NOT_USED);
      return;
  }
}

// Value `Cell` of layer L at its top or bottom.
void Write_Value(Soil_Summary_Cell Cell, int L, bool b_Top) {
  using Sc = Soil_Summary_Cell;
  const Soil_Layer_Record& S = Soil_Layer;
  // Point columns use j, whereas k is stored by layer: the bottom of layer 3 reads point 6, but
  // Soil_k_Bottom(3).
  const int j = b_Top ? 2 * L - 1 : 2 * L;
  const double k = b_Top ? S.Soil_k_Top(L) : S.Soil_k_Bottom(L);
  switch (Cell) {
    case Sc::Cohesion:
    case Sc::Rock_Strength:
      return Value_Cell(S.Soil_Strength(j));
    case Sc::Friction_Angle:
      return Value_Cell(S.Soil_Phi(j));
    case Sc::Massive_Rock_qu:
      return Value_Cell(S.Soil_qu_Rock(j));
    case Sc::RQD:
      return Value_Cell(S.Soil_RQD(j));
    case Sc::Epsilon_50:
      return Value_Or_Default_Cell(S.Soil_Eps50(j));
    case Sc::k_rm:
      return Value_Cell(S.Soil_k_rm(j));
    case Sc::J_Factor:
      return Value_Cell(S.Soil_J(j));
    case Sc::Subgrade_k:
    case Sc::Rock_Modulus_k:
      return Value_Or_Default_Cell(k);
    case Sc::Rock_Mass_Modulus: {
      // The top point alone decides both rows. If it is positive, the top row shows the value and
      // the bottom row is left blank; if not, the two rows read "Internally" and "Computed" one
      // below the other.
      const double rd_Em_Top = S.Soil_Em(2 * L - 1);
      if (b_Top) return rd_Em_Top > 0.0 ? Value_Cell(rd_Em_Top) : Text_Cell("Internally");
      return Text_Cell(rd_Em_Top > 0.0 ? BLANK10 : " Computed ");
    }
    case Sc::GSI:
      return Value_Cell(S.Soil_GSI(j));
    case Sc::Piedmont_Test:
      return Write_Piedmont_Test_Cells(j);
    case Sc::Loess_CPT:
      return Write_Test_Cells("    CPT      ", S.Soil_qc(j));
    case Sc::Hybrid_SPT:
      return Write_Test_Cells(" (N1)60-cs   ", S.Soil_SPT_N(j));
    case Sc::Elastic_k:
      return Value_Cell(S.Soil_k_Elastic(j));
    case Sc::Intact_Modulus:
      return Value_Cell(S.Soil_Ei(j));
    case Sc::Hoek_Brown_mi:
      return Value_Cell(S.Soil_HB_mi(j));
    case Sc::Poisson_Ratio:
      return Value_Cell(S.Soil_Poisson(j));
  }
}

// The cell of column c (1..15) for layer L, whose code has row Code, at its
// top or bottom.
void Write_Cell(int c, int L, const Soil_Code_Traits& Code, bool b_Top) {
  if (c == TEST_PROPERTY_COLUMN) return;  // written with the test type
  for (const Soil_Summary_Cell Cell : Code.Summary_Cells)
    if (Column_Of(Cell) == c) return Write_Value(Cell, L, b_Top);
  // Reached when the code has no value of its own for c. Columns 13 to 15 then write the layer's
  // stored value, even for ordinary soil.
  if (kColumns[c - 1].Every_Code) return Write_Value(*kColumns[c - 1].Every_Code, L, b_Top);
  Text_Cell(NOT_USED);
  // Column 10 answers for column 11 as well, so an unused test takes two cells.
  if (c == TEST_TYPE_COLUMN) Text_Cell(NOT_USED);
}

void Write_Summary_Heading(const bool (&b_Shown)[SUMMARY_COLUMNS + 1]) {
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("--------------------------------------------------------------------------------");
  Out.X(24).A("Summary of Input Soil Properties").End_Line();
  Out.Line_Of("--------------------------------------------------------------------------------");
  Out.Blank_Line();
  const std::string_view kPrefixes[4] = {
      "Layer         Soil Type          Layer      Effective   ",
      "Layer           Name             Depth       Unit Wt.   ",
      Unit_System.Pick(" Num.     (p-y Curve Type)        ft           pcf      ",
                       " Num.     (p-y Curve Type)         m          kN/m3     "),
      "-----   -------------------   ----------   ----------   "};
  // The heading is written line by line, so every pass runs across the shown columns again and
  // picks each column's text for that line.
  for (int i_Line = 0; i_Line < 4; ++i_Line) {
    Out.A(kPrefixes[i_Line]);
    for (int c = 1; c <= SUMMARY_COLUMNS; ++c) {
      if (!b_Shown[c]) continue;
      const Summary_Column& Column = kColumns[c - 1];
      const std::string_view Cells[4] = {Column.Line1, Column.Line2,
                                         Unit_System.Pick(Column.Line3_US, Column.Line3_SI),
                                         "----------"};
      Out.A(Cells[i_Line]).X(3);
    }
    Out.End_Line();
  }
}

// Writes two rows for each layer: the number, the first type heading and the top values, then the
// second type heading and the bottom values.
void Write_Summary_Rows(const bool (&b_Shown)[SUMMARY_COLUMNS + 1], int N) {
  const Soil_Layer_Record& S = Soil_Layer;
  for (int L = 1; L <= N; ++L) {
    const int i_Type = S.i_SoilLayer_py_Type(L);
    // The name comes from the layer's own type, but the cells follow the echo code, which is 0 for
    // a layer without an echo block.
    const Soil_Code_Traits& Code = Soil_Code_Row(Soil_Echo_Code(L));
    for (int i_End = 0; i_End < 2; ++i_End) {
      const bool b_Top = i_End == 0;
      if (b_Top) {
        Write_Integer_Field(L, 3);
        Write_Blanks(5);
        Write_Soil_Type_Heading1(i_Type);
      } else {
        Write_Blanks(8);
        Write_Soil_Type_Heading2(i_Type);
      }
      Write_Blanks(3);
      Write_Real_Field(b_Top ? S.XLayerTop(L) : S.XLayerBottom(L), 10);
      Write_Blanks(3);
      Value_Cell(S.Soil_Unit_Weight(b_Top ? 2 * L - 1 : 2 * L));
      for (int c = 1; c <= SUMMARY_COLUMNS; ++c)
        if (b_Shown[c]) Write_Cell(c, L, Code, b_Top);
      Write_Blank_Line();
    }
  }
}

// A column appears if at least one layer's code lists a value in it. Every_Code does not show a
// column by itself: columns 13 to 15 stay out until some layer's code lists one of their values.
void Write_Summary_Table(int N) {
  bool b_Shown[SUMMARY_COLUMNS + 1] = {};
  for (int L = 1; L <= N; ++L)
    for (const Soil_Summary_Cell Cell : Soil_Code_Row(Soil_Echo_Code(L)).Summary_Cells)
      b_Shown[Column_Of(Cell)] = true;
  b_Shown[TEST_PROPERTY_COLUMN] = b_Shown[TEST_TYPE_COLUMN];
  // With unknown units the rows are still written, but without a heading.
  if (Unit_System.b_Known) Write_Summary_Heading(b_Shown);
  Write_Summary_Rows(b_Shown, N);
}

}  // namespace

void Print_Soil_Checks_And_Summary() {
  Output_Unit& Out = Report();
  int N = Soil_Layer.i_Number_of_Layers;
  N = N < 0 ? 0 : N > MAX_LAYERS ? MAX_LAYERS : N;
  if (N >= 1) {
    const double d = Soil_Layer.XLayerBottom(N) - Pile_Property_Profile.PileLength;
    Out.A(" (Depth of the lowest soil layer extends ")
        .A(Left_Adjusted_F(Out, d, 3))
        .X(1)
        .A(Trimmed(Unit_Labels.Unit_Input_Length))
        .A(" below the pile tip)")
        .End_Line();
    Out.Blank_Line();
  }
  // Zero means that no layer of the class was found, which Check_Unit_Weights takes as nothing to
  // check.
  int i_First_Soil = 0, i_First_Rock = 0;
  for (int L = 1; L <= N; ++L) {
    if (Is_Rock_Layer(L)) {
      if (i_First_Rock == 0) i_First_Rock = L;
    } else if (i_First_Soil == 0) {
      i_First_Soil = L;
    }
  }
  Check_Unit_Weights(i_First_Soil, N, false);
  Check_Unit_Weights(i_First_Rock, N, true);
  // The 15 columns of 13 characters can add 195 characters to a row, so the narrow report goes
  // without the table.
  if (!Analysis_Options.PrintNarrowReport) Write_Summary_Table(N);
  Out.Blank_Line();
}
