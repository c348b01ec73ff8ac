// What the guides say a run measures and leaves out, held to runs through QGO: the concrete curve's first stiffness, the equilibrium line.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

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

int Count_Of(const std::string& Text, const std::string& Part) {
  int n = 0;
  for (std::size_t i = Text.find(Part); i != std::string::npos; i = Text.find(Part, i + 1)) ++n;
  return n;
}

// The 36 in drilled shaft of the LRFD example (f'c 4000 psi, 12 bars of 1 sq. in
// on a circle of 14.436 in, Es 29000 ksi), bending properties only, at no thrust.
TEST(GuideResultClaims, TheConcreteCurveStartsSteeperThanThePrintedEc) {
  const std::string Shaft = Example("lrfd_drilled_shaft_layered_soil_kmatrix_us.inp");
  const std::size_t i_Soil = Shaft.find("SOIL LAYERS\n");
  ASSERT_NE(i_Soil, std::string::npos);
  std::string Input = Edited(Shaft.substr(0, i_Soil), "ComputeEIOnly NO\n", "ComputeEIOnly YES\n");
  Input = Edited(Input, "UseLRFD YES\n", "");
  Input = Edited(Input, "ComputeKmatrix YES\n", "");
  ASSERT_FALSE(Input.empty());
  const QGO_Run Run = Run_QGO(Input + "AXIAL THRUST LOADS\n1\n1 0.0\nEND\n");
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

}  // namespace
