// Moment-curvature files of a section and the plot records of its curves.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/platform.hpp"
#include "base/plot_records.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "section/curve_plot_records.hpp"
#include "section/moment_curvature_hooks.hpp"
#include "section/section_state.hpp"

namespace {

constexpr int FILE_FIELD_WIDTH = 15;   // E15.8
constexpr int FILE_FIELD_DIGITS = 8;


// Why the file of a curve is not written; None when its name can be used.
enum class Name_Refusal { None, Beyond_List, Blank, Cut, Run_File, Written_Before };

// A file name of at most MAX_NAME_LENGTH characters, ended by a NUL for the
// file system; zeroed static storage: the files of a section allocate nothing
// unless a warning is written.
struct Name_Text {
  char Text[MAX_NAME_LENGTH + 1];
  std::size_t i_Length;
  // Every name given is a trimmed Fixed_Text<MAX_NAME_LENGTH> or a constant name.
  void Assign(std::string_view Name) {
    i_Length = std::min(Name.size(), static_cast<std::size_t>(MAX_NAME_LENGTH));
    if (i_Length > 0) std::memcpy(Text, Name.data(), i_Length);
    Text[i_Length] = '\0';
  }
  const char* C_Str() const { return Text; }
  std::string_view View() const { return {Text, i_Length}; }
};
constinit Name_Text Name_Buffer{};
constinit Name_Text Other_Buffer{};

bool Is_File_Of(const Name_Text& Name, std::string_view Other) {
  Other_Buffer.Assign(Other);
  return Same_Existing_File(Name.C_Str(), Other_Buffer.C_Str());
}

// The name files and the run files of the call: a moment-curvature file must
// never replace one of them. Every one of them exists while the section runs.
bool Is_Run_Or_Name_File(const Name_Text& Name) {
  const Fixed_Text<MAX_NAME_LENGTH>* kRunFiles[] = {
      &Run_File_Names.Input_File, &Run_File_Names.Report_File, &Run_File_Names.Plot_File,
      &Run_File_Names.Message_File};
  for (const Fixed_Text<MAX_NAME_LENGTH>* Run_File : kRunFiles) {
    if (!Run_File->Is_Blank() && Is_File_Of(Name, Run_File->Trimmed())) return true;
  }
  return Is_File_Of(Name, RUN_NAMES_FILE) || Is_File_Of(Name, MPHI_NAMES_FILE);
}

// The name of entry i in Name (trailing blanks dropped, used as it stands), or
// the reason it cannot be used. A file written earlier in the call exists, so
// a later name that leads to it is found by its identity.
Name_Refusal Check_Name(int i, Name_Text& Name) {
  const Moment_Curvature_File_Names_Record& N = Moment_Curvature_File_Names;
  if (i < 1 || i > N.i_Number_of_MPhi_Files) return Name_Refusal::Beyond_List;
  if (N.Name(i).Is_Blank()) return Name_Refusal::Blank;
  if (N.b_Name_Cut(i)) return Name_Refusal::Cut;
  Name.Assign(N.Name(i).Trimmed());
  if (Is_Run_Or_Name_File(Name)) return Name_Refusal::Run_File;
  for (int j = 1; j <= N.i_Number_of_MPhi_Files; ++j) {
    if (!N.b_Written(j)) continue;
    if (j == i || Is_File_Of(Name, N.Name(j).Trimmed())) return Name_Refusal::Written_Before;
  }
  return Name_Refusal::None;
}

// The warning block of a curve whose file is not written, to the report and the
// run-message file, and warning -508.
void Warn_File_Not_Written(int s, int t, int i_Entry, std::string_view Reason,
                           std::string_view Name) {
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Output_Unit& Out = *Unit;
    Out.Blank_Line().Line_Of("**** Warning ****").Blank_Line();
    Out.A("The moment-curvature file of section ").I(s, 0).A(", axial thrust ").I(t, 0)
        .A(" was not written:").End_Line();
    Out.A("entry ").I(i_Entry, 0).A(" of ").A(MPHI_NAMES_FILE).A(" ").A(Reason).A(".")
        .End_Line();
    if (!Name.empty()) Out.A("File name: ").A(Name).End_Line();
    Out.Line_Of("The report and the plot file hold the curve.");
    Out.Blank_Line();
  }
  Record_Warning(WARNING_MPHI_FILE_NOT_WRITTEN);
}

std::string Refusal_Text(Name_Refusal Refusal) {
  switch (Refusal) {
    case Name_Refusal::Beyond_List:
      return "does not exist (the file holds " +
             std::to_string(Moment_Curvature_File_Names.i_Number_of_MPhi_Files) + " names)";
    case Name_Refusal::Blank: return "is blank";
    case Name_Refusal::Cut: return "is longer than 256 characters";
    case Name_Refusal::Run_File: return "names a run file or a file-name list";
    default: return "names a file already written in this run";
  }
}

// One line of a moment-curvature file: moment and curvature in E15.8 with a
// decimal point; a point that is not a number is written as two zeros.
void Write_File_Line(Output_Unit& File, double rd_Moment, double rd_Curvature) {
  if (std::isnan(rd_Moment) || std::isnan(rd_Curvature)) rd_Moment = rd_Curvature = 0.0;
  File.E(rd_Moment, FILE_FIELD_WIDTH, FILE_FIELD_DIGITS)
      .E(rd_Curvature, FILE_FIELD_WIDTH, FILE_FIELD_DIGITS)
      .End_Line();
}

}  // namespace

void Write_Thrust_Count_Plot_Record(int i_Count) {
  const char* Tag = "Line 3a : Number of axial thrusts for conventional analysis";
  if (Analysis_Options.i_Analysis_Type == ANALYSIS_EI_ONLY) {
    Tag = "Line 3d : Number of axial thrusts for EI-only computations";
  } else if (Analysis_Options.UseLRFD) {
    Tag = "Line 3c : Number of axial thrusts for LRFD analyses";
  }
  Plot_Record().I5(i_Count).Tag(Tag).End();
}

void Write_Moment_Curvature_File(int s, int t) {
  const int n = Moment_Curvature_Curves.MC_NumThrusts;
  const int i_Entry = (s - 1) * n + t;
  Name_Text& Name = Name_Buffer;
  Name.Assign({});
  const Name_Refusal Refusal = Check_Name(i_Entry, Name);
  Output_Unit& File = Run_Files.Curve_File;
  bool b_Open = false;
  if (Refusal == Name_Refusal::None) {
    b_Open = File.Open(Name.View(), Decimal_Symbol::Point);
    if (b_Open) Moment_Curvature_File_Names.b_Written(i_Entry) = true;
  }

  const Curve_Plot_Tags Tags = {
      Unit_System.Pick("Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment "
                       "Cap. (in-kips), Section ",
                       "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment "
                       "Cap. (kN-m), Section "),
      true, ", Thrust ",
      Unit_System.Pick("Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
                       "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="),
      ", CurvPnt#="};
  const int i_Points = Section_EI_Tables.EIT_NumPoints(s, t);
  Write_Curve_Count_Record(s, t, i_Points, Axial_Thrust_List.rd_Axial_Thrust_List(t),
                           Section_Moment_Capacities(s, t) / Unit_System.rd_Force_Per_Table_Force,
                           Tags);
  for (int j = 1; j <= i_Points; ++j) {
    Write_Curve_Point_Record(s, t, j, Tags);
    // The file holds in-lb in US customary runs, the tables in-kips.
    const double M = Section_EI_Tables.EIT_Moment(j, t, s) * Unit_System.rd_Force_Per_Table_Force;
    if (b_Open) Write_File_Line(File, M, Section_EI_Tables.EIT_Curvature(j, t, s));
  }
  if (b_Open) File.Close();

  if (Refusal != Name_Refusal::None) {
    Warn_File_Not_Written(s, t, i_Entry, Refusal_Text(Refusal),
                          Refusal == Name_Refusal::Run_File || Refusal == Name_Refusal::Written_Before
                              ? Name.View()
                              : std::string_view());
  } else if (!b_Open) {
    Warn_File_Not_Written(s, t, i_Entry, "cannot be opened for writing", Name.View());
  } else if (File.Has_Failed()) {
    Warn_File_Not_Written(s, t, i_Entry, "could not be written completely", Name.View());
  }
}
