// Prestressing strand details: strand model, strands into the bar arrays, and their report block.
#include "section/strand_details.hpp"

#include <iterator>
#include <string>
#include <string_view>

#include "base/run_files.hpp"
#include "input/section_records.hpp"
#include "input/unit_labels.hpp"
#include "section/material_curves.hpp"
#include "section/section_state.hpp"

namespace {

constexpr double KPA_PER_PSI_STRAND = 6.89475729;  // fpu psi -> kPa

// Report texts of strand types 0 to 5: the value of the type line from
// column 56, and the two curve lines (empty for bars).
struct Strand_Report_Texts {
  std::string_view Type_Value;
  std::string_view Curve_1;
  std::string_view Curve_2;
};
// The row index is the strand type itself, so the order of the rows is fixed. Only types 0 to 2
// have curve lines.
constexpr Strand_Report_Texts kStrandTexts[] = {
    {"=    PCI 250", "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
     "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"},
    {"=    PCI 270", "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
     "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"},
    {"=    PCI 300", "Stress-strain curve defined using grade 300 equation",
     "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"},
    {"= Smooth 145 ksi bars", "", ""},
    {"= Smooth 160 ksi bars", "", ""},
    {"= Deformed bars (150-160 ksi)", "", ""},
};
// Bounds the strand type before it indexes the table, so an added row widens the accepted range by
// itself.
constexpr int STRAND_TYPES = static_cast<int>(std::size(kStrandTexts));


// Label, "= " at column 56, the value in F10.d, one blank and the trimmed unit.
void F10_Line(std::string_view Label, double rd_Value, int i_Digits, std::string_view Unit) {
  Report().A(Label).T(56).A("= ").F(rd_Value, 10, i_Digits).X(1).A(Unit).End_Line();
}

// The column heads must match the rows written by Report_Strand_Details: a strand number 4 wide
// and four values 14 wide, ending at columns 4, 18, 32, 46 and 60. A width changed in one place
// has to change in the other.
void Write_Geometry_Heading() {
  Output_Unit& Out = Report();
  const std::string_view L = Unit_Labels.Unit_Length.Trimmed();
  Out.Blank_Line().Line_Of("Prestressing Strand Geometry:").Line_Of(std::string(29, '-'))
      .Blank_Line();
  Out.Line_Of("Strand     Diameter       Area            X             Y");
  Out.A("  No.").T(12).A(L).T(29).A("sq. ").A(L).T(43).A(L).T(57).A(L).End_Line();
  Out.Line_Of("------    ---------    ----------    ----------    ----------");
}

}  // namespace

// Fills the section state first and prints from it where it can, so the report shows the strength,
// diameters, areas and positions that the state holds.
void Report_Strand_Details(int s) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  const Pile_Section_Data& R = Pile_Section.Section(s);
  Output_Unit& Out = Report();
  S.InitialPrestressForce = R.InitialPrestressForce;
  S.PrestressLossFraction = R.PrestressLossFraction;
  S.BarEs = R.BarModulus;
  // The strength is held in psi in both unit systems, unlike the modulus, which is taken over
  // unconverted. 270000 psi becomes 270 ksi in a US run and about 1861584 kPa in an SI run.
  S.BarFy = Unit_System.b_US ? R.StrandUltimateStrength / Unit_System.rd_Force_Per_Table_Force
                             : R.StrandUltimateStrength * KPA_PER_PSI_STRAND;
  const int t = R.i_Strand_Type;
  const bool b_Known_Type = t >= 0 && t < STRAND_TYPES;
  // Strand type 1 gives reinforcement code 5. A type outside the table leaves the earlier code in
  // place, and the type, yield stress and curve lines are then left out while the rest is still
  // written.
  if (b_Known_Type) S.ReinforcementType = REINFORCEMENT_FIRST_STRAND + t;

  Out.Blank_Line().Line_Of("Prestressing Strand Details:").Line_Of(std::string(28, '-'))
      .Blank_Line();
  const std::string_view Stress = S.Section_Unit_Labels(SECTION_LABEL_STRESS).Trimmed();
  if (b_Known_Type) {
    Out.A("Strand Type").T(56).A(kStrandTexts[t].Type_Value).End_Line();
    F10_Line("Yield Stress, fpu", S.BarFy, 0, Stress);
    if (!kStrandTexts[t].Curve_1.empty())
      Out.Line_Of(kStrandTexts[t].Curve_1).Line_Of(kStrandTexts[t].Curve_2);
  }
  const int n = R.i_Number_of_Strands;
  Out.A("Number of Reinforcing Strands").T(56).A("= ").I(n, 10).End_Line();
  S.NumBars = n;
  // Areas in square metres need the extra decimals: 0.153 sq. in is about 0.0000987 sq. m, which
  // three decimals would print as zero.
  F10_Line("Cross-sectional Area of Single Strand", R.StrandArea, Unit_System.Pick(3, 7),
           S.Section_Unit_Labels(SECTION_LABEL_AREA).Trimmed());
  F10_Line("Concrete Cover Thickness Over Strands", R.StrandCover, Unit_System.Pick(3, 5),
           S.Section_Unit_Labels(SECTION_LABEL_LENGTH).Trimmed());
  Write_Geometry_Heading();

  // The deformed-bar yield stress is looked up by strand size + 1.
  if (n >= 1) S.StrandSizeIndex = R.i_Strand_Size_Each(1) + 1;
  const int i_Digits = Unit_System.Pick(3, 6);
  // Strand numbers start at 1, and the second bound keeps the index inside the bar arrays. With no
  // strands the table has only its heading.
  for (int i = 1; i <= n && i <= MAX_SECTION_BARS; ++i) {
    S.BarDiameter(i) = R.BarDiameter(i);
    // Automatically positioned strands share the single strand area; otherwise each strand keeps
    // its own.
    S.BarAreas(i) = R.b_Autoposition_Strands ? R.StrandArea : R.BarArea(i);
    S.BarX(i) = R.BarX(i);
    S.BarY(i) = R.BarY(i);
    Out.I(i, 4).F(S.BarDiameter(i), 14, i_Digits).F(S.BarAreas(i), 14, i_Digits)
        .F(S.BarX(i), 14, i_Digits).F(S.BarY(i), 14, i_Digits).End_Line();
  }
}
