// State of the beam-column solution: pile-head condition, iteration state and nodal results.
#pragma once

#include "base/fixed_array.hpp"
#include "model/pile_state.hpp"

// Pile-head condition types (i_Type_BC): the two values that close the head.
constexpr int HEAD_SHEAR_AND_MOMENT = 1;
constexpr int HEAD_SHEAR_AND_SLOPE = 2;
constexpr int HEAD_SHEAR_AND_ROTATIONAL_STIFFNESS = 3;
constexpr int HEAD_DEFLECTION_AND_MOMENT = 4;
constexpr int HEAD_DEFLECTION_AND_SLOPE = 5;

// Node counts the finite-difference solution accepts: its tip and head rows
// reach five nodes apart, and Y(n + 1) must fit the node arrays.
constexpr int MIN_SOLUTION_NODES = MIN_PILE_INCREMENTS + 1;  // 41
constexpr int MAX_SOLUTION_NODES = MAX_PILE_INCREMENTS + 1;  // 501

// The boundary condition of the current solution. Whoever sets up a solution
// (load case, LRFD combination, supplementary trial) writes the type, the two
// slots of the type, the thrust, whether the tip-shear curve applies and a
// tip shear of 0. Units are internal:
// in and lb (US) or m and kN (SI).
struct Pile_Head_Condition_Record {
  int i_Type_BC;                   // HEAD_* above, 1..5
  double rd_Head_Deflection;       // y_t, in or m; types 4, 5
  // Shear at the head, lb or kN: given for types 1-3; Compute_Node_Results
  // writes the computed head shear here for types 4 and 5.
  double rd_Head_Shear;
  // Moment at the head, in-lb or kN-m: given for types 1 and 4;
  // Compute_Node_Results writes the computed head moment here for types 2, 3, 5.
  double rd_Head_Moment;
  double rd_Head_Slope;            // S, in/in or m/m (radians); types 2, 5
  double rd_Rotational_Stiffness;  // R with M = R S, in-lb/rad or kN-m/rad; type 3
  double rd_Axial_Thrust;          // P, lb or kN, compression positive
  bool b_Tip_Shear_Curve;          // the tip carries the shear of Tip_Shear_Curve
  double rd_Tip_Shear;             // Vt of the last pass, lb or kN (0 without tip shear)
  void Reset();
};
extern Pile_Head_Condition_Record Pile_Head_Condition;

// Iteration state of the load-case loop and of the solution passes.
struct Pile_Solution_State_Record {
  int i_Load_Case;                 // case being analysed, from 1
  int i_Number_of_Cases_Run;       // load cases or LRFD combinations of the run
  int i_Distributed_Load_Profile;  // case number under ALL, else 0
  int i_Iteration;                 // iteration k of the current case, from 1
  int i_Thrust_Index;              // entry of Axial_Thrust_List for nonlinear EI, from 1
  double rd_dYmax;                 // largest |change of deflection| of the last pass, in or m
  int i_Node_dYmax;                // its node (2 when it occurs at node 1 or 2)
  double rd_Delta_dYmax;           // |rd_dYmax - rd_dYmax of the pass before|, in or m
  double rd_dYmax_Previous;        // rd_dYmax of the pass before; 0 on a first pass
  double rd_dYmax_Min;             // smallest rd_dYmax of the current case, in or m
  // Node range of the soil layer being evaluated by a p-y criterion: node
  // numbers in solve mode, output-depth numbers in report mode.
  int i_Layer_First_Node;
  int i_Layer_Last_Node;
  void Reset();
};
extern Pile_Solution_State_Record Pile_Solution_State;

// Deflections of the last solution pass and the nodal results computed from them.
struct Node_Results_Record {
  // Deflection, in or m: Y(1)..Y(n) the nodes (node 1 at the head), Y(n + 1)
  // the node one increment below the tip (on the line through Y(n - 1), Y(n)),
  // Y(0) and Y(-1) the imaginary nodes one and two increments above the head.
  Fixed_Array<double, -1, MAX_NODES> Y;
  Fixed_Array<double, 1, MAX_NODES> Moment;       // M(i), in-lb or kN-m, from 1
  Fixed_Array<double, 1, MAX_NODES> Moment_Copy;  // second copy of M(i), same units
  Fixed_Array<double, 1, MAX_NODES> Shear;        // V(i), lb or kN, from 1
  Fixed_Array<double, 1, MAX_NODES> Slope;        // S(i), in/in or m/m, from 1
  // Combined axial and bending stress of node i, psi or kPa, from 1.
  Fixed_Array<double, 1, MAX_NODES> Stress;
  // Values of the node last given to Compute_Node_Results.
  double rd_Moment;                // in-lb or kN-m
  double rd_Shear;                 // lb or kN
  double rd_Slope;                 // in/in or m/m
  double rd_Stress;                // combined axial and bending stress, psi or kPa
  double rd_Head_Slope;            // slope at the pile head, set at node 1
  // Running maxima of the current solution (signed value of largest magnitude);
  // cleared by Clear_Node_Result_Maxima before every solution pass.
  double rd_Max_Stress;            // kept by Compute_Node_Results, psi or kPa
  double rd_Max_Moment;            // kept by the load-case results, in-lb or kN-m
  double rd_Max_Moment_Depth;      // its depth X, in or m
  double rd_Max_Shear;             // kept by the load-case results, lb or kN
  double rd_Max_Shear_Depth;       // its depth X, in or m
  void Reset();
};
extern Node_Results_Record Node_Results;

// Clears the running maxima of Node_Results (stress, moment, shear and their depths).
void Clear_Node_Result_Maxima();

// Clears the solution state, as at the first call after loading.
void Reset_Pile_Solution();
