// Section analysis state: the working record of one section, its curves, and the run-wide EI tables.
#pragma once

#include <algorithm>

#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/section_type_table.hpp"
#include "model/pile_state.hpp"

constexpr int MAX_SLICES = 100;               // horizontal slices of a section
constexpr int MAX_SECTION_POINTS = 300;       // points of an outline or core-centre set
constexpr int MAX_CURVATURE_STEPS = 150;      // curvature steps of one thrust
constexpr int MAX_SECTION_THRUSTS = MAX_THRUSTS;  // 100 thrusts per section
constexpr int SECTION_LABEL_COUNT = 6;        // entries of Section_Unit_Labels

// Entries of Section_Unit_Labels, from 1.
constexpr int SECTION_LABEL_LENGTH = 1;       // "in" or "m"
constexpr int SECTION_LABEL_STRESS = 2;       // "ksi" or "kPa"
constexpr int SECTION_LABEL_FORCE = 3;        // "kips" or "kN"
constexpr int SECTION_LABEL_CURVATURE = 4;    // "rad/in" or "rad/m"
constexpr int SECTION_LABEL_AREA = 5;         // "sq. in." or "sq. m"
constexpr int SECTION_LABEL_INERTIA = 6;      // "in^4" or "m^4"

// Section units (SU): in, kips, ksi, in-kips, kip-in^2, rad/in when SectionUnits
// is 1 (US customary); m, kN, kPa, kN-m, kN-m^2, rad/m when it is 2 (SI).
// Strains are dimensionless; compression is positive, tension negative.

using Slice_Array = Fixed_Array<double, 1, MAX_SLICES>;       // per slice, 1..NumSlices used
using Bar_Array = Bar_Values;                                  // per bar, 1..NumBars used
using Point_Array = Fixed_Array<double, 1, MAX_SECTION_POINTS>;

// The working state of the section under analysis; Reset() clears it whole.
// Each group names its writer; every other routine only reads it.
struct Section_Analysis_State_Record {
  // Sizes and codes (section driver, at the start of every section).
  int NumSlices;                 // 100
  double NumSlicesReal;          // 100.0; slice thickness = depth / NumSlicesReal
  int MaxCurvatureSteps;         // 150
  int SectionUnits;              // 1 US customary, 2 SI
  double Pi;                     // 3.141592653589793
  int Section_Kind;              // KIND_* of input/section_type_table.hpp; its row: section/section_kind_table.hpp
  int ReinforcementType;         // 1 none (pipe), 2 bars, 4..9 strands (type + 4); >= 3 prestressed
  int ConcreteModel;             // 2 every section with concrete, 1 steel pipe
  int CoreConcreteModel;         // 2 for kind 7, 1 otherwise
  double LoadingAngle;           // degrees; 0 for every section (bending about x)

  // Dimensions, SU length.
  double SectionDimension1;      // outer diameter, or depth of a rectangle (driver)
  double SectionDimension2;      // width of a rectangle (driver)
  double SectionDepth;           // depth D in the direction of bending (initialisation)
  double SectionWidth;           // width across the direction of bending (initialisation)
  double OutlineYMin, OutlineYMax;  // least and greatest y of the transformed outline
  double SliceThickness;         // D / NumSlicesReal
  Fixed_Array<double, 1, 4> RotationCoef;  // cos a, sin a, -sin a, cos a

  // Point sets, SU length, origin at the section centre, from 1. The driver
  // writes the untransformed sets, the initialisation the transformed copies.
  int NumOutlinePoints;          // points of SectionOutline (and TransformedOutline)
  Point_Array SectionOutlineX, SectionOutlineY;
  Point_Array TransformedOutlineX, TransformedOutlineY;
  int NumCores;                  // steel or hollow cores, 0 or 1
  Point_Array CoreCenterX, CoreCenterY;
  Point_Array TransformedCoreCenterX, TransformedCoreCenterY;
  Point_Array CoreDiameter;      // outer diameter of each core (void diameter of a hollow core)
  double CoreThickness;          // wall of every steel core; 0 for a hollow core
  bool b_FillCoreWithConcrete;   // the steel core is filled with concrete
  bool b_BarPositionsComputed;   // bar positions computed on a circle, not given one by one
  int NumBars;                   // bars or strands, 0..300
  Bar_Array BarX, BarY;          // bar centre
  Bar_Array BarDiameter;         // SU length
  Bar_Array BarAreas;            // SU length^2
  Bar_Array TransformedBarX, TransformedBarY;

  // Slices (initialisation and slicing). SliceBound(1) is the compression edge;
  // slice i lies between bounds i and i+1, bounds descending in y.
  Fixed_Array<double, 1, MAX_SLICES + 1> SliceBound;  // section y, SU length
  Slice_Array SliceY;                   // depth of the slice centre below the compression edge
  Slice_Array ConcreteSliceArea;        // net concrete (bars, casing and core taken out), SU length^2
  Slice_Array RebarSliceArea;           // bars or strands
  Slice_Array CasingSliceArea;          // casing, or wall of a steel pipe
  Slice_Array CoreSliceArea;            // steel core
  Slice_Array InnerConcreteSliceArea;   // concrete inside the steel core
  double TotalConcreteArea, TotalRebarArea, TotalInnerConcreteArea;  // sums of the slice areas
  int CoreTopSlice, CoreBottomSlice;    // first and last slice crossed by the steel core

  // Strain, stresses (SU stress) and forces (SU force) of the current step, per slice.
  Slice_Array SliceStrain;              // curvature x (NA_Depth - SliceY(i))
  Slice_Array ConcreteStress, InnerConcreteStress, RebarStress, CasingStress, CoreStress;
  Slice_Array ConcreteForce, InnerConcreteForce, RebarForce, CasingForce, CoreForce;

  // Component sums of the current step: forces SU force, moments SU moment
  // (slice force x (D/2 - slice centre depth)).
  double ConcreteForceSum, CoreForceSum, InnerConcreteForceSum, RebarForceSum, CasingForceSum;
  double TotalAxialForce;
  double ConcreteMoment, CoreMoment, InnerConcreteMoment, RebarMoment, CasingMoment;

  // Materials and capacities (driver unless noted), SU.
  double Fc;                     // compressive strength of concrete
  double Ec;                     // modulus of concrete
  double Fr;                     // modulus of rupture, negative
  double Eps0;                   // compression strain at peak stress
  double EpsTensileFracture;     // tensile strain at fracture, negative
  double AggregateSize;          // maximum coarse aggregate size, SU length
  double PrestressingStrainInConcrete;  // concrete strain after prestress losses; 0 without prestress
  double SingleBarArea;          // area of one bar
  double BarEs, BarFy;           // modulus and yield stress of the bars or strands
  double TotalBarArea;           // sum of BarAreas
  double StrandArea;             // total strand area
  double SteelInitialStrain;     // initial strain of bars or strands
  double CasingE, CasingFy, CasingThickness;  // casing or steel pipe
  double CoreE, CoreFy;          // steel core
  double PipeArea;               // pi/4 (D^2 - (D - 2t)^2)
  double PipeHalfDiameter;       // D/2 of a steel pipe
  double PipeFy, PipeE;          // as held in the section record (psi in US input)
  double Pn_Compression;         // nominal axial compression capacity, positive
  double Pn_Tension;             // nominal axial tensile capacity, negative
  double P_Cracking;             // axial tension that cracks the concrete, negative
  // Eight-character blank-padded labels, indexed by SECTION_LABEL_*.
  Fixed_Array<Fixed_Text<8>, 1, SECTION_LABEL_COUNT> Section_Unit_Labels;

  // Prestress set-up inputs.
  double InitialPrestressForce;  // lbs in US customary, kN in SI
  double PrestressLossFraction;  // 0..1
  int StrandSizeIndex;           // strand size of the sub-block + 1 (1..6): deformed-bar yield
  int Prestress_Shape_Code;      // shape code for the prestress estimate
  bool b_PrestressBlockPrinted;  // prestress block of this section written

  // Neutral-axis search and step context.
  double NA_Depth;               // neutral-axis depth below the compression edge, SU length
  double NA_Start;               // starting depth of the next search
  double NA_Residual, NA_Slope, NA_Step;  // force residual, its derivative, last Newton step
  int CurThrust;                 // index of the thrust in MC_Thrust
  int CurStep;                   // curvature step, 1..150
  bool b_Cracked;                // concrete has cracked in this thrust's curve
  bool b_CrackedByThrust;        // the tensile thrust alone cracks the section
  bool b_Yielded;                // some steel has yielded in this thrust's curve
  bool b_EndOfCurve;             // a stop rule of the stepping has fired

  void Reset();
};
extern Section_Analysis_State_Record Section_Analysis_State;

// A table of T indexed (i, j), i from 1..N1 fastest, j from 1..N2, that remembers
// the greatest i and j written through its non-const accessor. Clear() zeroes only
// that rectangle; entries never written are zero (T{}) from load or the last
// Clear(). A const read records nothing.
template <typename T, long N1, long N2>
class Used_Extent_Table_2 {
 public:
  T& operator()(long i, long j) {
    Note(i, j);
    return Column(j)(i);
  }
  const T& operator()(long i, long j) const { return Column(j)(i); }
  void Clear() {
    for (long j = 1; j <= Used_J; ++j)
      std::fill(Column(j).Data(), Column(j).Data() + Used_I, T{});
    Used_I = 0;
    Used_J = 0;
  }
  long Used_I_Extent() const { return Used_I; }
  long Used_J_Extent() const { return Used_J; }

 private:
  void Note(long i, long j) {
    if (i < 1 || i > N1 || j < 1 || j > N2) return;  // the array reports the fault
    Used_I = std::max(Used_I, i);
    Used_J = std::max(Used_J, j);
  }
  // Value-initialised: a table, global or local, starts zero.
  long Used_I = 0, Used_J = 0;
  Fixed_Array<Fixed_Array<T, 1, N1>, 1, N2> Column{};
};

// The used extents (i, j) of COUNT tables indexed (i, j), kept in one block
// ahead of the tables; the record's accessors Note() every non-const access.
template <long N1, long N2, int COUNT>
struct Table_Extents_2 {
  Fixed_Array<long, 1, COUNT> Used_I, Used_J;
  void Note(int k, long i, long j) {
    if (i < 1 || i > N1 || j < 1 || j > N2 || k < 1 || k > COUNT) return;  // the array reports it
    if (Used_I(k) < i) Used_I(k) = i;
    if (Used_J(k) < j) Used_J(k) = j;
  }
  // Zeroes the used rectangle of table k (indexed (j)(i)) and forgets it.
  template <typename Table>
  void Clear(int k, Table& T) {
    if (Used_J(k) == 0) return;
    for (long j = 1; j <= Used_J(k); ++j)
      std::fill(T(j).Data(), T(j).Data() + Used_I(k), typename Table::Element{});
    Used_I(k) = 0;
    Used_J(k) = 0;
  }
};

// Per curvature step s (1..150) and thrust t (1..100), stored (t)(s).
template <typename T>
struct Step_Columns : Fixed_Array<Fixed_Array<T, 1, MAX_CURVATURE_STEPS>, 1, MAX_SECTION_THRUSTS> {
  using Element = T;
};
using Step_Table = Step_Columns<double>;

// The step tables of Moment_Curvature_Curves, numbered for Step_Extents.
enum Step_Table_Number {
  STEP_CURVATURE = 1, STEP_MOMENT, STEP_EI, STEP_NA_DEPTH, STEP_COMP_STRAIN, STEP_TENS_STRAIN,
  STEP_MAX_CONCRETE_STRESS, STEP_MAX_REBAR_STRESS, STEP_MAX_CASING_STRESS, STEP_MAX_CORE_STRESS,
  STEP_MIN_BAR_STRAIN,  // the last table of doubles
  STEP_RUN_CODE_C, STEP_RUN_CODE_Y, STEP_RUN_CODE_T,
};
constexpr int STEP_VALUE_TABLES = STEP_MIN_BAR_STRAIN;
constexpr int STEP_TABLES = STEP_RUN_CODE_T;

// The curves of the current section, by thrust. Not cleared between sections:
// beyond a thrust's MC_StepsUsed an entry keeps what an earlier section wrote.
// The step tables are read and written as MC_x(s, t); a reset clears each to
// its used extent (Step_Extents).
struct Moment_Curvature_Curves_Record {
  int MC_NumThrusts;                                        // thrusts of the current section
  Table_Extents_2<MAX_CURVATURE_STEPS, MAX_SECTION_THRUSTS, STEP_TABLES> Step_Extents;
  Fixed_Array<double, 1, MAX_SECTION_THRUSTS> MC_Thrust;    // SU force, compression positive
  Fixed_Array<int, 1, MAX_SECTION_THRUSTS> MC_StepsUsed;    // steps stored per thrust
  Fixed_Array<double, 1, MAX_SECTION_THRUSTS> MC_NominalMoment;  // nominal capacity, SU moment
  Fixed_Array<double, 1, MAX_SECTION_THRUSTS> MC_MaxCompStrain;  // strain at which it was taken
  Fixed_Array<Step_Columns<double>, 1, STEP_VALUE_TABLES> Step_Values;  // by STEP_CURVATURE..
  // Run codes, one character per step: 'C' or ' '; 'Y', 'Z' or ' '; 'T' or ' '.
  // An entry never written holds '\0', so the writer stores the blank itself.
  Fixed_Array<Step_Columns<char>, 1, STEP_TABLES - STEP_VALUE_TABLES> Step_Codes;

  double& Value(int k, long s, long t) {
    Step_Extents.Note(k, s, t);
    return Step_Values(k)(t)(s);
  }
  const double& Value(int k, long s, long t) const { return Step_Values(k)(t)(s); }
  char& Code(int k, long s, long t) {
    Step_Extents.Note(k, s, t);
    return Step_Codes(k - STEP_VALUE_TABLES)(t)(s);
  }
  const char& Code(int k, long s, long t) const { return Step_Codes(k - STEP_VALUE_TABLES)(t)(s); }

  // SU curvature.
  double& MC_Curvature(long s, long t) { return Value(STEP_CURVATURE, s, t); }
  const double& MC_Curvature(long s, long t) const { return Value(STEP_CURVATURE, s, t); }
  // SU moment, running maximum along the curve.
  double& MC_Moment(long s, long t) { return Value(STEP_MOMENT, s, t); }
  const double& MC_Moment(long s, long t) const { return Value(STEP_MOMENT, s, t); }
  // Moment / curvature, SU stiffness.
  double& MC_EI(long s, long t) { return Value(STEP_EI, s, t); }
  const double& MC_EI(long s, long t) const { return Value(STEP_EI, s, t); }
  // Neutral-axis depth, SU length.
  double& MC_NA_Depth(long s, long t) { return Value(STEP_NA_DEPTH, s, t); }
  const double& MC_NA_Depth(long s, long t) const { return Value(STEP_NA_DEPTH, s, t); }
  // Strain at the compression edge and at the opposite edge.
  double& MC_CompStrain(long s, long t) { return Value(STEP_COMP_STRAIN, s, t); }
  const double& MC_CompStrain(long s, long t) const { return Value(STEP_COMP_STRAIN, s, t); }
  double& MC_TensStrain(long s, long t) { return Value(STEP_TENS_STRAIN, s, t); }
  const double& MC_TensStrain(long s, long t) const { return Value(STEP_TENS_STRAIN, s, t); }
  // Largest concrete slice stress, SU stress; the signed bar, casing (or pipe)
  // and steel-core stresses of largest magnitude.
  double& MC_MaxConcreteStress(long s, long t) { return Value(STEP_MAX_CONCRETE_STRESS, s, t); }
  const double& MC_MaxConcreteStress(long s, long t) const {
    return Value(STEP_MAX_CONCRETE_STRESS, s, t);
  }
  double& MC_MaxRebarStress(long s, long t) { return Value(STEP_MAX_REBAR_STRESS, s, t); }
  const double& MC_MaxRebarStress(long s, long t) const {
    return Value(STEP_MAX_REBAR_STRESS, s, t);
  }
  double& MC_MaxCasingStress(long s, long t) { return Value(STEP_MAX_CASING_STRESS, s, t); }
  const double& MC_MaxCasingStress(long s, long t) const {
    return Value(STEP_MAX_CASING_STRESS, s, t);
  }
  double& MC_MaxCoreStress(long s, long t) { return Value(STEP_MAX_CORE_STRESS, s, t); }
  const double& MC_MaxCoreStress(long s, long t) const { return Value(STEP_MAX_CORE_STRESS, s, t); }
  // Most tensile bar strain.
  double& MC_MinBarStrain(long s, long t) { return Value(STEP_MIN_BAR_STRAIN, s, t); }
  const double& MC_MinBarStrain(long s, long t) const { return Value(STEP_MIN_BAR_STRAIN, s, t); }
  char& MC_RunCodeC(long s, long t) { return Code(STEP_RUN_CODE_C, s, t); }
  const char& MC_RunCodeC(long s, long t) const { return Code(STEP_RUN_CODE_C, s, t); }
  char& MC_RunCodeY(long s, long t) { return Code(STEP_RUN_CODE_Y, s, t); }
  const char& MC_RunCodeY(long s, long t) const { return Code(STEP_RUN_CODE_Y, s, t); }
  char& MC_RunCodeT(long s, long t) { return Code(STEP_RUN_CODE_T, s, t); }
  const char& MC_RunCodeT(long s, long t) const { return Code(STEP_RUN_CODE_T, s, t); }

  // Zeroes step table k (STEP_*) to its used extent, which equals clearing
  // all 150 x 100 entries of it.
  void Clear_Step_Table(int k);
  // Clears the steps written by earlier sections and calls.
  void Reset();
};
extern Moment_Curvature_Curves_Record Moment_Curvature_Curves;

// Run-wide curves of every section: EIT_x(point j, thrust t, section s), points
// of one curve contiguous. SU: in-kips, kip-in^2, rad/in (US) or kN-m, kN-m^2, rad/m.
// A reset clears each of the three curve tables to its used extent (Used_J,
// Used_T, Used_S).
using EI_Curve_Table = Fixed_Array<
    Fixed_Array<Fixed_Array<double, 1, MAX_CURVATURE_STEPS>, 1, MAX_SECTION_THRUSTS>, 1,
    MAX_SECTIONS>;  // (s)(t)(j)
enum EI_Curve_Number { EI_CURVATURE = 1, EI_EI, EI_MOMENT };
constexpr int EI_CURVES = EI_MOMENT;
struct Section_EI_Tables_Record {
  // Greatest point j, thrust t and section s written in each curve table.
  Fixed_Array<long, 1, EI_CURVES> Used_J, Used_T, Used_S;
  // Points of each curve, indexed (section s, thrust t).
  Used_Extent_Table_2<int, MAX_SECTIONS, MAX_SECTION_THRUSTS> EIT_NumPoints;
  Fixed_Array<EI_Curve_Table, 1, EI_CURVES> Curves;  // by EI_CURVATURE..

  double& Curve(int k, long j, long t, long s) {
    if (j >= 1 && j <= MAX_CURVATURE_STEPS && t >= 1 && t <= MAX_SECTION_THRUSTS && s >= 1 &&
        s <= MAX_SECTIONS && k >= 1 && k <= EI_CURVES) {
      if (Used_J(k) < j) Used_J(k) = j;
      if (Used_T(k) < t) Used_T(k) = t;
      if (Used_S(k) < s) Used_S(k) = s;
    }
    return Curves(k)(s)(t)(j);
  }
  const double& Curve(int k, long j, long t, long s) const { return Curves(k)(s)(t)(j); }
  double& EIT_Curvature(long j, long t, long s) { return Curve(EI_CURVATURE, j, t, s); }
  const double& EIT_Curvature(long j, long t, long s) const { return Curve(EI_CURVATURE, j, t, s); }
  double& EIT_EI(long j, long t, long s) { return Curve(EI_EI, j, t, s); }
  const double& EIT_EI(long j, long t, long s) const { return Curve(EI_EI, j, t, s); }
  double& EIT_Moment(long j, long t, long s) { return Curve(EI_MOMENT, j, t, s); }
  const double& EIT_Moment(long j, long t, long s) const { return Curve(EI_MOMENT, j, t, s); }
  void Reset();
};
extern Section_EI_Tables_Record Section_EI_Tables;

// Nominal moment capacity of each section and thrust, indexed (section s, thrust t):
// in-lb (1000 x in-kips) in US customary, kN-m in SI. Called as Section_Moment_Capacities(s, t).
// Beside it, the thrusts each section was analysed for (the driver stores them
// after the section's analysis): a type-13 section has its curve thrusts, so
// thrust t of one section need not be thrust t of another.
struct Section_Moment_Capacities_Record {
  Used_Extent_Table_2<double, MAX_SECTIONS, MAX_SECTION_THRUSTS> Value;
  Fixed_Array<int, 1, MAX_SECTIONS> i_Number_of_Thrusts;  // per section; 0 before its analysis
  // Thrust t of section s, indexed (s, t): kips (US customary) or kN, ascending.
  Used_Extent_Table_2<double, MAX_SECTIONS, MAX_SECTION_THRUSTS> rd_Thrust;
  double& operator()(long s, long t) { return Value(s, t); }
  const double& operator()(long s, long t) const { return Value(s, t); }
  void Reset();
};
extern Section_Moment_Capacities_Record Section_Moment_Capacities;

// Per node i (from 1) of a type-12 section: plastic moment (in-lb or kN-m) and
// shear capacity (lb or kN). Other nodes keep 0 or what an earlier section wrote.
struct Node_Value_Record {
  Fixed_Array<double, 1, MAX_NODES> Value;
  double& operator()(long i) { return Value(i); }
  const double& operator()(long i) const { return Value(i); }
  void Reset();
};
extern Node_Value_Record Node_Plastic_Moment;
extern Node_Value_Record Node_Shear_Capacity;

// Resets every record above; called from Reset_Run_State.
void Reset_Section_State();
