// Tests of the OPTIONS block: option lines, their order, range tests and their texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <utility>

#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "report/results_records.hpp"
#include "tests/input/reader_fixture.hpp"
#include "tests/support/qgo_run.hpp"

namespace {

// Reads the open input file as the lines of an OPTIONS block after its keyword line.
int Read_Options() {
  // The reader hands its outcome over in i_Error_Number, where 0 means no error. A Reader_Fixture
  // holding the option lines must exist before this is called, as it supplies the open input.
  Read_Analysis_Options();
  return i_Error_Number;
}

struct Option_Case {
  const char* Lines;
  // Evaluated after the lines have been read, so it sees the settings they left behind.
  std::function<bool()> Holds;
};

TEST(ReadOptions, EachOptionLineSetsItsFields) {
  // A reference and not a copy: the lambdas capture it and must see the record as it stands after
  // each read.
  const Analysis_Options_Record& O = Analysis_Options;
  // A case that expects an option to be off often switches it on first, so that the result cannot
  // be just the start-up value. Some options take their value from the following line, such as the
  // cycles of Loading CYCLIC or the increment after PrintSummaryOnly NO. Reals may use the
  // exponent letter D: 2.5D1 is read as 25. The interaction code may stand in quotes.
  const Option_Case kCases[] = {
      {"Units USCS", [&] { return O.IUNITS == 1 && Unit_System.b_US && !Unit_System.b_SI; }},
      {"Units SI", [&] { return O.IUNITS == 2 && Unit_System.b_SI && !Unit_System.b_US; }},
      {"UseLRFD YES", [&] { return O.UseLRFD; }},
      {"UseLRFD NO", [&] { return !O.UseLRFD && O.UseLayeringCorrection && !O.UseinSoilsofSameType; }},
      {"UseLayeringCorrection YES", [&] { return O.UseLayeringCorrection; }},
      {"UseinSoilsofSameType YES", [&] { return O.UseinSoilsofSameType; }},
      {"ComputeEIOnly YES", [&] { return O.i_Analysis_Type == 2; }},
      {"ComputeEIOnly NO", [&] { return O.i_Analysis_Type == 3; }},
      {"Loading CYCLIC\n100", [&] { return O.Loading && O.rd_Number_of_Cycles == 100.0; }},
      {"Loading CYCLIC\n20\nLoading STATIC", [&] { return !O.Loading; }},
      {"UsePYModifiers YES",
       [&] { return O.UsePYModifiers && PY_Multiplier.i_Number_of_PY_Multipliers == 1; }},
      {"UsePYModifiers YES\nUsePYModifiers NO",
       [&] { return !O.UsePYModifiers && PY_Multiplier.i_Number_of_PY_Multipliers == 0; }},
      {"UseTipShear YES", [&] { return O.UseTipShear; }},
      {"UseDistributedLoading ONE",
       [&] { return O.UseDistributedLoading_ONE && !O.UseDistributedLoading_ALL; }},
      {"UseDistributedLoading ONE\nUseDistributedLoading ALL",
       [&] { return !O.UseDistributedLoading_ONE && O.UseDistributedLoading_ALL; }},
      {"UseDistributedLoading ALL\nUseDistributedLoading NO",
       [&] { return !O.UseDistributedLoading_ONE && !O.UseDistributedLoading_ALL; }},
      {"UseSoilMovement ONE", [&] { return O.UseSoilMovement_ONE && !O.UseSoilMovement_ALL; }},
      {"UseSoilMovement ONE\nUseSoilMovement ALL",
       [&] { return !O.UseSoilMovement_ONE && O.UseSoilMovement_ALL; }},
      {"UseSoilMovement ALL\nUseSoilMovement NO",
       [&] { return !O.UseSoilMovement_ONE && !O.UseSoilMovement_ALL; }},
      {"ComputeKmatrix YES", [&] { return O.ComputeKmatrix; }},
      {"ComputePushover YES", [&] { return O.ComputePushover; }},
      {"ComputePileBuckling YES", [&] { return O.ComputePileBuckling; }},
      {"ComputePileBuckling YES\nComputePileBuckling NO", [&] { return !O.ComputePileBuckling; }},
      {"NumberPileIncrements\n250", [&] { return O.NumberPileIncrements == 250; }},
      {"IterationsLimit\n  75  ", [&] { return O.IterationsLimit == 75; }},
      {"MaxDeflectionLimit\n2.5D1", [&] { return O.MaxDeflectionLimit == 25.0; }},
      {"ConvergenceTolerance\n1.0E-5", [&] { return O.ConvergenceTolerance == 1.0e-5; }},
      {"PrintPYCurves YES", [&] { return O.PrintPYCurves == 1 && O.b_PrintPYCurves; }},
      {"PrintPYCurves YES\nPrintPYCurves NO", [&] { return O.PrintPYCurves == 0 && !O.b_PrintPYCurves; }},
      {"PrintSummaryOnly YES", [&] { return O.PrintSummaryOnly && !O.b_Print_Full_Report; }},
      {"PrintSummaryOnly YES\nPrintSummaryOnly NO\n5",
       [&] { return !O.PrintSummaryOnly && O.b_Print_Full_Report && O.i_Print_Increment == 5; }},
      // An increment below 1 prints every node, and is kept as 1.
      {"PrintSummaryOnly NO\n0", [&] { return O.i_Print_Increment == 1; }},
      {"PrintSummaryOnly NO\n-2147483648", [&] { return O.i_Print_Increment == 1; }},
      {"PrintSummaryOnly NO\n2147483647", [&] { return O.i_Print_Increment == 2147483647; }},
      {"PrintNarrowReport YES", [&] { return O.PrintNarrowReport; }},
      {"ComputeShearCapacity YES", [&] { return O.ComputeShearCapacity; }},
      {"ComputeInteraction YES\nAASHTO", [&] { return O.ComputeInteraction && O.i_Interaction_Code == 1; }},
      {"ComputeInteraction YES\nACI318", [&] { return O.i_Interaction_Code == 2; }},
      {"ComputeInteraction YES\n'Eurocode2'", [&] { return O.i_Interaction_Code == 3; }},
      {"ComputeInteraction YES\nAASHTO\nComputeInteraction NO", [&] { return !O.ComputeInteraction; }},
  };
  for (const Option_Case& c : kCases) {
    SCOPED_TRACE(c.Lines);
    // The extra line after END OPTIONS shows that reading stops there: a reader that ran on would
    // meet the end of the file inside the block, which is an error.
    Reader_Fixture Run(std::string(c.Lines) + "\nEND OPTIONS\nnext line\n");
    // A failed read leaves nothing worth checking, so this ends the whole test and the later cases
    // do not run.
    ASSERT_EQ(Read_Options(), 0);
    EXPECT_TRUE(c.Holds());
  }
}

TEST(ReadOptions, StartUpValuesStayWhenTheBlockIsEmpty) {
  Reader_Fixture Run("END OPTIONS\n");
  ASSERT_EQ(Read_Options(), 0);
  // Units 0 means that no Units line was read, and the convergence tolerance is then not range
  // tested.
  EXPECT_EQ(Analysis_Options.IUNITS, 0);
  // Neither 2 nor 3, the values that ComputeEIOnly YES and NO set.
  EXPECT_EQ(Analysis_Options.i_Analysis_Type, 0);
  EXPECT_FALSE(Analysis_Options.PrintSummaryOnly);
  EXPECT_TRUE(Analysis_Options.b_Print_Full_Report);
  EXPECT_FALSE(Analysis_Options.Loading);
  // Compared as a whole, so an empty block may add no further line.
  EXPECT_EQ(Run.Message_Text(), "Reading analysis options\n");
}

TEST(ReadOptions, UseLrfdNoOverridesOnlyTheLayeringLinesBeforeIt) {
  {
    // UseLRFD NO sets the layering correction on and the same-type option off at the moment it is
    // read. The two lines after it then overwrite both, so the later lines win.
    Reader_Fixture Run("UseLRFD NO\nUseLayeringCorrection NO\nUseinSoilsofSameType YES\nEND OPTIONS\n");
    ASSERT_EQ(Read_Options(), 0);
    EXPECT_FALSE(Analysis_Options.UseLayeringCorrection);
    EXPECT_TRUE(Analysis_Options.UseinSoilsofSameType);
  }
  {
    // The same lines with UseLRFD NO last: now it overwrites what the two lines before it set.
    Reader_Fixture Run("UseLayeringCorrection NO\nUseinSoilsofSameType YES\nUseLRFD NO\nEND OPTIONS\n");
    ASSERT_EQ(Read_Options(), 0);
    EXPECT_TRUE(Analysis_Options.UseLayeringCorrection);
    EXPECT_FALSE(Analysis_Options.UseinSoilsofSameType);
  }
}

struct Range_Case {
  const char* Lines;
  // 0 means that the value is accepted.
  int i_Expected_Error;
};

TEST(ReadOptions, RangeTestsAcceptTheBoundsAndRejectBeyond) {
  // Both ends of a range belong to it: 40 and 500 increments pass, 39 and 501 fail. Increments and
  // tolerance have separate codes for too small and too large, while both ends of the iterations
  // limit share 181. The metre limits are the inch limits times 0.0254: 1.0E-20 inches is 2.54E-22
  // metres, so 2.5E-22 is too small, and 0.1 inches is 0.00254 metres, so 0.003 is too large. The
  // tolerance is tested when its own line is read, hence a Units line after it has no effect on
  // the test.
  const Range_Case kCases[] = {
      {"NumberPileIncrements\n40", 0},
      {"NumberPileIncrements\n500", 0},
      {"NumberPileIncrements\n39", 155},
      {"NumberPileIncrements\n501", 156},
      {"NumberPileIncrements\n-5", 155},
      {"IterationsLimit\n30", 0},
      {"IterationsLimit\n1000", 0},
      {"IterationsLimit\n29", 181},
      {"IterationsLimit\n1001", 181},
      {"MaxDeflectionLimit\n0", 175},
      {"MaxDeflectionLimit\n-1.0", 175},
      {"MaxDeflectionLimit\n1.0E-30", 0},
      {"Units USCS\nConvergenceTolerance\n1.0E-15", 0},
      {"Units USCS\nConvergenceTolerance\n1.0E-20", 0},
      {"Units USCS\nConvergenceTolerance\n9.9E-21", 165},
      {"Units USCS\nConvergenceTolerance\n0.1", 0},
      {"Units USCS\nConvergenceTolerance\n0.11", 166},
      {"Units SI\nConvergenceTolerance\n2.54E-22", 0},
      {"Units SI\nConvergenceTolerance\n2.5E-22", 167},
      {"Units SI\nConvergenceTolerance\n0.00254", 0},
      {"Units SI\nConvergenceTolerance\n0.003", 168},
      {"Units SI\nConvergenceTolerance\n0.05", 168},       // fine in inches, not in metres
      {"ConvergenceTolerance\n5.0\nUnits USCS", 0},        // no Units line before it: not tested
      {"ConvergenceTolerance\n-1.0", 0},
  };
  for (const Range_Case& c : kCases) {
    SCOPED_TRACE(c.Lines);
    Reader_Fixture Run(std::string(c.Lines) + "\nEND OPTIONS\n");
    // EXPECT and not ASSERT, so one wrong limit does not hide the others.
    EXPECT_EQ(Read_Options(), c.i_Expected_Error);
  }
}

TEST(ReadOptions, ValueBeyondItsRangeIsNotStored) {
  // The good value comes first, so that the refused 501 would be seen if it replaced the 100.
  Reader_Fixture Run("NumberPileIncrements\n100\nNumberPileIncrements\n501\nEND OPTIONS\n");
  EXPECT_EQ(Read_Options(), 156);
  EXPECT_EQ(Analysis_Options.NumberPileIncrements, 100);
}

struct Error_Text_Case {
  const char* Lines;
  const char* Block;        // as written to the files named below
  // False also demands something: the block must then be absent from the run-message file.
  bool b_In_Messages;
  bool b_In_Report;
};

TEST(ReadOptions, RangeErrorsWriteTheirBlocks) {
  // The texts are compared character by character, so star counts, blank lines, spelling and
  // blanks before a newline all matter. The two blocks on the iterations limit show the value that
  // was read and go to the report alone.
  const Error_Text_Case kCases[] = {
      {"NumberPileIncrements\n39",
       "**** Input Data Error No. 55 ****\n\n"
       "Problem:  The number of pile increments is less than 40.\n\n"
       "Solution: Increase the number of pile increments to more than 40, preferably more than "
       "100 increments.\n",
       true, true},
      {"NumberPileIncrements\n501",
       "**** Input Data Error No. 56 ****\n\n"
       "Problem:  The number of pile increments is more than 500.\n\n"
       "Solution: Limit the number of pile increments to 500 or less.\n",
       true, true},
      {"IterationsLimit\n29",
       "***** Input Data Error No. 81 *****\n\n"
       "Problem: Input value for iterations limit = 29 and is less than 30 iteractions\n"
       "Solution:  Correct input value to be between 30 and 1000 iterations.\n\n\n",
       false, true},
      {"IterationsLimit\n1001",
       "***** Input Data Error No. 81 *****\n\n"
       "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions\n"
       "Solution:  Correct input value to be between 30 and 1000 iterations.\n\n\n",
       false, true},
      {"MaxDeflectionLimit\n0.0",
       "\n**** Input Data Error No. 75 ****\n\n"
       "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.\n"
       "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 "
       "meters.\n\n",
       true, true},
      {"Units USCS\nConvergenceTolerance\n1.0E-25",
       "\n**** Input Data Error No. 65 ****\n\n"
       "Input value for convergence tolerance is too small (less than 1E-10 inches).\n"
       "The recommended value for convergence tolerance is 0.00001 inches.\n\n",
       true, true},
      {"Units USCS\nConvergenceTolerance\n1.0",
       "\n**** Input Data Error No. 66 ****\n\n"
       "Input value for convergence tolerance is too large (more than 0.1 inches). \n"
       "The recommended value for convergence tolerance is 0.00001 inches.\n\n",
       true, true},
      {"Units SI\nConvergenceTolerance\n0.0",
       "\n**** Input Data Error No. 67 ****\n\n"
       "Input value for convergence tolerance is too small (less than 2.5E-12 meters). \n"
       "The recommended value for convergence tolerance is 2.54E-7 meters.\n\n",
       true, true},
      {"Units SI\nConvergenceTolerance\n1.0",
       "\n**** Input Data Error No. 68 ****\n\n"
       "Input value of convergence tolerance too large (more than 2.54E-3 meters). \n"
       "The recommended value for convergence tolerance is 2.54E-7 meters.\n\n",
       true, true},
  };
  for (const Error_Text_Case& c : kCases) {
    SCOPED_TRACE(c.Lines);
    Reader_Fixture Run(std::string(c.Lines) + "\nEND OPTIONS\n");
    // Any error will do here, because the exact codes are checked by the range test above.
    EXPECT_GT(Read_Options(), 0);
    const std::string Report = Run.Report_Text();
    // The block must be followed at once by the line that ends the run, which is why both are
    // searched as one text.
    EXPECT_EQ(Contains(Report, std::string(c.Block) + "\n\nQuarn ended prematurely due to input "
                                                      "error number INP000"),
              c.b_In_Report)
        << Report;
    EXPECT_EQ(Contains(Run.Message_Text(), c.Block), c.b_In_Messages);
  }
}

TEST(ReadOptions, UnknownInteractionCodeIsError99ShowingTheOptionLine) {
  // The code stands two lines below its option line; the block names the
  // option line it shows.
  Reader_Fixture Run("Units USCS\nComputeInteraction YES\n\naci318\nEND OPTIONS\n");
  EXPECT_EQ(Read_Options(), 199);
  const std::string Block =
      "\n\n***** Input Error No. 99 *****\n\n"
      "The following line is unrecognized or is out-of-order\n\n"
      "ComputeInteraction YES" + std::string(256 - 22, ' ') + "\n"
      "Line 2 of the input file.\n\n\n";
  // In the report a heading line comes directly before the block.
  EXPECT_TRUE(Contains(Run.Report_Text(),
                       "INPUT ERROR - Unrecognized command for interaction code option\n" + Block));
  const std::string Messages = Run.Message_Text();
  EXPECT_TRUE(Contains(Messages, Block));
  // The message file gets the block without that heading.
  EXPECT_FALSE(Contains(Messages, "INPUT ERROR - Unrecognized command"));
}

// A line that is no option line changes no setting; the run-message file
// names it, and, unless it is empty, it records warning -510 with its line
// number and text for the warning summary.
TEST(ReadOptions, UnrecognizedLinesAreSkippedWithAMessageAndWarning510) {
  // The lines come close to real options but differ by a second blank, by lower case, by a leading
  // blank or by a missing word. A match must be exact, so none of them counts, and a lone END does
  // not close the block.
  Reader_Fixture Run("Units  USCS\nunits si\n\nEND\nUseOldSolver YES\n Units SI\nEND OPTIONS\n");
  ASSERT_EQ(Read_Options(), 0);
  // Still the start-up value, so neither of the misspelt SI lines nor the USCS line took effect.
  EXPECT_EQ(Analysis_Options.IUNITS, 0);
  // Six lines are passed over, and the empty third one is not counted.
  EXPECT_EQ(Warning_Log.i_Warning_Count(510), 5);
  const char* const kDetails[] = {"Line 1: \"Units  USCS\"", "Line 2: \"units si\"",
                                  "Line 4: \"END\"", "Line 5: \"UseOldSolver YES\"",
                                  "Line 6: \" Units SI\""};
  // Checked with ASSERT because the loop below reads five entries.
  ASSERT_EQ(Warning_Log.Detail.Used(), 5);
  for (int j = 1; j <= 5; ++j) {
    SCOPED_TRACE(j);
    // The const view makes sure that the lookup cannot change the log. Entries count from 1, the
    // expected texts from 0.
    const Warning_Detail& D = std::as_const(Warning_Log.Detail)(j);
    // The entry holds the warning number with its minus sign, although the count above is asked
    // for with 510.
    EXPECT_EQ(D.i_Warning, -510);
    // The string is built from the stored length, so the test does not depend on an end mark in
    // Text.
    EXPECT_EQ(std::string(D.Text, static_cast<std::size_t>(D.i_Length)), kDetails[j - 1]);
  }
  // The whole file text is compared: each line passed over has its note in input order, and the
  // empty one gives a note with nothing after the colon.
  EXPECT_EQ(Run.Message_Text(),
            "Reading analysis options\n"
            "Unrecognized option line ignored: Units  USCS\n"
            "Unrecognized option line ignored: units si\n"
            "Unrecognized option line ignored: \n"
            "Unrecognized option line ignored: END\n"
            "Unrecognized option line ignored: UseOldSolver YES\n"
            "Unrecognized option line ignored:  Units SI\n");
}

// The run-message file notes the first 20 lines of a block passed over, then
// counts the rest in one line at the block's end, whether END OPTIONS, the
// end of the file or an error ends it; so a file of many blank lines makes no
// run-message file of that size. Non-empty lines still count as warnings.
TEST(ReadOptions, NotesOfIgnoredLinesStopAtTwentyAndCountTheRest) {
  const std::string kNote = "Unrecognized option line ignored: ";
  struct Notes_Case {
    const char* Name;
    int i_Blank, i_Misspelt;  // blank lines, then misspelt ones
    const char* End;          // what ends the block
    // The error expected from the read, 0 for a block that ends with END OPTIONS.
    int i_Error;
  };
  // Exactly 20 lines is the limit at which no count line may appear. With 15 blank and 10 misspelt
  // lines, 20 are noted, 5 are counted as the rest, and 10 warnings are recorded. The last two
  // rows leave the block by the end of the file, error 133, and by a range error, and both must
  // still write the count.
  const Notes_Case kCases[] = {
      {"20 blank lines: all noted", 20, 0, "END OPTIONS\n", 0},
      {"100000 blank lines", 100000, 0, "END OPTIONS\n", 0},
      {"15 blank and 10 misspelt lines", 15, 10, "END OPTIONS\n", 0},
      {"the file ends in the block", 30, 0, "", 133},
      {"an error in the block", 25, 0, "IterationsLimit\n5\n", 181},
  };
  for (const Notes_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    // One newline character makes one blank line.
    std::string Input(static_cast<std::size_t>(c.i_Blank), '\n');
    for (int i = 0; i < c.i_Misspelt; ++i) Input += "Units usc\n";
    Reader_Fixture Run(Input + c.End);
    EXPECT_EQ(Read_Options(), c.i_Error);
    // Blank lines are noted in the file but are no warnings, so the count equals the misspelt
    // lines alone.
    EXPECT_EQ(Warning_Log.i_Warning_Count(510), c.i_Misspelt);
    const std::string Messages = Run.Message_Text();
    const int i_Ignored = c.i_Blank + c.i_Misspelt;
    std::size_t i_Notes = 0;
    // Counts the notes by searching on from one character past the last find.
    for (std::size_t i = Messages.find(kNote); i != std::string::npos;
         i = Messages.find(kNote, i + 1))
      ++i_Notes;
    // Below the limit each ignored line has its note; above it the number stays at 20.
    EXPECT_EQ(i_Notes, static_cast<std::size_t>(std::min(i_Ignored, 20)));
    // Built for each case, also where it must not appear: with 20 lines it reads "... and 0 more",
    // and the next check demands its absence.
    const std::string Count = "... and " + std::to_string(i_Ignored - 20) +
                              " more unrecognized option lines ignored, not listed here.\n";
    // A failure prints no more than the first 3000 characters, in case the limit does not work and
    // the file is huge.
    EXPECT_EQ(Contains(Messages, Count), i_Ignored > 20) << Messages.substr(0, 3000);
    // Twenty notes of at most 44 characters make 880, so 4000 leaves ample room. A note for each
    // of 100000 blank lines would need about 3.5 million.
    EXPECT_LT(Messages.size(), 4000u);
  }
}

struct Bad_Value_Case {
  const char* Lines;
  // Gives the option, the line on which the value was found and the text that could not be read.
  const char* Detail;
};

TEST(ReadOptions, ValueThatCannotBeReadIsBadValueNamingTheOptionAndLine) {
  const Bad_Value_Case kCases[] = {
      {"NumberPileIncrements\n100.0",
       "OPTIONS block, value of NumberPileIncrements, line 2: \"100.0\" cannot be read."},
      {"Units USCS\nIterationsLimit\n3000000000",
       "OPTIONS block, value of IterationsLimit, line 3: \"3000000000\" cannot be read."},
      {"MaxDeflectionLimit\nNaN", "OPTIONS block, value of MaxDeflectionLimit, line 2: \"NaN\" cannot be read."},
      {"ConvergenceTolerance\n\nInf",
       "OPTIONS block, value of ConvergenceTolerance, line 3: \"Inf\" cannot be read."},
      {"Loading CYCLIC", "OPTIONS block, value of number of cycles, line 2: \"END\" cannot be read."},
  };
  for (const Bad_Value_Case& c : kCases) {
    SCOPED_TRACE(c.Lines);
    Reader_Fixture Run(std::string(c.Lines) + "\nEND OPTIONS\n");
    EXPECT_EQ(Read_Options(), 132);
    // The detail must be a line of its own with ten blanks before it, and end where the expected
    // text ends.
    EXPECT_TRUE(Contains(Run.Message_Text(), std::string("          ") + c.Detail + "\n"))
        << Run.Message_Text();
  }
}

struct Qgo_Case {
  const char* Lines;
  // The code returned by the whole run, which is 100 plus the error number.
  int i_Result;
  const char* Text;       // a line of the block
  bool b_In_Messages;
};

TEST(ReadOptions, EveryOptionsErrorEndsTheRunWithItsResultCode) {
  // These rows take the errors of the reader tests through a whole run. The value 1e2 is refused
  // with 132 because a whole number is read without an exponent.
  const Qgo_Case kCases[] = {
      {"NumberPileIncrements\n39", 155, "Problem:  The number of pile increments is less than 40.", true},
      {"NumberPileIncrements\n501", 156, "Problem:  The number of pile increments is more than 500.", true},
      {"IterationsLimit\n5000", 181, "and is more than 1,000 iteractions", false},
      {"MaxDeflectionLimit\n-2", 175, "**** Input Data Error No. 75 ****", true},
      {"Units USCS\nConvergenceTolerance\n0", 165, "**** Input Data Error No. 65 ****", true},
      {"Units USCS\nConvergenceTolerance\n1", 166, "**** Input Data Error No. 66 ****", true},
      {"Units SI\nConvergenceTolerance\n0", 167, "**** Input Data Error No. 67 ****", true},
      {"Units SI\nConvergenceTolerance\n1", 168, "**** Input Data Error No. 68 ****", true},
      {"ComputeInteraction YES\nACI", 199, "***** Input Error No. 99 *****", true},
      {"NumberPileIncrements\n1e2", 132, "**** Input Data Error No. 32 ****", true},
  };
  for (const Qgo_Case& c : kCases) {
    SCOPED_TRACE(c.Lines);
    // No sections, layers or loads are given: the error in the OPTIONS block must end the run
    // before their absence could matter.
    const QGO_Run Run =
        Run_QGO(std::string("QUARNP9\nOPTIONS\n") + c.Lines + "\nEND OPTIONS\nEND\n");
    EXPECT_EQ(Run.i_Result, c.i_Result);
    EXPECT_TRUE(Contains(Run.Report, c.Text));
    EXPECT_EQ(Contains(Run.Messages, c.Text), c.b_In_Messages);
    // Result 155 is reported to the user as error 55.
    Expect_In_Both_Files(Run, "The analysis ended due to input error No. " +
                                  std::to_string(c.i_Result - 100) + ".\n");
  }
}

// A line the OPTIONS block does not know is passed over, and the run says so:
// warning -510 names each such line (its number in the input file and its
// text, control characters escaped) in the warning summary, and the result
// code is -510. The analysis stays that of the file without the line.
TEST(ReadOptions, AnIgnoredOptionLineIsNamedInTheWarningSummaryThroughQGO) {
  const std::string Example = Read_Whole_File(Examples_Folder() / "free_head_pile.inp");
  // The edits below search for these lines. If one were missing, find would give npos and replace
  // would throw, so the test stops here with a clear failure instead.
  ASSERT_TRUE(Contains(Example, "\nUnits USCS\n"));
  ASSERT_TRUE(Contains(Example, "\nLoading STATIC\n"));
  const QGO_Run Plain = Run_QGO(Example);
  ASSERT_EQ(Plain.i_Result, 0) << Plain.Messages;
  // Copied now, because each later run writes its own result into the same record.
  const double rd_Plain_Deflection = Load_Case_Summary.rd_Head_Deflection(1);

  // Two lines more than the summary lists, so that the case reaches its cut-off.
  std::string Obsolete;
  for (int k = 1; k <= 22; ++k) Obsolete += "Obsolete option " + std::to_string(k) + "\n";
  struct Ignored_Case {
    const char* Name;
    std::string From, To;            // the edit of the example's OPTIONS block
    std::string Message;             // the run-message line of the last line passed over
    std::vector<std::string> Shown;  // the detail lines of the summary, line numbers by hand
    int i_Count;                     // warnings -510
  };
  const Ignored_Case kCases[] = {
      {"the number of cycles on the option line", "Loading STATIC\n", "Loading CYCLIC 100\n",
       "Loading CYCLIC 100", {"Line 12: \"Loading CYCLIC 100\""}, 1},
      {"a capital M", "Units USCS\n", "Units USCS\nComputeKMatrix YES\n", "ComputeKMatrix YES",
       {"Line 10: \"ComputeKMatrix YES\""}, 1},
      {"a tab between the words", "Loading STATIC\n", "Loading\tSTATIC\n", "Loading\tSTATIC",
       {"Line 12: \"Loading\\x09STATIC\""}, 1},
      {"two lines", "Loading STATIC\n", "Loading Static\nEND\n", "END",
       {"Line 12: \"Loading Static\"", "Line 13: \"END\""}, 2},
      {"an empty line", "Loading STATIC\n", "Loading STATIC\n\n", "", {}, 0},
      {"more lines than the summary lists", "Units USCS\n", "Units USCS\n" + Obsolete,
       "Obsolete option 20", {}, 22},
  };
  for (const Ignored_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    std::string Input = Example;
    // Replaces the first place where the text occurs, and builds on a new copy of the example so
    // that edits do not add up.
    Input.replace(Input.find(c.From), c.From.size(), c.To);
    const QGO_Run Run = Run_QGO(Input);
    // A warning gives a negative result code although the analysis ran to its end; the empty line
    // alone leaves it at 0.
    EXPECT_EQ(Run.i_Result, c.i_Count > 0 ? -510 : 0) << Run.Report;
    EXPECT_EQ(Warning_Log.i_Warning_Count(510), c.i_Count);
    // Nothing the line meant was applied: the same static analysis, no stiffness matrix.
    EXPECT_EQ(Load_Case_Summary.rd_Head_Deflection(1), rd_Plain_Deflection);
    // The misspelt ComputeKMatrix line must not have switched on the stiffness output.
    EXPECT_FALSE(Contains(Run.Report, "Stiffness Matrix"));
    // The run-message file names the first 20 lines passed over, as they
    // stand, and counts the rest.
    EXPECT_TRUE(Contains(Run.Messages, "\nUnrecognized option line ignored: " + c.Message + "\n"))
        << Run.Messages;
    // For 20 lines or fewer this text holds a zero or negative number and must be absent. For 22
    // it reads "... and 2 more".
    EXPECT_EQ(Contains(Run.Messages, "\n... and " + std::to_string(c.i_Count - 20) +
                                         " more unrecognized option lines ignored, not listed "
                                         "here.\n"),
              c.i_Count > 20)
        << Run.Messages;
    // Without a warning the summary is left out altogether, so there are no details to compare.
    if (c.i_Count == 0) {
      EXPECT_FALSE(Contains(Run.Report, "Summary of Warning Messages"));
      continue;
    }
    const std::string Heading = "The following warning was reported " +
                                std::to_string(c.i_Count) + " times\n\n\n**** Warning ****\n\n" +
                                "A line of the OPTIONS block is not one of the option lines this engine\n";
    // The details are searched from this heading on, so the same words elsewhere in the report
    // cannot satisfy the check.
    const std::size_t i_Block = Run.Report.find(Heading);
    ASSERT_NE(i_Block, std::string::npos) << Run.Report;
    std::string Details;
    if (c.Shown.empty()) {
      // The first 20 lines, then how many more.
      for (int k = 1; k <= 20; ++k)
        Details += "Line " + std::to_string(9 + k) + ": \"Obsolete option " + std::to_string(k) + "\"\n";
      // 22 lines less the 20 listed leaves 2.
      Details += "... and 2 more not listed here.\n";
    } else {
      for (const std::string& Line : c.Shown) Details += Line + "\n";
    }
    // The closing sentence is part of the text, which proves that no further detail or warning
    // follows the expected ones.
    EXPECT_TRUE(Contains(Run.Report.substr(i_Block),
                         "follow, with their line numbers in the input file:\n\n" + Details +
                             "\n\nThe analysis ended normally. \n"))
        << Run.Report.substr(i_Block);
  }
}

// Twice as many misspelt option lines as a warning's count holds: the count
// in the summary stops at 10000, but the lines left out of the summary are
// counted truly, as in the run-message file: 20000 given, 20 listed, 19980
// left out (by hand).
TEST(ReadOptions, IgnoredLinesPastTheWarningCountAreCountedTrulyThroughQGO) {
  constexpr int kMisspelt = 20000;
  std::string Input = Read_Whole_File(Examples_Folder() / "free_head_pile.inp");
  std::string Lines;
  for (int k = 1; k <= kMisspelt; ++k) Lines += "Units usc\n";
  // The newline on both sides ties the search to the whole line.
  const std::string From = "\nUnits USCS\n";
  ASSERT_NE(Input.find(From), std::string::npos);
  // Puts the old line back with the misspelt ones after it, so the valid Units line still takes
  // effect.
  Input.replace(Input.find(From), From.size(), From + Lines);
  const QGO_Run Run = Run_QGO(Input);
  EXPECT_EQ(Run.i_Result, -510) << Run.Messages.substr(0, 3000);
  // The number of reports stops at 10000 although 20000 lines were passed over, so it must not be
  // used to work out how many were left out.
  EXPECT_TRUE(Contains(Run.Report, "The following warning was reported 10000 times\n"));
  std::size_t i_Listed = 0;
  // Searches for the end of a detail line without its number, so it finds each listed line
  // whatever its place in the file.
  for (std::size_t i = Run.Report.find(": \"Units usc\"\n"); i != std::string::npos;
       i = Run.Report.find(": \"Units usc\"\n", i + 1))
    ++i_Listed;
  EXPECT_EQ(i_Listed, 20u);
  // Had the remainder been taken from the capped count, it would read 9980.
  EXPECT_TRUE(Contains(Run.Report, ": \"Units usc\"\n... and 19980 more not listed here.\n\n"))
      << Run.Report.substr(Run.Report.find("Summary of Warning Messages"));
  // The run-message file must arrive at the same remainder as the summary.
  EXPECT_TRUE(Contains(Run.Messages,
                       "\n... and 19980 more unrecognized option lines ignored, not listed here.\n"));
}

}  // namespace
