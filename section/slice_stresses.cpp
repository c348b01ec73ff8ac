// Slice strains, concrete parameters and the slice stresses of concrete, bars, casing and core.
#include "section/slice_stresses.hpp"

#include "input/unit_labels.hpp"
#include "section/material_curves.hpp"
#include "section/section_state.hpp"

namespace {

constexpr int CONCRETE_MODEL_INTERNAL = 2;  // the internal stress-strain curve

// Strain at the tension edge, prestrain of the concrete included; the section
// is cracked through when it lies beyond the fracture strain.
bool Far_Edge_Cracked() {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  const double rd_Curvature =
      Moment_Curvature_Curves.MC_Curvature(S.CurStep, S.CurThrust);
  const double rd_Edge_Strain =
      rd_Curvature * (S.NA_Depth - S.SectionDepth) + S.PrestressingStrainInConcrete;
  return rd_Edge_Strain < S.EpsTensileFracture;
}

// Stress of a slice at strain e <= 0 on the tension parabola. Once a slice
// cracks (its stress below Fr, or any tension when b_No_Tension) c is set and
// every deeper tensile slice of the same evaluation carries nothing.
double Tension_Slice_Stress(double e, bool& c, bool b_No_Tension) {
  const Section_Analysis_State_Record& S = Section_Analysis_State;
  if (c) return 0.0;
  const double st = fn_Concrete_Parabola_Stress(e, S.Fc, S.Eps0);
  if (st < S.Fr || b_No_Tension) {
    c = true;
    return 0.0;
  }
  return st;
}

// One steel slice: E e clamped to +-Fy; a clamp raises b_Yielded when allowed.
double Clamped_Steel_Stress(double rd_Strain, double rd_E, double rd_Fy, bool b_May_Yield) {
  bool b_Clamped = false;
  const double rd_Stress = fn_Elastic_Plastic_Stress(rd_Strain, rd_E, rd_Fy, b_Clamped);
  if (b_Clamped && b_May_Yield) Section_Analysis_State.b_Yielded = true;
  return rd_Stress;
}

}  // namespace

void Compute_Slice_Strains(double rd_Curvature, double rd_NA_Depth) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  if (S.NumSlices > MAX_SLICES) [[unlikely]] {
    // More slices than the arrays hold: the checked accessors report it.
    for (int i = 1; i <= S.NumSlices; ++i)
      S.SliceStrain(i) = rd_Curvature * (rd_NA_Depth - S.SliceY(i));
    return;
  }
  double* e = S.SliceStrain.Data();
  const double* y = S.SliceY.Data();
  for (int i = 0; i < S.NumSlices; ++i) e[i] = rd_Curvature * (rd_NA_Depth - y[i]);
}

void Compute_Concrete_Parameters(int& i_Model) {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  if (i_Model != CONCRETE_MODEL_INTERNAL) {
    S.Ec = 0.0;
    return;
  }
  const double rd_To_Ksi = 1.0 / Unit_System.rd_Section_Stress_Per_Ksi;
  const double rd_From_Ksi = Unit_System.rd_Section_Stress_Per_Ksi;
  const Concrete_Parameter_Set p =
      Derive_Concrete_Parameters(S.Fc * rd_To_Ksi, S.ReinforcementType == REINFORCEMENT_BARS);
  S.Ec = p.Ec * rd_From_Ksi;
  S.Fr = p.Fr * rd_From_Ksi;
  S.Eps0 = p.Eps0;
  S.EpsTensileFracture = p.EpsTensileFracture;
}

void Compute_Concrete_Stress() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  if (S.ConcreteModel != CONCRETE_MODEL_INTERNAL) {
    S.ConcreteStress.Fill(0.0);
    return;
  }
  bool c = Far_Edge_Cracked();
  for (int i = 1; i <= S.NumSlices; ++i) {
    const double e = S.SliceStrain(i);
    S.ConcreteStress(i) = e <= 0.0 ? Tension_Slice_Stress(e, c, S.b_CrackedByThrust)
                                   : fn_Concrete_Compression_Stress(e, S.Fc, S.Eps0);
  }
  S.b_Cracked = c;
}

void Compute_Concrete_Stress_Inside_Core() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  if (S.CoreConcreteModel != CONCRETE_MODEL_INTERNAL) return;
  if (Far_Edge_Cracked()) S.b_Cracked = true;
  // The tensile thrust plays no part inside the core.
  bool c = S.b_Cracked;
  for (int i = 1; i <= S.NumSlices; ++i) {
    const double e = S.SliceStrain(i);
    S.InnerConcreteStress(i) = e <= 0.0 ? Tension_Slice_Stress(e, c, false)
                                        : fn_Core_Concrete_Compression_Stress(e, S.Fc, S.Eps0);
  }
  if (c) S.b_Cracked = true;
}

void Compute_Rebar_Stress() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  S.RebarStress.Fill(0.0);
  const int i_Code = S.ReinforcementType;
  if (i_Code == REINFORCEMENT_BARS) {
    // Every slice depth counts, bar area or not: the section yields as soon as
    // the strain anywhere passes the yield strain.
    for (int i = 1; i <= S.NumSlices; ++i)
      S.RebarStress(i) = Clamped_Steel_Stress(S.SliceStrain(i), S.BarEs, S.BarFy, S.NumBars > 0);
    return;
  }
  if (i_Code < REINFORCEMENT_FIRST_STRAND || i_Code > REINFORCEMENT_LAST_STRAND) return;
  const double rd_Scale = Unit_System.rd_Section_Stress_Per_Ksi;
  const double rd_Deformed_Fy = fn_Deformed_Bar_Yield_Stress(S.StrandSizeIndex);
  for (int i = 1; i <= S.NumSlices; ++i)
    S.RebarStress(i) = rd_Scale * fn_Prestressing_Steel_Stress(
                                      i_Code, S.SliceStrain(i) + S.SteelInitialStrain,
                                      rd_Deformed_Fy);
}

void Compute_Casing_Stress() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  for (int i = 1; i <= S.NumSlices; ++i)
    S.CasingStress(i) = Clamped_Steel_Stress(S.SliceStrain(i), S.CasingE, S.CasingFy, true);
}

void Compute_Core_Stress() {
  Section_Analysis_State_Record& S = Section_Analysis_State;
  if (S.CoreThickness <= 0.0) return;
  for (int i = S.CoreTopSlice; i <= S.CoreBottomSlice; ++i)
    S.CoreStress(i) = Clamped_Steel_Stress(S.SliceStrain(i), S.CoreE, S.CoreFy, true);
}
