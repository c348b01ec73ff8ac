// Tests of the soil-type texts that the soil code rows write into report fields.
#include "input/soil_code_traits.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/run_files.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

// The one line that `Write` leaves open in a fresh report file, without its
// line end. Fails when the routine ended a line itself.
std::string Open_Line(const std::function<void()>& Write) {
  Temp_Run_Folder Folder;
  const std::string Path = (Folder.Path() / "report.out").string();
  EXPECT_TRUE(Run_Files.Report.Open(Path, Decimal_Symbol::Point));
  Write();
  // The routines under test print to the global report and the text is read back by path, so the
  // report has to be closed first; text still held by the open stream could be missing from the
  // file.
  Run_Files.Report.Close();
  std::string Text = Folder.Read_File("report.out");
  EXPECT_FALSE(Text.empty());
  // EXPECT_FALSE records a failure but lets the function run on, so this return keeps pop_back()
  // below away from an empty string, where it is undefined.
  if (Text.empty()) return Text;
  // The first line end must also be the last character. A routine that ended its own line would
  // put one earlier, and a text with no line end gives npos, which fails as well.
  EXPECT_EQ(Text.find('\n'), Text.size() - 1) << "the routine ended a line";
  Text.pop_back();
  return Text;
}

// n must not be negative: the cast to an unsigned size would turn it into a huge length.
std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

TEST(SoilTypeHeading, NineteenCharacterLines) {
  struct Heading_Case {
    int k;
    const char* Line1;
    const char* Line2;
  };
  const Heading_Case kCases[] = {
      { 1, "       Soft        ", "       Clay        "},
      { 2, "     Soft Clay     ", "with User-defined J"},
      { 3, "    Stiff Clay     ", "  with Free Water  "},
      { 4, "    Stiff Clay     ", "  w/o Free Water   "},
      { 5, "  Stiff Clay w/o   ", "Free Water, using k"},
      { 6, "       Sand        ", "  (Reese, et al.)  "},
      { 7, "       API         ", "       Sand        "},
      { 8, "     Liquefied     ", "       Sand        "},
      { 9, "     Liq. Sand     ", "    Hybrid Model   "},
      {10, "       Weak        ", "       Rock        "},
      {11, "    Strong Rock    ", " (Vuggy Limestone) "},
      {12, "     Piedmont      ", "   Residual Soil   "},
      {13, "      Massive      ", "       Rock        "},
      {14, "       Loess       ", "                   "},
      {15, "     Cemented      ", "       Silt        "},
      {16, "      Elastic      ", "      Subgrade     "},
      {17, "     User Input    ", "     p-y Curves    "},
      // Outside 1..17 (a frozen-soil layer is type 18): blanks of the width.
      { 0, "                   ", "                   "},
      {18, "                   ", "                   "},
  };
  for (const Heading_Case& c : kCases) {
    SCOPED_TRACE("soil type " + std::to_string(c.k));
    // The two heading lines come from separate routines, and each is captured in a report of its
    // own; in one file they would run together on the same open line.
    const std::string Line1 = Open_Line([&] { Write_Soil_Type_Heading1(c.k); });
    const std::string Line2 = Open_Line([&] { Write_Soil_Type_Heading2(c.k); });
    EXPECT_EQ(Line1, c.Line1);
    EXPECT_EQ(Line2, c.Line2);
    // The width is checked apart from the text, so that an expected literal typed too short or too
    // long cannot pass by matching an equally wrong output.
    EXPECT_EQ(Line1.size(), 19u);
    EXPECT_EQ(Line2.size(), 19u);
  }
}

TEST(WriteSoilTypeName, ThirtyFourCharacters) {
  EXPECT_EQ(Open_Line([] { Write_Soil_Type_Name(1); }),
            "            Soft Clay             ");
  // This name fills all 34 characters, so it has no padding; the shorter names are centred in
  // blanks.
  EXPECT_EQ(Open_Line([] { Write_Soil_Type_Name(5); }),
            "Stiff Clay w/o Free Water, using k");
  EXPECT_EQ(Open_Line([] { Write_Soil_Type_Name(11); }),
            "         Vuggy Limestone          ");
  EXPECT_EQ(Open_Line([] { Write_Soil_Type_Name(17); }),
            "      User Input p-y Curves       ");
  EXPECT_EQ(Open_Line([] { Write_Soil_Type_Name(18); }), Repeat(' ', 34));
  // Only four of the names are compared as text above; this loop holds every type from 1 to 17 to
  // the field width, which keeps the report columns aligned.
  for (int k = 1; k <= 17; ++k) {
    SCOPED_TRACE("soil type " + std::to_string(k));
    const std::string Name = Open_Line([&] { Write_Soil_Type_Name(k); });
    EXPECT_EQ(Name.size(), 34u);
  }
}

}  // namespace
