// Distributed lateral loads at the nodes: tributary averages of load profiles.
#include "model/distributed_loads.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/lrfd_records.hpp"
#include "input/unit_labels.hpp"
#include "model/nodal_model.hpp"
#include "model/pile_state.hpp"
#include "run/reset_list.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

constexpr double kTol = 1e-12;  // loads of order 10: a few roundings

using Points = std::vector<std::pair<double, double>>;  // depth in, load lb/in

void Set_Load_Profile(int i_Record, const Points& P) {
  Distributed_Load_Profile.i_Number_of_Distributed_Load_Points(i_Record) =
      static_cast<int>(P.size());
  for (int j = 1; j <= static_cast<int>(P.size()); ++j) {
    Distributed_Load_Profile.rd_Distributed_Load_Depth(i_Record)(j) = P[j - 1].first;
    Distributed_Load_Profile.rd_Distributed_Load(i_Record)(j) = P[j - 1].second;
  }
}

// A 600 in pile of 50 increments: h = 12, node intervals X +- 6, half
// intervals at the head and the tip.
void Set_Pile() {
  Reset_Run_State();
  Pile_Property_Profile.PileLength = 600.0;
  Place_Pile_Nodes(600.0, 50);
}

struct Load_Case {
  const char* Name;
  Points Profile;
  double X;         // node depth, in
  double Expected;  // hand integral over the node interval / tributary length
};

const Load_Case kLoadCases[] = {
    {"uniform past the tip: head", {{0, 5}, {700, 5}}, 0.0, 5.0},
    {"uniform past the tip: middle", {{0, 5}, {700, 5}}, 300.0, 5.0},
    {"uniform past the tip: tip", {{0, 5}, {700, 5}}, 600.0, 5.0},
    {"uniform ending at the tip: tip", {{0, 5}, {600, 5}}, 600.0, 5.0},
    // q = z: the mean over [0, 6] is 3, over [294, 306] 300, over [594, 600] 597.
    {"linear: head", {{0, 0}, {600, 600}}, 0.0, 3.0},
    {"linear: middle", {{0, 0}, {600, 600}}, 300.0, 300.0},
    {"linear: tip", {{0, 0}, {600, 600}}, 600.0, 597.0},
    {"ends halfway through the interval", {{0, 5}, {72, 5}}, 72.0, 6.0 * 5.0 / 12.0},
    {"ends above the interval", {{0, 5}, {72, 5}}, 84.0, 0.0},
    {"step at the interval end: above", {{0, 10}, {66, 10}, {66, 20}, {700, 20}}, 60.0, 10.0},
    {"step at the interval end: below", {{0, 10}, {66, 10}, {66, 20}, {700, 20}}, 72.0, 20.0},
    {"step inside the interval", {{0, 10}, {63, 10}, {63, 20}, {700, 20}}, 60.0,
     (9.0 * 10.0 + 3.0 * 20.0) / 12.0},
    {"inside one interval", {{62, 5}, {64, 5}}, 60.0, 10.0 / 12.0},
    {"inside one interval: neighbour", {{62, 5}, {64, 5}}, 72.0, 0.0},
    {"starts inside the interval", {{63, 12}, {700, 12}}, 60.0, 3.0 * 12.0 / 12.0},
    {"starts at the interval end", {{66, 12}, {700, 12}}, 60.0, 0.0},
    // Steps at the ends of the profile count with the load on the loaded side.
    {"steps up at its start inside the interval", {{63, 0}, {63, 10}, {700, 10}}, 60.0,
     3.0 * 10.0 / 12.0},
    {"steps down at its end inside the interval", {{0, 10}, {63, 10}, {63, 0}}, 60.0,
     9.0 * 10.0 / 12.0},
    // Above the head the profile is interpolated at depth 0: 12 there, 18 at 6.
    {"starts above the head", {{-12, 0}, {12, 24}}, 0.0, 15.0},
    {"empty profile", {}, 300.0, 0.0},
};

TEST(DistributedLoadAtDepthX, AveragesTheProfileOverTheNodeInterval) {
  for (const Load_Case& c : kLoadCases) {
    SCOPED_TRACE(c.Name);
    Set_Pile();
    Set_Load_Profile(1, c.Profile);
    EXPECT_NEAR(fn_Distributed_Load_at_Depth_X(c.X, 0), c.Expected, kTol);
    EXPECT_EQ(i_Error_Number, 0);
  }
}

TEST(DistributedLoadAtDepthX, ProfileNumberSelectsTheCaseProfile) {
  Set_Pile();
  Set_Load_Profile(1, {{0, 1}, {700, 1}});  // the single profile
  Set_Load_Profile(3, {{0, 7}, {700, 7}});  // load case 2
  EXPECT_NEAR(fn_Distributed_Load_at_Depth_X(300.0, 0), 1.0, kTol);
  EXPECT_NEAR(fn_Distributed_Load_at_Depth_X(300.0, 2), 7.0, kTol);
  EXPECT_EQ(fn_Distributed_Load_at_Depth_X(300.0, 1), 0.0);
}

// A solution of a shorter pile (a trial length) ends at its own tip: the tip
// node carries half an increment of the placed nodes, whatever the input
// length. q = z over [297, 300] averages 298.5; over [297, 303] it would be 300.
TEST(DistributedLoadAtDepthX, TipIsTheTipOfThePlacedNodes) {
  Set_Pile();
  Place_Pile_Nodes(300.0, 50);  // h = 6; the input length stays 600 in
  Set_Load_Profile(1, {{0, 0}, {600, 600}});
  EXPECT_NEAR(fn_Distributed_Load_at_Depth_X(300.0, 0), 298.5, kTol);
  EXPECT_NEAR(fn_Distributed_Load_at_Depth_X(150.0, 0), 150.0, kTol);
}

// A full profile of 50 points whose last point (a step) lies on a node's
// interval start: the step look-ahead must stop at point 50.
TEST(DistributedLoadAtDepthX, LookAheadNeverPassesTheLastPoint) {
  Set_Pile();
  Points P;
  for (int j = 1; j <= 48; ++j) P.push_back({(j - 1) * 1.2, 1.0});
  P.push_back({66.0, 1.0});
  P.push_back({66.0, 3.0});
  ASSERT_EQ(P.size(), static_cast<std::size_t>(MAX_DISTRIBUTED_LOAD_POINTS));
  Set_Load_Profile(1, P);
  EXPECT_NEAR(fn_Distributed_Load_at_Depth_X(72.0, 0), 0.0, kTol);  // [66, 78]: nothing left
  EXPECT_NEAR(fn_Distributed_Load_at_Depth_X(60.0, 0), 1.0, kTol);  // [54, 66]: the load above
  EXPECT_EQ(i_Error_Number, 0);
}

// ---------------------------------------------------------------------------
// LRFD nodal loads of the 13 load types and the factored load of a combination.

void Set_LRFD_Group(int g, int i_Type, const Points& P) {
  LRFD_Unfactored_Load_Record& L = LRFD_Unfactored_Load;
  if (g > L.i_Number_of_LRFD_Loads) L.i_Number_of_LRFD_Loads = g;
  if (g > L.i_Groups_Written) L.i_Groups_Written = g;
  L.i_LRFD_Load_Type(g) = i_Type;
  L.i_Number_of_LRFD_Distributed_Points(g) = static_cast<int>(P.size());
  for (int j = 1; j <= static_cast<int>(P.size()); ++j) {
    L.rd_LRFD_Distributed_Depth(g)(j) = P[j - 1].first;
    L.rd_LRFD_Distributed_Load(g)(j) = P[j - 1].second;
  }
}

// Node of depth X on the 600 in pile of 50 increments.
int Node_At(double X) { return static_cast<int>(X / 12.0) + 1; }

TEST(LrfdDistributedLoads, NodalLoadsFollowTheTributaryRuleOfEveryProfile) {
  // Each profile of the conventional table, given to a load group of type 4,
  // gives the same average at the node; the other types stay 0.
  for (const Load_Case& c : kLoadCases) {
    SCOPED_TRACE(c.Name);
    Set_Pile();
    Set_LRFD_Group(1, 4, c.Profile);
    Compute_LRFD_Distributed_Loads();
    const int i = Node_At(c.X);
    EXPECT_NEAR(LRFD_Nodal_Loads.rd_Nodal_Load(4)(i), c.Expected, kTol);
    EXPECT_EQ(LRFD_Nodal_Loads.rd_Nodal_Load(3)(i), 0.0);
    EXPECT_EQ(i_Error_Number, 0);
  }
}

TEST(LrfdDistributedLoads, GroupsOfOneTypeAddUpAndFactorsWeighTheTypes) {
  Set_Pile();
  constexpr double w = 4.0;  // lb/in, uniform past the tip
  Set_LRFD_Group(1, 1, {{0, w}, {700, w}});
  Set_LRFD_Group(2, 2, {{0, 0}, {600, 600}});  // live load q = z
  Set_LRFD_Group(3, 1, {{0, w}, {700, w}});
  Compute_LRFD_Distributed_Loads();
  LRFD_Load_Combination.i_Number_of_LRFD_Combinations = 2;
  LRFD_Load_Combination.i_Combinations_Written = 2;
  LRFD_Load_Combination.rd_LRFD_Load_Factor(1)(1) = 1.5;
  LRFD_Load_Combination.rd_LRFD_Load_Factor(2)(1) = 1.25;
  LRFD_Load_Combination.rd_LRFD_Load_Factor(2)(2) = -0.5;
  // Mean of q = z over each node's interval: 3 at the head, X inside, 597 at the tip.
  const auto Live = [](int i) { return i == 1 ? 3.0 : i == 51 ? 597.0 : 12.0 * (i - 1); };
  for (int i = 1; i <= 51; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(LRFD_Nodal_Loads.rd_Nodal_Load(1)(i), 2.0 * w, kTol);
    EXPECT_NEAR(fn_Factored_Distributed_Load(i, 1), 1.5 * 2.0 * w, kTol);
    EXPECT_NEAR(fn_Factored_Distributed_Load(i, 2), 1.25 * 2.0 * w - 0.5 * Live(i), 1e-10);
  }
  // Outside the records there is no load.
  EXPECT_EQ(fn_Factored_Distributed_Load(0, 1), 0.0);
  EXPECT_EQ(fn_Factored_Distributed_Load(1, 101), 0.0);
  EXPECT_EQ(i_Error_Number, 0);
}

TEST(LrfdDistributedLoads, AllHundredPointsOfAGroupAreUsed) {
  // Points 6 in apart from 0 to 594 in; only points 51 to 100 (from 300 in) carry load.
  Set_Pile();
  Points P;
  for (int k = 1; k <= MAX_LRFD_DISTRIBUTED_POINTS; ++k) P.push_back({6.0 * (k - 1), k > 50 ? 7.0 : 0.0});
  Set_LRFD_Group(1, 1, P);
  Compute_LRFD_Distributed_Loads();
  EXPECT_NEAR(LRFD_Nodal_Loads.rd_Nodal_Load(1)(Node_At(480.0)), 7.0, kTol);
  EXPECT_NEAR(LRFD_Nodal_Loads.rd_Nodal_Load(1)(Node_At(240.0)), 0.0, kTol);
}

TEST(LrfdDistributedLoads, ACallStartsFromZeroAndResetClearsTheNodes) {
  Set_Pile();
  Set_LRFD_Group(1, 1, {{0, 5}, {700, 5}});
  Compute_LRFD_Distributed_Loads();
  ASSERT_NEAR(LRFD_Nodal_Loads.rd_Nodal_Load(1)(10), 5.0, kTol);
  LRFD_Unfactored_Load.i_LRFD_Load_Type(1) = 2;  // the same group, now a live load
  Compute_LRFD_Distributed_Loads();
  EXPECT_EQ(LRFD_Nodal_Loads.rd_Nodal_Load(1)(10), 0.0);
  EXPECT_NEAR(LRFD_Nodal_Loads.rd_Nodal_Load(2)(10), 5.0, kTol);
  Reset_Run_State();
  for (int i = 1; i <= 51; ++i) EXPECT_EQ(LRFD_Nodal_Loads.rd_Nodal_Load(2)(i), 0.0);
}

TEST(LrfdDistributedLoads, ReportsEachLoadedTypeWithItsNonZeroNodes) {
  Temp_Run_Folder Folder;
  Set_Pile();
  Analysis_Options.IUNITS = UNITS_US;
  Set_Unit_Labels(UNITS_US);
  ASSERT_TRUE(Run_Files.Report.Open((Folder.Path() / "r.out").string(), Decimal_Symbol::Point));
  // 5 lb/in down to 24 in: the nodes at 0 and 12 in carry 5, the node at 24 in
  // half of its interval, 2.5.
  Set_LRFD_Group(1, 8, {{0, 5}, {24, 5}});
  Set_LRFD_Group(2, 3, {});  // no points: no block for earthquake loads
  Compute_LRFD_Distributed_Loads();
  Run_Files.Close_All();
  const std::string Expected =
      "\n\nDistributed Lateral Loads for LRFD:\n" + std::string(35, '-') + "\n\n\n"
      "Sums of Distributed Lateral Load Per Unit Length due to Horizontal Soil Pressures     \n\n"
      "   Depth     Distributed Load\n"
      "    in            lb/in\n"
      "----------   ----------------\n"
      "      0.00         5.00\n"
      "     12.00         5.00\n"
      "     24.00         2.50\n"
      "\n\n";
  EXPECT_EQ(Folder.Read_File("r.out"), Expected);
  Run_Files.Reset();
}

}  // namespace
