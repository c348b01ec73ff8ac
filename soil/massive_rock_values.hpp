// Massive rock values of a layer at depth: Poisson's ratio, intact and rock mass modulus, with their input errors.
#pragma once

// Each is linear in X between the layer's top point (2L - 1) and bottom point
// (2L); a depth within 1e-6 of either point is on it. An error writes its
// block to the report and the run-message file and stores its number in
// i_Error_Number without Report_Error; the result is then 0. None of them ever
// clears a pending error.

// Poisson's ratio of layer L at X. Input errors 83 (X outside the layer's
// points), 84 (points without depth range), 85 (nu <= 0), 86 (nu > 0.5).
double fn_Poisson_Ratio_at_Depth_X(double X, int L);

// Intact rock modulus of layer L at X (psi / kPa). X more than 1e-6 below the
// bottom point or a layer without depth range stores 99 in i_Error_Number (no
// message); the criterion tests both before.
double fn_Intact_Rock_Modulus_at_Depth_X(int L, double X);

// Rock mass modulus of layer L at X (psi / kPa). Input errors 87 (X outside
// the layer's points), 88 (points without depth range), 89 (Em < 0).
double fn_Rock_Mass_Modulus_at_Depth_X(int L, double X);

// Input error 82: neither the intact nor the rock mass modulus is above 0.
void Report_No_Rock_Modulus();
