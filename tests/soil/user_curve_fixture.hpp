// Test helpers for user-input p-y curves: two sample curves, their storage, and an independent polyline evaluation.
#pragma once

#include <utility>
#include <vector>

#include "input/soil_records.hpp"

using Test_Curve = std::vector<std::pair<double, double>>;  // (y in, p lb/in)

// The top curve of the sample layer and its bottom curve.
inline const Test_Curve kTopCurve = {{0.0, 0.0}, {0.5, 100.0}, {2.0, 250.0}};
inline const Test_Curve kBottomCurve = {{0.0, 0.0}, {1.0, 400.0}, {3.0, 600.0}, {6.0, 700.0}};

// Curve j (2L - 1 top, 2L bottom) at depth rd_Depth (in / m).
inline void Set_User_Curve(int j, double rd_Depth, const Test_Curve& Points) {
  User_PY_Curve.rd_Curve_Depth(j) = rd_Depth;
  User_PY_Curve.i_Number_of_Points(j) = static_cast<int>(Points.size());
  int k = 0;
  for (const auto& [y, p] : Points) {
    ++k;
    User_PY_Curve.rd_Y(j)(k) = y;
    User_PY_Curve.rd_P(j)(k) = p;
  }
}

// p at y >= 0 on the polyline through the points, flat beyond the last one:
// the fraction of the way along the segment that holds y.
inline double Polyline_P(const Test_Curve& C, double y) {
  if (y >= C.back().first) return C.back().second;
  std::size_t k = 1;
  while (C[k].first < y) ++k;
  const auto& [y0, p0] = C[k - 1];
  const auto& [y1, p1] = C[k];
  const double t = (y - y0) / (y1 - y0);
  return (1.0 - t) * p0 + t * p1;
}
