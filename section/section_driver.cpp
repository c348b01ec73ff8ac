// Section analysis driver: the state of one pile section from its record, its report block and the analysis of its type.
#include <cmath>
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/bar_placement.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/section_type_table.hpp"
#include "input/unit_labels.hpp"
#include "model/lrfd_factored_loads.hpp"
#include "section/elastic_sections.hpp"
#include "section/input_mei_sections.hpp"
#include "section/material_curves.hpp"
#include "section/moment_curvature.hpp"
#include "section/section_initialisation.hpp"
#include "section/section_kind_table.hpp"
#include "section/section_properties_report.hpp"
#include "section/section_services.hpp"
#include "section/section_state.hpp"

namespace {

constexpr double PI = 3.141592653589793;
constexpr double OCTAGON_CORNER = 0.2071;  // half the flat side of a regular octagon, per D
constexpr int SECTION_UNITS_US = 1;
constexpr int SECTION_UNITS_SI = 2;

// Section_Unit_Labels and the four Unit_Labels entries of each unit system.
struct Section_Label_Set {
  const char* Section[SECTION_LABEL_COUNT];
  const char* Force;
  const char* Stress;
  const char* Moment;
  const char* Bending_Stiffness;
};
constexpr Section_Label_Set kUS_Labels = {
    {"in", "ksi", "kips", "rad/in", "sq. in.", "in^4"}, "lbs", "psi", "in-kip", "kip-in^2"};
constexpr Section_Label_Set kSI_Labels = {
    {"m", "kPa", "kN", "rad/m", "sq. m", "m^4"}, "kN", "kPa", "kN-m", "kN-m^2"};

Section_Analysis_State_Record& State() { return Section_Analysis_State; }

void Set_Sizes_And_Constants() {
  Section_Analysis_State_Record& S = State();
  S.NumSlices = MAX_SLICES;
  S.NumSlicesReal = static_cast<double>(MAX_SLICES);
  S.MaxCurvatureSteps = MAX_CURVATURE_STEPS;
  S.Pi = PI;
  S.b_PrestressBlockPrinted = false;
  if (Pile_Section.i_Number_of_Sections < 1) Pile_Section.i_Number_of_Sections = 1;
}

void Set_Section_Units() {
  Section_Analysis_State_Record& S = State();
  if (Unit_System.b_US) S.SectionUnits = SECTION_UNITS_US;
  if (Unit_System.b_SI) S.SectionUnits = SECTION_UNITS_SI;
  const Section_Label_Set* Labels = S.SectionUnits == SECTION_UNITS_US   ? &kUS_Labels
                                    : S.SectionUnits == SECTION_UNITS_SI ? &kSI_Labels
                                                                         : nullptr;
  if (Labels == nullptr) return;
  for (int i = 1; i <= SECTION_LABEL_COUNT; ++i)
    S.Section_Unit_Labels(i).Assign(Labels->Section[i - 1]);
  Unit_Labels.Unit_Force.Assign(Labels->Force);
  Unit_Labels.Unit_Stress.Assign(Labels->Stress);
  Unit_Labels.Unit_Moment_Wide.Assign(Labels->Moment);
  Unit_Labels.Unit_Bending_Stiffness.Assign(Labels->Bending_Stiffness);
}

// psi to ksi in US customary runs; SI stresses stay in kPa.
double Section_Stress(double rd_Record_Value) {
  return rd_Record_Value / Unit_System.rd_Force_Per_Table_Force;
}

void Set_Outline(const double (&X)[8], const double (&Y)[8]) {
  Section_Analysis_State_Record& S = State();
  S.NumOutlinePoints = 8;
  for (int i = 1; i <= 8; ++i) {
    S.SectionOutlineX(i) = X[i - 1];
    S.SectionOutlineY(i) = Y[i - 1];
  }
}

// Eight points counter-clockwise about the centre, h = D/2, chamfer c.
void Set_Chamfered_Square(double D, double c) {
  const double h = D / 2.0;
  Set_Outline({h - c, h, h, h - c, c - h, -h, -h, c - h}, {-h, c - h, h - c, h, h, h - c, c - h, -h});
}

// Regular octagon of width D across flats.
void Set_Octagon(double D) {
  const double a = OCTAGON_CORNER * D;
  const double b = 0.5 * D;
  Set_Outline({a, b, b, a, -a, -b, -b, -a}, {-b, -a, a, b, b, a, -a, -b});
}

// No core (void diameter 0) or one hollow core of diameter d at the centre.
void Set_Void(int i_Cores, double d) {
  Section_Analysis_State_Record& S = State();
  S.NumCores = i_Cores;
  S.CoreDiameter(1) = d;
  S.CoreThickness = 0.0;
  S.CoreCenterX(1) = 0.0;
  S.CoreCenterY(1) = 0.0;
}

// Centre distance of bars a and b as placed.
double Bar_Distance(const Pile_Section_Data& R, int a, int b) {
  return std::hypot(R.BarX(a) - R.BarX(b), R.BarY(a) - R.BarY(b));
}

// The bars of types 0 to 3 into the state: on a circle of diameter D_Circle
// (types 1 to 3; a rectangle gets no positions) or as listed. False when the
// placement refused the circle (runtime errors 39, 40).
bool Set_Bars(Pile_Section_Data& R, const Section_Type_Traits& Type, double D_Circle,
              Section_Bar_Layout& Bars) {
  Section_Analysis_State_Record& S = State();
  const int N = R.NumBars > 0 ? R.NumBars : 0;
  S.NumBars = N;
  S.SingleBarArea = R.CircleBarArea;
  if (N == 0) return true;
  if (!S.b_BarPositionsComputed) {
    for (int i = 1; i <= N; ++i) {
      S.BarDiameter(i) = R.BarDiameter(i);
      S.BarAreas(i) = R.BarArea(i);
      S.BarX(i) = R.BarX(i);
      S.BarY(i) = R.BarY(i);
      Bars.rd_Steel_Area += R.BarArea(i);
    }
    return true;
  }
  for (int i = 1; i <= N; ++i) {
    S.BarDiameter(i) = R.CircleBarDiameter;
    S.BarAreas(i) = R.CircleBarArea;
  }
  Bars.rd_Steel_Area = N * R.CircleBarArea;
  if (Type.i_Type == SECTION_RECTANGULAR_CONCRETE) return true;
  const int nb = R.i_Bars_Per_Bundle;
  // Fewer than one bar per bundle makes no bundle (the placement says so).
  const int i_Bundles = nb >= 1 ? N / nb : 0;
  double d = R.CircleBarDiameter;
  bool b_Placed = false;
  Position_Bars_In_Circle(R.BarX, R.BarY, D_Circle, R.BarCover, d, i_Bundles, nb, b_Placed);
  if (!b_Placed) return false;
  // The gap between neighbouring bundles: bars 1-2, 2-3 or 2-4 by bundle size.
  const int i_Neighbour[] = {0, 1, 2, 2};
  if (i_Bundles >= 2 && nb >= 1 && nb <= 3) {
    const int a = i_Neighbour[nb];
    const int b = nb == 3 ? 4 : a + 1;
    Bars.rd_Spacing = Bar_Distance(R, a, b) - d;
    Bars.b_Spacing = true;
  }
  for (int i = 1; i <= N; ++i) {
    S.BarX(i) = R.BarX(i);
    S.BarY(i) = R.BarY(i) + R.CageOffset;
  }
  return true;
}

void Set_Casing(const Pile_Section_Data& R) {
  Section_Analysis_State_Record& S = State();
  S.CasingThickness = R.CasingThickness;
  S.CasingFy = Section_Stress(R.CasingYieldStress);
  S.CasingE = Section_Stress(R.CasingModulus);
}

// Section state of the concrete and steel types (0 to 4). False after
// runtime errors 39, 40 of the bar placement.
bool Set_Bar_Section(Pile_Section_Data& R, const Section_Type_Traits& Type,
                     Section_Bar_Layout& Bars) {
  Section_Analysis_State_Record& S = State();
  const double D = R.SectionDiameter;
  S.SectionDimension1 = D;
  if (Type.i_Type == SECTION_STEEL_PIPE) {
    Set_Casing(R);
    S.NumBars = 0;  // a pipe has no bars; none of an earlier section stays
    return true;
  }
  S.AggregateSize = R.AggregateSize;
  S.BarFy = Section_Stress(R.BarYieldStress);
  S.BarEs = Section_Stress(R.BarModulus);
  double D_Circle = D;
  switch (Type.i_Type) {
    case SECTION_RECTANGULAR_CONCRETE:
      S.SectionDimension1 = R.SectionDepth;
      S.SectionDimension2 = R.SectionWidth;
      S.CasingE = S.CasingFy = S.CasingThickness = 0.0;
      break;
    case SECTION_DRILLED_SHAFT:
      S.CasingE = S.CasingFy = S.CasingThickness = 0.0;
      break;
    case SECTION_CASED_SHAFT_WITH_CORE:
      S.NumCores = 1;
      S.CoreCenterX(1) = S.CoreCenterY(1) = 0.0;
      S.CoreDiameter(1) = R.CoreDiameter;
      S.CoreThickness = R.CoreThickness;
      S.CoreFy = Section_Stress(R.CoreYieldStress);
      S.CoreE = Section_Stress(R.CoreModulus);
      S.b_FillCoreWithConcrete = R.b_FillCoreWithConcrete;
      [[fallthrough]];
    default:  // cased shaft
      Set_Casing(R);
      D_Circle = D - 2.0 * R.CasingThickness;
      break;
  }
  return Set_Bars(R, Type, D_Circle, Bars);
}

// Section state of the prestressed types (5 to 10); the strands come with the
// report block.
void Set_Prestressed_Section(const Pile_Section_Data& R, const Section_Type_Traits& Type) {
  Section_Analysis_State_Record& S = State();
  const double D = R.SectionDiameter;
  const double c = R.CornerChamfer;
  S.AggregateSize = R.AggregateSize;
  S.SectionDimension1 = D;
  S.SectionDimension2 = D;
  const bool b_Void = Type.i_Type == SECTION_ROUND_PRESTRESSED_VOID ||
                      Type.i_Type == SECTION_SQUARE_PRESTRESSED_VOID ||
                      Type.i_Type == SECTION_OCTAGONAL_PRESTRESSED_VOID;
  Set_Void(b_Void ? 1 : 0, b_Void ? R.VoidDiameter : 0.0);
  const Section_Kind_Traits* Kind = Find_Section_Kind(S.Section_Kind);
  if (Kind != nullptr && Kind->Shape == Kind_Shape::Outline) {
    const bool b_Square = Type.i_Type == SECTION_SQUARE_PRESTRESSED ||
                          Type.i_Type == SECTION_SQUARE_PRESTRESSED_VOID;
    if (b_Square) {
      Set_Chamfered_Square(D, c);
    } else {
      Set_Octagon(D);
    }
  }
}

void Store_Axial_Capacities(Pile_Section_Data& R) {
  const Section_Analysis_State_Record& S = State();
  const double rd_Factor = Unit_System.rd_Force_Per_Table_Force;
  R.Axial_Capacity_Compression = S.Pn_Compression * rd_Factor;
  R.Axial_Capacity_Tension = S.Pn_Tension * rd_Factor;
}

// The thrusts to analyse: the distinct factored thrusts of an LRFD run, else
// the run's list as the sections before this one left it. All entries are copied.
void Copy_Thrusts() {
  Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  const bool b_LRFD = Analysis_Options.UseLRFD;
  C.MC_NumThrusts = b_LRFD ? LRFD_Factored_Loads.i_Number_of_Unique_Factored_Thrusts
                           : Axial_Thrust_List.i_Number_of_Axial_Thrusts;
  for (int t = 1; t <= MAX_SECTION_THRUSTS; ++t)
    C.MC_Thrust(t) = b_LRFD ? LRFD_Factored_Loads.rd_Unique_Factored_Thrust(t)
                            : Axial_Thrust_List.rd_Axial_Thrust_List(t);
}

// The thrusts section s was analysed for, beside its capacities: the curve
// thrusts of the moment-curvature analysis, else the run's list as the
// section's analysis used (or, for input curves, replaced) it.
void Store_Section_Thrusts(int s, const Section_Type_Traits& Type) {
  const Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  const bool b_Curves = Type.Analysis == Section_Analysis_Route::Moment_Curvature;
  int N = b_Curves ? C.MC_NumThrusts : Axial_Thrust_List.i_Number_of_Axial_Thrusts;
  N = N < 0 ? 0 : N > MAX_SECTION_THRUSTS ? MAX_SECTION_THRUSTS : N;
  Section_Moment_Capacities.i_Number_of_Thrusts(s) = N;
  for (int t = 1; t <= N; ++t) {
    Section_Moment_Capacities.rd_Thrust(s, t) =
        b_Curves ? C.MC_Thrust(t) : Axial_Thrust_List.rd_Axial_Thrust_List(t);
  }
}

void Analyse(int s, const Section_Type_Traits& Type) {
  switch (Type.Analysis) {
    case Section_Analysis_Route::Moment_Curvature: {
      int i_Mode = 1;
      Compute_Moment_Curvature(i_Mode);
      break;
    }
    case Section_Analysis_Route::Elastic:
      Compute_Elastic_Section(s);
      break;
    case Section_Analysis_Route::Elastic_Plastic:
      Compute_Elastic_Plastic_Section(s);
      break;
    case Section_Analysis_Route::Input_Curves:
      Compute_Input_MEI_Section(s);
      break;
  }
}

// Values whose products leave the range of a double (a bar area of 1E300, a
// diameter of 1E300) give curves or capacities that are infinite or not a
// number; the pile solution and the LRFD checks must not take them as
// results, so they are runtime error 87.
void Check_Section_Results(int s) {
  const Section_EI_Tables_Record& T = Section_EI_Tables;
  const Pile_Section_Data& R = Pile_Section.Section(s);
  std::string What;
  if (!std::isfinite(R.Axial_Capacity_Compression) || !std::isfinite(R.Axial_Capacity_Tension))
    What = "an axial capacity";
  const int N = Section_Moment_Capacities.i_Number_of_Thrusts(s);
  for (int t = 1; t <= N && What.empty(); ++t) {
    if (!std::isfinite(Section_Moment_Capacities(s, t)))
      What = "the moment capacity at axial thrust " + Format_I(t, 0);
    for (int j = 1; j <= T.EIT_NumPoints(s, t) && What.empty(); ++j) {
      if (!std::isfinite(T.EIT_Curvature(j, t, s)) || !std::isfinite(T.EIT_EI(j, t, s)) ||
          !std::isfinite(T.EIT_Moment(j, t, s)))
        What = "point " + Format_I(j, 0) + " of the curve at axial thrust " + Format_I(t, 0);
    }
  }
  if (What.empty()) return;
  Raise_Registered_Error(ERROR_SECTION_NOT_FINITE,
                         "Section " + Format_I(s, 0) + ": " + What + " is not a finite number.",
                         &Report(), &Messages(), false);
}

}  // namespace

void Compute_Section_Properties(int s) {
  Run_State.i_Section_Number = s;
  Section_Analysis_State_Record& S = State();
  Set_Sizes_And_Constants();
  if (!Pile_Section.Section.Contains(s)) return;
  Pile_Section_Data& R = Pile_Section.Section(s);
  const Section_Type_Traits* Type = Find_Section_Type(R.i_Section_Type);

  if (Type != nullptr) {
    if (Type->i_Prestress_Shape_Code > 0) S.Prestress_Shape_Code = Type->i_Prestress_Shape_Code;
    if (Type->i_Kind != KIND_NOT_SET)
      S.Section_Kind = R.CornerChamfer == 0.0 ? Type->i_Kind_Square_Corners : Type->i_Kind;
    if (Type->i_Type == SECTION_STEEL_PIPE) {
      const double D = R.SectionDiameter;
      const double Di = D - 2.0 * R.CasingThickness;
      S.PipeArea = PI / 4.0 * (D * D - Di * Di);
      S.PipeHalfDiameter = D / 2.0;
      S.PipeFy = R.CasingYieldStress;
      S.PipeE = R.CasingModulus;
    }
  }
  S.b_BarPositionsComputed = R.b_Rebar_In_Circle;
  Set_Section_Units();
  S.LoadingAngle = 0.0;
  S.ConcreteModel = 2;
  S.Fc = R.ConcreteStrength;
  R.Axial_Capacity_Compression = 0.0;
  R.Axial_Capacity_Tension = 0.0;

  if (Type != nullptr && !Type->Name.empty()) {
    S.ConcreteModel = Type->i_Concrete_Model;
    S.CoreConcreteModel = Type->i_Core_Concrete_Model;
    if (Type->i_Reinforcement_Type > 0) S.ReinforcementType = Type->i_Reinforcement_Type;
    if (Type->i_Type != SECTION_STEEL_PIPE) S.Fc = Section_Stress(R.ConcreteStrength);
    Section_Bar_Layout Bars;
    if (Type->Sub_Blocks == Section_Sub_Blocks::Concrete_And_Strands) {
      Set_Prestressed_Section(R, *Type);
    } else if (!Set_Bar_Section(R, *Type, Bars)) {
      return;  // runtime error 39 or 40: no line of the block is written
    }
    // The placement's runtime errors 41 to 44 leave the bars placed: the
    // section goes on as usual (block, capacities, bar positions, thrusts and
    // the analysis, which returns at once on the error), and the run ends on
    // the error when the driver has returned. Values the slicing cannot use
    // are refused before the block divides by them.
    if (!Check_Section_Dimensions()) return;
    Write_Section_Properties_Block(s, *Type, Bars);
    if (Type->Sub_Blocks != Section_Sub_Blocks::Concrete_And_Strands) Store_Axial_Capacities(R);
  }
  Copy_Thrusts();
  if (Type == nullptr) return;
  Analyse(s, *Type);
  if (i_Error_Number > 0) return;
  Store_Section_Thrusts(s, *Type);
  Check_Section_Results(s);
}
