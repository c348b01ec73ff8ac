// Edit descriptors of report, message and plot lines: Iw, I0, Fw.d, F0.d, Ew.d, E0.d, A, Aw, nX.
#pragma once

#include <string>
#include <string_view>

// The decimal symbol of an output file: the report and the run-message file
// follow the caller's choice, every other file always uses a point.
enum class Decimal_Symbol { Point, Comma };

// Each Append_ routine appends exactly one field to `Out` and allocates nothing
// when `Out` already has the capacity. Fields that cannot hold the value are
// written as w asterisks, as a Fortran edit descriptor would. A negative width
// counts as 0 (minimal width) for I, F and E. Numbers are rounded from their
// exact binary value, an exact tie to the even digit (0.125 in F5.2 is " 0.12",
// 2.5 in F3.0 is " 2."). Negative zero, and a negative value that rounds to
// zero, keep the minus sign (-0.001 in F6.2 is " -0.00").
//
// Iw: the integer right-justified in w characters; w = 0 is I0 (minimal width).
void Append_Iw(std::string& Out, long long i_Value, int i_Width);

// Fw.d: fixed point with d digits after the decimal symbol in w characters;
// w = 0 is F0.d (minimal width). The leading zero before the decimal symbol is
// dropped when the field has no room for it, and always in F0.d (".50"); F0.d
// of a zero is "0." for d = 0. F1.d is always "*". Infinities print as
// "Infinity" (or "Inf" when the field is narrower than 8 / 9 with a sign;
// "-Inf" needs 4), NaN as "NaN", right-justified; F0.d gives "Inf", "-Inf",
// "NaN". A negative d gives w asterisks.
void Append_Fw_d(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                 Decimal_Symbol Symbol);

// Ew.d: 0.ddddE+xx in w characters, d significant digits; an exponent of three
// digits drops the letter E (0.ddddd+100); the leading zero is dropped when the
// field has no room for it; zero is 0.000E+00. Infinities and NaN as for Fw.d.
// w = 0 is E0.d: leading zero, the exponent in as few digits as it needs after
// the letter (0.150E+1, 0.100E+101), and no exponent when it is 0 (0.500).
// d < 1 is no E field and gives w asterisks.
void Append_Ew_d(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                 Decimal_Symbol Symbol);

// A / Aw: the text in its full length (i_Width < 0), or in w characters: a longer
// text keeps its first w characters, a shorter one is right-justified.
void Append_Aw(std::string& Out, std::string_view Text, int i_Width);

// nX: n blanks (nothing for n < 1).
void Append_Blanks(std::string& Out, int n);

// A text as read from a file, shown on one line: a character from blank to
// tilde stands as it is, a backslash is doubled, and every other byte (tab,
// carriage return, other control characters, bytes above 127) is written
// \xHH with two upper-case hexadecimal digits. So nothing in the text can
// break or colour the line it stands on, and the text can be told back.
void Append_Printable(std::string& Out, std::string_view Text);

// Fw.d, or where the value does not fit, Fw.(d-1) and so on down to Fw.0: a
// value that fits Fw.d is written exactly as Fw.d. Returns false, with Out
// unchanged, when even Fw.0 would be asterisks.
bool Append_Fw_d_That_Fits(std::string& Out, double rd_Value, int i_Width, int i_Digits,
                           Decimal_Symbol Symbol);

// One field's buffer for callers that format a field before placing it:
// returned empty, reserved once, so that formatting allocates nothing. Hold
// it only until the field is placed.
std::string& Scratch_Field();

// Convenience forms that return the field, for tests and one-off texts.
std::string Format_I(long long i_Value, int i_Width);
std::string Format_F(double rd_Value, int i_Width, int i_Digits,
                     Decimal_Symbol Symbol = Decimal_Symbol::Point);
std::string Format_E(double rd_Value, int i_Width, int i_Digits,
                     Decimal_Symbol Symbol = Decimal_Symbol::Point);
// A right-adjusted field without its leading blanks, as a number reads in
// running text ("6.00000" from F40.5); a field of blanks gives "".
std::string Left_Adjusted(std::string_view Field);

// The shortest text that reads back as the same double ("0.1", "12", "-1e+25"),
// with the given decimal symbol: error details that name a value as read.
// Infinities and NaN as for Fw.d ("Infinity", "-Infinity", "NaN").
std::string Format_Shortest(double rd_Value, Decimal_Symbol Symbol);
