// Concrete, rebar and strand sub-blocks of a concrete pile section in the SECTIONS block.
#pragma once

// Each reads its sub-block for section i_Section (from 1), the section whose
// dimension records were read just before, and fills that section's record.
// The sub-blocks are not read yet: each raises input error 136 (not supported)
// naming the section and the sub-block, and reads nothing. The section reader
// tests i_Error_Number after each call and stops.
void Read_Concrete_Properties(int i_Section);   // types 0-3 and 5-10
void Read_Rebar_Data(int i_Section);            // types 0-3
void Read_Prestressing_Strands(int i_Section);  // types 5-10
