// Axial force and bending moment of a section from its slice stresses, by section kind.
#include "section/section_forces.hpp"

#include <algorithm>

#include "section/section_state.hpp"
#include "section/slice_stresses.hpp"

namespace {

// The components of each section kind. Stresses are computed and forces
// summed in the order concrete, casing, bars, core, concrete inside the core.
struct Kind_Components {
  int Kind;
  bool b_Concrete, b_Casing, b_Bars, b_Core, b_Inside_Concrete;
};

constexpr Kind_Components kKindComponents[] = {
    {KIND_RECTANGLE,      true,  false, true,  false, false},
    {KIND_RECTANGLE_VOID, true,  false, true,  true,  false},
    {KIND_CIRCLE,         true,  false, true,  false, false},
    {KIND_CIRCLE_VOID,    true,  false, true,  true,  true},
    {KIND_CASED,          true,  true,  true,  false, false},
    {KIND_CASED_CORE,     true,  true,  true,  true,  true},
    {KIND_PIPE,           false, true,  false, false, false},
    {KIND_OUTLINE,        true,  false, true,  false, false},
    {KIND_OUTLINE_VOID,   true,  false, true,  false, false},
};

const Kind_Components* Find_Kind_Components(int i_Kind) {
  for (const Kind_Components& k : kKindComponents)
    if (k.Kind == i_Kind) return &k;
  return nullptr;
}

// Moment arm of slice i about mid-depth; positive above it.
double Slice_Arm(int i) {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  return S.SectionDepth / 2.0 - S.SliceY(i);
}

bool Core_Is_Steel() {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  return S.CoreThickness > 0.0 && S.CoreDiameter(1) > 0.0;
}

// Force(i) := Stress(i) x Area(i) for slices i1..i2; returns their sum.
double Store_Slice_Forces(Slice_Array& Force, const Slice_Array& Stress, const Slice_Array& Area,
                          int i1, int i2) {
  double rd_Sum = 0.0;
  for (int i = i1; i <= i2; ++i) {
    Force(i) = Stress(i) * Area(i);
    rd_Sum += Force(i);
  }
  return rd_Sum;
}

// Sum of Value(i) (x Area(i) when given) x the arm of slice i over slices i1..i2.
double Sum_Slice_Moments(const Slice_Array& Value, const Slice_Array* Area, int i1, int i2) {
  double rd_Sum = 0.0;
  for (int i = i1; i <= i2; ++i)
    rd_Sum += (Area != nullptr ? Value(i) * (*Area)(i) : Value(i)) * Slice_Arm(i);
  return rd_Sum;
}

}  // namespace

void Compute_Axial_Thrust_Force(double& rd_NA_Depth) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  Compute_Slice_Strains(Moment_Curvature_Curves.MC_Curvature(S.CurStep, S.CurThrust),
                        rd_NA_Depth);
  const Kind_Components* k = Find_Kind_Components(S.Section_Kind);
  if (k == nullptr) return;
  double rd_Total = 0.0;
  if (k->b_Concrete) {
    Compute_Concrete_Stress();
    Compute_Concrete_Force();
    rd_Total += S.ConcreteForceSum;
  }
  if (k->b_Casing) {
    Compute_Casing_Stress();
    Compute_Casing_Force();
    rd_Total += S.CasingForceSum;
  }
  if (k->b_Bars) {
    Compute_Rebar_Stress();
    Compute_Rebar_Force();
    rd_Total += S.RebarForceSum;
  }
  if (k->b_Core) {
    Compute_Core_Stress();
    Compute_Core_Force();
    rd_Total += S.CoreForceSum;
  }
  if (k->b_Inside_Concrete) {
    Compute_Concrete_Stress_Inside_Core();
    Compute_Concrete_Force_Inside_Core();
    rd_Total += S.InnerConcreteForceSum;
  }
  S.TotalAxialForce = rd_Total;
}

void Compute_Section_Moment(int& i_Thrust) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  const int k = S.CurStep;
  const int t = i_Thrust;
  S.ConcreteMoment = S.CoreMoment = S.InnerConcreteMoment = S.RebarMoment = S.CasingMoment = 0.0;
  const Kind_Components* p = Find_Kind_Components(S.Section_Kind);
  const bool b_Pipe = S.Section_Kind == KIND_PIPE;
  if (p != nullptr) {
    if (p->b_Concrete) Compute_Concrete_Moment();
    if (p->b_Bars) Compute_Rebar_Moment();
    if (p->b_Casing) {
      if (b_Pipe)
        Compute_Steel_Pipe_Moment();
      else
        Compute_Casing_Moment();
    }
    if (p->b_Core) Compute_Core_Moment();
    if (p->b_Inside_Concrete) Compute_Concrete_Moment_Inside_Core();
  }
  const double M =
      S.ConcreteMoment + S.CoreMoment + S.InnerConcreteMoment + S.RebarMoment + S.CasingMoment;
  C.MC_Moment(k, t) = (!b_Pipe && k > 1) ? std::max(C.MC_Moment(k - 1, t), M) : M;
  const double rd_Curvature = C.MC_Curvature(k, t);
  const double x = C.MC_NA_Depth(k, t);
  C.MC_EI(k, t) = C.MC_Moment(k, t) / rd_Curvature;
  C.MC_CompStrain(k, t) =
      rd_Curvature * x + (b_Pipe ? 0.0 : S.PrestressingStrainInConcrete);
  C.MC_TensStrain(k, t) = rd_Curvature * (x - S.SectionDepth);
}

void Compute_Concrete_Force() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  S.ConcreteForceSum =
      Store_Slice_Forces(S.ConcreteForce, S.ConcreteStress, S.ConcreteSliceArea, 1, S.NumSlices);
}

void Compute_Rebar_Force() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  S.RebarForceSum =
      Store_Slice_Forces(S.RebarForce, S.RebarStress, S.RebarSliceArea, 1, S.NumSlices);
}

void Compute_Casing_Force() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  if (S.CasingThickness <= 0.0) {
    S.CasingForce.Fill(0.0);
    S.CasingForceSum = 0.0;
    return;
  }
  S.CasingForceSum =
      Store_Slice_Forces(S.CasingForce, S.CasingStress, S.CasingSliceArea, 1, S.NumSlices);
}

void Compute_Core_Force() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  // A hollow void holds its disk in CoreSliceArea but carries no stress.
  S.CoreForceSum = Core_Is_Steel() ? Store_Slice_Forces(S.CoreForce, S.CoreStress, S.CoreSliceArea,
                                                        S.CoreTopSlice, S.CoreBottomSlice)
                                   : 0.0;
}

void Compute_Concrete_Force_Inside_Core() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  S.InnerConcreteForceSum =
      (S.CoreConcreteModel != 1 && S.b_FillCoreWithConcrete)
          ? Store_Slice_Forces(S.InnerConcreteForce, S.InnerConcreteStress,
                               S.InnerConcreteSliceArea, 1, S.NumSlices)
          : 0.0;
}

void Compute_Concrete_Moment() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  S.ConcreteMoment = Sum_Slice_Moments(S.ConcreteStress, &S.ConcreteSliceArea, 1, S.NumSlices);
}

void Compute_Concrete_Moment_Inside_Core() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  S.InnerConcreteMoment =
      Sum_Slice_Moments(S.InnerConcreteStress, &S.InnerConcreteSliceArea, 1, S.NumSlices);
}

void Compute_Rebar_Moment() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  S.RebarMoment = Sum_Slice_Moments(S.RebarForce, nullptr, 1, S.NumSlices);
}

void Compute_Casing_Moment() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  S.CasingMoment = Sum_Slice_Moments(S.CasingForce, nullptr, 1, S.NumSlices);
}

void Compute_Steel_Pipe_Moment() { Compute_Casing_Moment(); }

void Compute_Core_Moment() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  S.CoreMoment = Core_Is_Steel() ? Sum_Slice_Moments(S.CoreForce, nullptr, S.CoreTopSlice,
                                                     S.CoreBottomSlice)
                                 : 0.0;
}
