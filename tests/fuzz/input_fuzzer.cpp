// libFuzzer target: runs QGO on arbitrary bytes as the input data file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include "run/quarn.h"

namespace {

namespace fs = std::filesystem;

// Enough moment-curvature file names for every section and thrust a fuzzed
// file may ask for; the engine keeps at most its own limit of them.
constexpr int MPHI_NAMES = 100;

fs::path Run_Folder;
fs::path Start_Folder;  // libFuzzer's working directory: corpus paths may be relative to it

void Write_Whole_File(const fs::path& Path, const char* Data, std::size_t n) {
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out.write(Data, static_cast<std::streamsize>(n));
}

void Write_Whole_File(const fs::path& Path, const std::string& Text) {
  Write_Whole_File(Path, Text.data(), Text.size());
}

void Remove_Run_Folder() {
  std::error_code ec;
  fs::remove_all(Run_Folder, ec);
}

}  // namespace

// One run folder for the whole fuzzing session, holding the two name files.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Start_Folder = fs::current_path();
  Run_Folder = fs::temp_directory_path() / ("quarn_input_fuzzer_" + std::to_string(::getpid()));
  fs::remove_all(Run_Folder);
  fs::create_directories(Run_Folder);
  Write_Whole_File(Run_Folder / "NAMES.DAT", "run.inp\nrun.out\nrun.plot\nrun.msg\n");
  std::string Names;
  for (int i = 1; i <= MPHI_NAMES; ++i) Names += "run_mphi_" + std::to_string(i) + ".txt\n";
  Write_Whole_File(Run_Folder / "M_vs_EI_report_names.txt", Names);
  std::atexit(Remove_Run_Folder);
  return 0;
}

// Any result code is acceptable; only a crash, a hang or a sanitizer report
// is a finding. QGO reads NAMES.DAT from the working directory, so the run
// folder is the working directory for the call and libFuzzer's own folder
// again afterwards.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  Write_Whole_File(Run_Folder / "run.inp", reinterpret_cast<const char*>(Data), Size);
  fs::current_path(Run_Folder);
  QGO(0, 0);
  fs::current_path(Start_Folder);
  return 0;
}
