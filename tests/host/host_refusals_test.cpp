// The command-line host refuses unusable files before the engine runs, giving the system's reason.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/host_process.hpp"
#include "tests/support/minimal_input.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

struct Refusal_Case {
  const char* Name;
  std::function<void(const Temp_Run_Folder&)> Prepare;  // files and modes of the folder
  std::string Arguments;  // "{}" stands for the folder
  std::string Line;       // the one line the host writes; "{}" stands for the folder
};

std::string With_Folder(std::string Text, const fs::path& Folder) {
  for (std::size_t At; (At = Text.find("{}")) != std::string::npos;) {
    Text.replace(At, 2, Folder.string());
  }
  return Text;
}

void Set_Mode(const fs::path& Path, fs::perms Mode) {
  fs::permissions(Path, Mode, fs::perm_options::replace);
}

// Every file and folder below `Folder` open to its owner again, so the folder
// can be removed by a user whom permissions bind.
void Open_To_Owner(const fs::path& Folder) {
  for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Folder)) {
    fs::permissions(Entry.path(), fs::perms::owner_all, fs::perm_options::add);
  }
}

// The host writes the one line, exits 4, and the engine never runs: it
// writes no message file, and no "QGO result" is printed.
void Expect_Refusal(const Refusal_Case& c, bool b_Unprivileged) {
  SCOPED_TRACE(c.Name);
  Temp_Run_Folder Folder;
  // Open to the unprivileged user where the case does not close it.
  Set_Mode(Folder.Path(), fs::perms::all);
  c.Prepare(Folder);
  const std::string Arguments = With_Folder(c.Arguments, Folder.Path());
  const Host_Result r = b_Unprivileged ? Run_Host_Unprivileged(Arguments) : Run_Host(Arguments);
  Set_Mode(Folder.Path(), fs::perms::all);
  Open_To_Owner(Folder.Path());
  if (r.i_Exit == EXIT_NO_UNPRIVILEGED_USER) GTEST_SKIP() << "cannot run as user nobody";
  EXPECT_EQ(r.i_Exit, 4);
  EXPECT_EQ(r.Output, With_Folder(c.Line, Folder.Path()));
  for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Folder.Path())) {
    EXPECT_NE(Entry.path().extension(), ".msg") << Entry.path();
  }
}

void Write_Names(const Temp_Run_Folder& Folder, const std::string& Sub, const std::string& Input) {
  fs::create_directories(Folder.Path() / Sub);
  Folder.Write_File(Sub + "/NAMES.DAT", Input + "\nrun.out\nrun.plot\nrun.msg\n");
  Folder.Write_File(Sub + "/M_vs_EI_report_names.txt", "run_001.txt\n");
}

TEST(HostRefusals, FilesThatAreMissingOrFolders) {
  const Refusal_Case kCases[] = {
      {"a missing input", [](const Temp_Run_Folder&) {}, "{}/absent.inp",
       "quarn-run: cannot read the input file {}/absent.inp: No such file or directory\n"},
      {"a folder as input",
       [](const Temp_Run_Folder& f) { fs::create_directory(f.Path() / "pile.inp"); },
       "{}/pile.inp", "quarn-run: cannot read the input file {}/pile.inp: Is a directory\n"},
      {"an input in a missing folder", [](const Temp_Run_Folder&) {}, "{}/absent/pile.inp",
       "quarn-run: cannot read the input file {}/absent/pile.inp: No such file or directory\n"},
      {"a folder where the report goes",
       [](const Temp_Run_Folder& f) {
         f.Write_File("pile.inp", kMinimalInput);
         fs::create_directory(f.Path() / "pile.out");
       },
       "{}/pile.inp", "quarn-run: cannot write the output file {}/pile.out: Is a directory\n"},
      {"-C on a missing folder", [](const Temp_Run_Folder&) {}, "-C {}/absent",
       "quarn-run: cannot enter the run folder {}/absent: No such file or directory\n"},
      {"-C on a file", [](const Temp_Run_Folder& f) { f.Write_File("plain", "x\n"); },
       "-C {}/plain", "quarn-run: cannot enter the run folder {}/plain: Not a directory\n"},
      {"-C on a folder without NAMES.DAT", [](const Temp_Run_Folder&) {}, "-C {}",
       "quarn-run: cannot read {}/NAMES.DAT: No such file or directory\n"},
      {"-C on a folder whose NAMES.DAT is a folder",
       [](const Temp_Run_Folder& f) { fs::create_directory(f.Path() / "NAMES.DAT"); }, "-C {}",
       "quarn-run: cannot read {}/NAMES.DAT: Is a directory\n"},
      {"-C whose NAMES.DAT names a missing input",
       [](const Temp_Run_Folder& f) { Write_Names(f, "run", "run.inp"); }, "-C {}/run",
       "quarn-run: cannot read the input file {}/run/run.inp: No such file or directory\n"},
      {"-C whose NAMES.DAT names a folder as input",
       [](const Temp_Run_Folder& f) {
         Write_Names(f, "run", "data");
         fs::create_directory(f.Path() / "run" / "data");
       },
       "-C {}/run", "quarn-run: cannot read the input file {}/run/data: Is a directory\n"},
  };
  for (const Refusal_Case& c : kCases) Expect_Refusal(c, false);
}

// Files the user may not read or write. Run as root, whom file modes do not
// bind, the host runs as the user nobody.
TEST(HostRefusals, FilesThatMayNotBeReadOrWritten) {
  const Refusal_Case kCases[] = {
      {"an unreadable input",
       [](const Temp_Run_Folder& f) {
         f.Write_File("pile.inp", kMinimalInput);
         Set_Mode(f.Path() / "pile.inp", fs::perms::none);
       },
       "{}/pile.inp", "quarn-run: cannot read the input file {}/pile.inp: Permission denied\n"},
      {"an input in a folder that takes no new file",
       [](const Temp_Run_Folder& f) {
         fs::create_directory(f.Path() / "in");
         f.Write_File("in/pile.inp", kMinimalInput);
         Set_Mode(f.Path() / "in", fs::perms::all & ~(fs::perms::owner_write |
                                                     fs::perms::group_write |
                                                     fs::perms::others_write));
       },
       "{}/in/pile.inp", "quarn-run: cannot write in the run folder {}/in: Permission denied\n"},
      {"an output folder that takes no new file",
       [](const Temp_Run_Folder& f) {
         f.Write_File("pile.inp", kMinimalInput);
         fs::create_directory(f.Path() / "out");
         Set_Mode(f.Path() / "out", fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
       },
       "{}/pile.inp --out {}/out",
       "quarn-run: cannot write in the run folder {}/out: Permission denied\n"},
      {"a report that may not be written",
       [](const Temp_Run_Folder& f) {
         f.Write_File("pile.inp", kMinimalInput);
         f.Write_File("pile.out", "old\n");
         Set_Mode(f.Path() / "pile.out", fs::perms::owner_read | fs::perms::others_read);
       },
       "{}/pile.inp", "quarn-run: cannot write the output file {}/pile.out: Permission denied\n"},
      {"-C on an unreadable NAMES.DAT",
       [](const Temp_Run_Folder& f) {
         Write_Names(f, "run", "run.inp");
         f.Write_File("run/run.inp", kMinimalInput);
         Set_Mode(f.Path() / "run", fs::perms::all);
         Set_Mode(f.Path() / "run" / "NAMES.DAT", fs::perms::none);
       },
       "-C {}/run", "quarn-run: cannot read {}/run/NAMES.DAT: Permission denied\n"},
      {"-C whose NAMES.DAT names an unreadable input",
       [](const Temp_Run_Folder& f) {
         Write_Names(f, "run", "run.inp");
         f.Write_File("run/run.inp", kMinimalInput);
         Set_Mode(f.Path() / "run", fs::perms::all);
         Set_Mode(f.Path() / "run" / "run.inp", fs::perms::none);
       },
       "-C {}/run", "quarn-run: cannot read the input file {}/run/run.inp: Permission denied\n"},
  };
  for (const Refusal_Case& c : kCases) {
    Expect_Refusal(c, true);
    if (IsSkipped()) return;
  }
}

// Readable files in a folder that the user may write run as usual: the
// unprivileged runs above fail for the reason they name, not for another.
TEST(HostRefusals, UnprivilegedRunOfUsableFilesSucceeds) {
  Temp_Run_Folder Folder;
  Set_Mode(Folder.Path(), fs::perms::all);
  Folder.Write_File("pile.inp", kMinimalInput);
  const Host_Result r = Run_Host_Unprivileged((Folder.Path() / "pile.inp").string());
  Open_To_Owner(Folder.Path());
  if (r.i_Exit == EXIT_NO_UNPRIVILEGED_USER) GTEST_SKIP() << "cannot run as user nobody";
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_TRUE(Folder.Exists("pile.out"));
}

}  // namespace
