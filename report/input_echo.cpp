// Report header and the echo of the input data with its cross-checks.
#include "report/report_services.hpp"

// The header and the echo are not written yet.
void Print_Input_Data() {}
