// Tests of the SECTIONS block reader: every section type, SI scaling, the property profile, input errors.
#include "input/section_reader.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "base/error_registry.hpp"
#include "input/section_records.hpp"
#include "input/section_sub_blocks.hpp"
#include "tests/input/block_input_fixture.hpp"

using namespace block_input_fixture;

namespace {

// Sections are numbered from 1, as in the input. The function returns a reference into the one
// global record, so the lambdas in the tables below see whatever the latest read has stored there
// at the moment they are called, not when the tables are built.
Pile_Section_Data& Sec(int k) { return Pile_Section.Section(k); }
// Section k owns two profile points, 2k-1 at its top and 2k at its bottom. With a single section,
// index 1 is therefore the pile head and index 2 the pile tip.
Pile_Property_Profile_Record& Profile() { return Pile_Property_Profile; }

// One row of the tables kCompleteSections and kConcreteSections. The rows are plain data, so a new
// section type needs a row, not a new test.
struct Section_Case {
  // Passed to SCOPED_TRACE in each loop, so a failed check says which row it came from. Without it
  // only the shared source line of the check would be reported.
  const char* Name;
  // The unit system decides the scaling of the dimensions. In SI rows lengths given in mm are
  // stored in m (610 becomes 0.61), areas in mm2 are divided by 1e6 (12000 becomes 0.012) and
  // inertias in mm4 by 1e12 (2.0e8 becomes 2.0e-4). Section lengths, forces, moments and moduli
  // are stored as written.
  int i_Units;
  // The order of the records matters: number of sections, section number, type, section length,
  // then the values of that type. Is_Prestressed relies on the type standing on the third line.
  const char* Input;              // after the keyword line, one value per line
  // Each entry pairs a label and a getter with the expected number. Integer fields and flags are
  // cast to double in the getter, so one list can hold every kind of field. The getters run only
  // when Check_All is called after the read.
  std::vector<Expect> Expected;
};

// Sections that read completely: every value read is stored in its field, and
// the profile points of the section follow from them.
const std::vector<Section_Case> kCompleteSections = {
    {"steel pipe", UNITS_US,
     "1\n1\n4\n40.0\n150.5\n24.0\n0.5\n36000\n29000000\nEND\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 4},
      {"SectionLength", [] { return Sec(1).SectionLength; }, 40.0},
      {"ShearCapacity", [] { return Sec(1).ShearCapacity; }, 150.5},
      {"b_ShearCapacity", [] { return double(Sec(1).b_ShearCapacity); }, 1},
      {"SectionDiameter", [] { return Sec(1).SectionDiameter; }, 24.0},
      {"CasingThickness", [] { return Sec(1).CasingThickness; }, 0.5},
      {"CasingYieldStress", [] { return Sec(1).CasingYieldStress; }, 36000},
      {"CasingModulus", [] { return Sec(1).CasingModulus; }, 29.0e6},
      {"Profile_Width 2", [] { return Profile().Profile_Width(2); }, 24.0},
      {"Profile_Modulus 1", [] { return Profile().Profile_Modulus(1); }, 29.0e6}}},
    {"elastic rectangular", UNITS_US,
     "1\n1\n11\n12.5\n1\n3.0e6\n10\n11\n20\n21\n200\n231\n6667\n8470\nEND\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 11},
      {"SectionLength", [] { return Sec(1).SectionLength; }, 12.5},
      {"i_Elastic_Shape", [] { return double(Sec(1).i_Elastic_Shape); }, 1},
      {"ElasticModulus", [] { return Sec(1).ElasticModulus; }, 3.0e6},
      {"ElasticWidthTop", [] { return Sec(1).ElasticWidthTop; }, 10},
      {"ElasticWidthBottom", [] { return Sec(1).ElasticWidthBottom; }, 11},
      {"ElasticDepthTop", [] { return Sec(1).ElasticDepthTop; }, 20},
      {"ElasticDepthBottom", [] { return Sec(1).ElasticDepthBottom; }, 21},
      {"AreaTop", [] { return Sec(1).AreaTop; }, 200},
      {"AreaBottom", [] { return Sec(1).AreaBottom; }, 231},
      {"InertiaTop", [] { return Sec(1).InertiaTop; }, 6667},
      {"InertiaBottom", [] { return Sec(1).InertiaBottom; }, 8470},
      {"b_Varying_Stiffness", [] { return double(Sec(1).b_Varying_Stiffness); }, 1},
      {"no shear capacity read", [] { return double(Sec(1).b_ShearCapacity); }, 0},
      {"Profile_Width 1", [] { return Profile().Profile_Width(1); }, 10},
      {"Profile_Width 2", [] { return Profile().Profile_Width(2); }, 11},
      {"Profile_Inertia 1", [] { return Profile().Profile_Inertia(1); }, 6667},
      {"Profile_Inertia 2", [] { return Profile().Profile_Inertia(2); }, 8470},
      {"Profile_Area 2", [] { return Profile().Profile_Area(2); }, 231},
      {"Profile_Modulus 2", [] { return Profile().Profile_Modulus(2); }, 3.0e6}}},
    {"elastic circular", UNITS_US,
     "1\n1\n11\n8\n2\n4.0e6\n30\n31\n706\n754\n39760\n39760\nEND\n",
     {{"i_Elastic_Shape", [] { return double(Sec(1).i_Elastic_Shape); }, 2},
      {"ElasticModulus", [] { return Sec(1).ElasticModulus; }, 4.0e6},
      {"ElasticWidthTop", [] { return Sec(1).ElasticWidthTop; }, 30},
      {"ElasticWidthBottom", [] { return Sec(1).ElasticWidthBottom; }, 31},
      {"AreaTop", [] { return Sec(1).AreaTop; }, 706},
      {"AreaBottom", [] { return Sec(1).AreaBottom; }, 754},
      {"InertiaTop", [] { return Sec(1).InertiaTop; }, 39760},
      {"InertiaBottom", [] { return Sec(1).InertiaBottom; }, 39760},
      {"b_Varying_Stiffness", [] { return double(Sec(1).b_Varying_Stiffness); }, 0},
      {"Profile_Width 2", [] { return Profile().Profile_Width(2); }, 31}}},
    {"elastic pipe", UNITS_US,
     "1\n1\n11\n9\n3\n2.9e7\n16\n18\n0.375\n0.5\n18.4\n27.5\n562\n1020\nEND\n",
     {{"i_Elastic_Shape", [] { return double(Sec(1).i_Elastic_Shape); }, 3},
      {"ElasticWidthTop", [] { return Sec(1).ElasticWidthTop; }, 16},
      {"ElasticWidthBottom", [] { return Sec(1).ElasticWidthBottom; }, 18},
      {"ElasticDepthTop (wall)", [] { return Sec(1).ElasticDepthTop; }, 0.375},
      {"ElasticDepthBottom (wall)", [] { return Sec(1).ElasticDepthBottom; }, 0.5},
      {"AreaTop", [] { return Sec(1).AreaTop; }, 18.4},
      {"AreaBottom", [] { return Sec(1).AreaBottom; }, 27.5},
      {"InertiaTop", [] { return Sec(1).InertiaTop; }, 562},
      {"InertiaBottom", [] { return Sec(1).InertiaBottom; }, 1020},
      {"b_Varying_Stiffness", [] { return double(Sec(1).b_Varying_Stiffness); }, 1}}},
    {"elastic H-pile strong axis", UNITS_US,
     "1\n1\n11\n50\n4\n2.9e7\n12\n14\n0.6\n0.4\n20\n800\nEND\n",
     {{"i_Elastic_Shape", [] { return double(Sec(1).i_Elastic_Shape); }, 4},
      {"ElasticWidthTop", [] { return Sec(1).ElasticWidthTop; }, 12},
      {"ElasticWidthBottom", [] { return Sec(1).ElasticWidthBottom; }, 12},
      {"ElasticDepthTop", [] { return Sec(1).ElasticDepthTop; }, 14},
      {"ElasticDepthBottom", [] { return Sec(1).ElasticDepthBottom; }, 14},
      {"FlangeThickness", [] { return Sec(1).FlangeThickness; }, 0.6},
      {"WebThickness", [] { return Sec(1).WebThickness; }, 0.4},
      {"AreaTop", [] { return Sec(1).AreaTop; }, 20},
      {"AreaBottom", [] { return Sec(1).AreaBottom; }, 20},
      {"InertiaTop", [] { return Sec(1).InertiaTop; }, 800},
      {"InertiaBottom", [] { return Sec(1).InertiaBottom; }, 800},
      {"b_Varying_Stiffness", [] { return double(Sec(1).b_Varying_Stiffness); }, 0},
      {"Profile_Width 1 (flange)", [] { return Profile().Profile_Width(1); }, 12},
      {"Profile_Width 2 (flange)", [] { return Profile().Profile_Width(2); }, 12}}},
    {"elastic H-pile weak axis", UNITS_US,
     "1\n1\n11\n50\n5\n2.9e7\n12\n14\n0.6\n0.4\n20\n300\nEND\n",
     {{"i_Elastic_Shape", [] { return double(Sec(1).i_Elastic_Shape); }, 5},
      {"InertiaBottom", [] { return Sec(1).InertiaBottom; }, 300},
      {"Profile_Width 1 (depth)", [] { return Profile().Profile_Width(1); }, 14},
      {"Profile_Width 2 (depth)", [] { return Profile().Profile_Width(2); }, 14}}},
    {"elastic embedded pole", UNITS_US,
     "1\n1\n11\n20\n6\n1.6e6\n8\n10\n50\n78\n200\n490\n24\nEND\n",
     {{"i_Elastic_Shape", [] { return double(Sec(1).i_Elastic_Shape); }, 6},
      {"ElasticWidthTop", [] { return Sec(1).ElasticWidthTop; }, 8},
      {"ElasticWidthBottom", [] { return Sec(1).ElasticWidthBottom; }, 10},
      {"AreaTop", [] { return Sec(1).AreaTop; }, 50},
      {"AreaBottom", [] { return Sec(1).AreaBottom; }, 78},
      {"InertiaTop", [] { return Sec(1).InertiaTop; }, 200},
      {"InertiaBottom", [] { return Sec(1).InertiaBottom; }, 490},
      {"SectionDiameter (hole)", [] { return Sec(1).SectionDiameter; }, 24},
      {"b_Varying_Stiffness", [] { return double(Sec(1).b_Varying_Stiffness); }, 1},
      {"Profile_Width 1 (hole)", [] { return Profile().Profile_Width(1); }, 24},
      {"Profile_Width 2 (hole)", [] { return Profile().Profile_Width(2); }, 24},
      {"Profile_Pole_Diameter 1", [] { return Profile().Profile_Pole_Diameter(1); }, 8},
      {"Profile_Pole_Diameter 2", [] { return Profile().Profile_Pole_Diameter(2); }, 10}}},
    {"elastic-plastic rectangular", UNITS_US,
     "1\n1\n12\n15\n5000\n4000\n1\n3.0e6\n1.0e6\n2.0e6\n10\n11\n20\n21\n200\n231\n6667\n8470\n"
     "END\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 12},
      {"SectionLength", [] { return Sec(1).SectionLength; }, 15},
      {"ShearCapacity", [] { return Sec(1).ShearCapacity; }, 5000},
      {"ShearCapacityBottom", [] { return Sec(1).ShearCapacityBottom; }, 4000},
      {"b_ShearCapacity", [] { return double(Sec(1).b_ShearCapacity); }, 1},
      {"ElasticModulus", [] { return Sec(1).ElasticModulus; }, 3.0e6},
      {"PlasticMomentTop", [] { return Sec(1).PlasticMomentTop; }, 1.0e6},
      {"PlasticMomentBottom", [] { return Sec(1).PlasticMomentBottom; }, 2.0e6},
      {"b_PlasticMoment", [] { return double(Sec(1).b_PlasticMoment); }, 1},
      {"ElasticWidthTop", [] { return Sec(1).ElasticWidthTop; }, 10},
      {"ElasticDepthBottom", [] { return Sec(1).ElasticDepthBottom; }, 21},
      {"InertiaBottom", [] { return Sec(1).InertiaBottom; }, 8470},
      {"SectionTopDepth", [] { return Sec(1).SectionTopDepth; }, 0},
      {"SectionBottomDepth", [] { return Sec(1).SectionBottomDepth; }, 15}}},
    {"elastic-plastic circular", UNITS_US,
     "1\n1\n12\n8\n0\n0\n2\n4.0e6\n3.0e6\n3.5e6\n30\n31\n706\n754\n39760\n41000\nEND\n",
     {{"i_Elastic_Shape", [] { return double(Sec(1).i_Elastic_Shape); }, 2},
      {"PlasticMomentTop", [] { return Sec(1).PlasticMomentTop; }, 3.0e6},
      {"PlasticMomentBottom", [] { return Sec(1).PlasticMomentBottom; }, 3.5e6},
      {"ElasticWidthBottom", [] { return Sec(1).ElasticWidthBottom; }, 31},
      {"InertiaBottom", [] { return Sec(1).InertiaBottom; }, 41000},
      {"b_ShearCapacity", [] { return double(Sec(1).b_ShearCapacity); }, 0}}},
    {"elastic-plastic H-pile", UNITS_US,
     "1\n1\n12\n50\n0\n7\n4\n2.9e7\n3.0e6\n12\n14\n0.6\n0.4\n20\n800\nEND\n",
     {{"ShearCapacityBottom", [] { return Sec(1).ShearCapacityBottom; }, 7},
      {"b_ShearCapacity", [] { return double(Sec(1).b_ShearCapacity); }, 0},
      {"PlasticMomentTop", [] { return Sec(1).PlasticMomentTop; }, 3.0e6},
      {"PlasticMomentBottom", [] { return Sec(1).PlasticMomentBottom; }, 3.0e6},
      {"ElasticWidthTop", [] { return Sec(1).ElasticWidthTop; }, 12},
      {"ElasticDepthTop", [] { return Sec(1).ElasticDepthTop; }, 14},
      {"FlangeThickness", [] { return Sec(1).FlangeThickness; }, 0.6},
      {"WebThickness", [] { return Sec(1).WebThickness; }, 0.4},
      {"AreaBottom", [] { return Sec(1).AreaBottom; }, 20},
      {"InertiaBottom", [] { return Sec(1).InertiaBottom; }, 800}}},
    {"elastic-plastic embedded pole, no plastic moment", UNITS_US,
     "1\n1\n12\n20\n100\n90\n6\n1.6e6\n0\n5\n8\n10\n50\n78\n200\n490\n24\nEND\n",
     {{"PlasticMomentTop", [] { return Sec(1).PlasticMomentTop; }, 0},
      {"PlasticMomentBottom", [] { return Sec(1).PlasticMomentBottom; }, 5},
      {"b_PlasticMoment", [] { return double(Sec(1).b_PlasticMoment); }, 0},
      {"ElasticWidthBottom", [] { return Sec(1).ElasticWidthBottom; }, 10},
      {"InertiaBottom", [] { return Sec(1).InertiaBottom; }, 490},
      {"SectionDiameter (hole)", [] { return Sec(1).SectionDiameter; }, 24},
      {"Profile_Pole_Diameter 2", [] { return Profile().Profile_Pole_Diameter(2); }, 10}}},
    {"user curves as moment and EI", UNITS_US,
     "1\n1\n13\n30\n0\n36\n2\n100\n2\n0\n5.0e10\n1.0e6\n4.0e10\n200\n1\n2.0e6\n2.5e10\nEND\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 13},
      {"b_User_EI_Curves", [] { return double(Sec(1).b_User_EI_Curves); }, 1},
      {"b_Input_M_EI", [] { return double(Sec(1).b_Input_M_EI); }, 1},
      {"b_Input_M_Curvature", [] { return double(Sec(1).b_Input_M_Curvature); }, 0},
      {"SectionDiameter", [] { return Sec(1).SectionDiameter; }, 36},
      {"i_Number_of_Curves", [] { return double(Sec(1).i_Number_of_Curves); }, 2},
      {"CurveThrust 1", [] { return Sec(1).CurveThrust(1); }, 100},
      {"CurveThrust 2", [] { return Sec(1).CurveThrust(2); }, 200},
      {"i_Curve_Points 1", [] { return double(Sec(1).i_Curve_Points(1)); }, 2},
      {"i_Curve_Points 2", [] { return double(Sec(1).i_Curve_Points(2)); }, 1},
      {"curve 1 point 1 moment", [] { return Sec(1).CurveMoment(1)(1); }, 0},
      {"curve 1 point 1 EI", [] { return Sec(1).CurveEI(1)(1); }, 5.0e10},
      {"curve 1 point 1 curvature", [] { return Sec(1).CurveCurvature(1)(1); }, 0},
      {"curve 1 point 2 moment", [] { return Sec(1).CurveMoment(1)(2); }, 1.0e6},
      {"curve 1 point 2 EI", [] { return Sec(1).CurveEI(1)(2); }, 4.0e10},
      {"curve 1 point 2 curvature", [] { return Sec(1).CurveCurvature(1)(2); }, 2.5e-5},
      {"curve 2 point 1 moment", [] { return Sec(1).CurveMoment(2)(1); }, 2.0e6},
      {"curve 2 point 1 curvature", [] { return Sec(1).CurveCurvature(2)(1); }, 8.0e-5},
      {"Profile_Width 1", [] { return Profile().Profile_Width(1); }, 36},
      {"no elastic stiffness", [] { return Profile().Profile_Inertia(1); }, 0}}},
    {"user curves as moment and curvature", UNITS_US,
     "1\n1\n-13\n30\n0\n36\n1\n0\n2\n1.0e6\n1.0e-4\n3.0e6\n2.0e-4\nEND\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 13},
      {"b_User_EI_Curves", [] { return double(Sec(1).b_User_EI_Curves); }, 1},
      {"b_Input_M_EI", [] { return double(Sec(1).b_Input_M_EI); }, 0},
      {"b_Input_M_Curvature", [] { return double(Sec(1).b_Input_M_Curvature); }, 1},
      {"point 1 curvature", [] { return Sec(1).CurveCurvature(1)(1); }, 1.0e-4},
      {"point 1 EI", [] { return Sec(1).CurveEI(1)(1); }, 1.0e10},
      {"point 2 moment", [] { return Sec(1).CurveMoment(1)(2); }, 3.0e6},
      {"point 2 EI", [] { return Sec(1).CurveEI(1)(2); }, 1.5e10}}},
    {"SI steel pipe", UNITS_SI,
     "1\n1\n4\n12\n800\n610\n12.7\n250000\n200000000\nEND\n",
     {{"SectionLength (m, unscaled)", [] { return Sec(1).SectionLength; }, 12},
      {"ShearCapacity (kN, unscaled)", [] { return Sec(1).ShearCapacity; }, 800},
      {"SectionDiameter (mm to m)", [] { return Sec(1).SectionDiameter; }, 0.61},
      {"CasingThickness (mm to m)", [] { return Sec(1).CasingThickness; }, 0.0127},
      {"CasingYieldStress (unscaled)", [] { return Sec(1).CasingYieldStress; }, 250000},
      {"CasingModulus (unscaled)", [] { return Sec(1).CasingModulus; }, 2.0e8},
      {"Profile_Width 1 (m)", [] { return Profile().Profile_Width(1); }, 0.61}}},
    {"SI elastic H-pile", UNITS_SI,
     "1\n1\n12\n20\n500\n400\n4\n2.0e8\n450\n300\n310\n15\n12\n12000\n2.0e8\nEND\n",
     {{"PlasticMomentTop (kN-m, unscaled)", [] { return Sec(1).PlasticMomentTop; }, 450},
      {"ElasticModulus (unscaled)", [] { return Sec(1).ElasticModulus; }, 2.0e8},
      {"ElasticWidthTop (mm to m)", [] { return Sec(1).ElasticWidthTop; }, 0.3},
      {"ElasticDepthTop (mm to m)", [] { return Sec(1).ElasticDepthTop; }, 0.31},
      {"FlangeThickness (mm to m)", [] { return Sec(1).FlangeThickness; }, 0.015},
      {"WebThickness (mm to m)", [] { return Sec(1).WebThickness; }, 0.012},
      {"AreaTop (mm2 to m2)", [] { return Sec(1).AreaTop; }, 0.012},
      {"InertiaTop (mm4 to m4)", [] { return Sec(1).InertiaTop; }, 2.0e-4},
      {"InertiaBottom (mm4 to m4)", [] { return Sec(1).InertiaBottom; }, 2.0e-4},
      {"Profile_Area 2", [] { return Profile().Profile_Area(2); }, 0.012}}},
    {"SI embedded pole", UNITS_SI,
     "1\n1\n11\n6\n6\n1.1e7\n200\n250\n31400\n49100\n7.85e7\n1.92e8\n900\nEND\n",
     {{"ElasticWidthTop (mm to m)", [] { return Sec(1).ElasticWidthTop; }, 0.2},
      {"ElasticWidthBottom (mm to m)", [] { return Sec(1).ElasticWidthBottom; }, 0.25},
      {"AreaBottom (mm2 to m2)", [] { return Sec(1).AreaBottom; }, 0.0491},
      {"InertiaTop (mm4 to m4)", [] { return Sec(1).InertiaTop; }, 7.85e-5},
      {"SectionDiameter (mm to m)", [] { return Sec(1).SectionDiameter; }, 0.9}}},
    {"SI user curves: curves unscaled", UNITS_SI,
     "1\n1\n13\n10\n0\n1200\n1\n500\n1\n800\n4.0e5\nEND\n",
     {{"SectionDiameter (mm to m)", [] { return Sec(1).SectionDiameter; }, 1.2},
      {"CurveThrust", [] { return Sec(1).CurveThrust(1); }, 500},
      {"CurveMoment", [] { return Sec(1).CurveMoment(1)(1); }, 800},
      {"CurveEI", [] { return Sec(1).CurveEI(1)(1); }, 4.0e5}}},
};

// Runs each row of kCompleteSections through a fresh input and checks three things: the profile
// frame that holds for any single section, the fields listed in the row, and the place where the
// reader stopped.
TEST(ReadSections, EachCompleteTypeStoresTheValuesWritten) {
  for (const Section_Case& c : kCompleteSections) {
    SCOPED_TRACE(c.Name);
    // Input must stay alive through the whole pass, because the reader works on it and Next_Line
    // is asked of it at the end. The rows share the global records, and nothing may leak between
    // them: the second row expects b_ShearCapacity 0 straight after the pipe row has expected 1.
    Block_Input Input(std::string("SECTIONS\n") + c.Input, c.i_Units);
    // The reader takes no argument and returns no status. Its results are the global section and
    // profile records, and i_Error_Number tells whether they are complete.
    Read_Section_Data();
    // A fatal check, because the stored values mean nothing after a failed read. It leaves the
    // whole test function, so the rows after a failing one are not run.
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Pile_Section.i_Number_of_Sections, 1);
    // One section gives a point at its top and one at its bottom, even where its properties are
    // the same at both ends.
    EXPECT_EQ(Profile().i_Number_of_Profile_Points, 2);
    // The pile length is the sum of the section lengths, so with one section it must equal that
    // length exactly. This also shows that SectionLength is not scaled in SI rows: the value 12
    // stays 12 m.
    EXPECT_DOUBLE_EQ(Profile().PileLength, Sec(1).SectionLength);
    EXPECT_DOUBLE_EQ(Profile().Profile_Depth(1), 0.0);
    EXPECT_DOUBLE_EQ(Profile().Profile_Depth(2), Sec(1).SectionLength);
    // Some expected values are derived, not read. A curve point given as moment and EI gets
    // curvature M/EI, 1.0e6 / 4.0e10 = 2.5e-5, and one given as moment and curvature gets EI =
    // 3.0e6 / 2.0e-4 = 1.5e10. A zero moment gives a curvature of 0. The flags follow the top
    // values: shear capacities 0 and 7 leave b_ShearCapacity at 0, plastic moments 0 and 5 leave
    // b_PlasticMoment at 0. Equal inertias give b_Varying_Stiffness 0, even when the areas differ.
    Check_All(c.Expected);
    // The section count and type fix how many records are read, so END must still be waiting. A
    // reader that took one value too many or too few would pass the field checks above in some
    // rows, but not this one.
    EXPECT_EQ(Input.Next_Line(), "END");
  }
}

// The concrete types: their dimension records, before their sub-blocks.
const std::vector<Section_Case> kConcreteSections = {
    {"rectangular", UNITS_US, "1\n1\n0\n40\n100\n36\n24\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 0},
      {"SectionLength", [] { return Sec(1).SectionLength; }, 40},
      {"ShearCapacity", [] { return Sec(1).ShearCapacity; }, 100},
      {"SectionDepth", [] { return Sec(1).SectionDepth; }, 36},
      {"SectionWidth", [] { return Sec(1).SectionWidth; }, 24},
      {"SectionDiameter = depth", [] { return Sec(1).SectionDiameter; }, 36}}},
    {"SI rectangular", UNITS_SI, "1\n1\n0\n12\n100\n600\n400\n",
     {{"SectionLength (m)", [] { return Sec(1).SectionLength; }, 12},
      {"SectionDepth", [] { return Sec(1).SectionDepth; }, 0.6},
      {"SectionWidth", [] { return Sec(1).SectionWidth; }, 0.4},
      {"SectionDiameter", [] { return Sec(1).SectionDiameter; }, 0.6}}},
    {"drilled shaft", UNITS_US, "1\n1\n1\n40\n0\n48\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 1},
      {"SectionDiameter", [] { return Sec(1).SectionDiameter; }, 48}}},
    {"cased shaft", UNITS_US, "1\n1\n2\n40\n0\n48\n0.75\n36000\n29000000\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 2},
      {"SectionDiameter", [] { return Sec(1).SectionDiameter; }, 48},
      {"CasingThickness", [] { return Sec(1).CasingThickness; }, 0.75},
      {"CasingYieldStress", [] { return Sec(1).CasingYieldStress; }, 36000},
      {"CasingModulus", [] { return Sec(1).CasingModulus; }, 29.0e6}}},
    {"cased shaft with filled core", UNITS_US,
     "1\n1\n3\n40\n0\n48\n0.75\n36000\n29000000\n20\n0.5\n50000\n28000000\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 3},
      {"b_FillCoreWithConcrete", [] { return double(Sec(1).b_FillCoreWithConcrete); }, 1},
      {"CasingModulus", [] { return Sec(1).CasingModulus; }, 29.0e6},
      {"CoreDiameter", [] { return Sec(1).CoreDiameter; }, 20},
      {"CoreThickness", [] { return Sec(1).CoreThickness; }, 0.5},
      {"CoreYieldStress", [] { return Sec(1).CoreYieldStress; }, 50000},
      {"CoreModulus", [] { return Sec(1).CoreModulus; }, 28.0e6}}},
    {"cased shaft with void core", UNITS_SI,
     "1\n1\n-3\n12\n0\n1200\n19\n250000\n2.0e8\n500\n12\n345000\n1.9e8\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 3},
      {"b_FillCoreWithConcrete", [] { return double(Sec(1).b_FillCoreWithConcrete); }, 0},
      {"CasingThickness (mm to m)", [] { return Sec(1).CasingThickness; }, 0.019},
      {"CoreDiameter (mm to m)", [] { return Sec(1).CoreDiameter; }, 0.5},
      {"CoreThickness (mm to m)", [] { return Sec(1).CoreThickness; }, 0.012},
      {"CoreYieldStress (unscaled)", [] { return Sec(1).CoreYieldStress; }, 345000},
      {"CoreModulus (unscaled)", [] { return Sec(1).CoreModulus; }, 1.9e8}}},
    {"round prestressed", UNITS_US, "1\n1\n5\n40\n0\n24\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 5},
      {"SectionDiameter", [] { return Sec(1).SectionDiameter; }, 24}}},
    {"round prestressed with void", UNITS_US, "1\n1\n6\n40\n0\n36\n18\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 6},
      {"SectionDiameter", [] { return Sec(1).SectionDiameter; }, 36},
      {"VoidDiameter", [] { return Sec(1).VoidDiameter; }, 18}}},
    {"square prestressed", UNITS_US, "1\n1\n7\n40\n0\n18\n0.75\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 7},
      {"SectionDiameter", [] { return Sec(1).SectionDiameter; }, 18},
      {"CornerChamfer", [] { return Sec(1).CornerChamfer; }, 0.75}}},
    {"square prestressed with void", UNITS_US, "1\n1\n8\n40\n0\n24\n12\n1\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 8},
      {"SectionDiameter", [] { return Sec(1).SectionDiameter; }, 24},
      {"VoidDiameter", [] { return Sec(1).VoidDiameter; }, 12},
      {"CornerChamfer", [] { return Sec(1).CornerChamfer; }, 1}}},
    {"octagonal prestressed", UNITS_US, "1\n1\n9\n40\n0\n30\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 9},
      {"SectionDiameter", [] { return Sec(1).SectionDiameter; }, 30}}},
    {"octagonal prestressed with void", UNITS_US, "1\n1\n10\n40\n0\n30\n16\n",
     {{"type", [] { return double(Sec(1).i_Section_Type); }, 10},
      {"SectionDiameter", [] { return Sec(1).SectionDiameter; }, 30},
      {"VoidDiameter", [] { return Sec(1).VoidDiameter; }, 16}}},
};

// Sub-blocks that complete a concrete section: the concrete sub-block, then
// no rebar (types 0-3) or eight PCI 270 strands on a circle (types 5-10).
constexpr const char* kConcreteWithoutRebar =
    "4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nNo rebar\n";
// The text has to end with a newline, as kConcreteWithoutRebar does, because the test appends its
// end marker directly to it. Without the newline the marker would join the last value and the two
// could not be told apart.
constexpr const char* kConcreteWithStrands =
    "6000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n"
    "Autoposition strands\n1\n3\n8\n100000\n0.2\n2\n0\n";

// True when the type record (the third line of a case's input) is 5 or above.
bool Is_Prestressed(const std::string& Input) {
  // Offset of the start of the current line, moved forward by the loop. For "1\n1\n-3\n12\n" it
  // goes 0, 2, 4, and 4 is where the type begins.
  std::size_t i_Start = 0;
  // Two newlines are skipped to reach the third line, so a row must have at least three lines. If
  // find met no newline it would return npos, and adding 1 would wrap the offset round to 0, the
  // first line again.
  for (int Line = 1; Line < 3; ++Line) i_Start = Input.find('\n', i_Start) + 1;
  // stoi stops at the newline after the type, so the rest of the row does no harm. The sign is
  // kept: type -3 gives false and gets the sub-block without rebar, just as type 3 does, while 10
  // gives true.
  return std::stoi(Input.substr(i_Start)) >= 5;
}

// The rows of kConcreteSections hold only the dimension records, so the test adds the sub-blocks
// that the type needs before it reads. One call of the reader must then get through the
// dimensions, the concrete and the rebar or strands, and finish the section with its profile.
TEST(ReadSections, ConcreteTypesReadTheirSubBlocksAndCompleteTheSection) {
  for (const Section_Case& c : kConcreteSections) {
    SCOPED_TRACE(c.Name);
    // The sub-block must match the type, since a prestressed section expects strand records where
    // the others expect a rebar line. The parentheses round the choice are needed because + binds
    // more tightly than the conditional operator. The marker "next" takes the place of END, to
    // show where the reading stopped.
    Block_Input Input(std::string("SECTIONS\n") + c.Input +
                          (Is_Prestressed(c.Input) ? kConcreteWithStrands : kConcreteWithoutRebar) +
                          "next\n",
                      c.i_Units);
    Read_Section_Data();
    // Not fatal here, unlike in the test above: the field checks still run after an error and show
    // how far the section was read, and the remaining rows are tested too.
    EXPECT_EQ(i_Error_Number, 0);
    // In the rectangular rows SectionDiameter is not in the input but is taken from the depth: 36
    // by 24 gives 36, and 600 mm in SI gives 0.6. Type -3 is stored as 3, and only
    // b_FillCoreWithConcrete, 1 or 0, keeps the difference between a filled and a void core.
    Check_All(c.Expected);
    EXPECT_GT(Profile().PileLength, 0.0);  // the section was completed
    // The marker is still unread only if the sub-block readers consumed exactly their own records.
    // It would be missed if, for example, the strand sub-block were read one line too far.
    EXPECT_EQ(Input.Next_Line(), "next");
  }
}

// Uses three sections of different types, so that a value taken from the wrong section, or from
// the wrong end of a section, shows up as a wrong number at one of the six points.
TEST(ReadSections, ProfileStacksTheSectionsFromThePileHead) {
  // A pipe of 10 ft, a weak-axis H-pile of 20 ft and an elastic-plastic pole
  // of 5 ft: the profile points follow the section lengths down the pile.
  Block_Input Input(
      "SECTIONS\n3\n"
      "1\n4\n10\n0\n24\n0.5\n36000\n29000000\n"
      "2\n11\n20\n5\n2.9e7\n12\n14\n0.6\n0.4\n20\n300\n"
      "3\n12\n5\n0\n0\n6\n1.6e6\n0\n0\n8\n10\n50\n78\n200\n490\n30\n"
      "END\n");
  // A single call reads all three sections. Each one starts where the one before it ended, so the
  // depths below depend on the sections being completed in input order.
  Read_Section_Data();
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Pile_Section.i_Number_of_Sections, 3);
  // Two points for each of the three sections. The joints are not merged, although the bottom of
  // one section and the top of the next lie at the same depth.
  EXPECT_EQ(Profile().i_Number_of_Profile_Points, 6);
  // The section lengths add up to 10 + 20 + 5 = 35.
  EXPECT_DOUBLE_EQ(Profile().PileLength, 35);
  // Each joint depth stands twice, first as the bottom of the section above and then as the top of
  // the section below. That lets the properties jump: at depth 10 the width is 24 at point 2 and
  // 14 at point 3.
  const double kDepth[] = {0, 10, 10, 30, 30, 35};
  // Which dimension counts as the width depends on the type: the outside diameter 24 for the pipe,
  // the depth 14 and not the flange width 12 for the H-pile bent about its weak axis, and the hole
  // diameter 30 and not the pole's own 8 and 10 for the embedded pole.
  const double kWidth[] = {24, 24, 14, 14, 30, 30};
  // The pipe supplies its CasingModulus and the elastic types their ElasticModulus. It is constant
  // along a section, so the values come in equal pairs.
  const double kModulus[] = {29.0e6, 29.0e6, 2.9e7, 2.9e7, 1.6e6, 1.6e6};
  // A ring of outside diameter D and wall t: A = pi t (D - t), I = A (D^2 + d^2) / 16.
  const double D = 24, t = 0.5, d = D - 2 * t;
  // The pipe's area is not in the input and has to be derived: pi x 0.5 x 23.5 = 36.91.
  const double rd_Pipe_Area = std::numbers::pi * t * (D - t);
  // With d = 23 this is 36.91 x (576 + 529) / 16, about 2549. It is computed here and not typed as
  // a rounded number because EXPECT_DOUBLE_EQ accepts a difference of only 4 units in the last
  // place.
  const double rd_Pipe_Inertia = rd_Pipe_Area * (D * D + d * d) / 16;
  // The H-pile gives one inertia, used at both ends. The pole gives a top and a bottom value, so
  // its two points differ.
  const double kInertia[] = {rd_Pipe_Inertia, rd_Pipe_Inertia, 300, 300, 200, 490};
  const double kArea[] = {rd_Pipe_Area, rd_Pipe_Area, 20, 20, 50, 78};
  // Only an embedded pole has a pole diameter besides its width. The points of the other two
  // sections must hold 0, not a value carried over from a neighbour.
  const double kPole[] = {0, 0, 0, 0, 8, 10};
  // The profile is indexed from 1 and the arrays from 0, hence j - 1 in the checks.
  for (int j = 1; j <= 6; ++j) {
    SCOPED_TRACE("profile point " + std::to_string(j));
    EXPECT_DOUBLE_EQ(Profile().Profile_Depth(j), kDepth[j - 1]);
    EXPECT_DOUBLE_EQ(Profile().Profile_Width(j), kWidth[j - 1]);
    EXPECT_DOUBLE_EQ(Profile().Profile_Modulus(j), kModulus[j - 1]);
    EXPECT_DOUBLE_EQ(Profile().Profile_Inertia(j), kInertia[j - 1]);
    EXPECT_DOUBLE_EQ(Profile().Profile_Area(j), kArea[j - 1]);
    EXPECT_DOUBLE_EQ(Profile().Profile_Pole_Diameter(j), kPole[j - 1]);
  }
  // Only the rectangular and elastic-plastic types keep their depths.
  EXPECT_DOUBLE_EQ(Sec(2).SectionTopDepth, 0);
  // The depths are measured from the pile head, not from the top of the section: section 3 starts
  // at 10 + 20 = 30 and ends at 35. Section 2 really starts at 10, yet its field stays 0 as
  // checked above.
  EXPECT_DOUBLE_EQ(Sec(3).SectionTopDepth, 30);
  EXPECT_DOUBLE_EQ(Sec(3).SectionBottomDepth, 35);
  EXPECT_EQ(Input.Next_Line(), "END");
  const std::string Messages = Input.Message_Text();
  // Searched for as one string, so the lines must stand together and in this order. The two
  // elastic types announce themselves with a second line, while the pipe has only its section
  // line.
  EXPECT_TRUE(Contains(Messages,
                       "Reading section properties for Section 1\n"
                       "Reading section properties for Section 2\n"
                       "Reading elastic section properties for Section 2\n"
                       "Reading section properties for Section 3\n"
                       "Reading elastic-plastic section properties for Section 3\n"));
}

// A count of zero is valid input, not an error. The reader must leave an empty model behind: no
// section, no profile point and no length.
TEST(ReadSections, CountOfZeroReadsNoSection) {
  Block_Input Input("SECTIONS\n0\nEND\n");
  Read_Section_Data();
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Pile_Section.i_Number_of_Sections, 0);
  EXPECT_EQ(Profile().i_Number_of_Profile_Points, 0);
  // The length is set to zero here. In contrast, a count above the limit must leave the old length
  // alone, as the capacity test further down checks.
  EXPECT_DOUBLE_EQ(Profile().PileLength, 0.0);
  // Nothing after the count may be consumed. A loop that ran once even for a count of zero would
  // take END as a section number.
  EXPECT_EQ(Input.Next_Line(), "END");
}

// The counterpart of the zero section count, one level deeper: both curves have an axial thrust
// but no points. The last records are the curve count 2, then thrust 100 with 0 points and thrust
// 200 with 0 points.
TEST(ReadSections, UserCurveCountOfZeroReadsNoPoint) {
  Block_Input Input("SECTIONS\n1\n1\n13\n30\n0\n36\n2\n100\n0\n200\n0\nEND\n");
  Read_Section_Data();
  // Fatal, because the curve arrays checked below are only meaningful once the section has been
  // read without an error.
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Sec(1).i_Number_of_Curves, 2);
  EXPECT_EQ(Sec(1).i_Curve_Points(1), 0);
  EXPECT_EQ(Sec(1).i_Curve_Points(2), 0);
  // This shows that curve 1 read no point. Had it read one, the 200 would have been taken as a
  // moment and the second thrust would be wrong.
  EXPECT_DOUBLE_EQ(Sec(1).CurveThrust(2), 200);
  EXPECT_EQ(Input.Next_Line(), "END");
}

const Input_Error_Case kErrors[] = {
    {"too many sections", "21\n", ERROR_INPUT_CAPACITY,
     "SECTIONS block, number of sections = 21; the limit is 20."},
    {"type above 14", "1\n1\n15\n", ERROR_INPUT_INVALID_CODE,
     "SECTIONS block, section type of section 1: code 15 is not valid."},
    {"negative type other than -3 and -13", "1\n1\n-1\n", ERROR_INPUT_INVALID_CODE,
     "SECTIONS block, section type of section 1: code -1 is not valid."},
    {"type -14", "1\n1\n-14\n", ERROR_INPUT_INVALID_CODE,
     "SECTIONS block, section type of section 1: code -14 is not valid."},
    {"type ended by a slash", "1\n1\n/\n", ERROR_INPUT_INVALID_CODE,
     "SECTIONS block, section type of section 1: code -1 is not valid."},
    {"micropile", "1\n1\n14\n40\n0\n", ERROR_INPUT_NOT_SUPPORTED,
     "Section 1: section type 14 (micropile) is not supported."},
    {"elastic shape 0", "1\n1\n11\n10\n0\n", ERROR_INPUT_INVALID_CODE,
     "SECTIONS block, elastic shape of section 1: code 0 is not valid."},
    {"elastic-plastic shape 7", "1\n1\n12\n10\n0\n0\n7\n", ERROR_INPUT_INVALID_CODE,
     "SECTIONS block, elastic shape of section 1: code 7 is not valid."},
    {"101 user curves", "1\n1\n13\n10\n0\n36\n101\n", ERROR_INPUT_CAPACITY,
     "SECTIONS block, section 1, number of user curves = 101; the limit is 100."},
    {"151 curve points", "1\n1\n13\n10\n0\n36\n1\n0\n151\n", ERROR_INPUT_CAPACITY,
     "SECTIONS block, section 1, user curve 1, number of points = 151; the limit is 150."},
    {"type written as a real", "1\n1\n4.0\n", ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, section 1, i_Section_Type, line 4: \"4.0\" cannot be read."},
    {"bad curve point", "1\n1\n13\n10\n0\n36\n1\n0\n2\n0\n1e10\n5e5\nx\n", ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, section 1, user curve 1, CurveEI of point 2, line 14: \"x\" cannot be "
     "read."},
    // The inside diameter 1E20 - 2 x 0.5 rounds to 1E20: no wall is left.
    {"pipe wall lost beside a huge diameter", "1\n1\n4\n40\n0\n1E20\n0.5\n36000\n29000000\n",
     ERROR_INPUT_PIPE_STIFFNESS,
     "SECTIONS block, section 1, SectionDiameter = 1e+20, CasingThickness = 0.5: the wall is "
     "lost in the rounding of the diameter."},
    {"file ends inside a section", "1\n1\n4\n40\n", ERROR_INPUT_PREMATURE_END,
     "SECTIONS block, section 1, ShearCapacity: the file ends before the record is complete."},
};

// Checks both outcomes of a failed read for each row: the number left in i_Error_Number, and the
// detail text that names the section and the record.
TEST(ReadSections, EachInputErrorNamesItsRecord) {
  for (const Input_Error_Case& c : kErrors) {
    SCOPED_TRACE(c.Name);
    Block_Input Input(std::string("SECTIONS\n") + c.Input);
    // The reader has to return to its caller after an error and not end the program, otherwise
    // neither the number nor the texts could be checked here.
    Read_Section_Data();
    EXPECT_EQ(i_Error_Number, c.i_Error);
    // The same detail must be in the report and in the messages. It has to match word for word, so
    // a change to a field name or a limit in the reader needs the same change in the tables.
    Input.Expect_Detail_In_Both_Files(c.Detail);
  }
}

// The limit must be tested on the count itself, before the count or the profile is touched, so
// that a rejected block leaves the earlier state as it was.
TEST(ReadSections, CapacityIsCheckedBeforeAnythingIsStored) {
  Block_Input Input("SECTIONS\n21\n");
  // A marker value that no code path would produce from this input. It is set after Input is
  // built, so nothing done while building it can overwrite the marker.
  Pile_Property_Profile.PileLength = 7.0;
  Read_Section_Data();
  EXPECT_EQ(i_Error_Number, ERROR_INPUT_CAPACITY);
  // The count must not be stored as 21, nor cut down to the limit of 20. Either would let later
  // code loop over sections that were never read.
  EXPECT_EQ(Pile_Section.i_Number_of_Sections, 0);
  // If the profile had been cleared before the check, this would be 0, as it is after a valid
  // count of zero.
  EXPECT_DOUBLE_EQ(Profile().PileLength, 7.0);
}

// Section numbers in the input must run 1, 2, 3 without a gap. A wrong number is reported in a
// different form from the errors above: a numbered error block with the input line, and in the
// report also the two section numbers.
TEST(ReadSections, SectionOutOfOrderIsInputError99) {
  // Second_Number is the text written to the input and Found is the number the report should show
  // for it. They differ for the slash, which supplies no value, so the number is reported as 0.
  struct Order_Case { const char* Name; const char* Second_Number; const char* Found; };
  const Order_Case kCases[] = {
      {"sections numbered 1, 3", "3", "3"},
      {"number ended by a slash", "/", "0"},
  };
  for (const Order_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    // The first section is complete and correctly numbered, so the failure can only come from the
    // second number. One more record follows it, so the file does not end at that point and a
    // premature end cannot be mistaken for the error tested here.
    Block_Input Input(std::string("SECTIONS\n2\n1\n4\n10\n0\n24\n0.5\n36000\n29000000\n") +
                      c.Second_Number + "\n4\n");
    Read_Section_Data();
    // The error number here is the printed one plus 100: 199 in i_Error_Number, 99 in the block
    // below.
    EXPECT_EQ(i_Error_Number, 199);
    // The second section number stands on line 11, after the keyword line and
    // nine records.
    const std::string Block =
        "\n\n***** Input Error No. 99 *****\n\n"
        "The input line was unrecognized or is out-of-order\n"
        "Line 11 of the input file.\n\n\n";
    // Both files carry the same block, but the heading and the sentence with the expected and the
    // found number belong to the report alone.
    const std::string Report = Input.Report_Text();
    EXPECT_TRUE(Contains(Report, std::string("SECTION DATA OUT-OF-ORDER\n\n"
                                             "Expecting section number 2, but section number ") +
                                     c.Found + " was found\n" + Block))
        << Report;
    // The closing line pads the error number with zeros to five digits, so it shows 99 and not the
    // 199 held in i_Error_Number.
    EXPECT_TRUE(Contains(Report, "Quarn ended prematurely due to input error number INP00099"));
    const std::string Messages = Input.Message_Text();
    // The progress line names section 2, the one expected, although 3 or 0 was found. It must
    // therefore be written from the loop count before the number is checked, and the block follows
    // it directly.
    EXPECT_TRUE(Contains(Messages, "Reading section properties for Section 2\n" + Block));
    EXPECT_FALSE(Contains(Messages, "OUT-OF-ORDER"));
  }
}

// Tests the function first against a table of type codes and then against the profiles that the
// reader really produces. The second part keeps the function and the reader in step if either is
// changed.
TEST(ReadSections, SectionAnalysisIsNeededWhereTheProfileHasNoStiffness) {
  // The types that read completely show it in the profile: the pipe and the
  // elastic types get an inertia there, the user-curve type does not.
  struct Type_Case { int i_Type; bool b_Needs; };
  // The answer is true for the concrete types 0 to 3 and 5 to 10 and for user curves, and the
  // input forms -3 and -13 count like 3 and 13. Codes the reader does not accept, such as 15 and
  // -1, give false, as does the unsupported type 14, so the function can be called with any code.
  const Type_Case kCases[] = {{0, true},   {1, true},   {2, true},  {3, true},   {-3, true},
                              {4, false},  {5, true},   {6, true},  {7, true},   {8, true},
                              {9, true},   {10, true},  {11, false}, {12, false}, {13, true},
                              {-13, true}, {14, false}, {15, false}, {-1, false}};
  for (const Type_Case& c : kCases) {
    SCOPED_TRACE(c.i_Type);
    EXPECT_EQ(Section_Type_Needs_Section_Analysis(c.i_Type), c.b_Needs);
  }
  // This table holds only types 4, 11, 12 and 13. The concrete types are covered by the code table
  // above alone.
  for (const Section_Case& c : kCompleteSections) {
    SCOPED_TRACE(c.Name);
    Block_Input Input(std::string("SECTIONS\n") + c.Input, c.i_Units);
    Read_Section_Data();
    ASSERT_EQ(i_Error_Number, 0);
    // The stored type is passed, which is 13 even where the input said -13. Comparing with exactly
    // 0.0 is sound because a section without elastic stiffness has a plain zero in its profile,
    // not a small computed number. For the pipe both sides are false, for the user curves both are
    // true.
    EXPECT_EQ(Section_Type_Needs_Section_Analysis(Sec(1).i_Section_Type),
              Profile().Profile_Inertia(1) == 0.0);
  }
}

}  // namespace

namespace {

// The same errors reached through QGO: the run ends with the error number as
// its result, the detail in both run files and the closing line in the report.
// Input error 99 has its own block.
const Run_Error_Case kRunErrors[] = {
    {"too many sections", "SECTIONS\n25\nEND\n", ERROR_INPUT_CAPACITY,
     "SECTIONS block, number of sections = 25; the limit is 20."},
    {"invalid type", "SECTIONS\n1\n1\n-5\nEND\n", ERROR_INPUT_INVALID_CODE,
     "SECTIONS block, section type of section 1: code -5 is not valid."},
    {"invalid elastic shape", "SECTIONS\n1\n1\n11\n10\n8\nEND\n", ERROR_INPUT_INVALID_CODE,
     "SECTIONS block, elastic shape of section 1: code 8 is not valid."},
    {"micropile", "SECTIONS\n1\n1\n14\n40\n0\nEND\n", ERROR_INPUT_NOT_SUPPORTED,
     "Section 1: section type 14 (micropile) is not supported."},
    {"too many bars",
     "SECTIONS\n2\n1\n4\n10\n0\n24\n0.5\n36000\n29000000\n2\n1\n30\n0\n36\n"
     "4000\n0.75\nUse default concrete tensile strength\n"
     "Use internal stress-strain curve for concrete\n"
     "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n"
     "60000\n29000000\n400\nEND\n",
     ERROR_INPUT_CAPACITY, "SECTIONS block, section 2, number of bars = 400; the limit is 300."},
    {"too many curve points", "SECTIONS\n1\n1\n-13\n10\n0\n36\n1\n0\n200\nEND\n",
     ERROR_INPUT_CAPACITY,
     "SECTIONS block, section 1, user curve 1, number of points = 200; the limit is 150."},
    {"bad value", "SECTIONS\n1\n1\n4\n40\n0\n24D0\n0.5\nabc\n", ERROR_INPUT_BAD_VALUE,
     "SECTIONS block, section 1, CasingYieldStress, line 13: \"abc\" cannot be read."},
    {"file ends", "SECTIONS\n1\n1\n11\n10\n1\n3e6\n", ERROR_INPUT_PREMATURE_END,
     "SECTIONS block, section 1, ElasticWidthTop: the file ends before the record is "
     "complete."},
    {"section out of order", "SECTIONS\n1\n2\n4\nEND\n", 199, ""},
};

// Repeats a selection of the errors in a complete run, to show that an error found deep in the
// block reader ends the run and comes out as its result. Some rows differ from kErrors on purpose:
// the bar limit, for instance, is reached only in the second section, after a complete pipe.
TEST(ReadSectionsThroughQGO, InputErrorsEndTheRunWithTheirNumber) {
  for (const Run_Error_Case& c : kRunErrors) {
    SCOPED_TRACE(c.Name);
    // The run must return the same number the reader sets, so c.i_Result uses the same constants
    // as the direct tests. The returned Run holds the text of both files for the further checks.
    const QGO_Run Run = Expect_Run_Stopped_By_Input_Error(c.Blocks, c.i_Result, c.Detail);
    // Input error 99 has no detail line, so its row is checked by the two texts below instead. In
    // that row the first section is numbered 2, which shows that the numbering must begin at 1.
    if (*c.Detail == '\0') {
      EXPECT_TRUE(
          Contains(Run.Report, "Expecting section number 1, but section number 2 was found"));
      // The messages carry the error block but not the sentence about the section numbers, which
      // is why each text is looked for in a different file.
      EXPECT_TRUE(Contains(Run.Messages, "***** Input Error No. 99 *****"));
    }
  }
}

// The good path of a complete run: the options and the SECTIONS block are read one after the
// other, and the model they fill is still there once the run has returned.
TEST(ReadSectionsThroughQGO, SectionsAreReadIntoTheModel) {
  // The options come before SECTIONS because the unit system they choose must be known when the
  // dimensions are scaled. The direct tests get it from the fixture instead.
  const QGO_Run Run = Run_QGO(std::string("QUARNP9\n") + kOptionsSI +
                              "SECTIONS\n2\n1\n11\n5\n4\n2.0e8\n300\n310\n15\n12\n12000\n2.0e8\n"
                              "2\n4\n15\n0\n610\n12.7\n250000\n2.0e8\nEND\n");
  // One unbroken text, so no other line may appear between the start of the input and its end.
  // Section 1 is elastic and has two lines, section 2 is a pipe and has one.
  EXPECT_TRUE(Contains(Run.Messages,
                       "Input of data begun\n\n"
                       "Reading analysis options\n"
                       "Reading section properties for Section 1\n"
                       "Reading elastic section properties for Section 1\n"
                       "Reading section properties for Section 2\n"
                       "Reading of input data completed\n"));
  // The records are global, so they can be examined after the run. Both sections must be present,
  // not just the last one read.
  EXPECT_EQ(Pile_Section.i_Number_of_Sections, 2);
  // 15 mm stored as 0.015 m. With the wrong units in force it would still be 15.
  EXPECT_DOUBLE_EQ(Sec(1).FlangeThickness, 0.015);
  EXPECT_DOUBLE_EQ(Sec(2).SectionDiameter, 0.61);
  // 5 + 15 = 20, in m as written, since section lengths are not scaled.
  EXPECT_DOUBLE_EQ(Profile().PileLength, 20);
  // Point 3 is the top of section 2, so its depth equals the length of section 1.
  EXPECT_DOUBLE_EQ(Profile().Profile_Depth(3), 5);
}

}  // namespace
