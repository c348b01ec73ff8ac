// Test support: reads a plot output file back into numbers and checks its record grammar and order.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// One record of the plot file.
struct Plot_File_Record {
  int i_File_Line = 0;            // line of the file, from 1
  std::string Kind;               // the record number of the tag: "1", "3a", "4acd", "10", "11b", ...
  std::vector<double> Values;     // every value field left to right, integers included
  std::vector<long> Tag_Numbers;  // numbers of the tag: section, thrust, point, node or case
  std::string Tag;                // the tag as written
  int i_Case = 0;                 // Line 10, 11, 11a, 11b, 12: the load case it belongs to
};

// A whole plot file. Reading never stops at a fault: every record that can be
// parsed is kept, and every fault is listed in Errors with its line. A sound
// file (also one cut short by an error of the run) has no Errors.
//
// Checked for every line: the value fields of the record's kind (I5, E15.7,
// fixed blanks), blanks from the last value to column 104, the tag from
// column 105 (a Line 15 record: right after its 120 columns of values) and
// the tag text to the character in the unit system of Line 1 (US when IUNITS
// is 1, SI otherwise), with its numbers. Checked across records: Line 1
// first; the order of the groups (run, sections, p-y curves, load cases,
// summary, stiffness matrix, pushover, buckling); the number of records that
// a count announces (Line 4 points, Line 7 points, Line 9 nodes, Line 11a
// lengths, Line 14 stiffness points, Line 16 steps, Line 17a buckling points);
// node numbers 1..n per case and case numbers 1, 2, ... in Line 11 tags.
struct Plot_File_Contents {
  std::vector<Plot_File_Record> Records;
  std::vector<std::string> Errors;
  int IUNITS = 0;  // second value of Line 1

  // The records of one kind, in file order.
  std::vector<const Plot_File_Record*> Of_Kind(std::string_view Kind) const;
  // The Line 10 records of load case c (from 1), in node order.
  std::vector<const Plot_File_Record*> Nodes_Of_Case(int c) const;
  // Load cases with Line 10 records.
  int Case_Count() const;
  // All errors as one text, for test messages.
  std::string Error_Text() const;
};

Plot_File_Contents Read_Plot_File_Text(const std::string& Text);
Plot_File_Contents Read_Plot_File(const std::filesystem::path& Path);
