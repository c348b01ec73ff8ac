// The result check of a converged solution: the first value that is not finite, by quantity and node.
#include "engine/result_checks.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/node_results.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "run/quarn.h"
#include "tests/support/elastic_pile_problem.hpp"
#include "tests/support/temp_run_folder.hpp"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The US free-head pipe pile of the elastic-pile problems, solved through QGO:
// its last solution (100 increments) stays in the node records.
void Solve_Elastic_Pile(const Temp_Run_Folder& Folder) {
  Folder.Prepare_Run(Elastic_Pile_Input(kElasticPileProblems[0]));
  ASSERT_EQ(QGO(0, 0), 0) << Folder.Read_File("run.msg");
}

// One value made not finite at one node and the node results computed again
// from it, and what the check must name. The shear, a central third
// difference of the deflections (nodes i - 2 .. i + 2), reaches a deflection
// two nodes down, and a moment (EI times the curvature) one node down: the
// shear of the shallowest node that reads the spoiled value is named first.
struct Injection {
  const char* Name;
  void (*Inject)(int i, double v);
  int i_Node;
  double rd_Value;
  const char* Quantity;  // expected
  int i_Expected_Node;
};

const Injection kRows[] = {
    {"deflection", [](int i, double v) { Node_Results.Y(i) = v; }, 40, kNaN, "shear force", 38},
    {"soil modulus", [](int i, double v) { Node_Soil_Springs.Es(i) = v; }, 60, kInf,
     "soil modulus Es", 60},
    {"lateral load", [](int i, double v) { Node_Soil_Springs.Soil_Force(i) = v; }, 75, -kInf,
     "lateral load", 75},
    {"bending stiffness", [](int i, double v) { Node_Bending_Stiffness.EI(i) = v; }, 20, kInf,
     "shear force", 19},
};

TEST(FindNonFiniteNodeResult, NamesTheFirstQuantityOfTheShallowestNode) {
  for (const Injection& Row : kRows) {
    SCOPED_TRACE(Row.Name);
    Temp_Run_Folder Folder;
    Solve_Elastic_Pile(Folder);
    Non_Finite_Node_Result Found{};
    ASSERT_FALSE(Find_Non_Finite_Node_Result(Found)) << Found.Quantity << " " << Found.i_Node;
    Row.Inject(Row.i_Node, Row.rd_Value);
    Compute_All_Node_Results();
    ASSERT_TRUE(Find_Non_Finite_Node_Result(Found));
    EXPECT_EQ(std::string(Found.Quantity), Row.Quantity);
    EXPECT_EQ(Found.i_Node, Row.i_Expected_Node);
    EXPECT_FALSE(std::isfinite(Found.rd_Value));
  }
}

// The check reads the node results as stored and computes none: a stored
// value that is not finite is named where it stands, and the check leaves
// the results, the head condition and the stress maximum as they were.
TEST(FindNonFiniteNodeResult, ReadsTheStoredResultsAndChangesNothing) {
  struct Stored {
    const char* Name;
    void (*Inject)(int i, double v);
    int i_Node;
    double rd_Value;
    const char* Quantity;
  };
  const Stored kStored[] = {
      {"slope", [](int i, double v) { Node_Results.Slope(i) = v; }, 10, -kInf, "slope"},
      {"moment", [](int i, double v) { Node_Results.Moment(i) = v; }, 30, kNaN, "bending moment"},
      {"shear", [](int i, double v) { Node_Results.Shear(i) = v; }, 45, kInf, "shear force"},
      {"stress", [](int i, double v) { Node_Results.Stress(i) = v; }, 50, kInf, "combined stress"},
  };
  for (const Stored& Row : kStored) {
    SCOPED_TRACE(Row.Name);
    Temp_Run_Folder Folder;
    Solve_Elastic_Pile(Folder);
    Row.Inject(Row.i_Node, Row.rd_Value);
    // Marks that a computation of node results would overwrite.
    Pile_Head_Condition.rd_Head_Shear = 12345.0;
    Pile_Head_Condition.rd_Head_Moment = -6789.0;
    Node_Results.rd_Max_Stress = -1.0;
    Node_Results.rd_Stress = -2.0;
    const double rd_Moment_1 = Node_Results.Moment(1);
    Non_Finite_Node_Result Found{};
    ASSERT_TRUE(Find_Non_Finite_Node_Result(Found));
    EXPECT_EQ(std::string(Found.Quantity), Row.Quantity);
    EXPECT_EQ(Found.i_Node, Row.i_Node);
    EXPECT_EQ(Pile_Head_Condition.rd_Head_Shear, 12345.0);
    EXPECT_EQ(Pile_Head_Condition.rd_Head_Moment, -6789.0);
    EXPECT_EQ(Node_Results.rd_Max_Stress, -1.0);
    EXPECT_EQ(Node_Results.rd_Stress, -2.0);
    EXPECT_EQ(Node_Results.Moment(1), rd_Moment_1);
  }
}

// Where the pile does not move against the soil there is no reaction, even
// with a soil modulus that is not finite; the modulus itself is still named.
TEST(FindNonFiniteNodeResult, ZeroDeflectionGivesNoReactionButTheModulusIsNamed) {
  Temp_Run_Folder Folder;
  Solve_Elastic_Pile(Folder);
  const int n = Pile_Nodes.i_Number_of_Nodes;
  Node_Results.Y(n) = 0.0;
  Node_Soil_Springs.Es(n) = kInf;
  Non_Finite_Node_Result Found{};
  ASSERT_TRUE(Find_Non_Finite_Node_Result(Found));
  EXPECT_EQ(std::string(Found.Quantity), "soil modulus Es");
  EXPECT_EQ(Found.i_Node, n);
}

}  // namespace
