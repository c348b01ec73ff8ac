// Load-case loop: every load case (or LRFD combination) solved to convergence.
#include "run/load_case_loop.hpp"

#include "analyses/supplementary_analyses.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/plot_records.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "base/warning_blocks.hpp"
#include "engine/case_solver.hpp"
#include "engine/load_case_definition.hpp"
#include "input/input_model.hpp"
#include "input/lrfd_records.hpp"
#include "model/applied_case_loads.hpp"
#include "model/lrfd_factored_loads.hpp"
#include "model/pile_solution.hpp"
#include "report/report_services.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py_output_curves.hpp"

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
