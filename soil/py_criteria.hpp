// The p-y criterion routines: one per soil code, each the Criterion of one soil code routines row.
#pragma once

// Every criterion (PY_Criterion, soil/soil_code_routines.hpp) takes the soil
// layer L (from 1). The caller sets the layer's
// range (Pile_Solution_State.i_Layer_First_Node .. i_Layer_Last_Node) and the
// slope directions of Soil_Run_State; the routine takes everything else from
// the shared state and reports failures through i_Error_Number. In solve mode
// it writes Es (and, with soil movement, Soil_Force) of the layer's nodes; in
// report mode (Soil_Run_State.Mode) it prints one p-y curve per output depth.

// "SoftClay": Matlock's soft-clay curves, static or cyclic, with the run's
// default J, the transition depth, sloping ground and the equivalent depth.
// Records warnings -3041/-3042 (high strength). Errors: input error 12 (no
// strength at a node after the first of the layer), 137 (effective slope of
// 45 degrees or more), runtime errors 33/34 (modulus not a number), 237 (no
// default epsilon-50 class).
void Compute_PY_Soft_Clay(int L);

// "SoftClyJ": the soft-clay curves with the J of the soil profile and the
// equivalent depth through the whole layer. Warnings -3041/-3042; errors:
// input errors 71 and 137, runtime errors 35/36, 238.
void Compute_PY_Soft_Clay_With_J(int L);

// "StfClyBW": stiff clay with free water, static or cyclic, with sloping
// ground, the equivalent depth and the initial line k x (k of the layer or the
// default of the cohesion class). A Soil_k_Bottom not above 0 is set to
// Soil_k_Top. Records warnings -3051..-3054 (cohesion outside 500..8000 psf).
// Errors: input error 14 (no cohesion at a point after the first of the
// layer), 137 (effective slope of 45 degrees or more), runtime error 79
// (modulus not a number).
void Compute_PY_Stiff_Clay_With_Free_Water(int L);

// "StfClyAW": stiff clay without free water, p = 0.5 pu (y / y50)^0.25,
// stretched in y by 1 + 0.6 log10 N for cyclic loading; sloping ground and the
// equivalent depth. Raises the run's number of cycles to at least 1. Warnings
// -3061..-3064; errors: input errors 13 and 137, runtime error 79.
void Compute_PY_Stiff_Clay_Without_Free_Water(int L);

// "StfClyAK": the "StfClyAW" curves capped by the initial line k x. Sets a
// number of cycles of exactly 0 to 1. Warnings -3261..-3264; errors: input
// errors 13 and 137, runtime error 79.
void Compute_PY_Stiff_Clay_Without_Free_Water_k(int L);

// "Sand": the sand curves of Reese et al., static or cyclic, with sloping
// ground and the default k of the friction angle. Records warning -302
// (friction angle outside 20..48 degrees). Errors: input errors 8 (no
// friction angle) and 9 (slope steeper than the friction angle), runtime
// errors 31/32 (modulus not a number) and 13 (default k in generic units).
void Compute_PY_Reese_Sand(int L);

// "API Sand": p = A pu tanh(k x y / (A pu)), static or cyclic, with sloping
// ground and the default k. Records warning -303 (friction angle outside
// 20..48 degrees). Errors: input errors 1 (no friction angle at a node after
// the first of the layer) and 2 (slope steeper than the friction angle),
// runtime error 13.
void Compute_PY_API_Sand(int L);

// "Liq Sand": the liquefied-sand power law of the depth (in layers below the
// first, of the vertical effective stress over 10 kN/m3), capped at 15 kN/m
// times the diameter factor. Sets a number of cycles not above 0 to 1. No
// error of its own.
void Compute_PY_Liquefied_Sand(int L);

// "HyLiqSnd": the lower of the liquefied-sand curve and a soft-clay type
// curve on the residual strength (input, or from the blow count). Prints a
// note on the governing curve after the layer's blocks. Error: input error 137
// (a negative residual strength).
void Compute_PY_Liquefied_Sand_Hybrid(int L);

// "Cem Silt": cemented c-phi soil, static or cyclic: a sand-type frictional
// resistance (wedge and flow, A and B of the sand tables) and a soft-clay type
// cohesive one, with sloping ground, the equivalent depth and the default k
// of the cohesion and friction classes. A Soil_k_Bottom of exactly 0 is set to
// Soil_k_Top. A negative modulus is taken as 0 with warning -507. Errors:
// input errors 48 (no cohesion below the layer top), 10 (no friction angle),
// 137 (effective slope of 45 degrees or more, as in the clay criteria), 11
// (cohesionless slope at the friction angle), runtime errors 23 (slope
// steeper than the friction angle) and 46 (no curve shape).
void Compute_PY_Cemented_Silt(int L);

// "WeakRock": a straight start K_ir y (never above p_u), then 0.5 p_u (y /
// y_rm)^0.25 up to p_u, from qu, RQD, the initial modulus Eir and k_rm; the
// depth into the rock runs from the top of the rock layers directly above.
// Sets a number of cycles not above 0 to 1. Warnings -3071..-3074 (qu), -316
// and -317 (k_rm). Errors: input errors 62 (qu not above 0), 16, 63 (k_rm
// outside 0..0.01), 137 (Eir not above 0), runtime errors 20 (a layer without
// thickness) and 22.
void Compute_PY_Weak_Rock(int L);

// "Vuggy LS": two straight lines on su = qu / 2 to 0.0024 b, then a small
// residual resistance; the pile's own deflection, no soil-force term. Also
// runs in the rock pre-pass of a load case. Warning -308; error: input error
// 137 (qu not above 0 below the layer top, or negative).
void Compute_PY_Vuggy_Limestone(int L);

// "MassRock": the hyperbola y / (y / p_u + 1 / K_i) with p_u from the
// Hoek-Brown strength turned into an equivalent Mohr-Coulomb strength (wedge
// and deep resistance) and K_i from the rock mass modulus and the pile's
// bending stiffness. Also runs in the rock pre-pass of a load case. Warnings
// -330/-331; errors: input errors 82..89 (moduli, Poisson's ratio), 135 (rock
// type outside the table), 137 (qu or unit weight not above 0), runtime error
// 284 (no usable curve; in the pre-pass a K_i of 0 from a bending stiffness
// not set yet is no error).
void Compute_PY_Massive_Rock(int L);

// "KS Loess": a hyperbolic curve whose ultimate resistance comes from the cone
// tip resistance and falls with the number of cycles. Error: input error 70
// (more than 10.1 cycles).
void Compute_PY_Loess(int L);

// "Piedmont": a curve of the initial modulus k from the layer's field test
// (SPT, CPT, DMT or PMT), straight to 0.001 b, softening to 0.0375 b, then
// constant. Errors: input error 135 (a field-test code outside 1..4), 137 (k
// below 0 at a point).
void Compute_PY_Piedmont(int L);

// "Elast SG": a linear spring whose subgrade modulus k varies linearly through
// the layer; Es = pmult k b / ymult. A k below 0 at a point raises input error
// 137 naming the layer and the depth.
void Compute_PY_Elastic_Subgrade(int L);

// "User p-y": the layer's top and bottom input curves, interpolated at the
// deflection and then linearly in vertical depth between the two curves'
// depths (p = 0 outside them). Es = pmult p / (ymult y); below y = 1e-14 the
// interpolated secant to the curves' second points. A curve with fewer than
// two points, a first y other than 0 or deflections that do not ascend
// strictly raises input error 137 naming the layer and the curve.
void Compute_PY_User_Input(int L);
