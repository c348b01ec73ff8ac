// The pile-head loads a load case applies: a LOADING case as read, an LRFD combination as shear and moment.
#include "model/applied_case_loads.hpp"

#include <gtest/gtest.h>

#include "engine/case_solver.hpp"
#include "engine/load_case_definition.hpp"
#include "run/reset_list.hpp"
#include "model/lrfd_factored_loads.hpp"
#include "model/pile_solution.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/lrfd_records.hpp"

namespace {

class AppliedCaseLoads : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Run_State(); }
  void TearDown() override { Reset_Run_State(); }
};

TEST_F(AppliedCaseLoads, ALoadingCaseIsAppliedAsRead) {
  // Slope and deflection cases: the condition values are not a shear and a
  // moment, and no LRFD value may take their place.
  Load_Case.i_Number_of_Load_Cases = 2;
  Load_Case.i_Load_Type(2) = HEAD_DEFLECTION_AND_SLOPE;
  Load_Case.rd_Load_Condition_1(2) = 0.25;
  Load_Case.rd_Load_Condition_2(2) = -0.001;
  Load_Case.rd_Axial_Thrust(2) = 3000.0;
  LRFD_Load_Combination.i_Number_of_LRFD_Combinations = 2;
  LRFD_Factored_Loads.rd_Factored_Shear(2) = 99.0;
  const Applied_Case_Loads Loads = Get_Applied_Case_Loads(2);
  EXPECT_EQ(Loads.i_Type_BC, HEAD_DEFLECTION_AND_SLOPE);
  EXPECT_EQ(Loads.rd_Condition_1, 0.25);
  EXPECT_EQ(Loads.rd_Condition_2, -0.001);
  EXPECT_EQ(Loads.rd_Axial_Thrust, 3000.0);
  EXPECT_FALSE(Loads.b_LRFD_Combination);
}

TEST_F(AppliedCaseLoads, ACombinationIsShearAndMomentUnderItsFactoredLoads) {
  Analysis_Options.UseLRFD = true;
  Load_Case.i_Load_Type(2) = HEAD_DEFLECTION_AND_SLOPE;  // stale: not read
  LRFD_Load_Combination.i_Number_of_LRFD_Combinations = 2;
  LRFD_Factored_Loads.rd_Factored_Horizontal_Force(2) = 100.0;
  LRFD_Factored_Loads.rd_Factored_Shear(2) = 272.0;  // as transformed for batter
  LRFD_Factored_Loads.rd_Factored_Moment(2) = -50.0;
  LRFD_Factored_Loads.rd_Factored_Axial_Thrust(2) = 967.0;
  struct Row {
    int c;
    Applied_Case_Loads Expected;
  };
  const Row kRows[] = {
      {2, {HEAD_SHEAR_AND_MOMENT, 272.0, -50.0, 967.0, true}},
      {3, {HEAD_SHEAR_AND_MOMENT, 0.0, 0.0, 0.0, true}},  // beyond the combinations read
      {0, {HEAD_SHEAR_AND_MOMENT, 0.0, 0.0, 0.0, true}},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.c);
    const Applied_Case_Loads Loads = Get_Applied_Case_Loads(r.c);
    EXPECT_EQ(Loads.i_Type_BC, r.Expected.i_Type_BC);
    EXPECT_EQ(Loads.rd_Condition_1, r.Expected.rd_Condition_1);
    EXPECT_EQ(Loads.rd_Condition_2, r.Expected.rd_Condition_2);
    EXPECT_EQ(Loads.rd_Axial_Thrust, r.Expected.rd_Axial_Thrust);
    EXPECT_EQ(Loads.b_LRFD_Combination, r.Expected.b_LRFD_Combination);
  }
}

// The case the loop hands to the solver carries the same loads and takes its
// lateral loads from the combination.
TEST_F(AppliedCaseLoads, TheSolvedCaseCarriesTheAppliedLoads) {
  for (const bool b_LRFD : {false, true}) {
    SCOPED_TRACE(b_LRFD ? "LRFD" : "LOADING");
    SetUp();
    Analysis_Options.UseLRFD = b_LRFD;
    Load_Case.i_Load_Type(1) = HEAD_SHEAR_AND_SLOPE;
    Load_Case.rd_Load_Condition_1(1) = 10.0;
    Load_Case.rd_Load_Condition_2(1) = 0.0;
    Load_Case.rd_Axial_Thrust(1) = 20.0;
    LRFD_Load_Combination.i_Number_of_LRFD_Combinations = 1;
    LRFD_Factored_Loads.rd_Factored_Shear(1) = 30.0;
    LRFD_Factored_Loads.rd_Factored_Moment(1) = 40.0;
    LRFD_Factored_Loads.rd_Factored_Axial_Thrust(1) = 50.0;
    const Case_Record Case = Load_Case_Definition(1);
    EXPECT_EQ(Case.i_Type_BC, b_LRFD ? HEAD_SHEAR_AND_MOMENT : HEAD_SHEAR_AND_SLOPE);
    EXPECT_EQ(Case.rd_Condition_1, b_LRFD ? 30.0 : 10.0);
    EXPECT_EQ(Case.rd_Condition_2, b_LRFD ? 40.0 : 0.0);
    EXPECT_EQ(Case.rd_Axial_Thrust, b_LRFD ? 50.0 : 20.0);
    EXPECT_EQ(Case.Load_Source,
              b_LRFD ? Case_Load_Source::LRFD_Combination : Case_Load_Source::Load_Profile);
  }
}

}  // namespace
