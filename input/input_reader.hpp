// Reader of the input data file: the keyword blocks after the tag record, and their block readers.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Reads the keyword blocks of the open input data file (positioned after the
// tag record) up to "END" into the input data model, checks the options that
// only the whole file can settle, then builds the list of distinct axial
// thrusts. Writes its progress lines to the run-message file. Sets
// i_Error_Number on an input error: 199 (unrecognised keyword line), the
// numbers of the block readers below, 132..137, and after "END" 137 (no valid
// Units line; a nonlinear section without a ComputeEIOnly line), 155/156, 181,
// 175 (pile increments, iterations limit, deflection limit of a lateral
// analysis), 137 (the ground surface of a lateral analysis more than 10 pile
// lengths above the pile head), 136 (ComputeInteraction with ComputeEIOnly) and
// 138 (a lateral LRFD run without load combinations).
void Read_Input_Data();

// One keyword line that opens a block of the input file, and its block reader.
struct Keyword_Entry {
  std::string_view Keyword;
  void (*Read_Block)();
};

// The keyword lines in the order the reader compares them; the first one equal
// to the whole line selects the block. "END" is not among them: it ends the
// reading.
std::span<const Keyword_Entry> Input_Keywords();

// One line of the OPTIONS block and what it does: Apply, or Apply_Line for an
// option whose messages name the line it was given on.
struct Option_Line {
  std::string_view Text;
  void (*Apply)();
  void (*Apply_Line)(std::string_view Line) = nullptr;
};

// The option lines in the order of comparison; the first one equal to the
// whole line applies. "END OPTIONS" is not among them: it ends the block.
std::span<const Option_Line> Option_Lines();

// Writes the unrecognised-line block (report, then run-message file) showing
// `Line` as a 256-character field followed by Input_Line_Place of `i_Line`,
// the number of that line in the input file, and raises input error 99 (199).
void Raise_Unrecognized_Line(std::string_view Line, long long i_Line);

// Writes the out-of-order block of input error 99 (report, then run-message
// file), which shows no line: "The input line was unrecognized or is
// out-of-order" followed by Input_Line_Place of `i_Line`; raises input error
// 99 (199).
void Raise_Out_Of_Order_Line(long long i_Line);

// The line an input error 99 block adds to say where its line stands:
// "Line 12 of the input file." or, when the line holds nothing but blanks and
// tabs, "Line 12 of the input file; the line is blank." Lines count the
// physical lines of the file from 1, the tag line included: a field of 256
// blanks, or a value that some block left unread, shows nothing of where it is.
std::string Input_Line_Place(long long i_Line, bool b_Blank);

// ---- Block readers. Each reads the records of its block right after the
// keyword line and returns at once after an error (i_Error_Number set).

// TITLE: the next five lines into Problem_Title. 133 at end of file.
void Read_Title();

// OPTIONS up to "END OPTIONS": Analysis_Options and the multiplier count of
// PY_Multiplier. Range errors 155, 156, 181, 175, 165..168; 199 for an unknown
// interaction code; 132/133 for a value record that cannot be read.
void Read_Analysis_Options();

// Range tests of the OPTIONS limits, each with its own message block and
// error number. True when the value is in range.
bool Check_Number_Pile_Increments(int i_Increments);   // 40..500, else 155 / 156
bool Check_Iterations_Limit(int i_Limit);               // 30..1000, else 181
bool Check_Max_Deflection_Limit(double rd_Limit);       // above 0, else 175

// LOADING: the load cases and, by UseDistributedLoading, the distributed-load
// profiles (US depths scaled ft to in). 134 for counts above capacity, 135 for
// a load type outside 1..5, 132/133.
void Read_Pile_Head_Loads();

// AXIAL THRUST LOADS: thrusts of bending-properties-only runs, sorted. 134, 132/133.
void Read_Axial_Thrust_Loads();

// LRFD LOADS: the unfactored load groups with their distributed-load points.
// 198 for a count outside 1..100, 197 for a load number out of order, 135 for
// a load type outside 1..13, 195 for a point count other than 0 or 2..100,
// 196 for a point number out of order; 132/133.
void Read_LRFD_Loads();

// LRFD FACTORS AND CASES: the load combinations; resistance factors of 0 or
// less become 0.75. 194 for a count outside 1..100; 172 for every combination
// whose factors sum to 0 or less (all are read and tested); 132/133.
void Read_LRFD_Factors();

// TIP SHEAR: Tip_Shear_Curve. 134, 132/133.
void Read_Tip_Shear();
// PILE BATTER AND SLOPE: two angles in degrees, stored in radians. 132/133.
void Read_Batter_And_Slope();
// GROUPEFF and GROUP EFFECT FACTORS: the count, and the points when
// UsePYModifiers is set. 134, 132/133.
void Read_PY_Multipliers();
// SOIL MOVEMENTS: one profile (ONE) or one per load case (ALL); SI movements
// mm to m. 153 for a count outside 2..100, 132/133.
void Read_Soil_Movements();
// DEPTHS OF PRINTED P-Y CURVES: read when PrintPYCurves is set, then sorted
// and cleared of near-repeats. 134, 132/133.
void Read_PY_Output_Depths();
// FOUNDATION STIFFNESS: Stiffness_Matrix_Control. 134, 132/133.
void Read_Foundation_Stiffness_Data();
// PILE PUSHOVER ANALYSIS DATA (only when ComputePushover): Pushover_Control. 134, 132/133.
void Read_Pushover_Data();
// PILE BUCKLING ANALYSIS DATA (only when ComputePileBuckling): Buckling_Control. 134, 132/133.
void Read_Buckling_Data();
