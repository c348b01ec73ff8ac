// The guides against quarn-run: each exit status a run ends with has its row in every table, saying what ended the run, and no row names another; the refusals quarn-run.md quotes are worded as the host words them; and the README's first run, as written.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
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

// A text with each run of white space as one blank, so that a quotation
// that runs over line ends in a guide reads as the host's one line.
std::string Spaced(const std::string& Text) {
  return std::regex_replace(Text, std::regex(R"(\s+)"), " ");
}

// The refusals that quarn-run.md quotes, made by the host: the guide holds
// each as the host writes it, after "quarn-run: ", or the whole line with
// the run folder written DIR.
TEST(QuarnRunGuide, TheGuideQuotesRefusalsAsTheHostWordsThem) {
  struct Quoted_Refusal {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Files;  // name and text, in the folder
    std::vector<std::string> Arguments;  // "{}" opening one stands for the folder
    bool b_Whole_Line;  // quoted with "quarn-run: ", the folder as DIR
  };
  const std::string kCurves = "pile_001.txt\n";
  const Quoted_Refusal kRefusals[] = {
      {"an input named as its own report", {{"pile.out", kMinimalInput}}, {"{}/pile.out"}, false},
      {"-C with the report the input",
       {{"pile.inp", kMinimalInput},
        {"NAMES.DAT", "pile.inp\npile.inp\npile.plot\npile.msg\n"},
        {"M_vs_EI_report_names.txt", kCurves}},
       {"-C", "{}"}, false},
      {"-C with the report name padded with blanks to 1,100 characters",
       {{"pile.inp", kMinimalInput},
        {"NAMES.DAT", "pile.inp\npile.out" + std::string(1092, ' ') + "\npile.plot\npile.msg\n"},
        {"M_vs_EI_report_names.txt", kCurves}},
       {"-C", "{}"}, true},
  };
  const std::string Guide =
      Spaced(Read_Whole_File(fs::path(QUARN_SOURCE_DIR) / "docs" / "quarn-run.md"));
  for (const Quoted_Refusal& q : kRefusals) {
    SCOPED_TRACE(q.Name);
    Temp_Run_Folder Folder;
    for (const auto& [Name, Text] : q.Files) Folder.Write_File(Name, Text);
    const std::string Folder_Name = Folder.Path().string();
    std::vector<std::string> Arguments = q.Arguments;
    for (std::string& Argument : Arguments) {
      if (Argument.rfind("{}", 0) == 0) Argument.replace(0, 2, Folder_Name);
    }
    const Host_Result r = Run_Host_Arguments(Arguments);
    ASSERT_EQ(r.i_Exit, 4) << r.Output;
    const std::string kLead = "quarn-run: ";
    ASSERT_EQ(r.Output.rfind(kLead, 0), 0u) << r.Output;
    ASSERT_EQ(r.Output.back(), '\n') << r.Output;
    std::string Quoted = r.Output.substr(0, r.Output.size() - 1);
    if (q.b_Whole_Line) {
      for (std::size_t At; (At = Quoted.find(Folder_Name)) != std::string::npos;) {
        Quoted.replace(At, Folder_Name.size(), "DIR");
      }
    } else {
      Quoted.erase(0, kLead.size());
    }
    EXPECT_TRUE(Contains(Guide, Spaced(Quoted))) << "quarn-run.md does not quote: " << Quoted;
  }
}

// The README's first run: its command names a shipped example and a run
// folder given with --out, and the run writes the files of its table there
// and nothing beside the input. The test runs the command on the example of
// the source tree with the run folder moved into a temporary folder.
TEST(QuarnRunGuide, TheReadmesFirstRunRunsAsWritten) {
  const std::string Readme = Read_Whole_File(fs::path(QUARN_SOURCE_DIR) / "README.md");
  const std::vector<std::string> Lines = Lines_Of(Readme);
  std::size_t i = 0;
  while (i < Lines.size() && Lines[i] != "## A first run") ++i;
  while (i < Lines.size() && Lines[i].rfind("    build/release/quarn-run ", 0) != 0) ++i;
  ASSERT_LT(i, Lines.size())
      << "the README's first run gives no command of build/release/quarn-run";
  const std::regex Command(
      R"(    build/release/quarn-run (examples/[\w.]+\.inp) --out (build/[\w-]+))");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(Lines[i], m, Command)) << Lines[i];
  const fs::path Input = fs::path(QUARN_SOURCE_DIR) / std::string(m[1]);
  ASSERT_TRUE(fs::is_regular_file(Input)) << Input;
  const std::string Stem = Input.stem().string();
  // The files of the table after the command, named after the input.
  std::vector<std::string> Files;
  for (++i; i < Lines.size() && Lines[i].rfind("## ", 0) != 0; ++i) {
    if (Lines[i].rfind("| `", 0) != 0) continue;
    const std::regex Span("`([^`]+)`");
    const std::string Cell = Lines[i].substr(0, Lines[i].find(" |", 2));
    for (auto it = std::sregex_iterator(Cell.begin(), Cell.end(), Span);
         it != std::sregex_iterator(); ++it) {
      Files.push_back((*it)[1]);
    }
  }
  ASSERT_FALSE(Files.empty()) << "no table of the files the first run writes";
  const auto Beside_Input = [&] {
    std::set<std::string> Names;
    for (const auto& Entry : fs::directory_iterator(Input.parent_path())) {
      Names.insert(Entry.path().filename().string());
    }
    return Names;
  };
  const std::set<std::string> Before = Beside_Input();
  Temp_Run_Folder Folder;
  const fs::path Out = Folder.Path() / std::string(m[2]);
  const Host_Result r = Run_Host_Arguments({Input.string(), "--out", Out.string()});
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_TRUE(Contains(r.Output, "QGO result: 0\n")) << r.Output;
  for (const std::string& File : Files) {
    SCOPED_TRACE(File);
    EXPECT_TRUE(File.rfind(Stem, 0) == 0 || File == "NAMES.DAT" ||
                File == "M_vs_EI_report_names.txt");
    EXPECT_TRUE(fs::is_regular_file(Out / File));
  }
  EXPECT_EQ(Beside_Input(), Before);
}

}  // namespace
