// The case solver: one solution defined by its case record, with no input record changed.
#include "engine/case_solver.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "base/errors.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "run/quarn.h"
#include "run/reset_list.hpp"
#include "tests/support/elastic_pile_problem.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
// The finite-difference error at 400 increments (beta h about 0.006) stays
// well below 0.1 % of the closed form.
constexpr double kRelTol = 1e-3;

// The US free-head pipe pile of the elastic-pile problems: 100 ft, 24 x 0.5 in,
// E 29e6 psi, k 100 pci.
const Pile_Problem& kPile = kElasticPileProblems[0];

// Sets up the run's model through QGO (the model stays filled after the call).
void Set_Up_Run(const Temp_Run_Folder& Folder) {
  Folder.Prepare_Run(Elastic_Pile_Input(kPile));
  ASSERT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
}

// A free-head case of the problem's pile, shortened to rd_Length (in).
Case_Record Free_Head_Case(double rd_Length, double H, double M) {
  Case_Record Case;
  Case.Reset();
  Case.i_Type_BC = HEAD_SHEAR_AND_MOMENT;
  Case.rd_Condition_1 = H;
  Case.rd_Condition_2 = M;
  Case.Load_Source = Case_Load_Source::Load_Profile;
  Case.rd_Pile_Length = rd_Length;
  Case.i_Pile_Increments = 400;
  Case.i_Iterations_Limit = 100;
  Case.rd_Convergence_Tolerance = 1.0e-6;
  Case.rd_Deflection_Limit = 100.0;
  Case.i_Give_Up_After = 10;
  Case.b_First_PY_Pass = true;
  Case.i_Case_Number = 1;
  Case.b_Failures_Are_Errors = true;
  return Case;
}

// Head deflection of a free beam of length L on springs ks (force per length
// per deflection) under an end shear H and an end moment M (finite beam on an
// elastic foundation).
double Finite_Beam_Head_Deflection(double L, double H, double M) {
  const double D = kPile.rd_Diameter;
  const double t = kPile.rd_Wall;
  const double I = kPi / 64.0 * (std::pow(D, 4) - std::pow(D - 2.0 * t, 4));
  const double ks = kPile.rd_k * D;
  const double b = std::pow(ks / (4.0 * kPile.rd_Modulus * I), 0.25);
  const double sh = std::sinh(b * L), ch = std::cosh(b * L);
  const double s = std::sin(b * L), c = std::cos(b * L);
  const double Denominator = sh * sh - s * s;
  return 2.0 * H * b / ks * (sh * ch - s * c) / Denominator +
         2.0 * M * b * b / ks * (sh * sh + s * s) / Denominator;
}

TEST(SolveCase, SolvesThePileLengthOfTheRecordAndChangesNoInput) {
  struct Trial {
    double rd_Length;  // in; beta L from 2.3 to 11
    double H, M;       // lb, in-lb
  };
  const Trial kTrials[] = {{240.0, 10000.0, 0.0}, {300.0, 0.0, 1.0e6}, {1200.0, 10000.0, 1.0e6}};
  Temp_Run_Folder Folder;
  Set_Up_Run(Folder);
  const double rd_Input_Length = Pile_Property_Profile.PileLength;
  ASSERT_DOUBLE_EQ(rd_Input_Length, 1200.0);
  const int i_Cases = Load_Case.i_Number_of_Load_Cases;
  const double rd_Shear = Load_Case.rd_Load_Condition_1(1);
  for (const Trial& Each : kTrials) {
    SCOPED_TRACE(Each.rd_Length);
    const Case_Result Result = Solve_Case(Free_Head_Case(Each.rd_Length, Each.H, Each.M));
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Result.Outcome, Case_Outcome::Converged);
    EXPECT_GT(Result.i_Iterations, 5);
    EXPECT_EQ(Pile_Nodes.X(Pile_Nodes.i_Number_of_Nodes), Each.rd_Length);
    const double rd_Expected = Finite_Beam_Head_Deflection(Each.rd_Length, Each.H, Each.M);
    EXPECT_NEAR(Node_Results.Y(1), rd_Expected, kRelTol * std::fabs(rd_Expected));
    EXPECT_EQ(Pile_Property_Profile.PileLength, rd_Input_Length);
    EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, i_Cases);
    EXPECT_EQ(Load_Case.rd_Load_Condition_1(1), rd_Shear);
  }
  Reset_Run_State();
}

TEST(SolveCase, GivesUpWithAnOutcomeOrARuntimeError) {
  struct Row {
    const char* Name;
    int i_Iterations_Limit;
    double rd_Deflection_Limit;  // in
    bool b_Failures_Are_Errors;
    Case_Outcome Outcome;
    int i_Iterations;
    int i_Error;
  };
  // Convergence is never accepted before iteration 6, so a limit of 3 cannot
  // be met; a limit of 1e-9 in is passed by the first solution.
  const Row kRows[] = {
      {"iteration limit, outcome only", 3, 100.0, false, Case_Outcome::Iteration_Limit, 3, 0},
      {"iteration limit, runtime error 10", 3, 100.0, true, Case_Outcome::Iteration_Limit, 3, 210},
      {"excess deflection, outcome only", 100, 1.0e-9, false, Case_Outcome::Excess_Deflection, 1, 0},
      {"excess deflection, runtime error 9", 100, 1.0e-9, true, Case_Outcome::Excess_Deflection, 1,
       209},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.Name);
    Temp_Run_Folder Folder;
    Set_Up_Run(Folder);
    Case_Record Case = Free_Head_Case(1200.0, 10000.0, 0.0);
    Case.i_Iterations_Limit = r.i_Iterations_Limit;
    Case.rd_Deflection_Limit = r.rd_Deflection_Limit;
    Case.i_Give_Up_After = 0;
    Case.b_Failures_Are_Errors = r.b_Failures_Are_Errors;
    const Case_Result Result = Solve_Case(Case);
    EXPECT_EQ(Result.Outcome, r.Outcome);
    EXPECT_EQ(Result.i_Iterations, r.i_Iterations);
    EXPECT_EQ(i_Error_Number, r.i_Error);
    Reset_Run_State();
  }
}

// Each case closes the head with its own condition only: a restraint is
// that of its case, 0 for every other type, never an earlier case's. A case
// the pile cannot hold says which load it cannot hold, and a case without
// its thrust's term is solved as the case of no thrust.
TEST(SolveCase, CarriesTheLoadItCannotHoldAndNoEarlierCasesRestraint) {
  Temp_Run_Folder Folder;
  Set_Up_Run(Folder);
  const double D = kPile.rd_Diameter;
  const double I = kPi / 64.0 * (std::pow(D, 4) - std::pow(D - 2.0 * kPile.rd_Wall, 4));
  // A long pile on springs Es buckles at sqrt(Es EI) whatever its head.
  const double P_Critical = std::sqrt(kPile.rd_k * D * kPile.rd_Modulus * I);
  struct Row {
    const char* Name;
    int i_Type;
    double rd_Restraint;  // in-lb/rad, type 3
    double rd_Thrust;     // lb
    bool b_Without_Thrust_Term;
    Case_Outcome Outcome;
    Unheld_Load Unheld;
    double rd_Head_Restraint;  // Pile_Head_Condition after the case
    double rd_Head_Thrust;
  };
  const Row kRows[] = {
      {"restraint the pile cannot hold", 3, -1.0e12, 0.0, false, Case_Outcome::Unstable,
       Unheld_Load::Rotational_Restraint, -1.0e12, 0.0},
      {"thrust past buckling after it", 1, 0.0, 2.0 * P_Critical, false, Case_Outcome::Unstable,
       Unheld_Load::Axial_Thrust, 0.0, 2.0 * P_Critical},
      {"no thrust", 1, 0.0, 0.0, false, Case_Outcome::Converged, Unheld_Load::None, 0.0, 0.0},
      {"that thrust without its term", 1, 0.0, 2.0 * P_Critical, true, Case_Outcome::Converged,
       Unheld_Load::None, 0.0, 0.0},
  };
  double rd_No_Thrust_Deflection = NAN;
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.Name);
    Case_Record Case = Free_Head_Case(1200.0, 10000.0, 0.0);
    Case.i_Type_BC = r.i_Type;
    Case.rd_Condition_2 = r.rd_Restraint;
    Case.rd_Axial_Thrust = r.rd_Thrust;
    Case.b_Without_Thrust_Term = r.b_Without_Thrust_Term;
    Case.b_Failures_Are_Errors = false;
    const Case_Result Result = Solve_Case(Case);
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Result.Outcome, r.Outcome);
    EXPECT_EQ(Result.Unheld, r.Unheld);
    EXPECT_EQ(Pile_Head_Condition.rd_Rotational_Stiffness, r.rd_Head_Restraint);
    EXPECT_EQ(Pile_Head_Condition.rd_Axial_Thrust, r.rd_Head_Thrust);
    if (r.Outcome != Case_Outcome::Converged) continue;
    if (!r.b_Without_Thrust_Term) {
      rd_No_Thrust_Deflection = Node_Results.Y(1);
    } else {
      EXPECT_EQ(Node_Results.Y(1), rd_No_Thrust_Deflection);
    }
  }
  Reset_Run_State();
}

}  // namespace
