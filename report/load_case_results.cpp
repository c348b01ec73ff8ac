// Per-case results report: heading, pile-head conditions, node table, output summary, stored results and node records.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/edit_descriptors.hpp"
#include "base/errors.hpp"
#include "base/plot_records.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "model/applied_case_loads.hpp"
#include "model/node_results.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/section_type_table.hpp"
#include "input/unit_labels.hpp"
#include "report/equilibrium_check.hpp"
#include "report/lrfd_case_loads.hpp"
#include "report/report_services.hpp"
#include "report/results_records.hpp"

namespace {

// Writes the results of one solved load case and stores them. The heading and pile-head block come
// first, then one walk over the nodes computes the results, updates the maxima, writes plot
// records, fills the result tables and prints the selected table rows; the output summary closes
// the case. Node_Results carries the current node's values and the running maxima between these
// steps, so the maxima must be cleared before the walk and read after it. The column layout is
// likewise shared state, set before the table heading or a row is written. Options that shorten
// the report suppress printed text, while the walk and its stored results still run.
constexpr std::string_view DASHES_80 =
    "--------------------------------------------------------------------------------";

// Deflections, moments, shears and soil reactions of smaller magnitude print
// and plot as 0; the stored results keep them.
constexpr double PRINT_ZERO_BELOW = 1.0e-20;
// A given head slope of smaller magnitude means a fixed head.
constexpr double FIXED_HEAD_SLOPE = 1.0e-10;

// Column codes of the node table; NO_COLUMN leaves its slot out.
constexpr int NODE_COLUMN_SLOTS = 10;
// One past the last column code, so Is_Node_Column rejects it and the writers skip the slot
// together with its gap.
constexpr int NO_COLUMN = 11;
constexpr int WIDE_CODES[NODE_COLUMN_SLOTS] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Slots 5 and 6 hold codes 8 and 7, so the narrow table shows soil resistance before bending
// stiffness and drops slope, stress, spring and distributed load (codes 5, 6, 9 and 10).
constexpr int NARROW_CODES[NODE_COLUMN_SLOTS] = {1, 2, 3, 4, 8, 7, 11, 11, 11, 11};
// A wide row takes 10 x (10 + 1) = 110 characters with its trailing gap; a narrow row takes 6 x
// (11 + 2) = 78 and stays within the 80-character rules of the heading.
constexpr int WIDE_WIDTH = 10, WIDE_GAP = 1;
constexpr int NARROW_WIDTH = 11, NARROW_GAP = 2;

// Heading labels of node-table column codes 1..10.
struct Node_Column {
  // The texts are 10 characters long, padding included, to fill a field of WIDE_WIDTH exactly.
  // Changing that width means padding the labels again.
  std::string_view Label_1, Label_2, Unit_US, Unit_SI;
};
constexpr Node_Column NODE_COLUMNS[NODE_COLUMN_SLOTS] = {
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
};

// The values of one printed node row, by column code 1..10.
using Row_Values = double[NODE_COLUMN_SLOTS + 1];

bool Full_Report() { return !Analysis_Options.PrintSummaryOnly; }
// Controls the printed heading, rows and stress note. Walk_Nodes still computes, stores and writes
// plot records when this is false.
bool Has_Node_Table() {
  return Full_Report() && Analysis_Options.i_Analysis_Type == ANALYSIS_LATERAL;
}

// A small negative value becomes plain 0.0 and so prints without a minus sign. A NaN fails the
// comparison and passes through, so it stays visible in the output.
double Print_Value(double v) { return std::fabs(v) < PRINT_ZERO_BELOW ? 0.0 : v; }

// A value of the pile-head block in Fw.d; a value too large for the field
// takes fewer decimals, then Ew.(w-7), rather than asterisks.
void Write_Fixed_Field(double v, int w, int d) {
  std::string& Field = Scratch_Field();
  const Decimal_Symbol Symbol = Report().Decimal();
  // With w = 12 the fallback is E12.5: the seven positions taken from the width hold the sign,
  // leading zero, point and four-character exponent.
  if (!Append_Fw_d_That_Fits(Field, v, w, d, Symbol)) Append_Ew_d(Field, v, w, w - 7, Symbol);
  Report().A(Field);
}

void Write_Case_Heading(int c) {
  Output_Unit& Out = Report();
  const bool b_LRFD = Analysis_Options.UseLRFD;
  Out.Blank_Line().Blank_Line().Line_Of(DASHES_80);
  Out.X(17).A("Computed Values of Pile Loading and Deflection").End_Line();
  if (b_LRFD) {
    // The LRFD wording is five characters longer than the conventional one, so it starts two
    // columns further left to stay roughly centred under the line above.
    Out.X(17).A("for Lateral Loading for LRFD Load Case Number ").I(c, 0).End_Line();
  } else {
    Out.X(19).A("for Lateral Loading for Load Case Number ").I(c, 0).End_Line();
  }
  Out.Line_Of(DASHES_80).Blank_Line();
  if (b_LRFD) {
    Out.Blank_Line();
    Out.A("Load Case No. ").I(c, 0).A(":  ").A(Get_LRFD_Case_Name(c)).End_Line();
    Out.Blank_Line().Blank_Line();
  }
}

// One line of the pile-head block: the value in F12.d (E12.3 when d < 0).
struct Head_Value_Line {
  std::string_view Label;
  // The digit counts are held per unit system because the same quantity needs different decimals,
  // such as 1 for lbs and 3 for kN. Either may be E_FORM.
  int i_Digits_US;
  std::string_view Unit_US;
  int i_Digits_SI;
  std::string_view Unit_SI;
};
// Negative so that it cannot be mistaken for a count of decimals. Rotations use it because a small
// angle in radians would lose its digits in a fixed field.
constexpr int E_FORM = -1;

struct Head_Block {
  std::string_view First_Line;
  bool b_Blank_After_First;
  Head_Value_Line Lines[3];
};

// Indexed by loading type minus 1. The three lines of a block must stay in the order first
// condition, second condition, axial thrust, because Write_Pile_Head_Block pairs them by position
// with the case's values.
constexpr Head_Block HEAD_BLOCKS[5] = {
    {"Pile-head conditions are Shear and Moment (Loading Type 1)", true,
     {{"Shear force at pile head", 1, "lbs", 3, "kN"},
      {"Applied moment at pile head", 1, "in-lbs", 3, "kN-m"},
      {"Axial thrust load on pile head", 1, "lbs", 3, "kN"}}},
    {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", true,
     {{"Shear force at pile head", 1, "lbs", 1, "kN"},
      {"Rotation of pile head", E_FORM, "radians", E_FORM, "radians"},
      {"Axial load at pile head", 1, "lbs", 1, "kN"}}},
    {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)", false,
     {{"Shear force at pile head", 1, "lb", 3, "kN"},
      {"Rotational stiffness", 1, "in-lb/rad", 3, "kN-m/rad"},
      {"Axial load at pile head", 1, "lbs", 3, "kN"}}},
    {"Pile-head conditions are Displacement and Moment (Loading Type 4)", false,
     {{"Displacement of pile head", 6, "inches", 6, "meters"},
      {"Moment at pile head", 1, "in-lbs", 3, "kN-m"},
      {"Axial load at pile head", 1, "lbs", 3, "kN"}}},
    {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)", false,
     {{"Displacement of pile head", 6, "inches", 6, "meters"},
      {"Rotation of pile head", E_FORM, "radians", E_FORM, "radians"},
      {"Axial load on pile head", 1, "lbs", 3, "kN"}}},
};

// The pile-head condition block of case c, with the loads the case was
// solved for (an LRFD combination: shear and moment, its factored loads).
void Write_Pile_Head_Block(int c) {
  const Applied_Case_Loads Loads = Get_Applied_Case_Loads(c);
  const int i_Type = Loads.i_Type_BC;
  const double rd_Values[3] = {Loads.rd_Condition_1, Loads.rd_Condition_2, Loads.rd_Axial_Thrust};
  // Must precede the lookup by i_Type - 1, which would otherwise read outside HEAD_BLOCKS. An
  // unlisted type prints no block.
  if (i_Type < LOAD_TYPE_FIRST || i_Type > LOAD_TYPE_LAST) return;
  Output_Unit& Out = Report();
  // The labels need a unit system to choose digits and unit text. The slope note further down
  // needs neither and is written regardless.
  if (Unit_System.b_Known) {
    const Head_Block& Block = HEAD_BLOCKS[i_Type - 1];
    Out.Line_Of(Block.First_Line);
    if (Block.b_Blank_After_First) Out.Blank_Line();
    for (int k = 0; k < 3; ++k) {
      const Head_Value_Line& Line = Block.Lines[k];
      const int d = Unit_System.Pick(Line.i_Digits_US, Line.i_Digits_SI);
      Out.A(Line.Label).T(56).A("= ");
      if (d == E_FORM) {
        Out.E(rd_Values[k], 12, 3);
      } else {
        Write_Fixed_Field(rd_Values[k], 12, d);
      }
      Out.X(1).A(Unit_System.Pick(Line.Unit_US, Line.Unit_SI)).End_Line();
    }
    Out.Blank_Line();
  }
  // For this loading type the second condition is the head slope. A slope of 5e-11 is reported as
  // fixed-head, one of 0.001 as rotated.
  if (i_Type == HEAD_SHEAR_AND_SLOPE) {
    Out.Line_Of(std::fabs(rd_Values[1]) < FIXED_HEAD_SLOPE
                    ? "(Zero slope for this load indicates fixed-head conditions)"
                    : "(Non-zero slope for this load does indicates rotated pile-head condition)");
    Out.Blank_Line();
  }
}

void Set_Node_Table_Layout() {
  Report_Column_Layout_Record& L = Report_Column_Layout;
  const bool b_Narrow = Analysis_Options.PrintNarrowReport;
  // Fills the whole shared record, not just the ten slots used here, so no column code set earlier
  // remains in the higher slots.
  for (int k = 1; k <= MAX_LAYOUT_SLOTS; ++k) {
    L.i_Column_Code(k) = k <= NODE_COLUMN_SLOTS ? (b_Narrow ? NARROW_CODES : WIDE_CODES)[k - 1]
                                                : NO_COLUMN;
  }
  L.i_Column_Width = b_Narrow ? NARROW_WIDTH : WIDE_WIDTH;
  L.i_Column_Gap = b_Narrow ? NARROW_GAP : WIDE_GAP;
}

int Column_Code(int k) { return Report_Column_Layout.i_Column_Code(k); }
// Guards the indexing of both NODE_COLUMNS (code - 1) and Row_Values (code); test a code with it
// before using either.
bool Is_Node_Column(int i_Code) { return i_Code >= 1 && i_Code <= NODE_COLUMN_SLOTS; }

// One heading row of the node table: row 1 and 2 labels, 3 units, 4 dashes.
void Write_Node_Table_Heading_Row(int i_Row) {
  const int W = Report_Column_Layout.i_Column_Width;
  const int G = Report_Column_Layout.i_Column_Gap;
  for (int k = 1; k <= NODE_COLUMN_SLOTS; ++k) {
    const int i_Code = Column_Code(k);
    if (!Is_Node_Column(i_Code)) continue;
    const Node_Column& Column = NODE_COLUMNS[i_Code - 1];
    switch (i_Row) {
      case 1: Write_Label_Field(Column.Label_1, W); break;
      case 2: Write_Label_Field(Column.Label_2, W); break;
      case 3: Write_Label_Field(Unit_System.Pick(Column.Unit_US, Column.Unit_SI), W); break;
      default: Report().A(std::string(static_cast<std::size_t>(W), '-')); break;
    }
    // The test is on the slot, not on the last printed column: a wide heading ends without a gap,
    // while the sixth narrow column is still followed by one.
    if (k < NODE_COLUMN_SLOTS) Write_Blanks(G);
  }
  Report().End_Line();
}

void Write_Node_Table_Heading() {
  Write_Node_Table_Heading_Row(1);
  Write_Node_Table_Heading_Row(2);
  if (Unit_System.b_Known) Write_Node_Table_Heading_Row(3);
  Write_Node_Table_Heading_Row(4);
}

// Values are looked up by column code, not by slot, so one array serves both layouts: narrow slot
// 5 holds code 8 and prints Values[8], the soil reaction.
void Write_Node_Row(const Row_Values& Values) {
  const int W = Report_Column_Layout.i_Column_Width;
  const int G = Report_Column_Layout.i_Column_Gap;
  for (int k = 1; k <= NODE_COLUMN_SLOTS; ++k) {
    const int i_Code = Column_Code(k);
    if (!Is_Node_Column(i_Code)) continue;
    Write_Real_Field(Values[i_Code], W);
    Write_Blanks(G);
  }
  Report().End_Line();
}

// Soil reaction of node i, force per length: the spring force on the pile,
// -Es times the deflection relative to the soil movement (0 without soil
// movement). A node whose relative deflection is exactly 0 has no reaction,
// even where Es is not finite.
double Soil_Reaction(int i) {
  const bool b_Movement =
      Analysis_Options.UseSoilMovement_ONE || Analysis_Options.UseSoilMovement_ALL;
  const double rd_Relative = Node_Results.Y(i) - (b_Movement ? Pile_Nodes.sm(i) : 0.0);
  // With Es = 100, a deflection of 0.5 and a soil movement of 0.2, the relative deflection is 0.3
  // and p is -30, opposing the pile's movement. An infinite Es times a zero relative deflection
  // gives NaN, which the next line turns into 0; any other NaN is passed on.
  const double p = -Node_Soil_Springs.Es(i) * rd_Relative;
  if (std::isnan(p) && rd_Relative == 0.0) return 0.0;
  return p;
}

// Keeps the value of larger magnitude and where it occurs (ties keep the
// earlier, shallower node).
template <typename Where>
void Keep_Larger(double v, Where w, double& rd_Max, Where& Where_Max) {
  // Magnitudes are compared but the signed value is kept: -500 replaces 300, and a later 500 does
  // not replace -500. A NaN compares false and never becomes the maximum. If every value is 0, the
  // location keeps its cleared setting.
  if (std::fabs(v) > std::fabs(rd_Max)) {
    rd_Max = v;
    Where_Max = w;
  }
}

void Write_Node_Record(int i, double X, double y, double M, double V, double p, double EI) {
  Plot_Record Record;
  Record.E15(X).E15(y).E15(M).E15(V).E15(p).E15(EI).Tag("Line 10(").Tag_Number(i, 3);
  // The depth is written in inches or metres as the model holds it, unlike the node table, which
  // converts it to the input length unit.
  Record.Tag(Unit_System.Pick(") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)",
                              ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"));
  Record.End();
}

// Every node of case c: results, maxima, equilibrium steps, stored tables,
// node records and the printed rows.
void Walk_Nodes(int c) {
  const int n = Pile_Nodes.i_Number_of_Nodes;
  const double h = Pile_Nodes.rd_Increment_Length;
  const bool b_Rows = Has_Node_Table();
  // These two flags protect the per-case tables, whose capacities are separate constants. A case
  // number beyond a table is still computed and printed, but not stored there.
  const bool b_Node_Table = c >= 1 && c <= MAX_RESULT_CASES;
  const bool b_Summary_Table = c >= 1 && c <= SUMMARY_CASE_STORAGE;
  Load_Case_Section_Maxima_Record& S = Load_Case_Section_Maxima;
  Node_Results_Record& R = Node_Results;
  // Below 1 every node is printed; above the node count only the first, and
  // the next row never passes n + the node count, so it cannot overflow.
  const int i_Increment = std::clamp(Analysis_Options.i_Print_Increment, 1, std::max(n, 1));
  int i_Next_Row = 1;
  for (int i = 1; i <= n; ++i) {
    // Must come before the reads below. Slope and stress have no node index in the results record,
    // so they belong to the current node and have to be used in this same pass.
    Compute_Node_Results(i);
    const double X = Pile_Nodes.X(i);
    const double y = R.Y(i);
    const double M = R.Moment(i);
    const double V = R.Shear(i);
    const double EI = Node_Bending_Stiffness.EI(i);

    // The maxima over the whole pile record the depth where they occur; the section maxima below
    // record the node number instead.
    Keep_Larger(M, X, R.rd_Max_Moment, R.rd_Max_Moment_Depth);
    Keep_Larger(V, X, R.rd_Max_Shear, R.rd_Max_Shear_Depth);
    const int s = Pile_Nodes.i_Node_Section(i);
    if (b_Node_Table && s >= 1 && s <= MAX_SECTIONS) {
      Keep_Larger(M, i, S.rd_Max_Moment(s, c), S.i_Max_Moment_Node(s, c));
      Keep_Larger(V, i, S.rd_Max_Shear(s, c), S.i_Max_Shear_Node(s, c));
    }

    const double p = Soil_Reaction(i);
    // The first two nodes only supply moments to the equilibrium check; checking starts at node 3.
    // With 5 nodes the walk checks at 3, 4 and 5, and the caller finishes with 6.
    if (i <= 2) {
      Remember_Equilibrium_Moment(M);
    } else {
      Verify_Output_Equilibrium(i);
    }

    if (b_Node_Table) {
      Load_Case_Node_Results.Deflection(i, c) = y;
      Load_Case_Node_Results.Moment(i, c) = M;
      Load_Case_Node_Results.Shear(i, c) = V;
      Load_Case_Node_Results.Soil_Reaction(i, c) = p;
      Load_Case_Node_Results.EI(i, c) = EI;
    }
    // Node 1 is the pile head. Write_Load_Case_Results later copies the rotation stored here into
    // the case summary.
    if (i == 1 && b_Summary_Table) {
      Load_Case_Summary.rd_Head_Shear(c) = V;
      Pile_Head_Results.rd_Rotation(c) = R.rd_Head_Slope;
      Pile_Head_Results.rd_Shear(c) = V;
      Pile_Head_Results.rd_Moment(c) = M;
      Pile_Head_Results.rd_Deflection(c) = y;
    }

    // Rounded copies for the plot record and the table. The stored tables and maxima above have
    // already taken the exact values.
    const double y_Printed = Print_Value(y);
    const double M_Printed = Print_Value(M);
    const double V_Printed = Print_Value(V);
    const double p_Printed = Print_Value(p);
    Write_Node_Record(i, X, y_Printed, M_Printed, V_Printed, p_Printed, EI);

    if (b_Rows && i == i_Next_Row) {
      // An end node represents half an increment of pile: with h = 12 its spring uses a length of
      // 6, an interior node 12.
      const double rd_Spring_Length = (i == 1 || i == n) ? 0.5 * h : h;
      // Entry 0 is a filler because column codes start at 1; the order must follow NODE_COLUMNS.
      // Depth is divided back to input units, so 120 in prints as 10 ft.
      const Row_Values Values = {0.0,
                                 X / Unit_System.rd_Length_Per_Input_Length,
                                 y_Printed,
                                 M_Printed,
                                 V_Printed,
                                 R.rd_Slope,
                                 R.rd_Stress,
                                 EI,
                                 p_Printed,
                                 Node_Soil_Springs.Es(i) * rd_Spring_Length,
                                 Node_Soil_Springs.Soil_Force(i)};
      Write_Node_Row(Values);
    }
    // An increment of 3 prints nodes 1, 4, 7 and so on. The last node is printed only when it
    // falls on a step: with 10 nodes it does, with 9 it does not.
    if (i == i_Next_Row) i_Next_Row += i_Increment;
  }
}

void Write_Stress_Note() {
  bool b_All_Elastic = true;
  for (int s = 1; s <= Pile_Section.i_Number_of_Sections && s <= MAX_SECTIONS; ++s) {
    const Section_Type_Traits* Type = Find_Section_Type(Pile_Section.Section(s).i_Section_Type);
    // One section that is not elastic, or whose type is not found, is enough to select the longer
    // note, since the stress column then does not describe the whole pile.
    if (Type == nullptr || Type->Analysis != Section_Analysis_Route::Elastic) b_All_Elastic = false;
  }
  Output_Unit& Out = Report();
  Out.Blank_Line();
  if (b_All_Elastic) {
    Out.Line_Of("* The above values of total stress are combined axial and bending stresses. ");
    Out.Blank_Line();
    return;
  }
  Write_Lines(Out,
              {"* This analysis computed pile response using nonlinear moment-curvature rela-  ",
               "  tionships. Values of total stress due to combined axial and bending stresses ",
               "  are computed only for elastic sections only and do not equal the actual      ",
               "  stresses in concrete and steel. Stresses in concrete and steel may be inter- ",
               "  polated from the output for nonlinear bending properties relative to the     ",
               "  magnitude of bending moment developed in the pile.", ""});
}

// Points where the deflection changes sign between a node and the next one,
// the node below the tip included; a zero deflection changes no sign.
int Count_Zero_Deflection_Points() {
  const int n = Pile_Nodes.i_Number_of_Nodes;
  const auto& Y = Node_Results.Y;
  int i_Count = 0;
  for (int i = 1; i <= n; ++i) {
    // Deflections 0.2 then -0.1 count once; 0.2, 0, -0.1 count nothing, because neither pair has
    // opposite signs. At i = n the comparison reads Y(n + 1), so that entry must hold the solved
    // deflection.
    if ((Y(i) > 0.0 && Y(i + 1) < 0.0) || (Y(i) < 0.0 && Y(i + 1) > 0.0)) ++i_Count;
  }
  return i_Count;
}

// The value field is 14 wide, as in Write_Summary_Integer, and the labels are padded to one length
// so that the numbers line up. Unit texts bring their own leading blank.
void Write_Summary_Real(std::string_view Label, double v, std::string_view Unit) {
  Report().A(Label);
  Write_Real_Field(v, 14);
  Report().A(Unit).End_Line();
}

void Write_Summary_Integer(std::string_view Label, int v) {
  Report().A(Label);
  Write_Integer_Field(v, 14);
  Report().End_Line();
}

void Write_Output_Summary(int c, int i_Iterations, int i_Zero_Points) {
  Output_Unit& Out = Report();
  Out.Blank_Line().A("Output Summary for Load Case No. ").I(c, 0).A(":").End_Line();
  Out.Blank_Line();
  // Without a known unit system the summary ends after its title; even the iteration and
  // zero-point counts are left out.
  if (!Unit_System.b_Known) return;
  const Node_Results_Record& R = Node_Results;
  // The maxima hold depths in the model's length unit, so they are scaled here: 120 in times 1/12
  // gives 10 feet.
  const double rd_Depth_Scale = Unit_System.rd_Input_Length_Per_Length;
  const std::string_view Depth_Unit =
      Unit_System.Pick(" feet below pile head", " meters below pile head");
  // The summary takes the results without Print_Value, so a deflection of 1e-25 that the node
  // table shows as 0 reaches this line unchanged.
  Write_Summary_Real("Pile-head deflection             = ", R.Y(1), Unit_System.Length_Word);
  Write_Summary_Real("Computed slope at pile head      = ", R.rd_Head_Slope, " radians");
  Write_Summary_Real("Maximum bending moment           = ", R.rd_Max_Moment,
                     Unit_System.Pick(" inch-lbs", " kN-m"));
  Write_Summary_Real("Maximum shear force              = ", R.rd_Max_Shear, Unit_System.Force_Word);
  Write_Summary_Real("Depth of maximum bending moment  = ", R.rd_Max_Moment_Depth * rd_Depth_Scale,
                     Depth_Unit);
  Write_Summary_Real("Depth of maximum shear force     = ", R.rd_Max_Shear_Depth * rd_Depth_Scale,
                     Depth_Unit);
  Write_Summary_Integer("Number of iterations             = ", i_Iterations);
  Write_Summary_Integer("Number of zero deflection points = ", i_Zero_Points);
  Out.Blank_Line();
}

}  // namespace

// Both arguments are references, but neither is changed: the case number is copied and the
// iteration count is only passed on to the summary.
void Write_Load_Case_Results(int& i_Case, int& i_Iterations) {
  const int c = i_Case;
  if (Full_Report()) Write_Case_Heading(c);
  // The record giving the case and node counts is written once, ahead of the node records, which
  // relies on case 1 being reported first.
  if (c == 1) {
    Plot_Record()
        .I5(Pile_Solution_State.i_Number_of_Cases_Run)
        .I5(Pile_Nodes.i_Number_of_Nodes)
        .I5(Analysis_Options.IUNITS)
        .Tag("Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI")
        .End();
  }
  if (Full_Report()) Write_Pile_Head_Block(c);

  // Every maximum of the case starts afresh, depths included: a case whose
  // moments are all 0 must not show the depth of an earlier case.
  Start_Output_Equilibrium_Check();
  Clear_Node_Result_Maxima();
  Load_Case_Section_Maxima.Clear_Case(c);
  // Has to precede both the heading and Walk_Nodes, which read widths, gaps and codes from the
  // shared layout.
  Set_Node_Table_Layout();

  if (Has_Node_Table()) Write_Node_Table_Heading();
  Walk_Nodes(c);
  // The narrow table has no stress column, so the footnote to the starred stress units would refer
  // to nothing there.
  if (Has_Node_Table() && !Analysis_Options.PrintNarrowReport) Write_Stress_Note();
  // Completes the equilibrium check for the last node, one step past the loop in Walk_Nodes.
  Verify_Output_Equilibrium(Pile_Nodes.i_Number_of_Nodes + 1);

  const Node_Results_Record& R = Node_Results;
  // Filled after the walk because the maxima are final only then, and the rotation read here was
  // stored at node 1.
  if (c >= 1 && c <= SUMMARY_CASE_STORAGE) {
    Load_Case_Summary.rd_Head_Deflection(c) = R.Y(1);
    Load_Case_Summary.rd_Head_Rotation(c) = Pile_Head_Results.rd_Rotation(c);
    Load_Case_Summary.rd_Max_Moment(c) = R.rd_Max_Moment;
    Load_Case_Summary.rd_Max_Shear(c) = R.rd_Max_Shear;
    Load_Case_Summary.rd_Max_Moment_Depth(c) = R.rd_Max_Moment_Depth;
    Load_Case_Summary.rd_Max_Shear_Depth(c) = R.rd_Max_Shear_Depth;
  }
  const int i_Zero_Points = Count_Zero_Deflection_Points();
  if (Full_Report()) Write_Output_Summary(c, i_Iterations, i_Zero_Points);
}
