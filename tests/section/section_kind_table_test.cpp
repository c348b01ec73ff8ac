// The section-kind table: a row for every kind a section type gets, rows that agree with themselves, the slicing and the report.
#include "section/section_kind_table.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "section/section_slicing.hpp"
#include "section/section_state.hpp"
#include "tests/section/section_report_golden.hpp"

namespace {

Section_Analysis_State_Record& S = Section_Analysis_State;

constexpr int kKinds[] = {KIND_RECTANGLE, KIND_RECTANGLE_VOID, KIND_CIRCLE,
                          KIND_CIRCLE_VOID, KIND_CASED,          KIND_CASED_CORE,
                          KIND_PIPE,      KIND_OUTLINE,        KIND_OUTLINE_VOID};

double Sum(const Slice_Array& a) {
  double Total = 0.0;
  for (int i = 1; i <= MAX_SLICES; ++i) Total += std::fabs(a(i));
  return Total;
}

TEST(SectionKindTable, EveryKindATypeGetsHasItsRow) {
  for (int i_Type = 0; i_Type <= SECTION_MICROPILE; ++i_Type) {
    SCOPED_TRACE(i_Type);
    const Section_Type_Traits* Type = Find_Section_Type(i_Type);
    ASSERT_NE(Type, nullptr);
    for (const int i_Kind : {Type->i_Kind, Type->i_Kind_Square_Corners}) {
      if (i_Kind == KIND_NOT_SET) continue;
      const Section_Kind_Traits* Row = Find_Section_Kind(i_Kind);
      ASSERT_NE(Row, nullptr) << "kind " << i_Kind;
      EXPECT_EQ(Row->i_Kind, i_Kind);
    }
  }
}

TEST(SectionKindTable, NumbersThatAreNoKindHaveNoRow) {
  for (const int i_Kind : {-1, KIND_NOT_SET, 4, 8, KIND_OUTLINE_VOID + 1, 1000}) {
    SCOPED_TRACE(i_Kind);
    EXPECT_EQ(Find_Section_Kind(i_Kind), nullptr);
  }
}

// What the code reading the rows takes for granted of every row.
TEST(SectionKindTable, RowsAgreeWithThemselves) {
  for (const int i_Kind : kKinds) {
    SCOPED_TRACE(i_Kind);
    const Section_Kind_Traits& k = *Find_Section_Kind(i_Kind);
    // The pipe's one-pass force evaluation and its report assume the casing
    // is the whole section.
    if (!k.b_Concrete) {
      EXPECT_TRUE(k.b_Casing);
      EXPECT_FALSE(k.b_Bars || k.b_Core || k.b_Inside_Concrete);
      EXPECT_EQ(k.Cores, Kind_Cores::None);
      EXPECT_EQ(k.Capacity, Kind_Capacity::Pipe);
    } else {
      EXPECT_NE(k.Capacity, Kind_Capacity::Pipe);
    }
    // A core's stresses need its slices.
    if (k.b_Core || k.b_Inside_Concrete) {
      EXPECT_NE(k.Cores, Kind_Cores::None);
    }
    // A kept stress is one the kind computes.
    if (k.Keeps_Casing != Kind_Keeps::Never) {
      EXPECT_TRUE(k.b_Casing);
    }
    if (k.b_Keeps_Core) {
      EXPECT_TRUE(k.b_Core);
    }
    if (k.Keeps_Concrete_And_Bars != Kind_Keeps::Never) {
      EXPECT_TRUE(k.b_Concrete && k.b_Bars);
    }
    if (k.Keeps_Tension_Control != Kind_Keeps::Never) {
      EXPECT_TRUE(k.b_Bars);
    }
    // The core column of the moment-curvature table comes with the casing's.
    if (k.b_Keeps_Core) {
      EXPECT_EQ(k.Keeps_Casing, Kind_Keeps::Always);
    }
    // The capacity rules read the rings they name.
    if (k.Capacity == Kind_Capacity::Cased || k.Capacity == Kind_Capacity::Cased_Core) {
      EXPECT_TRUE(k.b_Casing);
    }
    if (k.Capacity == Kind_Capacity::Cased_Core) {
      EXPECT_TRUE(k.b_Core);
    }
  }
}

// A drilled shaft in a permanent casing with a steel core, counted by hand:
// concrete, casing, bars, the core ring and the concrete that fills it; one
// centred core; its own capacity rule; its curve keeps every stress.
TEST(SectionKindTable, CasedShaftWithCoreHasEveryComponent) {
  const Section_Kind_Traits& k = *Find_Section_Kind(KIND_CASED_CORE);
  EXPECT_EQ(k.Shape, Kind_Shape::Circle);
  EXPECT_TRUE(k.b_Concrete && k.b_Casing && k.b_Bars && k.b_Core && k.b_Inside_Concrete);
  EXPECT_EQ(k.Cores, Kind_Cores::First);
  EXPECT_EQ(k.Capacity, Kind_Capacity::Cased_Core);
  EXPECT_EQ(k.Keeps_Concrete_And_Bars, Kind_Keeps::Always);
  EXPECT_EQ(k.Keeps_Casing, Kind_Keeps::Always);
  EXPECT_TRUE(k.b_Keeps_Core);
  EXPECT_EQ(k.Keeps_Tension_Control, Kind_Keeps::Never);
}

TEST(SectionKindTable, KeptStressesFollowTheBars) {
  EXPECT_FALSE(Kind_Keeps_For(Kind_Keeps::Never, true));
  EXPECT_FALSE(Kind_Keeps_For(Kind_Keeps::With_Bars, false));
  EXPECT_TRUE(Kind_Keeps_For(Kind_Keeps::With_Bars, true));
  EXPECT_TRUE(Kind_Keeps_For(Kind_Keeps::Always, false));
  EXPECT_FALSE(Is_Steel_Alone(nullptr));
  EXPECT_TRUE(Is_Steel_Alone(Find_Section_Kind(KIND_PIPE)));
  EXPECT_FALSE(Is_Steel_Alone(Find_Section_Kind(KIND_CASED)));
}

// The slices of a 36-wide section of every kind, with a casing 0.5 thick, a
// bar and a centred core 10 across with a 0.5 wall, hold the areas its row
// names and no others.
TEST(SectionKindTable, SlicingCutsWhatTheRowNames) {
  const double D = 36.0, H = D / 2.0;
  for (const int i_Kind : kKinds) {
    SCOPED_TRACE(i_Kind);
    const Section_Kind_Traits& k = *Find_Section_Kind(i_Kind);
    Reset_Section_State();
    S.Section_Kind = i_Kind;
    S.SectionDepth = D;
    S.SectionWidth = D;
    S.SliceThickness = D / S.NumSlicesReal;
    for (int i = 1; i <= MAX_SLICES + 1; ++i) S.SliceBound(i) = H - (i - 1) * S.SliceThickness;
    S.OutlineYMax = H;
    // A chamfered square as the eight-point outline.
    const double c = 3.0;
    const double X[] = {-H + c, H - c, H, H, H - c, -H + c, -H, -H};
    const double Y[] = {-H, -H, -H + c, H - c, H, H, H - c, -H + c};
    S.NumOutlinePoints = 8;
    for (int i = 1; i <= 8; ++i) {
      S.TransformedOutlineX(i) = X[i - 1];
      S.TransformedOutlineY(i) = Y[i - 1];
    }
    S.CasingThickness = 0.5;
    S.NumBars = 1;
    S.TransformedBarY(1) = 12.0;
    S.BarDiameter(1) = 1.0;
    S.BarAreas(1) = 0.79;
    S.NumCores = 1;
    S.CoreDiameter(1) = 10.0;
    S.CoreThickness = 0.5;
    S.TransformedCoreCenterY(1) = 0.0;
    Compute_Slice_Areas();
    EXPECT_EQ(Sum(S.ConcreteSliceArea) > 0.0, k.b_Concrete);
    EXPECT_EQ(Sum(S.CasingSliceArea) > 0.0, k.b_Casing);
    EXPECT_EQ(Sum(S.RebarSliceArea) > 0.0, k.b_Bars);
    EXPECT_EQ(Sum(S.CoreSliceArea) > 0.0, k.Cores != Kind_Cores::None);
  }
}

// The moment-curvature table of a drilled shaft in a permanent casing (36 x
// 0.5 in, 36 ksi) shows the casing's stress column, after the bar stress and
// before the run codes, with a cage of bars and with "No rebar" (a type-2
// section's reinforcement is bars, of which it may hold none): a cased row
// that never kept the casing's stress fails both.
TEST(SectionKindTable, CasedShaftShowsTheCasingColumnWithOrWithoutBars) {
  using namespace golden;
  const Units U{false};
  const std::string Cage =
      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
      "12\n1\n1\n0.79\n3\n0\n";
  struct Shaft {
    const char* Name;
    std::string Rebar;
  };
  const Shaft kShafts[] = {{"with bars", Cage}, {"without bars", "No rebar\n"}};
  const std::vector<int> kCasedCodes = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9};  // golden::kColumnTexts
  for (const Shaft& c : kShafts) {
    SCOPED_TRACE(c.Name);
    const std::string Section =
        "2\n40\n0\n36\n0.5\n36000\n29000000\n" + Concrete_Of(U).Input() + c.Rebar;
    const QGO_Run Run = Run_QGO(EI_Only_Input("USCS", "1\n1\n" + Section, {0.0}));
    ASSERT_LE(Run.i_Result, 0) << Run.Messages;
    Expect_Lines(Lines_Of(Run.Report), Table_Heading(0.0, kCasedCodes, U), 3);
  }
}

}  // namespace

