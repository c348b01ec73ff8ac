// Reader of the SOIL LAYERS block: layer records, property records by soil code, user p-y curves.
#include "input/soil_reader.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/block_reading.hpp"
#include "input/soil_code_traits.hpp"
#include "input/soil_records.hpp"

namespace {


// Input error 61: layer 1 has its top above the pile head and its bottom not below it.
void Report_Top_Layer_Error() {
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Write_Lines(
        *Unit,
        {"", "**** INPUT ERROR NO. 61 ****", "",
         "There is an error in the definition of the depth range for the top soil layer.",
         "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
         "          This may cause the algorithm  for layering correction to p-y curves to ",
         "          generate incorrect p-y curves for layers below the top layer.",
         "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
         "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
         "          head is correctly generated with the correct vertical thickness for the top layer. ",
         "          One way to correct the input data is to combine the upper soil layers into a single ",
         "          layer with an effective unit weight that results in the correct effective stress ",
         "          at the pile head and to extend the upper layer to just below the top of the pile.",
         ""});
  }
  Report_Error("INP00061", 161);
}

// The layer depths read must go down the pile: a bottom above its own top is
// input error 137. A top above the bottom of the layer before is rounding of
// the writer (the profile is made contiguous after reading: that top becomes
// the bottom above), unless the bottom is also above it, which leaves the
// layer no thickness at all.
bool Check_Layer_Depths(int L, double rd_Top, double rd_Bottom) {
  const std::string Layer = "SOIL LAYERS block, layer " + std::to_string(L) + ": ";
  if (rd_Bottom < rd_Top) {
    Raise_Input_Error(ERROR_INPUT_INCONSISTENT,
                      Layer + "the bottom depth " + Value_Text(rd_Bottom) +
                          " lies above the top depth " + Value_Text(rd_Top) + ".");
    return false;
  }
  if (L > 1 && rd_Bottom < Soil_Layer.XLayerBottom(L - 1)) {
    Raise_Input_Error(ERROR_INPUT_INCONSISTENT,
                      Layer + "the bottom depth " + Value_Text(rd_Bottom) +
                          " lies above the bottom depth " +
                          Value_Text(Soil_Layer.XLayerBottom(L - 1)) + " of layer " +
                          std::to_string(L - 1) + ", where the layer begins.");
    return false;
  }
  return true;
}

// The unit weight just read at the top (point 2L - 1) or bottom (point 2L) of
// layer L: a negative one makes the overburden stress, and with it every
// resistance that grows with it, meaningless (input error 132). `Record` is
// "properties" or "p-y curve".
bool Check_Unit_Weight(int L, bool b_Top, std::string_view Record) {
  const double rd_Weight = Soil_Layer.Soil_Unit_Weight(b_Top ? 2 * L - 1 : 2 * L);
  if (!(rd_Weight < 0.0)) return true;
  Raise_Value_Out_Of_Range("SOIL LAYERS block, layer " + std::to_string(L) +
                               (b_Top ? ", top " : ", bottom ") + std::string(Record) +
                               ", unit weight",
                           rd_Weight, "the unit weight cannot be negative.");
  return false;
}

// The friction angle just read at the top (point 2L - 1) or bottom (point 2L)
// of layer L, when its code reads one: at 90 degrees or more the tangents of
// the sand wedge and of the active and passive coefficients change sign or
// grow without bound, so the curves and the layering correction would give
// numbers without meaning (input error 39, stored as 139). Degrees in both
// unit systems.
constexpr double FRICTION_ANGLE_LIMIT = 90.0;  // degrees, refused from here up

bool Check_Friction_Angle(int L, bool b_Top, std::span<const Soil_Property_Value> Values) {
  const bool b_Reads_Phi = std::any_of(Values.begin(), Values.end(), [](const Soil_Property_Value& V) {
    return V.Real == &Soil_Layer_Record::Soil_Phi;
  });
  if (!b_Reads_Phi) return true;
  const double rd_Phi = Soil_Layer.Soil_Phi(b_Top ? 2 * L - 1 : 2 * L);
  if (rd_Phi < FRICTION_ANGLE_LIMIT) return true;
  Raise_Input_Error(ERROR_INPUT_FRICTION_ANGLE,
                    "SOIL LAYERS block, layer " + std::to_string(L) + " (" +
                        std::string(Run_State.Soil_Code_Table(Soil_Layer.i_SoilLayer_py_Type(L)).Trimmed()) +
                        (b_Top ? "), top" : "), bottom") + " properties: friction angle = " +
                        Value_Text(rd_Phi) + " degrees; it must be below 90 degrees.");
  return false;
}

// The top (point 2L - 1) or bottom (point 2L) property record of layer L.
bool Read_Property_Record(int L, bool b_Top, std::span<const Soil_Property_Value> Values) {
  const int j = b_Top ? 2 * L - 1 : 2 * L;
  Input_Record Record(b_Top ? "SOIL LAYERS block, top properties of layer"
                            : "SOIL LAYERS block, bottom properties of layer",
                      L);
  for (const Soil_Property_Value& V : Values) {
    if (V.Real != nullptr) {
      Record.Real((Soil_Layer.*V.Real)(j));
    } else if (V.Integer != nullptr) {
      Record.Integer((Soil_Layer.*V.Integer)(j));
    } else {
      Record.Real(b_Top ? Soil_Layer.Soil_k_Top(L) : Soil_Layer.Soil_k_Bottom(L));
    }
  }
  return Record.Ok() && Check_Unit_Weight(L, b_Top, "properties") &&
         Check_Friction_Angle(L, b_Top, Values);
}

// The values a layer of the code has once (a massive-rock layer's rock type
// and GSI): its bottom point takes those of its top.
void Take_Top_Values_For_Layer(int L, std::span<const Soil_Property_Value> Values) {
  for (const Soil_Property_Value& V : Values) {
    if (V.Real != nullptr) (Soil_Layer.*V.Real)(2 * L) = (Soil_Layer.*V.Real)(2 * L - 1);
    if (V.Integer != nullptr) (Soil_Layer.*V.Integer)(2 * L) = (Soil_Layer.*V.Integer)(2 * L - 1);
  }
}

// The top (curve 2L - 1) or bottom (curve 2L) p-y curve of a "User p-y" layer:
// the record (unit weight, point count), then one record (y, p) per point.
bool Read_User_Curve(int L, bool b_Top) {
  const int j = b_Top ? 2 * L - 1 : 2 * L;
  User_PY_Curve.rd_Curve_Depth(j) = Soil_Layer.XSoilPoint(j);
  const std::string Curve = "SOIL LAYERS block, layer " + std::to_string(L) +
                            (b_Top ? ", top p-y curve" : ", bottom p-y curve");
  int i_Points = 0;  // a record ended by a slash reads no point
  Input_Record Head(Curve);
  if (!Head.Real(Soil_Layer.Soil_Unit_Weight(j)).Integer(i_Points).Ok()) return false;
  if (!Check_Unit_Weight(L, b_Top, "p-y curve")) return false;
  if (!Check_Count(i_Points, MAX_USER_PY_POINTS, Curve + ", number of points")) return false;
  User_PY_Curve.i_Number_of_Points(j) = i_Points;
  const std::string Point = Curve + ", point";
  for (int k = 1; k <= i_Points; ++k) {
    Input_Record Record(Point, k);
    if (!Record.Real(User_PY_Curve.rd_Y(j)(k)).Real(User_PY_Curve.rd_P(j)(k)).Ok()) return false;
  }
  return true;
}

// Layer L: its layer record, checks, and its property records.
bool Read_Layer(int L) {
  int i_Code = 0;  // outside 1..18: a record ended by a slash is an invalid code
  double rd_Top = 0.0;
  double rd_Bottom = 0.0;
  Input_Record Record("SOIL LAYERS block, layer record of layer", L);
  if (!Record.Integer(i_Code).Real(rd_Top).Real(rd_Bottom).Ok()) return false;
  if (L == 1 && rd_Top < 0.0 && rd_Bottom <= 0.0) {
    Report_Top_Layer_Error();
    return false;
  }
  if (i_Code < 1 || i_Code > SOIL_CODES_IN_USE) {
    Raise_Invalid_Code("SOIL LAYERS block, soil code of layer", L, i_Code);
    return false;
  }
  if (!Check_Layer_Depths(L, rd_Top, rd_Bottom)) return false;
  Soil_Layer.i_SoilLayer_py_Type(L) = i_Code;
  Soil_Layer.XLayerTop(L) = rd_Top;
  Soil_Layer.XLayerBottom(L) = rd_Bottom;
  // The point depths ascend: a top above the layer before is taken at its bottom.
  const double rd_Point_Top = L > 1 ? std::max(rd_Top, Soil_Layer.XLayerBottom(L - 1)) : rd_Top;
  Soil_Layer.XSoilPoint(2 * L - 1) = rd_Point_Top;
  Soil_Layer.XSoilPoint(2 * L) = rd_Bottom;
  Soil_Layer.XUnitWeightPoint(2 * L - 1) = rd_Point_Top;
  Soil_Layer.XUnitWeightPoint(2 * L) = rd_Bottom;

  // Each code's property records are those of its row; "User p-y" reads its
  // curves instead, "Frz Soil" reads nothing.
  const Soil_Code_Traits& Row = Soil_Code_Row(i_Code);
  if (Row.Class == Soil_Class::User) {
    if (!Read_User_Curve(L, true) || !Read_User_Curve(L, false)) return false;
  } else if (!Row.Property_Records.empty()) {
    if (!Read_Property_Record(L, true, Row.Property_Records)) return false;
    if (!Read_Property_Record(L, false, Row.Property_Records)) return false;
  }
  Take_Top_Values_For_Layer(L, Row.Top_Values_For_Layer);
  return true;
}

}  // namespace

void Read_Soil_Layers() {
  Messages().Line_Of("Reading soil layering data");
  int i_Layers = 0;
  Input_Record Count_Record("SOIL LAYERS block, number of layers");
  if (!Count_Record.Integer(i_Layers).Ok()) return;
  if (!Check_Count(i_Layers, MAX_LAYERS, "SOIL LAYERS block, number of layers")) return;
  int i_Points = 0;
  for (int L = 1; L <= i_Layers; ++L) {
    if (!Read_Layer(L)) return;
    i_Points += 2;
  }
  Soil_Layer.i_Number_of_Soil_Points = i_Points;
  Soil_Layer.i_Number_of_Unit_Weight_Points = i_Points;
  Soil_Layer.i_Number_of_Layers = i_Points / 2;
  Soil_Layer.XGroundSurface = Soil_Layer.XLayerTop(1);
}
