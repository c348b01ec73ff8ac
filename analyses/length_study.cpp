// Pile-head deflection versus pile length: one load case re-solved on 20 shorter and shorter piles.
#include <cmath>
#include <string_view>

#include "analyses/supplementary_analyses.hpp"
#include "analyses/supplementary_case.hpp"
#include "analyses/supplementary_results.hpp"
#include "base/errors.hpp"
#include "base/plot_records.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "model/applied_case_loads.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"

namespace {

constexpr const char* kDashes80 =
    "--------------------------------------------------------------------------------";

// Trial t of 20 (1..20): (21 - t)/20 of the full length, 100 % down to 5 %.
// Computed as a quotient so that the 5 % trial is L0/20 exactly and passes
// the embedment test against L0/20.
double Trial_Length(double rd_Full_Length, int t) {
  return rd_Full_Length * (LENGTH_STUDY_TRIALS + 1 - t) / LENGTH_STUDY_TRIALS;
}

std::string_view Label(const auto& Text) { return Text.Trimmed(); }

void Write_Value(std::string_view Name, double rd_Value, int i_Digits, std::string_view Unit) {
  Report().A(Name).F(rd_Value, 15, i_Digits);
  if (!Unit.empty()) Report().A(" ").A(Unit);
  Report().End_Line();
}

// The load case's boundary condition block.
void Write_Boundary_Condition(int c) {
  Output_Unit& Out = Report();
  const Applied_Case_Loads Loads = Get_Applied_Case_Loads(c);
  const int i_Type = Loads.i_Type_BC;
  const double v1 = Loads.rd_Condition_1;
  const double v2 = Loads.rd_Condition_2;
  const std::string_view Force = Label(Unit_Labels.Unit_Force);
  const std::string_view Moment = Label(Unit_Labels.Unit_Moment);
  const std::string_view Length = Label(Unit_Labels.Unit_Length);
  constexpr std::string_view kHeading[] = {
      "Boundary Condition Type 1, Shear and Moment", "Boundary Condition Type 2, Shear and Slope",
      "Boundary Condition Type 3, Shear and Rotational Restraint",
      "Boundary Condition Type 4, Deflection and Moment",
      "Boundary Condition Type 5, Deflection and Slope"};
  if (i_Type < HEAD_SHEAR_AND_MOMENT || i_Type > HEAD_DEFLECTION_AND_SLOPE) return;
  Out.Line_Of(kHeading[i_Type - 1]).Blank_Line();
  if (i_Type <= HEAD_SHEAR_AND_ROTATIONAL_STIFFNESS) {
    Write_Value("Shear      = ", v1, 0, Force);
  } else {
    Write_Value("Deflection = ", v1, 5, Length);
  }
  switch (i_Type) {
    case HEAD_SHEAR_AND_MOMENT:
    case HEAD_DEFLECTION_AND_MOMENT: Write_Value("Moment     = ", v2, 0, Moment); break;
    case HEAD_SHEAR_AND_ROTATIONAL_STIFFNESS:
      Out.A("Rot. Rest. = ").E(v2, 15, 7).A(" ").A(Moment).A("/Radian").End_Line();
      break;
    default: Write_Value("Slope      = ", v2, 5, ""); break;
  }
  Write_Value("Axial Load = ", Loads.rd_Axial_Thrust, 0, Force);
}

// The table of the study's rows: a stored trial with its response, a trial
// the pile cannot hold with a text in place of the three numbers that says
// what it cannot hold.
void Write_Trial_Table() {
  const Length_Study_Results_Record& R = Length_Study_Results;
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("    Pile       Pile Head       Maximum       Maximum");
  Out.Line_Of("   Length      Deflection      Moment         Shear ");
  Out.Line_Of(Unit_System.Pick("    feet         inches        ln-lbs          lbs ",
                               "   meters        meters         kN-m           kN  "));
  Out.Line_Of("------------  ------------  ------------  ------------");
  for (int r = 1; r <= R.i_Rows; ++r) {
    Write_Real_Field(R.rd_Row_Length(r) / Unit_System.rd_Length_Per_Input_Length, 11);
    const int j = R.i_Row_Trial(r);
    if (j == 0) {
      Out.A(R.Row_Unheld(r) == Unheld_Load::Rotational_Restraint
                ? "   restraint not held: no response"
                : "   past buckling: no response")
          .End_Line();
      continue;
    }
    Write_Real_Field(R.rd_Head_Deflection(j), 14);
    Write_Real_Field(R.rd_Max_Moment(j), 14);
    Write_Real_Field(R.rd_Max_Shear(j), 14);
    Out.End_Line();
  }
}

// Line 11a and a Line 12 record for each of the m stored trials.
void Write_Trial_Records(int c, int m) {
  const Length_Study_Results_Record& R = Length_Study_Results;
  Plot_Record().I5(m).Tag("Line 11a: Num. points on Ytop vs. pile length curve for load case ")
      .Tag_Number(c).End();
  for (int j = 1; j <= m; ++j) {
    Plot_Record().E15(R.rd_Pile_Length(j)).E15(R.rd_Head_Deflection(j)).E15(R.rd_Max_Moment(j))
        .E15(R.rd_Max_Shear(j))
        .Tag(Unit_System.Pick(
            "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)",
            "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"))
        .End();
  }
}

// The rows (when there are any), then Line 11a and its Line 12 records, or,
// when no trial has a response, the text that says so and Line 11b.
void Write_Study_Report(int c) {
  const int m = Length_Study_Results.i_Stored_Trials(c);
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line().Line_Of(kDashes80);
  Out.X(12).A("Pile-head Deflection vs. Pile Length for Load Case ").I(c, 0).End_Line();
  Out.Line_Of(kDashes80).Blank_Line();
  Write_Boundary_Condition(c);
  if (Length_Study_Results.i_Rows > 0) Write_Trial_Table();
  if (m > 0) {
    Write_Trial_Records(c, m);
  } else {
    Out.Blank_Line().Blank_Line();
    Out.Line_Of("No computations for top deflection vs. pile length were successful for this load "
                "case.");
    Out.Blank_Line().Line_Of("Results of last two iterations:").Blank_Line();
    Plot_Record().I5(0).Tag("Line 11b: Num. points on Ytop vs. pile length curve for load case ")
        .Tag_Number(c).End();
  }
}

// Adds a row to the study's table: stored trial j, or 0 for a trial the pile
// cannot hold (`Unheld`), of the length the last solution's nodes end at.
void Add_Row(int j, Unheld_Load Unheld) {
  Length_Study_Results_Record& R = Length_Study_Results;
  const int r = ++R.i_Rows;
  R.rd_Row_Length(r) = Pile_Nodes.X(Pile_Nodes.i_Number_of_Nodes);
  R.i_Row_Trial(r) = j;
  R.Row_Unheld(r) = Unheld;
}

}  // namespace

void Analyze_Deflection_vs_Pile_Length(int& i_Case) {
  const int c = i_Case;
  if (c < 1 || c > MAX_LOAD_CASES) return;
  Length_Study_Results_Record& R = Length_Study_Results;
  Analysis_Options_Record& O = Analysis_Options;
  const int i_Saved_Count = Load_Case.i_Number_of_Load_Cases;
  Load_Case.i_Number_of_Load_Cases = LENGTH_STUDY_TRIALS;
  // The study prints every later load case in full.
  O.PrintSummaryOnly = false;
  O.b_Print_Full_Report = true;
  R.i_Stored_Trials(c) = 0;
  R.i_Rows = 0;
  const double L0 = Run_State.rd_Full_Pile_Length;
  const double rd_Shortest = L0 / LENGTH_STUDY_TRIALS;
  const Applied_Case_Loads Loads = Get_Applied_Case_Loads(c);
  for (int t = 1; t <= LENGTH_STUDY_TRIALS; ++t) {
    const double L = Trial_Length(L0, t);
    // A trial needs 5 % of the full length in the ground; the shorter ones
    // cannot have it either.
    if (Soil_Layer.XGroundSurface + rd_Shortest > L) break;
    const Supplementary_Case Trial{Loads.i_Type_BC, Loads.rd_Condition_1, Loads.rd_Condition_2,
                                   Loads.rd_Axial_Thrust, c, t, L};
    const Case_Result Result = Solve_Supplementary_Case(Supplementary_Driver::Length_Study, Trial);
    if (Result.Outcome == Case_Outcome::Error) return;
    // A trial the pile cannot hold has no response, but the series goes on:
    // a shorter pile may hold the thrust (under a held slope or a rotational
    // restraint a short pile holds more than a long one).
    if (Result.Outcome == Case_Outcome::Unstable) {
      Add_Row(0, Result.Unheld);
      continue;
    }
    // A trial that gives up (not a number included) ends the series.
    if (Result.Outcome != Case_Outcome::Converged) break;
    if (!Is_Trial_Kept(Result)) continue;
    const int m = ++R.i_Stored_Trials(c);
    Add_Row(m, Unheld_Load::None);
    const Pile_Extremes E = Compute_Pile_Extremes();
    R.rd_Pile_Length(m) = Pile_Nodes.X(Pile_Nodes.i_Number_of_Nodes);
    R.rd_Head_Deflection(m) = Node_Results.Y(1);
    R.rd_Max_Moment(m) = E.rd_Moment;
    R.rd_Max_Shear(m) = E.rd_Shear;
  }
  Write_Study_Report(c);
  // The nodal model keeps the last trial's nodes (the next case rebuilds
  // them) with the full pile's length and increment.
  Pile_Nodes.rd_Pile_Length = L0;
  Pile_Nodes.rd_Increment_Length = L0 / O.NumberPileIncrements;
  O.PrintSummaryOnly = false;
  O.b_Print_Full_Report = true;
  Load_Case.i_Number_of_Load_Cases = i_Saved_Count;
}
