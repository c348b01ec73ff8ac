// Shared tools of the block readers: keyword lines, value records, and their input errors.
#include "input/block_reading.hpp"

#include "base/error_registry.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"

namespace {

// Turns the outcome of reading the shared input file into registered errors with a one-line
// detail. Keyword lines and value records both advance Run_Files.Input, so the order of calls must
// follow the order of the file. Each failure is raised through this routine to the messages and
// the report, and the reading and checking functions then report it by false or a failed Ok(), on
// which the caller has to stop.
void Raise_With_Detail(int n, std::string_view Detail) {
  Raise_Registered_Error(n, Detail, &Run_Files.Messages, &Run_Files.Report, false);
}

// "LOADING block, case" with 2 gives "LOADING block, case 2"; a number of 0 or less leaves the
// name alone.
std::string Record_Label(std::string_view Name, int i_Number) {
  std::string Label(Name);
  if (i_Number > 0) {
    Label += ' ';
    Label += std::to_string(i_Number);
  }
  return Label;
}

std::string Overlong_Line_Text() {
  return "the line is longer than " + std::to_string(Text_Input_File::MAX_PHYSICAL_LINE) +
         " characters; the file is read no further.";
}

}  // namespace

void Raise_Overlong_Line(long long i_Line) {
  Raise_With_Detail(ERROR_INPUT_BAD_VALUE,
                    "Input file, line " + std::to_string(i_Line) + ": " + Overlong_Line_Text());
}

bool Read_Keyword_Line(std::string& Line, std::string_view Where) {
  if (!Run_Files.Input.Read_Line(Line)) {
    std::string Detail = "The file ends in ";
    Detail += Where;
    Detail += " after line ";
    Detail += std::to_string(Run_Files.Input.Line_Number());
    Detail += '.';
    Raise_With_Detail(ERROR_INPUT_PREMATURE_END, Detail);
    return false;
  }
  // An overlong line still counts as a successful read, so it needs its own test before the text
  // is used.
  if (Run_Files.Input.Last_Line_Was_Overlong()) {
    Raise_Overlong_Line(Run_Files.Input.Line_Number());
    return false;
  }
  while (!Line.empty() && Line.back() == ' ') Line.pop_back();
  // Only spaces are stripped from the end, so tabs stay; a blank line gives an empty string and
  // still returns true.
  return true;
}

// Name is kept as a view, so the text passed in must outlive the record; a temporary string would
// leave it dangling.
Input_Record::Input_Record(std::string_view Record_Name, int i_Record_Number)
    : Record(Run_Files.Input), Name(Record_Name), i_Number(i_Record_Number) {}

Input_Record& Input_Record::Integer(int& i_Value) {
  // Skipping after a failure keeps a chain of reads to one error, and the remaining variables hold
  // what they had before.
  if (!b_Failed) Check(Record.Read_Integer(i_Value));
  return *this;
}

Input_Record& Input_Record::Real(double& rd_Value) {
  if (!b_Failed) Check(Record.Read_Real(rd_Value));
  return *this;
}

void Input_Record::Check(List_Read_Status Status) {
  // A slash passes like a value that was read, so each variable needs its default before the call.
  if (Status == List_Read_Status::Ok || Status == List_Read_Status::Slash) return;
  b_Failed = true;
  std::string Detail = Record_Label(Name, i_Number);
  if (Status == List_Read_Status::End_Of_File) {
    Detail += ": the file ends before the record is complete.";
    Raise_With_Detail(ERROR_INPUT_PREMATURE_END, Detail);
    return;
  }
  Detail += ", line ";
  Detail += std::to_string(Record.Line_Number());
  // Two different limits meet here: the length the file reader takes for a physical line, and the
  // 256 characters of a record line.
  if (Status == List_Read_Status::Line_Overlong) {
    Detail += ": " + Overlong_Line_Text();
  } else if (Status == List_Read_Status::Line_Too_Long) {
    Detail += ": the line is longer than 256 characters.";
  } else {
    Detail += ": \"";
    Detail += Record.Last_Token();
    Detail += "\" cannot be read.";
  }
  Raise_With_Detail(ERROR_INPUT_BAD_VALUE, Detail);
}

std::string Value_Text(double rd_Value) {
  return Format_Shortest(rd_Value, Run_Decimal_Symbol());
}

void Raise_Value_Out_Of_Range(std::string_view Record, double rd_Value, std::string_view Rule) {
  std::string Detail(Record);
  Detail += " = " + Value_Text(rd_Value) + ": ";
  Detail += Rule;
  Raise_With_Detail(ERROR_INPUT_BAD_VALUE, Detail);
}

bool Check_Count(int i_Count, int i_Limit, std::string_view What) {
  // The sign is tested first, because a negative count would pass the limit test below. With a
  // limit of 100, -1 is a bad value, 0 and 100 pass, and 101 is a capacity error.
  if (i_Count < 0) {
    Raise_Value_Out_Of_Range(What, i_Count, "a count cannot be negative.");
    return false;
  }
  if (i_Count <= i_Limit) return true;
  std::string Detail(What);
  Detail += " = " + std::to_string(i_Count) + "; the limit is " + std::to_string(i_Limit) + ".";
  Raise_With_Detail(ERROR_INPUT_CAPACITY, Detail);
  return false;
}

void Raise_Invalid_Code(std::string_view What, int i_Number, int i_Code) {
  std::string Detail = Record_Label(What, i_Number);
  Detail += ": code " + std::to_string(i_Code) + " is not valid.";
  Raise_With_Detail(ERROR_INPUT_INVALID_CODE, Detail);
}

void Raise_Input_Error(int n, std::string_view Detail) { Raise_With_Detail(n, Detail); }

bool Read_Single_Value(std::string_view Name, int& i_Value) {
  Input_Record Record(Name);
  return Record.Integer(i_Value).Ok();
}

bool Read_Single_Value(std::string_view Name, double& rd_Value) {
  Input_Record Record(Name);
  return Record.Real(rd_Value).Ok();
}
