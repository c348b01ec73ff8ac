// Moment-curvature analysis of one section for every thrust of its list, and curve lookup.
#include "section/moment_curvature.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/axial_thrust_list.hpp"
#include "input/input_model.hpp"
#include "input/unit_labels.hpp"
#include "section/material_curves.hpp"
#include "section/moment_curvature_hooks.hpp"
#include "section/neutral_axis.hpp"
#include "section/section_forces.hpp"
#include "section/section_initialisation.hpp"
#include "section/section_kind_table.hpp"

namespace {

constexpr double US_FIRST_CURVATURE = 1.25e-6;               // rad/in for a 24-in section
constexpr double SI_FIRST_CURVATURE = 4.9212598425196856e-05;  // the same in rad/m
constexpr double CAPACITY_STRAIN = 0.003;          // compressive strain of the nominal capacity
constexpr double TENSION_CONTROL_STRAIN = -0.005;  // bar strain of a tension-controlled section
constexpr double SHALLOW_ZONE_FRACTION = 0.1;      // neutral axis above 0.1 D: prestressed stop
constexpr int WARNING_CURVE_LENGTH = -305;
constexpr int WARNING_CAPACITY_STRAIN = -355;

// First curvature increment of a sliced section: 1.25e-6 rad/in per 24 in of
// the record's first dimension, rounded half away from zero, at least 1.
double First_Curvature_Increment() {
  const int s = Run_State.i_Section_Number;
  const double W = Pile_Section.Section.Contains(s) ? Pile_Section.Section(s).SectionDiameter : 0.0;
  return Unit_System.Pick(US_FIRST_CURVATURE, SI_FIRST_CURVATURE) /
         std::max(1L, std::lround(W / Unit_System.rd_Length_Per_Inch / 24.0));
}

// Yield stress and modulus of a steel pipe in section units.
double Pipe_Fy() { return Section_Analysis_State.PipeFy / Unit_System.rd_Force_Per_Table_Force; }
double Pipe_E() { return Section_Analysis_State.PipeE / Unit_System.rd_Force_Per_Table_Force; }

// Axial strain of a steel pipe under thrust P, subtracted from the strain limits.
double Pipe_Axial_Strain(double P) {
  return P / (Section_Analysis_State.PipeArea * Pipe_E());
}

// Texts of the errors of a thrust beyond a capacity.
struct Thrust_Error_Texts {
  int n;
  const char* Code;
  const char* Title;
  const char* Problem;
  const char* Problem_End;
  const char* Thrust_Label;
  const char* Capacity_Label;
};

constexpr Thrust_Error_Texts kThrustErrors[] = {
    {224, "RUN00024", "**** Runtime Error No. 24 ****",
     "Problem:  The axial thrust load for load case no. ",
     " exceeds the axial structural capacity in compression.",
     "          Axial thrust load                  = ",
     "          Nominal axial compressive capacity = "},
    {225, "RUN00025", "**** Runtime Error No. 25 ****",
     "Problem:  The axial thrust load for load case no. ",
     " exceeds the axial structural capacity in tension.",
     "          Axial thrust load              = ",
     "          Nominal axial tensile capacity = "},
    {226, "RUN00026", "**** Runtime Error No. 26 ****",
     "Problem:  The axial thrust loading for LRFD load case no. ",
     " exceeds the nominal axial compression capacity.",
     "          Factored axial thrust loading      = ",
     "          Nominal axial compression capacity = "},
    {227, "RUN00027", "**** Runtime Error No. 27 ****",
     "Problem:  The axial thrust load for LRFD load case no. ",
     " exceeds the nominal axial tension capacity.",
     "          Factored axial thrust load     = ",
     "          Nominal axial tensile capacity = "},
};

// The error block of thrust i_Case beyond a capacity, then Report_Error.
void Report_Thrust_Beyond_Capacity(int n, int i_Case, double P, double rd_Capacity) {
  const Thrust_Error_Texts* e = &kThrustErrors[0];
  for (const Thrust_Error_Texts& Row : kThrustErrors)
    if (Row.n == n) e = &Row;
  const std::string_view Force =
      Section_Analysis_State.Section_Unit_Labels(SECTION_LABEL_FORCE).View();
  Output_Unit& Out = Report();
  Out.Blank_Line();
  Out.Blank_Line();
  Out.Line_Of(e->Title);
  Out.Blank_Line();
  Out.A(e->Problem).I(i_Case, 0).A(e->Problem_End).End_Line();
  Out.A(e->Thrust_Label).F(P, 15, 3).A(" ").A(Force).End_Line();
  Out.A(e->Capacity_Label).F(rd_Capacity, 15, 3).A(" ").A(Force).End_Line();
  Out.Blank_Line();
  Out.Line_Of("Solution: Change the properties of the section to increase the axial structural capacity.");
  Out.Blank_Line();
  Report_Error(e->Code, n);
}

// The thrusts to analyse. A bending-properties-only run keeps those strictly
// between the capacities (and the list of the run shrinks with it); a lateral
// run refuses a thrust beyond either capacity.
void Set_Thrust_List() {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  Output_Unit& Out = Report();
  const bool b_Section_1 = Run_State.i_Section_Number == 1;
  if (Analysis_Options.i_Analysis_Type == ANALYSIS_EI_ONLY) {
    Fixed_Array<double, 1, MAX_SECTION_THRUSTS> Kept;
    Kept.Fill(0.0);
    int n = 0;
    for (int t = 1; t <= C.MC_NumThrusts; ++t) {
      const double P = C.MC_Thrust(t);
      if (S.Pn_Tension < P && P < S.Pn_Compression) Kept(++n) = P;
    }
    if (n < C.MC_NumThrusts) {
      Out.Blank_Line();
      Out.Line_Of(
          "The following computations were performed only for the axial thrust values in the "
          "valid range.");
    }
    C.MC_NumThrusts = n;
    for (int t = 1; t <= MAX_SECTION_THRUSTS; ++t) C.MC_Thrust(t) = Kept(t);
    Out.Blank_Line();
    Out.Blank_Line();
    Out.Line_Of("Input Axial Thrust Forces:");
    Out.Line_Of("--------------------------");
    Out.Blank_Line();
    Out.A("Number of Axial Thrust Force Values Determined from Input Data = ").I(n, 0).End_Line();
    Out.Blank_Line();
    if (b_Section_1) Write_Thrust_Count_Plot_Record(n);
  } else if (Analysis_Options.i_Analysis_Type == ANALYSIS_LATERAL) {
    const bool b_LRFD = Analysis_Options.UseLRFD;
    for (int t = 1; t <= C.MC_NumThrusts; ++t) {
      const double P = C.MC_Thrust(t);
      if (P > S.Pn_Compression)
        return Report_Thrust_Beyond_Capacity(b_LRFD ? 226 : 224, t, P, S.Pn_Compression);
      if (S.Pn_Tension > P)
        return Report_Thrust_Beyond_Capacity(b_LRFD ? 227 : 225, t, P, S.Pn_Tension);
    }
    Out.Blank_Line();
    Out.Blank_Line();
    Out.A(b_LRFD ? "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = "
                 : "Number of Axial Thrust Force Values Determined from Pile-head Loadings = ")
        .I(C.MC_NumThrusts, 0)
        .End_Line();
    Out.Blank_Line();
    if (b_Section_1) Write_Thrust_Count_Plot_Record(C.MC_NumThrusts);
  }
}

// Flags of the start of a thrust's curve. A tensile thrust beyond the cracking
// load cracks the section before any bending; the steel then starts from the
// strain that carries the thrust alone.
void Start_Thrust_Curve(double P) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  S.b_EndOfCurve = false;
  S.b_Yielded = false;
  if (!Is_Steel_Alone(Find_Section_Kind(S.Section_Kind)) && P < 0.0 && S.P_Cracking > P) {
    S.b_Cracked = true;
    S.b_CrackedByThrust = true;
    if (S.TotalBarArea > 0.0) S.SteelInitialStrain = P / (S.TotalBarArea * S.BarEs);
    if (S.StrandArea > 0.0) S.SteelInitialStrain = P / (S.StrandArea * S.BarEs);
  } else {
    S.b_Cracked = false;
    S.b_CrackedByThrust = false;
  }
  S.NA_Start = S.SectionDepth / 2.0;
}

// Run codes of step s and the stop rules; true when the curve ends here.
bool Step_Ends_Curve(int t, int s, double P) {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  const Section_Kind_Traits* Kind = Find_Section_Kind(S.Section_Kind);
  const bool b_Pipe = Is_Steel_Alone(Kind);
  C.MC_RunCodeC(s, t) = S.b_Cracked ? 'C' : ' ';
  C.MC_RunCodeY(s, t) = S.b_Yielded ? 'Y' : ' ';
  C.MC_RunCodeT(s, t) = ' ';
  bool b_End = false;
  if (Kind != nullptr &&
      Kind_Keeps_For(Kind->Keeps_Tension_Control, S.ReinforcementType == REINFORCEMENT_BARS) &&
      C.MC_MinBarStrain(s, t) < TENSION_CONTROL_STRAIN && C.MC_CompStrain(s, t) >= CAPACITY_STRAIN)
    C.MC_RunCodeT(s, t) = 'T';
  if (!b_Pipe && C.MC_CompStrain(s, t) >= CONCRETE_CRUSHING_STRAIN) b_End = true;
  if (!b_Pipe && S.ReinforcementType >= REINFORCEMENT_PRESTRESSED &&
      C.MC_NA_Depth(s, t) < SHALLOW_ZONE_FRACTION * S.SectionDepth) {
    C.MC_RunCodeY(s, t) = 'Z';
    b_End = true;
  }
  if (b_Pipe) {
    const double rd_Limit = 5.0 * Pipe_Fy() / Pipe_E() - Pipe_Axial_Strain(P);
    if (std::max(std::fabs(C.MC_CompStrain(s, t)), std::fabs(C.MC_TensStrain(s, t))) >= rd_Limit)
      b_End = true;
  }
  if (C.MC_Moment(s, t) <= 0.0) b_End = true;
  if (s >= S.MaxCurvatureSteps) b_End = true;
  return b_End;
}

// Nominal moment capacity of thrust t: the moment at the compressive strain
// 0.003 where the curve reaches it, else the moment of the bracketing step.
void Set_Nominal_Moment(int t, double P) {
  Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  const int n = C.MC_StepsUsed(t);
  if (Is_Steel_Alone(Find_Section_Kind(Section_Analysis_State.Section_Kind))) {
    C.MC_NominalMoment(t) = C.MC_Moment(n, t);
    return;
  }
  // A curve of one step has nothing to bracket: its own point is the capacity.
  int k = 1;
  if (n >= 2 && C.MC_CompStrain(2, t) < CAPACITY_STRAIN) {
    k = n <= 2 ? 1 : n - 1;
    for (int j = 2; j <= n - 1; ++j) {
      if (C.MC_CompStrain(j + 1, t) >= CAPACITY_STRAIN) {
        k = j;
        break;
      }
    }
  }
  k = std::min(k, MAX_CURVATURE_STEPS - 1);
  if (n >= 2 && C.MC_CompStrain(k + 1, t) > CAPACITY_STRAIN && C.MC_Moment(k + 1, t) > 0.0) {
    const double e1 = C.MC_CompStrain(k, t);
    const double e2 = C.MC_CompStrain(k + 1, t);
    const double M1 = C.MC_Moment(k, t);
    const double M2 = C.MC_Moment(k + 1, t);
    C.MC_NominalMoment(t) = M1 + (M2 - M1) * (CAPACITY_STRAIN - e1) / (e2 - e1);
    C.MC_MaxCompStrain(t) = CAPACITY_STRAIN;
    return;
  }
  C.MC_NominalMoment(t) = C.MC_Moment(k, t);
  C.MC_MaxCompStrain(t) = C.MC_CompStrain(k, t);
  if (P > 0.0) Record_Warning(WARNING_CAPACITY_STRAIN);
}

// The thrust write-back, the run-wide tables and the curve files of the
// section. The run's list becomes the thrusts analysed: in a bending-
// properties-only run the kept ones, so that later sections start from them;
// in a lateral run the same thrusts it held.
void Store_Section_Curves() {
  Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  const int s = Run_State.i_Section_Number;
  const double rd_Moment_Scale = Unit_System.rd_Force_Per_Table_Force;  // in-kips to in-lb
  const int i_Thrusts = std::clamp(C.MC_NumThrusts, 0, MAX_SECTION_THRUSTS);
  Replace_Thrust_List(std::span<const double>(C.MC_Thrust.Data(), i_Thrusts));
  for (int t = 1; t <= C.MC_NumThrusts; ++t) {
    const int n = C.MC_StepsUsed(t);
    Section_EI_Tables.EIT_NumPoints(s, t) = n;
    Section_Moment_Capacities(s, t) = C.MC_NominalMoment(t) * rd_Moment_Scale;
    for (int j = 1; j <= n; ++j) {
      Section_EI_Tables.EIT_Moment(j, t, s) = C.MC_Moment(j, t);
      Section_EI_Tables.EIT_EI(j, t, s) = C.MC_EI(j, t);
      Section_EI_Tables.EIT_Curvature(j, t, s) = C.MC_Curvature(j, t);
    }
    Write_Moment_Curvature_File(s, t);
  }
}

// The curve of thrust t, step by step until a stop rule fires. Returns with
// i_Error_Number set when a neutral-axis search fails.
void Compute_Thrust_Curve(int t, double d0) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  const double P = C.MC_Thrust(t);
  double inc = d0;
  for (int s = 1;; ++s) {
    S.CurStep = s;
    if (s == 1) {
      C.MC_Curvature(1, t) = d0;
    } else {
      // Larger steps once the curve has flattened: 2, 8 and 48 times d0.
      if (s == 40) inc *= 2.0;
      if (s == 80) inc *= 4.0;
      if (s == 120) inc *= 6.0;
      C.MC_Curvature(s, t) = C.MC_Curvature(s - 1, t) + inc;
    }
    Find_Neutral_Axis(t);
    if (i_Error_Number > 0) return;
    Track_Max_Section_Stresses(t, s);
    Compute_Section_Moment(t);
    S.b_EndOfCurve = Step_Ends_Curve(t, s, P);
    if (S.b_EndOfCurve) {
      C.MC_StepsUsed(t) = s;
      return;
    }
  }
}

}  // namespace

void Compute_Moment_Curvature(int& /*i_Mode*/) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  const bool b_Pipe = Is_Steel_Alone(Find_Section_Kind(S.Section_Kind));
  double d0 = First_Curvature_Increment();
  const double rd_Angle = S.LoadingAngle * S.Pi / 180.0;

  S.CurThrust = 1;
  Initialize_EI_Vars(rd_Angle, S.ConcreteModel, S.CoreConcreteModel);
  if (i_Error_Number > 0) return;
  if (S.ReinforcementType >= REINFORCEMENT_PRESTRESSED) {
    const int s = Run_State.i_Section_Number;
    const double rd_Scale = Unit_System.rd_Force_Per_Table_Force;  // kips to pounds
    if (Pile_Section.Section.Contains(s)) {
      Pile_Section.Section(s).Axial_Capacity_Compression = S.Pn_Compression * rd_Scale;
      Pile_Section.Section(s).Axial_Capacity_Tension = S.Pn_Tension * rd_Scale;
    }
  }
  if (!b_Pipe) Print_Concrete_Properties();

  Set_Thrust_List();
  if (i_Error_Number > 0) return;
  Print_Thrust_Table();
  Print_Run_Message_Legend();
  C.Clear_Step_Table(STEP_MAX_REBAR_STRESS);

  for (int t = 1; t <= C.MC_NumThrusts; ++t) {
    S.CurThrust = t;
    const double P = C.MC_Thrust(t);
    if (b_Pipe) {
      // 1/80 of the curvature at which the extreme fibre reaches 1.7 times the
      // yield strain less the axial strain.
      d0 = (1.7 * Pipe_Fy() / Pipe_E() - Pipe_Axial_Strain(P)) / S.PipeHalfDiameter / 80.0;
    } else if (t > 1 && P != C.MC_Thrust(t - 1)) {
      Initialize_EI_Vars(rd_Angle, S.ConcreteModel, S.CoreConcreteModel);
      if (i_Error_Number > 0) return;
    }
    Start_Thrust_Curve(P);
    Set_MPhi_Table_Headings(t);
    Compute_Thrust_Curve(t, d0);
    if (i_Error_Number > 0) return;
    Set_Nominal_Moment(t, P);
    if (!Analysis_Options.PrintSummaryOnly) Print_MPhi_Table_Rows(t);
    if (!b_Pipe && C.MC_StepsUsed(t) >= S.MaxCurvatureSteps && P >= 0.0) {
      Print_Curve_Length_Warning(t);
      Record_Warning(WARNING_CURVE_LENGTH);
    }
  }
  Store_Section_Curves();
  Print_Nominal_Capacity_Summary();
  if (!b_Pipe) Print_Factored_Capacity_Table();
}

void Track_Max_Section_Stresses(int t, int s) {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  Moment_Curvature_Curves_Record& C = Moment_Curvature_Curves;
  const Section_Kind_Traits* Kind = Find_Section_Kind(S.Section_Kind);
  const bool b_Bars = S.ReinforcementType == REINFORCEMENT_BARS;
  const bool b_Prestressed = S.ReinforcementType >= REINFORCEMENT_PRESTRESSED;
  const bool b_Concrete_And_Bars =
      b_Prestressed || (Kind != nullptr && Kind_Keeps_For(Kind->Keeps_Concrete_And_Bars, b_Bars));
  const bool b_Casing = Kind != nullptr && Kind_Keeps_For(Kind->Keeps_Casing, b_Bars);
  const bool b_Core = Kind != nullptr && Kind->b_Keeps_Core;
  const bool b_Tension_Control =
      Kind != nullptr && Kind_Keeps_For(Kind->Keeps_Tension_Control, b_Bars);
  // Signed stress of largest magnitude; the first slice wins a tie.
  auto Largest = [&](const Slice_Array& Stress) {
    double rd_Max = Stress(1);
    if (S.NumSlices > MAX_SLICES) [[unlikely]] {
      // The checked accessor reports the slices outside the array.
      for (int i = 2; i <= S.NumSlices; ++i)
        if (std::fabs(Stress(i)) > std::fabs(rd_Max)) rd_Max = Stress(i);
      return rd_Max;
    }
    const double* st = Stress.Data();  // slice i at index i - 1
    for (int k = 1; k < S.NumSlices; ++k)
      if (std::fabs(st[k]) > std::fabs(rd_Max)) rd_Max = st[k];
    return rd_Max;
  };
  if (S.NumSlices < 1) return;
  if (b_Concrete_And_Bars) {
    double rd_Max = S.ConcreteStress(1);
    for (int i = 2; i <= S.NumSlices; ++i) rd_Max = std::max(rd_Max, S.ConcreteStress(i));
    C.MC_MaxConcreteStress(s, t) = rd_Max;
    C.MC_MaxRebarStress(s, t) = Largest(S.RebarStress);
  }
  if (b_Casing) C.MC_MaxCasingStress(s, t) = Largest(S.CasingStress);
  if (b_Core) C.MC_MaxCoreStress(s, t) = Largest(S.CoreStress);
  if (b_Tension_Control) {
    // Bar strain of the linear strain profile at each bar's depth.
    const double rd_Curvature = C.MC_Curvature(s, t);
    double rd_Min = 0.0;
    for (int b = 1; b <= S.NumBars; ++b) {
      const double e =
          rd_Curvature * (S.NA_Depth - (S.SectionDepth / 2.0 - S.TransformedBarY(b)));
      rd_Min = b == 1 ? e : std::min(rd_Min, e);
    }
    C.MC_MinBarStrain(s, t) = rd_Min;
  }
}

double fn_Interp_Curve_Value(int t, double x, const Step_Table& X, const Step_Table& Y, int n) {
  if (n < 1) return 0.0;
  if (n == 1) return Y(t)(1);
  int j = 1;
  if (x > X(t)(2)) {
    j = n - 1;
    for (int i = 2; i <= n - 1; ++i) {
      if (x <= X(t)(i + 1)) {
        j = i;
        break;
      }
    }
  }
  if (j + 1 == n) return Y(t)(n);
  const double rd_Width = X(t)(j + 1) - X(t)(j);
  // A plateau of the abscissa has no slope: its end value stands.
  if (rd_Width == 0.0) return Y(t)(j + 1);
  return Y(t)(j) + (x - X(t)(j)) * (Y(t)(j + 1) - Y(t)(j)) / rd_Width;
}
