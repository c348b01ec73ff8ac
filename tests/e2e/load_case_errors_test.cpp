// Load cases that cannot be solved end the run through QGO with runtime errors 9, 10, 11 and 28.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// A 60 ft steel pipe pile (24 in, 0.5 in wall) in one layer under one lateral
// shear; `Layer` is the soil code with its two property records.
std::string Pile_Input(const std::string& Layer, const std::string& Shear,
                       const std::string& Deflection_Limit, int i_Iterations,
                       const std::string& Tolerance) {
  return "QUARNP9\nTITLE\nfailing case\n\n\n\n\nOPTIONS\nUnits USCS\n"
         "NumberPileIncrements\n100\nIterationsLimit\n" + std::to_string(i_Iterations) +
         "\nMaxDeflectionLimit\n" + Deflection_Limit + "\nConvergenceTolerance\n" + Tolerance +
         "\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
         "SOIL LAYERS\n1\n" + Layer +
         "LOADING\n1\n1 1 " + Shear + " 0.0 0.0 1\nEND\n";
}

const char* const kNoSprings = "16 0.0 70.0\n110 0\n110 0\n";         // Es = 0 everywhere
const char* const kElastic = "16 0.0 70.0\n110 100\n110 100\n";
const char* const kSoftClay = "1 0.0 70.0\n110 200 0.02\n110 200 0.02\n";

// Number of the last "Iteration k," line of the message file.
int Last_Iteration(const std::vector<std::string>& Lines) {
  int k = 0;
  for (const std::string& Line : Lines)
    if (Line.rfind("Iteration ", 0) == 0) k = std::stoi(Line.substr(10));
  return k;
}

TEST(LoadCaseErrors, FreePileWithoutSpringsIsASingularSystem) {
  const QGO_Run Run = Run_QGO(Pile_Input(kNoSprings, "10000.0", "100.0", 100, "1.0E-5"));
  EXPECT_EQ(Run.i_Result, 211);
  const std::string& Report = Run.Report;
  EXPECT_TRUE(Contains(Report, "**** Runtime Error No. 11 ****\n\n"
                               "Problem:  Solution failed due to small pivot value in Gauss solver.\n"));
  EXPECT_TRUE(Contains(Report, "Quarn ended prematurely due to runtime error number RUN00011"));
  EXPECT_TRUE(Contains(Run.Messages, "The analysis ended due to runtime error No. 11.\n"));
}

TEST(LoadCaseErrors, NonFiniteHeadDeflectionIsRuntimeError28) {
  // A shear of 1e308 lb overflows the head equations on the first pass.
  const QGO_Run Run = Run_QGO(Pile_Input(kElastic, "1.0E308", "100.0", 100, "1.0E-5"));
  EXPECT_EQ(Run.i_Result, 228);
  EXPECT_TRUE(Contains(Run.Report,
                       "**** Runtime Error No. 28 ****\n\n"
                       "An error has occured when computing pile-top deflection.\n"
                       "Top deflection is Not-A-Number after iteration 1\n"));
  const std::string& Messages = Run.Messages;
  EXPECT_TRUE(Contains(Messages, "Iteration 1, computed deflection Y is not-a-number at node 1\n"));
  EXPECT_TRUE(Contains(Messages, "The analysis ended due to runtime error No. 28.\n"));
}

TEST(LoadCaseErrors, OverloadedPileStopsAtTheDeflectionLimitAfterTenIterations) {
  const QGO_Run Run = Run_QGO(Pile_Input(kSoftClay, "400000.0", "1.0", 100, "1.0E-5"));
  EXPECT_EQ(Run.i_Result, 209);
  // More than ten iterations must run before the limit applies.
  EXPECT_EQ(Last_Iteration(Lines_Of(Run.Messages)), 11);
  const std::string& Report = Run.Report;
  EXPECT_TRUE(Contains(Report,
                       "\n\n**** Runtime Error No. 9 ****\n\n"
                       "An error in the analysis was detected by the program. \n\n"
                       "Problem:  The computed deflection is larger than the specified excess "
                       "deflection limit.\n\n"
                       "          The computed deflection of the pile head is "));
  EXPECT_TRUE(Contains(Report, "          The specified excess deflection limit is      0.1000E+01 in \n"
                               "          This error may be due to overloading the pile or bad input data.\n\n"
                               "Solution: Please check input values for pile loading and soil properties "
                               "for accuracy \n"));
  // The message file has no empty line after "Problem:" and one after the limit.
  EXPECT_TRUE(Contains(Run.Messages,
                       "          The specified excess deflection limit is      0.1000E+01 in \n\n"
                       "          This error may be due to overloading the pile or bad input data.\n"));
}

TEST(LoadCaseErrors, NoConvergenceWithinTheLimitGivesRecommendations) {
  // Soft clay converges, but never to 1e-20 in within 30 iterations.
  const QGO_Run Run = Run_QGO(Pile_Input(kSoftClay, "30000.0", "100.0", 30, "1.0E-20"));
  EXPECT_EQ(Run.i_Result, 210);
  const std::string& Report = Run.Report;
  EXPECT_TRUE(Contains(Report, "\n\nAnalysis Case 1 has failed to converge within 30 iterations.\n\n"
                               "The following lines are a few of the results from the last five "
                               "iterations.\n\nIteration 26,    Y(top) ="));
  EXPECT_TRUE(Contains(Report, "\nIteration 30,    Y(top) ="));
  EXPECT_FALSE(Contains(Report, "\nIteration 25,"));
  EXPECT_TRUE(Contains(Report, "------------------------------------\n"
                               "  ****  Runtime Error No. 10  ****  \n"
                               "------------------------------------\n\n"
                               "The analysis failed to converge within the limit of 30 iterations.\n"));
  EXPECT_TRUE(Contains(Report, "Specified convergence tolerance on nodal deflections     =   "
                               "0.1000E-19 in\n\n\n"));
  // The estimate is |30 + (d - tol) / delta| from the last pass, d of a few
  // 1e-6 in: under 1000 iterations, so the first recommendation follows.
  EXPECT_TRUE(Contains(Report, "The estimated number of iterations needed to obtain a solution for "
                               "the current convergence \ntolerance value is "));
  // The same estimate from the last iteration line of the report (E12.4
  // values, so allow their rounding).
  const std::size_t i_Line = Report.find("\nIteration 30,");
  const std::size_t i_d = Report.find("dYmax =", i_Line) + 7;
  const std::size_t i_Delta = Report.find("Delta dYmax =", i_Line) + 13;
  const double d = std::stod(Report.substr(i_d, 12));
  const double rd_Delta = std::stod(Report.substr(i_Delta, 12));
  const std::size_t i_n = Report.find("tolerance value is ") + 19;
  const int n = std::stoi(Report.substr(i_n, 10));
  constexpr double kPrintRounding = 5e-5;  // half a unit of the 4th digit, relative
  const double rd_Low = std::fabs(30.0 + d * (1 - kPrintRounding) / (rd_Delta * (1 + kPrintRounding)));
  const double rd_High = std::fabs(30.0 + d * (1 + kPrintRounding) / (rd_Delta * (1 - kPrintRounding)));
  EXPECT_GE(n, static_cast<int>(rd_Low));
  EXPECT_LE(n, static_cast<int>(rd_High));
  EXPECT_TRUE(Contains(Report, "A solution may be possible by increasing the maximum number of "
                               "iterations to above this value.\n"));
  EXPECT_TRUE(Contains(Report, "It is recommended that the convergence tolerance not be raised "
                               "above 0.0001 inches.\n"));
  EXPECT_TRUE(Contains(Report, "Quarn ended prematurely due to runtime error number RUN00010"));
}

}  // namespace
