// No value that is not finite reaches a result through QGO: runtime error 88 names where it would have.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// A 60 ft pile on an elastic subgrade (k = 100 pci). `Section` is the
// SECTIONS block after its count, `Options` extra option lines, `Blocks`
// the blocks after the soil, before LOADING.
std::string Guard_Input(const std::string& Section, const std::string& Options,
                        const std::string& Blocks, const std::string& Case) {
  return "QUARNP9\nTITLE\nresult guard\n\n\n\n\nOPTIONS\nUnits USCS\n" + Options +
         "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
         "END OPTIONS\nSECTIONS\n1\n" + Section +
         "SOIL LAYERS\n1\n16 0.0 70.0\n110 100\n110 100\n" + Blocks + "LOADING\n1\n" + Case +
         "END\n";
}

// An elastic circular section whose area is so small that any axial thrust
// over it is beyond the range of the arithmetic: the combined stress P/A of
// every node is infinite, while bending (EI from the inertia) is ordinary.
const char* const kTinyAreaSection =
    "1\n11\n60.0\n2\n29000000.0\n24.0\n24.0\n1.0E-306\n1.0E-306\n2500.0\n2500.0\n";
const char* const kPipeSection = "1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";

struct Guard_Case {
  const char* Name;
  std::string Input;
  const char* Detail;  // the detail line of the block, after its ten blanks
  const char* Done;    // a run-message line the run reaches before the error ("" none)
};

TEST(ResultGuard, ValueThatIsNotFiniteEndsTheRunWithRuntimeError88NamingWhere) {
  const Guard_Case kCases[] = {
      {"load case: the thrust over the area",
       Guard_Input(kTinyAreaSection, "", "", "1 1 10000.0 0.0 1000.0 1\n"),
       "Load case 1, node 1 at a depth of 0 ft: the combined stress is Infinity.", ""},
      // Past the buckling load as well (sqrt(Es EI) is about 1.3e7 lbs): a
      // value that is not finite is the first fault named.
      {"load case past buckling: the results are checked before the stability",
       Guard_Input(kTinyAreaSection, "", "", "1 1 10000.0 0.0 1.0E8 1\n"),
       "Load case 1, node 1 at a depth of 0 ft: the combined stress is Infinity.", ""},
      {"pushover step: its own thrust",
       Guard_Input(kTinyAreaSection, "ComputePushover YES\n",
                   "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n2.0\n0.5\n1000.0\n",
                   "1 1 10000.0 0.0 0.0 1\n"),
       "Pushover step 1, node 1 at a depth of 0 ft: the combined stress is Infinity.",
       "Completed Analysis for Load Case 1"},
      {"buckling trial: the first trial has no thrust, the second has",
       Guard_Input(kTinyAreaSection, "ComputePileBuckling YES\n",
                   "PILE BUCKLING ANALYSIS DATA\n0\n3\n10000.0\n0.0\n0.0\n0.0\n1000.0\n",
                   "1 1 10000.0 0.0 0.0 1\n"),
       "Buckling trial 2, node 1 at a depth of 0 ft: the combined stress is Infinity.",
       "Computing lateral response of pile buckling trial 1"},
      // A y-multiplier of 1e308 near the head: the solution only sees a soft
      // spring there, but the printed curve at 2 ft multiplies its
      // deflections (0.0125 b steps, b = 24 in) past the largest number at
      // its seventh point, 6 x 0.3 in x 1e308.
      {"printed p-y curve: deflections times the y-multiplier",
       Guard_Input(kPipeSection, "UsePYModifiers YES\nPrintPYCurves YES\n",
                   "GROUPEFF\n4\n1 0.0 1.0 1.0E308\n2 5.0 1.0 1.0E308\n3 6.0 1.0 1.0\n"
                   "4 70.0 1.0 1.0\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 2.0\n2 20.0\n",
                   "1 1 10000.0 0.0 0.0 1\n"),
       "p-y curve of soil layer 1 at a depth of 2 ft, point 7: the deflection y is Infinity.",
       "The convergence criteria have been met for load case 1"},
      // A p-multiplier of 1e308 in a band from 1.85 to 2.15 ft that holds no
      // node (h = 0.6 ft): the solution sees the soil as it is, but the
      // printed curve at 2 ft multiplies its resistances (Es = k b = 2400
      // lb/in^2 times y = 0.3 in at point 2) past the largest number.
      {"printed p-y curve: resistances times the p-multiplier",
       Guard_Input(kPipeSection, "UsePYModifiers YES\nPrintPYCurves YES\n",
                   "GROUPEFF\n5\n1 0.0 1.0 1.0\n2 1.85 1.0 1.0\n3 2.0 1.0E308 1.0\n"
                   "4 2.15 1.0 1.0\n5 70.0 1.0 1.0\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 2.0\n"
                   "2 20.0\n",
                   "1 1 10000.0 0.0 0.0 1\n"),
       "p-y curve of soil layer 1 at a depth of 2 ft, point 2: the soil resistance p is Infinity.",
       "The convergence criteria have been met for load case 1"},
      // Sand of 1e307 pcf over sand: its resistance integral F1 leaves the
      // range of the arithmetic, while the pile sees only its initial modulus
      // k x; the layering table would print it before the load case.
      {"layering correction table: the resistance integral of a layer",
       "QUARNP9\nTITLE\nresult guard\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n"
       "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
       "END OPTIONS\nSECTIONS\n1\n" + std::string(kPipeSection) +
           "SOIL LAYERS\n2\n6 0.0 20.0\n1.0E307 36.0 90.0\n1.0E307 36.0 90.0\n"
           "6 20.0 70.0\n115.0 36.0 90.0\n115.0 36.0 90.0\nLOADING\n1\n1 1 20000.0 0.0 0.0 1\nEND\n",
       "Layering correction table, soil layer 1: the F1 integral is Infinity.",
       "Starting computations of layering depth corrections"},
  };
  for (const Guard_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const QGO_Run Run = Run_QGO(c.Input);
    EXPECT_EQ(Run.i_Result, 288) << Run.Messages;
    Expect_In_Both_Files(Run, "**** Runtime Error No. 88 ****\n\nProblem:  A value that is not a "
                              "finite number reached the results of the analysis:\n          " +
                                  std::string(c.Detail) + "\n");
    EXPECT_TRUE(Contains(Run.Report, "Quarn ended prematurely due to runtime error number RUN00088"));
    Expect_In_Both_Files(Run, "The analysis ended due to runtime error No. 88.");
    if (*c.Done != '\0') {
      EXPECT_TRUE(Contains(Run.Messages, c.Done));
    }
    // The value is not written: no infinity and no not-a-number stands in
    // the report or the plot file, only in the error's own line.
    EXPECT_NE(Non_Finite_Word(Run.Report), "");  // the error's line names the value
    std::string Report_Without_Block = Run.Report;
    const std::size_t i_At = Report_Without_Block.find(c.Detail);
    if (i_At != std::string::npos) Report_Without_Block.erase(i_At, std::string(c.Detail).size());
    EXPECT_EQ(Non_Finite_Word(Report_Without_Block), "");
    EXPECT_EQ(Non_Finite_Word(Run.Plot), "");
  }
}

}  // namespace
