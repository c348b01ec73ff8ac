// Section dimensions and properties report: the block of types 0 to 10 with its capacities, bars or strands.
#pragma once

#include "input/section_type_table.hpp"

// What the driver found out about the bars of types 0 to 3.
struct Section_Bar_Layout {
  double rd_Steel_Area = 0.0;      // As, total area of the bars, section units
  double rd_Spacing = 0.0;         // edge-to-edge spacing of neighbouring bundles
  bool b_Spacing = false;          // bars on a circle in two bundles or more
};

// Writes the "Dimensions and Properties" block of section s from the state the
// driver set, then for types 0 to 4 the axial capacities (which set
// Pn_Compression, Pn_Tension, P_Cracking and the concrete parameters), for
// type 0 with listed bars the bar table, for types 1 to 3 the rebar positions
// and for types 5 to 10 the strand details (which load the strands into the
// state). Types 11 to 14 write nothing. No error.
void Write_Section_Properties_Block(int s, const Section_Type_Traits& Type,
                                    const Section_Bar_Layout& Bars);
