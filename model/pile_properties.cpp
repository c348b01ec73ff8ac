// Cross-section properties of the pile at any depth, from the pile property profile.
#include "model/pile_properties.hpp"

#include <cmath>

#include "base/cube_root.hpp"
#include "base/math_constants.hpp"
#include "input/section_records.hpp"
#include "input/section_type_table.hpp"

Pile_Properties_at_Depth_Record Pile_Properties_at_Depth;

void Pile_Properties_at_Depth_Record::Reset() {
  rd_Width = 0.0;
  rd_Inertia = 0.0;
  rd_Area = 0.0;
  rd_EI = 0.0;
  rd_Pole_Diameter = 0.0;
}

void Compute_Line_Through_Two_Points(double x1, double x2, double y1, double y2,
                                     double& Slope, double& Intercept) {
  if (y1 == y2 || x1 == x2) {
    Slope = 0.0;
    Intercept = y1;
    return;
  }
  Slope = (y2 - y1) / (x2 - x1);
  Intercept = y2 - Slope * x2;
}

bool fn_Is_Elastic_Section(int s) {
  if (s < 1 || s > MAX_SECTIONS) return false;
  const Section_Type_Traits* Type = Find_Section_Type(Pile_Section.Section(s).i_Section_Type);
  return Type != nullptr && Type->b_Elastic;
}

namespace {

// A straight line between the two profile points of the interval, evaluated at X.
struct Interval_Line {
  double x1, x2, X;
  double Slope(double y1, double y2) const {
    double s, c;
    Compute_Line_Through_Two_Points(x1, x2, y1, y2, s, c);
    return s;
  }
  double At(double y1, double y2) const {
    double s, c;
    Compute_Line_Through_Two_Points(x1, x2, y1, y2, s, c);
    return s * X + c;
  }
};

// Real roots of positive arguments; a non-positive argument (no material) gives 0.
double Square_Root(double v) { return v > 0.0 ? std::sqrt(v) : 0.0; }
double Fourth_Root(double v) { return v > 0.0 ? std::sqrt(std::sqrt(v)) : 0.0; }

void Take_Profile_Point(int k) {
  const Pile_Property_Profile_Record& P = Pile_Property_Profile;
  Pile_Properties_at_Depth.rd_Width = P.Profile_Width(k);
  Pile_Properties_at_Depth.rd_Inertia = P.Profile_Inertia(k);
  Pile_Properties_at_Depth.rd_Area = P.Profile_Area(k);
  Pile_Properties_at_Depth.rd_EI = P.Profile_Modulus(k) * P.Profile_Inertia(k);
  Pile_Properties_at_Depth.rd_Pole_Diameter = P.Profile_Pole_Diameter(k);
}

// Linear interpolation between points k - 1 and k with fraction f; EI is the
// interpolated product E I, not E times the interpolated I.
void Interpolate_Profile(int k, double f) {
  const Pile_Property_Profile_Record& P = Pile_Property_Profile;
  auto Mix = [&](const auto& Column) {
    return Column(k - 1) + (Column(k) - Column(k - 1)) * f;
  };
  const double EI_1 = P.Profile_Modulus(k - 1) * P.Profile_Inertia(k - 1);
  const double EI_2 = P.Profile_Modulus(k) * P.Profile_Inertia(k);
  Pile_Properties_at_Depth.rd_Width = Mix(P.Profile_Width);
  Pile_Properties_at_Depth.rd_Pole_Diameter = Mix(P.Profile_Pole_Diameter);
  Pile_Properties_at_Depth.rd_Inertia = Mix(P.Profile_Inertia);
  Pile_Properties_at_Depth.rd_Area = Mix(P.Profile_Area);
  Pile_Properties_at_Depth.rd_EI = EI_1 + (EI_2 - EI_1) * f;
}

// The section's own values at the upper profile point of the interval:
// width b, area, inertia and EI = E I.
void Take_Constant_Section(const Pile_Section_Data& S, int k, double b) {
  const Pile_Property_Profile_Record& P = Pile_Property_Profile;
  Pile_Properties_at_Depth.rd_Width = b;
  Pile_Properties_at_Depth.rd_Area = P.Profile_Area(k - 1);
  Pile_Properties_at_Depth.rd_Inertia = P.Profile_Inertia(k - 1);
  Pile_Properties_at_Depth.rd_EI = S.ElasticModulus * P.Profile_Inertia(k - 1);
}

// Rectangle of width w and depth d: area w d, inertia w d^3 / 12. The depths
// that give the top and bottom area and inertia at the width w are
// interpolated along the section.
void Rectangular_Section(const Pile_Section_Data& S, const Interval_Line& Line) {
  const double w = Line.At(S.ElasticWidthTop, S.ElasticWidthBottom);
  double dA_Top = 0.0, dA_Bottom = 0.0, dI_Top = 0.0, dI_Bottom = 0.0;
  if (w > 0.0) {
    dA_Top = S.AreaTop / w;
    dA_Bottom = S.AreaBottom / w;
    dI_Top = Cube_Root(12.0 * S.InertiaTop / w);
    dI_Bottom = Cube_Root(12.0 * S.InertiaBottom / w);
  }
  const double dI = Line.At(dI_Top, dI_Bottom);
  Pile_Properties_at_Depth.rd_Width = w;
  Pile_Properties_at_Depth.rd_Area = Line.At(dA_Top, dA_Bottom) * w;
  Pile_Properties_at_Depth.rd_Inertia = w * dI * dI * dI / 12.0;
  Pile_Properties_at_Depth.rd_EI = S.ElasticModulus * Pile_Properties_at_Depth.rd_Inertia;
}

// Solid circle: the diameters that give the top and bottom area and inertia
// are interpolated along the section.
void Circular_Section(const Pile_Section_Data& S, const Interval_Line& Line) {
  const double DA = Line.At(Square_Root(4.0 * S.AreaTop / Pi),
                            Square_Root(4.0 * S.AreaBottom / Pi));
  const double DI = Line.At(Fourth_Root(64.0 * S.InertiaTop / Pi),
                            Fourth_Root(64.0 * S.InertiaBottom / Pi));
  Pile_Properties_at_Depth.rd_Width = Line.At(S.ElasticWidthTop, S.ElasticWidthBottom);
  Pile_Properties_at_Depth.rd_Area = Pi / 4.0 * DA * DA;
  Pile_Properties_at_Depth.rd_Inertia = Pi / 64.0 * DI * DI * DI * DI;
  Pile_Properties_at_Depth.rd_EI = S.ElasticModulus * Pile_Properties_at_Depth.rd_Inertia;
}

// Pipe of outside diameter D and wall ratio r = thickness / D: the diameters
// that give the top and bottom area and inertia at their wall ratios are
// interpolated along the section, and so is r. A wall ratio outside 0 < r < 1
// (no wall, or a wall as thick as the diameter) makes 1 - (1 - 2r)^2 or
// 1 - (1 - 2r)^4 zero or negative; the interpolated profile values then stand.
void Pipe_Section(const Pile_Section_Data& S, const Interval_Line& Line) {
  const double r_Top = S.ElasticWidthTop > 0.0 ? S.ElasticDepthTop / S.ElasticWidthTop : 0.0;
  const double r_Bottom =
      S.ElasticWidthBottom > 0.0 ? S.ElasticDepthBottom / S.ElasticWidthBottom : 0.0;
  if (!(r_Top > 0.0 && r_Top < 1.0 && r_Bottom > 0.0 && r_Bottom < 1.0)) return;
  auto Area_Factor = [](double r) { return 1.0 - std::pow(1.0 - 2.0 * r, 2); };
  auto Inertia_Factor = [](double r) { return 1.0 - std::pow(1.0 - 2.0 * r, 4); };
  const double r = Line.At(r_Top, r_Bottom);
  const double DA = Line.At(Square_Root(4.0 * S.AreaTop / Pi / Area_Factor(r_Top)),
                            Square_Root(4.0 * S.AreaBottom / Pi / Area_Factor(r_Bottom)));
  const double DI =
      Line.At(Fourth_Root(64.0 * S.InertiaTop / Pi / Inertia_Factor(r_Top)),
              Fourth_Root(64.0 * S.InertiaBottom / Pi / Inertia_Factor(r_Bottom)));
  const double DA_Inside = DA - 2.0 * r * DA;
  const double DI_Inside = DI - 2.0 * r * DI;
  Pile_Properties_at_Depth.rd_Width = Line.At(S.ElasticWidthTop, S.ElasticWidthBottom);
  Pile_Properties_at_Depth.rd_Area = Pi / 4.0 * (DA * DA - DA_Inside * DA_Inside);
  Pile_Properties_at_Depth.rd_Inertia =
      Pi / 64.0 * (std::pow(DI, 4) - std::pow(DI_Inside, 4));
  Pile_Properties_at_Depth.rd_EI = S.ElasticModulus * Pile_Properties_at_Depth.rd_Inertia;
}

// Replaces the interpolated values inside an elastic section by the closed
// forms of its shape. k is the lower point of the interval.
void Apply_Elastic_Shape(const Pile_Section_Data& S, int k, const Interval_Line& Line) {
  const double E = S.ElasticModulus;
  const double sEI = Line.Slope(E * S.InertiaTop, E * S.InertiaBottom);
  const double sW = Line.Slope(S.ElasticWidthTop, S.ElasticWidthBottom);
  const double sD = Line.Slope(S.ElasticDepthTop, S.ElasticDepthBottom);
  switch (S.i_Elastic_Shape) {
    case SHAPE_RECTANGULAR:
      if (sEI == 0.0 && sD == 0.0 && sW == 0.0) {
        Take_Constant_Section(S, k, Pile_Property_Profile.Profile_Width(k - 1));
      } else {
        Rectangular_Section(S, Line);
      }
      break;
    case SHAPE_CIRCULAR:
      if (sEI == 0.0 && sW == 0.0) {
        Take_Constant_Section(S, k, S.ElasticWidthTop);
      } else {
        Circular_Section(S, Line);
      }
      break;
    case SHAPE_PIPE:
      if (sEI == 0.0 && sW == 0.0 && sD == 0.0) {
        Take_Constant_Section(S, k, S.ElasticWidthTop);
      } else {
        Pipe_Section(S, Line);
      }
      break;
    case SHAPE_H_STRONG_AXIS:
    case SHAPE_H_WEAK_AXIS:
      // Rolled H-sections are prismatic: the bottom values are ignored.
      Pile_Properties_at_Depth.rd_Width =
          S.i_Elastic_Shape == SHAPE_H_STRONG_AXIS ? S.ElasticWidthTop : S.ElasticDepthTop;
      Pile_Properties_at_Depth.rd_Area = S.AreaTop;
      Pile_Properties_at_Depth.rd_Inertia = S.InertiaTop;
      Pile_Properties_at_Depth.rd_EI = E * S.InertiaTop;
      break;
    case SHAPE_EMBEDDED_POLE:
      // The soil sees the drilled hole; the pole diameter stays interpolated.
      if (sEI == 0.0 && sW == 0.0) {
        Take_Constant_Section(S, k, S.SectionDiameter);
      } else {
        Pile_Properties_at_Depth.rd_Width = S.SectionDiameter;
        Pile_Properties_at_Depth.rd_EI = E * Pile_Properties_at_Depth.rd_Inertia;
      }
      break;
    default:
      break;
  }
}

}  // namespace

void Get_Pile_Properties_at_Depth_X(double X) {
  const Pile_Property_Profile_Record& P = Pile_Property_Profile;
  int N = P.i_Number_of_Profile_Points;
  if (N > MAX_PROFILE_POINTS) N = MAX_PROFILE_POINTS;
  if (N < 1) {
    Pile_Properties_at_Depth.Reset();
    return;
  }
  // The first point at or below X, counting a point within the tolerance
  // above X as on it: a node a rounding error below a section boundary takes
  // the bottom of the upper section.
  int k = 2;
  while (k <= N && P.Profile_Depth(k) < X - SECTION_DEPTH_TOLERANCE) ++k;
  if (k > N || std::fabs(X - P.Profile_Depth(N)) <= SECTION_DEPTH_TOLERANCE) {
    Take_Profile_Point(N);
    return;
  }
  if (std::fabs(X - P.Profile_Depth(k)) <= SECTION_DEPTH_TOLERANCE) {
    Take_Profile_Point(k);
    return;
  }
  // X lies above D(k); below D(k - 1) only in the first interval, which is
  // then extrapolated. A first section of no length gives the point above.
  const double D_1 = P.Profile_Depth(k - 1);
  const double D_2 = P.Profile_Depth(k);
  const double f = D_2 != D_1 ? (X - D_1) / (D_2 - D_1) : 0.0;
  Interpolate_Profile(k, f);
  const int s = k / 2;
  if (fn_Is_Elastic_Section(s)) {
    Apply_Elastic_Shape(Pile_Section.Section(s), k, Interval_Line{D_1, D_2, X});
  }
}
