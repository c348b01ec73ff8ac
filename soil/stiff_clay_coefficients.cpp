// Stiff-clay shared pieces: As and Ac, the free-water factor, cohesion classes and their defaults, warnings, slope factor.
#include "soil/stiff_clay_coefficients.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "input/unit_labels.hpp"
#include "soil/py_frame.hpp"

namespace {

// These are 1000, 2000 and 4000 psf divided by 144, so 1000 psf becomes 6.944 psi.
constexpr double US_CLASS_BOUNDS[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};
constexpr double US_LOW_COHESION = 3.4722222222222223;   // 500 psf in psi
constexpr double US_HIGH_COHESION = 55.55555555555556;   // 8000 psf in psi

}  // namespace

// The cubic gives about 0.6027 at r = 3.3, so the cap already holds there and the curve meets the
// constant 0.6 without a jump.
double fn_As_Stiff_Clay(double r) {
  if (r > 3.3) return 0.6;
  return std::min(0.2345 + r * (0.2958796 + r * (-0.0786111 + r * 0.0068981)), 0.6);
}

// At r = 1.5 the cubic is about 0.3006, so the cap joins it to the constant 0.3 without a step.
double fn_Ac_Stiff_Clay(double r) {
  if (r > 1.5) return 0.3;
  return std::min(0.2 + r * (0.153333 + r * (-0.075 + r * 0.011667)), 0.3);
}

// At r = 0 the static factor is about 0.0062 and the cyclic one 0.089; at large r they settle at
// about 0.088 and 0.030.
double Stiff_Clay_Free_Water_Factor(double r, bool b_Cyclic) {
  const double As = fn_As_Stiff_Clay(r);
  if (b_Cyclic) return 0.936 * fn_Ac_Stiff_Clay(r) - 0.4182 * As;
  return 1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As;
}

int Stiff_Clay_Class(double c, const Stiff_Clay_SI_Bounds& SI) {
  const double* Bounds = nullptr;
  if (Unit_System.b_US) Bounds = US_CLASS_BOUNDS;
  if (Unit_System.b_SI) Bounds = SI.rd_Bound;
  // A c that is not a number fails each comparison below and would end up in class 4, so it is
  // turned away first.
  if (Bounds == nullptr || std::isnan(c)) return 0;
  // A c equal to a bound belongs to the class above it.
  if (c < Bounds[0]) return 1;
  if (c < Bounds[1]) return 2;
  if (c < Bounds[2]) return 3;
  return 4;
}

// A class outside 1 to 4 gives 0, which tells a caller that no default exists.
double Stiff_Clay_Default_Eps50(int i_Class) {
  constexpr double EPS50[4] = {0.011, 0.007, 0.005, 0.004};
  return i_Class >= 1 && i_Class <= 4 ? EPS50[i_Class - 1] : 0.0;
}

double Stiff_Clay_Layer_k(int L, double z, int i_Class, const Stiff_Clay_Default_k& Defaults) {
  const double k_Top = Soil_Layer.Soil_k_Top(L);
  // This is a reference into the layer profile, so the fill below stays for later calls.
  double& k_Bottom = Soil_Layer.Soil_k_Bottom(L);
  if (k_Bottom <= 0.0) k_Bottom = k_Top;
  double k = k_Top;
  // Equal ends skip the division, so a uniform layer of zero thickness is harmless here. With 500
  // at the top and 1000 at the bottom, mid-depth gives 750.
  if (k_Bottom != k_Top) {
    k = k_Top + (k_Bottom - k_Top) * (z - Soil_Layer.XLayerTop(L)) /
                    (Soil_Layer.XLayerBottom(L) - Soil_Layer.XLayerTop(L));
  }
  // A modulus of zero, or a negative one, cannot start a curve: the class gives it.
  if (k_Top <= 0.0 && i_Class >= 1 && i_Class <= 4) {
    const bool b_Cyclic = Analysis_Options.Loading;
    const double* Row = nullptr;
    if (Unit_System.b_US) Row = b_Cyclic ? Defaults.US_Cyclic : Defaults.US_Static;
    if (Unit_System.b_SI) Row = b_Cyclic ? Defaults.SI_Cyclic : Defaults.SI_Static;
    if (Row != nullptr) k = Row[i_Class - 1];
  }
  return k;
}

// With i_Warning -3051, high US cohesion records -3052, low SI -3053 and high SI -3054.
void Check_Stiff_Clay_Cohesion(double c, int i_Warning, double rd_SI_Low, double rd_SI_High) {
  if (Unit_System.b_US) {
    if (c < US_LOW_COHESION) Record_Warning(i_Warning);
    if (c > US_HIGH_COHESION) Record_Warning(i_Warning - 1);
  } else if (Unit_System.b_SI) {
    if (c < rd_SI_Low) Record_Warning(i_Warning - 2);
    if (c > rd_SI_High) Record_Warning(i_Warning - 3);
  }
}

bool Stiff_Clay_Slope_Factor(const PY_Point& P, double rd_Against, double rd_Level,
                             Stiff_Clay_Slope& S) {
  constexpr double SENSE = 1.0e-20;
  const int L = P.L;
  const double theta = Pile_Batter_And_Slope.rd_Slope_Minus_Batter;
  const double t = std::fabs(theta);
  // The level-ground result is set first, so S is filled even when the function returns false.
  S.rd_Factor = rd_Level;
  S.b_Applied = false;
  if (!(t > SENSE)) return true;
  double rd_Same = 0.0;
  double rd_Opposite = 0.0;
  if (!Clay_Sloping_Ground_Factors(L, rd_Same, rd_Opposite)) return false;
  S.b_Applied = true;
  const double D = PY_Direction_Value(P);
  if (D == SENSE || theta == SENSE) {
    S.rd_Factor = 1.0;
  } else if ((D > SENSE) == (theta > SENSE)) {
    S.rd_Factor = rd_Same;
  } else {
    // cos(t) / cos(pi/4 + t) equals sqrt(2) / (1 - tan t): at t = 0.1 it is about 1.572. It grows
    // without limit towards 45 degrees, so the slope check above must come first.
    S.rd_Factor = rd_Against * std::cos(t) / std::cos(0.7853981633974483 + t);
  }
  return true;
}

// The modulus is not tested here; the caller detects the bad value and then calls this.
void Report_Stiff_Clay_Modulus_Not_A_Number(int L, int i_Node, const char* Criterion) {
  std::string Detail = "Soil layer " + std::to_string(L) + " (" + Criterion + "), node " +
                       std::to_string(i_Node) +
                       ": a required soil property or a y-multiplier is zero.";
  Raise_Registered_Error(ERROR_PY_MODULUS_NOT_A_NUMBER, Detail, &Run_Files.Report,
                         &Run_Files.Messages, false);
}
