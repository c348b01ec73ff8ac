// Tests of the edit descriptors against the committed gfortran table, and of appending in place.
#include "base/edit_descriptors.hpp"

#include "base/edit_descriptors_detail.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One row of tools/edit_descriptor_table output: KIND|W|D|DEC|VALUE|FIELD| comment
struct Table_Row {
  std::string Line;
  char Kind = ' ';
  int i_Width = 0;
  int i_Digits = 0;
  Decimal_Symbol Symbol = Decimal_Symbol::Point;
  std::string Value;
  std::string Field;
};

bool Parse_Int(std::string_view Text, int& Result) {
  const std::from_chars_result r = std::from_chars(Text.data(), Text.data() + Text.size(), Result);
  return r.ec == std::errc{} && r.ptr == Text.data() + Text.size();
}

// Splits a row into its six bar-terminated parts; false for a malformed row.
bool Parse_Row(const std::string& Line, Table_Row& Row) {
  std::string_view Parts[6];
  std::size_t Start = 0;
  for (std::string_view& Part : Parts) {
    const std::size_t Bar = Line.find('|', Start);
    if (Bar == std::string::npos) return false;
    Part = std::string_view(Line).substr(Start, Bar - Start);
    Start = Bar + 1;
  }
  if (Parts[0].size() != 1 || (Parts[3] != "P" && Parts[3] != "C")) return false;
  Row.Line = Line;
  Row.Kind = Parts[0][0];
  Row.Symbol = Parts[3] == "C" ? Decimal_Symbol::Comma : Decimal_Symbol::Point;
  Row.Value = Parts[4];
  Row.Field = Parts[5];
  return Parse_Int(Parts[1], Row.i_Width) && Parse_Int(Parts[2], Row.i_Digits);
}

std::vector<Table_Row> Read_Table() {
  std::vector<Table_Row> Rows;
  std::ifstream File(QUARN_SOURCE_DIR "/tests/base/data/edit_descriptor_table.txt");
  std::string Line;
  while (std::getline(File, Line)) {
    if (Line.empty() || Line[0] == '#') continue;
    Table_Row Row;
    if (!Parse_Row(Line, Row)) {
      ADD_FAILURE() << "malformed table row: " << Line;
      continue;
    }
    Rows.push_back(Row);
  }
  return Rows;
}

// The table gives reals as their IEEE bits, so every value is the one gfortran wrote.
bool Parse_Bits(std::string_view Hex, double& Result) {
  std::uint64_t Bits = 0;
  const std::from_chars_result r = std::from_chars(Hex.data(), Hex.data() + Hex.size(), Bits, 16);
  if (r.ec != std::errc{} || r.ptr != Hex.data() + Hex.size() || Hex.size() != 16) return false;
  Result = std::bit_cast<double>(Bits);
  return true;
}

TEST(EditDescriptors, MatchesGfortranTable) {
  const std::vector<Table_Row> Rows = Read_Table();
  ASSERT_GT(Rows.size(), 1000u) << "table missing or truncated";

  int i_Count[128] = {};
  for (const Table_Row& Row : Rows) {
    SCOPED_TRACE(Row.Line);
    ++i_Count[static_cast<unsigned char>(Row.Kind) & 127];
    switch (Row.Kind) {
      case 'F':
      case 'E': {
        double rd_Value = 0.0;
        ASSERT_TRUE(Parse_Bits(Row.Value, rd_Value));
        const std::string Got =
            Row.Kind == 'F' ? Format_F(rd_Value, Row.i_Width, Row.i_Digits, Row.Symbol)
                            : Format_E(rd_Value, Row.i_Width, Row.i_Digits, Row.Symbol);
        EXPECT_EQ(Got, Row.Field);
        break;
      }
      case 'I': {
        long long i_Value = 0;
        const std::from_chars_result r =
            std::from_chars(Row.Value.data(), Row.Value.data() + Row.Value.size(), i_Value);
        ASSERT_TRUE(r.ec == std::errc{});
        EXPECT_EQ(Format_I(i_Value, Row.i_Width), Row.Field);
        break;
      }
      case 'A': {
        std::string Got;
        Append_Aw(Got, Row.Value, Row.i_Width);
        EXPECT_EQ(Got, Row.Field);
        break;
      }
      case 'X': {
        std::string Got;
        Append_Blanks(Got, Row.i_Width);
        EXPECT_EQ(Got, Row.Field);
        break;
      }
      default:
        ADD_FAILURE() << "unknown descriptor kind";
    }
  }
  for (const char Kind : {'F', 'E', 'I', 'A', 'X'}) {
    EXPECT_GT(i_Count[static_cast<int>(Kind)], 0) << "no rows of kind " << Kind;
  }
}

// Values whose digits reach past the tables: long exact fractions and
// significands beyond what a double holds are zeros, not noise.
TEST(EditDescriptors, PadsDigitsBeyondExactValue) {
  const double rd_Smallest = std::numeric_limits<double>::denorm_min();
  const std::string Fixed = Format_F(rd_Smallest, 0, 1100);
  ASSERT_EQ(Fixed.size(), 1101u);
  EXPECT_EQ(Fixed.substr(0, 4), ".000");
  // 2**-1074 = 4.940656...e-324: 1074 fraction digits, the last one a 5.
  EXPECT_EQ(Fixed.substr(324, 6), "494065");
  EXPECT_EQ(Fixed[1074], '5');
  EXPECT_EQ(Fixed.substr(1075), std::string(26, '0'));

  const std::string Exp = Format_E(0.5, 0, 900);
  EXPECT_EQ(Exp, "0." + std::string("5") + std::string(899, '0'));
}

// The shortest text that reads back as the same double: fixed or
// exponential, whichever is shorter (fixed on a tie), the decimal symbol of
// the file, and the texts of the F fields for the values that are not finite.
TEST(FormatShortest, WritesTheShortestTextThatReadsBack) {
  struct Shortest_Case {
    double rd_Value;
    Decimal_Symbol Symbol;
    const char* Expected;
  };
  const double kInf = std::numeric_limits<double>::infinity();
  const Shortest_Case kCases[] = {
      {0.1, Decimal_Symbol::Point, "0.1"},
      {12.0, Decimal_Symbol::Point, "12"},
      {-0.25, Decimal_Symbol::Point, "-0.25"},
      {56.25, Decimal_Symbol::Comma, "56,25"},
      {15.0, Decimal_Symbol::Comma, "15"},
      {1.0 / 3.0, Decimal_Symbol::Point, "0.3333333333333333"},
      {100.0, Decimal_Symbol::Point, "100"},    // 3 characters against 5 for 1e+02
      {1.0e5, Decimal_Symbol::Point, "1e+05"},  // 5 against 6 for 100000
      {0.001, Decimal_Symbol::Point, "0.001"},  // a tie with 1e-03: fixed
      {1.0e-4, Decimal_Symbol::Point, "1e-04"},
      {-1.0e25, Decimal_Symbol::Comma, "-1e+25"},
      {2.5e-7, Decimal_Symbol::Comma, "2,5e-07"},
      {-0.0, Decimal_Symbol::Point, "-0"},
      {std::numeric_limits<double>::denorm_min(), Decimal_Symbol::Point, "5e-324"},
      {std::numeric_limits<double>::max(), Decimal_Symbol::Point, "1.7976931348623157e+308"},
      {kInf, Decimal_Symbol::Point, "Infinity"},
      {-kInf, Decimal_Symbol::Comma, "-Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), Decimal_Symbol::Point, "NaN"},
  };
  for (const Shortest_Case& c : kCases) {
    SCOPED_TRACE(c.Expected);
    const std::string Text = Format_Shortest(c.rd_Value, c.Symbol);
    EXPECT_EQ(Text, c.Expected);
    if (!std::isfinite(c.rd_Value)) continue;
    // Read back (with a point) it is the same double.
    std::string Pointed = Text;
    for (char& ch : Pointed)
      if (ch == ',') ch = '.';
    double rd_Read = 0.0;
    std::from_chars(Pointed.data(), Pointed.data() + Pointed.size(), rd_Read);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(rd_Read), std::bit_cast<std::uint64_t>(c.rd_Value));
  }
}

TEST(EditDescriptors, AppendsInPlaceWithoutReallocating) {
  std::string Line = "x";
  Line.reserve(4096);
  const char* const Data = Line.data();

  Append_Iw(Line, -42, 6);
  Append_Iw(Line, std::numeric_limits<long long>::min(), 0);
  Append_Fw_d(Line, -1234.5678, 12, 3, Decimal_Symbol::Comma);
  Append_Fw_d(Line, std::numeric_limits<double>::max(), 0, 3, Decimal_Symbol::Point);
  Append_Fw_d(Line, -std::numeric_limits<double>::infinity(), 9, 2, Decimal_Symbol::Point);
  Append_Ew_d(Line, 1.23456e-100, 12, 5, Decimal_Symbol::Point);
  Append_Ew_d(Line, 6.02214076e23, 0, 4, Decimal_Symbol::Comma);
  Append_Aw(Line, "abcdef", 3);
  Append_Aw(Line, "abc", 8);
  Append_Blanks(Line, 5);

  EXPECT_EQ(Line.data(), Data);
  // Each field written by hand from the Fortran rules; the F0.3 of the
  // largest double is its 309 exact integer digits.
  const std::string Huge_Digits =
      "17976931348623157081452742373170435679807056752584499659891747680315726078"
      "00285387605895586327668781715404589535143824642343213268894641827684675467"
      "03537516986049910576551282076245490090389328944075868508455133942304583236"
      "90322294816580855933212334827479782620414472316873817718091929988125040402"
      "6184124858368";
  EXPECT_EQ(Line, "x   -42-9223372036854775808   -1234,568" + Huge_Digits +
                      ".000-Infinity 0.12346E-99" + "0,6022E+24abc     abc     ");
}

// Fw.d and Ew.d take their digits from the shortest round-trip digits where
// those decide the rounding; the exact path must give the same characters.
// The widths and digits are those of the report and plot fields, plus a
// minimal-width form and a wide one that shows every digit.
class Fast_Digit_Check {
 public:
  void Check(double rd_Value) {
    ++i_Values;
    for (int d = 0; d <= 10; ++d) {
      for (const int w : {0, 9, 12, 15, 40}) {
        Compare('F', rd_Value, w, d, Decimal_Symbol::Point);
      }
    }
    for (int d = 1; d <= 16; ++d) {
      for (const int w : {0, 14, 40}) {
        Compare('E', rd_Value, w, d, Decimal_Symbol::Point);
      }
    }
    Compare('F', rd_Value, 12, 4, Decimal_Symbol::Comma);
    Compare('E', rd_Value, 15, 7, Decimal_Symbol::Comma);
  }

  // Values and the neighbouring doubles on both sides.
  void Check_With_Neighbours(double rd_Value) {
    Check(rd_Value);
    Check(std::nextafter(rd_Value, 0.0));
    Check(std::nextafter(rd_Value, 2.0 * rd_Value + 1.0));
    Check(-rd_Value);
  }

  int Values() const { return i_Values; }
  int Failures() const { return i_Failures; }

 private:
  void Compare(char Kind, double rd_Value, int w, int d, Decimal_Symbol Symbol) {
    Fast.clear();
    Exact.clear();
    if (Kind == 'F') {
      Append_Fw_d(Fast, rd_Value, w, d, Symbol);
      edit_descriptors_detail::Append_Fw_d_Exact(Exact, rd_Value, w, d, Symbol);
    } else {
      Append_Ew_d(Fast, rd_Value, w, d, Symbol);
      edit_descriptors_detail::Append_Ew_d_Exact(Exact, rd_Value, w, d, Symbol);
    }
    if (Fast != Exact && ++i_Failures <= 20) {
      char Bits[17] = {};
      std::to_chars(Bits, Bits + 16, std::bit_cast<std::uint64_t>(rd_Value), 16);
      ADD_FAILURE() << Kind << w << '.' << d << " of " << rd_Value << " (bits " << Bits
                    << "): \"" << Fast << "\", exact \"" << Exact << '"';
    }
  }

  std::string Fast;
  std::string Exact;
  int i_Values = 0;
  int i_Failures = 0;
};

// Values that sit on or next to a rounding decision: carries through nines,
// halves at each digit position (exact binary ties and their decimal
// neighbours), powers of ten, and the ends of the double range.
TEST(EditDescriptors, FastDigitsMatchExactOnRoundingEdges) {
  Fast_Digit_Check Check;
  for (const double rd_Value :
       {0.0, -0.0, 1.0, 0.5, 1.5, 2.5, 0.125, 0.375, 9.995, 9.9999995, 0.00049999999,
        0.0005, 0.00050000001, 99.95, 999999.5, 0.9999999999999999, 1234.5678, 6.02214076e23,
        1.0e-300, 1.0e300, 2.2250738585072014e-308, 1.7976931348623157e308,
        std::numeric_limits<double>::denorm_min(), 4.9406564584124654e-320, 1.0e-25,
        123456789012345.6, 999999999999999.9, 0.1 + 0.2}) {
    Check.Check_With_Neighbours(rd_Value);
  }
  for (int i_Power = -30; i_Power <= 30; ++i_Power) {
    const double rd_Ten = std::pow(10.0, i_Power);
    Check.Check_With_Neighbours(rd_Ten);
    // Halfway above a run of nines at each digit position: 0.95, 9.5, 99.95, ...
    for (int k = 1; k <= 16; ++k) {
      const double rd_Nines = rd_Ten * (1.0 - std::pow(10.0, -k) / 2.0);
      Check.Check_With_Neighbours(rd_Nines);
      Check.Check_With_Neighbours(rd_Ten * (1.0 + 5.0 * std::pow(10.0, -k)));
    }
  }
  // Exact binary ties m + j/2^k: the last kept digit decides (ties to even).
  for (int m = 0; m <= 40; ++m) {
    for (int k = 1; k <= 12; ++k) {
      for (int j = 1; j < (1 << k) && j < 64; j += 2) {
        Check.Check_With_Neighbours(m + std::ldexp(static_cast<double>(j), -k));
        Check.Check_With_Neighbours((m + std::ldexp(static_cast<double>(j), -k)) * 1024.0);
      }
    }
  }
  EXPECT_GT(Check.Values(), 10000);
  EXPECT_EQ(Check.Failures(), 0);
}

// Pseudo-random doubles (fixed seed) in several magnitude ranges, and numbers
// just below and above the midpoints of the grid a field rounds to.
TEST(EditDescriptors, FastDigitsMatchExactOnRandomValues) {
  std::uint64_t State = 0x9E3779B97F4A7C15ull;
  const auto Next = [&State] {
    // splitmix64
    std::uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  Fast_Digit_Check Check;
  // Any bit pattern: every magnitude, subnormals included.
  for (int i = 0; i < 3000; ++i) {
    const double rd_Value = std::bit_cast<double>(Next());
    if (std::isfinite(rd_Value)) Check.Check(rd_Value);
  }
  // A random significand with an exponent of two in each range, as report
  // values run: 2^-40 (1e-12) .. 2^40 (1e12), and the far ends.
  for (const int i_Low : {-1022, -100, -40, -10, 0, 10, 40, 100, 1000}) {
    for (int i = 0; i < 1500; ++i) {
      const std::uint64_t Bits = Next();
      const int i_Exponent = i_Low + static_cast<int>((Bits >> 52) % 24);
      const double rd_Value = std::ldexp(
          1.0 + static_cast<double>(Bits & ((1ull << 52) - 1)) * 0x1p-52, i_Exponent);
      if (std::isfinite(rd_Value)) Check.Check(rd_Value);
    }
  }
  // Midpoints of p-digit grids: (m + 1/2) x 10^-k with a random m of 1..15
  // digits, and the doubles around them.
  for (int i = 0; i < 2500; ++i) {
    const std::uint64_t Bits = Next();
    const int i_Digits = 1 + static_cast<int>(Bits % 15);
    const int i_Scale = static_cast<int>((Bits >> 8) % 24) - 12;
    const double rd_Mantissa =
        static_cast<double>((Bits >> 16) % static_cast<std::uint64_t>(std::pow(10.0, i_Digits)));
    const double rd_Value = (rd_Mantissa + 0.5) * std::pow(10.0, i_Scale);
    Check.Check_With_Neighbours(rd_Value);
  }
  EXPECT_GT(Check.Values(), 20000);
  EXPECT_EQ(Check.Failures(), 0);
}

}  // namespace
