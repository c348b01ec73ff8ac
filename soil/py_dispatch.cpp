// Dispatch of the p-y criteria: the criterion table, the pass over all layers and the rock pre-pass.
#include "soil/py_dispatch.hpp"

#include <cmath>

#include "engine/errors.hpp"
#include "engine/pile_solution.hpp"
#include "engine/pile_state.hpp"
#include "engine/run_state.hpp"
#include "input/soil_records.hpp"
#include "soil/soil_state.hpp"

const std::array<PY_Criterion_Entry, PY_CRITERION_COUNT> PY_Criterion_Table = {{
    {"SoftClay", Compute_PY_Soft_Clay, false},
    {"SoftClyJ", Compute_PY_Soft_Clay_With_J, false},
    {"StfClyBW", Compute_PY_Stiff_Clay_With_Free_Water, false},
    {"StfClyAW", Compute_PY_Stiff_Clay_Without_Free_Water, false},
    {"StfClyAK", Compute_PY_Stiff_Clay_Without_Free_Water_k, false},
    {"Sand", Compute_PY_Reese_Sand, false},
    {"API Sand", Compute_PY_API_Sand, false},
    {"Liq Sand", Compute_PY_Liquefied_Sand, false},
    {"HyLiqSnd", Compute_PY_Liquefied_Sand_Hybrid, false},
    {"Cem Silt", Compute_PY_Cemented_Silt, false},
    {"User p-y", Compute_PY_User_Input, false},
    {"WeakRock", Compute_PY_Weak_Rock, true},
    {"Vuggy LS", Compute_PY_Vuggy_Limestone, true},
    {"MassRock", Compute_PY_Massive_Rock, true},
    {"KS Loess", Compute_PY_Loess, false},
    {"Piedmont", Compute_PY_Piedmont, true},
    {"Elast SG", Compute_PY_Elastic_Subgrade, true},
}};

namespace {

const Fixed_Text<SOIL_CODE_LENGTH>& Layer_Code(int L) {
  return Run_State.Soil_Code_Table(Soil_Layer.i_SoilLayer_py_Type(L));
}

// Sets the range of layer L and the single slope direction of solve mode.
void Enter_Layer(int L) {
  Pile_Solution_State.i_Layer_First_Node = Pile_Nodes.i_TopNodeInLayer(L);
  Pile_Solution_State.i_Layer_Last_Node = Pile_Nodes.i_BottomNodeInLayer(L);
  Soil_Run_State.i_Slope_Direction = 0;
  Soil_Run_State.i_Number_Of_Slope_Directions = 1;
}

// After the criterion of layer L: the flag says a counted layer lies above L.
void Count_Rock_Layer(int L, const PY_Criterion_Entry& Entry) {
  if (Soil_Run_State.i_Rock_Layer_Count > 0) Soil_Run_State.b_Below_Rock_Layer(L) = true;
  if (Entry.b_Counts_As_Rock) ++Soil_Run_State.i_Rock_Layer_Count;
}

}  // namespace

const PY_Criterion_Entry* Find_PY_Criterion(int L) {
  const Fixed_Text<SOIL_CODE_LENGTH>& Code = Layer_Code(L);
  if (i_Error_Number > 0) return nullptr;
  for (const PY_Criterion_Entry& Entry : PY_Criterion_Table) {
    if (Code.Equals(Entry.Soil_Code)) return &Entry;
  }
  return nullptr;
}

void Compute_All_Layer_PY_Curves(int i_Pass) {
  Soil_Run_State.i_Rock_Layer_Count = 0;
  const int n_Layers = Soil_Layer.i_Number_of_Layers;
  for (int L = 1; L <= n_Layers; ++L) {
    if (Pile_Nodes.i_TopNodeInLayer(L) == 0) continue;  // a layer between two nodes
    Enter_Layer(L);
    const PY_Criterion_Entry* Entry = Find_PY_Criterion(L);
    if (i_Error_Number > 0) return;
    if (Entry == nullptr) continue;  // no criterion: the nodes keep their moduli
    Entry->Routine(L);
    if (i_Error_Number > 0) return;
    Count_Rock_Layer(L, *Entry);
  }
  if (i_Pass != 1) return;
  // A modulus that no criterion could form (a zero y-multiplier, say) would
  // poison the next solution; the first pass gives it no stiffness instead.
  const int n_Nodes = Pile_Nodes.i_Number_of_Nodes;
  for (int i = 1; i <= n_Nodes; ++i) {
    if (std::isnan(Node_Soil_Springs.Es(i))) Node_Soil_Springs.Es(i) = 0.0;
  }
}

void Compute_Rock_Layer_Pre_Pass() {
  const int n_Layers = Soil_Layer.i_Number_of_Layers;
  for (int L = 1; L <= n_Layers; ++L) {
    if (Pile_Nodes.i_TopNodeInLayer(L) == 0) continue;
    const Fixed_Text<SOIL_CODE_LENGTH>& Code = Layer_Code(L);
    if (i_Error_Number > 0) return;
    if (!Code.Equals("Vuggy LS") && !Code.Equals("MassRock")) continue;
    const PY_Criterion_Entry* Entry = Find_PY_Criterion(L);
    if (Entry == nullptr) continue;
    Enter_Layer(L);
    Entry->Routine(L);
    if (Soil_Run_State.i_Rock_Layer_Count > 0) Soil_Run_State.b_Below_Rock_Layer(L) = true;
    if (i_Error_Number > 0) return;
    ++Soil_Run_State.i_Rock_Layer_Count;
  }
}
