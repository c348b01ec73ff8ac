// What the results report reads of an LRFD load combination besides its loads: its name.
#pragma once

#include <string_view>

// The name of combination c (from 1) with its trailing blanks, from
// LRFD_Load_Combination; a c outside the combinations read gives a blank
// name of LRFD_NAME_LENGTH characters. The loads a combination applies come
// from Get_Applied_Case_Loads (model/applied_case_loads.hpp).
std::string_view Get_LRFD_Case_Name(int c);
