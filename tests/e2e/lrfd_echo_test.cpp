// The LRFD loads through QGO: factored loads, their report blocks in US and SI, wide and narrow, and the run's end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/platform.hpp"
#include "model/applied_case_loads.hpp"
#include "model/lrfd_factored_loads.hpp"
#include "model/pile_solution.hpp"
#include "run/quarn.h"
#include "input/input_model.hpp"
#include "report/lrfd_case_loads.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// A lateral LRFD input: a 50 ft steel pipe in one elastic-subgrade layer.
struct Lrfd_Input {
  // The unit system named in OPTIONS. The section and soil numbers in Text() stay the same for SI,
  // so an SI run serves to check the layout and unit labels, not a pile equivalent to the US one.
  std::string Units = "USCS";
  std::string Options;        // lines added to OPTIONS
  std::string Batter_Degrees; // a PILE BATTER AND SLOPE block when not empty
  std::string Loads;          // records of LRFD LOADS after the keyword; no block when empty
  std::string Factors;        // records of LRFD FACTORS AND CASES after the keyword

  // Joins the blocks in a fixed order: title, options, section, soil, optional batter, optional
  // loads, factors, END. Options, Loads and Factors are inserted as they stand, so each non-empty
  // one must end with a line break, or the next keyword would run into its last record.
  std::string Text() const {
    // The section records give the length of 50 ft, a shear capacity of 0, the diameter, wall,
    // yield stress and modulus. No ComputeEIOnly line is written, so the moment capacity is not
    // computed and a completed run returns warning -509 instead of 0.
    std::string s = "QUARNP9\nTITLE\nLRFD echo test\n\n\n\n\nOPTIONS\nUnits " + Units +
                    "\nUseLRFD YES\n" + Options +
                    "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
                    "END OPTIONS\n"
                    "SECTIONS\n1\n1\n4\n50.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
                    "SOIL LAYERS\n1\n16 0.0 60.0\n110 100\n110 100\n";
    // The batter angle is the second value of the block, in degrees; the first stays 0. The run
    // stores the angle in radians.
    if (!Batter_Degrees.empty()) s += "PILE BATTER AND SLOPE\n0.0\n" + Batter_Degrees + "\n";
    // A group record holds the group number, load type, horizontal force, moment, vertical force
    // and number of distributed-load points, whose own records follow. Leaving the keyword out
    // altogether is how a test gets a run with factors but no load groups.
    if (!Loads.empty()) s += "LRFD LOADS\n" + Loads;
    s += "LRFD FACTORS AND CASES\n" + Factors + "END\n";
    return s;
  }
};

// A combination record: 13 load factors, both resistance factors 0.9, and its name line.
std::string Combination(int c, const std::vector<double>& Factors, const std::string& Name) {
  std::string s = std::to_string(c);
  for (int t = 0; t < 13; ++t) {
    // Slot t + 1 is the factor of load type t + 1, and a short list is filled with zeros: {1.25,
    // -0.5} gives 1.25 for type 1, -0.5 for type 2 and 0 for types 3 to 13.
    const double f = t < static_cast<int>(Factors.size()) ? Factors[t] : 0.0;
    char Buffer[32];
    // Seventeen significant digits bring a double back unchanged when it is read again, which the
    // exact EXPECT_EQ comparisons of factored loads rely on.
    std::snprintf(Buffer, sizeof Buffer, " %.17g", f);
    s += Buffer;
  }
  return s + " 0.9 0.9\n" + Name + "\n";
}

// Fixed-point text of v in w columns with d decimals, as an independent reference.
std::string Fixed(double v, int w, int d) {
  // The buffer limits the text to 63 characters; the widest field used here is 24. A value too
  // long for w columns is not cut to w but pushes the rest of the expected line to the right.
  char Buffer[64];
  std::snprintf(Buffer, sizeof Buffer, "%*.*f", w, d, v);
  return Buffer;
}

// Combination names are held and printed in 256 columns, blanks included. Name may have at most
// 256 characters, because the unsigned subtraction would wrap around for a longer one.
std::string Padded_Name(const std::string& Name) { return Name + std::string(256 - Name.size(), ' '); }

TEST(LrfdEcho, DeadLoadGroupsAreTotalledAndFactored) {
  Lrfd_Input In;
  In.Loads = "2\n1 1 10.0 0.0 0.0 0\n2 1 20.0 0.0 0.0 0\n";
  In.Factors = "1\n" + Combination(1, {1.25}, "DL only");
  // The run leaves its results in global records such as LRFD_Factored_Loads, which the checks
  // read afterwards. Another run replaces them, so they must be read before it.
  const QGO_Run Run = Run_QGO(In.Text());
  EXPECT_EQ(LRFD_Factored_Loads.rd_Factored_Shear(1), 1.25 * (10.0 + 20.0));
  EXPECT_TRUE(Contains(Run.Report, "   1    Dead Load   (DL)" + Fixed(10, 14, 2) + Fixed(0, 14, 2) +
                                       Fixed(0, 14, 2) + "        0\n"));
  // The last column changes its meaning between the blocks: in a group's row it is the number of
  // distributed-load points, here 0, and in the totals it is the number of groups of that type,
  // here 2 dead and 0 live.
  EXPECT_TRUE(Contains(Run.Report, "\nDead Loads   (DL)" + Fixed(30, 14, 2) + Fixed(0, 14, 2) +
                                       Fixed(0, 14, 2) + "         2\n"));
  EXPECT_TRUE(Contains(Run.Report, "\nLive Loads   (LL)" + Fixed(0, 14, 2) + Fixed(0, 14, 2) +
                                       Fixed(0, 14, 2) + "         0\n"));
  EXPECT_TRUE(Contains(Run.Report, "Factored Horizontal Force = " + Fixed(37.5, 24, 2) + " lbs\n"));
  EXPECT_TRUE(Contains(Run.Report, "        1       " + Fixed(37.5, 19, 2) + Fixed(0, 19, 2) +
                                       Fixed(0, 19, 2) + "   " + Padded_Name("DL only") + "\n"));
}

TEST(LrfdEcho, NegativeAndZeroFactorsEnterTheSumsButNotTheFactoredLoadLine) {
  Lrfd_Input In;
  In.Loads = "2\n1 1 100.0 1000.0 400.0 0\n2 2 60.0 -200.0 80.0 0\n";
  // Combination 2 has a factor of 2.0 in slot 13, but no group of that type exists. The term
  // therefore shows up in the factored-load line and adds nothing to the sums.
  In.Factors = "2\n" + Combination(1, {1.25, -0.5}, "Strength") +
               Combination(2, {0.0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.0}, "No dead load");
  const QGO_Run Run = Run_QGO(In.Text());
  const LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  // 125 - 30 = 95: the negative live-load factor reduces the shear, although the report's
  // factored-load line leaves that term out.
  EXPECT_EQ(F.rd_Factored_Shear(1), 1.25 * 100.0 - 0.5 * 60.0);
  EXPECT_EQ(F.rd_Factored_Moment(1), 1.25 * 1000.0 - 0.5 * -200.0);
  EXPECT_EQ(F.rd_Factored_Axial_Thrust(1), 1.25 * 400.0 - 0.5 * 80.0);
  EXPECT_EQ(F.rd_Factored_Shear(2), 60.0);
  // What the loop solves and the results report reads of a combination.
  const Applied_Case_Loads Loads = Get_Applied_Case_Loads(2);
  // Type 1 is a pile head with given shear and moment, so condition 1 is the shear and condition 2
  // the moment.
  EXPECT_EQ(Loads.i_Type_BC, 1);
  EXPECT_EQ(Loads.rd_Condition_1, 60.0);
  EXPECT_EQ(Loads.rd_Condition_2, -200.0);
  EXPECT_EQ(Loads.rd_Axial_Thrust, 80.0);
  EXPECT_TRUE(Loads.b_LRFD_Combination);
  EXPECT_EQ(Get_LRFD_Case_Name(2), Padded_Name("No dead load"));
  // Combination 3 lies past the two that were read. Its name comes back as 256 blanks and its
  // loads as zero, not as an error.
  EXPECT_EQ(Get_LRFD_Case_Name(3), std::string(256, ' '));
  EXPECT_EQ(Get_Applied_Case_Loads(3).rd_Condition_1, 0.0);
  const std::vector<std::string> L = Lines_Of(Run.Report);
  const std::size_t i_First = Find_Line(L, "Factored Load Combination No. 1");
  // Find_Line reports a missing line by an index that is not below the number of lines, so this
  // must hold before L is indexed.
  ASSERT_LT(i_First, L.size());
  // The -0.5 factor is not above 0, so its live-load term is missing here; the empty line checked
  // next shows that the text does not continue.
  EXPECT_EQ(L[Find_Line(L, "Factored Load = ", i_First)], "Factored Load =  1.25*DL ");
  EXPECT_EQ(L[Find_Line(L, "Factored Load = ", i_First) + 1], "");
  const std::size_t i_Second = Find_Line(L, "Factored Load Combination No. 2");
  // The plus sign belongs to each later term, so the line starts with " + " when the dead-load
  // term is left out.
  EXPECT_EQ(L[Find_Line(L, "Factored Load = ", i_Second)], "Factored Load =  + 1.00*LL + 2.00*Sp ");
  // Block 4: "    -- " for factors not above 0.
  EXPECT_TRUE(Contains(Run.Report, "\n  1    1.25    --     --     --  "));
  EXPECT_TRUE(Contains(Run.Report, "\n  2     --    1.00    --  "));
  EXPECT_TRUE(Contains(Run.Report, "Factored Vertical Force   = " +
                                       Fixed(1.25 * 400.0 - 0.5 * 80.0, 24, 2) + " lbs\n"));
  // The live moment is itself negative: -0.5 * -200 adds 100 to 1250, which gives 1350.
  EXPECT_TRUE(Contains(Run.Report, "Factored Moment           = " +
                                       Fixed(1.25 * 1000.0 + 0.5 * 200.0, 24, 2) + " in-lbs\n"));
}

TEST(LrfdEcho, BatterTurnsTheLoadsIntoShearAndAxialForce) {
  Lrfd_Input In;
  In.Batter_Degrees = "10.0";
  In.Loads = "1\n1 1 100.0 50.0 1000.0 0\n";
  In.Factors = "1\n" + Combination(1, {1.0}, "Battered");
  const QGO_Run Run = Run_QGO(In.Text());
  const double B = 0.17453292519943295;  // 10 degrees
  // An exact match is asked for because the expected shear and thrust below are computed from B
  // and then compared bit for bit with the run's values.
  ASSERT_EQ(Pile_Batter_And_Slope.rd_Pile_Batter_Angle, B);
  // The horizontal force H and vertical force V are turned by the batter angle: shear = cos B * H
  // + sin B * V and thrust = -sin B * H + cos B * V. These are the rows of the matrix T that the
  // report prints.
  const double rd_Shear = std::cos(B) * 100.0 + std::sin(B) * 1000.0;
  const double rd_Thrust = -std::sin(B) * 100.0 + std::cos(B) * 1000.0;
  // The literals pin the reference itself, so that a change of the formula above cannot go
  // unnoticed together with the same change in the program.
  EXPECT_EQ(rd_Shear, 272.1289529681511);
  EXPECT_EQ(rd_Thrust, 967.442935245515);
  EXPECT_EQ(LRFD_Factored_Loads.rd_Factored_Shear(1), rd_Shear);
  EXPECT_EQ(LRFD_Factored_Loads.rd_Factored_Axial_Thrust(1), rd_Thrust);
  // Turning the axes in the plane of the pile changes the two forces but not the moment, which
  // keeps its 50.0.
  EXPECT_EQ(LRFD_Factored_Loads.rd_Factored_Moment(1), 50.0);
  EXPECT_TRUE(LRFD_Factored_Loads.b_Transformed_For_Batter);
  // The forces before the turn are kept in fields of their own, since the echo of the factored
  // loads prints them.
  EXPECT_EQ(LRFD_Factored_Loads.rd_Factored_Horizontal_Force(1), 100.0);
  EXPECT_EQ(LRFD_Factored_Loads.rd_Factored_Vertical_Force(1), 1000.0);
  EXPECT_TRUE(Contains(Run.Report, "\nPile PileBatter =  10.000 degrees\n"));
  EXPECT_TRUE(Contains(Run.Report, "   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736\n"));
  EXPECT_TRUE(Contains(Run.Report, "   T(2,1) = -Sin(PileBatter) =  -0.1736   T(2,2) = Cos(PileBatter) =   0.9848\n"));
  // The transformed row, with the name right after the thrust.
  EXPECT_TRUE(Contains(Run.Report, "        1                    272.13              50.00"
                                   "             967.44" + Padded_Name("Battered") + "\n"));
  // The factored-load block and the totals show the loads before the transformation.
  EXPECT_TRUE(Contains(Run.Report, "Factored Horizontal Force = " + Fixed(100, 24, 2) + " lbs\n"));
}

// The results report and the case solved take the same loads: on a battered
// pile the transformed shear and axial force, not the horizontal and vertical
// forces of the echo.
TEST(LrfdEcho, TheReportShowsTheLoadsTheCombinationWasSolvedFor) {
  Lrfd_Input In;
  In.Batter_Degrees = "10.0";
  In.Loads = "1\n1 1 100.0 50.0 1000.0 0\n";
  In.Factors = "1\n" + Combination(1, {1.0}, "Battered");
  const QGO_Run Run = Run_QGO(In.Text());
  const double rd_Shear = 272.1289529681511;   // cos 10 deg * 100 + sin 10 deg * 1000
  const double rd_Thrust = 967.442935245515;   // -sin 10 deg * 100 + cos 10 deg * 1000
  // Pile_Head_Condition holds the case solved last. With a single combination that is the one the
  // report shows.
  EXPECT_EQ(Pile_Head_Condition.i_Type_BC, 1);
  EXPECT_EQ(Pile_Head_Condition.rd_Head_Shear, rd_Shear);
  EXPECT_EQ(Pile_Head_Condition.rd_Head_Moment, 50.0);
  EXPECT_EQ(Pile_Head_Condition.rd_Axial_Thrust, rd_Thrust);
  // Builds a whole report line: the label filled with blanks to 55 columns, then the value in 12
  // columns with one decimal. The leading line break ties the match to the start of a line. Label
  // is taken by value because it is resized.
  auto Head_Line = [](std::string Label, double v, const std::string& Unit) {
    Label.resize(55, ' ');
    return "\n" + Label + "= " + Fixed(v, 12, 1) + " " + Unit + "\n";
  };
  EXPECT_TRUE(Contains(Run.Report, Head_Line("Shear force at pile head", rd_Shear, "lbs")));
  EXPECT_TRUE(Contains(Run.Report, Head_Line("Applied moment at pile head", 50.0, "in-lbs")));
  EXPECT_TRUE(Contains(Run.Report, Head_Line("Axial thrust load on pile head", rd_Thrust, "lbs")));
}

TEST(LrfdEcho, ABatterOfHalfAMicroradianIsNotTransformed) {
  Lrfd_Input In;
  // The transformation would make the shear about 100 + 5e-7 * 1000 = 100.0005 lbs, so the exact
  // 100.0 below shows that it was skipped, not merely that its effect was small.
  In.Batter_Degrees = "2.8647889756541161e-05";  // 5e-7 rad
  In.Loads = "1\n1 1 100.0 0.0 1000.0 0\n";
  In.Factors = "1\n" + Combination(1, {1.0}, "Nearly plumb");
  const QGO_Run Run = Run_QGO(In.Text());
  // Makes sure the tiny angle was really read; an angle of 0 would pass the other checks without
  // testing the limit.
  ASSERT_NEAR(Pile_Batter_And_Slope.rd_Pile_Batter_Angle, 5e-7, 1e-15);
  EXPECT_EQ(LRFD_Factored_Loads.rd_Factored_Shear(1), 100.0);
  EXPECT_EQ(LRFD_Factored_Loads.rd_Factored_Axial_Thrust(1), 1000.0);
  EXPECT_FALSE(Contains(Run.Report, "Factored Loads Transformed for Pile Batter"));
  EXPECT_FALSE(LRFD_Factored_Loads.b_Transformed_For_Batter);
  EXPECT_TRUE(Contains(Run.Report, "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:"));
}

// The factored loads are computed first and echoed once.
TEST(LrfdEcho, EachBlockIsWrittenOnce) {
  Lrfd_Input In;
  // The batter is needed here: without it the heading of the transformed loads would not be
  // written and could not be counted.
  In.Batter_Degrees = "10.0";
  In.Loads = "1\n1 1 100.0 50.0 1000.0 0\n";
  In.Factors = "1\n" + Combination(1, {1.0}, "Battered");
  const QGO_Run Run = Run_QGO(In.Text());
  for (const char* Heading :
       {"Unfactored Loading Groups for LRFD Analysis", "Totals of Unfactored Loads by Load Type",
        "Computed Factored Loads for LRFD Analyses", "Factored Load Combination No. 1\n",
        "Totals of Factored Loads by Load Combination:",
        "Factored Loads Transformed for Pile Batter by Load Combination:",
        "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:"}) {
    SCOPED_TRACE(Heading);
    // The second search starts one character after the first hit, so it finds a repeated block but
    // not the same heading again.
    const std::size_t i_First = Run.Report.find(Heading);
    ASSERT_NE(i_First, std::string::npos);
    EXPECT_EQ(Run.Report.find(Heading, i_First + 1), std::string::npos);
  }
}

TEST(LrfdEcho, DistinctFactoredThrustsReplaceTheThrustList) {
  Lrfd_Input In;
  In.Loads = "1\n1 1 0.0 0.0 1000.0 0\n";
  // With a dead load of 1000 lbs the thrusts are 5000, 3000 and 5000 lbs. The list keeps each
  // value once in ascending order, 3000 then 5000, so the combinations point at entries 2, 1 and
  // 2.
  In.Factors = "3\n" + Combination(1, {5.0}, "A") + Combination(2, {3.0}, "B") +
               Combination(3, {5.0}, "C");
  const QGO_Run Run = Run_QGO(In.Text());
  const LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  EXPECT_EQ(F.i_Number_of_Unique_Factored_Thrusts, 2);
  EXPECT_EQ(F.i_Factored_Thrust_Index(1), 2);
  EXPECT_EQ(F.i_Factored_Thrust_Index(2), 1);
  EXPECT_EQ(F.i_Factored_Thrust_Index(3), 2);
  EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 2);
  // The thrust list of the section analysis is in kips, while the factored thrusts and the
  // report's sorted list are in lbs: 3000 lbs becomes 3.0.
  EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(1), 3.0);  // kips
  EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(2), 5.0);
  EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(3), 0.0);
  EXPECT_TRUE(Contains(Run.Report,
                       "\n\nSorted Values of Axial Thrust Forces Sorted for LRFD Computations:\n" +
                           std::string(66, '-') +
                           "\n\nNumber of Unique Axial Thrust Values = 2\n\n"
                           "Number   Factored Axial Thrust\n"
                           "------   ---------------------\n"
                           "   1        3000.000\n"
                           "   2        5000.000\n"));
}

TEST(LrfdEcho, AThrustMergedIntoANeighbourPointsAtTheNearestEntry) {
  // Thrusts 0 and 1e-16 lbs are closer than 1e-15: one entry, 0, remains, and
  // the combination of 1e-16 finds no equal entry.
  Lrfd_Input In;
  In.Loads = "2\n1 1 1.0 0.0 1.0e-16 0\n2 2 1.0 0.0 0.0 0\n";
  In.Factors = "2\n" + Combination(1, {1.0}, "Tiny") + Combination(2, {0.0, 1.0}, "Zero");
  Run_QGO(In.Text());
  const LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  ASSERT_EQ(F.i_Number_of_Unique_Factored_Thrusts, 1);
  EXPECT_EQ(F.rd_Unique_Factored_Thrust(1), 0.0);
  // The combination keeps its own thrust; merging affects only the list of unique values and the
  // index into it. The index must still point at a valid entry, here 1.
  EXPECT_EQ(F.rd_Factored_Axial_Thrust(1), 1e-16);
  EXPECT_EQ(F.i_Factored_Thrust_Index(1), 1);
  EXPECT_EQ(F.i_Factored_Thrust_Index(2), 1);
}

TEST(LrfdEcho, SiAndNarrowLayoutsChooseTheirLines) {
  // One layout with texts that the report must contain and texts that the LRFD echo must not
  // contain. Present is looked for in the whole report, Absent only between the first and the last
  // LRFD echo heading.
  struct Layout_Case {
    const char* Name;
    std::string Units;
    bool b_Narrow;
    std::vector<std::string> Present;
    std::vector<std::string> Absent;
  };
  const Layout_Case kCases[] = {
      {"US wide", "USCS", false,
       {"Group          Type            lbs         in-lbs          lbs       Dist. Lds. \n",
        "      Type              lbs         in-lbs         lbs           Loads   \n",
        "                  in               lb/inch   \n",
        "Summary of Load and Resistance Factors:\n",
        "     Number               lbs              in-lbs               lbs        \n",
        "Factored Moment           = " + Fixed(20, 24, 2) + " in-lbs\n"},
       {"kN"}},
      {"SI wide", "SI", false,
       {"Group          Type            kN           kN-m           kN        Dist. Lds. \n",
        "      Type              kN           kN-M           kN           Loads   \n",
        "                  m                kN/m      \n",
        "     Number               kN                kN-m                kN         \n",
        "Factored Horizontal Force = " + Fixed(10, 24, 2) + " kN\n",
        "Factored Moment           = " + Fixed(20, 24, 2) + " kN-m\n",
        "   Combination       Horiz. Force          Moment           Vert. Force     "
        "Load Combination Name  \n"},
       {" lbs"}},
      {"SI narrow", "SI", true,
       {"Number of Factored Load Combinations = 1\n\n\n\n\n" + std::string(78, '-') + "\n",
        "   Combination       Horiz. Force          Moment           Vert. Force  \n",
        "     Number               kN                kN-m                kN       \n",
        "----------------   ----------------   ----------------   ----------------\n"
        "        1       " + Fixed(10, 19, 2) + Fixed(20, 19, 2) + Fixed(300, 19, 2) + "\n"},
       {"Summary of Load and Resistance Factors:", "Load Combination Name  "}},
  };
  for (const Layout_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Lrfd_Input In;
    In.Units = c.Units;
    if (c.b_Narrow) In.Options = "PrintNarrowReport YES\n";
    // Two distributed-load points are given so that the echo also writes the distributed-load
    // lines with their unit headings.
    In.Loads = "1\n1 1 10.0 20.0 300.0 2\n1 0.0 1.5\n2 5.0 1.5\n";
    In.Factors = "1\n" + Combination(1, {1.0}, "Only");
    const QGO_Run Run = Run_QGO(In.Text());
    for (const std::string& Text : c.Present) EXPECT_TRUE(Contains(Run.Report, Text)) << Text;
    for (const std::string& Text : c.Absent) {
      // The search is limited to the echo blocks, because units or headings that are absent there
      // may appear elsewhere in the report. The start must be found before substr uses it.
      const std::size_t i_Start = Run.Report.find("Unfactored Loading Groups for LRFD Analysis");
      const std::size_t i_End = Run.Report.find("Sorted Values of Axial Thrust");
      ASSERT_NE(i_Start, std::string::npos);
      EXPECT_EQ(Run.Report.substr(i_Start, i_End - i_Start).find(Text), std::string::npos) << Text;
    }
  }
}

TEST(LrfdEcho, TheCombinationsAreAnalysedAfterTheEcho) {
  Lrfd_Input In;
  In.Loads = "1\n1 1 10.0 0.0 0.0 0\n";
  In.Factors = "2\n" + Combination(1, {1.0}, "One") + Combination(2, {2.0}, "Two");
  const QGO_Run Run = Run_QGO(In.Text());
  // The steel pipe's moment capacity comes from the section analysis, which a
  // run without a ComputeEIOnly line does not make: no check, no warning -400,
  // but warning -509, since the check is incomplete.
  EXPECT_EQ(Run.i_Result, -509) << Run.Messages;
  EXPECT_TRUE(Contains(Run.Report,
                       "\nNot Computed: no LRFD moment check was made for pile section 1;\n"));
  // Each combination becomes a load case of its own, so two combinations of one load group give
  // two cases, and the messages must stop after case 2.
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 2);
  EXPECT_TRUE(Contains(Run.Messages, "Output of input data completed\n"));
  EXPECT_TRUE(Contains(Run.Messages, "Computing lateral response of pile for load number 2\n"));
  EXPECT_TRUE(Contains(Run.Messages, "Completed Analysis for Load Case 2\n"));
  EXPECT_FALSE(Contains(Run.Messages, "Completed Analysis for Load Case 3\n"));
  EXPECT_TRUE(Contains(Run.Report, "The analysis ended normally. \n"));
}

TEST(LrfdEcho, ALaterCallKeepsNothingOfAnEarlierOne) {
  // A fixed clock lets the reports of two separate runs be compared as whole texts.
  const Local_Date_Time Fixed_Time{2026, 12, 12, 10, 30, 0};
  Set_Local_Date_Time_Override(&Fixed_Time);
  // The first input has no LRFD LOADS block: stale groups of the second would show.
  Lrfd_Input Small;
  Small.Factors = "1\n" + Combination(1, {1.0}, "Small");
  Lrfd_Input Large;
  // The large input has what the small one lacks: a batter, load groups, distributed loads, a load
  // of type 4 and a second combination. Anything the run fails to reset would change the report of
  // the small input after it.
  Large.Batter_Degrees = "5.0";
  Large.Loads = "2\n1 1 10.0 0.0 100.0 2\n1 0.0 1.5\n2 5.0 1.5\n2 4 3.0 4.0 5.0 0\n";
  Large.Factors = "2\n" + Combination(1, {1.0, 0, 0, 2.0}, "Large 1") +
                  Combination(2, {1.5}, "Large 2");
  // Neither run checks the moment of its steel pipe (no ComputeEIOnly line):
  // warning -509 alone.
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Small.Text());
  ASSERT_EQ(QGO(0, 0), -509);
  // The report must be copied before the next run in the same folder writes its own run.out.
  const std::string First = Folder.Read_File("run.out");
  Folder.Prepare_Run(Large.Text());
  ASSERT_EQ(QGO(0, 0), -509);
  Folder.Prepare_Run(Small.Text());
  ASSERT_EQ(QGO(0, 0), -509);
  EXPECT_EQ(Folder.Read_File("run.out"), First);
  Set_Local_Date_Time_Override(nullptr);
}

}  // namespace
