// Load cases through QGO: deflections beyond the limit end the run, and warning blocks that recur.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

constexpr double kPi = 3.141592653589793;

// A 60 ft steel pipe pile (24 in, 0.5 in wall, E 29e6 psi) of 100 increments
// in one layer; `Layer` is the soil code with its two property records,
// `Cases` the LOADING records after the count.
std::string Pile_Input(const std::string& Layer, int i_Cases, const std::string& Cases,
                       const std::string& Deflection_Limit) {
  return "QUARNP9\nTITLE\ncase warnings\n\n\n\n\nOPTIONS\nUnits USCS\n"
         "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n" +
         Deflection_Limit + "\nConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
         "SOIL LAYERS\n1\n" + Layer + "LOADING\n" + std::to_string(i_Cases) + "\n" + Cases +
         "END\n";
}

const char* const kElastic = "16 0.0 70.0\n110 100\n110 100\n";  // k = 100 pci
const char* const kSoftClay = "1 0.0 70.0\n110 200 0.02\n110 200 0.02\n";
const char* const kSandPhi50 = "6 0.0 70.0\n62 50 90\n62 50 90\n";  // phi above 48 degrees

// The E12.4 value after `Label` on its line of `Text`; NaN when missing.
double Value_After(const std::string& Text, const std::string& Label, std::size_t i_Skip = 0) {
  const std::size_t i_At = Text.find(Label);
  if (i_At == std::string::npos) return NAN;
  return std::stod(Text.substr(i_At + Label.size() + i_Skip, 12));
}

const std::string kLargestLabel = "          The largest computed deflection is          ";

const std::string kHeadLabel = "          The computed deflection of the pile head is ";

// What a converged case beyond the limit leaves: the block of runtime error 9
// in both files, the cases before it completed, itself and the later ones
// neither completed nor reported, and no warning about it.
void Expect_Ended_By_Excess_Deflection(const QGO_Run& Run, int i_Case, int i_Cases) {
  EXPECT_EQ(Run.i_Result, 209);
  Expect_In_Both_Files(Run, "**** Runtime Error No. 9 ****\n\nAn error in the analysis was detected "
                            "by the program. \n\nProblem:  The computed deflection is larger than "
                            "the specified excess deflection limit.\n");
  EXPECT_TRUE(Contains(Run.Report, "Quarn ended prematurely due to runtime error number RUN00009"));
  Expect_In_Both_Files(Run, "The analysis ended due to runtime error No. 9.");
  for (int c = 1; c <= i_Cases; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Contains(Run.Messages, "Completed Analysis for Load Case " + std::to_string(c) + "\n"),
              c < i_Case);
    EXPECT_EQ(Contains(Run.Report, "Output Summary for Load Case No. " + std::to_string(c) + ":"),
              c < i_Case);
  }
  for (const std::string* Text : {&Run.Report, &Run.Messages}) {
    EXPECT_FALSE(Contains(*Text, "converged with a deflection"));
    EXPECT_FALSE(Contains(*Text, "**** Warning ****"));
  }
  EXPECT_FALSE(Contains(Run.Report, "Summary of Warning Messages"));
}

TEST(DeflectionLimit, ConvergedCaseBeyondTheLimitEndsWithRuntimeErrorNine) {
  // Case 1 deflects 0.08 in, case 2 under 2e8 lb some 1,600 in: far beyond
  // the limit of 100 in, yet the elastic subgrade converges. A solution there
  // is no result: the run ends as for a case that does not converge.
  const QGO_Run Run = Run_QGO(Pile_Input(
      kElastic, 3, "1 1 10000.0 0.0 0.0 1\n2 1 2.0E8 0.0 0.0 1\n1 1 10000.0 0.0 0.0 1\n", "100.0"));
  Expect_Ended_By_Excess_Deflection(Run, 2, 3);
  for (const std::string* Text : {&Run.Report, &Run.Messages}) {
    // Long pile (beta L = 6.8): head deflection 2 H beta / (k b); 100
    // increments keep the difference solution within 0.5 % of it. The head
    // is the largest deflection, so no second line names another node.
    const double I = kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    const double beta = std::pow(100.0 * 24.0 / (4.0 * 29.0e6 * I), 0.25);
    const double rd_Expected = 2.0 * 2.0e8 * beta / (100.0 * 24.0);
    EXPECT_NEAR(Value_After(*Text, kHeadLabel), rd_Expected, 5e-3 * rd_Expected);
    EXPECT_FALSE(Contains(*Text, kLargestLabel));
    EXPECT_TRUE(Contains(*Text, "          The specified excess deflection limit is      "
                                "0.1000E+03 in \n"));
  }
  // Converged: the run-message file shows iterations under the tolerance,
  // and no failure heading is in the report.
  EXPECT_FALSE(Contains(Run.Report, "has failed to converge"));
}

TEST(DeflectionLimit, FixedHeadShearOfTheSupplementaryExampleEndsWithRuntimeErrorNine) {
  // The supplementary US example with its fixed-head case (type 2) loaded by
  // 5e9 and 1e11 lb: the sand gives way and the iterations settle on a head
  // deflection of the order of -1e16 in, against the load. The shear of 1e8
  // lb gives up before converging; all three end alike.
  const std::string Example = Read_Whole_File(Examples_Folder() / "supplementary_analyses_us.inp");
  const std::string kCase2 = "2 2 30000.0 0.0 50000.0 1\n";
  ASSERT_NE(Example.find(kCase2), std::string::npos);
  for (const char* Shear : {"5.0E9", "1.0E11", "1.0E8"}) {
    SCOPED_TRACE(Shear);
    std::string Input = Example;
    Input.replace(Input.find(kCase2), kCase2.size(),
                  std::string("2 2 ") + Shear + " 0.0 50000.0 1\n");
    const QGO_Run Run = Run_QGO(Input);
    Expect_Ended_By_Excess_Deflection(Run, 2, 2);
    EXPECT_GE(std::fabs(Value_After(Run.Report, kHeadLabel)), 100.0);
    // No supplementary analysis runs after the error.
    EXPECT_FALSE(Contains(Run.Messages, "Computing pile response for pile-head stiffness"));
  }
}

TEST(DeflectionLimit, ImposedHeadDeflectionTestsEveryNode) {
  // Type 4 holds the head at 0: only the nodes below show how far the pile
  // has gone. Converged on the elastic subgrade or still deflecting on soft
  // clay after ten iterations, it ends with runtime error 9 and names the
  // largest deflection and its depth.
  struct Row {
    const char* Name;
    const char* Layer;
    const char* Case;  // LOADING record
    const char* Limit;
  };
  const Row kRows[] = {
      {"elastic subgrade, converged", kElastic, "1 4 0.0 1.0E12 0.0 1\n", "100.0"},
      {"soft clay, no convergence", kSoftClay, "1 4 0.0 1.0E9 0.0 1\n", "10.0"},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.Name);
    const QGO_Run Run = Run_QGO(Pile_Input(r.Layer, 1, r.Case, r.Limit));
    Expect_Ended_By_Excess_Deflection(Run, 1, 1);
    const double rd_Limit = std::stod(r.Limit);
    for (const std::string* Text : {&Run.Report, &Run.Messages}) {
      const double rd_Largest = Value_After(*Text, kLargestLabel);
      EXPECT_GE(std::fabs(rd_Largest), rd_Limit);
      EXPECT_GT(Value_After(*Text, kLargestLabel, 12 + 4 + 13), 0.0);  // its depth, in
      EXPECT_TRUE(Contains(*Text, kHeadLabel + "  0.0000E+00 in \n" + kLargestLabel));
    }
  }
}

TEST(WarningRepeats, RecurringBlockIsWrittenOncePerCaseAndCounted) {
  const QGO_Run Run = Run_QGO(Pile_Input(
      kSandPhi50, 2, "1 1 10000.0 0.0 0.0 1\n2 1 30000.0 0.0 0.0 1\n", "100.0"));
  EXPECT_EQ(Run.i_Result, -302);
  const std::vector<std::string> Lines = Lines_Of(Run.Messages);
  const std::string kBlockLine =
      "An unreasonable value for friction angle was input for a Reese sand layer. ";
  const std::string kRepeats = "Warning -302 recurred ";
  long i_Occurrences = 0;
  std::size_t i_From = 0;
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE(c);
    const std::size_t i_Start = Find_Line(Lines, "Computing lateral response of pile for load number " +
                                                     std::to_string(c), i_From);
    const std::size_t i_End = Find_Line(Lines, "Completed Analysis for Load Case " + std::to_string(c),
                                        i_Start);
    ASSERT_LT(i_End, Lines.size());
    int i_Blocks = 0;
    std::size_t i_Repeat_Line = Lines.size();
    for (std::size_t i = i_Start; i < i_End; ++i) {
      if (Lines[i] == kBlockLine) ++i_Blocks;
      if (Lines[i].rfind(kRepeats, 0) == 0) i_Repeat_Line = i;
    }
    EXPECT_EQ(i_Blocks, 1);
    ASSERT_LT(i_Repeat_Line, i_End);
    // The count line closes the case: only an empty line follows it.
    EXPECT_EQ(i_Repeat_Line + 2, i_End);
    const std::string& Line = Lines[i_Repeat_Line];
    const long i_Repeats = std::stol(Line.substr(kRepeats.size()));
    EXPECT_EQ(Line, kRepeats + std::to_string(i_Repeats) + " more times in load case " +
                        std::to_string(c) + "; its message is written above once.");
    // Every node of the layer warns at every pass: far more than once.
    EXPECT_GT(i_Repeats, 100);
    i_Occurrences += i_Repeats + 1;
    i_From = i_End;
  }
  // The summary still counts every occurrence.
  EXPECT_TRUE(Contains(Run.Report, "The following warning was reported " +
                                       std::to_string(i_Occurrences) + " times\n"));
}

}  // namespace
