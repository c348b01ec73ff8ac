// Per-case results of the load cases, kept for the summaries, and the column layout of the report tables.
#include "report/results_records.hpp"

#include "report/equilibrium_check.hpp"

// Defines the shared records that hold case results and the report column layout, together with
// the code that returns them to zero. Reset_Results_Records clears them together, so a record
// added here needs its own call there.
Load_Case_Summary_Record Load_Case_Summary;
Pile_Head_Results_Record Pile_Head_Results;
Load_Case_Node_Results_Record Load_Case_Node_Results;
Load_Case_Section_Maxima_Record Load_Case_Section_Maxima;
Report_Column_Layout_Record Report_Column_Layout;

void Load_Case_Summary_Record::Reset() {
  rd_Head_Deflection.Fill(0.0);
  rd_Head_Rotation.Fill(0.0);
  rd_Head_Shear.Fill(0.0);
  rd_Max_Moment_Depth.Fill(0.0);
  rd_Max_Shear_Depth.Fill(0.0);
  rd_Max_Shear.Fill(0.0);
  rd_Max_Moment.Fill(0.0);
}

void Pile_Head_Results_Record::Reset() {
  rd_Deflection.Fill(0.0);
  rd_Rotation.Fill(0.0);
  rd_Moment.Fill(0.0);
  rd_Shear.Fill(0.0);
}

void Load_Case_Node_Results_Record::Reset() { Case.Clear(); }

void Load_Case_Section_Maxima_Record::Clear_Case(int c) {
  // The limit is the 100 cases of this table, not the 204 of the summary arrays, so case 150 is
  // ignored here.
  if (c < 1 || c > MAX_RESULT_CASES) return;
  Clear_Element(Case(c));
}

void Load_Case_Section_Maxima_Record::Reset() { Case.Clear(); }

void Report_Column_Layout_Record::Reset() {
  // Code 0 marks an empty slot, so a table prints no columns until its writer sets the layout.
  i_Column_Code.Fill(0);
  i_Column_Width = 0;
  i_Column_Gap = 0;
}

void Reset_Results_Records() {
  Load_Case_Summary.Reset();
  Pile_Head_Results.Reset();
  Load_Case_Node_Results.Reset();
  Load_Case_Section_Maxima.Reset();
  Report_Column_Layout.Reset();
  Output_Equilibrium_State.Reset();
}
