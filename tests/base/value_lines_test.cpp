// Tests of the report's value lines: label, "= " at column 56, value, unit.
#include "base/value_lines.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/fixed_text.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

// Everything `Write` leaves in a fresh report file.
std::string Report_Text(const std::function<void()>& Write,
                        Decimal_Symbol Symbol = Decimal_Symbol::Point) {
  Temp_Run_Folder Folder;
  const std::string Path = (Folder.Path() / "report.out").string();
  // EXPECT is used because the ASSERT macros return without a value, which a function returning a
  // string cannot do.
  EXPECT_TRUE(Run_Files.Report.Open(Path, Symbol));
  Write();
  // The file is closed before it is read back, and the read comes before Folder goes out of scope.
  Run_Files.Report.Close();
  return Folder.Read_File("report.out");
}

// n must not be negative: the cast would turn -1 into an enormous length.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(ValueLines, LabelEqualsAtColumnFiftySixValueAndUnit) {
  struct Line_Case {
    const char* Label;
    double rd_Value;
    const char* Unit;
    const char* After_Value;  // what follows the 12-character value
    Decimal_Symbol Symbol;
  };
  const Line_Case kCases[] = {
      {"Pile length", 12.5, "m   ", " m", Decimal_Symbol::Point},  // unit trimmed
      {"Area", 0.25, "", " ", Decimal_Symbol::Point},                // the blank stays
      {"Modulus", -3.0e7, "kPa", " kPa", Decimal_Symbol::Comma},
  };
  for (const Line_Case& c : kCases) {
    SCOPED_TRACE(c.Label);
    // The value field as Write_Real_Field writes it in 12 characters.
    std::string Field = Report_Text([&] { Write_Real_Field(c.rd_Value, 12); }, c.Symbol);
    // Twelve characters of value and the line end; the check also keeps pop_back off an empty
    // string.
    ASSERT_EQ(Field.size(), 13u);
    Field.pop_back();
    const std::string Label = c.Label;
    // "Pile length" has 11 characters, so 44 blanks follow and the equals sign lands at index 55.
    const std::string Expected = Label + Blanks(VALUE_COLUMN - 1 - static_cast<int>(Label.size())) +
                                 "= " + Field + c.After_Value + "\n";
    EXPECT_EQ(Report_Text([&] { Write_Value_Line(c.Label, c.rd_Value, c.Unit); }, c.Symbol),
              Expected);
    // Expected is built from VALUE_COLUMN itself, so this literal is what catches a change of that
    // constant.
    EXPECT_EQ(Expected.find('='), 55u);  // column 56
  }
}

TEST(ValueLines, SuffixStandsAndIntegerTakesItsWidth) {
  std::string Field = Report_Text([] { Write_Real_Field(2.0, 12); });
  Field.pop_back();
  // Unlike a unit, the suffix keeps its trailing blanks and gets no blank put before it.
  EXPECT_EQ(Report_Text([] { Write_Value_Line_Suffix("Ratio", 2.0, "  (of gross)  "); }),
            "Ratio" + Blanks(50) + "= " + Field + "  (of gross)  \n");
  // The 14-character label and 41 blanks make 55; after "= " the number 12 fills five places as
  // three blanks and two digits.
  EXPECT_EQ(Report_Text([] { Write_Integer_Value_Line("Number of bars", 12, 5); }),
            "Number of bars" + Blanks(41) + "=    12\n");
}

TEST(ValueLines, TrimmedDropsTrailingBlanksOnly) {
  EXPECT_EQ(Trimmed("  a b  "), "  a b");
  EXPECT_EQ(Trimmed("   "), "");
  Fixed_Text<8> Text;
  Text.Assign("ksi");
  EXPECT_EQ(Trimmed(Text), "ksi");
}

}  // namespace
