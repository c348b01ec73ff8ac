// The thrust lookup of the load-case loop: which moment-curvature table a case's thrust uses.
#include "engine/case_solver.hpp"

#include <gtest/gtest.h>

#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "run/reset_list.hpp"

namespace {

TEST(FindThrustIndex, UsesTheLargestListedThrustNotAboveTheCase) {
  Reset_Run_State();
  Axial_Thrust_List.i_Number_of_Axial_Thrusts = 3;
  Axial_Thrust_List.rd_Axial_Thrust_List(1) = 100.0;  // kips
  Axial_Thrust_List.rd_Axial_Thrust_List(2) = 200.0;
  Axial_Thrust_List.rd_Axial_Thrust_List(3) = 300.0;
  struct Case {
    double rd_Thrust;
    int i_Index;
  };
  // No interpolation: below the list the first table, above it the last.
  const Case kCases[] = {{50.0, 1}, {100.0, 1}, {199.9, 1}, {200.0, 2},
                         {250.0, 2}, {300.0, 3}, {400.0, 3}, {-10.0, 1}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rd_Thrust);
    EXPECT_EQ(Find_Thrust_Index(c.rd_Thrust), c.i_Index);
  }
  Axial_Thrust_List.i_Number_of_Axial_Thrusts = 1;
  EXPECT_EQ(Find_Thrust_Index(1000.0), 1);
  Reset_Run_State();
}

}  // namespace
