// Soil profile echo: one block per layer with notes and warnings; Hoek-Brown mi of rock.
#include <cmath>
#include <string>
#include <string_view>

#include "base/errors.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/soil_code_traits.hpp"
#include "input/soil_records.hpp"
#include "input/unit_labels.hpp"
#include "report/input_echo_parts.hpp"

namespace {

constexpr double DEFAULT_VALUE_BELOW = 1.0e-10;  // |value| at or below this is "not given"
// Depth of a liquefiable-sand layer bottom below the ground surface beyond
// which its criteria are not recommended: 6 m, in ft and in m.
constexpr double LIQUEFIED_DEPTH_LIMIT_US = 19.68503937007874;  // ft
constexpr double LIQUEFIED_DEPTH_LIMIT_SI = 6.0;                // m
constexpr int WARNING_LIQUEFIED_DEPTH = -354;

// ---------------------------------------------------------------------------
// Rock types of massive rock with their Hoek-Brown constant mi. Types 43 to 71
// are user-defined, with mi = type - 39.

constexpr int NAMED_ROCK_TYPES = 42;
// Types 43 to 71 therefore cover mi 4 to 32, the same span as the smallest and largest values in
// the table below.
constexpr int ROCK_TYPES = 71;
constexpr int USER_ROCK_MI_OFFSET = 39;

struct Rock_Type {
  std::string_view Class;
  std::string_view Name;
  int i_mi;
};

// The position is the rock type number less one, so an entry must keep its place: type 3 is chalk
// with mi 7, and type 35 is granite with 32. Inserting or sorting rows would give existing input
// another rock.
constexpr Rock_Type kRockTypes[NAMED_ROCK_TYPES] = {{"sedimentary", "anhydrite", 12},
                                                    {"sedimentary", "breccias", 20},
                                                    {"sedimentary", "chalk", 7},
                                                    {"sedimentary", "claystones", 4},
                                                    {"sedimentary", "conglomerates", 21},
                                                    {"sedimentary", "dolomites", 9},
                                                    {"sedimentary", "greywackes", 18},
                                                    {"sedimentary", "gypsum", 10},
                                                    {"sedimentary", "marls", 7},
                                                    {"sedimentary", "sandstones", 17},
                                                    {"sedimentary", "siltstones", 7},
                                                    {"sedimentary", "shales", 6},
                                                    {"sedimentary", "crystalline limestones", 12},
                                                    {"sedimentary", "micritic limestones", 8},
                                                    {"sedimentary", "sparitic limestones", 10},
                                                    {"metamorphic", "amphibolites", 26},
                                                    {"metamorphic", "gneiss", 28},
                                                    {"metamorphic", "hornfels", 19},
                                                    {"metamorphic", "marble", 9},
                                                    {"metamorphic", "metasandstone", 19},
                                                    {"metamorphic", "migmatite", 29},
                                                    {"metamorphic", "phyllites", 7},
                                                    {"metamorphic", "quartzites", 20},
                                                    {"metamorphic", "schists", 10},
                                                    {"metamorphic", "slates", 7},
                                                    {"igneous", "agglomerate", 19},
                                                    {"igneous", "andesite", 25},
                                                    {"igneous", "basalt", 25},
                                                    {"igneous", "breccia", 19},
                                                    {"igneous", "dacite", 25},
                                                    {"igneous", "diabase", 15},
                                                    {"igneous", "diorite", 25},
                                                    {"igneous", "dolerite", 16},
                                                    {"igneous", "gabbro", 27},
                                                    {"igneous", "granite", 32},
                                                    {"igneous", "granodiorite", 29},
                                                    {"igneous", "norite", 20},
                                                    {"igneous", "obsidian", 19},
                                                    {"igneous", "perioditite", 25},
                                                    {"igneous", "porphyries", 20},
                                                    {"igneous", "rhyolite", 25},
                                                    {"igneous", "tuff", 13}};

// Valid for types 1 to 71; Write_Rock_Type tests this first, as type 0 would index before the
// table. Type 35 gives 32 from the table, and type 50 gives 50 - 39 = 11.
int Rock_mi(int i_Type) {
  return i_Type <= NAMED_ROCK_TYPES ? kRockTypes[i_Type - 1].i_mi : i_Type - USER_ROCK_MI_OFFSET;
}

// ---------------------------------------------------------------------------
// Line helpers of the layer blocks.

// Units of the layer blocks, each with its leading blank.
struct Soil_Units {
  std::string Length;       // " ft" / " m"
  std::string Unit_Weight;  // " pcf" / " kN/m3"
  std::string Soil_Stress;  // " psf" / " kPa"
  std::string Rock_Stress;  // " psi" / " kPa"
  std::string Subgrade;     // " pci" / " kN/m3"
  // A view, unlike the other members, which own their text: it must refer to storage that outlives
  // this struct.
  std::string_view Blows;   // " blows/ft" / " blows/0.3 m"
};

// The label is trimmed first, since padding would otherwise end up at the end of the printed line;
// "ft   " becomes " ft". The result owns its text, so it does not depend on the label record.
std::string With_Blank(std::string_view Label) { return " " + std::string(Trimmed(Label)); }

Soil_Units Units_Of_Labels() {
  const Unit_Labels_Record& U = Unit_Labels;
  Soil_Units S;
  S.Length = With_Blank(U.Unit_Input_Length.View());
  S.Unit_Weight = With_Blank(U.Unit_Density.View());
  S.Soil_Stress = With_Blank(U.Unit_Soil_Stress.View());
  S.Rock_Stress = With_Blank(U.Unit_Stress.View());
  S.Subgrade = With_Blank(U.Unit_Subgrade_Modulus.View());
  S.Blows = Unit_System.Blows_Word;
  return S;
}

constexpr std::string_view NO_UNIT = " ";  // a value without unit ends with a blank
constexpr std::string_view BARE = "";      // k_rm, Poisson's ratio, GSI end at the value

void Property_Line(std::string_view Label, double rd_Value, std::string_view Suffix) {
  Write_Value_Line_Suffix(Label, rd_Value, Suffix);
}

// "   <stem> at top of layer" and "   <stem> at bottom of layer".
void Property_Pair(std::string_view Stem, double rd_Top, double rd_Bottom,
                   std::string_view Suffix) {
  std::string Label = "   ";
  Label.append(Stem);
  // One string serves both lines. This marks where the stem ends, so that the top wording can be
  // cut off before the bottom wording is added.
  const std::size_t i_Stem_End = Label.size();
  Label.append(" at top of layer");
  Property_Line(Label, rd_Top, Suffix);
  Label.resize(i_Stem_End);
  Label.append(" at bottom of layer");
  Property_Line(Label, rd_Bottom, Suffix);
}

// A point column of layer L: its top (point 2L - 1) and bottom (point 2L) values.
template <typename Column>
void Column_Pair(std::string_view Stem, const Column& Values, int L, std::string_view Suffix) {
  // For layer 3 these are points 5 and 6. Column is a template parameter so that any record member
  // callable with an index can be passed.
  Property_Pair(Stem, Values(2 * L - 1), Values(2 * L), Suffix);
}

void Write_Lines_Of(std::initializer_list<std::string_view> Lines) { Write_Lines(Report(), Lines); }

// ---------------------------------------------------------------------------

// The row of layer L's code when the echo writes a block for it, or nullptr
// ("Frz Soil", the spare codes, a code outside the table).
const Soil_Code_Traits* Find_Code(int L) {
  const Soil_Code_Traits& Row = Soil_Code_Row_Of_Layer(L);
  // An empty description marks a code without a block. Soil_Echo_Code turns the nullptr into 0,
  // and Print_Soil_Profile skips the layer.
  return Row.Echo_Description.empty() ? nullptr : &Row;
}

void Write_Common_Lines(int L, const Soil_Units& U) {
  const Soil_Layer_Record& S = Soil_Layer;
  // Written for all block kinds, massive rock and user curves included. The layer's top must
  // already hold the bottom of the layer above, which Print_Soil_Profile sets in its loop.
  Property_Line("   Distance from top of pile to top of layer", S.XLayerTop(L), U.Length);
  Property_Line("   Distance from top of pile to bottom of layer", S.XLayerBottom(L), U.Length);
  Column_Pair("Effective unit weight", S.Soil_Unit_Weight, L, U.Unit_Weight);
}

void Write_Piedmont_Lines(int L, const Soil_Units& U) {
  const Soil_Layer_Record& S = Soil_Layer;
  // The top point chooses the test for the whole layer: layer 2 reads the type at point 3, and
  // both values printed come from that test's column. An unknown type writes nothing.
  switch (S.i_Field_Test_Type(2 * L - 1)) {
    case 1:
      Report().Line_Of("   The type of field test is the Standard Penetration Test (SPT)");
      Column_Pair("SPT N60", S.Soil_SPT_N, L, U.Blows);
      break;
    case 2:
      Report().Line_Of("   The type of field test is the Cone Penetration Test (CPT)");
      Column_Pair("Cone tip resistance", S.Soil_qc, L, U.Rock_Stress);
      break;
    case 3:
      Report().Line_Of("   The type of field test is the Dilatometer Test (DMT)");
      Column_Pair("Dilatometer modulus", S.Soil_E_DMT, L, U.Rock_Stress);
      break;
    case 4:
      Report().Line_Of("   The type of field test is the Pressuremeter Test (DMT)");
      Column_Pair("Pressuremeter modulus", S.Soil_E_PMT, L, U.Rock_Stress);
      break;
    default:
      break;
  }
}

void Write_Residual_Strength_Or_SPT(int L, const Soil_Units& U) {
  const Soil_Layer_Record& S = Soil_Layer;
  // One non-zero value is enough to choose residual strength for both lines, so with 200 at the
  // top and 0 at the bottom the echo prints 200 and 0, not the blow counts.
  if (S.Soil_Residual_Strength(2 * L - 1) != 0.0 || S.Soil_Residual_Strength(2 * L) != 0.0) {
    Column_Pair("Residual Strength", S.Soil_Residual_Strength, L, U.Soil_Stress);
  } else {
    Column_Pair("SPT (N1)60-cs", S.Soil_SPT_N, L, U.Blows);
  }
}

void Write_Echo_Line(Soil_Echo_Line Line, int L, const Soil_Units& U) {
  const Soil_Layer_Record& S = Soil_Layer;
  // One stored column can serve two meanings: Soil_Strength is printed as cohesion in soil stress
  // units or as rock strength in rock stress units, and the layer's k values as subgrade k or as
  // initial modulus. The line kind from the code table decides both label and unit.
  switch (Line) {
    case Soil_Echo_Line::Undrained_Cohesion:
      return Column_Pair("Undrained cohesion", S.Soil_Strength, L, U.Soil_Stress);
    case Soil_Echo_Line::Friction_Angle:
      return Column_Pair("Friction angle", S.Soil_Phi, L, " deg.");
    case Soil_Echo_Line::Epsilon_50:
      return Column_Pair("Epsilon-50", S.Soil_Eps50, L, NO_UNIT);
    case Soil_Echo_Line::J_Factor:
      return Column_Pair("p-y J factor", S.Soil_J, L, NO_UNIT);
    case Soil_Echo_Line::Subgrade_k:
      return Property_Pair("Subgrade k", S.Soil_k_Top(L), S.Soil_k_Bottom(L), U.Subgrade);
    case Soil_Echo_Line::Residual_Strength_Or_SPT:
      return Write_Residual_Strength_Or_SPT(L, U);
    case Soil_Echo_Line::Rock_Strength:
      return Column_Pair("Uniaxial compressive strength", S.Soil_Strength, L, U.Rock_Stress);
    case Soil_Echo_Line::Initial_Rock_Modulus:
      return Property_Pair("Initial modulus of rock", S.Soil_k_Top(L), S.Soil_k_Bottom(L),
                           U.Rock_Stress);
    case Soil_Echo_Line::RQD:
      return Column_Pair("RQD of rock", S.Soil_RQD, L, " %");
    case Soil_Echo_Line::k_rm:
      return Column_Pair("k rm of rock", S.Soil_k_rm, L, BARE);
    case Soil_Echo_Line::Cone_Tip_Resistance:
      return Column_Pair("Cone tip resistance", S.Soil_qc, L, U.Rock_Stress);
    case Soil_Echo_Line::Field_Test:
      return Write_Piedmont_Lines(L, U);
    case Soil_Echo_Line::Elastic_Subgrade:
      return Column_Pair("Elastic subgrade", S.Soil_k_Elastic, L, U.Subgrade);
  }
}

void Write_Default_Epsilon_50_Note(int L, bool b_Blank_After) {
  // Only the top point is tested; a blank bottom value with a given top value brings no note.
  if (std::fabs(Soil_Layer.Soil_Eps50(2 * L - 1)) > DEFAULT_VALUE_BELOW) return;
  Report().Line_Of("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
  if (b_Blank_After) Report().Blank_Line();
}

void Write_Default_Subgrade_k_Note(int L) {
  // Both ends must be blank here, unlike the epsilon-50 note: a k of 90 at the top and 0 at the
  // bottom writes none.
  if (std::fabs(Soil_Layer.Soil_k_Top(L)) <= DEFAULT_VALUE_BELOW &&
      std::fabs(Soil_Layer.Soil_k_Bottom(L)) <= DEFAULT_VALUE_BELOW) {
    Report().Line_Of("   NOTE: Default values for subgrade k will be computed for this layer.");
  }
}

void Write_Depth_Limit_Warning(int L, bool b_Hybrid) {
  // Without a known unit system it is undecided whether 6 m or its value in feet applies, so no
  // warning is given.
  if (!Unit_System.b_Known) return;
  const double rd_Limit = Unit_System.Pick(LIQUEFIED_DEPTH_LIMIT_US, LIQUEFIED_DEPTH_LIMIT_SI);
  // The depth is measured from the ground surface, not from the pile head. In SI with ground at 1
  // m, a bottom at 7.5 m is 6.5 m deep and warns, while one at 7 m is exactly at the limit and
  // does not.
  if (!(Soil_Layer.XLayerBottom(L) - Soil_Layer.XGroundSurface > rd_Limit)) return;
  if (b_Hybrid) {
    Write_Lines_Of({"   Warning: The depth of this layer is deeper than the recommended depth ",
                    "             limit for using the p-y criteria for liquefied sand.", "",
                    "   Please consult the Quarn Technical Manual for additional background ",
                    "   information regarding limitations on the use of the hybrid liquefied ",
                    "   sand model.", ""});
  } else if (Unit_System.b_US) {  // the US and SI warnings break their lines apart
    Write_Lines_Of(
        {"   Warning : The depth of this layer is deeper than the recommended depth limit ",
         "             for using the p-y criteria for liquefied sand.", "",
         "   Please consult the Quarn Technical Manual for additional background ",
         "   information regarding limitations on the use of the liquefied sand criteria.", ""});
  } else {
    Write_Lines_Of({"   Warning : The depth of this layer is deeper than the recommended depth ",
                    "             limit for using the p-y criteria for liquefied sand.", "",
                    "   Please consult the Quarn Technical Manual for additional background ",
                    "   information regarding limitations on the use of the liquefied sand ",
                    "   criteria.", ""});
  }
  // All three texts lead here, so a call that prints a warning also records it once.
  Record_Warning(WARNING_LIQUEFIED_DEPTH);
}

void Write_Hybrid_Notes(int L) {
  const Soil_Layer_Record& S = Soil_Layer;
  const double N_Top = S.Soil_SPT_N(2 * L - 1), N_Bottom = S.Soil_SPT_N(2 * L);
  const double R_Top = S.Soil_Residual_Strength(2 * L - 1);
  const double R_Bottom = S.Soil_Residual_Strength(2 * L);
  // Both blow counts must be zero or negative for this note, and all four values positive for the
  // next one, so at most one of the two is written. A layer with 12 at the top and 0 at the bottom
  // gets neither.
  if (N_Top <= 0.0 && N_Bottom <= 0.0) {
    Write_Lines_Of({"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                    "          so values of residual strength and epsilon-50 will be computed ",
                    "          from the correlations documented in the Quarn Technical Manual. ",
                    ""});
  }
  if (N_Top > 0.0 && N_Bottom > 0.0 && R_Top > 0.0 && R_Bottom > 0.0) {
    Write_Lines_Of({"   Note:  Non-zero values were input for both SPT blowcount and residual ",
                    "          shear strength. In this case, the input values for residual shear ",
                    "          will be used in lieu of the values of SPT blowcount in computation ",
                    "          of the hybrid p-y curves for the liquefied sand. ", ""});
  }
  // Tested apart from the two notes above, at the top point only, so it can follow either of them.
  if (S.Soil_Eps50(2 * L - 1) > 0.0) {
    Write_Lines_Of({"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
                    "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
                    "          computing the hybrid p-y curves for liquefied sand. ", ""});
  }
}

// The two epsilon-50 cases differ in whether a blank line follows the note, and the two depth
// cases in the text of the warning.
void Write_Echo_Note(Soil_Echo_Note Note, int L) {
  switch (Note) {
    case Soil_Echo_Note::Default_Epsilon_50:
      return Write_Default_Epsilon_50_Note(L, false);
    case Soil_Echo_Note::Default_Epsilon_50_Then_Blank:
      return Write_Default_Epsilon_50_Note(L, true);
    case Soil_Echo_Note::Default_Subgrade_k:
      return Write_Default_Subgrade_k_Note(L);
    case Soil_Echo_Note::Liquefied_Depth_Limit:
      return Write_Depth_Limit_Warning(L, false);
    case Soil_Echo_Note::Hybrid_Depth_Limit:
      return Write_Depth_Limit_Warning(L, true);
    case Soil_Echo_Note::Hybrid_Input_Notes:
      return Write_Hybrid_Notes(L);
  }
}

// Sets mi of the layer from its rock type and names the type.
void Write_Rock_Type(int L) {
  // This must run before the summary table is printed, because that table reads Soil_HB_mi as left
  // here.
  Soil_Layer_Record& S = Soil_Layer;
  const int t = S.i_Rock_Type(2 * L - 1);
  if (t < 1 || t > ROCK_TYPES) {
    // Without a valid type the mi entered at the top is kept and copied to the bottom, so both
    // points agree, and no line is printed.
    S.Soil_HB_mi(2 * L) = S.Soil_HB_mi(2 * L - 1);
    return;
  }
  const int i_mi = Rock_mi(t);
  Output_Unit& Out = Report();
  // Types above 42 have no table entry, so kRockTypes may be read in this branch alone.
  if (t <= NAMED_ROCK_TYPES) {
    Out.A("   The rock type is (")
        .A(kRockTypes[t - 1].Class)
        .A(") ")
        .A(kRockTypes[t - 1].Name)
        .A(", Hoek-Brown Material Constant mi = ")
        .I(i_mi, 0)
        .End_Line();
  } else {
    Out.A("   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = ")
        .I(i_mi, 0)
        .End_Line();
  }
  // Replaces any mi that was entered: type 3 stores 7 at both points.
  S.Soil_HB_mi(2 * L - 1) = i_mi;
  S.Soil_HB_mi(2 * L) = i_mi;
}

void Write_Massive_Rock_Block(int L, const Soil_Units& U) {
  const Soil_Layer_Record& S = Soil_Layer;
  Column_Pair("Uniaxial compressive strength", S.Soil_qu_Rock, L, U.Rock_Stress);
  Column_Pair("Poisson's ratio", S.Soil_Poisson, L, BARE);
  // Inputs of both options are echoed, whichever will be used; the sentence after them tells which
  // one applies.
  Property_Line("   Option 1: Intact rock modulus at top of layer", S.Soil_Ei(2 * L - 1),
                U.Rock_Stress);
  Property_Line("             Intact rock modulus at bottom of layer", S.Soil_Ei(2 * L),
                U.Rock_Stress);
  Property_Line("   Option 1: Geologic Strength Index for layer ", S.Soil_GSI(2 * L - 1), BARE);
  Property_Line("   Option 2: Rock mass modulus at top of layer", S.Soil_Em(2 * L - 1),
                U.Rock_Stress);
  Property_Line("             Rock mass modulus at bottom of layer", S.Soil_Em(2 * L),
                U.Rock_Stress);
  // A NaN modulus is not "at most 0": it selects the Option 2 text.
  Report().Line_Of(
      S.Soil_Em(2 * L - 1) <= 0.0
          ? "   Option 1 will be used to compute values of rock mass modulus for the p-y curve "
          : "   Option 2 will use the input value of rock mass modulus to compute the p-y curve ");
  Report().Line_Of("            in massive rock.");
  // The inputs are printed first; this call then prints the type and may change mi in the record,
  // although S above is a const reference to it.
  Write_Rock_Type(L);
  Report().Blank_Line().Blank_Line();
}

// j is the curve number, 2L - 1 at the top and 2L at the bottom, numbered like the layer points.
// b_Top must agree with it, as it chooses the heading alone.
void Write_User_Curve(int L, int j, bool b_Top, const Soil_Units& U) {
  const User_PY_Curve_Record& C = User_PY_Curve;
  Output_Unit& Out = Report();
  if (b_Top) {
    Out.Blank_Line().Blank_Line();
    Out.A("User-specified p-y curve at top of layer ")
        .I(L, 0)
        .A(" at depth = ")
        .A(Left_Adjusted_F(Out, C.rd_Curve_Depth(j), 4))
        .A(U.Length)
        .End_Line();
  } else {
    Out.Blank_Line();
    Out.A("User-specified p-y curve at bottom of layer ")
        .I(L, 0)
        .A(" at depth = ")
        .F(C.rd_Curve_Depth(j), 0, 4)
        .A(U.Length)
        .End_Line();
  }
  Out.Blank_Line();
  Out.Line_Of("Point                y                     p     ");
  // With unknown units the table goes without its unit line, but the points are still printed.
  if (Unit_System.b_Known) {
    Out.Line_Of(Unit_System.Pick(" No.              inches                lb/inch  ",
                                 " No.              meters                  kN/m   "));
  }
  Out.Line_Of("-----          ------------          ------------");
  int n = C.i_Number_of_Points(j);
  // A negative count becomes 0 and leaves an empty table; a count above the limit is cut so that
  // the reads stay inside the curve arrays.
  n = n < 0 ? 0 : n > MAX_USER_PY_POINTS ? MAX_USER_PY_POINTS : n;
  for (int i = 1; i <= n; ++i) {
    Write_Integer_Field(i, 3);
    Write_Blanks(12);
    Write_Real_Field(C.rd_Y(j)(i), 12);
    Write_Blanks(10);
    Write_Real_Field(C.rd_P(j)(i), 12);
    Write_Blank_Line();
  }
}

void Write_User_PY_Block(int L, const Soil_Units& U) {
  Report().Blank_Line();
  Write_User_Curve(L, 2 * L - 1, true, U);
  Write_User_Curve(L, 2 * L, false, U);
  Report().Blank_Line().Blank_Line();
}

void Write_Layer_Block(int L, const Soil_Code_Traits& Code, const Soil_Units& U) {
  Output_Unit& Out = Report();
  Out.A("Layer ").I(L, 0).A(Code.Echo_Description).End_Line();
  Out.Blank_Line();
  Write_Common_Lines(L, U);
  // Massive rock and user curves return from here with blank lines of their own, so Echo_Lines and
  // Echo_Notes of their table rows are not read. Plain goes on to the lists below.
  switch (Code.Echo_Block) {
    case Soil_Echo_Block::Massive_Rock:
      return Write_Massive_Rock_Block(L, U);
    case Soil_Echo_Block::User_Curves:
      return Write_User_PY_Block(L, U);
    case Soil_Echo_Block::Plain:
      break;
  }
  // The order of the list is the order of the printed lines. Notes come after a blank line, as a
  // separate group.
  for (const Soil_Echo_Line Line : Code.Echo_Lines) Write_Echo_Line(Line, L, U);
  Out.Blank_Line();
  for (const Soil_Echo_Note Note : Code.Echo_Notes) Write_Echo_Note(Note, L);
  Out.Blank_Line();
}

}  // namespace

// Gives the checks and the summary table the same view of a layer as the echo: a layer that gets
// no block here counts as code 0 there.
int Soil_Echo_Code(int L) {
  const Soil_Code_Traits* Code = Find_Code(L);
  return Code == nullptr ? 0 : Code->i_Code;
}

// Not a pure print: it fills in layer tops and mi as it goes, and the later steps rely on both.
void Print_Soil_Profile() {
  Output_Unit& Out = Report();
  const Soil_Units U = Units_Of_Labels();
  int N = Soil_Layer.i_Number_of_Layers;
  // N limits the loop, while the sentence below states the count as entered.
  N = N < 0 ? 0 : N > MAX_LAYERS ? MAX_LAYERS : N;
  Out.Line_Of("--------------------------------------------------------------------------------");
  Out.X(23).A("Soil and Rock Layering Information").End_Line();
  Out.Line_Of("--------------------------------------------------------------------------------");
  Out.Blank_Line();
  Out.A("The soil profile is modelled using ")
      .I(Soil_Layer.i_Number_of_Layers, 0)
      .A(" layers")
      .End_Line();
  Out.Blank_Line();
  for (int L = 1; L <= N; ++L) {
    // Layers are joined without gaps: a bottom of 12 for layer 1 makes 12 the top of layer 2,
    // whatever was entered. This happens for layers without a block too, and before the next pass
    // prints that top. The top of layer 1 stays as entered. The last pass writes top N + 1, so the
    // array needs one element more than MAX_LAYERS.
    Soil_Layer.XLayerTop(L + 1) = Soil_Layer.XLayerBottom(L);
    const Soil_Code_Traits* Code = Find_Code(L);
    if (Code != nullptr) Write_Layer_Block(L, *Code, U);
  }
  Print_Soil_Checks_And_Summary();
}
