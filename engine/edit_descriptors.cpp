// Edit descriptors of report, message and plot lines: Iw, I0, Fw.d, F0.d, Ew.d, E0.d, A, Aw, nX.
#include "engine/edit_descriptors.hpp"

#include "engine/edit_descriptors_detail.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>  // std::abs
#include <cstring>
#include <limits>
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

namespace {

// ---------------------------------------------------------------------------
// Digits of Fw.d and Ew.d.
//
// The exactly rounded digits (ties to even) come from std::to_chars with a
// precision, whose digit generator works on the exact binary value and is
// slow. Most fields print at most 15 significant digits, and for those the
// same digits follow from the shortest round-trip digits S of the value
// (std::to_chars without a precision, much faster). Let x > 0 be a normal
// double, S = s1.s2...sn x 10^e its shortest digits (no trailing zero; of all
// shortest strings that read back as x, the one nearest x), and p the number
// of digits of S the field keeps (p <= 15): Ew.d keeps p = d; Fw.d keeps the
// digits down to 10^-d, p = e + 1 + d. Let g be the spacing of the kept
// digits' grid (10^(e-p+1)) and u the spacing of doubles at x.
//  - p <= 15 makes g > 4u, since u <= x * 2^-52 < 10^(e+1) * 2^-52.
//  - S lies in the interval of reals that read back as x, so |x - S| <= u/2.
//  - n <= p: S is a point of the grid and x is within u/2 < g/2 of it, so the
//    exact rounding of x is S padded with zeros. (x just below a power of ten
//    whose S is that power: the grid below it is ten times finer but still
//    wider than 4u, so x still rounds up to the power.)
//  - n >= p+1 and the digits after the p-th are not exactly "5": let B be the
//    midpoint between the grid points around S (B = kept digits then a 5, at
//    most p+1 significant digits). If B lay between S and x (or were x), B
//    would read back as x, as the interval holds S and x; then B would be
//    shorter than S, or as short and nearer x, and S would not be what the
//    shortest conversion returns. So x and S lie strictly on the same side
//    of B (no tie), and rounding S's digits half-up gives the exact result,
//    with a carry that may add a digit (9.995 to 10.00 in F or 0.1000E+02).
//  - p < 0 (Fw.d of a value below 10^-d / 10): x < 10^(e+1) <= g/10 rounds
//    to zero; p = 0 is the rule above with no digit kept.
// Everything else keeps the exact conversion: S ending in exactly "5" after
// the kept digits (a real tie or not: only the exact value tells), more than
// 15 kept digits (F of large numbers, wide E fields), and subnormals, whose
// spacing is too coarse for the argument.
// ---------------------------------------------------------------------------

constexpr int MAX_FAST_DIGITS = 15;  // kept significant digits the shortest digits serve

// The shortest round-trip digits of a positive finite double.
struct Shortest_Digits {
  char Digit[20];  // Count digits, the first and the last nonzero
  int Count;       // 1 to 17
  int Exponent;    // the value is D.DDD x 10^Exponent
};

void Find_Shortest(double rd_Value, Shortest_Digits& S) {
  // "d.ddde+xx", "de-xxx": the scientific form without a precision.
  char Text[32];
  const std::to_chars_result Result =
      std::to_chars(Text, Text + sizeof Text, rd_Value, std::chars_format::scientific);
  const char* p = Text;
  int n = 0;
  S.Digit[n++] = *p++;
  if (*p == '.') {
    ++p;
    while (*p != 'e') S.Digit[n++] = *p++;
  }
  S.Count = n;
  ++p;  // 'e'
  const bool b_Negative = *p == '-';
  ++p;
  int i_Exponent = 0;
  for (; p != Result.ptr; ++p) i_Exponent = i_Exponent * 10 + (*p - '0');
  S.Exponent = b_Negative ? -i_Exponent : i_Exponent;
}

// S rounded half-up to its first i_Keep digits (0 <= i_Keep <= MAX_FAST_DIGITS):
// writes i_Keep digits to Digit, or after a carry out of the first digit a 1
// and i_Keep zeros with i_Exponent one higher, and returns how many it wrote
// (0 when nothing is kept and S rounds down). Returns -1 when the digits
// after the kept ones are exactly "5": the caller must use the exact value.
int Round_Shortest(const Shortest_Digits& S, int i_Keep, char* Digit, int& i_Exponent) {
  i_Exponent = S.Exponent;
  if (S.Count <= i_Keep) {
    std::memcpy(Digit, S.Digit, static_cast<std::size_t>(S.Count));
    std::memset(Digit + S.Count, '0', static_cast<std::size_t>(i_Keep - S.Count));
    return i_Keep;
  }
  const char Next = S.Digit[i_Keep];
  if (Next == '5' && S.Count == i_Keep + 1) return -1;
  std::memcpy(Digit, S.Digit, static_cast<std::size_t>(i_Keep));
  if (Next < '5') return i_Keep;
  int k = i_Keep - 1;
  while (k >= 0 && Digit[k] == '9') Digit[k--] = '0';
  if (k >= 0) {
    ++Digit[k];
    return i_Keep;
  }
  Digit[0] = '1';
  std::memset(Digit + 1, '0', static_cast<std::size_t>(i_Keep));
  ++i_Exponent;
  return i_Keep + 1;
}

// The exactly rounded digits of |v| with a given number of fraction digits.
struct Fixed_Digits {
  const char* Integer;   // digits before the point; none when that part is 0
  int i_Integer;
  const char* Fraction;  // the fraction digits, as many as asked for
  int i_Fraction;
  bool b_Zero;           // every digit is 0
};

// From the shortest digits, into Buffer; false where the exact conversion
// must decide (see above). rd_Magnitude >= 0.
bool Fixed_From_Shortest(double rd_Magnitude, int i_Fraction, char* Buffer, Fixed_Digits& F) {
  int n = 0;  // rounded digits, the last one at 10^-i_Fraction
  char Digit[MAX_FAST_DIGITS + 2];
  if (rd_Magnitude != 0.0) {
    if (rd_Magnitude < std::numeric_limits<double>::min()) return false;
    Shortest_Digits S;
    Find_Shortest(rd_Magnitude, S);
    const int i_Keep = S.Exponent + 1 + i_Fraction;
    if (i_Keep > MAX_FAST_DIGITS) return false;
    if (i_Keep >= 0) {
      int i_Exponent = 0;
      n = Round_Shortest(S, i_Keep, Digit, i_Exponent);
      if (n < 0) return false;
    }
  }
  const int i_Integer = n > i_Fraction ? n - i_Fraction : 0;
  char* p = Buffer;
  std::memcpy(p, Digit, static_cast<std::size_t>(i_Integer));
  p += i_Integer;
  F.Integer = Buffer;
  F.i_Integer = i_Integer;
  F.Fraction = p;
  F.i_Fraction = i_Fraction;
  if (i_Integer == 0) {
    std::memset(p, '0', static_cast<std::size_t>(i_Fraction - n));
    p += i_Fraction - n;
    std::memcpy(p, Digit, static_cast<std::size_t>(n));
  } else {
    std::memcpy(p, Digit + i_Integer, static_cast<std::size_t>(i_Fraction));
  }
  F.b_Zero = n == 0;
  return true;
}

// From the exact binary value, into Buffer (DIGIT_BUFFER_SIZE characters).
void Fixed_From_Exact(double rd_Magnitude, int i_Fraction, char* Buffer, Fixed_Digits& F) {
  const std::to_chars_result Result = std::to_chars(
      Buffer, Buffer + DIGIT_BUFFER_SIZE, rd_Magnitude, std::chars_format::fixed, i_Fraction);
  const char* const End = Result.ptr;
  const char* Point = Buffer;
  while (Point != End && *Point != '.') ++Point;
  // A lone 0 before the point is not a digit of the field but the optional
  // leading zero, written only when the field has room for it.
  F.Integer = Buffer;
  F.i_Integer = static_cast<int>(Point - Buffer);
  if (F.i_Integer == 1 && Buffer[0] == '0') F.i_Integer = 0;
  F.Fraction = Point == End ? End : Point + 1;
  F.i_Fraction = static_cast<int>(End - F.Fraction);
  F.b_Zero = true;
  for (const char* p = Buffer; p != End; ++p) {
    if (*p != '0' && *p != '.') {
      F.b_Zero = false;
      break;
    }
  }
}

// The d significant digits of |v| exactly rounded, and the exponent of the
// 0.ddd form (0 for zero).
struct Scientific_Digits {
  const char* Digits;
  int i_Exponent;
};

bool Scientific_From_Shortest(double rd_Magnitude, int i_Digits, char* Buffer,
                              Scientific_Digits& E) {
  if (i_Digits > MAX_FAST_DIGITS) return false;
  E.Digits = Buffer;
  if (rd_Magnitude == 0.0) {
    std::memset(Buffer, '0', static_cast<std::size_t>(i_Digits));
    E.i_Exponent = 0;
    return true;
  }
  if (rd_Magnitude < std::numeric_limits<double>::min()) return false;
  Shortest_Digits S;
  Find_Shortest(rd_Magnitude, S);
  int i_Exponent = 0;
  // After a carry the digit past the d-th is a 0 and is left unused.
  if (Round_Shortest(S, i_Digits, Buffer, i_Exponent) < 0) return false;
  E.i_Exponent = i_Exponent + 1;
  return true;
}

void Scientific_From_Exact(double rd_Magnitude, int i_Digits, char* Buffer,
                           Scientific_Digits& E) {
  const std::to_chars_result Result =
      std::to_chars(Buffer, Buffer + DIGIT_BUFFER_SIZE, rd_Magnitude,
                    std::chars_format::scientific, i_Digits - 1);
  const char* const End = Result.ptr;
  const char* Letter = Buffer;
  while (Letter != End && *Letter != 'e') ++Letter;
  // "d.ddd": move the first digit onto the point so that the digits run on.
  if (i_Digits > 1) {
    Buffer[1] = Buffer[0];
    E.Digits = Buffer + 1;
  } else {
    E.Digits = Buffer;
  }
  E.i_Exponent = 0;
  if (rd_Magnitude != 0.0 && End - Letter > 2) {
    // The text is not NUL-terminated: read "e+xx" / "e-xxx" up to End.
    std::from_chars(Letter + 2, End, E.i_Exponent);
    if (Letter[1] == '-') E.i_Exponent = -E.i_Exponent;
    ++E.i_Exponent;
  }
}

// Room for n more characters at the end of Out; the caller fills all of them.
char* Extend(std::string& Out, int n) {
  const std::size_t i_Start = Out.size();
  Out.resize(i_Start + static_cast<std::size_t>(n));
  return Out.data() + i_Start;
}

char* Put(char* p, char c, int n) {
  if (n > 0) {
    std::memset(p, c, static_cast<std::size_t>(n));
    p += n;
  }
  return p;
}

char* Put(char* p, const char* Text, int n) {
  if (n > 0) {
    std::memcpy(p, Text, static_cast<std::size_t>(n));
    p += n;
  }
  return p;
}

void Append_Fixed(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                  Decimal_Symbol Symbol, bool b_Exact_Only) {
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
  const double rd_Magnitude = std::fabs(rd_Value);
  char Buffer[DIGIT_BUFFER_SIZE];
  Fixed_Digits Digits;
  if (b_Exact_Only || !Fixed_From_Shortest(rd_Magnitude, i_Exact_Digits, Buffer, Digits))
    Fixed_From_Exact(rd_Magnitude, i_Exact_Digits, Buffer, Digits);
  const int i_Before = Digits.i_Integer;

  // The minus sign stays on -0.0 and on negatives that round to zero.
  const bool b_Minus = std::signbit(rd_Value);
  const int i_Sign = b_Minus ? 1 : 0;

  if (i_Width == 0) {
    if (Digits.b_Zero) {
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

  const int i_Padding = i_Digits - i_Exact_Digits;
  char* p = Extend(Out, i_Blanks + i_Sign + (b_Lead_Zero ? 1 : 0) + i_Before + 1 +
                            Digits.i_Fraction + i_Padding);
  p = Put(p, ' ', i_Blanks);
  if (b_Minus) *p++ = '-';
  if (b_Lead_Zero) *p++ = '0';
  p = Put(p, Digits.Integer, i_Before);
  *p++ = Decimal_Char(Symbol);
  p = Put(p, Digits.Fraction, Digits.i_Fraction);
  Put(p, '0', i_Padding);
}

void Append_Scientific(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                       Decimal_Symbol Symbol, bool b_Exact_Only) {
  if (i_Width < 0) i_Width = 0;
  if (i_Digits < 1) {
    Append_Stars(Out, i_Width);
    return;
  }
  if (!std::isfinite(rd_Value)) {
    Append_Non_Finite(Out, rd_Value, i_Width);
    return;
  }

  // d significant digits, exactly rounded (ties to even); significant digits
  // beyond MAX_SIGNIFICANT_DIGITS are zeros.
  const int i_Exact_Digits =
      i_Digits < MAX_SIGNIFICANT_DIGITS ? i_Digits : MAX_SIGNIFICANT_DIGITS;
  const double rd_Magnitude = std::fabs(rd_Value);
  char Buffer[DIGIT_BUFFER_SIZE];
  Scientific_Digits Digits;
  if (b_Exact_Only || !Scientific_From_Shortest(rd_Magnitude, i_Exact_Digits, Buffer, Digits))
    Scientific_From_Exact(rd_Magnitude, i_Exact_Digits, Buffer, Digits);
  const int i_Exponent = Digits.i_Exponent;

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

  const int i_Padding = i_Digits - i_Exact_Digits;
  char* p = Extend(Out, i_Blanks + i_Sign + (b_Lead_Zero ? 1 : 0) + 1 + i_Exact_Digits +
                            i_Padding + i_Exponent_Length);
  p = Put(p, ' ', i_Blanks);
  if (b_Minus) *p++ = '-';
  if (b_Lead_Zero) *p++ = '0';
  *p++ = Decimal_Char(Symbol);
  p = Put(p, Digits.Digits, i_Exact_Digits);
  p = Put(p, '0', i_Padding);
  Put(p, Exponent, i_Exponent_Length);
}

}  // namespace

void Append_Fw_d(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                 Decimal_Symbol Symbol) {
  Append_Fixed(Out, rd_Value, i_Width, i_Digits, Symbol, false);
}

void Append_Ew_d(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                 Decimal_Symbol Symbol) {
  Append_Scientific(Out, rd_Value, i_Width, i_Digits, Symbol, false);
}

namespace edit_descriptors_detail {

void Append_Fw_d_Exact(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                       Decimal_Symbol Symbol) {
  Append_Fixed(Out, rd_Value, i_Width, i_Digits, Symbol, true);
}

void Append_Ew_d_Exact(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                       Decimal_Symbol Symbol) {
  Append_Scientific(Out, rd_Value, i_Width, i_Digits, Symbol, true);
}

}  // namespace edit_descriptors_detail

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
