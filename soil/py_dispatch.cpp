// Dispatch of the p-y criteria: the pass over all layers and the rock pre-pass, by the soil code rows.
#include "soil/py_dispatch.hpp"

#include <cmath>

#include "base/errors.hpp"
#include "base/run_state.hpp"
#include "input/soil_records.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "soil/py_point_cache.hpp"
#include "soil/soil_code_routines.hpp"
#include "soil/soil_state.hpp"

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
void Count_Rock_Layer(int L, const Soil_Code_Traits& Row) {
  if (Soil_Run_State.i_Rock_Layer_Count > 0) Soil_Run_State.b_Below_Rock_Layer(L) = true;
  if (Row.b_Rock_In_Pass) ++Soil_Run_State.i_Rock_Layer_Count;
}

// Every layer that holds a node, in order, through its criterion, with the
// rock bookkeeping; stops at the first error.
void Compute_Layer_Criteria() {
  Soil_Run_State.i_Rock_Layer_Count = 0;
  const int n_Layers = Soil_Layer.i_Number_of_Layers;
  for (int L = 1; L <= n_Layers; ++L) {
    if (Pile_Nodes.i_TopNodeInLayer(L) == 0) continue;  // a layer between two nodes
    Enter_Layer(L);
    const Soil_Code_Traits* Row = Find_PY_Criterion(L);
    if (i_Error_Number > 0) return;
    if (Row == nullptr) continue;  // no criterion: the nodes keep their moduli
    Soil_Code_Routines_Of_Layer(L).Criterion(L);
    if (i_Error_Number > 0) return;
    Count_Rock_Layer(L, *Row);
  }
}

// The criteria of the rock pre-pass (Compute_Rock_Layer_Pre_Pass).
void Run_Rock_Layer_Pre_Pass(bool b_Load_Case) {
  const int n_Layers = Soil_Layer.i_Number_of_Layers;
  for (int L = 1; L <= n_Layers; ++L) {
    if (Pile_Nodes.i_TopNodeInLayer(L) == 0) continue;
    const Soil_Code_Traits* Row = Find_PY_Criterion(L);
    if (i_Error_Number > 0) return;
    if (Row == nullptr || Row->Rock_Pre_Pass == Soil_Pre_Pass::None) continue;
    if (!b_Load_Case && Row->Rock_Pre_Pass == Soil_Pre_Pass::Load_Cases_Only) continue;
    Enter_Layer(L);
    Soil_Code_Routines_Of_Layer(L).Criterion(L);
    if (Soil_Run_State.i_Rock_Layer_Count > 0) Soil_Run_State.b_Below_Rock_Layer(L) = true;
    if (i_Error_Number > 0) return;
    ++Soil_Run_State.i_Rock_Layer_Count;
  }
}

}  // namespace

const Soil_Code_Traits* Find_PY_Criterion(int L) {
  Layer_Code(L);  // a code outside the code table is an internal error
  if (i_Error_Number > 0) return nullptr;
  const Soil_Code_Traits& Row = Soil_Code_Row_Of_Layer(L);
  return Soil_Code_Routines_Of_Layer(L).Criterion != nullptr ? &Row : nullptr;
}

void Compute_All_Layer_PY_Curves(int i_Pass) {
  // The first pass of a case meets every node at zero deflection, a sense
  // class the iterations hardly meet again: it keeps only what holds for
  // every sense.
  Begin_PY_Point_Cache_Pass(i_Pass == 1);
  Compute_Layer_Criteria();
  End_PY_Point_Cache_Pass();
  if (i_Error_Number > 0 || i_Pass != 1) return;
  // A modulus that no criterion could form (a zero y-multiplier, say) would
  // poison the next solution; the first pass gives it no stiffness instead.
  const int n_Nodes = Pile_Nodes.i_Number_of_Nodes;
  for (int i = 1; i <= n_Nodes; ++i) {
    if (std::isnan(Node_Soil_Springs.Es(i))) Node_Soil_Springs.Es(i) = 0.0;
  }
}

void Compute_Rock_Layer_Pre_Pass(bool b_Load_Case) {
  Soil_Run_State.b_In_Rock_Pre_Pass = true;
  Run_Rock_Layer_Pre_Pass(b_Load_Case);
  Soil_Run_State.b_In_Rock_Pre_Pass = false;
}
