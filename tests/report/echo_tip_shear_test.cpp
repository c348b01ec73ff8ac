// Tip shear curve echo: the table, and input error 50 for a bad curve.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/report/echo_fixture.hpp"

namespace {

// Loads a tip shear curve into the global record, calls the print routine, then compares the error
// number, the report text and the message text. One test pins a good table in full, one walks
// through bad and borderline curves, and one prints a curve without points. The record and the
// error number are shared globals, so the curve must be in place before the print call and the
// outputs are read after it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

class TipShearCurve : public EchoFixture {
 protected:
  // Copies a 0-based list into the 1-based table and takes the count from its length; slots beyond
  // the count keep what they held.
  static void Set_Curve(const std::vector<std::pair<double, double>>& Points) {
    Tip_Shear_Curve.i_Number_of_Tip_Shear_Points = static_cast<int>(Points.size());
    for (std::size_t i = 0; i < Points.size(); ++i) {
      Tip_Shear_Curve.rd_Tip_Displacement(static_cast<int>(i) + 1) = Points[i].first;
      Tip_Shear_Curve.rd_Tip_Shear_Force(static_cast<int>(i) + 1) = Points[i].second;
    }
  }
};

TEST_F(TipShearCurve, IncreasingCurveFromZeroIsTabled) {
  Set_Curve({{0.0, 0.0}, {0.1, 50.0}, {0.5, 80.0}});
  Print_Tip_Shear_Curve();
  EXPECT_EQ(i_Error_Number, 0);
  const std::string Dashes(80, '-');
  // The 34-character title is centred in 80 columns, hence 23 leading blanks.
  EXPECT_EQ(Report_Text(), "\n" + Dashes + "\n" + std::string(23, ' ') +
                               "Shear Resistance Curve at Pile Tip\n" + Dashes +
                               "\n\n"
                               "Point     Displacement     Tip Shear Force\n"
                               " No.           in                  lbs\n"
                               "-----     ------------     ---------------\n"
                               "   1          0.000               0.000\n"
                               "   2          0.100              50.000\n"
                               "   3          0.500              80.000\n\n\n\n");
  EXPECT_EQ(Message_Text(), "");
}

TEST_F(TipShearCurve, BadCurvesAreInputError50AtTheirPoint) {
  struct Case {
    const char* Name;
    std::vector<std::pair<double, double>> Points;
    int i_Point;  // 0: no error
  };
  // NaN differs from 0, so it is an error at point 1, but ordering comparisons with NaN are false,
  // so a later one raises none. The decreasing curve drops at points 3 and 4, and the first drop
  // is reported.
  const Case kCases[] = {
      {"repeated displacement", {{0.0, 0.0}, {0.1, 50.0}, {0.1, 60.0}}, 3},
      {"first point off zero", {{0.01, 0.0}, {0.1, 50.0}}, 1},
      {"first shear need not be 0", {{0.0, 10.0}, {0.1, 50.0}}, 0},
      {"NaN first displacement", {{kNaN, 0.0}, {0.1, 50.0}}, 1},
      {"NaN later passes the order test", {{0.0, 0.0}, {kNaN, 50.0}, {0.2, 60.0}}, 0},
      {"decreasing", {{0.0, 0.0}, {0.3, 50.0}, {0.2, 60.0}, {0.1, 70.0}}, 3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    // GoogleTest calls SetUp once per test, so the loop repeats it to keep one curve's results out
    // of the next.
    SetUp();
    Set_Curve(c.Points);
    Print_Tip_Shear_Curve();
    EXPECT_EQ(i_Error_Number, c.i_Point == 0 ? 0 : 150);
    const std::string Report = Report_Text();
    if (c.i_Point == 0) {
      EXPECT_EQ(Message_Text(), "");
      continue;
    }
    const std::string Block =
        "**** Input Data Error No. 50 ****\n\n"
        "Problem:   The input data for shear resistance at the pile tip appears to be in \n"
        "           error at point " +
        std::to_string(c.i_Point) +
        ".\n\n"
        "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n"
        "           increase in deflection and magnitude.\n";
    EXPECT_EQ(Message_Text(), Block);
    // The table comes first, then the block, and no closing blank lines.
    EXPECT_TRUE(Contains(Report, "---------------\n   1  ")) << Report;
    EXPECT_TRUE(Contains(Report, Block + "\n\nQuarn ended prematurely due to input error number "
                                         "INP00050\n"))
        << Report;
  }
}

// A curve without points has no first point: the value left in its slot is
// not checked.
TEST_F(TipShearCurve, EmptyCurveWritesOneEmptyLineAndNoError) {
  Tip_Shear_Curve.i_Number_of_Tip_Shear_Points = 0;
  Tip_Shear_Curve.rd_Tip_Displacement(1) = 0.5;
  Print_Tip_Shear_Curve();
  EXPECT_EQ(i_Error_Number, 0);
  const std::string Report = Report_Text();
  // Five newlines: the end of the dash row, one empty line in place of the rows, and the three
  // that also close a filled table.
  EXPECT_TRUE(Contains(Report, "-----     ------------     ---------------\n\n\n\n\n")) << Report;
}

}  // namespace
