// LRFD LOADS and LRFD FACTORS AND CASES blocks: the unfactored load groups and the load combinations.
#include <string>

#include "base/errors.hpp"
#include "base/run_files.hpp"
#include "input/block_reading.hpp"
#include "input/input_reader.hpp"
#include "input/lrfd_records.hpp"

namespace {

// Writes an input-error block of these two blocks to the report (two empty
// lines, the heading, an empty line, the lines of the message, two empty
// lines) and passes its code to Report_Error.
void Raise_LRFD_Input_Error(int N, std::initializer_list<std::string_view> Lines) {
  Output_Unit& Out = Report();
  Out.Blank_Line().Blank_Line();
  Out.A("***** Input Data Error No. ").I(N, 0).A(" *****").End_Line().Blank_Line();
  Write_Lines(Out, Lines);
  Out.Blank_Line().Blank_Line();
  char Code[9];
  Make_Error_Code(100 + N, Code);
  Report_Error(Code, 100 + N);
}

std::string I0(int i_Value) { return std::to_string(i_Value); }

// The distributed-load points of group j; input error 96 for a point whose
// running number is not the expected one.
void Read_LRFD_Distributed_Points(int j, int n) {
  LRFD_Unfactored_Load_Record& L = LRFD_Unfactored_Load;
  const std::string Name = "LRFD LOADS block, load " + I0(j) + ", distributed-load point";
  for (int k = 1; k <= n; ++k) {
    int i_Point = 0;
    Input_Record Record(Name, k);
    Record.Integer(i_Point)
        .Real(L.rd_LRFD_Distributed_Depth(j)(k))
        .Real(L.rd_LRFD_Distributed_Load(j)(k));
    if (!Record.Ok()) return;
    if (i_Point != k) {
      Raise_LRFD_Input_Error(
          96, {"Input appears to be out-of-order for LRFD distributed load " + I0(j), "",
               "Input distributed load point is " + I0(i_Point),
               " and the expected point number is " + I0(k)});
      return;
    }
  }
}

}  // namespace

void Read_LRFD_Loads() {
  Messages().Line_Of("Reading LRFD unfactored load data");
  LRFD_Unfactored_Load_Record& L = LRFD_Unfactored_Load;
  int n = L.i_Number_of_LRFD_Loads;
  Input_Record Count_Record("LRFD LOADS block, number of loads");
  if (!Count_Record.Integer(n).Ok()) return;
  if (n < 1 || n > MAX_LRFD_LOADS) {
    Raise_LRFD_Input_Error(98, {"Number of LRFD loads specified is " + I0(n),
                                "This is outside of the valid range to 1 to 100"});
    return;
  }
  L.i_Number_of_LRFD_Loads = n;

  for (int j = 1; j <= n; ++j) {
    if (j > L.i_Groups_Written) L.i_Groups_Written = j;
    // A slash keeps the group's stored values; the load number starts from 0.
    int i_Load_Number = 0;
    int i_Type = L.i_LRFD_Load_Type(j);
    int i_Points = L.i_Number_of_LRFD_Distributed_Points(j);
    Input_Record Record("LRFD LOADS block, load", j);
    Record.Integer(i_Load_Number)
        .Integer(i_Type)
        .Real(L.rd_LRFD_Horizontal_Force(j))
        .Real(L.rd_LRFD_Moment(j))
        .Real(L.rd_LRFD_Axial_Force(j))
        .Integer(i_Points);
    if (!Record.Ok()) return;
    if (i_Load_Number != j) {
      Raise_LRFD_Input_Error(97, {"Input appears to be out-of-order for LRFD loading", "",
                                  "Input load number is " + I0(i_Load_Number) +
                                      " and the expected load number is " + I0(j)});
      return;
    }
    // The totals, factors and nodal loads exist for the 13 load types only.
    if (i_Type < 1 || i_Type > LRFD_LOAD_TYPES) {
      Raise_Invalid_Code("LRFD LOADS block, load type of load group", j, i_Type);
      return;
    }
    L.i_LRFD_Load_Type(j) = i_Type;
    if (i_Points == 0) {
      L.i_Number_of_LRFD_Distributed_Points(j) = 0;
      continue;
    }
    if (i_Points < MIN_LRFD_DISTRIBUTED_POINTS || i_Points > MAX_LRFD_DISTRIBUTED_POINTS) {
      Raise_LRFD_Input_Error(
          95, {"Number of distributed load points for LRFD load number " + I0(j) +
                   " is outside of the valid range of 0 or 2 to 100.",
               "", "The input number of distributed load points is " + I0(i_Points)});
      return;
    }
    L.i_Number_of_LRFD_Distributed_Points(j) = i_Points;
    Read_LRFD_Distributed_Points(j, i_Points);
    if (i_Error_Number > 0) return;
  }
}

void Read_LRFD_Factors() {
  Messages().Line_Of("Reading LRFD load and resistance factor data ");
  LRFD_Load_Combination_Record& C = LRFD_Load_Combination;
  int n = C.i_Number_of_LRFD_Combinations;
  Input_Record Count_Record("LRFD FACTORS AND CASES block, number of combinations");
  if (!Count_Record.Integer(n).Ok()) return;
  if (n < 1 || n > MAX_LRFD_COMBINATIONS) {
    Raise_LRFD_Input_Error(
        94, {"Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
             "Number of LRFD load combinations input is " + I0(n)});
    return;
  }
  C.i_Number_of_LRFD_Combinations = n;

  for (int i = 1; i <= n; ++i) {
    if (i > C.i_Combinations_Written) C.i_Combinations_Written = i;
    int i_Running_Number = 0;
    Input_Record Record("LRFD FACTORS AND CASES block, combination", i);
    Record.Integer(i_Running_Number);
    for (int t = 1; t <= LRFD_LOAD_TYPES; ++t) Record.Real(C.rd_LRFD_Load_Factor(i)(t));
    Record.Real(C.rd_Phi_Flexure(i)).Real(C.rd_Phi_Shear(i));
    if (!Record.Ok()) return;
    if (!Read_Text_Record(C.LRFD_Combination_Name(i),
                          "LRFD FACTORS AND CASES block, name of combination " + I0(i))) {
      return;
    }
    if (!(C.rd_Phi_Flexure(i) > 0.0)) C.rd_Phi_Flexure(i) = LRFD_DEFAULT_PHI;
    if (!(C.rd_Phi_Shear(i) > 0.0)) C.rd_Phi_Shear(i) = LRFD_DEFAULT_PHI;
    double rd_Sum = 0.0;
    for (int t = 1; t <= LRFD_LOAD_TYPES; ++t) rd_Sum += C.rd_LRFD_Load_Factor(i)(t);
    // Every combination is tested, so each one in error gets its message; the
    // run ends after the block.
    if (!(rd_Sum > 0.0)) {
      Raise_LRFD_Input_Error(72, {"All input load factors for LRFD analysis are zero.", "",
                                  "The number of the LRFD load combination in error is " + I0(i)});
    }
  }
}
