// OPTIONS block: the switches and limits of a run, with the range tests of the limits.
#include <span>
#include <string>
#include <string_view>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/block_reading.hpp"
#include "input/input_model.hpp"
#include "input/input_reader.hpp"
#include "input/unit_labels.hpp"

namespace {

constexpr int MIN_PILE_INCREMENTS = 40;
constexpr int MAX_PILE_INCREMENTS = 500;
constexpr int MIN_ITERATIONS = 30;
constexpr int MAX_ITERATIONS = 1000;
// Convergence tolerance bounds with their errors and texts: in for US
// customary, m for SI.
struct Tolerance_Limits {
  double rd_Min, rd_Max;
  int i_Error_Too_Small, i_Error_Too_Large;
  std::string_view Too_Small, Too_Large, Advice;
};
constexpr Tolerance_Limits kToleranceLimits_US = {
    1.0e-20, 0.1, 165, 166,
    "Input value for convergence tolerance is too small (less than 1E-10 inches).",
    "Input value for convergence tolerance is too large (more than 0.1 inches). ",
    "The recommended value for convergence tolerance is 0.00001 inches."};
constexpr Tolerance_Limits kToleranceLimits_SI = {
    2.54e-22, 0.00254, 167, 168,
    "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
    "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
    "The recommended value for convergence tolerance is 2.54E-7 meters."};

constexpr int INTERACTION_CODE_LENGTH = 11;

// Notes of ignored option lines written to the run-message file per OPTIONS
// block; the rest are counted in one line at the block's end, so that a
// file of millions of blank lines costs no more than twenty notes.
constexpr int MAX_IGNORED_LINE_NOTES = 20;

// Reads the value record after an option line. The variable keeps its value
// when a slash ends the record early.
template <typename T>
bool Read_Option_Value(std::string_view Option_Name, T& Value) {
  std::string Name = "OPTIONS block, value of ";
  Name += Option_Name;
  return Read_Single_Value(Name, Value);
}

void Read_Number_Pile_Increments() {
  int n = Analysis_Options.NumberPileIncrements;
  if (!Read_Option_Value("NumberPileIncrements", n)) return;
  if (!Check_Number_Pile_Increments(n)) return;
  Analysis_Options.NumberPileIncrements = n;
}

void Read_Iterations_Limit() {
  int n = Analysis_Options.IterationsLimit;
  if (!Read_Option_Value("IterationsLimit", n)) return;
  if (!Check_Iterations_Limit(n)) return;
  Analysis_Options.IterationsLimit = n;
}

void Read_Max_Deflection_Limit() {
  double rd_Limit = Analysis_Options.MaxDeflectionLimit;
  if (!Read_Option_Value("MaxDeflectionLimit", rd_Limit)) return;
  if (!Check_Max_Deflection_Limit(rd_Limit)) return;
  Analysis_Options.MaxDeflectionLimit = rd_Limit;
}

void Raise_Tolerance_Error(int i_Error, std::string_view Text_1, std::string_view Text_2) {
  const std::string Heading =
      "**** Input Data Error No. " + std::to_string(i_Error - 100) + " ****";
  for (Output_Unit* Unit : {&Messages(), &Report()})
    Write_Lines(*Unit, {"", Heading, "", Text_1, Text_2, ""});
  char Code[9];
  Make_Error_Code(i_Error, Code);
  Report_Error(Code, i_Error);
}

// The bounds depend on the unit system set by the lines before this one; with
// no Units line yet the value is not tested.
void Read_Convergence_Tolerance() {
  double rd_Tolerance = Analysis_Options.ConvergenceTolerance;
  if (!Read_Option_Value("ConvergenceTolerance", rd_Tolerance)) return;
  if (Unit_System.b_Known) {
    const Tolerance_Limits& L = Unit_System.Pick(kToleranceLimits_US, kToleranceLimits_SI);
    if (rd_Tolerance < L.rd_Min) {
      Raise_Tolerance_Error(L.i_Error_Too_Small, L.Too_Small, L.Advice);
      return;
    }
    if (rd_Tolerance > L.rd_Max) {
      Raise_Tolerance_Error(L.i_Error_Too_Large, L.Too_Large, L.Advice);
      return;
    }
  }
  Analysis_Options.ConvergenceTolerance = rd_Tolerance;
}

void Read_Number_Of_Cycles() {
  Analysis_Options.Loading = true;
  Read_Option_Value("number of cycles", Analysis_Options.rd_Number_of_Cycles);
}

// An increment below 1 prints every node: it is stored as 1, so the echo of
// the options says what the result tables do.
void Read_Print_Increment() {
  Analysis_Options.PrintSummaryOnly = false;
  Analysis_Options.b_Print_Full_Report = true;
  int& i_Increment = Analysis_Options.i_Print_Increment;
  if (!Read_Option_Value("PrintSummaryOnly NO (printing increment)", i_Increment)) return;
  if (i_Increment < 1) i_Increment = 1;
}

// The code is one text value; a slash or a blank record leaves it blank, which
// matches no code. Line: the option line, for the message of a bad code, which
// also gives its number (the code's record may lie lines below it).
void Read_Interaction_Code(std::string_view Line) {
  const long long i_Option_Line = Run_Files.Input.Line_Number();
  Analysis_Options.ComputeInteraction = true;
  Fixed_Text<INTERACTION_CODE_LENGTH> Code;
  Code.Reset();
  Input_Record Record("OPTIONS block, interaction code");
  Record.Text(Code);
  if (!Record.Ok()) return;
  constexpr std::string_view kCodes[] = {"AASHTO", "ACI318", "Eurocode2"};
  for (int i = 0; i < 3; ++i) {
    if (Code.Equals(kCodes[i])) {
      Analysis_Options.i_Interaction_Code = i + 1;
      return;
    }
  }
  Report().Line_Of("INPUT ERROR - Unrecognized command for interaction code option");
  Raise_Unrecognized_Line(Line, i_Option_Line);
}

// Stored files may carry option lines this engine does not know, so a line
// that matches no option line is passed over. It may also be a misspelt
// option whose setting then stays as it was: a line that is not empty records
// warning -510, naming the line and its number in the warning summary. The
// first MAX_IGNORED_LINE_NOTES lines of the block ignored get a note in the
// run-message file; i_Ignored counts them all.
void Ignore_Option_Line(std::string_view Line, long long& i_Ignored) {
  ++i_Ignored;
  if (i_Ignored <= MAX_IGNORED_LINE_NOTES)
    Messages().A("Unrecognized option line ignored: ").A(Line).End_Line();
  if (Line.empty()) return;
  std::string Detail = "Line ";
  Append_Iw(Detail, Run_Files.Input.Line_Number(), 0);
  Detail += ": \"";
  Detail += Line;
  Detail += '"';
  Record_Warning_Detail(WARNING_OPTION_LINE_IGNORED, Detail);
}

// In the order of comparison; the first line that matches the whole input line applies.
constexpr Option_Line kOptionLines[] = {
    {"Units USCS", [] { Analysis_Options.IUNITS = UNITS_US; Set_Unit_System(UNITS_US); }},
    {"Units SI", [] { Analysis_Options.IUNITS = UNITS_SI; Set_Unit_System(UNITS_SI); }},
    {"UseLRFD YES", [] { Analysis_Options.UseLRFD = true; }},
    {"UseLRFD NO",
     [] {
       Analysis_Options.UseLRFD = false;
       Analysis_Options.UseLayeringCorrection = true;
       Analysis_Options.UseinSoilsofSameType = false;
     }},
    {"UseLayeringCorrection YES", [] { Analysis_Options.UseLayeringCorrection = true; }},
    {"UseLayeringCorrection NO", [] { Analysis_Options.UseLayeringCorrection = false; }},
    {"UseinSoilsofSameType YES", [] { Analysis_Options.UseinSoilsofSameType = true; }},
    {"UseinSoilsofSameType NO", [] { Analysis_Options.UseinSoilsofSameType = false; }},
    {"ComputeEIOnly YES", [] { Analysis_Options.i_Analysis_Type = ANALYSIS_EI_ONLY; }},
    {"ComputeEIOnly NO", [] { Analysis_Options.i_Analysis_Type = ANALYSIS_LATERAL; }},
    {"Loading STATIC", [] { Analysis_Options.Loading = false; }},
    {"Loading CYCLIC", Read_Number_Of_Cycles},
    {"UsePYModifiers YES",
     [] {
       Analysis_Options.UsePYModifiers = true;
       PY_Multiplier.i_Number_of_PY_Multipliers = 1;
     }},
    {"UsePYModifiers NO",
     [] {
       Analysis_Options.UsePYModifiers = false;
       PY_Multiplier.i_Number_of_PY_Multipliers = 0;
     }},
    {"UseTipShear YES", [] { Analysis_Options.UseTipShear = true; }},
    {"UseTipShear NO", [] { Analysis_Options.UseTipShear = false; }},
    {"UseDistributedLoading ONE",
     [] {
       Analysis_Options.UseDistributedLoading_ONE = true;
       Analysis_Options.UseDistributedLoading_ALL = false;
     }},
    {"UseDistributedLoading ALL",
     [] {
       Analysis_Options.UseDistributedLoading_ONE = false;
       Analysis_Options.UseDistributedLoading_ALL = true;
     }},
    {"UseDistributedLoading NO",
     [] {
       Analysis_Options.UseDistributedLoading_ONE = false;
       Analysis_Options.UseDistributedLoading_ALL = false;
     }},
    {"UseSoilMovement ONE",
     [] {
       Analysis_Options.UseSoilMovement_ONE = true;
       Analysis_Options.UseSoilMovement_ALL = false;
     }},
    {"UseSoilMovement ALL",
     [] {
       Analysis_Options.UseSoilMovement_ONE = false;
       Analysis_Options.UseSoilMovement_ALL = true;
     }},
    {"UseSoilMovement NO",
     [] {
       Analysis_Options.UseSoilMovement_ONE = false;
       Analysis_Options.UseSoilMovement_ALL = false;
     }},
    {"ComputeKmatrix YES", [] { Analysis_Options.ComputeKmatrix = true; }},
    {"ComputeKmatrix NO", [] { Analysis_Options.ComputeKmatrix = false; }},
    {"ComputePushover YES", [] { Analysis_Options.ComputePushover = true; }},
    {"ComputePushover NO", [] { Analysis_Options.ComputePushover = false; }},
    {"ComputePileBuckling YES", [] { Analysis_Options.ComputePileBuckling = true; }},
    {"ComputePileBuckling NO", [] { Analysis_Options.ComputePileBuckling = false; }},
    {"NumberPileIncrements", Read_Number_Pile_Increments},
    {"IterationsLimit", Read_Iterations_Limit},
    {"MaxDeflectionLimit", Read_Max_Deflection_Limit},
    {"ConvergenceTolerance", Read_Convergence_Tolerance},
    {"PrintPYCurves YES",
     [] {
       Analysis_Options.PrintPYCurves = 1;
       Analysis_Options.b_PrintPYCurves = true;
     }},
    {"PrintPYCurves NO",
     [] {
       Analysis_Options.PrintPYCurves = 0;
       Analysis_Options.b_PrintPYCurves = false;
     }},
    {"PrintSummaryOnly YES",
     [] {
       Analysis_Options.PrintSummaryOnly = true;
       Analysis_Options.b_Print_Full_Report = false;
     }},
    {"PrintSummaryOnly NO", Read_Print_Increment},
    {"PrintNarrowReport YES", [] { Analysis_Options.PrintNarrowReport = true; }},
    {"PrintNarrowReport NO", [] { Analysis_Options.PrintNarrowReport = false; }},
    {"ComputeShearCapacity YES", [] { Analysis_Options.ComputeShearCapacity = true; }},
    {"ComputeShearCapacity NO", [] { Analysis_Options.ComputeShearCapacity = false; }},
    {"ComputeInteraction YES", nullptr, Read_Interaction_Code},
    {"ComputeInteraction NO", [] { Analysis_Options.ComputeInteraction = false; }},
};

}  // namespace

std::span<const Option_Line> Option_Lines() { return kOptionLines; }

bool Check_Number_Pile_Increments(int i_Increments) {
  if (i_Increments < MIN_PILE_INCREMENTS) {
    for (Output_Unit* Unit : {&Messages(), &Report()}) {
      Write_Lines(*Unit, {"**** Input Data Error No. 55 ****", "",
                          "Problem:  The number of pile increments is less than 40.", "",
                          "Solution: Increase the number of pile increments to more than 40, "
                          "preferably more than 100 increments."});
    }
    Report_Error("INP00055", 155);
    return false;
  }
  if (i_Increments > MAX_PILE_INCREMENTS) {
    for (Output_Unit* Unit : {&Messages(), &Report()}) {
      Write_Lines(*Unit, {"**** Input Data Error No. 56 ****", "",
                          "Problem:  The number of pile increments is more than 500.", "",
                          "Solution: Limit the number of pile increments to 500 or less."});
    }
    Report_Error("INP00056", 156);
    return false;
  }
  return true;
}

bool Check_Iterations_Limit(int i_Limit) {
  if (i_Limit >= MIN_ITERATIONS && i_Limit <= MAX_ITERATIONS) return true;
  Write_Lines(Report(), {"***** Input Data Error No. 81 *****", ""});
  Report().A("Problem: Input value for iterations limit = ").I(i_Limit, 0)
      .A(i_Limit < MIN_ITERATIONS ? " and is less than 30 iteractions"
                                  : " and is more than 1,000 iteractions")
      .End_Line();
  Write_Lines(Report(),
              {"Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""});
  Report_Error("INP00081", 181);
  return false;
}

bool Check_Max_Deflection_Limit(double rd_Limit) {
  if (rd_Limit > 0.0) return true;
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Write_Lines(*Unit, {"", "**** Input Data Error No. 75 ****", "",
                        "Problem:  Input value for limiting pile deflection cannot be less than "
                        "or equal to zero.",
                        "Solution: Enter a value greater than zero. The recommended value is 100 "
                        "inches or 2.54 meters.",
                        ""});
  }
  Report_Error("INP00075", 175);
  return false;
}

namespace {

// The lines of an OPTIONS block up to END OPTIONS, an error or the end of
// the file; i_Ignored counts the lines passed over.
void Read_Option_Lines(long long& i_Ignored) {
  std::string Line;
  for (;;) {
    if (!Read_Keyword_Line(Line, "OPTIONS block (END OPTIONS is missing)")) return;
    if (Line == "END OPTIONS") return;
    const Option_Line* Match = nullptr;
    for (const Option_Line& Option : Option_Lines()) {
      if (Line == Option.Text) {
        Match = &Option;
        break;
      }
    }
    if (Match == nullptr) {
      Ignore_Option_Line(Line, i_Ignored);
      continue;
    }
    if (Match->Apply_Line != nullptr) {
      Match->Apply_Line(Line);
    } else {
      Match->Apply();
    }
    if (i_Error_Number > 0) return;
  }
}

}  // namespace

void Read_Analysis_Options() {
  Messages().Line_Of("Reading analysis options");
  long long i_Ignored = 0;
  Read_Option_Lines(i_Ignored);
  if (i_Ignored > MAX_IGNORED_LINE_NOTES) {
    Messages().A("... and ").I(i_Ignored - MAX_IGNORED_LINE_NOTES, 0)
        .A(" more unrecognized option lines ignored, not listed here.").End_Line();
  }
}
