// Soil values at depth: point searches, interface rules, averages and multipliers over the soil profile.
#include "soil/soil_values.hpp"

#include <algorithm>
#include <cmath>

#include "base/errors.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"
#include "model/pile_state.hpp"
#include "soil/soil_state.hpp"
#include "soil/soil_value_errors.hpp"

namespace {

using Point_Column = Fixed_Array<double, 1, MAX_SOIL_POINTS>;

int Soil_Point_Count() { return std::min(Soil_Layer.i_Number_of_Soil_Points, MAX_SOIL_POINTS); }

// The layer K whose bottom and the top of layer K + 1 both lie at X, or 0.
int Find_Interface_Layer(double X) {
  const int n = std::min(Soil_Layer.i_Number_of_Layers, MAX_LAYERS);
  for (int K = 1; K + 1 <= n; ++K) {
    if (std::fabs(X - Soil_Layer.XLayerBottom(K)) < SOIL_DEPTH_TOLERANCE &&
        std::fabs(X - Soil_Layer.XLayerTop(K + 1)) < SOIL_DEPTH_TOLERANCE)
      return K;
  }
  return 0;
}

// Value at an interface between an upper layer (class `Up`, value A at its
// bottom) and a lower one (class `Down`, value B at its top). A clay or rock
// layer next to a layer without strength keeps its own value; clay and rock
// meet at the mean weighted twice towards the clay. False when the pair has
// no rule.
bool Interface_Strength(int Up, int Down, double A, double B, double& rd_Value) {
  if (Up == SOIL_CLASS_COHESIVE) {
    if (Down == SOIL_CLASS_COHESIVE) rd_Value = (A + B) / 2.0;
    else if (Down == SOIL_CLASS_ROCK) rd_Value = (2.0 * A + B) / 3.0;
    else rd_Value = A;
    return true;
  }
  if (Up == SOIL_CLASS_ROCK) {
    if (Down == SOIL_CLASS_COHESIVE) rd_Value = (A + 2.0 * B) / 3.0;
    else if (Down == SOIL_CLASS_ROCK) rd_Value = (A + B) / 2.0;
    else rd_Value = A;
    return true;
  }
  if (Down == SOIL_CLASS_COHESIVE || Down == SOIL_CLASS_ROCK) {
    rd_Value = B;
    return true;
  }
  if (Up == SOIL_CLASS_COHESIONLESS && Down == SOIL_CLASS_COHESIONLESS) {
    rd_Value = 0.0;
    return true;
  }
  return false;
}

// Where a strength search lands for depth X (the common steps of fn_c and
// fn_HB_qu_at_Depth_X).
struct Strength_Search {
  bool b_Below_Data;     // no point at or below X (within the tolerance)
  bool b_At_Deepest;     // X within the tolerance of the deepest point
  bool b_AtTip;          // X is the pile length exactly
  int JBOT;              // first point j >= 2 with X <= D(j) + tolerance
  int KTOP;              // upper layer of the interface at X, 0 inside a layer
};

Strength_Search Search_Strength_Point(double X) {
  const int N = Soil_Point_Count();
  const Point_Column& D = Soil_Layer.XSoilPoint;
  Strength_Search s{};
  bool b_AtInterface = false;
  for (int j = 2; j <= N - 1; ++j) {
    if (std::fabs(X - D(j)) <= SOIL_DEPTH_TOLERANCE) {
      b_AtInterface = true;
      break;
    }
  }
  Soil_Run_State.b_AtNode = b_AtInterface;
  s.b_AtTip = X == Pile_Nodes.rd_Pile_Length;
  for (int j = 2; j <= N; ++j) {
    if (X <= D(j) + SOIL_DEPTH_TOLERANCE) {
      s.JBOT = j;
      break;
    }
  }
  if (s.JBOT == 0) {
    s.b_Below_Data = true;
    return s;
  }
  s.b_At_Deepest = std::fabs(X - D(N)) <= SOIL_DEPTH_TOLERANCE;
  // A point that lies on no pair of layer boundaries (a profile with gaps) is
  // no interface: the value is interpolated as inside a layer.
  if (b_AtInterface && !s.b_At_Deepest) s.KTOP = Find_Interface_Layer(X);
  return s;
}

double Deepest_Point_Depth() {
  const int N = Soil_Point_Count();
  return N >= 1 ? Soil_Layer.XSoilPoint(N) : 0.0;
}

// Linear value of column V at X between points JBOT - 1 and JBOT; false for a
// zero-width interval.
bool Interpolate_In_Interval(double X, int JBOT, const Point_Column& V, double& rd_Value) {
  const double x1 = Soil_Layer.XSoilPoint(JBOT - 1);
  const double x2 = Soil_Layer.XSoilPoint(JBOT);
  if (x2 - x1 <= 0.0) return false;
  rd_Value = V(JBOT - 1) + (X - x1) * (V(JBOT) - V(JBOT - 1)) / (x2 - x1);
  return true;
}

// The steps fn_c and fn_HB_qu_at_Depth_X share for column V at X, each
// with its own error blocks: below the data (Report_Below_Data, value 0), at
// the deepest point, or inside a layer (Report_Zero_Interval for a zero-width
// interval, value 0). False at an interface, where each has its own rule.
bool Strength_Off_Interface(double X, const Strength_Search& s, const Point_Column& V,
                            void (*Report_Below_Data)(double X, double rd_Deepest),
                            void (*Report_Zero_Interval)(double X), double& rd_Value) {
  rd_Value = 0.0;
  if (s.b_Below_Data) {
    Report_Below_Data(X, Deepest_Point_Depth());
    return true;
  }
  if (s.b_At_Deepest) {
    rd_Value = V(Soil_Point_Count());
    return true;
  }
  if (s.KTOP != 0) return false;
  if (!Interpolate_In_Interval(X, s.JBOT, V, rd_Value)) Report_Zero_Interval(X);
  return true;
}

Interface_Failure Make_Failure(double X, const Strength_Search& s, int Up, int Down) {
  Interface_Failure f{};
  f.X = X;
  f.i_Upper_Class = Up;
  f.i_Lower_Class = Down;
  f.i_Upper_Code = Soil_Layer.i_SoilLayer_py_Type(s.KTOP);
  f.i_Lower_Code = Soil_Layer.i_SoilLayer_py_Type(s.KTOP + 1);
  f.JBOT = s.JBOT;
  f.b_AtTip = s.b_AtTip;
  return f;
}

// Value of column V at X by the point rule shared by phi, eps50, J and RQD.
// When no point lies at or below X: Report_Below_Data(X) if given, and 0.
double Point_Value(double X, const Point_Column& V, bool b_Tip_Rule,
                   void (*Report_Below_Data)(double X) = nullptr) {
  const double X_Asked = X;
  const int N = Soil_Point_Count();
  const Point_Column& D = Soil_Layer.XSoilPoint;
  // A node depth may round a hair off a point (the tip below the deepest
  // point, a node on an interface above it in one unit system and on it in
  // the other): it is on the point, as it is for the strength and the layers.
  X = Soil_Point_Depth_Near(X);
  int i = 0;
  for (int j = 2; j <= N; ++j) {
    if (D(j) >= X) {
      i = j;
      break;
    }
  }
  if (i == 0) {
    if (Report_Below_Data != nullptr) Report_Below_Data(X_Asked);
    return 0.0;
  }
  if (X == D(N)) return V(i);
  if (X != D(i)) {
    const double rd_Width = D(i) - D(i - 1);
    if (rd_Width <= 0.0) return V(i);
    return V(i - 1) + (V(i) - V(i - 1)) * (X - D(i - 1)) / rd_Width;
  }
  if (i + 1 > N || D(i + 1) != D(i)) return V(i);
  // A layer interface: the upper layer's bottom value u and the lower's top w.
  const double u = V(i);
  const double w = V(i + 1);
  if (b_Tip_Rule && X_Asked == Pile_Nodes.rd_Pile_Length) return u;
  if (u < SOIL_MISSING_VALUE) return w;
  if (w < SOIL_MISSING_VALUE) return u;
  return (u + w) / 2.0;
}

// Average of V over the profile D(1..N) from the ground surface to X, d = X -
// ground > 0. False when X lies below the deepest point by h x 1e-6 or more;
// rd_Sum then holds what was accumulated.
bool Profile_Average(double X, double d, int N, const Point_Column& D, const Point_Column& V,
                     double& rd_Sum) {
  rd_Sum = 0.0;
  for (int i = 2; i <= N; ++i) {
    if (D(i) <= X) {
      rd_Sum += (V(i - 1) + V(i)) / 2.0 * (D(i) - D(i - 1)) / d;
      continue;
    }
    const double rd_Width = D(i) - D(i - 1);
    if (rd_Width >= SOIL_DEPTH_TOLERANCE) {
      const double rd_Part = X - D(i - 1);
      rd_Sum += (2.0 * V(i - 1) + (V(i) - V(i - 1)) * rd_Part / rd_Width) / 2.0 * rd_Part / d;
    }
    return true;
  }
  const double rd_Deepest = N >= 1 ? D(N) : 0.0;
  if (X > rd_Deepest && X - rd_Deepest >= Pile_Nodes.rd_Increment_Length * 1.0e-6) return false;
  return true;
}

double Multiplier_At_Depth(double X, const Fixed_Array<double, 1, MAX_PY_MULTIPLIERS>& Pm) {
  if (!Analysis_Options.UsePYModifiers) return 1.0;
  const int M = std::min(PY_Multiplier.i_Number_of_PY_Multipliers, MAX_PY_MULTIPLIERS);
  if (M < 2) return 1.0;
  const auto& Dm = PY_Multiplier.rd_PY_Multiplier_Depth;
  if (X < Dm(1) || X > Dm(M)) return 1.0;
  int k = 0;
  for (int j = 2; j <= M; ++j) {
    if (Dm(j) >= X) {
      k = j;
      break;
    }
  }
  if (k == 0) return 1.0;  // X is not a number
  if (X == Dm(M)) return Pm(k);
  if (X != Dm(k)) return Pm(k - 1) + (X - Dm(k - 1)) * (Pm(k) - Pm(k - 1)) / (Dm(k) - Dm(k - 1));
  if (k < M && Dm(k + 1) == Dm(k)) return Pm(k + 1);
  return Pm(k);
}

}  // namespace

double Soil_Point_Depth_Near(double X) {
  const int N = Soil_Point_Count();
  const Point_Column& D = Soil_Layer.XSoilPoint;
  for (int j = 1; j <= N; ++j) {
    if (std::fabs(X - D(j)) <= SOIL_DEPTH_TOLERANCE) return D(j);
  }
  return X;
}

int Soil_Class_Of_Code(int i_Soil_Code, double rd_Own_Strength) {
  const Soil_Class Class = Soil_Code_Row(i_Soil_Code).Class;
  if (Class == Soil_Class::Cohesive_If_Strength)
    return rd_Own_Strength > 0.0 ? SOIL_CLASS_COHESIVE : SOIL_CLASS_COHESIONLESS;
  return static_cast<int>(Class);
}

double fn_c(double X) {
  const Point_Column& V = Soil_Layer.Soil_Strength;
  const Strength_Search s = Search_Strength_Point(X);
  double rd_Value = 0.0;
  if (Strength_Off_Interface(X, s, V, Report_Strength_Below_Data, Report_Zero_Strength_Interval,
                             rd_Value))
    return rd_Value;
  const double A = V(s.JBOT);
  const double B = V(s.JBOT + 1);
  const int Up = Soil_Class_Of_Code(Soil_Layer.i_SoilLayer_py_Type(s.KTOP), A);
  const int Down = Soil_Class_Of_Code(Soil_Layer.i_SoilLayer_py_Type(s.KTOP + 1), B);
  if (s.b_AtTip) return A;
  if (!Interface_Strength(Up, Down, A, B, rd_Value)) {
    Report_No_Interface_Rule(Make_Failure(X, s, Up, Down));
    return 0.0;
  }
  return rd_Value;
}

double fn_HB_qu_at_Depth_X(double X) {
  const Point_Column& Q = Soil_Layer.Soil_qu_Rock;
  const Strength_Search s = Search_Strength_Point(X);
  double rd_Value = 0.0;
  if (Strength_Off_Interface(X, s, Q, Report_qu_Below_Data, Report_Zero_qu_Interval, rd_Value))
    return rd_Value;
  // Weak rock and vuggy limestone keep their strength in Soil_Strength.
  auto Rock_qu = [](int K, int j) {
    const int i_Code = Soil_Layer.i_SoilLayer_py_Type(K);
    return Soil_Strength_Is_Rock_Strength(i_Code) ? Soil_Layer.Soil_Strength(j)
                                                  : Soil_Layer.Soil_qu_Rock(j);
  };
  const double Aq = Rock_qu(s.KTOP, s.JBOT);
  const double Bq = Rock_qu(s.KTOP + 1, s.JBOT + 1);
  const double As = Soil_Layer.Soil_Strength(s.JBOT);
  const double Bs = Soil_Layer.Soil_Strength(s.JBOT + 1);
  const int Up = Soil_Class_Of_Code(Soil_Layer.i_SoilLayer_py_Type(s.KTOP), As);
  const int Down = Soil_Class_Of_Code(Soil_Layer.i_SoilLayer_py_Type(s.KTOP + 1), Bs);
  if (s.b_AtTip) return Aq;
  // A clay neighbour enters with its undrained strength, the rock with its qu.
  if (Up == SOIL_CLASS_ROCK) {
    if (Down == SOIL_CLASS_COHESIVE) return (Aq + 2.0 * Bs) / 3.0;
    if (Down == SOIL_CLASS_ROCK) return (Aq + Bq) / 2.0;
    return Aq;
  }
  if (Down == SOIL_CLASS_ROCK) {
    if (Up == SOIL_CLASS_COHESIVE) return (2.0 * As + Bq) / 3.0;
    return Bq;
  }
  if (!Interface_Strength(Up, Down, Aq, Bq, rd_Value)) {
    Report_No_qu_Interface_Rule(Make_Failure(X, s, Up, Down));
    return 0.0;
  }
  return rd_Value;
}

double fn_Avg_c_at_Depth_X(double X) {
  const double g = Soil_Layer.XGroundSurface;
  const double d = X - g;
  const int N = Soil_Point_Count();
  // A node a rounding error above the ground is on it, as it is in the layer.
  if (X < g - SOIL_DEPTH_TOLERANCE) return 0.0;
  if (N >= 2 && d < SOIL_DEPTH_TOLERANCE) return fn_c(X);
  double rd_Sum = 0.0;
  if (!Profile_Average(X, d, N, Soil_Layer.XSoilPoint, Soil_Layer.Soil_Strength, rd_Sum)) {
    Report_Avg_Strength_Below_Data(X, X - Deepest_Point_Depth());
  }
  return rd_Sum;
}

double fn_Avg_Unit_Weight_at_Depth_X(double X) {
  const double g = Soil_Layer.XGroundSurface;
  const double d = X - g;
  const int N = std::min(Soil_Layer.i_Number_of_Unit_Weight_Points, MAX_SOIL_POINTS);
  const Point_Column& W = Soil_Layer.Soil_Unit_Weight;
  if (X < g - SOIL_DEPTH_TOLERANCE) return 0.0;  // a rounding error above the ground is on it
  if (d < SOIL_DEPTH_TOLERANCE) {
    // At the ground surface: skip leading layers without a unit weight.
    for (int i = 1; i <= N; ++i) {
      if (W(i) > 0.0) return W(i);
    }
    return N >= 1 ? W(N) : 0.0;
  }
  double rd_Sum = 0.0;
  if (!Profile_Average(X, d, N, Soil_Layer.XUnitWeightPoint, W, rd_Sum)) {
    Report_Unit_Weight_Below_Data(X);
  }
  return rd_Sum;
}

double fn_Phi_at_Depth_X(double X) {
  return Point_Value(X, Soil_Layer.Soil_Phi, true, Report_Phi_Below_Data);
}

double fn_Eps50_at_Depth_X(double X) {
  // Below the data the callers have already reported the strength (fn_c runs
  // first at the same depth); 0 then selects the default epsilon-50.
  return Point_Value(X, Soil_Layer.Soil_Eps50, true);
}

double fn_J_at_Depth_X(double X) { return Point_Value(X, Soil_Layer.Soil_J, true); }

double fn_RQD_at_Depth_X(double X) {
  // Below the data the value is 0 after input error 31, and in range.
  const double rd_Value = Point_Value(X, Soil_Layer.Soil_RQD, false, Report_RQD_Below_Data);
  if (rd_Value < 0.0 || rd_Value > 100.0) {
    Report_RQD_Out_Of_Range(rd_Value);
    return 0.0;
  }
  return rd_Value;
}

double fn_qc_at_Depth_X(int L, double X) {
  const double D1 = Soil_Layer.XSoilPoint(2 * L - 1);
  const double D2 = Soil_Layer.XSoilPoint(2 * L);
  const double q1 = Soil_Layer.Soil_qc(2 * L - 1);
  const double q2 = Soil_Layer.Soil_qc(2 * L);
  if (D2 - D1 == 0.0) return q1;
  return q1 + (X - D1) * (q2 - q1) / (D2 - D1);
}

double fn_p_Multiplier_at_Depth_X(double X) {
  return Multiplier_At_Depth(X, PY_Multiplier.rd_p_Multiplier);
}

double fn_y_Multiplier_at_Depth_X(double X) {
  return Multiplier_At_Depth(X, PY_Multiplier.rd_y_Multiplier);
}

double Interpolate_Linear(double x, double x1, double x2, double y1, double y2) {
  return x2 == x1 ? y1 : y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

void fn_Interp_In_Range(double x, double x1, double x2, double y1, double y2, double& y,
                        bool& b_In_Range) {
  b_In_Range = x1 <= x && x <= x2;
  y = b_In_Range ? Interpolate_Linear(x, x1, x2, y1, y2) : 0.0;
}

double fn_Table_Value_at_Depth_X(double y, int j) {
  const int n = std::min(User_PY_Curve.i_Number_of_Points(j), MAX_USER_PY_POINTS);
  if (n < 1) return 0.0;
  const auto& Yk = User_PY_Curve.rd_Y(j);
  const auto& Pk = User_PY_Curve.rd_P(j);
  if (y == Yk(1) || n == 1) return Pk(1);
  if (y > Yk(n)) return Pk(n);
  int k = n;  // the last segment when no earlier one holds y
  for (int m = 2; m <= n - 1; ++m) {
    if (Yk(m - 1) < y && y <= Yk(m)) {
      k = m;
      break;
    }
  }
  const double rd_Width = Yk(k) - Yk(k - 1);
  if (rd_Width == 0.0) return Pk(k);
  return Pk(k - 1) + (y - Yk(k - 1)) * (Pk(k) - Pk(k - 1)) / rd_Width;
}
