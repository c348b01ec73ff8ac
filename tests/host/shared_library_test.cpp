// The shared library as a front end sees it: loaded by name, one exported symbol, QGO callable.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/host_process.hpp"
#include "tests/support/minimal_input.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

// What nm prints on the engine library with `Options`, found on the PATH.
std::string Symbol_Listing(const std::vector<std::string>& Options) {
  Process_Options Process;
  Process.Argv = {"/usr/bin/env", "nm"};
  Process.Argv.insert(Process.Argv.end(), Options.begin(), Options.end());
  Process.Argv.push_back(QUARN_LIBRARY_PATH);
  return Run_Process(Process).Output;
}

TEST(SharedLibrary, ExportsOnlyQGO) {
  const std::string Listing = Symbol_Listing({"-D", "--defined-only"});
  std::set<std::string> Symbols;
  std::istringstream Lines(Listing);
  std::string Line;
  while (std::getline(Lines, Line)) {
    const std::size_t i_Space = Line.rfind(' ');
    Symbols.insert(Line.substr(i_Space + 1));
  }
  EXPECT_EQ(Symbols, std::set<std::string>{"QGO"}) << Listing;
}

// Loading the engine runs none of its own start-up code: every global record
// is constant-initialised (zeroed static storage). The one initialiser left
// is the run files' registration of their destructor, which closes the files
// and frees their buffers when a front end unloads the library; it writes
// none of the engine's records. (The C++ runtime linked in has its own, from
// .cc files.)
TEST(SharedLibrary, LoadingRunsNoStartUpCodeOfTheEngine) {
  const std::string Listing = Symbol_Listing({});
  std::set<std::string> Initialised_Files;
  std::istringstream Lines(Listing);
  std::string Line;
  const std::string kPrefix = "_GLOBAL__sub_I_";
  while (std::getline(Lines, Line)) {
    const std::size_t i_At = Line.find(kPrefix);
    if (i_At == std::string::npos) continue;
    const std::string File = Line.substr(i_At + kPrefix.size());
    if (File.size() > 4 && File.compare(File.size() - 4, 4, ".cpp") == 0) Initialised_Files.insert(File);
  }
  ASSERT_FALSE(Listing.empty());
  EXPECT_EQ(Initialised_Files, std::set<std::string>{"run_files.cpp"}) << Listing.size();
}

TEST(SharedLibrary, LoadsAndRunsLikeAFrontEnd) {
  void* Handle = ::dlopen(QUARN_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(Handle, nullptr) << ::dlerror();
  using Entry_Point = int (*)(int, int);
  auto* QGO = reinterpret_cast<Entry_Point>(::dlsym(Handle, "QGO"));
  ASSERT_NE(QGO, nullptr);
  {
    Temp_Run_Folder Folder;
    Folder.Prepare_Run(kMinimalInput);
    EXPECT_EQ(QGO(0, 0), 0);
    EXPECT_NE(Folder.Read_File("run.msg").find("The analysis ended normally. "),
              std::string::npos);
    Folder.Prepare_Run("");
    EXPECT_EQ(QGO(7, 2), 125);
  }
  ::dlclose(Handle);
}

}  // namespace
