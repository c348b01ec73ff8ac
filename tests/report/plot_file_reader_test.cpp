// The test reader of plot files: a sound file reads back into numbers, and every broken rule is named.
#include "tests/support/plot_file_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// A record line: the values as written, blanks up to column 104, the tag.
std::string Line(const std::string& Values, const std::string& Tag) {
  // Values may be at most 104 characters long, since the subtraction is unsigned. "    1" has 5
  // characters and gets 99 blanks, which puts the tag in column 105.
  return Values + std::string(104 - Values.size(), ' ') + Tag;
}

const std::string kNodeTag = ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)";

// A sound US file: one output p-y curve, one load case of three nodes, the
// summary and the closing records.
std::vector<std::string> Sound_Lines() {
  std::vector<std::string> L = {
      Line("    3    1    0", "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F"),
      Line("    1", "Line 2 : Total number of sections"),
      Line("    1", "Line 6 : number of output p-y curves"),
      Line("  0.6000000E+02   17",
           "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1"),
  };
  for (int k = 1; k <= 17; ++k) {
    L.push_back(Line("  0.1000000E+01 -0.2400000E+04",
                     "Line 8(" + std::to_string(k) + "): y(in), p(lb/in), for elastic subgrade"));
  }
  // Node 1 has an exponent of three digits, which leaves no room for the letter E, and node 2 has
  // Infinity and NaN, so the sound file also covers values that are hard to read.
  const std::vector<std::string> Rest = {
      Line("    1    3    1", "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"),
      Line("  0.0000000E+00  0.1000000E+01  0.2000000E+03 -0.3000000E+02  0.4000000E+01  0.1500000+101",
           "Line 10(  1" + kNodeTag),
      Line("  0.1200000E+03 -0.2500000E-01       Infinity            NaN  0.0000000E+00  0.1500000E+11",
           "Line 10(  2" + kNodeTag),
      Line("  0.2400000E+03  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.1500000E+11",
           "Line 10(  3" + kNodeTag),
      Line("    0", "Line 11: Num. points on Ytop vs. Length curve for load case 1"),
      Line("  0.1000000E+05  0.1000000E+01  0.3400000E+06  0.1000000E+05 -0.7500000E-03",
           "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"),
      Line("    0    0    0", "Line 16: Number pushover steps computed, pushover BC type"),
      Line("    0  0.0000000E+00  0.0000000E+00",
           "Line 18: Number of buckling points computed, Vtop, Mtop"),
  };
  L.insert(L.end(), Rest.begin(), Rest.end());
  return L;
}

// Every line gets a line end, the last one too; LastLineNeedsItsLineEnd removes that one.
std::string Join(const std::vector<std::string>& Lines) {
  std::string Text;
  for (const std::string& L : Lines) Text += L + "\n";
  return Text;
}

// Index of the first line whose tag starts with `Tag`.
std::size_t Index_Of(const std::vector<std::string>& Lines, const std::string& Tag) {
  for (std::size_t k = 0; k < Lines.size(); ++k)
    if (Lines[k].compare(104, Tag.size(), Tag) == 0) return k;
  // A missing tag fails the test, but index 0 is returned so that the caller still has a line to
  // work on.
  ADD_FAILURE() << "no line " << Tag;
  return 0;
}

TEST(PlotFileReader, SoundFileReadsBackIntoNumbers) {
  const Plot_File_Contents File = Read_Plot_File_Text(Join(Sound_Lines()));
  EXPECT_TRUE(File.Errors.empty()) << File.Error_Text();
  EXPECT_EQ(File.IUNITS, 1);
  // One record for each line: 4 before the p-y points, 17 points and 8 after them, 29 in all.
  EXPECT_EQ(File.Records.size(), Sound_Lines().size());
  EXPECT_EQ(File.Case_Count(), 1);
  const auto Nodes = File.Nodes_Of_Case(1);
  ASSERT_EQ(Nodes.size(), 3u);
  EXPECT_EQ(Nodes[1]->Tag_Numbers, std::vector<long>{2});
  // Written as 0.1500000+101, which must read as 0.15 times ten to the power 101.
  EXPECT_EQ(Nodes[0]->Values[5], 0.15e101);
  EXPECT_EQ(Nodes[1]->Values[1], -0.025);
  EXPECT_TRUE(std::isinf(Nodes[1]->Values[2]));
  EXPECT_TRUE(std::isnan(Nodes[1]->Values[3]));
  EXPECT_EQ(File.Of_Kind("8").size(), 17u);
  EXPECT_EQ(File.Of_Kind("13")[0]->Values[4], -0.00075);
  // The case number comes from the end of the tag, not from a value field.
  EXPECT_EQ(File.Of_Kind("11")[0]->i_Case, 1);
}

TEST(PlotFileReader, ARunCutShortByAnErrorIsSound) {
  std::vector<std::string> L = Sound_Lines();
  L.resize(Index_Of(L, "Line 11"));  // the run ended in the length study of case 1
  const Plot_File_Contents File = Read_Plot_File_Text(Join(L));
  EXPECT_TRUE(File.Errors.empty()) << File.Error_Text();
}

// One way to damage the sound file: Break changes the lines in place, and Error is the message
// that must come of it.
struct Fault_Case {
  const char* Name;
  std::function<void(std::vector<std::string>&)> Break;
  const char* Error;  // part of the error text
};

TEST(PlotFileReader, NamesEveryBrokenRule) {
  // Each entry breaks one rule and leaves the rest intact. The early tag follows 5 + 98 = 103
  // characters and so starts in column 104; the value with six digits is still 15 columns wide, so
  // only its digit count is wrong.
  const Fault_Case kFaults[] = {
      {"tag one column early",
       [](auto& L) { L[1] = "    1" + std::string(98, ' ') + "Line 2 : Total number of sections"; },
       "no tag at column 105"},
      {"tag text differs",
       [](auto& L) { L[Index_Of(L, "Line 13")].back() = ']'; }, "the tag matches no form of Line 13"},
      {"SI tag in a US run",
       [](auto& L) {
         // The values stay those of the US record, so the tag alone is at fault: it is a valid
         // form, but for the other unit system.
         L[Index_Of(L, "Line 13")] =
             Line("  0.1000000E+05  0.1000000E+01  0.3400000E+06  0.1000000E+05 -0.7500000E-03",
                  "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
       },
       "the tag matches no form of Line 13 for IUNITS 1"},
      {"six significant digits",
       [](auto& L) { L[Index_Of(L, "Line 7:")].replace(0, 15, "   0.600000E+02"); },
       "no E15.7 value in columns 1-15"},
      {"text before the tag",
       [](auto& L) { L[Index_Of(L, "Line 6 ")][50] = 'x'; },
       "text after the last value field"},
      {"node skipped",
       [](auto& L) { L[Index_Of(L, "Line 10(  3")].replace(104 + 8, 3, "  4"); },
       "node 3 expected"},
      {"node missing", [](auto& L) { L.erase(L.begin() + Index_Of(L, "Line 10(  3")); },
       "2 Line 10 records, Line 9 announced 3"},
      {"summary record missing", [](auto& L) { L.erase(L.begin() + Index_Of(L, "Line 13")); },
       "0 Line 13 records for 1 load cases"},
      {"Line 1 not first", [](auto& L) { std::swap(L[0], L[1]); }, "the first record is not Line 1"},
      {"summary before the cases",
       [](auto& L) {
         const std::string Summary = L[Index_Of(L, "Line 13")];
         L.erase(L.begin() + Index_Of(L, "Line 13"));
         L.insert(L.begin() + Index_Of(L, "Line 9"), Summary);
       },
       "after the records of a later part of the run"},
      {"wrong case in Line 11", [](auto& L) { L[Index_Of(L, "Line 11")].back() = '2'; },
       "case 1 expected in the tag"},
      {"a p-y point missing", [](auto& L) { L.erase(L.begin() + Index_Of(L, "Line 8(17)")); },
       "1 more Line 8 records expected"},
      {"p-y points out of order", [](auto& L) { std::swap(L[Index_Of(L, "Line 8(2)")], L[Index_Of(L, "Line 8(3)")]); },
       "Line 8 point 2 expected"},
      {"unknown record", [](auto& L) { L.insert(L.end() - 1, Line("    0", "Line 99: nothing")); },
       "unknown record \"Line 99\""},
      {"second Line 9", [](auto& L) { L.insert(L.begin() + Index_Of(L, "Line 9"), L[Index_Of(L, "Line 9")]); },
       "a second Line 9 record"},
  };
  for (const Fault_Case& c : kFaults) {
    SCOPED_TRACE(c.Name);
    // A fresh copy for each entry, so that faults do not add up.
    std::vector<std::string> L = Sound_Lines();
    c.Break(L);
    const Plot_File_Contents File = Read_Plot_File_Text(Join(L));
    ASSERT_FALSE(File.Errors.empty());
    // Searches the whole error text, since one fault may lead to further messages.
    EXPECT_NE(File.Error_Text().find(c.Error), std::string::npos) << File.Error_Text();
  }
}

TEST(PlotFileReader, LastLineNeedsItsLineEnd) {
  std::string Text = Join(Sound_Lines());
  Text.pop_back();
  EXPECT_NE(Read_Plot_File_Text(Text).Error_Text().find("the last line has no line end"),
            std::string::npos);
}

}  // namespace
