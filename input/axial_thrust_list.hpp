// The run's list of distinct axial thrusts: its record, every writer of it, and its unit conversion.
#pragma once

#include <span>

#include "base/fixed_array.hpp"

constexpr int MAX_THRUSTS = 100;  // distinct axial thrusts

// The axial thrusts whose moment-curvature tables the run computes, ascending
// when built, in "list units": kips in US runs, kN in SI. Every change of it
// goes through the routines below; the load cases, the section analysis and
// the bending-stiffness update read it.
struct Axial_Thrust_List_Record {
  int i_Number_of_Axial_Thrusts;                         // 0..MAX_THRUSTS
  Fixed_Array<double, 1, MAX_THRUSTS> rd_Axial_Thrust_List;  // from 1; 0 past the count
  void Reset();
};
extern Axial_Thrust_List_Record Axial_Thrust_List;

// A thrust given as a force (lbs in US runs, kN in SI) in list units: lbs are
// divided into kips, kN stay. The one place where a thrust changes units.
double Convert_Force_To_List_Thrust(double rd_Force);
// The inverse, for texts that show a list thrust as the force the input gave:
// kips times 1000 in US runs, kN as they are.
double Convert_List_Thrust_To_Force(double rd_Thrust);

// Builds the list from thrusts given as forces (lbs or kN): each converted to
// list units, then sorted ascending and cleared of exact repeats; at most
// MAX_THRUSTS are taken (the readers never store more). Every entry past the
// count is 0.
void Build_Thrust_List_From(std::span<const double> Forces);
// The list of a conventional run: from the thrusts of load cases 1 .. count.
void Build_Axial_Thrust_List();
// The list of an LRFD run after reading: from the axial forces of the LRFD
// load groups (replaced by the distinct factored thrusts once they are known).
void Build_LRFD_Axial_List();

// Replaces the list by thrusts already in list units, taken as they come (no
// sorting, no merging): the distinct factored thrusts of an LRFD run, the
// thrusts a section analysis kept. The count becomes their number (at most
// MAX_THRUSTS) and every entry past it 0.
void Replace_Thrust_List(std::span<const double> Thrusts);
// The same for thrusts given as forces (lbs or kN), each converted to list
// units: the thrusts of the input curves of a type-13 section.
void Replace_Thrust_List_From_Forces(std::span<const double> Forces);

// Sets every entry to 0 and leaves the count: a new AXIAL THRUST LOADS block
// makes the thrusts of the list stale before the list is built.
void Clear_Thrust_List_Entries();
