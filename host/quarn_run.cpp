// quarn-run: the command-line host that prepares a run folder, loads libquarn.so and calls QGO.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "host/host_files.hpp"

namespace fs = std::filesystem;

namespace {

// Exit statuses of the host.
constexpr int EXIT_CLEAN = 0;          // the analysis ended normally
constexpr int EXIT_WARNINGS = 1;       // ended with warnings only
constexpr int EXIT_INPUT_ERROR = 2;    // an input error ended the run
constexpr int EXIT_RUN_ERROR = 3;      // a runtime or internal error ended the run
constexpr int EXIT_HOST_FAILURE = 4;   // the host could not start the run (usage, library)

const char* const kHelp =
    "Usage:\n"
    "  quarn-run FILE.inp [--comma] [--out DIR]\n"
    "      Prepares a run of the input file FILE.inp: writes NAMES.DAT and\n"
    "      M_vs_EI_report_names.txt into the run folder (the folder of FILE.inp, or\n"
    "      DIR), naming the report FILE.out, the plot file FILE.plot and the\n"
    "      run-message file FILE.msg there, then calls the engine once.\n"
    "  quarn-run -C DIR [--comma]\n"
    "      Runs the engine in DIR on the NAMES.DAT and M_vs_EI_report_names.txt\n"
    "      already there, as the front end does.\n"
    "Options:\n"
    "  --comma   decimal comma in the report and the run-message file\n"
    "  --out DIR write NAMES.DAT and the results into DIR\n"
    "  --help    this text\n"
    "Exit status: 0 normal end, 1 warnings only, 2 input error, 3 runtime or\n"
    "internal error, 4 the run could not be started. The engine's result code is\n"
    "printed as \"QGO result: N\".\n";

fs::path Engine_Library_Path() {
  char Self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", Self, sizeof Self - 1);
  if (n <= 0) return "libquarn.so";
  Self[n] = '\0';
  const fs::path Beside = fs::path(Self).parent_path() / "libquarn.so";
  std::error_code ec;
  // Installed, the engine lies in the library folder that the host's run path names.
  if (!fs::exists(Beside, ec)) return "libquarn.so";
  return Beside;
}

int Exit_Status_Of(int i_Result) {
  if (i_Result == 0) return EXIT_CLEAN;
  if (i_Result < 0) return EXIT_WARNINGS;
  if (i_Result >= 100 && i_Result <= 199) return EXIT_INPUT_ERROR;
  return EXIT_RUN_ERROR;
}

int Fail(const std::string& Text) {
  std::cerr << "quarn-run: " << Text << "\n";
  return EXIT_HOST_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path Input, Out_Dir, Existing_Folder;
  bool b_Comma = false;
  for (int i = 1; i < argc; ++i) {
    const std::string Arg = argv[i];
    if (Arg == "--help" || Arg == "-h") {
      std::cout << kHelp;
      return EXIT_CLEAN;
    } else if (Arg == "--comma") {
      b_Comma = true;
    } else if (Arg == "--out" && i + 1 < argc) {
      Out_Dir = argv[++i];
    } else if (Arg == "-C" && i + 1 < argc) {
      Existing_Folder = argv[++i];
    } else if (!Arg.empty() && Arg[0] != '-' && Input.empty()) {
      Input = Arg;
    } else {
      std::cerr << kHelp;
      return Fail("unexpected argument " + Arg);
    }
  }
  if (Input.empty() == Existing_Folder.empty()) {
    std::cerr << kHelp;
    return Fail("give either an input file or -C DIR");
  }

  Host_Run_Paths Paths;
  std::string Error;
  if (!Input.empty()) {
    if (!fs::is_regular_file(Input)) return Fail("no input file " + Input.string());
    if (!Plan_Run_Paths(Input, Out_Dir, Paths, Error)) return Fail(Error);
    if (!Check_Run_Names(Paths, true, Error)) return Fail(Error);
    if (!Write_Run_Name_Files(Paths, Error)) return Fail(Error);
  } else {
    std::error_code ec;
    Read_Names_File(fs::absolute(Existing_Folder, ec), Paths);
    if (!Check_Run_Names(Paths, false, Error)) return Fail(Error);
  }

  const fs::path Library = Engine_Library_Path();
  // Lazy binding: the engine's few calls into the C library are bound when
  // first made, not all of them at load time.
  void* Handle = ::dlopen(Library.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (Handle == nullptr) return Fail(std::string("cannot load the engine: ") + ::dlerror());
  using Entry_Point = int (*)(int, int);
  auto* QGO = reinterpret_cast<Entry_Point>(::dlsym(Handle, "QGO"));
  if (QGO == nullptr) return Fail("the engine exports no QGO");

  std::error_code ec;
  fs::current_path(Paths.Run_Folder, ec);
  if (ec) return Fail("cannot enter the run folder " + Paths.Run_Folder.string());
  const int i_Result = QGO(0, b_Comma ? 2 : 0);

  std::cout << "Input:        " << Paths.Input.string() << "\n"
            << "Report:       " << Paths.Report.string() << "\n"
            << "Plot file:    " << Paths.Plot.string() << "\n"
            << "Run messages: " << Paths.Messages.string() << "\n"
            << "QGO result: " << i_Result << "\n";
  // The engine stays loaded: the process ends here, and unloading it would
  // only unmap what the exit unmaps anyway.
  return Exit_Status_Of(i_Result);
}
