// Edit descriptors of report, message and plot lines: Iw, I0, Fw.d, F0.d, Ew.d, E0.d, A, Aw, nX.
#include "engine/edit_descriptors.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>  // std::abs
#include <system_error>

namespace {

// Longest digit string a double needs: 309 integer digits, the point and the
// 1074 fraction digits of the smallest subnormal, written exactly. More digits
// than that are always zeros and are appended as such.
constexpr int MAX_FRACTION_DIGITS = 1074;
constexpr int MAX_SIGNIFICANT_DIGITS = 800;  // a double has at most 767
constexpr int DIGIT_BUFFER_SIZE = 1408;

char Decimal_Char(Decimal_Symbol Symbol) {
  return Symbol == Decimal_Symbol::Comma ? ',' : '.';
}

void Append_Stars(std::string& Out, int n) {
  if (n > 0) Out.append(static_cast<std::size_t>(n), '*');
}

void Append_Spaces(std::string& Out, int n) {
  if (n > 0) Out.append(static_cast<std::size_t>(n), ' ');
}

void Append_Zeros(std::string& Out, int n) {
  if (n > 0) Out.append(static_cast<std::size_t>(n), '0');
}

// Infinity and NaN in a field of w characters (w = 0: minimal width), the
// same for F and E. A field of fewer than 3 characters, or of 3 for -Inf,
// is asterisks; "Infinity" needs 8 characters, or 9 with the minus sign.
void Append_Non_Finite(std::string& Out, double rd_Value, int i_Width) {
  const bool b_NaN = std::isnan(rd_Value);
  const bool b_Minus = !b_NaN && std::signbit(rd_Value);
  if (i_Width == 0) i_Width = b_Minus ? 4 : 3;
  if (i_Width < 3 || (b_Minus && i_Width == 3)) {
    Append_Stars(Out, i_Width);
    return;
  }
  if (b_NaN) {
    Append_Spaces(Out, i_Width - 3);
    Out.append("NaN");
    return;
  }
  const std::string_view Word = i_Width > (b_Minus ? 8 : 7) ? "Infinity" : "Inf";
  Append_Spaces(Out, i_Width - static_cast<int>(Word.size()) - (b_Minus ? 1 : 0));
  if (b_Minus) Out.push_back('-');
  Out.append(Word);
}

}  // namespace

void Append_Iw(std::string& Out, long long i_Value, int i_Width) {
  char Buffer[24];
  const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof Buffer, i_Value);
  const int i_Length = static_cast<int>(Result.ptr - Buffer);
  if (i_Width > 0 && i_Length > i_Width) {
    Append_Stars(Out, i_Width);
    return;
  }
  Append_Spaces(Out, i_Width - i_Length);
  Out.append(Buffer, static_cast<std::size_t>(i_Length));
}

void Append_Fw_d(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                 Decimal_Symbol Symbol) {
  if (i_Width < 0) i_Width = 0;
  if (i_Digits < 0) {
    Append_Stars(Out, i_Width);
    return;
  }
  if (!std::isfinite(rd_Value)) {
    Append_Non_Finite(Out, rd_Value, i_Width);
    return;
  }

  // The exactly rounded digits of |v| (ties to even), without the sign; a
  // fraction beyond MAX_FRACTION_DIGITS is exact already and padded with zeros.
  const int i_Exact_Digits = i_Digits < MAX_FRACTION_DIGITS ? i_Digits : MAX_FRACTION_DIGITS;
  char Buffer[DIGIT_BUFFER_SIZE];
  const std::to_chars_result Result =
      std::to_chars(Buffer, Buffer + sizeof Buffer, std::fabs(rd_Value),
                    std::chars_format::fixed, i_Exact_Digits);
  const char* const End = Result.ptr;
  const char* Point = Buffer;
  while (Point != End && *Point != '.') ++Point;

  // Digits before the point; a lone 0 is not a digit of the field but the
  // optional leading zero, written only when the field has room for it.
  int i_Before = static_cast<int>(Point - Buffer);
  if (i_Before == 1 && Buffer[0] == '0') i_Before = 0;
  const char* const Fraction = Point == End ? End : Point + 1;

  bool b_Zero = true;
  for (const char* p = Buffer; p != End; ++p) {
    if (*p != '0' && *p != '.') {
      b_Zero = false;
      break;
    }
  }
  // The minus sign stays on -0.0 and on negatives that round to zero.
  const bool b_Minus = std::signbit(rd_Value);
  const int i_Sign = b_Minus ? 1 : 0;

  if (i_Width == 0) {
    if (b_Zero) {
      i_Width = i_Digits + 1 + i_Sign + (i_Digits == 0 ? 1 : 0);
    } else {
      i_Width = i_Before + i_Digits + 1 + i_Sign;
      if (i_Width == 1) i_Width = 2;
    }
  }
  int i_Blanks = i_Width - (i_Before + i_Digits + 1) - i_Sign;
  const bool b_Lead_Zero = i_Before == 0 && i_Blanks > 0;
  if (b_Lead_Zero) --i_Blanks;
  if (i_Blanks < 0 || i_Width == 1 || (i_Width == 2 && b_Minus)) {
    Append_Stars(Out, i_Width);
    return;
  }

  Append_Spaces(Out, i_Blanks);
  if (b_Minus) Out.push_back('-');
  if (b_Lead_Zero) Out.push_back('0');
  Out.append(Buffer, static_cast<std::size_t>(i_Before));
  Out.push_back(Decimal_Char(Symbol));
  Out.append(Fraction, static_cast<std::size_t>(End - Fraction));
  Append_Zeros(Out, i_Digits - i_Exact_Digits);
}

void Append_Ew_d(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                 Decimal_Symbol Symbol) {
  if (i_Width < 0) i_Width = 0;
  if (i_Digits < 1) {
    Append_Stars(Out, i_Width);
    return;
  }
  if (!std::isfinite(rd_Value)) {
    Append_Non_Finite(Out, rd_Value, i_Width);
    return;
  }

  // d.ddd...e+xx with d significant digits, exactly rounded (ties to even);
  // significant digits beyond MAX_SIGNIFICANT_DIGITS are zeros.
  const int i_Exact_Digits =
      i_Digits < MAX_SIGNIFICANT_DIGITS ? i_Digits : MAX_SIGNIFICANT_DIGITS;
  char Buffer[DIGIT_BUFFER_SIZE];
  const std::to_chars_result Result =
      std::to_chars(Buffer, Buffer + sizeof Buffer, std::fabs(rd_Value),
                    std::chars_format::scientific, i_Exact_Digits - 1);
  const char* const End = Result.ptr;
  const char* Letter = Buffer;
  while (Letter != End && *Letter != 'e') ++Letter;

  // 0.ddd form: the exponent is one more than that of d.ddd; zero has 0.
  const bool b_Zero = rd_Value == 0.0;
  int i_Exponent = 0;
  if (!b_Zero && End - Letter > 2) {
    // The digits are not NUL-terminated: read "e+xx" / "e-xxx" up to End.
    std::from_chars(Letter + 2, End, i_Exponent);
    if (Letter[1] == '-') i_Exponent = -i_Exponent;
    ++i_Exponent;
  }
  const bool b_Minus = std::signbit(rd_Value);
  const int i_Sign = b_Minus ? 1 : 0;

  char Exponent[8];
  int i_Exponent_Length = 0;
  bool b_Lead_Zero = true;
  int i_Blanks = 0;
  if (i_Width == 0) {
    // E0.d: always the leading zero; the exponent in as few digits as it
    // needs, after the letter, and none at all when it is 0.
    if (i_Exponent != 0) {
      Exponent[0] = 'E';
      Exponent[1] = i_Exponent < 0 ? '-' : '+';
      const std::to_chars_result Tail =
          std::to_chars(Exponent + 2, Exponent + sizeof Exponent, std::abs(i_Exponent));
      i_Exponent_Length = static_cast<int>(Tail.ptr - Exponent);
    }
  } else {
    // E+xx, or +xxx without the letter when the exponent needs three digits.
    const int i_Magnitude = std::abs(i_Exponent);
    int k = 0;
    if (i_Magnitude <= 99) Exponent[k++] = 'E';
    Exponent[k++] = i_Exponent < 0 ? '-' : '+';
    if (i_Magnitude > 99) Exponent[k++] = static_cast<char>('0' + i_Magnitude / 100);
    Exponent[k++] = static_cast<char>('0' + i_Magnitude / 10 % 10);
    Exponent[k++] = static_cast<char>('0' + i_Magnitude % 10);
    i_Exponent_Length = k;

    i_Blanks = i_Width - (i_Digits + 4 + 1) - i_Sign;
    b_Lead_Zero = i_Blanks > 0;
    if (b_Lead_Zero) --i_Blanks;
    if (i_Blanks < 0) {
      Append_Stars(Out, i_Width);
      return;
    }
  }

  Append_Spaces(Out, i_Blanks);
  if (b_Minus) Out.push_back('-');
  if (b_Lead_Zero) Out.push_back('0');
  Out.push_back(Decimal_Char(Symbol));
  Out.push_back(Buffer[0]);
  if (i_Exact_Digits > 1) Out.append(Buffer + 2, static_cast<std::size_t>(Letter - (Buffer + 2)));
  Append_Zeros(Out, i_Digits - i_Exact_Digits);
  Out.append(Exponent, static_cast<std::size_t>(i_Exponent_Length));
}

void Append_Aw(std::string& Out, std::string_view Text, int i_Width) {
  if (i_Width < 0) {
    Out.append(Text);
    return;
  }
  const std::size_t Width = static_cast<std::size_t>(i_Width);
  if (Text.size() >= Width) {
    Out.append(Text.substr(0, Width));
    return;
  }
  Out.append(Width - Text.size(), ' ');
  Out.append(Text);
}

void Append_Blanks(std::string& Out, int n) { Append_Spaces(Out, n); }

std::string Format_I(long long i_Value, int i_Width) {
  std::string Field;
  Append_Iw(Field, i_Value, i_Width);
  return Field;
}

std::string Format_F(double rd_Value, int i_Width, int i_Digits, Decimal_Symbol Symbol) {
  std::string Field;
  Append_Fw_d(Field, rd_Value, i_Width, i_Digits, Symbol);
  return Field;
}

std::string Format_E(double rd_Value, int i_Width, int i_Digits, Decimal_Symbol Symbol) {
  std::string Field;
  Append_Ew_d(Field, rd_Value, i_Width, i_Digits, Symbol);
  return Field;
}

std::string Format_Shortest(double rd_Value, Decimal_Symbol Symbol) {
  if (std::isnan(rd_Value)) return "NaN";
  if (std::isinf(rd_Value)) return rd_Value > 0.0 ? "Infinity" : "-Infinity";
  char Buffer[32];
  const std::to_chars_result Written = std::to_chars(Buffer, Buffer + sizeof Buffer, rd_Value);
  std::string Text(Buffer, Written.ptr);
  if (Symbol == Decimal_Symbol::Comma) {
    const std::size_t i_Point = Text.find('.');
    if (i_Point != std::string::npos) Text[i_Point] = ',';
  }
  return Text;
}

bool Append_Fw_d_That_Fits(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                           Decimal_Symbol Symbol) {
  const std::size_t i_Start = Out.size();
  for (int d = i_Digits < 0 ? 0 : i_Digits; d >= 0; --d) {
    Out.resize(i_Start);
    Append_Fw_d(Out, rd_Value, i_Width, d, Symbol);
    if (Out.find('*', i_Start) == std::string::npos) return true;
  }
  Out.resize(i_Start);
  return false;
}

std::string& Scratch_Field() {
  // One buffer reused for every field: cleared at each use, so nothing carries
  // from one field or call to the next, and no field allocates once it has grown.
  static std::string Scratch = [] {
    std::string s;
    s.reserve(64);
    return s;
  }();
  Scratch.clear();
  return Scratch;
}
