// Plot records of the bending-stiffness curves of a section: the curve's count record and its points.
#include "section/curve_plot_records.hpp"

#include "base/plot_records.hpp"
#include "section/section_state.hpp"

// Nothing is converted here, so thrust and capacity must arrive in the units the tag text names.
// The callers write this record first, then i_Points point records.
void Write_Curve_Count_Record(int s, int t, int i_Points, double rd_Thrust, double rd_Capacity,
                              const Curve_Plot_Tags& Tags) {
  Plot_Record Record;
  Record.I5(i_Points).Blanks(10).E15(rd_Thrust).E15(rd_Capacity).Tag(Tags.Count_Tag);
  if (Tags.b_Count_Section) Record.Tag_Number(s);
  // With an empty Thrust_Text, t is dropped too.
  if (!Tags.Thrust_Text.empty()) Record.Tag(Tags.Thrust_Text).Tag_Number(t);
  Record.End();
}

void Write_Curve_Point_Record(int s, int t, int j, const Curve_Plot_Tags& Tags) {
  // The tables index point, thrust, section, the reverse of s, t, j; all are int, so a swap would
  // still compile.
  const Section_EI_Tables_Record& T = Section_EI_Tables;
  Plot_Record()
      .E15(T.EIT_Moment(j, t, s))
      .E15(T.EIT_EI(j, t, s))
      .E15(T.EIT_Curvature(j, t, s))
      .Tag(Tags.Point_Tag)
      .Tag_Number(s)
      .Tag(", AxLd#=")
      .Tag_Number(t)
      .Tag(Tags.Point_Label)
      .Tag_Number(j)
      .End();
}
