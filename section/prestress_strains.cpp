// Prestress of a prestressed section: initial strains, capacity estimates and their report block.
#include "section/prestress_strains.hpp"

#include <string_view>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/section_records.hpp"
#include "input/unit_labels.hpp"
#include "section/section_state.hpp"

namespace {

// Turns the effective prestressing force of a section into initial strains of steel and concrete,
// using areas summed over the slices, and derives axial capacities from them.
// Calc_Bending_Strains_Due_To_Prestressing keeps these results in Section_Analysis_State, and
// Write_Prestress_Block reads several of them back from there, so the block must come after they
// are set. The moment estimate goes to the report and is not stored. An area that is not positive
// ends the calculation in Report_Area_Error before a strain is touched.
constexpr int VALUE_COLUMN = 56;  // column of "= " on the report's value lines

// The nominal moment estimate Mn = c D As fpu of one prestressed shape.
struct Moment_Estimate {
  double rd_Factor;
  std::string_view Label;
};

// Shape codes 8 and 9 cover the square and the octagonal piles, told apart by
// the section type of the record.
Moment_Estimate Moment_Estimate_Of(int i_Shape_Code, int i_Section_Type) {
  switch (i_Shape_Code) {
    case 6: return {0.32, "Mn = 0.32 D As fpu "};
    case 7: return {0.34, "Mn = 0.34 D As fpu"};
    case 8:
      if (i_Section_Type == SECTION_OCTAGONAL_PRESTRESSED) return {0.32, "Mn = 0.32 D As fpu"};
      return {0.37, "Mn = 0.37 D As fpu"};
    case 9:
      if (i_Section_Type == SECTION_OCTAGONAL_PRESTRESSED_VOID)
        return {0.34, "Mn = 0.34 D As fpu"};
      return {0.38, "Mn = 0.38 D As fpu"};
    // An unlisted shape code gives a factor of 0, so the report shows a moment capacity of 0.000
    // with no formula beside it.
    default: return {0.0, ""};
  }
}

// Any n other than 214 gets the texts of error 15, so a further error number would need its own
// branch.
void Report_Area_Error(int n, std::string_view What, double rd_Area) {
  Output_Unit& Out = Report();
  Out.Line_Of(n == 214 ? "**** Runtime Error No. 14 ****" : "**** Runtime Error No. 15 ****");
  Out.Blank_Line();
  Out.Line_Of("An error occurred in the computation of stresses due to prestressing.");
  Out.A("The computed area of ").A(What).A(" in the section is less than 0.0.").End_Line();
  Out.A("The computed value is ").F(rd_Area, 0, 5).End_Line();
  Report_Error(n == 214 ? "RUN00014" : "RUN00015", n);
}

// Label, "= " at column 56, the value in F12.d, a blank and the unit label.
void Value_Line(std::string_view Label, double rd_Value, int i_Digits, std::string_view Unit) {
  Output_Unit& Out = Report();
  Out.A(Label).T(VALUE_COLUMN).A("= ").F(rd_Value, 12, i_Digits);
  if (!Unit.empty()) Out.A(" ").A(Unit);
  Out.End_Line();
}

void Write_Prestress_Block(double rd_Force_Scale, double rd_Pe, double Ac, double As,
                           double rd_Fpc, double rd_Unfactored_N, double rd_Mn,
                           std::string_view Mn_Label) {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  Output_Unit& Out = Report();
  const std::string_view Force = S.Section_Unit_Labels(SECTION_LABEL_FORCE).Trimmed();
  const std::string_view Stress = S.Section_Unit_Labels(SECTION_LABEL_STRESS).Trimmed();
  const std::string_view Length = S.Section_Unit_Labels(SECTION_LABEL_LENGTH).Trimmed();
  // Two square inches are about 0.00129 square metres, which three decimals would cut to 0.001.
  const int i_Area_Digits = Unit_System.Pick(3, 6);

  Out.Blank_Line();
  Out.Line_Of("Computation of Loss of Prestress:");
  Out.Line_Of(std::string_view("---------------------------------", 33));
  Out.Blank_Line();
  // The two forces in this block that are still in record units are divided by the scale (200000
  // lb prints as 200.000 kips); the capacities further down are already in section units.
  Value_Line("Initial Prestressing Force", S.InitialPrestressForce / rd_Force_Scale, 3, Force);
  Value_Line("Fraction of Loss of Prestress", S.PrestressLossFraction, 3, "");
  Value_Line("Effective Prestressing Force After Losses", rd_Pe / rd_Force_Scale, 3, Force);
  Out.A("Area of Concrete, Ac      ").T(VALUE_COLUMN).A("= ").F(Ac, 12, i_Area_Digits)
      .A(" sq.").A(Length).End_Line();
  Out.A("Area of Steel, As         ").T(VALUE_COLUMN).A("= ").F(As, 12, i_Area_Digits)
      .A(" sq.").A(Length).End_Line();
  Value_Line("Stress in Concrete After Losses, f_pc", rd_Fpc, 3, Stress);
  Value_Line("Stress in Steel After Losses", S.SteelInitialStrain * S.BarEs, 3, Stress);
  Value_Line("Compressive Strain in Concrete After Losses", S.PrestressingStrainInConcrete, 7, "");
  Value_Line("Tensile Strain in Steel After Losses", S.SteelInitialStrain, 7, "");
  Value_Line("Axial Tension Load for Cracking of Concrete", S.P_Cracking, 3, Force);
  Out.Blank_Line();
  Out.Line_Of("Estimated Structural Capacities Computed Using PCI Equations:");
  Out.Line_Of(std::string_view("-------------------------------------------------------------", 61));
  Out.Blank_Line();
  Value_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", S.Pn_Compression, 3, Force);
  Value_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", rd_Unfactored_N, 3, Force);
  Value_Line("Axial Capacity in Tension, Nt = As fpu", S.Pn_Tension, 3, Force);
  Out.A("Nom. Moment Capacity, ").A(Mn_Label).T(VALUE_COLUMN).A("= ").F(rd_Mn, 12, 3).A(" ")
      .A(Unit_Labels.Unit_Moment_Wide.Trimmed()).End_Line();
  Out.Blank_Line();
  Out.Line_Of("Note:  The estimate of nominal moment capacity is based on equations that    ");
  Out.Line_Of("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
  Out.Line_Of("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
  Out.Line_Of("zero. When input values for these factors are different, the estimated value ");
  Out.Line_Of("of nominal moment capacity will differ from the capacity computed by Quarn   ");
  Out.Line_Of("and should be considered only as an approximate check.");
  Out.Blank_Line();
}

}  // namespace

void Calc_Bending_Strains_Due_To_Prestressing() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  double Ac = 0.0;
  double As = 0.0;
  for (int i = 1; i <= S.NumSlices; ++i) {
    Ac += S.ConcreteSliceArea(i);
    As += S.RebarSliceArea(i);
  }
  // Stored ahead of the checks, so StrandArea changes even when the call ends in an error.
  S.StrandArea = As;
  // The negated comparison also catches an area that is not a number, which Ac <= 0.0 would let
  // through. Both areas are divisors below.
  if (!(Ac > 0.0)) return Report_Area_Error(214, "concrete", Ac);
  if (!(As > 0.0)) return Report_Area_Error(215, "steel", As);

  // Forces of the record are in pounds in US customary runs, moduli in ksi.
  const double k = Unit_System.rd_Force_Per_Table_Force;
  const double rd_Pe = S.InitialPrestressForce * (1.0 - S.PrestressLossFraction);
  // Both strains carry the same force with opposite signs, so steel and concrete balance without
  // outside load. With 160000 lb left after losses, k = 1000, As = 2 and BarEs = 29000, the steel
  // strain is -160 / 58000 = -0.00276; with Ac = 196 and Ec = 4000 the concrete strain is 160 /
  // 784000 = 0.000204.
  S.SteelInitialStrain = -rd_Pe / (k * As * S.BarEs);
  S.PrestressingStrainInConcrete = rd_Pe / (k * Ac * S.Ec);
  const double rd_Fpc = S.PrestressingStrainInConcrete * S.Ec;
  const double Ag = Ac + As;
  S.Pn_Compression = (0.85 * S.Fc - 0.60 * rd_Fpc) * Ag;
  S.Pn_Tension = -As * S.BarFy;
  // Needs SteelInitialStrain from above: the steel strain at cracking is its prestrain plus the
  // strain at which the concrete fractures.
  S.P_Cracking = Ac * S.Ec * S.EpsTensileFracture +
                 (S.EpsTensileFracture + S.SteelInitialStrain) * As * S.BarEs;
  // Later calls for the same section still refresh the strains and capacities above; the rest
  // serves the report alone.
  if (S.b_PrestressBlockPrinted) return;

  const double rd_Unfactored_N = (0.33 * S.Fc - 0.27 * rd_Fpc) * Ag;
  const int s = Run_State.i_Section_Number;
  // The -1 for a section without a record matches neither octagonal type, so codes 8 and 9 then
  // take the square pile's factors.
  const int i_Type = Pile_Section.Section.Contains(s) ? Pile_Section.Section(s).i_Section_Type : -1;
  const Moment_Estimate Mn = Moment_Estimate_Of(S.Prestress_Shape_Code, i_Type);
  // BarFy serves as fpu. Depth times area times stress gives in-kip in US runs: 0.37 * 14 * 2 *
  // 270 = 2797.2.
  const double rd_Mn = Mn.rd_Factor * S.SectionDepth * As * S.BarFy;
  Write_Prestress_Block(k, rd_Pe, Ac, As, rd_Fpc, rd_Unfactored_N, rd_Mn, Mn.Label);
  S.b_PrestressBlockPrinted = true;
}
