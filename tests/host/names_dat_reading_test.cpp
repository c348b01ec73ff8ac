// NAMES.DAT read by the host and by the engine over the same files: the same names, and no more read than the engine reads.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ostream>
#include <string>

#include "base/run_files.hpp"
#include "host/host_files.hpp"
#include "host/name_files.hpp"
#include "run/quarn.h"
#include "tests/support/temp_run_folder.hpp"

namespace {

// What a reader made of a NAMES.DAT: the line it refused, and the names of
// the lines before it (of all four when it refused none).
struct Names_Read {
  int i_Refused = 0;  // from 1; 0 when no line is refused
  std::array<std::string, 4> Name;
  bool operator==(const Names_Read&) const = default;
};

void PrintTo(const Names_Read& r, std::ostream* Out) {
  *Out << "refused line " << r.i_Refused << ", names";
  for (const std::string& Name : r.Name) *Out << " " << testing::PrintToString(Name);
}

// The names of lines 1 to 4 kept only before the line refused, which the
// engine reads no further.
Names_Read Before_Refused(int i_Refused, const std::array<std::string, 4>& Names) {
  Names_Read r;
  r.i_Refused = i_Refused;
  for (int i = 0; i < 4 && (i_Refused == 0 || i + 1 < i_Refused); ++i) r.Name[i] = Names[i];
  return r;
}

// The engine's reading: a call of QGO in the working folder, which holds
// NAMES.DAT; a line refused is its runtime error (3 to 6 for lines 1 to 4),
// the names are what Run_File_Names holds after the call, without the
// blanks that end its fields.
Names_Read Engine_Reading() {
  testing::internal::CaptureStderr();  // the runtime error blocks
  const int i_Result = QGO(0, 0);
  testing::internal::GetCapturedStderr();
  const int i_Refused = i_Result >= 203 && i_Result <= 206 ? i_Result - 202 : 0;
  return Before_Refused(i_Refused, {std::string(Run_File_Names.Input_File.Trimmed()),
                                    std::string(Run_File_Names.Report_File.Trimmed()),
                                    std::string(Run_File_Names.Plot_File.Trimmed()),
                                    std::string(Run_File_Names.Message_File.Trimmed())});
}

// The host's reading of the NAMES.DAT at `Path`.
Names_Read Host_Reading(const std::string& Path) {
  Names_Dat_Lines Lines;
  Read_Names_Dat_Lines(::open(Path.c_str(), O_RDONLY | O_CLOEXEC), Lines);
  return Before_Refused(Lines.i_Refused, Lines.Name);
}

const std::string kMark = "\xEF\xBB\xBF";  // UTF-8 byte-order mark

// Both readers over one set of files, each checked against the names a
// hand count gives: so a rule that both break alike fails too. A line
// holds 256 characters of a name (its line end, a byte-order mark opening
// the file, and blanks past the 256th not counted); one character more
// that is not a blank refuses the line; the engine reads 1024 characters of
// a line at most, blanks included, and refuses a longer one.
TEST(NamesDatReading, HostAndEngineReadTheSameNames) {
  const std::string k256(256, 'n');
  struct Case {
    const char* Name;
    std::string Text;  // NAMES.DAT
    Names_Read Expected;
  };
  const Case kCases[] = {
      {"line feeds", "a.inp\nb.out\nc.plot\nd.msg\n", {0, {"a.inp", "b.out", "c.plot", "d.msg"}}},
      {"carriage return and line feed", "a.inp\r\nb.out\r\nc.plot\r\nd.msg\r\n",
       {0, {"a.inp", "b.out", "c.plot", "d.msg"}}},
      {"carriage returns alone", "a.inp\rb.out\rc.plot\rd.msg\r",
       {0, {"a.inp", "b.out", "c.plot", "d.msg"}}},
      {"an empty line, each line end once, the last line without one",
       "a.inp\n\r\nc.plot\rd.msg", {0, {"a.inp", "", "c.plot", "d.msg"}}},
      {"two carriage returns are two line ends", "a.inp\r\rc.plot\nd.msg\n",
       {0, {"a.inp", "", "c.plot", "d.msg"}}},
      {"two lines only", "a.inp\nb.out\n", {0, {"a.inp", "b.out", "", ""}}},
      {"a byte-order mark opening the file", kMark + "a.inp\nb.out\nc.plot\nd.msg\n",
       {0, {"a.inp", "b.out", "c.plot", "d.msg"}}},
      {"a byte-order mark on line 2", "a.inp\n" + kMark + "b.out\nc.plot\nd.msg\n",
       {0, {"a.inp", kMark + "b.out", "c.plot", "d.msg"}}},
      {"two byte-order marks opening the file", kMark + kMark + "a.inp\nb.out\nc.plot\nd.msg\n",
       {0, {kMark + "a.inp", "b.out", "c.plot", "d.msg"}}},
      {"a byte-order mark alone on line 1", kMark + "\nb.out\nc.plot\nd.msg\n",
       {0, {"", "b.out", "c.plot", "d.msg"}}},
      {"blanks and a tab ending lines, blanks opening one", "a.inp   \n  b.out\nc.plot\t \nd.msg\n",
       {0, {"a.inp", "  b.out", "c.plot\t", "d.msg"}}},
      {"a name of 256 characters", "a.inp\n" + k256 + "\nc.plot\nd.msg\n",
       {0, {"a.inp", k256, "c.plot", "d.msg"}}},
      {"a name of 256 characters after a byte-order mark",
       kMark + k256 + "\r\nb.out\nc.plot\nd.msg", {0, {k256, "b.out", "c.plot", "d.msg"}}},
      {"a name of 256 characters and a blank", "a.inp\nb.out\n" + k256 + " \nd.msg\n",
       {0, {"a.inp", "b.out", k256, "d.msg"}}},
      {"a name of 257 characters", "a.inp\nb.out\n" + k256 + "p\nd.msg\n", {3, {"a.inp", "b.out"}}},
      {"a name of 257 characters after a byte-order mark",
       kMark + k256 + "i\nb.out\nc.plot\nd.msg\n", {1, {}}},
      {"a name padded with blanks past 256 characters",
       "a.inp\nb.out" + std::string(600, ' ') + "\nc.plot\nd.msg\n",
       {0, {"a.inp", "b.out", "c.plot", "d.msg"}}},
      {"a name padded with blanks to 1024 characters",
       "a.inp\nb.out\nc.plot" + std::string(1018, ' ') + "\nd.msg\n",
       {0, {"a.inp", "b.out", "c.plot", "d.msg"}}},
      {"a name padded with blanks to 1025 characters",
       "a.inp\nb.out\nc.plot" + std::string(1019, ' ') + "\nd.msg\n", {3, {"a.inp", "b.out"}}},
      {"a name of 257 characters with blanks between", "a.inp\n" + std::string(255, ' ') + "bb\n",
       {2, {"a.inp"}}},
      {"a long line after line 4", "a.inp\nb.out\nc.plot\nd.msg\n" + std::string(5000, 'x'),
       {0, {"a.inp", "b.out", "c.plot", "d.msg"}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Write_File("NAMES.DAT", c.Text);
    EXPECT_EQ(Host_Reading((Folder.Path() / "NAMES.DAT").string()), c.Expected);
    EXPECT_EQ(Engine_Reading(), c.Expected);
  }
}

// Bytes this process has read so far (rchar of /proc/self/io); -1 when the
// system does not count them.
long long Bytes_Read_So_Far() {
  std::FILE* Io = std::fopen("/proc/self/io", "r");
  if (Io == nullptr) return -1;
  long long i_Bytes = -1;
  if (std::fscanf(Io, "rchar: %lld", &i_Bytes) != 1) i_Bytes = -1;
  std::fclose(Io);
  return i_Bytes;
}

// A refusal's look at the names of a -C run reads no more of NAMES.DAT than
// the engine would: four lines of at most 1024 characters. A line past that
// stops it, whatever follows: a line that another process keeps writing
// (here one of 64 MB, far past the bound) or a sparse file whose line runs
// over holes between one-byte blocks a megabyte apart. The names after such
// a line are then unknown, and every stream that keeps what is written to
// it counts as a file of the run; the names before it stand.
TEST(NamesDatReading, ARefusalsLookReadsNoFurtherThanTheEngine) {
  // Bytes of a look at most: the engine's four lines (4107 bytes with their
  // line ends and a byte-order mark) through the C library's buffer of at
  // most 8 KB, and one read of /proc/self/io.
  constexpr long long kMostBytes = 16 << 10;
  if (Bytes_Read_So_Far() < 0) GTEST_SKIP() << "the system counts no bytes read";
  constexpr off_t kMegabyte = off_t{1} << 20;
  struct Case {
    const char* Name;
    void (*Write)(int File);  // writes NAMES.DAT, open for writing and empty
  };
  const Case kCases[] = {
      {"a line of 64 MB",
       [](int File) {
         const std::string Text = "run.inp\n" + std::string(64 * kMegabyte, 'x') + "\nrun.msg\n";
         ASSERT_EQ(::write(File, Text.data(), Text.size()), static_cast<ssize_t>(Text.size()));
       }},
      {"a line over holes between 1024 bytes a megabyte apart",
       [](int File) {
         ASSERT_EQ(::write(File, "run.inp\n", 8), 8);
         for (off_t i = 1; i <= 1024; ++i) ASSERT_EQ(::pwrite(File, "x", 1, i * kMegabyte), 1);
         ASSERT_EQ(::pwrite(File, "\nrun.msg\n", 9, 1025 * kMegabyte), 9);
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Temp_Run_Folder Folder;
    Folder.Write_File("M_vs_EI_report_names.txt", "run_001.txt\n");
    const std::string Names = (Folder.Path() / "NAMES.DAT").string();
    const int File = ::open(Names.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(File, 0);
    c.Write(File);
    ::close(File);
    Host_Run_Paths Paths;
    Paths.Run_Folder = Folder.Path().string();
    const long long i_Before = Bytes_Read_So_Far();
    Read_Readable_Names(Paths);
    EXPECT_LE(Bytes_Read_So_Far() - i_Before, kMostBytes);
    EXPECT_EQ(Paths.Input, "run.inp");
    EXPECT_EQ(Paths.Messages, "");
    EXPECT_TRUE(Paths.b_Names_Unknown);
  }
}

}  // namespace
