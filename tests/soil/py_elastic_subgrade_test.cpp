// Elastic subgrade criterion: moduli per node against k b by hand, the soil-force term, a negative k, and the printed curve.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "soil/py_criteria.hpp"
#include "soil/py_dispatch.hpp"
#include "tests/soil/soil_fixture.hpp"

namespace {

constexpr double kRelTol = 1e-12;  // a handful of roundings per modulus

class ElasticSubgrade : public Soil_Test {};

// k rises from 0 at the pile head by 10 pci per inch of depth; the pile is
// battered and tapers from 24 in to 36 in, so the modulus must take k at the
// vertical depth and the width at the depth along the pile.
TEST_F(ElasticSubgrade, ModulusIsKTimesWidthAtEveryNode) {
  const double rd_Batter = 0.3;  // radians
  Set_Layers({{SOIL_ELASTIC_SUBGRADE, 0.0, 600.0}});
  Set_Points(Soil_Layer.Soil_k_Elastic, {0.0, 6000.0});
  Pile_Batter_And_Slope.rd_Pile_Batter_Angle = rd_Batter;
  Set_Pile(600.0, 40, 24.0, 36.0);
  // The spring is linear: the deflections must not matter.
  for (int i = 1; i <= 41; ++i) Node_Results.Y(i) = 0.01 * i * i;

  Compute_All_Layer_PY_Curves(1);
  ASSERT_EQ(i_Error_Number, 0);
  for (int i = 1; i <= 41; ++i) {
    SCOPED_TRACE(i);
    const double x = (i - 1) * 15.0;            // along the pile, in
    const double z = x * std::cos(rd_Batter);   // vertical, in
    const double b = 24.0 + x / 50.0;           // width at x, in
    const double Expected = 10.0 * z * b;       // Es = k b, lb/in^2
    EXPECT_NEAR(Node_Soil_Springs.Es(i), Expected, kRelTol * (1.0 + Expected));
  }
  EXPECT_DOUBLE_EQ(Soil_Run_State.rd_Pile_Diameter, 36.0);  // the last node evaluated
}

TEST_F(ElasticSubgrade, MultipliersScaleTheModulus) {
  Set_Layers({{SOIL_ELASTIC_SUBGRADE, 0.0, 480.0}});
  Set_Points(Soil_Layer.Soil_k_Elastic, {100.0, 100.0});
  Set_Pile(480.0, 40, 12.0, 12.0);
  struct Case {
    double pmult, ymult, Expected;
  };
  const Case kCases[] = {{1.0, 1.0, 1200.0}, {0.5, 1.0, 600.0}, {1.0, 2.0, 600.0}, {0.5, 2.0, 300.0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.pmult) + " " + std::to_string(c.ymult));
    Set_Multipliers(480.0, c.pmult, c.ymult);
    Compute_All_Layer_PY_Curves(1);
    EXPECT_DOUBLE_EQ(Node_Soil_Springs.Es(1), c.Expected);
    EXPECT_DOUBLE_EQ(Node_Soil_Springs.Es(41), c.Expected);
  }
}

// The soil-force term adds Es sm to the load the caller left at the node
// (conventional or factored) and never replaces it.
TEST_F(ElasticSubgrade, SoilForceKeepsTheCallersLoad) {
  Set_Layers({{SOIL_ELASTIC_SUBGRADE, 0.0, 480.0}});
  Set_Points(Soil_Layer.Soil_k_Elastic, {100.0, 100.0});
  Set_Pile(480.0, 40, 12.0, 12.0);
  for (int i = 1; i <= 41; ++i) {
    Pile_Nodes.sm(i) = 0.5;
    Node_Soil_Springs.Distributed_Load(i) = 3.0;
    Node_Soil_Springs.Soil_Force(i) = 99.0;
  }
  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(Node_Soil_Springs.Soil_Force(20), 99.0);  // no soil movement: untouched

  Analysis_Options.UseSoilMovement_ONE = true;
  Compute_All_Layer_PY_Curves(1);
  for (int i = 1; i <= 41; ++i) EXPECT_DOUBLE_EQ(Node_Soil_Springs.Soil_Force(i), 3.0 + 0.5 * 1200.0);
  EXPECT_DOUBLE_EQ(Node_Soil_Springs.Distributed_Load(20), 3.0);
}

// The profile ends at 240 in, above the 600 in pile; the line of k through the
// layer's points reaches 0 at 480 in and would be negative below.
TEST_F(ElasticSubgrade, NegativeModulusIsAnInputError) {
  Set_Layers({{SOIL_ELASTIC_SUBGRADE, 0.0, 240.0}});
  Set_Points(Soil_Layer.Soil_k_Elastic, {200.0, 100.0});
  Set_Pile(600.0, 40, 12.0, 12.0);
  for (int i = 1; i <= 41; ++i) Node_Soil_Springs.Es(i) = -1.0;

  Compute_All_Layer_PY_Curves(1);
  EXPECT_EQ(i_Error_Number, 137);
  EXPECT_DOUBLE_EQ(Node_Soil_Springs.Es(17), (200.0 - 240.0 * 100.0 / 240.0) * 12.0);
  EXPECT_EQ(Node_Soil_Springs.Es(33), 0.0);   // z = 480: k = 0 is a valid spring
  EXPECT_EQ(Node_Soil_Springs.Es(34), -1.0);  // z = 495: the error stops the walk
  const std::string Text = Report_Text();
  EXPECT_NE(Text.find("Soil layer 1 (Elast SG): its subgrade moduli give k = -6.250 pci at "
                      "41.250 ft below the pile head; k must not be negative."),
            std::string::npos);
}

// One output depth at 10 ft in a layer of constant k = 100 pci, pile 24 in wide.
class ElasticSubgradeReport : public ElasticSubgrade {
 protected:
  void Print_One_Curve(double rd_Depth) {
    Set_Layers({{SOIL_ELASTIC_SUBGRADE, 0.0, 480.0}});
    Set_Points(Soil_Layer.Soil_k_Elastic, {100.0, 100.0});
    Set_Pile(480.0, 40, 24.0, 24.0);
    Node_Soil_Springs.Es(1) = 50000.0;
    Print_One_Depth(Compute_PY_Elastic_Subgrade, 1, rd_Depth, 1);
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Node_Soil_Springs.Es(1), 50000.0);  // report mode writes no modulus
  }
};

std::string Row(const std::string& y, const std::string& p) {
  return "  " + std::string(12 - y.size(), ' ') + y + "      " + std::string(12 - p.size(), ' ') + p;
}

TEST_F(ElasticSubgradeReport, PrintsTheBlockAndSeventeenPoints) {
  Print_One_Curve(120.0);
  // y_j = 0.0125 b (j - 1) = 0.3 (j - 1) in; p = k b y = 2400 y lb/in.
  const char* kRows[17][2] = {
      {"0.00000", "0.00000"},  {"0.30000", "720.00000"},   {"0.60000", "1440.00000"},
      {"0.90000", "2160.00000"}, {"1.20000", "2880.00000"}, {"1.50000", "3600.00000"},
      {"1.80000", "4320.00000"}, {"2.10000", "5040.00000"}, {"2.40000", "5760.00000"},
      {"2.70000", "6480.00000"}, {"3.00000", "7200.00000"}, {"3.30000", "7920.00000"},
      {"3.60000", "8640.00000"}, {"3.90000", "9360.00000"}, {"4.20000", "10080.00000"},
      {"4.50000", "10800.00000"}, {"4.80000", "11520.00000"}};
  std::string Expected = "\n\np-y Curve for Elastic Subgrade\n\n";
  for (const std::string& Line :
       {Parameter("Soil Layer Number", "         1"),
        Parameter("Depth of top of Layer 1 below pile head", "       0.000 ft"),
        Parameter("Depth of p-y curve below pile head", "      10.000 ft"),
        Parameter("Depth of p-y curve below ground surface", "      10.000 ft"),
        Parameter("Pile diameter", "      24.000 in"),
        Parameter("Elastic subgrade modulus", "     100.000 pci"),
        Parameter("p-multiplier", "     1.00000"), Parameter("y-multiplier", "     1.00000"),
        std::string(), std::string("   y, inches         p, lbs/in   "),
        std::string("---------------   ---------------")})
    Expected += Line + "\n";
  for (const auto& r : kRows) Expected += Row(r[0], r[1]) + "\n";
  EXPECT_EQ(Report_Text(), Expected);

  const auto Plot_Lines = Lines_Of(Plot_Text());
  ASSERT_EQ(Plot_Lines.size(), 18u);
  EXPECT_EQ(Plot_Lines[0], "  0.1200000E+03   17" + std::string(84, ' ') +
                               "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points "
                               "on curve no. 1");
  const std::string kLine8 = std::string(74, ' ');
  EXPECT_EQ(Plot_Lines[1], "  0.0000000E+00  0.0000000E+00" + kLine8 +
                               "Line 8(1): y(in), p(lb/in), for elastic subgrade");
  EXPECT_EQ(Plot_Lines[17], "  0.4800000E+01  0.1152000E+05" + kLine8 +
                                "Line 8(17): y(in), p(lb/in), for elastic subgrade");
}

TEST_F(ElasticSubgradeReport, SIRunPrintsMetricUnits) {
  Analysis_Options.IUNITS = UNITS_SI;
  Set_Unit_Labels(UNITS_SI);
  Print_One_Curve(3.0);
  const std::string Text = Report_Text();
  for (const std::string& Line :
       {Parameter("Depth of top of Layer 1 below pile head", "       0.000 m"),
        Parameter("Depth of p-y curve below pile head", "       3.000 m"),
        Parameter("Pile diameter", "      24.000 m"),
        Parameter("Elastic subgrade modulus", "     100.000 kN/m3"),
        std::string("   y, meters          p, kN/m    ")}) {
    SCOPED_TRACE(Line);
    EXPECT_NE(Text.find("\n" + Line + "\n"), std::string::npos);
  }
  const auto Plot_Lines = Lines_Of(Plot_Text());
  ASSERT_EQ(Plot_Lines.size(), 18u);
  EXPECT_NE(Plot_Lines[0].find("Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on "
                               "curve no. 1"),
            std::string::npos);
  EXPECT_NE(Plot_Lines[2].find("Line 8(2): y(m),  p(kN/m),  for elastic subgrade"),
            std::string::npos);
}

}  // namespace
