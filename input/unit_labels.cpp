// Unit labels of the chosen unit system and the one-time conversion of US input.
#include "input/unit_labels.hpp"

#include "engine/run_state.hpp"

void Set_Unit_Labels(int) {}

void Convert_Input_Units_US() { Run_State.b_UnitsConverted = true; }

void Convert_Input_Units_SI() {}
