// Tests of the section values refused before slicing (our runtime error 82) and of a failed neutral-axis search.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "base/error_registry.hpp"
#include "section/elastic_sections.hpp"
#include "section/neutral_axis.hpp"
#include "section/section_initialisation.hpp"
#include "tests/section/section_fixture.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// Each test fills this global record through the fixture, spoils or limits one value, runs the
// analysis and then looks at the error number, the report and the result tables. A refused or
// failed section must leave those tables as they were, so several tests plant a marker value first
// and check that it survives.
Section_Analysis_State_Record& S = Section_Analysis_State;

// The helpers are public because the lambdas of the case table call them through a SectionChecks
// reference, which the test class derived from this one could not do with protected members.
class SectionChecks : public SectionFixture {
 public:
  void Circle() { Fill_Circle(36.0, {{0.0, 14.5, 0.79, 1.0}}); }
  void Pipe() { Fill_Pipe(24.0, 0.5, 36.0, 29000.0); }
  void Chamfered_Square(double c) {
    Fill_Rectangle(24.0, 24.0, {});
    // Turns the rectangle filled above into a section described by its corner points; the chamfer
    // is stored in the section data as well and has to agree with them.
    S.Section_Kind = KIND_OUTLINE;
    Pile_Section.Section(1).i_Section_Type = 7;
    Pile_Section.Section(1).CornerChamfer = c;
    const double h = 12.0;
    // The corners run counter-clockwise from the right end of the lower edge. For c = 3 they start
    // (9, -12), (12, -9), (12, 9). At c = 12 each side shrinks to a point, which is why the limit
    // is below half the width.
    const double X[] = {h - c, h, h, h - c, c - h, -h, -h, c - h};
    const double Y[] = {-h, c - h, h - c, h, h, h - c, c - h, -h};
    S.NumOutlinePoints = 8;
    for (int i = 1; i <= 8; ++i) {
      S.SectionOutlineX(i) = X[i - 1];
      S.SectionOutlineY(i) = Y[i - 1];
    }
  }
};

struct Check_Case {
  const char* Name;
  // Receives the fixture so that each row can fill a whole valid section and then change the one
  // value under test.
  std::function<void(SectionChecks&)> Fill;
  const char* Detail;  // the line naming section and field
};

TEST_F(SectionChecks, RefusesValuesThatCannotBeSlicedOrStressed) {
  const Check_Case kCases[] = {
      {"depth", [](SectionChecks& f) { f.Fill_Rectangle(0.0, 24.0, {}); },
       "Section 1: depth = 0.000000 in (must be above 0)"},
      {"width", [](SectionChecks& f) { f.Fill_Rectangle(24.0, -2.0, {}); },
       "Section 1: width = -2.000000 in (must be above 0)"},
      {"diameter", [](SectionChecks& f) { f.Fill_Circle(0.0, {}); },
       "Section 1: diameter = 0.000000 in (must be above 0)"},
      {"chamfer", [](SectionChecks& f) { f.Chamfered_Square(12.0); },
       "Section 1: corner chamfer = 12.000000 in (must be below half the width)"},
      {"void", [](SectionChecks& f) {
         f.Circle();
         S.Section_Kind = KIND_CIRCLE_VOID;
         S.NumCores = 1;
         // Equal to the 36 in diameter: the limit itself is refused, since no concrete would
         // remain.
         S.CoreDiameter(1) = 36.0;
       },
       "Section 1: void diameter = 36.000000 in (must be below the section depth)"},
      {"core", [](SectionChecks& f) {
         f.Circle();
         S.Section_Kind = KIND_CASED_CORE;
         S.NumCores = 1;
         S.CoreDiameter(1) = 40.0;
         S.CoreThickness = 0.5;
       },
       "Section 1: core diameter = 40.000000 in (must be below the section depth)"},
      {"casing", [](SectionChecks& f) {
         f.Circle();
         S.Section_Kind = KIND_CASED;
         // Half the diameter is 18 in, so this is just above the largest wall allowed.
         S.CasingThickness = 18.5;
       },
       "Section 1: casing wall thickness = 18.500000 in (must be at most half the diameter)"},
      {"pipe wall 0", [](SectionChecks& f) { f.Fill_Pipe(24.0, 0.0, 36.0, 29000.0); },
       "Section 1: pipe wall thickness = 0.000000 in (must be above 0 and at most half the "
       "diameter)"},
      {"pipe wall", [](SectionChecks& f) { f.Fill_Pipe(24.0, 12.5, 36.0, 29000.0); },
       "Section 1: pipe wall thickness = 12.500000 in (must be above 0 and at most half the "
       "diameter)"},
      {"pipe E", [](SectionChecks& f) { f.Fill_Pipe(24.0, 0.5, 36.0, 0.0); },
       "Section 1: pipe modulus of elasticity = 0.000000 (must be above 0)"},
      {"pipe Fy", [](SectionChecks& f) { f.Fill_Pipe(24.0, 0.5, -1.0, 29000.0); },
       "Section 1: pipe yield stress = -1000.000000 (must be above 0)"},
  };
  for (const Check_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    // A fresh state and report for each row, so that a message cannot come from the row before.
    // GoogleTest also calls SetUp and TearDown around the whole test, so both must bear repeated
    // calls.
    SetUp();
    c.Fill(*this);
    Use_Thrusts({0.0});
    Run_Moment_Curvature();
    EXPECT_EQ(i_Error_Number, ERROR_SECTION_DIMENSION);
    const std::string Text = Report_Text();
    EXPECT_TRUE(Contains(Text, "**** Runtime Error No. 82 ****"));
    EXPECT_TRUE(Contains(Text, std::string("          ") + c.Detail)) << Text;
    // The detail has to reach the message file as well as the report.
    EXPECT_TRUE(Contains(Folder.Read_File("run.msg"), c.Detail));
    // Nothing is sliced or stored.
    EXPECT_EQ(S.SliceY(1), 0.0);
    EXPECT_EQ(Section_EI_Tables.EIT_NumPoints(1, 1), 0);
    TearDown();
  }
}

TEST_F(SectionChecks, AcceptsAChamferBelowHalfTheWidthAndAWallOfHalfTheDiameter) {
  // Each corner loses a triangle of 3 x 3 / 2 = 4.5 sq. in., 18 for the four, leaving 558 of 576.
  Chamfered_Square(3.0);
  Use_Thrusts({0.0});
  Run_Moment_Curvature();
  EXPECT_EQ(i_Error_Number, 0);
  // The octagon's area, D^2 - 2 c^2, is what the slices hold.
  EXPECT_NEAR(S.TotalConcreteArea, 576.0 - 18.0, 1e-9);
  SetUp();
  // The wall equals half the diameter, the limit that is still accepted; 12.5 is refused in the
  // table above.
  Fill_Pipe(24.0, 12.0, 36.0, 29000.0);  // a solid steel bar
  Use_Thrusts({0.0});
  Run_Moment_Curvature();
  EXPECT_EQ(i_Error_Number, 0);
}

TEST_F(SectionChecks, ElasticPlasticSectionNeedsPlasticMomentAndStiffness) {
  Pile_Section_Data& R = Pile_Section.Section(1);
  R.i_Section_Type = SECTION_ELASTIC_PLASTIC;
  R.i_Elastic_Shape = SHAPE_CIRCULAR;
  R.ElasticModulus = 29e6;
  R.InertiaTop = 100.0;
  // Modulus and inertia are valid, so only the plastic moment can cause the error.
  R.PlasticMomentTop = 0.0;
  Compute_Elastic_Plastic_Section(1);
  EXPECT_EQ(i_Error_Number, ERROR_SECTION_DIMENSION);
  EXPECT_TRUE(Contains(Report_Text(), "Section 1: plastic moment at the top = "));
  SetUp();
  R.i_Section_Type = SECTION_ELASTIC_PLASTIC;
  R.PlasticMomentTop = 1000.0;
  R.ElasticModulus = 29e6;
  // Now the plastic moment is valid and the negative inertia makes E I = -29e6.
  R.InertiaTop = -1.0;
  Compute_Elastic_Plastic_Section(1);
  EXPECT_EQ(i_Error_Number, ERROR_SECTION_DIMENSION);
  EXPECT_TRUE(Contains(Report_Text(), "Section 1: E I at the top = "));
}

TEST_F(SectionChecks, NonFiniteForceEndsTheSearchWithoutADepth) {
  Fill_Rectangle(24.0, 24.0, {});
  Use_Thrusts({0.0});
  int i_Model = 2, i_Core = 1;
  Initialize_EI_Vars(0.0, i_Model, i_Core);
  ASSERT_EQ(i_Error_Number, 0);
  // Set after Initialize_EI_Vars, directly before the search. NaN fails every ordered comparison,
  // so no trial depth can balance this thrust.
  Moment_Curvature_Curves.MC_Thrust(1) = std::numeric_limits<double>::quiet_NaN();
  Moment_Curvature_Curves.MC_Curvature(1, 1) = 1.25e-6;
  // A marker: the failed search must not overwrite the stored depth.
  Moment_Curvature_Curves.MC_NA_Depth(1, 1) = 7.0;
  S.CurStep = 1;
  S.CurThrust = 1;
  // Mid-depth of the 24 in section.
  S.NA_Start = 12.0;
  int t = 1;
  Find_Neutral_Axis(t);
  EXPECT_EQ(i_Error_Number, 216);
  EXPECT_EQ(Moment_Curvature_Curves.MC_NA_Depth(1, 1), 7.0);
  // The working depth must stay a finite number even though the forces were not.
  EXPECT_TRUE(std::isfinite(S.NA_Depth));
  const std::vector<std::string> Lines = Lines_Of(Report_Text());
  const std::size_t i = Find_Line(Lines, "**** Runtime Error No. 16 ****");
  ASSERT_LT(i + 2, Lines.size());
  EXPECT_EQ(Lines[i + 1], "Location of neutral axis was not found within 1,000 iterations.");
  EXPECT_EQ(Lines[i + 2], "Convergence for location of neutral axis is not possible.");
}

TEST_F(SectionChecks, FailedSearchStopsTheSectionAtOnce) {
  Fill_Rectangle(24.0, 24.0, {});
  // The NaN strength is not caught by the dimension checks: the expected error is that of the
  // search, 216, not ERROR_SECTION_DIMENSION.
  S.Fc = std::numeric_limits<double>::quiet_NaN();  // every force is NaN
  Use_Thrusts({0.0, 10.0});
  Section_EI_Tables.EIT_NumPoints(1, 1) = 0;
  Moment_Curvature_Curves.MC_StepsUsed(1) = 77;  // stale, from an earlier section
  Run_Moment_Curvature();
  EXPECT_EQ(i_Error_Number, 216);
  // Still the stale 77, so no step count was stored for the failed curve.
  EXPECT_EQ(Moment_Curvature_Curves.MC_StepsUsed(1), 77);
  EXPECT_EQ(Section_EI_Tables.EIT_NumPoints(1, 1), 0);
  EXPECT_EQ(Section_Moment_Capacities(1, 1), 0.0);
}

}  // namespace
