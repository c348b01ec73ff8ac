// Unit labels of the chosen unit system and the one-time conversion of US input.
#pragma once

#include "engine/fixed_text.hpp"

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
extern Unit_Labels_Record Unit_Labels;

// Fills Unit_Labels for the unit system i_Units (1 US customary, 2 SI, 3 the
// generic letters F and L). The six sign and digit fields are set for any
// value; for any other i_Units the unit fields keep their contents. No error.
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
