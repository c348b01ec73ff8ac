// Pile sections and the pile property profile read from the SECTIONS block.
#pragma once

#include "engine/fixed_array.hpp"
#include "engine/fixed_text.hpp"

constexpr int MAX_SECTIONS = 20;      // pile sections

// Pile sections (the full section record is filled by the SECTIONS reader).
struct Pile_Section_Record {
  int i_Number_of_Sections;      // sections read, 0..MAX_SECTIONS
  void Reset();
};
extern Pile_Section_Record Pile_Section;

// Pile property profile: top and bottom point of every section (filled by SECTIONS).
struct Pile_Property_Profile_Record {
  int i_Number_of_Points;        // twice the number of sections
  double PileLength;             // sum of the section lengths, ft (US input) or m
  void Reset();
};
extern Pile_Property_Profile_Record Pile_Property_Profile;

// Clears the section records, as at the first call after loading.
void Reset_Section_Records();
