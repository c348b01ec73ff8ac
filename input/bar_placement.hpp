// Placement of bars and strands from a rule: bundles on a circle, strands on a square.
#pragma once

#include "input/section_records.hpp"

// Coordinates are in the section's length unit with the origin at the section
// centre and y in the direction of bending; X and Y hold MAX_SECTION_BARS
// entries from 1. The caller knows the count placed: N nb for the circle, N
// for the square.

// N bundles of nb bars on a circle of radius R = (D - d)/2 - c, bundle k at the
// angle (k - 1) 2 pi / N (the first on the positive x axis, counter-clockwise);
// the bars of a bundle touch: two side by side along the circle, a third
// towards the centre. One bundle of one bar sits at the centre, one bundle of
// two bars at (-d/2, 0) and (d/2, 0).
// Errors go to the report only and store 200 + n in i_Error_Number directly:
// 39 d > D and 40 D <= 0 return at once with b_Placed false and X, Y untouched;
// 41 c <= 0, 42 N outside 1..300 or N nb above 300, 43 nb outside 1..3 and
// 44 R <= 0 each write their block and go on (the last number stays). Then
// |d| > 100 sets d (the caller's variable) to 0, X and Y are cleared, and the
// bars are placed unless N or nb is outside its range or N nb exceeds 300;
// b_Placed is true at the end.
void Position_Bars_In_Circle(Bar_Values& X, Bar_Values& Y, double D, double c, double& d, int N,
                             int nb, bool& b_Placed);

// N strands on the faces of a square of half-side a = (D - d)/2 - c: the four
// corners, N div 4 - 1 strands evenly between each pair of corners, the centre
// for N mod 4 of 1 or 3; for N mod 4 of 2 or 3 one more strand on the bottom
// and top faces. Order: bottom face left to right with both corners, right
// face bottom to top, corner (a, a), top face right to left, corner (-a, a),
// left face top to bottom, centre. N = 1 is the centre alone; N <= 0, N of 2
// or 3, and N above MAX_SECTION_BARS place nothing. Entries beyond N are
// untouched. b_Placed is always true; no error is set.
void Position_Strands_Square_1(Bar_Values& X, Bar_Values& Y, double D, double c, double d,
                               int N, bool& b_Placed);

// As Position_Strands_Square_1, with the extra strands of N mod 4 of 2 or 3 on
// the right and left faces instead.
void Position_Strands_Square_2(Bar_Values& X, Bar_Values& Y, double D, double c, double d,
                               int N, bool& b_Placed);
