// Input data model: options, title, loads, analysis controls and thrusts read from the input file.
#include "input/input_model.hpp"

#include "input/lrfd_records.hpp"

// Holds the global records that the input blocks fill and gives each a Reset to its start-up
// state. Reset_Input_Model runs these together with the resets of the section, soil, thrust and
// LRFD records, and has to come before reading, since an option left out of the file keeps the
// value set here. Counts go to zero along with their arrays, so that no record claims entries that
// were cleared.
Analysis_Options_Record Analysis_Options;
Problem_Title_Record Problem_Title;
Load_Case_Record Load_Case;
Distributed_Load_Profile_Record Distributed_Load_Profile;
Soil_Movement_Profile_Record Soil_Movement_Profile;
PY_Multiplier_Record PY_Multiplier;
PY_Output_Depth_Record PY_Output_Depth;
Tip_Shear_Curve_Record Tip_Shear_Curve;
Pile_Batter_And_Slope_Record Pile_Batter_And_Slope;
Stiffness_Matrix_Control_Record Stiffness_Matrix_Control;
Pushover_Control_Record Pushover_Control;
Buckling_Control_Record Buckling_Control;

void Analysis_Options_Record::Reset() {
  // 0 is neither UNITS_US nor UNITS_SI, so a missing Units line stays recognisable;
  // i_Analysis_Type uses 0 in the same way.
  IUNITS = 0;
  UseLRFD = false;
  UseLayeringCorrection = false;
  UseinSoilsofSameType = false;
  i_Analysis_Type = 0;
  Loading = false;
  rd_Number_of_Cycles = 0.0;
  UsePYModifiers = false;
  UseTipShear = false;
  UseDistributedLoading_ONE = false;
  UseDistributedLoading_ALL = false;
  UseSoilMovement_ONE = false;
  UseSoilMovement_ALL = false;
  ComputeKmatrix = false;
  ComputePushover = false;
  ComputePileBuckling = false;
  // The zeros here and in IterationsLimit lie outside the ranges 40..500 and 30..1000, so they are
  // not usable defaults.
  NumberPileIncrements = 0;
  IterationsLimit = 0;
  MaxDeflectionLimit = 0.0;
  ConvergenceTolerance = 0.0;
  PrintPYCurves = 0;
  b_PrintPYCurves = false;
  PrintSummaryOnly = false;
  // The one switch that starts true, because it must stay the opposite of PrintSummaryOnly.
  b_Print_Full_Report = true;
  i_Print_Increment = 0;
  PrintNarrowReport = false;
  ComputeShearCapacity = false;
  ComputeInteraction = false;
  i_Interaction_Code = 0;
}

void Problem_Title_Record::Reset() {
  for (long i = 1; i <= TITLE_LINES; ++i) Line(i).Reset();
}

void Load_Case_Record::Reset() {
  i_Number_of_Load_Cases = 0;
  // Fill covers all 204 slots and not just the 100 of the load cases, so values left by
  // supplementary analyses go too.
  i_Load_Type.Fill(0);
  rd_Load_Condition_1.Fill(0.0);
  rd_Load_Condition_2.Fill(0.0);
  rd_Axial_Thrust.Fill(0.0);
  b_Compute_Ytop_vs_Length.Fill(false);
}

void Distributed_Load_Profile_Record::Reset() {
  // A count of 0 marks a profile as absent, so all 101 counts are cleared with the tables they
  // describe.
  i_Number_of_Distributed_Load_Points.Fill(0);
  rd_Distributed_Load_Depth.Clear();
  rd_Distributed_Load.Clear();
}

void Soil_Movement_Profile_Record::Reset() {
  i_Number_of_Soil_Movement_Points.Fill(0);
  rd_Soil_Movement_Depth.Clear();
  rd_Soil_Movement.Clear();
}

void PY_Multiplier_Record::Reset() {
  i_Number_of_PY_Multipliers = 0;
  rd_PY_Multiplier_Depth.Fill(0.0);
  rd_p_Multiplier.Fill(0.0);
  rd_y_Multiplier.Fill(0.0);
}

void PY_Output_Depth_Record::Reset() {
  i_Number_of_PY_Output_Depths = 0;
  // A record is one index across these columns, so they are cleared together; a column left out
  // would attach old values to new depths.
  rd_PY_Output_Depth.Fill(0.0);
  rd_PY_Output_Y.Clear();
  i_PY_Output_Integer_1.Fill(0);
  i_PY_Output_Integer_2.Fill(0);
}

void Tip_Shear_Curve_Record::Reset() {
  i_Number_of_Tip_Shear_Points = 0;
  rd_Tip_Displacement.Fill(0.0);
  rd_Tip_Shear_Force.Fill(0.0);
}

void Pile_Batter_And_Slope_Record::Reset() {
  rd_Ground_Slope_Angle = 0.0;
  rd_Pile_Batter_Angle = 0.0;
  // Derived from the two angles above, so it has to be cleared with them to remain their
  // difference.
  rd_Slope_Minus_Batter = 0.0;
}

void Stiffness_Matrix_Control_Record::Reset() {
  // 0 is also a valid method, the loads of load case 1, so this field cannot tell whether the
  // block was read; ComputeKmatrix holds the request.
  i_K_Method = 0;
  i_Number_of_K_Points = 0;
  i_K_Distribution = 0;
  rd_K_Max_Displacement = 0.0;
  rd_K_Max_Rotation = 0.0;
}

void Pushover_Control_Record::Reset() {
  // Here too 0 is a real choice, free head and logarithmic spacing; it is the point count of 0
  // that stands for no steps.
  i_Pushover_Head_Fixity = 0;
  i_Pushover_Distribution = 0;
  i_Number_of_Pushover_Points = 0;
  rd_Pushover_Max_Deflection = 0.0;
  rd_Pushover_Min_Deflection = 0.0;
  rd_Pushover_User_Deflection.Fill(0.0);
  rd_Pushover_Axial_Thrust = 0.0;
}

void Buckling_Control_Record::Reset() {
  i_Buckling_Head_Condition = 0;
  i_Number_of_Buckling_Loads = 0;
  rd_Buckling_Shear = 0.0;
  rd_Buckling_Moment = 0.0;
  rd_Buckling_Slope = 0.0;
  rd_Buckling_Rotational_Stiffness = 0.0;
  rd_Buckling_Max_Load = 0.0;
}

// A new input record needs its Reset added to this list, or a second run in the same process would
// start with values of the run before.
void Reset_Input_Model() {
  Analysis_Options.Reset();
  Problem_Title.Reset();
  Reset_Section_Records();
  Load_Case.Reset();
  Distributed_Load_Profile.Reset();
  Reset_Soil_Records();
  Soil_Movement_Profile.Reset();
  PY_Multiplier.Reset();
  PY_Output_Depth.Reset();
  Tip_Shear_Curve.Reset();
  Pile_Batter_And_Slope.Reset();
  Stiffness_Matrix_Control.Reset();
  Pushover_Control.Reset();
  Buckling_Control.Reset();
  // Clears the count as well as the entries, unlike Clear_Thrust_List_Entries.
  Axial_Thrust_List.Reset();
  LRFD_Unfactored_Load.Reset();
  LRFD_Load_Combination.Reset();
}
