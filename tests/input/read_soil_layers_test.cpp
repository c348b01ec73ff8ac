// Tests of the SOIL LAYERS block reader: every soil code, point columns, user p-y curves, input errors.
#include "input/soil_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error_registry.hpp"
#include "base/platform.hpp"
#include "input/soil_records.hpp"
#include "tests/input/block_input_fixture.hpp"

using namespace block_input_fixture;

namespace {

// Hands back a reference to the one global record that the reader fills. The getters in the tables
// below go through it, so they see whatever the record holds when they are called, not what it
// held when the tables were built.
Soil_Layer_Record& Soil() { return Soil_Layer; }

// A layer of the code under test as layer 2 (points 3 and 4), below a frozen
// layer 1 that reads no record: a value stored at the layer's number instead
// of its point, or at the wrong point, shows.
struct Soil_Case {
  // Written into the layer record of layer 2, and expected back from i_SoilLayer_py_Type(2).
  int i_Code;
  // Normally one record for the top of the layer and one for the bottom, each ended by a newline
  // because END is appended straight after. Code 17 adds its curve points behind each record, and
  // code 18 has an empty string.
  const char* Records;  // the records after the layer record "code 5.0 12.0"
  // Each entry holds a label for the failure message, a getter run after the read, and the value
  // it must return. Integer fields are cast to double so that they share one getter form with the
  // reals.
  std::vector<Expect> Expected;
};

// Property arrays are indexed by point, so layer 2 is looked up at 3 and 4, whereas Soil_k_Top and
// Soil_k_Bottom are indexed by layer and looked up at 2. Top and bottom inputs differ in every
// column, so a swap of the two records shows. For code 17 the record "120 3" gives the unit weight
// and the number of curve points; three y, p pairs follow before the bottom record "125 2". Curve
// depths are the ends of the layer, 5 and 12.
const std::vector<Soil_Case> kSoilCodes = {
    {1, "110 500 0.02\n115 700 0.01\n",
     {{"unit weight top", [] { return Soil().Soil_Unit_Weight(3); }, 110},
      {"unit weight bottom", [] { return Soil().Soil_Unit_Weight(4); }, 115},
      {"strength top", [] { return Soil().Soil_Strength(3); }, 500},
      {"strength bottom", [] { return Soil().Soil_Strength(4); }, 700},
      {"eps50 top", [] { return Soil().Soil_Eps50(3); }, 0.02},
      {"eps50 bottom", [] { return Soil().Soil_Eps50(4); }, 0.01}}},
    {2, "110 500 0.02 0.5\n115 700 0.01 0.25\n",
     {{"unit weight bottom", [] { return Soil().Soil_Unit_Weight(4); }, 115},
      {"strength top", [] { return Soil().Soil_Strength(3); }, 500},
      {"eps50 bottom", [] { return Soil().Soil_Eps50(4); }, 0.01},
      {"J top", [] { return Soil().Soil_J(3); }, 0.5},
      {"J bottom", [] { return Soil().Soil_J(4); }, 0.25}}},
    {3, "120 2000 0.007 1000\n125 3000 0.005 2000\n",
     {{"unit weight top", [] { return Soil().Soil_Unit_Weight(3); }, 120},
      {"strength bottom", [] { return Soil().Soil_Strength(4); }, 3000},
      {"eps50 top", [] { return Soil().Soil_Eps50(3); }, 0.007},
      {"k top", [] { return Soil().Soil_k_Top(2); }, 1000},
      {"k bottom", [] { return Soil().Soil_k_Bottom(2); }, 2000}}},
    {4, "120 2000 0.007\n125 3000 0.005\n",
     {{"unit weight bottom", [] { return Soil().Soil_Unit_Weight(4); }, 125},
      {"strength top", [] { return Soil().Soil_Strength(3); }, 2000},
      {"eps50 bottom", [] { return Soil().Soil_Eps50(4); }, 0.005}}},
    {5, "120 2000 0.007 500\n125 3000 0.005 800\n",
     {{"strength top", [] { return Soil().Soil_Strength(3); }, 2000},
      {"eps50 bottom", [] { return Soil().Soil_Eps50(4); }, 0.005},
      {"k top", [] { return Soil().Soil_k_Top(2); }, 500},
      {"k bottom", [] { return Soil().Soil_k_Bottom(2); }, 800}}},
    {6, "115 32 90\n118 35 125\n",
     {{"unit weight top", [] { return Soil().Soil_Unit_Weight(3); }, 115},
      {"phi top", [] { return Soil().Soil_Phi(3); }, 32},
      {"phi bottom", [] { return Soil().Soil_Phi(4); }, 35},
      {"k top", [] { return Soil().Soil_k_Top(2); }, 90},
      {"k bottom", [] { return Soil().Soil_k_Bottom(2); }, 125}}},
    {7, "62 30 25\n64 33 60\n",
     {{"unit weight bottom", [] { return Soil().Soil_Unit_Weight(4); }, 64},
      {"phi top", [] { return Soil().Soil_Phi(3); }, 30},
      {"k top", [] { return Soil().Soil_k_Top(2); }, 25},
      {"k bottom", [] { return Soil().Soil_k_Bottom(2); }, 60}}},
    {8, "55\n57.5\n",
     {{"unit weight top", [] { return Soil().Soil_Unit_Weight(3); }, 55},
      {"unit weight bottom", [] { return Soil().Soil_Unit_Weight(4); }, 57.5}}},
    {9, "58 12 0 0.02\n60 15 250 0.015\n",
     {{"unit weight top", [] { return Soil().Soil_Unit_Weight(3); }, 58},
      {"SPT top", [] { return Soil().Soil_SPT_N(3); }, 12},
      {"SPT bottom", [] { return Soil().Soil_SPT_N(4); }, 15},
      {"residual top", [] { return Soil().Soil_Residual_Strength(3); }, 0},
      {"residual bottom", [] { return Soil().Soil_Residual_Strength(4); }, 250},
      {"eps50 bottom", [] { return Soil().Soil_Eps50(4); }, 0.015}}},
    // Rock strengths are kept exactly as written.
    {10, "140 1234.5678 70000 25 0.0005\n145 2345.6789 90000 40 0.0002\n",
     {{"unit weight top", [] { return Soil().Soil_Unit_Weight(3); }, 140},
      {"qu top", [] { return Soil().Soil_Strength(3); }, 1234.5678},
      {"qu bottom", [] { return Soil().Soil_Strength(4); }, 2345.6789},
      {"Eir top", [] { return Soil().Soil_k_Top(2); }, 70000},
      {"Eir bottom", [] { return Soil().Soil_k_Bottom(2); }, 90000},
      {"RQD top", [] { return Soil().Soil_RQD(3); }, 25},
      {"RQD bottom", [] { return Soil().Soil_RQD(4); }, 40},
      {"k_rm top", [] { return Soil().Soil_k_rm(3); }, 0.0005},
      {"k_rm bottom", [] { return Soil().Soil_k_rm(4); }, 0.0002}}},
    {11, "150 2468.1357\n152 3579.2468\n",
     {{"unit weight bottom", [] { return Soil().Soil_Unit_Weight(4); }, 152},
      {"qu top", [] { return Soil().Soil_Strength(3); }, 2468.1357},
      {"qu bottom", [] { return Soil().Soil_Strength(4); }, 3579.2468}}},
    {12, "120 2 14 150 3000 2500\n122 3 18 180 3500 2800\n",
     {{"unit weight top", [] { return Soil().Soil_Unit_Weight(3); }, 120},
      {"field test top", [] { return double(Soil().i_Field_Test_Type(3)); }, 2},
      {"field test bottom", [] { return double(Soil().i_Field_Test_Type(4)); }, 3},
      {"SPT top", [] { return Soil().Soil_SPT_N(3); }, 14},
      {"qc bottom", [] { return Soil().Soil_qc(4); }, 180},
      {"E_DMT top", [] { return Soil().Soil_E_DMT(3); }, 3000},
      {"E_PMT bottom", [] { return Soil().Soil_E_PMT(4); }, 2800}}},
    // The bottom record's rock type (9) and GSI (55) give way to the top's.
    {13, "160 5000 7 0.25 60 2.0e6 1.0e6\n165 6000 9 0.3 55 2.5e6 1.2e6\n",
     {{"unit weight bottom", [] { return Soil().Soil_Unit_Weight(4); }, 165},
      {"qu top", [] { return Soil().Soil_qu_Rock(3); }, 5000},
      {"qu bottom", [] { return Soil().Soil_qu_Rock(4); }, 6000},
      {"rock type top", [] { return double(Soil().i_Rock_Type(3)); }, 7},
      {"rock type bottom", [] { return double(Soil().i_Rock_Type(4)); }, 7},
      {"Poisson top", [] { return Soil().Soil_Poisson(3); }, 0.25},
      {"Poisson bottom", [] { return Soil().Soil_Poisson(4); }, 0.3},
      {"GSI top", [] { return Soil().Soil_GSI(3); }, 60},
      {"GSI bottom", [] { return Soil().Soil_GSI(4); }, 60},
      {"Ei bottom", [] { return Soil().Soil_Ei(4); }, 2.5e6},
      {"Em top", [] { return Soil().Soil_Em(3); }, 1.0e6},
      {"Em bottom", [] { return Soil().Soil_Em(4); }, 1.2e6}}},
    {14, "100 250\n102 300\n",
     {{"unit weight top", [] { return Soil().Soil_Unit_Weight(3); }, 100},
      {"qc top", [] { return Soil().Soil_qc(3); }, 250},
      {"qc bottom", [] { return Soil().Soil_qc(4); }, 300}}},
    {15, "125 400 28 0.005 300\n128 600 31 0.004 450\n",
     {{"unit weight bottom", [] { return Soil().Soil_Unit_Weight(4); }, 128},
      {"strength top", [] { return Soil().Soil_Strength(3); }, 400},
      {"phi bottom", [] { return Soil().Soil_Phi(4); }, 31},
      {"eps50 top", [] { return Soil().Soil_Eps50(3); }, 0.005},
      {"k top", [] { return Soil().Soil_k_Top(2); }, 300},
      {"k bottom", [] { return Soil().Soil_k_Bottom(2); }, 450}}},
    {16, "110 150\n112 175\n",
     {{"unit weight top", [] { return Soil().Soil_Unit_Weight(3); }, 110},
      {"k elastic top", [] { return Soil().Soil_k_Elastic(3); }, 150},
      {"k elastic bottom", [] { return Soil().Soil_k_Elastic(4); }, 175}}},
    {17, "120 3\n0 0\n0.1 50\n0.5 120\n125 2\n0 0\n1.0 300\n",
     {{"unit weight top", [] { return Soil().Soil_Unit_Weight(3); }, 120},
      {"unit weight bottom", [] { return Soil().Soil_Unit_Weight(4); }, 125},
      {"top curve depth", [] { return User_PY_Curve.rd_Curve_Depth(3); }, 5.0},
      {"bottom curve depth", [] { return User_PY_Curve.rd_Curve_Depth(4); }, 12.0},
      {"top curve points", [] { return double(User_PY_Curve.i_Number_of_Points(3)); }, 3},
      {"bottom curve points", [] { return double(User_PY_Curve.i_Number_of_Points(4)); }, 2},
      {"top y 2", [] { return User_PY_Curve.rd_Y(3)(2); }, 0.1},
      {"top p 2", [] { return User_PY_Curve.rd_P(3)(2); }, 50},
      {"top y 3", [] { return User_PY_Curve.rd_Y(3)(3); }, 0.5},
      {"top p 3", [] { return User_PY_Curve.rd_P(3)(3); }, 120},
      {"bottom y 2", [] { return User_PY_Curve.rd_Y(4)(2); }, 1.0},
      {"bottom p 2", [] { return User_PY_Curve.rd_P(4)(2); }, 300}}},
    // No record; the unit weight is not set.
    {18, "", {{"unit weight top", [] { return Soil().Soil_Unit_Weight(3); }, 0}}},
};

// One pass for each row of the table. Code 18 comes right after code 17, which stored 120 at point
// 3, so its expected unit weight of 0 also requires that nothing is carried over from one pass to
// the next.
TEST(ReadSoilLayers, EachSoilCodeStoresTheValuesWritten) {
  for (const Soil_Case& c : kSoilCodes) {
    // Without this, a failed check inside the loop would not say which row it belongs to.
    SCOPED_TRACE("soil code " + std::to_string(c.i_Code));
    // Layer 1 runs from 0 to 5 with code 18 and takes no property record, so the records of the
    // row follow directly on the layer record of layer 2. The input is built anew for each pass,
    // and must exist before the reader is called.
    Block_Input Input("SOIL LAYERS\n2\n18 0.0 5.0\n" + std::to_string(c.i_Code) + " 5.0 12.0\n" +
                      c.Records + "END\n");
    Read_Soil_Layers();
    // Fatal on purpose: after an input error the stored values say nothing, so the test ends here
    // and the rows after this one are not tried.
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_EQ(Soil().i_Number_of_Layers, 2);
    // Two points a layer, its top and its bottom: layer n owns points 2n-1 and 2n, which gives 4
    // for two layers.
    EXPECT_EQ(Soil().i_Number_of_Soil_Points, 4);
    EXPECT_EQ(Soil().i_Number_of_Unit_Weight_Points, 4);
    EXPECT_EQ(Soil().i_SoilLayer_py_Type(1), 18);
    EXPECT_EQ(Soil().i_SoilLayer_py_Type(2), c.i_Code);
    EXPECT_DOUBLE_EQ(Soil().XLayerTop(2), 5.0);
    EXPECT_DOUBLE_EQ(Soil().XLayerBottom(2), 12.0);
    // The boundary at 5 appears twice, as the bottom of layer 1 (point 2) and the top of layer 2
    // (point 3), so that properties may jump there.
    const double kPointDepth[] = {0.0, 5.0, 5.0, 12.0};
    // Points count from 1 and the C++ array from 0, hence the j - 1. Soil points and unit weight
    // points are separate arrays that must hold the same depths.
    for (int j = 1; j <= 4; ++j) {
      EXPECT_DOUBLE_EQ(Soil().XSoilPoint(j), kPointDepth[j - 1]) << "point " << j;
      EXPECT_DOUBLE_EQ(Soil().XUnitWeightPoint(j), kPointDepth[j - 1]) << "point " << j;
    }
    Check_All(c.Expected);
    // Shows that the reader took exactly its own records. One read too few would leave a property
    // line here, and one too many would already have swallowed END.
    EXPECT_EQ(Input.Next_Line(), "END");
  }
}

// Codes with different column layouts follow one another, so a record read with the layout of its
// neighbour, or a point index that does not advance by two for each layer, puts a wrong value in
// the arrays checked below.
TEST(ReadSoilLayers, ThreeLayersFillPointsInOrder) {
  // Ground surface 2 ft below the pile head; layers of codes 1, 6 and 10.
  Block_Input Input(
      "SOIL LAYERS\n3\n"
      "1 2.0 10.0\n110 500 0.02\n112 600 0.02\n"
      "6 10.0 25.0\n115 32 90\n118 35 125\n"
      "10 25.0 40.0\n140 1000 70000 25 0.0005\n145 1200 90000 40 0.0002\n"
      "END\n");
  Read_Soil_Layers();
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Soil().i_Number_of_Layers, 3);
  EXPECT_EQ(Soil().i_Number_of_Soil_Points, 6);
  // Taken from the top depth of layer 1, here 2.0, and not assumed to be zero.
  EXPECT_DOUBLE_EQ(Soil().XGroundSurface, 2.0);
  const double kDepth[] = {2, 10, 10, 25, 25, 40};
  // The first column of the six property records, in file order. Point 4, for example, is the
  // bottom of layer 2: depth 25 and unit weight 118.
  const double kUnitWeight[] = {110, 112, 115, 118, 140, 145};
  for (int j = 1; j <= 6; ++j) {
    SCOPED_TRACE("point " + std::to_string(j));
    EXPECT_DOUBLE_EQ(Soil().XSoilPoint(j), kDepth[j - 1]);
    EXPECT_DOUBLE_EQ(Soil().Soil_Unit_Weight(j), kUnitWeight[j - 1]);
  }
  // Indexed by layer: 90 and 125 are the third column of the two records of layer 2, which is code
  // 6.
  EXPECT_DOUBLE_EQ(Soil().Soil_k_Top(2), 90);
  EXPECT_DOUBLE_EQ(Soil().Soil_k_Bottom(2), 125);
  // Code 10 keeps the third column of its records in the same arrays as the k of a sand, so layer
  // 3 gives 70000.
  EXPECT_DOUBLE_EQ(Soil().Soil_k_Top(3), 70000);
  EXPECT_EQ(Input.Next_Line(), "END");
  EXPECT_TRUE(Contains(Input.Message_Text(), "Reading soil layering data\n"));
}

// A count of zero must read no curve point at all. If the reader took even one, it would consume
// "125 1" as a y, p pair and then mistake "0.2 40" for the bottom record.
TEST(ReadSoilLayers, UserCurveWithNoTopPointsReadsItsBottomRecordNext) {
  Block_Input Input("SOIL LAYERS\n1\n17 0 10\n120 0\n125 1\n0.2 40\nEND\n");
  Read_Soil_Layers();
  ASSERT_EQ(i_Error_Number, 0);
  // For a single layer, curve 1 is its top and curve 2 its bottom, numbered as the soil points
  // are.
  EXPECT_EQ(User_PY_Curve.i_Number_of_Points(1), 0);
  EXPECT_EQ(User_PY_Curve.i_Number_of_Points(2), 1);
  EXPECT_DOUBLE_EQ(Soil().Soil_Unit_Weight(2), 125);
  EXPECT_DOUBLE_EQ(User_PY_Curve.rd_Y(2)(1), 0.2);
  EXPECT_DOUBLE_EQ(User_PY_Curve.rd_P(2)(1), 40);
  EXPECT_EQ(Input.Next_Line(), "END");
}

// An empty profile is accepted by the reader without an error: no layer record is looked for, the
// counts are zero, and END is still there for the next block.
TEST(ReadSoilLayers, CountOfZeroReadsNoLayer) {
  Block_Input Input("SOIL LAYERS\n0\nEND\n");
  Read_Soil_Layers();
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Soil().i_Number_of_Layers, 0);
  EXPECT_EQ(Soil().i_Number_of_Soil_Points, 0);
  EXPECT_EQ(Soil().i_Number_of_Unit_Weight_Points, 0);
  EXPECT_EQ(Input.Next_Line(), "END");
}

TEST(ReadSoilLayers, LayerOneAboveThePileHeadIsInputError61) {
  // The bottom at 0.0 is the limiting case, since the error covers depths less than or equal to
  // zero. It lies below the top at -2.0, so the check for a bottom above its top does not apply; a
  // layer from 0 to -1 is caught by that check instead, as the error table below shows.
  Block_Input Input("SOIL LAYERS\n1\n1 -2.0 0.0\n110 500 0.02\n110 500 0.02\n");
  Read_Soil_Layers();
  // The number kept in the program is the printed one plus 100: error 61 is 161 here, and INP00061
  // in the closing line of the report.
  EXPECT_EQ(i_Error_Number, 161);
  EXPECT_EQ(Soil().i_Number_of_Layers, 0);
  const std::string Block =
      "\n**** INPUT ERROR NO. 61 ****\n\n"
      "There is an error in the definition of the depth range for the top soil layer.\n"
      "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. \n"
      "          This may cause the algorithm  for layering correction to p-y curves to \n"
      "          generate incorrect p-y curves for layers below the top layer.\n"
      "Solution: The top soil layer must extend from the ground surface to below the pile "
      "head. \n"
      "          Soil layer 1 must be defined so that the vertical effective stress at the "
      "pile \n"
      "          head is correctly generated with the correct vertical thickness for the top "
      "layer. \n"
      "          One way to correct the input data is to combine the upper soil layers into a "
      "single \n"
      "          layer with an effective unit weight that results in the correct effective "
      "stress \n"
      "          at the pile head and to extend the upper layer to just below the top of the "
      "pile.\n\n";
  const std::string Report = Input.Report_Text();
  // A position of 0 means the report begins with this block, with nothing printed ahead of it.
  EXPECT_EQ(Report.find(Block), 0u) << Report;
  EXPECT_TRUE(Contains(Report, "Quarn ended prematurely due to input error number INP00061"));
  // Compared whole, not searched: the message file holds the reading line and the same block, and
  // nothing after them.
  EXPECT_EQ(Input.Message_Text(), "Reading soil layering data\n" + Block);
}

const Input_Error_Case kErrors[] = {
    {"too many layers", "41\n", ERROR_INPUT_CAPACITY,
     "SOIL LAYERS block, number of layers = 41; the limit is 40."},
    {"soil code 0", "1\n0 0 10\n", ERROR_INPUT_INVALID_CODE,
     "SOIL LAYERS block, soil code of layer 1: code 0 is not valid."},
    {"soil code 19", "2\n1 0 10\n110 500 0.02\n110 500 0.02\n19 10 20\n",
     ERROR_INPUT_INVALID_CODE, "SOIL LAYERS block, soil code of layer 2: code 19 is not valid."},
    {"layer record ended by a slash", "1\n/\n", ERROR_INPUT_INVALID_CODE,
     "SOIL LAYERS block, soil code of layer 1: code 0 is not valid."},
    {"bottom above top", "1\n18 5.0 3.5\n", ERROR_INPUT_INCONSISTENT,
     "SOIL LAYERS block, layer 1: the bottom depth 3.5 lies above the top depth 5."},
    {"top 0, bottom -1 (not error 61)", "1\n18 0 -1\n", ERROR_INPUT_INCONSISTENT,
     "SOIL LAYERS block, layer 1: the bottom depth -1 lies above the top depth 0."},
    {"layer ending above the one before ends", "2\n18 0 10\n18 8.25 9.5\n",
     ERROR_INPUT_INCONSISTENT,
     "SOIL LAYERS block, layer 2: the bottom depth 9.5 lies above the bottom depth 10 of layer "
     "1, where the layer begins."},
    {"51 user p-y points", "1\n17 0 10\n120 51\n", ERROR_INPUT_CAPACITY,
     "SOIL LAYERS block, layer 1, top p-y curve, number of points = 51; the limit is 50."},
    {"bad user p-y point", "1\n17 0 10\n120 2\n0 0\n0.1 5O\n", ERROR_INPUT_BAD_VALUE,
     "SOIL LAYERS block, layer 1, top p-y curve, point 2, line 6: \"5O\" cannot be read."},
    {"bad property value", "1\n1 0 10\n110 abc 0.02\n", ERROR_INPUT_BAD_VALUE,
     "SOIL LAYERS block, top properties of layer 1, line 4: \"abc\" cannot be read."},
    {"rock type written as a real", "1\n13 0 10\n160 5000 7.0 0.25 60 2e6 1e6\n",
     ERROR_INPUT_BAD_VALUE,
     "SOIL LAYERS block, top properties of layer 1, line 4: \"7.0\" cannot be read."},
    {"file ends inside a layer", "1\n1 0 10\n110 500 0.02\n", ERROR_INPUT_PREMATURE_END,
     "SOIL LAYERS block, bottom properties of layer 1: the file ends before the record is "
     "complete."},
};

TEST(ReadSoilLayers, EachInputErrorNamesItsRecord) {
  for (const Input_Error_Case& c : kErrors) {
    SCOPED_TRACE(c.Name);
    Block_Input Input(std::string("SOIL LAYERS\n") + c.Input);
    Read_Soil_Layers();
    EXPECT_EQ(i_Error_Number, c.i_Error);
    EXPECT_EQ(Soil().i_Number_of_Layers, 0);  // counts are set only at the end
    Input.Expect_Detail_In_Both_Files(c.Detail);
  }
}

// A top written above the bottom of the layer before (rounding of the writer,
// or a layer written from its own top) is read: the point depths start the
// layer at the bottom above, so they ascend, and its user p-y curve stands
// there too. The layer top itself keeps the value read until the profile is
// made contiguous.
TEST(ReadSoilLayers, TopAboveTheLayerBeforeStartsAtItsBottom) {
  // Layer 2 is written from 10, slightly above the bottom of layer 1 at 10.0001, and layer 3 from
  // 12.5, well above the bottom of layer 2 at 20. Both are accepted because each layer still ends
  // below the one before; only a bottom above the previous bottom is refused.
  Block_Input Input(
      "SOIL LAYERS\n3\n16 0 10.0001\n110 100\n110 100\n17 10 20\n120 2\n0 0\n1 10\n"
      "120 2\n0 0\n1 10\n16 12.5 30\n110 100\n110 100\nEND\n");
  Read_Soil_Layers();
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Soil().i_Number_of_Layers, 3);
  // Tops 10 and 12.5 have become 10.0001 and 20, the bottoms above them, so the depths never
  // decrease from one point to the next.
  const double kPoints[] = {0, 10.0001, 10.0001, 20, 20, 30};
  for (int j = 1; j <= 6; ++j) {
    SCOPED_TRACE(j);
    // Exact comparison, with no tolerance: a point at 10 in place of 10.0001 is the very mistake
    // looked for, and both points of a boundary must be the same number.
    EXPECT_EQ(Soil().XSoilPoint(j), kPoints[j - 1]);
    EXPECT_EQ(Soil().XUnitWeightPoint(j), kPoints[j - 1]);
  }
  // The top curve of layer 2 follows its soil point, not the 10 written in the layer record.
  EXPECT_EQ(User_PY_Curve.rd_Curve_Depth(3), 10.0001);
  EXPECT_EQ(User_PY_Curve.rd_Curve_Depth(4), 20.0);
  EXPECT_EQ(Soil().XLayerTop(2), 10.0);
  EXPECT_EQ(Soil().XLayerTop(3), 12.5);
  EXPECT_EQ(Input.Next_Line(), "END");
}

// Checks come before storage: the refused layer must leave no trace of its code or depths in the
// global record, even though its depths 10 and 20 are themselves in order.
TEST(ReadSoilLayers, RejectedLayerRecordIsNotStored) {
  // Layer 1 has code 18 and so no property records, which makes the refused record the very next
  // line.
  Block_Input Input("SOIL LAYERS\n2\n18 0 10\n19 10 20\n");
  Read_Soil_Layers();
  EXPECT_EQ(i_Error_Number, ERROR_INPUT_INVALID_CODE);
  EXPECT_EQ(Soil().i_SoilLayer_py_Type(2), 0);
  EXPECT_DOUBLE_EQ(Soil().XLayerTop(2), 0.0);
  EXPECT_DOUBLE_EQ(Soil().XLayerBottom(2), 0.0);
}

}  // namespace

namespace {

// The same errors reached through QGO; input error 61 has its own block.
const Run_Error_Case kRunErrors[] = {
    {"too many layers", "SOIL LAYERS\n50\nEND\n", ERROR_INPUT_CAPACITY,
     "SOIL LAYERS block, number of layers = 50; the limit is 40."},
    {"invalid soil code", "SOIL LAYERS\n1\n20 0 10\nEND\n", ERROR_INPUT_INVALID_CODE,
     "SOIL LAYERS block, soil code of layer 1: code 20 is not valid."},
    {"bottom above top", "SOIL LAYERS\n1\n8 10 2\n55\n55\nEND\n", ERROR_INPUT_INCONSISTENT,
     "SOIL LAYERS block, layer 1: the bottom depth 2 lies above the top depth 10."},
    {"layer inside the one before", "SOIL LAYERS\n2\n8 0 10\n55\n55\n8 2.5 9.75\n55\n55\nEND\n",
     ERROR_INPUT_INCONSISTENT,
     "SOIL LAYERS block, layer 2: the bottom depth 9.75 lies above the bottom depth 10 of layer "
     "1, where the layer begins."},
    {"too many p-y points", "SOIL LAYERS\n1\n17 0 10\n120 2\n0 0\n1 10\n120 60\nEND\n",
     ERROR_INPUT_CAPACITY,
     "SOIL LAYERS block, layer 1, bottom p-y curve, number of points = 60; the limit is 50."},
    {"bad value", "SOIL LAYERS\n1\n16 0 10\n110 1.5E+999\n", ERROR_INPUT_BAD_VALUE,
     "SOIL LAYERS block, top properties of layer 1, line 8: \"1.5E+999\" cannot be read."},
    {"file ends", "SOIL LAYERS\n1\n16 0 10\n110 150\n", ERROR_INPUT_PREMATURE_END,
     "SOIL LAYERS block, bottom properties of layer 1: the file ends before the record is "
     "complete."},
    {"top layer above the pile head", "SOIL LAYERS\n1\n8 -3 -1\n55\n55\nEND\n", 161, ""},
};

TEST(ReadSoilLayersThroughQGO, InputErrorsEndTheRunWithTheirNumber) {
  for (const Run_Error_Case& c : kRunErrors) {
    SCOPED_TRACE(c.Name);
    const QGO_Run Run = Expect_Run_Stopped_By_Input_Error(c.Blocks, c.i_Result, c.Detail);
    EXPECT_TRUE(Contains(Run.Messages, "Reading soil layering data\n"));
    // The row with an empty detail is error 61, which prints a block of its own, so its heading is
    // looked for instead.
    if (*c.Detail == '\0') Expect_In_Both_Files(Run, "**** INPUT ERROR NO. 61 ****");
  }
}

// Follows a good block through a full run: the values must still be in the global record after QGO
// has returned.
TEST(ReadSoilLayersThroughQGO, LayersAreReadIntoTheModel) {
  // SI input is not converted: the model keeps the values written.
  const QGO_Run Run = Run_QGO(std::string("QUARNP9\n") + kOptionsSI +
                              "SOIL LAYERS\n2\n1 0.5 5\n18 25 0.02\n18 35 0.02\n"
                              "11 5 25\n22 4000\n23 5000\nEND\n");
  // One joined string, so the three messages must follow each other directly and in this order.
  EXPECT_TRUE(Contains(Run.Messages,
                       "Reading analysis options\n"
                       "Reading soil layering data\n"
                       "Reading of input data completed\n"));
  EXPECT_EQ(Soil().i_Number_of_Layers, 2);
  EXPECT_DOUBLE_EQ(Soil().XGroundSurface, 0.5);
  // Point 3 is the top of layer 2, at 5, and point 4 its bottom, where the second column of the
  // last record gives the strength 5000.
  EXPECT_DOUBLE_EQ(Soil().XSoilPoint(3), 5);
  EXPECT_DOUBLE_EQ(Soil().Soil_Strength(4), 5000);
  EXPECT_DOUBLE_EQ(Soil().Soil_Unit_Weight(2), 18);
}

// A layer top written 1e-4 ft above the bottom of the layer before, as a
// front end's rounding may leave it, runs to the same report as the
// contiguous profile.
TEST(ReadSoilLayersThroughQGO, TopRoundedAboveTheLayerBeforeRunsAsTheContiguousProfile) {
  // A fixed clock for both runs, so that a printed date or time cannot make the two reports
  // differ.
  const Local_Date_Time When = {2026, 12, 31, 23, 59, 58};
  Set_Local_Date_Time_Override(&When);
  // Builds the whole input around one variable, the top of layer 2, so any difference between the
  // reports comes from that number alone.
  auto Input = [](const std::string& Top) {
    return std::string("QUARNP9\n") + kOptionsUS +
           "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
           "SOIL LAYERS\n2\n1 0.0 15.0\n110 500 0.02\n110 600 0.02\n6 " + Top +
           " 70.0\n62.6 38.0 125.0\n62.6 38.0 125.0\n"
           "LOADING\n1\n1 1 20000.0 0.0 0.0 1\nEND\n";
  };
  const QGO_Run Contiguous = Run_QGO(Input("15.0"));
  // The first run is the yardstick. If it failed, two equal reports could merely be two equal
  // failures, so the test stops here.
  ASSERT_EQ(Contiguous.i_Result, 0) << Contiguous.Report;
  const QGO_Run Rounded = Run_QGO(Input("14.9999"));
  EXPECT_EQ(Rounded.i_Result, 0);
  // The full text is compared, so the 1e-4 may not surface in any printed digit, whether of the
  // echoed input or of the results.
  EXPECT_EQ(Rounded.Report, Contiguous.Report);
  Set_Local_Date_Time_Override(nullptr);
}

// A friction angle of 90 degrees or more means nothing to the sand wedge, the
// earth-pressure coefficients or the layering correction: every code that
// reads one refuses it, at the top or the bottom of the layer, in US and SI
// input (degrees in both), before anything is echoed or solved. An angle
// just below 90 is not refused by this check.
TEST(ReadSoilLayersThroughQGO, FrictionAngleOfNinetyDegreesOrMoreIsInputError39) {
  // How to build a valid property record around the angle, whose column depends on the code.
  struct Code_Case {
    int i_Code;
    const char* Name;      // as the detail names it
    // Codes 6 and 7 have only the unit weight here. Code 15 has its strength as well, since its
    // angle is the third column.
    const char* Before;    // the values before the angle in a property record (US, SI)
    const char* Before_SI;
    // The rest of the record: k alone for codes 6 and 7, eps50 and k for code 15.
    const char* After;     // and after it
    const char* After_SI;
  };
  const Code_Case kCodes[] = {
      {6, "Sand", "62.6", "9.8", "125.0", "34000"},
      {7, "API Sand", "62.6", "9.8", "125.0", "34000"},
      {15, "Cem Silt", "62.6 500", "9.8 24", "0.01 200", "0.01 54000"},
  };
  // The angle as text, so that "90" and "90.0" are both tried, with the outcome expected of it.
  struct Angle_Case {
    const char* Written;
    bool b_Refused;
  };
  // The limit itself is refused: 90 fails and 89.99 passes. Large values such as 359 must not slip
  // through as if they were equivalent to a smaller angle.
  const Angle_Case kAngles[] = {{"90", true}, {"90.0", true}, {"91", true}, {"135", true},
                                {"359", true}, {"89", false}, {"89.99", false}};
  // Every combination is run: 3 codes, 7 angles, 2 unit systems and 2 ends of the layer, 84 runs
  // in all.
  for (const Code_Case& Code : kCodes) {
    for (const Angle_Case& Angle : kAngles) {
      for (const bool b_SI : {false, true}) {
        for (const bool b_Top : {true, false}) {
          const std::string Before = b_SI ? Code.Before_SI : Code.Before;
          const std::string After = b_SI ? Code.After_SI : Code.After;
          // The other end of the layer always has 30 degrees, so a refusal can only come from the
          // end under test, and the detail must name that end.
          const std::string Ordinary = Before + " 30 " + After + "\n";
          const std::string Odd = Before + " " + Angle.Written + " " + After + "\n";
          const std::string Input =
              std::string("QUARNP9\nTITLE\nfriction angle\n\n\n\n\n") +
              (b_SI ? kOptionsSI : kOptionsUS) +
              (b_SI ? "SECTIONS\n1\n1\n4\n18.0\n0.0\n610.0\n12.7\n248000.0\n200000000.0\n"
                    : "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n") +
              "SOIL LAYERS\n1\n" + std::to_string(Code.i_Code) + (b_SI ? " 0.0 21.0\n" : " 0.0 70.0\n") +
              (b_Top ? Odd + Ordinary : Ordinary + Odd) +
              (b_SI ? "LOADING\n1\n1 1 90.0 0.0 0.0 1\n" : "LOADING\n1\n1 1 20000.0 0.0 0.0 1\n") +
              "END\n";
          // The whole input is the trace, so a failed combination can be run again from the test
          // output alone.
          SCOPED_TRACE(Input);
          const QGO_Run Run = Run_QGO(Input);
          // For 89 and 89.99 only this check is ruled out. The result need not be 0, since such a
          // steep angle may still end the run later; what counts is that reading was completed.
          if (!Angle.b_Refused) {
            EXPECT_NE(Run.i_Result, ERROR_INPUT_FRICTION_ANGLE);
            EXPECT_FALSE(Contains(Run.Report, "Input Data Error No. 39"));
            EXPECT_TRUE(Contains(Run.Messages, "Reading of input data completed"));
            continue;
          }
          // Error 39 as a run result, again the printed number plus 100.
          EXPECT_EQ(Run.i_Result, 139);
          Expect_In_Both_Files(Run, "**** Input Data Error No. 39 ****");
          // The detail prints whole degrees without a decimal point. Conversion to an integer
          // stops at the point, so "90.0" and "90" both expect "90"; this suits the refused angles
          // because they are all whole numbers.
          const std::string Written = std::to_string(std::stoi(Angle.Written));
          // For code 6 with 90 at the top this gives "SOIL LAYERS block, layer 1 (Sand), top
          // properties: friction angle = 90 degrees; it must be below 90 degrees."
          Expect_In_Both_Files(Run, Detail_Line(std::string("SOIL LAYERS block, layer 1 (") +
                                                Code.Name + (b_Top ? "), top" : "), bottom") +
                                                " properties: friction angle = " + Written +
                                                " degrees; it must be below 90 degrees."));
          EXPECT_TRUE(Contains(Run.Report, "Quarn ended prematurely due to input error number INP00039"));
          // Refused as it is read: no echo, no curve, no solution.
          EXPECT_FALSE(Contains(Run.Messages, "Reading of input data completed"));
          EXPECT_FALSE(Contains(Run.Messages, "Computing lateral response"));
          // No plot output may be left either, since the run stops before there is anything to
          // plot.
          EXPECT_TRUE(Run.Plot.empty());
        }
      }
    }
  }
}

}  // namespace
