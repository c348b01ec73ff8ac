// Layering correction: F1, the ultimate resistance of one soil layer integrated over its depth.
#include <algorithm>
#include <cmath>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_code_traits.hpp"
#include "input/unit_labels.hpp"
#include "model/pile_properties.hpp"
#include "soil/layering_correction.hpp"
#include "soil/layering_routines.hpp"
#include "soil/liquefied_sand_curve.hpp"
#include "soil/loess_curve.hpp"
#include "soil/sand_coefficients.hpp"
#include "soil/sand_resistance.hpp"
#include "soil/soft_clay_curve.hpp"
#include "soil/soil_code_routines.hpp"
#include "soil/soil_state.hpp"
#include "soil/soil_values.hpp"
#include "soil/stiff_clay_coefficients.hpp"

namespace {

constexpr int F1_PANELS = 100;  // Simpson panels of one layer

double Soft_Clay_Point(const F1_Point& P, bool b_With_J) {
  const double c = fn_c(P.x);
  if (i_Error_Number != 0)
    Messages().Line_Of("An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
  const double J = b_With_J ? fn_J_at_Depth_X(P.x) : Run_State.rd_Default_Soft_Clay_J;
  const double pu = Matlock_Level_Ground_Resistance(c, P.b, P.gamma, J, P.z);
  if (!Analysis_Options.Loading) return pu;
  // The ratio without the criteria's floor of 2.5 b.
  const double Xr = Matlock_Transition_Ratio(c, P.b, P.gamma, J);
  if (!Is_Usable_Transition_Depth(Xr)) return pu;
  // Above the transition depth the cyclic resistance falls off linearly. Xr
  // is compared with the equivalent depth z, the depth that pu and the
  // fall-off use (the true depth below the ground in layer 1).
  if (Xr > P.z) return SOFT_CLAY_CYCLIC_PLATEAU * pu * P.z / Xr;
  return SOFT_CLAY_CYCLIC_PLATEAU * pu;
}

double Stiff_Clay_Free_Water_Point(const F1_Point& P) {
  const double c = fn_c(P.x);
  const double pu =
      std::min((2.0 * P.b + 2.83 * P.z) * c + P.gamma * P.b * P.z, 11.0 * c * P.b);
  return pu * Stiff_Clay_Free_Water_Factor(P.z / P.b, Analysis_Options.Loading);
}

double Stiff_Clay_Without_Free_Water_Point(const F1_Point& P) {
  const double c = fn_c(P.x);
  return Matlock_Level_Ground_Resistance(c, P.b, P.gamma, Run_State.rd_Default_Soft_Clay_J, P.z);
}

// A min(shallow at z, deep at d) of the sand-type codes, A from A_At(P)
// after the wedge terms of the point's friction angle.
template <typename Coefficient>
double Sand_Type_Point(const F1_Point& P, Coefficient&& A_At) {
  const Sand_Wedge_Terms T = Make_Sand_Wedge_Terms(fn_Phi_at_Depth_X(P.x));
  return Sand_Type_Resistance(T, A_At(P), P.gamma, P.z, P.d, P.b);
}

// "Sand" (Reese sand): A from the polynomial fits at the equivalent depth.
double Reese_Sand_Point(const F1_Point& P) {
  if (P.x > Pile_Property_Profile.PileLength) {
    Messages().A("Xpnt falls below the pile tip for point ").I(P.i, 0).A(" at ").F(P.x, 0, 4)
        .A(Unit_System.Pick(" in", " m")).End_Line();
  }
  return Sand_Type_Point(P, [](const F1_Point& Q) {
    double A = 0.0;
    double B = 0.0;
    Compute_Sand_A_B(Q.z, Q.b, Analysis_Options.Loading, A, B);
    return A;
  });
}

// "API Sand": A at the true depth.
double API_Sand_Point(const F1_Point& P) {
  return Sand_Type_Point(P, [](const F1_Point& Q) {
    return API_Sand_A(Q.d, Q.b, Analysis_Options.Loading);
  });
}

// "Cem Silt": A from the sand table at the equivalent depth.
double Cemented_Silt_Point(const F1_Point& P) {
  return Sand_Type_Point(P, [](const F1_Point& Q) {
    return fn_Coef_at_xB(Q.z, Q.b, Analysis_Options.Loading ? SAND_A_CYCLIC : SAND_A_STATIC,
                         SAND_XB_TABLE);
  });
}

// Liquefied-sand resistance at 150 mm, kN/m, with its diameter factor; the
// depth of a layer below layer 1 is scaled by its unit weight / 10 kN/m3.
double Liquefied_Sand_kN_per_m(const F1_Point& P) {
  const Unit_System_Record& U = Unit_System;
  const double D = P.b * U.rd_Metres_Per_Length;
  double s = P.d * U.rd_Metres_Per_Length;
  if (P.L > 1) s *= P.gamma * U.rd_SI_Unit_Weight_Per_Unit_Weight / 10.0;
  Liquefied_Sand_Law K;
  Make_Liquefied_Sand_Law(s, K);
  return Hybrid_Diameter_Factor(D) * K.rd_Limit;
}

double Liquefied_Sand_Point(const F1_Point& P) {
  const double p = Liquefied_Sand_kN_per_m(P);
  return p * Unit_System.rd_Line_Load_Per_SI_Line_Load;
}

// The lower of the residual-strength clay resistance and the liquefied-sand
// resistance. b_Stop: fn_Eps50_at_Depth_X raised an error; F1 is then not
// stored.
double Hybrid_Liquefied_Sand_Point(const F1_Point& P, bool& b_Stop) {
  const int L = P.L;
  const double rd_Top = Soil_Layer.XLayerTop(L);
  const double rd_Bottom = Soil_Layer.XLayerBottom(L);
  // N and the residual strength run linearly from the layer top to its bottom.
  const double N = Interpolate_Linear(P.x, rd_Top, rd_Bottom, Soil_Layer.Soil_SPT_N(2 * L - 1),
                                      Soil_Layer.Soil_SPT_N(2 * L));
  const double S_Top = Soil_Layer.Soil_Residual_Strength(2 * L - 1);
  const double S_Bottom = Soil_Layer.Soil_Residual_Strength(2 * L);
  double S = 0.0;
  if (S_Top <= 0.0 && S_Bottom <= 0.0) {
    double S_psi = 0.0, S_kPa = 0.0;
    Residual_Strength_From_Blow_Count(N, S_psi, S_kPa);
    S = Unit_System.Pick(S_psi, S_kPa);
  } else {
    S = Interpolate_Linear(P.x, rd_Top, rd_Bottom, S_Top, S_Bottom);
  }
  fn_Eps50_at_Depth_X(P.x);
  if (i_Error_Number > 0) {
    b_Stop = true;
    return 0.0;
  }
  double rd_Clay = Residual_Ultimate_Resistance(S, P.b, P.gamma, P.d);  // b, d in in (US) / m (SI)
  rd_Clay /= Unit_System.rd_Line_Load_Per_SI_Line_Load;
  const double p = std::min(rd_Clay, Liquefied_Sand_kN_per_m(P));
  return p * Unit_System.rd_Line_Load_Per_SI_Line_Load;
}

// The last p of the layer's top and bottom curves, linear in depth between
// the two curves' depths; a curve without points counts 0.
double User_Curve_Point(const F1_Point& P) {
  const int j_Top = 2 * P.L - 1;
  const int j_Bottom = 2 * P.L;
  auto Last_P = [](int j) {
    const int n = std::min(User_PY_Curve.i_Number_of_Points(j), MAX_USER_PY_POINTS);
    return n < 1 ? 0.0 : User_PY_Curve.rd_P(j)(n);
  };
  const double pt = Last_P(j_Top);
  const double pb = Last_P(j_Bottom);
  return Interpolate_Linear(P.x, User_PY_Curve.rd_Curve_Depth(j_Top),
                            User_PY_Curve.rd_Curve_Depth(j_Bottom), pt, pb);
}

double Loess_Point(const F1_Point& P) {
  const double qc = Loess_Adjusted_qc(fn_qc_at_Depth_X(P.L, P.x), P.x, P.b);
  Soil_Run_State.rd_Pile_Diameter = P.b;
  return Loess_Ultimate_Resistance(qc, P.b);
}

}  // namespace

double F1_Soft_Clay(const F1_Point& P, bool&) { return Soft_Clay_Point(P, false); }
double F1_Soft_Clay_With_J(const F1_Point& P, bool&) { return Soft_Clay_Point(P, true); }
double F1_Stiff_Clay_Free_Water(const F1_Point& P, bool&) { return Stiff_Clay_Free_Water_Point(P); }
double F1_Stiff_Clay_Without_Free_Water(const F1_Point& P, bool&) {
  return Stiff_Clay_Without_Free_Water_Point(P);
}
double F1_Reese_Sand(const F1_Point& P, bool&) { return Reese_Sand_Point(P); }
double F1_API_Sand(const F1_Point& P, bool&) { return API_Sand_Point(P); }
double F1_Cemented_Silt(const F1_Point& P, bool&) { return Cemented_Silt_Point(P); }
double F1_Liquefied_Sand(const F1_Point& P, bool&) { return Liquefied_Sand_Point(P); }
double F1_Hybrid_Liquefied_Sand(const F1_Point& P, bool& b_Stop) {
  return Hybrid_Liquefied_Sand_Point(P, b_Stop);
}
double F1_User_Curves(const F1_Point& P, bool&) { return User_Curve_Point(P); }
double F1_Loess(const F1_Point& P, bool&) { return Loess_Point(P); }

void Compute_F1(int L) {
  Layering_Correction_Record& R = Layering_Correction;
  const double rd_Top = Soil_Layer.XLayerTop(L);
  const double G = Soil_Layer.XGroundSurface;
  const double rd_End = std::min(Soil_Layer.XLayerBottom(L), Pile_Property_Profile.PileLength);
  const double DeltaX = (rd_End - rd_Top) / F1_PANELS;
  if (G < 0.0 && DeltaX < 0.0)
    Messages().Line_Of("An error has occurred in the computation of F1 DeltaX in the layering computations");
  // No length of pile in the layer (a zero-thickness layer, or one below the
  // tip): nothing to integrate.
  if (!(DeltaX > 0.0)) {
    R.F1(L) = 0.0;
    return;
  }
  const double E = L == 1 ? 0.0 : R.rd_Equivalent_Depth(L);
  double rd_Sum = 0.0;
  for (int i = 0; i <= F1_PANELS; ++i) {
    F1_Point P;
    P.L = L;
    P.i = i;
    // The last point is the end of the layer exactly: rd_Top + 100 DeltaX
    // can round past it into the layer below, whose soil values differ.
    P.x = i == F1_PANELS ? rd_End : rd_Top + i * DeltaX;
    P.z = E + i * DeltaX;
    // True depth below the ground in every layer, whether the ground lies
    // below or above the pile head.
    P.d = (rd_Top - G) + i * DeltaX;
    Get_Pile_Properties_at_Depth_X(P.x < 0.0 ? 0.0 : P.x);
    P.b = Pile_Properties_at_Depth.rd_Width;
    P.gamma = fn_Avg_Unit_Weight_at_Depth_X(P.x);
    bool b_Stop = false;
    // Rock, elastic subgrade and frozen soil have no resistance counted.
    const F1_Routine Resistance = Soil_Code_Routines_Of_Layer(L).F1;
    const double p = Resistance != nullptr ? Resistance(P, b_Stop) : 0.0;
    if (b_Stop) return;
    const double rd_Weight = (i == 0 || i == F1_PANELS) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
    rd_Sum += rd_Weight * p;
  }
  R.F1(L) = DeltaX / 3.0 * rd_Sum + 0.0;  // + 0.0: a -0 integral prints as 0
}
