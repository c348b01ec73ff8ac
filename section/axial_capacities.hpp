// Axial structural capacities of sections with bars, casing or pipe: compression, cracking and tension.
#pragma once

// Both read the state the driver set (kind, dimensions, bars, materials in
// section units) and write their lines at the end of the dimensions block:
// label from column 1, "= " at column 56, F12.3, one blank and the full
// eight-character section force label. No error.

// TotalBarArea (0 without bars) and Pn_Compression by the capacity rule of the
// kind's row (section/section_kind_table.hpp), with the heading "Axial
// Structural Capacities:". A kind without a rule writes no line and leaves
// Pn_Compression alone.
void Compute_Axial_Structural_Capacity();

// The concrete parameters Fr, Ec, Eps0 and EpsTensileFracture from Fc (not for
// a steel pipe, which has no concrete), P_Cracking and Pn_Tension by the rule,
// their lines and two blank lines.
void Compute_Tensile_Capacity();
