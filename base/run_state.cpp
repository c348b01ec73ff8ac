// Run state owned by the entry point: decimal mode, version, soil codes, times and flags.
#include "base/run_state.hpp"

#include "analyses/supplementary_results.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/warning_blocks.hpp"
#include "input/input_model.hpp"
#include "input/soil_code_traits.hpp"
#include "input/unit_labels.hpp"
#include "model/distributed_loads.hpp"
#include "model/lrfd_factored_loads.hpp"
#include "model/pile_state.hpp"
#include "report/lrfd_performance.hpp"
#include "report/results_records.hpp"
#include "section/section_state.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py_point_cache.hpp"
#include "soil/soil_state.hpp"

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

void Build_Soil_Code_Table() {
  for (int i = 1; i <= SOIL_CODE_COUNT; ++i)
    Run_State.Soil_Code_Table(i).Assign(Soil_Code_Row(i).Text);
}

void Reset_Run_State() {
  // Every record of the engine, in one visible list. Nothing is carried from a
  // previous call: a second call with the same files gives the same results.
  i_Error_Number = 0;
  Warning_Log.Reset();
  Case_Warning_Blocks.Reset();
  Run_State.Reset();
  Run_Files.Reset();
  Run_File_Names.Reset();
  Moment_Curvature_File_Names.Reset();
  Reset_Input_Model();
  Unit_System.Reset();
  Reset_Pile_State();
  Soil_Run_State.Reset();
  Layering_Correction.Reset();
  PY_Point_Cache.Reset();
  Reset_Results_Records();
  LRFD_Factored_Loads.Reset();
  LRFD_Load_Type_Totals.Reset();
  LRFD_Nodal_Loads.Reset();
  Reset_Section_State();
  Reset_Supplementary_Results();
  LRFD_Performance_Results.Reset();
  // Left alone: the test clock override of base/platform.cpp and the p-y
  // point keeping switch of soil/py_point_cache.hpp (process state a test
  // sets for all its calls), the cleared-at-use scratch field
  // and index-fault sink, and the section analysis' scratch polygon and inner
  // slice shares (filled before every use).
}

Decimal_Symbol Run_Decimal_Symbol() {
  return Run_State.Decimal_Separator.Equals("COMMA") ? Decimal_Symbol::Comma
                                                     : Decimal_Symbol::Point;
}
