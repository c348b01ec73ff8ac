// Shared frame of the p-y criteria: point positions, soil-force term, parameter lines and the 17-point curve.
#include "soil/py_frame.hpp"

#include <cmath>

#include "engine/pile_properties.hpp"
#include "engine/pile_state.hpp"
#include "engine/report_lines.hpp"
#include "engine/run_files.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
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

}  // namespace

PY_Mode Current_PY_Mode() {
  return Analysis_Options.PrintPYCurves != 0 ? PY_Mode::Report : PY_Mode::Solve;
}

void Begin_PY_Point(int L, int i, PY_Mode Mode, int i_Direction, bool b_Two_Directions,
                    PY_Point& P) {
  P.L = L;
  P.i = i;
  P.Mode = Mode;
  P.i_Direction = i_Direction;
  P.b_Two_Directions = b_Two_Directions;
  P.x = Pile_Nodes.X(i);
  P.z = Mode == PY_Mode::Solve ? Pile_Nodes.Z(i) : Soil_Run_State.rd_Report_Depth(i);
  P.rd_Depth_Below_Ground = P.z - Soil_Layer.XGroundSurface;
  P.b = 0.0;
  P.pmult = 1.0;
  P.ymult = 1.0;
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

double Relative_Deflection(const PY_Point& P) {
  return std::fabs(Node_Results.Y(P.i) - Pile_Nodes.sm(P.i)) / P.ymult;
}

void Store_Soil_Modulus(const PY_Point& P, double rd_Es) {
  Node_Soil_Springs.Es(P.i) = rd_Es;
  if (Analysis_Options.UseSoilMovement_ONE || Analysis_Options.UseSoilMovement_ALL) {
    Node_Soil_Springs.Soil_Force(P.i) =
        Node_Soil_Springs.Distributed_Load(P.i) + Pile_Nodes.sm(P.i) * rd_Es;
  }
}

void Store_Soil_Modulus_Only(const PY_Point& P, double rd_Es) { Node_Soil_Springs.Es(P.i) = rd_Es; }

bool PY_Run_Is_US() { return Analysis_Options.IUNITS == UNITS_US; }

std::string_view PY_Unit(std::string_view US, std::string_view SI) {
  return PY_Run_Is_US() ? US : SI;
}

void Write_PY_Title(std::string_view Title) {
  Output_Unit& Out = Report();
  Out.Blank_Line();
  Out.Blank_Line();
  Out.Line_Of(Title);
  Out.Blank_Line();
}

void Write_PY_Integer_Line(std::string_view Label, int i_Value, int i_Width) {
  Begin_Parameter_Line(Label);
  Report().I(i_Value, i_Width);
  End_Parameter_Line({});
}

void Write_PY_Value_Line(std::string_view Label, double rd_Value, int i_Width, int i_Digits,
                         std::string_view Unit) {
  Begin_Parameter_Line(Label);
  Report().F(rd_Value, i_Width, i_Digits);
  End_Parameter_Line(Unit);
}

void Write_PY_Depth_Line(std::string_view Label, double rd_Depth) {
  if (PY_Run_Is_US()) {
    Write_PY_Value_Line(Label, rd_Depth / 12.0, 12, 3, "ft");
  } else {
    Write_PY_Value_Line(Label, rd_Depth, 12, 3, "m");
  }
}

void Write_PY_Depth_Lines(const PY_Point& P) {
  Output_Unit& Out = Report();
  Out.A("Depth of top of Layer ").I(P.L, 0).A(" below pile head").T(PY_VALUE_COLUMN).A("= ");
  const double rd_Top = Soil_Layer.XLayerTop(P.L);
  Out.F(PY_Run_Is_US() ? rd_Top / 12.0 : rd_Top, 12, 3);
  End_Parameter_Line(PY_Unit("ft", "m"));
  Write_PY_Depth_Line("Depth of p-y curve below pile head", P.z);
  Write_PY_Depth_Line("Depth of p-y curve below ground surface", P.rd_Depth_Below_Ground);
}

void Write_PY_Multiplier_Lines(const PY_Point& P, int i_Digits) {
  Write_PY_Value_Line("p-multiplier", P.pmult, 12, i_Digits);
  Write_PY_Value_Line("y-multiplier", P.ymult, 12, i_Digits);
}

void Write_PY_Curve(const PY_Point& P, const PY_Plot_Texts& Texts, const PY_Curve_Points& Curve) {
  const bool b_US = PY_Run_Is_US();
  Output_Unit& Plot_File = Plot();
  Plot_File.E(PY_Output_Depth.rd_PY_Output_Depth(P.i), 15, 7).I(PY_CURVE_POINTS, 5);
  int i_Curve = P.i;
  if (P.b_Two_Directions) {
    Plot_File.I(P.i_Direction, 5);
    i_Curve = 2 * (P.i - 1) + P.i_Direction;
  }
  Plot_File.T(105).A("Line 7:  ");
  if (P.b_Two_Directions) Plot_File.A(P.i_Direction == 1 ? "(+) " : "(-) ");
  Plot_File.A(b_US ? Texts.Line7_US : Texts.Line7_SI).I(i_Curve, 0).End_Line();

  Write_PY_Table_Header(Analysis_Options.IUNITS);
  for (int j = 1; j <= PY_CURVE_POINTS; ++j) {
    const double rd_Y = P.ymult * Curve.y(j);
    const double rd_P = P.pmult * Curve.p(j);
    Write_PY_Table_Row(rd_Y, rd_P);
    Plot_File.E(rd_Y, 15, 7).E(rd_P, 15, 7).T(105).A("Line 8(").I(j, 0)
        .A(b_US ? Texts.Line8_US : Texts.Line8_SI).End_Line();
  }
}
