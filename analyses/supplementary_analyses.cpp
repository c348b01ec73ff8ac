// Supplementary analyses: pile-length study, stiffness matrix, pushover and buckling.
#include "analyses/supplementary_analyses.hpp"

#include <string_view>

#include "engine/run_files.hpp"

namespace {

// The analyses are not built yet. A requested one says so in the report and
// the run-message file rather than leaving its section out without a word.
void Say_Not_Available(std::string_view Analysis) {
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Unit->Blank_Line().A(Analysis).A(" is not available in this version; nothing was computed.")
        .End_Line();
  }
}

}  // namespace

void Analyze_Deflection_vs_Pile_Length(int&) {
  Say_Not_Available("The pile-head deflection versus pile length study");
}
void Compute_Pile_Head_Stiffness_Matrix() {
  Say_Not_Available("The pile-head stiffness matrix analysis");
}
void Print_Pile_Head_Stiffness_Matrix() {}
void Run_Pushover_Analysis() { Say_Not_Available("The pushover analysis"); }
void Run_Pile_Buckling_Analysis() { Say_Not_Available("The pile buckling analysis"); }
