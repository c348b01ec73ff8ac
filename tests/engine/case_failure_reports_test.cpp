// Report blocks of a case that gives up: runtime error 10 in each unit system and without one.
#include "engine/case_failure_reports.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.hpp"
#include "model/pile_solution.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "run/reset_list.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// A case that did not converge in 100 iterations with the tolerance 1e-5 (in
// or m): the last change of deflection 2e-5 still fell by 1e-6 a pass, so the
// estimate is 100 + (2e-5 - 1e-5) / 1e-6 = 110 iterations. The advice after
// the estimate follows the rules of the unit system; the error is raised in
// every one, also in a run whose unit system is neither US nor SI, which no
// input file reaches (a missing Units line is refused while reading).
TEST(NoConvergenceReport, RaisesRuntimeErrorTenAfterTheEstimateInEveryUnitSystem) {
  struct Units_Case {
    const char* Name;
    int i_Units;
    const char* Advice;  // a line of the advice, or nullptr when there is none
  };
  const Units_Case kCases[] = {
      // 1e-5 in lies below the advice limit of 0.0001 in.
      {"US", UNITS_US,
       "A solution may be possible by increasing the maximum number of iterations to above this value."},
      // 2e-5 m lies above the advice limit of 2.54e-6 m.
      {"SI", UNITS_SI, "may be obtained by raising the maximum number of iterations to 1000."},
      {"neither", 0, nullptr},
      {"beyond the codes", 3, nullptr},
  };
  for (const Units_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Reset_Run_State();
    Analysis_Options.IUNITS = c.i_Units;
    Set_Unit_Labels(c.i_Units);
    ASSERT_EQ(Unit_System.b_Known, c.Advice != nullptr);
    ASSERT_TRUE(Run_Files.Report.Open((Folder.Path() / "run.out").string(), Decimal_Symbol::Point));
    Pile_Solution_State.rd_dYmax = 2.0e-5;
    Pile_Solution_State.rd_Delta_dYmax = 1.0e-6;
    Pile_Solution_State.rd_dYmax_Min = 2.0e-5;

    Report_No_Convergence(100, 1.0e-5);
    EXPECT_EQ(i_Error_Number, 210);
    Run_Files.Close_All();
    const std::string Report = Folder.Read_File("run.out");
    EXPECT_TRUE(Contains(Report, "  ****  Runtime Error No. 10  ****  \n")) << Report;
    EXPECT_TRUE(Contains(Report, "\ntolerance value is 110 iterations.\n\n")) << Report;
    if (c.Advice != nullptr) {
      EXPECT_TRUE(Contains(Report, c.Advice)) << Report;
    } else {
      EXPECT_FALSE(Contains(Report, "solution is possible")) << Report;
      EXPECT_FALSE(Contains(Report, "maximum number of iterations to")) << Report;
    }
    Reset_Run_State();
  }
}

}  // namespace
