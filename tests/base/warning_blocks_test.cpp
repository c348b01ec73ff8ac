// Warning blocks of a case: written once per case, repeats counted, nothing lost.
#include "base/warning_blocks.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "run/reset_list.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

// What `Write` leaves in a fresh run-message file, and the warning count of -w.
std::string Message_Text(const std::function<void()>& Write) {
  Reset_Run_State();
  Temp_Run_Folder Folder;
  const std::string Path = (Folder.Path() / "run.msg").string();
  EXPECT_TRUE(Run_Files.Messages.Open(Path, Decimal_Symbol::Point));
  Write();
  Run_Files.Messages.Close();
  return Folder.Read_File("run.msg");
}

TEST(WarningBlocks, WritesEachDistinctBlockOnceAndCountsTheRepeats) {
  const std::string Text = Message_Text([] {
    Begin_Case_Warning_Blocks();
    for (int i = 0; i < 3; ++i) {
      Write_Warning_Block(Messages(), -302, {"A", "B"});
      // Lines that join to the same characters are another block.
      Write_Warning_Block(Messages(), -302, {"AB", ""});
    }
    Write_Warning_Block(Messages(), -303, {"A", "B"});  // another warning, same lines
    Write_Warning_Block(Messages(), -303, {"A", "B"});
    Write_Case_Warning_Repeats("load case", 4);
  });
  EXPECT_EQ(Text,
            "A\nB\nAB\n\nA\nB\n"
            "Warning -302 recurred 2 more times in load case 4; its message is written above once.\n"
            "Warning -302 recurred 2 more times in load case 4; its message is written above once.\n"
            "Warning -303 recurred 1 more time in load case 4; its message is written above once.\n");
  // Every occurrence stays in the warning log.
  EXPECT_EQ(Warning_Log.i_Warning_Count(302), 6);
  EXPECT_EQ(Warning_Log.i_Warning_Count(303), 2);
  Reset_Run_State();
}

TEST(WarningBlocks, EveryCaseWritesItsBlockAgainAndOutsideACaseNothingIsHeldBack) {
  const std::string Text = Message_Text([] {
    for (int c = 1; c <= 2; ++c) {
      Begin_Case_Warning_Blocks();
      Write_Warning_Block(Messages(), -302, {"W"});
      Write_Case_Warning_Repeats("load case", c);  // no repeat: no line
    }
    Write_Warning_Block(Messages(), -302, {"W"});
    Write_Warning_Block(Messages(), -302, {"W"});
  });
  EXPECT_EQ(Text, "W\nW\nW\nW\n");
  Reset_Run_State();
}

TEST(WarningBlocks, BlocksPastTheCapacityAreWrittenEveryTime) {
  const std::string Text = Message_Text([] {
    Begin_Case_Warning_Blocks();
    for (int j = 1; j <= MAX_CASE_WARNING_BLOCKS; ++j) {
      Write_Warning_Block(Messages(), -302, {std::to_string(j)});
    }
    Write_Warning_Block(Messages(), -302, {"extra"});
    Write_Warning_Block(Messages(), -302, {"extra"});
    Write_Warning_Block(Messages(), -302, {"1"});
    Write_Case_Warning_Repeats("load case", 1);
  });
  std::string Expected;
  for (int j = 1; j <= MAX_CASE_WARNING_BLOCKS; ++j) Expected += std::to_string(j) + "\n";
  Expected += "extra\nextra\n";
  Expected += "Warning -302 recurred 1 more time in load case 1; its message is written above once.\n";
  EXPECT_EQ(Text, Expected);
  Reset_Run_State();
}

// What an evaluation recorded, captured and replayed twice, leaves the same
// file and counts as three evaluations that record and write it all.
TEST(WarningBlocks, ReplayedCaptureCountsLikeWritingAgain) {
  auto Evaluate = [] {
    Record_Warning(-5);
    Write_Warning_Block(Messages(), -302, {"A", "B"});
    Record_Warning(-5);
  };
  const std::string Written = Message_Text([&] {
    Begin_Case_Warning_Blocks();
    for (int k = 0; k < 3; ++k) Evaluate();
    Write_Case_Warning_Repeats("load case", 1);
  });
  const int i_Count_5 = Warning_Log.i_Warning_Count(5);
  const int i_Count_302 = Warning_Log.i_Warning_Count(302);
  EXPECT_EQ(i_Count_5, 6);
  EXPECT_EQ(i_Count_302, 3);
  Reset_Run_State();
  const std::string Replayed = Message_Text([&] {
    Begin_Case_Warning_Blocks();
    Warning_Capture_Record Capture;
    Begin_Warning_Capture(Capture);
    Evaluate();
    End_Warning_Capture();
    ASSERT_TRUE(Capture.b_Replayable);
    ASSERT_EQ(Capture.i_Count, 3);
    for (int k = 0; k < 2; ++k) {
      ASSERT_TRUE(Warnings_Replayable(&Capture.Event(1), Capture.i_Count));
      Replay_Warnings(&Capture.Event(1), Capture.i_Count);
    }
    Write_Case_Warning_Repeats("load case", 1);
    EXPECT_EQ(Warning_Log.i_Warning_Count(5), i_Count_5);
    EXPECT_EQ(Warning_Log.i_Warning_Count(302), i_Count_302);
  });
  EXPECT_EQ(Replayed, Written);
  Reset_Run_State();
}

// A block that a replay could not count as a repeat makes the capture (or
// the replay) refuse: outside a case, in another case, past the capacity of
// blocks or of the capture.
TEST(WarningBlocks, CaptureThatCannotBeCountedAgainIsRefused) {
  Message_Text([] {
    Warning_Capture_Record Capture;
    Begin_Warning_Capture(Capture);
    Write_Warning_Block(Messages(), -302, {"outside"});
    End_Warning_Capture();
    EXPECT_FALSE(Capture.b_Replayable);

    Begin_Case_Warning_Blocks();
    Begin_Warning_Capture(Capture);
    Write_Warning_Block(Messages(), -302, {"inside"});
    End_Warning_Capture();
    EXPECT_TRUE(Capture.b_Replayable);
    EXPECT_TRUE(Warnings_Replayable(&Capture.Event(1), Capture.i_Count));
    Write_Case_Warning_Repeats("load case", 1);
    EXPECT_FALSE(Warnings_Replayable(&Capture.Event(1), Capture.i_Count));
    Begin_Case_Warning_Blocks();
    Write_Warning_Block(Messages(), -302, {"another"});  // takes entry 1
    EXPECT_FALSE(Warnings_Replayable(&Capture.Event(1), Capture.i_Count));

    for (int j = 2; j <= MAX_CASE_WARNING_BLOCKS; ++j)
      Write_Warning_Block(Messages(), -302, {std::to_string(j)});
    Begin_Warning_Capture(Capture);
    Write_Warning_Block(Messages(), -302, {"past the capacity"});
    End_Warning_Capture();
    EXPECT_FALSE(Capture.b_Replayable);

    Begin_Warning_Capture(Capture);
    for (int k = 0; k <= MAX_CAPTURED_WARNINGS; ++k) Record_Warning(-5);
    End_Warning_Capture();
    EXPECT_FALSE(Capture.b_Replayable);
    Write_Case_Warning_Repeats("load case", 2);
  });
  Reset_Run_State();
}

}  // namespace
