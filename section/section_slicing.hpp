// Slicing of a section: concrete, bar, casing and core areas of every slice, and slice-centre depths.
#pragma once

// All routines read and write Section_Analysis_State; none sets an error number.
// They expect the preparation of the section done: Section_Kind, SectionDepth,
// SectionWidth, SliceThickness, SliceBound(1..NumSlices+1) (descending, the
// compression edge first), OutlineYMax and the transformed outline, bar and
// core positions. Areas are in the section's area unit (in^2 or m^2).

// Fills ConcreteSliceArea, RebarSliceArea, CasingSliceArea, CoreSliceArea,
// InnerConcreteSliceArea and the totals for the current Section_Kind as its
// row (section/section_kind_table.hpp) gives them: gross concrete by the
// shape, then casing, bars and cores. A kind without concrete (the steel
// pipe) computes only the casing (pipe wall) areas. A number that is no kind
// computes nothing.
void Compute_Slice_Areas();

// RebarSliceArea from bars 1..NumBars (at most MAX_SECTION_BARS are used; more
// writes a line to the report first); each bar's area spread over the slices
// its nominal diameter spans, and taken out of ConcreteSliceArea. A negative
// NumBars leaves RebarSliceArea at 0 and the concrete unchanged.
void Compute_Rebar_Slice_Areas();

// CasingSliceArea: the ring between the section diameter D and D - 2
// CasingThickness (all 0 when the wall is 0 or less). Except for a kind without
// concrete (the steel pipe) the ring is taken out of ConcreteSliceArea.
void Compute_Casing_Slice_Areas();

// Core j (from 1): CoreSliceArea (the steel ring, or the whole disk of a void),
// InnerConcreteSliceArea and TotalInnerConcreteArea (the concrete inside a
// filled core when CoreConcreteModel is not 1; 0 otherwise), CoreTopSlice and
// CoreBottomSlice; the whole outer disk is taken out of ConcreteSliceArea.
// Each call keeps only its own core in the core arrays.
void Compute_Core_Slice_Areas(int j);

// SliceY(i) = (i - 0.5) SectionDepth / NumSlices for a kind with a row; nothing otherwise.
void Compute_Slice_Y();
