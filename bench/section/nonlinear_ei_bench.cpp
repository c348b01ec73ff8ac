// Speed of the nonlinear bending-stiffness update: 501 nodes on a 147-point curve, blended between two thrusts.
#include <benchmark/benchmark.h>

#include <cmath>

#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "run/reset_list.hpp"
#include "section/input_mei_sections.hpp"
#include "section/section_services.hpp"
#include "section/section_state.hpp"

namespace {

constexpr int kNodes = 501;
constexpr double kH = 2.4;  // in: a 100-ft pile at 500 increments

// One type-13 section with curves at 0 and 100 kips (3 input points each,
// 147 table points) and a bent pile whose curvature runs along the curves.
void Prepare_Pile() {
  Reset_Run_State();
  Analysis_Options.IUNITS = UNITS_US;
  Analysis_Options.i_Analysis_Type = ANALYSIS_EI_ONLY;
  Pile_Section.i_Number_of_Sections = 1;
  Pile_Section_Data& R = Pile_Section.Section(1);
  R.i_Section_Type = SECTION_USER_CURVES;
  R.i_Number_of_Curves = 2;
  const double kM[] = {0.0, 1.0e6, 2.0e6}, kEI[] = {1.0e10, 1.0e10, 2.5e9};
  for (int i = 1; i <= 2; ++i) {
    R.CurveThrust(i) = (i - 1) * 1.0e5;
    R.i_Curve_Points(i) = 3;
    for (int j = 1; j <= 3; ++j) {
      R.CurveMoment(i)(j) = kM[j - 1] * i;
      R.CurveEI(i)(j) = kEI[j - 1] * i;
    }
  }
  Compute_Input_MEI_Section(1);
  Pile_Property_Profile.i_Number_of_Profile_Points = 2;
  Pile_Property_Profile.Profile_Depth(2) = (kNodes - 1) * kH;
  Pile_Nodes.i_Number_of_Nodes = kNodes;
  Pile_Nodes.rd_Increment_Length = kH;
  for (int i = 1; i <= kNodes; ++i) {
    Pile_Nodes.X(i) = (i - 1) * kH;
    Pile_Nodes.i_Node_Section(i) = 1;
    Node_Bending_Stiffness.EI(i) = 1.0e10;
  }
  // Curvatures from 0 to about 1.2e-3 rad/in and back along the pile.
  for (int i = -1; i <= kNodes + 1; ++i) {
    const double x = (i - 1) * kH;
    Node_Results.Y(i) = -1.2e-3 * std::pow(400.0 / 3.14159, 2) * std::sin(x * 3.14159 / 400.0);
  }
  Pile_Head_Condition.i_Type_BC = 1;
}

void BM_UpdateNonlinearEI501Nodes(benchmark::State& State) {
  Prepare_Pile();
  int t = 1;
  double P = 40.0;  // kips: blended between the two curves
  for (auto _ : State) {
    Update_Nonlinear_EI(t, P);
    benchmark::DoNotOptimize(Node_Bending_Stiffness.EI(250));
  }
}
BENCHMARK(BM_UpdateNonlinearEI501Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
