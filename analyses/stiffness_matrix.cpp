// Pile-head stiffness matrix: 2N pile-head cases solved, their secant stiffness terms reported and plotted.
#include <algorithm>
#include <cmath>

#include "analyses/supplementary_analyses.hpp"
#include "analyses/supplementary_case.hpp"
#include "analyses/supplementary_controls.hpp"
#include "analyses/supplementary_results.hpp"
#include "base/edit_descriptors.hpp"
#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/run_state.hpp"
#include "base/plot_records.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "input/input_model.hpp"
#include "model/applied_case_loads.hpp"
#include "model/node_results.hpp"
#include "model/pile_solution.hpp"
#include "report/results_records.hpp"
#include "input/unit_labels.hpp"
#include "report/lrfd_case_loads.hpp"

namespace {

constexpr int METHOD_LOADS = 0;         // from the pile-head loads of load case 1
constexpr int METHOD_DISPLACEMENTS = 1; // from the head displacements computed for load case 1
constexpr int DISTRIBUTION_LOGARITHMIC = 0;
// A load-case-1 shear or moment below this magnitude is replaced by a small
// unit load, so that the series has a direction and a size.
constexpr double TINY_HEAD_LOAD = 1.0e-7;
constexpr double US_UNIT_SHEAR = 10.0;            // lb
constexpr double SI_UNIT_SHEAR = 0.0444822;       // kN (10 lb)
constexpr double US_UNIT_MOMENT = 1.0;            // in-lb
constexpr double SI_UNIT_MOMENT = 0.0001129848;   // kN-m (1 in-lb)
constexpr int TERM_WIDTH = 13;                    // columns of every table value
constexpr const char* kDashes80 =
    "--------------------------------------------------------------------------------";

using Series = Fixed_Array<double, 1, MAX_SUPPLEMENTARY_POINTS>;
using Case_List = Fixed_Array<Supplementary_Case, 1, SUPPLEMENTARY_CASE_STORAGE>;

// N values towards rd_Max: logarithmic v(1) = Max/N, v(i) = v(1) + (Max -
// v(1)) ln(i)/ln(N); arithmetic i Max/N, built by adding Max/N each step.
void Build_Series(double rd_Max, int N, Series& v) {
  if (Stiffness_Matrix_Control.i_K_Distribution == DISTRIBUTION_LOGARITHMIC) {
    const double v1 = rd_Max / N;
    v(1) = v1;
    for (int i = 2; i <= N; ++i) v(i) = v1 + (rd_Max - v1) * std::log(i) / std::log(N);
  } else {
    const double rd_Step = rd_Max / N;
    double rd_Value = 0.0;
    for (int i = 1; i <= N; ++i) {
      rd_Value += rd_Step;
      v(i) = rd_Value;
    }
  }
}

double Or_Unit_Load(double rd_Value, double rd_US, double rd_SI) {
  if (std::fabs(rd_Value) >= TINY_HEAD_LOAD) return rd_Value;
  return Unit_System.b_SI ? rd_SI : rd_US;
}

// The largest values the two series run towards: deflection or shear
// (cases 1..N), rotation or moment (cases N+1..2N).
struct Series_Maxima {
  double rd_First;
  double rd_Second;
};

// Cases 1..N load the head in deflection, cases N+1..2N in rotation.
Series_Maxima Build_Cases(int N, Case_List& Cases) {
  const Stiffness_Matrix_Control_Record& R = Stiffness_Matrix_Control;
  // The loads of load case 1 (in LRFD runs combination 1) as it was solved;
  // its first two values are taken as shear and moment.
  const Applied_Case_Loads Loads = Get_Applied_Case_Loads(1);
  int i_Type_1 = HEAD_DEFLECTION_AND_SLOPE;
  int i_Type_2 = HEAD_DEFLECTION_AND_SLOPE;
  double rd_Max_1 = R.rd_K_Max_Displacement;
  double rd_Max_2 = R.rd_K_Max_Rotation;
  if (R.i_K_Method == METHOD_LOADS) {
    i_Type_1 = HEAD_SHEAR_AND_SLOPE;
    i_Type_2 = HEAD_DEFLECTION_AND_MOMENT;
    rd_Max_1 = Or_Unit_Load(Loads.rd_Condition_1, US_UNIT_SHEAR, SI_UNIT_SHEAR);
    rd_Max_2 = Or_Unit_Load(Loads.rd_Condition_2, US_UNIT_MOMENT, SI_UNIT_MOMENT);
  } else if (R.i_K_Method == METHOD_DISPLACEMENTS) {
    rd_Max_1 = Load_Case_Summary.rd_Head_Deflection(1);
    rd_Max_2 = Load_Case_Summary.rd_Head_Rotation(1);
  }
  Series v;
  Build_Series(rd_Max_1, N, v);
  for (int i = 1; i <= N; ++i) Cases(i) = {i_Type_1, v(i), 0.0, Loads.rd_Axial_Thrust, i, 0, 0.0};
  Build_Series(rd_Max_2, N, v);
  for (int j = 1; j <= N; ++j) {
    Cases(N + j) = {i_Type_2, 0.0, v(j), Loads.rd_Axial_Thrust, N + j, 0, 0.0};
  }
  return {rd_Max_1, rd_Max_2};
}

// Case i (1..2N) belongs to a series that is not computed.
bool Is_In_Series_Not_Computed(int i, int N) {
  const Stiffness_Matrix_Results_Record& R = Stiffness_Matrix_Results;
  return i <= N ? R.b_First_Series_Not_Computed : R.b_Second_Series_Not_Computed;
}

void Report_Not_A_Number(int k) {
  Output_Unit& Out = Report();
  Out.Line_Of("**** Runtime Error No. 28 ****").Blank_Line();
  Out.Line_Of("An error has occured in computing pile-head stiffness matrix.");
  Out.Line_Of("Either top deflection or the maximum change in deflection is not-a-number ");
  Out.A("after iteration ").I(k, 0).A(" in the pile-head stiffness computations.").End_Line();
}

// The give-up block; true when it ends the run (the iteration limit reached).
// A case past buckling (b_Past_Buckling) converged: its block says so and
// never ends the run.
bool Report_Give_Up(const Supplementary_Case& Case, int k, bool b_Past_Buckling) {
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line().Blank_Line();
  Out.Line_Of("A computational error occurred when computing the pile-head stiffness matrix");
  Out.Blank_Line();
  Out.A("Loading step = ").I(Case.i_Number, 0).End_Line();
  Out.A("Iteration Count = ").I(k, 0).End_Line();
  Out.Blank_Line();
  if (b_Past_Buckling) {
    Out.Line_Of("The axial thrust exceeds the buckling load of the pile in this soil at the");
    Out.Line_Of("computed deflections of this loading step, so the step has no response and");
    Out.Line_Of("the stiffness series ends here.");
    Out.Blank_Line();
  } else if (k >= Analysis_Options.IterationsLimit) {
    Out.Line_Of("The analysis has reached the iterations limit. Please increase the maximum "
                "iterations allowed and repeat the analysis.");
    Report_Error("RUN00045", 245);
    return true;
  }
  Out.A("Shear Force = ").F(Case.rd_Condition_1, 15, 2).End_Line();
  Out.A("Moment      = ").F(Case.rd_Condition_2, 15, 2).End_Line();
  Out.Blank_Line();
  return false;
}

void Store_Head_Results(int i) {
  Compute_Node_Results(1);
  Pile_Head_Results.rd_Deflection(i) = Node_Results.Y(1);
  Pile_Head_Results.rd_Rotation(i) = Node_Results.Slope(1);
  Pile_Head_Results.rd_Moment(i) = Node_Results.Moment(1);
  Pile_Head_Results.rd_Shear(i) = Node_Results.Shear(1);
  Output_Unit& Out = Messages();
  Out.A("   i_Type_BC             = ").I(Pile_Head_Condition.i_Type_BC, 12).End_Line();
  Out.A("   Pile-head deflection  = ").E(Pile_Head_Results.rd_Deflection(i), 12, 3).End_Line();
  Out.A("   Pile-head moment      = ").E(Pile_Head_Results.rd_Moment(i), 12, 3).End_Line();
  Out.A("   Pile-head shear force = ").E(Pile_Head_Results.rd_Shear(i), 12, 3).End_Line();
  Out.A("   Pile-head rotation    = ").E(Pile_Head_Results.rd_Rotation(i), 12, 3).End_Line();
}

// The two secant terms of case i from its head results: K[2,2] = |V/y| and
// K[3,2] = |M/y| for a case 1..N of the first series, K[2,3] = |V/theta| and
// K[3,3] = |M/theta| for a case of the second. A series whose largest value
// is 0 is not solved, so a divisor of exactly 0 here comes from a step lost in
// the rounding (or a quotient that leaves the range of the arithmetic): the
// term is not a finite number, and runtime error 88 names the case, its
// divisor and the term, with the remedy of the stiffness block; the term is
// not stored; false then.
bool Store_Stiffness_Terms(int i, int N) {
  Stiffness_Matrix_Results_Record& R = Stiffness_Matrix_Results;
  const Pile_Head_Results_Record& H = Pile_Head_Results;
  const bool b_First = i <= N;
  const double rd_Divisor = b_First ? H.rd_Deflection(i) : H.rd_Rotation(i);
  const double K_V = std::fabs(H.rd_Shear(i) / rd_Divisor);
  const double K_M = std::fabs(H.rd_Moment(i) / rd_Divisor);
  const struct {
    const char* Name;
    double rd_Value;
  } kTerms[2] = {{b_First ? "K[2,2]" : "K[2,3]", K_V}, {b_First ? "K[3,2]" : "K[3,3]", K_M}};
  for (const auto& Term : kTerms) {
    if (Is_Finite_Value(Term.rd_Value)) continue;
    std::string Place = b_First ? "pile-head deflection " : "pile-head rotation ";
    // A divisor of -0 is named as 0.
    Place += Format_Shortest(rd_Divisor == 0.0 ? 0.0 : rd_Divisor, Run_Decimal_Symbol());
    Place += b_First ? Unit_System.Pick(" in", " m") : std::string_view(" radians");
    Raise_Result_Not_Finite("Pile-head stiffness matrix case " + std::to_string(i),
                            std::string("stiffness term ") + Term.Name, Place, Term.rd_Value,
                            Error_Remedy::Stiffness_Series);
    return false;
  }
  if (b_First) {
    R.K22(i) = K_V;
    R.K32(i) = K_M;
  } else {
    R.K23(i) = K_V;
    R.K33(i) = K_M;
  }
  return true;
}

void Clear_Head_Results(int i_Cases) {
  for (int i = 1; i <= i_Cases; ++i) {
    Pile_Head_Results.rd_Deflection(i) = 0.0;
    Pile_Head_Results.rd_Rotation(i) = 0.0;
    Pile_Head_Results.rd_Moment(i) = 0.0;
    Pile_Head_Results.rd_Shear(i) = 0.0;
  }
}


void Write_Table_Head(std::string_view Definition, std::string_view Line_2_US,
                      std::string_view Line_2_SI, std::string_view Line_3_US,
                      std::string_view Line_3_SI, std::string_view Line_1) {
  Output_Unit& Out = Report();
  Out.Blank_Line().Line_Of(Definition).Blank_Line();
  Out.Line_Of(Line_1);
  Out.Line_Of(Unit_System.Pick(Line_2_US, Line_2_SI));
  Out.Line_Of(Unit_System.Pick(Line_3_US, Line_3_SI));
  Out.Line_Of("  -----------  -----------  -----------  -----------  -----------  -----------");
}

// One row: the signed deflection, |rotation|, |V|, |M| and the two terms.
void Write_Row(int i, double K_1, double K_2) {
  const Pile_Head_Results_Record& H = Pile_Head_Results;
  Write_Real_Field(H.rd_Deflection(i), TERM_WIDTH);
  Write_Real_Field(std::fabs(H.rd_Rotation(i)), TERM_WIDTH);
  Write_Real_Field(std::fabs(H.rd_Shear(i)), TERM_WIDTH);
  Write_Real_Field(std::fabs(H.rd_Moment(i)), TERM_WIDTH);
  Write_Real_Field(K_1, TERM_WIDTH);
  Write_Real_Field(K_2, TERM_WIDTH);
  Report().End_Line();
}

// In place of the rows of a series that is not computed.
void Write_Not_Computed(bool b_First) {
  Report().Line_Of(b_First
                       ? "  K[2,2] and K[3,2] are not computed: the largest pile-head deflection is 0."
                       : "  K[2,3] and K[3,3] are not computed: the largest pile-head rotation is 0.");
}

// Line 15 records pair case i with case N + i. A pair is complete when each
// of its two cases was solved or belongs to a series not computed (whose
// fields of the record are then 0); none when both series are not computed.
int Complete_Pairs() {
  const Stiffness_Matrix_Results_Record& R = Stiffness_Matrix_Results;
  const int N = R.i_Points;
  if (R.b_First_Series_Not_Computed && R.b_Second_Series_Not_Computed) return 0;
  if (R.b_Second_Series_Not_Computed) return std::min(R.i_Solved_Cases, N);
  return std::max(R.i_Solved_Cases - N, 0);
}

void Write_Basis_Of_First_Set(int i_Method) {
  Output_Unit& Out = Report();
  if (i_Method == METHOD_LOADS) {
    Out.Line_Of("Computations are based on the pile-head loads defined in Load Case 1");
  } else if (i_Method == METHOD_DISPLACEMENTS) {
    Out.Line_Of("Computations are based on the maximum displacements computed in Load Case 1");
  } else {
    Out.Line_Of("Computations are based on input pile-head deflection and rotation values.");
  }
  Out.Blank_Line().Blank_Line();
  if (i_Method == METHOD_LOADS) {
    Out.Line_Of("The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
    Out.Line_Of("shear force and rotation (Type 2) pile-head condition. ");
  } else {
    Out.Line_Of("The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ");
    Out.Line_Of("and rotation (Type 5) pile-head condition. ");
  }
}

void Write_Basis_Of_Second_Set(int i_Method) {
  Output_Unit& Out = Report();
  Out.Blank_Line();
  Out.Line_Of("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
  Out.Line_Of(i_Method == METHOD_LOADS ? "and moment (Type 4) pile-head condition. "
                                       : "and rotation (Type 5) pile-head condition. ");
}

}  // namespace

void Compute_Pile_Head_Stiffness_Matrix() {
  Stiffness_Matrix_Results_Record& R = Stiffness_Matrix_Results;
  R.Reset();
  if (!Analysis_Options.ComputeKmatrix) return;
  if (!Check_Stiffness_Matrix_Control()) return;
  const int N = std::max(Stiffness_Matrix_Control.i_Number_of_K_Points, 0);
  R.b_Computed = true;
  R.i_Points = N;
  // Entries of cases that are not solved must not show the load cases' values.
  Clear_Head_Results(2 * N);
  Case_List Cases;
  const Series_Maxima Maxima = Build_Cases(N, Cases);
  // A series towards exactly 0 imposes no displacement at all: its terms
  // would be 0/0. It is left out, and the other series still has a meaning.
  // Method 0 has none: a load below TINY_HEAD_LOAD becomes a unit load.
  R.b_First_Series_Not_Computed = N > 0 && Maxima.rd_First == 0.0;
  R.b_Second_Series_Not_Computed = N > 0 && Maxima.rd_Second == 0.0;
  if (R.b_First_Series_Not_Computed) Record_Warning(WARNING_STIFFNESS_SERIES_NOT_COMPUTED);
  if (R.b_Second_Series_Not_Computed) Record_Warning(WARNING_STIFFNESS_SERIES_NOT_COMPUTED);
  const int i_Saved_Count = Load_Case.i_Number_of_Load_Cases;
  Load_Case.i_Number_of_Load_Cases = 2 * N;
  for (int i = 1; i <= 2 * N; ++i) {
    if (Is_In_Series_Not_Computed(i, N)) {
      R.i_Solved_Cases = i;
      continue;
    }
    Pile_Solution_State.i_Load_Case = i;
    const Case_Result Result = Solve_Supplementary_Case(Supplementary_Driver::Stiffness_Matrix,
                                                        Cases(i));
    if (Result.Outcome == Case_Outcome::Error) return;
    if (Result.Outcome == Case_Outcome::Not_A_Number) {
      Report_Not_A_Number(Result.i_Iterations);
      i_Error_Number = 228;
      return;
    }
    if (Result.Outcome != Case_Outcome::Converged) {
      // An exhausted limit counts one past the last iteration.
      const int k = Result.Outcome == Case_Outcome::Iteration_Limit ? Result.i_Iterations + 1
                                                                    : Result.i_Iterations;
      if (Report_Give_Up(Cases(i), k, Result.Outcome == Case_Outcome::Unstable)) return;
      Load_Case.i_Number_of_Load_Cases = i_Saved_Count;
      Record_Warning(WARNING_STIFFNESS_SERIES_INCOMPLETE);
      return;
    }
    Store_Head_Results(i);
    if (!Store_Stiffness_Terms(i, N)) return;
    R.i_Solved_Cases = i;
  }
  Load_Case.i_Number_of_Load_Cases = i_Saved_Count;
}

void Print_Pile_Head_Stiffness_Matrix() {
  const Stiffness_Matrix_Results_Record& R = Stiffness_Matrix_Results;
  if (!R.b_Computed) return;
  const Pile_Head_Results_Record& H = Pile_Head_Results;
  const int N = R.i_Points;
  const int i_Method = Stiffness_Matrix_Control.i_K_Method;
  const int i_Solved = R.i_Solved_Cases;

  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line().Line_Of(kDashes80);
  Out.X(19).A("Computed Pile-head Stiffness Matrix Values").End_Line();
  Out.X(18).A("K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head").End_Line();
  Out.Line_Of(kDashes80).Blank_Line();
  Write_Basis_Of_First_Set(i_Method);

  // The head results and terms of a series not computed are 0 (cleared when
  // the series was set up), and so are its fields of the records.
  const int i_Pairs = Complete_Pairs();
  Plot_Record().I5(i_Pairs).Tag("Line 14: Number of stiffness matrix K-values computed").End();
  for (int i = 1; i <= i_Pairs; ++i) {
    const int j = N + i;
    Plot_Record().E15(std::fabs(H.rd_Shear(i))).E15(std::fabs(H.rd_Moment(j)))
        .E15(R.K22(i)).E15(R.K23(j)).E15(R.K32(i)).E15(R.K33(j))
        .E15(std::fabs(H.rd_Deflection(i))).E15(std::fabs(H.rd_Rotation(j)))
        .Tag("  Line 15: V, M, K22, K23, K32, K33, ytop, theta").End();
  }

  Write_Table_Head(
      "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)",
      "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
      "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
      "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. ",
      "     meters       radians       kN          kN-m          kN/m        kN-m/m  ",
      "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
  if (R.b_First_Series_Not_Computed) {
    Write_Not_Computed(true);
  } else {
    for (int i = 1; i <= std::min(i_Solved, N); ++i) Write_Row(i, R.K22(i), R.K32(i));
  }
  Write_Basis_Of_Second_Set(i_Method);
  Write_Table_Head(
      "  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)",
      "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ",
      "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ",
      "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ",
      "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ",
      "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
  if (R.b_Second_Series_Not_Computed) {
    Write_Not_Computed(false);
  } else {
    for (int i = N + 1; i <= i_Solved; ++i) Write_Row(i, R.K23(i), R.K33(i));
  }
  Out.Blank_Line();
}
