// Report, plot and file pieces of the moment-curvature analysis, called at fixed points of the stepping.
#include "section/moment_curvature_hooks.hpp"

void Print_Concrete_Properties() {}
void Write_Thrust_Count_Plot_Record(int) {}
void Print_Thrust_Table() {}
void Print_Run_Message_Legend() {}
void Set_MPhi_Table_Headings(int&) {}
void Print_MPhi_Table_Rows(int) {}
void Print_Curve_Length_Warning(int) {}
void Write_Moment_Curvature_File(int, int) {}
void Print_Nominal_Capacity_Summary() {}
void Print_Factored_Capacity_Table() {}
