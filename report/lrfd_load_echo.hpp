// Report blocks of the LRFD loads: load groups, totals by type, factors, factored loads, batter, distinct thrusts.
#pragma once

// Writes the LRFD part of the input echo to the report from
// LRFD_Unfactored_Load, LRFD_Load_Combination, and LRFD_Load_Type_Totals and
// LRFD_Factored_Loads as Compute_LRFD_Factored_Loads left them: the load
// groups with their distributed-load points, their totals by load type, the
// load and resistance factors (unless PrintNarrowReport), each combination's
// factored loads and their table (before any batter transformation), the
// batter transformation (only when the loads were transformed) and the
// distinct factored thrusts (lbs or kN). US header lines in a US run, SI
// lines otherwise unless said (Unit_System.Pick). Sets no error.
void Write_LRFD_Loads();
