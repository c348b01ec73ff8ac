// The README in the order a new user reads it: the first run right after the two commands, what the engine does not do yet before calling the library.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Readme_Lines() {
  return Lines_Of(Read_Whole_File(fs::path(QUARN_SOURCE_DIR) / "README.md"));
}

// The second-level headings of the README, in order.
std::vector<std::string> Section_Headings(const std::vector<std::string>& Lines) {
  std::vector<std::string> Headings;
  for (const std::string& Line : Lines) {
    if (Line.rfind("## ", 0) == 0) Headings.push_back(Line.substr(3));
  }
  return Headings;
}

std::size_t Position_Of(const std::vector<std::string>& Headings, const std::string& Heading) {
  return static_cast<std::size_t>(std::find(Headings.begin(), Headings.end(), Heading) -
                                  Headings.begin());
}

TEST(ReadmeOrder, TheFirstRunFollowsTheTwoCommands) {
  const std::vector<std::string> Lines = Readme_Lines();
  const std::vector<std::string> Headings = Section_Headings(Lines);
  const std::size_t i_Commands = Position_Of(Headings, "Two commands");
  ASSERT_LT(i_Commands, Headings.size()) << "the README has no section of the two commands";
  ASSERT_LT(i_Commands + 1, Headings.size());
  EXPECT_EQ(Headings[i_Commands + 1], "A first run");
  // After the second command one paragraph at most stands before the first
  // run: what the commands need and how long they take is told further on.
  const std::size_t i_Second = Find_Line(Lines, "    scripts/test-all.sh");
  const std::size_t i_First_Run = Find_Line(Lines, "## A first run");
  ASSERT_LT(i_Second, i_First_Run);
  int i_Paragraphs = 0;
  bool b_Table = false;
  for (std::size_t i = i_Second + 1; i < i_First_Run; ++i) {
    if (!Lines[i].empty() && Lines[i - 1].empty()) ++i_Paragraphs;
    b_Table = b_Table || Lines[i].rfind('|', 0) == 0;
  }
  EXPECT_LE(i_Paragraphs, 1);
  EXPECT_FALSE(b_Table) << "a table between the commands and the first run";
}

TEST(ReadmeOrder, WhatTheEngineDoesNotDoComesBeforeCallingTheLibrary) {
  const std::vector<std::string> Headings = Section_Headings(Readme_Lines());
  const std::size_t i_Not_Yet = Position_Of(Headings, "What the engine does not do yet");
  const std::size_t i_Library = Position_Of(Headings, "Calling the library");
  ASSERT_LT(i_Not_Yet, Headings.size());
  ASSERT_LT(i_Library, Headings.size());
  EXPECT_LT(i_Not_Yet, i_Library);
}

}  // namespace
