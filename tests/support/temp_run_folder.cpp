// Test support: a temporary run folder with NAMES.DAT, and helpers to read run files back.
#include "tests/support/temp_run_folder.hpp"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Serial numbers of the folders alive in this process. A new folder takes
// the lowest one free, so runs made one after another use the same folder
// name, and their reports, which name the folder of the input file, can be
// compared byte for byte.
std::vector<bool>& Serials_In_Use() {
  static std::vector<bool> In_Use;
  return In_Use;
}

}  // namespace

Temp_Run_Folder::Temp_Run_Folder() {
  std::vector<bool>& In_Use = Serials_In_Use();
  std::size_t i_Serial = 0;
  while (i_Serial < In_Use.size() && In_Use[i_Serial]) ++i_Serial;
  if (i_Serial == In_Use.size()) In_Use.push_back(false);
  In_Use[i_Serial] = true;
  Serial = i_Serial;
  Previous = fs::current_path();
  Folder = fs::temp_directory_path() /
           ("quarn_test_" + std::to_string(::getpid()) + "_" + std::to_string(i_Serial));
  fs::remove_all(Folder);
  fs::create_directories(Folder);
  // Named as the kernel resolves it (a temporary folder reached through a
  // link), the way the host names the files it writes.
  Folder = fs::canonical(Folder);
  fs::current_path(Folder);
}

Temp_Run_Folder::~Temp_Run_Folder() {
  std::error_code ec;
  fs::current_path(Previous, ec);
  fs::remove_all(Folder, ec);
  Serials_In_Use()[Serial] = false;
}

namespace {

// With QUARN_KEEP_TEST_INPUTS naming a folder, every input file a test writes
// is also kept there under a name of its own, so tools/compare_outputs.sh can
// run the same inputs through two builds.
void Keep_Test_Input(const std::string& Name, const std::string& Text) {
  const char* Keep = std::getenv("QUARN_KEEP_TEST_INPUTS");
  if (Keep == nullptr || *Keep == '\0') return;
  if (fs::path(Name).extension() != ".inp") return;
  static std::atomic<int> i_Kept{0};
  std::error_code ec;
  fs::create_directories(Keep, ec);
  std::ofstream out(fs::path(Keep) / ("test_" + std::to_string(::getpid()) + "_" +
                                      std::to_string(i_Kept++) + ".inp"),
                    std::ios::binary);
  out << Text;
}

}  // namespace

void Temp_Run_Folder::Write_File(const std::string& Name, const std::string& Text) const {
  std::ofstream out(Folder / Name, std::ios::binary);
  out << Text;
  Keep_Test_Input(Name, Text);
}

void Temp_Run_Folder::Prepare_Run(const std::string& Input_Text, int Mphi_Names) const {
  Write_File("NAMES.DAT", "run.inp\nrun.out\nrun.plot\nrun.msg\n");
  std::string Names;
  for (int i = 1; i <= Mphi_Names; ++i) Names += "run_mphi_" + std::to_string(i) + ".txt\n";
  Write_File("M_vs_EI_report_names.txt", Names);
  Write_File("run.inp", Input_Text);
}

std::string Temp_Run_Folder::Read_File(const std::string& Name) const {
  std::ifstream in(Folder / Name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Temp_Run_Folder::Read_Lines(const std::string& Name) const {
  std::vector<std::string> Lines;
  std::istringstream in(Read_File(Name));
  std::string Line;
  while (std::getline(in, Line)) Lines.push_back(Line);
  return Lines;
}

bool Temp_Run_Folder::Exists(const std::string& Name) const {
  return fs::exists(Folder / Name);
}

std::string Without_Run_Times(const std::string& Message_Text) {
  std::istringstream in(Message_Text);
  std::string Line, Out;
  while (std::getline(in, Line)) {
    if (Line.rfind("Runtime in moment-curvature computations", 0) == 0) continue;
    if (Line.rfind("Total runtime for analysis", 0) == 0) continue;
    Out += Line;
    Out += '\n';
  }
  return Out;
}

bool Is_Run_Time_Line(const std::string& Line, const std::string& Lead) {
  const std::string Unit = " seconds";
  if (Line.size() < Lead.size() + Unit.size() || Line.compare(0, Lead.size(), Lead) != 0 ||
      Line.compare(Line.size() - Unit.size(), Unit.size(), Unit) != 0)
    return false;
  const std::string Number =
      Line.substr(Lead.size(), Line.size() - Lead.size() - Unit.size());
  const std::size_t i_Point = Number.find('.');
  if (i_Point == std::string::npos || i_Point == 0 || Number.size() - i_Point != 4) return false;
  for (std::size_t i = 0; i < Number.size(); ++i)
    if (i != i_Point && (Number[i] < '0' || Number[i] > '9')) return false;
  return true;
}
