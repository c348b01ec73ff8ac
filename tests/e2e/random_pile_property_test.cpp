// Random layered piles through QGO, in US and SI units: every converged case balances, both unit systems agree, no NaN succeeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tests/support/pile_input.hpp"
#include "tests/support/plot_file_reader.hpp"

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

// Line 10 columns.
enum { X_COL, Y_COL, M_COL, V_COL, P_COL, EI_COL };

class Pile_Drawer {
 public:
  explicit Pile_Drawer(unsigned Seed) : Random(Seed) {}

  Pile_Spec Draw(int i_Head_Type) {
    Pile_Spec Pile;
    Pile.i_Increments = Pick({40, 50, 60, 80, 100});
    Pile.b_Cyclic = Chance(0.3);
    Pile.b_Layering = Chance(0.5);
    const double L = Round(Uniform(20.0, 80.0), 0.1);  // ft
    const double h = L / Pile.i_Increments;
    Draw_Sections(Pile, L, h);
    Draw_Layers(Pile, L);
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
      Pile.Layers.push_back(Draw_Layer(Pick({1, 2, 6, 7, 16, 17}), rd_Top, rd_Bottom));
      rd_Top = rd_Bottom;
      if (rd_Top >= rd_Bottom_All) break;
    }
  }

  Soil_Layer_Spec Draw_Layer(int i_Code, double rd_Top, double rd_Bottom) {
    Soil_Layer_Spec Layer = Make_Layer(i_Code, rd_Top, rd_Bottom, 0.0);
    for (int j = 0; j < 2; ++j) {
      Layer.rd_Gamma[j] = Uniform(40.0, 70.0);
      switch (i_Code) {
        case 1:
        case 2:
          Layer.rd_Strength[j] = Uniform(200.0, 1200.0);  // below the 1250 psf warning
          Layer.rd_Eps50[j] = Uniform(0.005, 0.02);
          Layer.rd_J[j] = Uniform(0.25, 0.5);
          break;
        case 6:
        case 7:
          Layer.rd_Strength[j] = Uniform(30.0, 38.0);
          Layer.rd_k[j] = Uniform(25.0, 150.0);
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
// (or the largest moment where that is larger).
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
  for (std::size_t k = 0; k < n; ++k) {
    const double x = Nodes[k]->Values[X_COL];
    const double r = Nodes[k]->Values[P_COL] + Node_Load(Pile, x, h, L);
    const double w = (k == 0 || k + 1 == n) ? h / 2.0 : h;
    rd_Force -= w * r;
    rd_Moment += w * (L - x) * r;
    rd_V_Scale = std::max(rd_V_Scale, std::fabs(Nodes[k]->Values[V_COL]));
    rd_M_Scale = std::max(rd_M_Scale, std::fabs(Nodes[k]->Values[M_COL]));
  }
  rd_M_Scale = std::max(rd_M_Scale, rd_V_Scale * L);
  EXPECT_LE(std::fabs(rd_Force), kBalanceTol * rd_V_Scale) << "force residual " << rd_Force;
  EXPECT_LE(std::fabs(rd_Moment), kBalanceTol * rd_M_Scale) << "moment residual " << rd_Moment;
}

// The SI records of a case in US units, column by column, agree with the US
// records within kSameTol of each column's largest magnitude.
void Expect_Same_Case(const std::vector<const Plot_File_Record*>& US,
                      const std::vector<const Plot_File_Record*>& SI) {
  ASSERT_EQ(US.size(), SI.size());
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
      if (std::fabs(a - b) > kSameTol * rd_Max) {
        ADD_FAILURE() << "node " << k + 1 << " column " << col << ": US " << a << ", SI " << b;
        return;
      }
    }
  }
}

bool All_Finite(const Plot_File_Contents& Plot) {
  for (const Plot_File_Record& R : Plot.Records)
    for (double v : R.Values)
      if (!std::isfinite(v)) return false;
  return true;
}

TEST(RandomPileProperty, ConvergedCasesBalanceAndAgreeInBothUnitSystems) {
  Pile_Drawer Drawer(20261212u);
  int i_Converged = 0;
  int i_Types_Seen[6] = {};
  for (int i = 0; i < kPiles; ++i) {
    const int i_Head_Type = 1 + i % 5;
    const Pile_Spec Pile = Drawer.Draw(i_Head_Type);
    SCOPED_TRACE("pile " + std::to_string(i) + "\n" + Pile_Input_Text(Pile, false));
    const Pile_Run US = Run_Pile(Pile, false);
    const Pile_Run SI = Run_Pile(Pile, true);
    ASSERT_EQ(US.i_Result, SI.i_Result) << US.Messages << SI.Messages;
    // A pile that ends as a success (with or without warnings) wrote only
    // numbers; one that ended with an error is only required to say so.
    if (US.i_Result > 0) {
      EXPECT_TRUE(US.i_Result == 209 || US.i_Result == 210) << US.Messages;
      continue;
    }
    for (const Pile_Run* Run : {&US, &SI}) {
      ASSERT_TRUE(Run->Plot.Errors.empty()) << Run->Plot.Error_Text();
      ASSERT_TRUE(All_Finite(Run->Plot)) << Run->Messages;
      ASSERT_EQ(Run->Plot.Case_Count(), int(Pile.Cases.size()));
    }
    for (int c = 1; c <= US.Plot.Case_Count(); ++c) {
      SCOPED_TRACE("case " + std::to_string(c));
      ++i_Converged;
      ++i_Types_Seen[Pile.Cases[c - 1].i_Type];
      Expect_Balance(Pile, US.Plot.Nodes_Of_Case(c), Pile.Cases[c - 1].rd_Thrust);
      Expect_Same_Case(US.Plot.Nodes_Of_Case(c), SI.Plot.Nodes_Of_Case(c));
    }
    if (HasFailure()) return;  // one pile's report is enough to read
  }
  // Most piles converge, and every head type is among them.
  EXPECT_GT(i_Converged, kPiles / 2);
  for (int t = 1; t <= 5; ++t) EXPECT_GT(i_Types_Seen[t], 0) << "type " << t;
}

}  // namespace
