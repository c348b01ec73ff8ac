// Depths that miss a section boundary or a layer end by a rounding error, through QGO: the node keeps its section and its spring.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "input/section_records.hpp"
#include "model/pile_state.hpp"
#include "tests/support/pile_input.hpp"
#include "tests/support/plot_file_reader.hpp"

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

}  // namespace
