// Stiff-clay shared pieces: As and Ac, the free-water factor, cohesion classes and their defaults, warnings, slope factor.
#pragma once

#include "soil/py_point.hpp"

// Units are those of computation: c in psi (US) or kPa (SI), k in pci or
// kN/m3, depths in in or m.

// Static coefficient As at r = H / b: 0.2345 + 0.2958796 r - 0.0786111 r^2 +
// 0.0068981 r^3, at most 0.6; 0.6 beyond r = 3.3. No error.
double fn_As_Stiff_Clay(double r);

// Cyclic coefficient Ac at r = H / b: 0.2 + 0.153333 r - 0.075 r^2 +
// 0.011667 r^3, at most 0.3; 0.3 beyond r = 1.5. No error.
double fn_Ac_Stiff_Clay(double r);

// Factor on pu of stiff clay with free water at r = z / b: static
// 1.224744872 sqrt(As) - 0.411 - 0.75 As, cyclic 0.936 Ac - 0.4182 As.
double Stiff_Clay_Free_Water_Factor(double r, bool b_Cyclic);

// A stiff clay point with less strength than this, other than the first of
// its layer, has no strength.
constexpr double STIFF_CLAY_MIN_STRENGTH = 1.0e-10;

// The upper bounds of cohesion classes 1 to 3 in SI runs (kPa); the criteria
// differ slightly in them. US runs use 1000, 2000 and 4000 psf in psi.
struct Stiff_Clay_SI_Bounds {
  double rd_Bound[3];
};

// Cohesion class of c: 1 below the first bound, 2 and 3 up to the next, 4 from
// the third. 0 (no class, so no default) in a unit system other than US or SI
// or for a c that is not a number.
int Stiff_Clay_Class(double c, const Stiff_Clay_SI_Bounds& SI);

// Epsilon-50 of class 1..4: 0.011, 0.007, 0.005, 0.004.
double Stiff_Clay_Default_Eps50(int i_Class);

// Default p-y modulus k of classes 1..4 by unit system and loading.
struct Stiff_Clay_Default_k {
  double US_Static[4];
  double US_Cyclic[4];
  double SI_Static[4];
  double SI_Cyclic[4];
};

// k of layer L at vertical depth z: a Soil_k_Bottom not above 0 is first set
// to Soil_k_Top (stored); then the top value, or the line from top to bottom
// over the layer. A Soil_k_Top not above 0 takes the default of class i_Class
// for the run's units and loading (none for class 0: k stays as computed).
double Stiff_Clay_Layer_k(int L, double z, int i_Class, const Stiff_Clay_Default_k& Defaults);

// Records the cohesion warnings of a stiff clay: US c below 500 psf
// (3.4722222222222223 psi) i_Warning, above 8000 psf (55.55555555555556 psi)
// i_Warning - 1; SI c below rd_SI_Low i_Warning - 2, above rd_SI_High
// i_Warning - 3 (i_Warning such as -3051).
void Check_Stiff_Clay_Cohesion(double c, int i_Warning, double rd_SI_Low, double rd_SI_High);

// Sloping-ground factor of a stiff clay on the effective slope theta (ground
// slope minus batter) for the direction value D: 1 / (1 + tan|theta|) when D
// and theta have the same sense (a D below 1e-20, zero included, counts as
// negative), rd_Against cos|theta| / cos(pi/4 + |theta|) when they differ, 1
// when D or theta is exactly 1e-20. On ground flatter than 1e-20 rad the
// factor is rd_Level and b_Applied is false. Error: input error 137 naming
// layer L at 45 degrees or more (returns false).
struct Stiff_Clay_Slope {
  double rd_Factor;
  bool b_Applied;
};
// D is the direction value of point P (PY_Direction_Value), asked for only on
// sloping ground, so that a level-ground point does not depend on it.
bool Stiff_Clay_Slope_Factor(const PY_Point& P, double rd_Against, double rd_Level,
                             Stiff_Clay_Slope& S);

// Runtime error 279: the modulus of a stiff clay at node i_Node of layer L is
// not a number; Criterion names the soil ("stiff clay with free water").
void Report_Stiff_Clay_Modulus_Not_A_Number(int L, int i_Node, const char* Criterion);
