// Slice strains, concrete parameters and the slice stresses of concrete, bars, casing and core.
#pragma once

// All routines work on Section_Analysis_State in section units (ksi or kPa,
// in or m); strains and stresses are positive in compression. None reports
// an error.

// SliceStrain(i) := curvature x (na_depth - SliceY(i)) for i = 1..NumSlices.
void Compute_Slice_Strains(double rd_Curvature, double rd_NA_Depth);

// Ec, Fr, Eps0 and EpsTensileFracture from Fc for concrete model 2 (model 1
// sets only Ec := 0). The curves work in ksi: an SI section converts local
// copies, so Fc, BarFy and BarEs stay exactly as the driver set them.
void Compute_Concrete_Parameters(int& i_Model);

// ConcreteStress of every slice and b_Cracked. The far-edge test uses the
// search's current NA_Depth and the current step's curvature. Model 1 (or any
// code but 2) zeroes all 100 stresses.
void Compute_Concrete_Stress();

// InnerConcreteStress of the concrete inside a steel core (CoreConcreteModel
// 2); it can set b_Cracked but never clears it. Model 1 returns at once.
void Compute_Concrete_Stress_Inside_Core();

// RebarStress of every slice: elastic-perfectly plastic bars (ReinforcementType
// 2, each clamp sets b_Yielded when the section has bars) or the prestressing
// steel of codes 4..9 at slice strain + SteelInitialStrain (no flag); any other
// code leaves all 100 stresses 0.
void Compute_Rebar_Stress();

// CasingStress of slices 1..NumSlices, clamped to +-CasingFy (a clamp sets b_Yielded).
void Compute_Casing_Stress();

// CoreStress of slices CoreTopSlice..CoreBottomSlice, clamped to +-CoreFy; a
// hollow core (CoreThickness <= 0) leaves CoreStress alone.
void Compute_Core_Stress();
