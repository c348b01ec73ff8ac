// Shared frame of the p-y criteria: point positions, soil-force term, parameter lines and the 17-point curve.
#include "soil/py_frame.hpp"

#include "base/plot_records.hpp"

#include <cmath>
#include <string>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/math_constants.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/block_reading.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "model/pile_properties.hpp"
#include "model/pile_state.hpp"
#include "soil/soil_values.hpp"

namespace {

constexpr int PY_VALUE_COLUMN = 56;  // column of "= " in every parameter line

void Begin_Parameter_Line(std::string_view Label) {
  Report().A(Label).T(PY_VALUE_COLUMN).A("= ");
}

void End_Parameter_Line(std::string_view Unit) {
  if (!Unit.empty()) Report().X(1).A(Unit);
  Report().End_Line();
}

// The "Line 7" plot record of point P.
void Write_PY_Line7_Record(const PY_Point& P, const PY_Plot_Texts& Texts) {
  Plot_Record Record;
  Record.E15(PY_Output_Depth.rd_PY_Output_Depth(P.i)).I5(PY_CURVE_POINTS);
  int i_Curve = P.i;
  if (P.b_Two_Directions) {
    Record.I5(P.i_Direction);
    i_Curve = 2 * (P.i - 1) + P.i_Direction;
  }
  Record.Tag("Line 7:  ");
  if (P.b_Two_Directions) Record.Tag(P.i_Direction == 1 ? "(+) " : "(-) ");
  Record.Tag(Unit_System.Pick(Texts.Line7_US, Texts.Line7_SI)).Tag_Number(i_Curve);
  Record.End();
}

// Per point j the report row and the "Line 8" record.
void Write_PY_Curve_Rows(const PY_Point& P, const PY_Plot_Texts& Texts,
                         const PY_Curve_Points& Curve, PY_Table_Row_Writer Write_Row) {
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) {
    const double rd_Y = P.ymult * Curve.y(j);
    const double rd_P = P.pmult * Curve.p(j);
    Write_Row(rd_Y, rd_P);
    Plot_Record().E15(rd_Y).E15(rd_P).Tag("Line 8(").Tag_Number(j)
        .Tag(Unit_System.Pick(Texts.Line8_US, Texts.Line8_SI)).End();
  }
}

// "p-y curve of soil layer L at a depth of X ft" (and "(+)" or "(-)" for a
// pair): the curve whose block is being written.
std::string Report_Curve_Text() {
  const Soil_Run_State_Record& S = Soil_Run_State;
  std::string Where = "p-y curve of soil layer " + std::to_string(S.i_Report_Curve_Layer) +
                      " at a depth of ";
  Where += Format_Shortest(S.rd_Report_Curve_Depth / Unit_System.rd_Length_Per_Input_Length,
                           Run_Decimal_Symbol());
  Where += Unit_System.Pick(" ft", " m");
  if (S.i_Report_Curve_Direction != 0) Where += S.i_Report_Curve_Direction == 1 ? " (+)" : " (-)";
  return Where;
}

// Every point of the curve as written (y and p with their multipliers) is a
// finite number; otherwise runtime error 88 names the curve, the point and
// the value, and nothing of the curve is written.
bool Check_PY_Curve_Finite(const PY_Point& P, const PY_Curve_Points& Curve) {
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) {
    const double rd_Values[2] = {P.ymult * Curve.y(j), P.pmult * Curve.p(j)};
    for (int k = 0; k < 2; ++k) {
      if (std::isfinite(rd_Values[k])) continue;
      Raise_Result_Not_Finite(Report_Curve_Text(), k == 0 ? "deflection y" : "soil resistance p",
                              "point " + std::to_string(j), rd_Values[k]);
      return false;
    }
  }
  return true;
}

// A parameter line whose value Write_Value writes: not written when the value
// is not a finite number, and runtime error 88 names the curve of the block
// and the label.
template <typename Write_Value>
void Write_Checked_Parameter_Line(std::string_view Label, double rd_Value, std::string_view Unit,
                                  Write_Value&& Write) {
  if (!std::isfinite(rd_Value)) {
    Raise_Result_Not_Finite(Report_Curve_Text(), Label, "", rd_Value);
    return;
  }
  Begin_Parameter_Line(Label);
  Write();
  End_Parameter_Line(Unit);
}

}  // namespace

PY_Mode Current_PY_Mode() { return Soil_Run_State.Mode; }

void Begin_PY_Point(int L, int i, PY_Mode Mode, int i_Direction, bool b_Two_Directions,
                    PY_Point& P) {
  P.L = L;
  P.i = i;
  P.Mode = Mode;
  P.i_Direction = i_Direction;
  P.b_Two_Directions = b_Two_Directions;
  const bool b_Solve = Mode == PY_Mode::Solve;
  P.x = b_Solve ? Pile_Nodes.X(i) : Soil_Run_State.rd_Report_Depth_Along_Pile(i);
  P.z = b_Solve ? Pile_Nodes.Z(i) : Soil_Run_State.rd_Report_Depth(i);
  P.rd_Depth_Below_Ground = P.z - Soil_Layer.XGroundSurface;
  if (!b_Solve) {
    Soil_Run_State.i_Report_Curve_Layer = L;
    Soil_Run_State.rd_Report_Curve_Depth = P.z;
    Soil_Run_State.i_Report_Curve_Direction = b_Two_Directions ? i_Direction : 0;
  }
  P.b = 0.0;
  P.pmult = 1.0;
  P.ymult = 1.0;
  P.rd_Direction_Sense = 0.0;
  if (b_Solve) PY_Sense_Class(Node_Results.Y(i), P.rd_Direction_Sense);
}

void Take_Pile_Properties(PY_Point& P) {
  Get_Pile_Properties_at_Depth_X(P.x);
  P.b = Pile_Properties_at_Depth.rd_Width;
  Soil_Run_State.rd_Pile_Diameter = P.b;
}

void Take_Multipliers(PY_Point& P) {
  P.pmult = fn_p_Multiplier_at_Depth_X(P.z);
  P.ymult = fn_y_Multiplier_at_Depth_X(P.z);
}

double Resistance_Depth(const PY_Point& P, double rd_Equivalent_Top, double rd_Above_Head_Bound) {
  if (P.L == 1) return P.rd_Depth_Below_Ground;
  double rd_Depth = P.rd_Depth_Below_Ground;
  // Above every counted rock layer the layer continues the depth of the
  // layers above it; below one, the true depth governs.
  if (Soil_Run_State.i_Rock_Layer_Count == 0)
    rd_Depth = rd_Equivalent_Top + (P.z - Soil_Layer.XLayerTop(P.L));
  const bool b_Layer_2 = Soil_Layer.i_Number_of_Layers >= 2;
  if (Soil_Layer.XLayerBottom(1) < rd_Above_Head_Bound ||
      (b_Layer_2 && Soil_Layer.XLayerBottom(2) < rd_Above_Head_Bound))
    rd_Depth = P.z - Soil_Layer.XLayerTop(1);
  return rd_Depth;
}

void Store_Soil_Modulus_Only(const PY_Point& P, double rd_Es) { Node_Soil_Springs.Es(P.i) = rd_Es; }

void Write_PY_Title(std::string_view Title) {
  Output_Unit& Out = Report();
  Out.Blank_Line();
  Out.Blank_Line();
  Out.Line_Of(Title);
  Out.Blank_Line();
}

void Write_PY_Integer_Line(std::string_view Label, int i_Value, int i_Width,
                           std::string_view Unit) {
  Begin_Parameter_Line(Label);
  Report().I(i_Value, i_Width);
  End_Parameter_Line(Unit);
}

void Write_PY_Value_Line(std::string_view Label, double rd_Value, int i_Width, int i_Digits,
                         std::string_view Unit) {
  Write_Checked_Parameter_Line(Label, rd_Value, Unit,
                               [&] { Report().F(rd_Value, i_Width, i_Digits); });
}

void Write_PY_Exponent_Line(std::string_view Label, double rd_Value, int i_Width, int i_Digits,
                            std::string_view Unit) {
  Write_Checked_Parameter_Line(Label, rd_Value, Unit,
                               [&] { Report().E(rd_Value, i_Width, i_Digits); });
}

void Write_PY_Real_Field_Line(std::string_view Label, double rd_Value, int i_Width,
                              std::string_view Unit) {
  Write_Checked_Parameter_Line(Label, rd_Value, Unit,
                               [&] { Write_Real_Field(rd_Value, i_Width); });
}

void Write_PY_Depth_Line(std::string_view Label, double rd_Depth) {
  Write_PY_Value_Line(Label, rd_Depth / Unit_System.rd_Length_Per_Input_Length, 12, 3,
                      Unit_System.Pick("ft", "m"));
}

void Write_PY_Depth_Lines(const PY_Point& P) {
  Write_PY_Depth_Line("Depth of top of Layer " + std::to_string(P.L) + " below pile head",
                      Soil_Layer.XLayerTop(P.L));
  Write_PY_Depth_Line("Depth of p-y curve below pile head", P.z);
  Write_PY_Depth_Line("Depth of p-y curve below ground surface", P.rd_Depth_Below_Ground);
}

void Write_PY_Multiplier_Lines(const PY_Point& P, int i_Digits) {
  Write_PY_Value_Line("p-multiplier", P.pmult, 12, i_Digits);
  Write_PY_Value_Line("y-multiplier", P.ymult, 12, i_Digits);
}

void Write_PY_Width_Line(std::string_view Label, double b) {
  Write_PY_Value_Line(Label, b * Unit_System.rd_Small_Length_Per_Length, 12, 3,
                      Unit_System.Pick("in", "mm"));
}

void Write_PY_Slope_Angle_Lines() {
  const Pile_Batter_And_Slope_Record& S = Pile_Batter_And_Slope;
  Write_PY_Value_Line("Ground slope angle", S.rd_Ground_Slope_Angle * DEGREES_PER_RADIAN, 12, 3,
                      "degrees");
  Write_PY_Value_Line("Pile batter angle", S.rd_Pile_Batter_Angle * DEGREES_PER_RADIAN, 12, 3,
                      "degrees");
  Write_PY_Value_Line("Effective slope angle", S.rd_Slope_Minus_Batter * DEGREES_PER_RADIAN, 12,
                      3, "degrees");
}

void Write_PY_Direction_Line(const PY_Point& P) {
  if (!P.b_Two_Directions) return;
  Report().A("Direction of movement").T(PY_VALUE_COLUMN)
      .A(P.i_Direction == 1 ? "=     Positive" : "=     Negative").End_Line();
}

void Write_PY_Depth_And_Slope_Lines(const PY_Point& P, double rd_Equivalent_Depth) {
  Write_PY_Integer_Line("Soil Layer Number", P.L, 12);
  Write_PY_Depth_Lines(P);
  Write_PY_Depth_Line("Equiv. depth of p-y curve below ground surface", rd_Equivalent_Depth);
  Write_PY_Slope_Angle_Lines();
  Write_PY_Direction_Line(P);
}

double Solution_Deflection_at_Depth(double z) {
  const int n = Pile_Nodes.i_Number_of_Nodes;
  // Vertical spacing of the solution nodes: node k lies at (k - 1) h cos(batter).
  const double rd_Spacing =
      Pile_Nodes.rd_Increment_Length * std::cos(Pile_Batter_And_Slope.rd_Pile_Batter_Angle);
  if (n < 2 || !(rd_Spacing > 0.0)) return Node_Results.Y(1);
  double s = z / rd_Spacing;  // node intervals below the head
  if (!(s > 0.0)) return Node_Results.Y(1);
  if (s >= n - 1) return Node_Results.Y(n);
  const int k = static_cast<int>(s) + 1;  // upper node of the bracketing pair
  const double rd_Fraction = s - (k - 1);
  return Node_Results.Y(k) + rd_Fraction * (Node_Results.Y(k + 1) - Node_Results.Y(k));
}

double PY_Direction_Value(const PY_Point& P) {
  if (P.Mode == PY_Mode::Solve) {
    Note_PY_Direction_Read();
    return P.rd_Direction_Sense;
  }
  if (P.b_Two_Directions) return P.i_Direction == 1 ? 1.0 : -1.0;
  return Solution_Deflection_at_Depth(P.z);
}

bool Clay_Sloping_Ground_Factors(int L, double& rd_Same, double& rd_Opposite) {
  const double t = std::fabs(Pile_Batter_And_Slope.rd_Slope_Minus_Batter);
  rd_Same = 1.0 / (1.0 + std::tan(t));
  rd_Opposite = 0.70710678119 * std::cos(t) / std::cos(Pi / 4.0 + t);
  // At 45 degrees the angle converted to radians leaves 1 - tan t near 1e-16,
  // so the bound sits well above rounding. The tangent measures the angle
  // only below 90 degrees: beyond, it falls back through 0 and repeats every
  // 180 degrees, so a slope and a batter of opposite signs that add up to 90
  // degrees or more are refused by their size.
  const bool b_Tangent_Below_Limit = 1.0 - std::tan(t) > 1.0e-10;
  if (t < RIGHT_ANGLE && b_Tangent_Below_Limit) return true;
  std::string Detail = "Soil layer " + std::to_string(L) + " (";
  Detail += Run_State.Soil_Code_Table(Soil_Layer.i_SoilLayer_py_Type(L)).Trimmed();
  Detail += "): the effective slope angle (ground slope minus pile batter) of ";
  Detail += Format_F(t * 180.0 / Pi, 0, 3, Run_Decimal_Symbol());
  Detail += b_Tangent_Below_Limit
                ? " degrees is 90 degrees or more in size; it must be below 45 degrees."
                : " degrees gives a clay sloping-ground factor 1/(1 - tan) that is not finite and "
                  "positive; it must be below 45 degrees.";
  Raise_Input_Error(ERROR_INPUT_INCONSISTENT, Detail);
  return false;
}

void Write_PY_Curve(const PY_Point& P, const PY_Plot_Texts& Texts, const PY_Curve_Points& Curve,
                    PY_Table_Row_Writer Write_Row) {
  // A parameter line of the block may have raised the error already.
  if (i_Error_Number > 0 || !Check_PY_Curve_Finite(P, Curve)) return;
  Write_PY_Line7_Record(P, Texts);
  Write_PY_Table_Header(Unit_System.i_Units);
  Write_PY_Curve_Rows(P, Texts, Curve, Write_Row != nullptr ? Write_Row : Write_PY_Table_Row);
}
