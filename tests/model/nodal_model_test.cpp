// Node placement, and the sections, soil layers and soil movement of the nodes.
#include "model/nodal_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "model/pile_state.hpp"
#include "run/reset_list.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

constexpr double kRelTol = 1e-12;  // products of a few roundings

// Pile section s from rd_Top to rd_Bottom in the property profile.
void Set_Section_Depths(const std::vector<std::pair<double, double>>& Sections) {
  Pile_Section.i_Number_of_Sections = static_cast<int>(Sections.size());
  Pile_Property_Profile.i_Number_of_Profile_Points = 2 * static_cast<int>(Sections.size());
  for (int s = 1; s <= static_cast<int>(Sections.size()); ++s) {
    Pile_Property_Profile.Profile_Depth(2 * s - 1) = Sections[s - 1].first;
    Pile_Property_Profile.Profile_Depth(2 * s) = Sections[s - 1].second;
  }
}

void Set_Layers(const std::vector<std::pair<double, double>>& Layers) {
  Soil_Layer.i_Number_of_Layers = static_cast<int>(Layers.size());
  for (int L = 1; L <= static_cast<int>(Layers.size()); ++L) {
    Soil_Layer.XLayerTop(L) = Layers[L - 1].first;
    Soil_Layer.XLayerBottom(L) = Layers[L - 1].second;
  }
}

TEST(PlacePileNodes, PutsTheLastNodeExactlyAtThePileLength) {
  struct Case {
    double rd_Length;
    int i_Increments;
    double rd_Batter;  // radians
  };
  const Case kCases[] = {
      {1200.0, 100, 0.1},
      {100.1, 77, 0.0},   // 77 x (100.1 / 77) rounds to 100.09999999999998
      {45.9, 333, 0.3},   // ... and here to 45.900000000000006
      {30.0, 40, 0.0},
      {18.0, 500, -0.2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.rd_Length) + " / " + std::to_string(c.i_Increments));
    Reset_Run_State();
    Pile_Batter_And_Slope.rd_Pile_Batter_Angle = c.rd_Batter;
    Place_Pile_Nodes(c.rd_Length, c.i_Increments);
    const int n = c.i_Increments + 1;
    const double h = c.rd_Length / c.i_Increments;
    EXPECT_EQ(i_Error_Number, 0);
    ASSERT_EQ(Pile_Nodes.i_Number_of_Nodes, n);
    EXPECT_DOUBLE_EQ(Pile_Nodes.rd_Increment_Length, h);
    EXPECT_EQ(Pile_Nodes.X(1), 0.0);
    EXPECT_EQ(Pile_Nodes.X(n), c.rd_Length);
    const int i_Mid = c.i_Increments / 2 + 1;
    const double rd_Mid = c.rd_Length * (i_Mid - 1) / c.i_Increments;
    EXPECT_NEAR(Pile_Nodes.X(i_Mid), rd_Mid, kRelTol * c.rd_Length);
    EXPECT_NEAR(Pile_Nodes.Z(i_Mid), rd_Mid * std::cos(c.rd_Batter), kRelTol * c.rd_Length);
    EXPECT_NEAR(Pile_Nodes.Z(n), c.rd_Length * std::cos(c.rd_Batter), kRelTol * c.rd_Length);
  }
  // 100 increments of 1200 in with a batter of 0.1 rad: node 51 lies 600 in
  // along the pile, 600 cos 0.1 in below the head.
  Reset_Run_State();
  Pile_Batter_And_Slope.rd_Pile_Batter_Angle = 0.1;
  Place_Pile_Nodes(1200.0, 100);
  EXPECT_EQ(Pile_Nodes.rd_Increment_Length, 12.0);
  EXPECT_EQ(Pile_Nodes.X(51), 600.0);
  EXPECT_NEAR(Pile_Nodes.Z(51), 600.0 * std::cos(0.1), 1e-12 * 600.0);
}

TEST(PlacePileNodes, PlacesNoNodesForACountTheSolutionCannotTake) {
  for (int i_Increments : {39, 0, -3, 501}) {
    SCOPED_TRACE(i_Increments);
    Reset_Run_State();
    Place_Pile_Nodes(1200.0, i_Increments);
    EXPECT_EQ(Pile_Nodes.i_Number_of_Nodes, 0);
    EXPECT_EQ(Pile_Nodes.rd_Increment_Length, 0.0);
  }
  Reset_Run_State();
}

TEST(AssignNodesToSections, BoundaryNodeBelongsToTheUpperSection) {
  Reset_Run_State();
  Set_Section_Depths({{0.0, 120.0}, {120.0, 300.0}, {300.0, 600.0}});
  Place_Pile_Nodes(600.0, 50);  // h = 12: nodes 11 and 26 lie on the boundaries
  Assign_Nodes_To_Sections(51);
  for (int i = 1; i <= 51; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Pile_Nodes.i_Node_Section(i), i <= 11 ? 1 : (i <= 26 ? 2 : 3));
  }
  const int kFirst[] = {1, 12, 27};
  const int kLast[] = {11, 26, 51};
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(Pile_Nodes.i_Section_First_Node(s), kFirst[s - 1]);
    EXPECT_EQ(Pile_Nodes.i_Section_Last_Node(s), kLast[s - 1]);
  }
}

// Sections of 12.2 and 48.8 ft: the boundary 12.2 x 12 = 146.39999999999998 in
// and node 21 at 20 x 7.32 = 146.4 in miss each other by a rounding error;
// the node is on the boundary and belongs to the upper section.
TEST(AssignNodesToSections, NodeARoundingErrorOffABoundaryBelongsToTheUpperSection) {
  Reset_Run_State();
  const double rd_Boundary = 12.2 * 12.0;
  const double rd_Length = 61.0 * 12.0;
  Set_Section_Depths({{0.0, rd_Boundary}, {rd_Boundary, rd_Length}});
  Place_Pile_Nodes(rd_Length, 100);
  ASSERT_GT(Pile_Nodes.X(21), rd_Boundary);  // the fault needs the node below it
  Assign_Nodes_To_Sections(101);
  EXPECT_EQ(Pile_Nodes.i_Node_Section(21), 1);
  EXPECT_EQ(Pile_Nodes.i_Node_Section(22), 2);
  EXPECT_EQ(Pile_Nodes.i_Section_Last_Node(1), 21);
  EXPECT_EQ(Pile_Nodes.i_Section_First_Node(2), 22);
}

TEST(AssignNodesToSections, OneSectionHoldsEveryNode) {
  Reset_Run_State();
  Set_Section_Depths({{0.0, 600.0}});
  Place_Pile_Nodes(600.0, 50);
  Assign_Nodes_To_Sections(51);
  for (int i = 1; i <= MAX_NODES; ++i) ASSERT_EQ(Pile_Nodes.i_Node_Section(i), 1) << i;
  EXPECT_EQ(Pile_Nodes.i_Section_First_Node(1), 1);
  EXPECT_EQ(Pile_Nodes.i_Section_Last_Node(1), 51);
}

// A profile with a gap between 100 and 150 and a last section that ends above
// the tip: the nodes in no section continue the section above them instead of
// keeping what an earlier model left (7 here).
TEST(AssignNodesToSections, NodeInNoSectionTakesTheSectionAbove) {
  Reset_Run_State();
  Set_Section_Depths({{0.0, 100.0}, {150.0, 500.0}});
  Place_Pile_Nodes(600.0, 50);
  Pile_Nodes.i_Node_Section.Fill(7);
  Assign_Nodes_To_Sections(51);
  for (int i = 1; i <= 51; ++i) {
    SCOPED_TRACE(i);
    // X = 12 (i - 1): nodes 10..13 (108..144) lie in the gap, 43..51 below 500.
    EXPECT_EQ(Pile_Nodes.i_Node_Section(i), i <= 13 ? 1 : 2);
  }
  EXPECT_EQ(Pile_Nodes.i_Section_Last_Node(1), 13);
  EXPECT_EQ(Pile_Nodes.i_Section_First_Node(2), 14);
  EXPECT_EQ(Pile_Nodes.i_Section_Last_Node(2), 51);
}

struct Layer_Case {
  const char* Name;
  double rd_Batter;                                  // radians
  std::vector<std::pair<double, double>> Layers;     // top, bottom; in
  std::vector<std::pair<int, int>> Expected_Range;   // top node, bottom node per layer
};

// 50 increments of a 600 in pile: h = 12, Z = 12 (i - 1) cos(batter).
const Layer_Case kLayerCases[] = {
    {"ground 24 in below the head, boundaries on nodes", 0.0,
     {{24.0, 120.0}, {120.0, 300.0}, {300.0, 700.0}},
     {{3, 10}, {11, 25}, {26, 51}}},
    {"layer thinner than h between nodes 9 and 10", 0.0,
     {{0.0, 100.0}, {100.0, 105.0}, {105.0, 600.0}},
     {{1, 9}, {0, 0}, {10, 51}}},
    {"soil ends above the tip", 0.0, {{0.0, 300.0}}, {{1, 51}}},
    {"a layer below the tip", 0.0,
     {{0.0, 300.0}, {300.0, 700.0}, {700.0, 900.0}},
     {{1, 25}, {26, 51}, {0, 0}}},
    // cos 60 deg = 1/2: Z = 6 (i - 1); node 20 lies at 114 in, node 21 at 120 in.
    {"batter of 60 degrees: vertical depths", std::acos(0.5),
     {{0.0, 117.0}, {117.0, 400.0}},
     {{1, 20}, {21, 51}}},
};

int Expected_Layer_Of(const Layer_Case& c, int i) {
  for (int L = 1; L <= static_cast<int>(c.Expected_Range.size()); ++L) {
    const auto [i_Top, i_Bottom] = c.Expected_Range[L - 1];
    if (i_Top != 0 && i_Top <= i && i <= i_Bottom) return L;
  }
  return 9;  // the sentinel the test put in: a node above the ground keeps it
}

TEST(AssignNodesToLayers, RangesAndNodeLayersMatchAHandCount) {
  for (const Layer_Case& c : kLayerCases) {
    SCOPED_TRACE(c.Name);
    Reset_Run_State();
    Pile_Batter_And_Slope.rd_Pile_Batter_Angle = c.rd_Batter;
    Place_Pile_Nodes(600.0, 50);
    Set_Layers(c.Layers);
    Pile_Nodes.i_Node_Layer.Fill(9);
    Pile_Nodes.i_TopNodeInLayer(20) = 5;  // stale range of an earlier model
    Assign_Nodes_To_Layers(51);
    for (int L = 1; L <= static_cast<int>(c.Layers.size()); ++L) {
      SCOPED_TRACE(L);
      EXPECT_EQ(Pile_Nodes.i_TopNodeInLayer(L), c.Expected_Range[L - 1].first);
      EXPECT_EQ(Pile_Nodes.i_BottomNodeInLayer(L), c.Expected_Range[L - 1].second);
    }
    EXPECT_EQ(Pile_Nodes.i_TopNodeInLayer(20), 0);
    for (int i = 1; i <= 51; ++i) {
      ASSERT_EQ(Pile_Nodes.i_Node_Layer(i), Expected_Layer_Of(c, i)) << "node " << i;
    }
    EXPECT_EQ(i_Error_Number, 0);
  }
}

// A ground surface at 1.6 ft = 0.48768000000000006 m and node 6 of a pile of
// 6.3 + 5.8 + 13.5 ft in metres at 80 increments, 0.48768 m: the node is on
// the layer top, so it is the first node of the layer (in inches the node lies
// exactly on the top).
TEST(AssignNodesToLayers, NodeARoundingErrorAboveALayerTopIsInTheLayer) {
  Reset_Run_State();
  const double rd_Ground = 1.6 * 0.3048;
  const double rd_Length = 6.3000000000000007 * 0.3048 + 5.8000000000000007 * 0.3048 + 13.5 * 0.3048;
  Place_Pile_Nodes(rd_Length, 80);
  ASSERT_LT(Pile_Nodes.Z(6), rd_Ground);  // the fault needs the node above it
  Set_Layers({{rd_Ground, 13.6 * 0.3048}, {13.6 * 0.3048, 30.0}});
  Assign_Nodes_To_Layers(81);
  EXPECT_EQ(Pile_Nodes.i_TopNodeInLayer(1), 6);
  EXPECT_EQ(Pile_Nodes.i_Node_Layer(6), 1);
}

// A layer boundary at the tip: the tip node is in the upper layer, whose
// soil values the tip takes, also when the boundary misses the tip by a
// rounding error below it (41.4 ft in metres, 12.61872 m, against a tip of
// 12.618720000000002 m in one unit system) or above it.
TEST(AssignNodesToLayers, LayerEndingAtTheTipHoldsTheTipNode) {
  for (double rd_Boundary : {600.0, 600.0 - 1e-12, 600.0 + 1e-12, 600.0 - 9e-7}) {
    SCOPED_TRACE(rd_Boundary);
    Reset_Run_State();
    Place_Pile_Nodes(600.0, 50);
    Set_Layers({{0.0, 300.0}, {300.0, rd_Boundary}, {rd_Boundary, 900.0}});
    Assign_Nodes_To_Layers(51);
    EXPECT_EQ(Pile_Nodes.i_TopNodeInLayer(2), 26);
    EXPECT_EQ(Pile_Nodes.i_BottomNodeInLayer(2), 51);
    EXPECT_EQ(Pile_Nodes.i_TopNodeInLayer(3), 0);
    EXPECT_EQ(Pile_Nodes.i_Node_Layer(51), 2);
  }
}

TEST(AssignPYOutputDepthsToLayers, CountsOutputDepthsAndLeavesTheNodalModel) {
  Reset_Run_State();
  Set_Layers({{0.0, 100.0}, {100.0, 300.0}});
  const double kDepths[] = {10.0, 50.0, 150.0, 250.0};
  Fixed_Array<double, 1, MAX_PY_OUTPUT_DEPTHS> Z;
  for (int i = 1; i <= 4; ++i) Z(i) = kDepths[i - 1];
  Pile_Nodes.i_Node_Layer.Fill(9);
  Pile_Nodes.i_TopNodeInLayer.Fill(7);
  Layer_Ranges First, Last;
  Assign_PY_Output_Depths_To_Layers(Z, 4, First, Last);
  EXPECT_EQ(First(1), 1);
  EXPECT_EQ(Last(1), 2);
  EXPECT_EQ(First(2), 3);
  EXPECT_EQ(Last(2), 4);
  EXPECT_EQ(Pile_Nodes.i_Node_Layer(1), 9);
  EXPECT_EQ(Pile_Nodes.i_TopNodeInLayer(1), 7);
}

// Output depths below the last layer: the walk runs past the last layer, and
// the last layer holding a depth cannot be closed.
TEST(AssignPYOutputDepthsToLayers, DepthBelowTheSoilWritesTheDiagnostic) {
  Temp_Run_Folder Folder;
  Reset_Run_State();
  ASSERT_TRUE(Run_Files.Report.Open("report.out", Decimal_Symbol::Point));
  Set_Layers({{0.0, 100.0}, {100.0, 300.0}});
  const double kDepths[] = {10.0, 50.0, 400.0};
  Fixed_Array<double, 1, MAX_PY_OUTPUT_DEPTHS> Z;
  for (int i = 1; i <= 3; ++i) Z(i) = kDepths[i - 1];
  Layer_Ranges First, Last;
  Assign_PY_Output_Depths_To_Layers(Z, 3, First, Last);
  Run_Files.Report.Close();
  EXPECT_EQ(First(1), 1);
  EXPECT_EQ(Last(1), -1);
  EXPECT_EQ(First(2), 0);
  EXPECT_EQ(Last(3), 3);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Folder.Read_File("report.out"),
            "ERROR 3 in computing i_BottomNodeInLayer in subroutine "
            "Assign_PY_Output_Depths_To_Layers\n"
            "Num_Nodes_To_Assign = 3\n"
            "ILAYER              = 1\n"
            "KLAYER              = 3\n"
            "Jlayer              = 3\n"
            "i_Number_of_Layers  = 2\n");
}

void Set_Soil_Movement(int i_Record, const std::vector<std::pair<double, double>>& Points) {
  Soil_Movement_Profile.i_Number_of_Soil_Movement_Points(i_Record) =
      static_cast<int>(Points.size());
  for (int j = 1; j <= static_cast<int>(Points.size()); ++j) {
    Soil_Movement_Profile.rd_Soil_Movement_Depth(i_Record)(j) = Points[j - 1].first;
    Soil_Movement_Profile.rd_Soil_Movement(i_Record)(j) = Points[j - 1].second;
  }
}

TEST(InterpolateSoilMovement, InterpolatesAlongThePileAndIsZeroOutside) {
  struct Case {
    int i_Node;     // X = 12 (i - 1)
    double rd_sm;   // hand value
  };
  Reset_Run_State();
  Place_Pile_Nodes(600.0, 50);
  // The single profile (record 1): 1.0 at 0, 0.5 at 120, then a step to 0.2.
  Set_Soil_Movement(1, {{0.0, 1.0}, {120.0, 0.5}, {120.0, 0.2}});
  // Profile of load case 2 (record 3): from 24 to 600 in.
  Set_Soil_Movement(3, {{24.0, 0.0}, {72.0, 2.4}, {600.0, 0.0}});
  Pile_Nodes.sm.Fill(9.0);

  Interpolate_Soil_Movement(51, 0);
  const Case kSingle[] = {
      {1, 1.0}, {2, 0.95}, {6, 0.75},
      {11, 0.5},   // on the repeated depth: the first interval applies
      {12, 0.0},   // below the last point
      {51, 0.0},
  };
  for (const Case& c : kSingle) {
    SCOPED_TRACE(c.i_Node);
    EXPECT_NEAR(Pile_Nodes.sm(c.i_Node), c.rd_sm, 1e-12);
  }

  Interpolate_Soil_Movement(51, 2);
  const Case kCase2[] = {
      {2, 0.0},    // above the first point
      {3, 0.0}, {5, 1.2}, {7, 2.4},
      {29, 1.2},   // 336 in: halfway from 72 to 600
      {51, 0.0},
  };
  for (const Case& c : kCase2) {
    SCOPED_TRACE(c.i_Node);
    EXPECT_NEAR(Pile_Nodes.sm(c.i_Node), c.rd_sm, 1e-12);
  }
  EXPECT_EQ(Pile_Nodes.sm(52), 9.0);  // past n: untouched
}

TEST(NodeAtDepthX, FindsANodeWithinAThousandthOfAnIncrement) {
  Reset_Run_State();
  Place_Pile_Nodes(600.0, 50);
  EXPECT_EQ(fn_Node_at_Depth_X(120.0), 11);
  EXPECT_EQ(fn_Node_at_Depth_X(120.011), 11);
  EXPECT_EQ(fn_Node_at_Depth_X(120.013), 0);
  EXPECT_EQ(fn_Node_at_Depth_X(600.0), 51);
}

}  // namespace
