// Speed of whole in-process QGO calls on a parameter-study pile: by increments and by load cases.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "run/quarn.h"

namespace {

// The pile of bench/data/pile12_si.inp: a 30 m steel pipe, 1.0 m x 25 mm, in
// two soft-clay layers, free head, 300 kN, SI, 500 increments.
std::string Base_Input() {
  std::ifstream In(QUARN_BENCH_DATA_DIR "/pile12_si.inp");
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// Replaces the first `From` of `Text` with `To`; an input that lacks it is a
// broken benchmark, not a slow one.
bool Replace(std::string& Text, const std::string& From, const std::string& To) {
  const std::size_t At = Text.find(From);
  if (At == std::string::npos) return false;
  Text.replace(At, From.size(), To);
  return true;
}

// The pile at i_Increments increments with i_Cases free-head cases of 30, 60,
// ... kN (one case: the 300 kN of the file).
bool Make_Input(int i_Increments, int i_Cases, std::string& Text) {
  Text = Base_Input();
  if (!Replace(Text, "NumberPileIncrements\n500\n",
               "NumberPileIncrements\n" + std::to_string(i_Increments) + "\n"))
    return false;
  if (i_Cases == 1) return true;
  std::string Cases = "LOADING\n" + std::to_string(i_Cases) + "\n";
  for (int c = 1; c <= i_Cases; ++c)
    Cases += std::to_string(c) + " 1 " + std::to_string(30 * c) + ".0 0.0 0.0 1\n";
  return Replace(Text, "LOADING\n1\n1 1 300.0 0.0 0.0 1\n", Cases);
}

// A run folder of its own for each variant, entered before the calls.
void Enter_Run_Folder(const std::string& Name, const std::string& Input) {
  const auto Folder = std::filesystem::temp_directory_path() /
                      ("quarn_qgo_bench_" + std::to_string(::getpid())) / Name;
  std::filesystem::create_directories(Folder);
  std::filesystem::current_path(Folder);
  std::ofstream("NAMES.DAT") << "pile.inp\npile.out\npile.plot\npile.msg\n";
  std::ofstream("M_vs_EI_report_names.txt") << "m1.txt\n";
  std::ofstream("pile.inp") << Input;
}

// p-y iterations of all cases of the last call, from its run-message file.
int Iterations_Of_Last_Call() {
  std::ifstream Messages("pile.msg");
  std::string Line;
  int n = 0;
  while (std::getline(Messages, Line))
    if (Line.rfind("Iteration ", 0) == 0) ++n;
  return n;
}

// One whole call: reset, reading, echo, every case, reports. The counters give
// the time per node and iteration, which stays flat when the cost is linear in
// increments x iterations and in cases. At 100 increments this pile stalls just
// above its tolerance and runs to its 100-iteration limit (runtime error 10,
// counter "result"): the dearest call a study meets.
void BM_QGOCall(benchmark::State& State) {
  const int i_Increments = static_cast<int>(State.range(0));
  const int i_Cases = static_cast<int>(State.range(1));
  std::string Input;
  if (!Make_Input(i_Increments, i_Cases, Input)) {
    State.SkipWithError("bench/data/pile12_si.inp is not the pile this benchmark expects");
    return;
  }
  Enter_Run_Folder(std::to_string(i_Increments) + "_" + std::to_string(i_Cases), Input);
  int i_Result = 0;
  for (auto _ : State) {
    i_Result = QGO(0, 0);
    benchmark::DoNotOptimize(i_Result);
  }
  State.counters["result"] = i_Result;
  const int i_Iterations = Iterations_Of_Last_Call();
  const double rd_Node_Iterations = double(i_Increments + 1) * i_Iterations;
  State.counters["iterations"] = i_Iterations;
  State.counters["node_iterations"] = rd_Node_Iterations;
  State.counters["time_per_node_iteration"] = benchmark::Counter(
      rd_Node_Iterations, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_QGOCall)
    ->ArgNames({"increments", "cases"})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Args({500, 10})
    ->Unit(benchmark::kMicrosecond);

// The one case of the pile at 500 increments under a compressive thrust (kN),
// below the buckling load: every converged solution with a thrust is also
// tested for stability, one factorisation of its secant system.
void BM_QGOCallWithThrust(benchmark::State& State) {
  std::string Input;
  if (!Make_Input(500, 1, Input) ||
      !Replace(Input, "1 1 300.0 0.0 0.0 1\n",
               "1 1 300.0 0.0 " + std::to_string(State.range(0)) + ".0 1\n")) {
    State.SkipWithError("bench/data/pile12_si.inp is not the pile this benchmark expects");
    return;
  }
  Enter_Run_Folder("thrust_" + std::to_string(State.range(0)), Input);
  int i_Result = 0;
  for (auto _ : State) {
    i_Result = QGO(0, 0);
    benchmark::DoNotOptimize(i_Result);
  }
  State.counters["result"] = i_Result;
  State.counters["iterations"] = Iterations_Of_Last_Call();
}
BENCHMARK(BM_QGOCallWithThrust)->ArgName("thrust")->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
