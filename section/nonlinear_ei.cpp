// Nonlinear bending stiffness of the pile nodes from the sections' moment-curvature curves.
#include "section/nonlinear_ei.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/unit_labels.hpp"
#include "model/node_results.hpp"
#include "model/pile_properties.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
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

// Per node (index i, from 1) and curve of the update (t, then t + 1): the
// curve interval the last update found, where the next search looks first.
// Only a hint: a stale or zero entry costs a full search, never a result.
int Interval_Hint[2][MAX_NODES + 1];

// One curve of the tables, read through the tables' checked accessors: the
// reference reading, and the one for a curve whose point count lies outside
// the tables (where those accessors raise their fault).
struct Table_Curve {
  int s, t;
  double Phi(int k) const { return Section_EI_Tables.EIT_Curvature(k, t, s); }
  double Moment(int k) const { return Section_EI_Tables.EIT_Moment(k, t, s); }
  double EI(int k) const { return Section_EI_Tables.EIT_EI(k, t, s); }
};

// The same curve as plain columns (point k at index k - 1), for the update of
// every node: a column of the tables is contiguous, and its point count was
// checked once against the tables' size.
struct Column_Curve {
  const double* rd_Phi;
  const double* rd_Moment;
  const double* rd_EI;
  double Phi(int k) const { return rd_Phi[k - 1]; }
  double Moment(int k) const { return rd_Moment[k - 1]; }
  double EI(int k) const { return rd_EI[k - 1]; }
};

Column_Curve Columns_Of(int s, int t) {
  const Section_EI_Tables_Record& T = Section_EI_Tables;
  return {&T.EIT_Curvature(1, t, s), &T.EIT_Moment(1, t, s), &T.EIT_EI(1, t, s)};
}

// Curvature of a curve never falls from one point to the next; then the
// interval search can halve.
template <typename Curve>
bool Curvature_Ascends(const Curve& C, int np) {
  for (int p = 1; p < np; ++p)
    if (!(C.Phi(p + 1) >= C.Phi(p))) return false;
  return true;
}

// The first k in 1..np-1 with phi(k) < c <= phi(k + 1), np - 1 when none;
// called with phi(1) < c < phi(np). On a curve that never falls that k is
// the only one, so the node's interval of the last pass (k_Hint), when it
// still holds c, is the answer; else the search finds it and keeps it there.
template <typename Curve>
int Curve_Interval(const Curve& C, int np, double c, bool b_Ascending, int& k_Hint) {
  if (b_Ascending) {
    const int h = k_Hint;
    if (h >= 1 && h < np && C.Phi(h) < c && c <= C.Phi(h + 1)) return h;
    // Least j in 2..np with phi(j) >= c; on a curve that never falls, the
    // point before it is the first k of the scan.
    int lo = 2, hi = np;
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (C.Phi(mid) >= c) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    k_Hint = lo - 1;
    return lo - 1;
  }
  for (int k = 1; k < np; ++k)
    if (C.Phi(k) < c && c <= C.Phi(k + 1)) return k;
  return np - 1;
}

// The stiffness of node i (moment M in section units, curvature c) on a curve
// of np points, and EI_First_Point(i).
template <typename Curve>
double EI_From_Curve(int i, const Curve& C, int np, double M, double c, bool b_Ascending,
                     int& k_Hint) {
  const double f = Unit_System.rd_Force_Per_Table_Force;
  const double rd_EI_First = f * C.EI(1);
  Node_Bending_Stiffness.EI_First_Point(i) = rd_EI_First;
  if (C.Moment(1) >= std::fabs(M)) return rd_EI_First;
  if (C.Phi(1) >= c) return rd_EI_First;
  if (c >= C.Phi(np)) return f * C.Moment(np) / c;
  const int k = Curve_Interval(C, np, c, b_Ascending, k_Hint);
  const double M1 = C.Moment(k), M2 = C.Moment(k + 1);
  const double phi1 = C.Phi(k), phi2 = C.Phi(k + 1);
  // Equal moments, or (off a rising curve) equal curvatures: the plateau's moment.
  const double Mc = M1 == M2 || phi1 == phi2 ? M1 : M1 + (M2 - M1) * (c - phi1) / (phi2 - phi1);
  return f * Mc / c;
}

// Curve t of section s for the node loop: its columns when its point count
// fits the tables, else the checked reading.
struct Node_Curve {
  int np;
  bool b_Ascending;
  bool b_Columns;
  Column_Curve Columns;
  Table_Curve Table;

  void Set(int s, int t) {
    np = Section_EI_Tables.EIT_NumPoints(s, t);
    Table = {s, t};
    b_Columns = np >= 1 && np <= MAX_CURVATURE_STEPS && t >= 1 && t <= MAX_SECTION_THRUSTS;
    if (b_Columns) {
      Columns = Columns_Of(s, t);
      b_Ascending = Curvature_Ascends(Columns, np);
    } else {
      b_Ascending = Curvature_Ascends(Table, np);
    }
  }
  double EI(int i, double M, double c, int& k_Hint) const {
    return b_Columns ? EI_From_Curve(i, Columns, np, M, c, b_Ascending, k_Hint)
                     : EI_From_Curve(i, Table, np, M, c, b_Ascending, k_Hint);
  }
};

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
  const Table_Curve C{s, t};
  const int np = Section_EI_Tables.EIT_NumPoints(s, t);
  int k_Hint = 0;
  return EI_From_Curve(i, C, np, M, Node_Curvature(i), Curvature_Ascends(C, np), k_Hint);
}

void Update_Nonlinear_EI(int& t, double& P) {
  const int nt = Axial_Thrust_List.i_Number_of_Axial_Thrusts;
  const auto& T = Axial_Thrust_List.rd_Axial_Thrust_List;
  // Blend with the next curve for a thrust between two list entries; equal
  // neighbours (no width to blend over) use curve t alone.
  const bool b_Blend = t >= 1 && t < nt && P > T(1) && T(t + 1) != T(t);
  if (!Curves_Exist(t, b_Blend)) return;

  // Each section's curves t and t + 1, and whether they never fall in
  // curvature, found once per call; the type of every section a node can name.
  Fixed_Array<Node_Curve, 1, MAX_SECTIONS> Curve_t, Curve_t1;
  for (int s = 1; s <= Section_Count(); ++s) {
    Curve_t(s).Set(s, t);
    if (b_Blend) Curve_t1(s).Set(s, t + 1);
  }
  const Pile_Section_Record& Sections = Pile_Section;
  // Sections past the extent the call reached are not read: they are zero
  // (type 0).
  Fixed_Array<int, 1, MAX_SECTIONS> i_Type;
  const long n_Reached = Sections.Section.Used();
  for (int s = 1; s <= MAX_SECTIONS; ++s)
    i_Type(s) = s <= n_Reached ? Sections.Section(s).i_Section_Type : 0;
  auto Type_Of = [&i_Type](int s) { return i_Type.Contains(s) ? i_Type(s) : 0; };
  // The section whose curves serve node i is the section the node is
  // assigned to, the one its type and its elastic properties come from: a
  // node within a rounding of a boundary belongs to the section above it.
  // Comparing depths here instead would give a node that lands a rounding
  // below a boundary the curves of the section beneath it.
  auto Section_Of = [](int i) { return Pile_Nodes.i_Node_Section(i); };

  const double f = Unit_System.rd_Force_Per_Table_Force;
  auto& EI = Node_Bending_Stiffness.EI;
  // Node i at curvature c.
  auto Update_Node = [&](int i, auto Curvature_Of) {
    const int s = Section_Of(i);
    const int i_Node_Type = Type_Of(s);
    if (i_Node_Type == SECTION_ELASTIC) return;
    // Only the moment is needed; node 1 also completes the head condition.
    if (i == 1) {
      Compute_Node_Results(i);
    } else {
      Compute_Node_Moment(i);
    }
    // The moment in section units, on a copy: the node results keep in-lb.
    const double M = Node_Results.Moment(i) / f;
    const double c = Curvature_Of(i);
    if (i_Node_Type == SECTION_ELASTIC_PLASTIC) {
      Get_Pile_Properties_at_Depth_X(Pile_Nodes.X(i));
      const double Mp = Node_Plastic_Moment(i) / f;
      const Section_EI_Tables_Record& Tables = Section_EI_Tables;
      const double rd_Ref = std::fabs(std::max(Tables.EIT_Moment(1, t, s), std::fabs(M)));
      if (Mp > rd_Ref || c == 0.0) {
        EI(i) = Node_Bending_Stiffness.EI_First_Point(i) = Pile_Properties_at_Depth.rd_EI;
      } else {
        EI(i) = std::fabs(Mp / c) * f;
      }
      return;
    }
    const bool b_Held = i <= MAX_NODES;
    int k_Spare = 0;
    const double E1 = Curve_t(s).EI(i, M, c, b_Held ? Interval_Hint[0][i] : k_Spare);
    if (!b_Blend) {
      EI(i) = E1;
      return;
    }
    const double E2 = Curve_t1(s).EI(i, M, c, b_Held ? Interval_Hint[1][i] : k_Spare);
    EI(i) = E2 - (E2 - E1) * (T(t + 1) - P) / (T(t + 1) - T(t));
  };

  // The nodes the arrays hold read the deflections directly; any beyond them
  // go through the checked reading, which raises its fault.
  const int n = Pile_Nodes.i_Number_of_Nodes;
  const int n_Held = std::min(n, MAX_NODES);
  const double* Y = Node_Results.Y.Data() - Node_Results.Y.Lower;  // Y[i] is Y(i)
  const double h = Pile_Nodes.rd_Increment_Length;
  auto Held_Curvature = [n, Y, h](int i) {
    if (i >= n) return 0.0;
    return std::fabs(Y[i + 1] - 2.0 * Y[i] + Y[i - 1]) / (h * h);
  };
  for (int i = 1; i <= n_Held; ++i) Update_Node(i, Held_Curvature);
  for (int i = n_Held + 1; i <= n; ++i) Update_Node(i, Node_Curvature);
}
