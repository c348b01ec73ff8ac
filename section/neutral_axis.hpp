// Neutral-axis search: the depth whose section force balances the thrust at one curvature.
#pragma once

// Newton search, with a central-difference slope, for the neutral-axis depth of
// curvature step CurStep of thrust t (MC_Thrust(t)), from NA_Start (D/2 when
// NA_Start lies beyond D in magnitude). It stops when a step is at most 1e-6 in
// (2.54e-8 m) and the residual there is no worse than the best seen; otherwise
// it returns to the best depth and goes on. On success MC_NA_Depth(CurStep, t),
// NA_Depth and NA_Start hold the depth. After 1000 iterations, or as soon as a
// residual, slope or step is not finite, it writes the error block and reports
// runtime error 16 (216) without storing a depth.
void Find_Neutral_Axis(int& i_Thrust);
