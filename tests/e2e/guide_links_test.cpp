// The links of the README and the guides: each leads to a file of the source tree, and each anchor to a heading of its file.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

// The guides and the README, relative to the source tree.
std::vector<fs::path> Guide_Files() {
  std::vector<fs::path> Files = {"README.md"};
  for (const auto& Entry : fs::directory_iterator(fs::path(QUARN_SOURCE_DIR) / "docs")) {
    if (Entry.path().extension() == ".md") {
      Files.push_back(fs::path("docs") / Entry.path().filename());
    }
  }
  return Files;
}

// The text of a guide outside its fenced blocks, whose lines are shown, not read.
std::string Prose_Of(const std::string& Text) {
  std::string Prose;
  bool b_In_Fence = false;
  for (const std::string& Line : Lines_Of(Text)) {
    const std::size_t i_Indent = Line.find_first_not_of(' ');
    if (i_Indent != std::string::npos && Line.compare(i_Indent, 3, "```") == 0) {
      b_In_Fence = !b_In_Fence;
      continue;
    }
    if (!b_In_Fence) Prose += Line + "\n";
  }
  return Prose;
}

// The anchor a heading gets: its text in lower case, blanks as hyphens,
// letters, digits, hyphens and underscores kept and every other mark
// dropped ("### 6.6 The exit status of `quarn-run`" is
// "66-the-exit-status-of-quarn-run").
std::string Anchor_Of(const std::string& Heading) {
  std::string Anchor;
  const std::size_t i_Text = Heading.find_first_not_of('#');
  for (std::size_t i = Heading.find_first_not_of(' ', i_Text); i < Heading.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(Heading[i]);
    if (c == ' ') {
      Anchor.push_back('-');
    } else if (std::isalnum(c) || c == '-' || c == '_' || c >= 0x80) {
      Anchor.push_back(static_cast<char>(std::tolower(c)));
    }
  }
  return Anchor;
}

std::set<std::string> Anchors_Of(const std::string& Text) {
  std::set<std::string> Anchors;
  for (const std::string& Line : Lines_Of(Prose_Of(Text))) {
    if (Line.rfind("#", 0) == 0) Anchors.insert(Anchor_Of(Line));
  }
  return Anchors;
}

TEST(GuideLinks, EveryLinkLeadsToAFileAndEveryAnchorToAHeading) {
  const fs::path Source(QUARN_SOURCE_DIR);
  const std::regex Link(R"(\]\(([^()\s]+)\))");
  int i_Links = 0, i_Anchors = 0;
  for (const fs::path& File : Guide_Files()) {
    SCOPED_TRACE(File.string());
    const std::string Text = Read_Whole_File(Source / File);
    ASSERT_FALSE(Text.empty());
    const std::string Prose = Prose_Of(Text);
    for (auto it = std::sregex_iterator(Prose.begin(), Prose.end(), Link);
         it != std::sregex_iterator(); ++it) {
      const std::string Target = (*it)[1];
      if (Target.rfind("http://", 0) == 0 || Target.rfind("https://", 0) == 0) continue;
      SCOPED_TRACE(Target);
      ++i_Links;
      const std::size_t i_Hash = Target.find('#');
      const std::string Name = Target.substr(0, i_Hash);
      const fs::path Linked = Name.empty() ? Source / File : Source / File.parent_path() / Name;
      ASSERT_TRUE(fs::exists(Linked)) << "no file " << Linked.lexically_normal();
      if (i_Hash == std::string::npos) continue;
      ++i_Anchors;
      EXPECT_EQ(Anchors_Of(Read_Whole_File(Linked)).count(Target.substr(i_Hash + 1)), 1u)
          << "no heading of that anchor";
    }
  }
  // The scan finds the links: the README's guides and the guides' contents.
  EXPECT_GT(i_Links, 20);
  EXPECT_GT(i_Anchors, 20);
}

}  // namespace
