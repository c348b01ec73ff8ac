// Soil values at depth: strengths, friction angle, strains, averages and p-y multipliers.
#pragma once

#include "input/soil_code_traits.hpp"

// Every depth X is a vertical depth below the pile head in the units of
// computation (in for US runs, m for SI), after the one-time unit conversion.
// The profile is Soil_Layer: point 2L - 1 at the top and 2L at the bottom of
// layer L, so a layer interface is two points at one depth.
//
// A caller tests i_Error_Number after each call and returns at once when it is
// positive, without using the result. A function that reports an error returns
// at once with the result stated below.

// A point value below this counts as missing at an interface.
constexpr double SOIL_MISSING_VALUE = 1.0e-20;

// The depth of the first soil point within SOIL_DEPTH_TOLERANCE of X, or X:
// a node depth a rounding error off a point is on it.
double Soil_Point_Depth_Near(double X);

// Soil classes that decide the value at a layer interface: the classes of the
// soil code rows, "Cem Silt" resolved by its strength.
constexpr int SOIL_CLASS_OTHER = static_cast<int>(Soil_Class::Other);
constexpr int SOIL_CLASS_COHESIVE = static_cast<int>(Soil_Class::Cohesive);
constexpr int SOIL_CLASS_COHESIONLESS = static_cast<int>(Soil_Class::Cohesionless);
constexpr int SOIL_CLASS_ROCK = static_cast<int>(Soil_Class::Rock);
constexpr int SOIL_CLASS_USER = static_cast<int>(Soil_Class::User);
constexpr int SOIL_CLASS_ELASTIC = static_cast<int>(Soil_Class::Elastic);

// Class of soil code i_Soil_Code (SOIL_*); rd_Own_Strength decides "Cem Silt"
// (cohesive when above 0).
int Soil_Class_Of_Code(int i_Soil_Code, double rd_Own_Strength);

// Undrained shear strength of clay, or uniaxial compressive strength of rock,
// from Soil_Strength (psi / kPa). Sets Soil_Run_State.b_AtNode to whether X lies
// on an interior soil point. Inside a layer: linear between its points. On an
// interface between upper value A and lower value B, by the layers' classes:
// cohesive/cohesive and rock/rock (A + B)/2; cohesive over rock (2A + B)/3, rock
// over cohesive (A + 2B)/3 (the cohesive side weighs twice); a cohesive or rock
// layer next to a cohesionless, user, elastic or class-0 layer its own value;
// cohesionless/cohesionless 0. At the tip of the pile being solved
// (Pile_Nodes.rd_Pile_Length, a trial length too) A. A depth within 1e-6 below the
// deepest point takes the deepest value; an interface whose layer pair cannot
// be found (a profile with gaps) is interpolated as inside a layer.
// Errors: input error 5 (X deeper than the data, result 0), input error 60
// (zero-width interval), runtime error 30 (an interface that has no rule, such
// as sand over a user p-y layer; result 0).
double fn_c(double X);

// Uniaxial compressive strength of massive rock from Soil_qu_Rock (psi / kPa),
// with the steps of fn_c and its own interface rule: rock/rock (Aq + Bq)/2;
// rock over cohesive (Aq + 2 Bs)/3 and cohesive over rock (2 As + Bq)/3, where
// As, Bs are the clay's Soil_Strength; the rock's own value next to any other
// class; a weak rock or vuggy limestone neighbour enters with its strength
// from Soil_Strength. An interface with no rock layer takes the rule of fn_c
// on the qu values. Sets b_AtNode. Errors: input errors 5 and 60, runtime error 30.
double fn_HB_qu_at_Depth_X(double X);

// Average Soil_Strength from the ground surface to X (0 more than 1e-6 above
// the ground; within 1e-6 of it fn_c(X)).
// Error: input error 3 when X lies below the data by h x 1e-6 or more; the
// result is then the sum accumulated so far.
double fn_Avg_c_at_Depth_X(double X);

// Average effective unit weight from the ground surface to X (pci / kN/m3):
// 0 more than 1e-6 above the ground; within 1e-6 of it the first unit weight
// above 0. Error: input
// error 15, with the sum accumulated so far.
double fn_Avg_Unit_Weight_at_Depth_X(double X);

// Point functions on one column: linear between the two points that bracket X;
// on an interface the mean of the two values, or the one that is present when
// the other is below 1e-20; at the tip of the pile being solved (phi, eps50,
// J) the upper value. A depth within 1e-6 of a point (an interface, the
// deepest point) is on it.
double fn_Phi_at_Depth_X(double X);    // degrees; below the data: input error 4, 0
double fn_Eps50_at_Depth_X(double X);  // below the data: 0, no message
double fn_J_at_Depth_X(double X);      // below the data: 0, no message
// Percent; below the data: input error 31, 0; a result outside 0..100 raises
// input error 49 and becomes 0.
double fn_RQD_at_Depth_X(double X);

// Cone tip resistance of layer L, linear in X between the layer's two points
// and extended outside them (psi / kPa). A layer of zero thickness gives its
// top value.
double fn_qc_at_Depth_X(int L, double X);

// p- and y-multipliers of PY_Multiplier: 1 when UsePYModifiers is off, with
// fewer than two rows, or outside the rows' depths; linear between rows; at a
// depth given twice the deeper row's value. No error.
double fn_p_Multiplier_at_Depth_X(double X);
double fn_y_Multiplier_at_Depth_X(double X);

// y at x on the line through (x1, y1) and (x2, y2), extended beyond them; y1
// when x1 equals x2. No error.
double Interpolate_Linear(double x, double x1, double x2, double y1, double y2);

// Linear interpolation of y at x between (x1, y1) and (x2, y2) when
// x1 <= x <= x2 (then b_In_Range is true); otherwise y = 0 and false.
void fn_Interp_In_Range(double x, double x1, double x2, double y1, double y2, double& y,
                        bool& b_In_Range);

// Soil resistance at deflection y on user p-y curve j (User_PY_Curve), linear
// between its points: the first p when y equals the first y, the last p beyond
// the last point, the last segment for y below the first point.
double fn_Table_Value_at_Depth_X(double y, int j);
