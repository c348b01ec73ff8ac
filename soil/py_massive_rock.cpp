// Massive rock p-y criterion ("MassRock"): the hyperbola of the Hoek-Brown based ultimate resistance and the initial modulus; its texts.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/block_reading.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"
#include "model/pile_properties.hpp"
#include "model/pile_state.hpp"
#include "soil/massive_rock_strength.hpp"
#include "soil/massive_rock_values.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/rock_values.hpp"
#include "soil/soil_state.hpp"
#include "soil/soil_values.hpp"

namespace {

constexpr double PI = 3.141592653589793;
constexpr double DEGREES_PER_RADIAN = 180.0 / PI;
constexpr double SMALL_DEFLECTION = 1.0e-14;
constexpr int ROCK_TYPES = 71;  // rock types with a Hoek-Brown mi

// What the initial modulus takes from the pile: its bending stiffness at the
// point. It changes with the nonlinear bending stiffness of the iterations,
// so it is kept apart from the rock values and can be taken again on its own.
struct Massive_Rock_Stiffness {
  double EI;   // lb-in^2 / kN-m^2
  double K_i;  // initial slope of the curve, psi / kPa
};

// Everything of one point that does not depend on the deflection.
struct Massive_Rock_Point {
  double qu, nu, mi, GSI, Ei, Em;
  bool b_Option_2;  // Em > 0: the rock mass modulus is the input value
  double E_rm;      // rock mass modulus used
  Hoek_Brown_Constants HB;
  Massive_Rock_Strength_Input In;
  Massive_Rock_Resistance R;
  Massive_Rock_Stiffness Stiffness;
};

// p = y / (y / p_u + 1 / K_i) for y > 0.
double Massive_Rock_p(const Massive_Rock_Point& S, double y) {
  if (!(y > 0.0)) return 0.0;
  return y / (y / S.R.p_u + 1.0 / S.Stiffness.K_i);
}

double Massive_Rock_Es(const Massive_Rock_Point& S, double pmult, double ymult, double y) {
  if (y < SMALL_DEFLECTION) return S.Stiffness.K_i / ymult;
  return pmult / ymult * (Massive_Rock_p(S, y) / y);
}

// First-point bending stiffness that the curve of P uses: the node's in solve
// mode; in report mode that of the first node of the first pile section whose
// bottom lies at or below the point (the last section below them all). A
// value that is not above 0 (not a number, or not yet set) gives way to the
// pile's elastic EI at the point.
double Pile_Bending_Stiffness(const PY_Point& P) {
  double EI = 0.0;
  if (P.Mode == PY_Mode::Solve) {
    EI = Node_Bending_Stiffness.EI_First_Point(P.i);
  } else {
    const int n_Sections = std::min((Pile_Property_Profile.i_Number_of_Profile_Points + 1) / 2,
                                    MAX_SECTIONS);
    int s = n_Sections;
    for (int k = 1; k <= n_Sections; ++k) {
      if (Pile_Property_Profile.Profile_Depth(2 * k) >= P.z) {
        s = k;
        break;
      }
    }
    if (s >= 1) EI = Node_Bending_Stiffness.EI_First_Point(Pile_Nodes.i_Section_First_Node(s));
  }
  if (EI > 0.0) return EI;
  Get_Pile_Properties_at_Depth_X(P.x);
  return Pile_Properties_at_Depth.rd_EI;
}

// The part of the point that follows the pile's bending stiffness EI: EI and K_i.
void Take_Massive_Rock_Stiffness(const PY_Point& P, double EI, Massive_Rock_Point& S) {
  S.Stiffness.EI = EI;
  S.Stiffness.K_i =
      Massive_Rock_Initial_Modulus(P.b, S.E_rm, S.nu, S.Stiffness.EI, Unit_System.b_US);
}

// Runtime error 284: no usable curve at the point.
bool Reject_Curve(const PY_Point& P, const Massive_Rock_Point& S) {
  const Decimal_Symbol Symbol = Run_Decimal_Symbol();
  std::string Detail = Rock_Layer_Text(P.L) + "at " + Rock_Depth_Text(P.z) +
                       " below the pile head the initial modulus K_i = " +
                       Format_E(S.Stiffness.K_i, 12, 4, Symbol) +
                       " and the ultimate resistance p_u = " + Format_E(S.R.p_u, 12, 4, Symbol) +
                       " (pile bending stiffness " + Format_E(S.Stiffness.EI, 12, 4, Symbol) +
                       ") do not form a curve.";
  Raise_Registered_Error(ERROR_MASSIVE_ROCK_CURVE, Detail, &Run_Files.Messages, &Run_Files.Report,
                         false);
  return false;
}

// The rock values of P and the strength that follows from them.
bool Take_Rock_Values(const PY_Point& P, Massive_Rock_Point& S) {
  const int L = P.L;
  const double z = P.rd_Depth_Below_Ground;
  S.In.gamma = fn_Avg_Unit_Weight_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  S.qu = fn_HB_qu_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  S.nu = fn_Poisson_Ratio_at_Depth_X(P.z, L);
  if (i_Error_Number > 0) return false;
  const int i_Rock_Type = Soil_Layer.i_Rock_Type(2 * L - 1);
  if (i_Rock_Type < 1 || i_Rock_Type > ROCK_TYPES) {
    Raise_Input_Error(ERROR_INPUT_INVALID_CODE,
                      Rock_Layer_Text(L) + "the rock type " + std::to_string(i_Rock_Type) +
                          " is not one of the rock types 1 to 71, so it has no Hoek-Brown mi.");
    return false;
  }
  S.mi = Soil_Layer.Soil_HB_mi(2 * L - 1);
  S.GSI = Soil_Layer.Soil_GSI(2 * L - 1);
  S.Ei = fn_Intact_Rock_Modulus_at_Depth_X(L, P.z);
  if (i_Error_Number > 0) return false;
  S.Em = fn_Rock_Mass_Modulus_at_Depth_X(L, P.z);
  if (i_Error_Number > 0) return false;
  S.b_Option_2 = S.Em > 0.0;
  const double rd_Ratio = (S.b_Option_2 ? S.Em : S.Ei) / S.qu;
  if (S.b_Option_2) {
    if (rd_Ratio < 10.0 || rd_Ratio > 350.0) Record_Warning(-330);
  } else if (rd_Ratio < 75.0 || rd_Ratio > 350.0) {
    Record_Warning(-331);
  }
  if (S.Ei <= 0.0 && S.Em <= 0.0) {
    Report_No_Rock_Modulus();
    return false;
  }
  // qu and gamma divide the strength formulas.
  if (!(S.qu > 0.0)) {
    return Reject_Rock_Value(
        L, P.z,
        "the uniaxial compressive strength qu is " + Format_F(S.qu, 0, 3, Run_Decimal_Symbol()),
        "qu must be above 0");
  }
  if (!(S.In.gamma > 0.0)) {
    return Reject_Rock_Value(
        L, P.z,
        "the average effective unit weight is " + Format_F(S.In.gamma, 0, 5, Run_Decimal_Symbol()),
        "it must be above 0 in massive rock");
  }
  S.E_rm = S.b_Option_2 ? S.Em : S.Ei / 100.0 * std::exp(S.GSI / 21.7);
  S.HB = Make_Hoek_Brown_Constants(S.mi, S.GSI);
  const double rd_Top = Soil_Layer.XLayerTop(L);
  const double G = Soil_Layer.XGroundSurface;
  // The socket depth is vertical, like the overburden it carries.
  S.In.qu = S.qu;
  S.In.b = P.b;
  S.In.H = P.z - rd_Top;
  S.In.sigma_rs = std::max(0.0, fn_Avg_Unit_Weight_at_Depth_X(rd_Top) * (rd_Top - G));
  if (i_Error_Number > 0) return false;
  const double z3 = rd_Top + S.In.H / 3.0;
  S.In.sigma_3 = std::max(0.0, fn_Avg_Unit_Weight_at_Depth_X(z3) * (z3 - G));
  if (i_Error_Number > 0) return false;
  S.In.sigma_3d = std::max(0.0, S.In.gamma * z);
  S.In.b_US = Unit_System.b_US;
  Compute_Massive_Rock_Resistance(S.HB, S.In, S.R);
  return true;
}

// Runtime error 284 unless K_i and p_u form a curve. The rock pre-pass of a
// case runs before the nodes of a section with nonlinear bending stiffness
// get theirs: with EI still 0, K_i is 0 and the point carries no resistance
// for now (Es = 0). The case's first pass evaluates the point again with the
// stiffness set and checks it then.
bool Check_Curve(const PY_Point& P, const Massive_Rock_Point& S) {
  const double K_i = S.Stiffness.K_i;
  const double p_u = S.R.p_u;
  const bool b_Stiffness_Not_Set = Soil_Run_State.b_In_Rock_Pre_Pass && S.Stiffness.EI == 0.0;
  const bool b_K_i_Usable = (K_i > 0.0 && std::isfinite(K_i)) || (b_Stiffness_Not_Set && K_i == 0.0);
  if (!b_K_i_Usable || !(p_u > 0.0) || !std::isfinite(p_u)) return Reject_Curve(P, S);
  return true;
}

bool Evaluate_Point(const PY_Point& P, Massive_Rock_Point& S) {
  if (!Take_Rock_Values(P, S)) return false;
  Take_Massive_Rock_Stiffness(P, Pile_Bending_Stiffness(P), S);
  return Check_Curve(P, S);
}

// A kept point in a later pass: the bending stiffness may have changed with
// the nonlinear bending stiffness of the iterations; K_i follows it, and the
// curve is checked again as an evaluation would.
bool Refresh_Stiffness(const PY_Point& P, Massive_Rock_Point& S) {
  const double EI = Pile_Bending_Stiffness(P);
  if (!(EI == S.Stiffness.EI)) Take_Massive_Rock_Stiffness(P, EI, S);
  return Check_Curve(P, S);
}

// The relative deflection gives Es; the soil-force term follows from the same
// Es, so the spring and the load of a moving soil agree.
void Store_Modulus(const PY_Point& P, const Massive_Rock_Point& S) {
  Store_Soil_Modulus(P, Massive_Rock_Es(S, P.pmult, P.ymult, Relative_Deflection(P)));
}

constexpr PY_Plot_Texts kPlotTexts = {
    "Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
    "Massive rock p-y curve depth (m), no. p-y points on curve no. ",
    "): y (in), p (lb/in), for Massive Rock",
    "): y (m),  p (kN/m),  for Massive Rock",
};

void Write_Report_Block(const PY_Point& P, const Massive_Rock_Point& S) {
  const std::string_view Stress = Unit_System.Pick("psi", "kPa");
  const std::string_view Force = Unit_System.Pick("lb/in", "kN/m");
  const Massive_Rock_Resistance& R = S.R;
  Write_PY_Title("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
  Write_PY_Integer_Line("Soil Layer Number", P.L, 10);
  Write_PY_Depth_Lines(P);
  Write_PY_Width_Line("Pile diameter", P.b);
  Write_PY_Real_Field_Line("Bending Stiffness of pile", S.Stiffness.EI, 12,
                           Unit_System.Pick("lb-in^2", "kN-m^2"));
  Write_PY_Value_Line("Uniaxial compressive strength", S.qu, 12, 3, Stress);
  Write_PY_Value_Line("Average Effective Unit Weight", Unit_System.rd_Input_Unit_Weight_Per_Unit_Weight * S.In.gamma, 12, 3,
                      Unit_System.Pick("pcf", "kN/m3"));
  Write_PY_Value_Line("Poisson's Ratio", S.nu, 12, 4);
  Write_PY_Integer_Line("Hoek-Brown Material Index, mi", static_cast<int>(S.mi), 10);
  Write_PY_Value_Line("Geological Strength Index, GSI", S.GSI, 12, 3);
  Write_PY_Real_Field_Line("Intact Rock Modulus", S.Ei, 12, Stress);
  Write_PY_Value_Line("Blast damage factor", 0.0, 12, 3);
  Write_PY_Value_Line("m_b", S.HB.m_b, 12, 3);
  Write_PY_Real_Field_Line("a", S.HB.a, 12);
  Write_PY_Real_Field_Line("s", S.HB.s, 12);
  Write_PY_Real_Field_Line(
      S.b_Option_2 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", S.E_rm, 12,
      Stress);
  Write_PY_Value_Line("H_socket", S.In.H, 12, 3, Unit_System.Pick("in", "m"));
  Write_PY_Value_Line("Effective overburden stress at rock surface", S.In.sigma_rs, 12, 3, Stress);
  Write_PY_Value_Line("Sigma at H_socket/3 for p_us", S.In.sigma_3, 12, 3, Stress);
  Write_PY_Value_Line("Sigma_1 for p_us", R.Shallow.sigma_1, 12, 3, Stress);
  Write_PY_Value_Line("Sigma_n for p_us", R.Shallow.sigma_n, 12, 3, Stress);
  Write_PY_Value_Line("Tau for p_us", R.Shallow.tau, 12, 3, Stress);
  Write_PY_Value_Line("Effective friction in radians for p_us", R.Shallow.phi, 12, 3, "rad");
  Write_PY_Value_Line("Effective friction in degrees for p_us", R.Shallow.phi * DEGREES_PER_RADIAN,
                      12, 3, "deg");
  Write_PY_Value_Line("Effective cohesion for p_us", R.Shallow.c, 12, 3, Stress);
  Write_PY_Value_Line("Theta in radians for p_us", R.theta, 12, 3, "rad");
  Write_PY_Value_Line("Beta in radians for p_us", R.beta, 12, 3, "rad");
  Write_PY_Value_Line("Ka for p_us", R.Ka, 12, 3);
  Write_PY_Value_Line("Ko for p_us", R.K0, 12, 3);
  Write_PY_Value_Line("Zo for p_us", R.Zo, 12, 3);
  const double C[5] = {R.C1, R.C2, R.C3, R.C4, R.C5};
  const char* const C_Labels[5] = {"C1", "C2", "C3", "C4", "C5"};
  for (int k = 0; k < 5; ++k) Write_PY_Real_Field_Line(C_Labels[k], C[k], 12, Force);
  Write_PY_Value_Line("Sigma_3 used for p_ud", S.In.sigma_3d, 12, 3, Stress);
  Write_PY_Value_Line("Sigma_1 for p_ud", R.Deep.sigma_1, 12, 3, Stress);
  Write_PY_Value_Line("Effective friction angle in radians for p_ud", R.Deep.phi, 12, 3, "rad");
  Write_PY_Value_Line("Effective friction angle in degrees for p_ud",
                      R.Deep.phi * DEGREES_PER_RADIAN, 12, 3, "deg");
  Write_PY_Value_Line("Effective cohesion for p_ud", R.Deep.c, 12, 3, Stress);
  Write_PY_Value_Line("Ka for p_ud", R.Ka_d, 12, 3);
  Write_PY_Value_Line("P_active", R.P_active, 12, 3, Stress);
  Write_PY_Value_Line("Maximum interface shear stress, Tau_max", R.tau_max, 12, 3, Stress);
  Write_PY_Value_Line("p_us", R.p_us, 12, 3, Force);
  Write_PY_Value_Line("p_ud", R.p_ud, 12, 3, Force);
  Write_PY_Value_Line(R.p_ud <= R.p_us ? "p_u (deep conditions control)"
                                       : "p_u (shallow conditions control)",
                      R.p_u, 12, 3, Force);
  Write_PY_Value_Line("K_i", S.Stiffness.K_i, 12, 3, Stress);
  Write_PY_Multiplier_Lines(P, 5);
  Report().Blank_Line();
  Report().Line_Of(S.b_Option_2
                       ? "Computation Option 2: Input value for rock mass modulus used in computations."
                       : "Computation Option 1: Rock mass modulus value computed internally.");
  // Deflections at which p reaches the fraction r of p_u.
  constexpr double kFractions[15] = {0.1,  0.2,   0.3,  0.4,  0.5,  0.6,  0.7, 0.8,
                                     0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};
  const double y_ref = R.p_u / S.Stiffness.K_i;
  PY_Curve_Points Curve;
  Curve.y(1) = 0.0;
  for (int j = 2; j <= 16; ++j) Curve.y(j) = y_ref / (1.0 / kFractions[j - 2] - 1.0);
  Curve.y(17) = 1.2 * Curve.y(16);
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) Curve.p(j) = Massive_Rock_p(S, Curve.y(j));
  Write_PY_Curve(P, kPlotTexts, Curve);
}

}  // namespace

void Compute_PY_Massive_Rock(int L) {
  Walk_PY_Layer_Points<Massive_Rock_Point>(L, Evaluate_Point, Store_Modulus,
                                           Write_Report_Block, Refresh_Stiffness);
}
