// LRFD performance tables and summary: developed moment and shear of every section and combination against its factored capacity.
#include "report/lrfd_performance.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/axial_thrust_list.hpp"
#include "model/lrfd_factored_loads.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "input/input_model.hpp"
#include "input/lrfd_records.hpp"
#include "input/section_records.hpp"
#include "input/unit_labels.hpp"
#include "report/input_echo_parts.hpp"
#include "section/section_services.hpp"
#include "section/section_state.hpp"

LRFD_Performance_Results_Record LRFD_Performance_Results;

void LRFD_Performance_Results_Record::Reset() {
  Case.Clear();
  i_Max_Moment_Case = 1;
  i_Max_Moment_Section = 1;
  i_Max_Shear_Case = 1;
  i_Max_Shear_Section = 1;
  i_Fail_Count = 0;
  i_Pass_Count = 0;
  i_Not_Computed_Count = 0;
}

namespace {

constexpr int WARNING_LRFD_FAIL = -400;
constexpr int PERFORMANCE_SLOTS = 15;
constexpr int PERFORMANCE_WIDTH = 12;
constexpr int WIDE_GAP = 1, NARROW_GAP = 4;
constexpr int NAME_WIDTH = 45;

constexpr int WIDE_CODES[PERFORMANCE_SLOTS] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17};
constexpr int WIDE_SHEAR_CODES[PERFORMANCE_SLOTS] = {1,  2,  3,  4, 5,  6,  7, 12,
                                                     13, 8, 14, 15, 9, 10, 11};
constexpr int NARROW_CODES[PERFORMANCE_SLOTS] = {1,  2,  3,  4,  5,  7,  17, 17,
                                                 17, 17, 17, 17, 17, 17, 17};
constexpr int NARROW_SHEAR_CODES[PERFORMANCE_SLOTS] = {1, 2, 12, 13, 8, 15, 17, 17,
                                                       17, 17, 17, 17, 17, 17, 17};

// Heading rows 1 to 4 and the US and SI units cells of codes 1..15. Codes 1,
// 2 and 11 are written as they stand; the others are centred in W columns.
struct Performance_Column {
  std::string_view Row[4];
  std::string_view Unit_US, Unit_SI;
};
constexpr std::string_view BLANK_10 = "          ";
constexpr std::string_view BLANK_44 = "                                            ";
constexpr Performance_Column PERFORMANCE_COLUMNS[PERFORMANCE_SLOTS] = {
    {{"    ", "Load", "Case", " No."}, "    ", "    "},
    {{"       ", "       ", "Section", "  No.  "}, "       ", "       "},
    {{BLANK_10, "Resistance", "  Factor  ", "for Moment"}, BLANK_10, BLANK_10},
    {{" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   "},
    {{"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   "},
    {{"Fact. Mom.", " Fraction ", " Developed", "in Section"}, BLANK_10, BLANK_10},
    {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, BLANK_10, BLANK_10},
    {{"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    "},
    {{BLANK_10, " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  "},
    {{BLANK_10, " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians "},
    {{BLANK_44, BLANK_44, BLANK_44, "        Name of Load Case Combination        "}, BLANK_44,
     BLANK_44},
    {{BLANK_10, "Resistance", "  Factor  ", " for Shear"}, BLANK_10, BLANK_10},
    {{" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    "},
    {{"Fac. Shear", " Fraction ", " Developed", "in Section"}, BLANK_10, BLANK_10},
    {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, BLANK_10, BLANK_10},
};

constexpr std::string_view PASS_TEXT = "   Pass      ";
constexpr std::string_view FAIL_TEXT = "   FAIL      ";
constexpr std::string_view NOT_APPLICABLE_TEXT = "    N/A      ";
constexpr std::string_view INFINITE_CELL = " Infinite ";
// A fraction over a capacity of 0 (or one too small for the arithmetic): it
// fails, and no number stands for it.
constexpr std::string_view UNBOUNDED_CELL = " Unbounded";
constexpr std::string_view UNBOUNDED_TEXT = "Unbounded";
constexpr std::string_view NOT_APPLICABLE_CELL = "    N/A   ";
constexpr std::string_view NOT_COMPUTED = "Not Computed";

bool Is_Column(int i_Code) { return i_Code >= PERF_CASE && i_Code <= PERF_SHEAR_PASS; }
bool Has_Own_Width(int i_Code) {
  return i_Code == PERF_CASE || i_Code == PERF_SECTION || i_Code == PERF_NAME;
}

int Combination_Count() {
  const int N = Pile_Solution_State.i_Number_of_Cases_Run;
  return N > MAX_RESULT_CASES ? MAX_RESULT_CASES : N;
}
int Section_Count() {
  const int n = Pile_Section.i_Number_of_Sections;
  return n > MAX_SECTIONS ? MAX_SECTIONS : n;
}

const Pile_Section_Data& Section(int s) { return Pile_Section.Section(s); }
bool Is_Elastic(int s) { return Section(s).i_Section_Type == SECTION_ELASTIC; }
bool Is_Tapered(int s) {
  return Section(s).i_Section_Type == SECTION_ELASTIC_PLASTIC && Section(s).b_Varying_Stiffness;
}
bool Is_Node(int i) { return i >= 1 && i <= Pile_Nodes.i_Number_of_Nodes && i <= MAX_NODES; }

// A section whose moment capacity only the section analysis computes (every
// type but the elastic one, which has no limit, and the elastic-plastic one,
// whose plastic moments the input gives), in a run whose section analysis did
// not compute it: its moment is not checked.
bool Is_Moment_Capacity_Not_Computed(int s) {
  const int i_Type = Section(s).i_Section_Type;
  return i_Type != SECTION_ELASTIC && i_Type != SECTION_ELASTIC_PLASTIC &&
         !Section_Capacities_Computed(s);
}
// A section whose moment fraction is no check: no limit, or no capacity.
bool Has_No_Moment_Check(int s) { return Is_Elastic(s) || Is_Moment_Capacity_Not_Computed(s); }

// The tables have shear columns only when section 1 has a shear capacity.
bool Has_Shear_Columns() { return Section_Count() >= 1 && Section(1).b_ShearCapacity; }

// A section whose given shear capacity no table checks, as the tables have
// no shear columns. An elastic section has no limit to check, with shear
// columns or without; the reader gives it no shear capacity either.
bool Is_Shear_Check_Not_Made(int s) {
  return !Has_Shear_Columns() && !Is_Elastic(s) && Section(s).b_ShearCapacity;
}

// Whether some section s of 1..n holds Is_Listed(s), in a run of N >= 1
// combinations (checks not made, one per combination).
bool Is_Any_Section(int N, int n, bool (*Is_Listed)(int)) {
  if (N < 1) return false;
  for (int s = 1; s <= n; ++s)
    if (Is_Listed(s)) return true;
  return false;
}

// Whether the run leaves a check unmade: a section whose moment capacity was
// not computed or whose shear capacity no table checks. Every table of the
// run asks this, also the narrow layout's shear table, which has no moment
// column of its own: no table may say that all passed while a check was not
// made.
bool Is_Any_Check_Not_Made(int N, int n) {
  return Is_Any_Section(N, n, Is_Moment_Capacity_Not_Computed) ||
         Is_Any_Section(N, n, Is_Shear_Check_Not_Made);
}

// Nominal moment capacity of section s for combination c from the section's
// table at the combination's thrust.
double Table_Moment_Capacity(int s, int c) {
  return Section_Moment_Capacities(s, Capacity_Thrust_Position(s, c));
}

// Whether section s was analysed for exactly the run's distinct factored
// thrusts, in their order.
bool Has_Run_Thrust_List(int s) {
  const Section_Moment_Capacities_Record& C = Section_Moment_Capacities;
  const int N = C.i_Number_of_Thrusts(s);
  if (N != LRFD_Factored_Loads.i_Number_of_Unique_Factored_Thrusts) return false;
  for (int t = 1; t <= N; ++t) {
    if (C.rd_Thrust(s, t) != LRFD_Factored_Loads.rd_Unique_Factored_Thrust(t)) return false;
  }
  return true;
}

// What one check (moment or shear) of one section and combination gives.
struct Check_Result {
  double rd_Developed;
  double rd_Capacity;
  int i_Node;
};

// The governing node of a tapered section: the first of the section's nodes
// with the greatest |value / (phi capacity)|.
Check_Result Scan_Tapered_Section(int s, int c, double rd_Phi, double Node_Case_Values::*Value,
                                  const Fixed_Array<double, 1, MAX_NODES>& Capacities,
                                  const Check_Result& Fallback) {
  const int i_First = Pile_Nodes.i_Section_First_Node(s);
  const int i_Last = Pile_Nodes.i_Section_Last_Node(s);
  if (!Is_Node(i_First)) return Fallback;
  const Load_Case_Node_Results_Record& R = Load_Case_Node_Results;
  auto Values = [&](int i, int c) { return R.Case(c)(i).*Value; };
  Check_Result Result{Values(i_First, c), rd_Phi * Capacities(i_First), i_First};
  double rd_Ratio = std::fabs(Result.rd_Developed / Result.rd_Capacity);
  for (int k = i_First + 1; k <= i_Last && Is_Node(k); ++k) {
    const double rd_Capacity = rd_Phi * Capacities(k);
    const double rd_Ratio_k = std::fabs(Values(k, c) / rd_Capacity);
    if (rd_Ratio_k > rd_Ratio) {
      rd_Ratio = rd_Ratio_k;
      Result = {Values(k, c), rd_Capacity, k};
    }
  }
  return Result;
}

Check_Result Moment_Check(int s, int c) {
  const double rd_Phi = LRFD_Load_Combination.rd_Phi_Flexure(c);
  const int nd = Load_Case_Section_Maxima.i_Max_Moment_Node(s, c);
  const double Md = Load_Case_Section_Maxima.rd_Max_Moment(s, c);
  const Pile_Section_Data& S = Section(s);
  const Check_Result From_Table{Md, rd_Phi * Table_Moment_Capacity(s, c), nd};
  if (Has_No_Moment_Check(s)) return {Md, 0.0, nd};
  if (S.i_Section_Type != SECTION_ELASTIC_PLASTIC) return From_Table;
  if (Is_Tapered(s)) {
    return Scan_Tapered_Section(s, c, rd_Phi, &Node_Case_Values::Moment,
                                Node_Plastic_Moment.Value, From_Table);
  }
  const bool b_H_Section =
      S.i_Elastic_Shape == SHAPE_H_STRONG_AXIS || S.i_Elastic_Shape == SHAPE_H_WEAK_AXIS;
  // An H-section takes the capacity its analysis computed; without that
  // analysis, the plastic moment its record gives, which its nodes hold.
  // A section without nodes has no node capacity: its table capacity stands in.
  if ((b_H_Section && Section_Capacities_Computed(s)) || !Is_Node(nd)) return From_Table;
  return {Md, rd_Phi * Node_Plastic_Moment(nd), nd};
}

Check_Result Shear_Check(int s, int c) {
  const double rd_Phi = LRFD_Load_Combination.rd_Phi_Shear(c);
  const int nd = Load_Case_Section_Maxima.i_Max_Shear_Node(s, c);
  const double Vd = Load_Case_Section_Maxima.rd_Max_Shear(s, c);
  const Check_Result From_Section{Vd, rd_Phi * Section(s).ShearCapacity, nd};
  if (Is_Elastic(s)) return {Vd, 0.0, nd};
  if (Is_Tapered(s)) {
    return Scan_Tapered_Section(s, c, rd_Phi, &Node_Case_Values::Shear,
                                Node_Shear_Capacity.Value, From_Section);
  }
  return From_Section;
}

// The pair (c, s) of the greatest |fraction|, starting from (1, 1); only a
// strictly greater one replaces it.
void Find_Greatest(Section_Values<double> Case_Performance::*Fractions, int N, int n,
                   int& i_Case, int& i_Section) {
  const LRFD_Performance_Results_Record& R = LRFD_Performance_Results;
  auto Fraction = [&](int s, int c) -> double { return (R.Case(c).*Fractions)(s); };
  i_Case = 1;
  i_Section = 1;
  double rd_Greatest = std::fabs(Fraction(1, 1));
  for (int c = 1; c <= N; ++c) {
    for (int s = 1; s <= n; ++s) {
      if (std::fabs(Fraction(s, c)) > rd_Greatest) {
        rd_Greatest = std::fabs(Fraction(s, c));
        i_Case = c;
        i_Section = s;
      }
    }
  }
}

void Compute_Performance_Results() {
  LRFD_Performance_Results_Record& R = LRFD_Performance_Results;
  const int N = Combination_Count();
  const int n = Section_Count();
  // The moments, shears and fractions of the previous table; its nodes stay.
  for (long c = 1; c <= R.Case.Used(); ++c) {
    Case_Performance& P = R.Case(c);
    for (Section_Values<double>* a : {&P.rd_Developed_Moment, &P.rd_Moment_Capacity,
                                      &P.rd_Moment_Fraction, &P.rd_Developed_Shear,
                                      &P.rd_Shear_Capacity, &P.rd_Shear_Fraction})
      a->Fill(0.0);
  }
  for (int c = 1; c <= N; ++c) {
    for (int s = 1; s <= n; ++s) {
      const Check_Result M = Moment_Check(s, c);
      R.rd_Developed_Moment(s, c) = M.rd_Developed;
      R.rd_Moment_Capacity(s, c) = M.rd_Capacity;
      R.i_Moment_Node(s, c) = M.i_Node;
      R.rd_Moment_Fraction(s, c) =
          Has_No_Moment_Check(s) ? 0.0 : std::fabs(M.rd_Developed / M.rd_Capacity);
      const Check_Result V = Shear_Check(s, c);
      R.rd_Developed_Shear(s, c) = V.rd_Developed;
      R.rd_Shear_Capacity(s, c) = V.rd_Capacity;
      R.i_Shear_Node(s, c) = V.i_Node;
      R.rd_Shear_Fraction(s, c) = Is_Elastic(s) ? 0.0 : std::fabs(V.rd_Developed / V.rd_Capacity);
    }
  }
  Find_Greatest(&Case_Performance::rd_Moment_Fraction, N, n, R.i_Max_Moment_Case,
                R.i_Max_Moment_Section);
  Find_Greatest(&Case_Performance::rd_Shear_Fraction, N, n, R.i_Max_Shear_Case,
                R.i_Max_Shear_Section);
}

// Every number the table and the summary print besides the fractions is a
// finite number: true. Otherwise runtime error 88 names the combination, the
// section and the column of the first that is not (combinations in order,
// sections within), and false: the table is not written. The developed values
// and head displacements come from checked cases; a factored capacity is the
// resistance factor, which has no upper bound, times a capacity.
bool Check_Performance_Values_Finite() {
  const LRFD_Performance_Results_Record& R = LRFD_Performance_Results;
  const int N = Combination_Count();
  const int n = Section_Count();
  for (int c = 1; c <= N; ++c) {
    for (int s = 1; s <= n; ++s) {
      const bool b_Moment_Capacity = !Is_Elastic(s) && !Is_Moment_Capacity_Not_Computed(s);
      const struct {
        bool b_Printed;
        const char* Column;
        double rd_Value;
      } kValues[] = {
          {b_Moment_Capacity, "factored moment capacity", R.rd_Moment_Capacity(s, c)},
          {true, "maximum moment developed", R.rd_Developed_Moment(s, c)},
          {!Is_Elastic(s), "factored shear capacity", R.rd_Shear_Capacity(s, c)},
          {true, "maximum shear developed", R.rd_Developed_Shear(s, c)},
          {true, "pile-top deflection developed", Load_Case_Summary.rd_Head_Deflection(c)},
          {true, "pile-top rotation developed", Load_Case_Summary.rd_Head_Rotation(c)},
      };
      for (const auto& Each : kValues) {
        if (!Each.b_Printed || std::isfinite(Each.rd_Value)) continue;
        Raise_Result_Not_Finite("LRFD load combination " + std::to_string(c) + ", pile section " +
                                    std::to_string(s),
                                Each.Column, "", Each.rd_Value);
        return false;
      }
    }
  }
  return true;
}

int Slot_Code(int k) { return Report_Column_Layout.i_Column_Code(k); }

// Heading row 1..4, 5 (units) or 6 (dashes).
void Write_Heading_Row(int i_Row) {
  const int W = Report_Column_Layout.i_Column_Width;
  const int G = Report_Column_Layout.i_Column_Gap;
  for (int k = 1; k <= PERFORMANCE_SLOTS; ++k) {
    const int i_Code = Slot_Code(k);
    if (!Is_Column(i_Code)) continue;
    if (k > 1) Write_Blanks(G);
    const Performance_Column& Column = PERFORMANCE_COLUMNS[i_Code - 1];
    if (i_Row == 6) {
      const int w = i_Code == PERF_CASE ? 4 : i_Code == PERF_SECTION ? 7
                                            : i_Code == PERF_NAME  ? NAME_WIDTH
                                                                   : W;
      Report().A(std::string(static_cast<std::size_t>(w), '-'));
      continue;
    }
    std::string_view Text;
    if (i_Row == 5) {
      // Another unit code writes only the blank cells of codes 1, 2 and 11.
      if (!Unit_System.b_Known && !Has_Own_Width(i_Code)) continue;
      Text = Unit_System.Pick(Column.Unit_US, Column.Unit_SI);
    } else {
      Text = Column.Row[i_Row - 1];
    }
    if (Has_Own_Width(i_Code)) {
      Report().A(Text);
    } else {
      Write_Label_Field(Text, W);
    }
  }
  Report().End_Line();
}

// A cell text of up to W characters (longer than a ten-character label),
// centred in W columns.
void Write_Centred_Cell(std::string_view Text, int W) {
  const int i_Length = static_cast<int>(Text.size());
  const int i_Spare = W > i_Length ? W - i_Length : 0;
  Write_Blanks((i_Spare + 1) / 2);
  Report().A(Text.substr(0, static_cast<std::size_t>(W)));
  Write_Blanks(i_Spare / 2);
}

// F7.2 of a resistance factor and three blanks, centred in W columns.
void Write_Factor_Cell(double rd_Phi, int W) {
  std::string& Field = Scratch_Field();
  Append_Fw_d(Field, rd_Phi, 7, 2, Report().Decimal());
  Field.append("   ");
  Write_Label_Field(Field, W);
}

// b_No_Check: an elastic section, or a capacity not computed.
void Write_Pass_Fail(bool b_No_Check, double rd_Fraction) {
  if (b_No_Check) {
    Report().A(NOT_APPLICABLE_TEXT);
    return;
  }
  // A fraction that is not a number is not below 1 either: it fails.
  if (std::fabs(rd_Fraction) < 1.0) {
    Report().A(PASS_TEXT);
    ++LRFD_Performance_Results.i_Pass_Count;
    return;
  }
  Report().A(FAIL_TEXT);
  Record_Warning(WARNING_LRFD_FAIL);
  ++LRFD_Performance_Results.i_Fail_Count;
}

void Write_Row(int s, int c) {
  const LRFD_Performance_Results_Record& R = LRFD_Performance_Results;
  const int W = Report_Column_Layout.i_Column_Width;
  const int G = Report_Column_Layout.i_Column_Gap;
  const bool b_Elastic = Is_Elastic(s);
  const bool b_Not_Computed = Is_Moment_Capacity_Not_Computed(s);
  for (int k = 1; k <= PERFORMANCE_SLOTS; ++k) {
    const int i_Code = Slot_Code(k);
    if (!Is_Column(i_Code)) continue;
    if (k > 1) Write_Blanks(G);
    switch (i_Code) {
      case PERF_CASE:
        if (s == 1) {
          Report().I(c, 3).X(1);
        } else {
          Write_Blanks(4);
        }
        break;
      case PERF_SECTION: Report().I(s, 4).X(3); break;
      case PERF_PHI_MOMENT: Write_Factor_Cell(LRFD_Load_Combination.rd_Phi_Flexure(c), W); break;
      case PERF_PHI_SHEAR: Write_Factor_Cell(LRFD_Load_Combination.rd_Phi_Shear(c), W); break;
      case PERF_MOMENT_CAPACITY:
      case PERF_SHEAR_CAPACITY:
        if (i_Code == PERF_MOMENT_CAPACITY && b_Not_Computed) {
          Write_Centred_Cell(NOT_COMPUTED, W);
        } else if (b_Elastic) {
          Write_Label_Field(INFINITE_CELL, W);
        } else {
          Write_Real_Field(i_Code == PERF_MOMENT_CAPACITY ? R.rd_Moment_Capacity(s, c)
                                                          : R.rd_Shear_Capacity(s, c),
                           W);
        }
        break;
      case PERF_MOMENT: Write_Real_Field(R.rd_Developed_Moment(s, c), W); break;
      case PERF_SHEAR: Write_Real_Field(R.rd_Developed_Shear(s, c), W); break;
      case PERF_MOMENT_FRACTION:
      case PERF_SHEAR_FRACTION:
        if (b_Elastic || (i_Code == PERF_MOMENT_FRACTION && b_Not_Computed)) {
          Write_Label_Field(NOT_APPLICABLE_CELL, W);
        } else {
          const double rd_Fraction = i_Code == PERF_MOMENT_FRACTION ? R.rd_Moment_Fraction(s, c)
                                                                    : R.rd_Shear_Fraction(s, c);
          if (std::isfinite(rd_Fraction)) {
            Write_Real_Field(rd_Fraction, W);
          } else {
            Write_Label_Field(UNBOUNDED_CELL, W);
          }
        }
        break;
      case PERF_MOMENT_PASS:
        Write_Pass_Fail(b_Elastic || b_Not_Computed, R.rd_Moment_Fraction(s, c));
        if (b_Not_Computed) ++LRFD_Performance_Results.i_Not_Computed_Count;
        break;
      case PERF_SHEAR_PASS: Write_Pass_Fail(b_Elastic, R.rd_Shear_Fraction(s, c)); break;
      case PERF_HEAD_DEFLECTION:
        Write_Real_Field(Load_Case_Summary.rd_Head_Deflection(c), W);
        break;
      case PERF_HEAD_ROTATION: Write_Real_Field(Load_Case_Summary.rd_Head_Rotation(c), W); break;
      default:
        Report().A(LRFD_Load_Combination.LRFD_Combination_Name(c).View().substr(0, NAME_WIDTH));
        break;
    }
  }
  Report().End_Line();
}

void Set_Layout(const int (&Codes)[PERFORMANCE_SLOTS], int G) {
  Report_Column_Layout_Record& L = Report_Column_Layout;
  for (int k = 1; k <= MAX_LAYOUT_SLOTS; ++k) {
    L.i_Column_Code(k) = k <= PERFORMANCE_SLOTS ? Codes[k - 1] : PERF_EMPTY;
  }
  L.i_Column_Width = PERFORMANCE_WIDTH;
  L.i_Column_Gap = G;
}

// A node's depth in feet (US) or metres; 0 for a node that is not one.
double Node_Depth(int i) {
  if (!Is_Node(i)) return 0.0;
  return Pile_Nodes.X(i) / Unit_System.rd_Length_Per_Input_Length;
}

void Write_Case_And_Section(int c, int s) {
  Output_Unit& Out = Report();
  Out.A("LRFD Load Case No.                    = ").I(c, 0).End_Line();
  Out.A("Pile Section No.                      = ").I(s, 0);
  if (Is_Tapered(s)) Out.A("  (Note this section is tapered)");
  Out.End_Line();
}

// The fraction in F10.4 without its leading blanks, "N/A" for an elastic
// section or (b_No_Check) a capacity not computed, or "Unbounded" for one
// that is not a finite number (a capacity of 0).
std::string Fraction_Text(bool b_No_Check, double rd_Fraction) {
  if (b_No_Check) return "N/A";
  if (!std::isfinite(rd_Fraction)) return std::string(UNBOUNDED_TEXT);
  return Left_Adjusted(Format_F(rd_Fraction, 10, 4, Report().Decimal()));
}

// A capacity of the summary; an elastic section has no limit.
std::string Capacity_Text(int s, double rd_Capacity, int i_Digits) {
  if (Is_Elastic(s)) return "Infinite";
  return Left_Adjusted_F(Report(), rd_Capacity, i_Digits);
}

// After `Text`, "section" and the sections s of 1..n for which Is_Listed(s)
// holds (" 1", "s 1 and 3", "s 2, 3 and 5"), then ";" and the end of the
// line; On_Listed(s) is called for each. Returns how many were listed.
template <typename Listed, typename Each>
int Write_Section_List_Line(std::string_view Text, int n, Listed Is_Listed, Each On_Listed) {
  int i_Sections = 0;
  for (int s = 1; s <= n; ++s)
    if (Is_Listed(s)) ++i_Sections;
  Output_Unit& Out = Report();
  Out.A(Text).A(" section");
  if (i_Sections > 1) Out.A("s");
  int i_Written = 0;
  for (int s = 1; s <= n; ++s) {
    if (!Is_Listed(s)) continue;
    ++i_Written;
    Out.A(i_Written == 1 ? " " : i_Written == i_Sections ? " and " : ", ").I(s, 0);
    On_Listed(s);
  }
  Out.A(";").End_Line();
  return i_Sections;
}

// The lines after the count line of a table with moment checks not made,
// and warning -509 once for each section not checked:
//   Not Computed: no LRFD moment check was made for pile sections 1 and 3;
//   ComputeEIOnly NO computes their moment capacities.
void Write_Sections_Not_Checked(int n) {
  const int i_Sections = Write_Section_List_Line(
      "Not Computed: no LRFD moment check was made for pile", n, Is_Moment_Capacity_Not_Computed,
      [](int) { Record_Warning(WARNING_LRFD_CHECK_INCOMPLETE); });
  Report().Line_Of(i_Sections > 1 ? "ComputeEIOnly NO computes their moment capacities."
                                  : "ComputeEIOnly NO computes its moment capacity.");
}

// The lines after the count line of a table without shear columns when other
// sections have a shear capacity, and warning -509 once for each section not
// checked:
//   No LRFD shear check was made for pile section 2;
//   the table checks shear only when pile section 1 has a shear capacity.
void Write_Shear_Sections_Not_Checked(int n) {
  Write_Section_List_Line("No LRFD shear check was made for pile", n, Is_Shear_Check_Not_Made,
                          [](int) { Record_Warning(WARNING_LRFD_CHECK_INCOMPLETE); });
  Report().Line_Of("the table checks shear only when pile section 1 has a shear capacity.");
}

}  // namespace

int Capacity_Thrust_Position(int s, int c) {
  if (s < 1 || s > MAX_SECTIONS || c < 1 || c > MAX_LRFD_COMBINATIONS) return 1;
  const Section_Moment_Capacities_Record& C = Section_Moment_Capacities;
  const int N = C.i_Number_of_Thrusts(s) > MAX_SECTION_THRUSTS ? MAX_SECTION_THRUSTS
                                                                : C.i_Number_of_Thrusts(s);
  const int i_Index = LRFD_Factored_Loads.i_Factored_Thrust_Index(c);
  const bool b_Index = i_Index >= 1 && i_Index <= MAX_SECTION_THRUSTS;
  if (N < 1 || Has_Run_Thrust_List(s)) return b_Index ? i_Index : 1;
  const double P = Convert_Force_To_List_Thrust(LRFD_Factored_Loads.rd_Factored_Axial_Thrust(c));
  int i_Nearest = 1;
  for (int t = 2; t <= N; ++t) {
    if (std::fabs(C.rd_Thrust(s, t) - P) < std::fabs(C.rd_Thrust(s, i_Nearest) - P)) i_Nearest = t;
  }
  if (Is_Same_Thrust(C.rd_Thrust(s, i_Nearest), P)) return i_Nearest;
  int k = 1;
  while (k < N && C.rd_Thrust(s, k + 1) <= P) ++k;
  return k;
}

void Print_LRFD_Performance_Table() {
  Compute_Performance_Results();
  LRFD_Performance_Results.i_Fail_Count = 0;
  LRFD_Performance_Results.i_Pass_Count = 0;
  LRFD_Performance_Results.i_Not_Computed_Count = 0;
  if (!Check_Performance_Values_Finite()) return;
  for (int i_Row = 1; i_Row <= 6; ++i_Row) Write_Heading_Row(i_Row);
  const int N = Combination_Count();
  const int n = Section_Count();
  for (int c = 1; c <= N; ++c) {
    for (int s = 1; s <= n; ++s) Write_Row(s, c);
  }
  Output_Unit& Out = Report();
  Out.Blank_Line();
  // A check not made is no pass: while the run leaves one unmade, in this
  // table or in the moment table before it, the count line speaks only of the
  // checks made (and is left out when this table made none); the table with
  // the moment column names the sections whose moment was not checked, and a
  // table without shear columns those whose shear capacity it leaves aside.
  const LRFD_Performance_Results_Record& R = LRFD_Performance_Results;
  if (R.i_Fail_Count > 0) {
    Out.I(R.i_Fail_Count, 0).A(" LRFD load combinations have failed.").End_Line();
  } else if (!Is_Any_Check_Not_Made(N, n)) {
    Out.Line_Of("All LRFD load combinations have passed for all pile sections.");
  } else if (R.i_Pass_Count > 0) {
    Out.Line_Of("All LRFD load combinations have passed the checks made.");
  }
  if (R.i_Not_Computed_Count > 0) Write_Sections_Not_Checked(n);
  if (Is_Any_Section(N, n, Is_Shear_Check_Not_Made)) Write_Shear_Sections_Not_Checked(n);
}

void Write_LRFD_Max_Response_Summary() {
  const LRFD_Performance_Results_Record& R = LRFD_Performance_Results;
  Output_Unit& Out = Report();
  const std::string_view Length = Unit_System.Input_Length_Word;
  const int c = R.i_Max_Moment_Case, s = R.i_Max_Moment_Section;
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("The load case and pile section with the greatest level of developed moment ");
  Out.Line_Of("capacity:").Blank_Line();
  Write_Case_And_Section(c, s);
  const int i_Node = R.i_Moment_Node(s, c);
  if (i_Node != 0) {
    Out.A("Node Number of Max. Developed Moment  = ").I(i_Node, 0).End_Line();
    Out.A("Depth of Maximum Developed Moment     = ")
        .A(Left_Adjusted_F(Out, Node_Depth(i_Node), 2)).A(Length).End_Line();
    const std::string_view Moment = Unit_System.Pick(" in-lbs", " kN-m");
    Out.A("Maximum Developed Bending Moment      = ")
        .A(Left_Adjusted_F(Out, R.rd_Developed_Moment(s, c), 0)).A(Moment).End_Line();
    Out.A("Factored Moment Capacity at Node      = ");
    if (Is_Moment_Capacity_Not_Computed(s)) {
      Out.A(NOT_COMPUTED);
    } else {
      Out.A(Capacity_Text(s, R.rd_Moment_Capacity(s, c), 0)).A(Moment);
    }
    Out.End_Line();
    Out.A("Fraction of Allowable Moment Capacity = ")
        .A(Fraction_Text(Has_No_Moment_Check(s), R.rd_Moment_Fraction(s, c))).End_Line();
  }
  if (!Has_Shear_Columns()) return;
  const int cv = R.i_Max_Shear_Case, sv = R.i_Max_Shear_Section;
  const int i_Shear_Node = R.i_Shear_Node(sv, cv);
  const std::string_view Force = Unit_System.Pick(" lbs", " kN ");
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("The load case and pile section with the greatest level of developed shear ");
  Out.Line_Of("capacity:").Blank_Line();
  Write_Case_And_Section(cv, sv);
  Out.A("Node Number of Maximum Shear Force    = ").I(i_Shear_Node, 0).End_Line();
  Out.A("Depth of Maximum Developed Shear      = ")
      .A(Left_Adjusted_F(Out, Node_Depth(i_Shear_Node), 2)).A(Unit_System.Pick(" ft",
                                                                               " m ")).End_Line();
  Out.A("Maximum Developed Shear Force         = ")
      .A(Left_Adjusted_F(Out, R.rd_Developed_Shear(sv, cv), 2)).A(Force).End_Line();
  Out.A("Factored Shear Capacity at Node       = ")
      .A(Capacity_Text(sv, R.rd_Shear_Capacity(sv, cv), 2)).A(Force).End_Line();
  Out.A("Fraction of Allowable Shear Capacity  = ")
      .A(Fraction_Text(Is_Elastic(sv), R.rd_Shear_Fraction(sv, cv))).End_Line();
}

void Write_LRFD_Performance_Section() {
  Print_Section_Heading("LRFD Performance by Load Case Combination");
  const bool b_Shear = Has_Shear_Columns();
  if (!Analysis_Options.PrintNarrowReport) {
    Set_Layout(b_Shear ? WIDE_SHEAR_CODES : WIDE_CODES, WIDE_GAP);
    Print_LRFD_Performance_Table();
  } else {
    Set_Layout(NARROW_CODES, NARROW_GAP);
    Print_LRFD_Performance_Table();
    if (i_Error_Number > 0) return;
    Report().Blank_Line();
    if (b_Shear) {
      Set_Layout(NARROW_SHEAR_CODES, NARROW_GAP);
      Print_LRFD_Performance_Table();
    }
  }
  if (i_Error_Number > 0) return;
  Write_LRFD_Max_Response_Summary();
}
