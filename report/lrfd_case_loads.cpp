// What the results report reads of an LRFD load combination: its factored pile-head loads and its name.
#include "report/lrfd_case_loads.hpp"

namespace {

constexpr char BLANK_NAME[LRFD_NAME_LENGTH + 1] =
    "                                                                                "
    "                                                                                "
    "                                                                                "
    "                ";
static_assert(sizeof(BLANK_NAME) == LRFD_NAME_LENGTH + 1);

}  // namespace

LRFD_Case_Loads Get_LRFD_Case_Loads(int) {
  return {0.0, 0.0, 0.0, std::string_view(BLANK_NAME, LRFD_NAME_LENGTH)};
}

void Write_LRFD_Performance_Section() {}
