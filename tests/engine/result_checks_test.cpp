// The result check of a converged solution: the first value that is not finite, by quantity and node.
#include "engine/result_checks.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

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

// One value made not finite at one node, and what the check must name. The
// shear, a central third difference of the deflections (nodes i - 2 .. i + 2),
// reaches a deflection two nodes down, and a moment (EI times the curvature)
// one node down: the shear of the shallowest node that reads the spoiled
// value is named first.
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
    ASSERT_TRUE(Find_Non_Finite_Node_Result(Found));
    EXPECT_EQ(std::string(Found.Quantity), Row.Quantity);
    EXPECT_EQ(Found.i_Node, Row.i_Expected_Node);
    EXPECT_FALSE(std::isfinite(Found.rd_Value));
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
