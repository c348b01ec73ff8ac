// The run's opening of its outputs over an earlier run's: no moment leaves its ending beside a change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run/quarn.h"
#include "tests/support/minimal_input.hpp"
#include "tests/support/output_seams.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// The last `i_Count` lines of `Text` that hold more than blanks: the closing
// lines of a finished run's output ("The analysis ended normally.", the run
// times, the last plot records).
std::vector<std::string> Last_Lines(const std::string& Text, std::size_t i_Count) {
  std::vector<std::string> Lines;
  std::size_t i_End = Text.size();
  while (i_End > 0 && Lines.size() < i_Count) {
    const std::size_t i_Break = Text.rfind('\n', i_End - 1);
    const std::size_t i_Start = i_Break == std::string::npos ? 0 : i_Break + 1;
    const std::string Line = Text.substr(i_Start, i_End - i_Start);
    if (Line.find_first_not_of(" \n") != std::string::npos) Lines.push_back(Line);
    i_End = i_Break == std::string::npos ? 0 : i_Break;
  }
  return Lines;
}

// One output of the run as the earlier run left it.
struct Watched_Output {
  std::string Name;
  bool b_Existed;
  std::string Earlier;                // its text
  std::vector<std::string> Ending;    // its closing lines
};

// What the seams look at during the run. Globals: a seam takes a plain function.
std::vector<Watched_Output> g_Outputs;
std::vector<std::string> g_Faults;
int g_Looks = 0;
bool g_Changed_Yet = false;

// A snapshot of the three outputs: what a kill at this moment leaves. Once
// any output has changed, the report holds no earlier closing line, nor does
// any output that has changed; the first output changed is the report.
void Look_At_Outputs(const std::string& Moment) {
  ++g_Looks;
  std::vector<bool> b_Changed;
  std::vector<std::string> Now;
  bool b_Any_Changed = false;
  for (const Watched_Output& Output : g_Outputs) {
    const bool b_Exists = std::filesystem::exists(Output.Name);
    Now.push_back(b_Exists ? Read_Whole_File(Output.Name) : std::string());
    b_Changed.push_back(b_Exists != Output.b_Existed || Now.back() != Output.Earlier);
    b_Any_Changed = b_Any_Changed || b_Changed.back();
  }
  if (!b_Any_Changed) return;
  const std::string Where = "look " + std::to_string(g_Looks) + " (" + Moment + "): ";
  if (!g_Changed_Yet) {
    g_Changed_Yet = true;
    for (std::size_t i = 1; i < g_Outputs.size(); ++i) {
      if (!b_Changed[i]) continue;
      g_Faults.push_back(Where + g_Outputs[i].Name + " changed before the report");
    }
  }
  for (std::size_t i = 0; i < g_Outputs.size(); ++i) {
    // The report is entry 0: checked from the first change of any output on.
    if (i != 0 && !b_Changed[i]) continue;
    for (const std::string& Line : g_Outputs[i].Ending) {
      if (Now[i].find(Line) == std::string::npos) continue;
      g_Faults.push_back(Where + g_Outputs[i].Name + " holds \"" + Line + "\"");
    }
  }
}

void Look_After_Clearing_Step() { Look_At_Outputs("a clearing step"); }
void Look_After_Open(const char* Path) { Look_At_Outputs(std::string("opened ") + Path); }

// Looks at the outputs at both seams for the life of the object.
class Output_Watch {
 public:
  Output_Watch() {
    g_Faults.clear();
    g_Looks = 0;
    g_Changed_Yet = false;
  }

 private:
  Output_Seams Seams{Look_After_Clearing_Step, Look_After_Open};
};

std::string Joined(const std::vector<std::string>& Lines) {
  std::string Text;
  for (const std::string& Line : Lines) Text += Line + "\n";
  return Text;
}

std::string Example_Input(const char* Name) { return Read_Whole_File(Examples_Folder() / Name); }

// A run over the outputs of a finished earlier run of the same input (whose
// closing lines this run writes again only in its end step), killed at any
// moment from its first change of an output on, leaves none of the earlier
// closing lines in the report, nor in an output it changed: the report is
// the first output it changes, and its earlier ending goes in that change.
// Also when the run-message file is missing, which the run creates, and
// when the earlier run ended on an error.
TEST(RunFileOpening, NoMomentLeavesAnEarlierEndingBesideAChangedOutput) {
  struct Opening_Case {
    const char* Name;
    std::string Input;
    bool b_Remove_Messages;  // the run-message file is missing before the run
  };
  const Opening_Case kCases[] = {
      {"a normal end", Example_Input("free_head_pile.inp"), false},
      {"a normal end, the run-message file missing", Example_Input("free_head_pile.inp"), true},
      {"a runtime error", kSingularInput, false},
  };
  for (const Opening_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(c.Input);
    const int i_Earlier_Result = QGO(0, 0);
    if (c.b_Remove_Messages) std::filesystem::remove("run.msg");
    g_Outputs.clear();
    for (const char* Name : {"run.out", "run.plot", "run.msg"}) {
      Watched_Output Output{Name, Folder.Exists(Name), Folder.Read_File(Name), {}};
      Output.Ending = Last_Lines(Output.Earlier, 3);
      g_Outputs.push_back(Output);
    }
    ASSERT_FALSE(g_Outputs[0].Ending.empty());
    int i_Result = 0;
    {
      const Output_Watch Watch;
      i_Result = QGO(0, 0);
    }
    EXPECT_TRUE(g_Faults.empty()) << Joined(g_Faults);
    EXPECT_TRUE(g_Changed_Yet);
    // The run ended as the earlier one did, and wrote the same closing lines.
    EXPECT_EQ(i_Result, i_Earlier_Result);
    EXPECT_EQ(Last_Lines(Folder.Read_File("run.out"), 3), g_Outputs[0].Ending);
  }
}

}  // namespace
