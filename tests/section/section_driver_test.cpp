// Section driver through QGO: the state, capacities and report block of each section type.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "input/section_records.hpp"
#include "section/rebar_positions_report.hpp"
#include "section/section_state.hpp"
#include "tests/section/section_report_text.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

constexpr double kPi = 3.141592653589793;

const std::string kConcreteUS = "4000\n0.75\nUse default concrete tensile strength\n"
                                "Use internal stress-strain curve for concrete\n";
const std::string kConcreteSI = "27579.03\n19.05\nUse default concrete tensile strength\n"
                                "Use internal stress-strain curve for concrete\n";
// n bundles of nb bars of 1.0 in (0.79 in2), cover 3 in, fy 60 ksi.
std::string Cage_US(int n, int nb) {
  return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n" +
         std::to_string(n) + "\n" + std::to_string(nb) + "\n1.0\n0.79\n3.0\n0.0\n";
}
// Section k of a run: number, type and its records.
std::string Shaft_US(int k, const std::string& Cage) {
  return std::to_string(k) + "\n1\n40.0\n0\n36.0\n" + kConcreteUS + Cage;
}
std::string Pipe_US(int k) { return std::to_string(k) + "\n4\n10.0\n0\n24.0\n0.5\n36000\n29000000\n"; }

const Pile_Section_Data& Record(int s) { return Pile_Section.Section(s); }

TEST(SectionDriver, DrilledShaftBlockAndCapacitiesInUSUnits) {
  const QGO_Run Run = Run_QGO(EI_Only_Input("USCS", "1\n" + Shaft_US(1, Cage_US(12, 1))));
  ASSERT_LE(Run.i_Result, 0) << Run.Messages;
  // 12 bars of 1 in on a circle of radius (36 - 1)/2 - 3 = 14.5: neighbours
  // 30 degrees apart, clear spacing 29 sin 15 - 1 = 6.505752 in.
  const std::string Block =
      Heading("Dimensions and Properties of Drilled Shaft (Bored Pile):") +
      V("Length of Section", "   40.000000", "ft") + V("Shaft Diameter ", "   36.000000", "in") +
      V("Concrete Cover Thickness", "    3.000000", "in") +
      V("Number of Reinforcing Bars", "          12", "bars") +
      V("Yield Stress of Reinforcing Bars", "      60000.", "psi") +
      V("Modulus of Elasticity of Reinforcing Bars", "   29000000.", "psi") +
      V("Gross Area of Shaft", "       1018.", "sq. in.") +
      V("Total Area of Reinforcing Steel", "    9.480000", "sq. in.") +
      V("Area Ratio of Steel Reinforcement ", "        0.93", "percent") +
      V("Edge-to-Edge Bar Spacing", "    6.505752", "in") +
      V("Maximum Concrete Aggregate Size", "    0.750000", "in") +
      Glued("Ratio of Bar Spacing to Aggregate Size", "        8.67", "") +
      V("Offset of Center of Rebar Cage from Center of Pile", "      0.0000", "in") +
      Heading("Axial Structural Capacities:") +
      Capacity("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", "    3997.346", "kips") +
      Capacity("Tensile Load for Cracking of Concrete", "    -451.119", "kips") +
      Capacity("Nominal Axial Tensile Capacity", "    -568.800", "kips") + "\n\n" +
      "Reinforcing Bar Dimensions and Positions Used in Computations:\n\n"
      "     Bar          Bar Diam.      Bar Area          X              Y     \n"
      "    Number         inches         sq. in.        inches         inches  \n"
      "  ----------     ----------     ----------     ----------     ----------\n"
      "      1            1.000000       0.790000      14.500000        0.00000\n"
      "      2            1.000000       0.790000      12.557368       7.250000\n";
  EXPECT_TRUE(Contains(Run.Report, "Pile Section No. 1:\n-------------------\n" + Block))
      << Run.Report.substr(0, 6000);
  EXPECT_TRUE(Contains(Run.Report, "NOTE: The positions of the above rebars were computed by "
                                   "Quarn\n\nMinimum spacing between any two bars not equal to "
                                   "zero =  6.506 inches\nbetween bars "));
  EXPECT_TRUE(Contains(Run.Report, "Ratio of bar spacing to maximum aggregate size = 8.67\n\n"));
  // Capacities in lbs: 0.85 x 4 x (1017.876 - 9.48) + 60 x 9.48 kips.
  EXPECT_NEAR(Record(1).Axial_Capacity_Compression, 3997346.467, 1e-3);
  EXPECT_NEAR(Record(1).Axial_Capacity_Tension, -568800.0, 1e-6);
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  EXPECT_NEAR(S.Fr, -0.474342, 1e-6);
  EXPECT_NEAR(S.Ec, 3604.997, 1e-3);
  EXPECT_EQ(S.Section_Kind, KIND_CIRCLE);
}

// A capacity line of the report: its 12-character value.
struct Capacity_Case {
  const char* Name;
  std::string Sections;
  std::vector<std::string> Lines;  // whole lines expected in the report
};

TEST(SectionDriver, CapacitiesOfBarCasingAndPipeSections) {
  const std::string Eight_Bars =
      "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n"
      "29000000\n8\n1 1 1.128 1.0 -14 -9\n2 2 1.128 1.0 0 -9\n3 3 1.128 1.0 14 -9\n"
      "4 4 1.128 1.0 -14 9\n5 5 1.128 1.0 0 9\n6 6 1.128 1.0 14 9\n7 7 1.128 1.0 -14 0\n"
      "8 8 1.128 1.0 14 0\n";
  const std::string Concrete_5 = "5000\n0.75\nUse default concrete tensile strength\n"
                                 "Use internal stress-strain curve for concrete\n";
  const Capacity_Case kCases[] = {
      // 0.85 x 5 x (864 - 8) + 60 x 8; -60 x 8; -7.5 sqrt(5000); 8 / 8.64.
      {"rectangle 36 x 24", "1\n1\n0\n40.0\n0\n36.0\n24.0\n" + Concrete_5 + Eight_Bars,
       {Capacity("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", "    4118.000", "kips"),
        Capacity("Nominal Axial Tensile Capacity", "    -480.000", "kips"),
        V("Modulus of Rupture of Concrete", " -530.330086", "psi"),
        V("Area Ratio of Steel Reinforcement", "    0.925926", "percent")}},
      // 36 x 55.763 + 0.85 x 4 x (pi/4 35^2 - 9.48) + 60 x 9.48; -(36 x 55.763 + 568.8).
      {"casing 36 x 0.5", "1\n1\n2\n40.0\n0\n36.0\n0.5\n36000\n29000000\n" + kConcreteUS +
                              Cage_US(12, 1),
       {Capacity("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", "    5815.229", "kips"),
        Capacity("Nominal Axial Tensile Capacity", "   -2576.278", "kips")}},
      // pi/4 (24^2 - 23^2) = 36.914 in2; I = 2549.4 in4; Z = (24^3 - 23^3)/6 = 276.167 in3.
      {"pipe 24 x 0.5", "1\n" + Pipe_US(1),
       {V("Cross-sectional Area", "   36.913714", "sq. in."),
        V("Elastic Bending Stiffness", "   73931247.", "kip-in^2"),
        Glued("Plastic Modulus, Z", "  276.166667", "in^3"),
        Glued("Plastic Moment Capacity = Fy Z", "       9942.", "in-kip"),
        Capacity("Nom. Axial Structural Capacity = Fy As", "    1328.894", "kips"),
        Capacity("Nominal Axial Tensile Capacity", "   -1328.894", "kips")}},
  };
  for (const Capacity_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const QGO_Run Run = Run_QGO(EI_Only_Input("USCS", c.Sections));
    ASSERT_LE(Run.i_Result, 0) << Run.Messages;
    for (const std::string& Line : c.Lines) EXPECT_TRUE(Contains(Run.Report, "\n" + Line)) << Line;
  }
}

TEST(SectionDriver, SteelPipeBlockInSIUnits) {
  const QGO_Run Run = Run_QGO(
      EI_Only_Input("SI", "1\n1\n4\n12.192\n0\n609.6\n12.7\n248211\n199948000\n"));
  ASSERT_LE(Run.i_Result, 0) << Run.Messages;
  const std::string Block =
      Heading("Dimensions and Properties of Steel Pipe Pile:") +
      V("Length of Section", "   12.192000", "m") +
      V("Outer Diameter of Pipe", "    0.609600", "m") +
      V("Pipe Wall Thickness", "    0.012700", "m") + V("Yield Stress of Pipe", "     248211.", "kPa") +
      V("Elastic Modulus", "  199948000.", "kPa") + V("Cross-sectional Area", "    0.023815", "sq. m") +
      V("Moment of Inertia", "    0.001061", "m^4") +
      V("Elastic Bending Stiffness", "     212169.", "kN-m^2") +
      Glued("Plastic Modulus, Z", "    0.004526", "m^3") +
      Glued("Plastic Moment Capacity = Fy Z", "       1123.", "kN-m") +
      Heading("Axial Structural Capacities:") +
      Capacity("Nom. Axial Structural Capacity = Fy As", "    5911.207", "kN") +
      Capacity("Nominal Axial Tensile Capacity", "   -5911.207", "kN") + "\n\n";
  EXPECT_TRUE(Contains(Run.Report, "Pile Section No. 1:\n-------------------\n" + Block));
  // In SI the stored capacities are the printed kN.
  EXPECT_NEAR(Record(1).Axial_Capacity_Compression, 5911.207, 1e-3);
}

TEST(SectionDriver, ConcreteParametersInSIUnits) {
  const std::string Cage_SI =
      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n413685.4\n199948000\n12\n1\n"
      "25.4\n509.676\n76.2\n0.0\n";
  const QGO_Run Run =
      Run_QGO(EI_Only_Input("SI", "1\n1\n1\n12.192\n0\n914.4\n" + kConcreteSI + Cage_SI));
  ASSERT_LE(Run.i_Result, 0) << Run.Messages;
  // f'c 27579.03 kPa = 4000 psi: -7.5 sqrt(4000) psi and 57000 sqrt(4000) psi in kPa.
  EXPECT_NEAR(Section_Analysis_State.Fr, -3270.47, 0.01);
  EXPECT_NEAR(Section_Analysis_State.Ec, 24855576.0, 5.0);
  // The spacing in millimetres: 0.0254 x 6.505752 in.
  EXPECT_TRUE(Contains(Run.Report, "zero = 165.25 millimeters\n"));
  EXPECT_TRUE(Contains(Run.Report, "    Number         meters         sq. m.         meters         meters  \n"));
}

TEST(SectionDriver, SpacingNeedsTwoBundlesAndSkipsTouchingBars) {
  struct Spacing_Case {
    const char* Name;
    int i_Bundles, i_Per_Bundle;
    const char* Spacing;  // value of the spacing line, or nullptr for none
  };
  // Bundles of two and three on R 14.5: the gap between bundles is the chord of
  // 30 degrees less two bar half-angles, 29 sin(15 deg - 0.5/14.5 rad) - 1.
  const double rd_Gap = 29.0 * std::sin(kPi / 12.0 - 0.5 / 14.5) - 1.0;
  char Gap[16];
  std::snprintf(Gap, sizeof Gap, "%12.6f", rd_Gap);
  const Spacing_Case kCases[] = {
      {"one bundle of two", 1, 2, nullptr},
      {"bundles of two", 12, 2, Gap},
      {"bundles of three", 12, 3, Gap},
  };
  for (const Spacing_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const QGO_Run Run =
        Run_QGO(EI_Only_Input("USCS", "1\n" + Shaft_US(1, Cage_US(c.i_Bundles, c.i_Per_Bundle))));
    ASSERT_LE(Run.i_Result, 0) << Run.Messages;
    EXPECT_TRUE(Contains(Run.Report, "\nMaximum Concrete Aggregate Size"));
    if (c.Spacing == nullptr) {
      EXPECT_FALSE(Contains(Run.Report, "Edge-to-Edge Bar Spacing"));
      EXPECT_FALSE(Contains(Run.Report, "Ratio of Bar Spacing to Aggregate Size"));
    } else {
      EXPECT_TRUE(Contains(Run.Report, V("Edge-to-Edge Bar Spacing", c.Spacing, "in")));
      double rd_Spacing = 0.0;
      int i = 0, j = 0;
      fn_Min_Bar_Spacing(rd_Spacing, i, j);
      EXPECT_NEAR(rd_Spacing, rd_Gap, 1e-9);
    }
  }
}

TEST(SectionDriver, OctagonsAndSquaresGetTheirKindAndBothDimensions) {
  struct Kind_Case {
    const char* Name;
    std::string Records;  // type and records after the type
    int i_Kind;
    int i_Outline_Points;
  };
  const std::string Strands = "Autoposition strands\n1\n3\n8\n100000\n0.2\n2.0\n0\n";
  const Kind_Case kCases[] = {
      {"octagon", "9\n40.0\n0\n24.0\n", KIND_OUTLINE, 8},
      {"octagon with void", "10\n40.0\n0\n24.0\n10.0\n", KIND_OUTLINE_VOID, 8},
      {"square with void, no chamfer", "8\n40.0\n0\n24.0\n10.0\n0.0\n", KIND_RECTANGLE_VOID, -1},
      {"square with void and chamfer", "8\n40.0\n0\n24.0\n10.0\n2.0\n", KIND_OUTLINE_VOID, 8},
  };
  for (const Kind_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const QGO_Run Run = Run_QGO(EI_Only_Input("USCS", "1\n1\n" + c.Records + kConcreteUS + Strands));
    ASSERT_LE(Run.i_Result, 0) << Run.Messages;
    const Section_Analysis_State_Record& S = Section_Analysis_State;
    EXPECT_EQ(S.Section_Kind, c.i_Kind);
    EXPECT_DOUBLE_EQ(S.SectionDimension1, 24.0);
    EXPECT_DOUBLE_EQ(S.SectionDimension2, 24.0);
    if (c.i_Outline_Points > 0) {
      EXPECT_EQ(S.NumOutlinePoints, c.i_Outline_Points);
    }
  }
}

TEST(SectionDriver, RefusedCircleWritesNoLineOfTheBlock) {
  // The casing leaves a circle of 0.2 in for bars of 1 in: runtime error 39.
  const QGO_Run Run = Run_QGO(EI_Only_Input(
      "USCS", "1\n1\n2\n40.0\n0\n36.0\n17.9\n36000\n29000000\n" + kConcreteUS + Cage_US(12, 1)));
  EXPECT_EQ(Run.i_Result, 239);
  EXPECT_TRUE(Contains(Run.Report, "**** Runtime Error No. 39 ****"));
  EXPECT_FALSE(Contains(Run.Report, "Dimensions and Properties of Drilled Shaft"));
  EXPECT_EQ(Record(1).Axial_Capacity_Compression, 0.0);
}

TEST(SectionDriver, ABarCircleOfNoSizeStillWritesTheBlockBeforeTheRunEnds) {
  // A 15 in casing wall leaves a circle of 6 in; cover 3 in and 1 in bars give
  // a bar circle of radius (6 - 1)/2 - 3 = -0.5 in: runtime error 44, which
  // the reader (circle of 36 in) cannot see. The bars are placed at that
  // radius, the block, the capacities and the bar table are written, and the
  // run ends with the error before any moment-curvature analysis.
  const QGO_Run Run = Run_QGO(EI_Only_Input(
      "USCS", "1\n1\n2\n40.0\n0\n36.0\n15.0\n36000\n29000000\n" + kConcreteUS + Cage_US(12, 1)));
  EXPECT_EQ(Run.i_Result, 244);
  const std::string Start =
      "Pile Section No. 1:\n-------------------\n**** RUNTIME ERROR NO. 44 ****\n\n"
      "Problem:  Computed diameter of rebar circle is less than or equal to zero.\n"
      "Solution: Correct pile geometry data.\n\n" +
      Heading("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:") +
      V("Length of Section", "   40.000000", "ft") + V("Outer Diameter of Casing", "   36.000000", "in");
  const std::size_t i_Block = Run.Report.find(Start);
  ASSERT_NE(i_Block, std::string::npos) << Run.Report.substr(Run.Report.find("Pile Section No. 1:\n-"));
  // Fy As of the casing, pi/4 (36^2 - 6^2) = 989.602 in2, and of the bars, plus
  // 0.85 Fc (pi/4 6^2 - 9.48): 35625.661 + 568.8 + 63.900 kips.
  const double rd_Casing = kPi / 4.0 * (36.0 * 36.0 - 6.0 * 6.0);
  const double rd_Concrete = kPi / 4.0 * 36.0 - 12 * 0.79;
  const double Pn = 36.0 * rd_Casing + 60.0 * 12 * 0.79 + 0.85 * 4.0 * rd_Concrete;  // kips
  char Pn_Text[16];
  std::snprintf(Pn_Text, sizeof Pn_Text, "%12.3f", Pn);
  const std::size_t i_Capacity = Run.Report.find(
      Capacity("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", Pn_Text, "kips"), i_Block);
  const std::size_t i_Bars = Run.Report.find(
      "  ----------     ----------     ----------     ----------     ----------\n"
      "      1            1.000000       0.790000      -0.500000        0.00000\n",
      i_Capacity);
  const std::size_t i_End = Run.Report.find("The analysis ended due to runtime error No. 44.\n", i_Bars);
  EXPECT_NE(i_Capacity, std::string::npos);
  EXPECT_NE(i_Bars, std::string::npos);
  EXPECT_NE(i_End, std::string::npos);
  EXPECT_NEAR(Record(1).Axial_Capacity_Compression, 1000.0 * Pn, 1e-3);
  EXPECT_FALSE(Contains(Run.Report, "Summary of Results for Nominal (Unfactored) Moment Capacity"));
  EXPECT_FALSE(Contains(Run.Plot, "Line 3d"));
  EXPECT_FALSE(Contains(Run.Messages, "Completed computing nonlinear bending stiffness"));
  EXPECT_TRUE(Contains(Run.Messages, "The analysis ended due to runtime error No. 44.\n"));
}

TEST(SectionDriver, LaterSectionsStartFromTheThrustsKept) {
  // Thrusts 0, 500 and 1500 kips: the pipe (1328.894 kips) keeps two, and the
  // shaft after it is analysed for those two only.
  const QGO_Run Run = Run_QGO(EI_Only_Input(
      "USCS", "2\n" + Pipe_US(1) + Shaft_US(2, Cage_US(12, 1)), {0.0, 500000.0, 1500000.0}));
  ASSERT_LE(Run.i_Result, 0) << Run.Messages;
  EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 2);
  EXPECT_EQ(Moment_Curvature_Curves.MC_NumThrusts, 2);
  // The pipe's first point is elastic: E I = 29000 x pi/64 (24^4 - 23^4) kip-in2.
  const double rd_EI = 29000.0 * kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  EXPECT_NEAR(Section_EI_Tables.EIT_EI(1, 1, 1), rd_EI, 1e-3 * rd_EI);
  // Its capacity at 0 kips is nearly the plastic moment Fy Z, in in-lb.
  const double rd_Mp = 1000.0 * 36.0 * (std::pow(24.0, 3) - std::pow(23.0, 3)) / 6.0;
  EXPECT_GE(Section_Moment_Capacities(1, 1), 0.98 * rd_Mp);
  EXPECT_LE(Section_Moment_Capacities(1, 1), 1.00 * rd_Mp);
  EXPECT_NEAR(Record(2).Axial_Capacity_Compression, 3997346.467, 1e-3);
}

}  // namespace
