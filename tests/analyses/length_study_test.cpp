// Deflection versus pile length through QGO: a free-head elastic pile against the finite-beam closed form, and the end of a series.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "analyses/supplementary_results.hpp"
#include "input/input_model.hpp"
#include "model/pile_state.hpp"
#include "tests/analyses/supplementary_fixture.hpp"
#include "tests/support/plot_file_reader.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// Finite-difference error at 400 increments of each trial length.
constexpr double kClosedFormTol = 1e-3;
constexpr double kShear = 10000.0;  // lb

Supplementary_Pile Study_Pile() {
  Supplementary_Pile p;
  p.Loading = "LOADING\n1\n1 1 10000.0 0.0 0.0 0\n";
  return p;
}

// Head deflection of a free beam of length L on springs Es under an end
// shear V: (2 V b / Es) (sinh x cosh x - sin x cos x) / (sinh^2 x - sin^2 x), x = b L.
double Finite_Beam_Deflection(double V, double b, double Es, double L) {
  const double x = b * L;
  const double s = std::sinh(x), c = std::cosh(x);
  return 2.0 * V * b / Es * (s * c - std::sin(x) * std::cos(x)) /
         (s * s - std::sin(x) * std::sin(x));
}

TEST(LengthStudy, EveryTrialMatchesTheFiniteBeamDeflection) {
  const Supplementary_Pile p = Study_Pile();
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  EXPECT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  const auto Count = Run.Plot.Of_Kind("11a");
  ASSERT_EQ(Count.size(), 1u);
  EXPECT_EQ(Count[0]->Values[0], 20.0);  // the 5 % trial is solved too
  const auto Trials = Run.Plot.Of_Kind("12");
  ASSERT_EQ(Trials.size(), 20u);
  const double b = Beta(p);
  const double Es = Subgrade_Es(p);
  const double L0 = Internal_Length(p);
  const double y_Long = 2.0 * kShear * b / Es;
  for (int t = 1; t <= 20; ++t) {
    SCOPED_TRACE(t);
    const double L = L0 * (21 - t) / 20.0;
    const std::vector<double>& v = Trials[t - 1]->Values;
    EXPECT_NEAR(v[0], L, 1e-6 * L0);
    const double y = Finite_Beam_Deflection(kShear, b, Es, L);
    EXPECT_NEAR(v[1], y, kClosedFormTol * y);
    if (b * L >= 4.0) {
      EXPECT_NEAR(v[1], y_Long, kClosedFormTol * y_Long);
    }
    EXPECT_NEAR(v[3], kShear, 1e-6 * kShear);  // the largest shear is the head shear
  }
  // At 5 % of the length the pile is nearly rigid: y = 4 V / (Es L) within 3 %.
  const double y_Rigid = 4.0 * kShear / (Es * L0 / 20.0);
  EXPECT_NEAR(Trials[19]->Values[1], y_Rigid, 0.03 * y_Rigid);
  // The report gives the lengths in feet.
  EXPECT_TRUE(Contains(Run.Report, "\n  100.00000"));
  EXPECT_TRUE(Contains(Run.Report, "\n    5.00000"));
  EXPECT_TRUE(Contains(Run.Messages, "Computing lateral response of pile for load case number 1, "
                                     "trial length 20\n"));
  // Afterwards: the count of cases, the full length and increment again.
  EXPECT_EQ(Load_Case.i_Number_of_Load_Cases, 1);
  EXPECT_EQ(Pile_Nodes.rd_Pile_Length, L0);
  EXPECT_EQ(Pile_Nodes.rd_Increment_Length, L0 / 400.0);
  EXPECT_EQ(Pile_Property_Profile.PileLength, L0);
}

// The head 96 % of the length above the ground: not even the full length
// has 5 % of it in the ground, so no trial is solved.
TEST(LengthStudy, PileMostlyAboveGroundStoresNoTrial) {
  Supplementary_Pile p = Study_Pile();
  p.rd_Ground = 96.0;
  p.rd_k_Top = p.rd_k_Bottom = 1.0e6;  // the short embedment still holds the pile
  p.Loading = "LOADING\n1\n1 1 10.0 0.0 0.0 0\n";  // a 96 ft cantilever: a small shear
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  EXPECT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  ASSERT_EQ(Run.Plot.Of_Kind("11b").size(), 1u);
  EXPECT_EQ(Run.Plot.Of_Kind("11b")[0]->Values[0], 0.0);
  EXPECT_TRUE(Contains(Run.Report, "\n\n\nNo computations for top deflection vs. pile length were "
                                   "successful for this load case.\n\nResults of last two "
                                   "iterations:\n\n"));
  EXPECT_FALSE(Contains(Run.Messages, "trial length"));
}

// A soft clay (c 200 psf) that holds the pile's 20000 lb shear on 20 ft of
// pile but not on 15 ft.
Supplementary_Pile Soft_Clay_Pile(double rd_Length, const char* Study) {
  Supplementary_Pile p = Study_Pile();
  p.rd_Length = rd_Length;
  p.Soil = "SOIL LAYERS\n1\n1 0.0 110.0\n110 200 0.02\n110 200 0.02\n";
  p.Loading = std::string("LOADING\n1\n1 1 20000.0 0.0 0.0 ") + Study + "\n";
  return p;
}

// The series ends at the first trial that gives up, without a note: the
// shorter lengths are not solved and the table holds the trials before it.
// Which trial gives up is shown by the same case on piles of those lengths:
// 15 ft ends with runtime error 9, 20 ft converges to the study's last row.
TEST(LengthStudy, ATrialThatGivesUpEndsTheSeriesWithoutANote) {
  const Supplementary_Run Run = Run_Supplementary(Soft_Clay_Pile(100.0, "0"));
  ASSERT_EQ(Run.i_Result, 0) << Run.Messages;
  ASSERT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  const std::string kProgress =
      "Computing lateral response of pile for load case number 1, trial length ";
  // Trials 1 to 18 (100 % down to 15 %) are solved, 19 and 20 are not.
  EXPECT_TRUE(Contains(Run.Messages, kProgress + "18\n"));
  EXPECT_FALSE(Contains(Run.Messages, kProgress + "19\n"));
  const auto Trials = Run.Plot.Of_Kind("12");
  ASSERT_EQ(Trials.size(), 17u);
  ASSERT_EQ(Run.Plot.Of_Kind("11a").size(), 1u);
  EXPECT_EQ(Run.Plot.Of_Kind("11a")[0]->Values[0], 17.0);
  const double L0 = 1200.0;  // in
  for (int t = 1; t <= 17; ++t) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(Trials[t - 1]->Values[0], L0 * (21 - t) / 20.0, 1e-9 * L0);
  }
  // No note, in either file: the table's last row is followed by the next
  // section, the last progress line by the end of the case.
  const std::vector<std::string> Report = Lines_Of(Run.Report);
  const std::size_t i_Last_Row = Find_Line(Report, "   20.00000");
  ASSERT_LT(i_Last_Row + 3, Report.size());
  EXPECT_EQ(Report[i_Last_Row + 1], "");
  EXPECT_EQ(Report[i_Last_Row + 2], std::string(80, '-'));
  EXPECT_TRUE(Contains(Run.Messages, kProgress + "18\n\nCompleted Analysis for Load Case 1\n"));

  const Supplementary_Run Short = Run_Supplementary(Soft_Clay_Pile(15.0, "1"));
  EXPECT_EQ(Short.i_Result, 209) << Short.Messages;
  const Supplementary_Run Held = Run_Supplementary(Soft_Clay_Pile(20.0, "1"));
  ASSERT_EQ(Held.i_Result, 0) << Held.Messages;
  ASSERT_EQ(Held.Plot.Of_Kind("13").size(), 1u);
  const double y_Held = Held.Plot.Of_Kind("13")[0]->Values[1];
  EXPECT_NEAR(Trials[16]->Values[1], y_Held, 1e-6 * y_Held);
}

// The rows of a study's table: the length (ft or m) and the rest of the row.
struct Study_Row {
  double rd_Length;
  std::string Rest;  // the three numbers, or the text of a trial past buckling
};
std::vector<Study_Row> Study_Rows(const std::string& Report) {
  std::vector<Study_Row> Rows;
  const std::vector<std::string> Lines = Lines_Of(Report);
  const std::size_t i_Dashes = Find_Line(Lines, "------------  ------------  ------------");
  EXPECT_LT(i_Dashes, Lines.size());
  for (std::size_t i = i_Dashes + 1; i < Lines.size() && !Lines[i].empty(); ++i) {
    Rows.push_back({std::stod(Lines[i].substr(0, 11)), Lines[i].substr(11)});
  }
  return Rows;
}

// The row of a trial past buckling after its length.
const std::string kPastBucklingRow = "   past buckling: no response";
const std::string kRestraintNotHeldRow = "   restraint not held: no response";

// The study pile as the 24 in x 0.5 in steel pipe (E 29E6 psi), rd_Length
// ft long, under the LOADING block `Loading`.
Supplementary_Pile Steel_Pipe_Pile(double rd_Length, const std::string& Loading) {
  Supplementary_Pile p = Study_Pile();
  p.rd_Length = rd_Length;
  p.rd_EI = 29.0e6 * kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  p.Loading = Loading;
  return p;
}

// A thrust of 1E6 lb on the pipe (EI 7.39E10 lb-in^2) on Es = 2400 psi: a
// short pile turning freely buckles at Es L^2 / 12, so the trials down to
// 6 ft hold it (6 ft: 0.96 of its critical thrust) and 5 ft and shorter do
// not (5 ft: 1.39). Each of those has its row without a response and the
// series goes on to the last length; the plot records hold the others.
TEST(LengthStudy, TrialsPastBucklingHaveTheirRowsAndTheSeriesGoesOn) {
  constexpr double P = 1.0e6;  // lb
  const Supplementary_Pile p =
      Steel_Pipe_Pile(20.0, "LOADING\n1\n1 1 10000.0 0.0 " + Num(P) + " 0\n");
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  ASSERT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  const double Es = Subgrade_Es(p);
  const std::vector<Study_Row> Rows = Study_Rows(Run.Report);
  ASSERT_EQ(Rows.size(), 20u);
  std::vector<double> Held;  // in
  for (int t = 1; t <= 20; ++t) {
    SCOPED_TRACE(t);
    const double L = 240.0 * (21 - t) / 20.0;  // in
    EXPECT_NEAR(Rows[t - 1].rd_Length, L / 12.0, 1e-5);
    const bool b_Holds = Es * L * L / 12.0 > P;
    EXPECT_EQ(Rows[t - 1].Rest == kPastBucklingRow, !b_Holds) << Rows[t - 1].Rest;
    if (b_Holds) Held.push_back(L);
  }
  ASSERT_EQ(Held.size(), 15u);
  const auto Trials = Run.Plot.Of_Kind("12");
  ASSERT_EQ(Trials.size(), Held.size());
  ASSERT_EQ(Run.Plot.Of_Kind("11a").size(), 1u);
  EXPECT_EQ(Run.Plot.Of_Kind("11a")[0]->Values[0], 15.0);
  for (std::size_t j = 0; j < Trials.size(); ++j) {
    SCOPED_TRACE(Held[j]);
    EXPECT_NEAR(Trials[j]->Values[0], Held[j], 1e-9);
    EXPECT_GT(Trials[j]->Values[1], 0.0);
  }
  EXPECT_TRUE(Contains(Run.Messages, "Computing lateral response of pile for load case number 1, "
                                     "trial length 20\n"));
  EXPECT_FALSE(Contains(Run.Report, "The series ends"));
}

// A negative rotational restraint of 3E7 in-lb/rad at the head, no thrust:
// the 20-ft pipe resists it, and so does every trial down to 5 ft, whose
// rigid rotation about its middle on Es = 2400 psi takes Es L^3 / 12 = 4.3E7;
// from 4 ft (2.2E7) down the trials cannot hold it. They take the test a
// load case takes: a row without a response each that names the restraint
// (there is no thrust to be past buckling), and the series goes on.
TEST(LengthStudy, TrialsThatCannotHoldANegativeRestraintHaveTheirRows) {
  constexpr double R = -3.0e7;  // in-lb/rad
  const Supplementary_Pile p =
      Steel_Pipe_Pile(20.0, "LOADING\n1\n1 3 10000.0 " + Num(R) + " 0.0 0\n");
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  const double Es = Subgrade_Es(p);
  const std::vector<Study_Row> Rows = Study_Rows(Run.Report);
  ASSERT_EQ(Rows.size(), 20u);
  int i_Held = 0;
  for (int t = 1; t <= 20; ++t) {
    SCOPED_TRACE(t);
    const double L = 240.0 * (21 - t) / 20.0;  // in
    const bool b_Holds = Es * L * L * L / 12.0 > -R;
    EXPECT_EQ(Rows[t - 1].Rest == kRestraintNotHeldRow, !b_Holds) << Rows[t - 1].Rest;
    EXPECT_NE(Rows[t - 1].Rest, kPastBucklingRow);
    i_Held += b_Holds ? 1 : 0;
  }
  EXPECT_EQ(i_Held, 16);
  EXPECT_EQ(Run.Plot.Of_Kind("12").size(), 16u);
  // The outputs guide gives the row's text.
  EXPECT_TRUE(Contains(
      Read_Whole_File(std::filesystem::path(QUARN_SOURCE_DIR) / "docs" / "outputs.md"),
      "\"restraint\n  not held: no response\""));
}

// The pile of a load case and of each trial length alone: a 24 in x 0.5 in
// steel pipe (E 29E6 psi) on ks = 100 pci, its head slope held under a shear
// of 10 kips and a thrust of 12000 kips. `i_Study`: 0 asks for the study.
Supplementary_Pile Held_Slope_Pile(double rd_Length, int i_Study) {
  return Steel_Pipe_Pile(rd_Length,
                         "LOADING\n1\n1 2 10000.0 0.0 12000000.0 " + std::to_string(i_Study) + "\n");
}

// The head deflection, largest moment and largest shear of load case 1 as
// its output summary prints them: the three 14-character fields after the
// labels, one after another, the form of a row of the study's table after
// its length ("" for a field the report does not have).
std::string Output_Summary_Fields(const std::string& Report) {
  const std::vector<std::string> Lines = Lines_Of(Report);
  const std::size_t i_Summary = Find_Line(Lines, "Output Summary for Load Case No. 1:");
  std::string Fields;
  for (const std::string Label : {"Pile-head deflection             = ",
                                  "Maximum bending moment           = ",
                                  "Maximum shear force              = "}) {
    const std::size_t i = Find_Line(Lines, Label, i_Summary);
    if (i < Lines.size()) Fields += Lines[i].substr(Label.size(), 14);
  }
  return Fields;
}

// Under a held slope a short pile holds more than a long one: the 60 ft
// pile's trials of 18 and 15 ft are past buckling, those of 12 ft down to
// 3 ft are not. The series goes on past the two rows without a response,
// every row with a response is what a load case of that length gives on its
// own, and every row without one is a length whose load case on its own is
// refused with runtime error 68. Each row of the report's table prints its
// own trial's response, to the character the output summary of that
// length's load case alone prints: the rows after the two past buckling
// are the 15th to 18th trials stored but the 17th to 20th rows, and a row
// that showed the stored trial of its row number would carry a shorter
// trial's response (12 ft that of 6 ft) while the plot records are right.
TEST(LengthStudy, HeldSlopeSeriesGoesOnPastItsTrialsPastBuckling) {
  const Supplementary_Run Run = Run_Supplementary(Held_Slope_Pile(60.0, 0));
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  ASSERT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  const std::vector<Study_Row> Rows = Study_Rows(Run.Report);
  ASSERT_EQ(Rows.size(), 20u);
  const auto Trials = Run.Plot.Of_Kind("12");
  ASSERT_EQ(Run.Plot.Of_Kind("11a").size(), 1u);
  EXPECT_EQ(Run.Plot.Of_Kind("11a")[0]->Values[0], static_cast<double>(Trials.size()));
  std::size_t j = 0;  // the next Line 12 record
  int i_Past_Buckling = 0;
  bool b_Row_After_Past_Buckling = false;
  for (const Study_Row& Row : Rows) {
    SCOPED_TRACE(Row.rd_Length);
    const Supplementary_Run Alone = Run_Supplementary(Held_Slope_Pile(Row.rd_Length, 1));
    if (Row.Rest == kPastBucklingRow) {
      ++i_Past_Buckling;
      EXPECT_EQ(Alone.i_Result, 268);
      continue;
    }
    if (i_Past_Buckling > 0) b_Row_After_Past_Buckling = true;
    ASSERT_EQ(Alone.i_Result, 0) << Alone.Messages;
    ASSERT_EQ(Alone.Plot.Of_Kind("13").size(), 1u);
    const double y = Alone.Plot.Of_Kind("13")[0]->Values[1];
    ASSERT_LT(j, Trials.size());
    EXPECT_NEAR(Trials[j]->Values[0], 12.0 * Row.rd_Length, 1e-9);
    // The plot files write seven digits of both.
    EXPECT_NEAR(Trials[j]->Values[1], y, 1e-6 * std::fabs(y));
    const std::string Alone_Row = Output_Summary_Fields(Alone.Report);
    ASSERT_EQ(Alone_Row.size(), 42u) << Alone.Report;
    EXPECT_EQ(Row.Rest, Alone_Row);
    ++j;
  }
  EXPECT_EQ(j, Trials.size());
  EXPECT_EQ(i_Past_Buckling, 2);
  EXPECT_TRUE(b_Row_After_Past_Buckling);
  // The two are 18 and 15 ft; 12 ft answers again.
  EXPECT_EQ(Rows[14].rd_Length, 18.0);
  EXPECT_EQ(Rows[14].Rest, kPastBucklingRow);
  EXPECT_EQ(Rows[15].Rest, kPastBucklingRow);
  EXPECT_EQ(Rows[16].rd_Length, 12.0);
  EXPECT_NE(Rows[16].Rest, kPastBucklingRow);
}

// The study of the shipped example (sand, 20000 lb shear, 50000 lb thrust):
// the 6 ft trial converges past buckling (its head 15.9 in against the
// shear). Its row follows the 9 ft row, and the series goes on: the 3 ft
// trial is solved and gives no row (beyond MaxDeflectionLimit).
TEST(LengthStudy, ShippedExampleListsItsTrialPastBuckling) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Read_Whole_File(Examples_Folder() / "supplementary_analyses_us.inp"));
  ASSERT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
  const std::string Report = Folder.Read_File("run.out");
  const Plot_File_Contents Plot = Read_Plot_File(Folder.Path() / "run.plot");
  ASSERT_TRUE(Plot.Errors.empty()) << Plot.Error_Text();
  const auto Trials = Plot.Of_Kind("12");
  ASSERT_FALSE(Trials.empty());
  for (const auto* Trial : Trials) {
    SCOPED_TRACE(Trial->Values[0]);
    EXPECT_GT(Trial->Values[1], 0.0);
  }
  EXPECT_NEAR(Trials.back()->Values[0], 108.0, 1e-9);
  const std::size_t i_Row = Report.find("\n    9.00000 ");
  ASSERT_NE(i_Row, std::string::npos);
  const std::size_t i_End = Report.find('\n', i_Row + 1);
  const std::string Next = "\n    6.00000" + kPastBucklingRow + "\n\n\n" + std::string(80, '-');
  EXPECT_EQ(Report.compare(i_End, Next.size(), Next), 0) << Report.substr(i_Row, 600);
  EXPECT_TRUE(Contains(Folder.Read_File("run.msg"),
                       "Computing lateral response of pile for load case number 1, trial length "
                       "20\n"));
}

// A study switches the summary-only option off: the next case prints in full.
TEST(LengthStudy, LaterCasesPrintTheirFullTables) {
  Supplementary_Pile p = Study_Pile();
  p.Options = "PrintSummaryOnly YES\n";
  p.Loading = "LOADING\n2\n1 1 10000.0 0.0 0.0 0\n2 1 5000.0 0.0 0.0 1\n";
  const Supplementary_Run Run = Run_Supplementary(p);
  ASSERT_EQ(Run.i_Result, 0) << Run.Report;
  EXPECT_FALSE(Contains(Run.Report, "for Lateral Loading for Load Case Number 1\n"));
  EXPECT_TRUE(Contains(Run.Report, "for Lateral Loading for Load Case Number 2\n"));
  EXPECT_TRUE(Contains(Run.Report, "Boundary Condition Type 1, Shear and Moment\n\nShear      =  "
                                   "        10000. lbs\nMoment     =              0. in-lb\n"
                                   "Axial Load =              0. lbs\n"));
}

// The study's table of load case c in a report, row by row as printed: the
// lines after the dashes under the heading "Pile-head Deflection vs. Pile
// Length for Load Case c", up to the empty line that ends the table.
std::vector<std::string> Study_Table_Of_Case(const std::string& Report, int c) {
  const std::vector<std::string> Lines = Lines_Of(Report);
  const std::string Heading =
      "            Pile-head Deflection vs. Pile Length for Load Case " + std::to_string(c);
  std::size_t i = 0;
  while (i < Lines.size() && Lines[i] != Heading) ++i;
  i = Find_Line(Lines, "------------  ------------  ------------  ------------", i);
  std::vector<std::string> Rows;
  for (++i; i < Lines.size() && !Lines[i].empty(); ++i) Rows.push_back(Lines[i]);
  return Rows;
}

// The values of the Line 12 records of load case c, in file order.
std::vector<std::vector<double>> Study_Records_Of_Case(const Plot_File_Contents& Plot, int c) {
  std::vector<std::vector<double>> Records;
  for (const Plot_File_Record* Record : Plot.Of_Kind("12")) {
    if (Record->i_Case == c) Records.push_back(Record->Values);
  }
  return Records;
}

// The 20 ft pipe of the study past buckling above (EI 7.39E10 lb-in^2, Es =
// 2400 psi) under a 10000 lb shear, with the load cases `Cases` (records
// after the count), every one asking for the study.
Supplementary_Pile Twenty_Foot_Pipe(int i_Cases, const std::string& Cases) {
  return Steel_Pipe_Pile(20.0, "LOADING\n" + std::to_string(i_Cases) + "\n" + Cases);
}

// Two load cases that each ask for the study: case 1 without thrust (every
// trial answers), case 2 under 1.2E6 lb (its trials of 6 ft and shorter are
// past buckling: Es L^2 / 12 is 1.04E6 lb at 6 ft, 1.41E6 lb at 7 ft). The
// rows of one study must not carry into the next: each case's table, Line
// 11a and Line 12 records are, to the byte, those of that case run alone. A second study that kept the first one's rows would run
// past the table's 20 rows; one that kept their trial numbers would show
// the first study's responses on its rows past buckling.
TEST(LengthStudy, EachOfTwoStudiesHasTheRowsOfItsCaseAlone) {
  // Load case n under the thrust P (lb), asking for the study.
  auto Case = [](int n, const char* P) {
    return std::to_string(n) + " 1 10000.0 0.0 " + P + " 0\n";
  };
  const Supplementary_Run Both =
      Run_Supplementary(Twenty_Foot_Pipe(2, Case(1, "0.0") + Case(2, "1200000.0")));
  ASSERT_EQ(Both.i_Result, 0) << Both.Messages;
  ASSERT_TRUE(Both.Plot.Errors.empty()) << Both.Plot.Error_Text();
  const Supplementary_Run Alone[] = {
      Run_Supplementary(Twenty_Foot_Pipe(1, Case(1, "0.0"))),
      Run_Supplementary(Twenty_Foot_Pipe(1, Case(1, "1200000.0"))),
  };
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE(c);
    const Supplementary_Run& One = Alone[c - 1];
    ASSERT_EQ(One.i_Result, 0) << One.Messages;
    ASSERT_TRUE(One.Plot.Errors.empty()) << One.Plot.Error_Text();
    const std::vector<std::string> Rows = Study_Table_Of_Case(One.Report, 1);
    ASSERT_EQ(Rows.size(), 20u);
    std::size_t i_Past_Buckling = 0;
    for (const std::string& Row : Rows) i_Past_Buckling += Row.substr(11) == kPastBucklingRow;
    // The fixture: rows past buckling in the second study only.
    if (c == 1) {
      EXPECT_EQ(i_Past_Buckling, 0u);
    } else {
      EXPECT_GT(i_Past_Buckling, 0u);
    }
    EXPECT_EQ(Study_Table_Of_Case(Both.Report, c), Rows);

    const auto Count = One.Plot.Of_Kind("11a");
    ASSERT_EQ(Count.size(), 1u);
    EXPECT_EQ(Count[0]->Values[0], static_cast<double>(20 - i_Past_Buckling));
    std::vector<double> Count_Both;
    for (const Plot_File_Record* Record : Both.Plot.Of_Kind("11a")) {
      if (Record->i_Case == c) Count_Both.push_back(Record->Values[0]);
    }
    EXPECT_EQ(Count_Both, std::vector<double>{Count[0]->Values[0]});
    EXPECT_EQ(Study_Records_Of_Case(Both.Plot, c), Study_Records_Of_Case(One.Plot, 1));
  }
}

}  // namespace
