// Speed of whole load cases: a pipe pile on an elastic subgrade at 500 increments.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "model/pile_solution.hpp"
#include "run/load_case_loop.hpp"
#include "run/quarn.h"

namespace {

// Ten load cases on one pile; the model is read once by a real run, then the
// load-case loop alone is timed (its file writes go to closed files).
const char* const kInput =
    "QUARNP9\nTITLE\nbenchmark\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n500\n"
    "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-6\n"
    "END OPTIONS\nSECTIONS\n1\n1\n4\n100.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
    "SOIL LAYERS\n1\n16 0.0 110.0\n110 50\n110 250\n"
    "LOADING\n10\n"
    "1 1 10000.0 0.0 0.0 1\n2 1 20000.0 0.0 0.0 1\n3 2 10000.0 0.0 0.0 1\n"
    "4 1 5000.0 1.0E6 0.0 1\n5 3 10000.0 1.0E8 0.0 1\n6 4 0.5 0.0 0.0 1\n"
    "7 5 0.5 0.0 0.0 1\n8 1 30000.0 0.0 0.0 1\n9 2 40000.0 0.0 0.0 1\n10 1 1000.0 0.0 0.0 1\n"
    "END\n";

void Prepare_Model() {
  static bool b_Done = false;
  if (b_Done) return;
  const auto Folder = std::filesystem::temp_directory_path() /
                      ("quarn_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(Folder);
  std::filesystem::current_path(Folder);
  std::ofstream("NAMES.DAT") << "run.inp\nrun.out\nrun.plot\nrun.msg\n";
  std::ofstream("M_vs_EI_report_names.txt") << "m1.txt\n";
  std::ofstream("run.inp") << kInput;
  QGO(0, 0);
  b_Done = true;
}

void BM_TenElasticCases500Increments(benchmark::State& State) {
  Prepare_Model();
  for (auto _ : State) {
    Run_Load_Case_Loop();
    benchmark::DoNotOptimize(Node_Results.Y(1));
  }
}
BENCHMARK(BM_TenElasticCases500Increments)->Unit(benchmark::kMicrosecond);

}  // namespace
