// Golden section reports through QGO: the prestressed sections (types 5 to 10) in US and SI
// units, dimensions and strand details compared line by line with texts built here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/section/section_report_golden.hpp"

namespace {

using namespace golden;

// Strand table rows used here: type, size -> diameter and area (in, in2), fpu psi.
struct Strand_Size {
  // Both codes go into the input text as they are; i_Type also selects the expected wording in
  // Texts_Of.
  int i_Type, i_Size;
  // These stay in inches, sq. in. and psi in both unit systems; Strand_Positions and
  // Strand_Details convert them when the case is SI.
  double d, a, fpu;
};
// Both curve texts are null for the bar types, which print no stress-strain lines. Strand_Details
// tests only Curve_1, so the two must be set or left null together.
struct Strand_Texts {
  const char* Type_Value;
  const char* Curve_1;
  const char* Curve_2;
};
Strand_Texts Texts_Of(int i_Type) {
  switch (i_Type) {
    case 0:
      return {"=    PCI 250", "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
              "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"};
    case 1:
      return {"=    PCI 270", "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
              "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"};
    case 2:
      return {"=    PCI 300", "Stress-strain curve defined using grade 300 equation",
              "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"};
    case 3:
      return {"= Smooth 145 ksi bars", nullptr, nullptr};
    case 4:
      return {"= Smooth 160 ksi bars", nullptr, nullptr};
    default:
      return {"= Deformed bars (150-160 ksi)", nullptr, nullptr};
  }
}

// Strands of a prestressed section, input units for positions (in or mm).
struct Strands {
  // Decides which fields count: automatic cases use Cover and i_Pattern, manual ones use XY and
  // the individual entries of Sizes.
  bool b_Auto;
  std::vector<Strand_Size> Sizes;             // one per strand (all the same when automatic)
  double Force, Loss, Cover;                  // lbs or kN, fraction, in or mm
  int i_Pattern;                              // automatic: 0 circle, 1 square
  std::vector<std::pair<double, double>> XY;  // manual positions
};

// Strand positions in section units: a circle of radius (D - d)/2 - c from the
// positive x axis counter-clockwise, or a square of half side (D - d)/2 - c
// with its corners and face centres from the lower left corner round.
std::vector<std::pair<double, double>> Strand_Positions(const Strands& P, double D,
                                                        const Units& U) {
  // Manual positions only change units and keep their input order, which is also the order of the
  // expected geometry table.
  if (!P.b_Auto) {
    std::vector<std::pair<double, double>> XY;
    for (const auto& p : P.XY) XY.push_back({U.L(p.first), U.L(p.second)});
    return XY;
  }
  // D arrives in section units already, but the strand diameter is still in inches, so SI needs it
  // in metres before the two are subtracted: 0.5 in becomes 0.0127 m.
  const double d = U.b_SI ? P.Sizes[0].d * 0.0254 : P.Sizes[0].d;
  // Distance from the pile centre to a strand centre, with the cover measured to the strand
  // surface. For 24 in, a 0.5 in strand and 2 in of cover: 23.5 / 2 - 2 = 9.75 in.
  const double h = (D - d) / 2.0 - U.L(P.Cover);
  const int n = static_cast<int>(P.Sizes.size());
  // The square pattern returns eight fixed places whatever n is, so a case using it must hold
  // exactly eight strands.
  if (P.i_Pattern == 1)
    return {{-h, -h}, {0, -h}, {h, -h}, {h, 0}, {h, h}, {0, h}, {-h, h}, {-h, 0}};
  std::vector<std::pair<double, double>> XY;
  for (int k = 0; k < n; ++k) {
    // The first strand sits at angle 0; eight strands are 45 degrees apart, ten are 36.
    const double t = k * (2.0 * kPi / n);
    XY.push_back({h * std::cos(t), h * std::sin(t)});
  }
  return XY;
}

// The order of the values is the input format. Automatic: type, size, count, force, loss, cover,
// pattern. Manual: type, count, force, loss, then one line per strand with its number, size, x and
// y.
std::string Strand_Input(const Strands& P) {
  std::string In = "Autoposition strands\n";
  const Strand_Size& s = P.Sizes[0];
  const std::string n = std::to_string(P.Sizes.size());
  const std::string Force = Units::N(P.Force) + "\n" + Units::N(P.Loss) + "\n";
  if (P.b_Auto)
    return In + std::to_string(s.i_Type) + "\n" + std::to_string(s.i_Size) + "\n" + n + "\n" +
           Force + Units::N(P.Cover) + "\n" + std::to_string(P.i_Pattern) + "\n";
  // Replaces the automatic heading set above. The strand size is left out here because each strand
  // line carries its own.
  In = "Manually-positioned strands\n" + std::to_string(s.i_Type) + "\n" + n + "\n" + Force;
  // Sizes is read in step with XY, so it needs at least as many entries.
  for (std::size_t k = 0; k < P.XY.size(); ++k)
    In += std::to_string(k + 1) + " " + std::to_string(P.Sizes[k].i_Size) + " " +
          Units::N(P.XY[k].first) + " " + Units::N(P.XY[k].second) + "\n";
  return In;
}

void Strand_Details(Text& E, const Strands& P, double D, const Units& U) {
  const Strand_Size& s = P.Sizes[0];
  const Strand_Texts X = Texts_Of(s.i_Type);
  // Metres need more decimals than inches to show a strand: 0.5 in prints as 0.500, but as
  // 0.012700 in SI.
  const int w = U.b_SI ? 6 : 3;
  const double f = U.b_SI ? 0.0254 : 1.0;  // strand table inches to section units
  E.Head("Prestressing Strand Details:");
  E.Line("Strand Type" + std::string(44, ' ') + X.Type_Value);
  // The type and the yield stress come from the first strand, so all strands of a case must share
  // them even where their sizes differ. In US units 270000 psi prints as 270.
  E.T += V("Yield Stress, fpu", Format_F(U.b_SI ? s.fpu * kKPaPerPsi : s.fpu / 1000.0, 10, 0),
           U.Section_Stress());
  if (X.Curve_1 != nullptr) E.Line(X.Curve_1).Line(X.Curve_2);
  E.T += Glued("Number of Reinforcing Strands",
               Format_I(static_cast<long long>(P.Sizes.size()), 10), "");
  // Manually positioned strands leave the single-strand area and the cover at 0.
  E.T += V("Cross-sectional Area of Single Strand",
           Format_F(P.b_Auto ? s.a * f * f : 0.0, 10, U.b_SI ? 7 : 3), U.Area());
  E.T += V("Concrete Cover Thickness Over Strands",
           Format_F(P.b_Auto ? U.L(P.Cover) : 0.0, 10, U.b_SI ? 5 : 3), U.Len());
  E.Head("Prestressing Strand Geometry:");
  E.Line("Strand     Diameter       Area            X             Y");
  const std::string L = U.Len();
  std::string Units_Line = "  No.";
  auto Tab = [&](std::size_t Column, const std::string& t) {
    // Column counts from 1. The subtraction is unsigned and would wrap if the line already reached
    // past that column, so the calls must go from left to right. For column 12 after the five
    // characters of the start, six blanks are added.
    Units_Line += std::string(Column - 1 - Units_Line.size(), ' ') + t;
  };
  // The comma operator runs these calls in the order written, which Tab depends on.
  Tab(12, L), Tab(29, "sq. " + L), Tab(43, L), Tab(57, L);
  E.Line(Units_Line);
  E.Line("------    ---------    ----------    ----------    ----------");
  const auto XY = Strand_Positions(P, D, U);
  for (std::size_t k = 0; k < XY.size(); ++k) {
    // Only manual strands may differ in size; type 9 in US units alternates diameters of 0.75 and
    // 0.875 in.
    const Strand_Size& z = P.b_Auto ? P.Sizes[0] : P.Sizes[k];
    // The area takes the length factor twice: 0.153 sq. in. x 0.0254 x 0.0254 is about 0.0000987
    // sq. m, printed as 0.000099.
    E.Line(Format_I(static_cast<long long>(k + 1), 4) + Format_F(z.d * f, 14, w) +
           Format_F(z.a * f * f, 14, w) + Format_F(XY[k].first, 14, w) +
           Format_F(XY[k].second, 14, w));
  }
}

// Builds the input and the expected report from the same numbers, so a changed dimension moves
// both together. Strand choice, input, dimension lines and strand details follow in that order;
// the caller compares the result. i_Type must be 5 to 10, since it indexes the title and name
// tables after subtracting 5.
Golden_Case Prestressed(const Units& U, int i_Type) {
  const bool SI = U.b_SI;
  const double D_In = SI ? 600.0 : 24.0, Void_In = SI ? 250.0 : 10.0;
  // The SI square pile without a void has a chamfer of 0, so the report is also tested with square
  // corners.
  const double Chamfer_In = i_Type == 7 && SI ? 0.0 : (SI ? 50.0 : 2.0);
  const double Length = SI ? 12.0 : 40.0;
  const double Force = SI ? 450.0 : 100000.0;
  const Concrete& C = Concrete_Of(U);
  // Strand table entries of the cases.
  const Strand_Size PCI270_3 = {1, 3, 0.5, 0.153, 270000.0};
  const Strand_Size PCI250_5 = {0, 5, 0.5, 0.144, 250000.0};
  const Strand_Size PCI300_2 = {2, 2, 0.5, 0.153, 300000.0};
  const Strand_Size Smooth145[] = {{3, 0, 0.75, 0.442, 145000.0}, {3, 1, 0.875, 0.601, 145000.0}};
  const Strand_Size Smooth160_2 = {4, 2, 1.0, 0.785, 160000.0};
  const Strand_Size Deformed_1 = {5, 1, 1.0, 0.85, 150000.0};
  // Starts as an automatic circle with 20 percent loss. Sizes is empty until the switch below
  // fills it, and Sizes[0] is read later, so each branch must add strands.
  Strands P{true, {}, Force, 0.2, SI ? 50.0 : 2.0, 0, {}};
  auto Same = [&](const Strand_Size& z, int n) { P.Sizes.assign(n, z); };
  // q lies on the axes and r on the diagonals. 6 x 1.414 is about 8.49, so all eight strands are
  // nearly 8.5 in from the centre.
  const double q = SI ? 225.0 : 8.5, r = SI ? 160.0 : 6.0;  // manual positions
  const std::vector<std::pair<double, double>> Octagon = {{q, 0}, {0, q},  {-q, 0},  {0, -q},
                                                          {r, r}, {-r, r}, {-r, -r}, {r, -r}};
  // Over the two unit systems these branches use all six strand types, 0 to 5, so each text of
  // Texts_Of is compared at least once.
  switch (i_Type) {
    case 5:
      Same(SI ? PCI250_5 : PCI270_3, 8);
      break;
    case 6:
      // Ten strands in SI give a circle whose spacing is not the 45 degrees of the other automatic
      // case.
      Same(SI ? PCI270_3 : PCI300_2, SI ? 10 : 8);
      break;
    case 7:
    case 8:
      Same(PCI270_3, 8);
      P.i_Pattern = 1;
      break;
    case 9:
      P.b_Auto = false;
      // Eight sizes to match the eight positions of Octagon.
      for (int k = 0; k < 8; ++k) P.Sizes.push_back(SI ? Smooth160_2 : Smooth145[k % 2]);
      P.XY = Octagon;
      break;
    default:
      P.b_Auto = false;
      Same(SI ? PCI270_3 : Deformed_1, 8);
      P.XY = Octagon;
      break;
  }
  std::string In =
      std::to_string(i_Type) + "\n" + Units::N(Length) + "\n0\n" + Units::N(D_In) + "\n";
  // The void diameter goes before the chamfer; type 8 has both, so these two lines cannot be
  // swapped.
  if (i_Type == 6 || i_Type == 8 || i_Type == 10) In += Units::N(Void_In) + "\n";
  if (i_Type == 7 || i_Type == 8) In += Units::N(Chamfer_In) + "\n";
  In += C.Input() + Strand_Input(P);
  const double D = U.L(D_In);
  Text E;
  static const char* const kTitles[] = {
      "Dimensions and Properties of Circular Prestressed Pile:",
      "Dimensions and Properties of Hollow Core Circular Prestressed Pile:",
      "Dimensions of Square Prestressed Pile Section:",
      "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:",
      "Dimensions and Properties of Octagonal Prestressed Pile:",
      "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:"};
  E.T = Section_Heading(kTitles[i_Type - 5]);
  Length_Line(E, Length, U);
  // The layout differs by type, blank lines included, and is part of what is compared.
  switch (i_Type) {
    case 5:
      E.Value("Diameter", D, U.Len());
      break;
    case 6:
      E.Dim("Outside Diameter", D, U).Dim("Inside Diameter ", U.L(Void_In), U).Blank();
      break;
    case 7:
      // This label is padded to the 14 characters of the chamfer label; type 8 prints the same
      // label without padding.
      E.Dim("Pile Width    ", D, U).Dim("Corner Chamfer", U.L(Chamfer_In), U).Blank();
      break;
    case 8:
      E.Dim("Pile Width", D, U).Dim("Corner Chamfer", U.L(Chamfer_In), U).Blank();
      E.Dim("Inside Void Diameter", U.L(Void_In), U);
      break;
    case 9:
      E.Dim("Pile Width", D, U);
      break;
    default:
      E.Dim("Pile Width", D, U).Dim("Inside Void Diameter", U.L(Void_In), U);
      break;
  }
  Strand_Details(E, P, D, U);
  static const char* const kNames[] = {"round prestressed",     "round prestressed with void",
                                       "square prestressed",    "square prestressed with void",
                                       "octagonal prestressed", "octagonal prestressed with void"};
  return {kNames[i_Type - 5], U, In, E.T, {Concrete_Properties(C, true, U), kPlainCodes}};
}

TEST(SectionReportGolden, PrestressedTypesInBothUnitSystems) {
  // Two unit systems times six types give twelve cases; the trace names the one that fails.
  for (bool b_SI : {false, true}) {
    for (int i_Type = 5; i_Type <= 10; ++i_Type) {
      const Golden_Case c = Prestressed(Units{b_SI}, i_Type);
      SCOPED_TRACE(c.Name + (b_SI ? " (SI)" : " (US)"));
      Check_Golden_Case(c);
    }
  }
}

}  // namespace
