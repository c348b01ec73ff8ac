// p-y dispatch and frame: the pass over the layers, rock bookkeeping, the rock pre-pass, slope directions.
#include "soil/py_criteria.hpp"
#include "soil/py_dispatch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "input/soil_code_traits.hpp"
#include "soil/layering_routines.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_code_routines.hpp"
#include "tests/soil/soil_fixture.hpp"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kStartModulus = 50000.0;  // what the case set-up leaves at a node

class PYDispatch : public Soil_Test {
 protected:
  // Pile of 480 in in 40 increments (h = 12 in), 12 in wide; constant k =
  // 100 pci in every elastic layer, so their nodes get Es = 1200.
  void Build(std::initializer_list<Test_Layer> Layers) {
    Set_Layers(Layers);
    for (int j = 1; j <= Soil_Layer.i_Number_of_Soil_Points; ++j) Soil_Layer.Soil_k_Elastic(j) = 100.0;
    Set_Pile(480.0, 40, 12.0, 12.0);
    for (int i = 1; i <= 41; ++i) Node_Soil_Springs.Es(i) = kStartModulus;
  }
  static double Es_At_Depth(double z) { return Node_Soil_Springs.Es(static_cast<int>(z / 12.0) + 1); }
};

// Which routine each code runs is held by the end-to-end runs of every code
// against its own closed forms; here, what the rows must hold whatever the
// routines: an equivalent-depth search integrates the code's F1, so no code
// has a search without an F1, and frozen soil and the spare codes name no
// routine at all.
TEST(SoilCodeRoutines, SearchesHaveTheirF1AndFrozenSoilHasNoRoutine) {
  for (int i_Code = 1; i_Code <= SOIL_CODE_COUNT; ++i_Code) {
    SCOPED_TRACE(i_Code);
    const Soil_Code_Routines& Row = Soil_Code_Routines_Of(i_Code);
    if (Row.Equivalent_Depth != nullptr) {
      EXPECT_NE(Row.F1, nullptr);
    }
    if (i_Code >= SOIL_FROZEN) {
      EXPECT_EQ(Row.Criterion, nullptr);
      EXPECT_EQ(Row.F1, nullptr);
      EXPECT_EQ(Row.Equivalent_Depth, nullptr);
    } else {
      EXPECT_NE(Row.Criterion, nullptr);
    }
  }
}

TEST_F(PYDispatch, EveryCodeButFrozenSoilFindsItsCriterion) {
  for (int i_Code = 1; i_Code <= SOIL_CODE_COUNT; ++i_Code) {
    SCOPED_TRACE(i_Code);
    Soil_Layer.i_SoilLayer_py_Type(1) = i_Code;
    const Soil_Code_Traits* Row = Find_PY_Criterion(1);
    if (i_Code >= SOIL_FROZEN) {
      EXPECT_EQ(Row, nullptr);  // "Frz Soil" and the spare codes
      continue;
    }
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->i_Code, i_Code);
    EXPECT_TRUE(Run_State.Soil_Code_Table(i_Code).Equals(Row->Text));
  }
  EXPECT_EQ(i_Error_Number, 0);
}

TEST_F(PYDispatch, PassSkipsFrozenSoilAndFlagsLayersBelowRock) {
  Build({{SOIL_ELASTIC_SUBGRADE, 0.0, 120.0},
         {SOIL_FROZEN, 120.0, 240.0},
         {SOIL_ELASTIC_SUBGRADE, 240.0, 480.0}});
  Soil_Run_State.i_Rock_Layer_Count = 7;  // left by an earlier pass
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Es_At_Depth(0.0), 1200.0);
  EXPECT_EQ(Es_At_Depth(108.0), 1200.0);
  EXPECT_EQ(Es_At_Depth(120.0), kStartModulus);  // frozen soil keeps its modulus
  EXPECT_EQ(Es_At_Depth(228.0), kStartModulus);
  EXPECT_EQ(Es_At_Depth(240.0), 1200.0);
  EXPECT_EQ(Es_At_Depth(480.0), 1200.0);
  EXPECT_EQ(Soil_Run_State.i_Rock_Layer_Count, 2);
  EXPECT_FALSE(Soil_Run_State.b_Below_Rock_Layer(1));
  EXPECT_FALSE(Soil_Run_State.b_Below_Rock_Layer(2));  // no criterion ran
  EXPECT_TRUE(Soil_Run_State.b_Below_Rock_Layer(3));
  EXPECT_EQ(Soil_Run_State.i_Slope_Direction, 0);
  EXPECT_EQ(Soil_Run_State.i_Number_Of_Slope_Directions, 1);
}

TEST_F(PYDispatch, LayerBetweenTwoNodesIsSkipped) {
  Build({{SOIL_ELASTIC_SUBGRADE, 0.0, 100.0},
         {SOIL_SOFT_CLAY, 100.0, 105.0},  // nodes at 96 and 108 in
         {SOIL_ELASTIC_SUBGRADE, 105.0, 480.0}});
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Es_At_Depth(96.0), 1200.0);
  EXPECT_EQ(Es_At_Depth(108.0), 1200.0);
  EXPECT_FALSE(Soil_Run_State.b_Below_Rock_Layer(2));
  EXPECT_TRUE(Soil_Run_State.b_Below_Rock_Layer(3));
}

// A criterion error (cemented c-phi soil whose cohesion falls to 0 below its
// top: input error 48) stops the pass at once.
TEST_F(PYDispatch, CriterionErrorStopsThePass) {
  Build({{SOIL_ELASTIC_SUBGRADE, 0.0, 120.0},
         {SOIL_CEMENTED_SILT, 120.0, 240.0},
         {SOIL_FROZEN, 240.0, 360.0},
         {SOIL_ELASTIC_SUBGRADE, 360.0, 480.0}});
  for (int j = 1; j <= 8; ++j) Soil_Layer.Soil_Unit_Weight(j) = 0.07;
  Soil_Layer.Soil_Phi(3) = Soil_Layer.Soil_Phi(4) = 32.0;
  Soil_Layer.Soil_Strength(3) = 10.0;  // c reaches 0 at 180 in
  Soil_Layer.Soil_Strength(4) = -10.0;
  Node_Soil_Springs.Es(25) = kNaN;  // 288 in, frozen soil
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 148);
  EXPECT_EQ(Es_At_Depth(108.0), 1200.0);          // written before the error
  EXPECT_EQ(Es_At_Depth(360.0), kStartModulus);   // later layers not evaluated
  EXPECT_TRUE(std::isnan(Node_Soil_Springs.Es(25)));  // no clean-up after an error
  EXPECT_NE(Report_Text().find("**** Input Data Error No. 48 ****"), std::string::npos);
}

TEST_F(PYDispatch, FirstPassClearsModuliThatAreNotANumber) {
  Build({{SOIL_ELASTIC_SUBGRADE, 0.0, 120.0}, {SOIL_FROZEN, 120.0, 480.0}});
  Node_Soil_Springs.Es(30) = kNaN;
  Compute_All_Layer_PY_Curves(2);
  EXPECT_TRUE(std::isnan(Node_Soil_Springs.Es(30)));
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(Node_Soil_Springs.Es(30), 0.0);
  EXPECT_EQ(Node_Soil_Springs.Es(31), kStartModulus);
}

// The pre-pass writes the moduli of the vuggy limestone and (with the flag)
// massive rock layers for the undeflected pile and counts them; the other
// layers wait for the pass.
TEST_F(PYDispatch, RockPrePassRunsOnlyVuggyLimestoneAndMassiveRock) {
  for (const bool b_Load_Case : {true, false}) {
    SCOPED_TRACE(b_Load_Case ? "load case: with massive rock"
                             : "supplementary analysis: vuggy limestone only");
    Soil_Run_State.Reset();
    Build({{SOIL_ELASTIC_SUBGRADE, 0.0, 120.0},
           {SOIL_WEAK_ROCK, 120.0, 240.0},
           {SOIL_MASSIVE_ROCK, 240.0, 360.0},
           {SOIL_VUGGY_LIMESTONE, 360.0, 480.0}});
    for (int j = 1; j <= 8; ++j) {
      Soil_Layer.Soil_Unit_Weight(j) = 0.08;
      Soil_Layer.Soil_Strength(j) = 1500.0;
      Soil_Layer.Soil_qu_Rock(j) = 4000.0;
      Soil_Layer.Soil_Poisson(j) = 0.25;
      Soil_Layer.Soil_GSI(j) = 60.0;
      Soil_Layer.Soil_Em(j) = 200000.0;
      Soil_Layer.i_Rock_Type(j) = 10;
      Soil_Layer.Soil_HB_mi(j) = 17.0;
    }
    for (int i = 1; i <= 41; ++i) Node_Bending_Stiffness.EI_First_Point(i) = 1.0e10;
    Compute_Rock_Layer_Pre_Pass(b_Load_Case);
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Es_At_Depth(0.0), kStartModulus);    // elastic subgrade
    EXPECT_EQ(Es_At_Depth(180.0), kStartModulus);  // weak rock
    if (b_Load_Case) {
      EXPECT_NE(Es_At_Depth(300.0), kStartModulus);  // massive rock: K_i
      EXPECT_GT(Es_At_Depth(300.0), 0.0);
    } else {
      EXPECT_EQ(Es_At_Depth(300.0), kStartModulus);
    }
    EXPECT_EQ(Es_At_Depth(420.0), 2000.0 * 750.0);  // vuggy limestone: 2000 su
    EXPECT_EQ(Soil_Run_State.i_Rock_Layer_Count, b_Load_Case ? 2 : 1);
    EXPECT_FALSE(Soil_Run_State.b_Below_Rock_Layer(3));
    EXPECT_EQ(Soil_Run_State.b_Below_Rock_Layer(4), b_Load_Case);
  }
}

TEST_F(PYDispatch, ElasticLayersAloneNeedNoPrePass) {
  Build({{SOIL_ELASTIC_SUBGRADE, 0.0, 480.0}});
  Compute_Rock_Layer_Pre_Pass(true);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Soil_Run_State.i_Rock_Layer_Count, 0);
  EXPECT_EQ(Es_At_Depth(240.0), kStartModulus);
}

// A sloping-ground criterion in report mode draws a (+) and a (-) curve per
// output depth, numbered 2 (i - 1) + d.
TEST_F(PYDispatch, ReportWalkGivesEachDirectionItsCurve) {
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 480.0}});
  Soil_Run_State.Mode = PY_Mode::Report;
  Soil_Run_State.i_Number_Of_Slope_Directions = 2;
  for (int i = 1; i <= 2; ++i) {
    PY_Output_Depth.rd_PY_Output_Depth(i) = 12.0 * i;
    Soil_Run_State.rd_Report_Depth(i) = 12.0 * i;
  }
  Pile_Solution_State.i_Layer_First_Node = 1;
  Pile_Solution_State.i_Layer_Last_Node = 2;
  constexpr PY_Plot_Texts kTexts = {"Test curve (in), no. ", "Test curve (m), no. ", ") test",
                                    ") test"};
  std::vector<std::pair<int, int>> Visits;
  Walk_PY_Layer(1, [&](PY_Point& P) {  // soft clay walks both directions
    Visits.emplace_back(P.i, Soil_Run_State.i_Slope_Direction);
    EXPECT_EQ(P.Mode, PY_Mode::Report);
    EXPECT_EQ(P.z, 12.0 * P.i);
    PY_Curve_Points Curve;
    for (int j = 1; j <= PY_CURVE_POINTS; ++j) Curve.y(j) = Curve.p(j) = 0.0;
    Write_PY_Curve(P, kTexts, Curve);
  });
  const std::vector<std::pair<int, int>> kExpected = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
  EXPECT_EQ(Visits, kExpected);
  std::vector<std::string> Line7;
  for (const std::string& Line : Lines_Of(Plot_Text()))
    if (Line.find("Line 7:") != std::string::npos) Line7.push_back(Line);
  ASSERT_EQ(Line7.size(), 4u);
  const std::string kGap(79, ' ');
  EXPECT_EQ(Line7[0], "  0.1200000E+02   17    1" + kGap + "Line 7:  (+) Test curve (in), no. 1");
  EXPECT_EQ(Line7[1], "  0.1200000E+02   17    2" + kGap + "Line 7:  (-) Test curve (in), no. 2");
  EXPECT_EQ(Line7[3], "  0.2400000E+02   17    2" + kGap + "Line 7:  (-) Test curve (in), no. 4");
}

TEST_F(PYDispatch, ResistanceDepthChoosesEquivalentOrTrueDepth) {
  Set_Layers({{SOIL_SOFT_CLAY, 24.0, 120.0}, {SOIL_SAND, 120.0, 480.0}});
  PY_Point P{};
  P.z = 180.0;
  P.rd_Depth_Below_Ground = 156.0;
  struct Case {
    int L, i_Rock_Count;
    double rd_Layer_1_Bottom, Expected;
    const char* Name;
  };
  const Case kCases[] = {
      {1, 0, 120.0, 156.0, "layer 1: depth below ground"},
      {2, 0, 120.0, 40.0 + 60.0, "equivalent top 40 + 60 below the layer top"},
      {2, 1, 120.0, 156.0, "below a rock layer: true depth"},
      {2, 0, -1.0, 180.0 - 24.0, "layer 1 above the pile head"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    P.L = c.L;
    Soil_Run_State.i_Rock_Layer_Count = c.i_Rock_Count;
    Soil_Layer.XLayerBottom(1) = c.rd_Layer_1_Bottom;
    EXPECT_DOUBLE_EQ(Resistance_Depth(P, 40.0, -1e-8), c.Expected);
  }
}

}  // namespace
