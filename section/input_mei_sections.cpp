// Sections of type 13: input moment-curvature curves turned into the run's bending-stiffness tables.
#include "section/input_mei_sections.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/fixed_array.hpp"
#include "base/plot_records.hpp"
#include "base/run_files.hpp"
#include "input/axial_thrust_list.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/unit_labels.hpp"
#include "section/curve_plot_records.hpp"
#include "section/section_services.hpp"
#include "section/section_state.hpp"

namespace {

// The input curves of a section record, read here only: the record owns how
// they are stored. Curve i and point j from 1.
struct Input_Curves {
  const Pile_Section_Data& R;
  int Count() const { return R.i_Number_of_Curves; }
  int Points(int i) const { return R.i_Curve_Points(i); }
  double Thrust(int i) const { return R.CurveThrust(i); }       // lbs or kN
  std::span<const double> Thrusts() const {  // of curves 1 .. Count(), lbs or kN
    const int n = std::clamp(Count(), 0, MAX_USER_CURVES);
    return {R.CurveThrust.Data(), static_cast<std::size_t>(n)};
  }
  double Moment(int i, int j) const { return R.CurveMoment(i)(j); }  // in-lb or kN-m
  double EI(int i, int j) const { return R.CurveEI(i)(j); }          // lb-in2 or kN-m2
};

// One curve in its working form (Input_Curve_Scratch): scaled moment and
// stiffness, entry 0 the origin point when one is prepended.
struct Input_Curve_Scratch_Record {
  Fixed_Array<double, 0, MAX_CURVATURE_STEPS + 1> Moment;
  Fixed_Array<double, 0, MAX_CURVATURE_STEPS + 1> EI;
};
Input_Curve_Scratch_Record Input_Curve_Scratch;


std::string Value_Text(double v) { return Format_Shortest(v, Report().Decimal()); }

std::string Curve_Text(int s, int i) {
  return "Section " + std::to_string(s) + ", moment-curvature curve " + std::to_string(i);
}

void Refuse(int n, const std::string& Detail) {
  Raise_Registered_Error(n, Detail, &Report(), &Messages(), false);
}

// The curve thrusts against the list that the other sections of a lateral run
// use: their tables and the load cases' lookup must describe the same thrusts.
void Check_Thrusts_Match_List(int s, const Input_Curves& Curves) {
  const Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  const std::string Where = Analysis_Options.UseLRFD ? "the LRFD combinations of the run"
                                                     : "the other sections of the run";
  if (Curves.Count() != C.MC_NumThrusts) {
    return Refuse(ERROR_INPUT_INCONSISTENT,
                  "Section " + std::to_string(s) + " has " + std::to_string(Curves.Count()) +
                      " moment-curvature curves, but " + Where + " use " +
                      std::to_string(C.MC_NumThrusts) +
                      " axial thrusts; give one curve for each of those thrusts.");
  }
  for (int i = 1; i <= Curves.Count(); ++i) {
    const double P = Convert_Force_To_List_Thrust(Curves.Thrust(i));
    if (Is_Same_Thrust(P, C.MC_Thrust(i))) continue;
    return Refuse(ERROR_INPUT_INCONSISTENT,
                  Curve_Text(s, i) + ": axial thrust " + Value_Text(Curves.Thrust(i)) +
                      " differs from thrust " + std::to_string(i) + " of " + Where + " (" +
                      Value_Text(Convert_List_Thrust_To_Force(C.MC_Thrust(i))) + ").");
  }
}

// Input that the conversion cannot turn into a table, refused before anything
// is written.
void Check_Input_Curves(int s, const Input_Curves& Curves) {
  if (Curves.Count() < 1) {
    return Refuse(ERROR_INPUT_INCONSISTENT,
                  "Section " + std::to_string(s) + " of type 13 has no moment-curvature curve.");
  }
  for (int i = 1; i <= Curves.Count(); ++i) {
    const int n = Curves.Points(i);
    if (n < 1) return Refuse(ERROR_INPUT_INCONSISTENT, Curve_Text(s, i) + " has no point.");
    if (n == 1 && Curves.Moment(i, 1) == 0.0) {
      return Refuse(ERROR_INPUT_INCONSISTENT,
                    Curve_Text(s, i) + " has a single point, at a moment of 0: a curve needs "
                                       "a point of non-zero moment.");
    }
    for (int j = 1; j <= n; ++j) {
      const double rd_EI = Curves.EI(i, j);
      if (std::isfinite(rd_EI) && rd_EI > 0.0 && std::isfinite(Curves.Moment(i, j))) continue;
      return Refuse(ERROR_INPUT_INCONSISTENT,
                    Curve_Text(s, i) + ", point " + std::to_string(j) + ": moment " +
                        Value_Text(Curves.Moment(i, j)) + ", bending stiffness " +
                        Value_Text(rd_EI) + " (the stiffness must be a finite value above 0).");
    }
    if (n >= MAX_CURVATURE_STEPS && Curves.Moment(i, 1) != 0.0) {
      return Refuse(ERROR_INPUT_CAPACITY,
                    Curve_Text(s, i) + ": " + std::to_string(n) +
                        " points that do not start at a moment of 0 need an origin point, " +
                        std::to_string(n + 1) + " table points; a curve holds " +
                        std::to_string(MAX_CURVATURE_STEPS) + ".");
    }
    if (i > 1 && !(Curves.Thrust(i) > Curves.Thrust(i - 1))) {
      return Refuse(ERROR_INPUT_INCONSISTENT,
                    Curve_Text(s, i) + ": axial thrust " + Value_Text(Curves.Thrust(i)) +
                        " is not above the thrust of curve " + std::to_string(i - 1) + " (" +
                        Value_Text(Curves.Thrust(i - 1)) + "); the thrusts must ascend.");
    }
  }
  const bool b_Lateral = Analysis_Options.i_Analysis_Type == ANALYSIS_LATERAL;
  if (b_Lateral && (s > 1 || Analysis_Options.UseLRFD)) Check_Thrusts_Match_List(s, Curves);
}

// Table point p of curve i of section s; curvature from moment and stiffness.
void Store_Point(int s, int i, int p, double M, double rd_EI) {
  Section_EI_Tables.EIT_Moment(p, i, s) = M;
  Section_EI_Tables.EIT_EI(p, i, s) = rd_EI;
  Section_EI_Tables.EIT_Curvature(p, i, s) = M / rd_EI;
}

// Curve i of section s into its table: scaled, with an origin point when it
// does not start at a moment of 0, densified by m sub-steps per interval.
void Convert_Curve(int s, int i, const Input_Curves& Curves) {
  Input_Curve_Scratch_Record& W = Input_Curve_Scratch;
  const double f = Unit_System.rd_Force_Per_Table_Force;
  const int n = Curves.Points(i);
  const bool b_Origin = Curves.Moment(i, 1) != 0.0;
  const int i_First = b_Origin ? 1 : 0;  // working entry of input point 1
  if (b_Origin) {
    W.Moment(0) = 0.0;
    W.EI(0) = Curves.EI(i, 1) / f;
  }
  for (int j = 1; j <= n; ++j) {
    W.Moment(i_First + j - 1) = Curves.Moment(i, j) / f;
    W.EI(i_First + j - 1) = Curves.EI(i, j) / f;
  }
  const int npts = n + i_First;
  // Sub-steps per interval, from the input count: at most 150 table points.
  const int m = (MAX_CURVATURE_STEPS - n) / (npts - 1);
  int p = 0;
  if (m >= 1) {
    for (int a = 0; a < npts - 1; ++a) {
      double M = W.Moment(a), rd_EI = W.EI(a);
      const double dM = (W.Moment(a + 1) - W.Moment(a)) / m;
      const double dEI = (W.EI(a + 1) - W.EI(a)) / m;
      Store_Point(s, i, ++p, M, rd_EI);
      for (int k = 1; k < m; ++k) {
        M += dM;
        rd_EI += dEI;
        Store_Point(s, i, ++p, M, rd_EI);
      }
    }
    Store_Point(s, i, ++p, W.Moment(npts - 1), W.EI(npts - 1));
  } else {
    // Too many points to densify: the working points as they are, the origin
    // point included (at most 150, checked before).
    for (int a = 0; a < npts; ++a) Store_Point(s, i, ++p, W.Moment(a), W.EI(a));
  }
  Section_EI_Tables.EIT_NumPoints(s, i) = p;
  double rd_Largest = Section_EI_Tables.EIT_Moment(1, i, s);
  for (int k = 2; k <= p; ++k) rd_Largest = std::max(rd_Largest, Section_EI_Tables.EIT_Moment(k, i, s));
  Section_Moment_Capacities(s, i) = rd_Largest * f;
}

void Write_Conversion_Note(int s) {
  Output_Unit& Out = Report();
  Out.A("Moment-Curvature properties for Section ").I(s, 0)
      .A(" were determined from input nonlinear ").End_Line();
  Out.Line_Of("M-EI properties. Bending stiffness values for computations will be determined by ");
  Out.Line_Of("interpolation along and in between curves using curvature and axial thrust values. ");
  Out.Blank_Line();
}

void Write_Curve_Records(int s, int N) {
  const Curve_Plot_Tags Tags = {
      Unit_System.Pick("Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. "
                       "Moment Cap. (in-kips), Section ",
                       "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. "
                       "Moment Cap. (kN-m), Section "),
      true, "",
      Unit_System.Pick(
          "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=",
          "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#="),
      ", CurvPnt#="};
  for (int i = 1; i <= N; ++i) {
    const int np = Section_EI_Tables.EIT_NumPoints(s, i);
    Write_Curve_Count_Record(s, i, np, Axial_Thrust_List.rd_Axial_Thrust_List(i),
                             Section_Moment_Capacities(s, i) / Unit_System.rd_Force_Per_Table_Force,
                             Tags);
    for (int j = 1; j <= np; ++j) Write_Curve_Point_Record(s, i, j, Tags);
  }
}

}  // namespace

void Compute_Input_MEI_Section(int s) {
  const Input_Curves Curves{Pile_Section.Section(s)};
  Check_Input_Curves(s, Curves);
  if (i_Error_Number > 0) return;
  const int N = Curves.Count();
  if (s == 1) Plot_Record().I5(N).Tag("Line 3b : Number of axial thrusts for input M-EI section").End();
  Replace_Thrust_List_From_Forces(Curves.Thrusts());
  for (int i = 1; i <= N; ++i) {
    Convert_Curve(s, i, Curves);
    if (i == 1) Write_Conversion_Note(s);
  }
  Write_Curve_Records(s, N);
}
