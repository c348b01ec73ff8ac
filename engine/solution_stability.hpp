// Stability of a converged pile solution: the inertia of the very system the solver solved.
#pragma once

// Whether the converged solution the nodal model holds is one the pile can
// hold: the system of the last solution pass, closed with the case's head
// condition, is positive definite.
//
// The test reads the solver's own numbers, so that it cannot judge another
// system than the one solved: the diagonals D(n) .. D(3) of its elimination
// from the tip (Beam_Column_Work.D), then the head equations as the solver
// builds them (Build_Head_Equations), eliminated in the order of the
// closure they come with: the ghost nodes above the head and a held head deflection
// are taken out first, and what stays are the equations of nodes 2 and 1
// (node 2 alone under a held head deflection). The solver's rows are positive
// multiples of a symmetric system (the energy of bending, thrust and soil
// springs under the head condition; the tip row's last increment bends with
// the stiffness of the node above the tip, so this holds whatever the tip
// node's own EI), so by Sylvester's law of inertia the system is positive
// definite exactly when every one of these pivots is positive. The thrust
// only takes stiffness away, so once a thrust is refused every larger one is.
//
// A tip shear takes no part: the solver carries it on the right-hand side,
// not in its matrix, and a resisting tip can only raise the buckling load.
// Without compression (thrust <= 0) nothing in the system can lose
// definiteness through the thrust, and the solution is taken as stable
// without the test. Every other case that the test cannot decide refuses: a
// pivot that is not a number, zero or negative, and a substitution row of the
// head equations that cannot take out its unknown.
//
// Reads Pile_Nodes (n, h), Beam_Column_Work (a, b, c, D of the last pass),
// Node_Bending_Stiffness.EI(1) and Pile_Head_Condition. Writes nothing
// outside its own work matrix; sets no error; allocates nothing.
bool Is_Solution_Stable();
