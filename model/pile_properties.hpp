// Cross-section properties of the pile at any depth, from the pile property profile.
#pragma once

// Distance (in or m) within which a depth counts as lying on a point of the
// pile property profile. Section lengths summed in feet and converted, or node
// depths formed as (i - 1) h, miss a section boundary by a rounding error; a
// node that close to a boundary belongs to the upper section.
constexpr double SECTION_DEPTH_TOLERANCE = 1.0e-6;

// The properties at the depth last asked for. Lengths in in or m, inertia in
// in^4 or m^4, area in in^2 or m^2, bending stiffness in lb-in^2 or kN-m^2.
struct Pile_Properties_at_Depth_Record {
  double rd_Width;          // width or diameter the p-y curves use; the drilled hole of an embedded pole
  double rd_Inertia;        // moment of inertia
  double rd_Area;           // cross-sectional area
  double rd_EI;             // elastic bending stiffness
  double rd_Pole_Diameter;  // diameter of an embedded pole (elastic shape 6)
  void Reset();
};
extern Pile_Properties_at_Depth_Record Pile_Properties_at_Depth;

// Fills Pile_Properties_at_Depth for the depth X along the pile below the head
// (in or m). A depth within SECTION_DEPTH_TOLERANCE of a profile point takes
// that point's values; on a section boundary, those of the bottom of the upper
// section. Between two profile points the values are interpolated linearly
// (EI as the product E I); above the first point the first interval is
// extrapolated; at or below the last point the last point's values are used.
// Elastic sections (types 11 and 12) replace the interpolation by the closed
// forms of their shape. With no profile point every property is 0. Raises no
// error.
void Get_Pile_Properties_at_Depth_X(double X);

// The line through (x1, y1) and (x2, y2): Slope and Intercept. When y1 equals
// y2 (or the two x coincide) the line is exactly the constant y1.
void Compute_Line_Through_Two_Points(double x1, double x2, double y1, double y2,
                                     double& Slope, double& Intercept);

// True when section s (from 1) is elastic or elastic-plastic (types 11, 12).
bool fn_Is_Elastic_Section(int s);
