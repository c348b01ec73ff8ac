// Section lengths through QGO: one that is not a finite number above 0, or that takes the pile length past the arithmetic, is input error 41 as its record is read.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// A steel pipe section numbered k of the given length (ft or m, as written):
// 24 in outside diameter, 0.5 in wall, or the same in mm for SI.
std::string Pipe_Section(int k, const std::string& Length, bool b_SI) {
  return std::to_string(k) + "\n4\n" + Length + "\n0.0\n" +
         (b_SI ? "610.0\n12.7\n248000.0\n200000000.0\n" : "24.0\n0.5\n36000.0\n29000000.0\n");
}

// A lateral run of the pile made of `Sections` (the SECTIONS block after its
// count line, `n` sections) in sand to 100 ft or 30 m, at 100 increments
// under one lateral shear at the head.
std::string Lateral_Input(bool b_SI, int n, const std::string& Sections) {
  return std::string("QUARNP9\nTITLE\nsection lengths\n\n\n\n\nOPTIONS\n") +
         (b_SI ? "Units SI\n" : "Units USCS\n") +
         "ComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
         "MaxDeflectionLimit\n100.0\nEND OPTIONS\nSECTIONS\n" +
         std::to_string(n) + "\n" + Sections + "SOIL LAYERS\n1\n" +
         (b_SI ? "6 0.0 30.0\n18.0 34.0 24000.0\n18.0 34.0 24000.0\n"
               : "6 0.0 100.0\n115.0 34.0 90.0\n115.0 34.0 90.0\n") +
         "LOADING\n1\n1 1 " + (b_SI ? "90.0" : "20000.0") + " 0.0 0.0 1\nEND\n";
}

// A bending-properties-only run of two strong-axis H-pile sections: an
// elastic-plastic one of 20 ft, then an elastic one (no shear capacity
// record) of `Length`.
std::string Bending_Only_Input(const std::string& Length) {
  return "QUARNP9\nTITLE\nsection lengths, bending properties only\n\n\n\n\nOPTIONS\n"
         "Units USCS\nComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n2\n"
         "1\n12\n20.0\n343000.0\n343000.0\n4\n29000000.0\n9700000.0\n14.885\n14.21\n"
         "0.805\n0.805\n34.4\n1220.0\n"
         "2\n11\n" + Length + "\n4\n29000000.0\n14.585\n13.61\n0.505\n0.505\n21.4\n729.0\n"
         "AXIAL THRUST LOADS\n2\n1 150000.0\n2 0.0\nEND\n";
}

const std::string kAboveZero = "it must be a finite number above 0.";
const std::string kTooLarge =
    "the pile length to the bottom of the section is too large for the arithmetic.";

// The block of input error 41 whose detail is `Detail`.
std::string Length_Error_Block(const std::string& Detail) {
  return "**** Input Data Error No. 41 ****\n\n"
         "Problem:  A section length of 0 or less was given, or a section length that takes\n"
         "          the pile length beyond the range of the arithmetic; the pile is a stack\n"
         "          of sections, each of a finite length above 0:\n"
         "          " + Detail + "\n\n"
         "Solution: Correct the length (in ft or m) of the section named above in the SECTIONS "
         "block.\n";
}

// Before the reader refused them, a second section of -10 ft ran to a normal
// end with a pile whose depths went 0, 70, 70, 60 ft, one of 0 ft as well, a
// single section of -60 ft ended with input error 37 blaming the ground
// surface of the soil layers, a single section of 1.0E308 ft (infinite in
// inches) with input error 18 blaming the depth of the soil, and a negative
// section of a bending-properties-only run ended normally too.
TEST(SectionLength, ALengthThatIsNotAFiniteNumberAboveZeroIsInputErrorFortyOne) {
  const struct {
    const char* Name;
    std::string Input;
    int k;  // the section named
    std::string Detail;
  } kRows[] = {
      {"-10 ft as the second section",
       Lateral_Input(false, 2, Pipe_Section(1, "70.0", false) + Pipe_Section(2, "-10.0", false)),
       2, "SectionLength = -10 ft; " + kAboveZero},
      {"0 ft as the second section",
       Lateral_Input(false, 2, Pipe_Section(1, "70.0", false) + Pipe_Section(2, "0.0", false)),
       2, "SectionLength = 0 ft; " + kAboveZero},
      {"-0 ft as the only section", Lateral_Input(false, 1, Pipe_Section(1, "-0.0", false)), 1,
       "SectionLength = -0 ft; " + kAboveZero},
      {"-60 ft as the only section", Lateral_Input(false, 1, Pipe_Section(1, "-60.0", false)),
       1, "SectionLength = -60 ft; " + kAboveZero},
      {"-5 m as the only section of an SI run",
       Lateral_Input(true, 1, Pipe_Section(1, "-5.0", true)), 1,
       "SectionLength = -5 m; " + kAboveZero},
      {"-30 ft elastic section of a bending-properties-only run", Bending_Only_Input("-30.0"), 2,
       "SectionLength = -30 ft; " + kAboveZero},
      // 1.0E308 ft is finite, but 12 times it in inches is not.
      {"1.0E308 ft as the only section",
       Lateral_Input(false, 1, Pipe_Section(1, "1.0E308", false)), 1,
       "SectionLength = 1e+308 ft; " + kTooLarge},
      // Each alone is 1.2E308 in; the two add up past the largest double.
      {"1.0E307 ft twice",
       Lateral_Input(false, 2, Pipe_Section(1, "1.0E307", false) +
                                   Pipe_Section(2, "1.0E307", false)),
       2, "SectionLength = 1e+307 ft; " + kTooLarge},
      // SI lengths are computed in metres as read: 1.0E308 m passes alone.
      {"1.0E308 m twice in an SI run",
       Lateral_Input(true, 2, Pipe_Section(1, "1.0E308", true) + Pipe_Section(2, "1.0E308", true)),
       2, "SectionLength = 1e+308 m; " + kTooLarge},
  };
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Name);
    const QGO_Run Run = Run_QGO(Row.Input);
    EXPECT_EQ(Run.i_Result, 141) << Run.Messages;
    const std::string Section = "SECTIONS block, section " + std::to_string(Row.k) + ", ";
    Expect_In_Both_Files(Run, Length_Error_Block(Section + Row.Detail));
    EXPECT_TRUE(
        Contains(Run.Report, "Quarn ended prematurely due to input error number INP00041\n"))
        << Run.Report;
    // The block comes as the record is read: the report holds no echo before
    // it, and the section's progress line is the last line before it.
    EXPECT_EQ(Run.Report.rfind("\n**** Input Data Error No. 41 ****\n", 0), 0u) << Run.Report;
    EXPECT_TRUE(Contains(Run.Messages, "Reading section properties for Section " +
                                           std::to_string(Row.k) +
                                           "\n\n**** Input Data Error No. 41 ****\n"))
        << Run.Messages;
  }
}

// A length that cannot be read as a number is input error 32 of its record
// before any range is judged: a not-a-number never reaches the pile.
TEST(SectionLength, ALengthThatIsNotANumberIsNotRead) {
  for (const char* Length : {"NaN", "Inf", "-Infinity"}) {
    SCOPED_TRACE(Length);
    const QGO_Run Run = Run_QGO(Lateral_Input(false, 1, Pipe_Section(1, Length, false)));
    EXPECT_EQ(Run.i_Result, 132) << Run.Messages;
    Expect_In_Both_Files(Run, "SECTIONS block, section 1, SectionLength, line 22: \"" +
                                  std::string(Length) + "\" cannot be read.\n");
  }
}

// Lengths above 0 are read as before: the second section stands in the echo,
// and the lateral and bending-properties-only runs end normally.
TEST(SectionLength, LengthsAboveZeroAreRead) {
  const struct {
    const char* Name;
    std::string Input;
    const char* Echo;  // the second section's length line in the report
  } kRows[] = {
      {"70 ft and 10 ft",
       Lateral_Input(false, 2, Pipe_Section(1, "70.0", false) + Pipe_Section(2, "10.0", false)),
       "   Length of section                                   =    10.000000 ft\n"},
      {"20 m and 10 m in an SI run",
       Lateral_Input(true, 2, Pipe_Section(1, "20.0", true) + Pipe_Section(2, "10.0", true)),
       "   Length of section                                   =    10.000000 m\n"},
      {"20 ft and 30 ft, bending properties only", Bending_Only_Input("30.0"),
       "   Length of section                                   =    30.000000 ft\n"},
  };
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Name);
    const QGO_Run Run = Run_QGO(Row.Input);
    EXPECT_EQ(Run.i_Result, 0) << Run.Messages;
    EXPECT_TRUE(Contains(Run.Messages, "The analysis ended normally.")) << Run.Messages;
    EXPECT_TRUE(Contains(Run.Report, Row.Echo)) << Run.Report;
  }
}

}  // namespace
