// The soil code rows agree with the code texts, the classes and the soil echo each code prints.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "input/soil_code_traits.hpp"
#include "run/reset_list.hpp"
#include "soil/soil_code_routines.hpp"
#include "tests/report/echo_soil_fixture.hpp"

namespace {

using C = Soil_Class;
using P = Soil_Pre_Pass;

// The facts of every soil code, written out by hand from the code list and
// the echo texts of the documentation, independent of the table.
struct Expected_Row {
  int i_Code;
  const char* Text;
  Soil_Class Class;
  const char* Echo_Line;  // after "Layer 1"; nullptr: no echo block
  bool b_Rock_In_Pass;
  Soil_Pre_Pass Rock_Pre_Pass;
  bool b_Rock_For_Layering, b_Sloping_Ground;
};

const Expected_Row kRows[] = {
    {1, "SoftClay", C::Cohesive, " is soft clay, p-y criteria by Matlock, 1970",
     false, P::None, false, true},
    {2, "SoftClyJ", C::Cohesive, " is soft clay with user-defined J, p-y criteria by Matlock, 1970",
     false, P::None, false, true},
    {3, "StfClyBW", C::Cohesive, " is stiff clay with water-induced erosion",
     false, P::None, false, true},
    {4, "StfClyAW", C::Cohesive, " is stiff clay without free water",
     false, P::None, false, true},
    {5, "StfClyAK", C::Cohesive, " is stiff clay with user-defined k-value",
     false, P::None, false, true},
    {6, "Sand", C::Cohesionless, " is sand, p-y criteria by Reese et al., 1974",
     false, P::None, false, true},
    {7, "API Sand", C::Cohesionless, " is sand, p-y criteria by API RP-2A, 1987",
     false, P::None, false, true},
    {8, "Liq Sand", C::Cohesionless, " is liquefiable sand, by Rollins et al., 2004",
     false, P::None, false, false},
    {9, "HyLiqSnd", C::Cohesionless, " is hybrid liquefied sand, by Franke & Rollins, 2013",
     false, P::None, false, false},
    {10, "WeakRock", C::Rock, " is weak rock, p-y criteria by Reese, 1997",
     true, P::None, true, false},
    {11, "Vuggy LS", C::Rock, " is strong rock (vuggy limestone)",
     true, P::Every_Case, true, false},
    {12, "Piedmont", C::Cohesionless, " is Piedmont residual soil",
     true, P::None, true, false},
    {13, "MassRock", C::Rock, " is massive rock, p-y criteria by Liang et al., 2009",
     true, P::Load_Cases_Only, true, false},
    {14, "KS Loess", C::Cohesionless, " is loess silt",
     false, P::None, false, false},
    {15, "Cem Silt", C::Cohesive_If_Strength, " is cemented silt with cohesion and friction",
     false, P::None, false, true},
    {16, "Elast SG", C::Elastic, " is modelled using an elastic subgrade modulus",
     true, P::None, false, false},
    {17, "User p-y", C::User, " is modelled using user-specified p-y curves",
     false, P::None, false, false},
    {18, "Frz Soil", C::Other, nullptr, false, P::None, true, false},
    {19, "Undefined", C::Other, nullptr, false, P::None, false, false},
    {20, "Undefined", C::Other, nullptr, false, P::None, false, false},
};

TEST(SoilCodeRows, HoldTheTextsClassesAndFlagsOfEveryCode) {
  static_assert(std::size(kRows) == SOIL_CODE_COUNT);
  for (const Expected_Row& e : kRows) {
    SCOPED_TRACE(e.Text);
    const Soil_Code_Traits& Row = Soil_Code_Row(e.i_Code);
    EXPECT_EQ(Row.i_Code, e.i_Code);
    EXPECT_EQ(Row.Text, e.Text);
    EXPECT_EQ(Row.Class, e.Class);
    EXPECT_EQ(Row.Echo_Description, e.Echo_Line == nullptr ? "" : e.Echo_Line);
    EXPECT_EQ(Row.b_Rock_In_Pass, e.b_Rock_In_Pass);
    EXPECT_EQ(Row.Rock_Pre_Pass, e.Rock_Pre_Pass);
    EXPECT_EQ(Row.b_Rock_For_Layering, e.b_Rock_For_Layering);
    EXPECT_EQ(Row.b_Sloping_Ground, e.b_Sloping_Ground);
    // Every code in use has its criterion; frozen soil and the spare codes
    // have none.
    const bool b_In_Use = e.i_Code <= SOIL_CODES_IN_USE && e.i_Code != SOIL_FROZEN;
    EXPECT_EQ(Soil_Code_Routines_Of(e.i_Code).Criterion != nullptr, b_In_Use);
  }
  // Any other number has an empty row.
  for (int i_Code : {-1, 0, SOIL_CODE_COUNT + 1}) {
    SCOPED_TRACE(i_Code);
    EXPECT_EQ(Soil_Code_Routines_Of(i_Code).Criterion, nullptr);
    EXPECT_EQ(Soil_Code_Row(i_Code).Class, C::Other);
  }
}

using SoilCodeEcho = SoilEchoFixture;

// Each code echoed alone in a layer with a unit weight of 30 pcf, inside the
// soil limits (20 to 140 pcf) and below the rock limits (50 to 150 pcf): the
// report prints the code's line, the rock warning exactly for the rock class,
// and the lines of the class (cohesion, curves, subgrade).
TEST_F(SoilCodeEcho, ReportPrintsWhatEachRowSays) {
  for (const Expected_Row& e : kRows) {
    if (e.i_Code > SOIL_CODES_IN_USE) continue;
    SCOPED_TRACE(e.Text);
    Reset_Run_State();
    Build_Soil_Code_Table();
    Open_Files(Decimal_Symbol::Point);
    Use_Units(UNITS_US);
    Add_Layer(e.i_Code, 0.0, 50.0, 30.0, 30.0);
    Print_Soil_Profile();
    const std::string Report = Report_Text();
    if (e.Echo_Line == nullptr) {
      EXPECT_FALSE(Contains(Report, "Layer 1 is")) << Report;
      EXPECT_EQ(Soil_Echo_Code(1), 0);
    } else {
      EXPECT_TRUE(Contains(Report, std::string("\nLayer 1") + e.Echo_Line + "\n")) << Report;
      EXPECT_EQ(Soil_Echo_Code(1), e.i_Code);
    }
    EXPECT_EQ(Contains(Report, "effective unit weight of rock were outside"), e.Class == C::Rock);
    EXPECT_EQ(Contains(Report, "effective unit weights of soil were outside"), false);
    if (e.Class == C::Cohesive) {
      EXPECT_TRUE(Contains(Report, "   Undrained cohesion at top of layer"));
    }
    EXPECT_EQ(Contains(Report, "User-specified p-y curve at top of layer 1"), e.Class == C::User);
    EXPECT_EQ(Contains(Report, "   Elastic subgrade at top of layer"), e.Class == C::Elastic);
    Run_Files.Reset();
  }
}

// What the echo's layer block and the summary table show for each code
// alone, written out by hand from the documented report.
struct Expected_Values {
  int i_Code;
  std::vector<std::string> Echo_Stems;  // "<stem> at top of layer" lines, in order
  std::vector<int> Summary_Columns;     // columns 1..15 the summary shows
  // Notes of a layer without epsilon-50 and subgrade k, 50 ft deep.
  bool b_Epsilon_50_Note, b_Subgrade_k_Note, b_Depth_Warning;
};

const Expected_Values kValues[] = {
    {1, {"Undrained cohesion", "Epsilon-50"}, {1, 5}, true, false, false},
    {2, {"Undrained cohesion", "Epsilon-50", "p-y J factor"}, {1, 6}, true, false, false},
    {3, {"Undrained cohesion", "Epsilon-50", "Subgrade k"}, {1, 5, 7}, true, true, false},
    {4, {"Undrained cohesion", "Epsilon-50"}, {1, 5}, true, false, false},
    {5, {"Undrained cohesion", "Epsilon-50", "Subgrade k"}, {1, 5, 7}, true, true, false},
    {6, {"Friction angle", "Subgrade k"}, {2, 7}, false, true, false},
    {7, {"Friction angle", "Subgrade k"}, {2, 7}, false, true, false},
    {8, {}, {}, false, false, true},
    {9, {"SPT (N1)60-cs", "Epsilon-50"}, {1, 5, 10, 11}, false, false, true},
    {10,
     {"Uniaxial compressive strength", "Initial modulus of rock", "RQD of rock", "k rm of rock"},
     {3, 4, 5, 8}, false, false, false},
    {11, {"Uniaxial compressive strength"}, {3}, false, false, false},
    {12, {"Cone tip resistance"}, {10, 11}, false, false, false},  // the layer's test is the CPT
    {13,
     {"Uniaxial compressive strength", "Poisson's ratio", "Option 1: Intact rock modulus",
      "Option 2: Rock mass modulus"},
     {3, 8, 9, 13, 14, 15}, false, false, false},
    {14, {"Cone tip resistance"}, {10, 11}, false, false, false},
    {15, {"Undrained cohesion", "Friction angle", "Epsilon-50", "Subgrade k"}, {1, 2, 5, 7},
     true, true, false},
    {16, {"Elastic subgrade"}, {12}, false, false, false},
    {17, {}, {}, false, false, false},
};

// The second heading line of the summary table's columns 1..15.
const char* const kSummaryLine2[16] = {
    "",           " Cohesion ", " Friction ", "    qu    ", "   RQD %  ", "    or    ",
    "     J    ", "    kpy   ", "  Modulus ", " Strength ", "   Test   ", "   Test   ",
    " Subgrade ", "  Modulus ", " Material ", " Poisson's"};

// The line of the report that follows the first line starting with `Start`.
std::string Line_After(const std::string& Report, const std::string& Start, int i_Skip = 0) {
  std::istringstream In(Report);
  std::string Line;
  while (std::getline(In, Line))
    if (Line.rfind(Start, 0) == 0) break;
  for (int i = 0; i <= i_Skip && std::getline(In, Line);) ++i;
  return Line;
}

// Each code alone: the echo writes the property lines and notes of its kind,
// and the summary shows its columns, each with a value of the layer (no "--").
TEST_F(SoilCodeEcho, BlockAndSummaryShowTheValuesOfEachCode) {
  static_assert(std::size(kValues) == SOIL_CODES_IN_USE - 1);  // frozen soil has no block
  for (const Expected_Values& e : kValues) {
    SCOPED_TRACE(Soil_Code_Row(e.i_Code).Text);
    Reset_Run_State();
    Build_Soil_Code_Table();
    Open_Files(Decimal_Symbol::Point);
    Use_Units(UNITS_US);
    const int L = Add_Layer(e.i_Code, 0.0, 50.0);
    Soil_Layer.i_Field_Test_Type(2 * L - 1) = 2;
    Soil_Layer.i_Field_Test_Type(2 * L) = 2;
    Print_Soil_Profile();
    const std::string Report = Report_Text();

    std::vector<std::string> Stems;
    std::istringstream In(Report);
    const std::string Top = " at top of layer";
    for (std::string Line; std::getline(In, Line);) {
      const std::size_t At = Line.find(Top);
      if (Line.rfind("   ", 0) != 0 || At == std::string::npos) continue;
      if (Line.rfind("   Distance", 0) == 0 || Line.rfind("   Effective", 0) == 0) continue;
      Stems.push_back(Line.substr(3, At - 3));
    }
    EXPECT_EQ(Stems, e.Echo_Stems) << Report;
    EXPECT_EQ(Contains(Report, "NOTE: Default values for Epsilon-50"), e.b_Epsilon_50_Note);
    EXPECT_EQ(Contains(Report, "NOTE: Default values for subgrade k"), e.b_Subgrade_k_Note);
    EXPECT_EQ(Contains(Report, "deeper than the recommended depth"), e.b_Depth_Warning);

    std::string Heading = "Layer           Name             Depth       Unit Wt.   ";
    for (int c : e.Summary_Columns) Heading += std::string(kSummaryLine2[c]) + "   ";
    EXPECT_EQ(Line_After(Report, "Layer         Soil Type"), Heading) << Report;
    const std::string Top_Row = Line_After(Report, " Num.     (p-y Curve Type)", 1);
    EXPECT_EQ(Top_Row.size(), Heading.size()) << Report;
    EXPECT_FALSE(Contains(Top_Row, "--")) << Report;
    Run_Files.Reset();
  }
}

}  // namespace
