// Run state owned by the entry point: decimal mode, version, soil codes, times and flags.
#include "base/run_state.hpp"

Run_State_Record Run_State;

void Run_State_Record::Reset() {
  Decimal_Separator.Assign("POINT");
  Version_Text.Assign(QUARN_VERSION_TEXT);
  for (long i = 1; i <= SOIL_CODE_COUNT; ++i) Soil_Code_Table(i).Reset();
  rd_Start_Time = 0.0;
  rd_MPhi_End_Time = 0.0;
  i_Section_Number = 0;
  b_Stiffness_Matrix_Run = false;
  ib_ComputeKmatrix_1T0F = 0;
  b_UnitsConverted = false;
  rd_Default_Soft_Clay_J = 0.5;
  rd_Full_Pile_Length = 0.0;
}

Decimal_Symbol Run_Decimal_Symbol() {
  return Run_State.Decimal_Separator.Equals("COMMA") ? Decimal_Symbol::Comma
                                                     : Decimal_Symbol::Point;
}
