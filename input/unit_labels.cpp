// Unit labels of the chosen unit system and the one-time conversion of US input.
#include "input/unit_labels.hpp"

#include "engine/run_state.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"

Unit_Labels_Record Unit_Labels;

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

constexpr double FEET_TO_INCHES = 12.0;
constexpr double PSF_PER_PSI = 144.0;
constexpr double PCF_PER_PCI = 1728.0;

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
  Pile_Property_Profile.PileLength *= FEET_TO_INCHES;
  Multiply_All(Pile_Property_Profile.Profile_Depth, FEET_TO_INCHES);
  for (long k = 1; k <= Pile_Section.Section.Used(); ++k) {
    Pile_Section_Data& Section = Pile_Section.Section(k);
    Section.SectionLength *= FEET_TO_INCHES;
    Section.SectionTopDepth *= FEET_TO_INCHES;
    Section.SectionBottomDepth *= FEET_TO_INCHES;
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
  Soil_Layer.XGroundSurface *= FEET_TO_INCHES;
  Multiply_All(Soil_Layer.XLayerTop, FEET_TO_INCHES);
  Multiply_All(Soil_Layer.XLayerBottom, FEET_TO_INCHES);
  Multiply_All(Soil_Layer.XSoilPoint, FEET_TO_INCHES);
  Multiply_All(Soil_Layer.XUnitWeightPoint, FEET_TO_INCHES);
  Multiply_All(User_PY_Curve.rd_Curve_Depth, FEET_TO_INCHES);
  for (long j = 1; j <= MAX_SOIL_POINTS; ++j) {
    if (!Is_Rock_Strength_Point(j)) Soil_Layer.Soil_Strength(j) /= PSF_PER_PSI;
  }
  Divide_All(Soil_Layer.Soil_Residual_Strength, PSF_PER_PSI);
  Divide_All(Soil_Layer.Soil_Unit_Weight, PCF_PER_PCI);
}

// Depths of the analysis-control blocks given in feet.
void Convert_Control_Depths() {
  for (long p = 1; p <= Soil_Movement_Profile.rd_Soil_Movement_Depth.Used(); ++p) {
    Multiply_All(Soil_Movement_Profile.rd_Soil_Movement_Depth(p), FEET_TO_INCHES);
  }
  Multiply_All(PY_Multiplier.rd_PY_Multiplier_Depth, FEET_TO_INCHES);
  // The output depths only up to their count, the records the p-y output reads.
  long n = PY_Output_Depth.i_Number_of_PY_Output_Depths;
  if (n > MAX_PY_OUTPUT_DEPTHS) n = MAX_PY_OUTPUT_DEPTHS;
  for (long i = 1; i <= n; ++i) PY_Output_Depth.rd_PY_Output_Depth(i) *= FEET_TO_INCHES;
}

}  // namespace

void Set_Unit_Labels(int i_Units) {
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
