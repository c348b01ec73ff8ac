// Neutral-axis search: the depth whose section force balances the thrust at one curvature.
#include "section/neutral_axis.hpp"

#include <cmath>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/unit_labels.hpp"
#include "section/section_forces.hpp"
#include "section/section_state.hpp"

namespace {

constexpr int MAX_SEARCH_ITERATIONS = 1000;
constexpr double FLAT_SLOPE_STEP = 1e-8;  // step when the force curve is exactly flat

// Half-width of the central difference and the step size that ends the search.
constexpr double US_DIFFERENCE = 1e-7;      // in
constexpr double SI_DIFFERENCE = 2.54e-9;   // m
constexpr double US_TOLERANCE = 1e-6;       // in
constexpr double SI_TOLERANCE = 2.54e-8;    // m

double Residual_At(double x, double rd_Thrust) {
  Compute_Axial_Thrust_Force(x);
  return Section_Analysis_State.TotalAxialForce - rd_Thrust;
}

void Report_Search_Failure() {
  Output_Unit& Out = Report();
  Out.Line_Of("**** Runtime Error No. 16 ****");
  Out.Line_Of("Location of neutral axis was not found within 1,000 iterations.");
  Out.Line_Of("Convergence for location of neutral axis is not possible.");
  Report_Error("RUN00016", 216);
}

}  // namespace

void Find_Neutral_Axis(int& i_Thrust) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  const double dx = Unit_System.Pick(US_DIFFERENCE, SI_DIFFERENCE);
  const double tol = Unit_System.Pick(US_TOLERANCE, SI_TOLERANCE);
  const double P = Moment_Curvature_Curves.MC_Thrust(i_Thrust);
  const double D = S.SectionDepth;

  S.b_EndOfCurve = false;
  // The evaluation at mid-depth only leaves its flags: the first iteration
  // evaluates again before any result is read.
  double rd_Mid_Depth = D / 2.0;
  Compute_Axial_Thrust_Flags(rd_Mid_Depth);

  double x0 = S.NA_Start;
  if (std::fabs(x0) > D) x0 = D / 2.0;
  double rd_Best_X = x0;
  double rd_Best_R = 0.0;
  double x1 = x0;
  for (int i = 1;; ++i) {
    const double x = x0;
    const double r = Residual_At(x, P);
    S.NA_Residual = r;
    const double rm = Residual_At(x - dx, P);
    const double rp = Residual_At(x + dx, P);
    // A tie keeps the older point.
    if (i == 1 || std::fabs(rd_Best_R) > std::fabs(r)) {
      rd_Best_X = x;
      rd_Best_R = r;
    }
    const double s = (rp - rm) / (2.0 * dx);
    S.NA_Slope = s;
    const double h = s != 0.0 ? -r / s : FLAT_SLOPE_STEP;
    S.NA_Step = h;
    // A force that is not finite has no root to find; never store such a depth.
    if (!std::isfinite(r) || !std::isfinite(s) || !std::isfinite(h)) {
      Report_Search_Failure();
      return;
    }
    x1 = x + h;
    S.NA_Depth = x1;
    S.NA_Start = x1;
    if (i >= MAX_SEARCH_ITERATIONS) {
      Report_Search_Failure();
      return;
    }
    if (std::fabs(h) > tol) {
      x0 = x1;
      continue;
    }
    if (std::fabs(r) > std::fabs(rd_Best_R)) {
      S.NA_Start = rd_Best_X;
      x0 = rd_Best_X;
      continue;
    }
    break;
  }
  Moment_Curvature_Curves.MC_NA_Depth(S.CurStep, i_Thrust) = x1;
}
