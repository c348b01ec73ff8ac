// Stability of a converged pile solution: its secant system, in symmetric (energy) form, positive definite.
#pragma once

#include "base/fixed_array.hpp"
#include "model/pile_state.hpp"

// A symmetric matrix of half-bandwidth 2, rows and columns from 1: the
// diagonal and the two bands above it. Units: those of what is stored (the
// pile's secant system holds stiffness terms scaled by h^4, lb-in^2 or kN-m^2).
struct Symmetric_Band {
  Fixed_Array<double, 1, MAX_NODES> Diagonal;  // S(i, i)
  Fixed_Array<double, 1, MAX_NODES> Next;      // S(i, i + 1); the last row's is not read
  Fixed_Array<double, 1, MAX_NODES> Second;    // S(i, i + 2); the last two rows' are not read
};

// The number of negative eigenvalues of the block i_First..i_Last of S, by
// Sylvester's law of inertia: the negative pivots of its factorisation
// L D L^T without pivoting, computed row by row in O(i_Last - i_First) with
// no storage beyond the last two columns. S is not changed.
//
// Rule for a pivot of 0: only a negative pivot counts. A pivot exactly 0 (a
// leading block singular to the last bit) is taken as the smallest positive
// number relative to its diagonal entry and the factorisation goes on, so a
// block on the very edge of losing definiteness is not counted as past it.
// A pivot that is not a number is not counted either.
int Count_Negative_Pivots(const Symmetric_Band& S, int i_First, int i_Last);

// Whether the converged solution the nodal model holds is one the pile can
// hold: the secant system of the last solution pass, written as the energy
//   sum R(j) (y(j-1) - 2 y(j) + y(j+1))^2 / 2  (bending, j = 2 .. n-1)
//   - Q/2 sum (y(j+1) - y(j))^2                (the thrust, Q = P h^2)
//   + sum K(j) y(j)^2 / 2                      (soil, K = Es h^4; half at head and tip)
//   + the head's rotational term and the tip shear's secant spring,
// whose stationarity equations are the solution's own homogeneous rows under
// the case's head condition (a held head deflection removes node 1; a held
// slope or a rotational restraint adds its term; a free shear or moment
// adds nothing), has no negative eigenvalue. EI(2) is EI(1) as the solution
// takes it; the tip row takes the bending stiffness of the last increment.
//
// Without compression (thrust <= 0) nothing in the system can lose
// definiteness through the thrust, and the solution is taken as stable
// without the factorisation.
//
// Reads Pile_Nodes (n, h), Node_Bending_Stiffness.EI, Node_Soil_Springs.Es,
// Pile_Head_Condition (type, rotational stiffness, thrust, tip shear and
// whether the curve applies) and Node_Results.Y(n). Writes nothing outside
// its own band; sets no error; allocates nothing.
bool Is_Solution_Stable();
