// Load-case loop: every load case (or LRFD combination) solved to convergence.
#include "engine/load_case_loop.hpp"

#include <cmath>

#include "analyses/supplementary_analyses.hpp"
#include "engine/applied_case_loads.hpp"
#include "engine/case_failure_reports.hpp"
#include "engine/case_solver.hpp"
#include "engine/error_registry.hpp"
#include "engine/errors.hpp"
#include "engine/pile_solution.hpp"
#include "engine/run_files.hpp"
#include "engine/run_state.hpp"
#include "engine/warning_blocks.hpp"
#include "input/input_model.hpp"
#include "input/lrfd_records.hpp"
#include "report/plot_records.hpp"
#include "report/report_services.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py_output_curves.hpp"

namespace {

// Iterations of a load case before its deflection is tested against the
// excess-deflection limit.
constexpr int LOAD_CASE_GIVE_UP_AFTER = 10;

}  // namespace

Case_Record Load_Case_Definition(int c) {
  const Analysis_Options_Record& O = Analysis_Options;
  Case_Record Case;
  Case.Reset();
  const Applied_Case_Loads Loads = Get_Applied_Case_Loads(c);
  Case.i_Type_BC = Loads.i_Type_BC;
  Case.rd_Condition_1 = Loads.rd_Condition_1;
  Case.rd_Condition_2 = Loads.rd_Condition_2;
  Case.rd_Axial_Thrust = Loads.rd_Axial_Thrust;
  // A combination's lateral loads are the factored nodal loads of its load groups.
  Case.Load_Source = Loads.b_LRFD_Combination ? Case_Load_Source::LRFD_Combination
                                              : Case_Load_Source::Load_Profile;
  Case.b_Tip_Shear = O.UseTipShear;
  Case.i_Distributed_Load_Profile = O.UseDistributedLoading_ALL ? c : 0;
  Case.i_LRFD_Combination = c;
  if (O.UseSoilMovement_ONE) {
    Case.i_Soil_Movement_Profile = 0;
  } else if (O.UseSoilMovement_ALL) {
    Case.i_Soil_Movement_Profile = c;
  }
  Case.rd_Pile_Length = Run_State.rd_Full_Pile_Length;
  Case.i_Pile_Increments = O.NumberPileIncrements;
  Case.i_Iterations_Limit = O.IterationsLimit;
  Case.rd_Convergence_Tolerance = O.ConvergenceTolerance;
  Case.rd_Deflection_Limit = O.MaxDeflectionLimit;
  Case.i_Give_Up_After = LOAD_CASE_GIVE_UP_AFTER;
  Case.b_First_PY_Pass = true;
  Case.b_Massive_Rock_Pre_Pass = true;
  Case.i_Case_Number = c;
  Case.Progress_Text = "Computing lateral response of pile for load number ";
  Case.b_Iteration_Lines = true;
  Case.b_Failures_Are_Errors = true;
  return Case;
}

namespace {

void Finish_Converged_Case(int c, const Case_Result& Result) {
  int k = Result.i_Iterations;
  Messages().Blank_Line();
  Messages().A("The convergence criteria have been met for load case ").I(c, 0).End_Line();
  if (c == 1) {
    if (Analysis_Options.PrintPYCurves == 0) {
      Plot_Record().I5(0).Tag("Line 6 : number of output p-y curves").End();
    } else {
      Compute_Output_PY_Curves();
    }
    if (i_Error_Number > 0) return;
  }
  Write_Load_Case_Results(c, k);
  // The tolerance was met, but far beyond the limit the results say little:
  // they stand, with a warning that names the case.
  if (std::fabs(Result.rd_Largest_Deflection) >= Analysis_Options.MaxDeflectionLimit) {
    Warn_Deflection_Beyond_Limit(c, Result.i_Largest_Deflection_Node,
                                 Analysis_Options.MaxDeflectionLimit);
  }
  if (!Analysis_Options.UseLRFD) {
    if (Load_Case.b_Compute_Ytop_vs_Length(c)) {
      Messages().Blank_Line();
      Messages().A("Computing top deflection vs. pile embedment length for load case ").I(c, 0)
          .A(".").End_Line();
      Analyze_Deflection_vs_Pile_Length(c);
      if (i_Error_Number > 0) return;
    } else {
      Plot_Record().I5(0).Tag("Line 11: Num. points on Ytop vs. Length curve for load case ")
          .Tag_Number(c).End();
    }
  } else {
    Plot_Record().I5(0).Tag("Line 11: Num. points on Ytop vs. Length curve for LRFD load case ")
        .Tag_Number(c).End();
  }
}

// Load case c from its set-up to its results; returns at the first error.
void Analyze_Load_Case(int c) {
  const Case_Result Result = Solve_Case(Load_Case_Definition(c));
  if (i_Error_Number > 0) return;
  Finish_Converged_Case(c, Result);
}

}  // namespace

void Run_Load_Case_Loop() {
  Pile_Solution_State_Record& S = Pile_Solution_State;
  // An LRFD run analyses its combinations as its load cases; the report
  // writers read the conventional count as the number of cases.
  if (Analysis_Options.UseLRFD) {
    Load_Case.i_Number_of_Load_Cases = LRFD_Load_Combination.i_Number_of_LRFD_Combinations;
  }
  S.i_Number_of_Cases_Run = Load_Case.i_Number_of_Load_Cases;
  Compute_Layering_Correction();
  if (i_Error_Number > 0) return;
  if (S.i_Number_of_Cases_Run > MAX_LOAD_CASES) {
    Raise_Registered_Error(ERROR_TOO_MANY_CASES,
                           "Number of load cases = " + std::to_string(S.i_Number_of_Cases_Run) + ".",
                           &Run_Files.Messages, &Run_Files.Report, false);
    return;
  }
  for (int c = 1; c <= S.i_Number_of_Cases_Run; ++c) {
    S.i_Load_Case = c;
    Begin_Case_Warning_Blocks();
    Analyze_Load_Case(c);
    // Also after an error: the repeats of the case's warnings are not lost.
    Write_Case_Warning_Repeats("load case", c);
    if (i_Error_Number > 0) return;
    Messages().Blank_Line().A("Completed Analysis for Load Case ").I(c, 0).End_Line();
    Messages().Blank_Line();
  }
}
