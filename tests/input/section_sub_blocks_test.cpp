// Concrete, rebar and strand sub-blocks: stored values, the strand table, and every error through QGO.
#include "input/section_sub_blocks.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/error_registry.hpp"
#include "input/section_reader.hpp"
#include "input/section_records.hpp"
#include "tests/input/block_input_fixture.hpp"

using namespace block_input_fixture;

namespace {

// Builds the text of concrete, rebar and strand records and checks what the section reader makes
// of it. The direct tests put the records in a Block_Input, call Read_Section_Data, and look at
// the global section record through this accessor; some then fetch the next input line to see
// where reading stopped. The run tests pass a whole input text to Run_QGO and compare its result
// number and its report and message texts. The direct tests share the global Pile_Section and
// i_Error_Number, so each read needs its own Block_Input built first.
Pile_Section_Data& Sec(int k) { return Pile_Section.Section(k); }

// Section records before the sub-blocks (section 1): a drilled shaft of 36 in,
// a round prestressed pile of 24 in, a square prestressed pile of 18 in.
const std::string kShaft = "1\n1\n1\n40\n0\n36\n";
// The third record is the type code, here 5. Types 5 and 7 go on to strands after the concrete
// lines, while type 1 of the shaft goes on to rebar.
const std::string kRound = "1\n1\n5\n40\n0\n24\n";
const std::string kSquare = "1\n1\n7\n40\n0\n18\n0.75\n";
// Two sections: a steel pipe, then the number of section 2, whose type follows.
const std::string kPipeThen = "2\n1\n4\n10\n0\n24\n0.5\n36000\n29000000\n2\n";

// Gives the concrete lines with both options at their default, so the line that follows is the
// first of the rebar or strand sub-block. The strength is passed as text, which lets a case place
// a limit value such as 56.25 exactly as a user would type it.
std::string Concrete(const std::string& Fc) {
  return Fc + "\n0.75\nUse default concrete tensile strength\n"
              "Use internal stress-strain curve for concrete\n";
}
// First line of a rebar sub-block; the arrangement line (circle or noncircular pattern) has to
// follow it.
const std::string kNotSame = "Rebar Arrangement Not Same As Section Above\n";
// The numbers after the arrangement line are yield stress, modulus, bundles, bars per bundle, bar
// diameter, bar area, cover and offset. Only the bundles, bars per bundle and diameter vary. The
// area stays 0.79 even when a case passes another diameter.
std::string Cage(int i_Bundles, int i_Per_Bundle, const std::string& d = "1.0") {
  return kNotSame + "Rebar in circle\n60000\n29000000\n" + std::to_string(i_Bundles) + "\n" +
         std::to_string(i_Per_Bundle) + "\n" + d + "\n0.79\n3.0\n2.0\n";
}
// The records run in the order type, size index, count, prestress force, loss fraction, cover and
// pattern. Size and cover each appear once because they hold for all strands; manually positioned
// strands give a size on each strand line instead.
std::string Auto_Strands(int i_Type, int i_Size, int n, int i_Pattern, const std::string& Cover) {
  return "Autoposition strands\n" + std::to_string(i_Type) + "\n" + std::to_string(i_Size) +
         "\n" + std::to_string(n) + "\n100000\n0.2\n" + Cover + "\n" +
         std::to_string(i_Pattern) + "\n";
}

TEST(RebarSubBlock, CircularCageIsPlacedAndOffset) {
  // The word "next" stands right after the last cage record, so the final check can tell whether
  // the reader took one line too many or too few.
  Block_Input Input("SECTIONS\n" + kShaft + Concrete("4000") + Cage(8, 2) + "next\n");
  Read_Section_Data();
  // Stops the test here on an input error, since the stored values below would then mean nothing.
  ASSERT_EQ(i_Error_Number, 0);
  const Pile_Section_Data& S = Sec(1);
  EXPECT_EQ(S.NumBars, 16);
  EXPECT_TRUE(S.b_Rebar_In_Circle);
  EXPECT_FALSE(S.b_Same_Rebar_As_Above);
  EXPECT_DOUBLE_EQ(S.BarYieldStress, 60000);
  EXPECT_DOUBLE_EQ(S.ConcreteStrength, 4000);
  EXPECT_DOUBLE_EQ(S.AggregateSize, 0.75);
  // Pairs of bars of 1 in on a circle of radius (36 - 1)/2 - 3 = 14.5, pair k at
  // 45 (k - 1) degrees, its bars 0.5/14.5 rad either side; then 2 in up.
  const double R = 14.5, Half = 0.5 / R;
  // Pair 1 lies on the x axis and pair 3 at 90 degrees, so the eight pairs go once round the
  // circle.
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    const double Theta = (k - 1) * std::numbers::pi / 4.0;
    for (int m = 0; m < 2; ++m) {
      // The two bars of a pair are stored next to each other, counted from 1: pair 3 has bars 5
      // and 6, from 2 x 2 + 0 + 1 and 2 x 2 + 1 + 1.
      const int i = 2 * (k - 1) + m + 1;
      // The first bar of a pair has the smaller angle. For pair 1 the angles are -0.0345 and
      // +0.0345 rad, so swapping the two would change the sign of the y part.
      const double a = Theta + (m == 0 ? -Half : Half);
      EXPECT_NEAR(S.BarX(i), R * std::cos(a), 1e-12);
      // The offset is added to y after the rotation, and x is left alone. The small tolerance
      // allows for rounding in the sine and cosine.
      EXPECT_NEAR(S.BarY(i), R * std::sin(a) + 2.0, 1e-12);
      EXPECT_DOUBLE_EQ(S.BarDiameter(i), 1.0);
      EXPECT_DOUBLE_EQ(S.BarArea(i), 0.79);
    }
  }
  // Bar 17 is past the count of 16. It must still be 0, which shows that the offset of 2 in is not
  // added to unused places.
  EXPECT_EQ(S.BarY(17), 0.0);
  EXPECT_EQ(Input.Next_Line(), "next");
}

TEST(RebarSubBlock, OptionLinesEndTheSubBlockWhereTheySay) {
  // i_Bars is the bar count expected after the read; -5 means that the sub-block left the count
  // untouched.
  struct Case { const char* Name; std::string Rebar; int i_Bars; const char* Next; };
  const Case kCases[] = {
      {"no rebar takes one line", "No rebar\n", 0, "next"},
      {"same as above still reads its cage", "Rebar Arrangement Same As Section Above\n"
       "Rebar in circle\n60000\n29000000\n4\n1\n1.0\n0.79\n3.0\n0.0\n", 4, "next"},
      {"an unknown arrangement ends it silently", kNotSame + "Rebar in spirals\n", -5, "next"},
      {"bars one by one", kNotSame + "Rebar in noncircular pattern\n60000\n29000000\n2\n"
       "1 7 1.0 0.79 5.0 -5.0\n2 8 1.128 1.0 -5.0 5.0\n", 2, "next"},
  };
  // Each option line takes a different number of records after it, so both the count and the place
  // where reading stops are checked for every case.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Block_Input Input("SECTIONS\n" + kShaft + Concrete("4000") + c.Rebar + "next\n");
    Sec(1).NumBars = -5;  // shows whether the sub-block set the count
    Read_Section_Data();
    // This holds for the unknown arrangement too: it ends the sub-block without an input error.
    EXPECT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Sec(1).NumBars, c.i_Bars);
    EXPECT_EQ(Input.Next_Line(), c.Next);
  }
  // In SI input the bar line holds number, size index, diameter in mm, area in mm2, then x and y
  // in mm. All of them are stored in metres or square metres.
  Block_Input Input("SECTIONS\n" + kShaft + Concrete("4000") + kNotSame +
                    "Rebar in noncircular pattern\n414000\n2.0e8\n1\n1 7 25.4 506.7 100 -200\n",
                    UNITS_SI);
  Read_Section_Data();
  // The second number of the bar line is kept as the index, while the diameter and area come from
  // the same line.
  EXPECT_EQ(Sec(1).i_Bar_Index(1), 7);
  EXPECT_DOUBLE_EQ(Sec(1).BarDiameter(1), 0.0254);
  // Areas are scaled by the square of the length factor: 506.7 mm2 times 1e-6 gives 506.7e-6 m2,
  // where a factor of 1e-3 would be right only for lengths.
  EXPECT_DOUBLE_EQ(Sec(1).BarArea(1), 506.7e-6);
  EXPECT_DOUBLE_EQ(Sec(1).BarX(1), 0.1);
  EXPECT_DOUBLE_EQ(Sec(1).BarY(1), -0.2);
  EXPECT_DOUBLE_EQ(Sec(1).SectionDiameter, 0.036);  // 36 mm
}

TEST(ConcreteSubBlock, OverrideAndInputCurveAreStored) {
  // This input takes the longer branch of both concrete options: the override adds one line with
  // the strength, and the input curve adds a point count and then one numbered line per point.
  Block_Input Input("SECTIONS\n" + kShaft +
                        "27600\n19\nOverride concrete tensile strength\n3100\n"
                        "Input stress-strain curve for concrete\n2\n1 0.0 0.0\n2 0.002 27600\n"
                        "No rebar\n",
                    UNITS_SI);
  Read_Section_Data();
  ASSERT_EQ(i_Error_Number, 0);
  const Pile_Section_Data& S = Sec(1);
  // Stresses are stored as read in SI, whereas the aggregate size below goes from 19 mm to 0.019
  // m.
  EXPECT_DOUBLE_EQ(S.ConcreteStrength, 27600);
  EXPECT_DOUBLE_EQ(S.AggregateSize, 0.019);
  EXPECT_FALSE(S.b_Default_Tensile_Strength);
  EXPECT_DOUBLE_EQ(S.ConcreteTensileStrength, 3100);
  EXPECT_TRUE(S.b_Input_Concrete_Curve);
  EXPECT_EQ(S.i_Concrete_Curve_Points, 2);
  // On a curve line the first number is the point number, the second goes to value 1 and the third
  // to value 2. Point 2 is checked because point 1 is all zeros and would not show a mix-up.
  EXPECT_DOUBLE_EQ(S.ConcreteCurveValue1(2), 0.002);
  EXPECT_DOUBLE_EQ(S.ConcreteCurveValue2(2), 27600);
}

TEST(StrandSubBlock, StrandTableInUSAndSI) {
  // Diameter and area are given in inches for every case and scaled in the loop. The strength is
  // the same number in both unit systems, but E is listed as expected for the units of the case:
  // 28000 in US units and 193053204 in SI for the two PCI types.
  struct Case { const char* Name; int i_Units, i_Type, i_Size; double d_in, A_in2, fpu, E; };
  const Case kCases[] = {
      {"PCI 270 size 3, SI", UNITS_SI, 1, 3, 0.5, 0.153, 270000, 193053204.0},
      {"PCI 250 size 6, US", UNITS_US, 0, 6, 0.6, 0.216, 250000, 28000},
      {"PCI 300 size 4, US", UNITS_US, 2, 4, 0.6, 0.217, 300000, 28000},
      {"smooth 145 size 5, SI", UNITS_SI, 3, 5, 1.375, 1.485, 145000, 199947761.3},
      {"smooth 160 size 0, US", UNITS_US, 4, 0, 0.75, 0.442, 160000, 29000},
      {"deformed size 0", UNITS_US, 5, 0, 0.625, 0.28, 157000, 29000},
      {"deformed size 4", UNITS_US, 5, 4, 1.25, 1.25, 160000, 29000},
      {"deformed size 5", UNITS_US, 5, 5, 1.375, 1.58, 150000, 29000},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const bool b_SI = c.i_Units == UNITS_SI;
    // The SI records describe a pile of 610 mm, close to the 24 in of the US one. The diameter
    // must be typed in mm here because the reader divides it by 1000.
    const std::string Records = b_SI ? "1\n1\n5\n12\n0\n610\n" : kRound;
    Block_Input Input("SECTIONS\n" + Records + Concrete(b_SI ? "41000" : "6000") +
                          Auto_Strands(c.i_Type, c.i_Size, 10, 0, b_SI ? "75" : "3"),
                      c.i_Units);
    Read_Section_Data();
    ASSERT_EQ(i_Error_Number, 0);
    const Pile_Section_Data& S = Sec(1);
    // Metres per inch, or 1 for US input. Lengths take it once and areas twice, so 0.153 in2 is
    // expected as 0.153 x 0.0254 x 0.0254 m2.
    const double L = b_SI ? 0.0254 : 1.0;
    EXPECT_EQ(S.i_Number_of_Strands, 10);
    EXPECT_DOUBLE_EQ(S.StrandDiameter, c.d_in * L);
    EXPECT_DOUBLE_EQ(S.StrandArea, c.A_in2 * L * L);
    // Strands also fill the bar arrays. The last of the ten is checked, so a loop that stops one
    // short fails here.
    EXPECT_DOUBLE_EQ(S.BarDiameter(10), c.d_in * L);
    EXPECT_DOUBLE_EQ(S.BarArea(10), c.A_in2 * L * L);
    EXPECT_DOUBLE_EQ(S.StrandUltimateStrength, c.fpu);
    EXPECT_DOUBLE_EQ(S.BarModulus, c.E);
    EXPECT_EQ(S.i_Strand_Size_Each(10), c.i_Size);
    EXPECT_DOUBLE_EQ(S.StrandCover, b_SI ? 0.075 : 3.0);
    // Ten strands on the circle of radius (D - d)/2 - c, the first on the x axis.
    const double D = b_SI ? 0.61 : 24.0, R = (D - c.d_in * L) / 2.0 - S.StrandCover;
    // For the US strand of 0.6 in, R is (24 - 0.6)/2 - 3 = 8.7 in; for the SI strand of 0.5 in it
    // is (0.61 - 0.0127)/2 - 0.075 = 0.22365 m.
    EXPECT_NEAR(S.BarX(1), R, 1e-12);
    // For a later strand only the distance from the centre is checked, not its angle.
    EXPECT_NEAR(std::hypot(S.BarX(4), S.BarY(4)), R, 1e-12);
  }
}

TEST(StrandSubBlock, ManualStrandsTakeTheirOwnSizes) {
  // After the option line come type, count, force and loss fraction, with no cover or pattern.
  // Each strand line then holds its number, size index, x and y.
  Block_Input Input("SECTIONS\n" + kSquare + Concrete("6000") +
                    "Manually-positioned strands\n1\n2\n150000\n0.25\n1 3 -5 -5\n2 7 5 5\n");
  Read_Section_Data();
  ASSERT_EQ(i_Error_Number, 0);
  const Pile_Section_Data& S = Sec(1);
  EXPECT_FALSE(S.b_Autoposition_Strands);
  EXPECT_DOUBLE_EQ(S.InitialPrestressForce, 150000);
  EXPECT_DOUBLE_EQ(S.PrestressLossFraction, 0.25);
  // The area comes from the strand table by type and size index: type 1 gives 0.153 for size 3 and
  // 0.294 for size 7, so two strands of one pile can differ.
  EXPECT_DOUBLE_EQ(S.BarArea(1), 0.153);
  EXPECT_DOUBLE_EQ(S.BarArea(2), 0.294);
  EXPECT_EQ(S.i_Strand_Size_Each(2), 7);
  EXPECT_DOUBLE_EQ(S.BarX(2), 5);
  EXPECT_DOUBLE_EQ(S.BarY(1), -5);
}

// One sub-block input through QGO (bending properties only): its result, texts
// that the report and the run-message file must hold, and texts that the
// message file must not hold.
struct Run_Case {
  const char* Name;
  std::string Sections;  // after the SECTIONS keyword
  // The run result is 0 for a complete read, 100 plus the number for an input error and 200 plus
  // the number for a runtime error: error 99 gives 199, runtime error 39 gives 239.
  int i_Result;
  std::vector<std::string> In_Report;
  std::vector<std::string> In_Messages;
  // Used to show that a text went to the report alone, or that the run stopped before a later
  // sub-block was announced.
  std::vector<std::string> Not_In_Messages;
};

// Shared by the error-99 cases. It is the head of the block that both the report and the message
// file have to hold.
const std::string kBlock99 = "\n\n***** Input Error No. 99 *****\n\n"
                             "The following line is unrecognized or is out-of-order\n\n";

// The option line as the error-99 block shows it: 256 characters, then the
// number of its line in the input file. Below, the tag, the four lines of
// OPTIONS, SECTIONS and the six section records take lines 1 to 12, so the
// concrete strength is line 13.
std::string Field_256(const std::string& Line, int i_Line) {
  // "Use a tensile strength" has 22 characters, so 234 blanks follow it. The line must not be
  // longer than 256 characters: the subtraction is unsigned and would wrap to a huge count.
  return Line + std::string(256 - Line.size(), ' ') + "\nLine " + std::to_string(i_Line) +
         " of the input file.\n\n\n";
}

// The line breaks on both sides make the match cover a whole line, with its indent of ten blanks
// and nothing after the text.
std::string Detail(const std::string& Text) { return "\n          " + Text + "\n"; }

const std::vector<Run_Case> kRunCases = {
    // Inputs that read completely.
    {"drilled shaft with a cage", kShaft + Concrete("4000") + Cage(8, 2), 0, {},
     {"Reading concrete property data for Section 1\n"
      "Reading rebar property data for Section 1\n"},
     {}},
    {"round pile with strands on a circle", kRound + Concrete("6000") + Auto_Strands(1, 3, 8, 0, "2"),
     0, {}, {"Reading prestressing strand data for Section 1\n"}, {}},
    {"square pile with ten strands, pattern 2", kSquare + Concrete("6000") +
     Auto_Strands(1, 3, 10, 2, "2"), 0, {}, {}, {}},
    {"f'c of 20 psi is enough with strands", kSquare + Concrete("20") +
     Auto_Strands(1, 3, 4, 1, "2"), 0, {}, {}, {}},
    {"f'c of exactly 56.25 psi with bars", kShaft + Concrete("56.25") + "No rebar\n", 0, {}, {}, {}},
    // Input error 99 of the concrete sub-block.
    {"tensile option", kShaft + "4000\n0.75\nUse a tensile strength\n", 199,
     {"\nINPUT ERROR - Unrecognized command for concrete tensile strength option\n" + kBlock99 +
      Field_256("Use a tensile strength", 15)},
     {kBlock99 + Field_256("Use a tensile strength", 15)},
     {"INPUT ERROR"}},
    {"stress-strain option", kShaft + "4000\n0.75\nUse default concrete tensile strength\n"
     "Internal curve\n", 199,
     {"\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n" + kBlock99},
     {"\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n" + kBlock99 +
      Field_256("Internal curve", 16)},
     {}},
    {"curve sequence", kShaft + "4000\n0.75\nUse default concrete tensile strength\n"
     "Input stress-strain curve for concrete\n3\n1 0 0\n3 0.002 4000\n", 199,
     {"\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
      "Expecting line no. 2 but line no. 3 was read\n\n\n" + kBlock99},
     {"Expecting line no. 2 but line no. 3 was read\n\n\n" + kBlock99 +
      Field_256("Input stress-strain curve for concrete", 16)},
     {}},
    // Input error 95 of the rebar and strand sub-blocks.
    {"rebar continuation", kShaft + Concrete("4000") + "Rebar as above\n", 195,
     {"\nINPUT ERROR - Unrecognized command for rebar continuation from section above option\n"},
     {}, {"INPUT ERROR"}},
    {"strand order", kSquare + Concrete("6000") +
     "Manually-positioned strands\n1\n3\n1e5\n0.2\n1 3 -5 -5\n2 3 5 -5\n4 3 5 5\n", 195,
     {"INPUT ERROR - Input lines out-of-order for strand no. \n"}, {}, {"INPUT ERROR"}},
    {"strand option names the section", kPipeThen + "5\n40\n0\n24\n" + Concrete("6000") +
     "Strands on a circle\n", 195, {"INPUT ERROR - Unrecognized input for strand no. 2\n\n"},
     {"Reading prestressing strand data for Section 2\n"}, {}},
    // Capacities, before anything is written past them.
    {"bars in bundles", kShaft + Concrete("4000") + Cage(101, 3), 134,
     {Detail("SECTIONS block, section 1, number of bars (bundles x bars per bundle) = 303; the "
             "limit is 300.")},
     {}, {}},
    {"bars one by one", kShaft + Concrete("4000") + kNotSame +
     "Rebar in noncircular pattern\n60000\n29000000\n301\n", 134,
     {Detail("SECTIONS block, section 1, number of bars = 301; the limit is 300.")}, {}, {}},
    {"strands", kRound + Concrete("6000") + Auto_Strands(1, 3, 151, 0, "2"), 134,
     {Detail("SECTIONS block, section 1, number of strands = 151; the limit is 150.")}, {}, {}},
    {"concrete curve points", kShaft + "4000\n0.75\nUse default concrete tensile strength\n"
     "Input stress-strain curve for concrete\n101\n", 134,
     {Detail("SECTIONS block, section 1, number of concrete curve points = 101; the limit is "
             "100.")},
     {}, {}},
    // Strand codes outside the table.
    {"strand type", kRound + Concrete("6000") + Auto_Strands(6, 0, 8, 0, "2"), 135,
     {Detail("SECTIONS block, section 1, strand type: code 6 is not valid.")}, {}, {}},
    {"strand size outside its type's column", kRound + Concrete("6000") +
     Auto_Strands(2, 5, 8, 0, "2"), 135,
     {Detail("SECTIONS block, section 1, size index of strand 1: code 5 is not valid.")}, {}, {}},
    {"manual strand size", kSquare + Concrete("6000") +
     "Manually-positioned strands\n0\n2\n1e5\n0.2\n1 6 -5 -5\n2 7 5 5\n", 135,
     {Detail("SECTIONS block, section 1, size index of strand 2: code 7 is not valid.")}, {}, {}},
    {"strand pattern", kRound + Concrete("6000") + Auto_Strands(1, 3, 8, 3, "2"), 135,
     {Detail("SECTIONS block, section 1, strand pattern: code 3 is not valid.")}, {}, {}},
    // Values the section analysis cannot use.
    {"f'c of 0", kShaft + Concrete("0") + "No rebar\n", 192,
     {Detail("Section 1: the concrete strength f'c = 0 is below 56.25 psi, the least for "
             "which the concrete curve of a section with bars is defined.")},
     {}, {"Reading rebar property data"}},
    {"f'c of 50 psi with bars", kShaft + Concrete("50") + "No rebar\n", 192, {}, {}, {}},
    {"f'c of 15 psi with strands", kRound + Concrete("15") + Auto_Strands(1, 3, 8, 0, "2"), 192,
     {Detail("Section 1: the concrete strength f'c = 15 is below 16 psi, the least for "
             "which the concrete curve of a prestressed section is defined.")},
     {}, {}},
    {"square pattern of 3 strands", kSquare + Concrete("6000") + Auto_Strands(1, 3, 3, 1, "2"),
     192, {Detail("Section 1: a square strand pattern needs 1 or at least 4 strands, not 3.")},
     {}, {}},
    {"rectangle with bars on a circle",
     "1\n1\n0\n40\n0\n24\n18\n" + Concrete("4000") + Cage(4, 1), 192,
     {Detail("Section 1: a rectangular section takes its bars one by one (\"Rebar in noncircular "
             "pattern\"), not on a circle (\"Rebar in circle\").")},
     {}, {}},
    {"square of no size", kSquare + Concrete("6000") + Auto_Strands(1, 3, 8, 2, "9"), 192,
     {Detail("Section 1: the strand square has a half-side of -0.25 (section width, strand "
             "diameter and cover).")},
     {}, {}},
    // Placement errors: the report only, the number stored directly.
    {"bar wider than the shaft", kShaft + Concrete("4000") + Cage(8, 1, "40"), 239,
     {"**** Runtime Error No. 39 ****\n\n"
      "Problem:  Input value for rebar diameter is greater than pile diameter.\n"
      "Solution: Correct the pile geometry data.\n\n"},
     {}, {"Runtime Error No. 39 *"}},
    {"no bundles", kShaft + Concrete("4000") + Cage(0, 2), 242,
     {"**** Runtime Error No. 42 ****\n\n"
      "Problem:  Number of bar bundles is less than zero or greater than 300.\n"},
     {}, {}},
};

TEST(SectionSubBlocksThroughQGO, EveryInputAndError) {
  for (const Run_Case& c : kRunCases) {
    SCOPED_TRACE(c.Name);
    const QGO_Run Run = Run_QGO("QUARNP9\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n"
                                "SECTIONS\n" + c.Sections + "END\n");
    EXPECT_EQ(Run.i_Result, c.i_Result);
    // Checked both ways: the completion message must appear after a result of 0 and must be absent
    // after any error.
    EXPECT_EQ(Contains(Run.Messages, "Reading of input data completed"), c.i_Result == 0);
    // Only input errors have this closing line checked; the runtime errors 239 and 242 are left
    // out.
    if (c.i_Result > 100 && c.i_Result < 200) {
      // For result 195 the code reads INP00095. The three fixed zeros fit the two-digit error
      // numbers of this table.
      const std::string Code = "INP000" + std::to_string(c.i_Result - 100);
      EXPECT_TRUE(Contains(Run.Report, "Quarn ended prematurely due to input error number " + Code));
    }
    // The missing text is printed on failure, since one case may hold several.
    for (const std::string& Text : c.In_Report) EXPECT_TRUE(Contains(Run.Report, Text)) << Text;
    for (const std::string& Text : c.In_Messages)
      EXPECT_TRUE(Contains(Run.Messages, Text)) << Text;
    for (const std::string& Text : c.Not_In_Messages)
      EXPECT_FALSE(Contains(Run.Messages, Text)) << Text;
  }
}

// A concrete section gets its bending stiffness from the section analysis: a
// lateral run analyses it and solves its load case with that stiffness to a
// normal end; a bending-properties-only run ends normally.
TEST(SectionSubBlocksThroughQGO, ConcreteSectionsAreAnalysed) {
  // Both runs below use the same sections, so they differ only in the options and in the soil and
  // loading blocks.
  const std::string Sections = "SECTIONS\n" + kShaft + Concrete("4000") + Cage(8, 2);
  // The soil layer reaches from 0 to 60, deeper than the shaft length of 40, so the pile has soil
  // along its whole length. The first literal is made a std::string because two plain literals
  // cannot be joined with a plus.
  const QGO_Run Lateral = Run_QGO(std::string("QUARNP9\n") + kOptionsUS + Sections +
                                  "SOIL LAYERS\n1\n16 0.0 60.0\n110 100\n110 100\n"
                                  "LOADING\n1\n1 1 20000.0 0.0 50000.0 1\nEND\n");
  EXPECT_TRUE(Contains(Lateral.Report, "Dimensions and Properties of Drilled Shaft (Bored Pile):"));
  EXPECT_TRUE(Contains(Lateral.Messages,
                       "Completed computation of nonlinear bending stiffness for section 1"));
  EXPECT_FALSE(Contains(Lateral.Report, "not available in this version"));
  // The messages are printed on failure because they show how far the run came.
  EXPECT_EQ(Lateral.i_Result, 0) << Lateral.Messages;
  EXPECT_TRUE(Contains(Lateral.Messages, "Computing lateral response of pile for load number 1\n"));
  EXPECT_TRUE(Contains(Lateral.Messages, "The convergence criteria have been met for load case 1"));
  EXPECT_TRUE(Contains(Lateral.Messages, "The analysis ended normally."));
  // This run has no soil or loading block; with ComputeEIOnly YES the sections are enough.
  const QGO_Run EI_Only =
      Run_QGO("QUARNP9\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n" + Sections +
              "END\n");
  // Zero or a negative result passes and only a positive one fails. The message below then
  // confirms the normal end.
  EXPECT_LE(EI_Only.i_Result, 0);
  EXPECT_TRUE(Contains(EI_Only.Messages, "The analysis ended normally."));
}

}  // namespace
