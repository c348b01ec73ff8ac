// Section analysis state: the working record of one section, its curves, and the run-wide EI tables.
#include "section/section_state.hpp"

#include "base/math_constants.hpp"

// Zero-initialised at compile time ({} and constinit), used extents included.
constinit Section_Analysis_State_Record Section_Analysis_State{};
constinit Moment_Curvature_Curves_Record Moment_Curvature_Curves{};
constinit Section_EI_Tables_Record Section_EI_Tables{};
constinit Section_Moment_Capacities_Record Section_Moment_Capacities{};
constinit Node_Value_Record Node_Plastic_Moment{};
constinit Node_Value_Record Node_Shear_Capacity{};

// Members are cleared one by one, so a member added to the record needs its own line here or it
// carries its value into the next run.
void Section_Analysis_State_Record::Reset() {
  NumSlices = MAX_SLICES;
  NumSlicesReal = MAX_SLICES;
  MaxCurvatureSteps = MAX_CURVATURE_STEPS;
  SectionUnits = 1;
  // The member hides the global constant of the same name inside this function, hence the :: in
  // front.
  Pi = ::Pi;
  Section_Kind = 0;
  ReinforcementType = 0;
  ConcreteModel = 0;
  CoreConcreteModel = 0;
  LoadingAngle = 0.0;

  SectionDimension1 = SectionDimension2 = 0.0;
  SectionDepth = SectionWidth = 0.0;
  OutlineYMin = OutlineYMax = 0.0;
  SliceThickness = 0.0;
  RotationCoef.Fill(0.0);

  NumOutlinePoints = 0;
  // Fill covers the full extent of each array, so the clearing does not depend on the point count
  // zeroed just before.
  for (Point_Array* a : {&SectionOutlineX, &SectionOutlineY, &TransformedOutlineX,
                         &TransformedOutlineY, &CoreCenterX, &CoreCenterY,
                         &TransformedCoreCenterX, &TransformedCoreCenterY, &CoreDiameter})
    a->Fill(0.0);
  NumCores = 0;
  CoreThickness = 0.0;
  b_FillCoreWithConcrete = false;
  b_BarPositionsComputed = false;
  NumBars = 0;
  for (Bar_Array* a : {&BarX, &BarY, &BarDiameter, &BarAreas, &TransformedBarX, &TransformedBarY})
    a->Fill(0.0);

  SliceBound.Fill(0.0);
  // Compute_Core_Stress and Compute_Concrete_Stress_Inside_Core can return without writing, and
  // the former writes only the core's slices; entries they skip keep the zeros set here.
  for (Slice_Array* a :
       {&SliceY, &ConcreteSliceArea, &RebarSliceArea, &CasingSliceArea, &CoreSliceArea,
        &InnerConcreteSliceArea, &SliceStrain, &ConcreteStress, &InnerConcreteStress,
        &RebarStress, &CasingStress, &CoreStress, &ConcreteForce, &InnerConcreteForce,
        &RebarForce, &CasingForce, &CoreForce})
    a->Fill(0.0);
  TotalConcreteArea = TotalRebarArea = TotalInnerConcreteArea = 0.0;
  // 0 is no slice, yet a loop from 0 to 0 would still run once; what stops Compute_Core_Stress
  // after a reset is CoreThickness being 0.
  CoreTopSlice = CoreBottomSlice = 0;

  ConcreteForceSum = CoreForceSum = InnerConcreteForceSum = RebarForceSum = CasingForceSum = 0.0;
  TotalAxialForce = 0.0;
  ConcreteMoment = CoreMoment = InnerConcreteMoment = RebarMoment = CasingMoment = 0.0;

  Fc = Ec = Fr = Eps0 = EpsTensileFracture = AggregateSize = 0.0;
  PrestressingStrainInConcrete = 0.0;
  SingleBarArea = BarEs = BarFy = TotalBarArea = StrandArea = SteelInitialStrain = 0.0;
  CasingE = CasingFy = CasingThickness = CoreE = CoreFy = 0.0;
  PipeArea = PipeHalfDiameter = PipeFy = PipeE = 0.0;
  Pn_Compression = Pn_Tension = P_Cracking = 0.0;
  for (long i = 1; i <= SECTION_LABEL_COUNT; ++i) Section_Unit_Labels(i).Reset();

  InitialPrestressForce = PrestressLossFraction = 0.0;
  Prestress_Shape_Code = 0;
  StrandSizeIndex = 0;
  b_PrestressBlockPrinted = false;

  NA_Depth = NA_Start = NA_Residual = NA_Slope = NA_Step = 0.0;
  CurThrust = CurStep = 0;
  // The steel stress routines only ever raise b_Yielded, so it has to be lowered outside them.
  b_Cracked = b_CrackedByThrust = b_Yielded = b_EndOfCurve = false;
}

void Moment_Curvature_Curves_Record::Reset() {
  MC_NumThrusts = 0;
  MC_Thrust.Fill(0.0);
  MC_StepsUsed.Fill(0);
  MC_NominalMoment.Fill(0.0);
  MC_MaxCompStrain.Fill(0.0);
  for (int k = 1; k <= STEP_TABLES; ++k) Clear_Step_Table(k);
}

void Moment_Curvature_Curves_Record::Clear_Step_Table(int k) {
  // Tables 1 to 11 hold doubles and 12 to 14 characters: k = 12 clears Step_Codes(1), while its
  // extents stay under number 12. Cleared codes become '\0', not blanks.
  if (k <= STEP_VALUE_TABLES) {
    Step_Extents.Clear(k, Step_Values(k));
  } else {
    Step_Extents.Clear(k, Step_Codes(k - STEP_VALUE_TABLES));
  }
}

void Section_EI_Tables_Record::Reset() {
  for (int k = 1; k <= EI_CURVES; ++k) {
    // Direct access to Curves bypasses Curve(), so clearing does not raise the extents. With
    // extents j = 40, t = 3, s = 2 it zeroes 2 x 3 x 40 = 240 values.
    for (long s = 1; s <= Used_S(k); ++s)
      for (long t = 1; t <= Used_T(k); ++t)
        std::fill(Curves(k)(s)(t).Data(), Curves(k)(s)(t).Data() + Used_J(k), 0.0);
    // Must follow the loops, which read these extents. Curve() raises all three together, so
    // Used_S alone shows whether the table was touched.
    if (Used_S(k) != 0) Used_J(k) = Used_T(k) = Used_S(k) = 0;
  }
  EIT_NumPoints.Clear();
}

void Section_Moment_Capacities_Record::Reset() {
  Value.Clear();
  i_Number_of_Thrusts.Fill(0);
  rd_Thrust.Clear();
}

void Node_Value_Record::Reset() { Value.Fill(0.0); }

// The run-wide tables go too, so a call between two sections would lose the results of the earlier
// ones.
void Reset_Section_State() {
  Section_Analysis_State.Reset();
  Moment_Curvature_Curves.Reset();
  Section_EI_Tables.Reset();
  Section_Moment_Capacities.Reset();
  Node_Plastic_Moment.Reset();
  Node_Shear_Capacity.Reset();
}
