// Input data model: options, pile sections, soil layers and loads read from the input file.
#include "input/input_model.hpp"

Analysis_Options_Record Analysis_Options;
Problem_Title_Record Problem_Title;
Load_Case_Record Load_Case;
Axial_Thrust_List_Record Axial_Thrust_List;

void Analysis_Options_Record::Reset() {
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
  NumberPileIncrements = 0;
  IterationsLimit = 0;
  MaxDeflectionLimit = 0.0;
  ConvergenceTolerance = 0.0;
  PrintPYCurves = 0;
  b_PrintPYCurves = false;
  PrintSummaryOnly = false;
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
  i_Load_Type.Fill(0);
  rd_Load_Condition_1.Fill(0.0);
  rd_Load_Condition_2.Fill(0.0);
  rd_Axial_Thrust.Fill(0.0);
  b_Compute_Ytop_vs_Length.Fill(false);
}


void Axial_Thrust_List_Record::Reset() {
  i_Number_of_Thrusts = 0;
  rd_Thrust.Fill(0.0);
}

void Reset_Input_Model() {
  Analysis_Options.Reset();
  Problem_Title.Reset();
  Reset_Section_Records();
  Load_Case.Reset();
  Reset_Soil_Records();
  Axial_Thrust_List.Reset();
}
