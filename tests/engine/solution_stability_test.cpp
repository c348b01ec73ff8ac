// The inertia count of a symmetric band: negative pivots against eigenvalues known in closed form.
#include "engine/solution_stability.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr double kPi = 3.141592653589793;

// T^2 for T = tridiag(-1, 2, -1) of order m, placed on rows i_First ..
// i_First + m - 1, minus sigma on its diagonal. The eigenvalues of T are
// 2 - 2 cos(k pi / (m + 1)), k = 1..m, so T^2 - sigma I has as many negative
// ones as there are k with (2 - 2 cos(k pi / (m + 1)))^2 < sigma. The rows
// around the block hold values that must not be read.
void Fill_Shifted_Square(Symmetric_Band& S, int i_First, int m, double rd_Sigma) {
  for (int i = 1; i <= MAX_NODES; ++i) {
    S.Diagonal(i) = -1.0e30;
    S.Next(i) = 1.0e30;
    S.Second(i) = 1.0e30;
  }
  const int i_Last = i_First + m - 1;
  for (int i = i_First; i <= i_Last; ++i) {
    S.Diagonal(i) = (i == i_First || i == i_Last ? 5.0 : 6.0) - rd_Sigma;
    if (i + 1 <= i_Last) S.Next(i) = -4.0;
    if (i + 2 <= i_Last) S.Second(i) = 1.0;
  }
  if (m == 1) S.Diagonal(i_First) = 4.0 - rd_Sigma;  // T = (2): T^2 = (4)
}

double Square_Eigenvalue(int k, int m) {
  const double rd_Lambda = 2.0 - 2.0 * std::cos(k * kPi / (m + 1));
  return rd_Lambda * rd_Lambda;
}

TEST(CountNegativePivots, CountsTheEigenvaluesBelowTheShift) {
  struct Case {
    int i_First;
    int m;  // order of the block
  };
  const Case kCases[] = {{1, 1}, {1, 2}, {3, 5}, {2, 40}, {1, 501}, {4, 500}};
  auto S = std::make_unique<Symmetric_Band>();
  for (const Case& c : kCases) {
    // j eigenvalues below the shift: a shift halfway between eigenvalues j
    // and j + 1 (none equal to one), below the smallest, above the largest.
    auto Check = [&](int j) {
      const double rd_Below = j == 0 ? 0.0 : Square_Eigenvalue(j, c.m);
      const double rd_Above = j == c.m ? 20.0 : Square_Eigenvalue(j + 1, c.m);
      const double rd_Sigma = j == 0 ? -1.0 : 0.5 * (rd_Below + rd_Above);
      SCOPED_TRACE(testing::Message() << "order " << c.m << " from row " << c.i_First
                                      << ", shift " << rd_Sigma);
      Fill_Shifted_Square(*S, c.i_First, c.m, rd_Sigma);
      EXPECT_EQ(Count_Negative_Pivots(*S, c.i_First, c.i_First + c.m - 1), j);
    };
    for (int j = 0; j < c.m; j += (c.m > 10 ? c.m / 7 + 1 : 1)) Check(j);
    Check(c.m);
  }
}

// A pivot of exactly 0: the count still gives the inertia of the whole
// matrix, and a zero eigenvalue is not counted as negative.
TEST(CountNegativePivots, AZeroPivotCountsOnlyWhenTheMatrixHasANegativeEigenvalue) {
  struct Case {
    const char* Name;
    double a11, a12, a22;
    int i_Negative;
  };
  const Case kCases[] = {
      {"[0 1; 1 0]: eigenvalues -1 and 1", 0.0, 1.0, 0.0, 1},
      {"[0 0; 0 1]: eigenvalues 0 and 1", 0.0, 0.0, 1.0, 0},
      {"[1 0; 0 0]: eigenvalues 1 and 0", 1.0, 0.0, 0.0, 0},
      {"[1 1; 1 1]: eigenvalues 2 and 0", 1.0, 1.0, 1.0, 0},
      {"[1 2; 2 1]: eigenvalues 3 and -1", 1.0, 2.0, 1.0, 1},
  };
  auto S = std::make_unique<Symmetric_Band>();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    S->Diagonal(1) = c.a11;
    S->Next(1) = c.a12;
    S->Second(1) = 0.0;
    S->Diagonal(2) = c.a22;
    EXPECT_EQ(Count_Negative_Pivots(*S, 1, 2), c.i_Negative);
  }
}

}  // namespace
