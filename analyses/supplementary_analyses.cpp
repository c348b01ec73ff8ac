// Supplementary analyses: pile-length study, stiffness matrix, pushover and buckling.
#include "analyses/supplementary_analyses.hpp"

// Not built yet: the run calls them at their places and they write nothing.
void Analyze_Deflection_vs_Pile_Length(int&) {}
void Compute_Pile_Head_Stiffness_Matrix() {}
void Print_Pile_Head_Stiffness_Matrix() {}
void Run_Pushover_Analysis() {}
void Run_Pile_Buckling_Analysis() {}
