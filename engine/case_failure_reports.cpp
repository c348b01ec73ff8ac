// Report blocks of a case that gives up or cannot hold its solution: runtime errors 9, 10, 28 and 68.
#include "engine/case_failure_reports.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "model/pile_solution.hpp"
#include "model/pile_state.hpp"

namespace {

bool Is_Finite(double v) { return std::isfinite(v); }

std::string_view Length_Label() { return Unit_Labels.Unit_Length.Trimmed(); }

void Write_Block_T(double rd_dYmax, std::string_view Last_Line) {
  Output_Unit& Out = Report();
  Out.Line_Of("The current value for convergence tolerance is less than the recommended upper limit of ");
  Out.Line_Of(Unit_System.Pick(
      "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
      "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value "));
  Out.A("greater than ").E(rd_dYmax, 12, 4).X(1).A(Length_Label()).A(".").End_Line().Blank_Line();
  Out.Line_Of(Last_Line).Blank_Line();
}

void Write_Block_A() {
  Write_Lines(Report(),
              {"The analysis of convergence performance found that it is not likely that a ",
               "solution can be obtained by changing the solution criteria for this problem. ",
               "However, the maximum number of iterations is less than 1000, so a solution ",
               "may be obtained by raising the maximum number of iterations to 1000.", ""});
}

void Write_Block_B() {
  Write_Lines(Report(),
              {"The analysis of convergence performance found that it is not possible to obtain a ",
               "solution by changing the solution criteria for this problem. This indicates that  ",
               "the pile is loaded above its structural and/or geotechnical capacity."});
}

// The deflection the limit was tested against: that of node i_Node, the
// largest |Y| of the pile, aligned with the head and limit lines, then its
// node and its depth below the pile head as the report gives depths (ft or m):
//   The largest computed deflection is           0.1234E+03 in at node 12, depth 6.600 ft
void Write_Largest_Deflection_Line(Output_Unit& Out, int i_Node) {
  const double rd_Depth = Pile_Nodes.X(i_Node) / Unit_System.rd_Length_Per_Input_Length;
  // F form with its leading zero ("0.600"), which the minimal width drops.
  Out.A("          The largest computed deflection is          ").E(Node_Results.Y(i_Node), 12, 4)
      .X(1).A(Length_Label()).A(" at node ").I(i_Node, 0).A(", depth ")
      .A(Left_Adjusted(Format_F(rd_Depth, 40, 3, Out.Decimal())))
      .A(Unit_System.Input_Length_Word).End_Line();
}

void Write_Limit_Line(Output_Unit& Out, double rd_Limit) {
  Out.A("          The specified excess deflection limit is    ").E(rd_Limit, 12, 4).X(1)
      .A(Unit_Labels.Unit_Length.View()).End_Line();
}

// The advice after an estimate of n iterations, for the limit of L iterations,
// the largest change of deflection d and the tolerance tol (in or m). The US
// and SI advice differ in their rules, not only in their units.
void Write_Estimate_Advice(int n, int L, double d, double tol) {
  Output_Unit& Out = Report();
  const bool b_SI = Unit_System.b_SI;
  const double rd_Limit = Unit_System.rd_Convergence_Advice_Limit;
  if (tol < rd_Limit && (b_SI || L <= 1000)) {
    if (n < 1000) {
      Out.Line_Of("A solution may be possible by increasing the maximum number of iterations to above this value.");
    } else if (n > 1000) {
      Out.Line_Of(Unit_System.Pick(
          "The estimated number of iterations required to obtain a solution is greater than 1000, so a ",
          "The estimated number of iterations required to obtain a solution is greater than 1,000, so a "));
      Out.Line_Of("solution can only be obtained if the convergence tolerance is increased in value.");
      Out.Blank_Line();
    }
    if (d < rd_Limit) {
      Write_Block_T(d, Unit_System.Pick(
                           "It is recommended that the convergence tolerance not be raised above 0.0001 inches.",
                           "It is recommended that the convergence tolerance not be raised above 0.00000254 meters."));
    }
  }
  if (d >= rd_Limit) {
    if (n < 1000 && L < 1000) {
      Write_Block_A();
    } else if (n < 1000) {
      Write_Block_B();
    } else if (!(n == 1000 && L < 1000)) {
      Write_Block_B();
    }
  }
}

}  // namespace

// Runtime error 28: a pile-head deflection or largest change of deflection
// that is not a finite number.
void Report_Non_Finite_Solution(int k) {
  Output_Unit& Out = Report();
  Out.Line_Of("**** Runtime Error No. 28 ****").Blank_Line();
  if (!Is_Finite(Node_Results.Y(1))) {
    Out.Line_Of("An error has occured when computing pile-top deflection.");
    Out.A("Top deflection is Not-A-Number after iteration ").I(k, 0).End_Line();
  } else {
    Out.Line_Of("An error has occured when computing maximum change in deflections.");
    Out.A("Maximum change in deflection is Not-A-Number after iteration ").I(k, 0).End_Line();
  }
  const int n = Pile_Nodes.i_Number_of_Nodes;
  for (int i = 1; i <= n; ++i) {
    struct Value {
      double v;
      const char* Text;
    };
    const Value kValues[] = {
        {Node_Results.Y(i), ", computed deflection Y is not-a-number at node "},
        {Node_Soil_Springs.Es(i), ", computed soil modulus Es is not-a-number at node "},
        {Node_Bending_Stiffness.EI(i), ", computed EI is not-a-number at node "},
    };
    for (const Value& Each : kValues) {
      if (Is_Finite(Each.v)) continue;
      Messages().A("Iteration ").I(k, 0).A(Each.Text).I(i, 0).End_Line();
    }
  }
  i_Error_Number = 228;
}

// Runtime error 9: the deflection stays at or beyond the limit.
void Report_Excess_Deflection(int i_Node, double rd_Limit) {
  const std::string_view Label = Unit_Labels.Unit_Length.View();
  for (int i_File = 0; i_File < 2; ++i_File) {
    const bool b_Report = i_File == 0;
    Output_Unit& Out = b_Report ? Report() : Messages();
    Out.Blank_Line().Blank_Line().Line_Of("**** Runtime Error No. 9 ****").Blank_Line();
    Out.Line_Of("An error in the analysis was detected by the program. ").Blank_Line();
    Out.Line_Of("Problem:  The computed deflection is larger than the specified excess deflection limit.");
    if (b_Report) Out.Blank_Line();
    Out.A("          The computed deflection of the pile head is ").E(Node_Results.Y(1), 12, 4)
        .X(1).A(Label).End_Line();
    Write_Largest_Deflection_Line(Out, i_Node);
    Write_Limit_Line(Out, rd_Limit);
    if (!b_Report) Out.Blank_Line();
    Out.Line_Of("          This error may be due to overloading the pile or bad input data.");
    Out.Blank_Line();
    Out.Line_Of("Solution: Please check input values for pile loading and soil properties for accuracy ");
    Out.Line_Of("          and/or increase the diameter and/or length of the pile if necessary.");
    Out.Blank_Line();
  }
  Report_Error("RUN00009", 209);
}

// Runtime error 10: no convergence within the iteration limit, with the
// analysis of convergence performance and its recommendations.
void Report_No_Convergence(int i_Limit, double rd_Tolerance) {
  const int L = i_Limit;
  const double tol = rd_Tolerance;
  const Pile_Solution_State_Record& S = Pile_Solution_State;
  const double d = S.rd_dYmax;
  Output_Unit& Out = Report();
  const std::string Dashes36(36, '-');
  const std::string Dashes77(77, '-');
  Out.Blank_Line().Blank_Line().Line_Of(Dashes36).Line_Of("  ****  Runtime Error No. 10  ****  ");
  Out.Line_Of(Dashes36).Blank_Line();
  Out.A("The analysis failed to converge within the limit of ").I(L, 0).A(" iterations.").End_Line();
  Out.Blank_Line();
  struct Value_Line {
    const char* Label;
    double v;
  };
  const Value_Line kValues[] = {
      {"Maximum change in nodal deflections                      = ", S.rd_dYmax},
      {"Maximum change in nodal deflections from prior iteration = ", S.rd_Delta_dYmax},
      {"Minimum change in nodal deflections in all interations   = ", S.rd_dYmax_Min},
      {"Specified convergence tolerance on nodal deflections     = ", tol},
  };
  for (const Value_Line& Line : kValues) {
    Out.A(Line.Label).E(Line.v, 12, 4).X(1).A(Length_Label()).End_Line().Blank_Line();
  }
  Out.Blank_Line();
  Out.Line_Of(Dashes77);
  Out.Line_Of("         Analysis of Convergence Performance and Recommendations for         ");
  Out.Line_Of("         Modification of Iterations Limit and Convergence Tolerance          ");
  Out.Line_Of(Dashes77).Blank_Line();
  Out.Line_Of("The following recommendations are made on the basis of an analysis of ");
  Out.Line_Of("convergence performance for the last analysis. ").Blank_Line();

  // The US and SI advice differ in their rules, not only in their units.
  const bool b_US = Unit_System.b_US;
  const bool b_SI = Unit_System.b_SI;
  const double rd_Limit = Unit_System.rd_Convergence_Advice_Limit;
  const double E = std::fabs(L + (d - tol) / S.rd_Delta_dYmax);
  // An estimate that is not finite (no change of change) or beyond any integer
  // cannot give an iteration count.
  if (!Is_Finite(E) || E >= static_cast<double>(std::numeric_limits<int>::max())) {
    Out.Line_Of("The estimated number of iterations needed to obtain a solution cannot be computed.");
    Out.Line_Of("for the current convergence limit values.").Blank_Line();
    if (b_US && tol < rd_Limit && L <= 1000 && d < rd_Limit) {
      Write_Block_T(d, "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
    } else if (b_SI && tol < rd_Limit && d < rd_Limit) {
      Write_Block_T(d, "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
    }
  } else {
    const int n = static_cast<int>(E);
    Out.Line_Of("The estimated number of iterations needed to obtain a solution for the current convergence ");
    Out.A("tolerance value is ").I(n, 0).A(" iterations.").End_Line().Blank_Line();
    // Advice follows the rules of a unit system: a run without one has none,
    // and still ends with the error.
    if (Unit_System.b_Known) Write_Estimate_Advice(n, L, d, tol);
  }
  Report_Error("RUN00010", 210);
}

// Runtime error 68: a solution the pile cannot hold, with the load to blame.
void Report_Solution_Not_Held(std::string_view Where, Unheld_Load What) {
  const Decimal_Symbol Symbol = Run_Decimal_Symbol();
  const Pile_Head_Condition_Record& BC = Pile_Head_Condition;
  // Seven significant digits: a refused thrust and an accepted one beside it
  // must not print alike.
  auto Append_Value = [&](std::string& Text, double v, std::string_view Unit) {
    Text += Left_Adjusted(Format_E(v, 15, 7, Symbol));
    Text += ' ';
    Text += Unit;
  };
  const bool b_Has_Thrust = Head_Has_Compression();
  const bool b_Has_Restraint = Head_Has_Negative_Restraint();
  // The restraint is named where it is blamed, alone or with the thrust, and
  // where the case did not hold without it either.
  const bool b_Restraint = What == Unheld_Load::Rotational_Restraint ||
                           What == Unheld_Load::Thrust_And_Restraint ||
                           (What == Unheld_Load::Lateral_Load && b_Has_Restraint);
  std::string Detail(Where);
  if (b_Restraint) {
    Detail += ", pile-head rotational restraint = ";
    std::string Unit(Unit_Labels.Unit_Moment.Trimmed());
    Unit += "/rad";
    Append_Value(Detail, BC.rd_Rotational_Stiffness, Unit);
  }
  // The thrust is named whenever it is one; only a restraint is blamed
  // without it. Where the lateral load is to blame, the thrust named is the
  // compression the case was solved without, never a tension.
  const bool b_Thrust = What == Unheld_Load::Lateral_Load
                            ? b_Has_Thrust
                            : !b_Restraint || BC.rd_Axial_Thrust != 0.0;
  if (b_Thrust) {
    Detail += ", axial thrust = ";
    Append_Value(Detail, BC.rd_Axial_Thrust, Unit_Labels.Unit_Force.Trimmed());
  }
  Detail += '.';
  Output_Unit* const Messages_Unit = &Run_Files.Messages;
  Output_Unit* const Report_Unit = &Run_Files.Report;
  switch (What) {
    case Unheld_Load::Rotational_Restraint:
      Raise_Error_Texts(Restraint_Not_Held_Error(), Detail, Messages_Unit, Report_Unit);
      break;
    case Unheld_Load::Thrust_And_Restraint:
      Raise_Error_Texts(Thrust_And_Restraint_Not_Held_Error(), Detail, Messages_Unit, Report_Unit);
      break;
    case Unheld_Load::Lateral_Load:
      Raise_Error_Texts(Lateral_Load_Not_Held_Error(b_Has_Thrust, b_Has_Restraint), Detail,
                        Messages_Unit, Report_Unit);
      break;
    default:
      Raise_Registered_Error(ERROR_SOLUTION_PAST_BUCKLING, Detail, Messages_Unit, Report_Unit,
                             false);
      break;
  }
}
