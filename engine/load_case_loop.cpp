// Load-case loop: every load case (or LRFD combination) solved to convergence.
#include "engine/load_case_loop.hpp"

#include <cmath>
#include <limits>

#include "analyses/supplementary_analyses.hpp"
#include "engine/distributed_loads.hpp"
#include "engine/error_registry.hpp"
#include "engine/errors.hpp"
#include "engine/nodal_model.hpp"
#include "engine/node_results.hpp"
#include "engine/pile_properties.hpp"
#include "engine/pile_solution.hpp"
#include "engine/pile_solver.hpp"
#include "engine/pile_state.hpp"
#include "engine/run_files.hpp"
#include "engine/run_state.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "report/plot_records.hpp"
#include "report/report_services.hpp"
#include "section/section_services.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/py_output_curves.hpp"

namespace {

// Initial secant soil modulus of a node at or below the ground surface; the
// same number in both unit systems.
constexpr double INITIAL_SOIL_MODULUS = 50000.0;
// The p-y pass inside the iterations: any pass number but 1, so that the
// not-a-number clean-up of the first pass is not made.
constexpr int ITERATION_PASS = 2;

bool Is_Finite(double v) { return std::isfinite(v); }

// Thrust in the units of the moment-curvature tables: kips in US runs.
double Table_Thrust(double rd_Thrust) {
  return Analysis_Options.IUNITS == UNITS_US ? rd_Thrust / 1000.0 : rd_Thrust;
}

// Set-up steps 1 to 11 of case c: nodes, loads, properties, soil movement,
// zero deflections and the initial soil moduli.
void Set_Up_Case_Nodes(int c) {
  const double rd_Length = Run_State.rd_Full_Pile_Length;
  Pile_Property_Profile.PileLength = rd_Length;
  Pile_Solution_State.i_Distributed_Load_Profile =
      Analysis_Options.UseDistributedLoading_ALL ? c : 0;
  Place_Pile_Nodes(rd_Length, Analysis_Options.NumberPileIncrements);
  if (i_Error_Number > 0) return;
  const int n = Pile_Nodes.i_Number_of_Nodes;
  for (int i = 1; i <= n; ++i) {
    if (!Analysis_Options.UseLRFD) {
      const double rd_Load = fn_Distributed_Load_at_Depth_X(
          Pile_Nodes.X(i), Pile_Solution_State.i_Distributed_Load_Profile);
      Node_Soil_Springs.Distributed_Load(i) = rd_Load;
      Node_Soil_Springs.Soil_Force(i) = rd_Load;
    }
    Get_Pile_Properties_at_Depth_X(Pile_Nodes.X(i));
    Node_Bending_Stiffness.EI(i) = Pile_Properties_at_Depth.rd_EI;
    Node_Bending_Stiffness.EI_First_Point(i) = Pile_Properties_at_Depth.rd_EI;
  }
  Assign_Nodes_To_Sections(n);
  Assign_Nodes_To_Layers(n);
  if (i_Error_Number > 0) return;
  if (Analysis_Options.UseLRFD) Compute_LRFD_Distributed_Loads();
  if (Analysis_Options.UseSoilMovement_ONE &&
      Soil_Movement_Profile.i_Number_of_Soil_Movement_Points(1) > 1) {
    Interpolate_Soil_Movement(n, 0);
  } else if (Analysis_Options.UseSoilMovement_ALL && c + 1 <= MAX_PROFILES &&
             Soil_Movement_Profile.i_Number_of_Soil_Movement_Points(c + 1) > 1) {
    Interpolate_Soil_Movement(n, c);
  }
  Messages().A("Computing lateral response of pile for load number ").I(c, 0).End_Line();
  for (int i = 1; i <= MAX_NODES; ++i) Node_Results.Y(i) = 0.0;
  if (Analysis_Options.UseLRFD) {
    for (int i = 1; i <= MAX_NODES; ++i) {
      Node_Soil_Springs.Distributed_Load(i) = 0.0;
      Node_Soil_Springs.Soil_Force(i) = 0.0;
    }
    for (int i = 1; i <= n; ++i) {
      const double rd_Load = fn_Factored_Distributed_Load(i, c);
      Node_Soil_Springs.Distributed_Load(i) = rd_Load;
      Node_Soil_Springs.Soil_Force(i) = rd_Load;
    }
  }
  for (int i = 1; i <= n; ++i) {
    Node_Soil_Springs.Es(i) =
        Soil_Layer.XGroundSurface > Pile_Nodes.Z(i) ? 0.0 : INITIAL_SOIL_MODULUS;
  }
}

// Set-up step 13: the pile-head condition of case c. A type outside 1..5 is
// refused here: it would close no boundary row and report stale results.
void Set_Pile_Head_Condition(int c) {
  Pile_Head_Condition_Record& Head = Pile_Head_Condition;
  const int i_Type = Load_Case.i_Load_Type(c);
  if (i_Type < HEAD_SHEAR_AND_MOMENT || i_Type > HEAD_DEFLECTION_AND_SLOPE) {
    Raise_Registered_Error(ERROR_SOLVER_HEAD_CONDITION,
                           "Load case " + std::to_string(c) + " has condition type " +
                               std::to_string(i_Type) + ".",
                           &Run_Files.Messages, &Run_Files.Report, false);
    return;
  }
  Head.i_Type_BC = i_Type;
  Head.rd_Axial_Thrust = Load_Case.rd_Axial_Thrust(c);
  const double rd_1 = Load_Case.rd_Load_Condition_1(c);
  const double rd_2 = Load_Case.rd_Load_Condition_2(c);
  switch (i_Type) {
    case HEAD_SHEAR_AND_MOMENT: Head.rd_Head_Shear = rd_1; Head.rd_Head_Moment = rd_2; break;
    case HEAD_SHEAR_AND_SLOPE: Head.rd_Head_Shear = rd_1; Head.rd_Head_Slope = rd_2; break;
    case HEAD_SHEAR_AND_ROTATIONAL_STIFFNESS:
      Head.rd_Head_Shear = rd_1;
      Head.rd_Rotational_Stiffness = rd_2;
      break;
    case HEAD_DEFLECTION_AND_MOMENT:
      Head.rd_Head_Deflection = rd_1;
      Head.rd_Head_Moment = rd_2;
      break;
    default: Head.rd_Head_Deflection = rd_1; Head.rd_Head_Slope = rd_2; break;
  }
  Head.rd_Tip_Shear = 0.0;
}

// The nonlinear bending stiffness of every node for the case's thrust.
void Update_Bending_Stiffness() {
  if (Analysis_Options.i_Analysis_Type < ANALYSIS_LATERAL) return;
  if (Axial_Thrust_List.i_Number_of_Axial_Thrusts < 1) {
    Raise_Registered_Error(ERROR_NO_AXIAL_THRUST, "", &Run_Files.Messages, &Run_Files.Report,
                           false);
    return;
  }
  double rd_Thrust = Table_Thrust(Pile_Head_Condition.rd_Axial_Thrust);
  int i_Index = Find_Thrust_Index(rd_Thrust);
  Pile_Solution_State.i_Thrust_Index = i_Index;
  Update_Nonlinear_EI(i_Index, rd_Thrust);
}

std::string_view Length_Label() { return Unit_Labels.Unit_Length.Trimmed(); }

void Write_Iteration_Line(Output_Unit& Out, int k, std::string_view Y_Label) {
  const Pile_Solution_State_Record& S = Pile_Solution_State;
  Out.A("Iteration ").I(k, 0).A(",").T(17).A(Y_Label).E(Node_Results.Y(1), 12, 4);
  Out.A(", dYmax =").E(S.rd_dYmax, 12, 4).A(" at node ").I(S.i_Node_dYmax, 0);
  Out.A(", Delta dYmax =").E(S.rd_Delta_dYmax, 12, 4).End_Line();
}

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

// Runtime error 9: the pile-head deflection stays at or beyond the limit.
void Report_Excess_Deflection() {
  const double rd_Y = Node_Results.Y(1);
  const double rd_Limit = Analysis_Options.MaxDeflectionLimit;
  const std::string_view Label = Unit_Labels.Unit_Length.View();
  for (int i_File = 0; i_File < 2; ++i_File) {
    const bool b_Report = i_File == 0;
    Output_Unit& Out = b_Report ? Report() : Messages();
    Out.Blank_Line().Blank_Line().Line_Of("**** Runtime Error No. 9 ****").Blank_Line();
    Out.Line_Of("An error in the analysis was detected by the program. ").Blank_Line();
    Out.Line_Of("Problem:  The computed deflection is larger than the specified excess deflection limit.");
    if (b_Report) Out.Blank_Line();
    Out.A("          The computed deflection of the pile head is ").E(rd_Y, 12, 4).X(1).A(Label)
        .End_Line();
    Out.A("          The specified excess deflection limit is    ").E(rd_Limit, 12, 4).X(1)
        .A(Label).End_Line();
    if (!b_Report) Out.Blank_Line();
    Out.Line_Of("          This error may be due to overloading the pile or bad input data.");
    Out.Blank_Line();
    Out.Line_Of("Solution: Please check input values for pile loading and soil properties for accuracy ");
    Out.Line_Of("          and/or increase the diameter and/or length of the pile if necessary.");
    Out.Blank_Line();
  }
  Report_Error("RUN00009", 209);
}

void Write_Block_T(double rd_dYmax, bool b_SI, std::string_view Last_Line) {
  Output_Unit& Out = Report();
  Out.Line_Of("The current value for convergence tolerance is less than the recommended upper limit of ");
  Out.Line_Of(b_SI ? "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value "
                   : "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ");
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

// Runtime error 10: no convergence within the iteration limit, with the
// analysis of convergence performance and its recommendations.
void Report_No_Convergence() {
  const Pile_Solution_State_Record& S = Pile_Solution_State;
  const int L = Analysis_Options.IterationsLimit;
  const double tol = Analysis_Options.ConvergenceTolerance;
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

  const bool b_US = Analysis_Options.IUNITS == UNITS_US;
  const bool b_SI = Analysis_Options.IUNITS == UNITS_SI;
  const double rd_Limit = b_US ? 0.0001 : 2.54e-6;
  const double E = std::fabs(L + (d - tol) / S.rd_Delta_dYmax);
  // An estimate that is not finite (no change of change) or beyond any integer
  // cannot give an iteration count.
  if (!Is_Finite(E) || E >= static_cast<double>(std::numeric_limits<int>::max())) {
    Out.Line_Of("The estimated number of iterations needed to obtain a solution cannot be computed.");
    Out.Line_Of("for the current convergence limit values.").Blank_Line();
    if (b_US && tol < rd_Limit && L <= 1000 && d < rd_Limit) {
      Write_Block_T(d, false, "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
    } else if (b_SI && tol < rd_Limit && d < rd_Limit) {
      Write_Block_T(d, true, "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
    }
  } else {
    const int n = static_cast<int>(E);
    Out.Line_Of("The estimated number of iterations needed to obtain a solution for the current convergence ");
    Out.A("tolerance value is ").I(n, 0).A(" iterations.").End_Line().Blank_Line();
    if (!b_US && !b_SI) return;
    if (tol < rd_Limit && (b_SI || L <= 1000)) {
      if (n < 1000) {
        Out.Line_Of("A solution may be possible by increasing the maximum number of iterations to above this value.");
      } else if (n > 1000) {
        Out.Line_Of(b_SI ? "The estimated number of iterations required to obtain a solution is greater than 1,000, so a "
                         : "The estimated number of iterations required to obtain a solution is greater than 1000, so a ");
        Out.Line_Of("solution can only be obtained if the convergence tolerance is increased in value.");
        Out.Blank_Line();
      }
      if (d < rd_Limit) {
        Write_Block_T(d, b_SI,
                      b_SI ? "It is recommended that the convergence tolerance not be raised above 0.00000254 meters."
                           : "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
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
  Report_Error("RUN00010", 210);
}

// The iterations of case c; returns the iteration at which it converged, or
// 0 after an error (i_Error_Number is then set).
int Iterate_Case(int c) {
  Pile_Solution_State_Record& S = Pile_Solution_State;
  const int i_Limit = Analysis_Options.IterationsLimit;
  const double rd_Tolerance = Analysis_Options.ConvergenceTolerance;
  for (int k = 1; k <= i_Limit; ++k) {
    S.i_Iteration = k;
    Clear_Node_Result_Maxima();
    Solve_Pile_Deflections(k);
    if (i_Error_Number > 0) return 0;
    if (!Is_Finite(Node_Results.Y(1)) || !Is_Finite(S.rd_dYmax)) {
      Report_Non_Finite_Solution(k);
      return 0;
    }
    Write_Iteration_Line(Messages(), k, "Y(top) =");
    S.rd_dYmax_Min = k == 1 ? S.rd_dYmax : std::fmin(S.rd_dYmax_Min, S.rd_dYmax);
    if (k == i_Limit - 4) {
      Report().Blank_Line().Blank_Line();
      Report().A("Analysis Case ").I(c, 0).A(" has failed to converge within ").I(i_Limit, 0)
          .A(" iterations.").End_Line();
      Report().Blank_Line();
      Report().Line_Of("The following lines are a few of the results from the last five iterations.");
      Report().Blank_Line();
    }
    if (k > i_Limit - 5) Write_Iteration_Line(Report(), k, " Y(top) =");
    const bool b_Within = std::fabs(S.rd_dYmax) <= rd_Tolerance;
    if (b_Within && k > 5) return k;
    if (!b_Within && k > 10 &&
        std::fabs(Node_Results.Y(1)) >= Analysis_Options.MaxDeflectionLimit) {
      Report_Excess_Deflection();
      return 0;
    }
    Compute_All_Layer_PY_Curves(ITERATION_PASS);
    if (i_Error_Number > 0) return 0;
    Update_Bending_Stiffness();
    if (i_Error_Number > 0) return 0;
  }
  Report_No_Convergence();
  return 0;
}

void Finish_Converged_Case(int c, int k) {
  Messages().Blank_Line();
  Messages().A("The convergence criteria have been met for load case ").I(c, 0).End_Line();
  if (c == 1) {
    if (Analysis_Options.PrintPYCurves == 0) {
      Plot_Record().I5(0).Tag("Line 6 : number of output p-y curves").End();
    } else {
      Compute_Output_PY_Curves();
    }
    if (i_Error_Number > 0) return;
  }
  Write_Load_Case_Results(c, k);
  if (!Analysis_Options.UseLRFD) {
    if (Load_Case.b_Compute_Ytop_vs_Length(c)) {
      Messages().Blank_Line();
      Messages().A("Computing top deflection vs. pile embedment length for load case ").I(c, 0)
          .A(".").End_Line();
      Analyze_Deflection_vs_Pile_Length(c);
      if (i_Error_Number > 0) return;
    } else {
      Plot_Record().I5(0).Tag("Line 11: Num. points on Ytop vs. Length curve for load case ")
          .Tag_Number(c).End();
    }
  } else {
    Plot_Record().I5(0).Tag("Line 11: Num. points on Ytop vs. Length curve for LRFD load case ")
        .Tag_Number(c).End();
  }
  Messages().Blank_Line().A("Completed Analysis for Load Case ").I(c, 0).End_Line();
  Messages().Blank_Line();
}

}  // namespace

int Find_Thrust_Index(double rd_Thrust) {
  const int N = Axial_Thrust_List.i_Number_of_Axial_Thrusts;
  if (N < 1) return 1;
  const auto& T = Axial_Thrust_List.rd_Axial_Thrust_List;
  if (rd_Thrust <= T(1)) return 1;
  if (rd_Thrust >= T(N)) return N;
  int k = 1;
  while (k < N && T(k + 1) <= rd_Thrust) ++k;
  return k;
}

void Run_Load_Case_Loop() {
  Pile_Solution_State_Record& S = Pile_Solution_State;
  // LRFD combinations are not read yet: an LRFD run has no case to analyse.
  if (Analysis_Options.UseLRFD) Load_Case.i_Number_of_Load_Cases = 0;
  S.i_Number_of_Cases_Run = Load_Case.i_Number_of_Load_Cases;
  Compute_Layering_Correction();
  if (i_Error_Number > 0) return;
  if (S.i_Number_of_Cases_Run > MAX_LOAD_CASES) {
    Raise_Registered_Error(ERROR_TOO_MANY_CASES,
                           "Number of load cases = " + std::to_string(S.i_Number_of_Cases_Run) + ".",
                           &Run_Files.Messages, &Run_Files.Report, false);
    return;
  }
  for (int c = 1; c <= S.i_Number_of_Cases_Run; ++c) {
    S.i_Load_Case = c;
    Set_Up_Case_Nodes(c);
    if (i_Error_Number > 0) return;
    Compute_Rock_Layer_Pre_Pass();
    if (i_Error_Number > 0) return;
    Set_Pile_Head_Condition(c);
    if (i_Error_Number > 0) return;
    Update_Bending_Stiffness();
    if (i_Error_Number > 0) return;
    Compute_All_Layer_PY_Curves(1);
    if (i_Error_Number > 0) return;
    const int k = Iterate_Case(c);
    if (i_Error_Number > 0) return;
    Finish_Converged_Case(c, k);
    if (i_Error_Number > 0) return;
  }
}
