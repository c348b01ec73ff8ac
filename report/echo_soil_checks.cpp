// Soil profile checks: depth below the tip, unit-weight warnings, soil summary table.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/errors.hpp"
#include "engine/report_lines.hpp"
#include "engine/run_files.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"
#include "input/unit_labels.hpp"
#include "report/input_echo_parts.hpp"
#include "soil/soil_code_traits.hpp"

namespace {

constexpr std::uint32_t Bit(int i_Code) { return std::uint32_t{1} << i_Code; }

// A layer of class rock: its unit weight is checked against the rock limits.
bool Is_Rock_Code(int i_Code) { return Soil_Code_Row(i_Code).Class == Soil_Class::Rock; }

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
  const Soil_Layer_Record& S = Soil_Layer;
  Unit_Weight_Range R{S.Soil_Unit_Weight(2 * First - 1), S.Soil_Unit_Weight(2 * First - 1), First,
                      First};
  for (int L = First; L <= N; ++L) {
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

struct Unit_Weight_Limits {
  double rd_Low, rd_High;
  std::string_view Subject_Messages;  // the line naming the class, message file
  std::string_view Subject_Report;    // the same line in the report
  std::string_view Limits_Messages;   // the line of limits, message file
  std::string_view Limits_Report;     // the same line in the report
};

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

void Check_Unit_Weights(int First, int N, bool b_Rock) {
  if (First < 1 || !Unit_System.b_Known) return;
  // The US and SI warnings differ in their lines, not only in their units.
  const bool b_US = Unit_System.b_US;
  const Unit_Weight_Limits& Limits = Unit_System.Pick(kLimits[0], kLimits[1])[b_Rock ? 1 : 0];
  const Unit_Weight_Range R = Scan_Unit_Weights(First, N, b_Rock);
  const bool b_Low = R.rd_Min < Limits.rd_Low;
  const bool b_High = R.rd_Max > Limits.rd_High;
  if (!b_Low && !b_High) return;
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

struct Summary_Column {
  std::string_view Line1, Line2, Line3_US, Line3_SI;
  std::uint32_t Codes;  // codes that show the column
};

constexpr std::uint32_t CLAY_CODES = Bit(SOIL_SOFT_CLAY) | Bit(SOIL_STIFF_CLAY_BW) |
                                     Bit(SOIL_STIFF_CLAY_AW) | Bit(SOIL_STIFF_CLAY_AK) |
                                     Bit(SOIL_CEMENTED_SILT);
constexpr std::uint32_t SAND_CODES = Bit(SOIL_SAND) | Bit(SOIL_API_SAND);
// The codes with a rock strength qu (Soil_Strength, or Soil_qu_Rock of massive rock).
constexpr std::uint32_t QU_CODES =
    Bit(SOIL_MASSIVE_ROCK) | Bit(SOIL_VUGGY_LIMESTONE) | Bit(SOIL_WEAK_ROCK);
constexpr std::uint32_t TEST_CODES =
    Bit(SOIL_PIEDMONT) | Bit(SOIL_LOESS) | Bit(SOIL_HYBRID_LIQUEFIED);

constexpr std::string_view BLANK10 = "          ";
constexpr std::string_view NOT_USED = "    --    ";
constexpr std::string_view DEFAULT_CELL = "  default ";

// Columns 1 to 15 (index 0 to 14).
constexpr Summary_Column kColumns[SUMMARY_COLUMNS] = {
    {" Undrained", " Cohesion ", "    psf   ", "    kPa   ",
     CLAY_CODES | Bit(SOIL_SOFT_CLAY_J) | Bit(SOIL_HYBRID_LIQUEFIED)},
    {" Angle of ", " Friction ", "    deg.  ", "   deg.   ", SAND_CODES | Bit(SOIL_CEMENTED_SILT)},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   ", QU_CODES},
    {BLANK10, "   RQD %  ", BLANK10, BLANK10, Bit(SOIL_WEAK_ROCK)},
    {"    E50   ", "    or    ", "    krm   ", "    krm   ",
     CLAY_CODES | Bit(SOIL_WEAK_ROCK) | Bit(SOIL_HYBRID_LIQUEFIED)},
    {BLANK10, "     J    ", "  Factor  ", "  Factor  ", Bit(SOIL_SOFT_CLAY_J)},
    {BLANK10, "    kpy   ", "    pci   ", "   kN/m3  ",
     SAND_CODES | Bit(SOIL_STIFF_CLAY_BW) | Bit(SOIL_STIFF_CLAY_AK) | Bit(SOIL_CEMENTED_SILT)},
    {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   ",
     Bit(SOIL_WEAK_ROCK) | Bit(SOIL_MASSIVE_ROCK)},
    {" Geologic ", " Strength ", "   Index  ", "   Index  ", Bit(SOIL_MASSIVE_ROCK)},
    {"  In-situ ", "   Test   ", "   Type   ", "   Type   ", TEST_CODES},
    {"  In-situ ", "   Test   ", " Property ", " Property ", TEST_CODES},
    {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3", Bit(SOIL_ELASTIC_SUBGRADE)},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   ", Bit(SOIL_MASSIVE_ROCK)},
    {"Hoek-Brown", " Material ", " Index, mi", " Index, mi", Bit(SOIL_MASSIVE_ROCK)},
    {BLANK10, " Poisson's", "   Ratio  ", "   Ratio  ", Bit(SOIL_MASSIVE_ROCK)},
};

void Value_Cell(double rd_Value) {
  Write_Real_Field(rd_Value, 10);
  Write_Blanks(3);
}

void Text_Cell(std::string_view Text) {
  Write_Table_Cell10(Text);
  Write_Blanks(3);
}

void Value_Or_Default_Cell(double rd_Value) {
  if (rd_Value == 0.0) {
    Text_Cell(DEFAULT_CELL);
  } else {
    Value_Cell(rd_Value);
  }
}

// Columns 10 and 11 together: a 13-character test name and its value.
void Write_Test_Cells(int i_Code, int j) {
  const Soil_Layer_Record& S = Soil_Layer;
  std::string_view Test;
  double rd_Value = 0.0;
  if (i_Code == SOIL_PIEDMONT) {
    switch (S.i_Field_Test_Type(j)) {
      case 1:
        Test = "    SPT      ";
        rd_Value = S.Soil_SPT_N(j);
        break;
      case 2:
        Test = "    CPT      ";
        rd_Value = S.Soil_qc(j);
        break;
      case 3:
        Test = "    DMT      ";
        rd_Value = S.Soil_E_DMT(j);
        break;
      case 4:
        Test = "    PMT      ";
        rd_Value = S.Soil_E_PMT(j);
        break;
      default:
        break;  // an unknown test: the cells of the other codes
    }
  } else if (i_Code == SOIL_LOESS) {
    Test = "    CPT      ";
    rd_Value = S.Soil_qc(j);
  } else if (i_Code == SOIL_HYBRID_LIQUEFIED) {
    Test = " (N1)60-cs   ";
    rd_Value = S.Soil_SPT_N(j);
  }
  if (Test.empty()) {
    Text_Cell(NOT_USED);
    Text_Cell(NOT_USED);
    return;
  }
  Report().A(Test);
  Value_Cell(rd_Value);
}

// The cell of optional column `c` (1..15) for layer L at its top or bottom.
void Write_Cell(int c, int L, int i_Code, bool b_Top) {
  const Soil_Layer_Record& S = Soil_Layer;
  const int j = b_Top ? 2 * L - 1 : 2 * L;
  const double k = b_Top ? S.Soil_k_Top(L) : S.Soil_k_Bottom(L);
  const std::uint32_t Code = Bit(i_Code);
  switch (c) {
    case 1:
      if (Code & kColumns[0].Codes) return Value_Cell(S.Soil_Strength(j));
      break;
    case 2:
      if (Code & kColumns[1].Codes) return Value_Cell(S.Soil_Phi(j));
      break;
    case 3:
      if (i_Code == SOIL_MASSIVE_ROCK) return Value_Cell(S.Soil_qu_Rock(j));
      if (Code & kColumns[2].Codes) return Value_Cell(S.Soil_Strength(j));
      break;
    case 4:
      if (i_Code == SOIL_WEAK_ROCK) return Value_Cell(S.Soil_RQD(j));
      break;
    case 5:
      if (i_Code == SOIL_WEAK_ROCK) return Value_Cell(S.Soil_k_rm(j));
      if (Code & kColumns[4].Codes) return Value_Or_Default_Cell(S.Soil_Eps50(j));
      break;
    case 6:
      if (i_Code == SOIL_SOFT_CLAY_J) return Value_Cell(S.Soil_J(j));
      break;
    case 7:
      if (Code & kColumns[6].Codes) return Value_Or_Default_Cell(k);
      break;
    case 8:
      if (i_Code == SOIL_WEAK_ROCK) return Value_Or_Default_Cell(k);
      if (i_Code == SOIL_MASSIVE_ROCK) {
        const double rd_Em_Top = S.Soil_Em(2 * L - 1);
        if (b_Top) return rd_Em_Top > 0.0 ? Value_Cell(rd_Em_Top) : Text_Cell("Internally");
        return Text_Cell(rd_Em_Top > 0.0 ? BLANK10 : " Computed ");
      }
      break;
    case 9:
      if (i_Code == SOIL_MASSIVE_ROCK) return Value_Cell(S.Soil_GSI(j));
      break;
    case 10:
      return Write_Test_Cells(i_Code, j);
    case 11:
      return;  // written with column 10
    case 12:
      if (i_Code == SOIL_ELASTIC_SUBGRADE) return Value_Cell(S.Soil_k_Elastic(j));
      break;
    case 13:
      return Value_Cell(S.Soil_Ei(j));
    case 14:
      return Value_Cell(S.Soil_HB_mi(j));
    case 15:
      return Value_Cell(S.Soil_Poisson(j));
    default:
      return;
  }
  Text_Cell(NOT_USED);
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

void Write_Summary_Rows(const bool (&b_Shown)[SUMMARY_COLUMNS + 1], int N) {
  const Soil_Layer_Record& S = Soil_Layer;
  for (int L = 1; L <= N; ++L) {
    const int i_Type = S.i_SoilLayer_py_Type(L);
    const int i_Code = Soil_Echo_Code(L);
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
        if (b_Shown[c]) Write_Cell(c, L, i_Code, b_Top);
      Write_Blank_Line();
    }
  }
}

void Write_Summary_Table(int N) {
  bool b_Shown[SUMMARY_COLUMNS + 1] = {};
  for (int L = 1; L <= N; ++L) {
    const std::uint32_t Code = Bit(Soil_Echo_Code(L));
    for (int c = 1; c <= SUMMARY_COLUMNS; ++c)
      if (kColumns[c - 1].Codes & Code) b_Shown[c] = true;
  }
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
  if (!Analysis_Options.PrintNarrowReport) Write_Summary_Table(N);
  Out.Blank_Line();
}
