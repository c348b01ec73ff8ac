// Soil layers, their properties and user p-y curves read from the SOIL LAYERS block.
#include "input/soil_records.hpp"

Soil_Layer_Record Soil_Layer;

void Soil_Layer_Record::Reset() {
  i_Number_of_Layers = 0;
  XGroundSurface = 0.0;
  XLayerTop.Fill(0.0);
  XLayerBottom.Fill(0.0);
}

void Reset_Soil_Records() { Soil_Layer.Reset(); }
