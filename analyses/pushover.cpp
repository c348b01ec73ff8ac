// Pushover analysis: the pile head pushed through increasing deflections under a free and/or fixed head.
#include <cmath>
#include <string_view>

#include "analyses/supplementary_analyses.hpp"
#include "analyses/supplementary_case.hpp"
#include "analyses/supplementary_controls.hpp"
#include "analyses/supplementary_results.hpp"
#include "base/errors.hpp"
#include "base/plot_records.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "model/pile_solution.hpp"

namespace {

// Pile-head fixity codes beside 0, the free head.
constexpr int FIXITY_FIXED = 1;
constexpr int FIXITY_BOTH = 2;
// With both heads Build_Steps doubles the step list. For the distribution, codes 0 and 1 are named
// here, and Step_Deflection takes any other value as user-defined deflections.
constexpr int DISTRIBUTION_LOGARITHMIC = 0;
constexpr int DISTRIBUTION_ARITHMETIC = 1;
// Iterations from which the give-up text asks for a larger tolerance
// instead of more iterations.
constexpr int ITERATIONS_CEILING = 1000;
constexpr int COLUMNS = 8;         // step table columns, 1..8
constexpr int NARROW_COLUMNS = 6;  // the narrow report leaves out the two depths

// The pile-head deflection of step i of N (1..N).
double Step_Deflection(int i, int N) {
  // The two computed distributions run from rd_Min at step 1 to rd_Max at step N. A user-defined
  // distribution ignores both limits and reads the entry of step i, so the list must hold N
  // entries.
  const Pushover_Control_Record& R = Pushover_Control;
  const double rd_Min = R.rd_Pushover_Min_Deflection;
  const double rd_Max = R.rd_Pushover_Max_Deflection;
  switch (R.i_Pushover_Distribution) {
    case DISTRIBUTION_LOGARITHMIC:
      // Step 1 is returned directly because with N = 1 the quotient would be 0/0. The logarithm
      // makes the first increments the largest: from 0.1 to 1.1 in 10 steps, step 2 is 0.1 + 0.301
      // = 0.401, while the last increment is only about 0.046.
      return i == 1 ? rd_Min : rd_Min + (rd_Max - rd_Min) * std::log(i) / std::log(N);
    case DISTRIBUTION_ARITHMETIC:
      // Equal increments; the test for step 1 again avoids 0/0 when N = 1. From 0.5 to 2.5 in 5
      // steps, step 3 is 0.5 + 2 * 2.0 / 4 = 1.5.
      return i == 1 ? rd_Min : rd_Min + (i - 1) * (rd_Max - rd_Min) / (N - 1);
    default:
      return R.rd_Pushover_User_Deflection(i);
  }
}

// Steps 1..N free head (type 4, moment 0) or fixed head (type 5, slope 0);
// with both heads steps N+1..2N repeat the deflections with a fixed head.
int Build_Steps(int N) {
  Pushover_Results_Record& P = Pushover_Results;
  const int i_Fixity = Pushover_Control.i_Pushover_Head_Fixity;
  // S is the number of solutions, not of distinct deflections: 10 points with both heads give 20
  // steps.
  const int S = i_Fixity == FIXITY_BOTH ? 2 * N : N;
  for (int i = 1; i <= S; ++i) {
    const bool b_Fixed = i_Fixity == FIXITY_FIXED || (i_Fixity == FIXITY_BOTH && i > N);
    P.i_Type_BC(i) = b_Fixed ? HEAD_DEFLECTION_AND_SLOPE : HEAD_DEFLECTION_AND_MOMENT;
    // The index is folded back into 1..N because Step_Deflection knows only the points of one
    // head. With N = 10, step 13 takes the deflection of step 3.
    P.rd_Step_Deflection(i) = Step_Deflection(i > N ? i - N : i, N);
  }
  P.i_Number_of_Steps = S;
  return S;
}

// Writes the text only; the caller sets i_Error_Number and ends the analysis. The step i is the
// one in the combined list, so with both heads a value above N means a fixed-head step.
void Report_Not_A_Number(int i, int k) {
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("**** Runtime Error No. 28 ****").Blank_Line();
  Out.Line_Of("An error has occured during pushover analysis.");
  Out.Line_Of("Either top deflection or maximum change in deflection is not-a-number ");
  Out.A("after iteration ").I(k, 0).A(" for pushover analysis.").End_Line();
  Out.Blank_Line();
  Out.A("The pushover analysis step is ").I(i, 0).End_Line();
}

// The give-up block of step i after k iterations; a step past buckling
// (b_Past_Buckling) converged, and its block says so in place of the advice
// on iterations.
void Report_Give_Up(int i, int k, bool b_Past_Buckling) {
  // The buckling case is tested first because such a step did converge, and its iteration count k
  // would otherwise select advice that has nothing to do with the cause.
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line().Blank_Line();
  Out.Line_Of("**** Runtime Error No. 248 ****").Blank_Line();
  if (b_Past_Buckling) {
    Out.Line_Of("The axial thrust for the pushover analysis exceeds the buckling load of the");
    Out.A("pile in this soil at the computed deflections of pushover step ").I(i, 0)
        .A(", so the").End_Line();
    Out.Line_Of("step has no response. Reduce the axial thrust for the pushover analysis and");
    Out.Line_Of("repeat the analysis.");
  } else if (k < ITERATIONS_CEILING) {
    // Below the ceiling there is still room to raise the iteration limit, so that is the advice;
    // from 1000 on only a larger tolerance is left to suggest.
    Out.Line_Of("The limit on iterations has been reached in computing pile pushover analysis. ");
    Out.Line_Of("Please increase the maximum number of iterations to 1000 in the Program Options ");
    Out.Line_Of("and Settings and repeat the analysis.");
  } else {
    Out.Line_Of("The limit of 1000 iterations has been reached. Please increase the convergence");
    Out.Line_Of("tolerance in the Program Options and Settings and repeat the analysis.");
  }
  Out.Blank_Line();
}


void Write_Value_Line(std::string_view Label, double rd_Value, std::string_view Unit) {
  Report().A(Label).T(56).A("= ");
  Write_Real_Field(rd_Value, 12);
  Report().A(" ").A(Unit).End_Line();
}

void Write_Methods() {
  const Pushover_Control_Record& R = Pushover_Control;
  Output_Unit& Out = Report();
  Out.Line_Of("Computation Methods Used for Push-over Analyses:");
  // The control codes index these two arrays directly, so both must lie in 0..2 here. The order of
  // the texts has to follow the code values.
  constexpr std::string_view kFixity[] = {
      " - Computations use free-head conditions", " - Computations use fixed-head conditions",
      " - Computations use both free-head and fixed-head conditions"};
  constexpr std::string_view kDistribution[] = {
      " - Computations use a logarithmic distribution of pile-head deflections",
      " - Computations use an arithmetic distribution of pile-head deflections",
      " - Computations use user-defined pile-head deflections"};
  Out.Line_Of(kFixity[R.i_Pushover_Head_Fixity]);
  Out.Line_Of(kDistribution[R.i_Pushover_Distribution]);
  Out.Blank_Line();
  // This is the number of points for one head. With both heads the table below has twice as many
  // rows.
  Out.A("Number of push-over steps").T(56).A("= ").I(R.i_Number_of_Pushover_Points, 12).End_Line();
  const std::string_view Length = Unit_Labels.Unit_Length.Trimmed();
  Write_Value_Line("Minimum pushover deflection", R.rd_Pushover_Min_Deflection, Length);
  Write_Value_Line("Maximum pushover deflection", R.rd_Pushover_Max_Deflection, Length);
  Write_Value_Line("Axial thrust force for pushover analysis", R.rd_Pushover_Axial_Thrust,
                   Unit_Labels.Unit_Force.Trimmed());
  Out.Blank_Line().Blank_Line();
}

// The columns of the table and the blanks between them.
int Column_Count() { return Analysis_Options.PrintNarrowReport ? NARROW_COLUMNS : COLUMNS; }
int Column_Gap() { return Analysis_Options.PrintNarrowReport ? 4 : 1; }

// One heading line from its eight 10-character cells.
void Write_Heading_Line(const std::string_view (&Cells)[COLUMNS]) {
  // The first column is 8 wide, not 10, to match the step number of Write_Step, which is 5 digits
  // and 3 blanks.
  Report().A(Cells[0].substr(0, 8));
  for (int c = 1; c < Column_Count(); ++c) {
    Write_Blanks(Column_Gap());
    Write_Label_Field(Cells[c], 10);
  }
  Report().End_Line();
}

void Write_Table_Heading() {
  // The cells of the heading lines stand in the order of the values in Write_Step. A column moved
  // here must be moved there too, and the depths must stay last for the narrow report.
  constexpr std::string_view kLine1[COLUMNS] = {"Pushover  ", " Pile-head", " Pile-head",
                                                " Pile-head", "Max Moment", " Max Shear",
                                                " Depth to ", " Depth to "};
  constexpr std::string_view kLine2[COLUMNS] = {"  Point   ", "  Fixity  ", "Deflection",
                                                "   Shear  ", "  in Pile ", "  in Pile ",
                                                "Max Moment", " Max Shear"};
  constexpr std::string_view kLine3_US[COLUMNS] = {" Number   ", " Condition", "  inches  ",
                                                   "    lbs   ", "in-lb(abs)", " lbs (abs)",
                                                   "   feet   ", "   feet   "};
  constexpr std::string_view kLine3_SI[COLUMNS] = {" Number   ", " Condition", "  meters  ",
                                                   "    kN    ", "kN-m (abs)", " kN (abs) ",
                                                   "  meters  ", "  meters  "};
  Write_Heading_Line(kLine1);
  Write_Heading_Line(kLine2);
  // Only the third line depends on the unit system, so the first two are shared.
  Write_Heading_Line(Unit_System.Pick(kLine3_US, kLine3_SI));
  Report().A("--------");
  for (int c = 1; c < Column_Count(); ++c) {
    Write_Blanks(Column_Gap());
    Report().A("----------");
  }
  Report().End_Line();
}

// The row of step i and its Line 17 record.
void Write_Step(int i) {
  const Pushover_Results_Record& P = Pushover_Results;
  // The fixity is read from the step itself, not from the control record, since with both heads it
  // changes from free to fixed within one table.
  const bool b_Fixed = P.i_Type_BC(i) == HEAD_DEFLECTION_AND_SLOPE;
  // Depths in feet in a US report; the plot record keeps inches.
  const double rd_Depth_Unit = Unit_System.rd_Length_Per_Input_Length;
  // Entry 0 belongs to table column 3, because the step number and the fixity fill columns 1 and
  // 2.
  const double rd_Values[COLUMNS - 2] = {
      P.rd_Head_Deflection(i), P.rd_Head_Shear(i), P.rd_Max_Moment(i), P.rd_Max_Shear(i),
      P.rd_Max_Moment_Depth(i) / rd_Depth_Unit, P.rd_Max_Shear_Depth(i) / rd_Depth_Unit};
  Report().I(i, 5).X(3);
  Write_Blanks(Column_Gap());
  Report().A(b_Fixed ? "Fixed-head" : " Free-head");
  // Counting by table column lets Column_Count end the row: the narrow report stops at column 6,
  // which is rd_Values[3], the maximum shear.
  for (int c = 3; c <= Column_Count(); ++c) {
    Write_Blanks(Column_Gap());
    Write_Real_Field(rd_Values[c - 3], 10);
  }
  Report().End_Line();
  // The plot record carries both depths even when the narrow report leaves them out of the table.
  Plot_Record().I5(i).I5(P.i_Type_BC(i)).E15(P.rd_Head_Deflection(i)).E15(P.rd_Head_Shear(i))
      .E15(P.rd_Max_Moment(i)).E15(P.rd_Max_Shear(i)).E15(P.rd_Max_Moment_Depth(i))
      .E15(P.rd_Max_Shear_Depth(i))
      .Tag(Unit_System.Pick(
          "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), "
          "X Mmax(ft), X MaxV(ft",
          "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), "
          "X Mmax(m), X MaxV(m)"))
      .End();
}

}  // namespace

void Report_Pushover_Results() {
  if (!Analysis_Options.ComputePushover) return;
  const Pushover_Results_Record& P = Pushover_Results;
  Print_Section_Heading("Results of Push-over Analysis");
  Write_Methods();
  Write_Table_Heading();
  Plot_Record().I5(P.i_Free_Head_Steps).I5(P.i_Fixed_Head_Steps)
      .I5(Pushover_Control.i_Pushover_Head_Fixity)
      .Tag("Line 16: # free-head pushover steps computed, # fixed-head pushover steps "
           "computed, pushover BC type")
      .End();
  // Every step converged (a failed step ends the analysis before this
  // report): the free-head steps come first, numbered on by the fixed-head ones.
  for (int i = 1; i <= P.i_Free_Head_Steps + P.i_Fixed_Head_Steps; ++i) Write_Step(i);
}

void Run_Pushover_Analysis() {
  Pushover_Results_Record& P = Pushover_Results;
  // The reset comes before the tests, so an analysis that is switched off or refused leaves no
  // results of an earlier run.
  P.Reset();
  if (!Analysis_Options.ComputePushover) return;
  if (!Check_Pushover_Control()) return;
  const int N = Pushover_Control.i_Number_of_Pushover_Points;
  const int S = Build_Steps(N);
  const int i_Saved_Count = Load_Case.i_Number_of_Load_Cases;
  Load_Case.i_Number_of_Load_Cases = S;
  for (int i = 1; i <= S; ++i) {
    // Whatever reads the current case number sees the step being solved.
    Pile_Solution_State.i_Load_Case = i;
    // The 0.0 after the deflection serves both heads: it is the moment of a type 4 step and the
    // slope of a type 5 step. The length study fills the last two values with its trial number and
    // pile length; here they are 0.
    const Supplementary_Case Step{P.i_Type_BC(i), P.rd_Step_Deflection(i), 0.0,
                                  Pushover_Control.rd_Pushover_Axial_Thrust, i, 0, 0.0};
    const Case_Result Result = Solve_Supplementary_Case(Supplementary_Driver::Pushover, Step);
    if (Result.Outcome == Case_Outcome::Error) return;
    // This test has to precede the general one below, which would also catch the outcome but print
    // the advice on iterations or buckling.
    if (Result.Outcome == Case_Outcome::Not_A_Number) {
      Report_Not_A_Number(i, Result.i_Iterations);
      i_Error_Number = 228;
      return;
    }
    // Unlike the buckling analysis, which lists trials past buckling with a mark, a pushover step
    // without a response ends the analysis, and no table or plot record is written.
    if (Result.Outcome != Case_Outcome::Converged) {
      // An exhausted limit counts one past the last iteration.
      Report_Give_Up(i,
                     Result.Outcome == Case_Outcome::Iteration_Limit ? Result.i_Iterations + 1
                                                                     : Result.i_Iterations,
                     Result.Outcome == Case_Outcome::Unstable);
      i_Error_Number = 248;
      return;
    }
    if (P.i_Type_BC(i) == HEAD_DEFLECTION_AND_MOMENT) {
      ++P.i_Free_Head_Steps;
    } else {
      ++P.i_Fixed_Head_Steps;
    }
    // The extremes and Node_Results describe the solution just made, so they are copied before the
    // next step is solved.
    const Pile_Extremes E = Compute_Pile_Extremes();
    P.rd_Head_Deflection(i) = Node_Results.Y(1);
    P.rd_Head_Shear(i) = E.rd_Head_Shear;
    // The table heading announces absolute maxima, hence the rd_Abs_ members; the buckling and
    // length studies store rd_Moment and rd_Shear instead.
    P.rd_Max_Moment(i) = E.rd_Abs_Moment;
    P.rd_Max_Moment_Depth(i) = E.rd_Abs_Moment_Depth;
    P.rd_Max_Shear(i) = E.rd_Abs_Shear;
    P.rd_Max_Shear_Depth(i) = E.rd_Abs_Shear_Depth;
  }
  Report_Pushover_Results();
  Load_Case.i_Number_of_Load_Cases = i_Saved_Count;
}
