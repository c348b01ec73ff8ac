// Soil-side run state: the single instance and its reset.
#include "soil/soil_state.hpp"

// One shared object carries this state for the whole engine. Reset assigns its fields one by one,
// so a field added to the record needs its own line here or it keeps the previous run's value.
Soil_Run_State_Record Soil_Run_State;

void Soil_Run_State_Record::Reset() {
  i_Rock_Layer_Count = 0;
  b_In_Rock_Pre_Pass = false;
  b_Below_Rock_Layer.Fill(false);
  i_Slope_Direction = 0;
  i_Number_Of_Slope_Directions = 1;
  rd_Pile_Diameter = 0.0;
  b_AtNode = false;
  Mode = PY_Mode::Solve;
  i_Number_Of_Report_Depths = 0;
  rd_Report_Depth.Fill(0.0);
  rd_Report_Depth_Along_Pile.Fill(0.0);
  i_First_Report_Depth_In_Layer.Fill(0);
  i_Last_Report_Depth_In_Layer.Fill(0);
  i_Report_Curve_Layer = 0;
  rd_Report_Curve_Depth = 0.0;
  i_Report_Curve_Direction = 0;
}
