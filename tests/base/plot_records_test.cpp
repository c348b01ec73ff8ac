// Plot record builder: fixed-width values, the tag from column 105, decimal point always.
#include "base/plot_records.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "tests/support/temp_run_folder.hpp"

namespace {

// Checks the text that Plot_Record chains produce, byte for byte. Each test but the last passes a
// lambda to Written, which runs it on a real file and returns what was stored; the expected
// strings are built from literal fields plus a computed run of blanks up to the tag. The last test
// uses a unit that was never opened and looks at its open line instead.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The lines that `Write` leaves in a unit opened with the decimal comma, so
// that a value written with the unit's own symbol would show.
std::string Written(const std::function<void(Output_Unit&)>& Write) {
  // Declared before Unit, so the folder is destroyed after it.
  Temp_Run_Folder Folder;
  Output_Unit Unit;
  // ASSERT_TRUE needs a void function, so a failed open is recorded here and the run goes on.
  EXPECT_TRUE(Unit.Open((Folder.Path() / "run.plot").string(), Decimal_Symbol::Comma));
  Write(Unit);
  Unit.Close();
  return Folder.Read_File("run.plot");
}

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

struct Real_Case {
  double rd_Value;
  const char* Expected;  // the 15 columns
};
// The mantissa stays below one with seven digits, so 12345678.9 rounds to 0.1234568E+08.
const Real_Case kRealCases[] = {
    {123.4567, "  0.1234567E+03"},
    {-0.05, " -0.5000000E-01"},
    {0.0, "  0.0000000E+00"},
    {12345678.9, "  0.1234568E+08"},
    {1.5e100, "  0.1500000+101"},    // three exponent digits: the letter gives way
    {-2.5e-120, " -0.2500000-119"},
    {kInf, "       Infinity"},
    {-kInf, "      -Infinity"},
    {kNaN, "            NaN"},
};

TEST(PlotRecord, RealValuesKeepFifteenColumnsAndAPoint) {
  for (const Real_Case& c : kRealCases) {
    SCOPED_TRACE(c.Expected);
    const std::string Text = Written([&](Output_Unit& Unit) {
      Plot_Record(Unit).E15(c.rd_Value).E15(1.0).Tag("Line 8(1): y, p").End();
    });
    // Two values fill 30 columns, so 74 blanks bring the tag to column 105.
    EXPECT_EQ(Text, std::string(c.Expected) + "  0.1000000E+01" + Blanks(104 - 30) +
                        "Line 8(1): y, p\n");
  }
}

TEST(PlotRecord, IntegersBlanksAndTagNumbers) {
  const std::string Text = Written([](Output_Unit& Unit) {
    Plot_Record(Unit).I5(3).I5(-42).I5(123456).Tag("Line 1 : a, b, c").End();
    Plot_Record(Unit).I5(17).Blanks(10).E15(2.0).E15(-3.0).Tag("Line 4acd : x, Section ")
        .Tag_Number(12).Tag(", Thrust ").Tag_Number(3).End();
    Plot_Record(Unit).E15(0.5).Tag("Line 10(").Tag_Number(7, 3).Tag(") : y").End();
  });
  // 123456 needs six characters and turns into five asterisks. In the second record 5 + 10 + 15 +
  // 15 = 45 columns precede the padding. Tag_Number without a width adds no blanks, while width 3
  // gives "  7".
  EXPECT_EQ(Text, "    3  -42*****" + Blanks(104 - 15) + "Line 1 : a, b, c\n" +
                      "   17" + Blanks(10) + "  0.2000000E+01 -0.3000000E+01" + Blanks(104 - 45) +
                      "Line 4acd : x, Section 12, Thrust 3\n" +
                      "  0.5000000E+00" + Blanks(104 - 15) + "Line 10(  7) : y\n");
}

TEST(PlotRecord, EightValuesAreFollowedByTheTagAtOnce) {
  const std::string Text = Written([](Output_Unit& Unit) {
    Plot_Record Record(Unit);
    for (int k = 1; k <= 8; ++k) Record.E15(k);
    Record.Tag("  Line 15: V, M, K22, K23, K32, K33, ytop, theta").End();
  });
  // Eight values take 120 columns, already past 104, so no padding is added. The size must hold
  // first, since substr throws when its start lies beyond the end.
  ASSERT_EQ(Text.size(), 120u + 48u + 1u);
  EXPECT_EQ(Text.substr(105, 15), "  0.8000000E+01");
  EXPECT_EQ(Text.substr(120), "  Line 15: V, M, K22, K23, K32, K33, ytop, theta\n");
}

TEST(PlotRecord, WritesNothingToAClosedUnit) {
  Output_Unit Unit;
  Plot_Record(Unit).I5(1).Tag("Line 2 : Total number of sections").End();
  EXPECT_EQ(Unit.Open_Line_Length(), 0);
}

}  // namespace
