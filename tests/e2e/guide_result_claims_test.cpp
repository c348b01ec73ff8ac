// What the guides say a run measures and leaves out, held to runs through QGO: the section tables, the stiffness block, options that compute nothing, the signs of the results, a short stiff pile and a long pile near their poles, the capacity of the buckling analysis's moment percentage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/pile_input.hpp"
#include "tests/support/plot_file_reader.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.141592653589793;

std::string Example(const char* Name) { return Read_Whole_File(Examples_Folder() / Name); }

// `Text` with its one `Old` replaced by `New`; empty when `Old` is not there once.
std::string Edited(std::string Text, const std::string& Old, const std::string& New) {
  const std::size_t i_At = Text.find(Old);
  if (i_At == std::string::npos || Text.find(Old, i_At + 1) != std::string::npos) return "";
  return Text.replace(i_At, Old.size(), New);
}

// The number after "= " on the report line that starts with `Label`; NaN when missing.
double Value_Of(const std::vector<std::string>& Lines, const std::string& Label) {
  const std::size_t i = Find_Line(Lines, Label);
  if (i >= Lines.size()) return NAN;
  return std::stod(Lines[i].substr(Lines[i].find("= ") + 2));
}

// The 36 in drilled shaft of the LRFD example (f'c 4000 psi, 12 bars of 1 sq. in
// on a circle of 14.436 in, Fy 60 ksi, Es 29000 ksi), bending properties only,
// at no thrust; "" when the example no longer holds the lines edited.
std::string Shaft_At_No_Thrust() {
  const std::string Shaft = Example("lrfd_drilled_shaft_layered_soil_kmatrix_us.inp");
  const std::size_t i_Soil = Shaft.find("SOIL LAYERS\n");
  if (i_Soil == std::string::npos) return "";
  std::string Input = Edited(Shaft.substr(0, i_Soil), "ComputeEIOnly NO\n", "ComputeEIOnly YES\n");
  Input = Edited(Input, "UseLRFD YES\n", "");
  Input = Edited(Input, "ComputeKmatrix YES\n", "");
  if (Input.empty()) return "";
  return Input + "AXIAL THRUST LOADS\n1\n1 0.0\nEND\n";
}

TEST(GuideResultClaims, TheConcreteCurveStartsSteeperThanThePrintedEc) {
  const std::string Input = Shaft_At_No_Thrust();
  ASSERT_FALSE(Input.empty());
  const QGO_Run Run = Run_QGO(Input);
  ASSERT_EQ(Run.i_Result, 0) << Run.Messages;
  const std::vector<std::string> L = Lines_Of(Run.Report);
  const double Ec = Value_Of(L, "Modulus of Elasticity of Concrete") / 1000.0;  // ksi
  const double Eps0 = Value_Of(L, "Compression Strain at Peak Stress");
  const double fc = Value_Of(L, "Compressive Strength of Concrete") / 1000.0;  // ksi
  // The parabola's slope at zero strain, 2 f'c / eps0, is Ec / 0.85; eps0 is
  // printed to four digits.
  EXPECT_NEAR(2.0 * fc / Eps0, Ec / 0.85, 1e-3 * Ec);
  // The first row of the table, at the smallest curvature: the uncracked
  // section. Its stiffness lies between the transformed section's with the
  // initial slope E0 = Ec / 0.85, bars counted with Es - E0 or with Es (the
  // concrete at the bars counted or not); the curve's bend at the first
  // strains (1e-5 against eps0 = 0.0019) takes less than 1 % off.
  const std::size_t i_Table = Find_Line(L, "Axial Thrust Force =");
  ASSERT_LT(i_Table + 6, L.size());
  std::istringstream Row(L[i_Table + 6]);
  double rd_Curvature = 0.0, rd_Moment = 0.0, rd_EI = 0.0;  // rad/in, in-kip, kip-in2
  ASSERT_TRUE(Row >> rd_Curvature >> rd_Moment >> rd_EI) << L[i_Table + 6];
  const double Ig = kPi * std::pow(36.0, 4) / 64.0;      // in^4
  const double Bars = 12.0 * 1.0 * 14.436 * 14.436 / 2.0;  // sum of A y^2, in^4
  const double E0 = Ec / 0.85;
  constexpr double kBendTol = 1e-2;
  EXPECT_GT(rd_EI, (1.0 - kBendTol) * (E0 * Ig + (29000.0 - E0) * Bars));
  EXPECT_LT(rd_EI, E0 * Ig + 29000.0 * Bars);
  // What the guide says in short: above Ec times the moment of inertia.
  EXPECT_GT(rd_EI, 1.15 * Ec * Ig);
}

// One row of a moment-curvature table of a section with bars: curvature
// (rad/in), N axis depth (in), extreme strains, "Max Steel Stress" (ksi) and
// the run codes.
struct Curvature_Row {
  double rd_Curvature, rd_NA_Depth, rd_Comp_Strain, rd_Tens_Strain, rd_Steel_Stress;
  std::string Codes;
};

// The rows of the first table from the line of its thrust to the blank line after it.
std::vector<Curvature_Row> Table_Rows(const std::vector<std::string>& L) {
  std::vector<Curvature_Row> Rows;
  for (std::size_t i = Find_Line(L, "Axial Thrust Force =") + 6; i < L.size() && !L[i].empty();
       ++i) {
    std::istringstream Row(L[i]);
    Curvature_Row r{};
    double rd_Moment = 0.0, rd_EI = 0.0, rd_Concrete_Stress = 0.0;
    if (!(Row >> r.rd_Curvature >> rd_Moment >> rd_EI >> r.rd_NA_Depth >> r.rd_Comp_Strain >>
          r.rd_Tens_Strain >> rd_Concrete_Stress >> r.rd_Steel_Stress)) {
      ADD_FAILURE() << "not a row: " << L[i];
      break;
    }
    Row >> r.Codes;
    Rows.push_back(r);
  }
  return Rows;
}

// The shaft's bars take their stress-strain curve at every slice depth: the
// "Max Steel Stress" column is that of the slice next to the extreme fibre,
// and `Y` comes when that slice yields, while the bars (centres 14.436 in from
// the axis of the 36 in section) may all be elastic.
TEST(GuideResultClaims, TheSteelStressAndYieldCodeFollowTheExtremeFibre) {
  const std::string Input = Shaft_At_No_Thrust();
  ASSERT_FALSE(Input.empty());
  const QGO_Run Run = Run_QGO(Input);
  ASSERT_EQ(Run.i_Result, 0) << Run.Messages;
  const std::vector<Curvature_Row> Rows = Table_Rows(Lines_Of(Run.Report));
  ASSERT_GT(Rows.size(), 10u);
  constexpr double Es = 29000.0, Fy = 60.0;   // ksi
  constexpr double kHalf = 18.0, kBars = 14.436;  // in: half the diameter, bar circle
  // The largest strain of any bar: the linear profile at the depth of the bar
  // circle's top or bottom.
  auto Bar_Strain = [&](const Curvature_Row& r) {
    return r.rd_Curvature * std::max(std::fabs(r.rd_NA_Depth - (kHalf - kBars)),
                                     std::fabs(kHalf + kBars - r.rd_NA_Depth));
  };
  // The first row, uncracked: Es times the extreme fibre's strain, to within
  // the half slice between the fibre and the outermost slice's centre (1 %),
  // and well above what any bar carries.
  const Curvature_Row& First = Rows.front();
  constexpr double kHalfSliceTol = 0.02;
  EXPECT_NEAR(std::fabs(First.rd_Steel_Stress), Es * First.rd_Comp_Strain,
              kHalfSliceTol * Es * First.rd_Comp_Strain);
  EXPECT_GT(std::fabs(First.rd_Steel_Stress), 1.2 * Es * Bar_Strain(First));
  // The first Y: the column at the yield stress and the tensile edge beyond
  // the yield strain, every bar below it.
  std::size_t k = 0;
  while (k < Rows.size() && Rows[k].Codes.find('Y') == std::string::npos) ++k;
  ASSERT_LT(k, Rows.size());
  EXPECT_EQ(std::fabs(Rows[k].rd_Steel_Stress), Fy);
  EXPECT_GT(std::fabs(Rows[k].rd_Tens_Strain), Fy / Es);
  EXPECT_LT(Bar_Strain(Rows[k]), 0.9 * Fy / Es);
}

// ComputeInteraction YES is input error 36 only beside a ComputeEIOnly line;
// without one it is accepted, and the run writes what it writes without it:
// the same report (but its date), plot file and messages (but their times).
TEST(GuideResultClaims, ComputeInteractionWithoutComputeEIOnlyComputesNothing) {
  const std::string Pile = Edited(Example("free_head_pile.inp"), "ComputeEIOnly NO\n", "");
  ASSERT_FALSE(Pile.empty());
  const std::string kOption = "UseLRFD NO\nComputeInteraction YES\nACI318\n";
  const std::string With = Edited(Pile, "UseLRFD NO\n", kOption);
  ASSERT_FALSE(With.empty());
  // The date and the times of the run differ from run to run.
  auto Masked = [](const std::string& Text) {
    std::string Kept;
    for (const std::string& Line : Lines_Of(Text)) {
      if (Contains(Line, "Date:") || Contains(Line, "runtime") || Contains(Line, "Runtime")) continue;
      Kept += Line + "\n";
    }
    return Kept;
  };
  const QGO_Run Without_Run = Run_QGO(Pile);
  const QGO_Run With_Run = Run_QGO(With);
  ASSERT_EQ(Without_Run.i_Result, 0) << Without_Run.Messages;
  ASSERT_EQ(With_Run.i_Result, 0) << With_Run.Messages;
  EXPECT_EQ(Masked(With_Run.Report), Masked(Without_Run.Report));
  EXPECT_EQ(With_Run.Plot, Without_Run.Plot);
  EXPECT_EQ(Masked(With_Run.Messages), Masked(Without_Run.Messages));
  for (const char* Line : {"ComputeEIOnly NO\n", "ComputeEIOnly YES\n"}) {
    SCOPED_TRACE(Line);
    const QGO_Run Run = Run_QGO(Edited(With, kOption, kOption + Line));
    EXPECT_EQ(Run.i_Result, 136);
    EXPECT_TRUE(Contains(Run.Report, "**** Input Data Error No. 36 ****"));
  }
}

// The printing increment of PrintSummaryOnly NO thins the node tables, which
// only runs with ComputeEIOnly NO print: without a ComputeEIOnly line the
// report has none, whatever the increment, as the input guide's row says.
TEST(GuideResultClaims, ThePrintingIncrementThinsNodeTablesOnlyWithComputeEIOnlyNo) {
  const std::string Guide =
      Read_Whole_File(fs::path(QUARN_SOURCE_DIR) / "docs" / "input-file.md");
  EXPECT_TRUE(Contains(Guide, "| `PrintSummaryOnly NO` | printing increment (integer) | the full "
                              "report; the node tables print every n-th node (a value below 1 "
                              "counts as 1). Only runs with `ComputeEIOnly NO` have node tables "
                              "(outputs.md, section 2.4): without a `ComputeEIOnly` line the "
                              "report has none, and the increment shows only in the echo of the options |"));
  const std::string kHeader = "\n   Depth    Deflect.    Bending     Shear ";
  const std::string Pile = Example("free_head_pile.inp");
  const std::string Elastic = Edited(Pile, "ComputeEIOnly NO\n", "");
  ASSERT_FALSE(Elastic.empty());
  // The report's lines but the date's and the echo of the increment.
  auto Undated = [](const std::string& Text) {
    std::string Kept;
    for (const std::string& Line : Lines_Of(Text)) {
      if (Contains(Line, "Date:") || Contains(Line, "Printing Increment")) continue;
      Kept += Line + "\n";
    }
    return Kept;
  };
  std::string Reports[2][2];  // [with ComputeEIOnly NO][increment 5]
  for (int i_EI = 0; i_EI < 2; ++i_EI) {
    for (int i_Step = 0; i_Step < 2; ++i_Step) {
      const std::string Input = Edited(i_EI == 1 ? Pile : Elastic, "PrintSummaryOnly NO\n1\n",
                                       i_Step == 1 ? "PrintSummaryOnly NO\n5\n"
                                                   : "PrintSummaryOnly NO\n1\n");
      ASSERT_FALSE(Input.empty());
      const QGO_Run Run = Run_QGO(Input);
      ASSERT_EQ(Run.i_Result, 0) << Run.Messages;
      Reports[i_EI][i_Step] = Undated(Run.Report);
    }
  }
  // With ComputeEIOnly NO the table of 101 nodes prints every fifth: 80 rows fewer.
  EXPECT_EQ(Count_Of(Reports[1][0], kHeader), 1);
  EXPECT_EQ(Lines_Of(Reports[1][0]).size() - Lines_Of(Reports[1][1]).size(), 80u);
  EXPECT_EQ(Count_Of(Reports[0][0], kHeader), 0);
  EXPECT_TRUE(Reports[0][1] == Reports[0][0]) << "the increment changed the report";
}

// The free-head pile of the examples in its two sands with the stiffness
// matrix of a FOUNDATION STIFFNESS block, its load case replaced by `Loading`.
std::string Stiffness_Run(const std::string& Block,
                          const std::string& Loading = "1 1 20000.0 0.0 50000.0 1\n") {
  std::string Pile = Edited(Example("free_head_pile.inp"), "ComputeEIOnly NO\n",
                            "ComputeKmatrix YES\n");
  Pile = Edited(Pile, "1 1 20000.0 0.0 50000.0 1\n", Loading);
  return Edited(Pile, "\nEND\n", "\nFOUNDATION STIFFNESS\n" + Block + "END\n");
}

// Records 4 and 5 of the block belong to method 2. With another method the
// first is the next keyword line: input error 99 names it, also for a method
// out of range, which is input error 93 only without them.
TEST(GuideResultClaims, StiffnessRecordsFourAndFiveAreReadOnlyWithMethodTwo) {
  const struct {
    const char* Block;
    int i_Result;
  } kCases[] = {
      {"2\n3\n0\n0.5\n0.002\n", 0},   {"0\n3\n0\n0.5\n0.002\n", 199},
      {"1\n3\n0\n0.5\n0.002\n", 199}, {"3\n3\n0\n0.5\n0.002\n", 199},
      {"3\n3\n0\n", 193},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Block);
    const std::string Input = Stiffness_Run(c.Block);
    ASSERT_FALSE(Input.empty());
    const QGO_Run Run = Run_QGO(Input);
    EXPECT_EQ(Run.i_Result, c.i_Result) << Run.Messages;
    EXPECT_EQ(Contains(Run.Report, "The following line is unrecognized or is out-of-order\n\n0.5 "),
              c.i_Result == 199);
  }
}

// Warning -511 only for a largest value of exactly 0. Method 1 on a fixed-head
// load case 1 (type 2, a slope of 0) finds a head rotation of rounding size,
// not 0: its rotation series is computed, and its terms K[2,3] and K[3,3] are
// the initial tangent stiffnesses, those of a series of method 2 towards
// 1E-9 rad. A series towards 0.01 rad, which bends the sands' curves, is
// softer.
TEST(GuideResultClaims, MethodOneOnAFixedHeadCaseGivesTheInitialRotationStiffness) {
  const std::string kFixedHead = "1 2 20000.0 0.0 50000.0 1\n";
  struct Series_Run {
    const char* Block;
    std::vector<const Plot_File_Record*> Rows;
    Plot_File_Contents Plot;
  };
  Series_Run Runs[] = {{"1\n3\n0\n", {}, {}},
                        {"2\n3\n0\n0.5\n1E-9\n", {}, {}},
                        {"2\n3\n0\n0.5\n0.01\n", {}, {}}};
  for (Series_Run& r : Runs) {
    SCOPED_TRACE(r.Block);
    const std::string Input = Stiffness_Run(r.Block, kFixedHead);
    ASSERT_FALSE(Input.empty());
    const QGO_Run Run = Run_QGO(Input);
    ASSERT_EQ(Run.i_Result, 0) << Run.Report;
    EXPECT_FALSE(Contains(Run.Report, "are not computed"));
    r.Plot = Read_Plot_File_Text(Run.Plot);
    ASSERT_TRUE(r.Plot.Errors.empty()) << r.Plot.Error_Text();
    r.Rows = r.Plot.Of_Kind("15");
    ASSERT_EQ(r.Rows.size(), 3u);
  }
  // Line 15: V, M, K22, K23, K32, K33, ytop, theta.
  constexpr double kSameTol = 1e-6;  // the seven digits of the records
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    const std::vector<double>& Rounding = Runs[0].Rows[i]->Values;
    const std::vector<double>& Tiny = Runs[1].Rows[i]->Values;
    EXPECT_GT(Rounding[7], 0.0);
    EXPECT_LT(Rounding[7], 1e-15);
    for (int k : {3, 5}) EXPECT_NEAR(Rounding[k], Tiny[k], kSameTol * Tiny[k]) << k;
  }
  EXPECT_LT(Runs[2].Rows[2]->Values[5], 0.9 * Runs[0].Rows[2]->Values[5]);
}

// The round prestressed section of the example (24 in, void 14 in): the
// prestress compresses its concrete, and its table starts below Ec I.
TEST(GuideResultClaims, APrestressedSectionCanStartBelowEcTimesItsMomentOfInertia) {
  const QGO_Run Run = Run_QGO(Example("prestressed_piles_bending_properties_us.inp"));
  ASSERT_EQ(Run.i_Result, 0) << Run.Messages;
  const std::vector<std::string> All = Lines_Of(Run.Report);
  // Section 2 of the section analysis, not of the input echo.
  const std::size_t i_Analysis = Find_Line(All, "Number of Pile Sections Analyzed");
  const std::size_t i_Section = Find_Line(All, "Pile Section No. 2:", i_Analysis);
  ASSERT_LT(i_Section, All.size());
  const std::vector<std::string> L(All.begin() + static_cast<long>(i_Section), All.end());
  ASSERT_EQ(Value_Of(L, "Outside Diameter"), 24.0);
  ASSERT_EQ(Value_Of(L, "Inside Diameter"), 14.0);
  const double Ec = Value_Of(L, "Modulus of Elasticity of Concrete") / 1000.0;  // ksi
  const std::size_t i_Table = Find_Line(L, "Axial Thrust Force =      0.000 kips");
  ASSERT_LT(i_Table + 6, L.size());
  std::istringstream Row(L[i_Table + 6]);
  double rd_Curvature = 0.0, rd_Moment = 0.0, rd_EI = 0.0;  // rad/in, in-kip, kip-in2
  ASSERT_TRUE(Row >> rd_Curvature >> rd_Moment >> rd_EI) << L[i_Table + 6];
  const double I = kPi / 64.0 * (std::pow(24.0, 4) - std::pow(14.0, 4));  // in^4
  EXPECT_LT(rd_EI, Ec * I);
}

// The "Output Verification" line of a converged case: left out with
// ComputeKmatrix YES or PrintSummaryOnly YES, and back for the cases after a
// pile-length study, which turns PrintSummaryOnly off.
TEST(GuideResultClaims, TheOutputVerificationLineIsLeftOutWithKmatrixOrSummaryOnly) {
  const std::string kLine =
      "\nOutput Verification: Computed forces and moments are within specified convergence "
      "limits.\n";
  const std::string Pile = Example("free_head_pile.inp");
  const std::string kCase = "LOADING\n1\n1 1 20000.0 0.0 50000.0 1\n";
  const std::string kSummaryOnly = "PrintSummaryOnly NO\n1\n";
  // Three cases; the study value 0 asks case 1 for the pile-length study.
  const std::string kThreeCases = "LOADING\n3\n1 1 20000.0 0.0 50000.0 0\n"
                                  "2 1 20000.0 0.0 50000.0 1\n3 1 10000.0 0.0 50000.0 1\n";
  struct Run_Case {
    const char* Name;
    std::string Input;
    int i_Lines;  // cases with the line
  };
  const Run_Case kRuns[] = {
      {"full report", Pile, 1},
      {"ComputeKmatrix YES",
       Edited(Edited(Pile, "UseLRFD NO\n", "UseLRFD NO\nComputeKmatrix YES\n"), "\nEND\n",
              "\nFOUNDATION STIFFNESS\n0\n2\n0\nEND\n"),
       0},
      {"PrintSummaryOnly YES", Edited(Pile, kSummaryOnly, "PrintSummaryOnly YES\n"), 0},
      {"PrintSummaryOnly YES, a study in case 1",
       Edited(Edited(Pile, kSummaryOnly, "PrintSummaryOnly YES\n"), kCase, kThreeCases), 2},
  };
  for (const Run_Case& r : kRuns) {
    SCOPED_TRACE(r.Name);
    ASSERT_FALSE(r.Input.empty());
    const QGO_Run Run = Run_QGO(r.Input);
    ASSERT_EQ(Run.i_Result, 0) << Run.Messages;
    EXPECT_EQ(Count_Of(Run.Report, kLine), r.i_Lines);
    // The cases after the study: after its section.
    const std::size_t i_Study =
        Run.Report.find("Pile-head Deflection vs. Pile Length for Load Case 1");
    if (i_Study != std::string::npos) {
      EXPECT_GT(Run.Report.find(kLine), i_Study);
    }
  }
}

// docs/outputs.md, section 2.8: the signs of the results. A 60 ft pipe pile
// (24 in x 0.5 in) on uniform springs, ks 100 pci, so Es = 2400 lb/in^2 at
// every node, with one load case per claim. Line 10: depth (in), y, M, V, p,
// EI; Line 13: head shear, head deflection, largest moment, largest shear,
// head rotation.
TEST(GuideResultClaims, TheResultsTakeTheSignsTheGuideGives) {
  constexpr double kShear = 20000.0, kMoment = 1.0e6, kThrust = 1.0e6;  // lbs, in-lbs
  constexpr double Es = 100.0 * 24.0;                                   // lb/in^2
  Pile_Spec Pile;
  Pile.Sections = {{60.0, 24.0, 0.5}};
  Soil_Layer_Spec Layer = Make_Layer(16, 0.0, 70.0, 110.0);
  Layer.rd_k[0] = Layer.rd_k[1] = 100.0;
  Pile.Layers = {Layer};
  Pile.Cases = {{1, kShear, 0.0, 0.0},        // 1 a positive shear at a free head
                {1, 0.0, kMoment, 0.0},       // 2 a positive moment at a free head
                {1, -kShear, 0.0, 0.0},       // 3 a negative shear
                {2, kShear, 0.0, 0.0},        // 4 a positive shear at a fixed head
                {1, kShear, 0.0, kThrust},    // 5 case 1 with a compression
                {1, kShear, 0.0, -kThrust}};  // 6 case 1 with a tension
  const Pile_Run Run = Run_Pile(Pile, false);
  ASSERT_EQ(Run.i_Result, 0) << Run.Messages;
  ASSERT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
  const std::vector<const Plot_File_Record*> Summary = Run.Plot.Of_Kind("13");
  ASSERT_EQ(Summary.size(), 6u);
  auto Head_Y = [&](int c) { return Summary[c - 1]->Values[1]; };
  auto Rotation = [&](int c) { return Summary[c - 1]->Values[4]; };
  auto Node = [&](int c, std::size_t i) { return Run.Plot.Nodes_Of_Case(c)[i - 1]->Values; };
  // Values: 0 depth, 1 y, 2 M, 3 V, 4 p.
  EXPECT_GT(Head_Y(1), 0.0);
  EXPECT_LT(Rotation(1), 0.0);
  EXPECT_GT(Node(1, 2)[2], 0.0) << "the moment below a free head under a positive shear";
  EXPECT_NEAR(Node(1, 1)[3], kShear, 1e-6 * kShear) << "the shear at the head is the one applied";
  EXPECT_GT(Head_Y(2), 0.0);
  EXPECT_LT(Rotation(2), 0.0);
  EXPECT_NEAR(Node(2, 1)[2], kMoment, 1e-6 * kMoment);
  EXPECT_NEAR(Head_Y(3), -Head_Y(1), 1e-6 * Head_Y(1));
  EXPECT_NEAR(Rotation(3), -Rotation(1), -1e-6 * Rotation(1));
  EXPECT_LT(std::fabs(Rotation(4)), 1e-12) << "a fixed head turns by a rounding only";
  EXPECT_LT(Node(4, 1)[2], 0.0) << "the head moment of a fixed head under a positive shear";
  // A compression bends the pile more, a tension less.
  EXPECT_GT(Head_Y(5), 1.01 * Head_Y(1));
  EXPECT_LT(Head_Y(6), 0.99 * Head_Y(1));
  for (int c : {1, 5, 6}) {
    SCOPED_TRACE(c);
    const std::vector<const Plot_File_Record*> Nodes = Run.Plot.Nodes_Of_Case(c);
    ASSERT_EQ(Nodes.size(), 101u);
    const double P = c == 5 ? kThrust : c == 6 ? -kThrust : 0.0;
    const double h = Nodes[1]->Values[0];  // in
    // The soil reaction is -Es y at every node, head and tip included.
    for (const Plot_File_Record* n : Nodes) {
      EXPECT_NEAR(n->Values[4], -Es * n->Values[1], 1e-6 * Es * Head_Y(c)) << n->Tag;
    }
    // The shear is dM/dx + P dy/dx with the case's thrust at every depth: the
    // thrust acts unchanged from the head to the tip. The seven digits of the
    // values leave the two sides within 0.01 lbs; another thrust would show
    // wherever the slope is above 1e-7.
    for (std::size_t i = 1; i + 1 < Nodes.size(); ++i) {
      const std::vector<double>& Above = Nodes[i - 1]->Values;
      const std::vector<double>& Below = Nodes[i + 1]->Values;
      const double Slope = (Below[1] - Above[1]) / (2.0 * h);
      const double dM_dx = (Below[2] - Above[2]) / (2.0 * h);
      EXPECT_NEAR(Nodes[i]->Values[3], dM_dx + P * Slope, 0.05) << Nodes[i]->Tag;
    }
  }
}

// The input of the guide's piles near their pole: one elastic section (its
// records after the section number, `Section`) in an elastic subgrade of 100
// pci from the head to `Soil_Bottom` ft, 100 increments, free head, 1000 lbs
// of shear and the thrust rd_Thrust (lbs), converged to 1e-10 in.
std::string Near_Pole_Input(const char* Section, const char* Soil_Bottom, double rd_Thrust) {
  char Loading[80];
  std::snprintf(Loading, sizeof Loading, "LOADING\n1\n1 1 1000.0 0.0 %.17g 1\n", rd_Thrust);
  return std::string(
             "QUARNP9\nTITLE\nnear the pole\n\n\n\n\nOPTIONS\nUnits USCS\n"
             "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n"
             "1000000.0\nConvergenceTolerance\n1.0E-10\nEND OPTIONS\nSECTIONS\n1\n1\n") +
         Section + "SOIL LAYERS\n1\n16 0.0 " + Soil_Bottom + "\n110 100\n110 100\n" + Loading +
         "END\n";
}

// docs/outputs.md, section 2.9, the row of 100 increments of the concrete
// section: 5 ft of a 60 in solid circular elastic section (E 3,600,000 psi)
// in an elastic subgrade of 100 pci, free head, 1000 lbs of shear. The
// continuous pile's pole is 1,799,975.75 lbs and its head deflection at 0.99
// of it 0.8361231 in (the exact solution of EI y'''' + P y'' + Es y = 0, in
// rational arithmetic). At 100 increments the engine's pole lies 2e-4 above
// it, so its deflection there is about 2 % small, and refusal begins there.
TEST(GuideResultClaims, AShortStiffPileAtOneHundredIncrementsNearItsPole) {
  constexpr double kPole = 1799975.75;      // lbs
  constexpr double kReference = 0.8361231;  // in, at 0.99 of the pole
  const double Area = kPi * 60.0 * 60.0 / 4.0, Inertia = kPi * std::pow(60.0, 4) / 64.0;
  auto Input = [&](double rd_Thrust) {
    char Section[160];
    std::snprintf(Section, sizeof Section,
                  "11\n5.0\n2\n3600000.0\n60.0\n60.0\n%.17g\n%.17g\n%.17g\n%.17g\n", Area, Area,
                  Inertia, Inertia);
    return Near_Pole_Input(Section, "10.0", rd_Thrust);
  };
  const QGO_Run Near = Run_QGO(Input(0.99 * kPole));
  ASSERT_EQ(Near.i_Result, 0) << Near.Messages;
  const Plot_File_Contents Plot = Read_Plot_File_Text(Near.Plot);
  ASSERT_EQ(Plot.Of_Kind("13").size(), 1u);
  const double rd_Error = Plot.Of_Kind("13")[0]->Values[1] / kReference - 1.0;
  EXPECT_GT(rd_Error, -0.03);
  EXPECT_LT(rd_Error, -0.01);
  EXPECT_EQ(Run_QGO(Input(1.00018 * kPole)).i_Result, 0);
  EXPECT_EQ(Run_QGO(Input(1.00022 * kPole)).i_Result, 268);
}

// The head deflection of the continuous pile of EI y'''' + P y'' + Es y = 0
// on 0 <= x <= L (in, lbs): moment 0 and shear EI y''' + P y' = V at the
// head, moment and shear 0 at the tip. y is the sum of the four solutions
// exp(r x), r^2 = (-P +- sqrt(P^2 - 4 EI Es)) / (2 EI); a root of positive
// real part is taken as exp(r (x - L)), so that no term overflows.
double Continuous_Head_Deflection(double EI, double Es, double L, double P, double V) {
  using Complex = std::complex<double>;
  const Complex Root = std::sqrt(Complex(P * P - 4.0 * EI * Es));
  Complex r[4];
  for (int k = 0; k < 2; ++k) {
    r[2 * k] = std::sqrt((-P + (k == 0 ? 1.0 : -1.0) * Root) / (2.0 * EI));
    r[2 * k + 1] = -r[2 * k];
  }
  auto Term = [&](int j, double x) { return std::exp(r[j] * (r[j].real() > 0.0 ? x - L : x)); };
  // Rows: moment at the head, shear at the head, moment and shear at the
  // tip; column 4 the right-hand side. Gauss-Jordan with partial pivoting.
  Complex A[4][5] = {};
  for (int j = 0; j < 4; ++j) {
    for (int End = 0; End < 2; ++End) {
      const Complex e = Term(j, End == 0 ? 0.0 : L);
      A[2 * End][j] = EI * r[j] * r[j] * e;
      A[2 * End + 1][j] = (EI * r[j] * r[j] * r[j] + P * r[j]) * e;
    }
  }
  A[1][4] = V;
  for (int k = 0; k < 4; ++k) {
    int i_Pivot = k;
    for (int i = k + 1; i < 4; ++i) {
      if (std::abs(A[i][k]) > std::abs(A[i_Pivot][k])) i_Pivot = i;
    }
    for (int j = 0; j < 5; ++j) std::swap(A[k][j], A[i_Pivot][j]);
    for (int i = 0; i < 4; ++i) {
      if (i == k) continue;
      const Complex f = A[i][k] / A[k][k];
      for (int j = k; j < 5; ++j) A[i][j] -= f * A[k][j];
    }
  }
  Complex y0 = 0.0;
  for (int j = 0; j < 4; ++j) y0 += A[j][4] / A[j][j] * Term(j, 0.0);
  return y0.real();
}

// docs/outputs.md, section 2.9, the long pile's row of 100 increments: 60 ft
// of a 24 in pipe with a 0.5 in wall as one elastic section (E 29,000,000
// psi) in an elastic subgrade of 100 pci (Es = 2400 lb/in^2), free head,
// 1000 lbs of shear. The continuous pile's pole lies just below
// sqrt(Es EI); at 100 increments (h = 7.2 in against 4 (EI/Es)^(1/4) = 298
// in) the engine's pole lies 0.123 % above it, and its head deflection at
// 0.99 of the pole is 9.3 % small: the short pile's 2/N^2 would give 2 %.
TEST(GuideResultClaims, ALongPileAtOneHundredIncrementsNearItsPole) {
  constexpr double V = 1000.0, L = 720.0, Es = 2400.0;  // lbs, in, lb/in^2
  const double Area = kPi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);             // in^2
  const double Inertia = kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));  // in^4
  const double EI = 29.0e6 * Inertia;                                      // lb-in^2
  auto Exact = [&](double P) { return Continuous_Head_Deflection(EI, Es, L, P, V); };
  // The pole: where the exact head deflection turns from +infinity to
  // -infinity, between 0.97 and 0.99 of sqrt(Es EI).
  double Below = 0.97 * std::sqrt(Es * EI), Above = 0.99 * std::sqrt(Es * EI);
  ASSERT_GT(Exact(Below), 0.0);
  ASSERT_LT(Exact(Above), 0.0);
  while (Above - Below > 1e-12 * Above) {
    const double Middle = 0.5 * (Below + Above);
    (Exact(Middle) > 0.0 ? Below : Above) = Middle;
  }
  const double Pole = 0.5 * (Below + Above);
  // The guide's reference values, from the same solution in 60-digit arithmetic.
  EXPECT_NEAR(Pole, 13112066.76, 0.01);
  EXPECT_NEAR(Exact(0.99 * Pole), 0.35188, 1e-5);
  auto Input = [&](double rd_Thrust) {
    char Section[200];
    std::snprintf(Section, sizeof Section,
                  "11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n%.17g\n%.17g\n%.17g\n%.17g\n",
                  Area, Area, Inertia, Inertia);
    return Near_Pole_Input(Section, "70.0", rd_Thrust);
  };
  const QGO_Run Near = Run_QGO(Input(0.99 * Pole));
  ASSERT_EQ(Near.i_Result, 0) << Near.Messages;
  const Plot_File_Contents Plot = Read_Plot_File_Text(Near.Plot);
  ASSERT_EQ(Plot.Of_Kind("13").size(), 1u);
  const double rd_Error = Plot.Of_Kind("13")[0]->Values[1] / Exact(0.99 * Pole) - 1.0;
  EXPECT_GT(rd_Error, -0.100);
  EXPECT_LT(rd_Error, -0.085);
  EXPECT_EQ(Run_QGO(Input(1.00120 * Pole)).i_Result, 0);
  EXPECT_EQ(Run_QGO(Input(1.00126 * Pole)).i_Result, 268);
}

// docs/outputs.md, section 2.6: the buckling analysis's "Maximum moment is
// ...% of the plastic moment capacity of pile section 1" divides the largest
// moment of its trials by the nominal moment capacity of the section analysis
// at the smallest thrust of the load cases: not by Fy Z of the section's
// block, nor by a capacity at a larger thrust. The guide quotes the line of
// supplementary_analyses_us.inp with ComputeEIOnly NO; a second case of 800
// kips leaves it as it is.
TEST(GuideResultClaims, TheBucklingMomentPercentageTakesTheCapacityAtTheSmallestThrust) {
  const std::string kLine =
      "Maximum moment is  11.25% of the plastic moment capacity of pile section 1";
  const std::string Guide = Read_Whole_File(fs::path(QUARN_SOURCE_DIR) / "docs" / "outputs.md");
  EXPECT_TRUE(Contains(Guide, "\"" + kLine + "\"")) << "the guide no longer quotes the line";
  const std::string Analysed =
      Edited(Example("supplementary_analyses_us.inp"), "UseLRFD NO\n", "UseLRFD NO\nComputeEIOnly NO\n");
  ASSERT_FALSE(Analysed.empty());
  const std::string kCase2 = "2 2 30000.0 0.0 50000.0 1\n";
  const struct {
    const char* Name;
    std::string Input;
    std::size_t i_Thrusts;
  } kRuns[] = {
      {"the example", Analysed, 1},
      {"a second case of 800 kips", Edited(Analysed, kCase2, "2 2 30000.0 0.0 800000.0 1\n"), 2},
  };
  // Fy Z of the 24 in pipe with its 0.5 in wall, 36 ksi: in-kip.
  const double Fy_Z = 36.0 * (std::pow(24.0, 3) - std::pow(23.0, 3)) / 6.0;
  for (const auto& r : kRuns) {
    SCOPED_TRACE(r.Name);
    ASSERT_FALSE(r.Input.empty());
    const QGO_Run Run = Run_QGO(r.Input);
    ASSERT_LE(Run.i_Result, 0) << Run.Messages;
    const std::vector<std::string> L = Lines_Of(Run.Report);
    // The largest moment of the trials (none past buckling here), in-lbs.
    const std::size_t i_Header = Find_Line(L, "   Trial          Axial");
    ASSERT_LT(i_Header + 4, L.size());
    double rd_Largest = 0.0;
    for (std::size_t i = i_Header + 4; i < L.size() && !L[i].empty(); ++i) {
      ASSERT_FALSE(Contains(L[i], "past buckling")) << L[i];
      std::istringstream Row(L[i]);
      double rd_Trial = 0.0, rd_Thrust = 0.0, rd_Deflection = 0.0, rd_Moment = 0.0;
      ASSERT_TRUE(Row >> rd_Trial >> rd_Thrust >> rd_Deflection >> rd_Moment) << L[i];
      rd_Largest = std::max(rd_Largest, std::fabs(rd_Moment));
    }
    // The capacities of the section analysis by thrust (Line 4acd: points,
    // thrust in kips, nominal moment capacity in in-kips), ascending.
    const Plot_File_Contents Plot = Read_Plot_File_Text(Run.Plot);
    const std::vector<const Plot_File_Record*> Capacities = Plot.Of_Kind("4acd");
    ASSERT_EQ(Capacities.size(), r.i_Thrusts);
    EXPECT_EQ(Capacities[0]->Values[1], 50.0);
    const double rd_Capacity = 1000.0 * Capacities[0]->Values[2];  // in-lbs
    const std::size_t i_Line = Find_Line(L, "Maximum moment is ");
    ASSERT_LT(i_Line, L.size());
    EXPECT_EQ(L[i_Line], kLine);
    const double rd_Printed = std::stod(L[i_Line].substr(18, 6));  // %
    constexpr double kPrintTol = 0.005;  // two decimals
    EXPECT_NEAR(rd_Printed, 100.0 * rd_Largest / rd_Capacity, kPrintTol);
    // Against Fy Z, or the capacity at 800 kips, it would be another number.
    EXPECT_GT(std::fabs(rd_Printed - 100.0 * rd_Largest / (1000.0 * Fy_Z)), 0.05);
    if (r.i_Thrusts == 2) {
      const double rd_At_800 = 1000.0 * Capacities[1]->Values[2];
      EXPECT_GT(std::fabs(rd_Printed - 100.0 * rd_Largest / rd_At_800), 1.0);
    }
  }
}

}  // namespace
