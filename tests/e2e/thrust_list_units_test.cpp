// The axial-thrust list through QGO: whichever writer left it, it holds kips, and a case's thrust finds its table.
#include <gtest/gtest.h>

#include <string>

#include "model/pile_solution.hpp"
#include "input/input_model.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// Three cases with thrusts of 0, 100000 and 50000 lbs on a 60-ft, 24-in pile
// in one elastic-subgrade layer (US units). The last case's thrust is 50
// kips: in a list of 0, 50 and 100 kips it takes table 2. Left in lbs it would
// take table 3, divided twice table 1.
std::string Run_Input(const std::string& Section, const std::string& Loads, bool b_LRFD) {
  return "QUARNP9\nTITLE\nthrust list units\n\n\n\n\nOPTIONS\nUnits USCS\n"
         "ComputeEIOnly NO\n" +
         std::string(b_LRFD ? "UseLRFD YES\n" : "") +
         "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
         "END OPTIONS\nSECTIONS\n1\n1\n" + Section +
         "SOIL LAYERS\n1\n16 0.0 70.0\n110 100\n110 100\n" + Loads + "END\n";
}

const char* const kPipe = "4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";
// Type 13: the same elastic curve (EI 2.9e10 lb-in2 up to 1e7 in-lb) at each
// of the three thrusts, ascending as the input asks.
std::string Input_Curve_Section() {
  std::string s = "13\n60.0\n0.0\n24.0\n3\n";
  for (const char* Thrust : {"0.0", "50000.0", "100000.0"}) {
    s += std::string(Thrust) + "\n2\n0.0\n2.9e10\n1.0e7\n2.9e10\n";
  }
  return s;
}
const char* const kLoadCases =
    "LOADING\n3\n1 1 1000.0 0.0 0.0 1\n2 1 1000.0 0.0 100000.0 1\n3 1 1000.0 0.0 50000.0 1\n";
// Dead load 1000 lbs lateral, 50000 lbs axial; live load -50000 lbs axial.
// The factored thrusts are 0, 100000 and 50000 lbs.
std::string Combination(int c, const char* Factors, const char* Name) {
  return std::to_string(c) + " " + Factors + " 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\n" + Name + "\n";
}
std::string LRFD_Loads() {
  return "LRFD LOADS\n2\n1 1 1000.0 0.0 50000.0 0\n2 2 0.0 0.0 -50000.0 0\n"
         "LRFD FACTORS AND CASES\n3\n" +
         Combination(1, "1.0 1.0", "Zero") + Combination(2, "2.0 0.0", "Twice") +
         Combination(3, "1.0 0.0", "Once");
}

TEST(ThrustListUnits, EveryWriterLeavesKipsAndTheLastCaseFindsItsTable) {
  struct Case {
    const char* Name;
    std::string Input;
  };
  const Case kCases[] = {
      {"load cases, moment-curvature write-back", Run_Input(kPipe, kLoadCases, false)},
      {"load cases, type-13 curve thrusts", Run_Input(Input_Curve_Section(), kLoadCases, false)},
      {"LRFD factored thrusts", Run_Input(kPipe, LRFD_Loads(), true)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const QGO_Run Run = Run_QGO(c.Input);
    // Warnings (negative) are allowed: an LRFD combination may fail its check.
    ASSERT_LE(Run.i_Result, 0) << Run.Messages;
    EXPECT_TRUE(Contains(Run.Messages, "Completed Analysis for Load Case 3\n"));
    ASSERT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 3);
    EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(1), 0.0);
    EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(2), 50.0);
    EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(3), 100.0);
    EXPECT_EQ(Pile_Head_Condition.rd_Axial_Thrust, 50000.0);
    EXPECT_EQ(Pile_Solution_State.i_Thrust_Index, 2);
  }
}

}  // namespace
