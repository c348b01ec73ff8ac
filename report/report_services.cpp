// Report services the run calls: per-case results and the summary of pile-head responses.
#include "report/report_services.hpp"

// The per-case tables and the summary write nothing yet; the run sequence
// calls them at their places so that every path of a run is complete.
void Write_Load_Case_Results(int&, int&) {}

void Print_Pile_Head_Response_Summary() {}
