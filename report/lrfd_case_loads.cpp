// What the results report reads of an LRFD load combination besides its loads: its name.
#include "report/lrfd_case_loads.hpp"

#include "input/lrfd_records.hpp"
#include "model/lrfd_factored_loads.hpp"

namespace {

// Static storage keeps the view that Get_LRFD_Case_Name returns for a bad number valid after the
// call; the extra element holds the terminating null, which that view leaves out.
constexpr char BLANK_NAME[LRFD_NAME_LENGTH + 1] =
    "                                                                                "
    "                                                                                "
    "                                                                                "
    "                ";
static_assert(sizeof(BLANK_NAME) == LRFD_NAME_LENGTH + 1);

}  // namespace

std::string_view Get_LRFD_Case_Name(int c) {
  const int n = LRFD_Load_Combination.i_Number_of_LRFD_Combinations;
  // Numbers start at 1, so a count of 0 makes any c blank. The test against MAX_LRFD_COMBINATIONS
  // keeps the index in range even if the count read is larger.
  if (c < 1 || c > n || c > MAX_LRFD_COMBINATIONS) {
    return std::string_view(BLANK_NAME, LRFD_NAME_LENGTH);
  }
  return LRFD_Load_Combination.LRFD_Combination_Name(c).View();
}
