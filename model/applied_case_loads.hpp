// The pile-head loads a load case applies: the one place that tells a LOADING case from an LRFD combination.
#pragma once

// What load case c puts on the pile head, in input units (lbs, in-lbs, in
// in US runs; kN, kN-m, m in SI). The load-case loop solves the case with
// these values, and the results report, the pile-head summary and the
// supplementary analyses read them from here, so that none can show or
// re-solve a load other than the one solved.
struct Applied_Case_Loads {
  int i_Type_BC;           // HEAD_* of engine/pile_solution.hpp, 1..5 once read
  // Shear, lbs or kN (types 1-3), or deflection, in or m (types 4, 5).
  double rd_Condition_1;
  // Moment, in-lbs or kN-m (types 1, 4); slope, rad (types 2, 5); rotational
  // stiffness, in-lbs/rad or kN-m/rad (type 3).
  double rd_Condition_2;
  double rd_Axial_Thrust;  // lbs or kN, compression positive
  // The case is LRFD combination c: its lateral loads are the combination's
  // factored distributed loads, not a distributed-load profile.
  bool b_LRFD_Combination;
};

// The loads of load case c (from 1). In an LRFD run combination c, applied as
// shear and moment (type 1) with its factored shear, moment and axial thrust
// (LRFD_Factored_Loads); a c beyond the combinations read gives type 1 and
// zero loads. Otherwise LOADING case c as read (Load_Case); c must lie in
// 1..LOAD_CASE_STORAGE, else the array's index fault (internal error 999).
Applied_Case_Loads Get_Applied_Case_Loads(int c);
