// Shared trial solution of the supplementary analyses: one pile-head case solved under its driver's rules.
#include "analyses/supplementary_case.hpp"

#include <cmath>
#include <string_view>

#include "base/warning_blocks.hpp"
#include "input/input_model.hpp"
#include "model/node_results.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "engine/load_case_definition.hpp"

namespace {

// How the drivers differ in what they hand to the case solver.
struct Driver_Rules {
  int i_Give_Up_After;             // excess-deflection test from the next iteration on
  bool b_First_PY_Pass;            // a p-y pass with zero deflections before the first solution
  std::string_view Progress_Text;  // then the case number
  std::string_view Progress_Text_2;  // then the trial number (length study)
  std::string_view Case_Name;        // the case in error details, before its number
  // Warning blocks are counted per case under this name; empty: the case
  // belongs to the load case that runs it.
  std::string_view Warning_Case_Text;
};

constexpr Driver_Rules kRules[] = {
    {5, false, "Computing pile response for pile-head stiffness matrix case ", "",
     "Pile-head stiffness matrix case", "pile-head stiffness matrix case"},
    {10, false, "Computing pile response for pushover case ", "", "Pushover step",
     "pushover case"},
    {10, true, "Computing lateral response of pile for load case number ", ", trial length ",
     "Pile-length study of load case", ""},
    {10, true, "Computing lateral response of pile buckling trial ", "", "Buckling trial",
     "buckling trial"},
};

const Driver_Rules& Rules_Of(Supplementary_Driver Driver) {
  return kRules[static_cast<int>(Driver)];
}

// The loads and soil movement of the last analysed load case at the nodes of
// the full pile: a supplementary case after the load cases sees them as that
// case applied them, also when a length study changed the nodes since. A run
// without an analysed case has no lateral load.
Case_Record Last_Load_Case_Definition() {
  const int c = Pile_Solution_State.i_Number_of_Cases_Run;
  if (c >= 1 && c <= MAX_LOAD_CASES) return Load_Case_Definition(c);
  Case_Record Case = Load_Case_Definition(1);
  Case.Load_Source = Case_Load_Source::Cleared;
  Case.i_Soil_Movement_Profile = 0;
  return Case;
}

Case_Record Supplementary_Definition(Supplementary_Driver Driver, const Supplementary_Case& Case) {
  const Driver_Rules& Rules = Rules_Of(Driver);
  Case_Record Record;
  if (Driver == Supplementary_Driver::Length_Study) {
    Record = Load_Case_Definition(Case.i_Number);
    Record.rd_Pile_Length = Case.rd_Pile_Length;
  } else {
    Record = Last_Load_Case_Definition();
    if (Driver == Supplementary_Driver::Buckling && Analysis_Options.UseLRFD)
      Record.Load_Source = Case_Load_Source::Cleared;
  }
  Record.i_Type_BC = Case.i_Type_BC;
  Record.rd_Condition_1 = Case.rd_Condition_1;
  Record.rd_Condition_2 = Case.rd_Condition_2;
  Record.rd_Axial_Thrust = Case.rd_Axial_Thrust;
  Record.i_Give_Up_After = Rules.i_Give_Up_After;
  Record.b_First_PY_Pass = Rules.b_First_PY_Pass;
  Record.b_Massive_Rock_Pre_Pass = false;
  Record.i_Case_Number = Case.i_Number;
  Record.Case_Name = Rules.Case_Name;
  Record.Progress_Text = Rules.Progress_Text;
  Record.Progress_Text_2 = Rules.Progress_Text_2;
  Record.i_Progress_Number_2 = Case.i_Trial;
  Record.b_Iteration_Lines = false;
  Record.b_Failures_Are_Errors = false;
  return Record;
}

}  // namespace

bool Is_Finite_Value(double v) { return std::isfinite(v); }

bool Is_Trial_Kept(const Case_Result& Result) {
  const bool b_Converged =
      Result.Outcome == Case_Outcome::Converged || Result.Outcome == Case_Outcome::Unstable;
  return b_Converged &&
         std::fabs(Result.rd_Largest_Deflection) <= Analysis_Options.MaxDeflectionLimit &&
         Pile_Solution_State.rd_dYmax < Analysis_Options.ConvergenceTolerance;
}

Case_Result Solve_Supplementary_Case(Supplementary_Driver Driver, const Supplementary_Case& Case) {
  const Driver_Rules& Rules = Rules_Of(Driver);
  const bool b_Own_Warnings = !Rules.Warning_Case_Text.empty();
  if (b_Own_Warnings) Begin_Case_Warning_Blocks();
  const Case_Result Result = Solve_Case(Supplementary_Definition(Driver, Case));
  if (b_Own_Warnings) Write_Case_Warning_Repeats(Rules.Warning_Case_Text, Case.i_Number);
  return Result;
}

Pile_Extremes Compute_Pile_Extremes() {
  Pile_Extremes E{};
  const int n = Pile_Nodes.i_Number_of_Nodes;
  for (int j = 1; j <= n; ++j) {
    Compute_Node_Results(j);
    const double M = Node_Results.rd_Moment;
    const double V = Node_Results.rd_Shear;
    const double X = Pile_Nodes.X(j);
    if (j == 1) E.rd_Head_Shear = V;
    if (std::fabs(M) > std::fabs(E.rd_Moment)) E.rd_Moment = M;
    if (std::fabs(V) > std::fabs(E.rd_Shear)) E.rd_Shear = V;
    if (std::fabs(M) >= E.rd_Abs_Moment) {
      E.rd_Abs_Moment = std::fabs(M);
      E.rd_Abs_Moment_Depth = X;
    }
    if (std::fabs(V) >= E.rd_Abs_Shear) {
      E.rd_Abs_Shear = std::fabs(V);
      E.rd_Abs_Shear_Depth = X;
    }
  }
  return E;
}
