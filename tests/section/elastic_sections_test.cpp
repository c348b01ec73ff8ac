// Tests of the elastic and elastic-plastic sections, their node values, and the curve lookup.
#include "run/reset_list.hpp"
#include "section/elastic_sections.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/pile_state.hpp"
#include "tests/section/section_fixture.hpp"
#include "tests/support/text_lines.hpp"

namespace {

// Runs the elastic and elastic-plastic computations on one section of five nodes and checks what
// they leave in global state: curve tables, moment capacities, node values and the text of the run
// files. A test fills the global section record, calls the computation and reads the curves
// through T, a reference that shows the tables as the last call left them. The curve tables are
// indexed by point, thrust and section, but the point counts and capacities by section, then
// thrust. The curve lookup is tested apart, on small tables of its own.
const Section_EI_Tables_Record& T = Section_EI_Tables;

class ElasticSections : public SectionFixture {
 public:
  // The base SetUp comes first, because the plot file is opened in the run folder it works with.
  // Two thrusts are listed, so the tests can read a second curve at thrust index 2.
  void SetUp() override {
    SectionFixture::SetUp();
    Run_Files.Plot.Open((Folder.Path() / "run.plot").string(), Decimal_Symbol::Point);
    Axial_Thrust_List.i_Number_of_Axial_Thrusts = 2;
    Axial_Thrust_List.rd_Axial_Thrust_List(1) = 0.0;
    Axial_Thrust_List.rd_Axial_Thrust_List(2) = 100.0;
  }
  // Section 1 from depth 0 to 100 (length units of the run) on nodes 1..5 at 0, 25, .., 100.
  static Pile_Section_Data& Section_On_Five_Nodes(int i_Type) {
    // R refers to the global record, so what a caller sets through the returned reference is what
    // the computation reads. Stiffness, shape and capacities are left to the caller.
    Pile_Section_Data& R = Pile_Section.Section(1);
    R.i_Section_Type = i_Type;
    R.SectionLength = 100.0;
    R.SectionTopDepth = 0.0;
    R.SectionBottomDepth = 100.0;
    Pile_Nodes.i_Number_of_Nodes = 5;
    Pile_Nodes.i_Section_First_Node(1) = 1;
    Pile_Nodes.i_Section_Last_Node(1) = 5;
    // Node 5 lands on 25 x 4 = 100, the bottom depth, so it must carry the section's bottom values
    // when the section tapers.
    for (int i = 1; i <= 5; ++i) Pile_Nodes.X(i) = 25.0 * (i - 1);
    return R;
  }
};

TEST_F(ElasticSections, ElasticCurveIsStiffnessTimesCurvature) {
  Pile_Section_Data& R = Section_On_Five_Nodes(SECTION_ELASTIC);
  R.ElasticModulus = 1.0e4;  // psi
  R.InertiaTop = 100.0;      // in4: EI = 1e6 lb-in2 = 1000 kip-in2
  Compute_Elastic_Section(1);
  EXPECT_EQ(i_Error_Number, 0);
  for (int j = 1; j <= 2; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(T.EIT_NumPoints(1, j), 150);
    for (int p = 1; p <= 150; ++p) {
      EXPECT_EQ(T.EIT_Curvature(p, j, 1), 10.0 * p);
      EXPECT_EQ(T.EIT_EI(p, j, 1), 1000.0);
      EXPECT_EQ(T.EIT_Moment(p, j, 1), T.EIT_EI(p, j, 1) * T.EIT_Curvature(p, j, 1));
    }
    // The table's last moment is 1000 x 1500 = 1.5e6 in-kips; the capacity is kept in in-lb, hence
    // 1.5e9.
    EXPECT_EQ(Section_Moment_Capacities(1, j), 1.5e9);
  }
  const std::string Text = Report_Text();
  EXPECT_TRUE(Contains(Text, "Moment-curvature properties were derived from elastic section properties\n\n\n"));
  const std::string Plot = Folder.Read_File("run.plot");
  EXPECT_TRUE(Contains(Plot, "Line 3e : Number of axial thrusts for elastic section"));
  // The tag of the last point on the last thrust shows that the records run to the end of both
  // counts.
  EXPECT_TRUE(Contains(Plot, "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) "
                             "for Sect#=1, AxLd#=2, CurvPnt#=150"));
}

TEST_F(ElasticSections, ElasticPlasticCurveBendsAtThePlasticMoment) {
  Use_Units(UNITS_SI);  // kN-m: no change of units in the tables
  Pile_Section_Data& R = Section_On_Five_Nodes(SECTION_ELASTIC_PLASTIC);
  R.i_Elastic_Shape = SHAPE_H_STRONG_AXIS;
  R.ElasticModulus = 1.0e5;
  R.InertiaTop = R.InertiaBottom = 1.0;
  R.PlasticMomentTop = R.PlasticMomentBottom = 1000.0;
  R.ShearCapacity = 50.0;
  // The bottom value differs from the top one, so a node that took it, or a mean of the two, would
  // fail the check for 50 below.
  R.ShearCapacityBottom = 80.0;
  Compute_Elastic_Plastic_Section(1);
  ASSERT_EQ(i_Error_Number, 0);
  // h = Mt / EIt / 100 = 1e-4.
  EXPECT_NEAR(T.EIT_Curvature(100, 1, 1), 0.01, 1e-15);
  EXPECT_NEAR(T.EIT_Moment(100, 1, 1), 1000.0, 1e-9);
  EXPECT_EQ(T.EIT_EI(100, 1, 1), 1.0e5);
  // From point 100 to 150 the curvature grows from 0.01 to 0.11 while the moment gains only 0.001.
  // The stiffness is therefore the secant 1000.001 / 0.11, about 9091, and no longer 1e5.
  EXPECT_NEAR(T.EIT_Curvature(150, 2, 1), 0.11, 1e-15);
  EXPECT_NEAR(T.EIT_Moment(150, 2, 1), 1000.001, 1e-9);
  EXPECT_NEAR(T.EIT_EI(150, 2, 1), 1000.001 / 0.11, 1e-6);
  EXPECT_EQ(Section_Moment_Capacities(1, 2), T.EIT_Moment(150, 2, 1));
  // Not tapered: every node has the top shear capacity and Mp.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(Node_Shear_Capacity(i), 50.0);
    EXPECT_EQ(Node_Plastic_Moment(i), 1000.0);
  }
  // The comma operator closes the files before the read, so text still held in a buffer is in the
  // file by then.
  const std::string Messages_Text = (Run_Files.Close_All(), Folder.Read_File("run.msg"));
  EXPECT_TRUE(Contains(Messages_Text,
                       "Start of computing elastic-plastic stiffness and moment capacity of Section 1"));
  EXPECT_TRUE(Contains(Messages_Text, "Node   5   Mom. Cap. =          1000.0   EI =    0.100000E+06"))
      << Messages_Text;
  EXPECT_TRUE(Contains(Messages_Text, "Completed computing elastic-plastic stiffness of Section 1"));
}

TEST_F(ElasticSections, TaperedSectionsKeepTheTopFibreStress) {
  struct Taper_Case {
    const char* Name;
    int i_Shape;
    double Dt, Db, wt, wb, L;
    double rd_Bottom_Ratio;  // Mp at the bottom node / Mt
  };
  // Rectangle: section modulus w D^2 / 6, so halving D and w 10 -> 8 gives 0.2.
  // Circle: D^3 / 32 falls to 1/8 when D halves. A bottom depth of 0 takes the
  // plastic moments interpolated (Mb = 0.5 Mt); a length of 0 the top values.
  const Taper_Case kCases[] = {
      {"rectangle", SHAPE_RECTANGULAR, 20.0, 10.0, 10.0, 8.0, 100.0, 0.25 * 0.8},
      {"circle", SHAPE_CIRCULAR, 0.0, 0.0, 30.0, 15.0, 100.0, 0.125},
      {"zero depth", SHAPE_RECTANGULAR, 20.0, 0.0, 10.0, 8.0, 100.0, 0.5},
      {"zero length", SHAPE_RECTANGULAR, 20.0, 10.0, 10.0, 8.0, 0.0, 1.0},
  };
  for (const Taper_Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    // The framework has already run SetUp before the body and runs TearDown after it, so both must
    // bear being repeated.
    SetUp();
    Use_Units(UNITS_SI);
    Pile_Section_Data& R = Section_On_Five_Nodes(SECTION_ELASTIC_PLASTIC);
    R.SectionLength = c.L;
    R.i_Elastic_Shape = c.i_Shape;
    R.ElasticDepthTop = c.Dt;
    R.ElasticDepthBottom = c.Db;
    R.ElasticWidthTop = c.wt;
    R.ElasticWidthBottom = c.wb;
    R.ElasticModulus = 1.0e5;
    R.InertiaTop = c.i_Shape == SHAPE_CIRCULAR ? kTestPi / 64.0 * 30.0 * 30.0 * 30.0 * 30.0
                                               : c.wt * c.Dt * c.Dt * c.Dt / 12.0;
    // The expected ratios follow the depths and widths, not this value: with inertia and depth
    // both halved, I / (D / 2) would stay the same and give a ratio of 1.
    R.InertiaBottom = R.InertiaTop / 2.0;
    R.PlasticMomentTop = 1000.0;
    // Half the top moment differs from the 200 and 125 that the fibre stress gives, so only the
    // zero-depth case may end on 500.
    R.PlasticMomentBottom = 500.0;
    R.ShearCapacity = 50.0;
    R.ShearCapacityBottom = 80.0;
    R.b_Varying_Stiffness = true;
    Compute_Elastic_Plastic_Section(1);
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Node_Plastic_Moment(1), 1000.0);
    EXPECT_NEAR(Node_Plastic_Moment(5), 1000.0 * c.rd_Bottom_Ratio, 1e-9);
    // Node 3 lies halfway down, so its capacity is (50 + 80) / 2 = 65; with no length to
    // interpolate over, it keeps the top value.
    EXPECT_NEAR(Node_Shear_Capacity(3), c.L > 0.0 ? 65.0 : 50.0, 1e-12);
    TearDown();
  }
}

// Curve lookup on thrust 2 of a small table.
class CurveLookup : public testing::Test {
 protected:
  void SetUp() override { Reset_Run_State(); }
  Step_Table X{}, Y{};
  // Fills thrust row 2 from point 1 on. Points beyond the new ones keep their earlier values, so a
  // lookup must be given the matching count.
  void Points(const std::vector<double>& xs, const std::vector<double>& ys) {
    for (std::size_t i = 0; i < xs.size(); ++i) {
      X(2)(static_cast<int>(i) + 1) = xs[i];
      Y(2)(static_cast<int>(i) + 1) = ys[i];
    }
  }
};

TEST_F(CurveLookup, InterpolatesOnTheSegmentOfTheAbscissa) {
  Points({1.0, 2.0, 4.0, 8.0}, {10.0, 20.0, 40.0, 50.0});
  struct Lookup { double x, y; };
  const Lookup kLookups[] = {
      {0.0, 0.0},    // extrapolated below X(1)
      {1.5, 15.0},
      {3.0, 30.0},
      {4.0, 40.0},
      {5.0, 50.0},   // the last segment gives Y(n)
      {99.0, 50.0},
  };
  // At x = 0 the first segment is extended: 10 - 10 x 1 = 0. At x = 5 a straight line on the last
  // segment would give 42.5, but the lookup returns the last value, 50.
  for (const Lookup& l : kLookups) {
    SCOPED_TRACE(l.x);
    EXPECT_DOUBLE_EQ(fn_Interp_Curve_Value(2, l.x, X, Y, 4), l.y);
  }
}

TEST_F(CurveLookup, PlateausAndSinglePointsGiveTheirValues) {
  Points({1.0, 2.0, 2.0, 5.0, 9.0}, {10.0, 20.0, 25.0, 30.0, 40.0});
  // Of two points at the same abscissa the first one counts: 20, not 25.
  EXPECT_EQ(fn_Interp_Curve_Value(2, 2.0, X, Y, 5), 20.0);
  // Points 4 and 5 still hold the earlier table, and the count of 3 keeps them out. On three equal
  // abscissas the second value is returned.
  Points({3.0, 3.0, 3.0}, {7.0, 8.0, 9.0});
  EXPECT_EQ(fn_Interp_Curve_Value(2, 3.0, X, Y, 3), 8.0);
  EXPECT_EQ(fn_Interp_Curve_Value(2, 3.0, X, Y, 1), 7.0);
  EXPECT_EQ(fn_Interp_Curve_Value(2, 3.0, X, Y, 0), 0.0);
}

}  // namespace
