// Section slicing: concrete, bar, casing and core areas per slice for every kind of section.
#include "section/section_slicing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "section/section_state.hpp"
#include "tests/input/reader_fixture.hpp"
#include "tests/support/text_lines.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRelTol = 1e-12;  // sums of 100 rounded differences

Section_Analysis_State_Record& S = Section_Analysis_State;

double Sum(const Slice_Array& a) {
  double Total = 0.0;
  for (int i = 1; i <= MAX_SLICES; ++i) Total += a(i);
  return Total;
}

double Disk(double d) { return kPi * d * d / 4.0; }

// A circular section (or, with W > 0, a rectangle D deep and W wide) prepared
// for slicing: depth, slice thickness and bounds from the compression edge D/2.
void Prepare(int i_Kind, double D, double W = 0.0) {
  Reset_Section_State();
  S.Section_Kind = i_Kind;
  S.SectionDepth = D;
  S.SectionWidth = W > 0.0 ? W : D;
  S.SliceThickness = D / S.NumSlicesReal;
  for (int i = 1; i <= MAX_SLICES + 1; ++i) S.SliceBound(i) = D / 2.0 - (i - 1) * S.SliceThickness;
  S.OutlineYMax = D / 2.0;
  S.ConcreteModel = 2;
  S.CoreConcreteModel = 1;
}

void Add_Bar(double x, double y, double d, double Area) {
  ++S.NumBars;
  S.BarX(S.NumBars) = S.TransformedBarX(S.NumBars) = x;
  S.BarY(S.NumBars) = S.TransformedBarY(S.NumBars) = y;
  S.BarDiameter(S.NumBars) = d;
  S.BarAreas(S.NumBars) = Area;
}

// An eight-point outline given counter-clockwise, prepared for slicing.
void Prepare_Outline(int i_Kind, std::initializer_list<std::pair<double, double>> Points) {
  double y_Min = 1e300, y_Max = -1e300;
  for (const auto& p : Points) {
    y_Min = std::min(y_Min, p.second);
    y_Max = std::max(y_Max, p.second);
  }
  Prepare(i_Kind, y_Max - y_Min);
  S.OutlineYMax = y_Max;
  for (int i = 1; i <= MAX_SLICES + 1; ++i) S.SliceBound(i) = y_Max - (i - 1) * S.SliceThickness;
  for (const auto& [x, y] : Points) {
    ++S.NumOutlinePoints;
    S.TransformedOutlineX(S.NumOutlinePoints) = x;
    S.TransformedOutlineY(S.NumOutlinePoints) = y;
  }
}

TEST(SectionSlicing, CircleAreasAddUpAndAreSymmetric) {
  const double D = 36.0;
  Prepare(KIND_CIRCLE, D);
  Compute_Slice_Areas();
  EXPECT_NEAR(S.TotalConcreteArea, Disk(D), kRelTol * Disk(D));
  EXPECT_NEAR(Sum(S.ConcreteSliceArea), Disk(D), kRelTol * Disk(D));
  for (int i = 1; i <= 50; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(S.ConcreteSliceArea(i), S.ConcreteSliceArea(101 - i), 1e-10);
    if (i < 50) {
      EXPECT_LT(S.ConcreteSliceArea(i), S.ConcreteSliceArea(i + 1));
    }
  }
  // Slice 1 is the segment of depth D/100.
  const double R = D / 2.0, h = D / 100.0;
  EXPECT_NEAR(S.ConcreteSliceArea(1),
              R * R * std::acos(1.0 - h / R) - (R - h) * std::sqrt(2.0 * R * h - h * h), 1e-10);
}

TEST(SectionSlicing, ABarsSharesAddUpToItsArea) {
  const double D = 36.0, A = 0.79, d = 1.0;
  Prepare(KIND_CIRCLE, D);
  Compute_Slice_Areas();
  const Slice_Array Gross = S.ConcreteSliceArea;
  struct Bar_Case { const char* Name; double y; int i_First, i_Last; };
  // Slices are 0.36 thick with bounds at 18 - 0.36 (i - 1).
  const Bar_Case kCases[] = {
      {"spanning four slices", 14.5, 9, 12},
      {"top on a bound starts below it", 18.0 - 10 * 0.36 - d / 2.0, 11, 13},
      {"touching the bottom edge", -18.0 + d / 2.0, 98, 100},
      {"reaching above the top", 18.0, 1, 2},
  };
  for (const Bar_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Prepare(KIND_CIRCLE, D);
    Add_Bar(0.0, c.y, d, A);
    Compute_Slice_Areas();
    EXPECT_NEAR(S.TotalRebarArea, A, 1e-14);
    EXPECT_NEAR(S.TotalConcreteArea, Disk(D) - A, kRelTol * Disk(D));
    for (int i = 1; i <= 100; ++i) {
      SCOPED_TRACE(i);
      // The concrete lost exactly the bar's share, and only the bar's slices have one.
      EXPECT_NEAR(S.ConcreteSliceArea(i) + S.RebarSliceArea(i), Gross(i), 1e-12);
      if (i >= c.i_First && i <= c.i_Last) {
        EXPECT_GT(S.RebarSliceArea(i), 0.0);
      } else {
        EXPECT_EQ(S.RebarSliceArea(i), 0.0);
      }
    }
  }
}

TEST(SectionSlicing, ABarWithinOneSliceStaysThere) {
  const double D = 100.0;  // slices 1 thick
  Prepare(KIND_CIRCLE, D);
  Add_Bar(0.0, 49.5 - 20.0, 0.2, 0.0314);  // centred in slice 21
  Compute_Slice_Areas();
  for (int i = 1; i <= 100; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(S.RebarSliceArea(i), i == 21 ? 0.0314 : 0.0);
  }
}

TEST(SectionSlicing, BarSharesFollowTheEquivalentCircle) {
  // A bar of area A and diameter d spans the slices of d; its cumulative area
  // down to a bound is the segment of the circle of area A, independently
  // computed here from the half-angle.
  const double D = 36.0, A = 1.0, d = 1.128, y = 10.0;
  Prepare(KIND_CIRCLE, D);
  Add_Bar(0.0, y, d, A);
  Compute_Slice_Areas();
  const double d_eq = std::sqrt(4.0 * A / kPi), T = y + d / 2.0;
  double Above = 0.0;
  const int i1 = static_cast<int>(std::floor((18.0 - T) / 0.36)) + 1;
  for (int i = i1; i < i1 + 3; ++i) {
    const double h = T - S.SliceBound(i + 1);
    const double Theta = std::acos(1.0 - 2.0 * h / d_eq);
    const double Cumulative = d_eq * d_eq / 8.0 * (2.0 * Theta - std::sin(2.0 * Theta));
    EXPECT_NEAR(S.RebarSliceArea(i), Cumulative - Above, 1e-12);
    Above = Cumulative;
  }
}

TEST(SectionSlicing, MoreThan300BarsUseTheFirst300) {
  Reader_Fixture Files("");
  Prepare(KIND_RECTANGLE, 24.0, 24.0);
  for (int b = 1; b <= MAX_SECTION_BARS; ++b) Add_Bar(0.0, 0.0, 0.1, 0.01);
  S.NumBars = 350;
  Compute_Slice_Areas();
  EXPECT_NEAR(S.TotalRebarArea, 300 * 0.01, 1e-12);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_TRUE(Contains(Files.Report_Text(),
                       "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 350 "
                       "(more than 300 bars)\n"));
}

TEST(SectionSlicing, RectangleStripsAndNegativeBarCount) {
  Prepare(KIND_RECTANGLE, 24.0, 18.0);
  Add_Bar(0.0, 9.0, 1.0, 0.79);
  S.NumBars = -1;
  Compute_Slice_Areas();
  for (int i = 1; i <= 100; ++i) ASSERT_DOUBLE_EQ(S.ConcreteSliceArea(i), 24.0 * 18.0 / 100.0);
  EXPECT_EQ(S.TotalRebarArea, 0.0);
  EXPECT_NEAR(S.TotalConcreteArea, 24.0 * 18.0, 1e-10);
}

TEST(SectionSlicing, PipeRingAndZeroCasingWall) {
  const double D = 24.0, t = 0.5;
  Prepare(KIND_PIPE, D);
  S.CasingThickness = t;
  S.ConcreteSliceArea.Fill(-7.0);  // a pipe leaves the concrete alone
  Compute_Slice_Areas();
  const double Ring = Disk(D) - Disk(D - 2.0 * t);
  EXPECT_NEAR(Sum(S.CasingSliceArea), Ring, kRelTol * Disk(D));
  EXPECT_EQ(S.ConcreteSliceArea(50), -7.0);
  EXPECT_EQ(S.TotalConcreteArea, 0.0);
  // The wall's slices at the edges hold whole segments; the middle ones two thin strips.
  EXPECT_NEAR(S.CasingSliceArea(1), S.CasingSliceArea(100), 1e-12);

  Prepare(KIND_CASED, D);
  S.CasingThickness = 0.0;
  Compute_Slice_Areas();
  EXPECT_EQ(Sum(S.CasingSliceArea), 0.0);
  EXPECT_NEAR(S.TotalConcreteArea, Disk(D), kRelTol * Disk(D));

  Prepare(KIND_CASED, D);
  S.CasingThickness = t;
  Compute_Slice_Areas();
  EXPECT_NEAR(Sum(S.CasingSliceArea), Ring, kRelTol * Disk(D));
  EXPECT_NEAR(S.TotalConcreteArea, Disk(D - 2.0 * t), kRelTol * Disk(D));
}

TEST(SectionSlicing, OctagonAndChamferedSquareOutlines) {
  const double D = 30.0;
  const double h = D * std::tan(kPi / 8.0) / 2.0;  // half-side of a regular octagon, 0.2071 D
  Prepare_Outline(KIND_OUTLINE, {{h, -D / 2}, {D / 2, -h}, {D / 2, h}, {h, D / 2},
                                 {-h, D / 2}, {-D / 2, h}, {-D / 2, -h}, {-h, -D / 2}});
  Compute_Slice_Areas();
  const double Octagon = D * D * (1.0 - 2.0 * std::pow(0.5 - h / D, 2));
  EXPECT_NEAR(S.TotalConcreteArea, Octagon, 1e-10 * Octagon);
  EXPECT_NEAR(S.ConcreteSliceArea(50), D * S.SliceThickness, 1e-10);  // in the flat middle

  const double c = 2.0, a = D / 2.0;
  Prepare_Outline(KIND_OUTLINE, {{-a + c, -a}, {a - c, -a}, {a, -a + c}, {a, a - c},
                                 {a - c, a}, {-a + c, a}, {-a, a - c}, {-a, -a + c}});
  Compute_Slice_Areas();
  EXPECT_NEAR(S.TotalConcreteArea, D * D - 2.0 * c * c, 1e-10 * D * D);
  EXPECT_NEAR(S.ConcreteSliceArea(1), (D - 2.0 * c) * S.SliceThickness + S.SliceThickness * S.SliceThickness,
              1e-10);

  // With a hollow core of 12 at the centre the void leaves the concrete.
  Prepare_Outline(KIND_OUTLINE_VOID, {{h, -D / 2}, {D / 2, -h}, {D / 2, h}, {h, D / 2},
                                      {-h, D / 2}, {-D / 2, h}, {-D / 2, -h}, {-h, -D / 2}});
  S.NumCores = 1;
  S.CoreDiameter(1) = 12.0;
  Compute_Slice_Areas();
  EXPECT_NEAR(S.TotalConcreteArea, Octagon - Disk(12.0), 1e-10 * Octagon);
  EXPECT_NEAR(Sum(S.CoreSliceArea), Disk(12.0), 1e-10 * Octagon);
}

TEST(SectionSlicing, CasedShaftWithFilledOrVoidCore) {
  const double D = 48.0, t = 0.75, Do = 20.0, tk = 0.5;
  const double Din = Do - 2.0 * tk;
  for (bool b_Filled : {true, false}) {
    SCOPED_TRACE(b_Filled ? "filled" : "void");
    Prepare(KIND_CASED_CORE, D);
    S.CasingThickness = t;
    S.NumCores = 1;
    S.CoreDiameter(1) = Do;
    S.CoreThickness = tk;
    S.b_FillCoreWithConcrete = b_Filled;
    S.CoreConcreteModel = 2;
    Compute_Slice_Areas();
    EXPECT_NEAR(Sum(S.CoreSliceArea), Disk(Do) - Disk(Din), kRelTol * Disk(D));
    EXPECT_NEAR(S.TotalConcreteArea, Disk(D - 2.0 * t) - Disk(Do), kRelTol * Disk(D));
    const double Inner = b_Filled ? Disk(Din) : 0.0;
    EXPECT_NEAR(Sum(S.InnerConcreteSliceArea), Inner, kRelTol * Disk(D));
    EXPECT_NEAR(S.TotalInnerConcreteArea, Inner, kRelTol * Disk(D));
    // The core spans the slices of its outer disk: 20 in of 0.48 in slices about the centre.
    EXPECT_EQ(S.CoreTopSlice, 30);
    EXPECT_EQ(S.CoreBottomSlice, 71);
  }
}

TEST(SectionSlicing, HollowRoundPileLosesTheWholeVoid) {
  const double D = 36.0, Dv = 18.0;
  Prepare(KIND_CIRCLE_VOID, D);
  S.TotalInnerConcreteArea = 5.0;  // left by an earlier section
  S.NumCores = 1;
  S.CoreDiameter(1) = Dv;
  Compute_Slice_Areas();
  EXPECT_NEAR(Sum(S.CoreSliceArea), Disk(Dv), kRelTol * Disk(D));
  EXPECT_EQ(Sum(S.InnerConcreteSliceArea), 0.0);
  EXPECT_EQ(S.TotalInnerConcreteArea, 0.0);
  EXPECT_NEAR(S.TotalConcreteArea, Disk(D) - Disk(Dv), kRelTol * Disk(D));
}

TEST(SectionSlicing, SliceCentreDepths) {
  for (int i_Kind : {KIND_RECTANGLE, KIND_CIRCLE, KIND_PIPE, KIND_OUTLINE_VOID}) {
    SCOPED_TRACE(i_Kind);
    Prepare(i_Kind, 36.0);
    Compute_Slice_Y();
    EXPECT_DOUBLE_EQ(S.SliceY(1), 36.0 / 200.0);
    EXPECT_NEAR(S.SliceY(100), 199.0 * 36.0 / 200.0, 1e-12);
  }
}

}  // namespace
