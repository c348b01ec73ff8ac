// Soil layers, their properties and user p-y curves read from the SOIL LAYERS block.
#pragma once

#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

constexpr int MAX_LAYERS = 40;                     // soil layers
constexpr int MAX_SOIL_POINTS = 2 * MAX_LAYERS;    // top and bottom of every layer
constexpr int MAX_USER_PY_CURVES = MAX_SOIL_POINTS; // a top and a bottom curve per layer
constexpr int MAX_USER_PY_POINTS = 50;             // points of one user p-y curve

// Soil codes: indices of Soil_Code_Table and values of i_SoilLayer_py_Type.
// What the engine knows about each code is its row in input/soil_code_traits.hpp.
constexpr int SOIL_SOFT_CLAY = 1;          // "SoftClay"
constexpr int SOIL_SOFT_CLAY_J = 2;        // "SoftClyJ"
constexpr int SOIL_STIFF_CLAY_BW = 3;      // "StfClyBW", stiff clay with free water
constexpr int SOIL_STIFF_CLAY_AW = 4;      // "StfClyAW", stiff clay without free water
constexpr int SOIL_STIFF_CLAY_AK = 5;      // "StfClyAK", without free water, with k
constexpr int SOIL_SAND = 6;               // "Sand"
constexpr int SOIL_API_SAND = 7;           // "API Sand"
constexpr int SOIL_LIQUEFIED_SAND = 8;     // "Liq Sand"
constexpr int SOIL_HYBRID_LIQUEFIED = 9;   // "HyLiqSnd"
constexpr int SOIL_WEAK_ROCK = 10;         // "WeakRock"
constexpr int SOIL_VUGGY_LIMESTONE = 11;   // "Vuggy LS"
constexpr int SOIL_PIEDMONT = 12;          // "Piedmont"
constexpr int SOIL_MASSIVE_ROCK = 13;      // "MassRock"
constexpr int SOIL_LOESS = 14;             // "KS Loess"
constexpr int SOIL_CEMENTED_SILT = 15;     // "Cem Silt"
constexpr int SOIL_ELASTIC_SUBGRADE = 16;  // "Elast SG"
constexpr int SOIL_USER_PY = 17;           // "User p-y"
constexpr int SOIL_FROZEN = 18;            // "Frz Soil", no p-y criterion
constexpr int SOIL_CODES_IN_USE = 18;      // codes 1..18 are valid input

// Depth tolerance of the point searches (same unit as the depths).
constexpr double SOIL_DEPTH_TOLERANCE = 1.0e-6;

// The soil profile. Per-layer values are indexed by the layer L from 1; point
// columns by the soil point from 1, point 2L - 1 at the top and 2L at the
// bottom of layer L. The reader stores the values as the input file gives
// them; in a US run the unit conversion after the input echo
// (Convert_Input_Units_US) turns the depths from ft into in, the clay and
// residual strengths from psf into psi and the unit weights from pcf into
// pci, and leaves every other column as read. SI values are never converted.
// Each comment gives the US unit as read and, where the conversion changes
// it, the unit after it, then the SI unit; a single US unit holds for the
// whole run. A column that a layer's code does not read keeps
// what it held at those points.
struct Soil_Layer_Record {
  int i_Number_of_Layers;              // 0..MAX_LAYERS
  int i_Number_of_Soil_Points;         // 2 x i_Number_of_Layers
  int i_Number_of_Unit_Weight_Points;  // always i_Number_of_Soil_Points
  // Top of layer 1 as read, below the pile head: ft, in after conversion / m.
  double XGroundSurface;

  // Per layer.
  Fixed_Array<int, 1, MAX_LAYERS> i_SoilLayer_py_Type;  // soil code 1..18 (SOIL_*)
  // Layer top, with one spare entry so that the contiguous-profile step can
  // write the top of layer L + 1 after the last layer; ft, in after
  // conversion / m.
  Fixed_Array<double, 1, MAX_LAYERS + 1> XLayerTop;
  Fixed_Array<double, 1, MAX_LAYERS> XLayerBottom;      // ft, in after conversion / m
  // Modulus at the layer top and bottom: p-y modulus k of clays, sands and
  // cemented silt (pci / kN/m3), or the initial rock modulus Eir of weak rock
  // (psi / kPa); never converted.
  Fixed_Array<double, 1, MAX_LAYERS> Soil_k_Top;
  Fixed_Array<double, 1, MAX_LAYERS> Soil_k_Bottom;

  // Point columns.
  // Depth below the pile head: ft, in after conversion / m.
  Fixed_Array<double, 1, MAX_SOIL_POINTS> XSoilPoint;
  // Undrained shear strength c of clay (psf, psi after conversion / kPa);
  // uniaxial compressive strength qu of weak rock and vuggy limestone (psi,
  // never converted: b_Strength_In_psi of the code's row / kPa).
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_Strength;
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_Phi;         // friction angle, degrees
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_Eps50;       // strain at half the strength
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_J;           // soft-clay J factor
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_RQD;         // rock quality designation, percent
  // SPT blow count, blows/ft / blows/0.3 m, never converted: (N1)60-cs of
  // HyLiqSnd, N60 of Piedmont.
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_SPT_N;
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_qc;          // cone tip resistance, psi / kPa
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_E_DMT;       // dilatometer modulus, psi / kPa
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_E_PMT;       // pressuremeter modulus, psi / kPa
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_k_Elastic;   // elastic subgrade k, pci / kN/m3
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_qu_Rock;     // massive rock qu, psi / kPa
  // Hoek-Brown mi at the top point of a MassRock layer; not read, set by the
  // input echo from i_Rock_Type.
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_HB_mi;
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_GSI;         // geological strength index
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_Poisson;     // Poisson's ratio of rock
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_Em;          // rock mass modulus, psi / kPa
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_Ei;          // intact rock modulus, psi / kPa
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_k_rm;        // strain factor of weak rock
  // The same depths as XSoilPoint: ft, in after conversion / m.
  Fixed_Array<double, 1, MAX_SOIL_POINTS> XUnitWeightPoint;
  // Effective unit weight: pcf, pci after conversion / kN/m3.
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_Unit_Weight;
  // Residual shear strength of liquefied sand: psf, psi after conversion /
  // kPa; 0 derives it from the blow count.
  Fixed_Array<double, 1, MAX_SOIL_POINTS> Soil_Residual_Strength;
  Fixed_Array<int, 1, MAX_SOIL_POINTS> i_Rock_Type;         // massive rock type 1..71
  Fixed_Array<int, 1, MAX_SOIL_POINTS> i_Field_Test_Type;   // Piedmont: 1 SPT, 2 CPT, 3 DMT, 4 PMT
  void Reset();
};
extern Soil_Layer_Record Soil_Layer;

// Input p-y curves of "User p-y" layers: curve 2L - 1 at the top and 2L at the
// bottom of layer L, point k of curve j from 1. Units as for Soil_Layer.
struct User_PY_Curve_Record {
  // The layer's XSoilPoint of the curve: ft, in after conversion / m.
  Fixed_Array<double, 1, MAX_USER_PY_CURVES> rd_Curve_Depth;
  Fixed_Array<int, 1, MAX_USER_PY_CURVES> i_Number_of_Points; // 0..MAX_USER_PY_POINTS
  // Deflection y (in / m) and soil resistance p (lb/in / kN/m), never
  // converted: rd_Y(j)(k).
  Tracked_Array<Fixed_Array<double, 1, MAX_USER_PY_POINTS>, 1, MAX_USER_PY_CURVES> rd_Y;
  Tracked_Array<Fixed_Array<double, 1, MAX_USER_PY_POINTS>, 1, MAX_USER_PY_CURVES> rd_P;
  void Reset();
};
extern User_PY_Curve_Record User_PY_Curve;

// True for the codes whose Soil_Strength is a rock strength given in psi
// (b_Strength_In_psi of the code's row: WeakRock, Vuggy LS): US unit
// conversion leaves it as read.
bool Soil_Strength_Is_Rock_Strength(int i_Soil_Code);

// Clears the soil records, as at the first call after loading.
void Reset_Soil_Records();
