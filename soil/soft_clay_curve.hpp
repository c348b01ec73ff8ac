// Matlock soft-clay curve shared by the "SoftClay" and "SoftClyJ" criteria and the layering correction: default epsilon-50, resistance and p(y).
#pragma once

// Units are those of computation: c in psi (US) or kPa (SI), b, depths and
// deflections in in or m, unit weights in pci or kN/m3, p in lb/in or kN/m.

// Strength above which a soft clay is unlikely (1250 psf, in psi and kPa).
constexpr double SOFT_CLAY_STRENGTH_LIMIT_US = 8.680555555555555;
constexpr double SOFT_CLAY_STRENGTH_LIMIT_SI = 59.850323725416665;
// Below this strength a soft-clay node other than the first of its layer has
// no strength.
constexpr double SOFT_CLAY_MIN_STRENGTH = 1.0e-10;
// Cyclic plateau over ultimate resistance, 0.5 x 3^(1/3): the static curve at
// 3 y50.
constexpr double SOFT_CLAY_CYCLIC_PLATEAU = 0.7211247851537042;

// Epsilon-50 of a clay whose input gives none, by strength class: below 500
// psf 0.02, to 1000 psf 0.01, to 4000 psf 0.005, from 4000 psf 0.004. False
// when no class applies (a unit system other than US or SI, or c not a
// number).
bool Default_Soft_Clay_Eps50(double c, double& rd_Eps50);

// Records warning -3041 (US) or -3042 (SI) when c lies above the strength
// limit of soft clay.
void Check_Soft_Clay_Strength(double c);

// The ratio 6 c b / (c J + b gamma) of the transition depth. A ratio whose
// numerator is 0 counts as 0; a positive numerator over a zero denominator
// gives an infinite ratio. The layering correction uses it as it stands.
double Matlock_Transition_Ratio(double c, double b, double gamma, double J);

// Transition depth Xr of the criteria = max(2.5 b, Matlock_Transition_Ratio),
// so 2.5 b when numerator and denominator are both 0.
double Matlock_Transition_Depth(double c, double b, double gamma, double J);

// A transition depth that can scale the cyclic residual: finite and above 0.
// Any other (0 at zero strength or width, c b / 0) leaves the resistance at
// its plateau.
bool Is_Usable_Transition_Depth(double Xr);

// Ultimate resistance c b Np of flat ground at depth z, Np = 3 + gamma z / c +
// J z / b, written 3 c b + gamma b z + J c z so that a zero strength or width
// gives a finite value.
double Matlock_Flat_Resistance(double c, double b, double gamma, double J, double z);

// Flow-around resistance 9 c b, the cap of the ultimate resistance.
double Matlock_Deep_Resistance(double c, double b);

// Ultimate resistance of level ground at depth z for the layering correction:
// std::min(flat, deep), which keeps the flat value on a tie.
double Matlock_Level_Ground_Resistance(double c, double b, double gamma, double J, double z);

// Sloping-ground factors of one point: the factor of positive and of negative
// deflections and the factor used for the direction value s (1.0 when s lies
// within 1e-20 of 0). On ground flatter than 1e-20 rad the factors print but
// b_Applied is false and the resistance keeps its flat-ground value.
struct Soft_Clay_Slope {
  double rd_Positive;
  double rd_Negative;
  double rd_Used;
  bool b_Applied;
};

// True when the effective slope (ground slope minus batter) is not level, so
// that the slope factors enter pu (Soft_Clay_Slope::b_Applied).
bool Soft_Clay_Slope_Applied();

// Fills F for layer L and direction value s. Error: input error 137 when the
// effective slope reaches 45 degrees (returns false).
bool Soft_Clay_Slope_Factors(int L, double s, Soft_Clay_Slope& F);

// Ultimate resistance pu of the criteria: the flat-ground resistance
// rd_pu_Flat times the sloping-ground factor where it applies (c b Np with the
// factored Np), at most Matlock_Deep_Resistance (the deep value on a tie).
double Matlock_Ultimate_Resistance(double rd_pu_Flat, double c, double b, const Soft_Clay_Slope& F);

// The constants of one curve.
struct Soft_Clay_Curve {
  bool b_Cyclic;     // cyclic flag of Loading
  double pu;         // ultimate resistance, lb/in or kN/m
  double y50;        // 2.5 b eps50, in or m
  double p_cyc;      // cyclic plateau, SOFT_CLAY_CYCLIC_PLATEAU pu
  double p_res;      // cyclic residual at 15 y50 and beyond
  bool b_Deep;       // zeq >= Xr: the cyclic curve stays at p_cyc
  double k_lim;      // modulus of the straight start, lb/in^2 or kN/m^2
  double y_lim;      // 1e-5 y50: end of the straight start
};

// The constants for ultimate resistance pu, y50, resistance depth zeq and
// transition depth Xr. The cyclic residual is p_cyc zeq / Xr; an Xr that is
// not usable (Is_Usable_Transition_Depth) leaves the curve at p_cyc. k_lim is the same
// expression in both unit systems.
void Build_Soft_Clay_Curve(double pu, double y50, double zeq, double Xr, bool b_Cyclic,
                           Soft_Clay_Curve& C);

// p at deflection y >= 0: k_lim y below y_lim, then 0.5 pu (y / y50)^(1/3) to
// 3 y50; beyond, static: the same to 8 y50 and pu after; cyclic: p_cyc, or for
// zeq < Xr a straight fall from p_cyc at 3 y50 to p_res at 15 y50.
double Soft_Clay_p(const Soft_Clay_Curve& C, double y);

// Report deflection j (1..17) of the static curve, in multiples of y50: 0,
// (2 (j - 1) / 15)^3 to j = 16 (which is 8), and 8.5.
double Soft_Clay_Static_Report_Deflection(int j);

// The whole part of rd_Number_of_Cycles for the report; a count beyond the
// integer range gives the largest integer.
int Whole_Number_Of_Cycles();
