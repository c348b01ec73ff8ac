// Hyperbolic fit of pile-head deflection against axial thrust, and the buckling capacity it gives.
#pragma once

#include "analyses/supplementary_results.hpp"
#include "base/fixed_array.hpp"

using Buckling_Series = Fixed_Array<double, 1, BUCKLING_STORAGE>;

// The fit of P = x / (b + a x), x = y - y(1), over the trials 2..m of a series
// whose thrusts P(1..m) start at 0: a line z = b + a x through z = x / P by
// least squares, so that 1/a is the thrust at which the deflection grows
// without bound.
struct Buckling_Fit {
  int i_Points;               // m after the cuts (change of sign of y, past buckling)
  bool b_Fitted;              // at least two points after the cuts
  double a;                   // slope, 1/(lb or kN); 0 without a fit or when not a number
  double b;                   // intercept, in/lb or m/kN; 1.0 when not a number, 0 without a fit
  double rd_Fitted_Capacity;  // 1/a; 0 without a fit or when a is not a number
  double rd_R_Squared;        // 0 without a fit or when not a number
  bool b_Usable;              // rd_Fitted_Capacity is a positive finite thrust
};

// Fits the m stored trials. With more than two trials the series is first cut
// before the first trial j >= 2 whose deflection does not have the sign of
// y(1); in any case it is cut after its first i_Stable_Trials trials (0..m),
// those before the first trial past the buckling load of the pile. The
// smaller cut holds. No fit without three trials left. No error.
Buckling_Fit Fit_Buckling_Hyperbola(const Buckling_Series& P, const Buckling_Series& y, int m,
                                    int i_Stable_Trials);

// The values of the fit that the report and the plot file take are finite
// numbers: true, and nothing happens. Otherwise runtime error 88 names the
// first that is not, in this order: the fitted capacity 1/a (infinite when the
// slope a is exactly 0, which happens when the deflections grow in proportion
// to the thrust), a, b and R-squared; false then.
bool Check_Buckling_Fit_Finite(const Buckling_Fit& Fit);

// The buckling capacity: the last thrust of the (cut) series when the series
// stopped below Pmax, otherwise the smaller of Pmax and the fitted capacity,
// or the last thrust when the fitted capacity is not usable. A series cut
// past buckling stops below the thrust of its first trial past buckling, and
// so below Pmax: its capacity is its last thrust.
double Buckling_Capacity(const Buckling_Fit& Fit, double rd_Max_Load, double rd_Last_Thrust);
