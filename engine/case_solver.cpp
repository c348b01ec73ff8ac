// Case solver: one pile solution, from the set-up of its nodal model to convergence.
#include "engine/case_solver.hpp"

#include <cmath>
#include <string>

#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_trace_hold.hpp"
#include "engine/case_failure_reports.hpp"
#include "engine/pile_solver.hpp"
#include "engine/solution_stability.hpp"
#include "engine/result_checks.hpp"
#include "input/axial_thrust_list.hpp"
#include "model/pile_state.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "model/distributed_loads.hpp"
#include "model/nodal_model.hpp"
#include "model/node_results.hpp"
#include "model/pile_properties.hpp"
#include "model/pile_solution.hpp"
#include "section/section_services.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/py_point_cache.hpp"

namespace {

// Initial secant soil modulus of a node at or below the ground surface; the
// same number in both unit systems.
constexpr double INITIAL_SOIL_MODULUS = 50000.0;
// The p-y pass inside the iterations: any pass number but 1, so that the
// not-a-number clean-up of the first pass is not made.
constexpr int ITERATION_PASS = 2;

bool Is_Finite(double v) { return std::isfinite(v); }

void Set_Node_Load(int i, double rd_Load) {
  Node_Soil_Springs.Distributed_Load(i) = rd_Load;
  Node_Soil_Springs.Soil_Force(i) = rd_Load;
}

// The nodes of the case with their loads, properties and soil movement, zero
// deflections and the initial soil moduli.
void Set_Up_Case_Nodes(const Case_Record& Case) {
  Pile_Solution_State.i_Distributed_Load_Profile = Case.i_Distributed_Load_Profile;
  Place_Pile_Nodes(Case.rd_Pile_Length, Case.i_Pile_Increments);
  if (i_Error_Number > 0) return;
  const int n = Pile_Nodes.i_Number_of_Nodes;
  for (int i = 1; i <= n; ++i) {
    if (Case.Load_Source == Case_Load_Source::Load_Profile) {
      Set_Node_Load(i, fn_Distributed_Load_at_Depth_X(Pile_Nodes.X(i),
                                                      Case.i_Distributed_Load_Profile));
    }
    Get_Pile_Properties_at_Depth_X(Pile_Nodes.X(i));
    Node_Bending_Stiffness.EI(i) = Pile_Properties_at_Depth.rd_EI;
    Node_Bending_Stiffness.EI_First_Point(i) = Pile_Properties_at_Depth.rd_EI;
  }
  Assign_Nodes_To_Sections(n);
  Assign_Nodes_To_Layers(n);
  if (i_Error_Number > 0) return;
  if (Case.Load_Source == Case_Load_Source::LRFD_Combination) Compute_LRFD_Distributed_Loads();
  if (Case.i_Soil_Movement_Profile != NO_SOIL_MOVEMENT_PROFILE) {
    Interpolate_Soil_Movement(n, Case.i_Soil_Movement_Profile);
  }
  if (!Case.Progress_Text.empty()) {
    Output_Unit& Out = Messages().A(Case.Progress_Text).I(Case.i_Case_Number, 0);
    if (!Case.Progress_Text_2.empty()) Out.A(Case.Progress_Text_2).I(Case.i_Progress_Number_2, 0);
    Out.End_Line();
  }
  // The imaginary nodes above the head too: the stiffness set-up of the case
  // reads the head moment from them, which must not be the last case's.
  for (int i = -1; i <= MAX_NODES; ++i) Node_Results.Y(i) = 0.0;
  if (Case.Load_Source == Case_Load_Source::LRFD_Combination ||
      Case.Load_Source == Case_Load_Source::Cleared) {
    for (int i = 1; i <= MAX_NODES; ++i) Set_Node_Load(i, 0.0);
  }
  if (Case.Load_Source == Case_Load_Source::LRFD_Combination) {
    for (int i = 1; i <= n; ++i) {
      Set_Node_Load(i, fn_Factored_Distributed_Load(i, Case.i_LRFD_Combination));
    }
  }
  for (int i = 1; i <= n; ++i) {
    Node_Soil_Springs.Es(i) =
        Soil_Layer.XGroundSurface > Pile_Nodes.Z(i) ? 0.0 : INITIAL_SOIL_MODULUS;
  }
}

// The pile-head condition of the case. A type outside 1..5 is refused here: it
// would close no boundary row and report stale results.
void Set_Pile_Head_Condition(const Case_Record& Case) {
  Pile_Head_Condition_Record& Head = Pile_Head_Condition;
  const int i_Type = Case.i_Type_BC;
  if (i_Type < HEAD_SHEAR_AND_MOMENT || i_Type > HEAD_DEFLECTION_AND_SLOPE) {
    Raise_Registered_Error(ERROR_SOLVER_HEAD_CONDITION,
                           "Load case " + std::to_string(Case.i_Case_Number) +
                               " has condition type " + std::to_string(i_Type) + ".",
                           &Run_Files.Messages, &Run_Files.Report, false);
    return;
  }
  Head.i_Type_BC = i_Type;
  Head.rd_Axial_Thrust = Case.b_Without_Thrust_Term ? 0.0 : Case.rd_Axial_Thrust;
  const double rd_1 = Case.rd_Condition_1;
  const double rd_2 = Case.rd_Condition_2;
  // Only a restrained head has a restraint: no case may keep an earlier one's.
  Head.rd_Rotational_Stiffness = 0.0;
  switch (i_Type) {
    case HEAD_SHEAR_AND_MOMENT: Head.rd_Head_Shear = rd_1; Head.rd_Head_Moment = rd_2; break;
    case HEAD_SHEAR_AND_SLOPE: Head.rd_Head_Shear = rd_1; Head.rd_Head_Slope = rd_2; break;
    case HEAD_SHEAR_AND_ROTATIONAL_STIFFNESS:
      Head.rd_Head_Shear = rd_1;
      Head.rd_Rotational_Stiffness = rd_2;
      break;
    case HEAD_DEFLECTION_AND_MOMENT:
      Head.rd_Head_Deflection = rd_1;
      Head.rd_Head_Moment = rd_2;
      break;
    default: Head.rd_Head_Deflection = rd_1; Head.rd_Head_Slope = rd_2; break;
  }
  Head.b_Tip_Shear_Curve = Case.b_Tip_Shear;
  Head.rd_Tip_Shear = 0.0;
}

// The nonlinear bending stiffness of every node for the case's thrust
// rd_Case_Thrust (lb or kN), also when the thrust takes no part in the
// equations.
void Update_Bending_Stiffness(double rd_Case_Thrust) {
  if (Analysis_Options.i_Analysis_Type < ANALYSIS_LATERAL) return;
  if (Axial_Thrust_List.i_Number_of_Axial_Thrusts < 1) {
    Raise_Registered_Error(ERROR_NO_AXIAL_THRUST, "", &Run_Files.Messages, &Run_Files.Report,
                           false);
    return;
  }
  // The list and the moment-curvature tables hold thrusts in kips in US runs.
  double rd_Thrust = Convert_Force_To_List_Thrust(rd_Case_Thrust);
  int i_Index = Find_Thrust_Index(rd_Thrust);
  Pile_Solution_State.i_Thrust_Index = i_Index;
  Update_Nonlinear_EI(i_Index, rd_Thrust);
}

void Write_Iteration_Line(Output_Unit& Out, int k, std::string_view Y_Label) {
  const Pile_Solution_State_Record& S = Pile_Solution_State;
  Out.A("Iteration ").I(k, 0).A(",").T(17).A(Y_Label).E(Node_Results.Y(1), 12, 4);
  Out.A(", dYmax =").E(S.rd_dYmax, 12, 4).A(" at node ").I(S.i_Node_dYmax, 0);
  Out.A(", Delta dYmax =").E(S.rd_Delta_dYmax, 12, 4).End_Line();
}

void Write_Failure_Heading(const Case_Record& Case) {
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line();
  Out.A("Analysis Case ").I(Case.i_Case_Number, 0).A(" has failed to converge within ")
      .I(Case.i_Iterations_Limit, 0).A(" iterations.").End_Line();
  Out.Blank_Line();
  Out.Line_Of("The following lines are a few of the results from the last five iterations.");
  Out.Blank_Line();
}

// The node of the largest |Y| over nodes 1 .. n (the first of equal ones).
int Largest_Deflection_Node() {
  const auto& Y = Node_Results.Y;
  const int n = Pile_Nodes.i_Number_of_Nodes;
  int i_Node = 1;
  double rd_Largest = std::fabs(Y(1));
  // A not-a-number largest is never replaced, as a comparison with it fails.
  for (int i = 2; i <= n; ++i) {
    const double rd_Size = std::fabs(Y(i));
    if (rd_Size > rd_Largest) {
      rd_Largest = rd_Size;
      i_Node = i;
    }
  }
  return i_Node;
}

// The outcome after iteration k with the largest deflection of its solution.
Case_Result Solved(Case_Outcome Outcome, int k, int i_Node,
                   Unheld_Load Unheld = Unheld_Load::None) {
  return {Outcome, k, i_Node, Node_Results.Y(i_Node), Unheld};
}

// The case as an error block names it: "Load case 3", "Pushover step 2,
// trial length 4". Written out only for an error: a converged case
// allocates nothing.
std::string Case_Place(const Case_Record& Case) {
  std::string Where(Case.Case_Name);
  Where += ' ';
  Where += std::to_string(Case.i_Case_Number);
  if (!Case.Progress_Text_2.empty()) {
    Where += Case.Progress_Text_2;
    Where += std::to_string(Case.i_Progress_Number_2);
  }
  return Where;
}

// The converged solution of the case holds only finite numbers where its
// results come from; otherwise runtime error 88 names the case. The node
// results are computed here once, for every node, and the check reads them.
bool Check_Case_Results(const Case_Record& Case) {
  Compute_All_Node_Results();
  Non_Finite_Node_Result Found;
  if (!Find_Non_Finite_Node_Result(Found)) return true;
  Raise_Node_Result_Not_Finite(Case_Place(Case), Found);
  return false;
}

// The end of a case whose failures are errors and that has no response to
// report, and of one that reached its iterations limit, `Named` being what
// the stability test of its last system names (defined below, beside the
// solutions they make to judge them).
Case_Result End_Failed_Case(const Case_Record& Case, int k, int i_Largest, bool b_Beyond_Limit);
Case_Result End_Unconverged_Case(const Case_Record& Case, Unheld_Load Named);

// The iterations of the case, from the set-up state.
Case_Result Iterate_Case(const Case_Record& Case) {
  Pile_Solution_State_Record& S = Pile_Solution_State;
  const int i_Limit = Case.i_Iterations_Limit;
  const bool b_Errors = Case.b_Failures_Are_Errors;
  // What the last system of a case that runs out of iterations asks beyond
  // what the pile can hold: judged before the p-y pass and the bending
  // stiffness of that iteration change the system.
  Unheld_Load Last_Unheld = Unheld_Load::None;
  for (int k = 1; k <= i_Limit; ++k) {
    S.i_Iteration = k;
    Clear_Node_Result_Maxima();
    Solve_Pile_Deflections(k);
    if (i_Error_Number > 0) return {Case_Outcome::Error, k, 0, 0.0, Unheld_Load::None};
    if (!Is_Finite(Node_Results.Y(1)) || !Is_Finite(S.rd_dYmax)) {
      if (b_Errors) Report_Non_Finite_Solution(k);
      return Solved(Case_Outcome::Not_A_Number, k, 1);
    }
    const int i_Largest = Largest_Deflection_Node();
    if (Case.b_Iteration_Lines) Write_Iteration_Line(Messages(), k, "Y(top) =");
    S.rd_dYmax_Min = k == 1 ? S.rd_dYmax : std::fmin(S.rd_dYmax_Min, S.rd_dYmax);
    if (Case.b_Iteration_Lines) {
      if (k == i_Limit - 4) Write_Failure_Heading(Case);
      if (k > i_Limit - 5) Write_Iteration_Line(Report(), k, " Y(top) =");
    }
    const bool b_Within = std::fabs(S.rd_dYmax) <= Case.rd_Convergence_Tolerance;
    // Every node counts: with an imposed head deflection (types 4 and 5) the
    // head cannot show how far the rest of the pile has gone.
    const bool b_Beyond_Limit = std::fabs(Node_Results.Y(i_Largest)) >= Case.rd_Deflection_Limit;
    if (b_Within && k > 5) {
      // A solution at or beyond the limit is no result, however well it
      // converged.
      if (b_Errors && b_Beyond_Limit) return End_Failed_Case(Case, k, i_Largest, true);
      if (!Check_Case_Results(Case)) return Solved(Case_Outcome::Error, k, i_Largest);
      // Past the buckling load the iteration can still settle, on an
      // equilibrium that any disturbance leaves: no response of the pile.
      if (Is_Solution_Stable()) return Solved(Case_Outcome::Converged, k, i_Largest);
      if (b_Errors) return End_Failed_Case(Case, k, i_Largest, false);
      return Solved(Case_Outcome::Unstable, k, i_Largest, Find_Unheld_Load());
    }
    if (!b_Within && k > Case.i_Give_Up_After && b_Beyond_Limit) {
      if (!b_Errors) return Solved(Case_Outcome::Excess_Deflection, k, i_Largest);
      return End_Failed_Case(Case, k, i_Largest, true);
    }
    if (b_Errors && k == i_Limit) Last_Unheld = Find_Unheld_Load();
    Compute_All_Layer_PY_Curves(ITERATION_PASS);
    if (i_Error_Number > 0) return Solved(Case_Outcome::Error, k, i_Largest);
    Update_Bending_Stiffness(Case.rd_Axial_Thrust);
    if (i_Error_Number > 0) return Solved(Case_Outcome::Error, k, i_Largest);
  }
  if (b_Errors) return End_Unconverged_Case(Case, Last_Unheld);
  return Solved(Case_Outcome::Iteration_Limit, i_Limit, Largest_Deflection_Node());
}

}  // namespace

void Case_Record::Reset() {
  i_Type_BC = 0;
  rd_Condition_1 = 0.0;
  rd_Condition_2 = 0.0;
  rd_Axial_Thrust = 0.0;
  b_Without_Thrust_Term = false;
  b_Tip_Shear = false;
  Load_Source = Case_Load_Source::Cleared;
  i_Distributed_Load_Profile = 0;
  i_LRFD_Combination = 0;
  i_Soil_Movement_Profile = NO_SOIL_MOVEMENT_PROFILE;
  rd_Pile_Length = 0.0;
  i_Pile_Increments = 0;
  i_Iterations_Limit = 0;
  rd_Convergence_Tolerance = 0.0;
  rd_Deflection_Limit = 0.0;
  i_Give_Up_After = 0;
  b_First_PY_Pass = false;
  b_Massive_Rock_Pre_Pass = false;
  i_Case_Number = 0;
  Case_Name = {};
  Progress_Text = {};
  Progress_Text_2 = {};
  i_Progress_Number_2 = 0;
  b_Iteration_Lines = false;
  b_Failures_Are_Errors = false;
}

namespace {

// Solve_Case from the set-up of the nodes to the end of the iterations.
Case_Result Solve_Open_Case(const Case_Record& Case) {
  constexpr Case_Result kError{Case_Outcome::Error, 0, 0, 0.0, Unheld_Load::None};
  Set_Up_Case_Nodes(Case);
  if (i_Error_Number > 0) return kError;
  Compute_Rock_Layer_Pre_Pass(Case.b_Massive_Rock_Pre_Pass);
  if (i_Error_Number > 0) return kError;
  Set_Pile_Head_Condition(Case);
  if (i_Error_Number > 0) return kError;
  Update_Bending_Stiffness(Case.rd_Axial_Thrust);
  if (i_Error_Number > 0) return kError;
  if (Case.b_First_PY_Pass) {
    Compute_All_Layer_PY_Curves(1);
    if (i_Error_Number > 0) return kError;
  }
  return Iterate_Case(Case);
}

// The failed solution whose error block is still to be written: the
// solutions made to judge it replace the nodes' results, the iteration state
// and the head condition.
Node_Results_Record Failed_Results;
Pile_Solution_State_Record Failed_State;
Pile_Head_Condition_Record Failed_Head;

// Whether the case converges within its deflection limit, on a pile that
// holds it, without its thrust's term (b_Without_Thrust: the thrust still
// picks the bending stiffness) and/or its rotational restraint
// (b_Without_Restraint: the restraint, not the shear, is 0). Solved from the
// start, as the case itself was, with the p-y store of a new case; nothing of
// it reaches the run's files, warnings or error number.
bool Holds_Without(const Case_Record& Case, bool b_Without_Thrust, bool b_Without_Restraint) {
  Case_Record Without = Case;
  Without.b_Failures_Are_Errors = false;
  Without.b_Iteration_Lines = false;
  Without.Progress_Text = {};
  Without.Progress_Text_2 = {};
  if (b_Without_Thrust) Without.b_Without_Thrust_Term = true;
  if (b_Without_Restraint) Without.rd_Condition_2 = 0.0;
  const Run_Trace_Hold Hold;
  Close_PY_Point_Cache();
  Open_PY_Point_Cache();
  const Case_Result Result = Solve_Open_Case(Without);
  return !Hold.Raised_Error() && Result.Outcome == Case_Outcome::Converged &&
         std::fabs(Result.rd_Largest_Deflection) < Case.rd_Deflection_Limit;
}

// The load to blame for a case that ended on a solution the pile cannot
// hold, `Named` being the one the solved system names (the thrust or the
// restraint): the load of the case that can make a pile unstable (a
// compression, and under head type 3 a negative rotational restraint)
// without which the same case holds, the named one tried first, then the
// other; then both together (Thrust_And_Restraint). Lateral_Load when the
// case holds without none of them: a soil that has given way holds the pile
// by secant springs of almost nothing, on which any compression is past the
// pole, so the system's verdict alone would blame the thrust for a lateral
// load the pile cannot carry. Leaves the nodes' results, the iteration state
// and the head condition as the failed solution left them.
Unheld_Load Find_Load_To_Blame(const Case_Record& Case, Unheld_Load Named) {
  // The head condition is still the case's own, which the solved system had.
  const bool b_Has_Thrust = Head_Has_Compression();
  const bool b_Has_Restraint = Head_Has_Negative_Restraint();
  if (!b_Has_Thrust && !b_Has_Restraint) return Unheld_Load::Lateral_Load;
  Failed_Results = Node_Results;
  Failed_State = Pile_Solution_State;
  Failed_Head = Pile_Head_Condition;
  const Unheld_Load Other = Named == Unheld_Load::Rotational_Restraint
                                ? Unheld_Load::Axial_Thrust
                                : Unheld_Load::Rotational_Restraint;
  Unheld_Load Blamed = Unheld_Load::Lateral_Load;
  for (const Unheld_Load What : {Named, Other}) {
    const bool b_Thrust = What == Unheld_Load::Axial_Thrust;
    if ((b_Thrust ? b_Has_Thrust : b_Has_Restraint) && Holds_Without(Case, b_Thrust, !b_Thrust)) {
      Blamed = What;
      break;
    }
  }
  if (Blamed == Unheld_Load::Lateral_Load && b_Has_Thrust && b_Has_Restraint &&
      Holds_Without(Case, true, true)) {
    Blamed = Unheld_Load::Thrust_And_Restraint;
  }
  Node_Results = Failed_Results;
  Pile_Solution_State = Failed_State;
  Pile_Head_Condition = Failed_Head;
  return Blamed;
}

// The one rule for a case whose failures are errors and that ends with no
// response to report: converged or given up at or beyond its deflection
// limit (b_Beyond_Limit), or converged within it on an equilibrium the pile
// cannot hold. A solution the pile holds fails by its deflection alone:
// runtime error 9. Otherwise the loads that can make it unstable are taken
// away (Find_Load_To_Blame) before any error is raised: runtime error 68
// names the one (or both) without which the case holds; where none is, the
// lateral load is to blame: runtime error 9 at or beyond the limit, with the
// case's own deflections, and within it runtime error 68 saying so.
Case_Result End_Failed_Case(const Case_Record& Case, int k, int i_Largest, bool b_Beyond_Limit) {
  const Unheld_Load Named = Find_Unheld_Load();
  const Unheld_Load Blamed =
      Named == Unheld_Load::None ? Unheld_Load::Lateral_Load : Find_Load_To_Blame(Case, Named);
  if (Blamed == Unheld_Load::Lateral_Load && b_Beyond_Limit) {
    Report_Excess_Deflection(i_Largest, Case.rd_Deflection_Limit);
    return Solved(Case_Outcome::Excess_Deflection, k, i_Largest);
  }
  Report_Solution_Not_Held(Case_Place(Case), Blamed);
  return Solved(Case_Outcome::Unstable, k, i_Largest, Blamed);
}

// A case whose failures are errors and that reached its iterations limit
// without converging, `Named` being what its last system asks beyond what
// the pile can hold (None when the pile holds it). An iteration that never
// settles on a system the pile cannot hold (a thrust past buckling swings
// the head from side to side) is no slow case: where the same case holds
// without the thrust's term, its negative restraint or both
// (Find_Load_To_Blame), runtime error 68 names it, and more iterations would
// not help. Otherwise runtime error 10, whose advice on the iterations limit
// and the tolerance then stands.
Case_Result End_Unconverged_Case(const Case_Record& Case, Unheld_Load Named) {
  const int i_Limit = Case.i_Iterations_Limit;
  const Unheld_Load Blamed =
      Named == Unheld_Load::None ? Unheld_Load::None : Find_Load_To_Blame(Case, Named);
  const int i_Largest = Largest_Deflection_Node();
  if (Blamed == Unheld_Load::None || Blamed == Unheld_Load::Lateral_Load) {
    Report_No_Convergence(i_Limit, Case.rd_Convergence_Tolerance);
    return Solved(Case_Outcome::Iteration_Limit, i_Limit, i_Largest);
  }
  Report_Solution_Not_Held(Case_Place(Case), Blamed);
  return Solved(Case_Outcome::Unstable, i_Limit, i_Largest, Blamed);
}

}  // namespace

Case_Result Solve_Case(const Case_Record& Case) {
  // The p-y passes of the case keep what each node's criterion computes that
  // does not depend on the deflection; the nodes are the case's own.
  Open_PY_Point_Cache();
  const Case_Result Result = Solve_Open_Case(Case);
  Close_PY_Point_Cache();
  return Result;
}

int Find_Thrust_Index(double rd_Thrust) {
  const int N = Axial_Thrust_List.i_Number_of_Axial_Thrusts;
  if (N < 1) return 1;
  const auto& T = Axial_Thrust_List.rd_Axial_Thrust_List;
  if (rd_Thrust <= T(1)) return 1;
  if (rd_Thrust >= T(N)) return N;
  int k = 1;
  while (k < N && T(k + 1) <= rd_Thrust) ++k;
  return k;
}
