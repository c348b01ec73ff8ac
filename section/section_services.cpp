// Section analysis services the run calls: section properties and nonlinear bending stiffness.
#include "section/section_services.hpp"

// The section analysis is not built yet: sections keep the bending stiffness of
// the pile property profile.
void Compute_Section_Properties() {}

void Update_Nonlinear_EI(int&, double&) {}
