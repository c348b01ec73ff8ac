// Pile sections and the pile property profile read from the SECTIONS block.
#pragma once

#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

constexpr int MAX_SECTIONS = 20;                    // pile sections
constexpr int MAX_PROFILE_POINTS = 2 * MAX_SECTIONS; // top and bottom of every section
constexpr int MAX_USER_CURVES = 100;                // user curves (axial thrusts) of a type-13 section
constexpr int MAX_USER_CURVE_POINTS = 150;          // points of one user curve
constexpr int MAX_SECTION_BARS = 300;               // bars or strands of one section
constexpr int MAX_SECTION_STRANDS = 150;            // strands of one prestressed section
constexpr int MAX_CONCRETE_CURVE_POINTS = 100;      // points of an input concrete curve

// Section types as stored (the input codes -3 and -13 are stored as 3 and 13
// with their flags).
constexpr int SECTION_RECTANGULAR_CONCRETE = 0;
constexpr int SECTION_DRILLED_SHAFT = 1;
constexpr int SECTION_CASED_SHAFT = 2;
constexpr int SECTION_CASED_SHAFT_WITH_CORE = 3;
constexpr int SECTION_STEEL_PIPE = 4;
constexpr int SECTION_ROUND_PRESTRESSED = 5;
constexpr int SECTION_ROUND_PRESTRESSED_VOID = 6;
constexpr int SECTION_SQUARE_PRESTRESSED = 7;
constexpr int SECTION_SQUARE_PRESTRESSED_VOID = 8;
constexpr int SECTION_OCTAGONAL_PRESTRESSED = 9;
constexpr int SECTION_OCTAGONAL_PRESTRESSED_VOID = 10;
constexpr int SECTION_ELASTIC = 11;
constexpr int SECTION_ELASTIC_PLASTIC = 12;
constexpr int SECTION_USER_CURVES = 13;
constexpr int SECTION_MICROPILE = 14;
// Input codes that stand for a stored type with a flag.
constexpr int SECTION_INPUT_VOID_CORE = -3;         // type 3 with a void core
constexpr int SECTION_INPUT_M_CURVATURE = -13;      // type 13 given as moment and curvature

// Shapes of an elastic section (types 11 and 12).
constexpr int SHAPE_RECTANGULAR = 1;
constexpr int SHAPE_CIRCULAR = 2;
constexpr int SHAPE_PIPE = 3;
constexpr int SHAPE_H_STRONG_AXIS = 4;
constexpr int SHAPE_H_WEAK_AXIS = 5;
constexpr int SHAPE_EMBEDDED_POLE = 6;

// The values of one user curve family of a type-13 section, curve i (one per
// axial thrust) from 1, point j from 1: (i)(j). Tracked in both indices: a
// reset clears the curves and points used.
using User_Curve_Table =
    Tracked_Array<Tracked_Array<double, 1, MAX_USER_CURVE_POINTS>, 1, MAX_USER_CURVES>;

// One value per bar or strand of a section, from 1.
using Bar_Values = Fixed_Array<double, 1, MAX_SECTION_BARS>;

// One pile section. The section length and its top and bottom depths are
// read in ft (US) or m (SI); in a US run the unit conversion after the input
// echo (Convert_Input_Units_US) turns them into in. Every other value keeps
// for the whole run the unit it has once read: dimensions in in or m (SI
// input in mm, mm2 and mm4 is divided while reading), areas in in2 or m2,
// moments of inertia in in4 or m4; stresses and moduli in psi or kPa; forces
// in lbs or kN; moments in in-lb or kN-m. A field that the section's type does
// not read keeps the value it held.
struct Pile_Section_Data {
  double SectionLength;          // along the pile, ft (in after conversion) / m; all types
  double SectionWidth;           // width across the bending direction; type 0
  double SectionDepth;           // depth in the bending direction; type 0
  // Outside diameter or width: shaft (1, 13), casing (2, 3), pipe (4), pile
  // (5, 6), pile width (7-10); a copy of SectionDepth for type 0; the drilled
  // hole of elastic shape 6.
  double SectionDiameter;
  double CornerChamfer;          // corner chamfer of a square prestressed pile; 7, 8
  // Depths of the section top and bottom below the pile head, ft (in after
  // conversion) / m; 0, 12.
  double SectionTopDepth;
  double SectionBottomDepth;
  double CasingYieldStress;      // casing (2, 3) or pipe (4) yield stress
  double CasingModulus;          // casing (2, 3) or pipe (4) elastic modulus
  double CasingThickness;        // casing or pipe wall thickness; 2, 3, 4
  double CoreDiameter;           // outside diameter of the steel core; 3
  double CoreThickness;          // wall thickness of the steel core; 3
  double VoidDiameter;           // void of a hollow prestressed pile; 6, 8, 10
  double CoreYieldStress;        // yield stress of the core; 3
  double CoreModulus;            // elastic modulus of the core; 3
  // Elastic sections (11, 12): section depth (shape 1) or wall thickness
  // (shape 3) at the top and bottom; H-section depth (shapes 4, 5, bottom = top).
  double ElasticDepthTop;
  double ElasticDepthBottom;
  double FlangeThickness;        // H-section flange thickness; shapes 4, 5
  double WebThickness;           // H-section web thickness; shapes 4, 5
  double ElasticModulus;         // elastic modulus; 11, 12
  // Width or diameter at the top and bottom (shapes 1-3), flange width (shapes
  // 4, 5, bottom = top), pole diameter at the top and bottom (shape 6).
  double ElasticWidthTop;
  double ElasticWidthBottom;
  double AreaTop;                // cross-sectional area at the top; 11, 12
  double AreaBottom;             // at the bottom (= top for shapes 4, 5)
  double InertiaTop;             // moment of inertia at the top; 11, 12
  double InertiaBottom;          // at the bottom (= top for shapes 4, 5)
  double PlasticMomentTop;       // plastic moment capacity at the top; 12
  double PlasticMomentBottom;    // at the bottom (= top for shapes 4, 5); 12
  double ShearCapacity;          // shear capacity (type 12: at the top); <= 0 none; all but 11
  double ShearCapacityBottom;    // shear capacity at the bottom; 12
  // Nominal axial capacities of the section, lbs / kN: compression positive,
  // tension negative; 0 until the section analysis sets them.
  double Axial_Capacity_Compression;
  double Axial_Capacity_Tension;
  // User curves of type 13, curve i from 1, point j from 1, (i)(j): bending
  // stiffness (lb-in2 / kN-m2), moment (in-lb / kN-m) and curvature (1/in / 1/m);
  // one of EI and curvature is read, the other is moment / read value.
  User_Curve_Table CurveEI;
  User_Curve_Table CurveMoment;
  User_Curve_Table CurveCurvature;
  Fixed_Array<double, 1, MAX_USER_CURVES> CurveThrust;  // axial thrust of curve i, lbs / kN
  int i_Section_Type;            // 0..13 as stored (14 is rejected while reading)
  int i_Elastic_Shape;           // 1..6 (SHAPE_*); 11, 12
  int i_Number_of_Curves;        // user curves read, 0..MAX_USER_CURVES; 13
  Fixed_Array<int, 1, MAX_USER_CURVES> i_Curve_Points;  // points of curve i, 0..150
  bool b_FillCoreWithConcrete;   // type 3: core filled (input 3) or void (input -3)
  bool b_PlasticMoment;          // type 12: PlasticMomentTop > 0
  bool b_ShearCapacity;          // ShearCapacity > 0; all but 11
  bool b_Input_M_Curvature;      // type 13 given as moment and curvature (input -13)
  bool b_User_EI_Curves;         // user curves exist (input 13 and -13)
  bool b_Input_M_EI;             // type 13 given as moment and bending stiffness (input 13)
  // Shapes 1, 2, 3 and 6 whose InertiaTop differs from InertiaBottom.
  bool b_Varying_Stiffness;

  // Concrete, rebar and strand sub-blocks (types 0-3 and 5-10). Bar and strand
  // coordinates are measured from the section centre, y in the bending direction.
  double BarYieldStress;         // yield stress of the bars, psi / kPa
  // Modulus of the bars (psi / kPa), or of the strands from the strand table
  // (ksi in US runs, kPa in SI).
  double BarModulus;
  double CircleBarDiameter;      // one bar of a circular cage, in / m
  double CircleBarArea;          // one bar of a circular cage, in2 / m2
  double BarCover;               // clear cover over a circular cage, in / m
  double StrandUltimateStrength; // fpu of the strands, psi in both unit systems
  double StrandDiameter;         // strand 1 of automatically positioned strands, in / m
  double StrandArea;             // strand 1 of automatically positioned strands, in2 / m2
  double StrandCover;            // clear cover over automatically positioned strands, in / m
  Bar_Values BarDiameter;        // per bar or strand, in / m
  Bar_Values BarArea;            // per bar or strand, in2 / m2
  Bar_Values BarX;               // per bar or strand, in / m
  Bar_Values BarY;               // per bar or strand (cage offset included), in / m
  double CageOffset;             // offset of a circular cage's centre along y, in / m
  double ConcreteStrength;       // f'c, psi / kPa
  double ConcreteTensileStrength;  // user tensile strength, psi / kPa (read only)
  double AggregateSize;          // maximum coarse aggregate size, in / m
  // Input concrete curve, point i from 1: its two values in the order read,
  // not scaled (stored only).
  Fixed_Array<double, 1, MAX_CONCRETE_CURVE_POINTS> ConcreteCurveValue1;
  Fixed_Array<double, 1, MAX_CONCRETE_CURVE_POINTS> ConcreteCurveValue2;
  double InitialPrestressForce;  // lbs / kN
  double PrestressLossFraction;  // fraction of the prestress lost, 0..1
  int NumBars;                   // bars, 0..MAX_SECTION_BARS (0 for no rebar)
  int i_Bars_Per_Bundle;         // bars per bundle of a circular cage, 1..3
  int i_Number_of_Bundles;       // bundles of a circular cage
  Fixed_Array<int, 1, MAX_SECTION_BARS> i_Bar_Index;  // index given with each noncircular bar
  int i_Number_of_Strands;       // strands, 0..MAX_SECTION_STRANDS
  int i_Strand_Type;             // 0..5, row of the strand table
  int i_Strand_Size;             // size index of automatically positioned strands
  int i_Strand_Pattern;          // 0 circle, 1 square, 2 square with the remainder on the sides
  Fixed_Array<int, 1, MAX_SECTION_STRANDS> i_Strand_Size_Each;  // size index of each strand
  int i_Concrete_Curve_Points;   // points of the input concrete curve
  bool b_Autoposition_Strands;   // strands positioned by the engine
  bool b_Input_Concrete_Curve;   // a concrete curve is input (stored only)
  bool b_Same_Rebar_As_Above;    // declared the same cage as the section above (stored only)
  bool b_Rebar_In_Circle;        // bars on a circle, positions computed by the engine
  bool b_Default_Tensile_Strength;  // default concrete tensile strength (stored only)
  void Reset();  // every field 0, the user curves cleared to the extent used
  void Clear() { Reset(); }  // as an element of Pile_Section_Record::Section
};

// Pile sections, numbered from 1 at the pile head down.
struct Pile_Section_Record {
  int i_Number_of_Sections;                               // sections read, 0..MAX_SECTIONS
  // From 1; tracked, so a reset clears only the sections a call reached.
  Tracked_Array<Pile_Section_Data, 1, MAX_SECTIONS> Section;
  void Reset();
};
extern Pile_Section_Record Pile_Section;

// Pile property profile: point 2k - 1 at the top and point 2k at the bottom of
// section k. The bending stiffness of the concrete and user-curve types is
// left to the section analysis; their inertia and modulus columns stay as
// they were. The depths and the pile length are ft as read (US), in after the
// unit conversion, or m (SI); the other columns never change unit.
struct Pile_Property_Profile_Record {
  int i_Number_of_Profile_Points;                                // 2 x i_Number_of_Sections
  // Depth below the pile head: ft (in after conversion) / m.
  Fixed_Array<double, 1, MAX_PROFILE_POINTS> Profile_Depth;
  Fixed_Array<double, 1, MAX_PROFILE_POINTS> Profile_Width;        // in / m, width for p-y curves
  Fixed_Array<double, 1, MAX_PROFILE_POINTS> Profile_Pole_Diameter; // in / m, elastic shape 6
  Fixed_Array<double, 1, MAX_PROFILE_POINTS> Profile_Inertia;      // in4 / m4
  Fixed_Array<double, 1, MAX_PROFILE_POINTS> Profile_Modulus;      // psi / kPa
  Fixed_Array<double, 1, MAX_PROFILE_POINTS> Profile_Area;         // in2 / m2
  double PileLength;             // sum of the section lengths, ft (in after conversion) / m
  void Reset();
};
extern Pile_Property_Profile_Record Pile_Property_Profile;

// True for the section types whose bending stiffness comes only from the
// section analysis: the concrete types 0-3 and 5-10 and the user-curve type 13
// (input codes -3 and -13 included). The property profile gives these types a
// width but no moment of inertia or modulus, so without the section analysis
// ("ComputeEIOnly NO") the pile would have no bending stiffness there. The
// steel pipe (4) and the elastic types (11, 12) carry their own stiffness in
// the profile; type 14 is rejected while reading and answers false.
bool Section_Type_Needs_Section_Analysis(int i_Section_Type);

// The stored type of an input type code: -3 and -13 stand for 3 and 13; any
// other code is its own.
int Stored_Section_Type(int i_Code);

// Clears the section records, as at the first call after loading.
void Reset_Section_Records();
