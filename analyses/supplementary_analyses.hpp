// Supplementary analyses: pile-length study, stiffness matrix, pushover and buckling.
#pragma once

// Re-solves converged load case i_Case (1..100, never in LRFD runs) on 20
// trial lengths from the full length down to 5 % of it, as long as 5 % of the
// full length stays in the ground, and writes the report section "Pile-head
// Deflection vs. Pile Length for Load Case" with its Line 11a and Line 12
// records, or Line 11b when no trial was stored. A trial that does not
// converge ends the series; one past buckling (outcome Unstable) has a row
// of its own that says it has no response, and the series goes on; a
// converged one is stored when its deflection is within MaxDeflectionLimit.
// Line 11a counts, and Line 12 holds, the stored trials only. Switches
// PrintSummaryOnly off for the cases that follow. Leaves the last trial's
// nodes with the full pile's length and increment in Pile_Nodes. Returns at
// once on an error of a called routine.
void Analyze_Deflection_vs_Pile_Length(int& i_Case);

// Solves the 2N pile-head cases of the stiffness series (shear or imposed
// deflection with zero rotation, then moment or imposed rotation with zero
// deflection) and stores each case's head deflection, rotation, moment and
// shear in Pile_Head_Results 1..2N (cleared first) and its two stiffness
// terms in Stiffness_Matrix_Results. A series whose largest deflection or
// rotation is exactly 0 is not solved: warning -511 once per such series, and
// its cases count neither as solved nor as failed. A case that is not a number
// ends the run with runtime error 28 (228); a case that gives up ends the
// series, at the iteration limit with runtime error 45 (245), before it with
// warning -504. A stiffness term that is not a finite number (its case, in a
// series whose largest value is not 0, has a head deflection or rotation of
// exactly 0) ends the run with runtime error 88 (288) naming the case and the
// term; the case is not counted as solved. A case past buckling ends the
// series as one that gives up before the limit (warning -504), its block
// saying why. Control codes out of range: input error 93 (193).
void Compute_Pile_Head_Stiffness_Matrix();

// The report section of the stiffness matrix and the Line 14 and Line 15
// records (pairs of cases solved in full; the fields of a series not computed
// are 0) from the stored terms of the solved cases; a series not computed has
// a line that says so in place of its rows. Also after an error of the
// series. Writes nothing when the series was not set up.
void Print_Pile_Head_Stiffness_Matrix();

// Solves the pushover steps (free head, fixed head or both, at logarithmic,
// arithmetic or user deflections) and writes the report section "Results of
// Push-over Analysis" with Line 16 and Line 17 records. A failed step ends
// the analysis without its report: runtime error 28 (228, not a number) or 48
// (248, gave up, or past buckling with a block that says so). Control codes
// out of range: input error 93 (193).
void Run_Pushover_Analysis();

// The pushover report section and its records from Pushover_Results; nothing
// when ComputePushover is off.
void Report_Pushover_Results();

// Solves trials of thrust 0 .. Pmax in N steps under the buckling head
// condition, writes the report section "Results of Pile Buckling Analysis"
// with the hyperbolic fit and the Line 17a and Line 18 records. Pmax above
// the known axial capacity of section 1 is reduced to it (warning -356). A
// trial past buckling (outcome Unstable) is listed with a mark, and the series
// of the fit, the largest thrust reached and the plot records ends before the
// first one, stored or not, with lines under the fit heading that say so; when
// no stored trial lies before it no fit is made and the capacity is 0. No
// stored trial: runtime error 47 (247). A value of the fit or the moment
// percentage that is not a finite number (the fitted capacity 1/a of a slope
// a of exactly 0): runtime error 88 (288) naming it, and the fit is neither
// reported nor plotted. Control codes out of range: input error 93 (193).
void Run_Pile_Buckling_Analysis();
