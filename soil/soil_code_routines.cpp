// The soil code routines: one row per soil code, in code order, naming the routines of soil/.
#include "soil/soil_code_routines.hpp"

#include "base/run_state.hpp"
#include "input/soil_records.hpp"
#include "soil/layering_routines.hpp"
#include "soil/py_criteria.hpp"

namespace {

// Columns: code, criterion, F1, equivalent depth.
constexpr Soil_Code_Routines kRows[SOIL_CODE_COUNT] = {
    {SOIL_SOFT_CLAY, Compute_PY_Soft_Clay, F1_Soft_Clay, Equivalent_Depth_Soft_Clay},
    {SOIL_SOFT_CLAY_J, Compute_PY_Soft_Clay_With_J, F1_Soft_Clay_With_J,
     Equivalent_Depth_Soft_Clay_With_J},
    {SOIL_STIFF_CLAY_BW, Compute_PY_Stiff_Clay_With_Free_Water, F1_Stiff_Clay_Free_Water,
     Equivalent_Depth_Stiff_Clay_Free_Water},
    {SOIL_STIFF_CLAY_AW, Compute_PY_Stiff_Clay_Without_Free_Water,
     F1_Stiff_Clay_Without_Free_Water, Equivalent_Depth_Stiff_Clay_Without_Free_Water},
    {SOIL_STIFF_CLAY_AK, Compute_PY_Stiff_Clay_Without_Free_Water_k,
     F1_Stiff_Clay_Without_Free_Water, Equivalent_Depth_Stiff_Clay_Without_Free_Water},
    {SOIL_SAND, Compute_PY_Reese_Sand, F1_Reese_Sand, Equivalent_Depth_Sand},
    {SOIL_API_SAND, Compute_PY_API_Sand, F1_API_Sand, Equivalent_Depth_API_Sand},
    {SOIL_LIQUEFIED_SAND, Compute_PY_Liquefied_Sand, F1_Liquefied_Sand, nullptr},
    {SOIL_HYBRID_LIQUEFIED, Compute_PY_Liquefied_Sand_Hybrid, F1_Hybrid_Liquefied_Sand, nullptr},
    {SOIL_WEAK_ROCK, Compute_PY_Weak_Rock, nullptr, nullptr},
    {SOIL_VUGGY_LIMESTONE, Compute_PY_Vuggy_Limestone, nullptr, nullptr},
    {SOIL_PIEDMONT, Compute_PY_Piedmont, nullptr, nullptr},
    {SOIL_MASSIVE_ROCK, Compute_PY_Massive_Rock, nullptr, nullptr},
    {SOIL_LOESS, Compute_PY_Loess, F1_Loess, nullptr},
    {SOIL_CEMENTED_SILT, Compute_PY_Cemented_Silt, F1_Cemented_Silt,
     Equivalent_Depth_Cemented_Silt},
    {SOIL_ELASTIC_SUBGRADE, Compute_PY_Elastic_Subgrade, nullptr, nullptr},
    {SOIL_USER_PY, Compute_PY_User_Input, F1_User_Curves, nullptr},
    // Frozen soil has no criterion: its nodes keep the initial modulus.
    {SOIL_FROZEN, nullptr, nullptr, nullptr},
    {SOIL_FROZEN + 1, nullptr, nullptr, nullptr},
    {SOIL_FROZEN + 2, nullptr, nullptr, nullptr},
};

// Row k holds code k + 1, and "Frz Soil" and the spare codes name no routine
// (that every other code has its criterion is a test's: a sanitizer build
// cannot compare a routine's address with null at compile time).
constexpr bool Rows_Match_Codes() {
  for (int k = 0; k < SOIL_CODE_COUNT; ++k) {
    const Soil_Code_Routines& Row = kRows[k];
    if (Row.i_Code != k + 1) return false;
    if (Row.i_Code >= SOIL_FROZEN &&
        (Row.Criterion != nullptr || Row.F1 != nullptr || Row.Equivalent_Depth != nullptr))
      return false;
  }
  return true;
}
static_assert(Rows_Match_Codes(), "the soil code routines must follow the SOIL_* codes");
static_assert(SOIL_FROZEN == SOIL_CODES_IN_USE);

constexpr Soil_Code_Routines kNoCode{0, nullptr, nullptr, nullptr};

}  // namespace

const Soil_Code_Routines& Soil_Code_Routines_Of(int i_Code) {
  if (i_Code < 1 || i_Code > SOIL_CODE_COUNT) return kNoCode;
  return kRows[i_Code - 1];
}

const Soil_Code_Routines& Soil_Code_Routines_Of_Layer(int L) {
  return Soil_Code_Routines_Of(Soil_Layer.i_SoilLayer_py_Type(L));
}
