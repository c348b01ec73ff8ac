// Rock values at depth for the weak rock criterion (Eir, k_rm, depth into the rock mass) and the texts of rejected rock input.
#pragma once

#include <string>

// Initial rock modulus Eir (psi / kPa) of weak-rock layer L at vertical depth
// X: linear between Soil_k_Top(L) and Soil_k_Bottom(L) over the layer,
// extended outside it. Error: runtime error 20 when the layer's top and bottom
// coincide (result 0).
double fn_Eir_at_Depth_X(int L, double X);

// Strain factor k_rm at depth X for layer L: the value of the point at X
// (at an interface the lower layer's when it is above 0), otherwise linear
// between layer L's top and bottom points. A depth within 1e-6 of a point
// is on it. No error.
double fn_krm_at_Depth_X(double X, int L);

// Depth of vertical depth Z into the rock mass of layer L: 1e-8 + Z -
// XLayerTop(L) plus the thicknesses of the layers directly above L while they
// are weak rock, vuggy limestone or massive rock.
double Depth_Into_Rock_Mass(int L, double Z);

// "Soil layer L (code): " for the detail line of a rejected input.
std::string Rock_Layer_Text(int L);

// Depth z (in / m below the pile head) as the report shows it: "12.500 ft"
// in US runs, "3.810 m" in SI runs.
std::string Rock_Depth_Text(double z);

// Raises input error 137 with the detail "Soil layer L (code): <What> at
// <depth> below the pile head; <Rule>." and returns false.
bool Reject_Rock_Value(int L, double z, const std::string& What, const std::string& Rule);
