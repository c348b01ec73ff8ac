// The unit-system record (labels, factors, texts) and the one-time conversion of US input.
#pragma once

#include <string_view>

#include "base/fixed_text.hpp"

// The short unit texts printed after numbers in the report, blank-padded to
// their field lengths. "Input" labels name the units of the input file (ft,
// psf, pcf in US runs); the others name the units of computation (in, psi,
// pci). Set by Set_Unit_Labels right after the input is read; the section
// analysis later rewrites Unit_Force, Unit_Stress and Unit_Moment_Wide and
// writes Unit_Bending_Stiffness.
struct Unit_Labels_Record {
  Fixed_Text<1> Unit_Slash;             // "/", for composed labels
  Fixed_Text<1> Unit_Dash;              // "-", for composed labels
  Fixed_Text<1> Unit_Exp2;              // "2", exponent digit
  Fixed_Text<1> Unit_Exp3;              // "3", exponent digit
  Fixed_Text<1> Unit_Exp4;              // "4", exponent digit
  Fixed_Text<2> Unit_Power;             // "**", power sign
  Fixed_Text<2> Unit_Input_Length;      // lengths and depths as read: ft / m
  Fixed_Text<2> Unit_Small_Length;      // small dimensions as read: in / mm
  Fixed_Text<3> Unit_Length;            // lengths, depths, deflections computed: in / m
  Fixed_Text<3> Unit_Force;             // forces: lbs / kN
  Fixed_Text<4> Unit_Stress;            // stresses and moduli: psi / kPa
  Fixed_Text<4> Unit_Soil_Stress;       // soil strengths as read: psf / kPa
  Fixed_Text<5> Unit_Line_Load;         // force per length: lb/in / kN/m
  Fixed_Text<5> Unit_Density;           // unit weights as read: pcf / kN/m3
  Fixed_Text<5> Unit_Subgrade_Modulus;  // subgrade moduli, computed unit weights: pci / kN/m3
  Fixed_Text<5> Unit_Moment;            // moments: in-lb / kN-m
  Fixed_Text<8> Unit_Moment_Wide;       // moments in a field of 8: in-lb / kN-m
  // Bending stiffness of the section analysis ("kip-in^2" / "kN-m^2"); only
  // the section analysis writes it, Set_Unit_Labels leaves it alone.
  Fixed_Text<8> Unit_Bending_Stiffness;
  // Blanks in every field, as when the engine has just been loaded.
  void Reset();
};

// Moment imbalance above which the output equilibrium check warns: 1 in-lb,
// or the same moment in kN-m.
constexpr double EQUILIBRIUM_TOLERANCE_US = 1.0;
constexpr double EQUILIBRIUM_TOLERANCE_SI = 0.00011298;

// What the engine knows about the unit system of the run, in one place: which
// system it is, the factors between the units the code meets, and the texts
// that name them. Code reads these names instead of testing IUNITS, so a new
// criterion, section or report writer adds no branch on the unit system.
//
// Filled by Set_Unit_System when the OPTIONS block reads its Units line (the
// reader converts some values while it reads) and again by Set_Unit_Labels
// right after the input is read. With no unit system (the reset state, or an
// IUNITS other than 1 and 2) both flags are false, every conversion factor is
// 1, and every limit, step and text holds its SI value, as Pick gives.
//
// Each factor keeps the exact operation the code has always used: a value is
// multiplied or divided by the factor as its comment says, so results stay
// bit-identical (x / 12.0 and x * (1.0 / 12.0) differ in the last bit, hence
// both rd_Length_Per_Input_Length and rd_Input_Length_Per_Length).
struct Unit_System_Record {
  int i_Units;    // IUNITS the record was filled for: 1 US customary, 2 SI, else none
  bool b_US;      // US customary run: input in ft, psf, pcf; computation in in, lbs, psi
  bool b_SI;      // SI run: input and computation in m, kN, kPa
  bool b_Known;   // b_US or b_SI: a report part that names its units prints only then

  // The labels printed after numbers (lbs, in-lb, kN-m, ...).
  Unit_Labels_Record Labels;

  // Conversion factors: 1 in SI and with no unit system unless said.
  double rd_Length_Per_Input_Length;    // in per ft: 12. Input lengths times it are lengths;
                                        // lengths divided by it are in input units (ft)
  double rd_Input_Length_Per_Length;    // ft per in: 1.0 / 12.0, for reports that multiply
  double rd_Soil_Stress_Per_Stress;     // psf per psi: 144. Input soil strengths divided by it
                                        // are stresses; stresses times it are in psf
  double rd_Input_Unit_Weight_Per_Unit_Weight;  // pcf per pci: 1728, used as the one above
  double rd_Force_Per_Table_Force;      // lbs per kip: 1000. Forces and moments divided by it
                                        // are in the units of the thrust list, the
                                        // moment-curvature tables and the section
                                        // analysis (kips, in-kips); those times it are forces.
                                        // Also psi per ksi: stresses divided by it are in
                                        // the section analysis's ksi
  double rd_Small_Length_Per_Length;    // mm per m: 1000 in SI, 1 (in per in) in US. Small
                                        // dimensions as read divided by it are lengths
  double rd_Stress_Per_Psi;             // kPa per psi: 6.894757291 in SI, 1 in US; for
                                        // limits written in psi
  double rd_Section_Stress_Per_Ksi;     // kPa per ksi: 6894.757291 in SI, 1 in US, where
                                        // the section analysis's stresses are in ksi; for
                                        // material rules written in ksi
  double rd_Length_Per_Inch;            // m per in: 0.0254 in SI, 1 in US; for tables given in inches
  double rd_Metres_Per_Length;          // m per in: 0.0254 in US, 1 in SI; for rules written in SI
  double rd_Line_Load_Per_SI_Line_Load; // lb/in per kN/m: 5.710146660845636 in US. Line
                                        // loads in kN/m times it are line loads; line loads
                                        // divided by it are in kN/m
  double rd_SI_Unit_Weight_Per_Unit_Weight;  // kN/m3 per pci: 271.4471312 in US; unit
                                        // weights times it are in kN/m3

  // Limits and steps in the units of computation.
  double rd_One_Centimetre;             // in: 0.39370078740157477 / m: 0.01, a search step
  double rd_Default_Convergence_Tolerance;  // in: 1e-6 / m: 2.54e-8, for a tolerance of 0
  double rd_Convergence_Advice_Limit;   // in: 0.0001 / m: 2.54e-6, largest tolerance advised
  double rd_Equilibrium_Tolerance;      // moment: EQUILIBRIUM_TOLERANCE_US / _SI

  // Texts naming the units in running report lines.
  std::string_view Length_Word;         // " inches" / " meters"
  std::string_view Input_Length_Word;   // " ft" / " m"
  std::string_view Force_Word;          // " lbs" / " kN"
  std::string_view Moment_Word;         // " in-lbs" / " kN-m"
  std::string_view Blows_Word;          // " blows/ft" / " blows/0.3 m"

  // The US text in a US customary run, the SI text otherwise: for texts that
  // belong to one report part (headings, plot tags). A part that prints
  // nothing without a unit system tests b_Known first.
  template <typename T>
  const T& Pick(const T& US, const T& SI) const { return b_US ? US : SI; }
  template <typename T>
  void Pick(const T&& US, const T&& SI) const = delete;  // would return a dangling reference
  std::string_view Pick(std::string_view US, std::string_view SI) const { return b_US ? US : SI; }
  double Pick(double US, double SI) const { return b_US ? US : SI; }
  int Pick(int US, int SI) const { return b_US ? US : SI; }

  // No unit system: flags false, factors 1, SI limits and texts, blank labels.
  void Reset();
};
extern Unit_System_Record Unit_System;

// The labels part of Unit_System, under the name the report has always used.
extern Unit_Labels_Record& Unit_Labels;

// Fills every field of Unit_System but the labels for the unit system
// i_Units (1 US customary, 2 SI); any other value leaves the reset state
// (labels aside). No error.
void Set_Unit_System(int i_Units);

// Fills Unit_Labels for the unit system i_Units (1 US customary, 2 SI, 3 the
// generic letters F and L) and the rest of Unit_System by Set_Unit_System.
// The six sign and digit fields are set for any value; for any other i_Units
// the unit fields keep their contents. No error.
void Set_Unit_Labels(int i_Units);

// Converts US customary input (IUNITS 1) in place from ft, psf and pcf to in,
// psi and pci: pile, section, profile, layer, soil-point, p-y curve, soil
// movement, p-y multiplier and p-y output depths times 12; clay strengths
// and residual strengths divided by 144 (weak rock and vuggy limestone keep
// their strengths, which are given in psi); unit weights divided by 1728.
// Runs once: returns at once when Run_State.b_UnitsConverted is set, and sets
// it on return whatever IUNITS is. No error.
void Convert_Input_Units_US();

// SI input reaches the units of computation while it is read: only sets
// Run_State.b_UnitsConverted. No error.
void Convert_Input_Units_SI();
