// Tests of file identities and sizes: names that lead to one file, existing or not yet created.
#include "base/platform.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A folder with a file, a subfolder, a symbolic link to the subfolder and one
// to the file, and links to a file not yet made:  base/in.txt  base/sub/
// base/link -> sub  base/in_link -> in.txt  base/dangling -> sub/made.txt
// base/dangling_chain -> dangling
class File_Identity_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    char Template[] = "/tmp/quarn_identity_XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Base = Template;
    fs::create_directory(Base / "sub");
    std::ofstream(Base / "in.txt") << "12345";
    fs::create_directory_symlink(Base / "sub", Base / "link");
    fs::create_symlink(Base / "in.txt", Base / "in_link");
    fs::create_symlink("sub/made.txt", Base / "dangling");
    fs::create_symlink("dangling", Base / "dangling_chain");
    Previous_Folder = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(Previous_Folder);
    fs::remove_all(Base);
  }
  std::string At(const std::string& Name) const { return (Base / Name).string(); }

  fs::path Base, Previous_Folder;
};

TEST_F(File_Identity_Test, NamesOfOneFileAreTheSameFile) {
  struct Case {
    const char* A;
    const char* B;
    bool b_Same;
  };
  const Case kCases[] = {
      // Existing files: by device and file number.
      {"in.txt", "in.txt", true},
      {"in.txt", "sub/../in.txt", true},
      {"in.txt", "in_link", true},
      {"in.txt", "./sub/../././in.txt", true},
      {"in.txt", "sub", false},
      // Files not yet created: by their resolved absolute names.
      {"sub/out.txt", "link/out.txt", true},
      {"sub/out.txt", "sub//out.txt", true},
      {"sub/out.txt", "link/../sub/./out.txt", true},
      {"sub/out.txt", "sub/other.txt", false},
      {"sub/out.txt", "out.txt", false},
      // Below a folder that does not exist either: by name alone.
      {"new/a/../out.txt", "new/out.txt", true},
      {"new/out.txt", "link/new/out.txt", false},
      {"link/new/out.txt", "sub/new/out.txt", true},
      // One existing, one not.
      {"in.txt", "sub/in.txt", false},
      // A link to no file yet stands for the file it would create.
      {"dangling", "sub/made.txt", true},
      {"dangling_chain", "link/made.txt", true},
      {"dangling", "sub/other.txt", false},
  };
  for (const Case& C : kCases) {
    SCOPED_TRACE(std::string(C.A) + " vs " + C.B);
    EXPECT_EQ(Same_File(At(C.A), At(C.B)), C.b_Same);
    EXPECT_EQ(Same_File(At(C.B), At(C.A)), C.b_Same);
    // The identities looked up once answer as the names do.
    EXPECT_EQ(Same_File(Identify_File(At(C.A)), Identify_File(At(C.B))), C.b_Same);
  }
}

TEST_F(File_Identity_Test, RelativeNamesResolveFromTheCurrentFolder) {
  fs::current_path(Base / "sub");
  EXPECT_TRUE(Same_File("out.txt", At("sub/out.txt")));
  EXPECT_TRUE(Same_File("../link/out.txt", At("sub/out.txt")));
  EXPECT_TRUE(Same_File("../in.txt", At("in.txt")));
  EXPECT_TRUE(Same_File("new/../out.txt", "./out.txt"));
  EXPECT_FALSE(Same_File("out.txt", At("out.txt")));
  EXPECT_FALSE(Same_File("", "out.txt"));
  EXPECT_TRUE(Same_Existing_File("../in.txt", At("in_link").c_str()));
  EXPECT_FALSE(Same_Existing_File("out.txt", "out.txt"));  // not created
}

TEST_F(File_Identity_Test, AbsoluteNameResolvesDotsByNameAlone) {
  fs::current_path(Base / "sub");
  const std::string Sub = Base.string() + "/sub";
  struct Case {
    const char* Path;
    std::string Expected;
  };
  const Case kCases[] = {
      {"a.inp", Sub + "/a.inp"},
      {"./x/../a.inp", Sub + "/a.inp"},
      {"../link/../in.txt", Base.string() + "/in.txt"},  // the link is not followed
      {"/tmp//q/./r/../s.inp", "/tmp/q/s.inp"},
      {"/../a", "/a"},
      {"/", "/"},
      {".", Sub},
      {"", ""},
  };
  for (const Case& C : kCases) {
    SCOPED_TRACE(C.Path);
    EXPECT_EQ(Absolute_Path_By_Name(C.Path), C.Expected);
  }
}

TEST_F(File_Identity_Test, SizeOfRegularFilesOnly) {
  EXPECT_EQ(File_Size_Bytes(At("in.txt")), 5);
  EXPECT_EQ(File_Size_Bytes(At("in_link")), 5);
  std::ofstream(Base / "empty.txt");
  EXPECT_EQ(File_Size_Bytes(At("empty.txt")), 0);
  EXPECT_EQ(File_Size_Bytes(At("sub")), -1);
  EXPECT_EQ(File_Size_Bytes(At("missing.txt")), -1);
}

}  // namespace
