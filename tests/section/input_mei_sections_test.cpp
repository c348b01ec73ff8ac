// Type-13 sections: densified tables, capacities, thrust list, plot records and the refused inputs.
#include "section/input_mei_sections.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/errors.hpp"
#include "tests/section/input_curve_fixture.hpp"

namespace {

// Feeds input curves of moment against stiffness to the type-13 section computation and checks the
// denser table it builds, the capacities, the thrust list and the records it writes, then the
// inputs it must refuse. Each test sets the units, the analysis type and, where it matters, the
// thrust list before it stores the curves, since the computation takes all of them from global
// state. The error number is asserted before any result is read. In US units the input is in lb
// and the tables are in kips, so many expected values are the input divided by 1000.
constexpr double kRelTol = 1e-12;  // sums of a few sub-steps

// A curve of n points with moments M1 + 1e5 (j - 1) in-lb and stiffnesses
// falling from 1e10 lb-in^2.
Test_Curve Straight_Curve(int n, double rd_First_Moment, double rd_Thrust = 0.0) {
  Test_Curve C{rd_Thrust, {}};
  // The stiffness stays above 0 for the longest curve used: at point 150 it is 1e10 - 149 x 2e7 =
  // 7.02e9.
  for (int j = 1; j <= n; ++j)
    C.Points.push_back({rd_First_Moment + 1.0e5 * (j - 1), 1.0e10 - 2.0e7 * (j - 1)});
  return C;
}

using InputMEISection = InputCurveFixture;

TEST_F(InputMEISection, ThreePointsFillOneHundredFortySevenPoints) {
  // In table units these points are (0, 1e7), (1000, 1e7) and (2000, 2.5e6): a flat interval, then
  // one where the stiffness drops to a quarter.
  Set_Curves(1, {{0.0, {{0.0, 1.0e10}, {1.0e6, 1.0e10}, {2.0e6, 2.5e9}}}});
  Compute_Input_MEI_Section(1);
  ASSERT_EQ(i_Error_Number, 0);
  const Section_EI_Tables_Record& T = Section_EI_Tables;
  // (150 - 3) / 2 = 73 sub-steps per interval: 2 x 73 + 1 points.
  ASSERT_EQ(T.EIT_NumPoints(1, 1), 147);
  // Moment and stiffness straight in the point number, in kip units; the
  // curvature is their quotient.
  const double Ma[] = {0.0, 1000.0}, Mb[] = {1000.0, 2000.0};
  const double EIa[] = {1.0e7, 1.0e7}, EIb[] = {1.0e7, 2.5e6};
  for (int a = 0; a < 2; ++a) {
    for (int q = 0; q <= 73; ++q) {
      // The intervals share their end point: a = 0 with q = 73 and a = 1 with q = 0 both give
      // point 74, which must satisfy both lines.
      const int p = 1 + 73 * a + q;
      SCOPED_TRACE("point " + std::to_string(p));
      const double M = Ma[a] + (Mb[a] - Ma[a]) * q / 73.0;
      const double EI = EIa[a] + (EIb[a] - EIa[a]) * q / 73.0;
      EXPECT_NEAR(T.EIT_Moment(p, 1, 1), M, kRelTol * 2000.0);
      EXPECT_NEAR(T.EIT_EI(p, 1, 1), EI, kRelTol * 1.0e7);
      // The curvature is not interpolated itself. It bends within the second interval, because the
      // moment rises while the stiffness falls. The tolerance is relative to the largest
      // curvature, 2000 / 2.5e6 = 8e-4.
      EXPECT_NEAR(T.EIT_Curvature(p, 1, 1), M / EI, 1e-9 * 8e-4);
    }
  }
  // The last point is compared for equality: it must be the input point itself, without rounding
  // left over from 73 sub-steps.
  EXPECT_EQ(T.EIT_Moment(147, 1, 1), 2000.0);
  EXPECT_EQ(T.EIT_Curvature(147, 1, 1), 8.0e-4);
  // The capacity in in-lb, the largest moment of the curve.
  EXPECT_EQ(Section_Moment_Capacities(1, 1), 2.0e6);
}

// The sub-step count m is the whole part of (150 - n) / intervals, where n counts the input points
// without the origin. A curve that does not start at a moment of 0 gets an origin point and thus
// one more interval. When m comes out as 0 the points are taken over without any in between.
TEST_F(InputMEISection, PointCountsFollowTheSubStepRule) {
  struct Count_Case {
    int n;
    double rd_First_Moment;
    int i_Expected;  // hand count
  };
  const Count_Case kCases[] = {
      {10, 0.0, 136},    // m = 140 / 9 = 15: 9 x 15 + 1
      {10, 5.0e4, 141},  // origin: m = 140 / 10 = 14: 10 x 14 + 1
      {80, 0.0, 80},     // m = 0: point for point
      {75, 5.0e4, 76},   // origin: m = 75 / 75 = 1: 75 + 1
      {100, 5.0e4, 101},  // origin, m = 0: the working points as they are
      {150, 0.0, 150},
      {1, 5.0e4, 150},   // origin and one point: m = 149
  };
  for (const Count_Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.n) + " points from " + std::to_string(c.rd_First_Moment));
    // TearDown goes before SetUp, so the framework's own SetUp is undone in the first pass and its
    // final TearDown pairs with the last SetUp here.
    TearDown();
    SetUp();
    Set_Curves(1, {Straight_Curve(c.n, c.rd_First_Moment)});
    Compute_Input_MEI_Section(1);
    ASSERT_EQ(i_Error_Number, 0);
    const Section_EI_Tables_Record& T = Section_EI_Tables;
    const int np = T.EIT_NumPoints(1, 1);
    EXPECT_EQ(np, c.i_Expected);
    const Test_Curve C = Straight_Curve(c.n, c.rd_First_Moment);
    if (c.rd_First_Moment != 0.0) {
      // The origin: no moment, no curvature, the first input stiffness.
      EXPECT_EQ(T.EIT_Moment(1, 1, 1), 0.0);
      EXPECT_EQ(T.EIT_Curvature(1, 1, 1), 0.0);
      // The stiffness at the origin is copied from the first input point, since the quotient 0 / 0
      // would not give one.
      EXPECT_EQ(T.EIT_EI(1, 1, 1), C.Points[0].second / 1000.0);
    }
    EXPECT_NEAR(T.EIT_Moment(np, 1, 1), C.Points.back().first / 1000.0, 1e-9);
    // Whatever the sub-step count, the table must end on the last input point, so no part of the
    // curve's range is lost.
    EXPECT_NEAR(T.EIT_EI(np, 1, 1), C.Points.back().second / 1000.0, 1e-3);
  }
}

TEST_F(InputMEISection, ReplacesTheThrustListAndWritesItsRecords) {
  Write_Plot_Line_1();
  // The list starts with three thrusts, one more than there are curves, so a count or a value left
  // over from it would show.
  Use_Thrust_List({0.0, 50.0, 900.0});
  Analysis_Options.i_Analysis_Type = ANALYSIS_EI_ONLY;
  Set_Curves(1, {{0.0, {{0.0, 1.0e10}, {1.0e6, 1.0e10}, {2.0e6, 2.5e9}}},
                 Straight_Curve(10, 5.0e4, 1.0e5)});
  Compute_Input_MEI_Section(1);
  ASSERT_EQ(i_Error_Number, 0);
  // The curve thrusts in kips, in input order; the count follows the curves.
  EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 2);
  EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(1), 0.0);
  EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(2), 100.0);

  const std::string Text = Report_Text();
  EXPECT_EQ(Text,
            "Moment-Curvature properties for Section 1 were determined from input nonlinear \n"
            "M-EI properties. Bending stiffness values for computations will be determined by \n"
            "interpolation along and in between curves using curvature and axial thrust values. \n"
            "\n");
  // Report_Text has already closed the run files, so the plot file is complete here.
  const Plot_File_Contents Plot = Plot_File();
  EXPECT_TRUE(Plot.Errors.empty()) << Plot.Error_Text();
  ASSERT_EQ(Plot.Of_Kind("3b").size(), 1u);
  EXPECT_EQ(Plot.Of_Kind("3b")[0]->Values[0], 2.0);
  const auto Counts = Plot.Of_Kind("4b");
  ASSERT_EQ(Counts.size(), 2u);
  // The values are the point count, the thrust and the largest moment of the curve, in kip units.
  EXPECT_EQ(Counts[0]->Values, (std::vector<double>{147.0, 0.0, 2000.0}));
  // The second curve starts at 5e4 and gets an origin: 10 intervals of 14 sub-steps make 141
  // points.
  EXPECT_EQ(Counts[1]->Values[0], 141.0);
  EXPECT_EQ(Counts[1]->Values[1], 100.0);
  // The largest moment is the tenth input point, 950 in-kips; the tolerance leaves room for the
  // digits printed in the file.
  EXPECT_NEAR(Counts[1]->Values[2], (5.0e4 + 9 * 1.0e5) / 1000.0, 1e-4);
  const auto Points = Plot.Of_Kind("5b");
  ASSERT_EQ(Points.size(), 147u + 141u);
  // The tables' kip values, whatever the tag says.
  EXPECT_EQ(Points[146]->Values, (std::vector<double>{2000.0, 2.5e6, 8.0e-4}));
  // Index 146 counts from 0 and is the last point of the first curve, so its tag must end with
  // point number 147.
  EXPECT_EQ(Points[146]->Tag_Numbers, (std::vector<long>{1, 1, 147}));
}

// In SI nothing is divided by 1000: thrust, moment and capacity come out as they went in, and the
// last curvature is 500 / 2e4 = 0.025.
TEST_F(InputMEISection, SIKeepsItsUnits) {
  Use_Units(UNITS_SI);
  Set_Curves(1, {{250.0, {{0.0, 4.0e4}, {300.0, 4.0e4}, {500.0, 2.0e4}}}});
  Compute_Input_MEI_Section(1);
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(1), 250.0);
  EXPECT_EQ(Section_EI_Tables.EIT_Moment(147, 1, 1), 500.0);
  EXPECT_EQ(Section_EI_Tables.EIT_Curvature(147, 1, 1), 500.0 / 2.0e4);
  EXPECT_EQ(Section_Moment_Capacities(1, 1), 500.0);
}

// An input is refused as a whole: the error number is set, the report names the section, curve or
// point at fault, and thrust list and plot file stay as they were.
TEST_F(InputMEISection, RefusesCurvesItCannotTurnIntoATable) {
  // NaN gets its own case because a comparison such as "not above 0" written as <= 0 is false for
  // it and would let it through.
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  struct Refusal_Case {
    const char* Name;
    std::vector<Test_Curve> Curves;
    int s;                       // section number
    int i_Analysis;              // ANALYSIS_*
    bool b_LRFD;
    int i_Error;                 // 0: accepted
    const char* Detail;
  };
  const std::vector<double> kList = {0.0, 100.0};  // kips, the other sections' list
  // Error 134 marks the curve that needs 151 points with its origin, one more than the 150 of the
  // longest table here; the other refusals give 137. Section 1 is held to the existing thrusts
  // only under LRFD, section 2 in a lateral run but not when only bending properties are computed.
  const Refusal_Case kCases[] = {
      {"no curve", {}, 1, ANALYSIS_LATERAL, false, 137,
       "Section 1 of type 13 has no moment-curvature curve."},
      {"no point", {{0.0, {}}}, 1, ANALYSIS_LATERAL, false, 137,
       "Section 1, moment-curvature curve 1 has no point."},
      {"one point at 0", {{0.0, {{0.0, 1e10}}}}, 1, ANALYSIS_LATERAL, false, 137,
       "Section 1, moment-curvature curve 1 has a single point, at a moment of 0"},
      {"stiffness 0", {{0.0, {{0.0, 1e10}, {1e6, 1e10}}}, {1.0e5, {{0.0, 1e10}, {1e6, 0.0}}}}, 1,
       ANALYSIS_LATERAL, false, 137,
       "Section 1, moment-curvature curve 2, point 2: moment 1e+06, bending stiffness 0 (the "
       "stiffness must be a finite value above 0)."},
      {"stiffness NaN", {{0.0, {{0.0, NaN}, {1e6, 1e10}}}}, 1, ANALYSIS_LATERAL, false, 137,
       "curve 1, point 1: moment 0, bending stiffness NaN"},
      {"150 points from 1e5", {Straight_Curve(150, 1.0e5)}, 1, ANALYSIS_LATERAL, false, 134,
       "curve 1: 150 points that do not start at a moment of 0 need an origin point"},
      {"equal thrusts", {Straight_Curve(3, 0.0, 1e5), Straight_Curve(3, 0.0, 1e5)}, 1,
       ANALYSIS_LATERAL, false, 137, "curve 2: axial thrust 1e+05 is not above the thrust of curve 1 (1e+05)"},
      {"section 2, other thrusts", {Straight_Curve(3, 0.0, 0.0), Straight_Curve(3, 0.0, 2e5)}, 2,
       ANALYSIS_LATERAL, false, 137,
       "Section 2, moment-curvature curve 2: axial thrust 2e+05 differs from thrust 2 of the "
       "other sections of the run (1e+05)."},
      {"section 2, one curve", {Straight_Curve(3, 0.0, 0.0)}, 2, ANALYSIS_LATERAL, false, 137,
       "Section 2 has 1 moment-curvature curves, but the other sections of the run use 2"},
      {"LRFD, other thrusts", {Straight_Curve(3, 0.0, 0.0), Straight_Curve(3, 0.0, 2e5)}, 1,
       ANALYSIS_LATERAL, true, 137, "differs from thrust 2 of the LRFD combinations of the run"},
      {"section 2, same thrusts", {Straight_Curve(3, 0.0, 0.0), Straight_Curve(3, 0.0, 1e5)}, 2,
       ANALYSIS_LATERAL, false, 0, ""},
      {"bending properties only", {Straight_Curve(3, 0.0, 0.0), Straight_Curve(3, 0.0, 2e5)}, 2,
       ANALYSIS_EI_ONLY, false, 0, ""},
  };
  for (const Refusal_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    TearDown();
    SetUp();
    Analysis_Options.i_Analysis_Type = c.i_Analysis;
    Analysis_Options.UseLRFD = c.b_LRFD;
    // The list is in kips and the curve thrusts are in lb, so 1e5 in a curve matches the 100 here.
    Use_Thrust_List(kList);
    Set_Curves(c.s, c.Curves);
    Compute_Input_MEI_Section(c.s);
    EXPECT_EQ(i_Error_Number, c.i_Error);
    if (c.i_Error != 0) {
      // Nothing of the section is written: the block only.
      EXPECT_NE(Report_Text().find(c.Detail), std::string::npos) << Report_Text();
      // The count of 2 tells most in the cases with no curve or one curve, where a list already
      // replaced would be shorter.
      EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 2);
      EXPECT_TRUE(Folder.Read_File("run.plot").empty());
    }
  }
}

}  // namespace
