// Output units on disk: an existing file is rewritten in place, and nothing of its old text survives.
#include "base/output_unit.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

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
  std::string Open_Text = Read_Whole(Path);
  EXPECT_EQ(Open_Text.size(), Old.size());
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

TEST(OutputUnit, FolderThatDoesNotExistCannotBeOpened) {
  Temp_Run_Folder Folder;
  Output_Unit Unit;
  Unit.Reset();
  EXPECT_FALSE(Unit.Open((Folder.Path() / "absent" / "x.out").string(), Decimal_Symbol::Point));
  EXPECT_FALSE(Unit.Is_Open());
}

}  // namespace
