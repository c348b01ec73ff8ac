// Summary of pile-head responses after the last load case: table, largest head responses, Line 13 records.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/edit_descriptors.hpp"
#include "base/errors.hpp"
#include "base/plot_records.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "model/applied_case_loads.hpp"
#include "model/pile_solution.hpp"
#include "report/lrfd_case_loads.hpp"
#include "report/lrfd_performance.hpp"
#include "report/report_services.hpp"
#include "report/results_records.hpp"

namespace {

constexpr int SUMMARY_SLOTS = 10;
constexpr int EMPTY_SLOT = 0;
// Codes stand in print order, left to right. The last three run rotation, shear, moment, the
// reverse of their numbering, so the order here and not the code value decides where a column
// appears.
constexpr int WIDE_CODES[SUMMARY_SLOTS] = {1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
// The narrow table drops the load values and keeps only the load type number (code 11) beside the
// four responses. The trailing zeros are EMPTY_SLOT and print nothing.
constexpr int NARROW_CODES[SUMMARY_SLOTS] = {1, 11, 7, 10, 9, 8, 0, 0, 0, 0};
constexpr int WIDE_WIDTH = 10, WIDE_GAP = 1;
constexpr int NARROW_WIDTH = 12, NARROW_GAP = 3;
constexpr int LOAD_2_TEXT_WIDTH = 10;  // code 4 is always ten characters wide
// The rotation line of the summary converts with pi rounded to ten digits, as
// its report text has always been computed; the engine's Pi could move its
// sixth decimal.
constexpr double SUMMARY_DEGREES_PER_RADIAN = 180.0 / 3.141592654;

// Column codes of the conventional table and what they show.
enum Summary_Code {
  // The values must stay contiguous from 1: Is_Summary_Code tests only the two ends, and
  // SUMMARY_COLUMNS is indexed by code - 1. Zero is kept free for an empty slot.
  CASE_NUMBER = 1,
  LOAD_1_TEXT = 2,
  LOAD_1 = 3,
  LOAD_2_TEXT = 4,
  LOAD_2 = 5,
  AXIAL_LOAD = 6,
  HEAD_DEFLECTION = 7,
  MAX_MOMENT = 8,
  MAX_SHEAR = 9,
  HEAD_ROTATION = 10,
  LOAD_TYPE = 11,
};

// Heading rows 1 to 3 (US and SI) and the dash cell of codes 1..11; an empty
// dash cell stands for W dashes.
struct Summary_Column {
  std::string_view Row_1, Row_2, Row_3_US, Row_3_SI, Dashes;
};
// Entries are in code order, not print order, so a new code needs its entry at the matching
// position. The texts for codes 1, 2 and 11 are written without padding and must be exactly 4, 5
// and 4 characters long.
constexpr Summary_Column SUMMARY_COLUMNS[11] = {
    {"Load", "Case", " No.", " No.", "----"},
    {"Load ", "Type ", " 1   ", " 1   ", "-----"},
    {"          ", " Pile-head", "  Load 1  ", "  Load 1  ", ""},
    {"   Load   ", "   Type   ", "    2     ", "    2     ", "----------"},
    {"          ", " Pile-head", "  Load 2  ", "  Load 2  ", ""},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    ", ""},
    {" Pile-head", "Deflection", "  inches  ", "  meters  ", ""},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   ", ""},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    ", ""},
    {" Pile-head", " Rotation ", "  radians ", "  radians ", ""},
    {"    ", "Load", "Type", "Type", "----"},
};

// Texts of the two load columns by load type 1..5.
constexpr std::string_view LOAD_1_TEXTS_US[5] = {"V, lb", "V, lb", "V, lb", "y, in", "y, in"};
constexpr std::string_view LOAD_1_TEXTS_SI[5] = {"V, kN", "V, kN", "V, kN", "y, m ", "y, m "};
constexpr std::string_view LOAD_2_TEXTS_US[5] = {" M, in-lb ", "  S, rad  ", "R, in-lb/r",
                                                 " M, in-lb ", "  S, rad  "};
constexpr std::string_view LOAD_2_TEXTS_SI[5] = {"  M, kN-m ", "  S, rad  ", " R, kN-m/r",
                                                 "  M, kN-m ", "  S, rad  "};


// Cases of the run that the summary arrays can show.
int Summary_Case_Count() {
  // The cap keeps case numbers within the summary arrays, which end at 204. With no cases run the
  // count is 0 and the table has a heading but no rows.
  return std::min(Pile_Solution_State.i_Number_of_Cases_Run, SUMMARY_CASE_STORAGE);
}

void Set_Summary_Layout() {
  Report_Column_Layout_Record& L = Report_Column_Layout;
  const bool b_Narrow = Analysis_Options.PrintNarrowReport;
  // All 15 slots of the shared record are set, so codes left by another table cannot remain in
  // slots 11 to 15. The test on k comes first because the code arrays have only 10 entries.
  for (int k = 1; k <= MAX_LAYOUT_SLOTS; ++k) {
    L.i_Column_Code(k) =
        k <= SUMMARY_SLOTS ? (b_Narrow ? NARROW_CODES : WIDE_CODES)[k - 1] : EMPTY_SLOT;
  }
  // Width and gap apply between the cells of one row. Wide: 4 + 5 + 8 x 10 characters plus 9 gaps
  // of 1 make 98 columns. Narrow: 4 + 4 + 4 x 12 plus 5 gaps of 3 make 71.
  L.i_Column_Width = b_Narrow ? NARROW_WIDTH : WIDE_WIDTH;
  L.i_Column_Gap = b_Narrow ? NARROW_GAP : WIDE_GAP;
}

bool Is_Summary_Code(int i_Code) { return i_Code >= CASE_NUMBER && i_Code <= LOAD_TYPE; }

// The width of a cell of code i_Code in a table of column width W.
int Cell_Width(int i_Code, int W) {
  switch (i_Code) {
    case CASE_NUMBER:
    case LOAD_TYPE: return 4;
    case LOAD_1_TEXT: return 5;
    case LOAD_2_TEXT: return LOAD_2_TEXT_WIDTH;
    default: return W;
  }
}

// Heading row 1, 2, 3 (units) or 4 (dashes) of the conventional table.
void Write_Heading_Row(int i_Row) {
  const int W = Report_Column_Layout.i_Column_Width;
  const int G = Report_Column_Layout.i_Column_Gap;
  for (int k = 1; k <= SUMMARY_SLOTS; ++k) {
    const int i_Code = Report_Column_Layout.i_Column_Code(k);
    // Skipping before the gap is written means empty slots leave no trailing blanks. It also keeps
    // code 0 from indexing SUMMARY_COLUMNS at -1.
    if (!Is_Summary_Code(i_Code)) continue;
    if (k > 1) Write_Blanks(G);
    const Summary_Column& Column = SUMMARY_COLUMNS[i_Code - 1];
    const int w = Cell_Width(i_Code, W);
    if (i_Row == 4) {
      // Columns that follow the layout width leave their dash cell empty, so the rule grows from
      // 10 to 12 dashes in the narrow table without a second set of texts.
      if (Column.Dashes.empty()) {
        Report().A(std::string(static_cast<std::size_t>(w), '-'));
      } else {
        Report().A(Column.Dashes);
      }
      continue;
    }
    const std::string_view Text = i_Row == 1   ? Column.Row_1
                                  : i_Row == 2 ? Column.Row_2
                                  : Unit_System.Pick(Column.Row_3_US, Column.Row_3_SI);
    // These three cells have the same width in both layouts and their texts already fill it. The
    // other headings are 10 characters long and go through a field of width w, which is 12 in the
    // narrow table.
    if (i_Code == CASE_NUMBER || i_Code == LOAD_TYPE || i_Code == LOAD_1_TEXT) {
      Report().A(Text);
    } else {
      Write_Label_Field(Text, w);
    }
  }
  Report().End_Line();
}

void Write_Conventional_Heading() {
  Output_Unit& Out = Report();
  Out.Line_Of("Definitions of Pile-head Loading Conditions:").Blank_Line();
  if (Unit_System.b_US) {
    Write_Lines(Out, {"Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
                      "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
                      "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
                      "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
                      "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians",
                      "", ""});
  } else if (Unit_System.b_SI) {
    Write_Lines(Out, {"Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ",
                      "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians",
                      "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.",
                      "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m",
                      "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians",
                      "", ""});
  }
  // The layout must be set before the first heading row, and the case rows written later rely on
  // the same settings.
  Set_Summary_Layout();
  Write_Heading_Row(1);
  Write_Heading_Row(2);
  // Row 3 carries the units, so it is left out when the run has neither US nor SI units. The dash
  // row is still written.
  if (Unit_System.b_Known) Write_Heading_Row(3);
  Write_Heading_Row(4);
}

void Write_LRFD_Heading() {
  Output_Unit& Out = Report();
  if (Analysis_Options.PrintNarrowReport) {
    if (Unit_System.b_Known) {
      Out.Line_Of("                         Maximum        Maximum                 ");
      Out.Line_Of("Load     Pile-head       Moment          Shear        Pile-Head ");
      Out.Line_Of("Case    Deflection       in Pile        in Pile       Rotation  ");
      Out.Line_Of(Unit_System.Pick(
          " No.      inches         in-lbs           lbs          radians  ",
              " No.      meters          kN-m            kN           radians  "));
    }
    // Without known units the narrow table still gets this rule, while the wide branch below
    // returns before writing any heading.
    Out.Line_Of("----   ------------   ------------   ------------   ------------");
    return;
  }
  if (!Unit_System.b_Known) return;
  Out.Line_Of("                                                                          Maximum        Maximum                    ");
  if (Unit_System.b_US) {
    Out.Line_Of("Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ");
    Out.Line_Of("Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ");
    Out.Line_Of(" No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ");
  } else {
    Out.Line_Of("Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ");
    Out.Line_Of("Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ");
    Out.Line_Of(" No.        kN              kN-m           kN             meters           kN-m            kN             radians   ");
  }
  Out.Line_Of("----  --------------  --------------  --------------  --------------  --------------  --------------  --------------");
}

// A load-type text cell; blanks of the cell width for a type outside 1..5 or
// a run without US or SI units.
void Write_Load_Text(const std::string_view (&US)[5], const std::string_view (&SI)[5], int i_Type,
                     int w) {
  // The type is checked before it is used as an index, since type - 1 must lie in 0..4. Writing
  // blanks of the full cell width keeps the later columns in place.
  if (i_Type < LOAD_TYPE_FIRST || i_Type > LOAD_TYPE_LAST || !Unit_System.b_Known) {
    Write_Blanks(w);
    return;
  }
  Report().A(Unit_System.Pick(US[i_Type - 1], SI[i_Type - 1]));
}

void Write_Conventional_Row(int c) {
  const int W = Report_Column_Layout.i_Column_Width;
  const int G = Report_Column_Layout.i_Column_Gap;
  const Applied_Case_Loads Loads = Get_Applied_Case_Loads(c);
  const int i_Type = Loads.i_Type_BC;
  const Load_Case_Summary_Record& S = Load_Case_Summary;
  // Uses the same slots, skip test and gap rule as Write_Heading_Row. A change to one has to be
  // made in the other or the values drift away from their headings.
  for (int k = 1; k <= SUMMARY_SLOTS; ++k) {
    const int i_Code = Report_Column_Layout.i_Column_Code(k);
    if (!Is_Summary_Code(i_Code)) continue;
    if (k > 1) Write_Blanks(G);
    switch (i_Code) {
      // Three digits and one blank make up the 4 characters that Cell_Width gives this code; the
      // load type cell is built the same way.
      case CASE_NUMBER: Report().I(c, 3).X(1); break;
      case LOAD_TYPE: Report().I(i_Type, 3).X(1); break;
      case LOAD_1_TEXT: Write_Load_Text(LOAD_1_TEXTS_US, LOAD_1_TEXTS_SI, i_Type, 5); break;
      case LOAD_2_TEXT:
        Write_Load_Text(LOAD_2_TEXTS_US, LOAD_2_TEXTS_SI, i_Type, LOAD_2_TEXT_WIDTH);
        break;
      // What this number means depends on the load type: a shear for types 1 to 3, a top
      // deflection for types 4 and 5. The text cell before it tells the reader which.
      case LOAD_1: Write_Real_Field(Loads.rd_Condition_1, W); break;
      case LOAD_2: Write_Real_Field(Loads.rd_Condition_2, W); break;
      case AXIAL_LOAD: Write_Real_Field(Loads.rd_Axial_Thrust, W); break;
      case HEAD_DEFLECTION: Write_Real_Field(S.rd_Head_Deflection(c), W); break;
      case MAX_MOMENT: Write_Real_Field(S.rd_Max_Moment(c), W); break;
      case MAX_SHEAR: Write_Real_Field(S.rd_Max_Shear(c), W); break;
      // Only HEAD_ROTATION arrives here, as the other ten codes have their own case and
      // Is_Summary_Code has removed the rest. A new code without a case would print the rotation.
      default: Write_Real_Field(S.rd_Head_Rotation(c), W); break;
    }
  }
  Report().End_Line();
}

void Write_LRFD_Row(int c) {
  const Load_Case_Summary_Record& S = Load_Case_Summary;
  const bool b_Narrow = Analysis_Options.PrintNarrowReport;
  // Two blanks are written before each field, so the widths match the fixed dash rows. Narrow: 2 +
  // 13 = 15, the same as 3 blanks and 12 dashes in the heading. Wide: 2 + 14 = 16, as 2 blanks and
  // 14 dashes.
  const int W = b_Narrow ? 13 : 14;
  Report().I(c, 3).X(1);
  if (!b_Narrow) {
    // A combination was solved as shear and moment under its factored loads.
    const Applied_Case_Loads Loads = Get_Applied_Case_Loads(c);
    for (double v : {Loads.rd_Condition_1, Loads.rd_Condition_2, Loads.rd_Axial_Thrust}) {
      Write_Blanks(2);
      Write_Real_Field(v, W);
    }
  }
  // The order here is deflection, moment, shear, rotation, unlike the conventional table. It must
  // follow the fixed texts of Write_LRFD_Heading.
  for (double v : {S.rd_Head_Deflection(c), S.rd_Max_Moment(c), S.rd_Max_Shear(c),
                   S.rd_Head_Rotation(c)}) {
    Write_Blanks(2);
    Write_Real_Field(v, W);
  }
  Report().End_Line();
}

void Write_Line_13_Records(int N) {
  const Load_Case_Summary_Record& S = Load_Case_Summary;
  for (int c = 1; c <= N; ++c) {
    // The five values must stay in the order the tag names them. The first is the shear at the
    // head, which the conventional table does not take from this record.
    Plot_Record()
        .E15(S.rd_Head_Shear(c))
        .E15(S.rd_Head_Deflection(c))
        .E15(S.rd_Max_Moment(c))
        .E15(S.rd_Max_Shear(c))
        .E15(S.rd_Head_Rotation(c))
        .Tag(Unit_System.Pick(
            "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)",
                "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)"))
        .End();
  }
}

// v in Fw.d without its leading blanks; a value too large for the field takes
// fewer decimals rather than asterisks.
std::string Fixed_Text_Trimmed(double v, int w, int d) {
  std::string Text;
  // Decimals are dropped one at a time until the number fits. For 123456.789 with w = 15 and d =
  // 10, ten decimals need 17 characters and nine need 16, so eight are used: 123456.78900000. If
  // even zero decimals do not fit, the asterisks are returned.
  for (int k = d; k >= 0; --k) {
    Text = Format_F(v, w, k, Report().Decimal());
    if (Text.find('*') == std::string::npos) break;
  }
  return Left_Adjusted(Text);
}

void Write_Largest_Responses(double rd_Deflection, double rd_Rotation) {
  Output_Unit& Out = Report();
  // The deflection line ends in a length unit, so it is written only when the units are known. The
  // rotation line is in radians and degrees and needs no such test.
  if (Unit_System.b_Known) {
    Out.Blank_Line().Blank_Line();
    Out.A("Maximum pile-head deflection = ").A(Fixed_Text_Trimmed(rd_Deflection, 15, 10))
        .A(Unit_System.Length_Word).End_Line();
  }
  Out.A("Maximum pile-head rotation   = ").A(Fixed_Text_Trimmed(rd_Rotation, 15, 10))
      .A(" radians = ").A(Fixed_Text_Trimmed(rd_Rotation * SUMMARY_DEGREES_PER_RADIAN, 15, 6))
      .A(" deg. ").End_Line();
}

}  // namespace

void Print_Pile_Head_Response_Summary() {
  const bool b_LRFD = Analysis_Options.UseLRFD;
  Print_Section_Heading(b_LRFD ? "Summary of Pile Responses for LRFD Analyses"
                               : "Summary of Pile-head Responses for Conventional Analyses");
  if (b_LRFD) {
    Write_LRFD_Heading();
  } else {
    Write_Conventional_Heading();
  }
  const int N = Summary_Case_Count();
  double rd_Largest_Deflection = 0.0;
  double rd_Largest_Rotation = 0.0;
  for (int c = 1; c <= N; ++c) {
    if (b_LRFD) {
      Write_LRFD_Row(c);
    } else {
      Write_Conventional_Row(c);
    }
    const double y = Load_Case_Summary.rd_Head_Deflection(c);
    const double S = Load_Case_Summary.rd_Head_Rotation(c);
    // Magnitudes are compared but the signed value is kept, so -0.8 followed by 0.5 reports -0.8.
    // The strict test keeps the earlier case on a tie, and with no cases both results stay 0.
    if (std::fabs(y) > std::fabs(rd_Largest_Deflection)) rd_Largest_Deflection = y;
    if (std::fabs(S) > std::fabs(rd_Largest_Rotation)) rd_Largest_Rotation = S;
  }
  // The plot records follow in a pass of their own, limited to the same N cases as the table.
  Write_Line_13_Records(N);
  Write_Largest_Responses(rd_Largest_Deflection, rd_Largest_Rotation);
  if (b_LRFD) Write_LRFD_Performance_Section();
}
