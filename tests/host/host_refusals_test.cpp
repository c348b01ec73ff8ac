// The command-line host refuses unusable files before the engine runs, giving the system's reason.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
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
    if (Entry.is_symlink()) continue;  // its mode is not its own
    fs::permissions(Entry.path(), fs::perms::owner_all, fs::perm_options::add);
  }
}

// What a folder holds, file by file below it: the kind of each, the text
// of a regular file, the target of a symbolic link. Named pipes and sockets
// are not opened.
std::map<std::string, std::string> Snapshot_Of(const fs::path& Folder) {
  std::map<std::string, std::string> Held;
  for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Folder)) {
    const fs::file_status Status = Entry.symlink_status();
    std::string What;
    switch (Status.type()) {
      case fs::file_type::regular: What = "file: " + Read_Whole_File(Entry.path()); break;
      case fs::file_type::directory: What = "folder"; break;
      case fs::file_type::symlink:
        What = "link to " + fs::read_symlink(Entry.path()).string();
        break;
      case fs::file_type::fifo: What = "named pipe"; break;
      case fs::file_type::socket: What = "socket"; break;
      default: What = "other"; break;
    }
    Held[Entry.path().lexically_relative(Folder).string()] = What;
  }
  return Held;
}

// The host writes the one line, exits 4, and the engine never runs, nor does
// the host write anything: every file of the folder stays as it was (the
// name files and the outputs included) and none is added.
void Expect_Refusal(const Refusal_Case& c, bool b_Unprivileged) {
  SCOPED_TRACE(c.Name);
  Temp_Run_Folder Folder;
  // Open to the unprivileged user where the case does not close it.
  Set_Mode(Folder.Path(), fs::perms::all);
  c.Prepare(Folder);
  const std::map<std::string, std::string> Before = Snapshot_Of(Folder.Path());
  const std::string Arguments = With_Folder(c.Arguments, Folder.Path());
  // A refusal takes no time; a host that waits (on a named pipe, say) fails soon.
  constexpr unsigned kTimeLimit = 30;  // seconds, ample for a sanitizer build
  const Host_Result r = b_Unprivileged ? Run_Host_Unprivileged(Arguments, kTimeLimit)
                                       : Run_Host(Arguments, QUARN_HOST_PATH, kTimeLimit);
  Set_Mode(Folder.Path(), fs::perms::all);
  Open_To_Owner(Folder.Path());
  if (r.i_Exit == EXIT_NO_UNPRIVILEGED_USER) GTEST_SKIP() << "cannot run as user nobody";
  EXPECT_EQ(r.i_Exit, 4);
  EXPECT_EQ(r.Output, With_Folder(c.Line, Folder.Path()));
  EXPECT_EQ(Snapshot_Of(Folder.Path()), Before);
}

// A socket file named `Name` in the folder, left when its socket is closed.
void Make_Socket(const Temp_Run_Folder& Folder, const std::string& Name) {
  const std::string Path = (Folder.Path() / Name).string();
  sockaddr_un Address{};
  Address.sun_family = AF_UNIX;
  ASSERT_LT(Path.size(), sizeof Address.sun_path);
  std::memcpy(Address.sun_path, Path.c_str(), Path.size() + 1);
  const int Socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(Socket, 0);
  EXPECT_EQ(::bind(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address), 0);
  ::close(Socket);
}

void Make_Pipe(const Temp_Run_Folder& Folder, const std::string& Name,
               fs::perms Mode = fs::perms::all) {
  ASSERT_EQ(::mkfifo((Folder.Path() / Name).c_str(), 0666), 0);
  Set_Mode(Folder.Path() / Name, Mode);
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
      // The engine skips one byte-order mark opening NAMES.DAT, not a second:
      // the input it would open begins with one, and is missing here.
      {"-C whose NAMES.DAT opens with two byte-order marks",
       [](const Temp_Run_Folder& f) {
         Write_Names(f, "run", "\xEF\xBB\xBF\xEF\xBB\xBFrun.inp");
         f.Write_File("run/run.inp", kMinimalInput);
       },
       "-C {}/run",
       "quarn-run: cannot read the input file {}/run/\\xEF\\xBB\\xBFrun.inp: No such file or "
       "directory\n"},
  };
  for (const Refusal_Case& c : kCases) Expect_Refusal(c, false);
}

// Run files that exist as a named pipe or a socket, on which a run would wait
// for ever, and outputs behind a symbolic link that leads into a missing
// folder, which the engine could not create: refused before the engine runs.
TEST(HostRefusals, RunFilesOfKindsTheEngineCannotUse) {
  const Refusal_Case kCases[] = {
      {"a named pipe as input", [](const Temp_Run_Folder& f) { Make_Pipe(f, "pile.inp"); },
       "{}/pile.inp",
       "quarn-run: cannot read the input file {}/pile.inp: a named pipe, not a regular file\n"},
      {"a character device as input", [](const Temp_Run_Folder&) {}, "/dev/null",
       "quarn-run: cannot read the input file /dev/null: a character device, not a regular "
       "file\n"},
      {"a run folder below a file",
       [](const Temp_Run_Folder& f) {
         f.Write_File("pile.inp", kMinimalInput);
         f.Write_File("plain", "x\n");
       },
       "{}/pile.inp --out {}/plain/out",
       "quarn-run: cannot create the run folder {}/plain/out: Not a directory\n"},
      {"-C whose NAMES.DAT names a report in a missing folder",
       [](const Temp_Run_Folder& f) {
         Write_Names(f, "run", "run.inp");
         f.Write_File("run/run.inp", kMinimalInput);
         f.Write_File("run/NAMES.DAT", "run.inp\nmissing/run.out\nrun.plot\nrun.msg\n");
       },
       "-C {}/run",
       "quarn-run: cannot write the output file {}/run/missing/run.out: No such file or "
       "directory\n"},
      {"a socket as input", [](const Temp_Run_Folder& f) { Make_Socket(f, "pile.inp"); },
       "{}/pile.inp",
       "quarn-run: cannot read the input file {}/pile.inp: a socket, not a regular file\n"},
      {"a named pipe as the report",
       [](const Temp_Run_Folder& f) {
         f.Write_File("pile.inp", kMinimalInput);
         Make_Pipe(f, "pile.out");
       },
       "{}/pile.inp",
       "quarn-run: cannot write the output file {}/pile.out: a named pipe, which the engine "
       "does not write\n"},
      {"a socket as the plot file",
       [](const Temp_Run_Folder& f) {
         f.Write_File("pile.inp", kMinimalInput);
         Make_Socket(f, "pile.plot");
       },
       "{}/pile.inp",
       "quarn-run: cannot write the output file {}/pile.plot: a socket, which the engine does "
       "not write\n"},
      {"a message file linked into a missing folder",
       [](const Temp_Run_Folder& f) {
         f.Write_File("pile.inp", kMinimalInput);
         fs::create_symlink("missing/pile.msg", f.Path() / "pile.msg");
       },
       "{}/pile.inp",
       "quarn-run: cannot write the output file {}/pile.msg: a symbolic link to "
       "{}/missing/pile.msg, whose folder cannot take it (No such file or directory)\n"},
      {"a report linked through a link into a missing folder",
       [](const Temp_Run_Folder& f) {
         f.Write_File("pile.inp", kMinimalInput);
         fs::create_directory(f.Path() / "out");
         fs::create_symlink("step", f.Path() / "out" / "pile.out");
         fs::create_symlink("/nonexistent-folder/pile.out", f.Path() / "out" / "step");
       },
       "{}/pile.inp --out {}/out",
       "quarn-run: cannot write the output file {}/out/pile.out: a symbolic link to "
       "/nonexistent-folder/pile.out, whose folder cannot take it (No such file or directory)\n"},
      {"-C whose NAMES.DAT names a named pipe as the plot file",
       [](const Temp_Run_Folder& f) {
         Write_Names(f, "run", "run.inp");
         f.Write_File("run/run.inp", kMinimalInput);
         Make_Pipe(f, "run/run.plot");
       },
       "-C {}/run",
       "quarn-run: cannot write the output file {}/run/run.plot: a named pipe, which the engine "
       "does not write\n"},
  };
  for (const Refusal_Case& c : kCases) Expect_Refusal(c, false);
}

// The files the host opens itself, NAMES.DAT and M_vs_EI_report_names.txt
// (compared before they are replaced, or read with -C), must be regular
// files: a symbolic link that -C would read is not followed (its target is
// neither read, written nor created), a named pipe is not waited on. A
// symbolic link by a name file's name is replaced when the host writes the
// pair (NameFiles.LinksByTheNamesOfTheNameFilesAreReplacedNotFollowed).
TEST(HostRefusals, NameFilesOfOtherKinds) {
  auto With_Input = [](const std::function<void(const Temp_Run_Folder&)>& Then) {
    return [Then](const Temp_Run_Folder& f) {
      f.Write_File("pile.inp", kMinimalInput);
      Then(f);
    };
  };
  auto With_Names = [](const std::function<void(const Temp_Run_Folder&)>& Then) {
    return [Then](const Temp_Run_Folder& f) {
      Write_Names(f, "run", "run.inp");
      f.Write_File("run/run.inp", kMinimalInput);
      Then(f);
    };
  };
  const Refusal_Case kCases[] = {
      {"a named pipe as NAMES.DAT",
       With_Input([](const Temp_Run_Folder& f) { Make_Pipe(f, "NAMES.DAT"); }), "{}/pile.inp",
       "quarn-run: cannot replace {}/NAMES.DAT: a named pipe, not a regular file\n"},
      {"a folder as NAMES.DAT",
       With_Input([](const Temp_Run_Folder& f) { fs::create_directory(f.Path() / "NAMES.DAT"); }),
       "{}/pile.inp", "quarn-run: cannot replace {}/NAMES.DAT: Is a directory\n"},
      {"a named pipe as M_vs_EI_report_names.txt",
       With_Input([](const Temp_Run_Folder& f) { Make_Pipe(f, "M_vs_EI_report_names.txt"); }),
       "{}/pile.inp",
       "quarn-run: cannot replace {}/M_vs_EI_report_names.txt: a named pipe, not a regular "
       "file\n"},
      {"-C on a named pipe as NAMES.DAT",
       With_Names([](const Temp_Run_Folder& f) {
         fs::remove(f.Path() / "run" / "NAMES.DAT");
         Make_Pipe(f, "run/NAMES.DAT");
       }),
       "-C {}/run", "quarn-run: cannot read {}/run/NAMES.DAT: a named pipe, not a regular file\n"},
      {"-C on NAMES.DAT a link to a names file",
       With_Names([](const Temp_Run_Folder& f) {
         fs::rename(f.Path() / "run" / "NAMES.DAT", f.Path() / "run" / "names.txt");
         fs::create_symlink("names.txt", f.Path() / "run" / "NAMES.DAT");
       }),
       "-C {}/run",
       "quarn-run: cannot read {}/run/NAMES.DAT: a symbolic link, not a regular file\n"},
      {"-C on M_vs_EI_report_names.txt a link to an endless device",
       With_Names([](const Temp_Run_Folder& f) {
         fs::remove(f.Path() / "run" / "M_vs_EI_report_names.txt");
         fs::create_symlink("/dev/urandom", f.Path() / "run" / "M_vs_EI_report_names.txt");
       }),
       "-C {}/run",
       "quarn-run: cannot read {}/run/M_vs_EI_report_names.txt: a symbolic link, not a regular "
       "file\n"},
      {"-C on a named pipe as M_vs_EI_report_names.txt",
       With_Names([](const Temp_Run_Folder& f) {
         fs::remove(f.Path() / "run" / "M_vs_EI_report_names.txt");
         Make_Pipe(f, "run/M_vs_EI_report_names.txt");
       }),
       "-C {}/run",
       "quarn-run: cannot read {}/run/M_vs_EI_report_names.txt: a named pipe, not a regular "
       "file\n"},
      {"-C without M_vs_EI_report_names.txt",
       With_Names([](const Temp_Run_Folder& f) {
         fs::remove(f.Path() / "run" / "M_vs_EI_report_names.txt");
       }),
       "-C {}/run",
       "quarn-run: cannot read {}/run/M_vs_EI_report_names.txt: No such file or directory\n"},
  };
  for (const Refusal_Case& c : kCases) Expect_Refusal(c, false);
}

// Run files that would overwrite one another are refused before the engine
// runs, with -C as in the first form (the engine would end with runtime
// error 62): an output that is the input, by its name or another, an output
// that is another output, and an input that leads to a name file, which the
// host replaces. An output that is the input is advised on as the form names
// it: with -C by its line of NAMES.DAT (-C takes no --out), else after the
// input.
TEST(HostRefusals, RunFilesThatWouldOverwriteOneAnother) {
  auto With_Names = [](const std::string& Names) {
    return [Names](const Temp_Run_Folder& f) {
      Write_Names(f, "run", "run.inp");
      f.Write_File("run/run.inp", kMinimalInput);
      f.Write_File("run/NAMES.DAT", Names);
    };
  };
  const Refusal_Case kCases[] = {
      {"-C with the report the input", With_Names("run.inp\nrun.inp\nrun.plot\nrun.msg\n"),
       "-C {}/run",
       "quarn-run: the output file run.inp would replace the input file; give it another name "
       "on line 2 of NAMES.DAT\n"},
      {"-C with the plot file the report", With_Names("run.inp\nrun.out\nrun.out\nrun.msg\n"),
       "-C {}/run",
       "quarn-run: the output file run.out would replace the output file run.out; give the "
       "outputs other names\n"},
      {"-C with the run messages the input by another name",
       With_Names("run.inp\nrun.out\nrun.plot\n./run.inp\n"), "-C {}/run",
       "quarn-run: the output file ./run.inp would replace the input file; give it another "
       "name on line 4 of NAMES.DAT\n"},
      {"an input named as its own report",
       [](const Temp_Run_Folder& f) { f.Write_File("run.out", kMinimalInput); }, "{}/run.out",
       "quarn-run: the output file run.out would replace the input file; rename the input or "
       "use --out DIR\n"},
      {"-C with the report a link to the plot file",
       [](const Temp_Run_Folder& f) {
         Write_Names(f, "run", "run.inp");
         f.Write_File("run/run.inp", kMinimalInput);
         fs::create_symlink("run.plot", f.Path() / "run" / "run.out");
       },
       "-C {}/run",
       "quarn-run: the output file run.plot would replace the output file run.out; give the "
       "outputs other names\n"},
      {"an input that is a link to NAMES.DAT",
       [](const Temp_Run_Folder& f) {
         f.Write_File("NAMES.DAT", kMinimalInput);
         fs::create_symlink("NAMES.DAT", f.Path() / "pile.inp");
       },
       "{}/pile.inp",
       "quarn-run: the input file {}/pile.inp leads to NAMES.DAT of the run folder, which the "
       "host replaces; give it another name\n"},
      {"an input named M_vs_EI_report_names.txt",
       [](const Temp_Run_Folder& f) { f.Write_File("M_vs_EI_report_names.txt", kMinimalInput); },
       "{}/M_vs_EI_report_names.txt",
       "quarn-run: the input file must not be named M_vs_EI_report_names.txt\n"},
  };
  for (const Refusal_Case& c : kCases) Expect_Refusal(c, false);
}

// The host prints its lines on its standard output and error after the
// engine has written the outputs: an output (a moment-curvature file
// included) that is the file one of those streams goes to would have its
// beginning overwritten, so it is refused in both forms, the engine never
// run and the file left as the shell left it: the refusal goes to the other
// stream, and nowhere when both streams are files of the run. A stream that
// goes to /dev/null holds nothing, and outputs named /dev/null run.
TEST(HostRefusals, OutputsThatAreTheHostsOwnStreams) {
  const std::string kStdout =
      "quarn-run: the output file {} is the host's standard output, where quarn-run prints the "
      "run's files and result; give the outputs other names or send that stream elsewhere\n";
  const std::string kStderr =
      "quarn-run: the output file {} is the host's standard error, where quarn-run writes its "
      "messages; give the outputs other names or send that stream elsewhere\n";
  struct Case {
    const char* Name;
    const char* Names;      // NAMES.DAT of run/ for -C; nullptr for the first form
    const char* Arguments;  // the shell's redirections included
    const char* Output;     // the output named in the line
    const std::string& Line;
    bool b_Said;              // whether the line reaches the test's pipe (the other stream)
    const char* Stream_File;  // the file the stream goes to, which the shell emptied
  };
  const Case kCases[] = {
      {"-C with the report /dev/stdout, both streams a file",
       "run.inp\n/dev/stdout\nrun.plot\nrun.msg\n", "-C {}/run >{}/host.txt 2>&1",
       "/dev/stdout", kStdout, false, "host.txt"},
      {"-C with the run messages /dev/stderr, standard error a file",
       "run.inp\nrun.out\nrun.plot\n/dev/stderr\n", "-C {}/run 2>{}/host.txt", "/dev/stderr",
       kStderr, true, "host.txt"},
      {"the report the file standard output goes to", nullptr, "{}/run/run.inp >{}/run/run.out",
       "run.out", kStdout, true, "run/run.out"},
      {"a moment-curvature file the file standard output goes to", nullptr,
       "{}/run/run.inp >{}/run/run_M_vs_EI_001.txt", "run_M_vs_EI_001.txt", kStdout, true,
       "run/run_M_vs_EI_001.txt"},
      {"-C with a moment-curvature file the file standard error goes to",
       "run.inp\nrun.out\nrun.plot\nrun.msg\n", "-C {}/run 2>{}/run/run_001.txt",
       "run_001.txt", kStderr, true, "run/run_001.txt"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Write_Names(Folder, "run", "run.inp");
    Folder.Write_File("run/run.inp", kMinimalInput);
    if (c.Names != nullptr) Folder.Write_File("run/NAMES.DAT", c.Names);
    const Host_Result r = Run_Host(With_Folder(c.Arguments, Folder.Path()));
    EXPECT_EQ(r.i_Exit, 4) << r.Output;
    EXPECT_EQ(r.Output, c.b_Said ? With_Folder(c.Line, c.Output) : "");
    // Neither the engine nor the host wrote into the file the stream goes to.
    EXPECT_EQ(Folder.Read_File(c.Stream_File), "");
    EXPECT_FALSE(Folder.Exists("run/run.msg"));
    EXPECT_EQ(Folder.Read_File("run/run.out"), "");
  }
  Temp_Run_Folder Folder;
  Write_Names(Folder, "run", "run.inp");
  Folder.Write_File("run/run.inp", kMinimalInput);
  Folder.Write_File("run/NAMES.DAT", "run.inp\n/dev/stdout\n/dev/null\nrun.msg\n");
  const Host_Result r = Run_Host(With_Folder("-C {}/run >/dev/null", Folder.Path()));
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_TRUE(Contains(Folder.Read_File("run/run.msg"), "The analysis ended normally."));
}

// A standard output or error that is a file of the run would take the
// host's lines: the input (quarn-run pile.inp >> pile.inp) would change
// under the run, a name file (quarn-run -C . >> M_vs_EI_report_names.txt)
// would give the next run "QGO result: 0" as a name, and an output of an
// earlier run (quarn-run pile.inp 2>> pile.out, or 2<> pile.out, which
// writes over its first bytes) would get the refusal in place of its own
// text. Refused in both forms, the engine never run, and no line of the host
// written into such a file, the refusal's own included, whatever check
// refuses the run: it goes to the other stream, or nowhere when both are
// files of the run. That holds for a refusal made before the host has its
// paths: of the input itself (missing, a named pipe, a name ending in a
// slash), known then by the names the command line gives, or, with -C, of a
// NAMES.DAT it cannot use (NAMES.DAT itself standard error included), the
// run's files then being whatever of the name files can be read as the
// engine reads them (the lines after one past 256 characters, the curve
// names); past a line longer than the engine's 1,024 characters the names
// are unknown, and any file a stream keeps may be one of the run's; and for
// a refusal of the curve names, by the names NAMES.DAT gives. Every file of
// the folder stays as it was, byte for byte.
TEST(HostRefusals, RunFilesThatAreTheHostsOwnStreams) {
  const std::string kStdout =
      " is the host's standard output, where quarn-run prints the run's files and result; send "
      "that stream elsewhere\n";
  const std::string kStderr =
      " is the host's standard error, where quarn-run writes its messages; send that stream "
      "elsewhere\n";
  const std::string kOutputStdout =
      " is the host's standard output, where quarn-run prints the run's files and result; give "
      "the outputs other names or send that stream elsewhere\n";
  const std::string kOutputStderr =
      " is the host's standard error, where quarn-run writes its messages; give the outputs "
      "other names or send that stream elsewhere\n";
  // The host's refusals of a missing input and of a NAMES.DAT it cannot use.
  const std::string kNoInput = "quarn-run: cannot read the input file {}/run/";
  const std::string kNoNames = "quarn-run: cannot read {}/run/NAMES.DAT: ";
  const std::string kNoCurves = "quarn-run: cannot read {}/run/M_vs_EI_report_names.txt: ";
  const std::string kLongLine = "quarn-run: cannot use {}/run/NAMES.DAT: its line ";
  const std::string kLongLineEnd =
      " is longer than 256 characters, which the engine cannot read (it begins \"" +
      std::string(40, 'x') + "...\")\n";
  using Change = std::function<void(const Temp_Run_Folder&)>;
  // NAMES.DAT with its line `i_Line` a name of `i_Length` characters.
  auto Long_Line = [](int i_Line, std::size_t i_Length = 300) -> Change {
    return [i_Line, i_Length](const Temp_Run_Folder& f) {
      const char* kNames[] = {"run.inp", "run.out", "run.plot", "run.msg"};
      std::string Names;
      for (int i = 1; i <= 4; ++i) {
        Names += (i == i_Line ? std::string(i_Length, 'x') : kNames[i - 1]) + std::string("\n");
      }
      f.Write_File("run/NAMES.DAT", Names);
    };
  };
  // NAMES.DAT whose line 4 is "run.msg" padded with blanks past the
  // engine's bound on a line.
  const Change Padded_Line_4 = [](const Temp_Run_Folder& f) {
    f.Write_File("run/NAMES.DAT", "run.inp\nrun.out\nrun.plot\nrun.msg" +
                                      std::string(1100, ' ') + "\n");
  };
  struct Case {
    const char* Name;
    const char* Arguments;  // the shell's redirections included; {} the folder
    std::string Line;       // what the test's pipe gets, {} the folder; "" for nothing
    Change Prepare = nullptr;  // made to the fixture before the run
  };
  const Case kCases[] = {
      {"the input, standard output appended to it", "{}/run/run.inp >>{}/run/run.inp",
       "quarn-run: the input file run.inp" + kStdout},
      {"NAMES.DAT, standard output appended to it", "{}/run/run.inp >>{}/run/NAMES.DAT",
       "quarn-run: the name file NAMES.DAT" + kStdout},
      {"M_vs_EI_report_names.txt, standard output appended to it",
       "{}/run/run.inp >>{}/run/M_vs_EI_report_names.txt",
       "quarn-run: the name file M_vs_EI_report_names.txt" + kStdout},
      {"-C, the input", "-C {}/run >>{}/run/run.inp",
       "quarn-run: the input file run.inp" + kStdout},
      {"-C, NAMES.DAT", "-C {}/run >>{}/run/NAMES.DAT",
       "quarn-run: the name file NAMES.DAT" + kStdout},
      {"-C, M_vs_EI_report_names.txt", "-C {}/run >>{}/run/M_vs_EI_report_names.txt",
       "quarn-run: the name file M_vs_EI_report_names.txt" + kStdout},
      {"NAMES.DAT by a second name of it", "{}/run/run.inp >>{}/run/names-copy",
       "quarn-run: the name file NAMES.DAT" + kStdout},
      {"an input given through a symbolic link", "{}/run/link.inp >>{}/run/run.inp",
       "quarn-run: the input file link.inp" + kStdout},
      // The refusal goes to standard output, which is no such file.
      {"the input, standard error appended to it", "{}/run/run.inp 2>>{}/run/run.inp",
       "quarn-run: the input file run.inp" + kStderr},
      {"-C, M_vs_EI_report_names.txt, standard error appended to it",
       "-C {}/run 2>>{}/run/M_vs_EI_report_names.txt",
       "quarn-run: the name file M_vs_EI_report_names.txt" + kStderr},
      {"an input given through a symbolic link, standard error appended to its target",
       "{}/run/link.inp 2>>{}/run/run.inp", "quarn-run: the input file link.inp" + kStderr},
      // Refused while the paths are planned: the input is the name file.
      {"the input NAMES.DAT, standard error appended to it",
       "{}/run/NAMES.DAT 2>>{}/run/NAMES.DAT",
       "quarn-run: the input file must not be named NAMES.DAT\n"},
      {"the report, standard error appended to it", "{}/run/run.inp 2>>{}/run/run.out",
       "quarn-run: the output file run.out" + kOutputStderr},
      {"the report, standard error read and written", "{}/run/run.inp 2<>{}/run/run.out",
       "quarn-run: the output file run.out" + kOutputStderr},
      {"the plot file, standard error appended to it", "{}/run/run.inp 2>>{}/run/run.plot",
       "quarn-run: the output file run.plot" + kOutputStderr},
      {"the run messages, standard error read and written", "{}/run/run.inp 2<>{}/run/run.msg",
       "quarn-run: the output file run.msg" + kOutputStderr},
      {"a moment-curvature file, standard error appended to it",
       "{}/run/run.inp 2>>{}/run/run_M_vs_EI_001.txt",
       "quarn-run: the output file run_M_vs_EI_001.txt" + kOutputStderr},
      {"the report, standard output read and written", "{}/run/run.inp 1<>{}/run/run.out",
       "quarn-run: the output file run.out" + kOutputStdout},
      {"-C, the report, standard error appended to it", "-C {}/run 2>>{}/run/run.out",
       "quarn-run: the output file run.out" + kOutputStderr},
      {"-C, the plot file, standard error read and written", "-C {}/run 2<>{}/run/run.plot",
       "quarn-run: the output file run.plot" + kOutputStderr},
      {"-C, the run messages, standard error appended to it", "-C {}/run 2>>{}/run/run.msg",
       "quarn-run: the output file run.msg" + kOutputStderr},
      {"-C, a moment-curvature file, standard error read and written",
       "-C {}/run 2<>{}/run/run_001.txt",
       "quarn-run: the output file run_001.txt" + kOutputStderr},
      // Nowhere to say it: the exit status alone does.
      {"the input, both streams appended to it", "{}/run/run.inp >>{}/run/run.inp 2>&1", ""},
      {"-C, NAMES.DAT, both streams appended to it", "-C {}/run >>{}/run/NAMES.DAT 2>&1", ""},
      {"the report and the run messages, one stream each",
       "{}/run/run.inp >>{}/run/run.out 2>>{}/run/run.msg", ""},
      {"the input and a moment-curvature file, one stream each",
       "{}/run/run.inp >>{}/run/run.inp 2<>{}/run/run_M_vs_EI_001.txt", ""},
      {"-C, the plot file, both streams read and written", "-C {}/run 1<>{}/run/run.plot 2>&1",
       ""},
      {"-C, a moment-curvature file and NAMES.DAT, one stream each",
       "-C {}/run >>{}/run/run_001.txt 2>>{}/run/NAMES.DAT", ""},
      // A curve name that is a symbolic link leads to the file the engine
      // would write, and that file is the stream's.
      {"-C, a moment-curvature file a link to the file standard output goes to",
       "-C {}/run >>{}/run/F.txt", "quarn-run: the output file c1.txt" + kOutputStdout,
       [](const Temp_Run_Folder& f) {
         f.Write_File("run/F.txt", "notes\n");
         fs::create_symlink("F.txt", f.Path() / "run" / "c1.txt");
         f.Write_File("run/M_vs_EI_report_names.txt", "run_001.txt\nc1.txt\n");
       }},
      // Refused before the paths are planned: the input, by the names the
      // command line gives.
      {"the input removed, standard error appended to its report",
       "{}/run/run.inp 2>>{}/run/run.out", kNoInput + "run.inp: No such file or directory\n",
       [](const Temp_Run_Folder& f) { fs::remove(f.Path() / "run" / "run.inp"); }},
      {"a missing input, standard error appended to NAMES.DAT",
       "{}/run/gone.inp 2>>{}/run/NAMES.DAT", kNoInput + "gone.inp: No such file or directory\n"},
      {"a missing input with --out, standard error appended to NAMES.DAT of that folder",
       "{}/gone.inp --out {}/run 2>>{}/run/NAMES.DAT",
       "quarn-run: cannot read the input file {}/gone.inp: No such file or directory\n"},
      {"a named pipe as the input, standard error appended to its moment-curvature file",
       "{}/run/run.inp 2>>{}/run/run_M_vs_EI_001.txt",
       kNoInput + "run.inp: a named pipe, not a regular file\n",
       [](const Temp_Run_Folder& f) {
         fs::remove(f.Path() / "run" / "run.inp");
         Make_Pipe(f, "run/run.inp");
       }},
      // -C with a NAMES.DAT it refuses: whatever of the name files can be read.
      {"-C without NAMES.DAT, standard error appended to a moment-curvature file",
       "-C {}/run 2>>{}/run/run_001.txt", kNoNames + "No such file or directory\n",
       [](const Temp_Run_Folder& f) { fs::remove(f.Path() / "run" / "NAMES.DAT"); }},
      {"-C with NAMES.DAT a named pipe, standard error appended to a moment-curvature file",
       "-C {}/run 2>>{}/run/run_001.txt", kNoNames + "a named pipe, not a regular file\n",
       [](const Temp_Run_Folder& f) {
         fs::remove(f.Path() / "run" / "NAMES.DAT");
         Make_Pipe(f, "run/NAMES.DAT");
       }},
      {"-C with line 3 of NAMES.DAT too long, standard error appended to the run messages",
       "-C {}/run 2>>{}/run/run.msg", kLongLine + "3" + kLongLineEnd, Long_Line(3)},
      {"-C with line 1 of NAMES.DAT too long, standard error appended to NAMES.DAT",
       "-C {}/run 2>>{}/run/NAMES.DAT", kLongLine + "1" + kLongLineEnd, Long_Line(1)},
      // Past the 1,024 characters at which the engine's reader stops, the
      // lines after it are unknown (the line may run on for ever, or grow):
      // any file a stream keeps may be of the run, one it names or not.
      {"-C with line 1 of NAMES.DAT 1,025 characters, standard error appended to the report",
       "-C {}/run 2>>{}/run/run.out", kLongLine + "1" + kLongLineEnd, Long_Line(1, 1025)},
      {"-C with line 2 of NAMES.DAT 1,025 characters, standard error appended to the plot file",
       "-C {}/run 2>>{}/run/run.plot", kLongLine + "2" + kLongLineEnd, Long_Line(2, 1025)},
      {"-C with line 3 of NAMES.DAT a megabyte, standard error appended to a file it names "
       "nowhere",
       "-C {}/run 2>>{}/run/notes.txt", kLongLine + "3" + kLongLineEnd,
       [Long_Line](const Temp_Run_Folder& f) {
         Long_Line(3, 1u << 20)(f);
         f.Write_File("run/notes.txt", "notes\n");
       }},
      {"-C with line 1 of NAMES.DAT 1,025 characters, both streams appended to a file it names "
       "nowhere",
       "-C {}/run >>{}/run/notes.txt 2>&1", "",
       [Long_Line](const Temp_Run_Folder& f) {
         Long_Line(1, 1025)(f);
         f.Write_File("run/notes.txt", "notes\n");
       }},
      // Line 4 as the others: a run-message name padded with blanks past
      // the bound may be the run's own, so no file a stream keeps is safe.
      {"-C with line 4 of NAMES.DAT the run messages' name padded with blanks to 1,107 "
       "characters, standard error appended to the run messages",
       "-C {}/run 2>>{}/run/run.msg",
       kLongLine + "4 is longer than 256 characters, which the engine cannot read (it begins "
                   "\"run.msg" + std::string(33, ' ') + "...\")\n",
       Padded_Line_4},
      {"-C with line 4 of NAMES.DAT the run messages' name padded with blanks to 1,107 "
       "characters, standard output appended to the report and standard error to the run "
       "messages",
       "-C {}/run >>{}/run/run.out 2>>{}/run/run.msg", "", Padded_Line_4},
      // The engine reads no name padded with blanks past its line: nor does
      // the refusal's look, which cannot know the names after it.
      {"-C with the report name padded with blanks to 2,000 characters after a long line 1, "
       "standard error appended to the plot file",
       "-C {}/run 2>>{}/run/run.plot", kLongLine + "1" + kLongLineEnd,
       [](const Temp_Run_Folder& f) {
         f.Write_File("run/NAMES.DAT", std::string(300, 'x') + "\nrun.out" +
                                           std::string(1993, ' ') + "\nrun.plot\nrun.msg\n");
       }},
      // Read as the engine reads: one byte-order mark opening the file is
      // dropped, not a second.
      {"-C with NAMES.DAT opening with two byte-order marks and a long line 2, standard error "
       "appended to the input it names",
       "-C {}/run 2>>'{}/run/\xEF\xBB\xBFrun.inp'", kLongLine + "2" + kLongLineEnd,
       [](const Temp_Run_Folder& f) {
         f.Write_File("run/\xEF\xBB\xBFrun.inp", kMinimalInput);
         f.Write_File("run/NAMES.DAT", "\xEF\xBB\xBF\xEF\xBB\xBFrun.inp\n" +
                                           std::string(300, 'x') + "\nrun.plot\nrun.msg\n");
       }},
      // -C refusing the curve names: the run's files are those NAMES.DAT names.
      {"-C without M_vs_EI_report_names.txt, standard error appended to the report",
       "-C {}/run 2>>{}/run/run.out", kNoCurves + "No such file or directory\n",
       [](const Temp_Run_Folder& f) {
         fs::remove(f.Path() / "run" / "M_vs_EI_report_names.txt");
       }},
      {"-C with M_vs_EI_report_names.txt a named pipe, standard error appended to the input",
       "-C {}/run 2>>{}/run/run.inp", kNoCurves + "a named pipe, not a regular file\n",
       [](const Temp_Run_Folder& f) {
         fs::remove(f.Path() / "run" / "M_vs_EI_report_names.txt");
         Make_Pipe(f, "run/M_vs_EI_report_names.txt");
       }},
      // An input named with a trailing slash, or "/.", is the file before
      // it, which the refusal names as given: its outputs are the run's.
      {"the input named with a trailing slash from the working folder, standard error appended "
       "to its report",
       "run/run.inp/ 2>>run/run.out",
       "quarn-run: cannot read the input file run/run.inp/: Not a directory\n"},
      {"a folder as the input named with a trailing slash, standard error appended to its run "
       "messages",
       "{}/run/run.inp/ 2>>{}/run/run.msg", kNoInput + "run.inp/: Is a directory\n",
       [](const Temp_Run_Folder& f) {
         fs::remove(f.Path() / "run" / "run.inp");
         fs::create_directory(f.Path() / "run" / "run.inp");
       }},
      {"the input named with \"/.\" and --out, standard error appended to a moment-curvature "
       "file there",
       "{}/run/run.inp//./ --out {}/run 2>>{}/run/run_M_vs_EI_001.txt",
       kNoInput + "run.inp//./: Not a directory\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Write_Names(Folder, "run", "run.inp");
    Folder.Write_File("run/run.inp", kMinimalInput);
    // Outputs of an earlier run, of either form.
    for (const char* Output : {"run.out", "run.plot", "run.msg", "run_001.txt",
                               "run_M_vs_EI_001.txt"}) {
      Folder.Write_File(std::string("run/") + Output, std::string("an earlier ") + Output + "\n");
    }
    fs::create_hard_link(Folder.Path() / "run" / "NAMES.DAT", Folder.Path() / "run" / "names-copy");
    fs::create_symlink("run.inp", Folder.Path() / "run" / "link.inp");
    if (c.Prepare) c.Prepare(Folder);
    const std::map<std::string, std::string> Before = Snapshot_Of(Folder.Path());
    const Host_Result r = Run_Host(With_Folder(c.Arguments, Folder.Path()));
    EXPECT_EQ(r.i_Exit, 4) << r.Output;
    EXPECT_EQ(r.Output, With_Folder(c.Line, Folder.Path()));
    EXPECT_EQ(Snapshot_Of(Folder.Path()), Before);
  }
}

// With -C the host reads no more of NAMES.DAT than the engine uses: a line
// whose name runs past 256 characters is refused as soon as that shows,
// naming its number and showing its first 40 characters only, however long
// it is (a 20 MB line, or a short name padded past the engine's line bound).
TEST(HostRefusals, OverlongNamesLinesAreRefusedUnread) {
  const std::string Line_Start = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";  // 40 characters
  const Refusal_Case kCases[] = {
      {"one endless line",
       [](const Temp_Run_Folder& f) {
         fs::create_directory(f.Path() / "run");
         f.Write_File("run/NAMES.DAT", std::string(20u << 20, 'a'));
         f.Write_File("run/M_vs_EI_report_names.txt", "run_001.txt\n");
       },
       "-C {}/run",
       "quarn-run: cannot use {}/run/NAMES.DAT: its line 1 is longer than 256 characters, which "
       "the engine cannot read (it begins \"" + Line_Start + "...\")\n"},
      {"a plot name of 257 characters",
       [](const Temp_Run_Folder& f) {
         Write_Names(f, "run", "run.inp");
         f.Write_File("run/NAMES.DAT",
                      "run.inp\r\nrun.out\r\n" + std::string(257, 'p') + "\r\nrun.msg\r\n");
       },
       "-C {}/run",
       "quarn-run: cannot use {}/run/NAMES.DAT: its line 3 is longer than 256 characters, which "
       "the engine cannot read (it begins \"" + std::string(40, 'p') + "...\")\n"},
      // The engine reads a name line of at most 1024 characters: blanks past
      // the name are dropped up to there, and a longer line is no name.
      {"a report name padded with blanks to 1025 characters",
       [](const Temp_Run_Folder& f) {
         Write_Names(f, "run", "run.inp");
         f.Write_File("run/NAMES.DAT",
                      "run.inp\nrun.out" + std::string(1018, ' ') + "\nrun.plot\nrun.msg\n");
       },
       "-C {}/run",
       "quarn-run: cannot use {}/run/NAMES.DAT: its line 2 is longer than 256 characters, which "
       "the engine cannot read (it begins \"run.out                                 ...\")\n"},
  };
  for (const Refusal_Case& c : kCases) Expect_Refusal(c, false);
}

// A -C run refused for a long line of NAMES.DAT reads no more of it than
// the engine would, to know which files of the run its standard streams
// are: a line that runs over a hole of a terabyte (a sparse file, never
// written there) stops the look after 1,024 characters, as the engine's
// reading stops. The names after it are then unknown, so the refusal keeps
// out of a file that standard error appends to, though no name read names
// it, and goes to standard output.
TEST(HostRefusals, ANamesLineOverAHoleStopsTheLookAtTheEnginesBound) {
  Temp_Run_Folder Folder;
  Write_Names(Folder, "run", "run.inp");
  Folder.Write_File("run/run.inp", kMinimalInput);
  Folder.Write_File("run/notes.txt", "notes\n");
  constexpr off_t kHole = off_t{1} << 40;  // bytes: a terabyte, never written
  const std::string Names = (Folder.Path() / "run" / "NAMES.DAT").string();
  {
    const int File = ::open(Names.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(File, 0);
    const std::string Head = "run.inp\nrun.out";
    const std::string Tail = "\nrun.plot\nrun.msg\n";
    const bool b_Written =
        ::write(File, Head.data(), Head.size()) == static_cast<ssize_t>(Head.size()) &&
        ::pwrite(File, Tail.data(), Tail.size(), kHole) == static_cast<ssize_t>(Tail.size());
    // A file system that keeps no holes, or none so large, cannot show it.
    const off_t First_Hole = b_Written ? ::lseek(File, 0, SEEK_HOLE) : -1;
    const bool b_Hole = First_Hole >= 0 && First_Hole < kHole;
    ::close(File);
    if (!b_Hole) GTEST_SKIP() << "the file system keeps no hole of a terabyte";
  }
  // Read byte for byte, the hole would take an hour or more.
  constexpr unsigned kTimeLimit = 30;  // seconds, ample for a sanitizer build
  const std::string Run = (Folder.Path() / "run").string();
  const Host_Result r = Run_Host("-C " + Run + " 2>>" + Run + "/notes.txt", QUARN_HOST_PATH,
                                 kTimeLimit);
  EXPECT_EQ(r.i_Exit, 4);
  std::string Zeros;
  for (int i = 0; i < 33; ++i) Zeros += "\\x00";
  EXPECT_EQ(r.Output, "quarn-run: cannot use " + Run +
                          "/NAMES.DAT: its line 2 is longer than 256 characters, which the "
                          "engine cannot read (it begins \"run.out" + Zeros + "...\")\n");
  EXPECT_EQ(Folder.Read_File("run/notes.txt"), "notes\n");
}

// Files the user may not read or write. Run as root, whom file modes do not
// bind, the host runs as the user nobody. A refusal goes into no file of the
// run that a standard stream is, here one the user may write only: an input
// it may not read (named from the working folder, with --out too), and a
// run folder, which the host neither writes nor locks, whose name files it
// can read.
TEST(HostRefusals, FilesThatMayNotBeReadOrWritten) {
  const fs::perms kReadWrite = fs::perms::owner_read | fs::perms::owner_write |
                               fs::perms::group_read | fs::perms::group_write |
                               fs::perms::others_read | fs::perms::others_write;
  // A -C run folder of mode `Mode` whose files any user may read and write.
  auto Shared_Run_Folder = [kReadWrite](fs::perms Mode) {
    return [kReadWrite, Mode](const Temp_Run_Folder& f) {
      Write_Names(f, "run", "run.inp");
      f.Write_File("run/run.inp", kMinimalInput);
      f.Write_File("run/run.out", "an earlier run.out\n");
      for (const fs::directory_entry& Entry : fs::directory_iterator(f.Path() / "run")) {
        Set_Mode(Entry.path(), kReadWrite);
      }
      Set_Mode(f.Path() / "run", Mode);
    };
  };
  auto Write_Only_Input = [](const Temp_Run_Folder& f) {
    f.Write_File("pile.inp", kMinimalInput);
    Set_Mode(f.Path() / "pile.inp",
             fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
  };
  const fs::perms kNoWrite = fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write |
                                                fs::perms::others_write);
  const fs::perms kNoRead = fs::perms::all & ~(fs::perms::owner_read | fs::perms::group_read |
                                               fs::perms::others_read);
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
      {"an input that may only be written, standard error appended to it", Write_Only_Input,
       "{}/pile.inp 2>>{}/pile.inp",
       "quarn-run: cannot read the input file {}/pile.inp: Permission denied\n"},
      {"an input that may only be written, named from the working folder with --out, standard "
       "error appended to it",
       Write_Only_Input, "pile.inp --out {}/out 2>>pile.inp",
       "quarn-run: cannot read the input file pile.inp: Permission denied\n"},
      {"-C on a folder that takes no new file, standard error appended to its report",
       Shared_Run_Folder(kNoWrite), "-C {}/run 2>>{}/run/run.out",
       "quarn-run: cannot write in the run folder {}/run: Permission denied\n"},
      {"-C on a folder that may not be read, so not locked, standard error appended to its "
       "report",
       Shared_Run_Folder(kNoRead), "-C {}/run 2>>{}/run/run.out",
       "quarn-run: cannot lock the run folder {}/run: Permission denied\n"},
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
