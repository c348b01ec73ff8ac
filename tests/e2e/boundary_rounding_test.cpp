// Depths that miss a section boundary or a layer end by a rounding error, through QGO: the node keeps its section and its spring.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "input/section_records.hpp"
#include "model/pile_properties.hpp"
#include "model/pile_state.hpp"
#include "run/quarn.h"
#include "tests/support/pile_input.hpp"
#include "tests/support/plot_file_reader.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

// E15.7 keeps seven significant digits: half a unit of the seventh.
constexpr double kPlotRelTol = 5e-7;

double Pipe_Inertia(double D, double t) {
  const double d = D - 2.0 * t;
  return std::numbers::pi / 64.0 * (D * D * D * D - d * d * d * d);
}

// Pipe 36 x 0.5 in over pipe 36 x 1.5 in, 12.2 + 48.8 ft, 100 increments:
// the boundary 12.2 ft lies on node 21, which misses it by a rounding error
// in inches (146.39999999999998 against 146.4) and in metres. The node takes
// the upper section's EI, not an average of the two sections, and the
// sections share one boundary depth.
TEST(BoundaryRounding, NodeOnASectionBoundaryTakesTheUpperSection) {
  Pile_Spec Pile;
  Pile.Sections = {{12.2, 36.0, 0.5}, {48.8, 36.0, 1.5}};
  Soil_Layer_Spec Layer = Make_Layer(16, 0.0, 70.0, 110.0);
  Layer.rd_k[0] = Layer.rd_k[1] = 100.0;
  Pile.Layers = {Layer};
  Pile.Cases = {{1, 50000.0, 0.0, 0.0}};
  for (bool b_SI : {false, true}) {
    SCOPED_TRACE(b_SI ? "SI" : "US");
    const Pile_Run Run = Run_Pile(Pile, b_SI);
    ASSERT_EQ(Run.i_Result, 0) << Run.Messages;
    ASSERT_TRUE(Run.Plot.Errors.empty()) << Run.Plot.Error_Text();
    EXPECT_EQ(Pile_Property_Profile.Profile_Depth(3), Pile_Property_Profile.Profile_Depth(2));
    EXPECT_EQ(Pile_Nodes.i_Node_Section(21), 1);
    EXPECT_EQ(Pile_Nodes.i_Node_Section(22), 2);
    // EI in lb-in2, or kN-m2 from kPa and mm.
    const double rd_EI_Scale =
        b_SI ? 29.0e6 * kPoundToKilonewton / (kInchToMetre * kInchToMetre) *
                   std::pow(kInchToMetre, 4)
             : 29.0e6;
    const double rd_EI_Upper = rd_EI_Scale * Pipe_Inertia(36.0, 0.5);
    const double rd_EI_Lower = rd_EI_Scale * Pipe_Inertia(36.0, 1.5);
    const auto Nodes = Run.Plot.Nodes_Of_Case(1);
    ASSERT_EQ(Nodes.size(), 101u);
    EXPECT_NEAR(Nodes[20]->Values[5], rd_EI_Upper, kPlotRelTol * rd_EI_Upper);
    EXPECT_NEAR(Nodes[21]->Values[5], rd_EI_Lower, kPlotRelTol * rd_EI_Lower);
  }
}

// A user p-y layer from the head to the tip of a 20.1 ft pile: the tip node's
// vertical depth 100 x 2.412 = 241.20000000000005 in lies a rounding error
// below the layer bottom 241.20000000000002 in. The tip keeps its spring: the
// curve is p = 1000 y (lb/in, y in in) at every depth, so the soil reaction of
// the tip is -1000 times its deflection.
TEST(BoundaryRounding, UserCurveLayerEndingAtTheTipKeepsTheTipSpring) {
  Pile_Spec Pile;
  Pile.Sections = {{20.1, 24.0, 0.5}};
  Soil_Layer_Spec Layer = Make_Layer(17, 0.0, 20.1, 110.0);
  Layer.Curve[0] = Layer.Curve[1] = {{0.0, 0.0}, {1.0, 1000.0}, {100.0, 100000.0}};
  Pile.Layers = {Layer};
  Pile.Cases = {{1, 20000.0, 0.0, 0.0}};
  for (bool b_SI : {false, true}) {
    SCOPED_TRACE(b_SI ? "SI" : "US");
    const Pile_Run Run = Run_Pile(Pile, b_SI);
    ASSERT_EQ(Run.i_Result, 0) << Run.Messages;
    const auto Nodes = Run.Plot.Nodes_Of_Case(1);
    ASSERT_EQ(Nodes.size(), 101u);
    const double k = b_SI ? 1000.0 * kPoundToKilonewton / (kInchToMetre * kInchToMetre) : 1000.0;
    for (std::size_t i : {std::size_t(0), std::size_t(50), std::size_t(100)}) {
      SCOPED_TRACE(i + 1);
      const double y = Nodes[i]->Values[1];
      const double p = Nodes[i]->Values[4];
      ASSERT_NE(y, 0.0);
      EXPECT_NEAR(p, -k * y, 2.0 * kPlotRelTol * std::fabs(k * y));
    }
  }
}

// A soil profile that ends at the pile tip: in metres the sections of 5.0 and
// 8.3 ft sum to 4.053840000000001 m, a rounding error below the profile's
// bottom at 13.3 ft = 4.05384 m. The profile reaches the tip (no input error
// 18) in both unit systems.
TEST(BoundaryRounding, SoilProfileEndingAtTheTipReachesItInBothUnitSystems) {
  Pile_Spec Pile;
  Pile.i_Increments = 50;
  Pile.Sections = {{5.0, 12.0, 0.5}, {8.3, 12.0, 0.375}};
  Soil_Layer_Spec Layer = Make_Layer(16, 0.0, 13.3, 110.0);
  Layer.rd_k[0] = Layer.rd_k[1] = 200.0;
  Pile.Layers = {Layer};
  Pile.Cases = {{1, 5000.0, 0.0, 0.0}};
  for (bool b_SI : {false, true}) {
    SCOPED_TRACE(b_SI ? "SI" : "US");
    const Pile_Run Run = Run_Pile(Pile, b_SI);
    EXPECT_EQ(Run.i_Result, 0) << Run.Messages;
  }
}

// Two pipes of one diameter and different walls on a linear subgrade, with
// the nonlinear bending stiffness of their moment-curvature curves.
Pile_Spec Two_Pipes_On_A_Subgrade(double rd_Upper_Length, double rd_Lower_Length,
                                  int i_Increments) {
  Pile_Spec Pile;
  Pile.b_Nonlinear_EI = true;
  Pile.i_Increments = i_Increments;
  Pile.rd_Convergence_Tolerance = 1.0e-7;
  Pile.Sections = {{rd_Upper_Length, 49.9, 1.38, 29.0e6, 60000.0},
                   {rd_Lower_Length, 49.9, 1.14, 29.0e6, 60000.0}};
  Soil_Layer_Spec Layer = Make_Layer(16, 0.0, rd_Upper_Length + rd_Lower_Length + 10.0, 120.0);
  Layer.rd_k[0] = Layer.rd_k[1] = 50.0;
  Pile.Layers = {Layer};
  Pile.Cases = {{1, 100000.0, 0.0, 0.0}};
  return Pile;
}

// Whether some node lies a rounding below the boundary of sections 1 and 2
// of the last run (below it, but within the tolerance that gives the node to
// the upper section): the rows below test nothing without one.
bool A_Node_Lies_A_Rounding_Below_The_Boundary() {
  const double rd_Boundary = Pile_Property_Profile.Profile_Depth(2);
  for (int i = 1; i <= Pile_Nodes.i_Number_of_Nodes; ++i) {
    const double d = Pile_Nodes.X(i) - rd_Boundary;
    if (d > 0.0 && d <= SECTION_DEPTH_TOLERANCE) return Pile_Nodes.i_Node_Section(i) == 1;
  }
  return false;
}

// A node that lies a rounding below a section boundary belongs to the upper
// section, and so do its moment-curvature curves: the pile answers as it
// does with the upper section 1e-7 ft longer, where the node lies above the
// boundary (the curves of the lower section, with its thinner wall, gave
// the node 16 % less stiffness beside the largest moment).
TEST(BoundaryRounding, NodeOnASectionBoundaryTakesTheCurvesOfItsSection) {
  struct Row {
    double rd_Upper;  // ft
    double rd_Lower;  // ft
    int i_Increments;
  };
  const Row Rows[] = {{29.7, 52.8, 100}, {12.2, 18.3, 100}, {16.9, 16.9, 100}, {5.3, 47.7, 100}};
  for (const Row& R : Rows) {
    SCOPED_TRACE(std::to_string(R.rd_Upper) + " ft over " + std::to_string(R.rd_Lower) + " ft");
    const Pile_Run On = Run_Pile(Two_Pipes_On_A_Subgrade(R.rd_Upper, R.rd_Lower, R.i_Increments), false);
    ASSERT_EQ(On.i_Result, 0) << On.Messages;
    ASSERT_TRUE(A_Node_Lies_A_Rounding_Below_The_Boundary());
    const Pile_Run Above =
        Run_Pile(Two_Pipes_On_A_Subgrade(R.rd_Upper + 1.0e-7, R.rd_Lower, R.i_Increments), false);
    ASSERT_EQ(Above.i_Result, 0) << Above.Messages;
    const double y = Head_Deflection(Above);
    ASSERT_GT(y, 0.0);
    EXPECT_NEAR(Head_Deflection(On), y, 1.0e-5 * y);
  }
}

// Two user-curve sections (type 13), each of one bending stiffness at every
// moment, the upper twice the lower; in lb-in^2 and in kN-m^2. Whatever
// moment and curvature a node has, its stiffness names the section whose
// curves it took.
constexpr double kUpperEI[2] = {4.0e10, 1.2e5};  // US, SI
constexpr double kLowerEI[2] = {2.0e10, 6.0e4};
// The curves' second point, far past any moment of the runs: in-lb, kN-m.
constexpr double kCurveEndMoment[2] = {1.0e12, 1.0e8};
// A curve through the origin gives the node M / c of a straight line: only
// the rounding of its interpolation and of the kip scaling is left.
constexpr double kCurveRelTol = 1e-12;

// The input of Two_Pipes_On_A_Subgrade with the two pipes replaced by the
// two constant-stiffness curve sections of the same lengths.
std::string Two_Curve_Sections_On_A_Subgrade(double rd_Upper_Length, double rd_Lower_Length,
                                             bool b_SI) {
  std::string Input =
      Pile_Input_Text(Two_Pipes_On_A_Subgrade(rd_Upper_Length, rd_Lower_Length, 100), b_SI);
  const std::size_t i_From = Input.find("SECTIONS\n");
  const std::size_t i_To = Input.find("SOIL LAYERS\n");
  const int u = b_SI ? 1 : 0;
  auto Feet = [b_SI](double v) { return Exact_Number(b_SI ? v * kFootToMetre : v); };
  std::string Sections = "SECTIONS\n2\n";
  const double rd_Length[2] = {rd_Upper_Length, rd_Lower_Length};
  const double rd_EI[2] = {kUpperEI[u], kLowerEI[u]};
  for (int s = 0; s < 2; ++s) {
    Sections += std::to_string(s + 1) + "\n13\n" + Feet(rd_Length[s]) + "\n0.0\n" +
                Exact_Number(b_SI ? 49.9 * kInchToMetre * 1000.0 : 49.9) + "\n1\n0.0\n2\n0.0\n" +
                Exact_Number(rd_EI[s]) +
                "\n" + Exact_Number(kCurveEndMoment[u]) + "\n" + Exact_Number(rd_EI[s]) + "\n";
  }
  return Input.replace(i_From, i_To - i_From, Sections);
}

// A node on a section boundary, whether its depth lies on it or a rounding
// below it (the first two rows in inches), takes the curves of the section
// above, as every node above it does: its stiffness is the upper section's,
// found without the engine's assignment (from the node's depth by hand), not
// the lower's, which it would show with the lower section's curves.
TEST(BoundaryRounding, NodeOnASectionBoundaryHasTheStiffnessOfTheUpperCurves) {
  struct Row {
    int i_Upper, i_Lower;  // section lengths, tenths of a foot
  };
  const Row Rows[] = {{297, 528}, {122, 488}, {250, 750}};
  constexpr int n = 100;  // increments of Two_Pipes_On_A_Subgrade
  for (bool b_SI : {false, true}) {
    for (const Row& R : Rows) {
      SCOPED_TRACE(std::string(b_SI ? "SI, " : "US, ") + std::to_string(R.i_Upper) + " over " +
                   std::to_string(R.i_Lower) + " tenths of a foot");
      // Node i lies at (i - 1) / n of the pile; the boundary lands on a node.
      ASSERT_EQ(R.i_Upper * n % (R.i_Upper + R.i_Lower), 0);
      const int i_Boundary = R.i_Upper * n / (R.i_Upper + R.i_Lower) + 1;
      Temp_Run_Folder Folder;
      Folder.Prepare_Run(Two_Curve_Sections_On_A_Subgrade(R.i_Upper / 10.0, R.i_Lower / 10.0, b_SI));
      const int i_Result = QGO(0, 0);
      ASSERT_EQ(i_Result, 0) << Folder.Read_File("run.msg");
      ASSERT_EQ(Pile_Nodes.i_Number_of_Nodes, n + 1);
      const int u = b_SI ? 1 : 0;
      for (int i = 1; i <= n + 1; ++i) {
        SCOPED_TRACE("node " + std::to_string(i));
        const double rd_Expected = i <= i_Boundary ? kUpperEI[u] : kLowerEI[u];
        EXPECT_NEAR(Node_Bending_Stiffness.EI(i), rd_Expected, kCurveRelTol * rd_Expected);
      }
    }
  }
}

// The same pile in US and SI units: the boundary node lies a rounding off
// the boundary in each, on either side, and the head deflections agree.
TEST(BoundaryRounding, PileWithANodeOnASectionBoundaryAnswersAlikeInBothUnitSystems) {
  const Pile_Spec Pile = Two_Pipes_On_A_Subgrade(29.7, 52.8, 100);
  const Pile_Run US = Run_Pile(Pile, false);
  ASSERT_EQ(US.i_Result, 0) << US.Messages;
  const Pile_Run SI = Run_Pile(Pile, true);
  ASSERT_EQ(SI.i_Result, 0) << SI.Messages;
  const double y = Head_Deflection(US);
  ASSERT_GT(y, 0.0);
  EXPECT_NEAR(Head_Deflection(SI) / kInchToMetre, y, 1.0e-5 * y);
}

}  // namespace
