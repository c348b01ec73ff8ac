// Massive rock strength: Hoek-Brown constants, the equivalent Mohr-Coulomb strength, wedge and deep resistance, initial modulus.
#pragma once

// Units are those of computation: stresses in psi (US) or kPa (SI), lengths in
// in or m, unit weights in pci or kN/m3, resistances in lb/in or kN/m, EI in
// lb-in^2 or kN-m^2. Angles in radians.

// Generalised Hoek-Brown constants of a rock mass without blast damage.
struct Hoek_Brown_Constants {
  double m_b;  // mi exp((GSI - 100) / 28)
  double s;    // exp((GSI - 100) / 9)
  double a;    // max(0.5, 0.65 - GSI / 200)
};
Hoek_Brown_Constants Make_Hoek_Brown_Constants(double mi, double GSI);

// The Mohr-Coulomb line that touches the Hoek-Brown envelope of strength qu
// at the confining stress sigma_3: the major principal stress sigma_1, the
// normal and shear stress of the touching point, the friction angle phi and
// the cohesion c. The argument of the arc sine is held at 1 at most, so a
// rounding above 1 gives phi = 0 instead of not a number.
struct Equivalent_Mohr_Coulomb {
  double sigma_3;
  double sigma_1;
  double sigma_n;
  double tau;
  double phi;
  double c;
};
Equivalent_Mohr_Coulomb Hoek_Brown_To_Mohr_Coulomb(const Hoek_Brown_Constants& HB, double qu,
                                                   double sigma_3);

// What the ultimate resistance of a massive-rock point depends on.
struct Massive_Rock_Strength_Input {
  double qu;        // uniaxial compressive strength
  double gamma;     // average effective unit weight to the point (above 0)
  double b;         // pile width
  double H;         // socket depth of the point below the rock top
  double sigma_rs;  // effective overburden stress at the rock surface
  double sigma_3;   // confining stress of the wedge, at H / 3
  double sigma_3d;  // confining stress of the deep resistance, gamma z
  bool b_US;        // US customary units (the interface shear constant)
};

// The wedge resistance p_us from the envelope at sigma_3, the deep resistance
// p_ud from the envelope at sigma_3d, and p_u, the smaller of the two, with
// every intermediate the report shows.
struct Massive_Rock_Resistance {
  Equivalent_Mohr_Coulomb Shallow;
  double theta;  // phi / 2
  double beta;   // pi / 4 + phi / 2
  double Ka;     // tan^2(pi / 4 - phi / 2)
  double K0;     // 1 - sin(phi)
  double Zo;     // depth of the tension crack
  double C1, C2, C3, C4, C5;
  double p_us;
  Equivalent_Mohr_Coulomb Deep;
  double Ka_d;
  double P_active;
  double tau_max;  // largest interface shear stress
  double p_ud;
  double p_u;
};
void Compute_Massive_Rock_Resistance(const Hoek_Brown_Constants& HB,
                                     const Massive_Rock_Strength_Input& In,
                                     Massive_Rock_Resistance& R);

// Initial modulus of the p-y curve: (b / b_ref) E_rm exp(-2 nu) (EI / (E_rm
// b^4))^0.284 with b_ref = 12 in (US) or 0.3048 m (SI). It depends on the
// pile's bending stiffness EI at the point.
double Massive_Rock_Initial_Modulus(double b, double E_rm, double nu, double EI, bool b_US);
