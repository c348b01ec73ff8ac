// Checks of the control data of the stiffness-matrix, pushover and buckling analyses.
#include "analyses/supplementary_controls.hpp"

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "base/error_registry.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"

namespace {

// Tests the integer codes and counts of the stiffness-matrix, pushover and buckling input against
// inclusive ranges before they are used. Each public check lists its values as rows of name, value
// and bounds, and one shared loop walks the rows and raises the registered error for the first
// that is out of range. The combined check runs only the checks whose analysis is requested and
// stops after a failure, so one call reports at most one bad value.
struct Control_Value {
  std::string_view Name;  // block and value, as the detail line names them
  int i_Value;
  int i_Lowest;
  int i_Highest;
};

// Row order decides which value is reported when several are bad. The detail text is built only on
// failure: 102 points give "number of points = 102; allowed: -2147483648 to 101."
bool Check_Values(std::initializer_list<Control_Value> Values) {
  for (const Control_Value& v : Values) {
    if (v.i_Value >= v.i_Lowest && v.i_Value <= v.i_Highest) continue;
    std::string Detail(v.Name);
    Detail += " = " + std::to_string(v.i_Value) + "; allowed: " + std::to_string(v.i_Lowest) +
              " to " + std::to_string(v.i_Highest) + ".";
    Raise_Registered_Error(ERROR_SUPPLEMENTARY_CONTROL, Detail, &Run_Files.Messages,
                           &Run_Files.Report, false);
    return false;
  }
  return true;
}

// Counts of 0 or less are usable: the analysis then builds no case.
constexpr int LOWEST_COUNT = std::numeric_limits<int>::min();

}  // namespace

bool Check_Stiffness_Matrix_Control() {
  const Stiffness_Matrix_Control_Record& R = Stiffness_Matrix_Control;
  return Check_Values({
      {"FOUNDATION STIFFNESS block, method", R.i_K_Method, 0, 2},
      {"FOUNDATION STIFFNESS block, number of points", R.i_Number_of_K_Points, LOWEST_COUNT,
       MAX_SUPPLEMENTARY_POINTS},
      {"FOUNDATION STIFFNESS block, distribution", R.i_K_Distribution, 0, 1},
  });
}

// The limit applies to the steps of one head condition; a run with both stores twice as many, so
// 101 steps fill 202 of the 204 places.
bool Check_Pushover_Control() {
  const Pushover_Control_Record& R = Pushover_Control;
  return Check_Values({
      {"PILE PUSHOVER ANALYSIS DATA block, head fixity", R.i_Pushover_Head_Fixity, 0, 2},
      {"PILE PUSHOVER ANALYSIS DATA block, distribution", R.i_Pushover_Distribution, 0, 2},
      {"PILE PUSHOVER ANALYSIS DATA block, number of steps", R.i_Number_of_Pushover_Points,
       LOWEST_COUNT, MAX_SUPPLEMENTARY_POINTS},
  });
}

bool Check_Buckling_Control() {
  const Buckling_Control_Record& R = Buckling_Control;
  return Check_Values({
      {"PILE BUCKLING ANALYSIS DATA block, head condition", R.i_Buckling_Head_Condition, 0, 2},
      {"PILE BUCKLING ANALYSIS DATA block, number of axial loads", R.i_Number_of_Buckling_Loads,
       LOWEST_COUNT, MAX_SUPPLEMENTARY_POINTS},
  });
}

void Check_Supplementary_Controls() {
  const Analysis_Options_Record& O = Analysis_Options;
  if (O.ComputeKmatrix && !Check_Stiffness_Matrix_Control()) return;
  if (O.ComputePushover && !Check_Pushover_Control()) return;
  // The result can be dropped because no check follows; a failure has already raised its error.
  if (O.ComputePileBuckling) Check_Buckling_Control();
}
