// The soil code table: one row per soil code, in code order.
#include "soil/soil_code_traits.hpp"

namespace {

using S = Soil_Layer_Record;
using V = Soil_Property_Value;
// Each constant names a column of Soil_Layer_Record by member pointer, not a value: the first
// pointer is for a real column, the second for an integer one, and at most one of them is set. The
// same constant therefore works for any layer point.
constexpr V UNIT_WEIGHT{&S::Soil_Unit_Weight, nullptr};
constexpr V STRENGTH{&S::Soil_Strength, nullptr};
constexpr V PHI{&S::Soil_Phi, nullptr};
constexpr V EPS50{&S::Soil_Eps50, nullptr};
constexpr V J{&S::Soil_J, nullptr};
// Both pointers are null on purpose: this is the mark for the layer's own modulus, which is held
// per layer end and not in a point column. Code that walks a record list has to test for this case
// before using either pointer.
constexpr V LAYER_K{nullptr, nullptr};
constexpr V RQD{&S::Soil_RQD, nullptr};
constexpr V K_RM{&S::Soil_k_rm, nullptr};
constexpr V SPT_N{&S::Soil_SPT_N, nullptr};
constexpr V RESIDUAL{&S::Soil_Residual_Strength, nullptr};
// An integer column, so the real pointer stays null; ROCK_TYPE is built the same way.
constexpr V FIELD_TEST{nullptr, &S::i_Field_Test_Type};
constexpr V QC{&S::Soil_qc, nullptr};
constexpr V E_DMT{&S::Soil_E_DMT, nullptr};
constexpr V E_PMT{&S::Soil_E_PMT, nullptr};
constexpr V QU_ROCK{&S::Soil_qu_Rock, nullptr};
constexpr V ROCK_TYPE{nullptr, &S::i_Rock_Type};
constexpr V POISSON{&S::Soil_Poisson, nullptr};
constexpr V GSI{&S::Soil_GSI, nullptr};
constexpr V E_INTACT{&S::Soil_Ei, nullptr};
constexpr V E_MASS{&S::Soil_Em, nullptr};
constexpr V K_ELASTIC{&S::Soil_k_Elastic, nullptr};

// The values of the top record and of the bottom record of a layer, in order.
constexpr V kClay[] = {UNIT_WEIGHT, STRENGTH, EPS50};
// The order within a list is the order of the values in the input record, so inserting or swapping
// an entry changes the input format of every code whose row uses that list. The rows hold only
// spans onto these arrays, which must keep static storage.
constexpr V kClayWithJ[] = {UNIT_WEIGHT, STRENGTH, EPS50, J};
// Shared by both stiff clays that take a modulus, StfClyBW and StfClyAK; StfClyAW uses kClay.
constexpr V kClayWithK[] = {UNIT_WEIGHT, STRENGTH, EPS50, LAYER_K};
// Shared by Sand and API Sand, so a value added for one is also expected in the records of the
// other.
constexpr V kSand[] = {UNIT_WEIGHT, PHI, LAYER_K};
constexpr V kLiquefiedSand[] = {UNIT_WEIGHT};
constexpr V kHybridLiquefied[] = {UNIT_WEIGHT, SPT_N, RESIDUAL, EPS50};
constexpr V kWeakRock[] = {UNIT_WEIGHT, STRENGTH, LAYER_K, RQD, K_RM};
constexpr V kVuggyLimestone[] = {UNIT_WEIGHT, STRENGTH};
constexpr V kPiedmont[] = {UNIT_WEIGHT, FIELD_TEST, SPT_N, QC, E_DMT, E_PMT};
// The rock strength goes to its own column here, not to Soil_Strength as for weak rock and vuggy
// limestone. That is why b_Strength_In_psi is false in the massive rock row and true in those two.
constexpr V kMassiveRock[] = {UNIT_WEIGHT, QU_ROCK, ROCK_TYPE, POISSON, GSI, E_INTACT, E_MASS};
constexpr V kLoess[] = {UNIT_WEIGHT, QC};
// Strength and friction angle are both listed because this code's class, Cohesive_If_Strength, is
// settled by the strength of the layer itself.
constexpr V kCementedSilt[] = {UNIT_WEIGHT, STRENGTH, PHI, EPS50, LAYER_K};
constexpr V kElasticSubgrade[] = {UNIT_WEIGHT, K_ELASTIC};
// An empty span rather than a null marker, so a loop over the records of such a row simply does
// nothing.
constexpr std::span<const V> NO_RECORDS{};

using C = Soil_Class;

// Columns: code, text, class, echo description, property records,
// strength in psi, rock in pass, rock pre-pass, rock for layering, sloping
// ground, criterion, F1, equivalent depth.
constexpr Soil_Code_Traits kRows[SOIL_CODE_COUNT] = {
    {SOIL_SOFT_CLAY, "SoftClay", C::Cohesive,
     " is soft clay, p-y criteria by Matlock, 1970", kClay,
     false, false, false, false, true,
     Compute_PY_Soft_Clay, F1_Soft_Clay, Equivalent_Depth_Soft_Clay},
    {SOIL_SOFT_CLAY_J, "SoftClyJ", C::Cohesive,
     " is soft clay with user-defined J, p-y criteria by Matlock, 1970", kClayWithJ,
     false, false, false, false, true,
     Compute_PY_Soft_Clay_With_J, F1_Soft_Clay_With_J, Equivalent_Depth_Soft_Clay},
    {SOIL_STIFF_CLAY_BW, "StfClyBW", C::Cohesive,
     " is stiff clay with water-induced erosion", kClayWithK,
     false, false, false, false, true,
     Compute_PY_Stiff_Clay_With_Free_Water, F1_Stiff_Clay_Free_Water,
     Equivalent_Depth_Stiff_Clay_Free_Water},
    {SOIL_STIFF_CLAY_AW, "StfClyAW", C::Cohesive,
     " is stiff clay without free water", kClay,
     false, false, false, false, true,
     Compute_PY_Stiff_Clay_Without_Free_Water, F1_Stiff_Clay_Without_Free_Water,
     Equivalent_Depth_Stiff_Clay_Without_Free_Water},
    {SOIL_STIFF_CLAY_AK, "StfClyAK", C::Cohesive,
     " is stiff clay with user-defined k-value", kClayWithK,
     false, false, false, false, true,
     Compute_PY_Stiff_Clay_Without_Free_Water_k, F1_Stiff_Clay_Without_Free_Water,
     Equivalent_Depth_Stiff_Clay_Without_Free_Water},
    {SOIL_SAND, "Sand", C::Cohesionless,
     " is sand, p-y criteria by Reese et al., 1974", kSand,
     false, false, false, false, true,
     Compute_PY_Reese_Sand, F1_Sand_Type, Equivalent_Depth_Sand},
    {SOIL_API_SAND, "API Sand", C::Cohesionless,
     " is sand, p-y criteria by API RP-2A, 1987", kSand,
     false, false, false, false, true,
     Compute_PY_API_Sand, F1_Sand_Type, Equivalent_Depth_API_Sand},
    {SOIL_LIQUEFIED_SAND, "Liq Sand", C::Cohesionless,
     " is liquefiable sand, by Rollins et al., 2004", kLiquefiedSand,
     false, false, false, false, false,
     Compute_PY_Liquefied_Sand, F1_Liquefied_Sand, nullptr},
    {SOIL_HYBRID_LIQUEFIED, "HyLiqSnd", C::Cohesionless,
     " is hybrid liquefied sand, by Franke & Rollins, 2013", kHybridLiquefied,
     false, false, false, false, false,
     Compute_PY_Liquefied_Sand_Hybrid, F1_Hybrid_Liquefied_Sand, nullptr},
    {SOIL_WEAK_ROCK, "WeakRock", C::Rock,
     " is weak rock, p-y criteria by Reese, 1997", kWeakRock,
     true, true, false, true, false,
     Compute_PY_Weak_Rock, nullptr, nullptr},
    {SOIL_VUGGY_LIMESTONE, "Vuggy LS", C::Rock,
     " is strong rock (vuggy limestone)", kVuggyLimestone,
     true, true, true, true, false,
     Compute_PY_Vuggy_Limestone, nullptr, nullptr},
    {SOIL_PIEDMONT, "Piedmont", C::Cohesionless,
     " is Piedmont residual soil", kPiedmont,
     false, true, false, true, false,
     Compute_PY_Piedmont, nullptr, nullptr},
    {SOIL_MASSIVE_ROCK, "MassRock", C::Rock,
     " is massive rock, p-y criteria by Liang et al., 2009", kMassiveRock,
     false, true, true, true, false,
     Compute_PY_Massive_Rock, nullptr, nullptr},
    {SOIL_LOESS, "KS Loess", C::Cohesionless,
     " is loess silt", kLoess,
     false, false, false, false, false,
     Compute_PY_Loess, F1_Loess, nullptr},
    {SOIL_CEMENTED_SILT, "Cem Silt", C::Cohesive_If_Strength,
     " is cemented silt with cohesion and friction", kCementedSilt,
     false, false, false, false, true,
     Compute_PY_Cemented_Silt, F1_Sand_Type, Equivalent_Depth_Cemented_Silt},
    {SOIL_ELASTIC_SUBGRADE, "Elast SG", C::Elastic,
     " is modelled using an elastic subgrade modulus", kElasticSubgrade,
     false, true, false, false, false,
     Compute_PY_Elastic_Subgrade, nullptr, nullptr},
    {SOIL_USER_PY, "User p-y", C::User,
     " is modelled using user-specified p-y curves", NO_RECORDS,
     false, false, false, false, false,
     Compute_PY_User_Input, F1_User_Curves, nullptr},
    // Frozen soil is read and kept but has no criterion: its nodes keep the
    // initial modulus.
    {SOIL_FROZEN, "Frz Soil", C::Other, "", NO_RECORDS,
     false, false, false, true, false,
     nullptr, nullptr, nullptr},
    {SOIL_FROZEN + 1, "Undefined", C::Other, "", NO_RECORDS,
     false, false, false, false, false, nullptr, nullptr, nullptr},
    {SOIL_FROZEN + 2, "Undefined", C::Other, "", NO_RECORDS,
     false, false, false, false, false, nullptr, nullptr, nullptr},
};

// Row k holds code k + 1, every text fits the code table, and the spare rows
// past the codes in use hold nothing.
constexpr bool Rows_Match_Codes() {
  for (int k = 0; k < SOIL_CODE_COUNT; ++k) {
    const Soil_Code_Traits& Row = kRows[k];
    // Soil_Code_Row indexes by i_Code - 1 without searching, so a row out of place would hand one
    // soil's routines to another. For example, code 1 must sit in kRows[0].
    if (Row.i_Code != k + 1) return false;
    // The spare rows need a text as well, hence their "Undefined".
    if (Row.Text.empty() || Row.Text.size() > SOIL_CODE_LENGTH) return false;
    // Only rows past the codes in use are tested, so a code brought into use needs
    // SOIL_CODES_IN_USE raised before its row may name a criterion or a class.
    if (Row.i_Code > SOIL_CODES_IN_USE && (Row.Criterion != nullptr || Row.Class != C::Other))
      return false;
    // The equality works both ways: the user p-y row must have class User, and no other row may
    // have it, since that class makes the reader take curves instead of records.
    if ((Row.Class == C::User) != (Row.i_Code == SOIL_USER_PY)) return false;
  }
  return true;
}
// The check runs during compilation, so a misplaced or incomplete row stops the build and costs
// nothing at run time.
static_assert(Rows_Match_Codes(), "the soil code rows must follow the SOIL_* codes");
// Strictly less, so at least one spare row remains after the codes in use.
static_assert(SOIL_CODES_IN_USE < SOIL_CODE_COUNT);

// Kept outside kRows with code 0, which no table row has. Its null routines and empty spans let
// callers treat an unknown code like a row where nothing applies.
constexpr Soil_Code_Traits kNoCode{0, "", C::Other, "", NO_RECORDS, false, false,
                                   false, false, false, nullptr, nullptr, nullptr};

}  // namespace

const Soil_Code_Traits& Soil_Code_Row(int i_Code) {
  // The range test has to come before the indexing: code 0 would otherwise read kRows[-1]. The
  // returned reference is to a static constant in either case, so callers may keep it.
  if (i_Code < 1 || i_Code > SOIL_CODE_COUNT) return kNoCode;
  return kRows[i_Code - 1];
}

// The layer's code is looked up on each call, so a changed code takes effect at the next call. A
// code outside the table ends in kNoCode, but L itself is not checked here and must be a valid
// layer number.
const Soil_Code_Traits& Soil_Code_Row_Of_Layer(int L) {
  return Soil_Code_Row(Soil_Layer.i_SoilLayer_py_Type(L));
}
