// Internals of the edit descriptors that tests reach: the always-exact digit path.
#pragma once

#include <string>

#include "base/edit_descriptors.hpp"

namespace edit_descriptors_detail {

// Fw.d and Ew.d as Append_Fw_d / Append_Ew_d write them, but with the digits
// always taken from the exact (slow) conversion, never from the shortest
// round-trip digits. The public routines must give the same characters for
// every value; tests compare the two.
void Append_Fw_d_Exact(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                       Decimal_Symbol Symbol);
void Append_Ew_d_Exact(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                       Decimal_Symbol Symbol);

}  // namespace edit_descriptors_detail
