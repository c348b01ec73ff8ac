// Pile-head loading echo: rows by load type, both layouts, and the legend.
#include <gtest/gtest.h>

#include <string>

#include "tests/report/echo_fixture.hpp"

namespace {

// Checks the table of pile-head load cases against literal text. Tests append cases to the global
// load record through Add_Case, print once, and look for the heading, rows and legend as one
// unbroken string, so an extra or missing row fails too. The load type decides which two
// conditions a row shows, and the narrow flag decides whether the length-study column exists.
class PileHeadLoading : public EchoFixture {
 protected:
  static void Add_Case(int i_Type, double rd_1, double rd_2, double rd_Thrust, bool b_Study) {
    Load_Case_Record& C = Load_Case;
    // Case numbers start at 1, so the raised count is also the index of the new case. The count
    // starts from the reset run state.
    const int c = ++C.i_Number_of_Load_Cases;
    C.i_Load_Type(c) = i_Type;
    C.rd_Load_Condition_1(c) = rd_1;
    C.rd_Load_Condition_2(c) = rd_2;
    C.rd_Axial_Thrust(c) = rd_Thrust;
    C.b_Compute_Ytop_vs_Length(c) = b_Study;
  }
};

// Follows the last row directly in both layouts, or the headings when there are no rows.
const std::string kLegend =
    "\nV = shear force applied normal to pile axis\n"
    "M = bending moment applied to pile head\n"
    "y = lateral deflection normal to pile axis\n"
    "S = pile slope relative to original pile batter angle\n"
    "R = rotational stiffness applied to pile head\n"
    "Values of top y vs. pile lengths can be computed only for load types with\n"
    "specified shear loading (Load Types 1, 2, and 3).\n"
    "Thrust force is assumed to be acting axially for all pile batter angles.\n\n\n";

// The study is requested for types 1 and 4, but only the shear load answers Yes; type 4 prescribes
// a deflection and shows N.A. Type 2 without a request shows No. The skipped type 6 still uses up
// its number, so the last row is 4, not 3.
TEST_F(PileHeadLoading, WideLayoutAsksForTheLengthStudyOnlyUnderShear) {
  Add_Case(1, 1000.0, 0.0, 0.0, true);
  Add_Case(4, 0.5, 0.0, 0.0, true);
  Add_Case(6, 1.0, 1.0, 1.0, true);  // counted, but no row
  Add_Case(2, 1000.0, 0.0, 0.0, false);
  Print_Pile_Head_Loading();
  const std::string Report = Report_Text();
  const std::string Expected =
      "Number of loads specified = 4\n\n"
      "Load    Load         Condition               Condition            Axial Thrust      "
      "Compute Top y \n"
      " No.    Type             1                       2                 Force, lbs      "
      "vs. Pile Length\n"
      "-----   ----   --------------------   -----------------------   ----------------   "
      "---------------\n"
      "   1     1     V =  1000.000000 lbs   M =       0.0000 in-lbs         0.0000000          "
      "Yes\n"
      "   2     4     y =     0.500000 in    M =       0.0000 in-lbs         0.0000000          "
      "N.A.\n"
      "   4     2     V =  1000.000000 lbs   S =       0.0000 in/in          0.0000000          "
      "No\n" +
      kLegend;
  EXPECT_TRUE(Contains(Report, Expected)) << Report;
}

// The first case requests the length study, yet nothing follows its thrust: the column is dropped
// whatever the flag says. Types 3 and 5 also cover the R and S conditions.
TEST_F(PileHeadLoading, NarrowLayoutEndsRowsAtTheThrust) {
  // Changes the labels only; the 300.0 stored below is printed as 300 kN without conversion.
  Use_Units(UNITS_SI);
  Analysis_Options.PrintNarrowReport = true;
  Add_Case(3, 300.0, 5000.0, 1500.0, true);
  Add_Case(5, 0.01, 0.0, 0.0, false);
  Print_Pile_Head_Loading();
  const std::string Report = Report_Text();
  const std::string Expected =
      "Load    Load         Condition               Condition            Axial Thrust  \n"
      " No.    Type             1                       2                 Force, kN    \n"
      "-----   ----   --------------------   -----------------------   ----------------\n"
      "   1     3     V =   300.000000 kN    R =        5000. m-kN               1500.\n"
      "   2     5     y =     0.010000 m     S =       0.0000 m/m            0.0000000\n" +
      kLegend;
  EXPECT_TRUE(Contains(Report, Expected)) << Report;
}

// Compares the whole report, so an empty load list must produce neither a row nor a message.
TEST_F(PileHeadLoading, NoCasesGiveHeadingsAndLegend) {
  Print_Pile_Head_Loading();
  const std::string Dashes(80, '-');
  EXPECT_EQ(Report_Text(),
            "\n" + Dashes + "\n" + std::string(16, ' ') +
                "Pile-head Loading and Pile-head Fixity Conditions\n" + Dashes +
                "\n\nNumber of loads specified = 0\n\n"
                "Load    Load         Condition               Condition            Axial Thrust"
                "      Compute Top y \n"
                " No.    Type             1                       2                 Force, lbs"
                "      vs. Pile Length\n"
                "-----   ----   --------------------   -----------------------   ----------------"
                "   ---------------\n" +
                kLegend);
}

}  // namespace
