// Layering correction: equivalent depths of the soil layers and their F0, F1 integrals.
#include "soil/layering_correction.hpp"

Layering_Correction_Record Layering_Correction;

void Layering_Correction_Record::Reset() {
  rd_Equivalent_Depth.Fill(-10000.0);
  rd_Equivalent_Depth(1) = 0.0;
  F0.Fill(0.0);
  F1.Fill(0.0);
}

void Compute_Layering_Correction() {
  int n = Soil_Layer.i_Number_of_Layers;
  if (n > MAX_LAYERS) n = MAX_LAYERS;
  for (int L = 1; L <= n; ++L)
    Layering_Correction.rd_Equivalent_Depth(L) = Soil_Layer.XLayerTop(L) - Soil_Layer.XGroundSurface;
}
