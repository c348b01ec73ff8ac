// Report, plot and file pieces of the moment-curvature analysis, called at fixed points of the stepping.
#pragma once

// Each routine is called by Compute_Moment_Curvature at the point of the
// analysis where its output belongs, with the curves in Moment_Curvature_Curves
// and the section in Section_Analysis_State. The report pieces are in
// section/moment_curvature_report.cpp, the plot records and files in
// section/moment_curvature_files.cpp. None sets an error.

// Concrete properties block (every section but the steel pipe).
void Print_Concrete_Properties();

// Plot record with the number of thrusts of the run (section 1 only): "Line 3d"
// in a bending-properties-only run, "Line 3c" with LRFD, "Line 3a" otherwise.
void Write_Thrust_Count_Plot_Record(int i_Count);

// The table of the section's thrusts (index and MC_Thrust).
void Print_Thrust_Table();

// Legend of the run codes; writes nothing with PrintSummaryOnly.
void Print_Run_Message_Legend();

// Heading of thrust t's table and its column layout; the heading lines are
// not written with PrintSummaryOnly.
void Set_MPhi_Table_Headings(int& i_Thrust);

// Rows of thrust t's table, steps 1..MC_StepsUsed(t); the caller skips it
// with PrintSummaryOnly.
void Print_MPhi_Table_Rows(int i_Thrust);

// Warning block for a curve that ran to the step limit (warning -305 is
// recorded by the caller).
void Print_Curve_Length_Warning(int i_Thrust);

// Moment-curvature file of section s and thrust t with its "Line 4acd" and
// "Line 5acd" plot records, after the run-wide tables hold the curve. The file
// is named by entry (s - 1) n + t of Moment_Curvature_File_Names (n =
// MC_NumThrusts), trailing blanks dropped, used as it stands, replaced when it
// exists. An entry beyond the names read, blank, cut at 256 characters, naming
// a run file or a name file, or naming a file already written in this call is
// not used; that, and a file that cannot be opened or written, writes a
// warning block naming section, thrust, entry and reason and records warning
// -508. The plot records are written in every case.
void Write_Moment_Curvature_File(int i_Section, int i_Thrust);

// Summary of the nominal moment capacities and, except for a steel pipe, the
// table of factored capacities, after the last thrust.
void Print_Nominal_Capacity_Summary();
void Print_Factored_Capacity_Table();
