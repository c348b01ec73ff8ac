// Tests of the thrust-list owner: units converted once per route, replacement in order, capacity.
#include <gtest/gtest.h>

#include <vector>

#include "input/axial_thrust_list.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"

namespace {

// The list as a vector of its first `n` entries.
std::vector<double> Entries(int n) {
  std::vector<double> v;
  for (int i = 1; i <= n; ++i) v.push_back(Axial_Thrust_List.rd_Axial_Thrust_List(i));
  return v;
}

class AxialThrustList : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Input_Model();
    // A stale list, so that every entry a writer leaves alone shows.
    Axial_Thrust_List.i_Number_of_Axial_Thrusts = 5;
    Axial_Thrust_List.rd_Axial_Thrust_List.Fill(-7.0);
  }
  void TearDown() override {
    Reset_Input_Model();
    Set_Unit_System(0);
  }
};

// Each route takes its thrusts in its own units and leaves kips (US) or kN
// (SI): a force is divided by 1000 in US runs exactly once, a list thrust is
// never divided. Expected values by hand: 12500 lbs = 12.5 kips.
TEST_F(AxialThrustList, EveryRouteLeavesListUnits) {
  enum Route { BUILD, REPLACE_FORCES, REPLACE_THRUSTS };
  struct Case {
    const char* Name;
    Route Writer;
    int i_Units;
    std::vector<double> Given;
    std::vector<double> Expected;
  };
  const Case kCases[] = {
      {"US load-case forces", BUILD, UNITS_US, {12500.0, -2000.0}, {-2.0, 12.5}},
      {"SI load-case forces", BUILD, UNITS_SI, {12.5, -2.0}, {-2.0, 12.5}},
      {"US curve forces", REPLACE_FORCES, UNITS_US, {12500.0, -2000.0}, {12.5, -2.0}},
      {"SI curve forces", REPLACE_FORCES, UNITS_SI, {12.5, -2.0}, {12.5, -2.0}},
      {"US list thrusts", REPLACE_THRUSTS, UNITS_US, {12.5, -2.0}, {12.5, -2.0}},
      {"SI list thrusts", REPLACE_THRUSTS, UNITS_SI, {12.5, -2.0}, {12.5, -2.0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    Set_Unit_System(c.i_Units);
    switch (c.Writer) {
      case BUILD: Build_Thrust_List_From(c.Given); break;
      case REPLACE_FORCES: Replace_Thrust_List_From_Forces(c.Given); break;
      case REPLACE_THRUSTS: Replace_Thrust_List(c.Given); break;
    }
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, static_cast<int>(c.Expected.size()));
    EXPECT_EQ(Entries(static_cast<int>(c.Expected.size())), c.Expected);
  }
}

TEST_F(AxialThrustList, ConversionBackGivesTheForce) {
  Set_Unit_System(UNITS_US);
  EXPECT_EQ(Convert_Force_To_List_Thrust(12500.0), 12.5);
  EXPECT_EQ(Convert_List_Thrust_To_Force(12.5), 12500.0);
  Set_Unit_System(UNITS_SI);
  EXPECT_EQ(Convert_Force_To_List_Thrust(12.5), 12.5);
  EXPECT_EQ(Convert_List_Thrust_To_Force(12.5), 12.5);
}

// A replacement keeps the order it is given (a section's kept thrusts, curve
// thrusts in input order), and no entry of the longer list before it stays.
TEST_F(AxialThrustList, ReplacementKeepsTheOrderAndLeavesZerosPastTheCount) {
  Set_Unit_System(UNITS_SI);
  Replace_Thrust_List(std::vector<double>{300.0, 100.0});
  EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 2);
  std::vector<double> Expected(MAX_THRUSTS, 0.0);
  Expected[0] = 300.0;
  Expected[1] = 100.0;
  EXPECT_EQ(Entries(MAX_THRUSTS), Expected);
  Replace_Thrust_List({});
  EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 0);
  EXPECT_EQ(Entries(MAX_THRUSTS), std::vector<double>(MAX_THRUSTS, 0.0));
}

TEST_F(AxialThrustList, AtMostOneHundredThrustsAreTaken) {
  Set_Unit_System(UNITS_SI);
  std::vector<double> Thrusts;
  for (int i = 1; i <= MAX_THRUSTS + 1; ++i) Thrusts.push_back(i);
  Replace_Thrust_List(Thrusts);
  EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, MAX_THRUSTS);
  EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(MAX_THRUSTS), 100.0);
  Build_Thrust_List_From(Thrusts);
  EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, MAX_THRUSTS);
  EXPECT_EQ(Axial_Thrust_List.rd_Axial_Thrust_List(MAX_THRUSTS), 100.0);
}

TEST_F(AxialThrustList, ClearingTheEntriesKeepsTheCount) {
  Clear_Thrust_List_Entries();
  EXPECT_EQ(Axial_Thrust_List.i_Number_of_Axial_Thrusts, 5);
  EXPECT_EQ(Entries(MAX_THRUSTS), std::vector<double>(MAX_THRUSTS, 0.0));
}

}  // namespace
