// quarn-run: the command-line host that prepares a run folder, loads libquarn.so and calls QGO.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "base/platform.hpp"
#include "host/host_files.hpp"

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

bool Is_Regular_File(const std::string& Path) {
  struct stat Status;
  return ::stat(Path.c_str(), &Status) == 0 && S_ISREG(Status.st_mode);
}

std::string Engine_Library_Path() {
  char Self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", Self, sizeof Self - 1);
  if (n <= 0) return "libquarn.so";
  Self[n] = '\0';
  std::string Beside(Self);
  Beside.replace(Beside.rfind('/') + 1, std::string::npos, "libquarn.so");
  // Installed, the engine lies in the library folder that the host's run path names.
  struct stat Status;
  if (::stat(Beside.c_str(), &Status) != 0) return "libquarn.so";
  return Beside;
}

int Exit_Status_Of(int i_Result) {
  if (i_Result == 0) return EXIT_CLEAN;
  if (i_Result < 0) return EXIT_WARNINGS;
  if (i_Result >= 100 && i_Result <= 199) return EXIT_INPUT_ERROR;
  return EXIT_RUN_ERROR;
}

int Fail(const std::string& Text) {
  std::fprintf(stderr, "quarn-run: %s\n", Text.c_str());
  return EXIT_HOST_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  std::string Input, Out_Dir, Existing_Folder;
  bool b_Comma = false;
  for (int i = 1; i < argc; ++i) {
    const std::string Arg = argv[i];
    if (Arg == "--help" || Arg == "-h") {
      std::fputs(kHelp, stdout);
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
      std::fputs(kHelp, stderr);
      return Fail("unexpected argument " + Arg);
    }
  }
  if (Input.empty() == Existing_Folder.empty()) {
    std::fputs(kHelp, stderr);
    return Fail("give either an input file or -C DIR");
  }

  Host_Run_Paths Paths;
  std::string Error;
  if (!Input.empty()) {
    if (!Is_Regular_File(Input)) return Fail("no input file " + Input);
    if (!Plan_Run_Paths(Input, Out_Dir, Paths, Error)) return Fail(Error);
    if (!Check_Run_Names(Paths, true, Error)) return Fail(Error);
    if (!Write_Run_Name_Files(Paths, Error)) return Fail(Error);
  } else {
    // The folder from the current one, its names kept as given ("link/.." stays
    // what the file system makes of it).
    const std::string Current = Absolute_Path_By_Name(".");
    Read_Names_File(Current.empty() ? Existing_Folder : Path_In_Folder(Current, Existing_Folder),
                    Paths);
    if (!Check_Run_Names(Paths, false, Error)) return Fail(Error);
  }

  const std::string Library = Engine_Library_Path();
  // Lazy binding: the engine's few calls into the C library are bound when
  // first made, not all of them at load time.
  void* Handle = ::dlopen(Library.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (Handle == nullptr) return Fail(std::string("cannot load the engine: ") + ::dlerror());
  using Entry_Point = int (*)(int, int);
  auto* QGO = reinterpret_cast<Entry_Point>(::dlsym(Handle, "QGO"));
  if (QGO == nullptr) return Fail("the engine exports no QGO");

  if (::chdir(Paths.Run_Folder.c_str()) != 0) {
    return Fail("cannot enter the run folder " + Paths.Run_Folder);
  }
  const int i_Result = QGO(0, b_Comma ? 2 : 0);

  std::printf("Input:        %s\nReport:       %s\nPlot file:    %s\nRun messages: %s\n"
              "QGO result: %d\n",
              Paths.Input.c_str(), Paths.Report.c_str(), Paths.Plot.c_str(),
              Paths.Messages.c_str(), i_Result);
  // The engine stays loaded: the process ends here, and unloading it would
  // only unmap what the exit unmaps anyway.
  return Exit_Status_Of(i_Result);
}
