// Report services the run calls: input echo, per-case results, summary of pile-head responses.
#pragma once

// Report header and echo of the input data with its cross-checks; may set
// i_Error_Number.
void Print_Input_Data();

// Per-case results of converged load case `i_Case` after `i_Iterations` iterations.
void Write_Load_Case_Results(int& i_Case, int& i_Iterations);

// Summary of pile-head responses of all cases (and LRFD performance tables).
void Print_Pile_Head_Response_Summary();
