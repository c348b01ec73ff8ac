// Sections of type 13: input moment-curvature curves turned into the run's bending-stiffness tables.
#pragma once

// Converts the input curves of type-13 section s (1..20) into Section_EI_Tables
// and Section_Moment_Capacities of s, in the form a moment-curvature analysis
// gives: moments and stiffnesses scaled to kip units in US customary runs, an
// origin point prepended to a curve that does not start at a moment of 0, the
// curve densified to at most 150 points, curvature = moment / stiffness.
// Replaces Axial_Thrust_List by the curve thrusts (kips or kN), writes the
// report note, "Line 3b" (section 1), and "Line 4b" / "Line 5b" per curve.
//
// Reads the section record (curves completed by the input echo: moment and
// bending stiffness of every point), IUNITS, i_Analysis_Type, UseLRFD and, to
// compare thrusts, MC_Thrust / MC_NumThrusts as the driver copied them.
//
// Input errors, before anything is written, each naming section, curve and
// point: 137 for no curve, a curve without points, a single point at a moment
// of 0, a bending stiffness that is not a finite value above 0, thrusts that
// do not ascend strictly, and in a lateral run a section after the first or
// an LRFD run whose curve thrusts differ from the list the other sections use;
// 134 for a curve of 150 points that needs an origin point (151 > 150).
void Compute_Input_MEI_Section(int s);
