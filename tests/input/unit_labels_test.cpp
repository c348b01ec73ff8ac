// Tests of the unit labels and of the one-time conversion of US customary input.
#include "input/unit_labels.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"
#include "run/reset_list.hpp"

namespace {

// ---------------------------------------------------------------- labels

struct Label_Case {
  // Printed in the trace of a failing check; the LABEL macro makes it from the member name.
  const char* Name;
  // A function and not a stored text, so the label is read when the test runs, after
  // Set_Unit_Labels has filled it.
  std::string_view (*Field)();
  // Expected texts with their blank padding, to the character.
  const char* US;
  const char* SI;
  // Expected for unit code 3, where labels use the letters F and L in place of real units.
  const char* Generic;
};

// Expands to the first two members of a row: the member name as text and a lambda that reads that
// member. The lambda captures nothing, which is what lets it convert to a plain function pointer.
#define LABEL(F) #F, [] { return Unit_Labels.F.View(); }
// Each label has the same width in all three systems, with blanks filling the shorter ones: "in ",
// "m  " and "L  " are all three characters. Dropping a trailing blank here makes the comparison
// fail.
const Label_Case kLabels[] = {
    {LABEL(Unit_Slash), "/", "/", "/"},
    {LABEL(Unit_Dash), "-", "-", "-"},
    {LABEL(Unit_Exp2), "2", "2", "2"},
    {LABEL(Unit_Exp3), "3", "3", "3"},
    {LABEL(Unit_Exp4), "4", "4", "4"},
    {LABEL(Unit_Power), "**", "**", "**"},
    {LABEL(Unit_Input_Length), "ft", "m ", "L "},
    {LABEL(Unit_Small_Length), "in", "mm", "L "},
    {LABEL(Unit_Length), "in ", "m  ", "L  "},
    {LABEL(Unit_Force), "lbs", "kN ", "F  "},
    {LABEL(Unit_Stress), "psi ", "kPa ", "F/L2"},
    {LABEL(Unit_Soil_Stress), "psf ", "kPa ", "F/L2"},
    {LABEL(Unit_Line_Load), "lb/in", "kN/m ", "F/L  "},
    {LABEL(Unit_Density), "pcf  ", "kN/m3", "F/L3 "},
    {LABEL(Unit_Subgrade_Modulus), "pci  ", "kN/m3", "F/L3 "},
    {LABEL(Unit_Moment), "in-lb", "kN-m ", "F-L  "},
    {LABEL(Unit_Moment_Wide), "in-lb   ", "kN-m    ", "F-L     "},
};
#undef LABEL

TEST(SetUnitLabels, GivesTheLabelsOfEachUnitSystem) {
  for (int i_Units : {1, 2, 3}) {
    // Clears the labels of the previous pass, so a label that Set_Unit_Labels misses cannot pass
    // with an old value.
    Unit_Labels.Reset();
    Set_Unit_Labels(i_Units);
    for (const Label_Case& c : kLabels) {
      SCOPED_TRACE(std::string(c.Name) + " IUNITS " + std::to_string(i_Units));
      // Code 1 picks the US text and 2 the SI text; the remaining code of the loop, 3, picks the
      // generic one.
      const char* Expected = i_Units == 1 ? c.US : i_Units == 2 ? c.SI : c.Generic;
      // The view is compared with the whole expected text, so length and padding count as well as
      // the visible letters.
      EXPECT_EQ(c.Field(), Expected);
    }
  }
}

TEST(SetUnitLabels, OtherUnitCodeSetsOnlyTheSignsAndKeepsTheUnits) {
  // Just loaded: the unit labels stay blank.
  Unit_Labels.Reset();
  // Code 0 belongs to no unit system. The signs such as "/" and "**" do not depend on the units
  // and are set all the same.
  Set_Unit_Labels(0);
  EXPECT_EQ(Unit_Labels.Unit_Slash.View(), "/");
  EXPECT_EQ(Unit_Labels.Unit_Power.View(), "**");
  // A blank label keeps its full width: three blanks here and eight for the wide moment label.
  EXPECT_EQ(Unit_Labels.Unit_Length.View(), "   ");
  EXPECT_EQ(Unit_Labels.Unit_Moment_Wide.View(), "        ");
  // After an SI set-up, an unknown code keeps the SI labels.
  Set_Unit_Labels(2);
  // No Reset comes between the two calls, because the point is that the labels set by code 2
  // survive code 7.
  Set_Unit_Labels(7);
  EXPECT_EQ(Unit_Labels.Unit_Force.View(), "kN ");
  EXPECT_EQ(Unit_Labels.Unit_Density.View(), "kN/m3");
}

TEST(SetUnitLabels, LeavesTheBendingStiffnessLabelToTheSectionAnalysis) {
  Unit_Labels.Reset();
  // Filled by hand after the Reset, so any write by Set_Unit_Labels to this label would show up as
  // a changed text.
  Unit_Labels.Unit_Bending_Stiffness.Assign("kip-in^2");
  Set_Unit_Labels(1);
  EXPECT_EQ(Unit_Labels.Unit_Bending_Stiffness.View(), "kip-in^2");
}

// ------------------------------------------------------------ conversion

struct Field_Case {
  const char* Name;
  // Returns a reference, so one table row serves both to store the starting value in the fixture
  // and to read the result afterwards.
  double& (*Field)();
  double rd_Before;  // as read from a US customary file
  double rd_After;   // worked out by hand: ft x 12, psf / 144, pcf / 1728
};

// Layers of the fixture: 1 weak rock, 2 soft clay, 3 vuggy limestone; points
// 1-6 belong to them, 7-80 to no layer. One p-y output depth is counted.
const Field_Case kConverted[] = {
    {"PileLength", []() -> double& { return Pile_Property_Profile.PileLength; }, 50.0, 600.0},
    {"Profile_Depth(2)", []() -> double& { return Pile_Property_Profile.Profile_Depth(2); },
     10.0, 120.0},
    {"Profile_Depth(40)", []() -> double& { return Pile_Property_Profile.Profile_Depth(40); },
     2.5, 30.0},
    {"SectionLength(1)", []() -> double& { return Pile_Section.Section(1).SectionLength; },
     10.0, 120.0},
    {"SectionLength(20)", []() -> double& { return Pile_Section.Section(20).SectionLength; },
     0.5, 6.0},
    {"SectionTopDepth(2)", []() -> double& { return Pile_Section.Section(2).SectionTopDepth; },
     10.0, 120.0},
    {"SectionBottomDepth(2)",
     []() -> double& { return Pile_Section.Section(2).SectionBottomDepth; }, 50.0, 600.0},
    {"XGroundSurface", []() -> double& { return Soil_Layer.XGroundSurface; }, 1.5, 18.0},
    {"XLayerTop(1)", []() -> double& { return Soil_Layer.XLayerTop(1); }, 1.5, 18.0},
    {"XLayerTop(41)", []() -> double& { return Soil_Layer.XLayerTop(41); }, 100.0, 1200.0},
    {"XLayerBottom(3)", []() -> double& { return Soil_Layer.XLayerBottom(3); }, 60.0, 720.0},
    {"XLayerBottom(40)", []() -> double& { return Soil_Layer.XLayerBottom(40); }, 3.0, 36.0},
    {"XSoilPoint(1)", []() -> double& { return Soil_Layer.XSoilPoint(1); }, 1.5, 18.0},
    {"XSoilPoint(80)", []() -> double& { return Soil_Layer.XSoilPoint(80); }, 7.0, 84.0},
    {"XUnitWeightPoint(6)", []() -> double& { return Soil_Layer.XUnitWeightPoint(6); },
     60.0, 720.0},
    {"XUnitWeightPoint(80)", []() -> double& { return Soil_Layer.XUnitWeightPoint(80); },
     0.25, 3.0},
    {"User_PY_Curve depth(1)", []() -> double& { return User_PY_Curve.rd_Curve_Depth(1); },
     4.0, 48.0},
    {"User_PY_Curve depth(80)", []() -> double& { return User_PY_Curve.rd_Curve_Depth(80); },
     8.0, 96.0},
    {"Soil movement depth(1)(1)",
     []() -> double& { return Soil_Movement_Profile.rd_Soil_Movement_Depth(1)(1); }, 2.0, 24.0},
    {"Soil movement depth(101)(100)",
     []() -> double& { return Soil_Movement_Profile.rd_Soil_Movement_Depth(101)(100); },
     30.0, 360.0},
    {"PY multiplier depth(1)", []() -> double& { return PY_Multiplier.rd_PY_Multiplier_Depth(1); },
     5.0, 60.0},
    {"PY multiplier depth(80)",
     []() -> double& { return PY_Multiplier.rd_PY_Multiplier_Depth(80); }, 9.0, 108.0},
    {"PY output depth(1)", []() -> double& { return PY_Output_Depth.rd_PY_Output_Depth(1); },
     12.0, 144.0},
    // Soft clay (layer 2, points 3 and 4) and a point of no layer: psf to psi.
    {"Soil_Strength(3)", []() -> double& { return Soil_Layer.Soil_Strength(3); }, 1440.0, 10.0},
    {"Soil_Strength(4)", []() -> double& { return Soil_Layer.Soil_Strength(4); }, 2160.0, 15.0},
    {"Soil_Strength(7) layer past the count",
     []() -> double& { return Soil_Layer.Soil_Strength(7); }, 144.0, 1.0},
    {"Soil_Strength(80)", []() -> double& { return Soil_Layer.Soil_Strength(80); }, 288.0, 2.0},
    // Weak rock (layer 1) and vuggy limestone (layer 3) strengths are in psi already.
    {"Soil_Strength(1) weak rock", []() -> double& { return Soil_Layer.Soil_Strength(1); },
     1000.0, 1000.0},
    {"Soil_Strength(2) weak rock", []() -> double& { return Soil_Layer.Soil_Strength(2); },
     1234.5, 1234.5},
    {"Soil_Strength(5) vuggy", []() -> double& { return Soil_Layer.Soil_Strength(5); },
     800.0, 800.0},
    {"Soil_Strength(6) vuggy", []() -> double& { return Soil_Layer.Soil_Strength(6); },
     900.0, 900.0},
    {"Soil_Residual_Strength(1)",
     []() -> double& { return Soil_Layer.Soil_Residual_Strength(1); }, 72.0, 0.5},
    {"Soil_Residual_Strength(80)",
     []() -> double& { return Soil_Layer.Soil_Residual_Strength(80); }, 432.0, 3.0},
    {"Soil_Unit_Weight(1)", []() -> double& { return Soil_Layer.Soil_Unit_Weight(1); },
     120.0, 0.06944444444444445},
    {"Soil_Unit_Weight(80)", []() -> double& { return Soil_Layer.Soil_Unit_Weight(80); },
     864.0, 0.5},
};

// Values that stay in the units they were read in.
const Field_Case kUntouched[] = {
    {"PY output depth(2), past the count",
     []() -> double& { return PY_Output_Depth.rd_PY_Output_Depth(2); }, 20.0, 20.0},
    {"Distributed load depth", []() -> double& {
       // Unlike the depths in the table above, this one is not multiplied by 12: 120 stays 120 and
       // does not become 1440.
       return Distributed_Load_Profile.rd_Distributed_Load_Depth(1)(2);
     }, 120.0, 120.0},
    {"Soil movement", []() -> double& { return Soil_Movement_Profile.rd_Soil_Movement(1)(1); },
     1.5, 1.5},
    {"Load condition 1", []() -> double& { return Load_Case.rd_Load_Condition_1(1); },
     10000.0, 10000.0},
    {"Axial thrust", []() -> double& { return Load_Case.rd_Axial_Thrust(1); }, 50000.0, 50000.0},
    {"Tip displacement", []() -> double& { return Tip_Shear_Curve.rd_Tip_Displacement(1); },
     0.5, 0.5},
    {"MaxDeflectionLimit", []() -> double& { return Analysis_Options.MaxDeflectionLimit; },
     100.0, 100.0},
    {"ConvergenceTolerance", []() -> double& { return Analysis_Options.ConvergenceTolerance; },
     1.0e-5, 1.0e-5},
    {"Pushover max deflection",
     []() -> double& { return Pushover_Control.rd_Pushover_Max_Deflection; }, 6.0, 6.0},
    {"Soil_k_Top", []() -> double& { return Soil_Layer.Soil_k_Top(2); }, 90.0, 90.0},
    {"Soil_qu_Rock", []() -> double& { return Soil_Layer.Soil_qu_Rock(1); }, 5000.0, 5000.0},
    {"User p-y deflection", []() -> double& { return User_PY_Curve.rd_Y(1)(1); }, 0.2, 0.2},
    {"SectionDiameter", []() -> double& { return Pile_Section.Section(1).SectionDiameter; },
     24.0, 24.0},
    {"Profile_Width", []() -> double& { return Pile_Property_Profile.Profile_Width(1); },
     24.0, 24.0},
};

// Fills the global input records with known US values before each test and compares them with the
// two tables afterwards. Its counts and layer types decide which values the conversion has to
// skip.
class ConvertInputUnits : public testing::Test {
 protected:
  void SetUp() override {
    // Has to come first, since it clears the global state that the lines below fill in.
    Reset_Run_State();
    Analysis_Options.IUNITS = UNITS_US;
    // Only two sections are counted, yet the length of section 20 is expected to be converted too:
    // section lengths are scaled past the count, unlike the p-y output depths.
    Pile_Section.i_Number_of_Sections = 2;
    // Starts at 0 so that a later value of 4 can only come from the conversion.
    Pile_Property_Profile.i_Number_of_Profile_Points = 0;
    Soil_Layer.i_Number_of_Layers = 3;
    // The layer type decides whether a strength is scaled. Weak rock and vuggy limestone keep
    // theirs, so 1000 stays 1000, while soft clay goes from 1440 psf to 10 psi.
    Soil_Layer.i_SoilLayer_py_Type(1) = SOIL_WEAK_ROCK;
    Soil_Layer.i_SoilLayer_py_Type(2) = SOIL_SOFT_CLAY;
    Soil_Layer.i_SoilLayer_py_Type(3) = SOIL_VUGGY_LIMESTONE;
    // Layer 4 is past the count: its points are converted as psf.
    Soil_Layer.i_SoilLayer_py_Type(4) = SOIL_WEAK_ROCK;
    // With a count of 1, the first depth goes from 12 to 144 and the second keeps its 20.
    PY_Output_Depth.i_Number_of_PY_Output_Depths = 1;
    for (const Field_Case& c : kConverted) c.Field() = c.rd_Before;
    for (const Field_Case& c : kUntouched) c.Field() = c.rd_Before;
  }
  // The records are global, so they are cleared again to keep these values out of tests that run
  // later.
  void TearDown() override { Reset_Run_State(); }

  // Every field of both tables holds its "after" value (or, when `b_Converted`
  // is false, still its "before" value).
  static void Expect_Fields(bool b_Converted) {
    for (const Field_Case& c : kConverted) {
      SCOPED_TRACE(c.Name);
      // Converted values are compared with the usual tolerance for doubles, since a result such as
      // 120/1728 is rounded.
      EXPECT_DOUBLE_EQ(c.Field(), b_Converted ? c.rd_After : c.rd_Before);
    }
    for (const Field_Case& c : kUntouched) {
      SCOPED_TRACE(c.Name);
      // Compared exactly, whichever way the flag stands: these fields must not be touched by any
      // arithmetic.
      EXPECT_EQ(c.Field(), c.rd_Before);
    }
  }
};

TEST_F(ConvertInputUnits, UsInputBecomesInchesPsiAndPci) {
  Convert_Input_Units_US();
  Expect_Fields(true);
  // The US conversion also sets the number of profile points: the two sections of the fixture give
  // four.
  EXPECT_EQ(Pile_Property_Profile.i_Number_of_Profile_Points, 4);
  EXPECT_TRUE(Run_State.b_UnitsConverted);
}

TEST_F(ConvertInputUnits, SecondCallChangesNothing) {
  Convert_Input_Units_US();
  // A repeated scaling would turn the pile length from 600 into 7200. The flag set by the first
  // call prevents this.
  Convert_Input_Units_US();
  Expect_Fields(true);
}

TEST_F(ConvertInputUnits, NothingIsConvertedWhenAlreadyConverted) {
  // Set by hand after SetUp, so the input still holds its US values while the run claims to be
  // converted.
  Run_State.b_UnitsConverted = true;
  Convert_Input_Units_US();
  Expect_Fields(false);
  // The count is still 0, so the early return skips the profile points as well as the scaling.
  EXPECT_EQ(Pile_Property_Profile.i_Number_of_Profile_Points, 0);
}

TEST_F(ConvertInputUnits, OtherUnitSystemsKeepEveryValue) {
  struct Units_Case {
    int IUNITS;
    // Both conversion routines take no arguments and work on the global records, so a plain
    // function pointer is enough to choose between them.
    void (*Convert)();
    const char* Name;
  };
  // The second row calls the US routine on SI input, which shows that the routine checks the unit
  // code itself and does not rely on its caller. Code 0 is treated the same way.
  const Units_Case kCases[] = {
      {UNITS_SI, Convert_Input_Units_SI, "SI through the SI routine"},
      {UNITS_SI, Convert_Input_Units_US, "SI through the US routine"},
      {0, Convert_Input_Units_US, "no Units line"},
  };
  for (const Units_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    // Needed for each case because every conversion sets the converted flag. Without a fresh
    // start, the second and third cases would return early and pass without testing the unit code.
    SetUp();
    // Comes after SetUp, which would otherwise put the unit code back to US.
    Analysis_Options.IUNITS = c.IUNITS;
    c.Convert();
    Expect_Fields(false);
    // The flag is set even when no value was scaled, so a later call finds the work marked as
    // done.
    EXPECT_TRUE(Run_State.b_UnitsConverted);
  }
}

}  // namespace
