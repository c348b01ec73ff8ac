// Cemented c-phi soil curve: default k, frictional and cohesive resistance on level and sloping ground, curve shape and p(y).
#include "soil/cemented_silt_curve.hpp"

#include <algorithm>
#include <cmath>

#include "soil/sand_coefficients.hpp"
#include "soil/sand_resistance.hpp"

namespace {

constexpr double QUARTER_PI = 0.7853981633974483;
constexpr double LEVEL_GROUND = 1.0e-20;  // rad: no slope factor below it
constexpr double SAND_SENSE = 1.0e-14;    // sides of the sand direction factor
constexpr double CLAY_SENSE = 1.0e-20;    // sides of the clay direction factor
constexpr double NO_WEDGE = 1.0e-20;      // sand direction factor that leaves no wedge

// Cohesion class 0..3 of c: from each lower bound up to the next.
int Cohesion_Class(double c, bool b_US) {
  constexpr double US_BOUNDS[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};
  constexpr double SI_BOUNDS[3] = {47.8803, 95.7606, 191.5212};
  const double* Bounds = b_US ? US_BOUNDS : SI_BOUNDS;
  int i_Class = 0;
  while (i_Class < 3 && c >= Bounds[i_Class]) ++i_Class;
  return i_Class;
}

// The wedge in brackets, without the leading gamma H: with f = 1 and T' = 0
// the level-ground form.
double Wedge_Bracket(const Sand_Angle_Terms& T, double Ka, double zeq, double b, double f,
                     double T_Prime) {
  const double tan_phi = std::tan(T.phi);
  const double tan_beta = std::tan(T.beta);
  const double tan_alpha = std::tan(T.alpha);
  const double sin_beta = std::sin(T.beta);
  const double tan_beta_phi = std::tan(T.beta - T.phi);
  const double Q = T.K0 * zeq * (1.0 - 3.0 * T_Prime * T_Prime + 4.0 * T_Prime * T_Prime * T_Prime);
  return Q * tan_phi * sin_beta / (tan_beta_phi * std::cos(T.alpha)) +
         tan_beta / tan_beta_phi * (b + zeq * tan_beta * tan_alpha / f) / f +
         Q * tan_beta * (tan_phi * sin_beta - tan_alpha) - Ka * b;
}

// Both above or both below `Sense`: movement in the sense of the slope.
bool Same_Side(double s, double theta, double Sense) {
  return (s > Sense && theta > Sense) || (s < Sense && theta < Sense);
}

void Build_Shape(Cemented_Silt_Curve& C, double H, double b) {
  C.m = C.n = C.S = 0.0;
  C.Pmu = 0.0;
  if (H >= 0.0) {
    C.m = (C.Pu - C.Pm) / (C.yu - C.ym);
    // Without cohesion at the ground surface neither part of the resistance
    // has begun (Pm = Pu = 0, so m = 0): the curve carries no resistance, and
    // n = 0 (S = 0) says so where Pm / (|m| ym) has no value.
    C.n = C.Pm == 0.0 ? 0.0 : C.Pm / (std::fabs(C.m) * C.ym);
    C.S = C.n == 0.0 ? 0.0 : C.Pm / std::pow(C.ym, 1.0 / C.n);
    C.yk = C.kx == 0.0 ? 0.0 : std::pow(C.S / C.kx, C.n / (C.n - 1.0));
  } else {
    C.yk = 2.0 * b;
  }
  C.Ymu = (C.Pm - C.m * C.ym) / (C.kx - C.m);
  C.Yur = C.Pu / C.kx;
  // No initial line to meet: the curve starts on its parabola.
  if (!(C.kx > 0.0)) {
    C.yk = 0.0;
    C.Type = CEMENTED_SILT_PARABOLIC;
    return;
  }
  if (C.Yur >= C.yu) {
    C.Type = CEMENTED_SILT_BILINEAR;
  } else if (C.ym <= C.Ymu && C.Ymu < C.yu) {
    C.Type = CEMENTED_SILT_TRILINEAR;
    C.Pmu = C.kx * C.Ymu;
  } else if (C.yk >= 0.0 && C.yk < C.ym) {
    C.Type = CEMENTED_SILT_PARABOLIC;
  } else {
    C.Type = CEMENTED_SILT_NO_SHAPE;
  }
}

}  // namespace

double Cemented_Silt_Default_k(double c, double phi_deg, double gamma, bool b_Cyclic, bool b_US) {
  constexpr double K_C[2][2][4] = {
      {{250.0, 500.0, 1000.0, 2000.0}, {100.0, 200.0, 400.0, 800.0}},            // US static, cyclic
      {{67861.8, 135723.6, 271447.2, 542894.4}, {27144.71, 54289.4, 108578.9, 217157.7}},  // SI
  };
  // By friction-angle class: unit weight above the bound, not above.
  constexpr double K_PHI[2][3][2] = {
      {{25.0, 20.0}, {90.0, 60.0}, {225.0, 125.0}},
      {{6786.18, 5428.94}, {24430.24, 16286.83}, {61075.6, 33930.9}},
  };
  const int u = b_US ? 0 : 1;
  const double k_c = K_C[u][b_Cyclic ? 1 : 0][Cohesion_Class(c, b_US)];
  const int i_Phi = phi_deg <= 30.0 ? 0 : (phi_deg <= 36.0 ? 1 : 2);
  const double rd_Gamma_Bound = b_US ? 0.04507112268518519 : 12.225;
  return k_c + K_PHI[u][i_Phi][gamma > rd_Gamma_Bound ? 0 : 1];
}

void Build_Cemented_Silt_Curve(const Cemented_Silt_Input& In, Cemented_Silt_Curve& C) {
  const double b = In.b;
  const double H = In.H;
  const double zeq = In.zeq;
  const double t = std::fabs(In.theta);
  const Sand_Angle_Terms Angles = Make_Sand_Angle_Terms(In.phi);
  C.alpha = Angles.alpha;
  C.beta = Angles.beta;
  C.kx = In.k * zeq;
  C.Ka = Angles.Ka;
  if (t > 1.0e-10) {
    const double c_t = std::cos(t);
    const double c_p = std::cos(In.phi);
    // A slope at the friction angle leaves the root at 0 (never below it).
    const double R = std::sqrt(std::max(0.0, c_t * c_t - c_p * c_p));
    C.Ka = c_t * (c_t - R) / (c_t + R);
  }
  C.T = std::tan(C.beta) * std::tan(t);
  const double s = In.s;
  const double theta = In.theta;
  C.A = fn_Coef_at_xB(zeq, b, In.b_Cyclic ? SAND_A_CYCLIC : SAND_A_STATIC, SAND_XB_TABLE);
  C.B = fn_Coef_at_xB(zeq, b, In.b_Cyclic ? SAND_B_CYCLIC : SAND_B_STATIC, SAND_XB_TABLE);

  // Frictional part: the wedge at the true depth times the bracket at zeq.
  C.f = 1.0;
  C.pst = In.gamma * H * Wedge_Bracket(Angles, C.Ka, zeq, b, 1.0, 0.0);
  if (t > LEVEL_GROUND) {
    if (s == SAND_SENSE || theta == SAND_SENSE) C.f = 1.0;
    else C.f = Same_Side(s, theta, SAND_SENSE) ? 1.0 + C.T : 1.0 - C.T;
    if (C.f > NO_WEDGE) C.pst = In.gamma * H * Wedge_Bracket(Angles, C.Ka, zeq, b, C.f, C.T / C.f);
  }
  C.psd = Reese_Flow_Resistance(Angles, In.gamma, H, b);
  C.Pu_phi = std::min(C.pst, C.psd);

  // Cohesive part, like soft clay.
  C.Fc = 1.0;
  C.Np = 0.0;
  C.Pu_c = 0.0;
  if (In.c > 0.0) {
    C.Np = 3.0 + In.gamma * H / In.c + In.J * zeq / b;
    if (t > LEVEL_GROUND) {
      const bool b_Opposite = (s > CLAY_SENSE && theta < CLAY_SENSE) ||
                              (s < CLAY_SENSE && theta > CLAY_SENSE);
      C.Fc = b_Opposite ? 0.7071067811865476 * std::cos(t) / std::cos(t + QUARTER_PI)
                        : 1.0 / (1.0 + std::tan(t));
      C.Np *= C.Fc;
    }
    C.Pu_c = std::min(In.c * b * C.Np, 9.0 * In.c * b);
  }

  C.Pu = C.A * C.Pu_phi;
  C.Pm = 1.5 * C.Pu_phi + C.Pu_c;
  C.ym = b / 60.0;
  C.yu = 3.0 * b / 80.0;
  Build_Shape(C, H, b);
}

double Cemented_Silt_p(const Cemented_Silt_Curve& C, double y) {
  switch (C.Type) {
    case CEMENTED_SILT_PARABOLIC:
      if (y < C.yk) return C.kx * y;
      if (y <= C.ym) return C.S == 0.0 ? 0.0 : C.S * std::pow(y, 1.0 / C.n);
      if (y <= C.yu) return C.Pm + C.m * (y - C.ym);
      return C.Pu;
    case CEMENTED_SILT_TRILINEAR:
      if (y < C.Ymu) return C.kx * y;
      if (y < C.yu) return C.Pmu + C.m * (y - C.Ymu);
      return C.Pu;
    case CEMENTED_SILT_BILINEAR:
      if (y < C.Yur) return C.kx * y;
      return C.Pu;
    default:
      return 0.0;
  }
}
