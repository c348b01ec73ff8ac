// The p-y criterion routines: one per soil code, each the routine of one PY_Criterion_Table entry.
#pragma once

// Every criterion takes the soil layer L (from 1). The caller sets the layer's
// range (Pile_Solution_State.i_Layer_First_Node .. i_Layer_Last_Node) and the
// slope directions of Soil_Run_State; the routine takes everything else from
// the shared state and reports failures through i_Error_Number. In solve mode
// it writes Es (and, with soil movement, Soil_Force) of the layer's nodes; in
// report mode (PrintPYCurves set) it prints one p-y curve per output depth.
using PY_Criterion = void (*)(int L);

// "Elast SG": a linear spring whose subgrade modulus k varies linearly through
// the layer; Es = pmult k b / ymult. A k below 0 at a point raises input error
// 137 naming the layer and the depth.
void Compute_PY_Elastic_Subgrade(int L);

// Stands for every criterion this engine does not analyse yet: raises input
// error 136 naming the layer and its soil code, so the run stops cleanly.
void Report_Unsupported_PY_Criterion(int L);
