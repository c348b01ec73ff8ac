// Soil values at depth: interpolation, layer interfaces, averages, tolerances and multipliers, against hand values.
#include "soil/soil_values.hpp"

#include <gtest/gtest.h>

#include <string>

#include "soil/rock_values.hpp"
#include "tests/soil/soil_fixture.hpp"

namespace {

constexpr double kTol = 1e-9;  // hand values of a few operations

class SoilValues : public Soil_Test {
 protected:
  // Two layers 0-120 in and 120-240 in, pile 480 in long.
  void Two_Layers(int i_Upper, int i_Lower) {
    Set_Layers({{i_Upper, 0.0, 120.0}, {i_Lower, 120.0, 240.0}});
    // Both pile lengths lie far below the interface at 120 in, so the rule for an interface at the
    // pile tip stays out of play. Tests of that rule overwrite them after calling this helper.
    Pile_Property_Profile.PileLength = 480.0;
    Pile_Nodes.rd_Pile_Length = 480.0;
  }
};

TEST_F(SoilValues, StrengthInterpolatesInsideLayersAndAveragesClayInterfaces) {
  Two_Layers(SOIL_SOFT_CLAY, SOIL_STIFF_CLAY_AW);
  // Set_Layers puts the soil points at 0, 120, 120 and 240 in, so points 2 and 3 share the
  // interface depth: 200 belongs to the bottom of layer 1 and 300 to the top of layer 2.
  Set_Points(Soil_Layer.Soil_Strength, {100.0, 200.0, 300.0, 400.0});
  struct Case {
    double X;
    double Expected;
    // Flag that fn_c must leave in Soil_Run_State: true when the depth was taken as a layer
    // interface. The top and the deepest point of the profile do not count as one.
    bool b_AtNode;
  };
  const Case kCases[] = {
      {0.0, 100.0, false},                          // first point is no interface
      {60.0, 150.0, false},                         // middle of layer 1
      {120.0, 250.0, true},                         // (200 + 300) / 2
      {120.0 - 1e-5, 200.0 - 1e-5 * 100.0 / 120.0, false},  // just above: layer 1
      {120.0 + 5e-7, 250.0, true},                  // within the tolerance
      {180.0, 350.0, false},
      {240.0, 400.0, false},                        // deepest point
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.X));
    // Preset to the opposite of the expected flag, so a call that leaves it untouched fails.
    Soil_Run_State.b_AtNode = !c.b_AtNode;
    EXPECT_NEAR(fn_c(c.X), c.Expected, kTol);
    EXPECT_EQ(Soil_Run_State.b_AtNode, c.b_AtNode);
    EXPECT_EQ(i_Error_Number, 0);
  }
}

// Two layers of the given codes meeting at 120 in, and the value expected there.
struct Interface_Case {
  // Codes of the layer above and the layer below; their order matters, since the mixed rules
  // weight or pick a value by the class of each side.
  int i_Upper, i_Lower;
  double Expected;
  const char* Name;
};

// In a clay and rock pair the clay value counts twice whichever side it is on: (2 * 10 + 1000) / 3
// = 340 with the clay above, (10 + 2 * 1000) / 3 = 670 with it below. A layer that is neither clay
// nor rock leaves the value to its neighbour.
TEST_F(SoilValues, StrengthAtAnInterfaceFollowsTheClassesOfBothLayers) {
  // Upper layer's bottom value A = 10, lower layer's top value B = 1000.
  const Interface_Case kCases[] = {
      {SOIL_SOFT_CLAY, SOIL_WEAK_ROCK, 340.0, "clay over rock: (2A + B)/3"},
      {SOIL_WEAK_ROCK, SOIL_SOFT_CLAY, 670.0, "rock over clay: (A + 2B)/3"},
      {SOIL_SOFT_CLAY, SOIL_STIFF_CLAY_BW, 505.0, "clay over clay: mean"},
      {SOIL_VUGGY_LIMESTONE, SOIL_MASSIVE_ROCK, 505.0, "rock over rock: mean"},
      {SOIL_SOFT_CLAY, SOIL_SAND, 10.0, "clay over sand: the clay"},
      {SOIL_SAND, SOIL_STIFF_CLAY_AK, 1000.0, "sand over clay: the clay"},
      {SOIL_SAND, SOIL_API_SAND, 0.0, "sand over sand: no strength"},
      {SOIL_SOFT_CLAY, SOIL_FROZEN, 10.0, "clay over frozen soil: the clay"},
      {SOIL_FROZEN, SOIL_WEAK_ROCK, 1000.0, "frozen soil over rock: the rock"},
      {SOIL_WEAK_ROCK, SOIL_FROZEN, 10.0, "rock over frozen soil: the rock"},
      {SOIL_ELASTIC_SUBGRADE, SOIL_SOFT_CLAY, 1000.0, "elastic over clay: the clay"},
      {SOIL_SOFT_CLAY, SOIL_USER_PY, 10.0, "clay over user curves: the clay"},
      {SOIL_USER_PY, SOIL_WEAK_ROCK, 1000.0, "user curves over rock: the rock"},
      {SOIL_CEMENTED_SILT, SOIL_WEAK_ROCK, 340.0, "cemented silt with strength is clay"},
  };
  for (const Interface_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    // The error number is global and survives the previous pass; without the reset one failing
    // pair would make the later ones fail too.
    i_Error_Number = 0;
    Two_Layers(c.i_Upper, c.i_Lower);
    // Each layer has one constant strength, so the result shows nothing but the interface rule.
    // With 10 and 1000 the rules give 0, 10, 340, 505, 670 or 1000, which cannot be confused with
    // each other.
    Set_Points(Soil_Layer.Soil_Strength, {10.0, 10.0, 1000.0, 1000.0});
    EXPECT_NEAR(fn_c(120.0), c.Expected, kTol);
    EXPECT_EQ(i_Error_Number, 0);
  }
}

TEST_F(SoilValues, StrengthAtAnInterfaceWithoutARuleIsRuntimeError30) {
  // These pairs return 0 just as sand over sand does, but that pair is a valid case without
  // strength. Only the error number tells the two apart, so callers cannot rely on the value
  // alone.
  const int kPairs[][2] = {{SOIL_SAND, SOIL_USER_PY},
                           {SOIL_FROZEN, SOIL_SAND},
                           {SOIL_ELASTIC_SUBGRADE, SOIL_ELASTIC_SUBGRADE}};
  for (const auto& Pair : kPairs) {
    SCOPED_TRACE(std::to_string(Pair[0]) + " over " + std::to_string(Pair[1]));
    i_Error_Number = 0;
    Two_Layers(Pair[0], Pair[1]);
    Set_Points(Soil_Layer.Soil_Strength, {10.0, 10.0, 1000.0, 1000.0});
    EXPECT_EQ(fn_c(120.0), 0.0);
    // The stored number is 230 while the report prints No. 30.
    EXPECT_EQ(i_Error_Number, 230);
  }
  // Report_Text closes the report, so it is called once, after the last pair has written. The sand
  // line can come from the first pair only, the one with sand above; 120 in is printed as 10.00 ft
  // too.
  const std::string Text = Report_Text();
  EXPECT_NE(Text.find(" ***** Runtime Error No. 30 *****\n"), std::string::npos);
  EXPECT_NE(Text.find("X depth value for f(c) = 120.00 inches =  10.00 ft\n"), std::string::npos);
  EXPECT_NE(Text.find(" Soil type above        =  2 = Sand      \n"), std::string::npos);
}

TEST_F(SoilValues, InterfaceAtThePileTipTakesTheUpperLayer) {
  Two_Layers(SOIL_SOFT_CLAY, SOIL_STIFF_CLAY_AW);
  // Both lengths now end at the interface, which makes it the pile tip. No soil below is in
  // contact with the pile, so the value is that of point 2 alone.
  Pile_Property_Profile.PileLength = 120.0;
  Pile_Nodes.rd_Pile_Length = 120.0;
  Set_Points(Soil_Layer.Soil_Strength, {100.0, 200.0, 300.0, 400.0});
  // The values at points 2 and 3 differ in each column, so a mean would show: 25 instead of 20 for
  // phi, 0.015 instead of 0.02 for eps50.
  Set_Points(Soil_Layer.Soil_Phi, {0.0, 20.0, 30.0, 0.0});
  Set_Points(Soil_Layer.Soil_Eps50, {0.0, 0.02, 0.01, 0.0});
  Set_Points(Soil_Layer.Soil_J, {0.0, 0.5, 0.25, 0.0});
  Set_Points(Soil_Layer.Soil_RQD, {0.0, 40.0, 60.0, 0.0});
  EXPECT_DOUBLE_EQ(fn_c(120.0), 200.0);
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(120.0), 20.0);
  EXPECT_DOUBLE_EQ(fn_Eps50_at_Depth_X(120.0), 0.02);
  EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(120.0), 0.5);
  EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(120.0), 50.0);  // RQD has no tip rule
  EXPECT_EQ(i_Error_Number, 0);
}

// A trial of the length study ends at an interface above the input's tip:
// the tip rule follows the pile being solved.
TEST_F(SoilValues, TipRuleFollowsTheSolvedPileLength) {
  Two_Layers(SOIL_SOFT_CLAY, SOIL_STIFF_CLAY_AW);
  // The two lengths disagree on purpose. With the solved length at 120 in the result is the upper
  // 20, although the input length is still 480; with the solved length back at 480 it is the mean,
  // (20 + 30) / 2 = 25.
  Pile_Property_Profile.PileLength = 480.0;
  Pile_Nodes.rd_Pile_Length = 120.0;
  Set_Points(Soil_Layer.Soil_Phi, {0.0, 20.0, 30.0, 0.0});
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(120.0), 20.0);
  Pile_Nodes.rd_Pile_Length = 480.0;
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(120.0), 25.0);
}

TEST_F(SoilValues, PointValuesAtAnInterfaceSkipAMissingValue) {
  Two_Layers(SOIL_SAND, SOIL_SOFT_CLAY);
  // At an interface a point value of 0 means that the layer has no such property, so it is left
  // out of the mean. With both values present the mean applies, as in (30 + 40) / 2 = 35 below.
  Set_Points(Soil_Layer.Soil_Phi, {32.0, 32.0, 0.0, 0.0});
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(120.0), 32.0);   // not 16
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(60.0), 32.0);
  Set_Points(Soil_Layer.Soil_Phi, {30.0, 30.0, 40.0, 40.0});
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(120.0), 35.0);
  Set_Points(Soil_Layer.Soil_Eps50, {0.0, 0.0, 0.01, 0.03});
  EXPECT_DOUBLE_EQ(fn_Eps50_at_Depth_X(120.0), 0.01);
  // Away from the interface only the layer's own points count: halfway between 0.01 and 0.03.
  EXPECT_DOUBLE_EQ(fn_Eps50_at_Depth_X(180.0), 0.02);
  EXPECT_EQ(i_Error_Number, 0);
}

// The tip node's depth can round a hair below the deepest soil point.
TEST_F(SoilValues, DepthJustBelowTheDeepestPointTakesTheDeepestValue) {
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 240.0}});
  Pile_Property_Profile.PileLength = 240.0;
  Pile_Nodes.rd_Pile_Length = 240.0;
  Set_Points(Soil_Layer.Soil_Strength, {100.0, 300.0});
  Set_Points(Soil_Layer.Soil_Phi, {10.0, 30.0});
  Set_Points(Soil_Layer.Soil_Eps50, {0.01, 0.02});
  Set_Points(Soil_Layer.Soil_J, {0.5, 0.25});
  Set_Points(Soil_Layer.Soil_RQD, {50.0, 70.0});
  // The excess of 1e-7 in is within the depth tolerance, and the deepest value is returned as it
  // stands. Extending the slope would give about 8e-8 more strength, which EXPECT_DOUBLE_EQ would
  // reject.
  const double X = 240.0 + 1e-7;
  EXPECT_DOUBLE_EQ(fn_c(X), 300.0);
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(X), 30.0);
  EXPECT_DOUBLE_EQ(fn_Eps50_at_Depth_X(X), 0.02);
  EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(X), 0.25);
  EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(X), 70.0);
  EXPECT_EQ(i_Error_Number, 0);
}

TEST_F(SoilValues, DepthBelowTheDataIsAnInputError) {
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 240.0}});
  Set_Points(Soil_Layer.Soil_Strength, {100.0, 300.0});
  Set_Points(Soil_Layer.Soil_Phi, {10.0, 30.0});
  // At 1e-5 in below the last point the tolerance no longer helps, though the excess is too small
  // to show in the printed depths.
  const double X = 240.0 + 1e-5;
  // J and epsilon-50 have no message of their own below the data.
  EXPECT_EQ(fn_J_at_Depth_X(X), 0.0);
  EXPECT_EQ(fn_Eps50_at_Depth_X(X), 0.0);
  EXPECT_EQ(i_Error_Number, 0);
  // The two silent lookups come first, while the error number is still 0. From here on it has to
  // be reset between calls, because fn_c and fn_Phi_at_Depth_X set different numbers, 105 and 104.
  EXPECT_EQ(fn_c(X), 0.0);
  EXPECT_EQ(i_Error_Number, 105);
  i_Error_Number = 0;
  EXPECT_EQ(fn_Phi_at_Depth_X(X), 0.0);
  EXPECT_EQ(i_Error_Number, 104);
  const std::string Text = Report_Text();
  EXPECT_NE(Text.find("**** Input Data Error No. 5 ****\n\n"), std::string::npos);
  EXPECT_NE(Text.find("Problem:  The value for a pile station depth is 240.0000 in\n"),
            std::string::npos);
  EXPECT_NE(Text.find("          shear strength of soil versus depth at 240.0000 in\n"),
            std::string::npos);
  EXPECT_NE(Text.find("Problem:  The value for a pile station depth is 20.000 feet.\n"),
            std::string::npos);
  // The message file has its own wording: its line has no full stop after "feet", unlike the
  // report line searched above, and the line end in the pattern makes that difference count.
  const std::string Messages_Text = Message_Text();
  EXPECT_NE(Messages_Text.find("**** Input Data Error No. 5 ****"), std::string::npos);
  EXPECT_NE(Messages_Text.find("Problem:  The value for a pile station depth is 20.000 feet\n"),
            std::string::npos);
}

TEST_F(SoilValues, ProfileWithAGapInterpolatesAcrossIt) {
  // Layer 2 was read from 120 in; the contiguous profile moved its top to 100.
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 100.0}, {SOIL_STIFF_CLAY_AW, 100.0, 200.0}});
  // This must follow Set_Layers, which placed point 3 at 100 in. Strength now runs from 50 at 100
  // in to 80 at 120 in, giving 65 halfway. At 120 in there is a soil point but no layer interface,
  // so nothing is averaged.
  Soil_Layer.XSoilPoint(3) = 120.0;
  Set_Points(Soil_Layer.Soil_Strength, {50.0, 50.0, 80.0, 80.0});
  EXPECT_DOUBLE_EQ(fn_c(120.0), 80.0);
  EXPECT_DOUBLE_EQ(fn_c(110.0), 65.0);
  EXPECT_EQ(i_Error_Number, 0);
}

TEST_F(SoilValues, AverageStrengthFromTheGroundSurface) {
  // Ground 24 in below the pile head; 100 psi over 96 in, then 400 psi.
  Set_Layers({{SOIL_SOFT_CLAY, 24.0, 120.0}, {SOIL_STIFF_CLAY_AW, 120.0, 264.0}});
  // Depths are measured from the pile head but the average starts at the ground: 216 in means 192
  // in of soil, 96 in of each layer, so (9600 + 38400) / 192 = 250.
  Set_Points(Soil_Layer.Soil_Strength, {100.0, 100.0, 400.0, 400.0});
  EXPECT_EQ(fn_Avg_c_at_Depth_X(12.0), 0.0);                   // above the ground
  EXPECT_DOUBLE_EQ(fn_Avg_c_at_Depth_X(24.0), 100.0);          // fn_c at the ground
  EXPECT_NEAR(fn_Avg_c_at_Depth_X(72.0), 100.0, kTol);         // constant part
  EXPECT_NEAR(fn_Avg_c_at_Depth_X(216.0), (100.0 * 96 + 400.0 * 96) / 192.0, kTol);
  EXPECT_NEAR(fn_Avg_c_at_Depth_X(264.0), (100.0 * 96 + 400.0 * 144) / 240.0, kTol);
  // Strength rising linearly from 100 by 1 psi per inch: mean 100 + d / 2.
  Set_Points(Soil_Layer.Soil_Strength, {100.0, 196.0, 196.0, 340.0});
  // A depth of 144 in lies 120 in below the ground, so the mean is 100 + 120 / 2 = 160, with the
  // average running across the interface at 120 in.
  EXPECT_NEAR(fn_Avg_c_at_Depth_X(144.0), 160.0, kTol);
  EXPECT_EQ(i_Error_Number, 0);
  // The data end at 264 in. The result is dropped because only the error number matters here.
  fn_Avg_c_at_Depth_X(300.0);
  EXPECT_EQ(i_Error_Number, 103);
  EXPECT_NE(Report_Text().find("**** Input Data Error No. 3 ****"), std::string::npos);
}

TEST_F(SoilValues, AverageUnitWeightSkipsLayersWithoutWeightAtTheGround) {
  Set_Layers({{SOIL_FROZEN, 0.0, 24.0}, {SOIL_SOFT_CLAY, 24.0, 72.0}});
  Set_Points(Soil_Layer.Soil_Unit_Weight, {0.0, 0.0, 0.06, 0.06});
  // At the ground there is no thickness to average over, so the first layer that has a weight
  // supplies the value. Deeper down the weightless layer does count with its thickness: at 48 in
  // the mean is 0.06 * 24 / 48 = 0.03.
  EXPECT_DOUBLE_EQ(fn_Avg_Unit_Weight_at_Depth_X(0.0), 0.06);
  EXPECT_NEAR(fn_Avg_Unit_Weight_at_Depth_X(48.0), 0.06 * 24.0 / 48.0, kTol);
  EXPECT_EQ(i_Error_Number, 0);
  fn_Avg_Unit_Weight_at_Depth_X(120.0);
  EXPECT_EQ(i_Error_Number, 115);
  EXPECT_NE(Message_Text().find("Problem:  The value for a pile nodal depth is 10.0000 feet.\n"),
            std::string::npos);
  EXPECT_NE(Report_Text().find("Problem:  The value for a pile nodal depth is 10.0000 ft\n"),
            std::string::npos);
}

// A node depth a rounding error off an interface (above it in one unit
// system, on it in the other) takes the interface value, as the strength
// does: a clay under a layer without eps50 gets its own top value, not the
// upper layer's missing one (which would select the default).
TEST_F(SoilValues, PointValuesARoundingErrorOffAnInterfaceAreOnIt) {
  Two_Layers(SOIL_USER_PY, SOIL_STIFF_CLAY_AW);
  Set_Points(Soil_Layer.Soil_Eps50, {0.0, 0.0, 0.004, 0.008});
  Set_Points(Soil_Layer.Soil_Phi, {30.0, 30.0, 40.0, 40.0});
  // Unlike phi, k_rm is looked up for a given layer, here 2, so at the interface it takes that
  // layer's top value of 0.0003 and not the mean of 0.0002.
  Set_Points(Soil_Layer.Soil_k_rm, {0.0001, 0.0001, 0.0003, 0.0005});
  // The last depth is close to the limit of the tolerance: 9e-7 in off still counts as on the
  // interface, 1e-5 in off does not.
  for (double X : {120.0, 120.0 - 1e-12, 120.0 + 1e-12, 120.0 - 9e-7}) {
    SCOPED_TRACE(X);
    EXPECT_DOUBLE_EQ(fn_Eps50_at_Depth_X(X), 0.004);
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(X), 35.0);
    EXPECT_DOUBLE_EQ(fn_krm_at_Depth_X(X, 2), 0.0003);
  }
  // Beyond the tolerance the value is the upper layer's again.
  EXPECT_NEAR(fn_Eps50_at_Depth_X(120.0 - 1e-5), 0.0, kTol);
  EXPECT_NEAR(fn_Phi_at_Depth_X(120.0 - 1e-5), 30.0, kTol);
  EXPECT_EQ(i_Error_Number, 0);
}

// A node a rounding error above the ground surface is on it: the averages
// take their values at the ground instead of 0.
TEST_F(SoilValues, AveragesARoundingErrorAboveTheGroundAreAtIt) {
  Set_Layers({{SOIL_SOFT_CLAY, 24.0, 120.0}});
  Set_Points(Soil_Layer.Soil_Unit_Weight, {0.05, 0.07});
  Set_Points(Soil_Layer.Soil_Strength, {100.0, 200.0});
  for (double X : {24.0, 24.0 - 1e-12, 24.0 - 9e-7}) {
    SCOPED_TRACE(X);
    EXPECT_DOUBLE_EQ(fn_Avg_Unit_Weight_at_Depth_X(X), 0.05);
    // The bound is wider than kTol because the strength changes by 100 over 96 in, so 9e-7 in can
    // shift it by about 9e-7.
    EXPECT_NEAR(fn_Avg_c_at_Depth_X(X), 100.0, 1e-5);  // fn_c a hair above the point
  }
  EXPECT_EQ(fn_Avg_Unit_Weight_at_Depth_X(24.0 - 1e-5), 0.0);  // above the ground
  EXPECT_EQ(fn_Avg_c_at_Depth_X(24.0 - 1e-5), 0.0);
  EXPECT_EQ(i_Error_Number, 0);
}

TEST_F(SoilValues, RQDOutsideZeroToHundredIsInputError49) {
  Set_Layers({{SOIL_WEAK_ROCK, 0.0, 240.0}});
  Set_Points(Soil_Layer.Soil_RQD, {80.0, 120.0});
  // The range check applies to the interpolated value and not to the points: with 120 at the
  // bottom, 60 in still gives a valid 80 + 40 * 60 / 240 = 90, and only the depth that yields 110
  // is refused.
  EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(60.0), 90.0);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(fn_RQD_at_Depth_X(180.0), 0.0);  // 110 percent
  EXPECT_EQ(i_Error_Number, 149);
  EXPECT_NE(Report_Text().find("The interpolated value of RQD =   0.1100E+03 %\n"),
            std::string::npos);
}

TEST_F(SoilValues, MassiveRockStrengthAtInterfaces) {
  // qu column: 2000 above, 3000 below; strength column: 10 above, 40 below.
  const Interface_Case kCases[] = {
      {SOIL_MASSIVE_ROCK, SOIL_SOFT_CLAY, (2000.0 + 2 * 40.0) / 3.0, "rock over clay"},
      {SOIL_SOFT_CLAY, SOIL_MASSIVE_ROCK, (2 * 10.0 + 3000.0) / 3.0, "clay over rock"},
      {SOIL_MASSIVE_ROCK, SOIL_MASSIVE_ROCK, 2500.0, "rock over rock"},
      {SOIL_MASSIVE_ROCK, SOIL_FROZEN, 2000.0, "rock over frozen soil"},
      {SOIL_SAND, SOIL_MASSIVE_ROCK, 3000.0, "sand over rock"},
  };
  for (const Interface_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Two_Layers(c.i_Upper, c.i_Lower);
    Set_Points(Soil_Layer.Soil_qu_Rock, {1000.0, 2000.0, 3000.0, 5000.0});
    // A massive rock layer enters the interface rule with its qu and a clay layer with its
    // strength, the clay counting twice: rock over clay is (2000 + 2 * 40) / 3 = 693.3. Each
    // column also holds values for the other layer, so reading the wrong one shows.
    Set_Points(Soil_Layer.Soil_Strength, {10.0, 10.0, 40.0, 40.0});
    Soil_Run_State.b_AtNode = false;
    EXPECT_NEAR(fn_HB_qu_at_Depth_X(120.0), c.Expected, kTol);
    EXPECT_TRUE(Soil_Run_State.b_AtNode);
    // Inside a layer the qu column is interpolated whatever the layer's type, so the middle of
    // layer 2 gives (3000 + 5000) / 2 = 4000 in every case. The call must also clear the flag that
    // the interface call has just set.
    EXPECT_NEAR(fn_HB_qu_at_Depth_X(180.0), 4000.0, kTol);
    EXPECT_FALSE(Soil_Run_State.b_AtNode);
    EXPECT_EQ(i_Error_Number, 0);
  }
}

TEST_F(SoilValues, MultipliersFollowTheirRows) {
  Analysis_Options.UsePYModifiers = true;
  PY_Multiplier.i_Number_of_PY_Multipliers = 4;
  // Two rows at one depth make a step: the factors run linearly down to 10 in, then jump to those
  // of the third row. Below the last row the factor is 1, which leaves the curve unchanged.
  Set_Points(PY_Multiplier.rd_PY_Multiplier_Depth, {0.0, 10.0, 10.0, 20.0});
  Set_Points(PY_Multiplier.rd_p_Multiplier, {1.0, 0.5, 0.3, 0.3});
  Set_Points(PY_Multiplier.rd_y_Multiplier, {2.0, 4.0, 6.0, 6.0});
  EXPECT_DOUBLE_EQ(fn_p_Multiplier_at_Depth_X(5.0), 0.75);
  EXPECT_DOUBLE_EQ(fn_p_Multiplier_at_Depth_X(10.0), 0.3);  // the deeper row
  EXPECT_DOUBLE_EQ(fn_p_Multiplier_at_Depth_X(25.0), 1.0);
  EXPECT_DOUBLE_EQ(fn_y_Multiplier_at_Depth_X(5.0), 3.0);
  EXPECT_DOUBLE_EQ(fn_y_Multiplier_at_Depth_X(15.0), 6.0);
  // The rows stay in place, so the 1.0 that replaces 0.75 comes from the switch alone.
  Analysis_Options.UsePYModifiers = false;
  EXPECT_DOUBLE_EQ(fn_p_Multiplier_at_Depth_X(5.0), 1.0);
  Analysis_Options.UsePYModifiers = true;
  PY_Multiplier.i_Number_of_PY_Multipliers = 1;
  EXPECT_DOUBLE_EQ(fn_p_Multiplier_at_Depth_X(0.0), 1.0);
}

TEST_F(SoilValues, ConeResistanceAndUserCurveLookups) {
  Set_Layers({{SOIL_PIEDMONT, 0.0, 100.0}, {SOIL_PIEDMONT, 100.0, 300.0}});
  Set_Points(Soil_Layer.Soil_qc, {0.0, 0.0, 200.0, 600.0});
  // The layer is passed in, so only its own two points are used: 200 + 400 * 50 / 200 = 300. Past
  // 300 in the same slope goes on, 2 per inch, which gives 700 at 350 in.
  EXPECT_DOUBLE_EQ(fn_qc_at_Depth_X(2, 150.0), 300.0);
  EXPECT_DOUBLE_EQ(fn_qc_at_Depth_X(2, 350.0), 700.0);  // extended past the layer

  User_PY_Curve.i_Number_of_Points(3) = 3;
  Set_Points(User_PY_Curve.rd_Y(3), {0.0, 1.0, 2.0});
  Set_Points(User_PY_Curve.rd_P(3), {0.0, 10.0, 15.0});
  // The first argument is a deflection, despite the function's name, and the second is the curve
  // number. Past its last point the curve stays at 15, where the cone resistance above is extended
  // along its slope.
  EXPECT_DOUBLE_EQ(fn_Table_Value_at_Depth_X(0.0, 3), 0.0);
  EXPECT_DOUBLE_EQ(fn_Table_Value_at_Depth_X(0.5, 3), 5.0);
  EXPECT_DOUBLE_EQ(fn_Table_Value_at_Depth_X(1.5, 3), 12.5);
  EXPECT_DOUBLE_EQ(fn_Table_Value_at_Depth_X(3.0, 3), 15.0);

  // Both outputs start with values the first call must change, so one that is not written shows
  // up.
  double y = -1.0;
  bool b_In = false;
  fn_Interp_In_Range(1.5, 1.0, 2.0, 10.0, 20.0, y, b_In);
  EXPECT_TRUE(b_In);
  EXPECT_DOUBLE_EQ(y, 15.0);
  // Out of range the call has to overwrite y with 0, not leave the 15 of the call before; callers
  // must look at b_In, since 0 can also be a real result.
  fn_Interp_In_Range(2.5, 1.0, 2.0, 10.0, 20.0, y, b_In);
  EXPECT_FALSE(b_In);
  EXPECT_EQ(y, 0.0);
}

}  // namespace
