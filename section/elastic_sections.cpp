// Elastic (type 11) and elastic-plastic (type 12) sections: their curves, capacities and node values.
#include "section/elastic_sections.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/math_constants.hpp"
#include "base/plot_records.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "model/pile_state.hpp"
#include "section/curve_plot_records.hpp"
#include "section/section_state.hpp"

namespace {

constexpr int CURVE_POINTS = 150;
constexpr int ELASTIC_POINTS = 100;   // points of the elastic branch of type 12
constexpr double TINY_MOMENT = 9.9999e-99;  // smaller moments are stored as 0

// Moments and stiffnesses of the section units: kip units in US customary runs.
double Kip_Scale() { return Unit_System.rd_Force_Per_Table_Force; }

double Stored_Moment(double M) { return std::fabs(M) < TINY_MOMENT ? 0.0 : M; }

// Plot records and capacities common to both kinds, after point p of thrust 1
// holds the curve for every thrust.
struct Plot_Texts {
  std::string_view Count_Tag;
  std::string_view Thrust_Tag;
  std::string_view Point_Tag;
  std::string_view Point_Label;
};

void Store_And_Plot(int s, const Plot_Texts& Texts) {
  const int n = Axial_Thrust_List.i_Number_of_Axial_Thrusts;
  if (s == 1) Plot_Record().I5(n).Tag(Texts.Count_Tag).End();
  const Curve_Plot_Tags Tags = {Texts.Thrust_Tag, false, "", Texts.Point_Tag, Texts.Point_Label};
  for (int j = 1; j <= n; ++j) {
    const double rd_Capacity = Section_EI_Tables.EIT_Moment(CURVE_POINTS, j, s);
    Section_Moment_Capacities(s, j) = rd_Capacity * Kip_Scale();
    Section_EI_Tables.EIT_NumPoints(s, j) = CURVE_POINTS;
    Write_Curve_Count_Record(s, j, CURVE_POINTS, Axial_Thrust_List.rd_Axial_Thrust_List(j),
                             rd_Capacity, Tags);
    for (int p = 1; p <= CURVE_POINTS; ++p) Write_Curve_Point_Record(s, j, p, Tags);
  }
}

void Set_Point(int s, int p, double rd_Curvature, double rd_EI, double rd_Moment) {
  for (int j = 1; j <= Axial_Thrust_List.i_Number_of_Axial_Thrusts; ++j) {
    Section_EI_Tables.EIT_Curvature(p, j, s) = rd_Curvature;
    Section_EI_Tables.EIT_EI(p, j, s) = rd_EI;
    Section_EI_Tables.EIT_Moment(p, j, s) = rd_Moment;
  }
}

// Value at depth X of a quantity that varies linearly from vt at the section
// top to vb at its bottom (depth xb, length L); the top value when L <= 0.
double Along_Section(double vt, double vb, double L, double xb, double X) {
  if (!(L > 0.0)) return vt;
  return vb + (vb - vt) / L * (X - xb);
}

// Plastic moment of a tapered node at depth X: the extreme-fibre stress of the
// top section times the section modulus at X. A shape dimension of 0 or less at
// the top or at X falls back to the interpolated plastic moments.
double Node_Plastic_Moment_At(const Pile_Section_Data& R, double X) {
  const double L = R.SectionLength, xb = R.SectionBottomDepth;
  const double Mt = R.PlasticMomentTop;
  const double rd_Interpolated = Along_Section(Mt, R.PlasticMomentBottom, L, xb, X);
  auto At = [&](double vt, double vb) { return Along_Section(vt, vb, L, xb, X); };
  switch (R.i_Elastic_Shape) {
    case SHAPE_RECTANGULAR: {
      const double Dt = R.ElasticDepthTop, Db = R.ElasticDepthBottom;
      const double wt = R.ElasticWidthTop, wb = R.ElasticWidthBottom;
      if (Dt == Db && wt == wb) return Mt;
      const double D = At(Dt, Db), w = At(wt, wb);
      if (!(Dt > 0.0 && wt > 0.0 && D > 0.0 && w > 0.0)) return rd_Interpolated;
      const double sigma = Mt * (Dt / 2.0) / R.InertiaTop;
      return sigma * w * D * D * D / 12.0 / (D / 2.0);
    }
    case SHAPE_CIRCULAR:
    case SHAPE_EMBEDDED_POLE: {
      const double Dt = R.ElasticWidthTop, Db = R.ElasticWidthBottom;
      if (Dt == Db) return Mt;
      const double D = At(Dt, Db);
      if (!(Dt > 0.0 && D > 0.0)) return rd_Interpolated;
      const double sigma = Mt * (Dt / 2.0) / R.InertiaTop;
      return sigma * (Pi / 64.0) * D * D * D * D / (D / 2.0);
    }
    case SHAPE_PIPE: {
      const double Dt = R.ElasticWidthTop, Db = R.ElasticWidthBottom;
      const double tt = R.ElasticDepthTop, tb = R.ElasticDepthBottom;
      if (Dt == Db && tt == tb) return Mt;
      const double D = At(Dt, Db), t = At(tt, tb);
      if (!(Dt > 0.0 && tt > 0.0 && D > 0.0 && t > 0.0)) return rd_Interpolated;
      const double sigma = Mt * (Dt / 2.0) / R.InertiaTop;
      const double d = D - 2.0 * t;
      return sigma * (Pi / 64.0) * (D * D * D * D - d * d * d * d) / (D / 2.0);
    }
    case SHAPE_H_STRONG_AXIS:
    case SHAPE_H_WEAK_AXIS: return Mt;
    default: return rd_Interpolated;
  }
}

// The plastic moment and shear capacity of node i of a type-12 section from
// its record R: the head node takes the top values, the nodes within the
// section's depths (top excluded) their values at their depth. False for a
// node outside the section, which is left alone.
bool Set_Node_Values(int i, const Pile_Section_Data& R) {
  const double L = R.SectionLength, xt = R.SectionTopDepth, xb = R.SectionBottomDepth;
  if (i < 1) return false;
  const double X = Pile_Nodes.X(i);
  if (i == 1) {
    Node_Plastic_Moment(1) = R.PlasticMomentTop;
    Node_Shear_Capacity(1) = R.ShearCapacity;
    return true;
  }
  if (!(xt < X && X <= xb)) return false;
  Node_Shear_Capacity(i) =
      R.b_Varying_Stiffness ? Along_Section(R.ShearCapacity, R.ShearCapacityBottom, L, xb, X)
                            : R.ShearCapacity;
  Node_Plastic_Moment(i) = Node_Plastic_Moment_At(R, X);
  return true;
}

// Node values of a type-12 section and their log lines.
void Set_Node_Capacities(int s, const Pile_Section_Data& R) {
  const double L = R.SectionLength, xb = R.SectionBottomDepth;
  for (int i = Pile_Nodes.i_Section_First_Node(s); i <= Pile_Nodes.i_Section_Last_Node(s); ++i) {
    if (!Set_Node_Values(i, R)) continue;
    const double X = Pile_Nodes.X(i);
    const double rd_EI = R.ElasticModulus * Along_Section(R.InertiaTop, R.InertiaBottom, L, xb, X);
    Messages()
        .A("Node ")
        .I(i, 3)
        .A("   Mom. Cap. = ")
        .F(Node_Plastic_Moment(i), 15, 1)
        .A("   EI = ")
        .E(rd_EI, 15, 6)
        .End_Line();
  }
}

// Our error 282 for a type-12 value that gives no curve.
void Refuse_Elastic_Plastic_Value(int s, const char* Field, double rd_Value) {
  std::string Detail = "Section " + Format_I(s, 0) + ": " + Field + " = ";
  std::string Value = Format_E(rd_Value, 16, 6, Report().Decimal());
  Value.erase(0, Value.find_first_not_of(' '));
  Detail += Value + " (must be above 0)";
  Raise_Registered_Error(ERROR_SECTION_DIMENSION, Detail, &Report(), &Messages(), false);
}

}  // namespace

void Compute_Elastic_Section(int s) {
  const Pile_Section_Data& R = Pile_Section.Section(s);
  const double rd_EI = R.ElasticModulus * R.InertiaTop / Kip_Scale();
  for (int p = 1; p <= CURVE_POINTS; ++p)
    Set_Point(s, p, 10.0 * p, rd_EI, Stored_Moment(10.0 * p * rd_EI));
  Store_And_Plot(
      s, {"Line 3e : Number of axial thrusts for elastic section",
          Unit_System.Pick(
              "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
              "(in-kips) for linear EI pile at top of section",
              "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. "
              "(kN-m) for linear EI pile at top of section"),
          Unit_System.Pick(
              "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
              "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="),
          ", CurvPnt#="});
  Report().Line_Of("Moment-curvature properties were derived from elastic section properties");
  Report().Blank_Line();
  Report().Blank_Line();
}

void Set_Elastic_Plastic_Node_Capacities(int s) {
  if (!Pile_Section.Section.Contains(s)) return;
  const Pile_Section_Data& R = Pile_Section.Section(s);
  for (int i = Pile_Nodes.i_Section_First_Node(s); i <= Pile_Nodes.i_Section_Last_Node(s); ++i)
    Set_Node_Values(i, R);
}

void Compute_Elastic_Plastic_Section(int s) {
  const Pile_Section_Data& R = Pile_Section.Section(s);
  const double Mt = R.PlasticMomentTop;
  const double EIt = R.ElasticModulus * R.InertiaTop;
  if (!(Mt > 0.0)) return Refuse_Elastic_Plastic_Value(s, "plastic moment at the top", Mt);
  if (!(EIt > 0.0)) return Refuse_Elastic_Plastic_Value(s, "E I at the top", EIt);
  Messages()
      .A("Start of computing elastic-plastic stiffness and moment capacity of Section ")
      .I(s, 0)
      .End_Line();
  Set_Node_Capacities(s, R);

  const double h = Mt / EIt / ELASTIC_POINTS;  // curvature step of the elastic branch
  const double k = Kip_Scale();
  for (int p = 1; p <= ELASTIC_POINTS; ++p)
    Set_Point(s, p, p * h, EIt / k, Stored_Moment(p * h * EIt) / k);
  // Past Mp the moment rises by 2e-8 Mp a point, so the curve never turns flat.
  for (int p = ELASTIC_POINTS + 1; p <= CURVE_POINTS; ++p) {
    const int j = p - ELASTIC_POINTS;
    const double rd_Curvature = (ELASTIC_POINTS + 20.0 * j) * h;
    const double M = Mt * (1.0 + 2e-8 * j);
    Set_Point(s, p, rd_Curvature, M / rd_Curvature / k, M / k);
  }
  Store_And_Plot(
      s, {"Line 3f : Number of axial thrusts for elastic-plastic section",
          Unit_System.Pick(
              "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. "
              "(in-kip) at top of section",
              "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) "
              "at top of section"),
          Unit_System.Pick(
              "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
              "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="),
          ", Pnt#="});
  Report().Line_Of(
      "Moment-curvature properties were derived from elastic-plastic section properties");
  Report().Blank_Line();
  Report().Blank_Line();
  Messages().A("Completed computing elastic-plastic stiffness of Section ").I(s, 0).End_Line();
}
