// One rule through QGO for every load case that ends with no response: a thrust or a restraint is named only where the same case holds without it, else the lateral load.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/iteration_lines.hpp"
#include "tests/support/pile_input.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// `File` of the examples with its LOADING record `Old` (a whole line, or
// several) replaced by `New`.
std::string Example_With(const char* File, const std::string& Old, const std::string& New) {
  std::string Input = Read_Whole_File(Examples_Folder() / File);
  const std::size_t i_At = Input.find(Old + "\n");
  EXPECT_NE(i_At, std::string::npos) << File << ": " << Old;
  if (i_At != std::string::npos) Input.replace(i_At, Old.size(), New);
  return Input;
}

std::string Drilled_Shaft(const std::string& Case) {
  return Example_With("drilled_shaft_clay_over_sand_si.inp", "1 1 300.0 0.0 1500.0 1", Case);
}

std::string Free_Head_Pile(const std::string& Case) {
  return Example_With("free_head_pile.inp", "1 1 20000.0 0.0 50000.0 1", Case);
}

// The free-head pile of the examples with a first case of no thrust before
// `Case_2`: the moment-curvature tables then hold the bending stiffness at
// no thrust and at the thrust of case 2, which differ once the steel yields.
std::string Free_Head_Pile_Two_Cases(const std::string& Case_2) {
  return Example_With("free_head_pile.inp", "1\n1 1 20000.0 0.0 50000.0 1",
                      "2\n1 1 20000.0 0.0 0.0 1\n" + Case_2);
}

// The free-head pile of the examples without its ComputeEIOnly line: the
// elastic pipe, whose bending stiffness does not depend on the thrust, so a
// case with no thrust is the case without its thrust's term. `Case` is its
// one load case; the other arguments replace MaxDeflectionLimit (in),
// IterationsLimit and ConvergenceTolerance (in).
std::string Elastic_Free_Head_Pile(const std::string& Case, const std::string& Limit = "100.0",
                                   const std::string& Iterations = "100",
                                   const std::string& Tolerance = "1.0E-5") {
  std::string Input = Free_Head_Pile(Case);
  const std::pair<std::string, std::string> kEdits[] = {
      {"ComputeEIOnly NO\n", ""},
      {"MaxDeflectionLimit\n100.0\n", "MaxDeflectionLimit\n" + Limit + "\n"},
      {"IterationsLimit\n100\n", "IterationsLimit\n" + Iterations + "\n"},
      {"ConvergenceTolerance\n1.0E-5\n", "ConvergenceTolerance\n" + Tolerance + "\n"}};
  for (const auto& [Old, New] : kEdits) {
    const std::size_t i_At = Input.find(Old);
    EXPECT_NE(i_At, std::string::npos) << Old;
    if (i_At != std::string::npos) Input.replace(i_At, Old.size(), New);
  }
  return Input;
}

std::string Supplementary_SI(const std::string& Case_2) {
  return Example_With("supplementary_analyses_si.inp", "2 2 450.0 0.0 2000.0 1", Case_2);
}

// A 60 ft elastic steel pipe (24 in x 0.5 in, E 29e6 psi, 100 increments)
// in an elastic subgrade of k = 100 pci, `Case` its one load case: every
// solution is linear, converged at the sixth iteration. Without a thrust
// under a shear of 1e5 lb the head deflects 2 H beta / (k b) = 0.79 in; its
// buckling load on the subgrade is about 1.5e7 lb. `Limit` is
// MaxDeflectionLimit, in.
std::string Elastic_Pile_Case(const std::string& Case, const std::string& Limit) {
  return "QUARNP9\nTITLE\nelastic pile past its buckling load\n\n\n\n\nOPTIONS\nUnits USCS\n"
         "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n" + Limit +
         "\nConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
         "SOIL LAYERS\n1\n16 0.0 70.0\n110 100\n110 100\n"
         "LOADING\n1\n" + Case + "\nEND\n";
}

// The elastic pile under a shear of 1e5 lb and the thrust `Thrust`, lb.
std::string Elastic_Pile(const std::string& Thrust, const std::string& Limit) {
  return Elastic_Pile_Case("1 1 1.0E5 0.0 " + Thrust + " 1", Limit);
}

// A 40 ft elastic pipe (24 in x 0.5 in) in one soft clay layer of strength
// c (psf) and eps50 to 50 ft: 500 iterations, a limit of 200 in, a
// tolerance of 1e-5 in; `Case` is its one load case.
Pile_Spec Soft_Clay_Pipe(double rd_c, double rd_Eps50, const Load_Case_Spec& Case) {
  Pile_Spec Pile;
  Pile.rd_Convergence_Tolerance = 1e-5;
  Pile.Sections = {{40.0, 24.0, 0.5}};
  Soil_Layer_Spec Clay = Make_Layer(1, 0.0, 50.0, 110.0);
  Clay.rd_Strength[0] = Clay.rd_Strength[1] = rd_c;
  Clay.rd_Eps50[0] = Clay.rd_Eps50[1] = rd_Eps50;
  Pile.Layers = {Clay};
  Pile.Cases = {Case};
  return Pile;
}

// How the case's own iterations ended, from its last iteration line.
enum class Path {
  Converged_Within,  // converged, the head within the limit
  Converged_Beyond,  // converged, the head at or beyond the limit
  Gave_Up,           // not converged after the tenth iteration, beyond the limit
  Iteration_Limit,   // not converged at the iterations limit, within the limit
};

void Expect_Path(const std::string& Messages, Path Ends, double rd_Limit, double rd_Tolerance,
                 int i_Iterations_Limit) {
  const Iteration_Line Last = Last_Iteration_Line(Messages);
  switch (Ends) {
    case Path::Converged_Within:
      EXPECT_GT(Last.k, 5);
      EXPECT_LE(std::fabs(Last.rd_dYmax), rd_Tolerance);
      EXPECT_LT(std::fabs(Last.rd_Head), rd_Limit);
      break;
    case Path::Converged_Beyond:
      EXPECT_GT(Last.k, 5);
      EXPECT_LE(std::fabs(Last.rd_dYmax), rd_Tolerance);
      EXPECT_GE(std::fabs(Last.rd_Head), rd_Limit);
      break;
    case Path::Gave_Up:
      EXPECT_GT(Last.k, 10);
      EXPECT_GT(std::fabs(Last.rd_dYmax), rd_Tolerance);
      EXPECT_GE(std::fabs(Last.rd_Head), rd_Limit);
      break;
    case Path::Iteration_Limit:
      EXPECT_EQ(Last.k, i_Iterations_Limit);
      EXPECT_GT(std::fabs(Last.rd_dYmax), rd_Tolerance);
      EXPECT_LT(std::fabs(Last.rd_Head), rd_Limit);
      break;
  }
}

// A block's continuation lines joined to its first, as the guide writes them.
std::string Joined_Block(std::string Text) {
  for (std::size_t i = Text.find("\n          "); i != std::string::npos;
       i = Text.find("\n          ", i)) {
    Text.replace(i, 11, " ");
  }
  return Text;
}

// The first line of each Problem of runtime error 68.
const char* const kThrust = "The axial thrust of the case named below exceeds the buckling load";
const char* const kRestraint = "The negative pile-head rotational restraint of the case named";
const char* const kBoth = "The axial thrust and the negative pile-head rotational restraint of";
const char* const kLateral = "The lateral load of the case named below is more than the pile in";
// What the lateral load's block says the case does not hold without.
const char* const kNotWithoutThrust =
    "and the case does not hold without its axial thrust either, so no response can be reported:";
const char* const kNotWithoutRestraint =
    "and the case does not hold without its negative pile-head rotational restraint either, so "
    "no response can be reported:";

struct Row {
  const char* Name;
  std::string Input;
  int i_Result;          // 209, 210 or 268
  const char* Problem;   // the first line of runtime error 68's Problem; nullptr for 9 and 10
  std::string Detail;    // 68's detail line after "Load case N, "
  int i_Case;            // the case that fails
  Path Ends;
  double rd_Limit;       // in or m
  double rd_Tolerance;   // in or m
  // Words that runtime error 68's block holds, its lines joined; nullptr for none.
  const char* Cause = nullptr;
  int i_Iterations_Limit = 100;
};

void Expect_Verdict(const Row& r) {
  SCOPED_TRACE(r.Name);
  const QGO_Run Run = Run_QGO(r.Input);
  EXPECT_EQ(Run.i_Result, r.i_Result) << Run.Messages;
  Expect_Path(Run.Messages, r.Ends, r.rd_Limit, r.rd_Tolerance, r.i_Iterations_Limit);
  // One block, in each file, of the case's own last solution (runtime error
  // 10's, in the report alone): the solutions made to judge it left no line
  // of their own.
  const bool b_Ten = r.i_Result == 210;
  for (const std::string* Text : {&Run.Report, &Run.Messages}) {
    EXPECT_EQ(Count_Of(*Text, "**** Runtime Error No."), b_Ten ? 0 : 1);
    EXPECT_EQ(Count_Of(*Text, "  ****  Runtime Error No. 10  ****  \n"),
              b_Ten && Text == &Run.Report ? 1 : 0);
    EXPECT_EQ(Count_Of(*Text, "Computing lateral response of pile for load number "),
              Text == &Run.Messages ? r.i_Case : 0);
  }
  const std::string Place = "Load case " + std::to_string(r.i_Case) + ", ";
  if (r.Problem != nullptr) {
    Expect_In_Both_Files(Run, "**** Runtime Error No. 68 ****\n\nProblem:  " +
                                  std::string(r.Problem) + "\n");
    Expect_In_Both_Files(Run, "\n          " + Place + r.Detail + "\n");
    EXPECT_FALSE(Contains(Run.Report, "Runtime Error No. 9 "));
    if (r.Cause != nullptr) {
      EXPECT_TRUE(Contains(Joined_Block(Run.Report), r.Cause)) << r.Cause;
      EXPECT_TRUE(Contains(Joined_Block(Run.Messages), r.Cause)) << r.Cause;
    }
  } else if (b_Ten) {
    EXPECT_TRUE(Contains(Run.Report, "The analysis failed to converge within the limit of " +
                                         std::to_string(r.i_Iterations_Limit) + " iterations.\n"));
    EXPECT_FALSE(Contains(Run.Report, "Runtime Error No. 68"));
  } else {
    Expect_Error_Nine_Of_The_Last_Iteration(Run);
  }
}

// Converged at or beyond the deflection limit: a load is blamed only where
// the case holds without it, a re-solution that converges at or beyond the
// limit does not hold, and a tension is never named.
TEST(FailureBlame, ACaseConvergedBeyondTheLimitBlamesALoadOnlyWhereItHoldsWithoutIt) {
  const Row kRows[] = {
      // The SI example's fixed-head case settles at a head deflection of
      // -1.9E14 m; without its thrust its solution fails (runtime error 11).
      {"SI example, 2000 kN", Supplementary_SI("2 2 2.0E7 0.0 2000.0 1"), 209, nullptr, "", 2,
       Path::Converged_Beyond, 2.54, 2.54e-7},
      {"SI example, 1 kN", Supplementary_SI("2 2 2.0E7 0.0 1.0 1"), 209, nullptr, "", 2,
       Path::Converged_Beyond, 2.54, 2.54e-7},
      // Past its buckling load the elastic pile settles at -2.5 in; without
      // the thrust it deflects 0.79 in, within a limit of 1 in: the thrust
      // is to blame. Under a limit of 0.5 in it is beyond that limit without
      // the thrust too: the lateral load is.
      {"elastic pile, limit 1 in", Elastic_Pile("1.6E7", "1.0"), 268, kThrust,
       "axial thrust = 0.1600000E+08 lbs.", 1, Path::Converged_Beyond, 1.0, 1e-5},
      {"elastic pile, limit 0.5 in", Elastic_Pile("1.6E7", "0.5"), 209, nullptr, "", 1,
       Path::Converged_Beyond, 0.5, 1e-5},
      // The size of the deflection counts, not its sign: under a negative
      // shear the pile without its thrust deflects -0.79 in, beyond 0.5 in.
      {"elastic pile, a negative shear, limit 0.5 in",
       Elastic_Pile_Case("1 1 -1.0E5 0.0 1.6E7 1", "0.5"), 209, nullptr, "", 1,
       Path::Converged_Beyond, 0.5, 1e-5},
      // A held head deflection of 1 in past buckling; without the thrust the
      // case converges with its largest deflection, the head's, exactly at
      // the limit of 1 in, which does not hold.
      {"elastic pile, a re-solution exactly at the limit",
       Elastic_Pile_Case("1 4 1.0 0.0 1.0E8 1", "1.0"), 209, nullptr, "", 1,
       Path::Converged_Beyond, 1.0, 1e-5},
      // A tension of 1 lb, on soft clay that has given way (-7.9E12 in).
      {"tension", Pile_Input_Text(Soft_Clay_Pipe(300.0, 0.02, {1, 1.0e7, 0.0, -1.0}), false), 209, nullptr, "", 1, Path::Converged_Beyond,
       200.0, 1e-5},
  };
  for (const Row& r : kRows) Expect_Verdict(r);
}

// Converged within the limit on an equilibrium the pile cannot hold: the
// load without which the case holds is named, the thrust and the restraint
// together where it takes both, and the lateral load where it holds without
// neither.
TEST(FailureBlame, ACaseConvergedOnAnEquilibriumThePileCannotHoldBlamesWhatItHoldsWithout) {
  const Row kRows[] = {
      // The example pile under 132.8 kips settles 13.2 in against its shear;
      // without its thrust it deflects beyond the limit of 100 in.
      {"free-head example", Free_Head_Pile("1 1 1.328E5 0.0 8.799E5 1"), 268, kLateral,
       "axial thrust = 0.8799000E+06 lbs.", 1, Path::Converged_Within, 100.0, 1e-5},
      // Without the thrust the elastic pile deflects 0.79 in: beyond a limit
      // of 0.5 in, within one of 1 in.
      {"elastic pile, limit 0.5 in", Elastic_Pile("5.0E7", "0.5"), 268, kLateral,
       "axial thrust = 0.5000000E+08 lbs.", 1, Path::Converged_Within, 0.5, 1e-5},
      {"elastic pile, limit 1 in", Elastic_Pile("5.0E7", "1.0"), 268, kThrust,
       "axial thrust = 0.5000000E+08 lbs.", 1, Path::Converged_Within, 1.0, 1e-5},
      // Without the thrust alone or the restraint alone the re-solutions do
      // not converge; without both the case holds.
      {"elastic pile, re-solutions that do not converge",
       Elastic_Pile_Case("1 3 1.0E5 -1.0E9 5.0E7 1", "1.0"), 268, kBoth,
       "pile-head rotational restraint = -0.1000000E+10 in-lb/rad, axial thrust = "
       "0.5000000E+08 lbs.",
       1, Path::Converged_Within, 1.0, 1e-5},
      // A thrust of 0 or a tension is no compression: only the restraint is
      // taken away, the detail line names no thrust, and the block says the
      // case does not hold without the restraint either.
      {"elastic pile, a restraint and no thrust",
       Elastic_Pile_Case("1 3 1.0E5 -1.0E9 0.0 1", "0.6"), 268, kLateral,
       "pile-head rotational restraint = -0.1000000E+10 in-lb/rad.", 1, Path::Converged_Within,
       0.6, 1e-5,
       kNotWithoutRestraint},
      {"elastic pile, a restraint and a tension",
       Elastic_Pile_Case("1 3 1.0E5 -1.0E9 -1.0E5 1", "0.6"), 268, kLateral,
       "pile-head rotational restraint = -0.1000000E+10 in-lb/rad.", 1, Path::Converged_Within,
       0.6, 1e-5,
       kNotWithoutRestraint},
      // A restraint of 0 is not negative: only the thrust is taken away.
      {"elastic pile, a thrust and a restraint of 0",
       Elastic_Pile_Case("1 3 1.0E5 0.0 5.0E7 1", "0.5"), 268, kLateral,
       "axial thrust = 0.5000000E+08 lbs.", 1, Path::Converged_Within, 0.5, 1e-5,
       kNotWithoutThrust},
      // The system names the restraint; the case holds without the thrust,
      // not without the restraint (runtime error 9), nor without its shear
      // taken in the restraint's place.
      {"drilled shaft, the thrust", Drilled_Shaft("1 3 2081 -1.411E5 2.73E4 1"), 268, kThrust,
       "axial thrust = 0.2730000E+05 kN.", 1, Path::Converged_Within, 2.54, 2.54e-7},
      // Without the thrust runtime error 9, without the restraint 68, without
      // both it holds.
      {"drilled shaft, both", Drilled_Shaft("1 3 6243 -7.839E4 5.2E4 1"), 268, kBoth,
       "pile-head rotational restraint = -0.7839000E+05 kN-m/rad, axial thrust = 0.5200000E+05 kN.",
       1, Path::Converged_Within, 2.54, 2.54e-7},
      // With no thrust case 2 holds; without the thrust's term but with the
      // bending stiffness of its thrust it does not.
      {"free-head pile, the thrust's stiffness", Free_Head_Pile_Two_Cases("2 1 5.118E4 0 1.197E6 1"),
       268, kLateral, "axial thrust = 0.1197000E+07 lbs.", 2, Path::Converged_Within, 100.0, 1e-5},
  };
  for (const Row& r : kRows) Expect_Verdict(r);
}

// Given up beyond the limit: the load the system names is tried first, a
// moment is no restraint, and the thrust keeps its bending stiffness.
TEST(FailureBlame, ACaseThatGivesUpBlamesTheNamedLoadFirstAndOnlyARestraint) {
  const Row kRows[] = {
      // The case holds without either load alone: the one the system names
      // is blamed, the restraint here, the thrust there.
      {"drilled shaft, the restraint named", Drilled_Shaft("1 3 2280 -8.656E4 1.943E4 1"), 268,
       kRestraint,
       "pile-head rotational restraint = -0.8656000E+05 kN-m/rad, axial thrust = 0.1943000E+05 kN.",
       1, Path::Gave_Up, 2.54, 2.54e-7},
      {"free-head pile, the thrust named", Free_Head_Pile("1 3 6.684E4 -8.643E7 6.986E5 1"), 268,
       kThrust, "axial thrust = 0.6986000E+06 lbs.", 1, Path::Gave_Up, 100.0, 1e-5},
      // A negative moment (type 1): without it the case would hold, without
      // its thrust it does not.
      {"drilled shaft, a moment", Drilled_Shaft("1 1 1057 -8.911E4 2.003E4 1"), 209, nullptr, "", 1,
       Path::Gave_Up, 2.54, 2.54e-7},
      // With no thrust case 2 holds; without the thrust's term but with the
      // bending stiffness of its thrust it does not.
      {"free-head pile, the thrust's stiffness", Free_Head_Pile_Two_Cases("2 1 9.341E4 0 7.584E5 1"),
       209, nullptr, "", 2, Path::Gave_Up, 100.0, 1e-5},
  };
  for (const Row& r : kRows) Expect_Verdict(r);
}

// Run to its iterations limit on a last system the pile cannot hold: a
// thrust past buckling can swing the head from side to side for ever. The
// load without which the case holds is named, the one the system names
// first; where none is, or where the pile holds the last system (a slow
// case, thrust or not), the case ends with runtime error 10.
TEST(FailureBlame, ACaseThatRunsOutOfIterationsIsBlamedOnlyWhereItHoldsWithoutALoad) {
  const Row kRows[] = {
      // The head swings between -0.0068 and +0.095 in; without its thrust
      // the pile holds at 0.0147 in.
      {"elastic free-head pile, the thrust", Elastic_Free_Head_Pile("1 1 2000.0 0.0 1.0E8 1"), 268,
       kThrust, "axial thrust = 0.1000000E+09 lbs.", 1, Path::Iteration_Limit, 100.0, 1e-5},
      // It holds without either load alone: the restraint, named by the
      // system, is blamed.
      {"elastic free-head pile, the restraint named",
       Elastic_Free_Head_Pile("1 3 30000.0 -3.0E8 2.0E6 1", "1.0E4"), 268, kRestraint,
       "pile-head rotational restraint = -0.3000000E+09 in-lb/rad, axial thrust = "
       "0.2000000E+07 lbs.",
       1, Path::Iteration_Limit, 1.0e4, 1e-5},
      {"elastic free-head pile, both", Elastic_Free_Head_Pile("1 3 1.0E5 -1.0E10 1.0E8 1"), 268,
       kBoth,
       "pile-head rotational restraint = -0.1000000E+11 in-lb/rad, axial thrust = "
       "0.1000000E+09 lbs.",
       1, Path::Iteration_Limit, 100.0, 1e-5},
      // Without its thrust, its restraint or both the case gives up.
      {"elastic free-head pile, the lateral load",
       Elastic_Free_Head_Pile("1 3 1.0E6 -1.0E8 5.0E7 1"), 210, nullptr, "", 1,
       Path::Iteration_Limit, 100.0, 1e-5},
      // Slow: the pile holds the last system, and the tolerance is not
      // reached in 30 iterations. Near its buckling load the pile settles
      // slowly, and without its thrust it would converge: a thrust is
      // blamed only for a system the pile cannot hold.
      {"elastic free-head pile, slow near its buckling load",
       Elastic_Free_Head_Pile("1 1 60000.0 0.0 4.0E6 1", "100.0", "30"), 210, nullptr, "", 1,
       Path::Iteration_Limit, 100.0, 1e-5, nullptr, 30},
      {"elastic free-head pile, slow with a thrust",
       Elastic_Free_Head_Pile("1 1 60000.0 0.0 1000.0 1", "100.0", "30", "1.0E-12"), 210,
       nullptr, "", 1, Path::Iteration_Limit, 100.0, 1e-12, nullptr, 30},
      {"elastic free-head pile, slow without a thrust",
       Elastic_Free_Head_Pile("1 1 60000.0 0.0 0.0 1", "100.0", "30", "1.0E-12"), 210, nullptr,
       "", 1, Path::Iteration_Limit, 100.0, 1e-12, nullptr, 30},
  };
  for (const Row& r : kRows) Expect_Verdict(r);
}

// What the verdicts above stand on, each case solved on its own without the
// load in question (the sections whose stiffness does not depend on the
// thrust: a case with no thrust is the case without its thrust's term).
TEST(FailureBlame, TheCasesWithoutTheirLoadsHoldAsTheVerdictsSay) {
  struct Without {
    const char* Name;
    std::string Input;
    int i_Result;
  };
  const Without kRows[] = {
      {"SI example, no thrust", Supplementary_SI("2 2 2.0E7 0.0 0.0 1"), 211},
      {"free-head example, no thrust", Free_Head_Pile("1 1 1.328E5 0.0 0.0 1"), 209},
      {"drilled shaft 2081, no restraint", Drilled_Shaft("1 3 2081 0 2.73E4 1"), 209},
      {"drilled shaft 2081, no thrust", Drilled_Shaft("1 3 2081 -1.411E5 0 1"), 0},
      {"drilled shaft 6243, no thrust", Drilled_Shaft("1 3 6243 -7.839E4 0 1"), 209},
      {"drilled shaft 6243, no restraint", Drilled_Shaft("1 3 6243 0 5.2E4 1"), 268},
      {"drilled shaft 6243, neither", Drilled_Shaft("1 3 6243 0 0 1"), 0},
      {"drilled shaft 2280, no restraint", Drilled_Shaft("1 3 2280 0 1.943E4 1"), 0},
      {"drilled shaft 2280, no thrust", Drilled_Shaft("1 3 2280 -8.656E4 0 1"), 0},
      {"free-head pile, no restraint", Free_Head_Pile("1 3 6.684E4 0 6.986E5 1"), 0},
      {"free-head pile, no thrust", Free_Head_Pile("1 3 6.684E4 -8.643E7 0 1"), 0},
      {"drilled shaft 1057, no thrust", Drilled_Shaft("1 1 1057 -8.911E4 0 1"), 209},
      {"drilled shaft 1057, no moment", Drilled_Shaft("1 1 1057 0 2.003E4 1"), 0},
      {"free-head pile case 2, no thrust", Free_Head_Pile_Two_Cases("2 1 9.341E4 0 0 1"), 0},
      {"free-head pile case 2 at 51 kips, no thrust",
       Free_Head_Pile_Two_Cases("2 1 5.118E4 0 0 1"), 0},
      {"elastic free-head pile 2000, no thrust", Elastic_Free_Head_Pile("1 1 2000.0 0.0 0.0 1"), 0},
      {"elastic free-head pile slow near buckling, no thrust",
       Elastic_Free_Head_Pile("1 1 60000.0 0.0 0.0 1", "100.0", "30"), 0},
      {"elastic free-head pile 30000, no restraint",
       Elastic_Free_Head_Pile("1 3 30000.0 0.0 2.0E6 1", "1.0E4"), 0},
      {"elastic free-head pile 30000, no thrust",
       Elastic_Free_Head_Pile("1 3 30000.0 -3.0E8 0.0 1", "1.0E4"), 0},
      {"elastic free-head pile 1E5, no thrust", Elastic_Free_Head_Pile("1 3 1.0E5 -1.0E10 0.0 1"),
       268},
      {"elastic free-head pile 1E5, no restraint", Elastic_Free_Head_Pile("1 3 1.0E5 0.0 1.0E8 1"),
       268},
      {"elastic free-head pile 1E5, neither", Elastic_Free_Head_Pile("1 3 1.0E5 0.0 0.0 1"), 0},
      {"elastic free-head pile 1E6, no thrust", Elastic_Free_Head_Pile("1 3 1.0E6 -1.0E8 0.0 1"),
       209},
      {"elastic free-head pile 1E6, no restraint", Elastic_Free_Head_Pile("1 3 1.0E6 0.0 5.0E7 1"),
       209},
      {"elastic free-head pile 1E6, neither", Elastic_Free_Head_Pile("1 3 1.0E6 0.0 0.0 1"), 209},
      {"elastic pile at 1 in held, no thrust", Elastic_Pile_Case("1 4 1.0 0.0 0.0 1", "1.0"), 209},
      {"elastic pile under -1E5 lb, no thrust", Elastic_Pile_Case("1 1 -1.0E5 0.0 0.0 1", "0.5"),
       209},
  };
  for (const Without& r : kRows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(Run_QGO(r.Input).i_Result, r.i_Result);
  }
  // The elastic pile without its thrust: the head deflection that the
  // limits of 0.5 and 1 in fall either side of, against the long-pile
  // closed form 2 H beta / (k b) within the 0.5 % of 100 increments.
  const QGO_Run Run = Run_QGO(Elastic_Pile("0.0", "100.0"));
  ASSERT_EQ(Run.i_Result, 0);
  const double rd_Head = Last_Iteration_Line(Run.Messages).rd_Head;
  const double I = 3.141592653589793 / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  const double beta = std::pow(100.0 * 24.0 / (4.0 * 29.0e6 * I), 0.25);
  const double rd_Expected = 2.0 * 1.0e5 * beta / (100.0 * 24.0);
  EXPECT_NEAR(rd_Head, rd_Expected, 5e-3 * rd_Expected);
  EXPECT_GT(rd_Head, 0.5);
  EXPECT_LT(rd_Head, 1.0);
}

// The block texts of runtime error 68 that the outputs guide quotes stand in
// the blocks of runs that blame both loads or the lateral load.
TEST(FailureBlame, TheOutputsGuideQuotesTheBlocksOfBothAndOfTheLateralLoad) {
  std::string Guide = Read_Whole_File(std::filesystem::path(QUARN_SOURCE_DIR) / "docs" / "outputs.md");
  for (char& c : Guide) {
    if (c == '\n') c = ' ';
  }
  struct Quote {
    const char* Name;
    std::string Input;
    std::vector<const char*> Texts;
  };
  const Quote kQuotes[] = {
      {"lateral load", Free_Head_Pile("1 1 1.328E5 0.0 8.799E5 1"),
       {"cannot hold, and the case does not hold without its axial thrust either, so no "
        "response can be reported:",
        "Check the pile-head loads and the soil properties for accuracy, and increase the "
        "diameter and/or length of the pile if necessary."}},
      {"both", Drilled_Shaft("1 3 6243 -7.839E4 5.2E4 1"),
       {"It takes both: reduce the axial thrust and give a rotational restraint of 0 or more "
        "(or a negative one smaller in size), or stiffen the pile"}},
  };
  for (const Quote& q : kQuotes) {
    SCOPED_TRACE(q.Name);
    const QGO_Run Run = Run_QGO(q.Input);
    ASSERT_EQ(Run.i_Result, 268);
    for (const char* Text : q.Texts) {
      EXPECT_TRUE(Contains(Joined_Block(Run.Report), Text)) << Text;
      EXPECT_TRUE(Contains(Guide, Text)) << Text;
    }
  }
}

// The run gave up after more than ten iterations, its head beyond the limit
// and the last change of deflection far from converged: the path of a case
// that gives up, not of one that converged beyond the limit. The error block
// is written once, in each file, of that last solution, and the solutions
// made to find what to blame left no iteration line of their own.
void Expect_Gave_Up(const std::string& Messages, const std::string& Report, double rd_Limit,
                    double rd_Tolerance) {
  const Iteration_Line Last = Last_Iteration_Line(Messages);
  EXPECT_GT(Last.k, 10);
  EXPECT_GE(std::fabs(Last.rd_Head), rd_Limit);
  EXPECT_GT(std::fabs(Last.rd_dYmax), rd_Tolerance);
  EXPECT_EQ(Count_Of(Messages, "\nIteration 1,"), 1);
  EXPECT_EQ(Count_Of(Messages, "**** Runtime Error No."), 1);
  EXPECT_EQ(Count_Of(Report, "**** Runtime Error No."), 1);
}

// The example pile under a lateral load of 1E6 lb, far more than its sand
// can carry: the iterations run out beyond the limit of 100 in on secant
// springs of almost nothing, on which any compression is past the pole. With
// no thrust, a tension, or any compression, and under a negative restraint
// the pile cannot hold too, the lateral load is to blame: runtime error 9,
// whose block reports the last solution of the case itself.
TEST(GiveUpBlame, ALateralLoadTheSoilCannotCarryIsRuntimeErrorNine) {
  const std::string Example = Read_Whole_File(Examples_Folder() / "free_head_pile.inp");
  const std::string kCase = "1 1 20000.0 0.0 50000.0 1\n";
  ASSERT_NE(Example.find(kCase), std::string::npos);
  for (const char* Case : {"1 1 1.0E6 0.0 0.0 1\n", "1 1 1.0E6 0.0 -1.0 1\n",
                           "1 1 1.0E6 0.0 1.0 1\n", "1 1 1.0E6 0.0 1000.0 1\n",
                           "1 1 1.0E6 0.0 50000.0 1\n", "1 3 1.0E6 -8.0E8 0.0 1\n",
                           "1 3 1.0E6 -8.0E8 1.0 1\n", "1 3 1.0E6 -8.0E8 50000.0 1\n"}) {
    SCOPED_TRACE(Case);
    std::string Input = Example;
    Input.replace(Input.find(kCase), kCase.size(), Case);
    const QGO_Run Run = Run_QGO(Input);
    EXPECT_EQ(Run.i_Result, 209) << Run.Report;
    Expect_Gave_Up(Run.Messages, Run.Report, 100.0, 1.0e-5);
    Expect_Error_Nine_Of_The_Last_Iteration(Run);
  }
}

// A 40-ft elastic pipe (24 in x 0.5 in) in soft clay (c = 300 psf, eps50
// 0.02) under a shear of 20 kips: the clay carries the shear alone, but as
// it softens it no longer holds a thrust of 3000 kips, nor a negative
// rotational restraint of 2.5E8 in-lb/rad, and the iterations run out far
// beyond the limit. The same case without that load (the elastic section's
// stiffness does not depend on the thrust, so a case without the thrust is
// all the thrust's term) converges within the limit: the load is to blame,
// runtime error 68 names it.
TEST(GiveUpBlame, ALoadWithoutWhichTheCaseHoldsIsBlamedWhenTheCaseGivesUp) {
  struct Row {
    const char* Name;
    int i_Type;
    double rd_Restraint;  // in-lb/rad, type 3
    double rd_Thrust;     // lb
    const char* Problem;  // the block's first line of its problem
    const char* Detail;   // after "Load case 1, "
  };
  const Row kRows[] = {
      {"thrust", 1, 0.0, 3.0e6,
       "Problem:  The axial thrust of the case named below exceeds the buckling load\n",
       "axial thrust = 0.3000000E+07 lbs.\n"},
      {"restraint", 3, -2.5e8, 0.0,
       "Problem:  The negative pile-head rotational restraint of the case named\n",
       "pile-head rotational restraint = -0.2500000E+09 in-lb/rad.\n"},
      {"restraint with a thrust", 3, -2.5e8, 1.0e5,
       "Problem:  The negative pile-head rotational restraint of the case named\n",
       "pile-head rotational restraint = -0.2500000E+09 in-lb/rad, axial thrust = "
       "0.1000000E+06 lbs.\n"},
  };
  constexpr double kLimit = 200.0;      // in, the input's MaxDeflectionLimit
  constexpr double kTolerance = 1e-5;   // in
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.Name);
    Pile_Spec Pile = Soft_Clay_Pipe(300.0, 0.02, {r.i_Type, 20000.0, r.rd_Restraint, r.rd_Thrust});
    const Pile_Run Run = Run_Pile(Pile, false);
    EXPECT_EQ(Run.i_Result, 268) << Run.Report;
    Expect_Gave_Up(Run.Messages, Run.Report, kLimit, kTolerance);
    for (const std::string* Text : {&Run.Report, &Run.Messages}) {
      EXPECT_TRUE(Contains(*Text, "**** Runtime Error No. 68 ****\n\n" + std::string(r.Problem)));
      EXPECT_TRUE(Contains(*Text, "          Load case 1, " + std::string(r.Detail)));
      EXPECT_FALSE(Contains(*Text, "Runtime Error No. 9 "));
    }
    // Without the load it blames, the case holds.
    if (r.i_Type == 3) {
      Pile.Cases[0].rd_Value_2 = 0.0;
    } else {
      Pile.Cases[0].rd_Thrust = 0.0;
    }
    const Pile_Run Without = Run_Pile(Pile, false);
    ASSERT_EQ(Without.i_Result, 0) << Without.Report;
    EXPECT_LT(std::fabs(Head_Deflection(Without)), kLimit);
  }
}

// The solutions made to find what a failure blames leave nothing in the
// run. Soft clay stronger than 1250 psf records warning -3041 at every node
// of every p-y pass: 101 nodes times the first pass and one after each
// iteration before the last. A 40-ft pipe in it under 1E7 lb gives up after
// eleven iterations with no thrust (nothing to blame: no second solution)
// and with 1 or 1000 lb (solved again without the thrust, which does not
// hold either): the same runtime error 9 and the same count of warnings.
TEST(GiveUpBlame, TheSolutionsMadeToFindTheBlameLeaveNoTrace) {
  for (const double P : {0.0, 1.0, 1000.0}) {
    SCOPED_TRACE(P);
    const Pile_Spec Pile = Soft_Clay_Pipe(1500.0, 0.005, {1, 1.0e7, 0.0, P});
    const Pile_Run Run = Run_Pile(Pile, false);
    EXPECT_EQ(Run.i_Result, 209) << Run.Report;
    Expect_Gave_Up(Run.Messages, Run.Report, 200.0, 1e-5);
    const int k = Last_Iteration_Line(Run.Messages).k;
    EXPECT_EQ(k, 11);
    EXPECT_TRUE(Contains(Run.Report, "The following warning was reported " +
                                         std::to_string(101 * k) + " times\n"));
    EXPECT_EQ(Count_Of(Run.Report, "The following warning was reported"), 1);
  }
}

}  // namespace
