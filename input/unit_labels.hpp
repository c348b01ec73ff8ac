// Unit labels of the chosen unit system and the one-time conversion of US input.
#pragma once

// Sets the unit labels of the unit system (1 US customary, 2 SI).
void Set_Unit_Labels(int i_Units);
// Converts US customary input once from ft, psf and pcf to in, psi and pci.
void Convert_Input_Units_US();
// SI input needs no conversion after reading.
void Convert_Input_Units_SI();
