// Edit descriptors of report, message and plot lines: Iw, I0, Fw.d, F0.d, Ew.d, E0.d, A, Aw, nX.
#include "base/edit_descriptors.hpp"

#include "base/edit_descriptors_detail.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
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
// slow. Most report and plot fields keep at most 15 significant digits at a
// position 10^j with |j| <= 22, and for those the rounding is decided with
// plain double arithmetic, exactly:
//  - 10^k is an exact double for 0 <= k <= 22, so x * 10^-j (or x / 10^j)
//    is one correctly rounded operation: y is within half an ulp of the exact
//    scaled value q. Below 2^51 that ulp is at most 1/4, so q lies in
//    [N0 - 1/8, N0 + 9/8) with N0 = floor(y), and the integer nearest q is
//    N0 or N0 + 1 as q is below or above N0 + 1/2.
//  - The sign of q - (N0 + 1/2) is exact: it is the sign of
//    fma(x, 10^-j, -(N0 + 1/2)), or of x - (N0 + 1/2) * 10^j, one rounding of
//    an exact product and sum; rounding keeps the sign, and the exact value
//    is a multiple of a representable power of two, so it never rounds to a
//    zero it is not. Zero is an exact tie: the even integer wins.
//  - Ew.d needs the decimal exponent e = floor(log10 x) exactly: the binary
//    exponent leaves two candidates, and x >= 10^(e+1) is again an exact
//    comparison (directly, or as the sign of fma(x, 10^-(e+1), -1)).
// The digits of the integer N are then the field's digits: Fw.d scales by
// 10^d; Ew.d scales to d digits, and N = 10^d (9.995 to 0.100E+02) is a carry
// into the exponent. Everything else keeps the exact conversion: more than
// 22 fraction digits, scaled values of 2^51 (about 15 digits) or more, Ew.d
// with d > 15 or an exponent far from 0, and subnormals in Ew.d.
// ---------------------------------------------------------------------------

constexpr int MAX_EXACT_POWER = 22;  // 10^22 is the largest power of ten a double holds exactly
constexpr double EXACT_POWER_OF_TEN[MAX_EXACT_POWER + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr double MAX_SCALED = 0x1p51;  // scaled values below this have an ulp <= 1/4
constexpr int MAX_FAST_DIGITS = 15;    // significant digits an Ew.d field may keep here

// The integer nearest x * 10^k, ties to even, for x >= 0 and |k| <= 22.
// False when the scaled value is not below MAX_SCALED.
bool Round_Scaled(double rd_Magnitude, int k, long long& i_Nearest) {
  const double rd_Power = EXACT_POWER_OF_TEN[k >= 0 ? k : -k];
  const double y = k >= 0 ? rd_Magnitude * rd_Power : rd_Magnitude / rd_Power;
  if (!(y < MAX_SCALED)) return false;
  const long long i_Floor = static_cast<long long>(y);
  const double rd_Half = static_cast<double>(i_Floor) + 0.5;
  // The sign of x * 10^k - (N0 + 1/2), exactly.
  const double rd_Above = k >= 0 ? std::fma(rd_Magnitude, rd_Power, -rd_Half)
                                 : -std::fma(rd_Half, rd_Power, -rd_Magnitude);
  i_Nearest = i_Floor;
  if (rd_Above > 0.0 || (rd_Above == 0.0 && (i_Floor & 1) != 0)) ++i_Nearest;
  return true;
}

// x >= 10^k, exactly, for |k| <= 22.
bool Is_At_Least_Power_Of_Ten(double rd_Magnitude, int k) {
  if (k >= 0) return rd_Magnitude >= EXACT_POWER_OF_TEN[k];
  return std::fma(rd_Magnitude, EXACT_POWER_OF_TEN[-k], -1.0) >= 0.0;
}

constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimal digits of N > 0 written backwards so that they end just
// before End; returns where they start.
char* Write_Digits_Before(char* End, unsigned long long i_Value) {
  while (i_Value >= 100) {
    End -= 2;
    std::memcpy(End, DIGIT_PAIRS + 2 * (i_Value % 100), 2);
    i_Value /= 100;
  }
  if (i_Value >= 10) {
    End -= 2;
    std::memcpy(End, DIGIT_PAIRS + 2 * i_Value, 2);
  } else {
    *--End = static_cast<char>('0' + i_Value);
  }
  return End;
}

// The exactly rounded digits of |v| with a given number of fraction digits.
struct Fixed_Digits {
  const char* Integer;   // digits before the point; none when that part is 0
  int i_Integer;
  const char* Fraction;  // the fraction digits, as many as asked for
  int i_Fraction;
  bool b_Zero;           // every digit is 0
};

// By scaling, into Buffer; false where the exact conversion must decide
// (see above). rd_Magnitude >= 0.
bool Fixed_By_Scaling(double rd_Magnitude, int i_Fraction, char* Buffer, Fixed_Digits& F) {
  if (i_Fraction > MAX_EXACT_POWER) return false;
  long long i_Scaled = 0;  // |v| * 10^d rounded
  if (!Round_Scaled(rd_Magnitude, i_Fraction, i_Scaled)) return false;
  // The digits of the rounded value, ending at Buffer + 32 (|v| * 10^d < 2^51
  // has at most 16 digits; the fraction at most 22), then zeros in front up
  // to the d fraction digits.
  char* const End = Buffer + 32;
  char* First = i_Scaled == 0 ? End : Write_Digits_Before(End, static_cast<unsigned long long>(i_Scaled));
  const int n = static_cast<int>(End - First);
  if (n < i_Fraction) {
    First -= i_Fraction - n;
    std::memset(First, '0', static_cast<std::size_t>(i_Fraction - n));
  }
  F.Integer = First;
  F.i_Integer = n > i_Fraction ? n - i_Fraction : 0;
  F.Fraction = First + F.i_Integer;
  F.i_Fraction = i_Fraction;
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

bool Scientific_By_Scaling(double rd_Magnitude, int i_Digits, char* Buffer,
                           Scientific_Digits& E) {
  if (i_Digits > MAX_FAST_DIGITS) return false;
  E.Digits = Buffer;
  if (rd_Magnitude == 0.0) {
    std::memset(Buffer, '0', static_cast<std::size_t>(i_Digits));
    E.i_Exponent = 0;
    return true;
  }
  if (rd_Magnitude < std::numeric_limits<double>::min()) return false;
  // x in [2^(b-1), 2^b): floor(log10 x) is floor((b-1) log10 2) or one more
  // (78913 / 2^18 is log10 2 to within 8e-7). Both candidates are checked exactly.
  const int b = static_cast<int>((std::bit_cast<std::uint64_t>(rd_Magnitude) >> 52) & 0x7FF) - 1022;
  int i_Decimal = ((b - 1) * 78913) >> 18;
  if (i_Decimal < -MAX_EXACT_POWER || i_Decimal + 1 > MAX_EXACT_POWER) return false;
  if (Is_At_Least_Power_Of_Ten(rd_Magnitude, i_Decimal + 1)) {
    ++i_Decimal;
  } else if (!Is_At_Least_Power_Of_Ten(rd_Magnitude, i_Decimal)) {
    return false;
  }
  // x * 10^k in [10^(d-1), 10^d): its nearest integer holds the d digits.
  const int k = i_Digits - 1 - i_Decimal;
  if (k < -MAX_EXACT_POWER || k > MAX_EXACT_POWER) return false;
  long long i_Scaled = 0;
  if (!Round_Scaled(rd_Magnitude, k, i_Scaled)) return false;
  if (i_Scaled == static_cast<long long>(EXACT_POWER_OF_TEN[i_Digits])) {
    i_Scaled /= 10;  // rounded up to the next power of ten
    ++i_Decimal;
  }
  E.Digits = Write_Digits_Before(Buffer + i_Digits, static_cast<unsigned long long>(i_Scaled));
  E.i_Exponent = i_Decimal + 1;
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
  if (b_Exact_Only || !Fixed_By_Scaling(rd_Magnitude, i_Exact_Digits, Buffer, Digits))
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
  if (b_Exact_Only || !Scientific_By_Scaling(rd_Magnitude, i_Exact_Digits, Buffer, Digits))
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

void Append_Printable(std::string& Out, std::string_view Text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char Each : Text) {
    const unsigned char u = static_cast<unsigned char>(Each);
    if (Each == '\\') {
      Out += "\\\\";
    } else if (u >= 0x20 && u <= 0x7E) {
      Out += Each;
    } else {
      Out += "\\x";
      Out += kHex[u >> 4];
      Out += kHex[u & 0x0F];
    }
  }
}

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

std::string Left_Adjusted(std::string_view Field) {
  const std::size_t i_First = Field.find_first_not_of(' ');
  return i_First == std::string_view::npos ? std::string() : std::string(Field.substr(i_First));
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
