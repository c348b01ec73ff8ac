// The input echo through QGO: header date, cross-check errors, the examples read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/platform.hpp"
#include "run/quarn.h"
#include "tests/support/project_version.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// ---------------------------------------------------------------------------
// A small US input: a 40 ft steel pipe in one elastic-subgrade layer, one load
// case. The parts can be replaced to reach each cross-check.

struct Echo_Input {
  std::string Options;  // lines added to the OPTIONS block
  double rd_Pile_Length = 40.0;
  double rd_Diameter = 24.0;
  std::string Soil = "SOIL LAYERS\n1\n16 0.0 50.0\n110.0 100.0\n110.0 100.0\n";
  std::string Blocks;  // blocks added before END

  std::string Text() const {
    std::ostringstream s;
    s << "QUARNP9\nTITLE\nEcho test pile\n\n\n\n\n"
      << "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
      << "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
      << Options << "END OPTIONS\n"
      << "SECTIONS\n1\n1\n4\n"
      << rd_Pile_Length << "\n0.0\n"
      << rd_Diameter << "\n0.5\n36000.0\n29000000.0\n"
      << Soil << "LOADING\n1\n1 1 1000.0 0.0 0.0 1\n"
      << Blocks << "END\n";
    return s.str();
  }
};

class InputEcho : public testing::Test {
 protected:
  int Run(const Echo_Input& Input, int b = 0) {
    Folder.Prepare_Run(Input.Text());
    return QGO(0, b);
  }
  std::string Report() const { return Folder.Read_File("run.out"); }
  std::string Messages() const { return Folder.Read_File("run.msg"); }

  // The block is in both files, the report also holds Report_Error's line.
  void Expect_Error_Block(const std::string& Block, const char* Code) const {
    EXPECT_TRUE(Contains(Messages(), Block)) << Messages();
    EXPECT_TRUE(Contains(
        Report(), Block + "\n\nQuarn ended prematurely due to input error number " + Code + "\n"))
        << Report();
  }

  Temp_Run_Folder Folder;
};

TEST_F(InputEcho, SmallInputEchoesWithoutError) {
  ASSERT_EQ(Run(Echo_Input{}), 0) << Messages();
  EXPECT_TRUE(Contains(Messages(), "Output of input data begun\n\n"));
  EXPECT_TRUE(Contains(Messages(), "\nOutput of input data completed\n\n"));
}

TEST_F(InputEcho, HeaderDateAndTimeComeFromTheClock) {
  const Local_Date_Time When{2024, 3, 5, 9, 7, 3};
  Set_Local_Date_Time_Override(&When);
  const int i_Result = Run(Echo_Input{});
  Set_Local_Date_Time_Override(nullptr);
  ASSERT_EQ(i_Result, 0);
  const std::vector<std::string> Lines = Folder.Read_Lines("run.out");
  ASSERT_GE(Lines.size(), 3u);
  EXPECT_EQ(Lines[0], std::string(80, '='));
  // The project version of CMakeLists.txt, L characters: the title of 27 + L
  // characters starts in column 41 - (27 + L) / 2.
  const std::string Version = Project_Version();
  ASSERT_FALSE(Version.empty());
  const int i_Title_Column = 41 - (27 + static_cast<int>(Version.size())) / 2;
  EXPECT_EQ(Lines[2],
            std::string(i_Title_Column - 1, ' ') + "Quarn for Windows, Version " + Version);
  const std::string Date_Line =
      std::string(15, ' ') + "Date:  March 5, 2024" + std::string(15, ' ') + "Time:   9:07:03";
  EXPECT_TRUE(Contains(Report(), "Date and Time of Analysis\n" + std::string(80, '-') + "\n\n" +
                                     Date_Line + "\n\n\n"))
      << Report();
  // NAMES.DAT names run.inp, relative to the run folder, the current folder.
  EXPECT_TRUE(Contains(Report(), "Path to file locations:\n" +
                                     std::filesystem::current_path().string() +
                                     "/\n\nName of input data file:      \nrun.inp\n"))
      << Report();
}

// The header names the folder the input file was opened from: for a relative
// name the current folder joined with the name's folder part ("." and ".."
// resolved), for an absolute name its folder part. The wide report writes it
// on one line, the narrow one in lines of 80 characters, and the run-message
// file writes it after its own label in both layouts.
TEST_F(InputEcho, PathLineNamesTheFolderTheInputWasOpenedFrom) {
  namespace fs = std::filesystem;
  const std::string Current = fs::current_path().string();
  const std::string Long_Name(100, 'd');  // makes the folder longer than one narrow line
  // A name of 250 characters whose folder, joined to the current one, passes
  // the 256 characters of a name.
  const std::string Deep_Name =
      std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(40, 'c');
  struct Path_Case {
    const char* Name;
    std::string Input;   // line 1 of NAMES.DAT
    std::string Folder;  // the folder the header names
  };
  const Path_Case kCases[] = {
      {"a name in the current folder", "run.inp", Current + "/"},
      {"a relative name in a subfolder", "sub/run.inp", Current + "/sub/"},
      {"a relative name through ..", "sub/../other/run.inp", Current + "/other/"},
      {"a long relative name", Long_Name + "/run.inp", Current + "/" + Long_Name + "/"},
      {"a folder past 256 characters", Deep_Name + "/run.inp", Current + "/" + Deep_Name + "/"},
      {"an absolute name", (Folder.Path() / "abs" / "run.inp").string(),
       (Folder.Path() / "abs").string() + "/"},
  };
  for (const Path_Case& c : kCases) {
    for (const bool b_Narrow : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (b_Narrow ? ", narrow" : ", wide"));
      Echo_Input Input;
      if (b_Narrow) Input.Options = "PrintNarrowReport YES\n";
      fs::create_directories(fs::path(c.Input).parent_path().empty()
                                 ? Folder.Path()
                                 : fs::absolute(fs::path(c.Input)).parent_path());
      Folder.Prepare_Run(Input.Text());
      Folder.Write_File(c.Input, Input.Text());
      Folder.Write_File("NAMES.DAT", c.Input + "\nrun.out\nrun.plot\nrun.msg\n");
      ASSERT_EQ(QGO(0, 0), 0) << Messages();
      if (b_Narrow) {
        // Lines of 80 characters: a folder of up to 240 characters pads its
        // last line to 80, a longer one leaves it as it ends.
        ASSERT_TRUE(c.Folder.size() <= 240u || c.Folder.size() > 256u) << c.Folder.size();
        std::string Lines;
        for (std::size_t i = 0; i < c.Folder.size(); i += 80) {
          std::string Piece = c.Folder.substr(i, 80);
          if (c.Folder.size() <= 240u) Piece.resize(80, ' ');
          Lines += Piece + "\n";
        }
        EXPECT_TRUE(Contains(Report(), "Path to file locations on this computer:\n" + Lines +
                                           "\nName of the input data file:      \nrun.inp"))
            << Report();
        EXPECT_TRUE(Contains(Messages(), "\nPath to file locations on this computer:       \n" +
                                             c.Folder + "\n\n"))
            << Messages();
      } else {
        EXPECT_TRUE(Contains(Report(), "Path to file locations:\n" + c.Folder +
                                           "\n\nName of input data file:      \nrun.inp\n"))
            << Report();
        EXPECT_TRUE(Contains(Messages(), "\nPath to file locations:       \n" + c.Folder + "\n\n"))
            << Messages();
      }
    }
  }
}

// The echo keeps nothing from one call to the next: with the clock fixed, a
// second call writes the same report, also after it corrected the input.
TEST_F(InputEcho, SecondCallWritesTheSameReport) {
  const Local_Date_Time When{2025, 11, 30, 23, 59, 59};
  Set_Local_Date_Time_Override(&When);
  Echo_Input Input;
  Input.Options = "PrintPYCurves YES\nUseTipShear YES\n";
  Input.Blocks = "TIP SHEAR\n2\n1 0.0 0.0\n2 0.1 50.0\nDEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\n";
  const std::string Text = Input.Text();
  const std::size_t i_Tolerance = Text.find("ConvergenceTolerance\n1.0E-5\n");
  const std::string Without_Tolerance =
      Text.substr(0, i_Tolerance) +
      Text.substr(i_Tolerance + std::string("ConvergenceTolerance\n1.0E-5\n").size());
  Folder.Prepare_Run(Without_Tolerance);
  const int i_First = QGO(0, 0);
  const std::string First = Report();
  const int i_Second = QGO(0, 0);
  Set_Local_Date_Time_Override(nullptr);
  EXPECT_EQ(i_First, 0) << Messages();
  EXPECT_EQ(i_Second, i_First);
  EXPECT_EQ(Report(), First);
  EXPECT_TRUE(Contains(First,
                       "(Specified convergence tolerance of 0 reset by program to 0.000001 "
                       "inches)\n"));
}

// ---------------------------------------------------------------------------
// Cross-checks of the echo, each reached by an input.

TEST_F(InputEcho, PileWithoutSectionsIsInputError17) {
  Echo_Input Input;
  const std::string Text = Input.Text();
  const std::size_t i_From = Text.find("SECTIONS\n");
  const std::size_t i_To = Text.find("SOIL LAYERS\n");
  Folder.Prepare_Run(Text.substr(0, i_From) + Text.substr(i_To));
  EXPECT_EQ(QGO(0, 0), 117);
  Expect_Error_Block(
      "\n\n**** Input Data Error No. 17 ****\n\n"
      "The number of points to define the pile properties is 2 to 40, not the input value of 0\n\n",
      "INP00017");
  EXPECT_FALSE(Contains(Messages(), "Output of input data completed"));
}

TEST_F(InputEcho, PileLongerThanTheSoilProfileIsInputError18) {
  Echo_Input Longer;
  Longer.rd_Pile_Length = 50.5;
  Echo_Input No_Soil;
  No_Soil.Soil = "";
  struct Case {
    const char* Name;
    const Echo_Input* Input;
    const char* Bottom;  // the bottom of the lowest layer, E12.4
    const char* Tip;     // the pile length, E12.4
  };
  const Case kCases[] = {
      {"0.5 ft longer", &Longer, "  0.5000E+02", "  0.5050E+02"},
      {"no soil layers", &No_Soil, "  0.0000E+00", "  0.4000E+02"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Run(*c.Input), 118);
    Expect_Error_Block(std::string("**** Input Data Error No. 18 ****\n\n"
                                   "Problem: The depth at the bottom of the lowermost soil layer "
                                   "is ") +
                           c.Bottom +
                           "\n         This depth is higher than the tip of the pile at " + c.Tip +
                           ".\n"
                           "Solution: Increase the depth of the soil profile or shorten the pile "
                           "length.\n\n",
                       "INP00018");
    EXPECT_FALSE(Contains(Messages(), "Output of input data completed"));
  }
}

TEST_F(InputEcho, PMultipliersStartingAboveTheGroundAreInputError21) {
  Echo_Input Input;
  Input.Options = "UsePYModifiers YES\n";
  Input.Soil = "SOIL LAYERS\n1\n16 2.0 50.0\n110.0 100.0\n110.0 100.0\n";
  Input.Blocks = "GROUPEFF\n2\n1 0.0 0.8 1.0\n2 20.0 1.0 1.0\n";
  EXPECT_EQ(Run(Input), 121);
  Expect_Error_Block(
      "**** Input Data Error No. 21 ****\n\n"
      "Problem:  The depth for the first data for p-multipliers is \n"
      "          located at   0.0000E+00 below the top of the pile.\n"
      "          The ground surface is located at   0.2000E+01.\n"
      "Solution: Correct the input data so that the first depth for \n"
      "          the p-multiplier data is the same as the elevation as the \n"
      "          ground surface.\n\n",
      "INP00021");
  EXPECT_TRUE(Contains(Report(), "p-y Modification Factors for Group Action")) << Report();
}

const char* const kBlock28Head =
    "\n\n**** Input Data Error No. 28 ****\n\n"
    "Problem:  Cyclic loading type was specified and the number of cycles of loading\n"
    "are outside the valid range of 2 to 5,000.\n\n"
    "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.\n"
    "or specify static loading.\n";

TEST_F(InputEcho, CyclesOutsideTheirRangeAreInputErrors28And22) {
  struct Case {
    const char* Cycles;     // as written in the input
    const char* Truncated;  // I0 of the truncated number
    bool b_Error_22;
  };
  const Case kCases[] = {
      {"1.0", "1", true},
      {"6000.0", "6000", false},
      {"1.0E300", "2147483647", true},  // far beyond any integer: still out of range
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Cycles);
    Echo_Input Input;
    Input.Options = std::string("Loading CYCLIC\n") + c.Cycles + "\n";
    EXPECT_EQ(Run(Input), c.b_Error_22 ? 122 : 128);
    const std::string Block_28 =
        std::string(kBlock28Head) + "Number of cycles of loading = " + c.Truncated + "\n\n\n";
    // Error 28 sits inside the cyclic loading section, which goes on.
    EXPECT_TRUE(Contains(Report(), "Number of cycles of loading = " + std::string(c.Truncated) +
                                       "\n\n" + Block_28 +
                                       "\n\nQuarn ended prematurely due to input error number "
                                       "INP00028\n"))
        << Report();
    EXPECT_TRUE(Contains(Messages(), Block_28));
    EXPECT_TRUE(Contains(Report(), "Pile-head Loading and Pile-head Fixity Conditions"));
    EXPECT_EQ(Contains(Messages(), "Output of input data completed"), !c.b_Error_22);
    if (!c.b_Error_22) continue;
    std::string Count = c.Truncated;
    Count.insert(0, 12 - Count.size(), ' ');
    Expect_Error_Block(
        "**** Input Data Error No. 22 ****\n\n"
        "Loading was specified as cyclic, but the number of cycles of \n"
        "loading was specified as " +
            Count + " (must range from 2 to 5000).\n\n",
        "INP00022");
  }
}

TEST_F(InputEcho, ZeroPileDiameterIsInputError27) {
  Echo_Input Input;
  Input.rd_Diameter = 0.0;
  EXPECT_EQ(Run(Input), 127);
  const std::string Block =
      "\n**** Input Data Error No. 27 ****\n\n"
      "Problem:  Zero values for one of the following values were entered for \n"
      "          one or more values of pile diameter.\n\n"
      "Solution: NONE of these values may be zero. Correct the pile property \n"
      "          data in your input data.\n\n";
  Expect_Error_Block(Block, "INP00027");
  // The echo goes on after the pile properties.
  EXPECT_TRUE(Contains(Report(), "Soil and Rock Layering Information"));
  EXPECT_TRUE(Contains(Messages(), "Output of input data completed"));
}

TEST_F(InputEcho, OutputDepthsOutsideTheEmbeddedPileAreInputErrors29And30) {
  struct Case {
    const char* Name;
    const char* Batter_Block;
    const char* Depths;  // the DEPTHS OF PRINTED P-Y CURVES records
    int i_Result;
    const char* Block;
  };
  const Case kCases[] = {
      {"above the ground", "", "1\n1 1.0\n", 129,
       "**** Input Data Error No. 29 ****\n\n"
       "Problem:  A depth above the ground surface was specified for the printing \n"
       "          of a p-y curve.\n\n"
       "Solution: Specify a depth between the ground surface and pile tip.\n\n"},
      // cos(20 degrees) x 40 ft = 37.588 ft.
      {"below the battered tip", "PILE BATTER AND SLOPE\n0.0\n20.0\n", "2\n1 10.0\n2 40.0\n", 130,
       "**** Input Data Error No. 30 ****\n\n\n"
       "Problem:  Printing of a p-y curve was specified below the pile tip.\n\n\n"
       "Solution:  Specify printing depths only for depths above the pile tip.\n\n\n"
       "Input Point 2 at 40.00 ft was not printed because it is below the pile tip, at 37.59 "
       "ft\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Echo_Input Input;
    Input.Options = "PrintPYCurves YES\n";
    Input.Soil = "SOIL LAYERS\n1\n16 2.0 50.0\n110.0 100.0\n110.0 100.0\n";
    Input.Blocks = std::string(c.Batter_Block) + "DEPTHS OF PRINTED P-Y CURVES\n" + c.Depths;
    EXPECT_EQ(Run(Input), c.i_Result);
    if (c.i_Result == 130) {
      Expect_Error_Block(c.Block, "INP00030");
    } else {
      // The message file has its own wording of error 29.
      EXPECT_TRUE(Contains(Report(), std::string(c.Block) + "\n\nQuarn ended prematurely due to "
                                                            "input error number INP00029\n"))
          << Report();
      EXPECT_TRUE(
          Contains(Messages(),
                   "**** Input Data Error No. 29 ****\n\n"
                   "Problem:  A depth above the ground surface was specified for the "
                   "printing\nof a p-y curve.\n\n"
                   "Solution:  Specify a depth between the ground surface and pile tip.\n\n"))
          << Messages();
    }
    EXPECT_TRUE(Contains(Messages(), "Output of input data completed"));
  }
}

TEST_F(InputEcho, TipShearCurveNotStartingAtZeroIsInputError50) {
  Echo_Input Input;
  Input.Options = "UseTipShear YES\n";
  Input.Blocks = "TIP SHEAR\n2\n1 0.01 0.0\n2 0.1 50.0\n";
  EXPECT_EQ(Run(Input), 150);
  Expect_Error_Block(
      "**** Input Data Error No. 50 ****\n\n"
      "Problem:   The input data for shear resistance at the pile tip appears to be in \n"
      "           error at point 1.\n\n"
      "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n"
      "           increase in deflection and magnitude.\n",
      "INP00050");
}

TEST_F(InputEcho, BendingPropertiesRunMakesOnlyTheProfileCheck) {
  // No soil and a pile of any length: only error 17 is looked for.
  Echo_Input Input;
  Input.Options = "ComputeEIOnly YES\n";
  Input.Soil = "";
  Input.rd_Pile_Length = 500.0;
  EXPECT_EQ(Run(Input), 0) << Messages();
  const std::string Report_Text = Report();
  EXPECT_TRUE(Contains(Report_Text, "Pile Structural Properties and Geometry"));
  EXPECT_FALSE(Contains(Report_Text, "Soil and Rock Layering Information"));
  EXPECT_FALSE(Contains(Report_Text, "Pile-head Loading"));
  EXPECT_TRUE(Contains(Messages(), "Output of input data completed"));
}

// ---------------------------------------------------------------------------
// The examples: the echoed values read back equal the values of the file.

// A number as printed, with its decimal comma turned into a point, and half
// a unit of its last printed digit.
struct Printed_Number {
  std::string Text;
  double rd_Value = NAN;
  double rd_Half_Unit = 0.0;
};

Printed_Number Parse_Printed(std::string Token) {
  Printed_Number N;
  N.Text = Token;
  for (char& ch : Token)
    if (ch == ',') ch = '.';
  N.rd_Value = std::strtod(Token.c_str(), nullptr);
  const std::size_t i_Point = Token.find('.');
  std::size_t i_Exponent = Token.find_first_of("E", i_Point == std::string::npos ? 0 : i_Point);
  if (i_Exponent == std::string::npos && i_Point != std::string::npos)
    i_Exponent = Token.find_first_of("+-", i_Point);
  const int i_Digits =
      i_Point == std::string::npos
          ? 0
          : static_cast<int>((i_Exponent == std::string::npos ? Token.size() : i_Exponent) -
                             i_Point - 1);
  int i_Power = 0;
  if (i_Exponent != std::string::npos) {
    const std::size_t i_Sign = Token[i_Exponent] == 'E' ? i_Exponent + 1 : i_Exponent;
    i_Power = std::atoi(Token.c_str() + i_Sign);
  }
  N.rd_Half_Unit = 0.5 * std::pow(10.0, i_Power - i_Digits);
  return N;
}

// The value of the n-th line (from 1) that starts with `Label`, the token after "= ".
Printed_Number Value_After(const std::vector<std::string>& Lines, const std::string& Label,
                           int n = 1) {
  for (const std::string& Line : Lines) {
    if (Line.rfind(Label, 0) != 0 || --n > 0) continue;
    const std::size_t i_Equals = Line.find("= ", Label.size());
    if (i_Equals == std::string::npos) break;
    std::istringstream Rest(Line.substr(i_Equals + 2));
    std::string Token;
    Rest >> Token;
    return Parse_Printed(Token);
  }
  ADD_FAILURE() << "no line " << n << " starting with \"" << Label << "\"";
  return {};
}

// The whitespace-separated tokens of the first line that starts with `Start`
// after the first line that starts with `After`.
std::vector<std::string> Tokens_Of(const std::vector<std::string>& Lines, const std::string& After,
                                   const std::string& Start) {
  bool b_After = false;
  for (const std::string& Line : Lines) {
    if (!b_After) {
      b_After = Line.rfind(After, 0) == 0;
      continue;
    }
    if (Line.rfind(Start, 0) != 0) continue;
    std::istringstream In(Line);
    std::vector<std::string> Tokens;
    for (std::string T; In >> T;) Tokens.push_back(T);
    return Tokens;
  }
  ADD_FAILURE() << "no line starting with \"" << Start << "\" after \"" << After << "\"";
  return {};
}

struct Echoed_Value {
  const char* Label;
  int i_Occurrence;
  double rd_File_Value;  // the value of the file, in the unit the echo prints
};

// Each value of the file as the echo prints it: lengths in ft or m, section
// dimensions in in or m (SI input in mm, areas in mm2, inertias in mm4).
const Echoed_Value kFreeHeadPile[] = {
    {" - Maximum number of iterations allowed", 1, 100.0},
    {" - Deflection tolerance for convergence", 1, 1.0e-5},
    {" - Maximum allowable deflection", 1, 100.0},
    {" - Number of pile increments", 1, 100.0},
    {" - Printing Increment", 1, 1.0},
    {"Number of pile sections defined", 1, 1.0},
    {"Total length of pile", 1, 60.0},
    {"   Length of section", 1, 60.0},
    {"   Pile diameter", 1, 24.0},
    {"   Distance from top of pile to top of layer", 1, 0.0},
    {"   Distance from top of pile to bottom of layer", 1, 15.0},
    {"   Effective unit weight at top of layer", 1, 115.0},
    {"   Friction angle at bottom of layer", 1, 32.0},
    {"   Subgrade k at top of layer", 1, 90.0},
    {"   Distance from top of pile to top of layer", 2, 15.0},
    {"   Distance from top of pile to bottom of layer", 2, 70.0},
    {"   Effective unit weight at bottom of layer", 2, 62.6},
    {"   Friction angle at top of layer", 2, 38.0},
    {"   Subgrade k at bottom of layer", 2, 125.0},
};

const Echoed_Value kDrilledShaftSI[] = {
    {" - Deflection tolerance for convergence", 1, 2.54e-7},
    {" - Maximum allowable deflection", 1, 2.54},
    {"Total length of pile", 1, 20.0},
    {"   Length of section", 1, 20.0},
    {"   Width of top of section", 1, 1200.0 / 1000.0},
    {"   Width of bottom of section", 1, 1200.0 / 1000.0},
    {"   Top Area", 1, 1130973.4 / 1.0e6},
    {"   Moment of Inertia at Bottom", 1, 1.0178760e11 / 1.0e12},
    {"   Elastic Modulus", 1, 25000000.0},
    {"   Distance from top of pile to bottom of layer", 1, 6.0},
    {"   Effective unit weight at top of layer", 1, 7.0},
    {"   Undrained cohesion at top of layer", 1, 20.0},
    {"   Undrained cohesion at bottom of layer", 1, 30.0},
    {"   Epsilon-50 at bottom of layer", 1, 0.02},
    {"   Distance from top of pile to bottom of layer", 2, 25.0},
    {"   Effective unit weight at bottom of layer", 2, 9.5},
    {"   Friction angle at top of layer", 1, 34.0},
    {"   Subgrade k at top of layer", 1, 16300.0},
};

const Echoed_Value kHPileBendingProperties[] = {
    {"Number of pile sections defined", 1, 2.0},
    {"Total length of pile", 1, 50.0},
    {"   Length of section", 1, 20.0},
    {"   Flange Width", 1, 14.885},
    {"   Section Depth", 1, 14.21},
    {"   Flange Thickness", 1, 0.805},
    {"   Web Thickness", 1, 0.805},
    {"   Section Area", 1, 34.4},
    {"   Moment of Inertia", 1, 1220.0},
    {"   Elastic Modulus", 1, 29000000.0},
    {"   Plastic Moment Capacity", 1, 9700000.0},
    {"   Top Elastic Bending Stiffness", 1, 1220.0 * 29000000.0},
    {"   Shear Capacity at top of section", 1, 343000.0},
    {"   Shear Capacity at bottom of section", 1, 343000.0},
    {"   Length of section", 2, 30.0},
    {"   Flange Width", 2, 14.585},
    {"   Section Depth", 2, 13.61},
    {"   Flange Thickness", 2, 0.505},
    {"   Section Area", 2, 21.4},
    {"   Moment of Inertia", 2, 729.0},
};

struct Example_Case {
  const char* File;
  const Echoed_Value* Values;
  std::size_t i_Values;
};

const Example_Case kExamples[] = {
    {"free_head_pile.inp", kFreeHeadPile, std::size(kFreeHeadPile)},
    {"drilled_shaft_clay_over_sand_si.inp", kDrilledShaftSI, std::size(kDrilledShaftSI)},
    {"hpile_bending_properties.inp", kHPileBendingProperties, std::size(kHPileBendingProperties)},
};

TEST_F(InputEcho, ExamplesEchoTheValuesOfTheirFiles) {
  for (const Example_Case& e : kExamples) {
    for (const int b : {0, 2}) {
      SCOPED_TRACE(testing::Message() << e.File << (b == 2 ? ", decimal comma" : ", point"));
      Folder.Prepare_Run(Read_Whole_File(Examples_Folder() / e.File));
      ASSERT_LT(QGO(0, b), 100) << Messages();
      EXPECT_TRUE(Contains(Messages(), "Output of input data completed"));
      const std::vector<std::string> Lines = Folder.Read_Lines("run.out");
      for (std::size_t i = 0; i < e.i_Values; ++i) {
        const Echoed_Value& v = e.Values[i];
        SCOPED_TRACE(testing::Message() << v.Label << " #" << v.i_Occurrence);
        const Printed_Number N = Value_After(Lines, v.Label, v.i_Occurrence);
        EXPECT_NEAR(N.rd_Value, v.rd_File_Value, N.rd_Half_Unit * 1.000001) << N.Text;
        // A decimal comma run prints no decimal point.
        if (b == 2) {
          EXPECT_EQ(N.Text.find('.'), std::string::npos) << N.Text;
        }
      }
    }
  }
}

// The tables of the examples: load cases, p-y output depths, SI diameters.
TEST_F(InputEcho, ExampleTablesHoldTheFileValues) {
  struct Row {
    const char* File;
    const char* After;                // the line that the table follows
    const char* Start;                // the row's start
    std::vector<int> Columns;         // token positions read
    std::vector<double> File_Values;  // their values in the file
  };
  const char* const kLoads = "-----   ----   --------------------";
  const char* const kDepths = "-----      ---------------------";
  const char* const kDiameters = "-----      -------------     -------------";
  const Row kRows[] = {
      // "1 1 V = <V> lbs M = <M> in-lbs <P> No": V, M and the thrust.
      {"free_head_pile.inp", kLoads, "   1     1     V =", {4, 8, 10}, {20000.0, 0.0, 50000.0}},
      // p-y output depths 5 and 10 ft below the head, the ground at the head.
      {"free_head_pile.inp", kDepths, "  1 ", {1, 2}, {5.0, 5.0}},
      {"free_head_pile.inp", kDepths, "  2 ", {1, 2}, {10.0, 10.0}},
      {"free_head_pile.inp", kDiameters, "  2 ", {1, 2}, {60.0, 24.0}},
      {"drilled_shaft_clay_over_sand_si.inp",
       kLoads,
       "   1     1     V =",
       {4, 8, 10},
       {300.0, 0.0, 1500.0}},
      {"drilled_shaft_clay_over_sand_si.inp",
       kLoads,
       "   2     2     V =",
       {4, 8, 10},
       {450.0, 0.0, 2000.0}},
      // Diameter 1200 mm at the depth of 20 m.
      {"drilled_shaft_clay_over_sand_si.inp", kDiameters, "  2 ", {1, 2}, {20.0, 1200.0}},
  };
  for (const int b : {0, 2}) {
    for (const Row& r : kRows) {
      SCOPED_TRACE(testing::Message() << r.File << " \"" << r.Start << "\" b=" << b);
      Folder.Prepare_Run(Read_Whole_File(Examples_Folder() / r.File));
      ASSERT_LT(QGO(0, b), 100);
      const std::vector<std::string> Tokens =
          Tokens_Of(Folder.Read_Lines("run.out"), r.After, r.Start);
      for (std::size_t k = 0; k < r.Columns.size(); ++k) {
        ASSERT_LT(static_cast<std::size_t>(r.Columns[k]), Tokens.size());
        const Printed_Number N = Parse_Printed(Tokens[static_cast<std::size_t>(r.Columns[k])]);
        EXPECT_NEAR(N.rd_Value, r.File_Values[k], N.rd_Half_Unit * 1.000001) << N.Text;
      }
    }
  }
}

}  // namespace
