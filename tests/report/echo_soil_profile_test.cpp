// Soil profile echo: layer blocks, notes, warnings, user curves, rock mi, contiguous tops.
#include <gtest/gtest.h>

#include <string>

#include "tests/report/echo_soil_fixture.hpp"

namespace {

using SoilProfile = SoilEchoFixture;

// Checks the text block that each layer gets in the soil profile echo, and the values that the
// echo writes back into the soil records. The tests set up layers and their point pairs, call
// Print_Soil_Profile and compare parts of the report; the rock and frozen soil tests also read the
// records after the call, because it changes the Hoek-Brown constant and the layer tops. Expected
// lines are built from a label, a twelve-character number field and the rest of the line, through
// the fixture's Value_Line. The number fields are written out in full, so a change in number
// format shows up as a failure.
std::string VL(const std::string& Label, const std::string& Field, const std::string& Rest) {
  return EchoFixture::Value_Line(Label, Field, Rest);
}

TEST_F(SoilProfile, SoftClayBlockWithDefaultEpsilonNote) {
  const int L = Add_Layer(SOIL_SOFT_CLAY, 0.0, 10.0);
  Set_Pair(Soil_Layer.Soil_Strength, L, 500.0, 600.0);
  // Zero at the top is enough to bring the note, although the bottom value is given.
  Set_Pair(Soil_Layer.Soil_Eps50, L, 0.0, 0.01);
  Print_Soil_Profile();
  const std::string Dashes(80, '-');
  // A zero field has four decimals and other values of this size have six, both filling twelve
  // characters.
  const std::string Expected =
      Dashes + "\n" + std::string(23, ' ') + "Soil and Rock Layering Information\n" + Dashes +
      "\n\nThe soil profile is modelled using 1 layers\n\n"
      "Layer 1 is soft clay, p-y criteria by Matlock, 1970\n\n" +
      VL("   Distance from top of pile to top of layer", "      0.0000", " ft\n") +
      VL("   Distance from top of pile to bottom of layer", "   10.000000", " ft\n") +
      VL("   Effective unit weight at top of layer", "  110.000000", " pcf\n") +
      VL("   Effective unit weight at bottom of layer", "  110.000000", " pcf\n") +
      VL("   Undrained cohesion at top of layer", "  500.000000", " psf\n") +
      VL("   Undrained cohesion at bottom of layer", "  600.000000", " psf\n") +
      VL("   Epsilon-50 at top of layer", "      0.0000", " \n") +
      VL("   Epsilon-50 at bottom of layer", "    0.010000", " \n") +
      "\n   NOTE: Default values for Epsilon-50 will be computed for this layer.\n\n\n";
  const std::string Report = Report_Text();
  // Comparing from the first character means that nothing may be written ahead of the section
  // heading. What follows the layer block is left open.
  EXPECT_EQ(Report.substr(0, Expected.size()), Expected) << Report;
}

TEST_F(SoilProfile, DefaultNotesFollowTheirThresholds) {
  struct Case {
    const char* Name;
    int i_Code;
    double rd_Eps50_Top;
    double rd_k_Top, rd_k_Bottom;
    bool b_Eps50_Note, b_k_Note;
  };
  // Epsilon-50 is judged by its size: 1e-11 counts as zero, while -1e-9 counts as given despite
  // its sign. For k the note needs both ends at zero, so 0 and 100 gives none. The sand row has
  // zero epsilon-50 as well, but sand gets no note for it.
  const Case kCases[] = {
      {"eps50 1e-11 counts as not given", SOIL_SOFT_CLAY, 1.0e-11, 0.0, 0.0, true, false},
      {"eps50 -1e-9 is given", SOIL_SOFT_CLAY, -1.0e-9, 0.0, 0.0, false, false},
      {"k 0 and 100 is given", SOIL_STIFF_CLAY_AK, 0.02, 0.0, 100.0, false, false},
      {"k 0 and 0", SOIL_STIFF_CLAY_AK, 0.02, 0.0, 0.0, false, true},
      {"sand k 0 and 0", SOIL_SAND, 0.0, 0.0, 0.0, false, true},
      {"cemented silt both notes", SOIL_CEMENTED_SILT, 0.0, 0.0, 0.0, true, true},
  };
  const std::string Eps50_Note =
      "   NOTE: Default values for Epsilon-50 will be computed for this layer.\n";
  const std::string k_Note =
      "   NOTE: Default values for subgrade k will be computed for this layer.\n";
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    const int L = Add_Layer(c.i_Code, 0.0, 10.0);
    // The bottom value stays at 0.01 in every row, so the top value alone drives the epsilon-50
    // result.
    Set_Pair(Soil_Layer.Soil_Eps50, L, c.rd_Eps50_Top, 0.01);
    // Subgrade k is stored once per layer for each end and indexed by L, unlike the properties
    // held per point that Set_Pair fills.
    Soil_Layer.Soil_k_Top(L) = c.rd_k_Top;
    Soil_Layer.Soil_k_Bottom(L) = c.rd_k_Bottom;
    Print_Soil_Profile();
    const std::string Report = Report_Text();
    // Comparing with the flag tests a missing note as strictly as a present one.
    EXPECT_EQ(Contains(Report, Eps50_Note), c.b_Eps50_Note) << Report;
    EXPECT_EQ(Contains(Report, k_Note), c.b_k_Note) << Report;
    // Cemented silt: the k note directly after the epsilon-50 note.
    if (c.b_Eps50_Note && c.b_k_Note) {
      EXPECT_TRUE(Contains(Report, Eps50_Note + k_Note + "\n"));
    }
  }
}

TEST_F(SoilProfile, LiquefiedSandDeeperThanSixMetresWarns) {
  const std::string Warning =
      "\n   Warning : The depth of this layer is deeper than the recommended depth \n"
      "             limit for using the p-y criteria for liquefied sand.\n\n"
      "   Please consult the Quarn Technical Manual for additional background \n"
      "   information regarding limitations on the use of the liquefied sand \n"
      "   criteria.\n\n\n";
  // The layer starts at the ground surface, so its bottom is its depth. Exactly 6 m is still
  // accepted and 6.001 m is not.
  for (const double rd_Bottom : {6.0, 6.001}) {
    SCOPED_TRACE(rd_Bottom);
    SetUp();
    Use_Units(UNITS_SI);
    // The default weight of 110 is meant for pcf and would be far too high in kN/m3, so a weight
    // in SI units is passed.
    Add_Layer(SOIL_LIQUEFIED_SAND, 0.0, rd_Bottom, 8.0, 8.0);
    Print_Soil_Profile();
    const bool b_Deep = rd_Bottom > 6.0;
    EXPECT_EQ(Contains(Report_Text(), Warning), b_Deep);
    // The warning is also counted under its own number, once per layer and not at all when the
    // limit is kept.
    EXPECT_EQ(Warning_Log.i_Warning_Count(354), b_Deep ? 1 : 0);
  }
}

TEST_F(SoilProfile, HybridLiquefiedSandShowsResidualStrengthOrBlowCount) {
  struct Case {
    double rd_Residual_Top, rd_Residual_Bottom;
    const char* Present;
    const char* Absent;
  };
  // One nonzero residual strength, at either end, is enough to select the strength lines; here it
  // is the bottom one. Blow counts are listed only when both ends are zero. The absent text "SPT
  // (N1)60-cs at" keeps its last word because the note further down also names SPT (N1)60-cs, and
  // "Residual Strength" relies on capitals since the note writes it in lower case.
  const Case kCases[] = {
      {0.0, 5.0, "   Residual Strength at bottom of layer", "SPT (N1)60-cs at"},
      {0.0, 0.0, "   SPT (N1)60-cs at top of layer", "Residual Strength"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Present);
    SetUp();
    const int L = Add_Layer(SOIL_HYBRID_LIQUEFIED, 2.0, 12.0);
    Set_Pair(Soil_Layer.Soil_Residual_Strength, L, c.rd_Residual_Top, c.rd_Residual_Bottom);
    // Zero blow counts bring the first note below, and the nonzero epsilon-50 values bring the
    // second.
    Set_Pair(Soil_Layer.Soil_SPT_N, L, 0.0, 0.0);
    Set_Pair(Soil_Layer.Soil_Eps50, L, 0.01, 0.01);
    Print_Soil_Profile();
    const std::string Report = Report_Text();
    EXPECT_TRUE(Contains(Report, c.Present)) << Report;
    EXPECT_FALSE(Contains(Report, c.Absent)) << Report;
    EXPECT_EQ(
        Contains(Report, VL("   SPT (N1)60-cs at top of layer", "      0.0000", " blows/ft\n")),
        c.rd_Residual_Bottom == 0.0);
    // 10 ft below the ground surface: within the 6 m limit.
    EXPECT_FALSE(Contains(Report, "Warning"));
    // Both notes are expected in both rows, so they do not depend on which property was listed.
    EXPECT_TRUE(Contains(
        Report,
        "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.\n"
        "          so values of residual strength and epsilon-50 will be computed \n"
        "          from the correlations documented in the Quarn Technical Manual. \n\n"
        "   Note:  Non-zero values were input for epsilon-50. In this case, the input \n"));
  }
}

TEST_F(SoilProfile, MassiveRockTypeSetsHoekBrownMi) {
  struct Case {
    int i_Rock_Type;
    const char* Rock_Line;  // "" for none
    double rd_mi_Top, rd_mi_Bottom;
  };
  // Types 1 and 71 set the constant at both ends, while 0 and 72, just outside, write no rock
  // line. In those two rows the top value of 7 is kept and copied over the 99 at the bottom.
  const Case kCases[] = {
      {35, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32\n", 32.0,
       32.0},
      {1, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12\n",
       12.0, 12.0},
      {50, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 11\n",
       11.0, 11.0},
      {71, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32\n",
       32.0, 32.0},
      {0, "", 7.0, 7.0},  // no type: the bottom takes the top value
      {72, "", 7.0, 7.0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.i_Rock_Type);
    SetUp();
    const int L = Add_Layer(SOIL_MASSIVE_ROCK, 0.0, 20.0, 150.0, 150.0);
    Set_Pair(Soil_Layer.i_Rock_Type, L, c.i_Rock_Type, c.i_Rock_Type);
    // Unequal values at the two ends make it visible which one survives.
    Set_Pair(Soil_Layer.Soil_HB_mi, L, 7.0, 99.0);
    Set_Pair(Soil_Layer.Soil_qu_Rock, L, 5000.0, 5000.0);
    Set_Pair(Soil_Layer.Soil_Poisson, L, 0.25, 0.25);
    Set_Pair(Soil_Layer.Soil_GSI, L, 50.0, 50.0);
    Set_Pair(Soil_Layer.Soil_Ei, L, 2.0e6, 2.0e6);
    // With no rock mass modulus entered, the report must announce Option 1, which works from the
    // intact modulus and the strength index.
    Set_Pair(Soil_Layer.Soil_Em, L, 0.0, 0.0);
    Print_Soil_Profile();
    // Read after the printing call, which stores the constant in the record. Points 1 and 2 are
    // the two ends of layer 1.
    EXPECT_EQ(Soil_Layer.Soil_HB_mi(1), c.rd_mi_Top);
    EXPECT_EQ(Soil_Layer.Soil_HB_mi(2), c.rd_mi_Bottom);
    // Large values lose their decimals but keep the point, as in "5000.", still filling twelve
    // characters. The strength index is a single line for the layer. When the rock line is empty,
    // the depth line follows the Option 1 text directly, which shows that no rock type was
    // written.
    const std::string Expected =
        VL("   Uniaxial compressive strength at bottom of layer", "       5000.", " psi\n") +
        VL("   Poisson's ratio at top of layer", "    0.250000", "\n") +
        VL("   Poisson's ratio at bottom of layer", "    0.250000", "\n") +
        VL("   Option 1: Intact rock modulus at top of layer", "    2000000.", " psi\n") +
        VL("             Intact rock modulus at bottom of layer", "    2000000.", " psi\n") +
        VL("   Option 1: Geologic Strength Index for layer ", "   50.000000", "\n") +
        VL("   Option 2: Rock mass modulus at top of layer", "      0.0000", " psi\n") +
        VL("             Rock mass modulus at bottom of layer", "      0.0000", " psi\n") +
        "   Option 1 will be used to compute values of rock mass modulus for the p-y curve \n"
        "            in massive rock.\n" +
        c.Rock_Line + "\n\n (Depth";
    const std::string Report = Report_Text();
    EXPECT_TRUE(Contains(Report, Expected)) << Report;
  }
}

TEST_F(SoilProfile, FrozenSoilWritesNothingButKeepsTopsContiguous) {
  Add_Layer(SOIL_SAND, 0.0, 5.0);
  Add_Layer(SOIL_FROZEN, 5.0, 10.0);
  Add_Layer(SOIL_SAND, 12.0, 20.0);  // its top as read differs from the frozen bottom
  // A marker that cannot be a real result here, so the write to the slot after the last layer can
  // be seen.
  Soil_Layer.XLayerTop(4) = -1.0;
  Print_Soil_Profile();
  // Each top is replaced by the bottom of the layer above, so the 12 that was entered becomes 10.
  // The frozen layer takes part in this although it prints no block.
  EXPECT_EQ(Soil_Layer.XLayerTop(3), 10.0);
  EXPECT_EQ(Soil_Layer.XLayerTop(4), 20.0);  // the spare slot after the last layer
  const std::string Report = Report_Text();
  // The summary table numbers its rows without the word "Layer", so a match could come only from a
  // layer block.
  EXPECT_FALSE(Contains(Report, "Layer 2")) << Report;
  // The printed distance is already the corrected 10, so the top has to be adjusted before the
  // block is written.
  EXPECT_TRUE(Contains(
      Report, "\n\nLayer 3 is sand, p-y criteria by Reese et al., 1974\n\n" +
                  VL("   Distance from top of pile to top of layer", "   10.000000", " ft\n")))
      << Report;
}

TEST_F(SoilProfile, PiedmontTestTypeSelectsItsProperty) {
  const int L = Add_Layer(SOIL_PIEDMONT, 0.0, 10.0);
  Set_Pair(Soil_Layer.i_Field_Test_Type, L, 4, 4);
  Set_Pair(Soil_Layer.Soil_E_PMT, L, 150.0, 250.0);
  Print_Soil_Profile();
  const std::string Report = Report_Text();
  // The expected text runs unbroken from the unit weight to the closing blank lines, so properties
  // of the other test types cannot slip in between.
  EXPECT_TRUE(Contains(
      Report, VL("   Effective unit weight at bottom of layer", "  110.000000", " pcf\n") +
                  "   The type of field test is the Pressuremeter Test (DMT)\n" +
                  VL("   Pressuremeter modulus at top of layer", "  150.000000", " psi\n") +
                  VL("   Pressuremeter modulus at bottom of layer", "  250.000000", " psi\n") +
                  "\n\n"))
      << Report;
}

TEST_F(SoilProfile, WeakRockLinesAndTheirUnits) {
  const int L = Add_Layer(SOIL_WEAK_ROCK, 0.0, 10.0, 140.0, 140.0);
  // The same strength column is labelled in psi for weak rock and in psf for soft clay.
  Set_Pair(Soil_Layer.Soil_Strength, L, 800.0, 900.0);
  // For weak rock these fields are printed as the initial modulus. Zeros are shown as they are,
  // with no note on default k values after the block.
  Soil_Layer.Soil_k_Top(L) = 0.0;
  Soil_Layer.Soil_k_Bottom(L) = 0.0;
  Set_Pair(Soil_Layer.Soil_RQD, L, 50.0, 60.0);
  Set_Pair(Soil_Layer.Soil_k_rm, L, 0.0005, 0.0005);
  Print_Soil_Profile();
  const std::string Report = Report_Text();
  // The small k rm values get seven decimals, since 0.0005 would lose digits in a shorter format.
  EXPECT_TRUE(Contains(
      Report,
      VL("   Uniaxial compressive strength at top of layer", "  800.000000", " psi\n") +
          VL("   Uniaxial compressive strength at bottom of layer", "  900.000000", " psi\n") +
          VL("   Initial modulus of rock at top of layer", "      0.0000", " psi\n") +
          VL("   Initial modulus of rock at bottom of layer", "      0.0000", " psi\n") +
          VL("   RQD of rock at top of layer", "   50.000000", " %\n") +
          VL("   RQD of rock at bottom of layer", "   60.000000", " %\n") +
          VL("   k rm of rock at top of layer", "   0.0005000", "\n") +
          VL("   k rm of rock at bottom of layer", "   0.0005000", "\n") + "\n\n"))
      << Report;
}

TEST_F(SoilProfile, UserCurvesFollowTheLayerLines) {
  const int L = Add_Layer(SOIL_USER_PY, 0.0, 10.0);
  User_PY_Curve_Record& C = User_PY_Curve;
  // Curves are indexed like the soil points, so layer 1 has curve 1 at its top and curve 2 at its
  // bottom.
  C.rd_Curve_Depth(2 * L - 1) = 0.0;
  C.rd_Curve_Depth(2 * L) = 10.0;
  // Both curves get the same two points, which lets one expected table serve for both. Points
  // within a curve count from 1.
  for (int j = 2 * L - 1; j <= 2 * L; ++j) {
    C.i_Number_of_Points(j) = 2;
    C.rd_Y(j)(1) = 0.0;
    C.rd_P(j)(1) = 0.0;
    C.rd_Y(j)(2) = 0.5;
    C.rd_P(j)(2) = 100.0;
  }
  Print_Soil_Profile();
  const std::string Table =
      "\nPoint                y                     p     \n"
      " No.              inches                lb/inch  \n"
      "-----          ------------          ------------\n"
      "  1                  0.0000                0.0000\n"
      "  2                0.500000            100.000000\n";
  // The curves come after all property lines of the layer, top before bottom, and each heading
  // gives its depth with four decimals. The depth line must follow the second table, so no third
  // curve is printed.
  const std::string Expected =
      VL("   Effective unit weight at bottom of layer", "  110.000000", " pcf\n") + "\n\n\n" +
      "User-specified p-y curve at top of layer 1 at depth = 0.0000 ft\n" + Table + "\n" +
      "User-specified p-y curve at bottom of layer 1 at depth = 10.0000 ft\n" + Table +
      "\n\n (Depth";
  const std::string Report = Report_Text();
  EXPECT_TRUE(Contains(Report, Expected)) << Report;
}

}  // namespace
