// Golden section reports through QGO: the concrete, cased and steel pipe sections (types 0 to 4)
// in US and SI units, compared line by line with texts built here from their layouts.
#include "tests/section/section_report_golden.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace golden;

// One bar: diameter, area, x, y in section units.
struct Bar {
  // Callers fill this by position as {d, a, x, y}, so the field order must stay. The printed row
  // of Rebar_Positions has the same order.
  double d, a, x, y;
};

// Bars of a circle (bundles of nb, clear cover c) inside diameter D, section
// units: bundle k at angle 2 pi (k - 1) / n, bundled bars touching side by side.
std::vector<Bar> Circle_Bars(double D, double c, double d, double a, int n, int nb, double Offset) {
  // Radius of the circle through the bar centres: half the diameter less the cover and half a bar.
  // For D = 36, d = 1, c = 3 in it is 17.5 - 3 = 14.5 in.
  const double R = (D - d) / 2.0 - c;
  // The arc between two bundled bars is 2 R h = d. The chord is a little shorter, so their
  // computed gap is slightly below zero, about -5e-6 m for 25 mm bars at R = 0.3625 m.
  const double h = d / (2.0 * R);  // half angle of a bar seen from the centre
  std::vector<Bar> Bars;
  for (int k = 0; k < n; ++k) {
    const double t = k * (2.0 * kPi / n);
    // The offset moves the whole cage along y and leaves x alone. A bundle size other than 1 or 2
    // adds no bars at all.
    if (nb == 1) Bars.push_back({d, a, R * std::cos(t), R * std::sin(t) + Offset});
    if (nb == 2) {
      // The bar at the smaller angle comes first, so the two bars of a bundle get consecutive
      // numbers in the report. The spacing search names bars by these numbers.
      Bars.push_back({d, a, R * std::cos(t - h), R * std::sin(t - h) + Offset});
      Bars.push_back({d, a, R * std::cos(t + h), R * std::sin(t + h) + Offset});
    }
  }
  return Bars;
}

// Clear gap between neighbouring bundles of a circle: the chord of the angle
// between them less the bar diameter.
double Bundle_Gap(double D, double c, double d, int n, int nb) {
  const double R = (D - d) / 2.0 - c;
  // With bundles of two, the facing bars of neighbouring bundles sit at t + h and at the next t -
  // h, so the free angle shrinks by 2 h = d / R. Ten bundles of 25 mm bars at R = 0.3625 m leave
  // about 0.175 m; twelve single 1 in bars at R = 14.5 in leave 29 sin(15 deg) - 1 = 6.506 in.
  const double rd_Angle = 2.0 * kPi / n - (nb == 2 ? d / R : 0.0);
  return 2.0 * R * std::sin(rd_Angle / 2.0) - d;
}

// Cosines and sines of right angles leave rounding residue, such as 14.5 cos(pi/2) near 1e-15.
// Such coordinates print as a plain zero, since the digits of the residue carry no meaning.
std::string Coordinate(double v) {
  return std::fabs(v) <= 9.9999e-6 ? Format_F(0.0, 12, 5) : Real12(v);
}

// The bar positions block of a drilled shaft.
void Rebar_Positions(Text& E, const std::vector<Bar>& Bars, bool b_Circle, double Aggregate,
                     const Units& U) {
  // A section without bars has no positions block, heading included.
  if (Bars.empty()) return;
  E.Line("Reinforcing Bar Dimensions and Positions Used in Computations:").Blank();
  E.Line("     Bar          Bar Diam.      Bar Area          X              Y     ");
  E.Line(U.b_SI ? "    Number         meters         sq. m.         meters         meters  "
                : "    Number         inches         sq. in.        inches         inches  ");
  E.Line("  ----------     ----------     ----------     ----------     ----------");
  for (std::size_t k = 0; k < Bars.size(); ++k) {
    const Bar& b = Bars[k];
    E.Line(Format_I(static_cast<long long>(k + 1), 7) + std::string(8, ' ') + Real12(b.d) + "   " +
           Real12(b.a) + "   " + Coordinate(b.x) + "   " + Coordinate(b.y));
  }
  E.Blank().Blank();
  E.Line(b_Circle ? "NOTE: The positions of the above rebars were computed by Quarn"
                  : "NOTE: The positions of the above rebars were input by the user");
  E.Blank();
  // A single bar has no pair to measure, so the block ends after the note.
  if (Bars.size() < 2) return;
  // The least clear spacing above 1e-4 (touching bars do not count), the
  // first pair in the order (1, 2), (1, 3), ... winning a tie.
  double s = 0.0;
  std::size_t i = 0, j = 0;
  for (std::size_t p = 0; p < Bars.size(); ++p)
    for (std::size_t q = p + 1; q < Bars.size(); ++q) {
      // Distance of the centres less half of both diameters, which also holds for bars of
      // different size.
      const double g = std::sqrt((Bars[p].x - Bars[q].x) * (Bars[p].x - Bars[q].x) +
                                 (Bars[p].y - Bars[q].y) * (Bars[p].y - Bars[q].y)) -
                       0.5 * (Bars[p].d + Bars[q].d);
      // j == 0 means that no pair has been taken yet; a taken pair has j of at least 2. The strict
      // comparison keeps the earlier of two equal pairs.
      if (g > 1e-4 && (j == 0 || g < s)) {
        s = g;
        i = p + 1;
        j = q + 1;
      }
    }
  // s is in section units, so SI turns metres into millimetres here, while US prints inches as
  // they are.
  E.Line("Minimum spacing between any two bars not equal to zero = " +
         (U.b_SI ? Format_F(1000.0 * s, 6, 2) + " millimeters" : Format_F(s, 6, 3) + " inches"));
  E.Line("between bars " + std::to_string(i) + " and " + std::to_string(j) + ".").Blank();
  // An aggregate size of 0, as in the listed-bar shaft, drops the ratio line and so also avoids a
  // division by zero.
  if (Aggregate != 0.0)
    E.Line("Ratio of bar spacing to maximum aggregate size = " + Format_F(s / Aggregate, 0, 2))
        .Blank();
}

// Concrete parameters of the capacities in section units (ksi or kPa).
struct Capacity_Concrete {
  double Ec, Eps_Fracture;
};
// Takes f'c as input (psi or kPa), applies the square-root formulas in psi, where their factors
// hold, and converts the results back. US example: f'c = 4000 psi gives Ec = 3605 ksi, a rupture
// stress of -0.474 ksi, a peak strain of 0.001886 and a fracture strain of about -1.154e-4.
Capacity_Concrete Capacity_Parameters(double fc_Input, const Units& U) {
  // psi per kPa as the capacities take it.
  const double rd_Psi = U.b_SI ? fc_Input * 0.145037738 : fc_Input;
  // Ends in ksi for US and kPa for SI, the same units that U.S gives. The strains below divide
  // stresses by one another and come out wrong if the two differ.
  const double rd_Back = U.b_SI ? 1.0 / 0.145037738 : 0.001;  // psi to kPa or ksi
  const double Ec = 57000.0 * std::sqrt(rd_Psi) * rd_Back;
  const double Fr = -7.5 * std::sqrt(rd_Psi) * rd_Back;
  const double fc = U.S(fc_Input);
  const double Eps0 = 1.7 * fc / Ec;
  return {Ec, -Eps0 * (1.0 - std::sqrt(1.0 + Fr / fc))};
}

// Reinforcing bars of types 0 to 3: yield stress and modulus as input.
struct Rebar {
  // In psi or kPa. Capacity formulas must pass both through U.S first, which makes 60000 psi into
  // 60 ksi; the property lines of the report print them unscaled.
  double Fy, Es;
};
Rebar Rebar_Of(const Units& U) {
  return U.b_SI ? Rebar{420000.0, 200000000.0} : Rebar{60000.0, 29000000.0};
}

// A circle cage in input units: bundles, bars per bundle, diameter, area, cover, offset.
struct Cage {
  // Lengths are in inches or mm and the area in sq. in. or mm2. Code that computes with them
  // converts through U.L and U.A, while Input writes them as they stand.
  int n, nb;
  double d, a, Cover, Offset;
  // The records are read by position, so their order is fixed: yield stress, modulus, bundles,
  // bars per bundle, diameter, area, cover, offset.
  std::string Input(const Rebar& B) const {
    return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n" + Units::N(B.Fy) +
           "\n" + Units::N(B.Es) + "\n" + std::to_string(n) + "\n" + std::to_string(nb) + "\n" +
           Units::N(d) + "\n" + Units::N(a) + "\n" + Units::N(Cover) + "\n" + Units::N(Offset) +
           "\n";
  }
};

// Capacities of a rectangle or round shaft of gross area Ag with bars As:
// 0.85 f'c (Ag - As) + fy As, the cracking load and -fy As.
void Concrete_Capacities(Text& E, const Concrete& C, const Rebar& B, double Gross, double As,
                         const Units& U) {
  // Gross and As come in section units, but C and B in input units, and those are converted here.
  // The US rectangle has Gross = 864 and As = 3.58 sq. in.: 0.85 * 4 * 860.42 + 60 * 3.58 = 3140.2
  // kips.
  const Capacity_Concrete P = Capacity_Parameters(C.fc, U);
  const double fc = U.S(C.fc), Fy = U.S(B.Fy), Es = U.S(B.Es);
  E.Head("Axial Structural Capacities:");
  E.Cap("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", 0.85 * fc * (Gross - As) + Fy * As,
        U);
  // Steel and concrete share one strain at cracking, so the stiffness sum times the fracture
  // strain is the load. That strain is negative, which makes the load negative as tension: about
  // -370 kips for the US rectangle.
  E.Cap("Tensile Load for Cracking of Concrete", (Es * As + P.Ec * (Gross - As)) * P.Eps_Fracture,
        U);
  E.Cap("Nominal Axial Tensile Capacity", -Fy * As, U);
  E.Blank().Blank();
}

// Rectangle 36 x 24 in (900 x 600 mm) with four listed bars of two sizes.
Golden_Case Rectangular(const Units& U) {
  const double Depth = U.b_SI ? 900.0 : 36.0, Width = U.b_SI ? 600.0 : 24.0;
  // The length is in feet or metres and does not go through U.L, unlike the SI cross-section
  // sizes, which are in mm.
  const double Length = U.b_SI ? 12.0 : 40.0;
  const Concrete& C = Concrete_Of(U);
  const Rebar B = Rebar_Of(U);
  struct Listed {
    // The index is an input of its own beside the running number. The values 1, 2, 5, 7 make the
    // two columns of the details table differ from the third row on.
    int Index;
    double d, a, x, y;
  };
  const std::vector<Listed> Bars_In = U.b_SI ? std::vector<Listed>{{1, 28.65, 645.0, -225, -375},
                                                                   {2, 28.65, 645.0, 225, -375},
                                                                   {5, 25.0, 500.0, -225, 375},
                                                                   {7, 25.0, 500.0, 225, 375}}
                                             : std::vector<Listed>{{1, 1.128, 1.0, -9, -15},
                                                                   {2, 1.128, 1.0, 9, -15},
                                                                   {5, 1.0, 0.79, -9, 15},
                                                                   {7, 1.0, 0.79, 9, 15}};
  // The leading 0 is the section type. The 4 at the end counts the bar records that the loop below
  // appends and must change together with Bars_In.
  std::string In = "0\n" + Units::N(Length) + "\n0\n" + Units::N(Depth) + "\n" + Units::N(Width) +
                   "\n" + C.Input() +
                   "Rebar Arrangement Not Same As Section Above\n"
                   "Rebar in noncircular pattern\n" +
                   Units::N(B.Fy) + "\n" + Units::N(B.Es) + "\n4\n";
  double As = 0.0;
  for (std::size_t k = 0; k < Bars_In.size(); ++k) {
    const Listed& b = Bars_In[k];
    In += std::to_string(k + 1) + " " + std::to_string(b.Index) + " " + Units::N(b.d) + " " +
          Units::N(b.a) + " " + Units::N(b.x) + " " + Units::N(b.y) + "\n";
    // The input record keeps the units of the input, while the sum is in section units: 2290 mm2
    // becomes 0.00229 sq. m.
    As += U.A(b.a);
  }
  const double Dp = U.L(Depth), W = U.L(Width);
  const double Gross = Dp * W;
  Text E;
  E.T = Section_Heading("Dimensions and Properties of Rectangular Concrete Pile:");
  Length_Line(E, Length, U);
  E.Value("Depth of Section", Dp, U.Len()).Value("Width of Section", W, U.Len());
  Bar_Count(E, Bars_In.size());
  E.Value("Yield Stress of Reinforcing Bars", B.Fy, U.Stress_Report());
  E.Value("Modulus of Elasticity of Reinforcing Bars", B.Es, U.Stress_Report());
  E.Value("Compressive Strength of Concrete", C.fc, U.Stress_Report());
  // This line shows the same rupture stress as the concrete properties block, so it converts with
  // kKPaPerPsi as that block does, not with the factor of Capacity_Parameters.
  const double fc_psi = U.b_SI ? C.fc / kKPaPerPsi : C.fc;
  E.Value("Modulus of Rupture of Concrete", -7.5 * std::sqrt(fc_psi) * (U.b_SI ? kKPaPerPsi : 1.0),
          U.Stress_Report());
  E.Value("Gross Area of Pile", Gross, U.Area());
  E.Value("Total Area of Reinforcing Steel", As, U.Area());
  E.Value("Area Ratio of Steel Reinforcement", 100.0 * As / Gross, "percent");
  Concrete_Capacities(E, C, B, Gross, As, U);
  E.Line("Reinforcing Bar Details:").Blank();
  E.Line(
      "   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar "
      "Y");
  const std::string L = U.Len();
  std::string Units_Line = "  Number           Index";
  // Pads the line so that s starts at the given column, counted from 1. The line must still be
  // shorter than that column, or the unsigned subtraction wraps to a huge length; hence calls go
  // from left to right.
  auto Tab = [&](std::size_t Column, const std::string& s) {
    Units_Line += std::string(Column - 1 - Units_Line.size(), ' ') + s;
  };
  Tab(38, L), Tab(53, U.Area()), Tab(73, L), Tab(89, L);
  E.Line(Units_Line);
  E.Line(
      "----------     ------------     ------------     ------------     ------------     "
      "------------");
  for (std::size_t k = 0; k < Bars_In.size(); ++k) {
    const Listed& b = Bars_In[k];
    // Fixed widths: the number ends in column 5, the index in column 22, and each value below
    // takes 17 more with its blanks.
    std::string Row = Format_I(static_cast<long long>(k + 1), 5) + Format_I(b.Index, 17) + "     ";
    for (double v : {U.L(b.d), U.A(b.a), U.L(b.x), U.L(b.y)}) Row += "     " + Format_F(v, 12, 6);
    E.Line(Row);
  }
  return {"rectangle", U, In, E.T, {Concrete_Properties(C, false, U), kPlainCodes}};
}

// Round shaft 36 in (900 mm): a cage on a circle with a cage offset (US) or
// bundles of two (SI); or four bars given one by one and no aggregate size.
Golden_Case Shaft(const Units& U, bool b_Listed) {
  const double D_In = U.b_SI ? 900.0 : 36.0, Length = U.b_SI ? 12.0 : 40.0;
  const Cage K = U.b_SI ? Cage{10, 2, 25.0, 500.0, 75.0, 0.0} : Cage{12, 1, 1.0, 0.79, 3.0, 0.5};
  // A copy instead of a reference, because the listed variant replaces the aggregate size by 0.
  const Concrete C = b_Listed ? Concrete{Concrete_Of(U).fc, 0.0} : Concrete_Of(U);
  const Rebar B = Rebar_Of(U);
  const double D = U.L(D_In), d = U.L(K.d), a = U.A(K.a), c = U.L(K.Cover);
  const double Agg = U.L(C.Aggregate);
  // The cage is built in both variants; the listed variant replaces it and its input text below.
  std::vector<Bar> Bars = Circle_Bars(D, c, d, a, K.n, K.nb, U.L(K.Offset));
  std::string Rebar_Input = K.Input(B);
  if (b_Listed) {
    // Corners of a square of side 20 in (500 mm); the last bar is larger.
    const double e = U.b_SI ? 250.0 : 10.0, d1 = U.b_SI ? 25.0 : 1.0, d4 = U.b_SI ? 32.0 : 1.27;
    const double a1 = U.b_SI ? 500.0 : 0.79, a4 = U.b_SI ? 800.0 : 1.27;
    // x changes first, so bars 2 and 4 share x = e and bars 3 and 4 share y = e. In US the least
    // gap is 20 - (1 + 1.27) / 2 = 18.865 in, reached by (2, 4) and (3, 4), and the report names 2
    // and 4.
    const double XY[4][2] = {{-e, -e}, {e, -e}, {-e, e}, {e, e}};
    Rebar_Input = "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n" +
                  Units::N(B.Fy) + "\n" + Units::N(B.Es) + "\n4\n";
    // Without this the cage bars would stay in the list and enter the bar count, the steel area
    // and the positions.
    Bars.clear();
    for (int k = 0; k < 4; ++k) {
      const double dk = k == 3 ? d4 : d1, ak = k == 3 ? a4 : a1;
      Rebar_Input += std::to_string(k + 1) + " " + std::to_string(k + 1) + " " + Units::N(dk) +
                     " " + Units::N(ak) + " " + Units::N(XY[k][0]) + " " + Units::N(XY[k][1]) +
                     "\n";
      Bars.push_back({U.L(dk), U.A(ak), U.L(XY[k][0]), U.L(XY[k][1])});
    }
  }
  const std::string In =
      "1\n" + Units::N(Length) + "\n0\n" + Units::N(D_In) + "\n" + C.Input() + Rebar_Input;
  double As = 0.0;
  // Summed from the bars, so it fits both variants: 12 * 0.79 = 9.48 sq. in. for the US cage and 3
  // * 0.79 + 1.27 = 3.64 sq. in. for the listed bars.
  for (const Bar& b : Bars) As += b.a;
  const double Gross = kPi * D * D / 4.0;
  const double s = Bundle_Gap(D, c, d, K.n, K.nb);
  Text E;
  E.T = Section_Heading("Dimensions and Properties of Drilled Shaft (Bored Pile):");
  Length_Line(E, Length, U);
  E.Value("Shaft Diameter ", D, U.Len());
  // Cover and bar spacing are inputs or results of a cage, so the listed variant has no lines for
  // them.
  if (!b_Listed) E.Value("Concrete Cover Thickness", c, U.Len());
  Bar_Count(E, Bars.size());
  E.Value("Yield Stress of Reinforcing Bars", B.Fy, U.Stress_Report());
  E.Value("Modulus of Elasticity of Reinforcing Bars", B.Es, U.Stress_Report());
  E.Value("Gross Area of Shaft", Gross, U.Area())
      .Value("Total Area of Reinforcing Steel", As, U.Area());
  E.Ratio("Area Ratio of Steel Reinforcement ", 100.0 * As / Gross, " percent");
  // Also keeps the ratio away from the listed variant, where Agg is 0. The US cage gives 6.506 /
  // 0.75 = 8.67.
  if (!b_Listed) {
    E.Value("Edge-to-Edge Bar Spacing", s, U.Len())
        .Value("Maximum Concrete Aggregate Size", Agg, U.Len());
    E.Ratio("Ratio of Bar Spacing to Aggregate Size", s / Agg, "");
  }
  // Listed bars read no offset; its line stands all the same.
  E.Value("Offset of Center of Rebar Cage from Center of Pile", b_Listed ? 0.0 : U.L(K.Offset),
          U.Len());
  Concrete_Capacities(E, C, B, Gross, As, U);
  Rebar_Positions(E, Bars, !b_Listed, Agg, U);
  return {b_Listed ? "drilled shaft, listed bars" : "drilled shaft",
          U,
          In,
          E.T,
          {Concrete_Properties(C, false, U), kPlainCodes}};
}

// Steel ring of outer diameter D and wall t: area pi t (D - t), inertia
// pi/64 (D^2 + Di^2)(D + Di)(D - Di).
double Ring_Area(double D, double t) { return kPi * t * (D - t); }
// The factored form of D^4 - Di^4 avoids subtracting two nearly equal fourth powers of a thin
// wall. For 24 x 0.5 in: pi/64 * 1105 * 47 * 1 = 2549 in^4.
double Ring_Inertia(double D, double t) {
  const double Di = D - 2.0 * t;
  return kPi / 64.0 * (D * D + Di * Di) * (D + Di) * (D - Di);
}

// Casing 36 x 0.5 in (900 x 12 mm); type 3 adds a core 12 x 0.5 in, filled
// in US (with bars), or 300 x 10 mm hollow in SI (no bars).
Golden_Case Cased(const Units& U, bool b_Core) {
  const double D_In = U.b_SI ? 900.0 : 36.0, t_In = U.b_SI ? 12.0 : 0.5;
  const double Fyc_In = U.b_SI ? 250000.0 : 36000.0, Ec_In = U.b_SI ? 200000000.0 : 29000000.0;
  const double Dc_In = U.b_SI ? 300.0 : 12.0, tc_In = U.b_SI ? 10.0 : 0.5;
  const double Length = U.b_SI ? 12.0 : 40.0;
  // Only the hollow-core SI case has no bars; the plain casing has them in both unit systems.
  const bool b_Bars = !(b_Core && U.b_SI);
  // Also true for the US casing without a core, so it has a meaning only together with b_Core.
  const bool b_Filled = !U.b_SI;
  const Cage K = U.b_SI ? Cage{12, 1, 25.0, 500.0, 75.0, 0.0} : Cage{12, 1, 1.0, 0.79, 3.0, 0.0};
  const Concrete& C = Concrete_Of(U);
  const Rebar B = Rebar_Of(U);
  // The sign of type 3 chooses the core: 3 is filled with concrete, -3 is hollow.
  std::string In = std::string(b_Core ? (b_Filled ? "3" : "-3") : "2") + "\n" + Units::N(Length) +
                   "\n0\n" + Units::N(D_In) + "\n" + Units::N(t_In) + "\n" + Units::N(Fyc_In) +
                   "\n" + Units::N(Ec_In) + "\n";
  // The core takes the yield stress and modulus of the casing, which is why the formulas below use
  // Fyc and Esc for both.
  if (b_Core)
    In += Units::N(Dc_In) + "\n" + Units::N(tc_In) + "\n" + Units::N(Fyc_In) + "\n" +
          Units::N(Ec_In) + "\n";
  In += C.Input() + (b_Bars ? K.Input(B) : "No rebar\n");
  const double D = U.L(D_In), t = U.L(t_In), Dc = U.L(Dc_In), tc = U.L(tc_In);
  const double d = U.L(K.d), a = U.A(K.a), c = U.L(K.Cover), Agg = U.L(C.Aggregate);
  // Zero bars make As zero, and the steel terms of the bars then drop out of the areas and
  // capacities without a branch.
  const int N = b_Bars ? K.n * K.nb : 0;
  const double As = N * a, Gross = kPi * D * D / 4.0, Casing = Ring_Area(D, t);
  const double Core = b_Core ? Ring_Area(Dc, tc) : 0.0;
  // The cover counts from the inner face of the casing, so the cage is laid out in D - 2t. In US
  // that is 35 in, R = 14 in and a gap of 28 sin(15 deg) - 1 = 6.247 in. Without bars the value is
  // computed but not printed.
  const double s = Bundle_Gap(D - 2.0 * t, c, d, K.n, K.nb);
  Text E;
  E.T = Section_Heading(
      !b_Core ? "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:"
      : b_Filled
          ? "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:"
          : "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:");
  Length_Line(E, Length, U);
  E.Value(b_Core ? "Outside Diameter of Casing" : "Outer Diameter of Casing", D, U.Len());
  if (b_Bars) E.Value("Concrete Cover Thickness Inside Casing", c, U.Len());
  E.Value("Casing Wall Thickness", t, U.Len());
  E.Value("Moment of Inertia of Steel Casing", Ring_Inertia(D, t), U.Inertia());
  // Both lambdas append to E when called, so the place of the call sets the place of the lines in
  // the report.
  auto Spacing = [&] {
    E.Value("Edge-to-Edge Bar Spacing", s, U.Len())
        .Value("Maximum Concrete Aggregate Size", Agg, U.Len());
    E.Ratio("Ratio of Bar Spacing to Aggregate Size", s / Agg, "");
    // Both cages of this function have offset 0 and one bar per bundle. The 0.0 here, and the 1
    // and 0.0 in the call of Rebar_Positions below, repeat that and must follow any change of K.
    E.Value("Offset of Center of Rebar Cage from Center of Pile", 0.0, U.Len());
  };
  auto Bar_Materials = [&] {
    E.Value("Yield Stress of Reinforcing Bars", B.Fy, U.Stress_Report());
    E.Value("Modulus of Elasticity of Reinforcing Bars", B.Es, U.Stress_Report());
  };
  if (!b_Core) {
    E.Value("Yield Stress of Casing", Fyc_In, U.Stress_Report());
    E.Value("Elastic Modulus of Casing", Ec_In, U.Stress_Report());
    Bar_Count(E, N);
    E.Value("Area of Single Reinforcing Bar", a, U.Area());
    Spacing();
    Bar_Materials();
    E.Value("Gross Area of Pile", Gross, U.Area());
    E.Value("Area of Concrete", Gross - Casing - As, U.Area());
    E.Value("Cross-sectional Area of Steel Casing", Casing, U.Area());
    E.Value("Area of All Steel (Casing and Bars)", Casing + As, U.Area());
    E.Ratio("Area Ratio of All Steel to Gross Area of Pile", 100.0 * (Casing + As) / Gross,
            " percent");
  } else {
    E.Value("Outside Diameter of Core", Dc, U.Len()).Value("Core Wall Thickness", tc, U.Len());
    E.Value("Moment of Inertia of Steel Core", Ring_Inertia(Dc, tc), U.Inertia());
    E.Value("Yield Stress of Casing", Fyc_In, U.Stress_Report());
    E.Value("Elastic Modulus of Casing", Ec_In, U.Stress_Report());
    E.Value("Yield Stress of Core", Fyc_In, U.Stress_Report());
    E.Value("Elastic Modulus of Core", Ec_In, U.Stress_Report());
    Bar_Count(E, N);
    if (N > 0) {
      E.Value("Area of Single Reinforcing Bar", a, U.Area())
          .Value("Area of All Reinforcing Bars", As, U.Area());
      Spacing();
      Bar_Materials();
    }
    // A filled core displaces concrete only by its steel ring, a hollow one by its full outer
    // circle, steel included. SI: 0.63617 - 0.03348 - 0.07069 = 0.53201 sq. m.
    const double Concrete_Area = Gross - As - Casing - (b_Filled ? Core : kPi * Dc * Dc / 4.0);
    E.Value("Gross Area of Pile", Gross, U.Area())
        .Value("Area of Concrete", Concrete_Area, U.Area());
    E.Value("Cross-sectional Area of Steel Casing", Casing, U.Area());
    E.Value("Cross-sectional Area of Steel Core", Core, U.Area());
    E.Value("Area of All Steel (Casing, Core, and Bars)", As + Casing + Core, U.Area());
    E.Ratio("Area Ratio of All Steel to Gross Area", 100.0 * (As + Casing + Core) / Gross,
            " percent");
    E.Blank().Line(b_Filled ? "Note that the core is assumed to be filled with concrete."
                            : "Note that the core is assumed to be void of concrete.");
  }
  // Capacities: the concrete inside the casing less the bars and the core
  // steel (a hollow core takes out its whole circle).
  const Capacity_Concrete P = Capacity_Parameters(C.fc, U);
  const double fc = U.S(C.fc), Fy = U.S(B.Fy), Es = U.S(B.Es), Fyc = U.S(Fyc_In), Esc = U.S(Ec_In);
  const double Inside = kPi * (D - 2.0 * t) * (D - 2.0 * t) / 4.0;
  const double Core_Out = b_Core ? (b_Filled ? Core : kPi * Dc * Dc / 4.0) : 0.0;
  // Equals the concrete area printed above, since Inside is the gross area less the casing ring.
  // The US casing without a core has 952.63 sq. in.
  const double Ac = Inside - Core_Out - As;
  E.Head("Axial Structural Capacities:");
  // Steel counts with its full yield stress, concrete with 0.85 f'c. US casing without a core: 36
  // * 55.76 + 60 * 9.48 + 3.4 * 952.63 = about 5815 kips.
  E.Cap("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As",
        Fyc * Casing + Fyc * Core + Fy * As + 0.85 * fc * Ac, U);
  E.Cap("Tensile Load for Cracking of Concrete",
        (Esc * Casing + Esc * Core + Es * As + P.Ec * Ac) * P.Eps_Fracture, U);
  // Concrete carries nothing here, so only the yield forces of the steel remain, with the sign of
  // tension.
  E.Cap("Nominal Axial Tensile Capacity", -(Fyc * Casing + Fyc * Core + Fy * As), U);
  E.Blank().Blank();
  if (b_Bars) Rebar_Positions(E, Circle_Bars(D - 2.0 * t, c, d, a, K.n, 1, 0.0), true, Agg, U);
  // The casing and core stress columns, 10 and 11, stand before the run code 9, because
  // Table_Heading adds no gap after code 9 and expects it last.
  const std::vector<int> Codes = b_Core ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}
                                        : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
  return {
      b_Core ? "casing and core" : "casing", U, In, E.T, {Concrete_Properties(C, false, U), Codes}};
}

// Steel pipe 24 x 0.5 in (610 x 12 mm).
Golden_Case Pipe(const Units& U) {
  const double D_In = U.b_SI ? 610.0 : 24.0, t_In = U.b_SI ? 12.0 : 0.5;
  const double Fy_In = U.b_SI ? 250000.0 : 36000.0, E_In = U.b_SI ? 200000000.0 : 29000000.0;
  const double Length = U.b_SI ? 12.0 : 40.0;
  // Type 4 has no concrete or bar records; the input ends with the steel's yield stress and
  // modulus.
  const std::string In = "4\n" + Units::N(Length) + "\n0\n" + Units::N(D_In) + "\n" +
                         Units::N(t_In) + "\n" + Units::N(Fy_In) + "\n" + Units::N(E_In) + "\n";
  const double D = U.L(D_In), t = U.L(t_In), Di = D - 2.0 * t, Fy = U.S(Fy_In), Es = U.S(E_In);
  const double A = Ring_Area(D, t), I = Ring_Inertia(D, t);
  // Plastic modulus of a thin-walled ring: the first moment of both halves,
  // 4 (r^3 - ri^3) / 3 with radii r and ri.
  const double Z = 4.0 * (std::pow(D / 2.0, 3) - std::pow(Di / 2.0, 3)) / 3.0;
  Text E;
  E.T = Section_Heading("Dimensions and Properties of Steel Pipe Pile:");
  Length_Line(E, Length, U);
  E.Value("Outer Diameter of Pipe", D, U.Len()).Value("Pipe Wall Thickness", t, U.Len());
  // The pipe report shows these stresses in section units, 36 ksi for an input of 36000 psi,
  // unlike the bar and casing lines of the other types, which print the input value.
  E.Value("Yield Stress of Pipe", Fy, U.Section_Stress())
      .Value("Elastic Modulus", Es, U.Section_Stress());
  E.Value("Cross-sectional Area", A, U.Area()).Value("Moment of Inertia", I, U.Inertia());
  E.Value("Elastic Bending Stiffness", Es * I, U.b_SI ? "kN-m^2" : "kip-in^2");
  E.T += Glued("Plastic Modulus, Z", Real12(Z), U.Len() + "^3");
  E.T += Glued("Plastic Moment Capacity = Fy Z", Real12(Fy * Z), U.b_SI ? "kN-m" : "in-kip");
  E.Head("Axial Structural Capacities:");
  E.Cap("Nom. Axial Structural Capacity = Fy As", Fy * A, U);
  E.Cap("Nominal Axial Tensile Capacity", -Fy * A, U);
  // The empty concrete text is also a switch: Check_Golden_Case then skips the concrete block and
  // expects the short pipe legend with the Y message alone.
  return {"steel pipe", U, In, E.T, {"", {1, 2, 3, 4, 12, 9}}};
}

// Builds the six sections once in US and once in SI units, twelve cases in all, so a new section
// type needs one more line in the loop.
std::vector<Golden_Case> All_Cases() {
  std::vector<Golden_Case> Cases;
  for (bool b_SI : {false, true}) {
    const Units U{b_SI};
    Cases.push_back(Rectangular(U));
    Cases.push_back(Shaft(U, false));
    Cases.push_back(Shaft(U, true));
    Cases.push_back(Cased(U, false));
    Cases.push_back(Cased(U, true));
    Cases.push_back(Pipe(U));
  }
  return Cases;
}

// Runs QGO once for each case. A fatal assertion inside Check_Golden_Case or Expect_Lines returns
// from that function only, so the remaining cases still run.
TEST(SectionReportGolden, BarCasingAndPipeTypesInBothUnitSystems) {
  for (const Golden_Case& c : All_Cases()) {
    // The section names repeat between the unit systems, so the suffix is needed to tell which
    // case a failure belongs to.
    SCOPED_TRACE(c.Name + (c.U.b_SI ? " (SI)" : " (US)"));
    Check_Golden_Case(c);
  }
}

}  // namespace
