// Reader of the SECTIONS block: section records by type, elastic shapes, user curves, property profile.
#include "input/section_reader.hpp"

#include <cmath>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/math_constants.hpp"
#include "base/run_files.hpp"
#include "input/block_reading.hpp"
#include "input/input_model.hpp"
#include "input/input_reader.hpp"
#include "input/section_records.hpp"
#include "input/section_sub_blocks.hpp"
#include "input/section_type_table.hpp"
#include "input/unit_labels.hpp"

namespace {

// SI dimensions are read in mm, areas in mm2 and moments of inertia in mm4, and
// stored in m, m2 and m4. Lengths, stresses, moduli, forces, moments and user
// curves are read in their stored units (divisor 1).
constexpr double UNSCALED = 1.0;
constexpr double MM_PER_M = 1000.0;
constexpr double MM2_PER_M2 = 1.0e6;
constexpr double MM4_PER_M4 = 1.0e12;

// What a value must be for the section to have a bending stiffness above 0.
enum class Value_Rule {
  Any,       // no test
  Positive,  // above 0 (a modulus, a diameter, a moment of inertia)
  Wall       // a wall thickness above 0 and below half of its diameter record
             // (a diameter of 0 or less is input error 27 of the echo)
};

// One value record of a section: the field it fills, its SI divisor, and its
// rule; for a wall, the diameter record it must fit into (read before it).
struct Section_Value {
  double Pile_Section_Data::*Field;
  std::string_view Name;
  double rd_SI_Divisor;
  Value_Rule Rule = Value_Rule::Any;
  double Pile_Section_Data::*Diameter = nullptr;
};
using P = Pile_Section_Data;

// Records after SectionLength and ShearCapacity, by section type.
constexpr Section_Value kDiameter[] = {
    {&P::SectionDiameter, "SectionDiameter", MM_PER_M}};
constexpr Section_Value kRectangular[] = {
    {&P::SectionDepth, "SectionDepth", MM_PER_M},
    {&P::SectionWidth, "SectionWidth", MM_PER_M}};
constexpr Section_Value kCasing[] = {
    {&P::SectionDiameter, "SectionDiameter", MM_PER_M},
    {&P::CasingThickness, "CasingThickness", MM_PER_M, Value_Rule::Wall, &P::SectionDiameter},
    {&P::CasingYieldStress, "CasingYieldStress", UNSCALED},
    {&P::CasingModulus, "CasingModulus", UNSCALED, Value_Rule::Positive}};
constexpr Section_Value kCore[] = {
    {&P::CoreDiameter, "CoreDiameter", MM_PER_M},
    {&P::CoreThickness, "CoreThickness", MM_PER_M},
    {&P::CoreYieldStress, "CoreYieldStress", UNSCALED},
    {&P::CoreModulus, "CoreModulus", UNSCALED, Value_Rule::Positive}};
constexpr Section_Value kVoid[] = {{&P::VoidDiameter, "VoidDiameter", MM_PER_M}};
constexpr Section_Value kChamfer[] = {{&P::CornerChamfer, "CornerChamfer", MM_PER_M}};

// Shape records of an elastic section after ElasticModulus (and the plastic
// moments of type 12).
// Every shape's bending stiffness is ElasticModulus times its inertias.
constexpr Section_Value kShapeRectangular[] = {
    {&P::ElasticWidthTop, "ElasticWidthTop", MM_PER_M},
    {&P::ElasticWidthBottom, "ElasticWidthBottom", MM_PER_M},
    {&P::ElasticDepthTop, "ElasticDepthTop", MM_PER_M},
    {&P::ElasticDepthBottom, "ElasticDepthBottom", MM_PER_M},
    {&P::AreaTop, "AreaTop", MM2_PER_M2},
    {&P::AreaBottom, "AreaBottom", MM2_PER_M2},
    {&P::InertiaTop, "InertiaTop", MM4_PER_M4, Value_Rule::Positive},
    {&P::InertiaBottom, "InertiaBottom", MM4_PER_M4, Value_Rule::Positive}};
// A pipe's depth records hold its wall thickness at the top and the bottom.
constexpr Section_Value kShapePipe[] = {
    {&P::ElasticWidthTop, "ElasticWidthTop", MM_PER_M},
    {&P::ElasticWidthBottom, "ElasticWidthBottom", MM_PER_M},
    {&P::ElasticDepthTop, "ElasticDepthTop", MM_PER_M, Value_Rule::Wall, &P::ElasticWidthTop},
    {&P::ElasticDepthBottom, "ElasticDepthBottom", MM_PER_M, Value_Rule::Wall,
     &P::ElasticWidthBottom},
    {&P::AreaTop, "AreaTop", MM2_PER_M2},
    {&P::AreaBottom, "AreaBottom", MM2_PER_M2},
    {&P::InertiaTop, "InertiaTop", MM4_PER_M4, Value_Rule::Positive},
    {&P::InertiaBottom, "InertiaBottom", MM4_PER_M4, Value_Rule::Positive}};
constexpr Section_Value kShapeCircular[] = {
    {&P::ElasticWidthTop, "ElasticWidthTop", MM_PER_M},
    {&P::ElasticWidthBottom, "ElasticWidthBottom", MM_PER_M},
    {&P::AreaTop, "AreaTop", MM2_PER_M2},
    {&P::AreaBottom, "AreaBottom", MM2_PER_M2},
    {&P::InertiaTop, "InertiaTop", MM4_PER_M4, Value_Rule::Positive},
    {&P::InertiaBottom, "InertiaBottom", MM4_PER_M4, Value_Rule::Positive}};
// Flange and web thickness are millimetres in SI like every other dimension.
constexpr Section_Value kShapeHPile[] = {
    {&P::ElasticWidthTop, "ElasticWidthTop", MM_PER_M},
    {&P::ElasticDepthTop, "ElasticDepthTop", MM_PER_M},
    {&P::FlangeThickness, "FlangeThickness", MM_PER_M},
    {&P::WebThickness, "WebThickness", MM_PER_M},
    {&P::AreaTop, "AreaTop", MM2_PER_M2},
    {&P::InertiaTop, "InertiaTop", MM4_PER_M4, Value_Rule::Positive}};
constexpr Section_Value kShapeEmbeddedPole[] = {
    {&P::ElasticWidthTop, "ElasticWidthTop", MM_PER_M},
    {&P::ElasticWidthBottom, "ElasticWidthBottom", MM_PER_M},
    {&P::AreaTop, "AreaTop", MM2_PER_M2},
    {&P::AreaBottom, "AreaBottom", MM2_PER_M2},
    {&P::InertiaTop, "InertiaTop", MM4_PER_M4, Value_Rule::Positive},
    {&P::InertiaBottom, "InertiaBottom", MM4_PER_M4, Value_Rule::Positive},
    {&P::SectionDiameter, "SectionDiameter", MM_PER_M}};

// Longest table of value records above: Read_Values keeps one span as written.
constexpr int MAX_SPAN_VALUES = 8;
static_assert(std::size(kShapeRectangular) <= MAX_SPAN_VALUES &&
              std::size(kShapePipe) <= MAX_SPAN_VALUES &&
              std::size(kShapeEmbeddedPole) <= MAX_SPAN_VALUES &&
              std::size(kCasing) <= MAX_SPAN_VALUES && std::size(kCore) <= MAX_SPAN_VALUES);

// "SECTIONS block, section 2, " followed by `What`.
std::string Section_Label(int k, std::string_view What) {
  std::string Label = "SECTIONS block, section " + std::to_string(k) + ", ";
  Label += What;
  return Label;
}

// One record of one value. False (with the error set) when it cannot be read.
template <typename T>
bool Read_Value(T& Value, int k, std::string_view What) {
  return Read_Single_Value(Section_Label(k, What), Value);
}

// Value i of `Values`, just read, against its rule. `rd_Read` holds the values
// of the span as written (before any SI scaling). A value outside its rule is
// input error 132, a wall that does not fit its diameter 137, each naming the
// section, the record and the values as written.
bool Check_Section_Value(const Pile_Section_Data& S, int k, std::span<const Section_Value> Values,
                         int i, const double (&rd_Read)[MAX_SPAN_VALUES]) {
  const Section_Value& V = Values[i];
  const std::string Record = Section_Label(k, V.Name);
  if (V.Rule == Value_Rule::Any) return true;
  if (!(rd_Read[i] > 0.0)) {
    Raise_Value_Out_Of_Range(Record, rd_Read[i],
                             V.Rule == Value_Rule::Wall ? "the wall thickness must be above 0."
                                                        : "the value must be above 0.");
    return false;
  }
  if (V.Rule != Value_Rule::Wall) return true;
  // Wall and diameter carry the same SI scaling, so the stored values compare
  // as the written ones do.
  const double rd_Diameter = S.*V.Diameter;
  if (!(rd_Diameter > 0.0) || S.*V.Field < 0.5 * rd_Diameter) return true;
  for (int j = 0; j < i; ++j) {
    if (Values[j].Field != V.Diameter) continue;
    Raise_Input_Error(ERROR_INPUT_INCONSISTENT,
                      Record + " = " + Value_Text(rd_Read[i]) +
                          ": the wall must be thinner than half the diameter, " +
                          std::string(Values[j].Name) + " = " + Value_Text(rd_Read[j]) + ".");
    return false;
  }
  return true;
}

// The records of `Values` in order, one value each, scaled from mm in SI runs
// and checked against their rules.
bool Read_Values(Pile_Section_Data& S, int k, std::span<const Section_Value> Values) {
  // The divisors of the table are those of SI input, read in mm, mm2 and mm4.
  const bool b_SI = Unit_System.b_SI;
  double rd_Read[MAX_SPAN_VALUES] = {};
  for (int i = 0; i < static_cast<int>(Values.size()); ++i) {
    const Section_Value& V = Values[i];
    if (!Read_Value(S.*V.Field, k, V.Name)) return false;
    rd_Read[i] = S.*V.Field;
    if (b_SI) S.*V.Field /= V.rd_SI_Divisor;
    if (!Check_Section_Value(S, k, Values, i, rd_Read)) return false;
  }
  return true;
}

// SectionLength, the first record after the type. Each section adds its length
// below the sections above it, so a length of 0 or less would give the pile a
// section of no length, or one that climbs back over the sections above, and
// every later step would take it as a real part of the pile. A length that
// takes the pile length to the section's bottom past the largest double, in
// the unit of computation (US lengths become inches after the file is read),
// would leave the depths below it infinite or not a number. Either is input
// error 141, raised as the record is read, in every kind of run.
bool Read_Section_Length(Pile_Section_Data& S, int k) {
  if (!Read_Value(S.SectionLength, k, "SectionLength")) return false;
  const double L = S.SectionLength;  // ft / m, as read
  std::string_view Rule;
  if (!(L > 0.0 && std::isfinite(L))) {
    Rule = "it must be a finite number above 0.";
  } else if (!std::isfinite((Pile_Property_Profile.PileLength + L) *
                            Unit_System.rd_Length_Per_Input_Length)) {
    Rule = "the pile length to the bottom of the section is too large for the arithmetic.";
  } else {
    return true;
  }
  std::string Detail = Section_Label(k, "SectionLength") + " = " + Value_Text(L);
  if (Unit_System.b_Known) Detail += Unit_System.Input_Length_Word;
  Detail += "; ";
  Detail += Rule;
  Raise_Input_Error(ERROR_INPUT_SECTION_LENGTH, Detail);
  return false;
}

// SectionLength and ShearCapacity, the first two records of every type but 11.
bool Read_Length_And_Shear(Pile_Section_Data& S, int k) {
  if (!Read_Section_Length(S, k)) return false;
  if (!Read_Value(S.ShearCapacity, k, "ShearCapacity")) return false;
  S.b_ShearCapacity = S.ShearCapacity > 0.0;
  return true;
}

bool Is_Section_Type_Code(int i_Code) {
  return Find_Section_Type(Stored_Section_Type(i_Code)) != nullptr;
}

// Stores the type read; -3 and -13 become 3 and 13 with their flags.
void Store_Section_Type(Pile_Section_Data& S, int i_Code) {
  switch (i_Code) {
    case SECTION_CASED_SHAFT_WITH_CORE:
      S.b_FillCoreWithConcrete = true;
      break;
    case SECTION_INPUT_VOID_CORE:
      S.b_FillCoreWithConcrete = false;
      i_Code = SECTION_CASED_SHAFT_WITH_CORE;
      break;
    case SECTION_USER_CURVES:
      S.b_User_EI_Curves = true;
      S.b_Input_M_EI = true;
      S.b_Input_M_Curvature = false;
      break;
    case SECTION_INPUT_M_CURVATURE:
      S.b_User_EI_Curves = true;
      S.b_Input_M_Curvature = true;
      S.b_Input_M_EI = false;
      i_Code = SECTION_USER_CURVES;
      break;
    default:
      break;
  }
  S.i_Section_Type = i_Code;
}

// Input error 99: the section number read is not the running number k. The
// number is a record of its own, so the line last read is the line it stands
// on, which the block names.
void Report_Section_Out_Of_Order(int k, int i_Number) {
  Report().Line_Of("SECTION DATA OUT-OF-ORDER").Blank_Line();
  Report().A("Expecting section number ").I(k, 0).A(", but section number ").I(i_Number, 0)
      .A(" was found").End_Line();
  Raise_Out_Of_Order_Line(Run_Files.Input.Line_Number());
}

// The shape records of an elastic section (type 11, or type 12 with its
// plastic moments), from the shape code on.
bool Read_Elastic_Shape(Pile_Section_Data& S, int k, bool b_Plastic) {
  int i_Shape = 0;  // outside 1..6: a record ended by a slash is an invalid shape
  if (!Read_Value(i_Shape, k, "i_Elastic_Shape")) return false;
  if (i_Shape < SHAPE_RECTANGULAR || i_Shape > SHAPE_EMBEDDED_POLE) {
    Raise_Invalid_Code("SECTIONS block, elastic shape of section", k, i_Shape);
    return false;
  }
  S.i_Elastic_Shape = i_Shape;
  if (!Read_Value(S.ElasticModulus, k, "ElasticModulus")) return false;
  if (!(S.ElasticModulus > 0.0)) {
    Raise_Value_Out_Of_Range(Section_Label(k, "ElasticModulus"), S.ElasticModulus,
                             "the value must be above 0.");
    return false;
  }
  const bool b_H_Pile = i_Shape == SHAPE_H_STRONG_AXIS || i_Shape == SHAPE_H_WEAK_AXIS;
  if (b_Plastic) {
    if (!Read_Value(S.PlasticMomentTop, k, "PlasticMomentTop")) return false;
    if (!b_H_Pile && !Read_Value(S.PlasticMomentBottom, k, "PlasticMomentBottom")) return false;
  }
  std::span<const Section_Value> Records;
  switch (i_Shape) {
    case SHAPE_RECTANGULAR: Records = kShapeRectangular; break;
    case SHAPE_PIPE: Records = kShapePipe; break;
    case SHAPE_CIRCULAR: Records = kShapeCircular; break;
    case SHAPE_EMBEDDED_POLE: Records = kShapeEmbeddedPole; break;
    default: Records = kShapeHPile; break;
  }
  if (!Read_Values(S, k, Records)) return false;
  if (b_H_Pile) {
    // An H-pile has one cross-section over its length.
    S.ElasticWidthBottom = S.ElasticWidthTop;
    S.ElasticDepthBottom = S.ElasticDepthTop;
    S.AreaBottom = S.AreaTop;
    S.InertiaBottom = S.InertiaTop;
    S.PlasticMomentBottom = S.PlasticMomentTop;
  }
  S.b_Varying_Stiffness = !b_H_Pile && S.InertiaTop != S.InertiaBottom;
  if (b_Plastic) S.b_PlasticMoment = S.PlasticMomentTop > 0.0;
  return true;
}

// The shape records of a type-12 section.
bool Read_Elastic_Plastic_Section(Pile_Section_Data& S, int k) {
  Messages().A("Reading elastic-plastic section properties for Section ").I(k, 0).End_Line();
  return Read_Elastic_Shape(S, k, true);
}

// The user curves of a type-13 section: per curve its thrust, its point count
// and (moment, EI) or (moment, curvature) records, one value per record.
bool Read_User_Curves(Pile_Section_Data& S, int k) {
  int i_Curves = 0;
  if (!Read_Value(i_Curves, k, "i_Number_of_Curves")) return false;
  if (!Check_Count(i_Curves, MAX_USER_CURVES, Section_Label(k, "number of user curves")))
    return false;
  S.i_Number_of_Curves = i_Curves;
  for (int i = 1; i <= i_Curves; ++i) {
    const std::string Curve = "user curve " + std::to_string(i) + ", ";
    if (!Read_Value(S.CurveThrust(i), k, Curve + "CurveThrust")) return false;
    int i_Points = 0;
    if (!Read_Value(i_Points, k, Curve + "i_Curve_Points")) return false;
    if (!Check_Count(i_Points, MAX_USER_CURVE_POINTS, Section_Label(k, Curve + "number of points")))
      return false;
    S.i_Curve_Points(i) = i_Points;
    const std::string Moment_Name = Section_Label(k, Curve + "CurveMoment of point");
    const std::string Second_Name = Section_Label(
        k, Curve + (S.b_Input_M_EI ? "CurveEI of point" : "CurveCurvature of point"));
    for (int j = 1; j <= i_Points; ++j) {
      double& rd_Moment = S.CurveMoment(i)(j);
      Input_Record Moment_Record(Moment_Name, j);
      if (!Moment_Record.Real(rd_Moment).Ok()) return false;
      if (S.b_Input_M_EI) {
        Input_Record EI_Record(Second_Name, j);
        if (!EI_Record.Real(S.CurveEI(i)(j)).Ok()) return false;
        S.CurveCurvature(i)(j) = rd_Moment / S.CurveEI(i)(j);
      } else {
        Input_Record Curvature_Record(Second_Name, j);
        if (!Curvature_Record.Real(S.CurveCurvature(i)(j)).Ok()) return false;
        S.CurveEI(i)(j) = rd_Moment / S.CurveCurvature(i)(j);
      }
    }
  }
  return true;
}

// SectionDepth and SectionWidth; the depth also stands as the section's diameter.
bool Read_Rectangular(Pile_Section_Data& S, int k) {
  if (!Read_Values(S, k, kRectangular)) return false;
  S.SectionDiameter = S.SectionDepth;
  return true;
}

bool Read_Length(Pile_Section_Data& S, int k) {
  // No shear capacity: both shear fields keep what they held.
  return Read_Section_Length(S, k);
}

bool Read_Shear_Bottom(Pile_Section_Data& S, int k) {
  return Read_Value(S.ShearCapacityBottom, k, "ShearCapacityBottom");
}

bool Read_Elastic_Section(Pile_Section_Data& S, int k) {
  Messages().A("Reading elastic section properties for Section ").I(k, 0).End_Line();
  return Read_Elastic_Shape(S, k, false);
}

template <const auto& Values>
bool Read_Group(Pile_Section_Data& S, int k) {
  return Read_Values(S, k, Values);
}

// The reader of each record group of the section-type table.
using Group_Reader = bool (*)(Pile_Section_Data&, int);
Group_Reader Reader_Of(Section_Record_Group Group) {
  switch (Group) {
    case Section_Record_Group::Length_And_Shear: return Read_Length_And_Shear;
    case Section_Record_Group::Length: return Read_Length;
    case Section_Record_Group::Rectangular: return Read_Rectangular;
    case Section_Record_Group::Diameter: return Read_Group<kDiameter>;
    case Section_Record_Group::Casing: return Read_Group<kCasing>;
    case Section_Record_Group::Core: return Read_Group<kCore>;
    case Section_Record_Group::Void: return Read_Group<kVoid>;
    case Section_Record_Group::Chamfer: return Read_Group<kChamfer>;
    case Section_Record_Group::Shear_Bottom: return Read_Shear_Bottom;
    case Section_Record_Group::Elastic_Shape: return Read_Elastic_Section;
    case Section_Record_Group::Elastic_Plastic_Shape: return Read_Elastic_Plastic_Section;
    case Section_Record_Group::User_Curves: return Read_User_Curves;
    case Section_Record_Group::None: break;
  }
  return nullptr;
}

// The records of section k after its type, group by group as its row lists them.
bool Read_Type_Records(Pile_Section_Data& S, int k, const Section_Type_Traits& Type) {
  for (Section_Record_Group Group : Type.Records) {
    const Group_Reader Read = Reader_Of(Group);
    if (Read == nullptr) break;
    if (!Read(S, k)) return false;
  }
  return true;
}

// The concrete, rebar and strand sub-blocks of the concrete types.
void Read_Sub_Blocks(const Section_Type_Traits& Type, int k) {
  if (Type.Sub_Blocks == Section_Sub_Blocks::None) return;
  Read_Concrete_Properties(k);
  if (i_Error_Number > 0) return;
  if (Type.Sub_Blocks == Section_Sub_Blocks::Concrete_And_Rebar) {
    Read_Rebar_Data(k);
  } else {
    Read_Prestressing_Strands(k);
  }
}

// Adds section k below the sections above it: its depths, and the width,
// stiffness and area columns that its type defines.
void Add_To_Profile(Pile_Section_Data& S, int k, const Section_Type_Traits& Type) {
  Pile_Property_Profile_Record& Profile = Pile_Property_Profile;
  // The top of a section is the bottom of the section above, the same
  // number: recomputed as a difference it would differ in the last bit and
  // leave a node in neither section.
  const double rd_Top = Profile.PileLength;
  Profile.PileLength += S.SectionLength;
  const int i_Top = 2 * k - 1;
  const int i_Bottom = 2 * k;
  Profile.Profile_Depth(i_Bottom) = Profile.PileLength;
  Profile.Profile_Depth(i_Top) = rd_Top;
  auto Set_Both = [&](Fixed_Array<double, 1, MAX_PROFILE_POINTS>& Column, double rd_Value) {
    Column(i_Top) = rd_Value;
    Column(i_Bottom) = rd_Value;
  };
  if (Type.Profile_Width == Profile_Width_Source::Section_Width) {
    Set_Both(Profile.Profile_Width, S.SectionWidth);
  } else if (Type.Profile_Width == Profile_Width_Source::Section_Diameter) {
    Set_Both(Profile.Profile_Width, S.SectionDiameter);
  }
  if (Type.b_Pipe_Stiffness) {
    const double D = S.SectionDiameter;
    const double d = D - 2.0 * S.CasingThickness;  // inside diameter
    const double rd_Inertia = Pi / 64.0 * (std::pow(D, 4) - std::pow(d, 4));
    const double rd_Area = Pi / 4.0 * (D * D - d * d);
    // Beside a huge diameter the wall is lost in the rounding of d and both
    // differences come out 0: a pile of no bending stiffness. A diameter of 0
    // or less is input error 27 of the echo.
    if (D > 0.0 && !(rd_Inertia > 0.0 && rd_Area > 0.0 && std::isfinite(rd_Inertia))) {
      // The values as written: millimetres in SI runs.
      const double rd_Scale = Analysis_Options.IUNITS == UNITS_SI ? MM_PER_M : 1.0;
      Raise_Input_Error(ERROR_INPUT_PIPE_STIFFNESS,
                        Section_Label(k, "SectionDiameter") + " = " + Value_Text(D * rd_Scale) +
                            ", CasingThickness = " +
                            Value_Text(S.CasingThickness * rd_Scale) +
                            ": the wall is lost in the rounding of the diameter.");
      return;
    }
    Set_Both(Profile.Profile_Inertia, rd_Inertia);
    Set_Both(Profile.Profile_Area, rd_Area);
    Set_Both(Profile.Profile_Modulus, S.CasingModulus);
  }
  if (Type.b_Elastic) {
    Profile.Profile_Inertia(i_Top) = S.InertiaTop;
    Profile.Profile_Inertia(i_Bottom) = S.InertiaBottom;
    Set_Both(Profile.Profile_Modulus, S.ElasticModulus);
    Profile.Profile_Area(i_Top) = S.AreaTop;
    Profile.Profile_Area(i_Bottom) = S.AreaBottom;
    switch (S.i_Elastic_Shape) {
      case SHAPE_H_STRONG_AXIS:
        Set_Both(Profile.Profile_Width, S.ElasticWidthTop);  // flange width
        break;
      case SHAPE_H_WEAK_AXIS:
        Set_Both(Profile.Profile_Width, S.ElasticDepthTop);  // section depth
        break;
      case SHAPE_EMBEDDED_POLE:
        Set_Both(Profile.Profile_Width, S.SectionDiameter);  // drilled hole
        Profile.Profile_Pole_Diameter(i_Top) = S.ElasticWidthTop;
        Profile.Profile_Pole_Diameter(i_Bottom) = S.ElasticWidthBottom;
        break;
      default:
        Profile.Profile_Width(i_Top) = S.ElasticWidthTop;
        Profile.Profile_Width(i_Bottom) = S.ElasticWidthBottom;
        break;
    }
  }
  if (Type.b_Records_Depths) {
    S.SectionTopDepth = rd_Top;
    S.SectionBottomDepth = Profile.PileLength;
  }
}

// Section k: its number, type, records, sub-blocks and profile points.
void Read_One_Section(int k) {
  Messages().A("Reading section properties for Section ").I(k, 0).End_Line();
  int i_Number = 0;  // a record ended by a slash fails the order check
  if (!Read_Value(i_Number, k, "section number")) return;
  if (i_Number != k) {
    Report_Section_Out_Of_Order(k, i_Number);
    return;
  }
  int i_Code = -1;  // outside the table: a record ended by a slash is an invalid type
  if (!Read_Value(i_Code, k, "i_Section_Type")) return;
  if (!Is_Section_Type_Code(i_Code)) {
    Raise_Invalid_Code("SECTIONS block, section type of section", k, i_Code);
    return;
  }
  const Section_Type_Traits& Type = *Find_Section_Type(Stored_Section_Type(i_Code));
  if (!Type.b_Readable) {
    // A micropile would add neither length nor profile points, and the rest
    // of the run expects every section to have both.
    Raise_Input_Error(ERROR_INPUT_NOT_SUPPORTED,
                      "Section " + std::to_string(k) +
                          ": section type 14 (micropile) is not supported.");
    return;
  }
  Pile_Section_Data& S = Pile_Section.Section(k);
  Store_Section_Type(S, i_Code);
  if (!Read_Type_Records(S, k, Type)) return;
  Read_Sub_Blocks(Type, k);
  if (i_Error_Number > 0) return;
  Add_To_Profile(S, k, Type);
}

}  // namespace

void Read_Section_Data() {
  int i_Sections = 0;
  Input_Record Count_Record("SECTIONS block, number of sections");
  if (!Count_Record.Integer(i_Sections).Ok()) return;
  if (!Check_Count(i_Sections, MAX_SECTIONS, "SECTIONS block, number of sections")) return;
  Pile_Section.i_Number_of_Sections = i_Sections;
  Pile_Property_Profile.PileLength = 0.0;
  Pile_Property_Profile.Profile_Depth(1) = 0.0;
  Pile_Property_Profile.i_Number_of_Profile_Points = 2 * i_Sections;
  for (int k = 1; k <= i_Sections; ++k) {
    Read_One_Section(k);
    if (i_Error_Number > 0) return;
  }
}
