// Sand coefficients A and B: the ten-point tables against depth over pile width and their polynomial fits.
#pragma once

#include <array>

constexpr int COEF_TABLE_POINTS = 10;  // points of one coefficient table

// A coefficient table, or its depth-over-width abscissas; element 0 is point 1.
using Coef_Table = std::array<double, COEF_TABLE_POINTS>;

// Depth over pile width x/b of the sand tables (ascending).
inline constexpr Coef_Table SAND_XB_TABLE = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
// Sand coefficient A (on the ultimate resistance) and B (on the resistance at
// b/60), static and cyclic loading.
inline constexpr Coef_Table SAND_A_STATIC = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
inline constexpr Coef_Table SAND_B_STATIC = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
inline constexpr Coef_Table SAND_A_CYCLIC = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
inline constexpr Coef_Table SAND_B_CYCLIC = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

// A coefficient read from a ten-point table at depth x (in / m) for a pile of
// width b (same unit): with r = x / b, the last coefficient when r lies beyond
// the last abscissa; otherwise linear on the first segment whose upper
// abscissa exceeds r (the last segment when none does), so r below the first
// abscissa extends the first segment. XB ascends. No error; b = 0 gives the
// value at r = +inf (or NaN for x = 0 too).
double fn_Coef_at_xB(double x, double b, const Coef_Table& Coef, const Coef_Table& XB);

// Sand coefficients A and B at depth z below the ground (in / m) for a pile of
// width b, from the polynomial fits of the tables in r = z / b: static or
// cyclic loading (b_Cyclic) up to r = 4.5; beyond it A = 0.88 and B = 0.5
// (static) or 0.55 (cyclic). Used by the layering correction. No error.
void Compute_Sand_A_B(double z, double b, bool b_Cyclic, double& A, double& B);
