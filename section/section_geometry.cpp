// Plane geometry of a section: rotation of point sets, circle segments, polygon clipping, slice lookup.
#include "section/section_geometry.hpp"

#include <cmath>

namespace {

constexpr double ZERO_COSINE = 1e-12;     // |cos| below this: the half-angle is pi/2
constexpr double MERGE_DISTANCE2 = 1e-8;  // squared distance of points taken as one

// Scratch polygon of fn_Polygon_Area_Below_Y.
Clipped_Array Work_X, Work_Y;
Fixed_Array<bool, 1, MAX_SECTION_POINTS> Inside;

void Append(int& m, Clipped_Array& Work_X, Clipped_Array& Work_Y, double x, double y) {
  ++m;
  Work_X(m) = x;
  Work_Y(m) = y;
}

// x where the edge from point i to point j meets the level yc.
double Crossing_X(const Point_Array& X, const Point_Array& Y, int i, int j, double yc) {
  if (X(j) == X(i)) return X(i);  // vertical edge
  return X(i) + (yc - Y(i)) / ((Y(j) - Y(i)) / (X(j) - X(i)));
}

// Removes point k of the work polygon, moving the later points up.
void Remove_Point(int& m, int k) {
  for (int l = k; l < m; ++l) {
    Work_X(l) = Work_X(l + 1);
    Work_Y(l) = Work_Y(l + 1);
  }
  --m;
}

}  // namespace

void Rotate_Section_Outline(const Point_Array& In_X, const Point_Array& In_Y, Point_Array& Out_X,
                            Point_Array& Out_Y, int n) {
  Out_X.Fill(0.0);
  Out_Y.Fill(0.0);
  const auto& c = Section_Analysis_State.RotationCoef;
  for (int i = 1; i <= n && i <= MAX_SECTION_POINTS; ++i) {
    const double x = In_X(i), y = In_Y(i);
    Out_X(i) = c(1) * x + c(3) * y;
    Out_Y(i) = c(2) * x + c(4) * y;
  }
}

void Get_Outline_Y_Range(const Point_Array& Y, int n, double& rd_YMin, double& rd_YMax) {
  rd_YMin = rd_YMax = Y(1);
  for (int i = 2; i <= n && i <= MAX_SECTION_POINTS; ++i) {
    if (Y(i) < rd_YMin) rd_YMin = Y(i);
    if (Y(i) > rd_YMax) rd_YMax = Y(i);
  }
}

double fn_Circular_Segment_Area(double D, double h) {
  if (!(D > 0.0)) return 0.0;  // a zero-area bar would divide 0 by 0
  const double Pi = Section_Analysis_State.Pi;
  double b = 1.0 - h / (0.5 * D);  // cosine of the half-angle
  if (std::abs(b) > 1.0) {
    if (b > 0.99) b = 1.0;
    if (b < -0.99) b = -1.0;
  }
  double Theta;  // half-angle of the segment, arccos b
  if (std::abs(b) < ZERO_COSINE) {
    Theta = Pi / 2.0;
  } else if (b > 0.0) {
    Theta = std::atan(std::sqrt(std::abs(1.0 - b * b)) / b);
  } else {
    Theta = std::atan(std::sqrt(std::abs(1.0 - b * b)) / b) + Pi;
  }
  return D * D * 0.125 * (2.0 * Theta - std::sin(2.0 * Theta));
}

void Clip_Polygon_Edge(const Point_Array& X, const Point_Array& Y, int i, int j, int& m,
                       Clipped_Array& Work_X, Clipped_Array& Work_Y,
                       const Fixed_Array<bool, 1, MAX_SECTION_POINTS>& b_Inside, double yc) {
  const bool b_I = b_Inside(i), b_J = b_Inside(j);
  if (b_I && b_J) {
    if (m == 0) Append(m, Work_X, Work_Y, X(i), Y(i));
    Append(m, Work_X, Work_Y, X(j), Y(j));
  } else if (b_I) {
    if (m == 0) Append(m, Work_X, Work_Y, X(i), Y(i));
    Append(m, Work_X, Work_Y, Crossing_X(X, Y, i, j, yc), yc);
  } else if (b_J) {
    Append(m, Work_X, Work_Y, Crossing_X(X, Y, i, j, yc), yc);
    Append(m, Work_X, Work_Y, X(j), Y(j));
  }
}

double fn_Polygon_Area_Below_Y(const Point_Array& X, const Point_Array& Y, int n, double yc) {
  if (n > MAX_SECTION_POINTS) n = MAX_SECTION_POINTS;
  if (n < 1) return 0.0;
  for (int i = 1; i <= n; ++i) Inside(i) = Y(i) <= yc;
  int m = 0;
  for (int i = 1; i < n; ++i) Clip_Polygon_Edge(X, Y, i, i + 1, m, Work_X, Work_Y, Inside, yc);
  Clip_Polygon_Edge(X, Y, n, 1, m, Work_X, Work_Y, Inside, yc);
  if (m > 0 && Work_X(m) == Work_X(1) && Work_Y(m) == Work_Y(1)) --m;
  for (int k = 1; k <= m; ++k) {
    int l = k + 1;
    while (l <= m) {
      const double dx = Work_X(l) - Work_X(k), dy = Work_Y(l) - Work_Y(k);
      if (dx * dx + dy * dy < MERGE_DISTANCE2) {
        Remove_Point(m, l);
      } else {
        ++l;
      }
    }
  }
  if (m <= 2) return 0.0;
  double Sum = 0.0;  // shoelace, signed
  for (int k = 1; k <= m; ++k) {
    const int l = k == m ? 1 : k + 1;
    Sum += Work_X(k) * Work_Y(l) - Work_X(l) * Work_Y(k);
  }
  return 0.5 * Sum;
}

double fn_Polygon_Area_Between_Y(const Point_Array& X, const Point_Array& Y, int n, double ylow,
                                 double yhigh) {
  return fn_Polygon_Area_Below_Y(X, Y, n, yhigh) - fn_Polygon_Area_Below_Y(X, Y, n, ylow);
}

int fn_FindSliceY(double Y) {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  const int n = S.NumSlices < MAX_SLICES ? S.NumSlices : MAX_SLICES;
  if (Y > S.SliceBound(1)) return 1;  // above the top: the top slice
  for (int i = 1; i <= n; ++i)
    if (S.SliceBound(i) >= Y && Y > S.SliceBound(i + 1)) return i;
  return n;
}
