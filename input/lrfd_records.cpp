// LRFD input records: the unfactored load groups and the load combinations of an LRFD run.
#include "input/lrfd_records.hpp"

LRFD_Unfactored_Load_Record LRFD_Unfactored_Load;
LRFD_Load_Combination_Record LRFD_Load_Combination;

void LRFD_Unfactored_Load_Record::Reset() {
  // Groups past the high-water mark were never written since the process
  // started or since the last reset, so they are still zero.
  for (int g = 1; g <= i_Groups_Written && g <= MAX_LRFD_LOADS; ++g) {
    i_LRFD_Load_Type(g) = 0;
    rd_LRFD_Horizontal_Force(g) = 0.0;
    rd_LRFD_Moment(g) = 0.0;
    rd_LRFD_Axial_Force(g) = 0.0;
    i_Number_of_LRFD_Distributed_Points(g) = 0;
    rd_LRFD_Distributed_Depth(g).Fill(0.0);
    rd_LRFD_Distributed_Load(g).Fill(0.0);
  }
  i_Number_of_LRFD_Loads = 0;
  i_Groups_Written = 0;
}

void LRFD_Load_Combination_Record::Reset() {
  for (int c = 1; c <= i_Combinations_Written && c <= MAX_LRFD_COMBINATIONS; ++c) {
    rd_LRFD_Load_Factor(c).Fill(0.0);
    rd_Phi_Flexure(c) = 0.0;
    rd_Phi_Shear(c) = 0.0;
    // As in a fresh process (all bytes 0, not blanks): a second call must
    // start from the state of the first.
    Clear_Element(LRFD_Combination_Name(c));
  }
  i_Number_of_LRFD_Combinations = 0;
  i_Combinations_Written = 0;
}
