// The run-trace hold: nothing reaches the run's files while it lives, and the warnings and the error number are as before it.
#include "base/run_trace_hold.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/warning_blocks.hpp"
#include "run/reset_list.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

// Inside a case, with a warning block and a warning already recorded, a hold
// takes lines for the report, the plot and the run-message file (one of them
// left open across it, one a tab past the line's end), warnings, a block, a
// repeat of the block and an error: after it the files hold only what came
// before and after, the open line goes on where it was, and the counts, the
// block's repeats, the summary and the error number are those before it.
TEST(RunTraceHold, LeavesNothingOfWhatHappenedWhileItLived) {
  Temp_Run_Folder Folder;
  Reset_Run_State();
  ASSERT_TRUE(Run_Files.Report.Open("report.out", Decimal_Symbol::Point));
  ASSERT_TRUE(Run_Files.Plot.Open("run.plot", Decimal_Symbol::Point));
  ASSERT_TRUE(Run_Files.Messages.Open("run.msg", Decimal_Symbol::Point));
  Begin_Case_Warning_Blocks();
  Write_Warning_Block(Messages(), -302, {"block"});
  Record_Warning(-5);
  Report().A("before");
  {
    const Run_Trace_Hold Hold;
    EXPECT_FALSE(Hold.Raised_Error());
    Report().T(40).A("held").I(7, 3).F(1.5, 6, 2).E(2.0, 12, 4).X(3).End_Line();
    Plot().Line_Of("held plot line");
    Messages().Line_Of("held message");
    Write_Warning_Block(Messages(), -302, {"block"});
    Write_Warning_Block(Messages(), -303, {"another block"});
    Record_Warning(-5);
    Record_Warning(-7);
    Report_Error("RUN00011", 211);
    EXPECT_TRUE(Hold.Raised_Error());
  }
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Warning_Log.i_Warning_Count(5), 1);
  EXPECT_EQ(Warning_Log.i_Warning_Count(7), 0);
  EXPECT_EQ(Warning_Log.i_Warning_Count(302), 1);
  EXPECT_EQ(Warning_Log.i_Warning_Count(303), 0);
  Report().A(" after").End_Line();
  Write_Case_Warning_Repeats("load case", 1);
  Messages().Line_Of("last message");
  Run_Files.Report.Close();
  Run_Files.Plot.Close();
  Run_Files.Messages.Close();
  EXPECT_EQ(Folder.Read_File("report.out"), "before after\n");
  EXPECT_EQ(Folder.Read_File("run.plot"), "");
  EXPECT_EQ(Folder.Read_File("run.msg"), "block\nlast message\n");
  Reset_Run_State();
}

}  // namespace
