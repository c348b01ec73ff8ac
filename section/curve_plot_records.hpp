// Plot records of the bending-stiffness curves of a section: the curve's count record and its points.
#pragma once

#include <string_view>

// The tag texts of one family of curve records ("Line 4acd"/"Line 5acd",
// "Line 4b"/"Line 5b", ...), in the unit system of the run.
struct Curve_Plot_Tags {
  std::string_view Count_Tag;    // the count record's tag up to its numbers
  bool b_Count_Section;          // the section number follows the count tag
  std::string_view Thrust_Text;  // then this text and the thrust index; empty: nothing
  std::string_view Point_Tag;    // a point record's tag up to the section number
  std::string_view Point_Label;  // between the thrust index and the point number
};

// The count record of curve t of section s: I5 point count, 10 blanks, the
// thrust and the moment capacity (E15.7), then the tag with its numbers.
void Write_Curve_Count_Record(int s, int t, int i_Points, double rd_Thrust, double rd_Capacity,
                              const Curve_Plot_Tags& Tags);

// The record of point j of curve t of section s: moment, bending stiffness and
// curvature of Section_EI_Tables (E15.7), then the tag with s, t and j.
void Write_Curve_Point_Record(int s, int t, int j, const Curve_Plot_Tags& Tags);
