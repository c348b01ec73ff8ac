// Soft-clay criteria ("SoftClay", "SoftClyJ"): one layer walk driven by a constant description of each variant.
#pragma once

#include <string_view>

#include "soil/py_frame.hpp"
#include "soil/soft_clay_curve.hpp"

class Output_Unit;

// Everything one point of a soft-clay layer needs for its modulus or its
// report block.
struct Soft_Clay_Point {
  double c;           // undrained shear strength, psi / kPa
  double gamma;       // average effective unit weight, pci / kN/m3
  double eps50;       // as used: input or default
  double J;           // as used: the run's default or the soil profile's
  double Xr;          // transition depth, in / m
  double zeq;         // depth that enters the resistance, in / m
  double rd_pu_Flat;  // c b Np before the sloping-ground factor
  double rd_pu_Deep;  // 9 c b
  Soft_Clay_Slope Slope;
  Soft_Clay_Curve Curve;
};

enum class Soft_Clay_J_Source {
  Run_Default,   // Run_State.rd_Default_Soft_Clay_J
  Soil_Profile,  // fn_J_at_Depth_X, used as it stands
};

// What sets one soft-clay criterion apart: where J comes from, the depth rule,
// and its texts and error numbers. Texts are the system's output as they stand.
struct Soft_Clay_Variant {
  Soft_Clay_J_Source J_Source;
  // Epsilon-50 is read after the strength checks instead of before them: in
  // generic units a node without strength then raises the strength error
  // before the missing epsilon-50 class does.
  bool b_Eps50_After_Strength_Checks;
  // In a layer below the first, a point deeper than Xr below the ground takes
  // its true depth instead of the equivalent depth.
  bool b_True_Depth_Below_Transition;
  int i_No_Eps50_Class_Error;  // i_Error_Number when no default epsilon-50 class applies

  // Input error of a node after the first of its layer without strength: its
  // block, written to the run-message file and then to the report, then its
  // code and number through Report_Error.
  void (*Write_No_Strength_Lines)(Output_Unit& Unit, bool b_Message_File);
  std::string_view No_Strength_Code;
  int i_No_Strength_Error;

  // Runtime errors of a modulus that is not a number (report only), [0] on
  // the straight start and [1] on the curve: the heading, the text before the
  // node number, and the value i_Error_Number takes.
  std::string_view Not_A_Number_Heading[2];
  std::string_view Not_A_Number_Text[2];
  int i_Not_A_Number_Error[2];

  // Report block.
  std::string_view Static_Title;
  std::string_view Cyclic_Title;  // two cycles of loading or more
  // The criterion's own lines between "Pile diameter" and "y_50": unit
  // weight, cohesion, epsilon-50, J, and the flat and deep resistances.
  void (*Write_Soil_Lines)(const Soft_Clay_Point& S);
  std::string_view Cycles_Unit;  // after "Number of cycles of loading"; may be empty
  std::string_view Static_pu_Label;
  std::string_view Cyclic_pu_Label;
  // Report deflection j (1..17) of the cyclic curve in multiples of y50; the
  // static curve takes Soft_Clay_Static_Report_Deflection. The cyclic set
  // follows the cyclic flag, not the number of cycles.
  double (*Cyclic_Report_Deflection)(int j);
  PY_Plot_Texts Plot_Texts;       // a single curve
  PY_Plot_Texts Pair_Plot_Texts;  // one of a (+)/(-) pair on sloping ground
};

// Walks layer L as criterion V (sloping ground, the equivalent depth of
// Resistance_Depth): in solve mode Es of every node, with the straight start
// below 1e-5 y50 taking no multipliers; in report mode the block and curve of
// every output depth. Records warnings -3041/-3042 (high strength, not on an
// interface). Errors: V's no-strength input error, input error 137 (effective
// slope of 45 degrees or more), V's not-a-number runtime errors (Es is left
// as that NaN), and V's error when no default epsilon-50 class applies.
void Compute_Soft_Clay_Layer(int L, const Soft_Clay_Variant& V);
