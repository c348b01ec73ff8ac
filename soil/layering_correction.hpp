// Layering correction: equivalent depths of the soil layers and their F0, F1 integrals.
#pragma once

#include "engine/fixed_array.hpp"
#include "input/soil_records.hpp"

struct Layering_Correction_Record {
  // Equivalent depth of the top of layer L below the ground surface, in or m,
  // from 1; -10000 until computed. One spare entry: F0(L + 1) follows layer L.
  Fixed_Array<double, 1, MAX_LAYERS + 1> rd_Equivalent_Depth;
  Fixed_Array<double, 1, MAX_LAYERS + 1> F0;  // resistance integral above layer L
  Fixed_Array<double, 1, MAX_LAYERS + 1> F1;  // resistance integral over layer L
  void Reset();  // layer 1 at 0.0, every other layer -10000.0 (not yet computed)
};
extern Layering_Correction_Record Layering_Correction;

// Computes the equivalent depths once per run, before the first load case.
// With the correction off (and for now always) the equivalent depth of a
// layer is its true depth below the ground surface.
void Compute_Layering_Correction();
