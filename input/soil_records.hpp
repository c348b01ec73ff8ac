// Soil layers, their properties and user p-y curves read from the SOIL LAYERS block.
#pragma once

#include "engine/fixed_array.hpp"
#include "engine/fixed_text.hpp"

constexpr int MAX_LAYERS = 40;        // soil layers

// Soil layers: boundaries and ground surface.
struct Soil_Layer_Record {
  int i_Number_of_Layers;                            // 0..MAX_LAYERS
  double XGroundSurface;                             // ft (US input) or m, below pile head
  // Layer top and bottom depths, from 1; one spare entry so that the
  // contiguous-profile step can write the top of layer L + 1 after the last layer.
  Fixed_Array<double, 1, MAX_LAYERS + 1> XLayerTop;
  Fixed_Array<double, 1, MAX_LAYERS + 1> XLayerBottom;
  void Reset();
};
extern Soil_Layer_Record Soil_Layer;

// Clears the soil records, as at the first call after loading.
void Reset_Soil_Records();
