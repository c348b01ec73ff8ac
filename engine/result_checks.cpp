// Checks that a solved case hands only finite numbers to its results: runtime error 88.
#include "engine/result_checks.hpp"

#include <cmath>
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"

bool Find_Non_Finite_Node_Result(Non_Finite_Node_Result& Found) {
  const int n = Pile_Nodes.i_Number_of_Nodes;
  const bool b_Movement =
      Analysis_Options.UseSoilMovement_ONE || Analysis_Options.UseSoilMovement_ALL;
  for (int i = 1; i <= n; ++i) {
    const double rd_Relative = Node_Results.Y(i) - (b_Movement ? Pile_Nodes.sm(i) : 0.0);
    const double rd_Es = Node_Soil_Springs.Es(i);
    // The results report takes no reaction where the pile does not move
    // against the soil; Es itself is looked at on its own.
    const double rd_Reaction = rd_Relative == 0.0 ? 0.0 : -rd_Es * rd_Relative;
    const Non_Finite_Node_Result kValues[] = {
        {i, "deflection", Node_Results.Y(i)},
        {i, "slope", Node_Results.Slope(i)},
        {i, "bending moment", Node_Results.Moment(i)},
        {i, "shear force", Node_Results.Shear(i)},
        {i, "combined stress", Node_Results.Stress(i)},
        {i, "bending stiffness EI", Node_Bending_Stiffness.EI(i)},
        {i, "soil modulus Es", rd_Es},
        {i, "soil reaction", rd_Reaction},
        {i, "lateral load", Node_Soil_Springs.Soil_Force(i)},
    };
    for (const Non_Finite_Node_Result& Each : kValues) {
      if (std::isfinite(Each.rd_Value)) continue;
      Found = Each;
      return true;
    }
  }
  return false;
}

void Raise_Node_Result_Not_Finite(std::string_view Where, const Non_Finite_Node_Result& Found) {
  const int i = Found.i_Node;
  // The depth as the report gives depths: ft in US runs, m in SI runs.
  const double rd_Depth = Pile_Nodes.X(i) / Unit_System.rd_Length_Per_Input_Length;
  const std::string Place = "node " + std::to_string(i) + " at a depth of " +
                            Format_Shortest(rd_Depth, Run_Decimal_Symbol()) + " " +
                            std::string(Unit_System.Pick("ft", "m"));
  Raise_Result_Not_Finite(Where, Found.Quantity, Place, Found.rd_Value);
}
