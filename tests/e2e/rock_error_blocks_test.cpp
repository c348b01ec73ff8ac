// Errors of the cemented c-phi, weak rock, vuggy limestone and massive rock criteria through QGO: number, blocks in the report and the message file.
#include <gtest/gtest.h>

#include <string>

#include "base/errors.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// A 60 ft steel pipe pile (24 in, 100 increments of 7.2 in) under a small
// shear, in the soil layers `Layers` (US values: ft, pcf, psf, psi).
std::string Pile_Input(const std::string& Layers) {
  return "QUARNP9\nTITLE\nrock errors\n\n\n\n\nOPTIONS\nUnits USCS\n"
         "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
         "SOIL LAYERS\n" + Layers + "LOADING\n1\n1 1 1000.0 0.0 0.0 1\nEND\n";
}

// The same pile in SI units: 18 m, 610 x 12.7 mm, in the layers `Layers` (m,
// kN/m3, kPa).
std::string Pile_Input_SI(const std::string& Layers) {
  return "QUARNP9\nTITLE\nrock errors\n\n\n\n\nOPTIONS\nUnits SI\n"
         "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.5\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n4\n18.0\n0.0\n610.0\n12.7\n248000.0\n200000000.0\n"
         "SOIL LAYERS\n" + Layers + "LOADING\n1\n1 1 4.0 0.0 0.0 1\nEND\n";
}

// One layer from 0 to 70 ft with the same record at its top and bottom, or
// the two records given.
std::string One_Layer(const std::string& Code, const std::string& Top, const std::string& Bottom = "") {
  return "1\n" + Code + " 0.0 70.0\n" + Top + "\n" + (Bottom.empty() ? Top : Bottom) + "\n";
}

struct Error_Case {
  const char* Name;
  std::string Layers;
  int i_Error;          // input error number + 100
  std::string Block;    // the report's block, line by line
  std::string Message;  // the message file's block when it differs
  bool b_Report_Error;  // the report says the run ended prematurely
};

// Each error reachable from input ends the run at the first p-y pass with its
// number; its block stands in both files as written, followed by the end
// lines of the run. Not in the table, because no input file reaches them: the
// cemented c-phi curve without a shape (its initial line always meets one of
// the other pieces), weak rock without reference deflection (a pile of no
// width is refused first) or of no thickness, and the massive rock depth
// range and strength-interpolation errors (layers of no thickness hold no
// node, a soil profile ending above the tip is refused first).
TEST(RockErrorBlocks, EachErrorEndsTheRunWithItsTexts) {
  const std::string kWeakRock = "140 300 60000 40 0.0005";  // gamma, qu, Eir, RQD, k_rm
  const std::string kMassive = "150 6000 10 0.25 60 1.8e6 0";  // gamma, qu, rock type, nu, GSI, Ei, Em
  const Error_Case kCases[] = {
      {"cemented c-phi soil without cohesion below its top",
       One_Layer("15", "115 0.0 30.0 0.0 0.0"), 148,
       "**** Input Data Error No. 48 ****\n\n"
       "Problem:  A negative or zero value of cohesion was input for Layer 1,\n"
       "          a soil defined as cemented silt.\n\n"
       "          Layer = 1, Depth = 7.200 in , c = .0000 psi \n\n"
       "Solution: Please revise and correct the input data. \n"
       "          Both cohesion and friction angle should be non-zero for cemented silt.\n",
       "", true},
      {"cemented c-phi soil without friction angle",
       One_Layer("15", "115 500.0 0.0 0.0 0.0"), 110,
       "**** Input Data Error No. 10 ****\n\n"
       "Problem:  A negative or zero value was input for the friction angle for a silt.\n\n"
       "Solution:  Please revise and correct the input data. \n"
       "Both cohesion and friction angle must be non-zero for the cemented silt soil.\n",
       "", true},
      {"weak rock without strength", One_Layer("10", "140 0 60000 40 0.0005"), 162,
       "**** Input Data Error No. 62 ****\n\n"
       "Problem:   The input value for compressive strength is less than or equal to zero.\n\n"
       "Solution:  Check the input values for layer 1\n",
       "", true},
      {"weak rock with a strength that counts as none below its top",
       One_Layer("10", "140 1e-12 60000 40 0.0005"), 116,
       "**** Input Data Error No. 16 ****\n\n"
       "An error was detected when computing the p-y curve for weak rock.\n"
       "Problem:   The input value for the compressive strength of a weak rock was \n"
       "           input as negative or zero (0).\n\n"
       "Solution:  Check the depth values for soil layering and soil shear strength \n"
       "           values and correct the input data.\n\n",
       "", true},
      {"weak rock without k_rm under sand",
       "2\n6 0.0 10.0\n115 34 90\n115 34 90\n10 10.0 70.0\n140 300 60000 40 0.0\n140 300 60000 40 0.0\n",
       163,
       "**** Input Data Error No. 63 ****\n\n"
       "Problem:  The input value for k_rm for weak rock is less than or equal to zero \n"
       "          or greater than 0.01 at depth = 122.400 in\n"
       "Solution: Check the input values for layer 2\n\n"
       "The input data are:\n\n"
       "   Depth        k_rm   \n"
       "   in\n"
       "----------   ----------\n"
       "      0.00         0.00\n"
       "  120.0000         0.00\n"
       "  120.0000         0.00\n"
       "  840.0000         0.00\n\n",
       "**** Input Data Error No. 63 ****\n\n"
       "Problem:  The input value for k_rm for weak rock is less than or equal to zero \n"
       "          or greater than 0.01 at depth = 122.400 in\n",
       true},
      {"weak rock without initial modulus", One_Layer("10", "140 300 0 40 0.0005"), 137,
       "**** Input Data Error No. 37 ****\n\n"
       "Problem:  Values of the input data file contradict each other:\n"
       "          Soil layer 1 (WeakRock): the initial rock modulus Eir is .000 at .000 ft below the "
       "pile head; Eir must be above 0.\n\n"
       "Solution: Correct the input as the text above says.\n\n",
       "", true},
      {"vuggy limestone without strength below its top", One_Layer("11", "140 0"), 137,
       "**** Input Data Error No. 37 ****\n\n"
       "Problem:  Values of the input data file contradict each other:\n"
       "          Soil layer 1 (Vuggy LS): the uniaxial compressive strength qu is .000 at .600 ft "
       "below the pile head; qu must be above 0 below the top of the layer.\n\n"
       "Solution: Correct the input as the text above says.\n\n",
       "", true},
      {"massive rock with Poisson's ratio falling below 0",
       One_Layer("13", kMassive, "150 6000 10 -0.25 60 1.8e6 0"), 185,
       "\n\n***** Input Error No. 85 *****\n\n"
       "The interpolated value for Poisson's ratio is less than or equal to zero for layer 1.\n\n"
       "Interpolated value of Poisson's ratio = -0.286E-02\n"
       "Please revise the input data for this layer.\n\n",
       "", false},
      {"massive rock with rock mass modulus falling below 0",
       One_Layer("13", kMassive, "150 6000 10 0.25 60 1.8e6 -1000"), 189,
       "\n\n***** Input Error No. 89 *****\n\n"
       "The interpolated value for rock mass modulus is less than zero for layer 1.\n\n"
       "Interpolated value of rock mass modulus = -0.857E+01\n"
       "Please revise the input data for this layer.\n\n",
       "", false},
      {"massive rock without strength", One_Layer("13", "150 0 10 0.25 60 1.8e6 0"), 137,
       "**** Input Data Error No. 37 ****\n\n"
       "Problem:  Values of the input data file contradict each other:\n"
       "          Soil layer 1 (MassRock): the uniaxial compressive strength qu is .000 at .000 ft "
       "below the pile head; qu must be above 0.\n\n"
       "Solution: Correct the input as the text above says.\n\n",
       "", true},
      {"massive rock without unit weight", One_Layer("13", "0 6000 10 0.25 60 1.8e6 0"), 137,
       "**** Input Data Error No. 37 ****\n\n"
       "Problem:  Values of the input data file contradict each other:\n"
       "          Soil layer 1 (MassRock): the average effective unit weight is .00000 at .000 ft "
       "below the pile head; it must be above 0 in massive rock.\n\n"
       "Solution: Correct the input as the text above says.\n\n",
       "", true},
      {"massive rock of a rock type beyond the table", One_Layer("13", "150 6000 72 0.25 60 1.8e6 0"), 135,
       "**** Input Data Error No. 35 ****\n\n"
       "Problem:  A code in the input data file is not one of the codes of its record:\n"
       "          Soil layer 1 (MassRock): the rock type 72 is not one of the rock types 1 to 71, so "
       "it has no Hoek-Brown mi.\n\n"
       "Solution: Use one of the codes listed in the input description for this record.\n\n",
       "", true},
  };
  for (const Error_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const QGO_Run Run = Run_QGO(Pile_Input(c.Layers));
    EXPECT_EQ(Run.i_Result, c.i_Error);
    const int N = c.i_Error - 100;
    const std::string Ended = "\nThe analysis ended due to input error No. " + std::to_string(N) + ".\n";
    std::string Code = std::to_string(N);
    Code = "INP" + std::string(5 - Code.size(), '0') + Code;
    const std::string Report_Tail =
        c.b_Report_Error ? "\n\nQuarn ended prematurely due to input error number " + Code + "\n" : "";
    EXPECT_TRUE(Contains(Run.Report, "\n" + c.Block + Report_Tail + Ended)) << Run.Report;
    const std::string& Message = c.Message.empty() ? c.Block : c.Message;
    EXPECT_TRUE(Contains(Run.Messages, "\n" + Message + Ended)) << Run.Messages;
    // One block per file: the run stops at the first node that fails.
    const std::size_t i_Star = c.Block.find('*');
    const std::string Heading = c.Block.substr(i_Star, c.Block.find('\n', i_Star) - i_Star);
    EXPECT_EQ(Count_Of(Run.Report, Heading), 1);
  }
}

// Weak rock checks its strength against the reasonable range of the unit
// system and refuses a strength of zero or less (input error 62). In a US run
// the range warnings come before that test, in an SI run after it: a rock
// without strength records -3071 in a US run and no -3073 in an SI run. A
// strength in the range's low side warns in both.
TEST(RockErrorBlocks, WeakRockStrengthWarningsStandWhereTheUnitSystemPutsThem) {
  struct Strength_Case {
    const char* Name;
    bool b_SI;
    const char* qu;        // psi or kPa
    int i_Result;          // 162, or 0 for a run that goes on
    int i_Warning;         // the range warning of the unit system (positive)
    bool b_Recorded;       // the run recorded it
    const char* Warning_Line;
  };
  const char* kUS_Line = "than 100 psi. Please check your input data for correctness.";
  const char* kSI_Line = "is less than 689.5 kPa. Please check your input data for correctness.";
  const Strength_Case kCases[] = {
      {"US without strength", false, "0", 162, 3071, true, kUS_Line},
      {"SI without strength", true, "0", 162, 3073, false, kSI_Line},
      {"SI below the range", true, "500", 0, 3073, true, kSI_Line},
  };
  for (const Strength_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const std::string Rock = std::string(c.b_SI ? "22.0 " : "140 ") + c.qu +
                             (c.b_SI ? " 414000 40 0.0005" : " 60000 40 0.0005");
    const std::string Layers = c.b_SI ? "1\n10 0.0 21.0\n" + Rock + "\n" + Rock + "\n"
                                      : One_Layer("10", Rock);
    const QGO_Run Run = c.b_SI ? Run_QGO(Pile_Input_SI(Layers)) : Run_QGO(Pile_Input(Layers));
    if (c.i_Result != 0) {
      EXPECT_EQ(Run.i_Result, c.i_Result);
      Expect_In_Both_Files(Run, "**** Input Data Error No. 62 ****\n");
    } else {
      EXPECT_LE(Run.i_Result, 0) << Run.Messages;
    }
    EXPECT_EQ(Warning_Log.i_Warning_Count(c.i_Warning) > 0, c.b_Recorded);
    EXPECT_EQ(Contains(Run.Report, c.Warning_Line), c.b_Recorded) << Run.Report;
  }
}

// Cemented c-phi soil on sloping ground: a slope steeper than the friction
// angle is runtime error 23; a slope of 45 degrees or more below the friction
// angle is refused as the clay criteria refuse it, by input error 37 naming
// the 45 degree limit, since the clay factor of its cohesive part has no
// finite value there.
TEST(RockErrorBlocks, CementedSoilOnASlopeOfFortyFiveDegreesIsRefusedAsClayIs) {
  struct Slope_Case {
    const char* Name;
    const char* Phi;    // degrees
    const char* Slope;  // degrees
    int i_Result;
    const char* Line;   // a line of the report's block
  };
  const Slope_Case kCases[] = {
      {"46 degrees on phi 50", "50.0", "46.0", 137,
       "          Soil layer 1 (Cem Silt): the effective slope angle (ground slope minus pile "
       "batter) of 46.000 degrees gives a clay sloping-ground factor 1/(1 - tan) that is not "
       "finite and positive; it must be below 45 degrees."},
      {"45 degrees on phi 50", "50.0", "45.0", 137,
       "          Soil layer 1 (Cem Silt): the effective slope angle (ground slope minus pile "
       "batter) of 45.000 degrees gives a clay sloping-ground factor 1/(1 - tan) that is not "
       "finite and positive; it must be below 45 degrees."},
      {"46 degrees on phi 40", "40.0", "46.0", 223,
       "than the angle of friction for cemented silt for layer 1."},
      {"31 degrees on phi 30", "30.0", "31.0", 223,
       "than the angle of friction for cemented silt for layer 1."},
  };
  for (const Slope_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const std::string Soil = std::string("115 500.0 ") + c.Phi + " 0.0 0.0";
    const std::string Slope = std::string("PILE BATTER AND SLOPE\n") + c.Slope + "\n0.0\n";
    const QGO_Run Run = Run_QGO(Pile_Input(One_Layer("15", Soil) + Slope));
    EXPECT_EQ(Run.i_Result, c.i_Result);
    Expect_In_Both_Files(Run, "\n" + std::string(c.Line) + "\n");
    if (c.i_Result == 137) {
      EXPECT_FALSE(Contains(Run.Report, "Runtime Error No. 23")) << Run.Report;
    }
  }
  // Below 45 degrees and the friction angle the curve is formed.
  const QGO_Run Run =
      Run_QGO(Pile_Input(One_Layer("15", "115 500.0 50.0 0.0 0.0") + "PILE BATTER AND SLOPE\n44.0\n0.0\n"));
  EXPECT_LE(Run.i_Result, 0) << Run.Messages;
}

}  // namespace
