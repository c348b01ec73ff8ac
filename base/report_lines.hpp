// Report-writing primitives: headings, run-time-width number fields, labels, p-y rows.
#pragma once

#include <string_view>

// All of these write to the report file. A routine that does not end the line
// leaves it open for the next write.

// Empty line, 80 dashes, the title from column 41 - n/2 (at least column 1),
// 80 dashes, empty line.
void Print_Section_Heading(std::string_view Title);

// A real in a field of w characters chosen by magnitude; below 1e-12 prints 0,
// NaN as "  Not-a-Number" cut or padded to w.
void Write_Real_Field(double rd_Value, int i_Width);

// The integer in Iw; a width outside 1..16 counts as 10.
void Write_Integer_Field(int i_Value, int i_Width);

// The first 10 characters of the label centred in w (10..20) characters, the
// odd blank on the left; any other width writes nothing.
void Write_Label_Field(std::string_view Label, int i_Width);

void Write_Blank_Line();
void Write_Text(std::string_view Text);           // the text as one line
void Write_Indented_Text(std::string_view Text);  // one blank, the trimmed text
void Write_Blanks(int n);                         // n blanks (nothing for n < 1)
void Write_Table_Cell10(std::string_view Text);   // first 10 characters

// The heading of a p-y table in the units of the run (IUNITS 1 or 2).
void Write_PY_Table_Header(int i_Units);
// One p-y table row: 2 blanks, y, 6 blanks, p, end of line.
void Write_PY_Table_Row(double rd_Y, double rd_P);

// Routines of the module that the run does not call yet.
void Write_Labeled_Lines(std::string_view Label, double rd_Value,
                         std::string_view Text1, std::string_view Text2,
                         std::string_view Text3, std::string_view Text4,
                         std::string_view Text5);
void Write_PY_Value(double rd_Value);
void Write_Two_Texts(std::string_view Text, int i_Width);
void Write_Dash_Line(int n, int m);
