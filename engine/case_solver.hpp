// Case solver: one pile solution, from the set-up of its nodal model to convergence.
#pragma once

#include <string_view>

#include "engine/solution_stability.hpp"

// Where the lateral load term of the nodes (Node_Soil_Springs.Distributed_Load
// and .Soil_Force) comes from when a case is set up.
enum class Case_Load_Source {
  Load_Profile,      // the distributed-load profile i_Distributed_Load_Profile
  LRFD_Combination,  // the factored distributed loads of combination i_LRFD_Combination
  Cleared,           // no lateral load: every node slot 0
  Kept,              // the load term the last solution left (same nodes)
};

// i_Soil_Movement_Profile when no profile applies: the nodes keep the soil
// movement they have.
constexpr int NO_SOIL_MOVEMENT_PROFILE = -1;

// Everything that defines one solution of the pile: whoever solves (the
// load-case loop, an LRFD combination, a supplementary analysis) fills one and
// hands it to Solve_Case. The solver reads the case from here only and
// changes no input record. Units are internal: in and lb (US) or m and kN (SI).
struct Case_Record {
  // Pile-head condition.
  int i_Type_BC;                 // HEAD_* of model/pile_solution.hpp, 1..5
  // Value 1: pile-head shear, lb or kN (types 1-3), or deflection, in or m (types 4, 5).
  double rd_Condition_1;
  // Value 2: moment, in-lb or kN-m (types 1, 4); slope, rad (types 2, 5);
  // rotational stiffness M/S, in-lb/rad or kN-m/rad (type 3).
  double rd_Condition_2;
  double rd_Axial_Thrust;        // P, lb or kN, compression positive
  // The thrust chooses the bending stiffness of the nodes but takes no part
  // in the equations (their thrust term is 0): the case as it would stand
  // without its thrust, to see whether the thrust is to blame for a failure.
  bool b_Without_Thrust_Term;
  bool b_Tip_Shear;              // the tip carries the shear of Tip_Shear_Curve

  // Loads and soil movement at the nodes.
  Case_Load_Source Load_Source;
  int i_Distributed_Load_Profile;  // 0 the single profile, c that of load case c
  int i_LRFD_Combination;          // combination for LRFD_Combination, from 1
  // Soil-movement profile: 0 the single profile, c that of load case c, or
  // NO_SOIL_MOVEMENT_PROFILE. A profile of fewer than two points moves nothing.
  int i_Soil_Movement_Profile;

  // Nodal model.
  double rd_Pile_Length;         // in or m; the nodes run from the head to this depth
  int i_Pile_Increments;         // increments of the pile, 40..500; h = length / increments

  // Iteration control.
  int i_Iterations_Limit;        // last iteration tried, >= 1
  double rd_Convergence_Tolerance;  // largest change of deflection accepted, in or m
  // Give-up deflection, in or m: a solution that has not converged gives up
  // when the largest |Y| of any node is at or beyond it.
  double rd_Deflection_Limit;
  // The excess-deflection test applies from iteration i_Give_Up_After + 1 on.
  int i_Give_Up_After;
  // A p-y pass with the zero deflections before the bending stiffness is set
  // for the case's thrust is made before the first solution.
  bool b_First_PY_Pass;
  // The rock pre-pass before the first solution runs the "MassRock" layers
  // too (load cases); without it only the "Vuggy LS" layers.
  bool b_Massive_Rock_Pre_Pass;

  // What the case writes.
  int i_Case_Number;             // the number in the case's lines and error details
  // What the case is, before its number, in error details: "Load case",
  // "Pushover step", ... (then, when Progress_Text_2 is not empty, that text
  // and i_Progress_Number_2).
  std::string_view Case_Name;
  // Progress line on the run-message file, written when the nodes are set up:
  // this text then i_Case_Number (I0). Empty: no line.
  std::string_view Progress_Text;
  // When not empty, the progress line goes on with this text and
  // i_Progress_Number_2 (I0), as in "..., trial length 3".
  std::string_view Progress_Text_2;
  int i_Progress_Number_2;
  // One run-message line per iteration, and in the report the lines of the
  // last five iterations under a failure heading when they are reached.
  bool b_Iteration_Lines;
  // A case that gives up ends the run with runtime error 9 (excess deflection),
  // 10 (iteration limit) or 28 (not a number) and its report blocks, and so
  // does one that converges with its largest deflection at or beyond
  // rd_Deflection_Limit (runtime error 9, outcome Excess_Deflection) or on
  // an equilibrium the pile cannot hold (runtime error 68, outcome
  // Unstable); a case that ends on a solution the pile cannot hold is judged
  // by the one rule of Solve_Case. Otherwise it writes nothing and only the
  // outcome tells.
  bool b_Failures_Are_Errors;

  void Reset();  // a type-0 case of nothing; every caller sets what it solves
};

// How a solution ended.
enum class Case_Outcome {
  Converged,          // within the tolerance after more than five iterations
  // The deflection stayed at or beyond the limit, or (failures as errors)
  // converged there.
  Excess_Deflection,
  Iteration_Limit,    // no convergence within the limit
  Not_A_Number,       // the head deflection or the largest change is not a number
  Error,              // i_Error_Number became positive in a called routine
  // Converged, its results computed, but on an equilibrium the pile cannot
  // hold: the secant system of the solution is not positive definite (the
  // thrust is past the buckling load of the pile on those springs, or a
  // negative rotational restraint turns the head further than the pile
  // resists). With failures as errors, also a solution at or beyond the
  // deflection limit, or the last of a case that reached its iterations
  // limit, that the case holds without its thrust and/or its restraint (see
  // Solve_Case); its results are then not computed.
  Unstable,
};

struct Case_Result {
  Case_Outcome Outcome;
  int i_Iterations;  // iterations made (the converged one included); 0 before the first
  // Node of the largest |Y| over the pile's nodes after the last solution
  // (the first of equal ones), from 1; 0 when no solution was made.
  int i_Largest_Deflection_Node;
  double rd_Largest_Deflection;  // Y at that node, with its sign, in or m; 0 without a solution
  // When the outcome is Unstable, what the case blames: without failures as
  // errors the load the solved system names (the thrust or a negative
  // rotational restraint); with them the verdict of Solve_Case's rule (also
  // both together, or the lateral load). None otherwise.
  Unheld_Load Unheld;
};

// Solves one case: places the nodes for the case's pile length, sets the
// properties, the lateral loads, the soil movement, zero deflections and the
// initial soil moduli, runs the rock pre-pass, closes the head with the case's
// condition, sets the bending stiffness for its thrust, then iterates the
// beam-column solution with the p-y criteria and the nonlinear bending
// stiffness until the largest change of deflection is within the tolerance.
//
// Reads the case, the input model (pile, sections, soil, tip-shear curve,
// load and movement profiles, thrust list) and Analysis_Options for the
// analysis type. Writes the nodal model (Pile_Nodes with the case's length),
// Node_Soil_Springs, Node_Bending_Stiffness, Pile_Head_Condition, the
// iteration state of Pile_Solution_State and Node_Results.
//
// A converged solution is handed on with the results of every node computed
// (Compute_All_Node_Results: Node_Results, the head condition completed) and
// only when every value its results are made of is a finite number
// (Find_Non_Finite_Node_Result, whichever the caller): otherwise runtime error
// 88 (288) names the case (Case_Name, i_Case_Number), the quantity and the
// node, and the outcome is Error. Its secant system under the case's head
// condition must then be positive definite (Find_Unheld_Load), whatever its
// thrust: otherwise the outcome is Unstable, with the results computed.
//
// A case whose failures are errors and that ends with no response to report
// (converged or given up at or beyond the deflection limit, or converged
// within it on a system the pile cannot hold) is judged by one rule. A
// solution the pile holds fails by its deflection: runtime error 9.
// Otherwise, before any error is raised, the case is solved again without
// each load that can make a pile unstable (a compression: the thrust's term
// of the equations 0, its bending stiffness unchanged; under head type 3 a
// negative rotational restraint: the restraint 0), the one Find_Unheld_Load
// names first, then the other, then both together. The first without which
// the case converges within the deflection limit on a pile that holds it is
// blamed (runtime error 68, naming it or both). Where the case does not
// hold without them either, the lateral load is to blame: runtime error 9 at
// or beyond the limit, runtime error 68 saying so within it. A tension is
// never blamed. Those solutions leave no trace in the run (Run_Trace_Hold);
// the error block reports the case's own solution.
//
// A case whose failures are errors and that reaches its iterations limit
// asks the same question where the last system it solved is one the pile
// cannot hold (judged before that iteration's p-y pass changes it): a load
// without which the case holds is named by runtime error 68 (a thrust past
// buckling can keep the head swinging from side to side, which no number of
// iterations settles). Where none is, or where the pile holds the last
// system, the case is slow: runtime error 10 with its advice.
//
// Errors: a type outside 1..5 is runtime error 65 (265) before the head is
// closed; errors of the criteria, the solution and the bending-stiffness
// update; runtime error 88; with b_Failures_Are_Errors runtime errors 9, 10,
// 28 and 68 (268, unstable). The outcome is then Error or the failure that
// raised it. Allocates nothing unless it reports an error.
Case_Result Solve_Case(const Case_Record& Case);

// The entry of Axial_Thrust_List whose tables a thrust uses: 1 at or below
// the first entry, the last at or above the last, otherwise the largest entry
// not above the thrust (no interpolation).
int Find_Thrust_Index(double rd_Thrust);
