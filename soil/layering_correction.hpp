// Layering correction: equivalent depths of the soil layers and their F0, F1 integrals.
#pragma once

#include "base/fixed_array.hpp"
#include "input/soil_records.hpp"

// Computed once per run, before the first load case; fixed for every load
// case and supplementary analysis afterwards. Integrals are of the ultimate
// soil resistance over depth: lbs (US) or kN (SI).
struct Layering_Correction_Record {
  // Equivalent depth of the top of layer L below the ground surface, in or m,
  // from 1; -10000 until computed. One spare entry: F0(L + 1) follows layer L.
  Fixed_Array<double, 1, MAX_LAYERS + 1> rd_Equivalent_Depth;
  Fixed_Array<double, 1, MAX_LAYERS + 1> F0;  // resistance integral over the layers above L
  Fixed_Array<double, 1, MAX_LAYERS + 1> F1;  // resistance integral over layer L itself
  // Layer L is the first layer coded "WeakRock", "Vuggy LS", "Piedmont",
  // "MassRock" or "Frz Soil", or lies below it: it keeps its true depth.
  Fixed_Array<bool, 1, MAX_LAYERS> b_Rock_Or_Below_Rock;
  // Layer L (from 2) has the soil code of layer L - 1.
  Fixed_Array<bool, 1, MAX_LAYERS> b_Same_Type_As_Above;
  void Reset();  // layer 1 at 0.0, every other layer -10000.0 (not yet computed)
};
extern Layering_Correction_Record Layering_Correction;

// Equivalent depths of the layer tops: the depth at which a layer's own soil,
// reaching up to the ground surface, would have built up the integral of
// ultimate resistance (F0) of the layers really above it. Writes the message
// "Starting computations of layering depth corrections" to the runtime message
// file; computes F1(1) and F0(2) in every run; with UseLayeringCorrection off
// every layer keeps its true depth below ground. With the correction on and
// two or more layers: a search per layer of soft clay, stiff clay, sand, API
// sand or cemented silt (rock layers and the layers below them, and layers at
// or below the pile tip, keep their true depth), then the report table
// "Layering Correction Equivalent Depths of Soil & Rock Layers". A search
// whose integrand is not positive at its first step, not finite, or that takes
// more than 1,000,000 steps of 1 cm keeps the layer's true depth; an
// equivalent depth found lower than the pile tip stands. A value of the table
// that is not a finite number (an integral of a resistance beyond the range of
// the arithmetic) is runtime error 88 naming the layer and the column, and no
// table is written.
// Errors: input error 10 (cemented silt without a friction angle), and those
// of the soil-value functions; an error stays set while the remaining layers
// are still processed, and the caller tests it afterwards.
void Compute_Layering_Correction();

// F1(L): the ultimate resistance of the layer's code integrated over layer L
// (Simpson's rule, 100 panels) from its equivalent top depth, down to its
// bottom or the pile tip, whichever is higher. A layer with no length of pile
// in it has F1 = 0; a code without a resistance (rock, elastic subgrade,
// frozen soil) gives 0. Writes runtime messages for odd points; errors of the
// soil-value functions stay set and the integration goes on.
void Compute_F1(int L);
