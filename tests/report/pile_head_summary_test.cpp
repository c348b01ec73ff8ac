// Summary of pile-head responses: conventional and LRFD tables, largest responses, Line 13 records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_services.hpp"
#include "report/results_records.hpp"
#include "tests/report/results_fixture.hpp"
#include "input/unit_labels.hpp"

namespace {

// The rule printed above and below the title of the conventional tables. It is compared as a whole
// line, so one dash more or less fails the test.
const std::string kDashes80(80, '-');

// Tests of the pile-head summary. Build of the base class solves a real pile, and then the load
// cases and their results are overwritten with planted numbers, so what is printed depends on the
// printing code and not on the solver. A test builds, changes options, prints once and then reads
// back; reading closes the files, so printing has to come first.
class PileHeadSummary : public Results_Fixture {
 protected:
  // Two conventional cases: type 1 (10 kips, 250 kip-in, 50 kips thrust) and
  // type 4 (0.5 in, no moment).
  void Build_Two_Cases(int i_Units, Decimal_Symbol Symbol = Decimal_Symbol::Point) {
    // Build resets the run state and sets up one load case, so it must come before the assignments
    // below. The length of 0 takes the long pile of the unit system.
    Build(i_Units, 0.0, 0.0, Symbol);
    // The number of cases run decides how many rows are printed;
    // RunWithoutCasesHasHeadingsAndZeroMaxima sets it to 0, keeps two load cases and expects no
    // row.
    Pile_Solution_State.i_Number_of_Cases_Run = 2;
    Load_Case.i_Number_of_Load_Cases = 2;
    Set_Case(1, 1, 10000.0, 250000.0, 50000.0);
    Set_Case(2, 4, 0.5, 0.0, 0.0);
    // The two largest responses come from different cases and are chosen by size with the sign
    // kept: deflection -0.5 of case 1 beats 0.3, and rotation 0.01 of case 2 beats -0.004.
    Set_Results(1, -0.5, -0.004, 10000.0, 339520.0, 10000.0);
    Set_Results(2, 0.3, 0.01, -2500.0, -120000.0, -5000.0);
  }
  // Cases count from 1. What rd_1 and rd_2 mean depends on the type: a shear and a moment for type
  // 1, a deflection and a moment for type 4.
  void Set_Case(int c, int i_Type, double rd_1, double rd_2, double P) {
    Load_Case.i_Load_Type(c) = i_Type;
    Load_Case.rd_Load_Condition_1(c) = rd_1;
    Load_Case.rd_Load_Condition_2(c) = rd_2;
    Load_Case.rd_Axial_Thrust(c) = P;
  }
  void Set_Results(int c, double y, double S, double V, double M, double V_Max) {
    Load_Case_Summary.rd_Head_Deflection(c) = y;
    Load_Case_Summary.rd_Head_Rotation(c) = S;
    Load_Case_Summary.rd_Head_Shear(c) = V;
    Load_Case_Summary.rd_Max_Moment(c) = M;
    Load_Case_Summary.rd_Max_Shear(c) = V_Max;
  }
};

TEST_F(PileHeadSummary, ConventionalWideTable) {
  Build_Two_Cases(UNITS_US);
  Print_Pile_Head_Response_Summary();
  const std::vector<std::string> L = Lines_Of(Report_Text());
  // The whole report, blank lines included. Case 2 takes its load texts and number formats from
  // type 4, and the last line turns 0.01 radians into 0.01 x 57.29578 = 0.572958 degrees.
  const std::vector<std::string> kExpected = {
      "",
      kDashes80,
      "            Summary of Pile-head Responses for Conventional Analyses",
      kDashes80,
      "",
      "Definitions of Pile-head Loading Conditions:",
      "",
      "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
      "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
      "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
      "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
      "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians",
      "",
      "",
      "Load Load                Load                  Axial    Pile-head  Pile-head  Max Shear Max Moment",
      "Case Type   Pile-head    Type     Pile-head   Loading  Deflection  Rotation    in Pile    in Pile ",
      " No.  1      Load 1       2        Load 2       lbs      inches     radians      lbs      in-lbs  ",
      "---- ----- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------",
      "  1  V, lb     10000.  M, in-lb     250000.     50000.    -0.5000   -0.00400     10000.    339520.",
      "  2  y, in     0.5000  M, in-lb        0.00       0.00     0.3000    0.01000     -5000.   -120000.",
      "",
      "",
      "Maximum pile-head deflection = -0.5000000000 inches",
      "Maximum pile-head rotation   = 0.0100000000 radians = 0.572958 deg. ",
  };
  // Stops here when the counts differ, because the loop below indexes both lists with the same k.
  ASSERT_EQ(L.size(), kExpected.size()) << Report_Text();
  for (std::size_t k = 0; k < L.size(); ++k) EXPECT_EQ(L[k], kExpected[k]) << "line " << k;
}

TEST_F(PileHeadSummary, ConventionalNarrowTableSI) {
  // The planted numbers are the same as in the US test and print unchanged under metric headings:
  // the summary changes labels and converts no value.
  Build_Two_Cases(UNITS_SI);
  Analysis_Options.PrintNarrowReport = true;
  Print_Pile_Head_Response_Summary();
  const std::vector<std::string> L = Lines_Of(Report_Text());
  // The blanks after "Load" keep the search from stopping at a definition line such as "Load Type
  // 1:". A search without a match gives L.size(), which the next check turns into a failure.
  const std::size_t k = Find_Line(L, "Load     ");
  ASSERT_LT(k + 5, L.size());
  // Case number, load type, deflection, rotation, largest shear, largest
  // moment: 12 wide with 3 blanks between.
  EXPECT_EQ(L[k], "Load            Pile-head      Pile-head      Max Shear     Max Moment ");
  EXPECT_EQ(L[k + 1], "Case   Load    Deflection      Rotation        in Pile        in Pile  ");
  EXPECT_EQ(L[k + 2], " No.   Type      meters         radians          kN            kN-m    ");
  EXPECT_EQ(L[k + 3], "----   ----   ------------   ------------   ------------   ------------");
  EXPECT_EQ(L[k + 4], "  1      1       -0.500000      -0.004000         10000.        339520.");
  EXPECT_EQ(L[k + 5], "  2      4        0.300000       0.010000         -5000.       -120000.");
  EXPECT_EQ(L[Find_Line(L, "Maximum pile-head deflection")],
            "Maximum pile-head deflection = -0.5000000000 meters");
}

TEST_F(PileHeadSummary, LineThirteenRecordsPerCase) {
  // Code 0 is no unit system, yet its records carry the metric tag: any code but UNITS_US does.
  for (int i_Units : {UNITS_US, UNITS_SI, 0}) {
    SCOPED_TRACE(i_Units);
    Build_Two_Cases(i_Units);
    Print_Pile_Head_Response_Summary();
    const std::vector<std::string> Plot = Lines_Of(Plot_Text());
    const std::string Tag = i_Units == UNITS_US
        ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
        : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";
    // Five values of 15 columns fill 75, and the tag starts in column 105, which leaves 29 blanks.
    const std::string Pad(104 - 75, ' ');
    ASSERT_EQ(Plot.size(), 2u);
    EXPECT_EQ(Plot[0], "  0.1000000E+05 -0.5000000E+00  0.3395200E+06  0.1000000E+05 -0.4000000E-02" +
                           Pad + Tag);
    // Head shear and largest shear are both 10000 in case 1, so only this record, with -2500 first
    // and -5000 fourth, shows that the two are not swapped.
    EXPECT_EQ(Plot[1], " -0.2500000E+04  0.3000000E+00 -0.1200000E+06 -0.5000000E+04  0.1000000E-01" +
                           Pad + Tag);
  }
}

TEST_F(PileHeadSummary, NoUnitSystemLeavesOutUnitsTextsAndTheDeflectionLine) {
  Build_Two_Cases(UNITS_US);
  // Build stores the unit code here and through Set_Unit_System, so both are changed after it; the
  // pile itself stays the US one.
  Analysis_Options.IUNITS = 0;
  Set_Unit_System(0);
  Print_Pile_Head_Response_Summary();
  const std::vector<std::string> L = Lines_Of(Report_Text());
  // A result equal to L.size() means that no line starts with the text.
  EXPECT_EQ(Find_Line(L, "Load Type 1"), L.size());
  EXPECT_EQ(Find_Line(L, " No."), L.size());
  EXPECT_EQ(Find_Line(L, "Maximum pile-head deflection"), L.size());
  const std::size_t k = Find_Line(L, "  1 ");
  ASSERT_LT(k, L.size());
  // The load texts turn into blanks of the same width, so the number keeps its columns.
  EXPECT_EQ(L[k].substr(0, 33), "  1            10000.            ");
  EXPECT_EQ(L.back(), "Maximum pile-head rotation   = 0.0100000000 radians = 0.572958 deg. ");
}

TEST_F(PileHeadSummary, LoadTypeOutsideTheTableShowsBlankTexts) {
  Build_Two_Cases(UNITS_US);
  // Type 7 lies beyond the five defined types. The row is still printed, with its load values but
  // without texts.
  Load_Case.i_Load_Type(2) = 7;
  Print_Pile_Head_Response_Summary();
  const std::vector<std::string> L = Lines_Of(Report_Text());
  const std::size_t k = Find_Line(L, "  2 ");
  ASSERT_LT(k, L.size());
  EXPECT_EQ(L[k].substr(0, 33), "  2            0.5000            ");
}

TEST_F(PileHeadSummary, DecimalCommaInTheLargestResponses) {
  Build_Two_Cases(UNITS_US, Decimal_Symbol::Comma);
  Print_Pile_Head_Response_Summary();
  const std::vector<std::string> L = Lines_Of(Report_Text());
  EXPECT_EQ(L[L.size() - 2], "Maximum pile-head deflection = -0,5000000000 inches");
  EXPECT_EQ(L.back(), "Maximum pile-head rotation   = 0,0100000000 radians = 0,572958 deg. ");
  // The plot file is opened with a decimal point whatever symbol the report uses, so its records
  // do not change.
  EXPECT_EQ(Plot_Text().substr(0, 15), "  0.1000000E+05");
}

TEST_F(PileHeadSummary, RunWithoutCasesHasHeadingsAndZeroMaxima) {
  Build_Two_Cases(UNITS_US);
  Pile_Solution_State.i_Number_of_Cases_Run = 0;
  Print_Pile_Head_Response_Summary();
  const std::vector<std::string> L = Lines_Of(Report_Text());
  // The blank after four dashes tells the column rule from the 80-dash lines of the title.
  const std::size_t k = Find_Line(L, "---- ----- ");
  ASSERT_LT(k + 1, L.size());
  EXPECT_EQ(L[k + 1], "");  // no rows
  EXPECT_EQ(Find_Line(L, "  1 "), L.size());
  EXPECT_EQ(L[L.size() - 2], "Maximum pile-head deflection = 0.0000000000 inches");
  EXPECT_EQ(Plot_Text(), "");
}

TEST_F(PileHeadSummary, LRFDTablesOfTheCombinations) {
  // No combination is read here: the factored loads of the rows are 0.
  struct Case {
    int i_Units;
    bool b_Narrow;
    std::vector<std::string> Heading;
    std::string Row;
  };
  // The wide table has the factored shear, moment and thrust columns, the narrow one leaves them
  // out and prints one decimal fewer for deflection and rotation.
  const Case kCases[] = {
      {UNITS_US, false,
       {"                                                                          Maximum        Maximum                    ",
        "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ",
        "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ",
        " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ",
        "----  --------------  --------------  --------------  --------------  --------------  --------------  --------------"},
       "  1         0.000000        0.000000        0.000000     -0.50000000         339520.          10000.     -0.00400000"},
      {UNITS_SI, true,
       {"                         Maximum        Maximum                 ",
        "Load     Pile-head       Moment          Shear        Pile-Head ",
        "Case    Deflection       in Pile        in Pile       Rotation  ",
        " No.      meters          kN-m            kN           radians  ",
        "----   ------------   ------------   ------------   ------------"},
       "  1      -0.5000000        339520.         10000.     -0.0040000"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.b_Narrow ? "narrow" : "wide");
    Build_Two_Cases(c.i_Units);
    Analysis_Options.UseLRFD = true;
    Analysis_Options.PrintNarrowReport = c.b_Narrow;
    Print_Pile_Head_Response_Summary();
    const std::vector<std::string> L = Lines_Of(Report_Text());
    // Guards the fixed indexes below: the title is at 2, the five heading lines at 5 to 9 and the
    // row of case 1 at 10.
    ASSERT_GE(L.size(), 13u);
    EXPECT_EQ(L[2], "                   Summary of Pile Responses for LRFD Analyses");
    for (std::size_t k = 0; k < c.Heading.size(); ++k) EXPECT_EQ(L[5 + k], c.Heading[k]);
    EXPECT_EQ(L[10], c.Row);
  }
}

}  // namespace
