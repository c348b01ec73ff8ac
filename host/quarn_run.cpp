// quarn-run: the command-line host that prepares a run folder, loads the engine and calls QGO.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/platform.hpp"
#include "host/host_files.hpp"
#include "host/name_files.hpp"
#include "host/run_checks.hpp"
#include "host/run_lock.hpp"
#include "host/run_names.hpp"
#include "host/test_seams.hpp"
#include "quarn_version.h"

namespace {

// Exit statuses of the host.
constexpr int EXIT_CLEAN = 0;          // the analysis ended normally
constexpr int EXIT_WARNINGS = 1;       // ended with warnings only
constexpr int EXIT_INPUT_ERROR = 2;    // an input error ended the run
constexpr int EXIT_RUN_ERROR = 3;      // a runtime or internal error ended the run, or the
                                       // host could not write its own lines
constexpr int EXIT_HOST_FAILURE = 4;   // the host could not start the run (usage, files, library)

const char* const kHelp =
    "Usage:\n"
    "  quarn-run FILE.inp [--comma] [--out DIR]\n"
    "      Prepares a run of the input file FILE.inp: writes NAMES.DAT and\n"
    "      M_vs_EI_report_names.txt into the run folder (the folder of FILE.inp, or\n"
    "      DIR), naming the report FILE.out, the plot file FILE.plot and the\n"
    "      run-message file FILE.msg there, then calls the engine once. Names of\n"
    "      files inside the run folder are written relative to it.\n"
    "  quarn-run -C DIR [--comma]\n"
    "      Runs the engine in DIR on the NAMES.DAT and M_vs_EI_report_names.txt\n"
    "      already there, as the front end does.\n"
    "Runs that share a run folder take turns (a lock on the folder).\n"
    "Options:\n"
    "  --comma    decimal comma in the report and the run-message file\n"
    "  --out DIR  write NAMES.DAT and the results into DIR\n"
    "  --version  the version of quarn-run and its engine\n"
    "  --help     this text\n"
    "Exit status: 0 normal end, 1 warnings only, 2 input error, 3 runtime or\n"
    "internal error, or a line quarn-run could not write, 4 the run could not be\n"
    "started (the engine was not called).\n"
    "The engine's result code is printed as \"QGO result: N\".\n";

// The engine by its SONAME: beside the host (the build tree, or a front end's
// folder), else in the install's library folder, found from the host's own
// folder; else the SONAME alone, which the loader looks for. The loader's
// search of the host's run path is not relied on: in a sanitizer build the
// call goes through the sanitizer's library, whose run path it would search.
std::string Engine_Library_Path() {
  char Self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", Self, sizeof Self - 1);
  if (n <= 0) return QUARN_ENGINE_SONAME;
  Self[n] = '\0';
  std::string Folder(Self);
  Folder.erase(Folder.rfind('/') + 1);
  for (const char* Place : {"", QUARN_LIBDIR_FROM_BINDIR "/"}) {
    const std::string Candidate = Folder + Place + QUARN_ENGINE_SONAME;
    struct stat Status;
    if (::stat(Candidate.c_str(), &Status) == 0) return Candidate;
  }
  return QUARN_ENGINE_SONAME;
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

int Fail_Usage(const std::string& Text) { return Fail(Text + "; see quarn-run --help"); }

// Refuses the run of `Paths` for the reason `Text`, on standard error; but
// the host writes no line into a file of the run (Find_Run_Files_Of_Streams),
// not even this one: when standard error is one, the line goes to standard
// output, and nowhere when that is one too (the exit status still says it).
// `Streams` is what the checks found the streams to be; when that look left
// out some files of the run, the streams are looked at here. Names that the
// host could not read (Host_Run_Paths::b_Names_Unknown) leave every stream
// that keeps what is written to it a possible file of the run.
int Refuse(const Host_Run_Paths& Paths, const Run_Files_Of_Streams& Streams,
           const std::string& Text) {
  const Run_Files_Of_Streams Found =
      Streams.b_Complete ? Streams : Find_Run_Files_Of_Streams(Paths);
  if (Found.Error.Named.empty()) return Fail(Text);
  if (Found.Output.Named.empty()) std::printf("quarn-run: %s\n", Text.c_str());
  return EXIT_HOST_FAILURE;
}

// Writes the host's own lines `Text` to standard output and flushes them, so
// that a write that fails (a full device, a pipe whose reader has gone, with
// SIGPIPE ignored) shows here; 0, or the errno of the write that failed.
int Print_Lines(const std::string& Text) {
  errno = 0;
  if (std::fputs(Text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  return errno != 0 ? errno : EIO;
}

// The exit status of a host that would end with `i_Exit`, once its own lines
// are written: a write to standard output that failed with
// `i_Output_Errno` (0 when none did) is said on standard error, after every
// message of the run, and a failed write to either stream is no success: a
// status 0 or 1 becomes 3, as a run whose printed lines are lost; 2 and 3,
// the run's own result or checks, stand.
int Exit_After_Own_Lines(int i_Exit, int i_Output_Errno) {
  if (i_Output_Errno != 0) {
    std::fprintf(stderr, "quarn-run: cannot write to standard output: %s\n",
                 std::strerror(i_Output_Errno));
  }
  const bool b_Failed = i_Output_Errno != 0 || std::fflush(stderr) != 0 || std::ferror(stderr);
  if (b_Failed && (i_Exit == EXIT_CLEAN || i_Exit == EXIT_WARNINGS)) return EXIT_RUN_ERROR;
  return i_Exit;
}

// Refuses an input file, reached at `Path` and shown as `Shown`, that cannot be read.
bool Check_Input(const std::string& Path, const std::string& Shown, std::string& Error) {
  const std::string Reason = Reason_Not_Readable(Path);
  if (!Reason.empty()) Error = "cannot read the input file " + Shown_Name(Shown) + ": " + Reason;
  return Reason.empty();
}

// Refuses outputs (names relative to the run folder, or absolute) that cannot
// be written; a blank name is left to the engine, which reports it.
bool Check_Outputs(const Host_Run_Paths& Paths, std::string& Error) {
  for (const std::string* Output : {&Paths.Report, &Paths.Plot, &Paths.Messages}) {
    if (Output->empty()) continue;
    const std::string Reason =
        Reason_Output_Not_Writable(Reached_Path(Paths, *Output), Paths.Run_Folder);
    if (Reason.empty()) continue;
    Error = "cannot write the output file " + Shown_Name(Shown_Path(Paths, *Output)) + ": " +
            Reason;
    return false;
  }
  return true;
}

// The run folder must take new files: the name files and the outputs are
// written there.
bool Check_Run_Folder(const std::string& Folder, std::string& Error) {
  const std::string Reason = Reason_Folder_Not_Writable(Folder);
  if (!Reason.empty()) {
    Error = "cannot write in the run folder " + Shown_Name(Folder) + ": " + Reason;
  }
  return Reason.empty();
}

// Locks the run folder of `Paths` and enters it; from then on its files are
// reached through the folder locked. Returns false with `Error` set.
bool Lock_Run_Folder(Host_Run_Paths& Paths, std::string& Error) {
  Paths.Locked_Folder = Lock_And_Enter_Run_Folder(Paths.Run_Folder, Error);
  if (Paths.Locked_Folder < 0) return false;
  Seam_Fails("locked");
  return true;
}

// The checks of the run files that look at the files themselves, made in the
// folder locked (the input-file form makes them by name before the lock too,
// to refuse a run before it writes anything): the input, which must not be a
// name file, the outputs, and that no run file overwrites another or the
// host's own streams. `Input_Checked` is set to the input file checked, and
// `Streams` to what the host's streams are among the run files.
bool Check_Run_Files(const Host_Run_Paths& Paths, bool b_Host_Writes_Name_Files,
                     Input_Identity& Input_Checked, Run_Files_Of_Streams& Streams,
                     std::string& Error) {
  if (!Check_Run_Names(Paths, b_Host_Writes_Name_Files, Error)) return false;
  if (!Paths.Input.empty()) {
    const std::string Input = Reached_Path(Paths, Paths.Input);
    if (!Check_Input(Input, Shown_Path(Paths, Paths.Input), Error)) return false;
    Input_Checked = Identify_Input(Input);
    if (b_Host_Writes_Name_Files && !Check_Input_Not_Name_File(Paths, Error)) return false;
  }
  if (!Check_Distinct_Run_Files(Paths, b_Host_Writes_Name_Files, true, Streams, Error)) {
    return false;
  }
  return Check_Outputs(Paths, Error);
}

// Prepares a run of the input file `Input`: the paths, their checks, the
// lock of the run folder and the name files. Every check of a name comes
// before anything is written. Returns false with `Error` set, and `Streams`
// what the checks found the host's streams to be.
bool Prepare_Input_Run(const std::string& Input, const std::string& Out_Dir,
                       Host_Run_Paths& Paths, Input_Identity& Input_Checked,
                       Run_Files_Of_Streams& Streams, std::string& Error) {
  // The paths are planned in `Paths` itself, so that a refusal knows the
  // input and the run folder (Refuse). Until they are (a folder that cannot
  // be resolved leaves `Paths` empty), the run's files are known by the names
  // the command line gives: a refusal of the input itself, or of a folder
  // that cannot be resolved, goes into none of them.
  if (!Check_Input(Input, Input, Error) || !Plan_Run_Paths(Input, Out_Dir, Paths, Error)) {
    if (Paths.Run_Folder.empty()) Paths = Given_Run_Paths(Input, Out_Dir);
    return false;
  }
  Paths = Names_As_Written(Paths);
  if (!Check_Names_Read_Back(Paths, Error)) return false;
  if (!Check_Run_Names(Paths, true, Error)) return false;
  // The moment-curvature files are compared with the streams once, in the
  // folder locked, before anything is written there: they are in the run
  // folder, so none of them exists (to be a stream's file) unless the folder
  // does, and then the host creates nothing before the lock.
  if (!Check_Distinct_Run_Files(Paths, true, false, Streams, Error)) return false;
  if (!Create_Run_Folder(Paths.Run_Folder, Error)) return false;
  if (!Check_Run_Folder(Paths.Run_Folder, Error)) return false;
  if (!Lock_Run_Folder(Paths, Error)) return false;
  if (!Check_Run_Files(Paths, true, Input_Checked, Streams, Error)) return false;
  return Write_Run_Name_Files(Paths, Error);
}

// Prepares a run on the name files already in `Folder` (as given): its lock,
// then the names and their checks, the same checks as a run of an input file
// makes, all in the folder locked. Returns false with `Error` set, and
// `Streams` what the checks found the host's streams to be.
bool Prepare_Folder_Run(const std::string& Given, Host_Run_Paths& Paths,
                        Input_Identity& Input_Checked, Run_Files_Of_Streams& Streams,
                        std::string& Error) {
  // A run refused before its name files are read whole knows its files from
  // whatever of them can be read then, so that the refusal goes into none of
  // them (Refuse). They are read only when a stream keeps what is written
  // to it: no other stream can be a file of the run.
  auto Refused_Before_Names = [&Paths]() {
    if (A_Stream_Is_Held_File()) Read_Readable_Names(Paths);
    return false;
  };
  // Resolved as the kernel resolves it: the folder the engine runs in. One
  // that cannot be resolved is reached by its name as given.
  Paths.Run_Folder = Resolve_Folder(Given, Error);
  if (Paths.Run_Folder.empty()) {
    Paths.Run_Folder = Given;
    return Refused_Before_Names();
  }
  const std::string& Folder = Paths.Run_Folder;
  struct stat Status;
  if (::stat(Folder.c_str(), &Status) != 0 || !S_ISDIR(Status.st_mode)) {
    Error = "cannot enter the run folder " + Shown_Name(Folder) + ": " +
            Reason_Folder_Not_Writable(Folder);
    return false;
  }
  if (!Check_Run_Folder(Folder, Error)) return Refused_Before_Names();
  if (!Lock_Run_Folder(Paths, Error)) return Refused_Before_Names();
  if (!Read_Names_File(Paths, Error)) return Refused_Before_Names();
  if (!Read_Mphi_Names_File(Paths, Error)) return false;
  return Check_Run_Files(Paths, false, Input_Checked, Streams, Error);
}

// Where the run's files are after the run, as the host tells the user.
struct Run_Folder_Seen {
  Folder_After_Run State = Folder_After_Run::Named;
  std::string Where;  // the folder locked, by its name now; "" when that cannot be told
};

// Looks, after the run, at what the run folder's name leads to, and says on
// standard error when it is not the folder locked, in which the engine ran:
// where the run's files are when the kernel can tell, that this cannot be
// told, or that the folder could not be checked. `Before` is what an earlier
// look saw: only a change since then is said again.
Run_Folder_Seen Look_At_Run_Folder(const Host_Run_Paths& Paths, const Run_Folder_Seen* Before) {
  Run_Folder_Seen Seen;
  std::string Reason;
  Seen.State = Run_Folder_After_Run(Paths.Run_Folder, Paths.Locked_Folder, Seen.Where, Reason);
  if (Seen.State == Folder_After_Run::Named) Seen.Where = Paths.Run_Folder;
  if (Before != nullptr && Before->State == Seen.State && Before->Where == Seen.Where) return Seen;
  const std::string Name = Shown_Name(Paths.Run_Folder);
  switch (Seen.State) {
    case Folder_After_Run::Named:
      break;
    case Folder_After_Run::Unchecked:
      std::fprintf(stderr,
                   "quarn-run: the run folder %s could not be checked after the run (%s): "
                   "whether its name still leads to the run's files cannot be told\n",
                   Name.c_str(), Reason.c_str());
      break;
    case Folder_After_Run::Moved: {
      const std::string Now =
          Reason.empty() ? "leads to another folder" : "leads nowhere (" + Reason + ")";
      if (Seen.Where.empty()) {
        std::fprintf(stderr,
                     "quarn-run: the run folder %s was moved or removed during the run and its "
                     "name now %s; where the run's files are cannot be told\n",
                     Name.c_str(), Now.c_str());
      } else {
        std::fprintf(stderr,
                     "quarn-run: the run folder %s was moved during the run and its name now "
                     "%s; the run's files are in %s\n",
                     Name.c_str(), Now.c_str(), Shown_Name(Seen.Where).c_str());
      }
      break;
    }
  }
  return Seen;
}

// The run file `Name` as printed after the run: in the folder where the
// run's files are; an absolute name as it is; a name inside a run folder
// whose place cannot be told as the name files hold it, saying so, rather
// than a path that leads nowhere; and a name that NAMES.DAT leaves blank
// (with -C, a file of fewer than four lines, or a blank line) as no file,
// not as the folder.
std::string Printed_Run_File(const Run_Folder_Seen& Seen, const Host_Run_Paths& Paths,
                             const std::string& Name) {
  if (Name.empty()) return std::string("(") + NAMES_FILE + " names none)";
  if (Name.front() == '/') return Shown_Name(Name);
  if (Seen.State == Folder_After_Run::Moved && Seen.Where.empty()) {
    return Shown_Name(Name) + " (in the run folder, whose place cannot be told)";
  }
  const std::string& Folder =
      Seen.State == Folder_After_Run::Moved ? Seen.Where : Paths.Run_Folder;
  return Shown_Name(Path_In_Folder(Folder, Name));
}

// Opens /dev/null on each of the standard streams (0, 1, 2) that is closed,
// before anything else is opened: a file the host or the engine opens later
// would otherwise take the stream's number, and the lines meant for the
// stream would go into it. False when /dev/null cannot be opened.
bool Open_Closed_Standard_Streams() {
  for (int Stream = 0; Stream <= 2; ++Stream) {
    if (::fcntl(Stream, F_GETFD) != -1 || errno != EBADF) continue;
    const int Null = ::open("/dev/null", Stream == 0 ? O_RDONLY : O_WRONLY);
    if (Null < 0) return false;
    // The lowest free number, which is this stream's, as those below it are open.
    if (Null != Stream) {
      const bool b_Moved = ::dup2(Null, Stream) == Stream;
      ::close(Null);
      if (!b_Moved) return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // With nowhere to say why, the host can only fail.
  if (!Open_Closed_Standard_Streams()) return EXIT_HOST_FAILURE;
  // A write past the file-size limit (ulimit -f) then fails with EFBIG, and
  // the engine reports it as the write error it is, instead of the process
  // ending by the signal with its files cut short.
  std::signal(SIGXFSZ, SIG_IGN);
  // A write to a pipe whose reader has gone (quarn-run pile.inp | true) then
  // fails with EPIPE instead of ending the process: the run goes on to its
  // last checks, and the failed write ends it with a status that says so.
  std::signal(SIGPIPE, SIG_IGN);
  std::string Input, Out_Dir, Existing_Folder;
  bool b_Comma = false;
  for (int i = 1; i < argc; ++i) {
    const std::string Arg = argv[i];
    if (Arg.empty()) {
      return Fail_Usage("an argument is empty");
    } else if (Arg == "--help" || Arg == "-h") {
      return Exit_After_Own_Lines(EXIT_CLEAN, Print_Lines(kHelp));
    } else if (Arg == "--version") {
      return Exit_After_Own_Lines(EXIT_CLEAN, Print_Lines("quarn-run " QUARN_VERSION "\n"));
    } else if (Arg == "--comma") {
      b_Comma = true;
    } else if (Arg == "--out" || Arg == "-C") {
      if (i + 1 == argc) return Fail_Usage(Arg + " needs a folder");
      const std::string Folder = argv[++i];
      if (Folder.empty()) return Fail_Usage("the folder given to " + Arg + " is empty");
      std::string& Option = Arg == "--out" ? Out_Dir : Existing_Folder;
      if (!Option.empty()) return Fail_Usage(Arg + " is given twice");
      Option = Folder;
    } else if (Arg[0] != '-' && Input.empty()) {
      Input = Arg;
    } else {
      return Fail_Usage("unknown argument " + Shown_Name(Arg));
    }
  }
  // (No folder given is empty: an empty one was refused above.)
  if (Input.empty() == Existing_Folder.empty()) {
    return Fail_Usage("give either an input file or -C DIR");
  }
  // -C runs on the name files of DIR, which name the outputs already.
  if (!Existing_Folder.empty() && !Out_Dir.empty()) return Fail_Usage("-C DIR takes no --out");

  // Loaded before the run folder is locked, which it is for as short a time as can be.
  const std::string Library = Engine_Library_Path();
  // Lazy binding: the engine's few calls into the C library are bound when
  // first made, not all of them at load time.
  void* Handle = ::dlopen(Library.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (Handle == nullptr) return Fail(std::string("cannot load the engine: ") + ::dlerror());
  using Entry_Point = int (*)(int, int);
  auto* QGO = reinterpret_cast<Entry_Point>(::dlsym(Handle, "QGO"));
  if (QGO == nullptr) return Fail("the engine exports no QGO");

  Host_Run_Paths Paths;
  Input_Identity Input_Checked;  // the input file the checks passed
  Run_Files_Of_Streams Streams;  // what the checks found the host's streams to be
  std::string Error;
  if (!Input.empty()) {
    if (!Prepare_Input_Run(Input, Out_Dir, Paths, Input_Checked, Streams, Error)) {
      return Refuse(Paths, Streams, Error);
    }
  } else {
    if (!Prepare_Folder_Run(Existing_Folder, Paths, Input_Checked, Streams, Error)) {
      return Refuse(Paths, Streams, Error);
    }
  }

  // The engine runs in the working folder, which is the folder locked,
  // whatever the folder's name has come to lead to.
  Seam_Fails("engine");
  const int i_Result = QGO(0, b_Comma ? 2 : 0);
  int i_Exit = Exit_Status_Of(i_Result);
  // A run folder whose name no longer leads to the run's files ends the run
  // with status 3, but an input error keeps its 2: it is the run's own result.
  auto Folder_Fault = [&i_Exit]() {
    if (i_Exit != EXIT_INPUT_ERROR) i_Exit = EXIT_RUN_ERROR;
  };

  // The paths are printed where the run's files are now: in the folder
  // locked, by the name the kernel gives it.
  Seam_Fails("look");
  const Run_Folder_Seen Seen = Look_At_Run_Folder(Paths, nullptr);
  if (Seen.State != Folder_After_Run::Named) Folder_Fault();
  Seam_Fails("paths");
  // Absolute names in both forms (a -C run's name files may hold relative
  // ones). Flushed here, ahead of the messages on standard error below; a
  // write that fails is said after them.
  const int i_Output_Errno =
      Print_Lines("Input:        " + Printed_Run_File(Seen, Paths, Paths.Input) +
                  "\nReport:       " + Printed_Run_File(Seen, Paths, Paths.Report) +
                  "\nPlot file:    " + Printed_Run_File(Seen, Paths, Paths.Plot) +
                  "\nRun messages: " + Printed_Run_File(Seen, Paths, Paths.Messages) +
                  "\nQGO result: " + std::to_string(i_Result) + "\n");
  // Another process may swap the input between the host's check and the
  // engine's open; the host cannot stop that, but a name that no longer
  // leads to the file checked, as it was, says the results may be of
  // another file.
  const Input_Identity Input_After = Identify_Input(Reached_Path(Paths, Paths.Input));
  if (Input_Checked.b_Exists && !(Input_After == Input_Checked)) {
    std::fprintf(stderr,
                 "quarn-run: the input file %s was changed, replaced or removed during the run: "
                 "the results may be of another file; run again\n",
                 Printed_Run_File(Seen, Paths, Paths.Input).c_str());
    i_Exit = EXIT_RUN_ERROR;
  }
  // The last look at the run folder, after the paths are printed: a move
  // since the first look is said, and the paths above are no success.
  if (Look_At_Run_Folder(Paths, &Seen).State != Folder_After_Run::Named) Folder_Fault();
  // The engine stays loaded and the run folder locked: the process ends here,
  // and its end releases both.
  return Exit_After_Own_Lines(i_Exit, i_Output_Errno);
}
