// Files that are streams: named pipes and sockets are refused without waiting, character devices are read and written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/output_unit.hpp"
#include "base/platform.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/stream_file.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

// A run that opened one of these would wait for ever on the pipe (or read and
// write nothing useful): each open is refused at once, whether or not anything
// holds the other end. The opens run in a child process that an alarm ends,
// so the test finishes even when an open waits.
TEST(StreamFiles, NamedPipesAndSocketsAreRefusedWithoutWaiting) {
  struct Stream_Case {
    const char* Name;
    Stream_Kind Kind;
    bool b_Output;  // opened by an output unit, else by the line reader
  };
  const Stream_Case kCases[] = {
      {"output to a pipe without reader", Stream_Kind::Pipe_Alone, true},
      {"output to a pipe with a reader", Stream_Kind::Pipe_With_Other_End, true},
      {"output to a socket", Stream_Kind::Socket, true},
      {"input from a pipe without writer", Stream_Kind::Pipe_Alone, false},
      {"input from a pipe with a writer", Stream_Kind::Pipe_With_Other_End, false},
      {"input from a socket", Stream_Kind::Socket, false},
  };
  for (const Stream_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    const std::string Path = (Folder.Path() / "stream").string();
    const Stream_File Stream(Path, c.Kind, c.b_Output);
    ASSERT_TRUE(Stream.Made()) << std::strerror(errno);
    const Child_Outcome Outcome = Run_In_Child([&] {
      if (c.b_Output) {
        Output_Unit Unit;
        Unit.Reset();
        const bool b_Open = Unit.Open(Path, Decimal_Symbol::Point);
        return b_Open || Unit.Is_Open() ? 1 : 0;
      }
      Text_Input_File File;
      const bool b_Open = File.Open(Path);
      return b_Open || File.Is_Open() ? 1 : 0;
    });
    ASSERT_TRUE(Outcome.b_Finished) << Outcome.Ending;
    EXPECT_EQ(Outcome.i_Value, 0);
    // The refusal leaves the stream as it was.
    struct stat Status {};
    ASSERT_EQ(::stat(Path.c_str(), &Status), 0);
    EXPECT_TRUE(S_ISFIFO(Status.st_mode) || S_ISSOCK(Status.st_mode));
  }
}

// A character device is kept, and a kept file is left in blocking mode (a
// write to a terminal must not fail for want of room) and closed on exec.
TEST(StreamFiles, CharacterDevicesAndRegularFilesAreKeptInBlockingMode) {
  Temp_Run_Folder Folder;
  const std::string Regular = (Folder.Path() / "plain.txt").string();
  struct Open_Case {
    const char* Name;
    std::string Path;
    int i_Flags;
  };
  const Open_Case kCases[] = {
      {"/dev/null for writing", "/dev/null", O_WRONLY | O_CREAT},
      {"/dev/null for reading", "/dev/null", O_RDONLY},
      {"new regular file", Regular, O_WRONLY | O_CREAT},
      {"regular file for reading", Regular, O_RDONLY},
  };
  for (const Open_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const int fd = Open_File_Without_Waiting(c.Path.c_str(), c.i_Flags, 0666);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    ::close(fd);
  }

  Text_Input_File Input;
  ASSERT_TRUE(Input.Open("/dev/null"));
  std::string Line;
  EXPECT_FALSE(Input.Read_Line(Line));
  EXPECT_FALSE(Input.Has_Read_Error());
}

}  // namespace
