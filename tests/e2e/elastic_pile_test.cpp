// A long pipe pile on an elastic subgrade through QGO, against the closed forms of a beam on an elastic foundation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/pile_solution.hpp"
#include "run/quarn.h"
#include "tests/support/elastic_pile_problem.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
// The finite-difference error at 400 increments (beta h about 0.03) stays
// below 0.1 % of the closed form.
constexpr double kRelTol = 1e-3;
// The message file prints Y(top) in E12.4: four significant digits add up to
// half a unit of the fourth digit.
constexpr double kPrintTol = kRelTol + 5e-4;

// Diameter, wall and length in the internal units of the run (in or m).
struct Internal {
  double D, t, L;
};

Internal Internal_Of(const Pile_Problem& p) {
  if (p.b_SI) return {p.rd_Diameter / 1000.0, p.rd_Wall / 1000.0, p.rd_Length};
  return {p.rd_Diameter, p.rd_Wall, p.rd_Length * 12.0};
}

std::string Input_Of(const Pile_Problem& p) { return Elastic_Pile_Input(p); }

// Head deflection of a long beam on springs of modulus ks = k b (force per
// length per deflection): free head under H and M, or fixed head under H.
double Closed_Form_Head_Deflection(const Pile_Problem& p) {
  const Internal g = Internal_Of(p);
  const double I = kPi / 64.0 * (std::pow(g.D, 4) - std::pow(g.D - 2.0 * g.t, 4));
  const double ks = p.rd_k * g.D;
  const double beta = std::pow(ks / (4.0 * p.rd_Modulus * I), 0.25);
  EXPECT_GE(beta * g.L, 8.0) << "the pile must act as a long pile";
  if (p.i_Type == 1) return 2.0 * p.rd_Value_1 * beta / ks + 2.0 * p.rd_Value_2 * beta * beta / ks;
  return p.rd_Value_1 * beta / ks;  // type 2 with zero slope
}

// Y(top) of the last iteration line of the message file.
double Last_Iteration_Deflection(const std::vector<std::string>& Lines, int& i_Last_Iteration) {
  double rd_Y = NAN;
  for (const std::string& Line : Lines) {
    if (Line.rfind("Iteration ", 0) != 0) continue;
    i_Last_Iteration = std::stoi(Line.substr(10));
    const std::size_t i_At = Line.find("Y(top) =");
    if (i_At != std::string::npos) rd_Y = std::stod(Line.substr(i_At + 8, 12));
  }
  return rd_Y;
}

const auto& kProblems = kElasticPileProblems;

TEST(ElasticSubgradePile, HeadDeflectionMatchesTheClosedForm) {
  for (const Pile_Problem& p : kProblems) {
    SCOPED_TRACE(p.Name);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(Input_Of(p));
    ASSERT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
    const double rd_Expected = Closed_Form_Head_Deflection(p);
    EXPECT_NEAR(Node_Results.Y(1), rd_Expected, kRelTol * std::fabs(rd_Expected));

    int i_Last = 0;
    const double rd_Printed = Last_Iteration_Deflection(Folder.Read_Lines("run.msg"), i_Last);
    EXPECT_NEAR(rd_Printed, rd_Expected, kPrintTol * std::fabs(rd_Expected));
    // The springs do not depend on the deflection, so the change of
    // deflection is 0 from the second pass on; convergence still waits for
    // the sixth iteration.
    EXPECT_EQ(i_Last, 6);
    const std::string Messages = Folder.Read_File("run.msg");
    EXPECT_NE(Messages.find("Computing lateral response of pile for load number 1\n"),
              std::string::npos);
    EXPECT_NE(Messages.find("\nThe convergence criteria have been met for load case 1\n"),
              std::string::npos);
    EXPECT_NE(Messages.find("\nCompleted Analysis for Load Case 1\n\n"), std::string::npos);
  }
}

TEST(ElasticSubgradePile, SameProblemInBothUnitSystemsGivesTheSameDeflection) {
  // 24 in, 0.5 in wall, 100 ft, 29e6 psi, k = 100 pci, H = 10 kips, written in SI.
  constexpr double kInch = 0.0254;                      // m
  constexpr double kPound = 4.4482216152605e-3;         // kN
  const Pile_Problem US = kProblems[0];
  const Pile_Problem SI = {"SI copy of the US pile", true, 100.0 * 12.0 * kInch,
                           24.0 * kInch * 1000.0,       0.5 * kInch * 1000.0,
                           29.0e6 * kPound / (kInch * kInch),
                           100.0 * kPound / (kInch * kInch * kInch), 1, 10000.0 * kPound, 0.0};
  double rd_Y[2];
  int i = 0;
  for (const Pile_Problem& p : {US, SI}) {
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(Input_Of(p));
    ASSERT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
    rd_Y[i++] = Node_Results.Y(1);
  }
  constexpr double kSameRelTol = 1e-6;  // the same equations in scaled units
  EXPECT_NEAR(rd_Y[1], rd_Y[0] * kInch, kSameRelTol * std::fabs(rd_Y[1]));
}

TEST(ElasticSubgradePile, DecimalCommaReachesTheIterationLines) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Input_Of(kProblems[0]));
  ASSERT_EQ(QGO(0, 2), 0);
  const std::string Messages = Folder.Read_File("run.msg");
  EXPECT_NE(Messages.find("Y(top) =  0,"), std::string::npos) << Messages;
  // The run time keeps its decimal point.
  const auto Lines = Folder.Read_Lines("run.msg");
  ASSERT_FALSE(Lines.empty());
  EXPECT_TRUE(Is_Run_Time_Line(Lines.back(), kTotalTimeLead)) << Lines.back();
}

}  // namespace
