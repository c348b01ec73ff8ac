// Soil layers, their properties and user p-y curves read from the SOIL LAYERS block.
#include "input/soil_records.hpp"

#include "input/soil_code_traits.hpp"

// Holds the one soil profile and the one set of user p-y curves, which the unit conversion later
// changes in place. Reset_Soil_Records zeroes both, so no count, layer or curve of an earlier
// input carries over into the next.
Soil_Layer_Record Soil_Layer;
User_PY_Curve_Record User_PY_Curve;

void Soil_Layer_Record::Reset() {
  i_Number_of_Layers = 0;
  i_Number_of_Soil_Points = 0;
  i_Number_of_Unit_Weight_Points = 0;
  XGroundSurface = 0.0;
  i_SoilLayer_py_Type.Fill(0);
  XLayerTop.Fill(0.0);
  XLayerBottom.Fill(0.0);
  Soil_k_Top.Fill(0.0);
  Soil_k_Bottom.Fill(0.0);
  XSoilPoint.Fill(0.0);
  Soil_Strength.Fill(0.0);
  Soil_Phi.Fill(0.0);
  Soil_Eps50.Fill(0.0);
  Soil_J.Fill(0.0);
  Soil_RQD.Fill(0.0);
  Soil_SPT_N.Fill(0.0);
  Soil_qc.Fill(0.0);
  Soil_E_DMT.Fill(0.0);
  Soil_E_PMT.Fill(0.0);
  Soil_k_Elastic.Fill(0.0);
  Soil_qu_Rock.Fill(0.0);
  Soil_HB_mi.Fill(0.0);
  Soil_GSI.Fill(0.0);
  Soil_Poisson.Fill(0.0);
  Soil_Em.Fill(0.0);
  Soil_Ei.Fill(0.0);
  Soil_k_rm.Fill(0.0);
  XUnitWeightPoint.Fill(0.0);
  Soil_Unit_Weight.Fill(0.0);
  Soil_Residual_Strength.Fill(0.0);
  i_Rock_Type.Fill(0);
  i_Field_Test_Type.Fill(0);
}

void User_PY_Curve_Record::Reset() {
  rd_Curve_Depth.Fill(0.0);
  i_Number_of_Points.Fill(0);
  rd_Y.Clear();
  rd_P.Clear();
}

bool Soil_Strength_Is_Rock_Strength(int i_Soil_Code) {
  // A code outside the table gets the row that is off in every field, so the answer is false and
  // the US conversion divides that strength by 144.
  return Soil_Code_Row(i_Soil_Code).b_Strength_In_psi;
}

void Reset_Soil_Records() {
  Soil_Layer.Reset();
  User_PY_Curve.Reset();
}
