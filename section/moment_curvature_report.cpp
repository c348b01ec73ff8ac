// Moment-curvature report of a section: concrete properties, thrust table, legend, tables and capacities.
#include <initializer_list>
#include <string_view>

#include "base/fixed_array.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "section/material_curves.hpp"
#include "section/moment_curvature.hpp"
#include "section/moment_curvature_hooks.hpp"
#include "section/section_kind_table.hpp"
#include "section/section_state.hpp"

namespace {

// It sizes both the layout and the heading table, so a column code and a position share the range
// 1 to 12. The longest layout fills 11 positions; position 12 stays 0 and is skipped when
// printing.
constexpr int MPHI_POSITIONS = 12;     // column positions of a table layout
// Code 9 carries text, not a number. The header, the dash line and the rows each test for it
// before they use the numeric width, and it stands last in every layout, so it needs no gap after
// it.
constexpr int RUN_CODE_COLUMN = 9;     // the column of the three run-code characters
// Four numeric columns of 16 + 3 characters and the three run-code characters make a line of 4 *
// 19 + 3 = 79.
constexpr int NARROW_WIDTH = 16, NARROW_GAP = 3;
// A wide column takes 13 + 1 = 14 characters: the plain layout is 8 * 14 + 3 = 115 wide, the one
// with casing and core stress 10 * 14 + 3 = 143.
constexpr int WIDE_WIDTH = 13, WIDE_GAP = 1;
constexpr int VALUE_COLUMN = 56;       // "= " of a property line
constexpr int PROPERTY_WIDTH = 12;     // value field of a property line
constexpr int CAPACITY_WIDTH = 12;     // value fields of the factored table
constexpr int PIPE_CAPACITY_WIDTH = 16;  // value fields of the steel pipe summary
// Each factor gives one block of rows in the factored table, in this order.
constexpr double kResistanceFactors[] = {0.65, 0.70, 0.75};

constexpr std::string_view DASHES_80 =
    "--------------------------------------------------------------------------------";

// Heading texts of each column code (1..12): title rows 1 and 2, then the unit
// row of US customary and of SI runs.
struct Column_Heading {
  std::string_view Row[4];
};
// Code k is entry k - 1. The order must match the cases of Column_Value, or a column prints its
// values under another quantity's heading.
constexpr Column_Heading kHeadings[MPHI_POSITIONS] = {
    {{"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "}},
    {{"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "}},
    {{"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "}},
    {{" Depth to ", "  N Axis  ", "    in    ", "    m     "}},
    {{" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "}},
    {{" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "}},
    {{" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "}},
    {{" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "}},
    {{"Run", "Msg", "   ", "   "}},
    {{"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "}},
    {{" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "}},
    {{" Max Total", "  Stress  ", "    ksi   ", "    kPa   "}},
};

// The column layout of the thrust tables of the section under analysis: the
// code of each position (0 = none), the width of the numeric columns and the
// blanks after each.
struct MPhi_Layout {
  Fixed_Array<int, 1, MPHI_POSITIONS> MPhi_Column_Code;
  int MPhi_Field_Width;
  int i_Gap;
};
// Shared between calls: Set_MPhi_Table_Headings fills it, and Print_MPhi_Table_Rows reads it
// afterwards. Rows printed without that call first would follow the layout of an earlier table.
MPhi_Layout Layout;


std::string_view Section_Label(int i_Entry) {
  return Section_Analysis_State.Section_Unit_Labels(i_Entry).Trimmed();
}

// The order of the tests decides the layout. The narrow report wins over the section kind, so even
// a steel pipe gets the five narrow columns then. Steel alone comes next, then a kept core, then a
// kept casing; a section that matches none of them keeps the plain nine columns.
void Set_Layout() {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  const Section_Kind_Traits* Kind = Find_Section_Kind(S.Section_Kind);
  const bool b_Bars = S.ReinforcementType == REINFORCEMENT_BARS;
  // Each list holds column codes in printing order. The count n set beside a list below must equal
  // its length, because the copy loop has no other bound.
  static constexpr int kNarrow[] = {1, 2, 3, 4, 9};
  static constexpr int kPlain[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  static constexpr int kCased[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
  static constexpr int kCasedCore[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9};
  // Code 12 reads the same array as the casing stress of code 10; it differs in its heading, "Max
  // Total".
  static constexpr int kPipe[] = {1, 2, 3, 4, 12, 9};
  const int* Codes = kPlain;
  int n = 9;
  Layout.MPhi_Field_Width = WIDE_WIDTH;
  Layout.i_Gap = WIDE_GAP;
  if (Analysis_Options.PrintNarrowReport) {
    Codes = kNarrow;
    n = 5;
    Layout.MPhi_Field_Width = NARROW_WIDTH;
    Layout.i_Gap = NARROW_GAP;
  } else if (Is_Steel_Alone(Kind)) {
    Codes = kPipe;
    n = 6;
  } else if (Kind != nullptr && Kind->b_Keeps_Core) {
    // The core is tested before the casing because this list holds both stresses, codes 10 and 11.
    // With the tests swapped, a section that keeps both would lose its core column.
    Codes = kCasedCore;
    n = 11;
  } else if (Kind != nullptr && Kind_Keeps_For(Kind->Keeps_Casing, b_Bars)) {
    Codes = kCased;
    n = 10;
  }
  // Clearing first removes the tail of a longer earlier layout. After the 11-column list, the
  // plain list overwrites positions 1 to 9; without the fill, positions 10 and 11 would still hold
  // codes 11 and 9 and print a core stress and a second run-code column.
  Layout.MPhi_Column_Code.Fill(0);
  for (int p = 1; p <= n; ++p) Layout.MPhi_Column_Code(p) = Codes[p - 1];
}

// One label row of the table header: row 0 and 1 the title, 2 and 3 the units.
void Print_Header_Row(int i_Row) {
  Output_Unit& Out = Report();
  for (int p = 1; p <= MPHI_POSITIONS; ++p) {
    const int i_Code = Layout.MPhi_Column_Code(p);
    if (i_Code == 0) continue;
    const std::string_view Text = kHeadings[i_Code - 1].Row[i_Row];
    if (i_Code == RUN_CODE_COLUMN) {
      Out.A(Text);
    } else {
      // The heading goes into a field as wide as the values below it, followed by the same gap, so
      // that both stay in line.
      Write_Label_Field(Text, Layout.MPhi_Field_Width);
      Out.X(Layout.i_Gap);
    }
  }
  Out.End_Line();
}

// Writes two title rows, one unit row and a dash line. It walks the positions with the same widths
// and gaps as the rows, so a change to the spacing must be made in all three places.
void Print_MPhi_Table_Header() {
  Output_Unit& Out = Report();
  Print_Header_Row(0);
  Print_Header_Row(1);
  // Row 2 of a heading holds the US customary units, row 3 the SI units; one of them is printed.
  Print_Header_Row(Unit_System.Pick(2, 3));
  for (int p = 1; p <= MPHI_POSITIONS; ++p) {
    const int i_Code = Layout.MPhi_Column_Code(p);
    if (i_Code == 0) continue;
    if (i_Code == RUN_CODE_COLUMN) {
      Out.A("---");
    } else {
      for (int k = 0; k < Layout.MPhi_Field_Width; ++k) Out.A("-");
      Out.X(Layout.i_Gap);
    }
  }
  Out.End_Line();
}

// The value of column code i_Code at step s of thrust t.
double Column_Value(int i_Code, int s, int t) {
  const Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  switch (i_Code) {
    case 1: return C.MC_Curvature(s, t);
    case 2: return C.MC_Moment(s, t);
    case 3: return C.MC_EI(s, t);
    case 4: return C.MC_NA_Depth(s, t);
    case 5: return C.MC_CompStrain(s, t);
    case 6: return C.MC_TensStrain(s, t);
    case 7: return C.MC_MaxConcreteStress(s, t);
    case 8: return C.MC_MaxRebarStress(s, t);
    case 11: return C.MC_MaxCoreStress(s, t);
    // Code 9 has no case of its own and would end up here with a casing stress; the row printer
    // handles it before calling this function.
    default: return C.MC_MaxCasingStress(s, t);  // 10 and 12
  }
}

// A run code as printed: an entry never written is a blank.
char Code_Character(char c) { return c == '\0' ? ' ' : c; }

// "label ... = value unit" of the concrete properties; no unit for an empty label.
void Print_Property(std::string_view Label, double rd_Value, std::string_view Unit) {
  Report().A(Label).T(VALUE_COLUMN).A("= ");
  Write_Real_Field(rd_Value, PROPERTY_WIDTH);
  if (Unit.empty()) {
    Report().End_Line();
  } else {
    Write_Indented_Text(Unit);
  }
}

void Print_Lines(std::initializer_list<std::string_view> Lines) {
  for (std::string_view Line : Lines) Report().Line_Of(Line);
}

}  // namespace

// The heading is written for every concrete model, the values for model 2 alone.
void Print_Concrete_Properties() {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  Output_Unit& Out = Report();
  Out.Blank_Line();
  Out.Line_Of("Concrete Properties:");
  Out.Line_Of("--------------------");
  Out.Blank_Line();
  if (S.ConcreteModel != 2) return;
  // The section state holds stresses in table force units. In a US customary run the factor turns
  // kips into pounds, so with 1000 lb per kip a strength of 4 ksi prints as 4000.
  const double f = Unit_System.rd_Force_Per_Table_Force;  // ksi to psi
  // The unit text has to match the scaled value: US customary runs take the stress label of the
  // input units, SI runs that of the section labels.
  const std::string_view Stress =
      Unit_System.Pick(Unit_Labels.Unit_Stress.Trimmed(), Section_Label(SECTION_LABEL_STRESS));
  Print_Property("Compressive Strength of Concrete", S.Fc * f, Stress);
  Print_Property("Modulus of Elasticity of Concrete", S.Ec * f, Stress);
  Print_Property(S.ReinforcementType == REINFORCEMENT_BARS
                     ? "Modulus of Rupture of Concrete"
                     : "Modulus of Rupture of Prestressed Concrete",
                 S.Fr * f, Stress);
  // Strains are ratios, so they are neither scaled nor given a unit; the empty text ends the line
  // after the value.
  Print_Property("Compression Strain at Peak Stress", S.Eps0, "");
  Print_Property("Tensile Strain at Fracture of Concrete", S.EpsTensileFracture, "");
  Print_Property("Maximum Coarse Aggregate Size", S.AggregateSize,
                 Section_Label(SECTION_LABEL_LENGTH));
}

// The numbers printed here are the thrust indices t that the capacity tables repeat as load
// numbers.
void Print_Thrust_Table() {
  const Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  Output_Unit& Out = Report();
  Out.Line_Of("   Number     Axial Thrust Force");
  Out.T(20).A(Section_Label(SECTION_LABEL_FORCE)).End_Line();
  Out.Line_Of("   ------     ------------------");
  // The index ends in column 7, nine blanks follow, and the 12-wide thrust ends in column 28. With
  // no thrusts the table is just its heading.
  for (int t = 1; t <= C.MC_NumThrusts; ++t) Out.I(t, 7).X(9).F(C.MC_Thrust(t), 12, 3).End_Line();
}

void Print_Run_Message_Legend() {
  if (Analysis_Options.PrintSummaryOnly) return;
  Output_Unit& Out = Report();
  // Steel alone has no concrete or reinforcement to report on, so its legend explains the yield
  // code and leaves out the C, T and Z notes.
  if (Is_Steel_Alone(Find_Section_Kind(Section_Analysis_State.Section_Kind))) {
    Out.Blank_Line();
    Out.Line_Of("Definition of Run Messages:");
    Out.Blank_Line();
    Out.Line_Of("   Y = part of pipe section has yielded.");
    return;
  }
  Out.Blank_Line();
  Out.Blank_Line();
  Print_Lines({"Definitions of Run Messages and Notes:",
               "--------------------------------------",
               "",
               "  C = concrete in section has cracked in tension.",
               "  Y = stress in reinforcing steel has reached yield stress.",
               "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
               "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
               "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
               "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
               "      section depth.",
               "",
               "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
               "Position of neutral axis is measured from edge of compression side of pile.",
               "Compressive stresses and strains are positive in sign.",
               "Tensile stresses and strains are negative in sign."});
}

// Sets the layout for the section under analysis and then prints the heading of thrust t. The
// argument is read here and not changed.
void Set_MPhi_Table_Headings(int& t) {
  // The layout is set ahead of the summary test, so it is current even when no heading is written.
  Set_Layout();
  if (Analysis_Options.PrintSummaryOnly) return;
  Output_Unit& Out = Report();
  Out.Blank_Line();
  Out.Blank_Line();
  Out.A("Axial Thrust Force = ").F(Moment_Curvature_Curves.MC_Thrust(t), 10, 3).X(1)
      .A(Section_Analysis_State.Section_Unit_Labels(SECTION_LABEL_FORCE).View())
      .End_Line();
  Out.Blank_Line();
  Print_MPhi_Table_Header();
}

// Prints one line per step, using the layout left by the heading call. A curve with no steps used
// prints nothing.
void Print_MPhi_Table_Rows(int t) {
  const Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  Output_Unit& Out = Report();
  for (int s = 1; s <= C.MC_StepsUsed(t); ++s) {
    for (int p = 1; p <= MPHI_POSITIONS; ++p) {
      const int i_Code = Layout.MPhi_Column_Code(p);
      if (i_Code == 0) continue;
      if (i_Code == RUN_CODE_COLUMN) {
        // The characters keep a fixed order of C, Y and T codes, with a blank for an unset one, so
        // each code stays in its own column from step to step.
        const char Codes[3] = {Code_Character(C.MC_RunCodeC(s, t)),
                               Code_Character(C.MC_RunCodeY(s, t)),
                               Code_Character(C.MC_RunCodeT(s, t))};
        // The array has no closing NUL, so the view needs its length of 3 given.
        Out.A(std::string_view(Codes, 3));
      } else {
        Write_Real_Field(Column_Value(i_Code, s, t), Layout.MPhi_Field_Width);
        Out.X(Layout.i_Gap);
      }
    }
    Out.End_Line();
  }
}

// The count printed is the step limit itself, not the steps used by the curve, so the text is
// right only for a curve that reached the limit.
void Print_Curve_Length_Warning(int t) {
  Output_Unit& Out = Report();
  Out.Blank_Line();
  Out.A("Warning: ").I(MAX_CURVATURE_STEPS, 0)
      .A(" values were calculated for moment-curvature for axial thrust ").I(t, 0).A(".")
      .End_Line();
  Out.Blank_Line();
  Print_Lines({"This usually indicates that the pile is too weak or is under-reinforced,",
               "where all reinforcing steel has yielded.",
               "The input data should be examined and the amount of steel reinforcement ",
               "should be increased if necessary.",
               ""});
}

// Prints one of two tables from the same curves. Steel alone gets thrust and nominal moment and
// returns early; the other sections also get the compressive strain and a closing text that
// introduces the factored table, which is why that table has to follow directly.
void Print_Nominal_Capacity_Summary() {
  const Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  Output_Unit& Out = Report();
  Out.Blank_Line();
  Out.Blank_Line();
  Out.Line_Of(DASHES_80);
  Out.X(3).A("Summary of Results for Nominal (Unfactored) Moment Capacity for Section ")
      .I(Run_State.i_Section_Number, 0)
      .End_Line();
  Out.Line_Of(DASHES_80);
  Out.Blank_Line();
  if (Is_Steel_Alone(Find_Section_Kind(Section_Analysis_State.Section_Kind))) {
    Print_Lines({"                                            Nominal    ",
                 "Load               Axial                    Moment     ",
                 " No.              Thrust                   Capacity    ",
                 Unit_System.Pick("                   kips                     in-kips    ",
                                  "                    kN                       kN-m      "),
                 "----         ----------------          ----------------"});
    for (int t = 1; t <= C.MC_NumThrusts; ++t) {
      Out.I(t, 3).X(10);
      Write_Real_Field(C.MC_Thrust(t), PIPE_CAPACITY_WIDTH);
      Out.X(10);
      Write_Real_Field(C.MC_NominalMoment(t), PIPE_CAPACITY_WIDTH);
      Out.End_Line();
    }
    Print_Lines({"",
                 "Note that the values in the above table are not factored by a strength",
                 "reduction factor for LRFD.",
                 "",
                 "The value of the strength reduction factor depends on the provisions of the ",
                 "LRFD code being followed.",
                 "",
                 "The above values should be multiplied by the appropriate strength reduction ",
                 "factor to compute ultimate moment capacity according to the LRFD structural ",
                 "design standard being followed.",
                 "",
                 ""});
    // A steel pipe has no factored table; the section's report ends here.
    Out.Blank_Line();
    Out.Blank_Line();
    return;
  }
  Print_Lines({"Moment values interpolated at maximum compressive strain = 0.003",
               "or maximum developed moment if pile fails at smaller strains.",
               "",
               " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp."});
  // The unit labels are placed by column, not by field width: 20 for the force, 41 for the moment
  // and 62 for the strain. They must be moved by hand when the row fields change.
  Out.A("  No.").T(20).A(Section_Label(SECTION_LABEL_FORCE)).T(41)
      .A(Unit_Labels.Unit_Moment_Wide.Trimmed()).T(62).A("Strain").End_Line();
  Out.Line_Of(" ----         ----------------     ------------------     ------------");
  // The fields of 4, 22, 22 and 21 characters end in columns 4, 26, 48 and 69. The strain takes
  // eight decimals because it is small: 0.003 prints as 0.00300000.
  for (int t = 1; t <= C.MC_NumThrusts; ++t) {
    Out.I(t, 4).F(C.MC_Thrust(t), 22, 3).F(C.MC_NominalMoment(t), 22, 3)
        .F(C.MC_MaxCompStrain(t), 21, 8).End_Line();
  }
  Print_Lines({"",
               "Note that the values of moment capacity in the table above are not ",
               "factored by a strength reduction factor (phi-factor).",
               "",
               "In ACI 318, the value of the strength reduction factor depends on whether ",
               "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).",
               "",
               "The above values should be multiplied by the appropriate strength reduction ",
               "factor to compute ultimate moment capacity according to ACI 318, Section ",
               "9.3.2.2 or the value required by the design standard being followed.",
               "",
               "The following table presents factored moment capacities and corresponding ",
               "bending stiffnesses computed for common resistance factor values used for ",
               "reinforced concrete sections."});
}

// Factors the nominal results of the current section and looks up the stiffness at each reduced
// moment. It needs the nominal moments and the section's entry in the run-wide tables to be
// complete.
void Print_Factored_Capacity_Table() {
  const Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  const int s = Run_State.i_Section_Number;
  Output_Unit& Out = Report();
  Print_Lines({"",
               "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
               "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ",
               Unit_System.Pick(
                   " No.    for Moment      in-kips        kips         in-kips      kip-in^2  ",
                   " No.    for Moment       kN-m           kN            kN-m        kN-m^2   "),
               "-----  ------------  ------------  ------------  ------------  ------------"});
  // The factor is the outer loop, so the thrusts are listed together under each factor. Two
  // thrusts give three blocks of two rows, and the load numbers start again at 1 in each block.
  for (const double f : kResistanceFactors) {
    for (int t = 1; t <= C.MC_NumThrusts; ++t) {
      // A nominal moment of 1000 with the factor 0.65 gives 650, the moment at which the stiffness
      // is read below.
      const double Mu = f * C.MC_NominalMoment(t);
      // The point count comes from the run-wide tables while the moments and stiffnesses come from
      // the curves of the current analysis. Both must describe section s, or the lookup would
      // cover the wrong number of points.
      const int n = Section_EI_Tables.EIT_NumPoints(s, t);
      // The stiffness is interpolated on thrust t's own curve at the factored moment, with moment
      // as the abscissa and EI as the ordinate. The thrust is not reduced for this lookup.
      const double rd_EI = fn_Interp_Curve_Value(t, Mu, C.Step_Values(STEP_MOMENT), C.Step_Values(STEP_EI), n);
      Out.I(t, 4).T(11).F(f, 5, 2).X(6);
      Write_Real_Field(C.MC_NominalMoment(t), CAPACITY_WIDTH);
      Out.X(2);
      // The thrust is multiplied by the same factor as the moment: 200 becomes 130 at 0.65.
      Write_Real_Field(f * C.MC_Thrust(t), CAPACITY_WIDTH);
      Out.X(2);
      Write_Real_Field(Mu, CAPACITY_WIDTH);
      Out.X(2);
      Write_Real_Field(rd_EI, CAPACITY_WIDTH);
      Out.End_Line();
    }
    Out.Line_Of(" ");
  }
  Out.Blank_Line();
  Out.Blank_Line();
}
