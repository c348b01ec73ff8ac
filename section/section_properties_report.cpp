// Section dimensions and properties report: the block of types 0 to 10 with its capacities, bars or strands.
#include "section/section_properties_report.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "base/value_lines.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/unit_labels.hpp"
#include "section/axial_capacities.hpp"
#include "section/rebar_positions_report.hpp"
#include "section/section_state.hpp"
#include "section/strand_details.hpp"

namespace {

// Negative because rupture is a tensile stress and compression counts as positive. The SI factor
// is the same 7.5 times 6.894757 kPa per psi, so both unit systems give the same physical stress.
constexpr double US_RUPTURE_PSI = -7.5;            // x sqrt(f'c psi)
constexpr double SI_RUPTURE_KPA = -51.7106796825;  // x sqrt(f'c psi), in kPa
constexpr double KPA_PER_PSI_1000 = 6894.757291;   // 1000 x kPa per psi

// A read-only reference to the one shared state, not a copy: what the capacity and strand routines
// store there is visible through it afterwards.
const Section_Analysis_State_Record& State() { return Section_Analysis_State; }
std::string_view Section_Label(int i) { return State().Section_Unit_Labels(i).Trimmed(); }

void Length_Value(std::string_view Label, double rd_Value) {
  Write_Value_Line(Label, rd_Value, Section_Label(SECTION_LABEL_LENGTH));
}
void Area_Value(std::string_view Label, double rd_Value) {
  Write_Value_Line(Label, rd_Value, Section_Label(SECTION_LABEL_AREA));
}
void Inertia_Value(std::string_view Label, double rd_Value) {
  Write_Value_Line(Label, rd_Value, Section_Label(SECTION_LABEL_INERTIA));
}
// A stress of types 0 to 3: psi in US customary runs (the state holds ksi), kPa in SI.
void Stress_Value(std::string_view Label, double rd_Value) {
  // The factor and the label belong together: the value is scaled out of the state's unit, so a US
  // run needs the psi label instead of the section's own stress label.
  Write_Value_Line(Label, Unit_System.rd_Force_Per_Table_Force * rd_Value,
                   Unit_System.Pick(Unit_Labels.Unit_Stress.Trimmed(),
                                    Section_Label(SECTION_LABEL_STRESS)));
}
// The suffix is written directly after the number, so a unit has to bring its own leading space,
// as " percent" does; a pure ratio passes an empty one.
void Ratio_Value(std::string_view Label, double rd_Value, std::string_view Suffix) {
  Report().A(Label).T(VALUE_COLUMN).A("= ").F(rd_Value, 12, 2).A(Suffix).End_Line();
}
// Used for dimensions taken from the input record; three decimals and the general length label,
// not the section label that Length_Value uses.
void Dimension_Value(std::string_view Label, double rd_Value) {
  Report().A(Label).T(VALUE_COLUMN).A("= ").F(rd_Value, 10, 3).X(1)
      .A(Unit_Labels.Unit_Length.Trimmed()).End_Line();
}

void Heading(std::string_view Title) {
  // The underline is built from the title's length, so it fits any type name.
  Report().Blank_Line().Line_Of(Title).Line_Of(std::string(Title.size(), '-')).Blank_Line();
}

void Length_Line(const Pile_Section_Data& R) {
  Report().A("Length of Section").T(VALUE_COLUMN).A("= ");
  // The stored length is in the run's length unit and is divided back to the input's unit; with a
  // factor of 12, a stored 240 prints as 20.
  Write_Real_Field(R.SectionLength / Unit_System.rd_Length_Per_Input_Length, 12);
  Report().A(Unit_System.Input_Length_Word).End_Line();
}

void Bar_Count_Line() {
  const int n = State().NumBars;
  Report().A("Number of Reinforcing Bars").T(VALUE_COLUMN).A("= ");
  Write_Integer_Field(n, 12);
  // Zero bars also takes the plural.
  Report().A(n == 1 ? " bar" : " bars").End_Line();
}

void Bar_Materials() {
  Stress_Value("Yield Stress of Reinforcing Bars", State().BarFy);
  Stress_Value("Modulus of Elasticity of Reinforcing Bars", State().BarEs);
}

// Spacing, aggregate size and their ratio of bars on a circle; the spacing and
// the ratio need two bundles.
void Spacing_Lines(const Section_Bar_Layout& Bars) {
  // Bars given one by one have no circle to measure a spacing on, so the whole group is left out.
  if (!State().b_BarPositionsComputed) return;
  const double rd_Aggregate = State().AggregateSize;
  if (Bars.b_Spacing) Length_Value("Edge-to-Edge Bar Spacing", Bars.rd_Spacing);
  Length_Value("Maximum Concrete Aggregate Size", rd_Aggregate);
  // The second test keeps a missing aggregate size of 0 from dividing. A spacing of 3 with an
  // aggregate of 0.75 prints 4.00.
  if (Bars.b_Spacing && rd_Aggregate > 0.0)
    Ratio_Value("Ratio of Bar Spacing to Aggregate Size", Bars.rd_Spacing / rd_Aggregate, "");
}

void Cover_Line(const Pile_Section_Data& R, std::string_view Label) {
  // The cover belongs to a cage whose bar positions were computed, so no line is written
  // otherwise.
  if (State().b_BarPositionsComputed) Length_Value(Label, R.BarCover);
}

// Both calls work from the shared state and take no section number, so the state must already hold
// the section being reported. They also store results there, so dropping this call changes more
// than the printed text.
void Capacities() {
  Compute_Axial_Structural_Capacity();
  Compute_Tensile_Capacity();
}

// The bars of a rectangular section given one by one.
void Bar_Table(const Pile_Section_Data& R) {
  const Section_Analysis_State_Record& S = State();
  Output_Unit& Out = Report();
  const std::string_view L = Section_Label(SECTION_LABEL_LENGTH);
  Out.Line_Of("Reinforcing Bar Details:").Blank_Line();
  Out.Line_Of("   Bar              Bar           Bar Diam.        Bar Area          Bar X"
              "            Bar Y");
  // The tab stops place the unit labels under the titles above and have to move together with the
  // field widths of the rows.
  Out.A("  Number           Index").T(38).A(L).T(53).A(Section_Label(SECTION_LABEL_AREA)).T(73)
      .A(L).T(89).A(L).End_Line();
  Out.Line_Of("----------     ------------     ------------     ------------     ------------"
              "     ------------");
  // The second bound protects the bar arrays, which hold no more than MAX_SECTION_BARS entries.
  for (int i = 1; i <= S.NumBars && i <= MAX_SECTION_BARS; ++i) {
    // The first fields take 5 + 17 + 5 = 27 characters and each value below adds 17, so the
    // columns end at 44, 61, 78 and 95, exactly under the dashes.
    Out.I(i, 5).I(R.i_Bar_Index(i), 17).X(5);
    for (double rd_Value : {S.BarDiameter(i), S.BarAreas(i), S.BarX(i), S.BarY(i)})
      Out.X(5).F(rd_Value, 12, 6);
    Out.End_Line();
  }
}

void Rectangular_Block(const Pile_Section_Data& R, const Section_Bar_Layout& Bars) {
  const Section_Analysis_State_Record& S = State();
  const double rd_Gross = S.SectionDimension1 * S.SectionDimension2;
  Length_Value("Depth of Section", S.SectionDimension1);
  Length_Value("Width of Section", S.SectionDimension2);
  Bar_Count_Line();
  Bar_Materials();
  Stress_Value("Compressive Strength of Concrete", S.Fc);
  // The square root needs the strength in psi. In US runs 1000 turns ksi into psi: 4 ksi gives
  // -7.5 x sqrt(4000) = -474.3 psi. In SI runs the two factors of 1000 cancel, leaving kPa /
  // 6.894757: 27579 kPa is again 4000 psi and gives about -3270 kPa.
  const double rd_Rupture = Unit_System.b_US ? US_RUPTURE_PSI * std::sqrt(1000.0 * S.Fc)
                                               : SI_RUPTURE_KPA * std::sqrt(1000.0 * S.Fc / KPA_PER_PSI_1000);
  Write_Value_Line("Modulus of Rupture of Concrete", rd_Rupture,
                   Unit_System.Pick(Unit_Labels.Unit_Stress.Trimmed(),
                                    Section_Label(SECTION_LABEL_STRESS)));
  Area_Value("Gross Area of Pile", rd_Gross);
  Area_Value("Total Area of Reinforcing Steel", Bars.rd_Steel_Area);
  // Dividing by a hundredth of the gross area gives percent directly: 8 of steel in a 20 x 20
  // section is 8 / 4 = 2.
  Write_Value_Line("Area Ratio of Steel Reinforcement", Bars.rd_Steel_Area / (0.01 * rd_Gross),
                   "percent");
  Capacities();
  // Only bars listed individually get the table; computed positions are skipped here.
  if (!S.b_BarPositionsComputed && S.NumBars > 0) Bar_Table(R);
}

void Shaft_Block(const Pile_Section_Data& R, const Section_Bar_Layout& Bars) {
  const Section_Analysis_State_Record& S = State();
  const double D = S.SectionDimension1;
  // The full circle, with the area of the bars still included; the steel ratio below is taken
  // against this gross area.
  const double rd_Gross = S.Pi / 4.0 * D * D;
  Length_Value("Shaft Diameter ", D);
  Cover_Line(R, "Concrete Cover Thickness");
  Bar_Count_Line();
  Bar_Materials();
  Area_Value("Gross Area of Shaft", rd_Gross);
  Area_Value("Total Area of Reinforcing Steel", Bars.rd_Steel_Area);
  Ratio_Value("Area Ratio of Steel Reinforcement ", 100.0 * Bars.rd_Steel_Area / rd_Gross,
              " percent");
  Spacing_Lines(Bars);
  Length_Value("Offset of Center of Rebar Cage from Center of Pile", R.CageOffset);
  Capacities();
  Print_Rebar_Positions();
}

// Areas of a casing of outer diameter D and wall t.
double Ring_Area(double D, double t) { return State().Pi / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t)); }
// Second moment of area about a diameter, as outer circle less inner circle. With D = 10 and t =
// 1, d is 8 and the result is pi/64 x (10000 - 4096) = 289.8. A wall of 0 gives 0. The steel core
// uses it as well.
double Ring_Inertia(double D, double t) {
  const double d = D - 2 * t;
  return State().Pi / 64.0 * (D * D * D * D - d * d * d * d);
}

void Cased_Shaft_Block(const Pile_Section_Data& R, const Section_Bar_Layout& Bars) {
  const Section_Analysis_State_Record& S = State();
  const double D = S.SectionDimension1;
  const double t = S.CasingThickness;
  const double rd_Gross = S.Pi / 4.0 * D * D;
  const double rd_Casing = Ring_Area(D, t);
  Length_Value("Outer Diameter of Casing", D);
  Cover_Line(R, "Concrete Cover Thickness Inside Casing");
  Length_Value("Casing Wall Thickness", t);
  Inertia_Value("Moment of Inertia of Steel Casing", Ring_Inertia(D, t));
  Stress_Value("Yield Stress of Casing", S.CasingFy);
  Stress_Value("Elastic Modulus of Casing", S.CasingE);
  Bar_Count_Line();
  Area_Value("Area of Single Reinforcing Bar", S.SingleBarArea);
  Spacing_Lines(Bars);
  Length_Value("Offset of Center of Rebar Cage from Center of Pile", R.CageOffset);
  Bar_Materials();
  Area_Value("Gross Area of Pile", rd_Gross);
  // Net concrete: both the casing ring and the bars leave the gross circle. With D = 20, t = 0.5
  // and 6 of bars this is 314.16 - 30.63 - 6 = 277.53.
  Area_Value("Area of Concrete", rd_Gross - rd_Casing - Bars.rd_Steel_Area);
  Area_Value("Cross-sectional Area of Steel Casing", rd_Casing);
  Area_Value("Area of All Steel (Casing and Bars)", rd_Casing + Bars.rd_Steel_Area);
  Ratio_Value("Area Ratio of All Steel to Gross Area of Pile",
              100.0 * (rd_Casing + Bars.rd_Steel_Area) / rd_Gross, " percent");
  Capacities();
  Print_Rebar_Positions();
}

void Cased_Core_Block(const Pile_Section_Data& R, const Section_Bar_Layout& Bars) {
  const Section_Analysis_State_Record& S = State();
  const double D = S.SectionDimension1;
  const double t = S.CasingThickness;
  // Only the first core is reported, the same one the slicing cuts out for this kind.
  const double Dc = S.CoreDiameter(1);
  const double tc = S.CoreThickness;
  const double As = Bars.rd_Steel_Area;
  const double rd_Gross = S.Pi / 4.0 * D * D;
  const double rd_Casing = Ring_Area(D, t);
  const double rd_Core = Ring_Area(Dc, tc);
  Length_Value("Outside Diameter of Casing", D);
  Cover_Line(R, "Concrete Cover Thickness Inside Casing");
  Length_Value("Casing Wall Thickness", t);
  Inertia_Value("Moment of Inertia of Steel Casing", Ring_Inertia(D, t));
  Length_Value("Outside Diameter of Core", Dc);
  Length_Value("Core Wall Thickness", tc);
  Inertia_Value("Moment of Inertia of Steel Core", Ring_Inertia(Dc, tc));
  Stress_Value("Yield Stress of Casing", S.CasingFy);
  Stress_Value("Elastic Modulus of Casing", S.CasingE);
  Stress_Value("Yield Stress of Core", S.CoreFy);
  Stress_Value("Elastic Modulus of Core", S.CoreE);
  Bar_Count_Line();
  // The bar lines would have nothing to describe without bars. The steel area As still enters the
  // sums below.
  if (S.NumBars > 0) {
    Area_Value("Area of Single Reinforcing Bar", S.SingleBarArea);
    Area_Value("Area of All Reinforcing Bars", As);
    Spacing_Lines(Bars);
    Length_Value("Offset of Center of Rebar Cage from Center of Pile", R.CageOffset);
    Bar_Materials();
  }
  // A filled core takes only its steel ring out of the concrete, an empty one its whole disk. For
  // Dc = 10 and tc = 1 that is 28.27 against 78.54. Both branches also remove the casing and the
  // bars.
  const double rd_Concrete = S.b_FillCoreWithConcrete
                                 ? rd_Gross - As - rd_Casing - rd_Core
                                 : rd_Gross - As - S.Pi / 4.0 * Dc * Dc - rd_Casing;
  Area_Value("Gross Area of Pile", rd_Gross);
  Area_Value("Area of Concrete", rd_Concrete);
  Area_Value("Cross-sectional Area of Steel Casing", rd_Casing);
  Area_Value("Cross-sectional Area of Steel Core", rd_Core);
  Area_Value("Area of All Steel (Casing, Core, and Bars)", As + rd_Casing + rd_Core);
  Ratio_Value("Area Ratio of All Steel to Gross Area", 100.0 * (As + rd_Casing + rd_Core) / rd_Gross,
              " percent");
  Report().Blank_Line().Line_Of(S.b_FillCoreWithConcrete
                                    ? "Note that the core is assumed to be filled with concrete."
                                    : "Note that the core is assumed to be void of concrete.");
  Capacities();
  Print_Rebar_Positions();
}

void Pipe_Block() {
  const Section_Analysis_State_Record& S = State();
  const double D = S.SectionDimension1;
  const double t = S.CasingThickness;
  const double Di = D - 2 * t;
  const double rd_Inertia = Ring_Inertia(D, t);
  // Plastic modulus of a ring, (D^3 - Di^3) / 6, for the whole wall at yield. With D = 10 and t =
  // 1 it is (1000 - 512) / 6 = 81.33, and a yield stress of 50 then gives a plastic moment of
  // 4066.7.
  const double Z = D * D * D / 6.0 - Di * Di * Di / 6.0;
  const std::string_view Stress = Section_Label(SECTION_LABEL_STRESS);
  Length_Value("Outer Diameter of Pipe", D);
  Length_Value("Pipe Wall Thickness", t);
  // Written straight from the state without the factor of Stress_Value, so a US run shows the
  // pipe's stresses in ksi; the section stress label goes with that unit.
  Write_Value_Line("Yield Stress of Pipe", S.CasingFy, Stress);
  Write_Value_Line("Elastic Modulus", S.CasingE, Stress);
  Area_Value("Cross-sectional Area", Ring_Area(D, t));
  Inertia_Value("Moment of Inertia", rd_Inertia);
  Write_Value_Line("Elastic Bending Stiffness", S.CasingE * rd_Inertia,
                   Unit_Labels.Unit_Bending_Stiffness.Trimmed());
  Write_Value_Line_Suffix("Plastic Modulus, Z", Z,
                          std::string(Section_Label(SECTION_LABEL_LENGTH)) + "^3");
  Write_Value_Line_Suffix("Plastic Moment Capacity = Fy Z", S.CasingFy * Z,
                          Unit_Labels.Unit_Moment_Wide.Trimmed());
  Capacities();
}

// Takes its dimensions from the input record, not from the state. The one field SectionDiameter is
// the diameter of a round pile and the width of a square or octagonal one.
void Prestressed_Block(int s, const Pile_Section_Data& R) {
  const double D = R.SectionDiameter;
  switch (R.i_Section_Type) {
    case SECTION_ROUND_PRESTRESSED:
      Write_Value_Line("Diameter", D, Unit_Labels.Unit_Length.Trimmed());
      break;
    case SECTION_ROUND_PRESTRESSED_VOID:
      Dimension_Value("Outside Diameter", D);
      Dimension_Value("Inside Diameter ", R.VoidDiameter);
      Report().Blank_Line();
      break;
    case SECTION_SQUARE_PRESTRESSED:
      Dimension_Value("Pile Width    ", D);
      Dimension_Value("Corner Chamfer", R.CornerChamfer);
      Report().Blank_Line();
      break;
    case SECTION_SQUARE_PRESTRESSED_VOID:
      Dimension_Value("Pile Width", D);
      Dimension_Value("Corner Chamfer", R.CornerChamfer);
      Report().Blank_Line();
      Dimension_Value("Inside Void Diameter", R.VoidDiameter);
      break;
    case SECTION_OCTAGONAL_PRESTRESSED:
      Dimension_Value("Pile Width", D);
      break;
    case SECTION_OCTAGONAL_PRESTRESSED_VOID:
      Dimension_Value("Pile Width", D);
      Dimension_Value("Inside Void Diameter", R.VoidDiameter);
      break;
    default:
      break;
  }
  // Runs for every type that reaches this block, even one without dimension lines above. It also
  // loads the strands into the state, so it is not just output.
  Report_Strand_Details(s);
}

}  // namespace

// The blocks read mostly the shared state, and s selects only the input record. The driver must
// therefore have set the state and Bars for this same section first, or the report mixes two
// sections.
void Write_Section_Properties_Block(int s, const Section_Type_Traits& Type,
                                   const Section_Bar_Layout& Bars) {
  // An empty name marks a type without a properties block; nothing is written and no capacities
  // are computed here.
  if (Type.Name.empty()) return;
  const Pile_Section_Data& R = Pile_Section.Section(s);
  // The second title needs both a type that has one and a core left empty; a filled core keeps the
  // ordinary name.
  const bool b_Void_Core = !Type.Name_Void_Core.empty() && !R.b_FillCoreWithConcrete;
  Heading(b_Void_Core ? Type.Name_Void_Core : Type.Name);
  Length_Line(R);
  switch (Type.i_Type) {
    case SECTION_RECTANGULAR_CONCRETE: Rectangular_Block(R, Bars); break;
    case SECTION_DRILLED_SHAFT: Shaft_Block(R, Bars); break;
    case SECTION_CASED_SHAFT: Cased_Shaft_Block(R, Bars); break;
    case SECTION_CASED_SHAFT_WITH_CORE: Cased_Core_Block(R, Bars); break;
    case SECTION_STEEL_PIPE: Pipe_Block(); break;
    // Any named type without a case of its own lands here, so a new type that is not prestressed
    // needs its own case above, or it is sent through the strand report.
    default: Prestressed_Block(s, R); break;
  }
}
