// A load case (or LRFD combination) of the input as the case solver takes it.
#include "engine/load_case_definition.hpp"

#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "model/applied_case_loads.hpp"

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
  Case.Case_Name = Loads.b_LRFD_Combination ? "LRFD load combination" : "Load case";
  Case.Progress_Text = "Computing lateral response of pile for load number ";
  Case.b_Iteration_Lines = true;
  Case.b_Failures_Are_Errors = true;
  return Case;
}

