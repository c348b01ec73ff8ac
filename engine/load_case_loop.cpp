// Load-case loop: every load case (or LRFD combination) solved to convergence.
#include "engine/load_case_loop.hpp"

#include "engine/pile_state.hpp"
#include "input/input_model.hpp"

void Place_Pile_Nodes() {
  const int n = Analysis_Options.NumberPileIncrements;
  if (n < 1 || n > MAX_PILE_INCREMENTS) {
    Pile_Nodes.i_Number_of_Nodes = 0;
    Pile_Nodes.rd_Increment_Length = 0.0;
    return;
  }
  const double rd_Length = Pile_Property_Profile.PileLength;
  Pile_Nodes.i_Number_of_Nodes = n + 1;
  Pile_Nodes.rd_Increment_Length = rd_Length / n;
  for (int i = 1; i <= n; ++i) Pile_Nodes.X(i) = (i - 1) * Pile_Nodes.rd_Increment_Length;
  Pile_Nodes.X(n + 1) = rd_Length;
}

// Sections are not assigned yet; every node stays in section 0 until the nodal
// model is built.
void Assign_Nodes_To_Sections() {}

// The load cases are not solved yet.
void Run_Load_Case_Loop() {}
