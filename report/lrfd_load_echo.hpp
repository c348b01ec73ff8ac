// Report blocks of the LRFD loads: load groups, totals by type, factors, factored loads, batter, distinct thrusts.
#pragma once

// Each writes one block of the LRFD part of the input echo to the report,
// from LRFD_Unfactored_Load, LRFD_Load_Combination, LRFD_Load_Type_Totals and
// LRFD_Factored_Loads as they stand when it is called; US header lines in a
// US run, SI lines otherwise unless said (Unit_System.Pick). None sets an error.

// The load groups ("Unfactored Loading Groups for LRFD Analysis") and, for
// every group with points, its distributed-load points.
void Write_LRFD_Load_Groups();

// The totals of the unfactored loads by load type.
void Write_LRFD_Type_Totals();

// The count of combinations and, unless PrintNarrowReport, the table of
// load and resistance factors ("    -- " for a factor not above 0).
void Write_LRFD_Factors();

// The heading written once before the factored loads of the combinations.
void Write_LRFD_Factored_Loads_Heading();

// Combination c: name, resistance factors, the factored-load line (a term for
// every factor above 0) and its factored horizontal force, vertical force and
// moment as stored now (before any batter transformation).
void Write_LRFD_Combination(int c);

// The table of factored loads by combination (with the names unless
// PrintNarrowReport; the unit line only in a US or SI run).
void Write_LRFD_Combination_Totals();

// The transformation for the batter angle rd_Batter (radians) and the table
// of transformed loads.
void Write_LRFD_Batter_Transformation(double rd_Batter);

// The distinct factored thrusts (lbs or kN, before the change to kips).
void Write_LRFD_Unique_Thrusts();
