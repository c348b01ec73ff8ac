// Tests of the slice strains, concrete parameters and slice stresses of a prepared section state.
#include "run/reset_list.hpp"
#include "section/slice_stresses.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "section/material_curves.hpp"
#include "section/section_state.hpp"

namespace {

Section_Analysis_State_Record& S = Section_Analysis_State;

// A 10-slice column of unit depth, f'c 4 ksi with bars, at step 1 of thrust 1.
class SliceStresses : public testing::Test {
 protected:
  void SetUp() override {
    Reset_Run_State();
    S.NumSlices = 10;
    S.SectionUnits = 1;
    Set_Unit_System(UNITS_US);
    S.SectionDepth = 10.0;
    for (int i = 1; i <= 10; ++i) S.SliceY(i) = i - 0.5;
    S.Fc = 4.0;
    S.ReinforcementType = REINFORCEMENT_BARS;
    S.ConcreteModel = 2;
    int i_Model = 2;
    Compute_Concrete_Parameters(i_Model);
    S.CurStep = 1;
    S.CurThrust = 1;
  }
  // Strains for curvature phi and neutral axis x, with the search at x.
  static void Strain_State(double phi, double x) {
    Moment_Curvature_Curves.MC_Curvature(1, 1) = phi;
    S.NA_Depth = x;
    Compute_Slice_Strains(phi, x);
  }
};

TEST_F(SliceStresses, SIParametersAreTheUSOnesInKilopascals) {
  const double Ec_US = S.Ec, Fr_US = S.Fr, e0_US = S.Eps0, etf_US = S.EpsTensileFracture;
  S.SectionUnits = 2;
  Set_Unit_System(UNITS_SI);
  S.Fc = 27579.029164;  // 4 ksi in kPa
  S.BarFy = 413685.43746;
  S.BarEs = 199947961.439;
  int i_Model = 2;
  Compute_Concrete_Parameters(i_Model);
  EXPECT_NEAR(S.Ec, Ec_US * KPA_PER_KSI, 1e-9 * S.Ec);
  EXPECT_NEAR(S.Fr, Fr_US * KPA_PER_KSI, 1e-9 * std::fabs(S.Fr));
  EXPECT_NEAR(S.Eps0, e0_US, 1e-12);
  EXPECT_NEAR(S.EpsTensileFracture, etf_US, 1e-13);
  // The stored strengths stay exactly as set.
  EXPECT_EQ(S.Fc, 27579.029164);
  EXPECT_EQ(S.BarFy, 413685.43746);
  EXPECT_EQ(S.BarEs, 199947961.439);
  i_Model = 1;
  Compute_Concrete_Parameters(i_Model);
  EXPECT_EQ(S.Ec, 0.0);
}

TEST_F(SliceStresses, FarEdgeBeyondFractureCracksTheWholeTensionZone) {
  const double etf = S.EpsTensileFracture;
  Strain_State(-0.9 * etf / 5.0, 5.0);  // edge strain 0.9 etf
  Compute_Concrete_Stress();
  EXPECT_FALSE(S.b_Cracked);
  for (int i = 6; i <= 10; ++i) EXPECT_LT(S.ConcreteStress(i), 0.0);
  Strain_State(-1.1 * etf / 5.0, 5.0);  // edge strain 1.1 etf
  Compute_Concrete_Stress();
  EXPECT_TRUE(S.b_Cracked);
  for (int i = 6; i <= 10; ++i) EXPECT_EQ(S.ConcreteStress(i), 0.0);
  for (int i = 1; i <= 4; ++i) EXPECT_GT(S.ConcreteStress(i), 0.0);
}

TEST_F(SliceStresses, OneCrackedSliceSilencesEveryDeeperTensileSlice) {
  // A prestrain keeps the far-edge test uncracked while slices 9 and 10 pass
  // the fracture strain: slice 9 cracks, slice 10 carries nothing after it.
  const double etf = S.EpsTensileFracture;
  S.PrestressingStrainInConcrete = -etf;
  Strain_State(-1.5 * etf / 5.0, 5.0);
  Compute_Concrete_Stress();
  EXPECT_TRUE(S.b_Cracked);
  for (int i = 6; i <= 8; ++i) EXPECT_LT(S.ConcreteStress(i), 0.0);
  EXPECT_EQ(S.ConcreteStress(9), 0.0);
  EXPECT_EQ(S.ConcreteStress(10), 0.0);
}

TEST_F(SliceStresses, ZeroStrainCracksOnlyUnderACrackingThrust) {
  Strain_State(1e-5, 9.5);  // slice 10 at zero strain, the rest compressed
  Compute_Concrete_Stress();
  EXPECT_EQ(S.ConcreteStress(10), 0.0);
  EXPECT_FALSE(S.b_Cracked);
  S.b_CrackedByThrust = true;
  Compute_Concrete_Stress();
  EXPECT_TRUE(S.b_Cracked);
}

TEST_F(SliceStresses, ModelOneClearsAllHundredConcreteStresses) {
  S.ConcreteStress.Fill(7.0);
  S.ConcreteModel = 1;
  Strain_State(1e-5, 5.0);
  Compute_Concrete_Stress();
  for (int i = 1; i <= MAX_SLICES; ++i) EXPECT_EQ(S.ConcreteStress(i), 0.0);
}

TEST_F(SliceStresses, BarsYieldEverywhereButOnlyWhenTheSectionHasBars) {
  S.BarEs = 29000.0;
  S.BarFy = 60.0;
  S.NumBars = 0;
  Strain_State(1e-3, 5.0);  // +-0.0045 at the edges
  Compute_Rebar_Stress();
  EXPECT_EQ(S.RebarStress(1), 60.0);
  EXPECT_EQ(S.RebarStress(10), -60.0);
  EXPECT_FALSE(S.b_Yielded);
  S.NumBars = 1;
  Compute_Rebar_Stress();
  EXPECT_TRUE(S.b_Yielded);
}

TEST_F(SliceStresses, StrandsAddTheInitialStrainAndScaleToKilopascals) {
  S.ReinforcementType = 5;  // 270 ksi strand
  S.SteelInitialStrain = -0.006;
  Strain_State(1e-4, 5.0);  // slice 1 at +0.00045
  Compute_Rebar_Stress();
  EXPECT_NEAR(S.RebarStress(1), 28500.0 * (0.00045 - 0.006), 1e-9);
  S.SectionUnits = 2;
  Set_Unit_System(UNITS_SI);
  Compute_Rebar_Stress();
  EXPECT_NEAR(S.RebarStress(1), 28500.0 * (0.00045 - 0.006) * KPA_PER_KSI, 1e-6);
  EXPECT_FALSE(S.b_Yielded);
}

TEST_F(SliceStresses, AHollowCoreLeavesCoreStressesAlone) {
  S.CoreE = 29000.0;
  S.CoreFy = 36.0;
  S.CoreTopSlice = 2;
  S.CoreBottomSlice = 9;
  S.CoreStress.Fill(5.0);
  S.CoreThickness = 0.0;
  Strain_State(1e-3, 5.0);
  Compute_Core_Stress();
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(S.CoreStress(i), 5.0);
  EXPECT_FALSE(S.b_Yielded);
  S.CoreThickness = 0.5;
  Compute_Core_Stress();
  EXPECT_EQ(S.CoreStress(1), 5.0);  // outside the core's slices
  EXPECT_EQ(S.CoreStress(2), 36.0);
  EXPECT_EQ(S.CoreStress(9), -36.0);
  EXPECT_TRUE(S.b_Yielded);
}

}  // namespace
