// Sand terms shared by the "Sand" and "API Sand" criteria and the layering correction: friction-angle terms, wedge and flow resistance, k.
#pragma once

#include <algorithm>

class Output_Unit;

// Units are those of computation: depths and widths in in or m, unit weights
// in pci or kN/m3, resistances in lb/in or kN/m, k in pci or kN/m3.

// Friction-angle terms of one point (angles in radians).
struct Sand_Angle_Terms {
  double phi;    // friction angle
  double alpha;  // phi / 2
  double beta;   // pi/4 + phi/2
  double K0;     // 0.4
  double Ka;     // tan^2(pi/4 - phi/2), level ground
  double Kp;     // tan^2(beta)
};
Sand_Angle_Terms Make_Sand_Angle_Terms(double phi);

// A slope of |theta| (radians) that a sand of friction angle phi (below 90
// degrees) can stand: |theta| below 90 degrees and cos^2|theta| - cos^2 phi
// not below 1e-10. Below 90 degrees cos^2 falls as the angle grows, so the
// test compares the size of the angle with phi; beyond, cos^2 rises again and
// repeats every 180 degrees.
bool Sand_Slope_Is_Stable(double phi, double rd_Abs_Theta);

// Active coefficient on ground sloping at |theta|: Ka when |theta| <= 1e-10,
// else (cos t - R) cos t / (cos t + R) with R = sqrt(cos^2 t - cos^2 phi).
double Sloping_Ground_Ka(const Sand_Angle_Terms& T, double rd_Abs_Theta);

// Wedge (shallow) resistance of level ground at curve depth H for width b:
// gamma H [K0 H tan(phi) sin(beta) / (tan(beta - phi) cos(alpha)) + tan(beta) /
// tan(beta - phi) (b + H tan(beta) tan(alpha)) + K0 H tan(beta) (tan(phi)
// sin(beta) - tan(alpha)) - Kas b].
double Reese_Wedge_Resistance(const Sand_Angle_Terms& T, double Kas, double gamma, double H,
                              double b);

// The wedge on sloping ground with factor S = 1 +- tan|theta| tan(beta) (rd_T
// the tan|theta| tan(beta)): the two K0 terms take F = 4r^3 - 3r^2 + 1 with
// r = rd_T / S, the width term b / S and the depth term H tan(beta) tan(alpha)
// / S^2. The caller keeps the level form when S <= 1e-20.
double Reese_Sloping_Wedge_Resistance(const Sand_Angle_Terms& T, double Kas, double gamma,
                                      double H, double b, double S, double rd_T);

// Flow (deep) resistance at true depth x below the ground:
// b gamma x [Ka (tan^8(beta) - 1) + K0 tan(phi) tan^4(beta)], level-ground Ka.
double Reese_Flow_Resistance(const Sand_Angle_Terms& T, double gamma, double x, double b);

// Wedge coefficient C1 = tan(beta) [Kp tan(alpha) + K0 (sin(beta) tan(phi)
// (1 / cos(alpha) + 1) - tan(alpha))], the z^2 term of the level wedge.
double Sand_Wedge_Coefficient(const Sand_Angle_Terms& T);

// Level-ground resistance in the coefficient form of the layering correction:
// shallow p_st(z) = gamma z (C1 z + C2 b), deep p_sd(z) = C3 b gamma z, with
// C2 = Kp - Ka and C3 = Ka (tan^8(beta) - 1) + K0 tan(phi) tan^4(beta). It is
// the wedge and flow above written another way, with the angles formed in
// degrees (beta = (45 + phi/2) degrees) before conversion, so it rounds apart
// from them in the last bits; the equivalent depths keep that rounding.
struct Sand_Wedge_Terms {
  double C1;
  double C2;
  double C3;
};
Sand_Wedge_Terms Make_Sand_Wedge_Terms(double rd_Phi_Degrees);

inline double Sand_Shallow_Resistance(const Sand_Wedge_Terms& T, double gamma, double z, double b) {
  return gamma * z * (T.C1 * z + T.C2 * b);
}
inline double Sand_Deep_Resistance(const Sand_Wedge_Terms& T, double gamma, double z, double b) {
  return T.C3 * b * gamma * z;
}

// Ultimate resistance A min(p_st(z), p_sd(z_Deep)) of a sand-type layer with
// coefficient A, the deep term at its own depth.
inline double Sand_Type_Resistance(const Sand_Wedge_Terms& T, double A, double gamma, double z,
                                   double z_Deep, double b) {
  return A * std::min(Sand_Shallow_Resistance(T, gamma, z, b),
                      Sand_Deep_Resistance(T, gamma, z_Deep, b));
}

// Coefficient A of API sand at depth x below the ground for width b: 0.9 in
// cyclic loading, max(0.9, 3 - 0.8 x / b) in static.
double API_Sand_A(double x, double b, bool b_Cyclic);

// The three lines that tell a slope of rd_Slope_Deg degrees steeper than the
// friction angle phi_deg of layer L, and a blank line after the second.
void Write_Slope_Above_Friction_Lines(Output_Unit& Out, int L, double rd_Slope_Deg,
                                      double phi_deg);

// Default initial modulus k of sand (pci in US runs, kN/m3 in SI) for
// friction angle phi (radians) and effective unit weight gamma, by the fits
// for unit weights up to and above 0.045 pci (12.225 kN/m3). Unit code 3
// (generic units) raises runtime error 13 and returns 0; any other code but
// 1 and 2 returns 0 without a message.
double fn_API_Sand_k(double phi, double gamma, int i_Units);

// The k of a sand point from its layer value k: k when above 0; otherwise
// (no input k, or a k that the layer's line brings to 0 or below) the default
// fn_API_Sand_k of friction angle phi (radians) and unit weight gamma in the
// run's units. Error: runtime error 13 in generic units (result 0).
double Sand_k_Or_Default(double k, double phi, double gamma);

// Subgrade modulus k of sand layer L at vertical depth z: the top value when
// top and bottom are equal, else linear between them through the layer. A
// layer whose top value is not positive has no input k: both stored values
// become 0 (so every later evaluation of the run sees that too),
// b_Layer_Default is set and the result is 0.
double Sand_Layer_Modulus(int L, double z, bool& b_Layer_Default);
