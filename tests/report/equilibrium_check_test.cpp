// Output equilibrium check: balanced solutions pass, doctored and not-a-number solutions give the warnings.
#include "report/equilibrium_check.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "input/unit_labels.hpp"
#include "model/node_results.hpp"
#include "tests/report/results_fixture.hpp"

namespace {

const std::string kWithinLimits =
    "\nOutput Verification: Computed forces and moments are within specified convergence "
    "limits.\n\n";

const std::string kReportBlockUS =
    "\n\n**** Warning - POSSIBLE Solution ERROR 5501 ****\n\n"
    "Problem: The force and moment imbalances may be too large for a good solution.\n\n"
    "The cause of the imbalance may be due to extreme changes in magnitude\n"
    "of nonlinear bending stiffness within three nodal points of the top of the pile\n"
    "which may affect the finite difference computation of shear force.\n\n"
    "Solution: Please examine curves and printed output for deflection, moment, \n"
    "shear force, and number of iterations to determine if computed values are \n"
    "reasonable. If the shear force shows large changes, increase the number of \n"
    "pile increments and repeat the analysis.\n\n"
    "Maximum internal moment imbalance for pile        = ";

const std::string kReportBlockSI =
    "\n\n**** Warning - Possible Solution Error 5501 ****\n\n"
    "Force and moment imbalances may be too large for a good solution.\n\n"
    "The cause of the imbalance may be due to extreme changes in magnitude\n"
    "of nonlinear bending stiffness within the top three nodal points of the pile\n"
    "which may affect the finite difference computation of shear force.\n\n"
    "Please examine curves and printed output for deflection, moment, shear force,\n"
    "and number of iterations to determine if computed values are reasonable.\n"
    "If the shear force shows large changes, increase the number of nodal points\n"
    "(pile increments) and repeat the analysis.\n\n"
    "Maximum internal moment imbalance for pile        = ";

std::string Message_Block(bool b_US) {
  return std::string("\n\n") +
         (b_US ? "**** Warning - POSSIBLE Solution ERROR 550 ****"
               : "**** Warning - Possible Solution Error 550 ****") +
         "\n\nForce and moment imbalances may be too large for a good solution.\n\n"
         "The cause of the imbalance may be due to extreme changes in magnitude\n"
         "of nonlinear bending stiffness within three nodal points of the top of the pile\n"
         "which may affect the finite difference computation of shear force.\n\n"
         "Please examine curves and printed output for deflection, moment, shear force,\n"
         "and number of iterations to determine if computed values are reasonable.\n"
         "If the shear force shows large changes, increase the number of nodal points\n"
         "(pile increments) and repeat the analysis.\n\n"
         "Maximum internal moment imbalance for pile solution         = ";
}

class EquilibriumCheck : public Results_Fixture {
 protected:
  // The check as the results report drives it: every node, then the closing step.
  void Run_Check() {
    const int n = Pile_Nodes.i_Number_of_Nodes;
    Start_Output_Equilibrium_Check();
    for (int i = 1; i <= n; ++i) {
      Compute_Node_Results(i);
      if (i <= 2) {
        Remember_Equilibrium_Moment(Node_Results.Moment(i));
      } else {
        Verify_Output_Equilibrium(i);
      }
    }
    Verify_Output_Equilibrium(n + 1);
  }
};

TEST_F(EquilibriumCheck, SolvedPileIsWithinLimits) {
  // Long and short (nearly rigid, large tip movement) piles, with and without
  // thrust: the solution balances every increment, the one at the tip too.
  // The tip increment is checked with the stations of its own two nodes; with
  // the stations of the increment above it, the piles with thrust would show
  // 100 to 200 in-lbs at the tip.
  struct Case {
    const char* Name;
    int i_Units;
    double P, rd_Length;
  };
  const Case kCases[] = {
      {"US long", UNITS_US, 0.0, 0.0},        {"US long with thrust", UNITS_US, 2.0e5, 0.0},
      {"US short with thrust", UNITS_US, 2.0e5, 120.0},
      {"SI long", UNITS_SI, 0.0, 0.0},        {"SI short with thrust", UNITS_SI, 900.0, 3.0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Build(c.i_Units, c.P, c.rd_Length);
    Run_Check();
    const double rd_Tolerance =
        c.i_Units == UNITS_US ? EQUILIBRIUM_TOLERANCE_US : EQUILIBRIUM_TOLERANCE_SI;
    EXPECT_LT(std::fabs(Output_Equilibrium_State.rd_RM_Max), rd_Tolerance);
    EXPECT_EQ(Report_Text(), kWithinLimits);
    EXPECT_EQ(Message_Text(), "");
  }
}

TEST_F(EquilibriumCheck, SummaryOnlyAndStiffnessMatrixRunsGetNoVerificationLine) {
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "PrintSummaryOnly" : "ComputeKmatrix");
    Build(UNITS_US);
    (k == 0 ? Analysis_Options.PrintSummaryOnly : Analysis_Options.ComputeKmatrix) = true;
    Run_Check();
    EXPECT_EQ(Report_Text(), "");
    EXPECT_EQ(Message_Text(), "");
  }
}

TEST_F(EquilibriumCheck, DoctoredSolutionGivesTheWarningBlocks) {
  // One node moved off the solution: the increments around it are out of
  // balance. The warnings come whatever PrintSummaryOnly says.
  for (int i_Units : {UNITS_US, UNITS_SI}) {
    for (bool b_Summary_Only : {false, true}) {
      SCOPED_TRACE(std::to_string(i_Units) + (b_Summary_Only ? " summary only" : " full"));
      Build(i_Units);
      Analysis_Options.PrintSummaryOnly = b_Summary_Only;
      Node_Results.Y(20) += i_Units == UNITS_US ? 1.0e-3 : 2.5e-5;
      Run_Check();
      const Output_Equilibrium_State_Record& E = Output_Equilibrium_State;
      EXPECT_GT(std::fabs(E.rd_RM_Max), 100.0 * (i_Units == UNITS_US ? EQUILIBRIUM_TOLERANCE_US
                                                                      : EQUILIBRIUM_TOLERANCE_SI));
      // Moving node 20 disturbs the moments of nodes 19 to 21 and the steps
      // that read them.
      EXPECT_GE(E.i_RM_Node, 20);
      EXPECT_LE(E.i_RM_Node, 23);
      const std::string Report = Report_Text();
      const std::string Messages = Message_Text();
      const bool b_US = i_Units == UNITS_US;
      EXPECT_EQ(Report.rfind(b_US ? kReportBlockUS : kReportBlockSI, 0), 0u) << Report;
      EXPECT_TRUE(Contains(Report, b_US ? " in-lbs\nMaximum internal lateral force imbalance for pile = "
                                        : " m-kN\n\nMaximum internal lateral force imbalance for pile = "))
          << Report;
      EXPECT_TRUE(Contains(Report, b_US ? " lbs\n" : " kN\n\n"));
      EXPECT_FALSE(Contains(Report, "Output Verification"));
      EXPECT_EQ(Messages.rfind(Message_Block(b_US), 0), 0u) << Messages;
      const std::string Node_Text = " at node " + std::to_string(E.i_RM_Node) + "\n";
      EXPECT_TRUE(Contains(Messages, (b_US ? " in-lbs" : " m-kN") + Node_Text)) << Messages;
      EXPECT_TRUE(Contains(Messages,
                           std::string("Maximum internal lateral force imbalance for pile  solution = ")))
          << Messages;
      // The message file shows the signed maximum in E12.5: five significant digits.
      const std::size_t i_Value = Messages.find("solution         = ") + 19;
      const double rd_Shown = std::stod(Messages.substr(i_Value, 12));
      EXPECT_NEAR(rd_Shown, E.rd_RM_Max, 5e-5 * std::fabs(E.rd_RM_Max));
    }
  }
}

TEST_F(EquilibriumCheck, NotANumberImbalanceIsNeverWithinLimits) {
  // A soil modulus that is not a number at node 15 makes the net load there
  // not a number: the force imbalance of the increments 14-15 (step 16) and
  // 15-16 (step 17), the moment imbalance of 15-16 (step 17). The maxima keep
  // it, even against the larger imbalance that node 30 gives later.
  Build(UNITS_US);
  Node_Soil_Springs.Es(15) = std::numeric_limits<double>::quiet_NaN();
  Node_Results.Y(30) += 1.0e-2;
  Run_Check();
  const Output_Equilibrium_State_Record& E = Output_Equilibrium_State;
  EXPECT_TRUE(std::isnan(E.rd_RM_Max));
  EXPECT_EQ(E.i_RM_Node, 17);
  EXPECT_TRUE(std::isnan(E.rd_RV_Max));
  EXPECT_EQ(E.i_RV_Node, 16);
  const std::string Report = Report_Text();
  EXPECT_FALSE(Contains(Report, "within specified convergence limits"));
  // The 12-column field holds the first characters of "  Not-a-Number".
  EXPECT_TRUE(Contains(Report, "Maximum internal moment imbalance for pile        =   Not-a-Numb in-lbs\n"))
      << Report;
  EXPECT_TRUE(Contains(Message_Text(), "         NaN in-lbs at node 17\n"));
}

TEST_F(EquilibriumCheck, NotANumberForceImbalanceAloneGivesTheWarning) {
  // Only the force imbalance is not a number (the tip shear of the closing
  // step); the moment imbalance is small.
  Build(UNITS_US);
  Pile_Head_Condition.rd_Tip_Shear = std::numeric_limits<double>::quiet_NaN();
  Run_Check();
  EXPECT_LT(std::fabs(Output_Equilibrium_State.rd_RM_Max), EQUILIBRIUM_TOLERANCE_US);
  EXPECT_TRUE(std::isnan(Output_Equilibrium_State.rd_RV_Max));
  const std::string Report = Report_Text();
  EXPECT_EQ(Report.rfind(kReportBlockUS, 0), 0u) << Report;
}

TEST_F(EquilibriumCheck, NoUnitSystemWritesNothing) {
  Build(UNITS_US);
  Analysis_Options.IUNITS = 0;
  Set_Unit_System(0);
  Node_Results.Y(20) += 1.0e-3;
  Run_Check();
  EXPECT_GT(std::fabs(Output_Equilibrium_State.rd_RM_Max), EQUILIBRIUM_TOLERANCE_US);
  EXPECT_EQ(Report_Text(), "");
  EXPECT_EQ(Message_Text(), "");
}

}  // namespace
