// List-directed reading of input records: separators, continuation, slash, quotes.
#include "input/list_directed.hpp"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace {

bool Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A character that ends an unquoted value.
bool Is_Separator(char c) { return Is_Blank(c) || c == ',' || c == '/'; }

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// A plain signed integer within 32 bits: [+|-]digits.
bool Parse_Integer(std::string_view s, int& i_Value) {
  std::size_t i = 0;
  bool b_Negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    b_Negative = s[i] == '-';
    ++i;
  }
  if (i == s.size()) return false;
  std::int64_t Magnitude = 0;
  for (; i < s.size(); ++i) {
    if (!Is_Digit(s[i])) return false;
    Magnitude = Magnitude * 10 + (s[i] - '0');
    if (Magnitude > std::int64_t(2147483648)) return false;  // stop before 64-bit overflow
  }
  const std::int64_t Value = b_Negative ? -Magnitude : Magnitude;
  if (Value > std::int64_t(2147483647) || Value < -std::int64_t(2147483648)) return false;
  i_Value = static_cast<int>(Value);
  return true;
}

// A finite real: [+|-] mantissa [exponent], where the mantissa is digits with
// at most one point and at least one digit, and the exponent is E, e, D or d
// followed by a signed integer, or a bare signed integer ("1.5-3"). Magnitudes
// beyond the double range fail; those below it read as zero.
bool Parse_Real(std::string_view s, double& rd_Value) {
  constexpr int EXPONENT_CAP = 100000;  // far beyond any double; keeps the sum small
  std::size_t i = 0;
  bool b_Negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    b_Negative = s[i] == '-';
    ++i;
  }
  const std::size_t i_Int_Start = i;
  while (i < s.size() && Is_Digit(s[i])) ++i;
  const std::size_t i_Int_End = i;
  std::size_t i_Frac_Start = i, i_Frac_End = i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    i_Frac_Start = i;
    while (i < s.size() && Is_Digit(s[i])) ++i;
    i_Frac_End = i;
  }
  if (i_Int_End == i_Int_Start && i_Frac_End == i_Frac_Start) return false;

  bool b_Exponent_Negative = false;
  int i_Exponent = 0;
  if (i < s.size()) {
    if (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd') {
      ++i;
    } else if (s[i] != '+' && s[i] != '-') {
      return false;
    }
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      b_Exponent_Negative = s[i] == '-';
      ++i;
    }
    if (i == s.size()) return false;
    for (; i < s.size(); ++i) {
      if (!Is_Digit(s[i])) return false;
      if (i_Exponent < EXPONENT_CAP) i_Exponent = i_Exponent * 10 + (s[i] - '0');
    }
  }

  // Rewritten as digits.digits e[-]exponent for the conversion; a value never
  // exceeds one line, so the buffer cannot overflow.
  char Buffer[Text_Input_File::MAX_LINE + 16];
  const std::size_t i_Int_Length = i_Int_End - i_Int_Start;
  const std::size_t i_Frac_Length = i_Frac_End - i_Frac_Start;
  if (i_Int_Length + i_Frac_Length + 12 > sizeof Buffer) return false;
  std::size_t n = 0;
  if (i_Int_Length == 0) Buffer[n++] = '0';
  for (std::size_t k = i_Int_Start; k < i_Int_End; ++k) Buffer[n++] = s[k];
  Buffer[n++] = '.';
  if (i_Frac_Length == 0) Buffer[n++] = '0';
  for (std::size_t k = i_Frac_Start; k < i_Frac_End; ++k) Buffer[n++] = s[k];
  Buffer[n++] = 'e';
  if (b_Exponent_Negative) Buffer[n++] = '-';
  const std::to_chars_result Written = std::to_chars(Buffer + n, Buffer + sizeof Buffer, i_Exponent);
  n = static_cast<std::size_t>(Written.ptr - Buffer);

  double Magnitude = 0.0;
  const std::from_chars_result Read =
      std::from_chars(Buffer, Buffer + n, Magnitude, std::chars_format::general);
  if (Read.ptr != Buffer + n) return false;
  if (Read.ec == std::errc::result_out_of_range) {
    // Overflow or underflow: tell them apart by the decimal order of magnitude
    // of the first significant digit.
    int i_Order = 0;
    std::size_t k = i_Int_Start;
    while (k < i_Int_End && s[k] == '0') ++k;
    if (k < i_Int_End) {
      i_Order = static_cast<int>(i_Int_End - k);
    } else {
      std::size_t j = i_Frac_Start;
      while (j < i_Frac_End && s[j] == '0') ++j;
      i_Order = -static_cast<int>(j - i_Frac_Start);
    }
    i_Order += b_Exponent_Negative ? -i_Exponent : i_Exponent;
    if (i_Order > 0) return false;  // beyond the largest double
    Magnitude = 0.0;
  } else if (Read.ec != std::errc()) {
    return false;
  }
  rd_Value = b_Negative ? -Magnitude : Magnitude;
  return true;
}

}  // namespace

List_Directed_Record::List_Directed_Record(Text_Input_File& File) : File(File) {}

void List_Directed_Record::Skip_Separator() {
  while (i_Cursor < Line.size() && Is_Blank(Line[i_Cursor])) ++i_Cursor;
  if (i_Cursor < Line.size() && Line[i_Cursor] == ',') {
    ++i_Cursor;
    b_Comma_Seen = true;
  }
}

List_Read_Status List_Directed_Record::Fail_Token(std::size_t i_From) {
  std::size_t i = i_From;
  while (i < Line.size() && !Is_Separator(Line[i])) ++i;
  i_Raw_End = i;
  i_Cursor = i;
  b_Show_Raw = true;
  i_Repeat_Left = 0;
  Skip_Separator();
  return List_Read_Status::Bad_Value;
}

List_Read_Status List_Directed_Record::Next_Token() {
  b_Show_Raw = false;
  if (b_Ended) return List_Read_Status::Slash;
  if (i_Repeat_Left > 0) {
    --i_Repeat_Left;
    b_Null = b_Repeat_Null;
    return List_Read_Status::Ok;
  }

  // Find the first character of the next value; line ends count as blanks, and
  // a comma is either the separator after the last value or a null value.
  for (;;) {
    if (b_Have_Line && b_Line_Cut) {
      i_Line_Number = File.Line_Number();
      Token.clear();
      return b_Line_Overlong ? List_Read_Status::Line_Overlong : List_Read_Status::Line_Too_Long;
    }
    if (!b_Have_Line || i_Cursor >= Line.size()) {
      b_Have_Line = File.Read_Line(Line);
      i_Cursor = 0;
      if (!b_Have_Line) {
        i_Line_Number = File.Line_Number();
        Token.clear();
        return List_Read_Status::End_Of_File;
      }
      b_Line_Cut = File.Last_Line_Was_Cut();
      b_Line_Overlong = File.Last_Line_Was_Overlong();
      continue;
    }
    const char c = Line[i_Cursor];
    if (Is_Blank(c)) {
      ++i_Cursor;
      continue;
    }
    i_Line_Number = File.Line_Number();
    if (c == ',') {
      ++i_Cursor;
      if (b_Comma_Seen) {
        Token.clear();
        b_Quoted = false;
        b_Null = true;
        return List_Read_Status::Ok;
      }
      b_Comma_Seen = true;
      continue;
    }
    if (c == '/') {
      b_Ended = true;
      Token.assign(1, '/');
      return List_Read_Status::Slash;
    }
    break;
  }

  b_Comma_Seen = false;
  b_Null = false;
  b_Quoted = false;
  i_Raw_Start = i_Cursor;
  Token.clear();

  // A repeat count: digits and an asterisk at the start of the value.
  int i_Copies = 1;
  std::size_t i = i_Cursor;
  while (i < Line.size() && Is_Digit(Line[i])) ++i;
  if (i > i_Cursor && i < Line.size() && Line[i] == '*') {
    if (!Parse_Integer(std::string_view(Line).substr(i_Cursor, i - i_Cursor), i_Copies) ||
        i_Copies == 0)
      return Fail_Token(i);
    i_Cursor = i + 1;
    if (i_Cursor >= Line.size() || Is_Separator(Line[i_Cursor])) {
      // r* alone: r null values.
      i_Raw_End = i_Cursor;
      b_Null = true;
      b_Repeat_Null = true;
      i_Repeat_Left = i_Copies - 1;
      Skip_Separator();
      return List_Read_Status::Ok;
    }
  }

  const char c = Line[i_Cursor];
  if (c == '\'' || c == '"') {
    // A quoted text ends at the first lone quote of its kind on the same line.
    std::size_t k = i_Cursor + 1;
    for (;;) {
      if (k >= Line.size()) return Fail_Token(k);
      if (Line[k] == c) {
        if (k + 1 < Line.size() && Line[k + 1] == c) {
          Token.push_back(c);
          k += 2;
          continue;
        }
        ++k;
        break;
      }
      Token.push_back(Line[k]);
      ++k;
    }
    if (k < Line.size() && !Is_Separator(Line[k])) return Fail_Token(k);
    b_Quoted = true;
    i_Cursor = k;
  } else {
    std::size_t k = i_Cursor;
    while (k < Line.size() && !Is_Separator(Line[k])) ++k;
    Token.assign(Line, i_Cursor, k - i_Cursor);
    i_Cursor = k;
  }
  i_Raw_End = i_Cursor;
  b_Repeat_Null = false;
  i_Repeat_Left = i_Copies - 1;
  Skip_Separator();
  return List_Read_Status::Ok;
}

List_Read_Status List_Directed_Record::Next_Text(std::string_view& Value) {
  const List_Read_Status Status = Next_Token();
  if (Status == List_Read_Status::Ok && !b_Null) Value = Token;
  return Status;
}

List_Read_Status List_Directed_Record::Read_Integer(int& i_Value) {
  const List_Read_Status Status = Next_Token();
  if (Status != List_Read_Status::Ok || b_Null) return Status;
  int i_Read = 0;
  if (b_Quoted || !Parse_Integer(Token, i_Read)) {
    b_Show_Raw = true;
    return List_Read_Status::Bad_Value;
  }
  i_Value = i_Read;
  return Status;
}

List_Read_Status List_Directed_Record::Read_Real(double& rd_Value) {
  const List_Read_Status Status = Next_Token();
  if (Status != List_Read_Status::Ok || b_Null) return Status;
  double rd_Read = 0.0;
  if (b_Quoted || !Parse_Real(Token, rd_Read)) {
    b_Show_Raw = true;
    return List_Read_Status::Bad_Value;
  }
  rd_Value = rd_Read;
  return Status;
}
