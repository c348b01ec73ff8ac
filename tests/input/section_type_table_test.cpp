// The section-type table: one row per stored type, with the kinds, analyses and sub-blocks each type has.
#include <gtest/gtest.h>

#include "input/section_type_table.hpp"

namespace {

struct Type_Case {
  int i_Type;
  int i_Kind;               // with a chamfer (types 7, 8) or always
  int i_Kind_No_Chamfer;    // with a corner chamfer of 0
  Section_Analysis_Route Analysis;
  Section_Sub_Blocks Sub_Blocks;
  bool b_Needs_Analysis;    // no bending stiffness in the property profile
};

using R = Section_Analysis_Route;
using B = Section_Sub_Blocks;
const Type_Case kTypes[] = {
    {0, 1, 1, R::Moment_Curvature, B::Concrete_And_Rebar, true},
    {1, 3, 3, R::Moment_Curvature, B::Concrete_And_Rebar, true},
    {2, 6, 6, R::Moment_Curvature, B::Concrete_And_Rebar, true},
    {3, 7, 7, R::Moment_Curvature, B::Concrete_And_Rebar, true},
    {4, 9, 9, R::Moment_Curvature, B::None, false},
    {5, 3, 3, R::Moment_Curvature, B::Concrete_And_Strands, true},
    {6, 5, 5, R::Moment_Curvature, B::Concrete_And_Strands, true},
    {7, 10, 1, R::Moment_Curvature, B::Concrete_And_Strands, true},
    {8, 11, 2, R::Moment_Curvature, B::Concrete_And_Strands, true},
    {9, 10, 10, R::Moment_Curvature, B::Concrete_And_Strands, true},
    {10, 11, 11, R::Moment_Curvature, B::Concrete_And_Strands, true},
    {11, 0, 0, R::Elastic, B::None, false},
    {12, 0, 0, R::Elastic_Plastic, B::None, false},
    {13, 0, 0, R::Input_Curves, B::None, true},
    {14, 0, 0, R::Moment_Curvature, B::None, false},
};

TEST(SectionTypeTable, EveryStoredTypeHasItsRow) {
  for (const Type_Case& c : kTypes) {
    SCOPED_TRACE(c.i_Type);
    const Section_Type_Traits* Row = Find_Section_Type(c.i_Type);
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->i_Kind, c.i_Kind);
    EXPECT_EQ(Row->i_Kind_Square_Corners, c.i_Kind_No_Chamfer);
    EXPECT_EQ(Row->Analysis, c.Analysis);
    EXPECT_EQ(Row->Sub_Blocks, c.Sub_Blocks);
    EXPECT_EQ(Row->b_Needs_Section_Analysis, c.b_Needs_Analysis);
    EXPECT_EQ(Section_Type_Needs_Section_Analysis(c.i_Type), c.b_Needs_Analysis);
    // Types 0 to 10 write a dimensions block, and only they.
    EXPECT_EQ(Row->Name.empty(), c.i_Type > 10);
    EXPECT_EQ(Row->b_Elastic, c.i_Type == 11 || c.i_Type == 12);
  }
  EXPECT_EQ(Find_Section_Type(-1), nullptr);
  EXPECT_EQ(Find_Section_Type(15), nullptr);
  // The input codes -3 and -13 stand for types 3 and 13.
  EXPECT_TRUE(Section_Type_Needs_Section_Analysis(-3));
  EXPECT_TRUE(Section_Type_Needs_Section_Analysis(-13));
}

}  // namespace
