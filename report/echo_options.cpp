// Program options echo: the OPTIONS block and the default convergence tolerance.
#include <string_view>

#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "report/input_echo_parts.hpp"

namespace {

// Echoes the options that matter to a lateral analysis; Print_Program_Options leaves it out for a
// run that computes bending properties alone. Options that are not selected mostly get a line of
// their own, so the report also documents what was left out.
void Write_Analysis_Controls() {
  const Analysis_Options_Record& O = Analysis_Options;
  Output_Unit& Out = Report();
  const std::string_view Length = Trimmed(Unit_Labels.Unit_Length);
  Out.Line_Of("Analysis Control Options:");
  Write_Integer_Value_Line(" - Maximum number of iterations allowed", O.IterationsLimit, 12);
  // The tolerance is shown as entered: Reset_Unset_Tolerance runs later, so an unset one appears
  // here as 0 and its replacement in the note after the output options. It needs the exponent
  // form, because 0.000001 with the four fixed decimals of the deflection limit below would read
  // 0.0000.
  Out.A(" - Deflection tolerance for convergence")
      .T(VALUE_COLUMN)
      .A("= ")
      .E(O.ConvergenceTolerance, 12, 4)
      .X(1)
      .A(Length)
      .End_Line();
  Out.A(" - Maximum allowable deflection")
      .T(VALUE_COLUMN)
      .A("= ")
      .F(O.MaxDeflectionLimit, 12, 4)
      .X(1)
      .A(Length)
      .End_Line();
  Write_Integer_Value_Line(" - Number of pile increments", O.NumberPileIncrements, 12);
  Out.Blank_Line();

  Out.Line_Of("Loading Type and Number of Cycles of Loading:");
  // Loading is true for cyclic loading. The cycle count is stored as a real number and shown as a
  // whole one.
  if (O.Loading) {
    Out.Line_Of(" - Cyclic loading specified");
    Out.A(" - Number of cycles of loading")
        .T(VALUE_COLUMN)
        .A("= ")
        .I(Truncated_Cycles(O.rd_Number_of_Cycles), 12)
        .A(" cycles ")
        .End_Line();
  } else {
    Out.Line_Of(" - Static loading specified").Blank_Line();
  }

  Out.Line_Of(O.UsePYModifiers ? " - Analysis uses p-y modification factors for p-y curves"
                               : " - Use of p-y modification factors for p-y curves not selected");
  if (O.UseLayeringCorrection) {
    Out.Line_Of(" - Analysis uses layering correction (Method of Georgiadis)");
    // This note qualifies the layering correction, so it is tested inside the branch where the
    // correction is selected.
    if (!O.UseinSoilsofSameType)
      Out.Line_Of(" - Layering correction is not computed if soil above is of same type");
  } else {
    Out.Line_Of(" - Use of layering correction not selected");
  }
  // The ONE and ALL flags are tested independently: with both set both lines appear, and the line
  // for no distributed loads needs both to be clear. The soil movement lines below follow the same
  // pattern.
  if (O.UseDistributedLoading_ONE)
    Out.Line_Of(" - Analysis includes loading by one distributed lateral load acting on pile");
  if (O.UseDistributedLoading_ALL)
    Out.Line_Of(
        " - Analysis includes loading by multiple distributed lateral loads acting on pile");
  if (!O.UseDistributedLoading_ONE && !O.UseDistributedLoading_ALL)
    Out.Line_Of(" - No distributed lateral loads are entered");
  if (O.UseSoilMovement_ONE)
    Out.Line_Of(" - Analysis includes loading by one lateral soil movement profile acting on pile");
  if (O.UseSoilMovement_ALL)
    Out.Line_Of(
        " - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
  if (!O.UseSoilMovement_ONE && !O.UseSoilMovement_ALL)
    Out.Line_Of(" - Loading by lateral soil movements acting on pile not selected");
  Out.Line_Of(O.UseTipShear ? " - Analysis includes tip shear resistance for short pile or shaft"
                            : " - Input of shear resistance at the pile tip not selected");
  Out.Line_Of(O.ComputeKmatrix
                  ? " - Compute pile-head foundation stiffness matrix  "
                  : " - Computation of pile-head foundation stiffness matrix not selected");
  Out.Line_Of(O.ComputePushover ? " - Compute push-over analysis of pile for specified deflections"
                                : " - Push-over analysis of pile not selected");
  Out.Line_Of(O.ComputePileBuckling ? " - Compute buckling analysis of pile for specified loading"
                                    : " - Buckling analysis of pile not selected");
  Out.Blank_Line();
}

// Decimal symbol and report width apply to both kinds of run; the printing of pile results and p-y
// curves is echoed for a lateral analysis alone.
void Write_Output_Options(bool b_Lateral) {
  const Analysis_Options_Record& O = Analysis_Options;
  Output_Unit& Out = Report();
  Out.Line_Of("Output Options:");
  Out.Line_Of(Run_State.Decimal_Separator.Equals("COMMA")
                  ? " - Output files use decimal commas to denote decimal symbols."
                  : " - Output files use decimal points to denote decimal symbols.");
  if (b_Lateral) {
    // The print increment has a meaning just for the full-length tables, so it is not shown with
    // the summary option.
    if (O.PrintSummaryOnly) {
      Out.Line_Of(" - Report only summary tables of pile-head deflection, maximum bending moment,");
      Out.Line_Of("   and maximum shear force in output report file.");
    } else {
      Out.Line_Of(" - Values of pile-head deflection, bending moment, shear force, and ");
      Out.Line_Of("   soil reaction are printed for full length of pile.");
      Out.A(" - Printing Increment (nodal spacing of output points)")
          .T(VALUE_COLUMN)
          .A("= ")
          .I(O.i_Print_Increment, 0)
          .End_Line();
    }
    // PrintPYCurves is compared as a number: a value other than 0 counts as selected.
    Out.Line_Of(O.PrintPYCurves == 0
                    ? " - No p-y curves to be computed and reported for user-specified depths"
                    : " - p-y curves computed and reported at user-specified depths");
  }
  if (O.PrintNarrowReport) {
    Out.Line_Of(" - Print using narrow report formats");
    Out.Line_Of("   (Note: Some output information is omitted from the narrow report formats)");
  } else {
    Out.Line_Of(" - Print using wide report formats");
  }
}

// A tolerance that is not above 0 (0 when the OPTIONS block has no
// ConvergenceTolerance line; a NaN can govern no convergence test) takes the
// default of the unit system; the note names the value used.
void Reset_Unset_Tolerance() {
  Analysis_Options_Record& O = Analysis_Options;
  // The test asks for a value above 0 instead of rejecting one at or below 0, since a comparison
  // with NaN is false: NaN falls through to the default, whereas a test for <= 0 would let it
  // pass.
  if (O.ConvergenceTolerance > 0.0) return;
  // This changes the shared options and not a copy, so code that reads the tolerance after the
  // echo gets the default. Code that runs before the echo still sees the entered value.
  O.ConvergenceTolerance = Unit_System.rd_Default_Convergence_Tolerance;
  // The two texts name the same length, 0.000001 in x 0.0254 m/in = 2.54E-08 m. They are fixed
  // texts, so a change of the default in Unit_System must be repeated here.
  Report().Line_Of(
      Unit_System.Pick("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)",
                       "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)"));
  Report().Blank_Line();
}

}  // namespace

// Prints the option section from top to bottom and, as its last step, replaces an unset
// convergence tolerance. It is therefore more than output: it has to run before the solution uses
// the tolerance. The reset comes after Write_Analysis_Controls so that the report holds both the
// entered value and the note about the new one.
void Print_Program_Options() {
  const Analysis_Options_Record& O = Analysis_Options;
  Output_Unit& Out = Report();
  // An analysis type other than ANALYSIS_EI_ONLY counts as lateral.
  const bool b_Lateral = O.i_Analysis_Type != ANALYSIS_EI_ONLY;
  Print_Section_Heading("Program Options and Settings");
  Out.Line_Of("Computational Options:");
  if (!O.UseLRFD && b_Lateral)
    Out.Line_Of(" - Use unfactored loads in computations (conventional analysis)");
  // The LRFD line does not depend on the analysis type, whereas the line for unfactored loads
  // needs a lateral analysis.
  if (O.UseLRFD) Out.Line_Of(" - Use Load and Resistance Factors (LRFD) in computations");
  if (!b_Lateral) Out.Line_Of(" - Compute nonlinear bending properties of pile only");

  Out.Line_Of("Engineering Units Used for Data Input and Computations:");
  if (Unit_System.b_Known) {
    Out.Line_Of(Unit_System.Pick(" - US Customary System Units (pounds, feet, inches)",
                                 " - International System Units (kilonewtons, meters, millimeters)"))
        .Blank_Line();
  }
  if (b_Lateral) Write_Analysis_Controls();
  Write_Output_Options(b_Lateral);
  Reset_Unset_Tolerance();
  Out.Blank_Line().Blank_Line().Blank_Line();
}
