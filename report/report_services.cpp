// Report services the run calls: input echo, per-case results, summary of pile-head responses.
#include "report/report_services.hpp"

// The echo, the per-case tables and the summary write nothing yet; the run
// sequence calls them at their places so that every path of a run is complete.
void Print_Input_Data() {}

void Write_Load_Case_Results(int&, int&) {}

void Print_Pile_Head_Response_Summary() {}
