// The example input files: each runs through QGO and the model holds the values of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "engine/quarn.h"
#include "engine/run_state.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"
#include "input/unit_labels.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kPi = std::numbers::pi;

fs::path Examples_Folder() { return fs::path(QUARN_SOURCE_DIR) / "examples"; }

std::string Read_Whole_File(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// Runs QGO on the example in a fresh run folder; the model stays filled
// after the call, in the units of computation.
class ExampleRun : public testing::Test {
 protected:
  int Run(const std::string& Name) {
    const std::string Text = Read_Whole_File(Examples_Folder() / Name);
    EXPECT_FALSE(Text.empty()) << Name;
    Folder.Prepare_Run(Text);
    return QGO(0, 0);
  }
  // The run read the whole file without an error: the progress line follows
  // only a clean read. What the analyses after it answer is not judged here.
  void Expect_Read_Without_Error(int i_Result) {
    const std::string Messages = Folder.Read_File("run.msg");
    EXPECT_NE(Messages.find("Reading of input data completed"), std::string::npos)
        << "QGO result " << i_Result << "\n" << Messages;
  }
  Temp_Run_Folder Folder;
};

TEST_F(ExampleRun, EveryExampleReadsWithoutError) {
  int i_Examples = 0;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Examples_Folder())) {
    if (Entry.path().extension() != ".inp") continue;
    ++i_Examples;
    const std::string Name = Entry.path().filename().string();
    SCOPED_TRACE(Name);
    Expect_Read_Without_Error(Run(Name));
  }
  EXPECT_GE(i_Examples, 3);
}

// US customary: the values in ft, psf and pcf are in in, psi and pci after
// the run; the others stay as read.
TEST_F(ExampleRun, FreeHeadSteelPipePileInSand) {
  Expect_Read_Without_Error(Run("free_head_pile.inp"));
  EXPECT_TRUE(Run_State.b_UnitsConverted);
  EXPECT_EQ(Unit_Labels.Unit_Length.View(), "in ");
  EXPECT_EQ(Problem_Title.Line(1).Trimmed(), "Free-head steel pipe pile in sand");

  const Analysis_Options_Record& O = Analysis_Options;
  EXPECT_EQ(O.IUNITS, 1);
  EXPECT_EQ(O.i_Analysis_Type, 3);
  EXPECT_FALSE(O.UseLRFD);
  EXPECT_TRUE(O.UseLayeringCorrection);  // set by "UseLRFD NO"
  EXPECT_FALSE(O.Loading);
  EXPECT_EQ(O.NumberPileIncrements, 100);
  EXPECT_EQ(O.IterationsLimit, 100);
  EXPECT_DOUBLE_EQ(O.MaxDeflectionLimit, 100.0);
  EXPECT_DOUBLE_EQ(O.ConvergenceTolerance, 1.0e-5);
  EXPECT_TRUE(O.b_PrintPYCurves);
  EXPECT_TRUE(O.b_Print_Full_Report);
  EXPECT_EQ(O.i_Print_Increment, 1);

  // Pipe 24 in x 0.5 in, 60 ft = 720 in.
  ASSERT_EQ(Pile_Section.i_Number_of_Sections, 1);
  const Pile_Section_Data& S = Pile_Section.Section(1);
  EXPECT_EQ(S.i_Section_Type, 4);
  EXPECT_DOUBLE_EQ(S.SectionLength, 720.0);
  EXPECT_DOUBLE_EQ(S.SectionDiameter, 24.0);
  EXPECT_DOUBLE_EQ(S.CasingThickness, 0.5);
  EXPECT_DOUBLE_EQ(S.CasingYieldStress, 36000.0);
  EXPECT_DOUBLE_EQ(S.CasingModulus, 29.0e6);
  EXPECT_FALSE(S.b_ShearCapacity);
  const Pile_Property_Profile_Record& P = Pile_Property_Profile;
  EXPECT_EQ(P.i_Number_of_Profile_Points, 2);
  EXPECT_DOUBLE_EQ(P.PileLength, 720.0);
  EXPECT_DOUBLE_EQ(P.Profile_Depth(1), 0.0);
  EXPECT_DOUBLE_EQ(P.Profile_Depth(2), 720.0);
  EXPECT_DOUBLE_EQ(P.Profile_Width(2), 24.0);
  // Outside 24 in, inside 23 in: 24^4 = 331776, 23^4 = 279841; 24^2 = 576, 23^2 = 529.
  EXPECT_DOUBLE_EQ(P.Profile_Inertia(1), kPi / 64.0 * (331776.0 - 279841.0));
  EXPECT_DOUBLE_EQ(P.Profile_Area(2), kPi / 4.0 * (576.0 - 529.0));
  EXPECT_DOUBLE_EQ(P.Profile_Modulus(1), 29.0e6);

  // Sand 0-15 ft above the water table, 15-70 ft below it.
  const Soil_Layer_Record& L = Soil_Layer;
  ASSERT_EQ(L.i_Number_of_Layers, 2);
  EXPECT_EQ(L.i_Number_of_Soil_Points, 4);
  EXPECT_EQ(L.i_SoilLayer_py_Type(1), 6);
  EXPECT_EQ(L.i_SoilLayer_py_Type(2), 6);
  EXPECT_DOUBLE_EQ(L.XGroundSurface, 0.0);
  EXPECT_DOUBLE_EQ(L.XLayerBottom(1), 180.0);
  EXPECT_DOUBLE_EQ(L.XLayerTop(2), 180.0);
  EXPECT_DOUBLE_EQ(L.XLayerBottom(2), 840.0);
  EXPECT_DOUBLE_EQ(L.XSoilPoint(3), 180.0);
  EXPECT_DOUBLE_EQ(L.XUnitWeightPoint(4), 840.0);
  EXPECT_DOUBLE_EQ(L.Soil_Unit_Weight(1), 0.066550925925925926);  // 115 pcf
  EXPECT_DOUBLE_EQ(L.Soil_Unit_Weight(4), 0.036226851851851852);  // 62.6 pcf
  EXPECT_DOUBLE_EQ(L.Soil_Phi(1), 32.0);
  EXPECT_DOUBLE_EQ(L.Soil_Phi(3), 38.0);
  EXPECT_DOUBLE_EQ(L.Soil_k_Top(1), 90.0);     // pci as read
  EXPECT_DOUBLE_EQ(L.Soil_k_Bottom(2), 125.0);

  ASSERT_EQ(Load_Case.i_Number_of_Load_Cases, 1);
  EXPECT_EQ(Load_Case.i_Load_Type(1), 1);
  EXPECT_DOUBLE_EQ(Load_Case.rd_Load_Condition_1(1), 20000.0);
  EXPECT_DOUBLE_EQ(Load_Case.rd_Load_Condition_2(1), 0.0);
  EXPECT_DOUBLE_EQ(Load_Case.rd_Axial_Thrust(1), 50000.0);
  EXPECT_FALSE(Load_Case.b_Compute_Ytop_vs_Length(1));
  ASSERT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 1);
  EXPECT_DOUBLE_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(1), 50.0);  // kips

  ASSERT_EQ(PY_Output_Depth.i_Number_of_PY_Output_Depths, 2);
  EXPECT_DOUBLE_EQ(PY_Output_Depth.rd_PY_Output_Depth(1), 60.0);
  EXPECT_DOUBLE_EQ(PY_Output_Depth.rd_PY_Output_Depth(2), 120.0);
}

// SI: millimetre dimensions are metres once read; nothing else changes.
TEST_F(ExampleRun, DrilledShaftInSoftClayOverSandSI) {
  Expect_Read_Without_Error(Run("drilled_shaft_clay_over_sand_si.inp"));
  EXPECT_TRUE(Run_State.b_UnitsConverted);
  EXPECT_EQ(Unit_Labels.Unit_Force.View(), "kN ");

  const Analysis_Options_Record& O = Analysis_Options;
  EXPECT_EQ(O.IUNITS, 2);
  EXPECT_EQ(O.i_Analysis_Type, 0);
  EXPECT_DOUBLE_EQ(O.MaxDeflectionLimit, 2.54);
  EXPECT_DOUBLE_EQ(O.ConvergenceTolerance, 2.54e-7);

  // Elastic circular section: 1200 mm, 1130973.4 mm2, 1.0178760E11 mm4.
  ASSERT_EQ(Pile_Section.i_Number_of_Sections, 1);
  const Pile_Section_Data& S = Pile_Section.Section(1);
  EXPECT_EQ(S.i_Section_Type, 11);
  EXPECT_EQ(S.i_Elastic_Shape, 2);
  EXPECT_DOUBLE_EQ(S.SectionLength, 20.0);
  EXPECT_DOUBLE_EQ(S.ElasticModulus, 25.0e6);
  EXPECT_DOUBLE_EQ(S.ElasticWidthBottom, 1.2);
  EXPECT_DOUBLE_EQ(S.AreaTop, 1.1309734);
  EXPECT_DOUBLE_EQ(S.InertiaBottom, 0.10178760);
  EXPECT_FALSE(S.b_Varying_Stiffness);
  const Pile_Property_Profile_Record& P = Pile_Property_Profile;
  EXPECT_DOUBLE_EQ(P.PileLength, 20.0);
  EXPECT_DOUBLE_EQ(P.Profile_Depth(2), 20.0);
  EXPECT_DOUBLE_EQ(P.Profile_Width(1), 1.2);
  EXPECT_DOUBLE_EQ(P.Profile_Inertia(2), 0.10178760);
  EXPECT_DOUBLE_EQ(P.Profile_Modulus(1), 25.0e6);
  EXPECT_DOUBLE_EQ(P.Profile_Area(1), 1.1309734);

  // Soft clay 0-6 m, API sand 6-25 m, all in kPa and kN/m3 as read.
  const Soil_Layer_Record& L = Soil_Layer;
  ASSERT_EQ(L.i_Number_of_Layers, 2);
  EXPECT_EQ(L.i_SoilLayer_py_Type(1), 1);
  EXPECT_EQ(L.i_SoilLayer_py_Type(2), 7);
  EXPECT_DOUBLE_EQ(L.XLayerBottom(1), 6.0);
  EXPECT_DOUBLE_EQ(L.XLayerBottom(2), 25.0);
  EXPECT_DOUBLE_EQ(L.Soil_Strength(1), 20.0);
  EXPECT_DOUBLE_EQ(L.Soil_Strength(2), 30.0);
  EXPECT_DOUBLE_EQ(L.Soil_Eps50(2), 0.02);
  EXPECT_DOUBLE_EQ(L.Soil_Unit_Weight(1), 7.0);
  EXPECT_DOUBLE_EQ(L.Soil_Unit_Weight(3), 9.5);
  EXPECT_DOUBLE_EQ(L.Soil_Phi(4), 34.0);
  EXPECT_DOUBLE_EQ(L.Soil_k_Top(2), 16300.0);

  ASSERT_EQ(Load_Case.i_Number_of_Load_Cases, 2);
  EXPECT_EQ(Load_Case.i_Load_Type(1), 1);
  EXPECT_EQ(Load_Case.i_Load_Type(2), 2);
  EXPECT_DOUBLE_EQ(Load_Case.rd_Load_Condition_1(1), 300.0);
  EXPECT_DOUBLE_EQ(Load_Case.rd_Load_Condition_1(2), 450.0);
  EXPECT_DOUBLE_EQ(Load_Case.rd_Load_Condition_2(2), 0.0);
  EXPECT_DOUBLE_EQ(Load_Case.rd_Axial_Thrust(2), 2000.0);
  ASSERT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 2);
  EXPECT_DOUBLE_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(1), 1500.0);  // kN
  EXPECT_DOUBLE_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(2), 2000.0);
}

// Bending properties only: two H-pile sections and three axial thrusts.
TEST_F(ExampleRun, HPileBendingPropertiesOnly) {
  Expect_Read_Without_Error(Run("hpile_bending_properties.inp"));
  EXPECT_EQ(Analysis_Options.IUNITS, 1);
  EXPECT_EQ(Analysis_Options.i_Analysis_Type, 2);

  ASSERT_EQ(Pile_Section.i_Number_of_Sections, 2);
  const Pile_Section_Data& S1 = Pile_Section.Section(1);
  EXPECT_EQ(S1.i_Section_Type, 12);
  EXPECT_EQ(S1.i_Elastic_Shape, 4);
  EXPECT_DOUBLE_EQ(S1.SectionLength, 240.0);       // 20 ft
  EXPECT_DOUBLE_EQ(S1.SectionTopDepth, 0.0);
  EXPECT_DOUBLE_EQ(S1.SectionBottomDepth, 240.0);
  EXPECT_DOUBLE_EQ(S1.ShearCapacity, 343000.0);
  EXPECT_DOUBLE_EQ(S1.ShearCapacityBottom, 343000.0);
  EXPECT_TRUE(S1.b_ShearCapacity);
  EXPECT_DOUBLE_EQ(S1.PlasticMomentTop, 9.7e6);
  EXPECT_DOUBLE_EQ(S1.PlasticMomentBottom, 9.7e6);  // H-pile: bottom = top
  EXPECT_TRUE(S1.b_PlasticMoment);
  EXPECT_DOUBLE_EQ(S1.ElasticWidthTop, 14.885);
  EXPECT_DOUBLE_EQ(S1.ElasticDepthBottom, 14.21);
  EXPECT_DOUBLE_EQ(S1.FlangeThickness, 0.805);
  EXPECT_DOUBLE_EQ(S1.AreaBottom, 34.4);
  EXPECT_DOUBLE_EQ(S1.InertiaBottom, 1220.0);
  const Pile_Section_Data& S2 = Pile_Section.Section(2);
  EXPECT_EQ(S2.i_Section_Type, 11);
  EXPECT_DOUBLE_EQ(S2.SectionLength, 360.0);       // 30 ft
  EXPECT_DOUBLE_EQ(S2.ElasticModulus, 29.0e6);
  EXPECT_DOUBLE_EQ(S2.WebThickness, 0.505);
  EXPECT_DOUBLE_EQ(S2.InertiaTop, 729.0);

  const Pile_Property_Profile_Record& P = Pile_Property_Profile;
  EXPECT_EQ(P.i_Number_of_Profile_Points, 4);
  EXPECT_DOUBLE_EQ(P.PileLength, 600.0);
  EXPECT_DOUBLE_EQ(P.Profile_Depth(2), 240.0);
  EXPECT_DOUBLE_EQ(P.Profile_Depth(3), 240.0);
  EXPECT_DOUBLE_EQ(P.Profile_Depth(4), 600.0);
  EXPECT_DOUBLE_EQ(P.Profile_Width(3), 14.585);    // flange width, strong axis
  EXPECT_DOUBLE_EQ(P.Profile_Inertia(1), 1220.0);
  EXPECT_DOUBLE_EQ(P.Profile_Inertia(4), 729.0);

  // Thrusts sorted as read, then listed in kips.
  ASSERT_EQ(Load_Case.i_Number_of_Load_Cases, 3);
  EXPECT_DOUBLE_EQ(Load_Case.rd_Axial_Thrust(1), 0.0);
  EXPECT_DOUBLE_EQ(Load_Case.rd_Axial_Thrust(2), 150000.0);
  EXPECT_DOUBLE_EQ(Load_Case.rd_Axial_Thrust(3), 300000.0);
  ASSERT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 3);
  EXPECT_DOUBLE_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(1), 0.0);
  EXPECT_DOUBLE_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(2), 150.0);
  EXPECT_DOUBLE_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(3), 300.0);
}

}  // namespace
