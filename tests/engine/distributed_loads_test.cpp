// Distributed lateral loads at the nodes: tributary averages of load profiles.
#include "engine/distributed_loads.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/errors.hpp"
#include "engine/nodal_model.hpp"
#include "engine/pile_state.hpp"
#include "engine/run_state.hpp"
#include "input/input_model.hpp"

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

TEST(DistributedLoadAtDepthX, LrfdSeamsDoNothingYet) {
  Set_Pile();
  Compute_LRFD_Distributed_Loads();
  EXPECT_EQ(fn_Factored_Distributed_Load(1, 1), 0.0);
  EXPECT_EQ(i_Error_Number, 0);
}

}  // namespace
