// Soil profile checks: depth below the tip, unit-weight warnings, summary columns and cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/report/echo_soil_fixture.hpp"

namespace {

using SoilChecks = SoilEchoFixture;

// Checks the unit-weight warnings, the choice of columns and cells in the summary table, and the
// line on the depth of the lowest layer. Each test appends layers from the top down with
// Add_Layer, may overwrite single properties with Set_Pair, runs Print_Soil_Profile once per
// profile and compares pieces of the report and message text. Add_Layer takes the ground surface
// from the first layer and stores two points per layer, so layer L owns points 2L-1 and 2L. Tests
// that loop over cases call SetUp for each row, because layers are appended to a shared count.
struct Layer_Spec {
  int i_Code;
  double rd_Weight_Top, rd_Weight_Bottom;
};

// One profile and the texts it must produce. The report and message texts are searched for as
// substrings, so a row may give just the part that matters to it.
struct Weight_Case {
  const char* Name;
  int i_Units;
  std::vector<Layer_Spec> Layers;  // 10 ft (or m) each, from the pile head down
  const char* Report_Lines;        // the warning's report lines from its class line, "" none
  const char* Message_Lines;       // the warning's message lines, "" none
};

// Kept apart from the rows because their report text starts after this heading. It is looked for
// in every row that expects a warning.
const char* const kHeading = "\n**** Warning - Possible Input Data Error ****\n\n";

// The limits belong to the class and the units: soil 20 to 140 pcf or 3.15 to 22 kN/m3, rock 50 to
// 150 pcf or 7.9 to 23.6 kN/m3. A value on a limit passes, so 20.0 is accepted and 19.9 is not.
// The report adds a minimum or maximum line only for the side that was exceeded, and numbers
// layers within the whole profile. A rock weight of 30 pcf warns although it would pass as soil.
const Weight_Case kWeightCases[] = {
    {"20 pcf is at the limit", UNITS_US, {{SOIL_SOFT_CLAY, 20.0, 110.0}}, "", ""},
    {"19.9 pcf in layer 2",
     UNITS_US,
     {{SOIL_SAND, 100.0, 110.0}, {SOIL_SAND, 19.9, 100.0}},
     "Values entered for effective unit weights of soil were outside the limits of \n"
     "20 pcf to 140 pcf.\n\n"
     "The minimum input value, in layer   2, for effective unit weight = 19.90 pcf\n\n"
     "This data may be erroneous. Please check your data.\n\n",
     "Values entered for effective unit weights of soil were outside the limits of \n"
     "20 pcf or 140 pcf.\n\nThis data may be erroneous. Please check your data.\n\n"},
    {"rising weights within limits",
     UNITS_US,
     {{SOIL_SAND, 100.0, 120.0}, {SOIL_SAND, 120.0, 130.0}},
     "",
     ""},
    {"150 pcf at the bottom of layer 2",
     UNITS_US,
     {{SOIL_SAND, 100.0, 120.0}, {SOIL_SAND, 120.0, 150.0}},
     "Values entered for effective unit weights of soil were outside the limits of \n"
     "20 pcf to 140 pcf.\n\n"
     "The maximum input value, in layer   2, for effective unit weight = 150.00 pcf\n\n"
     "This data may be erroneous. Please check your data.\n\n",
     "Values entered for effective unit weights of soil were outside the limits of \n"
     "20 pcf or 140 pcf.\n\nThis data may be erroneous. Please check your data.\n\n"},
    {"a tie keeps the earlier layer",
     UNITS_US,
     {{SOIL_SAND, 19.0, 100.0}, {SOIL_SAND, 19.0, 100.0}},
     "The minimum input value, in layer   1, for effective unit weight = 19.00 pcf\n\n",
     "20 pcf or 140 pcf.\n"},
    {"sand, weak rock, sand: each class checked alone",
     UNITS_US,
     {{SOIL_SAND, 100.0, 100.0}, {SOIL_WEAK_ROCK, 30.0, 30.0}, {SOIL_SAND, 100.0, 100.0}},
     "Values entered for effective unit weight of rock were outside the limits of \n"
     "50 pcf to 150 pcf.\n\n"
     "The minimum input value, in layer   2, for effective unit weight = 30.00 pcf\n\n"
     "This data may be erroneous. Please check your data.\n\n",
     "Values entered for effective unit weight of rock were outside the limits of \n"
     "50 pcf or 150 pcf.\n\nThis data may be erroneous. Please check your data.\n\n"},
    {"rock layers 3 and 4",
     UNITS_US,
     {{SOIL_SAND, 100.0, 100.0},
      {SOIL_SAND, 100.0, 100.0},
      {SOIL_WEAK_ROCK, 40.0, 100.0},
      {SOIL_MASSIVE_ROCK, 100.0, 160.0}},
     "50 pcf to 150 pcf.\n\n"
     "The minimum input value, in layer   3, for effective unit weight = 40.00 pcf\n\n"
     "The maximum input value, in layer   4, for effective unit weight = 160.00 pcf\n\n"
     "This data may be erroneous. Please check your data.\n\n",
     "50 pcf or 150 pcf.\n"},
    {"SI soil below 3.15",
     UNITS_SI,
     {{SOIL_SAND, 3.0, 18.0}},
     "Values entered for effective unit weights of soil were outside the limits of \n"
     "3.15 kN/m3 to 22 kN/m3.\n"
     "The input data may be erroneous. Please check your data.\n\n"
     "The minimum input value, in layer   1, for effective unit weight = 3.00 kN/m3\n\n",
     "Values entered for effective unit weight of soil were outside the limits of \n"
     "3.15 kN/m3 to 22 kN/m3.\n"
     "The input data may be erroneous. Please check your data.\n\n"},
    {"SI rock above 23.6",
     UNITS_SI,
     {{SOIL_VUGGY_LIMESTONE, 20.0, 24.0}},
     "Values entered for effective unit weight of rock were outside the limits of \n"
     "7.9 kN/m3 to 23.6 kN/m3.\n"
     "The input data may be erroneous. Please check your data.\n\n"
     "The maximum input value, in layer   1, for effective unit weight = 24.00 kN/m3\n\n",
     "Values entered for effective unit weight of rock were outside the limits of \n"
     "7.9 kN/m3 to 23.6 kN/m3.\n"},
    {"SI within limits", UNITS_SI, {{SOIL_SAND, 3.15, 22.0}}, "", ""},
};

TEST_F(SoilChecks, UnitWeightsOutsideTheirClassLimitsWarn) {
  for (const Weight_Case& c : kWeightCases) {
    SCOPED_TRACE(c.Name);
    // Google Test runs SetUp once per test, so it is repeated here. The rows name layers counted
    // from 1, which needs an empty profile at the start of each.
    SetUp();
    Use_Units(c.i_Units);
    double rd_Top = 0.0;
    for (const Layer_Spec& Layer : c.Layers) {
      // Each layer starts where the previous one ended, giving tops at 0, 10, 20 and so on.
      Add_Layer(Layer.i_Code, rd_Top, rd_Top + 10.0, Layer.rd_Weight_Top, Layer.rd_Weight_Bottom);
      rd_Top += 10.0;
    }
    Print_Soil_Profile();
    const std::string Report = Report_Text();
    const std::string Messages = Message_Text();
    // An empty text is found in any string and would prove nothing, so rows without a warning
    // check that the heading is absent and the message text empty.
    if (*c.Report_Lines == '\0') {
      EXPECT_FALSE(Contains(Report, "Warning - Possible")) << Report;
      EXPECT_EQ(Messages, "");
    } else {
      EXPECT_TRUE(Contains(Report, c.Report_Lines)) << Report;
      EXPECT_TRUE(Contains(Report, kHeading)) << Report;
      EXPECT_TRUE(Contains(Messages, c.Message_Lines)) << Messages;
      // One warning covers both a low and a high value of the same class. The count also shows
      // that the other class stayed silent, as for the two sand layers around the weak rock.
      EXPECT_EQ(Count_Of(Messages, "**** Warning"), 1) << Messages;
    }
    // Weights outside the limits are reported but raise no input error.
    EXPECT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Warning_Log.i_Warning_Indicator, 0);
  }
}

// Start of the first heading line, covering the four columns that are present in every table. The
// optional columns follow it as cells.
const std::string kPrefix1 = "Layer         Soil Type          Layer      Effective   ";
// Heading cell of an optional column that has no text on the first heading line.
const std::string kBlank10(10, ' ');
// Cell shown where a column does not apply to the layer, or where its value cannot be chosen.
const std::string kDashes10 = "    --    ";

// Ten-character cells, each followed by three blanks.
std::string Cells(const std::vector<std::string>& Texts) {
  // The blanks after the last cell stay in the line, so expected rows have them before the line
  // break too.
  std::string Line;
  for (const std::string& Text : Texts) Line += Text + "   ";
  return Line;
}

TEST_F(SoilChecks, SummaryShowsOnlyTheColumnsOfTheProfile) {
  struct Case {
    const char* Name;
    std::vector<int> Codes;
    std::vector<std::string> Heading_Cells;  // line 1 cells of the optional columns
  };
  // The optional columns are the union of what the layers need, in column order and not in layer
  // order. In the third row the two blank headings are columns 7 and 15.
  const Case kCases[] = {
      {"soft clay over sand: columns 1, 2, 5, 7",
       {SOIL_SOFT_CLAY, SOIL_SAND},
       {" Undrained", " Angle of ", "    E50   ", kBlank10}},
      {"elastic subgrade adds column 12",
       {SOIL_SOFT_CLAY, SOIL_SAND, SOIL_ELASTIC_SUBGRADE},
       {" Undrained", " Angle of ", "    E50   ", kBlank10, "  Elastic "}},
      {"massive rock adds 3, 8, 9, 13, 14, 15",
       {SOIL_SOFT_CLAY, SOIL_SAND, SOIL_MASSIVE_ROCK},
       {" Undrained", " Angle of ", " Uniaxial ", "    E50   ", kBlank10, " Rock Mass",
        " Geologic ", " Int. Rock", "Hoek-Brown", kBlank10}},
      {"soft clay with J: columns 1 and 6", {SOIL_SOFT_CLAY_J}, {" Undrained", kBlank10}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    double rd_Top = 0.0;
    for (int i_Code : c.Codes) {
      Add_Layer(i_Code, rd_Top, rd_Top + 10.0);
      rd_Top += 10.0;
    }
    Print_Soil_Profile();
    const std::string Report = Report_Text();
    // The line break directly after the last cell makes an extra column at the end fail, and one
    // in the middle would split the string.
    EXPECT_TRUE(Contains(Report, std::string(80, '-') + "\n" + std::string(24, ' ') +
                                     "Summary of Input Soil Properties\n" + std::string(80, '-') +
                                     "\n\n" + kPrefix1 + Cells(c.Heading_Cells) + "\n"))
        << Report;
  }
}

TEST_F(SoilChecks, MassiveRockColumnsShowForEveryLayer) {
  Add_Layer(SOIL_SAND, 0.0, 10.0);
  const int L = Add_Layer(SOIL_MASSIVE_ROCK, 10.0, 20.0, 140.0, 140.0);
  // Layer 1 owns points 1 and 2, so its top row must show 11.0000.
  Set_Pair(Soil_Layer.Soil_Ei, 1, 11.0, 12.0);  // a sand layer's stale values are shown too
  // A rock mass modulus of zero counts as not given.
  Set_Pair(Soil_Layer.Soil_Em, L, 0.0, 0.0);
  Set_Pair(Soil_Layer.i_Rock_Type, L, 35, 35);
  Print_Soil_Profile();
  const std::string Report = Report_Text();
  // Columns 2, 3, 7, 8, 9, 13, 14 and 15.
  const std::string Zero = "      0.00";
  // Columns 13 to 15 print the record's values even for sand, whereas columns 8 and 9 show dashes
  // there. A zero is printed with two decimals, other values here with four.
  const std::string Sand_Top =
      "  1" + std::string(12, ' ') + "Sand" + std::string(11, ' ') +
      Cells({"      0.00", "  110.0000"}) +
      Cells({Zero, kDashes10, "  default ", kDashes10, kDashes10, "   11.0000", Zero, Zero}) + "\n";
  EXPECT_TRUE(Contains(Report, Sand_Top)) << Report;
  // Rock rows: Em not given is computed internally; mi from the rock type.
  const std::string Rock_Top =
      "  2" + std::string(11, ' ') + "Massive" + std::string(9, ' ') +
      Cells({"   10.0000", "  140.0000"}) +
      Cells({kDashes10, Zero, kDashes10, "Internally", Zero, Zero, "   32.0000", Zero}) + "\n";
  // The bottom row leaves the layer number blank and carries the second half of both the soil name
  // and the "Internally Computed" cell.
  const std::string Rock_Bottom =
      std::string(15, ' ') + "Rock" + std::string(11, ' ') + Cells({"   20.0000", "  140.0000"}) +
      Cells({kDashes10, Zero, kDashes10, " Computed ", Zero, Zero, "   32.0000", Zero}) + "\n";
  EXPECT_TRUE(Contains(Report, Rock_Top + Rock_Bottom)) << Report;
}

TEST_F(SoilChecks, FrozenSoilAndUnknownPiedmontTestGiveBlankAndDashCells) {
  const int L = Add_Layer(SOIL_PIEDMONT, 0.0, 10.0);
  // The test type is taken per point: 7 at the top is not a known type and gives dashes, while 1
  // at the bottom gives SPT. The blow count of 12 therefore shows in the bottom row only.
  Set_Pair(Soil_Layer.i_Field_Test_Type, L, 7, 1);
  Set_Pair(Soil_Layer.Soil_SPT_N, L, 12.0, 12.0);
  Add_Layer(SOIL_FROZEN, 10.0, 20.0);
  Print_Soil_Profile();
  const std::string Report = Report_Text();
  EXPECT_TRUE(Contains(Report, kPrefix1 + Cells({"  In-situ ", "  In-situ "}) + "\n")) << Report;
  const std::string Piedmont =
      "  1          Piedmont         " + Cells({"      0.00", "  110.0000", kDashes10, kDashes10}) +
      "\n" + "           Residual Soil      " + Cells({"   10.0000", "  110.0000"}) +
      "    SPT      " + Cells({"   12.0000"}) + "\n";
  EXPECT_TRUE(Contains(Report, Piedmont)) << Report;
  const std::string Blank22(22, ' ');  // the blank soil-type cell and its three blanks
  // Frozen soil has no name in the table, yet its depths and unit weights are printed and its rows
  // keep the same width.
  const std::string Frozen =
      "  2     " + Blank22 + Cells({"   10.0000", "  110.0000", kDashes10, kDashes10}) + "\n" +
      "        " + Blank22 + Cells({"   20.0000", "  110.0000", kDashes10, kDashes10}) + "\n";
  EXPECT_TRUE(Contains(Report, Frozen)) << Report;
}

TEST_F(SoilChecks, DepthBelowTheTipAndTheNarrowLayout) {
  Pile_Property_Profile.PileLength = 40.0;
  Add_Layer(SOIL_SAND, 0.0, 34.5);
  Analysis_Options.PrintNarrowReport = true;
  Print_Soil_Profile();
  const std::string Report = Report_Text();
  // Narrow: no table, and the section ends with one blank line.
  const std::string Ending =
      "\n (Depth of the lowest soil layer extends -5.500 ft below the pile tip)\n\n\n";
  // If the report were shorter than the ending, the unsigned subtraction below would wrap and
  // substr would throw. ASSERT stops the test before that.
  ASSERT_GE(Report.size(), Ending.size());
  EXPECT_EQ(Report.substr(Report.size() - Ending.size()), Ending) << Report;
  EXPECT_FALSE(Contains(Report, "Summary of Input Soil Properties"));
}

TEST_F(SoilChecks, NoLayersWriteNoDepthLine) {
  Pile_Property_Profile.PileLength = 40.0;
  Print_Soil_Profile();
  const std::string Report = Report_Text();
  EXPECT_TRUE(Contains(Report, "The soil profile is modelled using 0 layers\n\n\n\n")) << Report;
  // Without layers there is no lowest bottom to compare, even though a pile length is set.
  EXPECT_FALSE(Contains(Report, "(Depth")) << Report;
  // Only the four fixed columns are left, and a blank line follows where the rows would be.
  EXPECT_TRUE(Contains(Report, "-----   -------------------   ----------   ----------   \n\n"))
      << Report;
}

}  // namespace
