// Per-code routines of the layering correction: the F1 integrands and the equivalent-depth searches.
#pragma once

// One integration point of layer L: i from 0, x its depth below the pile
// head, z its equivalent depth below the ground, d its true depth below the
// ground (all in / m); b and gamma the pile width and the average unit weight
// there.
struct F1_Point {
  int L;
  int i;
  double x;
  double z;
  double d;
  double b;
  double gamma;
};

// The F1 routines of the soil code rows (F1_Routine, soil/soil_code_routines.hpp):
// the ultimate resistance of a code at point P (lb/in / kN/m), the integrand
// of F1. b_Stop := true ends the integration of the layer (F1 keeps what it
// had). Errors of the soil-value functions stay set.
double F1_Soft_Clay(const F1_Point& P, bool& b_Stop);
double F1_Soft_Clay_With_J(const F1_Point& P, bool& b_Stop);
double F1_Stiff_Clay_Free_Water(const F1_Point& P, bool& b_Stop);
double F1_Stiff_Clay_Without_Free_Water(const F1_Point& P, bool& b_Stop);
// Sand, API sand and cemented silt: the sand wedge, each with its own A.
double F1_Reese_Sand(const F1_Point& P, bool& b_Stop);
double F1_API_Sand(const F1_Point& P, bool& b_Stop);
double F1_Cemented_Silt(const F1_Point& P, bool& b_Stop);
double F1_Liquefied_Sand(const F1_Point& P, bool& b_Stop);
double F1_Hybrid_Liquefied_Sand(const F1_Point& P, bool& b_Stop);
double F1_User_Curves(const F1_Point& P, bool& b_Stop);
double F1_Loess(const F1_Point& P, bool& b_Stop);

// The equivalent-depth searches of the soil code rows (Equivalent_Depth_Search,
// soil/soil_code_routines.hpp): the equivalent depth below the ground of the
// top of layer L (in / m), where the layer's own resistance, reaching up to
// the ground, integrates to F0. z0 is the layer top's true depth below the
// ground, kept when no crossing is found. Errors: those of the soil-value
// functions; cemented silt input error 10.
//
// Soft clay with the run's J ("SoftClay"), or with the J of the layer top
// ("SoftClyJ"; the run's J where that is not above 0).
double Equivalent_Depth_Soft_Clay(int L, double z0, double F0);
double Equivalent_Depth_Soft_Clay_With_J(int L, double z0, double F0);
double Equivalent_Depth_Stiff_Clay_Free_Water(int L, double z0, double F0);
double Equivalent_Depth_Stiff_Clay_Without_Free_Water(int L, double z0, double F0);
double Equivalent_Depth_Sand(int L, double z0, double F0);
double Equivalent_Depth_API_Sand(int L, double z0, double F0);
double Equivalent_Depth_Cemented_Silt(int L, double z0, double F0);
