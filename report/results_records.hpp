// Per-case results of the load cases, kept for the summaries, and the column layout of the report tables.
#pragma once

#include "engine/fixed_array.hpp"
#include "engine/pile_state.hpp"
#include "input/input_model.hpp"

// Cases of the per-node and per-section tables: the load cases or LRFD
// combinations of a run. The summary arrays hold more: the stiffness-matrix
// analysis stores two series of up to 101 pile-head cases in them.
constexpr int MAX_RESULT_CASES = MAX_LOAD_CASES;        // 100
constexpr int SUMMARY_CASE_STORAGE = LOAD_CASE_STORAGE;  // 204

// Units of every value below are those of the computation: in, lb, in-lb,
// lb-in^2 and radians (US) or m, kN, kN-m, kN-m^2 and radians (SI). Depths are
// measured along the pile from the head. Case numbers c from 1.

// One row per case for the summary of pile-head responses.
struct Load_Case_Summary_Record {
  Fixed_Array<double, 1, SUMMARY_CASE_STORAGE> rd_Head_Deflection;  // y at node 1
  Fixed_Array<double, 1, SUMMARY_CASE_STORAGE> rd_Head_Rotation;    // slope at the head
  Fixed_Array<double, 1, SUMMARY_CASE_STORAGE> rd_Head_Shear;       // shear at node 1
  Fixed_Array<double, 1, SUMMARY_CASE_STORAGE> rd_Max_Moment_Depth; // depth of the node of rd_Max_Moment
  Fixed_Array<double, 1, SUMMARY_CASE_STORAGE> rd_Max_Shear_Depth;  // depth of the node of rd_Max_Shear
  Fixed_Array<double, 1, SUMMARY_CASE_STORAGE> rd_Max_Shear;        // signed shear of largest magnitude
  Fixed_Array<double, 1, SUMMARY_CASE_STORAGE> rd_Max_Moment;       // signed moment of largest magnitude
  void Reset();
};
extern Load_Case_Summary_Record Load_Case_Summary;

// The pile-head response of each case (all at node 1); the stiffness-matrix
// analysis fills it for its own series of pile-head cases too.
struct Pile_Head_Results_Record {
  Fixed_Array<double, 1, SUMMARY_CASE_STORAGE> rd_Deflection;
  Fixed_Array<double, 1, SUMMARY_CASE_STORAGE> rd_Rotation;
  Fixed_Array<double, 1, SUMMARY_CASE_STORAGE> rd_Moment;
  Fixed_Array<double, 1, SUMMARY_CASE_STORAGE> rd_Shear;
  void Reset();
};
extern Pile_Head_Results_Record Pile_Head_Results;

// One value per node and case, indexed (node i, case c), both from 1.
struct Node_Case_Table {
  // (c)(i); tracked by case, so a reset clears the columns of the cases run.
  Tracked_Array<Fixed_Array<double, 1, MAX_NODES>, 1, MAX_RESULT_CASES> Column;
  double& operator()(long i, long c) { return Column(c)(i); }
  const double& operator()(long i, long c) const { return Column(c)(i); }
};

// The nodal results of every case as computed (no print threshold); a node
// beyond the run's node count keeps 0.
struct Load_Case_Node_Results_Record {
  Node_Case_Table Deflection;     // y
  Node_Case_Table Moment;         // M
  Node_Case_Table Shear;          // V
  Node_Case_Table Soil_Reaction;  // p, force per length
  Node_Case_Table EI;             // bending stiffness of the solution
  void Reset();
};
extern Load_Case_Node_Results_Record Load_Case_Node_Results;

// One value per pile section and case, indexed (section s, case c), both from 1.
template <typename T>
struct Section_Case_Table {
  // (c)(s); tracked by case, so a reset clears the columns of the cases run.
  Tracked_Array<Fixed_Array<T, 1, MAX_SECTIONS>, 1, MAX_RESULT_CASES> Column;
  T& operator()(long s, long c) { return Column(c)(s); }
  const T& operator()(long s, long c) const { return Column(c)(s); }
  void Clear() { Column.Clear(); }  // every value 0 again, to the extent used
};

// The largest moment and shear of each pile section in each case (signed
// values of largest magnitude) and their nodes; a section without nodes keeps 0.
struct Load_Case_Section_Maxima_Record {
  Section_Case_Table<double> rd_Max_Moment;
  Section_Case_Table<int> i_Max_Moment_Node;
  Section_Case_Table<double> rd_Max_Shear;
  Section_Case_Table<int> i_Max_Shear_Node;
  // Clears the maxima of case c (1..MAX_RESULT_CASES; any other c is ignored).
  void Clear_Case(int c);
  void Reset();
};
extern Load_Case_Section_Maxima_Record Load_Case_Section_Maxima;

// Column layout of a report table, set by the writer of the table before
// each use: the column code of every slot (what a code means is the table's
// own), the column width and the gap between columns.
constexpr int MAX_LAYOUT_SLOTS = 15;
struct Report_Column_Layout_Record {
  Fixed_Array<int, 1, MAX_LAYOUT_SLOTS> i_Column_Code;  // from 1
  int i_Column_Width;   // W, characters
  int i_Column_Gap;     // G, blanks between columns
  void Reset();
};
extern Report_Column_Layout_Record Report_Column_Layout;

// Resets every record of the results report: the four per-case records, the
// column layout and the state of the output equilibrium check.
void Reset_Results_Records();
