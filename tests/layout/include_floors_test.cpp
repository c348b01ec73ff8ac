// Tests of the floors of the source tree: a folder includes only its own headers and the floors below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_run_folder.hpp"

namespace {

namespace fs = std::filesystem;

// The folders of the engine from the bottom floor up, in the order a run
// goes. A folder includes its own headers and those of the floors below it;
// two folders on one floor do not include each other.
struct Floor_Folder {
  const char* Folder;
  int i_Floor;
};
const Floor_Folder kFloors[] = {
    {"base", 0},      // primitives: arrays, texts, errors, formatting, run files, platform
    {"input", 1},     // the input records and their reader
    {"model", 2},     // the pile's nodal records and loads
    {"soil", 3},      // soil values and p-y criteria
    {"section", 3},   // the section analysis
    {"engine", 4},    // one solution of the pile
    {"report", 4},    // the report and plot writers
    {"analyses", 5},  // the supplementary analyses
    {"run", 6},       // QGO, the run sequence, the load-case loop, the reset list
};

// The command-line host is no part of the library: it loads it, and shares
// the platform layer as source. It may include base/ and the exported
// entry point's header.
const char* const kHostFolder = "host";
const char* const kHostMayInclude[] = {"base/", "run/quarn.h"};

// Includes against the floors that stay until the code they serve is
// reworked, each exactly as listed.
struct Allowed_Include {
  const char* File;
  const char* Header;
};
const Allowed_Include kAllowedIncludes[] = {
    // The LRFD factored-load computation writes its loads through the echo's
    // writer; it goes when the computation returns its values to the echo.
    {"model/lrfd_factored_loads.cpp", "report/lrfd_load_echo.hpp"},
    // The supplementary analyses build their case with the load-case loop's
    // Load_Case_Definition; it goes when that case is built on a lower floor.
    {"analyses/supplementary_case.cpp", "run/load_case_loop.hpp"},
};

const Floor_Folder* Find_Floor(std::string_view Folder) {
  for (const Floor_Folder& F : kFloors)
    if (Folder == F.Folder) return &F;
  return nullptr;
}

bool May_Include(std::string_view From, std::string_view To, std::string_view Header) {
  if (From == To) return true;
  if (From == kHostFolder) {
    for (std::string_view Allowed : kHostMayInclude)
      if (Header.substr(0, Allowed.size()) == Allowed) return true;
    return false;
  }
  const Floor_Folder* F = Find_Floor(From);
  const Floor_Folder* T = Find_Floor(To);
  return F != nullptr && T != nullptr && T->i_Floor < F->i_Floor;
}

bool Is_Allowed(const std::string& File, const std::string& Header) {
  for (const Allowed_Include& A : kAllowedIncludes)
    if (File == A.File && Header == A.Header) return true;
  return false;
}

bool Is_Source_File(const fs::path& Path) {
  const std::string Ext = Path.extension().string();
  return Ext == ".cpp" || Ext == ".hpp" || Ext == ".h";
}

// Every include of a source file of the checked folders under Root that
// breaks the floors, as "file -> header" with a reason. An include in quotes
// names its folder; one in angle brackets is checked when it names a folder
// of the tree.
std::vector<std::string> Floor_Violations(const fs::path& Root) {
  static const std::regex Include_Line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<std::string> Checked;
  for (const Floor_Folder& F : kFloors) Checked.push_back(F.Folder);
  Checked.push_back(kHostFolder);

  std::vector<std::string> Violations;
  for (const std::string& Folder : Checked) {
    if (!fs::is_directory(Root / Folder)) continue;
    std::vector<fs::path> Files;
    for (const fs::directory_entry& E : fs::recursive_directory_iterator(Root / Folder))
      if (E.is_regular_file() && Is_Source_File(E.path())) Files.push_back(E.path());
    std::sort(Files.begin(), Files.end());
    for (const fs::path& Path : Files) {
      const std::string File = fs::relative(Path, Root).generic_string();
      std::ifstream In(Path);
      std::string Line;
      while (std::getline(In, Line)) {
        std::smatch M;
        if (!std::regex_search(Line, M, Include_Line)) continue;
        const std::string Header = M[2].str();
        const std::size_t Slash = Header.find('/');
        const std::string To = Slash == std::string::npos ? "" : Header.substr(0, Slash);
        const bool b_Quoted = M[1].str() == "\"";
        if (!b_Quoted && Find_Floor(To) == nullptr && To != kHostFolder) continue;
        if (To.empty()) {
          Violations.push_back(File + " -> " + Header + " (names no folder)");
        } else if (!May_Include(Folder, To, Header) && !Is_Allowed(File, Header)) {
          Violations.push_back(File + " -> " + Header +
                               (Folder == kHostFolder ? " (not for the host)"
                                                      : " (not below " + Folder + ")"));
        }
      }
    }
  }
  return Violations;
}

std::string Joined(const std::vector<std::string>& Lines) {
  std::string Text;
  for (const std::string& Line : Lines) Text += Line + "\n";
  return Text;
}

void Write_Source(const fs::path& Root, const std::string& Name, const std::string& Text) {
  fs::create_directories((Root / Name).parent_path());
  std::ofstream(Root / Name) << Text;
}

TEST(IncludeFloors, EveryFolderIncludesOnlyTheFloorsBelowIt) {
  const std::vector<std::string> Violations = Floor_Violations(QUARN_SOURCE_DIR);
  EXPECT_TRUE(Violations.empty()) << Joined(Violations);
}

TEST(IncludeFloors, EveryAllowedIncludeIsStillThere) {
  // An allowed include that was removed is taken off the list, so that it
  // cannot come back unnoticed.
  for (const Allowed_Include& A : kAllowedIncludes) {
    SCOPED_TRACE(A.File);
    std::ifstream In(fs::path(QUARN_SOURCE_DIR) / A.File);
    std::stringstream Text;
    Text << In.rdbuf();
    EXPECT_NE(Text.str().find(std::string("#include \"") + A.Header + "\""), std::string::npos);
  }
}

TEST(IncludeFloors, BuildListsTheFoldersFromTheBottomFloorUp) {
  // The engine's folders in CMakeLists.txt are exactly the floors' folders in
  // floor order, so that a new folder gets a floor.
  std::ifstream In(fs::path(QUARN_SOURCE_DIR) / "CMakeLists.txt");
  std::string Line;
  std::string Listed;
  while (std::getline(In, Line)) {
    const std::string Key = "set(QUARN_SUBSYSTEMS ";
    if (Line.rfind(Key, 0) == 0) Listed = Line.substr(Key.size(), Line.find(')') - Key.size());
  }
  std::string Expected;
  for (const Floor_Folder& F : kFloors) Expected += (Expected.empty() ? "" : " ") + std::string(F.Folder);
  EXPECT_EQ(Listed, Expected);
  for (std::size_t k = 1; k < std::size(kFloors); ++k) {
    EXPECT_GE(kFloors[k].i_Floor, kFloors[k - 1].i_Floor) << kFloors[k].Folder;
  }
}

TEST(IncludeFloors, FindsEachKindOfBrokenInclude) {
  Temp_Run_Folder Folder;
  const fs::path Root = Folder.Path() / "tree";
  // Down a floor, within a folder, a listed exception and a commented-out
  // include: none is reported.
  Write_Source(Root, "input/reader.cpp",
               "#include \"input/reader.hpp\"\n#include \"base/errors.hpp\"\n#include <cmath>\n");
  Write_Source(Root, "run/entry.cpp", "#include \"analyses/study.hpp\"\n");
  Write_Source(Root, "model/lrfd_factored_loads.cpp", "#include \"report/lrfd_load_echo.hpp\"\n");
  Write_Source(Root, "base/lines.hpp", "// #include \"report/echo.hpp\"\n");
  Write_Source(Root, "host/host.cpp",
               "#include \"base/platform.hpp\"\n#include \"run/quarn.h\"\n");
  // Up a floor, across one floor, the same exception from another file, an
  // include without its folder, a folder outside the floors, and the host
  // reaching past base/ and the exported header.
  Write_Source(Root, "base/errors.cpp", "#include \"model/pile_state.hpp\"\n");
  Write_Source(Root, "soil/py.cpp", "  #  include <section/section_state.hpp>\n");
  Write_Source(Root, "model/loads.cpp", "#include \"report/lrfd_load_echo.hpp\"\n");
  Write_Source(Root, "input/sub/deep.hpp", "#include \"reader.hpp\"\n");
  Write_Source(Root, "engine/solver.cpp", "#include \"tests/support/qgo_run.hpp\"\n");
  Write_Source(Root, "host/run.cpp", "#include \"run/run_sequence.hpp\"\n");
  const std::vector<std::string> Expected = {
      "base/errors.cpp -> model/pile_state.hpp (not below base)",
      "input/sub/deep.hpp -> reader.hpp (names no folder)",
      "model/loads.cpp -> report/lrfd_load_echo.hpp (not below model)",
      "soil/py.cpp -> section/section_state.hpp (not below soil)",
      "engine/solver.cpp -> tests/support/qgo_run.hpp (not below engine)",
      "host/run.cpp -> run/run_sequence.hpp (not for the host)",
  };
  EXPECT_EQ(Joined(Floor_Violations(Root)), Joined(Expected));
}

}  // namespace
