// The host refuses run names that the engine would not read back from the name files as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/host_process.hpp"
#include "tests/support/minimal_input.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

// The names in a folder with the text of each regular file.
std::map<std::string, std::string> Files_Of(const fs::path& Folder) {
  std::map<std::string, std::string> Files;
  for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Folder)) {
    Files[Entry.path().lexically_relative(Folder).string()] =
        Entry.is_regular_file() ? Read_Whole_File(Entry.path()) : "(folder)";
  }
  return Files;
}

// A name with a line feed, a carriage return, another control character or
// a trailing blank would reach the engine as other names than the host
// checked (the rest of the name read as the next name: "victim.txt" as the
// report). Each is refused with exit 4 and one line showing the name with
// its bad byte escaped, and nothing is written: no name file, no output.
TEST(RunNames, NamesTheEngineWouldNotReadBackAreRefused) {
  struct Case {
    const char* Name;
    std::string Input;    // the input file's name, below the test folder
    std::string Out;      // --out, below the test folder; "" for none
    std::string Shown;    // the name as the refusal shows it; "{}" is the folder
    const char* Reason;
  };
  const Case kCases[] = {
      {"line feeds naming other run files", "in.dat\nvictim.txt\nplot.x\nmsg.x\nzz.inp", "",
       "in.dat\\nvictim.txt\\nplot.x\\nmsg.x\\nzz.inp",
       "holds a line feed, where the engine would end the name"},
      {"a trailing blank", "x.inp ", "", "x.inp ", "ends in a blank, which the engine would drop"},
      {"a trailing carriage return", "y.inp\r", "", "y.inp\\r",
       "holds a carriage return, where the engine would end the name"},
      {"a tab", "a\tb.inp", "", "a\\tb.inp",
       "holds a control character, which the name of a run file may not hold"},
      {"a delete character", "a\x7F" "b.inp", "", "a\\x7Fb.inp",
       "holds a control character, which the name of a run file may not hold"},
      {"an escape character", "a\x1B[2Jb.inp", "", "a\\x1B[2Jb.inp",
       "holds a control character, which the name of a run file may not hold"},
      {"a byte-order mark opening the input name", "\xEF\xBB\xBFpile.inp", "",
       "\\xEF\\xBB\\xBFpile.inp", "begins with a byte-order mark, which the engine would skip"},
      {"a line feed in the folder of an input outside the run folder", "in\nx/pile.inp", "out",
       "{}/in\\nx/pile.inp", "holds a line feed, where the engine would end the name"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    const fs::path Input = Folder.Path() / c.Input;
    fs::create_directories(Input.parent_path());
    Folder.Write_File(c.Input, kMinimalInput);
    // The files the engine would reach through the broken name.
    Folder.Write_File("in.dat", kMinimalInput);
    Folder.Write_File("victim.txt", "precious\n");
    Folder.Write_File("x.inp", kMinimalInput);
    Folder.Write_File("y.inp", kMinimalInput);
    const std::map<std::string, std::string> Before = Files_Of(Folder.Path());
    std::vector<std::string> Arguments = {Input.string()};
    if (!c.Out.empty()) {
      Arguments.insert(Arguments.end(), {"--out", (Folder.Path() / c.Out).string()});
    }
    const Host_Result r = Run_Host_Arguments(Arguments);
    EXPECT_EQ(r.i_Exit, 4) << r.Output;
    std::string Shown = c.Shown;
    if (Shown.compare(0, 2, "{}") == 0) Shown.replace(0, 2, Folder.Path().string());
    EXPECT_TRUE(Contains(r.Output, "quarn-run: the file name \"" + Shown + "\" " + c.Reason))
        << r.Output;
    EXPECT_EQ(Lines_Of(r.Output).size(), 1u) << r.Output;
    EXPECT_EQ(Files_Of(Folder.Path()), Before);
  }
}

// The same names with their bad bytes taken out run as usual: the refusals
// above are of the bytes, not of the names' other parts (the blank inside a
// folder name, "[" and "]").
TEST(RunNames, NamesWithBlanksAndMarksInsideRun) {
  for (const std::string Input : {"in x/pile.inp", "a b.inp", "a[2J]b.inp"}) {
    SCOPED_TRACE(Input);
    Temp_Run_Folder Folder;
    fs::create_directories((Folder.Path() / Input).parent_path());
    Folder.Write_File(Input, kMinimalInput);
    const Host_Result r = Run_Host_Arguments({(Folder.Path() / Input).string()});
    EXPECT_EQ(r.i_Exit, 0) << r.Output;
    const fs::path Input_Path = Folder.Path() / Input;
    const std::string Stem = Input_Path.stem().string();
    EXPECT_EQ(Read_Whole_File(Input_Path.parent_path() / "NAMES.DAT"),
              Input_Path.filename().string() + "\n" + Stem + ".out\n" + Stem + ".plot\n" + Stem +
                  ".msg\n");
    EXPECT_TRUE(fs::exists(Input_Path.parent_path() / (Stem + ".out")));
  }
}

}  // namespace
