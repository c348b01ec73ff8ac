// Error blocks of the soil value functions, written line by line to the report and the run-message file.
#include "soil/soil_value_errors.hpp"

#include <string_view>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/soil_records.hpp"
#include "input/unit_labels.hpp"

namespace {

// Soil code of layer L as the dump prints it (0 outside the profile).
int Layer_Code(int L) {
  // Layers count from 1, so the bounds are tested before the table is read. The dumps ask for
  // layers JBOT / 2 and JBOT / 2 + 1, which can step past the profile: with four layers, JBOT = 8
  // asks for layers 4 and 5, and 5 prints as 0.
  if (L < 1 || L > Soil_Layer.i_Number_of_Layers) return 0;
  return Soil_Layer.i_SoilLayer_py_Type(L);
}

// A view does not own its characters; the blocks pass it straight into an output line and do not
// keep it.
std::string_view Length_Label() { return Unit_Labels.Unit_Length.Trimmed(); }

// Ten-character code of soil code k, or blanks when k has no entry.
std::string_view Code_Text(int k) {
  // Codes start at 1. The blank text is as wide as a table entry, so a dump line keeps its layout
  // when the code is unknown.
  if (k < 1 || k > SOIL_CODE_COUNT) return "          ";
  return Run_State.Soil_Code_Table(k).View();
}

// One line of an internal-error dump: one blank, then the items in order;
// numbers in a form that keeps their value, logicals as T or F.
class Dump_Line {
 public:
  // Meant to be used as an unnamed temporary: the constructor opens the line, the chained calls
  // append to it and the destructor ends it. A named Dump_Line would hold its line open until its
  // scope closes, and later output to the same unit would land in it.
  explicit Dump_Line(Output_Unit& Unit) : Out(Unit) { Out.X(1); }
  // Adds no blank of its own, unlike Integer, Real and Logical, so the spacing around words has to
  // be part of the literal.
  Dump_Line& Text(std::string_view s) {
    Out.A(s);
    return *this;
  }
  Dump_Line& Integer(long long i) {
    Out.X(1).I(i, 0);
    return *this;
  }
  Dump_Line& Real(double v) {
    // Seventeen significant digits are enough to restore a double exactly, so a depth a rounding
    // error away from a soil point can be told from the point itself.
    Out.X(1).E(v, 0, 17);
    return *this;
  }
  Dump_Line& Logical(bool b) {
    Out.X(1).A(b ? "T" : "F");
    return *this;
  }
  // Runs at the end of the full statement, after the last chained call, and is the one place where
  // a dump line is ended.
  ~Dump_Line() { Out.End_Line(); }

 private:
  Output_Unit& Out;
};

// The lines of runtime error 30 that both strength functions print alike:
// the class numbers, the point index and the tip flag.
void Dump_Search_Lines(Output_Unit& Out, const Interface_Failure& f) {
  // The class numbers are written as literals and serve as a legend for the class lines above
  // them. A change in the numbering of the soil classes has to be repeated here and in the "Soil
  // types" lines.
  Dump_Line(Out).Text("cohesionless           = ").Integer(2);
  Dump_Line(Out).Text("cohesive               = ").Integer(1);
  Dump_Line(Out).Text("JBOT index             = ").Integer(f.JBOT)
      .Text(" = index number of strength value below depth in question");
  // Both strength functions return the upper layer's value at the tip before they look for an
  // interface rule, so the failures they pass on carry F here.
  Dump_Line(Out).Text("At tip condition       = ").Logical(f.b_AtTip).Text(", T = true, F = false");
}

// Takes the unit as a parameter so that the report and the run-message file receive the same text.
// Both depths are printed as passed, without conversion.
void Strength_Below_Data_Block(Output_Unit& Out, double X, double rd_Deepest) {
  Write_Lines(Out, {"**** Input Data Error No. 5 ****", "",
                    "An error was detected that is related to an incompatibility between ",
                    "the input data defining pile embedment depth and values of shear ",
                    "strength of soil versus depth.", ""});
  Out.A("Problem:  The value for a pile station depth is ").F(X, 0, 4).X(1).A(Length_Label())
      .End_Line();
  Out.Line_Of("          This depth is below the deepest extent of the input curve for ");
  // The depth of the last soil point, or 0.0 when the profile has no points.
  Out.A("          shear strength of soil versus depth at ").F(rd_Deepest, 0, 4).X(1)
      .A(Length_Label()).End_Line();
  Write_Lines(Out, {"", "Solution: Please revise the input data by either extending the ",
                    "          maximum depth for shear strength of soil or shorten the ",
                    "          pile to be entirely within the defined soil layers.", ""});
}

// Reached when points JBOT - 1 and JBOT are no distance apart or in reverse order, where
// interpolation would have no valid interval to divide by.
void Zero_Strength_Interval_Block(Output_Unit& Out, double X) {
  Write_Lines(Out, {"**** Input Data Error No. 60 ****", "",
                    "An error was found in the strength of soil input data when interpolating ",
                    "to obtain values of cohesion or uniaxial compressive strength.", "",
                    "Problem:  The depth increment between the upper and lower soil depths in a "});
  Out.A("          layer is zero. The depth of computation is ").F(X, 0, 3).X(1)
      .A(Length_Label()).End_Line();
  Write_Lines(Out, {"", "Solution: Examine the program output file to find the depth in question",
                    "          and correct the soil layer depth values. ", ""});
}

// The flag picks the wording and the unit picks the destination; they are independent parameters,
// so the caller must pair true with the report and false with the run messages.
void qu_Below_Data_Block(Output_Unit& Out, double X, double rd_Deepest, bool b_Report_Copy) {
  Write_Lines(Out, {"**** Input Data Error No. 5 ****", ""});
  if (b_Report_Copy) {
    Write_Lines(Out, {"An error was detected that is related to an incompatibility between ",
                      "the input data defining pile embedment depth and values of uniaxial ",
                      "compressive strength of rock versus depth."});
  } else {
    Write_Lines(Out, {"An error was detected that is related to an incompatibility ",
                      "between the input data defining pile embedment depth and rock ",
                      "uniaxial compressive strength values versus depth."});
  }
  Out.Blank_Line();
  Out.A("Problem:  The value for a pile station depth is ").F(X, 0, 4).X(1).A(Length_Label())
      .End_Line();
  Out.Line_Of("This depth is below the deepest extent of the input curve for ");
  Out.A("uniaxial compressive strength versus depth at ").F(rd_Deepest, 0, 4).X(1)
      .A(Length_Label()).End_Line();
  Out.Blank_Line();
  // Only the line break moves between the two copies: "the" ends the first line in the report and
  // starts the second in the run messages.
  if (b_Report_Copy) {
    Write_Lines(Out, {"Solution:  Please revise the input data by either extending the ",
                      "maximum depth for uniaxial compressive strength or shorten the "});
  } else {
    Write_Lines(Out, {"Solution:  Please revise the input data by either extending ",
                      "the maximum depth for uniaxial compressive strength or shorten the "});
  }
  Write_Lines(Out, {"pile to be entirely within the defined soil layers.", ""});
}

// Kept apart from Zero_Strength_Interval_Block because the layout differs: the continuation lines
// start at the margin and the depth carries no unit label.
void Zero_qu_Interval_Block(Output_Unit& Out, double X) {
  Write_Lines(Out, {"**** Input Data Error No. 60 ****", "",
                    "An error was found in the strength of soil input data when interpolating ",
                    "to obtain values of cohesion or uniaxial compressive strength.", "",
                    "Problem:  The depth increment between the upper and lower soil depths in a "});
  Out.A("layer is zero. The depth of computation is ").F(X, 0, 3).End_Line();
  Write_Lines(Out, {"", "Solution:  Examine the program output file to find the depth in question",
                    "and correct the soil layer depth values. ", ""});
}

// rd_Excess is X minus the deepest point: data ending at 600 and a node at 612.5 give 12.5.
void Avg_Strength_Block(Output_Unit& Out, double X, double rd_Excess) {
  Write_Lines(Out, {"**** Input Data Error No. 3 ****", "",
                    "An error was detected that is related to an incompatibility",
                    "between the input data defining the embedment of the pile and",
                    "the maximum depth of the soil shear strength data.", ""});
  Out.A("Problem:  The value for a pile station depth is ").E(X, 12, 4).End_Line();
  Out.A("          This depth is ").E(rd_Excess, 12, 4)
      .A(" below the deepest extent of the ").End_Line();
  Write_Lines(Out, {"          input data for soil shear strength versus depth.", "",
                    "Solution: Please revise the input data by either extending the maximum",
                    "          depth for soil shear strength or shorten the pile to correct",
                    "          this problem.", ""});
}

void Phi_Block(Output_Unit& Out, double X, bool b_Report_Copy) {
  Write_Lines(Out, {"", "**** Input Data Error No. 4 ****", ""});
  // Both copies have the same words; the report's line is padded with trailing blanks.
  Out.Line_Of(b_Report_Copy
                  ? "An error was detected that is related to an incompatibility                 "
                  : "An error was detected that is related to an incompatibility");
  Write_Lines(Out, {"between the input data defining the embedment of the pile and",
                    "the maximum depth of the soil shear strength data.", ""});
  // The line stays open here, and each branch below must add the depth and end it.
  Out.A("Problem:  The value for a pile station depth is ");
  // In US units the depth is divided back to the input unit: with a factor of 12, X = 480 prints
  // as 40.000 feet. Otherwise X is printed unchanged as meters. The closing period belongs to the
  // report copy alone.
  if (Unit_System.b_US) {
    Out.F(X / Unit_System.rd_Length_Per_Input_Length, 0, 3).A(b_Report_Copy ? " feet." : " feet").End_Line();
  } else {
    Out.F(X, 0, 3).A(b_Report_Copy ? " meters." : " meters").End_Line();
  }
  Write_Lines(Out, {"This depth is below the deepest extent of the input data for",
                    "soil friction angle versus depth.", "",
                    "Solution:  Please revise the input data by either extending ",
                    "the maximum depth for soil friction angle or shorten the ",
                    "pile to correct this problem.", ""});
}

void RQD_Block(Output_Unit& Out, double X) {
  Write_Lines(Out, {"**** Input Data Error No. 31 ****", "",
                    "An error was detected that is related to an incompatibility",
                    "between the input data defining the embedment of the pile and",
                    "the maximum depth of the soil shear strength data.", ""});
  Out.A("Problem:  The value for a pile station depth is ").E(X, 12, 4).End_Line();
  Write_Lines(Out, {"This depth is below the deepest extent of the input data for",
                    "RQD versus depth.", "",
                    "Solution:  Revise the input data by either extending the ",
                    "maximum depth for RQD or shorten the pile to correct this ", "problem.",
                    ""});
}

// Takes the interpolated value, not a depth. The limits 0 and 100 themselves are accepted by the
// caller; points of 90 and 120 percent give 105 halfway between them and lead here.
void RQD_Range_Block(Output_Unit& Out, double rd_RQD) {
  Write_Lines(Out, {"**** Input Data Error No. 49 ****", "",
                    "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                    "was found to be invalid because it was either less than zero or more than ",
                    "100 percent.", "",
                    "Solution:  Check your input data and revise in the data for RQD.", ""});
  Out.A("The interpolated value of RQD = ").E(rd_RQD, 12, 4).A(" %").End_Line();
  Out.Blank_Line();
}

}  // namespace

void Report_Strength_Below_Data(double X, double rd_Deepest) {
  Strength_Below_Data_Block(Report(), X, rd_Deepest);
  Strength_Below_Data_Block(Messages(), X, rd_Deepest);
  // The error is raised after both copies are written. The second argument is 100 plus the number
  // of an input error, here 5, and 200 plus the number of a runtime error, so 30 becomes 230. fn_c
  // then hands back 0.
  Report_Error("INP00005", 105);
}

// The failed interpolation leaves the value at the 0 set beforehand, and fn_c returns that after
// this call.
void Report_Zero_Strength_Interval(double X) {
  Zero_Strength_Interval_Block(Report(), X);
  Zero_Strength_Interval_Block(Messages(), X);
  Report_Error("INP00060", 160);
}

// Reached for a pair with neither clay nor rock in it that is not cohesionless on both sides.
// Class 2 above class 4 ends here, for example, while class 1 above class 4 takes the clay's
// strength.
void Report_No_Interface_Rule(const Interface_Failure& f) {
  Output_Unit& Out = Report();
  Write_Lines(Out, {"", "", " ***** Runtime Error No. 30 *****", "",
                    "Error in fn_c, please report by email to Quarn technical support", ""});
  Out.A("X depth value for f(c) = ").F(f.X, 6, 2).A(" inches = ").F(f.X / 12.0, 6, 2).A(" ft")
      .End_Line();
  Dump_Line(Out).Text("Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)");
  // Class and code text are printed together because the code alone does not settle the class:
  // some codes count as cohesive only when the strength at the interface is above 0, so the same
  // text can appear with 1 or 2.
  Dump_Line(Out).Text("Soil type above        = ").Integer(f.i_Upper_Class).Text(" = ")
      .Text(Code_Text(f.i_Upper_Code));
  Dump_Line(Out).Text("Soil type below        = ").Integer(f.i_Lower_Class).Text(" = ")
      .Text(Code_Text(f.i_Lower_Code));
  Dump_Search_Lines(Out, f);
  // Each layer owns two soil points, 2L - 1 and 2L, so integer division turns the point index into
  // a layer: JBOT = 6 gives layers 3 and 4. The codes printed above come from the layer found by
  // depth instead, so a difference between the two shows that points and layer boundaries
  // disagree.
  Dump_Line(Out).Text("i_SoilLayer_py_Type(JBOT/2)   = ").Integer(Layer_Code(f.JBOT / 2));
  Dump_Line(Out).Text("i_SoilLayer_py_Type(JBOT/2+1) = ").Integer(Layer_Code(f.JBOT / 2 + 1));
  Report_Error("RUN00030", 230);
}

// The two copies differ in wording, so each unit must go with its own flag.
void Report_qu_Below_Data(double X, double rd_Deepest) {
  qu_Below_Data_Block(Report(), X, rd_Deepest, true);
  qu_Below_Data_Block(Messages(), X, rd_Deepest, false);
  Report_Error("INP00005", 105);
}

// Shares its error number with the zero-width interval of fn_c, since both functions search the
// same depth points; the wording of the block tells which one failed.
void Report_Zero_qu_Interval(double X) {
  Zero_qu_Interval_Block(Report(), X);
  Zero_qu_Interval_Block(Messages(), X);
  Report_Error("INP00060", 160);
}

// fn_HB_qu_at_Depth_X settles pairs with rock itself and leaves the rest to Interface_Strength, so
// the pairs that arrive here are the ones fn_c rejects too. This dump gives the depth in full
// digits and the classes without their code text.
void Report_No_qu_Interface_Rule(const Interface_Failure& f) {
  Output_Unit& Out = Report();
  Write_Lines(Out, {"", "", " ***** Runtime Error No. 30 *****", "",
                    " Error in fn_HB_qu_at_Depth_X, please report this error and your data file "
                    "by email to Quarn technical support",
                    ""});
  Dump_Line(Out).Text("X value for f(qu) = ").Real(f.X);
  Dump_Line(Out).Text("Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
  Dump_Line(Out).Text("Soil type above        = ").Integer(f.i_Upper_Class);
  Dump_Line(Out).Text("Soil type below        = ").Integer(f.i_Lower_Class);
  Dump_Search_Lines(Out, f);
  Dump_Line(Out).Text("i_SoilLayer_py_Type(JBOT/2)          = ").Integer(Layer_Code(f.JBOT / 2));
  Dump_Line(Out).Text("i_SoilLayer_py_Type(JBOT/2+1)        = ").Integer(Layer_Code(f.JBOT / 2 + 1));
  Report_Error("RUN00030", 230);
}

// Raised only when X passes the deepest point by at least a millionth of the node spacing.
// fn_Avg_c_at_Depth_X still returns the sum gathered down to that point, not 0.
void Report_Avg_Strength_Below_Data(double X, double rd_Excess) {
  Avg_Strength_Block(Report(), X, rd_Excess);
  Avg_Strength_Block(Messages(), X, rd_Excess);
  Report_Error("INP00003", 103);
}

// The unit weights have their own depth points, so this can occur at a depth where the strength
// data still reach. The caller goes on with the partial average.
void Report_Unit_Weight_Below_Data(double X) {
  const bool b_US = Unit_System.b_US;
  const bool b_SI = Unit_System.b_SI;
  // Run-message copy first.
  Output_Unit& Msg = Messages();
  Write_Lines(Msg, {"**** Input Data Error No. 15 ****", "",
                    "An error was encountered due to an incompatibility between the data ",
                    "defining pile penetration depth and effective unit weights versus depth. ",
                    ""});
  // Each unit flag guards its own line, so the depth is printed once as long as exactly one flag
  // is set. Feet come from dividing by the input factor: 600 with a factor of 12 prints as
  // 50.0000.
  if (b_US) Msg.A("Problem:  The value for a pile nodal depth is ").F(X / Unit_System.rd_Length_Per_Input_Length, 0, 4).A(" feet.").End_Line();
  if (b_SI) Msg.A("Problem:  The value for a pile nodal depth is ").F(X, 0, 4).A(" meters. ").End_Line();
  Write_Lines(Msg, {"          This depth is below the deepest extent of the input data for",
                    "          effective unit weight versus depth.", "",
                    "Solution: Please revise the input data by either extending the maximum",
                    "          depth for effective unit weight or shorten the length of pile",
                    "          to be within the range of defined soil layers.", ""});
  // Report copy.
  Output_Unit& Out = Report();
  // Written separately, not through a shared block: this copy opens with a blank line, abbreviates
  // the units and words the problem differently.
  Write_Lines(Out, {"", "**** Input Data Error No. 15 ****", "",
                    "An error was encountered due to an incompatibility between the data ",
                    "defining pile penetration depth and effective unit weights versus depth. ",
                    ""});
  if (b_US) Out.A("Problem:  The value for a pile nodal depth is ").F(X / Unit_System.rd_Length_Per_Input_Length, 0, 4).A(" ft").End_Line();
  if (b_SI) Out.A("Problem:  The value for a pile nodal depth is ").F(X, 0, 4).A(" m ").End_Line();
  Write_Lines(Out, {"          The pile penetration depth is below the deepest extent of the input ",
                    "          data for effective unit weight versus depth.", "",
                    "Solution: Please revise the input data by either extending the maximum",
                    "          depth for effective unit weight or shorten the length of pile",
                    "          to be within the range of defined soil layers.", ""});
  Report_Error("INP00015", 115);
}

// Point_Value passes the depth it was asked for, not the one it may have moved onto a nearby soil
// point, so the message shows the caller's own depth. The friction angle returned afterwards is 0.
void Report_Phi_Below_Data(double X) {
  Phi_Block(Report(), X, true);
  Phi_Block(Messages(), X, false);
  Report_Error("INP00004", 104);
}

// fn_RQD_at_Depth_X gets 0 back after this error, which passes its range test, so error 49 does
// not follow for the same depth.
void Report_RQD_Below_Data(double X) {
  RQD_Block(Report(), X);
  RQD_Block(Messages(), X);
  Report_Error("INP00031", 131);
}

// The run messages come first here, then the report. The caller replaces the rejected value with 0
// once this returns.
void Report_RQD_Out_Of_Range(double rd_RQD) {
  RQD_Range_Block(Messages(), rd_RQD);
  RQD_Range_Block(Report(), rd_RQD);
  Report_Error("INP00049", 149);
}
