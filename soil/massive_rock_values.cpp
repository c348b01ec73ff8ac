// Massive rock values of a layer at depth: Poisson's ratio, intact and rock mass modulus, with their input errors.
#include "soil/massive_rock_values.hpp"

#include <algorithm>
#include <string_view>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "input/unit_labels.hpp"
#include "soil/soil_values.hpp"

namespace {

// Texts of one interpolated value: the number of its three errors (range,
// depth range, value) and their subjects.
struct Layer_Value_Texts {
  // The depth-range error is this number plus 1. The numbers of the value errors are not derived
  // from it; the callers pass them to Report_Bad_Value.
  int i_Out_Of_Range;  // 83 or 87
  std::string_view Subject;  // "Poisson's ratio", "rock mass modulus"
};

std::string_view Length_Label() {
  return Unit_System.Pick("in", "m");
}

void Write_Heading(Output_Unit& Out, int n) {
  Out.Blank_Line().Blank_Line();
  Out.A("***** Input Error No. ").I(n, 0).A(" *****").End_Line().Blank_Line();
}

void Write_Depth_Line(Output_Unit& Out, std::string_view Label, double rd_Depth) {
  Out.A(Label).A(" = ,").F(rd_Depth, 0, 3).X(1).A(Length_Label()).End_Line();
}

// Writes the same text to the report and the runtime message file, then sets i_Error_Number to the
// printed number plus 100, so printed error 83 is 183 to the callers. X is printed as it came in,
// before any clamping.
void Report_Out_Of_Range(const Layer_Value_Texts& T, int L, double Dt, double Db, double X) {
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Output_Unit& Out = *Unit;
    Write_Heading(Out, T.i_Out_Of_Range);
    Out.A("The nodal point depth is out-of-range for ").A(T.Subject).A(" for layer ").I(L, 0)
        .A(".").End_Line().Blank_Line();
    Write_Depth_Line(Out, "Top depth of layer        ", Dt);
    Write_Depth_Line(Out, "Bottom depth of layer     ", Db);
    Write_Depth_Line(Out, "Nodal point depth of layer", X);
    Out.Line_Of("Please revise the input data for this layer.").Blank_Line();
  }
  i_Error_Number = 100 + T.i_Out_Of_Range;
}

void Report_No_Depth_Range(const Layer_Value_Texts& T, int L, double Dt, double Db) {
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Output_Unit& Out = *Unit;
    Write_Heading(Out, T.i_Out_Of_Range + 1);
    Out.A("The depth range for ").A(T.Subject).A(" is less than or equal to zero for layer ")
        .I(L, 0).A(".").End_Line().Blank_Line();
    Write_Depth_Line(Out, "Top depth of layer        ", Dt);
    Write_Depth_Line(Out, "Bottom depth of layer     ", Db);
    Out.Blank_Line().Line_Of("Please revise the input data for this layer.").Blank_Line();
  }
  i_Error_Number = 100 + T.i_Out_Of_Range + 1;
}

// The layer number is appended straight after Problem, so that text has to end in "layer " with
// its blank. n is the printed number; i_Error_Number becomes 100 + n.
void Report_Bad_Value(int n, std::string_view Problem, int L, std::string_view Value_Label,
                      double rd_Value) {
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Output_Unit& Out = *Unit;
    Write_Heading(Out, n);
    Out.A(Problem).I(L, 0).A(".").End_Line().Blank_Line();
    Out.A(Value_Label).E(rd_Value, 10, 3).End_Line();
    Out.Line_Of("Please revise the input data for this layer.").Blank_Line();
  }
  i_Error_Number = 100 + n;
}

// A node a rounding error off the layer's top or bottom point is on it: the
// nodes are placed in the layers with the same tolerance, and its depth may
// miss the point in one unit system and not in the other.
bool Within_Layer_Points(double X, double Dt, double Db) {
  return X >= Dt - SOIL_DEPTH_TOLERANCE && X <= Db + SOIL_DEPTH_TOLERANCE;
}

// Value of column V of layer L at X, after the range tests of T; false after
// an error.
template <typename Column>
bool Layer_Value(const Layer_Value_Texts& T, const Column& V, int L, double X, double& rd_Value) {
  // Set first, so that a caller gets 0 rather than a stale value after either error.
  rd_Value = 0.0;
  const double Dt = Soil_Layer.XSoilPoint(2 * L - 1);
  const double Db = Soil_Layer.XSoilPoint(2 * L);
  // Tested before the thickness: a depth well outside a layer of zero thickness is reported as out
  // of range, and only a depth at its points reaches the second test.
  if (!Within_Layer_Points(X, Dt, Db)) {
    Report_Out_Of_Range(T, L, Dt, Db, X);
    return false;
  }
  if (Db - Dt <= 0.0) {
    Report_No_Depth_Range(T, L, Dt, Db);
    return false;
  }
  // The tolerance only admits the node; the value is then taken at the layer point itself, never
  // extrapolated. The clamp needs Dt <= Db, which the test above has ensured. With 0.2 at 10 and
  // 0.3 at 20, X = 15 gives 0.2 + 5 * 0.1 / 10 = 0.25.
  X = std::clamp(X, Dt, Db);
  rd_Value = V(2 * L - 1) + (X - Dt) * (V(2 * L) - V(2 * L - 1)) / (Db - Dt);
  return true;
}

constexpr Layer_Value_Texts kPoisson{83, "Poisson's ratio"};
constexpr Layer_Value_Texts kRockMass{87, "rock mass modulus"};

}  // namespace

// X comes before L here, the reverse of the two modulus functions, and swapped arguments would
// still compile through implicit conversion. A return of 0 means an error was set, since an
// interpolated value of 0 is itself rejected.
double fn_Poisson_Ratio_at_Depth_X(double X, int L) {
  double nu = 0.0;
  if (!Layer_Value(kPoisson, Soil_Layer.Soil_Poisson, L, X, nu)) return 0.0;
  if (nu <= 0.0) {
    Report_Bad_Value(85, "The interpolated value for Poisson's ratio is less than or equal to zero for layer ",
                     L, "Interpolated value of Poisson's ratio = ", nu);
    return 0.0;
  }
  if (nu > 0.5) {
    Report_Bad_Value(86, "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer ",
                     L, "Interpolated value of Poisson's ratio = ", nu);
    return 0.0;
  }
  return nu;
}

// Does its own range test instead of using Layer_Value: a depth past the bottom or a layer without
// thickness sets i_Error_Number to 99 directly, with no text written and no 100 added.
double fn_Intact_Rock_Modulus_at_Depth_X(int L, double X) {
  const double Dt = Soil_Layer.XSoilPoint(2 * L - 1);
  const double Db = Soil_Layer.XSoilPoint(2 * L);
  if (X > Db + SOIL_DEPTH_TOLERANCE || Db - Dt <= 0.0) {
    i_Error_Number = 99;
    return 0.0;
  }
  // A node a rounding error above the top takes the top value, so the line is not extended upward
  // by that error.
  if (X < Dt && X >= Dt - SOIL_DEPTH_TOLERANCE) X = Dt;
  // Likewise at the bottom: a depth between Db and Db plus the tolerance passed the test and takes
  // the bottom value.
  X = std::min(X, Db);
  const auto& E = Soil_Layer.Soil_Ei;
  return E(2 * L - 1) + (X - Dt) * (E(2 * L) - E(2 * L - 1)) / (Db - Dt);
}

// Unlike Poisson's ratio, a modulus of 0 is accepted, so 0 is returned both for a valid zero and
// after an error; i_Error_Number tells them apart.
double fn_Rock_Mass_Modulus_at_Depth_X(int L, double X) {
  double Em = 0.0;
  if (!Layer_Value(kRockMass, Soil_Layer.Soil_Em, L, X, Em)) return 0.0;
  if (Em < 0.0) {
    Report_Bad_Value(89, "The interpolated value for rock mass modulus is less than zero for layer ", L,
                     "Interpolated value of rock mass modulus = ", Em);
    return 0.0;
  }
  return Em;
}

// Tests nothing itself: the caller decides that both moduli are zero, and this writes the text and
// sets the error.
void Report_No_Rock_Modulus() {
  for (Output_Unit* Unit : {&Report(), &Messages()}) {
    Output_Unit& Out = *Unit;
    Out.Line_Of("**** Input Data Error No. 82 ****").Blank_Line();
    // The two files differ by one comma in this line, so the text is chosen by comparing the
    // unit's address with that of the report.
    Out.Line_Of(Unit == &Report()
                    ? "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "
                    : "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ");
    Out.Line_Of("          for massive rock properties are both equal to zero.").Blank_Line();
    Out.Line_Of("Solution: Correct the input data so that the input data for either Option ");
    Out.Line_Of("          1 or 2 input is valid.");
  }
  i_Error_Number = 182;
}
