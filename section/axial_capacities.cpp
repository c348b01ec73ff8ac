// Axial structural capacities of sections with bars, casing or pipe: compression, cracking and tension.
#include "section/axial_capacities.hpp"

#include <cmath>
#include <string_view>

#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "section/material_curves.hpp"
#include "section/section_kind_table.hpp"
#include "section/section_state.hpp"

namespace {

// Concrete parameters of US customary runs (Fc in ksi): -7.5 sqrt(f'c) and
// 57000 sqrt(f'c) with f'c in psi, in ksi; of SI runs (Fc in kPa) the same
// with f'c converted to psi (x 0.145037738) and the results to kPa.
constexpr double US_RUPTURE = -0.0075;
constexpr double US_MODULUS = 57.0;
constexpr double SI_RUPTURE = -51.71067969876;
constexpr double SI_MODULUS = 393001.165710576;
constexpr double PSI_PER_KPA = 0.145037738;
constexpr double PEAK_STRAIN_FACTOR = 1.7;  // Eps0 = 1.7 Fc / Ec

// Areas of the steel rings and concrete, section units.
struct Section_Areas {
  double Gross;   // pi/4 D^2 (rectangle: depth x width)
  double Casing;  // pi/4 (D^2 - (D - 2t)^2)
  double Inside;  // pi/4 (D - 2t)^2
  double Core;    // pi/4 (Dc^2 - (Dc - 2tc)^2)
  double Core_Circle;  // pi/4 Dc^2
  double Core_Inside;  // pi/4 (Dc - 2tc)^2
};

Section_Areas Areas_Of_State(const Section_Kind_Traits& Kind) {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  const double q = S.Pi / 4.0;
  const double D = S.SectionDimension1;
  const double Di = D - 2.0 * S.CasingThickness;
  const double Dc = S.CoreDiameter(1);
  const double Dci = Dc - 2.0 * S.CoreThickness;
  Section_Areas A;
  A.Gross = Kind.Shape == Kind_Shape::Rectangle ? D * S.SectionDimension2 : q * D * D;
  A.Casing = q * (D * D - Di * Di);
  A.Inside = q * Di * Di;
  A.Core = q * (Dc * Dc - Dci * Dci);
  A.Core_Circle = q * Dc * Dc;
  A.Core_Inside = q * Dci * Dci;
  return A;
}

// The capacity rule of the section, Kind_Capacity::None for a section without
// one (a Concrete_With_Bars rule without bars among them).
Kind_Capacity Capacity_Rule(const Section_Kind_Traits* Kind) {
  if (Kind == nullptr) return Kind_Capacity::None;
  if (Kind->Capacity == Kind_Capacity::Concrete_With_Bars &&
      Section_Analysis_State.ReinforcementType != REINFORCEMENT_BARS)
    return Kind_Capacity::None;
  return Kind->Capacity;
}

// One capacity line: label, "= " at column 56, F12.3 and the force label in full.
void Capacity_Line(std::string_view Label, double rd_Value) {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  Report().A(Label).T(56).A("= ").F(rd_Value, 12, 3).X(1)
      .A(S.Section_Unit_Labels(SECTION_LABEL_FORCE).View()).End_Line();
}

}  // namespace

void Compute_Axial_Structural_Capacity() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  Output_Unit& Out = Report();
  Out.Blank_Line().Line_Of("Axial Structural Capacities:").Line_Of(std::string(28, '-'))
      .Blank_Line();
  S.TotalBarArea = 0.0;
  for (int i = 1; i <= S.NumBars && i <= MAX_SECTION_BARS; ++i) S.TotalBarArea += S.BarAreas(i);
  const double As = S.TotalBarArea;
  const Section_Kind_Traits* Kind = Find_Section_Kind(S.Section_Kind);
  const Kind_Capacity Rule = Capacity_Rule(Kind);
  if (Rule == Kind_Capacity::None) return;
  const Section_Areas A = Areas_Of_State(*Kind);
  const double Bars = S.BarFy * As;
  double Ac = 0.0;
  switch (Rule) {
    case Kind_Capacity::Concrete:
    case Kind_Capacity::Concrete_With_Bars:
      Ac = A.Gross - As;
      S.Pn_Compression = 0.85 * S.Fc * Ac + Bars;
      break;
    case Kind_Capacity::Cased:
      Ac = A.Inside - As;
      S.Pn_Compression = S.CasingFy * A.Casing + 0.85 * S.Fc * Ac + Bars;
      break;
    case Kind_Capacity::Cased_Core:
      Ac = A.Inside - (S.b_FillCoreWithConcrete ? A.Core : A.Core_Circle) - As;
      S.Pn_Compression = S.CasingFy * A.Casing + S.CoreFy * A.Core + Bars + 0.85 * S.Fc * Ac;
      break;
    case Kind_Capacity::Pipe:
      S.Pn_Compression = S.CasingFy * A.Casing;
      Capacity_Line("Nom. Axial Structural Capacity = Fy As", S.Pn_Compression);
      return;
    case Kind_Capacity::None:
      return;
  }
  Capacity_Line("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", S.Pn_Compression);
}

void Compute_Tensile_Capacity() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  // A steel pipe has no concrete: its Fc is the record's (often 0, which
  // would make Eps0 0/0), and nothing reads these values for it.
  const Section_Kind_Traits* Kind = Find_Section_Kind(S.Section_Kind);
  if (!Is_Steel_Alone(Kind)) {
    if (Unit_System.b_US) {
      S.Fr = US_RUPTURE * std::sqrt(1000.0 * S.Fc);
      S.Ec = US_MODULUS * std::sqrt(1000.0 * S.Fc);
    } else {
      S.Fr = SI_RUPTURE * std::sqrt(PSI_PER_KPA * S.Fc);
      S.Ec = SI_MODULUS * std::sqrt(PSI_PER_KPA * S.Fc);
    }
    S.Eps0 = PEAK_STRAIN_FACTOR * S.Fc / S.Ec;
    S.EpsTensileFracture = -S.Eps0 * (1.0 - std::sqrt(1.0 + S.Fr / S.Fc));
  }
  S.P_Cracking = 0.0;
  const Kind_Capacity Rule = Capacity_Rule(Kind);
  if (Rule == Kind_Capacity::None) return;
  const double As = S.TotalBarArea;
  const Section_Areas A = Areas_Of_State(*Kind);
  bool b_Cracking = true;
  switch (Rule) {
    case Kind_Capacity::Concrete:
    case Kind_Capacity::Concrete_With_Bars:
      S.P_Cracking = (S.BarEs * As + S.Ec * (A.Gross - As)) * S.EpsTensileFracture;
      S.Pn_Tension = -S.BarFy * As;
      break;
    case Kind_Capacity::Cased: {
      const double Ac = A.Gross - A.Casing - As;
      S.P_Cracking = (S.CasingE * A.Casing + S.BarEs * As + S.Ec * Ac) * S.EpsTensileFracture;
      S.Pn_Tension = -(S.CasingFy * A.Casing + S.BarFy * As);
      break;
    }
    case Kind_Capacity::Cased_Core: {
      // A hollow core takes out the whole core circle, a filled one only its ring.
      const double Gross = S.b_FillCoreWithConcrete ? A.Gross : A.Gross - A.Core_Inside;
      const double Ac = Gross - A.Casing - A.Core - As;
      S.P_Cracking = (S.CasingE * A.Casing + S.CoreE * A.Core + S.BarEs * As + S.Ec * Ac) *
                     S.EpsTensileFracture;
      S.Pn_Tension = -(S.CasingFy * A.Casing + S.CoreFy * A.Core + S.BarFy * As);
      break;
    }
    case Kind_Capacity::Pipe:
      S.Pn_Tension = -S.CasingFy * A.Casing;
      b_Cracking = false;
      break;
    case Kind_Capacity::None:
      return;
  }
  if (b_Cracking) Capacity_Line("Tensile Load for Cracking of Concrete", S.P_Cracking);
  Capacity_Line("Nominal Axial Tensile Capacity", S.Pn_Tension);
  Report().Blank_Line().Blank_Line();
}
