// Soft-clay p-y criterion ("SoftClay"): Matlock's curves with the run's default J and the transition-depth rule; its texts.
#include "base/errors.hpp"
#include "soil/py_criteria.hpp"
#include "soil/py_frame.hpp"
#include "soil/soft_clay_criterion.hpp"

namespace {

// Lines between "Pile diameter" and "y_50": unit weight and cohesion in the
// units of computation, with psf and pcf lines too in US runs.
void Write_Soil_Lines(const Soft_Clay_Point& S) {
  const bool b_US = Unit_System.b_US;
  const std::string_view Force = Unit_System.Pick("lb/in", "kN/m");
  Write_PY_Value_Line("Average effective unit weight", S.gamma, 12, 5, Unit_System.Pick("pci", "kN/m3"));
  if (b_US) Write_PY_Value_Line("Average effective unit weight", S.gamma * Unit_System.rd_Input_Unit_Weight_Per_Unit_Weight, 12, 3, "pcf");
  Write_PY_Value_Line("Undrained cohesion", S.c, 12, 3, Unit_System.Pick("psi", "kPa"));
  if (b_US) Write_PY_Value_Line("Undrained cohesion", S.c * Unit_System.rd_Soil_Stress_Per_Stress, 12, 3, "psf");
  Write_PY_Value_Line("Epsilon_50", S.eps50, 12, 4);
  Write_PY_Value_Line("J (default value)", S.J, 12, 4);
  Write_PY_Depth_Line("Transition depth Xr", S.Xr);
  Write_PY_Value_Line("Static pu_s for flat ground", S.rd_pu_Flat, 12, 3, Force);
  Write_PY_Value_Line("Static pu_d for flat ground", S.rd_pu_Deep, 12, 3, Force);
}

// Cyclic report deflection j in multiples of y50: 3 ((j - 1) / 14)^3 to
// j = 15, then 15 and 16.
double Cyclic_Report_Deflection(int j) {
  if (j <= 1) return 0.0;
  if (j == 16) return 15.0;
  if (j >= 17) return 16.0;
  const double r = (j - 1) / 14.0;
  return 3.0 * r * r * r;
}

// Input error 12: the run-message copy names the criterion, the report copy
// does not.
void Write_No_Strength_Lines(Output_Unit& Unit, bool b_Message_File) {
  Write_Lines(Unit, {"**** Input Data Error No. 12 ****", "",
                     "An error was detected that is related to an incompatibility between the input ",
                     "data defining soil layering and soil shear strength values when computing a ",
                     b_Message_File ? "p-y curve using the Matlock soft clay criteria."
                                    : "p-y curve using the soft clay criteria.",
                     "",
                     "Problem:  A negative or zero value of cohesion was input for a soft clay soil.",
                     "",
                     "Solution:  Please check the depth values for soil layering and soil shear ",
                     "strength values and revise the input data.", ""});
}

constexpr PY_Plot_Texts kPlotTexts = {
    "Soft clay p-y curve depth (in), no. p-y points on curve no. ",
    "Soft clay p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for soft clay",
    "): y(m),  p(kN/m),  for soft clay",
};

constexpr Soft_Clay_Variant kSoftClay = {
    .J_Source = Soft_Clay_J_Source::Run_Default,
    .b_Eps50_After_Strength_Checks = false,
    .b_True_Depth_Below_Transition = true,
    .i_No_Eps50_Class_Error = 237,
    .Write_No_Strength_Lines = Write_No_Strength_Lines,
    .No_Strength_Code = "INP00012",
    .i_No_Strength_Error = 112,
    .Not_A_Number_Heading = {"**** Runtime Error No. 33 ****", "**** Runtime Error No. 34 ****"},
    .Not_A_Number_Text =
        {"The default value of soil modulus computed in soft clay is not-a-number for node number ",
         "The computed value of soil modulus computed in soft clay is not-a-number for node number "},
    .i_Not_A_Number_Error = {233, 234},
    .Static_Title = "p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
    .Cyclic_Title = "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading",
    .Write_Soil_Lines = Write_Soil_Lines,
    .Cycles_Unit = "cycles",
    .Static_pu_Label = "Positive-y, static pu",
    .Cyclic_pu_Label = "Positive-y, cyclic pu",
    .Cyclic_Report_Deflection = Cyclic_Report_Deflection,
    // The single curve and the (+)/(-) pair share their tag.
    .Plot_Texts = kPlotTexts,
    .Pair_Plot_Texts = kPlotTexts,
};

}  // namespace

void Compute_PY_Soft_Clay(int L) { Compute_Soft_Clay_Layer(L, kSoftClay); }
