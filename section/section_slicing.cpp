// Slicing of a section: concrete, bar, casing and core areas of every slice, and slice-centre depths.
#include "section/section_slicing.hpp"

#include <cmath>

#include "base/run_files.hpp"
#include "section/section_geometry.hpp"
#include "section/section_kind_table.hpp"
#include "section/section_state.hpp"

namespace {

Section_Analysis_State_Record& S = Section_Analysis_State;

int Slice_Count() { return S.NumSlices < MAX_SLICES ? S.NumSlices : MAX_SLICES; }

// Adds (Sign +1) or subtracts (Sign -1) to Target the shares of a circle whose
// top lies at T and whose span reaches T - Span. The cumulative area down to
// each slice bound is the segment of a circle of diameter d_Area; the slice
// that holds the bottom takes what is left of Full_Area, so the shares add up
// to Full_Area exactly. Returns the first and last slice of the span.
void Add_Circle_Shares(double T, double Span, double d_Area, double Full_Area, double Sign,
                       Slice_Array& Target, int& i1, int& i2) {
  i1 = fn_FindSliceY(T);
  i2 = fn_FindSliceY(T - Span);
  if (i1 >= i2) {
    Target(i1) += Sign * Full_Area;
    i2 = i1;
    return;
  }
  double Above = 0.0;  // cumulative area above the top of slice i
  for (int i = i1; i <= i2; ++i) {
    const double Cumulative =
        i < i2 ? fn_Circular_Segment_Area(d_Area, T - S.SliceBound(i + 1)) : Full_Area;
    Target(i) += Sign * (Cumulative - Above);
    Above = Cumulative;
  }
}

// A disk of diameter d with its top at T.
void Add_Disk_Shares(double T, double d, double Sign, Slice_Array& Target, int& i1, int& i2) {
  Add_Circle_Shares(T, d, d, S.Pi * d * d / 4.0, Sign, Target, i1, i2);
}

void Subtract_From_Concrete(const Slice_Array& Component) {
  for (int i = 1; i <= Slice_Count(); ++i) S.ConcreteSliceArea(i) -= Component(i);
}

// Gross concrete of a circle of diameter D cut at the slice bounds D/2 - i t.
void Circular_Gross_Concrete() {
  const double D = S.SectionDepth;
  double Above = 0.0;
  for (int i = 1; i <= Slice_Count(); ++i) {
    const double Cumulative = fn_Circular_Segment_Area(D, i * S.SliceThickness);
    S.ConcreteSliceArea(i) = Cumulative - Above;
    Above = Cumulative;
  }
}

void Outline_Gross_Concrete() {
  const double t = S.SliceThickness;
  for (int i = 1; i <= Slice_Count(); ++i) {
    S.ConcreteSliceArea(i) =
        fn_Polygon_Area_Between_Y(S.TransformedOutlineX, S.TransformedOutlineY,
                                  S.NumOutlinePoints, S.OutlineYMax - i * t,
                                  S.OutlineYMax - (i - 1) * t);
  }
}

void Sum_Totals() {
  S.TotalConcreteArea = 0.0;
  S.TotalRebarArea = 0.0;
  for (int i = 1; i <= Slice_Count(); ++i) {
    S.TotalConcreteArea += S.ConcreteSliceArea(i);
    S.TotalRebarArea += S.RebarSliceArea(i);
  }
}

}  // namespace

void Compute_Rebar_Slice_Areas() {
  S.RebarSliceArea.Fill(0.0);
  if (S.NumBars < 0) return;
  int n = S.NumBars;
  if (n > MAX_SECTION_BARS) {
    Report()
        .A("  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = ")
        .I(n, 0)
        .A(" (more than ")
        .I(MAX_SECTION_BARS, 0)
        .A(" bars)")
        .End_Line();
    n = MAX_SECTION_BARS;  // the bar arrays hold no more
  }
  for (int b = 1; b <= n; ++b) {
    const double Area = S.BarAreas(b);
    const double d_Equivalent = std::sqrt(4.0 * Area / S.Pi);
    const double T = S.TransformedBarY(b) + S.BarDiameter(b) / 2.0;
    int i1 = 0, i2 = 0;
    Add_Circle_Shares(T, S.BarDiameter(b), d_Equivalent, Area, 1.0, S.RebarSliceArea, i1, i2);
  }
  Subtract_From_Concrete(S.RebarSliceArea);
}

void Compute_Casing_Slice_Areas() {
  S.CasingSliceArea.Fill(0.0);
  const double D = S.SectionDepth;
  const int n = Slice_Count();
  double Above = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double Cumulative =
        i < n ? fn_Circular_Segment_Area(D, D / 2.0 - S.SliceBound(i + 1)) : S.Pi * D * D / 4.0;
    S.CasingSliceArea(i) = Cumulative - Above;
    Above = Cumulative;
  }
  const double tk = S.CasingThickness;
  if (!(tk > 0.0)) {
    S.CasingSliceArea.Fill(0.0);
    return;
  }
  int i1 = 0, i2 = 0;
  Add_Disk_Shares(D / 2.0 - tk, D - 2.0 * tk, -1.0, S.CasingSliceArea, i1, i2);
  const Section_Kind_Traits* Kind = Find_Section_Kind(S.Section_Kind);
  if (Kind == nullptr || Kind->b_Concrete) Subtract_From_Concrete(S.CasingSliceArea);
}

void Compute_Core_Slice_Areas(int j) {
  S.CoreSliceArea.Fill(0.0);
  S.InnerConcreteSliceArea.Fill(0.0);
  S.TotalInnerConcreteArea = 0.0;  // the total follows the cleared slices
  const double Do = S.CoreDiameter(j);
  const double yc = S.TransformedCoreCenterY(j);
  const double tk = S.CoreThickness;
  Add_Disk_Shares(yc + Do / 2.0, Do, 1.0, S.CoreSliceArea, S.CoreTopSlice, S.CoreBottomSlice);
  Subtract_From_Concrete(S.CoreSliceArea);
  if (!(tk > 0.0) && !S.b_FillCoreWithConcrete) return;  // a void: the disk is all core area
  static Slice_Array Inner;  // the inner disk's shares
  Inner.Fill(0.0);
  int i1 = 0, i2 = 0;
  Add_Disk_Shares(yc + Do / 2.0 - tk, Do - 2.0 * tk, 1.0, Inner, i1, i2);
  for (int i = 1; i <= Slice_Count(); ++i) S.CoreSliceArea(i) -= Inner(i);
  if (S.CoreConcreteModel != 1 && S.b_FillCoreWithConcrete) {
    for (int i = 1; i <= Slice_Count(); ++i) {
      S.InnerConcreteSliceArea(i) = Inner(i);
      S.TotalInnerConcreteArea += Inner(i);
    }
  }
}

void Compute_Slice_Areas() {
  const Section_Kind_Traits* Kind = Find_Section_Kind(S.Section_Kind);
  if (Kind == nullptr) return;
  if (Kind->b_Concrete) {
    switch (Kind->Shape) {
      case Kind_Shape::Rectangle:
        for (int i = 1; i <= Slice_Count(); ++i)
          S.ConcreteSliceArea(i) = S.SectionDepth * S.SectionWidth / S.NumSlicesReal;
        break;
      case Kind_Shape::Circle:
        Circular_Gross_Concrete();
        break;
      case Kind_Shape::Outline:
        Outline_Gross_Concrete();
        break;
    }
  }
  if (Kind->b_Casing) Compute_Casing_Slice_Areas();
  if (!Kind->b_Concrete) return;  // the pipe: no concrete, no bars, no totals
  if (Kind->b_Bars) Compute_Rebar_Slice_Areas();
  if (Kind->Cores == Kind_Cores::First) Compute_Core_Slice_Areas(1);
  if (Kind->Cores == Kind_Cores::Each)
    for (int j = 1; j <= S.NumCores && j <= MAX_SECTION_POINTS; ++j) Compute_Core_Slice_Areas(j);
  Sum_Totals();
}

void Compute_Slice_Y() {
  if (Find_Section_Kind(S.Section_Kind) == nullptr) return;
  const double Step = S.SectionDepth / static_cast<double>(S.NumSlices);
  S.SliceY(1) = S.SectionDepth / (2.0 * S.NumSlices);
  for (int i = 1; i < Slice_Count(); ++i) S.SliceY(i + 1) = S.SliceY(i) + Step;
}
