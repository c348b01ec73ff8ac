// The pile-head loads a load case applies: the one place that tells a LOADING case from an LRFD combination.
#include "model/applied_case_loads.hpp"

#include "model/lrfd_factored_loads.hpp"
#include "model/pile_solution.hpp"
#include "input/input_model.hpp"
#include "input/lrfd_records.hpp"

Applied_Case_Loads Get_Applied_Case_Loads(int c) {
  if (Analysis_Options.UseLRFD) {
    const LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
    const int n = LRFD_Load_Combination.i_Number_of_LRFD_Combinations;
    if (c < 1 || c > n || c > MAX_LRFD_COMBINATIONS) {
      return {HEAD_SHEAR_AND_MOMENT, 0.0, 0.0, 0.0, true};
    }
    return {HEAD_SHEAR_AND_MOMENT, F.rd_Factored_Shear(c), F.rd_Factored_Moment(c),
            F.rd_Factored_Axial_Thrust(c), true};
  }
  return {Load_Case.i_Load_Type(c), Load_Case.rd_Load_Condition_1(c),
          Load_Case.rd_Load_Condition_2(c), Load_Case.rd_Axial_Thrust(c), false};
}
