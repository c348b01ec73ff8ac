// Axial force and bending moment of a section from its slice stresses, by section kind.
#pragma once

// Strains at na_depth (below the compression edge) for the current step's
// curvature, the stresses of every component the kind holds, their slice
// forces and sums, and TotalAxialForce (section force units, compression
// positive). A kind outside the table leaves every sum unchanged. No error.
void Compute_Axial_Thrust_Force(double& rd_NA_Depth);

// The flags that Compute_Axial_Thrust_Force would leave at na_depth, for an
// evaluation whose slice values and sums a later one overwrites before any
// use. A steel pipe only updates b_Yielded (its one flag); every other kind
// runs the full evaluation.
void Compute_Axial_Thrust_Flags(double& rd_NA_Depth);

// Moment of the last force evaluation about mid-depth, stored for step CurStep
// of thrust t: MC_Moment (a running maximum along the curve for every kind but
// the steel pipe), MC_EI = moment / curvature, MC_CompStrain (with the concrete
// prestrain, not for a pipe) and MC_TensStrain at the stored MC_NA_Depth.
void Compute_Section_Moment(int& i_Thrust);

// Force sums of the components; each stores its slice forces and its sum.
void Compute_Concrete_Force();
void Compute_Rebar_Force();
void Compute_Casing_Force();
void Compute_Core_Force();
void Compute_Concrete_Force_Inside_Core();

// Moment sums (slice force x (D/2 - SliceY)) of the last force evaluation.
void Compute_Concrete_Moment();
void Compute_Rebar_Moment();
void Compute_Casing_Moment();
void Compute_Steel_Pipe_Moment();
void Compute_Core_Moment();
void Compute_Concrete_Moment_Inside_Core();
