// The soil code table: one row per soil code, in code order, and the writers of its texts.
#include "input/soil_code_traits.hpp"

#include "base/output_unit.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"

namespace {

using S = Soil_Layer_Record;
using V = Soil_Property_Value;
// Each descriptor is a pair of member pointers into the layer record, a real field first and an
// integer field second, with the one that does not apply left null. A value list can therefore mix
// both kinds, and code that walks it picks the field by testing which pointer is set.
constexpr V UNIT_WEIGHT{&S::Soil_Unit_Weight, nullptr};
// One field serves soil and rock: the clays, cemented silt, weak rock and vuggy limestone all list
// it. The two rock rows set the strength-in-psi column, so the unit of the value depends on the
// row and not on this descriptor.
constexpr V STRENGTH{&S::Soil_Strength, nullptr};
constexpr V PHI{&S::Soil_Phi, nullptr};
constexpr V EPS50{&S::Soil_Eps50, nullptr};
constexpr V J{&S::Soil_J, nullptr};
// Both pointers are null because this value has no field of the layer record named here. It still
// holds its place in the record order, so code that walks a list must handle it before using
// either pointer. It cannot appear among a row's top values, as Rows_Match_Codes rejects such an
// entry.
constexpr V LAYER_K{nullptr, nullptr};
constexpr V RQD{&S::Soil_RQD, nullptr};
constexpr V K_RM{&S::Soil_k_rm, nullptr};
constexpr V SPT_N{&S::Soil_SPT_N, nullptr};
constexpr V RESIDUAL{&S::Soil_Residual_Strength, nullptr};
// An integer code, so the second pointer is the one set.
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
// The position in the array is the position in the input record. J takes the fourth place here and
// k takes it in the next list, so swapping the two lists between rows would read one as the other.
constexpr V kClayWithJ[] = {UNIT_WEIGHT, STRENGTH, EPS50, J};
constexpr V kClayWithK[] = {UNIT_WEIGHT, STRENGTH, EPS50, LAYER_K};
constexpr V kSand[] = {UNIT_WEIGHT, PHI, LAYER_K};
constexpr V kLiquefiedSand[] = {UNIT_WEIGHT};
// The blow count and the residual strength are both in the record, while the echo has a single
// line for the two and the summary gives the blow count a cell of its own.
constexpr V kHybridLiquefied[] = {UNIT_WEIGHT, SPT_N, RESIDUAL, EPS50};
// The k value comes third, before RQD and k_rm. The echo shows an initial rock modulus in that
// place and no subgrade k line, and the summary puts the modulus last, so the three lists of this
// code must not be assumed to run in parallel.
constexpr V kWeakRock[] = {UNIT_WEIGHT, STRENGTH, LAYER_K, RQD, K_RM};
constexpr V kVuggyLimestone[] = {UNIT_WEIGHT, STRENGTH};
// The test type comes first and the four measurements follow whatever that type is, so the record
// has the same length for every kind of test. Echo and summary each use one entry for the whole
// group.
constexpr V kPiedmont[] = {UNIT_WEIGHT, FIELD_TEST, SPT_N, QC, E_DMT, E_PMT};
constexpr V kMassiveRock[] = {UNIT_WEIGHT, QU_ROCK, ROCK_TYPE, POISSON, GSI, E_INTACT, E_MASS};
constexpr V kLoess[] = {UNIT_WEIGHT, QC};
constexpr V kCementedSilt[] = {UNIT_WEIGHT, STRENGTH, PHI, EPS50, LAYER_K};
constexpr V kElasticSubgrade[] = {UNIT_WEIGHT, K_ELASTIC};
// C++ has no arrays of length zero, so a row without values needs an empty span. A loop over it
// simply does not run, which spares callers a special case.
constexpr std::span<const V> NO_RECORDS{};

// The values a layer has once, taken by its bottom from its top.
constexpr V kMassiveRockTopValues[] = {ROCK_TYPE, GSI};
// Used by every row but massive rock, whose rock type and GSI are given once for the layer.
constexpr std::span<const V> NO_TOP_VALUES{};

// The property lines of the echo's plain block.
using E = Soil_Echo_Line;
// None of these lists has an entry for the unit weight, although every record list above starts
// with it.
constexpr E kClayLines[] = {E::Undrained_Cohesion, E::Epsilon_50};
constexpr E kClayJLines[] = {E::Undrained_Cohesion, E::Epsilon_50, E::J_Factor};
constexpr E kClayKLines[] = {E::Undrained_Cohesion, E::Epsilon_50, E::Subgrade_k};
constexpr E kSandLines[] = {E::Friction_Angle, E::Subgrade_k};
constexpr E kHybridLines[] = {E::Residual_Strength_Or_SPT, E::Epsilon_50};
constexpr E kWeakRockLines[] = {E::Rock_Strength, E::Initial_Rock_Modulus, E::RQD, E::k_rm};
constexpr E kVuggyLimestoneLines[] = {E::Rock_Strength};
constexpr E kPiedmontLines[] = {E::Field_Test};
constexpr E kLoessLines[] = {E::Cone_Tip_Resistance};
constexpr E kCementedSiltLines[] = {E::Undrained_Cohesion, E::Friction_Angle, E::Epsilon_50,
                                    E::Subgrade_k};
constexpr E kElasticSubgradeLines[] = {E::Elastic_Subgrade};
constexpr std::span<const E> NO_LINES{};

// The notes after the property lines of the echo's plain block.
using N = Soil_Echo_Note;
// Shared by both soft clay rows, so a change here alters the echo of each. The stiff clay rows
// without free water use the variant of this note that has no blank after it.
constexpr N kSoftClayNotes[] = {N::Default_Epsilon_50_Then_Blank};
constexpr N kStiffClayWaterNotes[] = {N::Default_Epsilon_50_Then_Blank, N::Default_Subgrade_k};
constexpr N kStiffClayNotes[] = {N::Default_Epsilon_50};
// Serves the stiff clay with user-defined k and also the cemented silt.
constexpr N kClayKNotes[] = {N::Default_Epsilon_50, N::Default_Subgrade_k};
constexpr N kSandNotes[] = {N::Default_Subgrade_k};
constexpr N kLiquefiedSandNotes[] = {N::Liquefied_Depth_Limit};
constexpr N kHybridNotes[] = {N::Hybrid_Depth_Limit, N::Hybrid_Input_Notes};
constexpr std::span<const N> NO_NOTES{};

using B = Soil_Echo_Block;

// The values of the summary table of soil properties.
using Sc = Soil_Summary_Cell;
constexpr Sc kClaySummary[] = {Sc::Cohesion, Sc::Epsilon_50};
// J stands where the other clays have epsilon 50. For this code epsilon 50 therefore appears in
// the echo but not in the summary table.
constexpr Sc kClayJSummary[] = {Sc::Cohesion, Sc::J_Factor};
constexpr Sc kClayKSummary[] = {Sc::Cohesion, Sc::Epsilon_50, Sc::Subgrade_k};
constexpr Sc kSandSummary[] = {Sc::Friction_Angle, Sc::Subgrade_k};
constexpr Sc kHybridSummary[] = {Sc::Cohesion, Sc::Epsilon_50, Sc::Hybrid_SPT};
constexpr Sc kWeakRockSummary[] = {Sc::Rock_Strength, Sc::RQD, Sc::k_rm, Sc::Rock_Modulus_k};
constexpr Sc kVuggyLimestoneSummary[] = {Sc::Rock_Strength};
constexpr Sc kPiedmontSummary[] = {Sc::Piedmont_Test};
// This row has no plain echo lines, as its echo uses a block of its own. The order here differs
// from the record order, and the Hoek-Brown value has no entry of its own among the record values.
constexpr Sc kMassiveRockSummary[] = {Sc::Massive_Rock_qu, Sc::Rock_Mass_Modulus,
                                      Sc::GSI,             Sc::Intact_Modulus,
                                      Sc::Hoek_Brown_mi,   Sc::Poisson_Ratio};
constexpr Sc kLoessSummary[] = {Sc::Loess_CPT};
constexpr Sc kCementedSiltSummary[] = {Sc::Cohesion, Sc::Friction_Angle, Sc::Epsilon_50,
                                       Sc::Subgrade_k};
constexpr Sc kElasticSubgradeSummary[] = {Sc::Elastic_k};
constexpr std::span<const Sc> NO_CELLS{};

constexpr Soil_Type_Text NO_TEXT{0, ""};

using C = Soil_Class;
using P = Soil_Pre_Pass;

// Columns: code, text, class, echo description, echo block, echo lines, echo
// notes, summary cells, summary heading (two lines), type name, property
// records and top values for the layer, strength in psi, rock in pass, rock
// pre-pass, rock for layering, sloping ground. The routines of each code are
// its row in soil/soil_code_routines.cpp.
constexpr Soil_Code_Traits kRows[SOIL_CODE_COUNT] = {
    {SOIL_SOFT_CLAY, "SoftClay", C::Cohesive,
     " is soft clay, p-y criteria by Matlock, 1970",
     B::Plain, kClayLines, kSoftClayNotes, kClaySummary,
     {7, "Soft"}, {7, "Clay"}, {12, "Soft Clay"},
     kClay, NO_TOP_VALUES,
     false, false, P::None, false, true},
    {SOIL_SOFT_CLAY_J, "SoftClyJ", C::Cohesive,
     " is soft clay with user-defined J, p-y criteria by Matlock, 1970",
     B::Plain, kClayJLines, kSoftClayNotes, kClayJSummary,
     {5, "Soft Clay"}, {0, "with User-defined J"}, {2, "Soft Clay with User-defined J"},
     kClayWithJ, NO_TOP_VALUES,
     false, false, P::None, false, true},
    {SOIL_STIFF_CLAY_BW, "StfClyBW", C::Cohesive,
     " is stiff clay with water-induced erosion",
     B::Plain, kClayKLines, kStiffClayWaterNotes, kClayKSummary,
     {4, "Stiff Clay"}, {2, "with Free Water"}, {4, "Stiff Clay with Free Water"},
     kClayWithK, NO_TOP_VALUES,
     false, false, P::None, false, true},
    {SOIL_STIFF_CLAY_AW, "StfClyAW", C::Cohesive,
     " is stiff clay without free water",
     B::Plain, kClayLines, kStiffClayNotes, kClaySummary,
     {4, "Stiff Clay"}, {2, "w/o Free Water"}, {4, "Stiff Clay w/o Free Water"},
     kClay, NO_TOP_VALUES,
     false, false, P::None, false, true},
    {SOIL_STIFF_CLAY_AK, "StfClyAK", C::Cohesive,
     " is stiff clay with user-defined k-value",
     B::Plain, kClayKLines, kClayKNotes, kClayKSummary,
     {2, "Stiff Clay w/o"}, {0, "Free Water, using k"}, {0, "Stiff Clay w/o Free Water, using k"},
     kClayWithK, NO_TOP_VALUES,
     false, false, P::None, false, true},
    {SOIL_SAND, "Sand", C::Cohesionless,
     " is sand, p-y criteria by Reese et al., 1974",
     B::Plain, kSandLines, kSandNotes, kSandSummary,
     {7, "Sand"}, {2, "(Reese, et al.)"}, {7, "Sand (Reese, et al.)"},
     kSand, NO_TOP_VALUES,
     false, false, P::None, false, true},
    {SOIL_API_SAND, "API Sand", C::Cohesionless,
     " is sand, p-y criteria by API RP-2A, 1987",
     B::Plain, kSandLines, kSandNotes, kSandSummary,
     {7, "API"}, {7, "Sand"}, {13, "API Sand"},
     kSand, NO_TOP_VALUES,
     false, false, P::None, false, true},
    {SOIL_LIQUEFIED_SAND, "Liq Sand", C::Cohesionless,
     " is liquefiable sand, by Rollins et al., 2004",
     B::Plain, NO_LINES, kLiquefiedSandNotes, NO_CELLS,
     {5, "Liquefied"}, {7, "Sand"}, {10, "Liquefied Sand"},
     kLiquefiedSand, NO_TOP_VALUES,
     false, false, P::None, false, false},
    {SOIL_HYBRID_LIQUEFIED, "HyLiqSnd", C::Cohesionless,
     " is hybrid liquefied sand, by Franke & Rollins, 2013",
     B::Plain, kHybridLines, kHybridNotes, kHybridSummary,
     {5, "Liq. Sand"}, {4, "Hybrid Model"}, {4, "Liquefied Sand Hybrid Model"},
     kHybridLiquefied, NO_TOP_VALUES,
     false, false, P::None, false, false},
    {SOIL_WEAK_ROCK, "WeakRock", C::Rock,
     " is weak rock, p-y criteria by Reese, 1997",
     B::Plain, kWeakRockLines, NO_NOTES, kWeakRockSummary,
     {7, "Weak"}, {7, "Rock"}, {12, "Weak Rock"},
     kWeakRock, NO_TOP_VALUES,
     true, true, P::None, true, false},
    {SOIL_VUGGY_LIMESTONE, "Vuggy LS", C::Rock,
     " is strong rock (vuggy limestone)",
     B::Plain, kVuggyLimestoneLines, NO_NOTES, kVuggyLimestoneSummary,
     {4, "Strong Rock"}, {1, "(Vuggy Limestone)"}, {9, "Vuggy Limestone"},
     kVuggyLimestone, NO_TOP_VALUES,
     true, true, P::Every_Case, true, false},
    {SOIL_PIEDMONT, "Piedmont", C::Cohesionless,
     " is Piedmont residual soil",
     B::Plain, kPiedmontLines, NO_NOTES, kPiedmontSummary,
     {5, "Piedmont"}, {3, "Residual Soil"}, {8, "Piedmont Residual"},
     kPiedmont, NO_TOP_VALUES,
     false, true, P::None, true, false},
    {SOIL_MASSIVE_ROCK, "MassRock", C::Rock,
     " is massive rock, p-y criteria by Liang et al., 2009",
     B::Massive_Rock, NO_LINES, NO_NOTES, kMassiveRockSummary,
     {6, "Massive"}, {7, "Rock"}, {11, "Massive Rock"},
     kMassiveRock, kMassiveRockTopValues,
     false, true, P::Load_Cases_Only, true, false},
    {SOIL_LOESS, "KS Loess", C::Cohesionless,
     " is loess silt",
     B::Plain, kLoessLines, NO_NOTES, kLoessSummary,
     {7, "Loess"}, {19, ""}, {14, "Loess"},
     kLoess, NO_TOP_VALUES,
     false, false, P::None, false, false},
    {SOIL_CEMENTED_SILT, "Cem Silt", C::Cohesive_If_Strength,
     " is cemented silt with cohesion and friction",
     B::Plain, kCementedSiltLines, kClayKNotes, kCementedSiltSummary,
     {5, "Cemented"}, {7, "Silt"}, {10, "Cemented Silt"},
     kCementedSilt, NO_TOP_VALUES,
     false, false, P::None, false, true},
    {SOIL_ELASTIC_SUBGRADE, "Elast SG", C::Elastic,
     " is modelled using an elastic subgrade modulus",
     B::Plain, kElasticSubgradeLines, NO_NOTES, kElasticSubgradeSummary,
     {6, "Elastic"}, {6, "Subgrade"}, {9, "Elastic Subgrade"},
     kElasticSubgrade, NO_TOP_VALUES,
     false, true, P::None, false, false},
    {SOIL_USER_PY, "User p-y", C::User,
     " is modelled using user-specified p-y curves",
     B::User_Curves, NO_LINES, NO_NOTES, NO_CELLS,
     {5, "User Input"}, {5, "p-y Curves"}, {6, "User Input p-y Curves"},
     NO_RECORDS, NO_TOP_VALUES,
     false, false, P::None, false, false},
    // Frozen soil is read and kept but has no criterion: its nodes keep the
    // initial modulus.
    {SOIL_FROZEN, "Frz Soil", C::Other, "", B::Plain, NO_LINES, NO_NOTES, NO_CELLS,
     NO_TEXT, NO_TEXT, NO_TEXT, NO_RECORDS, NO_TOP_VALUES,
     false, false, P::None, true, false},
    {SOIL_FROZEN + 1, "Undefined", C::Other, "", B::Plain, NO_LINES, NO_NOTES, NO_CELLS,
     NO_TEXT, NO_TEXT, NO_TEXT, NO_RECORDS, NO_TOP_VALUES,
     false, false, P::None, false, false},
    {SOIL_FROZEN + 2, "Undefined", C::Other, "", B::Plain, NO_LINES, NO_NOTES, NO_CELLS,
     NO_TEXT, NO_TEXT, NO_TEXT, NO_RECORDS, NO_TOP_VALUES,
     false, false, P::None, false, false},
};

// Leading blanks and text together must not exceed the field. The longest type name, "Stiff Clay
// w/o Free Water, using k", has no blanks and 34 characters, and the longest heading line needs
// 19, so setting either width below these figures stops the build. The size is cast to int to keep
// the sum and the comparison signed.
constexpr bool Fits(const Soil_Type_Text& Entry, int i_Width) {
  return Entry.i_Blanks_Before >= 0 &&
         Entry.i_Blanks_Before + static_cast<int>(Entry.Text.size()) <= i_Width;
}

// Row k holds code k + 1, every text fits the code table and its report
// field, the spare rows past the codes in use hold nothing, and exactly the
// codes of class Other (no criterion) have no soil-type text.
constexpr bool Rows_Match_Codes() {
  // The loop runs in the compiler, through the static_assert below, so a wrong row costs a failed
  // build and not a wrong report.
  for (int k = 0; k < SOIL_CODE_COUNT; ++k) {
    const Soil_Code_Traits& Row = kRows[k];
    // Soil_Code_Row finds a row by position alone. Without this test, a row inserted or dropped in
    // the middle would shift the rest and give each later code the properties of its neighbour.
    if (Row.i_Code != k + 1) return false;
    // Build_Soil_Code_Table copies this text into the run's table. Texts such as "MassRock" take 8
    // characters, so the limit cannot go below that.
    if (Row.Text.empty() || Row.Text.size() > SOIL_CODE_LENGTH) return false;
    // The test works one way only: a spare code must be of class Other, but a code in use may be
    // of that class too.
    if (Row.i_Code > SOIL_CODES_IN_USE && Row.Class != C::Other) return false;
    // Class User and the code SOIL_USER_PY imply each other, so testing either one gives the same
    // answer.
    if ((Row.Class == C::User) != (Row.i_Code == SOIL_USER_PY)) return false;
    if (!Fits(Row.Summary_Heading1, SOIL_SUMMARY_HEADING_WIDTH) ||
        !Fits(Row.Summary_Heading2, SOIL_SUMMARY_HEADING_WIDTH) ||
        !Fits(Row.Type_Name, SOIL_TYPE_NAME_WIDTH))
      return false;
    // Only the type name has to agree with the class; the two headings are merely checked for
    // width.
    if ((Row.Class == C::Other) != Row.Type_Name.Text.empty()) return false;
    // The property records are not part of this condition.
    if (Row.Class == C::Other &&
        !(Row.Summary_Cells.empty() && Row.Echo_Lines.empty() && Row.Echo_Notes.empty()))
      return false;
    // Together with the earlier class test, this ties the user-curve echo block to SOIL_USER_PY
    // alone.
    if ((Row.Echo_Block == B::User_Curves) != (Row.Class == C::User)) return false;
    // Exactly one pointer must be set, since a top value is copied from a field of the record.
    // ROCK_TYPE passes by its integer pointer and GSI by its real one; an empty list passes
    // without a test.
    for (const V& Value : Row.Top_Values_For_Layer)
      if ((Value.Real == nullptr) == (Value.Integer == nullptr)) return false;
  }
  return true;
}
static_assert(Rows_Match_Codes(), "the soil code rows must follow the SOIL_* codes");
// The strict comparison guarantees at least one spare row after the codes in use.
static_assert(SOIL_CODES_IN_USE < SOIL_CODE_COUNT);

// Stands in for any number outside the table. Its code 0 matches no table row, as those start at
// 1, so a caller can recognise it by that.
constexpr Soil_Code_Traits kNoCode{0,          "",            C::Other, "",      B::Plain,
                                   NO_LINES,   NO_NOTES,      NO_CELLS, NO_TEXT, NO_TEXT,
                                   NO_TEXT,    NO_RECORDS,    NO_TOP_VALUES,
                                   false,      false,         P::None,  false,   false};

// The soil-type text of a row in a field of w characters; a code without
// one (a frozen-soil layer, a number outside the table) gives blanks.
void Write_Soil_Type_Text(const Soil_Type_Text& Entry, int w) {
  // For example, {7, "Soft"} uses 7 + 4 = 11 characters, so a field of 20 would get 9 trailing
  // blanks. The remainder is not negative for table rows, because Fits has checked them against
  // the same widths the three writers pass.
  const int i_Used = Entry.i_Blanks_Before + static_cast<int>(Entry.Text.size());
  Report().X(Entry.i_Blanks_Before).A(Entry.Text).X(w - i_Used);
}

}  // namespace

// Codes count from 1 and the array from 0, so code 6 gives kRows[5], the sand row. The result is a
// reference to a constant that lasts for the whole run, and it is never null: 0, a negative number
// or one past the table yields kNoCode.
const Soil_Code_Traits& Soil_Code_Row(int i_Code) {
  if (i_Code < 1 || i_Code > SOIL_CODE_COUNT) return kNoCode;
  return kRows[i_Code - 1];
}

// The type is looked up again at each call, so a changed layer type takes effect at once. The
// range check covers the code found, while L goes to Soil_Layer as given and must be a valid layer
// number.
const Soil_Code_Traits& Soil_Code_Row_Of_Layer(int L) {
  return Soil_Code_Row(Soil_Layer.i_SoilLayer_py_Type(L));
}

// Must run before the texts in Run_State.Soil_Code_Table are used. The spare codes are filled in
// as well, so no entry from 1 to SOIL_CODE_COUNT is skipped.
void Build_Soil_Code_Table() {
  for (int i = 1; i <= SOIL_CODE_COUNT; ++i)
    Run_State.Soil_Code_Table(i).Assign(Soil_Code_Row(i).Text);
}

// Here k is a soil code, not a layer number. This heading and the second one use the same width,
// so their lines stay aligned one above the other.
void Write_Soil_Type_Heading1(int k) {
  Write_Soil_Type_Text(Soil_Code_Row(k).Summary_Heading1, SOIL_SUMMARY_HEADING_WIDTH);
}

void Write_Soil_Type_Heading2(int k) {
  Write_Soil_Type_Text(Soil_Code_Row(k).Summary_Heading2, SOIL_SUMMARY_HEADING_WIDTH);
}

// The one-line form of the soil type, in its own wider or narrower field and with its own blanks:
// soft clay has 12 before the name here but 7 before each heading word.
void Write_Soil_Type_Name(int k) {
  Write_Soil_Type_Text(Soil_Code_Row(k).Type_Name, SOIL_TYPE_NAME_WIDTH);
}
