// Preparation of a section for the moment-curvature analysis: checks, geometry, slices, concrete, prestress.
#include "section/section_initialisation.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/section_records.hpp"
#include "section/material_curves.hpp"
#include "section/prestress_strains.hpp"
#include "section/section_geometry.hpp"
#include "section/section_kind_table.hpp"
#include "section/section_slicing.hpp"
#include "section/section_state.hpp"
#include "section/slice_stresses.hpp"

namespace {

// Whether the kind's row has the shape; false without a row.
bool Has_Shape(const Section_Kind_Traits* Kind, Kind_Shape Shape) {
  return Kind != nullptr && Kind->Shape == Shape;
}

// Whether the section has outline points: a rectangle's corners or an eight-point outline.
bool Has_Outline_Points(const Section_Kind_Traits* Kind) {
  return Kind != nullptr && Kind->Shape != Kind_Shape::Circle;
}

bool Has_Core(const Section_Kind_Traits* Kind) {
  return Kind != nullptr && Kind->Cores != Kind_Cores::None;
}

// "section N, <field> = <value> <unit> (<rule>)", then runtime error 282;
// false, for the check that refuses.
bool Refuse_Section_Value(std::string_view Field, double rd_Value, std::string_view Unit,
                          std::string_view Rule) {
  std::string Detail = "Section " + Format_I(Run_State.i_Section_Number, 0) + ": ";
  Detail.append(Field);
  Detail.append(" = ");
  std::string Value = Format_F(rd_Value, 24, 6, Report().Decimal());
  // Format_F pads the number to 24 columns, so the leading blanks are removed before it joins the
  // sentence.
  Value.erase(0, Value.find_first_not_of(' '));
  Detail.append(Value);
  if (!Unit.empty()) {
    Detail.push_back(' ');
    Detail.append(Unit);
  }
  Detail.append(" (");
  Detail.append(Rule);
  Detail.push_back(')');
  Raise_Registered_Error(ERROR_SECTION_DIMENSION, Detail, &Report(), &Messages(), false);
  return false;
}

// The chamfer of a square prestressed pile, which only the section record holds.
double Record_Chamfer() {
  const int s = Run_State.i_Section_Number;
  // A section number outside the records gives a chamfer of 0, as do types other than the two
  // square prestressed ones. With the depth already known to be above 0, that passes the chamfer
  // check.
  if (!Pile_Section.Section.Contains(s)) return 0.0;
  const Pile_Section_Data& Record = Pile_Section.Section(s);
  if (Record.i_Section_Type == SECTION_SQUARE_PRESTRESSED ||
      Record.i_Section_Type == SECTION_SQUARE_PRESTRESSED_VOID)
    return Record.CornerChamfer;
  return 0.0;
}

}  // namespace

// The rules are tried in turn, and the first one broken is reported and ends the check. The depth
// is tested first because the chamfer, core and wall limits are all compared with it.
bool Check_Section_Dimensions() {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  const std::string_view Length = S.Section_Unit_Labels(SECTION_LABEL_LENGTH).Trimmed();
  const Section_Kind_Traits* k = Find_Section_Kind(S.Section_Kind);
  const bool b_Outline = Has_Shape(k, Kind_Shape::Outline);
  // An eight-point outline takes its depth from its points (bending about x:
  // the transformed outline has the same y range).
  double rd_YMin = 0.0, rd_YMax = 0.0;
  if (b_Outline) Get_Outline_Y_Range(S.SectionOutlineY, S.NumOutlinePoints, rd_YMin, rd_YMax);
  const double D = b_Outline ? rd_YMax - rd_YMin : S.SectionDimension1;
  if (Has_Shape(k, Kind_Shape::Rectangle)) {
    // The negated comparison refuses NaN along with zero and negative values; a plain <= 0 would
    // let NaN through.
    if (!(S.SectionDimension1 > 0.0))
      return Refuse_Section_Value("depth", S.SectionDimension1, Length, "must be above 0");
    if (!(S.SectionDimension2 > 0.0))
      return Refuse_Section_Value("width", S.SectionDimension2, Length, "must be above 0");
  } else if (b_Outline) {
    if (!(D > 0.0))
      return Refuse_Section_Value("depth of the outline", D, Length, "must be above 0");
    const double rd_Chamfer = Record_Chamfer();
    if (rd_Chamfer >= D / 2.0)
      return Refuse_Section_Value("corner chamfer", rd_Chamfer, Length,
                                  "must be below half the width");
  } else if (!(D > 0.0)) {
    // An unknown kind also lands here, since Has_Shape is false without a row, and is judged by
    // SectionDimension1 like a circle.
    return Refuse_Section_Value("diameter", D, Length, "must be above 0");
  }
  // Equality is refused too: at D = 24 a core of 24 fails and one of 23.9 passes. Only the first
  // core is compared, and its thickness merely picks the name reported.
  if (Has_Core(k) && S.NumCores > 0 && S.CoreDiameter(1) >= D)
    return Refuse_Section_Value(S.CoreThickness > 0.0 ? "core diameter" : "void diameter",
                                S.CoreDiameter(1), Length, "must be below the section depth");
  if (Is_Steel_Alone(k)) {
    // Half the diameter is allowed: at D = 10 a wall of 5 makes a solid bar, while 5.1 is refused.
    if (!(S.CasingThickness > 0.0) || S.CasingThickness > D / 2.0)
      return Refuse_Section_Value("pipe wall thickness", S.CasingThickness, Length,
                                  "must be above 0 and at most half the diameter");
    if (!(S.PipeE > 0.0))
      return Refuse_Section_Value("pipe modulus of elasticity", S.PipeE, "",
                                  "must be above 0");
    if (!(S.PipeFy > 0.0))
      return Refuse_Section_Value("pipe yield stress", S.PipeFy, "", "must be above 0");
  }
  // A wall of zero passes here, unlike for a pipe alone, because the concrete still carries load
  // and Compute_Casing_Force gives such a casing no force.
  if (k != nullptr && k->b_Casing && k->b_Concrete && S.CasingThickness > D / 2.0)
    return Refuse_Section_Value("casing wall thickness", S.CasingThickness, Length,
                                "must be at most half the diameter");
  return true;
}

void Initialize_EI_Vars(double rd_Loading_Angle, int& i_Concrete_Model, int& /*i_Core_Model*/) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  const Section_Kind_Traits* k = Find_Section_Kind(S.Section_Kind);
  const bool b_Rectangle = Has_Shape(k, Kind_Shape::Rectangle);
  S.SectionDepth = S.SectionDimension1;
  S.SectionWidth = b_Rectangle ? S.SectionDimension2 : S.SectionDimension1;
  const double c = std::cos(rd_Loading_Angle);
  const double s = std::sin(rd_Loading_Angle);
  // These turn points counter-clockwise by the loading angle, in radians: at pi/2 the point (1, 0)
  // goes to (0, 1).
  S.RotationCoef(1) = c;
  S.RotationCoef(2) = s;
  S.RotationCoef(3) = -s;
  S.RotationCoef(4) = c;

  if (b_Rectangle) {
    const double W = S.SectionWidth / 2.0;
    const double H = S.SectionDepth / 2.0;
    // The corners run counter-clockwise from the lower left, the order that gives a positive area
    // in fn_Polygon_Area_Below_Y.
    const double Corner_X[] = {-W, W, W, -W};
    const double Corner_Y[] = {-H, -H, H, H};
    S.NumOutlinePoints = 4;
    for (int i = 1; i <= 4; ++i) {
      S.SectionOutlineX(i) = Corner_X[i - 1];
      S.SectionOutlineY(i) = Corner_Y[i - 1];
    }
  }
  if (Has_Outline_Points(k))
    Rotate_Section_Outline(S.SectionOutlineX, S.SectionOutlineY, S.TransformedOutlineX,
                           S.TransformedOutlineY, S.NumOutlinePoints);
  if (k == nullptr || k->b_Bars)
    Rotate_Section_Outline(S.BarX, S.BarY, S.TransformedBarX, S.TransformedBarY, S.NumBars);
  const bool b_Each_Core = Has_Core(k) && k->Cores == Kind_Cores::Each;
  // Unless the kind has Kind_Cores::Each, one centre is rotated whatever NumCores says. With Each
  // and no cores, the call is skipped and the transformed centres stay as they were.
  if (Has_Core(k) && (!b_Each_Core || S.NumCores > 0))
    Rotate_Section_Outline(S.CoreCenterX, S.CoreCenterY, S.TransformedCoreCenterX,
                           S.TransformedCoreCenterY, b_Each_Core ? S.NumCores : 1);

  double rd_Top = S.SectionDepth / 2.0;
  if (Has_Outline_Points(k)) {
    Get_Outline_Y_Range(S.TransformedOutlineY, S.NumOutlinePoints, S.OutlineYMin, S.OutlineYMax);
    // Depth is measured after rotation: a rectangle 20 deep and 10 wide turned by pi/2 becomes 10
    // deep. A circle skips this and keeps its diameter.
    S.SectionDepth = S.OutlineYMax - S.OutlineYMin;
    rd_Top = S.OutlineYMax;
  }
  Check_Section_Dimensions();
  // Testing the error number instead of the returned bool also stops on an error already pending.
  // No slices are laid out in either case.
  if (i_Error_Number > 0) return;
  S.SliceThickness = std::fabs(S.SectionDepth) / S.NumSlicesReal;
  // N slices need N + 1 falling bounds: top 10, depth 20 and 10 slices give 10, 8, down to -10.
  // NumSlicesReal must equal NumSlices for the last bound to meet the bottom.
  for (int i = 1; i <= S.NumSlices + 1; ++i) S.SliceBound(i) = rd_Top - (i - 1) * S.SliceThickness;

  Compute_Slice_Areas();
  Compute_Slice_Y();
  Compute_Concrete_Parameters(i_Concrete_Model);
  // Only the prestress set-up gives a section prestrains; without it a section
  // would inherit those of a prestressed section analysed before it.
  S.PrestressingStrainInConcrete = 0.0;
  S.SteelInitialStrain = 0.0;
  // This must follow the two resets above, which would otherwise wipe out the prestrains it sets.
  if (S.ReinforcementType >= REINFORCEMENT_PRESTRESSED) Calc_Bending_Strains_Due_To_Prestressing();
}
