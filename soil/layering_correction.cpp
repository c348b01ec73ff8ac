// Layering correction: the equivalent-depth searches of the layer tops and their report table.
#include "soil/layering_correction.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/error_registry.hpp"
#include "base/errors.hpp"
#include "base/report_lines.hpp"
#include "base/run_files.hpp"
#include "base/run_state.hpp"
#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_code_traits.hpp"
#include "input/unit_labels.hpp"
#include "model/pile_properties.hpp"
#include "soil/layering_routines.hpp"
#include "soil/py_point_cache.hpp"
#include "soil/sand_coefficients.hpp"
#include "soil/sand_resistance.hpp"
#include "soil/soft_clay_curve.hpp"
#include "soil/soil_code_routines.hpp"
#include "soil/soil_values.hpp"
#include "soil/stiff_clay_coefficients.hpp"

Layering_Correction_Record Layering_Correction;

void Layering_Correction_Record::Reset() {
  rd_Equivalent_Depth.Fill(-10000.0);
  rd_Equivalent_Depth(1) = 0.0;
  F0.Fill(0.0);
  F1.Fill(0.0);
  b_Rock_Or_Below_Rock.Fill(false);
  b_Same_Type_As_Above.Fill(false);
}

namespace {

constexpr double NO_SEARCH_INTEGRAL = 1.0e-14;  // lbs / kN: F0 at or below it has no search
constexpr double MISSING_FRICTION_ANGLE = 1.0e-10;  // degrees
// The search takes at most this many 1 cm steps (10 km), so its time stays
// bounded. It has no bound tied to the pile: a weak layer under a strong one
// (cyclic stiff clay with free water keeps only about 3 % of its ultimate
// resistance at depth) may take an equivalent depth many pile lengths down,
// and that depth must not depend on how long the pile is.
constexpr long MAX_SEARCH_STEPS = 1000000;

// The 1 cm step of the searches: in in US runs, m otherwise.
double Search_Step() {
  return Unit_System.rd_One_Centimetre;
}

// The soil of layer L at its top, held fixed through its search: c and phi
// are the input values of the layer's top point, gamma the average unit
// weight from the ground to the top, b the pile width there.
struct Layer_Top_Values {
  double c;      // psi / kPa
  double phi;    // degrees
  double gamma;  // pci / kN/m3
  double b;      // in / m
};

Layer_Top_Values Take_Layer_Top_Values(int L) {
  const double rd_Top = Soil_Layer.XLayerTop(L);
  Layer_Top_Values V;
  V.c = Soil_Layer.Soil_Strength(2 * L - 1);
  V.phi = Soil_Layer.Soil_Phi(2 * L - 1);
  V.gamma = fn_Avg_Unit_Weight_at_Depth_X(rd_Top);
  Get_Pile_Properties_at_Depth_X(std::max(rd_Top, 0.0));
  V.b = Pile_Properties_at_Depth.rd_Width;
  return V;
}

// The depth below the layer top at which the running integral of p (the
// layer's own resistance below a ground surface at its top) reaches F0, found
// in 1 cm trapezoid steps and interpolated linearly at the crossing.
// p(z, rd_Deep_Floor): the sand-type integrands evaluate their deep term at
// max(z, rd_Deep_Floor, 0); the floor is 0 in the first step and then
// (1 - |F_prev / F0|) z0, so the deep term approaches the layer's true depth
// as the integral approaches F0. Keeps z0 when F0 is 0, when p is not
// positive at the first step or not finite (no crossing can be found), or
// when the search passes its largest number of steps.
template <typename Integrand>
double Search_Equivalent_Depth(double z0, double F0, Integrand&& p) {
  if (!(std::fabs(F0) > NO_SEARCH_INTEGRAL)) return z0;
  const double dz = Search_Step();
  const double p_0 = p(0.0, 0.0);
  const double p_1 = p(dz, 0.0);
  if (!std::isfinite(p_0) || !std::isfinite(p_1) || !(p_1 > 0.0)) return z0;
  double z_Prev = 0.0;
  double F_Prev = -F0;
  double z = dz;
  double F = -F0 + (p_0 + p_1) * dz / 2.0;
  long i_Steps = 1;
  while (F < 0.0) {
    if (++i_Steps > MAX_SEARCH_STEPS) return z0;
    z_Prev = z;
    F_Prev = F;
    z = z + dz;
    const double rd_Deep_Floor = (1.0 - std::fabs(F_Prev / F0)) * z0;
    F = F_Prev + (p(z_Prev, rd_Deep_Floor) + p(z, rd_Deep_Floor)) * dz / 2.0;
    if (!std::isfinite(F)) return z0;
  }
  return z_Prev - (z - z_Prev) * F_Prev / (F - F_Prev);
}

double Deep_Depth(double z, double rd_Deep_Floor) { return std::max({z, rd_Deep_Floor, 0.0}); }

// b_Layer_J: the J of the layer top ("SoftClyJ") instead of the run's.
double Search_Soft_Clay(int L, double z0, double F0, bool b_Layer_J) {
  const Layer_Top_Values V = Take_Layer_Top_Values(L);
  const double J_Default = Run_State.rd_Default_Soft_Clay_J;
  double J = J_Default;
  if (b_Layer_J) J = fn_J_at_Depth_X(Soil_Layer.XLayerTop(L));
  if (!(J > 0.0)) J = J_Default;
  const bool b_Cyclic = Analysis_Options.Loading;
  // The ratio without the criteria's floor of 2.5 b.
  const double Xr = Matlock_Transition_Ratio(V.c, V.b, V.gamma, J);
  return Search_Equivalent_Depth(z0, F0, [&](double z, double) {
    const double pu = Matlock_Level_Ground_Resistance(V.c, V.b, V.gamma, J, z);
    // No cap at Xr: the reduction grows with z without limit.
    if (b_Cyclic && Is_Usable_Transition_Depth(Xr)) return SOFT_CLAY_CYCLIC_PLATEAU * pu * z / Xr;
    return pu;
  });
}

double Search_Stiff_Clay_Free_Water(int L, double z0, double F0) {
  const Layer_Top_Values V = Take_Layer_Top_Values(L);
  const double c_a = fn_Avg_c_at_Depth_X(Soil_Layer.XLayerTop(L));
  // The flow resistance already governs at the true depth: nothing to carry.
  if (11.0 * V.c * V.b < (V.gamma * z0 + 2.0 * c_a) * V.b + 2.83 * c_a * z0) return z0;
  const bool b_Cyclic = Analysis_Options.Loading;
  return Search_Equivalent_Depth(z0, F0, [&](double z, double) {
    const double pu = std::min((2.0 * c_a + V.gamma * z) * V.b + 2.83 * c_a * z, 11.0 * V.c * V.b);
    return pu * Stiff_Clay_Free_Water_Factor(z / V.b, b_Cyclic);
  });
}

double Search_Stiff_Clay_Without_Free_Water(int L, double z0, double F0) {
  const Layer_Top_Values V = Take_Layer_Top_Values(L);
  return Search_Equivalent_Depth(z0, F0, [&](double z, double) {
    return Matlock_Level_Ground_Resistance(V.c, V.b, V.gamma, Run_State.rd_Default_Soft_Clay_J, z);
  });
}

// The search of a sand-type layer: its level-ground wedge and flow at the
// layer-top values, times A(z, b). b_Keep_If_Flow_Governs: when the flow term
// is already the smaller at z0, the layer keeps z0.
template <typename Coefficient>
double Search_Sand_Type(int L, double z0, double F0, bool b_Keep_If_Flow_Governs,
                        Coefficient&& A_At) {
  const Layer_Top_Values V = Take_Layer_Top_Values(L);
  const Sand_Wedge_Terms T = Make_Sand_Wedge_Terms(V.phi);
  if (b_Keep_If_Flow_Governs &&
      Sand_Deep_Resistance(T, V.gamma, z0, V.b) < Sand_Shallow_Resistance(T, V.gamma, z0, V.b))
    return z0;
  return Search_Equivalent_Depth(z0, F0, [&](double z, double rd_Deep_Floor) {
    return Sand_Type_Resistance(T, A_At(z, V.b), V.gamma, z, Deep_Depth(z, rd_Deep_Floor), V.b);
  });
}

// The "Sand" search (Reese sand): A from the polynomial fits.
double Compute_Equiv_Depth_Sand(int L, double z0, double F0) {
  const bool b_Cyclic = Analysis_Options.Loading;
  return Search_Sand_Type(L, z0, F0, true, [b_Cyclic](double z, double b) {
    double A = 0.0;
    double B = 0.0;
    Compute_Sand_A_B(z, b, b_Cyclic, A, B);
    return A;
  });
}

// The "API Sand" search takes the static A in cyclic runs too.
double Search_API_Sand(int L, double z0, double F0) {
  return Search_Sand_Type(L, z0, F0, false,
                          [](double z, double b) { return API_Sand_A(z, b, false); });
}

void Report_Cemented_Silt_Without_Friction(int L) {
  for (Output_Unit* Unit : {&Messages(), &Report()}) {
    Unit->Line_Of("**** Input Data Error No. 10 ****").Blank_Line();
    Unit->Line_Of("Problem:  A negative or zero value was input for the friction angle for a silt.");
    Unit->A("          Layer = ").I(L, 10).End_Line().Blank_Line();
    Unit->Line_Of("Solution:  Please revise and correct the input data. ");
    Unit->Line_Of("Both cohesion and friction angle must be non-zero for the cemented silt soil.");
  }
  Report_Error("INP00010", 110);
}

// The "Cem Silt" search: the sand wedge without cohesion, A from the table.
// Input error 10 when the layer has no friction angle at its top or bottom.
double Compute_Equiv_Depth_Cem_Silt(int L, double z0, double F0) {
  if (Soil_Layer.Soil_Phi(2 * L - 1) < MISSING_FRICTION_ANGLE &&
      Soil_Layer.Soil_Phi(2 * L) < MISSING_FRICTION_ANGLE) {
    Report_Cemented_Silt_Without_Friction(L);
    return z0;
  }
  const Coef_Table& A_Table = Analysis_Options.Loading ? SAND_A_CYCLIC : SAND_A_STATIC;
  return Search_Sand_Type(L, z0, F0, true, [&A_Table](double z, double b) {
    return fn_Coef_at_xB(z, b, A_Table, SAND_XB_TABLE);
  });
}

// The equivalent depth of layer L by its code, or z0 for a code without a
// search.
double Equivalent_Depth_Of_Layer(int L, double z0, double F0) {
  const Equivalent_Depth_Search Search = Soil_Code_Routines_Of_Layer(L).Equivalent_Depth;
  return Search != nullptr ? Search(L, z0, F0) : z0;
}

// A depth in the table's unit: ft in US runs, m otherwise.
double Table_Depth(double rd_Depth) {
  return rd_Depth / Unit_System.rd_Length_Per_Input_Length;
}

// Every number of the table is a finite number: true. Otherwise runtime error
// 88 names the layer and the column of the first that is not (an integral of
// a resistance beyond the range of the arithmetic), and false.
bool Check_Layering_Table_Finite(int n) {
  const Layering_Correction_Record& R = Layering_Correction;
  for (int L = 1; L <= n; ++L) {
    const bool b_Integrals = !R.b_Rock_Or_Below_Rock(L);
    const struct {
      bool b_Printed;
      const char* Column;
      double rd_Value;
    } kValues[] = {
        {true, "depth of the layer top", Soil_Layer.XLayerTop(L)},
        {true, "equivalent top depth", R.rd_Equivalent_Depth(L)},
        {b_Integrals, "F0 integral", R.F0(L)},
        {b_Integrals && L < n, "F1 integral", R.F1(L)},
    };
    for (const auto& Each : kValues) {
      if (!Each.b_Printed || std::isfinite(Each.rd_Value)) continue;
      Raise_Result_Not_Finite("Layering correction table", Each.Column,
                              "soil layer " + std::to_string(L), Each.rd_Value);
      return false;
    }
  }
  return true;
}

void Write_Layering_Table(int n) {
  const Layering_Correction_Record& R = Layering_Correction;
  // A value that is not finite is not written, nor the table.
  if (!Check_Layering_Table_Finite(n)) return;
  Output_Unit& Out = Report();
  Print_Section_Heading("Layering Correction Equivalent Depths of Soil & Rock Layers");
  Write_Text("         Top of    Equivalent                                                ");
  Write_Text("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
  Write_Text("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
  Write_Text(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
  if (Unit_System.b_US) {
    Write_Text("           ft          ft         Above    Rock Layer      lbs         lbs   ");
  } else {
    Write_Text("         meters      meters       Above    Rock Layer      kN          kN    ");
  }
  Write_Text("-----  ----------  ----------  ----------  ----------  ----------  ----------");
  for (int L = 1; L <= n; ++L) {
    Write_Integer_Field(L, 3);
    Write_Blanks(4);
    Write_Real_Field(Table_Depth(Soil_Layer.XLayerTop(L)), 10);
    Write_Blanks(2);
    Write_Real_Field(Table_Depth(R.rd_Equivalent_Depth(L)), 10);
    Write_Blanks(2);
    if (L == 1) {
      Out.A("    N.A.  ");
    } else {
      Out.A(R.b_Same_Type_As_Above(L) ? "    Yes   " : "    No    ");
    }
    Write_Blanks(2);
    if (R.b_Rock_Or_Below_Rock(L)) {
      Out.A("    Yes   ").X(2).A("    N.A.    ").X(2).A("    N.A.    ").End_Line();
      continue;
    }
    // Integrals in the units of computation, not converted.
    Out.A("    No      ");
    Write_Real_Field(R.F0(L), 10);
    Write_Blanks(2);
    if (L == n) {
      Out.A("    N.A.  ");
    } else {
      Write_Real_Field(R.F1(L), 10);
    }
    Write_Blank_Line();
  }
  Write_Blank_Line();
  Write_Text("Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
  Write_Text("       for Layer n. Layering correction equivalent depths are computed only ");
  Write_Text("       for soil types with both shallow-depth and deep-depth expressions for ");
  Write_Text("       peak lateral load transfer. These soil types are soft and stiff clays, ");
  Write_Text("       non-liquefied sands, and cemented c-phi soil. ");
  Write_Blank_Line();
  Write_Blank_Line();
}

}  // namespace

double Equivalent_Depth_Soft_Clay(int L, double z0, double F0) {
  return Search_Soft_Clay(L, z0, F0, false);
}
double Equivalent_Depth_Soft_Clay_With_J(int L, double z0, double F0) {
  return Search_Soft_Clay(L, z0, F0, true);
}
double Equivalent_Depth_Stiff_Clay_Free_Water(int L, double z0, double F0) {
  return Search_Stiff_Clay_Free_Water(L, z0, F0);
}
double Equivalent_Depth_Stiff_Clay_Without_Free_Water(int L, double z0, double F0) {
  return Search_Stiff_Clay_Without_Free_Water(L, z0, F0);
}
double Equivalent_Depth_Sand(int L, double z0, double F0) {
  return Compute_Equiv_Depth_Sand(L, z0, F0);
}
double Equivalent_Depth_API_Sand(int L, double z0, double F0) { return Search_API_Sand(L, z0, F0); }
double Equivalent_Depth_Cemented_Silt(int L, double z0, double F0) {
  return Compute_Equiv_Depth_Cem_Silt(L, z0, F0);
}

void Compute_Layering_Correction() {
  // The kept p-y values of the nodes took the depths this replaces.
  Clear_PY_Point_Cache();
  Layering_Correction_Record& R = Layering_Correction;
  const Soil_Layer_Record& Soil = Soil_Layer;
  Messages().Line_Of("Starting computations of layering depth corrections").Blank_Line();
  const int n = std::min(Soil.i_Number_of_Layers, MAX_LAYERS);
  R.rd_Equivalent_Depth(1) = 0.0;
  if (n <= 1) return;
  const double G = Soil.XGroundSurface;
  for (int L = 2; L <= n; ++L) R.rd_Equivalent_Depth(L) = Soil.XLayerTop(L) - G;
  R.F0.Fill(0.0);
  R.F1.Fill(0.0);
  R.b_Rock_Or_Below_Rock.Fill(false);
  R.b_Same_Type_As_Above.Fill(false);
  for (int L = 1; L <= n; ++L) {
    if (!Soil_Code_Row(Soil.i_SoilLayer_py_Type(L)).b_Rock_For_Layering) continue;
    for (int K = L; K <= n; ++K) R.b_Rock_Or_Below_Rock(K) = true;
    break;
  }
  R.F0(1) = 0.0;
  Compute_F1(1);
  R.F0(2) = R.F1(1);
  if (!Analysis_Options.UseLayeringCorrection) return;

  const double rd_Pile_Length = Pile_Property_Profile.PileLength;
  for (int L = 2; L <= n; ++L) {
    const double z0 = Soil.XLayerTop(L) - G;
    if (R.b_Rock_Or_Below_Rock(L) || Soil.XLayerTop(L) >= rd_Pile_Length) {
      R.rd_Equivalent_Depth(L) = z0;
      continue;
    }
    if (Soil.i_SoilLayer_py_Type(L) == Soil.i_SoilLayer_py_Type(L - 1)) {
      R.b_Same_Type_As_Above(L) = true;
      if (!Analysis_Options.UseinSoilsofSameType) {
        // One soil split in two layers: the lower one continues the depth of
        // the upper one.
        R.rd_Equivalent_Depth(L) =
            R.rd_Equivalent_Depth(L - 1) + (Soil.XLayerBottom(L - 1) - Soil.XLayerTop(L - 1));
        if (L < n) {
          Compute_F1(L);
          R.F0(L + 1) = R.F0(L) + R.F1(L);
        }
        continue;
      }
    }
    R.rd_Equivalent_Depth(L) = z0;
    R.rd_Equivalent_Depth(L) = Equivalent_Depth_Of_Layer(L, z0, R.F0(L));
    if (L < n) Compute_F1(L);
    R.F0(L + 1) = R.F0(L) + R.F1(L);
  }
  Write_Layering_Table(n);
}
