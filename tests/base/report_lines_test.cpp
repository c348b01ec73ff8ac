// Tests of the report-writing primitives: number fields, labels, headings, p-y rows.
#include "base/report_lines.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "base/run_files.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Everything `Write` leaves in a fresh report file; a line left open is ended
// by the close.
std::string Report_Text(const std::function<void()>& Write,
                        Decimal_Symbol Symbol = Decimal_Symbol::Point) {
  Temp_Run_Folder Folder;
  const std::string Path = (Folder.Path() / "report.out").string();
  EXPECT_TRUE(Run_Files.Report.Open(Path, Symbol));
  Write();
  Run_Files.Report.Close();
  return Folder.Read_File("report.out");
}

// The one line that `Write` leaves open, without its line end. Fails when the
// routine ended a line itself.
std::string Open_Line(const std::function<void()>& Write,
                      Decimal_Symbol Symbol = Decimal_Symbol::Point) {
  std::string Text = Report_Text(Write, Symbol);
  EXPECT_FALSE(Text.empty());
  if (Text.empty()) return Text;
  EXPECT_EQ(Text.find('\n'), Text.size() - 1) << "the routine ended a line";
  Text.pop_back();
  return Text;
}

std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// ---------------------------------------------------------------------------
// Write_Real_Field

struct Real_Field_Case {
  int i_Width;
  double rd_Value;
  const char* Expected;
};

// Per width, bounds 10^(w-3) - 1, 10^(9-w) and 10^(7-w), each from both sides,
// negative values, the 1e-12 cut-off, infinities and NaN. The comment names the
// field the rule picks. Negative values next to 1000 (and beyond the rounded
// upper bound at widths 19 and 20) do not fit the form of their rule and take
// the next wider one.
const Real_Field_Case kRealFieldCases[] = {
  {10, 0.0, "      0.00"},  // 1X,F9.2
  {10, -9.0e-13, "      0.00"},  // 1X,F9.2
  {10, 9999999.0, "  9999999."},  // 1X,F9.0
  {10, -9999999.0, " -9999999."},  // 1X,F9.0
  {10, 1.0e7, "  0.10E+08"},  // 1X,E9.2
  {10, -1.0e7, " -0.10E+08"},  // 1X,E9.2
  {10, 1000.001, "     1000."},  // 1X,F9.0
  {10, 1000.0, " 1000.0000"},  // 1X,F9.4
  {10, -1000.0, " -1000.000"},  // 1X,F9.3 (F9.4 overflows)
  {10, -999.9999999, " -1000.000"},  // 1X,F9.3 (F9.4 overflows)
  {10, 1.0e-1, "   0.10000"},  // 1X,F9.5
  {10, -1.0e-1, "  -0.10000"},  // 1X,F9.5
  {10, 1.5e-1, "    0.1500"},  // 1X,F9.4
  {10, 1.0e-3, "   0.00100"},  // 1X,F9.5
  {10, -1.0e-3, "  -0.00100"},  // 1X,F9.5
  {10, 9.0e-4, "  0.90E-03"},  // 1X,E9.2
  {10, kInf, "  Infinity"},  // 1X,E9.2
  {10, -kInf, " -Infinity"},  // 1X,E9.2
  {10, kNaN, "  Not-a-Nu"},  // A
  {11, 0.0, "      0.000"},  // 1X,F10.3
  {11, -9.0e-13, "      0.000"},  // 1X,F10.3
  {11, 99999999.0, "  99999999."},  // 1X,F10.0
  {11, -99999999.0, " -99999999."},  // 1X,F10.0
  {11, 1.0e8, "  0.100E+09"},  // 1X,E10.3
  {11, -1.0e8, " -0.100E+09"},  // 1X,E10.3
  {11, 1000.001, "      1000."},  // 1X,F10.0
  {11, 1000.0, " 1000.00000"},  // 1X,F10.5
  {11, -1000.0, " -1000.0000"},  // 1X,F10.4 (F10.5 overflows)
  {11, -999.9999999, " -1000.0000"},  // 1X,F10.4 (F10.5 overflows)
  {11, 1.0e-2, "   0.010000"},  // 1X,F10.6
  {11, -1.0e-2, "  -0.010000"},  // 1X,F10.6
  {11, 1.5e-2, "    0.01500"},  // 1X,F10.5
  {11, 1.0e-4, "   0.000100"},  // 1X,F10.6
  {11, -1.0e-4, "  -0.000100"},  // 1X,F10.6
  {11, 9.0e-5, "  0.900E-04"},  // 1X,E10.3
  {11, kInf, "   Infinity"},  // 1X,E10.3
  {11, -kInf, "  -Infinity"},  // 1X,E10.3
  {11, kNaN, "  Not-a-Num"},  // A
  {12, 0.0, "      0.0000"},  // 1X,F11.4
  {12, -9.0e-13, "      0.0000"},  // 1X,F11.4
  {12, -0.0, "      0.0000"},  // 1X,F11.4, no sign
  {12, 999999999.0, "  999999999."},  // 1X,F11.0
  {12, -999999999.0, " -999999999."},  // 1X,F11.0
  {12, 1.0e9, "  0.1000E+10"},  // 1X,E11.4
  {12, -1.0e9, " -0.1000E+10"},  // 1X,E11.4
  {12, 1000.001, "       1000."},  // 1X,F11.0
  {12, 1000.0, " 1000.000000"},  // 1X,F11.6
  {12, -1000.0, " -1000.00000"},  // 1X,F11.5 (F11.6 overflows)
  {12, -999.9999999, " -1000.00000"},  // 1X,F11.5 (F11.6 overflows)
  {12, 1.0e-3, "   0.0010000"},  // 1X,F11.7
  {12, -1.0e-3, "  -0.0010000"},  // 1X,F11.7
  {12, 1.5e-3, "    0.001500"},  // 1X,F11.6
  {12, 1.0e-5, "   0.0000100"},  // 1X,F11.7
  {12, -1.0e-5, "  -0.0000100"},  // 1X,F11.7
  {12, 9.0e-6, "  0.9000E-05"},  // 1X,E11.4
  {12, kInf, "    Infinity"},  // 1X,E11.4
  {12, -kInf, "   -Infinity"},  // 1X,E11.4
  {12, kNaN, "  Not-a-Numb"},  // A
  {12, -1.5, "   -1.500000"},  // 1X,F11.6
  {12, 2.5e9, "  0.2500E+10"},  // 1X,E11.4
  {12, 123.456, "  123.456000"},  // 1X,F11.6
  {12, -123456.7, "    -123457."},  // 1X,F11.0
  {12, 1.0e-13, "      0.0000"},  // 1X,F11.4
  {12, 1.0e-12, "  0.1000E-11"},  // 1X,E11.4
  {12, 999.9999996, " 1000.000000"},  // 1X,F11.6
  {12, -999.9999996, " -1000.00000"},  // 1X,F11.5 (F11.6 overflows)
  {12, 0.0011, "    0.001100"},  // 1X,F11.6
  {12, 9.99e-6, "  0.9990E-05"},  // 1X,E11.4
  {12, -1.0e100, " -0.1000+101"},  // 1X,E11.4
  {12, 1.0e-100, "      0.0000"},  // 1X,F11.4
  {13, 0.0, "      0.00000"},  // 1X,F12.5
  {13, -9.0e-13, "      0.00000"},  // 1X,F12.5
  {13, 9999999999.0, "  9999999999."},  // 1X,F12.0
  {13, -9999999999.0, " -9999999999."},  // 1X,F12.0
  {13, 1.0e10, "  0.10000E+11"},  // 1X,E12.5
  {13, -1.0e10, " -0.10000E+11"},  // 1X,E12.5
  {13, 1000.001, "        1000."},  // 1X,F12.0
  {13, 1000.0, " 1000.0000000"},  // 1X,F12.7
  {13, -1000.0, " -1000.000000"},  // 1X,F12.6 (F12.7 overflows)
  {13, -999.9999999, " -999.9999999"},  // 1X,F12.7
  {13, 1.0e-4, "   0.00010000"},  // 1X,F12.8
  {13, -1.0e-4, "  -0.00010000"},  // 1X,F12.8
  {13, 1.5e-4, "    0.0001500"},  // 1X,F12.7
  {13, 1.0e-6, "   0.00000100"},  // 1X,F12.8
  {13, -1.0e-6, "  -0.00000100"},  // 1X,F12.8
  {13, 9.0e-7, "  0.90000E-06"},  // 1X,E12.5
  {13, kInf, "     Infinity"},  // 1X,E12.5
  {13, -kInf, "    -Infinity"},  // 1X,E12.5
  {13, kNaN, "  Not-a-Numbe"},  // A
  {14, 0.0, "      0.000000"},  // 1X,F13.6
  {14, -9.0e-13, "      0.000000"},  // 1X,F13.6
  {14, 99999999999.0, "  99999999999."},  // 1X,F13.0
  {14, -99999999999.0, " -99999999999."},  // 1X,F13.0
  {14, 1.0e11, "  0.100000E+12"},  // 1X,E13.6
  {14, -1.0e11, " -0.100000E+12"},  // 1X,E13.6
  {14, 1000.001, "         1000."},  // 1X,F13.0
  {14, 1000.0, " 1000.00000000"},  // 1X,F13.8
  {14, -1000.0, " -1000.0000000"},  // 1X,F13.7 (F13.8 overflows)
  {14, -999.9999999, " -999.99999990"},  // 1X,F13.8
  {14, 1.0e-5, "   0.000010000"},  // 1X,F13.9
  {14, -1.0e-5, "  -0.000010000"},  // 1X,F13.9
  {14, 1.5e-5, "    0.00001500"},  // 1X,F13.8
  {14, 1.0e-7, "   0.000000100"},  // 1X,F13.9
  {14, -1.0e-7, "  -0.000000100"},  // 1X,F13.9
  {14, 9.0e-8, "  0.900000E-07"},  // 1X,E13.6
  {14, kInf, "      Infinity"},  // 1X,E13.6
  {14, -kInf, "     -Infinity"},  // 1X,E13.6
  {14, kNaN, "  Not-a-Number"},  // A
  {15, 0.0, "      0.0000000"},  // 1X,F14.7
  {15, -9.0e-13, "      0.0000000"},  // 1X,F14.7
  {15, 999999999999.0, "  999999999999."},  // 1X,F14.0
  {15, -999999999999.0, " -999999999999."},  // 1X,F14.0
  {15, 1.0e12, "  0.1000000E+13"},  // 1X,E14.7
  {15, -1.0e12, " -0.1000000E+13"},  // 1X,E14.7
  {15, 1000.001, "          1000."},  // 1X,F14.0
  {15, 1000.0, " 1000.000000000"},  // 1X,F14.9
  {15, -1000.0, " -1000.00000000"},  // 1X,F14.8 (F14.9 overflows)
  {15, -999.9999999, " -999.999999900"},  // 1X,F14.9
  {15, 1.0e-6, "   0.0000010000"},  // 1X,F14.10
  {15, -1.0e-6, "  -0.0000010000"},  // 1X,F14.10
  {15, 1.5e-6, "    0.000001500"},  // 1X,F14.9
  {15, 1.0e-8, "   0.0000000100"},  // 1X,F14.10
  {15, -1.0e-8, "  -0.0000000100"},  // 1X,F14.10
  {15, 9.0e-9, "  0.9000000E-08"},  // 1X,E14.7
  {15, kInf, "       Infinity"},  // 1X,E14.7
  {15, -kInf, "      -Infinity"},  // 1X,E14.7
  {15, kNaN, "   Not-a-Number"},  // A
  {16, 0.0, "      0.00000000"},  // 1X,F15.8
  {16, -9.0e-13, "      0.00000000"},  // 1X,F15.8
  {16, 9999999999999.0, "  9999999999999."},  // 1X,F15.0
  {16, -9999999999999.0, " -9999999999999."},  // 1X,F15.0
  {16, 1.0e13, "  0.10000000E+14"},  // 1X,E15.8
  {16, -1.0e13, " -0.10000000E+14"},  // 1X,E15.8
  {16, 1000.001, "           1000."},  // 1X,F15.0
  {16, 1000.0, " 1000.0000000000"},  // 1X,F15.10
  {16, -1000.0, " -1000.000000000"},  // 1X,F15.9 (F15.10 overflows)
  {16, -999.9999999, " -999.9999999000"},  // 1X,F15.10
  {16, 1.0e-7, "   0.00000010000"},  // 1X,F15.11
  {16, -1.0e-7, "  -0.00000010000"},  // 1X,F15.11
  {16, 1.5e-7, "    0.0000001500"},  // 1X,F15.10
  {16, 1.0e-9, "   0.00000000100"},  // 1X,F15.11
  {16, -1.0e-9, "  -0.00000000100"},  // 1X,F15.11
  {16, 9.0e-10, "  0.90000000E-09"},  // 1X,E15.8
  {16, kInf, "        Infinity"},  // 1X,E15.8
  {16, -kInf, "       -Infinity"},  // 1X,E15.8
  {16, kNaN, "    Not-a-Number"},  // A
  {17, 0.0, "      0.000000000"},  // 1X,F16.9
  {17, -9.0e-13, "      0.000000000"},  // 1X,F16.9
  {17, 99999999999999.0, "  99999999999999."},  // 1X,F16.0
  {17, -99999999999999.0, " -99999999999999."},  // 1X,F16.0
  {17, 1.0e14, "  0.100000000E+15"},  // 1X,E16.9
  {17, -1.0e14, " -0.100000000E+15"},  // 1X,E16.9
  {17, 1000.001, "            1000."},  // 1X,F16.0
  {17, 1000.0, " 1000.00000000000"},  // 1X,F16.11
  {17, -1000.0, " -1000.0000000000"},  // 1X,F16.10 (F16.11 overflows)
  {17, -999.9999999, " -999.99999990000"},  // 1X,F16.11
  {17, 1.0e-8, "   0.000000010000"},  // 1X,F16.12
  {17, -1.0e-8, "  -0.000000010000"},  // 1X,F16.12
  {17, 1.5e-8, "    0.00000001500"},  // 1X,F16.11
  {17, 1.0e-10, "   0.000000000100"},  // 1X,F16.12
  {17, -1.0e-10, "  -0.000000000100"},  // 1X,F16.12
  {17, 9.0e-11, "  0.900000000E-10"},  // 1X,E16.9
  {17, kInf, "         Infinity"},  // 1X,E16.9
  {17, -kInf, "        -Infinity"},  // 1X,E16.9
  {17, kNaN, "     Not-a-Number"},  // A
  {18, 0.0, "      0.0000000000"},  // 1X,F17.10
  {18, -9.0e-13, "      0.0000000000"},  // 1X,F17.10
  {18, 999999999999999.0, "  999999999999999."},  // 1X,F17.0
  {18, -999999999999999.0, " -999999999999999."},  // 1X,F17.0
  {18, 1.0e15, "  0.1000000000E+16"},  // 1X,E17.10
  {18, -1.0e15, " -0.1000000000E+16"},  // 1X,E17.10
  {18, 1000.001, "             1000."},  // 1X,F17.0
  {18, 1000.0, " 1000.000000000000"},  // 1X,F17.12
  {18, -1000.0, " -1000.00000000000"},  // 1X,F17.11 (F17.12 overflows)
  {18, -999.9999999, " -999.999999900000"},  // 1X,F17.12
  {18, 1.0e-9, "   0.0000000010000"},  // 1X,F17.13
  {18, -1.0e-9, "  -0.0000000010000"},  // 1X,F17.13
  {18, 1.5e-9, "    0.000000001500"},  // 1X,F17.12
  {18, 1.0e-11, "   0.0000000000100"},  // 1X,F17.13
  {18, -1.0e-11, "  -0.0000000000100"},  // 1X,F17.13
  {18, 9.0e-12, "  0.9000000000E-11"},  // 1X,E17.10
  {18, kInf, "          Infinity"},  // 1X,E17.10
  {18, -kInf, "         -Infinity"},  // 1X,E17.10
  {18, kNaN, "      Not-a-Number"},  // A
  {19, 0.0, "      0.00000000000"},  // 1X,F18.11
  {19, -9.0e-13, "      0.00000000000"},  // 1X,F18.11
  {19, 9999999999999999.0, " 10000000000000000."},  // 1X,F18.0
  {19, -9999999999999999.0, " -0.10000000000E+17"},  // 1X,E18.11 (F18.0 overflows)
  {19, 1.0e16, " 10000000000000000."},  // 1X,F18.0
  {19, -1.0e16, " -0.10000000000E+17"},  // 1X,E18.11 (F18.0 overflows)
  {19, 1000.001, "              1000."},  // 1X,F18.0
  {19, 1000.0, " 1000.0000000000000"},  // 1X,F18.13
  {19, -1000.0, " -1000.000000000000"},  // 1X,F18.12 (F18.13 overflows)
  {19, -999.9999999, " -999.9999999000000"},  // 1X,F18.13
  {19, 1.0e-10, "   0.00000000010000"},  // 1X,F18.14
  {19, -1.0e-10, "  -0.00000000010000"},  // 1X,F18.14
  {19, 1.5e-10, "    0.0000000001500"},  // 1X,F18.13
  {19, 1.0e-12, "   0.00000000000100"},  // 1X,F18.14
  {19, -1.0e-12, "  -0.00000000000100"},  // 1X,F18.14
  {19, 9.0e-13, "      0.00000000000"},  // 1X,F18.11
  {19, kInf, "           Infinity"},  // 1X,E18.11
  {19, -kInf, "          -Infinity"},  // 1X,E18.11
  {19, kNaN, "       Not-a-Number"},  // A
  {20, 0.0, "      0.000000000000"},  // 1X,F19.12
  {20, -9.0e-13, "      0.000000000000"},  // 1X,F19.12
  {20, 99999999999999999.0, " 100000000000000000."},  // 1X,F19.0
  {20, -99999999999999999.0, " -0.100000000000E+18"},  // 1X,E19.12 (F19.0 overflows)
  {20, 1.0e17, " 100000000000000000."},  // 1X,F19.0
  {20, -1.0e17, " -0.100000000000E+18"},  // 1X,E19.12 (F19.0 overflows)
  {20, 1000.001, "               1000."},  // 1X,F19.0
  {20, 1000.0, " 1000.00000000000000"},  // 1X,F19.14
  {20, -1000.0, " -1000.0000000000000"},  // 1X,F19.13 (F19.14 overflows)
  {20, -999.9999999, " -999.99999990000003"},  // 1X,F19.14
  {20, 1.0e-11, "   0.000000000010000"},  // 1X,F19.15
  {20, -1.0e-11, "  -0.000000000010000"},  // 1X,F19.15
  {20, 1.5e-11, "    0.00000000001500"},  // 1X,F19.14
  {20, 1.0e-13, "      0.000000000000"},  // 1X,F19.12
  {20, -1.0e-13, "      0.000000000000"},  // 1X,F19.12
  {20, 9.0e-14, "      0.000000000000"},  // 1X,F19.12
  {20, kInf, "            Infinity"},  // 1X,E19.12
  {20, -kInf, "           -Infinity"},  // 1X,E19.12
  {20, kNaN, "        Not-a-Number"},  // A
};

TEST(WriteRealField, ChoosesFieldByMagnitude) {
  for (const Real_Field_Case& c : kRealFieldCases) {
    SCOPED_TRACE("width " + std::to_string(c.i_Width) + ", expected \"" + c.Expected + "\"");
    const std::string Field = Open_Line([&] { Write_Real_Field(c.rd_Value, c.i_Width); });
    EXPECT_EQ(Field, c.Expected);
    EXPECT_EQ(Field.size(), static_cast<std::size_t>(c.i_Width));
  }
}

TEST(WriteRealField, FollowsDecimalComma) {
  const Real_Field_Case kCases[] = {
      {12, 0.0, "      0,0000"},
      {12, -1.5, "   -1,500000"},
      {12, 1.0e-3, "   0,0010000"},
      {12, 2.5e9, "  0,2500E+10"},
      {12, -1000.0, " -1000,00000"},
      {12, 1000.001, "       1000,"},
      {12, kNaN, "  Not-a-Numb"},
  };
  for (const Real_Field_Case& c : kCases) {
    SCOPED_TRACE(c.Expected);
    EXPECT_EQ(Open_Line([&] { Write_Real_Field(c.rd_Value, c.i_Width); },
                        Decimal_Symbol::Comma),
              c.Expected);
  }
}

TEST(WriteRealField, FieldsShareOneLine) {
  // A depth, three blanks and a modulus, as the tables of soil points are built.
  EXPECT_EQ(Report_Text([] {
              Write_Real_Field(12.0, 10);
              Write_Blanks(3);
              Write_Real_Field(-0.25, 10);
              Report().End_Line();
              Write_Real_Field(0.0, 10);
            }),
            "   12.0000      -0.2500\n      0.00\n");
}

TEST(WriteRealField, WidthBelowTwoWritesAsterisks) {
  EXPECT_EQ(Open_Line([] { Write_Real_Field(1.0, 1); }), "*");
  EXPECT_EQ(Report_Text([] { Write_Real_Field(1.0, 0); }), "");
}

// ---------------------------------------------------------------------------
// Write_PY_Table_Row and Write_PY_Value

struct PY_Field_Case {
  double rd_Value;
  const char* Expected;
};

// Each bound of the p-y field from both sides; the comment names the field.
const PY_Field_Case kPYFieldCases[] = {
  {0.0, "     0.00000"},  // 1X,F11.5
  {-9.0e-13, "     0.00000"},  // 1X,F11.5
  {1.0e-12, " 0.10000E-11"},  // E12.5
  {123456789.0, " 0.12346E+09"},  // E12.5
  {-123456789.0, "-0.12346E+09"},  // E12.5
  {99999999.99, "  100000000."},  // 1X,F11.0
  {99999999.995, " 0.10000E+09"},  // E12.5
  {-99999999.995, "-0.10000E+09"},  // E12.5
  {99999.99999, " 99999.99999"},  // 1X,F11.5
  {-99999.99999, " -100000.000"},  // 1X,F11.3 (F11.5 and F11.4 overflow)
  {99999.999991, "     100000."},  // 1X,F11.0
  {-10000.0, " -10000.0000"},  // 1X,F11.4 (F11.5 overflows)
  {9999.5, "  9999.50000"},  // 1X,F11.5
  {-9999.5, " -9999.50000"},  // 1X,F11.5
  {1000.0, "  1000.00000"},  // 1X,F11.5
  {-1.5, "    -1.50000"},  // 1X,F11.5
  {0.0011, "     0.00110"},  // 1X,F11.5
  {0.001, "  0.00100000"},  // 1X,F11.8
  {-0.001, " -0.00100000"},  // 1X,F11.8
  {0.0005, "  0.00050000"},  // 1X,F11.8
  {1.0e-5, "  0.00001000"},  // 1X,F11.8
  {-1.0e-5, " -0.00001000"},  // 1X,F11.8
  {9.9e-6, " 0.99000E-05"},  // E12.5
  {-9.9e-6, "-0.99000E-05"},  // E12.5
  {kInf, "    Infinity"},  // E12.5
  {-kInf, "   -Infinity"},  // E12.5
  {kNaN, "Not-a-Number"},  // A12
};

TEST(WritePYValue, ChoosesFieldByMagnitude) {
  for (const PY_Field_Case& c : kPYFieldCases) {
    SCOPED_TRACE(std::string("expected \"") + c.Expected + "\"");
    EXPECT_EQ(Open_Line([&] { Write_PY_Value(c.rd_Value); }), c.Expected);
  }
}

TEST(WritePYTableRow, TwoBlanksYSixBlanksP) {
  struct Row_Case {
    double rd_Y, rd_P;
    Decimal_Symbol Symbol;
    const char* Expected;
  };
  const Row_Case kRows[] = {
      {0.0, 123456789.0, Decimal_Symbol::Point, "       0.00000       0.12346E+09"},
      {0.0005, 2.5, Decimal_Symbol::Point, "    0.00050000           2.50000"},
      {-0.1, -10000.0, Decimal_Symbol::Point, "      -0.10000       -10000.0000"},
      {1.0e-13, kNaN, Decimal_Symbol::Point, "       0.00000      Not-a-Number"},
      {0.0005, -10000.0, Decimal_Symbol::Comma, "    0,00050000       -10000,0000"},
      {2.0e-6, 1.5e9, Decimal_Symbol::Comma, "   0,20000E-05       0,15000E+10"},
  };
  for (const Row_Case& c : kRows) {
    SCOPED_TRACE(c.Expected);
    const std::string Text =
        Report_Text([&] { Write_PY_Table_Row(c.rd_Y, c.rd_P); }, c.Symbol);
    EXPECT_EQ(Text, std::string(c.Expected) + "\n");
    EXPECT_EQ(Text.size(), 33u);  // 32 characters and the line end
  }
}

TEST(WritePYTableHeader, HeadingInUnitsOfRun) {
  const std::string Dashes = "---------------   ---------------\n";
  EXPECT_EQ(Report_Text([] { Write_PY_Table_Header(1); }),
            "\n   y, inches         p, lbs/in   \n" + Dashes);
  EXPECT_EQ(Report_Text([] { Write_PY_Table_Header(2); }),
            "\n   y, meters          p, kN/m    \n" + Dashes);
  EXPECT_EQ(Report_Text([] { Write_PY_Table_Header(0); }), Dashes);
  EXPECT_EQ(Report_Text([] { Write_PY_Table_Header(3); }), Dashes);
}

// ---------------------------------------------------------------------------
// Headings, labels, integers, texts

TEST(PrintSectionHeading, TitleColumnIsFortyOneLessHalfLength) {
  struct Heading_Case {
    int i_Length;
    int i_Column;  // where the title starts, counted by hand
  };
  const Heading_Case kCases[] = {
      {1, 41}, {2, 40}, {3, 40}, {40, 21}, {41, 21}, {80, 1}, {81, 1},
      {82, 1},    // 41 - 41 = 0: held at column 1
      {100, 1},   // 41 - 50 = -9: held at column 1
  };
  const std::string Dashes(80, '-');
  for (const Heading_Case& c : kCases) {
    SCOPED_TRACE("title length " + std::to_string(c.i_Length));
    // Letters that differ along the title, so a cut or a shift shows.
    std::string Title;
    for (int i = 0; i < c.i_Length; ++i) Title.push_back(static_cast<char>('A' + i % 26));
    const std::string Text = Report_Text([&] { Print_Section_Heading(Title); });
    EXPECT_EQ(Text, "\n" + Dashes + "\n" + Repeat(' ', c.i_Column - 1) + Title + "\n" +
                        Dashes + "\n\n");
  }
}

TEST(PrintSectionHeading, TrailingBlanksOfTitleAreWritten) {
  EXPECT_EQ(Report_Text([] { Print_Section_Heading("Soil Layers  "); }),
            "\n" + Repeat('-', 80) + "\n" + Repeat(' ', 34) + "Soil Layers  \n" +
                Repeat('-', 80) + "\n\n");
}

TEST(WriteLabelField, CentresTenCharactersOddBlankLeft) {
  struct Label_Case {
    std::string_view Label;
    int i_Width;
    const char* Expected;
  };
  const Label_Case kCases[] = {
      {"Depth, ft ", 10, "[Depth, ft ]"},
      {"Depth, ft ", 11, "[ Depth, ft ]"},
      {"Depth, ft ", 12, "[ Depth, ft  ]"},
      {"Depth, ft ", 15, "[   Depth, ft   ]"},  // 3 before, 2 after (the label ends in a blank)
      {"0123456789", 15, "[   0123456789  ]"},
      {"0123456789", 20, "[     0123456789     ]"},
      {"0123456789ABC", 13, "[  0123456789 ]"},  // only the first 10 characters
      {"Pile", 12, "[ Pile       ]"},            // a short label is padded to 10
      {"0123456789", 9, "[]"},
      {"0123456789", 21, "[]"},
      {"0123456789", 0, "[]"},
  };
  for (const Label_Case& c : kCases) {
    SCOPED_TRACE(c.Expected);
    EXPECT_EQ(Open_Line([&] {
                Report().A("[");
                Write_Label_Field(c.Label, c.i_Width);
                Report().A("]");
              }),
              c.Expected);
  }
}

TEST(WriteIntegerField, WidthOutsideOneToSixteenCountsAsTen) {
  struct Integer_Case {
    int i_Value, i_Width;
    const char* Expected;
  };
  const Integer_Case kCases[] = {
      {42, 5, "   42"},
      {-42, 1, "*"},
      {7, 1, "7"},
      {-123456789, 16, "      -123456789"},
      {42, 0, "        42"},
      {42, 17, "        42"},
      {42, -3, "        42"},
      {-2147483647, 0, "**********"},  // 11 characters do not fit I10
  };
  for (const Integer_Case& c : kCases) {
    SCOPED_TRACE(c.Expected);
    EXPECT_EQ(Open_Line([&] { Write_Integer_Field(c.i_Value, c.i_Width); }), c.Expected);
  }
}

TEST(WriteText, LinesAndOpenPieces) {
  EXPECT_EQ(Report_Text([] { Write_Blank_Line(); }), "\n");
  EXPECT_EQ(Report_Text([] { Write_Text("  Pile data  "); }), "  Pile data  \n");
  EXPECT_EQ(Report_Text([] { Write_Indented_Text("  Pile data  "); }), "   Pile data\n");
  EXPECT_EQ(Report_Text([] { Write_Indented_Text("   "); }), " \n");
  EXPECT_EQ(Open_Line([] {
              Write_Blanks(3);
              Report().A("|");
              Write_Blanks(0);
              Write_Blanks(-2);
              Report().A("|");
            }),
            "   ||");
  EXPECT_EQ(Open_Line([] {
              Write_Table_Cell10("    --    ");
              Write_Table_Cell10("  default ");
              Write_Table_Cell10("0123456789XYZ");
              Write_Table_Cell10("ab");
              Report().A("|");
            }),
            "    --      default 0123456789ab        |");
  EXPECT_EQ(Open_Line([] {
              Write_Dash_Line(3, 2);
              Report().A("|");
              Write_Dash_Line(0, 0);
              Report().A("|");
            }),
            "---  ||");
  EXPECT_EQ(Open_Line([] { Write_Dash_Line(85, 1); }), Repeat('-', 85) + " ");
  EXPECT_EQ(Report_Text([] { Write_Two_Texts("abc", 6); }), "   abc\n");
  EXPECT_EQ(Report_Text([] { Write_Two_Texts("abcdef", 3); }), "abc\n");
}

TEST(WriteLabeledLines, LabelEqualsAtColumnFiftySixValueTexts) {
  const std::string Text = Report_Text(
      [] { Write_Labeled_Lines("Pile length   ", -1.5, "ft ", " (", "total)  ", "", " "); });
  EXPECT_EQ(Text, "Pile length" + Repeat(' ', 44) + "=    -1.500000 ft (total)\n");
  EXPECT_EQ(Text.find('='), 55u);  // column 56
}

}  // namespace
