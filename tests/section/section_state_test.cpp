// Section state records: resets clear what was written, and a second run starts clean.
#include <gtest/gtest.h>

#include "base/run_state.hpp"
#include "run/reset_list.hpp"
#include "section/section_state.hpp"

namespace {

TEST(SectionState, ResetClearsEveryWrittenCurveEntry) {
  // Clears what earlier tests left, so every value the checks below look for can only come from
  // the writes that follow.
  Reset_Section_State();
  // Scattered writes, including the far corners of each table.
  Moment_Curvature_Curves.MC_Moment(150, 100) = 7.0;
  Moment_Curvature_Curves.MC_Moment(3, 2) = 5.0;
  Moment_Curvature_Curves.MC_RunCodeC(150, 1) = 'C';
  Section_EI_Tables.EIT_EI(150, 100, 20) = 11.0;
  Section_EI_Tables.EIT_EI(1, 1, 1) = 12.0;
  Section_EI_Tables.EIT_Moment(7, 3, 20) = 13.0;
  Section_EI_Tables.EIT_NumPoints(20, 100) = 150;
  Section_Moment_Capacities(20, 100) = 1e6;
  Node_Plastic_Moment(MAX_NODES) = 3.0;
  Node_Shear_Capacity(1) = 4.0;
  Section_Analysis_State.BarAreas(300) = 1.0;

  // The run-wide reset is called here, not the section reset used above, so this also proves that
  // the run reset reaches the section tables.
  Reset_Run_State();
  // Reading through const references keeps the scan from counting as writes, which would widen the
  // used extents of the tables.
  const auto& C = Moment_Curvature_Curves;
  const auto& E = Section_EI_Tables;
  for (long t = 1; t <= MAX_SECTION_THRUSTS; ++t) {
    for (long s = 1; s <= MAX_CURVATURE_STEPS; ++s) {
      ASSERT_EQ(C.MC_Moment(s, t), 0.0);
      ASSERT_EQ(C.MC_RunCodeC(s, t), '\0');
    }
    for (long k = 1; k <= MAX_SECTIONS; ++k) {
      ASSERT_EQ(E.EIT_NumPoints(k, t), 0);
      ASSERT_EQ(static_cast<const Section_Moment_Capacities_Record&>(Section_Moment_Capacities)(k, t), 0.0);
      for (long j = 1; j <= MAX_CURVATURE_STEPS; ++j) {
        ASSERT_EQ(E.EIT_EI(j, t, k), 0.0);
        ASSERT_EQ(E.EIT_Moment(j, t, k), 0.0);
      }
    }
  }
  EXPECT_EQ(static_cast<const Node_Value_Record&>(Node_Plastic_Moment)(MAX_NODES), 0.0);
  EXPECT_EQ(static_cast<const Node_Value_Record&>(Node_Shear_Capacity)(1), 0.0);
  EXPECT_EQ(Section_Analysis_State.BarAreas(300), 0.0);
  // These two go back to their working defaults, not to zero.
  EXPECT_EQ(Section_Analysis_State.NumSlices, 100);
  EXPECT_EQ(Section_Analysis_State.MaxCurvatureSteps, 150);
}

TEST(SectionState, ClearCostsOnlyTheWrittenExtent) {
  Used_Extent_Table_2<double, 150, 100> T;
  EXPECT_EQ(T.Used_I_Extent(), 0);
  T(4, 2) = 1.0;
  T(2, 9) = 1.0;
  // Each extent is the largest index written in its own direction: 4 comes from (4, 2) and 9 from
  // (2, 9), although (4, 9) itself was never written.
  EXPECT_EQ(T.Used_I_Extent(), 4);
  EXPECT_EQ(T.Used_J_Extent(), 9);
  const auto& R = T;
  (void)R(150, 100);  // a const read widens nothing
  EXPECT_EQ(T.Used_I_Extent(), 4);
  T.Clear();
  EXPECT_EQ(T.Used_I_Extent(), 0);
  // Both entries are checked because neither write lies inside the other's index range.
  EXPECT_EQ(R(4, 2), 0.0);
  EXPECT_EQ(R(2, 9), 0.0);
}

}  // namespace
