// Cemented c-phi soil curve: default k, frictional and cohesive resistance on level and sloping ground, curve shape and p(y).
#pragma once

// Units are those of computation: c in psi (US) or kPa (SI), gamma in pci or
// kN/m3, k in pci or kN/m3, depths and widths in in or m, resistances in
// lb/in or kN/m. Angles in radians unless named otherwise.

// Default k (pci / kN/m3) when the layer gives none: a cohesion part by
// cohesion class (1000, 2000 and 4000 psf, or 47.8803, 95.7606 and 191.5212
// kPa, each class from its lower bound) and loading, plus a friction part by
// friction angle (up to 30, up to 36, above 36 degrees) and unit weight
// (above 0.04507112268518519 pci or 12.225 kN/m3, or not).
double Cemented_Silt_Default_k(double c, double phi_deg, double gamma, bool b_Cyclic, bool b_US);

// The values one point's curve is built from.
struct Cemented_Silt_Input {
  double c;      // cohesion
  double phi;    // friction angle, radians (above 0)
  double gamma;  // average effective unit weight
  double k;      // subgrade modulus
  double b;      // pile width
  double H;      // true depth below the ground
  double zeq;    // depth that enters the resistance (equivalent depth)
  double theta;  // effective slope: ground slope minus batter (signed)
  double s;      // direction of movement (deflection, or +1 / -1 of a curve pair)
  double J;      // the run's soft-clay J
  bool b_Cyclic;
};

enum Cemented_Silt_Type {
  CEMENTED_SILT_NO_SHAPE = 0,  // no shape applies
  CEMENTED_SILT_PARABOLIC = 1, // line, parabola, line, plateau (yk < ym)
  CEMENTED_SILT_TRILINEAR = 2, // line, line from m to u, plateau (ym <= Ymu < yu)
  CEMENTED_SILT_BILINEAR = 3,  // line, plateau (yu <= Yur)
};

// Resistance and curve of one point, with every value the report shows.
struct Cemented_Silt_Curve {
  double kx;       // k zeq, the initial slope
  double alpha;    // phi / 2
  double beta;     // pi/4 + phi/2
  double Ka;       // active coefficient of the ground slope
  double T;        // tan(beta) tan|theta|
  double f;        // sand direction factor (1 on level ground)
  double Fc;       // clay direction factor (1 on level ground)
  double A, B;     // coefficients of the sand tables at zeq / b
  double pst, psd; // wedge and flow resistance
  double Pu_phi;   // min(pst, psd)
  double Np;       // bearing factor of the cohesion
  double Pu_c;     // cohesive resistance
  double Pu, Pm, ym, yu;
  double m, n, S, yk, Ymu, Pmu, Yur;
  Cemented_Silt_Type Type;
};

// Builds the curve of In. On a steep slope against the movement (sand
// direction factor not above 1e-20) the wedge keeps its level-ground form;
// when the direction value or the slope is exactly 1e-20 the clay factor of
// movement with the slope applies; at a zero equivalent depth (kx not above
// 0) the curve is of type 1 with yk = 0; with no resistance at all (Pm = 0:
// no cohesion at the ground surface) n = S = 0 and p is 0 everywhere. No
// error: a curve with no shape has CEMENTED_SILT_NO_SHAPE.
void Build_Cemented_Silt_Curve(const Cemented_Silt_Input& In, Cemented_Silt_Curve& C);

// p at deflection y >= 0 of a curve of type 1, 2 or 3.
double Cemented_Silt_p(const Cemented_Silt_Curve& C, double y);
