// Output units on disk: an existing file is rewritten in place, and nothing of its old text survives.
#include "base/output_unit.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/test_seams.hpp"
#include "run/quarn.h"
#include "tests/support/child_process.hpp"
#include "tests/support/minimal_input.hpp"
#include "tests/support/output_seams.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

std::string Read_Whole(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

void Write_Whole(const std::string& Path, const std::string& Text) {
  std::ofstream(Path, std::ios::binary) << Text;
}

ino_t File_Number(const std::string& Path) {
  struct stat Status {};
  stat(Path.c_str(), &Status);
  return Status.st_ino;
}

// True when the text holds nothing but line feeds.
bool Only_Line_Feeds(const std::string& Text) {
  return Text.find_first_not_of('\n') == std::string::npos;
}

// Writes `Lines` lines "line k" through a unit and closes it.
std::string Write_Lines_Through_Unit(const std::string& Path, int Lines) {
  Output_Unit Unit;
  Unit.Reset();
  EXPECT_TRUE(Unit.Open(Path, Decimal_Symbol::Point));
  std::string Expected;
  for (int k = 1; k <= Lines; ++k) {
    Unit.A("line ").I(k, 0).End_Line();
    Expected += "line " + std::to_string(k) + "\n";
  }
  Unit.Close();
  EXPECT_FALSE(Unit.Has_Failed());
  return Expected;
}

TEST(OutputUnit, ExistingFileHoldsExactlyTheNewTextAndKeepsItsIdentity) {
  struct Case {
    const char* Name;
    int i_Old_Bytes;  // -1: no file before
    int i_New_Lines;
  };
  const Case kCases[] = {
      {"no file before", -1, 3},
      {"old file longer", 200000, 3},
      {"old file shorter", 10, 5000},
      {"old file of the same length", 63, 9},  // "line 1\n" .. "line 9\n"
      {"nothing written over a long file", 50000, 0},
  };
  Temp_Run_Folder Folder;
  for (const Case& C : kCases) {
    SCOPED_TRACE(C.Name);
    const std::string Path = (Folder.Path() / "unit.txt").string();
    std::remove(Path.c_str());
    if (C.i_Old_Bytes >= 0) {
      std::string Old = "OLD RESULT 1.234E+05 ";
      while (Old.size() < static_cast<std::size_t>(C.i_Old_Bytes)) Old += Old;
      Old.resize(C.i_Old_Bytes);
      Write_Whole(Path, Old);
    }
    const ino_t Before = File_Number(Path);
    const std::string Expected = Write_Lines_Through_Unit(Path, C.i_New_Lines);
    EXPECT_EQ(Read_Whole(Path), Expected);
    if (C.i_Old_Bytes >= 0) {
      EXPECT_EQ(File_Number(Path), Before);
    }
  }
}

// Before the close, the file holds this run's lines and line feeds, never a
// line of the run before: a process that dies half way leaves no old result
// after its own lines.
TEST(OutputUnit, NoOldTextIsLeftWhileTheFileIsBeingWritten) {
  Temp_Run_Folder Folder;
  const std::string Path = (Folder.Path() / "report.out").string();
  const std::string Old(300000, 'X');
  Write_Whole(Path, Old);
  Output_Unit Unit;
  Unit.Reset();
  ASSERT_TRUE(Unit.Open(Path, Decimal_Symbol::Point));
  // Opened, the file keeps its old bytes but the last 4 KiB, as line feeds.
  std::string Open_Text = Read_Whole(Path);
  EXPECT_EQ(Open_Text.size(), Old.size() - 4096);
  EXPECT_TRUE(Only_Line_Feeds(Open_Text));
  // Enough lines that several write buffers reach the file.
  for (int k = 1; k <= 10000; ++k) Unit.A("new line ").I(k, 0).End_Line();
  const std::string Midway = Read_Whole(Path);
  EXPECT_EQ(Midway.find('X'), std::string::npos);
  EXPECT_EQ(Midway.rfind("new line ", 0), 0u);
  // Starting again drops what reached the file as well.
  Unit.Rewind();
  const std::string Rewound = Read_Whole(Path);
  EXPECT_EQ(Rewound.find("new line"), std::string::npos);
  EXPECT_EQ(Rewound.find('X'), std::string::npos);
  Unit.A("only line").End_Line();
  Unit.Close();
  EXPECT_FALSE(Unit.Has_Failed());
  EXPECT_EQ(Read_Whole(Path), "only line\n");
}

TEST(OutputUnit, DeviceIsWrittenWithoutCutting) {
  Output_Unit Unit;
  Unit.Reset();
  ASSERT_TRUE(Unit.Open("/dev/null", Decimal_Symbol::Point));
  for (int k = 1; k <= 5000; ++k) Unit.A("x").I(k, 8).End_Line();
  Unit.Rewind();
  Unit.A("y").End_Line();
  Unit.Close();
  EXPECT_FALSE(Unit.Has_Failed());
}

// A terminal has no position to go back to: a rewind drops what is still
// buffered and writing goes on, without a failure ("Illegal seek"). What the
// terminal shows is read at the test's end of it.
TEST(OutputUnit, TerminalIsNotRewoundAndDoesNotFail) {
  const int i_Controller = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (i_Controller < 0 || ::grantpt(i_Controller) != 0 || ::unlockpt(i_Controller) != 0 ||
      ::ptsname(i_Controller) == nullptr) {
    if (i_Controller >= 0) ::close(i_Controller);
    GTEST_SKIP() << "no terminal device";
  }
  const std::string Device = ::ptsname(i_Controller);
  Output_Unit Unit;
  Unit.Reset();
  ASSERT_TRUE(Unit.Open(Device, Decimal_Symbol::Point));
  Unit.A("before the rewind").End_Line();
  Unit.Rewind();
  EXPECT_TRUE(Unit.Is_Open());
  Unit.A("after the rewind").End_Line();
  Unit.Close();
  EXPECT_FALSE(Unit.Has_Failed());
  EXPECT_EQ(Unit.Failure_Errno(), 0);
  // The terminal writes a carriage return before each line feed.
  std::string Shown;
  char Buffer[256];
  for (;;) {
    pollfd Wait{i_Controller, POLLIN, 0};
    constexpr int kWaitMs = 1000;  // the lines are there at once
    if (::poll(&Wait, 1, kWaitMs) != 1 || (Wait.revents & POLLIN) == 0) break;
    const ssize_t n = ::read(i_Controller, Buffer, sizeof Buffer);
    if (n <= 0) break;
    Shown.append(Buffer, static_cast<std::size_t>(n));
    if (Shown.find("after the rewind\r\n") != std::string::npos) break;
  }
  ::close(i_Controller);
  EXPECT_EQ(Shown, "after the rewind\r\n");
}

TEST(OutputUnit, FolderThatDoesNotExistCannotBeOpened) {
  Temp_Run_Folder Folder;
  Output_Unit Unit;
  Unit.Reset();
  EXPECT_FALSE(Unit.Open((Folder.Path() / "absent" / "x.out").string(), Decimal_Symbol::Point));
  EXPECT_FALSE(Unit.Is_Open());
  // The reason is kept for the run's message; nothing was written, so nothing failed.
  EXPECT_EQ(Unit.Failure_Errno(), ENOENT);
  EXPECT_FALSE(Unit.Has_Failed());
}

// A file whose last name is removed while the unit writes it takes every
// write and is gone at the close: the unit counts it as failed, as removed
// (no system error explains it), found by a flush as well as at the close. A
// file renamed, or with another link left, keeps its name and its text.
TEST(OutputUnit, FileRemovedWhileOpenIsAFailure) {
  struct Removal_Case {
    const char* Name;
    const char* Link;        // a second name made before the removal; nullptr: none
    const char* Moved_To;    // the file is renamed to this instead; nullptr: removed
    bool b_Flush_First;      // a flush after the removal must find it already
    bool b_Removed;
  };
  const Removal_Case kCases[] = {
      {"removed, found at the close", nullptr, nullptr, false, true},
      {"removed, found by a flush", nullptr, nullptr, true, true},
      {"renamed", nullptr, "moved.out", false, false},
      {"removed with another link left", "link.out", nullptr, true, false},
  };
  for (const Removal_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    const std::string Path = (Folder.Path() / "report.out").string();
    Output_Unit Unit;
    Unit.Reset();
    ASSERT_TRUE(Unit.Open(Path, Decimal_Symbol::Point));
    Unit.A("first line").End_Line();
    if (c.Link != nullptr) {
      ASSERT_EQ(::link(Path.c_str(), c.Link), 0);
    }
    if (c.Moved_To != nullptr) {
      ASSERT_EQ(std::rename(Path.c_str(), c.Moved_To), 0);
    } else {
      ASSERT_EQ(::unlink(Path.c_str()), 0);
    }
    Unit.A("second line").End_Line();
    if (c.b_Flush_First) {
      Unit.Flush();
      EXPECT_EQ(Unit.Has_Failed(), c.b_Removed);
    }
    Unit.Close();
    EXPECT_EQ(Unit.Has_Failed(), c.b_Removed);
    EXPECT_EQ(Unit.Was_Removed(), c.b_Removed);
    EXPECT_EQ(Unit.Failure_Errno(), 0);
    const char* Kept = c.Moved_To != nullptr ? c.Moved_To : c.Link;
    if (Kept != nullptr) {
      EXPECT_EQ(Folder.Read_File(Kept), "first line\nsecond line\n");
    }
    // Opened again under its name, the unit starts without the failure.
    ASSERT_TRUE(Unit.Open(Path, Decimal_Symbol::Point));
    Unit.Close();
    EXPECT_FALSE(Unit.Has_Failed());
    EXPECT_FALSE(Unit.Was_Removed());
  }
}

// A file whose link count is already 0 when the unit opens it (as every open
// file is on a file system that counts no links of open files; here a
// removed file reached through its descriptor's name) has lost no name while
// the unit wrote it: it is written, flushed and closed as any other.
TEST(OutputUnit, FileWithoutLinksWhenOpenedIsNoRemovedFile) {
  Temp_Run_Folder Folder;
  const std::string Path = (Folder.Path() / "report.out").string();
  const int fd = ::open(Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::unlink(Path.c_str()), 0);
  Output_Unit Unit;
  Unit.Reset();
  ASSERT_TRUE(Unit.Open("/proc/self/fd/" + std::to_string(fd), Decimal_Symbol::Point));
  Unit.A("first line").End_Line();
  Unit.Flush();
  EXPECT_FALSE(Unit.Has_Failed());
  Unit.A("second line").End_Line();
  Unit.Close();
  EXPECT_FALSE(Unit.Has_Failed());
  EXPECT_FALSE(Unit.Was_Removed());
  char Text[64] = {};
  const ssize_t n = ::pread(fd, Text, sizeof Text, 0);
  ::close(fd);
  EXPECT_EQ(std::string(Text, n > 0 ? static_cast<std::size_t>(n) : 0),
            "first line\nsecond line\n");
}

// An earlier file's end cut through its name ahead of the open is cut once:
// the open that follows under the same name leaves the file it cut alone
// but cuts the end of another file given the name in between, and an open
// of another name cuts its own file. What the open clears is line feeds.
TEST(OutputUnit, EndCutAheadOfTheOpenIsCutOnceAndOnlyOnTheFileCut) {
  struct Ahead_Case {
    const char* Name;
    bool b_Replaced;            // another file takes the name between the cut and the open
    const char* Opened;         // the name opened
    std::size_t i_Opened_Size;  // the size of the file opened, just after the open
    std::size_t i_Cut_Size;     // the size of report.out, just after the open
  };
  constexpr std::size_t kEarlier = 300000;  // bytes of report.out before the cut
  constexpr std::size_t kOther = 20000;     // bytes of the other file
  const Ahead_Case kCases[] = {
      {"the file cut is opened", false, "report.out", kEarlier - 4096, kEarlier - 4096},
      {"another file took the name", true, "report.out", kOther - 4096, kOther - 4096},
      {"another name is opened", false, "other.out", kOther - 4096, kEarlier - 4096},
  };
  for (const Ahead_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    const std::string Path = (Folder.Path() / "report.out").string();
    const std::string Opened = (Folder.Path() / c.Opened).string();
    Write_Whole(Path, std::string(kEarlier, 'X'));
    if (Opened != Path) Write_Whole(Opened, std::string(kOther, 'Y'));
    Output_Unit Unit;
    Unit.Reset();
    Unit.Cut_Earlier_End(Path);
    EXPECT_EQ(Read_Whole(Path), std::string(kEarlier - 4096, 'X'));
    if (c.b_Replaced) {
      // The new file may get the number of the one removed: its size tells them apart.
      ASSERT_EQ(::unlink(Path.c_str()), 0);
      Write_Whole(Path, std::string(kOther, 'Y'));
    }
    ASSERT_TRUE(Unit.Open(Opened, Decimal_Symbol::Point));
    const std::string Opened_Text = Read_Whole(Opened);
    EXPECT_EQ(Opened_Text.size(), c.i_Opened_Size);
    EXPECT_TRUE(Only_Line_Feeds(Opened_Text));
    EXPECT_EQ(Read_Whole(Path).size(), c.i_Cut_Size);
    Unit.A("new line").End_Line();
    Unit.Close();
    EXPECT_FALSE(Unit.Has_Failed());
    EXPECT_EQ(Read_Whole(Opened), "new line\n");
  }
}

// Only a regular file has its end cut ahead of the open: a named pipe (which
// an open could wait on), a character device and a folder are left as they
// are, and the open that follows answers for them as ever.
TEST(OutputUnit, EndCutAheadOfTheOpenLeavesOtherThanRegularFilesAlone) {
  Temp_Run_Folder Folder;
  const std::string Pipe = (Folder.Path() / "pipe.out").string();
  ASSERT_EQ(::mkfifo(Pipe.c_str(), 0644), 0);
  const std::string Subfolder = (Folder.Path() / "folder.out").string();
  std::filesystem::create_directory(Subfolder);
  struct Special_Case {
    const char* Name;
    std::string Path;
    bool b_Opens;
    int i_Open_Errno;
  };
  const Special_Case kCases[] = {
      {"a named pipe", Pipe, false, ENXIO},
      {"a character device", "/dev/null", true, 0},
      {"a folder", Subfolder, false, EISDIR},
  };
  for (const Special_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    // In a child whose alarm ends it, should the cut or the open wait.
    const Child_Outcome Outcome = Run_In_Child(
        [&c] {
          Output_Unit Unit;
          Unit.Reset();
          Unit.Cut_Earlier_End(c.Path);
          if (Unit.Open(c.Path, Decimal_Symbol::Point) != c.b_Opens) return -1;
          Unit.Close();
          return Unit.Failure_Errno();
        },
        10);
    ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
    EXPECT_EQ(Outcome.i_Value, c.i_Open_Errno);
  }
  struct stat Status {};
  ASSERT_EQ(::stat(Pipe.c_str(), &Status), 0);
  EXPECT_TRUE(S_ISFIFO(Status.st_mode));
  EXPECT_TRUE(std::filesystem::is_directory(Subfolder));
}

// The seam's action between a unit's open and its first look at the file:
// the name opened is removed, renamed, or removed and made again as another
// file. A global, for the seam takes a plain function.
enum class Name_Change { None, Removed, Renamed, Replaced };
Name_Change g_Change_After_Open = Name_Change::None;
// Only the outputs of this name are changed ("" any).
std::string g_Changed_Name;

void Change_Opened_Name(const char* Path) {
  if (!g_Changed_Name.empty() && std::filesystem::path(Path).filename() != g_Changed_Name) return;
  switch (g_Change_After_Open) {
    case Name_Change::None:
      return;
    case Name_Change::Removed:
      ::unlink(Path);
      return;
    case Name_Change::Renamed:
      std::rename(Path, (std::string(Path) + ".moved").c_str());
      return;
    case Name_Change::Replaced:
      ::unlink(Path);
      Write_Whole(Path, "another file\n");
      return;
  }
}

// Sets the seam for the life of the object.
class Name_Change_After_Open {
 public:
  explicit Name_Change_After_Open(Name_Change Change, const std::string& Name = "") {
    g_Change_After_Open = Change;
    g_Changed_Name = Name;
    Set_Output_Opened_Seam(Change_Opened_Name);
  }
  ~Name_Change_After_Open() {
    Set_Output_Opened_Seam(nullptr);
    g_Change_After_Open = Name_Change::None;
    g_Changed_Name.clear();
  }
  Name_Change_After_Open(const Name_Change_After_Open&) = delete;
  Name_Change_After_Open& operator=(const Name_Change_After_Open&) = delete;
};

// A file whose name is removed right after the open, before the unit first
// looks at it, shows a link count of 0 at that look, as a file system that
// counts no links would; but its name no longer leads to it: it had a name
// when it was opened and lost it, and its writes are lost. The unit counts it
// as removed, found by a flush as well as at the close, whether it was new
// or an earlier file rewritten in place, and also when another file took
// its name. A file renamed in that moment keeps a name and its text.
TEST(OutputUnit, FileRemovedRightAfterItsOpenIsAFailure) {
  struct Window_Case {
    const char* Name;
    Name_Change Change;
    bool b_Earlier_File;  // the name held a file before the open
    bool b_Flush_First;   // a flush must find the removal already
    bool b_Removed;
  };
  const Window_Case kCases[] = {
      {"a new file removed, found at the close", Name_Change::Removed, false, false, true},
      {"a new file removed, found by a flush", Name_Change::Removed, false, true, true},
      {"an earlier file removed", Name_Change::Removed, true, true, true},
      {"removed and its name given to another file", Name_Change::Replaced, false, false, true},
      {"renamed", Name_Change::Renamed, false, true, false},
  };
  for (const Window_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    const std::string Path = (Folder.Path() / "report.out").string();
    if (c.b_Earlier_File) Write_Whole(Path, std::string(100, 'x'));
    Output_Unit Unit;
    Unit.Reset();
    {
      const Name_Change_After_Open Seam(c.Change);
      ASSERT_TRUE(Unit.Open(Path, Decimal_Symbol::Point));
    }
    EXPECT_FALSE(Unit.Has_Failed());
    Unit.A("first line").End_Line();
    if (c.b_Flush_First) {
      Unit.Flush();
      EXPECT_EQ(Unit.Has_Failed(), c.b_Removed);
      EXPECT_EQ(Unit.Was_Removed(), c.b_Removed);
    }
    Unit.Close();
    EXPECT_EQ(Unit.Has_Failed(), c.b_Removed);
    EXPECT_EQ(Unit.Was_Removed(), c.b_Removed);
    EXPECT_EQ(Unit.Failure_Errno(), 0);
    if (c.Change == Name_Change::Renamed) {
      EXPECT_EQ(Read_Whole(Path + ".moved"), "first line\n");
    }
    if (c.Change == Name_Change::Replaced) {
      EXPECT_EQ(Read_Whole(Path), "another file\n");
    }
  }
}

// Through QGO: an output removed right after the run opened it ends the run
// with runtime error 61, the output named as removed during the run, as a
// removal found later does.
TEST(OutputUnit, OutputRemovedRightAfterItsOpenEndsTheRunWithError61) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(kMinimalInput);
  int i_Result = 0;
  {
    const Name_Change_After_Open Seam(Name_Change::Removed, "run.plot");
    i_Result = QGO(0, 0);
  }
  EXPECT_EQ(i_Result, 261);
  EXPECT_FALSE(Folder.Exists("run.plot"));
  const std::string Messages = Folder.Read_File("run.msg");
  EXPECT_NE(Messages.find("**** Runtime Error No. 61 ****\n"), std::string::npos) << Messages;
  EXPECT_NE(Messages.find("          run.plot: removed during the run\n"), std::string::npos)
      << Messages;
  EXPECT_NE(Folder.Read_File("run.out").find("\nThe analysis ended due to runtime error No. 61.\n"),
            std::string::npos);
}

// Bytes past which writes fail in the file-size tests below, and the size of
// the earlier file they rewrite.
constexpr long long kSizeLimit = 8192;
constexpr std::size_t kOldBytes = 50000;

// In a child process: writes past `i_Limit` bytes fail with EFBIG from here
// on, instead of the signal ending the process (as the host has it).
bool Limit_File_Size(long long i_Limit) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit Limit{static_cast<rlim_t>(i_Limit), static_cast<rlim_t>(i_Limit)};
  return ::setrlimit(RLIMIT_FSIZE, &Limit) == 0;
}

// What a unit run in a child reports back: -1 when it could not be opened or
// the limit not set, else the errno of its failure, 0 when none.
int Unit_Outcome(const Output_Unit& Unit) {
  if (!Unit.Has_Failed()) return 0;
  return Unit.Failure_Errno() == 0 ? -2 : Unit.Failure_Errno();
}

// An earlier file whose old bytes cannot all be overwritten (a file-size
// limit below its size) is emptied and written as a new file: the run's text
// alone, no failure when it fits.
TEST(OutputUnit, FileBeyondAFileSizeLimitIsEmptiedAndWrittenAsNew) {
  Temp_Run_Folder Folder;
  const std::string Path = (Folder.Path() / "report.out").string();
  Write_Whole(Path, std::string(kOldBytes, 'X'));
  const Child_Outcome Outcome = Run_In_Child([&Path] {
    if (!Limit_File_Size(kSizeLimit)) return -1;
    Output_Unit Unit;
    Unit.Reset();
    if (!Unit.Open(Path, Decimal_Symbol::Point)) return -1;
    for (int k = 1; k <= 3; ++k) Unit.A("line ").I(k, 0).End_Line();
    Unit.Close();
    return Unit_Outcome(Unit);
  });
  ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
  EXPECT_EQ(Outcome.i_Value, 0);
  EXPECT_EQ(Read_Whole(Path), "line 1\nline 2\nline 3\n");
}

// Writes the system refuses end the file where the writes it took ended: the
// close cuts the line feeds that stood over the earlier text, as after writes
// that all succeeded, and the failure keeps its reason.
TEST(OutputUnit, RefusedWritesLeaveOnlyTheLinesWrittenBeforeThem) {
  Temp_Run_Folder Folder;
  const std::string Path = (Folder.Path() / "report.out").string();
  Write_Whole(Path, std::string(kOldBytes, 'X'));
  const Child_Outcome Outcome = Run_In_Child([&Path] {
    Output_Unit Unit;
    Unit.Reset();
    // Opened without a limit: the earlier bytes all become line feeds.
    if (!Unit.Open(Path, Decimal_Symbol::Point)) return -1;
    if (!Limit_File_Size(kSizeLimit)) return -1;
    for (int k = 1; k <= 2000; ++k) Unit.A("new line ").I(k, 0).End_Line();
    Unit.Close();
    return Unit_Outcome(Unit);
  });
  ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
  EXPECT_EQ(Outcome.i_Value, EFBIG);
  const std::string Text = Read_Whole(Path);
  EXPECT_EQ(Text.size(), static_cast<std::size_t>(kSizeLimit));
  EXPECT_EQ(Text.rfind("new line 1\nnew line 2\n", 0), 0u);
  EXPECT_EQ(Text.find('X'), std::string::npos);
  EXPECT_EQ(Text.find("\n\n"), std::string::npos) << "line feeds of the earlier text are left";
}

// Lines already written that cannot be overwritten at a rewind are cut off:
// the file goes on from its first byte, with nothing of what came before.
TEST(OutputUnit, RewindThatCannotOverwriteEmptiesTheFile) {
  Temp_Run_Folder Folder;
  const std::string Path = (Folder.Path() / "report.out").string();
  const Child_Outcome Outcome = Run_In_Child([&Path] {
    Output_Unit Unit;
    Unit.Reset();
    if (!Unit.Open(Path, Decimal_Symbol::Point)) return -1;
    for (int k = 1; k <= 2000; ++k) Unit.A("early line ").I(k, 0).End_Line();
    Unit.Flush();
    // Lowered after the early lines reached the file: overwriting them fails.
    if (!Limit_File_Size(kSizeLimit)) return -1;
    Unit.Rewind();
    Unit.A("only line").End_Line();
    Unit.Close();
    return Unit_Outcome(Unit);
  });
  ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
  EXPECT_EQ(Outcome.i_Value, 0);
  EXPECT_EQ(Read_Whole(Path), "only line\n");
}

// The closing lines of an earlier run's report, which a run killed while it
// clears that report must not leave behind.
const char* const kEarlierEnding[] = {
    "Maximum pile-head deflection = 1.8896238727 inches",
    "Maximum pile-head rotation   = -0.0158000795 radians = -0.905278 deg. ",
    "The analysis ended normally. ",
};

// The system copies a write into a file a page at a time, in order, and a
// kill stops a write only between two pages: at multiples of 4 KiB, the
// smallest page (a larger page only leaves fewer places).
constexpr std::size_t kPageSize = 4096;

// The closing lines of an earlier report, between blank lines, as a report ends.
std::string Earlier_Ending() {
  std::string Ending = "\n";
  for (const char* Line : kEarlierEnding) Ending += std::string("\n") + Line + "\n";
  return Ending + "\n";
}

// An earlier report of exactly `i_Bytes` bytes: result lines, then the
// closing lines.
std::string Earlier_Report(std::size_t i_Bytes) {
  const std::string Ending = Earlier_Ending();
  std::string Text;
  for (int k = 1; Text.size() + Ending.size() < i_Bytes; ++k) {
    Text += std::to_string(k) + "  V, lb  " + std::to_string(1000 * k) +
            ".  M, in-lb  0.00  50000.\n";
  }
  Text.resize(i_Bytes - Ending.size());
  return Text + Ending;
}

// The first closing line of the earlier report that `Text` holds whole, or nullptr.
const char* Earlier_Ending_Line_In(const std::string& Text) {
  for (const char* Line : kEarlierEnding) {
    if (Text.find(Line) != std::string::npos) return Line;
  }
  return nullptr;
}

// What the clearing seam looks at: the file, the file as the step before
// left it, and what the steps left that they must not.
std::string g_Cleared_Path;
std::string g_Before_Step;
int g_Clearing_Steps = 0;
std::vector<std::string> g_Clearing_Faults;

// After each step of the clearing, the file is what a kill right then
// leaves, and so is the file before the step with the step's write done up
// to any page boundary inside it. None may hold a closing line of the
// earlier report.
void Look_At_Clearing_Step() {
  ++g_Clearing_Steps;
  const std::string Step = "step " + std::to_string(g_Clearing_Steps) + ": ";
  const std::string Now = Read_Whole(g_Cleared_Path);
  if (const char* Line = Earlier_Ending_Line_In(Now)) {
    g_Clearing_Faults.push_back(Step + "the file holds \"" + Line + "\"");
  }
  // The bytes this step changed, where the file before it and now overlap.
  const std::size_t i_Common = std::min(Now.size(), g_Before_Step.size());
  std::size_t i_First = 0;
  while (i_First < i_Common && Now[i_First] == g_Before_Step[i_First]) ++i_First;
  std::size_t i_Last = i_Common;
  while (i_Last > i_First && Now[i_Last - 1] == g_Before_Step[i_Last - 1]) --i_Last;
  for (std::size_t i_Stop = (i_First / kPageSize + 1) * kPageSize; i_Stop < i_Last;
       i_Stop += kPageSize) {
    std::string Cut_Short = g_Before_Step;
    Cut_Short.replace(i_First, i_Stop - i_First, Now, i_First, i_Stop - i_First);
    if (const char* Line = Earlier_Ending_Line_In(Cut_Short)) {
      g_Clearing_Faults.push_back(Step + "a kill at byte " + std::to_string(i_Stop) +
                                  " of its write leaves \"" + Line + "\"");
    }
  }
  g_Before_Step = Now;
}

// The moment the file is open, before any step of the clearing, is what a
// kill right after the open leaves: the earlier ending is already gone.
void Look_At_Opened_File(const char* Path) {
  if (const char* Line = Earlier_Ending_Line_In(Read_Whole(Path))) {
    g_Clearing_Faults.push_back(std::string("at the open: the file holds \"") + Line + "\"");
  }
}

// Sets the clearing and opening seams on the earlier report `Earlier`
// written at `Path`, for the life of the object.
class Clearing_Watch {
 public:
  Clearing_Watch(const std::string& Path, const std::string& Earlier) {
    g_Cleared_Path = Path;
    g_Before_Step = Earlier;
    g_Clearing_Steps = 0;
    g_Clearing_Faults.clear();
  }

 private:
  Output_Seams Seams{Look_At_Clearing_Step, Look_At_Opened_File};
};

std::string Joined_Faults() {
  std::string Text;
  for (const std::string& Fault : g_Clearing_Faults) Text += Fault + "\n";
  return Text;
}

// A run killed while it clears an earlier report, at any moment from the
// open on, leaves none of the report's closing lines.
TEST(OutputUnit, ClearingAnEarlierReportLeavesNoLineOfItsEndingAtAnyStep) {
  struct Clearing_Case {
    const char* Name;
    std::size_t i_Bytes;        // of the earlier report
    std::size_t i_Line_Feeds;   // after it
    int i_Least_Steps;          // the seam sees the clearing this many steps apart at least
  };
  const Clearing_Case kCases[] = {
      {"closing lines across a page boundary", 25 * kPageSize + 40, 0, 4},
      {"whole write buffers", 8 * 16 * 1024, 0, 4},
      {"just over a page", kPageSize + 100, 0, 2},
      {"within one page", 3000, 0, 1},
      // Line feeds after the ending, as a run killed at its close leaves
      // them (after its last write, before the cut to its length, over a
      // longer file it had made line feeds), do not keep it from being cut:
      // some 200 result lines, then more line feeds than a cut of the end
      // takes, or than the bytes an earlier file keeps.
      {"closing lines followed by line feeds", 200 * 44, 20000, 2},
      {"closing lines followed by more line feeds than are kept", 2000 * 46, 3 << 20, 2},
  };
  Temp_Run_Folder Folder;
  const std::string Path = (Folder.Path() / "report.out").string();
  for (const Clearing_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    std::string Earlier = Earlier_Report(c.i_Bytes);
    ASSERT_EQ(Earlier.size(), c.i_Bytes);
    Earlier.append(c.i_Line_Feeds, '\n');
    Write_Whole(Path, Earlier);
    Output_Unit Unit;
    Unit.Reset();
    {
      const Clearing_Watch Watch(Path, Earlier);
      ASSERT_TRUE(Unit.Open(Path, Decimal_Symbol::Point));
    }
    EXPECT_TRUE(g_Clearing_Faults.empty()) << Joined_Faults();
    EXPECT_GE(g_Clearing_Steps, c.i_Least_Steps);
    EXPECT_TRUE(Only_Line_Feeds(Read_Whole(Path)));
    Unit.A("new line").End_Line();
    Unit.Close();
    EXPECT_FALSE(Unit.Has_Failed());
    EXPECT_EQ(Read_Whole(Path), "new line\n");
  }
}

// What the guard of the bound test counts, and the clearing steps it lets
// through before it stops the clearing.
int g_Guarded_Steps = 0;
int g_Guard_Steps_Allowed = 0;

// Counts a clearing step; past the steps allowed, every later write of the
// process fails (a file-size limit of 0), so that a clearing without a bound
// stops after a few writes rather than filling the disk.
void Count_Guarded_Step() {
  if (++g_Guarded_Steps <= g_Guard_Steps_Allowed) return;
  const rlimit None{0, 0};
  ::setrlimit(RLIMIT_FSIZE, &None);
}

// An earlier output far larger than any run writes (a sparse file of a few
// GiB, with the closing lines of a report at its end) costs no more to open
// than one of the bound's size: the opening takes at most the bound's blocks
// and no more clearing steps than the bound holds pages, and the ending,
// beyond the bound, is gone.
TEST(OutputUnit, OpeningAnEarlierOutputCostsNoMoreThanTheBound) {
  constexpr off_t kSparseSize = off_t{3} << 30;
  static_assert(Output_Unit::CLEARED_SIZE_BOUND < kSparseSize / 1024);
  Temp_Run_Folder Folder;
  const std::string Path = (Folder.Path() / "report.out").string();
  Write_Whole(Path, Earlier_Report(50000));
  {
    const std::string Ending = Earlier_Ending();
    const int fd = ::open(Path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const off_t i_At = kSparseSize - static_cast<off_t>(Ending.size());
    const bool b_Written = ::pwrite(fd, Ending.data(), Ending.size(), i_At) ==
                           static_cast<ssize_t>(Ending.size());
    ::close(fd);
    if (!b_Written) GTEST_SKIP() << "the file system takes no file of 3 GiB";
  }
  struct stat Sparse {};
  ASSERT_EQ(::stat(Path.c_str(), &Sparse), 0);
  ASSERT_EQ(Sparse.st_size, kSparseSize);
  if (Sparse.st_blocks * 512 > 1024 * 1024) GTEST_SKIP() << "the file system keeps no holes";
  // Steps of the clearing allowed at most: a cut, and a write for each page
  // of the bound, the smallest a unit writes.
  const int i_Steps_Allowed = static_cast<int>(Output_Unit::CLEARED_SIZE_BOUND / kPageSize) + 2;
  const Child_Outcome Outcome = Run_In_Child([&Path, i_Steps_Allowed] {
    std::signal(SIGXFSZ, SIG_IGN);
    g_Guarded_Steps = 0;
    g_Guard_Steps_Allowed = i_Steps_Allowed;
    Set_Output_Clearing_Seam(Count_Guarded_Step);
    Output_Unit Unit;
    Unit.Reset();
    const bool b_Opened = Unit.Open(Path, Decimal_Symbol::Point);
    Set_Output_Clearing_Seam(nullptr);
    if (!b_Opened) return -1;
    if (g_Guarded_Steps > i_Steps_Allowed) return -2;  // the guard stopped the clearing
    struct stat Opened {};
    if (::stat(Path.c_str(), &Opened) != 0) return -1;
    if (Opened.st_size > Output_Unit::CLEARED_SIZE_BOUND) return -3;
    if (Earlier_Ending_Line_In(Read_Whole(Path)) != nullptr) return -4;
    Unit.A("new line").End_Line();
    Unit.Close();
    if (Unit.Has_Failed()) return -5;
    // The blocks the opened file held, in KiB.
    return static_cast<int>(Opened.st_blocks / 2);
  });
  ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
  EXPECT_GE(Outcome.i_Value, 0) << "-2: more clearing steps than the bound holds pages; "
                                   "-3: larger than the bound; -4: the ending is left";
  EXPECT_LE(Outcome.i_Value, Output_Unit::CLEARED_SIZE_BOUND / 1024);
  EXPECT_EQ(Read_Whole(Path), "new line\n");
}

// An earlier report that cannot all be overwritten (a file-size limit inside
// it cuts a write of the clearing short, and refuses the next) is emptied;
// until then no step has left a closing line of it.
TEST(OutputUnit, ClearingCutShortByAFileSizeLimitLeavesNoLineOfTheEnding) {
  constexpr std::size_t kEarlierBytes = 50000;
  constexpr long long kLimit = 40 * 1024;  // inside the last write buffer of the earlier report
  Temp_Run_Folder Folder;
  const std::string Path = (Folder.Path() / "report.out").string();
  const std::string Earlier = Earlier_Report(kEarlierBytes);
  Write_Whole(Path, Earlier);
  const Child_Outcome Outcome = Run_In_Child([&Path, &Earlier] {
    if (!Limit_File_Size(kLimit)) return -1;
    Output_Unit Unit;
    Unit.Reset();
    {
      const Clearing_Watch Watch(Path, Earlier);
      if (!Unit.Open(Path, Decimal_Symbol::Point)) return -1;
    }
    // The steps seen before the file was emptied, unless one left a closing line.
    if (!g_Clearing_Faults.empty()) return -2;
    for (int k = 1; k <= 3; ++k) Unit.A("line ").I(k, 0).End_Line();
    Unit.Close();
    return Unit.Has_Failed() ? -3 : g_Clearing_Steps;
  });
  ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
  EXPECT_GE(Outcome.i_Value, 2);  // the cut of the end and the write cut short
  EXPECT_EQ(Read_Whole(Path), "line 1\nline 2\nline 3\n");
}

}  // namespace
