// Nonlinear bending stiffness of the pile nodes from the sections' moment-curvature curves.
#include "section/nonlinear_ei.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/error_registry.hpp"
#include "engine/errors.hpp"
#include "engine/node_results.hpp"
#include "engine/pile_properties.hpp"
#include "engine/pile_solution.hpp"
#include "engine/pile_state.hpp"
#include "engine/run_files.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/unit_labels.hpp"
#include "section/section_services.hpp"
#include "section/section_state.hpp"

namespace {

// Node stiffnesses are in lb-in^2 and moments in in-lb in US customary runs,
// the curves in kip units.

int Section_Count() { return std::clamp(Pile_Section.i_Number_of_Sections, 1, MAX_SECTIONS); }

// Curvature of node i from the last deflections; 0 at the tip. Node 1 uses the
// imaginary node above the head.
double Node_Curvature(int i) {
  const int n = Pile_Nodes.i_Number_of_Nodes;
  if (i >= n) return 0.0;
  const double h = Pile_Nodes.rd_Increment_Length;
  const auto& Y = Node_Results.Y;
  return std::fabs(Y(i + 1) - 2.0 * Y(i) + Y(i - 1)) / (h * h);
}

// The section whose curves serve node i: the first whose bottom is at or
// below the node. A node a rounding below the last bottom takes the last.
int Curve_Section(int i) {
  const int S = Section_Count();
  const double X = Pile_Nodes.X(i);
  for (int s = 1; s <= S; ++s)
    if (Pile_Property_Profile.Profile_Depth(2 * s) >= X) return s;
  return S;
}

// Curvature of a curve never falls from one point to the next; then the
// interval search can halve.
bool Curvature_Ascends(int s, int t) {
  const Section_EI_Tables_Record& T = Section_EI_Tables;
  const int np = T.EIT_NumPoints(s, t);
  for (int p = 1; p < np; ++p)
    if (!(T.EIT_Curvature(p + 1, t, s) >= T.EIT_Curvature(p, t, s))) return false;
  return true;
}

// The first k in 1..np-1 with phi(k) < c <= phi(k + 1), np - 1 when none;
// called with phi(1) < c < phi(np).
int Curve_Interval(int s, int t, int np, double c, bool b_Ascending) {
  const Section_EI_Tables_Record& T = Section_EI_Tables;
  if (b_Ascending) {
    // Least j in 2..np with phi(j) >= c; on a curve that never falls, the
    // point before it is the first k of the scan.
    int lo = 2, hi = np;
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (T.EIT_Curvature(mid, t, s) >= c) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo - 1;
  }
  for (int k = 1; k < np; ++k)
    if (T.EIT_Curvature(k, t, s) < c && c <= T.EIT_Curvature(k + 1, t, s)) return k;
  return np - 1;
}

// The stiffness of node i (moment M in section units, curvature c) on curve t
// of section s, and EI_First_Point(i).
double EI_From_Curve(int i, int s, int t, double M, double c, bool b_Ascending) {
  const Section_EI_Tables_Record& T = Section_EI_Tables;
  const double f = Unit_System.rd_Force_Per_Table_Force;
  const int np = T.EIT_NumPoints(s, t);
  const double rd_EI_First = f * T.EIT_EI(1, t, s);
  Node_Bending_Stiffness.EI_First_Point(i) = rd_EI_First;
  if (T.EIT_Moment(1, t, s) >= std::fabs(M)) return rd_EI_First;
  if (T.EIT_Curvature(1, t, s) >= c) return rd_EI_First;
  if (c >= T.EIT_Curvature(np, t, s)) return f * T.EIT_Moment(np, t, s) / c;
  const int k = Curve_Interval(s, t, np, c, b_Ascending);
  const double M1 = T.EIT_Moment(k, t, s), M2 = T.EIT_Moment(k + 1, t, s);
  const double phi1 = T.EIT_Curvature(k, t, s), phi2 = T.EIT_Curvature(k + 1, t, s);
  // Equal moments, or (off a rising curve) equal curvatures: the plateau's moment.
  const double Mc = M1 == M2 || phi1 == phi2 ? M1 : M1 + (M2 - M1) * (c - phi1) / (phi2 - phi1);
  return f * Mc / c;
}

bool Is_Type(int s, int i_Type) {
  return s >= 1 && s <= MAX_SECTIONS && Pile_Section.Section(s).i_Section_Type == i_Type;
}

// Our runtime error 86: the curves cannot give the stiffness for thrust t.
// True when the update may go on.
bool Curves_Exist(int t, bool b_Blend) {
  const int nt = Axial_Thrust_List.i_Number_of_Axial_Thrusts;
  if (t < 1 || t > nt) {
    Raise_Registered_Error(ERROR_NONLINEAR_EI_TABLE,
                           "Axial thrust index " + std::to_string(t) + " of a list of " +
                               std::to_string(nt) + " thrusts.",
                           &Report(), &Messages(), false);
    return false;
  }
  for (int s = 1; s <= Section_Count(); ++s) {
    if (Is_Type(s, SECTION_ELASTIC)) continue;
    for (int u = t; u <= (b_Blend ? t + 1 : t); ++u) {
      if (Section_EI_Tables.EIT_NumPoints(s, u) >= 1) continue;
      Raise_Registered_Error(ERROR_NONLINEAR_EI_TABLE,
                             "Section " + std::to_string(s) + " has no curve point for axial "
                             "thrust " + std::to_string(u) + " of " + std::to_string(nt) + ".",
                             &Report(), &Messages(), false);
      return false;
    }
  }
  return true;
}

}  // namespace

double fn_EI_From_Moment_Curvature(int i, int s, int t) {
  const double M = Node_Results.Moment(i) / Unit_System.rd_Force_Per_Table_Force;
  return EI_From_Curve(i, s, t, M, Node_Curvature(i), Curvature_Ascends(s, t));
}

void Update_Nonlinear_EI(int& t, double& P) {
  const int nt = Axial_Thrust_List.i_Number_of_Axial_Thrusts;
  const auto& T = Axial_Thrust_List.rd_Axial_Thrust_List;
  // Blend with the next curve for a thrust between two list entries; equal
  // neighbours (no width to blend over) use curve t alone.
  const bool b_Blend = t >= 1 && t < nt && P > T(1) && T(t + 1) != T(t);
  if (!Curves_Exist(t, b_Blend)) return;

  // Whether each section's curves t and t + 1 never fall in curvature, found
  // once per call.
  Fixed_Array<bool, 1, MAX_SECTIONS> b_Ascends_t, b_Ascends_t1;
  for (int s = 1; s <= Section_Count(); ++s) {
    b_Ascends_t(s) = Curvature_Ascends(s, t);
    b_Ascends_t1(s) = b_Blend && Curvature_Ascends(s, t + 1);
  }

  const double f = Unit_System.rd_Force_Per_Table_Force;
  auto& EI = Node_Bending_Stiffness.EI;
  for (int i = 1; i <= Pile_Nodes.i_Number_of_Nodes; ++i) {
    const int i_Node_Section = Pile_Nodes.i_Node_Section(i);
    if (Is_Type(i_Node_Section, SECTION_ELASTIC)) continue;
    const int s = Curve_Section(i);
    // Only the moment is needed; node 1 also completes the head condition.
    if (i == 1) {
      Compute_Node_Results(i);
    } else {
      Compute_Node_Moment(i);
    }
    // The moment in section units, on a copy: the node results keep in-lb.
    const double M = Node_Results.Moment(i) / f;
    const double c = Node_Curvature(i);
    if (Is_Type(i_Node_Section, SECTION_ELASTIC_PLASTIC)) {
      Get_Pile_Properties_at_Depth_X(Pile_Nodes.X(i));
      const double Mp = Node_Plastic_Moment(i) / f;
      const Section_EI_Tables_Record& Tables = Section_EI_Tables;
      const double rd_Ref = std::fabs(std::max(Tables.EIT_Moment(1, t, s), std::fabs(M)));
      if (Mp > rd_Ref || c == 0.0) {
        EI(i) = Node_Bending_Stiffness.EI_First_Point(i) = Pile_Properties_at_Depth.rd_EI;
      } else {
        EI(i) = std::fabs(Mp / c) * f;
      }
      continue;
    }
    const double E1 = EI_From_Curve(i, s, t, M, c, b_Ascends_t(s));
    if (!b_Blend) {
      EI(i) = E1;
      continue;
    }
    const double E2 = EI_From_Curve(i, s, t + 1, M, c, b_Ascends_t1(s));
    EI(i) = E2 - (E2 - E1) * (T(t + 1) - P) / (T(t + 1) - T(t));
  }
}
