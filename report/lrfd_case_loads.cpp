// What the results report reads of an LRFD load combination: its factored pile-head loads and its name.
#include "report/lrfd_case_loads.hpp"

#include "model/lrfd_factored_loads.hpp"

namespace {

constexpr char BLANK_NAME[LRFD_NAME_LENGTH + 1] =
    "                                                                                "
    "                                                                                "
    "                                                                                "
    "                ";
static_assert(sizeof(BLANK_NAME) == LRFD_NAME_LENGTH + 1);

}  // namespace

LRFD_Case_Loads Get_LRFD_Case_Loads(int c) {
  const int n = LRFD_Load_Combination.i_Number_of_LRFD_Combinations;
  if (c < 1 || c > n || c > MAX_LRFD_COMBINATIONS) {
    return {0.0, 0.0, 0.0, std::string_view(BLANK_NAME, LRFD_NAME_LENGTH)};
  }
  const LRFD_Factored_Loads_Record& F = LRFD_Factored_Loads;
  return {F.rd_Factored_Shear(c), F.rd_Factored_Moment(c), F.rd_Factored_Axial_Thrust(c),
          LRFD_Load_Combination.LRFD_Combination_Name(c).View()};
}
