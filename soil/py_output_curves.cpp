// p-y curves printed at the requested output depths after the first load case.
#include "soil/py_output_curves.hpp"

#include "base/plot_records.hpp"

#include <algorithm>
#include <cmath>

#include "base/errors.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"
#include "model/nodal_model.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/soil_code_routines.hpp"
#include "soil/soil_state.hpp"

namespace {

int Output_Depths_In_Layer(int L) {
  const int i_First = Soil_Run_State.i_First_Report_Depth_In_Layer(L);
  const int i_Last = Soil_Run_State.i_Last_Report_Depth_In_Layer(L);
  if (i_First == 0 || i_Last < i_First) return 0;
  return i_Last - i_First + 1;
}

// The curves the criteria will print: per output depth of a layer with a
// criterion, one, or two for a sloping-ground criterion on sloping ground.
// May raise internal error 999 for a soil code outside the code table.
int Count_Output_Curves(int n_Layers) {
  int i_Curves = 0;
  for (int L = 1; L <= n_Layers; ++L) {
    const int i_Depths = Output_Depths_In_Layer(L);
    if (i_Depths == 0) continue;
    const Soil_Code_Traits* Row = Find_PY_Criterion(L);
    if (Row == nullptr) continue;
    // The criterion walks (+) and (-) by the same flag (Walk_PY_Layer).
    const bool b_Two = Soil_Run_State.i_Number_Of_Slope_Directions == 2 && Row->b_Sloping_Ground;
    i_Curves += b_Two ? 2 * i_Depths : i_Depths;
  }
  return i_Curves;
}

// The heading, the "Line 6" record and the blocks of every layer, in report
// mode with the output depths placed.
void Print_Output_Curves() {
  Soil_Run_State_Record& Soil_State = Soil_Run_State;
  const int n_Layers = std::min(Soil_Layer.i_Number_of_Layers, MAX_LAYERS);
  const int i_Curves = Count_Output_Curves(n_Layers);
  if (i_Error_Number > 0) return;
  Plot_Record().I5(i_Curves).Tag("Line 6 : number of output p-y curves").End();

  for (int L = 1; L <= n_Layers; ++L) {
    // Each criterion chooses between its equivalent and its true depth as in
    // the last solution pass.
    Soil_State.i_Rock_Layer_Count = Soil_State.b_Below_Rock_Layer(L) ? 1 : 0;
    if (Output_Depths_In_Layer(L) == 0) continue;
    Pile_Solution_State.i_Layer_First_Node = Soil_State.i_First_Report_Depth_In_Layer(L);
    Pile_Solution_State.i_Layer_Last_Node = Soil_State.i_Last_Report_Depth_In_Layer(L);
    const Soil_Code_Traits* Row = Find_PY_Criterion(L);
    if (i_Error_Number > 0) return;
    if (Row != nullptr) Soil_Code_Routines_Of_Layer(L).Criterion(L);
    if (i_Error_Number > 0) return;
    Report().Blank_Line().Blank_Line().Blank_Line();
  }
}

}  // namespace

void Compute_Output_PY_Curves() {
  Soil_Run_State_Record& Soil_State = Soil_Run_State;
  Soil_State.i_Slope_Direction = 0;
  Soil_State.i_Number_Of_Slope_Directions =
      std::fabs(Pile_Batter_And_Slope.rd_Slope_Minus_Batter) > 1.0e-14 ? 2 : 1;
  Messages().Blank_Line();
  Messages().Line_Of("Computing p-y curves for output at user-specified depths.");
  Print_Section_Heading("p-y Curves Reported for Specified Depths");

  const int m = std::clamp(PY_Output_Depth.i_Number_of_PY_Output_Depths, 0, MAX_PY_OUTPUT_DEPTHS);
  const double rd_Cos_Batter = std::cos(Pile_Batter_And_Slope.rd_Pile_Batter_Angle);
  Soil_State.i_Number_Of_Report_Depths = m;
  for (int i = 1; i <= m; ++i) {
    const double d = PY_Output_Depth.rd_PY_Output_Depth(i);
    Soil_State.rd_Report_Depth(i) = d;
    Soil_State.rd_Report_Depth_Along_Pile(i) = d / rd_Cos_Batter;
  }
  Assign_PY_Output_Depths_To_Layers(Soil_State.rd_Report_Depth, m,
                                    Soil_State.i_First_Report_Depth_In_Layer,
                                    Soil_State.i_Last_Report_Depth_In_Layer);
  Soil_State.Mode = PY_Mode::Report;
  Print_Output_Curves();
  Soil_State.Mode = PY_Mode::Solve;
}
