// Soft-clay criteria: moduli against Matlock's published curves, the report block, warnings, errors and the mended faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "soil/py_criteria.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/soil_code_routines.hpp"
#include "tests/soil/py_criterion_fixture.hpp"

namespace {

// The factor against the slope is written 0.70710678119 cos t / cos(pi/4 + t);
// its constant differs from 1/sqrt(2) by 5e-12 relative.
constexpr double kRelTol = 1e-11;

// The clay of both layers, US units of computation.
constexpr double kGamma = 50.0 / 1728.0;  // pci (50 pcf)
constexpr double kC1 = 1000.0 / 144.0;    // psi (1000 psf), layer 1
constexpr double kC2 = 1200.0 / 144.0;    // psi (1200 psf), layer 2
constexpr double kJ1 = 0.5;               // "SoftClyJ" J of layer 1
constexpr double kJ2 = 0.3;               // and of layer 2
constexpr double kEps50 = 0.01;
constexpr double kB = 24.0;               // in
constexpr double kEqTop2 = 200.0;         // in, equivalent top of layer 2

// Matlock (1970), as published: Np = 3 + gamma z / c + J z / b, at most 9
// (the sloping-ground factor applied before the cap); y50 = 2.5 b eps50;
// static p = 0.5 pu (y / y50)^(1/3) up to 8 y50 and pu beyond; cyclic: the
// same up to 3 y50, then 0.72 pu below the transition depth Xr = 6 c b /
// (gamma b + J c), or above it a straight fall to 0.72 pu z / Xr at 15 y50.
struct Matlock_Clay {
  double c, J, zeq, Factor;
  bool b_Cyclic;
};

double Matlock_p(const Matlock_Clay& M, double y) {
  const double Np = std::min(M.Factor * (3.0 + kGamma * M.zeq / M.c + M.J * M.zeq / kB), 9.0);
  const double pu = Np * M.c * kB;
  const double y50 = 2.5 * kB * kEps50;
  const double rd_Static = 0.5 * pu * std::pow(y / y50, 1.0 / 3.0);
  if (!M.b_Cyclic) return y > 8.0 * y50 ? pu : rd_Static;
  if (y <= 3.0 * y50) return rd_Static;
  const double p_cyc = 0.5 * std::pow(3.0, 1.0 / 3.0) * pu;
  const double Xr = 6.0 * M.c * kB / (kGamma * kB + M.J * M.c);
  if (M.zeq >= Xr) return p_cyc;
  const double p_res = p_cyc * M.zeq / Xr;
  if (y >= 15.0 * y50) return p_res;
  return p_cyc + (p_res - p_cyc) * (y - 3.0 * y50) / (12.0 * y50);
}

class SoftClay : public PY_Criterion_Test {
 protected:
  void Build_Clay(int i_Code, double rd_Slope_Deg = 0.0, double rd_Batter_Deg = 0.0) {
    Build(i_Code, i_Code, rd_Slope_Deg, rd_Batter_Deg, kEqTop2);
    Set_Points(Soil_Layer.Soil_Strength, {kC1, kC1, kC2, kC2});
    Set_Points(Soil_Layer.Soil_Unit_Weight, {kGamma, kGamma, kGamma, kGamma});
    Set_Points(Soil_Layer.Soil_Eps50, {kEps50, kEps50, kEps50, kEps50});
    Set_Points(Soil_Layer.Soil_J, {kJ1, kJ1, kJ2, kJ2});
  }
};

// Nodes checked: 30 in (layer 1), 150 in (layer 2, above Xr) and 300 in
// (layer 2: below the soft clay's Xr, above the J clay's) along the pile.
const Modulus_Case kModulusCases[] = {
    {"soft clay, static, small y", SOIL_SOFT_CLAY, false, 0.0, 0.0, 0.03},
    {"soft clay, static, 3.3 y50", SOIL_SOFT_CLAY, false, 0.0, 0.0, 2.0},
    {"soft clay, static, beyond 8 y50", SOIL_SOFT_CLAY, false, 0.0, 0.0, 6.0},
    {"soft clay, cyclic, 6.7 y50", SOIL_SOFT_CLAY, true, 0.0, 0.0, 4.0},
    {"soft clay, cyclic, beyond 15 y50", SOIL_SOFT_CLAY, true, 0.0, 0.0, 12.0},
    {"soft clay, static, 15 deg slope, down", SOIL_SOFT_CLAY, false, 15.0, 0.0, 1.0},
    {"soft clay, static, 15 deg slope, up", SOIL_SOFT_CLAY, false, 15.0, 0.0, -1.0},
    {"soft clay, cyclic, -10 deg slope", SOIL_SOFT_CLAY, true, -10.0, 0.0, 5.0},
    {"soft clay, static, 10 deg batter", SOIL_SOFT_CLAY, false, 0.0, 10.0, 1.5},
    {"J clay, static", SOIL_SOFT_CLAY_J, false, 0.0, 0.0, 2.0},
    {"J clay, cyclic", SOIL_SOFT_CLAY_J, true, 0.0, 0.0, 5.0},
    {"J clay, cyclic, 15 deg slope, up", SOIL_SOFT_CLAY_J, true, 15.0, 0.0, -12.0},
};

TEST_F(SoftClay, ModulusFollowsMatlocksCurve) {
  for (const Modulus_Case& Row : kModulusCases) {
    SCOPED_TRACE(Row.Name);
    Build_Clay(Row.i_Code, Row.rd_Slope_Deg, Row.rd_Batter_Deg);
    const double theta = (Row.rd_Slope_Deg - Row.rd_Batter_Deg) * kPi / 180.0;
    const double t = std::fabs(theta);
    // Moving with the slope the wedge is larger (1 + tan), against it smaller.
    double Factor = 1.0;
    if (t > 0.0) Factor = (Row.Y > 0.0) == (theta > 0.0) ? 1.0 / (1.0 + std::tan(t)) : 1.0 / (1.0 - std::tan(t));
    const bool b_J = Row.i_Code == SOIL_SOFT_CLAY_J;
    const auto Expected_p = [&](double z, double y) {
      Matlock_Clay M{kC1, b_J ? kJ1 : 0.5, z, Factor, Row.b_Cyclic};
      if (z > kLayerBreak) {
        M.c = kC2;
        M.J = b_J ? kJ2 : 0.5;
        const double Xr = 6.0 * M.c * kB / (kGamma * kB + M.J * M.c);
        // The soft clay leaves its equivalent depth below Xr; the J clay never does.
        M.zeq = (!b_J && z > Xr) ? z : kEqTop2 + (z - kLayerBreak);
      }
      return Matlock_p(M, y);
    };
    ASSERT_NO_FATAL_FAILURE(Expect_Modulus_At_Nodes(Row, kRelTol, Expected_p));
  }
  EXPECT_EQ(Warning_Log.i_Warning_Count(3041), 0);
}

// The curve takes y = |Y - sm| / ymult and gives Es = pmult p(y) / (ymult y);
// with soil movement the load term adds sm Es to the node's load.
TEST_F(SoftClay, MultipliersAndSoilMovementShapeTheModulus) {
  Build_Clay(SOIL_SOFT_CLAY);
  Analysis_Options.UseSoilMovement_ONE = true;
  Set_Multipliers(kPileLength, 0.5, 2.0);
  Move_Soil(2.5, 0.5, 3.0);
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  const double y = (2.5 - 0.5) / 2.0;
  const double Es = 0.5 * Matlock_p({kC1, 0.5, 30.0, 1.0, false}, y) / (2.0 * y);
  EXPECT_NEAR(Node_Soil_Springs.Es(3), Es, kRelTol * Es);
  EXPECT_NEAR(Node_Soil_Springs.Soil_Force(3), 3.0 + 0.5 * Es, kRelTol * Es);
}

// The same clay in SI units gives the same modulus: the straight start and the
// curve alike. 1 psi = 6.894757293168361 kPa.
TEST_F(SoftClay, SIRunGivesTheSameModulusAsUS) {
  constexpr double kInch = 0.0254;                     // m
  constexpr double kPsiToKPa = 6.894757293168361;
  constexpr double kPciToKNm3 = kPsiToKPa / kInch;
  for (int i_Code : {SOIL_SOFT_CLAY, SOIL_SOFT_CLAY_J}) {
    for (double Y : {0.0, 2.0}) {
      SCOPED_TRACE(std::to_string(i_Code) + " Y " + std::to_string(Y));
      double Es[2];
      for (int i_Units : {UNITS_US, UNITS_SI}) {
        const bool b_SI = i_Units == UNITS_SI;
        const double s = b_SI ? kInch : 1.0;
        Analysis_Options.IUNITS = i_Units;
        Set_Layers({{i_Code, 0.0, kLayerBreak * s}, {i_Code, kLayerBreak * s, kPileLength * s}});
        Set_Pile(kPileLength * s, kIncrements, kB * s, kB * s);
        const double c = b_SI ? kC1 * kPsiToKPa : kC1;
        const double g = b_SI ? kGamma * kPciToKNm3 : kGamma;
        Set_Points(Soil_Layer.Soil_Strength, {c, c, c, c});
        Set_Points(Soil_Layer.Soil_Unit_Weight, {g, g, g, g});
        Set_Points(Soil_Layer.Soil_Eps50, {kEps50, kEps50, kEps50, kEps50});
        Set_Points(Soil_Layer.Soil_J, {kJ1, kJ1, kJ1, kJ1});
        Layering_Correction.rd_Equivalent_Depth(2) = kLayerBreak * s;
        Deflect_All(Y * s);
        Compute_All_Layer_PY_Curves(1);
        ASSERT_EQ(i_Error_Number, 0);
        Es[b_SI ? 1 : 0] = Node_Soil_Springs.Es(7);
      }
      EXPECT_NEAR(Es[1], Es[0] * kPsiToKPa, 1e-12 * Es[1]);
    }
  }
}

// A J of 0 at the layer and no unit weight leave 6 c b / 0: the transition
// depth is infinite, and the cyclic curve stays at its plateau rather than
// falling to p_cyc z / infinity.
TEST_F(SoftClay, InfiniteTransitionDepthKeepsTheCyclicPlateau) {
  Build_Clay(SOIL_SOFT_CLAY_J);
  Set_Points(Soil_Layer.Soil_J, {0.0, 0.0, 0.0, 0.0});
  Set_Points(Soil_Layer.Soil_Unit_Weight, {0.0, 0.0, 0.0, 0.0});
  Analysis_Options.Loading = true;
  Deflect_All(20.0 * 0.6);  // 20 y50
  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  // With J = 0 and no weight, Np = 3 at every depth.
  const double pu = 3.0 * kC1 * kB;
  const double p_cyc = 0.5 * std::pow(3.0, 1.0 / 3.0) * pu;
  EXPECT_NEAR(Node_Soil_Springs.Es(3), p_cyc / 12.0, kRelTol * p_cyc);
}

// A layer top of zero strength and zero width: c b (3 + gamma z / c + J z / b)
// would be 0 x infinity. Strength and width zero everywhere give no
// resistance, a finite modulus and no error at the first node.
TEST_F(SoftClay, ZeroStrengthAtTheLayerTopGivesAFiniteResistance) {
  Build_Clay(SOIL_SOFT_CLAY);
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, kPileLength}});
  Set_Points(Soil_Layer.Soil_Strength, {0.0, kC1});
  Set_Pile(kPileLength, kIncrements, kB, kB);
  Deflect_All(1.0);
  Pile_Solution_State.i_Layer_First_Node = 1;
  Pile_Solution_State.i_Layer_Last_Node = 1;
  Compute_PY_Soft_Clay(1);
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Node_Soil_Springs.Es(1), 0.0);

  // No unit weight either: 6 c b / (c J + b gamma) is 0/0, and Xr is 2.5 b.
  Set_Points(Soil_Layer.Soil_Unit_Weight, {0.0, 0.0});
  Print_One_Depth(Compute_PY_Soft_Clay, 1, 0.0, 1);
  ASSERT_EQ(i_Error_Number, 0);
  const std::string Text = Report_Text();
  EXPECT_TRUE(Has_Line(Text, Parameter("Static pu_s for flat ground", "       0.000 lb/in"))) << Text;
  EXPECT_TRUE(Has_Line(Text, Parameter("Transition depth Xr", "       5.000 ft")));
}

TEST_F(SoftClay, DefaultEpsilon50FollowsTheStrengthClass) {
  struct Case {
    double rd_c_psf, Expected;
  };
  // y50 = 2.5 b eps50; at y = 8 y50 the static curve reaches pu = 9 c b deep down.
  const Case kCases[] = {{499.0, 0.02}, {500.0, 0.01}, {600.0, 0.01}, {1000.0, 0.005},
                         {1249.0, 0.005}};
  for (const Case& Row : kCases) {
    SCOPED_TRACE(Row.rd_c_psf);
    Build_Clay(SOIL_SOFT_CLAY);
    const double c = Row.rd_c_psf / 144.0;
    Set_Points(Soil_Layer.Soil_Strength, {c, c, c, c});
    Set_Points(Soil_Layer.Soil_Eps50, {0.0, 0.0, 0.0, 0.0});
    const double y50 = 2.5 * kB * Row.Expected;
    Deflect_All(y50);  // p = 0.5 pu at y50
    Compute_All_Layer_PY_Curves(1);
    ASSERT_EQ(i_Error_Number, 0);
    const double pu = 9.0 * c * kB;  // node 41 at 600 in lies far below Xr
    EXPECT_NEAR(Node_Soil_Springs.Es(41), 0.5 * pu / y50, kRelTol * pu / y50);
  }
}

TEST_F(SoftClay, HighStrengthWarnsExceptOnAnInterface) {
  for (int i_Code : {SOIL_SOFT_CLAY, SOIL_SOFT_CLAY_J}) {
    SCOPED_TRACE(i_Code);
    Warning_Log.Reset();
    Build_Clay(i_Code);
    const double c = 1300.0 / 144.0;
    Set_Points(Soil_Layer.Soil_Strength, {c, c, kC2, kC2});
    // Only the node on the interface (z = 120, node 9) has layer 1's strength.
    Pile_Solution_State.i_Layer_First_Node = 9;
    Pile_Solution_State.i_Layer_Last_Node = 9;
    Soil_Code_Routines_Of(i_Code).Criterion(1);
    EXPECT_EQ(Warning_Log.i_Warning_Count(3041), 0);
    Pile_Solution_State.i_Layer_First_Node = 8;
    Soil_Code_Routines_Of(i_Code).Criterion(1);
    EXPECT_EQ(Warning_Log.i_Warning_Count(3041), 1);
  }
  // 60 kPa in an SI run.
  Analysis_Options.IUNITS = UNITS_SI;
  Set_Unit_Labels(UNITS_SI);
  Build_Clay(SOIL_SOFT_CLAY);
  Set_Points(Soil_Layer.Soil_Strength, {60.0, 60.0, 60.0, 60.0});
  Compute_All_Layer_PY_Curves(1);
  EXPECT_GT(Warning_Log.i_Warning_Count(3042), 0);
}

struct Strength_Error_Case {
  int i_Code;
  int i_Error;
  const char* Heading;
  const char* Report_Line;   // differs between the two files for error 12
  const char* Message_Line;
};

TEST_F(SoftClay, NoStrengthAfterTheFirstNodeIsAnInputError) {
  const Strength_Error_Case kCases[] = {
      {SOIL_SOFT_CLAY, 112, "**** Input Data Error No. 12 ****",
       "p-y curve using the soft clay criteria.", "p-y curve using the Matlock soft clay criteria."},
      {SOIL_SOFT_CLAY_J, 171, "**** Input Data Error No. 71 ****",
       "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
       "Problem:  A negative or zero value of cohesion was input for a soft clay with J."},
  };
  for (const Strength_Error_Case& Row : kCases) {
    SCOPED_TRACE(Row.i_Error);
    Build_Clay(Row.i_Code);
    Set_Points(Soil_Layer.Soil_Strength, {0.0, 0.0, kC2, kC2});
    Node_Soil_Springs.Es(2) = -1.0;
    Pile_Solution_State.i_Layer_First_Node = 1;
    Pile_Solution_State.i_Layer_Last_Node = 8;
    Soil_Code_Routines_Of(Row.i_Code).Criterion(1);
    EXPECT_EQ(i_Error_Number, Row.i_Error);
    EXPECT_EQ(Node_Soil_Springs.Es(1), 0.0);   // the first node is exempt
    EXPECT_EQ(Node_Soil_Springs.Es(2), -1.0);  // the error stops the layer
    const std::string Report = Report_Text();
    const std::string Messages = Message_Text();
    EXPECT_TRUE(Has_Line(Report, Row.Heading));
    EXPECT_TRUE(Has_Line(Report, Row.Report_Line));
    EXPECT_TRUE(Has_Line(Messages, Row.Message_Line)) << Messages;
    // Reopen the run files for the next row.
    TearDown();
    SetUp();
  }
}

// 1/(1 - tan t) is infinite at 45 degrees and negative beyond.
TEST_F(SoftClay, SlopeOf45DegreesIsAnInputError) {
  for (double rd_Slope : {45.0, 50.0, -60.0}) {
    SCOPED_TRACE(rd_Slope);
    Build_Clay(SOIL_SOFT_CLAY, rd_Slope);
    Compute_All_Layer_PY_Curves(1);
    EXPECT_EQ(i_Error_Number, 137);
  }
  Build_Clay(SOIL_SOFT_CLAY_J, 44.0);
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_NE(Report_Text().find("Soil layer 1 (SoftClay): the effective slope angle (ground slope "
                               "minus pile batter) of 60.000 degrees"),
            std::string::npos);
}

// A zero y-multiplier leaves the modulus 0/0: runtime error 34 names the node.
TEST_F(SoftClay, ModulusThatIsNotANumberIsARuntimeError) {
  Build_Clay(SOIL_SOFT_CLAY);
  Set_Multipliers(kPileLength, 1.0, 0.0);
  Deflect_All(1.0);
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 234);
  const std::string Text = Report_Text();
  EXPECT_TRUE(Has_Line(Text, "**** Runtime Error No. 34 ****"));
  EXPECT_TRUE(Has_Line(Text, "The computed value of soil modulus computed in soft clay is "
                             "not-a-number for node number 1"));
}

// ---- Report blocks ----

TEST_F(SoftClay, ReportBlockOnSlopingGroundGivesBothDirections) {
  Build_Clay(SOIL_SOFT_CLAY, 15.0, 0.0);
  const double d = 60.0;  // in, layer 1
  Print_One_Depth(Compute_PY_Soft_Clay, 1, d, 2);
  ASSERT_EQ(i_Error_Number, 0);
  const double t = 15.0 * kPi / 180.0;
  const double y50 = 0.6;
  const double Np = 3.0 + kGamma * d / kC1 + 0.5 * d / kB;
  const double Xr = 6.0 * kC1 * kB / (kGamma * kB + 0.5 * kC1);
  const std::string Text = Report_Text();
  const std::string kTitle = "p-y Curve Computed Using the Soft Clay Criteria for Static Loading";
  const std::string Block_Start = "\n\n" + kTitle + "\n\n";
  const std::size_t i_First = Text.find(Block_Start);
  ASSERT_NE(i_First, std::string::npos);
  EXPECT_NE(Text.find(Block_Start, i_First + 1), std::string::npos);  // the (-) block
  std::string Expected;
  for (const std::string& Line : {
           Parameter("Soil Layer Number", "           1"),
           Parameter("Depth of top of Layer 1 below pile head", "       0.000 ft"),
           Parameter("Depth of p-y curve below pile head", "       5.000 ft"),
           Parameter("Depth of p-y curve below ground surface", "       5.000 ft"),
           Parameter("Equiv. depth of p-y curve below ground surface", "       5.000 ft"),
           Parameter("Ground slope angle", "      15.000 degrees"),
           Parameter("Pile batter angle", "       0.000 degrees"),
           Parameter("Effective slope angle", "      15.000 degrees"),
           Parameter("Direction of movement", "    Positive"),
           Parameter("Pile diameter", "      24.000 in"),
           Parameter("Average effective unit weight", F(kGamma, 12, 5) + " pci"),
           Parameter("Average effective unit weight", "      50.000 pcf"),
           Parameter("Undrained cohesion", F(kC1, 12, 3) + " psi"),
           Parameter("Undrained cohesion", "    1000.000 psf"),
           Parameter("Epsilon_50", "      0.0100"),
           Parameter("J (default value)", "      0.5000"),
           Parameter("Transition depth Xr", F(Xr / 12.0, 12, 3) + " ft"),
           Parameter("Static pu_s for flat ground", F(Np * kC1 * kB, 12, 3) + " lb/in"),
           Parameter("Static pu_d for flat ground", F(9.0 * kC1 * kB, 12, 3) + " lb/in"),
           Parameter("y_50", "     0.60000 in"),
           Parameter("p-multiplier", "       1.000"),
           Parameter("y-multiplier", "       1.000"),
           Parameter("Positive-y Sloping Ground Factor", F(1.0 / (1.0 + std::tan(t)), 12, 3)),
           Parameter("Negative-y Sloping Ground Factor", F(1.0 / (1.0 - std::tan(t)), 12, 3)),
           Parameter("Sloping Ground Factor", F(1.0 / (1.0 + std::tan(t)), 12, 3)),
           Parameter("Positive-y, static pu",
                     F(Np / (1.0 + std::tan(t)) * kC1 * kB, 12, 3) + " lb/in"),
           std::string(), std::string("   y, inches         p, lbs/in   ")})
    Expected += Line + "\n";
  EXPECT_EQ(Text.substr(i_First + Block_Start.size(), Expected.size()), Expected);
  EXPECT_NE(Text.find(Parameter("Direction of movement", "    Negative")),
            std::string::npos);

  // The plot holds the (+) curve then the (-) curve, each on the static
  // deflections (2 (j - 1) / 15)^3 y50, 8.5 y50 last.
  const std::string Plot = Plot_Text();
  const auto Points = Plot_Points(Plot);
  ASSERT_EQ(Points.size(), 34u);
  for (int d_i = 0; d_i < 2; ++d_i) {
    const double Factor = d_i == 0 ? 1.0 / (1.0 + std::tan(t)) : 1.0 / (1.0 - std::tan(t));
    Matlock_Clay M{kC1, 0.5, d, Factor, false};
    for (int j = 2; j <= 17; ++j) {
      SCOPED_TRACE(std::to_string(d_i) + " " + std::to_string(j));
      const double r = 2.0 * (j - 1) / 15.0;
      const double y = (j == 17 ? 8.5 : r * r * r) * y50;
      Expect_Plot_Near(Points[d_i * 17 + j - 1].y, y);
      Expect_Plot_Near(Points[d_i * 17 + j - 1].p, Matlock_p(M, y));
    }
  }
  EXPECT_NE(Plot.find("Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. 1\n"),
            std::string::npos);
  EXPECT_NE(Plot.find("Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. 2\n"),
            std::string::npos);
  EXPECT_NE(Plot.find("Line 8(17): y(in), p(lb/in), for soft clay\n"), std::string::npos);
}

// One cycle of "Loading CYCLIC": the static title without the cycle lines, yet
// the cyclic deflections 3 ((j - 1) / 14)^3, 15 and 16 y50 and the cyclic curve.
TEST_F(SoftClay, OneCycleKeepsTheStaticTitleButTheCyclicCurve) {
  Build_Clay(SOIL_SOFT_CLAY);
  Analysis_Options.Loading = true;
  Analysis_Options.rd_Number_of_Cycles = 1.0;
  Print_One_Depth(Compute_PY_Soft_Clay, 1, 60.0, 1);
  ASSERT_EQ(i_Error_Number, 0);
  const std::string Text = Report_Text();
  EXPECT_NE(Text.find("for Static Loading"), std::string::npos);
  EXPECT_EQ(Text.find("Number of cycles"), std::string::npos);
  EXPECT_EQ(Text.find("cyclic pu"), std::string::npos);
  const auto Points = Plot_Points(Plot_Text());
  ASSERT_EQ(Points.size(), 17u);
  Matlock_Clay M{kC1, 0.5, 60.0, 1.0, true};
  for (int j = 2; j <= 17; ++j) {
    SCOPED_TRACE(j);
    const double r = (j - 1) / 14.0;
    const double y = (j <= 15 ? 3.0 * r * r * r : (j == 16 ? 15.0 : 16.0)) * 0.6;
    Expect_Plot_Near(Points[j - 1].y, y);
    Expect_Plot_Near(Points[j - 1].p, Matlock_p(M, y));
  }
}

TEST_F(SoftClay, ReportBlockOfTheJClayIsCyclicWithItsOwnTexts) {
  Build_Clay(SOIL_SOFT_CLAY_J);
  Analysis_Options.Loading = true;
  Analysis_Options.rd_Number_of_Cycles = 100.0;
  const double d = 300.0;  // layer 2, equivalent depth 380 in
  Print_One_Depth(Compute_PY_Soft_Clay_With_J, 2, d, 1);
  ASSERT_EQ(i_Error_Number, 0);
  const std::string Text = Report_Text();
  const double zeq = kEqTop2 + d - kLayerBreak;
  const double Np = 3.0 + kGamma * zeq / kC2 + kJ2 * zeq / kB;
  Expect_Lines(Text, {
      std::string("p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"),
      Parameter("Depth of top of Layer 2 below pile head", "      10.000 ft"),
      Parameter("Equiv. depth of p-y curve below ground surface", F(zeq / 12.0, 12, 3) + " ft"),
      Parameter("Average effective unit weight", "    50.00000 pcf"),
      Parameter("Undrained cohesion", "    1200.000 psf"),
      Parameter("Epsilon_50", "       0.010"),
      Parameter("J parameter", "       0.300"),
      Parameter("pu_s", F(Np * kC2 * kB, 12, 3) + " lb/in"),
      Parameter("Number of cycles of loading", "         100"),
      Parameter("pu_cyclic",
                F(0.5 * std::cbrt(3.0) * std::min(Np, 9.0) * kC2 * kB, 12, 3) + " lb/in"),
  });
  EXPECT_EQ(Text.find("Transition depth"), std::string::npos);
  const std::string Plot = Plot_Text();
  EXPECT_NE(Plot.find("Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1\n"),
            std::string::npos);
  EXPECT_NE(Plot.find("Line 8(2): y(in), p(lb/in), for API soft clay\n"), std::string::npos);
  const double kCyclicY[17] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                               1.0, 1.5, 2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
  const auto Points = Plot_Points(Plot);
  ASSERT_EQ(Points.size(), 17u);
  Matlock_Clay M{kC2, kJ2, zeq, 1.0, true};
  for (int j = 2; j <= 17; ++j) {
    SCOPED_TRACE(j);
    Expect_Plot_Near(Points[j - 1].y, kCyclicY[j - 1] * 0.6);
    Expect_Plot_Near(Points[j - 1].p, Matlock_p(M, kCyclicY[j - 1] * 0.6));
  }
}

TEST_F(SoftClay, SIReportPrintsTheDiameterInMillimetres) {
  Analysis_Options.IUNITS = UNITS_SI;
  Set_Unit_Labels(UNITS_SI);
  Build_Clay(SOIL_SOFT_CLAY);
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 20.0}});
  Set_Pile(20.0, kIncrements, 0.6, 0.6);
  Set_Points(Soil_Layer.Soil_Strength, {20.0, 20.0});
  Set_Points(Soil_Layer.Soil_Unit_Weight, {8.0, 8.0});
  Print_One_Depth(Compute_PY_Soft_Clay, 1, 3.0, 1);
  ASSERT_EQ(i_Error_Number, 0);
  const std::string Text = Report_Text();
  EXPECT_TRUE(Has_Line(Text, Parameter("Pile diameter", "     600.000 mm")));
  EXPECT_TRUE(Has_Line(Text, Parameter("y_50", "     0.01500 m")));
  EXPECT_TRUE(Has_Line(Text, Parameter("Depth of p-y curve below pile head", "       3.000 m")));
  EXPECT_TRUE(Has_Line(Text, Parameter("Undrained cohesion", "      20.000 kPa")));
  EXPECT_EQ(Text.find("psf"), std::string::npos);
  EXPECT_NE(Plot_Text().find("Line 8(1): y(m),  p(kN/m),  for soft clay"),
            std::string::npos);
}

}  // namespace
