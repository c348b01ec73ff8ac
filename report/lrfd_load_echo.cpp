// Report blocks of the LRFD loads: load groups, totals by type, factors, factored loads, batter, distinct thrusts.
#include "report/lrfd_load_echo.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/math_constants.hpp"
#include "base/output_unit.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/lrfd_records.hpp"
#include "input/unit_labels.hpp"
#include "model/lrfd_factored_loads.hpp"

namespace {

// Turns the batter angle from radians to degrees together with Pi: 0.1 rad gives 180 * 0.1 / Pi =
// 5.730.
constexpr double DEGREES_PER_HALF_TURN = 180.0;

// What the report prints of each load type, indexed by type from 1.
struct LRFD_Load_Type_Text {
  std::string_view Group_Label;   // 16 characters, load-group rows
  std::string_view Total_Label;   // 17 characters, rows of the totals by type
  std::string_view Term_Suffix;   // after the factor on the factored-load line
};
// The order is the numbering of the load types, so an entry moved here would label another type's
// loads and factors. Within each of the two label columns the texts have equal length, padded with
// blanks inside, because the numbers follow them directly and would otherwise lose their
// alignment.
constexpr LRFD_Load_Type_Text kTypeTexts[LRFD_LOAD_TYPES] = {
    {"Dead Load   (DL)", "Dead Loads   (DL)", "*DL"},
    {"Live Load   (LL)", "Live Loads   (LL)", "*LL"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "*EQ"},
    {"Impact Load (IM)", "Impact Load  (IM)", "*IM"},
    {"Wind Load    (W)", "Wind Loads    (W)", "*W "},
    {"Water Load  (HW)", "Water Loads  (HW)", "*HW"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "*Ice"},
    {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "*Hs"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "*Lr"},
    {"Rain Load   (Rn)", "Rain Loads   (Rn)", "*Rn"},
    {"Snow Load   (Sn)", "Snow Loads   (Sn)", "*Sn"},
    {"Temperature (Tm)", "Temperature  (Tm)", "*Tm"},
    {"Special     (Sp)", "Special      (Sp)", "*Sp"},
};

// Does not check t, which has to lie in 1..LRFD_LOAD_TYPES. The loops over the types keep to that
// range; a type taken from a load group is tested before the call.
const LRFD_Load_Type_Text& Type_Text(int t) { return kTypeTexts[t - 1]; }


// Bound for loops over the groups: a negative count gives no rows and one above MAX_LRFD_LOADS
// stops at the record's last group. The count lines of the report print the number as read
// instead.
int Load_Group_Count() {
  return std::clamp(LRFD_Unfactored_Load.i_Number_of_LRFD_Loads, 0, MAX_LRFD_LOADS);
}

// The same bound for combinations. Every loop by combination in these blocks uses it, so the
// tables list the same rows even when the printed count is larger.
int Combination_Count() {
  return std::clamp(LRFD_Load_Combination.i_Number_of_LRFD_Combinations, 0,
                    MAX_LRFD_COMBINATIONS);
}

// n must not be negative, since the cast would turn it into a huge length; the callers pass fixed
// rule lengths.
std::string Dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

void Write_Distributed_Points(int g) {
  const LRFD_Unfactored_Load_Record& L = LRFD_Unfactored_Load;
  Output_Unit& Out = Report();
  // Only the upper end needs a limit, as the caller skips groups without points. The limited
  // number is both printed and used for the loop, so the line above the table agrees with its
  // rows.
  const int n = std::min(L.i_Number_of_LRFD_Distributed_Points(g), MAX_LRFD_DISTRIBUTED_POINTS);
  Out.Blank_Line().Blank_Line();
  Out.A("Number of Distributed Loading Points Input for Load Group ").I(g, 0).A(" = ").I(n, 0)
      .End_Line();
  Out.Blank_Line();
  Out.Line_Of("Point           Depth          Distributed Load");
  Out.Line_Of(Unit_System.Pick("                  in               lb/inch   ",
                               "                  m                kN/m      "));
  Out.Line_Of("-----     ----------------     ----------------");
  for (int k = 1; k <= n; ++k) {
    Out.I(k, 4).F(L.rd_LRFD_Distributed_Depth(g)(k), 21, 2)
        .F(L.rd_LRFD_Distributed_Load(g)(k), 21, 2).End_Line();
  }
}

// One row of a table by combination: the number, the three loads and, when
// asked, the name after `i_Name_Gap` blanks.
void Write_Combination_Row(int c, double rd_Shear, double rd_Moment, double rd_Thrust,
                           bool b_Name, int i_Name_Gap) {
  Output_Unit& Out = Report();
  // The widths follow the dashed rules of the tables, 16 columns each with gaps of 3: 9 + 7 + 19 =
  // 35 is the right edge of the second rule, and each further 19 columns ends at the next one, at
  // 54 and 73. A change here needs the same change in the headings of both tables.
  Out.I(c, 9).X(7).F(rd_Shear, 19, 2).F(rd_Moment, 19, 2).F(rd_Thrust, 19, 2);
  if (b_Name) Out.X(i_Name_Gap).A(LRFD_Load_Combination.LRFD_Combination_Name(c).View());
  Out.End_Line();
}

// The load groups ("Unfactored Loading Groups for LRFD Analysis") and, for
// every group with points, its distributed-load points.
void Write_LRFD_Load_Groups() {
  const LRFD_Unfactored_Load_Record& L = LRFD_Unfactored_Load;
  Output_Unit& Out = Report();
  // Limits the two loops below; the count line prints the number as read.
  const int n = Load_Group_Count();
  Print_Section_Heading("Unfactored Loading Groups for LRFD Analysis");
  Out.A("Number of Loading Groups = ").I(L.i_Number_of_LRFD_Loads, 0).End_Line().Blank_Line();
  Out.Line_Of("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
  Out.Line_Of(Unit_System.Pick(
      "Group          Type            lbs         in-lbs          lbs       Dist. Lds. ",
          "Group          Type            kN           kN-m           kN        Dist. Lds. "));
  Out.Line_Of("-----  -----------------  ------------  ------------  ------------  ------------");
  for (int g = 1; g <= n; ++g) {
    Out.I(g, 4);
    const int t = L.i_LRFD_Load_Type(g);
    // Type_Text would index outside its table for an unknown type, so such a group gets no label
    // and its numbers follow the group number directly. With a label, 4 + 4 + 16 = 24 columns
    // bring the row to the end of the type rule.
    if (t >= 1 && t <= LRFD_LOAD_TYPES) Out.X(4).A(Type_Text(t).Group_Label);
    Out.F(L.rd_LRFD_Horizontal_Force(g), 14, 2).F(L.rd_LRFD_Moment(g), 14, 2)
        .F(L.rd_LRFD_Axial_Force(g), 14, 2).I(L.i_Number_of_LRFD_Distributed_Points(g), 9)
        .End_Line();
  }
  // A second pass, so that the point tables follow the finished group table instead of breaking up
  // its rows.
  for (int g = 1; g <= n; ++g) {
    if (L.i_Number_of_LRFD_Distributed_Points(g) > 0) Write_Distributed_Points(g);
  }
}

// The totals of the unfactored loads by load type.
void Write_LRFD_Type_Totals() {
  const LRFD_Load_Type_Totals_Record& T = LRFD_Load_Type_Totals;
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
  Out.Line_Of(Dashes(58)).Blank_Line();
  Out.A("Number of Defined Unfactored Load Cases = ")
      .I(LRFD_Unfactored_Load.i_Number_of_LRFD_Loads, 0).End_Line().Blank_Line();
  Out.Line_Of("This table presents the sum of unfactored pile-head loads for each load type.");
  Out.Blank_Line();
  Out.Line_Of("      Load         Horiz. Force     Moment      Axial Force    Number of ");
  Out.Line_Of(Unit_System.Pick(
      "      Type              lbs         in-lbs         lbs           Loads   ",
          "      Type              kN           kN-M           kN           Loads   "));
  Out.Line_Of("-----------------  ------------  ------------  ------------  ------------");
  // Each type gets a row, also one without loads, so the table has the same length in every run.
  for (int t = 1; t <= LRFD_LOAD_TYPES; ++t) {
    Out.A(Type_Text(t).Total_Label).F(T.rd_Total_Horizontal_Force(t), 14, 2)
        .F(T.rd_Total_Moment(t), 14, 2).F(T.rd_Total_Axial_Force(t), 14, 2)
        .I(T.i_Number_of_Loads_of_Type(t), 10).End_Line();
  }
  Out.Blank_Line().Blank_Line().Blank_Line();
}

// The count of combinations and, unless PrintNarrowReport, the table of
// load and resistance factors ("    -- " for a factor not above 0).
void Write_LRFD_Factors() {
  const LRFD_Load_Combination_Record& C = LRFD_Load_Combination;
  Output_Unit& Out = Report();
  Out.Line_Of(Dashes(77));
  Out.Line_Of("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
  Out.Line_Of(Dashes(77)).Blank_Line();
  Out.A("Number of Factored Load Combinations = ").I(C.i_Number_of_LRFD_Combinations, 0)
      .End_Line().Blank_Line();
  // The heading and the count have been written by now; only the wide table is left out. Its
  // numeric part takes 4 + 15 * 7 + 3 = 112 columns before the name starts.
  if (Analysis_Options.PrintNarrowReport) return;
  Out.Line_Of("Summary of Load and Resistance Factors:");
  Out.Line_Of(Dashes(39)).Blank_Line();
  Out.Line_Of(" No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   "
              "Temp   Spec   M Rf   V Rf   Name");
  Out.Line_Of("----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
              "----   ----   ----   ----   ---------------------");
  const int n = Combination_Count();
  for (int c = 1; c <= n; ++c) {
    Out.I(c, 3).X(1);
    for (int t = 1; t <= LRFD_LOAD_TYPES; ++t) {
      const double rd_Factor = C.rd_LRFD_Load_Factor(c)(t);
      // Both branches write seven characters, which keeps later columns in place: a factor of 1.2
      // gives three blanks and 1.20, and a factor of 0 the dashes. A value that is not a number
      // also goes to the dashes.
      if (rd_Factor > 0.0) {
        Out.F(rd_Factor, 7, 2);
      } else {
        Out.A("    -- ");
      }
    }
    Out.F(C.rd_Phi_Flexure(c), 7, 2).F(C.rd_Phi_Shear(c), 7, 2).X(3)
        .A(C.LRFD_Combination_Name(c).View()).End_Line();
  }
}

// The heading written once before the factored loads of the combinations.
void Write_LRFD_Factored_Loads_Heading() {
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line().Blank_Line();
  Out.Line_Of(Dashes(78));
  // The title has 41 characters, so 18 blanks centre it over the rule of 78.
  Out.X(18).A("Computed Factored Loads for LRFD Analyses").End_Line();
  Out.Line_Of(Dashes(78)).Blank_Line();
}

// Combination c: name, resistance factors, the factored-load line (a term for
// every factor above 0) and its factored horizontal force, vertical force and
// moment.
void Write_LRFD_Combination(int c) {
  // c indexes the records unchecked and has to lie in 1..Combination_Count(), as the loop in
  // Write_LRFD_Loads ensures.
  const LRFD_Load_Combination_Record& C = LRFD_Load_Combination;
  const LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  Output_Unit& Out = Report();
  Out.A("Factored Load Combination No. ").I(c, 0).End_Line();
  Out.Line_Of(Dashes(33)).Blank_Line();
  Out.A("Load Combination Name = ").A(C.LRFD_Combination_Name(c).View()).End_Line().Blank_Line();
  Out.A("Structural Resistance Factor for Flexure = ").F(C.rd_Phi_Flexure(c), 5, 3).End_Line();
  Out.A("Structural Resistance Factor for Shear   = ").F(C.rd_Phi_Shear(c), 5, 3).End_Line();
  Out.Blank_Line();
  // Only factors above 0 show; a dead-load factor of 0 or less leaves the
  // line starting with " +".
  Out.A("Factored Load = ");
  for (int t = 1; t <= LRFD_LOAD_TYPES; ++t) {
    const double rd_Factor = C.rd_LRFD_Load_Factor(c)(t);
    // Written as a negation so that a factor that is not a number is skipped too, which a test for
    // 0 or less would let through.
    if (!(rd_Factor > 0.0)) continue;
    // The plus sign belongs to the term it precedes, and the dead load, as the first type, has
    // none. Factors of 1.25 for dead load and 1.75 for live load, with the others 0, give 1.25*DL
    // + 1.75*LL.
    if (t != LRFD_DEAD_LOAD) Out.A(" +");
    Out.F(rd_Factor, 5, 2).A(Type_Text(t).Term_Suffix);
  }
  Out.A(" ").End_Line().Blank_Line();
  // These are the forces along the horizontal and vertical axes, also in a run with batter; the
  // shear and axial thrust appear only in the table of transformed loads.
  Out.A("Factored Horizontal Force = ").F(F.rd_Factored_Horizontal_Force(c), 24, 2)
      .A(Unit_System.Force_Word).End_Line();
  Out.A("Factored Vertical Force   = ").F(F.rd_Factored_Vertical_Force(c), 24, 2)
      .A(Unit_System.Force_Word).End_Line();
  Out.A("Factored Moment           = ").F(F.rd_Factored_Moment(c), 24, 2)
      .A(Unit_System.Moment_Word).End_Line();
  Out.Blank_Line();
}

// The table of factored loads by combination (with the names unless
// PrintNarrowReport; the unit line only in a US or SI run).
void Write_LRFD_Combination_Totals() {
  const LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  Output_Unit& Out = Report();
  const bool b_Narrow = Analysis_Options.PrintNarrowReport;
  Out.Blank_Line();
  Out.Line_Of("Totals of Factored Loads by Load Combination:");
  Out.Line_Of(Dashes(45)).Blank_Line().Blank_Line();
  if (b_Narrow) {
    Out.Line_Of("      Load             Factored           Factored           Factored    ");
    Out.Line_Of("   Combination       Horiz. Force          Moment           Vert. Force  ");
    // Pick falls back on the SI text when the run is not a US one, so without this test a run of
    // unknown units would be headed kN.
    if (Unit_System.b_Known)
      Out.Line_Of(Unit_System.Pick(
          "     Number               lbs              in-lbs               lbs      ",
          "     Number               kN                kN-m                kN       "));
    Out.Line_Of("----------------   ----------------   ----------------   ----------------");
  } else {
    Out.Line_Of("      Load             Factored           Factored           Factored      ");
    Out.Line_Of("   Combination       Horiz. Force          Moment           Vert. Force     "
                "Load Combination Name  ");
    if (Unit_System.b_Known)
      Out.Line_Of(Unit_System.Pick(
          "     Number               lbs              in-lbs               lbs        ",
          "     Number               kN                kN-m                kN         "));
    Out.Line_Of("----------------   ----------------   ----------------   ----------------   "
                "--------------------------------------------------------------");
  }
  const int n = Combination_Count();
  for (int c = 1; c <= n; ++c) {
    // The moment stands between the two forces, as in the headings. The gap of 3 puts the name at
    // column 77, where its dashed rule starts.
    Write_Combination_Row(c, F.rd_Factored_Horizontal_Force(c), F.rd_Factored_Moment(c),
                          F.rd_Factored_Vertical_Force(c), !b_Narrow, 3);
  }
}

// The transformation for the batter angle rd_Batter (radians) and the table
// of transformed loads.
void Write_LRFD_Batter_Transformation(double rd_Batter) {
  const LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  Output_Unit& Out = Report();
  // The cosine and sine serve only the printed matrix. The rows below take shear and thrust from
  // LRFD_Factored_Loads, so rd_Batter has to be the angle those were computed with, or the
  // equations would not reproduce the table.
  const double rd_Cos = std::cos(rd_Batter);
  const double rd_Sin = std::sin(rd_Batter);
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("Factored Loads Transformed for Pile Batter by Load Combination:");
  Out.Line_Of(Dashes(63)).Blank_Line();
  Out.Line_Of("Horizontal and vertical loads are transformed into transverse shear and axial loads");
  Out.Line_Of("using the following:").Blank_Line();
  Out.A("Pile PileBatter = ")
      .F(DEGREES_PER_HALF_TURN * rd_Batter / Pi, 7, 3)
      .A(" degrees").End_Line().Blank_Line();
  Out.Line_Of("Transformation Matrix and Equations:").Blank_Line();
  // For 0.1 rad the matrix shows 0.9950 and 0.0998. A horizontal force of 100 with a vertical
  // force of 1000 then gives a shear of 99.50 + 99.83 = 199.33 and an axial force of -9.98 +
  // 995.00 = 985.02.
  Out.A("   T(1,1) =  Cos(PileBatter) = ").F(rd_Cos, 8, 4)
      .A("   T(1,2) = Sin(PileBatter) = ").F(rd_Sin, 8, 4).End_Line().Blank_Line();
  Out.A("   T(2,1) = -Sin(PileBatter) = ").F(-rd_Sin, 8, 4)
      .A("   T(2,2) = Cos(PileBatter) = ").F(rd_Cos, 8, 4).End_Line();
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
  Out.Line_Of("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("      Load             Factored           Factored          Factored");
  Out.Line_Of("  Combination         Shear Force          Moment          Axial Force      "
              "Load Combination Name  ");
  Out.Line_Of("----------------   ----------------   ----------------   ----------------   "
              "--------------------------------------------------------------");
  const int n = Combination_Count();
  for (int c = 1; c <= n; ++c) {
    // The moment is the same value as in the table before the transformation, because turning the
    // force axes leaves it unchanged. Names are written here in a narrow report as well.
    Write_Combination_Row(c, F.rd_Factored_Shear(c), F.rd_Factored_Moment(c),
                          F.rd_Factored_Axial_Thrust(c), true, 0);
  }
}

// The distinct factored thrusts, in lbs or kN.
void Write_LRFD_Unique_Thrusts() {
  const LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
  Out.Line_Of(Dashes(66)).Blank_Line();
  Out.A("Number of Unique Axial Thrust Values = ").I(F.i_Number_of_Unique_Factored_Thrusts, 0)
      .End_Line().Blank_Line();
  Out.Line_Of("Number   Factored Axial Thrust");
  Out.Line_Of("------   ---------------------");
  // Keeps the loop inside the list of MAX_THRUSTS values; a count of 0 leaves only the heading.
  const int n = std::clamp(F.i_Number_of_Unique_Factored_Thrusts, 0, MAX_THRUSTS);
  // Prints the list held as forces. The other list, rd_Unique_Factored_Thrust, is the one the
  // performance report compares with the thrusts of a section analysis.
  for (int k = 1; k <= n; ++k) Out.I(k, 4).F(F.rd_Unique_Factored_Force(k), 16, 3).End_Line();
}

}  // namespace

// The first block prints the section heading, so it has to stay first. The blocks only read the
// records, and each repeats its own limits on the counts.
void Write_LRFD_Loads() {
  Write_LRFD_Load_Groups();
  Write_LRFD_Type_Totals();
  Write_LRFD_Factors();
  Write_LRFD_Factored_Loads_Heading();
  // The heading above is written once, also when there are no combinations and this loop does
  // nothing.
  for (int c = 1; c <= Combination_Count(); ++c) Write_LRFD_Combination(c);
  Write_LRFD_Combination_Totals();
  // Without the transformation there is no separate shear and axial thrust to show, and the table
  // of totals just written is the last one by combination.
  if (LRFD_Factored_Loads.b_Transformed_For_Batter) {
    Write_LRFD_Batter_Transformation(Pile_Batter_And_Slope.rd_Pile_Batter_Angle);
  }
  Write_LRFD_Unique_Thrusts();
}
