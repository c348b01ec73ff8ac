// Program options echo: the option lines by the flags, and the default convergence tolerance.
#include <gtest/gtest.h>

#include <string>

#include "tests/report/echo_fixture.hpp"

namespace {

// Checks the options section of the report against the analysis flags that select its lines. SetUp
// puts a plain lateral run into the global options; a test then changes some of them, prints once
// and compares the text read back. Printing can also change the options: a tolerance that is not
// above 0 is replaced by a default, which the tests read from the same record. Tests that loop
// over cases call SetUp again for each one, because the flags stay set and reading the report
// closes it.
class ProgramOptions : public EchoFixture {
 protected:
  // The base part has to run first: it resets the run state, and the values below are set on top
  // of that.
  void SetUp() override {
    EchoFixture::SetUp();
    Analysis_Options_Record& O = Analysis_Options;
    O.i_Analysis_Type = ANALYSIS_LATERAL;
    O.IterationsLimit = 100;
    O.NumberPileIncrements = 200;
    O.MaxDeflectionLimit = 100.0;
    // Above 0, so the note about a reset tolerance stays out of the tests that do not ask for it.
    O.ConvergenceTolerance = 1.0e-5;
    O.i_Print_Increment = 5;
  }
};

// Expects the section as one string from the first heading to the closing blank lines, which fixes
// the order of the lines as well as their wording. Options left off get a line of their own saying
// so.
TEST_F(ProgramOptions, LateralRunListsEveryControl) {
  Analysis_Options.UseLayeringCorrection = true;
  // With this flag on, the line saying that the correction is skipped below soil of the same type
  // must not appear, so the distributed loading lines follow the layering line directly.
  Analysis_Options.UseinSoilsofSameType = true;
  // The two distributed loading flags are independent: with both on, both lines are written, the
  // single load first.
  Analysis_Options.UseDistributedLoading_ONE = true;
  Analysis_Options.UseDistributedLoading_ALL = true;
  Print_Program_Options();
  const std::string Report = Report_Text();
  const std::string Expected =
      "Computational Options:\n"
      " - Use unfactored loads in computations (conventional analysis)\n"
      "Engineering Units Used for Data Input and Computations:\n"
      " - US Customary System Units (pounds, feet, inches)\n\n"
      "Analysis Control Options:\n" +
      Value_Line(" - Maximum number of iterations allowed", "         100", "\n") +
      Value_Line(" - Deflection tolerance for convergence", "  0.1000E-04", " in\n") +
      Value_Line(" - Maximum allowable deflection", "    100.0000", " in\n") +
      Value_Line(" - Number of pile increments", "         200", "\n") +
      "\nLoading Type and Number of Cycles of Loading:\n"
      " - Static loading specified\n\n"
      " - Use of p-y modification factors for p-y curves not selected\n"
      " - Analysis uses layering correction (Method of Georgiadis)\n"
      " - Analysis includes loading by one distributed lateral load acting on pile\n"
      " - Analysis includes loading by multiple distributed lateral loads acting on pile\n"
      " - Loading by lateral soil movements acting on pile not selected\n"
      " - Input of shear resistance at the pile tip not selected\n"
      " - Computation of pile-head foundation stiffness matrix not selected\n"
      " - Push-over analysis of pile not selected\n"
      " - Buckling analysis of pile not selected\n\n"
      "Output Options:\n"
      " - Output files use decimal points to denote decimal symbols.\n"
      " - Values of pile-head deflection, bending moment, shear force, and \n"
      "   soil reaction are printed for full length of pile.\n" +
      Value_Line(" - Printing Increment (nodal spacing of output points)", "5", "\n") +
      " - No p-y curves to be computed and reported for user-specified depths\n"
      " - Print using wide report formats\n\n\n\n";
  EXPECT_NE(Report.find(Expected), std::string::npos) << Report;
  // The tolerance was valid, so printing must leave it as it was.
  EXPECT_DOUBLE_EQ(Analysis_Options.ConvergenceTolerance, 1.0e-5);
}

// Flags and the lines they select (present) or suppress (absent).
struct Flag_Case {
  const char* Name;
  // Applied after SetUp. The lambdas of the table capture nothing, which is what lets them convert
  // to a plain function pointer.
  void (*Set)();
  const char* Present;
  const char* Absent;
};

// The first two rows belong together: each looks for the absence of what the other one selects.
// Where a phrase such as "not selected" occurs on many lines, the absent text runs on into the
// next line to pin down one place. The full text is matched, line ends included, so the present
// lines must also be neighbours.
const Flag_Case kFlagCases[] = {
    {"layering without same-type layers", [] { Analysis_Options.UseLayeringCorrection = true; },
     " - Analysis uses layering correction (Method of Georgiadis)\n"
     " - Layering correction is not computed if soil above is of same type\n",
     "not selected\n - No distributed"},
    {"no layering", [] {},
     " - Use of layering correction not selected\n"
     " - No distributed lateral loads are entered\n",
     "Georgiadis"},
    {"both soil movements",
     [] {
       Analysis_Options.UseSoilMovement_ONE = true;
       Analysis_Options.UseSoilMovement_ALL = true;
     },
     " - Analysis includes loading by one lateral soil movement profile acting on pile\n"
     " - Analysis includes loading by multiple lateral soil movement profiles acting on pile\n",
     "Loading by lateral soil movements acting on pile not selected"},
    {"supplementary analyses and tip shear",
     [] {
       Analysis_Options.UseTipShear = true;
       Analysis_Options.ComputeKmatrix = true;
       Analysis_Options.ComputePushover = true;
       Analysis_Options.ComputePileBuckling = true;
     },
     " - Analysis includes tip shear resistance for short pile or shaft\n"
     " - Compute pile-head foundation stiffness matrix  \n"
     " - Compute push-over analysis of pile for specified deflections\n"
     " - Compute buckling analysis of pile for specified loading\n\n",
     "not selected\n - Push"},
    {"summary only, p-y curves and narrow",
     [] {
       // The summary text takes the place of the full-length output lines, printing increment
       // included.
       Analysis_Options.PrintSummaryOnly = true;
       Analysis_Options.PrintPYCurves = 1;
       Analysis_Options.PrintNarrowReport = true;
     },
     " - Report only summary tables of pile-head deflection, maximum bending moment,\n"
     "   and maximum shear force in output report file.\n"
     " - p-y curves computed and reported at user-specified depths\n"
     " - Print using narrow report formats\n"
     "   (Note: Some output information is omitted from the narrow report formats)\n",
     "Printing Increment"},
    {"LRFD", [] { Analysis_Options.UseLRFD = true; },
     "Computational Options:\n - Use Load and Resistance Factors (LRFD) in computations\n",
     "unfactored"},
};

// Checks both sides of a flag: the line it selects is there and the line for the other choice is
// gone.
TEST_F(ProgramOptions, FlagsSelectTheirLines) {
  for (const Flag_Case& c : kFlagCases) {
    SCOPED_TRACE(c.Name);
    // Clears the flags of the case before and opens fresh files. Without it the layering
    // correction of the first row would still be on in the second, which expects no mention of
    // Georgiadis.
    SetUp();
    c.Set();
    Print_Program_Options();
    const std::string Report = Report_Text();
    EXPECT_TRUE(Contains(Report, c.Present)) << Report;
    EXPECT_FALSE(Contains(Report, c.Absent)) << Report;
  }
}

TEST_F(ProgramOptions, CyclesAreTruncatedToAnInteger) {
  Analysis_Options.Loading = true;
  // Rounding would give 51; the expected 50 shows that the fraction is dropped. The number is set
  // right in a field of 12 characters.
  Analysis_Options.rd_Number_of_Cycles = 50.7;
  Print_Program_Options();
  const std::string Report = Report_Text();
  EXPECT_TRUE(
      Contains(Report,
               "Loading Type and Number of Cycles of Loading:\n"
               " - Cyclic loading specified\n" +
                   Value_Line(" - Number of cycles of loading", "          50", " cycles \n") +
                   " - Use of p-y"))
      << Report;
}

// Compares the complete report, which proves that the control, loading and printing increment
// lines are left out when only bending properties are computed.
TEST_F(ProgramOptions, BendingPropertiesOnlyListsUnitsAndOutputForm) {
  Analysis_Options.i_Analysis_Type = ANALYSIS_EI_ONLY;
  // The reset and its note happen in this kind of run too, although the tolerance itself is not
  // listed.
  Analysis_Options.ConvergenceTolerance = 0.0;
  // Selects the wording of the decimal symbol line; the files themselves were opened with a
  // decimal point in SetUp.
  Run_State.Decimal_Separator.Assign("COMMA");
  Print_Program_Options();
  const std::string Dashes(80, '-');
  EXPECT_EQ(Report_Text(),
            "\n" + Dashes + "\n" + std::string(26, ' ') + "Program Options and Settings\n" +
                Dashes +
                "\n\n"
                "Computational Options:\n"
                " - Compute nonlinear bending properties of pile only\n"
                "Engineering Units Used for Data Input and Computations:\n"
                " - US Customary System Units (pounds, feet, inches)\n\n"
                "Output Options:\n"
                " - Output files use decimal commas to denote decimal symbols.\n"
                " - Print using wide report formats\n"
                "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)\n\n"
                "\n\n\n");
}

// A tolerance that is not above 0 is shown as the input left it, then reset
// to 1e-6 in or the same length in metres; a NaN is reset too.
TEST_F(ProgramOptions, UnsetToleranceTakesTheDefaultOfItsUnits) {
  struct Case {
    const char* Name;
    int i_Units;
    double rd_Tolerance;
    const char* Shown;  // the tolerance line's value and unit
    const char* Note;
    double rd_Used;
  };
  // The default is one length in two units: 0.000001 in * 0.0254 m/in = 2.54E-08 m. The note says
  // 0 even for the negative input, whose real value appears only on the tolerance line. With unit
  // system 0 the metre default applies and no unit follows the number.
  const Case kCases[] = {
      {"US, no line", UNITS_US, 0.0, "  0.0000E+00 in",
       "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)", 1.0e-6},
      {"SI, no line", UNITS_SI, 0.0, "  0.0000E+00 m",
       "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)", 2.54e-8},
      {"US, negative", UNITS_US, -1.0, " -0.1000E+01 in",
       "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)", 1.0e-6},
      {"no units", 0, 0.0, "  0.0000E+00",
       "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)", 2.54e-8},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    // Has to come after SetUp, which switches back to US units.
    Use_Units(c.i_Units);
    Analysis_Options.ConvergenceTolerance = c.rd_Tolerance;
    Print_Program_Options();
    const std::string Report = Report_Text();
    EXPECT_TRUE(Contains(
        Report, " - Deflection tolerance for convergence                = " + std::string(c.Shown)))
        << Report;
    EXPECT_TRUE(Contains(
        Report, " - Print using wide report formats\n" + std::string(c.Note) + "\n\n\n\n\n"))
        << Report;
    // An exact comparison: the stored default must be the same double as the literal in the table,
    // not just close to it.
    EXPECT_EQ(Analysis_Options.ConvergenceTolerance, c.rd_Used);
    // The heading is followed by an item only when a unit system is set; for 0 this text must be
    // missing.
    EXPECT_EQ(Contains(Report, "Engineering Units Used for Data Input and Computations:\n - "),
              c.i_Units != 0);
  }
}

}  // namespace
