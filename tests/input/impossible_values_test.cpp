// Values the reader can parse but no pile or soil can have end the run with an input error naming them.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "base/error_registry.hpp"
#include "tests/input/block_input_fixture.hpp"

using namespace block_input_fixture;

namespace {

// A pipe (type 4) of diameter D, wall t and modulus E, 60 ft long.
std::string Pipe(const std::string& D, const std::string& t, const std::string& E) {
  // The text runs in the reader's record order: one section, its number 1, type 4, the length,
  // then D, t and E in their places among fixed values. The arguments go in as typed, so "-2.9E7"
  // or "305" reaches the reader unchanged, and the fixed 60.0 is not converted when a case asks
  // for SI. No END is added: the caller appends it, after further blocks if it wants them.
  return "SECTIONS\n1\n1\n4\n60.0\n0.0\n" + D + "\n" + t + "\n36000.0\n" + E + "\n";
}

// An elastic section (type 11) of shape 3 (pipe): widths are diameters, depths
// walls; E, then the inertias at the top and bottom.
std::string Elastic_Pipe(const std::string& E, const std::string& Walls,
                         const std::string& Inertias) {
  // Walls and Inertias each carry two records with a line break between, top value first:
  // "0.5\n12" is a wall of 0.5 at the top and 12 at the bottom. With one value only, each later
  // record would be read one place too early. Both diameters are fixed at 24.0, so a wall must
  // stay below 12 to be accepted.
  return "SECTIONS\n1\n1\n11\n50.0\n3\n" + E + "\n24.0\n24.0\n" + Walls + "\n37.0\n37.0\n" +
         Inertias + "\n";
}

// An input error reached through QGO: as Run_Error_Case, with blocks built
// by the helpers above.
struct Value_Case {
  const char* Name;
  // Owns its text, because many rows join helper results into a temporary string that a plain
  // pointer would outlive.
  std::string Blocks;
  int i_Result;
  // Numbers stand here as the message prints them, not as the input has them: "-2.9E7" comes back
  // as -2.9e+07 and "24.0" as 24.
  const char* Detail;
};

// Each case ends the run with its result code and detail line.
void Expect_Each_Stopped(std::span<const Value_Case> Cases) {
  for (const Value_Case& c : Cases) {
    // Names the row in a failure message. A failed row does not end the loop, so the rows after it
    // are still tried.
    SCOPED_TRACE(c.Name);
    Expect_Run_Stopped_By_Input_Error(c.Blocks, c.i_Result, c.Detail);
  }
}

// Each input stops at the negative count and goes straight to END, with none of the records that a
// valid count would announce. What comes before the count is well formed: in "17 0 10\n120 -2" the
// layer line and the 120 are good and the -2 is the number of points. Rows whose block goes with
// an option set that option first.
const Value_Case kCounts[] = {
    {"load cases", "LOADING\n-1\nEND\n", ERROR_INPUT_BAD_VALUE,
     "LOADING block, number of load cases = -1: a count cannot be negative."},
    {"axial thrusts", "AXIAL THRUST LOADS\n-3\nEND\n", ERROR_INPUT_BAD_VALUE,
     "AXIAL THRUST LOADS block, number of thrusts = -3: a count cannot be negative."},
    {"sections", "SECTIONS\n-2\nEND\n", ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, number of sections = -2: a count cannot be negative."},
    {"user curves of a section", "SECTIONS\n1\n1\n13\n30\n0\n36\n-1\nEND\n", ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, section 1, number of user curves = -1: a count cannot be negative."},
    {"points of a user curve", "SECTIONS\n1\n1\n13\n30\n0\n36\n1\n100\n-4\nEND\n",
     ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, section 1, user curve 1, number of points = -4: a count cannot be "
     "negative."},
    {"soil layers", "SOIL LAYERS\n-1\nEND\n", ERROR_INPUT_BAD_VALUE,
     "SOIL LAYERS block, number of layers = -1: a count cannot be negative."},
    {"user p-y points", "SOIL LAYERS\n1\n17 0 10\n120 -2\nEND\n", ERROR_INPUT_BAD_VALUE,
     "SOIL LAYERS block, layer 1, top p-y curve, number of points = -2: a count cannot be "
     "negative."},
    {"tip shear points", "TIP SHEAR\n-1\nEND\n", ERROR_INPUT_BAD_VALUE,
     "TIP SHEAR block, number of points = -1: a count cannot be negative."},
    {"p-y multipliers", "GROUPEFF\n-5\nEND\n", ERROR_INPUT_BAD_VALUE,
     "GROUPEFF block, number of p-y multipliers = -5: a count cannot be negative."},
    {"distributed-load points",
     "OPTIONS\nUseDistributedLoading ONE\nEND OPTIONS\nLOADING\n1\n1 1 100.0 0.0 0.0 1\n-1\nEND\n",
     ERROR_INPUT_BAD_VALUE,
     "LOADING block, distributed-load profile 1, number of points = -1: a count cannot be "
     "negative."},
    {"p-y output depths", "OPTIONS\nPrintPYCurves YES\nEND OPTIONS\nDEPTHS OF PRINTED P-Y CURVES\n-2\nEND\n",
     ERROR_INPUT_BAD_VALUE,
     "DEPTHS OF PRINTED P-Y CURVES block, number of depths = -2: a count cannot be negative."},
    {"stiffness points", "FOUNDATION STIFFNESS\n1\n-4\nEND\n", ERROR_INPUT_BAD_VALUE,
     "FOUNDATION STIFFNESS block, number of points = -4: a count cannot be negative."},
    {"pushover steps",
     "OPTIONS\nComputePushover YES\nEND OPTIONS\nPILE PUSHOVER ANALYSIS DATA\n1\n1\n-10\nEND\n",
     ERROR_INPUT_BAD_VALUE,
     "PILE PUSHOVER ANALYSIS DATA block, number of steps = -10: a count cannot be negative."},
    {"buckling loads",
     "OPTIONS\nComputePileBuckling YES\nEND OPTIONS\nPILE BUCKLING ANALYSIS DATA\n1\n-1\nEND\n",
     ERROR_INPUT_BAD_VALUE,
     "PILE BUCKLING ANALYSIS DATA block, number of axial loads = -1: a count cannot be "
     "negative."},
};

// Every row expects the same result code, so it is the detail line that proves which count was
// refused.
TEST(ImpossibleValues, NegativeCountOfAnyBlockIsInputError32) { Expect_Each_Stopped(kCounts); }

// A value wrong by itself expects ERROR_INPUT_BAD_VALUE; a wall that is wrong only against its
// diameter expects ERROR_INPUT_INCONSISTENT. Equality is refused: 12.0 is not thinner than 24.0 /
// 2. The order of the checks matters in "negative pipe wall": -1 is also not below half of -24,
// yet the row expects the message about the wall's own sign, so that check has to come first.
const Value_Case kValues[] = {
    {"negative unit weight at a layer top", "SOIL LAYERS\n1\n6 0 10\n-115 32 90\n115 32 90\nEND\n",
     ERROR_INPUT_BAD_VALUE,
     "SOIL LAYERS block, layer 1, top properties, unit weight = -115: the unit weight cannot "
     "be negative."},
    {"negative unit weight at a layer bottom",
     "SOIL LAYERS\n2\n16 0 5\n110 100\n110 100\n1 5 10\n110 500 0.02\n-0.5 500 0.02\nEND\n",
     ERROR_INPUT_BAD_VALUE,
     "SOIL LAYERS block, layer 2, bottom properties, unit weight = -0.5: the unit weight "
     "cannot be negative."},
    {"negative unit weight of a user p-y curve",
     "SOIL LAYERS\n1\n17 0 10\n120 2\n0 0\n1 10\n-120 0\nEND\n", ERROR_INPUT_BAD_VALUE,
     "SOIL LAYERS block, layer 1, bottom p-y curve, unit weight = -120: the unit weight "
     "cannot be negative."},
    {"pipe modulus 0", Pipe("24.0", "0.5", "0") + "END\n", ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, section 1, CasingModulus = 0: the value must be above 0."},
    {"negative pipe modulus", Pipe("24.0", "0.5", "-2.9E7") + "END\n", ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, section 1, CasingModulus = -2.9e+07: the value must be above 0."},
    {"pipe wall of half the diameter", Pipe("24.0", "12.0", "2.9E7") + "END\n",
     ERROR_INPUT_INCONSISTENT,
     "SECTIONS block, section 1, CasingThickness = 12: the wall must be thinner than half the "
     "diameter, SectionDiameter = 24."},
    {"pipe wall thicker than the radius", Pipe("24.0", "30", "2.9E7") + "END\n",
     ERROR_INPUT_INCONSISTENT,
     "SECTIONS block, section 1, CasingThickness = 30: the wall must be thinner than half the "
     "diameter, SectionDiameter = 24."},
    {"pipe without a wall", Pipe("24.0", "0", "2.9E7") + "END\n", ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, section 1, CasingThickness = 0: the wall thickness must be above 0."},
    {"negative pipe wall", Pipe("-24.0", "-1.0", "2.9E7") + "END\n", ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, section 1, CasingThickness = -1: the wall thickness must be above 0."},
    // In SI the values are named as written, in millimetres.
    {"SI pipe wall of half the diameter",
     "OPTIONS\nUnits SI\nEND OPTIONS\n" + Pipe("610", "305", "2.0E8") + "END\n",
     ERROR_INPUT_INCONSISTENT,
     "SECTIONS block, section 1, CasingThickness = 305: the wall must be thinner than half the "
     "diameter, SectionDiameter = 610."},
    {"elastic modulus 0", Elastic_Pipe("0", "0.5\n0.5", "2500\n2500") + "END\n",
     ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, section 1, ElasticModulus = 0: the value must be above 0."},
    {"negative elastic modulus",
     "SECTIONS\n1\n1\n11\n50.0\n2\n-2.9E7\n24.0\n24.0\n450\n450\n16000\n16000\nEND\n",
     ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, section 1, ElasticModulus = -2.9e+07: the value must be above 0."},
    {"elastic inertia 0 at the bottom", Elastic_Pipe("2.9E7", "0.5\n0.5", "2500\n0") + "END\n",
     ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, section 1, InertiaBottom = 0: the value must be above 0."},
    {"negative H-pile inertia",
     "SECTIONS\n1\n1\n11\n50.0\n4\n2.9E7\n14.9\n14.2\n0.8\n0.8\n34.4\n-1220\nEND\n",
     ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, section 1, InertiaTop = -1220: the value must be above 0."},
    {"elastic pipe wall of half the diameter at the bottom",
     Elastic_Pipe("2.9E7", "0.5\n12", "2500\n2500") + "END\n", ERROR_INPUT_INCONSISTENT,
     "SECTIONS block, section 1, ElasticDepthBottom = 12: the wall must be thinner than half "
     "the diameter, ElasticWidthBottom = 24."},
};

TEST(ImpossibleValues, PileAndSoilValuesWithoutMeaningAreInputErrors) {
  Expect_Each_Stopped(kValues);
}

// The limits of the rules are values a pile can have.
TEST(ImpossibleValues, ValuesJustInsideTheRulesAreRead) {
  // Walls of 11.999 and 11.9 lie just under the limit of 12, and the moduli and inertias are small
  // but above 0. Unit weights and counts may be exactly 0, since only negative ones are refused.
  const std::string kCases[] = {
      Pipe("24.0", "11.999", "1.0E-3"),
      Elastic_Pipe("1.0", "11.9\n0.001", "1.0E-6\n1.0E-6"),
      "SOIL LAYERS\n1\n6 0 10\n0 32 90\n0 32 90\n",
      "TIP SHEAR\n0\nLOADING\n0\nSOIL LAYERS\n0\nSECTIONS\n0\n",
  };
  for (const std::string& Blocks : kCases) {
    // These cases have no names, so the input text itself identifies a failing one.
    SCOPED_TRACE(Blocks);
    // A new fixture for each case, with the US options put first so that the values are read in
    // those units. Only the reader is called here, not a whole run, so an input with just a
    // section or just soil is enough.
    Reader_Fixture Input(std::string(kOptionsUS) + Blocks + "END\n");
    // 0 means that no input error was found; otherwise the report is printed to show which rule
    // refused the value.
    EXPECT_EQ(Input.Read_All(), 0) << Input.Report_Text();
  }
}

}  // namespace
