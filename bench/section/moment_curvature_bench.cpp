// Speed of the moment-curvature analysis of one reinforced concrete section at ten thrusts.
#include <benchmark/benchmark.h>

#include "base/errors.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "run/reset_list.hpp"
#include "section/moment_curvature.hpp"
#include "section/section_state.hpp"

namespace {

// A 24 x 24 in rectangle, f'c 4 ksi, four bars of 1 in2 at d = 21 in (fy 60,
// Es 29000 ksi), in a lateral run of ten thrusts from -200 to 1600 kips, in
// kips and in, as the section driver fills the state.
void Build_Bench_Section() {
  Reset_Run_State();
  Analysis_Options.IUNITS = 1;
  Set_Unit_System(UNITS_US);
  Analysis_Options.i_Analysis_Type = ANALYSIS_LATERAL;
  Run_State.i_Section_Number = 1;
  Pile_Section.i_Number_of_Sections = 1;
  Pile_Section.Section(1).i_Section_Type = SECTION_RECTANGULAR_CONCRETE;
  Pile_Section.Section(1).SectionDiameter = 24.0;
  Section_Analysis_State_Record& S = Section_Analysis_State;
  S.NumSlices = 100;
  S.NumSlicesReal = 100.0;
  S.MaxCurvatureSteps = 150;
  S.SectionUnits = 1;
  S.Pi = 3.141592653589793;
  S.Section_Kind = KIND_RECTANGLE;
  S.ReinforcementType = 2;
  S.ConcreteModel = 2;
  S.CoreConcreteModel = 1;
  S.SectionDimension1 = 24.0;
  S.SectionDimension2 = 24.0;
  S.Fc = 4.0;
  S.BarFy = 60.0;
  S.BarEs = 29000.0;
  S.NumBars = 4;
  for (int b = 1; b <= 4; ++b) {
    S.BarX(b) = -9.0 + 6.0 * (b - 1);
    S.BarY(b) = -9.0;
    S.BarAreas(b) = 1.0;
    S.BarDiameter(b) = 1.128;
  }
  S.TotalBarArea = 4.0;
  S.Pn_Compression = 2184.8;
  S.Pn_Tension = -240.0;
  S.P_Cracking = -251.0;
  Moment_Curvature_Curves.MC_NumThrusts = 10;
  for (int t = 1; t <= 10; ++t) Moment_Curvature_Curves.MC_Thrust(t) = -200.0 + 200.0 * (t - 1);
}

void BM_ComputeMomentCurvature(benchmark::State& State) {
  Build_Bench_Section();
  int i_Mode = 1;
  for (auto _ : State) {
    Compute_Moment_Curvature(i_Mode);
    benchmark::DoNotOptimize(Section_EI_Tables.EIT_Moment(1, 1, 1));
  }
  if (i_Error_Number != 0) State.SkipWithError("the analysis failed");
}
BENCHMARK(BM_ComputeMomentCurvature)->Unit(benchmark::kMillisecond);

}  // namespace
