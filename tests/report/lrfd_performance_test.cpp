// LRFD performance tables and summary: capacities, fractions, Pass/FAIL, layouts and the governing combination.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/errors.hpp"
#include "input/lrfd_records.hpp"
#include "input/unit_labels.hpp"
#include "model/lrfd_factored_loads.hpp"
#include "report/lrfd_performance.hpp"
#include "report/results_records.hpp"
#include "section/elastic_sections.hpp"
#include "section/section_state.hpp"
#include "tests/report/results_fixture.hpp"

namespace {

// Wide and narrow column codes as the summary of pile-head responses sets them.
const std::vector<int> kWideCodes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17};
const std::vector<int> kWideShearCodes = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};

std::string Fixed(double v, int w, int d) {
  char Buffer[64];
  std::snprintf(Buffer, sizeof Buffer, "%*.*f", w, d, v);
  return Buffer;
}

class LrfdPerformance : public Results_Fixture {
 protected:
  // N combinations (phi_M 0.9, phi_V 0.75, thrust index 1) and sections of
  // the given types, each over an equal share of the 41 nodes.
  void Set_Up(int i_Units, int N, const std::vector<int>& Types) {
    Build(i_Units);
    Analysis_Options.UseLRFD = true;
    Pile_Solution_State.i_Number_of_Cases_Run = N;
    LRFD_Load_Combination.i_Number_of_LRFD_Combinations = N;
    for (int c = 1; c <= N; ++c) {
      LRFD_Load_Combination.rd_Phi_Flexure(c) = 0.9;
      LRFD_Load_Combination.rd_Phi_Shear(c) = 0.75;
      LRFD_Load_Combination.LRFD_Combination_Name(c).Assign("Combination " + std::to_string(c));
      LRFD_Factored_Loads.i_Factored_Thrust_Index(c) = 1;
    }
    const int n = static_cast<int>(Types.size());
    Pile_Section.i_Number_of_Sections = n;
    for (int s = 1; s <= n; ++s) {
      Pile_Section.Section(s).i_Section_Type = Types[s - 1];
      Pile_Section.Section(s).i_Elastic_Shape = SHAPE_PIPE;
      Pile_Nodes.i_Section_First_Node(s) = 1 + (s - 1) * kNodes / n;
      Pile_Nodes.i_Section_Last_Node(s) = s * kNodes / n;
    }
  }
  void Set_Layout(const std::vector<int>& Codes, int G) {
    for (int k = 1; k <= MAX_LAYOUT_SLOTS; ++k) Report_Column_Layout.i_Column_Code(k) = Codes[k - 1];
    Report_Column_Layout.i_Column_Width = 12;
    Report_Column_Layout.i_Column_Gap = G;
  }
  // The nominal moment capacity (in-lb or kN-m) that the section analysis of
  // section s computed for the combinations' one thrust (0).
  static void Set_Computed_Capacity(int s, double rd_Capacity) {
    Section_Moment_Capacities.i_Number_of_Thrusts(s) = 1;
    Section_Moment_Capacities.rd_Thrust(s, 1) = 0.0;
    Section_Moment_Capacities(s, 1) = rd_Capacity;
  }
  // The largest moment of section s in combination c, at node i.
  void Set_Moment(int s, int c, double M, int i) {
    Load_Case_Section_Maxima.rd_Max_Moment(s, c) = M;
    Load_Case_Section_Maxima.i_Max_Moment_Node(s, c) = i;
    Load_Case_Node_Results.Moment(i, c) = M;
  }
  void Set_Shear(int s, int c, double V, int i) {
    Load_Case_Section_Maxima.rd_Max_Shear(s, c) = V;
    Load_Case_Section_Maxima.i_Max_Shear_Node(s, c) = i;
    Load_Case_Node_Results.Shear(i, c) = V;
  }
  // Rows of the table: the lines after the dash row up to the blank line.
  static std::vector<std::string> Table_Rows(const std::vector<std::string>& L, std::size_t i_From = 0) {
    std::size_t i = i_From;
    while (i < L.size() && L[i].rfind("----", 0) != 0) ++i;
    std::vector<std::string> Rows;
    for (++i; i < L.size() && !L[i].empty(); ++i) Rows.push_back(L[i]);
    return Rows;
  }
  int Fail_Warnings() const { return Warning_Log.i_Warning_Count(400); }
};

TEST_F(LrfdPerformance, AFractionBelowOnePassesAndOneFails) {
  // A concrete section checked against its table capacity of 1000 in-lb:
  // phi_M 0.9 makes the factored capacity 900.
  Set_Up(UNITS_US, 2, {SECTION_DRILLED_SHAFT});
  Set_Computed_Capacity(1, 1000.0);
  const double rd_Capacity = 0.9 * 1000.0;
  Set_Moment(1, 1, 0.9999 * rd_Capacity, 5);
  Set_Moment(1, 2, -1.0 * rd_Capacity, 7);
  Set_Layout(kWideCodes, 1);
  Print_LRFD_Performance_Table();
  const LRFD_Performance_Results_Record& R = LRFD_Performance_Results;
  EXPECT_EQ(R.rd_Moment_Capacity(1, 1), rd_Capacity);
  EXPECT_DOUBLE_EQ(R.rd_Moment_Fraction(1, 1), 0.9999);
  EXPECT_EQ(R.rd_Moment_Fraction(1, 2), 1.0);
  EXPECT_EQ(R.i_Fail_Count, 1);
  EXPECT_EQ(Fail_Warnings(), 1);
  EXPECT_EQ(R.i_Max_Moment_Case, 2);
  const std::vector<std::string> Rows = Table_Rows(Lines_Of(Report_Text()));
  ASSERT_EQ(Rows.size(), 2u);
  // Slots: case (4), section (7), phi (12), capacity, moment, fraction, Pass/Fail.
  const std::size_t i_Pass = 4 + 1 + 7 + 4 * 13 + 1;
  EXPECT_EQ(Rows[0].substr(i_Pass, 13), "   Pass      ");
  EXPECT_EQ(Rows[1].substr(i_Pass, 13), "   FAIL      ");
  EXPECT_EQ(Rows[0].substr(4 + 1 + 7 + 1, 12), "    0.90    ");
  EXPECT_EQ(Rows[0].substr(4 + 1 + 7 + 3 * 13 + 1, 12), "    0.999900");
}

TEST_F(LrfdPerformance, TwoCombinationsOfThreeSectionsGiveSixRows) {
  Set_Up(UNITS_US, 2, {SECTION_DRILLED_SHAFT, SECTION_DRILLED_SHAFT, SECTION_ELASTIC});
  for (int s = 1; s <= 2; ++s) Set_Computed_Capacity(s, 1.0e6);
  Load_Case_Summary.rd_Head_Deflection(2) = 0.25;
  Set_Layout(kWideCodes, 1);
  Print_LRFD_Performance_Table();
  const std::string Text = Report_Text();
  const std::vector<std::string> L = Lines_Of(Text);
  ASSERT_GE(L.size(), 6u);
  // Cells of W = 12: the ten-character labels with one blank on each side.
  auto Cells = [](std::initializer_list<const char*> Labels) {
    std::string Row;
    for (const char* Label : Labels) Row += std::string("  ") + Label + " ";
    return Row;
  };
  const std::string Blank_10(10, ' ');
  EXPECT_EQ(L[0], "    " + std::string(" ") + "       " +
                      Cells({"          ", " Factored ", "  Maximum ", "Fact. Mom.", " Pass/Fail",
                             "  Maximum ", "          ", "          "}) +
                      " " + std::string(44, ' '));
  EXPECT_EQ(L[3], " No.   No.  " +
                      Cells({"for Moment", "of Section", "in Section", "in Section", "of Section",
                             "in Section", " Developed", " Developed"}) +
                      " " + "        Name of Load Case Combination        ");
  EXPECT_EQ(L[4], "            " +
                      Cells({"          ", "  in-lbs  ", "  in-lbs  ", "          ", "          ",
                             "    lbs   ", "  inches  ", "  Radians "}) +
                      " " + std::string(44, ' '));
  std::string Dashes = "---- -------";
  for (int k = 0; k < 8; ++k) Dashes += " " + std::string(12, '-');
  EXPECT_EQ(L[5], Dashes + " " + std::string(45, '-'));
  const std::vector<std::string> Rows = Table_Rows(L);
  ASSERT_EQ(Rows.size(), 6u);
  const char* kCase[6] = {"  1 ", "    ", "    ", "  2 ", "    ", "    "};
  const char* kSection[6] = {"   1   ", "   2   ", "   3   ", "   1   ", "   2   ", "   3   "};
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Rows[r].substr(0, 4), kCase[r]);
    EXPECT_EQ(Rows[r].substr(5, 7), kSection[r]);
    EXPECT_EQ(Rows[r].substr(Rows[r].size() - 45), "Combination " + std::to_string(r / 3 + 1) +
                                                       std::string(45 - 13, ' '));
  }
  // After the Pass/Fail cell of 13 characters: shear, then the deflection.
  EXPECT_EQ(Rows[3].substr(4 + 8 + 4 * 13 + 14 + 13 + 1, 12), "    0.250000");
  EXPECT_TRUE(Contains(Text, "\n\nAll LRFD load combinations have passed for all pile sections.\n"));
}

TEST_F(LrfdPerformance, ElasticSectionsHaveNoLimit) {
  Set_Up(UNITS_US, 2, {SECTION_ELASTIC, SECTION_ELASTIC});
  Set_Moment(1, 1, 5.0e6, 3);
  Set_Moment(2, 2, -9.0e6, 30);
  Set_Layout(kWideCodes, 1);
  Print_LRFD_Performance_Table();
  Write_LRFD_Max_Response_Summary();
  const std::string Text = Report_Text();
  const std::vector<std::string> Rows = Table_Rows(Lines_Of(Text));
  ASSERT_EQ(Rows.size(), 4u);
  for (const std::string& Row : Rows) {
    EXPECT_EQ(Row.substr(4 + 1 + 7 + 13 + 1, 12), "  Infinite  ");
    EXPECT_EQ(Row.substr(4 + 1 + 7 + 3 * 13 + 1, 12), "     N/A    ");
    EXPECT_EQ(Row.substr(4 + 1 + 7 + 4 * 13 + 1, 13), "    N/A      ");
  }
  EXPECT_EQ(Fail_Warnings(), 0);
  EXPECT_TRUE(Contains(Text, "\nAll LRFD load combinations have passed for all pile sections.\n"
                             "\n\nThe load case and pile section with the greatest level of developed moment \n"
                             "capacity:\n\n"
                             "LRFD Load Case No.                    = 1\n"
                             "Pile Section No.                      = 1\n"
                             "Node Number of Max. Developed Moment  = 3\n"
                             "Depth of Maximum Developed Moment     = " +
                                 Fixed(Pile_Nodes.X(3) / 12.0, 0, 2) + " ft\n"
                             "Maximum Developed Bending Moment      = 5000000. in-lbs\n"
                             "Factored Moment Capacity at Node      = Infinite in-lbs\n"
                             "Fraction of Allowable Moment Capacity = N/A\n"));
  EXPECT_FALSE(Contains(Text, "developed shear"));
}

TEST_F(LrfdPerformance, NarrowLayoutWithAShearCapacityWritesTwoTables) {
  Set_Up(UNITS_SI, 1, {SECTION_DRILLED_SHAFT, SECTION_ELASTIC});
  Analysis_Options.PrintNarrowReport = true;
  Pile_Section.Section(1).ShearCapacity = 400.0;
  Pile_Section.Section(1).b_ShearCapacity = true;
  Set_Computed_Capacity(1, 2000.0);
  Set_Moment(1, 1, 1200.0, 12);
  Set_Shear(1, 1, -150.0, 1);
  Set_Shear(2, 1, 20.0, 25);
  Write_LRFD_Performance_Section();
  const std::string Text = Report_Text();
  const std::vector<std::string> L = Lines_Of(Text);
  EXPECT_EQ(Count_Of(Text, "\nAll LRFD load combinations have passed for all pile sections.\n"), 2);
  // The moment table, then the shear table in its own columns.
  const std::size_t i_Second = Find_Line(L, "All LRFD load combinations") + 1;
  ASSERT_LT(i_Second, L.size());
  const std::string Gap(4, ' ');
  EXPECT_EQ(L[Find_Line(L, "Load")], "Load" + Gap + "       " + Gap + " Resistance " + Gap +
                                         "   Moment   " + Gap + "   Moment   " + Gap + "  for LRFD  ");
  EXPECT_EQ(L[Find_Line(L, " No.", i_Second)], " No." + Gap + "  No.  " + Gap + "  for Shear " +
                                                   Gap + " of Section " + Gap + " in Section " +
                                                   Gap + " in Section ");
  EXPECT_EQ(L[Find_Line(L, " No.", i_Second) + 1], "    " + Gap + "       " + Gap + "            " +
                                                       Gap + "     kN     " + Gap + "     kN     " +
                                                       Gap + "            ");
  const std::vector<std::string> Shear_Rows = Table_Rows(L, i_Second);
  ASSERT_EQ(Shear_Rows.size(), 2u);
  EXPECT_EQ(Shear_Rows[0], "  1 " + Gap + "   1   " + Gap + "    0.75    " + Gap + "  300.000000" +
                               Gap + " -150.000000" + Gap + "   Pass      ");
  EXPECT_EQ(Shear_Rows[1], "    " + Gap + "   2   " + Gap + "    0.75    " + Gap + "  Infinite  " +
                               Gap + "   20.000000" + Gap + "    N/A      ");
  EXPECT_TRUE(Contains(Text, "\n\nThe load case and pile section with the greatest level of developed shear \n"
                             "capacity:\n\n"
                             "LRFD Load Case No.                    = 1\n"
                             "Pile Section No.                      = 1\n"
                             "Node Number of Maximum Shear Force    = 1\n"
                             "Depth of Maximum Developed Shear      = 0.00 m \n"
                             "Maximum Developed Shear Force         = -150.00 kN \n"
                             "Factored Shear Capacity at Node       = 300.00 kN \n"
                             "Fraction of Allowable Shear Capacity  = 0.5000\n"));
  EXPECT_TRUE(Contains(Text, "Factored Moment Capacity at Node      = 1800. kN-m\n"
                             "Fraction of Allowable Moment Capacity = 0.6667\n"));
}

TEST_F(LrfdPerformance, ACapacityOfZeroFailsWithAnUnboundedFraction) {
  // Section 2 has no shear capacity in a run whose section 1 has one: a shear
  // fails as infinite, no shear at all as not a number; neither is a number
  // to print, and the cell says "Unbounded".
  Set_Up(UNITS_US, 2, {SECTION_DRILLED_SHAFT, SECTION_DRILLED_SHAFT});
  Pile_Section.Section(1).ShearCapacity = 1000.0;
  Pile_Section.Section(1).b_ShearCapacity = true;
  for (int s = 1; s <= 2; ++s) Set_Computed_Capacity(s, 1.0e9);
  Set_Shear(2, 1, 50.0, 30);
  Set_Layout(kWideShearCodes, 1);
  Print_LRFD_Performance_Table();
  EXPECT_TRUE(std::isinf(LRFD_Performance_Results.rd_Shear_Fraction(2, 1)));
  EXPECT_TRUE(std::isnan(LRFD_Performance_Results.rd_Shear_Fraction(2, 2)));
  const std::string Text = Report_Text();
  const std::vector<std::string> Rows = Table_Rows(Lines_Of(Text));
  ASSERT_EQ(Rows.size(), 4u);
  // Shear fraction (slot 11) and its Pass/Fail (slot 12).
  const std::size_t i_Fraction = 4 + 8 + 4 * 13 + 14 + 3 * 13 + 1;
  EXPECT_EQ(Rows[1].substr(i_Fraction, 12), "  Unbounded ");
  EXPECT_EQ(Rows[1].substr(i_Fraction + 13, 13), "   FAIL      ");
  EXPECT_EQ(Rows[3].substr(i_Fraction, 12), "  Unbounded ");
  EXPECT_EQ(Rows[3].substr(i_Fraction + 13, 13), "   FAIL      ");
  EXPECT_EQ(Rows[0].substr(i_Fraction + 13, 13), "   Pass      ");
  EXPECT_EQ(LRFD_Performance_Results.i_Fail_Count, 2);
  EXPECT_EQ(Fail_Warnings(), 2);
  EXPECT_TRUE(Contains(Text, "\n\n2 LRFD load combinations have failed.\n"));
  EXPECT_EQ(Non_Finite_Word(Text), "");
}

TEST_F(LrfdPerformance, ASectionWithItsOwnThrustListTakesTheCapacityAtTheCombinationsThrust) {
  // Capacities 10, 20, 30 (in-lb) for thrusts 100, 200, 300 kips; section 2
  // keeps the run's distinct thrusts (no list of its own).
  Set_Up(UNITS_US, 1, {SECTION_USER_CURVES, SECTION_DRILLED_SHAFT});
  Section_Moment_Capacities_Record& C = Section_Moment_Capacities;
  C.i_Number_of_Thrusts(1) = 3;
  for (int t = 1; t <= 3; ++t) {
    C.rd_Thrust(1, t) = 100.0 * t;
    C(1, t) = 10.0 * t;
  }
  struct Case {
    double rd_Thrust;  // lbs
    int i_Index;       // the combination's index among the distinct thrusts
    int i_Section_1, i_Section_2;
  };
  const Case kCases[] = {
      {200000.0, 4, 2, 4},  // equal entry
      {250000.0, 1, 2, 1},  // between entries: the lower one
      {50000.0, 2, 1, 2},   // below the list
      {300000.0, 1, 3, 1},  // the last entry
      {400000.0, 1, 3, 1},  // above the list
      {199999.9999999, 1, 2, 1},  // the entry within the same-thrust tolerance
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rd_Thrust);
    LRFD_Factored_Loads.rd_Factored_Axial_Thrust(1) = c.rd_Thrust;
    LRFD_Factored_Loads.i_Factored_Thrust_Index(1) = c.i_Index;
    EXPECT_EQ(Capacity_Thrust_Position(1, 1), c.i_Section_1);
    EXPECT_EQ(Capacity_Thrust_Position(2, 1), c.i_Section_2);
  }
  // A section analysed for the run's distinct thrusts takes the combination's
  // index, also for a thrust that is only nearest to its entry (a lookup in
  // 150, 250 would give 1).
  LRFD_Factored_Loads.i_Number_of_Unique_Factored_Thrusts = 2;
  C.i_Number_of_Thrusts(2) = 2;
  for (int t = 1; t <= 2; ++t) {
    LRFD_Factored_Loads.rd_Unique_Factored_Thrust(t) = 50.0 + 100.0 * t;
    C.rd_Thrust(2, t) = 50.0 + 100.0 * t;
  }
  LRFD_Factored_Loads.rd_Factored_Axial_Thrust(1) = 249999.99;
  LRFD_Factored_Loads.i_Factored_Thrust_Index(1) = 2;
  EXPECT_EQ(Capacity_Thrust_Position(2, 1), 2);
  EXPECT_EQ(Capacity_Thrust_Position(1, 1), 2);  // 200 <= 249.99999 < 300
  LRFD_Factored_Loads.rd_Factored_Axial_Thrust(1) = 250000.0;
  Set_Moment(1, 1, 9.0, 4);
  Set_Layout(kWideCodes, 1);
  Print_LRFD_Performance_Table();
  EXPECT_EQ(LRFD_Performance_Results.rd_Moment_Capacity(1, 1), 0.9 * 20.0);
}

TEST_F(LrfdPerformance, ElasticPlasticCapacitiesComeFromTheSectionRecord) {
  // Section 1: a rectangle tapering from 20 x 10 in to 10 x 8 in; section 2:
  // an untapered pipe with top and bottom shear capacities.
  Set_Up(UNITS_US, 1, {SECTION_ELASTIC_PLASTIC, SECTION_ELASTIC_PLASTIC});
  const double h = Pile_Nodes.rd_Increment_Length;
  Pile_Section_Data& R = Pile_Section.Section(1);
  R.i_Elastic_Shape = SHAPE_RECTANGULAR;
  R.SectionLength = 20.0 * h;
  R.SectionTopDepth = 0.0;
  R.SectionBottomDepth = 20.0 * h;
  R.ElasticDepthTop = 20.0;
  R.ElasticDepthBottom = 10.0;
  R.ElasticWidthTop = 10.0;
  R.ElasticWidthBottom = 8.0;
  R.InertiaTop = 10.0 * 20.0 * 20.0 * 20.0 / 12.0;
  R.PlasticMomentTop = 1.0e6;
  R.ShearCapacity = 5000.0;
  R.ShearCapacityBottom = 3000.0;
  R.b_Varying_Stiffness = true;
  Pile_Section_Data& P = Pile_Section.Section(2);
  P.i_Elastic_Shape = SHAPE_PIPE;
  P.SectionLength = 20.0 * h;
  P.SectionTopDepth = 20.0 * h;
  P.SectionBottomDepth = 40.0 * h;
  P.PlasticMomentTop = 2.0e6;
  P.PlasticMomentBottom = 2.0e6;
  P.ShearCapacity = 7000.0;
  P.ShearCapacityBottom = 1000.0;
  Pile_Nodes.i_Section_First_Node(1) = 1;
  Pile_Nodes.i_Section_Last_Node(1) = 21;
  Pile_Nodes.i_Section_First_Node(2) = 22;
  Pile_Nodes.i_Section_Last_Node(2) = 41;
  for (Pile_Section_Data* S : {&R, &P}) {
    S->ElasticModulus = 29.0e6;
    if (S == &P) S->InertiaTop = 2000.0;
    S->InertiaBottom = S->InertiaTop;
  }
  // The section analysis of both, for a list of three thrusts.
  Axial_Thrust_List.i_Number_of_Axial_Thrusts = 3;
  for (int t = 1; t <= 3; ++t) Axial_Thrust_List.rd_Axial_Thrust_List(t) = 10.0 * t;
  Compute_Elastic_Plastic_Section(1);
  Compute_Elastic_Plastic_Section(2);
  ASSERT_EQ(i_Error_Number, 0);
  // The top section's fibre stress over the bottom's section modulus: the
  // depth halves (a quarter) and the width goes from 10 to 8.
  EXPECT_NEAR(Node_Plastic_Moment(21), 1.0e6 / 4.0 * 8.0 / 10.0, 1e-6);
  EXPECT_EQ(Node_Plastic_Moment(1), 1.0e6);
  EXPECT_NEAR(Node_Shear_Capacity(11), 4000.0, 1e-9);
  EXPECT_EQ(Node_Shear_Capacity(21), 3000.0);
  for (int i = 22; i <= 41; ++i) {
    EXPECT_EQ(Node_Shear_Capacity(i), 7000.0) << i;
    EXPECT_EQ(Node_Plastic_Moment(i), 2.0e6) << i;
  }
  EXPECT_NEAR(Section_Moment_Capacities(2, 1), 2.0e6 * 1.000001, 1e-6);
  EXPECT_EQ(Section_Moment_Capacities(2, 1), Section_Moment_Capacities(2, 3));

  // The tapered section is scanned node by node: at node 21 a moment of
  // 150000 against a plastic moment of 200000 outweighs the largest moment,
  // 500000 against 1e6 at the head.
  Set_Moment(1, 1, 500000.0, 1);
  Load_Case_Node_Results.Moment(21, 1) = 150000.0;
  Load_Case_Node_Results.Moment(11, 1) = 0.0;
  Set_Moment(2, 1, 100.0, 30);
  Set_Layout(kWideCodes, 1);
  Print_LRFD_Performance_Table();
  Write_LRFD_Max_Response_Summary();
  const LRFD_Performance_Results_Record& Res = LRFD_Performance_Results;
  EXPECT_EQ(Res.i_Moment_Node(1, 1), 21);
  EXPECT_NEAR(Res.rd_Moment_Fraction(1, 1), 150000.0 / (0.9 * 1.0e6 / 4.0 * 0.8), 1e-12);
  EXPECT_EQ(Res.rd_Moment_Capacity(2, 1), 0.9 * 2.0e6);
  const std::string Text = Report_Text();
  EXPECT_TRUE(Contains(Text, "Pile Section No.                      = 1  (Note this section is tapered)\n"
                             "Node Number of Max. Developed Moment  = 21\n"));
}

TEST_F(LrfdPerformance, TheFirstNodeOfATaperedSectionGovernsOnTies) {
  Set_Up(UNITS_SI, 1, {SECTION_ELASTIC_PLASTIC});
  Pile_Section.Section(1).b_Varying_Stiffness = true;
  for (int i = 1; i <= kNodes; ++i) {
    Node_Plastic_Moment(i) = 100.0 + i;
    Load_Case_Node_Results.Moment(i, 1) = 0.5 * (100.0 + i);  // equal ratios everywhere
  }
  Load_Case_Node_Results.Moment(1, 1) = 0.6 * 101.0;          // the first node is the greatest
  Load_Case_Section_Maxima.rd_Max_Moment(1, 1) = 0.5 * 141.0;
  Load_Case_Section_Maxima.i_Max_Moment_Node(1, 1) = kNodes;
  Set_Layout(kWideCodes, 1);
  Print_LRFD_Performance_Table();
  Write_LRFD_Max_Response_Summary();
  EXPECT_EQ(LRFD_Performance_Results.i_Moment_Node(1, 1), 1);
  EXPECT_DOUBLE_EQ(LRFD_Performance_Results.rd_Moment_Fraction(1, 1), 0.6 / 0.9);
  EXPECT_TRUE(Contains(Report_Text(), "Node Number of Max. Developed Moment  = 1\n"
                                      "Depth of Maximum Developed Moment     = 0.00 m\n"));
}

TEST_F(LrfdPerformance, ADepthInAnotherUnitSystemIsInMetres) {
  Set_Up(UNITS_SI, 1, {SECTION_ELASTIC});
  Set_Moment(1, 1, 10.0, 11);
  Analysis_Options.IUNITS = 0;
  Set_Unit_System(0);
  Set_Layout(kWideCodes, 1);
  Print_LRFD_Performance_Table();
  Write_LRFD_Max_Response_Summary();
  EXPECT_TRUE(Contains(Report_Text(), "Depth of Maximum Developed Moment     = " +
                                          Fixed(Pile_Nodes.X(11), 0, 2) + " m\n"));
}

// The lines after the count line that name one section not checked.
std::string Not_Checked_Lines(int s) {
  return "Not Computed: no LRFD moment check was made for pile section " + std::to_string(s) +
         ";\nComputeEIOnly NO computes its moment capacity.\n";
}

TEST_F(LrfdPerformance, AMomentCapacityNotComputedIsNeitherPassNorFail) {
  // Section 1's analysis computed 1000 in-lb (factored 900), which a moment of
  // 950 exceeds; section 2's analysis did not run: its table still reads 0.
  Set_Up(UNITS_US, 1, {SECTION_DRILLED_SHAFT, SECTION_DRILLED_SHAFT, SECTION_ELASTIC});
  Set_Computed_Capacity(1, 1000.0);
  Set_Moment(1, 1, 950.0, 5);
  Set_Moment(2, 1, 5.0e6, 20);
  Set_Moment(3, 1, 10.0, 35);
  Set_Layout(kWideCodes, 1);
  Print_LRFD_Performance_Table();
  const LRFD_Performance_Results_Record& R = LRFD_Performance_Results;
  EXPECT_EQ(R.rd_Moment_Fraction(2, 1), 0.0);
  EXPECT_EQ(R.rd_Moment_Capacity(2, 1), 0.0);
  EXPECT_EQ(R.i_Fail_Count, 1);
  EXPECT_EQ(R.i_Not_Computed_Count, 1);
  EXPECT_EQ(Fail_Warnings(), 1);
  EXPECT_EQ(R.i_Max_Moment_Section, 1);
  const std::string Text = Report_Text();
  const std::vector<std::string> Rows = Table_Rows(Lines_Of(Text));
  ASSERT_EQ(Rows.size(), 3u);
  const std::size_t i_Capacity = 4 + 1 + 7 + 13 + 1;
  const std::size_t i_Fraction = 4 + 1 + 7 + 3 * 13 + 1;
  const std::size_t i_Pass = 4 + 1 + 7 + 4 * 13 + 1;
  EXPECT_EQ(Rows[0].substr(i_Pass, 13), "   FAIL      ");
  EXPECT_EQ(Rows[1].substr(i_Capacity, 12), "Not Computed");
  EXPECT_EQ(Rows[1].substr(i_Fraction, 12), "     N/A    ");
  EXPECT_EQ(Rows[1].substr(i_Pass, 13), "    N/A      ");
  EXPECT_EQ(Rows[2].substr(i_Capacity, 12), "  Infinite  ");
  EXPECT_TRUE(Contains(Text, "\n\n1 LRFD load combinations have failed.\n" + Not_Checked_Lines(2)));
  EXPECT_EQ(Warning_Log.i_Warning_Count(509), 1);
}

TEST_F(LrfdPerformance, NoCapacityComputedPassesNothingAndSaysWhy) {
  // Narrow layout with a shear capacity: the moment table has no check to
  // make, the shear table checks the input's shear capacity as usual.
  Set_Up(UNITS_SI, 2, {SECTION_STEEL_PIPE});
  Analysis_Options.PrintNarrowReport = true;
  Pile_Section.Section(1).ShearCapacity = 400.0;
  Pile_Section.Section(1).b_ShearCapacity = true;
  Set_Moment(1, 1, 1200.0, 12);
  Set_Moment(1, 2, -1300.0, 14);
  Set_Shear(1, 1, -150.0, 1);
  Set_Shear(1, 2, 100.0, 2);
  Write_LRFD_Performance_Section();
  EXPECT_EQ(Fail_Warnings(), 0);
  const std::string Text = Report_Text();
  const std::vector<std::string> L = Lines_Of(Text);
  const std::vector<std::string> Rows = Table_Rows(L, Find_Line(L, "Load"));
  ASSERT_EQ(Rows.size(), 2u);
  const std::string Gap(4, ' ');
  EXPECT_EQ(Rows[0], "  1 " + Gap + "   1   " + Gap + "    0.90    " + Gap + "Not Computed" + Gap +
                         "       1200." + Gap + "    N/A      ");
  // The moment table made no check: no count line, only the section not checked.
  EXPECT_EQ(Count_Of(Text, Not_Checked_Lines(1)), 1);
  EXPECT_TRUE(Contains(Text, "    N/A      \n\n" + Not_Checked_Lines(1) + "\n"));
  EXPECT_EQ(Warning_Log.i_Warning_Count(509), 1);
  // The shear table made every shear check, and they passed; the moment
  // checks it has no column for were not made, so it says no more than that.
  EXPECT_EQ(Count_Of(Text, "\nAll LRFD load combinations have passed the checks made.\n"), 1);
  EXPECT_FALSE(Contains(Text, "passed for all pile sections"));
  EXPECT_TRUE(Contains(Text, "LRFD Load Case No.                    = 1\n"
                             "Pile Section No.                      = 1\n"
                             "Node Number of Max. Developed Moment  = 12\n"));
  EXPECT_TRUE(Contains(Text, "Maximum Developed Bending Moment      = 1200. kN-m\n"
                             "Factored Moment Capacity at Node      = Not Computed\n"
                             "Fraction of Allowable Moment Capacity = N/A\n"));
  EXPECT_TRUE(Contains(Text, "Fraction of Allowable Shear Capacity  = 0.5000\n"));
}

// After a table with moment checks not made, the count line speaks only of
// the checks made (left out when there were none); the next line names every
// section not checked, and each records warning -509.
TEST_F(LrfdPerformance, TheLinesAfterTheTableNameEverySectionNotChecked) {
  struct Not_Checked_Case {
    const char* Name;
    std::vector<int> Types;
    std::vector<int> Computed;  // sections whose capacity (1000 in-lb) was computed
    const char* Expected;       // from the blank line after the rows
    int i_Not_Checked;
  };
  const int P = SECTION_STEEL_PIPE, D = SECTION_DRILLED_SHAFT, E = SECTION_ELASTIC;
  const Not_Checked_Case kCases[] = {
      {"one pipe", {P}, {},
       "\nNot Computed: no LRFD moment check was made for pile section 1;\n"
       "ComputeEIOnly NO computes its moment capacity.\n",
       1},
      {"two pipes around an elastic section", {P, E, P}, {},
       "\nNot Computed: no LRFD moment check was made for pile sections 1 and 3;\n"
       "ComputeEIOnly NO computes their moment capacities.\n",
       2},
      {"three pipes among checked shafts", {D, P, P, D, P}, {1, 4},
       "\nAll LRFD load combinations have passed the checks made.\n"
       "Not Computed: no LRFD moment check was made for pile sections 2, 3 and 5;\n"
       "ComputeEIOnly NO computes their moment capacities.\n",
       3},
      {"every capacity computed", {D, D}, {1, 2},
       "\nAll LRFD load combinations have passed for all pile sections.\n", 0},
  };
  for (const Not_Checked_Case& k : kCases) {
    SCOPED_TRACE(k.Name);
    Set_Up(UNITS_US, 1, k.Types);
    for (int s : k.Computed) Set_Computed_Capacity(s, 1000.0);
    for (int s = 1; s <= static_cast<int>(k.Types.size()); ++s) Set_Moment(s, 1, 450.0, 4 * s);
    Set_Layout(kWideCodes, 1);
    Print_LRFD_Performance_Table();
    const std::string Text = Report_Text();
    const std::size_t i_After_Rows = Text.rfind("   \n\n");
    ASSERT_NE(i_After_Rows, std::string::npos) << Text;
    EXPECT_EQ(Text.substr(i_After_Rows + 4), k.Expected);
    EXPECT_EQ(Warning_Log.i_Warning_Count(509), k.i_Not_Checked);
    EXPECT_EQ(Fail_Warnings(), 0);
  }
}

TEST_F(LrfdPerformance, AnHSectionTakesItsGivenPlasticMomentWithoutTheSectionAnalysis) {
  // An elastic-plastic H-section: its analysis's capacity (1.1e6 in-lb) when
  // the analysis ran, else the plastic moment its record gives (1e6) on its nodes.
  Set_Up(UNITS_US, 1, {SECTION_ELASTIC_PLASTIC});
  Pile_Section.Section(1).i_Elastic_Shape = SHAPE_H_STRONG_AXIS;
  for (int i = 1; i <= kNodes; ++i) Node_Plastic_Moment(i) = 1.0e6;
  Section_Moment_Capacities(1, 1) = 1.1e6;
  Set_Moment(1, 1, 5.0e5, 9);
  Set_Layout(kWideCodes, 1);
  Print_LRFD_Performance_Table();
  EXPECT_EQ(LRFD_Performance_Results.rd_Moment_Capacity(1, 1), 0.9 * 1.0e6);
  Set_Computed_Capacity(1, 1.1e6);
  Print_LRFD_Performance_Table();
  EXPECT_EQ(LRFD_Performance_Results.rd_Moment_Capacity(1, 1), 0.9 * 1.1e6);
  EXPECT_FALSE(Contains(Report_Text(), "Not Computed"));
}

}  // namespace
