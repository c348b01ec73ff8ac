// The outputs guide against the engine: chosen error and warning numbers, plot tags and report headings that runs write all appear in docs/outputs.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/error_registry.hpp"
#include "run/quarn.h"
#include "base/warning_texts.hpp"
#include "tests/support/plot_file_reader.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

namespace fs = std::filesystem;

std::string Read_Whole_File(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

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

}  // namespace
