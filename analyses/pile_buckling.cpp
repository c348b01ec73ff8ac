// Pile buckling analysis: trials of growing axial thrust under a fixed lateral head condition, and a hyperbolic fit.
#include <cmath>
#include <string_view>

#include "analyses/buckling_fit.hpp"
#include "analyses/supplementary_analyses.hpp"
#include "analyses/supplementary_case.hpp"
#include "analyses/supplementary_controls.hpp"
#include "analyses/supplementary_results.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/plot_records.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "base/warning_blocks.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/unit_labels.hpp"
#include "model/pile_solution.hpp"
#include "section/section_services.hpp"

namespace {

constexpr int CONDITION_MOMENT = 0;  // shear and moment
constexpr int CONDITION_SLOPE = 1;   // shear and slope
constexpr int WARNING_CAPACITY_EXCEEDED = -356;

// The text after a trial row of a trial past buckling, and of one whose
// negative pile-head rotational restraint the pile cannot hold.
constexpr std::string_view kPast_Buckling_Mark = "   past buckling";
constexpr std::string_view kRestraint_Not_Held_Mark = "   restraint not held";

// The series was cut at a trial whose restraint the pile cannot hold, not at
// one past buckling.
bool Is_Cut_By_Restraint() {
  return Buckling_Results.Cut_Load == Unheld_Load::Rotational_Restraint;
}

std::string_view Force() { return Unit_Labels.Unit_Force.Trimmed(); }

// Section 1 is one whose capacities the section analysis computes, and this
// run's analysis has computed them (a lateral run without a ComputeEIOnly line
// analyses no section: its capacities are not checked against).
bool Section_1_Has_Capacities() {
  return Pile_Section.i_Number_of_Sections >= 1 &&
         Pile_Section.Section(1).i_Section_Type < SECTION_ELASTIC &&
         Section_Capacities_Computed(1);
}

// A computed capacity the checks can use: positive and finite.
bool Is_Known_Capacity(double rd_Capacity) {
  return Is_Finite_Value(rd_Capacity) && rd_Capacity > 0.0;
}

// Pmax reduced to the axial compression capacity of section 1; marks the
// results when it was.
double Checked_Max_Load(double rd_Max_Load) {
  if (!Section_1_Has_Capacities()) return rd_Max_Load;
  const double rd_Capacity = Section_Axial_Compression_Capacity(1);
  if (!Is_Known_Capacity(rd_Capacity) || rd_Max_Load <= rd_Capacity) return rd_Max_Load;
  Buckling_Results.b_Max_Load_Reduced = true;
  Write_Warning_Block(Report(), WARNING_CAPACITY_EXCEEDED,
                      {"", "", "",
                       "WARNING:  The maximum compression loading specified for the pile buckling ",
                       "          analysis exceeds the structural capacity of the pile. The maximum ",
                       "          compression loading has been reduced to the axial compression ",
                       "          capacity of the pile.",
                       ""});
  return rd_Capacity;
}

void Write_Head_Condition() {
  const Buckling_Control_Record& R = Buckling_Control;
  Output_Unit& Out = Report();
  const std::string_view Moment = Unit_Labels.Unit_Moment.Trimmed();
  switch (R.i_Buckling_Head_Condition) {
    case CONDITION_MOMENT:
      Out.Line_Of("Pile-head Condition 0, Shear Force and Moment").Blank_Line();
      Out.A("Shear      = ").F(R.rd_Buckling_Shear, 15, 0).A(" ").A(Force()).End_Line();
      Out.A("Moment     = ").F(R.rd_Buckling_Moment, 15, 0).A(" ").A(Moment).End_Line();
      break;
    case CONDITION_SLOPE:
      Out.Line_Of("Pile-head Condition 1, Shear Force and Pile-head Slope").Blank_Line();
      Out.A("Shear      = ").F(R.rd_Buckling_Shear, 15, 5).A(" ").A(Force()).End_Line();
      Out.A("Slope      = ").F(R.rd_Buckling_Slope, 15, 5).End_Line();
      break;
    default:
      Out.Line_Of("Pile-head Condition 2, Shear Force and Rotational Restraint").Blank_Line();
      Out.A("Shear      = ").E(R.rd_Buckling_Shear, 15, 7).A(" ").A(Force()).End_Line();
      Out.A("Rot. Rest. = ").E(R.rd_Buckling_Rotational_Stiffness, 15, 7).A(" ").A(Moment)
          .A("/Radian").End_Line();
      break;
  }
}

void Report_No_Trial() {
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("**** Runtime Error No. 47 ****").Blank_Line();
  Out.Line_Of("Problem: No computations for pile buckling were successful.");
  Out.Line_Of("         This may be due to either no pile-head loading being specified or ");
  Out.Line_Of("         by specification of pile-head loading that is too high to obtain ");
  Out.Line_Of("         a solution.");
  Out.Line_Of("Solution: Please revise the input data for control of pile buckling analyses.");
  Out.Blank_Line();
  i_Error_Number = 247;
  Plot_Record().I5(0).E15(0.0).E15(0.0)
      .Tag("Line 18: Number of buckling points computed, Vtop, Mtop").End();
}

void Write_Trial_Table() {
  const Buckling_Results_Record& R = Buckling_Results;
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("   Trial          Axial        Pile Head        Maximum        Maximum  ");
  Out.Line_Of("   Thrust         Thrust       Deflection       Moment          Shear   ");
  Out.Line_Of(Unit_System.Pick(
      "   Number           lbs          inches         in-lbs           lbs    ",
          "   Number           kN           meters          kN-m            kN     "));
  Out.Line_Of("------------   ------------   ------------   ------------   ------------");
  for (int j = 1; j <= R.i_Stored_Trials; ++j) {
    Write_Integer_Field(j, 8);
    Write_Blanks(7);
    Write_Real_Field(R.rd_Axial_Thrust(j), 12);
    Write_Blanks(3);
    Write_Real_Field(R.rd_Head_Deflection(j), 12);
    Write_Blanks(3);
    Write_Real_Field(R.rd_Max_Moment(j), 12);
    Write_Blanks(3);
    Write_Real_Field(R.rd_Max_Shear(j), 12);
    // After the columns, so that they stay where they are.
    if (R.Unheld(j) == Unheld_Load::Rotational_Restraint) {
      Out.A(kRestraint_Not_Held_Mark);
    } else if (R.Unheld(j) != Unheld_Load::None) {
      Out.A(kPast_Buckling_Mark);
    }
    Out.End_Line();
  }
}

// The largest moment of the trials against the nominal moment capacity of
// section 1; left out when that capacity was not computed. A percentage that
// is not a finite number (a capacity too small for the arithmetic) is not
// written: runtime error 88 names it.
void Write_Moment_Percentage() {
  if (!Section_1_Has_Capacities()) return;
  const double rd_Capacity = std::fabs(Section_Nominal_Moment_Capacity(1, 1));
  if (!Is_Known_Capacity(rd_Capacity)) return;
  const Buckling_Results_Record& R = Buckling_Results;
  // The moments of trials past buckling are of equilibria the pile cannot
  // hold: no response of the pile, and no figure to hold against its capacity.
  if (R.i_Stable_Trials < 1) return;
  double rd_Largest = 0.0;
  for (int j = 1; j <= R.i_Stable_Trials; ++j)
    rd_Largest = std::fmax(rd_Largest, std::fabs(R.rd_Max_Moment(j)));
  const double rd_Percentage = 100.0 * rd_Largest / rd_Capacity;
  if (!Is_Finite_Value(rd_Percentage)) {
    Raise_Result_Not_Finite("Pile buckling analysis",
                            "largest moment in percent of the plastic moment capacity of pile "
                            "section 1",
                            "", rd_Percentage);
    return;
  }
  Output_Unit& Out = Report();
  Out.Blank_Line();
  Out.A("Maximum moment is ").F(rd_Percentage, 6, 2)
      .A("% of the plastic moment capacity of pile section 1").End_Line();
  Out.Blank_Line();
}

void Write_Fit_Value(std::string_view Label, double rd_Value, std::string_view Unit) {
  Report().A(Label).T(56).A("= ");
  Write_Real_Field(rd_Value, 12);
  if (!Unit.empty()) Report().A(" ").A(Unit);
  Report().End_Line();
}

// The heading of the fit and, for a series with a trial past buckling, the
// lines that say where the series is cut.
void Write_Fit_Heading() {
  const Buckling_Results_Record& R = Buckling_Results;
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line();
  Out.Line_Of("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
  Out.Blank_Line();
  if (!R.b_Cut_Past_Buckling) return;
  Write_Fit_Value("Series cut at the trial axial thrust", R.rd_Past_Buckling_Thrust, Force());
  if (Is_Cut_By_Restraint()) {
    // The thrust of the cut may be none: it is the restraint that the pile
    // cannot hold there, not a thrust past its buckling load.
    Out.Line_Of("At that axial thrust the pile cannot hold the negative pile-head rotational");
    Out.Line_Of("restraint in this soil at the computed deflections: neither that trial nor any");
    Out.Line_Of("trial after it takes part in the fit, the maximum axial thrust from analysis or");
    Out.Line_Of("the buckling capacity.");
  } else {
    Out.Line_Of("That axial thrust exceeds the buckling load of the pile in this soil at the");
    Out.Line_Of("computed deflections: neither that trial nor any trial after it takes part in");
    Out.Line_Of("the fit, the maximum axial thrust from analysis or the buckling capacity.");
  }
  Out.Blank_Line();
}

// Every stored trial is at or past the thrust of the cut: no thrust with a
// response to fit or to report as a capacity.
void Write_No_Fit_Below_Cut() {
  Write_Fit_Heading();
  Output_Unit& Out = Report();
  if (Is_Cut_By_Restraint()) {
    Out.Line_Of("No trial below that axial thrust was stored, so no fit is made and no buckling");
    Out.Line_Of("capacity is found under this restraint.");
  } else {
    Out.Line_Of("No trial below that axial thrust was stored, so no fit is made and the buckling");
    Out.Line_Of("capacity is 0.");
  }
  Out.Blank_Line();
}

void Write_Fit_Report(double rd_Last_Thrust) {
  const Buckling_Results_Record& R = Buckling_Results;
  Output_Unit& Out = Report();
  Write_Fit_Heading();
  Out.A("Pile buckling capacity estimated from hyperbolic curve = ");
  Write_Real_Field(R.rd_Fitted_Capacity, 12);
  Out.A(" ").A(Force()).End_Line();
  if (!R.b_Fit_Usable) {
    Out.Line_Of("The fitted capacity is not a positive finite thrust and is not used; the buckling "
                "capacity is the last axial thrust with a solution.");
  } else if (R.b_Cut_Past_Buckling && R.rd_Fitted_Capacity >= R.rd_Past_Buckling_Thrust) {
    // The fit of the head deflection cannot see a mode the head does not
    // show: its estimate may lie beyond the thrust at which the pile buckles.
    Out.Line_Of("The fitted capacity is not below the axial thrust at which the series is cut,");
    Out.Line_Of(Is_Cut_By_Restraint() ? "where the pile cannot hold the restraint, and is not used."
                                      : "where the pile buckles, and is not used.");
  }
  Write_Fit_Value("Maximum axial thrust from analysis", rd_Last_Thrust, Force());
  // Only a Pmax cut to the section's axial capacity is a structural limit.
  if (R.b_Max_Load_Reduced && R.rd_Capacity == R.rd_Max_Load) {
    Out.Blank_Line();
    Out.Line_Of("Axial Buckling capacity is limited by the axial structural capacity of the ");
    Out.Line_Of("pile.");
    Out.Blank_Line();
  }
  if (R.rd_Capacity == rd_Last_Thrust) {
    Out.Blank_Line();
    Out.Line_Of("Axial Buckling capacity is limited by the peak axial thrust reached in the ");
    Out.Line_Of("buckling analysis.");
    Out.Blank_Line();
  }
  Write_Fit_Value("Fitting parameter a (slope)", R.rd_Fit_a, Force());
  Write_Fit_Value("Fitting parameter b (intercept)", R.rd_Fit_b, Force());
  Write_Fit_Value("Lateral pile deflection at zero axial thrust, y(1)", R.rd_Head_Deflection(1),
                  Unit_Labels.Unit_Length.Trimmed());
  Write_Fit_Value("R-squared for fitted curve", R.rd_R_Squared, "");
  Out.Blank_Line();
  for (std::string_view Line :
       {"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
        "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
        "conditions. It is recommended that all analyses of pile buckling be performed ",
        "using the maximum pile-head loads expected for the structure in order to compute",
        "the most conservative estimate of pile buckling capacity.", "",
        "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
        "usually over-estimates the pile buckling capacity for nonlinear piles because ",
        "buckling capacity may be controlled by the development of a plastic hinge in ",
        "the pile. Please check the magnitude of maximum moment developed in the pile ",
        "and compare the value to the plastic moment capacity for the pile. If the ",
        "values are close, report the buckling capacity as the last computed value of ",
        "axial thrust for which a solution was reported. ", ""}) {
    Out.Line_Of(Line);
  }
}

void Write_Plot_Records() {
  const Buckling_Results_Record& R = Buckling_Results;
  const int m = R.i_Fitted_Trials;
  Plot_Record().I5(m).E15(R.rd_Capacity).E15(R.rd_Fit_a).E15(R.rd_Fit_b)
      .Tag(Unit_System.Pick(
          "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept",
              "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"))
      .End();
  for (int j = 1; j <= m; ++j) {
    Plot_Record().E15(R.rd_Axial_Thrust(j)).E15(R.rd_Head_Deflection(j)).E15(R.rd_Max_Moment(j))
        .E15(R.rd_Max_Shear(j))
        .Tag(Unit_System.Pick(
            "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)",
                "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)"))
        .End();
  }
}

// The value 2 of the head condition: moment, slope or rotational stiffness.
double Head_Value_2() {
  const Buckling_Control_Record& R = Buckling_Control;
  switch (R.i_Buckling_Head_Condition) {
    case CONDITION_MOMENT: return R.rd_Buckling_Moment;
    case CONDITION_SLOPE: return R.rd_Buckling_Slope;
    default: return R.rd_Buckling_Rotational_Stiffness;
  }
}

// Solves trials 1..N with thrusts (k - 1) Pmax / (N - 1) and stores those that
// converged within the limits. A single trial would have the thrust 0/0: none
// is solved. Returns false on an error.
bool Solve_Trials(int N) {
  Buckling_Results_Record& R = Buckling_Results;
  const Buckling_Control_Record& C = Buckling_Control;
  if (N < 2) return true;
  for (int k = 1; k <= N; ++k) {
    const double P = (k - 1) * R.rd_Max_Load / (N - 1);
    const Supplementary_Case Trial{C.i_Buckling_Head_Condition + 1, C.rd_Buckling_Shear,
                                   Head_Value_2(), P, k, 0, 0.0};
    const Case_Result Result = Solve_Supplementary_Case(Supplementary_Driver::Buckling, Trial);
    if (Result.Outcome == Case_Outcome::Error) return false;
    // A trial that gives up (not a number included) ends the trials. One past
    // buckling goes on to be listed, marked, as do the trials after it; the
    // series of the fit ends before the first of them, stored or not, as a
    // load case under the same head is refused from that thrust.
    const bool b_Past_Buckling = Result.Outcome == Case_Outcome::Unstable;
    if (Result.Outcome != Case_Outcome::Converged && !b_Past_Buckling) break;
    if (b_Past_Buckling && !R.b_Cut_Past_Buckling) {
      R.b_Cut_Past_Buckling = true;
      R.Cut_Load = Result.Unheld;
      R.rd_Past_Buckling_Thrust = P;
      R.i_Stable_Trials = R.i_Stored_Trials;
    }
    if (!Is_Trial_Kept(Result)) continue;
    if (R.i_Stored_Trials >= BUCKLING_STORAGE) break;
    const int m = ++R.i_Stored_Trials;
    const Pile_Extremes E = Compute_Pile_Extremes();
    R.rd_Axial_Thrust(m) = P;
    R.rd_Head_Deflection(m) = Node_Results.Y(1);
    R.rd_Max_Moment(m) = E.rd_Moment;
    R.rd_Max_Shear(m) = E.rd_Shear;
    R.Unheld(m) = Result.Unheld;
  }
  if (!R.b_Cut_Past_Buckling) R.i_Stable_Trials = R.i_Stored_Trials;
  return true;
}

}  // namespace

void Run_Pile_Buckling_Analysis() {
  Buckling_Results_Record& R = Buckling_Results;
  R.Reset();
  if (!Analysis_Options.ComputePileBuckling) return;
  if (!Check_Buckling_Control()) return;
  const int i_Saved_Count = Load_Case.i_Number_of_Load_Cases;
  Load_Case.i_Number_of_Load_Cases = 20;
  R.rd_Max_Load = Checked_Max_Load(Buckling_Control.rd_Buckling_Max_Load);
  if (!Solve_Trials(Buckling_Control.i_Number_of_Buckling_Loads)) return;

  Print_Section_Heading("Results of Pile Buckling Analysis");
  Output_Unit& Out = Report();
  Out.A("Maximum Compression Loading for Pile Buckling Analysis = ");
  Write_Real_Field(R.rd_Max_Load, 12);
  Out.A(" ").A(Force()).End_Line();
  Out.Blank_Line();
  Write_Head_Condition();
  if (R.i_Stored_Trials == 0) {
    Report_No_Trial();
    return;
  }
  Write_Trial_Table();
  Write_Moment_Percentage();
  if (i_Error_Number > 0) return;
  const Buckling_Fit Fit = Fit_Buckling_Hyperbola(R.rd_Axial_Thrust, R.rd_Head_Deflection,
                                                  R.i_Stored_Trials, R.i_Stable_Trials);
  if (Fit.i_Points == 0) {
    // Only trials past buckling were stored: the capacity, a and b stay 0,
    // and Line 17a says so with no Line 18 after it.
    Write_No_Fit_Below_Cut();
    Write_Plot_Records();
    Load_Case.i_Number_of_Load_Cases = i_Saved_Count;
    return;
  }
  // A fit value that is not finite is neither reported nor plotted.
  if (!Check_Buckling_Fit_Finite(Fit)) return;
  R.i_Fitted_Trials = Fit.i_Points;
  R.rd_Fit_a = Fit.a;
  R.rd_Fit_b = Fit.b;
  R.rd_Fitted_Capacity = Fit.rd_Fitted_Capacity;
  R.rd_R_Squared = Fit.rd_R_Squared;
  R.b_Fit_Usable = Fit.b_Usable;
  const double rd_Last_Thrust = R.rd_Axial_Thrust(R.i_Fitted_Trials);
  R.rd_Capacity = Buckling_Capacity(Fit, R.rd_Max_Load, rd_Last_Thrust);
  Write_Fit_Report(rd_Last_Thrust);
  Write_Plot_Records();
  Load_Case.i_Number_of_Load_Cases = i_Saved_Count;
}
