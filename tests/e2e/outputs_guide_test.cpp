// The outputs guide against the engine: chosen error and warning numbers, plot tags and report headings that runs write all appear in docs/outputs.md; so do the report sections the input guide names, and the units of the echo's distributed-load depths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/error_registry.hpp"
#include "run/quarn.h"
#include "base/warning_texts.hpp"
#include "tests/support/host_process.hpp"
#include "tests/support/plot_file_reader.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

const std::string& Guide() {
  static const std::string Text =
      Read_Whole_File(fs::path(QUARN_SOURCE_DIR) / "docs" / "outputs.md");
  return Text;
}

bool Guide_Has(const std::string& Text) { return Guide().find(Text) != std::string::npos; }

// Runs of blanks and line ends as one blank: prose wraps a heading across lines.
std::string Collapse_Blanks(const std::string& Text) {
  std::string Collapsed;
  for (char c : Text) {
    const bool b_Blank = c == ' ' || c == '\n';
    if (b_Blank && (Collapsed.empty() || Collapsed.back() == ' ')) continue;
    Collapsed.push_back(b_Blank ? ' ' : c);
  }
  return Collapsed;
}

bool Guide_Prose_Has(const std::string& Text) {
  static const std::string Prose = Collapse_Blanks(Guide());
  return Prose.find(Collapse_Blanks(Text)) != std::string::npos;
}

// The fixed pieces of a tag or heading: the text between its numbers (section,
// thrust, point, node or case numbers vary from run to run), trimmed, of three
// characters or more. The guide quotes each tag with its numbers left out, and
// the text of a p-y tag without the "Line 7:" or "Line 8(i):" before it.
std::vector<std::string> Fixed_Pieces(const std::string& Text) {
  std::vector<std::string> Pieces;
  std::string Piece;
  auto Flush = [&] {
    const std::size_t First = Piece.find_first_not_of(" :)");
    if (First != std::string::npos) {
      const std::string Trimmed = Piece.substr(First, Piece.find_last_not_of(' ') - First + 1);
      if (Trimmed.size() >= 3) Pieces.push_back(Trimmed);
    }
    Piece.clear();
  };
  for (char c : Text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      Flush();
    } else {
      Piece.push_back(c);
    }
  }
  Flush();
  return Pieces;
}

// Inputs whose records the examples do not write: a pipe in a bending-properties
// run (Lines 3d, 4acd, 5acd) and a section of input curves (Lines 3b, 4b, 5b).
const char* const kExtraInputs[] = {
    "QUARNP9\nTITLE\nbending properties\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n"
    "END OPTIONS\nSECTIONS\n1\n1\n4\n10\n0\n24\n0.5\n36000\n29000000\n"
    "AXIAL THRUST LOADS\n2\n1 0.0\n2 500000.0\nEND\n",
    "QUARNP9\nTITLE\ninput curves\n\n\n\n\nOPTIONS\nUnits SI\nComputeEIOnly NO\n"
    "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\n"
    "ConvergenceTolerance\n2.54E-7\nEND OPTIONS\nSECTIONS\n1\n1\n13\n30.0\n0.0\n600\n1\n0.0\n3\n"
    "0.0\n80000\n50\n80000\n100\n20000\n"
    "SOIL LAYERS\n1\n16 0.0 31.0\n17 27000\n17 27000\nLOADING\n1\n1 1 50.0 0.0 0.0 1\nEND\n",
};

// The result, plot file and report of one run.
struct Run_Outputs {
  std::string Name;
  int i_Result = 0;
  std::string Plot;
  std::string Report;
};

Run_Outputs Run_Input(const std::string& Name, const std::string& Input) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Input);
  Run_Outputs r;
  r.Name = Name;
  r.i_Result = QGO(0, 0);
  r.Plot = Folder.Read_File("run.plot");
  r.Report = Folder.Read_File("run.out");
  return r;
}

const std::vector<Run_Outputs>& Runs() {
  static const std::vector<Run_Outputs> All = [] {
    std::vector<fs::path> Examples;
    for (const auto& Entry : fs::directory_iterator(fs::path(QUARN_SOURCE_DIR) / "examples")) {
      if (Entry.path().extension() == ".inp") Examples.push_back(Entry.path());
    }
    std::sort(Examples.begin(), Examples.end());
    std::vector<Run_Outputs> r;
    for (const fs::path& Path : Examples) {
      r.push_back(Run_Input(Path.filename().string(), Read_Whole_File(Path)));
    }
    int k = 0;
    for (const char* Input : kExtraInputs) {
      r.push_back(Run_Input("extra input " + std::to_string(++k), Input));
    }
    return r;
  }();
  return All;
}

TEST(OutputsGuide, ListsEveryErrorNumberTheEngineChose) {
  for (const Registered_Error* e = Registered_Errors_Begin(); e != Registered_Errors_End(); ++e) {
    SCOPED_TRACE(e->i_Error_Number);
    EXPECT_TRUE(Guide_Has("| " + std::to_string(e->i_Error_Number) + " |"));
  }
}

TEST(OutputsGuide, ListsEveryWarningNumberThatHasAText) {
  int i_Texts = 0;
  for (int w = -1; w >= -10000; --w) {
    if (Find_Warning_Text(w) == nullptr) continue;
    ++i_Texts;
    SCOPED_TRACE(w);
    EXPECT_TRUE(Guide_Has("| " + std::to_string(w) + " |"));
  }
  EXPECT_GT(i_Texts, 0);
}

TEST(OutputsGuide, QuotesEveryPlotTagTheRunsWrite) {
  std::set<std::string> Kinds;
  for (const Run_Outputs& r : Runs()) {
    SCOPED_TRACE(r.Name);
    ASSERT_LE(r.i_Result, 0) << "the run ends with an error";
    const Plot_File_Contents Plot = Read_Plot_File_Text(r.Plot);
    EXPECT_TRUE(Plot.Errors.empty()) << Plot.Error_Text();
    std::set<std::string> Seen;
    for (const Plot_File_Record& Record : Plot.Records) {
      if (!Seen.insert(Record.Tag).second) continue;
      Kinds.insert(Record.Kind);
      EXPECT_TRUE(Guide_Has("| Line " + Record.Kind + " |")) << Record.Tag;
      for (const std::string& Piece : Fixed_Pieces(Record.Tag)) {
        EXPECT_TRUE(Guide_Has(Piece)) << "\"" << Piece << "\" of " << Record.Tag;
      }
    }
  }
  // The runs reach the section, p-y, case, summary and supplementary records.
  for (const char* Kind : {"3b", "3d", "3f", "4b", "5acd", "8", "10", "11a", "15", "17a"}) {
    EXPECT_EQ(Kinds.count(Kind), 1u) << Kind;
  }
}

TEST(OutputsGuide, NamesEveryReportHeadingTheRunsWrite) {
  const std::string kDashes(80, '-');
  int i_Headings = 0;
  for (const Run_Outputs& r : Runs()) {
    SCOPED_TRACE(r.Name);
    std::istringstream In(r.Report);
    std::string Line;
    bool b_In_Heading = false;
    while (std::getline(In, Line)) {
      if (Line == kDashes) {
        b_In_Heading = !b_In_Heading;
        continue;
      }
      if (!b_In_Heading) continue;
      ++i_Headings;
      for (const std::string& Piece : Fixed_Pieces(Line)) {
        EXPECT_TRUE(Guide_Prose_Has(Piece)) << "\"" << Piece << "\" of the heading " << Line;
      }
    }
  }
  EXPECT_GT(i_Headings, 0);
}

// ---- Excerpts. Every fenced block of the outputs guide is cut from a run of
// the example that the paragraph before it names (a code span ending in
// ".inp"; for a block of a command, its command line), or is one of the
// blocks below; a block that names an example in the input guide is cut from
// that example or its run. A block is held to what that run writes today.

// A fenced block of a guide: its first line's number, its lines (without the
// indentation of its fence) and the paragraph that introduces it.
struct Guide_Block {
  int i_Line = 0;
  std::vector<std::string> Lines;
  std::string Intro;
};

std::vector<Guide_Block> Guide_Blocks(const std::string& Text) {
  const std::vector<std::string> L = Lines_Of(Text);
  std::vector<Guide_Block> Blocks;
  std::size_t i_Prose = 0;  // first line after the last block
  for (std::size_t i = 0; i < L.size(); ++i) {
    const std::size_t i_Indent = L[i].find_first_not_of(' ');
    if (i_Indent == std::string::npos || L[i].compare(i_Indent, 3, "```") != 0) continue;
    Guide_Block Block;
    Block.i_Line = static_cast<int>(i + 2);
    // The paragraph right before the fence.
    std::size_t k = i;
    while (k > i_Prose && L[k - 1].find_first_not_of(' ') == std::string::npos) --k;
    std::size_t i_Start = k;
    while (i_Start > i_Prose && L[i_Start - 1].find_first_not_of(' ') != std::string::npos) --i_Start;
    for (std::size_t j = i_Start; j < k; ++j) Block.Intro += L[j] + "\n";
    std::size_t j = i + 1;
    for (; j < L.size() && L[j].compare(std::min(i_Indent, L[j].size()), 3, "```") != 0; ++j) {
      Block.Lines.push_back(L[j].size() > i_Indent ? L[j].substr(i_Indent) : std::string());
    }
    Blocks.push_back(Block);
    i = j;
    i_Prose = j + 1;
  }
  return Blocks;
}

// The example a block is cut from: for a command ("$ quarn-run PATH"), the
// input of its command line; else the last code span of its paragraph that
// ends in ".inp", without its folders. "" when none is named.
std::string Named_Example(const Guide_Block& Block) {
  std::string Name;
  if (!Block.Lines.empty() && Block.Lines[0].rfind("$ ", 0) == 0) {
    Name = Block.Lines[0];
  } else {
    for (std::size_t i = Block.Intro.find('`'); i != std::string::npos;) {
      const std::size_t i_End = Block.Intro.find('`', i + 1);
      if (i_End == std::string::npos) break;
      const std::string Span = Block.Intro.substr(i + 1, i_End - i - 1);
      if (Span.size() > 4 && Span.compare(Span.size() - 4, 4, ".inp") == 0) Name = Span;
      i = Block.Intro.find('`', i_End + 1);
    }
  }
  if (Name.size() < 4 || Name.compare(Name.size() - 4, 4, ".inp") != 0) return "";
  return Name.substr(Name.find_last_of("/ ") + 1);
}

// The exit status of a run that ends normally: 0, or 1 with warnings.
constexpr int kEndsNormally = -1;

// A block cut from a run of an example with one edit of its input, which the
// paragraph before it tells; the block is known by one of its lines and, where
// `Intro` is given, by a text of that paragraph. The edited run ends normally
// (exit status 0 or 1), or with the exit status given; a block whose paragraph
// names the file it stands in is held to the file of that extension alone.
struct Edited_Example_Block {
  const char* Line;
  const char* Example;
  const char* Find;
  const char* Replace;
  int i_Exit = kEndsNormally;
  const char* Intro = nullptr;
  const char* Extension = nullptr;
};
const Edited_Example_Block kEditedExampleBlocks[] = {
    // Combination 2 with a resistance factor for moment of 0.35: its factored
    // capacity falls below the moment it develops, and warning -400 follows.
    {"                           Summary of Warning Messages", "lrfd_pipe_pile_sand_us.inp",
     "2 1.25 0 0 0 1.4 0 0 0 0 0 0 0 0 0.9 1.0\n", "2 1.25 0 0 0 1.4 0 0 0 0 0 0 0 0 0.35 1.0\n"},
    // A shear of 1,000,000 lbs without a thrust: the sands give way, and
    // runtime error 9 ends the run (exit status 3). Its block in the report
    // and in the run-message file differ in where an empty line stands.
    {"**** Runtime Error No. 9 ****", "free_head_pile.inp", "1 1 20000.0 0.0 50000.0 1\n",
     "1 1 1.0E6 0.0 0.0 1\n", 3, "In the report", ".out"},
    {"**** Runtime Error No. 9 ****", "free_head_pile.inp", "1 1 20000.0 0.0 50000.0 1\n",
     "1 1 1.0E6 0.0 0.0 1\n", 3, "In the run-message file", ".msg"},
};

// Blocks of the outputs guide that show what no example's run writes, each
// with the test that holds its text.
const char* const kBlocksOfNoExample[] = {
    // tests/e2e/lrfd_run_test.cpp: checks not made.
    "All LRFD load combinations have passed the checks made.",
    "No LRFD shear check was made for pile section 2;",
    // tests/input/read_options_test.cpp: option lines ignored.
    "Line 12: \"Loading CYCLIC 100\"",
    // tests/e2e/run_frame_test.cpp: an input file without the tag.
    "The input file does not begin with the tag \"QUARNP9\" and was not read.",
    // tests/e2e/case_warnings_test.cpp: a warning repeated.
    "Warning -302 recurred 9024 more times in load case 1; its message is written above once.",
    // tests/e2e/moment_curvature_files_run_test.cpp: a curve's file not written.
    "**** Warning ****",
    // OutputsGuide.FixedFieldsPrintAsterisksFromTheSizesTheGuideGives, below.
    " - Maximum allowable deflection                        = ************ in",
};

// Dates and run times differ from run to run: on lines that give them, digits
// stand for any digit.
std::string Comparable(const std::string& Line) {
  std::string Text = Line;
  while (!Text.empty() && Text.back() == ' ') Text.pop_back();
  if (!Contains(Text, "untime") && !Contains(Text, "Date:") && !Contains(Text, "Time:")) return Text;
  for (char& c : Text) {
    if (std::isdigit(static_cast<unsigned char>(c))) c = '#';
  }
  return Text;
}

// True when the excerpt line stands for the output line. In an excerpt, "..."
// inside a line stands for any text (a folder shortened), and a line of an
// input excerpt may carry a note after three blanks or more.
bool Line_Matches(const std::string& Excerpt, const std::string& Output, bool b_Input) {
  std::string e = Excerpt;
  if (b_Input) {
    const std::size_t i_Note = e.find("   ");
    if (i_Note != std::string::npos) e.erase(i_Note);
  }
  e = Comparable(e);
  const std::string o = Comparable(Output);
  const std::size_t i_Dots = e.find("...");
  if (i_Dots == std::string::npos || e == "...") return e == o;
  const std::string Head = e.substr(0, i_Dots), Tail = e.substr(i_Dots + 3);
  return o.size() >= Head.size() + Tail.size() && o.compare(0, Head.size(), Head) == 0 &&
         o.compare(o.size() - Tail.size(), Tail.size(), Tail) == 0;
}

// True when the excerpt's lines stand in `Text` one after another; a line
// "..." alone passes over any number of lines.
bool Excerpt_Of(const std::vector<std::string>& Excerpt, const std::vector<std::string>& Text,
                bool b_Input) {
  std::size_t i_From = 0;
  std::size_t i = 0;
  while (i < Excerpt.size()) {
    if (Excerpt[i] == "...") {
      ++i;
      continue;
    }
    std::size_t n = 0;  // lines of this run of the excerpt
    while (i + n < Excerpt.size() && Excerpt[i + n] != "...") ++n;
    bool b_Found = false;
    for (std::size_t k = i_From; k + n <= Text.size() && !b_Found; ++k) {
      std::size_t m = 0;
      while (m < n && Line_Matches(Excerpt[i + m], Text[k + m], b_Input)) ++m;
      if (m == n) {
        b_Found = true;
        i_From = k + n;
      }
    }
    if (!b_Found) return false;
    i += n;
  }
  return true;
}

// What a run of an example writes, as `quarn-run runs/pile/NAME.inp` on a
// copy of it writes it: the files of the run folder, the input itself and the
// host's own lines.
struct Example_Run {
  std::string Failure;  // why the run could not be made; "" when it was
  std::vector<std::vector<std::string>> Files;
  std::vector<std::string> File_Names;  // of Files: "" for the host's lines
  std::vector<std::string> Input;
};

const Example_Run& Run_Of(const std::string& Example, const std::string& Find,
                          const std::string& Replace, int i_Exit) {
  static std::map<std::string, Example_Run> Runs;
  const std::string Key = Example + "\n" + Find + "\n" + Replace + "\n" + std::to_string(i_Exit);
  auto Found = Runs.find(Key);
  if (Found != Runs.end()) return Found->second;
  Example_Run& r = Runs[Key];
  std::string Input = Read_Whole_File(Examples_Folder() / Example);
  if (Input.empty()) {
    r.Failure = "no example " + Example;
    return r;
  }
  if (!Find.empty()) {
    const std::size_t i_At = Input.find(Find);
    if (i_At == std::string::npos) {
      r.Failure = "the example no longer holds the line edited: " + Find;
      return r;
    }
    Input.replace(i_At, Find.size(), Replace);
  }
  Temp_Run_Folder Folder;
  const fs::path Run_Folder = Folder.Path() / "runs" / "pile";
  fs::create_directories(Run_Folder);
  Folder.Write_File("runs/pile/" + Example, Input);
  const Host_Result Host = Run_Host_Arguments({(Run_Folder / Example).string()});
  const bool b_Expected =
      i_Exit == kEndsNormally ? Host.i_Exit == 0 || Host.i_Exit == 1 : Host.i_Exit == i_Exit;
  if (!b_Expected) {
    r.Failure = "the run ends with exit status " + std::to_string(Host.i_Exit) + ":\n" + Host.Output;
    return r;
  }
  r.Input = Lines_Of(Input);
  r.Files.push_back(Lines_Of(Host.Output));
  r.File_Names.push_back("");
  for (const auto& Entry : fs::directory_iterator(Run_Folder)) {
    if (Entry.path().extension() == ".inp") continue;
    r.Files.push_back(Lines_Of(Read_Whole_File(Entry.path())));
    r.File_Names.push_back(Entry.path().filename().string());
  }
  return r;
}

// Holds each block of `Guide` that names an example to what its run writes;
// returns the blocks that name none.
std::vector<Guide_Block> Check_Excerpts(const std::string& Guide) {
  std::vector<Guide_Block> Unnamed;
  for (const Guide_Block& Block : Guide_Blocks(Guide)) {
    if (Block.Lines.empty()) continue;
    const std::string Example = Named_Example(Block);
    if (Example.empty()) {
      Unnamed.push_back(Block);
      continue;
    }
    SCOPED_TRACE("block at line " + std::to_string(Block.i_Line) + ", from " + Example);
    std::string Find, Replace, Extension;
    int i_Exit = kEndsNormally;
    for (const Edited_Example_Block& e : kEditedExampleBlocks) {
      const bool b_Has_Line =
          std::find(Block.Lines.begin(), Block.Lines.end(), e.Line) != Block.Lines.end();
      const bool b_Has_Intro = e.Intro == nullptr || Contains(Block.Intro, e.Intro);
      if (b_Has_Line && b_Has_Intro && Example == e.Example) {
        Find = e.Find;
        Replace = e.Replace;
        i_Exit = e.i_Exit;
        Extension = e.Extension == nullptr ? "" : e.Extension;
      }
    }
    const Example_Run& Run = Run_Of(Example, Find, Replace, i_Exit);
    if (!Run.Failure.empty()) {
      ADD_FAILURE() << Run.Failure;
      continue;
    }
    // A command block: the host's lines after its command line.
    std::vector<std::string> Excerpt = Block.Lines;
    if (Excerpt[0].rfind("$ ", 0) == 0) Excerpt.erase(Excerpt.begin());
    bool b_Held = Extension.empty() && Excerpt_Of(Excerpt, Run.Input, true);
    for (std::size_t f = 0; f < Run.Files.size(); ++f) {
      const std::string& Name = Run.File_Names[f];
      const bool b_Named = Extension.empty() ||
                           (Name.size() > Extension.size() &&
                            Name.compare(Name.size() - Extension.size(), Extension.size(), Extension) == 0);
      b_Held = b_Held || (b_Named && Excerpt_Of(Excerpt, Run.Files[f], false));
    }
    EXPECT_TRUE(b_Held) << "not written by the run:\n" << Block.Lines[0];
  }
  return Unnamed;
}

TEST(OutputsGuide, EveryExcerptIsWhatItsExampleWritesToday) {
  const std::vector<Guide_Block> Unnamed = Check_Excerpts(Guide());
  std::set<std::string> Listed(std::begin(kBlocksOfNoExample), std::end(kBlocksOfNoExample));
  for (const Guide_Block& Block : Unnamed) {
    SCOPED_TRACE("block at line " + std::to_string(Block.i_Line));
    EXPECT_EQ(Listed.erase(Block.Lines[0]), 1u)
        << "names no example and is not a block of no example: " << Block.Lines[0];
  }
  // A block of no example that the guide no longer has leaves the list.
  for (const std::string& Left : Listed) ADD_FAILURE() << "not in the guide: " << Left;
}

TEST(OutputsGuide, ExcerptsOfTheInputGuideAreWhatTheirExamplesHold) {
  const std::string Input_Guide =
      Read_Whole_File(fs::path(QUARN_SOURCE_DIR) / "docs" / "input-file.md");
  ASSERT_FALSE(Input_Guide.empty());
  const std::vector<Guide_Block> Blocks = Guide_Blocks(Input_Guide);
  const std::size_t i_Named = static_cast<std::size_t>(std::count_if(
      Blocks.begin(), Blocks.end(), [](const Guide_Block& b) { return !Named_Example(b).empty(); }));
  EXPECT_GT(i_Named, 0u);
  Check_Excerpts(Input_Guide);
}

// The report headings of a run: the lines between two lines of 80 dashes,
// without their blanks at either end.
std::set<std::string> Report_Headings(const std::string& Report) {
  const std::string kDashes(80, '-');
  std::set<std::string> Headings;
  std::istringstream In(Report);
  std::string Line;
  bool b_In_Heading = false;
  while (std::getline(In, Line)) {
    if (Line == kDashes) {
      b_In_Heading = !b_In_Heading;
    } else if (b_In_Heading && Line.find_first_not_of(' ') != std::string::npos) {
      Headings.insert(Line.substr(Line.find_first_not_of(' '),
                                  Line.find_last_not_of(' ') - Line.find_first_not_of(' ') + 1));
    }
  }
  return Headings;
}

// The input guide's pushover block says which report section holds the
// analysis; that heading is one a pushover run writes, and one the outputs
// guide lists, and the guide links the outputs guide's section on it.
TEST(OutputsGuide, TheInputGuideNamesThePushoverSectionTheReportWrites) {
  const std::string Input_Guide =
      Read_Whole_File(fs::path(QUARN_SOURCE_DIR) / "docs" / "input-file.md");
  const std::size_t i_Block = Input_Guide.find("\n### `PILE PUSHOVER ANALYSIS DATA`\n");
  ASSERT_NE(i_Block, std::string::npos) << "docs/input-file.md has no pushover block";
  const std::string Block =
      Collapse_Blanks(Input_Guide.substr(i_Block, Input_Guide.find("\n### ", i_Block + 1) - i_Block));
  EXPECT_FALSE(Contains(Block, "no report section"));
  const std::string kLead = "the report holds the section \"";
  const std::size_t i_Lead = Block.find(kLead);
  ASSERT_NE(i_Lead, std::string::npos) << "the pushover block names no report section";
  const std::size_t i_Name = i_Lead + kLead.size();
  const std::string Heading = Block.substr(i_Name, Block.find('"', i_Name) - i_Name);
  ASSERT_FALSE(Heading.empty());
  EXPECT_TRUE(Contains(Block, "(outputs.md#26-the-supplementary-analyses)"));
  EXPECT_TRUE(Guide_Has("\n### 2.6 The supplementary analyses\n"));
  EXPECT_TRUE(Guide_Has("| " + Heading + " | `ComputePushover YES` |")) << Heading;
  // The examples with a pushover write the heading; one without writes none.
  int i_Pushover_Runs = 0;
  for (const Run_Outputs& r : Runs()) {
    SCOPED_TRACE(r.Name);
    const bool b_Pushover = Contains(r.Report, "Compute push-over analysis of pile");
    i_Pushover_Runs += b_Pushover ? 1 : 0;
    EXPECT_EQ(Report_Headings(r.Report).count(Heading), b_Pushover ? 1u : 0u) << Heading;
  }
  EXPECT_GT(i_Pushover_Runs, 0);
}

// Section 2.1: a value too wide for a field of fixed decimals prints as
// asterisks that fill the field, from the size the guide's table gives. Each
// row quotes the guide's row and makes its field's value just below that
// size (digits) and at it (asterisks), in a pipe pile in sand.
TEST(OutputsGuide, FixedFieldsPrintAsterisksFromTheSizesTheGuideGives) {
  const std::string kBase =
      "QUARNP9\nTITLE\nfixed fields\n\n\n\n\nOPTIONS\nUnits USCS\n"
      "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n"
      "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
      "SOIL LAYERS\n1\n6 0.0 70.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n"
      "LOADING\n1\n1 1 20000.0 0.0 0.0 1\nEND\n";
  // kBase with its one `Find` replaced by `Replace`; "" when it has none.
  auto Edit = [&](std::string Input, const std::string& Find, const std::string& Replace) {
    const std::size_t i_At = Input.find(Find);
    if (i_At == std::string::npos) return std::string();
    return Input.replace(i_At, Find.size(), Replace);
  };
  // kBase as an LRFD run of one load group and one combination, whose
  // dead-load factor and resistance factor for flexure are given.
  auto LRFD = [&](const std::string& Factor, const std::string& Phi) {
    return Edit(Edit(kBase, "END OPTIONS\n", "UseLRFD YES\nEND OPTIONS\n"),
                "LOADING\n1\n1 1 20000.0 0.0 0.0 1\n",
                "LRFD LOADS\n1\n1 1 10000.0 0.0 100000.0 0\nLRFD FACTORS AND CASES\n1\n1 " +
                    Factor + " 0 0 0 0 0 0 0 0 0 0 0 0 " + Phi + " 1.0\nStrength I\n");
  };
  const struct {
    const char* Guide_Row;  // the guide's row, from the field to its size
    std::function<std::string(const std::string&)> Input;  // with the field's value
    const char* Fits;                                      // just below the size
    const char* Stars;                                     // at the size
    const char* Line;                                      // how the report line begins
  } kRows[] = {
      {"\"Maximum allowable deflection\" (`MaxDeflectionLimit`) | 1.0E7 in / m",
       [&](const std::string& v) { return Edit(kBase, "Limit\n100.0\n", "Limit\n" + v + "\n"); },
       "9999999.0", "1.0E7", " - Maximum allowable deflection"},
      {"\"Total length of pile\", the sum of the section lengths | 1.0E8 ft / m",
       [&](const std::string& v) { return Edit(kBase, "\n60.0\n", "\n" + v + "\n"); }, "99999999.0",
       "9.2E18", "Total length of pile"},
      {"the displacement and the tip shear | 1.0E6",
       [&](const std::string& v) {
         return Edit(Edit(kBase, "END OPTIONS\n", "UseTipShear YES\nEND OPTIONS\n"), "\nEND\n",
                     "\nTIP SHEAR\n2\n1 0.0 0.0\n2 1.0 " + v + "\nEND\n");
       },
       "999999.0", "1.0E6", "   2          1.000"},
      {"\"Structural Resistance Factor for Flexure\" and \"... for Shear\" of a combination | 10",
       [&](const std::string& v) { return LRFD("1.25", v); }, "9.99", "10.0",
       "Structural Resistance Factor for Flexure"},
      {"the factors of a combination's \"Factored Load =\" line | 100",
       [&](const std::string& v) { return LRFD(v, "0.9"); }, "99.99", "100.0", "Factored Load ="},
  };
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Guide_Row);
    EXPECT_TRUE(Guide_Has(Row.Guide_Row));
    for (const char* Value : {Row.Fits, Row.Stars}) {
      SCOPED_TRACE(Value);
      const std::string Input = Row.Input(Value);
      ASSERT_FALSE(Input.empty());
      const Run_Outputs Run = Run_Input(Row.Guide_Row, Input);
      const std::vector<std::string> Lines = Lines_Of(Run.Report);
      const auto Line = std::find_if(Lines.begin(), Lines.end(), [&](const std::string& l) {
        return l.rfind(Row.Line, 0) == 0;
      });
      ASSERT_NE(Line, Lines.end()) << Run.Report;
      EXPECT_EQ(Contains(*Line, "*****"), Value == Row.Stars) << *Line;
    }
  }
}

// Section 2.1: the echo prints the depths of distributed loads in in / m, as
// the reader scales the feet of LOADING to inches; the asterisks of the depth
// field then come from 1.0E16 in, 8.4E14 ft of input. Each row is a run of an
// example with a distributed-load profile of two points, the second at `Depth`
// (in the input's ft / m): the echo's unit line and the depth it prints.
TEST(OutputsGuide, TheEchoPrintsDistributedLoadDepthsInTheUnitsTheGuideGives) {
  EXPECT_TRUE(Guide_Prose_Has("The depths of distributed loads print in in / m: the reader scales "
                              "the feet of `LOADING` to inches, so in a US run a point given at 10 "
                              "ft prints 120.000 under \"in\""));
  EXPECT_TRUE(Guide_Has("| Distributed Lateral Loading | the depth and the load | 1.0E16 in / m "
                        "and lb/in / kN/m (a US depth from 8.4E14 ft of input, since it prints "
                        "in inches) |"));
  const struct {
    const char* Example;
    const char* Case;  // its last load case, which the profile follows
    const char* Depth;
    const char* Unit_Line;
    const char* Row;  // point 2 as printed
  } kRows[] = {
      {"free_head_pile.inp", "1 1 20000.0 0.0 50000.0 1\n", "10.0",
       " No.               in                lb/in", "  2             120.000               0.000"},
      {"free_head_pile.inp", "1 1 20000.0 0.0 50000.0 1\n", "8.3E14",
       " No.               in                lb/in", "  29960000000000000.000               0.000"},
      {"free_head_pile.inp", "1 1 20000.0 0.0 50000.0 1\n", "8.4E14",
       " No.               in                lb/in", "  2********************               0.000"},
      {"drilled_shaft_clay_over_sand_si.inp", "2 2 450.0 0.0 2000.0 1\n", "3.0",
       " No.               m                 kN/m", "  2               3.000               0.000"},
  };
  for (const auto& Row : kRows) {
    SCOPED_TRACE(std::string(Row.Example) + ", depth " + Row.Depth);
    std::string Input = Read_Whole_File(Examples_Folder() / Row.Example);
    const std::size_t i_Options = Input.find("END OPTIONS\n");
    ASSERT_NE(i_Options, std::string::npos);
    Input.insert(i_Options, "UseDistributedLoading ONE\n");
    const std::size_t i_Case = Input.find(Row.Case);
    ASSERT_NE(i_Case, std::string::npos);
    Input.insert(i_Case + std::string(Row.Case).size(),
                 std::string("2\n1 0.0 10.0\n2 ") + Row.Depth + " 0.0\n");
    const Run_Outputs Run = Run_Input(Row.Example, Input);
    EXPECT_LE(Run.i_Result, 0);
    const std::vector<std::string> Lines = Lines_Of(Run.Report);
    const std::size_t i_Table = Find_Line(Lines, "Point           Depth X            Dist. Load");
    ASSERT_LT(i_Table + 4, Lines.size()) << Run.Report;
    EXPECT_EQ(Comparable(Lines[i_Table + 1]), Row.Unit_Line);
    EXPECT_EQ(Comparable(Lines[i_Table + 4]), Row.Row);
  }
}

}  // namespace
