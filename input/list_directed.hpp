// List-directed reading of input records: separators, continuation, slash, quotes.
#pragma once

#include <string>
#include <string_view>

#include "base/fixed_text.hpp"
#include "base/platform.hpp"

// What one read of a value found.
enum class List_Read_Status {
  Ok,           // a value was stored (or a null value left the variable unchanged)
  Slash,        // a slash ended the record: this and every later value of the
                // record are left unchanged
  End_Of_File,  // the file ended before the value: the variable is unchanged
  Bad_Value,    // the next value cannot be read as the type asked for
  Line_Too_Long, // the value stands on a line with text beyond column 256
  Line_Overlong  // the next line is longer than the file reader takes
                 // (Text_Input_File::MAX_PHYSICAL_LINE); the file is read no further
};

// One list-directed record. Reading starts at the beginning of the next line of
// the file; values are separated by blanks or one comma; a line with no values
// is passed over and a record continues on the following lines until it has its
// values; whatever the last line read still holds is skipped when the next
// record (or keyword line) is read.
//
// Values: integers into 32-bit signed integers (an integer written with a
// decimal point or exponent, or out of range, is a bad value); reals into
// doubles, written as an integer, with a decimal point, or with an exponent
// letter E or D (NaN and infinity tokens are bad values); texts quoted with
// apostrophes or quotation marks (a doubled quote stands for one), or unquoted
// up to the next blank, comma or slash.
//
// Null values and repeat counts: two commas in a row leave a null value, and
// r*c stands for r copies of c (r* for r null values); a null value leaves its
// variable unchanged and counts as read.
//
// Finer points: a tab counts as a blank; a comma that opens the record, or that
// follows a comma with only blanks and line ends between, is a null value; a
// real's exponent may also be written as a bare signed integer ("1.5+3" is
// 1500); a value too large for a double is a bad value and one too small reads
// as zero; a quoted text must close on its own line (else it is a bad value) and
// must be followed by a separator; a semicolon is an ordinary character; a
// repeat count of zero is a bad value.
class List_Directed_Record {
 public:
  explicit List_Directed_Record(Text_Input_File& File);

  List_Read_Status Read_Integer(int& i_Value);
  List_Read_Status Read_Real(double& rd_Value);
  // A text value, cut to the capacity of `Text` or blank-padded to it.
  template <int N>
  List_Read_Status Read_Text(Fixed_Text<N>& Text) {
    std::string_view Value;
    const List_Read_Status Status = Next_Text(Value);
    if (Status == List_Read_Status::Ok && !b_Null) Text.Assign(Value);
    return Status;
  }

  // Line of the file where the last value was read (or the failure occurred).
  long long Line_Number() const { return i_Line_Number; }
  // The line of the file the last read stopped on, as read (cut at column
  // 256); empty at the end of the file.
  std::string_view Current_Line() const { return Line; }
  // The text of the last token read; for Bad_Value, the token that failed.
  std::string_view Last_Token() const {
    if (b_Show_Raw) return std::string_view(Line).substr(i_Raw_Start, i_Raw_End - i_Raw_Start);
    return Token;
  }

 private:
  List_Read_Status Next_Text(std::string_view& Value);
  // Finds the next value of the record: fills Token (or sets b_Null) and hands
  // out the copies of a repeat count. Ok, Slash, End_Of_File, Bad_Value (a
  // broken repeat count or quoted text), Line_Too_Long or Line_Overlong.
  List_Read_Status Next_Token();
  // After a value: passes the blanks and at most one comma on the current line.
  void Skip_Separator();
  // Marks the value from i_Raw_Start up to the next separator as bad.
  List_Read_Status Fail_Token(std::size_t i_From);

  Text_Input_File& File;
  std::string Line;               // the current line
  std::size_t i_Cursor = 0;       // next character of Line, from 0
  bool b_Have_Line = false;       // Line holds a line of this record
  bool b_Line_Cut = false;        // the current line was cut at column 256
  bool b_Line_Overlong = false;   // the current line passed the reader's bound
  bool b_Ended = false;           // a slash has ended the record
  bool b_Null = false;            // the last value handed out was null
  bool b_Comma_Seen = true;       // the separator since the last value already
                                  // holds a comma (true at the record's start),
                                  // so another comma marks a null value
  bool b_Quoted = false;          // Token came from a quoted text
  int i_Repeat_Left = 0;          // copies of Token still to hand out
  bool b_Repeat_Null = false;     // the repeated value is null
  long long i_Line_Number = 0;
  std::size_t i_Raw_Start = 0;    // the last value as written in Line, repeat
  std::size_t i_Raw_End = 0;      // count and quotes included: [start, end)
  bool b_Show_Raw = false;        // Last_Token shows the raw value (bad values)
  std::string Token;              // the value's characters, quotes removed
};
