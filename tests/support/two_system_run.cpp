// Test support: one input file run through QGO in US or SI units, with the values a two-system comparison reads back.
#include "tests/support/two_system_run.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "run/quarn.h"
#include "tests/support/temp_run_folder.hpp"

// Runs an input through QGO and compares a US run with an SI run. Deflections are copied from the
// global model after the call; curve points and texts come from files that vanish with the folder
// on return. The checks therefore need only the two results, and scale SI values to US units
// first.
Run_Result Run_Input(const std::string& Input) {
  Temp_Run_Folder Folder;
  Folder.Prepare_Run(Input);
  Run_Result R;
  R.i_Code = QGO(0, 0);
  for (int i = 1; i <= Pile_Nodes.i_Number_of_Nodes; ++i) R.Y.push_back(Node_Results.Y(i));
  for (const std::string& Line : Folder.Read_Lines("run.plot")) {
    if (Line.find("Line 8(") == std::string::npos) continue;
    // Each value field is 15 columns wide: y starts at offset 0, p at 15.
    R.Curve_Points.emplace_back(std::strtod(Line.substr(0, 15).c_str(), nullptr),
                                std::strtod(Line.substr(15, 15).c_str(), nullptr));
  }
  R.Messages = Folder.Read_File("run.msg");
  R.Report = Folder.Read_File("run.out");
  return R;
}

double Largest_Deflection(const Run_Result& R) {
  double rd_Max = 0.0;
  for (double y : R.Y) rd_Max = std::fmax(rd_Max, std::fabs(y));
  return rd_Max;
}

void Expect_Same_Deflections(const Run_Result& US, const Run_Result& SI, std::size_t n_Nodes) {
  // A failed ASSERT leaves the function, so the loop below never indexes past a shorter list.
  ASSERT_EQ(US.Y.size(), n_Nodes);
  ASSERT_EQ(SI.Y.size(), n_Nodes);
  const double rd_Max = Largest_Deflection(US);
  for (std::size_t i = 0; i < n_Nodes; ++i) {
    SCOPED_TRACE(i + 1);
    // The margin is the same at each node: a largest deflection of 2 allows 2e-6, even where the
    // deflection is near zero.
    EXPECT_NEAR(SI.Y[i] / kInch, US.Y[i], kSameRelTol * rd_Max);
  }
}

void Expect_Same_Curves(const Run_Result& US, const Run_Result& SI, std::size_t n_Points, double rd_Rel_Tol,
                        const std::function<bool(std::size_t k)>& Skip) {
  ASSERT_EQ(US.Curve_Points.size(), n_Points);
  ASSERT_EQ(SI.Curve_Points.size(), n_Points);
  double rd_Max_p = 0.0;
  for (const auto& [y, p] : US.Curve_Points) rd_Max_p = std::fmax(rd_Max_p, std::fabs(p));
  // Two curves of zeros would agree without testing anything.
  EXPECT_GT(rd_Max_p, 0.0);
  for (std::size_t k = 0; k < n_Points; ++k) {
    SCOPED_TRACE(k + 1);
    if (Skip(k)) continue;
    const auto [y_US, p_US] = US.Curve_Points[k];
    const auto [y_SI, p_SI] = SI.Curve_Points[k];
    // The added 1e-12 leaves room for rounding where y is zero and the relative part vanishes.
    EXPECT_NEAR(y_SI / kInch, y_US, rd_Rel_Tol * std::fabs(y_US) + 1e-12);
    EXPECT_NEAR(p_SI / (kPound / kInch), p_US, rd_Rel_Tol * rd_Max_p);
  }
}
