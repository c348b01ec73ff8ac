// The unit-system record (labels, factors, texts) and the one-time conversion of US input.
#include "input/unit_labels.hpp"

#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"

// Zero-initialised at compile time: no start-up code; Reset() fills it per run.
constinit Unit_System_Record Unit_System{};
Unit_Labels_Record& Unit_Labels = Unit_System.Labels;

void Unit_Labels_Record::Reset() {
  Unit_Slash.Reset();
  Unit_Dash.Reset();
  Unit_Exp2.Reset();
  Unit_Exp3.Reset();
  Unit_Exp4.Reset();
  Unit_Power.Reset();
  Unit_Input_Length.Reset();
  Unit_Small_Length.Reset();
  Unit_Length.Reset();
  Unit_Force.Reset();
  Unit_Stress.Reset();
  Unit_Soil_Stress.Reset();
  Unit_Line_Load.Reset();
  Unit_Density.Reset();
  Unit_Subgrade_Modulus.Reset();
  Unit_Moment.Reset();
  Unit_Moment_Wide.Reset();
  Unit_Bending_Stiffness.Reset();
}

namespace {

// The fields of Unit_System that depend on the unit system alone.
struct Unit_System_Row {
  double rd_Length_Per_Input_Length;
  double rd_Input_Length_Per_Length;
  double rd_Soil_Stress_Per_Stress;
  double rd_Input_Unit_Weight_Per_Unit_Weight;
  double rd_Force_Per_Table_Force;
  double rd_Small_Length_Per_Length;
  double rd_Stress_Per_Psi;
  double rd_Section_Stress_Per_Ksi;
  double rd_Length_Per_Inch;
  double rd_Metres_Per_Length;
  double rd_Line_Load_Per_SI_Line_Load;
  double rd_SI_Unit_Weight_Per_Unit_Weight;
  double rd_One_Centimetre;
  double rd_Default_Convergence_Tolerance;
  double rd_Convergence_Advice_Limit;
  double rd_Equilibrium_Tolerance;
  const char* Length_Word;
  const char* Input_Length_Word;
  const char* Force_Word;
  const char* Moment_Word;
  const char* Blows_Word;
};

// US customary: input in ft, psf, pcf; computation in in, lbs, psi.
constexpr Unit_System_Row kUS_Row = {
    .rd_Length_Per_Input_Length = 12.0,
    .rd_Input_Length_Per_Length = 1.0 / 12.0,
    .rd_Soil_Stress_Per_Stress = 144.0,
    .rd_Input_Unit_Weight_Per_Unit_Weight = 1728.0,
    .rd_Force_Per_Table_Force = 1000.0,
    .rd_Small_Length_Per_Length = 1.0,
    .rd_Stress_Per_Psi = 1.0,
    .rd_Section_Stress_Per_Ksi = 1.0,
    .rd_Length_Per_Inch = 1.0,
    .rd_Metres_Per_Length = 0.0254,
    .rd_Line_Load_Per_SI_Line_Load = 5.710146660845636,
    .rd_SI_Unit_Weight_Per_Unit_Weight = 271.4471312,
    .rd_One_Centimetre = 0.39370078740157477,
    .rd_Default_Convergence_Tolerance = 1.0e-6,
    .rd_Convergence_Advice_Limit = 0.0001,
    .rd_Equilibrium_Tolerance = EQUILIBRIUM_TOLERANCE_US,
    .Length_Word = " inches",
    .Input_Length_Word = " ft",
    .Force_Word = " lbs",
    .Moment_Word = " in-lbs",
    .Blows_Word = " blows/ft",
};

// SI: input and computation in m, kN, kPa; small dimensions read in mm.
constexpr Unit_System_Row kSI_Row = {
    .rd_Length_Per_Input_Length = 1.0,
    .rd_Input_Length_Per_Length = 1.0,
    .rd_Soil_Stress_Per_Stress = 1.0,
    .rd_Input_Unit_Weight_Per_Unit_Weight = 1.0,
    .rd_Force_Per_Table_Force = 1.0,
    .rd_Small_Length_Per_Length = 1000.0,
    .rd_Stress_Per_Psi = 6.894757291,
    .rd_Section_Stress_Per_Ksi = 6894.757291,
    .rd_Length_Per_Inch = 0.0254,
    .rd_Metres_Per_Length = 1.0,
    .rd_Line_Load_Per_SI_Line_Load = 1.0,
    .rd_SI_Unit_Weight_Per_Unit_Weight = 1.0,
    .rd_One_Centimetre = 0.01,
    .rd_Default_Convergence_Tolerance = 2.54e-8,
    .rd_Convergence_Advice_Limit = 2.54e-6,
    .rd_Equilibrium_Tolerance = EQUILIBRIUM_TOLERANCE_SI,
    .Length_Word = " meters",
    .Input_Length_Word = " m",
    .Force_Word = " kN",
    .Moment_Word = " kN-m",
    .Blows_Word = " blows/0.3 m",
};

// No unit system: nothing converts; limits and texts are those of SI, as Pick gives.
constexpr Unit_System_Row Without_Conversions(Unit_System_Row Row) {
  Row.rd_Length_Per_Input_Length = 1.0;
  Row.rd_Input_Length_Per_Length = 1.0;
  Row.rd_Soil_Stress_Per_Stress = 1.0;
  Row.rd_Input_Unit_Weight_Per_Unit_Weight = 1.0;
  Row.rd_Force_Per_Table_Force = 1.0;
  Row.rd_Small_Length_Per_Length = 1.0;
  Row.rd_Stress_Per_Psi = 1.0;
  Row.rd_Section_Stress_Per_Ksi = 1.0;
  Row.rd_Length_Per_Inch = 1.0;
  Row.rd_Metres_Per_Length = 1.0;
  Row.rd_Line_Load_Per_SI_Line_Load = 1.0;
  Row.rd_SI_Unit_Weight_Per_Unit_Weight = 1.0;
  return Row;
}

// Indexed by IUNITS: no unit system, US customary, SI.
constexpr Unit_System_Row kUnitSystems[3] = {Without_Conversions(kSI_Row), kUS_Row, kSI_Row};

// The conversion of US input reads the US row itself: it runs only for US
// input, whatever state the record is in.
constexpr const Unit_System_Row& US_Row() { return kUS_Row; }

void Fill_Unit_System(int i_Units, const Unit_System_Row& Row) {
  Unit_System_Record& U = Unit_System;
  U.i_Units = i_Units;
  U.b_US = i_Units == UNITS_US;
  U.b_SI = i_Units == UNITS_SI;
  U.b_Known = U.b_US || U.b_SI;
  U.rd_Length_Per_Input_Length = Row.rd_Length_Per_Input_Length;
  U.rd_Input_Length_Per_Length = Row.rd_Input_Length_Per_Length;
  U.rd_Soil_Stress_Per_Stress = Row.rd_Soil_Stress_Per_Stress;
  U.rd_Input_Unit_Weight_Per_Unit_Weight = Row.rd_Input_Unit_Weight_Per_Unit_Weight;
  U.rd_Force_Per_Table_Force = Row.rd_Force_Per_Table_Force;
  U.rd_Small_Length_Per_Length = Row.rd_Small_Length_Per_Length;
  U.rd_Stress_Per_Psi = Row.rd_Stress_Per_Psi;
  U.rd_Section_Stress_Per_Ksi = Row.rd_Section_Stress_Per_Ksi;
  U.rd_Length_Per_Inch = Row.rd_Length_Per_Inch;
  U.rd_Metres_Per_Length = Row.rd_Metres_Per_Length;
  U.rd_Line_Load_Per_SI_Line_Load = Row.rd_Line_Load_Per_SI_Line_Load;
  U.rd_SI_Unit_Weight_Per_Unit_Weight = Row.rd_SI_Unit_Weight_Per_Unit_Weight;
  U.rd_One_Centimetre = Row.rd_One_Centimetre;
  U.rd_Default_Convergence_Tolerance = Row.rd_Default_Convergence_Tolerance;
  U.rd_Convergence_Advice_Limit = Row.rd_Convergence_Advice_Limit;
  U.rd_Equilibrium_Tolerance = Row.rd_Equilibrium_Tolerance;
  U.Length_Word = Row.Length_Word;
  U.Input_Length_Word = Row.Input_Length_Word;
  U.Force_Word = Row.Force_Word;
  U.Moment_Word = Row.Moment_Word;
  U.Blows_Word = Row.Blows_Word;
}

// The eleven unit-dependent labels of one unit system.
struct Unit_Label_Set {
  const char* Input_Length;
  const char* Small_Length;
  const char* Length;
  const char* Force;
  const char* Stress;
  const char* Soil_Stress;
  const char* Line_Load;
  const char* Density;
  const char* Subgrade_Modulus;
  const char* Moment;
  const char* Moment_Wide;
};

// Indexed by IUNITS - 1: US customary, SI, generic force and length letters.
constexpr Unit_Label_Set kLabelSets[3] = {
    {"ft", "in", "in", "lbs", "psi", "psf", "lb/in", "pcf", "pci", "in-lb", "in-lb"},
    {"m", "mm", "m", "kN", "kPa", "kPa", "kN/m", "kN/m3", "kN/m3", "kN-m", "kN-m"},
    {"L", "L", "L", "F", "F/L2", "F/L2", "F/L", "F/L3", "F/L3", "F-L", "F-L"},
};


// Every entry, whether a count reaches it or not: entries past the counts are
// never read, and converting them all keeps the rule simple. Of a tracked table
// only the extent used: the rest is zero and stays zero.
template <typename T, long LO, long HI>
void Multiply_All(Fixed_Array<T, LO, HI>& Values, double rd_Factor) {
  for (long i = LO; i <= HI; ++i) Values(i) *= rd_Factor;
}

template <typename T, long LO, long HI>
void Divide_All(Fixed_Array<T, LO, HI>& Values, double rd_Divisor) {
  for (long i = LO; i <= HI; ++i) Values(i) /= rd_Divisor;
}

// Sections: pile length, section lengths and depths, profile depths.
void Convert_Section_Depths() {
  Pile_Property_Profile.PileLength *= US_Row().rd_Length_Per_Input_Length;
  Multiply_All(Pile_Property_Profile.Profile_Depth, US_Row().rd_Length_Per_Input_Length);
  for (long k = 1; k <= Pile_Section.Section.Used(); ++k) {
    Pile_Section_Data& Section = Pile_Section.Section(k);
    Section.SectionLength *= US_Row().rd_Length_Per_Input_Length;
    Section.SectionTopDepth *= US_Row().rd_Length_Per_Input_Length;
    Section.SectionBottomDepth *= US_Row().rd_Length_Per_Input_Length;
  }
  Pile_Property_Profile.i_Number_of_Profile_Points = 2 * Pile_Section.i_Number_of_Sections;
}

// The strength of a weak-rock or vuggy-limestone layer is a rock strength in
// psi and is left exactly as read; every other strength is in psf.
bool Is_Rock_Strength_Point(long j) {
  const long L = (j + 1) / 2;
  if (L > Soil_Layer.i_Number_of_Layers) return false;
  return Soil_Strength_Is_Rock_Strength(Soil_Layer.i_SoilLayer_py_Type(L));
}

// Soil profile: depths to inches, strengths to psi, unit weights to pci.
void Convert_Soil_Values() {
  Soil_Layer.XGroundSurface *= US_Row().rd_Length_Per_Input_Length;
  Multiply_All(Soil_Layer.XLayerTop, US_Row().rd_Length_Per_Input_Length);
  Multiply_All(Soil_Layer.XLayerBottom, US_Row().rd_Length_Per_Input_Length);
  Multiply_All(Soil_Layer.XSoilPoint, US_Row().rd_Length_Per_Input_Length);
  Multiply_All(Soil_Layer.XUnitWeightPoint, US_Row().rd_Length_Per_Input_Length);
  Multiply_All(User_PY_Curve.rd_Curve_Depth, US_Row().rd_Length_Per_Input_Length);
  for (long j = 1; j <= MAX_SOIL_POINTS; ++j) {
    if (!Is_Rock_Strength_Point(j)) Soil_Layer.Soil_Strength(j) /= US_Row().rd_Soil_Stress_Per_Stress;
  }
  Divide_All(Soil_Layer.Soil_Residual_Strength, US_Row().rd_Soil_Stress_Per_Stress);
  Divide_All(Soil_Layer.Soil_Unit_Weight, US_Row().rd_Input_Unit_Weight_Per_Unit_Weight);
}

// Depths of the analysis-control blocks given in feet.
void Convert_Control_Depths() {
  for (long p = 1; p <= Soil_Movement_Profile.rd_Soil_Movement_Depth.Used(); ++p) {
    Multiply_All(Soil_Movement_Profile.rd_Soil_Movement_Depth(p), US_Row().rd_Length_Per_Input_Length);
  }
  Multiply_All(PY_Multiplier.rd_PY_Multiplier_Depth, US_Row().rd_Length_Per_Input_Length);
  // The output depths only up to their count, the records the p-y output reads.
  long n = PY_Output_Depth.i_Number_of_PY_Output_Depths;
  if (n > MAX_PY_OUTPUT_DEPTHS) n = MAX_PY_OUTPUT_DEPTHS;
  for (long i = 1; i <= n; ++i) PY_Output_Depth.rd_PY_Output_Depth(i) *= US_Row().rd_Length_Per_Input_Length;
}

}  // namespace

void Unit_System_Record::Reset() {
  Fill_Unit_System(0, kUnitSystems[0]);
  Labels.Reset();
}

void Set_Unit_System(int i_Units) {
  const bool b_Known = i_Units == UNITS_US || i_Units == UNITS_SI;
  Fill_Unit_System(b_Known ? i_Units : 0, kUnitSystems[b_Known ? i_Units : 0]);
}

void Set_Unit_Labels(int i_Units) {
  Set_Unit_System(i_Units);
  Unit_Labels.Unit_Slash.Assign("/");
  Unit_Labels.Unit_Dash.Assign("-");
  Unit_Labels.Unit_Exp2.Assign("2");
  Unit_Labels.Unit_Exp3.Assign("3");
  Unit_Labels.Unit_Exp4.Assign("4");
  Unit_Labels.Unit_Power.Assign("**");
  if (i_Units < 1 || i_Units > 3) return;
  const Unit_Label_Set& Set = kLabelSets[i_Units - 1];
  Unit_Labels.Unit_Input_Length.Assign(Set.Input_Length);
  Unit_Labels.Unit_Small_Length.Assign(Set.Small_Length);
  Unit_Labels.Unit_Length.Assign(Set.Length);
  Unit_Labels.Unit_Force.Assign(Set.Force);
  Unit_Labels.Unit_Stress.Assign(Set.Stress);
  Unit_Labels.Unit_Soil_Stress.Assign(Set.Soil_Stress);
  Unit_Labels.Unit_Line_Load.Assign(Set.Line_Load);
  Unit_Labels.Unit_Density.Assign(Set.Density);
  Unit_Labels.Unit_Subgrade_Modulus.Assign(Set.Subgrade_Modulus);
  Unit_Labels.Unit_Moment.Assign(Set.Moment);
  Unit_Labels.Unit_Moment_Wide.Assign(Set.Moment_Wide);
}

void Convert_Input_Units_US() {
  if (Run_State.b_UnitsConverted) return;
  if (Analysis_Options.IUNITS == UNITS_US) {
    Convert_Section_Depths();
    Convert_Soil_Values();
    Convert_Control_Depths();
  }
  Run_State.b_UnitsConverted = true;
}

void Convert_Input_Units_SI() { Run_State.b_UnitsConverted = true; }
