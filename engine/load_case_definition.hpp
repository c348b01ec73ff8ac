// A load case (or LRFD combination) of the input as the case solver takes it.
#pragma once

#include "engine/case_solver.hpp"

// Load case c (or LRFD combination c) as the case solver takes it: the
// remembered full pile length, the case's head condition and lateral-load
// source as Get_Applied_Case_Loads (model/applied_case_loads.hpp) gives them,
// its distributed-load and soil-movement profiles, the run's iteration limits,
// and the load case's lines and error rules. Reads the input model only; no
// error.
Case_Record Load_Case_Definition(int c);

