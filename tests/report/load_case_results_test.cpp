// Per-case results report through its routine: layouts, printed rows, pile-head blocks, stored results.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "report/report_services.hpp"
#include "report/results_records.hpp"
#include "tests/report/results_fixture.hpp"

namespace {

// Runs the load case results routine on a small pile model and checks its three outputs: the
// report text, the plot file text and the stored result tables. A test first calls Build to set up
// the pile and its solution, then changes options, loads or node values in the shared global
// records, and calls Write last, since the routine works from those records. Small helpers cut the
// report into lines, table rows and fixed-width fields. A derived fixture replaces the solved
// deflections with hand-placed ones, so that moments, ties and zero crossings can be counted by
// hand.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const std::string kDashes80(80, '-');

// The rows of the node table: the lines after its dash row up to the first empty line.
std::vector<std::string> Table_Rows(const std::vector<std::string>& Lines) {
  std::vector<std::string> Rows;
  // The search text also matches the 80-dash rules around the heading, so the loop below steps
  // over those until it meets the dash row of the table, wide or narrow.
  std::size_t k = Find_Line(Lines, "----------");
  while (k < Lines.size() && Lines[k] == kDashes80) k = Find_Line(Lines, "----------", k + 1);
  // The increment moves from the dash row to the first data row. When no dash row exists, k is
  // already the line count, the loop does not run and the result is empty.
  for (++k; k < Lines.size() && !Lines[k].empty(); ++k) Rows.push_back(Lines[k]);
  return Rows;
}

// Field j (from 1) of a row of fields of width W with gaps G.
std::string Field(const std::string& Row, int j, int W = 10, int G = 1) {
  // With the default widths field 3 starts at offset 2 x 11 = 22; in the narrow table (W 11, G 2)
  // field 2 starts at 13. A row too short to reach the field makes substr throw, which fails the
  // test.
  return Row.substr(static_cast<std::size_t>((j - 1) * (W + G)), static_cast<std::size_t>(W));
}

// A value line of the pile-head block: "= " from column 56.
std::string Value_Line(const std::string& Label, const std::string& Value, const std::string& Unit) {
  // The label must not exceed 55 characters, or the unsigned blank count wraps round. "Shear force
  // at pile head" has 24 and gets 31 blanks.
  return Label + std::string(55 - Label.size(), ' ') + "= " + Value + " " + Unit;
}

class LoadCaseResults : public Results_Fixture {
 protected:
  // The iteration count is passed through for the output summary; tests that do not look at that
  // line leave it at 6.
  void Write(int c, int i_Iterations = 6) { Write_Load_Case_Results(c, i_Iterations); }
};

TEST_F(LoadCaseResults, HeadingBlockAndWideTable) {
  Build(UNITS_US);
  Write(1);
  const std::vector<std::string> L = Lines_Of(Report_Text());
  // Both titles are centred in 80 columns: 46 characters after 17 blanks, 42 after 19. The
  // comparison is exact, so the trailing blanks in the column headings count too.
  const std::vector<std::string> kStart = {
      "",
      "",
      kDashes80,
      "                 Computed Values of Pile Loading and Deflection",
      "                   for Lateral Loading for Load Case Number 1",
      kDashes80,
      "",
      "Pile-head conditions are Shear and Moment (Loading Type 1)",
      "",
      Value_Line("Shear force at pile head", "     10000.0", "lbs"),
      Value_Line("Applied moment at pile head", "         0.0", "in-lbs"),
      Value_Line("Axial thrust load on pile head", "         0.0", "lbs"),
      "",
      "   Depth    Deflect.    Bending     Shear      Slope      Total     Bending   Soil Res.  Soil Spr.  Distrib. ",
      "     X          y       Moment      Force        S       Stress    Stiffness      p        Es*h     Lat. Load",
      "   feet      inches     in-lbs       lbs      radians     psi*      in-lb^2    lb/inch    lb/inch    lb/inch ",
      "---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------",
  };
  ASSERT_GE(L.size(), kStart.size());
  for (std::size_t k = 0; k < kStart.size(); ++k) EXPECT_EQ(L[k], kStart[k]) << "line " << k;
  const std::vector<std::string> Rows = Table_Rows(L);
  ASSERT_EQ(Rows.size(), static_cast<std::size_t>(kNodes));
  for (const std::string& Row : Rows) EXPECT_EQ(Row.size(), 110u) << Row;  // ten fields, each with its gap
  // Node 1: depth 0, spring over half an increment (2400 x 10 / 2), no lateral load.
  EXPECT_EQ(Field(Rows[0], 1), "      0.00");
  EXPECT_EQ(Field(Rows[0], 9), "    12000.");
  // An inner node has a full increment of 10 in, so its spring is 2400 x 10, twice that of the
  // head node.
  EXPECT_EQ(Field(Rows[1], 9), "    24000.");
  EXPECT_EQ(Field(Rows[0], 10), "      0.00");
  // Every section elastic: the short stress note.
  const std::size_t i_Note = Find_Line(L, "* The above values of total stress are combined axial and bending stresses. ");
  ASSERT_LT(i_Note, L.size());
  EXPECT_EQ(L[i_Note - 1], "");
  // Find_Line gives the number of lines when nothing matches, so equality with L.size() means the
  // long stress note is absent.
  EXPECT_EQ(Find_Line(L, "* This analysis computed"), L.size());
}

TEST_F(LoadCaseResults, NarrowTableHasSixColumnsAndNoStressNote) {
  Build(UNITS_SI);
  Analysis_Options.PrintNarrowReport = true;
  Pile_Section.Section(1).i_Section_Type = SECTION_STEEL_PIPE;  // the long note would show in the wide layout
  Write(1);
  const std::vector<std::string> L = Lines_Of(Report_Text());
  const std::size_t k = Find_Line(L, "    Depth");
  ASSERT_LT(k + 3, L.size());
  // Labels centred in 11 columns (the odd blank on the left), 2 blanks after each.
  EXPECT_EQ(L[k], std::string("    Depth    ") + "  Deflect.   " + "   Bending   " + "    Shear    " +
                      "  Soil Res.  " + "   Bending   ");
  EXPECT_EQ(L[k + 1], std::string("      X      ") + "      y      " + "   Moment    " +
                          "    Force    " + "      p      " + "  Stiffness  ");
  EXPECT_EQ(L[k + 2], std::string("   meters    ") + "   meters    " + "    kN-m     " +
                          "     kN      " + "    kN/m     " + "   kN-m^2    ");
  EXPECT_EQ(L[k + 3], "-----------  -----------  -----------  -----------  -----------  -----------  ");
  const std::vector<std::string> Rows = Table_Rows(L);
  ASSERT_EQ(Rows.size(), static_cast<std::size_t>(kNodes));
  // Six columns of 11 characters with two blanks after each, the last included: 6 x 13 = 78.
  EXPECT_EQ(Rows[0].size(), 78u);
  // The columns of node 11 hold depth, deflection, moment, shear, soil reaction and EI.
  const double rd_Expected[6] = {Pile_Nodes.X(11), Node_Results.Y(11), Node_Results.Moment(11),
                                 Node_Results.Shear(11),
                                 -Node_Soil_Springs.Es(11) * Node_Results.Y(11),
                                 Node_Bending_Stiffness.EI(11)};
  for (int j = 1; j <= 6; ++j) {
    const std::string Text = Field(Rows[10], j, 11, 2);
    // The relative part allows for the digits lost in printing; the small absolute part keeps the
    // check usable for values at or near zero.
    EXPECT_NEAR(std::stod(Text), rd_Expected[j - 1], 1e-3 * std::fabs(rd_Expected[j - 1]) + 1e-6)
        << "column " << j << ": " << Text;
  }
  EXPECT_EQ(Find_Line(L, "* "), L.size());
}

TEST_F(LoadCaseResults, PrintingIncrementChoosesTheRows) {
  auto All_Nodes = [] {
    std::vector<int> Nodes;
    for (int i = 1; i <= kNodes; ++i) Nodes.push_back(i);
    return Nodes;
  };
  struct Case {
    int i_Increment;
    std::vector<int> Nodes;
  };
  // Rows are nodes 1, 1 + n, 1 + 2n and so on, up to node 41. Increment 40 reaches the tip
  // exactly, while increment 3 ends at node 40 and the tip is not added. The last case is the
  // largest int: adding it to node 1 would overflow, so the row choice has to work without that
  // sum.
  const Case kCases[] = {
      {5, {1, 6, 11, 16, 21, 26, 31, 36, 41}},
      {3, {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40}},
      {40, {1, 41}},
      // Below 1 every node; from the node count on only the first.
      {0, All_Nodes()},
      {-3, All_Nodes()},
      {41, {1}},
      {2147483647, {1}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE("increment " + std::to_string(c.i_Increment));
    // Build runs again for each increment because both outputs must start empty: the row lookup
    // takes the first table in the text, and the plot check expects exactly 42 lines.
    Build(UNITS_US);
    Analysis_Options.i_Print_Increment = c.i_Increment;
    Write(1);
    const std::vector<std::string> Rows = Table_Rows(Lines_Of(Report_Text()));
    ASSERT_EQ(Rows.size(), c.Nodes.size());
    for (std::size_t k = 0; k < Rows.size(); ++k) {
      // Depth in feet of node i on the 10 in increments: (i - 1) 10 / 12.
      EXPECT_NEAR(std::stod(Field(Rows[k], 1)), (c.Nodes[k] - 1) * 10.0 / 12.0, 5e-5);
    }
    // Every node has its plot record whatever is printed.
    EXPECT_EQ(Lines_Of(Plot_Text()).size(), 1u + kNodes);
  }
}

TEST_F(LoadCaseResults, SummaryOnlyWritesRecordsAndTablesButNoReport) {
  Build(UNITS_US);
  Analysis_Options.PrintSummaryOnly = true;
  Write(1);
  EXPECT_EQ(Report_Text(), "");  // a balanced solution: no warning either
  const std::vector<std::string> Plot = Lines_Of(Plot_Text());
  ASSERT_EQ(Plot.size(), 1u + kNodes);
  // Three integers of five columns: one load, 41 nodes, unit system 1. The numbers fill the first
  // 104 columns of a record and its describing text follows.
  EXPECT_EQ(Plot[0].substr(0, 15), "    1   41    1");
  EXPECT_EQ(Plot[0].substr(104), "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  // Record 0 is the heading, so in the plot file index 41 is node 41, while in the report table
  // node i is row i - 1.
  EXPECT_EQ(Plot[41].substr(104, 12), "Line 10( 41)");
  for (int i = 1; i <= kNodes; ++i) {
    // Stored values are compared with EXPECT_EQ because the tables hold the full computed doubles,
    // not the rounded printed ones. The first index is the node, the second the case.
    EXPECT_EQ(Load_Case_Node_Results.Deflection(i, 1), Node_Results.Y(i));
    EXPECT_EQ(Load_Case_Node_Results.Moment(i, 1), Node_Results.Moment(i));
    EXPECT_EQ(Load_Case_Node_Results.Shear(i, 1), Node_Results.Shear(i));
    EXPECT_EQ(Load_Case_Node_Results.EI(i, 1), Node_Bending_Stiffness.EI(i));
  }
  EXPECT_EQ(Load_Case_Summary.rd_Head_Deflection(1), Node_Results.Y(1));
  // The head shear is checked against the applied load, to one part in a million, rather than
  // against a stored copy.
  EXPECT_NEAR(Pile_Head_Results.rd_Shear(1), rd_Head_Shear, 1e-6 * rd_Head_Shear);
  // The maxima must be found even when no node table is printed.
  EXPECT_NE(Load_Case_Summary.rd_Max_Moment(1), 0.0);
}

TEST_F(LoadCaseResults, RunWithoutLateralAnalysisCodeHasNoNodeTable) {
  Build(UNITS_US);
  // Code 0 drops the node table together with its stress note, but the pile-head block and the
  // output summary are still written.
  Analysis_Options.i_Analysis_Type = 0;
  Write(1);
  const std::string Report = Report_Text();
  EXPECT_TRUE(Contains(Report, "Pile-head conditions are Shear and Moment (Loading Type 1)"));
  EXPECT_TRUE(Contains(Report, "\nOutput Summary for Load Case No. 1:\n\n"));
  EXPECT_FALSE(Contains(Report, "   Depth    Deflect."));
  EXPECT_FALSE(Contains(Report, "---------- ----------"));
  EXPECT_FALSE(Contains(Report, "* The above values"));
}

TEST_F(LoadCaseResults, OutputSummaryOfTheCase) {
  Build(UNITS_US);
  Write(1, 7);
  const std::vector<std::string> L = Lines_Of(Report_Text());
  const std::size_t k = Find_Line(L, "Output Summary for Load Case No. 1:");
  // The last line read below is k + 10, the empty line after the eight summary lines, so it must
  // exist before indexing starts.
  ASSERT_LT(k + 10, L.size());
  EXPECT_EQ(L[k - 1], "");
  EXPECT_EQ(L[k + 1], "");
  const char* kLabels[8] = {"Pile-head deflection             = ",
                            "Computed slope at pile head      = ",
                            "Maximum bending moment           = ",
                            "Maximum shear force              = ",
                            "Depth of maximum bending moment  = ",
                            "Depth of maximum shear force     = ",
                            "Number of iterations             = ",
                            "Number of zero deflection points = "};
  const char* kUnits[8] = {" inches", " radians", " inch-lbs", " lbs", " feet below pile head",
                           " feet below pile head", "", ""};
  for (int j = 0; j < 8; ++j) {
    const std::string& Line = L[k + 2 + j];
    EXPECT_EQ(Line.substr(0, 35), kLabels[j]);
    // A summary line is a 35-character label, a 14-column value and a unit from offset 49. The two
    // counts have no unit, so their lines must be exactly 49 long: substr at the very end gives an
    // empty string, one past it throws.
    EXPECT_EQ(Line.substr(49), kUnits[j]);
  }
  EXPECT_EQ(L[k + 10], "");
  EXPECT_EQ(L[k + 8].substr(35), "             7");
  EXPECT_EQ(L[k + 5].substr(35, 14), "        10000.");  // the head shear is the largest
  EXPECT_EQ(L[k + 7].substr(35, 14), "      0.000000");  // at the head
  // The largest moment of a long free-head pile lies near pi / (4 beta).
  const double beta = std::pow(2400.0 / (4.0 * 7.4e10), 0.25);
  EXPECT_NEAR(std::stod(L[k + 6].substr(35, 14)) * 12.0, 3.14159265 / (4.0 * beta), 10.0);
}

TEST_F(LoadCaseResults, PileHeadBlocksOfEveryType) {
  struct Case {
    int i_Units, i_Type;
    // What the two conditions mean follows the type: shear with moment, slope or rotational
    // stiffness for types 1 to 3, displacement with moment or slope for types 4 and 5.
    double rd_1, rd_2, P;
    std::vector<std::string> Lines;  // from the first line of the block on
  };
  const std::string S1 = "Shear force at pile head";
  // The blocks are not uniform, and the table pins the differences. Types 1 and 2 have an empty
  // line after the heading, types 3 to 5 do not. In SI, type 1 prints forces with three decimals
  // but type 2 with one. 1500000000.0 fills the 12 columns exactly and stays in fixed form. A
  // rotation of 1e-9 already counts as non-zero, so only a true zero gives the fixed-head line.
  const Case kCases[] = {
      {UNITS_US, 1, 10000.0, 250000.5, 50000.0,
       {"Pile-head conditions are Shear and Moment (Loading Type 1)", "",
        Value_Line(S1, "     10000.0", "lbs"), Value_Line("Applied moment at pile head", "    250000.5", "in-lbs"),
        Value_Line("Axial thrust load on pile head", "     50000.0", "lbs"), ""}},
      {UNITS_SI, 1, 44.482, 28.25, 222.41,
       {"Pile-head conditions are Shear and Moment (Loading Type 1)", "",
        Value_Line(S1, "      44.482", "kN"), Value_Line("Applied moment at pile head", "      28.250", "kN-m"),
        Value_Line("Axial thrust load on pile head", "     222.410", "kN"), ""}},
      {UNITS_US, 1, 1.0e12, 0.0, 0.0,  // too large for F12.1: the exponent form, not asterisks
       {"Pile-head conditions are Shear and Moment (Loading Type 1)", "",
        Value_Line(S1, " 0.10000E+13", "lbs")}},
      {UNITS_US, 2, 10000.0, 0.0, 0.0,
       {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
        Value_Line(S1, "     10000.0", "lbs"), Value_Line("Rotation of pile head", "   0.000E+00", "radians"),
        Value_Line("Axial load at pile head", "         0.0", "lbs"), "",
        "(Zero slope for this load indicates fixed-head conditions)", ""}},
      {UNITS_SI, 2, 45.0, 1.0e-9, 100.0,
       {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
        Value_Line(S1, "        45.0", "kN"), Value_Line("Rotation of pile head", "   0.100E-08", "radians"),
        Value_Line("Axial load at pile head", "       100.0", "kN"), "",
        "(Non-zero slope for this load does indicates rotated pile-head condition)", ""}},
      {UNITS_US, 3, 5000.0, 1.5e9, 0.0,
       {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
        Value_Line(S1, "      5000.0", "lb"), Value_Line("Rotational stiffness", "1500000000.0", "in-lb/rad"),
        Value_Line("Axial load at pile head", "         0.0", "lbs"), ""}},
      {UNITS_SI, 4, 0.0125, 10.5, 300.0,
       {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
        Value_Line("Displacement of pile head", "    0.012500", "meters"),
        Value_Line("Moment at pile head", "      10.500", "kN-m"),
        Value_Line("Axial load at pile head", "     300.000", "kN"), ""}},
      {UNITS_US, 5, 0.5, -0.001, 1000.0,
       {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
        Value_Line("Displacement of pile head", "    0.500000", "inches"),
        Value_Line("Rotation of pile head", "  -0.100E-02", "radians"),
        Value_Line("Axial load on pile head", "      1000.0", "lbs"), ""}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Lines[0] + (c.i_Units == UNITS_US ? " US" : " SI"));
    Build(c.i_Units);
    // The loads are replaced after Build without solving again. Only the pile-head block is
    // compared, and it is printed from the load record, so the deflections need not agree with
    // these loads.
    Load_Case.i_Load_Type(1) = c.i_Type;
    Load_Case.rd_Load_Condition_1(1) = c.rd_1;
    Load_Case.rd_Load_Condition_2(1) = c.rd_2;
    Load_Case.rd_Axial_Thrust(1) = c.P;
    Write(1);
    const std::vector<std::string> L = Lines_Of(Report_Text());
    const std::size_t k = Find_Line(L, "Pile-head conditions are");
    // A case may list only the start of its block, as the exponent case does, so the check is that
    // enough lines follow, not that the block ends there.
    ASSERT_LE(k + c.Lines.size(), L.size());
    for (std::size_t j = 0; j < c.Lines.size(); ++j) EXPECT_EQ(L[k + j], c.Lines[j]);
  }
}

TEST_F(LoadCaseResults, LRFDCombinationPrintsItsOwnHeadingAndFactoredLoads) {
  // The conventional case of the same number is not the load applied: its
  // type 2 block must not show.
  Build(UNITS_US);
  Analysis_Options.UseLRFD = true;
  Load_Case.i_Load_Type(1) = HEAD_SHEAR_AND_SLOPE;
  Write(1);
  const std::vector<std::string> L = Lines_Of(Report_Text());
  ASSERT_GE(L.size(), 17u);
  // The longer title has 47 characters, which leaves 33 blanks; the odd one goes to the left,
  // giving 17.
  EXPECT_EQ(L[4], "                 for Lateral Loading for LRFD Load Case Number 1");
  EXPECT_EQ(L[5], kDashes80);
  EXPECT_EQ(L[6], "");
  EXPECT_EQ(L[7], "");
  // The text field after the case number is blank and printed at its full width of 256, so
  // trailing blanks are part of the expected line.
  EXPECT_EQ(L[8], "Load Case No. 1:  " + std::string(256, ' '));
  EXPECT_EQ(L[9], "");
  EXPECT_EQ(L[10], "");
  EXPECT_EQ(L[11], "Pile-head conditions are Shear and Moment (Loading Type 1)");
  // The fixture's conventional case would show 10000.0 here. No factored load is set, so 0.0
  // proves which set of loads was printed.
  EXPECT_EQ(L[13], Value_Line("Shear force at pile head", "         0.0", "lbs"));
  EXPECT_EQ(Find_Line(L, "Pile-head conditions are Shear and Pile-head Rotation"), L.size());
}

TEST_F(LoadCaseResults, DecimalCommaInTheReportPointsInThePlotFile) {
  Build(UNITS_US, 0.0, 0.0, Decimal_Symbol::Comma);
  Write(1);
  const std::vector<std::string> Rows = Table_Rows(Lines_Of(Report_Text()));
  ASSERT_FALSE(Rows.empty());
  EXPECT_EQ(Field(Rows[0], 1), "      0,00");
  for (const std::string& Line : Lines_Of(Plot_Text())) {
    // The heading record holds only integers and would fail the search for a decimal point below.
    if (Line.compare(104, 8, "Line 10(") != 0) continue;
    // Only the numeric columns are searched, since the describing text at the end of a record may
    // contain commas of its own.
    EXPECT_EQ(Line.substr(0, 104).find(','), std::string::npos) << Line;
    EXPECT_NE(Line.substr(0, 104).find('.'), std::string::npos) << Line;
  }
}

// A pile of unit increments, EI 1000 and no springs, with deflections placed
// by hand, so that every moment is a hand count: M(i) = 1000 (y(i-1) - 2 y(i) + y(i+1)).
class DoctoredResults : public LoadCaseResults {
 protected:
  // Build comes first because it leaves a solved pile, whose nodes, stiffness, springs and
  // deflections are then overwritten. Solving again afterwards would wipe out the hand-placed
  // values.
  void Build_Doctored() {
    Build(UNITS_US);
    Place_Pile_Nodes(40.0, kIncrements);  // h = 1 in
    Node_Bending_Stiffness.EI.Fill(1000.0);
    Node_Soil_Springs.Es.Fill(0.0);
    // Clearing starts at -1 and runs past the tip because the differences also read nodes beyond
    // both pile ends: M(1) uses y(0), and M(41) uses y(42).
    for (int i = -1; i <= MAX_NODES; ++i) Node_Results.Y(i) = 0.0;
  }
};

TEST_F(DoctoredResults, MaximaTiesThresholdSectionsAndZeroCrossings) {
  Build_Doctored();
  auto& Y = Node_Results.Y;
  // M(5) = 1000 (0 - 2 x 0.5 + 0) = -1000, and nodes 4 and 6 get +500. Node 20 mirrors this with
  // -500 at nodes 19 and 21, and nodes 10 and 11 give -750 and +750, below the two largest.
  Y(5) = 0.5;         // M(5) = -1000
  Y(20) = -0.5;       // M(20) = +1000: a tie, the shallower node 5 is kept with its sign
  Y(10) = 0.25;       // a sign change between nodes 10 and 11
  Y(11) = -0.25;
  Y(30) = -2.5e-24;   // M(30) = 5e-21: printed and plotted as 0, stored as computed
  Y(41) = 0.1;        // a sign change between the tip and the node below it
  Y(42) = -0.1;
  // Two sections; node 20 carries a section number outside the table.
  Pile_Section.i_Number_of_Sections = 2;
  for (int i = 1; i <= kNodes; ++i) Pile_Nodes.i_Node_Section(i) = i <= 15 ? 1 : 2;
  // If node 20 were counted in section 2, its +1000 would be that section's maximum and hide the
  // tie at 500.
  Pile_Nodes.i_Node_Section(20) = 21;
  Write(1);
  // A section number outside the table leaves the node out of the section maxima but is not an
  // input error.
  EXPECT_EQ(i_Error_Number, 0);

  // Halves and quarters are exact in binary, so these moments can be compared without a tolerance.
  EXPECT_EQ(Load_Case_Summary.rd_Max_Moment(1), -1000.0);
  // Node 5 lies four increments of 1 in below the head. The stored depth is in inches; the summary
  // further down prints the same depth as 4 / 12 = 0.33333333 ft.
  EXPECT_EQ(Load_Case_Summary.rd_Max_Moment_Depth(1), 4.0);
  EXPECT_EQ(Load_Case_Section_Maxima.rd_Max_Moment(1, 1), -1000.0);
  EXPECT_EQ(Load_Case_Section_Maxima.i_Max_Moment_Node(1, 1), 5);
  // Section 2 without node 20: -500 at nodes 19 and 21, the shallower kept.
  EXPECT_EQ(Load_Case_Section_Maxima.rd_Max_Moment(2, 1), -500.0);
  EXPECT_EQ(Load_Case_Section_Maxima.i_Max_Moment_Node(2, 1), 19);
  EXPECT_EQ(Load_Case_Node_Results.Moment(30, 1), 5.0e-21);
  EXPECT_EQ(Load_Case_Node_Results.Deflection(30, 1), -2.5e-24);

  const std::vector<std::string> L = Lines_Of(Report_Text());
  const std::vector<std::string> Rows = Table_Rows(L);
  ASSERT_EQ(Rows.size(), static_cast<std::size_t>(kNodes));
  EXPECT_EQ(Field(Rows[4], 3), " -1000.000");  // F9.4 cannot hold it: one decimal less
  // Without a sign 1000.0000 takes nine columns and keeps its four decimals.
  EXPECT_EQ(Field(Rows[19], 3), " 1000.0000");
  EXPECT_EQ(Field(Rows[29], 2), "      0.00");
  EXPECT_EQ(Field(Rows[29], 3), "      0.00");
  // The pairs 10-11 and 41-42 are counted. Deflections that only return to zero, as on either side
  // of nodes 5 and 20, add nothing, and neither does a change of sign with zero nodes in between.
  EXPECT_EQ(L[Find_Line(L, "Number of zero deflection points")].substr(35), "             2");
  EXPECT_EQ(L[Find_Line(L, "Depth of maximum bending moment")].substr(35, 14), "    0.33333333");

  const std::vector<std::string> Plot = Lines_Of(Plot_Text());
  ASSERT_EQ(Plot.size(), 1u + kNodes);
  // The first four fields of 15 columns: depth 29 in for node 30, then zeros where the stored
  // values are tiny but not zero.
  EXPECT_EQ(Plot[30].substr(0, 60),
            "  0.2900000E+02  0.0000000E+00  0.0000000E+00  0.0000000E+00");
}

TEST_F(DoctoredResults, InfinitiesAndNotANumberPrintAsText) {
  Build_Doctored();
  auto& Y = Node_Results.Y;
  Y(34) = 1.0e-3;
  Node_Bending_Stiffness.EI(35) = kInf;       // M(35) = inf (1e-3)
  Node_Bending_Stiffness.EI(10) = 1.0e150;    // an exponent of three digits
  Node_Soil_Springs.Es(15) = kInf;            // y = 0 there: no reaction
  Y(25) = 0.002;
  Node_Soil_Springs.Es(25) = kNaN;            // y is not 0: the reaction is not a number
  Write(1);
  // Infinity times zero is NaN in floating point, so the zero reaction shows that a node without
  // deflection is not simply multiplied out.
  EXPECT_EQ(Load_Case_Node_Results.Soil_Reaction(15, 1), 0.0);
  EXPECT_TRUE(std::isnan(Load_Case_Node_Results.Soil_Reaction(25, 1)));
  const std::vector<std::string> Rows = Table_Rows(Lines_Of(Report_Text()));
  ASSERT_EQ(Rows.size(), static_cast<std::size_t>(kNodes));
  EXPECT_EQ(Field(Rows[34], 3), "  Infinity");
  // 1e150 is 0.10E+151 in this form; a three-digit exponent drops the letter E to stay within the
  // field.
  EXPECT_EQ(Field(Rows[9], 7), "  0.10+151");
  EXPECT_EQ(Field(Rows[14], 8), "      0.00");
  // The report writes the words Not-a-Number cut to the width of the field, while the plot file
  // writes NaN aligned to the right.
  EXPECT_EQ(Field(Rows[24], 8), "  Not-a-Nu");
  // In the plot records fields are 15 columns wide without gaps: moment starts at offset 30, soil
  // reaction at 60 and bending stiffness at 75.
  const std::vector<std::string> Plot = Lines_Of(Plot_Text());
  ASSERT_EQ(Plot.size(), 1u + kNodes);
  EXPECT_EQ(Plot[35].substr(30, 15), "       Infinity");
  EXPECT_EQ(Plot[10].substr(75, 15), "  0.1000000+151");
  EXPECT_EQ(Plot[25].substr(60, 15), "            NaN");
}

TEST_F(LoadCaseResults, EveryCaseStartsItsMaximaAfresh) {
  // Case 2 has no deflection at all: its largest moment and shear are 0 and
  // so are their depths, whatever case 1 found.
  Build(UNITS_US);
  Write(1);
  // Case 1 must leave a depth above zero, or the zeros expected for case 2 would prove nothing.
  ASSERT_GT(Load_Case_Summary.rd_Max_Moment_Depth(1), 0.0);
  for (int i = -1; i <= MAX_NODES; ++i) Node_Results.Y(i) = 0.0;
  Write(2);
  EXPECT_EQ(Load_Case_Summary.rd_Max_Moment(2), 0.0);
  EXPECT_EQ(Load_Case_Summary.rd_Max_Moment_Depth(2), 0.0);
  EXPECT_EQ(Load_Case_Summary.rd_Max_Shear_Depth(2), 0.0);
  EXPECT_EQ(Load_Case_Section_Maxima.rd_Max_Moment(1, 2), 0.0);
  // Node 0 stands for no maximum found, since no moment exceeds zero.
  EXPECT_EQ(Load_Case_Section_Maxima.i_Max_Moment_Node(1, 2), 0);
  const std::vector<std::string> L = Lines_Of(Report_Text());
  // Both cases are in the report by now, so the search for the depth line starts at the summary of
  // case 2.
  const std::size_t k = Find_Line(L, "Output Summary for Load Case No. 2:");
  EXPECT_EQ(L[Find_Line(L, "Depth of maximum bending moment", k)].substr(35, 14), "      0.000000");
  // Only the first case writes the Line 9 record.
  const std::string Plot = Plot_Text();
  EXPECT_EQ(Plot.find("Line 9:"), Plot.rfind("Line 9:"));
}

TEST_F(LoadCaseResults, CasesBeyondTheTablesAreNotStoredThere) {
  Build(UNITS_US);
  Analysis_Options.PrintSummaryOnly = true;
  // The first number is past the node tables but still within the larger summary table; the second
  // is past both, and the routine must return without an error.
  for (int c : {MAX_RESULT_CASES + 1, SUMMARY_CASE_STORAGE + 1}) {
    SCOPED_TRACE(c);
    Write(c);
    EXPECT_EQ(i_Error_Number, 0);
  }
  EXPECT_EQ(Load_Case_Summary.rd_Head_Deflection(MAX_RESULT_CASES + 1), Node_Results.Y(1));
  // The last slot stays zero, so a case beyond the node tables is dropped and not written over the
  // last valid one.
  EXPECT_EQ(Load_Case_Node_Results.Deflection(1, MAX_RESULT_CASES), 0.0);
}

TEST_F(LoadCaseResults, SoilReactionIsTheSpringForceOnThePile) {
  // p = -Es (y - soil movement): the distributed load is a load on the pile,
  // not a soil reaction, with or without soil movement.
  constexpr double kLoad = 5.0;       // lb/in
  constexpr double kMovement = 0.01;  // in
  for (bool b_Movement : {false, true}) {
    SCOPED_TRACE(b_Movement ? "soil movement" : "no soil movement");
    Build(UNITS_US);
    Analysis_Options.UseSoilMovement_ONE = b_Movement;
    Pile_Nodes.sm.Fill(b_Movement ? kMovement : 0.0);
    // The load term carries the movement as sm x Es, here 0.01 x 2400 = 24 lb/in on top of the 5
    // lb/in load, so the net load Soil_Force - Es y equals kLoad - Es (y - sm).
    for (int i = 1; i <= kNodes; ++i)
      Node_Soil_Springs.Soil_Force(i) = kLoad + Pile_Nodes.sm(i) * Node_Soil_Springs.Es(i);
    // Build solved the pile before these loads were set, so the deflections have to be computed
    // again.
    Solve();
    Write(1);
    for (int i : {1, 7, 20, kNodes}) {
      const double y = Node_Results.Y(i);
      EXPECT_DOUBLE_EQ(Load_Case_Node_Results.Soil_Reaction(i, 1),
                       -2400.0 * (y - (b_Movement ? kMovement : 0.0)));
    }
    const std::vector<std::string> Rows = Table_Rows(Lines_Of(Report_Text()));
    ASSERT_FALSE(Rows.empty());
    // Row 5 is node 6. The lateral load column shows the whole load term, 5 or 5 + 24 = 29 lb/in,
    // although the movement part is also counted in the soil reaction.
    EXPECT_NEAR(std::stod(Field(Rows[5], 10)), kLoad + (b_Movement ? 24.0 : 0.0), 1e-3);
  }
}

}  // namespace
