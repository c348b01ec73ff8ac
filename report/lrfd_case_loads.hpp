// What the results report reads of an LRFD load combination: its factored pile-head loads and its name.
#pragma once

#include <string_view>

#include "input/lrfd_records.hpp"

// The pile-head loads of LRFD combination c as the load-case loop applies
// them (shear and moment, condition type 1), in lbs and in-lbs (US) or kN and
// kN-m (SI), and the combination's name with its trailing blanks.
struct LRFD_Case_Loads {
  double rd_Factored_Shear;
  double rd_Factored_Moment;
  double rd_Factored_Axial_Thrust;
  std::string_view Name;
};

// The loads and name of combination c (from 1) from LRFD_Factored_Loads and
// LRFD_Load_Combination; a c outside the combinations read gives zero loads
// and a blank name of LRFD_NAME_LENGTH characters.
LRFD_Case_Loads Get_LRFD_Case_Loads(int c);

