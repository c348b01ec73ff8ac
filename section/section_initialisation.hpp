// Preparation of a section for the moment-curvature analysis: checks, geometry, slices, concrete, prestress.
#pragma once

// Prepares Section_Analysis_State for the curves: depth and width, rotation
// coefficients and transformed point sets, slice thickness and bounds, slice
// areas and centre depths, the concrete parameters and, for a prestressed
// section, the prestress strains. The prestrains of the concrete and the steel
// start from 0, so a section never inherits them from the one before it.
//
// Before slicing it refuses, with our runtime error 82 (282) naming the
// section and the field, a section that cannot be sliced or stressed: a depth,
// width or diameter <= 0, a chamfer of at least half the width, a void or core
// of at least the section depth, a pipe wall <= 0 or above D/2, a pipe modulus
// or yield stress <= 0, a casing wall above D/2. Leaves that error and those of
// the prestress set-up (214, 215) in i_Error_Number. i_Core_Model is not used.
void Initialize_EI_Vars(double rd_Loading_Angle, int& i_Concrete_Model, int& i_Core_Model);

// Our runtime error 282 for the first value of the section state that cannot
// be sliced or stressed (the list above), naming the section and the field.
// False when it refused one, true otherwise, whatever error an earlier step
// left set. The driver calls it before the section's report block.
bool Check_Section_Dimensions();
