// Reader of the SECTIONS block of the input data file.
#pragma once

// Reads the SECTIONS block from the input data file, positioned at the line
// after the keyword: the number of sections, then per section its number, type
// and the records of its type. Fills Pile_Section, Pile_Property_Profile and
// PileLength; SI dimensions in mm are stored in m (areas in m2, inertias in m4).
// Writes its progress lines to the run-message file. Input errors, after which
// it returns at once: 99 (section number out of order, i_Error_Number 199), 132
// and 133 (a record that cannot be read, the file ends), 134 (more than 20
// sections, 100 user curves or 150 curve points), 135 (a section type outside
// -13, -3, 0..14, an elastic shape outside 1..6), 136 (type 14, and the
// concrete, rebar and strand sub-blocks, which are not read yet), 141 (a
// section length that is not a finite number above 0, or that takes the pile
// length, in the unit of computation, past the largest double).
void Read_Section_Data();
