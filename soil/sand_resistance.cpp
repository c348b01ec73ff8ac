// Sand terms shared by the sand criteria and the layering correction: friction-angle terms, wedge and flow resistance, default and layer k.
#include "soil/sand_resistance.hpp"

#include <cmath>
#include <string_view>

#include "base/errors.hpp"
#include "base/math_constants.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"

namespace {

// Turns a sand's friction angle into angle terms, and these into the shallow wedge and deep flow
// resistance on a pile; it also supplies the modulus k. The reference form and the coefficient
// form share Make_Angle_Terms but reach it with angles formed in radians or in degrees. On sloping
// ground Sand_Slope_Is_Stable has to hold before Sloping_Ground_Ka is called, because the square
// root there relies on it. The resistance formulas keep no state, whereas Sand_Layer_Modulus can
// overwrite the shared layer records.
constexpr double LEVEL_GROUND = 1.0e-10;  // |theta| at or below this is level, rad

// The unit-weight limit between the two fits of the default k.
constexpr double K_UNIT_WEIGHT_LIMIT_US = 0.045;   // pci
constexpr double K_UNIT_WEIGHT_LIMIT_SI = 12.225;  // kN/m3
constexpr double K_US_TO_SI = 271.4471378;         // pci to kN/m3
constexpr double K_KNEE = 27.6423;                 // degrees: end of the straight part

void Report_Generic_Units() {
  // Every line but the heading and the last is padded to 75 characters.
  constexpr std::string_view kLines[] = {
      "Problem:  Generic units have been selected for use in computations in",
      "combination with default values of k for a layer classified as API sand",
      "criteria. This combination of data cannot be used because Quarn cannot",
      "compute default values of subgrade modulus in generic units.",
      "",
      "Solution:  You must select either US customary for SI units for the",
      "units of computation to use a default value for subgrade subgrade modulus",
      "for the API sand criteria or enter an appropriate proper value by entering",
  };
  constexpr int PADDED_WIDTH = 75;
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    auto Padded = [Unit](std::string_view Line) {
      // The fill is the width less the text length, so a line added to kLines has to stay within
      // 75 characters or the count turns negative.
      Unit->A(Line).X(PADDED_WIDTH - static_cast<int>(Line.size())).End_Line();
    };
    Padded("");
    Padded("");
    Unit->Line_Of("**** Runtime Error No. 13 ****");
    Padded("");
    for (std::string_view Line : kLines) Padded(Line);
    Unit->Line_Of("a non-zero for k.");
  }
  Report_Error("RUN00013", 213);
}

// The terms of friction angle phi from the angles alpha, beta and the active
// angle, all in radians.
Sand_Angle_Terms Make_Angle_Terms(double phi, double alpha, double beta, double rd_Active) {
  Sand_Angle_Terms T;
  T.phi = phi;
  T.alpha = alpha;
  T.beta = beta;
  T.K0 = 0.4;
  const double rd_Tan_Active = std::tan(rd_Active);
  // For a friction angle of 30 degrees the active angle is 30 and beta is 60 degrees, so Ka is 1/3
  // and Kp is 3.
  T.Ka = rd_Tan_Active * rd_Tan_Active;
  const double rd_Tan_Beta = std::tan(T.beta);
  T.Kp = rd_Tan_Beta * rd_Tan_Beta;
  return T;
}

// The terms with the angles formed in degrees and converted after, as the
// layering correction forms them.
Sand_Angle_Terms Make_Sand_Angle_Terms_From_Degrees(double rd_Phi_Degrees) {
  constexpr double DEG = Pi / 180.0;
  return Make_Angle_Terms(rd_Phi_Degrees * DEG, rd_Phi_Degrees / 2.0 * DEG,
                          (45.0 + rd_Phi_Degrees / 2.0) * DEG, (45.0 - rd_Phi_Degrees / 2.0) * DEG);
}

}  // namespace

Sand_Angle_Terms Make_Sand_Angle_Terms(double phi) {
  return Make_Angle_Terms(phi, phi / 2.0, Pi / 4.0 + phi / 2.0, Pi / 4.0 - phi / 2.0);
}

bool Sand_Slope_Is_Stable(double phi, double rd_Abs_Theta) {
  // The negated comparison also refuses a slope that is not a number.
  if (!(rd_Abs_Theta < RIGHT_ANGLE)) return false;
  const double c_t = std::cos(rd_Abs_Theta);
  const double c_p = std::cos(phi);
  // A slope equal to the friction angle is refused as well: 30 against 30 degrees gives 0, while
  // 20 against 30 gives about 0.133 and passes. The margin keeps the root in Sloping_Ground_Ka
  // real.
  return !(c_t * c_t - c_p * c_p < 1.0e-10);
}

double Sloping_Ground_Ka(const Sand_Angle_Terms& T, double rd_Abs_Theta) {
  // The general form tends to the same value as the slope goes to zero; returning the stored Ka
  // keeps level ground free of its rounding.
  if (rd_Abs_Theta <= LEVEL_GROUND) return T.Ka;
  const double c_t = std::cos(rd_Abs_Theta);
  const double c_p = std::cos(T.phi);
  const double R = std::sqrt(c_t * c_t - c_p * c_p);
  return (c_t - R) * c_t / (c_t + R);
}

double Reese_Wedge_Resistance(const Sand_Angle_Terms& T, double Kas, double gamma, double H,
                              double b) {
  // S = 1 and r = 0 make F, b / S and S^2 exactly 1, b and 1.
  return Reese_Sloping_Wedge_Resistance(T, Kas, gamma, H, b, 1.0, 0.0);
}

double Reese_Sloping_Wedge_Resistance(const Sand_Angle_Terms& T, double Kas, double gamma,
                                      double H, double b, double S, double rd_T) {
  const double tan_phi = std::tan(T.phi);
  const double tan_beta = std::tan(T.beta);
  const double tan_alpha = std::tan(T.alpha);
  const double sin_beta = std::sin(T.beta);
  // beta - phi equals pi/4 - phi/2, so this divisor is positive while phi stays below 90 degrees.
  const double tan_bp = std::tan(T.beta - T.phi);
  const double r = rd_T / S;
  // F is 1 on level ground. With S = 1.2 and rd_T = 0.2, r is 1/6 and F about 0.935.
  const double F = 4.0 * r * r * r - 3.0 * r * r + 1.0;
  return gamma * H *
         (T.K0 * H * tan_phi * sin_beta * F / (tan_bp * std::cos(T.alpha)) +
          tan_beta / tan_bp * (b / S + H * tan_beta * tan_alpha / (S * S)) +
          T.K0 * H * tan_beta * (tan_phi * sin_beta - tan_alpha) * F - Kas * b);
}

double Reese_Flow_Resistance(const Sand_Angle_Terms& T, double gamma, double x, double b) {
  const double tan_beta = std::tan(T.beta);
  const double t4 = std::pow(tan_beta, 4);
  return b * gamma * x * (T.Ka * (std::pow(tan_beta, 8) - 1.0) + T.K0 * std::tan(T.phi) * t4);
}

double Sand_Wedge_Coefficient(const Sand_Angle_Terms& T) {
  const double tan_alpha = std::tan(T.alpha);
  // Follows from the level wedge by collecting the terms in H squared: beta - phi is the
  // complement of beta, so dividing by its tangent is the same as multiplying by tan(beta). A
  // change to one form has to be carried into the other.
  return std::tan(T.beta) *
         (T.Kp * tan_alpha +
          T.K0 * (std::sin(T.beta) * std::tan(T.phi) * (1.0 / std::cos(T.alpha) + 1.0) - tan_alpha));
}

Sand_Wedge_Terms Make_Sand_Wedge_Terms(double rd_Phi_Degrees) {
  const Sand_Angle_Terms A = Make_Sand_Angle_Terms_From_Degrees(rd_Phi_Degrees);
  // Kp is already the squared tangent, so one squaring gives the fourth power and a second the
  // eighth. At 30 degrees these are 9 and 81, and C3 comes to about 28.7.
  const double tan4_Beta = A.Kp * A.Kp;
  Sand_Wedge_Terms T;
  T.C1 = Sand_Wedge_Coefficient(A);
  T.C2 = A.Kp - A.Ka;
  T.C3 = A.Ka * (tan4_Beta * tan4_Beta - 1.0) + A.K0 * std::tan(A.phi) * tan4_Beta;
  return T;
}

double API_Sand_A(double x, double b, bool b_Cyclic) {
  // The static value starts at 3 at the surface, is 2.2 at x / b = 1 and reaches the 0.9 floor at
  // x / b = 2.625.
  return b_Cyclic ? 0.9 : std::fmax(0.9, 3.0 - 0.8 * x / b);
}

void Write_Slope_Above_Friction_Lines(Output_Unit& Out, int L, double rd_Slope_Deg,
                                      double phi_deg) {
  Out.A("In this case, for layer ").I(L, 0).A(" the ground slope angle is ").F(rd_Slope_Deg, 0, 2)
      .A(" degrees ").End_Line();
  Out.A("and is greater than the friction angle of ").F(phi_deg, 0, 2).A(" degrees. ").End_Line()
      .Blank_Line();
  Out.Line_Of("The friction angle of this soil must be higher than the ground slope angle in order to run.");
}

double fn_API_Sand_k(double phi, double gamma, int i_Units) {
  if (i_Units == 3) {
    Report_Generic_Units();
    return 0.0;
  }
  if (i_Units != UNITS_US && i_Units != UNITS_SI) return 0.0;
  const double d = phi * 180.0 / Pi;
  const bool b_SI = i_Units == UNITS_SI;
  // The limit is chosen by unit code, so gamma has to be in the units that i_Units names.
  const bool b_Light = gamma <= (b_SI ? K_UNIT_WEIGHT_LIMIT_SI : K_UNIT_WEIGHT_LIMIT_US);
  // Above 45 degrees k stays at the value the matching fit reaches at 45 degrees, already
  // converted for SI. These constants have to be recomputed when a fit or the conversion factor
  // changes.
  if (d > 45.0) {
    if (b_SI) return b_Light ? 62097.79992075618 : 107143.7141024514;
    return b_Light ? 228.76571999999987 : 394.71299999999997;
  }
  double k;  // pci
  // A straight line through zero up to the knee. The two factors are what the fits below give at
  // the knee, which keeps k continuous there. At 30 degrees, past the knee, the light fit gives
  // about 34.5 pci.
  if (d < K_KNEE) {
    k = (b_Light ? 10.206825192482938 : 10.206780684071944) * d / K_KNEE;
  } else if (b_Light) {
    k = ((0.0166 * d - 1.55262) * d + 58.42955) * d - 769.18353;
  } else {
    k = (0.4168 * d - 8.1254) * d - 83.664;
  }
  return b_SI ? k * K_US_TO_SI : k;
}

double Sand_k_Or_Default(double k, double phi, double gamma) {
  // The zero that Sand_Layer_Modulus returns for a layer without input k fails this test and so
  // leads to the default.
  if (k > 0.0) return k;
  return fn_API_Sand_k(phi, gamma, Analysis_Options.IUNITS);
}

double Sand_Layer_Modulus(int L, double z, bool& b_Layer_Default) {
  // References into the shared layer record, so the assignments below change the stored input and
  // not a local copy.
  double& k_Top = Soil_Layer.Soil_k_Top(L);
  double& k_Bottom = Soil_Layer.Soil_k_Bottom(L);
  b_Layer_Default = false;
  // Only the top value decides: a positive bottom value under a zero top is discarded too. The
  // negated test also catches a top value that is not a number.
  if (!(k_Top > 0.0)) {
    k_Top = 0.0;
    k_Bottom = 0.0;
    b_Layer_Default = true;
    return 0.0;
  }
  // Equal values skip the division, so such a layer may even have no thickness. Otherwise 100 at
  // depth 10 and 200 at depth 20 give 150 at depth 15.
  if (k_Top == k_Bottom) return k_Top;
  return k_Top + (z - Soil_Layer.XLayerTop(L)) * (k_Bottom - k_Top) /
                     (Soil_Layer.XLayerBottom(L) - Soil_Layer.XLayerTop(L));
}
