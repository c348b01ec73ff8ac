// LRFD performance tables and summary: developed moment and shear of every section and combination against its factored capacity.
#pragma once

#include "report/results_records.hpp"

// Results of the last performance table for one combination, by section.
// Moments in in-lb or kN-m, shears in lbs or kN.
struct Case_Performance {
  Section_Values<double> rd_Developed_Moment;  // at the governing node
  Section_Values<double> rd_Moment_Capacity;   // phi_M times the nominal capacity there; 0
                                               // when the run did not compute it
  Section_Values<double> rd_Moment_Fraction;   // |developed / capacity|; 0 for elastic sections
                                               // and for a capacity not computed (no check)
  Section_Values<double> rd_Developed_Shear;
  Section_Values<double> rd_Shear_Capacity;    // phi_V times the shear capacity there
  Section_Values<double> rd_Shear_Fraction;    // 0 for elastic sections
  Section_Values<int> i_Moment_Node;           // governing node; 0 for a section without nodes
  Section_Values<int> i_Shear_Node;
};

// Results of the last performance table, read and written as
// rd_Developed_Moment(s, c) and so on (section s, combination c, both from 1);
// tracked by combination, one extent ahead of all the tables.
struct LRFD_Performance_Results_Record {
  Tracked_Array<Case_Performance, 1, MAX_RESULT_CASES> Case;
  double& rd_Developed_Moment(long s, long c) { return Case(c).rd_Developed_Moment(s); }
  const double& rd_Developed_Moment(long s, long c) const { return Case(c).rd_Developed_Moment(s); }
  double& rd_Moment_Capacity(long s, long c) { return Case(c).rd_Moment_Capacity(s); }
  const double& rd_Moment_Capacity(long s, long c) const { return Case(c).rd_Moment_Capacity(s); }
  double& rd_Moment_Fraction(long s, long c) { return Case(c).rd_Moment_Fraction(s); }
  const double& rd_Moment_Fraction(long s, long c) const { return Case(c).rd_Moment_Fraction(s); }
  double& rd_Developed_Shear(long s, long c) { return Case(c).rd_Developed_Shear(s); }
  const double& rd_Developed_Shear(long s, long c) const { return Case(c).rd_Developed_Shear(s); }
  double& rd_Shear_Capacity(long s, long c) { return Case(c).rd_Shear_Capacity(s); }
  const double& rd_Shear_Capacity(long s, long c) const { return Case(c).rd_Shear_Capacity(s); }
  double& rd_Shear_Fraction(long s, long c) { return Case(c).rd_Shear_Fraction(s); }
  const double& rd_Shear_Fraction(long s, long c) const { return Case(c).rd_Shear_Fraction(s); }
  int& i_Moment_Node(long s, long c) { return Case(c).i_Moment_Node(s); }
  const int& i_Moment_Node(long s, long c) const { return Case(c).i_Moment_Node(s); }
  int& i_Shear_Node(long s, long c) { return Case(c).i_Shear_Node(s); }
  const int& i_Shear_Node(long s, long c) const { return Case(c).i_Shear_Node(s); }
  // The combination and section of the greatest moment fraction and of the
  // greatest shear fraction (the earliest of equal ones).
  int i_Max_Moment_Case, i_Max_Moment_Section;
  int i_Max_Shear_Case, i_Max_Shear_Section;
  int i_Fail_Count;  // FAIL cells of the last table written
  int i_Pass_Count;  // Pass cells of the last table written
  // Moment checks of the last table written not made (Pass/Fail "N/A")
  // because the run's section analysis did not compute the capacity.
  int i_Not_Computed_Count;
  void Reset();
};
extern LRFD_Performance_Results_Record LRFD_Performance_Results;

// Column codes of the performance table (Report_Column_Layout, slots 1..15);
// any other code is an empty slot.
enum LRFD_Performance_Code {
  PERF_CASE = 1,
  PERF_SECTION = 2,
  PERF_PHI_MOMENT = 3,
  PERF_MOMENT_CAPACITY = 4,
  PERF_MOMENT = 5,
  PERF_MOMENT_FRACTION = 6,
  PERF_MOMENT_PASS = 7,
  PERF_SHEAR = 8,
  PERF_HEAD_DEFLECTION = 9,
  PERF_HEAD_ROTATION = 10,
  PERF_NAME = 11,
  PERF_PHI_SHEAR = 12,
  PERF_SHEAR_CAPACITY = 13,
  PERF_SHEAR_FRACTION = 14,
  PERF_SHEAR_PASS = 15,
  PERF_EMPTY = 17,
};

// The position t of the thrust in the list of section s
// (Section_Moment_Capacities) whose capacity combination c is checked
// against. A section analysed for the run's distinct factored thrusts (or
// with no list stored) takes the combination's thrust index; a section with a
// list of its own (input curves) the entry that is the combination's thrust,
// else the largest entry not above it (the first for a thrust below the
// list). 1 for a c or s out of range.
int Capacity_Thrust_Position(int s, int c);

// Computes LRFD_Performance_Results for every combination of the run and
// every pile section from the stored case results (Load_Case_Section_Maxima,
// Load_Case_Node_Results) and the section analysis's capacities
// (Section_Moment_Capacities at the combination's thrust; for elastic-plastic
// sections Node_Plastic_Moment and Node_Shear_Capacity), then writes one table
// in the layout of Report_Column_Layout, its count line, and records warning
// -400 for every FAIL cell written. A capacity of 0 gives an infinite (or
// not-a-number) fraction, which fails and reads "Unbounded". Any other value
// of the table that is not a finite number (a factored capacity beyond the
// range of the arithmetic) is runtime error 88 naming the combination, the
// section and the column, and no table is written. A moment capacity that only the section
// analysis computes, in a run whose section analysis did not compute it
// (Section_Capacities_Computed), is never checked against: its cells read
// "Not Computed", "N/A" and "N/A" (no FAIL, no warning -400). A table with
// such a moment check then says that the checks made passed (or how many
// failed, or nothing when no check was made), names the sections not checked
// and that ComputeEIOnly NO computes their capacities, and records warning
// -509 once for each of them. The shear capacities of the sections are
// checked only when section 1 has one (the layout then has shear columns);
// otherwise a table names the other sections with a shear capacity as not
// checked and records warning -509 once for each of them. An elastic section
// (type 11) is never named: it reads no shear capacity, and its shear is no
// check even in a table with shear columns. While the run leaves any check
// unmade, no table says that all passed for all pile sections, not even one
// without the moment column (the narrow layout's shear table): its count
// line, too, speaks of the checks made. The elastic-plastic sections' plastic
// moments, which the input gives, are checked in every run.
void Print_LRFD_Performance_Table();

// The combination and section of the greatest moment fraction with their
// details, and, when section 1 has a shear capacity, those of the greatest
// shear fraction; from the last table's results.
void Write_LRFD_Max_Response_Summary();

// The report section "LRFD Performance by Load Case Combination" after the
// summary of pile-head responses of an LRFD run: the tables in the wide or
// narrow layout (the shear columns when section 1 has a shear capacity) and
// the summary; it stops at runtime error 88 of a table.
void Write_LRFD_Performance_Section();
