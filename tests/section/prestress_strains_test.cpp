// Tests of the prestress strains, the PCI capacity estimates, their report block and errors 14 and 15.
#include "section/prestress_strains.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/section/section_fixture.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// Every test here works through this one global record: Prestressed_Slices writes the areas and
// materials, Calc_Bending_Strains_Due_To_Prestressing reads them, and the strains and capacities
// come back in the same record, while the text goes to the report. Inputs therefore have to be
// filled after SetUp and before the call.
Section_Analysis_State_Record& S = Section_Analysis_State;

// 200 sq. in. of concrete and 1 sq. in. of strand spread over ten slices,
// Ec 3605 ksi, strand modulus 28500 ksi, fpu 270 ksi, f'c 6 ksi, 100 kips.
class PrestressStrains : public SectionFixture {
 protected:
  // Both areas are split evenly over ten slices, so the sums return Ac and As. Passing 0 for one
  // of them gives the refused sections further down.
  void Prestressed_Slices(double Ac, double As) {
    Fill_Common(SECTION_SQUARE_PRESTRESSED);
    S.NumSlices = 10;
    for (int i = 1; i <= 10; ++i) {
      S.ConcreteSliceArea(i) = Ac / 10.0;
      S.RebarSliceArea(i) = As / 10.0;
    }
    S.Ec = 3605.0;
    S.Fc = 6.0;
    // Tension is negative here, as in the expected steel strain and Pn_Tension.
    S.EpsTensileFracture = -0.00006;
    S.BarEs = 28500.0;
    S.BarFy = 270.0;
    S.SectionDepth = 14.0;
    S.Prestress_Shape_Code = 8;
    // The force is in lbs while the moduli and strengths are in ksi, so 100000 has to enter the
    // strains as 100 kips.
    S.InitialPrestressForce = 100000.0;  // lbs
    S.PrestressLossFraction = 0.0;
  }
};

TEST_F(PrestressStrains, GivesTheStrainsAndCapacitiesOfTheExample) {
  Prestressed_Slices(200.0, 1.0);
  Calc_Bending_Strains_Due_To_Prestressing();
  ASSERT_EQ(i_Error_Number, 0);
  // 100 kips / (1 sq. in. x 28500 ksi) = 0.00350877, negative for the stretched strand.
  EXPECT_NEAR(S.SteelInitialStrain, -0.00350877, 5e-9);
  // 100 kips / (200 sq. in. x 3605 ksi) = 0.000138696, positive for compression; times Ec it gives
  // back 100 / 200 = 0.5 ksi.
  EXPECT_NEAR(S.PrestressingStrainInConcrete, 0.000138696, 5e-10);
  const double fpc = S.PrestressingStrainInConcrete * S.Ec;
  EXPECT_NEAR(fpc, 0.5, 1e-12);
  EXPECT_NEAR(S.StrandArea, 1.0, 1e-12);
  // (5.1 - 0.3) x 201 = 964.8 kips, where 201 is concrete plus strand area.
  EXPECT_NEAR(S.Pn_Compression, (0.85 * 6.0 - 0.6 * 0.5) * 201.0, 1e-9);
  EXPECT_NEAR(S.Pn_Tension, -270.0, 1e-9);
  // Concrete at its fracture strain, the strand from its prestrain further.
  EXPECT_NEAR(S.P_Cracking, 200.0 * 3605.0 * -0.00006 + (-0.00006 - 0.1 / 28.5) * 28500.0,
              1e-9);
  EXPECT_TRUE(S.b_PrestressBlockPrinted);

  const std::vector<std::string> Lines = Lines_Of(Report_Text());
  const std::size_t i = Find_Line(Lines, "Computation of Loss of Prestress:");
  // An ASSERT, because the lines below index past i and must not run off the end of the report.
  ASSERT_LT(i + 20, Lines.size());
  EXPECT_EQ(Lines[i + 1], std::string(33, '-'));
  // Label is taken by value so it can be padded in place to 55 characters, which puts the equals
  // sign in column 56.
  auto Line = [](std::string Label, const std::string& Rest) {
    Label.resize(55, ' ');
    return Label + "= " + Rest;
  };
  EXPECT_EQ(Lines[i + 3], Line("Initial Prestressing Force", "     100.000 kips"));
  EXPECT_EQ(Lines[i + 4], Line("Fraction of Loss of Prestress", "       0.000"));
  EXPECT_EQ(Lines[i + 6], Line("Area of Concrete, Ac", "     200.000 sq.in"));
  EXPECT_EQ(Lines[i + 8], Line("Stress in Concrete After Losses, f_pc", "       0.500 ksi"));
  EXPECT_EQ(Lines[i + 10], Line("Compressive Strain in Concrete After Losses", "   0.0001387"));
  EXPECT_EQ(Lines[i + 11], Line("Tensile Strain in Steel After Losses", "  -0.0035088"));
  // With D = 14 in the moment is 0.37 x 14 x 1 x 270 = 1398.6 in-kip.
  const std::size_t j = Find_Line(Lines, "Nom. Moment Capacity, ");
  ASSERT_LT(j + 7, Lines.size());
  // Square pile (type 7): Mn = 0.37 D As fpu.
  EXPECT_EQ(Lines[j], Line("Nom. Moment Capacity, Mn = 0.37 D As fpu", "    1398.600 in-kip"));
  EXPECT_EQ(Lines[j + 7], "and should be considered only as an approximate check.");

  // A second preparation of the section computes the same, writes nothing.
  SetUp();
  Prestressed_Slices(200.0, 1.0);
  // The flag alone suppresses the block; the strains must still be computed.
  S.b_PrestressBlockPrinted = true;
  Calc_Bending_Strains_Due_To_Prestressing();
  EXPECT_NEAR(S.SteelInitialStrain, -0.00350877, 5e-9);
  EXPECT_FALSE(Contains(Report_Text(), "Computation of Loss of Prestress:"));
}

TEST_F(PrestressStrains, FullLossLeavesNoPrestrain) {
  Prestressed_Slices(200.0, 1.0);
  // With all prestress lost the remaining force is exactly 0, so both strains can be compared
  // without a tolerance and the 0.6 fpc term drops out of Pn: 5.1 x 201 = 1025.1 kips.
  S.PrestressLossFraction = 1.0;
  Calc_Bending_Strains_Due_To_Prestressing();
  EXPECT_EQ(S.SteelInitialStrain, 0.0);
  EXPECT_EQ(S.PrestressingStrainInConcrete, 0.0);
  EXPECT_NEAR(S.Pn_Compression, 0.85 * 6.0 * 201.0, 1e-9);
}

TEST_F(PrestressStrains, RefusesSectionsWithoutConcreteOrStrand) {
  struct Area_Case {
    double Ac, As;
    int i_Error;
    const char* Title;
    const char* Which;
    const char* Value;  // F0.5 drops the leading zero
  };
  const Area_Case kCases[] = {
      {0.0, 1.0, 214, "**** Runtime Error No. 14 ****",
       "The computed area of concrete in the section is less than 0.0.",
       "The computed value is .00000"},
      {200.0, 0.0, 215, "**** Runtime Error No. 15 ****",
       "The computed area of steel in the section is less than 0.0.",
       "The computed value is .00000"},
  };
  for (const Area_Case& c : kCases) {
    SCOPED_TRACE(c.i_Error);
    SetUp();
    // An area of exactly 0 is already refused.
    Prestressed_Slices(c.Ac, c.As);
    Calc_Bending_Strains_Due_To_Prestressing();
    EXPECT_EQ(i_Error_Number, c.i_Error);
    const std::vector<std::string> Lines = Lines_Of(Report_Text());
    const std::size_t i = Find_Line(Lines, c.Title);
    ASSERT_LT(i + 4, Lines.size());
    EXPECT_EQ(Lines[i + 1], "");
    EXPECT_EQ(Lines[i + 2], "An error occurred in the computation of stresses due to prestressing.");
    EXPECT_EQ(Lines[i + 3], c.Which);
    EXPECT_EQ(Lines[i + 4], c.Value);
    TearDown();
  }
}

}  // namespace
