// Pile sections and the pile property profile read from the SECTIONS block.
#include "input/section_records.hpp"

#include "input/section_type_table.hpp"

// Holds the two run-wide records that reading the SECTIONS block fills, returns them to their
// empty state, and maps input type codes to stored ones. Reset_Section_Records clears both records
// together; the tracked Section array passes the reset on to the sections reached, through their
// Clear. The type mapping comes before a lookup in the section type table, so that a signed input
// code and its stored type find the same row.
Pile_Section_Record Pile_Section;
Pile_Property_Profile_Record Pile_Property_Profile;

// The fields are cleared one by one, so a field added to Pile_Section_Data needs its own line
// here. Without it the value of an earlier run would survive, because a section type leaves alone
// the fields it does not read.
void Pile_Section_Data::Reset() {
  SectionLength = 0.0;
  SectionWidth = 0.0;
  SectionDepth = 0.0;
  SectionDiameter = 0.0;
  CornerChamfer = 0.0;
  SectionTopDepth = 0.0;
  SectionBottomDepth = 0.0;
  CasingYieldStress = 0.0;
  CasingModulus = 0.0;
  CasingThickness = 0.0;
  CoreDiameter = 0.0;
  CoreThickness = 0.0;
  VoidDiameter = 0.0;
  CoreYieldStress = 0.0;
  CoreModulus = 0.0;
  ElasticDepthTop = 0.0;
  ElasticDepthBottom = 0.0;
  FlangeThickness = 0.0;
  WebThickness = 0.0;
  ElasticModulus = 0.0;
  ElasticWidthTop = 0.0;
  ElasticWidthBottom = 0.0;
  AreaTop = 0.0;
  AreaBottom = 0.0;
  InertiaTop = 0.0;
  InertiaBottom = 0.0;
  PlasticMomentTop = 0.0;
  PlasticMomentBottom = 0.0;
  ShearCapacity = 0.0;
  ShearCapacityBottom = 0.0;
  Axial_Capacity_Compression = 0.0;
  Axial_Capacity_Tension = 0.0;
  CurveEI.Clear();
  CurveMoment.Clear();
  CurveCurvature.Clear();
  CurveThrust.Fill(0.0);
  i_Section_Type = 0;
  i_Elastic_Shape = 0;
  i_Number_of_Curves = 0;
  i_Curve_Points.Fill(0);
  b_FillCoreWithConcrete = false;
  b_PlasticMoment = false;
  b_ShearCapacity = false;
  b_Input_M_Curvature = false;
  b_User_EI_Curves = false;
  b_Input_M_EI = false;
  b_Varying_Stiffness = false;

  BarYieldStress = BarModulus = 0.0;
  CircleBarDiameter = CircleBarArea = BarCover = 0.0;
  StrandUltimateStrength = StrandDiameter = StrandArea = StrandCover = 0.0;
  BarDiameter.Fill(0.0);
  BarArea.Fill(0.0);
  BarX.Fill(0.0);
  BarY.Fill(0.0);
  CageOffset = 0.0;
  ConcreteStrength = ConcreteTensileStrength = AggregateSize = 0.0;
  ConcreteCurveValue1.Fill(0.0);
  ConcreteCurveValue2.Fill(0.0);
  InitialPrestressForce = PrestressLossFraction = 0.0;
  NumBars = i_Bars_Per_Bundle = i_Number_of_Bundles = 0;
  i_Bar_Index.Fill(0);
  i_Number_of_Strands = i_Strand_Type = i_Strand_Size = i_Strand_Pattern = 0;
  i_Strand_Size_Each.Fill(0);
  i_Concrete_Curve_Points = 0;
  b_Autoposition_Strands = b_Input_Concrete_Curve = b_Same_Rebar_As_Above = false;
  b_Rebar_In_Circle = b_Default_Tensile_Strength = false;
}

void Pile_Section_Record::Reset() {
  i_Number_of_Sections = 0;
  Section.Clear();
}

void Pile_Property_Profile_Record::Reset() {
  i_Number_of_Profile_Points = 0;
  Profile_Depth.Fill(0.0);
  Profile_Width.Fill(0.0);
  Profile_Pole_Diameter.Fill(0.0);
  Profile_Inertia.Fill(0.0);
  Profile_Modulus.Fill(0.0);
  Profile_Area.Fill(0.0);
  PileLength = 0.0;
}

bool Section_Type_Needs_Section_Analysis(int i_Section_Type) {
  // A code with no row in the table gives a null pointer and so answers false.
  const Section_Type_Traits* Type = Find_Section_Type(Stored_Section_Type(i_Section_Type));
  return Type != nullptr && Type->b_Needs_Section_Analysis;
}

// The sign is lost here: 3 and -3 both give 3. Whoever stores the result must set the matching
// flags, such as b_FillCoreWithConcrete, from the input code itself.
int Stored_Section_Type(int i_Code) {
  if (i_Code == SECTION_INPUT_VOID_CORE) return SECTION_CASED_SHAFT_WITH_CORE;
  if (i_Code == SECTION_INPUT_M_CURVATURE) return SECTION_USER_CURVES;
  return i_Code;
}

void Reset_Section_Records() {
  Pile_Section.Reset();
  Pile_Property_Profile.Reset();
}
