// Checks that a solved case hands only finite numbers to its results: runtime error 88.
#pragma once

#include <string_view>

// The first value of a solution that is not a finite number.
struct Non_Finite_Node_Result {
  int i_Node;            // from 1
  const char* Quantity;  // "deflection", "bending moment", ...
  double rd_Value;
};

// Reads what the results of a case are made of at the nodes 1 .. n of the
// last solution, as stored (the node results as Compute_All_Node_Results left
// them), in this order at each node: deflection, slope, bending moment, shear
// force, combined stress, bending stiffness EI, soil modulus Es, soil
// reaction -Es (y - soil movement) (0 where that relative deflection is 0) and
// the lateral load term. False when all are finite; otherwise true with the
// first such value of the shallowest such node in Found.
//
// Computes no node result and changes no record; sets no error and writes
// nothing.
bool Find_Non_Finite_Node_Result(Non_Finite_Node_Result& Found);

// Runtime error 88 for Found, with `Where` (for example "Load case 2") and the
// node's number and depth.
void Raise_Node_Result_Not_Finite(std::string_view Where, const Non_Finite_Node_Result& Found);
