// Pile properties echo: section blocks, diameter table, user curves, input error 27.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "input/section_records.hpp"
#include "tests/report/echo_fixture.hpp"

namespace {

// Checks the pile section of the report, and the values that printing it stores back, against
// literal text and numbers. One_Section fills the two global records that the echo reads, one
// section and a depth profile, and returns the section so that a test can add what its type needs.
// Printing then writes the profile table and the section blocks, completes user curves in place
// and may set the global error number. Tests with several cases call SetUp before each one to get
// reset state and open files.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A label padded with blanks to column 55, where "= " begins.
std::string Padded(const std::string& Label) { return Label + std::string(55 - Label.size(), ' '); }

// Keeps the section and the profile consistent: both get the same length and width, since the echo
// takes the section block from one record and the diameter table from the other.
class PileProperties : public EchoFixture {
 protected:
  // One section of the given type and length (ft or m) and a two-point profile.
  Pile_Section_Data& One_Section(int i_Type, double rd_Length, double rd_Diameter) {
    Pile_Section.i_Number_of_Sections = 1;
    Pile_Section_Data& S = Pile_Section.Section(1);
    S.i_Section_Type = i_Type;
    S.SectionLength = rd_Length;
    S.SectionDiameter = rd_Diameter;
    Pile_Property_Profile_Record& P = Pile_Property_Profile;
    // Two points are enough for a table: the head at depth 0 and the tip at the section length,
    // with equal widths. Points and sections are counted from 1.
    P.i_Number_of_Profile_Points = 2;
    P.PileLength = rd_Length;
    P.Profile_Depth(1) = 0.0;
    P.Profile_Depth(2) = rd_Length;
    P.Profile_Width(1) = rd_Diameter;
    P.Profile_Width(2) = rd_Diameter;
    return S;
  }
};

// A capacity below 0 is printed as 0.0000 and not as -5. It is no input error, unlike a diameter
// that is not above 0, so the error number stays 0. The ground surface depth is 0 because nothing
// here sets it.
TEST_F(PileProperties, RectangularPileWithoutShearCapacityShowsZero) {
  One_Section(SECTION_RECTANGULAR_CONCRETE, 10.0, 18.0).ShearCapacity = -5.0;
  Print_Pile_Properties();
  const std::string Report = Report_Text();
  const std::string Block =
      "\nPile Section No. 1:\n\n"
      "   Section 1 is a rectangular concrete pile\n" +
      Value_Line("   Length of section", "   10.000000", " ft\n") +
      Value_Line("   Shear capacity of section", "      0.0000", " lbs\n") + "\n\n\n";
  EXPECT_TRUE(Contains(Report, Block)) << Report;
  EXPECT_TRUE(Contains(Report, Value_Line("Total length of pile ", "      10.000", " ft\n") +
                                   Value_Line("Depth of ground surface below top of pile",
                                              "      0.0000", " ft\n")));
  EXPECT_EQ(i_Error_Number, 0);
}

// The same 0.6 appears in two units: the table multiplies it by 1000 and shows 600.00 millimetres,
// while the section block keeps 0.600000 m.
TEST_F(PileProperties, DiameterTableInMillimetresForSI) {
  Use_Units(UNITS_SI);
  One_Section(SECTION_DRILLED_SHAFT, 12.5, 0.6);
  Print_Pile_Properties();
  const std::string Report = Report_Text();
  EXPECT_TRUE(Contains(Report,
                       "            Depth Below           Pile    \n"
                       "Point        Pile Head          Diameter  \n"
                       "               meters         millimeters \n"
                       "-----      -------------     -------------\n"
                       "  1             0.000            600.00\n"
                       "  2            12.500            600.00\n\n\n"
                       "Input Structural Properties for Pile Sections:\n"))
      << Report;
  EXPECT_TRUE(Contains(Report, Value_Line("   Shaft Diameter", "    0.600000", " m\n")));
}

// Without a unit system the rows hold no diameter, and every row still ends.
TEST_F(PileProperties, DiameterRowsEndWithoutAUnitSystem) {
  // With no unit system the heading also loses its line of unit names, so the dashes follow the
  // column titles directly.
  Use_Units(0);
  One_Section(SECTION_DRILLED_SHAFT, 30.0, 24.0);
  Print_Pile_Properties();
  const std::string Report = Report_Text();
  EXPECT_TRUE(Contains(Report,
                       "Point        Pile Head          Diameter  \n"
                       "-----      -------------     -------------\n"
                       "  1             0.000     \n"
                       "  2            30.000     \n\n\n"
                       "Input Structural Properties"))
      << Report;
}

TEST_F(PileProperties, DiameterNotAboveZeroIsInputError27) {
  // NaN fails every ordered comparison, so a check written as "at or below 0" would let it pass;
  // the rule has to be "not above 0".
  for (const double rd_Bad : {0.0, -1.0, kNaN}) {
    SCOPED_TRACE(rd_Bad);
    SetUp();
    One_Section(SECTION_STEEL_PIPE, 40.0, 24.0);
    // Only the second point is bad, so looking at the first point alone would not find it.
    Pile_Property_Profile.Profile_Width(2) = rd_Bad;
    Print_Pile_Properties();
    // The stored number is the printed one plus 100: 127 here, 27 in the block and INP00027 in the
    // closing line.
    EXPECT_EQ(i_Error_Number, 127);
    const std::string Block =
        "\n**** Input Data Error No. 27 ****\n\n"
        "Problem:  Zero values for one of the following values were entered for \n"
        "          one or more values of pile diameter.\n\n"
        "Solution: NONE of these values may be zero. Correct the pile property \n"
        "          data in your input data.\n\n";
    const std::string Report = Report_Text();
    // The whole section comes first; no closing blank lines after the block.
    EXPECT_TRUE(Contains(Report, "   Section 1 is a steel pipe pile\n")) << Report;
    EXPECT_TRUE(Contains(Report, Block + "\n\nQuarn ended prematurely due to input error number "
                                         "INP00027\n"))
        << Report;
    // The message file gets the block alone; the closing line about the premature end goes to the
    // report only.
    EXPECT_EQ(Message_Text(), Block);
  }
}

// An embedded pole has two widths: the section diameter is that of the drilled hole, and the
// elastic widths are those of the pole at its ends.
TEST_F(PileProperties, ElasticShapeLinesAndCompositeUnits) {
  Pile_Section_Data& S = One_Section(SECTION_ELASTIC, 20.0, 30.0);
  S.i_Elastic_Shape = SHAPE_EMBEDDED_POLE;
  S.ElasticWidthTop = 12.0;
  S.ElasticWidthBottom = 10.0;
  S.AreaTop = 113.0;
  S.AreaBottom = 78.5;
  // Given, not derived from the width: a solid circle of 12 in would have about 1018 in^4, so the
  // 1000 in the report shows that the input is echoed.
  S.InertiaTop = 1000.0;
  S.InertiaBottom = 500.0;
  // EI is the modulus times the inertia at each end: 2.0e6 * 1000 = 0.2000E+10 at the top and
  // 2.0e6 * 500 = 0.1000E+10 at the bottom.
  S.ElasticModulus = 2.0e6;
  Print_Pile_Properties();
  const std::string Report = Report_Text();
  const std::string Expected =
      "   Section 1 is an elastic pile\n" + Padded("   Cross-sectional Shape") +
      "= Embedded Pole\n" + Value_Line("   Length of section", "   20.000000", " ft\n") +
      Value_Line("   Diameter of drilled hole", "   30.000000", " in\n") +
      Value_Line("   Diameter of pole at top of section", "   12.000000", " in\n") +
      Value_Line("   Diameter of pole at bottom of section", "   10.000000", " in\n") +
      Value_Line("   Area of pole at top of section", "  113.000000", " sq. in\n") +
      Value_Line("   Area of pole area at bottom of section", "   78.500000", " sq. in\n") +
      Value_Line("   Moment of inertia of pole at top of section", " 1000.000000", " in^4\n") +
      Value_Line("   Moment of inertia of pole at bottom of section", "  500.000000", " in^4\n") +
      Value_Line("   Elastic modulus of pole", "    2000000.", " lbs/in^2\n") +
      Value_Line("   Computed EI at top of section", "  0.2000E+10", " lbs-in^2\n") +
      Value_Line("   Computed EI at bottom of section", "  0.1000E+10", " lbs-in^2\n") + "\n\n\n";
  EXPECT_TRUE(Contains(Report, Expected)) << Report;
}

// Fixes how the wording of the shape line and the presence of the shear lines depend on the
// section type.
TEST_F(PileProperties, ShapeLineCaseAndShearLinesByType) {
  struct Case {
    int i_Type;
    int i_Shape;
    double rd_Shear_Top, rd_Shear_Bottom;
    const char* Shape_Line;  // "" when no shape line is written
    const char* Shear_Top;   // value field of the shear lines, "" when none
    const char* Shear_Bottom;
  };
  // The word "shape" is in lower case only for an elastic rectangle, and a circle is named
  // differently by the two types. Shear lines belong to elastic-plastic sections alone. The top
  // capacity governs both: with -1 at the top, the 800 at the bottom is shown as 0 too, while 10
  // and 0 are shown as they are. Shape 9 stands for a code that has no shape line.
  const Case kCases[] = {
      {SECTION_ELASTIC, SHAPE_RECTANGULAR, 0.0, 0.0,
       "   Cross-sectional shape                               =     rectangular", "", ""},
      {SECTION_ELASTIC_PLASTIC, SHAPE_RECTANGULAR, 1000.0, 800.0,
       "   Cross-sectional Shape                               =     rectangular", " 1000.000000",
       "  800.000000"},
      {SECTION_ELASTIC_PLASTIC, SHAPE_PIPE, -1.0, 800.0,
       "   Cross-sectional Shape                               =   Circular Pipe", "      0.0000",
       "      0.0000"},
      {SECTION_ELASTIC, SHAPE_CIRCULAR, 0.0, 0.0,
       "   Cross-sectional Shape                               =   Circular Pile", "", ""},
      {SECTION_ELASTIC_PLASTIC, SHAPE_CIRCULAR, 10.0, 0.0,
       "   Cross-sectional Shape                               =        Circular", "   10.000000",
       "      0.0000"},
      {SECTION_ELASTIC_PLASTIC, 9, 500.0, 400.0, "", "  500.000000", "  400.000000"},
      {SECTION_ELASTIC, 9, 500.0, 400.0, "", "", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.i_Type << " shape " << c.i_Shape);
    SetUp();
    Pile_Section_Data& S = One_Section(c.i_Type, 20.0, 12.0);
    S.i_Elastic_Shape = c.i_Shape;
    S.ShearCapacity = c.rd_Shear_Top;
    S.ShearCapacityBottom = c.rd_Shear_Bottom;
    Print_Pile_Properties();
    const std::string Report = Report_Text();
    if (*c.Shape_Line != '\0') {
      // Searched together with the length line, so nothing may stand between the two.
      EXPECT_TRUE(Contains(Report, std::string(c.Shape_Line) + "\n" +
                                       Value_Line("   Length of section", "   20.000000", " ft\n")))
          << Report;
    } else {
      EXPECT_FALSE(Contains(Report, "Cross-sectional")) << Report;
    }
    if (*c.Shear_Top != '\0') {
      EXPECT_TRUE(Contains(
          Report,
          Value_Line("   Shear Capacity at top of section", c.Shear_Top, " lbs\n") +
              Value_Line("   Shear Capacity at bottom of section", c.Shear_Bottom, " lbs\n")))
          << Report;
    } else {
      EXPECT_FALSE(Contains(Report, "Shear Capacity at")) << Report;
    }
    // An elastic section of such a shape ends after its first line: neither the length nor the
    // capacities given in the table are listed.
    if (*c.Shape_Line == '\0' && c.i_Type == SECTION_ELASTIC) {
      // The identification line alone.
      EXPECT_TRUE(Contains(Report, "   Section 1 is an elastic pile\n\n\n\n")) << Report;
    }
  }
}

// Moment and curvature: the stiffness is M / curvature, 0 where the curvature
// is 0, and a first point at the origin takes the second point's stiffness.
TEST_F(PileProperties, MomentCurvatureCurvesGetTheirStiffness) {
  Pile_Section_Data& S = One_Section(SECTION_USER_CURVES, 30.0, 24.0);
  S.b_User_EI_Curves = true;
  // Says which pair was read, moment and curvature, and so which third column the echo has to
  // compute.
  S.b_Input_M_Curvature = true;
  S.i_Number_of_Curves = 2;
  S.CurveThrust(1) = 1000.0;
  S.i_Curve_Points(1) = 3;
  // The three points cover one case each: the origin, a regular point with 2.0e6 / 1.0e-4 =
  // 2.0e10, and a moment with zero curvature, where dividing would give infinity.
  const double kM[3] = {0.0, 2.0e6, 3.0e6};
  const double kPhi[3] = {0.0, 1.0e-4, 0.0};
  for (int j = 1; j <= 3; ++j) {
    // The curve records count from 1, the two arrays from 0.
    S.CurveMoment(1)(j) = kM[j - 1];
    S.CurveCurvature(1)(j) = kPhi[j - 1];
    S.CurveEI(1)(j) = kNaN;  // what the reader leaves after M / 0
  }
  // A curve of one point at the origin has no second point to copy from.
  S.CurveThrust(2) = 2000.0;
  S.i_Curve_Points(2) = 1;
  S.CurveMoment(2)(1) = 0.0;
  S.CurveCurvature(2)(1) = 0.0;
  S.CurveEI(2)(2) = 7.0;  // left over: must not reach point 1
  Print_Pile_Properties();
  // Read from the section record and not from the report: printing stores the computed stiffness
  // there, replacing what the reader left.
  EXPECT_EQ(S.CurveEI(1)(1), 2.0e10);
  EXPECT_EQ(S.CurveEI(1)(2), 2.0e10);
  EXPECT_EQ(S.CurveEI(1)(3), 0.0);
  EXPECT_EQ(S.CurveEI(2)(1), 0.0);
  const std::string Report = Report_Text();
  // The count line gives both curves, while the rest follows the first one down to its table
  // heading. The computed stiffness stands between the two input columns.
  const std::string Expected =
      Value_Line("   Number of axial thrust force values", "           2", "\n") + "\n" +
      Value_Line("   Axial Thrust Force No. (1)", " 1000.000000", " lbs\n") +
      Value_Line("   Number of Moment-vs.-Curvature Points on Curve 1", "              3", "\n") +
      "\n"
      "   Point         Bending Moment            Computed EI            Bending Curvature \n"
      "    No.              in-lbs                   lb-in2                 radians/inch   \n"
      "   -----      --------------------     --------------------     --------------------\n";
  EXPECT_TRUE(Contains(Report, Expected)) << Report;
  // All stiffness values of the first curve started as NaN, so a single one left in place would be
  // printed.
  EXPECT_FALSE(Contains(Report, "Not-a-Number")) << Report;
  EXPECT_EQ(i_Error_Number, 0);
}

// Moment and stiffness: the curvature is M / EI, and 0 where EI is 0.
TEST_F(PileProperties, MomentStiffnessCurvesGetTheirCurvature) {
  Pile_Section_Data& S = One_Section(SECTION_USER_CURVES, 30.0, 24.0);
  S.b_User_EI_Curves = true;
  // Turns the computation round: stiffness is input here and curvature is the result.
  S.b_Input_M_EI = true;
  S.i_Number_of_Curves = 1;
  S.CurveThrust(1) = 0.0;
  S.i_Curve_Points(1) = 2;
  S.CurveMoment(1)(1) = 0.0;
  S.CurveEI(1)(1) = 0.0;
  // Starts as NaN to prove that printing overwrites it; a zero would pass even if the point were
  // skipped.
  S.CurveCurvature(1)(1) = kNaN;
  S.CurveMoment(1)(2) = 500.0;
  S.CurveEI(1)(2) = 2.0e5;
  Print_Pile_Properties();
  EXPECT_EQ(S.CurveCurvature(1)(1), 0.0);
  // 500 / 2.0e5 = 0.0025.
  EXPECT_EQ(S.CurveCurvature(1)(2), 0.0025);
  const std::string Report = Report_Text();
  EXPECT_TRUE(Contains(Report,
                       "   Point         Bending Moment         Bending Stiffness        Computed "
                       "Curvature \n"
                       "    No.              in-lbs                  lb-in2                  "
                       "radians/inch   \n"))
      << Report;
  // Row: 3 blanks, I4, 7 blanks, three 20-character fields 5 blanks apart.
  EXPECT_TRUE(Contains(Report, "      2         500.00000000000000     " + std::string(13, ' ') +
                                   "200000.         0.00250000000000\n"))
      << Report;
}

}  // namespace
