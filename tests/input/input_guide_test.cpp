// The user's guide to the input file keeps up with the reader: its keywords, option lines, examples and complete inputs.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "run/quarn.h"
#include "input/input_reader.hpp"
#include "tests/analyses/supplementary_fixture.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

// The line that closes the file; the reader's loop ends there, so it is in no table.
constexpr std::string_view kEndLine = "END";

std::string Guide_Text() {
  return Read_Whole_File(fs::path(QUARN_SOURCE_DIR) / "docs" / "input-file.md");
}

// The guide writes every line of the file that a user types as a code span.
std::string Code_Span(std::string_view Text) { return "`" + std::string(Text) + "`"; }

// The part of the guide from the heading `Heading` (a whole line) to the next
// heading of the same level.
std::string Section_Of(const std::string& Guide, const std::string& Heading) {
  const std::size_t i_Start = Guide.find("\n" + Heading + "\n");
  if (i_Start == std::string::npos) return "";
  const std::size_t i_End = Guide.find("\n## ", i_Start + 1);
  return Guide.substr(i_Start, i_End == std::string::npos ? std::string::npos : i_End - i_Start);
}

// The first cell of every table row of `Text` that opens with a code span.
std::vector<std::string> First_Code_Cells(const std::string& Text) {
  std::vector<std::string> Cells;
  for (const std::string& Line : Lines_Of(Text)) {
    if (Line.rfind("| `", 0) != 0) continue;
    const std::size_t i_Close = Line.find('`', 3);
    if (i_Close == std::string::npos) continue;
    Cells.push_back(Line.substr(3, i_Close - 3));
  }
  return Cells;
}

bool Is_Keyword(std::string_view Text) {
  for (const Keyword_Entry& Entry : Input_Keywords())
    if (Entry.Keyword == Text) return true;
  return Text == kEndLine;
}

bool Is_Option_Line(std::string_view Text) {
  for (const Option_Line& Option : Option_Lines())
    if (Option.Text == Text) return true;
  return false;
}

// The fenced code blocks of the guide that are whole input files (they open
// with the tag).
std::vector<std::string> Complete_Inputs(const std::string& Guide) {
  std::vector<std::string> Inputs;
  const std::string Fence = "```\n";
  std::size_t i = 0;
  for (;;) {
    const std::size_t i_Open = Guide.find(Fence, i);
    if (i_Open == std::string::npos) break;
    const std::size_t i_Body = i_Open + Fence.size();
    const std::size_t i_Close = Guide.find(Fence, i_Body);
    if (i_Close == std::string::npos) break;
    const std::string Body = Guide.substr(i_Body, i_Close - i_Body);
    if (Body.rfind("QUARNP9\n", 0) == 0) Inputs.push_back(Body);
    i = i_Close + Fence.size();
  }
  return Inputs;
}

// The lines of the first fenced code block of the guide that holds `Text`;
// none when no block does.
std::vector<std::string> Fenced_Block_With(const std::string& Guide, const std::string& Text) {
  const std::string Fence = "```\n";
  std::size_t i = 0;
  for (;;) {
    const std::size_t i_Open = Guide.find(Fence, i);
    if (i_Open == std::string::npos) return {};
    const std::size_t i_Body = i_Open + Fence.size();
    const std::size_t i_Close = Guide.find(Fence, i_Body);
    if (i_Close == std::string::npos) return {};
    const std::string Body = Guide.substr(i_Body, i_Close - i_Body);
    if (Contains(Body, Text)) return Lines_Of(Body);
    i = i_Close + Fence.size();
  }
}

std::string Without_Trailing_Blanks(std::string Line) {
  while (!Line.empty() && Line.back() == ' ') Line.pop_back();
  return Line;
}

// True when `Part` stands as consecutive lines of `Whole`; a guide cannot show
// the blanks that pad a field, so trailing blanks do not count.
bool Holds_Lines(const std::vector<std::string>& Whole, const std::vector<std::string>& Part) {
  for (std::size_t i = 0; i + Part.size() <= Whole.size(); ++i) {
    std::size_t j = 0;
    while (j < Part.size() &&
           Without_Trailing_Blanks(Whole[i + j]) == Without_Trailing_Blanks(Part[j]))
      ++j;
    if (j == Part.size()) return true;
  }
  return false;
}

TEST(InputGuide, NamesEveryKeywordLineOfTheReader) {
  const std::string Guide = Guide_Text();
  ASSERT_FALSE(Guide.empty()) << "docs/input-file.md cannot be read";
  ASSERT_FALSE(Input_Keywords().empty());
  for (const Keyword_Entry& Entry : Input_Keywords()) {
    SCOPED_TRACE(std::string(Entry.Keyword));
    EXPECT_TRUE(Contains(Guide, Code_Span(Entry.Keyword)))
        << "docs/input-file.md does not describe the block " << Code_Span(Entry.Keyword);
  }
  EXPECT_TRUE(Contains(Guide, Code_Span(kEndLine)));
}

TEST(InputGuide, NamesEveryOptionLineOfTheReader) {
  const std::string Options = Section_Of(Guide_Text(), "## OPTIONS");
  ASSERT_FALSE(Options.empty()) << "docs/input-file.md has no section \"## OPTIONS\"";
  ASSERT_FALSE(Option_Lines().empty());
  for (const Option_Line& Option : Option_Lines()) {
    SCOPED_TRACE(std::string(Option.Text));
    EXPECT_TRUE(Contains(Options, Code_Span(Option.Text)))
        << "the OPTIONS section of docs/input-file.md does not describe "
        << Code_Span(Option.Text);
  }
}

// The other way round: a line the guide offers in its tables of keywords and
// options is one the reader accepts, so a misspelt line in the guide fails.
TEST(InputGuide, OffersOnlyLinesTheReaderAccepts) {
  const std::string Guide = Guide_Text();
  const std::vector<std::string> Keywords =
      First_Code_Cells(Section_Of(Guide, "## The keyword blocks"));
  EXPECT_EQ(Keywords.size(), Input_Keywords().size() + 1) << "one row per keyword and END";
  for (const std::string& Keyword : Keywords) {
    SCOPED_TRACE(Keyword);
    EXPECT_TRUE(Is_Keyword(Keyword));
  }
  const std::vector<std::string> Options = First_Code_Cells(Section_Of(Guide, "## OPTIONS"));
  EXPECT_GE(Options.size(), Option_Lines().size());
  for (const std::string& Option : Options) {
    SCOPED_TRACE(Option);
    EXPECT_TRUE(Is_Option_Line(Option));
  }
}

TEST(InputGuide, ListsEveryExampleAndOnlyExamplesThatExist) {
  const std::string Guide = Guide_Text();
  int i_Examples = 0;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Examples_Folder())) {
    if (Entry.path().extension() != ".inp") continue;
    ++i_Examples;
    const std::string Name = Entry.path().filename().string();
    SCOPED_TRACE(Name);
    EXPECT_TRUE(Contains(Guide, "(../examples/" + Name + ")"))
        << "the examples table of docs/input-file.md does not link " << Name;
  }
  EXPECT_GT(i_Examples, 0);
  // Every "examples/<name>.inp" the guide mentions, in links and in text.
  const std::string Prefix = "examples/";
  for (std::size_t i = Guide.find(Prefix); i != std::string::npos;
       i = Guide.find(Prefix, i + Prefix.size())) {
    std::size_t i_End = i + Prefix.size();
    while (i_End < Guide.size() && (std::isalnum(static_cast<unsigned char>(Guide[i_End])) ||
                                    Guide[i_End] == '_' || Guide[i_End] == '-'))
      ++i_End;
    if (Guide.compare(i_End, 4, ".inp") != 0) continue;
    const std::string Name = Guide.substr(i + Prefix.size(), i_End + 4 - i - Prefix.size());
    SCOPED_TRACE(Name);
    EXPECT_TRUE(fs::is_regular_file(Examples_Folder() / Name));
  }
}

// A user copies these first: each must read and run to a normal end.
TEST(InputGuide, CompleteInputsOfTheGuideRunWithoutError) {
  const std::vector<std::string> Inputs = Complete_Inputs(Guide_Text());
  ASSERT_FALSE(Inputs.empty());
  for (std::size_t k = 0; k < Inputs.size(); ++k) {
    SCOPED_TRACE("complete input " + std::to_string(k + 1) + " of docs/input-file.md");
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(Inputs[k]);
    EXPECT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
  }
}

// The guide's input error 99 block is what the reader writes, to both files,
// for the mistake the guide names: one empty line more after the title of its
// complete small file (the first complete input).
TEST(InputGuide, Error99ExampleIsWhatTheReaderWrites) {
  const std::string Guide = Guide_Text();
  const std::vector<std::string> Block = Fenced_Block_With(Guide, "***** Input Error No. 99 *****");
  ASSERT_FALSE(Block.empty()) << "docs/input-file.md shows no input error 99 block";
  const std::vector<std::string> Inputs = Complete_Inputs(Guide);
  ASSERT_FALSE(Inputs.empty());
  std::string Input = Inputs.front();
  const std::size_t i_Title_End = Input.find("\n\n\nOPTIONS\n");
  ASSERT_NE(i_Title_End, std::string::npos) << "the title no longer ends in two empty lines";
  Input.insert(i_Title_End, "\n");
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Input);
  EXPECT_EQ(QGO(0, 0), 199);
  for (const char* Name : {"run.out", "run.msg"}) {
    SCOPED_TRACE(Name);
    const std::string Text = Folder.Read_File(Name);
    EXPECT_TRUE(Holds_Lines(Lines_Of(Text), Block)) << Text;
  }
}

// The guide's text from `From` to the next empty line, its line breaks as blanks.
std::string Paragraph_Of(const std::string& Guide, const std::string& From) {
  const std::size_t i_Start = Guide.find(From);
  if (i_Start == std::string::npos) return "";
  std::string Text = Guide.substr(i_Start, Guide.find("\n\n", i_Start) - i_Start);
  for (char& c : Text)
    if (c == '\n') c = ' ';
  return Text;
}

// The guide says which advice the pushover's runtime error 48 gives: it
// follows the iterations the step ran, one past a limit that ran out, below
// 1000 and from 1000 on. A soft-clay step that never settles to 1e-20 in
// runs out a limit of 998 (999 iterations by that count: more iterations)
// and of 999 (1000: a larger tolerance).
TEST(InputGuide, PushoverAdviceFollowsTheIterationsItsStepRan) {
  const std::string kMoreIterations =
      "The limit on iterations has been reached in computing pile pushover analysis.";
  const std::string kLargerTolerance = "The limit of 1000 iterations has been reached.";
  const std::string Paragraph =
      Paragraph_Of(Guide_Text(), "A step that reaches `IterationsLimit` without converging");
  ASSERT_FALSE(Paragraph.empty()) << "docs/input-file.md no longer describes runtime error 48";
  EXPECT_TRUE(Contains(Paragraph, "ran, counted one past `IterationsLimit` when the limit ran out: "
                                  "below 1000 (\"" + kMoreIterations + "\")"))
      << Paragraph;
  EXPECT_TRUE(Contains(Paragraph, "at 1000 or more (a limit of 999 or 1000 that ran out") &&
              Contains(Paragraph, "says \"" + kLargerTolerance + "\""))
      << Paragraph;
  struct Row {
    int i_Limit;
    const std::string& Advice;
    const std::string& Not_Given;
  };
  for (const Row& r : {Row{998, kMoreIterations, kLargerTolerance},
                       Row{999, kLargerTolerance, kMoreIterations}}) {
    SCOPED_TRACE(r.i_Limit);
    Supplementary_Pile p;
    p.rd_Length = 60.0;
    p.Tolerance = "1.0E-20";
    p.i_Iterations = r.i_Limit;
    p.Options = "ComputePushover YES\n";
    p.Soil = "SOIL LAYERS\n1\n1 0.0 70.0\n110 200 0.02\n110 200 0.02\n";
    p.Loading = "LOADING\n0\n";
    p.Blocks = "PILE PUSHOVER ANALYSIS DATA\n0\n1\n1\n4.0\n4.0\n0.0\n";
    const Supplementary_Run Run = Run_Supplementary(p);
    EXPECT_EQ(Run.i_Result, 248) << Run.Report;
    // The report's lines end in a blank where the guide's sentence ends.
    EXPECT_TRUE(Contains(Run.Report, "**** Runtime Error No. 248 ****\n\n" + r.Advice))
        << Run.Report;
    EXPECT_FALSE(Contains(Run.Report, r.Not_Given));
  }
}

// The guide's soil section says where a soil layer's values are checked: two
// as the layer is read, the others at the points where the layer's p-y curve
// is computed (its nodes and its printed p-y depths), at the value of the
// point's depth, some after the layer's first point only. Each row is a 60
// ft steel pipe pile at 100 increments (a node every 0.6 ft, the tip node at
// 60 ft) under 20 kips of shear.
TEST(InputGuide, SoilValuesAreCheckedWhereTheirCurvesAreComputed) {
  const std::string kSand0To30 = "6 0.0 30.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n";
  const std::string kSand0To65 = "6 0.0 65.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n";
  const std::string kSand30To70 = "6 30.0 70.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n";
  const std::string kSoftClay0To30 = "1 0.0 30.0\n110 500 0.02\n110 0 0.02\n";  // c of 0 at 30 ft
  const std::string kThinClay = "1 30.0 30.3\n110 0 0.02\n110 0 0.02\n";        // one node: 30 ft
  auto Printed_Depths = [](const std::string& Depths, int n) {
    return "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(n) + "\n" + Depths;
  };
  const struct {
    const char* Claim;
    std::string Layers;  // the count, then the layers
    std::string Options = "";
    std::string Blocks = "";
    int i_Result;                // 0: accepted (warnings allowed)
    const char* Guide_Row = "";  // the row of the guide's table that the row holds
  } kRows[] = {
      {"soft clay, c of 0 on the bottom record, the layer ending at a node above the tip",
       "2\n" + kSoftClay0To30 + kSand30To70, "", "", 0},
      {"the same record on a layer ending at the pile tip: 12",
       "1\n1 0.0 60.0\n110 500 0.02\n110 0 0.02\n", "", "", 112,
       "| 1 SoftClay | c of 0 or less | input error 12 | after the first |"},
      {"soft clay, c growing from 0 at the layer top: the first point is not checked",
       "1\n1 0.0 70.0\n110 0 0.02\n110 500 0.02\n", "", "", 0},
      {"soft clay of c 0 below the pile tip holds no point",
       "2\n" + kSand0To65 + "1 65.0 70.0\n110 0 0.02\n110 0 0.02\n", "", "", 0},
      {"soft clay of c 0 holding one node and one printed depth: the layer's first points",
       "3\n" + kSand0To30 + kThinClay + "6 30.3 70.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n",
       "PrintPYCurves YES\n", Printed_Depths("1 30.2\n", 1), 0},
      {"the same layer with a second printed depth: 12",
       "3\n" + kSand0To30 + kThinClay + "6 30.3 70.0\n62.6 36.0 0.0\n62.6 36.0 0.0\n",
       "PrintPYCurves YES\n", Printed_Depths("1 30.1\n2 30.2\n", 2), 112},
      {"stiff clay, c of 0 at the top: the first point is not checked",
       "1\n4 0.0 70.0\n110 0 0.005\n110 1000 0.005\n", "", "", 0},
      {"stiff clay, c below 0 at the pile tip: 13",
       "1\n4 0.0 60.0\n110 1000 0.005\n110 -100 0.005\n", "", "", 113,
       "| 4, 5 StfClyAW, StfClyAK | c of 0 or less | input error 13 | after the first |"},
      {"sand, phi of 0 at the layer top: every point is checked, 8",
       "1\n6 0.0 70.0\n62.6 0 0\n62.6 36 0\n", "", "", 108,
       "(the block is written to the run-message file only) | all, the first too |"},
      {"API sand, phi of 0 at the layer top: the first point is not checked",
       "1\n7 0.0 70.0\n62.6 0 0\n62.6 36 0\n", "", "", 0,
       "| 7 API Sand | φ of 0 | input error 1 | after the first |"},
      {"sand on a slope as steep as phi: 9", "1\n6 0.0 70.0\n62.6 30 0\n62.6 30 0\n", "",
       "PILE BATTER AND SLOPE\n30.0\n0.0\n", 109,
       "| 6 Sand | ground slope minus batter as steep as φ or steeper | input error 9 | all |"},
      {"cemented silt on a slope as steep as phi is not steeper",
       "1\n15 0.0 70.0\n110 500 30 0 0\n110 500 30 0 0\n", "", "PILE BATTER AND SLOPE\n30.0\n0.0\n",
       0, "| 15 Cem Silt | ground slope minus batter steeper than φ | runtime error 23 | all |"},
      {"clay on an effective slope of 120 degrees, a slope and a batter of 60 each: 37",
       "2\n" + kSoftClay0To30 + kSand30To70, "", "PILE BATTER AND SLOPE\n60.0\n-60.0\n", 137,
       "| 1 to 5 (clays) | ground slope minus batter of 45 degrees or more | input error 37 | all |"},
      {"sand of 70 degrees on an effective slope of 120 degrees: 9",
       "1\n6 0.0 70.0\n62.6 70 0\n62.6 70 0\n", "", "PILE BATTER AND SLOPE\n60.0\n-60.0\n", 109},
      {"API sand of 70 degrees on an effective slope of 120 degrees: 2",
       "1\n7 0.0 70.0\n62.6 70 0\n62.6 70 0\n", "", "PILE BATTER AND SLOPE\n-60.0\n60.0\n", 102,
       "| 7 API Sand | ground slope minus batter as steep as φ or steeper | input error 2 | all |"},
      {"clay on a slope of 45 degrees below the pile tip",
       "2\n16 0.0 65.0\n110 100\n110 100\n"
       "1 65.0 70.0\n110 500 0.02\n110 500 0.02\n",
       "", "PILE BATTER AND SLOPE\n45.0\n0.0\n", 0},
      {"weak rock, qu of 0 at the layer top: 62",
       "1\n10 0.0 70.0\n140 0 100000 50 0.0005\n140 1000 100000 50 0.0005\n", "", "", 162,
       "| 10 WeakRock | qu of 0 or less | input error 62 | all, the first too |"},
      {"vuggy limestone, qu of 0 at the layer top", "1\n11 0.0 70.0\n140 0\n140 1000\n", "", "", 0,
       "| 11 Vuggy LS | qu below 0, or of 0 below the layer top | input error 37 | all |"},
      {"vuggy limestone, qu of 0 at the pile tip: 37", "1\n11 0.0 60.0\n140 1000\n140 0\n", "", "",
       137},
      {"cemented silt, c of 0 at the layer top", "1\n15 0.0 70.0\n110 0 30 0 0\n110 500 30 0 0\n",
       "", "", 0,
       "| 15 Cem Silt | c of 0 or less below the layer top | input error 48 | all but a point at "
       "the very top of the layer |"},
      {"cemented silt, c of 0 at the pile tip: 48",
       "1\n15 0.0 60.0\n110 500 30 0 0\n110 0 30 0 0\n", "", "", 148},
      {"elastic subgrade, k negative only below the nodes", "1\n16 0.0 70.0\n110 100\n110 -5\n", "",
       "", 0},
      {"elastic subgrade, k negative at the last node of the layer: 37",
       "2\n16 0.0 30.0\n110 100\n110 -5\n" + kSand30To70, "", "", 137},
      {"loess under 11 cycles below the pile tip",
       "2\n" + kSand0To65 + "14 65.0 70.0\n100 500\n100 500\n", "Loading CYCLIC\n11\n", "", 0},
      {"loess under 11 cycles holding nodes: 70",
       "2\n" + kSand0To30 + "14 30.0 70.0\n100 500\n100 500\n", "Loading CYCLIC\n11\n", "", 170,
       "| 14 KS Loess | cyclic loading of more than 10 cycles | input error 70 | a layer that "
       "holds a node |"},
      {"massive rock of rock type 72 below the pile tip",
       "2\n" + kSand0To65 +
           "13 65.0 70.0\n150 5000 72 0.25 50 1000000 0\n150 5000 72 0.25 50 1000000 0\n",
       "", "", 0},
      {"a friction angle of 95 degrees below the pile tip: read, 39",
       "2\n" + kSand0To65 + "6 65.0 70.0\n62.6 95 0\n62.6 95 0\n", "", "", 139,
       "| both records, as the layer is read |"},
      {"a negative unit weight below the pile tip: read, 32",
       "2\n" + kSand0To65 + "6 65.0 70.0\n-62.6 36 0\n62.6 36 0\n", "", "", 132},
  };
  const std::string Guide = Guide_Text();
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Claim);
    EXPECT_TRUE(Contains(Guide, Row.Guide_Row)) << Row.Guide_Row;
    const std::string Input =
        "QUARNP9\nTITLE\nsoil checks\n\n\n\n\nOPTIONS\nUnits USCS\n" + Row.Options +
        "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
        "END OPTIONS\nSECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
        "SOIL LAYERS\n" +
        Row.Layers + "LOADING\n1\n1 1 20000.0 0.0 0.0 1\n" + Row.Blocks + "END\n";
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(Input);
    const int i_Result = QGO(0, 0);
    if (Row.i_Result == 0) {
      EXPECT_LE(i_Result, 0) << Folder.Read_File("run.msg");
    } else {
      EXPECT_EQ(i_Result, Row.i_Result) << Folder.Read_File("run.msg");
    }
  }
  // A run that computes no p-y curve checks no soil value.
  const std::string kNoCurve =
      "QUARNP9\nTITLE\nsoil checks\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n"
      "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
      "SOIL LAYERS\n1\n1 0.0 60.0\n110 0 0.02\n110 0 0.02\nAXIAL THRUST LOADS\n1\n1 0.0\nEND\n";
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(kNoCurve);
  EXPECT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
}

// The guide gives the range of the two angles of PILE BATTER AND SLOPE and
// the error beyond it. Each end of the range is refused, and the largest
// angle below 90 degrees in size is read, for the ground slope and the batter
// alike, on an elastic subgrade, whose curves take no slope.
TEST(InputGuide, TheAnglesOfBatterAndSlopeHaveTheGuidesRange) {
  const std::string Section = Section_Of(Guide_Text(), "## The optional blocks");
  const std::string Paragraph = Paragraph_Of(Section, "Two records of one value each.");
  ASSERT_FALSE(Paragraph.empty()) << "docs/input-file.md no longer describes PILE BATTER AND SLOPE";
  EXPECT_TRUE(Contains(Paragraph, "Each angle must be above -90 and below 90 degrees: an angle "
                                  "of 90 degrees or more in size"))
      << Paragraph;
  EXPECT_TRUE(Contains(Paragraph, "is input error 40, whose block names the angle and its value."))
      << Paragraph;
  EXPECT_TRUE(Contains(Guide_Text(), "| 40 | `PILE BATTER AND SLOPE` | a ground slope or batter "
                                     "angle of 90 degrees or more in size |"));
  const struct {
    const char* Slope;
    const char* Batter;
    int i_Result;
  } kRows[] = {
      {"90", "0", 140},  {"-90", "0", 140},  {"0", "90", 140},  {"0", "-90", 140},
      {"89.99999999999999", "0", 0}, {"-89.99999999999999", "0", 0},
      {"0", "89.99999999999999", 0}, {"0", "-89.99999999999999", 0},
  };
  for (const auto& Row : kRows) {
    SCOPED_TRACE(std::string("slope ") + Row.Slope + ", batter " + Row.Batter);
    const std::string Input =
        "QUARNP9\nTITLE\nangle range\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\n"
        "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
        "SOIL LAYERS\n1\n16 0.0 70.0\n110 100\n110 100\nPILE BATTER AND SLOPE\n" +
        std::string(Row.Slope) + "\n" + Row.Batter + "\nLOADING\n1\n1 1 20000.0 0.0 0.0 1\nEND\n";
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(Input);
    EXPECT_EQ(QGO(0, 0), Row.i_Result) << Folder.Read_File("run.msg");
  }
}

// The guide says that method 0 of the stiffness matrix takes the two values
// of load case 1 as they stand, whatever the case's type. A long elastic pile
// (EI 2E12 lb-in^2 on 100 pci, which holds a head restraint of -2.5E9
// in-lb/rad) with load case 1 of type 3: its moment series runs to -2.5E9
// in-lb, case by case as the run-message file shows, and its stiffness
// section is that of a type 1 case of a -2.5E9 in-lb moment. Under type 4 a
// deflection of 0.5 in is taken as a shear of 0.5 lbs: its shear series is
// that of a type 1 case of 0.5 lbs.
TEST(InputGuide, StiffnessMethodZeroTakesTheValuesOfLoadCaseOneWhateverItsType) {
  const std::string Paragraph =
      Paragraph_Of(Guide_Text(), "The N points of each series run up to a largest value V:");
  ASSERT_FALSE(Paragraph.empty()) << "docs/input-file.md no longer describes the series";
  EXPECT_TRUE(Contains(Paragraph, "Method 0 takes the first value of load case 1 as its largest "
                                  "shear and the second as its largest moment as they stand, "
                                  "whatever the case's type: under type 3 a rotational restraint "
                                  "of -2.5E9 in-lb/rad gives a moment series to -2.5E9 in-lb"))
      << Paragraph;
  EXPECT_TRUE(Contains(Paragraph, "under type 4 a deflection of 0.5 in gives a shear series to "
                                  "0.5 lbs."))
      << Paragraph;
  // The stiffness section of the report, from its heading to the end of its tables.
  auto Stiffness_Section = [](const std::string& Report) {
    const std::size_t i_Start = Report.find("Computed Pile-head Stiffness Matrix Values");
    if (i_Start == std::string::npos) return std::string();
    return Report.substr(i_Start, Report.find("Summary of Warning Messages", i_Start) - i_Start);
  };
  auto Run_Case = [](const std::string& Case) {
    Supplementary_Pile p;
    p.rd_EI = 2.0e12;
    p.Options = "ComputeKmatrix YES\n";
    p.Loading = "LOADING\n1\n" + Case;
    p.Blocks = "FOUNDATION STIFFNESS\n0\n2\n1\n";
    return Run_Supplementary(p);
  };
  const Supplementary_Run Restraint = Run_Case("1 3 10000.0 -2.5E9 0.0 1\n");
  ASSERT_EQ(Restraint.i_Result, 0) << Restraint.Messages;
  // Arithmetic points of two cases: half the value, then the value.
  for (const char* Case : {"case 3\n   i_Type_BC             =            4\n"
                           "   Pile-head deflection  =    0.000E+00\n"
                           "   Pile-head moment      =   -0.125E+10\n",
                           "case 4\n   i_Type_BC             =            4\n"
                           "   Pile-head deflection  =    0.000E+00\n"
                           "   Pile-head moment      =   -0.250E+10\n"}) {
    EXPECT_TRUE(Contains(Restraint.Messages,
                         std::string("Computing pile response for pile-head stiffness matrix ") +
                             Case))
        << Restraint.Messages;
  }
  const Supplementary_Run Moment = Run_Case("1 1 10000.0 -2.5E9 0.0 1\n");
  ASSERT_EQ(Moment.i_Result, 0) << Moment.Messages;
  EXPECT_FALSE(Stiffness_Section(Restraint.Report).empty());
  EXPECT_EQ(Stiffness_Section(Restraint.Report), Stiffness_Section(Moment.Report));

  const Supplementary_Run Deflection = Run_Case("1 4 0.5 0.0 0.0 1\n");
  const Supplementary_Run Shear = Run_Case("1 1 0.5 0.0 0.0 1\n");
  ASSERT_EQ(Deflection.i_Result, 0) << Deflection.Messages;
  ASSERT_EQ(Shear.i_Result, 0) << Shear.Messages;
  EXPECT_FALSE(Stiffness_Section(Deflection.Report).empty());
  EXPECT_EQ(Stiffness_Section(Deflection.Report), Stiffness_Section(Shear.Report));
  EXPECT_TRUE(Contains(Deflection.Messages, "case 2\n   i_Type_BC             =            2\n"))
      << Deflection.Messages;
  const auto Rows = Deflection.Plot.Of_Kind("15");
  ASSERT_EQ(Rows.size(), 2u);
  EXPECT_EQ(Rows[1]->Values[0], 0.5);  // |V| of the last point
}

}  // namespace
