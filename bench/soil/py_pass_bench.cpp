// Speed of one p-y pass of every built criterion, per node: an iteration's pass and a case's first.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/errors.hpp"
#include "input/input_model.hpp"
#include "input/soil_code_traits.hpp"
#include "model/pile_state.hpp"
#include "run/quarn.h"
#include "soil/py_criteria.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/py_point_cache.hpp"
#include "soil/soil_code_routines.hpp"

namespace {

// One criterion: its soil code and the top and bottom property records of its
// one layer, 0 to 110 ft, in US units (pcf, psf, pci, psi, in, lb/in).
struct Criterion_Case {
  const char* Name;
  int i_Code;
  const char* Top;
  const char* Bottom;
};

const Criterion_Case kCriteria[] = {
    {"SoftClay", 1, "55 500 0.02", "55 1500 0.01"},
    {"SoftClyJ", 2, "55 500 0.02 0.5", "55 1500 0.01 0.25"},
    {"StfClyBW", 3, "60 1500 0.007 500", "60 3000 0.005 1000"},
    {"StfClyAW", 4, "62 1200 0.006", "62 2400 0.005"},
    {"StfClyAK", 5, "62 1500 0.005 300", "62 2500 0.005 600"},
    {"Sand", 6, "60 32 60", "65 36 125"},
    {"API Sand", 7, "60 32 60", "65 36 125"},
    {"Liq Sand", 8, "55", "58"},
    {"HyLiqSnd", 9, "58 6 0 0", "58 14 0 0"},
    {"WeakRock", 10, "140 300 60000 40 0.0005", "140 400 80000 40 0.0005"},
    {"Vuggy LS", 11, "140 1500", "140 1500"},
    {"Piedmont", 12, "110 1 8 400 0 0", "110 1 14 700 0 0"},
    {"MassRock", 13, "150 6000 10 0.25 60 1800000 0", "150 6000 10 0.25 60 1800000 0"},
    {"KS Loess", 14, "90 150", "90 300"},
    {"Cem Silt", 15, "115 1500 34 0.0 300", "115 2000 36 0.0 400"},
    {"Elast SG", 16, "110 50", "110 250"},
    {"User p-y", 17, "60 4\n0 0\n0.2 200\n1.0 500\n5.0 600",
     "60 4\n0 0\n0.2 800\n1.0 2000\n5.0 2400"},
};

constexpr int kIncrements = 200;

// A 24 in steel pipe, 100 ft, free head under 10 kips, in one layer of the
// criterion's soil.
std::string Input_Of(const Criterion_Case& C) {
  return std::string("QUARNP9\nTITLE\np-y pass\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n") +
         "Loading STATIC\nNumberPileIncrements\n" + std::to_string(kIncrements) +
         "\nIterationsLimit\n500\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
         "END OPTIONS\nSECTIONS\n1\n1\n4\n100.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
         "SOIL LAYERS\n1\n" + std::to_string(C.i_Code) + " 0.0 110.0\n" + C.Top + "\n" + C.Bottom +
         "\nLOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
}

// Runs the pile once through QGO, which leaves the model and the converged
// deflections in the records; the pass is then repeated on them. Its writes go
// to closed files.
bool Prepare(const Criterion_Case& C) {
  const auto Folder = std::filesystem::temp_directory_path() /
                      ("quarn_py_bench_" + std::to_string(::getpid())) / std::to_string(C.i_Code);
  std::filesystem::create_directories(Folder);
  std::filesystem::current_path(Folder);
  std::ofstream("NAMES.DAT") << "run.inp\nrun.out\nrun.plot\nrun.msg\n";
  std::ofstream("M_vs_EI_report_names.txt") << "m1.txt\n";
  std::ofstream("run.inp") << Input_Of(C);
  if (QGO(0, 0) > 0) return false;
  Analysis_Options.PrintPYCurves = 0;  // solve mode: moduli, no curves printed
  return true;
}

// Time per node of the passes timed.
void Count_Nodes(benchmark::State& State) {
  if (i_Error_Number > 0) State.SkipWithError("the pass raised an error");
  State.counters["time_per_node"] =
      benchmark::Counter(Pile_Nodes.i_Number_of_Nodes,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One iteration's p-y pass over the layer, as the iterations of a case make
// it: the deflection-independent values of every node are kept from the
// case's first pass, and only the curves are evaluated.
void BM_PYPassPerNode(benchmark::State& State, const Criterion_Case& C) {
  if (!Prepare(C)) {
    State.SkipWithError("the pile did not run cleanly");
    return;
  }
  Open_PY_Point_Cache();
  Compute_All_Layer_PY_Curves(2);
  for (auto _ : State) {
    Compute_All_Layer_PY_Curves(2);
    benchmark::DoNotOptimize(Node_Soil_Springs.Es(2));
  }
  Close_PY_Point_Cache();
  Count_Nodes(State);
}

// The first pass of a case: every node evaluated from its soil values.
void BM_PYFirstPassPerNode(benchmark::State& State, const Criterion_Case& C) {
  if (!Prepare(C)) {
    State.SkipWithError("the pile did not run cleanly");
    return;
  }
  for (auto _ : State) {
    Open_PY_Point_Cache();
    Compute_All_Layer_PY_Curves(2);
    benchmark::DoNotOptimize(Node_Soil_Springs.Es(2));
  }
  Close_PY_Point_Cache();
  Count_Nodes(State);
}

void BM_PYPassNoCase(benchmark::State& State) {
  State.SkipWithError("no input in kCriteria for this built criterion");
}

// One benchmark per built criterion of the table; a built criterion without a
// case in kCriteria shows as an error instead of going untimed.
[[maybe_unused]] const bool kRegistered = [] {
  for (int i_Code = 1; i_Code <= SOIL_CODE_COUNT; ++i_Code) {
    const Soil_Code_Traits& Row = Soil_Code_Row(i_Code);
    if (Soil_Code_Routines_Of(i_Code).Criterion == nullptr) continue;
    const std::string Name = "BM_PYPassPerNode/" + std::string(Row.Text);
    const Criterion_Case* Found = nullptr;
    for (const Criterion_Case& C : kCriteria)
      if (Row.Text == C.Name) Found = &C;
    if (Found == nullptr) {
      benchmark::RegisterBenchmark(Name.c_str(), BM_PYPassNoCase);
      continue;
    }
    benchmark::RegisterBenchmark(Name.c_str(), BM_PYPassPerNode, *Found)
        ->Unit(benchmark::kMicrosecond);
    const std::string First_Name = "BM_PYFirstPassPerNode/" + std::string(Row.Text);
    benchmark::RegisterBenchmark(First_Name.c_str(), BM_PYFirstPassPerNode, *Found)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
