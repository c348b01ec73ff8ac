// Tests of the edit descriptors against the committed gfortran table, and of appending in place.
#include "engine/edit_descriptors.hpp"

#include <gtest/gtest.h>

#include <bit>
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
  // Kept whole so that a failing comparison can show its source row through SCOPED_TRACE.
  std::string Line;
  char Kind = ' ';
  // For kind X this is the number of blanks.
  int i_Width = 0;
  // Used by kinds F and E alone, yet Parse_Row requires an integer here for the other kinds too.
  int i_Digits = 0;
  Decimal_Symbol Symbol = Decimal_Symbol::Point;
  // Its reading depends on Kind: 16 hex digits for F and E, a decimal integer for I, the text
  // itself for A; X ignores it.
  std::string Value;
  std::string Field;
};

// The end pointer check makes the whole text count: "12" gives 12, while "12x", " 12" and an empty
// part are refused.
bool Parse_Int(std::string_view Text, int& Result) {
  const std::from_chars_result r = std::from_chars(Text.data(), Text.data() + Text.size(), Result);
  return r.ec == std::errc{} && r.ptr == Text.data() + Text.size();
}

// Splits a row into its six bar-terminated parts; false for a malformed row.
bool Parse_Row(const std::string& Line, Table_Row& Row) {
  // Views into Line, copied into the row's own strings below because the caller reuses its line
  // buffer.
  std::string_view Parts[6];
  std::size_t Start = 0;
  // Each part must end in a bar, so blanks at the end of FIELD survive and whatever follows the
  // sixth bar is ignored.
  for (std::string_view& Part : Parts) {
    const std::size_t Bar = Line.find('|', Start);
    if (Bar == std::string::npos) return false;
    Part = std::string_view(Line).substr(Start, Bar - Start);
    Start = Bar + 1;
  }
  // The size test comes first because Parts[0][0] is read below and an empty part has no first
  // character.
  if (Parts[0].size() != 1 || (Parts[3] != "P" && Parts[3] != "C")) return false;
  Row.Line = Line;
  Row.Kind = Parts[0][0];
  Row.Symbol = Parts[3] == "C" ? Decimal_Symbol::Comma : Decimal_Symbol::Point;
  Row.Value = Parts[4];
  Row.Field = Parts[5];
  // On failure the row is already partly filled; Read_Table discards it.
  return Parse_Int(Parts[1], Row.i_Width) && Parse_Int(Parts[2], Row.i_Digits);
}

// A missing file yields no rows, which the row count assertion in the test then catches. A
// malformed row fails the test but reading goes on.
std::vector<Table_Row> Read_Table() {
  std::vector<Table_Row> Rows;
  std::ifstream File(QUARN_SOURCE_DIR "/tests/engine/data/edit_descriptor_table.txt");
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
  // Exactly 16 digits, with no 0x prefix: 3FF0000000000000 is 1.0, and a row that lost a digit
  // would otherwise parse as a different number.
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
    // The mask keeps the index within the 128 counters for any byte.
    ++i_Count[static_cast<unsigned char>(Row.Kind) & 127];
    switch (Row.Kind) {
      case 'F':
      case 'E': {
        double rd_Value = 0.0;
        // A fatal assertion leaves the whole test, so the rows after an unreadable value are not
        // compared.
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
  // Without this check a table lacking one kind would pass with that descriptor untested.
  for (const char Kind : {'F', 'E', 'I', 'A', 'X'}) {
    EXPECT_GT(i_Count[static_cast<int>(Kind)], 0) << "no rows of kind " << Kind;
  }
}

// Values whose digits reach past the tables: long exact fractions and
// significands beyond what a double holds are zeros, not noise.
TEST(EditDescriptors, PadsDigitsBeyondExactValue) {
  const double rd_Smallest = std::numeric_limits<double>::denorm_min();
  const std::string Fixed = Format_F(rd_Smallest, 0, 1100);
  // Width 0 drops the leading zero: one point plus 1100 digits. Index k of the string is therefore
  // fraction digit k.
  ASSERT_EQ(Fixed.size(), 1101u);
  EXPECT_EQ(Fixed.substr(0, 4), ".000");
  // 2**-1074 = 4.940656...e-324: 1074 fraction digits, the last one a 5.
  EXPECT_EQ(Fixed.substr(324, 6), "494065");
  EXPECT_EQ(Fixed[1074], '5');
  // Indices 1075 to 1100 are the 26 digits past the exact value.
  EXPECT_EQ(Fixed.substr(1075), std::string(26, '0'));

  const std::string Exp = Format_E(0.5, 0, 900);
  EXPECT_EQ(Exp, "0." + std::string("5") + std::string(899, '0'));
}

TEST(EditDescriptors, AppendsInPlaceWithoutReallocating) {
  std::string Line = "x";
  Line.reserve(4096);
  // The address stays the same only while the appends fit the reserved capacity; it is compared
  // again after the last one.
  const char* const Data = Line.data();

  Append_Iw(Line, -42, 6);
  // The magnitude of this value does not fit in a long long, so negating it first would overflow.
  Append_Iw(Line, std::numeric_limits<long long>::min(), 0);
  Append_Fw_d(Line, -1234.5678, 12, 3, Decimal_Symbol::Comma);
  Append_Fw_d(Line, std::numeric_limits<double>::max(), 0, 3, Decimal_Symbol::Point);
  // "-Infinity" has nine characters and fills the width exactly.
  Append_Fw_d(Line, -std::numeric_limits<double>::infinity(), 9, 2, Decimal_Symbol::Point);
  // The significand lies between 0.1 and 1, so the exponent becomes -99; the 11 characters get one
  // leading blank.
  Append_Ew_d(Line, 1.23456e-100, 12, 5, Decimal_Symbol::Point);
  Append_Ew_d(Line, 6.02214076e23, 0, 4, Decimal_Symbol::Comma);
  // A narrower field keeps the leftmost characters, "abc"; the wider one below pads on the left,
  // five blanks and then "abc".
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

}  // namespace
