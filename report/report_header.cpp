// Report header: the banner, the names of the run files and the date and time of the analysis.
#include <string>
#include <string_view>

#include "base/platform.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "report/input_echo_parts.hpp"

namespace {

constexpr std::string_view EQUALS_80 =
    "================================================================================";

constexpr int LONG_NAME_LENGTH = 256;  // characters of a name that Print_Long_Name writes
constexpr int LONG_NAME_PIECE = 80;    // characters of one of its lines
constexpr int EXTENSION_LENGTH = 5;    // characters kept of an extension (".report" -> ".repo")

// A text centred on column 41: it starts in column 41 - n/2.
void Write_Centred(std::string_view Text) {
  const int n = static_cast<int>(Text.size());
  int i_Column = 41 - n / 2;
  if (i_Column < 1) i_Column = 1;
  Report().X(i_Column - 1).A(Text).End_Line();
}

void Write_Banner() {
  Output_Unit& Out = Report();
  Out.Line_Of(EQUALS_80).Blank_Line();
  std::string Title = "Quarn for Windows, Version ";
  Title.append(Run_State.Version_Text.Trimmed());
  Write_Centred(Title);
  Out.Blank_Line();
  Write_Centred("Analysis of Individual Piles and Drilled Shafts");
  Write_Centred("Subjected to Lateral Loading Using the p-y Method");
  Out.Line_Of(EQUALS_80).Blank_Line();
}

// The four run files in the order the header names them.
const Fixed_Text<MAX_NAME_LENGTH>* Run_File(int i) {
  switch (i) {
    case 0:
      return &Run_File_Names.Input_File;
    case 1:
      return &Run_File_Names.Report_File;
    case 2:
      return &Run_File_Names.Plot_File;
    default:
      return &Run_File_Names.Message_File;
  }
}

bool Is_Separator(char c) { return c == '/' || c == '\\'; }

bool Is_Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The input file's name with the folder it was opened from: a name that
// begins with a separator or a drive letter stays as it is; a relative name
// is taken from the current folder, with "." and ".." resolved by name (and
// keeps its own folder part when the current folder cannot be read). A
// blank name stays blank.
File_Name_Parts Input_File_Location() {
  const std::string Name(Trimmed(Run_File_Names.Input_File.View()));
  if (Name.empty()) return {};
  const bool b_Drive = Name.size() >= 2 && Is_Letter(Name[0]) && Name[1] == ':';
  if (Is_Separator(Name[0]) || b_Drive) return Split_File_Name(Name);
  const std::string Absolute = Absolute_Path_By_Name(Name);
  return Split_File_Name(Absolute.empty() ? Name : Absolute);
}

// The input file's folder in the narrow layout: as Print_Long_Name writes a
// name, and a folder past its 256 characters in further lines of 80.
void Print_Long_Folder(std::string_view Folder) {
  if (Folder.size() <= static_cast<std::size_t>(LONG_NAME_LENGTH)) {
    Print_Long_Name(Folder);
    return;
  }
  for (std::size_t i = 0; i < Folder.size(); i += LONG_NAME_PIECE)
    Report().Line_Of(Folder.substr(i, LONG_NAME_PIECE));
}

std::string Base_And_Extension(const Fixed_Text<MAX_NAME_LENGTH>& Name) {
  const File_Name_Parts Parts = Split_File_Name(Name.View());
  return Parts.Base + Parts.Extension;
}

void Write_Report_Names_Wide() {
  static constexpr std::string_view kLabels[4] = {
      "Name of input data file:      ", "Name of output report file:   ",
      "Name of plot output file:     ", "Name of runtime message file: "};
  Output_Unit& Out = Report();
  Print_Section_Heading("Files Used for Analysis");
  Out.Line_Of("Path to file locations:");
  Out.Line_Of(Input_File_Location().Directory);
  for (int i = 0; i < 4; ++i) {
    Out.Blank_Line().Line_Of(kLabels[i]);
    Out.Line_Of(Base_And_Extension(*Run_File(i)));
  }
  Out.Blank_Line().Blank_Line();
}

void Write_Report_Names_Narrow() {
  static constexpr std::string_view kLabels[4] = {
      "Name of the input data file:      ", "Name of the output report file:   ",
      "Name of the plot output file:     ", "Name of the runtime message file: "};
  Output_Unit& Out = Report();
  Print_Section_Heading("Files Used for Analysis");
  Out.Line_Of("Path to file locations on this computer:");
  Print_Long_Folder(Input_File_Location().Directory);
  Out.Blank_Line();
  for (int i = 0; i < 4; ++i) {
    Out.Line_Of(kLabels[i]);
    Print_Long_Name(Base_And_Extension(*Run_File(i)));
    if (i < 3) Out.Blank_Line();
  }
}

// The block after "File Path and Names Used for Analysis:" in the runtime message file.
void Write_Message_Names(bool b_Narrow) {
  static constexpr std::string_view kWide[4] = {
      "Name of input data file:      ", "Name of output report file:  ",
      "Name of plot output file:     ", "Name of runtime message file: "};
  static constexpr std::string_view kNarrow[4] = {
      "Name of the input data file:      ", "Name of the output report file:  ",
      "Name of the plot output file:     ", "Name of the runtime message file: "};
  Output_Unit& Out = Messages();
  const File_Name_Parts Input = Input_File_Location();
  Out.Blank_Line();
  Out.Line_Of(b_Narrow ? "Path to file locations on this computer:       "
                       : "Path to file locations:       ");
  Out.A(Input.Drive).A(Input.Directory).End_Line();
  for (int i = 0; i < 4; ++i) {
    Out.Blank_Line().Line_Of(b_Narrow ? kNarrow[i] : kWide[i]);
    Out.Line_Of(Base_And_Extension(*Run_File(i)));
  }
  Out.Blank_Line().Blank_Line();
}

constexpr std::string_view kMonthNames[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};

}  // namespace

File_Name_Parts Split_File_Name(std::string_view Name) {
  Name = Trimmed(Name);
  File_Name_Parts Parts;
  std::size_t i_Start = 0;
  if (Name.size() >= 2 && Is_Letter(Name[0]) && Name[1] == ':') {
    Parts.Drive.assign(Name.substr(0, 2));
    i_Start = 2;
  }
  std::size_t i_Name_Start = i_Start;  // first character after the last separator
  for (std::size_t i = i_Start; i < Name.size(); ++i)
    if (Is_Separator(Name[i])) i_Name_Start = i + 1;
  Parts.Directory.assign(Name.substr(i_Start, i_Name_Start - i_Start));
  const std::string_view File = Name.substr(i_Name_Start);
  const std::size_t i_Period = File.rfind('.');
  if (i_Period == std::string_view::npos) {
    Parts.Base.assign(File);
  } else {
    Parts.Base.assign(File.substr(0, i_Period));
    Parts.Extension.assign(File.substr(i_Period, EXTENSION_LENGTH));
  }
  return Parts;
}

void Print_Long_Name(std::string_view Name) {
  Fixed_Text<LONG_NAME_LENGTH> Padded;
  Padded.Assign(Trimmed(Name));
  const std::string_view All = Padded.View();
  Output_Unit& Out = Report();
  Out.Line_Of(All.substr(0, LONG_NAME_PIECE));
  for (int i_Piece = 1; i_Piece <= 2; ++i_Piece) {
    const std::string_view Piece = All.substr(i_Piece * LONG_NAME_PIECE, LONG_NAME_PIECE);
    if (!Trimmed(Piece).empty()) Out.Line_Of(Piece);
  }
  const std::string_view Last = Trimmed(All.substr(3 * LONG_NAME_PIECE));
  if (!Last.empty()) Out.Line_Of(Last);
}

void Print_Report_Header() {
  Write_Banner();
  const bool b_Narrow = Analysis_Options.PrintNarrowReport;
  Messages().Line_Of("File Path and Names Used for Analysis:");
  if (b_Narrow) {
    Write_Report_Names_Narrow();
  } else {
    Write_Report_Names_Wide();
  }
  Write_Message_Names(b_Narrow);
}

void Print_Date_And_Time() {
  const Local_Date_Time Now = Current_Local_Date_Time();
  Print_Section_Heading("Date and Time of Analysis");
  const std::string_view Month =
      Now.Month >= 1 && Now.Month <= 12 ? kMonthNames[Now.Month - 1] : std::string_view();
  Report().X(15).A("Date:  ").A(Month).A(" ").I(Now.Day, 0).A(", ").I(Now.Year, 4);
  Report().T(51).A("Time:  ").I(Now.Hour, 2).A(":");
  // The minute and the second always in two digits (I2.2).
  Report().A(Now.Minute < 10 ? "0" : "").I(Now.Minute, 0).A(":");
  Report().A(Now.Second < 10 ? "0" : "").I(Now.Second, 0).End_Line();
  Report().Blank_Line().Blank_Line();
}
