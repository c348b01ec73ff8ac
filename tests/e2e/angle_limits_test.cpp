// Ground slope and batter angles through QGO: 90 degrees or more in size is input error 40, and the clay and sand checks judge the effective slope angle by its size.
#include <gtest/gtest.h>

#include <string>

#include "input/input_model.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

constexpr double kPi = 3.141592653589793;

// Soft clay to 20 ft over sand to 70 ft: the clay's sloping-ground check
// comes first, and the sand's would catch what the clay's lets through.
const std::string kClayOverSand =
    "2\n1 0.0 20.0\n110 500 0.02\n110 600 0.02\n6 20.0 70.0\n62.6 36 0.0\n62.6 36 0.0\n";
// An elastic subgrade, whose curves take no slope: an angle it reads reaches
// no check but the reader's.
const std::string kSubgrade = "1\n16 0.0 70.0\n110 100\n110 100\n";

// A 60 ft steel pipe pile (24 in, 0.5 in wall) at 100 increments under 20
// kips of shear in the soil `Layers`, with the angles `Slope` and `Batter`
// (degrees, as written in the input file).
std::string Angle_Input(const std::string& Layers, const std::string& Slope,
                        const std::string& Batter) {
  return "QUARNP9\nTITLE\nangle limits\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\n"
         "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
         "SOIL LAYERS\n" + Layers + "PILE BATTER AND SLOPE\n" + Slope + "\n" + Batter + "\n"
         "LOADING\n1\n1 1 20000.0 0.0 0.0 1\nEND\n";
}

// The block of input error 40 for the angle `Name` written as `Value`.
std::string Angle_Error_Block(const std::string& Name, const std::string& Value) {
  return "**** Input Data Error No. 40 ****\n\n"
         "Problem:  A ground slope angle or a pile batter angle of 90 degrees or more in\n"
         "          size was given; the p-y criteria and the battered pile take angles\n"
         "          above -90 and below 90 degrees:\n"
         "          PILE BATTER AND SLOPE block, " + Name + " = " + Value +
         " degrees; it must be above -90 and below 90 degrees.\n\n"
         "Solution: Correct the angle (in degrees) named above in the PILE BATTER AND SLOPE "
         "block.\n";
}

// Before the reader refused them, a slope of 180, 200 or 360 degrees on this
// soil ran as flat ground to a normal end (their tangent is that of 0 or 20
// degrees), 135 was caught only by the sand, and 90 by the clay's tangent; a
// batter of 180 turned the pile upwards into runtime error 68.
TEST(AngleLimits, AGroundSlopeOrBatterOfNinetyDegreesOrMoreInSizeIsInputErrorForty) {
  const struct {
    const char* Slope;
    const char* Batter;
    const char* Name;   // the angle the block names
    const char* Value;  // as the block writes it
  } kRows[] = {
      {"90.0", "0.0", "ground slope angle", "90"},
      {"-90.0", "0.0", "ground slope angle", "-90"},
      {"135.0", "0.0", "ground slope angle", "135"},
      {"180.0", "0.0", "ground slope angle", "180"},
      {"200.0", "0.0", "ground slope angle", "200"},
      {"360.0", "0.0", "ground slope angle", "360"},
      {"-180.0", "0.0", "ground slope angle", "-180"},
      {"0.0", "90.0", "pile batter angle", "90"},
      {"0.0", "-90.0", "pile batter angle", "-90"},
      {"0.0", "135.0", "pile batter angle", "135"},
      {"0.0", "180.0", "pile batter angle", "180"},
      {"0.0", "200.0", "pile batter angle", "200"},
      {"0.0", "-360.0", "pile batter angle", "-360"},
      // Both out of range: the slope, read first, is named.
      {"180.0", "180.0", "ground slope angle", "180"},
      // A slope within range does not cover a batter out of it.
      {"10.0", "95.5", "pile batter angle", "95.5"},
  };
  for (const auto& Row : kRows) {
    SCOPED_TRACE(std::string("slope ") + Row.Slope + ", batter " + Row.Batter);
    const QGO_Run Run = Run_QGO(Angle_Input(kClayOverSand, Row.Slope, Row.Batter));
    EXPECT_EQ(Run.i_Result, 140) << Run.Messages;
    Expect_In_Both_Files(Run, Angle_Error_Block(Row.Name, Row.Value));
    EXPECT_TRUE(
        Contains(Run.Report, "Quarn ended prematurely due to input error number INP00040\n"))
        << Run.Report;
    // The block comes as the block is read: the report holds no echo before it.
    EXPECT_EQ(Run.Report.rfind("\n**** Input Data Error No. 40 ****\n", 0), 0u) << Run.Report;
    EXPECT_TRUE(Contains(Run.Messages, "Reading pile batter and ground slope angles\n\n"
                                       "**** Input Data Error No. 40 ****\n"))
        << Run.Messages;
  }
}

// The largest angles below 90 degrees in size are read and stored as every
// angle is, in radians; on a soil whose curves take no slope they run to a
// normal end, as they did before the limit.
TEST(AngleLimits, AnglesJustBelowNinetyDegreesInSizeAreRead) {
  const struct {
    const char* Slope;
    const char* Batter;
    double rd_Slope;   // degrees
    double rd_Batter;  // degrees
  } kRows[] = {
      {"89.99999999999999", "0.0", 89.99999999999999, 0.0},
      {"-89.99999999999999", "0.0", -89.99999999999999, 0.0},
      {"0.0", "89.99999999999999", 0.0, 89.99999999999999},
      {"0.0", "-89.99999999999999", 0.0, -89.99999999999999},
      {"89.9", "-89.9", 89.9, -89.9},
  };
  for (const auto& Row : kRows) {
    SCOPED_TRACE(std::string("slope ") + Row.Slope + ", batter " + Row.Batter);
    const QGO_Run Run = Run_QGO(Angle_Input(kSubgrade, Row.Slope, Row.Batter));
    EXPECT_EQ(Run.i_Result, 0) << Run.Messages;
    EXPECT_TRUE(Contains(Run.Messages, "The analysis ended normally.")) << Run.Messages;
    const Pile_Batter_And_Slope_Record& R = Pile_Batter_And_Slope;
    EXPECT_EQ(R.rd_Ground_Slope_Angle, Row.rd_Slope * kPi / 180.0);
    EXPECT_EQ(R.rd_Pile_Batter_Angle, Row.rd_Batter * kPi / 180.0);
  }
}

// A slope and a batter of opposite signs, each below 90 degrees, make an
// effective slope angle (ground slope minus batter) of up to 180 degrees in
// size. At 120 degrees the tangent is that of -60 degrees and cos^2 that of
// 60 degrees: the clay's check let it through (then the iterations ran out or
// the pile buckled), and so did a sand whose friction angle, 70 degrees, lies
// above 60. Judged by its size, 120 degrees is beyond the clay's 45 degrees
// and beyond the friction angle.
TEST(AngleLimits, TheSoilChecksJudgeTheEffectiveSlopeAngleByItsSize) {
  const std::string kClayDetail =
      "the effective slope angle (ground slope minus pile batter) of 120.000 degrees is 90 "
      "degrees or more in size; it must be below 45 degrees.\n";
  const std::string kSand70 = "1\n6 0.0 70.0\n62.6 70 0\n62.6 70 0\n";
  const std::string kAPISand70 = "1\n7 0.0 70.0\n62.6 70 0\n62.6 70 0\n";
  const struct {
    const char* Name;
    std::string Layers;
    const char* Slope;
    const char* Batter;
    int i_Result;
    std::string Text;  // in the report
  } kRows[] = {
      {"soft clay, 60 and -60", "1\n1 0.0 70.0\n110 500 0.02\n110 600 0.02\n", "60.0", "-60.0",
       137, "Soil layer 1 (SoftClay): " + kClayDetail},
      {"soft clay, -60 and 60", "1\n1 0.0 70.0\n110 500 0.02\n110 600 0.02\n", "-60.0", "60.0",
       137, "Soil layer 1 (SoftClay): " + kClayDetail},
      {"soft clay with J", "1\n2 0.0 70.0\n110 500 0.02 0.5\n110 500 0.02 0.5\n", "60.0", "-60.0",
       137, "Soil layer 1 (SoftClyJ): " + kClayDetail},
      {"stiff clay with free water", "1\n3 0.0 70.0\n110 1000 0.005 0\n110 1000 0.005 0\n",
       "60.0", "-60.0", 137, "Soil layer 1 (StfClyBW): " + kClayDetail},
      {"stiff clay without free water", "1\n4 0.0 70.0\n110 1000 0.005\n110 1000 0.005\n", "60.0",
       "-60.0", 137, "Soil layer 1 (StfClyAW): " + kClayDetail},
      {"sand of 70 degrees", kSand70, "60.0", "-60.0", 109,
       "**** Input Data Error No. 9 ****\n\nAn error was found in the input data when computing "
       "a p-y curve using the \nReese sand criteria for layer 1.\n"},
      {"API sand of 70 degrees", kAPISand70, "60.0", "-60.0", 102,
       "**** Input Data Error No. 2 ****\n\nAn error was detected in the input data when "
       "computing a p-y curve using the \nAPI criteria for sand for layer 1.\n"},
      // Below 90 degrees the limits stand where they stood.
      {"soft clay of 1200 psf, 44.9 degrees", "1\n1 0.0 70.0\n110 1200 0.01\n110 1200 0.01\n",
       "30.0", "-14.9", 0, "The analysis ended normally."},
      {"sand of 70 degrees, 69.9 degrees", kSand70, "35.0", "-34.9", -302,
       "The analysis ended normally."},
      {"API sand of 70 degrees, 69.9 degrees", kAPISand70, "35.0", "-34.9", -303,
       "The analysis ended normally."},
  };
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Name);
    const QGO_Run Run = Run_QGO(Angle_Input(Row.Layers, Row.Slope, Row.Batter));
    EXPECT_EQ(Run.i_Result, Row.i_Result) << Run.Messages;
    EXPECT_TRUE(Contains(Run.Report, Row.Text)) << Run.Report;
  }
}

}  // namespace
