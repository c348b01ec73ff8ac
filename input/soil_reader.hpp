// Reader of the SOIL LAYERS block of the input data file.
#pragma once

// Reads the SOIL LAYERS block from the input data file, positioned at the line
// after the keyword: the number of layers, then per layer its code, top and
// bottom depth and the property records of its code (the user p-y curves of
// code 17). Fills Soil_Layer and User_PY_Curve with the values as read, in the
// units of the input file (until the US conversion after the echo); the
// records of a code are those of its row in input/soil_code_traits.hpp, and
// the values its row has once per layer (Top_Values_For_Layer) go from the
// top point to the bottom one. Input errors, after
// which it returns at once: 61 (i_Error_Number 161: layer 1 with its top above
// the pile head and its bottom not below it), 132 and 133 (a record that cannot
// be read, the file ends), 134 (more than 40 layers or 50 points of a user p-y
// curve), 135 (a soil code outside 1..18), 137 (a layer bottom above its top, or
// a layer top above the bottom of the layer before).
void Read_Soil_Layers();
