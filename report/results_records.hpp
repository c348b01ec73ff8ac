// Per-case results of the load cases, kept for the summaries, and the column layout of the report tables.
#pragma once

#include "base/fixed_array.hpp"
#include "input/input_model.hpp"
#include "model/pile_state.hpp"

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

// The nodal results of one case at one node.
struct Node_Case_Values {
  double Deflection;     // y
  double Moment;         // M
  double Shear;          // V
  double Soil_Reaction;  // p, force per length
  double EI;             // bending stiffness of the solution
};

// The nodal results of every case as computed (no print threshold), read and
// written as Deflection(i, c) and so on, node i and case c from 1; a node
// beyond the run's node count keeps 0. Stored by case, then node; tracked by
// case.
struct Load_Case_Node_Results_Record {
  Tracked_Array<Fixed_Array<Node_Case_Values, 1, MAX_NODES>, 1, MAX_RESULT_CASES> Case;
  double& Deflection(long i, long c) { return Case(c)(i).Deflection; }
  const double& Deflection(long i, long c) const { return Case(c)(i).Deflection; }
  double& Moment(long i, long c) { return Case(c)(i).Moment; }
  const double& Moment(long i, long c) const { return Case(c)(i).Moment; }
  double& Shear(long i, long c) { return Case(c)(i).Shear; }
  const double& Shear(long i, long c) const { return Case(c)(i).Shear; }
  double& Soil_Reaction(long i, long c) { return Case(c)(i).Soil_Reaction; }
  const double& Soil_Reaction(long i, long c) const { return Case(c)(i).Soil_Reaction; }
  double& EI(long i, long c) { return Case(c)(i).EI; }
  const double& EI(long i, long c) const { return Case(c)(i).EI; }
  void Reset();
};
extern Load_Case_Node_Results_Record Load_Case_Node_Results;

// One value per pile section, from 1.
template <typename T>
using Section_Values = Fixed_Array<T, 1, MAX_SECTIONS>;

// The largest moment and shear of each pile section in one case (signed
// values of largest magnitude) and their nodes; a section without nodes keeps 0.
struct Case_Section_Maxima {
  Section_Values<double> rd_Max_Moment;
  Section_Values<int> i_Max_Moment_Node;
  Section_Values<double> rd_Max_Shear;
  Section_Values<int> i_Max_Shear_Node;
};

// The maxima of every case, read and written as rd_Max_Moment(s, c) and so on,
// section s and case c from 1; tracked by case, one extent for the four tables.
struct Load_Case_Section_Maxima_Record {
  Tracked_Array<Case_Section_Maxima, 1, MAX_RESULT_CASES> Case;
  double& rd_Max_Moment(long s, long c) { return Case(c).rd_Max_Moment(s); }
  const double& rd_Max_Moment(long s, long c) const { return Case(c).rd_Max_Moment(s); }
  int& i_Max_Moment_Node(long s, long c) { return Case(c).i_Max_Moment_Node(s); }
  const int& i_Max_Moment_Node(long s, long c) const { return Case(c).i_Max_Moment_Node(s); }
  double& rd_Max_Shear(long s, long c) { return Case(c).rd_Max_Shear(s); }
  const double& rd_Max_Shear(long s, long c) const { return Case(c).rd_Max_Shear(s); }
  int& i_Max_Shear_Node(long s, long c) { return Case(c).i_Max_Shear_Node(s); }
  const int& i_Max_Shear_Node(long s, long c) const { return Case(c).i_Max_Shear_Node(s); }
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
