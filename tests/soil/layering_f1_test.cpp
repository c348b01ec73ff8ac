// Layering correction: F1 of the stiff clays, liquefied sands and loess against Simpson's rule on their published resistances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "input/soil_code_traits.hpp"
#include "run/reset_list.hpp"
#include "soil/layering_correction.hpp"
#include "tests/soil/soil_fixture.hpp"

namespace {

// The profile: the ground 12 in below the pile head, the layer under test
// (layer 1 from 12 to 132 in, or layer 2 from 24 to 252 in under a thin
// layer, so that its equivalent top lies well away from its true one) among
// sands of 32 degrees, a pile 600 in long whose width runs from 20 in at the
// head to 30 in at the tip, one unit weight everywhere.
constexpr double kG = 12.0;
constexpr double kBreak2 = 252.0, kTip = 600.0;
constexpr double kGamma = 0.04;  // pci
constexpr double kLbPerInPerKNPerM = 5.710146660845636;

double Layer_Top(int L) { return L == 1 ? kG : 24.0; }
double Layer_Bottom(int L) { return L == 1 ? 132.0 : kBreak2; }
double Width(double x) { return 20.0 + 10.0 * x / kTip; }
double Linear(double x, double x1, double x2, double v1, double v2) {
  return v1 + (v2 - v1) * (x - x1) / (x2 - x1);
}

// Stiff-clay coefficients: cubics in r = z / b with their caps, which hold
// from r = 3.3 and r = 1.5 on (the cyclic cubic dips below 0.3 again).
double As(double r) {
  return r > 3.3 ? 0.6 : std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
}
double Ac(double r) {
  return r > 1.5 ? 0.3 : std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r);
}

// Liquefied sand at 150 mm with its diameter factor, kN/m, at depth s (m)
// for a pile of D (m).
double Liquefied_150(double s, double D) {
  const double u = s + 1.0;
  const double Pd = D >= 0.3 ? 3.81 * std::log(D) + 5.6 : D / 0.3 * 1.0128636155181834;
  return Pd * std::min(3e-07 * std::pow(u, 6.05) * std::pow(420.0 * std::pow(u, 0.11), 2.85 * std::pow(u, -0.41)), 15.0);
}

// Residual strength (psi) from the blow count, from the published psf fit.
double Residual_From_N(double N) {
  if (N > 16.0) return 5.15614817361111;
  const double psf = N < 5.0 ? 87.928907 * N / 5.0 : ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
  return psf / 144.0;
}

struct F1_Case {
  const char* Name;
  int i_Code;
  int L;               // 1 (from 12 to 132 in) or 2 (from 24 to 252 in)
  bool b_Cyclic;
  double rd_Cycles;
  double Top_1, Bottom_1;  // strength (psi) or qc (psi) of the layer, or residual strength
  // The ultimate resistance (lb/in) at x below the head, z the equivalent
  // and d the true depth below the ground, b the width.
  std::function<double(const F1_Case&, double x, double z, double d, double b)> p;
};

class LayeringF1 : public Soil_Test {};

// F1 is Simpson's rule over 100 panels of the layer; the integrand is
// evaluated here from the published resistance of each code, with the depth
// each term takes: the equivalent depth z for the clay resistances, the true
// depth d below the ground for the liquefied sand (scaled by gamma / 10 below
// layer 1) and the residual clay term, the depth x below the pile head for the
// loess and the soil values. N and an input residual strength run linearly by
// the distance below the layer top over its thickness.
TEST_F(LayeringF1, NewCodesIntegrateTheirPublishedResistance) {
  auto c_Of = [](const F1_Case& k, double x) {
    return Linear(x, Layer_Top(k.L), Layer_Bottom(k.L), k.Top_1, k.Bottom_1);
  };
  auto Stiff_Free_Water = [c_Of](const F1_Case& k, double x, double z, double, double b) {
    const double c = c_Of(k, x);
    const double pu = std::min((2.0 * b + 2.83 * z) * c + kGamma * b * z, 11.0 * c * b);
    const double r = z / b;
    return pu * (k.b_Cyclic ? 0.936 * Ac(r) - 0.4182 * As(r) : 1.224744872 * std::sqrt(As(r)) - 0.411 - 0.75 * As(r));
  };
  auto Stiff_Without_Free_Water = [c_Of](const F1_Case& k, double x, double z, double, double b) {
    const double c = c_Of(k, x);
    return std::min(c * b * (3.0 + kGamma * z / c + 0.5 * z / b), 9.0 * c * b);
  };
  auto Liquefied = [](const F1_Case&, double, double, double d, double b) {
    const double s = d * 0.0254 * (kGamma * 271.4471312 / 10.0);  // layer 2
    return Liquefied_150(s, b * 0.0254) * kLbPerInPerKNPerM;
  };
  auto Hybrid = [](const F1_Case& k, double x, double, double d, double b) {
    const double N = Linear(x, Layer_Top(2), kBreak2, 8.0, 20.0);
    const double S = k.Top_1 <= 0.0 ? Residual_From_N(N) : Linear(x, Layer_Top(2), kBreak2, k.Top_1, k.Bottom_1);
    const double Clay = std::min(9.0 * b * S, b * (0.5 * d / b + 3.0 + kGamma * d / S) * S);
    const double s = d * 0.0254 * (kGamma * 271.4471312 / 10.0);
    return std::min(Clay, Liquefied_150(s, b * 0.0254) * kLbPerInPerKNPerM);
  };
  auto Loess = [](const F1_Case& k, double x, double, double, double b) {
    double qc = Linear(x, kG, Layer_Bottom(1), k.Top_1, k.Bottom_1);
    if (x < 2.0 * b) qc *= x / (2.0 * b) + 0.5;
    return 0.409 * b * qc / (1.0 + 0.24 * std::log(std::max(1.0, std::fabs(k.rd_Cycles))));
  };
  const F1_Case kCases[] = {
      {"stiff clay with free water, static", SOIL_STIFF_CLAY_BW, 1, false, 0.0, 8.0, 14.0, Stiff_Free_Water},
      {"stiff clay with free water, cyclic", SOIL_STIFF_CLAY_BW, 1, true, 50.0, 8.0, 14.0, Stiff_Free_Water},
      {"stiff clay without free water", SOIL_STIFF_CLAY_AW, 2, false, 0.0, 8.0, 14.0, Stiff_Without_Free_Water},
      {"stiff clay with k", SOIL_STIFF_CLAY_AK, 2, true, 50.0, 8.0, 14.0, Stiff_Without_Free_Water},
      {"liquefied sand", SOIL_LIQUEFIED_SAND, 2, false, 0.0, 0.0, 0.0, Liquefied},
      {"hybrid, residual strength from N", SOIL_HYBRID_LIQUEFIED, 2, false, 0.0, 0.0, 0.0, Hybrid},
      {"hybrid, residual strength input", SOIL_HYBRID_LIQUEFIED, 2, false, 0.0, 0.5, 6.0, Hybrid},
      {"loess, static (one cycle)", SOIL_LOESS, 1, false, 0.0, 300.0, 500.0, Loess},
      {"loess, 20 cycles", SOIL_LOESS, 1, true, 20.0, 300.0, 500.0, Loess},
  };
  for (const F1_Case& k : kCases) {
    SCOPED_TRACE(k.Name);
    Reset_Run_State();
    Build_Soil_Code_Table();
    Analysis_Options.IUNITS = UNITS_US;
    Set_Unit_System(UNITS_US);  // as the reader sets it
    Analysis_Options.UseLayeringCorrection = true;
    Analysis_Options.Loading = k.b_Cyclic;
    Analysis_Options.rd_Number_of_Cycles = k.rd_Cycles;
    const int Codes[3] = {k.L == 1 ? k.i_Code : SOIL_SAND, k.L == 2 ? k.i_Code : SOIL_SAND, SOIL_SAND};
    const double rd_Break = k.L == 1 ? Layer_Bottom(1) : Layer_Top(2);
    Set_Layers({{Codes[0], kG, rd_Break}, {Codes[1], rd_Break, kBreak2}, {Codes[2], kBreak2, kTip}});
    Set_Points(Soil_Layer.Soil_Phi, {32.0, 32.0, 0.0, 0.0, 32.0, 32.0});
    if (k.L == 1) Set_Points(Soil_Layer.Soil_Phi, {0.0, 0.0, 32.0, 32.0, 32.0, 32.0});
    const int j = 2 * k.L - 1;
    Soil_Layer.Soil_Strength(j) = Soil_Layer.Soil_qc(j) = Soil_Layer.Soil_Residual_Strength(j) = k.Top_1;
    Soil_Layer.Soil_Strength(j + 1) = Soil_Layer.Soil_qc(j + 1) = Soil_Layer.Soil_Residual_Strength(j + 1) =
        k.Bottom_1;
    Set_Points(Soil_Layer.Soil_SPT_N, {0.0, 0.0, 8.0, 20.0, 0.0, 0.0});
    for (int i = 1; i <= 6; ++i) Soil_Layer.Soil_Unit_Weight(i) = kGamma;
    Set_Pile(kTip, 40, Width(0.0), Width(kTip));

    Compute_Layering_Correction();
    ASSERT_EQ(i_Error_Number, 0);
    const double rd_Top = Layer_Top(k.L);
    const double rd_Bottom = Layer_Bottom(k.L);
    const double E = k.L == 1 ? 0.0 : Layering_Correction.rd_Equivalent_Depth(2);
    // The stiff clays search an equivalent top away from the true one.
    if (k.L == 2 && k.i_Code <= SOIL_STIFF_CLAY_AK) {
      EXPECT_GT(std::fabs(E - (Layer_Top(2) - kG)), 5.0);
    }
    const double h = (rd_Bottom - rd_Top) / 100.0;
    double rd_Sum = 0.0;
    for (int i = 0; i <= 100; ++i) {
      const double x = rd_Top + i * h;
      const double w = (i == 0 || i == 100) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
      rd_Sum += w * k.p(k, x, E + i * h, rd_Top - kG + i * h, Width(x));
    }
    const double Expected = h / 3.0 * rd_Sum;
    ASSERT_GT(Expected, 0.0);
    EXPECT_NEAR(Layering_Correction.F1(k.L), Expected, 1e-9 * Expected);
  }
}

}  // namespace
