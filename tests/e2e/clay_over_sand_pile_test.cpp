// A pipe pile in soft clay over sand through QGO: free head, fixed head and imposed deflection converge, in US and SI units alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "run/quarn.h"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/two_system_run.hpp"
#include "tests/support/us_si_units.hpp"

namespace {

// One profile: clay from the ground to 15 ft, sand below to 110 ft; the
// 100 ft pipe pile is 24 in wide with a 0.5 in wall. Values in US input units.
struct Profile {
  const char* Name;
  int i_Clay_Code;        // 1 SoftClay, 2 SoftClyJ
  int i_Sand_Code;        // 6 Sand, 7 API Sand
  bool b_Cyclic;          // 100 cycles
  double rd_Slope_Deg;    // ground slope
  bool b_Layering;        // layering correction
};

const Profile kProfiles[] = {
    {"soft clay over sand, static", 1, 6, false, 0.0, false},
    {"soft clay with J over API sand, cyclic, 8 deg slope", 2, 7, true, 8.0, false},
    {"soft clay over API sand, layering correction", 1, 7, false, 0.0, true},
    {"soft clay with J over sand, cyclic, layering correction", 2, 6, true, 0.0, true},
};

// The pile-head condition of one case; shear in lbs, deflection in in.
struct Head_Case {
  const char* Name;
  int i_Type;
  double rd_Value_1;  // shear (types 1, 2) or deflection (type 4)
};

const Head_Case kHeadCases[] = {
    {"free head", 1, 30000.0},
    {"fixed head", 2, 60000.0},
    {"imposed deflection", 4, 0.8},
};

// Strengths and friction angles of the two layers (psf, degrees).
struct Soil_Values {
  double rd_c_Top = 400.0, rd_c_Bottom = 900.0;
  double rd_Phi_Top = 32.0, rd_Phi_Bottom = 36.0;
};

std::string Input_Of(const Profile& P, const Head_Case& H, bool b_SI,
                     const Soil_Values& V = Soil_Values()) {
  auto Length = [b_SI](double ft) { return Number(b_SI ? ft * kFoot : ft); };
  auto Width = [b_SI](double in) { return Number(b_SI ? in * kInch * 1000.0 : in); };  // mm
  auto Stress = [b_SI](double psi) { return Number(b_SI ? psi * kPsi : psi); };
  auto Strength = [b_SI](double psf) { return Number(b_SI ? psf * kPsf : psf); };
  auto Weight = [b_SI](double pcf) { return Number(b_SI ? pcf * kPcf : pcf); };
  auto Modulus = [b_SI](double pci) { return Number(b_SI ? pci * kPci : pci); };
  std::string s = "QUARNP9\nTITLE\n" + std::string(P.Name) + ", " + H.Name + "\n\n\n\n\nOPTIONS\n";
  s += b_SI ? "Units SI\n" : "Units USCS\n";
  s += "UseLRFD NO\n";
  s += P.b_Layering ? "UseLayeringCorrection YES\n" : "UseLayeringCorrection NO\n";
  s += P.b_Cyclic ? "Loading CYCLIC\n100\n" : "Loading STATIC\n";
  s += "NumberPileIncrements\n200\nIterationsLimit\n500\nMaxDeflectionLimit\n" +
       Length(10.0) + "\nConvergenceTolerance\n" + (b_SI ? "2.54E-11" : "1.0E-9") +
       "\nEND OPTIONS\n";
  s += "SECTIONS\n1\n1\n4\n" + Length(100.0) + "\n0.0\n" + Width(24.0) + "\n" + Width(0.5) +
       "\n" + Stress(36000.0) + "\n" + Stress(29.0e6) + "\n";
  if (P.rd_Slope_Deg != 0.0) s += "PILE BATTER AND SLOPE\n" + Number(P.rd_Slope_Deg) + "\n0.0\n";
  s += "SOIL LAYERS\n2\n";
  s += std::to_string(P.i_Clay_Code) + " " + Length(0.0) + " " + Length(15.0) + "\n";
  const std::string J = P.i_Clay_Code == 2 ? " 0.4" : "";
  s += Weight(50.0) + " " + Strength(V.rd_c_Top) + " 0.02" + J + "\n";
  s += Weight(55.0) + " " + Strength(V.rd_c_Bottom) + " 0.01" + J + "\n";
  s += std::to_string(P.i_Sand_Code) + " " + Length(15.0) + " " + Length(110.0) + "\n";
  s += Weight(62.0) + " " + Number(V.rd_Phi_Top) + " " + Modulus(60.0) + "\n";
  s += Weight(62.0) + " " + Number(V.rd_Phi_Bottom) + " " + Modulus(125.0) + "\n";
  // Shear (lbs / kN) and moment (in-lbs / kN-m), or deflection (in / m) and
  // moment 0; slope 0 of the fixed head; axial thrust 10 kips.
  const double rd_Value_1 = H.i_Type == 4 ? (b_SI ? H.rd_Value_1 * kInch : H.rd_Value_1)
                                          : (b_SI ? H.rd_Value_1 * kPound : H.rd_Value_1);
  const double rd_Thrust = b_SI ? 10000.0 * kPound : 10000.0;
  s += "LOADING\n1\n1 " + std::to_string(H.i_Type) + " " + Number(rd_Value_1) + " 0.0 " +
       Number(rd_Thrust) + " 1\nEND\n";
  return s;
}

TEST(ClayOverSandPile, ConvergesAndGivesTheSameDeflectionsInBothUnitSystems) {
  for (const Profile& P : kProfiles) {
    for (const Head_Case& H : kHeadCases) {
      SCOPED_TRACE(std::string(P.Name) + ", " + H.Name);
      const Run_Result US = Run_Input(Input_Of(P, H, false));
      const Run_Result SI = Run_Input(Input_Of(P, H, true));
      for (const Run_Result* R : {&US, &SI}) {
        ASSERT_EQ(R->i_Code, 0) << R->Messages;
        EXPECT_NE(R->Messages.find("The convergence criteria have been met for load case 1\n"),
                  std::string::npos);
      }
      ASSERT_NO_FATAL_FAILURE(Expect_Same_Deflections(US, SI, 201u));
      const double rd_Max = Largest_Deflection(US);
      // A loaded pile deflects at its head by a fraction of an inch to an inch.
      EXPECT_GT(rd_Max, 0.05);
      EXPECT_LT(rd_Max, 5.0);
      if (H.i_Type == 4) {
        EXPECT_NEAR(US.Y[0], 0.8, 1e-12);
      }
    }
  }
}

// Warnings and errors of the criteria reach the run's result code and the
// report: the summary prints a warning's text once, an error ends the run.
TEST(ClayOverSandPile, WarningsAndErrorsReachTheRunResult) {
  struct Case {
    const char* Name;
    int i_Profile;
    bool b_SI;
    Soil_Values Values;
    double rd_Slope_Deg;
    int i_Expected_Code;
    const char* Report_Line;
  };
  const Case kCases[] = {
      {"sand at 19 degrees", 0, false, {400.0, 900.0, 19.0, 36.0}, 0.0, -302,
       "for a soil layer defined uisng the sand criteria. The input value is"},
      {"API sand at 50 degrees", 2, false, {400.0, 900.0, 32.0, 50.0}, 0.0, -303,
       "soil layer defined uisng the API sand criteria. The input value is either"},
      {"soft clay at 1300 psf", 0, false, {400.0, 1300.0, 32.0, 36.0}, 0.0, -3041,
       "defined using the soft clay criteria. The input value is greater than 1250 psf. "},
      {"soft clay with J at 1300 psf in SI", 1, true, {400.0, 1300.0, 32.0, 36.0}, 0.0, -3042,
       "defined using the soft clay criteria. The input value is greater than 59.85 kPa. "},
      {"clay on a 46 degree slope", 0, false, {}, 46.0, 137,
       "          Soil layer 1 (SoftClay): the effective slope angle (ground slope minus pile "
       "batter) of 46.000 degrees gives a clay sloping-ground factor 1/(1 - tan) that is not "
       "finite and positive; it must be below 45 degrees."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Profile P = kProfiles[c.i_Profile];
    P.rd_Slope_Deg = c.rd_Slope_Deg;
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(Input_Of(P, kHeadCases[0], c.b_SI, c.Values));
    EXPECT_EQ(QGO(0, 0), c.i_Expected_Code);
    const std::string Report = Folder.Read_File("run.out");
    EXPECT_NE(Report.find("\n" + std::string(c.Report_Line) + "\n"), std::string::npos);
  }
}

}  // namespace
