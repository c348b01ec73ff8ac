// Sections the echo driver writes itself: controls, slope, modifiers, movements, loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_services.hpp"
#include "tests/report/echo_soil_fixture.hpp"

namespace {

// Checks the wording and layout of report sections by filling option and control records, running
// the echo and searching the report for the expected text. The tests start from the consistent
// model and add the settings their sections need. Expected blocks are built with Heading and
// Value_Line or written out in full, blank lines included, so spacing and line order are checked
// along with the values. Echo also requires a run without error, so the values a test sets must
// pass the input cross-checks.
class DriverSections : public SoilEchoFixture {
 protected:
  void SetUp() override {
    SoilEchoFixture::SetUp();
    Set_Up_Consistent_Lateral_Model();
  }
  // EXPECT rather than ASSERT lets the report come back even after an error, so the caller's own
  // check still runs and can show the text.
  std::string Echo() {
    Print_Input_Data();
    EXPECT_EQ(i_Error_Number, 0);
    return Report_Text();
  }
  // Centres the title within the 80-column rules, rounding half its length down: 34 characters get
  // 40 - 17 = 23 spaces and 39 get 40 - 19 = 21. The subtraction is unsigned, so a title must stay
  // below 82 characters.
  static std::string Heading(const std::string& Title) {
    const std::string Dashes(80, '-');
    return "\n" + Dashes + "\n" + std::string(40 - Title.size() / 2, ' ') + Title + "\n" + Dashes +
           "\n\n";
  }
};

TEST_F(DriverSections, SectionsFollowTheirOrder) {
  Analysis_Options_Record& O = Analysis_Options;
  O.ComputeKmatrix = O.ComputePushover = O.ComputePileBuckling = true;
  O.UsePYModifiers = true;
  O.UseSoilMovement_ONE = O.UseSoilMovement_ALL = true;
  O.UseDistributedLoading_ONE = O.UseDistributedLoading_ALL = true;
  O.Loading = true;
  // A count of 100 lies within the accepted 2 to 5000, so the cyclic loading section prints
  // without ending the echo.
  O.rd_Number_of_Cycles = 100.0;
  O.UseTipShear = true;
  O.PrintPYCurves = 1;
  PY_Multiplier.i_Number_of_PY_Multipliers = 1;
  PY_Multiplier.rd_PY_Multiplier_Depth(1) = 2.0;
  const std::string Report = Echo();
  const char* const kOrder[] = {
      "Files Used for Analysis",
      "Date and Time of Analysis",
      "Problem Title",
      "Program Options and Settings",
      "Pile Structural Properties and Geometry",
      "Control Data for Pile-head Stiffness Computations",
      "Control Data for Pushover Analysis",
      "Control Data for Pile Buckling Analysis",
      "Ground Slope and Pile Batter Angles",
      "Soil and Rock Layering Information",
      "p-y Modification Factors for Group Action",
      "Lateral Soil Movements Applied to All Load Cases",
      "Lateral Soil Movements Applied to Individual Load Cases",
      "Cyclic Loading Type",
      "Distributed Lateral Loading Used For All Load Cases",
      "Distributed Lateral Loading for Individual Load Cases",
      "Pile-head Loading and Pile-head Fixity Conditions",
      "Shear Resistance Curve at Pile Tip",
      "Specified Depths for Output of p-y Curves",
  };
  // Each search starts where the previous title was found, so a title printed only ahead of its
  // predecessor counts as missing. The ASSERT ends the test at the first miss, since later
  // searches would have no valid start.
  std::size_t i_At = 0;
  for (const char* Title : kOrder) {
    SCOPED_TRACE(Title);
    const std::size_t i_Found = Report.find(Title, i_At);
    ASSERT_NE(i_Found, std::string::npos) << Report;
    i_At = i_Found;
  }
  // Loading is true, which selects the cyclic title; the static one must not appear beside it.
  EXPECT_FALSE(Contains(Report, "Static Loading Type"));
}

TEST_F(DriverSections, StiffnessControlOfMethodTwo) {
  Analysis_Options.ComputeKmatrix = true;
  Stiffness_Matrix_Control.i_K_Method = 2;
  Stiffness_Matrix_Control.i_Number_of_K_Points = 10;
  Stiffness_Matrix_Control.i_K_Distribution = 1;
  Stiffness_Matrix_Control.rd_K_Max_Displacement = 0.5;
  Stiffness_Matrix_Control.rd_K_Max_Rotation = 0.01;
  const std::string Report = Echo();
  // One string runs from the heading to the closing blank lines, so a line added, dropped or moved
  // within the section fails the match. Distribution 1 is the arithmetic one.
  const std::string Expected =
      Heading("Control Data for Pile-head Stiffness Computations") +
      "  Computation Method 2 - Use user-specified maximum pile-head displacements\n\n" +
      Value_Line("  - Maximum pile-head displacement", "    0.500000", " in\n") +
      Value_Line("  - Maximum pile-head rotation    ", "    0.010000", " radians\n") +
      Value_Line("  Number of K-matrix points to generate", "          10", "\n") +
      Value_Line("  Point distribution method", "arithmetic distribution", "\n") + "\n\n\n";
  EXPECT_TRUE(Contains(Report, Expected)) << Report;
}

TEST_F(DriverSections, PushoverControlByDistribution) {
  struct Case {
    int i_Distribution;
    std::string Expected;  // the lines after the fixity line
  };
  // Distribution 2 lists the user displacements point by point, while 0 prints the count, the
  // method and the two limits instead. Both cases fill the same fields, so the text shows which of
  // them the chosen distribution uses.
  const Case kCases[] = {
      {2,
       "\n  Number of user-defined pushover displacement values = 3\n\n"
       "     Point          Displacement\n"
       "      No.                in\n"
       "  ------------      ------------\n"
       "        1               0.100000\n"
       "        2               0.200000\n"
       "        3               0.300000\n\n\n\n"},
      {0, Value_Line("Number of pushover points to generate", "           3", "\n") +
              Value_Line("Pushover point distribution method", " logarithmic", "\n") + "\n" +
              Value_Line("Minimum pushover pile-head deflection", "    0.010000", " in\n") +
              Value_Line("Maximum pushover pile-head deflection", "    2.000000", " in\n") +
              "\n\n\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.i_Distribution);
    // Called by hand so that the second case starts from the model again and not from the settings
    // of the first.
    SetUp();
    Analysis_Options.ComputePushover = true;
    Pushover_Control_Record& P = Pushover_Control;
    P.i_Pushover_Head_Fixity = 2;
    P.i_Pushover_Distribution = c.i_Distribution;
    P.i_Number_of_Pushover_Points = 3;
    P.rd_Pushover_Min_Deflection = 0.01;
    P.rd_Pushover_Max_Deflection = 2.0;
    for (int i = 1; i <= 3; ++i) P.rd_Pushover_User_Deflection(i) = 0.1 * i;
    const std::string Report = Echo();
    EXPECT_TRUE(Contains(Report, Heading("Control Data for Pushover Analysis") +
                                     Value_Line("Pile-head fixity condition", "", "") +
                                     "free and fixed head\n" + c.Expected))
        << Report;
  }
}

TEST_F(DriverSections, BucklingControlWithRotationalStiffness) {
  Analysis_Options.ComputePileBuckling = true;
  Buckling_Control_Record& B = Buckling_Control;
  B.i_Buckling_Head_Condition = 2;
  B.i_Number_of_Buckling_Loads = 20;
  B.rd_Buckling_Shear = 500.0;
  B.rd_Buckling_Rotational_Stiffness = 2.0e9;
  B.rd_Buckling_Max_Load = 300.0;
  const std::string Report = Echo();
  // Head condition 2 selects the wording for shear and rotational stiffness. The stiffness prints
  // with a mantissa below one: 2.0e9 is 0.2 x 10^10, written 0.2000E+10.
  const std::string Expected =
      Heading("Control Data for Pile Buckling Analysis") +
      "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness\n"
      "Number of axial loads for buckling analysis            =           20\n"
      "Pile-head shear force for buckling analysis            =   500.000000 lbs\n"
      "Pile-head rotational stiffness for buckling analysis   =   0.2000E+10 in-lb/radian\n"
      "Maximum compression load for buckling analysis         =   300.000000 lbs\n\n\n\n";
  EXPECT_TRUE(Contains(Report, Expected)) << Report;
}

TEST_F(DriverSections, GroundSlopeInDegreesAndRadians) {
  // The angle is held in radians and converted for the first line: 0.1 x 180 / pi = 5.7296,
  // printed as 5.730. The batter angle is not set here and is expected as zero.
  Pile_Batter_And_Slope.rd_Ground_Slope_Angle = 0.1;
  const std::string Report = Echo();
  EXPECT_TRUE(Contains(Report, Value_Line("Ground Slope Angle", "       5.730", " degrees\n") +
                                   Value_Line("", "       0.100", " radians\n") + "\n" +
                                   Value_Line("Pile Batter Angle", "       0.000", " degrees\n") +
                                   Value_Line("", "       0.000", " radians\n") + "\n\n"))
      << Report;
}

TEST_F(DriverSections, ModifierAndMovementTables) {
  Analysis_Options.UsePYModifiers = true;
  PY_Multiplier.i_Number_of_PY_Multipliers = 2;
  PY_Multiplier.rd_PY_Multiplier_Depth(1) = 2.0;
  PY_Multiplier.rd_p_Multiplier(1) = 0.8;
  PY_Multiplier.rd_y_Multiplier(1) = 1.0;
  PY_Multiplier.rd_PY_Multiplier_Depth(2) = 20.0;
  PY_Multiplier.rd_p_Multiplier(2) = 1.0;
  PY_Multiplier.rd_y_Multiplier(2) = 1.0;
  Analysis_Options.UseSoilMovement_ONE = true;
  Analysis_Options.UseSoilMovement_ALL = true;
  // Movement profile 1 applies to all load cases, and profile 2 belongs to load case 1, an offset
  // of one. The depth of the first point and the movement of the second are not set here and are
  // expected as zeros in the table.
  Soil_Movement_Profile.i_Number_of_Soil_Movement_Points(1) = 2;
  Soil_Movement_Profile.rd_Soil_Movement_Depth(1)(2) = 10.0;
  Soil_Movement_Profile.rd_Soil_Movement(1)(1) = 1.5;
  Soil_Movement_Profile.i_Number_of_Soil_Movement_Points(2) = 0;
  const std::string Report = Echo();
  EXPECT_TRUE(Contains(Report,
                       "Distribution of p-y modifiers with depth defined using 2 points\n\n"
                       "Point      Depth X         p-mult         y-mult\n"
                       " No.          ft\n"
                       "-----     ----------     ----------     ----------\n"
                       "  1            2.000         0.8000         1.0000\n"
                       "  2           20.000         1.0000         1.0000\n\n\n\n"))
      << Report;
  // Both movement tables share these column titles, which are printed even for the profile without
  // points.
  const std::string Titles =
      "Point       Depth X     Soil Movement\n"
      " No.           ft             in\n"
      "-----     ----------    -------------\n";
  EXPECT_TRUE(Contains(Report, "Profile of soil movement with depth defined using 2 points\n\n" +
                                   Titles + "  1          0.00000        1.50000\n" +
                                   "  2         10.00000        0.00000\n\n\n\n"))
      << Report;
  // A profile without points: one empty line where its rows would be.
  EXPECT_TRUE(Contains(Report,
                       "Profile of soil movement with depth for load case 1 defined "
                       "using 0 points\n\n" +
                           Titles + "\n\n\n"))
      << Report;
}

TEST_F(DriverSections, DistributedLoadTablesOfMoreThanTwoPoints) {
  Analysis_Options.UseDistributedLoading_ALL = true;
  Load_Case.i_Number_of_Load_Cases = 2;
  Load_Case.i_Load_Type(2) = 1;
  Distributed_Load_Profile_Record& D = Distributed_Load_Profile;
  // Load profiles have the same offset as soil movements: profiles 2 and 3 serve load cases 1 and
  // 2. The two-point profile gets only its heading line, while the three-point one gets a table as
  // well.
  D.i_Number_of_Distributed_Load_Points(2) = 2;
  D.i_Number_of_Distributed_Load_Points(3) = 3;
  for (int i = 1; i <= 3; ++i) {
    // Depths are in inches and step from zero, giving rows at 0, 120 and 240.
    D.rd_Distributed_Load_Depth(3)(i) = 120.0 * (i - 1);
    D.rd_Distributed_Load(3)(i) = 10.0;
  }
  const std::string Report = Echo();
  // The match joins the heading of load case 1 directly to that of load case 2, which shows that
  // no table comes between them.
  EXPECT_TRUE(Contains(Report,
                       "Distributed lateral load intensity for Load Case 1 defined using 2 points"
                       "\n\n"
                       "Distributed lateral load intensity for Load Case 2 defined using 3 points"
                       "\n\n"
                       "Point           Depth X            Dist. Load\n"
                       " No.               in                lb/in\n"
                       "-----          ----------          ----------\n"
                       "  1               0.000              10.000\n"
                       "  2             120.000              10.000\n"
                       "  3             240.000              10.000\n\n\n\n\n"))
      << Report;
}

}  // namespace
