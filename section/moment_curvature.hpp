// Moment-curvature analysis of one section for every thrust of its list, and curve lookup.
#pragma once

#include "section/section_state.hpp"

// Curves of the section Run_State.i_Section_Number for every thrust of
// MC_Thrust(1..MC_NumThrusts). i_Mode is always 1.
//
// Before the call the driver fills Section_Analysis_State: sizes and codes
// (NumSlices, NumSlicesReal, MaxCurvatureSteps, SectionUnits, Pi, Section_Kind,
// ReinforcementType, ConcreteModel, CoreConcreteModel, LoadingAngle), the
// dimensions and point sets of the kind, the materials in section units, and
// Pn_Compression, Pn_Tension, P_Cracking and TotalBarArea (types 0 to 4;
// prestressed sections get them from the prestress set-up), the labels, and
// MC_Thrust / MC_NumThrusts. The record's SectionDiameter sets the first
// curvature increment.
//
// It writes the slices and steps of the state, Moment_Curvature_Curves,
// Section_EI_Tables and Section_Moment_Capacities of the section, replaces
// Axial_Thrust_List by the thrusts analysed (MC_Thrust 1..MC_NumThrusts; a
// bending-properties-only run keeps the thrusts strictly between the
// capacities, a lateral run all of them) once the curves are computed, writes
// the prestressed capacities of the section record, the thrust-list lines of
// the report, and calls the report, plot and file pieces at their places.
//
// Errors: 282 (section values), 214/215 (prestress areas), 216 (neutral axis
// not found: the routine returns at once), 224/225 (conventional lateral run)
// or 226/227 (LRFD) for a thrust beyond the compression or tensile capacity.
// Warnings: -355 when a compressive thrust's capacity is not taken at the
// strain 0.003, -305 when a curve of a thrust >= 0 runs to the step limit.
void Compute_Moment_Curvature(int& i_Mode);

// Largest concrete stress and the signed largest bar, casing and core stresses
// of the converged step s of thrust t, for the components the section has; the
// most tensile bar strain of a round section with bars.
void Track_Max_Section_Stresses(int i_Thrust, int i_Step);

// Ordinate of thrust t's curve (X, Y of n points) at abscissa x: linear on the
// segment that holds x (extrapolated below X(1)); a segment ending at point n
// gives Y(n), a segment of zero width its end value, n = 1 gives Y(1) and n < 1
// gives 0.
double fn_Interp_Curve_Value(int i_Thrust, double rd_X, const Step_Table& X, const Step_Table& Y,
                             int n);
