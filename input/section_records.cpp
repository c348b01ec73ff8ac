// Pile sections and the pile property profile read from the SECTIONS block.
#include "input/section_records.hpp"

Pile_Section_Record Pile_Section;
Pile_Property_Profile_Record Pile_Property_Profile;

void Pile_Section_Record::Reset() { i_Number_of_Sections = 0; }

void Pile_Property_Profile_Record::Reset() {
  i_Number_of_Points = 0;
  PileLength = 0.0;
}

void Reset_Section_Records() {
  Pile_Section.Reset();
  Pile_Property_Profile.Reset();
}
