// The four run files of a call and the two files of file names.
#pragma once

#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"
#include "base/output_unit.hpp"
#include "base/platform.hpp"

constexpr int MAX_NAME_LENGTH = 256;   // characters of a file name
constexpr int MAX_MPHI_FILES = 100;    // names kept from M_vs_EI_report_names.txt
// Characters of a line of a name file read at most. A longer line holds no
// name (it is refused as longer than MAX_NAME_LENGTH), and the file is read
// no further, so a name file that never ends a line, or never ends, costs a
// few kilobytes of reading.
constexpr int MAX_NAME_LINE = 1024;

// The two files of file names in the working folder: read by the run, never written.
constexpr const char* RUN_NAMES_FILE = "NAMES.DAT";
constexpr const char* MPHI_NAMES_FILE = "M_vs_EI_report_names.txt";

// Lines 1 to 4 of "NAMES.DAT".
struct Run_File_Names_Record {
  Fixed_Text<MAX_NAME_LENGTH> Input_File;    // input data file
  Fixed_Text<MAX_NAME_LENGTH> Report_File;   // output report file
  Fixed_Text<MAX_NAME_LENGTH> Plot_File;     // plot output file
  Fixed_Text<MAX_NAME_LENGTH> Message_File;  // runtime message file
  void Reset();
};
extern Run_File_Names_Record Run_File_Names;

// Names read from "M_vs_EI_report_names.txt"; the file for section s and the
// k-th thrust of its list is entry (s - 1) * (number of thrusts) + k.
// Entries from 1, tracked: an entry past i_Number_of_MPhi_Files is never read,
// so the reset state of every entry is zero bytes (not a blank name) and a
// reset clears only the entries a call reached. The small flag arrays come
// first, so that the three extents share the record's first page.
struct Moment_Curvature_File_Names_Record {
  int i_Number_of_MPhi_Files;                                        // names kept
  // The line of entry i held characters beyond column 256: its name is cut.
  Tracked_Array<bool, 1, MAX_MPHI_FILES> b_Name_Cut;
  // A moment-curvature file was written under entry i in this call.
  Tracked_Array<bool, 1, MAX_MPHI_FILES> b_Written;
  Tracked_Array<Fixed_Text<MAX_NAME_LENGTH>, 1, MAX_MPHI_FILES> Name;
  void Reset();
};
extern Moment_Curvature_File_Names_Record Moment_Curvature_File_Names;

// The open run files. The report and the message file use the run's decimal
// symbol; the plot file always a point. None of them is a named pipe or a
// socket: their opens refuse such files rather than wait on them.
struct Run_Files_Record {
  Text_Input_File Input;
  Output_Unit Report;
  Output_Unit Plot;
  Output_Unit Messages;
  Output_Unit Curve_File;  // the moment-curvature file being written
  void Close_All();
  void Reset();  // closes every file and forgets names and failures
};
extern Run_Files_Record Run_Files;

// Shorthands for the writers of every subsystem.
inline Output_Unit& Report() { return Run_Files.Report; }
inline Output_Unit& Plot() { return Run_Files.Plot; }
inline Output_Unit& Messages() { return Run_Files.Messages; }
