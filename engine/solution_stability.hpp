// Stability of a converged pile solution: the inertia of the very system the solver solved.
#pragma once

// What a converged solution asks of the pile beyond what it can hold.
enum class Unheld_Load {
  None,                  // the pile holds the solution
  Axial_Thrust,          // the thrust is past the buckling load of the pile on its springs
  // A negative pile-head rotational restraint (head type 3) turns the head
  // further than the pile can resist; with a thrust, the pile would hold that
  // thrust under a restraint of 0.
  Rotational_Restraint,
  // The case holds without its thrust and its negative restraint together,
  // but not without either one alone (a verdict of the case solver).
  Thrust_And_Restraint,
  // The case does not hold without its thrust or its negative restraint
  // either: the lateral load is more than the pile can carry (a verdict of
  // the case solver).
  Lateral_Load,
};

// Whether the converged solution the nodal model holds is one the pile can
// hold: the system of the last solution pass, closed with the case's head
// condition, is positive definite. Judged for every solution, whatever its
// thrust (compression, none or tension).
//
// The test reads the solver's own numbers, so that it cannot judge another
// system than the one solved: the diagonals D(n) .. D(3) of its elimination
// from the tip (Beam_Column_Work.D), then the head equations as the solver
// builds them (Build_Head_Equations), eliminated in the order of the
// closure they come with: the ghost node y(-1) and a held head deflection
// are taken out first, then the ghost node y(0) (counted under a free or
// restrained head, below), and what stays are the equations of nodes 2
// and 1 (node 2 alone under a held head deflection). The solver's rows are
// positive multiples of a symmetric system (the energy of bending, thrust
// and soil springs under the head condition; the tip row's last increment
// bends with the stiffness of the node above the tip, so this holds whatever
// the tip node's own EI), so by Sylvester's law of inertia the system is
// positive definite exactly when every one of these pivots is positive.
//
// Under a head moment or a rotational restraint R (types 1 and 3) the moment
// row of the head is the energy's own row of the ghost node y(0): half an
// increment of bending at the head, EI(1) (y0 - 2 y1 + y2)^2 / (4 h^3), with
// the spring's R ((y2 - y0) / 2h)^2 / 2. Its pivot, 1 + h R / (2 EI(1)),
// counts with the nodes'. The energy is linear in R, so a smaller restraint
// only takes stiffness away, as a larger thrust does: once a restraint or a
// thrust is refused, every smaller restraint and every larger thrust is.
// Without that pivot, a restraint below -2 EI(1) / h would flip the moment
// row's sign and the nodes' pivots would read a spring of positive stiffness.
//
// A tip shear takes no part: the solver carries it on the right-hand side,
// not in its matrix, and a resisting tip can only raise the buckling load.
// Every case that the test cannot decide refuses: a pivot that is not a
// number, zero or negative, and a substitution row of the head equations
// that cannot take out its unknown.
//
// Reads Pile_Nodes (n, h), Beam_Column_Work (a, b, c, D of the last pass),
// Node_Bending_Stiffness.EI(1) and Pile_Head_Condition. Writes nothing
// outside its own work matrix; sets no error; allocates nothing.
bool Is_Solution_Stable();

// The loads of Pile_Head_Condition that can make a pile unstable: a
// compression (a thrust above 0; a tension only stiffens the pile), and
// under head type 3 a negative rotational restraint.
bool Head_Has_Compression();
bool Head_Has_Negative_Restraint();

// The load to blame when Is_Solution_Stable refuses, None when it does not:
// the rotational restraint when it is negative (type 3) and the thrust is
// none, a tension, or held by the pile under a restraint of 0; otherwise the
// thrust. Reads and writes what Is_Solution_Stable does.
Unheld_Load Find_Unheld_Load();
