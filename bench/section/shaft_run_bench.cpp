// Speed of a whole lateral run of a reinforced-concrete shaft: 2 sections x 5 thrusts of moment-curvature, 10 cases.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "run/quarn.h"

namespace {

// A 36-in shaft of two sections (12 bars of 0.79 in^2 on a 3-in cover, f'c 4
// and 5 ksi) in sand, 500 increments, ten free- and fixed-head cases at five
// axial thrusts: each section is analysed by moment-curvature for 5 thrusts.
std::string Shaft_Input() {
  auto Section = [](int k, double Length, const char* Fc) {
    return std::to_string(k) + "\n1\n" + std::to_string(Length) + "\n0\n36\n" + Fc +
           "\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\n"
           "Rebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n60000\n29000000\n12\n1\n1.0\n0.79\n3.0\n0.0\n";
  };
  std::string s =
      "QUARNP9\nTITLE\nshaft benchmark\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
      "NumberPileIncrements\n500\nIterationsLimit\n200\nMaxDeflectionLimit\n100.0\n"
      "ConvergenceTolerance\n1.0E-5\nEND OPTIONS\nSECTIONS\n2\n" +
      Section(1, 30.0, "4000") + Section(2, 50.0, "5000");
  s += "SOIL LAYERS\n1\n6 0.0 100.0\n115 34 90\n115 38 90\n";
  s += "LOADING\n10\n";
  for (int c = 1; c <= 10; ++c) {
    const int i_Type = c % 2 == 1 ? 1 : 2;
    const double H = 20000.0 + 5000.0 * c;   // lbs
    const double P = 100000.0 * ((c - 1) / 2);  // lbs: 0 .. 400 kips
    s += std::to_string(c) + " " + std::to_string(i_Type) + " " + std::to_string(H) +
         " 0.0 " + std::to_string(P) + " 1\n";
  }
  return s + "END\n";
}

void Prepare_Folder() {
  static bool b_Done = false;
  if (b_Done) return;
  const auto Folder = std::filesystem::temp_directory_path() /
                      ("quarn_shaft_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(Folder);
  std::filesystem::current_path(Folder);
  std::ofstream("NAMES.DAT") << "run.inp\nrun.out\nrun.plot\nrun.msg\n";
  std::ofstream Names("M_vs_EI_report_names.txt");
  for (int i = 1; i <= 10; ++i) Names << "mphi_" << i << ".txt\n";
  Names.close();
  std::ofstream("run.inp") << Shaft_Input();
  b_Done = true;
}

void BM_ShaftLateralRunTwoSectionsFiveThrusts(benchmark::State& State) {
  Prepare_Folder();
  int i_Result = 0;
  for (auto _ : State) {
    i_Result = QGO(0, 0);
    benchmark::DoNotOptimize(i_Result);
  }
  if (i_Result != 0) State.SkipWithError("the run did not end normally");
}
BENCHMARK(BM_ShaftLateralRunTwoSectionsFiveThrusts)->Unit(benchmark::kMillisecond);

}  // namespace
