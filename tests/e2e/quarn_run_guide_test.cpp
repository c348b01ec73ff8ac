// The guides' tables of quarn-run's exit statuses against the host: each status a run ends with has its row, saying what ended the run, and no row names another status.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/host_process.hpp"
#include "tests/support/minimal_input.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

// A table of exit statuses in a guide: the file, and the heading line of the
// part that holds it (the table is the first one in that part).
struct Status_Table {
  const char* File;     // relative to the source tree
  const char* Heading;  // a whole line
};
const Status_Table kTables[] = {
    {"README.md", "## Exit statuses"},
    {"docs/quarn-run.md", "## 3. Exit statuses"},
    {"docs/outputs.md", "### 6.6 The exit status of `quarn-run`"},
};

// The rows of the first table after the line `Heading` of `Text`, by the
// number in their first cell: the whole row. Empty when there is no such part.
std::map<int, std::string> Status_Rows(const std::string& Text, const std::string& Heading) {
  std::map<int, std::string> Rows;
  const std::vector<std::string> Lines = Lines_Of(Text);
  std::size_t i = 0;
  while (i < Lines.size() && Lines[i] != Heading) ++i;
  const std::regex Row(R"(\| (\d+) \|.*)");
  bool b_In_Table = false;
  for (++i; i < Lines.size(); ++i) {
    if (Lines[i].rfind("#", 0) == 0) break;  // the next heading
    std::smatch m;
    const bool b_Row = Lines[i].rfind("|", 0) == 0;
    if (b_In_Table && !b_Row) break;
    b_In_Table = b_Row;
    if (std::regex_match(Lines[i], m, Row)) Rows[std::stoi(m[1])] = Lines[i];
  }
  return Rows;
}

// The statuses the host's --help lists after "Exit status:": each number that
// opens an item ("0 normal end, 1 warnings only, ...").
std::set<int> Help_Statuses(const std::string& Help) {
  std::set<int> Statuses;
  const std::size_t i_From = Help.find("Exit status:");
  if (i_From == std::string::npos) return Statuses;
  // The list ends with the first full stop that ends a line.
  const std::string Text = Help.substr(i_From, Help.find(".\n", i_From) - i_From);
  const std::regex Item(R"([:,]\s+(\d+) [a-z])");
  for (auto it = std::sregex_iterator(Text.begin(), Text.end(), Item); it != std::sregex_iterator();
       ++it) {
    Statuses.insert(std::stoi((*it)[1]));
  }
  return Statuses;
}

// One way a host process ends, and what every guide's row of its status says.
struct Ending {
  const char* Name;
  const char* Input;                   // written as pile.inp; nullptr writes none
  std::vector<std::string> Arguments;  // "{}" stands for pile.inp
  const char* Output_Path;             // standard output opened on this file; "" for none
  int i_Exit;
  const char* Row_Says;  // nullptr when the row need not say it in these words
};

TEST(QuarnRunGuide, EveryGuideListsTheExitStatusesTheHostEndsWith) {
  const bool b_Full_Device = ::access("/dev/full", W_OK) == 0;
  const Ending kEndings[] = {
      {"a normal end", kMinimalInput, {"{}"}, "", 0, "without warnings"},
      {"--help", nullptr, {"--help"}, "", 0, nullptr},
      {"warnings only", kWarningInput, {"{}"}, "", 1, "warnings only"},
      {"an input error (an empty input file)", "", {"{}"}, "", 2, "an input error ended the run"},
      {"a runtime error", kSingularInput, {"{}"}, "", 3, "a runtime or internal error"},
      {"a line of its own not written", nullptr, {"--version"}, "/dev/full", 3, nullptr},
      {"a missing input file", nullptr, {"{}"}, "", 4, "refused before `QGO` was called"},
      {"an unknown argument", nullptr, {"--bogus"}, "", 4, nullptr},
  };
  std::set<int> Ended;
  for (const Ending& e : kEndings) {
    SCOPED_TRACE(e.Name);
    if (*e.Output_Path != '\0' && !b_Full_Device) continue;
    Temp_Run_Folder Folder;
    if (e.Input != nullptr) Folder.Write_File("pile.inp", e.Input);
    Process_Options Options;
    Options.Argv = {QUARN_HOST_PATH};
    for (const std::string& Argument : e.Arguments) {
      Options.Argv.push_back(Argument == "{}" ? (Folder.Path() / "pile.inp").string() : Argument);
    }
    Options.Output_Path = e.Output_Path;
    const Host_Result r = Run_Process(Options);
    ASSERT_EQ(r.i_Exit, e.i_Exit) << r.Output;
    Ended.insert(r.i_Exit);
    for (const Status_Table& t : kTables) {
      SCOPED_TRACE(t.File);
      const std::map<int, std::string> Rows =
          Status_Rows(Read_Whole_File(fs::path(QUARN_SOURCE_DIR) / t.File), t.Heading);
      const auto Row = Rows.find(e.i_Exit);
      ASSERT_NE(Row, Rows.end()) << "no row for exit status " << e.i_Exit;
      if (e.Row_Says != nullptr) {
        EXPECT_TRUE(Contains(Row->second, e.Row_Says)) << Row->second;
      }
    }
  }
  // No guide lists a status that the host does not end with, and the host's
  // own --help lists the same ones.
  EXPECT_EQ(Ended, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Help_Statuses(Run_Host_Arguments({"--help"}).Output), Ended);
  for (const Status_Table& t : kTables) {
    SCOPED_TRACE(t.File);
    std::set<int> Listed;
    for (const auto& Row : Status_Rows(Read_Whole_File(fs::path(QUARN_SOURCE_DIR) / t.File),
                                       t.Heading)) {
      Listed.insert(Row.first);
    }
    EXPECT_EQ(Listed, Ended);
  }
}

}  // namespace
