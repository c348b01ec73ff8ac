// Input echo: the driver, its own sections, its cross-checks and the shared line helpers.
#include <cmath>
#include <limits>
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/errors.hpp"
#include "base/math_constants.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"
#include "input/unit_labels.hpp"
#include "model/lrfd_factored_loads.hpp"
#include "report/input_echo_parts.hpp"
#include "report/lrfd_load_echo.hpp"
#include "report/report_services.hpp"
#include "soil/soil_values.hpp"

namespace {

// Writes the input data back to the report section by section and then cross-checks it.
// Print_Input_Data drives everything: flags in Analysis_Options choose the sections, and the
// checks run after the last section, stopping at the first that fails. The section printers read
// the global input records and send their lines to the report, while error blocks go to the
// run-message file as well. Since the sections print before the cross-checks have run, table loops
// limit their counts to the array sizes themselves. The line helpers near the end have external
// linkage and also serve other parts of the echo.
constexpr double MIN_CYCLES = 2.0;  // cycles of cyclic loading, inclusive
constexpr double MAX_CYCLES = 5000.0;
constexpr int MIN_PROFILE_POINTS = 2;  // points of the pile property profile: a top and a tip
// The text of error 17 names the capacity of the profile.
static_assert(MAX_PROFILE_POINTS == 40);

// Points of a profile or table as far as its array holds them.
int Bounded(int i_Count, int i_Capacity) {
  // Keeps the row loops inside their arrays whatever count was read: with a capacity of 40, a
  // count of -3 gives 0 and 55 gives 40. Sentences that quote the number of points print the count
  // as read, so it can differ from the number of rows.
  if (i_Count < 0) return 0;
  return i_Count > i_Capacity ? i_Capacity : i_Count;
}

// Label for displacements and movements; depth columns of the p-y modifier and soil-movement
// tables use the input length label below, which is a separate setting.
std::string_view Length_Label() { return Trimmed(Unit_Labels.Unit_Length); }
std::string_view Input_Length_Label() { return Trimmed(Unit_Labels.Unit_Input_Length); }

void Print_Problem_Title() {
  Print_Section_Heading("Problem Title");
  // Title lines are written unconditionally, so the section has the same number of lines for each
  // run.
  for (int i = 1; i <= TITLE_LINES; ++i) Report().Line_Of(Problem_Title.Line(i).View());
  Report().Blank_Line().Blank_Line();
}

// The method decides what limits the displacements, and only method 2 has limits of its own to
// print. The number of points and their distribution follow for every method.
void Print_Stiffness_Control() {
  const Stiffness_Matrix_Control_Record& K = Stiffness_Matrix_Control;
  Output_Unit& Out = Report();
  Print_Section_Heading("Control Data for Pile-head Stiffness Computations");
  switch (K.i_K_Method) {
    case 0:
      Out.Line_Of("  Computation Method 0 - Use loads from Load Case 1").Blank_Line();
      break;
    case 1:
      Out.Line_Of("  Computation Method 1 - Use maximum displacements computed for Load Case 1")
          .Blank_Line();
      break;
    case 2:
      Out.Line_Of("  Computation Method 2 - Use user-specified maximum pile-head displacements")
          .Blank_Line();
      Write_Value_Line("  - Maximum pile-head displacement", K.rd_K_Max_Displacement,
                       Length_Label());
      Write_Value_Line_Suffix("  - Maximum pile-head rotation    ", K.rd_K_Max_Rotation,
                              " radians");
      break;
    // An unknown method prints no method line, yet the section continues with the number of
    // points.
    default:
      break;
  }
  Write_Integer_Value_Line("  Number of K-matrix points to generate", K.i_Number_of_K_Points, 12);
  // Values other than 0 and 1 leave the distribution line out.
  if (K.i_K_Distribution == 0) {
    Out.A("  Point distribution method").T(VALUE_COLUMN).A("= logarithmic distribution").End_Line();
  } else if (K.i_K_Distribution == 1) {
    Out.A("  Point distribution method").T(VALUE_COLUMN).A("= arithmetic distribution").End_Line();
  }
  Out.Blank_Line().Blank_Line().Blank_Line();
}

void Print_Pushover_Control() {
  const Pushover_Control_Record& P = Pushover_Control;
  Output_Unit& Out = Report();
  Print_Section_Heading("Control Data for Pushover Analysis");
  static constexpr std::string_view kFixity[3] = {"= free head", "= fixed head",
                                                  "= free and fixed head"};
  // The range test must come before the table lookup, because the code indexes kFixity directly. A
  // value outside 0 to 2 drops the line and leaves the rest of the section in place.
  if (P.i_Pushover_Head_Fixity >= 0 && P.i_Pushover_Head_Fixity <= 2) {
    Out.A("Pile-head fixity condition")
        .T(VALUE_COLUMN)
        .A(kFixity[P.i_Pushover_Head_Fixity])
        .End_Line();
  }
  // Distributions 0 and 1 describe generated points, given by their number and two deflection
  // limits. A value of 2 or more means the user listed the deflections, so the table is printed
  // instead. A negative value takes the generated branch but gets no distribution line.
  if (P.i_Pushover_Distribution < 2) {
    Write_Integer_Value_Line("Number of pushover points to generate", P.i_Number_of_Pushover_Points,
                             12);
    if (P.i_Pushover_Distribution == 0) {
      Out.A("Pushover point distribution method").T(VALUE_COLUMN).A("=  logarithmic").End_Line();
      Out.Blank_Line();
    } else if (P.i_Pushover_Distribution == 1) {
      Out.A("Pushover point distribution method").T(VALUE_COLUMN).A("=   arithmetic").End_Line();
      Out.Blank_Line();
    }
    Write_Value_Line("Minimum pushover pile-head deflection", P.rd_Pushover_Min_Deflection,
                     Length_Label());
    Write_Value_Line("Maximum pushover pile-head deflection", P.rd_Pushover_Max_Deflection,
                     Length_Label());
  } else {
    Out.Blank_Line();
    Out.A("  Number of user-defined pushover displacement values = ")
        .I(P.i_Number_of_Pushover_Points, 0)
        .End_Line();
    Out.Blank_Line();
    Out.Line_Of("     Point          Displacement");
    Out.A("      No.").T(26).A(Length_Label()).End_Line();
    Out.Line_Of("  ------------      ------------");
    // The line above quotes the count as read; only the rows are limited to the storage of the
    // user table.
    const int n = Bounded(P.i_Number_of_Pushover_Points, PUSHOVER_USER_STORAGE);
    for (int i = 1; i <= n; ++i) {
      Out.I(i, 9).X(11);
      Write_Real_Field(P.rd_Pushover_User_Deflection(i), 12);
      Out.End_Line();
    }
  }
  Out.Blank_Line().Blank_Line().Blank_Line();
}

void Print_Buckling_Control() {
  const Buckling_Control_Record& B = Buckling_Control;
  Output_Unit& Out = Report();
  Print_Section_Heading("Control Data for Pile Buckling Analysis");
  const std::string_view Force = Trimmed(Unit_Labels.Unit_Force);
  const std::string_view Moment = Trimmed(Unit_Labels.Unit_Moment);
  static constexpr std::string_view kConditions[3] = {
      "Pile-head fixity condition for pile buckling analysis  = shear and moment",
      "Pile-head fixity condition for pile buckling analysis  = shear and slope",
      "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness"};
  // An unknown head condition suppresses the whole body, leaving the heading and the closing blank
  // lines. Inside the range, c picks both the condition text and the second head quantity: moment
  // for 0, slope for 1 and rotational stiffness for 2.
  const int c = B.i_Buckling_Head_Condition;
  if (c >= 0 && c <= 2) {
    Out.Line_Of(kConditions[c]);
    Out.A("Number of axial loads for buckling analysis            = ")
        .I(B.i_Number_of_Buckling_Loads, 12)
        .End_Line();
    Write_Value_Line(
        "Pile-head shear force for buckling analysis            = ", B.rd_Buckling_Shear, Force);
    if (c == 0) {
      Write_Value_Line("Pile-head moment for buckling analysis                 = ",
                       B.rd_Buckling_Moment, Moment);
    } else if (c == 1) {
      Write_Value_Line_Suffix("Pile-head slope for buckling analysis                  = ",
                              B.rd_Buckling_Slope, " radians");
    } else {
      // A string_view cannot be joined to a literal with +, so the moment label is copied into a
      // std::string that stays alive through the call below.
      const std::string Unit = std::string(Moment) + "/radian";
      Write_Value_Line("Pile-head rotational stiffness for buckling analysis   = ",
                       B.rd_Buckling_Rotational_Stiffness, Unit);
    }
    Write_Value_Line(
        "Maximum compression load for buckling analysis         = ", B.rd_Buckling_Max_Load, Force);
  }
  Out.Blank_Line().Blank_Line().Blank_Line();
}

void Write_Angle_Lines(std::string_view Label, double rd_Radians) {
  Output_Unit& Out = Report();
  Out.A(Label)
      .T(VALUE_COLUMN)
      .A("= ")
      .F(rd_Radians * DEGREES_PER_RADIAN, 12, 3)
      .A(" degrees")
      .End_Line();
  // Starting at VALUE_COLUMN without a label lines this value up under the one in degrees.
  Out.T(VALUE_COLUMN).A("= ").F(rd_Radians, 12, 3).A(" radians").End_Line();
}

void Print_Ground_Slope_Batter() {
  Print_Section_Heading("Ground Slope and Pile Batter Angles");
  Write_Angle_Lines("Ground Slope Angle", Pile_Batter_And_Slope.rd_Ground_Slope_Angle);
  Report().Blank_Line();
  Write_Angle_Lines("Pile Batter Angle", Pile_Batter_And_Slope.rd_Pile_Batter_Angle);
  Report().Blank_Line().Blank_Line();
}

void Print_PY_Modifiers() {
  const PY_Multiplier_Record& M = PY_Multiplier;
  Output_Unit& Out = Report();
  Print_Section_Heading("p-y Modification Factors for Group Action");
  Out.A("Distribution of p-y modifiers with depth defined using ")
      .I(M.i_Number_of_PY_Multipliers, 0)
      .A(" points")
      .End_Line();
  Out.Blank_Line();
  Out.Line_Of("Point      Depth X         p-mult         y-mult");
  Out.A(" No.          ").A(Input_Length_Label()).End_Line();
  Out.Line_Of("-----     ----------     ----------     ----------");
  const int n = Bounded(M.i_Number_of_PY_Multipliers, MAX_PY_MULTIPLIERS);
  for (int i = 1; i <= n; ++i) {
    // The fields end at columns 3, 20, 35 and 50; the last three match the right ends of the
    // dashed rules above, so a change of width must be made in both places.
    Out.I(i, 3)
        .F(M.rd_PY_Multiplier_Depth(i), 17, 3)
        .F(M.rd_p_Multiplier(i), 15, 4)
        .F(M.rd_y_Multiplier(i), 15, 4)
        .End_Line();
  }
  // A table without points gets one empty line in place of its rows, so the section keeps its
  // shape.
  if (n == 0) Out.Blank_Line();
  Out.Blank_Line().Blank_Line().Blank_Line();
}

// The column titles and rows of soil-movement profile `p` (1 for all cases,
// c + 1 for load case c).
void Write_Soil_Movement_Table(int p) {
  const Soil_Movement_Profile_Record& S = Soil_Movement_Profile;
  Output_Unit& Out = Report();
  Out.Line_Of("Point       Depth X     Soil Movement");
  Out.A(" No.").T(16).A(Input_Length_Label()).T(31).A(Length_Label()).End_Line();
  Out.Line_Of("-----     ----------    -------------");
  // Each profile has its own count, so the limit is taken for profile p and not for the set.
  const int n = Bounded(S.i_Number_of_Soil_Movement_Points(p), MAX_SOIL_MOVEMENT_POINTS);
  for (int i = 1; i <= n; ++i) {
    Out.I(i, 3)
        .X(2)
        .F(S.rd_Soil_Movement_Depth(p)(i), 15, 5)
        .F(S.rd_Soil_Movement(p)(i), 15, 5)
        .End_Line();
  }
  if (n == 0) Out.Blank_Line();
}

void Print_Soil_Movements_All_Cases() {
  Output_Unit& Out = Report();
  Print_Section_Heading("Lateral Soil Movements Applied to All Load Cases");
  Out.A("Profile of soil movement with depth defined using ")
      .I(Soil_Movement_Profile.i_Number_of_Soil_Movement_Points(1), 0)
      .A(" points")
      .End_Line();
  Out.Blank_Line();
  // Profile 1 is reserved for the movements shared by all load cases; those of single cases start
  // at profile 2.
  Write_Soil_Movement_Table(1);
  Out.Blank_Line().Blank_Line().Blank_Line();
}

void Print_Soil_Movements_Per_Case() {
  Output_Unit& Out = Report();
  Print_Section_Heading("Lateral Soil Movements Applied to Individual Load Cases");
  // Load case c reads profile c + 1, so one profile fewer than MAX_PROFILES is available to the
  // cases. Without the - 1 the last case could read past the final profile.
  const int i_Cases = Bounded(Load_Case.i_Number_of_Load_Cases, MAX_PROFILES - 1);
  for (int c = 1; c <= i_Cases; ++c) {
    Out.A("Profile of soil movement with depth for load case ")
        .I(c, 0)
        .A(" defined using ")
        .I(Soil_Movement_Profile.i_Number_of_Soil_Movement_Points(c + 1), 0)
        .A(" points")
        .End_Line();
    Out.Blank_Line();
    Write_Soil_Movement_Table(c + 1);
    Out.Blank_Line();
  }
  Out.Blank_Line();
}

// Error 28, inside the "Cyclic Loading Type" section: the cycles outside 2 to 5000.
void Check_Cycles_In_Range() {
  // The untruncated value is tested, so 1.9 fails although it is shown as 1, and 5000.5 fails
  // although it is shown as 5000.
  const double rd_Cycles = Analysis_Options.rd_Number_of_Cycles;
  // Written as the condition for passing, so that a NaN count, for which both comparisons are
  // false, goes on to the error.
  if (rd_Cycles >= MIN_CYCLES && rd_Cycles <= MAX_CYCLES) return;
  const std::string Count = "Number of cycles of loading = " + I0(Truncated_Cycles(rd_Cycles));
  Write_To_Messages_And_Report(
      {"", "", "**** Input Data Error No. 28 ****", "",
       "Problem:  Cyclic loading type was specified and the number of cycles of loading",
       "are outside the valid range of 2 to 5,000.", "",
       "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
       "or specify static loading.", Count, "", ""});
  // The error is reported without ending the echo: the remaining sections are still printed and
  // the cross-checks still run. A count of 1 therefore also meets error 22 later, while 6000 gives
  // error 28 alone.
  Report_Error("INP00028", 128);
}

void Print_Cyclic_Loading() {
  Output_Unit& Out = Report();
  Print_Section_Heading("Cyclic Loading Type");
  Out.Line_Of("Cyclic loading criteria were used for computation of p-y curves for all analyses.");
  Out.Blank_Line();
  // The count is shown as a whole number, limited to the int range by Truncated_Cycles; the check
  // at the end of this section places its error block directly below it.
  Out.A("Number of cycles of loading = ")
      .I(Truncated_Cycles(Analysis_Options.rd_Number_of_Cycles), 0)
      .End_Line();
  Out.Blank_Line();
  Check_Cycles_In_Range();
}

void Print_Static_Loading() {
  Print_Section_Heading("Static Loading Type");
  Report().Line_Of("Static loading criteria were used when computing p-y curves for all analyses.");
  Report().Blank_Line().Blank_Line();
}

// Column titles and rows of distributed-load profile `p` (1 all cases, c + 1 case c).
void Write_Distributed_Load_Table(int p) {
  const Distributed_Load_Profile_Record& D = Distributed_Load_Profile;
  Output_Unit& Out = Report();
  Out.Line_Of("Point           Depth X            Dist. Load");
  Out.A(" No.").T(20).A(Length_Label()).T(38).A(Trimmed(Unit_Labels.Unit_Line_Load)).End_Line();
  Out.Line_Of("-----          ----------          ----------");
  // Limits the rows only. The sentence above the table, written by the caller, quotes the count as
  // read.
  const int n = Bounded(D.i_Number_of_Distributed_Load_Points(p), MAX_DISTRIBUTED_LOAD_POINTS);
  for (int i = 1; i <= n; ++i) {
    Out.I(i, 3)
        .F(D.rd_Distributed_Load_Depth(p)(i), 20, 3)
        .F(D.rd_Distributed_Load(p)(i), 20, 3)
        .End_Line();
  }
  if (n == 0) Out.Blank_Line();
}

void Print_Distributed_Loads_All_Cases() {
  Output_Unit& Out = Report();
  Print_Section_Heading("Distributed Lateral Loading Used For All Load Cases");
  Out.A("Distributed lateral load intensity defined using ")
      .I(Distributed_Load_Profile.i_Number_of_Distributed_Load_Points(1), 0)
      .A(" points")
      .End_Line();
  Out.Blank_Line();
  // Profile 1 serves all load cases, the same numbering as for the soil movements.
  Write_Distributed_Load_Table(1);
  Out.Blank_Line().Blank_Line().Blank_Line();
}

void Print_Distributed_Loads_Per_Case() {
  Output_Unit& Out = Report();
  Print_Section_Heading("Distributed Lateral Loading for Individual Load Cases");
  // One profile is held back for the loading common to all cases, so case 3, for example, reads
  // profile 4.
  const int i_Cases = Bounded(Load_Case.i_Number_of_Load_Cases, MAX_PROFILES - 1);
  for (int c = 1; c <= i_Cases; ++c) {
    const int n = Distributed_Load_Profile.i_Number_of_Distributed_Load_Points(c + 1);
    Out.A("Distributed lateral load intensity for Load Case ")
        .I(c, 0)
        .A(" defined using ")
        .I(n, 0)
        .A(" points")
        .End_Line();
    Out.Blank_Line();
    if (n > 2) {
      Write_Distributed_Load_Table(c + 1);
      Out.Blank_Line().Blank_Line();
    }
  }
  Out.Blank_Line().Blank_Line();
}

// ---------------------------------------------------------------------------
// Cross-checks. Each failing one writes its block, reports its error and
// returns true; the echo then ends.

// Error 17: the profile needs a top and a tip point and holds 40 at most.
bool Check_Profile_Points() {
  // The only cross-check that also runs for an EI-only analysis, as every analysis type prints the
  // pile properties. Both limits are inclusive: 2 and 40 pass, 1 and 41 fail.
  const int n = Pile_Property_Profile.i_Number_of_Profile_Points;
  if (n >= MIN_PROFILE_POINTS && n <= MAX_PROFILE_POINTS) return false;
  const std::string Text =
      "The number of points to define the pile properties is 2 to 40, not the input value of " +
      I0(n);
  Write_To_Messages_And_Report({"", "", "**** Input Data Error No. 17 ****", "", Text, ""});
  // A single point means the top was given without a tip, so this count alone gets the extra hint;
  // 0 or 41 gets just the general block.
  if (n == 1) {
    Write_To_Messages_And_Report({"The number of input values for pile diameter = 1 ",
                                  "Please add the properties for the tip of the pile.", ""});
  }
  // The tag and the code both carry the error number: 17 gives INP00017 and 117. The other checks
  // here follow the same pattern, which a new error should keep.
  Report_Error("INP00017", 117);
  return true;
}

// Error 18; a profile without layers has no bottom and fails it as well.
bool Check_Soil_Below_Tip() {
  const int N = Soil_Layer.i_Number_of_Layers;
  const double rd_Length = Pile_Property_Profile.PileLength;
  // Stays 0 when there are no layers, and the error text then gives 0 as the bottom depth.
  double rd_Bottom = 0.0;
  if (N >= 1) {
    rd_Bottom = Soil_Layer.XLayerBottom(Bounded(N, MAX_LAYERS));
    // A profile that ends at the tip passes also when the two depths differ
    // by a rounding error (sums of section lengths converted from feet);
    // the soil values take such a tip depth as the deepest point.
    if (!(rd_Length > rd_Bottom + SOIL_DEPTH_TOLERANCE)) return false;
  }
  const Output_Unit& Out = Report();
  const std::string Problem =
      "Problem: The depth at the bottom of the lowermost soil layer is " + E12_4(Out, rd_Bottom);
  const std::string Tip =
      "         This depth is higher than the tip of the pile at " + E12_4(Out, rd_Length) + ".";
  Write_To_Messages_And_Report(
      {"**** Input Data Error No. 18 ****", "", Problem, Tip,
       "Solution: Increase the depth of the soil profile or shorten the pile length.", ""});
  Report_Error("INP00018", 118);
  return true;
}

// Errors 19 and 20: the unit-weight data must start exactly at the ground surface.
bool Check_Unit_Weight_Start() {
  // Depths are measured downward from the pile top, so a larger value lies deeper. With the ground
  // at 0, a first point at 12 leaves a gap and gives error 19, one at -5 lies above the ground and
  // gives error 20, and only 0 passes.
  const double rd_First = Soil_Layer.XUnitWeightPoint(1);
  const double G = Soil_Layer.XGroundSurface;
  const Decimal_Symbol Symbol = Report().Decimal();
  if (rd_First > G) {
    const std::string Located =
        "is located at " + Format_F(rd_First, 12, 4, Symbol) + " below the top of the pile.";
    const std::string Ground =
        "The ground surface is located at " + Format_F(G, 12, 4, Symbol) + ".";
    Write_To_Messages_And_Report({"**** Input Data Error No. 19 ****", "",
                                  "The depth of the first point of the data for effective unit",
                                  Located, Ground,
                                  "The first point for the effective unit weight should be located",
                                  "at the same elevation as the ground surface.", ""});
    Report_Error("INP00019", 119);
    return true;
  }
  // The match is exact, with no tolerance as in the layer depth check. What gets past this line is
  // a first point above the ground.
  if (rd_First == G) return false;
  const std::string Located = "Problem:  The first depth of the soil profile is located at " +
                              Minimal_F(Report(), rd_First, 4);
  const std::string Ground =
      "          The ground surface is elevation is located at " + Minimal_F(Report(), G, 4) + ".";
  Write_To_Messages_And_Report(
      {"**** Input Data Error No. 20 ****", "", Located, "          below the top of the pile.",
       Ground, "Solution: Correct the input data so that the first depth of the soil profile ",
       "          data is be located at the same elevation as the ground surface.", ""});
  Report_Error("INP00020", 120);
  return true;
}

// Error 21: the p-multipliers must not start above the ground surface. A
// table without points has no first depth to compare.
bool Check_PY_Multiplier_Start() {
  // The multiplier table is looked at only when it is in use, so leftover points of a switched-off
  // table cannot fail the run.
  if (!Analysis_Options.UsePYModifiers) return false;
  if (PY_Multiplier.i_Number_of_PY_Multipliers < 1) return false;
  const double rd_First = PY_Multiplier.rd_PY_Multiplier_Depth(1);
  const double G = Soil_Layer.XGroundSurface;
  // A start at or below the ground surface passes. With the ground at 24, a first depth of 0 gives
  // error 21, while 24 and 30 are accepted.
  if (!(rd_First < G)) return false;
  const Output_Unit& Out = Report();
  const std::string Located =
      "          located at " + E12_4(Out, rd_First) + " below the top of the pile.";
  const std::string Ground = "          The ground surface is located at " + E12_4(Out, G) + ".";
  Write_To_Messages_And_Report(
      {"**** Input Data Error No. 21 ****", "",
       "Problem:  The depth for the first data for p-multipliers is ", Located, Ground,
       "Solution: Correct the input data so that the first depth for ",
       "          the p-multiplier data is the same as the elevation as the ",
       "          ground surface.", ""});
  Report_Error("INP00021", 121);
  return true;
}

// Error 22: cyclic loading with fewer than 2 cycles (or a count that is no
// number or beyond any integer).
bool Check_Cycles_Not_Below_Two() {
  // Loading is true for cyclic loading; with static loading the cycle count is not used and is
  // left unchecked.
  if (!Analysis_Options.Loading) return false;
  const double rd_Cycles = Analysis_Options.rd_Number_of_Cycles;
  // Complements the range check in the cyclic section: that one covers both limits but lets the
  // echo go on, while this one ends it. Counts above 5000 that still fit an int are left to the
  // other check.
  if (!Cycles_Below_Range(rd_Cycles)) return false;
  std::string Text = "loading was specified as ";
  Append_Iw(Text, Truncated_Cycles(rd_Cycles), 12);
  Text.append(" (must range from 2 to 5000).");
  Write_To_Messages_And_Report({"**** Input Data Error No. 22 ****", "",
                                "Loading was specified as cyclic, but the number of cycles of ",
                                Text, ""});
  Report_Error("INP00022", 122);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Line helpers.

std::string Left_Adjusted_F(const Output_Unit& Unit, double rd_Value, int i_Digits) {
  // The number is first formatted in a 40-column field, which leaves room for large values, and
  // then moved to the left edge so that it can stand inside a sentence.
  return Left_Adjusted(Format_F(rd_Value, 40, i_Digits, Unit.Decimal()));
}

std::string Minimal_F(const Output_Unit& Unit, double rd_Value, int i_Digits) {
  // Width 0 asks for the shortest field that holds the value, so no padding appears in running
  // text. The decimal symbol is that of the given output unit, as in the other helpers.
  return Format_F(rd_Value, 0, i_Digits, Unit.Decimal());
}

std::string E12_4(const Output_Unit& Unit, double rd_Value) {
  return Format_E(rd_Value, 12, 4, Unit.Decimal());
}

// Takes long long so that int counts and the result of Truncated_Cycles can both be passed without
// narrowing.
std::string I0(long long i_Value) { return Format_I(i_Value, 0); }

long long Truncated_Cycles(double rd_Cycles) {
  constexpr double kLow = static_cast<double>(std::numeric_limits<int>::min());
  constexpr double kHigh = static_cast<double>(std::numeric_limits<int>::max());
  // NaN must be caught before the limits, because it fails both comparisons and would reach the
  // cast, where the conversion is undefined. It is shown as 0 cycles.
  if (std::isnan(rd_Cycles)) return 0;
  // Limiting the value before the cast keeps the conversion defined for huge and infinite counts.
  if (rd_Cycles <= kLow) return std::numeric_limits<int>::min();
  if (rd_Cycles >= kHigh) return std::numeric_limits<int>::max();
  // The cast drops the fraction toward zero: 4999.9 becomes 4999 and -1.5 becomes -1.
  return static_cast<long long>(rd_Cycles);
}

bool Cycles_Below_Range(double rd_Cycles) {
  constexpr double kHigh = static_cast<double>(std::numeric_limits<int>::max());
  // The negated comparison makes NaN count as below the range. 1.99 gives true, 2 and 6000 give
  // false, and from the largest int upward the result is true again, the same point at which
  // Truncated_Cycles stops counting.
  return !(rd_Cycles >= MIN_CYCLES) || rd_Cycles >= kHigh;
}

// The list holds views, not copies, so strings built by a caller must live until this call
// returns; the callers here keep them in named locals.
void Write_To_Messages_And_Report(std::initializer_list<std::string_view> Lines) {
  Write_Lines(Messages(), Lines);
  Write_Lines(Report(), Lines);
}

// ---------------------------------------------------------------------------

void Print_Input_Data() {
  // Paired with the completion line at the end: a message file that has this line without the
  // other shows that a cross-check stopped the echo.
  Messages().Line_Of("Output of input data begun").Blank_Line();
  Print_Report_Header();
  Print_Date_And_Time();
  Print_Problem_Title();
  Print_Program_Options();
  Print_Pile_Properties();

  const Analysis_Options_Record& O = Analysis_Options;
  // An EI-only analysis has no soil, loading or pile-head data to echo, so this flag skips those
  // sections as well as the checks that read them.
  const bool b_Lateral = O.i_Analysis_Type != ANALYSIS_EI_ONLY;
  if (b_Lateral) {
    if (O.ComputeKmatrix) Print_Stiffness_Control();
    if (O.ComputePushover) Print_Pushover_Control();
    if (O.ComputePileBuckling) Print_Buckling_Control();
    Print_Ground_Slope_Batter();
    Print_Soil_Profile();
    if (O.UsePYModifiers) Print_PY_Modifiers();
    // The two soil-movement flags are tested separately, so with both set both sections appear,
    // the shared profile first. The distributed loads below work the same way.
    if (O.UseSoilMovement_ONE) Print_Soil_Movements_All_Cases();
    if (O.UseSoilMovement_ALL) Print_Soil_Movements_Per_Case();
    if (O.Loading) {
      Print_Cyclic_Loading();
    } else {
      Print_Static_Loading();
    }
    if (O.UseDistributedLoading_ONE) Print_Distributed_Loads_All_Cases();
    if (O.UseDistributedLoading_ALL) Print_Distributed_Loads_Per_Case();
    if (O.UseLRFD) {
      // The LRFD loads and their factored values take the place of the
      // conventional pile-head loading.
      Compute_LRFD_Factored_Loads();
      Write_LRFD_Loads();
    } else {
      Print_Pile_Head_Loading();
    }
    // An error in the tip shear curve is reported inside its section and hands nothing back, so
    // the echo carries on.
    if (O.UseTipShear) Print_Tip_Shear_Curve();
    if (O.PrintPYCurves == 1) Print_PY_Output_Depths();
  }

  // The profile count is judged first, before the next check relies on the pile length from the
  // same record.
  if (Check_Profile_Points()) return;
  if (b_Lateral) {
    // Must stay ahead of the two checks that compare depths with the ground surface: it fails when
    // there are no layers, so they run only with at least one soil layer present.
    if (Check_Soil_Below_Tip()) return;
    if (Check_Unit_Weight_Start()) return;
    if (Check_PY_Multiplier_Start()) return;
    if (Check_Cycles_Not_Below_Two()) return;
  }
  // Reached only when every cross-check passed. Errors reported inside the sections, such as error
  // 28 for the cycle count, do not hold this line back.
  Messages().Line_Of("Output of input data completed").Blank_Line();
}
