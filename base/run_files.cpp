// The four run files of a call and the two files of file names.
#include "base/run_files.hpp"

// Constant-initialised: a fresh process runs no start-up code for them and
// touches none of their pages; Reset_Run_State prepares them for a call.
constinit Run_File_Names_Record Run_File_Names{};
constinit Moment_Curvature_File_Names_Record Moment_Curvature_File_Names{};
// Constant-initialised under GCC as well, so that loading only registers its
// destructor. Clang cannot evaluate the output units' empty strings at compile
// time; there (the fuzz build) it is initialised at load.
#if defined(__clang__)
Run_Files_Record Run_Files;
#else
constinit Run_Files_Record Run_Files;
#endif

void Run_File_Names_Record::Reset() {
  Input_File.Reset();
  Report_File.Reset();
  Plot_File.Reset();
  Message_File.Reset();
}

void Moment_Curvature_File_Names_Record::Reset() {
  i_Number_of_MPhi_Files = 0;
  b_Name_Cut.Clear();
  b_Written.Clear();
  Name.Clear();
}

void Run_Files_Record::Close_All() {
  Input.Close();
  Report.Close();
  Plot.Close();
  Messages.Close();
  Curve_File.Close();
}

void Run_Files_Record::Reset() {
  Input.Close();
  Report.Reset();
  Plot.Reset();
  Messages.Reset();
  Curve_File.Reset();
}
