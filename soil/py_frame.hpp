// Shared frame of the p-y criteria: node walk, solve/report mode, soil-force term, report lines and curve printing.
#pragma once

#include <cmath>
#include <new>
#include <string_view>
#include <type_traits>

#include "base/errors.hpp"
#include "base/fixed_array.hpp"
#include "input/input_model.hpp"
#include "input/soil_code_traits.hpp"
#include "input/unit_labels.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"
#include "soil/py_point.hpp"
#include "soil/py_point_cache.hpp"
#include "soil/soil_state.hpp"

// A criterion routine is one function of the layer number, named by the
// Criterion of its soil code's row (soil/soil_code_routines.hpp). It walks its layer with
// Walk_PY_Layer and, per point, either stores a modulus (solve mode) or writes
// a report block and its curve (report mode):
//
//   void Compute_PY_Example(int L) {
//     Walk_PY_Layer(L, [&](PY_Point& P) {
//       Take_Pile_Properties(P);
//       Take_Multipliers(P);
//       const double k = ...;                       // the criterion's own values
//       if (P.Mode == PY_Mode::Solve) {
//         Store_Soil_Modulus(P, P.pmult * k * P.b / P.ymult);
//         return;
//       }
//       Write_PY_Title("p-y Curve for ...");
//       ...parameter lines...
//       PY_Curve_Points Curve;  ...fill y and p...
//       Write_PY_Curve(P, kExamplePlotTexts, Curve);
//     });
//   }
//
// A criterion that first evaluates each point into a record of its own walks
// with Walk_PY_Layer_Points instead.

// The mode of Soil_Run_State: report mode while the p-y output at requested
// depths runs, solve mode otherwise.
PY_Mode Current_PY_Mode();

// Fills the positions of point i of layer L (x, z, depth below ground): node i
// of Pile_Nodes in solve mode, output depth i of Soil_Run_State in report
// mode; b and the multipliers start at 0 and 1.
void Begin_PY_Point(int L, int i, PY_Mode Mode, int i_Direction, bool b_Two_Directions,
                    PY_Point& P);

// Walks the current layer range (Pile_Solution_State.i_Layer_First_Node ..
// i_Layer_Last_Node, ascending; nothing when the last is below the first) and
// calls Evaluate_Point for each point. In report mode a sloping-ground
// criterion (b_Sloping_Ground of the layer's soil code row) is called once per
// slope direction d = 1 .. i_Number_Of_Slope_Directions, with
// i_Slope_Direction := d. Stops at once when i_Error_Number is positive after
// a call; what earlier points wrote stays.
template <typename Evaluate>
void Walk_PY_Layer(int L, Evaluate&& Evaluate_Point) {
  const PY_Mode Mode = Current_PY_Mode();
  const bool b_Sloping_Ground = Soil_Code_Row_Of_Layer(L).b_Sloping_Ground;
  int i_Directions = 1;
  bool b_Two = false;
  if (Mode == PY_Mode::Report && b_Sloping_Ground) {
    b_Two = Soil_Run_State.i_Number_Of_Slope_Directions == 2;
    i_Directions = b_Two ? 2 : 1;
  }
  const int i_First = Pile_Solution_State.i_Layer_First_Node;
  const int i_Last = Pile_Solution_State.i_Layer_Last_Node;
  for (int i = i_First; i <= i_Last; ++i) {
    for (int d = 1; d <= i_Directions; ++d) {
      int i_Direction = 0;
      if (Mode == PY_Mode::Report && b_Sloping_Ground) {
        Soil_Run_State.i_Slope_Direction = d;
        i_Direction = d;
      }
      PY_Point P;
      Begin_PY_Point(L, i, Mode, i_Direction, b_Two, P);
      Evaluate_Point(P);
      if (i_Error_Number > 0) return;
    }
  }
}

// Pile properties at x (Get_Pile_Properties_at_Depth_X); P.b and
// Soil_Run_State.rd_Pile_Diameter := the width. No error.
void Take_Pile_Properties(PY_Point& P);

// P.pmult and P.ymult at z. No error.
void Take_Multipliers(PY_Point& P);

// Sense class of a deflection D, 1 .. PY_SENSE_CLASSES, and rd_Value, one
// value of that class. The classes split the line at every value a
// sloping-ground criterion compares the direction of movement with (0,
// +-1e-20, +-1e-14): each of those values is a class, so is every open
// interval between them, and not-a-number. A comparison of D with any of
// them gives the same answer for every member of a class.
inline int PY_Sense_Class(double D, double& rd_Value) {
  // The bounds in ascending order, and one value inside each open interval:
  // below the first, between neighbours, above the last.
  static constexpr double kBounds[5] = {-1.0e-14, -1.0e-20, 0.0, 1.0e-20, 1.0e-14};
  static constexpr double kInside[6] = {-1.0, -1.0e-17, -1.0e-30, 1.0e-30, 1.0e-17, 1.0};
  // Class of each place in ascending order (interval below bound 1, bound 1,
  // ..., interval above bound 5): the classes a pile meets most, clear of
  // the bounds or exactly 0 before its first solution, come first, so that
  // the kept entries of a case fill as few rows as they can.
  static constexpr int kClass[11] = {2, 5, 6, 7, 8, 3, 9, 10, 11, 4, 1};
  // Clear of every bound, as nearly every deflection is: the outer intervals.
  if (D > kBounds[4]) {
    rd_Value = kInside[5];
    return kClass[10];
  }
  if (D < kBounds[0]) {
    rd_Value = kInside[0];
    return kClass[0];
  }
  if (std::isnan(D)) {
    rd_Value = D;
    return PY_SENSE_CLASSES;
  }
  int k = 0;
  while (k < 5 && D > kBounds[k]) ++k;
  // D lies above bound k - 1 (if any) and at or below bound k (if any).
  if (k < 5 && D == kBounds[k]) {
    rd_Value = kBounds[k];
    return kClass[2 * k + 1];
  }
  rd_Value = kInside[k];
  return kClass[2 * k];
}

// A criterion record's step that follows the pile rather than the soil (the
// bending stiffness of massive rock): by default there is none.
struct No_PY_Point_Refresh {
  template <typename Point_Values>
  bool operator()(const PY_Point&, Point_Values&) const { return true; }
};

// The walk of a criterion that evaluates each point into a record of its own
// (Point_Values) before it stores or reports: Take_Pile_Properties,
// Take_Multipliers, then Evaluate_Point(P, S), false when an error stops the
// layer; then Store_Modulus(P, S) in solve mode or Write_Report_Block(P, S) in
// report mode.
//
// Evaluate_Point holds the criterion's deflection-independent work: it reads
// the deflection only through PY_Direction_Value and changes no state that a
// later evaluation reads. In solve mode, while a case keeps points
// (soil/py_point_cache.hpp), the first evaluation of a node and sense class
// is kept with the warnings it recorded (for every class of the node when
// the evaluation did not call PY_Direction_Value); every later pass of the case records
// those warnings again and calls Refresh_Point(P, S) (false when an error
// stops the layer) before Store_Modulus, instead of evaluating.
template <typename Point_Values, typename Evaluate, typename Store, typename Write,
          typename Refresh = No_PY_Point_Refresh>
void Walk_PY_Layer_Points(int L, Evaluate&& Evaluate_Point, Store&& Store_Modulus,
                          Write&& Write_Report_Block, Refresh&& Refresh_Point = {}) {
  static_assert(std::is_trivially_copyable_v<Point_Values> &&
                std::is_trivially_destructible_v<Point_Values>);
  static_assert(sizeof(Point_Values) <= PY_CACHE_MAX_VALUE_BYTES);
  static_assert(alignof(Point_Values) <= PY_CACHE_ALIGNMENT);
  if (Current_PY_Mode() == PY_Mode::Solve && Enter_PY_Point_Cache()) {
    const int i_Last = Pile_Solution_State.i_Layer_Last_Node;
    for (int i = Pile_Solution_State.i_Layer_First_Node; i <= i_Last; ++i) {
      double rd_Sense = 0.0;
      const int c = PY_Sense_Class(Node_Results.Y(i), rd_Sense);
      PY_Cache_Entry* E = Find_PY_Cache_Entry(i, c);
      if (E != nullptr && Replay_PY_Cache_Warnings(*E)) {
        Soil_Run_State.rd_Pile_Diameter = E->Point.b;
        Point_Values& S = *std::launder(static_cast<Point_Values*>(PY_Cache_Values(*E)));
        if (!Refresh_Point(E->Point, S)) return;
        Store_Modulus(E->Point, S);
        if (i_Error_Number > 0) return;
        continue;
      }
      PY_Point P;
      Begin_PY_Point(L, i, PY_Mode::Solve, 0, false, P);
      Take_Pile_Properties(P);
      Take_Multipliers(P);
      E = Claim_PY_Cache_Entry(sizeof(Point_Values));
      Point_Values Scratch;
      Point_Values* S = E != nullptr ? ::new (PY_Cache_Values(*E)) Point_Values : &Scratch;
      Warning_Capture_Record Capture;
      Begin_PY_Direction_Watch();
      Begin_Warning_Capture(Capture);
      const bool b_Evaluated = Evaluate_Point(P, *S);
      End_Warning_Capture();
      if (b_Evaluated) {
        if (E != nullptr && i_Error_Number <= 0) Commit_PY_Cache_Entry(*E, i, c, P, Capture);
        Store_Modulus(P, *S);
      }
      if (i_Error_Number > 0) return;
    }
    return;
  }
  Walk_PY_Layer(L, [&](PY_Point& P) {
    Take_Pile_Properties(P);
    Take_Multipliers(P);
    Point_Values S;
    if (!Evaluate_Point(P, S)) return;
    if (P.Mode == PY_Mode::Solve) {
      Store_Modulus(P, S);
    } else {
      Write_Report_Block(P, S);
    }
  });
}

// Depth that enters the ultimate resistance of the equivalent-depth criteria:
// the depth below ground in layer 1 and below a counted rock layer; in deeper
// layers the equivalent depth of the layer top (rd_Equivalent_Top, below the
// ground) plus the depth below the layer top. When layer 1 or 2 ends above the
// pile head (bottom below rd_Above_Head_Bound, such as -1e-8), z -
// XLayerTop(1) whatever the count. The criterion applies its own limits after.
double Resistance_Depth(const PY_Point& P, double rd_Equivalent_Top, double rd_Above_Head_Bound);

// Solve mode. The relative deflection |Y(i) - sm(i)| / ymult.
inline double Relative_Deflection(const PY_Point& P) {
  return std::fabs(Node_Results.Y(P.i) - Pile_Nodes.sm(P.i)) / P.ymult;
}

// Solve mode. Es(i) := rd_Es; with soil movement (UseSoilMovement ONE or ALL)
// also Soil_Force(i) := Distributed_Load(i) + sm(i) Es(i), so the load the
// caller set at the node (conventional or factored) is kept. Without soil
// movement Soil_Force stays as the caller set it.
inline void Store_Soil_Modulus(const PY_Point& P, double rd_Es) {
  Node_Soil_Springs.Es(P.i) = rd_Es;
  if (Analysis_Options.UseSoilMovement_ONE || Analysis_Options.UseSoilMovement_ALL) {
    Node_Soil_Springs.Soil_Force(P.i) =
        Node_Soil_Springs.Distributed_Load(P.i) + Pile_Nodes.sm(P.i) * rd_Es;
  }
}

// Solve mode, for the criteria that never write the soil-force term.
void Store_Soil_Modulus_Only(const PY_Point& P, double rd_Es);

// ---- Report mode: the report block ----


// Two empty lines, the title, one empty line.
void Write_PY_Title(std::string_view Title);

// Parameter lines: the label from column 1, "= " at column 56, the value, and
// for a non-empty unit one blank and the unit. A value that is not a finite
// number is not written: runtime error 88 names the curve of the block
// (layer, depth, direction) and the label.
void Write_PY_Integer_Line(std::string_view Label, int i_Value, int i_Width,
                           std::string_view Unit = {});
void Write_PY_Value_Line(std::string_view Label, double rd_Value, int i_Width, int i_Digits,
                         std::string_view Unit = {});
// The same line with the value in Ew.d, or through Write_Real_Field in w
// columns, for the blocks whose values take those forms; the same check.
void Write_PY_Exponent_Line(std::string_view Label, double rd_Value, int i_Width, int i_Digits,
                            std::string_view Unit = {});
void Write_PY_Real_Field_Line(std::string_view Label, double rd_Value, int i_Width,
                              std::string_view Unit = {});

// A depth in F12.3: feet (internal inches / 12) with "ft" in US runs, metres
// with "m" in SI runs.
void Write_PY_Depth_Line(std::string_view Label, double rd_Depth);

// The three depth lines of every block: "Depth of top of Layer L below pile
// head", "Depth of p-y curve below pile head", "Depth of p-y curve below ground
// surface".
void Write_PY_Depth_Lines(const PY_Point& P);

// "p-multiplier" and "y-multiplier" in F12.d, no unit.
void Write_PY_Multiplier_Lines(const PY_Point& P, int i_Digits);

// A pile width in F12.3: inches with "in" in US runs, millimetres (m x 1000)
// with "mm" in SI runs.
void Write_PY_Width_Line(std::string_view Label, double b);

// "Ground slope angle", "Pile batter angle" and "Effective slope angle"
// (ground slope minus batter) in degrees, F12.3.
void Write_PY_Slope_Angle_Lines();

// "Direction of movement" with "=     Positive" (direction 1) or
// "=     Negative" (direction 2) at column 56; nothing unless the curve is one
// of a (+)/(-) pair.
void Write_PY_Direction_Line(const PY_Point& P);

// The opening lines of a sloping-ground block with the equivalent depth, after
// its title: "Soil Layer Number" (I12), the three depth lines, "Equiv. depth
// of p-y curve below ground surface" (rd_Equivalent_Depth), the slope angle
// lines and the direction line.
void Write_PY_Depth_And_Slope_Lines(const PY_Point& P, double rd_Equivalent_Depth);

// ---- Sloping ground ----

// Deflection of the last solution at vertical depth z (in / m), linear
// between the two solution nodes that bracket z and clamped to the pile, from
// the solution's node spacing (increment length and batter).
double Solution_Deflection_at_Depth(double z);

// The sense in which a sloping-ground criterion takes the pile movement at P:
// in solve mode a value of the sense class of the deflection Y(i) of the last
// solution (P.rd_Direction_Sense: the criteria compare it, never use its
// size); +1 or -1 for the
// (+) and (-) curve of a pair in report mode; otherwise the solution's
// deflection at the output depth.
double PY_Direction_Value(const PY_Point& P);

// Sloping-ground factors of the clay criteria on an effective slope theta
// (ground slope minus batter, radians), t = |theta|: rd_Same = 1/(1 + tan t)
// for movement in the sense of the slope and rd_Opposite =
// 0.70710678119 cos t / cos(pi/4 + t), which is 1/(1 - tan t), against it.
// The second is infinite at 45 degrees and negative beyond: when
// 1 - tan t <= 1e-10, or t is 90 degrees or more (where the tangent no longer
// grows with the angle), the routine raises input error 137 naming layer L
// and returns false.
bool Clay_Sloping_Ground_Factors(int L, double& rd_Same, double& rd_Opposite);

// ---- Report mode: the curve ----

constexpr int PY_CURVE_POINTS = 17;

// The 17 report deflections of a curve and the criterion's p at each, before
// the multipliers (y in in / m, p in lb/in / kN/m).
struct PY_Curve_Points {
  Fixed_Array<double, 1, PY_CURVE_POINTS> y;
  Fixed_Array<double, 1, PY_CURVE_POINTS> p;
};

// The criterion's texts of its plot records.
struct PY_Plot_Texts {
  // "Line 7" tag after "Line 7:  " (and "(+) " / "(-) " for a pair), before
  // the curve number, e.g. "elastic subgrade p-y curve depth (in) , no. p-y
  // points on curve no. ".
  std::string_view Line7_US;
  std::string_view Line7_SI;
  // "Line 8" tag after "Line 8(" and the point number, e.g. "): y(in),
  // p(lb/in), for elastic subgrade".
  std::string_view Line8_US;
  std::string_view Line8_SI;
};

// Writes the curve of point P. To the plot file: the "Line 7" record (output
// depth as stored, 17 points, the direction for a pair, the tag and the curve
// number i, or 2(i - 1) + d for a pair), then per point j the "Line 8" record
// of ymult y_j and pmult p_j. To the report: the table header of the run's
// units, then the same values as rows. The two files take separate lines, so
// a block calls this where its table starts, whatever it wrote before. A
// criterion whose rows take another layout passes its own row writer.
// A point whose y or p (with the multipliers) is not a finite number writes
// nothing of the curve and raises runtime error 88 naming the layer, the
// depth and the point; the walk of the layer then stops.
using PY_Table_Row_Writer = void (*)(double rd_Y, double rd_P);
void Write_PY_Curve(const PY_Point& P, const PY_Plot_Texts& Texts, const PY_Curve_Points& Curve,
                    PY_Table_Row_Writer Write_Row = nullptr);
