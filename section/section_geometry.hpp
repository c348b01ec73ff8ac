// Plane geometry of a section: rotation of point sets, circle segments, polygon clipping, slice lookup.
#pragma once

#include "section/section_state.hpp"

// Point sets hold x and y in two arrays of MAX_SECTION_POINTS reals (from 1)
// with a separate count n; a polygon closes from its last point to its first.

// Out := In rotated by RotationCoef of Section_Analysis_State (c1 x + c3 y,
// c2 x + c4 y) for points 1..n; every other entry of Out is set to 0.
void Rotate_Section_Outline(const Point_Array& In_X, const Point_Array& In_Y, Point_Array& Out_X,
                            Point_Array& Out_Y, int n);

// Least and greatest y of points 1..n; both are Y(1) when n < 2.
void Get_Outline_Y_Range(const Point_Array& Y, int n, double& rd_YMin, double& rd_YMax);

// Area of the part of a circle of diameter D within depth h of its top edge:
// 0 for h <= 0, pi D^2/4 for h >= D, and 0 for D <= 0. Reads Pi of the state.
double fn_Circular_Segment_Area(double D, double h);

// Signed area of the part of polygon 1..n with y <= yc (positive for points
// listed counter-clockwise). A point on the level counts as below it; clipped
// points closer than 1e-4 to an earlier one are merged; fewer than 3 points
// left give 0. Writes only its own scratch polygon.
double fn_Polygon_Area_Below_Y(const Point_Array& X, const Point_Array& Y, int n, double yc);

// fn_Polygon_Area_Below_Y at yhigh less the same at ylow.
double fn_Polygon_Area_Between_Y(const Point_Array& X, const Point_Array& Y, int n, double ylow,
                                 double yhigh);

// Clipping work polygon of fn_Polygon_Area_Below_Y: room for two points per
// edge of the largest point set.
constexpr int MAX_CLIPPED_POINTS = 2 * MAX_SECTION_POINTS + 2;
using Clipped_Array = Fixed_Array<double, 1, MAX_CLIPPED_POINTS>;

// Appends to the work polygon (count m) what the edge from point i to point j
// keeps below the level yc: point i when it is below and m is 0, the crossing
// when the edge crosses the level, point j when it is below. b_Inside(k) tells
// whether point k lies at or below yc.
void Clip_Polygon_Edge(const Point_Array& X, const Point_Array& Y, int i, int j, int& m,
                       Clipped_Array& Work_X, Clipped_Array& Work_Y,
                       const Fixed_Array<bool, 1, MAX_SECTION_POINTS>& b_Inside, double yc);

// The slice i with SliceBound(i) >= Y > SliceBound(i + 1) (a slice holds its
// upper bound). A height above SliceBound(1) belongs to slice 1, so a circle
// reaching above the section keeps its area; at or below the bottom bound, or
// NaN, the answer is NumSlices. Reads NumSlices and SliceBound.
int fn_FindSliceY(double Y);
