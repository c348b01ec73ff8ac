// Output equilibrium check: moment and lateral-force balance of every pile increment of a solved case.
#include "report/equilibrium_check.hpp"

#include <cmath>

#include "base/errors.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"

// Steps down the pile one increment at a time and tests whether the computed moments and lateral
// forces of a case balance. Start_Output_Equilibrium_Check clears the maxima,
// Remember_Equilibrium_Moment stores the moments of the first two nodes, and
// Verify_Output_Equilibrium then runs from node 3 on, handing moment, moment derivative and slope
// to the next step through this one global record. The call past the last node closes the case and
// has Write_Check_Result report the outcome. Because the record carries over between calls, steps
// must not be skipped or reordered, and two cases cannot be interleaved.
Output_Equilibrium_State_Record Output_Equilibrium_State;

// Clears the carried station values along with the maxima; Start_Output_Equilibrium_Check clears
// the maxima alone.
void Output_Equilibrium_State_Record::Reset() {
  rd_M2 = 0.0;
  rd_M1 = 0.0;
  rd_D = 0.0;
  rd_S = 0.0;
  rd_RM_Max = 0.0;
  i_RM_Node = 0;
  rd_RV_Max = 0.0;
  i_RV_Node = 0;
}

namespace {

// Net lateral load per length at node k: the lateral load term minus the
// spring force Es y.
double Net_Lateral_Load(int k) {
  // With a load term of 5, Es = 100 and y = 0.08 the net load is 5 - 8 = -3, so the spring
  // outweighs the load.
  return Node_Soil_Springs.Soil_Force(k) - Node_Soil_Springs.Es(k) * Node_Results.Y(k);
}

// Keeps the imbalance of larger magnitude (ties keep the earlier node). Once
// the maximum is not a number it stays so: a solution that cannot be checked
// is never reported as balanced.
void Keep_Larger(double rd_Imbalance, int i, double& rd_Max, int& i_Node) {
  // Without this return a second NaN would overwrite the node of the first one.
  if (std::isnan(rd_Max)) return;
  // NaN needs its own test because every comparison with it is false. Starting from 0, the
  // imbalances 3, -5, 5 leave -5 with its sign and its node. If every imbalance is exactly zero,
  // nothing is stored and the node stays 0.
  if (std::isnan(rd_Imbalance) || std::fabs(rd_Imbalance) > std::fabs(rd_Max)) {
    rd_Max = rd_Imbalance;
    i_Node = i;
  }
}

// Unlike the message block, the report blocks give the two maxima without the nodes where they
// arose.
void Write_Report_Block_US(std::string_view Length, std::string_view Force) {
  const Output_Equilibrium_State_Record& E = Output_Equilibrium_State;
  Write_Lines(Report(),
              {"", "", "**** Warning - POSSIBLE Solution ERROR 5501 ****", "",
               "Problem: The force and moment imbalances may be too large for a good solution.", "",
               "The cause of the imbalance may be due to extreme changes in magnitude",
               "of nonlinear bending stiffness within three nodal points of the top of the pile",
               "which may affect the finite difference computation of shear force.", "",
               "Solution: Please examine curves and printed output for deflection, moment, ",
               "shear force, and number of iterations to determine if computed values are ",
               "reasonable. If the shear force shows large changes, increase the number of ",
               "pile increments and repeat the analysis.", ""});
  Report().A("Maximum internal moment imbalance for pile        = ");
  Write_Real_Field(E.rd_RM_Max, 12);
  Report().X(1).A(Length).A("-").A(Force).End_Line();
  Report().A("Maximum internal lateral force imbalance for pile = ");
  Write_Real_Field(E.rd_RV_Max, 12);
  Report().X(1).A(Force).End_Line();
}

void Write_Report_Block_SI(std::string_view Length, std::string_view Force) {
  const Output_Equilibrium_State_Record& E = Output_Equilibrium_State;
  Write_Lines(Report(),
              {"", "", "**** Warning - Possible Solution Error 5501 ****", "",
               "Force and moment imbalances may be too large for a good solution.", "",
               "The cause of the imbalance may be due to extreme changes in magnitude",
               "of nonlinear bending stiffness within the top three nodal points of the pile",
               "which may affect the finite difference computation of shear force.", "",
               "Please examine curves and printed output for deflection, moment, shear force,",
               "and number of iterations to determine if computed values are reasonable.",
               "If the shear force shows large changes, increase the number of nodal points",
               "(pile increments) and repeat the analysis.", ""});
  Report().A("Maximum internal moment imbalance for pile        = ");
  Write_Real_Field(E.rd_RM_Max, 12);
  Report().X(1).A(Length).A("-").A(Force).End_Line().Blank_Line();
  Report().A("Maximum internal lateral force imbalance for pile = ");
  Write_Real_Field(E.rd_RV_Max, 12);
  Report().X(1).A(Force).End_Line().Blank_Line();
}

void Write_Message_Block(std::string_view Length, std::string_view Force) {
  const Output_Equilibrium_State_Record& E = Output_Equilibrium_State;
  Output_Unit& Out = Messages();
  Write_Lines(Out, {"", "",
                    Unit_System.Pick("**** Warning - POSSIBLE Solution ERROR 550 ****",
                                     "**** Warning - Possible Solution Error 550 ****"),
                    "", "Force and moment imbalances may be too large for a good solution.", "",
                    "The cause of the imbalance may be due to extreme changes in magnitude",
                    "of nonlinear bending stiffness within three nodal points of the top of the pile",
                    "which may affect the finite difference computation of shear force.", "",
                    "Please examine curves and printed output for deflection, moment, shear force,",
                    "and number of iterations to determine if computed values are reasonable.",
                    "If the shear force shows large changes, increase the number of nodal points",
                    "(pile increments) and repeat the analysis.", ""});
  Out.A("Maximum internal moment imbalance for pile solution         = ").E(E.rd_RM_Max, 12, 5)
      .X(1).A(Length).A("-").A(Force).A(" at node ").I(E.i_RM_Node, 0).End_Line();
  Out.A("Maximum internal lateral force imbalance for pile  solution = ").E(E.rd_RV_Max, 12, 5)
      .X(1).A(Force).A(" at node ").I(E.i_RV_Node, 0).End_Line();
}

void Write_Check_Result() {
  // Without a known unit system there is no tolerance to judge by, so neither the verification
  // line nor a warning is written.
  if (!Unit_System.b_Known) return;
  const Output_Equilibrium_State_Record& E = Output_Equilibrium_State;
  const double rd_Tolerance = Unit_System.rd_Equilibrium_Tolerance;
  // The tolerance is applied to the moment maximum only; the force maximum raises the warning just
  // when it is NaN. Both NaN tests are needed, since a NaN compared with the tolerance gives false
  // and would read as balanced.
  const bool b_Warning = std::isnan(E.rd_RM_Max) || std::isnan(E.rd_RV_Max) ||
                         std::fabs(E.rd_RM_Max) > rd_Tolerance;
  if (!b_Warning) {
    // These options silence the success line only; a warning is written whatever they say.
    if (Analysis_Options.PrintSummaryOnly || Analysis_Options.ComputeKmatrix) return;
    Report().Blank_Line();
    Report().Line_Of(
        "Output Verification: Computed forces and moments are within specified convergence "
        "limits.");
    Report().Blank_Line();
    return;
  }
  const std::string_view Length = Unit_Labels.Unit_Length.Trimmed();
  const std::string_view Force = Unit_Labels.Unit_Force.Trimmed();
  // The two systems write their blocks in opposite orders and words.
  if (Unit_System.b_US) {
    Write_Report_Block_US(Length, Force);
    Write_Message_Block(Length, Force);
  } else {
    Write_Message_Block(Length, Force);
    Write_Report_Block_SI(Length, Force);
  }
}

}  // namespace

void Start_Output_Equilibrium_Check() {
  Output_Equilibrium_State_Record& E = Output_Equilibrium_State;
  // The station values need no clearing here: step 3 sets rd_M2, rd_D and rd_S itself, and rd_M1
  // comes from Remember_Equilibrium_Moment.
  E.rd_RM_Max = 0.0;
  E.i_RM_Node = 0;
  E.rd_RV_Max = 0.0;
  E.i_RV_Node = 0;
}

// Each call overwrites the last, so after nodes 1 and 2 the record holds the moment of node 2,
// which step 3 takes as the far end of the first increment.
void Remember_Equilibrium_Moment(double rd_Moment) { Output_Equilibrium_State.rd_M1 = rd_Moment; }

void Verify_Output_Equilibrium(int i) {
  const int n = Pile_Nodes.i_Number_of_Nodes;
  if (n < 3 || i < 3) return;
  Output_Equilibrium_State_Record& E = Output_Equilibrium_State;
  const double h = Pile_Nodes.rd_Increment_Length;
  const double P = Pile_Head_Condition.rd_Axial_Thrust;
  const auto& y = Node_Results.Y;
  if (i == 3) {
    // The station at the head: the given or computed head moment, and the
    // head shear from the imaginary nodes above the head.
    E.rd_M2 = Pile_Head_Condition.rd_Head_Moment;
    // Central third difference about node 1, times EI. For y = x^3 with h = 1 and node 1 at x = 0
    // it gives (8 - 2 - 2 + 8) / 2 = 6, the exact third derivative.
    E.rd_D = Node_Bending_Stiffness.EI(1) * (y(3) - 2.0 * y(2) + 2.0 * y(0) - y(-1)) /
             (2.0 * h * h * h);
    E.rd_S = (y(2) - y(0)) / (2.0 * h);
  }
  const bool b_Closing = i > n;
  // With n = 10, step 10 checks nodes 8 to 9 and the closing step 11 checks nodes 9 to 10.
  const int a = b_Closing ? n - 1 : i - 2;
  const int b = a + 1;
  const double Va = E.rd_D + P * E.rd_S;
  double Sb, Db, Mb, Vb;
  if (!b_Closing) {
    Sb = (y(i) - y(i - 2)) / (2.0 * h);
    // Central difference about node b: rd_M2 still holds the moment at i - 2, and Moment(i) must
    // already be computed for this case.
    Db = (Node_Results.Moment(i) - E.rd_M2) / (2.0 * h);
    Mb = E.rd_M1;
    Vb = Db + P * Sb;
  } else {
    // The tip: zero moment, and a shear that the tip shear closes.
    Sb = (y(n) - y(n - 1)) / h;
    Db = -P * Sb;
    Mb = 0.0;
    Vb = 0.0;
  }
  const double wa = Net_Lateral_Load(a);
  const double wb = Net_Lateral_Load(b);
  // Zero means balance: with no thrust or load, h = 2 and Va = 10, a moment of 100 at a must
  // become 120 at b. The thrust part of h * Va and the last term largely cancel, because P * S * h
  // is close to P * (y(b) - y(a)).
  const double RM = E.rd_M2 - Mb + h * Va + 0.5 * h * h * wa + P * (y(a) - y(b));
  // The load is averaged over the two nodes here. With Va = 10, h = 2, wa = -3 and wb = -1,
  // balance needs Vb = 10 - 4 = 6.
  double RV = Va - Vb + 0.5 * h * (wa + wb);
  if (b_Closing) RV -= Pile_Head_Condition.rd_Tip_Shear;
  Keep_Larger(RM, i, E.rd_RM_Max, E.i_RM_Node);
  Keep_Larger(RV, i, E.rd_RV_Max, E.i_RV_Node);
  if (b_Closing) {
    Write_Check_Result();
    return;
  }
  // Station b becomes station a of the next step. rd_M2 must take rd_M1 before rd_M1 is
  // overwritten, or the moment at b would be lost.
  E.rd_M2 = E.rd_M1;
  E.rd_M1 = Node_Results.Moment(i);
  E.rd_D = Db;
  E.rd_S = Sb;
}
