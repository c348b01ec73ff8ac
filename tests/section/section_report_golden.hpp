// Test support of the golden section reports: report text built from the layouts, the unit
// systems, the concrete and thrust pieces of the moment-curvature report, and the check of one
// case.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/edit_descriptors.hpp"
#include "tests/section/section_report_text.hpp"
#include "tests/support/qgo_run.hpp"
#include "tests/support/text_lines.hpp"

namespace golden {

constexpr double kPi = 3.141592653589793;
constexpr double kKPaPerPsi = 6.894757291;  // 1 psi in kPa

// What differs between the two unit systems in input and report.
struct Units {
  bool b_SI;
  std::string Len() const { return b_SI ? "m" : "in"; }
  std::string Area() const { return b_SI ? "sq. m" : "sq. in."; }
  std::string Inertia() const { return b_SI ? "m^4" : "in^4"; }
  std::string Force() const { return b_SI ? "kN" : "kips"; }
  std::string Stress_Report() const { return b_SI ? "kPa" : "psi"; }  // types 0 to 3
  std::string Section_Stress() const { return b_SI ? "kPa" : "ksi"; }
  // A length or area of the input (mm, mm2 in SI) in section units.
  double L(double v) const { return b_SI ? v / 1000.0 : v; }
  double A(double v) const { return b_SI ? v / 1.0e6 : v; }
  // A stress of the input (psi or kPa) in section units (ksi or kPa).
  double S(double v) const { return b_SI ? v : v / 1000.0; }
  // The input text of a number.
  static std::string N(double v) { return Format_Shortest(v, Decimal_Symbol::Point); }
};

// Report text built line by line.
struct Text {
  std::string T;
  Text& Line(const std::string& s) {
    T += s + "\n";
    return *this;
  }
  Text& Blank() {
    T += "\n";
    return *this;
  }
  Text& Head(const std::string& Title) {
    T += Heading(Title);
    return *this;
  }
  Text& Value(const std::string& Label, double v, const std::string& Unit) {
    T += V(Label, Real12(v), Unit);
    return *this;
  }
  Text& Ratio(const std::string& Label, double v, const std::string& Suffix) {
    T += Glued(Label, Format_F(v, 12, 2), Suffix);
    return *this;
  }
  Text& Dim(const std::string& Label, double v, const Units& U) {
    T += V(Label, Format_F(v, 10, 3), U.Len());
    return *this;
  }
  Text& Cap(const std::string& Label, double v, const Units& U) {
    T += Capacity(Label, Format_F(v, 12, 3), U.Force());
    return *this;
  }
};

// Concrete: f'c as input (psi or kPa) and the aggregate size (in or mm).
struct Concrete {
  double fc, Aggregate;
  std::string Input() const {
    return Units::N(fc) + "\n" + Units::N(Aggregate) +
           "\nUse default concrete tensile strength\nUse internal stress-strain curve for "
           "concrete\n";
  }
};

// Concrete parameters from f'c in psi: 57000 sqrt(f'c), -7.5 or -4 sqrt(f'c)
// in psi, strain at the peak 1.7 f'c / Ec, and the tensile strain where the
// parabola -f'c (2r - r^2) reaches the rupture stress.
struct Concrete_Psi {
  double Ec, Fr, Eps0, Eps_Fracture;
};
inline Concrete_Psi Parameters_Psi(double fc_psi, double rd_Rupture_Factor) {
  Concrete_Psi P;
  P.Ec = 57000.0 * std::sqrt(fc_psi);
  P.Fr = -rd_Rupture_Factor * std::sqrt(fc_psi);
  P.Eps0 = 1.7 * fc_psi / P.Ec;
  P.Eps_Fracture = -P.Eps0 * (1.0 - std::sqrt(1.0 + P.Fr / fc_psi));
  return P;
}

// The moment-curvature report pieces that do not depend on the curves.
struct MC_Expectation {
  std::string Concrete_Properties;  // empty for a steel pipe
  std::vector<int> Codes;           // column codes of the wide table layout
};

inline std::string Concrete_Properties(const Concrete& C, bool b_Strands, const Units& U) {
  const double fc_psi = U.b_SI ? C.fc / kKPaPerPsi : C.fc;
  const Concrete_Psi P = Parameters_Psi(fc_psi, b_Strands ? 4.0 : 7.5);
  const double f = U.b_SI ? kKPaPerPsi : 1.0;  // psi to the report's stress unit
  Text E;
  E.Head("Concrete Properties:");
  E.Value("Compressive Strength of Concrete", C.fc, U.Stress_Report());
  E.Value("Modulus of Elasticity of Concrete", P.Ec * f, U.Stress_Report());
  E.Value(
      b_Strands ? "Modulus of Rupture of Prestressed Concrete" : "Modulus of Rupture of Concrete",
      P.Fr * f, U.Stress_Report());
  E.T += Glued("Compression Strain at Peak Stress", Real12(P.Eps0), "");
  E.T += Glued("Tensile Strain at Fracture of Concrete", Real12(P.Eps_Fracture), "");
  E.Value("Maximum Coarse Aggregate Size", U.L(C.Aggregate), U.Len());
  return E.T;
}

struct Golden_Case {
  std::string Name;
  Units U;
  std::string Section;  // records after "1\n1\n" (section count and number)
  std::string Block;    // "Pile Section No. 1:" to the end of the bars or strands
  MC_Expectation MC;
};

inline const Concrete kConcreteUS = {4000.0, 0.75};
inline const Concrete kConcreteSI = {30000.0, 20.0};
inline const Concrete& Concrete_Of(const Units& U) { return U.b_SI ? kConcreteSI : kConcreteUS; }

inline std::string Section_Heading(const std::string& Title) {
  return "Pile Section No. 1:\n-------------------\n" + Heading(Title);
}

inline void Length_Line(Text& E, double rd_Length, const Units& U) {
  E.Value("Length of Section", rd_Length, U.b_SI ? "m" : "ft");
}

inline void Bar_Count(Text& E, std::size_t n) {
  E.T += V("Number of Reinforcing Bars", Format_I(static_cast<long long>(n), 12),
           n == 1 ? "bar" : "bars");
}

inline const std::vector<int> kPlainCodes = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// Heading texts of the table columns by code (1..12): two title rows, the US
// and the SI unit row.
inline const char* const kColumnTexts[12][4] = {
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run", "Msg", "   ", "   "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
};

// The heading of one thrust's table in the wide layout: 13 columns and one
// blank after each numeric column, the run-code column last without a gap.
inline std::string Table_Heading(double rd_Thrust, const std::vector<int>& Codes, const Units& U) {
  std::string T = "\n\nAxial Thrust Force = " + Format_F(rd_Thrust, 10, 3) + " " + U.Force() +
                  std::string(8 - U.Force().size(), ' ') + "\n\n";
  for (int Row : {0, 1, U.b_SI ? 3 : 2, -1}) {
    for (int c : Codes) {
      if (c == 9) {
        T += Row < 0 ? "---" : kColumnTexts[8][Row];
      } else {
        T += Row < 0 ? std::string(13, '-') + " "
                     : "  " + std::string(kColumnTexts[c - 1][Row]) + "  ";
      }
    }
    T += "\n";
  }
  return T;
}

// Input thrust list, thrust table and legend.
inline std::string Thrust_Table(const std::vector<double>& Thrusts, bool b_Pipe, const Units& U) {
  Text E;
  E.Line("Input Axial Thrust Forces:").Line(std::string(26, '-')).Blank();
  E.Line("Number of Axial Thrust Force Values Determined from Input Data = " +
         std::to_string(Thrusts.size()))
      .Blank();
  E.Line("   Number     Axial Thrust Force").Line(std::string(19, ' ') + U.Force());
  E.Line("   ------     ------------------");
  for (std::size_t t = 0; t < Thrusts.size(); ++t)
    E.Line(Format_I(static_cast<long long>(t + 1), 7) + std::string(9, ' ') +
           Format_F(Thrusts[t], 12, 3));
  if (b_Pipe) {
    E.Blank()
        .Line("Definition of Run Messages:")
        .Blank()
        .Line("   Y = part of pipe section has yielded.");
    return E.T;
  }
  E.Blank()
      .Blank()
      .Line("Definitions of Run Messages and Notes:")
      .Line(std::string(38, '-'))
      .Blank();
  E.Line("  C = concrete in section has cracked in tension.");
  E.Line("  Y = stress in reinforcing steel has reached yield stress.");
  E.Line("  T = ACI 318 criteria for tension-controlled section met, tensile strain in ");
  E.Line("      reinforcement exceeds 0.005 while simultaneously compressive strain in ");
  E.Line("      concrete more than 0.003. See ACI 318, Section 10.3.4.");
  E.Line("  Z = depth of tensile zone in concrete section is less than 10 percent of ");
  E.Line("      section depth.").Blank();
  E.Line("Bending Stiffness (EI) = Computed Bending Moment / Curvature.");
  E.Line("Position of neutral axis is measured from edge of compression side of pile.");
  E.Line("Compressive stresses and strains are positive in sign.");
  E.Line("Tensile stresses and strains are negative in sign.");
  return E.T;
}

// Compares the lines of `Expected` with the report's lines from the first
// place where its first `i_Anchor` lines stand.
inline void Expect_Lines(const std::vector<std::string>& Report, const std::string& Expected,
                         std::size_t i_Anchor = 1) {
  const std::vector<std::string> E = Lines_Of(Expected);
  std::size_t At = Report.size();
  for (std::size_t k = 0; k + E.size() <= Report.size() && At == Report.size(); ++k) {
    bool b_Match = true;
    for (std::size_t j = 0; j < i_Anchor && b_Match; ++j) b_Match = Report[k + j] == E[j];
    if (b_Match) At = k;
  }
  ASSERT_LT(At, Report.size()) << "not found: " << E[0];
  for (std::size_t j = 0; j < E.size(); ++j)
    EXPECT_EQ(Report[At + j], E[j]) << "line " << j + 1 << " after \"" << E[0] << "\"";
}

// Runs the case with thrusts 0 and 100 kips (0 and 400 kN) and compares its
// block, concrete properties, thrust table, legend and table headings.
inline void Check_Golden_Case(const Golden_Case& c) {
  const std::vector<double> Thrusts =
      c.U.b_SI ? std::vector<double>{0.0, 400.0} : std::vector<double>{0.0, 100000.0};
  const QGO_Run Run =
      Run_QGO(EI_Only_Input(c.U.b_SI ? "SI" : "USCS", "1\n1\n" + c.Section, Thrusts));
  ASSERT_LE(Run.i_Result, 0) << Run.Messages;
  const std::vector<std::string> L = Lines_Of(Run.Report);
  Expect_Lines(L, c.Block, 2);
  if (!c.MC.Concrete_Properties.empty()) Expect_Lines(L, c.MC.Concrete_Properties, 2);
  const bool b_Pipe = c.MC.Concrete_Properties.empty();
  const std::vector<double> Printed = c.U.b_SI ? Thrusts : std::vector<double>{0.0, 100.0};
  Expect_Lines(L, Thrust_Table(Printed, b_Pipe, c.U));
  for (double P : Printed) Expect_Lines(L, Table_Heading(P, c.MC.Codes, c.U), 3);
}

}  // namespace golden
