// Section analysis services the run calls: section properties and nonlinear bending stiffness.
#include "section/section_services.hpp"

void Update_Nonlinear_EI(int&, double&) {}
