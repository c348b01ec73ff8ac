// Axial force and bending moment of a section from its slice stresses, by section kind.
#include "section/section_forces.hpp"

#include <algorithm>

#include "section/material_curves.hpp"
#include "section/section_kind_table.hpp"
#include "section/section_state.hpp"
#include "section/slice_stresses.hpp"

namespace {

// Moment arm of slice i about mid-depth; positive above it.
double Slice_Arm(int i) {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  // SliceY runs down from the compression edge, so taking it from half the depth gives the arm:
  // with SectionDepth 20, a slice at 3 has arm 7 and one at 15 has arm -5.
  return S.SectionDepth / 2.0 - S.SliceY(i);
}

// Only the first core is looked at, and both values must be above zero: a void has a diameter but
// no wall thickness. Core force and core moment share this test, so they agree on when to skip.
bool Core_Is_Steel() {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  return S.CoreThickness > 0.0 && S.CoreDiameter(1) > 0.0;
}

// Whether slices i1..i2 all lie in the slice arrays (an empty range does).
bool Slices_Held(int i1, int i2) { return i1 > i2 || (i1 >= 1 && i2 <= MAX_SLICES); }

// Force(i) := Stress(i) x Area(i) for slices i1..i2; returns their sum.
double Store_Slice_Forces(Slice_Array& Force, const Slice_Array& Stress, const Slice_Array& Area,
                          int i1, int i2) {
  double rd_Sum = 0.0;
  // Testing the whole range once lets the ordinary case run over raw pointers without a check at
  // each access. An empty range passes the test, runs no loop turn and returns 0.
  if (!Slices_Held(i1, i2)) [[unlikely]] {
    // The checked accessors report the slices outside the arrays.
    for (int i = i1; i <= i2; ++i) {
      Force(i) = Stress(i) * Area(i);
      rd_Sum += Force(i);
    }
    return rd_Sum;
  }
  // Slice i at index i - 1.
  double* F = Force.Data();
  const double* st = Stress.Data();
  const double* A = Area.Data();
  // Slices count from 1 and the raw arrays from 0, so slices 3 to 5 are visited as k = 2, 3, 4.
  for (int k = i1 - 1; k < i2; ++k) {
    F[k] = st[k] * A[k];
    rd_Sum += F[k];
  }
  return rd_Sum;
}

// Sum of Value(i) (x Area(i) when given) x the arm of slice i over slices i1..i2.
double Sum_Slice_Moments(const Slice_Array& Value, const Slice_Array* Area, int i1, int i2) {
  double rd_Sum = 0.0;
  if (!Slices_Held(i1, i2)) [[unlikely]] {
    for (int i = i1; i <= i2; ++i)
      rd_Sum += (Area != nullptr ? Value(i) * (*Area)(i) : Value(i)) * Slice_Arm(i);
    return rd_Sum;
  }
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  const double rd_Half_Depth = S.SectionDepth / 2.0;
  const double* v = Value.Data();
  const double* y = S.SliceY.Data();
  // Stresses come with their areas, while slice forces come with a null Area because the area is
  // already in them; multiplying again would count it twice.
  if (Area != nullptr) {
    const double* A = Area->Data();
    for (int k = i1 - 1; k < i2; ++k) rd_Sum += v[k] * A[k] * (rd_Half_Depth - y[k]);
  } else {
    for (int k = i1 - 1; k < i2; ++k) rd_Sum += v[k] * (rd_Half_Depth - y[k]);
  }
  return rd_Sum;
}

// The force evaluation of a steel pipe, the casing alone, in one pass over
// the slices: strain, clamped stress (any clamp sets b_Yielded), force and
// their sum, each as the general evaluation computes it.
void Compute_Steel_Pipe_Force(double rd_Curvature, double rd_NA_Depth) {
  // The loop below indexes raw arrays, so the caller must first have checked NumSlices against
  // MAX_SLICES.
  Section_Analysis_State_Record& S = Section_Analysis_State;
  const int n = S.NumSlices;
  const double E = S.CasingE, Fy = S.CasingFy;
  const bool b_Wall = S.CasingThickness > 0.0;
  const double* y = S.SliceY.Data();
  const double* A = S.CasingSliceArea.Data();
  double* e = S.SliceStrain.Data();
  double* st = S.CasingStress.Data();
  double* F = S.CasingForce.Data();
  bool b_Any_Clamped = false;
  double rd_Sum = 0.0;
  for (int k = 0; k < n; ++k) {
    // Strain is positive above the neutral axis: at curvature 0.001 and neutral axis depth 8, a
    // slice at 3 gets 0.005 and one at 10 gets -0.002.
    e[k] = rd_Curvature * (rd_NA_Depth - y[k]);
    bool b_Clamped = false;
    st[k] = fn_Elastic_Plastic_Stress(e[k], E, Fy, b_Clamped);
    b_Any_Clamped = b_Any_Clamped || b_Clamped;
    if (b_Wall) {
      F[k] = st[k] * A[k];
      rd_Sum += F[k];
    }
  }
  // The flag is raised here but not lowered, so yielding found by an earlier evaluation stays on
  // record.
  if (b_Any_Clamped) S.b_Yielded = true;
  if (!b_Wall) S.CasingForce.Fill(0.0);
  S.CasingForceSum = rd_Sum;
  double rd_Total = 0.0;
  rd_Total += S.CasingForceSum;
  S.TotalAxialForce = rd_Total;
}

}  // namespace

void Compute_Axial_Thrust_Force(double& rd_NA_Depth) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  const double rd_Curvature = Moment_Curvature_Curves.MC_Curvature(S.CurStep, S.CurThrust);
  const Section_Kind_Traits* k = Find_Section_Kind(S.Section_Kind);
  if (Is_Steel_Alone(k) && S.NumSlices <= MAX_SLICES) {
    Compute_Steel_Pipe_Force(rd_Curvature, rd_NA_Depth);
    return;
  }
  Compute_Slice_Strains(rd_Curvature, rd_NA_Depth);
  if (k == nullptr) return;
  double rd_Total = 0.0;
  // For each component the stress step must come before the force step, which multiplies the
  // stored stresses by the slice areas. The total is gathered locally and stored once, after the
  // last component.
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

void Compute_Axial_Thrust_Flags(double& rd_NA_Depth) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  if (!Is_Steel_Alone(Find_Section_Kind(S.Section_Kind)) || S.NumSlices > MAX_SLICES) {
    Compute_Axial_Thrust_Force(rd_NA_Depth);
    return;
  }
  // A pipe's only flag is b_Yielded, which no evaluation clears: once set
  // there is nothing to do, else the first clamped slice sets it.
  if (S.b_Yielded) return;
  const double rd_Curvature = Moment_Curvature_Curves.MC_Curvature(S.CurStep, S.CurThrust);
  const double* y = S.SliceY.Data();
  for (int k = 0; k < S.NumSlices; ++k) {
    bool b_Clamped = false;
    // The returned stress is dropped because only the clamp matters. The strain expression must
    // stay the same as in Compute_Steel_Pipe_Force, or the two could disagree on yielding.
    fn_Elastic_Plastic_Stress(rd_Curvature * (rd_NA_Depth - y[k]), S.CasingE, S.CasingFy,
                              b_Clamped);
    if (b_Clamped) {
      S.b_Yielded = true;
      return;
    }
  }
}

void Compute_Section_Moment(int& i_Thrust) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  const int k = S.CurStep;
  // The slice values come from an evaluation at CurThrust, so i_Thrust must name that same thrust,
  // or the moment is stored beside a curvature it does not belong to.
  const int t = i_Thrust;
  // Components the kind lacks are not computed below; zeroing them keeps moments of an earlier
  // section out of the sum.
  S.ConcreteMoment = S.CoreMoment = S.InnerConcreteMoment = S.RebarMoment = S.CasingMoment = 0.0;
  const Section_Kind_Traits* p = Find_Section_Kind(S.Section_Kind);
  const bool b_Pipe = Is_Steel_Alone(p);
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
  // Raw moments 100, 120, 115 over three steps are stored as 100, 120, 120, while a pipe keeps
  // 115. The test k > 1 stops the first step from reading a step 0.
  C.MC_Moment(k, t) = (!b_Pipe && k > 1) ? std::max(C.MC_Moment(k - 1, t), M) : M;
  const double rd_Curvature = C.MC_Curvature(k, t);
  const double x = C.MC_NA_Depth(k, t);
  // EI uses the stored moment, after the running maximum: 120 held at a curvature of 0.002 gives
  // 60000, where the raw 115 would give 57500. The curvature must not be zero.
  C.MC_EI(k, t) = C.MC_Moment(k, t) / rd_Curvature;
  C.MC_CompStrain(k, t) =
      rd_Curvature * x + (b_Pipe ? 0.0 : S.PrestressingStrainInConcrete);
  // This is the edge opposite the compression edge: curvature 0.001, neutral axis depth 8 and
  // SectionDepth 20 give -0.012, negative for tension.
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
  // Compute_Casing_Moment sums the stored forces without testing the wall itself, so zeros must be
  // left here when there is no wall.
  if (S.CasingThickness <= 0.0) {
    S.CasingForce.Fill(0.0);
    S.CasingForceSum = 0.0;
    return;
  }
  S.CasingForceSum =
      Store_Slice_Forces(S.CasingForce, S.CasingStress, S.CasingSliceArea, 1, S.NumSlices);
}

// Slices outside CoreTopSlice to CoreBottomSlice are neither written nor summed, and a void leaves
// CoreForce as it was; Compute_Core_Moment therefore reads it under the same test and range.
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
  // This works from stress and area, so it needs the stress step but not ConcreteForce. The rebar,
  // casing and core moments read stored forces and need their force steps first.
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

// Both force paths, the single pass for a pipe and the general one, fill CasingForce, so one sum
// serves both.
void Compute_Steel_Pipe_Moment() { Compute_Casing_Moment(); }

void Compute_Core_Moment() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  S.CoreMoment = Core_Is_Steel() ? Sum_Slice_Moments(S.CoreForce, nullptr, S.CoreTopSlice,
                                                     S.CoreBottomSlice)
                                 : 0.0;
}
