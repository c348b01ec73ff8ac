// Placement of bars and strands from a rule: bundles on a circle, strands on a square.
#include "input/bar_placement.hpp"

#include <cmath>
#include <string_view>

#include "base/errors.hpp"
#include "base/run_files.hpp"

namespace {

constexpr double TWO_PI = 6.283185307179586;
constexpr double HALF_SQRT_3 = 0.8660254037844386;
constexpr double LARGEST_BAR_DIAMETER = 100.0;  // in or m; larger is taken as 0

// Runtime error n of the placement: its block to the report, 200 + n stored.
void Report_Placement_Error(int n, std::string_view Heading, std::string_view Problem,
                            std::string_view Solution) {
  Write_Lines(Report(), {Heading, "", Problem, Solution, ""});
  i_Error_Number = 200 + n;
}

constexpr std::string_view GEOMETRY = "Solution: Correct the pile geometry data.";
constexpr std::string_view GEOMETRY_2 = "Solution: Correct pile geometry data.";

void Place(Bar_Values& X, Bar_Values& Y, int i, double x, double y) {
  X(i) = x;
  Y(i) = y;
}

// Places v strands evenly between (x0, y0) and (x1, y1), from the first corner on.
void Place_Between(Bar_Values& X, Bar_Values& Y, int& i, int v, double x0, double y0, double x1,
                   double y1) {
  for (int k = 1; k <= v; ++k) {
    const double f = static_cast<double>(k) / (v + 1);
    Place(X, Y, ++i, x0 + f * (x1 - x0), y0 + f * (y1 - y0));
  }
}

// Both square patterns; b_Extra_On_Sides puts the remainder pair on the right
// and left faces (pattern 2) rather than the bottom and top (pattern 1).
void Position_Strands_Square(Bar_Values& X, Bar_Values& Y, double D, double c, double d, int N,
                             bool b_Extra_On_Sides) {
  if (N < 1 || N == 2 || N == 3 || N > MAX_SECTION_BARS) return;
  const double a = (D - d) / 2.0 - c;
  const int q = N / 4, r = N % 4;
  int i = 0;
  if (q >= 1) {
    const int Extra = r >= 2 ? 1 : 0;
    const int Bottom_Top = q - 1 + (b_Extra_On_Sides ? 0 : Extra);
    const int Sides = q - 1 + (b_Extra_On_Sides ? Extra : 0);
    Place(X, Y, ++i, -a, -a);
    Place_Between(X, Y, i, Bottom_Top, -a, -a, a, -a);
    Place(X, Y, ++i, a, -a);
    Place_Between(X, Y, i, Sides, a, -a, a, a);
    Place(X, Y, ++i, a, a);
    Place_Between(X, Y, i, Bottom_Top, a, a, -a, a);
    Place(X, Y, ++i, -a, a);
    Place_Between(X, Y, i, Sides, -a, a, -a, -a);
  }
  if (r == 1 || r == 3) Place(X, Y, ++i, 0.0, 0.0);
}

}  // namespace

void Position_Bars_In_Circle(Bar_Values& X, Bar_Values& Y, double D, double c, double& d, int N,
                             int nb, bool& b_Placed) {
  if (d > D) {
    Report_Placement_Error(39, "**** Runtime Error No. 39 ****",
                           "Problem:  Input value for rebar diameter is greater than pile diameter.",
                           GEOMETRY);
    b_Placed = false;
    return;
  }
  if (D <= 0.0) {
    Report_Placement_Error(40, "**** Runtime Error No. 40 ****",
                           "Problem:  Input pile diameter is less than zero.", GEOMETRY);
    b_Placed = false;
    return;
  }
  if (c <= 0.0) {
    Report_Placement_Error(41, "**** Runtime Error No. 41 ****",
                           "Problem:  Clear cover over rebar is less than zero.", GEOMETRY_2);
  }
  const bool b_Bundles_Ok = N >= 1 && N <= MAX_SECTION_BARS;
  const bool b_Per_Bundle_Ok = nb >= 1 && nb <= 3;
  // Room for every bar: N nb positions (nb of 1..3 keeps the product small).
  const bool b_Fits = b_Bundles_Ok && (!b_Per_Bundle_Ok || N * nb <= MAX_SECTION_BARS);
  if (!b_Fits) {
    Report_Placement_Error(
        42, "**** Runtime Error No. 42 ****",
        "Problem:  Number of bar bundles is less than zero or greater than 300.", GEOMETRY_2);
  }
  if (!b_Per_Bundle_Ok) {
    Report_Placement_Error(
        43, "**** Runtime Error No. 43 ****",
        "Problem:  Number of bars per bundle is less than zero or greater than 3.", GEOMETRY_2);
  }
  if (std::abs(d) > LARGEST_BAR_DIAMETER) d = 0.0;
  const double R = 0.5 * (D - d) - c;
  double Ratio = 0.0;  // angle that one bar diameter takes on the circle
  if (R <= 0.0) {
    Report_Placement_Error(
        44, "**** RUNTIME ERROR NO. 44 ****",
        "Problem:  Computed diameter of rebar circle is less than or equal to zero.", GEOMETRY_2);
  } else {
    Ratio = d / R;
  }
  X.Fill(0.0);
  Y.Fill(0.0);
  b_Placed = true;
  if (!b_Fits || !b_Per_Bundle_Ok) return;
  const double Pitch = TWO_PI / N;
  const double Delta = 0.5 * Ratio;  // half-angle of a bundle
  if (N == 1 && nb == 1) return;     // the single bar at the centre, (0, 0)
  if (N == 1 && nb == 2) {
    Place(X, Y, 1, -d / 2.0, 0.0);
    Place(X, Y, 2, d / 2.0, 0.0);
    return;
  }
  for (int k = 1; k <= N; ++k) {
    const double Theta = (k - 1) * Pitch;
    if (nb == 1) {
      Place(X, Y, k, R * std::cos(Theta), R * std::sin(Theta));
      continue;
    }
    const int First = nb * (k - 1);
    Place(X, Y, First + 1, R * std::cos(Theta - Delta), R * std::sin(Theta - Delta));
    Place(X, Y, First + 2, R * std::cos(Theta + Delta), R * std::sin(Theta + Delta));
    if (nb == 3) {
      const double R3 = R - d * HALF_SQRT_3;
      Place(X, Y, First + 3, R3 * std::cos(Theta), R3 * std::sin(Theta));
    }
  }
}

void Position_Strands_Square_1(Bar_Values& X, Bar_Values& Y, double D, double c, double d,
                               int N, bool& b_Placed) {
  b_Placed = true;
  Position_Strands_Square(X, Y, D, c, d, N, false);
}

void Position_Strands_Square_2(Bar_Values& X, Bar_Values& Y, double D, double c, double d,
                               int N, bool& b_Placed) {
  b_Placed = true;
  Position_Strands_Square(X, Y, D, c, d, N, true);
}
