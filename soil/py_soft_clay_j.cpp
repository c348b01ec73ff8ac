// Soft-clay-with-J p-y criterion ("SoftClyJ"): the soft-clay curves with the J of the soil profile and no transition-depth rule; its texts.
#include "base/errors.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/soft_clay_criterion.hpp"

namespace {

// Lines between "Pile diameter" and "y_50": unit weight and cohesion in pcf
// and psf in US runs.
void Write_Soil_Lines(const Soft_Clay_Point& S) {
  const std::string_view Force = Unit_System.Pick("lb/in", "kN/m");
  Write_PY_Value_Line("Average effective unit weight", S.gamma * Unit_System.rd_Input_Unit_Weight_Per_Unit_Weight, 12, 5,
                      Unit_System.Pick("pcf", "kN/m3"));
  Write_PY_Value_Line("Undrained cohesion", S.c * Unit_System.rd_Soil_Stress_Per_Stress, 12, 3,
                      Unit_System.Pick("psf", "kPa"));
  Write_PY_Value_Line("Epsilon_50", S.eps50, 12, 3);
  Write_PY_Value_Line("J parameter", S.J, 12, 3);
  Write_PY_Value_Line("pu_s", S.rd_pu_Flat, 12, 3, Force);
  Write_PY_Value_Line("pu_d", S.rd_pu_Deep, 12, 3, Force);
}

// Cyclic report deflections in multiples of y50.
constexpr double CYCLIC_REPORT_Y[PY_CURVE_POINTS] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4,  0.5,  0.6, 0.8,
                                                     1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};

double Cyclic_Report_Deflection(int j) { return CYCLIC_REPORT_Y[j - 1]; }

// Input error 71, the same in the run-message file and the report.
void Write_No_Strength_Lines(Output_Unit& Unit, bool) {
  Write_Lines(Unit, {"**** Input Data Error No. 71 ****", "",
                     "An error was detected that is related to an incompatibility between the input ",
                     "data defining soil layering and soil shear strength values when computing a ",
                     "p-y curve using the API soft clay criteria.",
                     "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
                     "Solution: Please compare the depth values for soil layering and soil shear ",
                     "          strength values and revise the input data.", ""});
}

constexpr Soft_Clay_Variant kSoftClayWithJ = {
    .J_Source = Soft_Clay_J_Source::Soil_Profile,
    .b_Eps50_After_Strength_Checks = true,
    // The equivalent depth holds through the whole layer; Xr only shapes the
    // cyclic curve.
    .b_True_Depth_Below_Transition = false,
    .i_No_Eps50_Class_Error = 238,
    .Write_No_Strength_Lines = Write_No_Strength_Lines,
    .No_Strength_Code = "INP00071",
    .i_No_Strength_Error = 171,
    .Not_A_Number_Heading = {"**** Runtime Error No. 35 ****", "**** Runtime Error No 36. ****"},
    .Not_A_Number_Text =
        {"The default value of soil modulus computed in API soft clay is not-a-number for node number ",
         "The computed value of soil modulus computed in API soft clay is not-a-number for node number "},
    .i_Not_A_Number_Error = {235, 236},
    .Static_Title = "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
    .Cyclic_Title = "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading",
    .Write_Soil_Lines = Write_Soil_Lines,
    .Cycles_Unit = "",
    .Static_pu_Label = "pu_static",
    .Cyclic_pu_Label = "pu_cyclic",
    .Cyclic_Report_Deflection = Cyclic_Report_Deflection,
    // The single curve of a level pile and the (+)/(-) pair differ in their tag.
    .Plot_Texts = {"API soft clay p-y curve depth (in), no. points on p-y curve no. ",
                   "API soft clay p-y curve depth (m), no. points on p-y curve no. ",
                   "): y(in), p(lb/in), for API soft clay", "): y(m),  p(kN/m),  for API soft clay"},
    .Pair_Plot_Texts = {"API soft clay p-y curve depth (in), no. p-y points on curve no. ",
                        "API soft clay p-y curve depth (m), no. p-y points on curve no. ",
                        "): y(in), p(lb/in), for API soft clay",
                        "): y(m),  p(kN/m),  for API soft clay"},
};

}  // namespace

void Compute_PY_Soft_Clay_With_J(int L) { Compute_Soft_Clay_Layer(L, kSoftClayWithJ); }
