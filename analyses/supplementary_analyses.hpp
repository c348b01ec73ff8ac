// Supplementary analyses: pile-length study, stiffness matrix, pushover and buckling.
#pragma once

void Analyze_Deflection_vs_Pile_Length(int& i_Case);
void Compute_Pile_Head_Stiffness_Matrix();
void Print_Pile_Head_Stiffness_Matrix();
void Run_Pushover_Analysis();
void Run_Pile_Buckling_Analysis();
