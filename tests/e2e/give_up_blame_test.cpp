// A case that gives up beyond its deflection limit through QGO: runtime error 68 only where the case holds without the load it blames, else 9.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "tests/support/pile_input.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// The last iteration line of a run-message file: "Iteration k,   Y(top) =
// y, dYmax = d at node ...".
struct Iteration_Line {
  int k = 0;
  double rd_Head = NAN;   // Y(top)
  double rd_dYmax = NAN;  // largest change of deflection
};

Iteration_Line Last_Iteration(const std::string& Messages) {
  Iteration_Line Last;
  for (const std::string& Line : Lines_Of(Messages)) {
    if (Line.rfind("Iteration ", 0) != 0) continue;
    std::istringstream In(Line.substr(10));
    std::string Comma, Head_Label, Equals, dY_Label;
    Iteration_Line Read;
    In >> Read.k >> Comma >> Head_Label >> Equals >> Read.rd_Head;
    const std::size_t i_dY = Line.find("dYmax =");
    if (i_dY == std::string::npos) continue;
    Read.rd_dYmax = std::stod(Line.substr(i_dY + 7));
    Last = Read;
  }
  return Last;
}

int Count_Of(const std::string& Text, const std::string& Part) {
  int n = 0;
  for (std::size_t i = Text.find(Part); i != std::string::npos; i = Text.find(Part, i + 1)) ++n;
  return n;
}

// The run gave up after more than ten iterations, its head beyond the limit
// and the last change of deflection far from converged: the path of a case
// that gives up, not of one that converged beyond the limit. The error block
// is written once, in each file, of that last solution, and the solutions
// made to find what to blame left no iteration line of their own.
void Expect_Gave_Up(const std::string& Messages, const std::string& Report, double rd_Limit,
                    double rd_Tolerance) {
  const Iteration_Line Last = Last_Iteration(Messages);
  EXPECT_GT(Last.k, 10);
  EXPECT_GE(std::fabs(Last.rd_Head), rd_Limit);
  EXPECT_GT(std::fabs(Last.rd_dYmax), rd_Tolerance);
  EXPECT_EQ(Count_Of(Messages, "\nIteration 1,"), 1);
  EXPECT_EQ(Count_Of(Messages, "**** Runtime Error No."), 1);
  EXPECT_EQ(Count_Of(Report, "**** Runtime Error No."), 1);
}

const std::string kHeadLabel = "          The computed deflection of the pile head is ";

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
    Expect_In_Both_Files(Run, "**** Runtime Error No. 9 ****\n");
    EXPECT_FALSE(Contains(Run.Report, "Runtime Error No. 68"));
    // The block's head deflection is the last iteration's, to its four digits.
    const Iteration_Line Last = Last_Iteration(Run.Messages);
    for (const std::string* Text : {&Run.Report, &Run.Messages}) {
      const std::size_t i = Text->find(kHeadLabel);
      ASSERT_NE(i, std::string::npos);
      EXPECT_EQ(std::stod(Text->substr(i + kHeadLabel.size())), Last.rd_Head);
    }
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
    Pile_Spec Pile;
    Pile.rd_Convergence_Tolerance = kTolerance;
    Pile.Sections = {{40.0, 24.0, 0.5}};
    Soil_Layer_Spec Clay = Make_Layer(1, 0.0, 50.0, 110.0);
    Clay.rd_Strength[0] = Clay.rd_Strength[1] = 300.0;
    Clay.rd_Eps50[0] = Clay.rd_Eps50[1] = 0.02;
    Pile.Layers = {Clay};
    Pile.Cases = {{r.i_Type, 20000.0, r.rd_Restraint, r.rd_Thrust}};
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
    Pile_Spec Pile;
    Pile.rd_Convergence_Tolerance = 1e-5;
    Pile.Sections = {{40.0, 24.0, 0.5}};
    Soil_Layer_Spec Clay = Make_Layer(1, 0.0, 50.0, 110.0);
    Clay.rd_Strength[0] = Clay.rd_Strength[1] = 1500.0;
    Clay.rd_Eps50[0] = Clay.rd_Eps50[1] = 0.005;
    Pile.Layers = {Clay};
    Pile.Cases = {{1, 1.0e7, 0.0, P}};
    const Pile_Run Run = Run_Pile(Pile, false);
    EXPECT_EQ(Run.i_Result, 209) << Run.Report;
    Expect_Gave_Up(Run.Messages, Run.Report, 200.0, 1e-5);
    const int k = Last_Iteration(Run.Messages).k;
    EXPECT_EQ(k, 11);
    EXPECT_TRUE(Contains(Run.Report, "The following warning was reported " +
                                         std::to_string(101 * k) + " times\n"));
    EXPECT_EQ(Count_Of(Run.Report, "The following warning was reported"), 1);
  }
}

}  // namespace
