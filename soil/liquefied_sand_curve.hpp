// Liquefied-sand curve pieces shared by "Liq Sand", "HyLiqSnd" and the layering correction: power-law coefficients, diameter factor, residual strength.
#pragma once

// The power law p = A (B y)^C of liquefied sand, p in kN/m and y in mm for a
// pile of the reference diameter, at the normalized depth zn (m), u = zn + 1:
// A = 3e-7 u^6.05, B = 2.8 u^0.11, C = 2.85 u^-0.41. The curve is taken to
// 150 mm and capped at 15 kN/m.
struct Liquefied_Sand_Law {
  double A, B, C;
  double P150;      // A (150 B)^C, kN/m
  double rd_Limit;  // min(P150, 15), kN/m
  bool b_Capped;    // P150 reaches 15 kN/m: the curve ends before 150 mm
  double Yu_mm;     // 150, or the deflection where A (B y)^C reaches 15 kN/m
};
void Make_Liquefied_Sand_Law(double zn, Liquefied_Sand_Law& K);

// Diameter factor of the hybrid model (and its layering term) for the pile
// width b_m (m): 3.81 ln(b_m) + 5.6 from 0.3 m, 1.0128636155181834 b_m / 0.3
// below, so the two branches meet at 0.3 m.
double Hybrid_Diameter_Factor(double b_m);

// Residual shear strength of a liquefied sand from its blow count (N1)60-cs,
// in psi and kPa: 87.928907 N / 5 psf below N = 5, the cubic of N from 5 to
// 16, and the value at 16 above.
void Residual_Strength_From_Blow_Count(double N, double& rd_psi, double& rd_kPa);

// The residual-strength resistance min(3 S b + gamma b z + 0.5 S z, 9 S b) of
// the hybrid model (the soft-clay form with J = 0.5, written so that a zero
// strength does not divide), in the units of S, b, gamma and z.
double Residual_Ultimate_Resistance(double S, double b, double gamma, double z);

// The report case 1..5 of the hybrid model from its crossing flags F1
// (yu_res > Yu_dil), F2 (cap > pu_res) and F3 (y_int > Yu_dil), and whether
// the power law meets the residual parabola beyond its end yu_res.
int Hybrid_Report_Case(bool F1, bool F2, bool F3, bool b_Crossing_Beyond_Parabola);
