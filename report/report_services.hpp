// Report services the run calls: input echo, per-case results, summary of pile-head responses.
#pragma once

// Report header and echo of the input data with its cross-checks; may set
// i_Error_Number.
void Print_Input_Data();

// Per-case results of converged load case (or LRFD combination) `i_Case` after
// `i_Iterations` iterations, from the state the converged solution left:
// completes the nodal results of every node (Compute_Node_Results), writes the
// case's report section (heading, pile-head block, node table, stress note,
// equilibrium check, output summary; only the equilibrium warnings with
// PrintSummaryOnly), the plot records (Line 9 with case 1, Line 10 for every
// node) and stores the case in Load_Case_Summary, Pile_Head_Results (cases up
// to 204), Load_Case_Node_Results and Load_Case_Section_Maxima (cases up to
// 100). Sets no error.
void Write_Load_Case_Results(int& i_Case, int& i_Iterations);

// Summary of pile-head responses after the last case, from Load_Case_Summary:
// the report table with the largest head deflection and rotation, one Line 13
// plot record per case, and in LRFD runs the LRFD performance section. Sets no
// error.
void Print_Pile_Head_Response_Summary();
