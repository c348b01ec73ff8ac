// A long pipe pile on an elastic subgrade through QGO, against the closed forms of a beam on an elastic foundation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/pile_solution.hpp"
#include "engine/quarn.h"
#include "tests/support/temp_run_folder.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
// The finite-difference error at 400 increments (beta h about 0.03) stays
// below 0.1 % of the closed form.
constexpr double kRelTol = 1e-3;
// The message file prints Y(top) in E12.4: four significant digits add up to
// half a unit of the fourth digit.
constexpr double kPrintTol = kRelTol + 5e-4;

struct Pile_Problem {
  const char* Name;
  bool b_SI;
  double rd_Length;     // ft or m
  double rd_Diameter;   // in or mm (as read)
  double rd_Wall;       // in or mm (as read)
  double rd_Modulus;    // psi or kPa
  double rd_k;          // subgrade modulus, pci or kN/m3
  int i_Type;           // pile-head condition type
  double rd_Value_1;    // shear, lbs or kN
  double rd_Value_2;    // moment (in-lb or kN-m) or slope
};

// Diameter, wall and length in the internal units of the run (in or m).
struct Internal {
  double D, t, L;
};

Internal Internal_Of(const Pile_Problem& p) {
  if (p.b_SI) return {p.rd_Diameter / 1000.0, p.rd_Wall / 1000.0, p.rd_Length};
  return {p.rd_Diameter, p.rd_Wall, p.rd_Length * 12.0};
}

std::string Input_Of(const Pile_Problem& p) {
  const double rd_Limit = p.b_SI ? 2.54 : 100.0;
  std::string s = "QUARNP9\nTITLE\n" + std::string(p.Name) + "\n\n\n\n\nOPTIONS\n";
  s += p.b_SI ? "Units SI\n" : "Units USCS\n";
  s += "NumberPileIncrements\n400\nIterationsLimit\n100\nMaxDeflectionLimit\n" +
       std::to_string(rd_Limit) + "\nConvergenceTolerance\n" + (p.b_SI ? "2.54E-8" : "1.0E-6") +
       "\nEND OPTIONS\n";
  s += "SECTIONS\n1\n1\n4\n" + std::to_string(p.rd_Length) + "\n0.0\n" +
       std::to_string(p.rd_Diameter) + "\n" + std::to_string(p.rd_Wall) + "\n" +
       (p.b_SI ? "248000.0" : "36000.0") + "\n" + std::to_string(p.rd_Modulus) + "\n";
  const double rd_Bottom = p.rd_Length + (p.b_SI ? 3.0 : 10.0);
  const double rd_Gamma = p.b_SI ? 18.0 : 110.0;
  s += "SOIL LAYERS\n1\n16 0.0 " + std::to_string(rd_Bottom) + "\n" + std::to_string(rd_Gamma) +
       " " + std::to_string(p.rd_k) + "\n" + std::to_string(rd_Gamma) + " " +
       std::to_string(p.rd_k) + "\n";
  s += "LOADING\n1\n1 " + std::to_string(p.i_Type) + " " + std::to_string(p.rd_Value_1) + " " +
       std::to_string(p.rd_Value_2) + " 0.0 1\nEND\n";
  return s;
}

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

const Pile_Problem kProblems[] = {
    {"US free head, shear only", false, 100.0, 24.0, 0.5, 29.0e6, 100.0, 1, 10000.0, 0.0},
    {"US free head, shear and moment", false, 100.0, 24.0, 0.5, 29.0e6, 100.0, 1, 10000.0, 1.0e6},
    {"US fixed head", false, 100.0, 24.0, 0.5, 29.0e6, 100.0, 2, 10000.0, 0.0},
    {"SI free head, shear only", true, 30.0, 600.0, 12.0, 2.0e8, 27000.0, 1, 45.0, 0.0},
    {"SI fixed head", true, 30.0, 600.0, 12.0, 2.0e8, 27000.0, 2, 45.0, 0.0},
};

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
  EXPECT_NE(Messages.find("Total runtime for analysis               = 0."), std::string::npos);
}

}  // namespace
