// The command-line host loads the engine by its SONAME: it runs without the development link.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/host_process.hpp"
#include "tests/support/minimal_input.hpp"
#include "tests/support/project_version.hpp"
#include "tests/support/temp_run_folder.hpp"
#include "tests/support/text_lines.hpp"

namespace {

namespace fs = std::filesystem;

// libquarn.so.MAJOR, from the project version.
std::string Engine_Soname() {
  const std::string Version = Project_Version();
  return "libquarn.so." + Version.substr(0, Version.find('.'));
}

// Runs `Host` on a small input in `Folder` and expects a normal end.
void Expect_Normal_Run(const Temp_Run_Folder& Folder, const fs::path& Host) {
  Folder.Write_File("pile.inp", kMinimalInput);
  const Host_Result r = Run_Host((Folder.Path() / "pile.inp").string(), Host.string());
  EXPECT_EQ(r.i_Exit, 0) << r.Output;
  EXPECT_TRUE(Contains(r.Output, "QGO result: 0\n")) << r.Output;
  EXPECT_TRUE(Folder.Exists("pile.out"));
}

// The host and the engine's SONAME file, copied into one folder as a front
// end ships them: there is no libquarn.so to load.
TEST(EngineLoading, HostBesideTheSonameAloneRuns) {
  Temp_Run_Folder Folder;
  const fs::path Bin = Folder.Path() / "bin";
  fs::create_directory(Bin);
  fs::copy_file(QUARN_HOST_PATH, Bin / "quarn-run");
  fs::copy_file(fs::canonical(QUARN_LIBRARY_PATH), Bin / Engine_Soname());
  ASSERT_FALSE(fs::exists(Bin / "libquarn.so"));
  Expect_Normal_Run(Folder, Bin / "quarn-run");
}

// An install from which the development link libquarn.so was removed, as a
// runtime package has it: the installed host finds the SONAME through its
// run path.
TEST(EngineLoading, InstallWithoutTheDevelopmentLinkRuns) {
  Temp_Run_Folder Folder;
  const fs::path Prefix = Folder.Path() / "prefix";
  Process_Options Install;
  Install.Argv = {QUARN_CMAKE_COMMAND, "--install", QUARN_BUILD_DIR, "--prefix", Prefix.string()};
  const Host_Result Installed = Run_Process(Install);
  ASSERT_EQ(Installed.i_Exit, 0) << Installed.Output;
  const fs::path Lib = Prefix / QUARN_INSTALL_LIBDIR;
  ASSERT_TRUE(fs::exists(Lib / Engine_Soname()));
  fs::remove(Lib / "libquarn.so");
  Expect_Normal_Run(Folder, Prefix / QUARN_INSTALL_BINDIR / "quarn-run");
}

// A host with no engine beside it, in no install and not known to the
// loader, cannot start a run: exit status 4 with the loader's reason, and
// the input's folder is left as it was.
TEST(EngineLoading, HostWithoutTheEngineFailsToStart) {
  void* Known = ::dlopen(Engine_Soname().c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (Known != nullptr) {
    ::dlclose(Known);
    GTEST_SKIP() << "the loader finds an installed engine";
  }
  Temp_Run_Folder Folder;
  fs::create_directory(Folder.Path() / "bin");
  fs::copy_file(QUARN_HOST_PATH, Folder.Path() / "bin" / "quarn-run");
  Folder.Write_File("pile.inp", kMinimalInput);
  Process_Options Options;
  Options.Argv = {(Folder.Path() / "bin" / "quarn-run").string(),
                  (Folder.Path() / "pile.inp").string()};
  const Host_Result r = Run_Process(Options);
  EXPECT_EQ(r.i_Exit, 4) << r.Output;
  EXPECT_TRUE(Contains(r.Output, "quarn-run: cannot load the engine: ")) << r.Output;
  EXPECT_TRUE(Contains(r.Output, Engine_Soname())) << r.Output;
  EXPECT_FALSE(Folder.Exists("NAMES.DAT"));
  EXPECT_FALSE(Folder.Exists("pile.msg"));
}

}  // namespace
