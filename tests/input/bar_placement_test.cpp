// Bar and strand placement: bundles on a circle, strands on a square, and runtime errors 39-44.
#include "input/bar_placement.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/errors.hpp"
#include "tests/input/reader_fixture.hpp"
#include "tests/support/text_lines.hpp"

namespace {

constexpr double kTol = 1e-4;  // the four decimals of the worked values

struct Point { double x, y; };

struct Circle_Case {
  const char* Name;
  double D, c, d;
  int N, nb;
  std::vector<Point> Expected;  // the first positions, in order
};

const Circle_Case kCircleCases[] = {
    {"four single bars on the axes", 30, 3, 1, 4, 1,
     {{11.5, 0}, {0, 11.5}, {-11.5, 0}, {0, -11.5}}},
    {"pairs touching along the circle", 30, 3, 1, 4, 2,
     {{11.4891, -0.4998}, {11.4891, 0.4998}, {0.4998, 11.4891}, {-0.4998, 11.4891}}},
    {"one bar at the centre", 30, 3, 1, 1, 1, {{0, 0}}},
    {"one pair across the centre", 30, 3, 1, 1, 2, {{-0.5, 0}, {0.5, 0}}},
    {"one triple on the circle at angle 0", 30, 3, 1, 1, 3,
     {{11.4891, -0.4998}, {11.4891, 0.4998}, {10.6340, 0}}},
    {"a bar above 100 counts as 0", 200, 5, 150, 2, 1, {{95, 0}, {-95, 0}}},
};

TEST(PositionBarsInCircle, WorkedPlacements) {
  for (const Circle_Case& c : kCircleCases) {
    SCOPED_TRACE(c.Name);
    i_Error_Number = 0;
    Bar_Values X, Y;
    X.Fill(7.0);
    Y.Fill(7.0);
    double d = c.d;
    bool b_Placed = false;
    Position_Bars_In_Circle(X, Y, c.D, c.c, d, c.N, c.nb, b_Placed);
    EXPECT_TRUE(b_Placed);
    EXPECT_EQ(i_Error_Number, 0);
    for (std::size_t i = 0; i < c.Expected.size(); ++i) {
      SCOPED_TRACE(i + 1);
      EXPECT_NEAR(X(i + 1), c.Expected[i].x, kTol);
      EXPECT_NEAR(Y(i + 1), c.Expected[i].y, kTol);
    }
    // Every entry past the bars placed is cleared.
    for (int i = c.N * c.nb + 1; i <= MAX_SECTION_BARS; ++i) ASSERT_EQ(X(i) + Y(i), 0.0);
  }
}

TEST(PositionBarsInCircle, TriplesFormTouchingTriangles) {
  // N = 3, nb = 3: each triple's third bar lies towards the centre at R - d sqrt(3)/2,
  // and the three bars of a bundle are about one diameter apart (touching).
  Bar_Values X, Y;
  double d = 1.0;
  bool b_Placed = false;
  i_Error_Number = 0;
  Position_Bars_In_Circle(X, Y, 30, 3, d, 3, 3, b_Placed);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const int b = 3 * (k - 1);
    EXPECT_NEAR(std::hypot(X(b + 3), Y(b + 3)), 10.6340, kTol);
    EXPECT_NEAR(std::atan2(Y(b + 3), X(b + 3)), std::remainder((k - 1) * 2.0 * M_PI / 3.0, 2 * M_PI),
                1e-12);
    EXPECT_NEAR(std::hypot(X(b + 1) - X(b + 2), Y(b + 1) - Y(b + 2)), 1.0, 1e-3);
    EXPECT_NEAR(std::hypot(X(b + 1) - X(b + 3), Y(b + 1) - Y(b + 3)), 1.0, 0.01);
  }
}

struct Error_Case {
  const char* Name;
  double D, c, d;
  int N, nb;
  std::vector<int> Numbers;  // errors in the order of their blocks; the last stays
  bool b_Placed;
};

const Error_Case kErrorCases[] = {
    {"bar wider than the pile", 30, 3, 30.5, 4, 1, {39}, false},
    {"no pile diameter", 0, 3, 0, 4, 1, {40}, false},
    {"zero cover", 30, 0, 1, 4, 1, {41}, true},
    {"no bundles", 30, 3, 1, 0, 1, {42}, true},
    {"too many bundles", 30, 3, 1, 301, 1, {42}, true},
    {"too many bars in bundles", 30, 3, 1, 101, 3, {42}, true},
    {"four bars per bundle", 30, 3, 1, 4, 4, {43}, true},
    {"no room for the circle", 10, 5, 1, 4, 1, {44}, true},
    {"a bar as wide as the pile passes the first check", 30, 3, 30, 4, 1, {44}, true},
    {"cover, bundles, bars per bundle and circle", 1, 0, 1, 0, 0, {41, 42, 43, 44}, true},
};

std::string Block_Of(int n) {
  static const char* const kProblems[] = {
      "Problem:  Input value for rebar diameter is greater than pile diameter.",
      "Problem:  Input pile diameter is less than zero.",
      "Problem:  Clear cover over rebar is less than zero.",
      "Problem:  Number of bar bundles is less than zero or greater than 300.",
      "Problem:  Number of bars per bundle is less than zero or greater than 3.",
      "Problem:  Computed diameter of rebar circle is less than or equal to zero."};
  const std::string Heading = n == 44 ? "**** RUNTIME ERROR NO. 44 ****"
                                      : "**** Runtime Error No. " + std::to_string(n) + " ****";
  const std::string Solution = n <= 40 ? "Solution: Correct the pile geometry data."
                                       : "Solution: Correct pile geometry data.";
  return Heading + "\n\n" + kProblems[n - 39] + "\n" + Solution + "\n\n";
}

TEST(PositionBarsInCircle, RuntimeErrors39To44GoToTheReportOnly) {
  for (const Error_Case& c : kErrorCases) {
    SCOPED_TRACE(c.Name);
    Reader_Fixture Files("");
    Bar_Values X, Y;
    X.Fill(7.0);
    Y.Fill(7.0);
    double d = c.d;
    bool b_Placed = !c.b_Placed;
    Position_Bars_In_Circle(X, Y, c.D, c.c, d, c.N, c.nb, b_Placed);
    EXPECT_EQ(b_Placed, c.b_Placed);
    EXPECT_EQ(i_Error_Number, 200 + c.Numbers.back());
    std::string Blocks;
    for (int n : c.Numbers) Blocks += Block_Of(n);
    EXPECT_EQ(Files.Report_Text(), Blocks);
    EXPECT_EQ(Files.Message_Text(), "");
    // 39 and 40 leave the arrays alone; the others clear them; nothing is placed
    // past the arrays or from counts outside their ranges.
    const double Expected_Rest = c.b_Placed ? 0.0 : 7.0;
    if (c.Numbers.back() != 41 && c.Numbers.back() != 44) {
      for (int i = 1; i <= MAX_SECTION_BARS; ++i) ASSERT_EQ(X(i), Expected_Rest);
    }
  }
}

struct Square_Case {
  const char* Name;
  int i_Pattern, N;
  std::vector<Point> Expected;
};

const double F = 5.0 / 3.0;
const Square_Case kSquareCases[] = {
    {"ten strands, pattern 1", 1, 10,
     {{-5, -5}, {-F, -5}, {F, -5}, {5, -5}, {5, 0}, {5, 5}, {F, 5}, {-F, 5}, {-5, 5}, {-5, 0}}},
    {"ten strands, pattern 2", 2, 10,
     {{-5, -5}, {0, -5}, {5, -5}, {5, -F}, {5, F}, {5, 5}, {0, 5}, {-5, 5}, {-5, F}, {-5, -F}}},
    {"four corners", 1, 4, {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}},
    {"corners and centre", 2, 5, {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {0, 0}}},
    {"six, pattern 1", 1, 6, {{-5, -5}, {0, -5}, {5, -5}, {5, 5}, {0, 5}, {-5, 5}}},
    {"six, pattern 2", 2, 6, {{-5, -5}, {5, -5}, {5, 0}, {5, 5}, {-5, 5}, {-5, 0}}},
    {"seven, pattern 1", 1, 7, {{-5, -5}, {0, -5}, {5, -5}, {5, 5}, {0, 5}, {-5, 5}, {0, 0}}},
    {"one at the centre", 1, 1, {{0, 0}}},
    {"none", 2, 0, {}},
};

TEST(PositionStrandsSquare, WorkedPatterns) {
  // Half-side a = (D - d)/2 - c = (14 - 0)/2 - 2 = 5.
  for (const Square_Case& c : kSquareCases) {
    SCOPED_TRACE(c.Name);
    i_Error_Number = 0;
    Bar_Values X, Y;
    X.Fill(7.0);
    Y.Fill(7.0);
    bool b_Placed = false;
    if (c.i_Pattern == 1) {
      Position_Strands_Square_1(X, Y, 14.0, 2.0, 0.0, c.N, b_Placed);
    } else {
      Position_Strands_Square_2(X, Y, 14.0, 2.0, 0.0, c.N, b_Placed);
    }
    EXPECT_TRUE(b_Placed);
    EXPECT_EQ(i_Error_Number, 0);
    for (std::size_t i = 0; i < c.Expected.size(); ++i) {
      SCOPED_TRACE(i + 1);
      EXPECT_NEAR(X(i + 1), c.Expected[i].x, 1e-12);
      EXPECT_NEAR(Y(i + 1), c.Expected[i].y, 1e-12);
    }
    EXPECT_EQ(X(c.N + 1), 7.0);  // untouched past the strands
  }
}

TEST(PositionStrandsSquare, LargeCountsFillEveryFaceEvenly) {
  // 150 strands: q = 37, r = 2; pattern 1 puts 37 strands between the corners
  // of the bottom and top faces (38 gaps) and 36 on the sides (37 gaps).
  Bar_Values X, Y;
  bool b_Placed = false;
  Position_Strands_Square_1(X, Y, 20.0, 1.0, 0.5, 150, b_Placed);
  const double a = (20.0 - 0.5) / 2.0 - 1.0;
  EXPECT_NEAR(X(2) - X(1), 2.0 * a / 38.0, 1e-12);
  EXPECT_NEAR(Y(41) - Y(40), 2.0 * a / 37.0, 1e-12);
  EXPECT_EQ(X(39), a);   // corner (a, -a) after 37 strands
  EXPECT_EQ(Y(39), -a);
  EXPECT_EQ(X(150), -a);  // last strand on the left face, just above (-a, -a)
  EXPECT_NEAR(Y(150), -a + 2.0 * a / 37.0, 1e-12);
}

}  // namespace
