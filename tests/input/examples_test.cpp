// The example input files: each runs through QGO and the model holds the values of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <numbers>
#include <string>
#include <type_traits>

#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"
#include "input/unit_labels.hpp"
#include "run/quarn.h"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

// Gives the closed-form inertia and area of the pipe section that the free-head test expects.
constexpr double kPi = std::numbers::pi;

// Runs QGO on the example in a fresh run folder; the model stays filled
// after the call, in the units of computation.
class ExampleRun : public testing::Test {
 protected:
  // Returns the result of QGO, which the callers pass straight on to Expect_Read_Without_Error.
  // QGO leaves its results in global records, so a test must compare them before it calls Run
  // again.
  int Run(const std::string& Name) {
    const std::string Text = Read_Whole_File(Examples_Folder() / Name);
    // An EXPECT rather than an ASSERT, because the fatal gtest macros compile only in functions
    // that return void. An empty example is therefore reported by name and still run.
    EXPECT_FALSE(Text.empty()) << Name;
    Folder.Prepare_Run(Text);
    return QGO(0, 0);
  }
  // The run read the whole file without an error: the progress line follows
  // only a clean read. What the analyses after it answer is not judged here.
  void Expect_Read_Without_Error(int i_Result) {
    // The message file is read only after QGO has returned. On failure the whole text is printed
    // with the result, so the input error can be read from the test log.
    const std::string Messages = Folder.Read_File("run.msg");
    EXPECT_NE(Messages.find("Reading of input data completed"), std::string::npos)
        << "QGO result " << i_Result << "\n" << Messages;
  }
  // gtest builds a new fixture object for each test, so tests do not share a folder. Within
  // EveryExampleReadsWithoutError the examples do share it, and Prepare_Run sets it up again
  // before each run.
  Temp_Run_Folder Folder;
};

// One field of the model after the run and the value the example file gives
// it. Whole numbers and flags must match exactly, reals to a few units in the
// last place.
struct Model_Value {
  // T is deduced from the field, so one table can mix int, bool and double fields. A true flag
  // becomes 1.0 and must match exactly. The expected value is always a double: inside the braces
  // of a table an integer or bool constant such as 100 or false converts, but an integer variable
  // would be a narrowing conversion and would not compile.
  template <typename T>
  Model_Value(const char* Field_Name, T Actual_Value, double Expected_Value)
      : Field(Field_Name),
        Actual(static_cast<double>(Actual_Value)),
        Expected(Expected_Value),
        b_Exact(!std::is_floating_point_v<T>) {}
  // Only the pointer is kept, so the name must outlive the check, as the string literals in the
  // tables do.
  const char* Field;
  // A copy taken when the table is built, so a table has to be written after the run whose values
  // it checks.
  double Actual;
  double Expected;
  bool b_Exact;
};

// Goes on after a mismatch, so one run reports each wrong field of a table. The trace adds the
// field's name, since the comparison itself shows only v.Actual and v.Expected.
void Expect_Values(std::initializer_list<Model_Value> Values) {
  for (const Model_Value& v : Values) {
    SCOPED_TRACE(v.Field);
    if (v.b_Exact) {
      EXPECT_EQ(v.Actual, v.Expected);
    } else {
      // EXPECT_DOUBLE_EQ allows 4 units in the last place, which absorbs the rounding of a unit
      // conversion. Against an expected 0.0 this leaves practically no room: a residue of 1e-17
      // would fail.
      EXPECT_DOUBLE_EQ(v.Actual, v.Expected);
    }
  }
}

TEST_F(ExampleRun, EveryExampleReadsWithoutError) {
  int i_Examples = 0;
  // The folder is searched rather than a list of names kept, so a new .inp file is covered without
  // a change here. The order of the entries is unspecified, and the test must not rely on it.
  for (const fs::directory_entry& Entry : fs::directory_iterator(Examples_Folder())) {
    if (Entry.path().extension() != ".inp") continue;
    ++i_Examples;
    const std::string Name = Entry.path().filename().string();
    SCOPED_TRACE(Name);
    Expect_Read_Without_Error(Run(Name));
  }
  // Without this check a folder with no .inp files would pass, as the loop would then check
  // nothing. Three is the number of examples that the tests below open by name.
  EXPECT_GE(i_Examples, 3);
}

// US customary: the values in ft, psf and pcf are in in, psi and pci after
// the run; the others stay as read.
TEST_F(ExampleRun, FreeHeadSteelPipePileInSand) {
  Expect_Read_Without_Error(Run("free_head_pile.inp"));
  EXPECT_TRUE(Run_State.b_UnitsConverted);
  // The label is compared with its trailing blank, as is "kN " in the SI test.
  EXPECT_EQ(Unit_Labels.Unit_Length.View(), "in ");
  EXPECT_EQ(Problem_Title.Line(1).Trimmed(), "Free-head steel pipe pile in sand");

  const Analysis_Options_Record& O = Analysis_Options;
  Expect_Values({
      {"IUNITS", O.IUNITS, 1},
      {"i_Analysis_Type", O.i_Analysis_Type, 3},
      {"UseLRFD", O.UseLRFD, false},
      {"UseLayeringCorrection", O.UseLayeringCorrection, true},  // set by "UseLRFD NO"
      {"Loading", O.Loading, false},
      {"NumberPileIncrements", O.NumberPileIncrements, 100},
      {"IterationsLimit", O.IterationsLimit, 100},
      {"MaxDeflectionLimit", O.MaxDeflectionLimit, 100.0},
      {"ConvergenceTolerance", O.ConvergenceTolerance, 1.0e-5},
      {"b_PrintPYCurves", O.b_PrintPYCurves, true},
      {"b_Print_Full_Report", O.b_Print_Full_Report, true},
      {"i_Print_Increment", O.i_Print_Increment, 1},
  });

  // Pipe 24 in x 0.5 in, 60 ft = 720 in.
  ASSERT_EQ(Pile_Section.i_Number_of_Sections, 1);
  // Sections count from 1. The assertion on the count comes first, so a run that stored no section
  // stops the test before its fields are compared.
  const Pile_Section_Data& S = Pile_Section.Section(1);
  const Pile_Property_Profile_Record& P = Pile_Property_Profile;
  // One section gives two profile points, its top at 0 and its bottom at 60 x 12 = 720 in. The
  // inside diameter is 24 - 2 x 0.5 = 23 in, so the inertia is about 2549.35 in4 and the area
  // about 36.91 in2.
  Expect_Values({
      {"i_Section_Type", S.i_Section_Type, 4},
      {"SectionLength", S.SectionLength, 720.0},
      {"SectionDiameter", S.SectionDiameter, 24.0},
      {"CasingThickness", S.CasingThickness, 0.5},
      {"CasingYieldStress", S.CasingYieldStress, 36000.0},
      {"CasingModulus", S.CasingModulus, 29.0e6},
      {"b_ShearCapacity", S.b_ShearCapacity, false},
      {"i_Number_of_Profile_Points", P.i_Number_of_Profile_Points, 2},
      {"PileLength", P.PileLength, 720.0},
      {"Profile_Depth(1)", P.Profile_Depth(1), 0.0},
      {"Profile_Depth(2)", P.Profile_Depth(2), 720.0},
      {"Profile_Width(2)", P.Profile_Width(2), 24.0},
      // Outside 24 in, inside 23 in: 24^4 = 331776, 23^4 = 279841; 24^2 = 576, 23^2 = 529.
      {"Profile_Inertia(1)", P.Profile_Inertia(1), kPi / 64.0 * (331776.0 - 279841.0)},
      {"Profile_Area(2)", P.Profile_Area(2), kPi / 4.0 * (576.0 - 529.0)},
      {"Profile_Modulus(1)", P.Profile_Modulus(1), 29.0e6},
  });

  // Sand 0-15 ft above the water table, 15-70 ft below it.
  const Soil_Layer_Record& L = Soil_Layer;
  ASSERT_EQ(L.i_Number_of_Layers, 2);
  // Two numberings meet here. Weights and friction angles go by soil point, two to a layer, so
  // points 3 and 4 are the top and bottom of layer 2; the k values and layer depths go by layer.
  // Depths are 15 x 12 = 180 and 70 x 12 = 840 in, and a weight in pcf is divided by 1728: 115 /
  // 1728 = 0.06655.
  Expect_Values({
      {"i_Number_of_Soil_Points", L.i_Number_of_Soil_Points, 4},
      {"i_SoilLayer_py_Type(1)", L.i_SoilLayer_py_Type(1), 6},
      {"i_SoilLayer_py_Type(2)", L.i_SoilLayer_py_Type(2), 6},
      {"XGroundSurface", L.XGroundSurface, 0.0},
      {"XLayerBottom(1)", L.XLayerBottom(1), 180.0},
      {"XLayerTop(2)", L.XLayerTop(2), 180.0},
      {"XLayerBottom(2)", L.XLayerBottom(2), 840.0},
      {"XSoilPoint(3)", L.XSoilPoint(3), 180.0},
      {"XUnitWeightPoint(4)", L.XUnitWeightPoint(4), 840.0},
      {"Soil_Unit_Weight(1)", L.Soil_Unit_Weight(1), 0.066550925925925926},  // 115 pcf
      {"Soil_Unit_Weight(4)", L.Soil_Unit_Weight(4), 0.036226851851851852},  // 62.6 pcf
      {"Soil_Phi(1)", L.Soil_Phi(1), 32.0},
      {"Soil_Phi(3)", L.Soil_Phi(3), 38.0},
      {"Soil_k_Top(1)", L.Soil_k_Top(1), 90.0},  // pci as read
      {"Soil_k_Bottom(2)", L.Soil_k_Bottom(2), 125.0},
  });

  ASSERT_EQ(Load_Case.i_Number_of_Load_Cases, 1);
  Expect_Values({
      {"i_Load_Type(1)", Load_Case.i_Load_Type(1), 1},
      {"rd_Load_Condition_1(1)", Load_Case.rd_Load_Condition_1(1), 20000.0},
      {"rd_Load_Condition_2(1)", Load_Case.rd_Load_Condition_2(1), 0.0},
      {"rd_Axial_Thrust(1)", Load_Case.rd_Axial_Thrust(1), 50000.0},
      {"b_Compute_Ytop_vs_Length(1)", Load_Case.b_Compute_Ytop_vs_Length(1), false},
  });
  ASSERT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 1);
  // The load case keeps its thrust in pounds, while the list holds 50000 / 1000 = 50.
  EXPECT_DOUBLE_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(1), 50.0);  // kips

  ASSERT_EQ(PY_Output_Depth.i_Number_of_PY_Output_Depths, 2);
  // The stored depths are in inches: 60 and 120 in are 5 and 10 ft.
  Expect_Values({
      {"rd_PY_Output_Depth(1)", PY_Output_Depth.rd_PY_Output_Depth(1), 60.0},
      {"rd_PY_Output_Depth(2)", PY_Output_Depth.rd_PY_Output_Depth(2), 120.0},
  });
}

// SI: millimetre dimensions are metres once read; nothing else changes.
TEST_F(ExampleRun, DrilledShaftInSoftClayOverSandSI) {
  Expect_Read_Without_Error(Run("drilled_shaft_clay_over_sand_si.inp"));
  // The flag is expected in an SI run too, although only the millimetre dimensions change.
  EXPECT_TRUE(Run_State.b_UnitsConverted);
  EXPECT_EQ(Unit_Labels.Unit_Force.View(), "kN ");

  const Analysis_Options_Record& O = Analysis_Options;
  // 2.54 and 2.54e-7 are the 100 and 1.0e-5 of the US example times 0.0254, the metres in an inch.
  Expect_Values({
      {"IUNITS", O.IUNITS, 2},
      {"i_Analysis_Type", O.i_Analysis_Type, 0},
      {"MaxDeflectionLimit", O.MaxDeflectionLimit, 2.54},
      {"ConvergenceTolerance", O.ConvergenceTolerance, 2.54e-7},
  });

  // Elastic circular section: 1200 mm, 1130973.4 mm2, 1.0178760E11 mm4.
  ASSERT_EQ(Pile_Section.i_Number_of_Sections, 1);
  const Pile_Section_Data& S = Pile_Section.Section(1);
  const Pile_Property_Profile_Record& P = Pile_Property_Profile;
  // Lengths in mm are scaled by 1e-3, areas by 1e-6 and inertias by 1e-12, so 1.0178760E11 mm4
  // becomes 0.10178760 m4. The expected values repeat the digits of the input; computing them from
  // the diameter with kPi would differ in the later digits and fail the tight comparison.
  Expect_Values({
      {"i_Section_Type", S.i_Section_Type, 11},
      {"i_Elastic_Shape", S.i_Elastic_Shape, 2},
      {"SectionLength", S.SectionLength, 20.0},
      {"ElasticModulus", S.ElasticModulus, 25.0e6},
      {"ElasticWidthBottom", S.ElasticWidthBottom, 1.2},
      {"AreaTop", S.AreaTop, 1.1309734},
      {"InertiaBottom", S.InertiaBottom, 0.10178760},
      {"b_Varying_Stiffness", S.b_Varying_Stiffness, false},
      {"PileLength", P.PileLength, 20.0},
      {"Profile_Depth(2)", P.Profile_Depth(2), 20.0},
      {"Profile_Width(1)", P.Profile_Width(1), 1.2},
      {"Profile_Inertia(2)", P.Profile_Inertia(2), 0.10178760},
      {"Profile_Modulus(1)", P.Profile_Modulus(1), 25.0e6},
      {"Profile_Area(1)", P.Profile_Area(1), 1.1309734},
  });

  // Soft clay 0-6 m, API sand 6-25 m, all in kPa and kN/m3 as read.
  const Soil_Layer_Record& L = Soil_Layer;
  ASSERT_EQ(L.i_Number_of_Layers, 2);
  // Strengths 20 and 30 belong to the top and bottom points of the clay, and Soil_Phi(4) to the
  // bottom point of the sand. Soil_k_Top(2) is indexed by layer.
  Expect_Values({
      {"i_SoilLayer_py_Type(1)", L.i_SoilLayer_py_Type(1), 1},
      {"i_SoilLayer_py_Type(2)", L.i_SoilLayer_py_Type(2), 7},
      {"XLayerBottom(1)", L.XLayerBottom(1), 6.0},
      {"XLayerBottom(2)", L.XLayerBottom(2), 25.0},
      {"Soil_Strength(1)", L.Soil_Strength(1), 20.0},
      {"Soil_Strength(2)", L.Soil_Strength(2), 30.0},
      {"Soil_Eps50(2)", L.Soil_Eps50(2), 0.02},
      {"Soil_Unit_Weight(1)", L.Soil_Unit_Weight(1), 7.0},
      {"Soil_Unit_Weight(3)", L.Soil_Unit_Weight(3), 9.5},
      {"Soil_Phi(4)", L.Soil_Phi(4), 34.0},
      {"Soil_k_Top(2)", L.Soil_k_Top(2), 16300.0},
  });

  ASSERT_EQ(Load_Case.i_Number_of_Load_Cases, 2);
  Expect_Values({
      {"i_Load_Type(1)", Load_Case.i_Load_Type(1), 1},
      {"i_Load_Type(2)", Load_Case.i_Load_Type(2), 2},
      {"rd_Load_Condition_1(1)", Load_Case.rd_Load_Condition_1(1), 300.0},
      {"rd_Load_Condition_1(2)", Load_Case.rd_Load_Condition_1(2), 450.0},
      {"rd_Load_Condition_2(2)", Load_Case.rd_Load_Condition_2(2), 0.0},
      {"rd_Axial_Thrust(2)", Load_Case.rd_Axial_Thrust(2), 2000.0},
  });
  ASSERT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 2);
  // In SI the list takes the forces undivided, so 2000 here equals the thrust of load case 2.
  Expect_Values({
      {"rd_Axial_Thrust_List(1)", Axial_Thrust_List.rd_Axial_Thrust_List(1), 1500.0},  // kN
      {"rd_Axial_Thrust_List(2)", Axial_Thrust_List.rd_Axial_Thrust_List(2), 2000.0},
  });
}

// Bending properties only: two H-pile sections and three axial thrusts.
TEST_F(ExampleRun, HPileBendingPropertiesOnly) {
  Expect_Read_Without_Error(Run("hpile_bending_properties.inp"));
  Expect_Values({
      {"IUNITS", Analysis_Options.IUNITS, 1},
      {"i_Analysis_Type", Analysis_Options.i_Analysis_Type, 2},
  });

  ASSERT_EQ(Pile_Section.i_Number_of_Sections, 2);
  const Pile_Section_Data& S1 = Pile_Section.Section(1);
  const Pile_Section_Data& S2 = Pile_Section.Section(2);
  // Section 1 carries both a shear capacity and a plastic moment, each with its flag set, whereas
  // the pipe example expects its shear flag to be false. Its bottom depth is its top depth plus
  // its length, 0 + 240 in.
  Expect_Values({
      {"section 1 i_Section_Type", S1.i_Section_Type, 12},
      {"section 1 i_Elastic_Shape", S1.i_Elastic_Shape, 4},
      {"section 1 SectionLength", S1.SectionLength, 240.0},  // 20 ft
      {"section 1 SectionTopDepth", S1.SectionTopDepth, 0.0},
      {"section 1 SectionBottomDepth", S1.SectionBottomDepth, 240.0},
      {"section 1 ShearCapacity", S1.ShearCapacity, 343000.0},
      {"section 1 ShearCapacityBottom", S1.ShearCapacityBottom, 343000.0},
      {"section 1 b_ShearCapacity", S1.b_ShearCapacity, true},
      {"section 1 PlasticMomentTop", S1.PlasticMomentTop, 9.7e6},
      {"section 1 PlasticMomentBottom", S1.PlasticMomentBottom, 9.7e6},  // H-pile: bottom = top
      {"section 1 b_PlasticMoment", S1.b_PlasticMoment, true},
      {"section 1 ElasticWidthTop", S1.ElasticWidthTop, 14.885},
      {"section 1 ElasticDepthBottom", S1.ElasticDepthBottom, 14.21},
      {"section 1 FlangeThickness", S1.FlangeThickness, 0.805},
      {"section 1 AreaBottom", S1.AreaBottom, 34.4},
      {"section 1 InertiaBottom", S1.InertiaBottom, 1220.0},
      {"section 2 i_Section_Type", S2.i_Section_Type, 11},
      {"section 2 SectionLength", S2.SectionLength, 360.0},  // 30 ft
      {"section 2 ElasticModulus", S2.ElasticModulus, 29.0e6},
      {"section 2 WebThickness", S2.WebThickness, 0.505},
      {"section 2 InertiaTop", S2.InertiaTop, 729.0},
  });

  const Pile_Property_Profile_Record& P = Pile_Property_Profile;
  // Two sections give four points, and depth 240 in appears twice: point 2 ends section 1 and
  // point 3 starts section 2. That lets width and inertia jump at the joint, from 1220 to 729 in4.
  // The pile length is the sum 240 + 360 = 600 in.
  Expect_Values({
      {"i_Number_of_Profile_Points", P.i_Number_of_Profile_Points, 4},
      {"PileLength", P.PileLength, 600.0},
      {"Profile_Depth(2)", P.Profile_Depth(2), 240.0},
      {"Profile_Depth(3)", P.Profile_Depth(3), 240.0},
      {"Profile_Depth(4)", P.Profile_Depth(4), 600.0},
      {"Profile_Width(3)", P.Profile_Width(3), 14.585},  // flange width, strong axis
      {"Profile_Inertia(1)", P.Profile_Inertia(1), 1220.0},
      {"Profile_Inertia(4)", P.Profile_Inertia(4), 729.0},
  });

  // Thrusts sorted as read, then listed in kips.
  ASSERT_EQ(Load_Case.i_Number_of_Load_Cases, 3);
  Expect_Values({
      {"rd_Axial_Thrust(1)", Load_Case.rd_Axial_Thrust(1), 0.0},
      {"rd_Axial_Thrust(2)", Load_Case.rd_Axial_Thrust(2), 150000.0},
      {"rd_Axial_Thrust(3)", Load_Case.rd_Axial_Thrust(3), 300000.0},
  });
  // A zero thrust counts as an entry of its own, so three load cases give three list thrusts.
  ASSERT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 3);
  Expect_Values({
      {"rd_Axial_Thrust_List(1)", Axial_Thrust_List.rd_Axial_Thrust_List(1), 0.0},
      {"rd_Axial_Thrust_List(2)", Axial_Thrust_List.rd_Axial_Thrust_List(2), 150.0},
      {"rd_Axial_Thrust_List(3)", Axial_Thrust_List.rd_Axial_Thrust_List(3), 300.0},
  });
}

}  // namespace
