// Runs with the decimal comma: the numbers of error details follow the run's decimal symbol.
#include <gtest/gtest.h>

#include <string>

#include "run/quarn.h"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// The inputs keep the decimal point; only the expected details carry the comma. The 100 increments
// over the 40 ft of kPipe set the 0.4 ft node spacing behind the 10,400 ft detail.
const std::string kOptions =
    "QUARNP9\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\nEND OPTIONS\n";
// Its length of 40 ft fixes the 400 ft bound of the ground surface case: a top depth of -400.5 is
// just past 10 x 40.
const std::string kPipe = "SECTIONS\n1\n1\n4\n40.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";
// Joined only to the inputs whose expected detail begins with "Soil layer 1"; the others end
// without a LOADING block.
const std::string kLoad = "LOADING\n1\n1 1 1000.0 0.0 0.0 1\n";

struct Detail_Case {
  const char* Name;
  std::string Input;
  int i_Result;
  const char* Detail;  // the detail line as a run with the decimal comma writes it
};

// Built at run time from the three strings above, so it must stay below them in this file. Some
// values sit right on a bound: the wall of 12.75 is exactly half of 25.5, and at 45 degrees 1 -
// tan is 0.
const Detail_Case kCases[] = {
    {"unit weight", kOptions + "SOIL LAYERS\n1\n6 0 10\n-0.5 32 90\n115 32 90\nEND\n", 132,
     "SOIL LAYERS block, layer 1, top properties, unit weight = -0,5: the unit weight cannot be "
     "negative."},
    {"layer depths", kOptions + "SOIL LAYERS\n1\n8 5.25 3.5\n55\n55\nEND\n", 137,
     "SOIL LAYERS block, layer 1: the bottom depth 3,5 lies above the top depth 5,25."},
    {"pipe wall",
     kOptions + "SECTIONS\n1\n1\n4\n40.0\n0.0\n25.5\n12.75\n36000.0\n29000000.0\nEND\n", 137,
     "SECTIONS block, section 1, CasingThickness = 12,75: the wall must be thinner than half "
     "the diameter, SectionDiameter = 25,5."},
    {"ground surface", kOptions + kPipe + "SOIL LAYERS\n1\n16 -400.5 40\n110 100\n110 100\nEND\n",
     137,
     "SOIL LAYERS block, layer 1: the top depth -400,5 puts the ground surface more than 10 "
     "pile lengths (400) above the pile head."},
    {"elastic subgrade modulus",
     kOptions + kPipe + "SOIL LAYERS\n1\n16 0 40\n110 100\n110 -300\n" + kLoad + "END\n", 137,
     // k falls from 100 to -300 pci over 40 ft: the first node below 0 is at
     // 10.4 ft (nodes every 0.4 ft), where k = 100 - 400 x 10.4 / 40 = -4.
     "Soil layer 1 (Elast SG): its subgrade moduli give k = -4,000 pci at 10,400 ft below the "
     "pile head; k must not be negative."},
    {"user p-y curve",
     kOptions + kPipe + "SOIL LAYERS\n1\n17 0 40\n110 2\n0.5 0\n1 10\n110 2\n0.5 0\n1 10\n" +
         kLoad + "END\n",
     137, "Soil layer 1 (User p-y): its top p-y curve starts at y =   0,5000E+00;"},
    {"clay on a slope",
     kOptions + kPipe + "PILE BATTER AND SLOPE\n45\n0\nSOIL LAYERS\n1\n1 0 40\n110 500 0.02\n"
                        "110 500 0.02\n" + kLoad + "END\n",
     137,
     "Soil layer 1 (SoftClay): the effective slope angle (ground slope minus pile batter) of "
     "45,000 degrees"},
};

TEST(DecimalCommaDetails, ErrorDetailsFollowTheRunsDecimalSymbol) {
  for (const Detail_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(c.Input);
    // The second argument, 2, selects the decimal comma. A wrong code does not stop the case, so
    // the file checks below still run.
    EXPECT_EQ(QGO(0, 2), c.i_Result);
    const std::string Report = Folder.Read_File("run.out");
    const std::string Messages = Folder.Read_File("run.msg");
    // The line break and ten blanks tie the match to the start of a detail line. Nothing closes
    // it, so Detail may be just the beginning, as in the user p-y case.
    const std::string Line = std::string("\n          ") + c.Detail;
    EXPECT_TRUE(Contains(Report, Line)) << Report;
    EXPECT_TRUE(Contains(Messages, Line)) << Messages;
  }
}

}  // namespace
