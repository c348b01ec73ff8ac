// Speed of one finite-difference solution pass and of the nodal results of a 500-increment pile.
#include <benchmark/benchmark.h>

#include "base/errors.hpp"
#include "base/run_state.hpp"
#include "engine/pile_solver.hpp"
#include "model/node_results.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "run/reset_list.hpp"

namespace {

// A 100 ft pile in 500 increments: bending stiffness and subgrade modulus
// growing with depth, a small distributed load, in and lb.
void Build_Bench_Pile(int i_Type) {
  Reset_Run_State();
  constexpr int kIncrements = 500;
  constexpr double kLength = 1200.0;
  const int n = kIncrements + 1;
  const double h = kLength / kIncrements;
  Pile_Nodes.i_Number_of_Nodes = n;
  Pile_Nodes.rd_Increment_Length = h;
  for (int i = 1; i <= n; ++i) {
    const double x = (i - 1) * h;
    Pile_Nodes.X(i) = x;
    Node_Bending_Stiffness.EI(i) = 3.0e10 + 1.0e7 * x;
    Node_Soil_Springs.Es(i) = 20.0 * x;
    Node_Soil_Springs.Soil_Force(i) = 2.0;
  }
  Pile_Head_Condition.i_Type_BC = i_Type;
  Pile_Head_Condition.rd_Axial_Thrust = 1.0e5;
  Pile_Head_Condition.rd_Head_Shear = 1.0e4;
  Pile_Head_Condition.rd_Head_Deflection = 0.5;
}

// One solution pass; the argument is the pile-head condition type (1 and 4
// solve the head by elimination, 5 directly).
void BM_SolvePileDeflections(benchmark::State& State) {
  Build_Bench_Pile(static_cast<int>(State.range(0)));
  int k = 1;
  for (auto _ : State) {
    Solve_Pile_Deflections(k++);
    benchmark::DoNotOptimize(Node_Results.Y.Data());
  }
  if (i_Error_Number != 0) State.SkipWithError("the solution failed");
}
BENCHMARK(BM_SolvePileDeflections)->Arg(1)->Arg(4)->Arg(5);

// Moments, slopes, shears and stresses of all 501 nodes after one pass.
void BM_ComputeNodeResults(benchmark::State& State) {
  Build_Bench_Pile(1);
  Solve_Pile_Deflections(1);
  for (auto _ : State) {
    Clear_Node_Result_Maxima();
    for (int i = 1; i <= Pile_Nodes.i_Number_of_Nodes; ++i) Compute_Node_Results(i);
    benchmark::DoNotOptimize(Node_Results.Moment.Data());
  }
  if (i_Error_Number != 0) State.SkipWithError("the nodal results failed");
}
BENCHMARK(BM_ComputeNodeResults);

}  // namespace
