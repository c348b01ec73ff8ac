// Moment-curvature report: property lines, thrust table, legend, table layouts and rows, summaries and factored table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/run_files.hpp"
#include "run/reset_list.hpp"
#include "section/moment_curvature_hooks.hpp"
#include "tests/section/section_fixture.hpp"

namespace {

// Twelve bars at 30 degree steps on a 14.5 in radius, given as x, y, area and diameter. The first
// lies at (14.5, 0) and the fourth, k = 3, at the top.
std::vector<Test_Bar> Shaft_Bars() {
  std::vector<Test_Bar> Bars;
  for (int k = 0; k < 12; ++k) {
    const double a = 2.0 * kTestPi * k / 12.0;
    Bars.push_back({14.5 * std::cos(a), 14.5 * std::sin(a), 0.79, 1.0});
  }
  return Bars;
}

// Splits at newlines and drops them. Blank lines are kept as empty strings, so offsets from a
// heading count them: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Lines_Of(const std::string& Text) {
  std::vector<std::string> Lines;
  std::size_t i = 0;
  while (i < Text.size()) {
    const std::size_t j = Text.find('\n', i);
    Lines.push_back(Text.substr(i, j - i));
    i = j + 1;
  }
  return Lines;
}

// Index of the first line equal to Text at or after `From`; -1 when none.
int Find_Line(const std::vector<std::string>& Lines, const std::string& Text, int From = 0) {
  // The comparison is exact, trailing blanks included, so the expected headings below must carry
  // their padding.
  for (int i = From; i < static_cast<int>(Lines.size()); ++i)
    if (Lines[i] == Text) return i;
  return -1;
}

// The numeric fields of a table row, w characters each followed by `Gap` blanks.
std::vector<double> Row_Values(const std::string& Row, int n, int w, int Gap) {
  std::vector<double> v;
  // Field k starts at k * (w + Gap): with 13 columns and one blank, the fourth field starts at 42.
  for (int k = 0; k < n; ++k) v.push_back(std::strtod(Row.substr(k * (w + Gap), w).c_str(), nullptr));
  return v;
}

// A label of ten characters centred in w columns, the odd blank on the left.
std::string Centred(const std::string& Label, int w) {
  // For w = 13 this gives two blanks on the left and one on the right; for w = 16, three on each
  // side. The label must already be padded to ten characters.
  return std::string((w - 10 + 1) / 2, ' ') + Label + std::string((w - 10) / 2, ' ');
}

// Runs an analysis with curve-file names in place and reads back the report text. Ten names cover
// the one or two thrusts that each test uses.
class MomentCurvatureReport : public SectionFixture {
 public:
  void SetUp() override {
    SectionFixture::SetUp();
    // Curve files under numbered names, as a run reads them.
    Moment_Curvature_File_Names.i_Number_of_MPhi_Files = 10;
    for (int i = 1; i <= 10; ++i)
      Moment_Curvature_File_Names.Name(i).Assign("curve_" + std::to_string(i) + ".txt");
  }
};

// Walks through the report from top to bottom. Each section found gives a line index that the next
// one must exceed, so the order of the sections is tested along with their text.
TEST_F(MomentCurvatureReport, ShaftReportInTheWideLayout) {
  Fill_Circle(36.0, Shaft_Bars());
  Use_Thrusts({0.0, 500.0});
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  const Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  const std::vector<std::string> L = Lines_Of(Report_Text());

  // Concrete properties: "= " at column 56, the value, the unit.
  const int p = Find_Line(L, "Concrete Properties:");
  // At least 1, not 0, because the line before the heading is read next.
  ASSERT_GE(p, 1);
  EXPECT_EQ(L[p - 1], "");
  EXPECT_EQ(L[p + 1], std::string(20, '-'));
  struct Property {
    const char* Label;
    double rd_Value;
    const char* Unit;
  };
  // For f'c = 4000 psi: Ec = 57000 * sqrt(4000) = 3604996.5, rupture is 7.5 * sqrt(4000) =
  // 474.342, and the peak strain is 1.7 * 4000 / Ec = 0.00188627. The fracture strain is where the
  // parabola 2r - r^2 reaches 474.342 / 4000: r = 0.06116, times the peak strain. Tension is
  // negative.
  const Property kProperties[] = {
      {"Compressive Strength of Concrete", 4000.0, " psi"},
      {"Modulus of Elasticity of Concrete", 3604996.5, " psi"},
      {"Modulus of Rupture of Concrete", -474.342, " psi"},
      {"Compression Strain at Peak Stress", 0.00188627, ""},
      {"Tensile Strain at Fracture of Concrete", -0.000115370, ""},
      {"Maximum Coarse Aggregate Size", 0.75, " in"},
  };
  for (int k = 0; k < 6; ++k) {
    const std::string& Line = L[p + 3 + k];
    SCOPED_TRACE(Line);
    EXPECT_EQ(Line.substr(0, std::string(kProperties[k].Label).size()), kProperties[k].Label);
    EXPECT_EQ(Line.substr(55, 2), "= ");
    // 57 columns of label and "= ", 12 of value, then the unit: 73 characters for psi, and 69
    // where there is no unit.
    EXPECT_EQ(Line.size(), 57u + 12u + std::string(kProperties[k].Unit).size());
    EXPECT_EQ(Line.substr(69), kProperties[k].Unit);
    EXPECT_NEAR(std::strtod(Line.substr(57, 12).c_str(), nullptr), kProperties[k].rd_Value,
                1e-3 * std::fabs(kProperties[k].rd_Value));
  }

  // Thrust table.
  const int t = Find_Line(L, "   Number     Axial Thrust Force");
  ASSERT_GT(t, p);
  EXPECT_EQ(L[t + 1], std::string(19, ' ') + "kips");
  EXPECT_EQ(L[t + 2], "   ------     ------------------");
  // The number ends in column 7, nine blanks follow, and the force fills 12 columns with three
  // decimals.
  EXPECT_EQ(L[t + 3], "      1" + std::string(9, ' ') + "       0.000");
  EXPECT_EQ(L[t + 4], "      2" + std::string(9, ' ') + "     500.000");
  EXPECT_EQ(L[t + 5], "");
  EXPECT_EQ(L[t + 7], "Definitions of Run Messages and Notes:");

  // Heading of each thrust's table and its rows: codes 1..8 and the run codes.
  const int w = 13;
  const std::string Row1 = Centred("  Bending ", w) + " " + Centred("  Bending ", w) + " " +
                           Centred("  Bending ", w) + " " + Centred(" Depth to ", w) + " " +
                           Centred(" Max Comp ", w) + " " + Centred(" Max Tens ", w) + " " +
                           Centred(" Max Conc ", w) + " " + Centred(" Max Steel", w) + " Run";
  const std::string Units = Centred("  rad/in. ", w) + " " + Centred("  in-kip  ", w) + " " +
                            Centred("  kip-in2 ", w) + " " + Centred("    in    ", w) + " " +
                            Centred("   in/in  ", w) + " " + Centred("   in/in  ", w) + " " +
                            Centred("    ksi   ", w) + " " + Centred("    ksi   ", w) + "    ";
  std::string Dashes;
  // Eight dashed columns of 13 with a blank after each, then three dashes for the run codes: 115
  // characters, the length of a data row.
  for (int k = 0; k < 8; ++k) Dashes += std::string(w, '-') + " ";
  Dashes += "---";
  // The search for each thrust starts where the last section ended, so a title cannot match
  // earlier text.
  int From = t;
  for (int u = 1; u <= 2; ++u) {
    SCOPED_TRACE("thrust " + std::to_string(u));
    const int h = Find_Line(L, u == 1 ? "Axial Thrust Force =      0.000 kips    "
                                      : "Axial Thrust Force =    500.000 kips    ", From);
    ASSERT_GT(h, From);
    EXPECT_EQ(L[h - 1], "");
    EXPECT_EQ(L[h - 2], "");
    EXPECT_EQ(L[h + 2], Row1);
    EXPECT_EQ(L[h + 4], Units);  // ends with the three blanks of the run-code column
    EXPECT_EQ(L[h + 5], Dashes);
    // The dashes stand at h + 5, so step s is on line h + 5 + s, with no gap between steps.
    for (int s = 1; s <= C.MC_StepsUsed(u); ++s) {
      const std::string& Row = L[h + 5 + s];
      ASSERT_EQ(Row.size(), 8u * (w + 1) + 3u) << Row;
      const std::vector<double> v = Row_Values(Row, 8, w, 1);
      // Print precision of a 13-column field: three significant digits at worst.
      EXPECT_NEAR(v[0], C.MC_Curvature(s, u), 3e-3 * C.MC_Curvature(s, u));
      // The extra 1e-3 keeps the bound above zero where the moment itself is close to zero.
      EXPECT_NEAR(v[1], C.MC_Moment(s, u), 3e-3 * std::fabs(C.MC_Moment(s, u)) + 1e-3);
      EXPECT_NEAR(v[3], C.MC_NA_Depth(s, u), 1e-3);
      // The codes start at column 112: the cracking code first, the yield code second.
      const std::string Codes = Row.substr(8 * (w + 1));
      EXPECT_EQ(Codes[0], C.MC_RunCodeC(s, u));
      EXPECT_EQ(Codes[1], C.MC_RunCodeY(s, u));
    }
    // Moves to the last row of this table, so the next title and the nominal summary are looked
    // for after it.
    From = h + 5 + C.MC_StepsUsed(u);
  }

  // Nominal summary: one row per thrust in I4, F22.3, F22.3, F21.8.
  const int n = Find_Line(L, " ----         ----------------     ------------------     ------------");
  ASSERT_GT(n, From);
  EXPECT_EQ(L[n - 1], "  No.              kips                 in-kip               Strain");
  for (int u = 1; u <= 2; ++u) {
    const std::string& Row = L[n + u];
    // 4 + 22 + 22 + 21 = 69 columns; the moment therefore starts at column 26.
    ASSERT_EQ(Row.size(), 69u);
    EXPECT_EQ(std::atoi(Row.substr(0, 4).c_str()), u);
    EXPECT_NEAR(std::strtod(Row.substr(26, 22).c_str(), nullptr), C.MC_NominalMoment(u), 1e-3);
  }

  // Factored table: three groups, each followed by a line of one blank; the
  // stiffness at the factored moment lies on the thrust's curve.
  const int f = Find_Line(L, "-----  ------------  ------------  ------------  ------------  ------------");
  ASSERT_GT(f, n);
  EXPECT_EQ(L[f - 1], " No.    for Moment      in-kips        kips         in-kips      kip-in^2  ");
  const double kFactors[] = {0.65, 0.70, 0.75};
  for (int g = 0; g < 3; ++g) {
    for (int u = 1; u <= 2; ++u) {
      // A group takes three lines, two thrusts and a separator: the second thrust of the second
      // group is at f + 5 and its separator at f + 6.
      const std::string& Row = L[f + 1 + 3 * g + (u - 1)];
      SCOPED_TRACE(Row);
      EXPECT_EQ(Row.substr(0, 10), "   " + std::to_string(u) + "      ");
      // std::to_string gives "0.650000", of which the first four characters are the printed
      // factor.
      EXPECT_EQ(Row.substr(10, 5), std::string(" ") + std::to_string(kFactors[g]).substr(0, 4));
      // From column 21 on there are four fields of 12 with two blanks between: nominal moment,
      // factored thrust, factored moment and stiffness.
      const std::vector<double> v = Row_Values(Row.substr(21), 4, 12, 2);
      const double Mu = kFactors[g] * C.MC_NominalMoment(u);
      // Values above 1000 print without decimals.
      EXPECT_NEAR(v[0], C.MC_NominalMoment(u), 0.5);
      EXPECT_NEAR(v[1], kFactors[g] * C.MC_Thrust(u), 0.01);
      EXPECT_NEAR(v[2], Mu, 0.5);
      // Finds the step j where the next moment first reaches Mu. The stiffness falls along the
      // curve, so the value printed for Mu must lie between those of steps j + 1 and j, with 0.01
      // percent left for rounding.
      int j = 1;
      while (C.MC_Moment(j + 1, u) < Mu) ++j;
      EXPECT_LE(v[3], C.MC_EI(j, u) * 1.0001);
      EXPECT_GE(v[3], C.MC_EI(j + 1, u) * 0.9999);
    }
    EXPECT_EQ(L[f + 3 + 3 * g], " ");
  }
  // Two blank lines end the section.
  EXPECT_EQ(L[f + 10], "");
  EXPECT_EQ(L[f + 11], "");
  // Fixes the total length, so extra text after the factored table fails here.
  EXPECT_EQ(static_cast<int>(L.size()), f + 12);
}

TEST_F(MomentCurvatureReport, NarrowSIHeadingAndSummaryOnly) {
  // Units are chosen before the section is filled: Fill_Circle takes the shaft in inches and
  // stores it in the units in force.
  Use_Units(UNITS_SI);
  Analysis_Options.PrintNarrowReport = true;
  Fill_Circle(36.0, Shaft_Bars());
  Use_Thrusts({0.0});
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  const std::vector<std::string> L = Lines_Of(Report_Text());
  const int h = Find_Line(L, "Axial Thrust Force =      0.000 kN      ");
  ASSERT_GE(h, 0);
  const std::string Gap(3, ' ');
  EXPECT_EQ(L[h + 2], Centred("  Bending ", 16) + Gap + Centred("  Bending ", 16) + Gap +
                          Centred("  Bending ", 16) + Gap + Centred(" Depth to ", 16) + Gap + "Run");
  EXPECT_EQ(L[h + 4], Centred("   rad/m  ", 16) + Gap + Centred("   kN-m   ", 16) + Gap +
                          Centred("   kN-m2  ", 16) + Gap + Centred("    m     ", 16) + Gap + "   ");
  // Four columns of 16 plus three blanks, then three run codes, make 79 characters.
  EXPECT_EQ(L[h + 6].size(), 4u * 19u + 3u);
  const int c = Find_Line(L, "Concrete Properties:");
  ASSERT_GE(c, 0);
  EXPECT_EQ(L[c + 3].substr(69), " kPa");
  // 4000 psi times 6.894757 is 27579.03 kPa.
  EXPECT_NEAR(std::strtod(L[c + 3].substr(57, 12).c_str(), nullptr), 27579.03, 0.5);

  // With PrintSummaryOnly: no legend, headings or rows; the rest stays.
  TearDown();
  // Starts over in US units and the wide layout. The title looked for below is therefore the kips
  // one, which the first test shows is printed without PrintSummaryOnly.
  SetUp();
  Analysis_Options.PrintSummaryOnly = true;
  Fill_Circle(36.0, Shaft_Bars());
  Use_Thrusts({0.0});
  Run_Moment_Curvature();
  const std::vector<std::string> S = Lines_Of(Report_Text());
  EXPECT_EQ(Find_Line(S, "Definitions of Run Messages and Notes:"), -1);
  EXPECT_EQ(Find_Line(S, "Axial Thrust Force =      0.000 kips    "), -1);
  EXPECT_NE(Find_Line(S, "Concrete Properties:"), -1);
  EXPECT_NE(Find_Line(S, "   Number     Axial Thrust Force"), -1);
  EXPECT_NE(Find_Line(S, "reinforced concrete sections."), -1);
  EXPECT_NE(Find_Line(S, "-----  ------------  ------------  ------------  ------------  ------------"), -1);
}

// A steel pipe takes other branches of the report: no concrete properties, its own legend, one
// stress column instead of two, and a summary without strain or factored table.
TEST_F(MomentCurvatureReport, PipeLegendSummaryAndEnd) {
  Fill_Pipe(24.0, 0.5, 36.0, 29000.0);
  Use_Thrusts({0.0});
  Run_Moment_Curvature();
  ASSERT_EQ(i_Error_Number, 0);
  const std::vector<std::string> L = Lines_Of(Report_Text());
  EXPECT_EQ(Find_Line(L, "Concrete Properties:"), -1);
  const int d = Find_Line(L, "Definition of Run Messages:");
  ASSERT_GE(d, 0);
  EXPECT_EQ(L[d + 2], "   Y = part of pipe section has yielded.");
  const int h = Find_Line(L, "Axial Thrust Force =      0.000 kips    ");
  EXPECT_EQ(L[h + 2], Centred("  Bending ", 13) + " " + Centred("  Bending ", 13) + " " +
                          Centred("  Bending ", 13) + " " + Centred(" Depth to ", 13) + " " +
                          Centred(" Max Total", 13) + " Run");
  const int u = Find_Line(L, "                   kips                     in-kips    ");
  // The units line anchors the summary; the heading above and the row below are read by their
  // distance from it.
  ASSERT_GT(u, h);
  EXPECT_EQ(L[u - 3], "                                            Nominal    ");
  EXPECT_EQ(L[u + 1], "----         ----------------          ----------------");
  const std::string& Row = L[u + 2];
  EXPECT_EQ(Row.substr(0, 13), "  1          ");
  // The moment starts at column 39, and half an in-kip covers its rounding when printed.
  EXPECT_NEAR(std::strtod(Row.substr(39).c_str(), nullptr), Moment_Curvature_Curves.MC_NominalMoment(1),
              0.5);
  // The notes, two blank lines, and the two that end the section; no factored table.
  EXPECT_EQ(L[L.size() - 5], "design standard being followed.");
  // Counted from the end: four empty lines, with the last line of the notes as the fifth. A
  // factored table after the notes would shift them.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(L[L.size() - k], "");
}

// Calls the printing function alone, without a fixture or an analysis, so the test sets up the
// folder, the state and the report itself.
TEST(MomentCurvatureReportText, CurveLengthWarning) {
  Temp_Run_Folder Folder;
  Reset_Run_State();
  Run_Files.Report.Open((Folder.Path() / "r.out").string(), Decimal_Symbol::Point);
  Print_Curve_Length_Warning(3);
  // The text is compared from disk, so the report has to be closed first.
  Run_Files.Close_All();
  // The argument is the thrust number in the first line. The blank after "reinforcement" belongs
  // to the text.
  EXPECT_EQ(Folder.Read_File("r.out"),
            "\nWarning: 150 values were calculated for moment-curvature for axial thrust 3.\n\n"
            "This usually indicates that the pile is too weak or is under-reinforced,\n"
            "where all reinforcing steel has yielded.\n"
            "The input data should be examined and the amount of steel reinforcement \n"
            "should be increased if necessary.\n\n");
  // No fixture cleans up after this test, so it resets the run files itself.
  Run_Files.Reset();
}

}  // namespace
