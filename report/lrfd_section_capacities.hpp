// Section capacities the LRFD performance table checks: moment capacity per section and thrust, node plastic moments and shear capacities.
#pragma once

#include "engine/fixed_array.hpp"
#include "engine/pile_state.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"

// Units are those of the computation: in-lb and lbs (US), kN-m and kN (SI).
// Thrusts are in the units of the moment-curvature tables: kips (US) or kN.
struct LRFD_Section_Capacities_Record {
  // Nominal moment capacity of section s for the t-th thrust of its thrust
  // list; indexed (s)(t), both from 1.
  Fixed_Array<Fixed_Array<double, 1, MAX_THRUSTS>, 1, MAX_SECTIONS> rd_Moment_Capacity;
  // The thrusts, ascending, for which the capacities of section s were
  // computed, and their count. A count of 0 means the run's distinct factored
  // thrusts, so the combination's own thrust index applies. Indexed (s)(t).
  Fixed_Array<int, 1, MAX_SECTIONS> i_Number_of_Thrusts;
  Fixed_Array<Fixed_Array<double, 1, MAX_THRUSTS>, 1, MAX_SECTIONS> rd_Thrust;
  // Plastic moment and shear capacity of each node of an elastic-plastic
  // section (type 12), from 1.
  Fixed_Array<double, 1, MAX_NODES> rd_Node_Plastic_Moment;
  Fixed_Array<double, 1, MAX_NODES> rd_Node_Shear_Capacity;
  void Reset();
};
extern LRFD_Section_Capacities_Record LRFD_Section_Capacities;

// The capacities of every elastic-plastic section (type 12) from its record,
// for the nodes of the current nodal model: the moment capacity of the
// section's moment-curvature curve (1.000001 times the plastic moment at the
// top) for every thrust, and for each node of the section its plastic moment
// (the extreme-fibre stress of the top carried along a tapered section) and
// its shear capacity (interpolated along a tapered section, else the top
// value). Entries of other sections are left as they are.
void Set_Elastic_Plastic_Capacities();

// The position t in the thrust list of section s whose capacity combination c
// is checked against: the combination's thrust index when the section holds
// no list of its own; otherwise the position of the entry equal to the
// combination's thrust, else the largest entry not above it (the first entry
// for a thrust below the list). 1 for a c or s out of range.
int Capacity_Thrust_Position(int s, int c);
