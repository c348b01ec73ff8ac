// Solutions past the buckling load through QGO: refused as runtime error 68 where the closed forms say the pile buckles, kept below.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "run/quarn.h"

#include "base/edit_descriptors.hpp"
#include "engine/pile_solver.hpp"
#include "engine/solution_stability.hpp"
#include "model/node_results.hpp"
#include "model/pile_solution.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/pile_input.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
// The steel pipe: 24 in outside diameter, 0.5 in wall, E 29E6 psi.
constexpr double kDiameter = 24.0;  // in
const double kEI = 29.0e6 * kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));  // lb-in^2
// Soil code 16 with ks = 100 pci: Es = ks b.
constexpr double kEs = 100.0 * kDiameter;  // psi

// Critical thrusts of the pipe on uniform springs Es (lb). A short pile is
// rigid: free head, it turns about its middle, P = Es L^2 / 12; with the head
// deflection held it turns about the head, P = Es L^2 / 3. A long pile
// buckles at its free tip whatever its head, P = sqrt(Es EI).
double Short_Free_Head(double L_ft) { return kEs * std::pow(12.0 * L_ft, 2) / 12.0; }
double Short_Held_Head(double L_ft) { return kEs * std::pow(12.0 * L_ft, 2) / 3.0; }
double Long_Pile(double) { return std::sqrt(kEs * kEI); }

Pile_Spec Pipe_On_Subgrade(double L_ft, int i_Type, double rd_Value_1, double rd_Thrust) {
  Pile_Spec Pile;
  Pile.rd_Convergence_Tolerance = 1.0e-7;
  Pile.Sections = {{L_ft, kDiameter, 0.5}};
  Soil_Layer_Spec Layer = Make_Layer(16, 0.0, L_ft + 10.0, 110.0);
  Layer.rd_k[0] = Layer.rd_k[1] = 100.0;
  Pile.Layers = {Layer};
  Pile.Cases = {{i_Type, rd_Value_1, 0.0, rd_Thrust}};
  return Pile;
}

const char* const kRefusalHeading = "**** Runtime Error No. 68 ****";

// The refusal block of load case 1 with the thrust rd_Thrust (lb or kN) in
// the report and the run-message file, with no results of the case.
void Expect_Refused(const Pile_Run& Run, double rd_Thrust, const char* Force_Label) {
  // Seven significant digits: a refused thrust and an accepted one beside it
  // do not print alike.
  std::string Thrust = Format_E(rd_Thrust, 15, 7);
  Thrust.erase(0, Thrust.find_first_not_of(' '));
  EXPECT_EQ(Run.i_Result, 268) << Run.Report;
  for (const std::string* File : {&Run.Report, &Run.Messages}) {
    EXPECT_TRUE(Contains(*File, kRefusalHeading));
    EXPECT_TRUE(Contains(*File, "Problem:  The axial thrust of the case named below exceeds the "
                                "buckling load\n"));
    EXPECT_TRUE(Contains(*File, "          Load case 1, axial thrust = " + Thrust + " " +
                                    Force_Label + ".\n"));
  }
  EXPECT_TRUE(Contains(Run.Report, "Quarn ended prematurely due to runtime error number RUN00068"));
  EXPECT_TRUE(Run.Plot.Nodes_Of_Case(1).empty());
  EXPECT_FALSE(Contains(Run.Report, "Output Verification:"));
}

TEST(PastBuckling, RefusalBeginsAtTheClosedFormCriticalThrust) {
  struct Row {
    const char* Name;
    double L_ft;
    int i_Type;          // 1 free head, 2 fixed head, 4 head deflection held
    double rd_Value_1;   // shear lb (types 1, 2) or head deflection in (type 4)
    double (*Critical)(double L_ft);
    double rd_Ratio;     // thrust / critical thrust
    bool b_Refused;
  };
  const Row kRows[] = {
      {"short, free head", 6.0, 1, 10000.0, Short_Free_Head, 0.97, false},
      {"short, free head", 6.0, 1, 10000.0, Short_Free_Head, 1.03, true},
      {"short, free head", 6.0, 1, 10000.0, Short_Free_Head, 1.5, true},
      // Far above, the deflection has the load's sign again.
      {"short, free head", 6.0, 1, 10000.0, Short_Free_Head, 10.0, true},
      {"short, free head, no shear", 6.0, 1, 0.0, Short_Free_Head, 0.97, false},
      {"short, free head, no shear", 6.0, 1, 0.0, Short_Free_Head, 1.03, true},
      {"short, head deflection held", 6.0, 4, 0.1, Short_Held_Head, 0.97, false},
      {"short, head deflection held", 6.0, 4, 0.1, Short_Held_Head, 1.03, true},
      {"short, head deflection held", 6.0, 4, 0.1, Short_Held_Head, 1.5, true},
      // Twice the free-head critical thrust: the held head holds it.
      {"short, head deflection held", 6.0, 4, 0.1, Short_Held_Head, 0.5, false},
      {"long, free head", 60.0, 1, 10000.0, Long_Pile, 0.97, false},
      {"long, free head", 60.0, 1, 10000.0, Long_Pile, 1.03, true},
      {"long, free head", 60.0, 1, 10000.0, Long_Pile, 2.0, true},
      {"long, fixed head", 60.0, 2, 10000.0, Long_Pile, 0.97, false},
      {"long, fixed head", 60.0, 2, 10000.0, Long_Pile, 1.03, true},
  };
  for (const Row& r : kRows) {
    const double P = r.rd_Ratio * r.Critical(r.L_ft);
    SCOPED_TRACE(testing::Message() << r.Name << ", " << r.rd_Ratio << " x critical, P = " << P);
    const Pile_Run Run = Run_Pile(Pipe_On_Subgrade(r.L_ft, r.i_Type, r.rd_Value_1, P), false);
    if (r.b_Refused) {
      Expect_Refused(Run, P, "lbs");
      continue;
    }
    ASSERT_EQ(Run.i_Result, 0) << Run.Report;
    const double y = Head_Deflection(Run);
    if (r.i_Type == 4) {
      EXPECT_NEAR(y, r.rd_Value_1, 1e-9);
    } else if (r.rd_Value_1 == 0.0) {
      EXPECT_EQ(y, 0.0);  // no load: the straight pile
    } else {
      EXPECT_GT(y, 0.0);  // the deflection of the load's sign
    }
  }
}

// The same refusal in SI units names the thrust in kN.
TEST(PastBuckling, RefusalInSIUnitsNamesTheThrustInKilonewtons) {
  const double P = 1.5 * Short_Free_Head(6.0);
  const Pile_Run Run = Run_Pile(Pipe_On_Subgrade(6.0, 1, 10000.0, P), true);
  Expect_Refused(Run, P * kPoundToKilonewton, "kN");
}

// A short pile in sand: its secant moduli are never above the initial ones,
// k z, on which a rigid pile turning freely buckles at P = k L^3 / 36. Twice
// that thrust is refused whatever the deflections; a thrust far below it is a
// result with the load's sign.
TEST(PastBuckling, ShortSandPileRefusedAboveTheBoundOfItsInitialModuli) {
  constexpr double k = 90.0;  // pci
  constexpr double L_ft = 6.0;
  const double P_Bound = k * std::pow(12.0 * L_ft, 3) / 36.0;
  struct Row {
    double rd_Ratio;  // thrust / bound
    bool b_Refused;
  };
  for (const Row r : {Row{0.02, false}, Row{2.0, true}}) {
    SCOPED_TRACE(r.rd_Ratio);
    // A shear of about a quarter of what the short pile can carry.
    const double P = r.rd_Ratio * P_Bound;
    Pile_Spec Pile = Pipe_On_Subgrade(L_ft, 1, 3000.0, P);
    Soil_Layer_Spec Sand = Make_Layer(6, 0.0, L_ft + 10.0, 115.0);
    Sand.rd_Strength[0] = Sand.rd_Strength[1] = 32.0;
    Sand.rd_k[0] = Sand.rd_k[1] = k;
    Pile.Layers = {Sand};
    const Pile_Run Run = Run_Pile(Pile, false);
    if (r.b_Refused) {
      Expect_Refused(Run, P, "lbs");
      continue;
    }
    ASSERT_EQ(Run.i_Result, 0) << Run.Report;
    EXPECT_GT(Head_Deflection(Run), 0.0);
  }
}

// An LRFD run: combination 1 factors the thrust below the free-head critical
// thrust of the short pile and is reported; combination 2 factors it above
// and ends the run with runtime error 68 naming the combination.
TEST(PastBuckling, LRFDCombinationPastBucklingEndsTheRun) {
  const double P = Short_Free_Head(6.0);  // unfactored dead load thrust = the critical thrust
  const std::string Input =
      "QUARNP9\nTITLE\nLRFD past buckling\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD YES\n"
      "NumberPileIncrements\n100\nIterationsLimit\n200\nMaxDeflectionLimit\n200.0\n"
      "ConvergenceTolerance\n1.0E-7\nEND OPTIONS\n"
      "SECTIONS\n1\n1\n4\n6.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
      "SOIL LAYERS\n1\n16 0.0 16.0\n110 100\n110 100\n"
      "LRFD LOADS\n1\n1 1 10000.0 0.0 " + Exact_Number(P) + " 0\n"
      "LRFD FACTORS AND CASES\n2\n"
      "1 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nBelow: 0.9 DL\n"
      "2 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nAbove: 1.25 DL\nEND\n";
  const QGO_Run Run = Run_QGO(Input);
  EXPECT_EQ(Run.i_Result, 268) << Run.Report;
  Expect_In_Both_Files(Run, kRefusalHeading);
  Expect_In_Both_Files(Run, "          LRFD load combination 2, axial thrust = 0.1296000E+07 lbs.\n");
  EXPECT_TRUE(Contains(Run.Report, "for Lateral Loading for LRFD Load Case Number 1"));
  EXPECT_FALSE(Contains(Run.Report, "for Lateral Loading for LRFD Load Case Number 2"));
}

// The solver's own head deflection under the thrust P on the nodal model
// that the last QGO call left (its converged springs: code 16 springs do not
// depend on the deflection), in.
double Solved_Head_Deflection(double P) {
  Pile_Head_Condition.rd_Axial_Thrust = P;
  Solve_Pile_Deflections(1);
  return Node_Results.Y(1);
}

// The thrust at which the solver's head deflection under the fixed shear of
// the last run passes through infinity: the first change of its sign from
// rd_From up (thrusts 1 % apart), bisected to 1e-12 of it. 0 when none is
// found below 100 times rd_From.
double Solved_Pole(double rd_From) {
  double lo = rd_From;
  for (double hi = 1.01 * rd_From; hi < 100.0 * rd_From; lo = hi, hi *= 1.01) {
    if (Solved_Head_Deflection(hi) > 0.0) continue;
    while (hi - lo > 1.0e-12 * hi) {
      const double mid = 0.5 * (lo + hi);
      (Solved_Head_Deflection(mid) > 0.0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
  }
  return 0.0;
}

// The 6-ft pipe on code 16 springs, free head under 10 kips, in sections
// whose bending stiffness changes along it: refusal begins where the
// solver's own head deflection passes through infinity, also where the last
// increment is stiffer or softer than the rest (the tip node's own stiffness
// takes no part: the last increment bends with the node above the tip) and
// where the pile stiffens with depth.
TEST(PastBuckling, RefusalBeginsAtTheSolversOwnPole) {
  constexpr double E = 29.0e6;  // psi
  struct Row {
    const char* Name;
    std::vector<Pipe_Section_Spec> Sections;
  };
  const Row kRows[] = {
      {"one section", {{6.0, kDiameter, 0.5, E}}},
      {"last increment ten times stiffer", {{5.97, kDiameter, 0.5, E}, {0.03, kDiameter, 0.5, 10.0 * E}}},
      {"last increment ten times softer", {{5.97, kDiameter, 0.5, E}, {0.03, kDiameter, 0.5, 0.1 * E}}},
      {"stiffer with depth",
       {{2.0, kDiameter, 0.5, E}, {2.0, kDiameter, 0.5, 2.0 * E}, {2.0, kDiameter, 0.5, 4.0 * E}}},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.Name);
    Pile_Spec Pile = Pipe_On_Subgrade(6.0, 1, 10000.0, 1.0e5);
    Pile.Sections = r.Sections;
    ASSERT_EQ(Run_Pile(Pile, false).i_Result, 0);
    const double P_Pole = Solved_Pole(1.0e5);
    ASSERT_GT(P_Pole, 0.0);
    // Either side of the pole by half a percent: below, the result is the
    // solver's own deflection, large and of the load's sign; above, refused.
    // Farther below and above alike.
    for (const double rd_Ratio : {0.6, 0.995}) {
      SCOPED_TRACE(rd_Ratio);
      Pile.Cases[0].rd_Thrust = rd_Ratio * P_Pole;
      const Pile_Run Run = Run_Pile(Pile, false);
      ASSERT_EQ(Run.i_Result, 0) << Run.Report;
      const double y = Head_Deflection(Run);
      constexpr double kPlotDigits = 1.0e-6;  // E15.7 of the plot record
      EXPECT_NEAR(y / Solved_Head_Deflection(rd_Ratio * P_Pole), 1.0, kPlotDigits);
      EXPECT_GT(y, 0.0);
    }
    for (const double rd_Ratio : {1.005, 1.5}) {
      SCOPED_TRACE(rd_Ratio);
      Pile.Cases[0].rd_Thrust = rd_Ratio * P_Pole;
      Expect_Refused(Run_Pile(Pile, false), rd_Ratio * P_Pole, "lbs");
    }
  }
}

// The first thrust the stability test refuses on the nodal model that the
// last QGO call left, searched from rd_From up (thrusts 1 % apart) and
// bisected to 1e-9 of it; 0 when none is refused below 10000 times rd_From.
double Refusal_On_Last_Model(double rd_From) {
  auto Refused = [](double P) {
    Pile_Head_Condition.rd_Axial_Thrust = P;
    Solve_Pile_Deflections(1);
    return !Is_Solution_Stable();
  };
  double lo = rd_From;
  for (double hi = rd_From; hi < 1.0e4 * rd_From; lo = hi, hi *= 1.01) {
    if (!Refused(hi)) continue;
    while (hi - lo > 1.0e-9 * hi) {
      const double mid = 0.5 * (lo + hi);
      (Refused(mid) ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
  }
  return 0.0;
}

// The 8-ft pipe on code 16 springs of 150 pci, whose last 0.04 ft (the tip
// node alone) is 1/20 to 20 times as stiff as the rest: under every head
// type it is a result half a percent below the thrust the uniform pile is
// refused from, the same result, and refused half a percent above it. Where
// the tip is stiffer, every larger thrust up to 100 times is refused too:
// the tip row once let such a pile through between its second and third
// poles, and under a held head deflection and slope never refused it.
TEST(PastBuckling, TheTipNodesOwnStiffnessDoesNotMoveTheBucklingLoad) {
  constexpr double E = 29.0e6;  // psi
  constexpr double L_ft = 8.0;
  struct Head {
    int i_Type;
    double rd_Value_1;  // shear lbs (1-3) or head deflection in (4, 5)
    double rd_Value_2;  // moment, slope or rotational stiffness
  };
  const Head kHeads[] = {{1, 8000.0, 0.0}, {2, 8000.0, 0.0}, {3, 8000.0, 1.0e10},
                         {4, 0.1, 0.0},    {5, 0.1, 0.0}};
  for (const Head& Hd : kHeads) {
    SCOPED_TRACE(testing::Message() << "head type " << Hd.i_Type);
    Pile_Spec Uniform = Pipe_On_Subgrade(L_ft, Hd.i_Type, Hd.rd_Value_1, 1.0e4);
    Uniform.Layers[0].rd_k[0] = Uniform.Layers[0].rd_k[1] = 150.0;
    Uniform.Cases[0].rd_Value_2 = Hd.rd_Value_2;
    ASSERT_EQ(Run_Pile(Uniform, false).i_Result, 0);
    const double P_Uniform = Refusal_On_Last_Model(1.0e4);
    ASSERT_GT(P_Uniform, 0.0);
    for (const double rd_Tip_Ratio : {0.05, 0.1, 10.0, 20.0}) {
      SCOPED_TRACE(testing::Message() << "tip " << rd_Tip_Ratio << " x");
      Pile_Spec Pile = Uniform;
      Pile.Sections = {{L_ft - 0.04, kDiameter, 0.5, E},
                       {0.04, kDiameter, 0.5, rd_Tip_Ratio * E}};
      for (const double rd_Ratio : {0.995, 1.005, 1.5, 3.0, 11.2, 62.0, 100.0}) {
        if (rd_Ratio > 1.005 && rd_Tip_Ratio < 1.0) break;
        SCOPED_TRACE(testing::Message() << rd_Ratio << " x the uniform pile's refusal");
        const double P = rd_Ratio * P_Uniform;
        Pile.Cases[0].rd_Thrust = P;
        const Pile_Run Run = Run_Pile(Pile, false);
        if (rd_Ratio > 1.0) {
          Expect_Refused(Run, P, "lbs");
          continue;
        }
        ASSERT_EQ(Run.i_Result, 0) << Run.Report;
        Pile_Spec Same = Uniform;
        Same.Cases[0].rd_Thrust = P;
        const Pile_Run Uniform_Run = Run_Pile(Same, false);
        ASSERT_EQ(Uniform_Run.i_Result, 0);
        // Every node's depth, deflection, moment, shear and soil reaction as
        // written; only the tip's bending stiffness differs.
        const auto Nodes = Run.Plot.Nodes_Of_Case(1);
        const auto Uniform_Nodes = Uniform_Run.Plot.Nodes_Of_Case(1);
        ASSERT_EQ(Nodes.size(), Uniform_Nodes.size());
        for (std::size_t i = 0; i < Nodes.size(); ++i) {
          for (std::size_t j = 0; j < 5; ++j)
            EXPECT_EQ(Nodes[i]->Values.at(j), Uniform_Nodes[i]->Values.at(j)) << Nodes[i]->Tag;
        }
      }
    }
  }
}

// A tip shear never fails the test, whatever it is at the last pass: a
// long pile under a shear of 100 lb and a thrust of 1 lb, with a tip-shear
// curve, is a result at every length (the same pile without the curve
// carries a million pounds).
TEST(PastBuckling, ATipShearNeverRefusesASolution) {
  for (const double L_ft : {30.0, 34.0, 64.0, 70.0, 80.0}) {
    SCOPED_TRACE(L_ft);
    Pile_Spec Pile = Pipe_On_Subgrade(L_ft, 1, 100.0, 1.0);
    Pile.Layers[0].rd_Bottom = 80.0;
    Pile.rd_Convergence_Tolerance = 1.0e-5;
    Pile.Tip_Shear = {{0.0, 0.5}, {1.0, 1.5}};
    const Pile_Run Run = Run_Pile(Pile, false);
    ASSERT_EQ(Run.i_Result, 0) << Run.Report;
    EXPECT_GT(Head_Deflection(Run), 0.0);
  }
}

// Past its pole the pile's solution runs far out, and a case there is past
// buckling whether or not its deflection passes the limit: the 10-ft pipe
// on springs of 50 pci, free head under 10 kips, from a ten-thousandth above
// its pole (where it once ended with runtime error 9). Just below the pole
// the deflection is beyond the limit and error 9 stays.
TEST(PastBuckling, BeyondTheDeflectionLimitPastThePoleIsPastBuckling) {
  Pile_Spec Pile = Pipe_On_Subgrade(10.0, 1, 10000.0, 1.0e5);
  Pile.Layers[0].rd_k[0] = Pile.Layers[0].rd_k[1] = 50.0;
  Pile.rd_Convergence_Tolerance = 1.0e-5;
  ASSERT_EQ(Run_Pile(Pile, false).i_Result, 0);
  const double P_Pole = Solved_Pole(1.0e5);
  ASSERT_GT(P_Pole, 0.0);
  for (const double rd_Ratio : {0.9999, 1.0001, 1.001, 1.003}) {
    SCOPED_TRACE(rd_Ratio);
    Pile.Cases[0].rd_Thrust = rd_Ratio * P_Pole;
    const Pile_Run Run = Run_Pile(Pile, false);
    if (rd_Ratio > 1.0) {
      Expect_Refused(Run, rd_Ratio * P_Pole, "lbs");
      EXPECT_FALSE(Contains(Run.Report, "Runtime Error No. 9 "));
    } else {
      EXPECT_EQ(Run.i_Result, 209) << Run.Report;
    }
  }
}

// A thrust of less than a pound can be past buckling too: a 5-ft pipe of
// E = 0.01 psi on springs of 0.001 pci, whose pole lies near 0.78 lb.
TEST(PastBuckling, AThrustBelowOnePoundPastItsPoleIsRefused) {
  Pile_Spec Pile = Pipe_On_Subgrade(5.0, 1, 0.001, 0.1);
  Pile.Sections[0].rd_Modulus = 0.01;
  Pile.Layers[0].rd_k[0] = Pile.Layers[0].rd_k[1] = 0.001;
  Pile.rd_Convergence_Tolerance = 1.0e-5;
  ASSERT_EQ(Run_Pile(Pile, false).i_Result, 0);
  const double P_Pole = Solved_Pole(0.1);
  ASSERT_GT(P_Pole, 0.7);
  ASSERT_LT(P_Pole, 0.9);
  Pile.Cases[0].rd_Thrust = 0.95;
  Expect_Refused(Run_Pile(Pile, false), 0.95, "lbs");
  Pile.Cases[0].rd_Thrust = 0.98 * P_Pole;
  EXPECT_EQ(Run_Pile(Pile, false).i_Result, 0);
}

// A negative pile-head rotational restraint turns the head the way it
// already turns. The example pile, with its load line under a restraint,
// is refused with the restraint named (and a thrust, where there is one)
// from where its pile can no longer resist it, down to any negative value,
// whatever the thrust; a restraint it can resist, and every positive one,
// is its response.
TEST(PastBuckling, ANegativeRestraintThePileCannotHoldIsRefusedByName) {
  const std::string Example = Read_Whole_File(Examples_Folder() / "free_head_pile.inp");
  const std::string kCase = "1 1 20000.0 0.0 50000.0 1\n";
  ASSERT_NE(Example.find(kCase), std::string::npos);
  struct Row {
    const char* Restraint;  // in-lb/rad
    const char* Thrust;     // lb
    const char* Detail;     // after "Load case 1, " when refused; nullptr: a result
  };
  const Row kRows[] = {
      {"-3.5E8", "0.0", nullptr},
      {"1.0E9", "0.0", nullptr},
      {"1.0E12", "1.0", nullptr},
      {"-8.0E8", "0.0", "pile-head rotational restraint = -0.8000000E+09 in-lb/rad."},
      {"-8.0E8", "1.0",
       "pile-head rotational restraint = -0.8000000E+09 in-lb/rad, axial thrust = "
       "0.1000000E+01 lbs."},
      {"-2.1E10", "1.0",
       "pile-head rotational restraint = -0.2100000E+11 in-lb/rad, axial thrust = "
       "0.1000000E+01 lbs."},
      {"-1.0E15", "-5.0E4",
       "pile-head rotational restraint = -0.1000000E+16 in-lb/rad, axial thrust = "
       "-0.5000000E+05 lbs."},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(testing::Message() << r.Restraint << ", thrust " << r.Thrust);
    std::string Input = Example;
    Input.replace(Input.find(kCase), kCase.size(),
                  std::string("1 3 20000.0 ") + r.Restraint + " " + r.Thrust + " 1\n");
    const QGO_Run Run = Run_QGO(Input);
    if (r.Detail == nullptr) {
      EXPECT_EQ(Run.i_Result, 0) << Run.Report;
      continue;
    }
    EXPECT_EQ(Run.i_Result, 268) << Run.Report;
    Expect_In_Both_Files(Run, std::string(kRefusalHeading) +
                                  "\n\nProblem:  The negative pile-head rotational restraint "
                                  "of the case named\n");
    Expect_In_Both_Files(Run, std::string("          Load case 1, ") + r.Detail + "\n");
    EXPECT_FALSE(Contains(Run.Report, "exceeds the buckling load"));
    EXPECT_FALSE(Contains(Run.Report, "Output Summary for Load Case No. 1:"));
  }
}

// The restraint's refusal in SI names it in kN-m/rad.
TEST(PastBuckling, ANegativeRestraintIsNamedInKilonewtonMetresPerRadianInSIUnits) {
  Pile_Spec Pile = Pipe_On_Subgrade(60.0, 3, 10000.0, 0.0);
  Pile.Cases[0].rd_Value_2 = -1.0e11;  // in-lb/rad
  const Pile_Run SI = Run_Pile(Pile, true);
  EXPECT_EQ(SI.i_Result, 268) << SI.Report;
  const std::string Restraint = Format_E(-1.0e11 * kPoundToKilonewton * kInchToMetre, 15, 7);
  for (const std::string* File : {&SI.Report, &SI.Messages}) {
    EXPECT_TRUE(Contains(*File, "          Load case 1, pile-head rotational restraint = " +
                                    Restraint.substr(Restraint.find_first_not_of(' ')) +
                                    " kN-m/rad.\n"));
  }
}

// A decimal-comma run names the refused thrust with a comma, in both files.
TEST(PastBuckling, RefusalInADecimalCommaRunNamesTheThrustWithAComma) {
  const double P = 1.5 * Short_Free_Head(6.0);
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Pile_Input_Text(Pipe_On_Subgrade(6.0, 1, 10000.0, P), false));
  EXPECT_EQ(QGO(0, 2), 268);
  std::string Thrust = Format_E(P, 15, 7, Decimal_Symbol::Comma);
  Thrust.erase(0, Thrust.find_first_not_of(' '));
  ASSERT_NE(Thrust.find(','), std::string::npos);
  for (const char* Name : {"run.out", "run.msg"}) {
    SCOPED_TRACE(Name);
    EXPECT_TRUE(Contains(Folder.Read_File(Name), "          Load case 1, axial thrust = " + Thrust +
                                                     " lbs.\n"));
  }
}

}  // namespace
