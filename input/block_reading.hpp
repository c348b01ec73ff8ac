// Shared tools of the block readers: keyword lines, value records, and their input errors.
#pragma once

#include <string>
#include <string_view>

#include "base/errors.hpp"
#include "base/fixed_text.hpp"
#include "input/list_directed.hpp"

// Reads the next line of the input file as a keyword line: the whole line, cut
// to 256 characters, trailing blanks removed. At the end of the file it raises
// the premature-end error naming `Where` (for example "SOIL LAYERS block") and
// returns false; a line longer than the file reader takes raises input error
// 132 naming the line and returns false.
bool Read_Keyword_Line(std::string& Line, std::string_view Where);

// Input error 132 for line `i_Line` of the input file, longer than the file
// reader takes (Text_Input_File::MAX_PHYSICAL_LINE); nothing more is read.
void Raise_Overlong_Line(long long i_Line);

// Reads the next line as a text record (256 characters, blank-padded, leading
// blanks kept). Same end-of-file rule as Read_Keyword_Line.
template <int N>
bool Read_Text_Record(Fixed_Text<N>& Text, std::string_view Where) {
  std::string Line;
  if (!Read_Keyword_Line(Line, Where)) return false;
  Text.Assign(Line);
  return true;
}

// One list-directed value record of a block. Values are read in order; the
// first failure raises input error 132 (a value that cannot be read) or 133
// (the file ends) naming the record, e.g. "LOADING block, case 2", and the
// line of the file; every later read of the record is then skipped. A slash
// leaves the rest of the record's values unchanged and is no error.
//
//   Input_Record Record("LOADING block, case", i);
//   Record.Integer(i_Type).Real(rd_Value_1).Real(rd_Value_2);
//   if (!Record.Ok()) return;
class Input_Record {
 public:
  // `Record_Name` describes the record; `i_Number` > 0 is appended to it.
  explicit Input_Record(std::string_view Record_Name, int i_Number = 0);

  Input_Record& Integer(int& i_Value);
  Input_Record& Real(double& rd_Value);
  template <int N>
  Input_Record& Text(Fixed_Text<N>& Value) {
    if (b_Failed) return *this;
    Check(Record.Read_Text(Value));
    return *this;
  }

  // False when a read of this record failed (the error is then set).
  bool Ok() const { return !b_Failed; }

 private:
  void Check(List_Read_Status Status);

  List_Directed_Record Record;
  std::string_view Name;
  int i_Number;
  bool b_Failed = false;
};

// A value in its shortest exact form with the run's decimal symbol, for the
// detail lines of input errors.
std::string Value_Text(double rd_Value);

// Input error 132 for a value that was read but lies outside what its record
// allows. Detail: "<Record> = <value>: <Rule>", for example "SECTIONS block,
// section 1, CasingModulus = 0: the modulus must be above 0."
void Raise_Value_Out_Of_Range(std::string_view Record, double rd_Value, std::string_view Rule);

// One value in a record of its own, named `Name` in an error (input error 132
// or 133 as for Input_Record); a slash keeps the variable's value. False when
// it cannot be read.
bool Read_Single_Value(std::string_view Name, int& i_Value);
bool Read_Single_Value(std::string_view Name, double& rd_Value);

// A count below 0: raises input error 132 naming the block and the count. A
// count above `i_Limit`: raises input error 134 naming the block, the count
// and the limit. Both return false; a count of 0 .. i_Limit returns true.
bool Check_Count(int i_Count, int i_Limit, std::string_view What);

// A code outside its table: input error 135 naming the record and the code.
void Raise_Invalid_Code(std::string_view What, int i_Number, int i_Code);

// Input error 136 (not supported), 137 (inconsistent), 138 (no LRFD load
// combination), 139 (friction angle of 90 degrees or more), 140 (ground
// slope or batter angle of 90 degrees or more in size) or 141 (a section
// length that is not a finite number above 0) with a one-line detail.
void Raise_Input_Error(int n, std::string_view Detail);
