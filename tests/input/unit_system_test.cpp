// Tests of the unit-system record: its factors against unit definitions, its states and its fill points.
#include <gtest/gtest.h>

#include <string_view>

#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "run/reset_list.hpp"
#include "section/material_curves.hpp"

namespace {

// Unit definitions, independent of the engine's table.
constexpr double kInchInMetres = 0.0254;          // exact by definition
constexpr double kPoundForceInNewtons = 4.4482216152605;  // exact by definition
constexpr double kRelTol = 1e-12;                 // a few ulps of a derived double
// The engine's lb/in-per-kN/m and pci-to-kN/m3 factors were rounded from a
// slightly different pound-force long ago; they agree with the definitions to
// about 1e-7, which is all this checks.
constexpr double kOldRoundingTol = 2e-7;

void Expect_Relative(double rd_Value, double rd_Expected, double rd_Tol) {
  EXPECT_NEAR(rd_Value / rd_Expected, 1.0, rd_Tol) << rd_Value << " vs " << rd_Expected;
}

TEST(UnitSystem, USFactorsFollowTheUnitDefinitions) {
  Reset_Run_State();
  Set_Unit_System(UNITS_US);
  const Unit_System_Record& U = Unit_System;
  EXPECT_TRUE(U.b_US && !U.b_SI && U.b_Known);
  EXPECT_EQ(U.rd_Length_Per_Input_Length, 12.0);               // in per ft
  EXPECT_EQ(U.rd_Input_Length_Per_Length, 1.0 / 12.0);         // the multiplying form
  EXPECT_EQ(U.rd_Soil_Stress_Per_Stress, 12.0 * 12.0);         // psf per psi
  EXPECT_EQ(U.rd_Input_Unit_Weight_Per_Unit_Weight, 12.0 * 12.0 * 12.0);  // pcf per pci
  EXPECT_EQ(U.rd_Force_Per_Table_Force, 1000.0);               // lbs per kip
  EXPECT_EQ(U.rd_Small_Length_Per_Length, 1.0);
  EXPECT_EQ(U.rd_Length_Per_Inch, 1.0);
  EXPECT_EQ(U.rd_Section_Stress_Per_Ksi, 1.0);  // the section analysis works in ksi
  EXPECT_EQ(U.rd_Metres_Per_Length, kInchInMetres);
  Expect_Relative(U.rd_One_Centimetre, 0.01 / kInchInMetres, kRelTol);
  Expect_Relative(U.rd_Line_Load_Per_SI_Line_Load, 1000.0 / kPoundForceInNewtons * kInchInMetres,
                  kOldRoundingTol);
  Expect_Relative(U.rd_SI_Unit_Weight_Per_Unit_Weight,
                  kPoundForceInNewtons / 1000.0 / (kInchInMetres * kInchInMetres * kInchInMetres),
                  kOldRoundingTol);
  // The SI limits are the US ones in metres.
  Expect_Relative(U.rd_Default_Convergence_Tolerance * kInchInMetres, 2.54e-8, kRelTol);
  Expect_Relative(U.rd_Convergence_Advice_Limit * kInchInMetres, 2.54e-6, kRelTol);
  EXPECT_EQ(U.Length_Word, " inches");
  EXPECT_EQ(U.Pick(std::string_view("US"), std::string_view("SI")), "US");
}

TEST(UnitSystem, SIFactorsAreOneButForTablesInInchesAndMillimetres) {
  Reset_Run_State();
  Set_Unit_System(UNITS_SI);
  const Unit_System_Record& U = Unit_System;
  EXPECT_TRUE(U.b_SI && !U.b_US && U.b_Known);
  for (double rd_Factor : {U.rd_Length_Per_Input_Length, U.rd_Input_Length_Per_Length,
                           U.rd_Soil_Stress_Per_Stress, U.rd_Input_Unit_Weight_Per_Unit_Weight,
                           U.rd_Force_Per_Table_Force, U.rd_Metres_Per_Length,
                           U.rd_Line_Load_Per_SI_Line_Load, U.rd_SI_Unit_Weight_Per_Unit_Weight}) {
    EXPECT_EQ(rd_Factor, 1.0);
  }
  EXPECT_EQ(U.rd_Small_Length_Per_Length, 1000.0);  // mm per m
  EXPECT_EQ(U.rd_Length_Per_Inch, kInchInMetres);
  // kPa per ksi: 1000 lbf per square inch in kN/m2.
  Expect_Relative(U.rd_Section_Stress_Per_Ksi,
                  kPoundForceInNewtons / (kInchInMetres * kInchInMetres), kOldRoundingTol);
  EXPECT_EQ(U.rd_Section_Stress_Per_Ksi, KPA_PER_KSI);  // the section analysis's own constant
  EXPECT_EQ(U.rd_One_Centimetre, 0.01);
  EXPECT_EQ(U.Length_Word, " meters");
  EXPECT_EQ(U.Pick(std::string_view("US"), std::string_view("SI")), "SI");
}

// With no unit system nothing converts and texts are the SI ones, as a pick
// gives: the state a report part meets when the Units line is missing.
TEST(UnitSystem, NoUnitSystemConvertsNothing) {
  for (int i_Units : {0, 3, 7}) {
    SCOPED_TRACE(i_Units);
    Set_Unit_System(UNITS_US);
    Set_Unit_System(i_Units);
    const Unit_System_Record& U = Unit_System;
    EXPECT_FALSE(U.b_US || U.b_SI || U.b_Known);
    EXPECT_EQ(U.rd_Length_Per_Input_Length, 1.0);
    EXPECT_EQ(U.rd_Force_Per_Table_Force, 1.0);
    EXPECT_EQ(U.rd_Length_Per_Inch, 1.0);
    EXPECT_EQ(U.rd_Small_Length_Per_Length, 1.0);
    EXPECT_EQ(U.rd_Section_Stress_Per_Ksi, 1.0);
    EXPECT_EQ(U.Length_Word, " meters");
    EXPECT_EQ(U.Pick(std::string_view("US"), std::string_view("SI")), "SI");
  }
}

TEST(UnitSystem, ResetForgetsTheLastRunAndSetUnitLabelsFillsIt) {
  Set_Unit_Labels(UNITS_US);
  Reset_Run_State();
  EXPECT_FALSE(Unit_System.b_Known);
  EXPECT_EQ(Unit_System.rd_Length_Per_Input_Length, 1.0);
  EXPECT_EQ(Unit_Labels.Unit_Force.View(), "   ");
  Set_Unit_Labels(UNITS_SI);
  EXPECT_TRUE(Unit_System.b_SI);
  EXPECT_EQ(Unit_Labels.Unit_Force.View(), "kN ");
  EXPECT_EQ(&Unit_Labels, &Unit_System.Labels);
}

}  // namespace
