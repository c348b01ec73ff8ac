// Results of the supplementary analyses: stiffness terms, pushover steps, length-study and buckling trials.
#include "analyses/supplementary_results.hpp"

// Holds the one shared instance of each supplementary result record and returns them to their
// empty state. Each reset assigns every member of its record, so a member added later needs a line
// there too, or it keeps its value from earlier use.
Stiffness_Matrix_Results_Record Stiffness_Matrix_Results;
Pushover_Results_Record Pushover_Results;
Length_Study_Results_Record Length_Study_Results;
Buckling_Results_Record Buckling_Results;

void Stiffness_Matrix_Results_Record::Reset() {
  b_Computed = false;
  i_Points = 0;
  b_First_Series_Not_Computed = false;
  b_Second_Series_Not_Computed = false;
  i_Solved_Cases = 0;
  // Terms of a series that is not computed are read as these zeros.
  K22.Fill(0.0);
  K32.Fill(0.0);
  K23.Fill(0.0);
  K33.Fill(0.0);
}

void Pushover_Results_Record::Reset() {
  i_Number_of_Steps = 0;
  i_Free_Head_Steps = 0;
  i_Fixed_Head_Steps = 0;
  // 0 is neither head type (4 or 5), so it marks a step not filled in.
  i_Type_BC.Fill(0);
  rd_Step_Deflection.Fill(0.0);
  rd_Head_Deflection.Fill(0.0);
  rd_Head_Shear.Fill(0.0);
  rd_Max_Moment.Fill(0.0);
  rd_Max_Moment_Depth.Fill(0.0);
  rd_Max_Shear.Fill(0.0);
  rd_Max_Shear_Depth.Fill(0.0);
}

void Length_Study_Results_Record::Reset() {
  // This clears the counts of all load cases, not just the current study's.
  i_Stored_Trials.Fill(0);
  rd_Pile_Length.Fill(0.0);
  rd_Head_Deflection.Fill(0.0);
  rd_Max_Moment.Fill(0.0);
  rd_Max_Shear.Fill(0.0);
  i_Rows = 0;
  rd_Row_Length.Fill(0.0);
  i_Row_Trial.Fill(0);
  Row_Unheld.Fill(Unheld_Load::None);
}

void Buckling_Results_Record::Reset() {
  i_Stored_Trials = 0;
  i_Fitted_Trials = 0;
  i_Stable_Trials = 0;
  b_Cut_Past_Buckling = false;
  Cut_Load = Unheld_Load::None;
  rd_Past_Buckling_Thrust = 0.0;
  rd_Axial_Thrust.Fill(0.0);
  rd_Head_Deflection.Fill(0.0);
  rd_Max_Moment.Fill(0.0);
  rd_Max_Shear.Fill(0.0);
  Unheld.Fill(Unheld_Load::None);
  rd_Max_Load = 0.0;
  b_Max_Load_Reduced = false;
  rd_Fit_a = 0.0;
  rd_Fit_b = 0.0;
  // A capacity of 0 together with b_Fit_Usable false stands for no fit.
  rd_Fitted_Capacity = 0.0;
  rd_R_Squared = 0.0;
  b_Fit_Usable = false;
  rd_Capacity = 0.0;
}

void Reset_Supplementary_Results() {
  Stiffness_Matrix_Results.Reset();
  Pushover_Results.Reset();
  Length_Study_Results.Reset();
  Buckling_Results.Reset();
}
