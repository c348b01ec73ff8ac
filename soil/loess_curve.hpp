// Loess resistance pieces shared by the "KS Loess" criterion and the layering correction.
#pragma once

// The cone tip resistance qc used at depth x along the pile below the head for
// a pile of width b: qc (x / (2 b) + 0.5) above 2 b, qc itself from there (the
// factor rises to 1.5 and steps back to 1 at 2 b).
bool Loess_Depth_Adjusted(double x, double b);
double Loess_Adjusted_qc(double qc, double x, double b);

// The divisor 1 + 0.24 ln N of the ultimate resistance for the run's number
// of cycles, N = max(1, |number of cycles|): a static run (no cycles given)
// counts one cycle, so the resistance stays that of one cycle instead of 0.
double Loess_Cycle_Divisor();

// Ultimate resistance b 0.409 qc / Loess_Cycle_Divisor() (lb/in / kN/m) of the
// adjusted qc.
double Loess_Ultimate_Resistance(double qc_Adjusted, double b);
