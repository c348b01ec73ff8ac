// Drilled shafts socketed into weak rock, vuggy limestone and massive rock, and cemented c-phi soil, through QGO: US and SI runs converge to the same deflections and curves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/two_system_run.hpp"
#include "tests/support/us_si_units.hpp"

namespace {

// One soil layer: code, top and bottom (ft), and its top and bottom records
// in US values.
struct Layer {
  int i_Code;
  double Top, Bottom;
  std::function<std::string(const Units&, bool b_Top)> Record;
};

struct Profile {
  const char* Name;
  double rd_Slope_Deg;
  double rd_Shear_Kips;  // free-head shear at the pile head
  // A weak rock curve (number from 1, 0 none): its straight part ends at
  // y_A = (p_u / (2 y_rm^0.25 K_ir))^1.333, a length to the power 0.99975,
  // so points 2 to 15 differ between the systems by about 0.09 %.
  int i_Weak_Rock_Curve;
  std::vector<Layer> Layers;
};

std::string Sand(const Units& U, bool) { return U.Weight(115.0) + " 34.0 " + U.Modulus(90.0); }

std::string Weak_Rock(const Units& U, bool b_Top) {
  return U.Weight(140.0) + " " + U.Stress(b_Top ? 300.0 : 400.0) + " " +
         U.Stress(b_Top ? 60000.0 : 80000.0) + " 40.0 0.0005";
}

std::string Vuggy(const Units& U, bool) { return U.Weight(140.0) + " " + U.Stress(1500.0); }

// Massive rock of rock type 10 (sandstones, mi 17), option 1 (Ei) or 2 (Em).
std::string Massive(const Units& U, double GSI, double Ei, double Em) {
  return U.Weight(150.0) + " " + U.Stress(6000.0) + " 10 0.25 " + Number(GSI) + " " + U.Stress(Ei) +
         " " + U.Stress(Em);
}

std::string Cemented_Silt(const Units& U, double c_psf, double phi, double k_pci) {
  return U.Weight(115.0) + " " + U.Strength(c_psf) + " " + Number(phi) + " 0.0 " + U.Modulus(k_pci);
}

const Profile kProfiles[] = {
    {"weak rock under sand", 0.0, 150.0, 2,
     {{6, 0.0, 12.0, Sand},
      {10, 12.0, 35.0, Weak_Rock},
      {10, 35.0, 80.0, [](const Units& U, bool b_Top) {
         return U.Weight(145.0) + " " + U.Stress(450.0) + " " + U.Stress(b_Top ? 100000.0 : 120000.0) +
                " 60.0 0.0002";
       }}}},
    {"vuggy limestone under soft clay", 0.0, 40.0, 0,
     {{1, 0.0, 8.0, [](const Units& U, bool) { return U.Weight(110.0) + " " + U.Strength(600.0) + " 0.01"; }},
      {11, 8.0, 80.0, Vuggy}}},
    {"massive rock under stiff clay, option 1", 0.0, 150.0, 0,
     {{4, 0.0, 10.0, [](const Units& U, bool) { return U.Weight(120.0) + " " + U.Strength(2000.0) + " 0.005"; }},
      {13, 10.0, 80.0, [](const Units& U, bool) { return Massive(U, 60.0, 1.8e6, 0.0); }}}},
    {"sand under vuggy limestone", 0.0, 30.0, 0,
     {{11, 0.0, 15.0, Vuggy}, {7, 15.0, 80.0, Sand}}},
    {"cemented c-phi soil under massive rock, option 2", 0.0, 100.0, 0,
     {{13, 0.0, 20.0, [](const Units& U, bool) { return Massive(U, 40.0, 0.0, 5.0e5); }},
      {15, 20.0, 80.0, [](const Units& U, bool) { return Cemented_Silt(U, 1500.0, 34.0, 300.0); }}}},
    {"cemented c-phi soil on an 8 degree slope", 8.0, 60.0, 0,
     {{15, 0.0, 15.0, [](const Units& U, bool) { return Cemented_Silt(U, 800.0, 30.0, 0.0); }},
      {15, 15.0, 80.0, [](const Units& U, bool) { return Cemented_Silt(U, 1500.0, 34.0, 300.0); }}}},
};

// A 48 in drilled shaft, 60 ft long, elastic concrete section, free head
// under the profile's shear, 200 increments; p-y curves printed at 5 and 25
// ft.
std::string Input_Of(const Profile& P, bool b_SI) {
  const Units U{b_SI};
  constexpr double kWidth = 48.0;                                // in
  constexpr double kPi = 3.141592653589793;
  const double Area = kPi / 4.0 * kWidth * kWidth;               // in^2
  const double Inertia = kPi / 64.0 * std::pow(kWidth, 4);       // in^4
  auto Width = [b_SI](double in) { return Number(b_SI ? in * kInch * 1000.0 : in); };
  auto Area_Text = [b_SI](double in2) { return Number(b_SI ? in2 * 645.16 : in2); };
  auto Inertia_Text = [b_SI](double in4) { return Number(b_SI ? in4 * 416231.4256 : in4); };
  std::string s = "QUARNP9\nTITLE\n" + std::string(P.Name) + "\n\n\n\n\nOPTIONS\n";
  s += b_SI ? "Units SI\n" : "Units USCS\n";
  s += "UseLRFD NO\nUseLayeringCorrection YES\nLoading STATIC\n";
  s += "NumberPileIncrements\n200\nIterationsLimit\n500\nMaxDeflectionLimit\n" + U.Length(10.0) +
       "\nConvergenceTolerance\n" + (b_SI ? "2.54E-11" : "1.0E-9") + "\nPrintPYCurves YES\nEND OPTIONS\n";
  s += "SECTIONS\n1\n1\n11\n" + U.Length(60.0) + "\n2\n" + U.Stress(3.6e6) + "\n" + Width(kWidth) + "\n" +
       Width(kWidth) + "\n" + Area_Text(Area) + "\n" + Area_Text(Area) + "\n" + Inertia_Text(Inertia) +
       "\n" + Inertia_Text(Inertia) + "\n";
  if (P.rd_Slope_Deg != 0.0) s += "PILE BATTER AND SLOPE\n" + Number(P.rd_Slope_Deg) + "\n0.0\n";
  s += "SOIL LAYERS\n" + std::to_string(P.Layers.size()) + "\n";
  for (const Layer& L : P.Layers) {
    s += std::to_string(L.i_Code) + " " + U.Length(L.Top) + " " + U.Length(L.Bottom) + "\n";
    s += L.Record(U, true) + "\n" + L.Record(U, false) + "\n";
  }
  s += "LOADING\n1\n1 1 " + Number(b_SI ? P.rd_Shear_Kips * 1000.0 * kPound : P.rd_Shear_Kips * 1000.0) +
       " 0.0 0.0 1\n";
  s += "DEPTHS OF PRINTED P-Y CURVES\n2\n1 " + U.Length(5.0) + "\n2 " + U.Length(25.0) + "\nEND\n";
  return s;
}

TEST(RockSocketPile, ConvergesToTheSameDeflectionsAndCurvesInBothUnitSystems) {
  for (const Profile& P : kProfiles) {
    SCOPED_TRACE(P.Name);
    const Run_Result US = Run_Input(Input_Of(P, false));
    const Run_Result SI = Run_Input(Input_Of(P, true));
    for (const Run_Result* R : {&US, &SI}) {
      ASSERT_LE(R->i_Code, 0) << R->Messages;
      EXPECT_NE(R->Messages.find("The convergence criteria have been met for load case 1\n"),
                std::string::npos);
      EXPECT_NE(R->Report.find("Output Verification: Computed forces and moments are within specified "
                               "convergence limits."),
                std::string::npos);
    }
    ASSERT_NO_FATAL_FAILURE(Expect_Same_Deflections(US, SI, 201u));
    const double rd_Max = Largest_Deflection(US);
    EXPECT_GT(rd_Max, 1e-3);
    EXPECT_LT(rd_Max, 10.0);
    // Two depths, each a curve pair on sloping ground.
    const std::size_t n_Points = P.rd_Slope_Deg != 0.0 ? 68u : 34u;
    // The SI constant of the massive-rock interface shear, 14.23025, is
    // the US 5.4194 converted and rounded (5e-6 apart): the curves of a
    // massive rock layer agree to some 1e-6, not to the last printed digit.
    ASSERT_NO_FATAL_FAILURE(Expect_Same_Curves(US, SI, n_Points, 1e-5, [&P](std::size_t k) {
      const std::size_t j = k % 17 + 1;
      return static_cast<int>(k / 17) + 1 == P.i_Weak_Rock_Curve && j >= 2 && j <= 15;
    }));
  }
}

// The value printed after "= " on the report line that begins with Label
// (the first such line); not a number when there is none.
double Report_Value(const std::string& Report, const std::string& Label) {
  const std::size_t At = Report.find("\n" + Label);
  if (At == std::string::npos) return std::nan("");
  const std::size_t Equals = Report.find("= ", At);
  return std::stod(Report.substr(Equals + 2, 14));
}

// A 24 in section of nonlinear bending stiffness, 40 ft long, in massive
// rock (qu 6000 psi, sandstones, nu 0.25, GSI 60, Ei 1.8e6 psi) from the
// ground surface at the head; free head under 30 kips, the p-y curve printed
// at 10 ft.
std::string Massive_Rock_Shaft_Input(const std::string& Section) {
  return "QUARNP9\nTITLE\nshaft in massive rock\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
         "NumberPileIncrements\n100\nIterationsLimit\n200\nMaxDeflectionLimit\n100.0\n"
         "ConvergenceTolerance\n1.0E-8\nPrintPYCurves YES\nEND OPTIONS\nSECTIONS\n1\n1\n" +
         Section +
         "SOIL LAYERS\n1\n13 0.0 50.0\n150.0 6000.0 10 0.25 60.0 1800000.0 0.0\n"
         "150.0 6000.0 10 0.25 60.0 1800000.0 0.0\nLOADING\n1\n1 1 30000.0 0.0 0.0 1\n"
         "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\nEND\n";
}

// The massive rock criterion runs once before the case has set the bending
// stiffness of a nonlinear section (its nodes hold none yet). That is no
// error: the case converges, and the curve takes the first-point stiffness
// of the section's moment-curvature curve into K_i = (b / 12 in) E_rm
// e^(-2 nu) (EI / (E_rm b^4))^0.284.
TEST(RockSocketPile, NonlinearSectionInMassiveRockTakesItsFirstPointStiffness) {
  struct Shaft {
    const char* Name;
    const char* Section;
    double rd_First_Point_EI;  // lb-in^2; 0: known only from the section analysis
  };
  const Shaft kShafts[] = {
      {"drilled shaft, 8 #8 bars", "1\n40.0\n0.0\n24.0\n4000.0\n0.75\n"
       "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
       "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n8\n1\n"
       "1.0\n0.79\n3.0\n0.0\n", 0.0},
      {"input moment-curvature curve", "13\n40.0\n0.0\n24.0\n1\n0.0\n3\n0.0\n2.9e10\n5.0e5\n2.9e10\n"
       "1.0e6\n7.25e9\n", 2.9e10},
  };
  constexpr double kB = 24.0;                           // in
  const double E_rm = 1.8e6 / 100.0 * std::exp(60.0 / 21.7);  // psi, rock mass modulus of Ei and GSI
  // EI is printed with 4 significant digits (relative error up to 5e-5),
  // which K_i takes to the power 0.284; K_i itself with 3 decimals.
  constexpr double kRelTol = 0.284 * 5e-5;
  for (const Shaft& S : kShafts) {
    SCOPED_TRACE(S.Name);
    const Run_Result R = Run_Input(Massive_Rock_Shaft_Input(S.Section));
    ASSERT_EQ(R.i_Code, 0) << R.Report;
    EXPECT_NE(R.Messages.find("The convergence criteria have been met for load case 1\n"), std::string::npos);
    const double EI = Report_Value(R.Report, "Bending Stiffness of pile");
    ASSERT_GT(EI, 0.0);
    if (S.rd_First_Point_EI > 0.0) {
      EXPECT_EQ(EI, S.rd_First_Point_EI);
    }
    const double K_i = kB / 12.0 * E_rm * std::exp(-0.5) * std::pow(EI / (E_rm * std::pow(kB, 4)), 0.284);
    EXPECT_NEAR(Report_Value(R.Report, "K_i"), K_i, kRelTol * K_i + 0.0005);
  }
}

// Cemented c-phi soil without cohesion at its top, which lies at the ground
// surface: there neither part of the resistance has begun, and the curve
// carries none (p = 0 at every deflection) instead of not-a-number moduli.
TEST(RockSocketPile, CementedSiltWithoutCohesionAtTheGroundSurface) {
  const std::string Input =
      "QUARNP9\nTITLE\nno cohesion at the top\n\n\n\n\nOPTIONS\nUnits USCS\n"
      "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
      "ConvergenceTolerance\n1.0E-5\nPrintPYCurves YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n40.0\n3\n"
      "29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.0\n2549.0\nSOIL LAYERS\n1\n15 0.0 60.0\n"
      "115.0 0.0 32.0 0.0 0.0\n115.0 1500.0 32.0 0.0 0.0\nLOADING\n1\n1 1 20000.0 0.0 0.0 1\n"
      "DEPTHS OF PRINTED P-Y CURVES\n2\n1 0.0\n2 5.0\nEND\n";
  const Run_Result R = Run_Input(Input);
  ASSERT_EQ(R.i_Code, 0) << R.Report;
  EXPECT_NE(R.Messages.find("The convergence criteria have been met for load case 1\n"), std::string::npos);
  EXPECT_EQ(R.Report.find("NaN"), std::string::npos);
  ASSERT_EQ(R.Curve_Points.size(), 34u);
  for (std::size_t j = 0; j < 17; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(R.Curve_Points[j].second, 0.0);  // at the ground surface
  }
  EXPECT_GT(R.Curve_Points[33].second, 0.0);  // 5 ft down, cohesion and friction resist
  EXPECT_GT(std::fabs(R.Y.front()), 0.0);
}

}  // namespace
