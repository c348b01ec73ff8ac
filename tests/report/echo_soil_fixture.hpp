// Test support for the soil profile echo: layers written straight into the soil records.
#pragma once

#include "input/input_model.hpp"
#include "input/section_records.hpp"
#include "input/soil_records.hpp"
#include "tests/report/echo_fixture.hpp"

class SoilEchoFixture : public EchoFixture {
 protected:
  void SetUp() override {
    EchoFixture::SetUp();
    Analysis_Options.i_Analysis_Type = ANALYSIS_LATERAL;
  }

  // Appends layer L = count + 1 of code `i_Code` from `rd_Top` to `rd_Bottom`
  // (ft or m) with the unit weights at its top and bottom; returns L.
  int Add_Layer(int i_Code, double rd_Top, double rd_Bottom, double rd_Weight_Top = 110.0,
                double rd_Weight_Bottom = 110.0) {
    Soil_Layer_Record& S = Soil_Layer;
    const int L = ++S.i_Number_of_Layers;
    S.i_Number_of_Soil_Points = 2 * L;
    S.i_Number_of_Unit_Weight_Points = 2 * L;
    S.i_SoilLayer_py_Type(L) = i_Code;
    S.XLayerTop(L) = rd_Top;
    S.XLayerBottom(L) = rd_Bottom;
    S.XSoilPoint(2 * L - 1) = rd_Top;
    S.XSoilPoint(2 * L) = rd_Bottom;
    S.XUnitWeightPoint(2 * L - 1) = rd_Top;
    S.XUnitWeightPoint(2 * L) = rd_Bottom;
    S.Soil_Unit_Weight(2 * L - 1) = rd_Weight_Top;
    S.Soil_Unit_Weight(2 * L) = rd_Weight_Bottom;
    if (L == 1) S.XGroundSurface = rd_Top;
    return L;
  }

  // A lateral model that passes every cross-check of the echo: a 40 ft pipe
  // pile in one elastic-subgrade layer from 2 ft to 50 ft below the head, and
  // one load case.
  void Set_Up_Consistent_Lateral_Model() {
    Pile_Section.i_Number_of_Sections = 1;
    Pile_Section.Section(1).i_Section_Type = SECTION_STEEL_PIPE;
    Pile_Section.Section(1).SectionLength = 40.0;
    Pile_Section.Section(1).SectionDiameter = 24.0;
    Pile_Property_Profile_Record& P = Pile_Property_Profile;
    P.PileLength = 40.0;
    P.i_Number_of_Profile_Points = 2;
    P.Profile_Depth(2) = 40.0;
    P.Profile_Width(1) = 24.0;
    P.Profile_Width(2) = 24.0;
    Add_Layer(SOIL_ELASTIC_SUBGRADE, 2.0, 50.0);
    Load_Case.i_Number_of_Load_Cases = 1;
    Load_Case.i_Load_Type(1) = 1;
  }

  // Both points of a point column of layer L.
  template <typename Column>
  static void Set_Pair(Column& Values, int L, double rd_Top, double rd_Bottom) {
    Values(2 * L - 1) = rd_Top;
    Values(2 * L) = rd_Bottom;
  }
};
