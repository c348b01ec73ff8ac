// Nonlinear bending stiffness through QGO: an input-curve section against an elastic one and the closed form, and cases in sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "run/quarn.h"
#include "tests/support/temp_run_folder.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kEI0 = 2.9e10;      // lb-in^2: E 29e6 psi, I 1000 in^4
constexpr double kMcr = 5.0e5;       // in-lb: the curve is elastic up to here
constexpr double kDiameter = 24.0;   // in
constexpr double kSubgrade = 100.0;  // pci
constexpr double kLength = 100.0;    // ft

// A 100-ft pile, 24 in wide, on an elastic subgrade at 400 increments, with
// one section: type 13 (elastic to Mcr, then the stiffness falls linearly in
// the moment to EI0 / 4 at 2 Mcr) or type 11 of the same E I. Free-head cases
// of shear H (lbs) and head moment (in-lb).
struct Head_Load {
  double H, M;
};
std::string Pile_Input(bool b_Input_Curve, const std::vector<Head_Load>& Loads) {
  std::string s =
      "QUARNP9\nTITLE\nnonlinear EI\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
      "NumberPileIncrements\n400\nIterationsLimit\n200\nMaxDeflectionLimit\n100.0\n"
      "ConvergenceTolerance\n1.0E-8\nEND OPTIONS\nSECTIONS\n1\n1\n";
  if (b_Input_Curve) {
    s += "13\n100.0\n0.0\n24.0\n1\n0.0\n3\n0.0\n2.9e10\n5.0e5\n2.9e10\n1.0e6\n7.25e9\n";
  } else {
    s += "11\n100.0\n2\n29000000.0\n24.0\n24.0\n452.3893421169302\n452.3893421169302\n1000.0\n"
         "1000.0\n";
  }
  s += "SOIL LAYERS\n1\n16 0.0 110.0\n110 100\n110 100\n";
  s += "LOADING\n" + std::to_string(Loads.size()) + "\n";
  for (std::size_t c = 0; c < Loads.size(); ++c) {
    s += std::to_string(c + 1) + " 1 " + std::to_string(Loads[c].H) + " " +
         std::to_string(Loads[c].M) + " 0.0 1\n";
  }
  return s + "END\n";
}

// What a run leaves of its last case.
struct Last_Case {
  int i_Result;
  std::vector<double> Y, M, EI;
  std::vector<std::string> Iterations;  // the iteration lines of the last case
};

Last_Case Run_Pile_Input(const std::string& Input) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Input);
  Last_Case r{QGO(0, 0), {}, {}, {}, {}};
  for (const std::string& Line : Folder.Read_Lines("run.msg")) {
    if (Line.rfind("Computing lateral response", 0) == 0) r.Iterations.clear();
    if (Line.rfind("Iteration ", 0) == 0) r.Iterations.push_back(Line);
  }
  EXPECT_EQ(r.i_Result, 0) << Folder.Read_File("run.msg");
  for (int i = 1; i <= Pile_Nodes.i_Number_of_Nodes; ++i) {
    r.Y.push_back(Node_Results.Y(i));
    r.M.push_back(Node_Results.Moment(i));
    r.EI.push_back(Node_Bending_Stiffness.EI(i));
  }
  return r;
}

// Secant stiffness of the input curve at curvature c (rad/in).
double Curve_Secant(double c) {
  if (c <= kMcr / kEI0) return kEI0;
  if (c >= 2.0 * kMcr / (0.25 * kEI0)) return 2.0 * kMcr / c;
  // M = Mcr (1 + u), EI = EI0 (1 - 0.75 u), M / EI = c.
  const double u = (c * kEI0 - kMcr) / (kMcr + 0.75 * c * kEI0);
  return kEI0 * (1.0 - 0.75 * u);
}

TEST(NonlinearEIPile, BelowTheCrackingMomentTheCurveActsElastic) {
  const double H = 1.0e4;  // lbs: largest moment about 2.7e5 in-lb
  const Last_Case Curve = Run_Pile_Input(Pile_Input(true, {{H, 0.0}}));
  const Last_Case Elastic = Run_Pile_Input(Pile_Input(false, {{H, 0.0}}));
  ASSERT_EQ(Curve.Y.size(), 401u);
  ASSERT_EQ(Elastic.Y.size(), 401u);
  for (std::size_t i = 0; i < Curve.Y.size(); ++i) {
    EXPECT_NEAR(Curve.Y[i], Elastic.Y[i], 1e-9 * std::fabs(Elastic.Y[0])) << i;
    EXPECT_NEAR(Curve.EI[i], kEI0, 1e-9 * kEI0) << i;
  }
  // Long beam on springs ks = k b: head deflection 2 H beta / ks.
  const double ks = kSubgrade * kDiameter;
  const double beta = std::pow(ks / (4.0 * kEI0), 0.25);
  ASSERT_GE(beta * kLength * 12.0, 8.0);
  EXPECT_NEAR(Curve.Y[0], 2.0 * H * beta / ks, 1e-3 * 2.0 * H * beta / ks);
}

TEST(NonlinearEIPile, AboveTheCrackingMomentOnlyTheCrackedNodesSoften) {
  const Last_Case r = Run_Pile_Input(Pile_Input(true, {{4.0e4, 0.0}}));
  const double h = kLength * 12.0 / 400.0;
  int i_Softened = 0;
  for (std::size_t k = 2; k + 1 < r.Y.size(); ++k) {  // node k + 1, past the head pair
    SCOPED_TRACE("node " + std::to_string(k + 1));
    const double M = std::fabs(r.M[k]);
    const double c = std::fabs(r.Y[k + 1] - 2.0 * r.Y[k] + r.Y[k - 1]) / (h * h);
    if (M < 0.99 * kMcr) {
      EXPECT_NEAR(r.EI[k], kEI0, 1e-9 * kEI0);
    } else if (M > 1.01 * kMcr) {
      ++i_Softened;
      EXPECT_LT(r.EI[k], kEI0);
      // The curve's secant value at the node's curvature (147-point table,
      // converged to 1e-8 in).
      EXPECT_NEAR(r.EI[k], Curve_Secant(c), 2e-3 * Curve_Secant(c));
    }
  }
  EXPECT_GT(i_Softened, 10);
}

TEST(NonlinearEIPile, ACaseAfterAnotherEqualsTheCaseAlone) {
  const Last_Case Pair = Run_Pile_Input(Pile_Input(true, {{3.0e4, 0.0}, {2.0e4, 3.0e5}}));
  const Last_Case Alone = Run_Pile_Input(Pile_Input(true, {{2.0e4, 3.0e5}}));
  // From the first pass on: the set-up of the second case reads nothing that
  // the first case left.
  EXPECT_EQ(Pair.Iterations, Alone.Iterations);
  ASSERT_EQ(Pair.Y.size(), Alone.Y.size());
  for (std::size_t i = 0; i < Pair.Y.size(); ++i) {
    SCOPED_TRACE("node " + std::to_string(i + 1));
    EXPECT_EQ(Pair.Y[i], Alone.Y[i]);
    EXPECT_EQ(Pair.M[i], Alone.M[i]);
    EXPECT_EQ(Pair.EI[i], Alone.EI[i]);
  }
}

}  // namespace
