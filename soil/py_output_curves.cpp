// p-y curves printed at the requested output depths after the first load case.
#include "soil/py_output_curves.hpp"

#include "report/plot_records.hpp"

#include <algorithm>
#include <cmath>

#include "engine/errors.hpp"
#include "engine/nodal_model.hpp"
#include "engine/pile_solution.hpp"
#include "engine/pile_state.hpp"
#include "engine/report_lines.hpp"
#include "engine/run_files.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/soil_state.hpp"

namespace {

int Output_Depths_In_Layer(int L) {
  const int i_First = Pile_Nodes.i_TopNodeInLayer(L);
  const int i_Last = Pile_Nodes.i_BottomNodeInLayer(L);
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
  for (int i = 1; i <= m; ++i) {
    const double d = PY_Output_Depth.rd_PY_Output_Depth(i);
    Pile_Nodes.Z(i) = d;
    Pile_Nodes.X(i) = d / rd_Cos_Batter;  // along the battered pile
    Soil_State.rd_Report_Depth(i) = d;
  }
  Assign_PY_Output_Depths_To_Layers(m);

  const int n_Layers = std::min(Soil_Layer.i_Number_of_Layers, MAX_LAYERS);
  const int i_Curves = Count_Output_Curves(n_Layers);
  if (i_Error_Number > 0) return;
  Plot_Record().I5(i_Curves).Tag("Line 6 : number of output p-y curves").End();

  for (int L = 1; L <= n_Layers; ++L) {
    // Each criterion chooses between its equivalent and its true depth as in
    // the last solution pass.
    Soil_State.i_Rock_Layer_Count = Soil_State.b_Below_Rock_Layer(L) ? 1 : 0;
    if (Output_Depths_In_Layer(L) == 0) continue;
    Pile_Solution_State.i_Layer_First_Node = Pile_Nodes.i_TopNodeInLayer(L);
    Pile_Solution_State.i_Layer_Last_Node = Pile_Nodes.i_BottomNodeInLayer(L);
    const Soil_Code_Traits* Row = Find_PY_Criterion(L);
    if (i_Error_Number > 0) return;
    if (Row != nullptr) Row->Criterion(L);
    if (i_Error_Number > 0) return;
    Report().Blank_Line().Blank_Line().Blank_Line();
  }

  // The nodal model of the solution again, for the results and any further
  // solution of the run.
  const int n_Increments = Analysis_Options.NumberPileIncrements;
  Place_Pile_Nodes(Pile_Property_Profile.PileLength, n_Increments);
  const int n = Pile_Nodes.i_Number_of_Nodes;
  Assign_Nodes_To_Layers(n);
  Assign_Nodes_To_Sections(n);
}
