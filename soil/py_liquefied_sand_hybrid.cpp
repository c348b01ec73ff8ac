// Hybrid liquefied sand p-y criterion ("HyLiqSnd"): the lower of the dilative liquefied-sand curve and a residual-strength clay curve; its texts.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/cube_root.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/block_reading.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "soil/liquefied_sand_curve.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_values.hpp"

namespace {

// Each pile point in a layer is evaluated once into a Hybrid_Point, which holds the constants of
// both curves in metres and kN/m. From it, Store_Modulus takes a secant modulus at the current
// deflection, while Write_Report_Block prints the constants and 17 curve points. Both read the
// curve through Hybrid_p, which converts from and to the run's units. Evaluate_Point must succeed
// first, because the later steps test nothing again. The report case it picks decides the spacing
// of the printed points, the intersection lines and the closing note, but not the resistance
// itself.
constexpr double PRINT_KN_PER_M_TO_LB_PER_IN = 5.71014666084564;
// Used for the printed unit weights only: 10 kN/m3 gives 63.66 pcf, the figure quoted in the depth
// normalization text.
constexpr double KN_PER_M3_TO_PCF = 6.36588050287927;

// Everything of one point that does not depend on the deflection. Lengths in
// m and forces per length in kN/m, whatever the run's units.
struct Hybrid_Point {
  bool b_US;
  double b_m;          // pile width
  double gamma_SI;     // average effective unit weight, kN/m3
  double N;            // blow count (N1)60-cs at the point
  bool b_Sr_From_N;    // no residual strength in the input: it follows from N
  // In the run's units when the strength is input, with the other member left at 0; both are
  // filled when it follows from N.
  double Sr_psi, Sr_kPa;
  bool b_Eps50_Input;
  double eps50;
  double Pd;           // diameter factor
  double pu_res;       // residual ultimate resistance
  double y50, yu_res;  // residual curve
  double zn;           // normalized depth of the dilative curve
  Liquefied_Sand_Law K;
  double cap;          // the dilative curve's plateau
  double Yu_dil;       // where the dilative curve reaches it
  // These crossings and i_Case serve the report only. Hybrid_p never reads them, so a change here
  // moves the printed points but not the stored modulus.
  double y_int, p_int; // the dilative power law meets the residual parabola
  double y_3;          // the dilative power law reaches pu_res
  double y_cap;        // the residual parabola reaches the cap
  int i_Case;          // report case 1..5
};

// Needs y >= 0, since std::pow of a negative base with a non-integer C gives NaN. The factor 1000
// turns metres into the millimetres that B works with. At y equal to Yu_dil the power law still
// applies; only beyond it does the plateau take over.
double Dilative_p(const Hybrid_Point& S, double y) {
  if (y > S.Yu_dil) return S.cap;
  return S.K.A * S.Pd * std::pow(1000.0 * S.K.B * y, S.K.C);
}

// The two branches join without a step because yu_res is 8 y50: the cube root of 8 is 2, and 0.5 *
// 2 * pu_res is pu_res.
double Residual_p(const Hybrid_Point& S, double y) {
  if (y > S.yu_res) return S.pu_res;
  return 0.5 * S.pu_res * Cube_Root(y / S.y50);
}

// p (kN/m) at deflection y (m): the lower envelope of the two curves.
double Hybrid_p_SI(const Hybrid_Point& S, double y) {
  // The minimum is taken afresh at each deflection, so the governing curve can change more than
  // once along y without any case logic.
  return std::min(Dilative_p(S, y), Residual_p(S, y));
}

// p at deflection y in the run's units.
double Hybrid_p(const Hybrid_Point& S, double y) {
  return Unit_System.rd_Line_Load_Per_SI_Line_Load *
         Hybrid_p_SI(S, Unit_System.rd_Metres_Per_Length * y);
}

// Negative strength at either end of the layer stops the run with an input error. Zero passes,
// since zero at both ends is the request to derive the strength from the blow count.
bool Check_Residual_Strength(const PY_Point& P) {
  const int L = P.L;
  // Layer values are stored in pairs, top then bottom: layer 3 uses entries 5 and 6.
  const double S_Top = Soil_Layer.Soil_Residual_Strength(2 * L - 1);
  const double S_Bottom = Soil_Layer.Soil_Residual_Strength(2 * L);
  if (!(S_Top < 0.0) && !(S_Bottom < 0.0)) return true;
  std::string Detail = "Soil layer " + std::to_string(L) +
                       " (HyLiqSnd): a residual shear strength is negative; give 0 at both "
                       "points to derive it from the blow count, or a positive strength.";
  Raise_Input_Error(ERROR_INPUT_INCONSISTENT, Detail);
  return false;
}

bool Evaluate_Point(const PY_Point& P, Hybrid_Point& S) {
  const int L = P.L;
  S.b_US = Unit_System.b_US;
  const double gamma = fn_Avg_Unit_Weight_at_Depth_X(P.z);
  // The unit weight lookup reports failure through the global error number, so it is tested before
  // gamma is used; the eps50 lookup below is handled the same way.
  if (i_Error_Number > 0) return false;
  if (!Check_Residual_Strength(P)) return false;
  S.b_m = Unit_System.rd_Metres_Per_Length * P.b;
  S.gamma_SI = Unit_System.rd_SI_Unit_Weight_Per_Unit_Weight * gamma;
  S.Pd = Hybrid_Diameter_Factor(S.b_m);
  const double rd_Top = Soil_Layer.XLayerTop(L);
  const double rd_Bottom = Soil_Layer.XLayerBottom(L);
  S.N = Interpolate_Linear(P.z, rd_Top, rd_Bottom, Soil_Layer.Soil_SPT_N(2 * L - 1),
                           Soil_Layer.Soil_SPT_N(2 * L));
  const double S_Top = Soil_Layer.Soil_Residual_Strength(2 * L - 1);
  const double S_Bottom = Soil_Layer.Soil_Residual_Strength(2 * L);
  // Negative values were rejected above, so this holds only when both ends are 0. If just one end
  // is 0, the strength is interpolated from that 0 to the other end's value.
  S.b_Sr_From_N = S_Top <= 0.0 && S_Bottom <= 0.0;
  if (S.b_Sr_From_N) {
    Residual_Strength_From_Blow_Count(S.N, S.Sr_psi, S.Sr_kPa);
  } else {
    const double Sr = Interpolate_Linear(P.z, rd_Top, rd_Bottom, S_Top, S_Bottom);
    S.Sr_psi = S.b_US ? Sr : 0.0;
    S.Sr_kPa = S.b_US ? 0.0 : Sr;
  }
  const double E = fn_Eps50_at_Depth_X(P.z);
  if (i_Error_Number > 0) return false;
  S.b_Eps50_Input = E > 0.0;
  // An input of 0 or less means that eps50 follows from the blow count. N = 10 gives 0.1537 *
  // exp(-2.29), about 0.0156. The bounds take over below about N = 4.9, where 0.05 is used, and
  // above about N = 25, where 0.0005 is used.
  S.eps50 = S.b_Eps50_Input ? E : std::clamp(0.1537 * std::exp(-0.229 * S.N), 0.0005, 0.05);

  // The residual resistance at the depth below the ground, as the dilative
  // curve takes it.
  const double H = P.rd_Depth_Below_Ground;
  // Strength, width, unit weight and depth all go in with the run's units, and only the result is
  // brought to kN/m. Passing b_m or gamma_SI here would mix the two systems.
  S.pu_res = Residual_Ultimate_Resistance(Unit_System.Pick(S.Sr_psi, S.Sr_kPa), P.b, gamma, H) /
             Unit_System.rd_Line_Load_Per_SI_Line_Load;
  // With a width of 0.5 m and eps50 = 0.02, y50 is 0.025 m and the residual plateau starts at 0.2
  // m.
  S.y50 = 2.5 * S.b_m * S.eps50;
  S.yu_res = 8.0 * S.y50;

  const double H_m = Unit_System.rd_Metres_Per_Length * H;
  // In the first layer the true depth is used. Below it, the depth is that of a soil of 10 kN/m3
  // giving the same effective stress: 6 m at an average of 8 kN/m3 counts as 4.8 m.
  S.zn = L <= 1 ? H_m : H_m * S.gamma_SI / 10.0;
  Make_Liquefied_Sand_Law(S.zn, S.K);
  const double A = S.K.A, B = S.K.B, C = S.K.C;
  S.cap = S.Pd * S.K.rd_Limit;
  S.Yu_dil = S.K.Yu_mm / 1000.0;

  // Solves A Pd (1000 B y)^C = 0.5 pu_res (y / y50)^(1/3) for the y other than 0, by collecting
  // the powers of y into y^(C - 1/3) and taking logarithms. It needs C different from 1/3 and a
  // positive pu_res. Neither plateau enters the equation, so the result can lie beyond the range
  // where one or both curves still rise.
  S.y_int = std::exp(std::log(S.pu_res * std::pow(S.y50, -1.0 / 3.0) /
                              (2.0 * A * S.Pd * std::pow(1000.0, C) * std::pow(B, C))) /
                     (C - 1.0 / 3.0));
  S.p_int = A * S.Pd * std::pow(1000.0 * B * S.y_int, C);
  // The power law solved for p = pu_res; the root is in millimetres, hence the division by 1000.
  S.y_3 = std::exp(std::log(S.pu_res / (A * S.Pd * std::pow(B, C))) / C) / 1000.0;
  const double r = 2.0 * S.cap / S.pu_res;
  // Inverts the cube-root curve at p = cap. A cap of half pu_res gives r = 1 and y_cap = y50; a
  // cap equal to pu_res gives r = 2 and y_cap = 8 y50, the start of the residual plateau.
  S.y_cap = S.y50 * r * r * r;
  // The flags tell which plateau starts first, which is higher, and whether y_int lies past either
  // one, where it is no true crossing of the full curves.
  S.i_Case = Hybrid_Report_Case(S.yu_res > S.Yu_dil, S.cap > S.pu_res, S.y_int > S.Yu_dil,
                                S.y_int > S.yu_res);
  return true;
}

// The curve is read at y before the multipliers apply: pmult scales p and ymult stretches y. With
// pmult = 0.5 and ymult = 2, the modulus is a quarter of the plain secant.
void Store_Modulus(const PY_Point& P, const Hybrid_Point& S) {
  const double y = Relative_Deflection(P);
  // The curve starts flat, so its secant at y = 0 is 0: the node keeps the
  // modulus it has rather than lose its spring.
  const double rd_Es = y == 0.0 ? Node_Soil_Springs.Es(P.i) : P.pmult / P.ymult * (Hybrid_p(S, y) / y);
  Store_Soil_Modulus(P, rd_Es);
}

// Index k of the case-2 list: trunc(17 p_int / pu_res) - 1, at least 1 (the
// list then has no point below y_int other than 0) and bounded for a ratio
// that is not finite.
int Case_2_Index(const Hybrid_Point& S) {
  const double rd_k = std::trunc(17.0 * S.p_int / S.pu_res) - 1.0;
  // Written as a negated test so that NaN also gives 1. The upper bound comes before the cast
  // because converting an out-of-range double to int is undefined.
  if (!(rd_k >= 1.0)) return 1;
  return rd_k > 1.0e6 ? 1000000 : static_cast<int>(rd_k);
}

// The 17 report deflections of the case (m).
void Report_Deflections(const Hybrid_Point& S, Fixed_Array<double, 1, PY_CURVE_POINTS>& y) {
  y.Fill(0.0);
  switch (S.i_Case) {
    case 1:
    case 3:
    case 5: {
      // Sixteen even steps from 0 end where the curve becomes flat: at y_3 in case 3, where the
      // dilative curve meets the residual plateau, otherwise at Yu_dil. The last point, half as
      // far again, shows the plateau.
      const double rd_End = S.i_Case == 3 ? S.y_3 : S.Yu_dil;
      for (int j = 1; j <= 16; ++j) y(j) = (j - 1) * rd_End / 15.0;
      y(17) = 1.5 * rd_End;
      break;
    }
    case 2: {
      const int k = Case_2_Index(S);
      if (k >= 2) {
        // Points 1 to k run evenly from 0 to y_int, and those up to 15 divide the rest towards
        // yu_res. With p_int at half of pu_res, k is trunc(8.5) - 1 = 7: point 7 falls on y_int,
        // and points 8 to 15 follow in ninths of the remaining distance. The test for k >= 2 also
        // keeps k - 1 from being zero.
        for (int j = 2; j <= std::min(k, 16); ++j) y(j) = (j - 1) * S.y_int / (k - 1);
      }
      if (k < 15) {
        for (int j = k + 1; j <= 15; ++j)
          y(j) = S.y_int + (j - k) * (S.yu_res - S.y_int) / (16 - k);
      }
      // Replaces whatever the loop above put at 16 when k is 16 or more. The larger of the two
      // deflections ensures both curves are on their plateaus there.
      y(16) = std::max(S.yu_res, S.Yu_dil);
      y(17) = 1.5 * y(16);
      break;
    }
    default: {  // case 4
      // Point 9 falls on y_int and point 16 on y_cap, so both changes of the governing curve
      // appear exactly in the printed list.
      for (int j = 1; j <= 9; ++j) y(j) = (j - 1) * S.y_int / 8.0;
      for (int j = 10; j <= 15; ++j) y(j) = S.y_int + (j - 9) * (S.y_cap - S.y_int) / 7.0;
      y(16) = S.y_cap;
      y(17) = 1.5 * S.y_cap;
      break;
    }
  }
}

constexpr PY_Plot_Texts kPlotTexts = {
    "p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
    "p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
    "): y(in), p(lb/in), hybrid model for liquefied sand",
    "): y(m), p(kN/m), hybrid model for liquefied sand",
};

// A deflection (m) and a force per length (kN/m) as the report prints them.
double Print_Y(const Hybrid_Point&, double y) { return y / Unit_System.rd_Metres_Per_Length; }
// Labelled values use this fixed factor, whereas the curve table gets its p from Hybrid_p with the
// unit system's factor.
double Print_P(const Hybrid_Point& S, double p) { return S.b_US ? p * PRINT_KN_PER_M_TO_LB_PER_IN : p; }

void Write_Y_Line(const Hybrid_Point& S, std::string_view Label, double y) {
  Write_PY_Value_Line(Label, Print_Y(S, y), 12, 5, Unit_System.Pick("in", "m"));
}
void Write_P_Line(const Hybrid_Point& S, std::string_view Label, double p) {
  Write_PY_Value_Line(Label, Print_P(S, p), 12, 3, Unit_System.Pick("lb/in", "kN/m"));
}

void Write_Intersection_Lines(const Hybrid_Point& S) {
  const char* Count = S.i_Case == 2 || S.i_Case == 3 ? "=            1"
                      : S.i_Case == 4               ? "=            2"
                                                    : "=            0";
  Report().A("Number of intersection points between curves").T(56).A(Count).End_Line();
  // In case 3 the crossing is on the residual plateau, so its resistance is pu_res and its
  // deflection y_3, not y_int.
  if (S.i_Case == 2 || S.i_Case == 3) {
    Write_Y_Line(S, "Intersection point y_i", S.i_Case == 2 ? S.y_int : S.y_3);
    Write_P_Line(S, "Intersection point p_i", S.i_Case == 2 ? S.p_int : S.pu_res);
  } else if (S.i_Case == 4) {
    Write_Y_Line(S, "First intersection point y_1i", S.y_int);
    Write_P_Line(S, "First intersection point p_1i", S.p_int);
    Write_Y_Line(S, "Second intersection point y_2i", S.y_cap);
    Write_P_Line(S, "Second intersection point p_2i", S.cap);
  }
}

void Write_Report_Block(const PY_Point& P, const Hybrid_Point& S) {
  const bool b_US = S.b_US;
  Output_Unit& Out = Report();
  Out.Blank_Line();
  Out.Blank_Line();
  Out.Line_Of("p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
  Out.Line_Of(std::string_view("------------------------------------------------------------"));
  Out.Blank_Line();
  Write_PY_Depth_Lines(P);
  if (P.L > 1) Write_PY_Value_Line("Normalized depth below ground surface in meters", S.zn, 12, 3, "m");
  Write_PY_Width_Line("Pile Diameter", P.b);
  Write_PY_Value_Line("Pile Diameter in meters", S.b_m, 12, 3, "m");
  if (b_US) {
    Write_PY_Value_Line("Average Effective Unit Weight",
                        KN_PER_M3_TO_PCF * S.gamma_SI / Unit_System.rd_Input_Unit_Weight_Per_Unit_Weight,
                        12, 5, "pci");
    Write_PY_Value_Line("Average Effective Unit Weight", KN_PER_M3_TO_PCF * S.gamma_SI, 12, 3, "pcf");
  } else {
    Write_PY_Value_Line("Average Effective Unit Weight", S.gamma_SI, 12, 5, "kN/m3");
  }
  if (S.b_Sr_From_N) {
    Write_PY_Value_Line("Input value for SPT blowcount (N1)60-cs", S.N, 12, 1, Unit_System.Pick("bl/ft", "bl/0.3 m"));
    Write_PY_Value_Line("Computed value for residual shear strength",
                        Unit_System.Pick(Unit_System.rd_Soil_Stress_Per_Stress * S.Sr_psi, S.Sr_kPa),
                        12, 4, Unit_System.Pick("psf", "kPa"));
  }
  Write_PY_Value_Line(S.b_Eps50_Input ? "Input value for Epsilon_50"
                                      : "Value of Epsilon_50 computed from STP blowcount",
                      S.eps50, 12, 4);
  // A small A would lose its digits with six decimals: 0.0000012 would show as 0.000001. At 0.0001
  // or less it is printed with an exponent.
  if (S.K.A > 0.0001) {
    Write_PY_Value_Line("A Coefficient", S.K.A, 12, 6);
  } else {
    Write_PY_Exponent_Line("A Coefficient", S.K.A, 12, 5);
  }
  Write_PY_Value_Line("B Coefficient", S.K.B, 12, 6);
  Write_PY_Value_Line("C Coefficient", S.K.C, 12, 6);
  Write_PY_Value_Line("Diameter Factor Pd", S.Pd, 12, 6);
  Write_Y_Line(S, "Y50 on Residual Curve", S.y50);
  Write_Y_Line(S, "Yu on Residual Curve", S.yu_res);
  Write_P_Line(S, "Pu on Residual Curve", S.pu_res);
  Write_Y_Line(S, "Yu on Dilative Curve", S.Yu_dil);
  Write_P_Line(S, "Pu on Dilative Curve", S.cap);
  Write_Intersection_Lines(S);
  Write_P_Line(S, "Upper limit for Pu", S.cap);
  Write_PY_Multiplier_Lines(P, 5);
  Out.Blank_Line();
  if (P.L > 1) {
    Out.Line_Of("The depth of the p-y curve was normalized to the initial vertical stress divided ");
    if (b_US) {
      Out.Line_Of("by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
      Out.Blank_Line();
    } else {
      Out.Line_Of("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
    }
  }
  // Only the text depends on this limit; the curve is computed from the same law at greater
  // depths.
  if (S.zn > 6.0) {
    Out.Line_Of("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
    if (b_US) {
      Out.Line_Of("of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)");
      Out.Blank_Line();
    } else {
      Out.Line_Of("of 6.0 meters recommended by Rollins, et al. (2005)");
    }
  }
  PY_Curve_Points Curve;
  Report_Deflections(S, Curve.y);
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) {
    // Curve.y arrives in metres and must be converted before the next line, because Hybrid_p
    // expects the run's units.
    Curve.y(j) = Print_Y(S, Curve.y(j));
    Curve.p(j) = Hybrid_p(S, Curve.y(j));
  }
  Write_PY_Curve(P, kPlotTexts, Curve);
  Out.Blank_Line();
}

// The note on the governing curve, by the report case of the last output depth.
void Write_Note(int i_Case) {
  const bool b_US = Unit_System.b_US;
  Output_Unit& Out = Report();
  switch (i_Case) {
    case 1:
      Write_Lines(Out, {"NOTE: The dilative curve defines the whole p-y curve for liquefied sand ",
                        "because it underlies the residual stress curve."});
      break;
    case 2:
      Write_Lines(Out, {"NOTE: The lower section of the p-y curve is defined by dilative curve for ",
                        "liquefied sand and the upper section is defined by residual stress curve.",
                        "The intersection point of the two curves is detailed above."});
      break;
    case 3:
      Write_Lines(Out, {"NOTE: The dilative curve for liquefied sand intercepts the residual stress ",
                        b_US ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                             : "curve at a pile displacement less than 0.150 meters (150 mm).",
                        "The intersection point of the two curves is detailed above."});
      break;
    case 4:
      Write_Lines(Out, {"NOTE: The dilative and residual stress curves used to compute this p-y curve ",
                        "cross twice and the hybrid p-y curve is defined by the lower portions of the ",
                        "two curves. The first section of the p-y curve is defined by the dilative ",
                        "curve for liquefied sand, the middle section of the p-y curve is defined by ",
                        "the parabolic section of the residual strength curve, and the upper section ",
                        "of the p-y curve is defined by the peak strength of the dilative curve for ",
                        "liquefied sand. The intersection points of the two curves are detailed above."});
      break;
    default:
      break;
  }
}

}  // namespace

// The note is written once per layer, after the walk, and describes the last point reported.
// Outside report mode or after an error it is skipped. Case 5, and the initial 0 if no point was
// reported, match no note and print nothing.
void Compute_PY_Liquefied_Sand_Hybrid(int L) {
  int i_Last_Case = 0;
  Walk_PY_Layer_Points<Hybrid_Point>(
      L, Evaluate_Point, Store_Modulus, [&i_Last_Case](const PY_Point& P, const Hybrid_Point& S) {
        Write_Report_Block(P, S);
        i_Last_Case = S.i_Case;
      });
  if (i_Error_Number > 0 || Current_PY_Mode() != PY_Mode::Report) return;
  Write_Note(i_Last_Case);
}
