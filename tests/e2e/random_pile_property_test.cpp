// Random layered piles through QGO, in US and SI units: every converged case balances, both unit systems agree, no NaN succeeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tests/support/pile_input.hpp"
#include "tests/support/plot_file_reader.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// The sanitizer build runs the same piles more slowly; it draws fewer.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kPiles = 120;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kPiles = 120;
#else
constexpr int kPiles = 300;
#endif
#else
constexpr int kPiles = 300;
#endif

// The difference equations balance exactly; what is left is the rounding of
// the solution and the seven significant digits of the E15.7 plot fields,
// summed over at most 101 nodes.
constexpr double kBalanceTol = 1e-6;
// Both unit systems solve the same equations in scaled units and stop after
// a change below 1e-9 in; the plot fields keep seven digits.
constexpr double kSameTol = 1e-6;
// The convergence tolerance of the runs: the two systems may stop one
// iteration apart, so a deflection may differ by about this much; a soil
// reaction by its secant modulus p / y times it (a curve that starts steeply,
// as the deep liquefied-sand curves do, has a large secant where the
// deflection is small); a moment, a second difference of the deflections, by
// 4 EI / h^2 times it, and a shear, a third difference, by 3 EI / h^3 times
// it. (A tighter tolerance is no cure: some piles then cycle a few 1e-10 in
// apart in one system and converge in the other.)
constexpr double kConvergenceTol = 1.0e-9;  // in
// Criteria whose published constants are not exact conversions between the
// unit systems; a pile with such a layer is compared at the looser value.
// Weak rock: the straight start ends at y_A = (p_u / (2 y_rm^0.25 K_ir))^1.333,
// a length to the power 0.99975, 0.09 % apart between in and m.
constexpr double kWeakRockSameTol = 1e-3;
// Massive rock: the SI interface shear 14.23025 sqrt(qu) is the US 5.4194
// sqrt(qu) converted and rounded, 5e-6 apart.
constexpr double kMassiveRockSameTol = 1e-5;

// Line 10 columns.
enum { X_COL, Y_COL, M_COL, V_COL, P_COL, EI_COL };

class Pile_Drawer {
 public:
  explicit Pile_Drawer(unsigned Seed) : Random(Seed) {}

  Pile_Spec Draw(int i_Head_Type) {
    Pile_Spec Pile;
    Pile.rd_Convergence_Tolerance = kConvergenceTol;
    Pile.i_Increments = Pick({40, 50, 60, 80, 100});
    Pile.b_Cyclic = Chance(0.3);
    Pile.b_Layering = Chance(0.5);
    const double L = Round(Uniform(20.0, 80.0), 0.1);  // ft
    const double h = L / Pile.i_Increments;
    Draw_Sections(Pile, L, h);
    Draw_Layers(Pile, L);
    // Loess has curves for up to 10 cycles (more is input error 70).
    const bool b_Loess = std::any_of(Pile.Layers.begin(), Pile.Layers.end(),
                                     [](const Soil_Layer_Spec& S) { return S.i_Code == 14; });
    Pile.i_Cycles = b_Loess ? Pick({2, 5, 10}) : Pick({2, 5, 10, 50, 100});
    const double D = Pile.Sections.front().rd_Diameter;
    const int i_Cases = Chance(0.3) ? 2 : 1;
    for (int c = 0; c < i_Cases; ++c) Pile.Cases.push_back(Draw_Case(c == 0 ? i_Head_Type : Pick({1, 2, 3, 4, 5}), D));
    if (Chance(0.2)) {
      const double V = Uniform(200.0, 2000.0);
      Pile.Tip_Shear = {{0.0, 0.0}, {0.05, V}, {1.0, 1.5 * V}};
    }
    if (Chance(0.2)) {
      const double rd_End = Round(Uniform(2.0, L), 0.5);
      Pile.Distributed_Load = {{0.0, Uniform(5.0, 50.0)}, {rd_End, Uniform(0.0, 20.0)}};
    }
    return Pile;
  }

 private:
  std::mt19937 Random;

  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(Random); }
  bool Chance(double p) { return Uniform(0.0, 1.0) < p; }
  int Pick(std::initializer_list<int> Values) {
    const int k = std::uniform_int_distribution<int>(0, int(Values.size()) - 1)(Random);
    return Values.begin()[k];
  }
  // Depths and lengths as an engineer types them: whole tenths of a foot,
  // so that boundaries fall on node depths now and then.
  static double Round(double v, double Step) { return std::round(v / Step) * Step; }

  // 1 to 3 pipe sections; the last one at least two increments long, so that
  // the tip node and the node above it share a section.
  void Draw_Sections(Pile_Spec& Pile, double L, double h) {
    const int n = Pick({1, 1, 2, 3});
    double rd_Top = 0.0;
    for (int k = 1; k <= n; ++k) {
      double rd_Length = L - rd_Top;
      if (k < n) {
        const double rd_Room = L - rd_Top - 2.0 * h * (n - k + 1);
        rd_Length = std::max(0.5, Round(Uniform(0.2, 0.6) * rd_Room, 0.1));
        if (rd_Top + rd_Length > L - 2.0 * h) rd_Length = L - rd_Top;
      }
      const double D = Pick({12, 16, 24, 30, 36, 48});
      Pile.Sections.push_back({rd_Length, D, Round(Uniform(0.25, 0.1 * D), 0.125)});
      rd_Top += rd_Length;
      if (rd_Top >= L) break;
    }
  }

  void Draw_Layers(Pile_Spec& Pile, double L) {
    const int n = Pick({1, 2, 3, 4});
    const int i_Ground = Pick({-1, 0, 1});  // above, at, below the head
    double rd_Top = i_Ground < 0 ? -Round(Uniform(0.5, 5.0), 0.1)
                                 : (i_Ground == 0 ? 0.0 : Round(Uniform(0.5, 5.0), 0.1));
    const double rd_Bottom_All = L + Round(Uniform(0.0, 10.0), 0.1);
    for (int k = 1; k <= n; ++k) {
      double rd_Bottom = rd_Bottom_All;
      if (k < n) {
        rd_Bottom = Round(rd_Top + Uniform(0.15, 0.5) * (rd_Bottom_All - rd_Top), 0.1);
        if (k == 1 && rd_Bottom <= 0.0) rd_Bottom = 1.0;  // the first layer reaches below the head
      }
      Pile.Layers.push_back(Draw_Layer(std::uniform_int_distribution<int>(1, 17)(Random), rd_Top, rd_Bottom));
      rd_Top = rd_Bottom;
      if (rd_Top >= rd_Bottom_All) break;
    }
  }

  // Values inside the ranges of each criterion's published data, so that
  // the runs mostly go without warnings; a value of 0 where the criterion
  // derives it (eps50, k, residual strength) now and then. Effective unit
  // weights stay below 77 pcf: the default k of cemented c-phi soil changes
  // with the average unit weight at 0.04507112268518519 pci (77.88 pcf) in US
  // runs but at 12.225 kN/m3 (77.82 pcf) in SI runs, so an average between
  // the two would give the systems different curves.
  Soil_Layer_Spec Draw_Layer(int i_Code, double rd_Top, double rd_Bottom) {
    Soil_Layer_Spec Layer = Make_Layer(i_Code, rd_Top, rd_Bottom, 0.0);
    const bool b_Derive_Eps50 = Chance(0.3);
    const bool b_Derive_k = Chance(0.3);
    const int i_Field_Test = Pick({1, 2, 3, 4});
    const int i_Rock_Type = std::uniform_int_distribution<int>(1, 71)(Random);
    const bool b_Rock_Mass_Modulus = Chance(0.5);
    for (int j = 0; j < 2; ++j) {
      Layer.rd_Gamma[j] = Uniform(40.0, 70.0);
      switch (i_Code) {
        case 1:
        case 2:
          Layer.rd_Strength[j] = Uniform(200.0, 1200.0);  // below the 1250 psf warning
          Layer.rd_Eps50[j] = Uniform(0.005, 0.02);
          Layer.rd_J[j] = Uniform(0.25, 0.5);
          break;
        case 3:
        case 4:
        case 5:
          Layer.rd_Strength[j] = Uniform(1000.0, 4000.0);
          Layer.rd_Eps50[j] = b_Derive_Eps50 ? 0.0 : Uniform(0.004, 0.008);
          Layer.rd_k[j] = b_Derive_k && i_Code == 3 ? 0.0 : Uniform(200.0, 2000.0);
          break;
        case 6:
        case 7:
          Layer.rd_Strength[j] = Uniform(30.0, 38.0);
          Layer.rd_k[j] = Uniform(25.0, 150.0);
          break;
        case 8:
          break;
        case 9:
          Layer.rd_SPT_N[j] = Uniform(4.0, 20.0);
          Layer.rd_Residual[j] = b_Derive_k ? 0.0 : Uniform(100.0, 400.0);
          Layer.rd_Eps50[j] = b_Derive_Eps50 ? 0.0 : Uniform(0.01, 0.03);
          break;
        case 10:
          Layer.rd_Gamma[j] = Uniform(55.0, 75.0);
          Layer.rd_qu[j] = Uniform(100.0, 500.0);
          Layer.rd_Eir[j] = Uniform(2.0e4, 2.0e5);
          Layer.rd_RQD[j] = Uniform(0.0, 100.0);
          Layer.rd_k_rm[j] = Uniform(5.0e-5, 5.0e-4);
          break;
        case 11:
          Layer.rd_Gamma[j] = Uniform(55.0, 75.0);
          Layer.rd_qu[j] = Uniform(1000.0, 2500.0);
          break;
        case 12:
          Layer.rd_Gamma[j] = Uniform(50.0, 70.0);
          Layer.i_Field_Test[j] = i_Field_Test;
          Layer.rd_SPT_N[j] = Uniform(5.0, 30.0);
          Layer.rd_qc[j] = Uniform(200.0, 1000.0);
          Layer.rd_E_DMT[j] = Uniform(1000.0, 5000.0);
          Layer.rd_E_PMT[j] = Uniform(500.0, 3000.0);
          break;
        case 13:
          Layer.rd_Gamma[j] = Uniform(55.0, 75.0);
          Layer.rd_qu[j] = Uniform(2000.0, 10000.0);
          Layer.i_Rock_Type[j] = i_Rock_Type;
          Layer.rd_Poisson[j] = Uniform(0.15, 0.35);
          Layer.rd_GSI[j] = Uniform(30.0, 80.0);
          Layer.rd_Ei[j] = b_Rock_Mass_Modulus ? 0.0 : Uniform(1.0e6, 4.0e6);
          Layer.rd_Em[j] = b_Rock_Mass_Modulus ? Uniform(1.0e5, 1.0e6) : 0.0;
          break;
        case 14:
          Layer.rd_Gamma[j] = Uniform(50.0, 70.0);
          Layer.rd_qc[j] = Uniform(100.0, 400.0);
          break;
        case 15:
          Layer.rd_Strength[j] = Uniform(200.0, 2000.0);
          Layer.rd_Phi[j] = Uniform(25.0, 36.0);
          Layer.rd_Eps50[j] = b_Derive_Eps50 ? 0.0 : Uniform(0.005, 0.02);
          Layer.rd_k[j] = b_Derive_k ? 0.0 : Uniform(100.0, 500.0);
          break;
        case 16:
          Layer.rd_k[j] = Uniform(50.0, 500.0);
          break;
        default: {  // user p-y: a stiff start softening to a plateau
          const double k0 = Uniform(200.0, 3000.0);
          const double y1 = Uniform(0.05, 0.3);
          Layer.Curve[j] = {{0.0, 0.0}, {y1, k0 * y1}, {4.0 * y1, 2.0 * k0 * y1}, {50.0, 2.5 * k0 * y1}};
        }
      }
    }
    return Layer;
  }

  Load_Case_Spec Draw_Case(int i_Type, double D) {
    const double H = Uniform(0.2, 1.0) * 500.0 * D;  // lbs
    const double rd_Thrust = Chance(0.5) ? 0.0 : Uniform(0.0, 100000.0);
    switch (i_Type) {
      case 1: return {1, H, Uniform(-20.0, 20.0) * H, rd_Thrust};
      case 2: return {2, H, Chance(0.5) ? 0.0 : Uniform(-0.002, 0.002), rd_Thrust};
      case 3: return {3, H, Uniform(1.0e8, 1.0e10), rd_Thrust};
      case 4: return {4, Uniform(0.05, 0.5), Uniform(-10.0, 10.0) * H, rd_Thrust};
      default: return {5, Uniform(0.05, 0.5), Chance(0.5) ? 0.0 : Uniform(-0.002, 0.002), rd_Thrust};
    }
  }
};

// The distributed load that node x (in) carries, lb/in: the profile (0
// outside its points, linear between them) averaged over the node's share of
// the pile, [x - h/2, x + h/2] within [0, L] (half an increment at the ends).
double Node_Load(const Pile_Spec& Pile, double x, double h, double L) {
  const auto& Q = Pile.Distributed_Load;
  if (Q.empty()) return 0.0;
  const double lo = std::max(0.0, x - h / 2.0);
  const double hi = std::min(L, x + h / 2.0);
  double F = 0.0;
  for (std::size_t j = 0; j + 1 < Q.size(); ++j) {
    const double z1 = Q[j].first * 12.0, z2 = Q[j + 1].first * 12.0;
    const double a = std::max(lo, z1), b = std::min(hi, z2);
    if (!(a < b)) continue;
    auto q = [&](double z) { return Q[j].second + (z - z1) * (Q[j + 1].second - Q[j].second) / (z2 - z1); };
    F += (b - a) * (q(a) + q(b)) / 2.0;
  }
  return F / (hi - lo);
}

// Horizontal forces and moments about the tip of case c from its Line 10
// records (US units), with the node loads r = p + q: the tip shear less the
// head shear equals the trapezoid sum of r, and the head moment, the head
// shear over the length, the thrust through the head deflection relative to
// the tip and the trapezoid sum of (L - x) r add up to the tip moment, 0.
// Residuals relative to the largest shear and to the largest shear times L
// (or the largest moment where that is larger), or to the sums of the
// magnitudes of the terms where the soil reactions are larger and cancel (a
// rock socket): the seven digits of each field round in proportion to it.
void Expect_Balance(const Pile_Spec& Pile, const std::vector<const Plot_File_Record*>& Nodes,
                    double P) {
  const std::size_t n = Nodes.size();
  ASSERT_GE(n, 41u);
  const double L = Nodes[n - 1]->Values[X_COL];
  const double h = L / double(n - 1);
  double rd_Force = Nodes[n - 1]->Values[V_COL] - Nodes[0]->Values[V_COL];
  double rd_Moment = Nodes[0]->Values[M_COL] + L * Nodes[0]->Values[V_COL] +
                     P * (Nodes[0]->Values[Y_COL] - Nodes[n - 1]->Values[Y_COL]);
  double rd_V_Scale = 0.0, rd_M_Scale = 0.0;
  double rd_Force_Terms = 0.0, rd_Moment_Terms = 0.0;
  for (std::size_t k = 0; k < n; ++k) {
    const double x = Nodes[k]->Values[X_COL];
    const double r = Nodes[k]->Values[P_COL] + Node_Load(Pile, x, h, L);
    const double w = (k == 0 || k + 1 == n) ? h / 2.0 : h;
    rd_Force -= w * r;
    rd_Moment += w * (L - x) * r;
    rd_Force_Terms += std::fabs(w * r);
    rd_Moment_Terms += std::fabs(w * (L - x) * r);
    rd_V_Scale = std::max(rd_V_Scale, std::fabs(Nodes[k]->Values[V_COL]));
    rd_M_Scale = std::max(rd_M_Scale, std::fabs(Nodes[k]->Values[M_COL]));
  }
  rd_M_Scale = std::max({rd_M_Scale, rd_V_Scale * L, rd_Moment_Terms});
  rd_V_Scale = std::max(rd_V_Scale, rd_Force_Terms);
  EXPECT_LE(std::fabs(rd_Force), kBalanceTol * rd_V_Scale) << "force residual " << rd_Force;
  EXPECT_LE(std::fabs(rd_Moment), kBalanceTol * rd_M_Scale) << "moment residual " << rd_Moment;
}

// The SI records of a case in US units agree with the US records within
// rd_Tol of each column's largest magnitude and what the convergence
// tolerance leaves (kConvergenceTol).
void Expect_Same_Case(const std::vector<const Plot_File_Record*>& US,
                      const std::vector<const Plot_File_Record*>& SI, double rd_Tol) {
  ASSERT_EQ(US.size(), SI.size());
  ASSERT_GE(US.size(), 2u);
  const double h = US[1]->Values[X_COL] - US[0]->Values[X_COL];
  const double kLength = 1.0 / kInchToMetre;
  const double kForce = 1.0 / kPoundToKilonewton;
  const double kScale[6] = {kLength, kLength, kForce * kLength, kForce, kForce / kLength,
                            kForce * kLength * kLength};
  for (int col = X_COL; col <= EI_COL; ++col) {
    double rd_Max = 0.0;
    for (const Plot_File_Record* R : US) rd_Max = std::max(rd_Max, std::fabs(R->Values[col]));
    for (std::size_t k = 0; k < US.size(); ++k) {
      const double a = US[k]->Values[col];
      const double b = SI[k]->Values[col] * kScale[col];
      const double y = US[k]->Values[Y_COL];
      const double EI = US[k]->Values[EI_COL];
      double rd_Allowed = rd_Tol * rd_Max;
      if (col == Y_COL) rd_Allowed += kConvergenceTol;
      if (col == M_COL) rd_Allowed += 4.0 * EI / (h * h) * kConvergenceTol;
      if (col == V_COL) rd_Allowed += 3.0 * EI / (h * h * h) * kConvergenceTol;
      if (col == P_COL && y != 0.0) rd_Allowed += kConvergenceTol * std::fabs(a / y);
      if (std::fabs(a - b) > rd_Allowed) {
        ADD_FAILURE() << "node " << k + 1 << " column " << col << ": US " << a << ", SI " << b;
        return;
      }
    }
  }
}

// The US/SI tolerance of a pile: kSameTol, or the loosest of its layers'
// criteria whose constants are unit-dependent; 0 for a pile that is only
// checked for balance.
//
// Liquefied sand ("Liq Sand", "HyLiqSnd"): every case starts from the
// initial soil modulus 50000, the same number in both unit systems (lb/in2 or
// kPa), and these criteria keep a node's modulus at zero deflection, so their
// nodes enter the first iteration 6.9 times stiffer in US runs than in SI
// runs. From those starts the iterations can settle on different deflections
// (found: a moment 1 % apart, both runs converged to 1e-13 in; with the
// start converted the runs agree). Such piles are checked for balance only.
// (Their US normalized depth below the first layer also divides by 0.0368396
// pci for 10 kN/m3, 3e-7 apart, raised to powers up to 6.05: some 5e-6.)
double Same_Tolerance(const Pile_Spec& Pile) {
  double rd_Tol = kSameTol;
  for (const Soil_Layer_Spec& Layer : Pile.Layers) {
    const int i_Code = Layer.i_Code;
    if (i_Code == 8 || i_Code == 9) return 0.0;
    if (i_Code == 10) rd_Tol = std::max(rd_Tol, kWeakRockSameTol);
    if (i_Code == 13) rd_Tol = std::max(rd_Tol, kMassiveRockSameTol);
  }
  return rd_Tol;
}

bool All_Finite(const Plot_File_Contents& Plot) {
  for (const Plot_File_Record& R : Plot.Records)
    for (double v : R.Values)
      if (!std::isfinite(v)) return false;
  return true;
}

bool Is_Rock(int i_Code) { return i_Code == 10 || i_Code == 11 || i_Code == 13; }

TEST(RandomPileProperty, ConvergedCasesBalanceAndAgreeInBothUnitSystems) {
  Pile_Drawer Drawer(20261212u);
  int i_Converged = 0;
  int i_Types_Seen[6] = {};
  int i_Codes_Seen[18] = {};
  int i_Rock_Under_Soil = 0, i_Soil_Under_Rock = 0;
  for (int i = 0; i < kPiles; ++i) {
    const int i_Head_Type = 1 + i % 5;
    const Pile_Spec Pile = Drawer.Draw(i_Head_Type);
    SCOPED_TRACE("pile " + std::to_string(i) + "\n" + Pile_Input_Text(Pile, false));
    const Pile_Run US = Run_Pile(Pile, false);
    const Pile_Run SI = Run_Pile(Pile, true);
    // A warning may carry a number of its unit system (weak rock strength:
    // -3072 above 500 psi, -3074 above 3447.5 kPa); an error is the same.
    ASSERT_EQ(US.i_Result > 0, SI.i_Result > 0) << US.Messages << SI.Messages;
    // A pile that ends as a success (with or without warnings) wrote only
    // numbers; one that ended with an error is only required to say so.
    if (US.i_Result > 0) {
      ASSERT_EQ(US.i_Result, SI.i_Result) << US.Messages << SI.Messages;
      EXPECT_TRUE(US.i_Result == 209 || US.i_Result == 210) << US.Messages;
      continue;
    }
    for (const Pile_Run* Run : {&US, &SI}) {
      ASSERT_TRUE(Run->Plot.Errors.empty()) << Run->Plot.Error_Text();
      ASSERT_TRUE(All_Finite(Run->Plot)) << Run->Messages;
      // Nor does any number of the report or the plot file as written read
      // as not-a-number or infinite (p-y curves, summaries, echo included).
      ASSERT_EQ(Non_Finite_Word(Run->Report), "") << Run->Report;
      ASSERT_EQ(Non_Finite_Word(Run->Plot_Text), "") << Run->Plot_Text;
      ASSERT_EQ(Run->Plot.Case_Count(), int(Pile.Cases.size()));
    }
    const double rd_Same_Tol = Same_Tolerance(Pile);
    for (int c = 1; c <= US.Plot.Case_Count(); ++c) {
      SCOPED_TRACE("case " + std::to_string(c));
      ++i_Converged;
      ++i_Types_Seen[Pile.Cases[c - 1].i_Type];
      Expect_Balance(Pile, US.Plot.Nodes_Of_Case(c), Pile.Cases[c - 1].rd_Thrust);
      if (rd_Same_Tol > 0.0) {
        Expect_Same_Case(US.Plot.Nodes_Of_Case(c), SI.Plot.Nodes_Of_Case(c), rd_Same_Tol);
      }
    }
    for (std::size_t k = 0; k < Pile.Layers.size(); ++k) {
      ++i_Codes_Seen[Pile.Layers[k].i_Code];
      if (k == 0) continue;
      const bool b_Rock_Above = Is_Rock(Pile.Layers[k - 1].i_Code);
      const bool b_Rock_Here = Is_Rock(Pile.Layers[k].i_Code);
      if (b_Rock_Here && !b_Rock_Above) ++i_Rock_Under_Soil;
      if (!b_Rock_Here && b_Rock_Above) ++i_Soil_Under_Rock;
    }
    if (HasFailure()) return;  // one pile's report is enough to read
  }
  // Most piles converge, every head type and every soil code is among them,
  // and so are rock under soil and soil under rock.
  EXPECT_GT(i_Converged, kPiles / 2);
  for (int t = 1; t <= 5; ++t) EXPECT_GT(i_Types_Seen[t], 0) << "type " << t;
  for (int i_Code = 1; i_Code <= 17; ++i_Code) EXPECT_GT(i_Codes_Seen[i_Code], 0) << "code " << i_Code;
  EXPECT_GT(i_Rock_Under_Soil, 0);
  EXPECT_GT(i_Soil_Under_Rock, 0);
}

}  // namespace
