// Layering correction: equivalent depths and integrals against closed forms, the option-off path, the table, and the mended faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "input/soil_code_traits.hpp"
#include "run/reset_list.hpp"
#include "soil/layering_correction.hpp"
#include "soil/sand_coefficients.hpp"
#include "soil/stiff_clay_coefficients.hpp"
#include "tests/soil/soil_fixture.hpp"

namespace {

constexpr double kDeg = 3.141592653589793 / 180.0;
// The searches step 1 cm (0.3937 in) with the trapezoid rule and interpolate
// the crossing linearly: both errors are of order dz^2 / depth, below 0.005 in
// at the depths here.
constexpr double kSearchTol = 0.005;  // in
constexpr double kExactRelTol = 1e-10;  // Simpson's rule on polynomials of degree <= 3

// Reese sand wedge at depth z below the ground: p_st = gamma (P2 z^2 + P1 z),
// from the wedge of the published form with K0 = 0.4.
struct Wedge {
  double P2, P1;
};
Wedge Reese_Wedge(double phi_deg, double b) {
  const double K0 = 0.4;
  const double phi = phi_deg * kDeg;
  const double alpha = phi / 2.0;
  const double beta = 45.0 * kDeg + phi / 2.0;
  const double Ka = std::pow(std::tan(45.0 * kDeg - phi / 2.0), 2);
  const double t = std::tan(beta - phi);
  Wedge W;
  W.P2 = K0 * std::tan(phi) * std::sin(beta) / (t * std::cos(alpha)) +
         std::tan(beta) * std::tan(beta) * std::tan(alpha) / t +
         K0 * std::tan(beta) * (std::tan(phi) * std::sin(beta) - std::tan(alpha));
  W.P1 = (std::tan(beta) / t - Ka) * b;
  return W;
}

// Reese sand flow term factor: p_sd = D b gamma z.
double Reese_Flow_Factor(double phi_deg) {
  const double phi = phi_deg * kDeg;
  const double beta = 45.0 * kDeg + phi / 2.0;
  const double Ka = std::pow(std::tan(45.0 * kDeg - phi / 2.0), 2);
  return Ka * (std::pow(std::tan(beta), 8) - 1.0) + 0.4 * std::tan(phi) * std::pow(std::tan(beta), 4);
}

// Integral from 0 to Z of A(z / b) gamma (P2 z^2 + P1 z) dz for static sand,
// A the cubic fit in r = z / b up to r = 4.5 and 0.88 beyond: term by term.
double Static_Sand_Integral(const Wedge& W, double gamma, double b, double Z) {
  const std::array<double, 4> a = {2.8640755231, -0.870099479427, 0.074871794968, 0.0045936285796};
  const double Z_Fit = 4.5 * b;
  const double Z1 = std::min(Z, Z_Fit);
  double I = 0.0;
  for (int k = 0; k < 4; ++k) {
    const double c = a[k] / std::pow(b, k);
    I += c * gamma * (W.P2 * std::pow(Z1, k + 3) / (k + 3) + W.P1 * std::pow(Z1, k + 2) / (k + 2));
  }
  if (Z > Z_Fit) {
    I += 0.88 * gamma * (W.P2 * (Z * Z * Z - Z_Fit * Z_Fit * Z_Fit) / 3.0 +
                         W.P1 * (Z * Z - Z_Fit * Z_Fit) / 2.0);
  }
  return I;
}

// The root of an increasing f between lo and hi.
double Bisect(const std::function<double(double)>& f, double lo, double hi) {
  for (int k = 0; k < 200; ++k) {
    const double mid = (lo + hi) / 2.0;
    (f(mid) < 0.0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2.0;
}

class LayeringCorrection : public Soil_Test {
 protected:
  // Constant soil values per layer: strength c (psi), friction angle (deg)
  // and one unit weight (pci) for the whole profile.
  static void Set_Soil(std::initializer_list<double> c, std::initializer_list<double> phi,
                       double gamma) {
    int L = 0;
    for (double v : c) {
      ++L;
      Soil_Layer.Soil_Strength(2 * L - 1) = v;
      Soil_Layer.Soil_Strength(2 * L) = v;
    }
    L = 0;
    for (double v : phi) {
      ++L;
      Soil_Layer.Soil_Phi(2 * L - 1) = v;
      Soil_Layer.Soil_Phi(2 * L) = v;
    }
    for (int j = 1; j <= Soil_Layer.i_Number_of_Soil_Points; ++j) Soil_Layer.Soil_Unit_Weight(j) = gamma;
  }
};

// Soft clay c = 5 psi, J = 0.5, gamma = 0.02 pci, b = 24 in, 120 in thick:
// pu = 3cb + (gamma b + J c) z stays below 9cb (up to z = 241.6 in), so
// F1(1) = 3cbH + (gamma b + J c) H^2 / 2 = 64656 lbs exactly.
constexpr double kClayF1 = 3.0 * 5.0 * 24.0 * 120.0 + (0.02 * 24.0 + 0.5 * 5.0) * 120.0 * 120.0 / 2.0;

TEST_F(LayeringCorrection, SandUnderClayReachesTheClayIntegralAtItsEquivalentDepth) {
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 120.0}, {SOIL_SAND, 120.0, 480.0}});
  Set_Soil({5.0, 0.0}, {0.0, 30.0}, 0.02);
  Set_Pile(480.0, 40, 24.0, 24.0);
  Analysis_Options.UseLayeringCorrection = true;

  Compute_Layering_Correction();
  ASSERT_EQ(i_Error_Number, 0);
  const Layering_Correction_Record& R = Layering_Correction;
  EXPECT_NEAR(R.F1(1), kClayF1, kExactRelTol * kClayF1);
  EXPECT_NEAR(R.F0(2), kClayF1, kExactRelTol * kClayF1);

  const Wedge W = Reese_Wedge(30.0, 24.0);
  const double zeq = Bisect([&](double Z) { return Static_Sand_Integral(W, 0.02, 24.0, Z) - kClayF1; },
                            0.0, 480.0);
  // The wedge governs throughout: the flow term is larger above this depth.
  ASSERT_LT(zeq, (Reese_Flow_Factor(30.0) * 24.0 - W.P1) / W.P2);
  EXPECT_NEAR(R.rd_Equivalent_Depth(2), zeq, kSearchTol);
  EXPECT_GT(R.rd_Equivalent_Depth(2), 120.0);  // the sand is weaker near its top than the clay
  EXPECT_EQ(R.rd_Equivalent_Depth(1), 0.0);
}

// Soft clay under sand: the clay search has a closed form, 3cbZ + s Z^2 / 2 =
// F0 with s = gamma b + J c, as long as Z stays above the cap of 9cb.
TEST_F(LayeringCorrection, ClayUnderSandSolvesTheClayQuadratic) {
  Set_Layers({{SOIL_SAND, 0.0, 120.0}, {SOIL_SOFT_CLAY, 120.0, 480.0}});
  Set_Soil({0.0, 10.0}, {30.0, 0.0}, 0.02);
  Set_Pile(480.0, 40, 24.0, 24.0);
  Analysis_Options.UseLayeringCorrection = true;

  Compute_Layering_Correction();
  ASSERT_EQ(i_Error_Number, 0);
  const Layering_Correction_Record& R = Layering_Correction;
  // F1 of the sand: Simpson's rule on a quintic and the small step of the fit
  // at r = 4.5 (z = 108 in, a panel boundary).
  const double F_Sand = Static_Sand_Integral(Reese_Wedge(30.0, 24.0), 0.02, 24.0, 120.0);
  EXPECT_NEAR(R.F0(2), F_Sand, 1e-4 * F_Sand);

  const double c = 10.0, b = 24.0, s = 0.02 * 24.0 + 0.5 * 10.0;
  const double F0 = R.F0(2);
  const double zeq = (-3.0 * c * b + std::sqrt(9.0 * c * c * b * b + 2.0 * s * F0)) / s;
  ASSERT_LT(zeq, 6.0 * c * b / s);
  EXPECT_NEAR(R.rd_Equivalent_Depth(2), zeq, kSearchTol);
  EXPECT_LT(R.rd_Equivalent_Depth(2), 120.0);  // the clay is stronger near its top than the sand
}

// The J of the clay quadratic is the run's (0.5) for "SoftClay", whatever the
// profile holds, and the profile's at the layer top for "SoftClyJ", unless
// that is not above 0.
TEST_F(LayeringCorrection, SoftClayWithJSearchesWithTheJOfItsTop) {
  struct J_Case {
    const char* Name;
    int i_Code;
    double rd_Profile_J;
    double rd_J_Used;
  };
  const J_Case kCases[] = {
      {"soft clay keeps the run's J", SOIL_SOFT_CLAY, 0.25, 0.5},
      {"soft clay with J takes the layer's", SOIL_SOFT_CLAY_J, 0.25, 0.25},
      {"soft clay with J of 0 takes the run's", SOIL_SOFT_CLAY_J, 0.0, 0.5},
  };
  for (const J_Case& k : kCases) {
    SCOPED_TRACE(k.Name);
    Set_Layers({{SOIL_SAND, 0.0, 120.0}, {k.i_Code, 120.0, 480.0}});
    Set_Soil({0.0, 10.0}, {30.0, 0.0}, 0.02);
    for (int j = 1; j <= 4; ++j) Soil_Layer.Soil_J(j) = k.rd_Profile_J;
    Set_Pile(480.0, 40, 24.0, 24.0);
    Analysis_Options.UseLayeringCorrection = true;

    Compute_Layering_Correction();
    ASSERT_EQ(i_Error_Number, 0);
    const Layering_Correction_Record& R = Layering_Correction;
    const double c = 10.0, b = 24.0, s = 0.02 * 24.0 + k.rd_J_Used * 10.0;
    const double F0 = R.F0(2);
    const double zeq = (-3.0 * c * b + std::sqrt(9.0 * c * c * b * b + 2.0 * s * F0)) / s;
    ASSERT_LT(zeq, 6.0 * c * b / s);
    EXPECT_NEAR(R.rd_Equivalent_Depth(2), zeq, kSearchTol);
  }
}

// With the correction off every layer keeps its true depth below the ground
// (here 24 in below the pile head), F1 of layer 1 is still integrated, and
// no table is printed.
TEST_F(LayeringCorrection, OptionOffKeepsTrueDepthsAndPrintsNoTable) {
  Set_Layers({{SOIL_SOFT_CLAY, 24.0, 120.0}, {SOIL_SAND, 120.0, 300.0}, {SOIL_SOFT_CLAY, 300.0, 480.0}});
  Set_Soil({5.0, 0.0, 5.0}, {0.0, 30.0, 0.0}, 0.02);
  Set_Pile(480.0, 40, 24.0, 24.0);
  Analysis_Options.UseLayeringCorrection = false;

  Compute_Layering_Correction();
  ASSERT_EQ(i_Error_Number, 0);
  const Layering_Correction_Record& R = Layering_Correction;
  EXPECT_EQ(R.rd_Equivalent_Depth(1), 0.0);
  EXPECT_EQ(R.rd_Equivalent_Depth(2), 96.0);
  EXPECT_EQ(R.rd_Equivalent_Depth(3), 276.0);
  const double H = 96.0;
  const double F1 = 3.0 * 5.0 * 24.0 * H + (0.02 * 24.0 + 0.5 * 5.0) * H * H / 2.0;
  EXPECT_NEAR(R.F1(1), F1, kExactRelTol * F1);
  EXPECT_NEAR(R.F0(2), F1, kExactRelTol * F1);
  EXPECT_EQ(R.F1(2), 0.0);
  EXPECT_EQ(Report_Text(), "");
  EXPECT_EQ(Message_Text(), "Starting computations of layering depth corrections\n\n");
}

// One layer: no search, no integral of layer 2, no table.
TEST_F(LayeringCorrection, OneLayerHasNoTable) {
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 480.0}});
  Set_Soil({5.0}, {0.0}, 0.02);
  Set_Pile(480.0, 40, 24.0, 24.0);
  Analysis_Options.UseLayeringCorrection = true;
  Compute_Layering_Correction();
  EXPECT_EQ(Layering_Correction.rd_Equivalent_Depth(1), 0.0);
  EXPECT_EQ(Layering_Correction.rd_Equivalent_Depth(2), -10000.0);
  EXPECT_EQ(Report_Text(), "");
}

// Soft clay split in two layers (same type, not corrected between them),
// weak rock, and sand below the rock: the second clay continues the depth of
// the first, the rock and the sand keep their true depths.
TEST_F(LayeringCorrection, SameTypeAndRockLayersInTheTable) {
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 60.0},
              {SOIL_SOFT_CLAY, 60.0, 120.0},
              {SOIL_WEAK_ROCK, 120.0, 240.0},
              {SOIL_SAND, 240.0, 480.0}});
  Set_Soil({5.0, 5.0, 5.0, 0.0}, {0.0, 0.0, 0.0, 30.0}, 0.02);
  Set_Pile(480.0, 40, 24.0, 24.0);
  Analysis_Options.UseLayeringCorrection = true;
  Analysis_Options.UseinSoilsofSameType = false;

  Compute_Layering_Correction();
  ASSERT_EQ(i_Error_Number, 0);
  const Layering_Correction_Record& R = Layering_Correction;
  EXPECT_EQ(R.rd_Equivalent_Depth(2), 60.0);
  EXPECT_EQ(R.rd_Equivalent_Depth(3), 120.0);
  EXPECT_EQ(R.rd_Equivalent_Depth(4), 240.0);
  // Layer 2 integrates from its equivalent top at 60 in: the same clay from
  // 60 to 120 in, pu = 360 + 2.98 z.
  const double F1_1 = 360.0 * 60.0 + 2.98 * 60.0 * 60.0 / 2.0;
  const double F1_2 = 360.0 * 60.0 + 2.98 * (120.0 * 120.0 - 60.0 * 60.0) / 2.0;
  EXPECT_NEAR(R.F1(1), F1_1, kExactRelTol * F1_1);
  EXPECT_NEAR(R.F1(2), F1_2, kExactRelTol * F1_2);
  EXPECT_NEAR(R.F0(3), F1_1 + F1_2, kExactRelTol * (F1_1 + F1_2));
  EXPECT_TRUE(R.b_Same_Type_As_Above(2));
  EXPECT_FALSE(R.b_Rock_Or_Below_Rock(2));
  EXPECT_TRUE(R.b_Rock_Or_Below_Rock(3));
  EXPECT_TRUE(R.b_Rock_Or_Below_Rock(4));

  const std::string Expected =
      "\n" + std::string(80, '-') + "\n" + std::string(11, ' ') +
      "Layering Correction Equivalent Depths of Soil & Rock Layers\n" + std::string(80, '-') +
      "\n\n"
      "         Top of    Equivalent                                                \n"
      "          Layer     Top Depth  Same Layer  Layer is        F0          F1    \n"
      "Layer     Below       Below      Type As    Rock or     Integral    Integral \n"
      " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer\n"
      "           ft          ft         Above    Rock Layer      lbs         lbs   \n"
      "-----  ----------  ----------  ----------  ----------  ----------  ----------\n"
      "  1          0.00        0.00      N.A.        No            0.00      26964.\n"
      "  2        5.0000      5.0000      Yes         No          26964.      37692.\n"
      "  3       10.0000     10.0000      No          Yes         N.A.          N.A.    \n"
      "  4       20.0000     20.0000      No          Yes         N.A.          N.A.    \n"
      "\n"
      "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals \n"
      "       for Layer n. Layering correction equivalent depths are computed only \n"
      "       for soil types with both shallow-depth and deep-depth expressions for \n"
      "       peak lateral load transfer. These soil types are soft and stiff clays, \n"
      "       non-liquefied sands, and cemented c-phi soil. \n"
      "\n\n";
  EXPECT_EQ(Report_Text(), Expected);
}

// A search whose integrand is 0 at its first step can never reach F0; it
// keeps the layer's true depth instead of running on.
TEST_F(LayeringCorrection, SearchWithNoResistanceKeepsTheTrueDepth) {
  struct Case {
    const char* Name;
    int i_Code;        // of layer 2
    double c, phi;     // of layer 2
    double rd_Width_2; // pile width from the layer 2 top down
  };
  const Case kCases[] = {
      {"sand without friction angle", SOIL_SAND, 0.0, 0.0, 24.0},
      {"API sand without friction angle", SOIL_API_SAND, 0.0, 0.0, 24.0},
      {"soft clay without strength", SOIL_SOFT_CLAY, 0.0, 0.0, 24.0},
      {"stiff clay without strength", SOIL_STIFF_CLAY_AW, 0.0, 0.0, 24.0},
      {"sand at a pile of no width", SOIL_SAND, 0.0, 30.0, 0.0},
      {"soft clay at a pile of no width", SOIL_SOFT_CLAY, 5.0, 0.0, 0.0},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.Name);
    Reset_Run_State();
    Build_Soil_Code_Table();
    Analysis_Options.IUNITS = UNITS_US;
    Set_Layers({{SOIL_SOFT_CLAY, 0.0, 120.0}, {k.i_Code, 120.0, 480.0}});
    Set_Soil({5.0, k.c}, {0.0, k.phi}, 0.02);
    // The width changes from 24 in to the layer 2 width at 120 in.
    Set_Pile(120.0, 40, 24.0, k.rd_Width_2);
    Pile_Property_Profile.PileLength = 480.0;
    Analysis_Options.UseLayeringCorrection = true;
    Analysis_Options.Loading = k.i_Code == SOIL_SOFT_CLAY;  // cyclic: Xr = 0 / 0 at no width

    Compute_Layering_Correction();
    EXPECT_EQ(i_Error_Number, 0);
    EXPECT_GT(Layering_Correction.F0(2), 0.0);
    EXPECT_EQ(Layering_Correction.rd_Equivalent_Depth(2), 120.0);
  }
}

// A resistance so small (9cb = 2.2e-4 lb/in) that F0 would be reached only
// about 1e8 in down: the search stops after its 1,000,000 steps of 1 cm
// (393,700 in) and keeps the true depth.
TEST_F(LayeringCorrection, SearchStopsAtItsStepCount) {
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 120.0}, {SOIL_STIFF_CLAY_AW, 120.0, 480.0}});
  Set_Soil({5.0, 1.0e-6}, {0.0, 0.0}, 0.02);
  Set_Pile(480.0, 40, 24.0, 24.0);
  Analysis_Options.UseLayeringCorrection = true;
  Compute_Layering_Correction();
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Layering_Correction.rd_Equivalent_Depth(2), 120.0);
}

// The same on a pile 1e12 in long: the length of the pile sets no bound, the
// search stops after its largest number of steps and keeps the true depth.
TEST_F(LayeringCorrection, SearchStopsAtItsStepCountOnAnEndlessPile) {
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 120.0}, {SOIL_STIFF_CLAY_AW, 120.0, 480.0}});
  Set_Soil({5.0, 1.0e-12}, {0.0, 0.0}, 0.02);
  Set_Pile(480.0, 40, 24.0, 24.0);
  Pile_Property_Profile.PileLength = 1.0e12;  // in
  Analysis_Options.UseLayeringCorrection = true;
  Compute_Layering_Correction();
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Layering_Correction.rd_Equivalent_Depth(2), 120.0);
}

// 8 ft of dense sand (phi = 40 deg, 125 pcf) over cyclic stiff clay with free
// water (c = 400 psf), 48 in pile, both layers above the tip. The clay keeps
// about 3 % of its ultimate resistance at depth (0.936 Ac - 0.4182 As with Ac
// = 0.3, As = 0.6), so the sand's integral is matched only about 350 ft down,
// far below the pile tip. That depth comes from the soil alone: it is the same
// for every pile length, including those shorter than a tenth of it.
//
// Independent computation: F0 of the sand by Simpson's rule on 20,000 panels
// with the cyclic sand A and the published wedge and flow terms; the clay's
// depth by the trapezoid rule in 0.05 in steps on pu = min(gamma z b, 11 c b)
// (the average cohesion above the clay, that of the sand, is 0) times the
// cyclic factor, As and Ac written out from their cubics and caps.
TEST_F(LayeringCorrection, EquivalentDepthOfWeakClayBelowSandDoesNotDependOnThePileLength) {
  const double b = 48.0, phi = 40.0, gamma = 125.0 / 1728.0, c = 400.0 / 144.0;
  const double H = 96.0;  // in, sand thickness
  const Wedge W = Reese_Wedge(phi, b);
  const double D = Reese_Flow_Factor(phi);
  auto Cyclic_Sand_A = [&](double z) {
    const double r = z / b;
    if (r > 4.5) return 0.88;
    return (((0.085777777176 - 0.006414918343 * r) * r - 0.39451281907) * r + 0.66530380578) * r +
           0.69106991751;
  };
  auto Sand_p = [&](double z) {
    return Cyclic_Sand_A(z) * std::min(gamma * (W.P2 * z * z + W.P1 * z), D * b * gamma * z);
  };
  constexpr int kPanels = 20000;
  const double h = H / kPanels;
  double F0 = Sand_p(0.0) + Sand_p(H);
  for (int i = 1; i < kPanels; ++i) F0 += (i % 2 == 1 ? 4.0 : 2.0) * Sand_p(i * h);
  F0 *= h / 3.0;

  auto As = [](double r) {
    if (r > 3.3) return 0.6;
    return std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
  };
  auto Ac = [](double r) {
    if (r > 1.5) return 0.3;
    return std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r);
  };
  auto Clay_p = [&](double z) {
    return std::min(gamma * z * b, 11.0 * c * b) * (0.936 * Ac(z / b) - 0.4182 * As(z / b));
  };
  constexpr double kStep = 0.05;  // in
  double z = 0.0, F = -F0, p = Clay_p(0.0), F_Next = F;
  for (;;) {
    const double p_Next = Clay_p(z + kStep);
    F_Next = F + (p + p_Next) * kStep / 2.0;
    if (F_Next >= 0.0) break;
    z += kStep;
    F = F_Next;
    p = p_Next;
  }
  const double E = z + kStep * -F / (F_Next - F);
  // Deeper than ten pile lengths of the 30 ft pile: a search bounded there
  // would stop short of it.
  ASSERT_GT(E, 10.0 * 360.0);
  // The search of the engine steps 1 cm; both are trapezoid sums of a
  // function with kinks, within 0.05 in over 4,000 in.
  constexpr double kDeepSearchTol = 0.05;  // in

  for (const double rd_Pile_Length_ft : {30.0, 40.0, 60.0}) {
    SCOPED_TRACE(rd_Pile_Length_ft);
    const double rd_Length = 12.0 * rd_Pile_Length_ft;
    Set_Layers({{SOIL_SAND, 0.0, H}, {SOIL_STIFF_CLAY_BW, H, 720.0}});
    Set_Soil({0.0, c}, {phi, 0.0}, gamma);
    Set_Pile(rd_Length, 40, b, b);
    Analysis_Options.UseLayeringCorrection = true;
    Analysis_Options.Loading = true;
    Compute_Layering_Correction();
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_NEAR(Layering_Correction.F0(2), F0, 1e-9 * F0);
    EXPECT_NEAR(Layering_Correction.rd_Equivalent_Depth(2), E, kDeepSearchTol);
  }
  EXPECT_NEAR(E / 12.0, 348.878, 0.001);  // ft
}

// A layer of no thickness integrates to 0, not 0 / 0, and passes F0 on.
TEST_F(LayeringCorrection, ZeroThicknessLayerHasNoIntegral) {
  Set_Layers({{SOIL_SAND, 0.0, 120.0}, {SOIL_SOFT_CLAY, 120.0, 120.0}, {SOIL_SAND, 120.0, 480.0}});
  Set_Soil({0.0, 0.0, 0.0}, {30.0, 0.0, 30.0}, 0.02);
  Set_Pile(480.0, 40, 24.0, 24.0);
  Analysis_Options.UseLayeringCorrection = true;
  Compute_Layering_Correction();
  EXPECT_EQ(Layering_Correction.F1(2), 0.0);
  EXPECT_EQ(Layering_Correction.F0(3), Layering_Correction.F0(2));
  EXPECT_GT(Layering_Correction.F0(3), 0.0);
}

// Cyclic soft clay with the ground 60 in below the pile head: the reduction
// z / Xr applies down to Xr below the ground (not below the pile head). With
// c chosen so that Xr = 81.6 in falls on a point of the Simpson rule (68 x
// 1.2 in), where pu also reaches 9cb, the integral is exact:
// K/Xr (3cb Xr^2/2 + s Xr^3/3) + K 9cb (H - Xr), s = gamma b + J c.
TEST_F(LayeringCorrection, CyclicSoftClayReducesDownToXrBelowTheGround) {
  const double b = 12.0, gamma = 0.02, J = 0.5;
  const double Xr = 81.6;
  const double c = gamma * b * Xr / (6.0 * b - J * Xr);  // 6cb / (gamma b + cJ) = Xr
  Set_Layers({{SOIL_SOFT_CLAY, 60.0, 180.0}, {SOIL_SAND, 180.0, 480.0}});
  Set_Soil({c, 0.0}, {0.0, 30.0}, gamma);
  Set_Pile(480.0, 40, b, b);
  Analysis_Options.Loading = true;
  Compute_Layering_Correction();
  ASSERT_EQ(i_Error_Number, 0);
  const double K = 0.7211247851537042;
  const double s = gamma * b + J * c;
  const double H = 120.0;
  const double Expected =
      K / Xr * (3.0 * c * b * Xr * Xr / 2.0 + s * Xr * Xr * Xr / 3.0) + K * 9.0 * c * b * (H - Xr);
  EXPECT_NEAR(Layering_Correction.F1(1), Expected, 1e-9 * Expected);
}

// Cyclic soft clay between sands, ground at the pile head: the clay's F1 runs
// over its equivalent depths z = E + i DeltaX, and the reduction z / Xr holds
// where Xr lies below z (the equivalent depth), not the true depth 60 in +
// i DeltaX. Xr = 6cb / (gamma b + Jc) is also where pu = 3cb + (gamma b + Jc) z
// reaches 9cb, so with E < Xr the integral over E .. E + H is
// K/Xr (3cb (Xr^2 - E^2)/2 + s (Xr^3 - E^3)/3) + 9Kcb (E + H - Xr).
TEST_F(LayeringCorrection, CyclicSoftClayBelowAnotherLayerReducesDownToXrInEquivalentDepth) {
  const double b = 24.0, gamma = 0.02, J = 0.5;
  const double Xr = 200.0;
  const double c = gamma * b * Xr / (6.0 * b - J * Xr);
  Set_Layers({{SOIL_SAND, 0.0, 60.0}, {SOIL_SOFT_CLAY, 60.0, 300.0}, {SOIL_SAND, 300.0, 480.0}});
  Set_Soil({0.0, c, 0.0}, {30.0, 0.0, 30.0}, gamma);
  Set_Pile(480.0, 40, b, b);
  Analysis_Options.UseLayeringCorrection = true;
  Analysis_Options.Loading = true;
  Compute_Layering_Correction();
  ASSERT_EQ(i_Error_Number, 0);
  const double E = Layering_Correction.rd_Equivalent_Depth(2);
  // Well below the true depth and above Xr, so that the two depths give
  // different reductions.
  ASSERT_GT(E, 60.0 + 20.0);
  ASSERT_LT(E, Xr);
  const double K = 0.7211247851537042;
  const double s = gamma * b + J * c;
  const double H = 240.0;
  const double Expected = K / Xr * (3.0 * c * b * (Xr * Xr - E * E) / 2.0 +
                                    s * (Xr * Xr * Xr - E * E * E) / 3.0) +
                          9.0 * K * c * b * (E + H - Xr);
  // Simpson's rule over 100 panels across the kink at Xr: within 0.1 %.
  EXPECT_NEAR(Layering_Correction.F1(2), Expected, 1e-3 * Expected);
}

// A layer from -1.18872 to 1.40208 (4.6 ft in metres): top + 100 DeltaX is
// 1.4020800000000004, a rounding error into the layer below. The last point
// of F1 is the layer's bottom, so F1 does not depend on the soil below: a
// soft clay (no friction angle) below gives the F1 an API sand below gives.
TEST_F(LayeringCorrection, IntegralOfALayerIgnoresTheLayerBelow) {
  const double rd_Top = -3.9000000000000004 * 0.3048;
  const double rd_Bottom = 4.6000000000000005 * 0.3048;
  ASSERT_GT(rd_Top + 100.0 * ((rd_Bottom - rd_Top) / 100.0), rd_Bottom);
  double rd_F1[2];
  for (int k = 0; k < 2; ++k) {
    Set_Layers({{SOIL_API_SAND, rd_Top, rd_Bottom},
                {k == 0 ? SOIL_SOFT_CLAY : SOIL_API_SAND, rd_Bottom, 3.7795},
                {SOIL_API_SAND, 3.7795, 15.0}});
    Set_Soil({0.0, k == 0 ? 20.0 : 0.0, 0.0}, {37.0, k == 0 ? 0.0 : 37.0, 37.0}, 7.6);
    Soil_Layer.XGroundSurface = rd_Top;
    Set_Pile(13.0, 40, 1.2192, 1.2192);
    Analysis_Options.UseLayeringCorrection = true;
    Compute_Layering_Correction();
    ASSERT_EQ(i_Error_Number, 0);
    rd_F1[k] = Layering_Correction.F1(1);
  }
  EXPECT_GT(rd_F1[0], 0.0);
  EXPECT_NEAR(rd_F1[0], rd_F1[1], 1e-12 * rd_F1[1]);
}

// Ground 24 in above the pile head; three layers of cyclic API sand (A = 0.9)
// continue one another. Layer 2 runs from 120 to 240 in below the ground,
// where the flow term governs (b = 6 in), so F1(2) = 0.9 D b gamma (240^2 -
// 120^2) / 2 with the depth below the ground, in every layer.
TEST_F(LayeringCorrection, DeepTermUsesDepthBelowGroundAboveThePileHead) {
  const double b = 6.0, gamma = 0.02;
  Set_Layers({{SOIL_API_SAND, -24.0, 96.0}, {SOIL_API_SAND, 96.0, 216.0}, {SOIL_API_SAND, 216.0, 480.0}});
  Set_Soil({0.0, 0.0, 0.0}, {30.0, 30.0, 30.0}, gamma);
  Set_Pile(480.0, 40, b, b);
  Analysis_Options.UseLayeringCorrection = true;
  Analysis_Options.UseinSoilsofSameType = false;
  Analysis_Options.Loading = true;
  Compute_Layering_Correction();
  ASSERT_EQ(i_Error_Number, 0);
  const Wedge W = Reese_Wedge(30.0, b);
  const double D = Reese_Flow_Factor(30.0);
  ASSERT_LT(D * b * 120.0, W.P2 * 120.0 * 120.0 + W.P1 * 120.0);  // flow below wedge from 120 in
  EXPECT_EQ(Layering_Correction.rd_Equivalent_Depth(2), 120.0);
  const double Expected = 0.9 * D * b * gamma * (240.0 * 240.0 - 120.0 * 120.0) / 2.0;
  EXPECT_NEAR(Layering_Correction.F1(2), Expected, kExactRelTol * Expected);
}

TEST_F(LayeringCorrection, CementedSiltWithoutFrictionAngleIsInputError10) {
  Set_Layers({{SOIL_SOFT_CLAY, 0.0, 120.0}, {SOIL_CEMENTED_SILT, 120.0, 480.0}});
  Set_Soil({5.0, 2.0}, {0.0, 0.0}, 0.02);
  Set_Pile(480.0, 40, 24.0, 24.0);
  Analysis_Options.UseLayeringCorrection = true;
  Compute_Layering_Correction();
  EXPECT_EQ(i_Error_Number, 110);
  EXPECT_EQ(Layering_Correction.rd_Equivalent_Depth(2), 120.0);
  const std::string Block =
      "**** Input Data Error No. 10 ****\n\n"
      "Problem:  A negative or zero value was input for the friction angle for a silt.\n"
      "          Layer =          2\n\n"
      "Solution:  Please revise and correct the input data. \n"
      "Both cohesion and friction angle must be non-zero for the cemented silt soil.\n";
  EXPECT_NE(Message_Text().find(Block), std::string::npos);
  EXPECT_NE(Report_Text().find(Block), std::string::npos);
}

// The sand coefficients: the fit at r = 0 and beyond 4.5, and the table
// interpolation (x/b = 0.75 on the static A table lies halfway between 2.48
// and 2.11).
TEST(SandCoefficients, FitsAndTableInterpolation) {
  double A = 0.0, B = 0.0;
  Compute_Sand_A_B(0.0, 24.0, false, A, B);
  EXPECT_DOUBLE_EQ(A, 2.8640755231);
  EXPECT_DOUBLE_EQ(B, 2.231503527);
  Compute_Sand_A_B(0.0, 24.0, true, A, B);
  EXPECT_DOUBLE_EQ(A, 0.69106991751);
  Compute_Sand_A_B(4.6 * 24.0, 24.0, true, A, B);
  EXPECT_EQ(A, 0.88);
  EXPECT_EQ(B, 0.55);
  Compute_Sand_A_B(4.6 * 24.0, 24.0, false, A, B);
  EXPECT_EQ(B, 0.5);
  EXPECT_NEAR(fn_Coef_at_xB(18.0, 24.0, SAND_A_STATIC, SAND_XB_TABLE), 2.295, 1e-15);
  EXPECT_NEAR(fn_Coef_at_xB(144.0, 24.0, SAND_A_STATIC, SAND_XB_TABLE), 0.88, 1e-15);
  EXPECT_EQ(fn_Coef_at_xB(168.0, 24.0, SAND_B_CYCLIC, SAND_XB_TABLE), 0.55);
  // Below the first abscissa the first segment extends: r = -0.5.
  EXPECT_NEAR(fn_Coef_at_xB(-12.0, 24.0, SAND_A_CYCLIC, SAND_XB_TABLE), 0.57, 1e-15);
}

// The stiff-clay coefficients: the cubics at r = 0 and 1, and their caps (As
// passes 0.6 just below r = 3.3, Ac passes 0.3 just below r = 1.5).
TEST(StiffClayCoefficients, CubicsAndCaps) {
  struct Case {
    double r, As, Ac;
  };
  const Case kCases[] = {
      {0.0, 0.2345, 0.2},
      {1.0, 0.2345 + 0.2958796 - 0.0786111 + 0.0068981, 0.2 + 0.153333 - 0.075 + 0.011667},
      {1.5, 0.2345 + 0.2958796 * 1.5 - 0.0786111 * 2.25 + 0.0068981 * 3.375, 0.3},
      {2.0, 0.2345 + 0.2958796 * 2.0 - 0.0786111 * 4.0 + 0.0068981 * 8.0, 0.3},
      {3.3, 0.6, 0.3},
      {4.0, 0.6, 0.3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.r);
    EXPECT_NEAR(fn_As_Stiff_Clay(c.r), c.As, 1e-15);
    EXPECT_NEAR(fn_Ac_Stiff_Clay(c.r), c.Ac, 1e-15);
  }
}

}  // namespace
