// The reset list: every record of the engine, reset at the start of a call.
#include "run/reset_list.hpp"

#include "analyses/supplementary_results.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "base/warning_blocks.hpp"
#include "engine/pile_solver.hpp"
#include "input/input_model.hpp"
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
  Beam_Column_Work.Reset();  // the head system's values show in the error-11 dump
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
