// Reader of the input data file: the keyword blocks after the tag record.
#pragma once

// Reads the keyword blocks of the open input data file (positioned after the
// tag record) up to "END" into the input data model, then builds the list of
// distinct axial thrusts. Sets i_Error_Number on an input error.
void Read_Input_Data();
