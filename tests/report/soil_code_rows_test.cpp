// The soil code rows agree with the code texts, the classes and the soil echo each code prints.
#include <gtest/gtest.h>

#include <string>

#include "soil/soil_code_traits.hpp"
#include "tests/report/echo_soil_fixture.hpp"

namespace {

using C = Soil_Class;

// The facts of every soil code, written out by hand from the code list and
// the echo texts of the documentation, independent of the table.
struct Expected_Row {
  int i_Code;
  const char* Text;
  Soil_Class Class;
  const char* Echo_Line;  // after "Layer 1"; nullptr: no echo block
  bool b_Rock_In_Pass, b_Rock_Pre_Pass, b_Rock_For_Layering, b_Sloping_Ground;
};

const Expected_Row kRows[] = {
    {1, "SoftClay", C::Cohesive, " is soft clay, p-y criteria by Matlock, 1970",
     false, false, false, true},
    {2, "SoftClyJ", C::Cohesive, " is soft clay with user-defined J, p-y criteria by Matlock, 1970",
     false, false, false, true},
    {3, "StfClyBW", C::Cohesive, " is stiff clay with water-induced erosion",
     false, false, false, true},
    {4, "StfClyAW", C::Cohesive, " is stiff clay without free water",
     false, false, false, true},
    {5, "StfClyAK", C::Cohesive, " is stiff clay with user-defined k-value",
     false, false, false, true},
    {6, "Sand", C::Cohesionless, " is sand, p-y criteria by Reese et al., 1974",
     false, false, false, true},
    {7, "API Sand", C::Cohesionless, " is sand, p-y criteria by API RP-2A, 1987",
     false, false, false, true},
    {8, "Liq Sand", C::Cohesionless, " is liquefiable sand, by Rollins et al., 2004",
     false, false, false, false},
    {9, "HyLiqSnd", C::Cohesionless, " is hybrid liquefied sand, by Franke & Rollins, 2013",
     false, false, false, false},
    {10, "WeakRock", C::Rock, " is weak rock, p-y criteria by Reese, 1997",
     true, false, true, false},
    {11, "Vuggy LS", C::Rock, " is strong rock (vuggy limestone)",
     true, true, true, false},
    {12, "Piedmont", C::Cohesionless, " is Piedmont residual soil",
     true, false, true, false},
    {13, "MassRock", C::Rock, " is massive rock, p-y criteria by Liang et al., 2009",
     true, true, true, false},
    {14, "KS Loess", C::Cohesionless, " is loess silt",
     false, false, false, false},
    {15, "Cem Silt", C::Cohesive_If_Strength, " is cemented silt with cohesion and friction",
     false, false, false, true},
    {16, "Elast SG", C::Elastic, " is modelled using an elastic subgrade modulus",
     true, false, false, false},
    {17, "User p-y", C::User, " is modelled using user-specified p-y curves",
     false, false, false, false},
    {18, "Frz Soil", C::Other, nullptr, false, false, true, false},
    {19, "Undefined", C::Other, nullptr, false, false, false, false},
    {20, "Undefined", C::Other, nullptr, false, false, false, false},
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
    EXPECT_EQ(Row.b_Rock_Pre_Pass, e.b_Rock_Pre_Pass);
    EXPECT_EQ(Row.b_Rock_For_Layering, e.b_Rock_For_Layering);
    EXPECT_EQ(Row.b_Sloping_Ground, e.b_Sloping_Ground);
    // Every code in use has its criterion; frozen soil and the spare codes
    // have none.
    const bool b_In_Use = e.i_Code <= SOIL_CODES_IN_USE && e.i_Code != SOIL_FROZEN;
    EXPECT_EQ(Row.Criterion != nullptr, b_In_Use);
  }
  // Any other number has an empty row.
  for (int i_Code : {-1, 0, SOIL_CODE_COUNT + 1}) {
    SCOPED_TRACE(i_Code);
    EXPECT_EQ(Soil_Code_Row(i_Code).Criterion, nullptr);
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

}  // namespace
