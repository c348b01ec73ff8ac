// Fixed arrays: indexing from a chosen lower bound, and out-of-range indices as internal error 999.
#include "base/fixed_array.hpp"

#include <gtest/gtest.h>

#include "base/errors.hpp"
#include "base/fixed_text.hpp"
#include "base/run_state.hpp"
#include "run/reset_list.hpp"

namespace {

struct Guarded {
  double Before[4];
  Fixed_Array<double, -1, 3> Values;  // indices -1..3, as the imaginary nodes above a pile head
  double After[4];
};

TEST(FixedArray, IndexesFromItsLowerBound) {
  Fixed_Array<int, 0, 4> a;
  for (long i = 0; i <= 4; ++i) a(i) = static_cast<int>(10 * i);
  EXPECT_EQ(a.Data()[0], 0);
  EXPECT_EQ(a.Data()[4], 40);
  EXPECT_EQ(a[3], 30);
  EXPECT_EQ((Fixed_Array<int, 0, 4>::Capacity), 5);
}

TEST(FixedArray, OutOfRangeWriteRaisesInternalErrorAndTouchesNoNeighbour) {
  Reset_Run_State();
  Guarded g;
  for (double& d : g.Before) d = 1.0;
  for (double& d : g.After) d = 2.0;
  g.Values.Fill(3.0);

  g.Values(4) = 99.0;   // one past the end
  g.Values(-2) = 99.0;  // one before the start

  EXPECT_EQ(i_Error_Number, 999);
  for (double d : g.Before) EXPECT_EQ(d, 1.0);
  for (double d : g.After) EXPECT_EQ(d, 2.0);
  for (long i = -1; i <= 3; ++i) EXPECT_EQ(g.Values(i), 3.0);
  // A later bad read sees a cleared scratch value, not the 99 written before.
  EXPECT_EQ(g.Values(7), 0.0);
  Reset_Run_State();
}

TEST(FixedArray, FirstErrorStaysWhenAnIndexFaultFollows) {
  Reset_Run_State();
  i_Error_Number = 115;
  Fixed_Array<int, 1, 2> a;
  a(0) = 1;
  EXPECT_EQ(i_Error_Number, 115);
  Reset_Run_State();
}

TEST(FixedText, ComparesWithTheShorterOperandPaddedWithBlanks) {
  Fixed_Text<10> Code;
  Code.Assign("Sand");
  EXPECT_TRUE(Code.Equals("Sand"));
  EXPECT_TRUE(Code.Equals("Sand      "));
  EXPECT_TRUE(Code.Equals("Sand            "));
  EXPECT_FALSE(Code.Equals("Sand x"));
  EXPECT_FALSE(Code.Equals("San"));
  EXPECT_EQ(Code.Trimmed(), "Sand");
  EXPECT_EQ(Code.View().size(), 10u);

  Fixed_Text<7> Tag;
  Tag.Assign("QUARNP9X");  // cut to its first seven characters
  EXPECT_TRUE(Tag.Equals("QUARNP9"));
  Tag.Reset();
  EXPECT_TRUE(Tag.Is_Blank());
}

TEST(SortAscending, SortsTheFirstNEntriesAndLeavesTheRest) {
  Fixed_Array<double, 1, 8> Values{};
  const double kGiven[] = {3.0, -1.0, 3.0, 0.0, 2.5, 9.0};
  for (int i = 1; i <= 6; ++i) Values(i) = kGiven[i - 1];
  Sort_Ascending(Values, 5);  // entry 6 is past the count
  const double kExpected[] = {-1.0, 0.0, 2.5, 3.0, 3.0, 9.0};
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Values(i), kExpected[i - 1]);
  }
}

}  // namespace
