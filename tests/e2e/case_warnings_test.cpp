// Load cases through QGO: deflections beyond the limit end the run (the stiffness matrix and the pushover keep such a case), and warning blocks that recur.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/plot_file_reader.hpp"
#include "tests/support/pile_input.hpp"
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

// The line of runtime error 9 that gives the deflection tested against the
// limit: " -0.2416E+05 in at node 12, depth 6.600 ft" after kLargestLabel.
struct Largest_Deflection_Line {
  bool b_Found = false;
  double rd_Deflection = NAN;  // in or m
  std::string Unit;            // "in" or "m"
  int i_Node = 0;
  std::string Depth;           // as printed
  std::string Depth_Unit;      // "ft" or "m"
};
Largest_Deflection_Line Read_Largest_Deflection_Line(const std::string& Text) {
  Largest_Deflection_Line r;
  const std::size_t i_At = Text.find(kLargestLabel);
  if (i_At == std::string::npos) return r;
  const std::size_t i_From = i_At + kLargestLabel.size();
  std::istringstream In(Text.substr(i_From, Text.find('\n', i_From) - i_From));
  std::string At, Node, Node_Number, Depth_Word;
  In >> r.rd_Deflection >> r.Unit >> At >> Node >> Node_Number >> Depth_Word >> r.Depth >>
      r.Depth_Unit;
  r.b_Found = !In.fail() && At == "at" && Node == "node" && Depth_Word == "depth" &&
              Node_Number.size() > 1 && Node_Number.back() == ',' && In.peek() == EOF;
  if (r.b_Found) r.i_Node = std::stoi(Node_Number);
  return r;
}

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
    // is the largest deflection: the line of the largest names node 1.
    const double I = kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    const double beta = std::pow(100.0 * 24.0 / (4.0 * 29.0e6 * I), 0.25);
    const double rd_Expected = 2.0 * 2.0e8 * beta / (100.0 * 24.0);
    EXPECT_NEAR(Value_After(*Text, kHeadLabel), rd_Expected, 5e-3 * rd_Expected);
    EXPECT_EQ(Value_After(*Text, kLargestLabel), Value_After(*Text, kHeadLabel));
    EXPECT_TRUE(Contains(*Text, " in at node 1, depth 0.000 ft\n"));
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
  // deflection of the order of -1e16 in, against the load, where the sand's
  // secant springs no longer hold the thrust of 50 kips. Without its thrust
  // the case does not hold either (its solution fails on a pivot, runtime
  // error 11 as a case of its own): the lateral load is to blame, and at
  // that deflection that is runtime error 9, not the thrust's 68. The shear
  // of 1e8 lb gives up before converging, on springs that still hold the
  // thrust: runtime error 9 too.
  const std::string Example = Read_Whole_File(Examples_Folder() / "supplementary_analyses_us.inp");
  const std::string kCase2 = "2 2 30000.0 0.0 50000.0 1\n";
  ASSERT_NE(Example.find(kCase2), std::string::npos);
  auto With_Case_2 = [&](const std::string& Shear, const char* Thrust) {
    std::string Input = Example;
    Input.replace(Input.find(kCase2), kCase2.size(), "2 2 " + Shear + " 0.0 " + Thrust + " 1\n");
    return Input;
  };
  for (const char* Shear : {"5.0E9", "1.0E11", "1.0E8"}) {
    SCOPED_TRACE(Shear);
    const QGO_Run Run = Run_QGO(With_Case_2(Shear, "50000.0"));
    Expect_Ended_By_Excess_Deflection(Run, 2, 2);
    EXPECT_GE(std::fabs(Value_After(Run.Report, kHeadLabel)), 100.0);
    EXPECT_FALSE(Contains(Run.Report, "Runtime Error No. 68"));
    // No supplementary analysis runs after the error.
    EXPECT_FALSE(Contains(Run.Messages, "Computing pile response for pile-head stiffness"));
    // Without its thrust the case does not hold either.
    EXPECT_GT(Run_QGO(With_Case_2(Shear, "0.0")).i_Result, 200);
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
      const Largest_Deflection_Line Line = Read_Largest_Deflection_Line(*Text);
      ASSERT_TRUE(Line.b_Found) << *Text;
      EXPECT_GT(Line.i_Node, 1);
      EXPECT_GT(std::stod(Line.Depth), 0.0);
      EXPECT_TRUE(Contains(*Text, kHeadLabel + "  0.0000E+00 in \n" + kLargestLabel));
    }
  }
}

// The stiffness matrix and the pushover keep a converged case whatever its
// deflection: they impose the deflection, and a series is read as a whole.
// Against a limit of 1.5 in, load case 1 deflects 0.08 in and the second case
// or step imposes 2 in on the elastic subgrade, where it converges; it is kept
// with its closed-form stiffness (long pile, 100 increments within 0.5 %):
// 4 EI b^3 for the head held against rotation, 2 EI b^3 for the free head.
TEST(DeflectionLimit, StiffnessMatrixAndPushoverKeepAConvergedCaseBeyondTheLimit) {
  struct Row {
    const char* Name;
    const char* Option;
    const char* Block;
    const char* Kind;      // the plot record of the kept case
    int i_Deflection;      // its field of the imposed head deflection
    int i_Stiffness;       // its field of the stiffness, or -1 for shear / deflection
    double rd_Factor;      // K / (EI b^3)
  };
  const Row kRows[] = {
      {"stiffness matrix", "ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n2\n2\n1\n2.0\n0.001\n",
       "15", 6, 2, 4.0},
      {"pushover", "ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n2.0\n1.0\n0.0\n",
       "17", 2, -1, 2.0},
  };
  const double I = kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  const double EI = 29.0e6 * I;
  const double b = std::pow(100.0 * 24.0 / (4.0 * EI), 0.25);
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.Name);
    std::string Input = Pile_Input(kElastic, 1, "1 1 10000.0 0.0 0.0 1\n", "1.5");
    Input.replace(Input.find("END OPTIONS\n"), 0, r.Option);
    Input.replace(Input.rfind("END\n"), 0, r.Block);
    const QGO_Run Run = Run_QGO(Input);
    EXPECT_EQ(Run.i_Result, 0) << Run.Report;
    EXPECT_FALSE(Contains(Run.Report, "**** Runtime Error"));
    EXPECT_FALSE(Contains(Run.Report, "A computational error occurred"));
    const Plot_File_Contents Plot = Read_Plot_File_Text(Run.Plot);
    EXPECT_TRUE(Plot.Errors.empty()) << Plot.Error_Text();
    const auto Records = Plot.Of_Kind(r.Kind);
    ASSERT_EQ(Records.size(), 2u);
    const std::vector<double>& v = Records[1]->Values;
    EXPECT_DOUBLE_EQ(v[r.i_Deflection], 2.0);
    const double K = r.i_Stiffness >= 0 ? v[r.i_Stiffness] : v[3] / v[2];
    const double K_Expected = r.rd_Factor * EI * b * b * b;
    EXPECT_NEAR(K, K_Expected, 5e-3 * K_Expected);
  }
}

// The 60 ft pipe of the tests above (100 increments of 7.2 in) on the
// elastic subgrade k = 100 pci, as US and SI inputs of the same pile.
Pile_Spec Elastic_Subgrade_Pile(const Load_Case_Spec& Case) {
  Pile_Spec Pile;
  Pile.Sections = {{60.0, 24.0, 0.5}};
  Soil_Layer_Spec Layer = Make_Layer(16, 0.0, 70.0, 110.0);
  Layer.rd_k[0] = Layer.rd_k[1] = 100.0;
  Pile.Layers = {Layer};
  Pile.Cases = {Case};
  return Pile;
}

// What runtime error 9 measured, by a closed form of the long elastic pile
// (beta = (k b / 4 EI)^(1/4), beta L = 6.8).
struct Measured_Deflection {
  double rd_Size;   // |y| of the largest deflection, in
  double rd_Depth;  // its depth below the head, in
};

TEST(DeflectionLimit, TheBlockGivesTheDeflectionItTestedWithItsNodeAndDepth) {
  // Runtime error 9 tests the largest deflection along the pile, and its
  // block says which, in the report and the run-message file, in the units of
  // the run: the head under a shear H (2 H beta / (k b) at depth 0), and, with
  // the head held at 0 under a moment M, y = M / (2 beta^2 EI) e^(-bx) sin(bx),
  // largest at beta x = pi/4. A limit of 200 in ends both cases.
  const double EI = 29.0e6 * kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  const double beta = std::pow(100.0 * 24.0 / (4.0 * EI), 0.25);
  const double H = 2.0e8, M = 1.0e12;
  const double kHeldHead = std::exp(-kPi / 4.0) * std::sin(kPi / 4.0);
  struct Case_Row {
    const char* Name;
    Load_Case_Spec Case;
    Measured_Deflection Expected;
  };
  const Case_Row kRows[] = {
      {"free head under a shear", {1, H, 0.0, 0.0}, {2.0 * H * beta / (100.0 * 24.0), 0.0}},
      {"head held at 0 under a moment", {4, 0.0, M, 0.0},
       {kHeldHead * M / (2.0 * beta * beta * EI), kPi / (4.0 * beta)}},
  };
  constexpr double kIncrement = 7.2;    // in
  constexpr double kClosedFormTol = 1e-2;  // 100 increments; the flat peak of the held head
  for (const Case_Row& r : kRows) {
    for (const bool b_SI : {false, true}) {
      SCOPED_TRACE(std::string(r.Name) + (b_SI ? ", SI" : ", US"));
      const Pile_Run Run = Run_Pile(Elastic_Subgrade_Pile(r.Case), b_SI);
      EXPECT_EQ(Run.i_Result, 209) << Run.Messages;
      for (const std::string* Text : {&Run.Report, &Run.Messages}) {
        const Largest_Deflection_Line Line = Read_Largest_Deflection_Line(*Text);
        ASSERT_TRUE(Line.b_Found) << *Text;
        // The node next to the closed form's depth, and that node's depth.
        const double rd_Node_Depth = (Line.i_Node - 1) * kIncrement;  // in
        EXPECT_LE(std::fabs(rd_Node_Depth - r.Expected.rd_Depth), kIncrement);
        char Depth[32];
        std::snprintf(Depth, sizeof Depth, "%.3f",
                      b_SI ? rd_Node_Depth * kInchToMetre : rd_Node_Depth / 12.0);
        EXPECT_EQ(Line.Depth, Depth);
        EXPECT_EQ(Line.Depth_Unit, b_SI ? "m" : "ft");
        EXPECT_EQ(Line.Unit, b_SI ? "m" : "in");
        const double rd_Size = std::fabs(Line.rd_Deflection) / (b_SI ? kInchToMetre : 1.0);
        EXPECT_NEAR(rd_Size, r.Expected.rd_Size, kClosedFormTol * r.Expected.rd_Size);
        // The given lines stay around it: the head, then the limit.
        EXPECT_TRUE(Contains(*Text, kHeadLabel));
        EXPECT_LT(Text->find(kHeadLabel), Text->find(kLargestLabel));
        EXPECT_LT(Text->find(kLargestLabel),
                  Text->find("          The specified excess deflection limit is    "));
      }
    }
  }
}

TEST(DeflectionLimit, AnLrfdCombinationGivesTheDeflectionItTestedToo) {
  // One combination that factors a dead load of 2e8 lb by 1: the free head
  // of the test above, reached through the LRFD path.
  std::string Input = Pile_Input(kElastic, 1, "", "100.0");
  Input.replace(Input.find("Units USCS\n"), 11, "Units USCS\nUseLRFD YES\n");
  Input.replace(Input.find("LOADING\n1\n"), 10,
                "LRFD LOADS\n1\n1 1 2.0E8 0.0 0.0 0\nLRFD FACTORS AND CASES\n1\n"
                "1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nDead load alone\n");
  const QGO_Run Run = Run_QGO(Input);
  EXPECT_EQ(Run.i_Result, 209) << Run.Messages;
  const double I = kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  const double beta = std::pow(100.0 * 24.0 / (4.0 * 29.0e6 * I), 0.25);
  const double rd_Expected = 2.0 * 2.0e8 * beta / (100.0 * 24.0);
  for (const std::string* Text : {&Run.Report, &Run.Messages}) {
    const Largest_Deflection_Line Line = Read_Largest_Deflection_Line(*Text);
    ASSERT_TRUE(Line.b_Found) << *Text;
    EXPECT_EQ(Line.i_Node, 1);
    EXPECT_EQ(Line.Depth, "0.000");
    EXPECT_EQ(Line.Depth_Unit, "ft");
    EXPECT_NEAR(Line.rd_Deflection, rd_Expected, 5e-3 * rd_Expected);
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
