// One row per slicing kind of a section: its shape, components, cores, axial capacities and kept stresses.
#pragma once

#include "input/section_type_table.hpp"

// The section-type table (input/section_type_table.*) gives each type its
// kind (`Section_Kind`, `KIND_*`); this table says what the section analysis
// does with a kind. Facts that depend on the reinforcement as well hold a
// `Kind_Keeps` or a rule that names the bars.

// The outline of the section: how its dimensions are checked, its width and
// outline points set and its gross concrete cut into slices.
enum class Kind_Shape : int {
  Rectangle,  // depth x width; four corner points; uniform slices
  Circle,     // diameter; no outline points; circular segments
  Outline,    // eight outline points; depth from their y range; the chamfer checked
};

// The cores (or hollow voids) cut out of the concrete slices.
enum class Kind_Cores : int {
  None,
  First,  // the first core, centred on the section
  Each,   // each of NumCores
};

// The axial structural capacities a kind writes (section/axial_capacities.cpp).
enum class Kind_Capacity : int {
  None,                // no capacity lines (prestressed sections compute their own)
  Concrete,            // 0.85 Fc Ac + Fy As
  Concrete_With_Bars,  // the same, only for a section with bars
  Cased,               // casing, concrete and bars
  Cased_Core,          // casing, steel core, concrete and bars
  Pipe,                // the pipe alone: Fy As, no cracking
};

// Whether a curve keeps a stress: never, only for a section with bars, always.
enum class Kind_Keeps : int { Never, With_Bars, Always };

// Whether a section with (b_Bars) or without bars keeps the stress.
bool Kind_Keeps_For(Kind_Keeps Keeps, bool b_Bars);

struct Section_Kind_Traits {
  int i_Kind;  // KIND_*
  Kind_Shape Shape;
  // The components: stresses are computed and forces summed in the order
  // concrete, casing, bars, core, concrete inside the core. A kind without
  // concrete is the steel pipe: the casing is the whole section and the curve
  // follows the steel's rules (first curvature, end, nominal moment, run
  // messages, report tables).
  bool b_Concrete;
  bool b_Casing;  // with concrete the casing's wall is checked against the diameter
  bool b_Bars;
  bool b_Core;             // a steel core's stresses and forces
  bool b_Inside_Concrete;  // concrete inside the core
  Kind_Cores Cores;
  Kind_Capacity Capacity;
  // The stresses each step of a curve keeps, which its table prints
  // (a prestressed section keeps the concrete and bar stresses whatever its kind).
  Kind_Keeps Keeps_Concrete_And_Bars;
  Kind_Keeps Keeps_Casing;  // the casing column
  bool b_Keeps_Core;        // the core column
  Kind_Keeps Keeps_Tension_Control;  // the least bar strain and the "T" run code
};

// The row of kind i_Kind; nullptr for a number that is no kind.
const Section_Kind_Traits* Find_Section_Kind(int i_Kind);

// Whether the row is the steel pipe's (no concrete); false without a row.
bool Is_Steel_Alone(const Section_Kind_Traits* Kind);
