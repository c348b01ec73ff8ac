// Piles in layered profiles of the stiff clays, liquefied sands, loess and Piedmont soil through QGO: US and SI runs converge to the same deflections and curves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/two_system_run.hpp"
#include "tests/support/us_si_units.hpp"

namespace {

// One profile: the code under test in layers 1 (0 to 10 ft) and 2 (10 to 18
// ft), API sand below to 110 ft; the top and bottom records of the code's
// layer i (1 or 2) in US values.
struct Profile {
  const char* Name;
  int i_Code;
  bool b_Cyclic;
  double rd_Slope_Deg;
  std::function<std::string(const Units&, int i_Layer, bool b_Top)> Record;
};

const Profile kProfiles[] = {
    {"stiff clay with free water, static", 3, false, 0.0,
     [](const Units& U, int i, bool b_Top) {
       return U.Weight(60.0) + " " + U.Strength(i == 1 ? (b_Top ? 1500.0 : 2000.0) : 2500.0) +
              " 0.007 " + U.Modulus(b_Top ? 500.0 : 0.0);
     }},
    {"stiff clay with free water, cyclic, 10 deg slope", 3, true, 10.0,
     [](const Units& U, int i, bool) {
       return U.Weight(60.0) + " " + U.Strength(i == 1 ? 1500.0 : 3000.0) + " 0.0 " +
              U.Modulus(i == 1 ? 200.0 : 400.0);
     }},
    {"stiff clay without free water, static", 4, false, 0.0,
     [](const Units& U, int i, bool b_Top) {
       return U.Weight(62.0) + " " + U.Strength(i == 1 ? (b_Top ? 1200.0 : 1800.0) : 2400.0) +
              " 0.006";
     }},
    {"stiff clay without free water, cyclic, -8 deg slope", 4, true, -8.0,
     [](const Units& U, int i, bool) {
       return U.Weight(62.0) + " " + U.Strength(i == 1 ? 1500.0 : 2500.0) + " 0.0";
     }},
    {"stiff clay with k, static", 5, false, 0.0,
     [](const Units& U, int i, bool b_Top) {
       return U.Weight(62.0) + " " + U.Strength(i == 1 ? 1500.0 : 2500.0) + " 0.005 " +
              U.Modulus(i == 1 ? (b_Top ? 300.0 : 600.0) : 0.0);
     }},
    {"stiff clay with k, cyclic", 5, true, 0.0,
     [](const Units& U, int i, bool) {
       return U.Weight(62.0) + " " + U.Strength(i == 1 ? 1500.0 : 2500.0) + " 0.005 " +
              U.Modulus(i == 1 ? 200.0 : 0.0);
     }},
    {"liquefied sand", 8, false, 0.0,
     [](const Units& U, int i, bool) { return U.Weight(i == 1 ? 55.0 : 58.0); }},
    {"hybrid liquefied sand from blow counts", 9, false, 0.0,
     [](const Units& U, int i, bool b_Top) {
       return U.Weight(58.0) + " " + Number(i == 1 ? (b_Top ? 6.0 : 10.0) : 14.0) + " 0.0 0.0";
     }},
    {"hybrid liquefied sand with residual strength", 9, false, 0.0,
     [](const Units& U, int i, bool b_Top) {
       return U.Weight(58.0) + " " + Number(12.0) + " " + U.Strength(b_Top ? 200.0 : 300.0) +
              (i == 1 ? " 0.02" : " 0.0");
     }},
    {"loess, static", 14, false, 0.0,
     [](const Units& U, int i, bool b_Top) {
       return U.Weight(90.0) + " " + U.Stress(i == 1 ? (b_Top ? 150.0 : 250.0) : 300.0);
     }},
    {"loess, 5 cycles", 14, true, 0.0,
     [](const Units& U, int, bool b_Top) {
       return U.Weight(90.0) + " " + U.Stress(b_Top ? 200.0 : 300.0);
     }},
    {"Piedmont, SPT and CPT", 12, false, 0.0,
     [](const Units& U, int i, bool b_Top) {
       // Layer 1 by blow count, layer 2 by cone resistance.
       return U.Weight(110.0) + " " + (i == 1 ? "1" : "2") + " " + Number(b_Top ? 8.0 : 14.0) + " " +
              U.Stress(b_Top ? 400.0 : 700.0) + " 0.0 0.0";
     }},
    {"Piedmont, DMT and PMT", 12, false, 0.0,
     [](const Units& U, int i, bool b_Top) {
       return U.Weight(110.0) + " " + (i == 1 ? "3" : "4") + " 0.0 0.0 " +
              U.Stress(b_Top ? 3000.0 : 4000.0) + " " + U.Stress(b_Top ? 1200.0 : 1500.0);
     }},
};

// A 24 in pipe pile, 100 ft long, free head under 12 kips, 200 increments;
// p-y curves printed at 4 and 14 ft.
std::string Input_Of(const Profile& P, bool b_SI) {
  const Units U{b_SI};
  std::string s = "QUARNP9\nTITLE\n" + std::string(P.Name) + "\n\n\n\n\nOPTIONS\n";
  s += b_SI ? "Units SI\n" : "Units USCS\n";
  s += "UseLRFD NO\nUseLayeringCorrection YES\n";
  s += P.b_Cyclic ? "Loading CYCLIC\n5\n" : "Loading STATIC\n";
  s += "NumberPileIncrements\n200\nIterationsLimit\n500\nMaxDeflectionLimit\n" + U.Length(10.0) +
       "\nConvergenceTolerance\n" + (b_SI ? "2.54E-11" : "1.0E-9") + "\nPrintPYCurves YES\nEND OPTIONS\n";
  auto Width = [b_SI](double in) { return Number(b_SI ? in * kInch * 1000.0 : in); };
  s += "SECTIONS\n1\n1\n4\n" + U.Length(100.0) + "\n0.0\n" + Width(24.0) + "\n" + Width(0.5) + "\n" +
       U.Stress(36000.0) + "\n" + U.Stress(29.0e6) + "\n";
  if (P.rd_Slope_Deg != 0.0) s += "PILE BATTER AND SLOPE\n" + Number(P.rd_Slope_Deg) + "\n0.0\n";
  s += "SOIL LAYERS\n3\n";
  const std::string Code = std::to_string(P.i_Code);
  s += Code + " " + U.Length(0.0) + " " + U.Length(10.0) + "\n";
  s += P.Record(U, 1, true) + "\n" + P.Record(U, 1, false) + "\n";
  s += Code + " " + U.Length(10.0) + " " + U.Length(18.0) + "\n";
  s += P.Record(U, 2, true) + "\n" + P.Record(U, 2, false) + "\n";
  s += "7 " + U.Length(18.0) + " " + U.Length(110.0) + "\n";
  s += U.Weight(62.0) + " 34.0 " + U.Modulus(90.0) + "\n";
  s += U.Weight(62.0) + " 36.0 " + U.Modulus(125.0) + "\n";
  s += "LOADING\n1\n1 1 " + Number(b_SI ? 12000.0 * kPound : 12000.0) + " 0.0 0.0 1\n";
  s += "DEPTHS OF PRINTED P-Y CURVES\n2\n1 " + U.Length(4.0) + "\n2 " + U.Length(14.0) + "\nEND\n";
  return s;
}

TEST(SoilCodesPile, ConvergesToTheSameDeflectionsAndCurvesInBothUnitSystems) {
  for (const Profile& P : kProfiles) {
    SCOPED_TRACE(P.Name);
    const Run_Result US = Run_Input(Input_Of(P, false));
    const Run_Result SI = Run_Input(Input_Of(P, true));
    for (const Run_Result* R : {&US, &SI}) {
      ASSERT_EQ(R->i_Code, 0) << R->Messages;
      EXPECT_NE(R->Messages.find("The convergence criteria have been met for load case 1\n"),
                std::string::npos);
      EXPECT_EQ(R->Report.find("not-a-number"), std::string::npos);
    }
    ASSERT_NO_FATAL_FAILURE(Expect_Same_Deflections(US, SI, 201u));
    const double rd_Max = Largest_Deflection(US);
    EXPECT_GT(rd_Max, 0.01);
    EXPECT_LT(rd_Max, 10.0);
    // Two curves (four on sloping ground) of 17 points, the same in both systems.
    const std::size_t n_Points = P.rd_Slope_Deg != 0.0 ? 68u : 34u;
    // Liquefied sand prints its own deflections in each system when its
    // curve runs to 150 mm; they agree at 0, 150 and 157.5 mm.
    ASSERT_NO_FATAL_FAILURE(Expect_Same_Curves(US, SI, n_Points, 1e-6, [&P](std::size_t k) {
      const std::size_t j = k % 17 + 1;
      return P.i_Code == 8 && j > 1 && j < 16;
    }));
  }
}

}  // namespace
