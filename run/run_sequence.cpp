// The run sequence of one call: start-up, run files, input, echo, analyses, end step.
#include "run/run_sequence.hpp"

#include <initializer_list>
#include <string>

#include "analyses/supplementary_analyses.hpp"
#include "analyses/supplementary_controls.hpp"
#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/platform.hpp"
#include "base/plot_records.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "base/value_lines.hpp"
#include "input/block_reading.hpp"
#include "input/input_model.hpp"
#include "input/input_reader.hpp"
#include "input/list_directed.hpp"
#include "input/soil_code_traits.hpp"
#include "input/unit_labels.hpp"
#include "model/nodal_model.hpp"
#include "model/pile_state.hpp"
#include "report/report_services.hpp"
#include "run/load_case_loop.hpp"
#include "run/reset_list.hpp"
#include "section/section_services.hpp"

namespace {

constexpr const char* NAMES_FILE = RUN_NAMES_FILE;
constexpr const char* INPUT_TAG = "QUARNP9";

std::string Name_Of(const Fixed_Text<MAX_NAME_LENGTH>& Name) {
  return std::string(Name.Trimmed());
}

// A file's name and the system's reason why it could not be opened, read or
// written, as the detail line of its error: "pile.inp: Permission denied".
// The name alone when the system gave no reason.
std::string Reason_Text(const std::string& Name, int i_Errno) {
  if (i_Errno == 0) return Name;
  return Name + ": " + File_Failure_Reason(Name, i_Errno);
}

// Writes lines to standard error: the run-message file is the file whose name
// could not be read, so it cannot hold these messages.
void Write_Standard_Error_Block(std::initializer_list<std::string_view> Lines) {
  for (std::string_view Line : Lines) Write_Standard_Error_Line(Line);
}

void Start_Up(int b) {
  Reset_Run_State();
  Run_State.rd_Start_Time = Wall_Clock_Seconds();
  Run_State.Decimal_Separator.Assign(b == 2 ? "COMMA" : "POINT");
  Run_State.Version_Text.Assign(QUARN_VERSION_TEXT);
  Build_Soil_Code_Table();
}

// Lines 1 to 4 of NAMES.DAT into Run_File_Names. A missing line leaves its name
// blank, which the blank-name test then reports. Nothing past line 4 is read,
// and no line past MAX_NAME_LINE characters.
void Read_Names_File() {
  Text_Input_File Names(MAX_NAME_LINE);
  if (!Names.Open(NAMES_FILE)) {
    // The fixed text of the error, then the name and the system's reason.
    Write_Standard_Error_Block({"", "", "**** Runtime Error No. 2 ****", "",
                                "Contents of file NAMES.DAT is corrupted.",
                                Reason_Text(NAMES_FILE, Names.Failure_Errno())});
    Report_Error("RUN00002", 202);
    return;
  }
  struct Name_Line {
    Fixed_Text<MAX_NAME_LENGTH>* Name;
    int i_Runtime_Error;
    const char* Text;
  };
  const Name_Line kLines[] = {
      {&Run_File_Names.Input_File, 3, "The name of the input data file is corrupted."},
      {&Run_File_Names.Report_File, 4, "The name of the output report file is corrupted."},
      {&Run_File_Names.Plot_File, 5, "The name of the plot output file is corrupted."},
      {&Run_File_Names.Message_File, 6, "Name of runtime message file is corrupted"},
  };
  auto Report_Corrupted = [](const Name_Line& Entry) {
    const std::string Heading =
        "**** Runtime Error No. " + std::to_string(Entry.i_Runtime_Error) + " ****";
    Write_Standard_Error_Block({"", "", Heading, "", Entry.Text});
    char Code[9];
    Make_Error_Code(200 + Entry.i_Runtime_Error, Code);
    Report_Error(Code, 200 + Entry.i_Runtime_Error);
  };
  std::string Line;
  for (const Name_Line& Entry : kLines) {
    if (!Names.Read_Line(Line)) {
      if (Names.Has_Read_Error()) Report_Corrupted(Entry);
      return;
    }
    // A name longer than the field would be cut to another file's name (the
    // report "a.out" written as "a.ou", or an unrelated file overwritten).
    if (Names.Last_Line_Was_Cut()) {
      Report_Corrupted(Entry);
      return;
    }
    Entry.Name->Assign(Line);
  }
}

void Check_Blank_Names() {
  struct Blank_Test {
    const Fixed_Text<MAX_NAME_LENGTH>* Name;
    const char* Text;
  };
  const Blank_Test kTests[] = {
      {&Run_File_Names.Input_File,
       "Input data filename information corrupted. No analysis was performed."},
      {&Run_File_Names.Report_File,
       "Output filename information is corrupted. No analysis was performed."},
      {&Run_File_Names.Plot_File,
       "Plot output filename information is corrupted. No analysis was performed."},
      {&Run_File_Names.Message_File,
       "Run message filename information is corrupted. No analysis performed."},
  };
  for (const Blank_Test& Test : kTests) {
    if (!Test.Name->Is_Blank()) continue;
    Write_Standard_Error_Block({"**** Runtime Error No. 17 ****", "", Test.Text});
    Report_Error("RUN00017", 217);
    return;
  }
}

// Refuses names that lead to one file twice: opening the outputs would wipe
// the input (or one output would overwrite another) before anything is read.
// The two name files count as files read by the run: an output named
// NAMES.DAT or M_vs_EI_report_names.txt would wipe it before it is read (the
// moment-curvature names) or for the next run. A character device such as
// /dev/null holds nothing to wipe: any number of outputs may be named so.
void Check_Distinct_Names() {
  const std::string Names[6] = {Name_Of(Run_File_Names.Input_File),
                                NAMES_FILE,
                                MPHI_NAMES_FILE,
                                Name_Of(Run_File_Names.Report_File),
                                Name_Of(Run_File_Names.Plot_File),
                                Name_Of(Run_File_Names.Message_File)};
  // Each name is looked up once.
  File_Identity Ids[6];
  for (int i = 0; i < 6; ++i) Ids[i] = Identify_File(Names[i]);
  constexpr int i_First_Output = 3;
  for (int j = i_First_Output; j < 6; ++j) {
    for (int i = 0; i < j; ++i) {
      if (!Same_Held_File(Ids[i], Ids[j])) continue;
      Raise_Registered_Error(ERROR_RUN_FILES_SAME_NAME, Names[j], nullptr, nullptr, true);
      return;
    }
  }
}

void Open_Run_Files() {
  const Decimal_Symbol Symbol = Run_State.Decimal_Separator.Equals("COMMA")
                                    ? Decimal_Symbol::Comma
                                    : Decimal_Symbol::Point;
  struct Output_To_Open {
    Output_Unit* Unit;
    const Fixed_Text<MAX_NAME_LENGTH>* Name;
    Decimal_Symbol Symbol;
  };
  // In the order their earlier ends are cut: the report first.
  const Output_To_Open kOutputs[] = {
      {&Run_Files.Report, &Run_File_Names.Report_File, Symbol},
      {&Run_Files.Plot, &Run_File_Names.Plot_File, Decimal_Symbol::Point},
      {&Run_Files.Messages, &Run_File_Names.Message_File, Symbol},
  };
  // The earlier ends of all three are cut before any is opened (an open
  // creates a missing file), the report's first: from the run's first change
  // of an output on, a kill leaves no earlier run's closing lines in the
  // report, nor in an output the run has changed, and so no folder that
  // reads as a finished run. Opened one by one, a kill between the opens
  // could leave the earlier report whole beside a run-message file already
  // cut. The names are those checked above: no input or name file is cut.
  for (const Output_To_Open& Output : kOutputs)
    Output.Unit->Cut_Earlier_End(Name_Of(*Output.Name));
  // The message file first, so that a failure to open another file can be
  // explained there as well as on standard error.
  for (const Output_To_Open& Output : {kOutputs[2], kOutputs[0], kOutputs[1]}) {
    const std::string Name = Name_Of(*Output.Name);
    if (Output.Unit->Open(Name, Output.Symbol)) continue;
    Raise_Registered_Error(ERROR_RUN_FILE_NOT_OPENED,
                           Reason_Text(Name, Output.Unit->Failure_Errno()), &Run_Files.Messages,
                           nullptr, true);
    return;
  }
  const std::string Input_Name = Name_Of(Run_File_Names.Input_File);
  if (!Run_Files.Input.Open(Input_Name)) {
    Raise_Registered_Error(ERROR_RUN_FILE_NOT_OPENED,
                           Reason_Text(Input_Name, Run_Files.Input.Failure_Errno()),
                           &Run_Files.Messages, &Run_Files.Report, true);
  }
}

// The first MAX_MPHI_FILES lines of M_vs_EI_report_names.txt, and of a line
// after them only enough to know that it is there: the file is read no further
// than the run uses, so a list that never ends (a link to /dev/urandom) costs
// as much as one of 101 lines. A line past MAX_NAME_LINE characters is kept as
// a cut name and ends the reading (the names after it are missing).
void Read_Moment_Curvature_File_Names() {
  Text_Input_File Names(MAX_NAME_LINE);
  if (!Names.Open(MPHI_NAMES_FILE)) {
    Raise_Registered_Error(ERROR_MPHI_NAMES_NOT_READ,
                           Reason_Text(MPHI_NAMES_FILE, Names.Failure_Errno()),
                           &Run_Files.Messages, nullptr, true);
    return;
  }
  std::string Line;
  int i_Names = 0;
  while (i_Names < MAX_MPHI_FILES && Names.Read_Line(Line)) {
    ++i_Names;
    Moment_Curvature_File_Names.i_Number_of_MPhi_Files = i_Names;
    Moment_Curvature_File_Names.Name(i_Names).Assign(Line);
    Moment_Curvature_File_Names.b_Name_Cut(i_Names) = Names.Last_Line_Was_Cut();
  }
  const bool b_More_Names = i_Names == MAX_MPHI_FILES && Names.Read_Line(Line);
  if (Names.Has_Read_Error()) {
    Raise_Registered_Error(ERROR_MPHI_NAMES_NOT_READ,
                           Reason_Text(MPHI_NAMES_FILE, Names.Failure_Errno()),
                           &Run_Files.Messages, nullptr, true);
    return;
  }
  if (b_More_Names) {
    Messages().A(MPHI_NAMES_FILE).A(" holds more than ").I(MAX_MPHI_FILES, 0)
        .A(" names; the first ").I(MAX_MPHI_FILES, 0).A(" are used.").End_Line();
  }
}

void Check_Input_File_Size() {
  if (File_Size_Bytes(Name_Of(Run_File_Names.Input_File)) != 0) return;
  Write_Lines(Messages(), {"", "", "**** Input Data Error No. 25 ****", "",
                           "Size of the input data file is 0 bytes. No analysis could be performed.",
                           ""});
  Report_Error("INP00025", 125);
}

// The line after NOTICE_INPUT_TAG_MISSING: the record read in place of the
// tag, at most its first 40 characters, trailing blanks dropped and control
// characters escaped, with its line number; the reading passes over blank
// lines, so the record need not be line 1.
//   First record (line 1): "QUARNP8"
//   First record (line 3), its first 40 characters: "..."
//   First record: none, the file holds only blank lines.
std::string First_Record_Notice(const List_Directed_Record& Record, List_Read_Status Status) {
  constexpr std::size_t RECORD_SHOWN = 40;  // characters of the record shown
  if (Status == List_Read_Status::End_Of_File)
    return "First record: none, the file holds only blank lines.";
  const std::string_view Line = Trimmed(Record.Current_Line());
  std::string Notice = "First record (line ";
  Append_Iw(Notice, Record.Line_Number(), 0);
  Notice += ")";
  if (Line.size() > RECORD_SHOWN) {
    Notice += ", its first ";
    Append_Iw(Notice, static_cast<long long>(RECORD_SHOWN), 0);
    Notice += " characters";
  }
  Notice += ": \"";
  Append_Printable(Notice, Line.substr(0, RECORD_SHOWN));
  Notice += '"';
  return Notice;
}

// Reads the input data when the file begins with the tag; returns false when
// it does not (nothing more is read, and the run-message file says so with
// `Notice`, the line that shows the record read in its place).
bool Read_Tag_And_Input(std::string& Notice) {
  Fixed_Text<7> Tag;
  Tag.Reset();
  List_Directed_Record Record(Run_Files.Input);
  const List_Read_Status Status = Record.Read_Text(Tag);
  if (Status == List_Read_Status::Line_Overlong) {
    Raise_Overlong_Line(Record.Line_Number());
    return true;
  }
  if (Status == List_Read_Status::Ok && Tag.Equals(INPUT_TAG)) {
    Read_Input_Data();
    return true;
  }
  Notice = First_Record_Notice(Record, Status);
  Messages().Line_Of(NOTICE_INPUT_TAG_MISSING).Line_Of(Notice);
  return false;
}

// The top of every layer below the first is the bottom of the layer above, and
// the first layer's top is the ground surface.
void Make_Soil_Profile_Contiguous() {
  int n = Soil_Layer.i_Number_of_Layers;
  if (n > MAX_LAYERS) n = MAX_LAYERS;
  for (int L = 1; L <= n; ++L) Soil_Layer.XLayerTop(L + 1) = Soil_Layer.XLayerBottom(L);
  Soil_Layer.XLayerTop(1) = Soil_Layer.XGroundSurface;
}

void Write_Thrust_Source_Line() {
  if (Analysis_Options.ComputeInteraction) {
    Report().Line_Of("Axial thrust force values were determined from input values");
  } else if (Analysis_Options.UseLRFD) {
    Report().Line_Of("Axial thrust force values were determined from LRFD load combinations");
  } else {
    Report().Line_Of("Axial thrust force values were determined from pile-head loading conditions");
  }
}

void Write_Plot_Line_2() {
  Plot_Record().I5(Pile_Section.i_Number_of_Sections).Tag("Line 2 : Total number of sections").End();
}

void Write_Section_Analysis_Heading() {
  Print_Section_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
  Write_Thrust_Source_Line();
  Report().Blank_Line();
  Report().A("Number of Pile Sections Analyzed = ").I(Pile_Section.i_Number_of_Sections, 0)
      .End_Line();
  Report().Blank_Line();
}

void Write_Section_Number_Heading(int s) {
  Report().A("Pile Section No. ").I(s, 0).A(":").End_Line();
  Report().Line_Of("-------------------");
}

void Run_Bending_Properties_Only() {
  Write_Plot_Line_2();
  for (int s = 1; s <= Pile_Section.i_Number_of_Sections && s <= MAX_SECTIONS; ++s) {
    Run_State.i_Section_Number = s;
    Messages().A("Start computing nonlinear bending stiffness of EI only section ").I(s, 0)
        .End_Line();
    if (s == 1) Write_Section_Analysis_Heading();
    Write_Section_Number_Heading(s);
    Compute_Section_Properties(s);
    if (i_Error_Number > 0) return;
    Messages().A("Completed computing nonlinear bending stiffness of EI only section ").I(s, 0)
        .End_Line();
    Messages().Blank_Line();
  }
  Run_State.rd_MPhi_End_Time = Wall_Clock_Seconds();
}

void Run_Lateral_Analysis() {
  Check_Supplementary_Controls();
  if (i_Error_Number > 0) return;
  Make_Soil_Profile_Contiguous();
  Write_Plot_Line_2();
  Place_Pile_Nodes(Pile_Property_Profile.PileLength, Analysis_Options.NumberPileIncrements);
  if (i_Error_Number > 0) return;
  if (Analysis_Options.i_Analysis_Type == ANALYSIS_LATERAL) {
    Assign_Nodes_To_Sections(Pile_Nodes.i_Number_of_Nodes);
    if (i_Error_Number > 0) return;
    for (int s = 1; s <= Pile_Section.i_Number_of_Sections && s <= MAX_SECTIONS; ++s) {
      Run_State.i_Section_Number = s;
      if (s == 1) Write_Section_Analysis_Heading();
      Write_Section_Number_Heading(s);
      Messages().A("Starting computation of nonlinear bending stiffness for section ").I(s, 0)
          .End_Line();
      Messages().Blank_Line();
      Compute_Section_Properties(s);
      if (i_Error_Number > 0) return;
      Messages().A("Completed computation of nonlinear bending stiffness for section ").I(s, 0)
          .End_Line();
      Messages().Blank_Line();
    }
    Run_State.rd_MPhi_End_Time = Wall_Clock_Seconds();
  } else {
    // No section is analysed: the pile keeps the bending stiffness of its
    // property profile, and of the capacities only those the input gives
    // (the elastic-plastic sections') go on the nodes for the LRFD checks.
    Assign_Nodes_To_Sections(Pile_Nodes.i_Number_of_Nodes);
    Set_Given_Section_Capacities();
  }
  Run_State.rd_Full_Pile_Length = Pile_Property_Profile.PileLength;
  Run_Load_Case_Loop();
  if (i_Error_Number > 0) return;

  // No error test between these: the end step reads the error number as they leave it.
  Print_Pile_Head_Response_Summary();
  Messages().Line_Of("Completed Analysis of All Pile Loading Cases");
  if (Analysis_Options.ComputeKmatrix) {
    Messages().Blank_Line().Line_Of("Computing pile-head stiffness matrix components").Blank_Line();
    Run_State.b_Stiffness_Matrix_Run = true;
    Compute_Pile_Head_Stiffness_Matrix();
    Print_Pile_Head_Stiffness_Matrix();
    Run_State.b_Stiffness_Matrix_Run = false;
  }
  if (Analysis_Options.ComputePushover) {
    Run_Pushover_Analysis();
  } else {
    Plot_Record().I5(0).I5(0).I5(0)
        .Tag("Line 16: Number pushover steps computed, pushover BC type").End();
  }
  if (Analysis_Options.ComputePileBuckling) {
    Run_Pile_Buckling_Analysis();
  } else {
    Plot_Record().I5(0).E15(0.0).E15(0.0)
        .Tag("Line 18: Number of buckling points computed, Vtop, Mtop").End();
  }
}

// The whole sequence up to the end step; returns early on the first error.
void Run_Steps(int b) {
  Start_Up(b);
  Read_Names_File();
  if (i_Error_Number > 0) return;
  Check_Blank_Names();
  if (i_Error_Number > 0) return;
  Check_Distinct_Names();
  if (i_Error_Number > 0) return;
  Open_Run_Files();
  if (i_Error_Number > 0) return;
  Read_Moment_Curvature_File_Names();
  if (i_Error_Number > 0) return;
  Check_Input_File_Size();
  if (i_Error_Number > 0) return;
  std::string Tag_Notice;
  const bool b_Tag_Found = Read_Tag_And_Input(Tag_Notice);
  if (i_Error_Number > 0) return;

  Messages().Line_Of("Reading of input data completed").Blank_Line();
  Set_Unit_Labels(Analysis_Options.IUNITS);
  if (Unit_System.b_US) Run_State.b_UnitsConverted = false;
  if (Unit_System.b_SI) Run_State.b_UnitsConverted = true;
  Report().Rewind();
  // The report starts here, with the reason why the run goes on with an empty
  // model when the file was not read.
  if (!b_Tag_Found) Report().Line_Of(NOTICE_INPUT_TAG_MISSING).Line_Of(Tag_Notice);
  Run_State.ib_ComputeKmatrix_1T0F = Analysis_Options.ComputeKmatrix ? 1 : 0;
  Plot_Record().I5(Analysis_Options.i_Analysis_Type).I5(Analysis_Options.IUNITS)
      .I5(Run_State.ib_ComputeKmatrix_1T0F)
      .Tag("Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F").End();
  Make_Soil_Profile_Contiguous();

  Print_Input_Data();
  if (i_Error_Number > 0) return;
  if (Unit_System.b_US) {
    Convert_Input_Units_US();
  } else {
    Convert_Input_Units_SI();
  }
  if (i_Error_Number > 0) return;

  if (Analysis_Options.i_Analysis_Type == ANALYSIS_EI_ONLY) {
    Run_Bending_Properties_Only();
  } else {
    Run_Lateral_Analysis();
  }
}

// A run time as F15.3 with a decimal point, without its leading blanks.
std::string Run_Time_Text(double rd_Seconds) {
  return Left_Adjusted(Format_F(rd_Seconds, 15, 3, Decimal_Symbol::Point));
}

// A failed run file's name and the system's reason: "pile.out: File too
// large", or "pile.out: removed during the run" for a file that lost its last
// name while open.
std::string Failed_File_Text(const Output_Unit& Unit) {
  if (Unit.Was_Removed()) return Unit.Path() + ": removed during the run";
  return Reason_Text(Unit.Path(), Unit.Failure_Errno());
}

void Write_End_Line(Output_Unit& Unit, std::string_view Text, int N) {
  if (!Unit.Is_Open()) return;
  Unit.Blank_Line().A(Text).I(N, 0).A(".").End_Line().Blank_Line();
}

// The end line of error number e (an input or runtime error) to `Unit`;
// nothing for 0, 999 or a warning.
void Write_Error_End_Line(Output_Unit& Unit, int e) {
  if (e >= 100 && e <= 199) {
    Write_End_Line(Unit, "The analysis ended due to input error No. ", e - 100);
  } else if (e >= 200 && e <= 299) {
    Write_End_Line(Unit, "The analysis ended due to runtime error No. ", e - 200);
  }
}

// The run files whose failure the end step has named, so that none is named twice.
class Failures_Named {
 public:
  bool Has(const Output_Unit& Unit) const {
    for (int i = 0; i < i_Count; ++i)
      if (Units[i] == &Unit) return true;
    return false;
  }
  void Add(const Output_Unit& Unit) {
    if (i_Count < MAX_NAMED && !Has(Unit)) Units[i_Count++] = &Unit;
  }

 private:
  static constexpr int MAX_NAMED = 3;  // the report, plot and run-message files
  const Output_Unit* Units[MAX_NAMED] = {};
  int i_Count = 0;
};

// Names an output that failed and is not named yet, while the run-message
// file is still being written: runtime error 61 when no error is set (its
// block to the run-message file unless that is the failed one, to
// `Second_Unit` and to standard error), otherwise a line after the first
// error's, to the run-message file (when it has not failed) and standard error.
void Name_Failed_Output(const Output_Unit& Unit, Output_Unit* Second_Unit, Failures_Named& Named) {
  if (!Unit.Has_Failed() || Named.Has(Unit)) return;
  Named.Add(Unit);
  Output_Unit* Message_Unit = Run_Files.Messages.Has_Failed() ? nullptr : &Run_Files.Messages;
  if (i_Error_Number <= 0) {
    Raise_Registered_Error(ERROR_RUN_FILE_NOT_WRITTEN, Failed_File_Text(Unit), Message_Unit,
                           Second_Unit, true);
    return;
  }
  const std::string Line = "Run file not written completely: " + Failed_File_Text(Unit);
  if (Message_Unit != nullptr) Message_Unit->Line_Of(Line);
  Write_Standard_Error_Line(Line);
}

}  // namespace

// Every failure of a run file known before the run-message file is complete
// is written in it, and its end lines then name the error. The order:
//  1. the three outputs are flushed: one the system stopped taking (a full
//     disk, a file-size limit, a file removed) ends the run with runtime
//     error 61, whose block goes to the run-message file and the report
//     when they are not the failing file, so that their end lines name it;
//  2. the report's end lines and the warning summary are written, and the
//     report and the plot file closed: a failure of these last writes, of
//     the cut at the close or a removal found there is named in the
//     run-message file (the report's own end lines cannot say it);
//  3. the run-message file's end lines, which name the error of 1 or 2;
//  4. the run-message file is closed: a failure found only there can go to
//     standard error alone.
int Run_End_Step() {
  // The summary sets the indicator to the count of numbers; read it first.
  const bool b_Warnings = Warning_Log.i_Warning_Indicator > 0;
  Failures_Named Named;
  for (Output_Unit* Unit : {&Run_Files.Report, &Run_Files.Plot, &Run_Files.Messages}) {
    Unit->Flush();
    if (i_Error_Number > 0) continue;
    Name_Failed_Output(*Unit, Run_Files.Report.Has_Failed() ? nullptr : &Run_Files.Report, Named);
  }

  const int e = i_Error_Number;
  Write_Error_End_Line(Report(), e);
  if (b_Warnings) Write_Warning_Summary();
  if (e == 0) Report().Blank_Line().Line_Of("The analysis ended normally. ").Blank_Line();
  Run_Files.Report.Close();
  Run_Files.Plot.Close();
  for (const Output_Unit* Unit : {&Run_Files.Report, &Run_Files.Plot})
    Name_Failed_Output(*Unit, nullptr, Named);

  const int e_End = i_Error_Number;
  Write_Error_End_Line(Messages(), e_End);
  if (b_Warnings) {
    Messages().Blank_Line().Blank_Line();
    Messages().Line_Of(
        "The analysis ended with one or more warning messages. See the output report file for "
        "more details.");
    Messages().Blank_Line().Blank_Line();
  }
  if (e_End == 0) Messages().Blank_Line().Line_Of("The analysis ended normally. ").Blank_Line();
  const double rd_Now = Wall_Clock_Seconds();
  const double rd_MPhi_Time = Run_State.rd_MPhi_End_Time == 0.0
                                  ? 0.0
                                  : Run_State.rd_MPhi_End_Time - Run_State.rd_Start_Time;
  Messages().A("Runtime in moment-curvature computations = ").A(Run_Time_Text(rd_MPhi_Time))
      .A(" seconds").End_Line();
  Messages().A("Total runtime for analysis               = ")
      .A(Run_Time_Text(rd_Now - Run_State.rd_Start_Time)).A(" seconds").End_Line();

  Run_Files.Close_All();
  // A run file that could not be written completely never ends as a success;
  // one found only now is named on standard error alone.
  if (Run_Files.Messages.Has_Failed() && !Named.Has(Run_Files.Messages)) {
    if (i_Error_Number <= 0) {
      Raise_Registered_Error(ERROR_RUN_FILE_NOT_WRITTEN, Failed_File_Text(Run_Files.Messages),
                             nullptr, nullptr, true);
    } else {
      Write_Standard_Error_Line("Run file not written completely: " +
                                Failed_File_Text(Run_Files.Messages));
    }
  }
  return Run_Result_Code();
}

int Run_Analysis(int b) {
  Run_Steps(b);
  return Run_End_Step();
}
